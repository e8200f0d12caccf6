// The installation's settings: the hospital row (Medicare.tbMedHospital), switches (tbMedSwitch), menu visibility
// (tbMedMenu), report descriptions (tbReportsDescription), signatories (tbMedSignatory) and the build-file settings and
// log. The statements that read and write them, as named functions with typed arguments and results.
#pragma once

#include "Money.h"

#include <QDate>
#include <QString>
#include <QVariant>

namespace db {
class Connection;
class Recordset;
}  // namespace db

namespace database::settings {

/// The hospital's ward rate a day (WardRate of Medicare.tbMedHospital; 0 when none).
Money wardRate(db::Connection& c, const QString& caller);

}  // namespace database::settings
