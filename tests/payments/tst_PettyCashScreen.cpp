// The over-payment entry screen: the claim's load, Save & Print whatever the save did, the message of a
// claim without a payment, and the list of over payments asked for by name.
#include "Child.h"
#include "Connection.h"
#include "Fixture.h"
#include "Formats.h"
#include "Globals.h"
#include "PaymentsFixture.h"
#include "PaymentsScreens.h"
#include "ScreenHost.h"
#include "Screens.h"
#include "Scripted.h"
#include "TestMain.h"
#include "TypeKeys.h"
#include "frmPettyCash.h"

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// The screen's controls the tests read and use, found by their object names.
struct EntryControls {
    // The lookups run when the struct is built. The pointers are borrowed from the window and last
    // no longer than its controls do.
    explicit EntryControls(const QObject* w)
        : txtSearch(child::of<QLineEdit>(w, "txtSearch")),
          txtOR(child::of<QLineEdit>(w, "txtOR")),
          txtOriginalRefund(child::of<QLineEdit>(w, "txtOriginalRefund")),
          txtRefund(child::of<QLineEdit>(w, "txtRefund")),
          txtLastAmountEnter(child::of<QLineEdit>(w, "txtLastAmountEnter")),
          cmdSave(child::of<QPushButton>(w, "cmdSave")) {}
    QLineEdit* txtSearch;
    QLineEdit* txtOR;
    QLineEdit* txtOriginalRefund;
    QLineEdit* txtRefund;
    QLineEdit* txtLastAmountEnter;
    QPushButton* cmdSave;
};

// A call repeats the whole set of lookups, so ctl(w) can be written inline and is not kept beyond
// the window it was built from.
EntryControls ctl(const QObject* w) { return EntryControls(w); }

const QString kClaim = QStringLiteral("2403000001");

// The cast is unchecked: init() has to have registered the real over-payment screen under this
// name first. loadScreen() runs here, so whatever a test puts into the boxes afterwards reaches a
// screen that has already loaded.
frmPettyCash* openPetty() {
    auto* w = static_cast<frmPettyCash*>(ui::screens().screen(QStringLiteral("frmPettyCash")));
    w->loadScreen();
    return w;
}

// Counts from the last clearRequests(), so a test that wants the effect of one button clears the
// list before pressing it.
int requestsOf(const QString& name) {
    int n = 0;
    // The comparison yields a bool, which adds 1 for a matching name and 0 otherwise.
    for (const ui::ScreenRequest& r : ui::screens().requests()) n += r.name == name;
    return n;
}
}  // namespace

// Drives the over-payment screen through its own buttons and boxes, then judges it from three
// sides: the rows in the shared database, the messages and questions held by the scripted
// recorder, and the screens it asked the host to open. init() rebuilds this shared state before
// each test, and tests that look at one step clear the recorder or the request list again just
// before it.
class tst_PettyCashScreen : public QObject {
    Q_OBJECT

private slots:
    // The order matters: the reset comes first because the rest writes into the emptied program,
    // the employee must exist before the login, and the recorder is cleared last so that tests
    // comparing the complete list of messages see none from the setup.
    void init() {
        fixture::resetProgram();
        core::registerScreens();
        payments::registerScreens();
        // A blank screen stands in for the validation window, so a request for it can be opened
        // and counted without its real behaviour. deleteAllocations() relies on that count staying
        // at 0.
        ui::screens().registerScreen("frmTransaction_UserValidation", [] { return new ui::Screen; });
        fixture::hospital();
        fixture::employee("E01", "pw");
        fixture::login("E01", "pw");
        // With verification off and the user already validated, the save tests run without a
        // validation step between the button and the database. deleteAllocations() turns both
        // settings round for its last delete.
        g().IsAllowUserVerification = false;
        g().UserValidated = true;
        payfix::claim(kClaim);
        scripted::recorder().clear();
    }

    // The refund keeps the keys of the one numeric key filter: the digits 0 to 9, any number of points and
    // Backspace; a digit of another script, a comma or a letter is dropped.
    void theRefundKeepsTheNumericKeys() {
        payfix::payment(kClaim, 1, "OR1", "5000.00", "100.00");
        frmPettyCash* w = openPetty();
        w->setProperty("txtSearch", kClaim);
        child::press(w, "cmdSearch");
        ctl(w).txtRefund->clear();
        // Of the typed characters the comma, the Arabic-Indic three, the full-width nine and the x
        // are dropped, which leaves 12.5.9; the Backspace then takes the last 9 and 12.5. remains,
        // second point included.
        typekeys::type(ctl(w).txtRefund, QString::fromUtf8("1,2\u0663.5.\uFF15x9"));
        QTest::keyClick(ctl(w).txtRefund, Qt::Key_Backspace);
        QCOMPARE(ctl(w).txtRefund->text(), QString("12.5."));
    }

    void saveAndPrint() {
        payfix::payment(kClaim, 1, "OR1", "5000.00", "100.00");
        // The refund is written onto the payment row itself, and the search then offers this
        // 1000.00 both as the original refund and as the proposed one.
        db::shared().execute("UPDATE Medicare.tbMedPayment SET RefundAmount = 1000 WHERE IDNum = ?", {kClaim});
        frmPettyCash* w = openPetty();
        w->setProperty("txtSearch", kClaim);
        // This receipt number differs from the stored payment's OR1 on purpose of the checks
        // below: the search must leave a number handed over beforehand alone, and the voucher must
        // carry it.
        w->setProperty("txtOR", "OR9001");
        child::press(w, "cmdSearch");
        QVERIFY(ctl(w).cmdSave->isEnabled());
        QCOMPARE(ctl(w).txtOriginalRefund->text(), QString("1000.00"));
        QCOMPARE(ctl(w).txtRefund->text(), QString("1000.00"));
        QCOMPARE(ctl(w).txtOR->text(), QString("OR9001"));
        // Three decimals tell the typed amount from the stored one: the voucher receives 900.125,
        // while the row in the table holds 900.13.
        ctl(w).txtRefund->setText("900.125");
        ui::screens().clearRequests();
        // One queued No answers the question of the first press. The queue is empty at the second
        // press, and that one goes through as a Yes.
        scripted::recorder().answers.enqueue(false);
        child::press(w, "cmdSavePrint");  // No: nothing stored, the voucher all the same
        QCOMPARE(payfix::count("Medicare.tbmedpettycash", kClaim), 0);
        QCOMPARE(requestsOf("frmView2"), 1);
        QCOMPARE(ui::screens().requests().last().properties.value("Amount").toDouble(), 900.125);
        child::press(w, "cmdSavePrint");
        QCOMPARE(payfix::count("Medicare.tbmedpettycash", kClaim), 1);
        QCOMPARE(requestsOf("frmView2"), 2);
        const ui::ScreenRequest& r = ui::screens().requests().last();
        QCOMPARE(r.properties.value("WhatReport").toInt(), 30);
        QCOMPARE(r.properties.value("Amount").toDouble(), 900.125);  // the voucher's amount as typed
        QCOMPARE(r.properties.value("ORandDate").toString(), QString("OR9001"));
        // MAX() turns the claim's single allocation into a plain value to read; the count above
        // has already shown that there is just one row.
        QCOMPARE(fmt::plain(Money::fromText(payfix::value("Medicare.tbmedpettycash", kClaim, "MAX(RefundAmount)"))),
                 QString("900.13"));
        QVERIFY(scripted::recorder().texts().contains("Successfully save!"));
        // A successful save empties the screen and disables Save. The next press of Save & Print
        // therefore finds nothing to store, which is how the refused save further down comes
        // about.
        QVERIFY(!ctl(w).cmdSave->isEnabled());
        QCOMPARE(db::shared().query("SELECT COUNT(*) AS n FROM Medicare.tbMedLogs").integer("n"), 0);

        // a refused save prints the voucher too
        ui::screens().clearRequests();
        child::press(w, "cmdSavePrint");
        QCOMPARE(scripted::recorder().texts().last(), QString("Unable to save no Data entry!"));
        QCOMPARE(requestsOf("frmView2"), 1);
    }

    // the claim box and the payment date select their whole text when they get the focus
    void selectOnFocus() {
        frmPettyCash* w = openPetty();
        w->show();
        // Focus events reach a control only in the active window, so the test shows and activates
        // the window and waits for it before it moves the focus.
        QApplication::setActiveWindow(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
        ctl(w).txtSearch->setText(kClaim);
        // The focus is first parked on another box. Setting it on a box that already has it would
        // send no focus event, and nothing would be selected.
        child::of<QLineEdit>(w, "txtOR")->setFocus();
        ctl(w).txtSearch->setFocus(Qt::TabFocusReason);
        // The check is retried for a while because the selection may be made only after the focus
        // event has been handled.
        QTRY_COMPARE(ctl(w).txtSearch->selectedText(), kClaim);
        auto* date = child::of<QDateEdit>(w, "txtDateofPayment");
        date->setFocus(Qt::TabFocusReason);
        // A date edit keeps its text in an inner line edit, and the selection has to be read
        // there. By itself the control would select one section, such as the month, so comparing
        // with the whole text matters.
        auto* dateText = date->findChild<QLineEdit*>();
        QTRY_COMPARE(dateText->selectedText(), date->text());
        w->hide();
    }

    // Opened again, the window is empty but for the two dates: the last claim's number, name and refund
    // are gone; the claim key and receipt number the batch entry hands over still reach the opening.
    void reopensEmpty() {
        payfix::payment(kClaim, 1, "OR1", "5000.00", "100.00");
        db::shared().execute("UPDATE Medicare.tbMedPayment SET RefundAmount = 1000 WHERE IDNum = ?", {kClaim});
        // The order counts: the checks below read index 0 as the claim number, 1 as the name and 2
        // as the receipt number.
        const char* boxes[] = {"txtSearch",    "txtName",           "txtOR",     "txtDeduction",
                               "txtPayment",   "txtOriginalRefund", "txtRefund", "txtLastAmountEnter",
                               "txtPaymentFor"};
        QStringList shown;
        // Starts as true so that the later check fails if the reading script does not run.
        bool saveEnabled = true;
        QString loadedName;
        // Captures the test's variables by reference and rebuilds the list at each run, so after
        // an opening it describes that opening alone.
        const auto read = [&](QWidget* w) {
            shown.clear();
            for (const char* b : boxes) shown << child::of<QLineEdit>(w, b)->text();
            shown << child::of<QPlainTextEdit>(w, "txtEntry")->toPlainText();
            for (int i = 0; i < 3; ++i) shown << child::of<QLabel>(w, "lblPatInfo_", i)->text();
            saveEnabled = child::of<QPushButton>(w, "cmdSave")->isEnabled();
        };
        // The script acts as the clerk while the window is open: it types the claim, starts the
        // search with Return, fills one more box by hand and closes. That leaves both loaded and
        // typed text behind for the next opening to get rid of.
        ui::screens().script("frmPettyCash", [&](QWidget* w) {
            QTest::keyClicks(ctl(w).txtSearch, kClaim);
            QTest::keyClick(ctl(w).txtSearch, Qt::Key_Return);
            loadedName = child::of<QLineEdit>(w, "txtName")->text();
            QTest::keyClicks(child::of<QLineEdit>(w, "txtPaymentFor"), "REFUND");
            child::of<QPushButton>(w, "cmdClose")->click();
        });
        ui::screens().open("frmPettyCash");
        // Proves that the claim really was loaded the first time; otherwise the empty boxes of the
        // second opening would show nothing.
        QVERIFY(!loadedName.isEmpty());

        ui::screens().script("frmPettyCash", read);
        ui::screens().open("frmPettyCash");
        // Texts are trimmed first, so a label that holds only blanks counts as empty.
        for (const QString& text : shown) QCOMPARE(text.trimmed(), QString());
        QVERIFY(!saveEnabled);

        // The reading script is still set, so this opening refreshes the list with the values
        // handed over.
        ui::screens().open("frmPettyCash", {{"txtSearch", kClaim}, {"txtOR", "OR9001"}});
        QCOMPARE(shown.at(0), kClaim);
        QCOMPARE(shown.at(2), QString("OR9001"));
        QCOMPARE(shown.at(1), QString());  // loaded only when the clerk starts the search
        // The script refers to local variables of this test and must be taken off before they go
        // out of scope.
        ui::screens().unscript("frmPettyCash");
    }

    // init() stores the claim but no payment, so the search ends in the message and Save stays
    // disabled. The list of over payments needs no loaded claim and can still be asked for
    // straight afterwards.
    void claimWithoutPayment() {
        frmPettyCash* w = openPetty();
        ctl(w).txtSearch->setText(kClaim);
        child::press(w, "cmdSearch");
        QCOMPARE(scripted::recorder().texts(), QStringList{"Unable to load data without payment transaction!"});
        QVERIFY(!ctl(w).cmdSave->isEnabled());
        ui::screens().clearRequests();
        child::press(w, "cmdPrint");
        QCOMPARE(ui::screens().requests().last().properties.value("ReportType").toInt(), 47);
        QCOMPARE(ui::screens().requests().last().properties.value("windowTitle").toString(),
                 QString("List of Over Payment"));
    }

    // Delete: nothing loaded is refused; No keeps the allocations; Yes removes every allocation of the
    // claim, without re-validation and without an audit row
    void deleteAllocations() {
        payfix::payment(kClaim, 1, "OR1", "5000.00", "100.00");
        payfix::claim("2403000002");
        db::shared().execute("UPDATE Medicare.tbMedPayment SET RefundAmount = 1000 WHERE IDNum = ?", {kClaim});
        // An allocation of a second claim is put in directly, to show at the end that the delete
        // is limited to the loaded claim.
        fixture::insert("Medicare.tbmedpettycash",
                        {{"IDNum", "2403000002"}, {"AllocationNo", 1}, {"RefundAmount", 50}});
        frmPettyCash* w = openPetty();
        w->setProperty("txtSearch", kClaim);
        w->setProperty("txtOR", "OR1");
        child::press(w, "cmdSearch");
        child::press(w, "cmdDelete");  // no allocation yet
        QCOMPARE(scripted::recorder().texts(), QStringList{"Unable to delete no data from database!"});
        for (const char* amount : {"300", "200"}) {
            ctl(w).txtRefund->setText(amount);
            child::press(w, "cmdSave");
            // The claim number must be entered again before the search, or the second round would
            // have no claim to save to.
            ctl(w).txtSearch->setText(kClaim);  // the save empties the screen
            child::press(w, "cmdSearch");
        }
        QCOMPARE(payfix::count("Medicare.tbmedpettycash", kClaim), 2);
        // The two saved allocations add up here: 300 + 200 = 500.00.
        QCOMPARE(ctl(w).txtLastAmountEnter->text(), QString("500.00"));

        scripted::recorder().clear();
        scripted::recorder().answers.enqueue(false);
        child::press(w, "cmdDelete");
        QCOMPARE(scripted::recorder().asked.size(), 1);
        QCOMPARE(scripted::recorder().asked.first().text, QString("Do you want to delete previous allocations?"));
        QCOMPARE(payfix::count("Medicare.tbmedpettycash", kClaim), 2);

        g().IsAllowUserVerification = true;
        g().UserValidated = false;
        ui::screens().clearRequests();
        scripted::recorder().clear();
        child::press(w, "cmdDelete");
        QCOMPARE(requestsOf("frmTransaction_UserValidation"), 0);
        QCOMPARE(payfix::count("Medicare.tbmedpettycash", kClaim), 0);
        QCOMPARE(payfix::count("Medicare.tbmedpettycash", "2403000002"), 1);  // another claim's stays
        QVERIFY(scripted::recorder().texts().contains("Successfully delete!"));
        QCOMPARE(db::shared()
                     .query("SELECT COUNT(*) AS n FROM Medicare.tbMedLogs WHERE Remarks = 'Delete Over Payment'")
                     .integer("n"),
                 0);
    }
};

PHIC_TEST(tst_PettyCashScreen)

#include "tst_PettyCashScreen.moc"
