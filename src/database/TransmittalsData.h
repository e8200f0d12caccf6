// Transmittals: the counters (Medicare.tbMedIndexNumber), the transmittal rows (tbMedTransmittal,
// Medic_DumpTransmittal) and a user's selection for the electronic claims file (tbmed_dumpXMLTransmittal). The
// statements that read and write them, as named functions with typed arguments and results.
#pragma once

#include "Money.h"

#include <QDate>
#include <QString>
#include <QVariant>

namespace db {
class Connection;
class Recordset;
}  // namespace db

namespace database::transmittals {

/// Releases the claims the user's transmittal letter staged (Medicare.Medic_DumpTransmittal).
void releaseStagedClaims(db::Connection& c, const QString& user, const QString& caller);

/// Removes the user's reprinted transmittal letters (Medicare.tbMedTransmittal) dated that day.
void deleteReprintedLetters(db::Connection& c, const QString& user, const QDate& day, const QString& caller);

}  // namespace database::transmittals
