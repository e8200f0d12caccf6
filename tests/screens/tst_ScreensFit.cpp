// Every screen of the program opens within a 1366×768 laptop's work area (its size and its minimum
// size), with its command buttons in sight. The screens are built and shown as they stand before their loading
// (which needs a claim or a report); what loading shows or hides is each screen's own test.
#include "Child.h"
#include "Components.h"
#include "ComputationScreens.h"
#include "Connection.h"
#include "EntryScreens.h"
#include "EveryScreen.h"
#include "Fit.h"
#include "Fixture.h"
#include "MasterfilesScreens.h"
#include "ScreenHost.h"
#include "Screens.h"
#include "Settings.h"
#include "Setup.h"
#include "TestMain.h"
#include "TransmittalScreens.h"
#include "frmMedComputationACR.h"
#include "frmMedicare.h"
#include "frmView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

namespace {

QString sizeText(QSize s) { return QStringLiteral("%1x%2").arg(s.width()).arg(s.height()); }

/// The push buttons of the window that are shown and not inside a scrolling page: the commands.
QList<QPushButton*> commands(QWidget* window) {
    QList<QPushButton*> out;
    for (QPushButton* b : window->findChildren<QPushButton*>()) {
        if (!b->isVisible()) continue;
        bool scrolls = false;
        for (QWidget* p = b->parentWidget(); p && p != window; p = p->parentWidget())
            if (qobject_cast<QScrollArea*>(p)) scrolls = true;
        if (!scrolls) out << b;
    }
    return out;
}

/// A button shows wholly: inside the window, not cut by a parent's edge.
bool inSight(const QWidget* window, const QPushButton* b) {
    const QRect where(b->mapTo(window, QPoint(0, 0)), b->size());
    return window->rect().contains(where) && b->visibleRegion() == QRegion(b->rect());
}

/// A control's caption, to name it in a message.
QString shownCaption(const QWidget* w) {
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    if (auto* g = qobject_cast<const QGroupBox*>(w)) return g->title();
    return {};
}

}  // namespace

class tst_ScreensFit : public QObject {
    Q_OBJECT
private slots:
    void init() {
        fixture::resetProgram();
        screenstest::registerEveryScreen();
    }
    void cleanup() { ui::screens().reset(); }

    void everyScreenFits_data() {
        QTest::addColumn<QString>("name");
        fixture::resetProgram();
        init();
        const QStringList names = ui::screens().registeredNames();
        QVERIFY(names.size() > 40);
        for (const QString& name : names) QTest::newRow(qPrintable(name)) << name;
        ui::screens().reset();
    }
    void everyScreenFits() {
        QFETCH(QString, name);
        const QSize room = ui::kSmallestWorkArea - ui::kWindowFrame;
        QWidget* w = ui::screens().screen(name);
        QVERIFY(w);
        w->show();
        QApplication::processEvents();
        QVERIFY2(w->width() <= room.width() && w->height() <= room.height(), qPrintable(sizeText(w->size())));
        const QSize least = w->minimumSize().expandedTo(w->minimumSizeHint());
        QVERIFY2(least.width() <= room.width() && least.height() <= room.height(), qPrintable(sizeText(least)));
        for (QPushButton* b : commands(w))
            QVERIFY2(inSight(w, b), qPrintable(QStringLiteral("%1 (%2)").arg(b->objectName(), b->text())));
        w->hide();
    }

    // The entry screens opened on a demo claim of their period, as the main window opens them: the
    // window fits with its commands in sight, and no control of the patient frame covers another.
    void theEntryScreensOpenedOnAClaimFit_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("key");
        QTest::newRow("frmOldEntry") << "frmOldEntry"
                                     << "0806000101";
        QTest::newRow("frmEntry") << "frmEntry"
                                  << "1003000102";
        QTest::newRow("frmEntryACR") << "frmEntryACR"
                                     << "2612000101";
        QTest::newRow("frmDirect") << "frmDirect"
                                   << "2612000105D";
    }
    void theEntryScreensOpenedOnAClaimFit() {
        QFETCH(QString, name);
        QFETCH(QString, key);
        QVERIFY(screenstest::logInToTheDemo());
        QWidget* w = ui::screens().open(name, {{QStringLiteral("IdNum"), key}}, ui::Modality::Modeless);
        QVERIFY(w && w->isVisible());
        QApplication::processEvents();
        const QSize room = ui::kSmallestWorkArea - ui::kWindowFrame;
        QVERIFY2(w->width() <= room.width() && w->height() <= room.height(), qPrintable(sizeText(w->size())));
        const QSize least = w->minimumSize().expandedTo(w->minimumSizeHint());
        QVERIFY2(least.width() <= room.width() && least.height() <= room.height(), qPrintable(sizeText(least)));
        for (QPushButton* b : commands(w))
            QVERIFY2(inSight(w, b), qPrintable(QStringLiteral("%1 (%2)").arg(b->objectName(), b->text())));
        auto* patient = w->findChild<QGroupBox*>(QStringLiteral("fraPatInfo"));
        QVERIFY(patient);
        QList<QWidget*> shown;
        for (QWidget* c : patient->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (c->isVisible()) shown << c;
        for (int i = 0; i < shown.size(); ++i)
            for (int j = i + 1; j < shown.size(); ++j)
                QVERIFY2(!shown[i]->geometry().intersects(shown[j]->geometry()),
                         qPrintable(shown[i]->objectName() + " \"" + shownCaption(shown[i]) + "\" covers " +
                                    shown[j]->objectName() + " \"" + shownCaption(shown[j]) + "\""));
        w->hide();
    }

    // The computation screen's patient and case rates share the top row: Tab reads the patient, then
    // the case rates row by row, then the options below.
    void computationReadsItsTopRowFirst() {
        auto* w = qobject_cast<frmMedComputationACR*>(ui::screens().screen(QStringLiteral("frmMedComputationACR")));
        QVERIFY(w);
        w->show();
        QApplication::setActiveWindow(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
        child::of<QLineEdit>(w, "txtIcdCode1")->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        const QWidget* patient = w->findChild<QWidget*>(QStringLiteral("Frame1"));
        QVERIFY(patient && patient->isAncestorOf(QApplication::focusWidget()));
        const QList<QWidget*> row = {
            child::of<QLineEdit>(w, "txtIcdCode1"), child::of<QPushButton>(w, "cmdLookPackage", 0),
            child::of<QLineEdit>(w, "txtIcdCode2"), child::of<QPushButton>(w, "cmdLookPackage", 1)};
        child::of<QLineEdit>(w, "txtIcdCode1")->setFocus(Qt::OtherFocusReason);
        for (int i = 1; i < row.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), row[i]);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(!child::of<QGroupBox>(w, "fraCompute5")->isAncestorOf(QApplication::focusWidget()));
        QVERIFY(!patient->isAncestorOf(QApplication::focusWidget()));
    }
};

PHIC_TEST(tst_ScreensFit)
#include "tst_ScreensFit.moc"
