// A claim's computed amounts.
#include "ComputedAmountsData.h"

#include "Connection.h"
#include "Recordset.h"

namespace database::computed {

std::optional<QString> ptbAnswer(db::Connection& c, const QString& idNum) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT COALESCE(isPTB, '') AS PTB FROM Medicare.tbMedActual WHERE IDNum = ?"), {idNum},
                QStringLiteral("CheckPTB"));
    if (rs.isEmpty()) return std::nullopt;
    return rs.text(QStringLiteral("PTB"));
}

QString savedBy(db::Connection& c, const QString& idNum) {
    const db::Recordset rs = c.query(QStringLiteral("SELECT UserID FROM Medicare.tbMedActual WHERE IDNum = ?"), {idNum},
                                     QStringLiteral("GetActualUserID"));
    return rs.isEmpty() ? QString() : rs.text(QStringLiteral("UserID"));
}

bool hasFirstCaseRate(db::Connection& c, const QString& idNum) {
    return !c.query(QStringLiteral("SELECT IDNum FROM Medicare.tbMedActual WHERE IDNum = ? AND FirstICDRVS <> ''"),
                    {idNum}, QStringLiteral("HasFirstCaseRate"))
                .isEmpty();
}

bool hasComputation(db::Connection& c, const QString& idNum) {
    return !c.query(QStringLiteral("SELECT 1 FROM Medicare.tbMedActual WHERE IDNum = ?"), {idNum},
                    QStringLiteral("HasActualEntry"))
                .isEmpty();
}

QVariant savedValue(db::Connection& c, const QString& idNum, SavedValue which) {
    static const char* const columns[] = {"FirstICDRVS",      "SecondICDRVS", "FirstMultiplier",
                                          "SecondMultiplier", "PackageID",    "PackageIDSecondary"};
    const QString column = QLatin1String(columns[int(which)]);
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM Medicare.tbMedActual WHERE IDNum = ?"),
                {idNum}, QStringLiteral("tbMedActual.") + column);
    return rs.isEmpty() ? QVariant() : rs.at(0, column);
}

QString packageName(db::Connection& c, const QString& idNum) {
    const db::Recordset rs = c.query(
        QStringLiteral("SELECT COALESCE(b.Package, 'NONE') AS Package FROM Medicare.tbMedActual a "
                       "LEFT OUTER JOIN Medicare.tbMedPackage b ON a.PackageID = b.PackageID WHERE a.IDNum = ?"),
        {idNum}, QStringLiteral("GetPackageName"));
    return rs.isEmpty() ? QString() : rs.text(QStringLiteral("Package"));
}

bool isSlashingDistributed(db::Connection& c, const QString& idNum) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT COALESCE(isDistribute, 0) AS isDistribute FROM Medicare.Medic_Compensable "
                               "WHERE isCompensable = 0 AND Position IN ('2', '3') AND IDNum = ? LIMIT 1"),
                {idNum}, QStringLiteral("IsSlashingDistributed"));
    return !rs.isEmpty() && rs.flag(QStringLiteral("isDistribute"));
}

}  // namespace database::computed
