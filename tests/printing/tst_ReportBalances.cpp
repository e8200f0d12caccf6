// The reports that print what a claim asks, what was paid on it and what is left, on a generated
// hospital: each report's figures, claim by claim, are those of the one rule of database::balance (the
// tax withheld counts as paid; the claim, the payments and the balance decided to the centavo), and each
// lists exactly the claims its status names. The hospital holds claims unpaid, paid in part, in full and
// over, paid with tax withheld, in pieces that add up only to the centavo, after the period's end, and
// with a payment row of nothing.
#include "CatalogueFixture.h"
#include "ClaimBalance.h"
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
#include "modLookup.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <functional>
#include <optional>

using namespace printingfixture;
using namespace cataloguefixture;

namespace {

namespace balance = database::balance;

struct Payment {
    Money amount, tax;
    QDate paid;
    QString receipt;
};

/// A generated claim: the insurer's four shares of its computation, its payments, its doctor's fee.
struct Claim {
    QString key;
    Money roomBoard, drugs, others, orFee;
    QVector<Payment> payments;
    bool transmitted = false;
    Money fee, feePaid;

    Money claim() const { return roomBoard + drugs + others + orFee; }
    /// What the payments count toward the claim by the rule, every one or those made by `until`.
    Money paid(const QDate& until = {}) const {
        Money sum;
        for (const Payment& p : payments)
            if (!until.isValid() || p.paid <= until) sum += balance::paidBy(p.amount, p.tax);
        return sum;
    }
    balance::Standing standing(const QDate& until = {}) const { return balance::standing(claim(), paid(until)); }
};

const QDate kMarchEnd(2024, 3, 31);

Money pesos(const char* text) { return Money::fromText(QString::fromLatin1(text)); }

/// `count` claims discharged in March 2024 of H-77, by `i % 8`: 0 unpaid; 1 unpaid with a payment row of
/// nothing; 2 paid in part, 2% withheld; 3 paid in full, 2% withheld (1,000.00 paid 980.00 and 20.00 tax);
/// 4 over-paid (room and board 1,000.00, drugs 500.00, paid 1,600.00 of which 32.00 withheld); 5 paid in
/// full in pieces of 0.10, 0.20 and the rest, which add up only to the centavo; 6 paid in full in April;
/// 7 over-paid by one centavo. Every claim but those of `i % 4 == 3` was transmitted; the first receipt
/// of a claim is one of three shared ones ("OR-G0" to "OR-G2"); each claim's doctor was paid nothing,
/// all or half of the fee.
QVector<Claim> generate(int count) {
    QVector<Claim> claims;
    for (int i = 0; i < count; ++i) {
        Claim c;
        c.key = QStringLiteral("2403%1").arg(i, 4, 10, QLatin1Char('0'));
        c.roomBoard = Money::fromCentavos(100000 + 1337 * i);
        c.drugs = Money::fromCentavos(25000 + 731 * i);
        c.others = Money::fromCentavos(i % 2 ? 4999 : 0);
        c.orFee = Money::fromCentavos(i % 5 ? 0 : 12345);
        const int kind = i % 8;
        if (kind == 3) c.roomBoard = pesos("1000.00"), c.drugs = c.others = c.orFee = Money();
        if (kind == 4) c.roomBoard = pesos("1000.00"), c.drugs = pesos("500.00"), c.others = c.orFee = Money();
        const QString first = QStringLiteral("OR-G%1").arg(i % 3);
        const QString later = QStringLiteral("OR-%1-2").arg(i);
        const QDate march(2024, 3, 20), april(2024, 4, 10);
        // the 2% withheld from a payment that counts `gross` toward the claim
        auto withheld = [](Money gross) { return gross.times(0.02); };
        switch (kind) {
            case 1:
                c.payments = {{Money(), Money(), march, first}};
                break;
            case 2: {
                const Money gross = c.claim().times(0.6);
                c.payments = {{gross - withheld(gross), withheld(gross), march, first}};
                break;
            }
            case 3:
                c.payments = {{pesos("980.00"), pesos("20.00"), march, first}};
                break;
            case 4:
                c.payments = {{pesos("1000.00"), Money(), march, first},
                              {pesos("568.00"), pesos("32.00"), april, later}};
                break;
            case 5:
                c.payments = {{pesos("0.10"), Money(), march, first},
                              {pesos("0.20"), Money(), march.addDays(1), later},
                              {c.claim() - pesos("0.30"), Money(), march.addDays(2), QStringLiteral("OR-%1-3").arg(i)}};
                break;
            case 6:
                c.payments = {{c.claim() - withheld(c.claim()), withheld(c.claim()), april, first}};
                break;
            case 7: {
                const Money gross = c.claim() + Money::fromCentavos(1);
                const Money half = Money::fromCentavos(gross.centavos() / 2);
                c.payments = {{half, Money(), march, first},
                              {gross - half - withheld(gross - half), withheld(gross - half), april, later}};
                break;
            }
            default:
                break;
        }
        c.transmitted = i % 4 != 3;
        c.fee = Money::fromCentavos(50000 + 100 * i);
        c.feePaid = i % 3 == 0 ? Money() : i % 3 == 1 ? c.fee : Money::fromCentavos(c.fee.centavos() / 2);

        const QDateTime discharged(QDate(2024, 3, 1 + i % 28), QTime(10, 0));
        QVariantMap more;
        if (c.transmitted)
            more = {{"TransmittalNum", QStringLiteral("T-%1").arg(i)},
                    {"TransDate", QDateTime(QDate(2024, 4, 2), QTime(0, 0))}};
        claimRow(c.key, discharged.addDays(-2), discharged, more);
        fixture::insert("Medicare.tbMedActual", {{"IDNum", c.key},
                                                 {"PackageID", "4"},
                                                 {"MedRoomBoard", fmt::plain(c.roomBoard)},
                                                 {"MedDrug", fmt::plain(c.drugs)},
                                                 {"MedOthers", fmt::plain(c.others)},
                                                 {"MedOR", fmt::plain(c.orFee)}});
        fixture::insert("Medicare.tbMedDoctors", {{"IDNum", c.key},
                                                  {"DocCode", "D1"},
                                                  {"DocType", "P"},
                                                  {"MedicarePF", fmt::plain(c.fee)},
                                                  {"Payment", fmt::plain(c.feePaid)}});
        int order = 0;
        for (const Payment& p : c.payments)
            fixture::insert("Medicare.tbMedPayment", {{"IDNum", c.key},
                                                      {"PaymentOrder", ++order},
                                                      {"ORNumber", p.receipt},
                                                      {"Amount", p.amount.toDouble()},
                                                      {"Tax", p.tax.toDouble()},
                                                      {"DatePaid", QDateTime(p.paid, QTime(9, 0))}});
        claims.append(c);
    }
    return claims;
}

QString amount(Money m) { return fmt::number(m, QStringLiteral("###,###,##0.00")); }

/// The pages the viewer laid out for the opening `properties` ("page x,y text", one line per item).
QStringList pages(const QString& viewer, const QVariantMap& properties) {
    QStringList dump;
    ui::screens().script(viewer, [&](QWidget* w) {
        auto* v = static_cast<frmView*>(w);
        if (viewerOf(v)->isViewing()) dump = viewerOf(v)->document()->dumpLines();
    });
    ui::screens().open(viewer, properties);
    ui::screens().unscript(viewer);
    return dump;
}

/// The printed lines that name a generated claim, by claim: each line's items left to right, from the
/// item after the key's. A claim printed on several lines (one per payment) has several.
QMap<QString, QList<QStringList>> linesByClaim(const QStringList& dump, const QVector<Claim>& claims) {
    static const QRegularExpression item(QStringLiteral("^(\\d+) ([-\\d.]+),([-\\d.]+) (.*)$"));
    QSet<QString> keys;
    for (const Claim& c : claims) keys.insert(c.key);
    QMap<QString, QList<QPair<double, QString>>> rows;  // by page and height
    QStringList order;
    for (const QString& line : dump) {
        const QRegularExpressionMatch m = item.match(line);
        if (!m.hasMatch()) continue;
        const QString at = m.captured(1) + QLatin1Char(' ') + m.captured(3);
        if (!rows.contains(at)) order << at;
        rows[at] << qMakePair(m.captured(2).toDouble(), m.captured(4));
    }
    QMap<QString, QList<QStringList>> out;
    for (const QString& at : order) {
        auto row = rows.value(at);
        std::sort(row.begin(), row.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (qsizetype i = 0; i < row.size(); ++i) {
            if (!keys.contains(row[i].second)) continue;
            QStringList rest;
            for (qsizetype j = i + 1; j < row.size(); ++j) rest << row[j].second;
            out[row[i].second] << rest;
            break;
        }
    }
    return out;
}

/// What a report must print for a claim: the amounts its line ends with, one list per line; none when
/// the report does not list the claim.
using Expected = std::function<QList<QStringList>(const Claim&)>;

struct Case {
    const char* name;
    QString viewer;
    QVariantMap properties;
    Expected expected;
    QString procedure;  // the work rows a dialog writes first, for the user U1
    /// What the claims are tagged with before the report is printed (denied).
    std::function<void(const QVector<Claim>&)> prepare = {};
};

/// Every third claim (by its number) tagged denied on 25 March 2024.
bool denied(const Claim& c) { return c.key.mid(4).toInt() % 3 == 0; }
void tagDenied(const QVector<Claim>& claims) {
    for (const Claim& c : claims)
        if (denied(c))
            db::shared().execute(QStringLiteral("UPDATE Medicare.tbMedPatient SET PaymentDenied = 1, DateDenied = ?, "
                                                "ReasonDenied = 'NO CF2' WHERE IDNum = ?"),
                                 {QDateTime(QDate(2024, 3, 25), QTime(0, 0)), c.key});
}

QString text(const QList<QStringList>& lines) {
    QStringList out;
    for (const QStringList& line : lines) out << QLatin1Char('[') + line.join(QLatin1Char(' ')) + QLatin1Char(']');
    return out.isEmpty() ? QStringLiteral("nothing") : out.join(QLatin1Char(' '));
}

QList<QStringList> one(const QStringList& amounts) { return {amounts}; }

QList<Case> cases() {
    const QVariantMap march{{"StartDate", "03/01/2024"}, {"EndDate", "03/31/2024"}};
    const QVariantMap marchApril{{"StartDate", "03/01/2024"}, {"EndDate", "04/30/2024"}};
    auto with = [](QVariantMap m, const QVariantMap& more) {
        m.insert(more);
        return m;
    };
    const Expected claimPaidBalance = [](const Claim& c) {
        const auto s = c.standing();
        return one({amount(s.claim), amount(s.paid), amount(s.balance)});
    };
    const Expected overPaid = [](const Claim& c) -> QList<QStringList> {
        const auto s = c.standing();
        if (s.status != balance::Status::Over) return {};
        return one({amount(s.paid), amount(Money()), amount(s.excess())});
    };
    auto unpaid = [](const QDate& until) -> Expected {
        return [until](const Claim& c) -> QList<QStringList> {
            if (!balance::onList(balance::List::Unpaid, c.standing(until))) return {};
            return one({amount(c.claim()), amount(c.fee), amount(c.claim())});
        };
    };
    return {
        {"deductions and payments (viewer 2, 14)", "frmView2", with(march, {{"WhatReport", 14}}), claimPaidBalance},
        {"patient account (viewer 3, 15)",
         "frmView3",
         {{"WhatReport", 15}, {"StartDate", "03/01/2024"}, {"HospNum", "H-77"}},
         claimPaidBalance},
        {"difference on package (viewer 2, 24)", "frmView2", with(march, {{"WhatReport", 24}, {"MedicType", "0"}}),
         [](const Claim& c) -> QList<QStringList> {
             const auto s = c.standing();
             if (s.balance.isZero()) return {};
             return one({amount(s.claim), amount(s.paid), amount(s.balance)});
         }},
        {"package overpayment (viewer 2, 22)", "frmView2", with(march, {{"WhatReport", 22}, {"MedicType", "0"}}),
         [](const Claim& c) -> QList<QStringList> {
             const auto s = c.standing();
             if (s.status != balance::Status::Over) return {};
             return one({amount(s.claim), amount(s.paid), amount(s.excess())});
         }},
        {"package payment (viewer 2, 23)", "frmView2", with(march, {{"WhatReport", 23}, {"MedicType", "0"}}),
         claimPaidBalance},
        {"unpaid claims, new format (viewer 3, 11)", "frmView3",
         with(march, {{"WhatReport", 11}, {"MedicType", "0"}, {"Agency", "ALL"}}),
         [](const Claim& c) -> QList<QStringList> {
             if (!balance::onList(balance::List::Unpaid, c.standing())) return {};
             return one({amount(c.claim()), amount(c.fee)});
         }},
        {"overpayments of a period (viewer 2, 34)", "frmView2", with(marchApril, {{"WhatReport", 34}}), overPaid},
        {"overpayments of a receipt (viewer 2, 36)",
         "frmView2",
         {{"WhatReport", 36}, {"ReportType", 0}, {"mvarPackageRefnum", "OR-G1"}},
         [overPaid](const Claim& c) {
             return c.payments.value(0).receipt == QLatin1String("OR-G1") ? overPaid(c) : QList<QStringList>{};
         }},
        {"claims in progress (viewer 2, 9)", "frmView2",
         with(march, {{"WhatReport", 9}, {"Agency", "ALL"}, {"MedicType", "0"}}),
         [](const Claim& c) -> QList<QStringList> {
             if (!c.transmitted || !balance::onList(balance::List::Unpaid, c.standing())) return {};
             return one({amount(c.claim())});
         }},
        {"claims without payments (viewer 2, 28)",
         "frmView2",
         {{"WhatReport", 28}},
         [](const Claim& c) -> QList<QStringList> {
             if (!c.transmitted || denied(c) || !balance::onList(balance::List::Unpaid, c.standing())) return {};
             return one({amount(c.claim()), amount(c.fee)});
         },
         {},
         tagDenied},
        {"payment aging (viewer 2, 10)", "frmView2", with(marchApril, {{"WhatReport", 10}, {"Title", "AGING"}}),
         [](const Claim& c) {
             QList<QStringList> lines;
             for (const Payment& p : c.payments)
                 lines << QStringList{amount(c.claim()), amount(balance::paidBy(p.amount, p.tax))};
             return lines;
         }},
        {"doctors' receivable (viewer 1, 5 type 11)", "frmView",
         with(march,
              {{"WhatReport", 5}, {"ReportType", 11}, {"MedicType", "0"}, {"Category", "2"}, {"PatientName", "I"}}),
         [](const Claim& c) -> QList<QStringList> {
             if (c.fee <= c.feePaid) return {};
             return one({amount(c.fee), amount(c.feePaid), amount(c.fee - c.feePaid)});
         }},
        {"unpaid claims at the period's end (viewer 3, 21)", "frmView3",
         with(march, {{"WhatReport", 21}, {"ReportType", 4}, {"Agency", "ALL"}, {"MedicType", "1"}}), unpaid(kMarchEnd),
         "MedicRep_GetUnPaidAll"},
        {"unpaid claims, every payment (viewer 3, 21)", "frmView3",
         with(march, {{"WhatReport", 21}, {"ReportType", 4}, {"Agency", "ALL"}, {"MedicType", "0"}}), unpaid({}),
         "MedicRep_GetUnPaidUpdated"},
        {"denied claims (viewer 1, 5 type 6)",
         "frmView",
         with(march, {{"WhatReport", 5}, {"ReportType", 6}, {"MedicType", "0"}, {"Agency", "ALL"}}),
         [](const Claim& c) -> QList<QStringList> {
             if (!denied(c)) return {};
             return one({amount(c.standing().claim)});
         },
         {},
         tagDenied},
        {"patients with claims (viewer 1, 16)", "frmView", with(march, {{"WhatReport", 16}, {"intPatientType", 0}}),
         [](const Claim& c) { return one({amount(c.standing().claim)}); }},
        // the receipts set against the claim: each payment of the receipt counts its tax
        {"schedule of underpayment of a receipt (viewer 1, 24 type 3)",
         "frmView",
         {{"WhatReport", 24}, {"ReportType", 3}, {"ORNumber", "OR-G1"}, {"MedicType", "0"}},
         [](const Claim& c) {
             QList<QStringList> lines;
             for (const Payment& p : c.payments)
                 if (p.receipt == QLatin1String("OR-G1") && balance::paidBy(p.amount, p.tax) < c.claim())
                     lines << QStringList{amount(c.claim()), amount(balance::paidBy(p.amount, p.tax)),
                                          amount(c.standing().balance)};
             return lines;
         }},
        {"refundable of a receipt (viewer 1, 24 type 1)",
         "frmView",
         {{"WhatReport", 24}, {"ReportType", 1}, {"ORNumber", "OR-G1"}, {"MedicType", "0"}},
         [](const Claim& c) {
             QList<QStringList> lines;
             for (const Payment& p : c.payments)
                 if (p.receipt == QLatin1String("OR-G1"))
                     lines << QStringList{amount(c.claim()), amount(balance::paidBy(p.amount, p.tax)), QString(),
                                          QString()};  // no over-payment or refund recorded
             return lines;
         }},
        {"adjustments (viewer 3, 4)", "frmView3", with(marchApril, {{"WhatReport", 4}}),
         [](const Claim& c) {
             QList<QStringList> lines;
             for (const Payment& p : c.payments)
                 if (balance::paidBy(p.amount, p.tax) != c.claim())
                     lines << QStringList{amount(c.claim()), amount(balance::paidBy(p.amount, p.tax)),
                                          amount(c.claim() - balance::paidBy(p.amount, p.tax))};
             return lines;
         }},
        // a claim's paid and balance
        {"deductions and payments list (viewer 3, 3)", "frmView3", with(march, {{"WhatReport", 3}}), claimPaidBalance},
        {"monthly report (viewer 2, 12)", "frmView2", with(march, {{"WhatReport", 12}}), claimPaidBalance},
        {"hemodialysis ledger (viewer 2, 19)", "frmView2",
         with(march, {{"WhatReport", 19}, {"strtype", "1"}, {"IdNum", "24030002"}}),
         [](const Claim& c) -> QList<QStringList> {
             if (c.key != QLatin1String("24030002")) return {};
             return one({amount(c.standing().paid)});
         }},
        {"monitoring of paid and unpaid (viewer 1, 82)", "frmView", with(march, {{"WhatReport", 82}}),
         [](const Claim& c) {
             return one({amount(c.claim()), amount(c.standing().paid)});
         }},
        {"unclaimed refunds of the personal accounts (viewer 1, 77)", "frmView",
         with(march, {{"WhatReport", 77}, {"CompanyID", "PERSONAL"}, {"FinanceReport", "U"}}),
         [](const Claim& c) -> QList<QStringList> {
             const auto s = c.standing();
             if (s.balance <= Money()) return {};
             return one({amount(s.claim), amount(s.paid), amount(Money()), amount(Money() - s.balance)});
         }},
        {"voucher remittance (viewer 2, 36 type 4)", "frmView2",
         with(marchApril, {{"WhatReport", 36}, {"ReportType", 4}}),
         [](const Claim& c) {
             QList<QStringList> lines;
             for (const Payment& p : c.payments)
                 lines << QStringList{amount(balance::paidBy(p.amount, p.tax)), amount(p.tax),
                                      amount(balance::paidBy(p.amount, p.tax) - p.tax)};
             return lines;
         }},
    };
}

}  // namespace

class tst_ReportBalances : public QObject {
    Q_OBJECT

    QVector<Claim> claims_;

private slots:
    void init() {
        start();
        claims_ = generate(48);
    }

    void claimByClaim_data() {
        QTest::addColumn<int>("index");
        const QList<Case> all = cases();
        for (int i = 0; i < all.size(); ++i) QTest::newRow(all[i].name) << i;
    }
    void claimByClaim() {
        QFETCH(int, index);
        const Case c = cases().at(index);
        const QVariantMap& properties = c.properties;
        if (!c.procedure.isEmpty())
            db::shared().call(c.procedure, {QDateTime(QDate(2024, 3, 1), QTime(0, 0)),
                                            QDateTime(kMarchEnd, QTime(0, 0)), properties.value("MedicType"), "U1"});
        if (c.prepare) c.prepare(claims_);
        const QMap<QString, QList<QStringList>> printed = linesByClaim(pages(c.viewer, properties), claims_);
        int listed = 0;
        for (const Claim& claim : claims_) {
            const QList<QStringList> expected = c.expected(claim);
            listed += expected.isEmpty() ? 0 : 1;
            QList<QStringList> lines;
            for (const QStringList& line : printed.value(claim.key))
                lines << line.mid(line.size() - expected.value(0).size());
            QVERIFY2(
                lines == expected,
                qPrintable(
                    QStringLiteral("%1: printed %2, the rule gives %3").arg(claim.key, text(lines), text(expected))));
        }
        QVERIFY2(listed > 0, "the report has claims to list");
    }

    // A receipt of 4,000.00 of which 80.00 was withheld, on a claim of 5,050.00: the schedule of
    // underpayment of that receipt prints it paid 4,000.00 and under-paid 1,050.00, what the payment list
    // counts as paid.
    void theScheduleOfUnderpaymentCountsTheTaxWithheld() {
        claimRow("24039999", QDateTime(QDate(2024, 3, 2), QTime(8, 0)), QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
        fixture::insert("Medicare.tbMedActual", {{"IDNum", "24039999"}, {"MedRoomBoard", 5050.0}});
        fixture::insert("Medicare.tbMedPayment", {{"IDNum", "24039999"},
                                                  {"PaymentOrder", 1},
                                                  {"ORNumber", "OR-4000"},
                                                  {"Amount", 3920.0},
                                                  {"Tax", 80.0},
                                                  {"DatePaid", QDateTime(QDate(2024, 3, 20), QTime(9, 0))}});
        const QStringList dump =
            pages("frmView", {{"WhatReport", 24}, {"ReportType", 3}, {"ORNumber", "OR-4000"}, {"MedicType", "0"}});
        const QStringList line = lineWith(dump, "24039999").split(' ');
        QCOMPARE(line.mid(line.size() - 3), (QStringList{"5,050.00", "4,000.00", "1,050.00"}));
        QCOMPARE(amount(modLookup::GetTotalPayment("24039999")), QString("4,000.00"));
        const QStringList total = lineWith(dump, "GRAND TOTAL").split(' ');
        QCOMPARE(total.mid(total.size() - 3), (QStringList{"5,050.00", "4,000.00", "1,050.00"}));
    }

    // Report 5 type 13, the monthly summary: by member type, the paid and balance columns add up the
    // claims' paid and balance by the rule.
    void monthlySummary() {
        Money paid, left;
        for (const Claim& c : claims_) paid += c.standing().paid, left += c.standing().balance;
        const QStringList dump = pages("frmView", {{"WhatReport", 5},
                                                   {"ReportType", 13},
                                                   {"StartDate", "03/01/2024"},
                                                   {"EndDate", "03/31/2024"},
                                                   {"MedicType", "0"}});
        const QStringList total = lineWith(dump, "GRAND TOTAL").split(' ');
        QCOMPARE(total.mid(total.size() - 2), (QStringList{amount(paid), amount(left)}));
    }
};

PHIC_TEST(tst_ReportBalances)
#include "tst_ReportBalances.moc"
