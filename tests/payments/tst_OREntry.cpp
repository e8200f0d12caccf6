// The receipt-number prompt: OK follows the box, and opens the receipt's payment summary trimmed.
#include "Child.h"
#include "Fixture.h"
#include "PaymentsScreens.h"
#include "ScreenHost.h"
#include "TestMain.h"
#include "frmOREntry.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// Drives the receipt-number prompt through its own widgets and checks what it asks of the screen
// host. Before each test the program is reset, the payment screens and a bare frmView2 are
// registered, and the prompt is loaded. The host's request list is emptied last, so a test counts
// only the requests its own clicks and keys cause. The tests set ReportType before pressing OK,
// because it decides whether a request is made.
class tst_OREntry : public QObject {
    Q_OBJECT
    frmOREntry* w = nullptr;

    QLineEdit* txtORNumber() const { return child::of<QLineEdit>(w, "txtORNumber"); }
    QPushButton* cmdOK() const { return child::of<QPushButton>(w, "cmdOptions_", 0); }

private slots:
    void init() {
        fixture::resetProgram();
        payments::registerScreens();
        ui::screens().registerScreen("frmView2", [] {
            auto* s = new ui::Screen;
            s->setObjectName("frmView2");
            return s;
        });
        w = static_cast<frmOREntry*>(ui::screens().screen("frmOREntry"));
        w->show();
        w->loadScreen();
        ui::screens().clearRequests();
    }
    void cleanup() { w->hide(); }

    void okFollowsTheBox() {
        QVERIFY(!cmdOK()->isEnabled());
        // A lone space must not enable OK; the "7" typed after it does, so blanks do not count as
        // a number.
        QTest::keyClicks(txtORNumber(), " ");
        QVERIFY(!cmdOK()->isEnabled());
        QTest::keyClicks(txtORNumber(), "7");
        QVERIFY(cmdOK()->isEnabled());
        txtORNumber()->clear();
        QVERIFY(cmdOK()->isEnabled());  // clearing the box leaves OK enabled
        w->ReportType = 1;
        // OK still works on the emptied box, so the request goes out with an empty ORNumber.
        cmdOK()->click();
        QCOMPARE(ui::screens().requests().size(), 1);
        QCOMPARE(ui::screens().requests().first().properties["WhatReport"].toInt(), 15);
        QCOMPARE(ui::screens().requests().first().properties["ORNumber"].toString(), QString());
    }

    // the window has no key handling of its own: Enter and Esc do nothing
    void enterAndEscDoNothing() {
        w->ReportType = 1;
        // The focus check below needs the active window, because focusWidget() is null while the
        // application has no active one.
        QApplication::setActiveWindow(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
        txtORNumber()->setFocus();
        QTest::keyClicks(txtORNumber(), "OR-1");
        QTest::keyClick(txtORNumber(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), txtORNumber());
        QTest::keyClick(txtORNumber(), Qt::Key_Escape);
        QVERIFY(w->isVisible());
        QVERIFY(ui::screens().requests().isEmpty());
    }

    void okOpensTheSummaryOfTheTrimmedReceipt_data() {
        QTest::addColumn<int>("reportType");
        QTest::addColumn<int>("requests");
        QTest::newRow("payment summary") << 1 << 1;
        QTest::newRow("any other type: nothing") << 2 << 0;
    }
    void okOpensTheSummaryOfTheTrimmedReceipt() {
        QFETCH(int, reportType);
        QFETCH(int, requests);
        w->ReportType = reportType;
        txtORNumber()->setText("  OR-123 ");
        cmdOK()->click();
        QCOMPARE(ui::screens().requests().size(), requests);
        // Without a request there is no first() to read, so the row of type 2 ends here.
        if (requests == 0) return;
        const ui::ScreenRequest r = ui::screens().requests().first();
        QCOMPARE(r.name, QString("frmView2"));
        QCOMPARE(r.properties["WhatReport"].toInt(), 15);
        QCOMPARE(r.properties["ORNumber"].toString(), QString("OR-123"));
    }
};

PHIC_TEST(tst_OREntry)
#include "tst_OREntry.moc"
