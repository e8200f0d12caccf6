// The claim store's payments: the claim's rows of the payment table.
#include "ClaimPayments.h"

#include "ClaimBalance.h"
#include "Connection.h"

namespace comp {

Money ClaimPaymentsRecord::ClaimTotalPaid() const {
    Money total;
    for (int i = 1; i <= items_.Count(); ++i)
        total += database::balance::paidBy(items_.Item(i).PaymentAmount(), items_.Item(i).PaymentTax());
    return total;
}

void ClaimPaymentsRecord::load(db::Connection& c, const QString& idNum) {
    items_.clear();
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT PaymentOrder, ORNumber, DatePaid, Amount, Tax FROM Medicare.tbMedPayment "
                               "WHERE IDNum = ? ORDER BY PaymentOrder"),
                {idNum}, QStringLiteral("ClaimLibrary.OpenClaim payments"));
    for (int r = 0; r < rs.rowCount(); ++r) {
        ClaimPaymentItem& item = items_.place(r + 1);
        item.order_ = rs.at(r, QStringLiteral("PaymentOrder")).toInt();
        item.orNumber_ = db::Recordset::toText(rs.at(r, QStringLiteral("ORNumber")));
        item.datePaid_ = db::Recordset::toDateTime(rs.at(r, QStringLiteral("DatePaid"))).date();
        item.amount_ = Money::fromVariant(rs.at(r, QStringLiteral("Amount")));
        item.tax_ = Money::fromVariant(rs.at(r, QStringLiteral("Tax")));
    }
}

}  // namespace comp
