// The save command of the computation screens: re-validation, the screen's values bound into the
// computation form, the form's checks (with the computation log of a refused save) and its save in
// one transaction, then the closing. Also the closed-bill check of the activation.
#include "frmMedComputationACR.h"

#include "Busy.h"
#include "Components.h"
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

namespace {
QString saver() { return CurrentUser().EmployeeCode(); }
}  // namespace

void frmMedComputationACR::cmdSave_Click() { save(); }

void frmMedComputationACR::mnuSave_Click() {
    if (cmdSave->isEnabled()) cmdSave_Click();
}

std::array<computation::CategoryAmounts, 4> frmMedComputationACR::gridAmounts() const {
    std::array<computation::CategoryAmounts, 4> out;
    for (int kind = 0; kind <= 3; ++kind) {
        const int row = rowOf(kind);
        const auto cell = [&](int col) {
            return row < 0 ? Money() : computation::cellAmount(geCompute->CellText(row, col));
        };
        out[size_t(kind)] = {cell(1), cell(2), cell(3)};
    }
    return out;
}

void frmMedComputationACR::bindValues() {
    computation::ComputationValues& v = form_.values;
    form_.setClients(computation::ClientRules::current());
    v.key = idNum_;
    v.emergencyVisit = emergencyVisit();
    const comp::PatientRecord& patient =
        v.emergencyVisit ? static_cast<const comp::PatientRecord&>(PatientLibrary().clsOutPatient()) : patientRecord();
    v.hospitalNumber = patient.HospitalNumber;
    v.visitKey = patient.IDNumber;
    v.categories = gridAmounts();
    v.philHealthTotal = computation::cellAmount(geCompute->CellText(totalRow(), 2));
    const std::array<QLineEdit*, 2> codes{txtIcdCode1, txtIcdCode2};
    for (size_t i = 0; i < 2; ++i) {
        computation::CaseRateSlot& slot = v.caseRates[i];
        slot.codeBox = codes[i]->text();
        slot.packageId = cmbPackageID[i]->currentText().trimmed();
        slot.hospital = computation::cellAmount(txtTotalPackageAmount[i]->text());
        slot.fee = computation::cellAmount(txtPF[i]->text());
    }
    v.hospitalClaim = optPTB[1]->isChecked();
    v.late = chkLate->checkState() != Qt::Unchecked;
    v.package = chkPackage->checkState() == Qt::Checked;
    v.maximize = chkMaximize->checkState() != Qt::Unchecked;
    v.cataract = optCataract[0]->isChecked();
    v.caseType = GetCase();
    v.operationSize = optMajor->isChecked()    ? QStringLiteral("3")
                      : optMedium->isChecked() ? QStringLiteral("2")
                      : optMinor->isChecked()  ? QStringLiteral("1")
                                               : QString();
    v.memberType = cmbType->currentIndex() + 1;
    v.creditMemo = chkCM->checkState() == Qt::Checked;
    v.creditMemoNumber = txtCM->text().trimmed();
    v.relativeValue = fmt::leadingNumber(lblRUV->text());
    v.rvs = lblRVS->text().trimmed();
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
    const db::Recordset rs = db::shared().call(form_.options().billingCheck, {idNum_.trimmed()});
    if (rs.isEmpty()) return false;
    if (rs.isNull(QStringLiteral("BillingDate")) || rs.text(QStringLiteral("BillingDate")).trimmed().isEmpty())
        return true;
    const QDateTime billed = rs.dateTime(QStringLiteral("BillingDate"));
    if (billed >= rs.dateTime(QStringLiteral("ServerDate"))) return true;
    ui::msg(QStringLiteral("Patient's bill was closed last ") + rs.text(QStringLiteral("BillingDate")) +
                QStringLiteral(". Please make sure that LATE SUBMISSION option is checked."),
            ui::Icon::Exclamation);
    return false;
}

bool frmMedComputationACR::refuseEndorsedAccount(const QString& key) {
    form_.values.key = key;
    const std::optional<computation::Failure> refused = form_.endorsedAccount();
    if (refused) ui::msg(refused->message, refused->icon, refused->title);
    return refused.has_value();
}

bool frmMedComputationACR::save() {
    // the claim key from the header
    idNum_ = lblPatInfo[3]->text().trimmed();
    const QString key = idNum_;
    // a doctor's code or type the program filled in longer than its column: refused before any question or write
    if (const QString tooLong = comp::fields::tooLong(this); !tooLong.isEmpty()) {
        ui::msg(tooLong, ui::Icon::None);
        return false;
    }
    // re-validation: a per-call answer (without the switch there is nobody to ask and the save goes on)
    if (g().IsAllowUserVerification) {
        g().UserValidated = false;
        revalidation::approve(form_.options().saveRemark, key);
    }
    if (g().IsAllowUserVerification && !g().UserValidated) {
        modLookup::InsertUserLog(saver(), QStringLiteral("Adm#: ") + key + QStringLiteral(" - Click Save Computation"),
                                 key);
        return false;
    }
    bindValues();
    // the checks: a refused save keeps its computation log (the log keeps every attempt)
    if (const std::optional<computation::Failure> refused = form_.checks()) {
        form_.writeComputedLog();
        ui::setStatus(QString());
        ui::msg(refused->message, refused->icon, refused->title);
        if (QWidget* field = refused->field.isEmpty() ? nullptr : findChild<QWidget*>(refused->field))
            field->setFocus();
        return false;
    }
    ui::setStatus(QStringLiteral("Saving Medicare Computations..."));
    // the rows in one transaction, with the computation log and the audit line
    try {
        db::Transaction t(db::shared(), QStringLiteral("frmMedComputationACR.cmdSave"), db::Transaction::Allocation);
        const int written = form_.save(t);
        t.commit();
        form_.values.stamp = written;  // a screen left open (Distribute, a print) saves again as the last writer
    } catch (const std::exception& e) {
        ui::setStatus(QString());
        try {
            form_.writeComputedLog();
        } catch (const std::exception&) {
            // the save's own error is the one to show
        }
        ui::showError(e);
        return false;
    }
    ui::setStatus(QString());
    mSavedEntry = true;
    // the closing (the audit line went with the save's transaction)
    mCloseConfirmed = true;
    if (mCloseAfterSave) {
        clearCaseRateCodes();
        close();
        return true;
    }
    mCloseAfterSave = true;
    return true;
}
