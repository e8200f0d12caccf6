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

}  // namespace database::codes
