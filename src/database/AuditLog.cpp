// The audit trail's writer.
#include "AuditLog.h"

#include "Connection.h"

namespace database {

// Inserts one audit row, splicing in the dialect's time expression as SQL so the database server's
// clock stamps it, while the other values are bound.
void writeAuditRow(db::Connection& c, const QString& user, const QString& remark, const QString& idNum,
                   const QString& caller) {
    c.execute(QStringLiteral("INSERT INTO Medicare.tbMedLogs (UserID, Remarks, LoginPeriod, IDNum) VALUES (?, ?, ") +
                  c.dialect().serverNow() + QStringLiteral(", ?)"),
              {user, remark, idNum.isNull() ? QStringLiteral("") : idNum}, caller);
}

}  // namespace database
