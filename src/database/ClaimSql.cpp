// Pieces of SQL the claim lists share.
#include "ClaimSql.h"

#include "ClaimBalance.h"
#include "PersonName.h"

namespace database::claimsql {

// Builds SQL text for claim lists to splice in, so a list must use the aliases expected here: mp
// the claim, m its patient, a the saved computation. The name text is built once and kept; a Null
// m.HospNum marks a join that found no patient.
const QString& patientName() {
    static const QString sql =
        QStringLiteral("CASE WHEN m.HospNum IS NULL THEN %1 ELSE %2 END")
            .arg(personname::displaySql(QStringLiteral("mp.LastName"), QStringLiteral("mp.FirstName"),
                                        QStringLiteral("mp.MiddleName")),
                 personname::displaySql(QStringLiteral("m.LastName"), QStringLiteral("m.FirstName"),
                                        QStringLiteral("m.MiddleName")));
    return sql;
}

QString claimAmount() { return balance::claimSharesSql(QStringLiteral("a")); }

QString paidAmount() { return balance::paidSql(QStringLiteral("mp.IDNum")); }

// Both %1 take the same word, UNION dropping repeated keys. Each period includes its start and
// excludes its end.
QString dischargedKeys(bool asFound) {
    return QStringLiteral(
               "WITH k AS (SELECT IDNum FROM Patient_Data.tbPatient WHERE DcrDate >= ? AND DcrDate < ? "
               "%1 SELECT IDNum FROM Patient_Data.tbOutPatient WHERE DcrDate >= ? AND DcrDate < ? "
               "%1 SELECT IDNum FROM Medicare.tbMedPatient WHERE DcrDate >= ? AND DcrDate < ?) ")
        .arg(asFound ? QStringLiteral("UNION ALL") : QStringLiteral("UNION"));
}

}  // namespace database::claimsql
