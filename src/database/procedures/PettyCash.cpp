// Procedures of the over-payment entry: a claim's refundable over payment and its latest allocation.
// Tables: Medicare.tbMedPayment, tbmedpettycash.
#include "Connection.h"
#include "Procedures.h"
#include "Registration.h"

namespace database::procedures {

namespace {

using db::Connection;
using db::ProcArgs;
using db::Recordset;

// The claim's refundable over payment: `Payments` the total paid (the payments' amounts),
// `TotalRefunded` the over payments recorded on its payments (each stored once, on its payment),
// `refund` what its allocations already hold and `Deductions` the payments' tax. No row for a claim
// without a payment.
Recordset MedicRep_LoadRefundablePayment(Connection& c, const ProcArgs& a) {
    return c.query(
        QStringLiteral("SELECT COALESCE(SUM(COALESCE(p.Amount, 0)), 0) AS Payments, "
                       "COALESCE(SUM(COALESCE(p.RefundAmount, 0)), 0) AS TotalRefunded, "
                       "(SELECT COALESCE(SUM(COALESCE(x.RefundAmount, 0)), 0) FROM Medicare.tbmedpettycash x "
                       " WHERE x.IDNum = ?) AS refund, "
                       "COALESCE(SUM(COALESCE(p.Tax, 0)), 0) AS Deductions "
                       "FROM Medicare.tbMedPayment p WHERE p.IDNum = ? GROUP BY p.IDNum"),
        {a.text(0).trimmed(), a.text(0).trimmed()}, QStringLiteral("MedicRep_LoadRefundablePayment"));
}

// The claim's latest allocation (the highest allocation number).
Recordset Medic_GetPettycash(Connection& c, const ProcArgs& a) {
    return c.query(QStringLiteral("SELECT DatePaid, ORNumber, paymentfor, Entry FROM Medicare.tbmedpettycash "
                                  "WHERE IDNum = ? ORDER BY AllocationNo DESC LIMIT 1"),
                   {a.text(0).trimmed()}, QStringLiteral("Medic_GetPettycash"));
}

}  // namespace

void registerPettyCash(db::ProcedureRegistry& r) {
    r.add(QStringLiteral("MedicRep_LoadRefundablePayment"), MedicRep_LoadRefundablePayment);
    r.add(QStringLiteral("Medic_GetPettycash"), Medic_GetPettycash);
}

}  // namespace database::procedures
