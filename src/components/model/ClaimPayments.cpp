// The claim store's payments: the claim's rows of the payment table.
#include "ClaimPayments.h"

#include "ClaimBalance.h"
#include "Connection.h"
#include "PaymentsData.h"

namespace comp {

// Copies the payment rows of one claim into a list and totals that list on request. The total is
// not stored, so it follows the last load or clear.
Money ClaimPaymentsRecord::ClaimTotalPaid() const {
    Money total;
    for (int i = 1; i <= items_.Count(); ++i)
        total += database::balance::paidBy(items_.Item(i).PaymentAmount(), items_.Item(i).PaymentTax());
    return total;
}

void ClaimPaymentsRecord::load(db::Connection& c, const QString& idNum) {
    items_.clear();
    const QList<database::payments::Payment> payments = database::payments::claimPayments(c, idNum);
    for (int r = 0; r < payments.size(); ++r) {
        const database::payments::Payment& p = payments[r];
        // The query result counts from 0, the list from 1: row 0 becomes item 1.
        ClaimPaymentItem& item = items_.place(r + 1);
        item.order_ = p.order;
        item.orNumber_ = p.orNumber;
        item.datePaid_ = p.datePaid;
        item.amount_ = p.amount;
        // A payment without a tax counts with an empty Money.
        item.tax_ = p.tax.value_or(Money());
    }
}

}  // namespace comp
