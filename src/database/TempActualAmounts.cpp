// A claim's actual amounts of one user's work rows.
#include "TempActualAmounts.h"

#include "Connection.h"
#include "Recordset.h"

namespace database {

// Chooses which of two work tables holds a claim's amounts for one user, and sums them by
// position. The choice rests on whether the user has a row of the claim in Medic_DumpCompensable,
// compensable or not, so a user who tagged the whole claim non-compensable gets no amounts rather
// than the charge rows. tempActualSource answers the choice as pieces of SQL for a caller to build
// on, while tempActualTotals makes it inside its own statement, so a change to the rule has to be
// made in both.
TempActualSource tempActualSource(db::Connection& c, const QString& key, const QString& user) {
    const bool slashed =
        !c.query(QStringLiteral("SELECT 1 FROM Medicare.Medic_DumpCompensable WHERE IDNum = ? AND UserID = ? LIMIT 1"),
                 {key, user}, QStringLiteral("Medic_GetTempActualMedAmounts"))
             .isEmpty();
    if (slashed)
        return {QStringLiteral("Medicare.Medic_DumpCompensable"),
                QStringLiteral("COALESCE(AmountAllowed, Amount)"),
                QStringLiteral("IDNum = ? AND UserID = ? AND COALESCE(isCompensable, 0) = 0"),
                {key, user}};
    return {QStringLiteral("REPORTS.rpt_ChargeWork"),
            QStringLiteral("Amount"),
            QStringLiteral("IDNum = ? AND UserID = ?"),
            {key, user}};
}

// The claim and user are bound three times: for the slashing sums, the charge sums and the NOT
// EXISTS, which leaves isCompensable out on purpose.
std::array<QVariant, 4> tempActualTotals(db::Connection& c, const QString& key, const QString& user) {
    // the slashing rows' sums, else (the user has none) the charge rows' sums: the rule of
    // tempActualSource in one statement
    const db::Recordset rs = c.query(
        QStringLiteral(
            "SELECT Position, SUM(COALESCE(AmountAllowed, Amount)) AS Total FROM Medicare.Medic_DumpCompensable "
            "WHERE IDNum = ? AND UserID = ? AND COALESCE(isCompensable, 0) = 0 AND Position IN ('1', '2', "
            "'3', '4') GROUP BY Position "
            "UNION ALL SELECT Position, SUM(Amount) AS Total FROM REPORTS.rpt_ChargeWork "
            "WHERE IDNum = ? AND UserID = ? AND Position IN ('1', '2', '3', '4') AND NOT EXISTS "
            "(SELECT 1 FROM Medicare.Medic_DumpCompensable d WHERE d.IDNum = ? AND d.UserID = ?) "
            "GROUP BY Position"),
        {key, user, key, user, key, user}, QStringLiteral("Medic_GetTempActualMedAmounts"));
    std::array<QVariant, 4> totals;
    for (int r = 0; r < rs.rowCount(); ++r) {
        const int position = db::Recordset::toText(rs.at(r, QStringLiteral("Position"))).trimmed().toInt();
        // Position '3' fills totals[2]; a position without a row keeps its invalid QVariant.
        if (position >= 1 && position <= 4) totals[size_t(position - 1)] = rs.at(r, QStringLiteral("Total"));
    }
    return totals;
}

}  // namespace database
