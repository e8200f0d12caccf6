// The first benefit schedule (claims admitted before 04/05/2009) as a source of limits for the
// computation core: the member type's case rates of the rate library (tbMedRates), case D's own row,
// the O.R. fixed amounts by case number and the O.R. band of the RUV (tbMedORRates). The limits are
// applied, capped and re-capped by the dated schedule's rules (DatedRateCore), which the two
// schedules share. docs/computation-first.md.
#pragma once

#include "DatedRateCore.h"

#include <QDate>
#include <QString>

#include <optional>

namespace computation::first {

/// The admission date from which the RVS is chosen from the newer list (frmRVS) instead of the first
/// schedule's search.
QDate newerRvsFrom();

/// The first schedule's limits for a case letter ("O", "I", "C", "D"; "" none chosen), the claim's
/// member type and the RUV text (its O.R. band when not empty). `found` is false when the rate library
/// holds no rates for the member type: nothing is then computed. Case D always reads the row of type
/// '1' of tbMedRates, whatever the member type (0 when that row is missing).
dated::ScheduleRates loadSchedule(const QString& caseLetter, int memberType, const QString& ruv);
/// loadSchedule's two parts: the rates of the case letter and member type, and those rates with the
/// O.R. rate of the RUV text (one read; none for an empty RUV, an unknown case letter or rates not found).
dated::ScheduleRates loadScheduleRates(const QString& caseLetter, int memberType);
dated::ScheduleRates withRuvRate(dated::ScheduleRates rates, const QString& ruv);

/// The surgeons' and anesthesiologists' Medicare fees of the units' `fee` on doctor rows 1 to `lastRow`
/// (columns 1 name, 2 actual, 3 Medicare, 4 type), in order: the surgeons (S, S2 …) share a balance of
/// 16000, the anesthesiologists (A, A2 …) their own balance of 5000 at 0.3 × fee each. A row with an
/// Actual takes its Actual when below its fee, else the fee (when its Medicare is not above 0), and draws
/// on its balance; a row without one takes its fee, or the balance left when the fee exceeds it, never
/// below 0.00. Physician and untyped rows, and rows without a name, are left alone.
/// The visit's rules (dated::visitFeeRules): only the types exactly "S" and "A", the fee written
/// whatever the row's Medicare holds (a row without an Actual for every client), XEB's billed rows
/// passed over.
void computeRvuFees(CellTable& doctors, int lastRow, Money fee, const dated::FeeRules& rules);

// ---- the out-patient visit

/// The visit's schedule: loadSchedule without an RUV, whatever the RUV label shows (the visit's O.R. is
/// the fixed amount of the case number).
dated::ScheduleRates loadVisitSchedule(const QString& caseLetter, int memberType);

/// The visit's limits of a schedule that was found (the O.R. the fixed amount of the case number, 0.00
/// without O.R. amounts): drugs, others and O.R. into the
/// Medicare column as "#########0.00", each capped at its row's Actual (the Actual written again in
/// that pattern, an empty Actual leaving the share empty; an equal Actual leaves the share), then
/// Patient = Actual HB − Medicare. `caseType` nullptr: no limit written, the caps and the Patient
/// column still apply.
void applyVisitLimits(CellTable& grid, const Policy& policy, const dated::ScheduleRates& rates,
                      const dated::CaseType* caseType);

/// The case letter the visit's opening selects before the saved one: "O" (A) when the charges did not
/// load, unless `noDefaultCase` (the client option ordinaryCaseByDefault off); else "" (none).
QString visitDefaultCase(bool noDefaultCase, bool chargesLoaded);

/// What the visit's opening reads of the installation and the claim.
struct VisitOpeningInputs {
    bool allowSlashing = false;            // isAllowSlashing
    bool allowDistributeSlashing = false;  // isAllowDistributeSlashing
    QString slashingForm;                  // SlashingForm
    bool computationSaved = false;         // the visit has a computation row (HasActualEntry)
    bool noDefaultCase = false;            // ordinaryCaseByDefault off (the client XEB)
    bool chargesLoaded = false;            // the claims library loaded the visit's charges
    std::optional<QString> savedCaseType;  // CaseType of Medic_GetMemberCaseType; nullopt without a row
    bool compensableRows = false;          // the user's slashing work rows of the visit (CheckCompensable)
    bool savedCataract = false;            // isCataract of the computation row (GetPTB)
};

/// The visit's controls after its opening, in the order the opening decides them.
struct VisitOpening {
    bool workRowsDeleted = false;     // the visit's Medic_DumpCompensable rows go
    bool compensableDeleted = false;  // its Medic_Compensable rows go
    bool slashingShown = true;        // cmdSlashing
    bool distributeShown = false;     // cmdDistribute
    bool recomputeShown = true;       // chkRecompute
    bool recomputeEnabled = true;
    bool tentativeShown = true;  // cmdTentative
    /// The case options the opening selects, in order (the default "O", then the saved letter): each
    /// one runs its handler, so the caller selects them one after the other.
    QStringList caseSelections;
    QString caseLetter;  // the option selected at the end ("" none)
    bool slashingEnabled = false;
    bool saveEnabled = false;
    bool print34Enabled = false;
    bool distributeEnabled = false;
    bool cataract = false;  // "Cataract " Yes
    bool operator==(const VisitOpening&) const = default;
};
VisitOpening visitOpening(const VisitOpeningInputs& in);

/// The buttons a click of a "Cataract " option sets: Yes disables Slashing and enables Save and Part 3
/// and 4, No the reverse.
struct CataractButtons {
    bool slashing = false;
    bool save = false;
    bool print34 = false;
    bool operator==(const CataractButtons&) const = default;
};
CataractButtons cataractButtons(bool yes);

/// The visit's window (twips): without and with a confinement in another hospital, whose notice
/// (Picture2) is in view only then.
struct VisitLayout {
    int height = 0;
    int frame2Top = 0;  // "&Computation"
    int frame3Top = 0;  // "&Doctor's Professional Fee"
    int slashingTop = 0;
    int saveTop = 0;
    int cancelTop = 0;
    int tentativeTop = 0;
    int print34Top = 0;
    int chargesTop = 0;
    int calcTop = 0;
    int recomputeTop = 0;
    int lateTop = 0;
    int ptbTop = 0;
    int picture2Top = 0;
    bool picture2InView = false;
};
VisitLayout visitLayout(bool otherHospital);

/// The doctor grid's rows after the opening: the header and the saved doctors, or one empty line.
int visitDoctorRows(int savedDoctors);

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

/// The in-patient window's outer height (twips) by the notices it shows: 8565 without a notice, 9225
/// with one, 9525 with both (the Qt layout places the frames and commands within it).
int inPatientHeight(const ConfinementNotices& shown);

/// The report of Part 3 and 4: 2, or 61 when the installation distributes slashed amounts and the
/// claim's were distributed, or 72 (the newborn's) when they were not and the Package box is ticked
/// (in-patient only).
int partsReport(bool distributeSlashing, bool distributed, bool package, bool visit);

}  // namespace computation::first
