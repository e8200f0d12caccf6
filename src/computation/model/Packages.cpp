// The benefit packages of the dated rate schedule, the claim's saved package and statement share.
#include "Packages.h"

#include "Connection.h"
#include "Recordset.h"

namespace computation::packages {

namespace {

const QString kCaller = QStringLiteral("computation.packages");
const QString kColumns = QStringLiteral(
    "SELECT COALESCE(Package, '1') AS Package, COALESCE(PackageID, '1') AS PackageID, COALESCE(Amount, 0) AS Amount, "
    "COALESCE(PF, 0) AS PF, COALESCE(IsAllowSlashing, 0) AS IsAllowSlashing, COALESCE(isZBenefit, 0) AS isZBenefit "
    "FROM Medicare.tbMedPackage WHERE Status = 1");

Package at(const db::Recordset& rs, int row) {
    const auto text = [&](const char* column) { return db::Recordset::toText(rs.at(row, QLatin1String(column))); };
    const auto money = [&](const char* column) { return Money::fromVariant(rs.at(row, QLatin1String(column))); };
    const auto flag = [&](const char* column) { return rs.at(row, QLatin1String(column)).toInt() != 0; };
    return {text("PackageID").trimmed(), text("Package"), money("Amount") - money("PF"), flag("IsAllowSlashing"),
            flag("isZBenefit")};
}

}  // namespace

QVector<Package> offered() {
    const db::Recordset rs = db::shared().query(kColumns + QStringLiteral(" ORDER BY PackageID"), {}, kCaller);
    QVector<Package> out;
    for (int r = 0; r < rs.rowCount(); ++r) out << at(rs, r);
    return out;
}

std::optional<Package> offeredPackage(const QString& id) {
    const db::Recordset rs =
        db::shared().query(kColumns + QStringLiteral(" AND PackageID = ?"), {id.trimmed()}, kCaller);
    if (rs.isEmpty()) return std::nullopt;
    return at(rs, 0);
}

std::optional<Money> hospitalShare(const QString& id) {
    const db::Recordset rs = db::shared().query(
        QStringLiteral("SELECT COALESCE(Amount, 0) AS Amount, COALESCE(PF, 0) AS PF FROM Medicare.tbMedPackage "
                       "WHERE PackageID = ?"),
        {id.trimmed()}, kCaller);
    if (rs.isEmpty()) return std::nullopt;
    return rs.money(QStringLiteral("Amount")) - rs.money(QStringLiteral("PF"));
}

QString savedPackageId(const QString& key) {
    const db::Recordset rs = db::shared().query(
        QStringLiteral("SELECT COALESCE(PackageID, '') AS PackageID, COALESCE(FirstICDRVS, '') AS FirstICDRVS "
                       "FROM Medicare.tbMedActual WHERE IDNum = ?"),
        {key.trimmed()}, kCaller);
    if (rs.isEmpty()) return kNone;
    const QString package = rs.text(QStringLiteral("PackageID")).trimmed();
    if (!package.isEmpty()) return package;
    const QString older = rs.text(QStringLiteral("FirstICDRVS")).trimmed();
    return older.isEmpty() ? kNone : older;
}

Money statementShare(const QString& key, bool roomAndBoardToo) {
    const db::Recordset rs = db::shared().query(
        QStringLiteral("SELECT COALESCE(SUM(PHICAmount), 0) AS PHICAmount FROM Medicare.tbMedSOA WHERE IDNum = ?") +
            (roomAndBoardToo ? QString() : QStringLiteral(" AND RevenueID <> 'RA'")),
        {key}, kCaller);
    return rs.isEmpty() ? Money() : rs.money(QStringLiteral("PHICAmount"));
}

}  // namespace computation::packages
