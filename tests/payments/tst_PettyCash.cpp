// The over-payment entry without widgets: the refundable amount, the member-type word, the checks of
// an allocation, allocations that add up and their deletion.
#include "Connection.h"
#include "Fixture.h"
#include "Formats.h"
#include "PaymentsFixture.h"
#include "PettyCash.h"
#include "TestMain.h"

#include <QTest>

namespace {
namespace pc = payments::pettycash;
Money m(const QString& text) { return Money::fromText(text); }
// Both helpers below write under this claim, so one key finds the payment and its allocations.
const QString kClaim = QStringLiteral("2403000001");

// Stores one payment of 5000.00 with deductions of 100.00, then sets the refundable amount. The
// UPDATE has to come second because it changes the row the payment call has just stored.
void overPaid(const QString& refundable) {
    payfix::payment(kClaim, 1, "OR1", "5000.00", "100.00");
    db::shared().execute("UPDATE Medicare.tbMedPayment SET RefundAmount = ? WHERE IDNum = ?", {refundable, kClaim});
}

// The fields are filled by position, so a change in their order in PettyCashSave must be repeated
// here. Only the refund varies; a test that needs another receipt than OR77 changes orNumber
// afterwards.
pc::PettyCashSave allocation(const QString& refund) {
    return pc::PettyCashSave{kClaim, "OR77", "REFUND", "E1", "SANTOS, ANA", "E01", "05/02/2024", m(refund), m("5000")};
}
}  // namespace

// Checks the over-payment entry in two ways: membershipText() and saveProblem() get plain values
// from tables, while allocationsAddUp() follows one claim through loading, two saves and the
// deletion in the database.
class tst_PettyCash : public QObject {
    Q_OBJECT

private slots:
    void init() { fixture::resetProgram(); }

    void memberType_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("label");
        QTest::newRow("5: SSS-RETIREE") << "5"
                                        << " (SSS-RETIREE) 01-2";
        QTest::newRow("7: SELF-EMPLOYED") << "7"
                                          << " (SELF-EMPLOYED) 01-2";
        QTest::newRow("any other: empty parentheses") << "8"
                                                      << " () 01-2";
        // The code is compared as text; converting it to a number first would turn 05 into 5 and
        // wrongly give SSS-RETIREE.
        QTest::newRow("05 is not 5") << "05"
                                     << " () 01-2";
    }
    void memberType() {
        QFETCH(QString, code);
        QTEST(pc::membershipText(code, "01-2"), "label");
    }

    // the limit is what is refundable less what is already allocated
    void limit_data() {
        QTest::addColumn<QString>("refundable");
        QTest::addColumn<QString>("allocated");
        QTest::addColumn<QString>("refund");
        QTest::addColumn<QString>("problem");
        const QString greater = "Unable to save Greater than amount refund!";
        QTest::newRow("900 of 1000") << "1000"
                                     << "0"
                                     << "900"
                                     << "";
        QTest::newRow("1000 of 1000") << "1000"
                                      << "0"
                                      << "1,000.00"
                                      << "";
        // The limit is the refundable 200, not the payments of 5000 that the test also passes in.
        QTest::newRow("1500 of 200") << "200"
                                     << "0"
                                     << "1500" << greater;
        // 1000 - 300 leaves 700, so 800 is refused although it is below the refundable amount
        // itself.
        QTest::newRow("800 with 300 allocated of 1000") << "1000"
                                                        << "300"
                                                        << "800" << greater;
        // Exactly the remaining 700 is accepted; the limit is inclusive.
        QTest::newRow("700 with 300 allocated of 1000") << "1000"
                                                        << "300"
                                                        << "700"
                                                        << "";
        // Text that is not an amount gets the same message as an amount that is too large.
        QTest::newRow("not an amount") << "1000"
                                       << "0"
                                       << "7x" << greater;
    }
    void limit() {
        QFETCH(QString, refundable);
        QFETCH(QString, allocated);
        QFETCH(QString, refund);
        QTEST(pc::saveProblem(true, refund, pc::Refundable{m("5000"), m(refundable), m(allocated), Money()}),
              "problem");
        // With nothing refundable, 900 would also exceed the limit. Getting the other message
        // shows that the missing entry is checked first.
        QCOMPARE(pc::saveProblem(false, refund, pc::Refundable{}), QString("Unable to save no Data entry!"));
    }

    // the allocations add up; the latest is shown; Delete removes them all; neither writes an audit row
    void allocationsAddUp() {
        // A claim without payments gives an empty optional, not a record of zeros.
        QVERIFY(!pc::loadRefundable(kClaim));
        overPaid("1000.00");
        std::optional<pc::Refundable> r = pc::loadRefundable(kClaim);
        // QVERIFY leaves the function on failure, so the lines below do not dereference an empty
        // optional.
        QVERIFY(r);
        QCOMPARE(fmt::plain(r->payments), QString("5000.00"));
        QCOMPARE(fmt::plain(r->refundable), QString("1000.00"));
        QCOMPARE(fmt::plain(r->deductions), QString("100.00"));
        // The proposal is refundable less allocated, 1000 - 0; the deductions of 100.00 do not
        // lower it.
        QCOMPARE(fmt::plain(r->proposed()), QString("1000.00"));
        pc::save(allocation("300"));
        pc::PettyCashSave second = allocation("200");
        second.orNumber = "OR78";
        pc::save(second);
        // The record is a snapshot and must be loaded again to see the two saves: 300 + 200 = 500
        // allocated, which leaves 1000 - 500 = 500 to propose.
        r = pc::loadRefundable(kClaim);
        QCOMPARE(fmt::plain(r->allocated), QString("500.00"));
        QCOMPARE(fmt::plain(r->proposed()), QString("500.00"));
        const std::optional<pc::Allocation> latest = pc::latestAllocation(kClaim);
        QVERIFY(latest);
        QCOMPARE(latest->orNumber, QString("OR78"));
        // The text 05/02/2024 is read month first, as 2 May and not 5 February.
        QCOMPARE(latest->datePaid, QDate(2024, 5, 2));
        // The return value is the number of allocations removed, here both receipts of the claim.
        QCOMPARE(pc::deleteAllocations(kClaim), 2);
        QVERIFY(!pc::latestAllocation(kClaim));
        QCOMPARE(db::shared()
                     .query("SELECT COUNT(*) AS n FROM Medicare.tbMedLogs WHERE Remarks IN ('Save Over Payment', "
                            "'Delete Over Payment')")
                     .integer("n"),
                 0);
    }
};

PHIC_TEST(tst_PettyCash)

#include "tst_PettyCash.moc"
