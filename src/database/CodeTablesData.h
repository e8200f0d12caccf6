// The code tables: relative values (Medicare.tbMedRVS), ICD codes (tbIcdDiagMain), zip codes (tbcoZipCode), member
// types (tbMedType) and the other small lookups. The statements that read and write them, as named functions with typed
// arguments and results.
#pragma once

#include "Money.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <optional>

namespace db {
class Connection;
class Recordset;
}  // namespace db

namespace database::codes {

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

}  // namespace database::codes
