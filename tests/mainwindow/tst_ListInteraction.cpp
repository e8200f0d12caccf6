// Page changes, searching, filters, Auto Search, row selection, double click and the therapy boxes.
#include "Busy.h"
#include "Child.h"
#include "Connection.h"
#include "Fixture.h"
#include "Globals.h"
#include "ListGrid.h"
#include "Lookup.h"
#include "MainFixture.h"
#include "ScreenHost.h"
#include "Scripted.h"
#include "TestMain.h"
#include "UserSetting.h"
#include "frmMedicare.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

using namespace mainfixture;

namespace {
// Shared by all tests of the class, so a value left by an earlier test means nothing: a test that
// compares it calls countLoads first.
int loads = 0;

// Counts list loads through the status line that every load writes.
void countLoads() {
    loads = 0;
    // The lambda captures nothing and counts in the file-level variable, so the sink may outlive
    // this function. It takes the place of the sink that was set, so the status text goes only to
    // the counter while it is installed.
    ui::setStatusSink([](const QString& t) {
        // The text must match exactly; any other status text passes without being counted.
        if (t == QLatin1String("Loading List...")) ++loads;
    });
}

// Reads one claim flag straight from the database, so a test can tell what a box wrote from what
// it shows. Table and column names cannot be bound as parameters and are put into the SQL text,
// which is why callers pass literals; the key is bound.
int flag(const QString& table, const QString& column, const QString& key) {
    return db::lookupInt(QStringLiteral("SELECT %1 AS f FROM %2 WHERE IDNum = ?").arg(column, table), {key}, "f");
}

// A search button's own state (the page's frame disables every control of the pages not shown).
bool on(frmMedicare* w, int i) {
    // isEnabledTo stops below the given ancestor, so the disabled frame of a hidden page does not
    // count. Plain isEnabled() would report false for every page except the current one.
    return child::of<QPushButton>(w, "cmdSearch_", i)->isEnabledTo(child::of<QFrame>(w, "frmMain_", i));
}

// Stands in for a mouse click without needing a visible window. The row is made current before the
// signal goes out, so a handler that asks the grid for its row finds the clicked one. Rows count
// from 1, as row 0 is the heading.
void clickRow(ListGrid* grid, int row) {
    grid->setRow(row);
    emit grid->rowClicked(row);
}
}  // namespace

// Drives the main window through its named child controls and checks three things: what the window
// then shows, what reached the database, and which screens or messages were asked for. Each test
// starts from the records of init, adds its own before the list is loaded, and builds its own
// window.
class tst_ListInteraction : public QObject {
    Q_OBJECT
private slots:
    // The row numbers in the tests rest on these records: on page 0 AQUINO (2612000001) is row 1
    // and BAUTISTA (2612000002) is row 2. Another admission here, or a name that sorts earlier,
    // would shift the rows the tests click.
    void init() {
        fixture::resetProgram();
        patient("H1", "AQUINO", "ANA", "F");
        patient("H2", "BAUTISTA", "BEN", "M");
        admission("2612000001", "H1", today().addDays(-3));
        admission("2612000002", "H2", today().addDays(-2));
        // Only the second claim gets a Claim Form 1; rowClickFollowsClaimForm1 needs one claim
        // with and one without.
        form1("2612000002");
        // An out-patient visit of the first patient. It does not appear on page 0, where a search
        // for AQUINO finds a single row, but therapyBoxes posts it and
        // doubleClickOpensTheAvailmentHistory relies on H1 being in the list of page 1.
        visit("261200005B", "H1", today().addSecs(8 * 3600));
    }

    // A search switches its button off, and a changed filter or search text switches it on again.
    // The Discharge page is taken through both ways first, then the filters of the other pages.
    void searchButtonsAndFilters() {
        frmMedicare* w = window();
        child::of<QTabWidget>(w, "ssTabMed")->setCurrentIndex(2);
        child::of<QPushButton>(w, "cmdSearch_", 2)->click();
        QVERIFY(!child::of<QPushButton>(w, "cmdSearch_", 2)->isEnabled());
        child::of<QRadioButton>(w, "optMale_", 1)->click();  // "Male" of the Discharge page
        QVERIFY(child::of<QPushButton>(w, "cmdSearch_", 2)->isEnabled());
        child::of<QPushButton>(w, "cmdSearch_", 2)->click();
        QTest::keyClicks(child::of<QLineEdit>(w, "txtSearch_", 2), "x");
        QVERIFY(child::of<QPushButton>(w, "cmdSearch_", 2)->isEnabled());
        // each filter enables its own page's button
        for (int page : {1, 3, 4}) child::of<QTabWidget>(w, "ssTabMed")->setCurrentIndex(page);
        // All five are put off by hand, so a button found on afterwards was switched on by the
        // filter of its own page. Pages 0 and 2 get no change and must stay off.
        for (QPushButton* b : child::all<QPushButton>(w, "cmdSearch_", 5)) b->setEnabled(false);
        child::of<QTabWidget>(w, "ssTabMed")->setCurrentIndex(1);
        child::of<QRadioButton>(w, "optPast")->click();
        child::of<QTabWidget>(w, "ssTabMed")->setCurrentIndex(3);
        child::of<QRadioButton>(w, "optInOut_", 1)->click();
        child::of<QTabWidget>(w, "ssTabMed")->setCurrentIndex(4);
        child::of<QRadioButton>(w, "optPT_", 2)->click();
        QVERIFY(on(w, 1) && on(w, 3) && on(w, 4));
        QVERIFY(!on(w, 0) && !on(w, 2));
    }

    // the member type loads nothing by itself, with Auto Search on or off: the next load takes it; with
    // Auto Search off a choice enables the Posted page's Search button
    void aMemberTypeLoadsNothingByItself() {
        fixture::insert("Medicare.tbMedType", {{"Code", 1}, {"Name", "Employed - Private"}});
        fixture::insert("Medicare.tbMedType", {{"Code", 3}, {"Name", "Individually Paying"}});
        frmMedicare* w = window();
        countLoads();
        child::of<QTabWidget>(w, "ssTabMed")->setCurrentIndex(4);
        // The search brings the counter to 1 and switches the button off, so the button found on
        // after the choice below was enabled by that choice.
        child::of<QPushButton>(w, "cmdSearch_", 4)->click();
        QCOMPARE(loads, 1);
        auto* type = child::of<QComboBox>(w, "cmbType");
        type->setFocus();
        QTest::keyClick(type, Qt::Key_Down);
        QCOMPARE(type->currentText(), QString("Employed - Private"));
        QVERIFY(on(w, 4));
        QCOMPARE(loads, 1);
        // With Auto Search on, a text or filter change would reload at once. The member type is
        // the exception: the counter stays at 1 and the button stays off.
        w->menuItem("mnuAutoSearch")->trigger();
        QTest::keyClick(type, Qt::Key_Down);
        QCOMPARE(type->currentText(), QString("Individually Paying"));
        QVERIFY(!on(w, 4));
        QCOMPARE(loads, 1);
    }

    // The counter runs 2 for two keystrokes, 3 for the page change, 4 for the filter, still 4 for
    // a filter changed after Auto Search is off, and 5 for Refresh, which loads in either mode.
    void autoSearchReloadsOnEveryChange() {
        frmMedicare* w = window();
        // Every page is shown once before counting starts, ending on page 0, so the first showing
        // of a page plays no part in the counts. aPageShownFirstUnderAutoSearch covers that case.
        for (int page : {1, 2, 3, 4, 0}) child::of<QTabWidget>(w, "ssTabMed")->setCurrentIndex(page);
        countLoads();
        QAction* autoSearch = w->menuItem("mnuAutoSearch");
        autoSearch->trigger();
        QVERIFY(autoSearch->isChecked());
        for (int i = 0; i < 5; ++i) QVERIFY(!on(w, i));
        QTest::keyClicks(child::of<QLineEdit>(w, "txtSearch_", 0), "aq");
        QCOMPARE(loads, 2);  // one per keystroke
        // Rows() includes the heading, so 2 means one claim found.
        QCOMPARE(child::of<ListGrid>(w, "flexMSHList_", 0)->Rows(), 2);
        QCOMPARE(w->GetIDNUM(), QString("2612000001"));
        child::of<QTabWidget>(w, "ssTabMed")->setCurrentIndex(1);
        QCOMPARE(loads, 3);
        child::of<QRadioButton>(w, "optPast")->click();
        QCOMPARE(loads, 4);
        for (int i = 0; i < 5; ++i) QVERIFY(!on(w, i));
        // Turning Auto Search off gives all five pages their Search button back, and the next
        // filter change then loads nothing.
        autoSearch->trigger();
        for (int i = 0; i < 5; ++i) QVERIFY(on(w, i));
        child::of<QRadioButton>(w, "optCurrent")->click();
        QCOMPARE(loads, 4);
        w->menuItem("mnuRefresh")->trigger();
        QCOMPARE(loads, 5);
    }

    // a page first shown while Auto Search is on loads at once and has its Search button off
    void aPageShownFirstUnderAutoSearch() {
        frmMedicare* w = window();
        countLoads();
        // Switching Auto Search on loads nothing by itself; the single load counted below comes
        // from the page change.
        w->menuItem("mnuAutoSearch")->trigger();
        child::of<QTabWidget>(w, "ssTabMed")->setCurrentIndex(3);
        QCOMPARE(loads, 1);
        QVERIFY(!on(w, 3));
        w->menuItem("mnuAutoSearch")->trigger();
        QVERIFY(on(w, 3));
    }

    void searchBoxKeys() {
        frmMedicare* w = window();
        countLoads();
        // The apostrophe becomes a blank and the letters become capitals while typing, so "o'bri"
        // reads "O BRI". With Auto Search off the keystrokes load nothing.
        QTest::keyClicks(child::of<QLineEdit>(w, "txtSearch_", 0), "o'bri");
        QCOMPARE(child::of<QLineEdit>(w, "txtSearch_", 0)->text(), QString("O BRI"));
        QCOMPARE(loads, 0);
        child::of<QLineEdit>(w, "txtSearch_", 0)->clear();
        QTest::keyClicks(child::of<QLineEdit>(w, "txtSearch_", 0), "aquino");
        // Return does what the Search button does: one load, after which the button is off.
        QTest::keyClick(child::of<QLineEdit>(w, "txtSearch_", 0), Qt::Key_Return);
        QCOMPARE(loads, 1);
        QVERIFY(!child::of<QPushButton>(w, "cmdSearch_", 0)->isEnabled());
        QCOMPARE(w->GetIDNUM(), QString("2612000001"));
        child::of<QTabWidget>(w, "ssTabMed")->setCurrentIndex(4);
        QTest::keyClicks(child::of<QComboBox>(w, "cmbType"), "z");  // a type is only picked from the list
        QCOMPARE(child::of<QComboBox>(w, "cmbType")->currentIndex(), 0);
    }

    void pageChange() {
        frmMedicare* w = window();
        w->show();
        child::of<QLineEdit>(w, "txtSearch_", 0)->setFocus();
        // The page buttons are numbered from 1 and the tabs from 0, so vkCommand3 leads to page 2
        // and vkCommand4 to page 3.
        child::of<QPushButton>(w, "vkCommand3")->click();
        QCOMPARE(child::of<QTabWidget>(w, "ssTabMed")->currentIndex(), 2);
        QVERIFY(child::of<QFrame>(w, "frmMain_", 2)->isEnabled() && !child::of<QFrame>(w, "frmMain_", 0)->isEnabled());
        QVERIFY(!w->SkipSearchFocus);
        // The button of the current page carries the dark colour and the others the bright one, so
        // a page change has to restyle the button it leaves as well as the one it reaches.
        QVERIFY(child::of<QPushButton>(w, "vkCommand3")->styleSheet().contains("#000040") &&
                child::of<QPushButton>(w, "vkCommand1")->styleSheet().contains("#0000ff"));
        child::of<QPushButton>(w, "vkCommand4")->click();  // from the second change on the search box takes the focus
        QCOMPARE(w->focusWidget(), child::of<QLineEdit>(w, "txtSearch_", 3));
        // Reason and Individual Tagging only on the Posted page, by their rights; Form 1 by its right
        g().AllowReasonUnderpayment = g().AllowPHICReceivedTagging = true;
        // The rights change after the window is built and before the page change, so the checks
        // below see the menu as it stands after a change of page under the new rights.
        g().AllowForm1Entry = false;
        child::of<QTabWidget>(w, "ssTabMed")->setCurrentIndex(4);
        QVERIFY(UserSetting::isEnabled(w->menuItem("mnuReason")) &&
                UserSetting::isEnabled(w->menuItem("mnuPHICReceived")));
        QVERIFY(!UserSetting::isEnabled(w->menuItem("mnuForm1")));
        child::of<QTabWidget>(w, "ssTabMed")->setCurrentIndex(0);
        QVERIFY(!UserSetting::isEnabled(w->menuItem("mnuReason")) &&
                !UserSetting::isEnabled(w->menuItem("mnuPHICReceived")));
    }

    // Automatic computation needs both the user's right and a Claim Form 1 of the clicked claim.
    // The menu item and the toolbar button must agree, so both are checked at each step.
    void rowClickFollowsClaimForm1() {
        g().AllowAutoCompute = true;
        frmMedicare* w = window();
        w->LoadLists(0);
        ListGrid* grid = child::of<ListGrid>(w, "flexMSHList_", 0);
        clickRow(grid, 1);  // no Claim Form 1: off even with the right
        QCOMPARE(w->SelectedIDNum, QString("2612000001"));
        QVERIFY(!w->Form1Exists);
        QVERIFY(!UserSetting::isEnabled(w->menuItem("mnuAutomaticComputation")) &&
                !child::of<QAction>(w, "tbMedicare_Button", 4)->isEnabled());
        clickRow(grid, 2);
        QVERIFY(w->Form1Exists);
        QVERIFY(UserSetting::isEnabled(w->menuItem("mnuAutomaticComputation")) &&
                child::of<QAction>(w, "tbMedicare_Button", 4)->isEnabled());
        QCOMPARE(w->windowTitle(), QString("PhilHealth"));
        // one statement-of-account version is left enabled by the claim's accounts
        QVERIFY(UserSetting::isEnabled(w->menuItem("mnu_SOACompleteVer2")));
        QVERIFY(!UserSetting::isEnabled(w->menuItem("mnu_SOACompleteVer2_MultiAcct")));
        // a claim charged to a company account, with a package of the hospital
        fixture::insert("Patient_Data.tbCompanyAccount", {{"AccountNum", "A-2612000002"}, {"Company", "ACME"}});
        // The title text is found in two steps: tbPatient2 gives the claim's PackageID, P7, and
        // tbAdmPackage gives the description of that code.
        fixture::insert("Patient_Data.tbAdmPackage", {{"Code", "P7"}, {"Description", "NORMAL DELIVERY"}});
        fixture::insert("Patient_Data.tbPatient2", {{"IDNum", "2612000002"}, {"PackageID", "P7"}});
        // The same row is clicked again because the records were added after the first click. A
        // click must therefore read the claim anew even when its row is already current.
        clickRow(grid, 2);
        QCOMPARE(w->windowTitle(), QString("PhilHealth (NORMAL DELIVERY)"));
        QVERIFY(!UserSetting::isEnabled(w->menuItem("mnu_SOACompleteVer2")));
        QVERIFY(UserSetting::isEnabled(w->menuItem("mnu_SOACompleteVer2_MultiAcct")));
    }

    // Row 1 is the claim without a Claim Form 1, for which rowClickFollowsClaimForm1 finds the
    // command off. In a window made for PEL the same claim has it on.
    void rowClickForClientPel() {
        frmMedicare* w = window("PEL");
        w->LoadLists(0);
        clickRow(child::of<ListGrid>(w, "flexMSHList_", 0), 1);
        QVERIFY(UserSetting::isEnabled(w->menuItem("mnuAutomaticComputation")) &&
                child::of<QAction>(w, "tbMedicare_Button", 4)->isEnabled());
    }

    void transmittalFrames() {
        // The frame shows this employee's name for the TransUserID of a claim, last name first
        // with a blank before the comma: "LIM , LEO".
        fixture::employee("SENDER", "pw", "8", "", "", "LIM", "LEO");
        posted("2612000001", {{"PaymentDenied", 1}});  // denied, not transmitted
        posted("2612000002",
               {{"TransDate", QDateTime(QDate(2026, 11, 3), QTime(9, 0))}, {"TransUserID", "SENDER"}, {"isTagRTH", 1}});
        // Only this claim is computed, which makes it row 1 of page 3 although it is row 2 of page
        // 4.
        computed("2612000002", "SENDER", today().addSecs(3600));
        frmMedicare* w = window();
        child::of<QTabWidget>(w, "ssTabMed")->setCurrentIndex(4);
        child::of<QCheckBox>(w, "chkWithPayments")->setChecked(true);
        w->LoadLists(4);
        clickRow(child::of<ListGrid>(w, "flexMSHList_", 4), 1);
        QVERIFY(!child::of<QGroupBox>(w, "Frame3")->isHidden());
        QVERIFY(!child::of<QLabel>(w, "lblDeied")->isHidden() && child::of<QLabel>(w, "lblRTH")->isHidden());
        // The first claim has no transmitting user, so the name must be empty and not left over
        // from another claim.
        QCOMPARE(child::of<QLabel>(w, "lblName")->text(), QString());
        clickRow(child::of<ListGrid>(w, "flexMSHList_", 4), 2);
        QCOMPARE(child::of<QLabel>(w, "lblName")->text(), QString("LIM , LEO"));
        QVERIFY(child::of<QLabel>(w, "lblDeied")->isHidden() && !child::of<QLabel>(w, "lblRTH")->isHidden());
        child::of<QTabWidget>(w, "ssTabMed")->setCurrentIndex(3);
        w->LoadLists(3);
        clickRow(child::of<ListGrid>(w, "flexMSHList_", 3), 1);
        QVERIFY(!child::of<QGroupBox>(w, "Frame2")->isHidden());
        QCOMPARE(child::of<QLabel>(w, "lblTransDate")->text(), QString("11/03/2026"));
        QVERIFY(UserSetting::isEnabled(w->menuItem("mnuCF3MCP")) &&
                UserSetting::isEnabled(w->menuItem("mnuCF3NonMCP")));
    }

    // A reload shows the claim the list now highlights: its transmittal frame and therapy boxes, never
    // those of the claim selected before; and the frames appearing move none of the options beside them.
    void aReloadShowsTheHighlightedClaim() {
        fixture::employee("SENDER", "pw", "8", "", "", "LIM", "LEO");
        posted("2612000002", {{"TransDate", QDateTime(QDate(2026, 11, 3), QTime(9, 0))}, {"TransUserID", "SENDER"}});
        posted("2612000001");
        computed("2612000002", "SENDER", today().addSecs(3600));
        computed("2612000001", "SENDER", today().addSecs(3600));
        // Only this claim has the flag, so the Hemo box tells which of the two claims the window
        // is showing.
        db::shared().execute("UPDATE Patient_Data.tbPatient SET IsHemodialysis = 1 WHERE IDNum = '2612000002'");
        frmMedicare* w = window();
        w->resize(1340, 700);
        // The window needs a real size and a finished layout, or the positions compared below
        // would mean nothing. That is also why the events are processed after each step that can
        // move a control.
        w->show();
        QApplication::processEvents();
        // click() does nothing on a disabled button, and a search leaves the button disabled. The
        // helper therefore relies on the text change to enable it again; the same key twice in a
        // row on one page would not load a second time.
        auto search = [&](int page, const QString& key) {
            child::of<QLineEdit>(w, "txtSearch_", page)->setText(key);
            child::of<QPushButton>(w, "cmdSearch_", page)->click();
            QApplication::processEvents();
        };
        // Measured against the window and not the parent, so a shift of any container in between
        // is noticed too.
        auto x = [&](QWidget* option) { return option->mapTo(w, QPoint(0, 0)).x(); };
        child::of<QTabWidget>(w, "ssTabMed")->setCurrentIndex(4);
        child::of<QCheckBox>(w, "chkWithPayments")->setChecked(true);
        QApplication::processEvents();
        // Taken before a claim is selected and compared once Frame3 is visible.
        const int patientType = x(child::of<QRadioButton>(w, "optPT_", 0));
        search(4, "2612000002");
        clickRow(child::of<ListGrid>(w, "flexMSHList_", 4), 1);
        QApplication::processEvents();
        QVERIFY(!child::of<QGroupBox>(w, "Frame3")->isHidden());
        QCOMPARE(child::of<QLabel>(w, "lblName")->text(), QString("LIM , LEO"));
        QVERIFY(child::of<QCheckBox>(w, "chkHemo")->isChecked());
        QCOMPARE(x(child::of<QRadioButton>(w, "optPT_", 0)), patientType);
        search(4, "2612000001");
        QVERIFY(child::of<QGroupBox>(w, "Frame3")->isHidden());
        QCOMPARE(child::of<QLabel>(w, "lblName")->text(), QString());
        QVERIFY(!child::of<QCheckBox>(w, "chkHemo")->isChecked());
        // an empty list shows no claim
        search(4, "2612000002");
        clickRow(child::of<ListGrid>(w, "flexMSHList_", 4), 1);
        // A key that matches nothing. With no claim to write to, the boxes must be disabled as
        // well as unchecked.
        search(4, "9999999999");
        QVERIFY(child::of<QGroupBox>(w, "Frame3")->isHidden());
        QVERIFY(!child::of<QCheckBox>(w, "chkHemo")->isChecked() && !child::of<QCheckBox>(w, "chkHemo")->isEnabled());

        child::of<QTabWidget>(w, "ssTabMed")->setCurrentIndex(3);
        QApplication::processEvents();
        const int listBy = x(child::of<QRadioButton>(w, "optAll_", 2));
        search(3, "2612000002");
        // the load alone shows the highlighted claim's transmittal date
        QVERIFY(!child::of<QGroupBox>(w, "Frame2")->isHidden());
        QCOMPARE(child::of<QLabel>(w, "lblTransDate")->text(), QString("11/03/2026"));
        clickRow(child::of<ListGrid>(w, "flexMSHList_", 3), 1);
        QApplication::processEvents();
        QVERIFY(!child::of<QGroupBox>(w, "Frame2")->isHidden());
        QCOMPARE(child::of<QLabel>(w, "lblTransDate")->text(), QString("11/03/2026"));
        QCOMPARE(x(child::of<QRadioButton>(w, "optAll_", 2)), listBy);
        search(3, "2612000001");
        QVERIFY(child::of<QGroupBox>(w, "Frame2")->isHidden());
        QVERIFY(!child::of<QCheckBox>(w, "chkHemo")->isChecked());
        // Hidden rather than closed, since closing the window asks a question.
        w->hide();
    }

    // Data Entry > Exit asks the close box's question; No keeps the program open.
    void exitAsksBeforeClosing() {
        frmMedicare* w = window();
        w->show();
        scripted::Messages& m = scripted::recorder();
        // The answer is queued before the command runs, because the question is asked and answered
        // inside trigger(). False stands for No.
        m.answers.enqueue(false);
        w->menuItem("mnuExit")->trigger();
        QCOMPARE(m.asked.size(), 1);
        QCOMPARE(m.asked[0].text, QString("Are you sure to close the PhilHealth program?"));
        QVERIFY(w->isVisible());
        w->hide();
    }

    // A click on a box writes the flag of the selected claim at once: to tbPatient for an
    // admission, to tbOutPatient for a visit. Changes the program makes to the boxes itself must
    // write nothing.
    void therapyBoxes() {
        posted("261200005B");
        frmMedicare* w = window();
        w->LoadLists(0);
        clickRow(child::of<ListGrid>(w, "flexMSHList_", 0), 2);
        QVERIFY(child::of<QCheckBox>(w, "chkHemo")->isEnabled() && !child::of<QCheckBox>(w, "chkHemo")->isChecked());
        child::of<QCheckBox>(w, "chkHemo")->click();
        QCOMPARE(flag("Patient_Data.tbPatient", "IsHemodialysis", "2612000002"), 1);
        // Two clicks set the flag and take it back, so the record ends at 0.
        child::of<QCheckBox>(w, "chkChemo")->click();
        child::of<QCheckBox>(w, "chkChemo")->click();
        QCOMPARE(flag("Patient_Data.tbPatient", "IsChemo", "2612000002"), 0);
        // a page change clears the boxes and writes nothing
        child::of<QTabWidget>(w, "ssTabMed")->setCurrentIndex(1);
        QVERIFY(!child::of<QCheckBox>(w, "chkHemo")->isChecked());
        // The box was unchecked by the page change, yet the stored flag is still 1. Clearing a box
        // must not count as the user's click, or leaving a page would erase the flags of the
        // claim.
        QCOMPARE(flag("Patient_Data.tbPatient", "IsHemodialysis", "2612000002"), 1);
        // back on the claim, the focus step shows its flags again
        child::of<QTabWidget>(w, "ssTabMed")->setCurrentIndex(0);
        clickRow(child::of<ListGrid>(w, "flexMSHList_", 0), 2);
        QVERIFY(child::of<QCheckBox>(w, "chkHemo")->isChecked());
        // an out-patient claim of the Posted list writes its visit
        child::of<QTabWidget>(w, "ssTabMed")->setCurrentIndex(4);
        child::of<QCheckBox>(w, "chkWithPayments")->setChecked(true);
        // Narrows the Posted list to out-patients, so the visit posted above is row 1.
        child::of<QRadioButton>(w, "optPT_", 1)->setChecked(true);
        w->LoadLists(4);
        clickRow(child::of<ListGrid>(w, "flexMSHList_", 4), 1);
        child::of<QCheckBox>(w, "chkRT")->click();
        QCOMPARE(flag("Patient_Data.tbOutPatient", "IsRadiotherapy", "261200005B"), 1);
        // Neither admission may get the flag, above all not 2612000001, which belongs to the same
        // patient as the visit.
        QCOMPARE(flag("Patient_Data.tbPatient", "IsRadiotherapy", "2612000001") +
                     flag("Patient_Data.tbPatient", "IsRadiotherapy", "2612000002"),
                 0);
        // an empty list leaves the boxes disabled
        child::of<QLineEdit>(w, "txtSearch_", 4)->setText("NOBODY");
        w->LoadLists(4);
        clickRow(child::of<ListGrid>(w, "flexMSHList_", 4), 1);
        QVERIFY(!child::of<QCheckBox>(w, "chkRT")->isEnabled());
    }

    // the Discharge page's boxes write the confinement chosen in its sub-list
    void therapyBoxesOfTheDischargePage() {
        patient("H3", "CRUZ", "CARLO", "M");
        // One patient with two confinements, the older entered first. The sub-list shows the
        // newest first, so this one is row 2 and 2612000004 is row 1.
        admission("2611000003", "H3", today().addDays(-40), today().addDays(-35));
        admission("2612000004", "H3", today().addDays(-10), today().addDays(-8));
        frmMedicare* w = window();
        child::of<QTabWidget>(w, "ssTabMed")->setCurrentIndex(2);
        w->LoadLists(2);
        ListGrid* confinements = child::of<ListGrid>(w, "flexMSHSubList");
        QCOMPARE(confinements->TextMatrix(2, 3), QString("2611000003"));
        clickRow(confinements, 2);
        // Forgets earlier messages, so the check below speaks only of the click on the box.
        scripted::recorder().clear();
        QVERIFY(child::of<QCheckBox>(w, "chkHemo")->isEnabled());
        child::of<QCheckBox>(w, "chkHemo")->click();
        QVERIFY(child::of<QCheckBox>(w, "chkHemo")->isChecked());
        QVERIFY2(scripted::recorder().shown.isEmpty(), qPrintable(scripted::recorder().texts().join('|')));
        QCOMPARE(flag("Patient_Data.tbPatient", "IsHemodialysis", "2611000003"), 1);
        QCOMPARE(flag("Patient_Data.tbPatient", "IsHemodialysis", "2612000004"), 0);
        // The flag just written belongs to the other confinement, so choosing this one must show
        // the box unchecked. The RT click then proves the reverse: only the newer record changes.
        clickRow(confinements, 1);
        QVERIFY(!child::of<QCheckBox>(w, "chkHemo")->isChecked());
        child::of<QCheckBox>(w, "chkRT")->click();
        QCOMPARE(flag("Patient_Data.tbPatient", "IsRadiotherapy", "2612000004"), 1);
        QCOMPARE(flag("Patient_Data.tbPatient", "IsRadiotherapy", "2611000003"), 0);
    }

    // A click on a patient of the Discharge list shows the boxes and the package of the confinement its
    // sub-list shows, the claim the boxes then write and the commands act on.
    void theDischargeListShowsTheConfinementItWrites() {
        patient("H3", "CRUZ", "CARLO", "M");
        patient("H4", "DIAZ", "DINA", "F");
        admission("2611000003", "H3", today().addDays(-40), today().addDays(-35));
        admission("2612000006", "H4", today().addDays(-9), today().addDays(-7));
        // The flag and the package belong to the first patient's confinement only, so box and
        // title both show whether the window followed the click to the other patient.
        db::shared().execute("UPDATE Patient_Data.tbPatient SET IsChemo = 1 WHERE IDNum = '2611000003'");
        fixture::insert("Patient_Data.tbAdmPackage", {{"Code", "P7"}, {"Description", "NORMAL DELIVERY"}});
        fixture::insert("Patient_Data.tbPatient2", {{"IDNum", "2611000003"}, {"PackageID", "P7"}});
        frmMedicare* w = window();
        w->resize(1340, 700);
        w->show();
        child::of<QTabWidget>(w, "ssTabMed")->setCurrentIndex(2);
        child::of<QPushButton>(w, "cmdSearch_", 2)->click();
        ListGrid* patients = child::of<ListGrid>(w, "flexMSHList_", 2);
        QCOMPARE(patients->TextMatrix(1, 2), QString("H3"));
        QCOMPARE(patients->TextMatrix(2, 2), QString("H4"));
        // A real mouse click, unlike clickRow, so the grid's own selection handling takes part. It
        // needs the window shown. The model has no heading row, hence grid row 1 is model row 0.
        auto click = [&](int row) {
            const QRect cell = patients->visualRect(patients->model()->index(row - 1, 0));
            QTest::mouseClick(patients->viewport(), Qt::LeftButton, {}, cell.center());
            QApplication::processEvents();
        };
        QCheckBox* chemo = child::of<QCheckBox>(w, "chkChemo");
        click(1);
        QCOMPARE(w->SelectedIDNum, QString("2611000003"));
        QVERIFY(chemo->isEnabled() && chemo->isChecked());
        QCOMPARE(w->windowTitle(), QString("PhilHealth (NORMAL DELIVERY)"));
        click(2);
        QCOMPARE(w->SelectedIDNum, QString("2612000006"));
        QVERIFY(!chemo->isChecked());
        QCOMPARE(w->windowTitle(), QString("PhilHealth"));
        // the box shown is the box written
        chemo->click();
        QCOMPARE(flag("Patient_Data.tbPatient", "IsChemo", "2612000006"), 1);
        // Back on the first patient the box shows the stored 1 again, and a click clears it. The
        // second patient's flag, set a moment ago, must stay 1.
        click(1);
        QVERIFY(chemo->isChecked());
        chemo->click();
        QCOMPARE(flag("Patient_Data.tbPatient", "IsChemo", "2611000003"), 0);
        QCOMPARE(flag("Patient_Data.tbPatient", "IsChemo", "2612000006"), 1);
        w->hide();
    }

    void therapyBoxWithoutItsRecord() {
        // This key exists only as a posted claim, with neither an admission nor a visit, so there
        // is no patient record for a therapy flag to go to.
        posted("2612000099D", {{"LastName", "EVANGELISTA"}});
        frmMedicare* w = window();
        child::of<QTabWidget>(w, "ssTabMed")->setCurrentIndex(4);
        child::of<QCheckBox>(w, "chkWithPayments")->setChecked(true);
        child::of<QRadioButton>(w, "optPT_", 2)->setChecked(true);
        w->LoadLists(4);
        clickRow(child::of<ListGrid>(w, "flexMSHList_", 4), 1);
        child::of<QCheckBox>(w, "chkHemo")->click();
        // When the flag cannot be stored, the box returns to unchecked and one message is shown,
        // so the screen never claims a flag that was not saved.
        QVERIFY(!child::of<QCheckBox>(w, "chkHemo")->isChecked());
        QCOMPARE(scripted::recorder().shown.size(), 1);
    }

    void doubleClickDeletesADirectFiler_data() {
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("yes, with the data-entry right") << true << true << true;
        QTest::newRow("no") << true << false << false;
        // Deleting depends on the answer alone; the data-entry right makes no difference.
        QTest::newRow("yes, without the data-entry right") << false << true << true;
    }
    void doubleClickDeletesADirectFiler() {
        QFETCH(bool, right);
        QFETCH(bool, answer);
        QFETCH(bool, deleted);
        posted("2612000099D", {{"LastName", "EVANGELISTA"}});
        // A dependent record, which has to go together with the claim and stay when the answer is
        // No.
        fixture::insert("Medicare.tbMedDiagnosis", {{"IDNum", "2612000099D"}, {"DiagID", 1}});
        g().AllowDataEntry = right;
        frmMedicare* w = window();
        // Set again after the window is built, so the value of the row under test holds at the
        // double click whatever building the window does to the rights.
        g().AllowDataEntry = right;
        child::of<QTabWidget>(w, "ssTabMed")->setCurrentIndex(4);
        child::of<QCheckBox>(w, "chkWithPayments")->setChecked(true);
        child::of<QRadioButton>(w, "optPT_", 2)->setChecked(true);
        w->LoadLists(4);
        // Switched on by hand to serve as a marker: a new search switches it off, so it ends off
        // after a delete and on after a No.
        child::of<QPushButton>(w, "cmdSearch_", 4)->setEnabled(true);
        // Counted beforehand, so the comparison at the end does not depend on log rows written
        // while the window was set up.
        const int logs = db::lookupInt("SELECT COUNT(*) AS n FROM Medicare.tbMedLogs", {}, "n");
        scripted::Messages& m = scripted::recorder();
        m.answers.enqueue(answer);
        emit child::of<ListGrid>(w, "flexMSHList_", 4)->rowDoubleClicked(1);
        // the question alone, whatever the user's rights
        QCOMPARE(m.asked.size(), 1);
        QCOMPARE(m.asked[0].text, QString("Are you sure you want to delete this record?"));
        QCOMPARE(m.asked[0].title, QString("Message"));
        QVERIFY(m.texts().isEmpty());
        QCOMPARE(db::lookupExists("SELECT 1 FROM Medicare.tbMedPatient WHERE IDNum = ?", {"2612000099D"}), !deleted);
        QCOMPARE(db::lookupExists("SELECT 1 FROM Medicare.tbMedDiagnosis WHERE IDNum = ?", {"2612000099D"}), !deleted);
        QCOMPARE(db::lookupInt("SELECT COUNT(*) AS n FROM Medicare.tbMedLogs", {}, "n"), logs);  // no audit row
        QCOMPARE(child::of<QPushButton>(w, "cmdSearch_", 4)->isEnabled(),
                 !deleted);  // the list is searched again after a delete
        // The deleted claim was the only one in this list, so the reloaded list has no current
        // claim and its key is empty.
        if (deleted) QCOMPARE(w->GetIDNUM(), QString());
    }

    // A double click asks for the frmPatientAccount screen with the patient's hospital number, not
    // the claim's key: row 2 of page 0 gives H2 and row 1 of page 1 gives H1.
    void doubleClickOpensTheAvailmentHistory() {
        frmMedicare* w = window();
        w->LoadLists(0);
        child::of<ListGrid>(w, "flexMSHList_", 0)->setRow(2);
        emit child::of<ListGrid>(w, "flexMSHList_", 0)->rowDoubleClicked(2);
        QVERIFY(scripted::recorder().asked.isEmpty());
        QCOMPARE(ui::screens().requests().last().name, QString("frmPatientAccount"));
        QCOMPARE(ui::screens().requests().last().properties.value("HospNum").toString(), QString("H2"));
        child::of<QTabWidget>(w, "ssTabMed")->setCurrentIndex(1);
        w->LoadLists(1);
        emit child::of<ListGrid>(w, "flexMSHList_", 1)->rowDoubleClicked(1);
        QCOMPARE(ui::screens().requests().last().properties.value("HospNum").toString(), QString("H1"));
        // The requests are counted because last() would go on returning the H1 request; an
        // unchanged count shows that a double click on the Discharge page opens nothing.
        const int opened = int(ui::screens().requests().size());
        child::of<QTabWidget>(w, "ssTabMed")->setCurrentIndex(2);
        emit child::of<ListGrid>(w, "flexMSHList_", 2)->rowDoubleClicked(1);
        QCOMPARE(int(ui::screens().requests().size()), opened);
    }
};

PHIC_TEST(tst_ListInteraction)
#include "tst_ListInteraction.moc"
