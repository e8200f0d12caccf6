// The payment-status reports on a generated hospital: the under-paid, fully paid and over-paid lists of
// report 5 and report 54 (receivable status, and the nine payment lists by account group) print the
// work rows the dialogs' procedures wrote, and their counts and totals are those of the claims as
// generated, decided to the centavo: the tax withheld counts as paid, payments that add up in floating
// point add up, and a plain list counts the payments made up to the end of its period.
#include "CatalogueFixture.h"
#include "Connection.h"
#include "Document.h"
#include "Fixture.h"
#include "Formats.h"
#include "Money.h"
#include "PrintingFixture.h"
#include "ReportViewer.h"
#include "ScreenHost.h"
#include "TestMain.h"
#include "frmView.h"

#include <QRandomGenerator>
#include <QTest>

using namespace printingfixture;
using namespace cataloguefixture;

namespace {

enum Kind { Unpaid, Under, Fully, Over };

/// One payment of a generated claim: its amount (net of the tax) and tax, and whether it was made
/// after the period of the discharges (in April).
struct Payment {
    Money amount, tax;
    bool late = false;
};
struct Claim {
    QString key;
    Money claim;
    bool company = false;
    QVector<Payment> payments;
    /// What the payments count toward the claim: every one, or those made up to the end of March.
    Money paid(bool upToMarch) const {
        Money sum;
        for (const Payment& p : payments)
            if (!(upToMarch && p.late)) sum += p.amount + p.tax;
        return sum;
    }
};

/// Where a claim of `claim` paid `paid` stands, in whole centavos.
Kind kindOf(Money claim, Money paid) {
    if (paid.isZero()) return Unpaid;
    if (paid.centavos() < claim.centavos()) return Under;
    if (paid.centavos() > claim.centavos()) return Over;
    return Fully;
}

/// The generated hospital: claims discharged in March 2024 of every standing, each paid in one to three
/// payments with the 2% tax withheld from each (the amounts stored net of it), the later payments in
/// April; half of the claims of company members.
QVector<Claim> generate(int count) {
    QRandomGenerator random(20241215);
    QVector<Claim> claims;
    for (int i = 0; i < count; ++i) {
        Claim c;
        c.key = QStringLiteral("2403%1").arg(i, 6, 10, QLatin1Char('0'));
        c.claim = Money::fromCentavos(random.bounded(50000, 5000000));
        c.company = (i / 10) % 2 == 1;
        const int kind = i % 10;
        std::int64_t target = c.claim.centavos();
        if (kind == 1 || kind == 2) target -= random.bounded(1, 10000);
        if (kind == 3) target += random.bounded(1, 10000);
        if (kind != 0) {
            const int parts = 1 + i % 3;
            std::int64_t left = target;
            for (int p = 0; p < parts; ++p) {
                const std::int64_t part = p == parts - 1 ? left : left / parts + random.bounded(0, 1000);
                left -= part;
                const Money tax = Money::fromCentavos(part * 2 / 100);  // the 2% withheld
                c.payments.append({Money::fromCentavos(part) - tax, tax, p > 0});
            }
        }
        const QDateTime discharged(QDate(2024, 3, 1 + i % 28), QTime(10, 0));
        claimRow(c.key, discharged.addDays(-2), discharged);
        actual(c.key, 0, 0, 0, 0, c.claim.toDouble(), 0, 0, 0);
        if (c.company) fixture::insert("Medicare.tbMedForm1", {{"IDNum", c.key}, {"employernum", "EMP-1"}});
        int order = 0;
        for (const Payment& p : c.payments)
            fixture::insert("Medicare.tbMedPayment",
                            {{"IDNum", c.key},
                             {"PaymentOrder", ++order},
                             {"ORNumber", QStringLiteral("OR-%1-%2").arg(i).arg(order)},
                             {"Amount", fmt::plain(p.amount)},
                             {"Tax", fmt::plain(p.tax)},
                             {"DatePaid", QDateTime(QDate(2024, p.late ? 4 : 3, 28), QTime(0, 0))}});
        claims.append(c);
    }
    return claims;
}

QString amount(Money m) { return fmt::number(m, QStringLiteral("###,###,##0.00")); }

/// The report's grand-total line as it laid out ("GRAND TOTAL …" and the three amounts) and its
/// "Number of records" line when it has one, shown by the viewer named.
QString totals(const QVariantMap& properties, const QString& viewer = QStringLiteral("frmView")) {
    QStringList dump;
    ui::screens().script(viewer, [&](QWidget* w) {
        auto* v = static_cast<frmView*>(w);
        if (viewerOf(v)->isViewing()) dump = viewerOf(v)->document()->dumpLines();
    });
    ui::screens().open(viewer, properties);
    const QString records = lineWith(dump, "Number of records");
    return lineWith(dump, "GRAND TOTAL") + (records.isEmpty() ? QString() : " | " + records);
}

const QVariant kMarchFirst = QDateTime(QDate(2024, 3, 1), QTime(0, 0));
const QVariant kMarchLast = QDateTime(QDate(2024, 3, 31), QTime(0, 0));
const QVariant kAprilLast = QDateTime(QDate(2024, 4, 30), QTime(0, 0));

}  // namespace

class tst_PaymentStatusReports : public QObject {
    Q_OBJECT

    QVector<Claim> claims_;

private slots:
    void init() {
        start();
        claims_ = generate(400);
    }

    // Report 5 (types 1 to 3) and report 54 (types 2 to 4): the claims discharged in March by their
    // standing, with every payment so far ("Updated") or those made up to March 31 (plain).
    void receivableLists_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("updated");
        QTest::newRow("under-paid, every payment") << int(Under) << true;
        QTest::newRow("fully paid, every payment") << int(Fully) << true;
        QTest::newRow("over-paid, every payment") << int(Over) << true;
        QTest::newRow("under-paid at the period's end") << int(Under) << false;
        QTest::newRow("fully paid at the period's end") << int(Fully) << false;
        QTest::newRow("unpaid at the period's end") << int(Unpaid) << false;
    }
    void receivableLists() {
        QFETCH(int, kind);
        QFETCH(bool, updated);
        int n = 0;
        Money claimed, paid;
        for (const Claim& c : claims_) {
            const Money p = c.paid(!updated);
            if (kindOf(c.claim, p) != kind) continue;
            ++n, claimed += c.claim, paid += p;
        }
        QVERIFY2(n > 0, "the generated hospital has claims of every standing");
        const char* words[] = {"UnPaid", "UnderPaid", "FullyPaid", "OverPaid"};
        const QString procedure = QStringLiteral("MedicRep_Get%1%2")
                                      .arg(words[kind], updated ? QStringLiteral("Updated") : QStringLiteral("All"));
        db::shared().call(procedure, {kMarchFirst, kMarchLast, updated ? "0" : "1", "U1"});
        const QString sums = amount(claimed) + " " + amount(paid) + " " + amount(claimed - paid);
        // report 5: its types 1 under-paid, 2 over-paid, 3 fully paid, 4 unpaid
        const int type5[] = {4, 1, 3, 2};
        QCOMPARE(totals({{"WhatReport", 5},
                         {"ReportType", type5[kind]},
                         {"StartDate", "03/01/2024"},
                         {"EndDate", "03/31/2024"},
                         {"Agency", "ALL"}}),
                 QStringLiteral("GRAND TOTAL (%1 claims) %2").arg(n).arg(sums));
        // report 54: 1 unpaid, 2 under-paid, 3 fully paid, 4 over-paid
        QCOMPARE(totals({{"WhatReport", 54},
                         {"ReportType", kind + 1},
                         {"StartDate", "03/01/2024"},
                         {"EndDate", "03/31/2024"},
                         {"Title", "0"}}),
                 QStringLiteral("GRAND TOTAL %1 | Number of records: %2").arg(sums).arg(n));
    }

    // The lists that read the payments themselves: the under-paid claims of report 8 (of every member
    // type, and of one), the unpaid and under-paid claims by discharge date of report 11, and report 41's
    // status of every claim discharged in March, its payments so far beside its claim.
    void claimLists_data() {
        QTest::addColumn<QString>("viewer");
        QTest::addColumn<QVariantMap>("properties");
        QTest::addColumn<int>("kind");
        // the grand total: %1 the claims counted, %2 their claims, %3 what was paid, %4 the balance
        QTest::addColumn<QString>("total");
        const QVariantMap strPeriod{{"StartDate", "03/01/2024"}, {"EndDate", "03/31/2024"}};
        QVariantMap every = strPeriod, one = strPeriod;
        every.insert({{"WhatReport", 8}, {"Agency", "ALL"}, {"MedicType", "0"}});
        one.insert({{"WhatReport", 8}, {"Agency", ""}, {"MedicType", "1"}});
        QVariantMap unpaid = strPeriod, under = strPeriod, status = strPeriod;
        unpaid.insert({{"WhatReport", 11}, {"ReportType", 1}});
        under.insert({{"WhatReport", 11}, {"ReportType", 2}});
        status.insert({{"WhatReport", 41}});
        const QString list = "GRAND TOTAL (%1) %2 %3 %4";
        QTest::newRow("8, every member type") << "frmView2" << every << int(Under) << list;
        QTest::newRow("8, one member type") << "frmView2" << one << int(Under) << list;
        QTest::newRow("11, unpaid") << "frmView2" << unpaid << int(Unpaid) << "GRAND TOTAL (%1) %2";
        QTest::newRow("11, under-paid") << "frmView2" << under << int(Under) << list;
        QTest::newRow("41, every claim") << "frmView" << status << -1 << "GRAND TOTAL %2 %3 | Number of records: %1";
        QVariantMap receivable = strPeriod;
        receivable.insert({{"WhatReport", 5}, {"ReportType", 9}, {"Agency", "ALL"}, {"MedicType", "0"}});
        QTest::newRow("5, receivable") << "frmView" << receivable << -1 << "GRAND TOTAL (%1 claims) %2 0.00 %3 %4";
        receivable.insert("ReportType", 10);
        QTest::newRow("5, general ledger") << "frmView" << receivable << -1 << "GRAND TOTAL (%1 claims) %2 %3 %4";
    }
    void claimLists() {
        QFETCH(QString, viewer);
        QFETCH(QVariantMap, properties);
        QFETCH(int, kind);
        QFETCH(QString, total);
        int n = 0;
        Money claimed, paid;
        for (const Claim& c : claims_) {
            if (kind >= 0 && kindOf(c.claim, c.paid(false)) != kind) continue;
            ++n, claimed += c.claim, paid += c.paid(false);
        }
        QVERIFY(n > 0);
        QCOMPARE(totals(properties, viewer),
                 total.arg(QString::number(n), amount(claimed), amount(paid), amount(claimed - paid)));
    }

    // The procedures that read the payments for the aging reports and the claims register: the aging
    // lists the claims that still have a balance, the register every claim with what was paid on it.
    void procedureRows_data() {
        QTest::addColumn<QString>("procedure");
        QTest::addColumn<QVariantList>("args");
        QTest::addColumn<QString>("paidColumn");
        QTest::addColumn<bool>("owingOnly");
        QTest::newRow("aging") << "MedicRep_Aging" << QVariantList{"R", "03/01/2024", "03/31/2024", 0, "ALL"}
                               << "Payments" << true;
        QTest::newRow("claims register") << "MedicRep_ClaimsRegister" << QVariantList{"03/2024", "", "0"} << "A3"
                                         << false;
    }
    void procedureRows() {
        QFETCH(QString, procedure);
        QFETCH(QVariantList, args);
        QFETCH(QString, paidColumn);
        QFETCH(bool, owingOnly);
        int n = 0;
        Money paid;
        for (const Claim& c : claims_) {
            const Kind kind = kindOf(c.claim, c.paid(false));
            if (owingOnly && kind != Unpaid && kind != Under) continue;
            ++n, paid += c.paid(false);
        }
        db::Recordset rs = db::shared().call(procedure, args);
        Money listed;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) listed += rs.money(paidColumn);
        QCOMPARE(rs.rowCount(), n);
        QCOMPARE(amount(listed), amount(paid));
    }

    // Report 54, types 5 to 13: the payments of the period of the claims each item names, by standing
    // (every payment counted) and account group.
    void paymentLists_data() {
        QTest::addColumn<int>("type");
        for (int type = 5; type <= 13; ++type) QTest::addRow("%d", type) << type;
    }
    void paymentLists() {
        QFETCH(int, type);
        const int kinds[] = {Under, Over, Fully};
        const char* words[] = {"UnderPaid", "OverPaid", "FullyPaid"};
        const char* groups[] = {"", "ByIndividual", "ByCompany"};
        const int k = (type - 5) % 3, group = (type - 5) / 3;
        int n = 0;
        Money amounts, taxes;
        for (const Claim& c : claims_) {
            if (kindOf(c.claim, c.paid(false)) != kinds[k]) continue;
            if ((group == 1 && c.company) || (group == 2 && !c.company)) continue;
            for (const Payment& p : c.payments) ++n, amounts += p.amount, taxes += p.tax;
        }
        QVERIFY(n > 0);
        db::shared().call(QStringLiteral("MedicRep_GetPayment%1All%2").arg(words[k], groups[group]),
                          {kMarchFirst, kAprilLast, "1", "U1"});
        QCOMPARE(totals({{"WhatReport", 54},
                         {"ReportType", type},
                         {"StartDate", "03/01/2024"},
                         {"EndDate", "04/30/2024"},
                         {"Title", "0"}}),
                 QStringLiteral("GRAND TOTAL %1 %2 0.00 | Number of records: %3")
                     .arg(amount(amounts), amount(taxes))
                     .arg(n));
    }
};

PHIC_TEST(tst_PaymentStatusReports)
#include "tst_PaymentStatusReports.moc"
