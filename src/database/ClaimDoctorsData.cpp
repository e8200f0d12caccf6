// The doctors of a claim (Medicare.tbMedDoctors) and their daily-discharge dates (tbMedicOutDischarges)..
#include "ClaimDoctorsData.h"

#include "Connection.h"
#include "Recordset.h"

namespace database::claimdoctors {

Money actualPFTotal(db::Connection& c, const QString& key) {
    const db::Recordset rs =
        c.query(QStringLiteral(
                    "SELECT COALESCE(SUM(COALESCE(ActualPF, 0)), 0) AS PF FROM Medicare.tbMedDoctors WHERE IDNum = ?"),
                {key}, QStringLiteral("GetTotalActualPF"));
    return rs.isEmpty() ? Money() : rs.money(QStringLiteral("PF"));
}

Money actualPFWithBilling(db::Connection& c, const QString& key, bool inPatientBill) {
    const QString bill =
        inPatientBill ? QStringLiteral("Billing.tbBillDailyBill") : QStringLiteral("Billing.tbBillOPDailyOut");
    const db::Recordset rs = c.query(
        QStringLiteral("SELECT COALESCE((SELECT SUM(ActualPF) FROM Medicare.tbMedDoctors WHERE IDNum = ?), 0)"
                       " + COALESCE((SELECT SUM(Amount) FROM %1 WHERE RevenueID = 'MD' AND IDNum = ?), 0) AS PF")
            .arg(bill),
        {key, key}, QStringLiteral("GetTotalPFWithBilling"));
    return rs.isEmpty() ? Money() : rs.money(QStringLiteral("PF"));
}

}  // namespace database::claimdoctors
