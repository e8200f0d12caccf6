// The claim store's charges object: preparation through the claim entry procedures, totals by category.
#include "ClaimCharges.h"

#include "ClaimKey.h"
#include "Connection.h"

namespace comp {

void ClaimChargesRecord::PrepareActualCharges(const QString& idNum, const QString& userId) {
    const QString key = claimkey::normalized(idNum);
    db::Connection& c = db::shared();
    c.call(QStringLiteral("Medicare..Medic_CreateTempTable"), {key, userId});
    c.call(claimkey::isInPatient(key) ? QStringLiteral("Medicare..Medic_AutoComputeCharges")
                                      : QStringLiteral("Medicare..Medic_AutoComputeChargesOP"),
           {key, userId});
}

bool ClaimChargesRecord::LoadActualCharges(const QString& idNum, const QString& userId, int) {
    for (Money& m : a_) m = Money();
    const db::Recordset rs = db::shared().query(
        QStringLiteral("SELECT Position, SUM(Amount) AS Total FROM REPORTS.rpt_ChargeWork "
                       "WHERE IDNum = ? AND UserID = ? AND Position IN ('1', '2', '3', '4') GROUP BY Position"),
        {idNum.trimmed(), userId.trimmed()}, QStringLiteral("ClaimLibrary.LoadActualCharges"));
    for (int r = 0; r < rs.rowCount(); ++r) {
        const int position = rs.at(r, QStringLiteral("Position")).toString().toInt();
        a_[position - 1] = Money::fromVariant(rs.at(r, QStringLiteral("Total")));
    }
    return !rs.isEmpty();
}

}  // namespace comp
