// Amounts to the database and back: bound one way (db::money), stored and read exactly, on either engine.
#include "Connection.h"
#include "Fixture.h"
#include "Lookup.h"
#include "Money.h"
#include "Procedures.h"
#include "TestMain.h"

#include <QTest>

// Sends amounts through binding, insert, update, lookup and procedure arguments and expects the
// same centavos back. A scratch table is made before and dropped after each test function and data
// row, so each starts with it empty. The round trip checks the bound value before the server sees
// it, which tells a binding fault from a storage fault. The last test turns assorted QVariants
// into centavos and pins the rounding.
class tst_Money : public QObject {
    Q_OBJECT
private slots:
    void init() {
        fixture::resetProgram();
        // A run that stopped before cleanup() can leave the table with row 1 in it, and the next
        // insert of Num 1 would then break the primary key; the DELETE covers that case.
        db::shared().execute(
            "CREATE TABLE IF NOT EXISTS Medicare.tbTestMoney (Num INTEGER NOT NULL PRIMARY KEY, Amount NUMERIC(14,2))");
        db::shared().execute("DELETE FROM Medicare.tbTestMoney");
    }
    void cleanup() { db::shared().execute("DROP TABLE IF EXISTS Medicare.tbTestMoney"); }

    void amountsGoInAndComeBackExactly_data() {
        QTest::addColumn<Money>("amount");
        QTest::addColumn<QString>("text");
        QTest::newRow("one centavo") << Money::fromCentavos(1) << "0.01";
        QTest::newRow("a million and more") << Money::fromCentavos(123456789) << "1234567.89";
        QTest::newRow("10 + 20 centavos") << Money::fromCentavos(10) + Money::fromCentavos(20) << "0.30";
        // In doubles 0.1 + 0.2 is 0.30000000000000004, so fromDouble has to round to the nearest
        // centavo to reach 30.
        QTest::newRow("the double 0.1 + 0.2") << Money::fromDouble(0.1 + 0.2) << "0.30";
        QTest::newRow("a refund") << Money::fromCentavos(-1) << "-0.01";
        QTest::newRow("whole pesos") << Money::fromCentavos(150000) << "1500.00";
        // NUMERIC(14,2) leaves twelve digits before the point and two after, so 99999999999999
        // centavos fills the column; one centavo more would not fit.
        QTest::newRow("the column's largest") << Money::fromCentavos(99999999999999) << "999999999999.99";
    }
    void amountsGoInAndComeBackExactly() {
        QFETCH(Money, amount);
        QFETCH(QString, text);
        db::Connection& c = db::shared();
        QCOMPARE(amount.toPlain(), text);
        // the one helper: the dialect binds the exact decimal text, never a double
        const QVariant bound = c.dialect().bindValue(db::money(amount));
        QCOMPARE(bound.typeId(), int(QMetaType::QString));
        QCOMPARE(bound.toString(), text);

        c.execute("INSERT INTO Medicare.tbTestMoney (Num, Amount) VALUES (?, ?)", {1, db::money(amount)});
        const db::Recordset rs = c.query("SELECT Amount FROM Medicare.tbTestMoney WHERE Num = 1");
        QCOMPARE(rs.money("Amount"), amount);
        QCOMPARE(rs.money("Amount").toPlain(), text);
        QCOMPARE(Money::fromVariant(db::lookup("SELECT Amount FROM Medicare.tbTestMoney", {}, "Amount")), amount);
        // the server holds the same decimal: it finds the row by the amount and by its text
        QVERIFY(db::lookupExists("SELECT 1 FROM Medicare.tbTestMoney WHERE Amount = ?", {db::money(amount)}));
        // The text is joined into the SQL as a bare number, which works because toPlain() gives no
        // grouping commas.
        QCOMPARE(db::lookupInt("SELECT COUNT(*) AS n FROM Medicare.tbTestMoney WHERE Amount = " + text, {}, "n"), 1);

        // an update and a procedure's argument take the same road
        c.execute("UPDATE Medicare.tbTestMoney SET Amount = ? WHERE Num = 1", {db::money(-amount)});
        QCOMPARE(c.query("SELECT Amount FROM Medicare.tbTestMoney").money("Amount"), -amount);
        QCOMPARE(db::ProcArgs({db::money(amount)}).money(0), amount);
        QCOMPARE(db::ProcArgs({db::money(amount)}).text(0), text);
    }

    // Ten rows of 10 centavos make 100, rows 11 and 12 make 10 + 20 = 30, and all twelve make 130.
    // Adding 0.1 ten times in doubles gives 0.9999999999999999 instead.
    void sumsOfAmountsAreExact() {
        db::Connection& c = db::shared();
        // ten times 0.10 and the pair 0.1 + 0.2, added up by the server
        for (int i = 1; i <= 10; ++i)
            c.execute("INSERT INTO Medicare.tbTestMoney (Num, Amount) VALUES (?, ?)",
                      {i, db::money(Money::fromText("0.10"))});
        c.execute("INSERT INTO Medicare.tbTestMoney (Num, Amount) VALUES (?, ?)",
                  {11, db::money(Money::fromDouble(0.1))});
        c.execute("INSERT INTO Medicare.tbTestMoney (Num, Amount) VALUES (?, ?)",
                  {12, db::money(Money::fromDouble(0.2))});
        QCOMPARE(c.query("SELECT SUM(Amount) AS Total FROM Medicare.tbTestMoney WHERE Num <= 10").money("Total"),
                 Money::fromCentavos(100));
        QCOMPARE(c.query("SELECT SUM(Amount) AS Total FROM Medicare.tbTestMoney WHERE Num > 10").money("Total"),
                 Money::fromCentavos(30));
        // The same rows added on the client; a new Money has to start at zero for this to reach
        // 130.
        Money total;
        const db::Recordset rs = c.query("SELECT Amount FROM Medicare.tbTestMoney ORDER BY Num");
        for (int r = 0; r < rs.rowCount(); ++r) total += Money::fromVariant(rs.at(r, "Amount"));
        QCOMPARE(total, Money::fromCentavos(130));
    }

    void valuesReadAsAmountsExactly_data() {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<qint64>("centavos");
        QTest::newRow("text") << QVariant("1234567.89") << qint64(123456789);
        QTest::newRow("grouped text") << QVariant("1,234,567.89") << qint64(123456789);
        QTest::newRow("one decimal") << QVariant("0.3") << qint64(30);
        QTest::newRow("trailing zeros") << QVariant("12.3400") << qint64(1234);
        QTest::newRow("no whole part") << QVariant("-.05") << qint64(-5);
        QTest::newRow("a sign and a point") << QVariant("+5.") << qint64(500);
        QTest::newRow("no digit at all") << QVariant("-.") << qint64(0);
        QTest::newRow("a digit after the zeros: the rule") << QVariant("1.1001") << qint64(110);
        QTest::newRow("seventeen whole digits: the rule")
            << QVariant("10000000000000000") << qint64(1000000000000000000);
        // 267.5 centavos go to 268 and, in the next row, -1.5 to -2: a half moves away from zero.
        // The double nearest 2.675 lies just below it, so a detour through double could give 267.
        QTest::newRow("more decimals: the rule") << QVariant("2.675") << qint64(268);
        QTest::newRow("more decimals, negative") << QVariant("-0.015") << qint64(-2);
        // Eighteen digits are more than a double can hold; through one, this would become 10^18
        // centavos.
        QTest::newRow("beyond a double's digits") << QVariant("9999999999999999.99") << qint64(999999999999999999);
        QTest::newRow("whole number") << QVariant(qlonglong(1500)) << qint64(150000);
        QTest::newRow("integer") << QVariant(-7) << qint64(-700);
        QTest::newRow("double") << QVariant(0.1 + 0.2) << qint64(30);
        QTest::newRow("Money") << db::money(Money::fromCentavos(42)) << qint64(42);
        QTest::newRow("null") << QVariant(QMetaType(QMetaType::Double)) << qint64(0);
        // Unreadable text gives zero just as null does, so a caller cannot tell either from a real
        // zero by the amount.
        QTest::newRow("unreadable") << QVariant("abc") << qint64(0);
    }
    void valuesReadAsAmountsExactly() {
        QFETCH(QVariant, value);
        QFETCH(qint64, centavos);
        QCOMPARE(Money::fromVariant(value).centavos(), centavos);
    }
};

PHIC_TEST(tst_Money)
#include "tst_Money.moc"
