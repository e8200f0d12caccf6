// The doctors' accreditation build file: the list searched as typed, a doctor's accreditation loaded
// on a confirmed double click, the save's checks, the save with its log row, clearing.
#include "Child.h"
#include "ComponentData.h"
#include "Connection.h"
#include "DoctorAccreditation.h"
#include "Fixture.h"
#include "Formats.h"
#include "Globals.h"
#include "ListGrid.h"
#include "MasterfilesScreens.h"
#include "ScreenHost.h"
#include "Scripted.h"
#include "TestMain.h"
#include "frmBuildFilePHICDoc.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {
// The screen's controls, found by their object names.
QCheckBox* chkByCode(const QObject* w) { return child::of<QCheckBox>(w, "chkByCode"); }
QPushButton* cmdCancel(const QObject* w) { return child::of<QPushButton>(w, "cmdCancel"); }
QPushButton* cmdSave(const QObject* w) { return child::of<QPushButton>(w, "cmdSave"); }
QDateEdit* dpPHICValidEnd(const QObject* w) { return child::of<QDateEdit>(w, "dpPHICValidEnd"); }
QDateEdit* dpPHICValidStart(const QObject* w) { return child::of<QDateEdit>(w, "dpPHICValidStart"); }
ListGrid* flxDocList(const QObject* w) { return child::of<ListGrid>(w, "flxDocList"); }
QLabel* lblCode(const QObject* w) { return child::of<QLabel>(w, "lblCode"); }
QLabel* lblName(const QObject* w) { return child::of<QLabel>(w, "lblName"); }
QLabel* lblSpecialization(const QObject* w) { return child::of<QLabel>(w, "lblSpecialization"); }
QLineEdit* mskbPhicAccreNum(const QObject* w) { return child::of<QLineEdit>(w, "mskbPhicAccreNum"); }
QLineEdit* txtSearch(const QObject* w) { return child::of<QLineEdit>(w, "txtSearch"); }
}  // namespace

namespace acc = masterfiles::accreditation;

namespace {

// Reads the doctor codes from column 1, starting below the heading row. A blank filler row would
// show up as an empty code, so comparing with an empty list also checks that no such row is left.
QStringList listed(frmBuildFilePHICDoc* w) {
    QStringList codes;
    for (int r = 1; r < flxDocList(w)->Rows(); ++r) codes << flxDocList(w)->TextMatrix(r, 1);
    return codes;
}

// What a save can write: the doctor's three columns and the log rows.
QString written() {
    // The doctor is fixed to D001, so only a test that works on D001 can use this helper.
    const db::Recordset d = db::shared().query(
        "SELECT PhilHealthNum, PHICValidFrom, PHICExpireDate FROM Build_File.tbcoDoctor WHERE DoctorID = 'D001'");
    // The log table is counted as a whole, so a row written for another doctor would show here
    // too.
    const int logs = db::shared().query("SELECT COUNT(*) AS n FROM Medicare.tbmedLogs_BuildfileDoctors").integer("n");
    // The result reads number|from|to|log rows, so one comparison catches a change in any of the
    // four.
    return d.text("PhilHealthNum") + '|' + dates::text(d.dateTime("PHICValidFrom")) + '|' +
           dates::text(d.dateTime("PHICExpireDate")) + '|' + QString::number(logs);
}

}  // namespace

// Each test opens the window itself, directly or through openOnFirstDoctor(). Questions are
// answered from the recorder's queue, and written() shows what reached the database.
class tst_frmBuildFilePHICDoc : public QObject {
    Q_OBJECT
    frmBuildFilePHICDoc* w = nullptr;

    // the window open on D001, its accreditation loaded
    void openOnFirstDoctor() {
        w = static_cast<frmBuildFilePHICDoc*>(ui::screens().screen("frmBuildFilePHICDoc"));
        w->show();
        w->loadScreen();
        // chooseRow() asks its question during the call, so the answer has to be waiting in the
        // queue beforehand.
        scripted::recorder().answers.enqueue(true);
        w->chooseRow(1);
    }

private slots:
    void init() {
        fixture::resetProgram();
        masterfiles::registerScreens();
        // The log row names the user who saved, so someone must be logged in.
        // saveWritesTheDoctorAndItsLog expects this CLERK.
        fixture::employee("CLERK", "pw");
        fixture::login("CLERK", "pw");
        // The apostrophe in the name is deliberate test data: searchAsTyped types it into the
        // search, where it must be taken as plain text.
        fixture::doctor("D001", "DR. ANA O'HARA", {}, "1234-5678-901", "SURGERY");
        fixture::doctor("D002", "DR. BEN OCAMPO");
        // Only D001 gets a validity period. D002 stays without one, which chooseADoctor needs to
        // see the empty day.
        db::shared().execute(
            "UPDATE Build_File.tbcoDoctor SET PHICValidFrom = ?, PHICExpireDate = ? "
            "WHERE DoctorID = 'D001'",
            {dates::toDb(QDate(2024, 1, 1)), dates::toDb(QDate(2025, 12, 31))});
    }
    void cleanup() {
        // w is still null when a test stopped before it opened the window.
        if (w) w->hide();
        w = nullptr;
        ui::screens().reset();
    }

    void searchAsTyped() {
        w = static_cast<frmBuildFilePHICDoc*>(ui::screens().screen("frmBuildFilePHICDoc"));
        w->show();
        w->loadScreen();
        // With no search text, loading lists all doctors, and Save stays off until one is chosen.
        QCOMPARE(listed(w), (QStringList{"D001", "D002"}));
        QVERIFY(!cmdSave(w)->isEnabled());
        // Typed in small letters against a name in capitals, so the search must ignore case. Only
        // the list after the last key is checked.
        QTest::keyClicks(txtSearch(w), "dr. ana o'");
        QCOMPARE(listed(w), QStringList{"D001"});
        // "By Code" takes effect at the next search
        chkByCode(w)->setChecked(true);
        // No code matches the name still in the search box, so a new search at the tick would have
        // emptied the list. D001 still standing shows that the tick alone searches nothing.
        QCOMPARE(listed(w), QStringList{"D001"});
        // Setting the text starts a search just as typing does, and now it goes by code, again
        // ignoring case.
        txtSearch(w)->setText("d002");
        QCOMPARE(listed(w), QStringList{"D002"});
        txtSearch(w)->setText("X");
        QCOMPARE(listed(w), QStringList{});
    }

    void chooseADoctor() {
        w = static_cast<frmBuildFilePHICDoc*>(ui::screens().screen("frmBuildFilePHICDoc"));
        w->show();
        w->loadScreen();
        // The first answer is No, to show that a refused question loads nothing and leaves Save
        // off.
        scripted::recorder().answers.enqueue(false);
        w->chooseRow(1);
        // value(0) gives an empty entry when nothing was asked, so a missing question fails the
        // comparison instead of reading past the end of the list.
        QCOMPARE(scripted::recorder().asked.value(0).text, QString("Do you want to update the Doctor's Information?"));
        QCOMPARE(scripted::recorder().asked.value(0).title, QString("Message"));
        QCOMPARE(scripted::recorder().asked.value(0).icon, ui::Icon::None);
        QVERIFY(lblCode(w)->text().isEmpty());
        QVERIFY(!cmdSave(w)->isEnabled());
        scripted::recorder().answers.enqueue(true);
        w->chooseRow(1);
        QCOMPARE(lblCode(w)->text(), QString("D001"));
        QCOMPARE(lblName(w)->text(), QString("DR. ANA O'HARA"));
        QCOMPARE(lblSpecialization(w)->text(), QString("SURGERY"));
        QCOMPARE(mskbPhicAccreNum(w)->text(), QString("1234-5678-901"));
        QCOMPARE(dpPHICValidStart(w)->date(), QDate(2024, 1, 1));
        QCOMPARE(dpPHICValidEnd(w)->date(), QDate(2025, 12, 31));
        QVERIFY(cmdSave(w)->isEnabled());
        // a doctor without dates shows the empty day
        scripted::recorder().answers.enqueue(true);
        // Row 2 is D002. D001's dates are still in the two boxes at this point, so they must be
        // replaced, not merely left alone.
        w->chooseRow(2);
        QCOMPARE(dpPHICValidStart(w)->date(), dates::emptyDay());
        QCOMPARE(dpPHICValidEnd(w)->date(), dates::emptyDay());
        // a search ends the choice
        QTest::keyClicks(txtSearch(w), "D");
        // The letter D would match both doctors, so Save goes off because a search was made, not
        // because the chosen doctor left the list.
        QVERIFY(!cmdSave(w)->isEnabled());
        // "&Cancel" clears the details
        cmdCancel(w)->click();
        QVERIFY(lblCode(w)->text().isEmpty());
        QVERIFY(mskbPhicAccreNum(w)->text().isEmpty());
        QCOMPARE(dpPHICValidStart(w)->date(), dates::emptyDay());
        QVERIFY(!cmdSave(w)->isEnabled());
        // The search text is gone after Cancel as well, or at least no longer narrows the list.
        QCOMPARE(listed(w), (QStringList{"D001", "D002"}));
    }

    // the save's checks, in order: each refuses with its message, keeps the entries, writes nothing
    void refusals_data() {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QString>("message");  // "" when the save goes on
        // The empty day is a date like any other to the date boxes, so the save has to compare
        // with it to find a missing date.
        const QDate a(2025, 1, 1), b(2027, 12, 31), none = dates::emptyDay();
        const QString badNumber = "Invalid PHIC Accreditation Number! Please verify.";
        const QString badDate = "Invalid Philhealth Validation Date! Please verify.";
        // This row and the next stand just outside the accepted lengths: 11 is too short, 15 too
        // long, and the rows for 12, 13 and 14 pass.
        QTest::newRow("11 characters") << "12345678901" << a << b << badNumber;
        QTest::newRow("15 characters") << "123456789012345" << a << b << badNumber;
        QTest::newRow("12 characters") << "123456789012" << a << b << "";
        // With its blanks this text has 17 characters and would be refused. It passes because the
        // length is taken after trimming, which leaves 13.
        QTest::newRow("13 characters, blanks around") << "  1234567890123  " << a << b << "";
        QTest::newRow("14 characters") << "12345678901234" << a << b << "";
        // Both entries are wrong here, and the number's message is expected, which fixes the order
        // of the two checks.
        QTest::newRow("a bad number before a bad date") << "1" << none << b << badNumber;
        QTest::newRow("empty start") << "123456789012" << none << b << badDate;
        QTest::newRow("empty end") << "123456789012" << a << none << badDate;
        QTest::newRow("start after end: not checked") << "123456789012" << b << a << "";
        // A start equal to the end is a valid period of one day.
        QTest::newRow("one-day period") << "123456789012" << a << a << "";
    }
    void refusals() {
        QFETCH(QString, number);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QString, message);
        openOnFirstDoctor();
        mskbPhicAccreNum(w)->setText(number);
        dpPHICValidStart(w)->setDate(from);
        dpPHICValidEnd(w)->setDate(to);
        // Taken after the entries are changed and before the click, so the comparison below
        // isolates what the save itself writes.
        const QString before = written();
        // Drops the question recorded while the doctor was opened, so the texts below come from
        // the save alone.
        scripted::recorder().clear();
        cmdSave(w)->click();
        if (message.isEmpty()) {
            QCOMPARE(scripted::recorder().texts(), QStringList{"Successfully Updated!"});
            // The number is stored trimmed, and the closing 1 is the single log row, as each test
            // starts with an empty log.
            QCOMPARE(written(), number.trimmed() + '|' + dates::text(from) + '|' + dates::text(to) + "|1");
            return;
        }
        // The whole list is compared, so a refusal must give exactly one message, even when more
        // than one entry is wrong.
        QCOMPARE(scripted::recorder().texts(), QStringList{message});
        QCOMPARE(scripted::recorder().shown[0].title, QString());
        QCOMPARE(written(), before);
        // The number must stand as it was typed, so that the user can correct it and press Save
        // again.
        QCOMPARE(mskbPhicAccreNum(w)->text(), number);
        QCOMPARE(lblCode(w)->text(), QString("D001"));
        QVERIFY(cmdSave(w)->isEnabled());
    }

    void saveWritesTheDoctorAndItsLog() {
        openOnFirstDoctor();
        mskbPhicAccreNum(w)->setText(" 1234-5678-902 ");
        // The day is counted from the server's clock and not the local one, so that it stays in
        // step with the database's own date.
        const QDate day = db::shared().serverTime().date().addDays(60);
        dpPHICValidStart(w)->setDate(QDate(2026, 1, 1));
        dpPHICValidEnd(w)->setDate(day);
        cmdSave(w)->click();
        // The blanks around the number are gone in the doctor's row, and the log's remark below
        // must carry the same trimmed number.
        QCOMPARE(written(), "1234-5678-902|01/01/2026|" + dates::text(day) + "|1");
        const db::Recordset log =
            db::shared().query("SELECT UserID, Remarks, TransDate FROM Medicare.tbmedLogs_BuildfileDoctors");
        QCOMPARE(log.text("UserID"), QString("CLERK"));
        QCOMPARE(log.text("Remarks"),
                 "Dr. D001; Validation Date 01/01/2026 - " + dates::text(day) + "; AccrNo. 1234-5678-902");
        QVERIFY(log.dateTime("TransDate").isValid());
        // the expiry is a date the main window's expiring-licences check finds (exactly 60 days away)
        QCOMPARE(db::shared()
                     .query("SELECT COUNT(*) AS n FROM Build_File.tbcoDoctor WHERE PHICExpireDate >= ? AND "
                            "PHICExpireDate < ?",
                            {dates::toDb(day), dates::toDb(day.addDays(1))})
                     .integer("n"),
                 1);
        // then the details are cleared and the whole list read again
        QVERIFY(lblCode(w)->text().isEmpty());
        QVERIFY(txtSearch(w)->text().isEmpty());
        QVERIFY(!cmdSave(w)->isEnabled());
        QCOMPARE(listed(w), (QStringList{"D001", "D002"}));
    }

    // a doctor removed from the master meanwhile: nothing saved, no log row, and it says so
    void aDoctorGoneMeanwhile() {
        openOnFirstDoctor();
        // Deleted after the details were loaded, so the window still holds a doctor whose row is
        // gone, and the save's update finds nothing to change.
        db::shared().execute("DELETE FROM Build_File.tbcoDoctor WHERE DoctorID = 'D001'");
        scripted::recorder().clear();
        cmdSave(w)->click();
        // The log row depends on the doctor's row having been updated: with no doctor changed,
        // none may remain.
        QCOMPARE(db::shared().query("SELECT COUNT(*) AS n FROM Medicare.tbmedLogs_BuildfileDoctors").integer("n"), 0);
        // One message is expected and it must not be the success text; its wording is left open
        // here.
        QCOMPARE(scripted::recorder().shown.size(), 1);
        QVERIFY(!scripted::recorder().texts().contains("Successfully Updated!"));
        // The details are not cleared, unlike after a successful save.
        QCOMPARE(lblCode(w)->text(), QString("D001"));
    }
};

PHIC_TEST(tst_frmBuildFilePHICDoc)
#include "tst_frmBuildFilePHICDoc.moc"
