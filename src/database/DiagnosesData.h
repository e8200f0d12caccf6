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

/// One diagnosis line of a claim (Medicare.tbMedDiagnosis): its number, text and ICD code.
struct DiagnosisLine {
    int id = 0;
    QString text, code;
};
/// The claim's numbered diagnosis lines (number above 0), by number.
QList<DiagnosisLine> claimDiagnoses(db::Connection& c, const QString& idNum);

}  // namespace database::diagnoses
