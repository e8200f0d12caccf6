// Windows of the demo hospital as a new user meets them on a laptop's 1366×768 screen: the main window
// holds still when its notification buttons come, and Hospital Information opens on the demo's own
// settings without a complaint and shows every box's text whole.
#include "Child.h"
#include "Connection.h"
#include "LaptopScreen.h"
#include "ListGrid.h"
#include "Road.h"
#include "ScreenHost.h"
#include "Scripted.h"
#include "TestMain.h"
#include "frmMedicare.h"

#include <QApplication>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

/// The boxes of a window whose text is drawn cut: a box needs its text's width inside its frame and
/// the margins the box keeps on both sides of its text.
QStringList cutBoxes(QWidget* window) {
    QStringList cut;
    for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
        if (!box->isVisible() || box->text().isEmpty()) continue;
        QStyleOptionFrame frame;
        frame.initFrom(box);
        frame.rect = box->rect();
        frame.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, box) : 0;
        const QMargins margins = box->textMargins();
        const int room = box->style()->subElementRect(QStyle::SE_LineEditContents, &frame, box).width() -
                         margins.left() - margins.right() - 2 * 2;  // the box's own 2 pixels each side
        const int need = box->fontMetrics().horizontalAdvance(box->text());
        if (need > room)
            cut << QStringLiteral("%1 \"%2\" %3px in %4px").arg(box->objectName(), box->text()).arg(need).arg(room);
    }
    return cut;
}

}  // namespace

class tst_DemoWindows : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> folder;

private slots:
    void init() {
        folder = std::make_unique<QTemporaryDir>();
        road::setUp(*folder);
    }
    void cleanup() { road::tearDown(); }

    // A login on a day when no claim is nearly elapsed (the demo's nearly elapsed claim transmitted): no
    // notification button shows. The demo holds a claim returned to the hospital: the returned claims'
    // check, a minute after login, shows its button on the toolbar, blinking. The toolbar keeps the height
    // it had at login, and the lists under it stay where the clerk aims.
    void theToolbarHoldsItsHeight() {
        db::shared().execute(
            QStringLiteral("UPDATE Medicare.tbMedPatient SET TransDate = ?, TransmittalNum = '4' WHERE IDNum = ?"),
            {QDateTime(QDate(2026, 11, 20), QTime(9, 0)), QStringLiteral("2610000104")});
        frmMedicare* w = road::openMainWindow();
        QVERIFY(w);
        w->resize(laptop::kScreen);
        QApplication::processEvents();
        auto* toolbar = child::of<QToolBar>(w, "tbMedicare");
        auto* list = child::of<ListGrid>(w, "flexMSHList_", 0);
        const int height = toolbar->height();
        const QPoint listAt = list->mapTo(w, QPoint(0, 0));
        auto* returned = child::of<QToolButton>(w, "btnRTH");
        QVERIFY(!returned->isVisible());
        QVERIFY(!child::of<QToolButton>(w, "btnNotification")->isVisible());
        child::of<QTimer>(w, "TimerRTH")->setInterval(1);  // the minute after login has passed
        QTRY_VERIFY(returned->isVisible());
        QTest::qWait(1200);  // the buttons blink
        QApplication::processEvents();
        QCOMPARE(toolbar->height(), height);
        QCOMPARE(list->mapTo(w, QPoint(0, 0)), listAt);
    }

    // Options > Module Setting > Hospital Information on the demo, on a laptop's screen: the hospital's
    // account is one of the billing's company accounts, so the window opens without "Account Code does not
    // exist..." and names the company; the name, address, administrator and every other box show whole.
    void hospitalInformationOpensWhole() {
        if (!laptop::onALaptopScreen()) {
            const QString failed = laptop::runOnALaptopScreen(QStringLiteral("tst_DemoWindows"),
                                                              {QStringLiteral("hospitalInformationOpensWhole")});
            QVERIFY2(failed.isEmpty(), qPrintable(failed));
            return;
        }
        QString account, company;
        QStringList cut;
        ui::screens().script(QStringLiteral("frmHospInfo"), [&](QWidget* h) {
            QApplication::processEvents();
            account = child::of<QLineEdit>(h, "txtHospInfo6")->text();
            company = child::of<QLineEdit>(h, "txtHospInfo7")->text();
            cut = cutBoxes(h);
        });
        frmMedicare* w = road::openMainWindow();
        QVERIFY(w);
        w->menuItem(QStringLiteral("mnuHospitalInfo"))->trigger();
        QVERIFY2(road::shown().isEmpty(), qPrintable(road::shown()));
        QCOMPARE(account, QString("ACC-004"));
        QCOMPARE(company, QString("PHILIPPINE HEALTH INSURANCE CORP."));
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1String("; "))));
    }
};

PHIC_TEST(tst_DemoWindows)
#include "tst_DemoWindows.moc"
