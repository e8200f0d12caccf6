// The payments without widgets: a claim's hospital claim by the key's kind, its payment status as the
// payment list and the underpayment letter show it, and the checks of a refund typed on the list.
#pragma once

#include "Money.h"

#include <QDate>
#include <QString>

#include <array>
#include <optional>

namespace comp {
class ChargeBreakdownRecord;
class ClaimStore;
}  // namespace comp

namespace payments {

/// The hospital claim of a claim, from its own source by the key's kind: an in-patient key (ending in
/// a digit) sums the admission's billing lines of revenue 'SS' (`Billing.tbBillDailyBill`), a direct
/// filing ("D") the five actual charges of its `Medicare.tbMedClaim` row, any other key (an
/// out-patient visit, "B") the visit's 'SS' lines (`Billing.tbBillOPDailyOut`). 0 without rows.
Money LoadHospitalClaim(const QString& idNum);

enum class Status { Under, Fully, Over };

/// What a payment screen shows of a claim's status: the three amount labels (each " " and the
/// amount), the caption beside the third, the option chosen and whether New (on the letter: Print &
/// Save) may be used.
struct StatusView {
    Status status = Status::Fully;
    QString hospitalClaimText, totalPaidText, balanceText;
    /// "Balance" or "Refund".
    QString balanceCaption;
    bool newEnabled = true;
};

/// The payment list's status of a claim: the hospital claim, the total paid (payments and their tax),
/// the total refunded, and whether the claim has payment rows (without them the total paid shows
/// nothing and counts 0). The status is decided on the amounts in centavos: under-paid shows the
/// balance still due, fully paid " 0.00 ", over-paid the claim less the payments plus the refunds
/// (negative while part of the excess is not refunded, 0.00 once the refunds cover it).
StatusView listStatus(Money hospitalClaim, Money totalPaid, Money totalRefunded, bool hasPayments);

/// The underpayment letter's status of a claim: the saved computation's hospital claim against the
/// payments; over-paid shows the excess itself (a positive amount) and takes no refund into account.
StatusView letterStatus(Money savedHospitalClaim, Money totalPaid);

/// New's rule (the letter's Print & Save): disabled exactly when the claim is paid to the centavo and
/// its hospital claim is above 0; so New stays for an under- or over-paid claim and for a claim of 0.
bool newEnabled(Money hospitalClaim, Money totalPaid);

/// The refund details of a claim's row (`Medicare.tbMedPatient`); none when the claim is not stored.
struct RefundDetails {
    Money totalRefunded, doctorRefunded;
    QString voucher, debitMemo;
};
std::optional<RefundDetails> readRefund(const QString& idNum);

/// A typed refund amount read as a whole ("1,500.00" is 1500, "" is 0); a text that is not an amount
/// answers none.
std::optional<Money> refundAmount(const QString& text);

/// The first fault of a refund as typed on the payment list, with its message; "" when it may be
/// stored: an amount that is not an amount as a whole. (The date is the picker's, which takes no date
/// after the workstation's.)
QString refundProblem(const QString& amountText, const QString& doctorText);

// ---- the claim as the payment screens head it ----

/// The second line of a payment screen's claim header: the patient's hospital number (the payment
/// entries) or the claim's key (the payment list, the letter).
enum class HeaderId { HospitalNumber, ClaimKey };

/// The header of the open claim, each line " " and its text: the patient's name, the hospital number
/// or the claim's key (`second`), the confinement (`confinementText`), the member's name and number and
/// the date of the claim ("mm/dd/yyyy").
std::array<QString, 6> claimHeader(comp::ClaimStore& store, HeaderId second);

/// "Total Payments" of the payment entries: " " and the open claim's total paid, "#########0.00".
QString totalPaidText(comp::ClaimStore& store);

/// The confinement of the open claim: the admission "mm/dd/yyyy", "-" and the discharge read as a
/// date ("mm/dd/yyyy"; the stored text, trimmed, when it is not a date).
QString confinementText(const comp::ClaimStore& store);

/// The hospital's charges of the claim's breakdown: room and board, drugs, others and the operating
/// room, plus the outside charges when `withOutside` (the five categories of "Total Hospital Claim").
Money hospitalCharges(const comp::ChargeBreakdownRecord& breakdown, bool withOutside);

// ---- the receipt and package helpers of the payment entry screens (single and batch) ----

/// The cashier's amount of a receipt, looked up in the cashier's form (`ValidateORNumber`: "OR" in
/// front, RAVO's "N" behind); a receipt the cashier holds without an amount is 0. None for an empty
/// receipt or one the cashier does not hold.
std::optional<Money> cashierAmount(const QString& receipt);

/// Whether the claim already holds a payment under the receipt. The key and the receipt are bound as
/// typed, trimmed: "777" and "OR777" are different receipts. A database error reaches the caller.
bool ORExists(const QString& idNum, const QString& orNumber);

/// The order of the claim's payment of exactly this amount, the lowest when several have it; "0"
/// when none has. For the callers that know only the amount: a save uses the order its insert answers.
QString GetPaymentOrder(const QString& idNum, Money amount);

/// The decimal entry of an amount box: whether the trimmed text holds a ".".
bool PressedDecimal(const QString& text);
/// Whether the caret (the number of characters before it) stands before the first "." of the text;
/// false when the text has none.
bool BeforeDecimal(int caret, const QString& text);
/// The number of characters after the first "." of the trimmed text; -1 when it has none.
int PosAfterDecimal(const QString& text);

/// The active package's amount (`tbMedPackage.Amount`, status 1); 0 when the package has no active row.
Money LoadPackage(const QString& packageId);
/// The active package's hospital share (`MedRoomBoard`) plus its professional-fee share (`PF`), an
/// empty share counting 0 (at a percentage of 100 the share is taken whole, as stored otherwise); 0
/// without an active row.
Money LoadPackageClaims(const QString& packageId);

/// The proposed tax of a payment: 2% of the base in whole centavos, a half centavo going to the even
/// one (2% of 1000.25 is 20.00, of 1000.75 is 20.02).
Money paymentTax(Money base);

/// An amount rounded to whole pesos, a half going to the even peso (the multiplied package products).
Money wholePesosHalfEven(Money amount);

/// The package claim by multipliers (HospitalClaimShown::SavedOrMultipliedPackages): first multiplier x the first
/// package's amount plus second multiplier x the secondary package's two shares, each product in whole pesos (half to
/// the even peso).
Money multipliedPackageClaim(int firstMultiplier, Money packageAmount, int secondMultiplier, Money packageClaims);

/// "Total Hospital Claim" of the payment entry, by client. `breakdownTotal` is the sum of the claim's
/// five charge categories, `savedTotal` the four of its saved computation, `admissionDate` the
/// claim's admission date. FOY, ZUH and TANOK: a claim admitted after the benefits
/// implementation date with a package shows its package (ZUH, TANOK: " " and the active package's
/// amount in its shortest form, "" without an active row; FOY: its package claim as a whole number,
/// without a blank), any other claim " " and the saved total. A claim without an admission date is
/// after no date; an unset implementation date is before every admission. The other clients: " "
/// and the breakdown total.
QString totalHospitalClaimText(const QString& idNum, Money breakdownTotal, Money savedTotal, const QDate& admitted);

// ---- the doctors' fee payment ----

/// A doctor's share of a receipt: the payment, the VAT it contains, the taxable fee, the
/// withholding-tax rate in percent, the withholding tax and the net due to the doctor, as the
/// doctors' list computes them: plain numbers, not rounded to the centavo.
struct DoctorFee {
    double payment = 0, vat = 0, taxable = 0, rate = 0, withholding = 0, net = 0;
};
/// The row computation of a payment entered: with VAT, VAT |P - P / 1.12| and the taxable fee
/// |P - (P - P / 1.12)|; without, VAT 0 and the taxable fee |P|. Then `withRate`.
DoctorFee doctorFee(double payment, bool vatApplies, double rate);
/// The withholding tax |rate x 0.01 x taxable| and the net |payment - it| (the VAT is not deducted).
DoctorFee withRate(DoctorFee fee, double rate);
/// A computed amount as the doctors' list writes it: the number's text with up to 15 significant
/// digits ("120", "107.142857142857", "0").
QString feeText(double value);

}  // namespace payments
