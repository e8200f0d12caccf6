// A claim's computed amounts.
#include "ComputedAmountsData.h"

#include "Connection.h"
#include "Recordset.h"

namespace database::computed {

bool hasListedPackage(db::Connection& c, const QString& idNum) {
    return !c.query(QStringLiteral("SELECT 1 AS Found FROM Medicare.tbMedPackage a JOIN Medicare.tbMedActual b "
                                   "ON a.PackageID = b.PackageID WHERE b.IDNum = ?"),
                    {idNum.trimmed()}, QStringLiteral("frmPaymentBatchEntry.GetPAllocation"))
                .isEmpty();
}

std::optional<InsurerShares> insurerShares(db::Connection& c, const QString& idNum) {
    const db::Recordset rs = c.query(
        QStringLiteral("SELECT MedRoomBoard, MedDrug, MedOthers, MedOR FROM Medicare.tbMedActual WHERE IDNum = ?"),
        {idNum.trimmed()}, QStringLiteral("frmPayment.GetPaymentAllocation"));
    if (rs.isEmpty()) return std::nullopt;
    return InsurerShares{rs.money(QStringLiteral("MedRoomBoard")), rs.money(QStringLiteral("MedDrug")),
                         rs.money(QStringLiteral("MedOthers")), rs.money(QStringLiteral("MedOR"))};
}

QString computationKey(db::Connection& c, const QString& idNum) {
    const db::Recordset rs = c.query(QStringLiteral("SELECT IDNum FROM Medicare.tbMedActual WHERE IDNum = ?"), {idNum},
                                     QStringLiteral("ClaimForm5.GetIDNUM"));
    return rs.isEmpty() ? QString() : rs.text(QStringLiteral("IDNum"));
}

}  // namespace database::computed
