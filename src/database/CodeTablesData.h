// The code tables: relative values (Medicare.tbMedRVS), ICD codes (tbIcdDiagMain), zip codes (tbcoZipCode), member
// types (tbMedType) and the other small lookups. The statements that read and write them, as named functions with typed
// arguments and results.
#pragma once

#include "Money.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

namespace db {
class Connection;
class Recordset;
}  // namespace db

namespace database::codes {

/// An ICD-10 code of the diagnosis table (Build_File.tbIcdDiagMain) and its description.
struct IcdCode {
    QString code, description;
};
/// The ICD-10 code that reads `code` (blanks and case aside); none when the table does not hold it.
std::optional<IcdCode> icdCode(db::Connection& c, const QString& code);

/// The units of an RVS code (Medicare.tbMedRVS): its unit, else its new unit.
struct RvsUnits {
    QString code;
    double units = 0;
};
/// The RVS code of that key; none when the table does not hold it.
std::optional<RvsUnits> rvsUnits(db::Connection& c, const QString& code);

/// The place of a zip code (Build_File.tbcoZipCode).
struct ZipPlace {
    QString town, province;
};
/// The place of that zip code; none when the table does not hold it.
std::optional<ZipPlace> zipPlace(db::Connection& c, const QString& zipCode);

/// A member type (Medicare.tbMedType): its code, name, the word the reports use and its address lines.
struct MemberType {
    int code = 0;
    QString name, reportWord, address1, address2;
};
/// Every member type, by code.
QList<MemberType> memberTypes(db::Connection& c);
/// The member type of that code; none when there is none.
std::optional<MemberType> memberType(db::Connection& c, int code);

}  // namespace database::codes
