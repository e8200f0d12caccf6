// A claim's coded diagnoses (Medicare.tbMedDiagnosis) and its Claim Form 5 codes (tbMedCF5Diagnosis).
// The statements that read and write them, as named functions with typed arguments and results.
#pragma once

#include "Money.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

namespace db {
class Connection;
class Recordset;
}  // namespace db

namespace database::diagnoses {

/// The number of the claim's coded diagnoses (Medicare.tbMedDiagnosis).
int diagnosisCount(db::Connection& c, const QString& key);

/// The operation a coded diagnosis carries, its texts "" when Null.
struct DiagnosisOperation {
    int diagId = 0;
    QString laterality, relatedOperation, dateOfOperation, rvsCode;
};

/// The operations of the claim's diagnoses numbered `firstDiagId` to `firstDiagId + count - 1`.
QList<DiagnosisOperation> diagnosisOperations(db::Connection& c, const QString& key, int firstDiagId, int count);

}  // namespace database::diagnoses
