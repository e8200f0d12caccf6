// What the claim-status screens share.
#include "ClaimStatusCommon.h"

#include "ClaimKey.h"
#include "ClaimStore.h"
#include "Components.h"
#include "Connection.h"
#include "ListGrid.h"
#include "Messages.h"
#include "PersonName.h"
#include "Transaction.h"

namespace claimstatus {

// Wraps a screen's writes in a single commit and moves a list to the row matching typed text. The
// body of saveAll reports failure by throwing a std::exception; returning normally commits.
bool saveAll(const QString& caller, const std::function<void(db::Connection&)>& body) {
    try {
        db::Connection& c = db::shared();
        db::Transaction t(c, caller, db::Transaction::Allocation);
        body(c);
        t.commit();
        return true;
    } catch (const std::exception& e) {
        ui::showError(e);
        return false;
    }
}

int findRow(ListGrid& grid, int col, const QString& text) {
    // Row 0 is not searched, which leaves 0 free to mean no match.
    for (int r = 1; r < grid.Rows(); ++r) {
        if (!grid.TextMatrix(r, col).startsWith(text, Qt::CaseSensitive)) continue;
        grid.setRow(r);
        grid.setTopRow(r);
        return r;
    }
    return 0;
}

}  // namespace claimstatus
