// The relative value scale window between its callers, on the demo hospital: the all-case-rates
// computation receives the pick; the main window's browse hides OK for its showing only.
#include "Components.h"
#include "Connection.h"
#include "EveryScreen.h"
#include "Fixture.h"
#include "Globals.h"
#include "ScreenHost.h"
#include "Scripted.h"
#include "Settings.h"
#include "Setup.h"
#include "TestMain.h"
#include "frmMedicare.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

namespace {
const QString kClaim = QStringLiteral("2612000101");

// In the scale window: the appendectomy under the digestive system, picked by OK.
void pickAppendectomy(QWidget* rvs) {
    QVERIFY(!rvs->findChild<QPushButton*>("cmdOK")->isHidden());
    auto* tree = rvs->findChild<QTreeView*>("tvRVS");
    const QModelIndexList found = tree->model()->match(tree->model()->index(0, 0), Qt::DisplayRole, "APPENDECTOMY", -1,
                                                       Qt::MatchExactly | Qt::MatchRecursive);
    QCOMPARE(found.size(), 1);
    tree->setCurrentIndex(found.first());
    QCOMPARE(rvs->findChild<QLabel*>("lblRUV")->text(), QString("120"));
    rvs->findChild<QPushButton*>("cmdOK")->click();
}
}  // namespace

class tst_RelativeValuePick : public QObject {
    Q_OBJECT
private slots:
    void init() {
        fixture::resetProgram();
        QVERIFY(screenstest::logInToTheDemo());
        screenstest::registerEveryScreen();
    }
    void cleanup() { ui::screens().reset(); }

    void theComputationReceivesThePickAfterABrowse() {
        // the browse from the main window: OK hidden while it shows, nothing read back
        bool okHidden = false;
        ui::screens().script(
            "frmRVS", [&okHidden](QWidget* rvs) { okHidden = rvs->findChild<QPushButton*>("cmdOK")->isHidden(); });
        auto* main = static_cast<frmMedicare*>(ui::screens().screen("frmMedicare"));
        main->menuItem("mnuRUV")->trigger();
        QVERIFY(okHidden);
        // the next opening, from the computation: OK shown, the pick written into the screen
        QString code, points;
        ui::screens().script("frmRVS", pickAppendectomy);
        ui::screens().script("frmMedComputationACR", [&code, &points](QWidget* w) {
            w->findChild<QPushButton*>("cmdRUV")->click();
            code = w->findChild<QLabel*>("lblRVS")->text();
            points = w->findChild<QLabel*>("lblRUV")->text();
        });
        ui::screens().open("frmMedComputationACR", {{"IdNum", kClaim}});
        QCOMPARE(code, QString("44950 "));
        QCOMPARE(points, QString("120 "));
        QCOMPARE(ui::screens().property("frmRVS", "RVSClassification").toString(), QString("_44"));
    }
};

PHIC_TEST(tst_RelativeValuePick)
#include "tst_RelativeValuePick.moc"
