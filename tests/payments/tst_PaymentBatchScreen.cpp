// The batch payment entry screen: the receipt's OK, the claim search, a save through the screen, the
// update by double click and the requests of the other screens and reports.
#include "Child.h"
#include "ComponentData.h"
#include "Connection.h"
#include "Fixture.h"
#include "Formats.h"
#include "Globals.h"
#include "PaymentsFixture.h"
#include "PaymentsScreens.h"
#include "Report.h"
#include "ScreenHost.h"
#include "Screens.h"
#include "Scripted.h"
#include "TestMain.h"
#include "TypeKeys.h"
#include "frmPaymentBatchEntry.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

// init() books this receipt at the cashier for 10,000.00, and the remainders the tests expect are
// that amount less what its payments have paid. Changing the amount there changes those expected
// numbers.
const QString kReceipt = QStringLiteral("OR9001");

frmPaymentBatchEntry* openBatch() {
    // The cast is unchecked, so the screen registered under this name must really be of this
    // class, and init() must have registered it. loadScreen() is called directly, without open(),
    // so the test gets the screen back and drives it step by step; reopensWithoutTheLastReceipt()
    // goes through open() instead.
    auto* w = static_cast<frmPaymentBatchEntry*>(ui::screens().screen(QStringLiteral("frmPaymentBatchEntry")));
    w->loadScreen();
    return w;
}

// Compares the whole remark, not a part of it, and counts the rows of every user and claim. The
// expected counts therefore hold only when no earlier row carries the same remark.
int logs(const QString& remark) {
    return db::shared()
        .query("SELECT COUNT(*) AS n FROM Medicare.tbMedLogs WHERE Remarks = ?", {remark})
        .integer(QStringLiteral("n"));
}

// Column 1 holds the claim's key. The rows keep their order, so comparing this list with an
// expected one checks the order too, and a row that was emptied gives an empty string instead of
// being left out.
QStringList listedKeys(frmPaymentBatchEntry* w) {
    QStringList keys;
    for (int i = 0; i < child::of<QTreeWidget>(w, "flexMSHList")->topLevelItemCount(); ++i)
        keys << child::of<QTreeWidget>(w, "flexMSHList")->topLevelItem(i)->text(1);
    return keys;
}

/// The receipt paid three claims: two of March, one of April.
void threeClaimsPaid() {
    // Two keys start with 2403 and one with 2404, which lets the list filter tell them apart. At
    // 1,000.00 each the three total 3,000.00, and with one deleted 2,000.00.
    const char* keys[] = {"2403000001", "2403000002", "2404000003"};
    for (const char* key : keys) {
        payfix::claim(key);
        payfix::payment(key, 1, kReceipt, "1000.00", "0", QDate(2024, 4, 9));
    }
}

// Searches from the end, so the latest request wins when a screen was asked for more than once.
// The pointer refers to an entry of the list that requests() hands out: read it before requests
// are added or cleared. It is null when the name was not requested, hence the QVERIFY before each
// use.
const ui::ScreenRequest* lastRequest(const QString& name) {
    const QList<ui::ScreenRequest>& all = ui::screens().requests();
    for (auto it = all.crbegin(); it != all.crend(); ++it)
        if (it->name == name) return &*it;
    return nullptr;
}

}  // namespace

// Most tests follow one path: store claims and payments, open the screen, put a receipt in the box
// and press OK, which enables the claim's frame and fills the list, then act and compare boxes,
// messages and tables. Payments that the list should show must be stored before OK. The scripted
// recorder takes the place of a clerk: messages go to texts(), questions to asked, and an answer
// is taken from the answers queue or is Yes when none is queued.
class tst_PaymentBatchScreen : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before each test and each data row. The employee has to exist before the
    // login, and the reset has to come before everything that is inserted or registered here.
    void init() {
        fixture::resetProgram();
        core::registerScreens();
        payments::registerScreens();
        ui::screens().registerScreen("frmTransaction_UserValidation", [] { return new ui::Screen; });
        fixture::hospital();
        fixture::employee("E01", "pw");
        fixture::login("E01", "pw");
        // With verification off and the user marked as validated, the tests can press Save and
        // expect a stored payment without scripting a validation first.
        g().IsAllowUserVerification = false;
        g().UserValidated = true;
        // The payer matters as much as the number: receiptBox() in tst_PaymentEntry shows that a
        // receipt whose IDNum is CASH counts as not found.
        fixture::insert("Billing.tbCashORMaster",
                        {{"RefNum", kReceipt}, {"RevenueID", "CP"}, {"IDNum", "PHIC"}, {"Amount", "10000.00"}});
        // Must stay last, so that a test's exact comparison of the messages sees only those it
        // caused itself.
        scripted::recorder().clear();
    }

    // the receipt box and OK: unknown, empty, answered No, accepted with its list and totals
    void receiptOk() {
        frmPaymentBatchEntry* w = openBatch();
        QVERIFY(!child::of<QGroupBox>(w, "Frame1")->isEnabled());
        child::press(w, "cmdOK");  // empty: only the focus
        QVERIFY(scripted::recorder().texts().isEmpty());
        // This is the remark an empty number would produce, so a count of 0 shows that OK stops
        // before it writes its log row.
        QCOMPARE(logs("OR#: - Click Ok OR# By Batch"), 0);

        child::of<QLineEdit>(w, "txtPayment")->setText("OR404");
        // Checked before OK is pressed, so the loop below shows that the refusal disables Print,
        // not that it was disabled from the start.
        QVERIFY(child::of<QPushButton>(w, "cmdPrint")->isEnabled());
        child::press(w, "cmdOK");
        QCOMPARE(scripted::recorder().texts(), QStringList{"OR Number does not exists!"});
        for (QPushButton* b : {child::of<QPushButton>(w, "cmdDoc"), child::of<QPushButton>(w, "cmdDelete"),
                               child::of<QPushButton>(w, "cmdPrint"), child::of<QPushButton>(w, "cmdPrintDoctor")})
            QVERIFY(!b->isEnabled());

        // The claim and payment are stored while the screen is already open. OK has to read the
        // tables at the click for the list and the remainder to include them.
        payfix::claim("2403000001");
        // 5,000.00 paid out of the receipt (100.00 withheld besides): 5,000.00 remain
        payfix::payment("2403000001", 1, kReceipt, "5000.00", "100.00", QDate(2024, 4, 9));
        child::of<QLineEdit>(w, "txtPayment")->setText(kReceipt);
        // The answer must be queued before the click, because the question is asked and answered
        // while press() is still running.
        scripted::recorder().answers.enqueue(false);
        child::press(w, "cmdOK");
        // Answering No does not undo what came with the look-up: the log row is written and the
        // remaining amount is shown, while the list stays empty and the receipt box stays open for
        // another number.
        QCOMPARE(logs("OR#:" + kReceipt + " - Click Ok OR# By Batch"), 1);
        QCOMPARE(child::of<QTreeWidget>(w, "flexMSHList")->topLevelItemCount(), 0);
        // 10,000.00 - 5,000.00 = 5,000.00. A result of 4,900.00 would mean that the tax withheld
        // was also taken off the receipt.
        QCOMPARE(child::of<QLineEdit>(w, "txtORAmount")->text(), QString("5,000.00"));
        QVERIFY(child::of<QLineEdit>(w, "txtPayment")->isEnabled());

        scripted::recorder().answers.enqueue(true);
        child::press(w, "cmdOK");
        QVERIFY(child::of<QGroupBox>(w, "Frame1")->isEnabled());
        QVERIFY(!child::of<QLineEdit>(w, "txtPayment")->isEnabled());
        // The date comes from the payment already stored under the receipt, not from today's date.
        QCOMPARE(child::of<QDateEdit>(w, "dtPayment")->date(), QDate(2024, 4, 9));
        QCOMPARE(child::of<QTreeWidget>(w, "flexMSHList")->topLevelItemCount(), 1);
        QCOMPARE(child::of<QTreeWidget>(w, "flexMSHList")->topLevelItem(0)->text(1), QString("2403000001"));
        // The total paid and the remainder below are equal here only because exactly half of the
        // receipt is used.
        QCOMPARE(child::of<QLineEdit>(w, "txtTotalAmount")->text(), QString("5,000.00"));
        QCOMPARE(child::of<QLineEdit>(w, "txtORAmount")->text(), QString("5,000.00"));
        // Both presses on the known receipt are logged, the one answered No and the one answered
        // Yes.
        QCOMPARE(logs("OR#:" + kReceipt + " - Click Ok OR# By Batch"), 2);
    }

    // a claim already paid under the receipt is refused by the search; a new claim saves under the receipt
    void searchAndSave() {
        payfix::claim("2403000001");
        payfix::claim("2403000002");
        payfix::payment("2403000001", 1, kReceipt, "1000.00", "0", QDate(2024, 4, 9));
        // The search takes the claim's split from this row: 600 appears as 600.00 in the room and
        // board box, and the entry is 600 + 300 + 100 + 0 = 1000.00. Unlike the receipt's amounts,
        // the entry has no thousands separator.
        fixture::insert("Medicare.tbMedActual", {{"IDNum", "2403000002"},
                                                 {"MedRoomBoard", "600"},
                                                 {"MedDrug", "300"},
                                                 {"MedOthers", "100"},
                                                 {"MedOR", "0"}});
        frmPaymentBatchEntry* w = openBatch();
        child::of<QLineEdit>(w, "txtPayment")->setText(kReceipt);
        child::press(w, "cmdOK");
        // OK has asked its question by now; clearing leaves only what the search itself says.
        scripted::recorder().clear();

        child::of<QLineEdit>(w, "txtSearch")->setText("2403000001");
        child::press(w, "cmdSearch");
        QCOMPARE(scripted::recorder().texts(),
                 QStringList{"Patient you search is already in the list please double check the entry.."});
        // The refusal comes before the patient is shown, so no claim is left on the screen that
        // Save could store.
        QVERIFY(child::of<QLabel>(w, "lblPatInfo_", 0)->text().isEmpty());

        scripted::recorder().clear();
        child::of<QLineEdit>(w, "txtSearch")->setText("2403000002");
        child::press(w, "cmdSearch");
        // Trimmed because the name label starts with a blank (see noDeductions()); a blank alone
        // must not pass for a name.
        QVERIFY(!child::of<QLabel>(w, "lblPatInfo_", 0)->text().trimmed().isEmpty());
        QCOMPARE(child::of<QLineEdit>(w, "txtRoomBoard")->text(), QString("600.00"));
        QCOMPARE(child::of<QLineEdit>(w, "txtEntry")->text(), QString("1000.00"));
        child::press(w, "cmdSave");  // "Are you sure?" answered Yes
        QCOMPARE(payfix::value("Medicare.tbMedPayment", "2403000002", "ORNumber"), kReceipt);
        QCOMPARE(logs("Click Save Payment By Batch"), 1);
        // The saved claim joins the one already listed, and the entry and the name are emptied for
        // the next claim under the same receipt.
        QCOMPARE(child::of<QTreeWidget>(w, "flexMSHList")->topLevelItemCount(), 2);
        QVERIFY(child::of<QLineEdit>(w, "txtEntry")->text().isEmpty());
        QVERIFY(child::of<QLabel>(w, "lblPatInfo_", 0)->text().isEmpty());
    }

    // a receipt with nothing left is refused before "Are you sure?" is asked
    void receiptUsedUpRefusedBeforeTheQuestion() {
        payfix::claim("2403000001");
        payfix::claim("2403000002");
        // One payment uses the whole receipt: 10,000.00 - 10,000.00 = 0.00. OK still accepts the
        // receipt; it is Save that refuses.
        payfix::payment("2403000001", 1, kReceipt, "10000.00", "0", QDate(2024, 4, 9));
        frmPaymentBatchEntry* w = openBatch();
        child::of<QLineEdit>(w, "txtPayment")->setText(kReceipt);
        child::press(w, "cmdOK");
        QCOMPARE(child::of<QLineEdit>(w, "txtORAmount")->text(), QString("0.00"));
        child::of<QLineEdit>(w, "txtSearch")->setText("2403000002");
        child::press(w, "cmdSearch");
        // This claim has no saved computation, so the amount is put in by hand. Without one, Save
        // might have another reason to refuse.
        child::of<QLineEdit>(w, "txtEntry")->setText("500.00");
        scripted::recorder().clear();
        child::press(w, "cmdSave");
        QCOMPARE(scripted::recorder().texts(), QStringList{"You have already reached the maximum OR Amount!"});
        // The refusal is a message and the confirmation is a question, and the recorder keeps them
        // apart. An empty asked shows that the limit is checked first, so the clerk never confirms
        // a save that cannot happen.
        QVERIFY(scripted::recorder().asked.isEmpty());
        QCOMPARE(payfix::count("Medicare.tbMedPayment", "2403000002"), 0);
    }

    // the voucher number takes 100 characters as typed, no more, and the save stores them whole
    void voucherNumberOfAHundredCharacters() {
        payfix::claim("2403000002");
        // The saved computation gives the claim an amount to pay, so that nothing but the voucher
        // number is in question when Save runs.
        fixture::insert("Medicare.tbMedActual", {{"IDNum", "2403000002"}, {"MedRoomBoard", "600"}});
        frmPaymentBatchEntry* w = openBatch();
        child::of<QLineEdit>(w, "txtPayment")->setText(kReceipt);
        child::press(w, "cmdOK");
        child::of<QLineEdit>(w, "txtSearch")->setText("2403000002");
        child::press(w, "cmdSearch");
        scripted::recorder().clear();
        // "APV-2024-" has 9 characters, so 91 times V fill it up to 100. With "XYZ" 103 keys are
        // typed and the last three must be dropped. The fixed start and the filler make a cut at
        // either end visible in the stored value.
        const QString hundred = QString("APV-2024-").leftJustified(100, 'V');
        auto* apv = child::of<QLineEdit>(w, "txtAPVNum");
        QTest::keyClicks(apv, hundred + "XYZ");
        QCOMPARE(apv->text(), hundred);
        child::press(w, "cmdSave");  // "Are you sure?" answered Yes
        // On failure this prints the messages the screen gave, which tells a refused save from one
        // that stored a shortened number.
        QVERIFY2(scripted::recorder().texts().isEmpty(), qPrintable(scripted::recorder().texts().join("; ")));
        QCOMPARE(payfix::value("Medicare.tbMedPayment", "2403000002", "APVNum"), hundred);
    }

    // Closed and opened again, the screen asks for a receipt: the last receipt's list, totals and claim
    // are not shown beside an empty receipt box
    void reopensWithoutTheLastReceipt() {
        threeClaimsPaid();
        payfix::claim("2403000009");
        QStringList rows;
        QString name;
        // The script is set first and runs while open() is showing the screen. What the checks
        // need is copied into the local variables, because Cancel closes the screen before open()
        // returns.
        ui::screens().script("frmPaymentBatchEntry", [&](QWidget* w) {
            QTest::keyClicks(child::of<QLineEdit>(w, "txtPayment"), kReceipt);
            QTest::keyClick(child::of<QLineEdit>(w, "txtPayment"), Qt::Key_Return);  // OK answered Yes
            // Typing here works only because Return in the receipt box did the same as OK and
            // enabled the frame; a disabled box takes no keys.
            QTest::keyClicks(child::of<QLineEdit>(w, "txtSearch"), "2403000009");
            QTest::keyClick(child::of<QLineEdit>(w, "txtSearch"), Qt::Key_Return);
            rows = listedKeys(static_cast<frmPaymentBatchEntry*>(w));
            name = child::of<QLabel>(w, "lblPatInfo_", 0)->text().trimmed();
            child::of<QPushButton>(w, "cmdCancel")->click();
        });
        ui::screens().open("frmPaymentBatchEntry");
        QCOMPARE(rows.size(), 3);
        QVERIFY(!name.isEmpty());

        QStringList shown;
        // Both start with values that fail the checks below, so the test cannot pass when the
        // second script has not run.
        int listed = -1;
        bool frameEnabled = true;
        ui::screens().script("frmPaymentBatchEntry", [&](QWidget* w) {
            listed = child::of<QTreeWidget>(w, "flexMSHList")->topLevelItemCount();
            for (const char* b :
                 {"txtPayment", "txtORAmount", "txtTotalAmount", "txtSearch", "txtRoomBoard", "txtDrugs", "txtOthers",
                  "txtORAmt", "txtTax", "txtAPVNum", "txtOverPayment", "txtEntry"})
                shown << child::of<QLineEdit>(w, b)->text();
            for (int i = 0; i < 7; ++i) shown << child::of<QLabel>(w, "lblPatInfo_", i)->text();
            for (int i = 0; i < 2; ++i) shown << child::of<QLabel>(w, "lblPayment_", i)->text();
            frameEnabled = child::of<QGroupBox>(w, "Frame1")->isEnabled();
        });
        ui::screens().open("frmPaymentBatchEntry");
        // The script holds references to this test's local variables. Left in place, a later
        // opening of the screen would write to variables that no longer exist.
        ui::screens().unscript("frmPaymentBatchEntry");
        QCOMPARE(listed, 0);
        for (const QString& text : shown) QCOMPARE(text.trimmed(), QString());
        QVERIFY(!frameEnabled);
    }

    // a double click updates that row's payment (the list's only row is emptied, not removed), and Save's
    // caption returns to "Save"
    void updateByDoubleClick() {
        payfix::claim("2403000001");
        // The same claim has an earlier payment under another receipt. OK lists only the one under
        // this receipt, and the update must change order 2 and leave order 1 as it is.
        payfix::payment("2403000001", 1, "OR1", "1000.00");
        payfix::payment("2403000001", 2, kReceipt, "1000.00");
        frmPaymentBatchEntry* w = openBatch();
        child::of<QLineEdit>(w, "txtPayment")->setText(kReceipt);
        child::press(w, "cmdOK");
        auto* list = child::of<QTreeWidget>(w, "flexMSHList");
        list->setCurrentItem(list->topLevelItem(0));
        // The signals are emitted by hand in the order a mouse gives them, the click before the
        // double click, with the current item already set.
        emit list->itemClicked(list->currentItem(), 0);
        emit list->itemDoubleClicked(list->currentItem(), 0);
        QCOMPARE(child::of<QPushButton>(w, "cmdSave")->text(), QString("Update"));
        QCOMPARE(list->topLevelItemCount(), 1);
        // The row stays because it is the only one; its columns 1 to 7 are blanked while its
        // payment is being edited.
        for (int c = 1; c < 8; ++c) QCOMPARE(list->topLevelItem(0)->text(c), QString());
        child::of<QLineEdit>(w, "txtRoomBoard")->setText("1500");
        // setText() does not emit editingFinished, which normally comes with Return or on leaving
        // the box. Without this line the new 1500 would not pass through whatever the screen does
        // when an edit ends.
        emit child::of<QLineEdit>(w, "txtRoomBoard")->editingFinished();
        child::press(w, "cmdSave");
        QCOMPARE(child::of<QPushButton>(w, "cmdSave")->text(), QString("Save"));
        // The claim has two payments, so the expression picks one: CASE gives NULL for the other
        // order and MAX ignores it. Going through Money and fmt::plain makes the comparison
        // independent of how many decimals the database returns.
        QCOMPARE(fmt::plain(Money::fromText(payfix::value("Medicare.tbMedPayment", "2403000001",
                                                          "MAX(CASE WHEN PaymentOrder = 2 THEN Amount END)"))),
                 QString("1500.00"));
        QCOMPARE(fmt::plain(Money::fromText(payfix::value("Medicare.tbMedPayment", "2403000001",
                                                          "MAX(CASE WHEN PaymentOrder = 1 THEN Amount END)"))),
                 QString("1000.00"));
    }

    // an apostrophe typed in any box of the screen is dropped; the claim search box selects its text
    // when it gets the focus
    void apostrophesAndTheSearchBox() {
        frmPaymentBatchEntry* w = openBatch();
        w->show();
        // Focus events reach a widget only in an active window, so the selection check further
        // down needs the screen to be shown and active.
        QApplication::setActiveWindow(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
        QTest::keyClicks(child::of<QLineEdit>(w, "txtPayment"), "O'R9");
        QCOMPARE(child::of<QLineEdit>(w, "txtPayment")->text(), QString("OR9"));
        // No receipt was accepted here, so the frame is enabled by hand. Disabled boxes would take
        // no keys, and the apostrophe check would pass without testing anything.
        child::of<QGroupBox>(w, "Frame1")->setEnabled(true);
        for (const char* box : {"txtSearch", "txtSearchList", "txtRoomBoard", "txtDrugs", "txtOthers", "txtORAmt",
                                "txtTax", "txtAPVNum", "txtOverPayment", "txtEntry", "txtOutside"}) {
            auto* b = child::of<QLineEdit>(w, box);
            b->clear();
            // The apostrophe stands between two digits because digits are accepted by the amount
            // boxes as well, so one text serves all the boxes.
            QTest::keyClicks(b, "1'2");
            QVERIFY2(!b->text().contains('\''), box);
        }
        auto* search = child::of<QLineEdit>(w, "txtSearch");
        search->setText("DELA CRUZ");
        // The focus is put elsewhere first, so that the next line really moves it into the search
        // box.
        child::of<QLineEdit>(w, "txtAPVNum")->setFocus();
        search->setFocus(Qt::TabFocusReason);
        // Keeps the event loop running until the selection appears or the time is up, so a
        // selection made a little after the focus change counts too.
        QTRY_COMPARE(search->selectedText(), QString("DELA CRUZ"));
        w->hide();
    }

    // the reports and the other screens are asked for by name with every value they read
    void requests() {
        frmPaymentBatchEntry* w = openBatch();
        // OK is not pressed in this test: the requests take the receipt, the date and the claim
        // straight from the boxes.
        child::of<QLineEdit>(w, "txtPayment")->setText(kReceipt);
        child::of<QDateEdit>(w, "dtPayment")->setDate(QDate(2024, 4, 9));
        // From here on lastRequest() can find only what the buttons and menu actions below ask
        // for.
        ui::screens().clearRequests();
        child::press(w, "cmdPrint");
        child::press(w, "cmdPrintDoctor");
        child::of<QAction>(w, "mnuDateRange")->trigger();
        child::of<QAction>(w, "mnuPYDoctor")->trigger();
        child::of<QLineEdit>(w, "txtSearch")->setText("2403000001");
        child::press(w, "cmdOverPayment");
        const ui::ScreenRequest* view = lastRequest("frmView");
        QVERIFY(view);
        QCOMPARE(view->properties.value("WhatReport").toInt(), 27);
        QCOMPARE(view->properties.value("ORNumber").toString(), kReceipt);
        // The date travels as text with the month first, so 9 April is 04/09/2024.
        // report27LaysOutTheReceipt() hands this same text to the report.
        QCOMPARE(view->properties.value("ReportDate").toString(), QString("04/09/2024"));
        const ui::ScreenRequest* view2 = lastRequest("frmView2");
        QVERIFY(view2);
        QCOMPARE(view2->properties.value("WhatReport").toInt(), 35);
        QCOMPARE(view2->properties.value("mvarPackageRefnum").toString(), kReceipt);
        const ui::ScreenRequest* range = lastRequest("frmReportRange");
        QVERIFY(range);
        QCOMPARE(range->properties.value("WhatReport").toString(), QString("2"));
        QCOMPARE(range->properties.value("windowTitle").toString(), QString("List Payment of Doctor by Date"));
        const ui::ScreenRequest* petty = lastRequest("frmPettyCash");
        QVERIFY(petty);
        // Over Payment passes on the claim search text and the receipt number together; this is
        // why the search box is filled before the button is pressed.
        QCOMPARE(petty->properties.value("txtSearch").toString(), QString("2403000001"));
        QCOMPARE(petty->properties.value("txtOR").toString(), kReceipt);
    }

    // Delete asks the deletion password: a wrong one keeps the payment and reloads the list; the right one
    // removes the selected row's payment only, with its audit row
    void deleteAsksThePassword() {
        threeClaimsPaid();
        frmPaymentBatchEntry* w = openBatch();
        child::of<QLineEdit>(w, "txtPayment")->setText(kReceipt);
        child::press(w, "cmdOK");
        // The middle of three rows is chosen, so that deleting the first or the last instead would
        // show. Its key is read from the list, which keeps the test independent of the order of
        // the rows.
        child::of<QTreeWidget>(w, "flexMSHList")
            ->setCurrentItem(child::of<QTreeWidget>(w, "flexMSHList")->topLevelItem(1));
        const QString chosen = child::of<QTreeWidget>(w, "flexMSHList")->topLevelItem(1)->text(1);
        payfix::scriptDeletePassword("wrong");
        scripted::recorder().clear();
        child::press(w, "cmdDelete");
        // The refusal gives two messages, in this order. The parentheses around the list keep its
        // comma from splitting the macro's arguments.
        QCOMPARE(scripted::recorder().texts(),
                 (QStringList{"Password not valid!", "Sorry.. you are not allowed to remove payments."}));
        QCOMPARE(payfix::count("Medicare.tbMedPayment", chosen), 1);
        QCOMPARE(child::of<QTreeWidget>(w, "flexMSHList")->topLevelItemCount(), 3);
        QCOMPARE(logs("Delete Payment By Batch " + kReceipt), 0);

        // The refused delete has reloaded the list, so the row has to be selected again before the
        // second try.
        child::of<QTreeWidget>(w, "flexMSHList")
            ->setCurrentItem(child::of<QTreeWidget>(w, "flexMSHList")->topLevelItem(1));
        payfix::scriptDeletePassword("pw");
        child::press(w, "cmdDelete");
        QCOMPARE(payfix::count("Medicare.tbMedPayment", chosen), 0);
        QCOMPARE(listedKeys(w).size(), 2);
        QVERIFY(!listedKeys(w).contains(chosen));
        QCOMPARE(logs("Delete Payment By Batch " + kReceipt), 1);
        // 3,000.00 - 1,000.00 = 2,000.00: the total follows the delete without another press of
        // OK.
        QCOMPARE(child::of<QLineEdit>(w, "txtTotalAmount")->text(), QString("2,000.00"));
    }

    // the list filter: the start of a key or of a last name, bound as typed
    void listFilter_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("empty: every payment") << "" << QStringList{"2403000001", "2403000002", "2404000003"};
        QTest::newRow("start of a key") << "2404" << QStringList{"2404000003"};
        // The three fixture claims share this start of the last name, so the row expects all of
        // them, in the order of their keys.
        QTest::newRow("start of the last name") << "SANT" << QStringList{"2403000001", "2403000002", "2404000003"};
        // Joined into the SQL text, the OR would match every payment. As a bound value it is
        // compared with keys and names, and none of them starts like this.
        QTest::newRow("a quote is text") << "x' OR '1'='1" << QStringList{};
    }
    void listFilter() {
        QFETCH(QString, filter);
        QFETCH(QStringList, keys);
        threeClaimsPaid();
        frmPaymentBatchEntry* w = openBatch();
        child::of<QLineEdit>(w, "txtPayment")->setText(kReceipt);
        child::press(w, "cmdOK");
        // setText() sends no key events, so a filter on typed apostrophes does not touch the
        // quotes in the last row.
        child::of<QLineEdit>(w, "txtSearchList")->setText(filter);
        child::press(w, "cmdSearchlist");
        QCOMPARE(listedKeys(w), keys);
        // A filter that matches nothing also disables the list, leaving no row to select.
        QCOMPARE(child::of<QTreeWidget>(w, "flexMSHList")->isEnabled(), !keys.isEmpty());
    }

    // "No Deductions" finds the patient in the patient records (an admission, a visit) and fills the
    // labels; an unknown key leaves them empty without a message
    void noDeductions() {
        fixture::patient("H-9", "REYES", "MARIA", "LOPEZ");
        // Neither key gets a row from payfix::claim(), so the search can find the patient only
        // through the admission and the visit.
        fixture::admission("2405000009", "H-9", QDateTime(QDate(2024, 5, 1), QTime(8, 0)));
        fixture::visit("240500010B", "H-9", QDateTime(QDate(2024, 5, 6), QTime(9, 0)));
        frmPaymentBatchEntry* w = openBatch();
        child::of<QLineEdit>(w, "txtPayment")->setText(kReceipt);
        child::press(w, "cmdOK");
        scripted::recorder().clear();
        // These amounts are set before the search to show that ticking the box leaves the room and
        // board amount as the clerk entered it.
        child::of<QLineEdit>(w, "txtEntry")->setText("500");
        child::of<QLineEdit>(w, "txtRoomBoard")->setText("500");
        child::of<QLineEdit>(w, "txtSearch")->setText("2405000009");
        // Ticking the box runs the search by itself. It stays ticked afterwards, so the two
        // presses of cmdSearch below also look in the patient records.
        child::of<QCheckBox>(w, "chkRefunded")->click();
        // The label is built as a blank, the last name, a comma, then the first and middle names.
        // The leading blank is part of the expected text.
        QCOMPARE(child::of<QLabel>(w, "lblPatInfo_", 0)->text(), QString(" REYES, MARIA LOPEZ"));
        QCOMPARE(child::of<QLabel>(w, "lblPatInfo_", 1)->text(), QString("H-9"));
        QCOMPARE(child::of<QLineEdit>(w, "txtSearch")->text(), QString("2405000009"));  // the whole key
        QCOMPARE(child::of<QLineEdit>(w, "txtRoomBoard")->text(), QString("500"));      // the allocation is not touched

        child::of<QLineEdit>(w, "txtSearch")->setText("240500010B");
        child::press(w, "cmdSearch");
        QCOMPARE(child::of<QLabel>(w, "lblPatInfo_", 0)->text(), QString(" REYES, MARIA LOPEZ"));
        QCOMPARE(child::of<QLabel>(w, "lblPatInfo_", 2)->text(), QString(" 05/06/2024"));
        QCOMPARE(child::of<QLineEdit>(w, "txtSearch")->text(), QString("240500010B"));

        child::of<QLineEdit>(w, "txtSearch")->setText("2405999999");
        child::press(w, "cmdSearch");
        QVERIFY(child::of<QLabel>(w, "lblPatInfo_", 0)->text().isEmpty());
        QVERIFY(scripted::recorder().texts().isEmpty());

        // unticked, or with a text of one character, ticking searches nothing
        child::of<QCheckBox>(w, "chkRefunded")->click();
        // The click above unticked the box and the one below ticks it again, now with a search
        // text of one character. The label was already empty, and it must stay so.
        child::of<QLineEdit>(w, "txtSearch")->setText("2");
        child::of<QCheckBox>(w, "chkRefunded")->click();
        QVERIFY(child::of<QLabel>(w, "lblPatInfo_", 0)->text().isEmpty());
    }

    // Clear empties the claim's boxes and labels and runs OK again on the receipt
    // The over-payment box keeps the keys of the one numeric key filter: the digits 0 to 9, any number of
    // points and Backspace; a digit of another script, a comma or a letter is dropped.
    void theOverPaymentKeepsTheNumericKeys() {
        threeClaimsPaid();
        frmPaymentBatchEntry* w = openBatch();
        child::of<QLineEdit>(w, "txtPayment")->setText(kReceipt);
        child::press(w, "cmdOK");
        auto* box = child::of<QLineEdit>(w, "txtOverPayment");
        box->clear();
        // 1, 2, the first point, 5, the second point and 9 are kept, giving "12.5.9"; Backspace
        // then takes the 9 and "12.5." remains. The two escapes are an Arabic-Indic three and a
        // full-width five, which Unicode classes as digits, so a filter built on QChar::isDigit()
        // would let them through.
        typekeys::type(box, QString::fromUtf8("1,2\u0663.5.\uFF15x9"));
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->text(), QString("12.5."));
    }

    void clear() {
        threeClaimsPaid();
        // This claim is not among the three paid ones, so the search accepts it and fills the
        // screen with something to clear.
        payfix::claim("2405000004");
        fixture::insert("Medicare.tbMedActual", {{"IDNum", "2405000004"}, {"MedRoomBoard", "600"}});
        frmPaymentBatchEntry* w = openBatch();
        child::of<QLineEdit>(w, "txtPayment")->setText(kReceipt);
        child::press(w, "cmdOK");
        child::of<QLineEdit>(w, "txtSearch")->setText("2405000004");
        child::press(w, "cmdSearch");
        // Tax and over-payment are filled by hand, so that finding them empty afterwards proves
        // something.
        child::of<QLineEdit>(w, "txtTax")->setText("12.00");
        child::of<QLineEdit>(w, "txtOverPayment")->setText("50");
        QVERIFY(!child::of<QLabel>(w, "lblPatInfo_", 0)->text().trimmed().isEmpty());
        child::press(w, "cmdClear");
        for (QLineEdit* b : {child::of<QLineEdit>(w, "txtEntry"), child::of<QLineEdit>(w, "txtSearch"),
                             child::of<QLineEdit>(w, "txtRoomBoard"), child::of<QLineEdit>(w, "txtDrugs"),
                             child::of<QLineEdit>(w, "txtOthers"), child::of<QLineEdit>(w, "txtORAmt"),
                             child::of<QLineEdit>(w, "txtTax"), child::of<QLineEdit>(w, "txtOverPayment"),
                             child::of<QLineEdit>(w, "txtAPVNum")})
            QVERIFY2(b->text().isEmpty(), qPrintable(b->objectName()));
        QVERIFY(child::of<QLabel>(w, "lblPatInfo_", 0)->text().trimmed().isEmpty());
        // One row is from the press of OK above, the other from the OK that Clear runs itself.
        // That second run also explains the full list of three below.
        QCOMPARE(logs("OR#:" + kReceipt + " - Click Ok OR# By Batch"), 2);
        QCOMPARE(child::of<QTreeWidget>(w, "flexMSHList")->topLevelItemCount(), 3);
        QCOMPARE(payfix::count("Medicare.tbMedPayment", "2405000004"), 0);
    }

    // report 27 lays out the receipt's claims with their split and the totals, from the values Print passes
    void report27LaysOutTheReceipt() {
        threeClaimsPaid();
        // The split adds up to each payment's amount: 600 + 300 + 100 + 0 = 1,000.00. Over three
        // claims that gives 1,800.00 for room and board and 3,000.00 in amounts, the totals looked
        // for at the end.
        db::shared().execute(
            "UPDATE Medicare.tbMedPayment SET RoomBoardAmt = 600, DrugAmt = 300, OthersAmt = 100, "
            "ORAmt = 0 WHERE ORNumber = ?",
            {kReceipt});
        // A payment under another receipt, with an amount found nowhere else, so that 777.00 on
        // the page would show that the report ignored the receipt number.
        payfix::payment("2405000004", 1, "OR-OTHER", "777.00");
        frmPaymentBatchEntry* w = openBatch();
        child::of<QLineEdit>(w, "txtPayment")->setText(kReceipt);
        child::press(w, "cmdOK");
        ui::screens().clearRequests();
        child::press(w, "cmdPrint");
        const ui::ScreenRequest* view = lastRequest("frmView");
        QVERIFY(view);
        const std::unique_ptr<report::Report> r =
            report::Report::open(QStringLiteral(PHIC_REPORTS_DIR "/MedicarePaymentReportDetails.rpt"));
        // The parameters come from the request that Print made, not from constants, so a wrong
        // receipt or date format on the screen's side shows up in the laid-out page.
        r->findParameter("@ORNUMBER")->setCurrentValue(view->properties.value("ORNumber"));
        r->findParameter("@ORDATE")->setCurrentValue(view->properties.value("ReportDate"));
        const QStringList texts = r->layout().texts(1);
        const QString page = texts.join(" / ");
        QVERIFY2(page.contains("O.R. No. " + kReceipt + " dated 04/09/2024"), qPrintable(page));
        // texts.contains() needs a text that equals the key as a whole, while page.contains()
        // finds a part of the joined page. The keys and totals must therefore stand as texts of
        // their own.
        for (const char* key : {"2403000001", "2403000002", "2404000003"}) QVERIFY2(texts.contains(key), key);
        QVERIFY(!page.contains("777.00"));
        QVERIFY(texts.contains("1,800.00"));  // the room and board of the three
        QVERIFY(texts.contains("3,000.00"));  // the amounts
        QVERIFY2(page.contains("Number of records: 3"), qPrintable(page));
    }
};

PHIC_TEST(tst_PaymentBatchScreen)

#include "tst_PaymentBatchScreen.moc"
