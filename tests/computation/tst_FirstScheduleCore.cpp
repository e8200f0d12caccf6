// The first schedule's rules without widgets: the limits of member type × case type from the seeded
// rate tables (case D's own row, the O.R. fixed amounts by case, the RUV's band) capped at the actual
// charges, the surgeons' and anesthesiologists' fees with their two balances, the previous-confinement
// notices and the report of Part 3 and 4.
#include "ComputationTest.h"
#include "FirstScheduleCore.h"
#include "Fixture.h"
#include "TestMain.h"

#include <QTest>

using namespace computation;

namespace {

void rate(const QString& type, const QString& category, double room, double drugs, double others) {
    fixture::insert(
        QStringLiteral("Medicare.tbMedRates"),
        {{"Type", type}, {"Category", category}, {"RoomAndBoard", room}, {"Drugs", drugs}, {"Others", others}});
}

TextTable grid(const QStringList& actual) {
    return computationtest::chargesGrid({"9000.00", "8000.00", "6000.00", "5000.00"}, actual);
}
using computationtest::categoryColumn;

}  // namespace

class tst_FirstScheduleCore : public QObject {
    Q_OBJECT
private slots:
    void init() {
        computationtest::setUp();
        rate("1", "O", 300, 2700, 1800);
        rate("1", "I", 300, 5400, 3600);
        rate("1", "C", 300, 14000, 14000);
        rate("1", "D", 500, 20000, 15000);
        rate("2", "O", 400, 3000, 2000);  // member type 2: no case D row of its own, no O.R. amounts
        const double orFixed[] = {1000, 1500, 2500, 4000};
        const char* letters[] = {"O", "I", "C", "D"};
        for (int i = 0; i < 4; ++i)
            fixture::insert(QStringLiteral("Medicare.tbMedORFixedRates"),
                            {{"Type", "1"}, {"CaseType", letters[i]}, {"Item", i + 1}, {"Amount", orFixed[i]}});
        // the bands' type is the case number
        for (auto [type, from, to, amount] : {std::tuple{"1", 0, 30, 1200}, {"1", 31, 80, 1500}, {"2", 31, 80, 2600}})
            fixture::insert(QStringLiteral("Medicare.tbMedORRates"),
                            {{"Type", type}, {"FromRUV", from}, {"ToRUV", to}, {"RUVRate", amount}});
    }

    // The limits of member type × case type, capped at the Actual; the Patient column follows.
    void limits_data() {
        computationtest::limitColumns(false);
        const QStringList ample{"90,000.00", "90,000.00", "90,000.00", "90,000.00"};
        QTest::newRow("member 1, A: the day rate × days, the O.R. amount of case 1")
            << 1 << "O"
            << "5"
            << "" << ample << true << QStringList{"1500.00", "2700.00", "1800.00", "1000.00"}
            << QStringList{"7500.00", "5300.00", "4200.00", "4000.00"};
        QTest::newRow("member 1, C: its rates and O.R. item 3")
            << 1 << "C"
            << "2"
            << "" << ample << true << QStringList{"600.00", "14000.00", "14000.00", "2500.00"}
            << QStringList{"8400.00", "-6000.00", "-8000.00", "2500.00"};
        QTest::newRow("10 days at 300 capped at an Actual of 2,500.00, its text kept")
            << 1 << "O"
            << "10"
            << "" << QStringList{"2,500.00", "90,000.00", "90,000.00", "90,000.00"} << true
            << QStringList{"2,500.00", "2700.00", "1800.00", "1000.00"}
            << QStringList{"6500.00", "5300.00", "4200.00", "4000.00"};
        QTest::newRow("an O.R. Actual of 1,234.56 caps with two decimals")
            << 1 << "D"
            << "2"
            << "" << QStringList{"90,000.00", "90,000.00", "90,000.00", "1,234.56"} << true
            << QStringList{"1000.00", "20000.00", "15000.00", "1234.56"}
            << QStringList{"8000.00", "-12000.00", "-9000.00", "3765.44"};
        QTest::newRow("an equal Actual keeps the limit's text")
            << 1 << "O"
            << "1"
            << "" << QStringList{"300.00", "2,700.00", "1800", "1000.00"} << true
            << QStringList{"300.00", "2700.00", "1800.00", "1000.00"}
            << QStringList{"8700.00", "5300.00", "4200.00", "4000.00"};
        QTest::newRow("case D reads type 1 whatever the member type")
            << 2 << "D"
            << "1"
            << "" << ample << true << QStringList{"500.00", "20000.00", "15000.00", "0.00"}
            << QStringList{"8500.00", "-12000.00", "-9000.00", "5000.00"};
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
        QTest::newRow("an RUV outside every band: O.R. 0.00")
            << 1 << "O"
            << "1"
            << " 900" << ample << true << QStringList{"300.00", "2700.00", "1800.00", "0.00"}
            << QStringList{"8700.00", "5300.00", "4200.00", "5000.00"};
        QTest::newRow("an empty days box: no room and board")
            << 1 << "O"
            << ""
            << "" << ample << true << QStringList{"0.00", "2700.00", "1800.00", "1000.00"}
            << QStringList{"9000.00", "5300.00", "4200.00", "4000.00"};
        QTest::newRow("a member type without rates: nothing written")
            << 3 << "O"
            << "5"
            << "" << ample << false << QStringList{"", "", "", ""} << QStringList{"", "", "", ""};
    }
    void limits() {
        computationtest::checkLimitRow(false,
                                       [](int memberType, const QString& letter, const QString&, const QString& ruv) {
                                           return first::loadSchedule(letter, memberType, ruv);
                                       });
    }

    // After slashing: drugs and others go back up to the lesser of the limit and the new Actual.
    void recapAfterSlashing() {
        const dated::ScheduleRates rates = first::loadSchedule(QStringLiteral("O"), 1, QString());
        TextTable t = grid({"90,000.00", "5,000.00", "1,000.00", "90,000.00"});
        for (int r = 1; r <= 4; ++r) t.setText(r, PhilHealth, QStringLiteral("100.00"));
        dated::capToRates(t, Policy::datedInPatient(), rates.drugs, rates.others);
        QCOMPARE(categoryColumn(t, PhilHealth), (QStringList{"100.00", "2700.00", "1000.00", "100.00"}));
    }

    // The surgeons' balance of 16000 and the anesthesiologists' own balance of 5000 at 30 percent.
    void fees_data() {
        computationtest::feeColumns();
        QTest::newRow("S without an Actual takes the fee")
            << 12000.0 << QStringList{"S:0.00:0.00"} << 0 << QStringList{"12000.00"};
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
        QTest::newRow("anesthesiologists draw on their own balance")
            << 12000.0 << QStringList{"A:15000.00:0.00", "S:0.00:0.00", "A2:0.00:0.00"} << 0
            << QStringList{"3600.00", "12000.00", "1400.00"};
        QTest::newRow("an overdrawn balance gives 0.00, never less")
            << 18000.0 << QStringList{"S:20000.00:0.00", "S2:0.00:0.00"} << 0 << QStringList{"18000.00", "0.00"};
        QTest::newRow("a share already set stays without a ceiling")
            << 12000.0 << QStringList{"S:0.00:500.00"} << 0 << QStringList{"500.00"};
        QTest::newRow("physicians and untyped rows are left alone")
            << 12000.0 << QStringList{"P:0.00:0.00", ":0.00:5.00"} << 0 << QStringList{"0.00", "5.00"};
        QTest::newRow("XEB: nothing written") << 12000.0 << QStringList{"S:0.00:0.00"} << 2 << QStringList{"0.00"};
        QTest::newRow("ZUH: only the Actual copies and the ceilings")
            << 20000.0 << QStringList{"S:0.00:0.00", "S2:8000.00:0.00", "A:0.00:0.00"} << 1
            << QStringList{"16000.00", "8000.00", "5000.00"};
    }
    void fees() { computationtest::checkFeeRow(first::computeRvuFees); }

    // The notices of the confinement warnings' three layouts.
    void notices_data() {
        QTest::addColumn<bool>("previous");
        QTest::addColumn<bool>("otherHospital");
        QTest::addColumn<int>("daysDiffer");
        QTest::addColumn<bool>("within90");
        QTest::addColumn<bool>("other");
        QTest::addColumn<bool>("daysAsked");
        QTest::newRow("both, 90 days: two strips") << true << true << 90 << true << true << true;
        QTest::newRow("both, 91 days: the other hospital's") << true << true << 91 << false << true << true;
        QTest::newRow("earlier admission, 90 days") << true << false << 90 << true << false << true;
        QTest::newRow("earlier admission, 91 days: none") << true << false << 91 << false << false << true;
        QTest::newRow("other hospital only, days not asked") << false << true << 10 << false << true << false;
        QTest::newRow("neither") << false << false << 10 << false << false << false;
    }
    void notices() {
        QFETCH(bool, previous);
        QFETCH(bool, otherHospital);
        QFETCH(int, daysDiffer);
        QFETCH(bool, within90);
        QFETCH(bool, other);
        QFETCH(bool, daysAsked);
        bool asked = false;
        const first::ConfinementNotices shown = first::confinementNotices(previous, otherHospital, [&] {
            asked = true;
            return daysDiffer;
        });
        QCOMPARE(shown, (first::ConfinementNotices{within90, other}));
        QCOMPARE(asked, daysAsked);
    }

    void partsReport_data() {
        QTest::addColumn<bool>("distributeSlashing");
        QTest::addColumn<bool>("distributed");
        QTest::addColumn<bool>("package");
        QTest::addColumn<bool>("visit");
        QTest::addColumn<int>("report");
        QTest::newRow("no distribution, package ticked") << false << false << true << false << 2;
        QTest::newRow("distributed") << true << true << true << false << 61;
        QTest::newRow("not distributed, package") << true << false << true << false << 72;
        QTest::newRow("not distributed, no package") << true << false << false << false << 2;
        QTest::newRow("a visit never prints the newborn's") << true << false << true << true << 2;
    }
    void partsReport() {
        QFETCH(bool, distributeSlashing);
        QFETCH(bool, distributed);
        QFETCH(bool, package);
        QFETCH(bool, visit);
        QFETCH(int, report);
        QCOMPARE(first::partsReport(distributeSlashing, distributed, package, visit), report);
    }
};

PHIC_TEST(tst_FirstScheduleCore)

#include "tst_FirstScheduleCore.moc"
