// The payments without widgets: a claim's hospital claim by the key's kind, its payment status as the
// payment list and the underpayment letter show it, and the checks of a refund typed on the list.
#pragma once

#include "Money.h"

#include <QDate>
#include <QString>

#include <optional>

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
/// stored. `serverToday` is the server's date: the refund date may not be after it.
QString refundProblem(const QString& amountText, const QString& doctorText, const QDate& date,
                      const QDate& serverToday);

}  // namespace payments
