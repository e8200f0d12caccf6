// What a claim is owed and what was paid on it.
#include "ClaimBalance.h"

#include "Connection.h"
#include "StorageOptions.h"

namespace database::balance {

bool taxCountsAsPaid() { return storageOptions().taxCountsAsPaid; }

Money paidBy(Money amount, Money tax) { return taxCountsAsPaid() ? amount + tax : amount; }

QString paymentSql() {
    return taxCountsAsPaid() ? QStringLiteral("COALESCE(y.Amount, 0) + COALESCE(y.Tax, 0)")
                             : QStringLiteral("COALESCE(y.Amount, 0)");
}

QString paidSql(const QString& key, const QString& condition) {
    QString sql = QStringLiteral("COALESCE((SELECT SUM(%1) FROM Medicare.tbMedPayment y WHERE y.IDNum = %2")
                      .arg(paymentSql(), key);
    if (!condition.isEmpty()) sql += QStringLiteral(" AND (") + condition + QLatin1Char(')');
    return sql + QStringLiteral("), 0)");
}

Money claimPaid(db::Connection& c, const QString& idNum) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT ") + paidSql(QStringLiteral("?")) + QStringLiteral(" AS Paid"),
                {idNum.trimmed()}, QStringLiteral("claimPaid"));
    return rs.isEmpty() ? Money() : rs.money(QStringLiteral("Paid"));
}

Standing standing(Money claim, Money paid) {
    Standing s{claim, paid, claim - paid, Status::Fully};
    if (s.balance > Money()) s.status = Status::Under;
    if (s.balance < Money()) s.status = Status::Over;
    return s;
}

bool onList(List list, const Standing& s) {
    switch (list) {
        case List::Unpaid:
            return s.paid.isZero();
        case List::Under:
            return s.paid > Money() && s.status == Status::Under;
        case List::Over:
            return s.status == Status::Over;
        case List::Fully:
            return s.claim > Money() && s.status == Status::Fully;
    }
    return false;
}

QString mayBeOnListSql(List list, const QString& claim, const QString& paid) {
    // two centavos: each amount is off its centavo by half a centavo at most
    const QString margin = QStringLiteral("0.02");
    const QString balance = QStringLiteral("(%1) - (%2)").arg(claim, paid);
    switch (list) {
        case List::Unpaid:
            return QStringLiteral("(%1) > -%2 AND (%1) < %2").arg(paid, margin);
        case List::Under:
            return QStringLiteral("(%1) > 0 AND %2 > -%3").arg(paid, balance, margin);
        case List::Over:
            return QStringLiteral("%1 < %2").arg(balance, margin);
        case List::Fully:
            return QStringLiteral("(%1) > 0 AND %2 > -%3 AND %2 < %3").arg(claim, balance, margin);
    }
    return QStringLiteral("1 = 1");
}

}  // namespace database::balance
