// The slashing work rows of a claim and a user (Medicare.Medic_DumpCompensable).
// The statements that read and write them, as named functions with typed arguments and results.
#pragma once

#include "Money.h"

#include <QDate>
#include <QString>
#include <QVariant>

namespace db {
class Connection;
class Recordset;
}  // namespace db

namespace database::slashing {

/// Whether the claim has slashing work rows (Medicare.Medic_DumpCompensable) of any user.
bool hasDumpRows(db::Connection& c, const QString& idNum);

}  // namespace database::slashing
