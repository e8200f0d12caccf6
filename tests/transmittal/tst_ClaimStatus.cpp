// The claim-status screens: received dates by batch and for one claim, the returned-to-hospital tag
// and list, and the claim status list with its print.
#include "Child.h"
#include "Connection.h"
#include "Fixture.h"
#include "Globals.h"
#include "ListGrid.h"
#include "ScreenHost.h"
#include "Scripted.h"
#include "TestMain.h"
#include "TransmittalScreens.h"
#include "TransmittalTestSupport.h"
#include "frmDeferredClaims.h"
#include "frmPHICReceived.h"
#include "frmRTHList.h"
#include "frmStatusofClaims.h"
#include "frmViewTransmittal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

// The screens' controls, found by their object names.
namespace {
// These lookups go by the control's object name, given as a string, so the compiler does not
// notice a control renamed in its window. The type in the template must be the control's own class
// or a base of it.
QCheckBox* chkSelectAll(const QObject* w) { return child::of<QCheckBox>(w, "chkSelectAll"); }
QComboBox* cmbMedType(const QObject* w) { return child::of<QComboBox>(w, "cmbMedType"); }
QPushButton* cmdSave(const QObject* w) { return child::of<QPushButton>(w, "cmdSave"); }
QPushButton* cmdUntaggedRTH(const QObject* w) { return child::of<QPushButton>(w, "cmdUntaggedRTH"); }
QDateTimeEdit* dtpDateReceived(const QObject* w) { return child::of<QDateTimeEdit>(w, "dtpDateReceived"); }
QDateEdit* dtpRTH(const QObject* w) { return child::of<QDateEdit>(w, "dtpRTH"); }
QDateTimeEdit* dtpReceived(const QObject* w) { return child::of<QDateTimeEdit>(w, "dtpReceived"); }
QDateTimeEdit* dtpRefiledDateReceived(const QObject* w) {
    return child::of<QDateTimeEdit>(w, "dtpRefiledDateReceived");
}
QWidget* fraRefiled(const QObject* w) { return child::of<QWidget>(w, "fraRefiled"); }
ListGrid* grdClaimStatus(const QObject* w) { return child::of<ListGrid>(w, "grdClaimStatus"); }
ListGrid* grdPHICReceived(const QObject* w) { return child::of<ListGrid>(w, "grdPHICReceived"); }
ListGrid* grdRTH(const QObject* w) { return child::of<ListGrid>(w, "grdRTH"); }
ListGrid* grdTransmit(const QObject* w) { return child::of<ListGrid>(w, "grdTransmit"); }
QTabWidget* tabTransmittal(const QObject* w) { return child::of<QTabWidget>(w, "tabTransmittal"); }
QLineEdit* txtRTHReason(const QObject* w) { return child::of<QLineEdit>(w, "txtRTHReason"); }
QLineEdit* txtRTHRemarks(const QObject* w) { return child::of<QLineEdit>(w, "txtRTHRemarks"); }
QLineEdit* txtSearch(const QObject* w) { return child::of<QLineEdit>(w, "txtSearch"); }
}  // namespace

namespace {

using transmittaltest::clickRow;

// With the default time this is midnight, which is what a column holding only a day reads back as.
// The tests use at(day) to check that a save dropped the time.
QDateTime at(const QDate& d, int h = 0, int m = 0) { return QDateTime(d, QTime(h, m)); }

/// A transmitted claim of a patient named `last`.
void claim(const QString& key, const QString& last, const QDateTime& transDate, const QVariantMap& more = {}) {
    // These defaults make the claim one of member type 1 with no received, refiled or returned
    // marks of its own.
    QVariantMap row{
        {"IDNum", key}, {"LastName", last}, {"FirstName", "ANA"}, {"MemberType", "1"}, {"TransDate", transDate}};
    // QVariantMap::insert replaces the value of a key already there, so `more` can override a
    // default as well as add a column. Keys differ by case: "IdNum" would stand beside "IDNum",
    // not replace it.
    for (auto it = more.begin(); it != more.end(); ++it) row.insert(it.key(), it.value());
    fixture::insert("Medicare.tbMedPatient", row);
}

// Reads the claim from the database anew at each call, so a check after a save sees what was
// written and not what the window still shows. Don't keep a result across a save.
db::Recordset row(const QString& key) {
    return db::shared().query("SELECT * FROM Medicare.tbMedPatient WHERE IDNum = ?", {key});
}

// The cast is unchecked: T must be the class registered under `name`, or the pointer is used as
// the wrong type. The screen comes back not yet loaded, so that a test can set its input fields
// before calling loadScreen().
template <class T>
T* screen(const char* name) {
    return static_cast<T*>(ui::screens().screen(QLatin1String(name)));
}

}  // namespace

// QTest runs each private slot as a test, apart from init and the _data slots. A _data slot runs
// before init, so it may only describe its rows; anything put in the database there would be gone
// when the test starts.
class tst_ClaimStatus : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test and each data row, so no claim or global carries over. The order
    // matters: the reset replaces the database and resets the screens, so registering and
    // inserting come after it, and the login needs the employee's row.
    void init() {
        fixture::resetProgram();
        transmittal::registerScreens();
        fixture::hospital();
        fixture::employee("CLERK", "pw");
        fixture::login("CLERK", "pw");
        // Saves go through without the supervisor's window unless a test turns this on.
        // UserValidated stays true as the answer of that window, so a test that turns verification
        // on gets an accepted one until it sets this to false.
        g().IsAllowUserVerification = false;
        g().UserValidated = true;
        // The type list of frmViewTransmittal is filled from these two rows;
        // viewModeShowsTheTwoListsOfToday counts them.
        fixture::insert("Medicare.tbMedType", {{"Code", 1}, {"Name", "SSS"}});
        fixture::insert("Medicare.tbMedType", {{"Code", 2}, {"Name", "GSIS"}});
    }

    void viewModeShowsTheTwoListsOfToday() {
        const QDate today = QDate::currentDate();
        // Dated today because the test sets no period and relies on the one the window opens with.
        claim("1001", "SANTOS", at(today, 9));
        auto* w = screen<frmViewTransmittal>("frmViewTransmittal");
        w->ViewType = "View";
        w->loadScreen();
        // ViewType decides the tabs: "View" shows 0 and 1 and hides 2, while "Tagging" in
        // batchReceivedDates shows 2 and hides 0.
        QVERIFY(tabTransmittal(w)->isTabVisible(0) && tabTransmittal(w)->isTabVisible(1) &&
                !tabTransmittal(w)->isTabVisible(2));
        QCOMPARE(tabTransmittal(w)->currentIndex(), 0);
        QCOMPARE(grdTransmit(w)->TextMatrix(1, 0), QString("1001"));
        QCOMPARE(grdTransmit(w)->TextMatrix(1, 1), QString("SANTOS, ANA"));
        QCOMPARE(cmbMedType(w)->count(), 2);
        // the type-ahead of the first list takes capitals and finds the name's beginning
        QTest::keyClicks(txtSearch(w), "san");
        QCOMPARE(txtSearch(w)->text(), QString("SAN"));
        QCOMPARE(grdTransmit(w)->Row(), 1);
    }

    // Select All ticks the claims shown only; the save gives the not-refiled claim the date and time,
    // the refiled one the day in its refiled received date, in one go, and clears the marks.
    void batchReceivedDates() {
        const QDate today = QDate::currentDate();
        // The three claims cover the cases of the save: not refiled, refiled, and already
        // received. They land in rows 1, 2 and 3 of the grid.
        claim("1001", "ALBA", at(today, 9));
        claim("1002", "BRAVO", at(today, 9), {{"TagRefiled", 1}});
        claim("1003", "CRUZ", at(today, 9), {{"PHICReceived", at(today.addDays(-3))}});
        auto* w = screen<frmViewTransmittal>("frmViewTransmittal");
        w->ViewType = "Tagging";
        w->loadScreen();
        QVERIFY(!tabTransmittal(w)->isTabVisible(0) && tabTransmittal(w)->isTabVisible(2));
        // The count is the heading, three claims and the blank row: 1 + 3 + 1 = 5.
        QCOMPARE(grdPHICReceived(w)->Rows(), 5);  // three claims and the blank row after a received last one
        // A received claim stays in the grid with height 0, so it is hidden but still has a row
        // number. Code that walks the rows has to skip it, as Select All does below.
        QCOMPARE(grdPHICReceived(w)->RowHeightTwips(3), 0);
        chkSelectAll(w)->setChecked(true);
        QVERIFY(w->isMarked(1) && w->isMarked(2));
        QVERIFY(!w->isMarked(3));
        QVERIFY(!w->isMarked(4));
        // Yesterday at 14:30 differs from both the present moment and the transmittal time, so a
        // match can come only from the picker.
        const QDateTime received = at(today.addDays(-1), 14, 30);
        dtpReceived(w)->setDateTime(received);
        child::press(w, "cmdSave");
        QCOMPARE(row("1001").dateTime("PHICReceived"), received);
        QVERIFY(!row("1001").dateTime("PHICRefiledReceived").isValid());
        // The same picker value is stored differently by claim: 1001 keeps 14:30, while the
        // refiled 1002 gets midnight of that day.
        QCOMPARE(row("1002").dateTime("PHICRefiledReceived"), at(received.date()));
        QVERIFY(!row("1002").dateTime("PHICReceived").isValid());
        // The claim hidden from Select All keeps its date of three days ago; a save that went over
        // all rows would have replaced it with yesterday's.
        QCOMPARE(row("1003").dateTime("PHICReceived"), at(today.addDays(-3)));
        for (int r = 1; r < grdPHICReceived(w)->Rows(); ++r) QVERIFY(!w->isMarked(r));
        // a click on a claim toggles its mark; the blank row takes none
        clickRow(grdPHICReceived(w), 1);
        QVERIFY(w->isMarked(1));
        // The last row is worked out again from Rows() rather than taken as 4, since the save may
        // have changed the list.
        clickRow(grdPHICReceived(w), grdPHICReceived(w)->Rows() - 1);
        QVERIFY(!w->isMarked(grdPHICReceived(w)->Rows() - 1));
    }

    // a Save with no claim ticked writes nothing and shows no message, and searches the list again; a
    // ticked claim saves without a word
    void batchSaveWithNothingTicked() {
        const QDate today = QDate::currentDate();
        claim("1001", "ALBA", at(today, 9));
        claim("1002", "BATO", at(today, 10));
        // The script has to be in place before open() below, which brings up the window it acts
        // on. A failing QCOMPARE in here leaves the lambda, not the test function around it.
        ui::screens().script("frmViewTransmittal", [](QWidget* w) {
            ListGrid* g = grdPHICReceived(w);
            QCOMPARE(g->TextMatrix(2, 1).trimmed(), QString("1002"));
            // Column 8 holds "1" for a received claim. It is checked before the update so that the
            // "1" found after the Save proves a new search.
            QVERIFY(g->TextMatrix(2, 8) != "1");
            // received at another workstation meanwhile: the search after the Save shows it
            db::shared().execute("UPDATE Medicare.tbMedPatient SET PHICReceived = ? WHERE IDNum = '1002'",
                                 {QDateTime(QDate::currentDate(), QTime(11, 0))});
            // Forgets the messages of the opening, so that what is recorded from here on comes
            // from the Save.
            scripted::recorder().clear();
            child::press(w, "cmdSave");
            QCOMPARE(scripted::recorder().texts(), QStringList{});
            QVERIFY(!row("1001").dateTime("PHICReceived").isValid());
            // Nothing in the window was marked, so this value can only have come from the
            // database, by the search that follows even an empty Save.
            QCOMPARE(g->TextMatrix(2, 8), QString("1"));
            scripted::recorder().clear();
            // The click marks claim 1001 in row 1, which makes the second Save write where the
            // first did not.
            clickRow(grdPHICReceived(w), 1);
            child::press(w, "cmdSave");
            QVERIFY(scripted::recorder().texts().isEmpty());
            QVERIFY(row("1001").dateTime("PHICReceived").isValid());
        });
        // ViewType travels as a property of the request here, the way another screen passes it,
        // while the other tests set the field directly.
        ui::screens().open("frmViewTransmittal", {{"ViewType", "Tagging"}});
    }

    // `written` names the column the save must fill and `untouched` the one it must leave as it
    // was; the two swap places with the refiled tag.
    void singleReceivedDate_data() {
        QTest::addColumn<int>("refiled");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("untouched");
        QTest::newRow("not refiled") << 0 << "PHICReceived"
                                     << "PHICRefiledReceived";
        QTest::newRow("refiled") << 1 << "PHICRefiledReceived"
                                 << "PHICReceived";
    }
    // A refiled claim shows its recorded date, a claim not refiled opens at now; the save writes the
    // chosen day into the claim's one column.
    void singleReceivedDate() {
        QFETCH(int, refiled);
        QFETCH(QString, written);
        QFETCH(QString, untouched);
        const QDate recorded(2024, 2, 3);
        // Both data rows start with a received date of 3 February 10:00. The claim not refiled
        // therefore shows that the picker opens at today even though a date is recorded.
        claim("1001", "SANTOS", at(QDate(2024, 1, 30)), {{"TagRefiled", refiled}, {"PHICReceived", at(recorded, 10)}});
        auto* w = screen<frmPHICReceived>("frmPHICReceived");
        // The trailing blank is deliberate: the window must find claim 1001 from a padded key.
        w->IdNum = "1001 ";
        w->loadScreen();
        QCOMPARE(dtpDateReceived(w)->date(), refiled ? recorded : QDate::currentDate());
        // isHidden() tells whether the frame itself was hidden. isVisible() would be false in both
        // cases, because the window is loaded but not shown.
        QCOMPARE(fraRefiled(w)->isHidden(), refiled == 0);
        const QDate chosen(2024, 2, 9);
        // Both pickers get the same day, so the checks below are about the column written and
        // don't depend on which picker the save reads.
        dtpDateReceived(w)->setDate(chosen);
        dtpRefiledDateReceived(w)->setDate(chosen);
        // This window's button is named with a capital C, unlike the cmdSave of the other windows.
        child::press(w, "CmdSave");
        // On a failure this prints the messages the window showed, which usually tell why the save
        // was refused.
        QVERIFY2(row("1001").dateTime(written) == at(chosen), qPrintable(scripted::recorder().texts().join("|")));
        QCOMPARE(row("1001").dateTime(written), at(chosen));
        // Refiled, PHICReceived still reads 3 February 10:00 while the refiled column holds 9
        // February 00:00. Not refiled, the refiled column was never set and reads as an invalid
        // date.
        QCOMPARE(row("1001").dateTime(untouched), refiled ? at(recorded, 10) : QDateTime());
    }

    // The re-filed picker is never loaded from the claim: a refiled claim with a re-filed date recorded
    // opens it at now, the received date at the one recorded.
    void refiledPickerOpensAtNow() {
        // The three dates differ, so each picker's value shows where it came from: 8 April in the
        // second one would mean it was loaded from the claim.
        claim("1001", "SANTOS", at(QDate(2024, 1, 30)),
              {{"TagRefiled", 1},
               {"PHICReceived", at(QDate(2024, 2, 3), 10)},
               {"PHICRefiledReceived", at(QDate(2024, 4, 8))}});
        auto* w = screen<frmPHICReceived>("frmPHICReceived");
        w->IdNum = "1001";
        w->loadScreen();
        QVERIFY(!fraRefiled(w)->isHidden());
        QCOMPARE(dtpDateReceived(w)->date(), QDate(2024, 2, 3));
        QCOMPARE(dtpRefiledDateReceived(w)->date(), QDate::currentDate());
        // the save's re-validation: its remark, the claim-key box left empty
        g().IsAllowUserVerification = true;
        // Drops the earlier requests, so that last() below is the one the save makes.
        ui::screens().clearRequests();
        child::press(w, "CmdSave");
        const ui::ScreenRequest& asked = ui::screens().requests().last();
        QCOMPARE(asked.name, QString("frmTransaction_UserValidation"));
        QCOMPARE(asked.properties.value("Remarks").toString(), QString("Save PHIC Received"));
        QCOMPARE(asked.properties.value("IdNum").toString(), QString());
    }

    // A save another workstation made meanwhile refuses this one with its message; nothing is written.
    void singleReceivedDateRefusedAfterAnotherSave() {
        claim("1001", "SANTOS", at(QDate(2024, 1, 30)));
        auto* w = screen<frmPHICReceived>("frmPHICReceived");
        w->IdNum = "1001";
        w->loadScreen();
        // Stands for the other workstation's save. It must come after loadScreen(), so that the
        // window holds the older ChangeStamp, and before the press that compares it.
        db::shared().execute(
            "UPDATE Medicare.tbMedPatient SET ChangeStamp = ChangeStamp + 1, ChangedBy = 'OTHER' WHERE IDNum = '1001'");
        scripted::recorder().clear();
        child::press(w, "CmdSave");
        QVERIFY(!row("1001").dateTime("PHICReceived").isValid());
        // One message, the refusal; the recorder was emptied just before the press.
        QCOMPARE(scripted::recorder().shown.size(), 1);
    }

    // Tag, update and untag, each after the supervisor's re-validation with the screen's remark;
    // a refused re-validation writes nothing.
    void returnedToHospital() {
        claim("1001", "SANTOS", at(QDate(2024, 1, 30)));
        auto* w = screen<frmDeferredClaims>("frmDeferredClaims");
        w->IdNum = "1001";
        w->loadScreen();
        // The caption and the untag button follow the claim's state: an untagged claim offers Save
        // and nothing to untag.
        QCOMPARE(cmdSave(w)->text(), QString("&Save"));
        QVERIFY(!cmdUntaggedRTH(w)->isEnabled());
        g().IsAllowUserVerification = true;
        dtpRTH(w)->setDate(QDate(2024, 3, 4));
        // The blanks around the reason are there to be trimmed; the column must read "NO
        // SIGNATURE".
        txtRTHReason(w)->setText(" NO SIGNATURE ");
        txtRTHRemarks(w)->setText("RETURN");
        child::press(w, "cmdSave");
        const QList<ui::ScreenRequest>& requests = ui::screens().requests();
        QCOMPARE(requests.last().name, QString("frmTransaction_UserValidation"));
        QCOMPARE(requests.last().properties.value("Remarks").toString(), QString("Save - Deferred Claims"));
        QCOMPARE(requests.last().properties.value("IdNum").toString(), QString());  // its claim-key box empty
        QCOMPARE(row("1001").integer("isTagRTH"), 1);
        QCOMPARE(row("1001").dateTime("RTHDate"), at(QDate(2024, 3, 4)));
        QCOMPARE(row("1001").text("RTHReason"), QString("NO SIGNATURE"));

        // Loading the same window again reads the tag just saved, which turns the button to Update
        // and fills the fields from the claim.
        w->loadScreen();
        QCOMPARE(cmdSave(w)->text(), QString("&Update"));
        QCOMPARE(dtpRTH(w)->date(), QDate(2024, 3, 4));
        QCOMPARE(txtRTHRemarks(w)->text(), QString("RETURN"));
        // The supervisor's answer is now a refusal, so "CHANGED" stays in the window and the
        // database keeps "RETURN".
        g().UserValidated = false;
        txtRTHRemarks(w)->setText("CHANGED");
        child::press(w, "cmdSave");
        QCOMPARE(row("1001").text("RTHRemarks"), QString("RETURN"));

        g().UserValidated = true;
        // The reload also throws away the refused text, so the untag starts from the stored
        // values.
        w->loadScreen();
        child::press(w, "cmdUntaggedRTH");
        QCOMPARE(ui::screens().requests().last().properties.value("Remarks").toString(),
                 QString("Save - Deferred Claims"));
        // Untagging clears the tag and its date but keeps the reason in the row. The window goes
        // by the tag, so the reload below shows an empty reason although the column still has one.
        QCOMPARE(row("1001").integer("isTagRTH"), 0);
        QVERIFY(row("1001").isNull("RTHDate"));
        QCOMPARE(row("1001").text("RTHReason"), QString("NO SIGNATURE"));
        w->loadScreen();
        QVERIFY(txtRTHReason(w)->text().isEmpty());
    }

    void returnedToHospitalList() {
        claim("1001", "SANTOS", at(QDate(2024, 1, 30)), {{"isTagRTH", 1}, {"RTHDate", at(QDate(2024, 2, 1))}});
        claim("1002", "REYES", at(QDate(2024, 1, 30)), {{"isTagRTH", 1}, {"RTHDate", at(QDate(2024, 2, 1))}});
        auto* w = screen<frmRTHList>("frmRTHList");
        w->loadScreen();
        QCOMPARE(grdRTH(w)->Rows(), 3);
        // Column 0 is a running number, not the claim key.
        QCOMPARE(grdRTH(w)->TextMatrix(1, 0), QString("1"));
        QCOMPARE(grdRTH(w)->TextMatrix(2, 0), QString("2"));
        QCOMPARE(grdRTH(w)->Cols(), 7);
        // Column 6 is in the grid with no width, so it can be read by code but is not seen.
        QCOMPARE(grdRTH(w)->ColWidthTwips(6), 0);
    }

    // each cell of a claim's row: the latest payment, the received date of the claim's state, the main
    // reason before the older one, a placeholder day shown empty
    void statusListCells_data() {
        // `cells` lists grid columns 1 to 4: transmittal date, payment date, received date and
        // reason. Column 0, the key, is added by the test.
        QTest::addColumn<QVariantMap>("more");
        QTest::addColumn<QList<QDate>>("payments");
        QTest::addColumn<QStringList>("cells");
        // The later payment, 1 March, has PaymentOrder 1 and the earlier one PaymentOrder 2, so
        // the cell must go by the date paid and not by the order.
        QTest::newRow("latest of two payments")
            << QVariantMap{{"PHICReceived", at(QDate(2024, 2, 5))}, {"ReasonDenied", "LATE FILING"}}
            << QList<QDate>{QDate(2024, 3, 1), QDate(2024, 2, 20)}
            << QStringList{"01/30/2024", "03/01/2024", "02/05/2024", "LATE FILING"};
        QTest::newRow("refiled: the refiled received date")
            << QVariantMap{{"TagRefiled", 1},
                           {"PHICReceived", at(QDate(2024, 2, 5))},
                           {"PHICRefiledReceived", at(QDate(2024, 2, 25))}}
            << QList<QDate>{} << QStringList{"01/30/2024", "", "02/25/2024", ""};
        QTest::newRow("main reason first") << QVariantMap{{"ReasonDenied", "OLD"}, {"ReasonDeniedMain", "MAIN"}}
                                           << QList<QDate>{} << QStringList{"01/30/2024", "", "", "MAIN"};
        // An empty text counts as no main reason, the same as a missing one, and the older reason
        // shows.
        QTest::newRow("empty main reason") << QVariantMap{{"ReasonDenied", "OLD"}, {"ReasonDeniedMain", ""}}
                                           << QList<QDate>{} << QStringList{"01/30/2024", "", "", "OLD"};
        // 1 January 1900 stands for no date, both as the day paid and as the received date.
        QTest::newRow("placeholder day") << QVariantMap{{"PHICReceived", at(QDate(1900, 1, 1))}}
                                         << QList<QDate>{QDate(1900, 1, 1)} << QStringList{"01/30/2024", "", "", ""};
    }

    void statusListCells() {
        QFETCH(QVariantMap, more);
        QFETCH(QList<QDate>, payments);
        QFETCH(QStringList, cells);
        // The time of 10:15 must not appear: the cell shows the day alone, 01/30/2024.
        claim("1001", "SANTOS", at(QDate(2024, 1, 30), 10, 15), more);
        for (int i = 0; i < payments.size(); ++i)
            fixture::insert("Medicare.tbMedPayment",
                            {{"IDNum", "1001"}, {"PaymentOrder", i + 1}, {"DatePaid", at(payments[i])}});
        auto* w = screen<frmStatusofClaims>("frmStatusofClaims");
        // The period is text in month/day/year form, and the claim of 30 January falls inside it.
        w->StartDate = "01/01/2024";
        w->EndDate = "01/31/2024";
        w->loadScreen();
        QCOMPARE(grdClaimStatus(w)->Rows(), 2);
        QStringList shown;
        for (int c = 0; c < 5; ++c) shown << grdClaimStatus(w)->TextMatrix(1, c);
        QCOMPARE(shown, QStringList{"1001"} + cells);
    }

    void statusListAndPrint() {
        claim("1001", "SANTOS", at(QDate(2024, 1, 30)),
              {{"PHICReceived", at(QDate(2024, 2, 5))}, {"ReasonDenied", "LATE FILING"}});
        // Transmitted on 30 March, outside the period, so the list must leave it out: heading and
        // claim 1001 make two rows.
        claim("1002", "REYES", at(QDate(2024, 3, 30)));
        fixture::insert("Medicare.tbMedPayment",
                        {{"IDNum", "1001"}, {"PaymentOrder", 1}, {"DatePaid", at(QDate(2024, 2, 20))}});
        auto* w = screen<frmStatusofClaims>("frmStatusofClaims");
        w->StartDate = "01/01/2024";
        w->EndDate = "01/31/2024";
        w->loadScreen();
        QCOMPARE(grdClaimStatus(w)->Rows(), 2);
        const QStringList expected{"1001", "01/30/2024", "02/20/2024", "02/05/2024", "LATE FILING"};
        for (int c = 0; c < 5; ++c) QCOMPARE(grdClaimStatus(w)->TextMatrix(1, c), expected[c]);
        child::press(w, "cmdPrint");
        // The print hands the window's period on to frmView as the same text, so the report covers
        // what the list shows.
        const ui::ScreenRequest& print = ui::screens().requests().last();
        QCOMPARE(print.name, QString("frmView"));
        QCOMPARE(print.properties.value("WhatReport").toInt(), 41);
        QCOMPARE(print.properties.value("StartDate").toString(), QString("01/01/2024"));
        QCOMPARE(print.properties.value("EndDate").toString(), QString("01/31/2024"));
        // a period without claims shows the headings over one empty row
        w->StartDate = w->EndDate = "06/01/2024";
        w->loadScreen();
        // The count is 2 with no claim as with one, so code can't tell an empty list by Rows();
        // the empty key cell and the disabled grid do that.
        QCOMPARE(grdClaimStatus(w)->Rows(), 2);
        QVERIFY(grdClaimStatus(w)->TextMatrix(1, 0).isEmpty());
        QVERIFY(!grdClaimStatus(w)->isEnabled());
    }
};

// Registers the class before main runs, under the name that -only takes. The .moc include below is
// needed because a Q_OBJECT class is defined in this .cpp and not in a header.
PHIC_TEST(tst_ClaimStatus)
#include "tst_ClaimStatus.moc"
