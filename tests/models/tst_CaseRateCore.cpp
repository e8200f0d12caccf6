// The computation core without widgets: number readings, the recalculation, the distribution of a
// case amount and the compensable spread, in-patient and out-patient.
#include "CaseRateCore.h"
#include "Formats.h"
#include "TestMain.h"

#include <QTest>

using namespace computation;

namespace {

/// An in-patient (or out-patient) grid with these actual charges in column 1.
TextTable grid(const QStringList& actuals) {
    // Row 0 stays free as the heading and the last row is the TOTAL, hence two rows more than
    // there are charges. Four charges give 6 rows with the TOTAL in row 5; three charges give 5
    // rows with the TOTAL in row 4. The tests below read their totals by these row numbers.
    TextTable t(int(actuals.size()) + 2, 6);
    // The list counts from 0 and the charge rows from 1, so actuals[0] lands in row 1. The other
    // columns are left unset, which outPatientZeroTotalChangesNothing relies on when it expects an
    // empty patient cell.
    for (int r = 0; r < actuals.size(); ++r) t.setText(r + 1, ActualHB, actuals[r]);
    return t;
}

// Reads rows 1 to `rows` as written text. Passing the number of charges leaves the TOTAL out;
// passing one more, as clearPhilHealthGivesThePatientTheBill does with 5 for four charges, takes
// it in.
QStringList column(const CellTable& t, int col, int rows) {
    QStringList out;
    for (int r = 1; r <= rows; ++r) out << t.text(r, col);
    return out;
}

}  // namespace

// Each slot builds its own table and policy and hands them to the core, so nothing is shared and
// no init or cleanup is needed. A slot with a partner ending in _data runs once for each row of
// that partner. Cells are compared as text, so the way an amount is written (decimals, separators)
// is checked together with its value.
class tst_CaseRateCore : public QObject {
    Q_OBJECT
private slots:
    // Each text also read as Money: the same number, to the centavo, with no double in between
    // (centavos; a third decimal rounds half away from zero).
    void readings_data() {
        // Two readings are set side by side. The leading one takes the number at the start of the
        // text and stops where it ends; the other takes the whole text when it is a well-formed
        // amount and falls back to the leading number when it is not. Each is expected as a double
        // and as whole centavos.
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("leading");
        QTest::addColumn<double>("amountElseLeading");
        QTest::addColumn<bool>("isAmount");
        QTest::addColumn<qint64>("leadingCentavos");
        QTest::addColumn<qint64>("amountElseLeadingCentavos");
        QTest::newRow("plain") << "1250.50" << 1250.5 << 1250.5 << true << 125050LL << 125050LL;
        // The row where the two readings part: the leading number stops at the comma and gives 1,
        // while the whole text is a proper amount of 1250. Code that picks the wrong reading loses
        // the thousands.
        QTest::newRow("separators") << "1,250.00" << 1.0 << 1250.0 << true << 100LL << 125000LL;
        QTest::newRow("words") << "12 days" << 12.0 << 12.0 << false << 1200LL << 1200LL;
        QTest::newRow("empty") << "" << 0.0 << 0.0 << false << 0LL << 0LL;
        QTest::newRow("letters first") << "NONE" << 0.0 << 0.0 << false << 0LL << 0LL;
        // Two digits after a comma are no thousands group, so the text is not an amount and both
        // readings give the 12 in front of the comma.
        QTest::newRow("bad grouping") << "12,34" << 12.0 << 12.0 << false << 1200LL << 1200LL;
        QTest::newRow("negative") << "-40.25" << -40.25 << -40.25 << true << -4025LL << -4025LL;
        QTest::newRow("leading blank") << " 7" << 7.0 << 7.0 << true << 700LL << 700LL;
        // Blanks and tabs between digits are skipped by the leading reading, giving 125, yet they
        // keep the text from counting as an amount. A blank in front, as in the row above, does
        // not.
        QTest::newRow("inner blank") << "1 2\t5" << 125.0 << 125.0 << false << 12500LL << 12500LL;
        QTest::newRow("line ends") << "2\r\n50.5 kg" << 250.5 << 250.5 << false << 25050LL << 25050LL;
        QTest::newRow("sign and point only") << "+.5x" << 0.5 << 0.5 << false << 50LL << 50LL;
        QTest::newRow("dot only") << ".abc" << 0.0 << 0.0 << false << 0LL << 0LL;
        QTest::newRow("second point ends it") << "1.2.3" << 1.2 << 1.2 << false << 120LL << 120LL;
        // The double nearest to 1.005 lies slightly below it, so rounding its exact value would
        // give 100 centavos. The expected 101 comes from rounding the decimal digits as written.
        QTest::newRow("third decimal, half") << "1.005" << 1.005 << 1.005 << true << 101LL << 101LL;
        // Away from zero means -268 here; rounding halves upwards would give -267. The word behind
        // the number makes the text no amount, so this row also covers the fallback with a
        // negative number.
        QTest::newRow("third decimal, negative") << "-2.675 php" << -2.675 << -2.675 << false << -268LL << -268LL;
        // 99,999,999,999,999 centavos is far beyond 32 bits, so these columns and literals have to
        // stay 64-bit. The fourteen digits still fit a double's precision, so the double columns
        // can hold the same amount.
        QTest::newRow("largest stored amount")
            << "999999999999.99" << 999999999999.99 << 999999999999.99 << true << 99999999999999LL << 99999999999999LL;
    }
    void readings() {
        QFETCH(QString, text);
        QFETCH(double, leading);
        QFETCH(double, amountElseLeading);
        QFETCH(bool, isAmount);
        QFETCH(qint64, leadingCentavos);
        QFETCH(qint64, amountElseLeadingCentavos);
        // QCOMPARE allows a tiny relative tolerance between two doubles, so these two checks are
        // the loose ones. The centavo checks further down compare integers and are exact.
        QCOMPARE(fmt::leadingNumber(text), leading);
        QCOMPARE(fmt::amountElseLeading(text), amountElseLeading);
        bool ok = false;
        fmt::amount(text, &ok);
        QCOMPARE(ok, isAmount);
        QCOMPARE(fmt::leadingMoney(text).centavos(), leadingCentavos);
        QCOMPARE(fmt::amountElseLeadingMoney(text).centavos(), amountElseLeadingCentavos);
        // the exact reading agrees with the reading through a double wherever the double is exact
        QCOMPARE(fmt::leadingMoney(text), Money::fromDouble(leading));
        // The flag starts at the opposite of the expected answer, so the check passes only if
        // amountMoney writes it both on success and on failure.
        bool moneyOk = !isAmount;
        // A text that is no amount has to give zero here and not its leading number: "12 days" is
        // 1200 centavos for amountElseLeadingMoney but 0 for amountMoney.
        QCOMPARE(fmt::amountMoney(text, &moneyOk).centavos(), isAmount ? amountElseLeadingCentavos : 0LL);
        QCOMPARE(moneyOk, isAmount);
    }

    void writingsAndRounding() {
        QCOMPARE(fmt::shortest(1500.00), QString("1500"));
        QCOMPARE(fmt::shortest(1250.50), QString("1250.5"));
        // In doubles 0.1 + 0.2 is 0.30000000000000004. The short writing has to drop that noise as
        // well as the trailing zeros of the two lines above.
        QCOMPARE(fmt::shortest(0.1 + 0.2), QString("0.3"));
        QCOMPARE(fmt::standard(1250), QString("1,250.00"));
        QCOMPARE(fmt::standard(60), QString("60.00"));
        // a half goes to the even digit
        QCOMPARE(roundHalfEven(0.125, 2), 0.12);
        // The tie between 0.13 and 0.14 goes up because 4 is even, while 0.125 above goes down to
        // the even 2. Rounding halves up would give 0.13 and 0.14, so the pair needs both
        // directions. In the same way 2.5 gives 2 below, not 3.
        QCOMPARE(roundHalfEven(0.135, 2), 0.14);
        QCOMPARE(roundHalfEven(2.5, 0), 2.0);
        QCOMPARE(roundHalfEven(1.0 / 3.0, 4), 0.3333);
    }

    void recalculationReadsSeparatedAmounts() {
        TextTable t = grid({"1000.00", "500.00", "0.00", "250.00"});
        // The separator is the point of this test: read whole, the cell is 1250, so row 1 leaves
        // the patient 1000 - 1250 = -250. Read only up to the comma it would be 1 and the patient
        // would owe 999. The negative result is kept and not raised to zero.
        t.setText(1, PhilHealth, "1,250.00");
        recalculate(t, Policy::inPatient(), true);
        QCOMPARE(t.text(5, PhilHealth), QString("1250.00"));
        QCOMPARE(t.text(1, Patient), QString("-250.00"));
        QCOMPARE(t.text(5, ActualHB), QString("1750.00"));
        // the patient TOTAL is the one of before the patient step
        QCOMPARE(t.text(5, Patient), QString("0.00"));
    }

    // The 300.00 entered in row 2 has to vanish, after which each patient cell equals its charge.
    // The patient TOTAL is 1750.00 here, in step with its rows, unlike the 0.00 that the
    // recalculation above leaves.
    void clearPhilHealthGivesThePatientTheBill() {
        TextTable t = grid({"1000.00", "500.00", "0.00", "250.00"});
        t.setText(2, PhilHealth, "300.00");
        clearPhilHealth(t, Policy::inPatient(), false);
        QCOMPARE(column(t, PhilHealth, 5), (QStringList{"0.00", "0.00", "0.00", "0.00", "0.00"}));
        QCOMPARE(column(t, Patient, 5), (QStringList{"1000.00", "500.00", "0.00", "250.00", "1750.00"}));
    }

    // The column `shares` is expected in both the PhilHealth and the Actual column, and `patient`
    // is charge minus share. `precision` and `exact` come from the returned Spread: where the
    // search for a fitting rounding ended, and whether the shares add up to the target.
    void distribution_data() {
        QTest::addColumn<bool>("outPatient");
        QTest::addColumn<QStringList>("actuals");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QStringList>("shares");
        QTest::addColumn<QStringList>("patient");
        QTest::addColumn<int>("precision");
        QTest::addColumn<bool>("exact");
        // The charges total 1000, so 600 is a ratio of 0.6: 400 gives 240 and leaves 160. The four
        // shares add up to 600 at the first precision, 2.
        QTest::newRow("proportional") << false << QStringList{"400.00", "300.00", "200.00", "100.00"} << "600"
                                      << QStringList{"240.00", "180.00", "120.00", "60.00"}
                                      << QStringList{"160.00", "120.00", "80.00", "40.00"} << 2 << true;
        // The amount of 1000 exceeds the charges of 900, so only 900 is spread and the patient
        // owes nothing.
        QTest::newRow("capped at the total") << false << QStringList{"300.00", "300.00", "300.00", "0.00"} << "1000"
                                             << QStringList{"300.00", "300.00", "300.00", "0.00"}
                                             << QStringList{"0.00", "0.00", "0.00", "0.00"} << 5 << true;
        // Shares of a thousand or more are written with separators ("2,000.00") while the patient
        // column is written without them ("2000.00"). Whatever reads the share column back has to
        // accept the comma.
        QTest::newRow("separators") << false << QStringList{"4000.00", "1000.00", "0.00", "0.00"} << "2500"
                                    << QStringList{"2,000.00", "500.00", "0.00", "0.00"}
                                    << QStringList{"2000.00", "500.00", "0.00", "0.00"} << 2 << true;
        QTest::newRow("out-patient proportional")
            << true << QStringList{"1000.00", "500.00", "500.00"} << "1500" << QStringList{"750.00", "375.00", "375.00"}
            << QStringList{"250.00", "125.00", "125.00"} << 2 << true;
        // A third of 200 is 66.67 after rounding, and three of those make 200.01. No further
        // decimals can mend that, so the search needs its upper bound to end at all, and the
        // result is reported as not exact.
        QTest::newRow("never exact stops at 22")
            << true << QStringList{"100.00", "100.00", "100.00"} << "200" << QStringList{"66.67", "66.67", "66.67"}
            << QStringList{"33.33", "33.33", "33.33"} << 22 << false;
        QTest::newRow("out-patient raise within a pass")
            << true << QStringList{"200.00", "100.00", "0.00"} << "1500" << QStringList{"200.00", "100.00", "0.00"}
            << QStringList{"0.00", "0.00", "0.00"} << 6 << true;
        // a pass can add up to the target with a share above its charge: the excess goes to rows with room
        QTest::newRow("out-patient share above its charge")
            << true << QStringList{"300.00", "200.00", "100.00"} << "600" << QStringList{"300.00", "200.00", "100.00"}
            << QStringList{"0.00", "0.00", "0.00"} << 3 << true;
        QTest::newRow("in-patient share above its charge") << false << QStringList{"300.00", "200.00", "100.00", "0.00"}
                                                           << "600" << QStringList{"300.00", "200.00", "100.00", "0.00"}
                                                           << QStringList{"0.00", "0.00", "0.00", "0.00"} << 3 << true;
        // Strict proportion would be about 3.00 and 996.00. The expected result fills the second
        // row to its charge of 997 and puts the remaining 2 into the row before it, so the search
        // for room has to look back as well as forward.
        QTest::newRow("excess to an earlier row")
            << true << QStringList{"3.00", "997.00", "0.00"} << "999" << QStringList{"2.00", "997.00", "0.00"}
            << QStringList{"1.00", "0.00", "0.00"} << 3 << true;
        QTest::newRow("no pricing row") << false << QStringList{"400.00", "300.00", "200.00", "100.00"} << "0"
                                        << QStringList{"0.00", "0.00", "0.00", "0.00"}
                                        << QStringList{"400.00", "300.00", "200.00", "100.00"} << 2 << true;
        // With no charges there is nothing to divide by. The in-patient policy still writes zeros
        // into the cells; the out-patient one leaves the table alone, as
        // outPatientZeroTotalChangesNothing shows.
        QTest::newRow("in-patient zero total")
            << false << QStringList{"0.00", "0.00", "0.00", "0.00"} << "600"
            << QStringList{"0.00", "0.00", "0.00", "0.00"} << QStringList{"0.00", "0.00", "0.00", "0.00"} << 2 << true;
    }
    void distribution() {
        QFETCH(bool, outPatient);
        QFETCH(QStringList, actuals);
        QFETCH(QString, amount);
        QFETCH(QStringList, shares);
        QFETCH(QStringList, patient);
        QFETCH(int, precision);
        QFETCH(bool, exact);
        const Policy p = outPatient ? Policy::outPatient() : Policy::inPatient();
        TextTable t = grid(actuals);
        const Spread s = distribute(t, p, Money::fromText(amount));
        QCOMPARE(column(t, PhilHealth, int(actuals.size())), shares);
        QCOMPARE(column(t, Actual, int(actuals.size())), shares);
        QCOMPARE(column(t, Patient, int(actuals.size())), patient);
        QCOMPARE(s.precision, precision);
        QCOMPARE(s.exact, exact);
    }

    void outPatientZeroTotalChangesNothing() {
        TextTable t = grid({"0.00", "0.00", "0.00"});
        t.setText(1, PhilHealth, "5.00");
        distribute(t, Policy::outPatient(), Money::fromText("600"));
        QCOMPARE(t.text(1, PhilHealth), QString("5.00"));
        QCOMPARE(t.text(1, Patient), QString());
    }

    // With this switch the given category amounts go into the PhilHealth column in their shortest
    // writing, while Actual keeps the proportional shares of 600. The patient column follows the
    // given amounts: 400 - 500 = -100 and 300 - 100.50 = 199.50.
    void categoryAmountsFromTheProcedure() {
        Policy p = Policy::inPatient();
        p.categoryAmountsFromProcedure = true;
        TextTable t = grid({"400.00", "300.00", "200.00", "100.00"});
        distribute(t, p, Money::fromText("600"), {Money::fromText("500"), Money::fromText("100.50"), Money(), Money()});
        QCOMPARE(column(t, PhilHealth, 4), (QStringList{"500", "100.5", "0", "0"}));
        QCOMPARE(column(t, Actual, 4), (QStringList{"240.00", "180.00", "120.00", "60.00"}));
        QCOMPARE(column(t, Patient, 4), (QStringList{"-100.00", "199.50", "200.00", "100.00"}));
    }

    // The first charge is not part of this spread. In the first row 999.00 is ignored, the other
    // three total 1000, and 500 gives them half of 600, 300 and 100.
    void compensableSpread_data() {
        QTest::addColumn<QStringList>("actuals");
        QTest::addColumn<QString>("compensable");
        QTest::addColumn<QStringList>("shares");
        QTest::addColumn<bool>("exact");
        QTest::newRow("proportional") << QStringList{"999.00", "600.00", "300.00", "100.00"} << "500"
                                      << QStringList{"300.00", "150.00", "50.00"} << true;
        QTest::newRow("nothing compensable") << QStringList{"999.00", "600.00", "300.00", "100.00"} << "0"
                                             << QStringList{"0.00", "0.00", "0.00"} << true;
        QTest::newRow("never exact is bounded") << QStringList{"0.00", "100.00", "100.00", "100.00"} << "200"
                                                << QStringList{"66.67", "66.67", "66.67"} << false;
    }
    void compensableSpread() {
        QFETCH(QStringList, actuals);
        QFETCH(QString, compensable);
        QFETCH(QStringList, shares);
        QFETCH(bool, exact);
        TextTable t = grid(actuals);
        const Spread s = spreadCompensable(t, Policy::inPatient(), Money::fromText(compensable), 2, true);
        // mid(1) drops row 1, which the spread does not share out, so the expected lists hold the
        // three remaining rows.
        QCOMPARE(column(t, PhilHealth, 4).mid(1), shares);
        QCOMPARE(s.exact, exact);
        // The precision counter may end one step past the last one tried, which is how an
        // unsuccessful search shows.
        QVERIFY(s.precision <= kLastPrecision + 1);
    }

    // 800 is compensable but rows 2 to 4 carry no charge, so there is no base for a ratio. The
    // spread has to finish after a single pass with zeros instead of searching through the
    // precisions.
    void compensableSpreadOverNoCharges() {
        TextTable t = grid({"500.00", "0.00", "0.00", "0.00"});
        const Spread s = spreadCompensable(t, Policy::inPatient(), Money::fromText("800"), 2, false);
        QCOMPARE(column(t, PhilHealth, 4).mid(1), (QStringList{"0.00", "0.00", "0.00"}));
        QCOMPARE(column(t, Patient, 4).mid(1), (QStringList{"0.00", "0.00", "0.00"}));
        QCOMPARE(s.passes, 1);
    }

    // The first slot takes the fee out of the rate before multiplying: (12600 - 3600) x 2 = 18000
    // for the hospital and 3600 x 2 = 7200 for the fee. The second slot leaves the rate whole, so
    // 4500.50 stays although a fee of 1000 is given.
    void slotPrices() {
        const SlotPrice first = priceFirst(Money::fromText("12600"), Money::fromText("3600"), 2);
        QCOMPARE(first.hospital, Money::fromText("18000"));
        QCOMPARE(first.fee, Money::fromText("7200"));
        const SlotPrice second = priceSecond(Money::fromText("4500.50"), Money::fromText("1000"), 1);
        QCOMPARE(second.hospital, Money::fromText("4500.50"));
    }
};

// The class is declared in a .cpp file with Q_OBJECT, so the moc output has to be included after
// it; without that include the meta-object is undefined at link time.
PHIC_TEST(tst_CaseRateCore)

#include "tst_CaseRateCore.moc"
