// A claim and its confinement: the claim row (Medicare.tbMedPatient), its confinement details (tbMedConfinementInfo)
// and the older claim table (tbMedicare). The statements that read and write them, as named functions with typed
// arguments and results.
#pragma once

#include "Money.h"

#include <QDate>
#include <QString>
#include <QVariant>

namespace db {
class Connection;
class Recordset;
}  // namespace db

namespace database::claims {}  // namespace database::claims
