// Menu visibility per installation and rights per user.
#include "Components.h"
#include "Connection.h"
#include "Fixture.h"
#include "Globals.h"
#include "MenuCatalogue.h"
#include "ScreenHost.h"
#include "TestMain.h"
#include "UserSetting.h"

#include <QAction>
#include <QMenu>
#include <QTest>

namespace {
// A window holding every catalogue item of its name, all enabled and visible.
QWidget* fakeWindow(const char* window) {
    auto* w = new QWidget;
    w->setObjectName(QLatin1String(window));
    QSet<QString> made;
    for (const menus::MenuEntry& e : menus::catalogue()) {
        if (QLatin1String(e.window) != QLatin1String(window) || made.contains(QLatin1String(e.item))) continue;
        made.insert(QLatin1String(e.item));
        auto* a = new QAction(QLatin1String(e.item), w);
        a->setObjectName(QLatin1String(e.item));
    }
    for (const char* extra : {"mnuPaymentAPVPosted", "mnuProcessPerformance", "mnuDeptReceivable"}) {
        if (QLatin1String(window) != QLatin1String("frmReportList")) break;
        auto* a = new QAction(QLatin1String(extra), w);
        a->setObjectName(QLatin1String(extra));
    }
    return w;
}

// An item of a window, read as the rights see it.
struct Item {
    QAction* a;
    bool isEnabled() const { return UserSetting::isEnabled(a); }
    bool isVisible() const { return a->isVisible(); }
    void setVisible(bool v) { a->setVisible(v); }
    Item* operator->() { return this; }
};
Item item(const char* window, const char* name) {
    return {UserSetting::item(QLatin1String(window), QLatin1String(name))};
}

// Takes a table away for the length of a scope, so that a read of it fails there.
struct TableAway {
    QString table;
    explicit TableAway(QString t) : table(std::move(t)) {
        db::shared().execute(QStringLiteral("ALTER TABLE Medicare.%1 RENAME TO %1_away").arg(table));
    }
    ~TableAway() { db::shared().execute(QStringLiteral("ALTER TABLE Medicare.%1_away RENAME TO %1").arg(table)); }
};

void right(const QString& employee, const QVariant& menuId, const QVariant& status) {
    fixture::insert("Medicare.tbMedUserSetting", {{"EmployeeID", employee}, {"MenuID", menuId}, {"Status", status}});
}
void shown(const QVariant& menuId, const QVariant& status) {
    fixture::insert("Medicare.tbMedMenu", {{"MenuID", menuId}, {"Status", status}});
}
}  // namespace

class tst_UserSetting : public QObject {
    Q_OBJECT
private slots:
    void init() {
        fixture::resetProgram();
        ui::screens().registerScreen("frmMedicare", [] { return fakeWindow("frmMedicare"); });
        ui::screens().registerScreen("frmReportList", [] { return fakeWindow("frmReportList"); });
        // both windows built: a window not built yet is passed over (aWindowNotBuiltIsPassedOver)
        ui::screens().screen("frmMedicare");
        ui::screens().screen("frmReportList");
        fixture::employee("CLERK", "pw");
        fixture::employee("OTHER", "pw");
        fixture::login("CLERK", "pw");
        // the cases below set the installation's rows themselves
        db::shared().execute("DELETE FROM Medicare.tbMedMenu");
    }
    void cleanup() {
        ui::screens().unregisterScreen("frmMedicare");
        ui::screens().unregisterScreen("frmReportList");
    }

    void catalogueNumbers() {
        QCOMPARE(int(menus::catalogue().size()), 237);
        QCOMPARE(QString(menus::find("1")->item), QString("mnuDataEntry"));
        QCOMPARE(QString(menus::find("188")->window), QString("frmReportList"));
        QCOMPARE(QString(menus::find("243")->item), QString("mnuDailyMedCensusIP"));
        for (const char* none : {"0", "249", "01", " 1", "", "136", "211", "248"}) QVERIFY2(!menus::find(none), none);
    }

    void withoutRowsEverythingGovernedIsOff() {
        UserSetting::instance().applyAll();
        for (const char* name : {"mnuDataEntry", "mnuReports", "mnuReportAndLogBooks", "mnuAutomaticComputation"}) {
            QVERIFY2(!item("frmMedicare", name)->isEnabled(), name);
            QVERIFY2(!item("frmMedicare", name)->isVisible(), name);
        }
        for (const char* name : {"mnuReports", "mnuLogBooks", "mnuSpecialReports"})
            QVERIFY2(!item("frmReportList", name)->isEnabled(), name);
        // the items the resets leave alone
        QVERIFY(item("frmMedicare", "mnuSOAComplete")->isEnabled() &&
                item("frmMedicare", "mnuSOAComplete")->isVisible());
        QVERIFY(item("frmMedicare", "mnuUserSetting")->isEnabled() &&
                item("frmMedicare", "mnuUserSetting")->isVisible());
        QVERIFY(item("frmMedicare", "mnuNewFormat")->isVisible());
        QVERIFY(!item("frmReportList", "mnuPaymentAPVPosted")->isVisible() &&
                !item("frmReportList", "mnuPaymentAPVPosted")->isEnabled());
        QVERIFY(!item("frmReportList", "mnuDeptReceivable")->isVisible());
        QVERIFY(!g().AllowDataEntry && !g().AllowForm2 && !g().AllowTransmittalReport);
    }

    void rowsEnableAndShowTheirItems() {
        right("CLERK", "1", 1);
        right("CLERK", "4", 1);
        right("CLERK", "13", 0);
        right("CLERK", "28", QVariant(QMetaType(QMetaType::Int)));
        right("CLERK", "129", 0);
        right("OTHER", "37", 1);  // another employee's row
        for (const char* bad : {"0", "249", "01", " 1", "", "211"}) right("CLERK", bad, 1);
        shown("1", 1);
        shown("20", 0);
        shown("129", 0);  // no visibility rule for the User Setting command
        UserSetting::instance().applyAll();
        QVERIFY(item("frmMedicare", "mnuDataEntry")->isEnabled() && g().AllowDataEntry);
        QVERIFY(item("frmMedicare", "mnuAutomaticComputation")->isEnabled() && g().AllowAutoCompute);
        QVERIFY(!item("frmMedicare", "mnuPaymentEntry")->isEnabled() && !g().AllowPaymentEntry);
        QVERIFY(!item("frmMedicare", "mnuMedicareClaim")->isEnabled() && !g().AllowForm2);  // Null is false
        QVERIFY(!item("frmMedicare", "mnuUserSetting")->isEnabled());
        QVERIFY(item("frmMedicare", "mnuUserSetting")->isVisible());
        QVERIFY(!item("frmMedicare", "mnuTransmittalReport")->isEnabled() && !g().AllowTransmittalReport);
        QVERIFY(!item("frmMedicare", "mnuDirect")->isEnabled());  // the bad numbers changed nothing
        QVERIFY(item("frmMedicare", "mnuDataEntry")->isVisible());
        QVERIFY(!item("frmMedicare", "mnuReports")->isVisible());
        QVERIFY(!g().AllowFeeUpdate);
    }

    void guardedVisibilityRows() {
        shown("193", 1);  // guard: mnuMedicareLogBook (135), not its heading mnuMedicarLogBook
        shown("244", 1);  // no guard
        shown("191", 1);  // guard mnuDailyPHICCensus (189), hidden by the reset and without a row
        shown("156", 1);  // the guard of 161, shown earlier in the same pass
        shown("161", 1);
        UserSetting::instance().applyAll();
        QVERIFY(item("frmReportList", "mnuDailyMedCensusOP")->isVisible());
        QVERIFY(item("frmReportList", "mnuUntransmittedClaims")->isVisible());
        Item sum = item("frmReportList", "mnuMedicareLogBookSum");
        item("frmReportList", "mnuMedicareLogBook")->setVisible(false);
        item("frmReportList", "mnuMedicarLogBook")->setVisible(true);
        sum.setVisible(false);
        UserSetting::instance().Load_MenuSetting();
        QVERIFY(!sum.isVisible());
        item("frmReportList", "mnuMedicareLogBook")->setVisible(true);
        UserSetting::instance().Load_MenuSetting();
        QVERIFY(sum.isVisible());
    }

    void anotherUserKeepsNothingOfThePrevious() {
        right("CLERK", "22", 1);
        right("CLERK", "1", 1);
        right("CLERK", "190", 1);
        right("CLERK", "129", 0);
        UserSetting::instance().applyAll();
        QVERIFY(g().AllowSOA && g().AllowDataEntry);
        QVERIFY(!item("frmMedicare", "mnuUserSetting")->isEnabled());
        QVERIFY(item("frmReportList", "mnuDailyMedCensusIP")->isEnabled());
        fixture::login("OTHER", "pw");  // Lock and unlock as an employee without rows
        UserSetting::instance().reapplyForCurrentUser();
        QVERIFY(!g().AllowSOA && !g().AllowDataEntry);
        QVERIFY(!item("frmMedicare", "mnuDataEntry")->isEnabled());
        QVERIFY(!item("frmReportList", "mnuDailyMedCensusIP")->isEnabled());
        QVERIFY(item("frmMedicare", "mnuUserSetting")
                    ->isEnabled());  // as the window builds it, not as the last user had it
    }

    // The start-up's pass does not build the reports window (its opening applies the rights): the
    // window's rows are passed over, the main window's items and every right flag are set.
    // Lock's pass reaches the windows that are built and builds none (the start-up's pass builds the
    // reports window to reach its items: tst_ReportListRights).
    void aWindowNotBuiltIsPassedOver() {
        right("CLERK", "1", 1);
        right("CLERK", "190", 1);  // an item of the reports window
        right("CLERK", "4", 1);
        ui::screens().release("frmReportList");
        ui::screens().registerScreen("frmReportList", []() -> QWidget* { throw std::runtime_error("built"); });
        UserSetting::instance().reapplyForCurrentUser();
        QVERIFY(!ui::screens().isLoaded("frmReportList"));
        QVERIFY(g().AllowDataEntry && g().AllowAutoCompute);
        QVERIFY(item("frmMedicare", "mnuDataEntry")->isEnabled() &&
                item("frmMedicare", "mnuAutomaticComputation")->isEnabled());
        QVERIFY(!UserSetting::item("frmReportList", "mnuDailyMedCensusIP"));
    }

    // A pass whose rights read fails ends without a message: the flags and items keep the reset state.
    void aFailedReadLeavesTheResetState() {
        right("CLERK", "1", 1);
        UserSetting::instance().applyAll();
        QVERIFY(g().AllowDataEntry && item("frmMedicare", "mnuDataEntry")->isEnabled());
        {
            const TableAway away("tbMedUserSetting");
            UserSetting::instance().applyAll();
        }
        QVERIFY(!g().AllowDataEntry);
        QVERIFY(!item("frmMedicare", "mnuDataEntry")->isEnabled());
    }
};

PHIC_TEST(tst_UserSetting)
#include "tst_UserSetting.moc"
