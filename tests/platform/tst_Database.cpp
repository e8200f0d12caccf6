// Connection, recordset, transactions, procedures, schema versions and the lookup helper.
#include "Connection.h"
#include "DbError.h"
#include "Dialect.h"
#include "Fixture.h"
#include "LocalZone.h"
#include "Lookup.h"
#include "Procedures.h"
#include "Report.h"
#include "Schema.h"
#include "Scripted.h"
#include "Setup.h"
#include "TestMain.h"
#include "Transaction.h"

#include <QDir>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {
/// The tables a schema script creates, lower-case and schema-qualified (a bare name is Medicare's).
QStringList createdTables(const QString& script) {
    // Comment lines are dropped before the search, so a CREATE TABLE that is commented out does
    // not count as one. A line is dropped when "--" is the first thing on it after blanks.
    QString text;
    for (const QString& line : script.split(QLatin1Char('\n')))
        if (!line.trimmed().startsWith(QLatin1String("--"))) text += line + QLatin1Char('\n');
    // The captured name may hold dots, double quotes and square brackets, and it ends at the first
    // blank or opening parenthesis. TEMP and IF NOT EXISTS are optional and stay outside the
    // capture.
    static const QRegularExpression create(
        QStringLiteral("\\bCREATE\\s+(?:TEMP(?:ORARY)?\\s+)?TABLE\\s+(?:IF\\s+NOT\\s+EXISTS\\s+)?([\\w.\"\\[\\]]+)"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList names;
    for (auto it = create.globalMatch(text); it.hasNext();) {
        // Names are brought to one spelling so that they can be compared as plain text:
        // "Medicare".tbC and a bare tbC both become medicare.tbc.
        QString name = it.next().captured(1).toLower();
        name.remove(QLatin1Char('"')).remove(QLatin1Char('[')).remove(QLatin1Char(']'));
        if (!name.contains(QLatin1Char('.'))) name.prepend(QLatin1String("medicare."));
        names << name;
    }
    return names;
}

/// Every table that more than one step creates, with the steps ("patient_data.tbx: 10, 40").
QStringList tablesCreatedTwice(const QList<QPair<int, QString>>& steps) {
    // The map is ordered by table name, so the report comes out sorted by table, with the steps in
    // the order they were given. A script that creates one table twice adds its number twice, and
    // so is reported too.
    QMap<QString, QList<int>> creators;
    for (const auto& [number, script] : steps)
        for (const QString& table : createdTables(script)) creators[table] << number;
    QStringList twice;
    for (auto it = creators.begin(); it != creators.end(); ++it) {
        if (it.value().size() < 2) continue;
        QStringList numbers;
        for (int n : it.value()) numbers << QString::number(n);
        twice << it.key() + QStringLiteral(": ") + numbers.join(QStringLiteral(", "));
    }
    return twice;
}
/// Date-times read from SQLite in the zone args[0] ("" for TZ unset), before and after the zone is
/// read once: each must name the same instant both times and write back as the text it was read from.
PHIC_TEST_CHILD(localZoneReadOnce) {
    // value(0) gives an empty string when no argument came, which is handled like an empty zone:
    // TZ is removed rather than set to nothing, as an empty TZ has a meaning of its own.
    const QString zone = args.value(0);
    if (zone.isEmpty())
        qunsetenv("TZ");
    else
        qputenv("TZ", zone.toLocal8Bit());
    // The C library keeps the zone it has already worked out, so it must be told to look at the
    // changed TZ before the first conversion.
    tzset();
    // midnight, the sentinel day, the last millisecond of a year, Manila's summer time of 1978 and an hour
    // New York's clocks repeat in the autumn
    const QStringList texts{"2024-03-05 00:00:00.000", "1900-01-01 00:00:00.000", "2023-12-31 23:59:59.999",
                            "1978-06-01 12:00:00.000", "2024-11-03 01:30:00.000", "2026-12-15 08:05:09.250"};
    // A dialect needs no open connection here: readValue turns the stored text into a date-time
    // and bindValue turns a date-time back into the stored text.
    const db::Dialect sqlite(db::Engine::SQLite);
    // These instants have to be taken before readLocalZoneOnce(), as they are what the later
    // readings are measured against.
    QList<qint64> before;
    for (const QString& t : texts) before << sqlite.readValue(t).toDateTime().toMSecsSinceEpoch();
    dates::readLocalZoneOnce();
    // The count of faults is the child's result. The parent test takes exit code 0 as success and
    // shows the child's error output otherwise.
    int faults = 0;
    for (int i = 0; i < texts.size(); ++i) {
        const QDateTime d = sqlite.readValue(texts[i]).toDateTime();
        // Both checks are needed. An hour that occurs twice, such as 01:30 on 2024-11-03 in New
        // York, can move to its other occurrence and still write back as the same text, and only
        // the comparison of instants shows that.
        if (d.toMSecsSinceEpoch() != before[i] || sqlite.bindValue(d).toString() != texts[i]) {
            std::fprintf(stderr, "%s read as %s (%lld, before %lld)\n", qPrintable(texts[i]),
                         qPrintable(sqlite.bindValue(d).toString()), d.toMSecsSinceEpoch(), before[i]);
            ++faults;
        }
    }
    // the hospital's zone is eight hours ahead of UTC all year now
    if (zone == QLatin1String("Asia/Manila") &&
        sqlite.readValue(texts[0]).toDateTime().toUTC() != QDateTime(QDate(2024, 3, 4), QTime(16, 0), Qt::UTC)) {
        std::fprintf(stderr, "Manila midnight is not 16:00 UTC the day before\n");
        ++faults;
    }
    return faults;
}
}  // namespace

// Most of the tests work on db::shared(), which init() puts back to a known state before each of
// them. Tests about upgrading from an older schema build it in a scratch database instead. Where a
// test changes the version table or adds tables to the shared database, it removes them itself at
// its end.
class tst_Database : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and again before each data row, so exact row
    // counts in the tests below hold without regard to what ran earlier.
    void init() { fixture::resetProgram(); }

    void schemaIsCreatedWithItsVersion() {
        db::Connection& c = db::shared();
        // This relies on the list of steps ending with the highest number, since the version is
        // compared with the last entry.
        QCOMPARE(db::schema::version(c), database::upgradeSteps().last().number);
        for (const auto& [schema, table] : QList<QPair<QString, QString>>{{"Medicare", "tbMedLogs"},
                                                                          {"Password", "tbPasswordMain"},
                                                                          {"Patient_Data", "tbHospitalInfo"},
                                                                          {"Build_File", "tbcoBuildFileSetting"}})
            QVERIFY2(c.tableExists(schema, table), qPrintable(schema + "." + table));
        // upgrading again applies nothing
        QCOMPARE(db::schema::upgrade(c, database::upgradeSteps()), 0);
    }

    // A version above the steps the program knows means that a newer program has changed the
    // database. The upgrade must then throw instead of going on with a schema it does not
    // understand.
    void newerDatabaseIsRefused() {
        db::Connection& c = db::shared();
        c.execute("INSERT INTO Medicare.tbAppSchemaVersion (Version, Name) VALUES (9999, 'future')");
        QVERIFY_THROWS_EXCEPTION(db::DbError, db::schema::upgrade(c, database::upgradeSteps()));
        c.execute("DELETE FROM Medicare.tbAppSchemaVersion WHERE Version = 9999");  // the server run keeps this table
    }

    // Two steps are added after the program's own: the first succeeds and the second fails
    // halfway. The test then shows that the good step stays, the bad one leaves no trace, and a
    // row written before the upgrade survives.
    void upgradeKeepsRowsAndRollsBackAFailedStep() {
        db::Connection& c = db::shared();
        const int base = db::schema::version(c);
        c.execute("INSERT INTO Medicare.tbMedLogs (UserID, Remarks, IDNum) VALUES ('U1', 'kept', '')");
        QList<db::UpgradeStep> steps = database::upgradeSteps();
        steps << db::UpgradeStep{base + 1, "add", [](db::Connection& cc) {
                                     cc.execute("CREATE TABLE Medicare.tbTestStep (Code VARCHAR(10))");
                                 }};
        // The first statement of this step is valid on purpose. Its table must be gone afterwards,
        // which proves that the step was rolled back as a whole and not merely stopped at the
        // statement that failed.
        steps << db::UpgradeStep{base + 2, "broken", [](db::Connection& cc) {
                                     cc.execute("CREATE TABLE Medicare.tbTestBroken (Code VARCHAR(10))");
                                     cc.execute("INSERT INTO Medicare.tbNoSuchTable VALUES (1)");
                                 }};
        QVERIFY_THROWS_EXCEPTION(db::DbError, db::schema::upgrade(c, steps));
        // The version stops at the last step that succeeded. With a base of 90, step 91 is kept,
        // step 92 is undone and the version reads 91.
        QCOMPARE(db::schema::version(c), base + 1);
        // a step numbered below those applied, added later, still runs
        QList<db::UpgradeStep> late = database::upgradeSteps();
        // This is the "add" step, the last but one of the list above. The database already records
        // its number, so the new list has to know it too, or the upgrade would refuse the database
        // as newer than the program.
        late << steps[steps.size() - 2];
        // Number 2 stands far below the current version and comes last in the list. It must be a
        // number that no step of the program uses, or it would count as applied already.
        late << db::UpgradeStep{
            2, "late", [](db::Connection& cc) { cc.execute("CREATE TABLE Medicare.tbTestLate (Code VARCHAR(10))"); }};
        // The answer is the number of steps that ran: "late" alone, as the others are recorded as
        // applied. An upgrade that merely compared numbers with the highest version would answer 0
        // here.
        QCOMPARE(db::schema::upgrade(c, late), 1);
        QVERIFY(c.tableExists("Medicare", "tbTestLate"));
        QVERIFY(c.tableExists("Medicare", "tbTestStep"));
        QVERIFY(!c.tableExists("Medicare", "tbTestBroken"));
        QCOMPARE(db::lookupText("SELECT Remarks FROM Medicare.tbMedLogs", {}, "Remarks"), QString("kept"));
        // the server run keeps the version table and these tables between cases
        c.execute("DELETE FROM Medicare.tbAppSchemaVersion WHERE Version > ? OR Version = 2", {base});
        // The tables have to go together with their version rows. If they stayed, the CREATE TABLE
        // statements would fail when this test runs again on the same server.
        c.execute("DROP TABLE Medicare.tbTestStep");
        c.execute("DROP TABLE Medicare.tbTestLate");
    }

    // A step is applied once by its number: a second step of one number would never run on a database
    // that has the first. Scripts take number and name from their file names ("080_claim_entry.sql").
    void everyStepHasItsOwnNumber() {
        QSet<int> numbers;
        for (const db::UpgradeStep& s : database::upgradeSteps()) {
            QVERIFY2(!numbers.contains(s.number), qPrintable(QString("two steps %1").arg(s.number)));
            numbers << s.number;
        }
        // The number, name and resource are all drawn from the file name: "080_claim_entry.sql"
        // gives 80 without its leading zero, the name "claim entry" with blanks for underscores,
        // and the full resource path.
        const QList<database::ScriptStep> scripts = database::scriptSteps();
        // The step is looked up by its number and not by its position, so scripts added before or
        // after it do not disturb the test.
        const auto entry = std::find_if(scripts.begin(), scripts.end(), [](const auto& s) { return s.number == 80; });
        QVERIFY(entry != scripts.end());
        QCOMPARE(entry->name, QString("claim entry"));
        QCOMPARE(entry->resource, QString(":/schema/080_claim_entry.sql"));
    }

    void eachTableIsCreatedByOneStep() {
        // the check itself: names are compared whatever their case, quoting and schema spelling
        const QList<QPair<int, QString>> sample{
            {1, "CREATE TABLE IF NOT EXISTS Medicare.tbA (x INTEGER);\n-- CREATE TABLE Medicare.tbB (x INTEGER);"},
            {2, "create table medicare.TBA (x INTEGER);\nCREATE TABLE \"Medicare\".tbC (x INTEGER);"},
            {3, "CREATE TABLE tbC (x INTEGER);"}};
        // Step 1 yields medicare.tba alone, because its tbB stands on a comment line. Step 2
        // yields medicare.tba and medicare.tbc, and the bare tbC of step 3 becomes medicare.tbc.
        // So tba has steps 1 and 2, and tbc has steps 2 and 3.
        QCOMPARE(tablesCreatedTwice(sample), QStringList({"medicare.tba: 1, 2", "medicare.tbc: 2, 3"}));
        // every script the program holds is a step, and no two steps create one table
        QList<QPair<int, QString>> scripts;
        QStringList resources;
        for (const database::ScriptStep& s : database::scriptSteps()) {
            scripts << qMakePair(s.number, db::schema::resourceText(s.resource));
            resources << s.resource;
        }
        // This goes from the files to the steps: a script that was added to the resources but is
        // not listed as a step would otherwise stay unapplied without notice.
        for (const QString& file : QDir(QStringLiteral(":/schema")).entryList(QDir::Files))
            QVERIFY2(resources.contains(QStringLiteral(":/schema/") + file), qPrintable(file + " is no schema step"));
        // Without this check the test would pass for the wrong reason if the pattern found no
        // tables at all, since an empty result has no duplicates either.
        QVERIFY(!createdTables(scripts.first().second).isEmpty());
        const QStringList twice = tablesCreatedTwice(scripts);
        QVERIFY2(twice.isEmpty(), qPrintable(twice.join(QStringLiteral("; "))));
    }

    void olderDatabaseKeepsItsCompanyAccounts() {
        // a database made up to step 40 (the company name 100 wide), with a company account
        auto c = fixture::scratchDatabase();
        // Applying part of the program's own steps gives the schema as it stood at that step, so
        // no separate copy of an old schema has to be kept for the test.
        QList<db::UpgradeStep> upTo40;
        for (const db::UpgradeStep& s : database::upgradeSteps())
            if (s.number <= 40) upTo40 << s;
        db::schema::upgrade(*c, upTo40);
        QCOMPARE(db::schema::version(*c), 40);
        // The text is 12 characters padded with X to 100, so it fills the old column exactly and a
        // row cut short by the upgrade would show.
        const QString old = QString("OLD COMPANY ").leftJustified(100, QLatin1Char('X'));
        c->execute("INSERT INTO Patient_Data.tbCompanyAccount (AccountNum, Company) VALUES (?, ?)", {"ACC-OLD", old});
        // the program's steps: the width step among them, the row kept
        QVERIFY(db::schema::upgrade(*c, database::upgradeSteps()) > 0);
        QCOMPARE(db::schema::version(*c), database::upgradeSteps().last().number);
        const QString company = "SELECT Company FROM Patient_Data.tbCompanyAccount WHERE AccountNum = ?";
        QCOMPARE(c->query(company, {"ACC-OLD"}).text("Company"), old);
        // the company name now takes 150 characters on every engine
        const QString wide = QString("NEW COMPANY ").leftJustified(150, QLatin1Char('Y'));
        // The new name is padded to 150 characters, 50 more than the old column was made for. It
        // must be accepted and read back in full.
        c->execute("INSERT INTO Patient_Data.tbCompanyAccount (AccountNum, Company) VALUES (?, ?)", {"ACC-NEW", wide});
        QCOMPARE(c->query(company, {"ACC-NEW"}).text("Company"), wide);
        // Two rows, the old and the new, show that the widening neither lost nor doubled the row
        // that was there before.
        QCOMPARE(c->query("SELECT COUNT(*) AS n FROM Patient_Data.tbCompanyAccount").integer("n"), 2);
    }

    void listIndexesAreMadeOnAnOlderDatabase() {
        // the schema files write an index as PostgreSQL takes it; SQLite names the database on the index
        const QString index = "CREATE INDEX IF NOT EXISTS ixTest ON Patient_Data.tbPatient (HospNum, DcrDate)";
        // The schema moves from the table to the index name. In SQLite an index belongs to the
        // database of its table, and the ON clause takes the table name without a qualifier.
        QCOMPARE(db::Dialect(db::Engine::SQLite).ddl(index),
                 QString("CREATE INDEX IF NOT EXISTS Patient_Data.ixTest ON tbPatient (HospNum, DcrDate)"));
        // The rewrite also has to take lower-case keywords, UNIQUE and a statement without IF NOT
        // EXISTS, and it leaves the writer's letter case as it was.
        QCOMPARE(db::Dialect(db::Engine::SQLite).ddl("create unique index ixTest on Medicare.tbTest (Code)"),
                 QString("create unique index Medicare.ixTest on tbTest (Code)"));
        QCOMPARE(db::Dialect(db::Engine::PostgreSQL).ddl(index), index);

        // a database made before the list indexes, with an admission
        auto c = fixture::scratchDatabase();
        // Step 60 is the one that makes the indexes, so the steps below it give a database without
        // them.
        QList<db::UpgradeStep> before;
        for (const db::UpgradeStep& s : database::upgradeSteps())
            if (s.number < 60) before << s;
        db::schema::upgrade(*c, before);
        // The row goes in before the upgrade so that the indexes are built over existing data, not
        // only over empty tables.
        c->execute("INSERT INTO Patient_Data.tbPatient (IDNum, HospNum, DcrDate) VALUES (?, ?, ?)",
                   {"2401000001", "H1", QDateTime(QDate(2024, 1, 5), QTime(10, 0))});
        QVERIFY(db::schema::upgrade(*c, database::upgradeSteps()) > 0);
        QCOMPARE(c->query("SELECT Name FROM Medicare.tbAppSchemaVersion WHERE Version = ?", {60}).text("Name"),
                 QString("list indexes"));
        // each index stands in its table's database; the row is kept
        const QString catalogue = fixture::engine() == db::Engine::SQLite
                                      ? "SELECT name FROM %1.sqlite_master WHERE type = 'index' AND lower(tbl_name) = "
                                        "lower(?) AND lower(name) = lower(?)"
                                      : "SELECT indexname FROM pg_indexes WHERE schemaname = lower('%1') AND tablename "
                                        "= lower(?) AND indexname = lower(?)";
        const QList<QStringList> indexes{{"Patient_Data", "tbPatient", "ixPatientHospNumDcrDate"},
                                         {"Patient_Data", "tbPatient", "ixPatientDcrDate"},
                                         {"Patient_Data", "tbOutPatient", "ixOutPatientAdmDate"},
                                         {"Medicare", "tbMedComputedLog", "ixMedComputedLogIDNumLogDate"},
                                         {"Medicare", "tbMedComputedLog", "ixMedComputedLogLogDate"},
                                         {"Medicare", "tbMedPatient", "ixMedPatientReturned"}};
        // The schema is put into the catalogue query as text, because it is part of a name there
        // on SQLite, while the table and index names are bound. Both sides are compared in lower
        // case, as PostgreSQL folds unquoted names. Exactly one row must answer.
        for (const QStringList& i : indexes)
            QVERIFY2(c->query(catalogue.arg(i[0]), {i[1], i[2]}).rowCount() == 1, qPrintable(i.join('.')));
        QCOMPARE(c->query("SELECT HospNum FROM Patient_Data.tbPatient WHERE IDNum = ?", {"2401000001"}).text("HospNum"),
                 QString("H1"));
        // the step may run again (an index made by hand before it is no error)
        for (const database::ScriptStep& s : database::scriptSteps())
            if (s.number == 60) db::schema::runScript(*c, db::schema::resourceText(s.resource), "again");
    }

    void localDateTimesKeepTheirInstantWithTheZoneReadOnce_data() {
        // An empty zone stands for TZ being unset, which the child tells apart from a named zone.
        QTest::addColumn<QString>("zone");
        QTest::addRow("TZ unset") << QString();
        QTest::addRow("Asia/Manila") << QString("Asia/Manila");
        QTest::addRow("America/New_York") << QString("America/New_York");
    }
    void localDateTimesKeepTheirInstantWithTheZoneReadOnce() {
        QFETCH(QString, zone);
        // The check runs in a process of its own because TZ belongs to the whole process: changing
        // it here would shift the local times of the tests that follow.
        const testing::ChildResult r = testing::runChild("localZoneReadOnce", {zone});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    }

    void dateTimesReadBackAsWritten() {
        db::Connection& c = db::shared();
        // The values cover midnight, milliseconds, the last millisecond of a year, and dates on
        // which some zones have or change summer time.
        const QList<QDateTime> written{
            QDateTime(QDate(2024, 3, 5), QTime(0, 0)), QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9, 123)),
            QDateTime(QDate(2023, 12, 31), QTime(23, 59, 59, 999)), QDateTime(QDate(1978, 6, 1), QTime(12, 0)),
            QDateTime(QDate(2024, 11, 3), QTime(1, 30))};
        // Adding 10 keeps the suffix at two digits: the numbers run from 2401000010 to 2401000014.
        // They therefore sort as text in the order of the list, which the comparison by index
        // below depends on.
        for (int i = 0; i < written.size(); ++i)
            c.execute("INSERT INTO Patient_Data.tbPatient (IDNum, HospNum, DcrDate) VALUES (?, ?, ?)",
                      {QString("24010000%1").arg(i + 10), "H1", written[i]});
        const db::Recordset rs =
            c.query("SELECT IDNum, DcrDate FROM Patient_Data.tbPatient WHERE HospNum = ? ORDER BY IDNum", {"H1"});
        QCOMPARE(rs.rowCount(), int(written.size()));
        for (int i = 0; i < written.size(); ++i) {
            const QDateTime read = db::Recordset::toDateTime(rs.at(i, "DcrDate"));
            QCOMPARE(read, written[i]);
            QCOMPARE(read.time(), written[i].time());  // the same wall-clock time, not only the same instant
        }
    }

    void sqliteTimestampTextsReadAsLocalTimes_data() {
        QTest::addColumn<QString>("text");
        // The expected value is a variant because a row may expect either a date-time or the
        // unchanged text.
        QTest::addColumn<QVariant>("value");
        const QDate day(2024, 3, 5);
        QTest::addRow("seconds") << "2024-03-05 14:07:09" << QVariant(QDateTime(day, QTime(14, 7, 9)));
        QTest::addRow("milliseconds") << "2024-03-05 14:07:09.123" << QVariant(QDateTime(day, QTime(14, 7, 9, 123)));
        // The digits after the point are a decimal fraction and not a count of milliseconds: ".5"
        // is 500 ms and ".05" is 50 ms. Reading them as a plain number would give 5 ms for both.
        QTest::addRow("tenths") << "2024-03-05 14:07:09.5" << QVariant(QDateTime(day, QTime(14, 7, 9, 500)));
        QTest::addRow("hundredths") << "2024-03-05 14:07:09.05" << QVariant(QDateTime(day, QTime(14, 7, 9, 50)));
        QTest::addRow("a lone point") << "2024-03-05 14:07:09." << QVariant(QDateTime(day, QTime(14, 7, 9)));
        QTest::addRow("sentinel day") << "1900-01-01 00:00:00.000"
                                      << QVariant(QDateTime(QDate(1900, 1, 1), QTime(0, 0)));
        // Text that is not exactly a valid timestamp comes back unchanged instead of as a null or
        // adjusted date. The cases include a day and an hour that do not exist, a letter among the
        // digits, a date without a time, the year 0, a sign in the year and a fraction of four
        // digits.
        for (const char* text :
             {"2024-02-30 00:00:00", "2024-03-05 24:00:00", "2024-03-05 10:60:00", "2024-03-0x 10:00:00", "2024-03-05",
              "0000-01-01 00:00:00", "-024-03-05 10:00:00", "2024-03-05 14:07:09.1234", "ABC"})
            QTest::addRow("%s stays text", text) << QString(text) << QVariant(QString(text));
    }
    void sqliteTimestampTextsReadAsLocalTimes() {
        QFETCH(QString, text);
        QFETCH(QVariant, value);
        const QVariant read = db::Dialect(db::Engine::SQLite).readValue(text);
        QCOMPARE(read, value);
        // Date-times compare equal when they name the same instant, even if one is in UTC, so the
        // time specification needs a check of its own.
        if (read.typeId() == QMetaType::QDateTime) QCOMPARE(read.toDateTime().timeSpec(), Qt::LocalTime);
        QCOMPARE(db::Dialect(db::Engine::PostgreSQL).readValue(text),
                 QVariant(text));  // the server's own types come as they are
    }

    void keptStatementsRunAgain() {
        db::Connection& c = db::shared();
        // The connection keeps prepared statements by their text, so the same strings are used
        // again below to run the kept statement with new values.
        const QString insert = "INSERT INTO Medicare.tbMedDiagnosis (IDNum, DiagID, Diagnosis) VALUES (?, ?, ?)";
        const QString read = "SELECT Diagnosis FROM Medicare.tbMedDiagnosis WHERE IDNum = ? ORDER BY DiagID";
        QCOMPARE(c.execute(insert, {"100", 1, "FEVER"}), 1);
        // a run that fails leaves the statement to run again
        QVERIFY_THROWS_EXCEPTION(db::DbError, c.execute(insert, {"100", 1, "AGAIN"}));
        // The row just refused had the key of the first one. This run shows that the failure left
        // neither the old values nor an error state behind in the statement.
        QCOMPARE(c.execute(insert, {"200", 1, "COUGH"}), 1);
        QCOMPARE(c.query(read, {"100"}).text("Diagnosis"), QString("FEVER"));
        QCOMPARE(c.query(read, {"200"}).text("Diagnosis"), QString("COUGH"));
        QCOMPARE(c.query(read, {"300"}).rowCount(), 0);
        // a statement first prepared in a transaction that is rolled back runs after it
        const QString one = "SELECT Diagnosis FROM Medicare.tbMedDiagnosis WHERE DiagID = ? AND IDNum = ?";
        {
            // The guard is left without a commit, so the transaction in which the statement was
            // first prepared is rolled back at the closing brace.
            db::Transaction t(c, "kept");
            QCOMPARE(c.query(one, {1, "200"}).text("Diagnosis"), QString("COUGH"));
        }
        QCOMPARE(c.query(one, {1, "100"}).text("Diagnosis"), QString("FEVER"));
        // more statements than are kept: each runs, and the first again
        for (int i = 0; i < 150; ++i)
            QCOMPARE(c.query(QString("SELECT ? AS n%1").arg(i), {QString::number(i)}).text(QString("n%1").arg(i)),
                     QString::number(i));
        // The column alias differs in each of the 150 texts above, which makes each a statement of
        // its own. By now this one may have been pushed out, and it must then be prepared anew
        // without the caller noticing.
        QCOMPARE(c.query(read, {"100"}).text("Diagnosis"), QString("FEVER"));
        c.clearStatementCache();
        QCOMPARE(c.query(read, {"200"}).text("Diagnosis"), QString("COUGH"));
        // a schema step that adds a column: a "SELECT *" run before answers the column after it
        c.execute("CREATE TABLE Medicare.tbTestKept (Code VARCHAR(10))");
        c.execute("INSERT INTO Medicare.tbTestKept (Code) VALUES (?)", {"A"});
        const QString all = "SELECT * FROM Medicare.tbTestKept WHERE Code = ?";
        // Running the statement now matters: it is kept with a result of one column, which would
        // be out of date after the table changes.
        QCOMPARE(c.query(all, {"A"}).columnCount(), 1);
        // One above the current version, so the upgrade below has just this step left to apply and
        // answers 1.
        const int next = db::schema::version(c) + 1;
        QList<db::UpgradeStep> steps = database::upgradeSteps();
        steps << db::UpgradeStep{next, "kept", [](db::Connection& cc) {
                                     cc.execute("ALTER TABLE Medicare.tbTestKept ADD COLUMN Extra VARCHAR(10)");
                                 }};
        QCOMPARE(db::schema::upgrade(c, steps), 1);
        // The same text must now give two columns. A statement still holding its earlier
        // preparation could answer with the old shape of the table.
        QCOMPARE(c.query(all, {"A"}).columnCount(), 2);
        // the server run keeps the version table and this table between cases
        c.execute("DELETE FROM Medicare.tbAppSchemaVersion WHERE Version = ?", {next});
        c.execute("DROP TABLE Medicare.tbTestKept");
    }

    void recordsetReadsByNameAnyCase() {
        db::Connection& c = db::shared();
        c.execute("INSERT INTO Medicare.tbMedLogs (UserID, Remarks, LoginPeriod, IDNum) VALUES (?, ?, ?, ?)",
                  {"U1", QVariant(QMetaType(QMetaType::QString)), QDateTime(QDate(2024, 3, 1), QTime(8, 30)), "123"});
        db::Recordset rs = c.query("SELECT UserID, Remarks, LoginPeriod, IDNum FROM Medicare.tbMedLogs");
        QCOMPARE(rs.rowCount(), 1);
        QCOMPARE(rs.text("userid"), QString("U1"));
        QCOMPARE(rs.text("USERID"), QString("U1"));
        // Remarks was bound as a typed null variant, which has to arrive as NULL and not as an
        // empty string. text() then gives the caller's default.
        QVERIFY(rs.isNull("Remarks"));
        QCOMPARE(rs.text("Remarks", "none"), QString("none"));
        QCOMPARE(rs.dateTime("LoginPeriod"), QDateTime(QDate(2024, 3, 1), QTime(8, 30)));
        // A date-time asked for as text is written month first, with a 24-hour clock: 1 March
        // 2024, 8:30 becomes 03/01/2024 08:30:00.
        QCOMPARE(rs.text("LoginPeriod"), QString("03/01/2024 08:30:00"));
        // A column that is not in the result is an error and does not fall back to a default, so a
        // misspelt name cannot pass for a NULL.
        QVERIFY_THROWS_EXCEPTION(db::DbError, rs.value("NoSuchColumn"));
        rs.moveNext();
        QVERIFY(rs.eof());
    }

    void valuesAreBoundNeverPasted() {
        db::Connection& c = db::shared();
        // Pasted into the INSERT, this text would close the string and the value list and start a
        // second statement. Bound, it is stored and found again character for character.
        const QString nasty = "O'Brien'); DELETE FROM Medicare.tbMedLogs; --";
        c.execute("INSERT INTO Medicare.tbMedLogs (UserID, Remarks, IDNum) VALUES (?, ?, '')", {"U1", nasty});
        QCOMPARE(db::lookupText("SELECT Remarks FROM Medicare.tbMedLogs WHERE Remarks = ?", {nasty}, "Remarks"), nasty);
    }

    void transactionRollsBackUnlessCommitted() {
        db::Connection& c = db::shared();
        {
            // The guard rolls back in its destructor when commit() was not called, so the row is
            // gone once the block is left, whether normally or by an exception.
            db::Transaction t(c, "test");
            c.execute("INSERT INTO Medicare.tbMedLogs (UserID, Remarks, IDNum) VALUES ('A', 'x', '')");
        }
        QCOMPARE(db::lookupInt("SELECT COUNT(*) AS n FROM Medicare.tbMedLogs", {}, "n"), 0);
        {
            db::Transaction outer(c, "outer");
            c.execute("INSERT INTO Medicare.tbMedLogs (UserID, Remarks, IDNum) VALUES ('A', 'x', '')");
            {
                db::Transaction inner(c, "inner");  // left without commit: the whole save is abandoned
            }
            // The inner guard has marked the whole transaction as failed, so the outer commit
            // throws instead of saving half of the work. The rollback follows when the outer guard
            // is destroyed.
            QVERIFY_THROWS_EXCEPTION(db::DbError, outer.commit());
        }
        QCOMPARE(db::lookupInt("SELECT COUNT(*) AS n FROM Medicare.tbMedLogs", {}, "n"), 0);
        {
            db::Transaction t(c, "test");
            c.execute("INSERT INTO Medicare.tbMedLogs (UserID, Remarks, IDNum) VALUES ('A', 'x', '')");
            t.commit();
        }
        QCOMPARE(db::lookupInt("SELECT COUNT(*) AS n FROM Medicare.tbMedLogs", {}, "n"), 1);
    }

    void savepointUndoesOneStepOfTheTransaction() {
        db::Connection& c = db::shared();
        const auto logs = [] { return db::lookupInt("SELECT COUNT(*) AS n FROM Medicare.tbMedLogs", {}, "n"); };
        // A savepoint exists only within a transaction, so making one outside must fail at once.
        QVERIFY_THROWS_EXCEPTION(db::DbError, db::Savepoint(c, "no transaction"));
        {
            db::Transaction t(c, "test");
            c.execute("INSERT INTO Medicare.tbMedLogs (UserID, Remarks, IDNum) VALUES ('A', 'kept', '')");
            // The failing query leaves this block by exception, and the guards are destroyed in
            // reverse order: the inner transaction first marks the whole as failed, then the
            // savepoint rolls back and clears that mark. Declared the other way round, the mark
            // would be set last and t.commit() would throw.
            try {
                db::Savepoint step(c, "step");
                c.execute("INSERT INTO Medicare.tbMedLogs (UserID, Remarks, IDNum) VALUES ('A', 'undone', '')");
                db::Transaction inner(c, "inner");  // a failed inner guard of the step is forgotten with it
                c.query("SELECT NoSuchColumn FROM Medicare.tbMedLogs");  // aborts the transaction on PostgreSQL
                inner.commit();
                step.release();
            } catch (const db::DbError&) {
            }
            {
                db::Savepoint step(c, "released");
                c.execute("INSERT INTO Medicare.tbMedLogs (UserID, Remarks, IDNum) VALUES ('A', 'released', '')");
                step.release();
            }
            // On PostgreSQL this works because going back to the savepoint also ends the aborted
            // state that the failed query caused.
            c.execute("INSERT INTO Medicare.tbMedLogs (UserID, Remarks, IDNum) VALUES ('A', 'after', '')");
            t.commit();
        }
        // The rows "kept", "released" and "after" remain. The row "undone" went with its
        // savepoint.
        QCOMPARE(logs(), 3);
        QCOMPARE(db::lookupInt("SELECT COUNT(*) AS n FROM Medicare.tbMedLogs WHERE Remarks = 'undone'", {}, "n"), 0);
    }

    void upsertInsertsThenUpdatesOnlyTheColumnsGiven() {
        db::Connection& c = db::shared();
        const QString table = "Medicare.tbMedDiagnosis";
        const QStringList keys{"IDNum", "DiagID"};
        // The second argument lists the columns to write and the third the columns that decide
        // whether the row exists. The values are bound in the order of the second.
        QCOMPARE(c.execute(c.dialect().upsert(table, keys + QStringList{"Diagnosis", "ICDCode"}, keys),
                           {"100", 1, "FEVER", "R50.9"}),
                 1);
        // The key is there already, so this updates Diagnosis and still answers 1 row. ICDCode is
        // not in the list and must be left alone.
        QCOMPARE(c.execute(c.dialect().upsert(table, keys + QStringList{"Diagnosis"}, keys), {"100", 1, "DENGUE"}), 1);
        QCOMPARE(c.execute(c.dialect().upsert(table, keys + QStringList{"Diagnosis"}, keys), {"100", 2, "COUGH"}), 1);
        const db::Recordset rs =
            c.query("SELECT DiagID, Diagnosis, ICDCode FROM Medicare.tbMedDiagnosis ORDER BY DiagID");
        QCOMPARE(rs.rowCount(), 2);
        QCOMPARE(rs.text("Diagnosis"), QString("DENGUE"));
        QCOMPARE(rs.text("ICDCode"), QString("R50.9"));  // a column not given keeps its value
        QCOMPARE(rs.at(1, "Diagnosis").toString(), QString("COUGH"));
        // every column a key: insert when absent, else nothing (the number allocation counts on the answer)
        QCOMPARE(c.execute(c.dialect().upsert(table, keys, keys), {"100", 1}), 0);
        QCOMPARE(c.execute(c.dialect().upsert(table, keys, keys), {"100", 3}), 1);
        // Rows 1, 2 and 3: the update and the upsert that did nothing added no row.
        QCOMPARE(db::lookupInt("SELECT COUNT(*) AS n FROM Medicare.tbMedDiagnosis", {}, "n"), 3);
    }

    void sessionTakesTheDefaultDatabaseAndTheCommandTimeout() {
        // The settings are copied from the shared connection, so the second one uses the same
        // engine, and just the default database and the timeout differ.
        db::ConnectionSettings settings = db::shared().settings();
        settings.defaultDatabase = "password";
        settings.commandTimeout = 1;
        auto other = db::Connection::open(settings);
        // The same table is made in two schemas, each holding its own schema's name, so reading
        // the bare table name tells which schema the session took. Medicare is the one a wrong
        // default would most likely reach.
        for (const QString schema : {"Medicare", "Password"}) {
            other->execute("CREATE TABLE " + schema + ".tbTestBare (Db VARCHAR(20))");
            other->execute("INSERT INTO " + schema + ".tbTestBare VALUES (?)", {schema});
        }
        QCOMPARE(other->query("SELECT Db FROM tbTestBare").text("Db"), QString("Password"));
        if (fixture::engine() == db::Engine::PostgreSQL) {
            QCOMPARE(db::shared().query("SHOW statement_timeout").at(0, 0).toString(), QString("2min"));
            // The timeout of 1 is in seconds: a statement sleeping for two of them is cut off by
            // the server and reported as a database error.
            QVERIFY_THROWS_EXCEPTION(db::DbError, other->query("SELECT pg_sleep(2)"));
            // an index read priced as the storage costs it, so a period's statement reads its period only
            QCOMPARE(other->query("SHOW random_page_cost").at(0, 0).toString(), QString("1.1"));
        }
        for (const QString schema : {"Medicare", "Password"}) other->execute("DROP TABLE " + schema + ".tbTestBare");
        // An unknown default database must be refused on opening, not at the first statement that
        // uses a bare name.
        settings.defaultDatabase = "Nowhere";
        QVERIFY_THROWS_EXCEPTION(db::DbError, db::Connection::open(settings));
    }

    void procedureNamesInEveryForm_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("prefixed") << "Medicare..Medic_TestEcho";
        QTest::newRow("dbo") << "Medicare.dbo.Medic_TestEcho";
        QTest::newRow("bare") << "Medic_TestEcho";
        QTest::newRow("lower") << "medicare..medic_testecho";
        QTest::newRow("upper") << "MEDIC_TESTECHO";
        QTest::newRow("brackets") << "[Medicare].[dbo].[Medic_TestEcho]";
    }
    void procedureNamesInEveryForm() {
        QFETCH(QString, name);
        // This runs again for each data row and registers the same name anew, which replaces the
        // earlier body with an equal one.
        db::ProcedureRegistry::instance().add("Medicare..Medic_TestEcho", [](db::Connection&, const db::ProcArgs& a) {
            return db::Recordset({"First", "Second", "Count"}, {{a.text(0), a.text(1, "missing"), a.count()}});
        });
        // The procedure receives one argument. The second is filled from the default inside the
        // body, while count() tells how many were really passed.
        const db::Recordset rs = db::shared().call(name, {"one"});  // fewer arguments than it takes
        QCOMPARE(rs.text("first"), QString("one"));
        QCOMPARE(rs.text("Second"), QString("missing"));
        QCOMPARE(rs.integer("Count"), 1);
        QVERIFY_THROWS_EXCEPTION(db::DbError, db::shared().call("Medicare..Medic_NoSuchProcedure"));
        // A schema in the name is significant: asking for the procedure under another schema does
        // not find it, although a bare name does.
        QVERIFY(!db::ProcedureRegistry::instance().has("Patient_Data..Medic_TestEcho"));
    }

    // Each procedure has one body: a second registration would silently replace the first.
    void everyProcedureIsRegisteredOnce() {
        // A registry of its own holds just what registerProcedures() adds, so the test procedure
        // put into the shared instance above has no part in the result.
        db::ProcedureRegistry r;
        database::registerProcedures(r);
        // A lower bound, so that an empty or half-filled registry does not pass the next check
        // merely because it has nothing to replace.
        QVERIFY(r.names().size() > 100);
        QCOMPARE(r.replaced(), QStringList());
    }

    void lookupDefaults_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no row") << "SELECT Remarks AS v FROM Medicare.tbMedLogs WHERE UserID = 'nobody'"
                                << "dflt";
        QTest::newRow("null") << "SELECT Remarks AS v FROM Medicare.tbMedLogs WHERE UserID = 'N'"
                              << "dflt";
        QTest::newRow("value") << "SELECT Remarks AS v FROM Medicare.tbMedLogs WHERE UserID = 'V'"
                               << "here";
        QTest::newRow("first row only")
            << "SELECT Remarks AS v FROM Medicare.tbMedLogs WHERE UserID IN ('V','W') ORDER BY UserID"
            << "here";
    }
    void lookupDefaults() {
        QFETCH(QString, sql);
        QFETCH(QString, expected);
        db::Connection& c = db::shared();
        c.execute(
            "INSERT INTO Medicare.tbMedLogs (UserID, Remarks, IDNum) VALUES ('N', NULL, ''), ('V', 'here', ''), ('W', "
            "'later', '')");
        // The column is asked for as "V" although the queries call it v, so the match ignores case
        // here too. No row and a NULL both give the default, and of several rows the first
        // decides: "here" from V, not "later" from W.
        QCOMPARE(db::lookupText(sql, {}, "V", "dflt"), expected);
        QCOMPARE(db::lookupInt("SELECT Remarks AS v FROM Medicare.tbMedLogs WHERE UserID = 'N'", {}, "v", 7), 7);
        QCOMPARE(db::lookupFlag("SELECT 1 AS v FROM Medicare.tbMedLogs WHERE UserID = 'V'", {}, "v"), true);
        QCOMPARE(db::lookupExists("SELECT 1 FROM Medicare.tbMedLogs WHERE UserID = ?", {"zz"}), false);
    }

    // Every error reaches a message box through one text: the caller of a database error, the
    // description of a report error, and UTF-8 of any other error.
    void errorsShowOneText() {
        try {
            db::shared().query("SELECT NoSuchColumn FROM Medicare.tbMedLogs", {}, "tst_Database.caller");
            QFAIL("the statement should fail");
        } catch (const std::exception& e) {
            // The error is passed on as a plain std::exception, so showError() has to find out for
            // itself that it is a database error and carries a caller.
            ui::showError(e);
        }
        // An explicitly empty title is kept as given, whereas leaving the argument out gives
        // "Error".
        ui::showError(report::ReportError("The report file \"X.rpt\" is missing."), {});
        // The two bytes are the UTF-8 form of one letter. The literal is split because A is a
        // hexadecimal digit: written together, it would be taken as part of the escape \x91.
        ui::showError(
            std::runtime_error("PE\xc3\x91"
                               "A"));
        const auto& shown = scripted::recorder().shown;
        QCOMPARE(shown.size(), 3);
        QVERIFY2(shown[0].text.endsWith("(tst_Database.caller)"), qPrintable(shown[0].text));
        QCOMPARE(shown[0].title, QString("Error"));
        QCOMPARE(shown[0].icon, ui::Icon::Critical);
        QCOMPARE(shown[1].text, QString("The report file \"X.rpt\" is missing."));
        QCOMPARE(shown[1].title, QString());
        QCOMPARE(shown[2].text, QString::fromUtf8("PE\xc3\x91"
                                                  "A"));
    }

    void demoDataLoadsIntoAnEmptyDatabase() {
        db::Connection& c = db::shared();
        QVERIFY(database::isEmpty(c));
        database::loadDemoData(c);
        QVERIFY(!database::isEmpty(c));
        // The database counts as filled although it has no user, so isEmpty() does not go by the
        // password table alone.
        QCOMPARE(db::lookupInt("SELECT COUNT(*) AS n FROM Password.tbPasswordMain", {}, "n"), 0);  // no built-in user
        QCOMPARE(db::lookupText("SELECT ClientName FROM Patient_Data.tbHospitalInfo", {}, "ClientName"),
                 QString("DEMO"));
        QVERIFY(db::lookupInt("SELECT COUNT(*) AS n FROM Billing.tbBillDailyBill", {}, "n") > 0);
    }

    void allocationSerialisesTwoWorkstations() {
        // two connections on one database: the second allocation waits for the first and sees its number
        if (fixture::engine() != db::Engine::SQLite) QSKIP("the server run checks locking through FOR UPDATE");
        // The database lies in files because both connections must open the same one. The
        // directory is declared before them and so is removed after they have closed.
        QTemporaryDir dir;
        auto a = db::Connection::open({db::Engine::SQLite, dir.path(), {}});
        database::prepare(*a);
        auto b = db::Connection::open({db::Engine::SQLite, dir.path(), {}});
        a->execute("CREATE TABLE Medicare.tbTestCounter (Num INTEGER)");
        a->execute("INSERT INTO Medicare.tbTestCounter VALUES (0)");
        // Reading and writing the counter are two statements. Two callers could read the same
        // number unless the surrounding transaction keeps the second one out until the first has
        // committed.
        auto next = [](db::Connection& c) {
            const int n =
                c.query("SELECT Num FROM Medicare.tbTestCounter" + c.dialect().forUpdate()).integer("Num") + 1;
            c.execute("UPDATE Medicare.tbTestCounter SET Num = ?", {n});
            return n;
        };
        // An allocation transaction takes its lock when it starts, before the counter is read. A
        // lock taken only at the UPDATE would let b read the old number first.
        db::Transaction ta(*a, "a", db::Transaction::Allocation);
        const int first = next(*a);
        // b cannot start its allocation while a holds the lock
        b->execute("PRAGMA busy_timeout = 50");
        // With a wait of 50 milliseconds b gives up quickly and the constructor throws, so no
        // transaction is left open on b.
        QVERIFY_THROWS_EXCEPTION(db::DbError, db::Transaction(*b, "b", db::Transaction::Allocation));
        ta.commit();
        // The lock is free after a's commit, so b now starts and reads 1 as the stored number,
        // which makes its own number 2.
        db::Transaction tb(*b, "b", db::Transaction::Allocation);
        const int second = next(*b);
        tb.commit();
        QCOMPARE(first, 1);
        QCOMPARE(second, 2);
    }
};

// The moc file is included here because the Q_OBJECT class is defined in a .cpp file, and its
// generated code needs the full class definition above it.
PHIC_TEST(tst_Database)
#include "tst_Database.moc"
