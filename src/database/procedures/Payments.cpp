// Procedures of the payments: a claim's payments, their receipts' dates, the refund of an
// over-payment and the letter of reasons for an underpayment.
// Tables: Medicare.tbMedPayment, Medicare.tbMedPatient (refund columns), Medicare.tbMedLetterOfUnderpaid.
// The payments are written by the payment writer (PaymentsData.h), which takes typed values; these
// take them in the writer's own order (the system's callers' orders: payments::fromCallerOrder).
#include "Connection.h"
#include "DbError.h"
#include "Formats.h"
#include "PaymentsData.h"
#include "Procedures.h"
#include "Registration.h"

namespace database::procedures {

namespace {

using db::Connection;
using db::ProcArgs;
using db::Recordset;
namespace pay = database::payments;

// Adds a payment as the claim's next order and answers it (`PaymentOrder`): key, amount, tax, date
// paid, receipt, user.
Recordset Medic_InsertPayment(Connection& c, const ProcArgs& a) {
    pay::Payment p;
    p.idNum = a.text(0), p.amount = a.money(1), p.tax = a.money(2), p.datePaid = a.dateTime(3).date(),
    p.orNumber = a.text(4), p.user = a.text(5);
    const int order = pay::insertPayment(c, p);
    return Recordset({QStringLiteral("PaymentOrder")}, {{order}});
}

// Changes the claim's payment of an order: key, order, amount, tax ("" keeps the stored tax), date
// paid, new receipt ("" keeps it), old receipt, user and, optionally, the change stamp the caller
// opened the payment with.
Recordset Medic_EditPayment(Connection& c, const ProcArgs& a) {
    pay::Payment p;
    p.idNum = a.text(0), p.order = a.integer(1), p.amount = a.money(2);
    if (!a.text(3).trimmed().isEmpty()) p.tax = a.money(3);
    p.datePaid = a.dateTime(4).date(), p.orNumber = a.text(5), p.oldOrNumber = a.text(6), p.user = a.text(7);
    p.stamp = a.count() > 8 && !a.isNull(8) ? a.integer(8, -1) : -1;
    pay::editPayment(c, p);
    return db::noRows();
}

// Removes the claim's payments under a receipt: key, receipt and, optionally, the payment's order
// (that payment only).
Recordset Medic_DeletePayments(Connection& c, const ProcArgs& a) {
    pay::deletePayments(c, a.text(0), a.text(1), a.count() > 2 ? a.integer(2) : 0);
    return db::noRows();
}

// Stores a claim's refund: key, refunded flag (1/0), refund date, amount refunded, voucher number,
// debit memo number, the doctors' part.
Recordset Medic_UpdatePaymentRefund(Connection& c, const ProcArgs& a) {
    pay::Refund r;
    r.idNum = a.text(0), r.refunded = a.flag(1), r.date = a.dateTime(2).date(), r.amount = a.money(3),
    r.voucher = a.text(4), r.debitMemo = a.text(5), r.doctorRefunded = a.money(6);
    pay::updatePaymentRefund(c, r);
    return db::noRows();
}

// Gives every payment under a receipt a new date paid: date, receipt.
Recordset Medic_UpdateAllPaymentsWithOR(Connection& c, const ProcArgs& a) {
    pay::updateAllPaymentsWithOR(c, a.dateTime(0).date(), a.text(1));
    return db::noRows();
}

// Stores the claim's letter of reasons for underpayment, one row per claim (replaced): key, letter, user.
// A letter of no claim (an empty key) is refused.
Recordset Medic_SaveLetterUnderPayment(Connection& c, const ProcArgs& a) {
    if (a.text(0).trimmed().isEmpty())
        throw db::DbError(QStringLiteral("The letter names no claim; it was not saved."), {}, {},
                          QStringLiteral("Medic_SaveLetterUnderPayment"));
    c.execute(c.dialect().upsert(QStringLiteral("Medicare.tbMedLetterOfUnderpaid"),
                                 {QStringLiteral("IDNum"), QStringLiteral("Document"), QStringLiteral("UserID")},
                                 {QStringLiteral("IDNum")}),
              {a.text(0).trimmed(), a.text(1), a.text(2).trimmed()}, QStringLiteral("Medic_SaveLetterUnderPayment"));
    return db::noRows();
}

}  // namespace

void registerPayments(db::ProcedureRegistry& r) {
    r.add(QStringLiteral("Medic_InsertPayment"), Medic_InsertPayment);
    r.add(QStringLiteral("Medic_EditPayment"), Medic_EditPayment);
    r.add(QStringLiteral("Medic_DeletePayments"), Medic_DeletePayments);
    r.add(QStringLiteral("Medic_UpdatePaymentRefund"), Medic_UpdatePaymentRefund);
    r.add(QStringLiteral("Medic_UpdateAllPaymentsWithOR"), Medic_UpdateAllPaymentsWithOR);
    r.add(QStringLiteral("Medic_SaveLetterUnderPayment"), Medic_SaveLetterUnderPayment);
}

}  // namespace database::procedures
