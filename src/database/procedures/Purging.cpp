// Procedures of the purging screen: the claims of a category and period that may be purged.
// Tables: Medicare.tbMedPatient, tbMedActual, tbMedPayment, Patient_Data.tbPatient, tbOutPatient,
// tbMaster (read).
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

/// What each purge category selects among the claims of the period, `mp` holding each claim's
/// columns with `Claim` (the insurer's share its computation asks for, null without a computation)
/// and `Paid` (its sum of payments): 1 fully paid (the payments equal the share),
/// 2 refundable (paid above it), 3 under-paid (paid, below it), 4 disapproved (denied), 5 every claim
/// tagged for purging. Amounts are compared to the centavo; a claim without a computation compares
/// as null and so falls in none of the first three (no separate test, which PostgreSQL would run as
/// one more look-up per claim).
QString categoryCondition(int purgeType) {
    switch (purgeType) {
        case 1:
            return QStringLiteral("ROUND(mp.Paid - mp.Claim, 2) = 0 AND mp.Paid > 0");
        case 2:
            return QStringLiteral("ROUND(mp.Paid - mp.Claim, 2) > 0");
        case 3:
            return QStringLiteral("ROUND(mp.Paid - mp.Claim, 2) < 0 AND mp.Paid > 0");
        case 4:
            return QStringLiteral("COALESCE(mp.PaymentDenied, 0) = 1");
        case 5:
            return QStringLiteral("mp.ForPurging = '1'");
        default:
            return {};
    }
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
    // the claims discharged in the period by any of the three dates are found through their indexes
    // first, once; each one's computation and sum of payments are read through their keys (a look-up
    // per claim: a join let PostgreSQL hash every computation of the hospital, a grouped sum read
    // every payment); the discharge the list shows (the admission's, else the visit's, else the
    // claim's) decides
    QVariantList params;
    for (int i = 0; i < 4; ++i) params << dates::toDb(dates::periodStart(start)) << dates::toDb(dates::periodEnd(end));
    QString sql = database::claimsql::dischargedKeys() +
                  QStringLiteral(
                      "SELECT CASE WHEN mp.ForPurging = '1' THEN '*' ELSE '' END AS Marked, mp.IDNum, "
                      "COALESCE(p.HospNum, o.HospNum, mp.HospNum) AS HospNum, %1 AS FullName, "
                      "COALESCE(p.AdmDate, o.AdmDate, mp.AdmDate) AS AdmDate, "
                      "COALESCE(p.DcrDate, o.DcrDate, mp.DcrDate) AS DcrDate "
                      "FROM (SELECT c.IDNum, c.ForPurging, c.PaymentDenied, c.HospNum, c.LastName, c.FirstName, "
                      "c.MiddleName, c.AdmDate, c.DcrDate, "
                      "(SELECT %2 FROM Medicare.tbMedActual a WHERE a.IDNum = c.IDNum) AS Claim, "
                      "COALESCE((SELECT SUM(COALESCE(y.Amount, 0)) FROM Medicare.tbMedPayment y "
                      "WHERE y.IDNum = c.IDNum), 0) AS Paid "
                      "FROM k JOIN Medicare.tbMedPatient c ON c.IDNum = k.IDNum) mp "
                      "LEFT OUTER JOIN Patient_Data.tbPatient p ON p.IDNum = mp.IDNum "
                      "LEFT OUTER JOIN Patient_Data.tbOutPatient o ON o.IDNum = mp.IDNum "
                      "LEFT OUTER JOIN Patient_Data.tbMaster m ON m.HospNum = COALESCE(p.HospNum, o.HospNum) "
                      "WHERE COALESCE(p.DcrDate, o.DcrDate, mp.DcrDate) >= ? "
                      "AND COALESCE(p.DcrDate, o.DcrDate, mp.DcrDate) < ? AND %3")
                      .arg(database::claimsql::patientName(), database::claimsql::claimAmount(), category);
    sql += database::claimNameCondition(c.dialect(), QStringLiteral("mp.IDNum"), database::claimsql::patientName(),
                                        a.text(3).trimmed(), params);
    const Recordset rs = c.query(sql + QStringLiteral(" ORDER BY 4, 2"), params, caller);
    for (int i = 0; i < rs.rowCount(); ++i) {
        const QString admitted = dates::text(Recordset::toDateTime(rs.at(i, QStringLiteral("AdmDate"))));
        const QString discharged = dates::text(Recordset::toDateTime(rs.at(i, QStringLiteral("DcrDate"))));
        out.appendRow({rs.at(i, QStringLiteral("Marked")), rs.at(i, QStringLiteral("IDNum")),
                       rs.at(i, QStringLiteral("HospNum")), rs.at(i, QStringLiteral("FullName")),
                       admitted + QStringLiteral(" - ") + discharged});
    }
    return out;
}

}  // namespace

void registerPurging(db::ProcedureRegistry& r) {
    r.add(QStringLiteral("Medic_PatientLoadForPurging"), Medic_PatientLoadForPurging);
}

}  // namespace database::procedures
