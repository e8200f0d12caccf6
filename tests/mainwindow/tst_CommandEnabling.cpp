// Command enabling per page and rights, the toolbar dispatch, and the menu rights of the real window.
#include "Child.h"
#include "CommandsFixture.h"
#include "Components.h"
#include "Connection.h"
#include "Fixture.h"
#include "Globals.h"
#include "MainFixture.h"
#include "MenuCatalogue.h"
#include "ScreenHost.h"
#include "Scripted.h"
#include "Startup.h"
#include "TestMain.h"
#include "UserSetting.h"
#include "frmMedicare.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>

using namespace mainfixture;
using commands::press;

namespace {
// The right flags by their MenuIDs.
void setFlags(bool on) {
    // The rights go straight into the shared Globals, without rows in the rights table or a
    // UserSetting pass. AllowForm1Entry and AllowReasonUnderpayment are not touched here, so a
    // test that depends on them must set them itself.
    Globals& s = g();
    s.AllowDataEntry = s.AllowAutoCompute = s.AllowPaymentEntry = s.AllowSOA = s.AllowForm3 = s.AllowForm2 =
        s.AllowTransmittalReport = on;
}

// Toolbar button and its menu item, read together: "bm" = both enabled, "b" only the button, "-" neither.
QString state(frmMedicare* w, int button, const char* item) {
    // The button is read from its own QAction, the menu item through UserSetting::isEnabled, so
    // the two can disagree. Besides the results named above there is "m", for a menu item enabled
    // while its button is not.
    const bool b = child::of<QAction>(w, "tbMedicare_Button", button)->isEnabled(),
               m = UserSetting::isEnabled(w->menuItem(QLatin1String(item)));
    return b && m ? "bm" : b ? "b" : m ? "m" : "-";
}

// Joins eight states in button order, leaving out 1 and the separators 2, 6 and 8. In "- bm - - bm
// bm - bm" the enabled pairs are therefore 4, 9, 10 and 12. A change of order here shifts the
// meaning of the expected strings in the table below.
QString row(frmMedicare* w) {
    return QStringList({state(w, 3, "mnuMedicareDataEntry"), state(w, 4, "mnuAutomaticComputation"),
                        state(w, 5, "mnuFeeAdjustment"), state(w, 7, "mnuPaymentEntry"), state(w, 9, "mnuSOAComplete"),
                        state(w, 10, "mnuForm3"), state(w, 11, "mnuMedicareClaim"),
                        state(w, 12, "mnuTransmittalReport")})
        .join(' ');
}
}  // namespace

// Checks the enabling from two sides: the early tests set the right flags by hand and call the
// window's enabling for a page, while the later ones write rights rows and let UserSetting work
// out flags and menu items. Both read the result from the real window's actions.
class tst_CommandEnabling : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and again before each data row, so a row cannot
    // inherit flags, rights or screen requests from the one before it.
    void init() { fixture::resetProgram(); }

    // columns: Data Entry (3), Automatic Computation (4), Fee Update (5), Payment Entry (7), SOA (9),
    // Form III and IV (10), Claim Form 2 (11), Transmittal Report (12)
    void enablingTable_data() {
        QTest::addColumn<QString>("client");
        QTest::addColumn<bool>("rights");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("expected");
        // With all rights the first three pages give the same result. Data Entry stays off there
        // although its right is granted, so the page decides as well as the right.
        QTest::newRow("in-patient, all rights") << "TEST" << true << 0 << "- bm - - bm bm - bm";
        QTest::newRow("out-patient, all rights") << "TEST" << true << 1 << "- bm - - bm bm - bm";
        QTest::newRow("discharge, all rights") << "TEST" << true << 2 << "- bm - - bm bm - bm";
        // The Computed page differs from the three before it only in Data Entry, which is now
        // enabled.
        QTest::newRow("computed, all rights") << "TEST" << true << 3 << "bm bm - - bm bm - bm";
        // Posted turns the picture round: Automatic Computation, SOA and Form III go off, Payment
        // Entry and Claim Form 2 come on. Fee Update is "-" in every row of the table.
        QTest::newRow("posted, all rights") << "TEST" << true << 4 << "bm - - bm - - bm bm";
        QTest::newRow("in-patient, no rights") << "TEST" << false << 0 << "- - - - - - - -";
        QTest::newRow("computed, no rights") << "TEST" << false << 3 << "- - - - - - - -";
        // The one row where button and menu item part: without rights on the Posted page, button
        // 11 stays enabled while mnuMedicareClaim is disabled.
        QTest::newRow("posted, no rights: button 11 stays") << "TEST" << false << 4 << "- - - - - - b -";
        // For client YV, Data Entry is enabled on pages 0 and 2 even without the right, the
        // opposite of the other client, who has it off on page 0 even with the right. On page 3 YV
        // follows the right again, as the last row shows.
        QTest::newRow("YV in-patient without data entry right") << "YV" << false << 0 << "bm - - - - - - -";
        QTest::newRow("YV discharge") << "YV" << false << 2 << "bm - - - - - - -";
        QTest::newRow("YV computed goes by the right") << "YV" << false << 3 << "- - - - - - - -";
    }
    void enablingTable() {
        QFETCH(QString, client);
        QFETCH(bool, rights);
        QFETCH(int, page);
        QFETCH(QString, expected);
        // The order matters: the window does its own enabling while loading, so the flags are set
        // after it is built and EnableDisableOptions is then called to apply them to the page.
        frmMedicare* w = window(client);
        setFlags(rights);
        w->EnableDisableOptions(page);
        QCOMPARE(row(w), expected);
    }

    void startUpAppliesTheFirstPage() {
        frmMedicare* w = window();
        setFlags(true);
        // The window must have registered this hook, and calling an empty one would fail, hence
        // the check first. Called with page 0 it has to give the same row as "in-patient, all
        // rights" above.
        QVERIFY(startup::hooks().enableDisableOptions);
        startup::hooks().enableDisableOptions(0);
        QCOMPARE(row(w), QString("- bm - - bm bm - bm"));
    }

    void toolbarForwardsToTheCommands() {
        frmMedicare* w = window();
        press(w, 12);
        QCOMPARE(ui::screens().requests().size(), 1);
        QCOMPARE(ui::screens().requests().last().name, QString("frmTransmittalReport"));
        // Buttons 1 and 5 open no screen, so the number of requests must still be 1 after both
        // presses.
        for (int none : {1, 5}) press(w, none);
        QCOMPARE(ui::screens().requests().size(), 1);
        QCOMPARE(child::of<QAction>(w, "tbMedicare_Button", 1)->toolTip(), QString("Manual Posting"));
        QCOMPARE(child::of<QAction>(w, "tbMedicare_Button", 11)->toolTip(), QString("Medicare Claim ( Form II )"));
        // buttons 2, 6 and 8 are separators: the toolbar's second, sixth and eighth items
        const QList<QAction*> bar = child::of<QToolBar>(w, "tbMedicare")->actions();
        // The action list counts from zero, so the second, sixth and eighth items are at 1, 5 and
        // 7.
        QVERIFY(bar[1]->isSeparator() && bar[5]->isSeparator() && bar[7]->isSeparator());
    }

    void rightsRowsEnableExactlyTheirItems() {
        db::shared().execute(
            "UPDATE Medicare.tbMedMenu SET Status = 0 WHERE MenuID = '20'");  // the installation hides "Reports"
        // Besides the granted rows there are two that must enable nothing: one for CLERK with
        // status 0 and one granted to another employee. The exact set compared below would show an
        // extra item if either counted.
        for (const char* id : {"1", "4", "20", "37", "144"}) right("CLERK", id, 1);
        right("CLERK", "13", 0);
        right("OTHER", "2", 1);
        frmMedicare* w = window();
        // The rights rows have to be written before this call, which turns them into flags and
        // menu states.
        UserSetting::instance().applyAll();
        QSet<QString> enabled;
        for (const menus::MenuEntry& e : menus::catalogue())
            if (QLatin1String(e.window) == QLatin1String("frmMedicare") &&
                UserSetting::isEnabled(w->menuItem(QLatin1String(e.item))))
                enabled.insert(QLatin1String(e.item));
        // the rows' items, and two the reset leaves as the window built them (SOA Complete is off from
        // the window's own enabling at loading, before any right was read)
        QCOMPARE(enabled, QSet<QString>({"mnuDataEntry", "mnuAutomaticComputation", "mnuReports",
                                         "mnuTransmittalReport", "mnuPatientLedger", "mnuOptions", "mnuUserSetting"}));
        QVERIFY(g().AllowDataEntry && g().AllowAutoCompute && g().AllowTransmittalReport && !g().AllowPaymentEntry);
        QVERIFY(w->menuItem("mnuDataEntry")->isVisible());
        // Enabled and visible are separate: "Reports" is in the enabled set through right 20, yet
        // hidden because its tbMedMenu row has status 0.
        QVERIFY(!w->menuItem("mnuReports")->isVisible());
        QVERIFY(w->menuItem("mnuRefresh")->isEnabled() && w->menuItem("mnuLock")->isEnabled());  // outside the rights
        // Carries the flags just read over to the toolbar for page 0. Buttons 4 and 12 have their
        // rights there; button 9 stays off because no SOA right was granted.
        startup::hooks().enableDisableOptions(0);
        QVERIFY(child::of<QAction>(w, "tbMedicare_Button", 4)->isEnabled() &&
                child::of<QAction>(w, "tbMedicare_Button", 12)->isEnabled() &&
                !child::of<QAction>(w, "tbMedicare_Button", 9)->isEnabled());
    }

    // An item without a number of its own follows its heading's right, and that right alone: a user
    // without rights opens none of them, not even under "Options", which the reset leaves enabled; the
    // heading's right enables it.
    void itemsWithoutANumberFollowTheirHeading_data() {
        // Each row names an item and the MenuIDs of the rights it depends on, as strings, because
        // they are bound to SQL and passed to right() in that form. The item name doubles as the
        // row's tag, so a failure names the item.
        QTest::addColumn<QString>("item");
        QTest::addColumn<QStringList>("needs");
        const QStringList dataEntry{"1"}, reports{"20"}, options{"123"};
        for (const char* item : {"mnuCF4Entry", "ClaimForm5Entry", "mnuDeleteMember", "mnuDeleteEmployer",
                                 "mnuPettyCashVoucher", "mnu_dx", "mnuBatchUpdate"})
            QTest::newRow(item) << item << dataEntry;
        for (const char* item :
             {"mnuPHICReceivable", "mnu_CF1", "mnu_CF1_Template", "mnu_CF1_Complete", "mnuCF3", "mnuClaimForm3_Rev2013",
              "mnuClaimForm3_NewPCR", "mnuClaimForm3_NewMCP", "mnuCSF", "mnu_CSFBlank", "mnu_CSFComplete", "mnuCF4",
              "mnuCF4Page1", "mnuCF4Page2", "mnu_CourseWard", "mnu_DrugsMeds", "mnuEECL"})
            QTest::newRow(item) << item << reports;
        for (const char* item : {"mnu_SOACompleteVer1", "mnu_SOACompleteVer2", "mnu_SOACompleteVer2_MultiAcct",
                                 "mnu_ESOA", "mnu_ESOA_Complete", "mnu_ER_ESOA_Printed"})
            QTest::newRow(item) << item << QStringList{"22"};
        for (const char* item : {"mnuPHICSummaryVer1", "mnuPHICSummaryVer2"})
            QTest::newRow(item) << item << QStringList{"23"};
        QTest::newRow("mnuACRFormat") << "mnuACRFormat" << QStringList{"25"};
        for (const char* item :
             {"mnuBuildFile", "mnuBuildCaseRate", "mnuBuildFilePHICDoc", "mnuChecklist", "mnuCaseRateChecklist",
              "mnuRUV", "mnuSearchLogs", "mnuModuleSetting", "mnuPrinterSetup", "mnuRecompute"})
            QTest::newRow(item) << item << options;
    }
    void itemsWithoutANumberFollowTheirHeading() {
        QFETCH(QString, item);
        QFETCH(QStringList, needs);
        frmMedicare* w = window();
        // No rights row has been written yet, so this gives the starting state of a user without
        // rights, which the first checks rely on.
        UserSetting::instance().reapplyForCurrentUser();
        QAction* a = w->menuItem(item);
        QVERIFY(a);
        // The needed ids are turned into integers by a lambda called on the spot, so that they can
        // be compared with the list from rightsOf. QList comparison also checks the order.
        QCOMPARE(UserSetting::rightsOf(item), [&] {
            QList<int> ids;
            for (const QString& id : needs) ids << id.toInt();
            return ids;
        }());
        QVERIFY(!UserSetting::isEnabled(a));
        // The count is taken just before the trigger, so the comparison shows that triggering the
        // item without its right asks for no screen.
        const auto opened = ui::screens().requests().size();
        a->trigger();
        QCOMPARE(ui::screens().requests().size(), opened);
        // Deletes the employee's old row before writing the new one, so repeated grants leave one
        // row per right and an earlier status cannot compete with the latest.
        const auto grant = [](const QString& id, int status) {
            db::shared().execute("DELETE FROM Medicare.tbMedUserSetting WHERE EmployeeID = 'CLERK' AND MenuID = ?",
                                 {id});
            right("CLERK", id, status);
        };
        // each right alone is not enough where two are named; all of them enable it
        for (const QString& id : needs) {
            if (needs.size() > 1) {
                for (const QString& other : needs) grant(other, other == id ? 1 : 0);
                UserSetting::instance().reapplyForCurrentUser();
                QVERIFY2(!UserSetting::isEnabled(a), qPrintable(id));
            }
        }
        for (const QString& id : needs) grant(id, 1);
        UserSetting::instance().reapplyForCurrentUser();
        QVERIFY(UserSetting::isEnabled(a));
        // The check by item name must agree with the state of the action itself.
        QVERIFY(UserSetting::mayOpen(item));
    }

    void visibilityGuards() {
        db::shared().execute("UPDATE Medicare.tbMedMenu SET Status = 0 WHERE MenuID IN ('144', '147')");
        frmMedicare* w = window();
        UserSetting::instance().applyAll();
        QAction* radio = w->menuItem("mnuRadioLedger");
        QVERIFY(!w->menuItem("mnuPatientLedger")->isVisible());
        QVERIFY(radio->isVisible());  // left alone by the reset; its row counts only under a shown "Patient Ledger"
        // with its guard shown the row hides it (rows come in no set order: the guard is shown here)
        db::shared().execute("DELETE FROM Medicare.tbMedMenu WHERE MenuID = '144'");
        // The row for 144 is deleted first, so the next pass has nothing left that could hide
        // "Patient Ledger" again, and the row for 147 can take effect.
        w->menuItem("mnuPatientLedger")->setVisible(true);
        UserSetting::instance().Load_MenuSetting();
        QVERIFY(!radio->isVisible());
    }

    void lockLeavesNothingOfThePreviousUser() {
        for (const char* id : {"1", "4", "6", "13", "19", "22", "25", "28", "37"}) right("CLERK", id, 1);
        frmMedicare* w = window();
        // The second user gets a login but no rights rows, so whatever is still enabled after the
        // change of user could only come from CLERK.
        fixture::employee("NEWBIE", "pw2", "8", "", "", "NUEVO", "NINA");
        UserSetting::instance().applyAll();
        // Data Entry is enabled on the Computed page but not on the first three, so page 3 is
        // chosen to have it on before the lock. Otherwise its being off afterwards would prove
        // nothing.
        child::of<QTabWidget>(w, "ssTabMed")->setCurrentIndex(3);
        QVERIFY(child::of<QAction>(w, "tbMedicare_Button", 4)->isEnabled() &&
                UserSetting::isEnabled(w->menuItem("mnuMedicareDataEntry")));
        QVERIFY(g().AllowSOA && UserSetting::isEnabled(w->menuItem("mnuCF3MCP")));
        // The script is registered before the lock is triggered, because it runs while frmStandBy
        // is open. Inside it the login has to be prepared before the OK button is clicked.
        ui::screens().script("frmStandBy", [](QWidget* standBy) {
            fixture::scriptLogin("NEWBIE", "pw2");
            standBy->findChild<QPushButton*>("vkCmdOK")->click();
        });
        const QString startDate = child::of<QLabel>(w, "Panel_", 4)->text();
        w->menuItem("mnuLock")->trigger();
        QCOMPARE(CurrentUser().EmployeeCode(), QString("NEWBIE"));
        QCOMPARE(child::of<QLabel>(w, "Panel_", 3)->text(), QString(" Current User :NUEVO , NINA"));
        // the server date panel still shows the time of start-up
        QCOMPARE(child::of<QLabel>(w, "Panel_", 4)->text(), startDate);
        const Globals& s = g();
        // Covers all nine flags, including AllowForm1Entry and AllowReasonUnderpayment, which the
        // toolbar table does not exercise.
        QVERIFY(!s.AllowDataEntry && !s.AllowAutoCompute && !s.AllowForm1Entry && !s.AllowPaymentEntry &&
                !s.AllowReasonUnderpayment && !s.AllowSOA && !s.AllowForm3 && !s.AllowForm2 &&
                !s.AllowTransmittalReport);
        for (const menus::MenuEntry& e : menus::catalogue()) {
            if (QLatin1String(e.window) != QLatin1String("frmMedicare")) continue;
            // the two items the reset leaves as the window built them, as at start-up
            if (QByteArray(e.item) == "mnuOptions" || QByteArray(e.item) == "mnuUserSetting") continue;
            QVERIFY2(!UserSetting::isEnabled(w->menuItem(QLatin1String(e.item))), e.item);
        }
        // All eight command buttons must be off, as in the row "computed, no rights". Page 4 would
        // not do here, since button 11 stays enabled there without rights.
        for (int b : {3, 4, 5, 7, 9, 10, 11, 12})
            QVERIFY2(!child::of<QAction>(w, "tbMedicare_Button", b)->isEnabled(), qPrintable(QString::number(b)));
    }
};

PHIC_TEST(tst_CommandEnabling)
#include "tst_CommandEnabling.moc"
