// The payment entry without widgets: the payment and tax of a split, the receipt box's decision and
// what remains of a receipt, by client.
#include "Fixture.h"
#include "Formats.h"
#include "Globals.h"
#include "Money.h"
#include "PaymentEntry.h"
#include "PaymentsCore.h"
#include "PaymentsFixture.h"
#include "TestMain.h"

#include <QTest>

// addColumn and QFETCH keep their values in a QVariant, which needs this declaration for the enum.
// It has to stand at global scope, before the first use of the type in a column.
Q_DECLARE_METATYPE(payments::ReceiptAnswer)

namespace {
Money m(const QString& text) { return Money::fromText(text); }
// The values are matched to the members of Split by position. If the order of the members changes,
// this line still compiles but puts amounts into the wrong categories.
payments::Split split(const QString& rb, const QString& drugs, const QString& others, const QString& orAmt,
                      const QString& tax = QStringLiteral("0")) {
    return payments::Split{m(rb), m(drugs), m(others), m(orAmt), m(tax)};
}
}  // namespace

// These tests call the payment rules directly, against rows they insert themselves. Many of the
// rules depend on g().ClientName, so the data tables name the client and the test sets it before
// the call. Receipts, orders and dates are passed in as a screen would hold them, often with
// blanks around them.
class tst_PaymentEntry : public QObject {
    Q_OBJECT

private slots:
    // The tests set the client's name and insert rows without undoing either, so this reset before
    // each test and data row is what keeps them apart.
    void init() { fixture::resetProgram(); }

    // payment = four categories - tax (+ the doctors' payments of a package claim); the proposed tax
    void amounts_data() {
        QTest::addColumn<QString>("client");
        QTest::addColumn<bool>("package");
        QTest::addColumn<QString>("payment");
        QTest::addColumn<QString>("enterTax");
        QTest::addColumn<QString>("allocationTax");
        // split 400 + 300 + 200.25 + 100, tax typed 20; doctors paid 500
        QTest::newRow("without a package") << "TEST" << false << "980.25"
                                           << "20.00"
                                           << "20.00";
        // The doctors' 500 raises the payment to 1480.25 and the base of the entry tax to 1500.25,
        // which gives 30.00. The allocation tax takes no doctors' amount and stays at 20.00.
        QTest::newRow("package: the doctors' payments added") << "TEST" << true << "1480.25"
                                                              << "30.00"
                                                              << "20.00";
        // Only the proposed tax becomes zero for this client; a tax that was typed is still taken
        // off, so the payment stays 980.25.
        QTest::newRow("TIRB: no tax") << "TIRB" << false << "980.25"
                                      << "0.00"
                                      << "0.00";
    }
    void amounts() {
        QFETCH(QString, client);
        QFETCH(bool, package);
        g().ClientName = client;
        const payments::Split s = split("400", "300", "200.25", "100", "20");
        // An absent value means that the claim is not a package, which is kept apart from a
        // package whose doctors were paid nothing.
        const std::optional<Money> doctors = package ? std::optional<Money>(m("500")) : std::nullopt;
        QTEST(fmt::plain(payments::entryPayment(s, doctors)), "payment");
        QTEST(fmt::plain(payments::enterTax(s, doctors)), "enterTax");
        QTEST(fmt::plain(payments::allocationTax(s)), "allocationTax");
    }

    // the receipt box: the claim's own receipts as typed, the cashier's in the cashier's form
    void receiptBox_data() {
        QTest::addColumn<QString>("client");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<payments::ReceiptAnswer>("answer");
        QTest::addColumn<QString>("box");
        using A = payments::ReceiptAnswer;
        // The blanks around the number are dropped before it is compared with the claim's stored
        // 777, and only then is the box rewritten in the cashier's form.
        QTest::newRow("claim holds 777: asks, box OR777") << "TEST"
                                                          << " 777 " << A::AskReuse << "OR777";
        QTest::newRow("RAVO: box OR777N") << "RAVO"
                                          << "777" << A::AskReuse << "OR777N";
        // The prefix is added just for the look-up; an accepted number stays in the box as it was
        // typed.
        QTest::newRow("not on the claim: looked up as OR555, box keeps 555") << "TEST"
                                                                             << "555" << A::Accepted << "555";
        QTest::newRow("cashier does not hold it") << "TEST"
                                                  << "999" << A::NotFound << "999";
        QTest::newRow("another payer's receipt") << "TEST"
                                                 << "OR556" << A::NotFound << "OR556";
    }
    void receiptBox() {
        QFETCH(QString, client);
        QFETCH(QString, typed);
        g().ClientName = client;
        // There is no cashier row for 777, so the AskReuse answer rests on the claim's own payment
        // alone.
        payfix::payment("2403000001", 1, "777", "1000.00");
        fixture::insert("Billing.tbCashORMaster",
                        {{"RefNum", "OR555"}, {"RevenueID", "CP"}, {"IDNum", "PHIC"}, {"Amount", "5000.00"}});
        // The number exists, but its payer is not PHIC, and this alone makes it NotFound.
        fixture::insert("Billing.tbCashORMaster",
                        {{"RefNum", "OR556"}, {"RevenueID", "CP"}, {"IDNum", "CASH"}, {"Amount", "5000.00"}});
        const payments::ReceiptCheck c = payments::checkReceipt("2403000001", typed);
        QTEST(c.answer, "answer");
        QTEST(c.boxText, "box");
    }

    // the cashier's amount: the one look-up of the cashier's records the payment screens share
    void cashierAmount() {
        g().ClientName = "TEST";
        fixture::insert("Billing.tbCashORMaster",
                        {{"RefNum", "OR555"}, {"RevenueID", "CP"}, {"IDNum", "PHIC"}, {"Amount", "5000.00"}});
        fixture::insert("Billing.tbCashORMaster",
                        {{"RefNum", "OR556"}, {"RevenueID", "CP"}, {"IDNum", "CASH"}, {"Amount", "5000.00"}});
        // A row without an amount is still a receipt that was found: it gives 0.00, while an
        // unknown receipt gives no value at all.
        fixture::insert("Billing.tbCashORMaster", {{"RefNum", "OR557"}, {"RevenueID", "CP"}, {"IDNum", "PHIC"}});
        // The -1 shown for a missing value cannot be mistaken for the 0.00 of a receipt without an
        // amount. The number is trimmed and looked up as OR555.
        QCOMPARE(fmt::plain(payments::cashierAmount(" 555 ").value_or(Money::fromText("-1"))), QString("5000.00"));
        QCOMPARE(fmt::plain(payments::cashierAmount("OR557").value_or(Money::fromText("-1"))), QString("0.00"));
        QVERIFY(!payments::cashierAmount("OR556"));  // another payer's receipt
        QVERIFY(!payments::cashierAmount("999"));
        QVERIFY(!payments::cashierAmount("  "));
        // the receipt box's acceptance carries the amount it looked up
        const payments::ReceiptCheck c = payments::checkReceipt("2403000001", "555");
        QCOMPARE(c.answer, payments::ReceiptAnswer::Accepted);
        QCOMPARE(fmt::plain(c.cashierAmount.value_or(Money())), QString("5000.00"));
        // A refused receipt carries no amount, so a caller has to test for one before using it.
        QVERIFY(!payments::checkReceipt("2403000001", "999").cashierAmount);
    }

    // what remains: the cashier's amount of each client's rows less what the receipt already paid
    void remaining_data() {
        QTest::addColumn<QString>("client");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QString>("remaining");
        // receipt 5000: this claim paid 1000 (tax 20), another 1500 (tax 30), a doctor 500; the amounts
        // are what the receipt paid out (stored net of the tax), so new and edit count them alike
        QTest::newRow("new: every payment's amount, and the doctor") << "TEST" << false << "2000.00";
        // While a payment is edited, the claim's own 1000 does not count against the receipt: 5000
        // - 1500 - 500 = 3000.
        QTest::newRow("edit: the claim's own payments are free") << "TEST" << true << "3000.00";
        // For the client rows from here on only the starting amount differs; the 3000 already paid
        // is the same. Here 7000 - 3000 = 4000.
        QTest::newRow("PEL: the lump sum") << "PEL" << false << "4000.00";
        QTest::newRow("TANOK: the lump sum") << "TANOK" << false << "4000.00";
        // 6000 - 3000 = 3000, from the row with RevenueID MU and payer CASH.
        QTest::newRow("ZEH: the cash MU row") << "ZEH" << false << "3000.00";
        // 4000 - 3000 = 1000, from the row of payer P12.
        QTest::newRow("BELNIQ: the P12 CP row") << "BELNIQ" << false << "1000.00";
        // 2950 - 3000 = -50: an overspent receipt gives a negative remainder and is not cut off at
        // zero.
        QTest::newRow("RAVO: the check amount, overspent") << "RAVO" << false << "-50.00";
    }
    void remaining() {
        QFETCH(QString, client);
        QFETCH(bool, edit);
        QFETCH(QString, remaining);
        g().ClientName = client;
        // This client's receipts end in N, so the stored number has to carry it for the look-up to
        // match.
        const QString receipt = client == "RAVO" ? "OR9N" : "OR9";
        if (client != "RAVO") {  // RAVO reads the first row of the receipt, whichever payer it has
            fixture::insert("Billing.tbCashORMaster",
                            {{"RefNum", receipt}, {"RevenueID", "CP"}, {"IDNum", "PHIC"}, {"Amount", "5000.00"}});
            fixture::insert("Billing.tbCashORMaster",
                            {{"RefNum", receipt}, {"RevenueID", "MU"}, {"IDNum", "CASH"}, {"Amount", "6000.00"}});
        }
        // One row serves two clients: BELNIQ reads its Amount, RAVO its CheckAmount.
        fixture::insert("Billing.tbCashORMaster", {{"RefNum", receipt},
                                                   {"RevenueID", "CP"},
                                                   {"IDNum", "P12"},
                                                   {"Amount", "4000.00"},
                                                   {"CheckAmount", "2950.00"}});
        fixture::insert("Billing.tbCashLumpSum", {{"RefNum", receipt}, {"Amount", "7000.00"}});
        payfix::payment("2403000001", 1, receipt, "1000.00", "20.00");
        payfix::payment("2403000002", 1, receipt, "1500.00", "30.00");
        // The doctor's payment belongs to a third claim and still counts, because it was paid from
        // the same receipt.
        fixture::insert("Medicare.tbMedDoctors",
                        {{"IDNum", "2403000003"}, {"DocCode", "D1"}, {"OrNumber", receipt}, {"Payment", "500.00"}});
        const std::optional<Money> r = payments::receiptRemaining(" " + receipt + " ", edit, "2403000001");
        // A missing result becomes an empty string, which no row expects, so it cannot pass as an
        // amount.
        QCOMPARE(r ? fmt::plain(*r) : QString(), remaining);
        QVERIFY(!payments::receiptRemaining("OR404", edit, "2403000001"));
        QVERIFY(!payments::receiptRemaining("  ", edit, "2403000001"));
    }

    // the stored payment by its order, AutoAllocate from the saved computation, the doctors, HasPayment
    void lookups() {
        g().ClientName = "TEST";
        payfix::payment("2403000001", 1, "OR9", "500.00");
        payfix::payment("2403000001", 2, "OR9", "500.00");
        fixture::insert("Medicare.tbMedPayment", {{"IDNum", "2403000001"},
                                                  {"PaymentOrder", 3},
                                                  {"ORNumber", "OR9"},
                                                  {"Amount", "980.00"},
                                                  {"RoomBoardAmt", "1000.00"},
                                                  {"DrugAmt", "0"},
                                                  {"Tax", "20.00"},
                                                  {"APVNum", "APV-1"}});
        const auto stored = payments::LoadPaymentDetails("2403000001", "OR9", "3");
        QVERIFY(stored);
        QCOMPARE(fmt::plain(stored->split.roomBoard), QString("1000.00"));
        QCOMPARE(fmt::plain(stored->split.drugs), QString("0.00"));
        QCOMPARE(fmt::plain(stored->split.tax), QString("20.00"));
        QCOMPARE(stored->voucher, QString("APV-1"));
        // Payment 1 was stored without a voucher number: the payment is found and its voucher is
        // an empty text. That differs from the two calls below, where nothing is returned.
        QCOMPARE(payments::LoadPaymentDetails("2403000001", "OR9", "1")->voucher, QString());
        QVERIFY(!payments::LoadPaymentDetails("2403000001", "OR9", "4"));
        QVERIFY(!payments::LoadPaymentDetails("2403000001", "OR9", ""));

        QVERIFY(!payments::GetPaymentAllocation("2403000001"));
        // MedOthers is left out and counts as zero: 600.25 + 400.00 + 0 = 1000.25, with the same
        // proposed tax of 20.00 as in amounts().
        fixture::insert("Medicare.tbMedActual",
                        {{"IDNum", "2403000001"}, {"MedRoomBoard", "600.25"}, {"MedDrug", "400.00"}, {"MedOR", "0"}});
        const auto allocation = payments::GetPaymentAllocation(" 2403000001 ");
        QVERIFY(allocation);
        QCOMPARE(fmt::plain(allocation->categories()), QString("1000.25"));
        QCOMPARE(fmt::plain(allocation->tax), QString("20.00"));
        g().ClientName = "TIRB";
        // The same stored row gives another tax as soon as the client changes, so the tax is
        // worked out at the call and not read from the row.
        QCOMPARE(fmt::plain(payments::GetPaymentAllocation("2403000001")->tax), QString("0.00"));

        QCOMPARE(fmt::plain(payments::SumDoctorsPayment("2403000001")), QString("0.00"));
        fixture::insert("Medicare.tbMedDoctors", {{"IDNum", "2403000001"}, {"DocCode", "D1"}, {"Payment", "300.50"}});
        // A doctor without a payment adds nothing and does not spoil the sum, which stays at
        // 300.50.
        fixture::insert("Medicare.tbMedDoctors", {{"IDNum", "2403000001"}, {"DocCode", "D2"}});
        QCOMPARE(fmt::plain(payments::SumDoctorsPayment("2403000001")), QString("300.50"));

        QVERIFY(payments::HasPayment("2403000001", "OR9", "2"));
        // Order 1 gives false although a payment of that order is stored under OR9, so do not use
        // HasPayment() to ask whether a given payment exists.
        QVERIFY(!payments::HasPayment("2403000001", "OR9", "1"));
        QVERIFY(!payments::HasPayment("2403000001", "OR9", ""));
        QVERIFY(!payments::HasPayment("2403000001", "OR8", "2"));
    }

    // Save writes nothing for an unconfirmed receipt of the claim or a date after the server's
    void saveProblems_data() {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QString>("receipt");
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("problem");
        // The server's date is handed in as an argument, so the results do not depend on the day
        // the tests run. A payment dated this very day is accepted.
        const QDate today(2024, 6, 1);
        // The receipt is trimmed before it is compared and before it goes into the message, as the
        // single blanks around OR9 there show.
        QTest::newRow("new, unconfirmed receipt of the claim")
            << false << " OR9 " << false << today
            << "OR # OR9 is already on this claim. Press Enter in the OR Number box and answer Yes to add another "
               "payment under it; no payment was saved.";
        QTest::newRow("new, confirmed") << false << "OR9" << true << today << "";
        QTest::newRow("new, another receipt") << false << "OR8" << false << today << "";
        // An edited payment is expected to be under its receipt already, so no confirmation is
        // asked for.
        QTest::newRow("edit under its own receipt") << true << "OR9" << false << today << "";
        QTest::newRow("date after the server's")
            << true << "OR9" << false << today.addDays(1)
            << "The payment date (06/02/2024) is after today (06/01/2024); no payment was saved.";
        // An invalid date has a message of its own. The receipt is one the claim does not have, so
        // the confirmation rule cannot answer first.
        QTest::newRow("no date") << false << "OR8" << false << QDate()
                                 << "Please give the payment date; no payment was saved.";
    }
    void saveProblems() {
        QFETCH(bool, edit);
        QFETCH(QString, receipt);
        QFETCH(bool, confirmed);
        QFETCH(QDate, date);
        payfix::payment("2403000001", 1, "OR9", "500.00");
        QTEST(payments::saveProblem(edit, "2403000001", receipt, confirmed, date, QDate(2024, 6, 1)), "problem");
    }

    // Two clerks enter the same new receipt on the same claim at once: both boxes accepted it (it was
    // not on the claim yet); the other clerk's save comes first. This save checks again under the
    // payments' lock: nothing is stored and the clerk is to be asked, as a clerk alone is; her Yes saves.
    void receiptSavedMeanwhileIsNotStoredUnasked() {
        // Sets the program up again, now with a second connection that plays the other clerk's
        // workstation.
        fixture::TwoWorkstations stations = fixture::resetProgramForTwoWorkstations();
        const QString key = "2403000001";
        fixture::insert("Billing.tbCashORMaster",
                        {{"RefNum", "OR9"}, {"RevenueID", "CP"}, {"IDNum", "PHIC"}, {"Amount", "5000.00"}});
        // Both early checks pass because the claim has no payment yet. They show that a clean
        // check before saving is no promise about the moment of the save.
        QCOMPARE(payments::checkReceipt(key, "OR9").answer, payments::ReceiptAnswer::Accepted);
        QCOMPARE(payments::saveProblem(false, key, "OR9", false, QDate(2024, 4, 10), QDate(2024, 6, 1)), QString());
        // the other workstation's payment under the same receipt
        stations.second->call("Medicare..Medic_InsertPayment",
                              {key, "700.00", "14.00", QDateTime(QDate(2024, 4, 10), QTime(0, 0)), "OR9", "E02"});
        payments::PaymentSave s;
        s.idNum = key;
        s.receipt = "OR9";
        s.split = split("1000", "0", "0", "0", "20");
        s.payment = payments::entryPayment(s.split, std::nullopt);
        s.datePaid = QDate(2024, 4, 10);
        s.user = "E01";
        const payments::SaveOutcome refused = payments::savePayment(s);
        QVERIFY(!refused.saved);
        // The flag tells the caller why nothing was saved, so it can ask the clerk and try again
        // instead of reporting a failure.
        QVERIFY(refused.receiptOnClaim);
        // The one payment is the other clerk's, and there is no log row: the refused save leaves
        // no trace in either table.
        QCOMPARE(payfix::count("Medicare.tbMedPayment", key), 1);
        QCOMPARE(payfix::count("Medicare.tbMedLogs", key), 0);
        // The same request is sent again with only the confirmation changed, and the claim then
        // holds both payments under one receipt.
        s.reuseConfirmed = true;  // "OR # already exists. Do you want to insert…": Yes
        QVERIFY(payments::savePayment(s).saved);
        QCOMPARE(payfix::count("Medicare.tbMedPayment", key), 2);
        stations.close();
    }

    void locks_data() {
        QTest::addColumn<QString>("remaining");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("locks");
        QTest::newRow("exactly 0") << "0.00"
                                   << "OR9" << true;
        QTest::newRow("a centavo left") << "0.01"
                                        << "OR9" << false;
        // Only a remainder of exactly zero locks the split; an overspent receipt leaves it open.
        QTest::newRow("negative locks nothing") << "-0.01"
                                                << "OR9" << false;
        // Without a receipt the split is locked whatever remains, and a box holding only blanks
        // counts as empty.
        QTest::newRow("empty receipt box") << "100"
                                           << "  " << true;
    }
    void locks() {
        QFETCH(QString, remaining);
        QFETCH(QString, box);
        QTEST(payments::locksSplit(m(remaining), box), "locks");
        // Saving needs both a receipt in the box and something left on it: one centavo is enough,
        // while zero keeps Save disabled for every box in the table.
        QCOMPARE(payments::saveEnabled(m("0.01"), box), !box.trimmed().isEmpty());
        QVERIFY(!payments::saveEnabled(Money(), box));
    }
};

PHIC_TEST(tst_PaymentEntry)

#include "tst_PaymentEntry.moc"
