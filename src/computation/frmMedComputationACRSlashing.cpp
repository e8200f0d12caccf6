// The computation screen and slashing: the slashing screen the hospital uses, opened with the claim,
// case type and member type, and the Actual column refilled from the slashed totals when it closes;
// the Refresh box; and Recompute, which runs the claim's slashing again and closes the screen.
#include "frmMedComputationACR.h"

#include "ClaimsData.h"
#include "Components.h"
#include "ComputationCommands.h"
#include "ComputationScreenParts.h"
#include "Connection.h"
#include "Globals.h"
#include "GridEntry.h"
#include "Messages.h"
#include "ScreenHost.h"
#include "Transaction.h"
#include "frmTransaction_UserValidation.h"
#include "modLookup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
QString employee() { return CurrentUser().EmployeeCode(); }
}  // namespace

void frmMedComputationACR::chkRecompute_Click() {
    if (chkRecompute->isChecked()) form_.values.refreshSlashed = true;
}

void frmMedComputationACR::mnuSlashing_Click() {
    if (cmdSlashing->isEnabled()) cmdSlashing_Click();
}

void frmMedComputationACR::cmdSlashing_Click() {
    const QString form = g().SlashingForm;
    cmdPrint34->setEnabled(true);
    if (form != QLatin1String("2")) cmdSave->setEnabled(true);
    cmdDistribute->setEnabled(true);
    const QString caseType = GetCase();
    // the visit's screen commits the chosen case type (none chosen keeps the last)
    if (mOutPatient && !caseType.isEmpty()) mMemberCaseType = caseType;
    computation::screen::SlashingRequest request;
    request.receiver = this;
    request.key = K();
    request.caseType = mOutPatient ? mMemberCaseType : caseType;
    request.memberType = [this] { return QLatin1Char(' ') + QString::number(cmbType->currentIndex() + 1); };
    request.patientType = patientType();
    request.refresh = chkRecompute->isChecked();
    // the visit's screen also starts afresh while the visit has no saved computation
    request.startAfresh = mOutPatient && form != QLatin1String("2") && form != QLatin1String("3") && !request.refresh &&
                          !modLookup::HasActualEntry(idNum_);
    request.chooseFirstMemberType = [this] {
        if (cmbType->currentIndex() < 0 && cmbType->count() > 0) {
            cmbType->setCurrentIndex(0);
            caseTypeCheck();  // the member-type list's click handling
        }
    };
    if (computation::screen::openSlashing(request)) {
        writeTempActuals();
        // the visit's screen caps after every slashing screen, the admission's after "2" and "3"
        if (mOutPatient || form == QLatin1String("2") || form == QLatin1String("3")) LoadTypeFixedAmount();
        recalculate();
    }
    fraCompute5->setEnabled(true);
    Frame2->setEnabled(true);
    Frame3->setEnabled(true);
    if (form_.clients().roomAndBoardAllocation) cmdTuvoManualAllocate->setEnabled(true);
    activate();
}

void frmMedComputationACR::cmdRecompute_Click() {
    const QString key = K();
    db::Connection& c = db::shared();
    const QString batch = database::claims::transmittalNumber(c, key, objectName() + QStringLiteral(".cmdRecompute"));
    if (!computation::screen::approved(QStringLiteral("Computation - Recompute"), key)) return;
    if (!batch.isEmpty() &&
        !ui::yesNo(QStringLiteral("Patient have been already transmitted, Do you want to Recompute?"),
                   QStringLiteral("REMINDER"), ui::Icon::None))
        return;
    // the claim asked about leaves its transmittal with the recompute, in one go: the removal is
    // reported once both are done
    try {
        db::Transaction t(c, objectName() + QStringLiteral(".cmdRecompute"));
        if (!batch.isEmpty()) {
            c.call(QStringLiteral("Medicare..Medic_DeleteTransmittal"), {key, 0});
            c.call(QStringLiteral("Medicare..Medic_DeleteTransmittalLogs"), {key, employee(), 0, QString()});
        }
        c.call(QStringLiteral("Medicare..Medic_ReSlashing"), {key, employee()});
        t.commit();
    } catch (const std::exception& e) {
        ui::showError(e);
        return;
    }
    if (!batch.isEmpty())
        ui::msg(QStringLiteral("Patient has been remove from transmittal batch no: ") + batch + QLatin1Char('.'),
                ui::Icon::Information, QStringLiteral("Message"));
    ui::msg(QStringLiteral("Patient Recompute Slashing Successfully Done..!"), ui::Icon::Information,
            QStringLiteral("Message"));
    modLookup::InsertUserLog(employee(), QStringLiteral("Adm#: ") + idNum_ + QStringLiteral(" - Click Recompute"),
                             idNum_.trimmed());
    clearCaseRateCodes();
    close();
}
