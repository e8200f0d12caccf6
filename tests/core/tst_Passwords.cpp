// Password scrambling, the password dialogs and the supervisor re-validation.
#include "AppSettings.h"
#include "ColumnWidths.h"
#include "Connection.h"
#include "EncryptDecrypt.h"
#include "Fixture.h"
#include "Globals.h"
#include "LoginGuard.h"
#include "LoginTestClock.h"
#include "Lookup.h"
#include "PasswordDialog.h"
#include "ScreenHost.h"
#include "Screens.h"
#include "Scripted.h"
#include "TestMain.h"
#include "frmTransaction_UserValidation.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {
// Types the ID and password and presses Enter the given number of times.
std::function<void(QWidget*)> typing(const QString& id, const QString& password, int tries = 1) {
    // Captures by value because the returned function runs later, when the screen opens, by which
    // time the caller's strings may be gone.
    return [=](QWidget* w) {
        w->findChild<QLineEdit*>("txtUserID")->setText(id);
        w->findChild<QLineEdit*>("txtPassword")->setText(password);
        // The visibility test makes tries an upper limit: an accepted password or a closing
        // refusal hides the dialog, and no click goes to it after that.
        for (int i = 0; i < tries && w->isVisible(); ++i) w->findChild<QPushButton*>("cmdEnter")->click();
    };
}
}  // namespace

// The tests go from the scrambling itself, through the limits on what can be stored, to the two
// password dialogs and their count of refusals. The dialog tests register a script for a screen
// name, open that screen, and then read its OKCharge property and the recorded messages.
class tst_Passwords : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function and again before each data row, so refusal
    // counts, settings and log rows do not carry over. NORIGHT has the same password and
    // department as SUP8 and differs only in the last two arguments, which lets a row below test
    // the rights alone.
    void init() {
        fixture::resetProgram();
        core::registerScreens();
        fixture::employee("SUP8", "boss", "8");
        fixture::employee("SUP00", "boss", "00");
        fixture::employee("CASH46", "cash", "46");
        fixture::employee("PHC1", "phc", "PHC");
        fixture::employee("NORIGHT", "boss", "8", "A", "");
        // an old program's row for the password "中文": every character outside the code page became '?'
        fixture::employee("QMARK", "??", "8");
    }

    // Pins the scrambled format: two hex digits of the seed, then two places for each character.
    // The stored passwords depend on this layout, so a change that breaks these checks would also
    // make existing rows unreadable.
    void scrambling() {
        const QString key = passwords::key();
        QCOMPARE(key, QString("QUENTIVARDOSH"));
        const QString five = EncryptDecrypt("E", key, "ABCDE");
        // Two places for the seed and two for each of the five characters: 2 + 5 * 2 = 12.
        QCOMPARE(five.size(), 12);
        QCOMPARE(five.left(2), QString("A5"));
        QCOMPARE(EncryptDecrypt("E", key, "ABCDE"), five);
        // An empty password still yields the seed, so its scrambled form is neither empty nor
        // null. Null is kept for passwords that cannot be scrambled.
        QCOMPARE(EncryptDecrypt("E", key, ""), QString("A5"));
        QVERIFY(EncryptDecrypt("E", key, "ABCDF") != five);
        QCOMPARE(EncryptDecrypt("D", key, five), QString("ABCDE"));
        // first character: (code + seed) mod 255, xor the key's first letter
        const int first = ((int('A') + 0xA5) % 255) ^ int('Q');
        // Worked through: 'A' is 0x41, plus 0xA5 is 0xE6, which is below 255 and stays as it is;
        // xor 'Q' (0x51) gives 0xB7, so the text begins "A5B7". The padding is a blank, not a
        // zero.
        QCOMPARE(five.mid(2, 2), QString::number(first, 16).toUpper().rightJustified(2, ' '));
        // a value below 16 is a blank and one digit: pick a character that lands there
        for (int c = 32; c < 256; ++c) {
            // Codes 0x80 to 0x9F are skipped because the code page puts other characters there,
            // such as the euro at 0x80, so QChar(c) would not be the character with that byte.
            if (c >= 0x80 && c < 0xA0) continue;
            const int v = ((c + 0xA5) % 255) ^ int('Q');
            // With this seed and key the first hit is c = 170: 170 + 165 = 335, mod 255 is 80
            // (0x50), xor 0x51 is 1, so the scrambled text is "A5 1".
            if (v < 16) {
                const QString s = EncryptDecrypt("E", key, QString(QChar(c)));
                QCOMPARE(s.mid(2, 1), QString(" "));
                QCOMPARE(s.mid(3, 1), QString::number(v, 16).toUpper());
                // One hit is enough. Leaving here keeps the QFAIL below for the case where the
                // loop finds no such character, which would mean the blank padding went untested.
                return;
            }
        }
        QFAIL("no printable character scrambles below 16 with this seed");
    }

    void aCharacterOutsideTheCodePageHasNoScrambledForm_data() {
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("storable");
        QTest::newRow("Chinese") << QString::fromUtf8("密码") << false;
        QTest::newRow("Greek among Latin") << QString::fromUtf8("abcΩ") << false;
        QTest::newRow("an emoji") << QString::fromUtf8("😀") << false;
        // A real question mark must stay usable. The refusal has to come from the character typed,
        // not from finding '?' in the converted text.
        QTest::newRow("question marks") << "??" << true;
        QTest::newRow("euro and Œ (0x80, 0x8C)") << QString::fromUtf8("€Œ") << true;
        QTest::newRow("Latin-1") << QString::fromUtf8("ñé") << true;
        QTest::newRow("empty") << "" << true;
    }
    // Each row goes through the three places that must agree: storable(), the scrambling itself
    // and problem(). If one of them accepted what another refuses, a password could be taken that
    // cannot be read back as typed.
    void aCharacterOutsideTheCodePageHasNoScrambledForm() {
        QFETCH(QString, password);
        QFETCH(bool, storable);
        QCOMPARE(passwords::storable(password), storable);
        const QString scrambled = EncryptDecrypt("E", passwords::key(), password);
        // The test is for null, not for empty: callers can tell "no scrambled form" from a short
        // one, and the empty password must fall on the storable side.
        QCOMPARE(scrambled.isNull(), !storable);
        // the fault: "密码" scrambled as "??" did
        if (!storable)
            QVERIFY(scrambled != EncryptDecrypt("E", passwords::key(), QString(password.size(), '?')));
        else
            QCOMPARE(EncryptDecrypt("D", passwords::key(), scrambled), password);
        // The rows are at most four characters long, so the length limit plays no part and a
        // message here can only concern the characters.
        QCOMPARE(passwords::problem(password).isEmpty(), storable);
    }

    // The limit is derived from the column's width, not written down twice. A width of 100, for
    // example, leaves 98 places after the seed, which is 49 characters; 49 scramble to 100 places
    // and 50 to 102.
    void thePasswordLimitIsWhatTheColumnHolds() {
        const int width = database::columnWidth("Password.tbPasswordMain", "Password");
        QCOMPARE(passwords::maxLength(), (width - 2) / 2);
        QVERIFY(passwords::scramble(QString(passwords::maxLength(), 'x')).size() <= width);
        QVERIFY(passwords::scramble(QString(passwords::maxLength() + 1, 'x')).size() > width);
        // Both sides of the limit are tried: the longest password allowed gives no message, and
        // one character more gives the message with the limit in it.
        QCOMPARE(passwords::problem(QString(passwords::maxLength(), 'x')), QString());
        QCOMPARE(passwords::problem(QString(passwords::maxLength() + 1, 'x')),
                 QString("The password can hold at most %1 characters.").arg(passwords::maxLength()));
    }

    // The limits are written out as numbers here, so a change of column width shows up in this
    // table and has to be made knowingly.
    void theDialogBoxesTakeWhatTheColumnsHold_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("limit");
        QTest::newRow("frmPassword ID") << "frmPassword"
                                        << "txtUserID" << 20;
        QTest::newRow("frmPassword password") << "frmPassword"
                                              << "txtPassword" << 49;
        QTest::newRow("frmDeletePassword ID") << "frmDeletePassword"
                                              << "txtUserID" << 20;
        QTest::newRow("frmDeletePassword password") << "frmDeletePassword"
                                                    << "txtPassword" << 49;
        QTest::newRow("re-validation ID") << "frmTransaction_UserValidation"
                                          << "txtUserID" << 20;
        QTest::newRow("re-validation password") << "frmTransaction_UserValidation"
                                                << "txtAccessCode" << 49;
        QTest::newRow("re-validation claim key") << "frmTransaction_UserValidation"
                                                 << "txtIdnum" << 20;
    }
    void theDialogBoxesTakeWhatTheColumnsHold() {
        QFETCH(QString, dialog);
        QFETCH(QString, box);
        QFETCH(int, limit);
        // Starts at a value that matches no row, so a script that never ran, or a screen that
        // never opened, fails the comparison.
        int maxLength = -1;
        // The box is read inside the script, while the dialog exists. Capturing by reference works
        // because open() runs the script before it returns.
        ui::screens().script(dialog, [&](QWidget* w) { maxLength = w->findChild<QLineEdit*>(box)->maxLength(); });
        ui::screens().open(dialog);
        QCOMPARE(maxLength, limit);
    }

    // The settings change between calls in one process, so the seed has to be looked up when a
    // password is scrambled, not kept from the first call.
    void theSeedAndKeyAreSettings() {
        const QString before = passwords::scramble("pw");
        appSettings().setValue("security/passwordSeed", "3C");
        // The seed heads the scrambled text, which is why the first two places show the new
        // setting directly.
        QCOMPARE(passwords::scramble("pw").left(2), QString("3C"));
        appSettings().setValue("security/passwordKey", "OTHERKEY");
        QVERIFY(passwords::scramble("pw") != before);
    }

    // The accepted departments differ by dialog: 46 passes frmPassword and fails
    // frmDeletePassword, while 8 does the reverse. Both directions are listed so that a list
    // shared by mistake is noticed.
    void passwordDialogDepartments_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("frmPassword takes 46") << "frmPassword"
                                              << "CASH46"
                                              << "cash" << true;
        QTest::newRow("frmPassword refuses 8") << "frmPassword"
                                               << "SUP8"
                                               << "boss" << false;
        QTest::newRow("delete takes 8") << "frmDeletePassword"
                                        << "SUP8"
                                        << "boss" << true;
        QTest::newRow("delete takes 00") << "frmDeletePassword"
                                         << "SUP00"
                                         << "boss" << true;
        QTest::newRow("delete takes PHC") << "frmDeletePassword"
                                          << "PHC1"
                                          << "phc" << true;
        QTest::newRow("delete refuses 46") << "frmDeletePassword"
                                           << "CASH46"
                                           << "cash" << false;
        // These dialogs trim both boxes. The re-validation dialog does not: there "SUP8 " with a
        // trailing blank is refused.
        QTest::newRow("blanks around are trimmed") << "frmDeletePassword"
                                                   << "  SUP8 "
                                                   << " boss  " << true;
        QTest::newRow("rights A and S needed") << "frmDeletePassword"
                                               << "NORIGHT"
                                               << "boss" << false;
        QTest::newRow("wrong password") << "frmDeletePassword"
                                        << "SUP8"
                                        << "nope" << false;
        // The ID has to be compared as plain text. If it became part of the SQL statement, its OR
        // condition would hold for every row.
        QTest::newRow("a quote in the ID") << "frmDeletePassword"
                                           << "SUP8' OR '1'='1"
                                           << "boss" << false;
        QTest::newRow("outside the code page") << "frmDeletePassword"
                                               << "QMARK" << QString::fromUtf8("密码") << false;
        QTest::newRow("question marks are themselves") << "frmDeletePassword"
                                                       << "QMARK"
                                                       << "??" << true;
    }
    void passwordDialogDepartments() {
        QFETCH(QString, dialog);
        QFETCH(QString, id);
        QFETCH(QString, password);
        QFETCH(bool, accepted);
        ui::screens().script(dialog, typing(id, password));
        ui::screens().open(dialog);
        // OKCharge is read after open() has returned, as a caller of the dialog would do. After a
        // single refusal it must be false although nothing closed the dialog.
        QCOMPARE(ui::screens().property(dialog, "OKCharge").toBool(), accepted);
        // Compares the whole list of messages, so an accepted password must show none at all and a
        // refused one exactly one.
        QCOMPARE(scripted::recorder().texts(), accepted ? QStringList() : QStringList({"Password not valid!"}));
    }

    void theDialogsShowTheirWords_data() {
        QTest::addColumn<QString>("dialog");
        QTest::newRow("frmPassword") << "frmPassword";
        QTest::newRow("frmDeletePassword") << "frmDeletePassword";
    }

    void theDialogsShowTheirWords() {
        QFETCH(QString, dialog);
        // titled "Password": a frame holds the label "ID", the ID box and the password box; "&Enter" below
        ui::screens().script(dialog, [](QWidget* w) {
            // A check that fails in here returns from the lambda only, not from the test. The
            // wrong password at the end is then never entered, and the count of messages below
            // fails as well.
            QCOMPARE(w->windowTitle(), QString("Password"));
            auto* frame = w->findChild<QGroupBox*>();
            QVERIFY(frame);
            QVERIFY(frame->isAncestorOf(w->findChild<QLineEdit*>("txtUserID")));
            QVERIFY(frame->isAncestorOf(w->findChild<QLineEdit*>("txtPassword")));
            QStringList labels;
            for (const QLabel* l : frame->findChildren<QLabel*>()) labels << l->text();
            // Exactly one label is expected in the frame: the password box has no caption of its
            // own.
            QCOMPARE(labels, QStringList{"ID"});
            QCOMPARE(w->findChild<QPushButton*>("cmdEnter")->text(), QString("&Enter"));
            // Enters a wrong password while the dialog is open, so that there is a refusal whose
            // text, title and icon can be checked afterwards.
            typing("SUP8", "nope", 1)(w);
        });
        ui::screens().open(dialog);
        // the refusal: information icon, no title of its own
        QCOMPARE(scripted::recorder().shown.size(), 1);
        QCOMPARE(scripted::recorder().shown[0].text, QString("Password not valid!"));
        QCOMPARE(scripted::recorder().shown[0].title, QString());
        QCOMPARE(scripted::recorder().shown[0].icon, ui::Icon::Information);
    }

    // Two limits work together here: the dialog closes at its fourth refusal, and the login guard
    // makes the ID wait from the third. The clock must be moved between them, or the fourth try
    // would be turned away unread with a different message.
    void threeRefusalsKeepTheDialogTheFourthClosesIt() {
        auto clock = testing::LoginTestClock::install();
        // Each flag starts at the opposite of what is expected, so a script that does not run
        // cannot pass.
        bool openAfterThree = false, openAfterFour = true;
        ui::screens().script("frmDeletePassword", [&](QWidget* w) {
            typing("SUP8", "nope", 3)(w);
            openAfterThree = w->isVisible();
            clock->advance(1000);  // the wait after the third refusal has gone by
            typing("SUP8", "nope", 1)(w);
            openAfterFour = w->isVisible();
        });
        ui::screens().open("frmDeletePassword");
        QVERIFY(openAfterThree);
        QVERIFY(!openAfterFour);
        // Four equal messages show that the fourth password was really compared and not answered
        // with the "Too many wrong passwords" text.
        QCOMPARE(scripted::recorder().texts(), QStringList(4, "Password not valid!"));
        QVERIFY(!ui::screens().property("frmDeletePassword", "OKCharge").toBool());
        // the next showing starts again with OKCharge False and four tries
        ui::screens().script("frmDeletePassword", [&](QWidget* w) {
            // Four refusals in a row leave a wait of 2000 ms, twice the one after the third.
            // Without this step the right password would be refused too.
            clock->advance(2000);
            typing("SUP8", "boss", 1)(w);
        });
        ui::screens().open("frmDeletePassword");
        QVERIFY(ui::screens().property("frmDeletePassword", "OKCharge").toBool());
        QCOMPARE(comp::loginGuard().failures(db::shared(), "SUP8"), 0);  // an accepted password clears the count
    }

    // Each dialog gets an ID from a department it accepts, so that the right password can succeed
    // at the end and only the wait stands in its way.
    void reopeningTheDialogGivesNoFreshTries_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("password");
        QTest::newRow("frmPassword") << "frmPassword"
                                     << "CASH46"
                                     << "cash";
        QTest::newRow("frmDeletePassword") << "frmDeletePassword"
                                           << "SUP8"
                                           << "boss";
    }
    void reopeningTheDialogGivesNoFreshTries() {
        // the fault: four tries per showing, as many showings as one liked, nothing written
        QFETCH(QString, dialog);
        QFETCH(QString, id);
        QFETCH(QString, password);
        auto clock = testing::LoginTestClock::install();
        // Five showings of four tries make twenty. The clock stands still throughout, so the wait
        // that begins at the third never runs out during the loop.
        for (int showing = 0; showing < 5; ++showing) {
            ui::screens().script(dialog, typing(id, "guess", 4));
            ui::screens().open(dialog);
        }
        // three were compared and audited; the seventeen tries after them waited and wrote nothing
        const db::Recordset rs = db::shared().query("SELECT UserID, Remarks FROM Medicare.tbMedLogs ORDER BY LogID");
        QCOMPARE(rs.rowCount(), 3);
        for (int r = 0; r < 3; ++r) {
            QCOMPARE(rs.at(r, "UserID").toString(), id);
            const QString remark = rs.at(r, "Remarks").toString();
            // The number in a row climbs 1, 2, 3 although the dialog was opened anew in between:
            // the count belongs to the ID, not to the showing. Only the start is compared, as the
            // remark may go on after it.
            QVERIFY2(remark.startsWith(
                         QString("Password refused at %1: wrong ID or password (%2 in a row)").arg(dialog).arg(r + 1)),
                     qPrintable(remark));
            // The audit row must not contain the password that was tried, since a wrong guess is
            // often close to the right one.
            QVERIFY(!remark.contains("guess"));
        }
        QCOMPARE(scripted::recorder().texts().last(),
                 QString("Too many wrong passwords for this ID: please try again in 1 second."));
        // while the ID waits even its right password is refused; once the wait is over it is taken
        ui::screens().script(dialog, typing(id, password));
        ui::screens().open(dialog);
        QVERIFY(!ui::screens().property(dialog, "OKCharge").toBool());
        // One second is enough after all those tries, so tries made during the wait neither
        // lengthen it nor raise the count.
        clock->advance(1000);
        // No new script is needed: the one registered above stays in place and types the right
        // password again.
        ui::screens().open(dialog);
        QVERIFY(ui::screens().property(dialog, "OKCharge").toBool());
    }

    // Leaving after a refusal must count as a refusal. The wrong password keeps the dialog open,
    // so it is Escape that closes it.
    void escapeAfterARefusalAnswersFalse() {
        ui::screens().script("frmPassword", [](QWidget* w) {
            typing("CASH46", "bad")(w);
            QTest::keyClick(w->findChild<QLineEdit*>("txtPassword"), Qt::Key_Escape);
            QVERIFY(!w->isVisible());
        });
        ui::screens().open("frmPassword");
        QVERIFY(!ui::screens().property("frmPassword", "OKCharge").toBool());
    }
};

// These tests call revalidation::approve() as the program does and judge it by its answer, the
// messages and the rows in tbMedLogs. Their scripts work the dialog mostly by key presses, with
// Return moving from the user code to the access code and then submitting.
class tst_Revalidation : public QObject {
    Q_OBJECT
private slots:
    void init() {
        fixture::resetProgram();
        core::registerScreens();
        fixture::employee("SUP8", "boss", "8");
        fixture::employee("SUP46", "boss", "46");
        // Must be on for the dialog to appear; when it is off, approve() answers True without
        // asking.
        g().IsAllowUserVerification = true;
        // A leftover True from an earlier approval. Tests that expect False thereby show that the
        // old value is not taken for a new answer.
        g().UserValidated = true;
    }

    // Sends real key presses, unlike typing() above, so the boxes' own input rules apply to what
    // is entered, as they would for a user.
    static std::function<void(QWidget*)> signIn(const QString& id, const QString& password) {
        return [=](QWidget* w) {
            auto* user = w->findChild<QLineEdit*>("txtUserID");
            QTest::keyClicks(user, id);
            QTest::keyClick(user, Qt::Key_Return);
            auto* pass = w->findChild<QLineEdit*>("txtAccessCode");
            QTest::keyClicks(pass, password);
            QTest::keyClick(pass, Qt::Key_Return);
        };
    }

    // Counts the whole table without a filter, so the numbers compared below hold only because
    // init() starts each test afresh.
    static int logRows() { return db::lookupInt("SELECT COUNT(*) AS n FROM Medicare.tbMedLogs", {}, "n"); }

    void aSupervisorSignInWritesOneAuditRow() {
        ui::screens().script("frmTransaction_UserValidation", signIn("SUP8", "boss"));
        QVERIFY(revalidation::approve("Save Payment - Batch", "12345"));
        const db::Recordset rs =
            db::shared().query("SELECT UserID, Remarks, LoginPeriod, IDNum FROM Medicare.tbMedLogs");
        QCOMPARE(rs.rowCount(), 1);
        QCOMPARE(rs.text("UserID"), QString("SUP8"));
        QCOMPARE(rs.text("Remarks"), QString("Save Payment - Batch"));
        QCOMPARE(rs.text("IDNum"), QString("12345"));
        // The row carries the real time, as no test clock is installed here; a few seconds are
        // allowed for a slow run.
        QVERIFY(qAbs(rs.dateTime("LoginPeriod").secsTo(QDateTime::currentDateTime())) < 5);
        // no claim key given: the row's key is empty, not the last caller's
        QVERIFY(revalidation::approve("Update Hospital Info"));
        QCOMPARE(db::lookupText("SELECT IDNum FROM Medicare.tbMedLogs WHERE Remarks = 'Update Hospital Info'", {},
                                "IDNum", "null"),
                 QString(""));
    }

    // Each row differs from a good sign-in in one point only: the password, the department or a
    // blank after the user code.
    void refusalsAreAudited_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("password");
        QTest::newRow("wrong password") << "SUP8"
                                        << "nope";
        QTest::newRow("other department") << "SUP46"
                                          << "boss";
        QTest::newRow("trailing blank") << "SUP8 "
                                        << "boss";
    }
    void refusalsAreAudited() {
        QFETCH(QString, id);
        QFETCH(QString, password);
        ui::screens().script("frmTransaction_UserValidation", signIn(id, password));
        QVERIFY(!revalidation::approve("Delete patient for transmittal", "555"));
        QCOMPARE(scripted::recorder().texts(), QStringList({"Unauthorized User on this department"}));
        QCOMPARE(scripted::recorder().shown.first().title, QString("Message"));
        // one row: the code as typed, the action, the workstation; never the access code
        const db::Recordset rs = db::shared().query("SELECT UserID, Remarks, IDNum FROM Medicare.tbMedLogs");
        QCOMPARE(rs.rowCount(), 1);
        // The code is logged untrimmed, so "SUP8 " keeps its blank and the log shows why it did
        // not match.
        QCOMPARE(rs.text("UserID"), id);
        // The remark is the same for all three rows: it does not tell a wrong access code from a
        // wrong department.
        QCOMPARE(rs.text("Remarks"), QString("Re-validation refused: wrong user code or access code (1 in a row) for "
                                             "\"Delete patient for transmittal\" at workstation %1")
                                         .arg(comp::CurrentUserComponent::workstation()));
        QCOMPARE(rs.text("IDNum"), QString("555"));
    }

    void guessingAtTheRevalidationWaitsAndIsAudited() {
        // the fault: no wait at all (200 wrong tries in a few milliseconds) and no trace of a refusal
        auto clock = testing::LoginTestClock::install();
        // The clock is not moved, so only the first three guesses are compared. The other 197 fall
        // into the wait that the third one starts.
        for (int i = 0; i < 200; ++i) {
            ui::screens().script("frmTransaction_UserValidation", signIn("SUP8", QString("guess%1").arg(i)));
            QVERIFY(!revalidation::approve("Save Payment"));
        }
        QCOMPARE(logRows(), 3);  // three compared; the others were refused while the code waited
        QCOMPARE(scripted::recorder().texts().last(),
                 QString("Too many wrong access codes for this user code: please try again in 1 second."));
        // five wrong access codes, each once its wait is over: five waits grow, five audit rows
        QList<qint64> waits;
        for (int i = 0; i < 2; ++i) {
            // Reads the wait and moves the clock by exactly that much, so the next wrong code is
            // compared and counted. A try made any earlier would leave the wait as it is.
            waits << comp::loginGuard().waitLeft(db::shared(), "SUP8");
            clock->advance(waits.last());
            ui::screens().script("frmTransaction_UserValidation", signIn("SUP8", "nope"));
            QVERIFY(!revalidation::approve("Save Payment"));
        }
        waits << comp::loginGuard().waitLeft(db::shared(), "SUP8");
        // The waits after the third, fourth and fifth refusal: each is double the one before.
        QCOMPARE(waits, QList<qint64>({1000, 2000, 4000}));
        QCOMPARE(logRows(), 5);
        // the right access code waits too, then signs in and clears the count
        ui::screens().script("frmTransaction_UserValidation", signIn("SUP8", "boss"));
        // Refused because the 4000 ms are still running. It adds no row, which the final count
        // relies on.
        QVERIFY(!revalidation::approve("Save Payment"));
        clock->advance(4000);
        QVERIFY(revalidation::approve("Save Payment"));
        QCOMPARE(comp::loginGuard().failures(db::shared(), "SUP8"), 0);
        // Five compared refusals and the one sign-in; the tries made during a wait are missing on
        // purpose.
        QCOMPARE(logRows(), 6);
    }

    void aPasswordOutsideTheCodePageIsRefused_data() {
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("approved");
        QTest::newRow("Chinese against an old Chinese password") << QString::fromUtf8("密码") << false;
        QTest::newRow("an emoji") << QString::fromUtf8("😀") << false;
        QTest::newRow("question marks are themselves") << "??" << true;
    }
    // Uses setText for the password because simulated key presses are not suited to characters
    // such as these. QMARK is added here since this class's init() does not create it.
    void aPasswordOutsideTheCodePageIsRefused() {
        QFETCH(QString, password);
        QFETCH(bool, approved);
        fixture::employee("QMARK", "??", "8");
        ui::screens().script("frmTransaction_UserValidation", [&](QWidget* w) {
            auto* user = w->findChild<QLineEdit*>("txtUserID");
            user->setText("QMARK");
            QTest::keyClick(user, Qt::Key_Return);
            auto* pass = w->findChild<QLineEdit*>("txtAccessCode");
            pass->setText(password);
            QTest::keyClick(pass, Qt::Key_Return);
        });
        QCOMPARE(revalidation::approve("Save Payment"), approved);
        QCOMPARE(logRows(), 1);  // the sign-in, or the refusal
        // The static check is asked directly as well and must agree with the dialog. It comes
        // after the row count, so it cannot disturb it.
        QCOMPARE(frmTransaction_UserValidation::IsPasswordValid("QMARK", password), approved);
    }

    void escapeAfterAnEarlierApprovalAnswersFalse() {
        ui::screens().script("frmTransaction_UserValidation", signIn("SUP8", "boss"));
        QVERIFY(revalidation::approve("first"));
        ui::screens().script("frmTransaction_UserValidation", [](QWidget* w) {
            QTest::keyClick(w->findChild<QLineEdit*>("txtUserID"), Qt::Key_Escape);
        });
        // The approval of "first" must not answer for "second": each call has to earn its own
        // sign-in.
        QVERIFY(!revalidation::approve("second"));
        // closing without a sign-in answers False too
        g().UserValidated = true;
        // An empty script touches nothing, so open() comes back with the dialog unanswered.
        ui::screens().script("frmTransaction_UserValidation", [](QWidget*) {});
        QVERIFY(!revalidation::approve("third"));
        // Only "first" left a row. Giving up without trying a code is not a refusal and is not
        // logged.
        QCOMPARE(logRows(), 1);
    }

    void anApostropheCannotBeTyped() {
        QString typed;
        ui::screens().script("frmTransaction_UserValidation", [&](QWidget* w) {
            auto* user = w->findChild<QLineEdit*>("txtUserID");
            // Typed key by key because the apostrophe is dropped on entry while the letters around
            // it are kept.
            QTest::keyClicks(user, "SU'P8");
            typed = user->text();
        });
        revalidation::approve("x");
        QCOMPARE(typed, QString("SUP8"));
    }

    void thePasswordShowsAStarForEachCharacter() {
        QString shown;
        ui::screens().script("frmTransaction_UserValidation", [&](QWidget* w) {
            auto* pass = w->findChild<QLineEdit*>("txtAccessCode");
            QTest::keyClicks(pass, "boss");
            // displayText() is what the box draws; text() would return the password itself. The
            // stars are compared exactly, so the platform's default dot would fail.
            shown = pass->displayText();
        });
        revalidation::approve("x");
        QCOMPARE(shown, QString("****"));
    }

    void switchedOffTheDialogNeverOpens() {
        g().IsAllowUserVerification = false;
        QVERIFY(revalidation::approve("anything"));
        // The answer alone would not prove it: the list of requested screens shows that no dialog
        // was asked for.
        QVERIFY(ui::screens().requests().isEmpty());
    }
};

PHIC_TEST(tst_Passwords)
PHIC_TEST(tst_Revalidation)
#include "tst_Passwords.moc"
