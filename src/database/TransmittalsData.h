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

namespace database::transmittals {}  // namespace database::transmittals
