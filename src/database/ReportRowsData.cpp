// Report work rows and statistics.
#include "ReportRowsData.h"

#include "Connection.h"
#include "Recordset.h"

#include "Dialect.h"

namespace database::reportrows {

namespace {
/// A report's day as the rows store it: its midnight.
QDateTime midnight(const QDate& d) { return QDateTime(d, QTime(0, 0)); }
}  // namespace

// Both dates must match exactly: deleting 1 to 31 January leaves a saved report of 1 to 15 January
// alone. Rows of every TransType go, not just the 'B' rows that hasStatistics looks for.
void deleteStatistics(db::Connection& c, const QDate& start, const QDate& end, const QString& caller) {
    c.execute(QStringLiteral("DELETE FROM Medicare.tbMedStatisticsReport WHERE StartDate = ? AND EndDate = ?"),
              {midnight(start), midnight(end)}, caller);
}

// One matching row is enough, hence the LIMIT. A period holding only rows of other letters answers
// false.
bool hasStatistics(db::Connection& c, const QDate& start, const QDate& end, const QString& caller) {
    return !c.query(QStringLiteral("SELECT 1 FROM Medicare.tbMedStatisticsReport WHERE StartDate = ? AND EndDate = ? "
                                   "AND TransType = 'B' LIMIT 1"),
                    {midnight(start), midnight(end)}, caller)
                .isEmpty();
}

std::optional<std::pair<QVariant, QVariant>> newbornCounts(db::Connection& c, const QDate& month,
                                                           const QString& caller) {
    // The day is brought back to the first of its month and the range ends before the next one: 17
    // March searches from 1 March up to, but not including, 1 April, so a row dated late on 31
    // March still counts.
    const QDate first(month.year(), month.month(), 1);
    const db::Recordset rs = c.query(QStringLiteral("SELECT NHIP, NONNHIP FROM Medicare.Medic_NewBornMandatory "
                                                    "WHERE ReportMonth >= ? AND ReportMonth < ? ORDER BY ReportMonth"),
                                     {midnight(first), midnight(first.addMonths(1))}, caller);
    if (rs.isEmpty()) return std::nullopt;
    return std::make_pair(rs.at(0, QStringLiteral("NHIP")), rs.at(0, QStringLiteral("NONNHIP")));
}

// Unlike newbornCounts, the date is compared as given: 17 March does not find a summary stored
// under 1 March, so the caller must pass the stored start day.
bool monthlySummaryExists(db::Connection& c, const QDate& startMonth, const QString& caller) {
    return !c.query(
                 QStringLiteral("SELECT 1 FROM Medicare.Medic_SummaryMonthlyActivities WHERE StartMonth = ? LIMIT 1"),
                 {midnight(startMonth)}, caller)
                .isEmpty();
}

void clearQualityObjectives(db::Connection& c, const QString& caller) {
    // An empty lock statement means the engine has none to run. The lock has to come before the
    // DELETE and holds only as long as the caller's transaction.
    if (const QString lock = c.dialect().lockTableForWrite(QStringLiteral("Medicare.tbmedQO")); !lock.isEmpty())
        c.execute(lock, {}, caller);
    c.execute(QStringLiteral("DELETE FROM Medicare.tbmedQO"), {}, caller);
}

// The table holds rows of several users side by side, told apart by UserID. IDNum settles the
// order of patients with the same name.
db::Recordset underpaidRows(db::Connection& c, const QString& user) {
    return c.query(QStringLiteral("SELECT IDNum, PatientName, HospitalClaim, Payments, Balance, Confinement, "
                                  "MemberNumber FROM Medicare.Medic_Underpaid WHERE UserID = ? "
                                  "ORDER BY PatientName, IDNum"),
                   {user}, QStringLiteral("frmMedPaymentByPatient.LoadPatientList"));
}

// The server's time is an SQL expression, so it is put into the statement text while the other
// three values are bound. Nothing here looks for an earlier row, so a reprint is another insert.
void registerPrint(db::Connection& c, const QString& idNum, const QString& formId, const QString& printedBy,
                   const QString& caller) {
    c.execute(QStringLiteral("INSERT INTO Medicare.tbMedPrintRegister (IDNum, FormID, PrintedBy, PrintedAt) "
                             "VALUES (?, ?, ?, %1)")
                  .arg(c.dialect().serverNow()),
              {idNum, formId, printedBy}, caller);
}

}  // namespace database::reportrows
