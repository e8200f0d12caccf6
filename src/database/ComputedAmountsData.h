// A claim's computed amounts: the saved computation (Medicare.tbMedActual, tbMedActual_Package), its doctors' fees
// (tbMedActualDoctor), its credit memo (tbMedCM), its compensable items (Medic_Compensable) and the tentative rows
// (Medic_DumpActual). The statements that read and write them, as named functions with typed arguments and results.
#pragma once

#include "Money.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <optional>

namespace db {
class Connection;
class Recordset;
}  // namespace db

namespace database::computed {

/// Whether the claim's saved computation (Medicare.tbMedActual) names a package that is in the package
/// table (Medicare.tbMedPackage).
bool hasListedPackage(db::Connection& c, const QString& idNum);

/// The insurer's four shares of the claim's saved computation (`MedRoomBoard`, `MedDrug`, `MedOthers`,
/// `MedOR` of Medicare.tbMedActual); none when the claim has no saved computation.
struct InsurerShares {
    Money roomBoard, drugs, others, operatingRoom;
};
std::optional<InsurerShares> insurerShares(db::Connection& c, const QString& idNum);

/// The key of the claim's saved computation (Medicare.tbMedActual) as stored; "" when the claim has none.
QString computationKey(db::Connection& c, const QString& idNum);

}  // namespace database::computed
