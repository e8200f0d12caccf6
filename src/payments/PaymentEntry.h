// The payment entry of a claim without widgets: the payment and tax of a split, the receipt box's
// decision and what remains of a receipt.
#pragma once

#include "Money.h"

#include <QDate>
#include <QString>

#include <optional>

namespace payments {

/// The split of a payment over the four charge categories, and its tax.
struct Split {
    Money roomBoard, drugs, others, operatingRoom, tax;
    /// The four categories added.
    Money categories() const { return roomBoard + drugs + others + operatingRoom; }
};

/// The payment of a split: the four categories less the tax, plus, for a claim with a package, what
/// the claim's doctors were paid (`packageDoctors`, none for a claim without a package).
Money entryPayment(const Split& split, std::optional<Money> packageDoctors);

/// The tax proposed on Enter in the operating-room box: TIRB none (0.00); otherwise 2% (half to the
/// even centavo) of the four categories, plus the doctors' payments for a package claim.
Money enterTax(const Split& split, std::optional<Money> packageDoctors);

/// The tax of AutoAllocate and of YV's every change of a category: 2% of the four categories (TIRB:
/// 0.00 for AutoAllocate; YV never is TIRB).
Money allocationTax(const Split& split);

/// What the receipt box does with a receipt on Enter or Tab.
enum class ReceiptAnswer {
    AskReuse,  ///< the claim already holds it: the box shows `boxText`, and the reuse question follows
    Accepted,  ///< the cashier holds it: the box keeps the typed text
    NotFound,  ///< "OR Number does not exists!"
};
struct ReceiptCheck {
    ReceiptAnswer answer = ReceiptAnswer::NotFound;
    /// The receipt box's text afterwards (trimmed; "OR" in front and RAVO's "N" for AskReuse).
    QString boxText;
};
/// The receipt box's decision for the typed receipt of the claim: the claim's own payments are
/// searched as typed (trimmed), the cashier's records in the cashier's form (`ValidateORNumber`).
ReceiptCheck checkReceipt(const QString& idNum, const QString& typed);

/// What remains of the receipt in the box: the cashier's amount (looked up afresh) less what other
/// payments took of it (`GetORPaymentTotal`; an edit leaves the claim's own payments out). None when
/// the cashier does not hold the receipt.
std::optional<Money> receiptRemaining(const QString& receiptBox, bool edit, const QString& idNum);

/// A remaining of exactly 0, or an empty receipt box, locks the split and AutoAllocate for the rest of
/// the screen's showing; a negative remaining locks nothing.
bool locksSplit(Money remaining, const QString& receiptBox);

/// Whether the claim holds a payment under the receipt (as typed, trimmed) while the screen's payment
/// order is above 1; an empty or non-numeric order is not above 1.
bool HasPayment(const QString& idNum, const QString& orNumber, const QString& paymentOrder);

/// What the claim's doctors were paid (`tbMedDoctors.Payment`); 0 without rows.
Money SumDoctorsPayment(const QString& idNum);

/// The stored payment of the claim under the receipt and order: its split, its tax and its voucher
/// number ("" when null); none without the row.
struct StoredPayment {
    Split split;
    QString voucher;
};
std::optional<StoredPayment> LoadPaymentDetails(const QString& idNum, const QString& orNumber,
                                                const QString& paymentOrder);

/// AutoAllocate: the insurer's share per category of the claim's saved computation (`tbMedActual`)
/// with `allocationTax`; none without a row.
std::optional<Split> GetPaymentAllocation(const QString& idNum);

/// The first reason Save must write nothing, with its message; "" when it may go on. A new payment
/// under a receipt the claim already holds needs the reuse confirmed in the receipt box; the payment
/// date must be a date not after the server's (`serverToday`).
QString saveProblem(bool edit, const QString& idNum, const QString& receiptBox, bool reuseConfirmed,
                    const QDate& datePaid, const QDate& serverToday);

/// Save is enabled while the payment is above 0 and the receipt box is not empty.
bool saveEnabled(Money payment, const QString& receiptBox);

}  // namespace payments
