// The first benefit schedule as a source of limits.
#include "FirstScheduleCore.h"

#include "Components.h"
#include "Connection.h"
#include "Formats.h"
#include "Recordset.h"
#include "mdlMembers.h"

namespace computation::first {

QDate scheduleEnd() { return {2009, 4, 5}; }
QDate newerRvsFrom() { return {2009, 4, 1}; }

dated::ScheduleRates loadSchedule(const QString& caseLetter, int memberType, const QString& ruv) {
    dated::ScheduleRates out;
    out.caseLetter = caseLetter;
    out.memberType = QString::number(memberType);
    comp::MemberTypeStore& library = MedicareTypeLibrary();
    out.found = library.LoadMemberTypeRates(out.memberType);
    if (!out.found) return out;
    const comp::CaseRates* rates = caseLetter == QLatin1String("O")   ? &library.OrdinaryCaseRates()
                                   : caseLetter == QLatin1String("I") ? &library.IntensiveCaseRates()
                                   : caseLetter == QLatin1String("C") ? &library.CatastrophicCaseRates()
                                                                      : nullptr;
    if (rates) {
        out.roomAndBoard = rates->RoomAndBoardRate;
        out.drugs = rates->DrugsRate;
        out.others = rates->OthersRate;
    } else if (caseLetter == QLatin1String("D")) {
        // the super catastrophic case has one row for every member type
        const db::Recordset d = db::shared().query(
            QStringLiteral(
                "SELECT RoomAndBoard, Drugs, Others FROM Medicare.tbMedRates WHERE Category = 'D' AND Type = '1'"),
            {}, QStringLiteral("frmMedComputation.CaseTypeD"));
        if (!d.isEmpty()) {
            out.roomAndBoard = d.money(QStringLiteral("RoomAndBoard"));
            out.drugs = d.money(QStringLiteral("Drugs"));
            out.others = d.money(QStringLiteral("Others"));
        }
    }
    out.orRatesCount = library.ORFixedRates().Count();
    for (int item = 1; item <= 4; ++item) out.orBands[size_t(item - 1)] = library.ORFixedRates().Item(item);
    const dated::CaseType* type = dated::caseTypeOfLetter(caseLetter);
    if (!ruv.trimmed().isEmpty() && type)
        out.ruvRate = mdlMembers::GetORRate(ruv.trimmed(), QString::number(type->orIndex));
    return out;
}

void computeRvuFees(CellTable& doctors, int lastRow, Money fee, const dated::FeeRules& rules) {
    if (rules.untouched) return;
    Money surgeons = Money::fromDouble(dated::kSurgeonsBudget);
    Money anesthesiologists = Money::fromDouble(dated::kAnesthesiologistCeiling);
    const Money anesthesia = fee.times(dated::kAnesthesiaShare);
    for (int r = 1; r <= lastRow; ++r) {
        const QString type = doctors.text(r, 4);
        if (type.isEmpty() || doctors.text(r, 1).isEmpty()) continue;
        const bool surgeon = type.startsWith(QLatin1Char('S'));
        if (!surgeon && !type.startsWith(QLatin1Char('A'))) continue;
        Money& balance = surgeon ? surgeons : anesthesiologists;
        const Money own = surgeon ? fee : anesthesia;
        const Money actual = cellAmount(doctors.text(r, 2)), medicare = cellAmount(doctors.text(r, 3));
        const auto writeOwn = [&] {
            if (!rules.feeNotWritten && medicare <= Money())
                doctors.setText(r, 3, fmt::number(own, QStringLiteral("##########0.00")));
        };
        if (actual > Money()) {
            if (medicare > balance) continue;
            if (actual < own) {
                doctors.setText(r, 3, doctors.text(r, 2));
                balance -= actual;
            } else {
                writeOwn();
                balance -= own;
            }
        } else if (own > balance) {
            // what is left of the balance, which earlier rows may have overdrawn
            doctors.setText(r, 3, fmt::number(balance > Money() ? balance : Money(), QStringLiteral("########0.00")));
        } else {
            writeOwn();
        }
    }
}

int partsReport(bool distributeSlashing, bool distributed, bool package, bool visit) {
    if (!distributeSlashing) return 2;
    if (distributed) return 61;
    return package && !visit ? 72 : 2;
}

}  // namespace computation::first
