// A claim's charges: its charge breakdown (Medicare.tbMedClaim), the insurer's share per bill item (tbMedSOA), the
// hospital's billing (the Billing tables) and the charge work rows (Medic_DumpCharges, Medic_DumpTable,
// REPORTS.rpt_ChargeWork). The statements that read and write them, as named functions with typed arguments and
// results.
#pragma once

#include "Money.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <array>
#include <optional>

namespace db {
class Connection;
class Recordset;
}  // namespace db

namespace database::charges {

/// A claim's charge breakdown (Medicare.tbMedClaim) as [share][category]: the shares actual, the insurer's
/// ("Med") and the patient's ("Pat"); the categories room and board, drugs, others, O.R. and outside.
using ChargeBreakdown = std::array<std::array<Money, 5>, 3>;
/// The claim's charge breakdown; none when the claim has no row.
std::optional<ChargeBreakdown> readChargeBreakdown(db::Connection& c, const QString& idNum);
/// Makes or replaces the claim's charge breakdown.
void writeChargeBreakdown(db::Connection& c, const QString& idNum, const ChargeBreakdown& amounts);

/// The totals of the claim's charge work rows of the user (REPORTS.rpt_ChargeWork) by position, '1' room and
/// board to '4' O.R., in position order (a position without rows 0); none when the user has no such row.
std::optional<std::array<Money, 4>> chargeWorkTotals(db::Connection& c, const QString& idNum, const QString& user);

}  // namespace database::charges
