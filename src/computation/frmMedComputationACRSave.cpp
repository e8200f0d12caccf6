// The save command of the computation screens: re-validation, the screen's values bound into the
// computation form, the form's checks (with the computation log of a refused save) and its save in
// one transaction, then the closing. Also the closed-bill check of the activation.
#include "frmMedComputationACR.h"

#include "Busy.h"
#include "Components.h"
#include "ComputationCommands.h"
#include "ComputationScreenParts.h"
#include "Connection.h"
#include "FieldLimits.h"
#include "Formats.h"
#include "Globals.h"
#include "GridEntry.h"
#include "Messages.h"
#include "PatientStore.h"
#include "Recordset.h"
#include "Transaction.h"
#include "frmTransaction_UserValidation.h"
#include "modLookup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

void frmMedComputationACR::cmdSave_Click() { save(); }

void frmMedComputationACR::mnuSave_Click() {
    if (cmdSave->isEnabled()) cmdSave_Click();
}

void frmMedComputationACR::bindValues() {
    const bool emergency = emergencyVisit();
    computation::screen::bindClaim(
        form_, idNum_, emergency,
        emergency ? static_cast<const comp::PatientRecord&>(PatientLibrary().clsOutPatient()) : patientRecord(),
        geCompute);
    computation::ComputationValues& v = form_.values;
    const std::array<QLineEdit*, 2> codes{txtIcdCode1, txtIcdCode2};
    for (size_t i = 0; i < 2; ++i) {
        computation::CaseRateSlot& slot = v.caseRates[i];
        slot.codeBox = codes[i]->text();
        slot.packageId = cmbPackageID[i]->currentText().trimmed();
    }
    computation::screen::bindOptions(v, {optPTB[1], chkLate, chkPackage, chkMaximize, optCataract[0], optMinor,
                                         optMedium, optMajor, cmbType, chkCM, txtCM, lblRUV, lblRVS});
    v.rvsCaption = lblRVS->text();  // a claim the hospital does not claim sends the label as shown
    v.caseType = GetCase();
    v.totalActualPF = computation::cellAmount(txtTotalActualPF->text());
    v.doctors.clear();
    for (int r = 1; r < geDoctor->RowCount(); ++r) {
        const auto cell = [&](int col) { return geDoctor->CellText(r, col); };
        if (cell(0).isEmpty()) continue;
        v.doctors.push_back({cell(0), computation::cellAmount(cell(2)), computation::cellAmount(cell(3)),
                             computation::cellAmount(cell(4)), computation::cellAmount(cell(5)), cell(6)});
    }
}

bool frmMedComputationACR::ComputeOK() {
    if (mOpening.active) return computation::screen::billingInTime(mOpening.checks.filing(idNum_));
    return computation::screen::billingInTime(form_, idNum_);
}

bool frmMedComputationACR::refuseEndorsedAccount(const QString& key) {
    return computation::screen::refusedAsEndorsed(form_, key);
}

computation::screen::SaveOutcome frmMedComputationACR::save() {
    using computation::screen::SaveOutcome;
    // the claim key from the header
    idNum_ = K();
    const SaveOutcome outcome = computation::screen::runSave(this, form_, idNum_, [this] { bindValues(); });
    if (outcome != SaveOutcome::Saved) return outcome;
    mSavedEntry = true;
    // the closing (the audit line went with the save's transaction)
    mCloseConfirmed = true;
    if (mCloseAfterSave) {
        clearCaseRateCodes();
        close();
        return outcome;
    }
    mCloseAfterSave = true;
    return outcome;
}
