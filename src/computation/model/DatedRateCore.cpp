// The dated rate schedule's rules without widgets.
#include "DatedRateCore.h"

#include "Connection.h"
#include "Formats.h"
#include "PatientsData.h"
#include "Recordset.h"
#include "clsNewRates.h"
#include "mdlMembers.h"

#include <QDate>

namespace computation::dated {

namespace {

// Fills the PhilHealth and Patient columns of a charges grid from a dated rate schedule, and the
// fee and type columns of a doctors' grid. The schedule is loaded first, the RUV's rate is added
// to it, and only then are the limits written, capped at the actual charges and subtracted to give
// the patient's share. The Actual cells must therefore be filled before limits are applied.
// Amounts travel as cell text, so each step reads back what the step before it wrote. The other
// functions decide about saved amounts and notices, and offer and check the doctors' type codes.
const QString kLimitPattern = QStringLiteral("#########0.00");

QString limitText(Money m) { return fmt::number(m, kLimitPattern); }
Money cell(const CellTable& grid, int row, int col) { return cellAmount(grid.text(row, col)); }

/// Rows of room and board, drugs, others and O.R. (-1 where the grid has none).
int row(const Policy& policy, int kind) { return policy.rowOf(kind); }

}  // namespace

// ---- case types

const std::array<CaseType, 4>& caseTypes() {
    // The number is the O.R. index and counts from 1: orBands is read at orIndex - 1, and
    // withRuvRate passes the same number on as text. The array is static, so the pointers handed
    // out by the two lookups below stay valid.
    static const std::array<CaseType, 4> types{{
        {QStringLiteral("A"), QStringLiteral("O"), QStringLiteral("Ordinary Case"), 1},
        {QStringLiteral("B"), QStringLiteral("I"), QStringLiteral("Intensive Case"), 2},
        {QStringLiteral("C"), QStringLiteral("C"), QStringLiteral("Catastrophic Case"), 3},
        {QStringLiteral("D"), QStringLiteral("D"), QStringLiteral("Super Catastrophic Case"), 4},
    }};
    return types;
}

const CaseType* caseTypeOfLetter(const QString& letter) {
    for (const CaseType& t : caseTypes())
        if (t.letter == letter) return &t;
    return nullptr;
}

const CaseType* caseTypeOfCaption(const QString& caption) {
    for (const CaseType& t : caseTypes())
        if (t.caption == caption) return &t;
    return nullptr;
}

// Counts the nights between the dates, not both end days: the 1st to the 5th gives 4, or 3 with a
// cap of 3. Only the upper end is limited, so an earlier until date gives a negative number.
int stayDays(const QDate& admitted, const QDate& until, int cap) {
    const qint64 days = admitted.daysTo(until);
    return int(days > cap ? cap : days);
}

// ---- the schedule

ScheduleRates loadScheduleRates(const QString& caseLetter, int memberType, const QString& ratesDate) {
    ScheduleRates out;
    // An empty letter loads the ordinary case's schedule, and the result carries "O" from then on,
    // so later lookups by letter agree with the rates.
    out.caseLetter = caseLetter.isEmpty() ? QStringLiteral("O") : caseLetter;
    out.memberType = QString::number(memberType);
    out.appliedDate = mdlMembers::GetRatesAppliedDate(ratesDate.trimmed());
    // The rates object is shared, and its getters answer for the schedule loaded last. Everything
    // needed is copied out right after the load, before another load can replace it.
    clsNewRates& rates = clsNewRates::shared();
    out.found = rates.LoadNewRates(out.caseLetter, out.memberType, out.appliedDate);
    // Without a schedule the letter, member type and applied date are still filled in; the caller
    // tells the case by found.
    if (!out.found) return out;
    out.roomAndBoard = rates.RoomandBoardRates();
    out.drugs = rates.DrugRates();
    out.others = rates.OtherRates();
    out.orRatesCount = rates.ORRatesCount();
    for (int band = 1; band <= 4; ++band) out.orBands[size_t(band - 1)] = rates.ORRates(band);
    return out;
}

// Works on its own copy, so a changed RUV can be priced again without loading the schedule a
// second time.
ScheduleRates withRuvRate(ScheduleRates rates, const QString& ruv) {
    const CaseType* type = caseTypeOfLetter(rates.caseLetter);
    // Cleared first, so that a missing schedule, a blank RUV or an unknown letter leaves an empty
    // rate and not that of the previous RUV.
    rates.ruvRate.clear();
    if (rates.found && !ruv.trimmed().isEmpty() && type)
        rates.ruvRate = mdlMembers::GetNewORRate(ruv.trimmed(), QString::number(type->orIndex));
    return rates;
}

ScheduleRates loadSchedule(const QString& caseLetter, int memberType, const QString& ratesDate, const QString& ruv) {
    return withRuvRate(loadScheduleRates(caseLetter, memberType, ratesDate), ruv);
}

// Writes the limits, caps them at the Actual column and then takes the patient's shares, in that
// order, because each step uses the cells of the one before. Without a case type no new limits are
// written, but the amounts already in the grid are still capped. With roomOnly the drugs and
// others rows keep their cells.
void applyLimits(CellTable& grid, const Policy& policy, const ScheduleRates& rates, const LimitInputs& in,
                 bool roomOnly) {
    const int room = row(policy, 0), drugs = row(policy, 1), others = row(policy, 2), orRow = row(policy, 3);
    if (in.caseType) {
        // The room's limit is the daily rate times the days: 500.00 for 3 days gives 1500.00.
        if (room > 0) grid.setText(room, PhilHealth, limitText(rates.roomAndBoard.times(fmt::leadingNumber(in.days))));
        if (!roomOnly) {
            grid.setText(drugs, PhilHealth, limitText(rates.drugs));
            grid.setText(others, PhilHealth, limitText(rates.others));
            // A schedule without O.R. rates leaves the O.R. cell as it stands. With them, a typed
            // RUV decides the amount, and the case type's band serves only when the RUV is blank.
            if (rates.orRatesCount > 0) {
                if (!in.ruv.trimmed().isEmpty())
                    // an RUV outside every band leaves the cell empty (0.00 below)
                    grid.setText(orRow, PhilHealth,
                                 rates.ruvRate.isEmpty() ? QString()
                                                         : fmt::number(Money::fromText(rates.ruvRate), kLimitPattern));
                else
                    grid.setText(orRow, PhilHealth, limitText(rates.orBands[size_t(in.caseType->orIndex - 1)]));
            }
        }
    }
    // the limits capped at the actual charges: the Actual's own text replaces a higher limit
    const auto cap = [&grid](int r) {
        if (r > 0 && cell(grid, r, Actual) < cell(grid, r, PhilHealth))
            grid.setText(r, PhilHealth, grid.text(r, Actual));
    };
    cap(room);
    // This also runs for a room-only pass, so the O.R. cell is not left blank by either.
    if (grid.text(orRow, PhilHealth).isEmpty()) grid.setText(orRow, PhilHealth, QStringLiteral("0.00"));
    if (!roomOnly) {
        cap(drugs);
        cap(others);
        // the O.R. takes the Actual's amount in the cap's pattern: an empty Actual gives 0.00
        if (cell(grid, orRow, Actual) < cell(grid, orRow, PhilHealth))
            grid.setText(orRow, PhilHealth, fmt::number(cell(grid, orRow, Actual), QStringLiteral("##0.00")));
    }
    // The share is taken from ActualHB, while the caps compare with Actual. It has to follow the
    // caps: ActualHB 1200.00 with a limit capped to 800.00 leaves 400.00 to the patient.
    for (int kind = 0; kind <= (roomOnly ? 0 : 3); ++kind) {
        const int r = row(policy, kind);
        if (r > 0) grid.setText(r, Patient, limitText(cell(grid, r, ActualHB) - cell(grid, r, PhilHealth)));
    }
}

// A visit always asks for the rate with O.R. index "1", whatever the case letter, and only when
// the schedule has O.R. rates. A blank RUV is passed on as well, unlike in withRuvRate.
ScheduleRates withVisitRuvRate(ScheduleRates rates, const QString& ruv) {
    rates.ruvRate.clear();
    if (rates.found && rates.orRatesCount > 0)
        rates.ruvRate = mdlMembers::GetNewORRate(ruv.trimmed(), QStringLiteral("1"));
    return rates;
}

ScheduleRates loadVisitSchedule(const QString& caseLetter, int memberType, const QString& ratesDate,
                                const QString& ruv) {
    return withVisitRuvRate(loadScheduleRates(caseLetter, memberType, ratesDate), ruv);
}

void applyVisitLimits(CellTable& grid, const Policy& policy, const ScheduleRates& rates, const CaseType* caseType,
                      bool roomOnly) {
    // A visit's limits have no room and board part, so a room-only pass changes nothing, not even
    // the patient's shares.
    if (roomOnly) return;
    const int drugs = row(policy, 1), others = row(policy, 2), orRow = row(policy, 3);
    if (caseType) {
        grid.setText(drugs, PhilHealth, limitText(rates.drugs));
        grid.setText(others, PhilHealth, limitText(rates.others));
        // The bands serve only a schedule without O.R. rates. Otherwise the RUV's rate is used,
        // and an empty one leaves the cell empty for the moment.
        if (rates.orRatesCount == 0)
            grid.setText(orRow, PhilHealth, limitText(rates.orBands[size_t(caseType->orIndex - 1)]));
        else
            grid.setText(orRow, PhilHealth,
                         rates.ruvRate.isEmpty() ? QString() : limitText(Money::fromText(rates.ruvRate)));
    }
    // A limit above the actual charge is replaced by that charge, written from the parsed amount
    // and not copied as text. An Actual of 650 under a limit of 900.00 gives 650.00.
    for (int r : {drugs, others, orRow})
        if (cell(grid, r, Actual) < cell(grid, r, PhilHealth))
            grid.setText(
                r, PhilHealth,
                fmt::number(cell(grid, r, Actual), r == orRow ? QStringLiteral("########0.00") : kLimitPattern));
    patientShares(grid, policy);
}

// Goes through each row from 1 up to the one before the total, not just the four kinds, and leaves
// the total row untouched. It must run after the last change to the PhilHealth column.
void patientShares(CellTable& grid, const Policy& policy) {
    for (int r = 1; r < policy.totalRow(); ++r)
        grid.setText(r, Patient, limitText(cell(grid, r, ActualHB) - cell(grid, r, PhilHealth)));
}

// Touches a row only when its covered amount exceeds the actual charge, and then writes the lower
// of rate and charge. With actual 900 and covered 1000, a rate of 700 gives 700.00 and a rate of
// 950 gives 900.00. With covered 800 the cell stays at 800, even though the rate is 700.
void recapToRates(CellTable& grid, const Policy& policy, Money drugsRate, Money othersRate) {
    const Money rates[2] = {drugsRate, othersRate};
    for (int kind = 1; kind <= 2; ++kind) {
        const int r = row(policy, kind);
        const Money rate = rates[kind - 1], actual = cell(grid, r, Actual), covered = cell(grid, r, PhilHealth);
        if (rate < actual && actual < covered)
            grid.setText(r, PhilHealth, limitText(rate));
        else if (actual < covered)
            grid.setText(r, PhilHealth, limitText(actual));
    }
}

// Unlike recapToRates, this ignores the amount already in the PhilHealth cell and writes the lower
// of rate and actual charge each time.
void capToRates(CellTable& grid, const Policy& policy, Money drugsRate, Money othersRate, bool emptyActualEmpties) {
    const Money rates[2] = {drugsRate, othersRate};
    for (int kind = 1; kind <= 2; ++kind) {
        const int r = row(policy, kind);
        const Money rate = rates[kind - 1], actual = cell(grid, r, Actual);
        // With the flag set, a blank Actual gives a blank limit where 0.00 would otherwise appear.
        const bool emptied = emptyActualEmpties && !(rate < actual) && grid.text(r, Actual).trimmed().isEmpty();
        grid.setText(r, PhilHealth, emptied ? QString() : limitText(std::min(rate, actual)));
    }
}

// The amounts are in centavos, so 120000 is 1200.00. An unknown size gives no value, which a
// caller can tell apart from an amount of zero.
std::optional<Money> operationSizeAmount(const QString& size) {
    if (size == QLatin1String("1")) return Money::fromCentavos(120000);
    if (size == QLatin1String("2")) return Money::fromCentavos(150000);
    if (size == QLatin1String("3")) return Money::fromCentavos(350000);
    return std::nullopt;
}

// Copies in the opposite direction to the caps: the covered amount becomes the Actual.
void mirrorPackageRow(CellTable& grid, int r) { grid.setText(r, Actual, grid.text(r, PhilHealth)); }

// ---- the saved computation

SavedChoice savedChoice(bool saved, const QString& letter, const QString& savedLetter, bool savedAmountsShown) {
    if (!saved) return SavedChoice::Compute;
    // The letter is compared before savedAmountsShown, so an unchanged case type shows the saved
    // amounts without a question. Ask remains for a changed letter when those amounts are not
    // shown.
    if (letter == savedLetter) return SavedChoice::ShowSaved;
    if (savedAmountsShown) return SavedChoice::ShowSavedOnce;
    return SavedChoice::Ask;
}

// ---- the visit's notices

Notices visitNotices(bool otherVisits, bool otherHospital, const std::function<int()>& daysDiffer) {
    //                           height  pic1  pic2  fr2   fr3   row1  row2  chg   late  recompute
    static const NoticeLayout none{9240, 9930, 9480, 3420, 5460, 7440, 7935, 7935, 7440, 7740};
    // Each layout is filled by position, in the order of the column headings above; a value added
    // or moved here must follow the struct's field order.
    static const NoticeLayout ninety{9820, 3420, 9480, 3960, 6000, 7980, 8475, 8505, 7980, 8280};
    static const NoticeLayout elsewhere{9820, 9930, 3420, 3960, 6000, 7980, 8475, 8505, 7980, 8280};
    static const NoticeLayout both{10360, 3420, 3960, 4420, 6460, 8440, 8935, 8935, 8440, 8740};
    Notices out;
    if (!otherVisits && !otherHospital) return out;
    // daysDiffer is called only when there are other visits. Exactly 90 days still counts as
    // recent, 91 does not.
    const bool recent = otherVisits && daysDiffer() <= 90;
    out.ninetyDays = recent;
    out.otherHospital = otherHospital;
    if (recent && otherHospital)
        out.layout = both;
    else if (otherHospital)
        out.layout = elsewhere;
    else
        out.layout = recent ? ninety : none;
    return out;
}

// An invalid visit date answers false before the database is asked.
bool otherComputedVisits(const QString& idNumber, const QString& hospitalNumber, const QDate& visitDate) {
    if (!visitDate.isValid()) return false;
    db::Connection& c = db::shared();
    const QString caller = QStringLiteral("frmMedComputationOPNew.CheckOtherConfinement");
    const std::optional<QDateTime> own = database::patients::visitTime(c, idNumber, caller);
    // the visit's year, and from 90 days before its stored date (none without its row)
    const QDate yearStart(visitDate.year(), 1, 1);
    const QDateTime ownDate = own.value_or(QDateTime());
    // The window opens at midnight 90 days earlier: a visit stored on 15 June looks back to 17
    // March. Without a stored date, the far-future start keeps the recent window from matching
    // real visits.
    const QVariant recentFrom = ownDate.isValid() ? QVariant(ownDate.date().addDays(-90).startOfDay())
                                                  : QVariant(QDateTime(QDate(9999, 12, 31), QTime()));
    // The count is compared with 1 and not 0, so a single computed visit does not make the answer
    // true.
    return database::patients::computedVisits(c, hospitalNumber, yearStart.startOfDay(),
                                              yearStart.addYears(1).startOfDay(), recentFrom, caller) > 1;
}

// ---- doctors' fees

FeeRules visitFeeRules(bool billedFeesKept, bool feeNotWritten) {
    // On a visit only the plain codes "S" and "A" are priced, and a fee already in column 3 may be
    // replaced.
    FeeRules rules;
    rules.feeNotWritten = feeNotWritten;
    rules.firstOfKindOnly = true;
    rules.overwrites = true;
    rules.billedRowsUntouched = billedFeesKept;
    return rules;
}

Money visitRvuFee(const QString& ruv, double pcf) { return Money::fromDouble(fmt::leadingNumber(ruv) * pcf); }

// Goes down the rows in order, so what earlier billed rows took from the budget decides what later
// ones may get. Column 2 holds the actual fee, column 3 the insurer's share and column 4 the type.
// Rows with an empty column 1, no type or another kind of doctor are passed over.
Money computeRvuFees(CellTable& doctors, int lastRow, Money fee, const FeeRules& rules) {
    const Money ceiling = Money::fromDouble(kAnesthesiologistCeiling);
    const Money anesthesia = fee.times(kAnesthesiaShare);
    Money budget = Money::fromDouble(kSurgeonsBudget);
    if (rules.untouched) return budget;
    for (int r = 1; r <= lastRow; ++r) {
        const QString type = doctors.text(r, 4);
        if (type.isEmpty() || doctors.text(r, 1).isEmpty()) continue;
        // With firstOfKindOnly the code must match exactly; otherwise "S2" and "S3" are surgeons
        // too, and likewise for the anesthesiologists.
        const bool surgeon = rules.firstOfKindOnly ? type == QLatin1String("S") : type.startsWith(QLatin1Char('S'));
        const bool anesthesiologist =
            rules.firstOfKindOnly ? type == QLatin1String("A") : type.startsWith(QLatin1Char('A'));
        if (!surgeon && !anesthesiologist) continue;
        const Money actual = cellAmount(doctors.text(r, 2)), medicare = cellAmount(doctors.text(r, 3));
        // Two rules can hold this write back: the client's feeNotWritten, and a positive share
        // already in the cell when the rules do not overwrite.
        const auto writeFee = [&](Money amount, const QString& pattern) {
            if (!rules.feeNotWritten && (rules.overwrites || medicare <= Money()))
                doctors.setText(r, 3, fmt::number(amount, pattern));
        };
        // a row without an actual fee: the visit writes it for every client
        const auto unbilledFee = [&](Money amount, const QString& pattern) {
            if (rules.overwrites)
                doctors.setText(r, 3, fmt::number(amount, QStringLiteral("########0.00")));
            else
                writeFee(amount, pattern);
        };
        if (actual > Money() && rules.billedRowsUntouched) continue;
        if (actual > Money()) {
            // the surgeons and the anesthesiologist share the budget, each at most the whole fee
            if (medicare > (surgeon ? budget : ceiling)) continue;
            // The budget goes down in both branches, even when writeFee leaves the cell alone.
            // With a fee of 5000, an actual of 8000 writes 5000 and takes 5000; an actual of 3000
            // is copied as it stands and takes 3000.
            if (actual >= fee) {
                writeFee(fee, QStringLiteral("##########0.00"));
                budget -= fee;
            } else {
                doctors.setText(r, 3, doctors.text(r, 2));
                budget -= actual;
            }
        } else if (surgeon) {
            // When the fee exceeds what is left, the surgeon gets the remainder: 2000 left of the
            // budget against a fee of 5000 writes 2000.00. This write and the ceiling's below do
            // not pass through writeFee, so its two rules do not apply to them.
            if (fee > budget)
                doctors.setText(r, 3, fmt::number(budget, QStringLiteral("########0.00")));
            else
                unbilledFee(fee, QStringLiteral("##########0.00"));
        } else if (anesthesia > ceiling) {
            doctors.setText(r, 3, fmt::number(ceiling, QStringLiteral("########0.00")));
        } else {
            unbilledFee(anesthesia, QStringLiteral("########0.00"));
        }
    }
    // Only rows with an actual fee have lowered this remainder.
    return budget;
}

// ---- the doctor-type menu

namespace {

DoctorTypeItem item(const char* name, const char* caption, const char* code, const char* refusal,
                    bool notOnFirst = false, bool marked = true) {
    return {QLatin1String(name), QLatin1String(caption),
            QLatin1String(code), QString::fromUtf8(refusal),
            notOnFirst,          marked};
}

}  // namespace

const DoctorTypeMenu& inPatientDoctorTypes() {
    // The code carries the rule, not the position in the list: tagDoctorType reads the number
    // after the letter, so "P3" asks for "P" and "P2" first. The fourth text is what it returns on
    // refusal.
    static const DoctorTypeMenu menu{
        item("mnuBlank", "", "", "", false, false),
        item("mnuPhysician", "Physician", "P", "This item is already tagged!"),
        item("mnuSurgeon", "Surgeon", "S", "This item is already tagged!"),
        item("mnuCardio", "Cardiologist", "C", "This item is already tagged!"),
        item("mnuAnes", "Anesthesiologist", "A", "This item is already tag!"),
        item("mnuPhysician2", "Physician 2", "P2", "Physician is still available!", true),
        item("mnuSurgeon2", "Surgeon 2", "S2", "Surgeon is still available!", true),
        item("mnuCardio2", "Cardiologist 2", "C2", "Cardiologist is still available!", true),
        item("mnuAnes2", "Anesthesiologist 2", "A2", "Anesthesiologist is still available!"),
        item("mnuPhysician3", "Physician 3", "P3", "Physician/Physician2 is  still available!"),
        item("mnuSurgeon3", "Surgeon 3", "S3", "Surgeon/Surgeon2 is still Available!"),
        item("mnuCardio3", "Cardiologist 3", "C3", "Cardiologist/Cardiologist2 is  still available!"),
        item("mnuAnes3", "Anesthesiologist 3", "A3", "Anesthesiologist/Anesthesiologist2 is still available!"),
        item("mnuPhysician4", "Physician 4", "P4", "", false, false),
        item("mnuSurgeon4", "Surgeon 4", "S4", "", false, false),
        item("mnuCardio4", "Cardiologist 4", "C4", "", false, false),
        item("mnuAnes4", "Anesthesiologist 4", "A4", "", false, false),
        item("mnuPhysician5", "Physician 5", "P5", "", false, false),
        item("mnuSurgeon5", "Surgeon 5", "S5", "", false, false),
        item("mnuAnes5", "Anesthesiologist 5", "A5", "", false, false),
    };
    return menu;
}

const DoctorTypeMenu& outPatientDoctorTypes() {
    static const DoctorTypeMenu menu{
        item("mnuBlank", "", "", "", false, false),
        item("mnuPhysician", "Physician", "P", "This item is already tag!"),
        item("mnuSurgeon", "Surgeon", "S", "This item is already tag!"),
        item("mnuCardio", "Cardiologist", "C", "This item is already tag!"),
        item("mnuAnes", "Anesthesiologist", "A", "This item is already tag!"),
        item("mnuPhysician2", "Physician 2", "P2", "Physician is still available!", true),
        item("mnuSurgeon2", "Surgeon 2", "S2", "Surgeon is still available!", true),
        item("mnuCardio2", "Cardiologist 2", "C2", "Cardiologist is still available!", true),
        item("mnuAnes2", "Anesthesiologist 2", "A2", "Anesthesiologist is still available!", true),
    };
    return menu;
}

// Drops each entry whose code starts with C, numbered ones included, and keeps the blank entry.
// Both filtered menus are built once and are static, so the reference and pointers to their items
// stay valid.
const DoctorTypeMenu& firstScheduleDoctorTypes(bool visit) {
    const auto withoutCardiologist = [](const DoctorTypeMenu& menu) {
        DoctorTypeMenu out;
        for (const DoctorTypeItem& i : menu)
            if (!i.code.startsWith(QLatin1Char('C'))) out << i;
        return out;
    };
    static const DoctorTypeMenu inPatient = withoutCardiologist(inPatientDoctorTypes());
    static const DoctorTypeMenu outPatient = withoutCardiologist(outPatientDoctorTypes());
    return visit ? outPatient : inPatient;
}

// The pointer leads into the menu passed in, so that menu must outlive it. An unknown name gives
// nullptr.
const DoctorTypeItem* doctorTypeItem(const DoctorTypeMenu& menu, const QString& name) {
    for (const DoctorTypeItem& i : menu)
        if (i.name == name) return &i;
    return nullptr;
}

// Codes are compared whole, so a row tagged "P2" does not count as "P". The row skipRow is left
// out of the search.
bool isDoctorTypeTagged(const CellTable& doctors, int typeColumn, int lastRow, const QString& code, int skipRow) {
    for (int r = 1; r <= lastRow; ++r)
        if (r != skipRow && doctors.text(r, typeColumn) == code) return true;
    return false;
}

TagResult tagDoctorType(CellTable& doctors, int typeColumn, int lastRow, int row, const DoctorTypeItem& item) {
    const QString& code = item.code;
    bool allowed = true;
    // The blank entry skips the checks and simply clears the row's type.
    if (!code.isEmpty()) {
        const QString kind = code.left(1);
        // A bare letter counts as number 1, and "P3" gives 3.
        const int ordinal = code.size() > 1 ? code.mid(1).toInt() : 1;
        const auto tagged = [&](const QString& c) { return isDoctorTypeTagged(doctors, typeColumn, lastRow, c, row); };
        // The row being tagged is skipped in the search, so giving it the code it already has is
        // allowed.
        allowed = !tagged(code);
        // Each lower number must already stand on some other row: for "S3" the loop looks for "S"
        // and then "S2", and stops at the first one missing.
        for (int n = 1; n < ordinal && allowed; ++n) allowed = tagged(n == 1 ? kind : kind + QString::number(n));
        // This matters when two rows hold the plain letter: the loop is then satisfied by the
        // other row, and this test still keeps the current one from turning from "P" into "P2".
        if (allowed && item.notOnFirst) allowed = doctors.text(row, typeColumn) != kind;
    }
    // A refusal returns before the write, so the row keeps its former type.
    if (!allowed) return {false, item.refusal};
    doctors.setText(row, typeColumn, code);
    return {true, {}};
}

std::optional<Money> fixedFirstFee(const QString& code, const QString& days, const QString& ruv, bool visit) {
    // The units are rounded to a whole number before they are multiplied, with halves going to the
    // even side: 30.5 becomes 30, which gives a surgeon 1200 and an anesthesiologist 360.
    const double units = roundHalfEven(fmt::leadingNumber(ruv), 0);
    if (code == QLatin1String("P")) {
        const int d = int(fmt::leadingNumber(days));
        // An admission pays 250 a day up to 1000: 3 days give 750, 4 days or more 1000. A visit
        // gets 250 whatever the days say.
        return Money::fromDouble(visit ? 250.0 : (d > 4 ? 1000.0 : 250.0 * d));
    }
    if (code == QLatin1String("S")) return Money::fromDouble(40 * units);
    if (code == QLatin1String("A")) return Money::fromDouble(0.3 * (40 * units));
    // Numbered codes such as "P2" and the cardiologist's have no fixed fee and end here.
    return std::nullopt;
}

}  // namespace computation::dated
