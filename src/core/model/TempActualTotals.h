// The Actual column of a computation grid's four charge rows, read at once.
#pragma once

#include <QString>

#include <array>

namespace modLookup {

/// GetTempActualTotal's texts of the charge positions 1 (room and board) to 4 (O.R.) for the logged-in
/// user, in position order, from one read of the four: "" for a position without a row or amount.
std::array<QString, 4> GetTempActualTotals(const QString& key);

}  // namespace modLookup
