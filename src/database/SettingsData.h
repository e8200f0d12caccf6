// The installation's settings: the hospital row (Medicare.tbMedHospital), switches (tbMedSwitch), menu visibility
// (tbMedMenu), report descriptions (tbReportsDescription), signatories (tbMedSignatory) and the build-file settings and
// log. The statements that read and write them, as named functions with typed arguments and results.
#pragma once

#include "Money.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>

namespace db {
class Connection;
class Recordset;
}  // namespace db

namespace database::settings {

/// The hospital as the claim forms name it (Medicare.tbMedHospital), as texts.
struct HospitalTexts {
    QString name, address, accreditation, beds, category;
};
/// The hospital's settings row; none when the hospital is not set up.
std::optional<HospitalTexts> hospitalTexts(db::Connection& c);

/// The signatory of the claim forms (Medicare.tbMedSignatory): name and capacity.
struct Signatory {
    QString name, capacity;
};
/// The current signatory (the first by code when several are current); none when no signatory is current.
std::optional<Signatory> currentSignatory(db::Connection& c);

}  // namespace database::settings
