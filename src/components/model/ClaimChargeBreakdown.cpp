// The claim store's charge breakdown: `Medicare.tbMedClaim`.
#include "ClaimChargeBreakdown.h"

#include "ClaimList.h"
#include "Connection.h"

namespace comp {

namespace {
// The columns of tbMedClaim in the order column by column, category by category.
QStringList columns() {
    static const QStringList prefixes{QStringLiteral("Actual"), QStringLiteral("Med"), QStringLiteral("Pat")};
    static const QStringList categories{QStringLiteral("RoomBoard"), QStringLiteral("Drug"), QStringLiteral("Others"),
                                        QStringLiteral("OR"), QStringLiteral("Outside")};
    QStringList out;
    for (const QString& p : prefixes)
        for (const QString& c : categories) out << p + c;
    return out;
}
}  // namespace

bool ChargeBreakdownRecord::LoadChargeBreakdown(const QString& idNum) {
    clear();
    const QStringList cols = columns();
    const db::Recordset rs = db::shared().query(
        QStringLiteral("SELECT %1 FROM Medicare.tbMedClaim WHERE IDNum = ?").arg(cols.join(QStringLiteral(", "))),
        {idNum.trimmed()}, QStringLiteral("ClaimLibrary.LoadChargeBreakdown"));
    if (rs.isEmpty()) return false;
    for (int i = 0; i < cols.size(); ++i) set(Column(i / 5), Category(i % 5), rs.money(cols[i]));
    return true;
}

void ChargeBreakdownRecord::save(db::Connection& c, const QString& idNum) const {
    const QStringList cols = columns();
    QVariantList values;
    for (int i = 0; i < cols.size(); ++i) values << db::money(amount(Column(i / 5), Category(i % 5)));
    c.execute(c.dialect().upsert(QStringLiteral("Medicare.tbMedClaim"), QStringList{QStringLiteral("IDNum")} + cols,
                                 {QStringLiteral("IDNum")}),
              QVariantList{idNum} + values, QStringLiteral("ClaimLibrary.SaveClaim charge breakdown"));
}

}  // namespace comp
