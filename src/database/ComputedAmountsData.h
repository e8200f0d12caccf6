// A claim's computed amounts: the saved computation (Medicare.tbMedActual, tbMedActual_Package), its doctors' fees
// (tbMedActualDoctor), its credit memo (tbMedCM), its compensable items (Medic_Compensable) and the tentative rows
// (Medic_DumpActual). The statements that read and write them, as named functions with typed arguments and results.
#pragma once

#include "Money.h"

#include <QDate>
#include <QString>
#include <QVariant>

namespace db {
class Connection;
class Recordset;
}  // namespace db

namespace database::computed {

/// The claim's count of printings of its Parts III and IV (`CountPrinting` of Medicare.tbMedActual); 0 when
/// the claim has no computation or the count is Null.
int printCount(db::Connection& c, const QString& key, const QString& caller);

/// Marks the claim's Parts III and IV printed (`CountPrinting` of Medicare.tbMedActual set to 1).
void markPartsPrinted(db::Connection& c, const QString& key, const QString& caller);

/// Counts one more printing of the claim's Parts III and IV (`CountPrinting` + 1, a Null counting as 0).
void countPartsPrinting(db::Connection& c, const QString& key);

}  // namespace database::computed
