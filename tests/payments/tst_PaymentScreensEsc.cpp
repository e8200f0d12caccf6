// Esc on the payment screens that close on it: the screen sees every key before its controls, so Esc
// closes it whichever control has the focus (lists, pickers, combo boxes and buttons included), and
// nothing is written for it.
#include "Child.h"
#include "Connection.h"
#include "Fixture.h"
#include "Globals.h"
#include "PaymentsFixture.h"
#include "PaymentsScreens.h"
#include "ScreenHost.h"
#include "Screens.h"
#include "Scripted.h"
#include "TestMain.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QTest>

class tst_PaymentScreensEsc : public QObject {
    Q_OBJECT

private slots:
    void init() {
        fixture::resetProgram();
        core::registerScreens();
        payments::registerScreens();
        fixture::hospital();
        fixture::employee("E01", "pw");
        fixture::login("E01", "pw");
        payfix::claim("2403000001");
        scripted::recorder().clear();
    }

    void escFromEveryControl_data() {
        QTest::addColumn<QString>("screen");
        for (const char* s : {"frmPaymentList", "frmPayment", "frmPaymentBatchEntry", "frmReason", "frmORList",
                              "frmMedPaymentByPatient"})
            QTest::newRow(s) << QString(s);
    }
    void escFromEveryControl() {
        QFETCH(QString, screen);
        QStringList stayed;
        int tried = 0;
        const QVariantMap properties{{"IdNum", "2403000001"}};
        ui::screens().open(screen, properties);  // built and loaded once
        auto* w = ui::screens().screen(screen);
        for (QWidget* c : w->findChildren<QWidget*>()) {
            if (c->focusPolicy() == Qt::NoFocus || c->focusProxy()) continue;
            w->show();
            if (!c->isVisibleTo(w) || !c->isEnabledTo(w)) continue;
            ++tried;
            QTest::keyClick(c, Qt::Key_Escape);
            QApplication::processEvents();
            if (w->isVisible()) stayed << c->objectName() + "(" + c->metaObject()->className() + ")";
        }
        w->hide();
        QVERIFY(tried > 3);
        QVERIFY2(stayed.isEmpty(), qPrintable(stayed.join(", ")));
        QCOMPARE(db::shared().query("SELECT COUNT(*) AS n FROM Medicare.tbMedLogs").integer("n"), 0);
    }
};

PHIC_TEST(tst_PaymentScreensEsc)

#include "tst_PaymentScreensEsc.moc"
