// The ICD-10 code search.
#include "IcdSearch.h"

#include "CodeTablesData.h"
#include "Connection.h"
#include "SearchWindow.h"

namespace comp {

// Checks a diagnosis code against the ICD-10 table, or lets the clerk pick one when none is given;
// both ways end in load, which reads the code back from the table. The result is emptied first, so
// a refused category, a cancelled search or an unknown code leaves nothing from an earlier call.
bool IcdSearch::ValidateICDCode(const QString& code, const QString& category, db::Connection& connection) {
    icd_ = IcdCode();
    if (category.trimmed().compare(QLatin1String("Diagnosis"), Qt::CaseInsensitive) != 0) return false;
    if (!code.trimmed().isEmpty()) return load(code, connection);
    const QString picked = runSearch(QStringLiteral("frmICDSearch"), QString());
    return !picked.isEmpty() && load(picked, connection);
}

bool IcdSearch::load(const QString& code, db::Connection& connection) {
    const std::optional<database::codes::CodeName> found = database::codes::icdCodeAnyCase(connection, code);
    if (!found) return false;
    icd_.ICDCode = found->code.trimmed();
    icd_.Description = found->description.trimmed();
    return true;
}

}  // namespace comp
