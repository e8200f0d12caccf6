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

QList<CategoryRates> memberTypeRates(db::Connection& c, const QString& memberType) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT Category, RoomAndBoard, Drugs, Others FROM Medicare.tbMedRates WHERE Type = ?"),
                {memberType}, QStringLiteral("MedicareTypeLibrary.LoadMemberTypeRates"));
    QList<CategoryRates> rates;
    for (int r = 0; r < rs.rowCount(); ++r)
        rates << CategoryRates{db::Recordset::toText(rs.at(r, QStringLiteral("Category"))),
                               Money::fromVariant(rs.at(r, QStringLiteral("RoomAndBoard"))),
                               Money::fromVariant(rs.at(r, QStringLiteral("Drugs"))),
                               Money::fromVariant(rs.at(r, QStringLiteral("Others")))};
    return rates;
}

QList<FixedRate> orFixedRates(db::Connection& c, const QString& memberType) {
    const db::Recordset rs = c.query(
        QStringLiteral("SELECT Item, Amount FROM Medicare.tbMedORFixedRates WHERE Type = ? ORDER BY Item, CaseType"),
        {memberType}, QStringLiteral("MedicareTypeLibrary.LoadMemberTypeRates"));
    QList<FixedRate> rates;
    for (int r = 0; r < rs.rowCount(); ++r)
        rates << FixedRate{rs.at(r, QStringLiteral("Item")).toInt(),
                           Money::fromVariant(rs.at(r, QStringLiteral("Amount")))};
    return rates;
}

}  // namespace database::caserates
