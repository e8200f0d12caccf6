// What the claim-status screens share: one transaction per save with its message, and the type-ahead
// search of their lists. (The claim's change stamp around their saves: comp::claimStamp and
// comp::checkClaimStamp of the claim store.)
#pragma once

#include <QString>
#include <functional>

class ListGrid;
namespace db {
class Connection;
}

namespace claimstatus {

/// Runs `body` as one transaction on the shared connection (an Allocation: the write lock is taken at
/// once); a failure rolls everything back, shows its message and answers false.
bool saveAll(const QString& caller, const std::function<void(db::Connection&)>& body);

/// The type-ahead of the lists: the first data row whose cell in `col` begins with `text` (exactly,
/// case-sensitive) becomes the current row and the top row; an empty text finds row 1. Answers the
/// row, 0 when none matches (nothing moves).
int findRow(ListGrid& grid, int col, const QString& text);

}  // namespace claimstatus
