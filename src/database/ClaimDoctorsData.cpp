// The doctors of a claim (Medicare.tbMedDoctors) and their daily-discharge dates (tbMedicOutDischarges)..
#include "ClaimDoctorsData.h"

#include "Connection.h"
#include "Formats.h"
#include "Recordset.h"

namespace database::claimdoctors {

// Sorting by type first decides who falls outside the limit: with three 'C' rows and three 'C2'
// rows, the last 'C2' is dropped. The doctor code settles ties, as a Null order number counts as
// 0. The left join keeps a doctor who has no master row.
db::Recordset cardiologists(db::Connection& c, const QString& key, const QString& caller) {
    return c.query(
        QStringLiteral("SELECT d.DocCode, COALESCE(d.DoctorName, m.DoctorName, '') AS DocName, COALESCE(d.ActualPF, 0) "
                       "AS ActualPF, "
                       "COALESCE(d.MedicarePF, 0) AS MedicarePF, COALESCE(d.PatientPF, 0) AS PatientPF, "
                       "COALESCE(d.ServicePerformed, '') AS ServicePerformed, d.DatePerformed "
                       "FROM Medicare.tbMedDoctors d LEFT JOIN Build_File.tbcoDoctor m ON m.DoctorID = d.DocCode "
                       "WHERE d.IDNum = ? AND d.DocType IN ('C', 'C2', 'C3', 'C4') ORDER BY d.DocType, "
                       "COALESCE(d.OrderNum, 0), d.DocCode LIMIT 5"),
        {key}, caller);
}

// The match is on claim and code alone, so each row of the doctor on the claim goes, whatever its
// `DocType`.
void deleteClaimDoctor(db::Connection& c, const QString& key, const QString& doctorCode, const QString& caller) {
    c.execute(QStringLiteral("DELETE FROM Medicare.tbMedDoctors WHERE IDNum = ? AND DocCode = ?"), {key, doctorCode},
              caller);
}

// One row speaks for the whole claim: the lowest order number of the lowest doctor ID. The sort
// makes that choice repeatable where rows carry different groups.
int outDischargeGroup(db::Connection& c, const QString& key, const QString& caller) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT COALESCE(GroupNum, 1) AS GroupNum FROM Medicare.tbMedicOutDischarges WHERE "
                               "IDNum = ? ORDER BY DocID, OrderNum LIMIT 1"),
                {key}, caller);
    // The group defaults to 1 here for a claim without rows; the COALESCE in the statement covers
    // only a row whose group is Null.
    return rs.isEmpty() ? 1 : rs.integer(QStringLiteral("GroupNum"), 1);
}

// The `order` of each entry is the number `deleteOutDischarge` needs to remove that row, so it
// must be the stored one and not the position in the list.
QVector<OutDischarge> outDischarges(db::Connection& c, const QString& key, const QString& doctorId,
                                    const QString& caller) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT DateDischarges, OrderNum FROM Medicare.tbMedicOutDischarges WHERE IDNum = ? AND "
                               "DocID = ? ORDER BY OrderNum"),
                {key, doctorId}, caller);
    QVector<OutDischarge> out;
    for (int i = 0; i < rs.rowCount(); ++i)
        out << OutDischarge{db::Recordset::toDateTime(rs.at(i, QStringLiteral("DateDischarges"))),
                            db::Recordset::toText(rs.at(i, QStringLiteral("OrderNum"))).toInt()};
    return out;
}

// An aggregate without GROUP BY returns one row even when nothing matches, so the result is read
// without an empty check, and COALESCE turns the Null maximum into 0. It is the highest number and
// not a count: orders 1, 2 and 5 give 5.
int lastOutDischargeOrder(db::Connection& c, const QString& key, const QString& doctorId, const QString& caller) {
    return c
        .query(QStringLiteral("SELECT COALESCE(MAX(OrderNum), 0) AS Last FROM Medicare.tbMedicOutDischarges "
                              "WHERE IDNum = ? AND DocID = ?"),
               {key, doctorId}, caller)
        .integer(QStringLiteral("Last"));
}

// The remaining rows keep their numbers. Removing 2 from 1, 2, 3 leaves 1 and 3, and
// `lastOutDischargeOrder` still answers 3; removing 3 makes it answer 2, so that number becomes
// free again.
void deleteOutDischarge(db::Connection& c, const QString& key, const QString& doctorId, int order,
                        const QString& caller) {
    c.execute(
        QStringLiteral("DELETE FROM Medicare.tbMedicOutDischarges WHERE IDNum = ? AND DocID = ? AND OrderNum = ?"),
        {key, doctorId, order}, caller);
}

namespace {

// `where` is a column name joined into the SQL text and must come from a literal in the code, as
// it does in both callers. Only `value` is bound, after trimming.
Money sumOfPayments(db::Connection& c, const QString& where, const QString& value, const QString& caller) {
    const db::Recordset rs = c.query(
        QStringLiteral("SELECT COALESCE(SUM(COALESCE(Payment, 0)), 0) AS Amount FROM Medicare.tbMedDoctors WHERE ") +
            where + QStringLiteral(" = ?"),
        {value.trimmed()}, caller);
    return rs.isEmpty() ? Money() : rs.money(QStringLiteral("Amount"));
}

}  // namespace

Money claimDoctorPayments(db::Connection& c, const QString& idNum) {
    return sumOfPayments(c, QStringLiteral("IDNum"), idNum, QStringLiteral("frmPayment.SumDoctorsPayment"));
}

// The filter is the receipt alone, so the sum runs across all claims whose doctors' lines carry
// that number. `updateDoctorPayment` is what stores the number on a line.
Money receiptDoctorPayments(db::Connection& c, const QString& orNumber) {
    return sumOfPayments(c, QStringLiteral("OrNumber"), orNumber,
                         QStringLiteral("frmPaymentBatchEntry.GetPaymentDoctor"));
}

bool hasOutDischarges(db::Connection& c, const QString& idNum) {
    return !c.query(QStringLiteral("SELECT 1 FROM Medicare.tbMedicOutDischarges WHERE IDNum = ?"), {idNum},
                    QStringLiteral("HasOutDischarges"))
                .isEmpty();
}

// The server's current time comes as an SQL expression from the dialect, so it is joined into the
// text and not bound. A claim whose rows are all undated therefore answers the present moment.
// With no rows at all, MIN still returns one row, holding Null.
QDateTime firstOutDischarge(db::Connection& c, const QString& idNum) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT MIN(COALESCE(DateDischarges, ") + c.dialect().serverNow() +
                    QStringLiteral(")) AS Admitted FROM Medicare.tbMedicOutDischarges WHERE IDNum = ?"),
                {idNum}, QStringLiteral("GetFirstOutDischarge"));
    return rs.isEmpty() ? QDateTime() : rs.dateTime(QStringLiteral("Admitted"));
}

// MAX skips undated rows, where `firstOutDischarge` counts them as now. A claim with only undated
// rows thus has a first discharge but no last one.
QDateTime lastOutDischarge(db::Connection& c, const QString& idNum) {
    const db::Recordset rs = c.query(
        QStringLiteral("SELECT MAX(DateDischarges) AS Discharge FROM Medicare.tbMedicOutDischarges WHERE IDNum = ?"),
        {idNum}, QStringLiteral("GetLastOutDischarge"));
    return rs.isEmpty() ? QDateTime() : rs.dateTime(QStringLiteral("Discharge"));
}

// The optional separates a doctor who is not on the claim from one whose fee is 0 or Null, both of
// which come back as a value of 0.
std::optional<QVariant> medicarePF(db::Connection& c, const QString& idNum, const QString& docCode) {
    const db::Recordset rs = c.query(
        QStringLiteral(
            "SELECT COALESCE(MedicarePF, 0) AS MedicarPF FROM Medicare.tbMedDoctors WHERE IDNum = ? AND DocCode = ?"),
        {idNum, docCode}, QStringLiteral("LoadDoctorMedicarePF"));
    if (rs.isEmpty()) return std::nullopt;
    // The name must match the alias in the statement above, which is spelled without the final
    // "e".
    return rs.value(QStringLiteral("MedicarPF"));
}

QVariant firstMedicarePF(db::Connection& c, const QString& idNum) {
    const db::Recordset rs = c.query(
        QStringLiteral("SELECT COALESCE(MedicarePF, 0) AS MedicarePF FROM Medicare.tbMedDoctors WHERE IDNum = ?"),
        {idNum}, QStringLiteral("GetMedicarePF"));
    return rs.isEmpty() ? QVariant() : rs.value(QStringLiteral("MedicarePF"));
}

// Null and 0 fees are both left out: fees of 500, 0 and Null count as 1, where `doctorCount` gives
// 3 for the same doctors.
int feeLinesWithActualPF(db::Connection& c, const QString& idNum) {
    return c
        .query(QStringLiteral("SELECT COUNT(IDNum) AS Total FROM Medicare.tbMedDoctors "
                              "WHERE IDNum = ? AND COALESCE(ActualPF, 0) <> 0"),
               {idNum}, QStringLiteral("GetDoctorPFPages"))
        .integer(QStringLiteral("Total"));
}

// COUNT of a column passes over Nulls, so a line without a doctor code is not counted.
int doctorCount(db::Connection& c, const QString& idNum) {
    return c
        .query(QStringLiteral("SELECT COUNT(DocCode) AS Total FROM Medicare.tbMedDoctors WHERE IDNum = ?"), {idNum},
               QStringLiteral("GetDoctorCount"))
        .integer(QStringLiteral("Total"));
}

// The values are bound by position: the first eight follow the order of the SET columns and the
// last two feed the WHERE. The payment replaces what the line held and is not added to it: 300
// followed by 200 leaves 200.
int updateDoctorPayment(db::Connection& c, const DoctorPayment& p) {
    return c.execute(
        QStringLiteral("UPDATE Medicare.tbMedDoctors SET OrNumber = ?, Payment = ?, DatePaid = ?, TaxRate = ?, "
                       "WTax = ?, Net = ?, VAT = ?, TaxablePF = ? WHERE IDNum = ? AND DocCode = ?"),
        {p.orNumber, db::money(p.payment), dates::toDb(p.datePaid), p.taxRate, db::money(p.withholdingTax),
         db::money(p.net), db::money(p.vat), db::money(p.taxableFee), p.idNum, p.docCode},
        QStringLiteral("AdditionalClass.SavePaymentDoctor"));
}

Money actualPFTotal(db::Connection& c, const QString& key) {
    const db::Recordset rs =
        c.query(QStringLiteral(
                    "SELECT COALESCE(SUM(COALESCE(ActualPF, 0)), 0) AS PF FROM Medicare.tbMedDoctors WHERE IDNum = ?"),
                {key}, QStringLiteral("GetTotalActualPF"));
    return rs.isEmpty() ? Money() : rs.money(QStringLiteral("PF"));
}

// The two sums are separate subselects because joining the tables would multiply rows: with two
// doctors and three bill lines, each fee would count three times. Each is coalesced by itself, so
// fees of 1500 with no 'MD' lines still give 1500 and not Null.
Money actualPFWithBilling(db::Connection& c, const QString& key, bool inPatientBill) {
    // A table name cannot be a bound parameter, so it is chosen from these two literals and placed
    // in the text.
    const QString bill =
        inPatientBill ? QStringLiteral("Billing.tbBillDailyBill") : QStringLiteral("Billing.tbBillOPDailyOut");
    // The key is bound twice, once for each subselect's own `?`.
    const db::Recordset rs = c.query(
        QStringLiteral("SELECT COALESCE((SELECT SUM(ActualPF) FROM Medicare.tbMedDoctors WHERE IDNum = ?), 0)"
                       " + COALESCE((SELECT SUM(Amount) FROM %1 WHERE RevenueID = 'MD' AND IDNum = ?), 0) AS PF")
            .arg(bill),
        {key, key}, QStringLiteral("GetTotalPFWithBilling"));
    return rs.isEmpty() ? Money() : rs.money(QStringLiteral("PF"));
}

// The master's name and numbers step in only where the row's own are Null; an empty text stored on
// the row stays. A Null order number sorts as 0, ahead of 1. Unlike `cardiologists`, this takes in
// each doctor type and has no limit.
QList<ClaimDoctor> claimDoctors(db::Connection& c, const QString& idNum) {
    const db::Recordset rs = c.query(
        QStringLiteral(
            "SELECT d.DocCode, d.DocType, d.ServicePerformed, d.DatePerformed, d.ActualPF, d.MedicarePF, d.PatientPF, "
            "COALESCE(d.DoctorName, m.DoctorName) AS DoctorName, COALESCE(d.PHICNumber, m.PhilHealthNum) AS "
            "PHICNumber, "
            "COALESCE(d.TinNumber, m.TinNumber) AS TinNumber, d.SurgeonOperationDate "
            "FROM Medicare.tbMedDoctors d LEFT OUTER JOIN Build_File.tbcoDoctor m ON m.DoctorID = d.DocCode "
            "WHERE d.IDNum = ? ORDER BY COALESCE(d.OrderNum, 0), d.DocCode"),
        {idNum}, QStringLiteral("ClaimLibrary.OpenClaim doctors"));
    QList<ClaimDoctor> doctors;
    for (int r = 0; r < rs.rowCount(); ++r) {
        // Columns are looked up by name in row `r`, so the names used below must match the
        // statement's columns and aliases.
        auto col = [&](const char* name) { return rs.at(r, QLatin1String(name)); };
        ClaimDoctor d;
        d.code = db::Recordset::toText(col("DocCode"));
        d.type = db::Recordset::toText(col("DocType"));
        d.services = db::Recordset::toText(col("ServicePerformed"));
        d.datePerformed = db::Recordset::toDateTime(col("DatePerformed")).date();
        // The three fees reach `Money::fromVariant` as stored, Nulls included, since this
        // statement does not coalesce them.
        d.actualPF = Money::fromVariant(col("ActualPF"));
        d.philHealthPF = Money::fromVariant(col("MedicarePF"));
        d.patientPF = Money::fromVariant(col("PatientPF"));
        d.name = db::Recordset::toText(col("DoctorName"));
        d.phicNumber = db::Recordset::toText(col("PHICNumber"));
        d.tinNumber = db::Recordset::toText(col("TinNumber"));
        d.surgeonOperationDate = db::Recordset::toDateTime(col("SurgeonOperationDate")).date();
        doctors << d;
    }
    return doctors;
}

}  // namespace database::claimdoctors
