// The slashing work rows of a claim and a user (Medicare.Medic_DumpCompensable)..
#include "SlashingData.h"

#include "Connection.h"
#include "Recordset.h"

namespace database::slashing {

// Rows of every user count here, since only the claim is matched; hasWorkRows asks the same for
// one user.
bool hasDumpRows(db::Connection& c, const QString& idNum) {
    return !c.query(QStringLiteral("SELECT 1 FROM Medicare.Medic_DumpCompensable WHERE IDNum = ?"), {idNum},
                    QStringLiteral("HasDumpCompensable"))
                .isEmpty();
}

// Removes the claim's rows for all users at once; clearUserRows is the narrower delete that leaves
// other users' work in place.
void clearWorkRows(db::Connection& c, const QString& key, const QString& caller) {
    c.execute(QStringLiteral("DELETE FROM Medicare.Medic_DumpCompensable WHERE IDNum = ?"), {key}, caller);
}

// Deletes for all users, sparing only the rows of the location `kept`. COALESCE brings in the rows
// with a Null LocationID: a bare `<>` against Null is unknown in SQL, so they would survive. With
// `kept` "A", rows at "A", "B" and Null leave just the "A" row.
void clearWorkRowsBut(db::Connection& c, const QString& key, const QString& kept, const QString& caller) {
    c.execute(
        QStringLiteral("DELETE FROM Medicare.Medic_DumpCompensable WHERE IDNum = ? AND COALESCE(LocationID, '') <> ?"),
        {key, kept}, caller);
}

// The counterpart of clearWorkRowsBut: the plain equality never matches a Null LocationID, so
// those rows stay.
void clearLocationRows(db::Connection& c, const QString& key, const QString& location, const QString& caller) {
    c.execute(QStringLiteral("DELETE FROM Medicare.Medic_DumpCompensable WHERE IDNum = ? AND LocationID = ?"),
              {key, location}, caller);
}

void clearUserRows(db::Connection& c, const QString& key, const QString& user, const QString& caller) {
    c.execute(QStringLiteral("DELETE FROM Medicare.Medic_DumpCompensable WHERE IDNum = ? AND UserID = ?"), {key, user},
              caller);
}

bool hasWorkRows(db::Connection& c, const QString& key, const QString& user, const QString& caller) {
    return !c.query(QStringLiteral("SELECT 1 AS n FROM Medicare.Medic_DumpCompensable WHERE IDNum = ? AND UserID = ? "
                                   "LIMIT 1"),
                    {key, user}, caller)
                .isEmpty();
}

// nullopt means that the user has no work rows on the claim, not that a row lacks a date. When
// rows carry different dates, the first by Code, RevenueID and RefNum decides.
std::optional<QDateTime> slashedDate(db::Connection& c, const QString& key, const QString& user,
                                     const QString& caller) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT SlashedDate FROM Medicare.Medic_DumpCompensable WHERE IDNum "
                               "= ? AND UserID = ? ORDER BY Code, RevenueID, RefNum"),
                {key, user}, caller);
    if (rs.isEmpty()) return std::nullopt;
    return rs.dateTime(QStringLiteral("SlashedDate"));
}

// The flag is stored the other way round from the column's name: `nonCompensable` true writes 1 to
// isCompensable. No user is matched, so the item is tagged in every user's rows; tagUserItem
// limits it to one.
void tagItem(db::Connection& c, const QString& key, const Item& item, bool nonCompensable, const QString& caller) {
    c.execute(QStringLiteral("UPDATE Medicare.Medic_DumpCompensable SET isCompensable = ? WHERE IDNum = ? AND Code = ? "
                             "AND RevenueID = ? AND RefNum = ?"),
              {nonCompensable ? 1 : 0, key, item.code, item.revenue, item.refNum}, caller);
}

// Code and revenue are trimmed before the match, which tagItem does not do; the reference number
// is matched as given. Like tagItem, it reaches the rows of all users.
void allowItem(db::Connection& c, const QString& key, const Item& item, const QVariant& quantity, Money amount,
               const QString& caller) {
    c.execute(
        QStringLiteral("UPDATE Medicare.Medic_DumpCompensable SET QtyAllowed = ?, AmountAllowed = ? WHERE Code = ? "
                       "AND RevenueID = ? AND IDNum = ? AND RefNum = ?"),
        {quantity, db::money(amount), item.code.trimmed(), item.revenue.trimmed(), key, item.refNum}, caller);
}

void tagUserItem(db::Connection& c, const QString& key, const QString& user, const Item& item, bool nonCompensable,
                 const QString& caller) {
    c.execute(
        QStringLiteral("UPDATE Medicare.Medic_DumpCompensable SET isCompensable = ? WHERE IDNum = ? AND UserID = ? "
                       "AND Code = ? AND RevenueID = ? AND RefNum = ?"),
        {nonCompensable ? 1 : 0, key, user, item.code, item.revenue, item.refNum}, caller);
}

// Sets the tag and the allowed figures in one statement, so a row never holds the new tag with the
// old amount. An item without a row is left alone: nothing is inserted.
void writeUserItem(db::Connection& c, const QString& key, const QString& user, const Item& item, bool nonCompensable,
                   double quantity, Money amount, const QString& caller) {
    c.execute(QStringLiteral("UPDATE Medicare.Medic_DumpCompensable SET isCompensable = ?, QtyAllowed = ?, "
                             "AmountAllowed = ? WHERE IDNum = ? AND UserID = ? AND Code = ? AND RevenueID = ? "
                             "AND RefNum = ?"),
              {nonCompensable ? 1 : 0, quantity, db::money(amount), key, user, item.code, item.revenue, item.refNum},
              caller);
}

// RefNum is not matched, so each row of the item at this location receives the full figures, not a
// share: two rows given quantity 5 hold 10 together.
void allowAtLocation(db::Connection& c, const QString& key, const QString& code, const QString& revenue,
                     const QString& location, double quantity, Money amount, const QString& hmo,
                     const QString& caller) {
    c.execute(QStringLiteral("UPDATE Medicare.Medic_DumpCompensable SET QtyAllowed = ?, AmountAllowed = ?, "
                             "isHMO = ? WHERE Code = ? AND RevenueID = ? AND IDNum = ? AND LocationID = ?"),
              {quantity, db::money(amount), hmo, code, revenue, key, location}, caller);
}

// Matches neither location nor RefNum: all the user's rows of this code and revenue get the same
// quantity and amount.
void allowForUser(db::Connection& c, const QString& key, const QString& user, const QString& code,
                  const QString& revenue, double quantity, Money amount, const QString& caller) {
    c.execute(QStringLiteral("UPDATE Medicare.Medic_DumpCompensable SET QtyAllowed = ?, AmountAllowed = ? "
                             "WHERE Code = ? AND RevenueID = ? AND UserID = ? AND IDNum = ?"),
              {quantity, db::money(amount), code, revenue, user, key}, caller);
}

// Sums the charged Amount, not AmountAllowed, over all users' rows and whatever their
// isCompensable tag. `beyondRoom` leaves out revenue 'RA': with 1000 under 'RA' and 250 elsewhere
// the result is 250 instead of 1250. A Null RevenueID also drops out then, as its comparison is
// unknown. COALESCE turns the sum of no rows into 0.
Money compensableTotal(db::Connection& c, const QString& key, bool beyondRoom, const QString& caller) {
    const db::Recordset rs =
        c.query(beyondRoom ? QStringLiteral("SELECT COALESCE(SUM(Amount), 0) AS Amount FROM "
                                            "Medicare.Medic_DumpCompensable WHERE IDNum = ? AND RevenueID <> 'RA'")
                           : QStringLiteral("SELECT COALESCE(SUM(Amount), 0) AS Amount FROM "
                                            "Medicare.Medic_DumpCompensable WHERE IDNum = ?"),
                {key}, caller);
    return rs.isEmpty() ? Money() : rs.money(QStringLiteral("Amount"));
}

// The grouping gives one row per revenue code and name, however many items or users share it. The
// left join keeps a code that has no entry in tbcoRevenueCode, with a Null ItemName. 'RA' is
// excluded as in compensableTotal with `beyondRoom`.
db::Recordset revenueCentres(db::Connection& c, const QString& key, const QString& caller) {
    return c.query(QStringLiteral("SELECT a.RevenueID, b.ItemName FROM Medicare.Medic_DumpCompensable a LEFT JOIN "
                                  "Build_File.tbcoRevenueCode b ON a.RevenueID = b.RevenueID WHERE a.IDNum = ? AND "
                                  "a.RevenueID <> 'RA' GROUP BY b.ItemName, a.RevenueID ORDER BY a.RevenueID"),
                   {key}, caller);
}

}  // namespace database::slashing
