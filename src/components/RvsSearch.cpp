// The relative value scale search.
#include "RvsSearch.h"

#include "Connection.h"
#include "SearchWindow.h"

namespace comp {

void RvsSearch::SearchRVS() {
    code_.clear();
    points_ = 0;
    const QString picked = runSearch(QStringLiteral("frmRVSLookup"), QString());
    if (picked.isEmpty()) return;
    const db::Recordset rs = db::shared().query(
        QStringLiteral("SELECT Node_Key, COALESCE(Unit, NewUnit) AS Units FROM Medicare.tbMedRVS WHERE Node_Key = ?"),
        {picked}, QStringLiteral("RVSLibrary.SearchRVS"));
    if (rs.isEmpty()) return;
    code_ = rs.text(QStringLiteral("Node_Key")).trimmed();
    points_ = rs.number(QStringLiteral("Units"));
}

}  // namespace comp
