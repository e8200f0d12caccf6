// Members and their claims' Claim Form 1.
#include "MembersData.h"

#include "Connection.h"
#include "Recordset.h"

#include "Dialect.h"

namespace database::members {

std::optional<QString> form1MemberNumber(db::Connection& c, const QString& key, const QString& caller) {
    const db::Recordset rs = c.query(
        QStringLiteral("SELECT COALESCE(MemberNumber, '') AS MemberNumber FROM Medicare.tbMedForm1 WHERE IDNum = ?"),
        {key}, caller);
    if (rs.isEmpty()) return std::nullopt;
    return rs.text(QStringLiteral("MemberNumber"));
}

void setForm1MemberNumber(db::Connection& c, const QString& key, const QString& memberNumber, const QString& user,
                          const QString& caller) {
    c.execute(QStringLiteral("UPDATE Medicare.tbMedForm1 SET MemberNumber = ?, ChangeStamp = "
                             "COALESCE(ChangeStamp, 0) + 1, ChangedBy = ?, ChangedAt = ") +
                  c.dialect().serverNow() + QStringLiteral(" WHERE IDNum = ?"),
              {memberNumber, user, key}, caller);
}

std::optional<Employer> employer(db::Connection& c, const QString& employerNumber, const QString& caller) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT Name, Address FROM Medicare.tbMedEmployer WHERE EmployerNum = ?"),
                {employerNumber}, caller);
    if (rs.isEmpty()) return std::nullopt;
    return Employer{rs.text(QStringLiteral("Name")), rs.text(QStringLiteral("Address"))};
}

void setMemberSexByNumber(db::Connection& c, const QString& memberDigits, const QString& sex, const QString& caller) {
    c.execute(QStringLiteral("UPDATE Medicare.tbMedMember SET Sex = ? WHERE REPLACE(MemberNumber, '-', '') = ?"),
              {sex, memberDigits}, caller);
}

}  // namespace database::members
