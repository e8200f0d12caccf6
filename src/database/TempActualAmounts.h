// A claim's actual amounts as one user's work rows hold them: the compensable amounts of the user's
// slashing rows when the user has slashed the claim, else the charge rows prepared for the computation.
// The one rule of where they come from, for the procedure that answers one position and for the
// computation screens that show the four at once.
#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <array>

namespace db {
class Connection;
}

namespace database {

/// Where the amounts are read: the table, the amount expression and the condition of the claim's rows
/// of the user, with its bound values (the claim key, then the user).
struct TempActualSource {
    QString table;
    QString amount;
    QString where;
    QVariantList params;
};

/// The source of the claim's amounts for the user: the user's slashing rows (what is left compensable,
/// at the allowed amount) once there are any, else the user's prepared charge rows. One statement.
TempActualSource tempActualSource(db::Connection& c, const QString& key, const QString& user);

/// The sums of the four charge positions ('1' room and board to '4' O.R.), in position order, read at
/// once: a position without a row answers an invalid value, one whose amounts are all Null a Null.
/// One statement, however many positions the caller shows.
std::array<QVariant, 4> tempActualTotals(db::Connection& c, const QString& key, const QString& user);

}  // namespace database
