// The first schedule's rules without widgets: the limits of member type × case type from the seeded
// rate tables (case D's own row, the O.R. fixed amounts by case, the RUV's band) capped at the actual
// charges, the surgeons' and anesthesiologists' fees with their two balances, the previous-confinement
// notices and the report of Part 3 and 4.
#include "ComputationForm.h"
#include "ComputationTest.h"
#include "FirstScheduleCore.h"
#include "Fixture.h"
#include "TestMain.h"

#include <QTest>

using namespace computation;

namespace {

// The room argument is the amount of one day, multiplied later by the days asked for, while drugs
// and others are whole limits. The category is the case letter as the loaders look it up: O, I, C
// or D.
void rate(const QString& type, const QString& category, double room, double drugs, double others) {
    fixture::insert(
        QStringLiteral("Medicare.tbMedRates"),
        {{"Type", type}, {"Category", category}, {"RoomAndBoard", room}, {"Drugs", drugs}, {"Others", others}});
}

// The Actual HB column is fixed here, so a test that uses this grid varies just the Actual charges
// that cap the limits.
TextTable grid(const QStringList& actual) {
    return computationtest::chargesGrid({"9000.00", "8000.00", "6000.00", "5000.00"}, actual);
}
using computationtest::categoryColumn;

/// The visit's grid (Drugs, Xray/Lab/Others, O.R., TOTAL) with its Actual HB and Actual columns.
TextTable visitGrid(const QStringList& actualHB, const QStringList& actual) {
    // Row 0 is the heading and row 4 the TOTAL, so the loop fills rows 1 to 3 and leaves the TOTAL
    // blank until a recalculation. value() gives an empty text for an index past the list's end,
    // so a short list means blank cells.
    TextTable t(5, 5);
    for (int r = 0; r < 3; ++r) {
        t.setText(r + 1, ActualHB, actualHB.value(r));
        t.setText(r + 1, Actual, actual.value(r));
    }
    return t;
}

}  // namespace

// QtTest pairs each slot with the one of the same name ending in _data and runs it once per row
// added there, so renaming one of a pair without the other loses its rows. The class sits in a
// .cpp file, which is why the moc output has to be included at the end.
class tst_FirstScheduleCore : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls this before every data row, not once per slot, so each row starts from these
    // same seeds. The expected texts below are worked out from these amounts; changing one here
    // changes the results of several tests.
    void init() {
        computationtest::setUp();
        rate("1", "O", 300, 2700, 1800);
        rate("1", "I", 300, 5400, 3600);
        rate("1", "C", 300, 14000, 14000);
        // The only case D row in the rates table. Members of types 2 and 4 are expected to get
        // these amounts as well, so giving another type its own D row would defeat those tests.
        rate("1", "D", 500, 20000, 15000);
        rate("2", "O", 400, 3000, 2000);  // member type 2: no case D row of its own, no O.R. amounts
        const double orFixed[] = {1000, 1500, 2500, 4000};
        const char* letters[] = {"O", "I", "C", "D"};
        for (int i = 0; i < 4; ++i)
            fixture::insert(QStringLiteral("Medicare.tbMedORFixedRates"),
                            {{"Type", "1"}, {"CaseType", letters[i]}, {"Item", i + 1}, {"Amount", orFixed[i]}});
        // member type 4: the visit's worked examples
        rate("4", "O", 0, 1000, 500);
        // The drugs limit of 2500 lies above the 1500.00 of Actual HB in the visit's grid, which
        // is how a negative Patient cell comes about.
        rate("4", "I", 0, 2500, 700);
        // Gives 300, 400, 500 and 600 for items 1 to 4, all different from member type 1's
        // amounts, so an O.R. share read from the wrong member type shows up.
        for (int i = 0; i < 4; ++i)
            fixture::insert(QStringLiteral("Medicare.tbMedORFixedRates"),
                            {{"Type", "4"}, {"CaseType", letters[i]}, {"Item", i + 1}, {"Amount", 300 + 100 * i}});
        // the bands' type is the case number
        for (auto [type, from, to, amount] : {std::tuple{"1", 0, 30, 1200}, {"1", 31, 80, 1500}, {"2", 31, 80, 2600}})
            fixture::insert(QStringLiteral("Medicare.tbMedORRates"),
                            {{"Type", type}, {"FromRUV", from}, {"ToRUV", to}, {"RUVRate", amount}});
    }

    // The limits of member type × case type, capped at the Actual; the Patient column follows.
    void limits_data() {
        // The columns come from the shared helper, and the false passed here goes with the false
        // given to checkLimitRow in limits(). Each row streams member type, case letter, days,
        // RUV, Actuals, whether rates are found, then the expected PhilHealth and Patient columns.
        computationtest::limitColumns(false);
        // Higher than any seeded limit, the largest being 20000, so the capping step never changes
        // a share in the rows that use it.
        const QStringList ample{"90,000.00", "90,000.00", "90,000.00", "90,000.00"};
        // 300 × 5 days is 1500.00, and the Patient cell is the Actual HB less the share: 9000 -
        // 1500 = 7500.00. With no RUV the O.R. limit is the fixed amount of the case.
        QTest::newRow("member 1, A: the day rate × days, the O.R. amount of case 1")
            << 1 << "O"
            << "5"
            << "" << ample << true << QStringList{"1500.00", "2700.00", "1800.00", "1000.00"}
            << QStringList{"7500.00", "5300.00", "4200.00", "4000.00"};
        // The Patient cell isn't held at zero. Drugs of 8000 less a share of 14000 stay at
        // -6000.00.
        QTest::newRow("member 1, C: its rates and O.R. item 3")
            << 1 << "C"
            << "2"
            << "" << ample << true << QStringList{"600.00", "14000.00", "14000.00", "2500.00"}
            << QStringList{"8400.00", "-6000.00", "-8000.00", "2500.00"};
        // The limit would be 3000, so the Actual wins and its own text is copied, grouping comma
        // included. The subtraction still reads that text as a number: 9000 - 2500 = 6500.00.
        QTest::newRow("10 days at 300 capped at an Actual of 2,500.00, its text kept")
            << 1 << "O"
            << "10"
            << "" << QStringList{"2,500.00", "90,000.00", "90,000.00", "90,000.00"} << true
            << QStringList{"2,500.00", "2700.00", "1800.00", "1000.00"}
            << QStringList{"6500.00", "5300.00", "4200.00", "4000.00"};
        // Unlike the room and board cell, a capped O.R. cell is written afresh, so the comma goes.
        // Item 4 is 4000, the Actual 1234.56 is lower, and 5000 - 1234.56 leaves 3765.44.
        QTest::newRow("an O.R. Actual of 1,234.56 caps with two decimals")
            << 1 << "D"
            << "2"
            << "" << QStringList{"90,000.00", "90,000.00", "90,000.00", "1,234.56"} << true
            << QStringList{"1000.00", "20000.00", "15000.00", "1234.56"}
            << QStringList{"8000.00", "-12000.00", "-9000.00", "3765.44"};
        // The Actual replaces the limit only when strictly lower. At equality "2,700.00" and
        // "1800" would otherwise turn up in the share cells instead of 2700.00 and 1800.00.
        QTest::newRow("an equal Actual keeps the limit's text")
            << 1 << "O"
            << "1"
            << "" << QStringList{"300.00", "2,700.00", "1800", "1000.00"} << true
            << QStringList{"300.00", "2700.00", "1800.00", "1000.00"}
            << QStringList{"8700.00", "5300.00", "4200.00", "4000.00"};
        // Only the room, drugs and others come from type 1. The O.R. item is still looked up under
        // the member's own type 2, which has none, so it is 0.00 and not type 1's 4000.
        QTest::newRow("case D reads type 1 whatever the member type")
            << 2 << "D"
            << "1"
            << "" << ample << true << QStringList{"500.00", "20000.00", "15000.00", "0.00"}
            << QStringList{"8500.00", "-12000.00", "-9000.00", "5000.00"};
        // The rates row alone decides whether a schedule is found. Absent O.R. amounts count as
        // zero and don't make the load fail.
        QTest::newRow("member 2's own rates; no O.R. amounts: 0.00")
            << 2 << "O"
            << "1"
            << "" << ample << true << QStringList{"400.00", "3000.00", "2000.00", "0.00"}
            << QStringList{"8600.00", "5000.00", "4000.00", "5000.00"};
        QTest::newRow("an RUV takes the band of its case number")
            << 1 << "I"
            << "1"
            << " 40" << ample << true << QStringList{"300.00", "5400.00", "3600.00", "2600.00"}
            << QStringList{"8700.00", "2600.00", "2400.00", "2400.00"};
        // An RUV that matches no band doesn't fall back to the fixed amount, which would have been
        // 1000.
        QTest::newRow("an RUV outside every band: O.R. 0.00")
            << 1 << "O"
            << "1"
            << " 900" << ample << true << QStringList{"300.00", "2700.00", "1800.00", "0.00"}
            << QStringList{"8700.00", "5300.00", "4200.00", "5000.00"};
        // An empty box counts as zero days, so 300 × 0 gives 0.00, while the limits that don't
        // depend on days are written as usual.
        QTest::newRow("an empty days box: no room and board")
            << 1 << "O"
            << ""
            << "" << ample << true << QStringList{"0.00", "2700.00", "1800.00", "1000.00"}
            << QStringList{"9000.00", "5300.00", "4200.00", "4000.00"};
        // Both columns have to stay blank: when no rates are found the Patient column isn't
        // recalculated either.
        QTest::newRow("a member type without rates: nothing written")
            << 3 << "O"
            << "5"
            << "" << ample << false << QStringList{"", "", "", ""} << QStringList{"", "", "", ""};
    }
    void limits() {
        computationtest::checkLimitRow(false,
                                       [](int memberType, const QString& letter, const QString&, const QString& ruv) {
                                           // Puts the shared checker's arguments into the loader's
                                           // order, letter first. The checker's third argument is
                                           // left unnamed because this schedule doesn't depend on
                                           // it.
                                           return first::loadSchedule(letter, memberType, ruv);
                                       });
    }

    // After slashing: drugs and others go back up to the lesser of the limit and the new Actual.
    void recapAfterSlashing() {
        // Member type 1 in case O gives limits of 2700 for drugs and 1800 for others, the two
        // figures handed to capToRates below.
        const dated::ScheduleRates rates = first::loadSchedule(QStringLiteral("O"), 1, QString());
        TextTable t = grid({"90,000.00", "5,000.00", "1,000.00", "90,000.00"});
        // Stands for the state after slashing: every share is the same low amount, so a cell that
        // differs afterwards was written by the recap.
        for (int r = 1; r <= 4; ++r) t.setText(r, PhilHealth, QStringLiteral("100.00"));
        // Drugs become the lesser of 2700 and 5000, others the lesser of 1800 and 1000. Room and
        // board and O.R. keep their 100.00 although their Actuals would allow more.
        dated::capToRates(t, Policy::datedInPatient(), rates.drugs, rates.others);
        QCOMPARE(categoryColumn(t, PhilHealth), (QStringList{"100.00", "2700.00", "1000.00", "100.00"}));
    }

    // The surgeons' balance of 16000 and the anesthesiologists' own balance of 5000 at 30 percent.
    void fees_data() {
        // A doctor row is written as type:Actual:share. The number after the rows picks the
        // client's rules: 0 the ordinary ones, 1 those of ZUH and 2 those of XEB.
        computationtest::feeColumns();
        QTest::newRow("S without an Actual takes the fee")
            << 12000.0 << QStringList{"S:0.00:0.00"} << 0 << QStringList{"12000.00"};
        // The first surgeon uses 8000 of the 16000, so S2 gets the 8000 left and not the fee of
        // 12000.
        QTest::newRow("S below its fee takes its Actual; the balance left goes to S2")
            << 12000.0 << QStringList{"S:8000.00:0.00", "S2:0.00:0.00"} << 0 << QStringList{"8000.00", "8000.00"};
        QTest::newRow("S at its fee, then S2 the balance left")
            << 12000.0 << QStringList{"S:15000.00:0.00", "S2:0.00:0.00"} << 0 << QStringList{"12000.00", "4000.00"};
        QTest::newRow("a fee above the budget: the budget")
            << 20000.0 << QStringList{"S:0.00:0.00"} << 0 << QStringList{"16000.00"};
        QTest::newRow("A: 30 percent of the fee")
            << 12000.0 << QStringList{"A:0.00:0.00"} << 0 << QStringList{"3600.00"};
        QTest::newRow("A above its balance: 5000.00")
            << 20000.0 << QStringList{"A:0.00:0.00"} << 0 << QStringList{"5000.00"};
        // The first anesthesiologist takes 30 percent of 12000, 3600, which leaves 1400 of the
        // 5000 for A2. The surgeon between them gets the full 12000, so neither group reduces the
        // other's balance.
        QTest::newRow("anesthesiologists draw on their own balance")
            << 12000.0 << QStringList{"A:15000.00:0.00", "S:0.00:0.00", "A2:0.00:0.00"} << 0
            << QStringList{"3600.00", "12000.00", "1400.00"};
        // A surgeon whose Actual covers the fee gets all of it, even past the balance: 18000
        // against 16000. The balance is then -2000, and the next row is held at zero instead of
        // showing a negative share.
        QTest::newRow("an overdrawn balance gives 0.00, never less")
            << 18000.0 << QStringList{"S:20000.00:0.00", "S2:0.00:0.00"} << 0 << QStringList{"18000.00", "0.00"};
        // The fee isn't written over an existing share here, unlike in the visit's rules, where
        // the same kind of row is computed anew.
        QTest::newRow("a share already set stays without a ceiling")
            << 12000.0 << QStringList{"S:0.00:500.00"} << 0 << QStringList{"500.00"};
        QTest::newRow("physicians and untyped rows are left alone")
            << 12000.0 << QStringList{"P:0.00:0.00", ":0.00:5.00"} << 0 << QStringList{"0.00", "5.00"};
        QTest::newRow("XEB: nothing written") << 12000.0 << QStringList{"S:0.00:0.00"} << 2 << QStringList{"0.00"};
        // S2 gets its whole Actual of 8000 although S already holds 16000, so under these rules
        // one row's share doesn't reduce the next. The anesthesiologist's 30 percent, 6000, still
        // stops at 5000.
        QTest::newRow("ZUH: only the Actual copies and the ceilings")
            << 20000.0 << QStringList{"S:0.00:0.00", "S2:8000.00:0.00", "A:0.00:0.00"} << 1
            << QStringList{"16000.00", "8000.00", "5000.00"};
    }
    // The visit's fees go through this same function with other rules passed in, so a change to it
    // has to satisfy visitFees() too.
    void fees() { computationtest::checkFeeRow(first::computeRvuFees); }

    // The visit's limits: drugs and others of the case type, the O.R. fixed amount of the case number
    // (never the RUV's band), each capped at its Actual written again with two decimals; an empty
    // Actual empties the share.
    void visitLimits_data() {
        QTest::addColumn<int>("memberType");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QStringList>("actual");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QStringList>("medicare");
        QTest::addColumn<QStringList>("patient");
        const QStringList ample{"90,000.00", "90,000.00", "90,000.00"};
        // An empty Actual isn't read as zero: the share is blank, not 0.00, and the Patient cell
        // then keeps the whole 800.00. The O.R. limit of 300 drops to 200, leaving 250 - 200 =
        // 50.00.
        QTest::newRow("A: drugs at the limit below 1,234.56, an empty Actual empties, O.R. capped at 200.00")
            << 4 << "O" << QStringList{"1,234.56", "", "200.00"} << true << QStringList{"1000.00", "", "200.00"}
            << QStringList{"500.00", "800.00", "50.00"};
        // The in-patient grid keeps the text of a capped room and board Actual, but here the
        // amount is formatted again, so "2,000.00" becomes 2000.00. Patient is 1500 - 2000 =
        // -500.00.
        QTest::newRow("an Actual of 2,000.00 below the limit 2500.00: 2000.00, without grouping")
            << 4 << "I" << QStringList{"2,000.00", "90,000.00", "90,000.00"} << true
            << QStringList{"2000.00", "700.00", "400.00"} << QStringList{"-500.00", "100.00", "-150.00"};
        QTest::newRow("an equal Actual keeps the limit")
            << 4 << "O" << QStringList{"1,000.00", "500", "300.00"} << true
            << QStringList{"1000.00", "500.00", "300.00"} << QStringList{"500.00", "300.00", "-50.00"};
        // The band of case number 2 would give 2600, so 1500.00 shows that the fixed item was
        // used.
        QTest::newRow("B: O.R. item 2, not the band of an RUV")
            << 1 << "I" << ample << true << QStringList{"5400.00", "3600.00", "1500.00"}
            << QStringList{"-3900.00", "-2800.00", "-1250.00"};
        QTest::newRow("no O.R. amounts for the member type: 0.00")
            << 2 << "O" << ample << true << QStringList{"3000.00", "2000.00", "0.00"}
            << QStringList{"-1500.00", "-1200.00", "250.00"};
        // Two member types meet in one result: drugs and others are type 1's D row, while the O.R.
        // is type 4's own item 4, 600 and not 4000.
        QTest::newRow("D: type 1's row whatever the member type, the member's item 4")
            << 4 << "D" << ample << true << QStringList{"20000.00", "15000.00", "600.00"}
            << QStringList{"-18500.00", "-14200.00", "-350.00"};
        // A missing letter still counts as found, so the limits step runs. It leaves the shares
        // blank, and the Patient column becomes the full Actual HB.
        QTest::newRow("no case type: nothing written, the Patient column follows")
            << 4 << "" << ample << true << QStringList{"", "", ""} << QStringList{"1500.00", "800.00", "250.00"};
        QTest::newRow("a member type without rates: nothing")
            << 3 << "O" << ample << false << QStringList{"", "", ""} << QStringList{"", "", ""};
    }
    void visitLimits() {
        QFETCH(int, memberType);
        QFETCH(QString, letter);
        QFETCH(QStringList, actual);
        QFETCH(bool, found);
        QFETCH(QStringList, medicare);
        QFETCH(QStringList, patient);
        // The loader takes no RUV at all, so the O.R. amount can't depend on one.
        const dated::ScheduleRates rates = first::loadVisitSchedule(letter, memberType);
        QCOMPARE(rates.found, found);
        TextTable t = visitGrid({"1500.00", "800.00", "250.00"}, actual);
        // Applied only when rates were found, as a caller has to do. For the row without rates the
        // grid stays untouched, and the comparisons below expect blanks.
        if (found) first::applyVisitLimits(t, Policy::datedOutPatient(), rates, dated::caseTypeOfLetter(letter));
        QCOMPARE(categoryColumn(t, PhilHealth, 3), medicare);
        QCOMPARE(categoryColumn(t, Patient, 3), patient);
    }

    // After slashing drugs and others go back to the lesser of the limit and the new Actual, the O.R.
    // stays; the edit's refresh then puts the Patient cells before the TOTAL row that sums them.
    void visitRecapAndTotals() {
        const Policy visit = FormOptions::firstScheduleOutPatient().grid;
        const dated::ScheduleRates rates = first::loadVisitSchedule(QStringLiteral("O"), 4);
        TextTable t = visitGrid({"1500.00", "800.00", "250.00"}, {"3,000.00", "200.00", "100.00"});
        for (int r = 1; r <= 3; ++r) t.setText(r, PhilHealth, QStringLiteral("150.00"));
        // Drugs rise from 150 to 1000, the limit being below the Actual of 3000. Others rise to
        // 200, the Actual being below the limit of 500.
        dated::capToRates(t, visit, rates.drugs, rates.others);
        QCOMPARE(categoryColumn(t, PhilHealth, 3), (QStringList{"1000.00", "200.00", "150.00"}));
        // The TOTAL row must be summed after the Patient cells are renewed: 500 + 600 + 100 =
        // 1200.00. Summed first, it would add up the blank cells of before.
        recalculate(t, visit, true);
        QCOMPARE(categoryColumn(t, Patient, 4), (QStringList{"500.00", "600.00", "100.00", "1200.00"}));
        QCOMPARE(t.text(4, PhilHealth), QString("1350.00"));
        QCOMPARE(t.text(4, Actual), QString("3300.00"));
    }

    // The visit's fees: only "S" and "A", each with its own balance; the fee written over what the row
    // holds; a row without an Actual gets the lesser of its fee and its balance for every client.
    void visitFees_data() {
        QTest::addColumn<double>("fee");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("client");
        QTest::addColumn<QStringList>("medicare");
        // The second surgeon's Actual of 1500 is below the fee of 2000 and is taken as it is. The
        // anesthesiologist's fee is 30 percent of 2000.
        QTest::newRow("PCF 100 × RUV 20: S above its fee 2000, below it its Actual; A 600")
            << 2000.0 << QStringList{"S:5000.00:0.00", "S:1500.00:0.00", "A:5000.00:0.00"} << ""
            << QStringList{"2000.00", "1500.00", "600.00"};
        // An Actual that covers the fee lets it pass the 16000 balance, which falls to -4000. The
        // next surgeon, without an Actual, then gets zero.
        QTest::newRow("a fee of 20000 with an Actual: 20000.00; then an overdrawn balance: 0.00, never less")
            << 20000.0 << QStringList{"S:25000.00:0.00", "S:0.00:0.00"} << "" << QStringList{"20000.00", "0.00"};
        QTest::newRow("no Actual: the lesser of the fee and the balance")
            << 20000.0 << QStringList{"S:0.00:0.00"} << "" << QStringList{"16000.00"};
        QTest::newRow("A without an Actual, fee 6000: 5000.00")
            << 20000.0 << QStringList{"A:0.00:0.00"} << "" << QStringList{"5000.00"};
        // An exception to writing the fee over the row: a share already above the 16000 balance is
        // kept, where the fee would have made it 2000.00.
        QTest::newRow("a Medicare above the balance stays")
            << 2000.0 << QStringList{"S:5000.00:17000.00"} << "" << QStringList{"17000.00"};
        // The first row has an Actual of 5000 above the fee, so its 1234.00 survives. The second
        // has no Actual and gets the computed fee.
        QTest::newRow("FARNEB keeps the menu's fee where the Actual covers it")
            << 2000.0 << QStringList{"S:5000.00:1234.00", "S:0.00:0.00"} << "FARNEB"
            << QStringList{"1234.00", "2000.00"};
        QTest::newRow("XEB: billed rows left alone, the others computed")
            << 2000.0 << QStringList{"S:5000.00:0.00", "A:0.00:0.00"} << "XEB" << QStringList{"0.00", "600.00"};
        QTest::newRow("S2, A2, physicians and untyped rows keep their amounts")
            << 2000.0 << QStringList{"S2:0.00:1.00", "A2:0.00:2.00", "P:0.00:3.00", ":0.00:4.00"} << ""
            << QStringList{"1.00", "2.00", "3.00", "4.00"};
        // A zero fee is a result like any other and overwrites the shares of 1000 and 500. It
        // isn't a reason to skip the rows.
        QTest::newRow("an empty RUV: fee 0 over the shares")
            << 0.0 << QStringList{"S:3000.00:1000.00", "S:0.00:500.00"} << "" << QStringList{"0.00", "0.00"};
        QTest::newRow("an empty RUV, FARNEB: a billed row keeps its share")
            << 0.0 << QStringList{"S:3000.00:1000.00", "S:0.00:500.00"} << "FARNEB" << QStringList{"1000.00", "0.00"};
        // The first fee leaves 6000 of the balance, yet the second surgeon also gets 10000. With
        // an Actual above the fee, a balance that is merely too small doesn't reduce the share.
        QTest::newRow("two surgeons within the balance: both the whole fee")
            << 10000.0 << QStringList{"S:12000.00:0.00", "S:12000.00:0.00"} << ""
            << QStringList{"10000.00", "10000.00"};
    }
    void visitFees() {
        QFETCH(double, fee);
        QFETCH(QStringList, rows);
        QFETCH(QString, client);
        QFETCH(QStringList, medicare);
        TextTable t = computationtest::doctorRows(rows);
        // The client's name matters only through these two flags. Any other name, the empty one
        // included, gets the ordinary visit rules.
        first::computeRvuFees(t, int(rows.size()), Money::fromDouble(fee),
                              dated::visitFeeRules(client == "XEB", client == "FARNEB"));
        QCOMPARE(categoryColumn(t, 3, int(rows.size())), medicare);
    }

    // The visit's opening: the slashing work rows, the case options it selects, the buttons, the
    // cataract flag and the distribution setting.
    void visitOpening_data() {
        QTest::addColumn<QString>("installation");  // slashing form ("" no slashing), "+distribute"
        QTest::addColumn<bool>("computed");         // a computation row
        QTest::addColumn<bool>("noDefaultCase");
        QTest::addColumn<bool>("charges");       // the charges loaded
        QTest::addColumn<QString>("savedCase");  // "-" no row
        QTest::addColumn<bool>("compensable");
        QTest::addColumn<bool>("cataract");
        // deleted (work, compensable), shown (slashing, distribute, recompute, tentative), recompute
        // enabled, selections, enabled (slashing, save, print34, distribute)
        QTest::addColumn<QString>("expected");
        // With no charges loaded and no default suppressed, case O is selected, and that selection
        // is what turns Slashing on.
        QTest::newRow("form 1, fresh visit, no charges: case A, Slashing; no work rows: Save stays off")
            << "1" << false << false << false << "-" << false << false
            << "deleted W C | shown S R T | recompute on | O | enabled S";
        QTest::newRow("form 1, work rows and case A: Save, Part 3 and 4, Distribute")
            << "1" << false << false << false << "-" << true << false
            << "deleted W C | shown S R T | recompute on | O | enabled S V 3 D";
        QTest::newRow("XEB, no charges, no saved case: no option, nothing enabled")
            << "1" << false << true << false << "-" << true << false
            << "deleted W C | shown S R T | recompute on |  | enabled";
        // Loaded charges suppress the default case. Without a case even existing work rows don't
        // enable Save, Part 3 and 4 or Distribute.
        QTest::newRow("charges loaded, no saved case: no option, Slashing off")
            << "1" << true << false << true << "-" << true << false
            << "deleted | shown S R T | recompute on |  | enabled";
        // The selections are listed in the order they are made: the default O first, then the
        // saved D, which ends up as the current letter.
        QTest::newRow("saved D: D alone, after the default A")
            << "1" << true << false << false << "D" << true << false
            << "deleted | shown S R T | recompute on | O D | enabled S V 3 D";
        QTest::newRow("saved O after the default: selected once")
            << "1" << true << false << false << "O" << false << false
            << "deleted | shown S R T | recompute on | O | enabled S";
        QTest::newRow("an unknown saved case changes nothing") << "1" << true << false << true << "X" << true << false
                                                               << "deleted | shown S R T | recompute on |  | enabled";
        // The cataract flag takes the place of the work rows for Save and Part 3 and 4, but not
        // for Distribute. It also keeps Slashing off although a case is selected.
        QTest::newRow("saved cataract: Save and Part 3 and 4 without work rows, Slashing off")
            << "1" << true << false << true << "I" << false << true
            << "deleted | shown S R T | recompute on | I | enabled V 3";
        QTest::newRow("form 3 with a computation: nothing deleted, Recompute off")
            << "3" << true << false << true << "-" << false << false
            << "deleted | shown S R T | recompute off |  | enabled";
        // Form 3 deletes the work rows but not the compensable ones, and only while no computation
        // is saved, as the row before this one shows.
        QTest::newRow("form 3, fresh visit: the work rows only")
            << "3" << false << false << true << "-" << false << false
            << "deleted W | shown S R T | recompute off |  | enabled";
        QTest::newRow("form 2: nothing deleted, Recompute on") << "2" << false << false << true << "-" << false << false
                                                               << "deleted | shown S R T | recompute on |  | enabled";
        // Without slashing, Save and Part 3 and 4 need neither a case nor work rows.
        QTest::newRow("no slashing: Slashing, Distribute, Recompute hidden; Save and Part 3 and 4")
            << "" << false << false << true << "-" << false << false
            << "deleted | shown T | recompute on |  | enabled V 3";
        QTest::newRow("no slashing, distribution on: Distribute shown (off), Tentative hidden")
            << "+distribute" << false << false << true << "-" << false << false
            << "deleted | shown D | recompute on |  | enabled V 3";
    }
    void visitOpening() {
        QFETCH(QString, installation);
        QFETCH(bool, computed);
        QFETCH(bool, noDefaultCase);
        QFETCH(bool, charges);
        QFETCH(QString, savedCase);
        QFETCH(bool, compensable);
        QFETCH(bool, cataract);
        QFETCH(QString, expected);
        first::VisitOpeningInputs in;
        in.allowDistributeSlashing = installation.endsWith(QLatin1String("+distribute"));
        // Takes the text before the plus sign. "+distribute" therefore gives an empty form, which
        // the next line turns into an installation without slashing.
        in.slashingForm = installation.section(QLatin1Char('+'), 0, 0);
        in.allowSlashing = !in.slashingForm.isEmpty();
        in.computationSaved = computed;
        in.noDefaultCase = noDefaultCase;
        in.chargesLoaded = charges;
        // The dash leaves the saved case at its initial value, so having no saved row stays apart
        // from an unknown letter such as X.
        if (savedCase != QLatin1String("-")) in.savedCaseType = savedCase;
        in.compensableRows = compensable;
        in.savedCataract = cataract;
        const first::VisitOpening o = first::visitOpening(in);
        // Writes the marks of the flags that are on, in the order of the list, so reordering a
        // list below breaks the comparison with the expected text.
        const auto marks = [](std::initializer_list<std::pair<bool, const char*>> flags) {
            QStringList out;
            for (auto [on, mark] : flags)
                if (on) out << QLatin1String(mark);
            return out.join(QLatin1Char(' '));
        };
        const QString got = QStringList{
            QStringLiteral("deleted ") + marks({{o.workRowsDeleted, "W"}, {o.compensableDeleted, "C"}}),
            QStringLiteral("shown ") + marks({{o.slashingShown, "S"},
                                              {o.distributeShown, "D"},
                                              {o.recomputeShown, "R"},
                                              {o.tentativeShown, "T"}}),
            QStringLiteral("recompute ") + (o.recomputeEnabled ? "on" : "off"), o.caseSelections.join(QLatin1Char(' ')),
            QStringLiteral("enabled ") +
                marks({{o.slashingEnabled, "S"},
                       {o.saveEnabled, "V"},
                       {o.print34Enabled, "3"},
                       {o.distributeEnabled,
                        "D"}})}.join(QStringLiteral(" | "));
        // A group with no marks leaves two blanks in a row or one at the end. Collapsing the
        // blanks on both sides keeps them from causing a mismatch.
        QCOMPARE(got.simplified(), expected.simplified());
        // The current letter must be that of the last selection, so "O D" means D, and it must be
        // empty when nothing was selected.
        QCOMPARE(o.caseLetter, o.caseSelections.isEmpty() ? QString() : o.caseSelections.last());
        QCOMPARE(o.cataract, cataract);
    }

    // The cataract options' buttons, the two windows of the visit and its doctor grid's rows.
    void visitCataractLayoutAndDoctors() {
        QCOMPARE(first::cataractButtons(true), (first::CataractButtons{false, true, true}));
        QCOMPARE(first::cataractButtons(false), (first::CataractButtons{true, false, false}));
        const first::VisitLayout alone = first::visitLayout(false), elsewhere = first::visitLayout(true);
        QCOMPARE(alone.height, 8520);
        QCOMPARE(elsewhere.height, 9100);
        // In the shorter window the second picture starts in the last 400 twips or below the edge,
        // so it counts as out of view.
        QVERIFY(!alone.picture2InView && alone.picture2Top > alone.height - 400);
        QVERIFY(elsewhere.picture2InView && elsewhere.picture2Top < elsewhere.frame2Top);
        QCOMPARE(elsewhere.frame2Top - alone.frame2Top, 540);
        // Three gives one row more, but zero gives two and not one, so the grid doesn't shrink to
        // a single row.
        QCOMPARE(first::visitDoctorRows(3), 4);
        QCOMPARE(first::visitDoctorRows(0), 2);
    }

    // The notices of the confinement warnings' three layouts.
    void notices_data() {
        QTest::addColumn<bool>("previous");
        QTest::addColumn<bool>("otherHospital");
        QTest::addColumn<int>("daysDiffer");
        QTest::addColumn<bool>("within90");
        QTest::addColumn<bool>("other");
        QTest::addColumn<bool>("daysAsked");
        // The height follows from the strips shown: 8565 with none, 9225 with one of either kind
        // and 9525 with both.
        QTest::addColumn<int>("height");  // the in-patient window's, twips
        // Day 90 still counts as within the period; the next row's 91 no longer does.
        QTest::newRow("both, 90 days: two strips") << true << true << 90 << true << true << true << 9525;
        QTest::newRow("both, 91 days: the other hospital's") << true << true << 91 << false << true << true << 9225;
        QTest::newRow("earlier admission, 90 days") << true << false << 90 << true << false << true << 9225;
        QTest::newRow("earlier admission, 91 days: none") << true << false << 91 << false << false << true << 8565;
        // Ten days would be within the period, but without an earlier admission the notice stays
        // off and the number is never requested.
        QTest::newRow("other hospital only, days not asked") << false << true << 10 << false << true << false << 9225;
        QTest::newRow("neither") << false << false << 10 << false << false << false << 8565;
    }
    void notices() {
        QFETCH(bool, previous);
        QFETCH(bool, otherHospital);
        QFETCH(int, daysDiffer);
        QFETCH(bool, within90);
        QFETCH(bool, other);
        QFETCH(bool, daysAsked);
        QFETCH(int, height);
        bool asked = false;
        // The days are passed as a function, so the caller's lookup runs only when there is an
        // earlier admission. The flag set inside records whether it ran.
        const first::ConfinementNotices shown = first::confinementNotices(previous, otherHospital, [&] {
            asked = true;
            return daysDiffer;
        });
        QCOMPARE(shown, (first::ConfinementNotices{within90, other}));
        QCOMPARE(asked, daysAsked);
        QCOMPARE(first::inPatientHeight(shown), height);
    }

    void partsReport_data() {
        QTest::addColumn<bool>("distributeSlashing");
        QTest::addColumn<bool>("distributed");
        QTest::addColumn<bool>("package");
        QTest::addColumn<bool>("visit");
        QTest::addColumn<int>("report");
        // The package tick has no effect while distribution is switched off; the report is 2 just
        // as without it.
        QTest::newRow("no distribution, package ticked") << false << false << true << false << 2;
        // A completed distribution goes before the package: 61, where the same inputs without it
        // give 72 in the next row.
        QTest::newRow("distributed") << true << true << true << false << 61;
        QTest::newRow("not distributed, package") << true << false << true << false << 72;
        QTest::newRow("not distributed, no package") << true << false << false << false << 2;
        // The same inputs as the row that gives 72, apart from the visit flag, which brings the
        // report back to 2.
        QTest::newRow("a visit never prints the newborn's") << true << false << true << true << 2;
    }
    void partsReport() {
        QFETCH(bool, distributeSlashing);
        QFETCH(bool, distributed);
        QFETCH(bool, package);
        QFETCH(bool, visit);
        QFETCH(int, report);
        // The four arguments are plain booleans in a fixed order, so two swapped ones would still
        // compile.
        QCOMPARE(first::partsReport(distributeSlashing, distributed, package, visit), report);
    }
};

PHIC_TEST(tst_FirstScheduleCore)

#include "tst_FirstScheduleCore.moc"
