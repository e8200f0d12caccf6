// Claims with their hospital claims, payments and saved computations for the payment tests.
#include "PaymentsFixture.h"

#include "Child.h"
#include "ClaimKey.h"
#include "Connection.h"
#include "Fixture.h"
#include "ScreenHost.h"
#include "Scripted.h"

#include <QDateTime>
#include <QLineEdit>

namespace payfix {

// Inserts a claim with fixed names and dates, so tests can expect exact values. The two flags are
// independent. The refund date, amount and voucher are filled for a refunded claim and null
// otherwise. The patient's name differs from the member's, so mixing up the two shows in a test.
void claim(const QString& key, bool denied, bool refunded) {
    fixture::insert(QStringLiteral("Medicare.tbMedPatient"),
                    {{"IDNum", key},
                     {"HospNum", "H001"},
                     {"LastName", "SANTOS"},
                     {"FirstName", "ANA"},
                     {"MiddleName", "REYES"},
                     {"AdmDate", QDateTime(QDate(2024, 3, 1), QTime(8, 0))},
                     {"DcrDate", QDateTime(QDate(2024, 3, 4), QTime(10, 0))},
                     {"DischargeText", "03/04/2024"},
                     {"ClaimDate", QDateTime(QDate(2024, 3, 5), QTime(9, 0))},
                     {"MemberNumber", "01-234567890-1"},
                     {"PaymentDenied", denied ? 1 : 0},
                     {"isRefunded", refunded ? 1 : 0},
                     {"RefundDate", refunded ? QVariant(QDateTime(QDate(2024, 5, 2), QTime(0, 0))) : QVariant()},
                     {"TotalRefunded", refunded ? QVariant("500.00") : QVariant()},
                     {"VoucherNum", refunded ? QVariant("V-1") : QVariant()}});
    // The claims made here share one member number. The member is added with the first claim and
    // found again by later ones, which avoids a duplicate row.
    if (db::shared()
            .query(QStringLiteral("SELECT 1 FROM Medicare.tbMedMember WHERE MemberNumber = '01-234567890-1'"))
            .isEmpty())
        fixture::insert(QStringLiteral("Medicare.tbMedMember"),
                        {{"MemberNumber", "01-234567890-1"}, {"LastName", "DELA CRUZ"}, {"FirstName", "JUAN"}});
}

// The key decides where the amount goes: direct filing to the claim table, in-patient to the daily
// bill, and the rest to the out-patient table. The key must therefore have the form of the kind of
// claim the test is about.
void hospitalClaim(const QString& key, const QString& amount) {
    if (claimkey::isDirectFiling(key)) {
        // the five actual charges add up to the amount
        const Money m = Money::fromText(amount);
        // Whole centavos are divided and the remainder goes into the last charge: 100.03 gives
        // four parts of 20.00 and one of 20.03.
        const Money part = Money::fromCentavos(m.centavos() / 5);
        // MedRoomBoard gets a conspicuous amount that is not one of the five charges, so a total
        // that includes it stands out.
        fixture::insert(QStringLiteral("Medicare.tbMedClaim"),
                        {{"IDNum", key},
                         {"ActualRoomBoard", db::money(part)},
                         {"ActualDrug", db::money(part)},
                         {"ActualOthers", db::money(part)},
                         {"ActualOR", db::money(part)},
                         {"ActualOutside", db::money(m - part - part - part - part)},
                         {"MedRoomBoard", "99999.00"}});
        // A direct-filing claim gets no billing rows.
        return;
    }
    const QString table = claimkey::isInPatient(key) ? QStringLiteral("Billing.tbBillDailyBill")
                                                     : QStringLiteral("Billing.tbBillOPDailyOut");
    fixture::insert(table,
                    {{"IDNum", key}, {"RevenueID", "SS"}, {"ItemID", "PHIC"}, {"RefNum", "S1"}, {"Amount", amount}});
    // A second charge on the same claim with another revenue and item. A sum that fails to filter
    // comes out 777.00 too high: 1777.00 for an amount of 1000.00.
    fixture::insert(table,
                    {{"IDNum", key}, {"RevenueID", "PH"}, {"ItemID", "MEDS"}, {"RefNum", "P1"}, {"Amount", "777.00"}});
}

// Adds one payment row per call. The caller chooses the order number, and nothing here checks that
// it is free or follows the previous one.
void payment(const QString& key, int order, const QString& orNumber, const QString& amount, const QString& tax,
             const QDate& paid) {
    fixture::insert(QStringLiteral("Medicare.tbMedPayment"), {{"IDNum", key},
                                                              {"PaymentOrder", order},
                                                              {"ORNumber", orNumber},
                                                              {"Amount", amount},
                                                              {"Tax", tax},
                                                              {"DatePaid", QDateTime(paid, QTime(0, 0))}});
}

void savedComputation(const QString& key, const QString& amount) {
    fixture::insert(QStringLiteral("Medicare.tbMedActual"), {{"IDNum", key}, {"MedRoomBoard", amount}});
}

// Reads one column as text. The table and column names become part of the SQL, while the key is
// bound. There is no ORDER BY, so with several rows for a key, such as payments, which one is read
// is not defined.
QString value(const QString& table, const QString& key, const QString& column) {
    const db::Recordset rs =
        db::shared().query(QStringLiteral("SELECT %1 AS v FROM %2 WHERE IDNum = ?").arg(column, table), {key},
                           QStringLiteral("payfix.value"));
    // The marker tells a missing row apart from a column that is empty.
    return rs.isEmpty() ? QStringLiteral("<no row>") : rs.text(QStringLiteral("v"));
}

// COUNT returns a row even when nothing matches, so a key without rows gives 0.
int count(const QString& table, const QString& key) {
    return db::shared()
        .query(QStringLiteral("SELECT COUNT(*) AS n FROM %1 WHERE IDNum = ?").arg(table), {key})
        .integer(QStringLiteral("n"));
}

// Registers what to do when the password screen opens, so it must be called before the action that
// opens it. The password is captured by value because the script runs after this function has
// returned.
void scriptDeletePassword(const QString& password) {
    ui::screens().script(QStringLiteral("frmDeletePassword"), [password](QWidget* w) {
        child::of<QLineEdit>(w, QStringLiteral("txtUserID"))->setText(QStringLiteral("E01"));
        child::of<QLineEdit>(w, QStringLiteral("txtPassword"))->setText(password);
        // Pressed last, when both fields are filled in.
        child::press(w, QStringLiteral("cmdEnter"));
    });
}

// Lists the requests for the validation screen as "Remarks|IdNum", in the order in which the host
// recorded them. Requests for other screens are left out.
QStringList revalidations() {
    QStringList out;
    for (const ui::ScreenRequest& r : ui::screens().requests())
        if (r.name == QLatin1String("frmTransaction_UserValidation"))
            out << r.properties.value(QStringLiteral("Remarks")).toString() + QLatin1Char('|') +
                       r.properties.value(QStringLiteral("IdNum")).toString();
    return out;
}

// Gives the recorded messages as "text|title|icon", so a test can compare wording, title and icon
// in one list.
QStringList questions() {
    const auto name = [](ui::Icon i) {
        // There is no default case, so a compiler can warn when an icon is added without a name.
        // The return after the switch covers a value outside the listed ones.
        switch (i) {
            case ui::Icon::None:
                return QStringLiteral("none");
            case ui::Icon::Question:
                return QStringLiteral("question");
            case ui::Icon::Information:
                return QStringLiteral("information");
            case ui::Icon::Critical:
                return QStringLiteral("critical");
            case ui::Icon::Exclamation:
                return QStringLiteral("exclamation");
            case ui::Icon::Warning:
                return QStringLiteral("warning");
        }
        return QString();
    };
    QStringList out;
    for (const scripted::Message& m : scripted::recorder().asked)
        out << m.text + QLatin1Char('|') + m.title + QLatin1Char('|') + name(m.icon);
    return out;
}

}  // namespace payfix
