// The first benefit schedule (claims admitted before 04/05/2009) as a source of limits for the
// computation core: the member type's case rates of the rate library (tbMedRates), case D's own row,
// the O.R. fixed amounts by case number and the O.R. band of the RUV (tbMedORRates). The limits are
// applied, capped and re-capped by the dated schedule's rules (DatedRateCore), which the two
// schedules share. docs/computation-first.md.
#pragma once

#include "DatedRateCore.h"

#include <QDate>
#include <QString>

namespace computation::first {

/// The last admission date (exclusive) of the first schedule: a claim admitted before it is computed
/// under this schedule.
QDate scheduleEnd();
/// The admission date from which the RVS is chosen from the newer list (frmRVS) instead of the first
/// schedule's search.
QDate newerRvsFrom();

/// The first schedule's limits for a case letter ("O", "I", "C", "D"; "" none chosen), the claim's
/// member type and the RUV text (its O.R. band when not empty). `found` is false when the rate library
/// holds no rates for the member type: nothing is then computed. Case D always reads the row of type
/// '1' of tbMedRates, whatever the member type (0 when that row is missing).
dated::ScheduleRates loadSchedule(const QString& caseLetter, int memberType, const QString& ruv);

/// The surgeons' and anesthesiologists' Medicare fees of the units' `fee` on doctor rows 1 to `lastRow`
/// (columns 1 name, 2 actual, 3 Medicare, 4 type), in order: the surgeons (S, S2 …) share a balance of
/// 16000, the anesthesiologists (A, A2 …) their own balance of 5000 at 0.3 × fee each. A row with an
/// Actual takes its Actual when below its fee, else the fee (when its Medicare is not above 0), and draws
/// on its balance; a row without one takes its fee, or the balance left when the fee exceeds it, never
/// below 0.00. Physician and untyped rows, and rows without a name, are left alone.
void computeRvuFees(CellTable& doctors, int lastRow, Money fee, const dated::FeeRules& rules);

/// Which previous-confinement notices the screen shows: within 90 days (Picture1) and in another
/// hospital (Picture2).
struct ConfinementNotices {
    bool within90Days = false;
    bool otherHospital = false;
    bool operator==(const ConfinementNotices&) const = default;
};
/// `previous`: more than one admission of the patient in the admission's year; `otherHospital`: a
/// confinement in another hospital; `daysDiffer` (asked only with `previous`): days from the last
/// discharge. The 90-day notice needs both `previous` and at most 90 days; the other hospital's notice
/// shows whenever `otherHospital`.
template <typename DaysDiffer>
ConfinementNotices confinementNotices(bool previous, bool otherHospital, DaysDiffer daysDiffer) {
    return {previous && daysDiffer() <= 90, otherHospital};
}

/// The report of Part 3 and 4: 2, or 61 when the installation distributes slashed amounts and the
/// claim's were distributed, or 72 (the newborn's) when they were not and the Package box is ticked
/// (in-patient only).
int partsReport(bool distributeSlashing, bool distributed, bool package, bool visit);

}  // namespace computation::first
