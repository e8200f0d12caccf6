// The code tables.
#include "CodeTablesData.h"

#include "Connection.h"
#include "Recordset.h"

namespace database::codes {

// Looks up codes in small reference tables and turns the rows found into plain values and structs.
// Each function runs one SELECT with bound parameters on the connection it is given and keeps no
// result between calls, so the calls need no order. A missing row comes back as nullopt, an
// invalid QVariant or an empty string, depending on the return type, and the list functions return
// an empty list. Lookups that resemble each other differ in how they compare codes and in which
// unit column wins, so one cannot simply stand in for another.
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
    // Columns are read by position, so the SELECT must keep the number first and the name second.
    QVector<std::pair<QString, QString>> out;
    for (int i = 0; i < rs.rowCount(); ++i)
        out.append({db::Recordset::toText(rs.at(i, 0)), db::Recordset::toText(rs.at(i, 1))});
    return out;
}

// Only the argument is trimmed; the stored code is compared as it stands, with no folding of case
// by this query. icdCodeAnyCase is the lenient counterpart.
std::optional<CodeName> icdCode(db::Connection& c, const QString& code) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT COALESCE(Description, '') AS Description, Code FROM Build_File.tbIcdDiagMain "
                               "WHERE Code = ?"),
                {code.trimmed()}, QStringLiteral("frmBuildCaseRate.Get_ICDCOdeName"));
    // No row means an unknown code. A known code without a description still gives a result,
    // because COALESCE turns the NULL into an empty string.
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

// Here NewUnit wins over Unit, the reverse of rvsCodeUnits: with NewUnit 12 and Unit 10 this gives
// 12 and the other gives 10. The code is bound as passed, without the trimming that rvsCode does.
QVariant rvsUnits(db::Connection& c, const QString& code) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT COALESCE(NewUnit, Unit) AS Units FROM Medicare.tbMedRVS WHERE Node_Key = ?"),
                {code}, QStringLiteral("frmRVS.GetRVSPoints"));
    if (rs.isEmpty()) return QVariant();
    // Units is NULL only when both columns are NULL. That becomes 0, so a caller can tell a code
    // without units from an unknown code, which gave the invalid QVariant above.
    return rs.isNull(QStringLiteral("Units")) ? QVariant(0) : rs.value(QStringLiteral("Units"));
}

QString memberTypeName(db::Connection& c, int code) {
    const db::Recordset rs = c.query(QStringLiteral("SELECT Name AS Membership FROM Medicare.tbMedType WHERE Code = ?"),
                                     {code}, QStringLiteral("GetMembershipName"));
    return rs.isEmpty() ? QString() : rs.text(QStringLiteral("Membership"));
}

// Both sides are trimmed and put in capitals, so " a01.0 " finds a stored "A01.0". The code
// returned is the table's own spelling, not the caller's, which lets a typed code be replaced by
// the stored one.
std::optional<CodeName> icdCodeAnyCase(db::Connection& c, const QString& code) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT Code, Description FROM Build_File.tbIcdDiagMain WHERE UPPER(TRIM(Code)) = ?"),
                {code.trimmed().toUpper()}, QStringLiteral("ICDSearch.ValidateICDCode"));
    if (rs.isEmpty()) return std::nullopt;
    return CodeName{rs.text(QStringLiteral("Code")), rs.text(QStringLiteral("Description"))};
}

// Unit comes first and NewUnit only fills in when Unit is NULL; a stored 0 in Unit is not NULL and
// therefore stays 0.
std::optional<RvsUnits> rvsCodeUnits(db::Connection& c, const QString& code) {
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
// Shared by memberTypes and memberType, which append their own ORDER BY or WHERE with a leading
// space. Every column that memberTypeOf reads by name must be in this list.
const char* kMemberTypeColumns = "SELECT Code, Name, ReportWord, Address1, Address2 FROM Medicare.tbMedType";

// Builds one member type from the given row. The row must exist, so callers loop up to rowCount or
// check isEmpty first.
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

// The flag picks the row: emergent binds "4" and non-emergent "5", both as text rather than as
// numbers.
std::optional<Money> erConsultationFee(db::Connection& c, bool emergent, const QString& caller) {
    const db::Recordset rs = c.query(QStringLiteral("SELECT fixedfee FROM Build_File.ESOA_ER WHERE code = ?"),
                                     {emergent ? QStringLiteral("4") : QStringLiteral("5")}, caller);
    // A missing row is kept apart from a stored fee, so the caller decides what to charge when the
    // table has no entry.
    if (rs.isEmpty()) return std::nullopt;
    return rs.money(QStringLiteral("fixedfee"));
}

}  // namespace database::codes
