// What a claim is owed and what was paid on it: one rule, and every path that shows it agrees with it
// to the centavo: the claim store (the letter), the total payment (the payment list), the statement's
// sum, the batch entry's list, the receivable lists and the payment-status lists.
#include "ClaimBalance.h"
#include "ClaimStore.h"
#include "Components.h"
#include "Connection.h"
#include "Fixture.h"
#include "Formats.h"
#include "Globals.h"
#include "Money.h"
#include "PaymentBatch.h"
#include "PaymentsCore.h"
#include "PaymentsFixture.h"
#include "TestMain.h"
#include "modLookup.h"

#include <QTest>

Q_DECLARE_METATYPE(database::balance::Status)

namespace {
namespace bal = database::balance;

Money m(const QString& text) { return Money::fromText(text); }

const QString kKey = QStringLiteral("2403000001");
const QString kReceipt = QStringLiteral("OR7001");

/// The work rows of the user E01 after the procedure: the claim's key, payments and balance, or "".
QString workRow(const QString& procedure, const QVariantList& args) {
    db::shared().call(procedure, args);
    const db::Recordset rs = db::shared().query(
        "SELECT IDNum, Payments, Balance FROM Medicare.Medic_Underpaid WHERE UserID = 'E01' AND IDNum = ?", {kKey});
    if (rs.isEmpty()) return {};
    return fmt::plain(rs.money("Payments")) + " " + fmt::plain(rs.money("Balance"));
}

}  // namespace

class tst_ClaimBalance : public QObject {
    Q_OBJECT

private slots:
    void init() { fixture::resetProgram(); }

    // The one rule: what a claim's payments count and where that leaves it, to the centavo.
    void paidAndBalance_data() {
        QTest::addColumn<QString>("client");
        QTest::addColumn<QString>("claim");
        // the payments as stored: "amount/tax" each, ";" between them
        QTest::addColumn<QString>("payments");
        QTest::addColumn<QString>("refunded");
        QTest::addColumn<QString>("paid");
        QTest::addColumn<QString>("balance");
        QTest::addColumn<bal::Status>("status");
        // the payment list's balance or refund figure
        QTest::addColumn<QString>("listFigure");
        using S = bal::Status;
        QTest::newRow("the tax withheld counts as paid") << "TEST"
                                                         << "1000.00"
                                                         << "980.00/20.00"
                                                         << "0"
                                                         << "1000.00"
                                                         << "0.00" << S::Fully << " 0.00 ";
        QTest::newRow("under paid by more than the tax") << "TEST"
                                                         << "1000.00"
                                                         << "900.00/18.00"
                                                         << "0"
                                                         << "918.00"
                                                         << "82.00" << S::Under << " 82.00";
        QTest::newRow("over paid by the tax counted twice") << "TEST"
                                                            << "1000.00"
                                                            << "1000.00/20.00"
                                                            << "0"
                                                            << "1020.00"
                                                            << "-20.00" << S::Over << " -20.00";
        QTest::newRow("over paid, the refund covers the excess") << "TEST"
                                                                 << "1000.00"
                                                                 << "1450.00/50.00"
                                                                 << "500.00"
                                                                 << "1500.00"
                                                                 << "-500.00" << S::Over << " 0.00";
        QTest::newRow("a batch payment, stored net of its tax")
            << "TEST"
            << "1000.00" << fmt::plain(payments::batch::storedAmount(m("1000.00"), m("20.00"))) + "/20.00"
            << "0"
            << "1000.00"
            << "0.00" << S::Fully << " 0.00 ";
        QTest::newRow("three payments adding up in floating point") << "TEST"
                                                                    << "1000.00"
                                                                    << "333.33/0;333.33/0;333.34/0"
                                                                    << "0"
                                                                    << "1000.00"
                                                                    << "0.00" << S::Fully << " 0.00 ";
        QTest::newRow("tax in every payment, to the centavo") << "TEST"
                                                              << "1500.50"
                                                              << "735.24/15.01;735.24/15.01"
                                                              << "0"
                                                              << "1500.50"
                                                              << "0.00" << S::Fully << " 0.00 ";
        QTest::newRow("a centavo short") << "TEST"
                                         << "1500.50"
                                         << "735.24/15.01;735.24/15.00"
                                         << "0"
                                         << "1500.49"
                                         << "0.01" << S::Under << " 0.01";
        QTest::newRow("FOY counts the amounts alone") << "FOY"
                                                      << "1000.00"
                                                      << "980.00/20.00"
                                                      << "0"
                                                      << "980.00"
                                                      << "20.00" << S::Under << " 20.00";
    }
    void paidAndBalance() {
        QFETCH(QString, client);
        QFETCH(QString, claim);
        QFETCH(QString, payments);
        QFETCH(QString, refunded);
        QFETCH(QString, paid);
        QFETCH(QString, balance);
        QFETCH(bal::Status, status);
        g().ClientName = client;
        payfix::claim(kKey);
        payfix::hospitalClaim(kKey, claim);
        payfix::savedComputation(kKey, claim);
        db::shared().execute("UPDATE Medicare.tbMedPatient SET TotalRefunded = ? WHERE IDNum = ?",
                             {db::money(m(refunded)), kKey});
        int order = 0;
        for (const QString& p : payments.split(';')) {
            const QStringList at = p.split('/');
            ++order;
            payfix::payment(kKey, order, order == 1 ? kReceipt : kReceipt + QString::number(order), at.value(0),
                            at.value(1));
        }

        // the rule itself, and the statement's sum of the same payments
        const bal::Standing s = bal::standing(m(claim), bal::claimPaid(db::shared(), kKey));
        QCOMPARE(fmt::plain(s.paid), paid);
        QCOMPARE(fmt::plain(s.balance), balance);
        QCOMPARE(s.status, status);
        // the payment list: its total payment and status
        QCOMPARE(fmt::plain(modLookup::GetTotalPayment(kKey)), paid);
        const payments::StatusView list = payments::listStatus(payments::LoadHospitalClaim(kKey),
                                                               modLookup::GetTotalPayment(kKey), m(refunded), true);
        QCOMPARE(int(list.status), int(status));
        QTEST(list.balanceText, "listFigure");
        // the letter: the claim store's total paid against the saved computation
        comp::ClaimStore& store = ClaimLibrary();
        QVERIFY(store.OpenClaim(kKey));
        QCOMPARE(fmt::plain(store.ClaimPayments().ClaimTotalPaid()), paid);
        const payments::StatusView letter = payments::letterStatus(
            store.ClaimComputation().SavedComputation().SavedHospitalClaim(), store.ClaimPayments().ClaimTotalPaid());
        QCOMPARE(int(letter.status), int(status));
        QCOMPARE(letter.newEnabled, status != bal::Status::Fully);
        // the batch entry's list of the receipt
        const QVector<payments::batch::ListRow> rows = payments::batch::LoadORListPayments(kReceipt, QDate());
        QCOMPARE(rows.size(), 1);
        const char* statusCell[] = {"Under paid", "Fully paid", "Over paid"};
        QCOMPARE(rows.at(0).status, QString(statusCell[int(status)]));

        // the lists: the claim is on exactly the list of its status, with the same payments and balance
        const QString row = paid + " " + balance;
        const struct {
            const char* word;
            bal::Status status;
        } lists[] = {
            {"UnderPaid", bal::Status::Under}, {"FullyPaid", bal::Status::Fully}, {"OverPaid", bal::Status::Over}};
        const QVariant marchStart = QDateTime(QDate(2024, 3, 1), QTime(0, 0)),
                       marchEnd = QDateTime(QDate(2024, 3, 31), QTime(0, 0)),
                       aprilStart = QDateTime(QDate(2024, 4, 1), QTime(0, 0)),
                       aprilEnd = QDateTime(QDate(2024, 4, 30), QTime(0, 0));
        for (const auto& l : lists) {
            const QString expected = l.status == status ? row : QString();
            // the receivable list of the claims discharged in March, every payment so far
            QCOMPARE(workRow(QStringLiteral("MedicRep_Get%1Updated").arg(l.word), {marchStart, marchEnd, "0", "E01"}),
                     expected);
            // the payment-status list of the claims paid in April, every member and patient type
            QCOMPARE(
                workRow(QStringLiteral("MedicRep_GetPayment%1All").arg(l.word), {aprilStart, aprilEnd, "1", "E01"}),
                expected);
        }
        // the purge list's payment categories of the claims discharged in March: fully paid, refundable,
        // under-paid
        const struct {
            int category;
            bal::Status status;
        } purges[] = {{1, bal::Status::Fully}, {2, bal::Status::Over}, {3, bal::Status::Under}};
        for (const auto& p : purges) {
            const db::Recordset rs = db::shared().call(QStringLiteral("Medicare.dbo.Medic_PatientLoadForPurging"),
                                                       {marchStart, marchEnd, p.category, QString()});
            QCOMPARE(rs.rowCount(), p.status == status ? 1 : 0);
        }
    }

    // the lists by their own words: unpaid, and fully paid only for a claim above 0; the statements'
    // condition of each list holds for every claim on it
    void lists_data() {
        QTest::addColumn<QString>("claim");
        QTest::addColumn<QString>("paid");
        QTest::addColumn<QString>("on");
        QTest::newRow("nothing paid") << "1000.00"
                                      << "0"
                                      << "Unpaid";
        QTest::newRow("something paid, less than the claim") << "1000.00"
                                                             << "999.99"
                                                             << "Under";
        QTest::newRow("paid to the centavo") << "1000.00"
                                             << "1000.00"
                                             << "Fully";
        QTest::newRow("more than the claim") << "1000.00"
                                             << "1000.01"
                                             << "Over";
        QTest::newRow("a claim of 0, nothing paid") << "0"
                                                    << "0"
                                                    << "Unpaid";
        // amounts stored with more than two decimals: the rule rounds each to the centavo
        QTest::newRow("half a centavo short rounds to paid") << "1000.004"
                                                             << "999.995"
                                                             << "Fully";
        QTest::newRow("a centavo short once rounded") << "1000.005"
                                                      << "1000.004"
                                                      << "Under";
        QTest::newRow("a centavo over once rounded") << "1000.004"
                                                     << "1000.005"
                                                     << "Over";
        // sums a statement may give in floating point, half a centavo off the amounts written
        QTest::newRow("half a centavo paid") << "1000.00"
                                             << "0.004999"
                                             << "Unpaid";
        QTest::newRow("paid half a centavo short") << "1000.00"
                                                   << "999.995"
                                                   << "Fully";
        QTest::newRow("a claim half a centavo over") << "1000.005"
                                                     << "999.995"
                                                     << "Under";
        QTest::newRow("paid half a centavo over") << "999.995"
                                                  << "1000.005"
                                                  << "Over";
    }
    void lists() {
        QFETCH(QString, claim);
        QFETCH(QString, paid);
        const bal::Standing s = bal::standing(m(claim), m(paid));
        QStringList names;
        const QPair<bal::List, QString> all[] = {{bal::List::Unpaid, "Unpaid"},
                                                 {bal::List::Under, "Under"},
                                                 {bal::List::Fully, "Fully"},
                                                 {bal::List::Over, "Over"}};
        for (const auto& [list, name] : all)
            if (bal::onList(list, s)) names << name;
        QTEST(names.join(','), "on");
        // a statement's narrowing keeps the claim for each list it is on, its amounts as the engine holds them
        for (const auto& [list, name] : all) {
            if (!bal::onList(list, s)) continue;
            const db::Recordset rs = db::shared().query(
                "SELECT 1 AS Kept FROM (SELECT CAST(? AS DECIMAL(18, 6)) AS Claim, CAST(? AS DECIMAL(18, 6)) AS Paid) "
                "c WHERE " +
                    bal::mayBeOnListSql(list, "c.Claim", "c.Paid"),
                {claim, paid});
            QVERIFY2(!rs.isEmpty(), qPrintable(name));
        }
    }
};

PHIC_TEST(tst_ClaimBalance)
#include "tst_ClaimBalance.moc"
