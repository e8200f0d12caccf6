// The payment writer and its procedures: every caller's argument order lands in the same columns, a
// claim's next payment order is given once when two workstations pay it at once, deletion by order,
// the refund and the underpayment letter with apostrophes.
#include "Connection.h"
#include "DbError.h"
#include "Fixture.h"
#include "Formats.h"
#include "PaymentsCore.h"
#include "PaymentsData.h"
#include "PaymentsFixture.h"
#include "Procedures.h"
#include "RecordStamp.h"
#include "Setup.h"
#include "TestMain.h"
#include "Transaction.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <cstdio>

// Exercises the payment procedures through a database connection and reads the stored rows back.
// Before each test init() resets the program and creates the claim kClaim, and most checks compare
// one payment as the single line of text that paymentRow makes of it. The test of two workstations
// is different: it prepares its own database and starts insertPaymentAtOnce as a second process,
// and the two keep step through a line on standard output and a file. The metatype declared here
// lets a CallerOrder travel through the data table of a test.
Q_DECLARE_METATYPE(database::payments::CallerOrder)

namespace pay = database::payments;

namespace {

const QString kClaim = QStringLiteral("2403000001");

QString paymentRow(int order) {
    const db::Recordset rs = db::shared().query(
        "SELECT ORNumber, Amount, Tax, DatePaid, UserID FROM Medicare.tbMedPayment WHERE IDNum = ? AND PaymentOrder = "
        "?",
        {kClaim, order});
    if (rs.isEmpty()) return "<none>";
    return QStringList{rs.text("ORNumber"), fmt::plain(rs.money("Amount")), fmt::plain(rs.money("Tax")),
                       dates::text(rs.dateTime("DatePaid")), rs.text("UserID")}
        .join(" | ");
}

// Looks up to 6000 times with 5 ms between looks, so it gives up after about 30 seconds. It
// returns in the same way whether the file came or not.
void waitForFile(const QString& file) {
    for (int i = 0; i < 6000 && !QFile::exists(file); ++i) QThread::msleep(5);
}

}  // namespace

// A second workstation on the database of the first two arguments: says "ready", waits for the file
// of the fourth argument, pays the claim of the third argument and prints the order it was given.
PHIC_TEST_CHILD(insertPaymentAtOnce) {
    auto c = db::Connection::open(fixture::fromArgs(args));
    // Procedures are registered per process, so the child has to do it for itself before its call.
    database::registerProcedures();
    // Said only after the connection and the procedures are ready, so that the child's start-up
    // does not use up the time in which the two payments overlap. The flush is needed because
    // output to a pipe is buffered, and the parent waits for this line before it goes on.
    std::printf("ready\n");
    std::fflush(stdout);
    waitForFile(args.value(3));
    pay::Payment p;
    p.idNum = args.value(2), p.amount = Money::fromText("200.00"), p.tax = Money(), p.datePaid = QDate(2024, 4, 11),
    p.orNumber = "OR-B", p.user = "E02";
    const db::Recordset rs = c->call(QStringLiteral("Medicare..Medic_InsertPayment"), pay::insertArguments(p));
    std::printf("%d\n", rs.integer(QStringLiteral("PaymentOrder")));
    std::fflush(stdout);
    return 0;
}

class tst_PaymentWriter : public QObject {
    Q_OBJECT

private slots:
    void init() {
        fixture::resetProgram();
        payfix::claim(kClaim);
    }

    // Each caller sends its own order of the same payment; all of them write the same columns.
    void callerOrdersLandInTheSameColumns_data() {
        QTest::addColumn<pay::CallerOrder>("order");
        QTest::addColumn<QVariantList>("args");
        QTest::addColumn<QString>("row");
        const QString same = "OR555 | 1500.00 | 30.00 | 03/05/2024 | E01";
        QTest::newRow("insert") << pay::CallerOrder::Insert
                                << QVariantList{kClaim, "1500.00", "OR555", "30.00", "03/05/2024", "E01"} << same;
        QTest::newRow("insert at FOY: date before receipt, tax last as text")
            << pay::CallerOrder::InsertTaxLast << QVariantList{kClaim, "1500.00", "03/05/2024", "OR555", "E01", "30.00"}
            << same;
        // The seven values carry no tax, so the expected 1.00 is the tax the test body stored with
        // payment 1.
        QTest::newRow("edit of one payment: no tax, the stored one stays")
            << pay::CallerOrder::Edit << QVariantList{kClaim, "1500.00", "03/05/2024", "OR555", "OR100", "E01", "1"}
            << "OR555 | 1500.00 | 1.00 | 03/05/2024 | E01";
        QTest::newRow("edit at FOY: tax last as text")
            << pay::CallerOrder::EditTaxLast
            << QVariantList{kClaim, "1500.00", "03/05/2024", "OR555", "OR100", "E01", "1", "30.00"} << same;
        // The trailing "1" is the payment order. It alone picks the payment here, as no old
        // receipt is sent.
        QTest::newRow("edit in a batch: tax fifth, no old receipt")
            << pay::CallerOrder::EditBatch
            << QVariantList{kClaim, "1500.00", "03/05/2024", "OR555", "30.00", "", "E01", "1"} << same;
    }
    // The values pass through fromCallerOrder into one Payment, and insertArguments or
    // editArguments turns that into the procedure's own order. A value read from the wrong place
    // therefore shows up in the wrong column of the row.
    void callerOrdersLandInTheSameColumns() {
        QFETCH(pay::CallerOrder, order);
        QFETCH(QVariantList, args);
        const pay::Payment p = pay::fromCallerOrder(order, args);
        if (order == pay::CallerOrder::Insert || order == pay::CallerOrder::InsertTaxLast) {
            const db::Recordset rs = db::shared().call("Medicare..Medic_InsertPayment", pay::insertArguments(p));
            // init() leaves the claim without payments, so the first order given is 1.
            QCOMPARE(rs.integer("PaymentOrder"), 1);
        } else {
            // Payment 1 differs from the expected row in receipt, amount, date and user, so a
            // column the edit fails to write is noticed. Payment 2 is there to show that the edit
            // stays with one order.
            payfix::payment(kClaim, 1, "OR100", "10.00", "1.00", QDate(2024, 1, 2));
            payfix::payment(kClaim, 2, "OR200", "20.00", "2.00", QDate(2024, 1, 3));
            db::shared().call("Medicare..Medic_EditPayment", pay::editArguments(p));
            QCOMPARE(paymentRow(2), QString("OR200 | 20.00 | 2.00 | 01/03/2024 | "));
            // The highest stamp over both payments is 1 after a single edit.
            QCOMPARE(payfix::value("Medicare.tbMedPayment", kClaim, "MAX(ChangeStamp)"), QString("1"));
        }
        QTEST(paymentRow(1), "row");
    }

    // Two workstations pay one claim at the same moment (two processes): each gets its own order.
    void twoWorkstationsPayingOneClaimGetTwoOrders() {
        const db::ConnectionSettings s = fixture::emptyDatabase(QStringLiteral("payatonce"));
        const std::shared_ptr<db::Connection> mine = db::Connection::open(s);
        database::prepare(*mine);
        // payfix::claim takes no connection, so the program is moved to this database before the
        // claim is created.
        fixture::resetProgramOn(mine);
        payfix::claim(kClaim);
        QTemporaryDir dir;
        const QString go = dir.filePath("go");
        QProcess* other = testing::startChild("insertPaymentAtOnce", fixture::toArgs(s) << kClaim << go);
        QVERIFY(other->waitForReadyRead(30000));
        QCOMPARE(other->readLine().trimmed(), QByteArray("ready"));
        int first = 0;
        {
            // this workstation's insert is inside its transaction when the other one starts its own
            db::Transaction t(*mine, QStringLiteral("test"), db::Transaction::Allocation);
            pay::Payment p;
            p.idNum = kClaim, p.amount = Money::fromText("100.00"), p.tax = Money(), p.datePaid = QDate(2024, 4, 10),
            p.orNumber = "OR-A", p.user = "E01";
            first = pay::insertPayment(*mine, p);
            // Only the existence of the file matters, so it is created empty. It must come after
            // the insert and before the commit: the child then asks for an order while payment 1
            // is still uncommitted.
            QFile(go).open(QIODevice::WriteOnly);
            QThread::msleep(700);  // the other workstation reaches the lock meanwhile
            // The commit has to come before finishChild. The child waits for the lock this
            // transaction holds, so waiting for the child first would leave each process waiting
            // for the other.
            t.commit();
        }
        const testing::ChildResult r = testing::finishChild(other);
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QCOMPARE(first, 1);
        // The "ready" line was already read above, so only the order is left in the output.
        QCOMPARE(r.out.trimmed(), QString("2"));
        const db::Recordset rs = mine->query(
            "SELECT PaymentOrder, ORNumber FROM Medicare.tbMedPayment WHERE IDNum = ? ORDER BY PaymentOrder", {kClaim});
        QCOMPARE(rs.rowCount(), 2);
        // Rows count from 0, so row 1 is payment order 2, the child's receipt OR-B.
        QCOMPARE(db::Recordset::toText(rs.at(1, "ORNumber")), QString("OR-B"));
        // Takes this test's connection out of the shared place, so that later code does not go on
        // using the extra database.
        db::setShared(nullptr);
    }

    void editOfAPaymentChangedMeanwhileIsRefused() {
        payfix::payment(kClaim, 1, "OR100", "10.00", "1.00");
        // Plays the other user's change: the stamp goes to 3, and the name and time are the ones
        // the refusal has to quote.
        db::shared().execute(
            "UPDATE Medicare.tbMedPayment SET ChangeStamp = 3, ChangedBy = 'E02', ChangedAt = ? "
            "WHERE IDNum = ?",
            {dates::toDb(QDateTime(QDate(2024, 3, 9), QTime(10, 15, 2))), kClaim});
        pay::Payment p = pay::fromCallerOrder(pay::CallerOrder::EditBatch,
                                              {kClaim, "99.00", "03/05/2024", "OR9", "0", "", "E01", "1"});
        // The caller's values hold no stamp, so it is set apart. With 2 sent and 3 stored, the
        // edit counts as made on an old reading.
        p.stamp = 2;
        try {
            db::shared().call("Medic_EditPayment", pay::editArguments(p));
            QFAIL("a stale edit went through");
        } catch (const database::stamps::RecordChangedError& e) {
            QCOMPARE(e.message(), QString("Payment 1 of claim 2403000001 was changed by E02 on 03/09/2024 at 10:15:02, "
                                          "after you opened it. Your changes were not saved, so that they do not "
                                          "overwrite that change; open the payment again."));
        }
        // The refused edit left every column alone, although it carried a new receipt, amount, tax
        // and date.
        QCOMPARE(paymentRow(1), QString("OR100 | 10.00 | 1.00 | 04/10/2024 | "));
        // a payment removed meanwhile
        pay::Payment gone = p;
        // Order 2 was never stored for this claim, so the edit finds no row and gets the other
        // message, not the one about a change.
        gone.order = 2;
        try {
            db::shared().call("Medic_EditPayment", pay::editArguments(gone));
            QFAIL("an edit of a removed payment went through");
        } catch (const database::stamps::RecordChangedError& e) {
            QCOMPARE(e.message(), QString("Payment 2 of claim 2403000001 is no longer there; nothing was changed."));
        }
        // The same edit with the stored stamp goes through, which shows that the stamp alone
        // caused the first refusal.
        p.stamp = 3;
        db::shared().call("Medic_EditPayment", pay::editArguments(p));
        QCOMPARE(paymentRow(1), QString("OR9 | 99.00 | 0.00 | 03/05/2024 | E01"));
    }

    void deletionByReceiptAndByOrder() {
        payfix::payment(kClaim, 1, "OR100", "500.00");
        payfix::payment(kClaim, 2, "OR100", "500.00");
        payfix::payment(kClaim, 3, "OR300", "500.00");
        // Payments 1 and 2 share receipt OR100, so the order 2 decides which of them goes.
        db::shared().call("Medicare..Medic_DeletePayments", {kClaim, "OR100", 2});
        QCOMPARE(paymentRow(1), QString("OR100 | 500.00 | 0.00 | 04/10/2024 | "));
        QCOMPARE(paymentRow(2), QString("<none>"));
        // Without an order the receipt alone selects the payment, and blanks around the claim
        // number do not matter. Of three payments, one is left.
        db::shared().call("Medicare..Medic_DeletePayments", {" " + kClaim + " ", "OR300"});
        QCOMPARE(payfix::count("Medicare.tbMedPayment", kClaim), 1);
    }

    void receiptRedated() {
        payfix::payment(kClaim, 1, "OR100", "500.00");
        payfix::payment(kClaim, 2, "OR200", "500.00");
        // No claim is passed: the receipt selects the payments, and only their date changes.
        db::shared().call("Medic_UpdateAllPaymentsWithOR", {"06/30/2024", "OR100"});
        QCOMPARE(paymentRow(1), QString("OR100 | 500.00 | 0.00 | 06/30/2024 | "));
        QCOMPARE(paymentRow(2), QString("OR200 | 500.00 | 0.00 | 04/10/2024 | "));
    }

    // The seven values of a refund, read back as the list reads them; apostrophes kept.
    void refundRoundTrip() {
        // The order is claim, refunded flag, date, total, voucher, debit memo and the doctor's
        // part. The two amounts are kept apart by different values, 1500.00 and 250.50.
        db::shared().call("Medic_UpdatePaymentRefund",
                          {kClaim, 1, QDate(2024, 5, 2), db::money(Money::fromText("1500.00")), "V'01", "DM'02",
                           db::money(Money::fromText("250.50"))});
        const std::optional<payments::RefundDetails> r = payments::readRefund(kClaim);
        QVERIFY(r);
        QCOMPARE(fmt::plain(r->totalRefunded), QString("1500.00"));
        QCOMPARE(r->voucher, QString("V'01"));
        QCOMPARE(r->debitMemo, QString("DM'02"));
        QCOMPARE(fmt::plain(r->doctorRefunded), QString("250.50"));
        QCOMPARE(payfix::value("Medicare.tbMedPatient", kClaim, "isRefunded"), QString("1"));
        QCOMPARE(dates::text(dates::parse(payfix::value("Medicare.tbMedPatient", kClaim, "RefundDate"))),
                 QString("05/02/2024"));
        // A refund for an unknown claim must raise an error, not pass quietly with no row updated.
        QVERIFY_THROWS_EXCEPTION(db::DbError, db::shared().call("Medic_UpdatePaymentRefund",
                                                                {"NOSUCH", 1, QDate(2024, 5, 2), 0, "", "", 0}));
    }

    void letterIsOneRowPerClaim() {
        // The blank before the claim number is dropped on saving. If it were kept, the second call
        // would add a row of its own instead of replacing this one.
        db::shared().call("Medicare..Medic_SaveLetterUnderPayment",
                          {" " + kClaim, "Dear Sir,\nThe claim's first letter.", "E01"});
        db::shared().call("Medicare..Medic_SaveLetterUnderPayment",
                          {kClaim, "Dear Sir,\nThe member's 'second' letter.", "E02"});
        QCOMPARE(payfix::count("Medicare.tbMedLetterOfUnderpaid", kClaim), 1);
        QCOMPARE(payfix::value("Medicare.tbMedLetterOfUnderpaid", kClaim, "Document"),
                 QString("Dear Sir,\nThe member's 'second' letter."));
        QCOMPARE(payfix::value("Medicare.tbMedLetterOfUnderpaid", kClaim, "UserID"), QString("E02"));
        // A claim number of blanks only is refused, so no letter is stored without a claim.
        QVERIFY_THROWS_EXCEPTION(
            db::DbError, db::shared().call("Medic_SaveLetterUnderPayment", {" ", "a letter of no claim", "E01"}));
        QCOMPARE(payfix::count("Medicare.tbMedLetterOfUnderpaid", ""), 0);
    }
};

PHIC_TEST(tst_PaymentWriter)

#include "tst_PaymentWriter.moc"
