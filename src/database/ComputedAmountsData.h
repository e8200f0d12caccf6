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

namespace database::computed {}  // namespace database::computed
