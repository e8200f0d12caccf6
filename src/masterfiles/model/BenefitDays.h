// The benefit days of previous confinements without widgets: the yearly limit, the days consumed by a
// list of confinements and the days still available.
#pragma once

#include <QStringList>

namespace masterfiles::benefits {

/// The yearly limit of confinement days: 90 for a hemodialysis out-patient visit, else 45.
int yearlyLimit(bool hemodialysisVisit);
/// The days of a list's "Days" cells: each numeric cell brought to a whole number (halves away from
/// zero) and added; an empty or non-numeric cell adds nothing.
int consumed(const QStringList& dayCells);
/// The patient's available days: the limit less the patient's consumed days, at least 0.
int patientAvailable(int limit, int patientConsumed);
/// The other dependents' available days: 0 once the patient consumed more than the limit, else the
/// limit less the dependents' consumed days, at least 0.
int dependentsAvailable(int limit, int patientConsumed, int dependentsConsumed);

}  // namespace masterfiles::benefits
