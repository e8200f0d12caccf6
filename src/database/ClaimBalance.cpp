// What a claim is owed and what was paid on it.
#include "ClaimBalance.h"

#include "Connection.h"
#include "StorageOptions.h"

namespace database::balance {

// Both `paidBy` and `paymentSql` ask this on each call, so the Money arithmetic and the SQL text
// follow the same option. A change to the rule has to be made in both, or the screens and the
// summed statements disagree.
bool taxCountsAsPaid() { return storageOptions().taxCountsAsPaid; }

Money paidBy(Money amount, Money tax) { return taxCountsAsPaid() ? amount + tax : amount; }

// The alias is put into the SQL text itself, at both places of `%1`. Each column is coalesced by
// itself: a Null tax would otherwise make the whole addition Null, and SUM would then skip the
// payment's amount too.
QString paymentSql(const QString& alias) {
    return taxCountsAsPaid() ? QStringLiteral("COALESCE(%1.Amount, 0) + COALESCE(%1.Tax, 0)").arg(alias)
                             : QStringLiteral("COALESCE(%1.Amount, 0)").arg(alias);
}

// The outer parentheses let callers subtract the result or wrap it in ROUND without regrouping the
// four terms.
QString claimSharesSql(const QString& alias) {
    return QStringLiteral(
               "(COALESCE(%1.MedRoomBoard, 0) + COALESCE(%1.MedDrug, 0) + COALESCE(%1.MedOthers, 0) + "
               "COALESCE(%1.MedOR, 0))")
        .arg(alias);
}

// SUM over no payments is Null, which the outer COALESCE turns into 0.
QString paidSql(const QString& key, const QString& condition) {
    QString sql = QStringLiteral("COALESCE((SELECT SUM(%1) FROM Medicare.tbMedPayment y WHERE y.IDNum = %2")
                      .arg(paymentSql(), key);
    // The parentheses keep an OR inside `condition` from escaping the test on the claim's key. It
    // is appended after `arg` has run, so a percent sign in it, as in a LIKE pattern, is not taken
    // for a placeholder.
    if (!condition.isEmpty()) sql += QStringLiteral(" AND (") + condition + QLatin1Char(')');
    return sql + QStringLiteral("), 0)");
}

QString paidToCentavoSql(const QString& key) { return QStringLiteral("ROUND(%1, 2)").arg(paidSql(key)); }

QString claimToCentavoSql(const QString& key) {
    // the computation's own alias, so that a key naming an outer row is never taken for it
    return QStringLiteral("ROUND(COALESCE((SELECT %1 FROM Medicare.tbMedActual ba WHERE ba.IDNum = %2), 0), 2)")
        .arg(claimSharesSql(QStringLiteral("ba")), key);
}

QString claimSharesToCentavoSql(const QString& alias) {
    return QStringLiteral("ROUND(%1, 2)").arg(claimSharesSql(alias));
}

// The difference is rounded again because subtracting two rounded amounts in floating point can
// leave a residue, such as 1000.10 - 1000.00. `key` ends up in the text twice, so a `?` passed as
// the key would need binding twice.
QString balanceSql(const QString& key) {
    return QStringLiteral("ROUND(%1 - %2, 2)").arg(claimToCentavoSql(key), paidToCentavoSql(key));
}

// Payments of 500 and -500 sum to 0, so HAVING leaves that claim out of the inner list and NOT IN
// keeps it as unpaid. A claim without payments is never in the list and passes the same way.
QString unpaidSql(const QString& key) {
    // the claims whose payments count something, to the centavo as `paidToCentavoSql` rounds their sum
    return QStringLiteral(
               "%1 NOT IN (SELECT y.IDNum FROM Medicare.tbMedPayment y GROUP BY y.IDNum HAVING ROUND(SUM(%2), 2) <> 0)")
        .arg(key, paymentSql());
}

QString paymentToCentavoSql(const QString& alias) { return QStringLiteral("ROUND(%1, 2)").arg(paymentSql(alias)); }

QString doctorBalanceSql(const QString& alias) {
    return QStringLiteral("ROUND(ROUND(COALESCE(%1.MedicarePF, 0), 2) - ROUND(COALESCE(%1.Payment, 0), 2), 2)")
        .arg(alias);
}

// The list holds the functions, not their SQL, so the tax option is read when an expression is
// built and not when this static list is first made. An entry must take exactly one argument.
const QList<ReportExpression>& reportExpressions() {
    static const QList<ReportExpression> all{{QStringLiteral("paid"), paidToCentavoSql},
                                             {QStringLiteral("claim"), claimToCentavoSql},
                                             {QStringLiteral("shares"), claimSharesToCentavoSql},
                                             {QStringLiteral("balance"), balanceSql},
                                             {QStringLiteral("unpaid"), unpaidSql},
                                             {QStringLiteral("payment"), paymentToCentavoSql},
                                             {QStringLiteral("feebalance"), doctorBalanceSql}};
    return all;
}

// The key passed to `paidSql` is a `?`, which it places just once, matching the single bound
// value.
Money claimPaid(db::Connection& c, const QString& idNum) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT ") + paidSql(QStringLiteral("?")) + QStringLiteral(" AS Paid"),
                {idNum.trimmed()}, QStringLiteral("claimPaid"));
    return rs.isEmpty() ? Money() : rs.money(QStringLiteral("Paid"));
}

// Claim 1000.00 with 980.00 paid leaves 20.00, Under; with 1000.01 paid it leaves -0.01, Over. A
// zero balance keeps the initial Fully, even for a claim of 0 with nothing paid, which `onList`
// then keeps off the Fully list.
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
            // A claim above 0 with nothing paid also has status Under; the test on `paid` leaves
            // it to the Unpaid list.
            return s.paid > Money() && s.status == Status::Under;
        case List::Over:
            return s.status == Status::Over;
        case List::Fully:
            return s.claim > Money() && s.status == Status::Fully;
    }
    return false;
}

// This may let through claims that `onList` rejects, but must never drop one it accepts. With a
// claim of 100.00 and 100.004 paid, the raw balance is -0.004, yet both round to 100.00: the
// margin keeps it for the Fully list.
QString mayBeOnListSql(List list, const QString& claim, const QString& paid) {
    // two centavos: each amount is off its centavo by half a centavo at most
    const QString margin = QStringLiteral("0.02");
    const QString balance = QStringLiteral("(%1) - (%2)").arg(claim, paid);
    switch (list) {
        case List::Unpaid:
            return QStringLiteral("(%1) > -%2 AND (%1) < %2").arg(paid, margin);
        case List::Under:
            // The test on `paid` needs no margin, since an amount that rounds to a centavo or more
            // is itself above 0.
            return QStringLiteral("(%1) > 0 AND %2 > -%3").arg(paid, balance, margin);
        case List::Over:
            return QStringLiteral("%1 < %2").arg(balance, margin);
        case List::Fully:
            return QStringLiteral("(%1) > 0 AND %2 > -%3 AND %2 < %3").arg(claim, balance, margin);
    }
    return QStringLiteral("1 = 1");
}

}  // namespace database::balance
