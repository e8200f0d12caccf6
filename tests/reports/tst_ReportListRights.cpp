// The reports window's items as the installation's and the user's rights rows leave them, applied at
// each opening of the window.
#include "Connection.h"
#include "Globals.h"
#include "MenuCatalogue.h"
#include "ReportMenu.h"
#include "ReportsFixture.h"
#include "ScreenHost.h"
#include "TestMain.h"
#include "UserSetting.h"
#include "frmReportList.h"

#include <QAction>
#include <QMenuBar>
#include <QTest>

class tst_ReportListRights : public QObject {
    Q_OBJECT
private slots:
    void init() { reportsfixture::start(); }

    void itemStates_data() {
        QTest::addColumn<QString>("client");
        QTest::addColumn<QStringList>("installation");  // "all": every number "True" in both tables
        QTest::addColumn<QStringList>("user");
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("reachable");
        QTest::addColumn<bool>("enabled");
        const QStringList none;
        QTest::newRow("shown and allowed")
            << "TEST" << QStringList{"188:True", "104:True"} << QStringList{"104:True"} << "mnuDenied" << true << true;
        QTest::newRow("shown, the user without rows")
            << "TEST" << QStringList{"188:True", "104:True"} << none << "mnuDenied" << true << false;
        QTest::newRow("shown, the user refused") << "TEST" << QStringList{"188:True", "104:True"}
                                                 << QStringList{"104:False"} << "mnuDenied" << true << false;
        QTest::newRow("hidden by its row") << "TEST" << QStringList{"188:True", "104:False"} << QStringList{"104:True"}
                                           << "mnuDenied" << false << true;
        QTest::newRow("no row of the installation")
            << "TEST" << QStringList{"188:True"} << QStringList{"104:True"} << "mnuDenied" << false << true;
        QTest::newRow("Machine Fee stays enabled without a user row")
            << "TEST" << QStringList{"188:True", "172:True", "227:True"} << none << "mnuMachineFee" << true << true;
        QTest::newRow("Monthly PHIC Report stays enabled without a user row")
            << "TEST" << QStringList{"188:True", "228:True"} << none << "mnuMonthlyPHICReport" << true << true;
        QTest::newRow("an item without a number keeps its design state")
            << "TEST" << QStringList{"188:True"} << none << "mnuRTH" << true << true;
        QTest::newRow("its own row says True, its sub-menu hidden")
            << "TEST" << QStringList{"188:True", "189:False", "190:True"} << QStringList{"190:True"}
            << "mnuDailyMedCensusIP" << false << true;
        QTest::newRow("243 enables the in-patient census")
            << "TEST" << QStringList{"188:True", "189:True", "190:True"} << QStringList{"243:True"}
            << "mnuDailyMedCensusIP" << true << true;
        QTest::newRow("244 shows and enables the out-patient census")
            << "TEST" << QStringList{"188:True", "189:True", "244:True"} << QStringList{"244:True"}
            << "mnuDailyMedCensusOP" << true << true;
        QTest::newRow("a top menu without its row hides everything below")
            << "TEST" << QStringList{"104:True"} << QStringList{"104:True"} << "mnuDenied" << false << true;
        for (const char* never : {"mnuMonthlyOR", "mnuEDLogs", "mnuPaymentAPVPosted", "mnuDeptReceivable",
                                  "mnuProcessPerformance1", "mnuWithHoldingTax", "mnuARMTYORIG", "mnuACaseRate"})
            QTest::newRow(qPrintable(QStringLiteral("never shown: ") + never))
                << "TEST" << QStringList{"all"} << none << never << false
                << (QLatin1String(never) != "mnuPaymentAPVPosted");
        QTest::newRow("daily summary, its row True")
            << "TEST" << QStringList{"all"} << none << "mnuDailySummOfPhicClaims" << true << true;
        QTest::newRow("daily summary, its row False")
            << "TEST" << QStringList{"188:True", "200:True", "230:False"} << QStringList{"230:True"}
            << "mnuDailySummOfPhicClaims" << false << true;
        QTest::newRow("payment collection at a client outside the six")
            << "TEST" << QStringList{"all"} << none << "mnuPaymentCollection" << true << true;
        QTest::newRow("claims in progress at a client outside the six")
            << "WAM" << QStringList{"all"} << none << "mnuBackLog" << true << true;
        QTest::newRow("payment collection at a client with its report")
            << "ZEH" << QStringList{"all"} << none << "mnuPaymentCollection" << true << true;
        QTest::newRow("claims in progress at a client with its report")
            << "TANOK" << QStringList{"all"} << none << "mnuBackLog" << true << true;
        QTest::newRow("everything allowed")
            << "TEST" << QStringList{"all"} << none << "mnuUnprintedClaimIN" << true << true;
    }
    void itemStates() {
        QFETCH(QString, client);
        QFETCH(QStringList, installation);
        QFETCH(QStringList, user);
        QFETCH(QString, item);
        QFETCH(bool, reachable);
        QFETCH(bool, enabled);
        g().ClientName = client;
        if (installation == QStringList{"all"})
            reportsfixture::everythingAllowed();
        else
            reportsfixture::installationRows(installation);
        reportsfixture::userRows(user);
        frmReportList* w = reportsfixture::open();
        QCOMPARE(w->isReachable(item), reachable);
        QCOMPARE(UserSetting::isEnabled(w->menuItem(item)), enabled);
    }

    // An installation without rows: the three menus hidden, an empty menu bar over the banner.
    void emptyInstallation() {
        reportsfixture::installationRows({});
        frmReportList* w = reportsfixture::open();
        for (QAction* a : w->menuBar()->actions()) QVERIFY2(!a->isVisible(), qPrintable(a->objectName()));
        for (const reports::menu::Entry& e : reports::menu::table()) QVERIFY(!w->isReachable(e.control));
    }

    // Rows changed while the window is closed count at its next opening.
    void rowsReadAgainAtEachOpening() {
        reportsfixture::installationRows({"188:True", "104:False"});
        reportsfixture::userRows({"104:False"});
        frmReportList* w = reportsfixture::open();
        QVERIFY(!w->isReachable("mnuDenied"));
        db::shared().execute("UPDATE Medicare.tbMedMenu SET Status = 1 WHERE MenuID = '104'");
        db::shared().execute("UPDATE Medicare.tbMedUserSetting SET Status = 1 WHERE MenuID = '104'");
        QVERIFY(!w->isReachable("mnuDenied"));
        reportsfixture::open();
        QVERIFY(w->isReachable("mnuDenied"));
        QVERIFY(UserSetting::isEnabled(w->menuItem("mnuDenied")));
    }

    // An item the rights steps leave alone is back in its design state at each opening, whatever an
    // earlier row made of it: Machine Fee disabled by the clerk's row, enabled once the row is gone.
    void designStateAtEachOpening() {
        reportsfixture::userRows({"227:False"});
        frmReportList* w = reportsfixture::open();
        QVERIFY(!UserSetting::isEnabled(w->menuItem("mnuMachineFee")));
        db::shared().execute("DELETE FROM Medicare.tbMedUserSetting WHERE MenuID = '227'");
        reportsfixture::open();
        QVERIFY(UserSetting::isEnabled(w->menuItem("mnuMachineFee")));
    }

    // Loading the window again runs the four steps over both windows and the user's right flags: the
    // main window's items and the flags follow the rows as they read now, whatever the main window or
    // an earlier pass had made of them.
    void reloadingAppliesTheRightsToBothWindowsAndTheFlags() {
        ui::screens().registerScreen("frmMedicare", [] {
            auto* w = new QWidget;
            w->setObjectName("frmMedicare");
            // the main window's catalogue items, each an action of its name
            for (const menus::MenuEntry& e : menus::catalogue()) {
                if (QLatin1String(e.window) != QLatin1String("frmMedicare") ||
                    w->findChild<QAction*>(QLatin1String(e.item)))
                    continue;
                auto* a = new QAction(w);
                a->setObjectName(QLatin1String(e.item));
            }
            return w;
        });
        QWidget* main = ui::screens().screen("frmMedicare");
        reportsfixture::installationRows({"1:True", "20:True", "188:True"});
        reportsfixture::userRows({"1:False", "20:True", "28:True"});
        reportsfixture::open();  // the first loading
        QAction* dataEntry = main->findChild<QAction*>("mnuDataEntry");
        QAction* reportsMenu = main->findChild<QAction*>("mnuReports");
        QAction* payments = main->findChild<QAction*>("mnuPaymentEntry");
        // the main window's own rules and a later row change what the next loading must redo
        UserSetting::setEnabled(dataEntry, true);
        UserSetting::setEnabled(payments, true);
        g().AllowDataEntry = g().AllowPaymentEntry = true;
        db::shared().execute("UPDATE Medicare.tbMedUserSetting SET Status = 0 WHERE MenuID = '28'");
        reportsfixture::open();
        QVERIFY(!UserSetting::isEnabled(dataEntry));
        QVERIFY(UserSetting::isEnabled(reportsMenu));
        QVERIFY(!UserSetting::isEnabled(payments));  // no row: the reset's state
        QVERIFY(!g().AllowDataEntry);
        QVERIFY(!g().AllowPaymentEntry);
        QVERIFY(!g().AllowForm2);
        QVERIFY(dataEntry->isVisible() && reportsMenu->isVisible());
        QVERIFY(!main->findChild<QAction*>("mnuForm1")->isVisible());  // no installation row: hidden
    }

    // The start-up's pass builds the window and applies the rows it reads to its items; the first opening
    // shows them as read then, and rows changed since count from the second opening on.
    void firstOpeningShowsTheStartUpsRights() {
        reportsfixture::installationRows({"188:True", "104:True", "105:True"});
        reportsfixture::userRows({"104:False", "105:True"});
        UserSetting::instance().applyAll();
        QVERIFY(ui::screens().isLoaded("frmReportList"));
        db::shared().execute("UPDATE Medicare.tbMedUserSetting SET Status = 1 WHERE MenuID = '104'");
        db::shared().execute("UPDATE Medicare.tbMedMenu SET Status = 0 WHERE MenuID = '105'");
        frmReportList* w = reportsfixture::open();
        QVERIFY(w->isReachable("mnuDenied"));
        QVERIFY(!UserSetting::isEnabled(w->menuItem("mnuDenied")));
        QVERIFY(w->isReachable("mnuRefund"));
        reportsfixture::open();
        QVERIFY(UserSetting::isEnabled(w->menuItem("mnuDenied")));
        QVERIFY(!w->isReachable("mnuRefund"));
    }

    // After Lock the rights of the user now logged in reach the window's items at once.
    void lockReappliesTheUsersRows() {
        reportsfixture::installationRows({"188:True", "104:True"});
        reportsfixture::userRows({"104:True"});
        frmReportList* w = reportsfixture::open();
        QVERIFY(UserSetting::isEnabled(w->menuItem("mnuDenied")));
        db::shared().execute("UPDATE Medicare.tbMedUserSetting SET Status = 0 WHERE MenuID = '104'");
        UserSetting::instance().reapplyForCurrentUser();
        QVERIFY(!UserSetting::isEnabled(w->menuItem("mnuDenied")));
    }
};

PHIC_TEST(tst_ReportListRights)
#include "tst_ReportListRights.moc"
