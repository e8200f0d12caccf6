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

/// The hospital-claim answer saved with the claim's computation (isPTB of Medicare.tbMedActual, "" when
/// Null); nullopt without a computation.
std::optional<QString> ptbAnswer(db::Connection& c, const QString& idNum);
/// The user who saved the claim's computation; "" when none.
QString savedBy(db::Connection& c, const QString& idNum);
/// Whether the claim's computation names a first case rate (FirstICDRVS not empty).
bool hasFirstCaseRate(db::Connection& c, const QString& idNum);
/// Whether the claim has a saved computation.
bool hasComputation(db::Connection& c, const QString& idNum);

/// The case-rate values a computation saves.
enum class SavedValue { FirstICDRVS, SecondICDRVS, FirstMultiplier, SecondMultiplier, PackageID, PackageIDSecondary };
/// One case-rate value of the claim's computation as stored (a Null stays Null); invalid without a row.
QVariant savedValue(db::Connection& c, const QString& idNum, SavedValue which);

/// The name of the package of the claim's computation (Medicare.tbMedPackage), "NONE" when the package is
/// not in the list; "" without a computation.
QString packageName(db::Connection& c, const QString& idNum);

/// Whether the claim's slashing (Medicare.Medic_Compensable) distributed the non-compensable drugs and
/// supplies (positions '2' and '3'), as its first such row says.
bool isSlashingDistributed(db::Connection& c, const QString& idNum);

}  // namespace database::computed
