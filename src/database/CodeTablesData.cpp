// The code tables.
#include "CodeTablesData.h"

#include "Connection.h"
#include "Recordset.h"

namespace database::codes {

QString icdDescription(db::Connection& c, const QString& code, const QString& caller) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT Description FROM Build_File.tbIcdDiagMain WHERE UPPER(TRIM(Code)) = ?"),
                {code.trimmed().toUpper()}, caller);
    return rs.isEmpty() ? QString() : rs.text(QStringLiteral("Description"));
}

QVector<std::pair<QString, QString>> sections(db::Connection& c, const QString& revenueId, const QString& caller) {
    const db::Recordset rs =
        c.query(QStringLiteral(
                    "SELECT SectionID, SectionName FROM Build_File.tbCoSection WHERE RevenueID = ? ORDER BY SectionID"),
                {revenueId}, caller);
    QVector<std::pair<QString, QString>> out;
    for (int i = 0; i < rs.rowCount(); ++i)
        out.append({db::Recordset::toText(rs.at(i, 0)), db::Recordset::toText(rs.at(i, 1))});
    return out;
}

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

QString memberTypeName(db::Connection& c, int code) {
    const db::Recordset rs = c.query(QStringLiteral("SELECT Name AS Membership FROM Medicare.tbMedType WHERE Code = ?"),
                                     {code}, QStringLiteral("GetMembershipName"));
    return rs.isEmpty() ? QString() : rs.text(QStringLiteral("Membership"));
}

}  // namespace database::codes
