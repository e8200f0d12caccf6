// The benefit packages of the dated rate schedule, the claim's saved package and statement share.
#include "Packages.h"

#include "CaseRatesData.h"
#include "ChargesData.h"
#include "ComputedAmountsData.h"
#include "Connection.h"
#include "Recordset.h"

namespace computation::packages {

namespace {

const QString kCaller = QStringLiteral("computation.packages");

// Turns one result row into a Package. The hospital's share is what the professional fee leaves:
// Amount 10,000.00 with PF 3,000.00 gives 7,000.00. The id is kept both trimmed, for comparing,
// and as stored, for offeredPackage's exact match.
Package at(const db::Recordset& rs, int row) {
    const auto text = [&](const char* column) { return db::Recordset::toText(rs.at(row, QLatin1String(column))); };
    const auto money = [&](const char* column) { return Money::fromVariant(rs.at(row, QLatin1String(column))); };
    const auto flag = [&](const char* column) { return rs.at(row, QLatin1String(column)).toInt() != 0; };
    return {text("PackageID").trimmed(), text("Package"),    money("Amount") - money("PF"),
            flag("IsAllowSlashing"),     flag("isZBenefit"), text("PackageID")};
}

}  // namespace

QVector<Package> offered() {
    // No id is given, so the read is not narrowed to one package.
    const db::Recordset rs = database::caserates::offeredPackages(db::shared(), std::nullopt, kCaller);
    QVector<Package> out;
    for (int r = 0; r < rs.rowCount(); ++r) out << at(rs, r);
    return out;
}

std::optional<Package> offeredPackage(const QString& id) {
    const db::Recordset rs = database::caserates::offeredPackages(db::shared(), id, kCaller);
    if (rs.isEmpty()) return std::nullopt;
    return at(rs, 0);
}

std::optional<Package> offeredPackage(const QVector<Package>& offered, const QString& id) {
    // the read matches the stored id exactly (PackageID is never Null)
    for (const Package& p : offered)
        if (p.storedId == id.trimmed()) return p;
    return std::nullopt;
}

std::optional<Money> hospitalShare(const QString& id) {
    const auto package = database::caserates::packageAmount(db::shared(), id, kCaller);
    // A missing package stays distinct from one whose share is 0.00.
    if (!package) return std::nullopt;
    return package->amount - package->pf;
}

QString savedPackageId(const QString& key) {
    const auto saved = database::computed::savedCaseRates(db::shared(), key, kCaller);
    // Falls back in steps: no saved computation gives "1", a filled package id wins, then the
    // first code, and "1" again when both are empty.
    if (!saved) return kNone;
    if (!saved->packageId.isEmpty()) return saved->packageId;
    return saved->firstCode.isEmpty() ? kNone : saved->firstCode;
}

Money statementShare(const QString& key, bool roomAndBoardToo) {
    // The flag picks the statement part: every revenue, or those beyond room and board.
    return database::charges::statementAmount(
        db::shared(), key,
        roomAndBoardToo ? database::charges::StatementPart::All : database::charges::StatementPart::BeyondRoom,
        kCaller);
}

}  // namespace computation::packages
