// Members and their claims' Claim Form 1.
#include "MembersData.h"

#include "Connection.h"
#include "Recordset.h"

namespace database::members {

void setQualityObjectiveCancel(db::Connection& c, const QString& key, const QString& remarks, bool cancelled,
                               const QString& caller) {
    c.execute(QStringLiteral("UPDATE Medicare.tbQualityObjective SET Remarks = ?, CancelForm1 = ? WHERE IDNum = ?"),
              {remarks, cancelled ? QStringLiteral("1") : QStringLiteral("0"), key}, caller);
}

void cancelForm1(db::Connection& c, const QString& key, const QString& remarks, const QString& user,
                 const QString& caller) {
    c.execute(QStringLiteral("UPDATE Medicare.tbMedForm1 SET Cancelled = '1', CancelledRemarks = ?, "
                             "CancelledBy = ?, CancelledDate = %1 WHERE IDNum = ?")
                  .arg(c.dialect().serverNow()),
              {remarks, user, key}, caller);
}

void restoreForm1(db::Connection& c, const QString& key, const QString& user, const QString& caller) {
    c.execute(QStringLiteral("UPDATE Medicare.tbMedForm1 SET Cancelled = '0', CancelledRemarks = '', "
                             "UncancelledBy = ?, UncancelledDate = %1 WHERE IDNum = ?")
                  .arg(c.dialect().serverNow()),
              {user, key}, caller);
}

}  // namespace database::members
