// The ICD-10 code search.
#include "IcdSearch.h"

#include "Connection.h"
#include "SearchWindow.h"

namespace comp {

bool IcdSearch::ValidateICDCode(const QString& code, const QString& category, db::Connection& connection) {
    icd_ = IcdCode();
    if (category.trimmed().compare(QLatin1String("Diagnosis"), Qt::CaseInsensitive) != 0) return false;
    if (!code.trimmed().isEmpty()) return load(code, connection);
    const QString picked = runSearch(QStringLiteral("frmICDSearch"), QString());
    return !picked.isEmpty() && load(picked, connection);
}

bool IcdSearch::load(const QString& code, db::Connection& connection) {
    const db::Recordset rs = connection.query(
        QStringLiteral("SELECT Code, Description FROM Build_File.tbIcdDiagMain WHERE UPPER(TRIM(Code)) = ?"),
        {code.trimmed().toUpper()}, QStringLiteral("ICDSearch.ValidateICDCode"));
    if (rs.isEmpty()) return false;
    icd_.ICDCode = rs.text(QStringLiteral("Code")).trimmed();
    icd_.Description = rs.text(QStringLiteral("Description")).trimmed();
    return true;
}

}  // namespace comp
