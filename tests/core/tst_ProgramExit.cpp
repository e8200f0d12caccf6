// The program's end, in a process of its own as main() has it: the login cancelled, the database
// refused, the main window closed. The process ends with its exit code, never a crash: the
// connection is closed before QApplication and Qt SQL go.
#include "AppSettings.h"
#include "Components.h"
#include "Connection.h"
#include "Fixture.h"
#include "Globals.h"
#include "ScreenHost.h"
#include "Screens.h"
#include "Scripted.h"
#include "Setup.h"
#include "Startup.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

// main()'s sequence on the database of the arguments (engine, place), the settings file saying where it
// is; the third argument: "cancel" cancels the login window, "login" signs in as CLERK1 and the event
// loop ends at once (the main window closed). Prints the login window's message, the run's answer and
// the connections left, then returns the answer from main(): globals end after QApplication.
PHIC_TEST_CHILD(programRun) {
    const db::ConnectionSettings settings = fixture::fromArgs(args);
    const QString mode = args.value(2);
    QTemporaryDir dir;
    useSettingsFile(dir.filePath("phic.ini"));
    if (settings.engine == db::Engine::PostgreSQL) {
        appSettings().setValue("database/engine", "pgsql");
        appSettings().setValue("database/conninfo", settings.pgConnInfo);
    } else {
        appSettings().setValue("database/engine", "sqlite");
        appSettings().setValue("database/folder", settings.sqliteFolder);
    }
    g().AppPath = dir.path();
    ui::screens().setScripted(true);
    scripted::install();
    database::registerProcedures();
    core::registerScreens();
    comp::registerScreens();
    ui::screens().registerScreen("frmMedicare", [] { return new QWidget; });
    ui::screens().script("frmLogin", [mode](QWidget* w) {
        std::printf("login: %s\n", qPrintable(w->findChild<QLabel*>("lblMessage")->text().replace('\n', ' ')));
        if (mode == "login") {
            w->findChild<QLineEdit*>("txtUserID")->setText("CLERK1");
            w->findChild<QLineEdit*>("txtPassword")->setText("secret");
            w->findChild<QPushButton*>("cmdOK")->click();
        } else {
            w->findChild<QPushButton*>("cmdCancel")->click();
        }
    });
    const int rc = startup::run([] {
        std::printf("event loop: main window %s\n", ui::screens().isLoaded("frmMedicare") ? "open" : "missing");
        return 0;
    });
    std::printf("run %d, connections left %d\n", rc, int(QSqlDatabase::connectionNames().size()));
    std::fflush(stdout);
    return rc;
}

namespace {
/// A database of this run's engine with the program's schema, a hospital and the employee CLERK1.
db::ConnectionSettings programDatabase(const QString& tag) {
    const db::ConnectionSettings s = fixture::emptyDatabase(tag);
    auto c = db::Connection::open(s);
    database::prepare(*c);
    db::setShared(c);  // the fixture writes through the shared connection; the next case's init puts it back
    fixture::hospital("ZUH");
    fixture::employee("CLERK1", "secret");
    db::setShared(nullptr);
    return s;
}
}  // namespace

class tst_ProgramExit : public QObject {
    Q_OBJECT
private slots:
    void init() { fixture::resetProgram(); }

    void aCancelledLoginEndsTheProgramCleanly() {
        const testing::ChildResult r =
            testing::runChild("programRun", fixture::toArgs(programDatabase("exitcancel")) << "cancel");
        QVERIFY2(!r.crashed && r.exitCode == startup::ExitNormal, qPrintable(QString::number(r.exitCode) + r.err));
        QVERIFY2(r.out.contains("run 0, connections left 0\n"), qPrintable(r.out));
        QVERIFY(!r.out.contains("event loop"));
        QVERIFY2(!r.err.contains("phic:"), qPrintable(r.err));
    }

    void aNewDatabaseCancelledAtTheFirstAdministratorEndsCleanly() {
        const testing::ChildResult r =
            testing::runChild("programRun", fixture::toArgs(fixture::emptyDatabase("exitnew")) << "cancel");
        QVERIFY2(!r.crashed && r.exitCode == startup::ExitNormal, qPrintable(QString::number(r.exitCode) + r.err));
        QVERIFY2(r.out.contains("login: No user is set up yet."), qPrintable(r.out));
        QVERIFY(r.out.contains("run 0, connections left 0\n"));
    }

    void theMainWindowClosedEndsTheProgramCleanly() {
        const testing::ChildResult r =
            testing::runChild("programRun", fixture::toArgs(programDatabase("exitmain")) << "login");
        QVERIFY2(!r.crashed && r.exitCode == startup::ExitNormal, qPrintable(QString::number(r.exitCode) + r.err));
        QVERIFY2(r.out.contains("event loop: main window open\n"), qPrintable(r.out));
        QVERIFY(r.out.contains("run 0, connections left 0\n"));
    }

    void anEmptyPasswordDatabaseEndsWithAMessageNamingIt() {
        // the empty Password.db beside the others aborted the program; now the login window names it
        const db::ConnectionSettings s = programDatabase("exitempty");
        if (s.engine == db::Engine::SQLite) {
            QVERIFY(QFile(QDir(s.sqliteFolder).filePath("Password.db")).resize(0));
        } else {
            auto c = db::Connection::open(s);
            c->execute("DROP SCHEMA password CASCADE");
            c->execute("CREATE SCHEMA password");
        }
        const QString where = db::Connection::open(s)->location("Password");  // "the database file /…/Password.db"
        const testing::ChildResult r = testing::runChild("programRun", fixture::toArgs(s) << "cancel");
        QVERIFY2(!r.crashed && r.exitCode == startup::ExitNoDatabase, qPrintable(QString::number(r.exitCode) + r.err));
        QVERIFY2(r.out.contains("login: The database cannot be reached: The database files do not agree: " + where +
                                " is new or empty while the other files hold data"),
                 qPrintable(r.out));
        QVERIFY(r.out.contains("run 2, connections left 0\n"));
        QVERIFY2(r.err.contains("phic: the database could not be opened: The database files do not agree: " + where),
                 qPrintable(r.err));
    }
};

PHIC_TEST(tst_ProgramExit)
#include "tst_ProgramExit.moc"
