// Fixture databases and the program's state for tests.
#pragma once

#include "Connection.h"

#include <QTemporaryDir>
#include <QVariantMap>
#include <functional>
#include <memory>

namespace fixture {

/// The engine of this run (PHIC_TEST_ENGINE: "sqlite" or "pgsql").
db::Engine engine();
/// True when PHIC_TEST_PG names a PostgreSQL server (libpq connection text of a user who may create databases).
bool postgresConfigured();

/// A fresh database with the program's schema and procedures, installed as the shared connection
/// and as the connection every login opens. SQLite: a new in-memory database; PostgreSQL: the
/// run's own database with every table emptied.
std::shared_ptr<db::Connection> database();

/// A second database of this run's engine with no schema at all, for upgrade tests (it is not the
/// shared connection). SQLite: a new in-memory database; PostgreSQL: a scratch database of the run,
/// made anew at each call and dropped at shutdown.
std::shared_ptr<db::Connection> scratchDatabase();

/// The settings of a new database of this run's engine with nothing in it, which other processes can
/// open too: SQLite a new folder of the run's temporary folder; PostgreSQL a new database of the run's
/// server (dropped at shutdown). `tag` tells them apart within the run (letters, digits, '_').
db::ConnectionSettings emptyDatabase(const QString& tag);
/// Connection settings as arguments of a child process (two), and back from the first two arguments.
QStringList toArgs(const db::ConnectionSettings& settings);
db::ConnectionSettings fromArgs(const QStringList& args);

/// Puts the program back to its start: globals, components, screens (scripted mode), messages
/// (recorded), settings file (a temporary one), and a fresh fixture database.
std::shared_ptr<db::Connection> resetProgram();

/// As resetProgram, but on a connection of the caller's (a child process on its parent's database),
/// installed as the shared connection and as the connection every login opens.
void resetProgramOn(std::shared_ptr<db::Connection> connection);

/// Two workstations on one database. `first` is the shared connection, `second` another
/// workstation's; on SQLite the database is files of a new temporary folder, since the fixture's
/// in-memory database reaches no second connection.
struct TwoWorkstations {
    std::shared_ptr<db::Connection> first, second;
    std::unique_ptr<QTemporaryDir> dir;
    /// Shares `first` again and closes `second`; on files, closes both before the folder goes.
    void close();
};
/// As resetProgram, for a test of two workstations.
TwoWorkstations resetProgramForTwoWorkstations();

/// Inserts one row: column names and values (bound).
void insert(const QString& table, const QVariantMap& row);

/// A hospital settings row (tbMedHospital) with the given columns on top of working defaults,
/// and the hospital master row (tbHospitalInfo) with the client code.
void hospital(const QString& clientName = QStringLiteral("TEST"), const QVariantMap& settings = {});
/// An employee of the password table, with the password scrambled as the table stores it.
void employee(const QString& id, const QString& password, const QString& department = QStringLiteral("8"),
              const QString& right1 = QStringLiteral("A"), const QString& right2 = QStringLiteral("S"),
              const QString& lastName = QStringLiteral("TESTER"), const QString& firstName = QStringLiteral("TINA"));
/// What the program's side with windows adds to the fixture. The main of a suite of screens
/// (tests/support/main/ProgramMain.cpp) installs it; a suite of the models alone runs without it.
struct ProgramHooks {
    /// Resets the components, the screens (scripted mode) and the messages (recorded).
    std::function<void()> reset;
    /// Makes the connection the one every login opens.
    std::function<void(std::shared_ptr<db::Connection>)> connect;
    /// Closes the screens and releases the components at the suite's end.
    std::function<void()> shutdown;
};
void setProgramHooks(ProgramHooks hooks);

/// Logs the employee in as the current user (no window; ProgramFixture.cpp, suites of screens).
void login(const QString& id, const QString& password);
/// Scripts the login window ("frmLogin") to sign in with these: the next time it shows, it fills the
/// employee and password and presses OK (suites of screens).
void scriptLogin(const QString& id, const QString& password);

/// Drops the run's PostgreSQL databases (the suite's main calls it).
void shutdown();

}  // namespace fixture
