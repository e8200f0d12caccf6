// The buttons of the notice and list windows that lead to a main-window command follow the right that
// command needs (rights::mayUse, the rule the main window's toolbar and items follow), set the real way:
// the user's rights rows applied as at start-up and Lock.
//
// Windows of this folder that open another screen: the nearly elapsed claims (data entry, Parts III and
// IV, the Transmittal Report, its own list) and the returned claims list (none but Exit) are walked here.
// The others open only their own printout (frmView, frmView2) or belong to the Transmittal Report, which
// one reaches only with its right: the list of claims for transmittal, the batches, the electronic file.
#include "Child.h"
#include "CommandRights.h"
#include "Components.h"
#include "Connection.h"
#include "Fixture.h"
#include "Globals.h"
#include "ListGrid.h"
#include "Lookup.h"
#include "ScreenHost.h"
#include "Scripted.h"
#include "TestMain.h"
#include "TransmittalScreens.h"
#include "TransmittalTestSupport.h"
#include "UserSetting.h"
#include "frmNearlyElapsedClaims.h"

#include <QPushButton>
#include <QTest>

// The screens' controls, found by their object names.
namespace {
ListGrid* grdElapsed(const QObject* w) { return child::of<ListGrid>(w, "grdElapsed"); }
}  // namespace

namespace {
// The rights rows a user may hold that set a command's flag, by MenuID; 0 is no row at all.
const QList<int> kRights = {0, 1, 4, 6, 9, 13, 19, 22, 25, 28, 37};

struct Button {
    const char* window;
    const char* button;
    int right;  // the MenuID whose row the button needs; 0: none
};
// Every button of the walked windows. Data Entry opens the claim's direct-filing entry like the main
// window's Data Entry (1); Print Part 3 and 4 prints and marks Parts III and IV like "Form III and IV"
// (25); the Transmittal Report needs its own right (37); the window's own list and Close need none.
const QList<Button> kButtons = {
    {"frmNearlyElapsedClaims", "cmdDataEntry", 1},    {"frmNearlyElapsedClaims", "cmdPart34", 25},
    {"frmNearlyElapsedClaims", "cmdTransmittal", 37}, {"frmNearlyElapsedClaims", "cmdPrintElapse", 0},
    {"frmNearlyElapsedClaims", "cmdClose", 0},        {"frmRTHList", "cmdExit", 0},
};

// The user holds exactly this rights row (0: none), applied as Lock applies it.
void holdOnly(int menuId) {
    db::shared().execute("DELETE FROM Medicare.tbMedUserSetting WHERE EmployeeID = 'E01'");
    if (menuId)
        fixture::insert("Medicare.tbMedUserSetting",
                        {{"EmployeeID", "E01"}, {"MenuID", QString::number(menuId)}, {"Status", 1}});
    UserSetting::instance().reapplyForCurrentUser();
}

QWidget* shown(const QString& name) {
    auto* w = static_cast<ui::Screen*>(ui::screens().screen(name));
    w->loadScreen();
    return w;
}
}  // namespace

class tst_CommandRights : public QObject {
    Q_OBJECT
private slots:
    void init() {
        fixture::resetProgram();
        transmittal::registerScreens();
        g().ClientName = "TEST";
        fixture::employee("E01", "pw", "8", "", "");
        fixture::login("E01", "pw");
        fixture::insert("Medicare.tbMedType", {{"Code", 1}, {"Name", "SSS"}});
        const QDateTime discharged(QDate::currentDate().addDays(-50), QTime(10, 0));
        fixture::insert("Medicare.tbMedPatient", {{"IDNum", "1001"},
                                                  {"LastName", "CRUZ"},
                                                  {"FirstName", "ANA"},
                                                  {"MemberType", "1"},
                                                  {"AdmDate", discharged.addDays(-3)},
                                                  {"DcrDate", discharged}});
        fixture::insert("Medicare.tbMedActual", {{"IDNum", "1001"}, {"UserID", "COMP"}, {"CountPrinting", 0}});
    }

    // one row per window, button and rights row held: the button is on only with the row it needs
    void buttonsFollowTheRightOfTheirCommand_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("held");
        QTest::addColumn<bool>("enabled");
        for (const Button& b : kButtons)
            for (int held : kRights)
                QTest::addRow("%s %s, right %d", b.window, b.button, held)
                    << b.window << b.button << held << (b.right == 0 || b.right == held);
    }
    void buttonsFollowTheRightOfTheirCommand() {
        QFETCH(QString, window);
        QFETCH(QString, button);
        QFETCH(int, held);
        QFETCH(bool, enabled);
        holdOnly(held);
        auto* b = shown(window)->findChild<QPushButton*>(button);
        QVERIFY(b);
        QCOMPARE(b->isEnabled(), enabled);
    }

    // the fault: a user with no rights printed and marked Parts III and IV, opened the direct-filing
    // entry and the Transmittal Report from the notice
    void withoutTheRightsTheCommandsDoNothing() {
        holdOnly(0);
        auto* w = static_cast<frmNearlyElapsedClaims*>(shown("frmNearlyElapsedClaims"));
        grdElapsed(w)->setRow(1);
        QCOMPARE(w->selectedClaim().trimmed(), QString("1001"));
        ui::screens().unregisterScreen("frmTransmittalReport");  // the request is what counts here
        ui::screens().clearRequests();
        child::press(w, "cmdDataEntry");
        child::press(w, "cmdPart34");
        child::press(w, "cmdTransmittal");
        QVERIFY(ui::screens().requests().isEmpty());
        QCOMPARE(db::lookupInt("SELECT CountPrinting AS n FROM Medicare.tbMedActual WHERE IDNum = '1001'", {}, "n"), 0);
        // the rights the main window's commands need open them from here too
        for (int id : {1, 25, 37})
            fixture::insert("Medicare.tbMedUserSetting",
                            {{"EmployeeID", "E01"}, {"MenuID", QString::number(id)}, {"Status", 1}});
        UserSetting::instance().reapplyForCurrentUser();
        QVERIFY(rights::mayUse(rights::Command::DataEntry) && rights::mayUse(rights::Command::PartsThreeAndFour) &&
                rights::mayUse(rights::Command::TransmittalReport));
        child::press(w, "cmdDataEntry");
        child::press(w, "cmdPart34");
        child::press(w, "cmdTransmittal");
        QStringList opened;
        for (const auto& r : ui::screens().requests()) opened << r.name;
        QCOMPARE(opened, (QStringList{"frmDirect", "frmView", "frmTransmittalReport"}));
        QCOMPARE(db::lookupInt("SELECT CountPrinting AS n FROM Medicare.tbMedActual WHERE IDNum = '1001'", {}, "n"), 1);
    }
};

PHIC_TEST(tst_CommandRights)
#include "tst_CommandRights.moc"
