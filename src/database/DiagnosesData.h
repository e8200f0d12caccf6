// A claim's coded diagnoses (Medicare.tbMedDiagnosis) and its Claim Form 5 codes (tbMedCF5Diagnosis).
// The statements that read and write them, as named functions with typed arguments and results.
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

namespace database::diagnoses {

/// What a claim's diagnosis row (tbMedDiagnosis) holds beside its text: laterality ("L", "R", "B",
/// "N"), procedure code, related operation and its date, '' when Null.
struct DiagnosisDetail {
    QString laterality, rvsCode, relatedOperation, dateOfOperation;
};
/// The detail of the claim's diagnosis of that number; none without the row.
std::optional<DiagnosisDetail> diagnosisDetail(db::Connection& c, const QString& key, int diagId,
                                               const QString& caller);

}  // namespace database::diagnoses
