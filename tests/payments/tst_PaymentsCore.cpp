// The payments without widgets: the status of the payment list and of the letter, the hospital claim
// by the key's kind, the refund checks.
#include "Fixture.h"
#include "Formats.h"
#include "Globals.h"
#include "Money.h"
#include "PaymentsCore.h"
#include "PaymentsFixture.h"
#include "TestMain.h"

#include <QTest>

// Exercises the payment calculations and lookups through tables of rows: a function ending in
// _data fills the columns, and the test of the same name reads one row, calls the code and
// compares. Amounts enter as decimal text and come back as text through fmt::plain or the view's
// own fields, so blanks and trailing zeros are part of what is checked. Pure calculations take
// their input straight from the row, while lookups first insert their own database rows. Those
// inserts run again for every data row and count on the reset in init(). Registering the status
// enum as a metatype is what lets it be a column.
Q_DECLARE_METATYPE(payments::Status)

namespace {
// Builds an amount from a decimal literal, so the tables hold the written digits. The rows that
// need a value finer than a centavo, such as 1000.004, use Money::fromDouble instead.
Money m(const char* text) { return Money::fromText(QLatin1String(text)); }
}  // namespace

// Qt Test finds the tests through the private slots and pairs a test with its table by name:
// roundings() gets its rows from roundings_data(). Renaming one without the other leaves QFETCH
// without its columns.
class tst_PaymentsCore : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before every data row, not once per test function. Tests such as
    // orExists() insert the same payments on every row, so without a fresh start they would pile
    // up.
    void init() { fixture::resetProgram(); }

    // the payment list: hospital claim, total paid, refunds, payment rows
    void listStatus_data() {
        QTest::addColumn<Money>("claim");
        QTest::addColumn<Money>("paid");
        QTest::addColumn<Money>("refunded");
        // Separate from the paid total because a total of 0 does not tell whether payments are
        // listed. Without rows the total paid is expected as an empty text, and a fully paid claim
        // still allows a new payment.
        QTest::addColumn<bool>("rows");
        QTest::addColumn<payments::Status>("status");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("paidText");
        QTest::addColumn<QString>("balance");
        QTest::addColumn<bool>("newEnabled");
        using S = payments::Status;
        // The balance is claim less paid plus refunded: 1000 - 1500 + 0 = -500. The list shows it
        // with its minus sign, while the letter shows the same excess as 500.
        QTest::newRow("over paid, nothing refunded") << m("1000") << m("1500") << Money() << true << S::Over << "Refund"
                                                     << " 1500.00"
                                                     << " -500.00" << true;
        // 1000 - 1500 + 500 = 0, yet the status stays Over and the caption stays "Refund", because
        // the status compares claim and paid without the refunds. This zero has no blank after it,
        // unlike the zero of a fully paid claim.
        QTest::newRow("over paid, refunds cover the excess")
            << m("1000") << m("1500") << m("500") << true << S::Over << "Refund"
            << " 1500.00"
            << " 0.00" << true;
        // The claim exceeds the payment by 0.004, which is less than a centavo, so it counts as
        // Fully and not Under. It is the one row here that disables a new payment: fully paid with
        // payments listed.
        QTest::newRow("paid to the centavo of a claim stored as 1000.004")
            << Money::fromDouble(1000.004) << m("1000") << Money() << true << S::Fully << "Balance"
            << " 1000.00"
            << " 0.00 " << false;
        // Claim and paid are equal here too, but with no payment rows a new payment stays enabled
        // and the paid text is empty instead of " 0.00".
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
        // The argument order matters: claim, paid and refunded share one type, so swapping two of
        // them still compiles.
        const payments::StatusView v = payments::listStatus(claim, paid, refunded, rows);
        QTEST(v.status, "status");
        QTEST(v.balanceCaption, "caption");
        QTEST(v.totalPaidText, "paidText");
        QTEST(v.balanceText, "balance");
        QTEST(v.newEnabled, "newEnabled");
        // Needs no column because it follows from the claim in every row: one blank, then the
        // amount with two decimals.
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
        // The excess is paid less claim, 1500 - 1000 = 500, without a sign. Only the caption
        // "Refund" tells the reader which way the money goes.
        QTest::newRow("over paid shows the excess itself") << m("1000") << m("1500") << S::Over << "Refund"
                                                           << " 500.00" << true;
        QTest::newRow("fully paid gets no letter") << Money::fromDouble(1000.004) << m("1000") << S::Fully << "Balance"
                                                   << " 0.00 " << false;
        // 1000 - 250.50 = 749.50 is still owed.
        QTest::newRow("under paid") << m("1000") << m("250.50") << S::Under << "Balance"
                                    << " 749.50" << true;
        // Also Fully, but printing stays enabled, in contrast to the fully paid row above. The
        // function gets no flag for existing payments, so the two amounts are all it has to tell
        // these cases apart.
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
        // The letter uses the same view type as the list, and here newEnabled says whether the
        // letter may be printed.
        QTEST(v.newEnabled, "printEnabled");
        QCOMPARE(v.hospitalClaimText, " " + fmt::plain(claim));
        // Filled in even when nothing was paid, whereas the list leaves its total empty when it
        // has no payment rows.
        QCOMPARE(v.totalPaidText, " " + fmt::plain(paid));
    }

    // the hospital claim from the key's own source, 'SS' lines only
    void hospitalClaim_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("expected");
        // The key's last character picks the source: B is an out-patient visit, D a direct filing,
        // and a key ending in a digit an in-patient admission.
        QTest::newRow("in-patient: the admission's SS lines") << "2403000001"
                                                              << "1000.00"
                                                              << "1000.00";
        // The stored 1000.004 must come out as 1000.00, so the part below a centavo does not reach
        // the text.
        QTest::newRow("in-patient stored beyond the centavo") << "2403000002"
                                                              << "1000.004"
                                                              << "1000.00";
        QTest::newRow("out-patient: the visit's SS lines") << "2403000003B"
                                                           << "350.50"
                                                           << "350.50";
        QTest::newRow("direct filing: the five actual charges") << "DF000001D"
                                                                << "2500.00"
                                                                << "2500.00";
        // An empty stored amount means that no claim is written for this key. Only the 5000.00
        // line of the other table exists, and the result must still be 0.00.
        QTest::newRow("no source rows") << "2403000004"
                                        << ""
                                        << "0.00";
    }
    // Writes the claim where the key's kind expects it, adds a misleading line in a table that
    // kind must not read, then loads the claim and compares.
    void hospitalClaim() {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        if (!stored.isEmpty()) payfix::hospitalClaim(key, stored);
        // a line of the other billing table under the same key never counts
        fixture::insert(key.endsWith('B') ? "Billing.tbBillDailyBill" : "Billing.tbBillOPDailyOut",
                        {{"IDNum", key}, {"RevenueID", "SS"}, {"ItemID", "X"}, {"RefNum", "X"}, {"Amount", "5000.00"}});
        // The blanks around the key check that the loader trims it before it looks at the last
        // character and searches.
        QTEST(fmt::plain(payments::LoadHospitalClaim(" " + key + " ")), "expected");
    }

    void refundAmounts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("amount");
        // A reader that stopped at the comma would return 1 instead of 1500.00.
        QTest::newRow("thousands separator read whole") << "1,500.00" << true << "1500.00";
        QTest::newRow("plain") << "500" << true << "500.00";
        // Blank input is a valid zero, not an error, so a refund box may be left empty.
        QTest::newRow("empty is none refunded") << "  " << true << "0.00";
        QTest::newRow("letters") << "abc" << false << "";
        // The whole text must be a number; reading the leading 12 and dropping the rest would hide
        // a typing mistake.
        QTest::newRow("a number followed by letters") << "12abc" << false << "";
    }
    void refundAmounts() {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        // An empty optional means the text is not an amount, which keeps it apart from a valid
        // refund of 0.00.
        const std::optional<Money> a = payments::refundAmount(text);
        QCOMPARE(bool(a), accepted);
        // The amount is compared only for accepted text; the empty amount in the rejected rows is
        // a filler that is not looked at.
        if (a) QTEST(fmt::plain(*a), "amount");
    }

    // An empty result means both entries can be used. The second argument is the doctor's refund,
    // and it may be blank because blank reads as zero.
    void refundProblems() {
        QCOMPARE(payments::refundProblem("500.00", ""), QString());
        QCOMPARE(payments::refundProblem("1,500.00", "250"), QString());
        // The message quotes the text as it was typed, so the user can see which entry to correct.
        QVERIFY(payments::refundProblem("abc", "").contains("\"abc\" is not an amount"));
        // The first entry is valid here, so the message has to name the second one.
        QVERIFY(payments::refundProblem("500", "x1").startsWith("The Doctor Refunded \"x1\""));
    }

    // the receipt as typed (trimmed): "777" and "OR777" are two receipts; other claims do not count
    void orExists_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("receipt");
        QTest::addColumn<bool>("exists");
        QTest::newRow("as stored") << "2403000001"
                                   << "777" << true;
        QTest::newRow("trimmed key and receipt") << " 2403000001 "
                                                 << " 777 " << true;
        // Receipts are compared as whole texts. Adding or dropping the OR prefix before comparing
        // would wrongly find the stored 777.
        QTest::newRow("the OR form is another receipt") << "2403000001"
                                                        << "OR777" << false;
        // OR888 is stored, but under claim 2403000002, so the search must be limited to the key as
        // well as the receipt.
        QTest::newRow("another claim's receipt") << "2403000001"
                                                 << "OR888" << false;
        // Pasted into the SQL text, the quotes would end the literal and add a condition that is
        // true for every row, giving true. Passed as a value, the text equals no stored receipt.
        QTest::newRow("a quote in the receipt stays a value") << "2403000001"
                                                              << "7' OR '1'='1" << false;
    }
    void orExists() {
        QFETCH(QString, key);
        QFETCH(QString, receipt);
        payfix::payment("2403000001", 1, "777", "1000.00");
        payfix::payment("2403000002", 1, "OR888", "500.00");
        QTEST(payments::ORExists(key, receipt), "exists");
    }

    void paymentOrder_data() {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("order");
        QTest::newRow("exact amount") << "1500.50"
                                      << "3";
        // Orders 4 and 2 both hold 1000.00 and 4 is inserted first, so returning the first row
        // stored would give 4. The expected 2 requires picking the lowest order.
        QTest::newRow("two of one amount: the lowest order") << "1000.00"
                                                             << "2";
        // 1500.49 does exist, but only under claim 2403000002. The row therefore fails if the
        // amount is matched loosely against 1500.50 and also if the claim is ignored. An order of
        // 0 means no match.
        QTest::newRow("a centavo off") << "1500.49"
                                       << "0";
        QTest::newRow("none") << "1.00"
                              << "0";
    }
    void paymentOrder() {
        QFETCH(QString, amount);
        payfix::payment("2403000001", 4, "OR1", "1000.00");
        payfix::payment("2403000001", 2, "OR1", "1000.00");
        payfix::payment("2403000001", 3, "OR2", "1500.50");
        payfix::payment("2403000002", 1, "OR2", "1500.49");
        // The temporary byte array lives until the end of the full expression, so the pointer
        // passed to m() stays valid during the call. Storing constData() in a variable first would
        // leave it dangling.
        QTEST(payments::GetPaymentOrder("2403000001", m(amount.toLatin1().constData())), "order");
    }

    // the decimal entry of an amount box
    void decimalEntry_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<bool>("pressed");
        QTest::addColumn<bool>("before");
        QTest::addColumn<int>("after");
        // Without a point the count of decimals is -1, which differs from the 0 of "125." where
        // the point is typed but no digit follows. The caret is not before a point that does not
        // exist.
        QTest::newRow("no point") << "125" << 3 << false << false << -1;
        QTest::newRow("point last") << "125." << 4 << true << false << 0;
        QTest::newRow("two decimals, caret at the end") << "125.50" << 6 << true << false << 2;
        // The point is at index 3, so caret 3 stands directly in front of it and still counts as
        // before. Caret 4 in the next row is already past it.
        QTest::newRow("caret before the point") << "125.50" << 3 << true << true << 2;
        QTest::newRow("caret just after the point") << "125.50" << 4 << true << false << 2;
        // The decimals are counted without the trailing blank: 1 for " 12.5 ", where counting
        // every character after the point would give 2.
        QTest::newRow("blanks around") << " 12.5 " << 0 << true << true << 1;
        QTest::newRow("empty") << "" << 0 << false << false << -1;
        QTest::newRow("only a point") << "." << 0 << true << true << 0;
    }
    void decimalEntry() {
        QFETCH(QString, text);
        QFETCH(int, caret);
        QTEST(payments::PressedDecimal(text), "pressed");
        QTEST(payments::BeforeDecimal(caret, text), "before");
        QTEST(payments::PosAfterDecimal(text), "after");
    }

    // the active package's amount and its two shares
    void packages_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("claims");
        // The claims are the two shares added, 30000.00 + 12000.00 = 42000.00, and need not match
        // the package amount of 40000.00.
        QTest::newRow("active, shares at 100%") << "P10"
                                                << "40000.00"
                                                << "42000.00";
        // With percentages of 70 and 30 the share still comes back as the full 6000.25, so the
        // percentages do not scale it. The missing PF counts as zero, and the blanks around the id
        // are trimmed.
        QTest::newRow("active, other percentages, no PF") << " P11 "
                                                          << "9000.50"
                                                          << "6000.25";
        // The package has an amount and a PF, but Status 0 makes both results zero. A caller
        // cannot tell this from an unknown id by the amounts alone.
        QTest::newRow("inactive") << "P12"
                                  << "0.00"
                                  << "0.00";
        QTest::newRow("unknown") << "P99"
                                 << "0.00"
                                 << "0.00";
    }
    void packages() {
        QFETCH(QString, id);
        fixture::insert("Medicare.tbMedPackage", {{"PackageID", "P10"},
                                                  {"Amount", "40000.00"},
                                                  {"PF", "12000.00"},
                                                  {"MedRoomBoard", "30000.00"},
                                                  {"HCIPercentage", "100"},
                                                  {"PFPercentage", "100"},
                                                  {"Status", 1}});
        fixture::insert("Medicare.tbMedPackage", {{"PackageID", "P11"},
                                                  {"Amount", "9000.50"},
                                                  {"MedRoomBoard", "6000.25"},
                                                  {"HCIPercentage", "70"},
                                                  {"PFPercentage", "30"},
                                                  {"Status", 1}});
        fixture::insert("Medicare.tbMedPackage",
                        {{"PackageID", "P12"}, {"Amount", "5000.00"}, {"PF", "100.00"}, {"Status", 0}});
        QTEST(fmt::plain(payments::LoadPackage(id)), "amount");
        QTEST(fmt::plain(payments::LoadPackageClaims(id)), "claims");
    }

    // 2% in whole centavos, a half to the even centavo; whole pesos, a half to the even peso
    void roundings_data() {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("tax");
        QTest::addColumn<QString>("whole");
        // 2% of 1000.25 is 20.005, a tie between 20.00 and 20.01, and the even centavo is 20.00.
        QTest::newRow("half centavo down to even") << "1000.25"
                                                   << "20.00"
                                                   << "1000.00";
        // 2% of 1000.75 is 20.015, a tie that goes up to the even 20.02. Together with the row
        // before, it rules out both rounding halves up and cutting them off.
        QTest::newRow("half centavo up to even") << "1000.75"
                                                 << "20.02"
                                                 << "1001.00";
        QTest::newRow("above the half") << "1000.80"
                                        << "20.02"
                                        << "1001.00";
        // 32767.50 lies between 32767 and 32768, and the even peso is the upper one. The tax is
        // exact here: 655.35.
        QTest::newRow("half peso to the even peso") << "32767.50"
                                                    << "655.35"
                                                    << "32768.00";
        // Here the even peso is the lower one, so 40000.50 gives 40000, where rounding halves up
        // would give 40001.
        QTest::newRow("half peso stays even") << "40000.50"
                                              << "800.01"
                                              << "40000.00";
        // Negative amounts mirror the positive ones: -20.015 becomes -20.02, and -1000.75 becomes
        // -1001.
        QTest::newRow("negative") << "-1000.75"
                                  << "-20.02"
                                  << "-1001.00";
        QTest::newRow("zero") << "0"
                              << "0.00"
                              << "0.00";
    }
    void roundings() {
        QFETCH(QString, amount);
        QTEST(fmt::plain(payments::paymentTax(m(amount.toLatin1().constData()))), "tax");
        QTEST(fmt::plain(payments::wholePesosHalfEven(m(amount.toLatin1().constData()))), "whole");
    }

    // "Total Hospital Claim" by client: breakdown, saved computation or the package
    void totalHospitalClaim_data() {
        QTest::addColumn<QString>("client");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("admitted");
        QTest::addColumn<QString>("expected");
        QTest::newRow("other client: the breakdown") << "TEST"
                                                     << "2403000001"
                                                     << "03/01/2024"
                                                     << " 2000.00";
        // Package 10 gives 40000.25, taken as 40000, times 2; package 11 gives its shares 5000.25
        // + 1000.00, taken as 6000, times 1; together 86000. Rounding only the final sum of
        // 86000.75 would give 86001.
        QTest::newRow("FOY package: whole pesos half-even, above 32767, no blank") << "FOY"
                                                                                   << "2403000001"
                                                                                   << "03/01/2024"
                                                                                   << "86000";
        // Only the first package's amount is shown, with centavos and a leading blank. The
        // multiplier 2 and the second package, which are in the same row, do not take part.
        QTest::newRow("ZUH package: the active amount") << "ZUH"
                                                        << "2403000001"
                                                        << "03/01/2024"
                                                        << " 40000.25";
        // The claim does have a package, so the saved 1500.00 is not used as a fallback. With the
        // package inactive the text is empty rather than zero.
        QTest::newRow("TANOK, inactive package: empty") << "TANOK"
                                                        << "2403000002"
                                                        << "03/01/2024"
                                                        << "";
        // The package applies only to admissions after the implementation date; the day itself,
        // 01/01/2024, still takes the saved computation.
        QTest::newRow("FOY admitted on the implementation date: saved") << "FOY"
                                                                        << "2403000001"
                                                                        << "01/01/2024"
                                                                        << " 1500.00";
        // This claim's PackageID is "1", which has no row in the package table. It falls back to
        // the saved amount, unlike the inactive package 12, which gives an empty text.
        QTest::newRow("ZUH without a package: saved") << "ZUH"
                                                      << "2403000003"
                                                      << "03/01/2024"
                                                      << " 1500.00";
        QTest::newRow("TANOK without an admission date: saved") << "TANOK"
                                                                << "2403000001"
                                                                << ""
                                                                << " 1500.00";
    }
    void totalHospitalClaim() {
        QFETCH(QString, client);
        QFETCH(QString, key);
        QFETCH(QString, admitted);
        // The client and the implementation date are read from the program's globals, not passed
        // in, so both must be set before the call below.
        g().ClientName = client;
        g().BenefitsImplementationDate = QDate(2024, 1, 1);
        fixture::insert("Medicare.tbMedPackage", {{"PackageID", "10"}, {"Amount", "40000.25"}, {"Status", 1}});
        fixture::insert(
            "Medicare.tbMedPackage",
            {{"PackageID", "11"}, {"Amount", "1.00"}, {"MedRoomBoard", "5000.25"}, {"PF", "1000.00"}, {"Status", 1}});
        fixture::insert("Medicare.tbMedPackage", {{"PackageID", "12"}, {"Amount", "7000.00"}, {"Status", 0}});
        fixture::insert("Medicare.tbMedActual", {{"IDNum", "2403000001"},
                                                 {"PackageID", "10"},
                                                 {"PackageIDSecondary", "11"},
                                                 {"FirstMultiplier", 2},
                                                 {"SecondMultiplier", 1}});
        fixture::insert("Medicare.tbMedActual", {{"IDNum", "2403000002"}, {"PackageID", "12"}});
        fixture::insert("Medicare.tbMedActual", {{"IDNum", "2403000003"}, {"PackageID", "1"}});
        // The second argument is the breakdown's 2000 and the third the saved computation's 1500.
        // The two differ so that the result shows which source was used.
        QTEST(payments::totalHospitalClaimText(key, m("2000"), m("1500"), dates::parseDate(admitted)), "expected");
    }

    // a doctor's share of a receipt: plain numbers written with up to 15 significant digits, not rounded
    // to the centavo
    void doctorFees_data() {
        QTest::addColumn<double>("payment");
        QTest::addColumn<bool>("vat");
        QTest::addColumn<double>("rate");
        QTest::addColumn<QStringList>("cells");  // VAT, Taxable PF, W/Tax, NET
        // The payment includes the VAT: 1120 / 1.12 = 1000 taxable, leaving 120 of VAT. The tax is
        // 10% of the taxable part, 100, and NET is the payment less that tax, 1020, so the VAT
        // stays in it.
        QTest::newRow("VAT and rate 10, 1120") << 1120.0 << true << 10.0 << QStringList{"120", "1000", "100", "1020"};
        QTest::newRow("no VAT, no rate, 1000") << 1000.0 << false << 0.0 << QStringList{"0", "1000", "0", "1000"};
        QTest::newRow("then Tax Rate 2") << 1000.0 << false << 2.0 << QStringList{"0", "1000", "20", "980"};
        QTest::newRow("VAT, 1000: not rounded")
            << 1000.0 << true << 0.0 << QStringList{"107.142857142857", "892.857142857143", "0", "1000"};
        // The tax is taken from the unrounded taxable part: 892.857142857143 gives
        // 89.2857142857143, and 1000 less that is 910.714285714286. Rounding a step to centavos
        // would change the later cells.
        QTest::newRow("VAT and rate 10, 1000")
            << 1000.0 << true << 10.0
            << QStringList{"107.142857142857", "892.857142857143", "89.2857142857143", "910.714285714286"};
        // The cells carry no minus sign. NET is the size of payment less tax, -1000 - 100, hence
        // 1100 and not 900.
        QTest::newRow("negative payment") << -1000.0 << false << 10.0 << QStringList{"0", "1000", "100", "1100"};
        QTest::newRow("negative with VAT") << -1120.0 << true << 10.0 << QStringList{"120", "1000", "100", "1220"};
    }
    void doctorFees() {
        QFETCH(double, payment);
        QFETCH(bool, vat);
        QFETCH(double, rate);
        const payments::DoctorFee f = payments::doctorFee(payment, vat, rate);
        // The outer parentheses keep the commas inside the braces from being read as separate
        // arguments of the QTEST macro. Comparing the four cells as one list checks their order
        // too.
        QTEST((QStringList{payments::feeText(f.vat), payments::feeText(f.taxable), payments::feeText(f.withholding),
                           payments::feeText(f.net)}),
              "cells");
    }
};

PHIC_TEST(tst_PaymentsCore)

#include "tst_PaymentsCore.moc"
