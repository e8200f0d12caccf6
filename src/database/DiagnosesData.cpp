// A claim's coded diagnoses (Medicare.tbMedDiagnosis) and its Claim Form 5 codes (tbMedCF5Diagnosis)..
#include "DiagnosesData.h"

#include "Connection.h"
#include "Recordset.h"

namespace database::diagnoses {

int diagnosisCount(db::Connection& c, const QString& idNum) {
    return c
        .query(QStringLiteral("SELECT COUNT(DiagID) AS Total FROM Medicare.tbMedDiagnosis WHERE IDNum = ?"), {idNum},
               QStringLiteral("GetDiagnosisCount"))
        .integer(QStringLiteral("Total"));
}

bool hasDiagnosis(db::Connection& c, const QString& idNum, int diagId) {
    return !c.query(QStringLiteral("SELECT DiagID FROM Medicare.tbMedDiagnosis WHERE IDNum = ? AND DiagID = ?"),
                    {idNum, diagId}, QStringLiteral("DiagnosisExists"))
                .isEmpty();
}

}  // namespace database::diagnoses
