// The insurer's benefit packages of the dated rate schedule (Medicare.tbMedPackage) as the
// computation screens offer them, the claim's saved package and statement-of-account share, and the
// choice of the Parts III and IV report. No widgets. docs/computation-dated.md.
#pragma once

#include "Money.h"

#include <QString>
#include <QVector>

#include <optional>

namespace computation::packages {

/// The package id that stands for no package.
inline const QString kNone = QStringLiteral("1");

/// One package as the lists show it.
struct Package {
    QString id;
    QString name;
    Money hospitalShare;  // Amount − PF
    bool allowSlashing = false;
    bool zBenefit = false;
    QString storedId;  // the PackageID as stored (`id` is trimmed)
};

/// The packages offered (Status 1), in the server's order.
QVector<Package> offered();
/// The offered package of that id.
std::optional<Package> offeredPackage(const QString& id);
/// The package of that id among packages already read with offered(): what offeredPackage(id) answers
/// while none has changed, without reading them again.
std::optional<Package> offeredPackage(const QVector<Package>& offered, const QString& id);
/// The hospital share (Amount − PF, to the centavo) of a package, offered or not; nullopt without a row.
std::optional<Money> hospitalShare(const QString& id);
/// The claim's saved package: its PackageID, else (a claim saved by an older screen) its FirstICDRVS,
/// else none ("1").
QString savedPackageId(const QString& key);
/// The insurer's share the claim's statement of account allocates (room and board's revenue left out,
/// unless `roomAndBoardToo`: the visit counts every revenue).
Money statementShare(const QString& key, bool roomAndBoardToo = false);

/// The Parts III and IV report of a print, and its variant (0 none).
struct PartsChoice {
    int whatReport = 2;
    int reportType = 0;
};
/// The first matching row of the print's table: distribution off → 2; `byDistributedPackage` (the client
/// option partsByDistributedPackage) with a distributed claim → 2/1 for package "4", else 61; the Package
/// box ticked → 72; `byDistributedPackage` with package "4" → 2/1; else 2.
/// `distributed` is asked only where the table needs it.
template <typename Distributed>
PartsChoice partsThreeAndFour(bool distributeSlashing, bool byDistributedPackage, Distributed distributed,
                              const QString& packageId, bool packageTicked) {
    const bool four = packageId == QLatin1String("4");
    if (!distributeSlashing) return {2, 0};
    if (byDistributedPackage && distributed()) return four ? PartsChoice{2, 1} : PartsChoice{61, 0};
    if (packageTicked) return {72, 0};
    if (byDistributedPackage && four) return {2, 1};
    return {2, 0};
}

/// The visit's Parts III and IV: with distributed slashing, `byDistributedPackage` and a distributed claim,
/// 2/1 for package "4", else 61; in every other case 2.
template <typename Distributed>
PartsChoice visitPartsThreeAndFour(bool distributeSlashing, bool byDistributedPackage, Distributed distributed,
                                   const QString& packageId) {
    if (distributeSlashing && byDistributedPackage && distributed())
        return packageId == QLatin1String("4") ? PartsChoice{2, 1} : PartsChoice{61, 0};
    return {2, 0};
}

}  // namespace computation::packages
