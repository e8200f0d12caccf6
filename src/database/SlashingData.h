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

namespace database::slashing {}  // namespace database::slashing
