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

/// The fixed consultation fee of the emergency room (Build_File.ESOA_ER): the emergent's (code 4) or
/// the non-emergent's (code 5); nothing without the row.
std::optional<Money> erConsultationFee(db::Connection& c, bool emergent, const QString& caller);

}  // namespace database::codes
