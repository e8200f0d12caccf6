// The doctors of a claim (Medicare.tbMedDoctors) and their daily-discharge dates (tbMedicOutDischarges).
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

namespace database::claimdoctors {}  // namespace database::claimdoctors
