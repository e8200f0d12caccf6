// Members and their claims' Claim Form 1.
#include "MembersData.h"

#include "Connection.h"
#include "Formats.h"
#include "Recordset.h"

namespace database::members {

void writeRelationship(db::Connection& c, const QString& idNum, const QString& relationship,
                       const QString& memberNumber, const QString& caller) {
    c.execute(
        c.dialect().upsert(QStringLiteral("Medicare.tbMedRelationship"),
                           {QStringLiteral("IDNum"), QStringLiteral("Relationship"), QStringLiteral("MemberNumber")},
                           {QStringLiteral("IDNum")}),
        {idNum, relationship, memberNumber}, caller);
}

void setForm1MemberNumber(db::Connection& c, const QString& idNum, const QString& memberNumber, const QString& caller) {
    c.execute(QStringLiteral("UPDATE Medicare.tbMedForm1 SET MemberNumber = ? WHERE IDNum = ?"), {memberNumber, idNum},
              caller);
}

namespace {
// The condition of a member-file table whose number matches the bound one, written with or without
// dashes; an index of the same expression (schema step 32) finds the row at once.
QString sameNumber(const QString& keyColumn) {
    return QStringLiteral("REPLACE(%1, '-', '') = REPLACE(?, '-', '')").arg(keyColumn);
}

// The row of a member-file table holding the number, written with or without dashes (the first,
// when the file holds several spellings): the key column as "k", then the columns asked for.
db::Recordset byNumber(db::Connection& c, const QString& table, const QString& keyColumn, const QString& columns,
                       const QString& number, const QString& caller) {
    return c.query(QStringLiteral("SELECT %2 AS k%3 FROM %1 WHERE %4 ORDER BY %2 LIMIT 1")
                       .arg(table, keyColumn, columns.isEmpty() ? QString() : QStringLiteral(", ") + columns,
                            sameNumber(keyColumn)),
                   {number}, caller);
}
}  // namespace

std::optional<Employer> findEmployer(db::Connection& c, const QString& number, const QString& caller) {
    const db::Recordset rs = byNumber(c, QStringLiteral("Medicare.tbMedEmployer"), QStringLiteral("EmployerNum"),
                                      QStringLiteral("Name, Address"), number, caller);
    if (rs.isEmpty()) return std::nullopt;
    return Employer{rs.text(QStringLiteral("k")), rs.text(QStringLiteral("Name")), rs.text(QStringLiteral("Address"))};
}

void writeEmployer(db::Connection& c, const Employer& e, const QString& caller) {
    c.execute(c.dialect().upsert(QStringLiteral("Medicare.tbMedEmployer"),
                                 {QStringLiteral("EmployerNum"), QStringLiteral("Name"), QStringLiteral("Address")},
                                 {QStringLiteral("EmployerNum")}),
              {e.number, e.name, e.address}, caller);
}

std::optional<MemberAndEmployer> findMemberAndEmployer(db::Connection& c, const QString& number,
                                                       const QString& caller) {
    // the member and the employer the member file names, in one read
    const db::Recordset rs = c.query(
        QStringLiteral(
            "SELECT m.MemberNumber, m.MemberType, m.LastName, m.FirstName, m.MiddleName, m.HouseStreet, m.Barangay, "
            "m.Province, m.ZipCode, m.BirthDate, m.EmployerNum, e.EmployerNum AS EmployerKey, e.Name AS EmployerName, "
            "e.Address AS EmployerAddress FROM Medicare.tbMedMember m LEFT OUTER JOIN Medicare.tbMedEmployer e "
            "ON REPLACE(e.EmployerNum, '-', '') = REPLACE(TRIM(m.EmployerNum), '-', '') AND TRIM(m.EmployerNum) <> '' "
            "WHERE %1 ORDER BY m.MemberNumber, e.EmployerNum LIMIT 1")
            .arg(sameNumber(QStringLiteral("m.MemberNumber"))),
        {number}, caller);
    if (rs.isEmpty()) return std::nullopt;
    MemberAndEmployer r;
    Member& m = r.member;
    m.number = rs.text(QStringLiteral("MemberNumber"));
    m.type = rs.text(QStringLiteral("MemberType"));
    m.lastName = rs.text(QStringLiteral("LastName"));
    m.firstName = rs.text(QStringLiteral("FirstName"));
    m.middleName = rs.text(QStringLiteral("MiddleName"));
    m.houseStreet = rs.text(QStringLiteral("HouseStreet"));
    m.barangay = rs.text(QStringLiteral("Barangay"));
    m.province = rs.text(QStringLiteral("Province"));
    m.zipCode = rs.text(QStringLiteral("ZipCode"));
    m.birthDate = rs.date(QStringLiteral("BirthDate"));
    m.employerNumber = rs.text(QStringLiteral("EmployerNum"));
    if (!rs.isNull(QStringLiteral("EmployerKey")))
        r.employer = Employer{rs.text(QStringLiteral("EmployerKey")), rs.text(QStringLiteral("EmployerName")),
                              rs.text(QStringLiteral("EmployerAddress"))};
    return r;
}

std::optional<Member> findMemberNumber(db::Connection& c, const QString& number, const QString& caller) {
    const db::Recordset rs = byNumber(c, QStringLiteral("Medicare.tbMedMember"), QStringLiteral("MemberNumber"),
                                      QStringLiteral("Province"), number, caller);
    if (rs.isEmpty()) return std::nullopt;
    Member m;
    m.number = rs.text(QStringLiteral("k"));
    m.province = rs.text(QStringLiteral("Province"));
    return m;
}

void writeMember(db::Connection& c, const Member& m, const QString& userId, const QString& caller) {
    c.execute(
        c.dialect().upsert(QStringLiteral("Medicare.tbMedMember"),
                           {QStringLiteral("MemberNumber"), QStringLiteral("LastName"), QStringLiteral("FirstName"),
                            QStringLiteral("MiddleName"), QStringLiteral("HouseStreet"), QStringLiteral("Barangay"),
                            QStringLiteral("ZipCode"), QStringLiteral("BirthDate"), QStringLiteral("EmployerNum"),
                            QStringLiteral("MemberType"), QStringLiteral("UserID")},
                           {QStringLiteral("MemberNumber")}),
        {m.number, m.lastName, m.firstName, m.middleName, m.houseStreet, m.barangay, m.zipCode,
         dates::toDb(m.birthDate), m.employerNumber, m.type, userId},
        caller);
}

}  // namespace database::members
