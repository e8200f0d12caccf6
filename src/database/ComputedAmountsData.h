// A claim's computed amounts: the saved computation (Medicare.tbMedActual, tbMedActual_Package), its doctors' fees
// (tbMedActualDoctor), its credit memo (tbMedCM), its compensable items (Medic_Compensable) and the tentative rows
// (Medic_DumpActual). The statements that read and write them, as named functions with typed arguments and results.
#pragma once

#include "Money.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <array>
#include <optional>

namespace db {
class Connection;
class Recordset;
}  // namespace db

namespace database::computed {

/// A claim's saved computation (Medicare.tbMedActual): its amounts as [share][category], the shares actual,
/// the insurer's ("Med") and the patient's ("Pat"), the categories room and board, drugs, others and O.R.;
/// with the relative unit value and the RVS code.
struct SavedComputation {
    std::array<std::array<Money, 4>, 3> amounts{};
    double ruv = 0;
    QString rvs;
};
/// The claim's saved computation; none when the claim has none.
std::optional<SavedComputation> readSavedComputation(db::Connection& c, const QString& idNum);
/// Makes or replaces the claim's saved computation with the hospital number, the user, the filing code and
/// the patient type.
void writeSavedComputation(db::Connection& c, const QString& idNum, const SavedComputation& s, const QString& hospNum,
                           const QString& userId, int filingCode, int patientType, const QString& caller);

}  // namespace database::computed
