// The case-type groups of the transmittals of the installations that transmit by case type.
#include "CaseTypeGroups.h"

namespace database {

QString caseTypeGroupCondition(const QString& code) {
    const QString record = QStringLiteral("EXISTS (SELECT 1 FROM Station.tbORMasterFile R WHERE R.IDNum = A.IDNum)");
    if (code.trimmed() == QLatin1String("1")) return QStringLiteral("(NOT %1 AND C.ActualOR = 0)").arg(record);
    const QString operatingRoom = QStringLiteral("(%1 OR C.ActualOR > 0)").arg(record);
    if (code.trimmed() == QLatin1String("2"))
        return QStringLiteral("(%1 AND (A.MemberType <> '5' OR COALESCE(D.PackageID, '1') <> '1'))").arg(operatingRoom);
    return QStringLiteral("(%1 AND COALESCE(D.PackageID, '1') = '1' AND A.MemberType = '5')").arg(operatingRoom);
}

}  // namespace database
