// The eight databases together: atomic saves across files (a process killed inside a commit), files
// that disagree refused by name, two workstations creating one database, a lost server connection.
#include "Connection.h"
#include "CrashVfs.h"
#include "DbError.h"
#include "Fixture.h"
#include "Schema.h"
#include "Setup.h"
#include "TestMain.h"
#include "Transaction.h"

#include "Components.h"

#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <cstdio>
#include <memory>

namespace {
using Check = std::function<void(db::Connection& c, bool finished)>;

/// A folder for the crash runs: in memory (/dev/shm) where there is one, so that the hundreds of syncs
/// cost nothing; a killed process leaves the same files there as on a disk.
std::unique_ptr<QTemporaryDir> workFolder() {
    if (QFileInfo(QStringLiteral("/dev/shm")).isWritable())
        return std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/phic-crash-XXXXXX"));
    return std::make_unique<QTemporaryDir>();
}

void copyFolder(const QString& from, const QString& to) {
    QDir(to).removeRecursively();
    QDir().mkpath(to);
    for (const QString& f : QDir(from).entryList(QDir::Files))
        QFile::copy(QDir(from).filePath(f), QDir(to).filePath(f));
}

/// SQLite: runs `child` on a copy of `templateFolder`, ended at the 1st, 2nd, ... file operation from its
/// first write on, until it gets through; after each end the database is opened again (SQLite rolls
/// back what a journal left) and `check` looks at it. Answers the number of points tried (0 on failure).
int crashAtEveryPoint(const QString& child, const QString& templateFolder, const QString& work, const Check& check) {
    for (int n = 1; n < 5000; ++n) {
        copyFolder(templateFolder, work);
        const testing::ChildResult r =
            testing::runChild(child, fixture::toArgs({db::Engine::SQLite, work, {}}) << QString::number(n));
        if (r.crashed || (r.exitCode != 0 && r.exitCode != crashvfs::kCrashExit)) {
            qWarning("child %s at %d: exit %d\n%s", qPrintable(child), n, r.exitCode, qPrintable(r.err));
            return 0;
        }
        auto c = db::Connection::open({db::Engine::SQLite, work, {}});
        check(*c, r.exitCode == 0);
        if (QTest::currentTestFailed()) {
            qWarning("after the end at file operation %d", n);
            return 0;
        }
        if (r.exitCode == 0) {
            qInfo("%s: ended at each of %d file operations", qPrintable(child), n - 1);
            return n;
        }
    }
    return 0;
}

int number(db::Connection& c, const QString& sql) { return c.query(sql).integer("n"); }

void makeAtomicTables(db::Connection& c) {
    for (const QString name : {"Medicare", "Patient_Data"}) {
        if (c.engine() == db::Engine::PostgreSQL) c.execute("CREATE SCHEMA " + name);
        c.execute("CREATE TABLE " + name + ".tbTestAtomic (Num INTEGER)");
        c.execute("INSERT INTO " + name + ".tbTestAtomic VALUES (0)");
    }
}

void checkAtomicTables(db::Connection& c, bool finished) {
    const int a = number(c, "SELECT Num AS n FROM Medicare.tbTestAtomic");
    const int b = number(c, "SELECT Num AS n FROM Patient_Data.tbTestAtomic");
    QCOMPARE(a, b);
    if (finished) QCOMPARE(a, 1);
}

QList<db::UpgradeStep> stepsBelow(int number) {
    QList<db::UpgradeStep> steps;
    for (const db::UpgradeStep& s : database::upgradeSteps())
        if (s.number < number) steps << s;
    return steps;
}

/// The steps of the program up to 40, step 40 ending the process at `crashAt` (> 0: that file operation
/// from its start; < 0: after its statements, before its commit).
QList<db::UpgradeStep> stepsCrashingIn40(int crashAt) {
    QList<db::UpgradeStep> steps = stepsBelow(41);
    for (db::UpgradeStep& s : steps)
        if (s.number == 40)
            s.apply = [apply = s.apply, crashAt](db::Connection& c) {
                if (crashAt > 0) crashvfs::armAt(crashAt);
                apply(c);
                if (crashAt < 0) _exit(crashvfs::kCrashExit);
            };
    return steps;
}

void checkStep40(db::Connection& c, bool finished) {
    const bool recorded = number(c, "SELECT COUNT(*) AS n FROM Medicare.tbAppSchemaVersion WHERE Version = 40") == 1;
    const bool created = c.tableExists("Patient_Data", "tbCompanyAccount");
    QCOMPARE(recorded, created);
    if (finished) QVERIFY(recorded);
    // the next start brings the database to the program's schema
    database::prepare(c);
    QCOMPARE(db::schema::version(c), database::upgradeSteps().last().number);
    QVERIFY(c.tableExists("Patient_Data", "tbCompanyAccount"));
}

void checkFirstAdministrator(db::Connection& c, bool finished) {
    const int admins = number(c, "SELECT COUNT(*) AS n FROM Password.tbPasswordMain");
    const int rights = number(c, "SELECT COUNT(*) AS n FROM Medicare.tbMedUserSetting");
    QVERIFY2((admins == 0 && rights == 0) || (admins == 1 && rights > 0),
             qPrintable(QString("%1 administrators, %2 rights rows").arg(admins).arg(rights)));
    if (finished) QCOMPARE(admins, 1);
}

/// The error of preparing the database of `settings` ("" when it opened).
QString prepareError(const db::ConnectionSettings& settings) {
    try {
        auto c = db::Connection::open(settings);
        database::prepare(*c);
        return {};
    } catch (const db::DbError& e) {
        return e.message();
    }
}

QString file(const db::ConnectionSettings& s, const QString& name) {
    return QDir(s.sqliteFolder).absoluteFilePath(name + ".db");
}

int backendPid(db::Connection& c) { return c.query("SELECT pg_backend_pid() AS n").integer("n"); }
void terminate(const db::ConnectionSettings& settings, int pid) {
    auto other = db::Connection::open(settings);
    other->query("SELECT pg_terminate_backend(?) AS done", {pid});
    // the server ends the backend at once; give it a moment to be gone
    for (int i = 0; i < 100 && other->query("SELECT 1 AS n FROM pg_stat_activity WHERE pid = ?", {pid}).rowCount() > 0;
         ++i)
        QThread::msleep(20);
}
}  // namespace

// Writes one row in Medicare and one in Patient_Data in one transaction. Third argument n > 0 (SQLite):
// the process ends at the n-th file operation from the first write on; -1: it ends just before COMMIT.
PHIC_TEST_CHILD(twoFileSave) {
    const db::ConnectionSettings settings = fixture::fromArgs(args);
    const int crashAt = args.value(2).toInt();
    if (settings.engine == db::Engine::SQLite) crashvfs::install();
    auto c = db::Connection::open(settings);
    db::Transaction t(*c, "twoFileSave");
    if (crashAt > 0) crashvfs::armAt(crashAt);
    c->execute("UPDATE Medicare.tbTestAtomic SET Num = Num + 1");
    c->execute("UPDATE Patient_Data.tbTestAtomic SET Num = Num + 1");
    if (crashAt < 0) _exit(crashvfs::kCrashExit);
    t.commit();
    crashvfs::disarm();
    return 0;
}

// The same save as the program made it before its main database was a file: an in-memory main
// database with the files attached. It shows that the crash test finds files that disagree.
PHIC_TEST_CHILD(twoFileSaveInMemoryMain) {
    const QString folder = args.value(1);
    crashvfs::install();
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "raw");
    db.setDatabaseName(":memory:");
    db.open();
    QSqlQuery q(db);
    for (const QString name : {"Medicare", "Patient_Data"})
        q.exec(QString("ATTACH DATABASE '%1/%2.db' AS %2").arg(folder, name));
    q.exec("BEGIN");
    crashvfs::armAt(args.value(2).toInt());
    q.exec("UPDATE Medicare.tbTestAtomic SET Num = Num + 1");
    q.exec("UPDATE Patient_Data.tbTestAtomic SET Num = Num + 1");
    const bool ok = q.exec("COMMIT");
    crashvfs::disarm();
    q = QSqlQuery();
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase("raw");
    return ok ? 0 : 1;
}

// Upgrades the database with step 40 ending the process (stepsCrashingIn40).
PHIC_TEST_CHILD(upgradeThroughStep40) {
    const db::ConnectionSettings settings = fixture::fromArgs(args);
    if (settings.engine == db::Engine::SQLite) crashvfs::install();
    auto c = db::Connection::open(settings);
    db::schema::upgrade(*c, stepsCrashingIn40(args.value(2).toInt()));
    crashvfs::disarm();
    return 0;
}

// Saves the first administrator (Password and Medicare), the process ended at file operation n.
PHIC_TEST_CHILD(firstAdministrator) {
    const db::ConnectionSettings settings = fixture::fromArgs(args);
    crashvfs::install();
    auto c = db::Connection::open(settings);
    comp::CurrentUserComponent::setConnectionFactory([c] { return c; });
    bool saved = false;
    {
        comp::CurrentUserComponent user;
        crashvfs::armAt(args.value(2).toInt());
        saved = user.createFirstAdministrator("ADMIN", "BOSS", "ANA", "secret");
        crashvfs::disarm();
    }
    comp::CurrentUserComponent::setConnectionFactory({});
    return saved ? 0 : 1;
}

// Says "ready", waits for the file of the third argument, then prepares the database: two of these
// are two workstations starting on a new database at once.
PHIC_TEST_CHILD(prepareAtOnce) {
    const db::ConnectionSettings settings = fixture::fromArgs(args);
    std::printf("ready\n");
    std::fflush(stdout);
    for (int i = 0; i < 2000 && !QFile::exists(args.value(2)); ++i) QThread::msleep(5);
    try {
        auto c = db::Connection::open(settings);
        std::printf("applied %d\n", db::schema::upgrade(*c, database::upgradeSteps()));
        return 0;
    } catch (const db::DbError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
}

// A first start (its window asked for the first administrator): says "ready", waits for the file of the
// third argument, creates the first administrator of the fourth argument and prints "created" or
// "refused" and the message.
PHIC_TEST_CHILD(firstAdministratorAtOnce) {
    auto c = db::Connection::open(fixture::fromArgs(args));
    comp::CurrentUserComponent::setConnectionFactory([c] { return c; });
    QString error;
    bool created = false;
    {
        comp::CurrentUserComponent user;
        if (!user.needsFirstAdministrator()) return 2;
        std::printf("ready\n");
        std::fflush(stdout);
        for (int i = 0; i < 6000 && !QFile::exists(args.value(2)); ++i) QThread::msleep(5);
        created = user.createFirstAdministrator(args.value(3), "BOSS", "ANA", "secret", &error);
    }
    comp::CurrentUserComponent::setConnectionFactory({});
    std::printf(created ? "created\n" : "refused %s\n", qPrintable(error));
    return 0;
}

class tst_DatabaseFiles : public QObject {
    Q_OBJECT
private slots:
    void init() { fixture::resetProgram(); }

    // ---- fault 3: a save across several database files is atomic, also when the process is killed

    void theMainDatabaseIsAFileWithARollbackJournal() {
        if (fixture::engine() != db::Engine::SQLite) QSKIP("SQLite's files; the server commits across schemas itself");
        const db::ConnectionSettings s = fixture::emptyDatabase("journal");
        {
            auto c = db::Connection::open(s);
            const db::Recordset files = c->query("SELECT name, file FROM pragma_database_list");
            QCOMPARE(files.text("name"), QString("main"));
            QCOMPARE(QFileInfo(files.text("file")).fileName(), QString("phic.db"));
            for (const QString& name : db::databaseNames()) {
                QCOMPARE(c->query("PRAGMA " + name + ".journal_mode").at(0, 0).toString(), QString("delete"));
                QCOMPARE(c->query("SELECT file FROM pragma_database_list WHERE name = ?", {name}).text("file"),
                         file(s, name));
            }
            c->execute("PRAGMA Billing.journal_mode = WAL");
        }
        // a file someone put in WAL mode is given its rollback journal again
        auto c = db::Connection::open(s);
        QCOMPARE(c->query("PRAGMA Billing.journal_mode").at(0, 0).toString(), QString("delete"));
    }

    // Each start checks the files' marks under the schema lock; files that agree are only read, and the
    // check leaves the disk as it was: no journal written, synced or deleted (a commit of the lock across
    // the files made and synced a super-journal at every start).
    void theStartsCheckOfFilesThatAgreeWritesNothing() {
        if (fixture::engine() != db::Engine::SQLite) QSKIP("SQLite's files; the server's lock is a transaction's");
        const db::ConnectionSettings s = fixture::emptyDatabase("quietcheck");
        {
            auto c = db::Connection::open(s);
            database::prepare(*c);
        }
        crashvfs::install();  // counts what reaches the disk from here (passes everything on)
        auto c = db::Connection::open(s);
        crashvfs::armAt(1000000);
        database::prepare(*c);
        QCOMPARE(crashvfs::disarm(), 0);
        // a later step is still applied and marked in all eight files
        const int before = c->query("SELECT Steps AS n FROM Medicare.tbAppDatabaseFile").integer("n");
        QList<db::UpgradeStep> steps = database::upgradeSteps();
        steps << db::UpgradeStep{9000, "later", [](db::Connection&) {}};
        QCOMPARE(db::schema::upgrade(*c, steps), 1);
        for (const QString& name : db::databaseNames())
            QCOMPARE(c->query("SELECT Steps AS n FROM " + name + ".tbAppDatabaseFile").integer("n"), before + 1);
    }

    void aSaveAcrossTwoFilesSurvivesAKillAtEveryPoint() {
        const db::ConnectionSettings s = fixture::emptyDatabase("atomic");
        {
            auto c = db::Connection::open(s);
            makeAtomicTables(*c);
        }
        if (fixture::engine() == db::Engine::PostgreSQL) {
            // killed before COMMIT: the server keeps nothing of it
            const testing::ChildResult r = testing::runChild("twoFileSave", fixture::toArgs(s) << "-1");
            QCOMPARE(r.exitCode, crashvfs::kCrashExit);
            auto c = db::Connection::open(s);
            checkAtomicTables(*c, false);
            QCOMPARE(number(*c, "SELECT Num AS n FROM Medicare.tbTestAtomic"), 0);
            QCOMPARE(testing::runChild("twoFileSave", fixture::toArgs(s)).exitCode, 0);
            checkAtomicTables(*c, true);
            return;
        }
        const auto work = workFolder();
        const int points = crashAtEveryPoint("twoFileSave", s.sqliteFolder, work->filePath("db"), checkAtomicTables);
        // journals, the super-journal, two files written, synced and the journals deleted
        QVERIFY2(points > 8, qPrintable(QString::number(points)));
    }

    void theCrashTestFindsFilesThatDisagree() {
        // the harness itself: the old layout (an in-memory main database) leaves the files apart
        if (fixture::engine() != db::Engine::SQLite) QSKIP("SQLite's files");
        const db::ConnectionSettings s = fixture::emptyDatabase("inmemorymain");
        {
            auto c = db::Connection::open(s);
            makeAtomicTables(*c);
        }
        const auto work = workFolder();
        const QString folder = work->filePath("db");
        bool apart = false;
        for (int n = 1; n < 200 && !apart; ++n) {
            copyFolder(s.sqliteFolder, folder);
            const testing::ChildResult r =
                testing::runChild("twoFileSaveInMemoryMain", {"sqlite", folder, QString::number(n)});
            auto c = db::Connection::open({db::Engine::SQLite, folder, {}});
            apart = number(*c, "SELECT Num AS n FROM Medicare.tbTestAtomic") !=
                    number(*c, "SELECT Num AS n FROM Patient_Data.tbTestAtomic");
            if (r.exitCode == 0) break;
        }
        QVERIFY(apart);
    }

    void aSchemaStepIsOneCommitAcrossTheFiles() {
        // a process killed inside step 40 (Medicare's version row, Patient_Data's tables): both or neither
        const db::ConnectionSettings s = fixture::emptyDatabase("step40");
        {
            auto c = db::Connection::open(s);
            db::schema::upgrade(*c, stepsBelow(40));
        }
        if (fixture::engine() == db::Engine::PostgreSQL) {
            const testing::ChildResult r = testing::runChild("upgradeThroughStep40", fixture::toArgs(s) << "-1");
            QCOMPARE(r.exitCode, crashvfs::kCrashExit);
            auto c = db::Connection::open(s);
            QVERIFY(!c->tableExists("Patient_Data", "tbCompanyAccount"));
            checkStep40(*c, false);
            return;
        }
        const auto work = workFolder();
        QVERIFY(crashAtEveryPoint("upgradeThroughStep40", s.sqliteFolder, work->filePath("db"), checkStep40) > 8);
    }

    void theFirstAdministratorIsSavedWhole() {
        if (fixture::engine() != db::Engine::SQLite)
            QSKIP("the server commits across schemas itself (see the save test)");
        const db::ConnectionSettings s = fixture::emptyDatabase("admin");
        {
            auto c = db::Connection::open(s);
            database::prepare(*c);
        }
        const auto work = workFolder();
        QVERIFY(crashAtEveryPoint("firstAdministrator", s.sqliteFolder, work->filePath("db"), checkFirstAdministrator) >
                8);
    }

    // Two first starts create the first administrator at the same moment: the check of the empty table
    // and the writes are one transaction under the write lock, so the second waits for the first and is
    // told that the administrator was already created (not two administrators, not a duplicate key).
    void twoFirstStartsMakeOneAdministrator_data() {
        QTest::addColumn<QString>("secondId");
        QTest::newRow("two codes") << "ADMIN2";
        QTest::newRow("one code") << "ADMIN1";
    }
    void twoFirstStartsMakeOneAdministrator() {
        QFETCH(QString, secondId);
        const db::ConnectionSettings s = fixture::emptyDatabase("firstadmins");
        auto c = db::Connection::open(s);
        database::prepare(*c);
        QTemporaryDir dir;
        const QString go = dir.filePath("go");
        QProcess* one = testing::startChild("firstAdministratorAtOnce", fixture::toArgs(s) << go << "ADMIN1");
        QProcess* two = testing::startChild("firstAdministratorAtOnce", fixture::toArgs(s) << go << secondId);
        for (QProcess* p : {one, two}) QVERIFY(p->waitForReadyRead(30000));
        {
            // both windows asked for the first administrator; a writer of the password table holds them
            // back until both are creating it
            db::Transaction hold(*c, "another writer", db::Transaction::Allocation);
            if (const QString lock = c->dialect().lockTableForWrite("Password.tbPasswordMain"); !lock.isEmpty())
                c->execute(lock);
            QFile(go).open(QIODevice::WriteOnly);
            QThread::msleep(700);
            hold.rollback();
        }
        const testing::ChildResult r1 = testing::finishChild(one);
        const testing::ChildResult r2 = testing::finishChild(two);
        QCOMPARE(r1.exitCode, 0);
        QCOMPARE(r2.exitCode, 0);
        const QStringList answers = QStringList{r1.out.section('\n', 1).trimmed(), r2.out.section('\n', 1).trimmed()};
        QVERIFY2(answers.count("created") == 1, qPrintable(answers.join("\n") + r1.err + r2.err));
        QCOMPARE(answers.count("refused The first administrator was already created."), 1);
        QCOMPARE(number(*c, "SELECT COUNT(*) AS n FROM Password.tbPasswordMain"), 1);
        QCOMPARE(number(*c, "SELECT COUNT(*) AS n FROM Password.tbPasswordMaster"), 1);
        QCOMPARE(number(*c, "SELECT COUNT(DISTINCT EmployeeID) AS n FROM Medicare.tbMedUserSetting"), 1);
    }

    // ---- fault 5: files that disagree are refused by name; nothing is made over data

    void aFileThatDisagreesIsRefusedByName_data() {
        QTest::addColumn<QString>("database");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("says");
        QTest::newRow("Password emptied") << "Password"
                                          << "empty"
                                          << "is new or empty while the other files hold data";
        QTest::newRow("Medicare emptied") << "Medicare"
                                          << "empty"
                                          << "is new or empty while the other files hold data";
        QTest::newRow("Medicare deleted") << "Medicare"
                                          << "delete"
                                          << "is new or empty while the other files hold data";
        QTest::newRow("Station is Billing") << "Station"
                                            << "Billing"
                                            << "holds the database Billing";
        QTest::newRow("Patient_Data from an older backup") << "Patient_Data"
                                                           << "older"
                                                           << "is older than the other files";
        QTest::newRow("Patient_Data from a backup one save older")
            << "Patient_Data"
            << "save"
            << "is older than the other files (a save that wrote it together with Medicare is missing from it)";
        QTest::newRow("Station of another installation") << "Station"
                                                         << "installation"
                                                         << "is of another installation of the program";
    }
    void aFileThatDisagreesIsRefusedByName() {
        QFETCH(QString, database);
        QFETCH(QString, change);
        QFETCH(QString, says);
        const db::ConnectionSettings s = fixture::emptyDatabase("disagree");
        const bool sqlite = s.engine == db::Engine::SQLite;
        QTemporaryDir backup;
        {
            auto c = db::Connection::open(s);
            db::schema::upgrade(*c, stepsBelow(40));
            if (change == "older") {
                if (sqlite) {
                    QFile::copy(file(s, database), backup.filePath("old.db"));
                } else {
                    c->execute("CREATE SCHEMA old_backup");
                    c->execute("CREATE TABLE old_backup.mark AS SELECT * FROM " + database + ".tbAppDatabaseFile");
                }
            }
            database::prepare(*c);
            c->execute("INSERT INTO Medicare.tbMedLogs (UserID, Remarks, IDNum) VALUES ('U1', 'kept', '')");
            if (change == "save") {
                // the backup, then one save that writes Medicare and Patient_Data
                if (sqlite) {
                    QFile::copy(file(s, database), backup.filePath("old.db"));
                } else {
                    c->execute("CREATE SCHEMA old_backup");
                    c->execute("CREATE TABLE old_backup.mark AS SELECT * FROM " + database + ".tbAppDatabaseFile");
                }
                db::Transaction t(*c, "a save");
                c->execute("UPDATE Medicare.tbMedLogs SET Remarks = ? WHERE UserID = ?", {"saved", "U1"});
                c->execute("INSERT INTO Patient_Data.tbPatientHistory (IDNum, AdmDiagnosis) VALUES (?, ?)",
                           {"1001", "FEVER"});
                t.commit();
                if (!sqlite) {
                    c->execute("DELETE FROM " + database + ".tbAppDatabaseFile");
                    c->execute("INSERT INTO " + database + ".tbAppDatabaseFile SELECT * FROM old_backup.mark");
                }
            }
            if (change == "installation" && !sqlite)
                c->execute("UPDATE " + database + ".tbAppDatabaseFile SET InstallationId = 'another'");
            if (!sqlite && change != "save" && change != "installation") {
                if (change == "empty" || change == "delete") {
                    c->execute("DROP SCHEMA " + database + " CASCADE");
                    if (change == "empty") c->execute("CREATE SCHEMA " + database);
                } else if (change == "Billing") {
                    c->execute("UPDATE " + database + ".tbAppDatabaseFile SET DatabaseName = 'Billing'");
                } else {
                    c->execute("UPDATE " + database +
                               ".tbAppDatabaseFile SET Steps = (SELECT Steps FROM old_backup.mark)");
                }
            }
        }
        if (sqlite) {
            if (change == "empty") QFile(file(s, database)).resize(0);
            if (change == "delete") QFile::remove(file(s, database));
            if (change == "Billing") {
                QFile::remove(file(s, database));
                QFile::copy(file(s, "Billing"), file(s, database));
            }
            if (change == "older" || change == "save") {
                QFile::remove(file(s, database));
                QFile::copy(backup.filePath("old.db"), file(s, database));
            }
            if (change == "installation") {
                // the same file of another installation of the program, made by the same program
                const db::ConnectionSettings other = fixture::emptyDatabase("disagree_other");
                {
                    auto o = db::Connection::open(other);
                    database::prepare(*o);
                }
                QFile::remove(file(s, database));
                QFile::copy(file(other, database), file(s, database));
            }
        }
        const QString where = sqlite ? QDir::toNativeSeparators(file(s, database)) : "the schema " + database.toLower();
        for (int start = 0; start < 2; ++start) {  // refused at every start, the same way
            const QString error = prepareError(s);
            QVERIFY2(error.contains(where) && error.contains(says), qPrintable(error));
            QVERIFY2(error.startsWith("The database files do not agree"), qPrintable(error));
            QVERIFY2(
                !error.contains("duplicate", Qt::CaseInsensitive) && !error.contains("no such", Qt::CaseInsensitive),
                qPrintable(error));
        }
        // nothing was made over the data: the changed database is as it was left, the others keep their rows
        auto c = db::Connection::open(s);
        if (change == "empty" || change == "delete")
            QCOMPARE(c->query(c->dialect().tableCountQuery(), {database}).integer("n"), 0);
        if (database != "Medicare") QCOMPARE(number(*c, "SELECT COUNT(*) AS n FROM Medicare.tbMedLogs"), 1);
    }

    void anUnreadableFileIsNamed() {
        if (fixture::engine() != db::Engine::SQLite) QSKIP("SQLite's files");
        const db::ConnectionSettings s = fixture::emptyDatabase("unreadable");
        QVERIFY(prepareError(s).isEmpty());
        QFile f(file(s, "Inventory"));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray(8192, 'x'));
        f.close();
        const QString error = prepareError(s);
        QVERIFY2(
            error.startsWith("Cannot read the database file " + QDir::toNativeSeparators(file(s, "Inventory")) + ".\n"),
            qPrintable(error));
        QVERIFY2(error.contains("not a database"), qPrintable(error));  // the driver's text follows
    }

    // A database file that is a folder or a link to nothing is refused by name with what is wrong
    // with it, not with the driver's "unable to open database file".
    void aFileThatIsNoFileIsNamed_data() {
        QTest::addColumn<QString>("database");
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("says");
        QTest::newRow("Medicare a folder") << "Medicare"
                                           << "folder"
                                           << "it is a folder, not a database file";
        QTest::newRow("Password a folder") << "Password"
                                           << "folder"
                                           << "it is a folder, not a database file";
        QTest::newRow("Billing a link to nothing") << "Billing"
                                                   << "link"
                                                   << "it is a link to a file that is not there";
    }
    void aFileThatIsNoFileIsNamed() {
        if (fixture::engine() != db::Engine::SQLite) QSKIP("SQLite's files");
        QFETCH(QString, database);
        QFETCH(QString, what);
        QFETCH(QString, says);
        const db::ConnectionSettings s = fixture::emptyDatabase("nofile" + database);
        QVERIFY(prepareError(s).isEmpty());
        QVERIFY(QFile::remove(file(s, database)));
        if (what == "folder")
            QVERIFY(QDir().mkpath(file(s, database)));
        else
            QVERIFY(QFile::link(file(s, database) + ".gone", file(s, database)));
        const QString error = prepareError(s);
        QCOMPARE(error, "Cannot read the database file " + QDir::toNativeSeparators(file(s, database)) + ".\n" + says +
                            "\n(Connection.open)");
    }

    void aDatabaseFromBeforeTheMarksIsMarked() {
        const db::ConnectionSettings s = fixture::emptyDatabase("unmarked");
        {
            auto c = db::Connection::open(s);
            database::prepare(*c);
            for (const QString& name : db::databaseNames()) c->execute("DROP TABLE " + name + ".tbAppDatabaseFile");
        }
        QCOMPARE(prepareError(s), QString());
        auto c = db::Connection::open(s);
        for (const QString& name : db::databaseNames())
            QCOMPARE(c->query("SELECT Steps AS n FROM " + name + ".tbAppDatabaseFile").integer("n"), 0);
        // a step applied later raises the marks of all eight
        QList<db::UpgradeStep> steps = database::upgradeSteps();
        steps << db::UpgradeStep{9000, "later", [](db::Connection&) {}};
        QCOMPARE(db::schema::upgrade(*c, steps), 1);
        for (const QString& name : db::databaseNames())
            QCOMPARE(c->query("SELECT Steps AS n FROM " + name + ".tbAppDatabaseFile").integer("n"), 1);
    }

    // A commit that writes several databases raises their generations to one new one and lets each
    // know the others'; a commit of one database changes no mark; the files then still agree.
    void commitGenerationsFollowTheSaves() {
        const db::ConnectionSettings s = fixture::emptyDatabase("generations");
        auto c = db::Connection::open(s);
        database::prepare(*c);
        const auto generation = [&](const QString& mark, const QString& of) {
            return c->query("SELECT Gen" + of + " AS n FROM " + mark + ".tbAppDatabaseFile").integer("n");
        };
        const int start = generation("Medicare", "Medicare");
        {
            db::Transaction t(*c, "two databases");
            c->execute("INSERT INTO Medicare.tbMedLogs (UserID, Remarks, IDNum) VALUES (?, 'x', '')", {"U1"});
            c->execute("INSERT INTO Patient_Data.tbPatientHistory (IDNum, AdmDiagnosis) VALUES (?, ?)",
                       {"1001", "FEVER"});
            t.commit();
        }
        for (const QString mark : {"Medicare", "Patient_Data"})
            for (const QString of : {"Medicare", "Patient_Data"}) QCOMPARE(generation(mark, of), start + 1);
        QCOMPARE(generation("Billing", "Medicare"), 0);
        QCOMPARE(generation("Medicare", "Billing"), 0);
        {
            db::Transaction t(*c, "Medicare alone");
            c->execute("INSERT INTO Medicare.tbMedLogs (UserID, Remarks, IDNum) VALUES (?, 'x', '')", {"U2"});
            t.commit();
        }
        {
            db::Transaction t(*c, "rolled back");
            c->execute("INSERT INTO Medicare.tbMedLogs (UserID, Remarks, IDNum) VALUES (?, 'x', '')", {"U3"});
            c->execute("DELETE FROM Billing.tbAppDatabaseFile WHERE 1 = 0");
        }
        QCOMPARE(generation("Medicare", "Medicare"), start + 1);
        {
            db::Transaction t(*c, "Medicare and Billing");
            c->execute("INSERT INTO Medicare.tbMedLogs (UserID, Remarks, IDNum) VALUES (?, 'x', '')", {"U4"});
            c->execute("UPDATE Billing.tbAppDatabaseFile SET Steps = Steps");
            t.commit();
        }
        QCOMPARE(generation("Medicare", "Medicare"), start + 2);
        QCOMPARE(generation("Billing", "Billing"), start + 2);
        QCOMPARE(generation("Billing", "Patient_Data"), 0);
        QCOMPARE(generation("Medicare", "Patient_Data"), start + 1);
        c.reset();
        QCOMPARE(prepareError(s), QString());
    }

    // A database whose marks hold no generations yet (made by the program before them) gets them in
    // their schema step: one installation id for all eight, every generation 0, every row kept.
    void marksWithoutGenerationsGetThem() {
        const db::ConnectionSettings s = fixture::emptyDatabase("oldmarks");
        {
            auto c = db::Connection::open(s);
            database::prepare(*c);
            c->execute("INSERT INTO Medicare.tbMedLogs (UserID, Remarks, IDNum) VALUES ('U1', 'kept', '')");
            // the marks as the program made them before: name and steps, step 6 not applied
            for (const QString& name : db::databaseNames()) {
                const int steps = c->query("SELECT Steps AS n FROM " + name + ".tbAppDatabaseFile").integer("n");
                c->execute("DROP TABLE " + name + ".tbAppDatabaseFile");
                c->execute(
                    "CREATE TABLE " + name +
                    ".tbAppDatabaseFile (DatabaseName VARCHAR(20) NOT NULL PRIMARY KEY, Steps INTEGER NOT NULL)");
                c->execute("INSERT INTO " + name + ".tbAppDatabaseFile (DatabaseName, Steps) VALUES (?, ?)",
                           {name, steps - 1});
            }
            c->execute("DELETE FROM Medicare.tbAppSchemaVersion WHERE Version = 6");
        }
        QCOMPARE(prepareError(s), QString());
        auto c = db::Connection::open(s);
        QCOMPARE(number(*c, "SELECT COUNT(*) AS n FROM Medicare.tbMedLogs WHERE Remarks = 'kept'"), 1);
        QSet<QString> installations;
        for (const QString& name : db::databaseNames()) {
            const db::Recordset mark = c->query("SELECT * FROM " + name + ".tbAppDatabaseFile");
            installations << mark.text("InstallationId");
            QCOMPARE(mark.integer("Steps"), int(database::upgradeSteps().size()));
            QCOMPARE(mark.integer("Gen" + name), 0);
        }
        QCOMPARE(installations.size(), 1);
        QVERIFY(!installations.begin()->isEmpty());
    }

    // ---- fault 6: two workstations creating one database take turns

    void schemaChangesTakeTurns() {
        const db::ConnectionSettings s = fixture::emptyDatabase("turns");
        auto a = db::Connection::open(s);
        auto b = db::Connection::open(s);
        database::prepare(*a);
        b->execute(s.engine == db::Engine::SQLite ? "PRAGMA busy_timeout = 50" : "SET lock_timeout = '50ms'");
        {
            db::Transaction holding(*a, "a", db::Transaction::SchemaChange);
            QVERIFY_THROWS_EXCEPTION(db::DbError, db::Transaction(*b, "b", db::Transaction::SchemaChange));
            holding.commit();
        }
        db::Transaction t(*b, "b", db::Transaction::SchemaChange);
        t.commit();
    }

    void twoWorkstationsCreateOneDatabase() {
        for (int round = 0; round < 3; ++round) {
            const db::ConnectionSettings s = fixture::emptyDatabase(QString("together%1").arg(round));
            QTemporaryDir dir;
            const QString go = dir.filePath("go");
            QProcess* one = testing::startChild("prepareAtOnce", fixture::toArgs(s) << go);
            QProcess* two = testing::startChild("prepareAtOnce", fixture::toArgs(s) << go);
            for (QProcess* p : {one, two}) QVERIFY(p->waitForReadyRead(30000));
            QFile(go).open(QIODevice::WriteOnly);
            const testing::ChildResult r1 = testing::finishChild(one);
            const testing::ChildResult r2 = testing::finishChild(two);
            QVERIFY2(r1.exitCode == 0, qPrintable(r1.err));
            QVERIFY2(r2.exitCode == 0, qPrintable(r2.err));
            // each step was applied once, by one or the other
            const int steps = int(database::upgradeSteps().size());
            const auto applied = [](const QString& out) { return out.section("applied ", 1).trimmed().toInt(); };
            QCOMPARE(applied(r1.out) + applied(r2.out), steps);
            auto c = db::Connection::open(s);
            QCOMPARE(number(*c, "SELECT COUNT(*) AS n FROM Medicare.tbAppSchemaVersion"), steps);
            for (const QString& name : db::databaseNames())
                QCOMPARE(c->query("SELECT Steps AS n FROM " + name + ".tbAppDatabaseFile").integer("n"), steps);
        }
    }

    // ---- fault 4: a lost connection is reopened by the next action; every message has the driver's text

    void aFailedStatementCarriesTheDriversText() {
        try {
            db::shared().query("SELECT NoSuchColumn FROM Medicare.tbMedLogs", {}, "tst.caller");
            QFAIL("the statement should fail");
        } catch (const db::DbError& e) {
            QVERIFY(!e.driverText().trimmed().isEmpty());
            QVERIFY2(e.message().startsWith(e.driverText()), qPrintable(e.message()));
            QVERIFY(QString(e.what()).startsWith("Statement failed: " + e.driverText()));
        }
    }

    void reopenKeepsTheDatabaseAndTheSession() {
        const db::ConnectionSettings s = fixture::emptyDatabase("reopen");
        auto c = db::Connection::open(s);
        database::prepare(*c);
        c->execute("INSERT INTO Medicare.tbMedLogs (UserID, Remarks, IDNum) VALUES ('U1', 'kept', '')");
        c->reopen();
        QCOMPARE(number(*c, "SELECT COUNT(*) AS n FROM tbMedLogs"), 1);  // a bare name is still Medicare's
        QCOMPARE(number(*c, "SELECT COUNT(*) AS n FROM Password.tbPasswordMain"), 0);
    }

    void aLostConnectionIsReopenedByTheNextAction() {
        if (fixture::engine() != db::Engine::PostgreSQL) QSKIP("a server connection; SQLite runs in the program");
        const db::ConnectionSettings s = fixture::emptyDatabase("lost");
        auto c = db::Connection::open(s);
        database::prepare(*c);
        terminate(s, backendPid(*c));
        try {
            c->query("SELECT COUNT(*) AS n FROM tbMedLogs", {}, "tst.lost");
            QFAIL("the action on the lost connection should fail");
        } catch (const db::DbError& e) {
            QVERIFY2(e.driverText().contains("terminating connection"), qPrintable(e.driverText()));
            QVERIFY2(e.message().startsWith("The connection to the database was lost; this action was not completed."),
                     qPrintable(e.message()));
            QVERIFY(e.message().contains(e.driverText()));
            QVERIFY(e.message().endsWith("(tst.lost)"));
        }
        // the next action connects again, with the session's setup
        QCOMPARE(number(*c, "SELECT COUNT(*) AS n FROM tbMedLogs"), 0);
        QCOMPARE(c->query("SHOW statement_timeout").at(0, 0).toString(), QString("2min"));
        QCOMPARE(c->query("SHOW random_page_cost").at(0, 0).toString(), QString("1.1"));
        QVERIFY(c->isOpen());
    }

    void aSaveCutByALostConnectionKeepsNothing() {
        if (fixture::engine() != db::Engine::PostgreSQL) QSKIP("a server connection; SQLite runs in the program");
        const db::ConnectionSettings s = fixture::emptyDatabase("lostsave");
        auto c = db::Connection::open(s);
        database::prepare(*c);
        const QString insert = "INSERT INTO Medicare.tbMedLogs (UserID, Remarks, IDNum) VALUES (?, 'x', '')";
        {
            db::Transaction t(*c, "save");
            c->execute(insert, {"A"});
            terminate(s, backendPid(*c));
            QVERIFY_THROWS_EXCEPTION(db::DbError, c->execute(insert, {"B"}));
            // a statement after the loss does not reconnect inside the save (it would run outside it)
            try {
                c->execute(insert, {"C"}, "tst.save");
                QFAIL("the save should stay failed");
            } catch (const db::DbError& e) {
                QVERIFY2(e.message().startsWith(
                             "The connection to the database was lost during this save; none of it was kept.\n"),
                         qPrintable(e.message()));
                QVERIFY2(e.driverText().contains("terminating connection"), qPrintable(e.driverText()));
            }
            QVERIFY_THROWS_EXCEPTION(db::DbError, t.commit());
        }
        QCOMPARE(number(*c, "SELECT COUNT(*) AS n FROM Medicare.tbMedLogs"), 0);
        {
            db::Transaction t(*c, "again");
            c->execute(insert, {"D"});
            t.commit();
        }
        QCOMPARE(number(*c, "SELECT COUNT(*) AS n FROM Medicare.tbMedLogs"), 1);
    }
};

PHIC_TEST(tst_DatabaseFiles)
#include "tst_DatabaseFiles.moc"
