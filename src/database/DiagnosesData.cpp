// A claim's coded diagnoses (Medicare.tbMedDiagnosis) and its Claim Form 5 codes (tbMedCF5Diagnosis)..
#include "DiagnosesData.h"

#include "Connection.h"
#include "Recordset.h"

namespace database::diagnoses {

int diagnosisCount(db::Connection& c, const QString& key) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT COUNT(DiagID) AS Total FROM Medicare.tbMedDiagnosis WHERE IDNum = ?"), {key},
                QStringLiteral("GetDiagnosisPageCount"));
    return rs.isEmpty() ? 0 : rs.integer(QStringLiteral("Total"));
}

QList<DiagnosisOperation> diagnosisOperations(db::Connection& c, const QString& key, int firstDiagId, int count) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT DiagID, COALESCE(Laterality, '') AS Laterality, COALESCE(RelatedOperation, '') "
                               "AS RelatedOperation, COALESCE(DateOfOperation, '') AS DateOfOperation, "
                               "COALESCE(RVSCode, '') AS RVSCode "
                               "FROM Medicare.tbMedDiagnosis WHERE IDNum = ? AND DiagID >= ? AND DiagID < ?"),
                {key, firstDiagId, firstDiagId + count}, QStringLiteral("LoadDiagnosisOperations"));
    QList<DiagnosisOperation> operations;
    for (int i = 0; i < rs.rowCount(); ++i) {
        const auto text = [&](const char* column) { return db::Recordset::toText(rs.at(i, QLatin1String(column))); };
        operations.append({rs.at(i, QStringLiteral("DiagID")).toInt(), text("Laterality"), text("RelatedOperation"),
                           text("DateOfOperation"), text("RVSCode")});
    }
    return operations;
}

}  // namespace database::diagnoses
