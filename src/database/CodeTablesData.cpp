// The code tables.
#include "CodeTablesData.h"

#include "Connection.h"
#include "Recordset.h"

namespace database::codes {

std::optional<IcdCode> icdCode(db::Connection& c, const QString& code) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT Code, Description FROM Build_File.tbIcdDiagMain WHERE UPPER(TRIM(Code)) = ?"),
                {code.trimmed().toUpper()}, QStringLiteral("ICDSearch.ValidateICDCode"));
    if (rs.isEmpty()) return std::nullopt;
    return IcdCode{rs.text(QStringLiteral("Code")), rs.text(QStringLiteral("Description"))};
}

std::optional<RvsUnits> rvsUnits(db::Connection& c, const QString& code) {
    const db::Recordset rs = c.query(
        QStringLiteral("SELECT Node_Key, COALESCE(Unit, NewUnit) AS Units FROM Medicare.tbMedRVS WHERE Node_Key = ?"),
        {code}, QStringLiteral("RVSLibrary.SearchRVS"));
    if (rs.isEmpty()) return std::nullopt;
    return RvsUnits{rs.text(QStringLiteral("Node_Key")), rs.number(QStringLiteral("Units"))};
}

std::optional<ZipPlace> zipPlace(db::Connection& c, const QString& zipCode) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT Town, Province FROM Build_File.tbcoZipCode WHERE ZipCode = ?"), {zipCode},
                QStringLiteral("ZipCodeLibrary.LoadZipCode"));
    if (rs.isEmpty()) return std::nullopt;
    return ZipPlace{rs.text(QStringLiteral("Town")), rs.text(QStringLiteral("Province"))};
}

namespace {
const char* kMemberTypeColumns = "SELECT Code, Name, ReportWord, Address1, Address2 FROM Medicare.tbMedType";

MemberType memberTypeOf(const db::Recordset& rs, int row) {
    return MemberType{rs.at(row, QStringLiteral("Code")).toInt(),
                      db::Recordset::toText(rs.at(row, QStringLiteral("Name"))),
                      db::Recordset::toText(rs.at(row, QStringLiteral("ReportWord"))),
                      db::Recordset::toText(rs.at(row, QStringLiteral("Address1"))),
                      db::Recordset::toText(rs.at(row, QStringLiteral("Address2")))};
}
}  // namespace

QList<MemberType> memberTypes(db::Connection& c) {
    const db::Recordset rs = c.query(QLatin1String(kMemberTypeColumns) + QStringLiteral(" ORDER BY Code"), {},
                                     QStringLiteral("MedicareTypeLibrary.MemberTypes"));
    QList<MemberType> types;
    for (int r = 0; r < rs.rowCount(); ++r) types << memberTypeOf(rs, r);
    return types;
}

std::optional<MemberType> memberType(db::Connection& c, int code) {
    const db::Recordset rs = c.query(QLatin1String(kMemberTypeColumns) + QStringLiteral(" WHERE Code = ?"), {code},
                                     QStringLiteral("MedicareTypeLibrary.SelectMemberType"));
    if (rs.isEmpty()) return std::nullopt;
    return memberTypeOf(rs, 0);
}

}  // namespace database::codes
