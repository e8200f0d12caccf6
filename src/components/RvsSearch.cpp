// The relative value scale search.
#include "RvsSearch.h"

#include "CodeTablesData.h"
#include "Connection.h"
#include "SearchWindow.h"

namespace comp {

// Forgets the last pick before searching, so a cancelled search or a code without a table row
// leaves no stale values; code and units both come from the row read back.
void RvsSearch::SearchRVS() {
    code_.clear();
    points_ = 0;
    const QString picked = runSearch(QStringLiteral("frmRVSLookup"), QString());
    if (picked.isEmpty()) return;
    const std::optional<database::codes::RvsUnits> found = database::codes::rvsCodeUnits(db::shared(), picked);
    if (!found) return;
    code_ = found->code.trimmed();
    points_ = found->units;
}

}  // namespace comp
