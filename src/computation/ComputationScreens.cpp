// Registration of the case-rate computation screens and their dialogs.
#include "ComputationScreens.h"

#include "ScreenHost.h"
#include "frmDoctorsFee.h"
#include "frmLookUp.h"
#include "frmManualComputation.h"
#include "frmMedComputation.h"
#include "frmMedComputationACR.h"
#include "frmMedComputationNew.h"
#include "frmMedComputationOP.h"
#include "frmMedComputationOPACR.h"
#include "frmMedComputationOPNew.h"
#include "frmMedSOAFooter.h"
#include "frmNewSlashing.h"
#include "frmOverMedication.h"
#include "frmOverMedicationNew.h"
#include "frmPHICAmountNew.h"
#include "frmRecompute.h"
#include "frmSlashing.h"
#include "frmSlashingInfo.h"
#include "frmSlashingNew.h"
#include "frmVwCompenseMed.h"

namespace computation {

void registerScreens() {
    ui::screens().registerScreen(QStringLiteral("frmMedComputationACR"), [] { return new frmMedComputationACR; });
    ui::screens().registerScreen(QStringLiteral("frmMedComputationOPACR"), [] { return new frmMedComputationOPACR; });
    ui::screens().registerScreen(QStringLiteral("frmMedComputationNew"), [] { return new frmMedComputationNew; });
    ui::screens().registerScreen(QStringLiteral("frmMedComputation"), [] { return new frmMedComputation; });
    ui::screens().registerScreen(QStringLiteral("frmMedComputationOPNew"), [] { return new frmMedComputationOPNew; });
    ui::screens().registerScreen(QStringLiteral("frmMedComputationOP"), [] { return new frmMedComputationOP; });
    ui::screens().registerScreen(QStringLiteral("frmLookUp"), [] { return new frmLookUp; });
    ui::screens().registerScreen(QStringLiteral("frmRecompute"), [] { return new frmRecompute; });
    ui::screens().registerScreen(QStringLiteral("frmDoctorsFee"), [] { return new frmDoctorsFee; });
    ui::screens().registerScreen(QStringLiteral("frmManualComputation"), [] { return new frmManualComputation; });
    ui::screens().registerScreen(QStringLiteral("frmPHICAmountNew"), [] { return new frmPHICAmountNew; });
    ui::screens().registerScreen(QStringLiteral("frmMedSOAFooter"), [] { return new frmMedSOAFooter; });
    ui::screens().registerScreen(QStringLiteral("frmSlashingNew"), [] { return new frmSlashingNew; });
    ui::screens().registerScreen(QStringLiteral("frmSlashing"), [] { return new frmSlashing; });
    ui::screens().registerScreen(QStringLiteral("frmNewSlashing"), [] { return new frmNewSlashing; });
    ui::screens().registerScreen(QStringLiteral("frmSlashingInfo"), [] { return new frmSlashingInfo; });
    ui::screens().registerScreen(QStringLiteral("frmVwCompenseMed"), [] { return new frmVwCompenseMed; });
    ui::screens().registerScreen(QStringLiteral("frmOverMedication"), [] { return new frmOverMedication; });
    ui::screens().registerScreen(QStringLiteral("frmOverMedicationNew"), [] { return new frmOverMedicationNew; });
}

}  // namespace computation
