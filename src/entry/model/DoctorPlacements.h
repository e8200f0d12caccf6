// The placement tables of the entry screens' fixed doctors grids: where a listed doctor goes by type
// code and position (the entry options hold them; the grids place by them).
#pragma once

#include "EntryForm.h"

#include <QVector>

namespace entrygrids {

/// A placement table: a listed doctor's row by its type code and its position within its kind.
using Placement = entry::EntryOptions::Placement;
/// The all-case-rates screen's table of a new claim's doctors (A4, C4 and P4 also at position 3).
QVector<Placement> allCaseRatesPlacement();
/// The new-format screen's table of a new claim's doctors.
QVector<Placement> newFormatPlacement();
/// The new-format screen's table of its doctor-list reload (Update Order): P4 places by position as an
/// unlisted physician code; S4, A4 and C4 take their kind's fourth row.
QVector<Placement> doctorListPlacement();
/// The cardiologists' own table (a claim whose cardiologists are not stored yet).
QVector<Placement> cardiologistPlacement();

/// The old-format screen's table of a new claim's doctors (physicians, surgeons, anesthesiologists to
/// the fifth; S4, A4, P4 and the fifth codes by their rank).
QVector<Placement> oldFormatPlacement();
/// The old-format screen's table of its doctor-list reload (Update Order): S4 and A4 are not named, so
/// they count and place as physicians.
QVector<Placement> oldFormatListPlacement();

}  // namespace entrygrids
