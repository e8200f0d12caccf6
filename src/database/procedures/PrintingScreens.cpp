// Procedures of the batch printing windows of Parts III and IV: the lists of computed claims.
// Tables: Medicare.tbMedActual, Medicare.tbMedPatient, Patient_Data.tbPatient, tbOutPatient, tbMaster,
// Password.tbPasswordMaster.
#include "ClaimNameSearch.h"
#include "Connection.h"
#include "NumberSearch.h"
#include "PersonName.h"
#include "Procedures.h"
#include "Registration.h"

namespace database::procedures {

namespace {

/// The computed claims: search text, kind ('1' the patient's name begins with the text, '2' the claim
/// key does); `filedOnly` keeps the filed claims. Ten columns by position: a blank mark column, the
/// claim key, the patient's name, the confinement period, the member number, the computing user's name,
/// the computing user's code, a blank, the printed flag ('1' when Parts III and IV were printed, else
/// '0') and a blank. Ordered by name, then key. An empty search lists the claims computed today (a
/// computation log row from today on, found through the log's LogDate index), as the main window's
/// Computed list does: the claims of every year would grow with the hospital and are reached by a name
/// or a number.
db::Recordset computedClaims(db::Connection& c, const db::ProcArgs& a, bool filedOnly, const QString& caller) {
    const QString text = a.text(0).trimmed();
    const bool byNumber = a.text(1).trimmed() == QLatin1String("2");
    const QString name = QStringLiteral("CASE WHEN m.HospNum IS NULL THEN %1 ELSE %2 END")
                             .arg(personname::displaySql(QStringLiteral("mp.LastName"), QStringLiteral("mp.FirstName"),
                                                         QStringLiteral("mp.MiddleName")),
                                  personname::displaySql(QStringLiteral("m.LastName"), QStringLiteral("m.FirstName"),
                                                         QStringLiteral("m.MiddleName")));
    QVariantList params;
    QString sql =
        QStringLiteral(
            "SELECT '' AS Mark, a.IDNum AS IDNum, %1 AS PatientName, "
            "COALESCE(p.AdmDate, o.AdmDate, mp.AdmDate) AS AdmDate, COALESCE(p.DcrDate, o.DcrDate, mp.DcrDate) AS "
            "DcrDate, "
            "COALESCE(mp.MemberNumber, '') AS MemberNumber, %2 AS ComputedBy, COALESCE(a.UserID, '') AS UserID, "
            "CASE WHEN COALESCE(a.CountPrinting, 0) = 1 THEN '1' ELSE '0' END AS Printed "
            "FROM Medicare.tbMedActual a "
            "LEFT OUTER JOIN Medicare.tbMedPatient mp ON mp.IDNum = a.IDNum "
            "LEFT OUTER JOIN Patient_Data.tbPatient p ON p.IDNum = a.IDNum "
            "LEFT OUTER JOIN Patient_Data.tbOutPatient o ON o.IDNum = a.IDNum "
            "LEFT OUTER JOIN Patient_Data.tbMaster m ON m.HospNum = COALESCE(p.HospNum, o.HospNum) "
            "LEFT OUTER JOIN Password.tbPasswordMaster u ON u.EmployeeID = a.UserID WHERE 1 = 1")
            .arg(name, personname::displaySql(QStringLiteral("u.LastName"), QStringLiteral("u.FirstName")));
    if (filedOnly) sql += QStringLiteral(" AND COALESCE(mp.isFiled, 0) = 1");
    if (byNumber) {
        if (!text.isEmpty()) sql += db::numberPrefixCondition(QStringLiteral("a.IDNum"), text, params);
    } else {
        sql += database::claimNameCondition(c.dialect(), QStringLiteral("a.IDNum"), name, text, params);
    }
    if (text.isEmpty())
        sql += QStringLiteral(" AND a.IDNum IN (SELECT l.IDNum FROM Medicare.tbMedComputedLog l WHERE l.LogDate >= %1)")
                   .arg(c.dialect().serverToday());
    sql += QStringLiteral(" ORDER BY 3, 2");
    const db::Recordset rs = c.query(sql, params, caller);
    QVector<QVariantList> rows;
    rows.reserve(rs.rowCount());
    const auto day = [](const QVariant& v) {
        const QDateTime d = db::Recordset::toDateTime(v);
        return d.isValid() ? d.toString(QStringLiteral("MM/dd/yyyy")) : QString();
    };
    for (const QVariantList& r : rs.rows()) {
        const QString from = day(r[3]), to = day(r[4]);
        const QString period = to.isEmpty() ? from : from + QStringLiteral(" - ") + to;
        rows.append({QString(), r[1], r[2], period, r[5], r[6], r[7], QString(), r[8], QString()});
    }
    return db::Recordset(
        {QStringLiteral("Mark"), QStringLiteral("Adm. #"), QStringLiteral("Patient Name"),
         QStringLiteral("Confinement Period"), QStringLiteral("Member Number"), QStringLiteral("Computed By"),
         QStringLiteral("UserID"), QStringLiteral("Blank"), QStringLiteral("Printed"), QStringLiteral("Blank2")},
        std::move(rows));
}

db::Recordset Medic_GetComputedClaims(db::Connection& c, const db::ProcArgs& a) {
    return computedClaims(c, a, false, QStringLiteral("Medic_GetComputedClaims"));
}
db::Recordset Medic_GetComputedFiledClaims(db::Connection& c, const db::ProcArgs& a) {
    return computedClaims(c, a, true, QStringLiteral("Medic_GetComputedFiledClaims"));
}

}  // namespace

void registerPrintingScreens(db::ProcedureRegistry& r) {
    r.add(QStringLiteral("Medic_GetComputedClaims"), Medic_GetComputedClaims);
    r.add(QStringLiteral("Medic_GetComputedFiledClaims"), Medic_GetComputedFiledClaims);
}

}  // namespace database::procedures
