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

/// One row of a claim's Claim Form 5 diagnoses (Medicare.tbMedCF5Diagnosis) with the newborn tick and
/// weights every row of the claim carries.
struct Cf5Diagnosis {
    int diagId = 0;
    QString icd, rvs, laterality, sites, times;
    bool newborn = false;
    QString weight1, weight2, weight3;
};

/// The claim's Claim Form 5 rows by `DiagID`, a missing text "" (the tick as stored, read as a flag).
QList<Cf5Diagnosis> cf5Diagnoses(db::Connection& c, const QString& idNum);

/// Replaces the claim's Claim Form 5 rows by `rows`, in the caller's transaction.
void replaceCf5Diagnoses(db::Connection& c, const QString& idNum, const QList<Cf5Diagnosis>& rows,
                         const QString& caller);

}  // namespace database::diagnoses
