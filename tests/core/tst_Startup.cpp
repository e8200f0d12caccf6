// Start-up: the login, the library connections with the splash window, the hand-over to the main window.
#include "Child.h"
#include "Components.h"
#include "DbError.h"
#include "Fixture.h"
#include "Globals.h"
#include "ScreenHost.h"
#include "Screens.h"
#include "Scripted.h"
#include "Startup.h"
#include "TestMain.h"
#include "frmSplash.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <stdexcept>

namespace {
// Runs the start-up sequence, startup::Main alone and inside startup::run, and checks how far it
// gets. A test scripts the login and usually calls installLibraries first, which fills the shared
// stores and components with fakes. These add their step number to calls and then answer as told
// by an Answer value. Main logs in, connects the libraries in step order while the splash window's
// bar advances, reads the settings and hands over to frmMedicare. A library that fails stops this
// and leaves the splash window up with its EXIT button.
enum Answer { Yes, No, Raise };
QList<int> calls;  // the library steps that were given the connection string

// One template serves the libraries that connect through ConnectLibrary; override makes the
// compiler reject a base without that method. The step is noted before the exception is thrown, so
// a library that raises still counts as tried.
template <class Base>
struct FakeLibrary : Base {
    FakeLibrary(int step, Answer a) : step_(step), a_(a) {}
    bool ConnectLibrary(const QString& cs) override {
        calls << step_;
        if (a_ == Raise) throw std::runtime_error("cannot connect");
        // Yes needs a connection string as well: a start-up that passed an empty one would stop at
        // this step.
        return a_ == Yes && !cs.isEmpty();
    }
    int step_;
    Answer a_;
};
// OpenConnection returns nothing, so No cannot be told through a result. It is told through the
// inherited connected_, which stays false.
struct FakePatients : comp::PatientStore {
    explicit FakePatients(Answer a) : a_(a) {}
    void OpenConnection(const QString&) override {
        calls << 7;
        if (a_ == Raise) throw std::runtime_error("cannot connect");
        connected_ = a_ == Yes;
    }
    Answer a_;
};
// The employer list connects through InitConnection, so it needs a fake of its own. Its step
// number is fixed at 9 because the fake is used for that step alone.
struct FakeEmployers : comp::EmployerStore {
    explicit FakeEmployers(Answer a) : a_(a) {}
    bool InitConnection(const QString&) override {
        calls << 9;
        if (a_ == Raise) throw std::runtime_error("cannot connect");
        return a_ == Yes;
    }
    Answer a_;
};

// Puts a fake at library step `failing` answering `a`; every other step answers Yes.
void installLibraries(int failing, Answer a) {
    // A failing step of -1 equals none of the steps 1 to 11, so every library then answers Yes.
    auto pick = [&](int step) { return step == failing ? a : Yes; };
    comp::Stores& s = comp::stores();
    comp::Components& c = comp::components();
    // Assigning the unique_ptr destroys the library that was there and gives the fake to the
    // shared stores, so this has to happen before Main connects them.
    s.ClaimLibrary = std::make_unique<FakeLibrary<comp::ClaimStore>>(1, pick(1));
    s.DoctorLibrary = std::make_unique<FakeLibrary<comp::DoctorStore>>(2, pick(2));
    c.DoctorListLibrary = std::make_unique<FakeLibrary<comp::DoctorListSearch>>(3, pick(3));
    s.ZipCodeLibrary = std::make_unique<FakeLibrary<comp::ZipCodeStore>>(4, pick(4));
    c.ZipSearchLibrary = std::make_unique<FakeLibrary<comp::ZipSearch>>(5, pick(5));
    s.MedicareTypeLibrary = std::make_unique<FakeLibrary<comp::MemberTypeStore>>(6, pick(6));
    s.PatientLibrary = std::make_unique<FakePatients>(pick(7));
    c.MemberListLibrary = std::make_unique<FakeLibrary<comp::MemberListSearch>>(8, pick(8));
    c.EmployerList = std::make_unique<FakeEmployers>(pick(9));
    s.BuildFilesLibrary = std::make_unique<FakeLibrary<comp::BuildFilesStore>>(10, pick(10));
    c.RVSLibrary = std::make_unique<FakeLibrary<comp::RvsSearch>>(11, pick(11));
}

// The cast is unchecked and relies on the screen registered as frmSplash being a frmSplash object.
// screen() builds a window that is not loaded yet, which is why tests for a window's absence ask
// isLoaded() instead.
frmSplash* splash() { return static_cast<frmSplash*>(ui::screens().screen("frmSplash")); }
QProgressBar* bar() { return child::of<QProgressBar>(splash(), "pb"); }
QPushButton* exitButton() { return child::of<QPushButton>(splash(), "cmdExit"); }

// A login window that fails with an error no window handles.
struct FailingUser : comp::CurrentUserComponent {
    void ShowMain() override { throw std::runtime_error("the login window could not be made"); }
};

// The program's end: nothing of the run is left (startup::closeProgram ran).
bool programClosed() {
    return !db::hasShared() && !comp::stores().CurrentUser && !ui::screens().isLoaded("frmSplash") &&
           !ui::screens().isLoaded("frmMedicare");
}
}  // namespace

class tst_Startup : public QObject {
    Q_OBJECT
private slots:
    // Gives a test an empty program with one hospital, one employee who can log in, and a bare
    // widget as the main window. AppPath is set because the report path and EXEPath are checked
    // against it.
    void init() {
        fixture::resetProgram();
        core::registerScreens();
        ui::screens().registerScreen("frmMedicare", [] { return new QWidget; });
        calls.clear();
        fixture::hospital("ZUH");
        fixture::employee("CLERK1", "secret");
        g().AppPath = "/opt/phic";
    }

    // Main answers false when the login fails, and neither the splash nor the main window has been
    // built by then.
    void failedLoginLeavesNoWindow() {
        fixture::scriptLogin("CLERK1", "wrong");
        QVERIFY(!startup::Main());
        QVERIFY(!CurrentUser().Connected());
        QVERIFY(!ui::screens().isLoaded("frmSplash"));
        QVERIFY(!ui::screens().isLoaded("frmMedicare"));
        QVERIFY(calls.isEmpty());
        QCOMPARE(CurrentUser().PasswordDeptCode, QString("8"));
        QVERIFY(!CodeSearch().SearchMode);
    }

    void fullSuccessHandsOverToTheMainWindow() {
        installLibraries(-1, Yes);
        fixture::scriptLogin("  CLERK1 ", "secret");  // the ID is trimmed
        QVERIFY(startup::Main());
        QCOMPARE(calls, QList<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
        // The bar ends at 12, one past the last library step. After a failure it stays at the
        // number of the failing step.
        QCOMPARE(bar()->value(), 12);
        QVERIFY(!splash()->isVisible());
        QVERIFY(ui::screens().isLoaded("frmMedicare"));
        QCOMPARE(g().ClientName, QString("ZUH"));
        // The path is AppPath, then /Reports/, then the client name that was read from the
        // settings.
        QCOMPARE(g().ClientReportPath, QString("/opt/phic/Reports/ZUH"));
        QVERIFY(CodeSearch().SearchMode && CodeSearch().initialized() && CodeSearch().hasConnection());
        QVERIFY(CurrentUser().VELQUAClasses().initialized());
        QVERIFY(SharedClasses().hasVelquaUser());
        QCOMPARE(SharedClasses().EXEPath, QString("/opt/phic"));
        QCOMPARE(CurrentUser().EmployeeCode(), QString("CLERK1"));
    }

    void theMainWindowLoadsAfterSettingsBeforeRights() {
        installLibraries(-1, Yes);
        fixture::scriptLogin("CLERK1", "secret");
        QStringList order;
        // The factory runs when the window is built and notes ClientName at that moment.
        // "main:ZUH" therefore proves that the settings had been read by then.
        ui::screens().registerScreen("frmMedicare", [&order] {
            order << "main:" + g().ClientName;
            return new QWidget;
        });
        startup::hooks().applyMenuRights = [&order] { order << "rights"; };
        startup::hooks().enableDisableOptions = [&order](int page) { order << QString("options %1").arg(page); };
        QVERIFY(startup::Main());
        // The hooks are global and hold references to the local list order. Clearing them keeps a
        // later start-up from calling into a list that no longer exists.
        startup::hooks() = {};
        // the rights step loads the main window in the system; here the window is asked for after it
        QCOMPARE(order, QStringList({"rights", "options 0", "main:ZUH"}));
    }

    // The two kinds of failure look different: a library that answers False leaves the bar and "
    // Loading..." as they were, while one that raises hides the bar and puts the name of its file
    // in the label. The answer travels as an int because the column type must be known to Qt's
    // meta-type system.
    void aFailingLibraryStopsStartUp_data() {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("barVisible");
        QTest::newRow("zip search answers False") << 5 << int(No) << " Loading..." << true;
        QTest::newRow("patient library without connection") << 7 << int(No) << " Loading..." << true;
        QTest::newRow("patient library raises")
            << 7 << int(Raise) << "PimselClass.dll was not able to connect to server." << false;
        QTest::newRow("member types raise")
            << 6 << int(Raise) << "Tavrine.dll was not able to connect to server." << false;
        QTest::newRow("claims library answers False") << 1 << int(No) << " Loading..." << true;
        QTest::newRow("employer list raises")
            << 9 << int(Raise) << "PRJSOLVET.dll was not able to connect to server." << false;
        QTest::newRow("relative value scale answers False") << 11 << int(No) << " Loading..." << true;
    }
    void aFailingLibraryStopsStartUp() {
        QFETCH(int, step);
        QFETCH(int, answer);
        QFETCH(QString, label);
        QFETCH(bool, barVisible);
        installLibraries(step, Answer(answer));
        fixture::scriptLogin("CLERK1", "secret");
        // Main answers true although a library failed: the login succeeded, and the splash window
        // still waits for the user to press EXIT.
        QVERIFY(startup::Main());
        QCOMPARE(bar()->value(), step);
        QCOMPARE(child::of<QLabel>(splash(), "lblLoad")->text(), label);
        // isVisibleTo asks whether the control would show whenever the splash does, so the answer
        // concerns the control's own state.
        QCOMPARE(bar()->isVisibleTo(splash()), barVisible);
        QVERIFY(exitButton()->isVisibleTo(splash()));
        QVERIFY(splash()->isVisible());
        QCOMPARE(calls.last(), step);  // no later library was tried
        QVERIFY(!ui::screens().isLoaded("frmMedicare"));
        QCOMPARE(g().HospitalName, QString());  // settings not read
        QCOMPARE(g().ClientReportPath, QString("/opt/phic/Reports/"));
        // The client name is still empty, so the path ends right after /Reports/.
        exitButton()->click();
        QVERIFY(!splash()->isVisible());
    }

    // The splash window: its bar, " Loading..." and EXIT, without a title and nothing else.
    void theSplashHoldsItsBarLabelAndExit() {
        // A failure at step 5 keeps the splash window open, so its controls can be examined after
        // Main has returned.
        installLibraries(5, No);
        fixture::scriptLogin("CLERK1", "secret");
        QVERIFY(startup::Main());
        QStringList controls;
        for (const QWidget* c : splash()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            controls << c->objectName();
        // Sorted so that the comparison does not depend on the order in which the controls were
        // created.
        controls.sort();
        QCOMPARE(controls, QStringList({"cmdExit", "lblLoad", "pb"}));
        QCOMPARE(splash()->windowTitle(), QString());
        QCOMPARE(child::of<QLabel>(splash(), "lblLoad")->text(), QString(" Loading..."));
        QCOMPARE(exitButton()->text(), QString("EXIT"));
    }

    // startup::run, main()'s sequence: the exit code of each path, and the program closed on every one
    void runEndsNormallyAfterTheMainWindow() {
        installLibraries(-1, Yes);
        fixture::scriptLogin("CLERK1", "secret");
        bool looped = false;
        // The function passed to run takes the place of the event loop. The state is looked at
        // inside it because run closes the program before it returns, after which neither the main
        // window nor the database connection is left.
        const int rc = startup::run([&looped] {
            looped = ui::screens().isLoaded("frmMedicare") && db::hasShared();
            return 0;
        });
        QVERIFY(looped);
        QCOMPARE(rc, int(startup::ExitNormal));
        QVERIFY(programClosed());
    }

    void runEndsNormallyWhenTheLoginIsCancelled() {
        ui::screens().script("frmLogin", [](QWidget* w) { w->findChild<QPushButton*>("cmdCancel")->click(); });
        bool looped = false;
        // The comma expression sets looped and returns 0. The flag must stay false, since a
        // cancelled login ends the run before the loop is entered.
        QCOMPARE(startup::run([&looped] { return looped = true, 0; }), int(startup::ExitNormal));
        QVERIFY(!looped);
        QVERIFY(programClosed());
    }

    void runEndsWithItsCodeWhenTheDatabaseCannotBeOpened() {
        // Makes opening the database fail for the login. The window still appears, with the error
        // in its label and OK disabled, so that Cancel is the way out.
        comp::CurrentUserComponent::setConnectionFactory([]() -> std::shared_ptr<db::Connection> {
            throw db::DbError("Cannot read the database file /data/Password.db: file is not a database", {},
                              "file is not a database", "Connection.open",
                              "Cannot read the database file /data/Password.db.");
        });
        // The text is copied while the window exists, because it can no longer be read once run
        // has closed the program.
        QString shown;
        ui::screens().script("frmLogin", [&shown](QWidget* w) {
            shown = w->findChild<QLabel*>("lblMessage")->text();
            QVERIFY(!w->findChild<QPushButton*>("cmdOK")->isEnabled());
            w->findChild<QPushButton*>("cmdCancel")->click();
        });
        // The user cancels here just as in the previous test, yet the exit code differs: the
        // database that could not be opened decides it.
        QCOMPARE(startup::run([] { return 0; }), int(startup::ExitNoDatabase));
        QVERIFY2(shown.contains("Cannot read the database file /data/Password.db.\nfile is not a database"),
                 qPrintable(shown));
        QVERIFY(programClosed());
    }

    void runEndsWithItsCodeWhenALibraryFails() {
        installLibraries(5, No);
        fixture::scriptLogin("CLERK1", "secret");
        bool exitShown = false;
        // The loop also runs after a library failure, because the splash window with its EXIT
        // button has to react to the user. Its return value of 0 does not become the exit code;
        // run answers ExitStartFailed.
        const int rc = startup::run([&exitShown] {
            exitShown = exitButton()->isVisibleTo(splash());
            exitButton()->click();  // the user ends the program
            return 0;
        });
        QVERIFY(exitShown);
        QCOMPARE(rc, int(startup::ExitStartFailed));
        QVERIFY(programClosed());
    }

    void runShowsAnErrorNoWindowHandled() {
        // Replaces the user component that init() left, so ShowMain throws as soon as the start-up
        // asks for the login. The exception does not leave run: its text is shown in a message and
        // ExitError is returned.
        comp::stores().CurrentUser = std::make_unique<FailingUser>();
        QCOMPARE(startup::run([] { return 0; }), int(startup::ExitError));
        QCOMPARE(scripted::recorder().texts(), QStringList({"the login window could not be made"}));
        QVERIFY(programClosed());
    }

    // installLibraries is not called, so the program's own libraries go through the eleven steps.
    void shippedLibrariesConnectToTheProgramsDatabase() {
        fixture::scriptLogin("CLERK1", "secret");
        QVERIFY(startup::Main());
        QCOMPARE(bar()->value(), 12);
        QVERIFY(DoctorLibrary().isConnected() && RVSLibrary().isConnected() && PatientLibrary().ActiveConnection());
        // A library does not accept just any string: one that names another provider and source is
        // answered with false.
        QVERIFY(!DoctorListLibrary().ConnectLibrary("Provider=Other;Data Source=elsewhere"));
    }
};

PHIC_TEST(tst_Startup)
#include "tst_Startup.moc"
