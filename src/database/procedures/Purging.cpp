// Procedures of the purging screen: the claims of a category and period that may be purged.
// Tables: Medicare.tbMedPatient, tbMedActual, tbMedPayment, Patient_Data.tbPatient, tbOutPatient,
// tbMaster (read).
#include "ClaimBalance.h"
#include "ClaimNameSearch.h"
#include "ClaimSql.h"
#include "Connection.h"
#include "Formats.h"
#include "Procedures.h"
#include "Registration.h"

namespace database::procedures {

namespace {

using db::Connection;
using db::ProcArgs;
using db::Recordset;

/// A claim's payments (what each counts toward it, its tax withheld too) less the insurer's share its
/// computation asks for, rounded to the centavo, `mp` holding the claim: null without a computation, and
/// with `paidOnly` null too when nothing was paid.
/// The payments are summed once, in a read of their own (a sum a condition names twice is summed
/// twice), and the share is looked up only for a claim that sum keeps.
QString balanceSql(bool paidOnly) {
    return QStringLiteral(
               "(SELECT ROUND(s.Paid - (SELECT %1 FROM Medicare.tbMedActual a WHERE a.IDNum = mp.IDNum), 2) "
               "FROM (SELECT COALESCE(SUM(%2), 0) AS Paid FROM Medicare.tbMedPayment y "
               "WHERE y.IDNum = mp.IDNum) s%3)")
        .arg(database::claimsql::claimAmount(), database::balance::paymentSql(),
             paidOnly ? QStringLiteral(" WHERE s.Paid > 0") : QString());
}

/// What each purge category selects among the claims of the period, `mp` holding each claim's
/// columns: 1 fully paid (the payments equal the share), 2 refundable (paid above it), 3 under-paid
/// (paid, below it), 4 disapproved (denied), 5 every claim tagged for purging. A claim without a
/// computation compares as null and so falls in none of the first three (no separate test, which
/// PostgreSQL would run as one more look-up per claim).
QString categoryCondition(int purgeType) {
    switch (purgeType) {
        case 1:
            return balanceSql(true) + QStringLiteral(" = 0");
        case 2:
            return balanceSql(false) + QStringLiteral(" > 0");
        case 3:
            return balanceSql(true) + QStringLiteral(" < 0");
        case 4:
            return QStringLiteral("COALESCE(mp.PaymentDenied, 0) = 1");
        case 5:
            return QStringLiteral("mp.ForPurging = '1'");
        default:
            return {};
    }
}

/// The claims that may be discharged in the period (`?` marks: the period's start and end, four times),
/// as `mp`: those discharged in it by their own date, read through that date's index, and those whose
/// admission or visit was discharged in it while their own date is not (few), each looked up by key.
/// The list's discharge (the admission's, else the visit's, else the claim's) decides among them.
QString periodClaims() {
    const QString columns = QStringLiteral(
        "SELECT c.IDNum, c.ForPurging, c.PaymentDenied, c.HospNum, c.LastName, c.FirstName, c.MiddleName, "
        "c.AdmDate, c.DcrDate FROM Medicare.tbMedPatient c WHERE ");
    return QStringLiteral("(") + columns + QStringLiteral("c.DcrDate >= ? AND c.DcrDate < ? UNION ALL ") + columns +
           QStringLiteral(
               "c.IDNum IN (SELECT x.IDNum FROM (SELECT IDNum FROM Patient_Data.tbPatient WHERE DcrDate >= ? AND "
               "DcrDate < ? UNION ALL SELECT IDNum FROM Patient_Data.tbOutPatient WHERE DcrDate >= ? AND "
               "DcrDate < ?) x WHERE NOT EXISTS (SELECT 1 FROM Medicare.tbMedPatient d WHERE d.IDNum = x.IDNum "
               "AND d.DcrDate >= ? AND d.DcrDate < ?))) mp");
}

// The claims of a purge category discharged in a period: start, end (date values or "mm/dd/yyyy"),
// category (1-5, see categoryCondition), the start of the patient's name (may be empty). Five
// columns: the mark ("*" tagged for purging), the claim key, the hospital number, the patient's
// name and the confinement ("mm/dd/yyyy - mm/dd/yyyy"); by name, then key. No row for an unknown
// category or a period without both days.
Recordset Medic_PatientLoadForPurging(Connection& c, const ProcArgs& a) {
    const QString caller = QStringLiteral("Medic_PatientLoadForPurging");
    Recordset out({QStringLiteral("Marked"), QStringLiteral("ADM #"), QStringLiteral("Hosp #"),
                   QStringLiteral("Full Name"), QStringLiteral("Confinement")});
    const QDate start = a.dateTime(0).date(), end = a.dateTime(1).date();
    const QString category = categoryCondition(a.integer(2));
    if (!start.isValid() || !end.isValid() || category.isEmpty()) return out;
    // each claim of the period costs a read of its payments (and, when they count, a look-up of its
    // computation); the admission, visit and patient are read for the rows kept
    QVariantList params;
    for (int i = 0; i < 5; ++i) params << dates::toDb(dates::periodStart(start)) << dates::toDb(dates::periodEnd(end));
    QString sql = QStringLiteral(
                      "SELECT CASE WHEN mp.ForPurging = '1' THEN '*' ELSE '' END AS Marked, mp.IDNum, "
                      "COALESCE(p.HospNum, o.HospNum, mp.HospNum) AS HospNum, %1 AS FullName, "
                      "COALESCE(p.AdmDate, o.AdmDate, mp.AdmDate) AS AdmDate, "
                      "COALESCE(p.DcrDate, o.DcrDate, mp.DcrDate) AS DcrDate FROM %2 "
                      "LEFT OUTER JOIN Patient_Data.tbPatient p ON p.IDNum = mp.IDNum "
                      "LEFT OUTER JOIN Patient_Data.tbOutPatient o ON o.IDNum = mp.IDNum "
                      "LEFT OUTER JOIN Patient_Data.tbMaster m ON m.HospNum = COALESCE(p.HospNum, o.HospNum) "
                      "WHERE COALESCE(p.DcrDate, o.DcrDate, mp.DcrDate) >= ? "
                      "AND COALESCE(p.DcrDate, o.DcrDate, mp.DcrDate) < ? AND %3")
                      .arg(database::claimsql::patientName(), periodClaims(), category);
    sql += database::claimNameCondition(c.dialect(), QStringLiteral("mp.IDNum"), database::claimsql::patientName(),
                                        a.text(3).trimmed(), params);
    const Recordset rs = c.query(sql + QStringLiteral(" ORDER BY 4, 2"), params, caller);
    // the columns are found once, not for each of the thousands of rows
    const int marked = rs.columnIndex(QStringLiteral("Marked")), key = rs.columnIndex(QStringLiteral("IDNum")),
              hosp = rs.columnIndex(QStringLiteral("HospNum")), name = rs.columnIndex(QStringLiteral("FullName")),
              admDate = rs.columnIndex(QStringLiteral("AdmDate")), dcrDate = rs.columnIndex(QStringLiteral("DcrDate"));
    for (int i = 0; i < rs.rowCount(); ++i) {
        const QString admitted = dates::text(Recordset::toDateTime(rs.at(i, admDate)));
        const QString discharged = dates::text(Recordset::toDateTime(rs.at(i, dcrDate)));
        out.appendRow({rs.at(i, marked), rs.at(i, key), rs.at(i, hosp), rs.at(i, name),
                       admitted + QStringLiteral(" - ") + discharged});
    }
    return out;
}

}  // namespace

void registerPurging(db::ProcedureRegistry& r) {
    r.add(QStringLiteral("Medic_PatientLoadForPurging"), Medic_PatientLoadForPurging);
}

}  // namespace database::procedures
