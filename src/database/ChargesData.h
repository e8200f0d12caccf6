// A claim's charges: its charge breakdown (Medicare.tbMedClaim), the insurer's share per bill item (tbMedSOA), the
// hospital's billing (the Billing tables) and the charge work rows (Medic_DumpCharges, Medic_DumpTable,
// REPORTS.rpt_ChargeWork). The statements that read and write them, as named functions with typed arguments and
// results.
#pragma once

#include "Money.h"

#include <QDate>
#include <QString>
#include <QVariant>

namespace db {
class Connection;
class Recordset;
}  // namespace db

namespace database::charges {}  // namespace database::charges
