// The dated rate schedule's rules without widgets, beside the case-rate rules of CaseRateCore: the
// case types A to D, the benefit limits of a case type, member type, length of stay and date, their
// capping at the actual charges, the re-capping of drugs and others, the operation size, the choice
// between a saved computation and a fresh one, the surgeons' and anesthesiologists' fees of the
// relative value units and the doctor-type menu. The computation screens of that period are a thin
// layer over these and over CaseRateCore. docs/computation-dated.md.
#pragma once

#include "CaseRateCore.h"
#include "Money.h"

#include <QDate>
#include <QString>
#include <QVector>

#include <array>
#include <functional>
#include <optional>

namespace computation::dated {

// ---- case types

/// A case type of the dated schedule: the option's caption, the letter the database keeps, the words
/// of the saved-computation question and the O.R. rate band it selects.
struct CaseType {
    QString caption;  // "A" to "D"
    QString letter;   // "O", "I", "C", "D"
    QString words;    // "Ordinary Case" ...
    int orIndex = 0;  // 1 to 4
};
/// The four case types in option order A, B, C, D.
const std::array<CaseType, 4>& caseTypes();
/// The case type of a stored letter ("O", "I", "C", "D"), else nullptr.
const CaseType* caseTypeOfLetter(const QString& letter);
/// The case type of an option caption ("A" to "D", as Medic_GetCaseType answers), else nullptr.
const CaseType* caseTypeOfCaption(const QString& caption);

/// Whole days of a stay (calendar-day boundaries crossed), at most `cap` (45).
int stayDays(const QDate& admitted, const QDate& until, int cap = 45);

// ---- the schedule and its limits

/// The schedule in force for one case letter, member type and date (clsNewRates, GetNewORRate).
struct ScheduleRates {
    bool found = false;   // a rate row of the member type, case letter and schedule date
    QString caseLetter;   // the letter looked up ("O" when no case type is chosen)
    QString memberType;   // the member type used ("1" when the claim's has no row for the letter)
    QString appliedDate;  // the schedule's date on or before the date of the rates, "" none
    Money roomAndBoard;   // per day
    Money drugs;
    Money others;
    int orRatesCount = 0;            // O.R. rate rows of the member type
    std::array<Money, 4> orBands{};  // bands 0-30, 31-80, 81-200, 201-500
    QString ruvRate;                 // the O.R. rate of the RUV in the case type's band, "" without RUV or band
};

/// Loads the schedule for the case letter ("" counts as "O"), the claim's member type and the date of
/// the rates ("MM/DD/YYYY"), and the O.R. rate of the RUV text (ignored when empty). The loaded rates
/// stay in the shared clsNewRates, as its other readers expect.
ScheduleRates loadSchedule(const QString& caseLetter, int memberType, const QString& ratesDate, const QString& ruv);
/// loadSchedule's two parts: the rates of the case letter, member type and date (what the RUV does not
/// change, so a screen may keep them while only the units change), and those rates with the O.R. rate
/// of the RUV text (one read; none for an empty RUV, an unknown case letter or rates not found).
ScheduleRates loadScheduleRates(const QString& caseLetter, int memberType, const QString& ratesDate);
ScheduleRates withRuvRate(ScheduleRates rates, const QString& ruv);

/// What the limits read from the screen besides the rates.
struct LimitInputs {
    const CaseType* caseType = nullptr;  // the chosen option; nullptr: none chosen (no limit written)
    QString days;                        // the days box (its leading number)
    QString ruv;                         // the RUV label's text
};

/// Writes the insurer's limits of a schedule that was found into the grid (column Medicare) and caps
/// them at the actual charges (column Actual: its text, an empty Actual leaving the share empty; the
/// O.R. its amount with two decimals, an empty Actual giving 0.00), then the Patient column (Actual HB −
/// Medicare).
/// `roomOnly`: room and board alone (the days changed). Rows are found by charge kind (Policy::rowOf).
void applyLimits(CellTable& grid, const Policy& policy, const ScheduleRates& rates, const LimitInputs& in,
                 bool roomOnly);

/// The visit's schedule: as loadSchedule, but with O.R. rate rows for the member type the O.R. limit
/// is the RUV's rate in the first band (GetNewORRate(RUV, "1")) whatever the case type, also for an
/// empty RUV; `ruvRate` holds it ("" none).
ScheduleRates loadVisitSchedule(const QString& caseLetter, int memberType, const QString& ratesDate,
                                const QString& ruv);
/// loadVisitSchedule's second part: loaded rates with the visit's O.R. rate of the RUV.
ScheduleRates withVisitRuvRate(ScheduleRates rates, const QString& ruv);

/// The visit's limits (no room and board, no days): drugs, others and the O.R. limit (the case type's
/// band without O.R. rate rows, else the RUV's rate; "" leaves the cell empty) into Medicare, each
/// capped at its row's Actual (empty counts 0), then the Patient column. `roomOnly` writes nothing.
void applyVisitLimits(CellTable& grid, const Policy& policy, const ScheduleRates& rates, const CaseType* caseType,
                      bool roomOnly);

/// Patient = Actual HB − Medicare on every category row ("#########0.00").
void patientShares(CellTable& grid, const Policy& policy);

/// Leaving the grid: a Medicare amount of drugs or others above its Actual comes down to the rate
/// when the rate is below the Actual, else to the Actual; one at or below the Actual stays.
void recapToRates(CellTable& grid, const Policy& policy, Money drugsRate, Money othersRate);
/// After slashing: Medicare of drugs and of others := the lesser of the rate and the Actual.
/// `emptyActualEmpties` (the first schedule): an empty Actual leaves the Medicare cell empty.
void capToRates(CellTable& grid, const Policy& policy, Money drugsRate, Money othersRate,
                bool emptyActualEmpties = false);

/// The O.R. amount of an operation size ("1" minor 1200, "2" medium 1500, "3" major 3500), else nullopt.
std::optional<Money> operationSizeAmount(const QString& size);

/// The package mirror of the recalculation: the row's Actual := its Medicare (a package is chosen).
void mirrorPackageRow(CellTable& grid, int row);

// ---- the saved computation

/// What applying a case type does while the claim has a saved computation (or not).
enum class SavedChoice {
    Compute,        // no saved computation: the limits of the schedule
    ShowSaved,      // the saved case type again: the saved amounts
    ShowSavedOnce,  // another case type right after the saved amounts were shown: shown again, unasked
    Ask,            // "Do you want to compute under …": Yes computes, No shows the saved amounts
};
/// A Yes is not remembered: every application of another case type that meets the question asks it
/// again (the days, the member type, the option chosen again).
SavedChoice savedChoice(bool saved, const QString& letter, const QString& savedLetter, bool savedAmountsShown);

// ---- the visit's notices of earlier confinements

/// Where the visit's window puts its notices, in twips (the window's outer height).
struct NoticeLayout {
    int height = 0;
    int picture1Top = 0;   // the 90-day notice; 9930 hidden
    int picture2Top = 0;   // the other-hospital notice; 9480 hidden
    int frame2Top = 0;     // "&Computation"
    int frame3Top = 0;     // "&Doctor's Professional Fee"
    int firstRowTop = 0;   // cmdSlashing, cmdCancel, cmdPrint34, cmdRecompute
    int secondRowTop = 0;  // cmdSave, cmdTentative, cmdCalc, cmdDistribute
    int chargesTop = 0;
    int lateTop = 0;
    int recomputeTop = 0;
};
struct Notices {
    bool ninetyDays = false;  // shown, and the benefits list is loaded before the layout
    bool otherHospital = false;
    std::optional<NoticeLayout> layout;  // nullopt: the designed layout stays (both notices hidden)
};
/// The notices of a visit: `otherVisits` (another computed visit of the year or within 90 days),
/// `otherHospital` (a confinement elsewhere) and the days since the earlier visit, asked only when
/// `otherVisits` holds.
Notices visitNotices(bool otherVisits, bool otherHospital, const std::function<int()>& daysDiffer);

/// Another computed visit: more than one of the patient's visits (this one counted) with an insurer's
/// share of drugs, others and O.R., registered in the year of `visitDate` or at most 90 days before
/// this visit's own stored date. Every value is bound; the dates are compared as dates.
bool otherComputedVisits(const QString& idNumber, const QString& hospitalNumber, const QDate& visitDate);

// ---- doctors' fees

/// The fee rules of the doctors' grid (columns 1 name, 2 actual, 3 Medicare, 4 type).
constexpr double kSurgeonsBudget = 16000;
constexpr double kAnesthesiologistCeiling = 5000;
constexpr double kAnesthesiaShare = 0.3;
struct FeeRules {
    bool untouched = false;      // XEB: no Medicare amount is changed
    bool feeNotWritten = false;  // ZUH, FARNEB: the fee and the anesthesia fee are never written
    // the visit's rules
    bool firstOfKindOnly = false;      // only the types exactly "S" and "A" (S2, A2 stay)
    bool overwrites = false;           // the fee is written whatever the row's Medicare holds
    bool billedRowsUntouched = false;  // XEB: rows with an actual fee are passed over, the others computed
};
/// The fee rules of the visit's grid: `billedFeesKept` passes over the rows with an actual fee,
/// `feeNotWritten` writes no fee (the client options billedDoctorFeesKept, visitUnitsFeeNotWritten).
FeeRules visitFeeRules(bool billedFeesKept, bool feeNotWritten);
/// The visit's fee of the units: the label's number × the hospital's peso conversion factor.
Money visitRvuFee(const QString& ruv, double pcf);
/// The surgeons' and anesthesiologists' Medicare fees of the units' `fee`, rows 1 to `lastRow` in
/// order, under one budget of 16000 shared by the surgeons (S, S2 …) and a ceiling of 5000 for an
/// anesthesiologist (A, A2 …). Other rows are left alone. Answers the budget left.
Money computeRvuFees(CellTable& doctors, int lastRow, Money fee, const FeeRules& rules);

// ---- the doctor-type menu

/// One entry of the doctor-type menu: the code it writes ("" the blank entry) and its refusal ("":
/// refused silently). The rule follows from the code: the first of a kind needs no other row with
/// it; the n-th needs the first to (n−1)-th on other rows and no other n-th; `notOnFirst` (second
/// of a kind): also refused on the row that holds the kind's first code.
struct DoctorTypeItem {
    QString name;     // mnuPhysician …
    QString caption;  // "Physician" …
    QString code;     // "P" …
    QString refusal;
    bool notOnFirst = false;
    bool marked = false;  // the right click ticks it when the row holds its code
};
using DoctorTypeMenu = QVector<DoctorTypeItem>;
/// The dated schedule's in-patient menu: physician, surgeon, cardiologist and anesthesiologist, the
/// first to fifth (no fifth cardiologist).
const DoctorTypeMenu& inPatientDoctorTypes();
/// The out-patient menu: the first and second of each kind.
const DoctorTypeMenu& outPatientDoctorTypes();
/// The first schedule's menus: the dated schedule's without the cardiologist (the same rules and texts).
const DoctorTypeMenu& firstScheduleDoctorTypes(bool visit);
/// The entry of that name, else nullptr.
const DoctorTypeItem* doctorTypeItem(const DoctorTypeMenu& menu, const QString& name);

/// A row other than `skipRow` (rows 1 to `lastRow`) holds exactly `code` in `typeColumn`.
bool isDoctorTypeTagged(const CellTable& doctors, int typeColumn, int lastRow, const QString& code, int skipRow);

struct TagResult {
    bool written = false;
    QString refusal;  // shown when not written and not empty
};
/// Applies the entry to `row`: writes its code into `typeColumn`, or answers the refusal.
TagResult tagDoctorType(CellTable& doctors, int typeColumn, int lastRow, int row, const DoctorTypeItem& item);

/// FARNEB's fixed fee of a first physician, surgeon or anesthesiologist ("P", "S", "A"): physician
/// 250 a day and 1000 above 4 days (the visit: 250), surgeon 40 × RUV, anesthesiologist 0.3 × 40 ×
/// RUV, the RUV the label's number to a whole number, a half to the even one. nullopt for other codes.
std::optional<Money> fixedFirstFee(const QString& code, const QString& days, const QString& ruv, bool visit);

}  // namespace computation::dated
