// A claim's charges.
#include "ChargesData.h"

#include "Connection.h"
#include "Recordset.h"

namespace database::charges {

namespace {
// The columns of tbMedClaim share by share, category by category.
QStringList breakdownColumns() {
    static const QStringList prefixes{QStringLiteral("Actual"), QStringLiteral("Med"), QStringLiteral("Pat")};
    static const QStringList categories{QStringLiteral("RoomBoard"), QStringLiteral("Drug"), QStringLiteral("Others"),
                                        QStringLiteral("OR"), QStringLiteral("Outside")};
    QStringList out;
    for (const QString& p : prefixes)
        for (const QString& c : categories) out << p + c;
    return out;
}
}  // namespace

std::optional<ChargeBreakdown> readChargeBreakdown(db::Connection& c, const QString& idNum) {
    const QStringList cols = breakdownColumns();
    const db::Recordset rs = c.query(
        QStringLiteral("SELECT %1 FROM Medicare.tbMedClaim WHERE IDNum = ?").arg(cols.join(QStringLiteral(", "))),
        {idNum}, QStringLiteral("ClaimLibrary.LoadChargeBreakdown"));
    if (rs.isEmpty()) return std::nullopt;
    ChargeBreakdown a{};
    for (int i = 0; i < cols.size(); ++i) a[size_t(i / 5)][size_t(i % 5)] = rs.money(cols[i]);
    return a;
}

void writeChargeBreakdown(db::Connection& c, const QString& idNum, const ChargeBreakdown& amounts) {
    const QStringList cols = breakdownColumns();
    QVariantList values{idNum};
    for (int i = 0; i < cols.size(); ++i) values << db::money(amounts[size_t(i / 5)][size_t(i % 5)]);
    c.execute(c.dialect().upsert(QStringLiteral("Medicare.tbMedClaim"), QStringList{QStringLiteral("IDNum")} + cols,
                                 {QStringLiteral("IDNum")}),
              values, QStringLiteral("ClaimLibrary.SaveClaim charge breakdown"));
}

std::optional<std::array<Money, 4>> chargeWorkTotals(db::Connection& c, const QString& idNum, const QString& user) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT Position, SUM(Amount) AS Total FROM REPORTS.rpt_ChargeWork "
                               "WHERE IDNum = ? AND UserID = ? AND Position IN ('1', '2', '3', '4') GROUP BY Position"),
                {idNum, user}, QStringLiteral("ClaimLibrary.LoadActualCharges"));
    if (rs.isEmpty()) return std::nullopt;
    std::array<Money, 4> totals{};
    for (int r = 0; r < rs.rowCount(); ++r) {
        const int position = rs.at(r, QStringLiteral("Position")).toString().toInt();
        totals[size_t(position - 1)] = Money::fromVariant(rs.at(r, QStringLiteral("Total")));
    }
    return totals;
}

}  // namespace database::charges
