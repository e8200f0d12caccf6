// The claim store's payments: the insurer's payments recorded for the current claim (read only).
#pragma once

#include "ClaimList.h"

#include <QDate>

namespace db {
class Connection;
}

namespace comp {

/// One payment of the claim.
class ClaimPaymentItem {
public:
    QString PaymentORNumber() const { return orNumber_; }
    QDate PaymentDatePaid() const { return datePaid_; }
    Money PaymentAmount() const { return amount_; }
    /// The tax withheld from the payment.
    Money PaymentTax() const { return tax_; }
    /// The payment's number within its claim (`PaymentOrder`): what tells two payments of one amount apart.
    int PaymentOrder() const { return order_; }

private:
    friend class ClaimPaymentsRecord;
    int order_ = 0;
    QString orNumber_;
    QDate datePaid_;
    Money amount_, tax_;
};

/// The payments of the current claim (`Medicare.tbMedPayment`) in their order; written only by the
/// payment procedures.
class ClaimPaymentsRecord {
public:
    /// What the payments count toward the claim (`database::balance::paidBy` of each).
    Money ClaimTotalPaid() const;
    const ClaimList<ClaimPaymentItem>& PaymentItems() const { return items_; }

    void clear() { items_.clear(); }
    void load(db::Connection& c, const QString& idNum);

private:
    ClaimList<ClaimPaymentItem> items_;
};

}  // namespace comp
