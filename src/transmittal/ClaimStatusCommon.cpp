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

int stampOf(const QString& idNum) {
    const db::Recordset rs = db::shared().query(QStringLiteral("SELECT COALESCE(ChangeStamp, 0) AS ChangeStamp FROM Medicare.tbMedPatient WHERE IDNum = ?"),
                                                {claimkey::normalized(idNum)}, QStringLiteral("claimstatus.stampOf"));
    return rs.isEmpty() ? -1 : rs.integer(QStringLiteral("ChangeStamp"));
}

void checkStamp(db::Connection& c, const QString& idNum, int opened, const QString& caller) {
    const QString key = claimkey::normalized(idNum);
    const db::Recordset row = c.query(QStringLiteral("SELECT COALESCE(ChangeStamp, 0) AS ChangeStamp, ChangedBy, ChangedAt, %1 AS SavedAt "
                                                     "FROM Medicare.tbMedPatient WHERE IDNum = ?%2")
                                          .arg(c.dialect().serverNow(), c.dialect().forUpdate()),
                                      {key}, caller);
    if (row.isEmpty()) {
        if (opened >= 0) throw comp::ClaimChangedError(key, {}, {}, {}, true);
        return;
    }
    const int stamp = row.integer(QStringLiteral("ChangeStamp"));
    if (stamp != opened) {
        const QString by = row.text(QStringLiteral("ChangedBy")).trimmed();
        const db::Recordset user = c.query(QStringLiteral("SELECT %1 AS UserName FROM Password.tbPasswordMaster u WHERE u.EmployeeID = ?")
                                               .arg(personname::displaySql(QStringLiteral("u.LastName"), QStringLiteral("u.FirstName"))),
                                           {by}, caller);
        throw comp::ClaimChangedError(key, by, user.isEmpty() ? QString() : user.text(QStringLiteral("UserName")),
                                      row.dateTime(QStringLiteral("ChangedAt")), false);
    }
    c.execute(QStringLiteral("UPDATE Medicare.tbMedPatient SET ChangeStamp = ?, ChangedBy = ?, ChangedAt = ? WHERE IDNum = ?"),
              {stamp + 1, CurrentUser().EmployeeCode().trimmed(), row.dateTime(QStringLiteral("SavedAt")), key}, caller);
}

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
    for (int r = 1; r < grid.Rows(); ++r) {
        if (!grid.TextMatrix(r, col).startsWith(text, Qt::CaseSensitive)) continue;
        grid.setRow(r);
        grid.setTopRow(r);
        return r;
    }
    return 0;
}

}  // namespace claimstatus
