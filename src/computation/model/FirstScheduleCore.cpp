// The first benefit schedule as a source of limits.
#include "FirstScheduleCore.h"

#include "CaseRatesData.h"
#include "Connection.h"
#include "Formats.h"
#include "Recordset.h"
#include "Stores.h"
#include "mdlMembers.h"

namespace computation::first {

// Supplies the first benefit schedule's limits, fees and visit screen state as plain values, so
// the screens only apply them. Rates come from the shared member type library into a
// ScheduleRates, the RUV's rate is added separately, and the visit's limits and doctors' fees are
// then written into a CellTable. The fee rules, the case types and the Patient column come from
// the dated schedule's core. A schedule must be loaded and found before its limits are applied.
QDate newerRvsFrom() { return {2009, 4, 1}; }

dated::ScheduleRates loadSchedule(const QString& caseLetter, int memberType, const QString& ruv) {
    // The full qualification is needed: the argument's type lives in the dated namespace, whose
    // own withRuvRate would also be found by argument lookup and make the call ambiguous.
    return computation::first::withRuvRate(loadScheduleRates(caseLetter, memberType), ruv);
}

dated::ScheduleRates withRuvRate(dated::ScheduleRates rates, const QString& ruv) {
    const dated::CaseType* type = dated::caseTypeOfLetter(rates.caseLetter);
    // Cleared first, so rates reused with another RUV never keep the previous one's rate.
    rates.ruvRate.clear();
    if (rates.found && !ruv.trimmed().isEmpty() && type)
        rates.ruvRate = mdlMembers::GetORRate(ruv.trimmed(), QString::number(type->orIndex));
    return rates;
}

dated::ScheduleRates loadScheduleRates(const QString& caseLetter, int memberType) {
    dated::ScheduleRates out;
    out.caseLetter = caseLetter;
    out.memberType = QString::number(memberType);
    comp::MemberTypeStore& library = MedicareTypeLibrary();
    out.found = library.LoadMemberTypeRates(out.memberType);
    // Without member type rates everything stays at its default, and callers must test `found`
    // before using the amounts.
    if (!out.found) return out;
    const comp::CaseRates* rates = caseLetter == QLatin1String("O")   ? &library.OrdinaryCaseRates()
                                   : caseLetter == QLatin1String("I") ? &library.IntensiveCaseRates()
                                   : caseLetter == QLatin1String("C") ? &library.CatastrophicCaseRates()
                                                                      : nullptr;
    // No case chosen leaves the three amounts at their defaults, yet `found` stays true and the
    // O.R. bands below are still filled.
    if (rates) {
        out.roomAndBoard = rates->RoomAndBoardRate;
        out.drugs = rates->DrugsRate;
        out.others = rates->OthersRate;
    } else if (caseLetter == QLatin1String("D")) {
        // the super catastrophic case has one row for every member type
        if (const auto d = database::caserates::superCatastrophicRates(db::shared(),
                                                                       QStringLiteral("frmMedComputation.CaseTypeD"))) {
            // The row's order is room and board, drugs, others; a missing row leaves the defaults
            // and does not clear `found`.
            out.roomAndBoard = (*d)[0];
            out.drugs = (*d)[1];
            out.others = (*d)[2];
        }
    }
    out.orRatesCount = library.ORFixedRates().Count();
    // The library counts from 1 and the array from 0, so readers index it with orIndex - 1.
    for (int item = 1; item <= 4; ++item) out.orBands[size_t(item - 1)] = library.ORFixedRates().Item(item);
    return out;
}

void computeRvuFees(CellTable& doctors, int lastRow, Money fee, const dated::FeeRules& rules) {
    if (rules.untouched) return;
    Money surgeons = Money::fromDouble(dated::kSurgeonsBudget);
    Money anesthesiologists = Money::fromDouble(dated::kAnesthesiologistCeiling);
    // A fee of 10000 gives each anesthesiologist 3000.
    const Money anesthesia = fee.times(dated::kAnesthesiaShare);
    const auto ofKind = [&rules](const QString& type, QChar kind) {
        return rules.firstOfKindOnly ? type == QString(kind) : type.startsWith(kind);
    };
    for (int r = 1; r <= lastRow; ++r) {
        const QString type = doctors.text(r, 4);
        if (type.isEmpty() || doctors.text(r, 1).isEmpty()) continue;
        const bool surgeon = ofKind(type, QLatin1Char('S'));
        if (!surgeon && !ofKind(type, QLatin1Char('A'))) continue;
        // A reference, so the subtractions below reach the balance of the row's own kind and carry
        // over to later rows.
        Money& balance = surgeon ? surgeons : anesthesiologists;
        const Money own = surgeon ? fee : anesthesia;
        const Money actual = cellAmount(doctors.text(r, 2)), medicare = cellAmount(doctors.text(r, 3));
        const auto writeOwn = [&] {
            if (!rules.feeNotWritten && (rules.overwrites || medicare <= Money()))
                doctors.setText(r, 3, fmt::number(own, QStringLiteral("##########0.00")));
        };
        if (actual > Money()) {
            // A Medicare share already above what is left keeps its value and draws nothing.
            if (rules.billedRowsUntouched || medicare > balance) continue;
            if (actual < own) {
                // With a fee of 10000, an Actual of 8000 is copied as it stands and leaves 8000 of
                // the surgeons' 16000.
                doctors.setText(r, 3, doctors.text(r, 2));
                balance -= actual;
            } else {
                writeOwn();
                // Drawn even when writeOwn kept the existing share, and it can go below zero: two
                // surgeons billed 12000 each at a fee of 10000 leave -4000, so a later surgeon
                // without an Actual gets 0.00.
                balance -= own;
            }
        } else if (own > balance) {
            // what is left of the balance, which earlier rows may have overdrawn
            doctors.setText(r, 3, fmt::number(balance > Money() ? balance : Money(), QStringLiteral("########0.00")));
        } else if (rules.overwrites) {
            // the visit writes the fee of a row without an Actual for every client
            doctors.setText(r, 3, fmt::number(own, QStringLiteral("########0.00")));
        } else {
            // An existing share above 0 is kept here, and the balance is not reduced.
            writeOwn();
        }
    }
}

int partsReport(bool distributeSlashing, bool distributed, bool package, bool visit) {
    if (!distributeSlashing) return 2;
    if (distributed) return 61;
    return package && !visit ? 72 : 2;
}

// ---- the out-patient visit

dated::ScheduleRates loadVisitSchedule(const QString& caseLetter, int memberType) {
    return loadScheduleRates(caseLetter, memberType);
}

void applyVisitLimits(CellTable& grid, const Policy& policy, const dated::ScheduleRates& rates,
                      const dated::CaseType* caseType) {
    const QString pattern = QStringLiteral("#########0.00");
    // This order of drugs, others and O.R. must match `limits` below, since both are indexed
    // together.
    const int rows[] = {policy.rowOf(1), policy.rowOf(2), policy.rowOf(3)};
    if (caseType) {
        const Money orLimit = rates.orRatesCount > 0 ? rates.orBands[size_t(caseType->orIndex - 1)] : Money();
        const Money limits[] = {rates.drugs, rates.others, orLimit};
        for (int i = 0; i < 3; ++i) grid.setText(rows[i], PhilHealth, fmt::number(limits[i], pattern));
    }
    for (int r : rows) {
        const QString actual = grid.text(r, Actual);
        // Strictly less, so an equal Actual keeps the share's text. A share of 500.00 becomes
        // 300.00 against an Actual of 300.
        if (cellAmount(actual) < cellAmount(grid.text(r, PhilHealth)))
            grid.setText(r, PhilHealth,
                         actual.trimmed().isEmpty() ? QString() : fmt::number(cellAmount(actual), pattern));
    }
    // Must follow the capping, because the Patient column is computed from the final Medicare
    // amounts.
    dated::patientShares(grid, policy);
}

QString visitDefaultCase(bool noDefaultCase, bool chargesLoaded) {
    return noDefaultCase || chargesLoaded ? QString() : QStringLiteral("O");
}

VisitOpening visitOpening(const VisitOpeningInputs& in) {
    VisitOpening out;
    // the slashing work rows of a visit not yet computed
    if (in.allowSlashing) {
        const bool fresh = !in.computationSaved;
        if (in.slashingForm == QLatin1String("1")) {
            // Form "1" drops both sets of rows, form "3" only the work rows; a saved computation
            // keeps them all.
            out.workRowsDeleted = out.compensableDeleted = fresh;
        } else if (in.slashingForm == QLatin1String("3")) {
            out.workRowsDeleted = fresh;
            out.recomputeEnabled = false;
        }
    } else {
        out.slashingShown = out.distributeShown = out.recomputeShown = false;
    }
    // the case options: each selection of another option runs its handler, which enables Slashing
    const auto select = [&out](const QString& letter) {
        // A saved "O" after the default "O" is not selected twice, while a saved "C" gives the
        // selections O, then C.
        if (letter == out.caseLetter) return;
        out.caseSelections << letter;
        out.caseLetter = letter;
        out.slashingEnabled = true;
    };
    if (const QString letter = visitDefaultCase(in.noDefaultCase, in.chargesLoaded); !letter.isEmpty()) select(letter);
    if (in.savedCaseType && dated::caseTypeOfLetter(*in.savedCaseType)) select(*in.savedCaseType);
    // the buttons
    if (in.allowSlashing) {
        // With slashing allowed, these buttons need both work rows and a selected case; otherwise
        // Save and Part 3 and 4 are enabled unconditionally.
        if (in.compensableRows && !out.caseLetter.isEmpty())
            out.saveEnabled = out.print34Enabled = out.distributeEnabled = true;
    } else {
        out.saveEnabled = out.print34Enabled = true;
    }
    // Comes after the case and button steps because it overrides them: Slashing goes off, and Save
    // and Part 3 and 4 go on even without a case.
    if (in.savedCataract) {
        out.cataract = true;
        const CataractButtons b = cataractButtons(true);
        out.slashingEnabled = b.slashing;
        out.saveEnabled = b.save;
        out.print34Enabled = b.print34;
    }
    // Last, so it shows Distribute again even where disallowed slashing has just hidden it.
    if (in.allowDistributeSlashing) {
        out.distributeShown = true;
        out.tentativeShown = false;
    }
    return out;
}

// Positional, in the struct's order: slashing, save, print34.
CataractButtons cataractButtons(bool yes) { return {!yes, yes, yes}; }

VisitLayout visitLayout(bool otherHospital) {
    //                             height  fr2   fr3   slash save  cancel tent  p34   chg   calc  recomp late  ptb  pic2
    static const VisitLayout alone{8520, 2820, 4860, 6840, 7530, 6960, 7530, 6960,
                                   7530, 7740, 7110, 6810, 7440, 8670, false};
    static const VisitLayout elsewhere{9100, 3360, 5400, 7380, 8070, 7500, 8070, 7500,
                                       8100, 8280, 7650, 7350, 7980, 2880, true};
    return otherHospital ? elsewhere : alone;
}

int inPatientHeight(const ConfinementNotices& shown) {
    static const int heights[] = {8565, 9225, 9525};  // no strip, one strip, two strips
    // The two flags add up to an index of 0 to 2, so either notice alone gives 9225.
    return heights[int(shown.within90Days) + int(shown.otherHospital)];
}

// Three saved doctors give 4 rows with the header; none gives 2, the header and an empty line.
int visitDoctorRows(int savedDoctors) { return savedDoctors > 0 ? savedDoctors + 1 : 2; }

}  // namespace computation::first
