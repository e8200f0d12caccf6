// Fixture databases.
#include "Fixture.h"

#include "AppSettings.h"
#include "DbError.h"
#include "EncryptDecrypt.h"
#include "Globals.h"
#include "Setup.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <utility>

namespace fixture {

namespace {
// Supplies the test databases and returns the program to a known state between tests. On SQLite
// database() opens and prepares a new database each time; on PostgreSQL one database per process
// is created once and emptied on later calls. resetProgram() clears settings, globals and the
// hooked components before it shares the connection. Work that needs windows arrives through
// ProgramHooks, so nothing here depends on widgets. shutdown() comes last and drops the PostgreSQL
// databases recorded in PgState.
ProgramHooks& hooks() {
    static ProgramHooks h;
    return h;
}
}  // namespace

// Replaces the whole set. A hook may be left empty, as each is tested before it is called.
void setProgramHooks(ProgramHooks h) { hooks() = std::move(h); }

namespace {
// A null connection means the run's database is not made yet; tables and seeded are filled once,
// when it is.
struct PgState {
    std::shared_ptr<db::Connection> connection;
    QString databaseName;
    QStringList tables;
    // rows the schema steps themselves write (catalogues), put back after each emptying
    QList<QPair<QString, db::Recordset>> seeded;
    bool scratchMade = false;  // scratchDatabase() made the run's scratch database
    QStringList emptyMade;     // the databases emptyDatabase() made
};
PgState& pg() {
    static PgState s;
    return s;
}

QString adminInfo() { return qEnvironmentVariable("PHIC_TEST_PG"); }

/// The connection text of the run's server with another database name.
QString infoFor(const QString& databaseName) {
    QString info = adminInfo();
    // Takes out the server's own dbname before the new one is added: "host=db dbname=postgres
    // user=t" with "x" becomes "host=db  user=t dbname=x".
    info.replace(QRegularExpression(QStringLiteral("dbname\\s*=\\s*\\S+")), QString());
    return info + QStringLiteral(" dbname=") + databaseName;
}

// The process id keeps test programs that run at the same time on one server apart.
QString scratchName() { return QStringLiteral("phic_test_%1_scratch").arg(QCoreApplication::applicationPid()); }

void dropScratch() {
    // Goes through the admin connection because PostgreSQL cannot drop the database a session is
    // connected to.
    auto admin = db::Connection::open({db::Engine::PostgreSQL, {}, adminInfo()});
    // a connection a failed test left open is ended with the database
    admin->execute(QStringLiteral("DROP DATABASE IF EXISTS ") + scratchName() + QStringLiteral(" WITH (FORCE)"));
}

// The first call creates the database, runs the schema steps and notes its tables and their
// starting rows. Later calls reuse the same connection, empty the tables and put those rows back,
// which spares building the schema again for each test.
std::shared_ptr<db::Connection> openPostgres() {
    PgState& s = pg();
    if (!s.connection) {
        s.databaseName = QStringLiteral("phic_test_%1").arg(QCoreApplication::applicationPid());
        {
            db::ConnectionSettings admin{db::Engine::PostgreSQL, {}, adminInfo()};
            auto c = db::Connection::open(admin);
            // A run that ended before shutdown() may have left a database under the same process
            // id.
            c->execute(QStringLiteral("DROP DATABASE IF EXISTS ") + s.databaseName);
            c->execute(QStringLiteral("CREATE DATABASE ") + s.databaseName);
        }
        s.connection = db::Connection::open({db::Engine::PostgreSQL, {}, infoFor(s.databaseName)});
        database::prepare(*s.connection);
        // The names are in lower case because PostgreSQL folds unquoted names that way in its
        // catalogue. The two tables excluded here are never emptied, so they keep what the schema
        // steps wrote.
        const db::Recordset rs = s.connection->query(QStringLiteral(
            "SELECT schemaname || '.' || tablename AS t FROM pg_tables WHERE schemaname IN "
            "('medicare','patient_data','billing','build_file','station','password','inventory','reports') "
            "AND tablename NOT IN ('tbappschemaversion', 'tbappdatabasefile')"));
        for (int i = 0; i < rs.rowCount(); ++i) s.tables << rs.at(i, 0).toString();
        // Read right after the schema steps and before a test can write, so these are exactly the
        // rows those steps left. Tables without rows are not kept.
        for (const QString& t : s.tables) {
            db::Recordset rows = s.connection->query(QStringLiteral("SELECT * FROM ") + t);
            if (!rows.isEmpty()) s.seeded << qMakePair(t, rows);
        }
    } else if (!s.tables.isEmpty()) {
        // All tables go into one statement because PostgreSQL refuses to truncate a table that
        // another one references by foreign key unless both are named together. RESTART IDENTITY
        // starts generated numbers over, so they do not depend on which tests ran before.
        s.connection->execute(QStringLiteral("TRUNCATE ") + s.tables.join(QStringLiteral(", ")) +
                              QStringLiteral(" RESTART IDENTITY"));
        for (const auto& [table, rows] : s.seeded) {
            QStringList marks;
            for (int c = 0; c < rows.columnCount(); ++c) marks << QStringLiteral("?");
            const QString sql =
                QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                    .arg(table, rows.columns().join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
            for (int r = 0; r < rows.rowCount(); ++r) s.connection->execute(sql, rows.rows()[r]);
        }
    }
    return s.connection;
}
}  // namespace

db::Engine engine() {
    // An unset variable, or any value other than pgsql in upper or lower case, selects SQLite.
    return qEnvironmentVariable("PHIC_TEST_ENGINE").compare(QLatin1String("pgsql"), Qt::CaseInsensitive) == 0
               ? db::Engine::PostgreSQL
               : db::Engine::SQLite;
}

bool postgresConfigured() { return !adminInfo().isEmpty(); }

// On PostgreSQL each call answers the same connection and empties its tables, so data written
// through an earlier result is gone.
std::shared_ptr<db::Connection> database() {
    std::shared_ptr<db::Connection> c;
    if (engine() == db::Engine::PostgreSQL) {
        c = openPostgres();
    } else {
        c = db::Connection::open({db::Engine::SQLite, {}, {}});
        database::prepare(*c);
    }
    db::setShared(c);
    if (hooks().connect) hooks().connect(c);
    return c;
}

// The result has had no schema steps run on it and is not made the shared connection. On
// PostgreSQL a new call drops the previous scratch database, ending connections still open to it.
std::shared_ptr<db::Connection> scratchDatabase() {
    if (engine() != db::Engine::PostgreSQL) return db::Connection::open({db::Engine::SQLite, {}, {}});
    dropScratch();
    {
        auto admin = db::Connection::open({db::Engine::PostgreSQL, {}, adminInfo()});
        admin->execute(QStringLiteral("CREATE DATABASE ") + scratchName());
    }
    // Set only after the creation succeeded, to tell shutdown() there is a database to drop.
    pg().scratchMade = true;
    return db::Connection::open({db::Engine::PostgreSQL, {}, infoFor(scratchName())});
}

// Answers settings, not an open connection, so the caller decides when and how often to connect.
// The same tag used again starts from empty.
db::ConnectionSettings emptyDatabase(const QString& tag) {
    if (engine() != db::Engine::PostgreSQL) {
        // Static, so the folders last until the process ends and are then removed with their root.
        static QTemporaryDir root;
        const QString folder = root.filePath(tag);
        QDir(folder).removeRecursively();
        return {db::Engine::SQLite, folder, {}};
    }
    // CREATE DATABASE folds an unquoted name to lower case, but the dbname of a connection text is
    // taken as written. Without toLower() a tag "Copy" would create ..._copy and then try to
    // connect to ..._Copy.
    const QString name = QStringLiteral("phic_test_%1_%2").arg(QCoreApplication::applicationPid()).arg(tag.toLower());
    auto admin = db::Connection::open({db::Engine::PostgreSQL, {}, adminInfo()});
    admin->execute(QStringLiteral("DROP DATABASE IF EXISTS ") + name + QStringLiteral(" WITH (FORCE)"));
    admin->execute(QStringLiteral("CREATE DATABASE ") + name);
    if (!pg().emptyMade.contains(name)) pg().emptyMade << name;
    return {db::Engine::PostgreSQL, {}, infoFor(name)};
}

QStringList toArgs(const db::ConnectionSettings& settings) {
    return settings.engine == db::Engine::PostgreSQL ? QStringList{QStringLiteral("pgsql"), settings.pgConnInfo}
                                                     : QStringList{QStringLiteral("sqlite"), settings.sqliteFolder};
}

// Reverses toArgs(). A missing element reads as an empty string, and a first word other than
// "pgsql" gives SQLite.
db::ConnectionSettings fromArgs(const QStringList& args) {
    if (args.value(0) == QLatin1String("pgsql")) return {db::Engine::PostgreSQL, {}, args.value(1)};
    return {db::Engine::SQLite, args.value(1), {}};
}

namespace {
void resetProgramState() {
    static QTemporaryDir settingsDir;
    // Has to come before clear(), which would otherwise empty whichever settings file was in use
    // until then.
    useSettingsFile(settingsDir.filePath(QStringLiteral("test.ini")));
    appSettings().clear();
    resetGlobals();
    // Runs while the old shared connection is still set; only afterwards is that let go.
    if (hooks().reset) hooks().reset();
    db::setShared(nullptr);
}
}  // namespace

std::shared_ptr<db::Connection> resetProgram() {
    resetProgramState();
    return database();
}

// Takes the connection as it is: no schema steps are run and no tables are emptied.
void resetProgramOn(std::shared_ptr<db::Connection> connection) {
    resetProgramState();
    db::setShared(connection);
    if (hooks().connect) hooks().connect(connection);
}

TwoWorkstations resetProgramForTwoWorkstations() {
    TwoWorkstations w;
    w.first = resetProgram();
    // Two SQLite connections need a database on disk to see each other's work, so the one from
    // resetProgram() is replaced by one in a temporary folder. On PostgreSQL the second connection
    // simply joins the run's database.
    if (engine() == db::Engine::SQLite) {
        w.dir = std::make_unique<QTemporaryDir>();
        w.first = db::Connection::open({db::Engine::SQLite, w.dir->path(), {}});
        database::prepare(*w.first);
        db::setShared(w.first);
    }
    w.second = db::Connection::open(w.first->settings());
    return w;
}

// Releases in a fixed order: the second connection, the shared reference, the first connection,
// then the folder, so that the database files are no longer held by these when the folder is
// deleted. Without a folder, as on PostgreSQL, the first connection stays open and shared.
void TwoWorkstations::close() {
    db::setShared(first);
    second.reset();
    if (dir) {
        db::setShared(nullptr);
        first.reset();
        dir.reset();
    }
}

// Writes through the shared connection, so one must be set. Names, marks and values grow in the
// same loop and stay aligned: a row with B = 2 and A = 1 gives "(A, B) VALUES (?, ?)" with 1, 2,
// as QVariantMap runs in key order.
void insert(const QString& table, const QVariantMap& row) {
    QStringList cols, marks;
    QVariantList values;
    for (auto it = row.begin(); it != row.end(); ++it) {
        cols << it.key();
        marks << QStringLiteral("?");
        values << it.value();
    }
    db::shared().execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                             .arg(table, cols.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                         values, QStringLiteral("fixture.insert"));
}

void hospital(const QString& clientName, const QVariantMap& settings) {
    QVariantMap row{{QStringLiteral("HospitalName"), QStringLiteral("TEST GENERAL HOSPITAL")},
                    {QStringLiteral("HospitalCode"), QStringLiteral("H12345")},
                    {QStringLiteral("PCF"), 40.0},
                    {QStringLiteral("Administrator"), QStringLiteral("DR. ADMIN")},
                    {QStringLiteral("AdminTitle"), QStringLiteral("Medical Director")},
                    {QStringLiteral("AllowedPrintOutDiagnosis"), 5},
                    {QStringLiteral("FormsImplementationDate"), QDateTime(QDate(2009, 4, 5), QTime(0, 0))},
                    {QStringLiteral("ACRFormsImplementationDate"), QDateTime(QDate(2011, 9, 1), QTime(0, 0))},
                    {QStringLiteral("BenefitsImplementationDate"), QDateTime(QDate(2013, 1, 1), QTime(0, 0))},
                    {QStringLiteral("isPBEFImplementationDate"), QDateTime(QDate(2014, 1, 1), QTime(0, 0))},
                    {QStringLiteral("AllowCaseRateTermsImplementationDate"), QDateTime(QDate(2015, 1, 1), QTime(0, 0))},
                    {QStringLiteral("AccountNum"), QStringLiteral("ACC-1")},
                    {QStringLiteral("region"), QStringLiteral("VII")}};
    // Given settings replace the defaults or add columns. Keys are case-sensitive, so "pcf" would
    // not replace "PCF" but name the column twice in the INSERT.
    for (auto it = settings.begin(); it != settings.end(); ++it) row[it.key()] = it.value();
    insert(QStringLiteral("Medicare.tbMedHospital"), row);
    insert(QStringLiteral("Patient_Data.tbHospitalInfo"),
           {{QStringLiteral("Company"), QStringLiteral("TEST GENERAL HOSPITAL")},
            {QStringLiteral("Address1"), QStringLiteral("1 MAIN ST, CEBU CITY")},
            {QStringLiteral("ClientName"), clientName}});
}

void employee(const QString& id, const QString& password, const QString& department, const QString& right1,
              const QString& right2, const QString& lastName, const QString& firstName) {
    insert(QStringLiteral("Password.tbPasswordMain"), {{QStringLiteral("EmployeeID"), id},
                                                       {QStringLiteral("Password"), passwords::scramble(password)},
                                                       {QStringLiteral("DepartmentID"), department},
                                                       {QStringLiteral("Right_Code1"), right1},
                                                       {QStringLiteral("Right_Code2"), right2},
                                                       {QStringLiteral("LastName"), lastName}});
    insert(QStringLiteral("Password.tbPasswordMaster"), {{QStringLiteral("EmployeeID"), id},
                                                         {QStringLiteral("LastName"), lastName},
                                                         {QStringLiteral("FirstName"), firstName},
                                                         {QStringLiteral("Initial"), QString()}});
}

// The hooks go first so that screens and components let go of their connections. Failures to drop
// are swallowed, so a database left behind does not change the outcome of the tests.
void shutdown() {
    if (hooks().shutdown) hooks().shutdown();
    db::setShared(nullptr);
    PgState& s = pg();
    if (s.scratchMade) {
        try {
            dropScratch();
        } catch (const db::DbError&) {
        }
        s.scratchMade = false;
    }
    // The exchange empties the list while its names are being worked through, so a second
    // shutdown() does not drop them again.
    for (const QString& name : std::exchange(s.emptyMade, {})) {
        try {
            auto admin = db::Connection::open({db::Engine::PostgreSQL, {}, adminInfo()});
            admin->execute(QStringLiteral("DROP DATABASE IF EXISTS ") + name + QStringLiteral(" WITH (FORCE)"));
        } catch (const db::DbError&) {
        }
    }
    if (!s.connection) return;
    const QString name = s.databaseName;
    // The run's own connection must close first: this drop has no FORCE, and PostgreSQL refuses it
    // while a session is still connected.
    s.connection.reset();
    try {
        auto admin = db::Connection::open({db::Engine::PostgreSQL, {}, adminInfo()});
        admin->execute(QStringLiteral("DROP DATABASE IF EXISTS ") + name);
    } catch (const db::DbError&) {
    }
}

}  // namespace fixture
