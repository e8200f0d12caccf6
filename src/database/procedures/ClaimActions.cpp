// Procedures that change one claim: late submission, refund allocation, doctors' fee payments,
// payment breakdowns and purging.
// Tables: Medicare.tbMedPatient, tbmedpettycash, tbMedPayment, tbMedLogs and, for purging, every claim
// table of Medicare keyed by the claim.
#include "AuditLog.h"
#include "Connection.h"
#include "DbError.h"
#include "Formats.h"
#include "Money.h"
#include "Procedures.h"
#include "Registration.h"
#include "Transaction.h"

namespace database::procedures {

namespace {

using db::Connection;
using db::ProcArgs;
using db::Recordset;

QVariant amount(const ProcArgs& a, int i) { return db::money(a.money(i)); }

// Sets the claim's late-submission flag ('1' late, '0' not).
Recordset Medic_UpdateLateSubmission(Connection& c, const ProcArgs& a) {
    c.execute(QStringLiteral("UPDATE Medicare.tbMedPatient SET LateSubmission = ? WHERE IDNum = ?"),
              {a.flag(1) ? 1 : 0, a.text(0)}, QStringLiteral("Medic_UpdateLateSubmission"));
    return db::noRows();
}

// Adds an allocation of a claim's refund as the claim's next allocation number (allocated under the
// table's write lock, so two saves of one claim get two numbers): claim, OR number, date paid,
// payment for, entry, refund amount, payment, patient name, user.
Recordset Medic_InsertPettyCash(Connection& c, const ProcArgs& a) {
    const QString caller = QStringLiteral("Medic_InsertPettyCash");
    const QString key = a.text(0).trimmed();
    db::Transaction t(c, caller, db::Transaction::Allocation);
    const QString lock = c.dialect().lockTableForWrite(QStringLiteral("Medicare.tbmedpettycash"));
    if (!lock.isEmpty()) c.execute(lock, {}, caller);
    const int next =
        c.query(QStringLiteral("SELECT COALESCE(MAX(AllocationNo), 0) + 1 AS n FROM Medicare.tbmedpettycash "
                               "WHERE IDNum = ?"),
                {key}, caller)
            .integer(QStringLiteral("n"), 1);
    c.execute(
        QStringLiteral("INSERT INTO Medicare.tbmedpettycash (IDNum, AllocationNo, ORNumber, DatePaid, paymentfor, "
                       "Entry, RefundAmount, Payment, PatientName, UserID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {key, next, a.text(1).trimmed(), dates::toDb(a.dateTime(2)), a.text(3).trimmed(), a.text(4).trimmed(),
         amount(a, 5), amount(a, 6), a.text(7).trimmed(), a.text(8).trimmed()},
        caller);
    t.commit();
    return db::noRows();
}

// The hospital's own record of a doctor's fee paid under a receipt: an audit row of the payment
// (claim, doctor, user, amount, OR number).
Recordset Medic_SaveDoctorPFPayment(Connection& c, const ProcArgs& a) {
    const QString remark = QStringLiteral("PF Payment: Doctor ") + a.text(1).trimmed() + QStringLiteral(", OR# ") +
                           a.text(4).trimmed() + QStringLiteral(", Amount ") + a.money(3).toPlain();
    database::writeAuditRow(c, a.text(2).trimmed(), remark, a.text(0).trimmed(),
                            QStringLiteral("Medic_SaveDoctorPFPayment"));
    return db::noRows();
}

// Writes the division of one payment of a claim over room and board, drugs, others, operating room
// and tax, with its date, user and voucher; the batch form also the over-payment and the amount.
// The payment is found by its order number (by its OR number when no order is given); a payment
// that is not there is an error.
Recordset updatePaymentBreakdown(Connection& c, const ProcArgs& a, bool batch) {
    QString sql = QStringLiteral(
        "UPDATE Medicare.tbMedPayment SET RoomBoardAmt = ?, DrugAmt = ?, OthersAmt = ?, ORAmt = ?, Tax = ?, "
        "DatePaid = ?, UserID = ?, APVNum = ?");
    QVariantList params{amount(a, 2), amount(a, 3), amount(a, 4),
                        amount(a, 5), amount(a, 6), dates::toDb(a.dateTime(7)),
                        a.text(8),    a.text(10)};
    if (batch) {
        sql += QStringLiteral(", OverPayment = ?, Amount = ?");
        params << amount(a, 11) << amount(a, 12);
    }
    bool hasOrder = false;
    const int order = a.text(9).trimmed().toInt(&hasOrder);
    if (hasOrder) {
        sql += QStringLiteral(" WHERE IDNum = ? AND PaymentOrder = ?");
        params << a.text(0) << order;
    } else {
        sql += QStringLiteral(" WHERE IDNum = ? AND ORNumber = ?");
        params << a.text(0) << a.text(1);
    }
    const QString caller = batch ? QStringLiteral("Medic_UpdatePaymentRoomDrugOthers_Batch")
                                 : QStringLiteral("Medic_UpdatePaymentRoomDrugOthers");
    if (c.execute(sql, params, caller) == 0)
        throw db::DbError(QStringLiteral("The payment to divide was not found."), {}, {}, caller);
    return db::noRows();
}

Recordset Medic_UpdatePaymentRoomDrugOthers(Connection& c, const ProcArgs& a) {
    return updatePaymentBreakdown(c, a, false);
}
Recordset Medic_UpdatePaymentRoomDrugOthers_Batch(Connection& c, const ProcArgs& a) {
    return updatePaymentBreakdown(c, a, true);
}

// Every table of Medicare that holds rows of one claim, by the claim's key: the purge removes the
// claim's rows from each. The audit trail (tbMedLogs) is the one table with the claim's key that keeps
// them: it is the record of who did what to the claim, the purge's own row included.
const char* const kClaimTables[] = {
    // the claim, its computation and its forms
    "tbMedActual", "tbMedActual_Package", "tbMedActualDoctor", "tbMedCM", "tbMedClaim", "tbMedDiagnosis",
    "tbMedDoctors", "tbMedicOutDischarges", "tbMedConfinementInfo", "tbMedCF5Diagnosis", "tbMedCF5Stamp", "tbMedCF4",
    "tbMedCF4Course", "tbMedSOA", "tbMedForm1", "tbMedRelationship", "tbMedPatientCase", "tbMedMaternity",
    "tbPHICOtherHospital",
    // its payments and letters
    "tbMedPayment", "tbmedpettycash", "tbMedLetterOfUnderpaid",
    // its transmittal, its prints and the logs of its computation and transmittal
    "tbMedTransmittal", "tbMedTransmittalLog", "tbMedComputedLog", "tbMedPrintRegister",
    // quality objectives
    "tbQualityObjective", "tbmedQO",
    // work rows of the slashing, the computation, the transmittal and the payment reports
    "Medic_DumpCompensable", "Medic_Compensable", "Medic_DumpCharges", "Medic_DumpTable", "Medic_DumpActual",
    "Medic_DumpTransmittal", "Medic_Underpaid"};

// Deletes for good a claim tagged for purging (ForPurging '1'): its rows in every claim table of
// Medicare (kClaimTables), in one transaction, with an audit row of the user; a statement that fails
// leaves the claim whole. An untagged claim (or one untagged by another workstation since it was
// listed) is left alone. Answers one row: Purged 1 or 0.
Recordset Medic_PurgeMarkedPermanently(Connection& c, const ProcArgs& a) {
    const QString caller = QStringLiteral("Medic_PurgeMarkedPermanently");
    const QString key = a.text(0);
    Recordset answer({QStringLiteral("Purged")});
    db::Transaction t(c, caller);
    // the claim's own row first, on its mark: the test and the delete are one statement, so a claim
    // untagged meanwhile is not purged
    if (key.trimmed().isEmpty() ||
        c.execute(QStringLiteral("DELETE FROM Medicare.tbMedPatient WHERE IDNum = ? AND ForPurging = '1'"), {key},
                  caller) == 0) {
        answer.appendRow({0});
        return answer;
    }
    for (const char* table : kClaimTables)
        c.execute(QStringLiteral("DELETE FROM Medicare.") + QLatin1String(table) + QStringLiteral(" WHERE IDNum = ?"),
                  {key}, caller);
    database::writeAuditRow(c, a.text(1), QStringLiteral("Purge Adm#: ") + key.trimmed(), key.trimmed(), caller);
    t.commit();
    answer.appendRow({1});
    return answer;
}

}  // namespace

void registerClaimActions(db::ProcedureRegistry& r) {
    r.add(QStringLiteral("Medic_UpdateLateSubmission"), Medic_UpdateLateSubmission);
    r.add(QStringLiteral("Medic_InsertPettyCash"), Medic_InsertPettyCash);
    r.add(QStringLiteral("Medic_SaveDoctorPFPayment"), Medic_SaveDoctorPFPayment);
    r.add(QStringLiteral("Medic_UpdatePaymentRoomDrugOthers"), Medic_UpdatePaymentRoomDrugOthers);
    r.add(QStringLiteral("Medic_UpdatePaymentRoomDrugOthers_Batch"), Medic_UpdatePaymentRoomDrugOthers_Batch);
    r.add(QStringLiteral("Medic_PurgeMarkedPermanently"), Medic_PurgeMarkedPermanently);
}

}  // namespace database::procedures
