// What the claim-status screens share: the claim's change stamp around their saves, one transaction
// per save with its message, and the type-ahead search of their lists.
#pragma once

#include <QString>
#include <functional>

class ListGrid;
namespace db { class Connection; }

namespace claimstatus {

/// The change stamp of the claim's row now; -1 when the claim has no row.
int stampOf(const QString& idNum);

/// Inside the caller's transaction (opened as an Allocation, so the row is locked): refuses with
/// comp::ClaimChangedError when the claim's stamp is no longer `opened` (another workstation saved
/// the claim since the screen read it), then moves the stamp on with the user and the server's time.
/// A claim without a row is left alone (the save's updates change nothing).
void checkStamp(db::Connection& c, const QString& idNum, int opened, const QString& caller);

/// Runs `body` as one transaction on the shared connection (an Allocation: the write lock is taken at
/// once); a failure rolls everything back, shows its message and answers false.
bool saveAll(const QString& caller, const std::function<void(db::Connection&)>& body);

/// The type-ahead of the lists: the first data row whose cell in `col` begins with `text` (exactly,
/// case-sensitive) becomes the current row and the top row; an empty text finds row 1. Answers the
/// row, 0 when none matches (nothing moves).
int findRow(ListGrid& grid, int col, const QString& text);

}  // namespace claimstatus
