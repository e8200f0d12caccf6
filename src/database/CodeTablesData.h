// The code tables: relative values (Medicare.tbMedRVS), ICD codes (tbIcdDiagMain), zip codes (tbcoZipCode), member
// types (tbMedType) and the other small lookups. The statements that read and write them, as named functions with typed
// arguments and results.
#pragma once

#include "Money.h"

#include <QDate>
#include <QString>
#include <QVariant>

namespace db {
class Connection;
class Recordset;
}  // namespace db

namespace database::codes {

/// The name of the member type of that code (Medicare.tbMedType); "" when there is none.
QString memberTypeName(db::Connection& c, int code);

}  // namespace database::codes
