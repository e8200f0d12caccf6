// A claim's clinical forms: Claim Form 4 (Medicare.tbMedCF4, tbMedCF4Course), the TB-DOTS record (tbDots, tbDotsPage,
// tbDotsPhase) and the maternity record (tbMedMaternity). The statements that read and write them, as named functions
// with typed arguments and results.
#pragma once

#include "Money.h"

#include <QDate>
#include <QString>
#include <QVariant>

namespace db {
class Connection;
class Recordset;
}  // namespace db

namespace database::clinical {}  // namespace database::clinical
