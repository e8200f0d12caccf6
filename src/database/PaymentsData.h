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
}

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
    Insert,     ///< Medic_InsertPayment: key, amount, receipt, tax, date, user
    InsertFoy,  ///< Medic_InsertPayment at the client FOY: key, amount, date, receipt, user, tax (text)
    Edit,       ///< Medic_EditPayment, single payment: key, amount, date, new receipt, old receipt, user, order
    EditFoy,    ///< the same at the client FOY, then tax (text)
    EditBatch,  ///< batch entry: key, amount, date, receipt, tax, old receipt (""), user, order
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
/// `p.order`, adding one to its change stamp. A payment that is not there is an error; so is a stamp
/// that moved since `p.stamp` (another workstation changed the payment), with nothing written.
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

/// The claim's payments by order, each with its order, receipt, date paid, amount and tax.
QList<Payment> claimPayments(db::Connection& c, const QString& idNum);

/// A company account (Patient_Data.tbCompanyAccount): its number and the company.
struct CompanyAccount {
    QString number, company;
};
/// The company account of that number (blanks and case aside); none when not stored.
std::optional<CompanyAccount> companyAccount(db::Connection& c, const QString& accountNumber);

}  // namespace database::payments
