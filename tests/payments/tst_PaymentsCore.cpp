// The payments without widgets: the status of the payment list and of the letter, the hospital claim
// by the key's kind, the refund checks.
#include "Fixture.h"
#include "Formats.h"
#include "Money.h"
#include "PaymentsCore.h"
#include "PaymentsFixture.h"
#include "TestMain.h"

#include <QTest>

Q_DECLARE_METATYPE(payments::Status)

namespace {
Money m(const char* text) { return Money::fromText(QLatin1String(text)); }
}  // namespace

class tst_PaymentsCore : public QObject {
    Q_OBJECT

private slots:
    void init() { fixture::resetProgram(); }

    // the payment list: hospital claim, total paid, refunds, payment rows
    void listStatus_data() {
        QTest::addColumn<Money>("claim");
        QTest::addColumn<Money>("paid");
        QTest::addColumn<Money>("refunded");
        QTest::addColumn<bool>("rows");
        QTest::addColumn<payments::Status>("status");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("paidText");
        QTest::addColumn<QString>("balance");
        QTest::addColumn<bool>("newEnabled");
        using S = payments::Status;
        QTest::newRow("over paid, nothing refunded") << m("1000") << m("1500") << Money() << true << S::Over << "Refund"
                                                     << " 1500.00"
                                                     << " -500.00" << true;
        QTest::newRow("over paid, refunds cover the excess")
            << m("1000") << m("1500") << m("500") << true << S::Over << "Refund"
            << " 1500.00"
            << " 0.00" << true;
        QTest::newRow("paid to the centavo of a claim stored as 1000.004")
            << Money::fromDouble(1000.004) << m("1000") << Money() << true << S::Fully << "Balance"
            << " 1000.00"
            << " 0.00 " << false;
        QTest::newRow("claim of 0 without payments") << Money() << Money() << Money() << false << S::Fully << "Balance"
                                                     << ""
                                                     << " 0.00 " << true;
        QTest::newRow("under paid without payments")
            << m("1000") << Money() << Money() << false << S::Under << "Balance"
            << ""
            << " 1000.00" << true;
        QTest::newRow("under paid") << m("1000") << m("600") << Money() << true << S::Under << "Balance"
                                    << " 600.00"
                                    << " 400.00" << true;
    }
    void listStatus() {
        QFETCH(Money, claim);
        QFETCH(Money, paid);
        QFETCH(Money, refunded);
        QFETCH(bool, rows);
        const payments::StatusView v = payments::listStatus(claim, paid, refunded, rows);
        QTEST(v.status, "status");
        QTEST(v.balanceCaption, "caption");
        QTEST(v.totalPaidText, "paidText");
        QTEST(v.balanceText, "balance");
        QTEST(v.newEnabled, "newEnabled");
        QCOMPARE(v.hospitalClaimText, " " + fmt::plain(claim));
    }

    // the letter: the saved computation's hospital claim against the payments, refunds not counted
    void letterStatus_data() {
        QTest::addColumn<Money>("claim");
        QTest::addColumn<Money>("paid");
        QTest::addColumn<payments::Status>("status");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("balance");
        QTest::addColumn<bool>("printEnabled");
        using S = payments::Status;
        QTest::newRow("over paid shows the excess itself") << m("1000") << m("1500") << S::Over << "Refund"
                                                           << " 500.00" << true;
        QTest::newRow("fully paid gets no letter") << Money::fromDouble(1000.004) << m("1000") << S::Fully << "Balance"
                                                   << " 0.00 " << false;
        QTest::newRow("under paid") << m("1000") << m("250.50") << S::Under << "Balance"
                                    << " 749.50" << true;
        QTest::newRow("nothing claimed, nothing paid") << Money() << Money() << S::Fully << "Balance"
                                                       << " 0.00 " << true;
    }
    void letterStatus() {
        QFETCH(Money, claim);
        QFETCH(Money, paid);
        const payments::StatusView v = payments::letterStatus(claim, paid);
        QTEST(v.status, "status");
        QTEST(v.balanceCaption, "caption");
        QTEST(v.balanceText, "balance");
        QTEST(v.newEnabled, "printEnabled");
        QCOMPARE(v.hospitalClaimText, " " + fmt::plain(claim));
        QCOMPARE(v.totalPaidText, " " + fmt::plain(paid));
    }

    // the hospital claim from the key's own source, 'SS' lines only
    void hospitalClaim_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("expected");
        QTest::newRow("in-patient: the admission's SS lines") << "2403000001"
                                                              << "1000.00"
                                                              << "1000.00";
        QTest::newRow("in-patient stored beyond the centavo") << "2403000002"
                                                              << "1000.004"
                                                              << "1000.00";
        QTest::newRow("out-patient: the visit's SS lines") << "2403000003B"
                                                           << "350.50"
                                                           << "350.50";
        QTest::newRow("direct filing: the five actual charges") << "DF000001D"
                                                                << "2500.00"
                                                                << "2500.00";
        QTest::newRow("no source rows") << "2403000004"
                                        << ""
                                        << "0.00";
    }
    void hospitalClaim() {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        if (!stored.isEmpty()) payfix::hospitalClaim(key, stored);
        // a line of the other billing table under the same key never counts
        fixture::insert(key.endsWith('B') ? "Billing.tbBillDailyBill" : "Billing.tbBillOPDailyOut",
                        {{"IDNum", key}, {"RevenueID", "SS"}, {"ItemID", "X"}, {"RefNum", "X"}, {"Amount", "5000.00"}});
        QTEST(fmt::plain(payments::LoadHospitalClaim(" " + key + " ")), "expected");
    }

    void refundAmounts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("amount");
        QTest::newRow("thousands separator read whole") << "1,500.00" << true << "1500.00";
        QTest::newRow("plain") << "500" << true << "500.00";
        QTest::newRow("empty is none refunded") << "  " << true << "0.00";
        QTest::newRow("letters") << "abc" << false << "";
        QTest::newRow("a number followed by letters") << "12abc" << false << "";
    }
    void refundAmounts() {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        const std::optional<Money> a = payments::refundAmount(text);
        QCOMPARE(bool(a), accepted);
        if (a) QTEST(fmt::plain(*a), "amount");
    }

    void refundProblems() {
        const QDate today(2024, 6, 1);
        QCOMPARE(payments::refundProblem("500.00", "", today, today), QString());
        QVERIFY(payments::refundProblem("abc", "", today, today).contains("\"abc\" is not an amount"));
        QVERIFY(payments::refundProblem("500", "x1", today, today).startsWith("The Doctor Refunded \"x1\""));
        QCOMPARE(payments::refundProblem("500", "", today.addDays(1), today),
                 QString("The date of the refund (06/02/2024) is after today (06/01/2024)."));
    }
};

PHIC_TEST(tst_PaymentsCore)

#include "tst_PaymentsCore.moc"
