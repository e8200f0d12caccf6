// The payment writer: the one writer of a claim's payments (Medicare.tbMedPayment) and of its refund
// (the refund columns of Medicare.tbMedPatient), with typed values. The procedures of the system's
// names (Medic_InsertPayment, Medic_EditPayment, Medic_DeletePayments, Medic_UpdatePaymentRefund,
// Medic_UpdateAllPaymentsWithOR) call it; so may a screen directly.
#pragma once

#include "Money.h"

#include <QDate>
#include <QString>
#include <QVariantList>

#include <QList>
#include <optional>

namespace db {
class Connection;
class Recordset;
}  // namespace db

namespace database::payments {

/// One payment of a claim as the writer takes it.
struct Payment {
    QString idNum;
    /// `PaymentOrder`, the payment's number within its claim (edit); 0 when not given.
    int order = 0;
    Money amount;
    /// The payment's tax; a caller that sends none (the single-payment edit) keeps the stored tax.
    std::optional<Money> tax;
    QDate datePaid;
    /// The cashier's receipt; on an edit the new receipt ("" keeps the stored one).
    QString orNumber;
    /// The receipt before an edit, as the single-payment screen sends it (kept for the record only: the
    /// payment is found by its order).
    QString oldOrNumber;
    QString user;
    /// Edit: the change stamp the caller opened the payment with; -1 asks for no check.
    int stamp = -1;
};

/// The argument orders in which the system's callers send a payment (the writer's own order is
/// insertArguments / editArguments).
enum class CallerOrder {
    Insert,         ///< Medic_InsertPayment: key, amount, receipt, tax, date, user
    InsertTaxLast,  ///< Medic_InsertPayment, the tax last: key, amount, date, receipt, user, tax (text)
    Edit,           ///< Medic_EditPayment, single payment: key, amount, date, new receipt, old receipt, user, order
    EditTaxLast,    ///< Medic_EditPayment as Edit, then tax (text)
    EditBatch,      ///< batch entry: key, amount, date, receipt, tax, old receipt (""), user, order
};

/// The typed payment of a caller's arguments in that caller's order.
Payment fromCallerOrder(CallerOrder order, const QVariantList& args);

/// The writer's own argument orders, which the registered procedures take:
/// Medic_InsertPayment (key, amount, tax, date, receipt, user) answers one row, `PaymentOrder`;
/// Medic_EditPayment (key, order, amount, tax, date, new receipt, old receipt, user[, stamp]), where an
/// empty tax keeps the stored one and a stamp below 0 (or none) asks for no check.
QVariantList insertArguments(const Payment& p);
QVariantList editArguments(const Payment& p);

/// Adds the payment as its claim's next `PaymentOrder`, allocated in one Allocation transaction (two
/// workstations paying one claim at once queue and get two orders), and answers that order.
int insertPayment(db::Connection& c, const Payment& p);

/// Writes amount, tax (when given), date, receipt (when given) and user into the claim's payment of
/// `p.order`, adding one to its change stamp. A payment that is not there, or a stamp that moved since
/// `p.stamp` (another workstation changed the payment), raises database::stamps::RecordChangedError
/// with nothing written.
void editPayment(db::Connection& c, const Payment& p);

/// Removes the claim's payments under that receipt; with an order (above 0) that payment only. Answers
/// the number removed.
int deletePayments(db::Connection& c, const QString& idNum, const QString& orNumber, int order = 0);

/// The refund of a claim's over-payment.
struct Refund {
    QString idNum;
    bool refunded = false;
    QDate date;
    Money amount;
    QString voucher, debitMemo;
    Money doctorRefunded;
};
/// Stores the refund in the claim's row: `isRefunded`, `RefundDate`, `TotalRefunded`, `VoucherNum`,
/// `DebitMemo`, `DoctorRefunded`. A claim that is not there is an error.
void updatePaymentRefund(db::Connection& c, const Refund& r);

/// Stores the over payment of a claim as the `RefundAmount` of that payment only (the batch entry's
/// saved payment), so that the reports summing it per payment count it once. A payment that is not
/// there is an error.
void updateOverPayment(db::Connection& c, const QString& idNum, int order, Money overPayment);

/// Gives every payment under the receipt that date paid; answers the number changed.
int updateAllPaymentsWithOR(db::Connection& c, const QDate& datePaid, const QString& orNumber);

/// Locks the claims' payments (Medicare.tbMedPayment) for writing until the caller's transaction ends,
/// where the engine locks a table (see Dialect::lockTableForWrite); elsewhere the transaction's own lock
/// serves.
void lockPaymentsForWrite(db::Connection& c, const QString& caller);

/// Whether the claim has a payment under the receipt (Medicare.tbMedPayment).
bool hasReceipt(db::Connection& c, const QString& idNum, const QString& orNumber);

/// The order of the claim's first payment of exactly that amount (Medicare.tbMedPayment); none
/// without one. `caller` tags the statement.
std::optional<int> orderOfAmount(db::Connection& c, const QString& idNum, Money amount, const QString& caller);

/// What the claims received under the receipt: the sum of the payments' `Amount` (0 without any).
Money receiptPayments(db::Connection& c, const QString& orNumber);

/// The `Amount` of the claim's payment of that order under the receipt (0 when there is none).
Money paymentAmount(db::Connection& c, const QString& idNum, int order, const QString& orNumber);

/// The four categories a claim's payments were split into, each summed over its payments.
struct SplitTotals {
    Money roomBoard, drugs, others, operatingRoom;
};
/// The sums of the claim's payments' `RoomBoardAmt`, `DrugAmt`, `OthersAmt`, `ORAmt` (0 without any).
SplitTotals splitTotals(db::Connection& c, const QString& idNum);

/// The over payments the claim's payments carry (the sum of their `RefundAmount`); none when the claim
/// has no payment.
std::optional<Money> overPayments(db::Connection& c, const QString& idNum);

/// One stored payment of a claim with its split (Medicare.tbMedPayment).
struct StoredPayment {
    Money roomBoard, drugs, others, operatingRoom, tax;
    Money amount, refundAmount;
    QString voucher;
    int order = 0;
    int stamp = 0;
};
/// The claim's payment under the receipt: of that order when `order` is given, else the first by
/// order; none when there is none. `caller` tags the statement.
std::optional<StoredPayment> storedPayment(db::Connection& c, const QString& idNum, const QString& orNumber,
                                           std::optional<int> order, const QString& caller);

/// The claim's first payment by order: its amount and its tax; none without a payment.
struct AmountAndTax {
    Money amount, tax;
};
std::optional<AmountAndTax> firstPayment(db::Connection& c, const QString& idNum);

/// The refund stored in the claim's row (Medicare.tbMedPatient): the amount and the doctors' part
/// refunded (0 when not stored), the voucher and the debit memo ("" when not stored); none when the
/// claim is not stored.
struct StoredRefund {
    Money amount, doctorRefunded;
    QString voucher, debitMemo;
};
std::optional<StoredRefund> refundOf(db::Connection& c, const QString& idNum);

/// Removes the claim's over-payment allocations (Medicare.tbmedpettycash); answers the number removed.
int deletePettyCash(db::Connection& c, const QString& idNum, const QString& caller);

/// The letter formats (Medicare.tbMedDefaultDocument): `code`, `Description`, by code.
db::Recordset documentFormats(db::Connection& c, const QString& caller);

/// The text of the letter format of that code; none when there is no such format.
std::optional<QString> documentFormat(db::Connection& c, const QString& code, const QString& caller);

/// Stores the text of the letter format of that code; answers the number of formats changed (0 when
/// there is no such format).
int saveDocumentFormat(db::Connection& c, const QString& code, const QString& document, const QString& caller);

/// The letter of under payment saved for the claim (Medicare.tbMedLetterOfUnderpaid); none without one.
std::optional<QString> underpaymentLetter(db::Connection& c, const QString& idNum, const QString& caller);

/// What recorded payments have used of a receipt: the claims' payments (Medicare.tbMedPayment, their
/// amounts stored net of the tax) and the doctors' fees paid under it (Medicare.tbMedDoctors), leaving
/// out one claim's (none left out for an empty key).
Money receiptUsed(db::Connection& c, const QString& orNumber, const QString& excludeIdNum);

/// Where the cashier's records of a claim's receipt are kept, by the hospital's way of receiving
/// the insurer's payments.
enum class ReceiptBook {
    LumpSum,           ///< Billing.tbCashLumpSum, any receipt
    CashPayments,      ///< Billing.tbCashORMaster, revenue 'MU' or 'PM' of the account 'CASH'
    ProfessionalFees,  ///< Billing.tbCashORMaster, revenue 'CP' of the account 'P12'
    CheckAmount,       ///< Billing.tbCashORMaster, any receipt, its check amount (Null read as 0)
    InsurerAccounts,   ///< Billing.tbCashORMaster, the insurer's accounts or the hospital's own account
};
/// A receipt of the cashier's records.
struct CashReceipt {
    bool found = false;
    std::optional<Money> amount;  ///< nullopt when Null
};
/// Looks the receipt up in the book; `accountNum` is the hospital's own account (InsurerAccounts only).
CashReceipt cashReceipt(db::Connection& c, ReceiptBook book, const QString& orNumber, const QString& accountNum = {});

/// The claim's payments by order, each with its order, receipt, date paid, amount and tax.
QList<Payment> claimPayments(db::Connection& c, const QString& idNum);

/// A company account (Patient_Data.tbCompanyAccount): its number and the company.
struct CompanyAccount {
    QString number, company;
};
/// The company account of that number (blanks and case aside); none when not stored.
std::optional<CompanyAccount> companyAccount(db::Connection& c, const QString& accountNumber);

}  // namespace database::payments
