// The batch payment entry without widgets: the receipt's list of claims and its totals, what remains
// of the receipt, a claim's proposed allocation and tax, and the batch's save and delete.
#pragma once

#include "Money.h"
#include "PaymentEntry.h"

#include <QDate>
#include <QString>
#include <QVector>

#include <optional>

namespace payments::batch {

/// One row of the receipt's list: the eight columns of the list (the blank first one left out) and
/// the payment's order, which the list carries hidden so that an update changes that payment.
struct ListRow {
    QString idNum, patientName, confinement, datePaid;
    /// The payment as stored (net of its tax) and what the receipt carries of it (the same amount), as
    /// the cells show them.
    QString amount, claim;
    QString status;
    int order = 0;
};

/// The receipt accepted: the receipt as stored and the date its payments were made; none when no
/// payment carries the receipt yet (`Medic_ValidateORPayment`).
struct ValidReceipt {
    QString orNumber;
    QDate datePaid;
};
std::optional<ValidReceipt> ValidateOR(const QString& receipt);

/// The claims paid under the receipt (`Medic_LoadListORPayment`; the date goes as a date).
QVector<ListRow> LoadORListPayments(const QString& receipt, const QDate& datePaid);
/// The list's filter (`Medic_LoadListORPayment_Search`): the claims whose key or last name begins with it.
QVector<ListRow> searchList(const QString& receipt, const QString& filter);

/// The doctors' fees paid from the receipt (`Medic_LoadORPFPayment`); 0 without any.
Money LoadORPFPayment(const QString& receipt);

/// "Total Amount": the "Amount" cells of the rows with a claim key, plus the doctors' fees of the receipt.
Money listTotal(const QVector<ListRow>& rows, Money doctorFees);

/// What remains of the receipt for every client but WAM: the receipt's amount less the "Claim" cells
/// of the rows with a claim key and the doctors' fees of the receipt.
Money listRemaining(Money receiptAmount, const QVector<ListRow>& rows, Money doctorFees);

/// WAM's remaining: the receipt's amount less the claims' payments and the doctors' payments under
/// it, each less its small allowance (0.02% of the claims', 0.2% of the doctors', each to the centavo):
/// 10,000.00 with 5,000.00 and 1,000.00 leaves 4,003.00.
Money wamRemaining(Money receiptAmount, Money claimPayments, Money doctorPayments);

/// What the claims (`tbMedPayment.Amount`) and the doctors (`tbMedDoctors.Payment`) received under the receipt.
Money receiptClaimPayments(const QString& receipt);
Money receiptDoctorPayments(const QString& receipt);

/// What remains of the receipt as `txtORAmount` shows it, read afresh from the database: the
/// cashier's amount (`ValidateORNumber`) less, by client, the list's claims and the doctors' fees or
/// WAM's formula; 0 (nothing remains) for a receipt the cashier does not hold. `exceptIdNum`/`exceptOrder`: a payment
/// being updated, which does not count (the list leaves its row out while it is updated).
Money receiptRemaining(const QString& receipt, const QString& exceptIdNum = {}, int exceptOrder = 0);

/// The payment box of the batch: the four categories plus the over payment (the tax does not count).
Money entryTotal(const Split& split, Money overPayment);

/// What a payment of the batch stores as its amount: the payment box less the tax withheld, as the
/// single entry stores its four categories less the tax. So the same payment stores the same amount
/// and tax whichever screen enters it, and the tax is counted once (`database::balance::paidBy`).
Money storedAmount(Money paymentBox, Money tax);

/// Whether the claim's saved computation names a package that is in the package table
/// (Auto-Compute's package claim).
bool isPackageClaim(const QString& idNum);

/// "Total Claim (HB+PF)": above package id 30 the first multiplier x the package's amount plus the
/// second multiplier x the secondary package's two shares; otherwise the claim's five hospital-claim
/// categories (`breakdownFive`) plus the first doctor's fee claimed from the insurer.
Money totalClaim(const QString& idNum, Money breakdownFive);

/// Auto-Compute's tax: a claim without a package 2% of its four hospital-claim categories
/// (`breakdownFour`); a package claim 2% of its "Total Claim (HB+PF)" (TIRB: 0.00). In centavos,
/// a half centavo to the even one.
Money autoComputeTax(bool packageClaim, Money breakdownFour, Money totalClaim);

/// The proposed allocation of a new payment: the insurer's four shares of the saved computation less
/// what every earlier payment of the claim was allocated; none without a saved computation (the
/// boxes keep their text).
std::optional<Split> proposedAllocation(const QString& idNum);

/// The claim's over payment as stored (on the payment rows that carry one); none without a payment row.
std::optional<Money> storedOverPayment(const QString& idNum);

/// The stored payment of the claim under the receipt (the lowest order when several), with its
/// amount and over payment; none without the row.
struct BatchPayment {
    Split split;
    QString voucher;
    Money amount, overPayment;
    int order = 0;
    int stamp = -1;
};
std::optional<BatchPayment> loadBatchPayment(const QString& idNum, const QString& receipt);

/// An amount box read whole ("1,500.00" is 1500, "" is 0); none for a text that is not an amount.
std::optional<Money> readWhole(const QString& text);

/// One save of the batch entry, as the screen hands it over.
struct BatchSave {
    /// Update mode: the payment of `order` (the list row's), read with `stamp` (-1: no check).
    bool update = false;
    int order = 0;
    int stamp = -1;
    QString idNum, receipt;
    Split split;
    Money payment, overPayment;
    QDate datePaid;
    QString voucher, user;
};

struct BatchOutcome {
    enum Result {
        Saved,
        /// Adding a payment for a claim that already has one under the receipt: nothing written.
        AlreadyPaid,
        /// Nothing remains of the receipt: "You have already reached the maximum OR Amount!".
        ReceiptUsedUp,
    };
    Result result = Saved;
    int order = 0;
};

/// The batch's save in one Allocation transaction holding the payments' write lock: the remaining of
/// the receipt computed afresh (0 and a payment not below it stops it), then the insert (its
/// answered order) or the update of the row's order under its change stamp, the audit row "Click Save
/// Payment By Batch", the allocation with the voucher, the over payment and the amount on that
/// payment (`Medic_UpdatePaymentRoomDrugOthers_Batch`) and the over payment as that payment's
/// `RefundAmount`. Any failure raises and leaves the database as it was.
BatchOutcome saveBatch(const BatchSave& s);

/// Deletes the payment of the list's row (claim, receipt and order) and writes the audit row "Delete
/// Payment By Batch <receipt>" under `searchedIdNum` (the claim last searched) in one transaction;
/// answers the number of payments removed.
int deleteBatch(const QString& idNum, const QString& receipt, int order, const QString& searchedIdNum,
                const QString& user);

}  // namespace payments::batch
