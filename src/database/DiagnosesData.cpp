// A claim's coded diagnoses (Medicare.tbMedDiagnosis) and its Claim Form 5 codes (tbMedCF5Diagnosis)..
#include "DiagnosesData.h"

#include "Connection.h"
#include "Recordset.h"

namespace database::diagnoses {

QList<DiagnosisLine> claimDiagnoses(db::Connection& c, const QString& idNum) {
    const db::Recordset rs = c.query(QStringLiteral("SELECT DiagID, Diagnosis, ICDCode FROM Medicare.tbMedDiagnosis "
                                                    "WHERE IDNum = ? AND DiagID > 0 ORDER BY DiagID"),
                                     {idNum}, QStringLiteral("ClaimLibrary.OpenClaim diagnoses"));
    QList<DiagnosisLine> lines;
    for (int r = 0; r < rs.rowCount(); ++r)
        lines << DiagnosisLine{rs.at(r, QStringLiteral("DiagID")).toInt(),
                               db::Recordset::toText(rs.at(r, QStringLiteral("Diagnosis"))),
                               db::Recordset::toText(rs.at(r, QStringLiteral("ICDCode")))};
    return lines;
}

}  // namespace database::diagnoses
