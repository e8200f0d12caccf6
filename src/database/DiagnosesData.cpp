// A claim's coded diagnoses (Medicare.tbMedDiagnosis) and its Claim Form 5 codes (tbMedCF5Diagnosis)..
#include "DiagnosesData.h"

#include "Connection.h"
#include "Recordset.h"

namespace database::diagnoses {

std::optional<DiagnosisDetail> diagnosisDetail(db::Connection& c, const QString& key, int diagId,
                                               const QString& caller) {
    const db::Recordset rs = c.query(
        QStringLiteral(
            "SELECT COALESCE(Laterality, '') AS Laterality, COALESCE(RVSCode, '') AS RVSCode, "
            "COALESCE(RelatedOperation, '') AS RelatedOperation, COALESCE(DateOfOperation, '') AS DateOfOperation "
            "FROM Medicare.tbMedDiagnosis WHERE IDNum = ? AND DiagID = ?"),
        {key, diagId}, caller);
    if (rs.isEmpty()) return std::nullopt;
    return DiagnosisDetail{rs.text(QStringLiteral("Laterality")), rs.text(QStringLiteral("RVSCode")),
                           rs.text(QStringLiteral("RelatedOperation")), rs.text(QStringLiteral("DateOfOperation"))};
}

}  // namespace database::diagnoses
