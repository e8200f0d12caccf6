// The slashing work rows of a claim and a user (Medicare.Medic_DumpCompensable).
// The statements that read and write them, as named functions with typed arguments and results.
#pragma once

#include "Money.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <optional>

namespace db {
class Connection;
class Recordset;
}  // namespace db

namespace database::slashing {

/// Whether the claim has slashing work rows (Medicare.Medic_DumpCompensable) of any user.
bool hasDumpRows(db::Connection& c, const QString& idNum);

/// Removes the claim's slashing rows (Medicare.Medic_DumpCompensable) of every user.
void clearWorkRows(db::Connection& c, const QString& key, const QString& caller);

/// Removes the claim's slashing rows of every user but those of the location `kept` (a row without a
/// location is removed).
void clearWorkRowsBut(db::Connection& c, const QString& key, const QString& kept, const QString& caller);

/// Removes the claim's slashing rows of one location.
void clearLocationRows(db::Connection& c, const QString& key, const QString& location, const QString& caller);

/// Removes the user's slashing rows of the claim.
void clearUserRows(db::Connection& c, const QString& key, const QString& user, const QString& caller);

/// True when the user has slashing rows of the claim.
bool hasWorkRows(db::Connection& c, const QString& key, const QString& user, const QString& caller);

/// When the user slashed the claim: SlashedDate of the first of the user's rows (by code, revenue and
/// reference; invalid when the row has none); nothing without rows.
std::optional<QDateTime> slashedDate(db::Connection& c, const QString& key, const QString& user, const QString& caller);

/// One item of the slashing rows, by its code, revenue and reference number.
struct Item {
    QString code, revenue, refNum;
};

/// Tags the claim's item non-compensable (isCompensable 1) or compensable, whoever slashed it.
void tagItem(db::Connection& c, const QString& key, const Item& item, bool nonCompensable, const QString& caller);

/// The quantity and amount allowed of the claim's item, whoever slashed it (the code and revenue trimmed).
void allowItem(db::Connection& c, const QString& key, const Item& item, const QVariant& quantity, Money amount,
               const QString& caller);

/// Tags the user's item of the claim non-compensable (isCompensable 1) or compensable.
void tagUserItem(db::Connection& c, const QString& key, const QString& user, const Item& item, bool nonCompensable,
                 const QString& caller);

/// Tags the user's item of the claim and writes its quantity and amount allowed at once.
void writeUserItem(db::Connection& c, const QString& key, const QString& user, const Item& item, bool nonCompensable,
                   double quantity, Money amount, const QString& caller);

/// The quantity and amount allowed of the claim's items of a code and revenue at one location, and
/// whether the insurer's HMO covers them ("1" / "0").
void allowAtLocation(db::Connection& c, const QString& key, const QString& code, const QString& revenue,
                     const QString& location, double quantity, Money amount, const QString& hmo, const QString& caller);

/// The quantity and amount allowed of the user's items of the claim of a code and revenue.
void allowForUser(db::Connection& c, const QString& key, const QString& user, const QString& code,
                  const QString& revenue, double quantity, Money amount, const QString& caller);

/// The amount of the claim's slashing rows, added (0 without rows); `beyondRoom`: only those beyond
/// room and board (revenue 'RA').
Money compensableTotal(db::Connection& c, const QString& key, bool beyondRoom, const QString& caller);

/// The revenue centres of the claim's slashing rows beyond room and board, with their names:
/// RevenueID, ItemName (Build_File.tbcoRevenueCode).
db::Recordset revenueCentres(db::Connection& c, const QString& key, const QString& caller);

}  // namespace database::slashing
