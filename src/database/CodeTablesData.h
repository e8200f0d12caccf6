// The code tables: relative values (Medicare.tbMedRVS), ICD codes (tbIcdDiagMain), zip codes (tbcoZipCode), member
// types (tbMedType) and the other small lookups. The statements that read and write them, as named functions with typed
// arguments and results.
#pragma once

#include "Money.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <QList>
#include <QVector>
#include <optional>
#include <utility>

namespace db {
class Connection;
class Recordset;
}  // namespace db

namespace database::codes {

/// The description of an ICD code (Build_File.tbIcdDiagMain, codes compared trimmed and in capitals);
/// '' for an unknown code.
QString icdDescription(db::Connection& c, const QString& code, const QString& caller);

/// The hospital's sections of a revenue (Build_File.tbCoSection): number and name, by number.
QVector<std::pair<QString, QString>> sections(db::Connection& c, const QString& revenueId, const QString& caller);

/// A code of a code table and its description.
struct CodeName {
    QString code, description;
};

/// The ICD-10 code (trimmed) in the hospital's list (Build_File.tbIcdDiagMain); none when it is not there.
std::optional<CodeName> icdCode(db::Connection& c, const QString& code);

/// The code (trimmed) in the relative value scale (Medicare.tbMedRVS); none when it is not there.
std::optional<CodeName> rvsCode(db::Connection& c, const QString& code);

/// The units of the relative-value code (`NewUnit`, else `Unit`): invalid when there is no such code, 0
/// when neither is stored.
QVariant rvsUnits(db::Connection& c, const QString& code);

/// The name of the member type of that code (Medicare.tbMedType); "" when there is none.
QString memberTypeName(db::Connection& c, int code);

/// The ICD-10 code of the diagnosis table (Build_File.tbIcdDiagMain) that reads `code`, blanks and case
/// aside, with its description; none when the table does not hold it.
std::optional<CodeName> icdCodeAnyCase(db::Connection& c, const QString& code);

/// The units of an RVS code (Medicare.tbMedRVS): its unit, else its new unit.
struct RvsUnits {
    QString code;
    double units = 0;
};
/// The RVS code of that key with its unit (else its new unit), as the RVS library picks it; none when
/// the table does not hold it.
std::optional<RvsUnits> rvsCodeUnits(db::Connection& c, const QString& code);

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

/// The fixed consultation fee of the emergency room (Build_File.ESOA_ER): the emergent's (code 4) or
/// the non-emergent's (code 5); nothing without the row.
std::optional<Money> erConsultationFee(db::Connection& c, bool emergent, const QString& caller);

}  // namespace database::codes
