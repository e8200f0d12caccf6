// The code tables.
#include "CodeTablesData.h"

#include "Connection.h"
#include "Recordset.h"

namespace database::codes {

std::optional<CodeName> icdCode(db::Connection& c, const QString& code) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT COALESCE(Description, '') AS Description, Code FROM Build_File.tbIcdDiagMain "
                               "WHERE Code = ?"),
                {code.trimmed()}, QStringLiteral("frmBuildCaseRate.Get_ICDCOdeName"));
    if (rs.isEmpty()) return std::nullopt;
    return CodeName{rs.text(QStringLiteral("Code")), rs.text(QStringLiteral("Description"))};
}

std::optional<CodeName> rvsCode(db::Connection& c, const QString& code) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT COALESCE(Description, '') AS Description, Node_Key FROM Medicare.tbMedRVS "
                               "WHERE Node_Key = ?"),
                {code.trimmed()}, QStringLiteral("frmBuildCaseRate.Get_RVSCOdeName"));
    if (rs.isEmpty()) return std::nullopt;
    return CodeName{rs.text(QStringLiteral("Node_Key")), rs.text(QStringLiteral("Description"))};
}

QVariant rvsUnits(db::Connection& c, const QString& code) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT COALESCE(NewUnit, Unit) AS Units FROM Medicare.tbMedRVS WHERE Node_Key = ?"),
                {code}, QStringLiteral("frmRVS.GetRVSPoints"));
    if (rs.isEmpty()) return QVariant();
    return rs.isNull(QStringLiteral("Units")) ? QVariant(0) : rs.value(QStringLiteral("Units"));
}

}  // namespace database::codes
