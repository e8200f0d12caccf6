// The case-rate table of a claim and the shares of a case rate.
#include "CaseRatesData.h"

#include "Connection.h"
#include "DbError.h"
#include "Recordset.h"

#include <QRegularExpression>

namespace database::caserates {

QString table(db::Connection& c, const QString& suffix) {
    static const QString base = QStringLiteral("tbmedpackage_New");
    if (suffix.isEmpty()) return QStringLiteral("Medicare.") + base;
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_]+$"));
    if (!plain.match(suffix).hasMatch() || !c.tableExists(QStringLiteral("Medicare"), base + suffix))
        throw db::DbError(QStringLiteral("No dated case-rate table for the suffix the claim's date gives."), {}, {},
                          QStringLiteral("caserates::table"));
    return QStringLiteral("Medicare.") + base + suffix;
}

QString suffixOf(db::Connection& c, const QString& claimKey) {
    const db::Recordset rs = c.call(QStringLiteral("Medicare..fn_GetDateCaseRate"), {claimKey});
    if (rs.isEmpty() || rs.flag(QStringLiteral("RetValue"), false)) return {};
    return rs.text(QStringLiteral("DateValue"));
}

Money CaseRate::secondHospital() const {
    return hciPercentage == 100 ? medRoomBoard : amount.times(hciPercentage / 100.0);
}

Money CaseRate::secondFee() const { return pfPercentage == 100 ? pf : amount.times(pfPercentage / 100.0); }

CaseRate find(db::Connection& c, const QString& suffix, const QString& code, const QString& packageId) {
    const db::Recordset rs = c.query(
        QStringLiteral("SELECT Package, PackageID, Amount, PF, MedRoomBoard, HCIPercentage, PFPercentage FROM ") +
            table(c, suffix) + QStringLiteral(" WHERE Code = ? AND isACR = 1 ORDER BY PackageID"),
        {code.trimmed()}, QStringLiteral("caserates::find"));
    if (rs.isEmpty()) return {};
    int row = 0;
    const QString wanted = packageId.trimmed();
    if (!wanted.isEmpty() && wanted != QLatin1String("1"))
        for (int i = 0; i < rs.rowCount(); ++i)
            if (db::Recordset::toText(rs.at(i, QStringLiteral("PackageID"))).trimmed() == wanted) row = i;
    auto text = [&](const char* col) {
        const QVariant v = rs.at(row, QLatin1String(col));
        return v.isNull() ? QStringLiteral("1") : db::Recordset::toText(v);
    };
    auto money = [&](const char* col) { return Money::fromVariant(rs.at(row, QLatin1String(col))); };
    CaseRate r;
    r.found = true;
    r.package = text("Package");
    r.packageId = text("PackageID").trimmed();
    r.amount = money("Amount");
    r.pf = money("PF");
    r.medRoomBoard = money("MedRoomBoard");
    r.hciPercentage = money("HCIPercentage").toDouble();
    r.pfPercentage = money("PFPercentage").toDouble();
    return r;
}

bool canMultiple(db::Connection& c, const QString& suffix, const QString& packageId, const QString& caller) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT COALESCE(canMultiple, 0) AS canMultiple FROM %1 WHERE PackageID = ?")
                    .arg(table(c, suffix)),
                {packageId.trimmed()}, caller);
    return !rs.isEmpty() && rs.flag(QStringLiteral("canMultiple"));
}

std::optional<std::array<Money, 3>> superCatastrophicRates(db::Connection& c, const QString& caller) {
    const db::Recordset d =
        c.query(QStringLiteral(
                    "SELECT RoomAndBoard, Drugs, Others FROM Medicare.tbMedRates WHERE Category = 'D' AND Type = '1'"),
                {}, caller);
    if (d.isEmpty()) return std::nullopt;
    return std::array<Money, 3>{d.money(QStringLiteral("RoomAndBoard")), d.money(QStringLiteral("Drugs")),
                                d.money(QStringLiteral("Others"))};
}

db::Recordset offeredPackages(db::Connection& c, const std::optional<QString>& packageId, const QString& caller) {
    const QString columns = QStringLiteral(
        "SELECT COALESCE(Package, '1') AS Package, COALESCE(PackageID, '1') AS PackageID, COALESCE(Amount, 0) AS "
        "Amount, COALESCE(PF, 0) AS PF, COALESCE(IsAllowSlashing, 0) AS IsAllowSlashing, COALESCE(isZBenefit, 0) AS "
        "isZBenefit FROM Medicare.tbMedPackage WHERE Status = 1");
    if (packageId) return c.query(columns + QStringLiteral(" AND PackageID = ?"), {packageId->trimmed()}, caller);
    return c.query(columns + QStringLiteral(" ORDER BY PackageID"), {}, caller);
}

std::optional<PackageAmount> packageAmount(db::Connection& c, const QString& packageId, const QString& caller) {
    const db::Recordset rs = c.query(QStringLiteral("SELECT COALESCE(Amount, 0) AS Amount, COALESCE(PF, 0) AS PF FROM "
                                                    "Medicare.tbMedPackage WHERE PackageID = ?"),
                                     {packageId.trimmed()}, caller);
    if (rs.isEmpty()) return std::nullopt;
    return PackageAmount{rs.money(QStringLiteral("Amount")), rs.money(QStringLiteral("PF"))};
}

}  // namespace database::caserates
