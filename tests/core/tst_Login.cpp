// The login window, the first administrator, Lock and unlock.
#include "ColumnWidths.h"
#include "Components.h"
#include "Connection.h"
#include "EncryptDecrypt.h"
#include "Fixture.h"
#include "Globals.h"
#include "LoginGuard.h"
#include "LoginTestClock.h"
#include "Lookup.h"
#include "ScreenHost.h"
#include "Screens.h"
#include "Setup.h"
#include "TestMain.h"
#include "frmStandBy.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSysInfo>
#include <QTest>

namespace {
using TestClock = testing::LoginTestClock;
// Puts the test clock into the login guard and returns it. Its time moves only when a test calls
// advance or pass, so waits of up to 30 seconds cost no real time.
std::shared_ptr<TestClock> testClock() { return TestClock::install(); }

// Counts a user's audit rows. A wrong password that was really compared leaves one row, while a
// try refused during a wait leaves none, so this count shows how many guesses were compared.
int logRows(const QString& user) {
    return db::lookupInt("SELECT COUNT(*) AS n FROM Medicare.tbMedLogs WHERE UserID = ?", {user}, "n");
}

// Gives null if the window has no such box, and the callers use the result unchecked, so a renamed
// box stops the test with a crash.
QLineEdit* box(QWidget* w, const char* name) { return w->findChild<QLineEdit*>(name); }
QPushButton* okButton(QWidget* w) { return w->findChild<QPushButton*>("cmdOK"); }
QString message(QWidget* w) { return w->findChild<QLabel*>("lblMessage")->text(); }

// Fills the first administrator's boxes as typed (the boxes' limits apply) and presses OK.
void typeAdministrator(QWidget* w, const QString& id, const QString& last, const QString& first,
                       const QString& password) {
    // setText cuts text at the box's maximum length without a word, so text over the limit never
    // reaches the program this way.
    box(w, "txtUserID")->setText(id);
    box(w, "txtLastName")->setText(last);
    box(w, "txtFirstName")->setText(first);
    box(w, "txtPassword")->setText(password);
    box(w, "txtConfirm")->setText(password);
    // click() runs the handler before it returns, so the message can be read on the next line.
    okButton(w)->click();
}
}  // namespace

class tst_Login : public QObject {
    Q_OBJECT
private slots:
    void init() {
        fixture::resetProgram();
        // The reset comes first and the screens are registered after it; the tests below script
        // and open them by name.
        core::registerScreens();
    }

    void firstStartCreatesTheAdministrator() {
        bool askedForAdmin = false;
        // The script is stored now and runs when the window opens, so it has to be set before
        // ShowMain. It captures locals by reference, which works because ShowMain returns before
        // they go out of scope.
        ui::screens().script("frmLogin", [&](QWidget* w) {
            // isVisibleTo asks whether the box would show within the window, so the answer does
            // not depend on the window itself being on screen yet.
            askedForAdmin = w->findChild<QLineEdit*>("txtLastName")->isVisibleTo(w);
            w->findChild<QLineEdit*>("txtUserID")->setText("ADMIN1");
            w->findChild<QLineEdit*>("txtLastName")->setText("DELA CRUZ");
            w->findChild<QLineEdit*>("txtFirstName")->setText("JUAN");
            w->findChild<QLineEdit*>("txtPassword")->setText("s3cret!");
            w->findChild<QLineEdit*>("txtConfirm")->setText("s3cret!");
            w->findChild<QPushButton*>("cmdOK")->click();
        });
        // Set before the window opens: the new administrator's row takes its department from here,
        // as the check for 8 below shows.
        CurrentUser().PasswordDeptCode = "8";
        CurrentUser().ShowMain();
        QVERIFY(askedForAdmin);
        QVERIFY(CurrentUser().Connected());
        QCOMPARE(CurrentUser().EmployeeCode(), QString("ADMIN1"));
        QCOMPARE(CurrentUser().EmployeeName(), QString("JUAN DELA CRUZ"));
        // One letter each from the first name and the last name; the second word of DELA CRUZ adds
        // none.
        QCOMPARE(CurrentUser().Initials(), QString("JD"));
        QVERIFY(CurrentUser().Have_Rights("A") && CurrentUser().CheckUserSettings());
        // An empty right is refused even to a user who holds the others, so a caller that passes
        // no code gets no access.
        QVERIFY(!CurrentUser().Have_Rights(""));
        const db::Recordset rs =
            db::shared().query("SELECT Password, DepartmentID, Right_Code1, Right_Code2 FROM Password.tbPasswordMain");
        QCOMPARE(rs.rowCount(), 1);
        QCOMPARE(rs.text("Password"), passwords::scramble("s3cret!"));  // stored scrambled, never in the clear
        QCOMPARE(rs.text("DepartmentID"), QString("8"));
        QCOMPARE(rs.text("Right_Code1") + rs.text("Right_Code2"), QString("AS"));
        // every numbered menu item is allowed to the first administrator
        QCOMPARE(db::lookupInt(
                     "SELECT COUNT(*) AS n FROM Medicare.tbMedUserSetting WHERE EmployeeID = 'ADMIN1' AND Status = 1",
                     {}, "n"),
                 db::lookupInt("SELECT COUNT(*) AS n FROM Medicare.tbMedMenu", {}, "n"));
        // the next start asks for a login, not for another administrator
        comp::resetComponents();
        // Scripts one login with a wrong password. If the window still offered to create an
        // administrator, the row count at the end would show a second one.
        fixture::scriptLogin("ADMIN1", "wrong");
        // The reset made a new current user, so the department code has to be set again.
        CurrentUser().PasswordDeptCode = "8";
        CurrentUser().ShowMain();
        QVERIFY(!CurrentUser().Connected());
        QCOMPARE(db::lookupInt("SELECT COUNT(*) AS n FROM Password.tbPasswordMain", {}, "n"), 1);
    }

    void onlyTheDepartmentLogsIn() {
        fixture::employee("CLERK", "pw", "8");
        fixture::employee("NURSE", "pw", "12");
        CurrentUser().PasswordDeptCode = "8";
        // The password is right but the department is 12, not 8, and that alone refuses the login.
        QVERIFY(!CurrentUser().login("NURSE", "pw"));
        // The quote and the two dashes would end the text and comment out the rest of a statement
        // built by joining strings. Here the code is just one that nobody has.
        QVERIFY(!CurrentUser().login("CLERK' --", "pw"));
        QVERIFY(CurrentUser().login(" CLERK ", "pw"));
    }

    void theStandByWindowShowsItsPictureAndCaptions() {
        fixture::employee("CLERK", "pw", "8");
        QStringList labels;
        bool picture = false;
        QString title, unlock;
        ui::screens().script("frmStandBy", [&](QWidget* w) {
            title = w->windowTitle();
            for (auto* l : w->findChildren<QLabel*>()) {
                // The picture has to be really on screen, hence isVisible and not just a label
                // that holds a pixmap.
                if (!l->pixmap().isNull()) picture = picture || l->isVisible();
                if (!l->text().isEmpty()) labels << l->text();
            }
            unlock = w->findChild<QPushButton*>("vkCmdOK")->text();
            // The button opens the login window at once, so its script must be ready before the
            // click. A good login is also what ends the stand-by window and lets open return.
            fixture::scriptLogin("CLERK", "pw");
            w->findChild<QPushButton*>("vkCmdOK")->click();
        });
        ui::screens().open("frmStandBy");
        QVERIFY(picture);
        QCOMPARE(title, QString(" "));
        QCOMPARE(labels, QStringList({"STAND BY MODE", "STAND BY MODE"}));
        QCOMPARE(unlock, QString("&Unlock"));
    }

    void lockAndUnlockAsAnotherUser() {
        // CLERK is made with two empty trailing arguments and holds no rights, unlike BOSS. The
        // difference shows whether anything of BOSS remains after the unlock.
        fixture::employee("CLERK", "pw", "8", "", "");
        fixture::employee("BOSS", "pw2", "8");
        fixture::login("BOSS", "pw2");
        QVERIFY(CurrentUser().Have_Rights("A"));
        g().UserValidated = false;
        bool stayedAfterFailure = false;
        ui::screens().script("frmStandBy", [&](QWidget* w) {
            auto* unlock = w->findChild<QPushButton*>("vkCmdOK");
            fixture::scriptLogin("CLERK", "bad");
            unlock->click();
            // A failed unlock must leave the window up and nobody connected: BOSS was already
            // logged out by the lock.
            stayedAfterFailure = w->isVisible() && !CurrentUser().Connected();
            w->close();  // the close box does not leave the lock
            stayedAfterFailure = stayedAfterFailure && w->isVisible();
            fixture::scriptLogin("CLERK", "pw");
            unlock->click();
        });
        ui::screens().open("frmStandBy");
        QVERIFY(stayedAfterFailure);
        QVERIFY(!ui::screens().screen("frmStandBy")->isVisible());
        QCOMPARE(CurrentUser().EmployeeCode(), QString("CLERK"));
        QVERIFY(!CurrentUser().Have_Rights("A"));  // nothing of the user who locked stays on
        QVERIFY(!CurrentUser().CheckUserSettings());
        // The same user reached by another path. If the unlock had replaced just one of the two
        // objects, this would still name BOSS.
        QCOMPARE(SharedClasses().VelquaUser().EmployeeCode(), QString("CLERK"));
    }

    // ---- guessing: the waits after three wrong passwords, the audit rows

    void theWaitGrowsAfterThreeWrongPasswords_data() {
        // From the third failure the wait is one second and doubles with each further one, capped
        // at 30. The fifth gives 1, 2, 4 seconds in turn; the eighth would give 32 and is cut to
        // 30.
        QTest::addColumn<int>("failures");
        QTest::addColumn<qint64>("wait");
        QTest::newRow("one") << 1 << qint64(0);
        QTest::newRow("two") << 2 << qint64(0);
        QTest::newRow("three: 1 s") << 3 << qint64(1000);
        QTest::newRow("four: 2 s") << 4 << qint64(2000);
        QTest::newRow("five: 4 s") << 5 << qint64(4000);
        QTest::newRow("six: 8 s") << 6 << qint64(8000);
        QTest::newRow("seven: 16 s") << 7 << qint64(16000);
        QTest::newRow("eight: 30 s, not 32") << 8 << qint64(30000);
        QTest::newRow("twenty: 30 s") << 20 << qint64(30000);
        // Doubling 497 times would overflow a 64-bit number, so the cap has to hold for any count
        // and not just for the first value above it.
        QTest::newRow("five hundred: 30 s") << 500 << qint64(30000);
    }
    void theWaitGrowsAfterThreeWrongPasswords() {
        QFETCH(int, failures);
        QFETCH(qint64, wait);
        // The rule is checked twice, once as a plain function of the count and then through a
        // guard that has really recorded the failures.
        QCOMPARE(comp::LoginGuard::waitAfter(failures), wait);
        auto clock = testClock();
        comp::LoginGuard& guard = comp::loginGuard();
        for (int i = 0; i < failures; ++i) guard.failed("CLERK");
        QCOMPARE(guard.failures("CLERK"), failures);
        QCOMPARE(guard.waitLeft("CLERK"), wait);
        QCOMPARE(guard.waitLeft(" clerk "), wait);    // the ID as the login compares it
        QCOMPARE(guard.waitLeft("BOSS"), qint64(0));  // another ID does not wait
        // Stops one millisecond before the end. For the rows without a wait this moves the clock
        // back by one, and the next advance brings it forward again.
        clock->advance(wait - 1);
        // One millisecond is left of a real wait and nothing of a zero one, which is what the
        // smaller of the two numbers gives.
        QCOMPARE(guard.waitLeft("CLERK"), qint64(std::min<qint64>(wait, 1)));
        clock->advance(1);
        QCOMPARE(guard.waitLeft("CLERK"), qint64(0));
    }

    void theShippedClockWaitsWithoutBlocking() {
        // The one test of the real clock: its delays run on the event loop in real time, so they
        // are kept to 50 milliseconds.
        comp::LoginClock clock;
        const QDateTime start = clock.now(db::shared());  // the database server's time
        bool called = false, calledForGone = false;
        QObject context;
        // The context object is deleted before its delay ends. The callback must then be dropped,
        // as happens when a login window is closed during a wait; otherwise it would run on a dead
        // object.
        auto* gone = new QObject;
        clock.after(50, &context, [&] { called = true; });
        clock.after(50, gone, [&] { calledForGone = true; });
        delete gone;
        QVERIFY(!called);  // the call returned at once; the event loop runs the callback later
        // Keeps the event loop running while it checks, which the timer needs to fire. The five
        // seconds are just an upper bound for a slow machine.
        QTRY_VERIFY_WITH_TIMEOUT(called, 5000);
        QVERIFY(start.msecsTo(clock.now(db::shared())) >= 40);  // the server's clock may tick coarser
        QVERIFY(!calledForGone);
    }

    void guessingIsHeldBackAndAudited() {
        // the fault: 500 wrong passwords in 30 ms, each one compared, no audit row
        fixture::employee("CLERK", "right", "8");
        auto clock = testClock();
        CurrentUser().PasswordDeptCode = "8";
        QElapsedTimer took;
        took.start();
        // The test clock stands still during the loop, so the wait that begins with the third
        // failure never ends and the other 497 guesses meet it.
        for (int i = 0; i < 500; ++i) QVERIFY(!CurrentUser().login("CLERK", QString("guess%1").arg(i)));
        // the first three were compared and written; the rest waited and were compared with nothing
        QCOMPARE(comp::loginGuard().failures("CLERK"), 3);
        QCOMPARE(logRows("CLERK"), 3);
        // A real stopwatch, not the test clock: if a refusal slept even for 100 milliseconds, the
        // 497 of them would take far longer than this.
        QVERIFY(took.elapsed() < 10000);  // nothing sleeps
        // while the ID waits even the right password is refused
        QVERIFY(!CurrentUser().login("CLERK", "right"));
        // 999 of the 1000 milliseconds have passed, so the right password is still refused one
        // millisecond early.
        clock->advance(999);
        QVERIFY(!CurrentUser().login("CLERK", "right"));
        clock->advance(1);
        // Succeeds exactly when the first wait ends. The tries made meanwhile neither lengthened
        // it nor counted as failures.
        QVERIFY(CurrentUser().login("CLERK", "right"));
        QCOMPARE(comp::loginGuard().failures("CLERK"), 0);  // a login clears the count
        const db::Recordset rs =
            db::shared().query("SELECT UserID, Remarks, LoginPeriod, IDNum FROM Medicare.tbMedLogs ORDER BY LogID");
        // Still three rows: neither the tries refused during the wait nor the successful login
        // adds one.
        QCOMPARE(rs.rowCount(), 3);
        for (int r = 0; r < rs.rowCount(); ++r) {
            QCOMPARE(rs.at(r, "UserID").toString(), QString("CLERK"));
            const QString remark = rs.at(r, "Remarks").toString();
            QVERIFY2(remark.contains(CurrentUser().workstation()), qPrintable(remark));
            // The remark carries the running count, so the rows in order say 1, 2 and 3 in a row.
            QVERIFY2(remark.contains(QString("%1 in a row").arg(r + 1)), qPrintable(remark));
            QVERIFY2(!remark.contains("guess"), qPrintable(remark));  // never the typed password
            QVERIFY(qAbs(db::Recordset::toDateTime(rs.at(r, "LoginPeriod")).secsTo(QDateTime::currentDateTime())) < 60);
            QCOMPARE(rs.at(r, "IDNum").toString(), QString(""));
        }
        QCOMPARE(CurrentUser().workstation(),
                 QSysInfo::machineHostName().isEmpty() ? QString("(unnamed)") : QSysInfo::machineHostName());
    }

    void theWindowWaitsWithoutFreezing() {
        fixture::employee("CLERK", "right", "8");
        auto clock = testClock();
        QStringList messages;
        QList<bool> okDuringWait;
        ui::screens().script("frmLogin", [&](QWidget* w) {
            // The first two wrong passwords bring no wait, so the loop goes straight on. From the
            // third on, each round also checks the disabled button and then lets the wait pass.
            for (int i = 1; i <= 10; ++i) {
                box(w, "txtUserID")->setText("CLERK");
                box(w, "txtPassword")->setText(QString("guess%1").arg(i));
                okButton(w)->click();
                messages << message(w);
                if (!clock->waiting()) continue;
                // Collected in a list and compared after the window has closed, because a failed
                // check inside the callback leaves only the callback and not the test.
                okDuringWait << okButton(w)->isEnabled();
                okButton(w)->click();  // a disabled OK does nothing
                // Lets the pending wait run out, which calls the window back to enable OK and
                // change its message.
                clock->pass();
                QVERIFY(okButton(w)->isEnabled());
                QCOMPARE(message(w), QString("You may try again."));
            }
            box(w, "txtPassword")->setText("right");
            okButton(w)->click();
        });
        CurrentUser().PasswordDeptCode = "8";
        CurrentUser().ShowMain();
        QVERIFY(CurrentUser().Connected());
        // Failures three to ten make eight waits. The doubling stops at 16 seconds and the last
        // three are held at 30.
        QCOMPARE(clock->asked, QList<qint64>({1000, 2000, 4000, 8000, 16000, 30000, 30000, 30000}));
        QCOMPARE(okDuringWait, QList<bool>(8, false));
        QCOMPARE(messages.mid(0, 2), QStringList(2, "Invalid user code or password."));
        // The third message is the first to name a wait, and says second in the singular for one.
        QCOMPARE(messages.at(2),
                 QString("Invalid user code or password. After several wrong passwords the next try waits: "
                         "please try again in 1 second."));
        QCOMPARE(messages.at(9),
                 QString("Invalid user code or password. After several wrong passwords the next try waits: "
                         "please try again in 30 seconds."));
        // Ten compared guesses. The clicks on the disabled button and the final good login added
        // no row.
        QCOMPARE(logRows("CLERK"), 10);
    }

    void theCountOutlivesTheWindowAndTheLock() {
        fixture::employee("CLERK", "right", "8");
        fixture::employee("BOSS", "boss", "8");
        auto clock = testClock();
        // One wrong password per window, so the three failures add up only if the count is kept
        // outside the window.
        for (int window = 0; window < 3; ++window) {
            fixture::scriptLogin("CLERK", "wrong");
            CurrentUser().PasswordDeptCode = "8";
            CurrentUser().ShowMain();
        }
        QCOMPARE(clock->asked, QList<qint64>({1000}));
        // Lock makes a new current user: the next window still waits for this ID, not for another
        comp::stores().CurrentUser = std::make_unique<comp::CurrentUserComponent>();
        // The current user was just replaced, as Lock does, and the new one has no department code
        // yet.
        CurrentUser().PasswordDeptCode = "8";
        QString shown;
        bool okOff = false;
        ui::screens().script("frmLogin", [&](QWidget* w) {
            box(w, "txtUserID")->setText("CLERK");
            // The right password this time: the window must refuse it because of the wait alone.
            box(w, "txtPassword")->setText("right");
            okButton(w)->click();
            shown = message(w);
            okOff = !okButton(w)->isEnabled();
        });
        CurrentUser().ShowMain();
        QVERIFY(!CurrentUser().Connected());
        QVERIFY(okOff);
        QVERIFY2(shown.contains("please try again in 1 second"), qPrintable(shown));
        QCOMPARE(logRows("CLERK"), 3);  // the refused try while waiting compared nothing
        // The wait belongs to the ID and not to the workstation, so a colleague can log in here
        // meanwhile.
        QVERIFY(CurrentUser().login("BOSS", "boss"));
    }

    void theWaitSurvivesRestartsAndHoldsOnEveryWorkstation() {
        // the fault: the count lived in the program's memory, so each start gave three more free tries
        // (15 guesses compared over 5 starts), and another workstation never waited at all
        const db::ConnectionSettings settings = fixture::emptyDatabase("loginguard");
        // Copies the settings and opens a new connection to the same database on each call, which
        // is how a second program or workstation would see it.
        auto open = [settings] {
            auto c = db::Connection::open(settings);
            database::prepare(*c);
            return c;
        };
        // Stays open for the whole test and reads the counts from outside, whatever the restarted
        // programs do with their own connections.
        auto first = open();
        first->execute(
            "INSERT INTO Password.tbPasswordMain (EmployeeID, Password, DepartmentID, Right_Code1, Right_Code2, "
            "LastName) "
            "VALUES ('CLERK', ?, '8', 'A', 'S', 'CRUZ')",
            {passwords::scramble("right")});
        // Has to be set before the first start, as the logins below then use this test's database.
        comp::CurrentUserComponent::setConnectionFactory(open);  // each start opens the database anew
        // One clock shared by all starts, so a restart does not move the time. Each start makes a
        // new guard and has to be given the clock again.
        auto clock = std::make_shared<TestClock>();
        auto start = [&clock] {  // a new program: fresh components, guard and connection
            comp::resetComponents();
            comp::loginGuard().setClock(clock);
            CurrentUser().PasswordDeptCode = "8";
        };
        // Fifteen tries over five starts. The first start uses up the three that are compared, and
        // the other twelve meet the wait stored in the database.
        for (int run = 0; run < 5; ++run) {
            start();
            for (int i = 0; i < 3; ++i) QVERIFY(!CurrentUser().login("CLERK", "guess"));
        }
        const auto refusals = [&first] {
            return first->query("SELECT COUNT(*) AS n FROM Medicare.tbMedLogs WHERE UserID = 'CLERK'").integer("n");
        };
        QCOMPARE(refusals(), 3);  // only the first three were compared; every later try waited
        // Asked through another connection and in lower case: the count is found under the same ID
        // either way.
        QCOMPARE(comp::loginGuard().failures(*first, "clerk"), 3);
        // another workstation, at once: the same wait, even with the right password
        auto other = open();
        QCOMPARE(comp::loginGuard().waitLeft(*other, " Clerk"), qint64(1000));
        start();
        // A fresh program with the right password is still refused, since no time has passed since
        // the third failure.
        QVERIFY(!CurrentUser().login("CLERK", "right"));
        clock->advance(1000);
        // The first wait is over now, so the next try is compared again, though the count goes on
        // from three and does not begin anew.
        start();
        QVERIFY(!CurrentUser().login("CLERK", "guess"));  // the fourth refusal: two seconds now
        start();
        // The fourth failure gives two seconds, and the other workstation sees them although it
        // took no part in that try.
        QCOMPARE(comp::loginGuard().waitLeft(*other, "CLERK"), qint64(2000));
        clock->advance(2000);
        QVERIFY(CurrentUser().login("CLERK", "right"));
        QCOMPARE(comp::loginGuard().failures(*other, "CLERK"), 0);  // a login clears it for every workstation
        // Three compared at the first start and one after the wait. The refused tries and the
        // final login left no row.
        QCOMPARE(refusals(), 4);
    }

    // Each failure returns the count after adding itself. Lower case and a trailing blank lead to
    // the same row, so a slightly different spelling gives no new free tries.
    void twoWorkstationsRefusedAtOnceBothCount() {
        auto clock = testClock();
        comp::LoginGuard& guard = comp::loginGuard();
        // the row is made by the first refusal; a second one on the same row adds to it, whichever comes first
        QCOMPARE(guard.failed(db::shared(), "CLERK"), 1);
        QCOMPARE(guard.failed(db::shared(), "clerk "), 2);
        QCOMPARE(guard.failures(db::shared(), "CLERK"), 2);
        QCOMPARE(guard.failures(db::shared(), "BOSS"), 0);
        // a code longer than the column counts under its first 20 characters
        QCOMPARE(guard.failed(db::shared(), QString(25, 'X')), 1);
        // Reading with 20 characters finds the count written for 25. Were the code stored uncut,
        // it would not fit the column and the failure could go uncounted.
        QCOMPARE(guard.failures(db::shared(), QString(20, 'X')), 1);
    }

    // ---- passwords outside the scrambling's code page

    void aPasswordOutsideTheCodePageNeverMatches_data() {
        // The stored texts hold question marks where an older program replaced characters it could
        // not represent. A typed password must not match them by being replaced in the same way.
        QTest::addColumn<QString>("stored");  // the password the table holds, scrambled
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("loggedIn");
        // an old program stored "中文" as "??": "密码" scrambled to the same text and logged in
        QTest::newRow("Chinese against an old Chinese password") << "??" << QString::fromUtf8("密码") << false;
        // Six letters against six question marks: the lengths agree, so only the refusal to
        // replace characters keeps this login out.
        QTest::newRow("Cyrillic") << "??????" << QString::fromUtf8("пароль") << false;
        QTest::newRow("one character outside among others") << "pass?" << QString::fromUtf8("passŁ") << false;
        // One emoji is two UTF-16 units in a QString, so it is set against two question marks.
        QTest::newRow("an emoji") << "??" << QString::fromUtf8("😀") << false;
        QTest::newRow("question marks are themselves") << "??"
                                                       << "??" << true;
        // The euro sign and the OE ligature are in Windows-1252 but not in Latin-1. They must
        // work, so the limit is the wider set.
        QTest::newRow("Windows-1252 beyond Latin-1")
            << QString::fromUtf8("€uro-Œuvre") << QString::fromUtf8("€uro-Œuvre") << true;
        QTest::newRow("Latin-1") << QString::fromUtf8("café") << QString::fromUtf8("café") << true;
        // NUL scrambles as code 255 does: "a" + NUL opened the account of "aÿ"
        QTest::newRow("NUL against y-diaeresis") << QString::fromUtf8("aÿ") << QString("a") + QChar(0) << false;
        QTest::newRow("y-diaeresis is itself") << QString::fromUtf8("aÿ") << QString::fromUtf8("aÿ") << true;
        // Differs from the stored password only in a Tab where that has a blank; the two must not
        // be taken for the same.
        QTest::newRow("a Tab") << "a b"
                               << "a\tb" << false;
    }
    void aPasswordOutsideTheCodePageNeverMatches() {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(bool, loggedIn);
        fixture::employee("CLERK", stored, "8");
        testClock();
        CurrentUser().PasswordDeptCode = "8";
        QCOMPARE(CurrentUser().login("CLERK", typed), loggedIn);
        QCOMPARE(logRows("CLERK"), loggedIn ? 0 : 1);  // a refusal like any wrong password
        // The expected login result serves here too, since each refused row of the table types
        // something that cannot be stored and each accepted row something that can.
        QCOMPARE(passwords::storable(typed), loggedIn);
        // Null and not merely another text, so a caller cannot compare or store the result by
        // mistake.
        if (!loggedIn) QVERIFY(passwords::scramble(typed).isNull());  // no stand-in character
    }

    void theFirstAdministratorsPasswordMustBeStorable_data() {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("error");
        const QString outside =
            "The password may hold only letters, digits and signs of the Western European "
            "(Windows-1252) character set. Please choose another password.";
        QTest::newRow("Chinese") << QString::fromUtf8("密码") << outside;
        // One character outside is enough: the accented o belongs to Windows-1252, but the Polish
        // L and the accented z do not.
        QTest::newRow("Polish L") << QString::fromUtf8("Łódź2024") << outside;
        QTest::newRow("an emoji") << QString::fromUtf8("pass😀") << outside;
        // An empty error text means that the password is accepted.
        QTest::newRow("Windows-1252") << QString::fromUtf8("€uro-Œuvre") << QString();
        QTest::newRow("NUL") << QString("pass") + QChar(0) << passwords::controlCharacterText();
        QTest::newRow("Tab") << "pass\tword" << passwords::controlCharacterText();
        // A control character above the ASCII range gets the control character message and not the
        // one about the character set.
        QTest::newRow("a C1 control (U+0081)") << QString("pass") + QChar(0x81) << passwords::controlCharacterText();
    }
    void theFirstAdministratorsPasswordMustBeStorable() {
        QFETCH(QString, password);
        QFETCH(QString, error);
        QString shown;
        ui::screens().script("frmLogin", [&](QWidget* w) {
            typeAdministrator(w, "ADMIN1", "DELA CRUZ", "JUAN", password);
            shown = message(w);
        });
        CurrentUser().PasswordDeptCode = "8";
        CurrentUser().ShowMain();
        // Creating the administrator also logs in, so being connected and having no error go
        // together. A refused password must leave the table without a row.
        QCOMPARE(CurrentUser().Connected(), error.isEmpty());
        QCOMPARE(db::lookupInt("SELECT COUNT(*) AS n FROM Password.tbPasswordMain", {}, "n"), error.isEmpty() ? 1 : 0);
        if (!error.isEmpty()) QCOMPARE(shown, error);
    }

    // The login window refuses a typed control character in its own words, comparing nothing.
    void theLoginWindowRefusesAControlCharacter() {
        // The stored password ends in y-diaeresis, whose scrambled form a NUL would share. This is
        // the account that the typed text below would open if it were compared.
        fixture::employee("CLERK", QString::fromUtf8("aÿ"), "8");
        testClock();
        QString shown;
        // Starts as true, so the test fails if the script never runs.
        bool loggedIn = true;
        ui::screens().script("frmLogin", [&](QWidget* w) {
            box(w, "txtUserID")->setText("CLERK");
            box(w, "txtPassword")->setText(QString("a") + QChar(0));
            okButton(w)->click();
            shown = message(w);
            loggedIn = CurrentUser().Connected();
        });
        CurrentUser().PasswordDeptCode = "8";
        CurrentUser().ShowMain();
        QVERIFY(!loggedIn);
        QCOMPARE(shown, passwords::controlCharacterText());
    }

    // ---- over-long input

    // Another workstation created the first administrator while this window asked for one: the clerk
    // is told so, nothing is written, and the window logs in with that administrator.
    void anAdministratorMadeMeanwhileTurnsTheWindowIntoALogin() {
        QString shown;
        // Both start with the value that would be wrong, so a script that never ran is noticed.
        bool confirmShown = true, loggedIn = false;
        ui::screens().script("frmLogin", [&](QWidget* w) {
            // Inserted while the window is already open and asking for a first administrator,
            // which is the moment another workstation could come in between.
            fixture::employee("ADMIN0", "first", "8");  // the other workstation's administrator
            typeAdministrator(w, "ADMIN1", "DELA CRUZ", "JUAN", "s3cret!");
            shown = message(w);
            confirmShown = box(w, "txtConfirm")->isVisibleTo(w);
            // Goes on in the same window: after the refusal it takes a plain user code and
            // password, without being opened again.
            box(w, "txtUserID")->setText("ADMIN0");
            box(w, "txtPassword")->setText("first");
            okButton(w)->click();
            loggedIn = CurrentUser().Connected();
        });
        CurrentUser().PasswordDeptCode = "8";
        CurrentUser().ShowMain();
        QCOMPARE(shown, QString("The first administrator was already created."));
        QVERIFY(!confirmShown);
        QVERIFY(loggedIn);
        QCOMPARE(CurrentUser().EmployeeCode(), QString("ADMIN0"));
        QCOMPARE(db::lookupInt("SELECT COUNT(*) AS n FROM Password.tbPasswordMain", {}, "n"), 1);
        // The menu permissions that go with a first administrator must not have been written for
        // the refused one either.
        QCOMPARE(
            db::lookupInt("SELECT COUNT(*) AS n FROM Medicare.tbMedUserSetting WHERE EmployeeID = 'ADMIN1'", {}, "n"),
            0);
    }

    void theLoginBoxesTakeWhatTheColumnsHold_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("limit");
        QTest::newRow("user code") << "txtUserID" << 20;
        QTest::newRow("last name") << "txtLastName" << 60;
        QTest::newRow("first name") << "txtFirstName" << 60;
        // the scrambled form takes 2 + 2 per character of the 100 the column holds
        QTest::newRow("password") << "txtPassword" << 49;
        // The confirmation needs the same limit as the password; with a different one, a long
        // password and its repetition would be cut at different places and not agree.
        QTest::newRow("confirmation") << "txtConfirm" << 49;
    }
    void theLoginBoxesTakeWhatTheColumnsHold() {
        // This name hides the box helper inside the function, so the field is looked up with
        // findChild below.
        QFETCH(QString, box);
        QFETCH(int, limit);
        int maxLength = -1, kept = -1;
        ui::screens().script("frmLogin", [&](QWidget* w) {
            auto* b = w->findChild<QLineEdit*>(box);
            maxLength = b->maxLength();
            // Eleven characters more than fit. The length kept shows that the limit is in force
            // and not merely set.
            b->setText(QString(limit + 11, 'x'));
            kept = int(b->text().size());
        });
        CurrentUser().ShowMain();
        QCOMPARE(maxLength, limit);
        QCOMPARE(kept, limit);
        QCOMPARE(passwords::maxLength(), 49);
        // The limit follows from the column: 2 plus 2 for each of 49 characters is 100, its full
        // width. A fiftieth would need 102.
        QCOMPARE(passwords::scramble(QString(49, 'x')).size(),
                 database::columnWidth("Password.tbPasswordMain", "Password"));
    }

    void aLongAdministratorIsRefusedInTheProgramsWords_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("error");
        // Valid values for the fields a row does not test, so each refusal can have only one
        // cause.
        const QString id = "ADMIN1", last = "DELA CRUZ", first = "JUAN", pw = "s3cret!";
        QTest::newRow("a 60-character password")
            << id << last << first << QString(60, 'p') << "The password can hold at most 49 characters.";
        // One character over the limit, next to the row with exactly 49, which must be accepted.
        // The other fields are tested in such pairs too.
        QTest::newRow("a 50-character password")
            << id << last << first << QString(50, 'p') << "The password can hold at most 49 characters.";
        QTest::newRow("a 49-character password") << id << last << first << QString(49, 'p') << "";
        QTest::newRow("a 21-character user code")
            << QString(21, 'U') << last << first << pw << "The user code can hold at most 20 characters.";
        QTest::newRow("a 20-character user code") << QString(20, 'U') << last << first << pw << "";
        QTest::newRow("a 61-character last name")
            << id << QString(61, 'L') << first << pw << "The last name can hold at most 60 characters.";
        QTest::newRow("a 60-character last name") << id << QString(60, 'L') << first << pw << "";
        QTest::newRow("a 61-character first name")
            << id << last << QString(61, 'F') << pw << "The first name can hold at most 60 characters.";
        QTest::newRow("a 60-character first name") << id << last << QString(60, 'F') << pw << "";
    }
    void aLongAdministratorIsRefusedInTheProgramsWords() {
        QFETCH(QString, id);
        QFETCH(QString, last);
        QFETCH(QString, first);
        QFETCH(QString, password);
        QFETCH(QString, error);
        QString answer;
        CurrentUser().PasswordDeptCode = "8";
        // No window is opened here, so the connection has to be prepared by hand. The service is
        // called directly because the window's boxes would cut the long values before they reached
        // it.
        QVERIFY(CurrentUser().prepareConnection());
        // the service: no driver's "value too long", no row
        QCOMPARE(CurrentUser().createFirstAdministrator(id, last, first, password, &answer), error.isEmpty());
        QCOMPARE(answer, error);
        QCOMPARE(db::lookupInt("SELECT COUNT(*) AS n FROM Password.tbPasswordMaster", {}, "n"),
                 error.isEmpty() ? 1 : 0);
        // A refused administrator has no row to look at, so the checks on stored values are for
        // accepted ones only.
        if (!error.isEmpty()) return;
        // Logs in with the longest accepted values, which shows that the password was not cut when
        // it was stored.
        QVERIFY(CurrentUser().login(id, password));
        const db::Recordset rs =
            db::shared().query("SELECT LastName, FirstName FROM Password.tbPasswordMaster WHERE EmployeeID = ?", {id});
        QCOMPARE(rs.text("LastName"), last);  // kept whole
        QCOMPARE(rs.text("FirstName"), first);
    }

    void theWindowStopsALongPasswordAtItsLimit() {
        // the fault: a 60-character administrator password, typed into the window
        ui::screens().script("frmLogin", [&](QWidget* w) {
            auto* password = box(w, "txtPassword");
            password->setFocus();
            // Sends single key presses, as a user's typing does, where the other tests set the
            // text in one go. The box has to stop at 49 on this path too.
            QTest::keyClicks(password, QString(60, 'p'));
            QCOMPARE(password->text().size(), 49);
            box(w, "txtUserID")->setText("ADMIN1");
            box(w, "txtLastName")->setText("DELA CRUZ");
            // Typed just as long as the password and cut at the same place, so the two boxes still
            // agree and the account is created.
            QTest::keyClicks(box(w, "txtConfirm"), QString(60, 'p'));
            okButton(w)->click();
        });
        CurrentUser().PasswordDeptCode = "8";
        CurrentUser().ShowMain();
        QVERIFY(CurrentUser().Connected());
        // The stored value is the scrambled form of the 49 characters that the box kept; the other
        // eleven never reached the program.
        QCOMPARE(db::lookupText("SELECT Password FROM Password.tbPasswordMain", {}, "Password"),
                 passwords::scramble(QString(49, 'p')));
    }
};

PHIC_TEST(tst_Login)
#include "tst_Login.moc"
