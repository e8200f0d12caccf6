// Transmittal numbers: each client's format and counter, the numbers already given on a day, the
// joining rule, and two workstations taking numbers at the same moment.
#include "Connection.h"
#include "DbError.h"
#include "Fixture.h"
#include "Globals.h"
#include "Lookup.h"
#include "Schema.h"
#include "Setup.h"
#include "TestMain.h"
#include "Transaction.h"
#include "TransmittalNumbering.h"

#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

namespace {
/// The counter row, with these counters (every other counter 1, the sequence 0).
void counterRow(db::Connection& c, const QVariantMap& values) {
    c.execute(QStringLiteral("DELETE FROM Medicare.tbMedIndexNumber"));
    QVariantMap row{{"Sequence", 0},          {"YearNow", c.serverTime().date().year()},
                    {"TransNum", 1},          {"RefiledNum", 1},
                    {"RefiledDeniedNum", 1},  {"TransNumFFS", 1},
                    {"RefiledNumFFS", 1},     {"TransNumCaseRate", 1},
                    {"RefiledNumCaseRate", 1}};
    // A given value replaces the default of the same name. A name without a default would become
    // an extra column of the INSERT.
    for (auto it = values.begin(); it != values.end(); ++it) row[it.key()] = it.value();
    QStringList cols, marks;
    QVariantList params;
    // Names, marks and parameters are appended in the same pass, so the nth value belongs to the
    // nth column. Column names go into the SQL text and values are bound.
    for (auto it = row.begin(); it != row.end(); ++it) {
        cols << it.key();
        marks << "?";
        params << it.value();
    }
    c.execute("INSERT INTO Medicare.tbMedIndexNumber (" + cols.join(", ") + ") VALUES (" + marks.join(", ") + ")",
              params);
}

// Writes the row as "name=value" pairs in one text, so a single comparison covers the nine columns
// and a failure shows which one differs.
QString counters(db::Connection& c) {
    const db::Recordset rs = c.query(
        "SELECT Sequence, YearNow, TransNum, RefiledNum, RefiledDeniedNum, TransNumFFS, RefiledNumFFS, "
        "TransNumCaseRate, RefiledNumCaseRate FROM Medicare.tbMedIndexNumber");
    QStringList parts;
    for (int i = 0; i < rs.columnCount(); ++i) parts << rs.columns()[i] + "=" + db::Recordset::toText(rs.value(i));
    return parts.join(' ');
}

// Takes one number in a transaction of its own. The commit comes after takeNumber has returned, so
// if that throws, the commit is not reached.
QString take(db::Connection& c, const transmittal::Options& o) {
    db::Transaction t(c, "test", db::Transaction::Allocation);
    const QString n = transmittal::takeNumber(c, o);
    t.commit();
    return n;
}

// Inserts a claim that already has a number, bypassing the numbering code. The time is 9:30, so a
// search by day has to match more than midnight. Member type "1" is the one counted when the
// options leave the type unset.
void claim(const QString& key, const QString& number, const QDate& day, const QString& memberType = "1") {
    fixture::insert("Medicare.tbMedPatient", {{"IDNum", key},
                                              {"MemberType", memberType},
                                              {"TransmittalNum", number},
                                              {"TransDate", QDateTime(day, QTime(9, 30))},
                                              {"TagTransmittal", 1},
                                              {"TransBatch", 1},
                                              {"BatchType", "O"}});
}
}  // namespace

// A workstation taking numbers: settings (two arguments), client, count; prints each number taken.
PHIC_TEST_CHILD(takeNumbers) {
    // Arguments 0 and 1 are the connection settings, 2 the client, 3 the count and 4 the path
    // whose appearance gives the signal to start.
    const db::ConnectionSettings settings = fixture::fromArgs(args);
    g().ClientName = args.value(2);
    auto c = db::Connection::open(settings);
    std::printf("ready\n");
    // Output to a pipe is buffered, so without the flush the parent would not see "ready" and
    // would wait until its timeout.
    std::fflush(stdout);
    // Polls every 5 ms for at most 2000 rounds, about 10 seconds, and then goes on even without
    // the signal, so the process cannot hang.
    for (int i = 0; i < 2000 && !QFile::exists(args.value(4)); ++i) QThread::msleep(5);
    transmittal::Options o;
    // Every number gets its own transaction, so the other process can come in between two of them.
    // The parent picks out the lines by the prefix "number ".
    for (int i = 0; i < args.value(3).toInt(); ++i) std::printf("number %s\n", qPrintable(take(*c, o)));
    std::fflush(stdout);
    return 0;
}

// The tests share one database connection, except for the upgrade tests, which use scratch
// databases, and the two-workstation test, which starts real processes on a database of its own.
// Numbers are mostly taken through take(), and counterRow() and counters() set and read the state
// around it.
class tst_TransmittalNumbering : public QObject {
    Q_OBJECT

private slots:
    void init() {
        fixture::resetProgram();
        // The client decides the format and the counter. "TEST" uses the plain counters, TransNum
        // and RefiledNum; numberPerClient sets its own client afterwards.
        g().ClientName = "TEST";
    }

    // The row column gives the counters before the number is taken, and after gives those that
    // must have changed. Counters not named in after must keep their value.
    void numberPerClient_data() {
        QTest::addColumn<QString>("client");
        QTest::addColumn<QVariantMap>("row");
        QTest::addColumn<QString>(
            "options");  // r (refiled), R/D (kind), f (fee for service chosen), c (case rate chosen)
        QTest::addColumn<QString>(
            "number");  // "@" stands for the server's year, "%" for its last three digits read as a number
        QTest::addColumn<QVariantMap>("after");
        QTest::newRow("TransNum holds the next number") << "TEST" << QVariantMap{{"TransNum", 120}} << ""
                                                        << "120" << QVariantMap{{"TransNum", 121}};
        QTest::newRow("refiled RTH") << "TEST" << QVariantMap{{"RefiledNum", 40}} << "rR"
                                     << "40" << QVariantMap{{"RefiledNum", 41}};
        // RefiledDeniedNum is listed as still 1 to show that a denied claim leaves it alone and
        // moves RefiledNum.
        QTest::newRow("refiled Denied: the same counter")
            << "TEST" << QVariantMap{{"RefiledNum", 40}} << "rD"
            << "40" << QVariantMap{{"RefiledNum", 41}, {"RefiledDeniedNum", 1}};
        // Sequence holds the last number given, unlike TransNum, which holds the next one: 14 is
        // raised to 15 first, and 15 is both given and stored.
        QTest::newRow("TANOK: year and sequence") << "TANOK" << QVariantMap{{"Sequence", 14}} << ""
                                                  << "@-15" << QVariantMap{{"Sequence", 15}};
        // The stored year 2011 is replaced by the server's year, but the sequence goes on to 15
        // instead of starting again at 1.
        QTest::newRow("TANOK: a new year, no restart")
            << "TANOK" << QVariantMap{{"Sequence", 14}, {"YearNow", 2011}} << ""
            << "@-15" << QVariantMap{{"Sequence", 15}, {"YearNow", "@"}};
        QTest::newRow("TANOK refiled: the same sequence") << "TANOK" << QVariantMap{{"Sequence", 3}} << "rR"
                                                          << "@-4" << QVariantMap{{"Sequence", 4}};
        // In 2025 the prefix is 2025 % 1000 = 25, giving "25-15". Being a number, it has no
        // leading zero.
        QTest::newRow("TUVO: short year") << "TUVO" << QVariantMap{{"Sequence", 14}} << ""
                                          << "%-15" << QVariantMap{{"Sequence", 15}};
        // This client has separate counters for fee for service and case rate, each with a refiled
        // counterpart, so the chosen type selects the column.
        QTest::newRow("TIRB fee for service") << "TIRB" << QVariantMap{{"TransNumFFS", 7}} << "f"
                                              << "7" << QVariantMap{{"TransNumFFS", 8}};
        QTest::newRow("TIRB case rate refiled") << "TIRB" << QVariantMap{{"RefiledNumCaseRate", 9}} << "rRc"
                                                << "9" << QVariantMap{{"RefiledNumCaseRate", 10}};
        // With neither type chosen the number is empty and the row stays as it was, TransNum
        // included.
        QTest::newRow("TIRB neither type: no number") << "TIRB" << QVariantMap{{"TransNum", 5}} << ""
                                                      << "" << QVariantMap{};
    }
    void numberPerClient() {
        QFETCH(QString, client);
        QFETCH(QVariantMap, row);
        QFETCH(QString, options);
        QFETCH(QString, number);
        QFETCH(QVariantMap, after);
        db::Connection& c = db::shared();
        g().ClientName = client;
        const int year = c.serverTime().date().year();
        counterRow(c, row);
        transmittal::Options o;
        // The search is case sensitive, so "r" for refiled and "R" for the kind are separate
        // letters: "rR" sets both.
        o.refiled = options.contains('r');
        o.refiledKind = options.contains('R') ? "R" : options.contains('D') ? "D" : "";
        o.feeForServiceChosen = options.contains('f');
        o.caseRateChosen = options.contains('c');
        // The placeholders are filled in at run time because the expected number depends on the
        // year in which the test runs.
        number.replace("@", QString::number(year)).replace("%", QString::number(year % 1000));
        QCOMPARE(take(c, o), number);
        // the counters left are the row with the expected changes (and nothing else changed)
        const QString left = counters(c);
        QVariantMap expected = row;
        for (auto it = after.begin(); it != after.end(); ++it)
            expected[it.key()] = it.value().toString() == "@" ? QVariant(year) : it.value();
        // The expected row is written to the table and read back, so both texts have passed
        // through the same column types and formatting. The real counters had to be read before
        // this, since it overwrites them.
        counterRow(c, expected);
        QCOMPARE(left, counters(c));
    }

    // With no row to read, takeNumber must throw and not make up a number.
    void aCounterWithoutNumberStopsTheGeneration() {
        db::Connection& c = db::shared();
        c.execute("DELETE FROM Medicare.tbMedIndexNumber");
        db::Transaction t(c, "test", db::Transaction::Allocation);
        const transmittal::Options none;
        QVERIFY_THROWS_EXCEPTION(db::DbError, transmittal::takeNumber(c, none));
    }

    // Distinct numbers are counted, not claims: two claims with number 5 count as one, and a claim
    // with number 6 makes it two. The claims with 9 and 8 fall outside the day and the member
    // type.
    void numbersGivenOnADay() {
        db::Connection& c = db::shared();
        const QDate day(2024, 3, 15);
        transmittal::Options o;
        o.transDate = day;
        QCOMPARE(transmittal::numbersGivenOnDay(c, o), 0);
        claim("1001", "5", day);
        claim("1002", "5", day);
        QCOMPARE(transmittal::numbersGivenOnDay(c, o), 1);
        claim("1003", "6", day);
        claim("1004", "9", day.addDays(1));  // another day
        claim("1005", "8", day, "2");        // another member type
        QCOMPARE(transmittal::numbersGivenOnDay(c, o), 2);
    }

    void joiningClaimsTakeTheBatchsNumber() {
        // rows A (no number), B (7), C (no number), the batch's number empty at the start: A receives the
        // empty number, B keeps 7, C receives 7
        db::Connection& c = db::shared();
        const QDate day(2024, 3, 15);
        // Inserted directly because claim() would give it a number, and this case needs a row
        // without one.
        fixture::insert("Medicare.tbMedPatient", {{"IDNum", "A1"}});
        claim("B1", "7", day);
        fixture::insert("Medicare.tbMedPatient", {{"IDNum", "C1"}});
        // The first flag is set for a new batch and the second when the day has more than one
        // number. The fourth argument is a number already taken and the fifth the one left by an
        // earlier generation.
        transmittal::BatchNumbering n(false, false, true, {}, {});
        QStringList got;
        // The order of the keys matters: the object remembers the last number it met, so C1 gets 7
        // because B1 came before it.
        for (const QString key : {"A1", "B1", "C1"}) got << n.next(c, key).number;
        QCOMPARE(got, QStringList({"", "7", "7"}));
        QCOMPARE(n.letterNumber(), QString("7"));
        QCOMPARE(n.batchNumber(), QString("7"));
        // a later generation of the window starts from the number the last one left
        transmittal::BatchNumbering later(false, false, true, {}, "7");
        QCOMPARE(later.next(c, "A1").number, QString("7"));
        // more than one number on the day: the claims are only marked, the letter shows no number
        transmittal::BatchNumbering many(false, true, true, "9", {});
        QVERIFY(many.next(c, "A1").markedOnly);
        // The 9 passed in is not used for the letter: with several numbers on the day, none can
        // stand for the whole batch.
        QCOMPARE(many.letterNumber(), QString());
        // a new batch: every claim the taken number
        transmittal::BatchNumbering fresh(true, true, true, "12", {});
        // B1 already carries 7, yet in a new batch the taken number goes before the claim's own.
        QCOMPARE(fresh.next(c, "B1").number, QString("12"));
        QCOMPARE(fresh.letterNumber(), QString("12"));
    }

    void olderDatabasesUpgrade() {
        // a database of the steps before the transmittal report's, with a claim staged twice
        auto c = fixture::scratchDatabase();
        // Applying the steps below 130 first gives a database in the older state; the full list is
        // then run on top of it.
        QList<db::UpgradeStep> before;
        for (const db::UpgradeStep& s : database::upgradeSteps())
            if (s.number < 130) before << s;
        db::schema::upgrade(*c, before);
        for (const QString key : {"1001", "1001", "1002"})
            c->execute("INSERT INTO Medicare.Medic_DumpTransmittal (IdNum, PatientName) VALUES (?, ?)",
                       {key, "first " + key});
        // Both rows for 1001 were staged with the same text. Renaming the one with the highest
        // EntryID makes it possible to see below which of the two survived.
        c->execute(
            "UPDATE Medicare.Medic_DumpTransmittal SET PatientName = 'second' WHERE EntryID = (SELECT MAX(EntryID) "
            "FROM "
            "Medicare.Medic_DumpTransmittal WHERE IdNum = '1001')");
        // The result must be above zero: otherwise no step was applied and the checks below would
        // say nothing about the upgrade.
        QVERIFY(db::schema::upgrade(*c, database::upgradeSteps()) > 0);
        const db::Recordset staged =
            c->query("SELECT IdNum, PatientName FROM Medicare.Medic_DumpTransmittal ORDER BY IdNum");
        QCOMPARE(staged.rowCount(), 2);
        // The query is ordered by IdNum, so the first row, the one read here, is the claim that
        // was staged twice.
        QCOMPARE(staged.text("PatientName"), QString("first 1001"));  // the first staging is kept
        // The upgrade also makes a second staging impossible: 1002 is already there, so the
        // database refuses it.
        QVERIFY_THROWS_EXCEPTION(db::DbError,
                                 c->execute("INSERT INTO Medicare.Medic_DumpTransmittal (IdNum) VALUES ('1002')"));
        // the counter row was made, with the server's year
        const db::Recordset counter =
            c->query("SELECT COUNT(*) AS n, MAX(TransNum) AS t, MAX(YearNow) AS y FROM Medicare.tbMedIndexNumber");
        // An aggregate query returns a row even for an empty table, so the count is what proves
        // that a counter row exists.
        QCOMPARE(counter.integer("n"), 1);
        QCOMPARE(counter.integer("t"), 1);
        QCOMPARE(counter.integer("y"), c->serverTime().date().year());
    }

    // The opposite case: a counter row already exists before the upgrade, and the step that makes
    // one must leave it alone. Replacing it would start the numbers at 1 again and give out old
    // ones.
    void aCounterRowIsKept() {
        auto c = fixture::scratchDatabase();
        QList<db::UpgradeStep> before;
        for (const db::UpgradeStep& s : database::upgradeSteps())
            if (s.number < 130) before << s;
        db::schema::upgrade(*c, before);
        counterRow(*c, {{"TransNum", 50}});
        db::schema::upgrade(*c, database::upgradeSteps());
        QCOMPARE(c->query("SELECT COUNT(*) AS n, MAX(TransNum) AS t FROM Medicare.tbMedIndexNumber").integer("t"), 50);
        // MAX alone would hide an added row with a lower number, so the count has to be checked as
        // well.
        QCOMPARE(c->query("SELECT COUNT(*) AS n FROM Medicare.tbMedIndexNumber").integer("n"), 1);
    }

    void twoWorkstationsNeverShareANumber() {
        const db::ConnectionSettings s = fixture::emptyDatabase("numbers");
        {
            auto c = db::Connection::open(s);
            // The schema and the counter row must be ready before the children start, because they
            // open the database without preparing it.
            database::prepare(*c);
            counterRow(*c, {{"TransNum", 1}});
        }
        QTemporaryDir dir;
        const QString go = dir.filePath("go");
        const int each = 25;
        // The arguments must keep the order in which the child reads them: settings, client,
        // count, path of the signal.
        QProcess* one = testing::startChild("takeNumbers", fixture::toArgs(s) << "TEST" << QString::number(each) << go);
        QProcess* two = testing::startChild("takeNumbers", fixture::toArgs(s) << "TEST" << QString::number(each) << go);
        // Both processes must be connected before the signal. Otherwise the faster one could
        // finish its 25 numbers before the other begins, and they would not compete.
        for (QProcess* p : {one, two}) QVERIFY(p->waitForReadyRead(30000));
        // Creating the file is the signal; its content does not matter.
        QFile(go).open(QIODevice::WriteOnly);
        const testing::ChildResult r1 = testing::finishChild(one), r2 = testing::finishChild(two);
        QVERIFY2(r1.exitCode == 0, qPrintable(r1.err));
        QVERIFY2(r2.exitCode == 0, qPrintable(r2.err));
        // The set drops duplicates while the counter does not. If one number were given twice, 50
        // lines would be counted but the set would hold 49.
        QSet<QString> numbers;
        int taken = 0;
        for (const QString& out : {r1.out, r2.out})
            for (const QString& line : out.split('\n'))
                if (line.startsWith("number ")) {
                    // The prefix "number " is 7 characters long. Trimming removes a carriage
                    // return left by Windows line ends.
                    numbers.insert(line.mid(7).trimmed());
                    ++taken;
                }
        QCOMPARE(taken, 2 * each);
        QCOMPARE(numbers.size(), 2 * each);  // no number given twice
        auto c = db::Connection::open(s);
        // Starting from 1, 50 numbers leave the counter at 51, so none was skipped either.
        QCOMPARE(c->query("SELECT TransNum FROM Medicare.tbMedIndexNumber").integer("TransNum"), 2 * each + 1);
    }
};

PHIC_TEST(tst_TransmittalNumbering)
#include "tst_TransmittalNumbering.moc"
