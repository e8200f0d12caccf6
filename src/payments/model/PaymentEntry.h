// The payment entry of a claim without widgets: the payment and tax of a split, the receipt box's
// decision and what remains of a receipt.
#pragma once

#include "Money.h"
#include "PaymentsData.h"

#include <QDate>
#include <QString>
#include <QVariantList>

#include <optional>

namespace db {
class Connection;
class Recordset;
}  // namespace db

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
    /// Accepted: the cashier's amount of the receipt, as just looked up.
    std::optional<Money> cashierAmount;
};
/// The receipt box's decision for the typed receipt of the claim: the claim's own payments are
/// searched as typed (trimmed), the cashier's records in the cashier's form (`ValidateORNumber`).
ReceiptCheck checkReceipt(const QString& idNum, const QString& typed);

/// What remains of a receipt of `cashierAmount` before this payment: the amount less what the payments
/// under the receipt took of it (`GetORPaymentTotal`; an edit leaves the claim's own payments out).
Money receiptBalance(Money cashierAmount, const QString& receipt, bool edit, const QString& idNum);

/// What remains of the receipt in the box: `receiptBalance` of the cashier's amount, looked up afresh.
/// None when the cashier does not hold the receipt.
std::optional<Money> receiptRemaining(const QString& receiptBox, bool edit, const QString& idNum);

/// "OR Amount" of the payment entry: what remains of the receipt (`receiptBalance`) less the payment
/// being entered. A receipt the cashier does not hold (`remaining` none) shows 0.00: nothing of it
/// remains, whatever was paid under it.
Money orAmountShown(std::optional<Money> remaining, Money payment);

/// A remaining of exactly 0, or an empty receipt box, locks the split and AutoAllocate for the rest of
/// the screen's showing; a negative remaining locks nothing.
bool locksSplit(Money remaining, const QString& receiptBox);

/// The split as a payment row stores it (`RoomBoardAmt`, `DrugAmt`, `OthersAmt`, `ORAmt`, `Tax`).
Split storedSplit(const database::payments::StoredPayment& p);

/// Takes the payments' write lock in the save's transaction (PostgreSQL: the table lock; SQLite: the
/// immediate transaction already holds it), so two workstations spending one receipt take turns: the
/// next waits here and then sees this one's payment.
void lockPayments(db::Connection& c, const QString& caller);

/// Writes the split, its tax and the voucher onto the claim's payment of that order under the receipt
/// through `procedure` (`Medic_UpdatePaymentRoomDrugOthers`; the batch's `…_Batch` takes the over
/// payment and the amount after them, `extra`).
void writeSplit(db::Connection& c, const QString& procedure, const QString& idNum, const QString& receipt,
                const Split& split, const QDate& datePaid, const QString& user, int order, const QString& voucher,
                const QVariantList& extra = {});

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
    /// The payment's change stamp as read: an edit goes through only while it is unchanged.
    int stamp = -1;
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

/// A box's value as the screen reads it: its leading number (blanks skipped, a point the decimal
/// separator, reading stops at the first character that cannot continue the number; "" and a text
/// without a number are 0), exactly to the centavo (a longer fraction rounded half away from zero).
Money boxAmount(const QString& text);

/// One save of the payment entry, as the screen hands it over.
struct PaymentSave {
    bool edit = false;
    QString idNum;
    /// The receipt box; on an edit the payment's new receipt.
    QString receipt;
    /// Edit: the receipt the payment had when the list showed it.
    QString oldReceipt;
    /// Edit: the payment's order and the change stamp it was read with (-1: no check).
    int order = 0;
    int stamp = -1;
    Split split;
    Money payment;
    QDate datePaid;
    QString voucher;
    QString user;
    /// A new payment: give every payment under the receipt this date (the clerk's Yes).
    bool redateReceipt = false;
    /// A new payment: the clerk answered Yes to adding another payment under a receipt the claim holds.
    bool reuseConfirmed = false;
};

struct SaveOutcome {
    bool saved = false;
    /// The payment's order (a new payment's, as its insert answered).
    int order = 0;
    /// Not saved: a new payment under a receipt the claim came to hold meanwhile (another workstation
    /// saved it); the clerk is asked the reuse question as when the receipt was there first.
    bool receiptOnClaim = false;
};

/// Saves the payment in one transaction that holds the payments' write lock: a new payment under a
/// receipt the claim holds is not saved unless the clerk confirmed the reuse (`ORExists`, checked again
/// under the lock, as the batch's save does); the insert (its answered order) with "Click Save Payment
/// By Individual" (not FOY) and, on Yes, the receipt's payments re-dated, or the edit under its change
/// stamp; the split and the voucher through Medic_UpdatePaymentRoomDrugOthers on the payment's order.
/// The payment is not compared with what remains of the receipt: the balance box only shows it. Any
/// failure raises and leaves the database as it was; the screen writes "Save Payment Entry" itself.
SaveOutcome savePayment(const PaymentSave& s);

}  // namespace payments
