// The dated rate schedule's rules without widgets: the benefit limits of member type × case type ×
// date from seeded rate tables, their capping, the re-capping of drugs and others, the saved
// computation's choice, the surgeons' budget and the anesthesiologist's ceiling, and the doctor-type
// menu's rules and refusals.
#include "ComputationTest.h"
#include "DatedRateCore.h"
#include "Fixture.h"
#include "TestMain.h"

#include <QTest>

using namespace computation;
using namespace computation::dated;

namespace {

// The invalid QTime makes Qt use midnight, so a schedule starts with the first moment of its date.
void rate(const QString& type, const QString& letter, QDate on, double room, double drugs, double others) {
    fixture::insert(QStringLiteral("Medicare.tbMedNewRates"), {{"Type", type},
                                                               {"Category", letter},
                                                               {"AppliedDate", QDateTime(on, QTime())},
                                                               {"RoomAndBoard", room},
                                                               {"Drugs", drugs},
                                                               {"Others", others}});
}

// One O.R. band: the amount for RUVs between from and to. Neighbouring bands are seeded without
// overlap, such as 0 to 30 and 31 to 80, so a whole RUV falls into one of them.
void orRate(const QString& type, QDate on, double from, double to, double amount) {
    fixture::insert(QStringLiteral("Medicare.tbMedNewORRates"), {{"Type", type},
                                                                 {"AppliedDate", QDateTime(on, QTime())},
                                                                 {"FromRUV", from},
                                                                 {"ToRUV", to},
                                                                 {"RUVRate", amount}});
}

TextTable grid(const QStringList& actualHB, const QStringList& actual) {
    return computationtest::chargesGrid(actualHB, actual);
}
QStringList column(const CellTable& t, int col) { return computationtest::categoryColumn(t, col); }

// The hospital's bill for room and board, drugs, others and O.R., in row order. The expected
// patient shares are mostly this minus the covered amount, such as 9000 − 1500 = 7500.
const QStringList kBill{"9000.00", "8000.00", "6000.00", "5000.00"};

}  // namespace

class tst_DatedRateCore : public QObject {
    Q_OBJECT
private slots:
    // The seeds are uneven on purpose of the rows below: member type 2 has no intensive rates, the
    // later schedule has only the ordinary letter, and the O.R. bands of type 1 are complete only
    // for the first date. Adding a rate here can change which fallback a row exercises.
    void init() {
        computationtest::setUp();
        const QDate first(2009, 4, 5), second(2011, 1, 1);
        rate("1", "O", first, 300, 2700, 1800);
        rate("1", "I", first, 400, 6000, 4000);
        rate("1", "O", second, 500, 3000, 2000);
        rate("2", "O", first, 350, 2800, 1900);
        orRate("1", first, 0, 30, 1000);
        orRate("1", first, 31, 80, 3000);
        orRate("1", first, 81, 200, 7000);
        orRate("1", first, 201, 500, 12000);
        orRate("1", second, 0, 30, 1500);
        orRate("2", second, 31, 80, 4200);  // GetNewORRate's type is the case type's band index
    }

    // The limits of member type × case type × date, from the seeded schedule, capped at the Actual.
    void limits_data() {
        // The columns are read in this order: member type, case type letter, date, days, RUV,
        // Actual, whether a schedule is found, then the expected Medicare and patient columns.
        computationtest::limitColumns(true);
        const QStringList ample{"9000.00", "8000.00", "6000.00", "5000.00"};
        // Room and board is 300 × 5 days = 1500; drugs and others are the flat 2700 and 1800.
        // Without an RUV the O.R. limit is the first band's 1000. The patient pays the rest: 7500,
        // 5300, 4200 and 4000.
        QTest::newRow("member 1, ordinary, first schedule")
            << 1 << "O"
            << "06/30/2010"
            << "5"
            << "" << ample << true << QStringList{"1500.00", "2700.00", "1800.00", "1000.00"}
            << QStringList{"7500.00", "5300.00", "4200.00", "4000.00"};
        QTest::newRow("member 1, intensive: its band")
            << 1 << "I"
            << "06/30/2010"
            << "5"
            << "" << ample << true << QStringList{"2000.00", "6000.00", "4000.00", "3000.00"}
            << QStringList{"7000.00", "2000.00", "2000.00", "2000.00"};
        // The date is exactly the day the second schedule starts, so that day already counts as
        // the new one: 500 × 2 = 1000 for the room and 1500 for the O.R.
        QTest::newRow("the later schedule from its date")
            << 1 << "O"
            << "01/01/2011"
            << "2"
            << "" << ample << true << QStringList{"1000.00", "3000.00", "2000.00", "1500.00"}
            << QStringList{"8000.00", "5000.00", "4000.00", "3500.00"};
        // Only room, drugs and others differ by member type here; the O.R. limit is the same 1000
        // as for member type 1.
        QTest::newRow("member 2 has its own rates")
            << 2 << "O"
            << "06/30/2010"
            << "1"
            << "" << ample << true << QStringList{"350.00", "2800.00", "1900.00", "1000.00"}
            << QStringList{"8650.00", "5200.00", "4100.00", "4000.00"};
        // No rate is seeded for type 2 with letter I, so the result must equal type 1's: 400 × 1,
        // 6000 and 4000, not zeros or an unfound schedule.
        QTest::newRow("member 2 without intensive rates takes member 1's")
            << 2 << "I"
            << "06/30/2010"
            << "1"
            << "" << ample << true << QStringList{"400.00", "6000.00", "4000.00", "3000.00"}
            << QStringList{"8600.00", "2000.00", "2000.00", "2000.00"};
        // The room limit would be 300 × 45 = 13500 but only 1,500.00 was charged. A capped cell
        // takes the Actual's text with its comma, while the patient column is calculated and has
        // none: 9000 − 1500 = 7500.00.
        QTest::newRow("capped at the Actual, separators kept")
            << 1 << "O"
            << "06/30/2010"
            << "45"
            << "" << QStringList{"1,500.00", "900.00", "1800.00", "250.00"} << true
            << QStringList{"1,500.00", "900.00", "1800.00", "250.00"}
            << QStringList{"7500.00", "7100.00", "4200.00", "4750.00"};
        // Zero days still write 0.00 in the room cell, not a blank, and leave the other three
        // limits alone.
        QTest::newRow("days 0: no room and board")
            << 1 << "O"
            << "06/30/2010"
            << "0"
            << "" << ample << true << QStringList{"0.00", "2700.00", "1800.00", "1000.00"}
            << QStringList{"9000.00", "5300.00", "4200.00", "4000.00"};
        // The expected 4200.00 is the amount seeded for type 2, RUV 31 to 80, which carries the
        // date 1 January 2011; the band index 2 comes from the letter I. Changing that seed
        // changes this row. The patient's O.R. share is 5000 − 4200 = 800.
        QTest::newRow("RUV in the case type's band")
            << 1 << "I"
            << "06/30/2010"
            << "1"
            << " 40" << ample << true << QStringList{"400.00", "6000.00", "4000.00", "4200.00"}
            << QStringList{"8600.00", "2000.00", "2000.00", "800.00"};
        // The highest seeded band ends at 500, so 900 finds none. The O.R. limit is then 0.00 and
        // the patient carries the full 5000.
        QTest::newRow("RUV outside every band: O.R. 0.00")
            << 1 << "O"
            << "06/30/2010"
            << "1"
            << " 900" << ample << true << QStringList{"300.00", "2700.00", "1800.00", "0.00"}
            << QStringList{"8700.00", "5300.00", "4200.00", "5000.00"};
        // 1 January 2009 lies before the first schedule of 5 April 2009. The cells stay blank
        // instead of turning to 0.00, so "no schedule" can be told from "nothing covered".
        QTest::newRow("before the schedule: nothing written")
            << 1 << "O"
            << "01/01/2009"
            << "5"
            << "" << ample << false << QStringList{"", "", "", ""} << QStringList{"", "", "", ""};
    }
    void limits() {
        // The shared checker takes the loader as a function; the lambda only swaps the first two
        // arguments into the order loadSchedule expects.
        computationtest::checkLimitRow(
            true, [](int memberType, const QString& letter, const QString& date, const QString& ruv) {
                return loadSchedule(letter, memberType, date, ruv);
            });
    }

    void limitsWithoutChoiceOrBands() {
        // The rates are built by hand without any O.R. rows, a state the tables seeded in init
        // would not give.
        ScheduleRates rates;
        rates.found = true;
        rates.roomAndBoard = Money::fromText("300");
        rates.drugs = Money::fromText("2700");
        rates.others = Money::fromText("1800");
        // no case type chosen: no limit written, the caps, the O.R. zero and the patient column still run
        TextTable t = grid(kBill, {"100.00", "", "", ""});
        // 200 covered against an Actual of 100 shows that the cap still works without a case type:
        // the cell drops to 100.00 and the patient pays 9000 − 100 = 8900. The blank O.R. cell
        // becomes 0.00.
        t.setText(1, PhilHealth, "200.00");
        applyLimits(t, Policy::datedInPatient(), rates, {nullptr, "5", ""}, false);
        QCOMPARE(column(t, PhilHealth), (QStringList{"100.00", "", "", "0.00"}));
        QCOMPARE(column(t, Patient), (QStringList{"8900.00", "8000.00", "6000.00", "5000.00"}));
        // no O.R. rate rows: the O.R. cell keeps its amount, still capped
        TextTable u = grid(kBill, {"9000.00", "8000.00", "6000.00", "700.00"});
        // In contrast to the blank O.R. cell above, an amount already there is kept and only
        // capped: 900 against an Actual of 700 gives 700.00.
        u.setText(4, PhilHealth, "900.00");
        applyLimits(u, Policy::datedInPatient(), rates, {caseTypeOfLetter("O"), "1", ""}, false);
        QCOMPARE(u.text(4, PhilHealth), QString("700.00"));
        // days changed: room and board alone
        TextTable v = grid(kBill, kBill);
        // A marker in the drugs cell: if the days' pass wrote more than room and board, 10.00
        // would be replaced by 2700. Room becomes 300 × 3 = 900, and only its patient share is
        // written, 8100.
        v.setText(2, PhilHealth, "10.00");
        applyLimits(v, Policy::datedInPatient(), rates, {caseTypeOfLetter("O"), "3", ""}, true);
        QCOMPARE(column(v, PhilHealth), (QStringList{"900.00", "10.00", "", "0.00"}));
        QCOMPARE(column(v, Patient), (QStringList{"8100.00", "", "", ""}));
    }

    // Two different rules are covered. Leaving a cell corrects the amount only when it is above
    // the actual, and then to the lower of actual and rate. After slashing, the old amount is
    // ignored and the lower of the two is written outright.
    void recapping_data() {
        QTest::addColumn<bool>("afterSlashing");
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("covered");
        QTest::addColumn<QString>("result");
        QTest::newRow("leaving: above the actual, the actual") << false << "500.00"
                                                               << "550.00"
                                                               << "500.00";
        QTest::newRow("leaving: above both, the rate") << false << "1,700.00"
                                                       << "1900.00"
                                                       << "1000.00";
        // 1650 is above the rate of 1000 but within the actual of 1700, so it stays: the rate
        // alone does not limit an amount on leaving.
        QTest::newRow("leaving: within the actual, kept above the rate") << false << "1700.00"
                                                                         << "1650.00"
                                                                         << "1650.00";
        QTest::newRow("slashed: the actual below the rate") << true << "320.50"
                                                            << "10.00"
                                                            << "320.50";
        QTest::newRow("slashed: the rate below the actual") << true << "1,700.00"
                                                            << "10.00"
                                                            << "1000.00";
    }
    void recapping() {
        QFETCH(bool, afterSlashing);
        QFETCH(QString, actual);
        QFETCH(QString, covered);
        QFETCH(QString, result);
        TextTable t = grid(kBill, {"", actual, actual, ""});
        t.setText(2, PhilHealth, covered);
        t.setText(3, PhilHealth, covered);
        // Both rates are 1000, and rows 2 and 3 get the same input, so one expected result serves
        // drugs and others alike.
        const Money drugs = Money::fromText("1000"), others = Money::fromText("1000");
        if (afterSlashing)
            capToRates(t, Policy::datedInPatient(), drugs, others);
        else
            recapToRates(t, Policy::datedInPatient(), drugs, others);
        QCOMPARE(t.text(2, PhilHealth), result);
        QCOMPARE(t.text(3, PhilHealth), result);
    }

    void recalculationAndClearing() {
        TextTable t = grid(kBill, {"1.00", "1.00", "1.00", "1.00"});
        // Written with a comma to show that the totals read separated amounts: four times 1,000.00
        // has to give 4000.00.
        for (int r = 1; r <= 4; ++r) t.setText(r, PhilHealth, QStringLiteral("1,000.00"));
        // The patient shares become 8000, 7000, 5000 and 4000, which add up to the 24000.00
        // checked below.
        recalculate(t, Policy::datedInPatient(), true);
        QCOMPARE(t.text(5, PhilHealth), QString("4000.00"));
        QCOMPARE(t.text(5, ActualHB), QString());  // the case-type step totals Actual HB
        QCOMPARE(t.text(1, Patient), QString("8000.00"));
        // the Patient cells come before the TOTAL: it is the sum of this recalculation's
        QCOMPARE(t.text(5, Patient), QString("24000.00"));
        // The last argument is the row to spare. Room and board keeps its 1,000.00 and its text;
        // the other cells go to 0.00, their patient shares return to the full bill, and the total
        // falls to 1000.00.
        clearPhilHealth(t, Policy::datedInPatient(), true, Policy::datedInPatient().rowOf(1));
        QCOMPARE(column(t, PhilHealth), (QStringList{"1,000.00", "0.00", "0.00", "0.00"}));
        QCOMPARE(column(t, Patient), (QStringList{"8000.00", "8000.00", "6000.00", "5000.00"}));
        QCOMPARE(t.text(5, PhilHealth), QString("1000.00"));
        QCOMPARE(*operationSizeAmount("1"), Money::fromText("1200"));
        QCOMPARE(*operationSizeAmount("3"), Money::fromText("3500"));
        // An empty size gives no amount at all, not zero, so a caller has to test the result
        // before dereferencing it.
        QVERIFY(!operationSizeAmount(""));
        // 1 March to 20 April is 50 days, cut to 45. Leaving on the day of arrival counts 0.
        QCOMPARE(stayDays(QDate(2010, 3, 1), QDate(2010, 4, 20)), 45);
        QCOMPARE(stayDays(QDate(2010, 3, 1), QDate(2010, 3, 1)), 0);
    }

    // The package split and the statement-of-account split of the dated schedule: the worked
    // examples, a split that never adds up (bounded, the residue on the largest bill) and a zero bill
    // (the package leaves the cells, the statement share writes 0.00).
    void packageSplit_data() {
        QTest::addColumn<QStringList>("actualHB");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<int>("fromRow");  // 1 the package over four rows, 2 the statement share
        QTest::addColumn<QStringList>("shares");
        QTest::newRow("package 1000 over its bill") << QStringList{"500.00", "300.00", "200.00", "0.00"} << "1000" << 1
                                                    << QStringList{"500.00", "300.00", "200.00", "0.00"};
        // The split stops at the bill: 5000 offered against 1000 charged covers 1000, and each row
        // gets its own charge.
        QTest::newRow("package above the bill") << QStringList{"500.00", "300.00", "200.00", "0.00"} << "5000" << 1
                                                << QStringList{"500.00", "300.00", "200.00", "0.00"};
        // 10 is cut to the bill of 3. The shares equal 3 × 0.33 and 3 × 0.67, so they differ
        // slightly from the charges 1.00 and 2.00 but still sum to 3.00.
        QTest::newRow("package above 3 over 1 and 2")
            << QStringList{"1.00", "2.00", "0.00", "0.00"} << "10" << 1 << QStringList{"0.99", "2.01", "0.00", "0.00"};
        // Each row's third of 100 is 33.33, which leaves 0.01 over however the shares are rounded.
        // The odd cent goes to the first of the equal largest bills: 33.34.
        QTest::newRow("three equal bills: bounded, residue on the first largest")
            << QStringList{"50.00", "50.00", "50.00", "0.00"} << "100" << 1
            << QStringList{"33.34", "33.33", "33.33", "0.00"};
        // a package over no bill stops before its first share: the cells stay as they were
        QTest::newRow("zero bill") << QStringList{"0.00", "0.00", "0.00", "0.00"} << "1000" << 1
                                   << QStringList{"", "", "", ""};
        // The split starts at row 2, so the 700.00 in row 1 takes no part. Rows 2 and 3 hold only
        // 3.00 together, so 100 covers them in full.
        QTest::newRow("statement share after manual allocation")
            << QStringList{"700.00", "1.00", "2.00", "0.00"} << "100" << 2 << QStringList{"", "1.00", "2.00", "0.00"};
        QTest::newRow("statement share of three equal bills")
            << QStringList{"", "50.00", "50.00", "50.00"} << "100" << 2 << QStringList{"", "33.34", "33.33", "33.33"};
        QTest::newRow("statement share, zero bill")
            << QStringList{"", "0.00", "0.00", "0.00"} << "100" << 2 << QStringList{"", "0.00", "0.00", "0.00"};
    }
    void packageSplit() {
        QFETCH(QStringList, actualHB);
        QFETCH(QString, amount);
        QFETCH(int, fromRow);
        QFETCH(QStringList, shares);
        TextTable t = grid(actualHB, {});
        const Policy p = Policy::datedInPatient();
        // fromRow also selects the function under test: 1 runs the package split, 2 the statement
        // share.
        const Spread s = fromRow == 1 ? distribute(t, p, Money::fromText(amount))
                                      : spreadCompensable(t, p, Money::fromText(amount), fromRow, false);
        // Bounds the search for a precision at which the shares add up; a split that never does
        // must still end.
        QVERIFY(s.precision <= kLastPrecision + 1);
        // shares always lists four rows, hence r - 1, and its first entry is not compared when the
        // split starts at row 2. Each share has to reach both the PhilHealth and the Actual
        // column.
        for (int r = fromRow; r <= 4; ++r) {
            QCOMPARE(t.text(r, PhilHealth), shares[r - 1]);
            QCOMPARE(t.text(r, Actual), shares[r - 1]);
        }
        // the package split leaves the patient's shares to the screen's recalculation
        if (fromRow == 1) QCOMPARE(t.text(1, Patient), QString());
    }

    void savedComputation_data() {
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<bool>("shown");
        // The enum is carried as an int, so it needs no meta-type registration to be a test
        // column.
        QTest::addColumn<int>("choice");
        QTest::newRow("nothing saved") << false << "I" << true << int(SavedChoice::Compute);
        QTest::newRow("the saved case type") << true << "I" << false << int(SavedChoice::ShowSaved);
        QTest::newRow("another right after the saved amounts")
            << true << "O" << true << int(SavedChoice::ShowSavedOnce);
        QTest::newRow("another: ask") << true << "O" << false << int(SavedChoice::Ask);
        QTest::newRow("none chosen: ask") << true << "" << false << int(SavedChoice::Ask);
    }
    void savedComputation() {
        QFETCH(bool, saved);
        QFETCH(QString, letter);
        QFETCH(bool, shown);
        QFETCH(int, choice);
        QCOMPARE(int(savedChoice(saved, letter, QStringLiteral("I"), shown)), choice);
    }

    // The surgeons' shared budget of 16000 and the anesthesiologist's ceiling of 5000.
    // The visit's limits: no room and board; the O.R. limit is the RUV's rate of the first band
    // whatever the case type (empty without RUV), the band rate only without O.R. rate rows.
    void visitLimits_data() {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("ruv");
        QTest::addColumn<QStringList>("actual");
        QTest::addColumn<QStringList>("medicare");
        QTest::addColumn<QStringList>("patient");
        const QStringList ample{"8000.00", "6000.00", "5000.00"};
        QTest::newRow("no RUV: the O.R. cell stays empty")
            << "O"
            << "" << ample << QStringList{"2700.00", "1800.00", ""} << QStringList{"5300.00", "4200.00", "5000.00"};
        // RUV 40 gives 3000.00, the type 1 rate for 31 to 80, although the letter is I. The
        // admission's row with the same letter and RUV expects 4200.00, so the two loaders must
        // not be merged.
        QTest::newRow("intensive with RUV 40: the first band's rate, not its own")
            << "I"
            << " 40" << ample << QStringList{"6000.00", "4000.00", "3000.00"}
            << QStringList{"2000.00", "2000.00", "2000.00"};
        // Unlike on the admission, the capped cell is written anew without its comma: 1,500.00
        // becomes 1500.00. A blank Actual caps others at 0.00, so the patient pays all 6000.
        QTest::newRow("capped at the Actual; an empty Actual counts 0")
            << "O"
            << " 40" << QStringList{"1,500.00", "", "250.00"} << QStringList{"1500.00", "0.00", "250.00"}
            << QStringList{"6500.00", "6000.00", "4750.00"};
    }
    void visitLimits() {
        QFETCH(QString, letter);
        QFETCH(QString, ruv);
        QFETCH(QStringList, actual);
        QFETCH(QStringList, medicare);
        QFETCH(QStringList, patient);
        const ScheduleRates rates = loadVisitSchedule(letter, 1, "06/30/2010", ruv);
        // Without O.R. rate rows the limit would come from the case type's band, and the rows
        // would be testing another path.
        QVERIFY(rates.found && rates.orRatesCount > 0);
        const Policy visit = Policy::datedOutPatient();
        TextTable t(5, 5);
        for (int r = 0; r < 3; ++r) {
            // The visit's grid has no room and board, so kBill's first entry is skipped: row 1 is
            // billed 8000, row 2 6000 and row 3 5000. Row 4 is the TOTAL.
            t.setText(r + 1, ActualHB, kBill.value(r + 1));
            t.setText(r + 1, Actual, actual.value(r));
        }
        applyVisitLimits(t, visit, rates, caseTypeOfLetter(letter), false);
        QStringList gotMedicare, gotPatient;
        for (int r = 1; r <= 3; ++r) gotMedicare << t.text(r, PhilHealth), gotPatient << t.text(r, Patient);
        QCOMPARE(gotMedicare, medicare);
        QCOMPARE(gotPatient, patient);
        // the days' pass writes nothing on the visit
        TextTable u(5, 5);
        applyVisitLimits(u, visit, rates, caseTypeOfLetter(letter), true);
        QCOMPARE(u.text(1, PhilHealth), QString());
    }
    void visitLimitsWithoutORRows() {
        // orRatesCount is left as constructed, which is what sends the O.R. limit to orBands. The
        // letter D takes the fourth band, 12000.
        ScheduleRates rates;
        rates.found = true;
        rates.drugs = Money::fromText("2700");
        rates.others = Money::fromText("1800");
        rates.orBands = {Money::fromText("1000"), Money::fromText("3000"), Money::fromText("7000"),
                         Money::fromText("12000")};
        rates.ruvRate = QStringLiteral("999");  // not asked without O.R. rate rows
        TextTable t(5, 5);
        // 20000 is above each limit, so no cap hides which rate was chosen.
        for (int r = 1; r <= 3; ++r) t.setText(r, Actual, QStringLiteral("20000.00"));
        applyVisitLimits(t, Policy::datedOutPatient(), rates, caseTypeOfLetter("D"), false);
        QCOMPARE(t.text(3, PhilHealth), QString("12000.00"));
        QCOMPARE(t.text(4, PhilHealth), QString());  // the TOTAL waits for the recalculation
        // the visit's recalculation: totals of Medicare, Patient and Actual, then the Patient cells
        recalculate(t, Policy::datedOutPatient(), true);
        // 2700 + 1800 + 12000 = 16500. No hospital bill was entered, so the patient cells are zero
        // minus the covered amounts, and their total is −16500.
        QCOMPARE(t.text(4, PhilHealth), QString("16500.00"));
        QCOMPARE(t.text(4, Patient), QString("-16500.00"));  // the Patient cells the limits wrote
        QCOMPARE(t.text(3, Patient), QString("-12000.00"));
    }

    // The visit's fees: units × PCF, only the first surgeon and anesthesiologist, written over what
    // the row holds; XEB passes over billed rows only, FARNEB writes no fee on billed rows.
    void visitFees_data() {
        QTest::addColumn<QStringList>("rows");  // type:actual:medicare
        QTest::addColumn<QString>("client");
        QTest::addColumn<QStringList>("medicare");
        // The first surgeon gets the whole fee of 10000 and the anesthesiologist 30 percent of it,
        // 3000. S2 is not a first one, so its 700.00 stays. On unbilled rows the client makes no
        // difference.
        const QStringList unbilled{"S:0.00:", "A:0.00:", "S2:0.00:700.00"};
        for (const char* client : {"", "XEB", "FARNEB", "ZUH"})
            QTest::addRow("unbilled rows, client '%s'", client)
                << unbilled << client << QStringList{"10000.00", "3000.00", "700.00"};
        QTest::newRow("billed surgeon: the fee over 500.00")
            << QStringList{"S:12000.00:500.00"} << "ZUH" << QStringList{"10000.00"};
        QTest::newRow("billed surgeon, FARNEB: kept")
            << QStringList{"S:12000.00:500.00"} << "FARNEB" << QStringList{"500.00"};
        // The fee is 10000 but only 4000 was billed, so 4000 is written. A2 is left blank, as it
        // is not the first anesthesiologist.
        QTest::newRow("billed below the fee: the actual")
            << QStringList{"S:4000.00:", "A2:0.00:"} << "" << QStringList{"4000.00", ""};
        // The client's rule works row by row: the billed surgeon stays blank while the unbilled
        // anesthesiologist still gets 3000.
        QTest::newRow("billed surgeon, XEB: passed over")
            << QStringList{"S:12000.00:", "A:0.00:"} << "XEB" << QStringList{"", "3000.00"};
    }
    void visitFees() {
        QFETCH(QStringList, rows);
        QFETCH(QString, client);
        QFETCH(QStringList, medicare);
        // 250 units × 40 = 10000. The units come with a leading blank, which must not spoil the
        // number, and the fee is checked by itself before the rows are.
        const Money fee = visitRvuFee(QStringLiteral(" 250"), 40);
        QCOMPARE(fee, Money::fromText("10000"));
        TextTable t = computationtest::doctorRows(rows);
        computeRvuFees(t, int(rows.size()), fee, visitFeeRules(client == "XEB", client == "FARNEB"));
        QStringList got;
        for (int r = 1; r <= rows.size(); ++r) got << t.text(r, 3);
        QCOMPARE(got, medicare);
    }

    // The visit's window by its notices: the designed layout, or one of four, and whether the
    // benefits list is loaded; the days are asked only when another computed visit exists.
    void visitNoticeLayouts_data() {
        QTest::addColumn<bool>("otherVisits");
        QTest::addColumn<bool>("otherHospital");
        // −1 means the days must not be asked for; a real count means they are asked exactly once.
        QTest::addColumn<int>("days");
        QTest::addColumn<int>("height");  // 0: the designed layout stays
        QTest::addColumn<int>("picture1Top");
        QTest::addColumn<int>("picture2Top");
        QTest::addColumn<int>("frame2Top");
        QTest::addColumn<bool>("benefitsList");
        QTest::newRow("no notice asked: designed layout") << false << false << -1 << 0 << 0 << 0 << 0 << false;
        // At 91 days there is no notice, yet a layout is still set, and it differs from the
        // untouched designed window. Only the first row leaves the layout out.
        QTest::newRow("other visits 91 days back: no notice")
            << true << false << 91 << 9240 << 9930 << 9480 << 3420 << false;
        QTest::newRow("other visits 90 days back: 90-day notice")
            << true << false << 90 << 9820 << 3420 << 9480 << 3960 << true;
        QTest::newRow("other hospital alone") << false << true << -1 << 9820 << 9930 << 3420 << 3960 << false;
        QTest::newRow("other hospital, visits 91 days back")
            << true << true << 91 << 9820 << 9930 << 3420 << 3960 << false;
        // frame2Top moves down with the notices shown: 3420 with none, 3960 with one, 4420 with
        // both. The first picture is at 3420 whenever the 90-day notice applies.
        QTest::newRow("both notices") << true << true << 90 << 10360 << 3420 << 3960 << 4420 << true;
    }
    void visitNoticeLayouts() {
        QFETCH(bool, otherVisits);
        QFETCH(bool, otherHospital);
        QFETCH(int, days);
        QFETCH(int, height);
        QFETCH(int, picture1Top);
        QFETCH(int, picture2Top);
        QFETCH(int, frame2Top);
        QFETCH(bool, benefitsList);
        int asked = 0;
        // The days come through a callback, so that they are fetched only when needed; the counter
        // proves how often.
        const Notices n = visitNotices(otherVisits, otherHospital, [&] {
            ++asked;
            return days;
        });
        QCOMPARE(asked, days < 0 ? 0 : 1);
        QCOMPARE(n.ninetyDays, benefitsList);
        QCOMPARE(n.layout.has_value(), height > 0);
        // Without a layout there is nothing more to compare, and the lines below would dereference
        // an empty optional.
        if (!n.layout) return;
        QCOMPARE(n.layout->height, height);
        QCOMPARE(n.layout->picture1Top, picture1Top);
        QCOMPARE(n.layout->picture2Top, picture2Top);
        QCOMPARE(n.layout->frame2Top, frame2Top);
    }

    // Another computed visit of the patient: of the visit's year, or at most 90 days before it.
    void otherComputedVisits_data() {
        QTest::addColumn<QDate>("earlier");  // the earlier visit's date; invalid: none
        QTest::addColumn<double>("share");   // its insurer's drugs
        QTest::addColumn<bool>("other");
        QTest::addColumn<bool>("othersMissing");  // the earlier visit's other shares never written (Null)
        // A January date makes the 90 days reach into the year before: 22 October 2011 is 90 days
        // back and counts, 21 October is 91 and does not. Later in the year the same-year rule
        // would hide this limit.
        const QDate visit(2012, 1, 20);
        QTest::newRow("only this visit computed") << QDate() << 0.0 << false << false;
        QTest::newRow("same year") << QDate(2012, 1, 2) << 100.0 << true << false;
        QTest::newRow("last year, 90 days back") << visit.addDays(-90) << 100.0 << true << false;
        QTest::newRow("last year, 91 days back") << visit.addDays(-91) << 100.0 << false << false;
        QTest::newRow("same year without a share") << QDate(2012, 1, 2) << 0.0 << false << false;
        // a missing share counts 0: the drugs' share alone makes the visit a computed one
        QTest::newRow("same year, the other shares missing") << QDate(2012, 1, 2) << 100.0 << true << true;
    }
    void otherComputedVisits() {
        QFETCH(QDate, earlier);
        QFETCH(double, share);
        QFETCH(bool, other);
        QFETCH(bool, othersMissing);
        const QDate visit(2012, 1, 20);
        // Stores a visit with its computed shares. When missing is set, the others and O.R.
        // columns are left out of the insert, so they stay Null instead of 0.
        const auto computed = [](const QString& key, const QDate& on, double drugs, bool missing) {
            fixture::visit(key, QStringLiteral("H-7"), on.startOfDay());
            if (missing)
                fixture::insert(QStringLiteral("Medicare.tbMedActual"), {{"IDNum", key}, {"MedDrug", drugs}});
            else
                fixture::insert(QStringLiteral("Medicare.tbMedActual"),
                                {{"IDNum", key}, {"MedDrug", drugs}, {"MedOthers", 0}, {"MedOR", 0}});
        };
        // The visit under test has a share of its own, so the first row also proves that it does
        // not count itself.
        computed(QStringLiteral("7001B"), visit, 50, false);
        if (earlier.isValid()) computed(QStringLiteral("7000B"), earlier, share, othersMissing);
        // The qualified name is needed: inside this class the plain one finds the test slot, which
        // hides the function being tested.
        QCOMPARE(computation::dated::otherComputedVisits(QStringLiteral("7001B"), QStringLiteral("H-7"), visit), other);
    }

    void fees_data() {
        computationtest::feeColumns();
        QTest::newRow("two surgeons share the budget")
            << 10000.0 << QStringList{"S:12000.00:", "S2:9000.00:"} << 0 << QStringList{"10000.00", "9000.00"};
        // The fee of 20000 is above the surgeons' budget, so the row gets 16000.
        QTest::newRow("surgeon without actual: the budget")
            << 20000.0 << QStringList{"S:0.00:"} << 1 << QStringList{"16000.00"};
        // 30 percent of 20000 is 6000, which the ceiling cuts to 5000.
        QTest::newRow("anesthesiologist above the ceiling")
            << 20000.0 << QStringList{"A:0.00:"} << 0 << QStringList{"5000.00"};
        QTest::newRow("anesthesiologist: 30 percent")
            << 10000.0 << QStringList{"A:0.00:"} << 0 << QStringList{"3000.00"};
        // A billed amount is taken as it is: 8000 is above both the 30 percent, 3000, and the
        // ceiling of 5000.
        QTest::newRow("anesthesiologist with an actual: the actual")
            << 10000.0 << QStringList{"A:8000.00:"} << 0 << QStringList{"8000.00"};
        // The first surgeon keeps the 500 already entered, but the budget is reduced by the full
        // fee of 10000, so 16000 − 10000 = 6000 is left for the second.
        QTest::newRow("surgeon's own amount kept, the budget spent")
            << 10000.0 << QStringList{"S:12000.00:500.00", "S2:0.00:"} << 0 << QStringList{"500.00", "6000.00"};
        QTest::newRow("fee not written for ZUH and FARNEB")
            << 10000.0 << QStringList{"S:12000.00:", "A:0.00:"} << 1 << QStringList{"", ""};
        QTest::newRow("physicians and untyped rows untouched")
            << 10000.0 << QStringList{"P:0.00:", ":0.00:"} << 0 << QStringList{"", ""};
        QTest::newRow("XEB: nothing changes")
            << 20000.0 << QStringList{"S:0.00:", "A:0.00:"} << 2 << QStringList{"", ""};
    }
    // The function is passed in, so the shared checker can run the same kind of rows against
    // another schedule's fees.
    void fees() { computationtest::checkFeeRow(computeRvuFees); }

    // Each entry of the menu on a row, with the types of the rows: the code written or the refusal.
    void doctorTypes_data() {
        QTest::addColumn<bool>("visit");
        QTest::addColumn<QStringList>("types");  // the rows' types; the current row is row 1
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("written");  // the current row's type afterwards
        QTest::addColumn<QString>("refusal");
        const auto row = [](const char* name, bool visit, QStringList types, const char* entry, const char* written,
                            const char* refusal) {
            QTest::newRow(name) << visit << types << entry << written << refusal;
        };
        row("physician", false, {"", "S"}, "mnuPhysician", "P", "");
        // The current row does not count as another holder of the type, so tagging it again
        // succeeds.
        row("physician again on its row", false, {"P", ""}, "mnuPhysician", "P", "");
        row("surgeon taken", false, {"", "S"}, "mnuSurgeon", "", "This item is already tagged!");
        row("surgeon taken, visit", true, {"", "S"}, "mnuSurgeon", "", "This item is already tag!");
        row("cardiologist taken", false, {"", "C"}, "mnuCardio", "", "This item is already tagged!");
        row("anesthesiologist taken", false, {"", "A"}, "mnuAnes", "", "This item is already tag!");
        // Types are compared exactly: neither "p" nor "P " in another row makes the physician
        // taken.
        row("lower case does not count", false, {"", "p", "P "}, "mnuPhysician", "P", "");
        // Row 1 is the only physician, and turning it into P2 would leave none, so the P has to be
        // on another row.
        row("physician 2 on the only physician", false, {"P", ""}, "mnuPhysician2", "P",
            "Physician is still available!");
        row("physician 2", false, {"", "P"}, "mnuPhysician2", "P2", "");
        row("surgeon 2 without a surgeon", false, {"", ""}, "mnuSurgeon2", "", "Surgeon is still available!");
        row("cardiologist 2 on the cardiologist", false, {"C", "C"}, "mnuCardio2", "C",
            "Cardiologist is still available!");
        // The admission and the visit part here: with an A on both rows the admission writes A2,
        // while the visit's next row refuses the same tagging.
        row("anesthesiologist 2 on an anesthesiologist", false, {"A", "A"}, "mnuAnes2", "A2", "");
        row("anesthesiologist 2 on an anesthesiologist, visit", true, {"A", "A"}, "mnuAnes2", "A",
            "Anesthesiologist is still available!");
        row("physician 3 without physician 2", false, {"", "P"}, "mnuPhysician3", "",
            "Physician/Physician2 is  still available!");
        row("surgeon 3 taken", false, {"", "S", "S2", "S3"}, "mnuSurgeon3", "", "Surgeon/Surgeon2 is still Available!");
        row("cardiologist 3", false, {"", "C", "C2"}, "mnuCardio3", "C3", "");
        row("cardiologist 3 refused", false, {"", "C"}, "mnuCardio3", "",
            "Cardiologist/Cardiologist2 is  still available!");
        row("anesthesiologist 3 refused", false, {"", "A"}, "mnuAnes3", "",
            "Anesthesiologist/Anesthesiologist2 is still available!");
        // A refusal without a message: neither a text nor a type appears, so only the result's
        // written flag tells it from success.
        row("surgeon 4 without surgeon 3: silently", false, {"", "S", "S2"}, "mnuSurgeon4", "", "");
        row("anesthesiologist 5", false, {"", "A", "A2", "A3", "A4"}, "mnuAnes5", "A5", "");
        row("blank", false, {"S", "S2"}, "mnuBlank", "", "");
    }
    void doctorTypes() {
        QFETCH(bool, visit);
        QFETCH(QStringList, types);
        QFETCH(QString, entry);
        QFETCH(QString, written);
        QFETCH(QString, refusal);
        // Row 0 is the heading, hence one row more than there are types; the types sit in column
        // 4.
        TextTable t(int(types.size()) + 1, 6);
        for (int r = 0; r < types.size(); ++r) t.setText(r + 1, 4, types[r]);
        const DoctorTypeItem* item = doctorTypeItem(visit ? outPatientDoctorTypes() : inPatientDoctorTypes(), entry);
        // A misspelt or missing menu entry ends the test here, before the pointer is used.
        QVERIFY(item);
        const TagResult result = tagDoctorType(t, 4, int(types.size()), 1, *item);
        QCOMPARE(t.text(1, 4), written);
        QCOMPARE(result.refusal, refusal);
        // written is expected only if no refusal came and the cell now holds the entry's code. For
        // the silent refusal the cell stays blank and differs from that code, so the flag must be
        // false.
        QCOMPARE(result.written, refusal.isEmpty() && written == item->code);
    }

    void menusAndFixedFees() {
        // The counts guard the menus as a whole: an entry added or lost shows here even if no row
        // above uses it.
        QCOMPARE(inPatientDoctorTypes().size(), 20);  // no fifth cardiologist
        QVERIFY(!doctorTypeItem(inPatientDoctorTypes(), "mnuCardio5"));
        QCOMPARE(outPatientDoctorTypes().size(), 9);
        // the first schedule's: no cardiologist, the same rules and texts
        QCOMPARE(firstScheduleDoctorTypes(false).size(), 16);
        QCOMPARE(firstScheduleDoctorTypes(true).size(), 7);
        QVERIFY(!doctorTypeItem(firstScheduleDoctorTypes(false), "mnuCardio"));
        QCOMPARE(doctorTypeItem(firstScheduleDoctorTypes(true), "mnuSurgeon")->refusal,
                 QString("This item is already tag!"));
        // The physician's fee is 750 for 3 and 1000 for 4, and stays 1000 for 5. With the last
        // argument true, even 9 gives just 250.
        QCOMPARE(*fixedFirstFee("P", "3", "", false), Money::fromText("750"));
        QCOMPARE(*fixedFirstFee("P", "4", "", false), Money::fromText("1000"));
        QCOMPARE(*fixedFirstFee("P", "5", "", false), Money::fromText("1000"));
        QCOMPARE(*fixedFirstFee("P", "9", "", true), Money::fromText("250"));
        // A surgeon without units has a fee of zero, which is a result; type C below gives no
        // result at all.
        QCOMPARE(*fixedFirstFee("S", "1", "", false), Money());
        QCOMPARE(*fixedFirstFee("S", "1", " 12.5", false), Money::fromText("480"));  // 12.5 → 12
        // 10 units × 40 = 400, and 30 percent of that is 120. The surgeon's 480 above is 12 × 40
        // once the half unit is dropped.
        QCOMPARE(*fixedFirstFee("A", "1", " 10", false), Money::fromText("120"));
        QVERIFY(!fixedFirstFee("C", "1", " 10", false));
    }
};

PHIC_TEST(tst_DatedRateCore)

#include "tst_DatedRateCore.moc"
