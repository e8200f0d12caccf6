// A person's name: the one rule for an empty part, the same in C++ and in the database on each engine.
#include "Connection.h"
#include "Fixture.h"
#include "PersonName.h"
#include "TestMain.h"

#include <QTest>

// Joins last, first and middle name in C++ and in SQL and expects the same text from both. Parts
// are trimmed, and a blank or null one drops out together with its space. The comma stays as long
// as one part has text and goes when none has.
class tst_PersonName : public QObject {
    Q_OBJECT
private slots:
    void init() { fixture::resetProgram(); }

    void emptyParts_data() {
        QTest::addColumn<QVariant>("last");
        QTest::addColumn<QVariant>("first");
        QTest::addColumn<QVariant>("middle");
        QTest::addColumn<QString>("expected");
        // A typed null: toString() makes it an empty string for the C++ side, while the query is
        // given the null itself.
        const QVariant null(QMetaType(QMetaType::QString));
        QTest::newRow("all parts") << QVariant("DELA CRUZ") << QVariant("JUAN") << QVariant("SANTOS")
                                   << "DELA CRUZ, JUAN SANTOS";
        QTest::newRow("spaces around") << QVariant(" REYES ") << QVariant(" ANA ") << QVariant(" LIM ")
                                       << "REYES, ANA LIM";
        QTest::newRow("no middle") << QVariant("REYES") << QVariant("ANA") << QVariant("") << "REYES, ANA";
        QTest::newRow("null middle") << QVariant("REYES") << QVariant("ANA") << null << "REYES, ANA";
        QTest::newRow("no first") << QVariant("REYES") << QVariant("  ") << QVariant("LIM") << "REYES, LIM";
        QTest::newRow("last only") << QVariant("SOLO") << null << null << "SOLO,";
        QTest::newRow("no last") << QVariant("") << QVariant("ANA") << QVariant("LIM") << ", ANA LIM";
        QTest::newRow("nothing") << null << QVariant(" ") << null << "";
    }
    void emptyParts() {
        QFETCH(QVariant, last);
        QFETCH(QVariant, first);
        QFETCH(QVariant, middle);
        QFETCH(QString, expected);
        QCOMPARE(personname::display(last.toString(), first.toString(), middle.toString()), expected);
        // The cast gives each placeholder a type, which a server may be unable to settle for a
        // bare ? inside an expression.
        const QString part = "CAST(? AS VARCHAR(40))";
        db::Connection& c = db::shared();
        // Values match placeholders by position, so displaySql has to write each part once and in
        // this order.
        QCOMPARE(
            c.query("SELECT " + personname::displaySql(part, part, part) + " AS n", {last, first, middle}).text("n"),
            expected);
        // two parts: the name without a middle name
        const QString two = personname::display(last.toString(), first.toString());
        // The data rows state no result for two parts; the check is that SQL and C++ agree.
        QCOMPARE(c.query("SELECT " + personname::displaySql(part, part) + " AS n", {last, first}).text("n"), two);
    }
};

PHIC_TEST(tst_PersonName)
#include "tst_PersonName.moc"
