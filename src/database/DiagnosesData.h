// A claim's coded diagnoses (Medicare.tbMedDiagnosis) and its Claim Form 5 codes (tbMedCF5Diagnosis).
// The statements that read and write them, as named functions with typed arguments and results.
#pragma once

#include "Money.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <QHash>
#include <QList>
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
/// The details of the claim's diagnoses by their number (`DiagID`), read in one statement; a number
/// without its row is not in the table.
QHash<int, DiagnosisDetail> diagnosisDetails(db::Connection& c, const QString& key, const QString& caller);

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

/// The change stamp of the claim's Claim Form 5 codes (Medicare.tbMedCF5Stamp): 1 after their first
/// save, one more at each; -1 when no save made the claim's stamp yet.
int cf5Stamp(db::Connection& c, const QString& idNum, const QString& caller);
/// The stamp check of a save of the claim's Claim Form 5 codes, first in the save's transaction (an
/// Allocation one): when the stamp is still `opened` (cf5Stamp when the form was loaded; -1: none,
/// and none was made since), writes the stamp plus one with `user` and the server's time and answers
/// it. Otherwise raises database::stamps::RecordChangedError naming who saved the codes and when,
/// having written nothing. Saves of the claim's other records do not move it.
int checkCf5Stamp(db::Connection& c, const QString& idNum, int opened, const QString& user, const QString& caller);

/// The number of the claim's diagnoses (Medicare.tbMedDiagnosis).
int diagnosisCount(db::Connection& c, const QString& idNum,
                   const QString& caller = QStringLiteral("GetDiagnosisCount"));
/// Whether the claim has the diagnosis of that number.
bool hasDiagnosis(db::Connection& c, const QString& idNum, int diagId);

/// The operation a coded diagnosis carries, its texts "" when Null.
struct DiagnosisOperation {
    int diagId = 0;
    QString laterality, relatedOperation, dateOfOperation, rvsCode;
};

/// The operations of the claim's diagnoses numbered `firstDiagId` to `firstDiagId + count - 1`.
QList<DiagnosisOperation> diagnosisOperations(db::Connection& c, const QString& key, int firstDiagId, int count);

/// One diagnosis line of a claim (Medicare.tbMedDiagnosis): its number, text and ICD code.
struct DiagnosisLine {
    int id = 0;
    QString text, code;
};
/// The claim's numbered diagnosis lines (number above 0), by number.
QList<DiagnosisLine> claimDiagnoses(db::Connection& c, const QString& idNum);

}  // namespace database::diagnoses
