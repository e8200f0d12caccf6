// Procedures that prepare the report viewer's work rows.
// Tables: REPORTS.rpt_Charges (written), Billing.tbBillDailyBill, Billing.tbBillOPDailyOut,
//         Build_File.tbcoRevenueCode, Build_File.tbcoDoctor (read).
#include "ChargeCategory.h"
#include "Connection.h"
#include "Procedures.h"
#include "Registration.h"
#include "Transaction.h"

namespace database::procedures {

namespace {

/// The charges statement's lines of a claim: each bill line with its charge category
/// (database::chargecategory), the doctors' fees ('FD', 'MD', 'MF') as "D" under the doctor's name.
/// Case-rate ('CF') and hospital-claim ('SS') lines are credits, not charges, and are left out.
QString chargesFrom(const QString& billTable, const QString& transDate) {
    return QStringLiteral(
               "INSERT INTO REPORTS.rpt_Charges (IDNum, UserID, TransDate, RevenueID, ItemID, RefNum, LocationID, "
               "Description, Quantity, Amount, Position) "
               "SELECT b.IDNum, CAST(? AS VARCHAR(20)), %2, b.RevenueID, b.ItemID, b.RefNum, r.LocationID, "
               "CASE WHEN b.RevenueID IN ('FD', 'MD', 'MF') THEN COALESCE(d.DoctorName, b.ItemID) "
               "WHEN b.ItemID = '' THEN COALESCE(r.ItemName, b.RevenueID) ELSE b.ItemID END, "
               "b.Quantity, b.Amount, "
               "CASE WHEN b.RevenueID IN ('FD', 'MD', 'MF') THEN 'D' ELSE %3 END "
               "FROM %1 b "
               "LEFT JOIN Build_File.tbcoRevenueCode r ON r.RevenueID = b.RevenueID "
               "LEFT JOIN Build_File.tbcoDoctor d ON d.DoctorID = b.ItemID "
               "WHERE b.IDNum = ? AND b.RevenueID NOT IN ('CF', 'SS')")
        .arg(billTable, transDate, database::chargecategory::sql());
}

void fillCharges(db::Connection& c, const db::ProcArgs& a, const QString& billTable, const QString& transDate,
                 const QString& caller) {
    const QString idNum = a.text(0).trimmed();
    const QString user = a.text(1).trimmed();
    db::Transaction t(c, caller);
    // the claim's rows of this user are replaced, so a repeated call never counts a line twice
    c.execute(QStringLiteral("DELETE FROM REPORTS.rpt_Charges WHERE IDNum = ? AND UserID = ?"), {idNum, user}, caller);
    c.execute(chargesFrom(billTable, transDate), {user, idNum}, caller);
    t.commit();
}

// Removes the user's charges work rows of the claim.
db::Recordset Medic_ChargesClearTable(db::Connection& c, const db::ProcArgs& a) {
    c.execute(QStringLiteral("DELETE FROM REPORTS.rpt_Charges WHERE IDNum = ? AND UserID = ?"),
              {a.text(0).trimmed(), a.text(1).trimmed()}, QStringLiteral("Medic_ChargesClearTable"));
    return db::noRows();
}

// Writes the user's charges work rows of an in-patient claim from its bill lines.
db::Recordset Medic_ChargesPatient(db::Connection& c, const db::ProcArgs& a) {
    fillCharges(c, a, QStringLiteral("Billing.tbBillDailyBill"), QStringLiteral("CAST(NULL AS TIMESTAMP)"),
                QStringLiteral("Medic_ChargesPatient"));
    return db::noRows();
}

// Writes the user's charges work rows of an out-patient visit from its bill lines, with their dates.
db::Recordset Medic_ChargesPatientOP(db::Connection& c, const db::ProcArgs& a) {
    fillCharges(c, a, QStringLiteral("Billing.tbBillOPDailyOut"), QStringLiteral("b.TransDate"),
                QStringLiteral("Medic_ChargesPatientOP"));
    return db::noRows();
}

}  // namespace

void registerPrinting(db::ProcedureRegistry& r) {
    r.add(QStringLiteral("Medic_ChargesClearTable"), Medic_ChargesClearTable);
    r.add(QStringLiteral("Medic_ChargesPatient"), Medic_ChargesPatient);
    r.add(QStringLiteral("Medic_ChargesPatientOP"), Medic_ChargesPatientOP);
}

}  // namespace database::procedures
