// A claim's charges.
#include "ChargesData.h"

#include "Connection.h"
#include "Recordset.h"

namespace database::charges {

namespace {
QString billOf(bool inPatientBill) {
    return inPatientBill ? QStringLiteral("Billing.tbBillDailyBill") : QStringLiteral("Billing.tbBillOPDailyOut");
}

std::optional<double> quantity(const db::Recordset& rs) {
    if (rs.isEmpty() || rs.isNull(QStringLiteral("Quantity"))) return std::nullopt;
    return rs.number(QStringLiteral("Quantity"));
}
}  // namespace

std::optional<double> sessionCount(db::Connection& c, const QString& key) {
    return quantity(c.query(
        QStringLiteral("SELECT SUM(s.Quantity) AS Quantity FROM Inventory.TBINVSTOCKCARD s "
                       "LEFT OUTER JOIN Build_File.tbcoRevenueCode rc ON s.LocationID = rc.LocationID "
                       "WHERE s.IDNUM = ? AND s.PackageID IS NULL AND COALESCE(s.Status, '') = '' "
                       "AND SUBSTR(COALESCE(s.RefNum, ''), 1, 2) NOT IN ('OR', 'AS', 'CC', 'AC') "
                       "AND (CASE WHEN COALESCE(s.LocationID, '') = '' THEN s.RevenueID ELSE rc.RevenueID END) = 'KS'"),
        {key}, QStringLiteral("GetSessionCountText")));
}

std::optional<double> bloodBagCount(db::Connection& c, const QString& key, bool inPatientBill) {
    return quantity(c.query(QStringLiteral("SELECT SUM(COALESCE(a.Quantity, 0)) AS Quantity FROM %1 a "
                                           "LEFT OUTER JOIN Build_File.tbCoLabExam b ON a.ItemID = b.LabExamID "
                                           "WHERE a.RevenueID = 'LB' AND a.IDNum = ? AND b.MedicareType = '2'")
                                .arg(billOf(inPatientBill)),
                            {key}, QStringLiteral("GetBloodBagCountText")));
}

bool hasEmergencyCharges(db::Connection& c, const QString& key, bool inPatientBill) {
    return !c.query(QStringLiteral("SELECT 1 FROM %1 WHERE RevenueID IN ('EA', 'EC') AND IDNum = ?")
                        .arg(billOf(inPatientBill)),
                    {key}, QStringLiteral("HasEAECCharges"))
                .isEmpty();
}

bool hasBloodComponent(db::Connection& c, const QString& key) {
    static const QString items =
        QStringLiteral("('1938', '1939', '1937', '1936', '1935', '228', '229', '230', '234', '235')");
    return !c.query(QStringLiteral(
                        "SELECT IDNum FROM Billing.tbBillDailyBill WHERE IDNum = ? AND ItemID IN %1 AND RevenueID = "
                        "'LB' UNION ALL SELECT IDNum FROM Billing.tbBillOPDailyOut WHERE IDNum = ? AND ItemID IN %1 "
                        "AND RevenueID = 'LB'")
                        .arg(items),
                    {key, key}, QStringLiteral("GetBloodComponentTag"))
                .isEmpty();
}

}  // namespace database::charges
