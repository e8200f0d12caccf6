// The search of a claim list by the start of the patient's name.
#include "ClaimNameSearch.h"

#include "NumberSearch.h"

namespace database {

// Builds the name condition of a claim search in two steps: claim keys found by last-name ranges,
// then a LIKE on the shown name. Each lastNameRange call appends its values to `values`, which go
// to `params` before the LIKE's pattern to match the marks. If the first call gives no range, the
// LIKE stands alone. " cru " is searched as "CRU%".
QString claimNameCondition(const db::Dialect& d, const QString& claimKey, const QString& name, const QString& search,
                           QVariantList& params) {
    const QString text = search.trimmed().toUpper();
    if (text.isEmpty()) return {};
    QString sql;
    QVariantList values;  // in the order of the statement's marks
    if (const QString admitted = db::lastNameRange(d, QStringLiteral("n.LastName"), text, values);
        !admitted.isEmpty()) {
        // Same column as `admitted`, but the statement holds the condition twice, so its values
        // are needed twice.
        const QString visited = db::lastNameRange(d, QStringLiteral("n.LastName"), text, values);
        const QString own = db::lastNameRange(d, QStringLiteral("c.LastName"), text, values);
        sql = QStringLiteral(
                  " AND %1 IN (SELECT x.IDNum FROM Patient_Data.tbMaster n JOIN Patient_Data.tbPatient x ON x.HospNum "
                  "= n.HospNum "
                  "WHERE %2 UNION ALL SELECT x.IDNum FROM Patient_Data.tbMaster n "
                  "JOIN Patient_Data.tbOutPatient x ON x.HospNum = n.HospNum WHERE %3 "
                  "UNION ALL SELECT c.IDNum FROM Medicare.tbMedPatient c WHERE %4)")
                  .arg(claimKey, admitted, visited, own);
        params << values;
    }
    sql += QStringLiteral(" AND UPPER(%1) LIKE ?").arg(name);
    params << text + QLatin1Char('%');
    return sql;
}

}  // namespace database
