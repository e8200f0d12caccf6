// The audit trail: the one writer of Medicare.tbMedLogs rows, for the screens (modLookup::InsertUserLog)
// and the stored procedures alike.
#pragma once

#include <QString>

namespace db {
class Connection;
}

namespace database {

/// Writes one audit row of Medicare.tbMedLogs: user, remark, the server's time (Dialect::serverNow())
/// and the claim key, the empty text (never Null) when the action concerns no one claim. Runs in the
/// caller's transaction, if any.
void writeAuditRow(db::Connection& c, const QString& user, const QString& remark, const QString& idNum,
                   const QString& caller);

}  // namespace database
