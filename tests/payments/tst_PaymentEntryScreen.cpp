// The payment entry screen: the receipt box, the amounts and the tax, AutoAllocate, the save in one
// transaction (its order, audit rows, the receipt's dates, the change stamp, a failure at its last
// statement), the receipt search and the doctors' fee payment.
#include "Child.h"
#include "Connection.h"
#include "DbError.h"
#include "Fixture.h"
#include "Formats.h"
#include "Globals.h"
#include "PaymentsFixture.h"
#include "PaymentsScreens.h"
#include "Procedures.h"
#include "ScreenHost.h"
#include "Screens.h"
#include "Scripted.h"
#include "TestMain.h"
#include "frmDoctorListPatient.h"
#include "frmPayment.h"
#include "frmSearchOR.h"
#include "procedures/Registration.h"

#include <QApplication>
#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

namespace {

// The payment entry's controls the tests read and use, found by their object names.
struct EntryControls {
    explicit EntryControls(const QObject* w)
        : lblPatInfo(child::all<QLabel>(w, "lblPatInfo_", 6)),
          txtPayment(child::of<QLineEdit>(w, "txtPayment")),
          cmdSearch(child::of<QPushButton>(w, "cmdSearch")),
          txtEntry(child::of<QLineEdit>(w, "txtEntry")),
          dtPayment(child::of<QDateEdit>(w, "dtPayment")),
          txtRoomBoard(child::of<QLineEdit>(w, "txtRoomBoard")),
          txtDrugs(child::of<QLineEdit>(w, "txtDrugs")),
          txtOthers(child::of<QLineEdit>(w, "txtOthers")),
          txtORAmt(child::of<QLineEdit>(w, "txtORAmt")),
          txtTax(child::of<QLineEdit>(w, "txtTax")),
          txtORAmount(child::of<QLineEdit>(w, "txtORAmount")),
          txtAPVNum(child::of<QLineEdit>(w, "txtAPVNum")),
          cmdAutoAllocate(child::of<QPushButton>(w, "cmdAutoAllocate")),
          cmdSave(child::of<QPushButton>(w, "cmdSave")) {}
    QList<QLabel*> lblPatInfo;
    QLineEdit* txtPayment;
    QPushButton* cmdSearch;
    QLineEdit* txtEntry;
    QDateEdit* dtPayment;
    QLineEdit* txtRoomBoard;
    QLineEdit* txtDrugs;
    QLineEdit* txtOthers;
    QLineEdit* txtORAmt;
    QLineEdit* txtTax;
    QLineEdit* txtORAmount;
    QLineEdit* txtAPVNum;
    QPushButton* cmdAutoAllocate;
    QPushButton* cmdSave;
};

EntryControls entry(const QObject* w) { return EntryControls(w); }

// The receipt search's controls the tests read and use, found by their object names.
struct ReceiptsControls {
    explicit ReceiptsControls(const QObject* w)
        : dpStart(child::of<QDateEdit>(w, "dpStart")),
          dpEnd(child::of<QDateEdit>(w, "dpEnd")),
          lblSelect(child::of<QPushButton>(w, "lblSelect")),
          grdOR(child::of<QTreeWidget>(w, "grdOR")) {}
    QDateEdit* dpStart;
    QDateEdit* dpEnd;
    QPushButton* lblSelect;
    QTreeWidget* grdOR;
};

ReceiptsControls receipts(const QObject* w) { return ReceiptsControls(w); }

// The doctors' list's controls the tests read and use, found by their object names.
struct DoctorsControls {
    explicit DoctorsControls(const QObject* w)
        : lblHospPayment(child::of<QLabel>(w, "lblHospPayment")),
          Frame2(child::of<QGroupBox>(w, "Frame2")),
          gridDoctors(child::of<QTableWidget>(w, "gridDoctors")),
          txtDocAmount(child::of<QLineEdit>(w, "txtDocAmount")),
          cmdAddPayment(child::of<QPushButton>(w, "cmdAddPayment")),
          cmdSave(child::of<QPushButton>(w, "cmdSave")) {}
    QLabel* lblHospPayment;
    QGroupBox* Frame2;
    QTableWidget* gridDoctors;
    QLineEdit* txtDocAmount;
    QPushButton* cmdAddPayment;
    QPushButton* cmdSave;
};

DoctorsControls doctors(const QObject* w) { return DoctorsControls(w); }

const QString kClaim = QStringLiteral("2403000001");
const QString kOther = QStringLiteral("2403000002");

void cashier(const QString& receipt, const QString& amount) {
    fixture::insert("Billing.tbCashORMaster",
                    {{"RefNum", receipt}, {"RevenueID", "CP"}, {"IDNum", "PHIC"}, {"Amount", amount}});
}

frmPayment* openEntry(int mode, const QString& receipt = {}, double payment = 0, const QString& order = {}) {
    auto* w = static_cast<frmPayment*>(ui::screens().screen(QStringLiteral("frmPayment")));
    w->IdNum = kClaim;
    w->EntryMode = mode;
    w->ORNumber = receipt;
    w->Payment = Money::fromDouble(payment);
    w->DatePaid = QDate(2024, 4, 10);
    w->PaymentOrder = order;
    w->loadScreen();
    return w;
}

void enter(QWidget* box) { QTest::keyClick(box, Qt::Key_Return); }

QStringList auditRemarks() {
    const db::Recordset rs =
        db::shared().query("SELECT remarks, IDNum FROM Medicare.tbMedLogs ORDER BY loginperiod, remarks");
    QStringList rows;
    for (int r = 0; r < rs.rowCount(); ++r)
        rows << db::Recordset::toText(rs.at(r, "remarks")) + "|" + db::Recordset::toText(rs.at(r, "IDNum"));
    return rows;
}

/// The payments table and the audit rows as text, to compare before and after.
QStringList snapshot() {
    const db::Recordset rs = db::shared().query(
        "SELECT IDNum, PaymentOrder, ORNumber, Amount, Tax, RoomBoardAmt, DatePaid, ChangeStamp FROM "
        "Medicare.tbMedPayment ORDER BY IDNum, PaymentOrder");
    QStringList rows;
    for (int r = 0; r < rs.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < 8; ++c) cells << db::Recordset::toText(rs.at(r, c));
        rows << cells.join('|');
    }
    return rows + auditRemarks();
}

QString paymentValue(int order, const QString& column) {
    const db::Recordset rs = db::shared().query(
        QString("SELECT %1 AS v FROM Medicare.tbMedPayment WHERE IDNum = ? AND PaymentOrder = ?").arg(column),
        {kClaim, order});
    return rs.isEmpty() ? QStringLiteral("<no row>") : rs.text("v");
}

/// An amount column of the claim's payment, "#########0.00"; "" when null.
QString amountOf(int order, const QString& column) {
    const QString v = paymentValue(order, column);
    return v.isEmpty() || v.startsWith('<') ? v : fmt::plain(Money::fromText(v));
}

QDate datePaid(const QString& key, int order) {
    const db::Recordset rs = db::shared().query(
        "SELECT DatePaid FROM Medicare.tbMedPayment WHERE IDNum = ? AND PaymentOrder = ?", {key, order});
    return rs.isEmpty() ? QDate() : db::Recordset::toDateTime(rs.at(0, "DatePaid")).date();
}

/// The message boxes shown, in order.
QStringList shownTexts() { return scripted::recorder().texts(); }
/// The questions asked, in order.
QStringList askedTexts() {
    QStringList t;
    for (const scripted::Message& m : scripted::recorder().asked) t << m.text;
    return t;
}

}  // namespace

class tst_PaymentEntryScreen : public QObject {
    Q_OBJECT

private slots:
    void init() {
        fixture::resetProgram();
        core::registerScreens();
        payments::registerScreens();
        ui::screens().registerScreen("frmTransaction_UserValidation", [] { return new ui::Screen; });
        fixture::hospital();
        fixture::employee("E01", "pw");
        fixture::login("E01", "pw");
        g().IsAllowUserVerification = false;
        g().UserValidated = true;
        payfix::claim(kClaim);
        scripted::recorder().clear();
    }

    // The receipt box on Enter: the claim's own receipts as typed, the cashier's in the cashier's form.
    void receiptBox_data() {
        QTest::addColumn<QString>("client");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("said");  // messages and questions
        QTest::addColumn<bool>("save");
        QTest::addColumn<bool>("allocate");
        const QString ask = "OR # already exists. Do you want to insert the new payment with the same OR #";
        QTest::newRow("not at the cashier") << "TEST"
                                            << "OR404"
                                            << "OR404" << QStringList{"OR Number does not exists!"} << false << false;
        QTest::newRow("777 on the claim: OR777 and the question") << "TEST"
                                                                  << "777"
                                                                  << "OR777" << QStringList{ask} << true << false;
        QTest::newRow("RAVO: OR777N") << "RAVO"
                                      << "777"
                                      << "OR777N" << QStringList{ask} << true << false;
        QTest::newRow("555 not on the claim: the cashier's OR555, the box keeps 555")
            << "TEST"
            << "555"
            << "555" << QStringList{} << true << true;
    }
    void receiptBox() {
        QFETCH(QString, client);
        QFETCH(QString, typed);
        g().ClientName = client;
        payfix::payment(kClaim, 1, "777", "100.00");
        cashier("OR555", "5000.00");
        cashier("OR777", "5000.00");
        frmPayment* w = openEntry(1);
        QVERIFY(!entry(w).cmdSave->isEnabled());
        entry(w).txtPayment->setText(typed);
        enter(entry(w).txtPayment);
        QTEST(entry(w).txtPayment->text(), "box");
        QTEST(shownTexts() + askedTexts(), "said");
        QTEST(entry(w).cmdSave->isEnabled(), "save");
        QTEST(entry(w).cmdAutoAllocate->isEnabled(), "allocate");
    }

    // A receipt the claim holds but the cashier does not: "OR Amount" shows that nothing remains, not
    // the other payments under it as a negative amount, whatever the split.
    void receiptNotAtTheCashierLeavesNothing() {
        payfix::payment(kClaim, 1, "OR888", "100.00");
        payfix::payment(kOther, 1, "OR888", "6300.00");
        frmPayment* w = openEntry(1);
        entry(w).txtPayment->setText("OR888");
        scripted::recorder().answers.enqueue(true);  // another payment under the receipt
        enter(entry(w).txtPayment);
        QCOMPARE(entry(w).txtORAmount->text(), QString("0.00"));
        entry(w).txtRoomBoard->setText("500");
        QCOMPARE(entry(w).txtORAmount->text(), QString("0.00"));
    }

    // The payment and the receipt's balance follow the split; Enter in the OR box proposes the tax.
    void amountsAndTax_data() {
        QTest::addColumn<QString>("client");
        QTest::addColumn<bool>("package");
        QTest::addColumn<QString>("tax");
        QTest::addColumn<QString>("payment");
        QTest::addColumn<QString>("balance");
        // split 1000.25 + 500 + 0 + 0; receipt 5000 of which another claim took 1000 (tax 0); doctors paid 300
        QTest::newRow("2% half to even") << "TEST" << false << "30.00"
                                         << "1470.25"
                                         << "2529.75";
        QTest::newRow("package: the doctors' payments in base and payment") << "TEST" << true << "36.00"
                                                                            << "1764.25"
                                                                            << "2235.75";
        QTest::newRow("TIRB: no tax") << "TIRB" << false << "0.00"
                                      << "1500.25"
                                      << "2499.75";
    }
    void amountsAndTax() {
        QFETCH(QString, client);
        QFETCH(bool, package);
        g().ClientName = client;
        cashier("OR9", "5000.00");
        payfix::payment(kOther, 1, "OR9", "1000.00");
        fixture::insert("Medicare.tbMedDoctors", {{"IDNum", kClaim}, {"DocCode", "D1"}, {"Payment", "300.00"}});
        if (package) fixture::insert("Medicare.tbMedActual", {{"IDNum", kClaim}, {"PackageID", 5}});
        frmPayment* w = openEntry(1);
        entry(w).txtPayment->setText("OR9");
        enter(entry(w).txtPayment);
        entry(w).txtRoomBoard->setText("1000.25");
        entry(w).txtDrugs->setText("500");
        entry(w).txtTax->setText("99");  // Enter in the OR box replaces a typed tax
        enter(entry(w).txtORAmt);
        QTEST(entry(w).txtTax->text(), "tax");
        QTEST(entry(w).txtEntry->text(), "payment");
        QTEST(entry(w).txtORAmount->text(), "balance");
        QVERIFY(entry(w).cmdSave->isEnabled());
        // letters are dropped from an amount box
        QTest::keyClicks(entry(w).txtOthers, "1a.5.");
        QCOMPARE(entry(w).txtOthers->text(), QString("1.5"));
    }

    void yvTaxFollowsEveryCategory() {
        g().ClientName = "YV";
        frmPayment* w = openEntry(1);
        QVERIFY(entry(w).lblPatInfo[5]->isHidden());
        entry(w).txtTax->setText("5");
        entry(w).txtRoomBoard->setText("1000.25");
        QCOMPARE(entry(w).txtTax->text(), QString("20.00"));
        entry(w).txtDrugs->setText("100.50");
        QCOMPARE(entry(w).txtTax->text(), QString("22.02"));
        QCOMPARE(entry(w).txtEntry->text(), QString("1078.73"));
    }

    // A remaining of exactly 0 locks the split and AutoAllocate; AutoAllocate reads the saved computation.
    void lockAndAutoAllocate() {
        cashier("OR9", "1000.00");
        cashier("OR8", "5000.00");
        payfix::payment(kOther, 1, "OR9", "1000.00");
        fixture::insert("Medicare.tbMedActual",
                        {{"IDNum", kClaim}, {"MedRoomBoard", "600.25"}, {"MedDrug", "400.00"}, {"MedOR", "0"}});
        frmPayment* w = openEntry(1);
        entry(w).txtPayment->setText("OR9");
        enter(entry(w).txtPayment);
        QCOMPARE(entry(w).txtORAmount->text(), QString("0.00"));
        QVERIFY(!entry(w).txtRoomBoard->isEnabled());
        QVERIFY(!entry(w).cmdAutoAllocate->isEnabled());

        w = openEntry(1);
        QVERIFY(entry(w).txtRoomBoard->isEnabled());
        entry(w).txtPayment->setText("OR8");
        enter(entry(w).txtPayment);
        QVERIFY(entry(w).cmdAutoAllocate->isEnabled());
        entry(w).cmdAutoAllocate->click();
        QCOMPARE(entry(w).txtRoomBoard->text(), QString("600.25"));
        QCOMPARE(entry(w).txtDrugs->text(), QString("400"));
        QCOMPARE(entry(w).txtTax->text(), QString("20.00"));
        QCOMPARE(entry(w).txtEntry->text(), QString("980.25"));
        QCOMPARE(entry(w).txtORAmount->text(), QString("4019.75"));
    }

    // A new payment: its answered order carries the split, the audit rows by client, the receipt's
    // payments re-dated on Yes, the screen closes (ZEH: stays open, the split emptied).
    void saveNew_data() {
        QTest::addColumn<QString>("client");
        QTest::addColumn<QStringList>("audit");
        QTest::addColumn<bool>("closes");
        const QString key = "|" + kClaim;
        QTest::newRow("TEST") << "TEST"
                              << QStringList{"Click Save Payment By Individual" + key, "Save Payment Entry" + key}
                              << true;
        QTest::newRow("FOY: no individual row") << "FOY" << QStringList{"Save Payment Entry" + key} << true;
        QTest::newRow("ZEH stays open") << "ZEH"
                                        << QStringList{"Click Save Payment By Individual" + key,
                                                       "Save Payment Entry" + key}
                                        << false;
    }
    void saveNew() {
        QFETCH(QString, client);
        QFETCH(QStringList, audit);
        QFETCH(bool, closes);
        g().ClientName = client;
        const QString receipt = "OR9";
        fixture::insert("Billing.tbCashORMaster", {{"RefNum", receipt},
                                                   {"RevenueID", client == "ZEH" ? "MU" : "CP"},
                                                   {"IDNum", client == "ZEH" ? "CASH" : "PHIC"},
                                                   {"Amount", "5000.00"}});
        payfix::payment(kOther, 1, receipt, "1000.00");
        // the claim already holds a payment of the same amount: the split must not go there
        payfix::payment(kClaim, 1, "OR1", "980.00");
        frmPayment* w = openEntry(1);
        w->show();
        entry(w).txtPayment->setText(receipt);
        enter(entry(w).txtPayment);
        entry(w).txtRoomBoard->setText("1000");
        enter(entry(w).txtORAmt);
        entry(w).txtAPVNum->setText("APV-7");
        entry(w).dtPayment->setDate(QDate(2024, 5, 2));
        scripted::recorder().answers.enqueue(true);  // re-date the receipt's payments
        entry(w).cmdSave->click();
        QVERIFY2(shownTexts().isEmpty(), qPrintable(shownTexts().join("\n")));
        QCOMPARE(askedTexts(), QStringList{"Do you want to update all payments with date 05/02/2024 to OR # OR9"});
        QCOMPARE(w->PaymentOrder, QString("2"));
        QCOMPARE(amountOf(2, "RoomBoardAmt"), QString("1000.00"));
        QCOMPARE(amountOf(2, "Amount"), QString("980.00"));
        QCOMPARE(amountOf(2, "Tax"), QString("20.00"));
        QCOMPARE(paymentValue(2, "APVNum"), QString("APV-7"));
        QCOMPARE(amountOf(1, "RoomBoardAmt"), QString());
        QCOMPARE(datePaid(kOther, 1), QDate(2024, 5, 2));
        QTEST(auditRemarks(), "audit");
        QVERIFY(w->EntryChanged);
        QCOMPARE(w->isVisible(), !closes);
        w->hide();
        if (!closes) {
            QCOMPARE(entry(w).txtRoomBoard->text(), QString());
            QCOMPARE(entry(w).txtEntry->text(), QString("0.00"));
            QVERIFY(!entry(w).cmdSave->isEnabled());
        }
    }

    // The voucher number takes 100 characters as typed, no more, and the save stores them whole; the
    // receipt box takes 15.
    void voucherNumberOfAHundredCharacters() {
        cashier("OR9", "5000.00");
        frmPayment* w = openEntry(1);
        w->show();
        QTest::keyClicks(entry(w).txtPayment, "OR9");
        QCOMPARE(entry(w).txtPayment->maxLength(), 15);
        enter(entry(w).txtPayment);
        entry(w).txtRoomBoard->setText("1000");
        enter(entry(w).txtORAmt);
        const QString hundred = QString("APV-2024-").leftJustified(100, 'V');
        QTest::keyClicks(entry(w).txtAPVNum, hundred + "XYZ");
        QCOMPARE(entry(w).txtAPVNum->text(), hundred);
        scripted::recorder().answers.enqueue(true);  // re-date the receipt's payments
        entry(w).cmdSave->click();
        QVERIFY2(shownTexts().isEmpty(), qPrintable(shownTexts().join("\n")));
        QCOMPARE(paymentValue(1, "APVNum"), hundred);
        w->hide();
    }

    // An edit answered Yes re-dates nothing; it goes through only while the payment is as it was read.
    void saveEdit() {
        cashier("OR9", "5000.00");
        payfix::payment(kClaim, 1, "OR9", "500.00");
        payfix::payment(kOther, 1, "OR9", "100.00");
        frmPayment* w = openEntry(2, "OR9", 500, "1");
        entry(w).txtRoomBoard->setText("800");
        entry(w).txtTax->setText("0");
        entry(w).cmdSave->click();
        QCOMPARE(amountOf(1, "Amount"), QString("800.00"));
        QCOMPARE(paymentValue(1, "ChangeStamp"), QString("1"));
        QCOMPARE(datePaid(kOther, 1), QDate(2024, 4, 10));

        // another workstation changes the payment after this one read it
        QVERIFY(w->EntryChanged);
        w = openEntry(2, "OR9", 800, "1");
        db::shared().execute("UPDATE Medicare.tbMedPayment SET ChangeStamp = 5, ChangedBy = 'E77' WHERE IDNum = ?",
                             {kClaim});
        const QStringList before = snapshot();
        scripted::recorder().clear();
        entry(w).txtRoomBoard->setText("900");
        entry(w).cmdSave->click();
        QCOMPARE(snapshot(), before + QStringList{"Save Payment Entry|" + kClaim});
        QVERIFY2(shownTexts().last().contains("was changed by E77"), qPrintable(shownTexts().join("\n")));
    }

    // A new payment under a receipt the claim holds, not confirmed in the receipt box, writes nothing
    // but the audit row.
    void unconfirmedReceiptOfTheClaimWritesNothing() {
        cashier("OR9", "5000.00");
        payfix::payment(kClaim, 1, "OR9", "500.00");
        frmPayment* w = openEntry(1);
        entry(w).txtPayment->setText("OR9");  // as the search leaves it: no Enter
        entry(w).txtRoomBoard->setText("300");
        entry(w).cmdSave->click();
        QCOMPARE(payfix::count("Medicare.tbMedPayment", kClaim), 1);
        QVERIFY(shownTexts().last().startsWith("OR # OR9 is already on this claim."));
        QCOMPARE(auditRemarks(), QStringList{"Save Payment Entry|" + kClaim});
    }

    // A reuse answered Yes holds for that receipt only: another receipt of the claim picked afterwards
    // through the search is refused at Save.
    void reuseConfirmedForOneReceiptOnly() {
        const QDate today = QDate::currentDate();
        cashier("OR9", "5000.00");
        cashier("OR7", "5000.00");
        fixture::insert("Billing.tbBillOPDailyOut", {{"IDNum", "PHIC"},
                                                     {"RevenueID", "CP"},
                                                     {"ItemID", "A"},
                                                     {"RefNum", "OR7"},
                                                     {"Amount", "5000.00"},
                                                     {"TransDate", QDateTime(today, QTime(10, 0))}});
        payfix::payment(kClaim, 1, "OR9", "500.00");
        payfix::payment(kClaim, 2, "OR7", "500.00");
        frmPayment* w = openEntry(1);
        scripted::recorder().answers.enqueue(true);
        entry(w).txtPayment->setText("OR9");
        enter(entry(w).txtPayment);
        ui::screens().script("frmSearchOR", [](QWidget* w) {
            receipts(w).grdOR->setCurrentItem(receipts(w).grdOR->topLevelItem(0));
            receipts(w).lblSelect->click();
        });
        entry(w).cmdSearch->click();
        ui::screens().unscript("frmSearchOR");
        QCOMPARE(entry(w).txtPayment->text(), QString("OR7"));
        entry(w).txtRoomBoard->setText("300");
        entry(w).cmdSave->click();
        QCOMPARE(payfix::count("Medicare.tbMedPayment", kClaim), 2);
        QVERIFY2(shownTexts().last().startsWith("OR # OR7 is already on this claim."),
                 qPrintable(shownTexts().join("\n")));
    }

    // A failure at the save's last statement leaves the database as it was.
    void failureAtTheLastStatementWritesNothing() {
        cashier("OR9", "5000.00");
        payfix::payment(kOther, 1, "OR9", "1000.00");
        frmPayment* w = openEntry(1);
        entry(w).txtPayment->setText("OR9");
        enter(entry(w).txtPayment);
        entry(w).txtRoomBoard->setText("1000");
        const QStringList before = snapshot();
        db::ProcedureRegistry& r = db::ProcedureRegistry::instance();
        r.add("Medic_UpdatePaymentRoomDrugOthers", [](db::Connection&, const db::ProcArgs&) -> db::Recordset {
            throw db::DbError("injected failure", {}, "the disk is full", "test");
        });
        scripted::recorder().answers.enqueue(true);
        entry(w).cmdSave->click();
        database::procedures::registerClaimActions(r);
        QCOMPARE(snapshot(), before + QStringList{"Save Payment Entry|" + kClaim});
        QVERIFY2(shownTexts().last().contains("the disk is full"), qPrintable(shownTexts().join("\n")));
        QCOMPARE(entry(w).txtRoomBoard->text(), QString("1000"));
        QVERIFY(!w->EntryChanged);
    }

    // Save does not weigh the payment against what remains of the receipt: a payment above it is
    // saved without a question, and the balance box shows the negative remainder.
    void paymentAboveWhatRemains() {
        cashier("OR9", "1000.00");
        payfix::payment(kOther, 1, "OR9", "500.00");
        frmPayment* w = openEntry(1);
        entry(w).txtPayment->setText("OR9");
        enter(entry(w).txtPayment);
        entry(w).txtRoomBoard->setText("700");
        QCOMPARE(entry(w).txtORAmount->text(), QString("-200.00"));
        scripted::recorder().answers.enqueue(false);  // no re-dating
        entry(w).cmdSave->click();
        QCOMPARE(askedTexts(), QStringList{"Do you want to update all payments with date 04/10/2024 to OR # OR9"});
        QVERIFY2(shownTexts().isEmpty(), qPrintable(shownTexts().join("\n")));
        QCOMPARE(amountOf(1, "Amount"), QString("700.00"));
    }

    // A claim the library cannot open leaves the header, the totals and the payment date as the
    // screen's last showing left them; entry and Save still work.
    void claimNotOpenedLeavesTheDate() {
        frmPayment* w = openEntry(1);
        entry(w).dtPayment->setDate(QDate(2024, 1, 5));
        w->IdNum = QStringLiteral("2499999999");
        w->DatePaid = QDate(2024, 4, 10);
        w->loadScreen();
        QCOMPARE(entry(w).dtPayment->date(), QDate(2024, 1, 5));
        QCOMPARE(entry(w).lblPatInfo[0]->text(), QString());
        w->IdNum = kClaim;
        w->loadScreen();
        QCOMPARE(entry(w).dtPayment->date(), QDate(2024, 4, 10));
    }

    // The search button passes the focus on to room and board while the receipt box holds a receipt.
    void searchButtonFocusWithAReceipt() {
        frmPayment* w = openEntry(1);
        w->show();
        QApplication::setActiveWindow(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
        entry(w).cmdSearch->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), entry(w).cmdSearch);
        QTest::keyClicks(entry(w).txtPayment, "or90123456789012345");  // the receipt box takes 15
        QCOMPARE(entry(w).txtPayment->text(), QString("OR9012345678901"));
        entry(w).txtPayment->setText("OR9");
        entry(w).txtPayment->setFocus(Qt::TabFocusReason);
        entry(w).cmdSearch->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), entry(w).txtRoomBoard);
        w->hide();
    }

    // Enter's Tab: a receipt the cashier holds keeps the focus in the receipt box (no Tab is sent); a reuse
    // answered Yes sends one; in the OR box the tax is proposed first and the Tab then reaches the tax
    // box, whose proposed text it selects as any Tab does.
    void enterSendsItsTabAfterTheBoxsHandling() {
        payfix::payment(kClaim, 1, "777", "100.00");
        cashier("OR555", "5000.00");
        cashier("OR777", "5000.00");
        frmPayment* w = openEntry(1);
        w->show();
        QApplication::setActiveWindow(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
        entry(w).txtPayment->setFocus();
        QTest::keyClicks(entry(w).txtPayment, "OR555");
        enter(entry(w).txtPayment);
        QCOMPARE(QApplication::focusWidget(), entry(w).txtPayment);
        QVERIFY(entry(w).cmdSave->isEnabled());
        entry(w).txtPayment->setText("777");
        scripted::recorder().answers.enqueue(true);
        enter(entry(w).txtPayment);
        QCOMPARE(QApplication::focusWidget(), entry(w).txtRoomBoard);  // past the search button
        entry(w).txtRoomBoard->setText("1000");
        entry(w).txtORAmt->setFocus();
        enter(entry(w).txtORAmt);
        QCOMPARE(QApplication::focusWidget(), entry(w).txtTax);
        QCOMPARE(entry(w).txtTax->selectedText(), QString("20.00"));
        w->hide();
    }

    // The receipt search: the period check, two payer codes, a pick, an empty period.
    void receiptSearch() {
        const QDate today = QDate::currentDate();
        auto line = [](const QString& payer, const QString& receipt, const QString& item, const QString& amount,
                       const QDate& day) {
            fixture::insert("Billing.tbBillOPDailyOut", {{"IDNum", payer},
                                                         {"RevenueID", "CP"},
                                                         {"ItemID", item},
                                                         {"RefNum", receipt},
                                                         {"Amount", amount},
                                                         {"TransDate", QDateTime(day, QTime(23, 59, 59))}});
        };
        line("PHIC", "OR5", "A", "1000.00", today);
        line("PHIC", "OR5", "B", "250.50", today);
        line("PHGS", "OR5", "A", "300.00", today);
        line("CASH", "OR6", "A", "999.00", today);
        auto* s = static_cast<frmSearchOR*>(ui::screens().screen("frmSearchOR"));
        s->loadScreen();
        QCOMPARE(receipts(s).grdOR->topLevelItemCount(), 2);
        QStringList amounts;
        for (int i = 0; i < 2; ++i) amounts << receipts(s).grdOR->topLevelItem(i)->text(3);
        amounts.sort();
        QCOMPARE(amounts, (QStringList{"1250.50", "300.00"}));
        // an earlier period without receipts keeps the rows
        receipts(s).dpStart->setDate(today.addDays(-40));
        receipts(s).dpEnd->setDate(today.addDays(-30));
        QCOMPARE(receipts(s).grdOR->topLevelItemCount(), 2);
        // a refused period: the changed picker goes back to today, which loads the period then shown
        line("PHIC", "OR7", "A", "70.00", today);
        receipts(s).dpEnd->setDate(today.addDays(-50));
        QCOMPARE(shownTexts(), QStringList{"Invalid Date! End date must be higher than the start date."});
        QCOMPARE(scripted::recorder().shown.first().title, QString("OR LIST"));
        QCOMPARE(receipts(s).dpEnd->date(), today);
        QCOMPARE(receipts(s).grdOR->topLevelItemCount(), 3);
        scripted::recorder().clear();
        receipts(s).dpStart->setDate(today.addDays(1));
        QCOMPARE(shownTexts(), QStringList{"Invalid Date! Start date must be lower than the end date."});
        QCOMPARE(receipts(s).dpStart->date(), today);
        QCOMPARE(receipts(s).grdOR->topLevelItemCount(), 3);
        // the pick
        QTreeWidgetItem* big = nullptr;
        for (int i = 0; i < receipts(s).grdOR->topLevelItemCount(); ++i)
            if (receipts(s).grdOR->topLevelItem(i)->text(3) == "1250.50") big = receipts(s).grdOR->topLevelItem(i);
        QVERIFY(big);
        receipts(s).grdOR->setCurrentItem(big);
        receipts(s).lblSelect->click();
        QVERIFY(s->ok());
        QCOMPARE(s->ORNumber, QString("OR5"));
        QCOMPARE(s->ORAmount, Money::fromCentavos(125050));

        // the payment entry takes the pick with what remains of it
        cashier("OR5", "1250.50");
        payfix::payment(kOther, 1, "OR5", "250.50");
        ui::screens().script("frmSearchOR", [](QWidget* w) {
            QTreeWidget* rows = receipts(w).grdOR;
            for (int i = 0; i < rows->topLevelItemCount(); ++i)
                if (rows->topLevelItem(i)->text(3) == "1250.50") rows->setCurrentItem(rows->topLevelItem(i));
            receipts(w).lblSelect->click();
        });
        frmPayment* w = openEntry(1);
        entry(w).cmdSearch->click();
        ui::screens().unscript("frmSearchOR");
        QCOMPARE(entry(w).txtPayment->text(), QString("OR5"));
        QCOMPARE(entry(w).txtORAmount->text(), QString("1000.00"));
    }

    // The receipt search's command strip: a click moves the highlight and the arrow to the label; the
    // mouse over a label underlines it, over the rest of the strip takes every underline away.
    void receiptSearchCommandStrip() {
        auto* s = static_cast<frmSearchOR*>(ui::screens().screen("frmSearchOR"));
        s->show();
        QVERIFY(QTest::qWaitForWindowExposed(s));
        s->loadScreen();
        auto* strip = child::of<QWidget>(s, "picButton");
        auto* shape = child::of<QFrame>(s, "shapeSwitch");
        auto* arrow = child::of<QLabel>(s, "imgArrow");
        auto* search = child::of<QPushButton>(s, "lblSearch");
        auto* cancel = child::of<QPushButton>(s, "lblCancel");
        search->click();
        QVERIFY(shape->geometry().contains(search->geometry()));
        QVERIFY(arrow->geometry().right() < search->geometry().left());
        QVERIFY(qAbs(arrow->geometry().center().y() - search->geometry().center().y()) <= 1);
        QVERIFY(s->isVisible());  // "Search Item" does nothing more
        QTest::mouseMove(cancel);
        QTRY_VERIFY(cancel->font().underline());
        QVERIFY(!search->font().underline());
        QTest::mouseMove(strip, QPoint(strip->width() - 3, strip->height() / 2));
        QTRY_VERIFY(!cancel->font().underline());
        cancel->click();
        QVERIFY(shape->geometry().contains(cancel->geometry()));
        QVERIFY(!s->isVisible() && !s->ok());
    }

    // The receipt search's header buttons over the grid's columns: "OR Number", "OR DATE", "OR AMOUNT",
    // which do nothing.
    void receiptSearchHeaderButtons() {
        QStringList captions;
        bool open = false;
        ui::screens().script("frmSearchOR", [&](QWidget* w) {
            for (int i = 0; i < 3; ++i) {
                auto* b = child::of<QPushButton>(w, "cmdGrid", i);
                captions << b->text();
                QTest::mouseClick(b, Qt::LeftButton);
                QTest::keyClick(b, Qt::Key_Space);
            }
            open = w->isVisible();
        });
        ui::screens().open("frmSearchOR");
        ui::screens().unscript("frmSearchOR");
        QCOMPARE(captions, (QStringList{"OR Number", "OR DATE", "OR AMOUNT"}));
        QVERIFY(open);
        QVERIFY(!ui::screens().property("frmSearchOR", "OK").toBool());
        QVERIFY(scripted::recorder().shown.isEmpty());
    }

    // The questions with their titles and icons (the receipt's reuse without an icon, the re-dating with
    // the question icon); the re-validations of Save and of the doctors' Save leave the claim-key box
    // empty.
    void questionsAndRevalidations() {
        g().IsAllowUserVerification = true;
        payfix::payment(kClaim, 1, "777", "100.00");
        cashier("OR777", "5000.00");
        ui::screens().clearRequests();
        ui::screens().script("frmPayment", [](QWidget* w) {
            QTest::keyClicks(entry(w).txtPayment, "777");
            enter(entry(w).txtPayment);  // the claim holds it: Yes
            entry(w).txtRoomBoard->setText("1000");
            enter(entry(w).txtORAmt);
            QTest::mouseClick(entry(w).cmdSave, Qt::LeftButton);  // re-dating: Yes
        });
        ui::screens().open("frmPayment", {{"EntryMode", 1},
                                          {"IdNum", kClaim},
                                          {"Payment", QVariant::fromValue(Money())},
                                          {"ORNumber", QString()},
                                          {"DatePaid", QDate(2024, 4, 10)}});
        ui::screens().unscript("frmPayment");
        QCOMPARE(
            payfix::questions(),
            (QStringList{"OR # already exists. Do you want to insert the new payment with the same OR #|MESSAGE|none",
                         "Do you want to update all payments with date 04/10/2024 to OR # OR777|MESSAGE|question"}));
        QCOMPARE(payfix::count("Medicare.tbMedPayment", kClaim), 2);
        ui::screens().script("frmDoctorListPatient",
                             [](QWidget* d) { QTest::mouseClick(doctors(d).cmdSave, Qt::LeftButton); });
        ui::screens().open("frmDoctorListPatient",
                           {{"IDNumber", kClaim}, {"ORNumber", QString()}, {"DatePaid", QDate(2024, 4, 10)}});
        ui::screens().unscript("frmDoctorListPatient");
        QCOMPARE(payfix::revalidations(), (QStringList{"Save/Edit Payment - Individual|", "Save Doctors Payment|"}));
    }

    // The doctors' fee payment: the row computation on Enter, Save of the entered rows only, the audit
    // row also after a refused re-validation.
    void doctorsFeePayment() {
        fixture::insert("Build_File.tbcoDoctor",
                        {{"DoctorID", "D1"}, {"DoctorName", "DR ONE"}, {"vat", 1}, {"taxwithheld", "10"}});
        fixture::insert("Medicare.tbMedDoctors",
                        {{"IDNum", kClaim}, {"DocCode", "D1"}, {"MedicarePF", "2000.00"}, {"OrderNum", 1}});
        fixture::insert("Medicare.tbMedDoctors", {{"IDNum", kClaim},
                                                  {"DocCode", "D9"},
                                                  {"MedicarePF", "500.00"},
                                                  {"OrderNum", 2},
                                                  {"OrNumber", "OR4"},
                                                  {"Payment", "400.00"}});
        db::shared().execute("UPDATE Medicare.tbMedHospital SET isAutoComputeVatPF = 1, isAutoComputeTaxPF = 1");
        payfix::payment(kClaim, 1, "OR9", "15000.00", "300.00");
        auto* d = static_cast<frmDoctorListPatient*>(ui::screens().screen("frmDoctorListPatient"));
        d->IDNumber = kClaim;
        d->ORNumber = "OR9";
        d->DatePaid = QDate(2024, 4, 10);
        d->loadScreen();
        QCOMPARE(doctors(d).lblHospPayment->text(), QString("Hospital Payment: 15300"));
        QCOMPARE(doctors(d).cmdAddPayment->text(), QString("Add Payment"));
        QCOMPARE(doctors(d).gridDoctors->rowCount(), 2);
        QCOMPARE(doctors(d).gridDoctors->item(1, 0)->text(), QString("D9"));
        QVERIFY(!doctors(d).Frame2->isEnabled());
        doctors(d).cmdAddPayment->click();
        QVERIFY(doctors(d).Frame2->isEnabled());
        doctors(d).txtDocAmount->setText("1120");
        enter(doctors(d).txtDocAmount);
        QStringList row;
        for (int c = 3; c < 9; ++c) row << doctors(d).gridDoctors->item(0, c)->text();
        QCOMPARE(row, (QStringList{"1120.00", "120", "1000", "10", "100", "1020"}));
        QCOMPARE(doctors(d).gridDoctors->currentRow(), 1);  // moved down
        // D9 lacks a master row: VAT 0 and rate 0 whatever the switches
        doctors(d).txtDocAmount->setText("300");
        enter(doctors(d).txtDocAmount);
        QCOMPARE(doctors(d).gridDoctors->item(1, 4)->text(), QString("0"));
        QCOMPARE(doctors(d).gridDoctors->item(1, 6)->text(), QString("0"));
        QCOMPARE(doctors(d).gridDoctors->currentRow(), 1);  // the last row stays

        // re-validation refused: nothing saved, the audit row written
        g().IsAllowUserVerification = true;
        g().UserValidated = false;
        doctors(d).cmdSave->click();
        QCOMPARE(payfix::value("Medicare.tbMedDoctors", kClaim, "COUNT(Payment)"), QString("1"));
        g().IsAllowUserVerification = false;
        g().UserValidated = true;
        doctors(d).cmdSave->click();
        const db::Recordset rs = db::shared().query(
            "SELECT DocCode, OrNumber, Payment, VAT, TaxablePF, WTax, Net FROM Medicare.tbMedDoctors WHERE IDNum = ? "
            "ORDER BY DocCode",
            {kClaim});
        QCOMPARE(rs.text("OrNumber"), QString("OR9"));
        QCOMPARE(rs.money("Payment"), Money::fromText("1120"));
        QCOMPARE(rs.money("VAT"), Money::fromText("120"));
        QCOMPARE(rs.money("TaxablePF"), Money::fromText("1000"));
        QCOMPARE(rs.money("WTax"), Money::fromText("100"));
        QCOMPARE(rs.money("Net"), Money::fromText("1020"));
        QCOMPARE(db::Recordset::toText(rs.at(1, "OrNumber")), QString("OR9"));
        QCOMPARE(Money::fromVariant(rs.at(1, "Payment")), Money::fromText("300"));
        QCOMPARE(auditRemarks(), (QStringList{"Save Doctor Payment|" + kClaim, "Save Doctor Payment|" + kClaim}));
        QVERIFY(!doctors(d).cmdSave->isEnabled());

        // a doctor untouched in this showing and paid from another receipt keeps that payment
        fixture::insert(
            "Medicare.tbMedDoctors",
            {{"IDNum", kClaim}, {"DocCode", "D5"}, {"OrNumber", "OR4"}, {"Payment", "50.00"}, {"OrderNum", 3}});
        d->loadScreen();
        QCOMPARE(doctors(d).cmdAddPayment->text(), QString("Edit Payment"));
        doctors(d).cmdSave->click();
        QCOMPARE(payfix::value("Medicare.tbMedDoctors", kClaim, "SUM(CASE WHEN OrNumber = 'OR4' THEN 1 ELSE 0 END)"),
                 QString("1"));

        // no receipt: refused, audit row all the same
        d->ORNumber = QString();
        d->loadScreen();
        QVERIFY(!doctors(d).cmdAddPayment->isEnabled());
        doctors(d).cmdSave->click();
        QCOMPARE(shownTexts().last(), QString("Payment Not Saved.. Provide ORNUMBER"));
    }

    // A payment with VAT: the cells hold the plain numbers (up to 15 significant digits), the editor laid
    // over a cell takes its text and the cell its two-decimal form, and Save stores each to the centavo.
    void doctorsFeeCellsAreNotRounded() {
        fixture::insert("Build_File.tbcoDoctor",
                        {{"DoctorID", "D1"}, {"DoctorName", "DR ONE"}, {"vat", 1}, {"taxwithheld", "10"}});
        fixture::insert("Medicare.tbMedDoctors", {{"IDNum", kClaim}, {"DocCode", "D1"}, {"OrderNum", 1}});
        db::shared().execute("UPDATE Medicare.tbMedHospital SET isAutoComputeVatPF = 1, isAutoComputeTaxPF = 1");
        auto* d = static_cast<frmDoctorListPatient*>(ui::screens().screen("frmDoctorListPatient"));
        d->IDNumber = kClaim;
        d->ORNumber = "OR9";
        d->DatePaid = QDate(2024, 4, 10);
        d->loadScreen();
        doctors(d).cmdAddPayment->click();
        doctors(d).txtDocAmount->setText("1000");
        enter(doctors(d).txtDocAmount);
        QStringList row;
        for (int c = 3; c < 9; ++c) row << doctors(d).gridDoctors->item(0, c)->text();
        QCOMPARE(row, (QStringList{"1000.00", "107.142857142857", "892.857142857143", "10", "89.2857142857143",
                                   "910.714285714286"}));
        doctors(d).gridDoctors->setCurrentCell(0, 4);  // the VAT cell
        QCOMPARE(doctors(d).txtDocAmount->text(), QString("107.142857142857"));
        QCOMPARE(doctors(d).gridDoctors->item(0, 4)->text(), QString("107.14"));
        doctors(d).cmdSave->click();
        const db::Recordset rs =
            db::shared().query("SELECT VAT, TaxablePF, WTax, Net FROM Medicare.tbMedDoctors WHERE IDNum = ?", {kClaim});
        QCOMPARE(rs.money("VAT"), Money::fromText("107.14"));
        QCOMPARE(rs.money("TaxablePF"), Money::fromText("892.86"));
        QCOMPARE(rs.money("WTax"), Money::fromText("89.29"));
        QCOMPARE(rs.money("Net"), Money::fromText("910.71"));
    }

    // A doctor's row that cannot be written: nothing of the save stays, the error is shown.
    void doctorsFeePaymentFailureWritesNothing() {
        g().ClientName = "TANOK";  // the hospital's own record of each doctor's payment follows the row
        for (const char* doctor : {"D1", "D2"})
            fixture::insert("Medicare.tbMedDoctors", {{"IDNum", kClaim}, {"DocCode", doctor}, {"OrderNum", 1}});
        db::ProcedureRegistry& r = db::ProcedureRegistry::instance();
        r.add("Medic_SaveDoctorPFPayment", [](db::Connection&, const db::ProcArgs& a) -> db::Recordset {
            if (a.text(1) == "D2") throw db::DbError("injected failure", {}, "the disk is full", "test");
            return {};
        });
        auto* d = static_cast<frmDoctorListPatient*>(ui::screens().screen("frmDoctorListPatient"));
        d->IDNumber = kClaim;
        d->ORNumber = "OR9";
        d->DatePaid = QDate(2024, 4, 10);
        d->loadScreen();
        doctors(d).cmdAddPayment->click();
        for (const char* amount : {"100", "200"}) {
            doctors(d).txtDocAmount->setText(amount);
            enter(doctors(d).txtDocAmount);
        }
        doctors(d).cmdSave->click();
        database::procedures::registerClaimActions(r);
        QCOMPARE(payfix::value("Medicare.tbMedDoctors", kClaim, "COUNT(OrNumber)"), QString("0"));
        QCOMPARE(shownTexts(), QStringList{"Payment Not Saved.. check your entries!"});
        QCOMPARE(auditRemarks(), QStringList{"Save Doctor Payment|" + kClaim});
        QVERIFY(doctors(d).cmdSave->isEnabled());
    }
};

PHIC_TEST(tst_PaymentEntryScreen)

#include "tst_PaymentEntryScreen.moc"
