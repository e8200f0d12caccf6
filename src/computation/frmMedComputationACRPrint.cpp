// The computation screen's prints of Parts III and IV: the tentative one (the figures on the screen
// dumped for report 44) and the final one (report 2, after re-validation; the visit's saves first).
#include "frmMedComputationACR.h"

#include "Busy.h"
#include "Components.h"
#include "ComputationCommands.h"
#include "Connection.h"
#include "Formats.h"
#include "Globals.h"
#include "GridEntry.h"
#include "PatientStore.h"
#include "Recordset.h"
#include "ScreenHost.h"
#include "frmTransaction_UserValidation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

void frmMedComputationACR::SaveDumpActual() {
    bindValues();
    const comp::PatientRecord& adm = patientRecord();
    form_.writeTentative(adm.IDNumber, adm.HospitalNumber, lblRVS->text());
}

void frmMedComputationACR::showPartsThreeAndFour(int whatReport, int reportType) {
    computation::screen::showPartsThreeAndFour(
        {whatReport, reportType, idNum_, K(), lblPatInfo[0]->text(), mOutPatient, form_.options().partsRoom});
    activate();
}

void frmMedComputationACR::cmdTentative_Click() {
    mCloseAfterSave = false;
    SaveDumpActual();
    showPartsThreeAndFour(44);
}

void frmMedComputationACR::cmdPrint34_Click() {
    if (!computation::screen::approved(mOutPatient ? QStringLiteral("OP Computation - Print Part 2 and 3")
                                                   : QStringLiteral("IP Computation - Print Part 3 and 4"),
                                       idNum_))
        return;
    mCloseAfterSave = false;
    if (!mOutPatient) {
        showPartsThreeAndFour(2);
        return;
    }
    // the visit is saved first; the print goes on whatever the save's checks said (an endorsed account
    // is reprinted), not after a failed save
    if (!computation::screen::printsAfter(save())) return;
    // "Generating Report" while the viewer is open
    ui::setStatus(QStringLiteral("Generating Report"));
    if (!g().isAllowDistributeSlashing)
        showPartsThreeAndFour(73);
    else if (form_.clients().partsByDistributedPackage && CheckisDistribute() &&
             cmbPackageID[0]->currentText() != QLatin1String("4"))
        showPartsThreeAndFour(61);
    else if (form_.clients().partsByDistributedPackage && CheckisDistribute())
        showPartsThreeAndFour(2, 1);
    else
        showPartsThreeAndFour(2);
    ui::setStatus(QString());
}

void frmMedComputationACR::mnuPart34_Click() {
    if (cmdPrint34->isEnabled()) cmdPrint34_Click();
}
