// The save command of the in-patient computation: the computation log, its guards (re-validation,
// endorsed account, unpaid bill), then the computation, its flags, credit memo, statement of account
// and doctors' fees through the save procedures, in one transaction that checks the computation's
// change stamp. Also the closed-bill check of the activation.
#include "frmMedComputationACR.h"

#include "Busy.h"
#include "ClaimKey.h"
#include "Components.h"
#include "Connection.h"
#include "DbError.h"
#include "FieldLimits.h"
#include "Formats.h"
#include "Globals.h"
#include "GridEntry.h"
#include "Messages.h"
#include "Recordset.h"
#include "Transaction.h"
#include "frmTransaction_UserValidation.h"
#include "LateSubmission.h"
#include "PatientStore.h"
#include "mdlMembers.h"
#include "modLookup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace {
const QString kSave = QStringLiteral("frmMedComputationACR.cmdSave");

QString saver() { return CurrentUser().EmployeeCode(); }

/// The computation was saved by another workstation after this screen read it (or removed).
[[noreturn]] void refuseStale(db::Connection& c, const QString& key) {
    const db::Recordset rs = c.query(QStringLiteral("SELECT ChangedBy, ChangedAt FROM Medicare.tbMedActual WHERE IDNum = ?"), {key}, kSave);
    const QString who = rs.isEmpty() ? QStringLiteral("another workstation") : rs.text(QStringLiteral("ChangedBy")).trimmed();
    throw db::DbError(QStringLiteral("The computation of claim %1 was saved by %2 after you opened it. Nothing was saved; "
                                     "open the computation again, then save.")
                          .arg(key, who.isEmpty() ? QStringLiteral("another workstation") : who),
                      {}, {}, kSave);
}
}  // namespace

void frmMedComputationACR::cmdSave_Click() { save(); }

void frmMedComputationACR::mnuSave_Click() {
    if (cmdSave->isEnabled()) cmdSave_Click();
}

QString frmMedComputationACR::computedLogRemark(bool saved, const QString& savedBy) const {
    if (!saved) return QStringLiteral("Computed!");
    g().ActualUserID = savedBy;
    if (savedBy == saver())
        return QStringLiteral("Recompute ") +
               (mRefreshSlashed ? QStringLiteral("with refreshing the Slashed Items") : QStringLiteral("without refreshing the Slashed Items")) +
               QLatin1Char('!');
    return QStringLiteral("Recompute from the last computation of ") + modLookup::GetUserName(g().ActualUserID) + QLatin1Char('!');
}

void frmMedComputationACR::writeComputedLog(const QString& key) {
    const bool saved = modLookup::HasActualEntry(key);
    db::shared().call(QStringLiteral("Medicare..Medic_SaveComputedLog"),
                      {key, saver(), computedLogRemark(saved, saved ? mdlMembers::GetActualUserID(key) : QString())});
}

void frmMedComputationACR::auditSave(const QString& key) {
    modLookup::InsertUserLog(saver(), QStringLiteral("Adm#: ") + key + QStringLiteral(" - Click Save Computation"), key);
}

bool frmMedComputationACR::hasUnpaidBill(const QString& key) {
    const db::Recordset rs = db::shared().call(QStringLiteral("Medicare..Medic_ComputeAccounts"), {key});
    const Money amount = rs.isEmpty() ? Money() : rs.money(QStringLiteral("Amount"));
    const QString account = rs.isEmpty() ? QString() : rs.text(QStringLiteral("AccountNum"));
    bool numeric = false;
    account.toDouble(&numeric);
    const bool company = isClient({"VULK"}) ? mdlMembers::IsCompanyAccount(account) : !numeric;
    return !(chkPackage->checkState() == Qt::Checked || company || amount <= Money());
}

bool frmMedComputationACR::ComputeOK() {
    const db::Recordset rs = db::shared().call(
        mOutPatient ? QStringLiteral("Medicare..Medic_GetBillingDateAndSysDateOP") : QStringLiteral("Medicare..Medic_GetBillingDateAndSysDate"),
        {idNum_.trimmed()});
    if (rs.isEmpty()) return false;
    if (rs.isNull(QStringLiteral("BillingDate")) || rs.text(QStringLiteral("BillingDate")).trimmed().isEmpty()) return true;
    const QDateTime billed = rs.dateTime(QStringLiteral("BillingDate"));
    if (billed >= rs.dateTime(QStringLiteral("ServerDate"))) return true;
    ui::msg(QStringLiteral("Patient's bill was closed last ") + rs.text(QStringLiteral("BillingDate")) +
                QStringLiteral(". Please make sure that LATE SUBMISSION option is checked."),
            ui::Icon::Exclamation);
    return false;
}

bool frmMedComputationACR::refuseEndorsedAccount(const QString& key) {
    const db::Recordset endorsed =
        db::shared().query(QStringLiteral("SELECT COALESCE(InvoiceNumber, '') AS InvoiceNumber, isAdjust FROM %1 WHERE IDNum = ?").arg(claimkey::admissionTable(key)),
                           {key}, objectName() + QStringLiteral(".endorsed"));
    if (endorsed.isEmpty() || endorsed.text(QStringLiteral("InvoiceNumber")).isEmpty() || endorsed.isNull(QStringLiteral("isAdjust")) ||
        endorsed.flag(QStringLiteral("isAdjust")))
        return false;
    ui::msg(QStringLiteral("You cannot make any adjustments in this account because its already been endorsed. Kindly asked "
                           "permission from KELO to Adjust the Account."),
            ui::Icon::Information, QStringLiteral("MESSAGE"));
    return true;
}

bool frmMedComputationACR::save() {
    // 1.
    idNum_ = lblPatInfo[3]->text().trimmed();
    const QString key = idNum_;
    const auto audit = [&] { auditSave(key); };
    // a doctor's code or type the program filled in longer than its column: refused before any question or write
    if (const QString tooLong = comp::fields::tooLong(this); !tooLong.isEmpty()) {
        ui::msg(tooLong, ui::Icon::None);
        return false;
    }
    // 2-3. re-validation: a per-call answer
    // (without the switch there is nobody to ask and the save goes on)
    if (g().IsAllowUserVerification) {
        g().UserValidated = false;
        revalidation::approve(mOutPatient ? QStringLiteral("OP Computation - Save") : QStringLiteral("IP Computation - Save"), key);
    }
    if (g().IsAllowUserVerification && !g().UserValidated) {
        audit();
        return false;
    }
    // 4. late code
    // (the out-patient visit not claimed by the hospital has the code 2 as well)
    const bool late = chkLate->checkState() != Qt::Unchecked && g().isAllowLateSubmission;
    const int lateCode = late ? 2 : (mOutPatient && !optPTB[1]->isChecked() ? 2 : 1);
    // 5. the computation log: with the save's rows in its transaction, or on its own when a check
    // below refuses the save or the save fails (the log keeps every attempt)
    // 6. an endorsed account is not adjusted
    if (refuseEndorsedAccount(key)) {
        writeComputedLog(key);
        return false;
    }
    // 7.
    ui::setStatus(QStringLiteral("Saving Medicare Computations..."));
    // 8-9. the path; a claim the hospital does not claim is refused while the bill is unpaid
    // the out-patient visit has one path: the hospital claim's store, without the unpaid-bill check
    const bool hospClaim = mOutPatient || optPTB[1]->isChecked();
    if (!hospClaim && hasUnpaidBill(key)) {
        writeComputedLog(key);
        ui::setStatus(QString());
        ui::msg(QStringLiteral("This patient has an unpaid bill! "), ui::Icon::None);
        return false;
    }
    // 10.
    try {
        writeComputation(key, lateCode, hospClaim);
    } catch (const std::exception& e) {
        ui::setStatus(QString());
        try {
            writeComputedLog(key);
        } catch (const std::exception&) {
            // the save's own error is the one to show
        }
        ui::showError(e);
        return false;
    }
    ui::setStatus(QString());
    mSavedEntry = true;
    // 21. closing (the audit line went with the save's transaction)
    mCloseConfirmed = true;
    if (mCloseAfterSave) {
        clearCaseRateCodes();
        close();
        return true;
    }
    mCloseAfterSave = true;
    return true;
}

void frmMedComputationACR::writeComputation(const QString& key, int lateCode, bool hospClaim) {
    db::Connection& c = db::shared();
    const auto call = [&c](const char* procedure, const QVariantList& args) { c.call(QLatin1String(procedure), args); };
    const bool emergency = emergencyVisit();
    const bool split = g().isallowSplitCaserate;
    QString operation;
    if (optMajor->isChecked()) operation = QStringLiteral("3");
    else if (optMedium->isChecked()) operation = QStringLiteral("2");
    else if (optMinor->isChecked()) operation = QStringLiteral("1");

    // The transaction takes the write lock at once and the row is read FOR UPDATE: of two
    // workstations saving one computation, the second waits for the first and then sees its stamp.
    db::Transaction t(c, kSave, db::Transaction::Allocation);
    const db::Recordset row = c.query(QStringLiteral("SELECT ChangeStamp, UserID, %1 AS SavedAt FROM Medicare.tbMedActual WHERE IDNum = ?%2")
                                          .arg(c.dialect().serverNow(), c.dialect().forUpdate()),
                                      {key}, kSave);
    const int found = row.isEmpty() ? -1 : row.integer(QStringLiteral("ChangeStamp"));
    if (found != mActualStamp) refuseStale(c, key);
    const QDateTime savedAt = row.isEmpty() ? c.serverTime() : row.dateTime(QStringLiteral("SavedAt"));
    // 1. the computation log, as the row stood before this save
    call("Medicare..Medic_SaveComputedLog",
         {key, saver(), computedLogRemark(!row.isEmpty(), row.isEmpty() ? QString() : row.text(QStringLiteral("UserID")))});

    // 2-4. the computation: key and hospital number, the twelve amounts (shortest plain form), ...
    const bool visit = emergency || mOutPatient;
    const comp::PatientRecord& patient = emergency ? static_cast<const comp::PatientRecord&>(PatientLibrary().clsOutPatient()) : patientRecord();
    const QString patientType = visit ? QStringLiteral("2") : QStringLiteral("1");
    const QString ruv = fmt::shortest(fmt::leadingNumber(lblRUV->text()));
    QVariantList amounts;
    for (int col = 1; col <= 3; ++col)
        for (int kind = 0; kind <= 3; ++kind) amounts << fmt::shortest(kindAmount(kind, col));
    if (hospClaim) {
        const QVariantList values = QVariantList{emergency ? patient.IDNumber : key, patient.HospitalNumber} + amounts +
                                    QVariantList{saver(), QString::number(lateCode), patientType, ruv,
                                                 lblRVS->text().trimmed()};
        call("Medicare..Medic_SaveActualComputation_New", values);
        if (split && !emergency)
            call("Medicare..Medic_SaveActualComputation_New_Package",
                 QVariantList{key, patient.HospitalNumber} + amounts +
                     QVariantList{saver(), QString::number(lateCode), patientType, ruv, lblRVS->text().trimmed(),
                                  txtTotalPackageAmount[0]->text().trimmed(), txtTotalPackageAmount[1]->text().trimmed()});
    } else {
        call("Medicare..Medic_SaveActualComputationNew",
             QVariantList{emergency ? patient.IDNumber : key, patient.HospitalNumber} + amounts + QVariantList{saver(), ruv, lblRVS->text()});
    }
    // 5. claim flags, with the case-rate codes of the screen and the change stamp; the operation size
    // (11) and the case-rate amounts (18), which no statement between writes, go with them
    const QString package = cmbPackageID[0]->currentText().trimmed(), secondary = cmbPackageID[1]->currentText().trimmed();
    c.execute(QStringLiteral("UPDATE Medicare.tbMedActual SET isPTB = ?, %1isCataract = ?, PackageID = ?, PackageIDSecondary = ?, "
                             "FirstMultiplier = ?, SecondMultiplier = ?, FirstICDRVS = ?, SecondICDRVS = ?, OperationType = ?, "
                             "FirstICDRVSAmount = ?, SecondICDRVSAmount = ?, ChangeStamp = ?, ChangedBy = ?, ChangedAt = ? WHERE IDNum = ?")
                  .arg(g().isAllowMaximize ? QStringLiteral("isMaximize = %1, ").arg(chkMaximize->checkState() != Qt::Unchecked ? 1 : 0)
                                           : QString()),
              {optPTB[1]->isChecked() ? QStringLiteral("Y") : QStringLiteral("N"), optCataract[0]->isChecked() ? 1 : 0, package, secondary, FirstMultiplier,
               SecondMultiplier, firstICDRVS_, secondICDRVS_, operation,
               db::money(Money::fromDouble(fmt::amountElseLeading(txtTotalPackageAmount[0]->text()))),
               db::money(Money::fromDouble(fmt::amountElseLeading(txtTotalPackageAmount[1]->text()))), std::max(found, 0) + 1, saver(), savedAt,
               key},
              kSave);
    // 6. split-case flags
    if (hospClaim && split)
        c.execute(QStringLiteral("UPDATE Medicare.tbMedActual_Package SET PackageID = ?, PackageIDSecondary = ?, FirstMultiplier = ?, "
                                 "SecondMultiplier = ?, FirstICDRVS = ?, SecondICDRVS = ? WHERE IDNum = ?"),
                  {package, secondary, FirstMultiplier, SecondMultiplier, firstICDRVS_, secondICDRVS_, key}, kSave);
    // 8. quality objective
    if (isClient({"XEB"}))
        call("sp_Medic_UpdateQualityObjective", {key, modLookup::GetUserName(saver()), QStringLiteral("2"), QString(), saver()});
    // 9. case type
    call("Medic_UpdateCaseType", {key, GetCase()});
    // 10. credit memo
    if (chkCM->checkState() == Qt::Checked)
        call("Medicare.dbo.Medic_SaveCM", {key, fmt::shortest(mCMRoomBoard), fmt::shortest(mCMDrug), fmt::shortest(mCMOthers),
                                            fmt::shortest(mCMOR), txtCM->text().trimmed(), saver()});
    else
        c.execute(QStringLiteral("DELETE FROM Medicare.tbMedCM WHERE IDNum = ?"), {key}, kSave);
    // 12. membership type
    call("Medicare..Medic_UpdateMemberType", {key, QString::number(cmbType->currentIndex() + 1)});
    // 13. late submission
    LateSubmission::shared().UpdateLateSubmission(lblPatInfo[3]->text(), chkLate->checkState() != Qt::Unchecked);
    // 14. doctor lines
    c.execute(QStringLiteral("DELETE FROM Medicare.tbMedActualDoctor WHERE IDNum = ?"), {key}, kSave);
    // 15. statement of account and the non-compensable items
    if (g().isAllowSlashing) {
        if (fmt::amountElseLeading(geCompute->CellText(totalRow(), 2)) != 0 && hospClaim) {
            if (g().SlashingForm != QLatin1String("3") && CheckisDistribute()) {
                call("MEDICARE..Medic_SavePHICSOANew", {key, saver()});
            } else {
                call("MEDICARE..Medic_SavePHICSOA", {key, saver()});
                if (split) call("MEDICARE..Medic_SavePHICSOA_Package", {key, saver()});
            }
        }
        c.execute(QStringLiteral("UPDATE Medicare.tbMedActual SET FirstICDRVS = ?, SecondICDRVS = ? WHERE IDNum = ?"),
                  {txtIcdCode1->text(), txtIcdCode2->text(), key}, kSave);
        if (g().SlashingForm != QLatin1String("3")) {
            c.execute(QStringLiteral("DELETE FROM Medicare.Medic_Compensable WHERE IDNum = ? AND isCompensable = 1"), {key}, kSave);
            if (isClient({"TUVO"})) call("Medicare..Medic_AutoComputeNonCompensableNew", {key});
            else call("Medicare..Medic_AutoComputeNonCompensable", {key, saver()});
        }
    }
    // 16. the adjustment that was allowed is used up
    const QString patients = claimkey::admissionTable(key);
    c.execute(QStringLiteral("UPDATE %1 SET isAdjust = 0 WHERE IDNum = ?").arg(patients), {key}, kSave);
    // 17. a hemodialysis case rate marks the admission (or visit)
    for (QLineEdit* code : {txtIcdCode1, txtIcdCode2})
        if (code->text().trimmed() == QLatin1String("90935"))
            c.execute(QStringLiteral("UPDATE %1 SET isHemodialysis = 1 WHERE IDNum = ?").arg(patients), {key}, kSave);
    // 19. doctors' fees
    if (isClient({"TUVO"}))
        c.execute(QStringLiteral("DELETE FROM %1 WHERE RevenueID = 'MD' AND IDNum = ?")
                      .arg(mOutPatient ? QStringLiteral("Billing.tbBillOPDailyOut") : QStringLiteral("Billing.tbBillDailyBill")),
                  {key}, kSave);
    if (isClient({"ZEH"})) call("Medicare..Medic_DeleteDoctor", {key});
    const int rows = geDoctor->RowCount();
    for (int r = 1; r < rows; ++r) {
        const auto cell = [&](int col) { return geDoctor->CellText(r, col); };
        if (cell(0).isEmpty()) continue;
        call("MEDICARE..Medic_SaveDoctorPF", {key, cell(0), cell(3), saver(), cell(6), cell(2)});
        call("MEDICARE..Medic_SaveActualDoctorPF", {key, cell(0), cell(2), saver()});
        if (split)
            call("MEDICARE..Medic_SaveDoctorPF_Package", {key, cell(0), cell(3), saver(), cell(6), cell(2), txtTotalActualPF->text(),
                                                           txtPF[0]->text(), txtPF[1]->text(), cell(4), cell(5)});
    }
    // 20. the package statement in billing
    if (g().HasPatientPackage) call("Billing..sp_KELO_LoadSOA_PackagePHIC", {key});
    // 21. the audit line of the completed save
    auditSave(key);
    t.commit();
}
