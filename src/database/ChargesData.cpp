// A claim's charges.
#include "ChargesData.h"

#include "ClaimKey.h"
#include "Connection.h"
#include "Recordset.h"

namespace database::charges {

Money cfChargeAmount(db::Connection& c, const QString& key) {
    const QString table = claimkey::isInPatient(key) ? QStringLiteral("Billing.tbBillDailyBill")
                                                     : QStringLiteral("Billing.tbBillOPDailyOut");
    const db::Recordset rs = c.query(QStringLiteral("SELECT ABS(COALESCE(Amount, 0)) AS Amount FROM ") + table +
                                         QStringLiteral(" WHERE IDNum = ? AND RevenueID = 'CF'"),
                                     {claimkey::normalized(key)}, QStringLiteral("GetCFChargeAmount"));
    return rs.isEmpty() ? Money() : rs.money(QStringLiteral("Amount"));
}

Money doctorHMOCharge(db::Connection& c, const QString& key, const QString& doctorCode) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT COALESCE(HMO, 0) AS HMO FROM Billing.tbBillHMOChargesDetailed "
                               "WHERE IDNum = ? AND ItemID = ? AND RevenueID = 'MD'"),
                {key.trimmed(), doctorCode.trimmed()}, QStringLiteral("GetDoctorHMOCharge"));
    return rs.isEmpty() ? Money() : rs.money(QStringLiteral("HMO"));
}

Money doctorFeeCharge(db::Connection& c, const QString& key, const QString& doctorCode) {
    const QString k = key.trimmed(), d = doctorCode.trimmed();
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT Amount FROM ("
                               "SELECT 1 AS Part, COALESCE(Amount, 0) AS Amount FROM Billing.tbBillDailyBill "
                               "WHERE IDNum = ? AND ItemID = ? AND RevenueID = 'FD' "
                               "UNION ALL "
                               "SELECT 2 AS Part, COALESCE(Amount, 0) AS Amount FROM Billing.tbBillOPDailyOut "
                               "WHERE IDNum = ? AND ItemID = ? AND RevenueID = 'FD') AS FeeLines ORDER BY Part"),
                {k, d, k, d}, QStringLiteral("GetDoctorFeeCharge"));
    return rs.isEmpty() ? Money() : rs.money(QStringLiteral("Amount"));
}

std::optional<Money> actualOutside(db::Connection& c, const QString& key) {
    const db::Recordset rs = c.query(
        QStringLiteral("SELECT COALESCE(ActualOutside, 0) AS ActualOutside FROM Medicare.tbMedClaim WHERE IDNum = ?"),
        {key}, QStringLiteral("GetActualOutside"));
    if (rs.isEmpty()) return std::nullopt;
    return rs.money(QStringLiteral("ActualOutside"));
}

void deleteSOA(db::Connection& c, const QString& key) {
    c.execute(QStringLiteral("DELETE FROM Medicare.tbMedSOA WHERE IDNum = ?"), {key},
              QStringLiteral("DeleteSOAComputation"));
}

}  // namespace database::charges
