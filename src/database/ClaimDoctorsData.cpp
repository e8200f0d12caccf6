// The doctors of a claim (Medicare.tbMedDoctors) and their daily-discharge dates (tbMedicOutDischarges)..
#include "ClaimDoctorsData.h"

#include "Connection.h"
#include "Recordset.h"

namespace database::claimdoctors {

namespace {

Money sumOfPayments(db::Connection& c, const QString& where, const QString& value, const QString& caller) {
    const db::Recordset rs = c.query(
        QStringLiteral("SELECT COALESCE(SUM(COALESCE(Payment, 0)), 0) AS Amount FROM Medicare.tbMedDoctors WHERE ") +
            where + QStringLiteral(" = ?"),
        {value.trimmed()}, caller);
    return rs.isEmpty() ? Money() : rs.money(QStringLiteral("Amount"));
}

}  // namespace

Money claimDoctorPayments(db::Connection& c, const QString& idNum) {
    return sumOfPayments(c, QStringLiteral("IDNum"), idNum, QStringLiteral("frmPayment.SumDoctorsPayment"));
}

Money receiptDoctorPayments(db::Connection& c, const QString& orNumber) {
    return sumOfPayments(c, QStringLiteral("OrNumber"), orNumber,
                         QStringLiteral("frmPaymentBatchEntry.GetPaymentDoctor"));
}

}  // namespace database::claimdoctors
