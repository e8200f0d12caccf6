// The payments without widgets.
#include "PaymentsCore.h"

#include "CaseRatesData.h"
#include "ChargesData.h"
#include "ClaimBalance.h"
#include "ClaimKey.h"
#include "ClaimPeriod.h"
#include "ClaimStore.h"
#include "Connection.h"
#include "Formats.h"
#include "Globals.h"
#include "PaymentsData.h"
#include "PaymentsOptions.h"
#include "mdlMembers.h"
#include "modLookup.h"

#include <cmath>

namespace payments {

namespace {

QString shown(Money m) { return QStringLiteral(" ") + fmt::plain(m); }

// Has a blank on both sides, whereas shown() puts one in front only, so it is kept as a text of
// its own.
const QString kFullyPaidBalance = QStringLiteral(" 0.00 ");

}  // namespace

Money LoadHospitalClaim(const QString& idNum) {
    // The kind checks and the queries all use this normalized key, so a key typed in another form
    // is classed and looked up alike. A key that is neither in-patient nor direct filing falls
    // through to the out-patient source.
    const QString key = claimkey::normalized(idNum);
    namespace charges = database::charges;
    if (claimkey::isInPatient(key)) return charges::inPatientHospitalClaim(db::shared(), key);
    if (claimkey::isDirectFiling(key)) return charges::directFilingHospitalClaim(db::shared(), key);
    return charges::outPatientHospitalClaim(db::shared(), key);
}

// statusOf passes the same two amounts it classifies, so the button agrees with the option chosen.
// The second condition keeps New usable for a claim of 0 with nothing paid.
bool newEnabled(Money hospitalClaim, Money totalPaid) {
    return !(database::balance::standing(hospitalClaim, totalPaid).status == database::balance::Status::Fully &&
             hospitalClaim > Money());
}

namespace {

/// The status of a claim of `hospitalClaim` paid `paid` (`database::balance::standing`, to the
/// centavo); the balance shows the balance still due while under-paid, " 0.00 " fully paid and
/// `overBalance(standing)` over-paid (captioned "Refund").
template <typename OverBalance>
StatusView statusOf(Money hospitalClaim, Money paid, OverBalance overBalance) {
    namespace bal = database::balance;
    // The standing is worked out once and decides the texts, the caption and the option together.
    // The list and the letter share this and differ just in the overBalance they hand in, which
    // runs in the over-paid case alone.
    const bal::Standing s = bal::standing(hospitalClaim, paid);
    StatusView v;
    v.hospitalClaimText = shown(hospitalClaim);
    v.balanceCaption = QStringLiteral("Balance");
    switch (s.status) {
        case bal::Status::Under:
            v.status = Status::Under;
            v.balanceText = shown(s.balance);
            break;
        case bal::Status::Fully:
            v.status = Status::Fully;
            v.balanceText = kFullyPaidBalance;
            break;
        case bal::Status::Over:
            v.status = Status::Over;
            v.balanceCaption = QStringLiteral("Refund");
            v.balanceText = shown(overBalance(s));
            break;
    }
    v.newEnabled = newEnabled(hospitalClaim, paid);
    return v;
}

}  // namespace

// For a claim of 1,000.00 paid 1,200.00 the balance is -200.00; with 50.00 refunded the list shows
// -150.00, and with 200.00 refunded 0.00. The refunds do not change the status, which stays
// over-paid.
StatusView listStatus(Money hospitalClaim, Money totalPaid, Money totalRefunded, bool hasPayments) {
    // the excess not yet refunded, negative until the refunds cover it
    StatusView v = statusOf(hospitalClaim, hasPayments ? totalPaid : Money(),
                            [&](const database::balance::Standing& s) { return s.balance + totalRefunded; });
    // Empty rather than " 0.00", so a claim without payment rows can be told from one whose
    // payments add up to 0.
    v.totalPaidText = hasPayments ? shown(totalPaid) : QString();
    return v;
}

// The same claim of 1,000.00 paid 1,200.00 shows 200.00 here, without a sign. The total paid is
// filled in even when it is 0.
StatusView letterStatus(Money savedHospitalClaim, Money totalPaid) {
    StatusView v =
        statusOf(savedHospitalClaim, totalPaid, [](const database::balance::Standing& s) { return s.excess(); });
    v.totalPaidText = shown(totalPaid);
    return v;
}

std::optional<RefundDetails> readRefund(const QString& idNum) {
    const std::optional<database::payments::StoredRefund> r =
        database::payments::refundOf(db::shared(), claimkey::normalized(idNum));
    // None means the claim itself was not found; a stored claim without a refund still answers its
    // details.
    if (!r) return std::nullopt;
    return RefundDetails{r->amount, r->doctorRefunded, r->voucher, r->debitMemo};
}

std::optional<Money> refundAmount(const QString& text) {
    if (text.trimmed().isEmpty()) return Money();
    bool ok = false;
    // Called for its verdict alone: the number it returns is dropped, and the value comes from
    // Money::fromText on the same trimmed text. Without this check a mistyped amount could not be
    // told from a real one.
    fmt::amount(text.trimmed(), &ok);
    if (!ok) return std::nullopt;
    return Money::fromText(text.trimmed());
}

// The amount is checked before the doctors' part, so when both are wrong the user sees the message
// for the amount first. Empty boxes pass, since refundAmount reads them as 0.
QString refundProblem(const QString& amountText, const QString& doctorText) {
    if (!refundAmount(amountText))
        return QStringLiteral(
                   "The Amount Refunded \"%1\" is not an amount. Please type the amount refunded, e.g. 1,500.00.")
            .arg(amountText.trimmed());
    if (!refundAmount(doctorText))
        return QStringLiteral(
                   "The Doctor Refunded \"%1\" is not an amount. Please type the doctors' part of the refund, e.g. "
                   "500.00.")
            .arg(doctorText.trimmed());
    return {};
}

// ---- the claim as the payment screens head it ----

std::array<QString, 6> claimHeader(comp::ClaimStore& store, HeaderId second) {
    const QString blank = QStringLiteral(" ");
    // Callers get the lines by position, so their order is part of the contract; a line added or
    // moved here shifts the labels that use them.
    return {blank + store.ClaimPatientFullName(),
            blank + (second == HeaderId::HospitalNumber ? store.ClaimHospitalNumber() : store.ClaimIDNum()),
            blank + confinementText(store),
            blank + store.ClaimMember().ClaimMemberName(),
            blank + store.ClaimMember().ClaimMemberNumber(),
            blank + dates::text(store.ClaimDate())};
}

QString totalPaidText(comp::ClaimStore& store) {
    return QStringLiteral(" ") + fmt::number(store.ClaimPayments().ClaimTotalPaid(), QStringLiteral("#########0.00"));
}

QString confinementText(const comp::ClaimStore& store) {
    const QString stored = store.ClaimDischargeDateTime();
    const QDateTime discharge = dates::parse(stored);
    // A discharge that does not parse as a date is shown as stored instead of being dropped, so
    // the line still tells what the claim holds.
    return dates::text(store.ClaimAdmissionDateTime()) + QStringLiteral("-") +
           (discharge.isValid() ? dates::text(discharge) : stored.trimmed());
}

Money hospitalCharges(const comp::ChargeBreakdownRecord& b, bool withOutside) {
    const Money four = b.BreakdownHospitalRoomBoard() + b.BreakdownHospitalDrugs() + b.BreakdownHospitalOthers() +
                       b.BreakdownHospitalOR();
    return withOutside ? four + b.BreakdownHospitalOutside() : four;
}

// ---- the receipt and package helpers ----

std::optional<Money> cashierAmount(const QString& receipt) {
    QString cashierForm = receipt.trimmed();
    // An empty receipt returns before the lookup is made, so ValidateORNumber is not asked about
    // it.
    if (cashierForm.isEmpty() || !mdlMembers::ValidateORNumber(cashierForm)) return std::nullopt;
    // The amount is read from the global state rather than from a return value, so this must
    // directly follow the successful validation; another receipt validated in between could change
    // it.
    return Money::fromText(g().ORAmount);
}

bool ORExists(const QString& idNum, const QString& orNumber) {
    return database::payments::hasReceipt(db::shared(), idNum, orNumber);
}

QString GetPaymentOrder(const QString& idNum, Money amount) {
    const std::optional<int> order =
        database::payments::orderOfAmount(db::shared(), idNum, amount, QStringLiteral("frmPayment.GetPaymentOrder"));
    return QString::number(order.value_or(0));
}

bool PressedDecimal(const QString& text) { return text.trimmed().contains(QLatin1Char('.')); }

bool BeforeDecimal(int caret, const QString& text) {
    const qsizetype p = text.indexOf(QLatin1Char('.'));
    // The caret counts characters of the text as typed, so the text is not trimmed here. In
    // "12.50" the point is at 2: a caret at 2 stands before it and gives true, a caret at 3 stands
    // after it and gives false.
    return p >= 0 && caret < p + 1;
}

int PosAfterDecimal(const QString& text) {
    const QString t = text.trimmed();
    const qsizetype p = t.indexOf(QLatin1Char('.'));
    // "12.5" gives 4 - 2 - 1 = 1 and "12." gives 0, which keeps a point without decimals apart
    // from the -1 of no point at all.
    return p < 0 ? -1 : int(t.size() - p - 1);
}

Money LoadPackage(const QString& packageId) {
    return database::caserates::activePackage(db::shared(), packageId, QStringLiteral("frmPayment.LoadPackage")).amount;
}

Money LoadPackageClaims(const QString& packageId) {
    const database::caserates::CaseRate p =
        database::caserates::activePackage(db::shared(), packageId, QStringLiteral("frmPayment.LoadPackageClaims"));
    // A share at 100% is the share times 100 / 100: the stored share itself, as at any other percentage.
    return p.medRoomBoard + p.pf;
}

namespace {

/// n / d rounded to the nearest whole number, a half going to the even one (d > 0).
std::int64_t divideHalfEven(std::int64_t n, std::int64_t d) {
    std::int64_t q = n / d;
    std::int64_t r = n % d;
    // Division in C++ cuts toward zero and leaves a negative remainder for a negative n. This
    // moves the quotient down so that r is 0 to d - 1 and the test below works for both signs:
    // -250 / 100 starts as -2 remainder -50, becomes -3 remainder 50, and the tie goes to the even
    // -2.
    if (r < 0) {
        r += d;
        --q;
    }
    if (2 * r > d || (2 * r == d && (q % 2 != 0))) ++q;
    return q;
}

}  // namespace

// Multiplying before dividing keeps the fraction in whole numbers: 1000.75 is 100075 centavos,
// doubled 200150, which is 2001 remainder 50, and the tie goes to 2002, or 20.02.
Money paymentTax(Money base) { return Money::fromCentavos(divideHalfEven(base.centavos() * 2, 100)); }

Money wholePesosHalfEven(Money amount) { return Money::fromCentavos(divideHalfEven(amount.centavos(), 100) * 100); }

Money multipliedPackageClaim(int firstMultiplier, Money packageAmount, int secondMultiplier, Money packageClaims) {
    const Money first = Money::fromCentavos(packageAmount.centavos() * firstMultiplier);
    const Money second = Money::fromCentavos(packageClaims.centavos() * secondMultiplier);
    // The products are rounded one by one, not their sum: 100.50 and 100.50 give 100 + 100 = 200,
    // where rounding the sum would give 201.
    return wholePesosHalfEven(first) + wholePesosHalfEven(second);
}

QString totalHospitalClaimText(const QString& idNum, Money breakdownTotal, Money savedTotal, const QDate& admitted) {
    const HospitalClaimShown rule = paymentsOptions().hospitalClaimShown;
    // Returns before any package lookup, so clients with this rule run none of the queries below.
    if (rule == HospitalClaimShown::Breakdown) return shown(breakdownTotal);
    const QString key = idNum.trimmed();
    // The date is tested first, so the package lookup is skipped for a claim the benefits date
    // already rules out.
    const bool packageRule = claimperiod::afterBenefitsDate(admitted) && modLookup::HasPackage(key);
    if (!packageRule) return shown(savedTotal);
    if (rule == HospitalClaimShown::SavedOrMultipliedPackages) {
        const Money claim = multipliedPackageClaim(
            modLookup::GetFirstMultiplier(key), LoadPackage(QString::number(modLookup::GetPackageID(key))),
            modLookup::GetSecondMultiplier(key),
            LoadPackageClaims(QString::number(modLookup::GetSecondaryPackageID(key))));
        // Both products are already whole pesos, so dividing the centavos by 100 loses nothing.
        return QString::number(claim.centavos() / 100);
    }
    const database::caserates::CaseRate p = database::caserates::activePackage(
        db::shared(), QString::number(modLookup::GetPackageID(key)), QStringLiteral("frmPayment.ShowPackageAmount"));
    // The found flag, not the amount, decides: an active package with an amount of 0 still shows
    // its amount, while a missing one shows nothing.
    return p.found ? QStringLiteral(" ") + fmt::shortest(p.amount.toDouble()) : QString();
}

// ---- the doctors' fee payment ----

DoctorFee doctorFee(double payment, bool vatApplies, double rate) {
    // A payment of 1,120 with VAT holds 120 of VAT and a taxable fee of 1,000; at a rate of 10 the
    // withholding is 100 and the net 1,020. Without VAT the vat field keeps its initial 0.
    DoctorFee f;
    f.payment = payment;
    if (vatApplies) {
        f.vat = std::fabs(payment - payment / 1.12);
        f.taxable = std::fabs(payment - (payment - payment / 1.12));
    } else {
        f.taxable = std::fabs(payment);
    }
    return withRate(f, rate);
}

// Works on a copy and needs payment and taxable already set. The VAT split is left as it is, so a
// changed rate can be applied to an existing row without knowing whether VAT applied.
DoctorFee withRate(DoctorFee f, double rate) {
    f.rate = rate;
    f.withholding = std::fabs(rate * 0.01 * f.taxable);
    f.net = std::fabs(f.payment - f.withholding);
    return f;
}

QString feeText(double value) {
    if (value == 0) return QStringLiteral("0");  // -0 too
    // Fifteen significant digits hide the binary rounding of doubles, so 0.1 + 0.2 reads "0.3".
    // The 'g' format drops trailing zeros and turns to exponent form for values below 0.0001.
    return QString::number(value, 'g', 15);
}

}  // namespace payments
