// A claim's coded diagnoses (Medicare.tbMedDiagnosis) and its Claim Form 5 codes (tbMedCF5Diagnosis).
// The statements that read and write them, as named functions with typed arguments and results.
#pragma once

#include "Money.h"

#include <QDate>
#include <QString>
#include <QVariant>

namespace db {
class Connection;
class Recordset;
}  // namespace db

namespace database::diagnoses {

/// The number of the claim's diagnoses (Medicare.tbMedDiagnosis).
int diagnosisCount(db::Connection& c, const QString& idNum);
/// Whether the claim has the diagnosis of that number.
bool hasDiagnosis(db::Connection& c, const QString& idNum, int diagId);

}  // namespace database::diagnoses
