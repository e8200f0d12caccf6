// Members and their claims' Claim Form 1.
#include "MembersData.h"

#include "Connection.h"
#include "Recordset.h"

namespace database::members {

bool hasForm1(db::Connection& c, const QString& idNum) {
    return !c.query(QStringLiteral("SELECT IDNum FROM Medicare.tbMedForm1 WHERE IDNum = ?"), {idNum},
                    QStringLiteral("HasForm1"))
                .isEmpty();
}

QString memberNumber(db::Connection& c, const QString& idNum) {
    const db::Recordset rs = c.query(
        QStringLiteral("SELECT COALESCE(MemberNumber, '') AS MemberNumber FROM Medicare.tbMedForm1 WHERE IDNum = ?"),
        {idNum}, QStringLiteral("GetMemberNumber"));
    return rs.isEmpty() ? QString() : rs.text(QStringLiteral("MemberNumber"));
}

std::optional<QString> relationship(db::Connection& c, const QString& idNum) {
    const db::Recordset rs = c.query(
        QStringLiteral(
            "SELECT COALESCE(Relationship, '') AS Relationship FROM Medicare.tbMedRelationship WHERE IDNum = ?"),
        {idNum}, QStringLiteral("LoadMedRelationship"));
    if (rs.isEmpty()) return std::nullopt;
    return rs.text(QStringLiteral("Relationship"));
}

}  // namespace database::members
