// The batch payment entry without widgets: the receipt's list and totals, what remains of the
// receipt, a claim's Total Claim, allocation and tax, and the batch's save and delete.
#include "Connection.h"
#include "DbError.h"
#include "Fixture.h"
#include "Formats.h"
#include "Globals.h"
#include "Money.h"
#include "PaymentBatch.h"
#include "PaymentsCore.h"
#include "PaymentsFixture.h"
#include "Procedures.h"
#include "Setup.h"
#include "TestMain.h"
#include "modLookup.h"

#include <QScopeGuard>
#include <QTest>

namespace {
namespace batch = payments::batch;
// Amounts enter as decimal text, so no binary floating point literal can blur an expected centavo.
Money m(const QString& text) { return Money::fromText(text); }

// The receipt under test. OR1, OR2, OR9002 and OR404 mark payments or lookups that must stay apart
// from it.
const QString kReceipt = QStringLiteral("OR9001");

// Writes the cashier's side of a receipt, the amount that receiptRemaining() and the save's own
// check start from. Payments recorded under the number do not create it, so a test that needs
// money left on the receipt must call this first.
void cashierReceipt(const QString& receipt, const QString& amount) {
    fixture::insert("Billing.tbCashORMaster",
                    {{"RefNum", receipt}, {"RevenueID", "CP"}, {"IDNum", "PHIC"}, {"Amount", amount}});
}

// Writes the insurer's shares of one claim. The four amounts are all strings in a fixed order
// (room and board, drugs, others, operating room), so swapped arguments still compile. The default
// package "1" keeps a claim below the ids above 30 that totalClaim() covers.
void actual(const QString& key, const QString& rb, const QString& drugs, const QString& others, const QString& orAmt,
            const QString& package = QStringLiteral("1")) {
    fixture::insert("Medicare.tbMedActual", {{"IDNum", key},
                                             {"MedRoomBoard", rb},
                                             {"MedDrug", drugs},
                                             {"MedOthers", others},
                                             {"MedOR", orAmt},
                                             {"PackageID", package}});
}

// Counts audit rows by exact remark over all claims, so a count of 1 or 0 means something only
// because init() resets the data first.
int logs(const QString& remark) {
    return db::shared()
        .query("SELECT COUNT(*) AS n FROM Medicare.tbMedLogs WHERE Remarks = ?", {remark})
        .integer(QStringLiteral("n"));
}

// Reads one money column of one payment. A claim can hold several payments, so the order is needed
// to pick the row. A column name cannot be bound as a parameter and is put into the SQL text, so
// pass only literal names; the key and the order are bound.
QString cell(const QString& key, int order, const QString& column) {
    const db::Recordset rs = db::shared().query(
        QStringLiteral("SELECT %1 AS v FROM Medicare.tbMedPayment WHERE IDNum = ? AND PaymentOrder = ?").arg(column),
        {key, order});
    // A missing payment gives "<no row>", which a comparison cannot mistake for a stored 0.00.
    return rs.isEmpty() ? QStringLiteral("<no row>") : fmt::plain(rs.money(QStringLiteral("v")));
}

// Builds a request for a new payment; saveUpdatesRow() turns it into an update by setting the
// flag, the order and the stamp. The payment is the gross figure from the payment box: the 20 of
// tax is taken off on saving, so 1000 is stored as 980.
batch::BatchSave adding(const QString& key, const QString& payment, const QString& over = QStringLiteral("0")) {
    batch::BatchSave s;
    s.idNum = key;
    s.receipt = kReceipt;
    // Filled by position, with room and board first and tax last, so a changed field order would
    // still compile. The shares add up to 600 + 300 + 100 + 0 = 1000; the tax of 20 is not one of
    // them.
    s.split = payments::Split{m("600"), m("300"), m("100"), Money(), m("20")};
    s.payment = m(payment);
    s.overPayment = m(over);
    s.datePaid = QDate(2024, 4, 12);
    s.voucher = "APV-1";
    s.user = "E01";
    return s;
}
}  // namespace

// Tests the batch payment functions against the shared database: a test inserts rows through the
// fixtures, calls the function, then checks its answer or reads the stored rows back with cell()
// and logs(). Qt Test finds the private slots by name and runs a slot once per row of the matching
// "_data" slot, where there is one. A failed QCOMPARE or QVERIFY returns from the slot at once, so
// anything that must be undone needs a scope guard, as in saveFailureRollsBack().
class tst_PaymentBatch : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row. That lets the tests reuse
    // claim 2403000001 and receipt OR9001 and still expect exact row counts.
    void init() { fixture::resetProgram(); }

    // the receipt's list: one row per payment, its eight cells and hidden order; the filter
    void receiptList() {
        payfix::claim("2403000001");
        // The insurer's share is 1000 and the payment below is 1200, which is why the status is
        // expected to be "Over paid".
        actual("2403000001", "1000", "0", "0", "0");
        payfix::payment("2403000001", 1, kReceipt, "1200.00", "24.00", QDate(2024, 4, 9));
        payfix::payment("2403000002", 2, kReceipt, "500.00", "10.00");
        payfix::payment("2403000003", 1, "OR9002", "700.00");
        // The blanks around the number must be dropped, as the bare number is expected back. No
        // cashier row exists in this test, so the receipt is found through the payments made under
        // it.
        const std::optional<batch::ValidReceipt> v = batch::ValidateOR(" " + kReceipt + " ");
        QVERIFY(v);
        QCOMPARE(v->orNumber, kReceipt);
        QCOMPARE(v->datePaid, QDate(2024, 4, 9));
        QVERIFY(!batch::ValidateOR("OR404"));

        // Two of the three payments belong to this receipt; the third is under OR9002. The date
        // passed in is April 12, yet the row must show its own stored April 9.
        const QVector<batch::ListRow> rows = batch::LoadORListPayments(kReceipt, QDate(2024, 4, 12));
        QCOMPARE(rows.size(), 2);
        // The order of the list is not relied on: the row is picked by claim number, and with two
        // rows the other index is the second claim.
        const batch::ListRow& a = rows.at(rows.at(0).idNum == "2403000001" ? 0 : 1);
        QCOMPARE(a.patientName, QString("SANTOS, ANA REYES"));
        QCOMPARE(a.confinement, QString("03/01/2024-03/04/2024"));
        QCOMPARE(a.datePaid, QString("04/09/2024"));
        QCOMPARE(a.amount, QString("1200.00"));
        QCOMPARE(a.claim, QString("1200.00"));  // the amount is stored net of its tax: the receipt carries it
        QCOMPARE(a.status, QString("Over paid"));
        QCOMPARE(a.order, 1);
        // This claim has a single payment stored with order 2, so the order must come from the
        // payment and not from its place in the list.
        QCOMPARE(rows.at(rows.at(0).idNum == "2403000001" ? 1 : 0).order, 2);

        // The filter finds a claim by patient name ("SAN" for SANTOS) or by claim number, and
        // gives an empty list when nothing matches.
        QCOMPARE(batch::searchList(kReceipt, "SAN").size(), 1);
        QCOMPARE(batch::searchList(kReceipt, "2403000002").size(), 1);
        QCOMPARE(batch::searchList(kReceipt, "ZZZ").size(), 0);
    }

    // "Total Amount" and the remaining by client, the doctors' fees of the receipt counted
    void totals_data() {
        // In both rows the total is 4000 + 1000 + 1000 = 6000. Plain subtraction leaves 10000 -
        // 6000 = 4000; the taxes of 80 and 20 are not taken off again, since the amounts are
        // already net.
        QTest::addColumn<QString>("client");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("remaining");
        // receipt 10,000.00: claims paid 4,000.00 (tax 80.00) and 1,000.00 (tax 20.00), amounts net of
        // the tax; a doctor 1,000.00
        QTest::newRow("the list's claims and the doctors") << "TEST"
                                                           << "6000.00"
                                                           << "4000.00";
        // The same receipt leaves 3.00 more than plain subtraction for this client, while the
        // total stays the same.
        QTest::newRow("WAM: its allowances, 4,003.00") << "WAM"
                                                       << "6000.00"
                                                       << "4003.00";
    }
    void totals() {
        QFETCH(QString, client);
        // receiptRemaining() is given only the receipt number and takes the client from this
        // global, so it must be set before the call.
        g().ClientName = client;
        cashierReceipt(kReceipt, "10000.00");
        payfix::payment("2403000001", 1, kReceipt, "4000.00", "80.00");
        payfix::payment("2403000002", 1, kReceipt, "1000.00", "20.00");
        // The fee belongs to a claim with no payment row and is tied to the receipt by OrNumber
        // alone. It is therefore absent from the list's rows and has to be handed to listTotal()
        // separately.
        fixture::insert("Medicare.tbMedDoctors",
                        {{"IDNum", "2403000003"}, {"DocCode", "D1"}, {"OrNumber", kReceipt}, {"Payment", "1000.00"}});
        const QVector<batch::ListRow> rows = batch::LoadORListPayments(kReceipt, QDate(2024, 4, 10));
        QCOMPARE(fmt::plain(batch::LoadORPFPayment(kReceipt)), QString("1000.00"));
        QTEST(fmt::plain(batch::listTotal(rows, batch::LoadORPFPayment(kReceipt))), "total");
        QTEST(fmt::plain(batch::receiptRemaining(kReceipt)), "remaining");
        // a receipt the cashier does not hold has nothing left, whatever was paid under it
        QCOMPARE(fmt::plain(batch::receiptRemaining("OR404")), QString("0.00"));
        // Plain subtraction would give 0 - 6400 = -6400.00. The answer must stay 0.00, so a
        // receipt without a cashier row is a different case from an overspent one, whose remaining
        // may be negative.
        payfix::payment("2403000004", 1, "OR404", "6400.00");
        QCOMPARE(fmt::plain(batch::receiptRemaining("OR404")), QString("0.00"));
    }

    // Plain subtraction gives 4000 and -1000; the expected results lie 3.00 and 0.40 above that,
    // so the allowance changes with the amounts. The second case also shows that a negative result
    // is kept and not raised to zero.
    void wamFormula() {
        QCOMPARE(fmt::plain(batch::wamRemaining(m("10000"), m("5000"), m("1000"))), QString("4003.00"));
        QCOMPARE(fmt::plain(batch::wamRemaining(m("1000"), m("2000"), Money())), QString("-999.60"));
    }

    // Auto-Compute's tax; the payment box never takes it in
    void autoCompute_data() {
        QTest::addColumn<QString>("client");
        QTest::addColumn<bool>("package");
        QTest::addColumn<QString>("breakdown");
        QTest::addColumn<QString>("totalClaim");
        QTest::addColumn<QString>("tax");
        // The breakdown is the base here: 2% of 20000 is 400.00. Using the Total Claim of 21000
        // would give 420.00.
        QTest::newRow("no package: 2% of RB 10000 + drugs 5000 + X-ray 2500 + OR 2500") << "TEST" << false << "20000.00"
                                                                                        << "21000.00"
                                                                                        << "400.00";
        // With a package the base moves to the Total Claim: 12345.675 x 0.02 = 246.9135, rounded
        // to 246.91. The breakdown of 0 shows that it plays no part.
        QTest::newRow("package: 2% of Total Claim 12345.675") << "TEST" << true << "0"
                                                              << "12345.675"
                                                              << "246.91";
        // 1000.25 x 0.02 = 20.005, exactly half a centavo. Rounding to the even centavo gives
        // 20.00, where rounding half up would give 20.01.
        QTest::newRow("package, half a centavo to the even one") << "TEST" << true << "0"
                                                                 << "1000.25"
                                                                 << "20.00";
        // This client's package claims carry no tax; the general rule would give 246.91.
        QTest::newRow("TIRB package claim") << "TIRB" << true << "0"
                                            << "12345.67"
                                            << "0.00";
        // The exemption covers packages only: without one, the same client pays 2% of 20000.
        QTest::newRow("TIRB claim without a package") << "TIRB" << false << "20000.00"
                                                      << "0"
                                                      << "400.00";
    }
    void autoCompute() {
        QFETCH(QString, client);
        QFETCH(bool, package);
        QFETCH(QString, breakdown);
        QFETCH(QString, totalClaim);
        g().ClientName = client;
        QTEST(fmt::plain(batch::autoComputeTax(package, m(breakdown), m(totalClaim))), "tax");
        // The total is 10000 + 5000 + 2500 + 2500 + 150 = 20150. The tax of 400 is neither added
        // (20550) nor taken off (19750).
        const payments::Split s{m("10000"), m("5000"), m("2500"), m("2500"), m("400")};
        QCOMPARE(fmt::plain(batch::entryTotal(s, m("150"))), QString("20150.00"));
    }

    // "Total Claim (HB+PF)": the package amounts above id 30, else the hospital claim and the first doctor's fee
    void totalClaim_data() {
        QTest::addColumn<QString>("package");
        QTest::addColumn<QString>("total");
        // 2 x 8000 = 16000 for the first package, plus 1 x (3000 + 1500) = 4500 for the second.
        // Neither the breakdown of 20000 nor the doctor's 1200 enters.
        QTest::newRow("package 31: 2 x 8000 + 1 x (3000 + 1500)") << "31"
                                                                  << "20500.00";
        // Id 30 is the boundary and still counts as "not above 30", so the result is 20000 + 1200.
        QTest::newRow("package 30: breakdown 20000 + PF 1200") << "30"
                                                               << "21200.00";
    }
    void totalClaim() {
        QFETCH(QString, package);
        const QString key = "2403000001";
        // The second package and the multipliers are stored for both data rows, so the row with id
        // 30 also proves that they are ignored there.
        fixture::insert("Medicare.tbMedActual", {{"IDNum", key},
                                                 {"PackageID", package},
                                                 {"PackageIDSecondary", "32"},
                                                 {"FirstMultiplier", "2"},
                                                 {"SecondMultiplier", "1"}});
        // Ids 30 and 31 get identical amounts, so only the id can account for the different
        // totals.
        for (const QString& id : {QString("30"), QString("31")})
            fixture::insert("Medicare.tbMedPackage",
                            {{"PackageID", id}, {"Amount", "8000.00"}, {"PF", "0"}, {"Status", 1}});
        // The Amount of 9999 must not show up in the result: the second package counts with its
        // room and board and its PF.
        fixture::insert("Medicare.tbMedPackage", {{"PackageID", "32"},
                                                  {"Amount", "9999.00"},
                                                  {"MedRoomBoard", "3000.00"},
                                                  {"PF", "1500.00"},
                                                  {"Status", 1}});
        fixture::insert("Medicare.tbMedDoctors", {{"IDNum", key}, {"DocCode", "D1"}, {"MedicarePF", "1200.00"}});
        QTEST(fmt::plain(batch::totalClaim(key, m("20000"))), "total");
        // True for id 30 as well as 31, so this check is not the "above 30" rule of the total. A
        // claim with no stored row is not a package claim.
        QVERIFY(batch::isPackageClaim(key));
        QVERIFY(!batch::isPackageClaim("2403000009"));
    }

    // the proposed allocation: the insurer's shares less the split of every earlier payment
    void proposedAllocation() {
        const QString key = "2403000001";
        // Without the insurer's shares there is nothing to propose: the answer is empty, not a
        // split of zeros.
        QVERIFY(!batch::proposedAllocation(key));
        actual(key, "5000", "3000", "2000", "1000");
        payfix::payment(key, 1, "OR1", "1500.00");
        payfix::payment(key, 2, "OR2", "1000.00");
        // This reaches both payments, so 2 x 1000 of room and board and 2 x 500 of drugs are used
        // up. The next update touches payment 2 only and uses 250 of the others.
        db::shared().execute("UPDATE Medicare.tbMedPayment SET RoomBoardAmt = 1000, DrugAmt = 500 WHERE IDNum = ?",
                             {key});
        db::shared().execute("UPDATE Medicare.tbMedPayment SET OthersAmt = 250 WHERE IDNum = ? AND PaymentOrder = 2",
                             {key});
        const std::optional<payments::Split> s = batch::proposedAllocation(key);
        QVERIFY(s);
        // 5000 - 2000 = 3000, 3000 - 1000 = 2000, 2000 - 250 = 1750, and the operating room keeps
        // its 1000. The payments' own amounts, 1500 and 1000, play no part; only their splits
        // count.
        QCOMPARE(fmt::plain(s->roomBoard), QString("3000.00"));
        QCOMPARE(fmt::plain(s->drugs), QString("2000.00"));
        QCOMPARE(fmt::plain(s->others), QString("1750.00"));
        QCOMPARE(fmt::plain(s->operatingRoom), QString("1000.00"));
        // A claim without payments gives no value, while one whose payments hold no over payment
        // gives 0.00. Callers must check before reading it.
        QVERIFY(!batch::storedOverPayment("2403000009"));
        QCOMPARE(fmt::plain(*batch::storedOverPayment(key)), QString("0.00"));
    }

    void readWhole_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("amount");
        QTest::newRow("thousands separator") << "1,500.00"
                                             << "1500.00";
        QTest::newRow("empty is 0") << " "
                                    << "0.00";
        // The whole text has to be a number: the leading 12 is not accepted on its own. Blank
        // text, by contrast, counts as zero.
        QTest::newRow("not a number") << "12abc"
                                      << "refused";
    }
    void readWhole() {
        QFETCH(QString, text);
        const std::optional<Money> a = batch::readWhole(text);
        // The empty optional is turned into the word "refused", so amounts and refusals fit in one
        // text column and the optional is read only when it holds a value.
        QTEST(a ? fmt::plain(*a) : QString("refused"), "amount");
    }

    // adding: the answered order carries the allocation and the over payment; the audit row
    void saveAdds() {
        cashierReceipt(kReceipt, "10000.00");
        const QString key = "2403000001";
        payfix::payment(key, 1, "OR1", "300.00");
        // Gives the earlier payment a known refund of 0, so the check further down can tell
        // whether the save touched it.
        db::shared().execute("UPDATE Medicare.tbMedPayment SET RefundAmount = 0 WHERE IDNum = ?", {key});
        // The payment box holds 1050: the 1000 of the split plus 50 over. The claim already has
        // payment 1 under another receipt, so the new one must get order 2.
        const batch::BatchOutcome out = batch::saveBatch(adding(key, "1050.00", "50.00"));
        QCOMPARE(out.result, batch::BatchOutcome::Saved);
        QCOMPARE(out.order, 2);
        QCOMPARE(cell(key, 2, "Amount"), QString("1030.00"));  // the payment box less the tax withheld
        QCOMPARE(cell(key, 2, "RoomBoardAmt"), QString("600.00"));
        QCOMPARE(cell(key, 2, "Tax"), QString("20.00"));
        // The over payment is written to two columns, and both must hold the same 50.
        QCOMPARE(cell(key, 2, "RefundAmount"), QString("50.00"));
        QCOMPARE(cell(key, 2, "OverPayment"), QString("50.00"));
        QCOMPARE(payfix::value("Medicare.tbMedPayment", key, "MAX(APVNum)"), QString("APV-1"));
        // the over payment stays on the saved payment only
        QCOMPARE(cell(key, 1, "RefundAmount"), QString("0.00"));
        QCOMPARE(logs("Click Save Payment By Batch"), 1);
        // The claim has two payments, but the earlier one is under OR1, so this receipt lists one.
        QCOMPARE(batch::LoadORListPayments(kReceipt, QDate()).size(), 1);
    }

    // the same payment (room and board 1,000.00, tax 20.00) entered in batch and singly: the same
    // amount and tax stored, and both claims of 1,000.00 fully paid
    void samePaymentStoresTheSameAmounts() {
        cashierReceipt(kReceipt, "10000.00");
        const payments::Split split{m("1000"), Money(), Money(), Money(), m("20")};
        batch::BatchSave b = adding("2403000001", "1000.00");
        b.split = split;
        QCOMPARE(fmt::plain(batch::entryTotal(split, Money())), QString("1000.00"));
        QCOMPARE(batch::saveBatch(b).result, batch::BatchOutcome::Saved);
        payments::PaymentSave single;
        single.idNum = "2403000002";
        single.receipt = kReceipt;
        single.split = split;
        // The single entry works its payment out from the split, while the batch request above
        // states 1000 outright. Both must end up as the same stored amount.
        single.payment = payments::entryPayment(split, std::nullopt);
        single.datePaid = QDate(2024, 4, 12);
        single.user = "E01";
        QVERIFY(payments::savePayment(single).saved);
        for (const char* key : {"2403000001", "2403000002"}) {
            QCOMPARE(cell(key, 1, "Amount"), QString("980.00"));
            QCOMPARE(cell(key, 1, "Tax"), QString("20.00"));
            // The claim is 1000 and only 980 is stored as paid. It must still come out fully paid
            // with no balance, so the 20 of withheld tax counts towards the claim.
            const payments::StatusView v =
                payments::listStatus(m("1000"), modLookup::GetTotalPayment(key), Money(), true);
            QCOMPARE(v.status, payments::Status::Fully);
            // The blanks around the figure are part of the expected text.
            QCOMPARE(v.balanceText, QString(" 0.00 "));
        }
        const QVector<batch::ListRow> rows = batch::LoadORListPayments(kReceipt, QDate());
        QCOMPARE(rows.size(), 2);
        // what the receipt carries of each: the cash paid out, 980.00
        QCOMPARE(fmt::plain(batch::receiptRemaining(kReceipt)), QString("8040.00"));
    }

    // a claim already paid under the receipt: nothing written onto the existing payment
    void saveRefusesPaidClaim() {
        cashierReceipt(kReceipt, "10000.00");
        const QString key = "2403000001";
        // Only 300 of the 10000 is spent, so the refusal can only come from the claim's existing
        // payment and not from a used up receipt.
        payfix::payment(key, 1, kReceipt, "300.00");
        const batch::BatchOutcome out = batch::saveBatch(adding(key, "1000.00", "50.00"));
        QCOMPARE(out.result, batch::BatchOutcome::AlreadyPaid);
        QCOMPARE(payfix::count("Medicare.tbMedPayment", key), 1);
        QCOMPARE(cell(key, 1, "Amount"), QString("300.00"));
        // Written onto the old payment by mistake, the new split would show here as 600.00.
        QCOMPARE(cell(key, 1, "RoomBoardAmt"), QString("0.00"));
        QCOMPARE(logs("Click Save Payment By Batch"), 0);
    }

    // the remaining computed afresh in the save: exactly 0 stops it, a negative one does not
    void saveUsedUpReceipt_data() {
        QTest::addColumn<QString>("receiptAmount");
        QTest::addColumn<bool>("saved");
        // 2000 - 2000 is exactly 0, which stops the save. In the next row 1950 - 2000 = -50, and
        // the save goes on.
        QTest::newRow("2000 spent of 2000: stopped") << "2000.00" << false;
        QTest::newRow("2000 spent of 1950: goes on") << "1950.00" << true;
    }
    void saveUsedUpReceipt() {
        QFETCH(QString, receiptAmount);
        QFETCH(bool, saved);
        cashierReceipt(kReceipt, receiptAmount);
        payfix::payment("2403000002", 1, kReceipt, "2000.00");
        // The payment of 1000 is not measured against what is left: in the second row it is saved
        // although the receipt is already 50 short.
        const batch::BatchOutcome out = batch::saveBatch(adding("2403000001", "1000.00"));
        QCOMPARE(out.result == batch::BatchOutcome::Saved, saved);
        if (!saved) QCOMPARE(out.result, batch::BatchOutcome::ReceiptUsedUp);
        QCOMPARE(payfix::count("Medicare.tbMedPayment", "2403000001"), saved ? 1 : 0);
    }

    // update mode changes the list row's own payment (its order), under its change stamp
    void saveUpdatesRow() {
        cashierReceipt(kReceipt, "2000.00");
        const QString key = "2403000001";
        payfix::payment(key, 1, "OR1", "1000.00");
        payfix::payment(key, 2, kReceipt, "1000.00");
        const QVector<batch::ListRow> rows = batch::LoadORListPayments(kReceipt, QDate());
        QCOMPARE(rows.size(), 1);
        // The payment is looked up by claim and receipt together, so it finds order 2 and not the
        // claim's first payment.
        const std::optional<batch::BatchPayment> stored = batch::loadBatchPayment(key, kReceipt);
        QVERIFY(stored);
        QCOMPARE(stored->order, 2);
        batch::BatchSave s = adding(key, "1500.00");
        s.update = true;
        // An update needs both the order, which names the payment to change, and the stamp read
        // with it, which proves that the row has not changed since.
        s.order = rows.at(0).order;
        s.stamp = stored->stamp;
        // the row being updated does not count against the receipt (2000 - 1000 would be left otherwise)
        QCOMPARE(batch::saveBatch(s).result, batch::BatchOutcome::Saved);
        // 1500 less the tax of 20. Payment 1 of the same claim keeps its 1000.
        QCOMPARE(cell(key, 2, "Amount"), QString("1480.00"));
        QCOMPARE(cell(key, 1, "Amount"), QString("1000.00"));
        // another workstation's change since the row was read refuses the save, nothing written
        s.payment = m("1600");
        // The request still carries the stamp read before the first save, and that save changed
        // the row, so it is now out of date. This refusal arrives as a DbError and not as an
        // outcome; had the write gone through, the amount would be 1580.00.
        QVERIFY_THROWS_EXCEPTION(db::DbError, batch::saveBatch(s));
        QCOMPARE(cell(key, 2, "Amount"), QString("1480.00"));
    }

    // a failing allocation rolls the whole save back
    void saveFailureRollsBack() {
        cashierReceipt(kReceipt, "10000.00");
        // The registry is shared by the whole program. The guard is set up before the procedure is
        // replaced and runs on any exit, including an early return from a failed check; without
        // it, later tests would call the failing version.
        auto restore = qScopeGuard([] { database::registerProcedures(db::ProcedureRegistry::instance()); });
        // Registering under the existing name replaces the real allocation step with one that
        // throws in the middle of the save.
        db::ProcedureRegistry::instance().add(
            "Medic_UpdatePaymentRoomDrugOthers_Batch",
            [](db::Connection&, const db::ProcArgs&) -> db::Recordset { throw db::DbError("allocation refused"); });
        QVERIFY_THROWS_EXCEPTION(db::DbError, batch::saveBatch(adding("2403000001", "1000.00")));
        // Neither the payment nor its audit row may remain, so both have to be written in the same
        // transaction as the allocation.
        QCOMPARE(payfix::count("Medicare.tbMedPayment", "2403000001"), 0);
        QCOMPARE(logs("Click Save Payment By Batch"), 0);
    }

    // delete: the row's payment only, with the audit row under the claim last searched
    void deleteRow() {
        const QString key = "2403000001";
        payfix::payment(key, 1, kReceipt, "1000.00");
        payfix::payment(key, 2, "OR1", "500.00");
        // The claim last searched, 2403000005, differs on purpose from the claim being deleted, so
        // the audit check below can tell which one was logged. The answer is the number of
        // payments removed.
        QCOMPARE(batch::deleteBatch(key, kReceipt, 1, "2403000005", "E01"), 1);
        // The payment under OR1 must survive.
        QCOMPARE(payfix::count("Medicare.tbMedPayment", key), 1);
        QCOMPARE(db::shared()
                     .query("SELECT IDNum FROM Medicare.tbMedLogs WHERE Remarks = ?",
                            {"Delete Payment By Batch " + kReceipt})
                     .text("IDNum"),
                 QString("2403000005"));
    }
};

// The class uses Q_OBJECT inside a .cpp file, so the moc output included below has to come after
// the full class definition.
PHIC_TEST(tst_PaymentBatch)

#include "tst_PaymentBatch.moc"
