// What a claim is owed and what was paid on it: the one rule every payment screen, letter, list and
// report follows, in Money (whole centavos) and, for the statements that sum payments, as SQL.
#pragma once

#include "Money.h"

#include <QList>
#include <QString>

namespace db {
class Connection;
}

namespace database::balance {

/// Whether the tax withheld from a payment counts as paid on the claim. The insurer pays the claim
/// less the tax it withholds, so the claim is paid in full when the payments and their tax make it;
/// where the storage options say otherwise, the payments' amounts alone count.
bool taxCountsAsPaid();

/// What one payment counts toward its claim: its amount (the cash the receipt carries) and, where
/// the tax counts, the tax withheld from it.
Money paidBy(Money amount, Money tax);

/// A statement's expression of what one payment (alias `y`, or `alias`: a row of Medicare.tbMedPayment)
/// counts toward its claim: `paidBy` of its amount and tax, nulls as 0. Summed per claim where a
/// statement reads many claims' payments at once.
QString paymentSql(const QString& alias = QStringLiteral("y"));

/// A statement's expression of what a claim asks of the insurer, from its saved computation (alias
/// `alias`, a row of Medicare.tbMedActual): the hospital's four shares added, a missing share 0.
QString claimSharesSql(const QString& alias);

/// A statement's expression of what the payments of the claim whose key is the SQL expression `key`
/// count toward it (`paidBy` of each, added; 0 without payments). `condition` (on the payments, alias
/// `y`) narrows the payments counted, for example to those dated up to a period's end.
QString paidSql(const QString& key, const QString& condition = {});

/// What the payments of one claim count toward it, read through `paidSql`.
Money claimPaid(db::Connection& c, const QString& idNum);

/// The rule as the report definitions state it, each a statement's expression rounded to the centavo,
/// so that a definition that prints, sums or compares them decides to the centavo, never on a floating
/// sum. `key` is the SQL expression of the claim's key (`p.IDNum`), outside the payment and
/// computation rows these read:
/// - what the claim's payments count (`paidSql`);
QString paidToCentavoSql(const QString& key);
/// - what the claim asks (`claimSharesSql` of its saved computation; 0 without one);
QString claimToCentavoSql(const QString& key);
/// - what the claim asks, from its saved computation already read by the statement (the row `alias` of
///   Medicare.tbMedActual): `claimToCentavoSql` of a claim that has one, without reading it again;
QString claimSharesToCentavoSql(const QString& alias);
/// - its balance, the claim less the payments (negative when over-paid), both to the centavo.
QString balanceSql(const QString& key);
/// - that the claim's payments count nothing to the centavo (`paidToCentavoSql(key) = 0`: no payments, or
///   payments that add up to nothing), as a condition on the key (never null) that groups every claim's
///   payments once. A statement over many claims keeps it as a share of them to plan for, where it takes
///   the paid sum compared with 0 for a handful of claims and reads them one by one in its order.
QString unpaidSql(const QString& key);
/// What one payment (the row `alias` of Medicare.tbMedPayment) counts toward its claim, to the centavo.
QString paymentToCentavoSql(const QString& alias);
/// A doctor's fee still due (the row `alias` of Medicare.tbMedDoctors): the fee the insurer was asked
/// for less what was paid of it (`Payment`, the fee before the tax withheld from it), to the centavo.
QString doctorBalanceSql(const QString& alias);

/// The report engine's expressions of the rule, by the name a definition writes (`{paid:p.IDNum}`,
/// `{claim:p.IDNum}`, `{shares:x}`, `{balance:p.IDNum}`, `{unpaid:p.IDNum}`, `{payment:y}`, `{feebalance:d}`),
/// each taking the claim's key or the row's alias as above. The printing subsystem defines them on the engine.
struct ReportExpression {
    QString name;
    QString (*sql)(const QString& argument);
};
const QList<ReportExpression>& reportExpressions();

enum class Status { Under, Fully, Over };

/// A claim's standing: its claim, what was paid, the balance still due (the claim less the payments;
/// negative when over-paid) and the status, all decided to the centavo.
struct Standing {
    Money claim, paid, balance;
    Status status = Status::Fully;
    /// Over-paid: what is due back to the insurer (the payments less the claim), 0 otherwise.
    Money excess() const { return status == Status::Over ? -balance : Money(); }
};
Standing standing(Money claim, Money paid);

/// The status lists: unpaid (nothing paid), under-paid (something paid, less than the claim),
/// over-paid (more than the claim) and fully paid (a claim above 0 paid to the centavo).
enum class List { Unpaid, Under, Over, Fully };
bool onList(List list, const Standing& s);

/// A statement's condition on the SQL expressions `claim` and `paid` (of one claim) that holds for every
/// claim `onList` puts on `list`: the list's test with a margin of two centavos either side, wider than
/// any rounding of the two amounts to the centavo. A statement narrows its claims with it, so that only
/// the few it keeps are read; `onList` still decides each of those, to the centavo.
QString mayBeOnListSql(List list, const QString& claim, const QString& paid);

}  // namespace database::balance
