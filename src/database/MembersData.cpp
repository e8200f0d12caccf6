// Members and their claims' Claim Form 1.
#include "MembersData.h"

#include "Connection.h"
#include "Recordset.h"

#include "Dialect.h"
#include "Formats.h"
#include "PersonName.h"

namespace database::members {

// Runs the SQL behind Claim Form 1, the member and employer files and their side tables, on the
// connection the caller passes in. No function here opens or commits a transaction, so steps that
// belong together, such as lockForm1Stamp() followed by moveForm1Stamp(), need one from the
// caller. Form rows are found by IDNum; members and employers by numbers that may be spelled with
// or without dashes, which byNumber() and sameNumber() even out for the lookups. Values are bound
// to placeholders, while table names, column names and dialect fragments are put into the
// statement as text. An optional result keeps a missing row apart from an empty value.
std::optional<QString> form1MemberNumber(db::Connection& c, const QString& key, const QString& caller) {
    const db::Recordset rs = c.query(
        QStringLiteral("SELECT COALESCE(MemberNumber, '') AS MemberNumber FROM Medicare.tbMedForm1 WHERE IDNum = ?"),
        {key}, caller);
    if (rs.isEmpty()) return std::nullopt;
    return rs.text(QStringLiteral("MemberNumber"));
}

void setForm1MemberNumber(db::Connection& c, const QString& key, const QString& memberNumber, const QString& user,
                          const QString& caller) {
    // A Null stamp counts as 0 and becomes 1; a stamp of 4 becomes 5, after which moveForm1Stamp()
    // from 4 changes no row. The server's time is SQL text without a placeholder, so just three
    // values are bound. A claim without a form row is passed over silently.
    c.execute(QStringLiteral("UPDATE Medicare.tbMedForm1 SET MemberNumber = ?, ChangeStamp = "
                             "COALESCE(ChangeStamp, 0) + 1, ChangedBy = ?, ChangedAt = ") +
                  c.dialect().serverNow() + QStringLiteral(" WHERE IDNum = ?"),
              {memberNumber, user, key}, caller);
}

// The number must be spelled as in the file: "12-345" does not find "12345". Use findEmployer()
// when the spelling may differ. The number in the result is the argument itself, not a value read
// back.
std::optional<Employer> employer(db::Connection& c, const QString& employerNumber, const QString& caller) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT Name, Address FROM Medicare.tbMedEmployer WHERE EmployerNum = ?"),
                {employerNumber}, caller);
    if (rs.isEmpty()) return std::nullopt;
    return Employer{employerNumber, rs.text(QStringLiteral("Name")), rs.text(QStringLiteral("Address"))};
}

// Only the column loses its dashes, so the argument must come without them. "12345" reaches the
// rows "12345" and "12-345" alike and updates both; "12-345" as the argument matches nothing.
void setMemberSexByNumber(db::Connection& c, const QString& memberDigits, const QString& sex, const QString& caller) {
    c.execute(QStringLiteral("UPDATE Medicare.tbMedMember SET Sex = ? WHERE REPLACE(MemberNumber, '-', '') = ?"),
              {sex, memberDigits}, caller);
}

// Call it inside a transaction and before moveForm1Stamp(), so that the stamp read here is still
// the current one when it is moved. The dialect's locking text must stand at the end of the
// statement.
std::optional<int> lockForm1Stamp(db::Connection& c, const QString& idNum, const QString& caller) {
    const db::Recordset row = c.query(
        QStringLiteral("SELECT ChangeStamp FROM Medicare.tbMedForm1 WHERE IDNum = ?%1").arg(c.dialect().forUpdate()),
        {idNum}, caller);
    if (row.isEmpty()) return std::nullopt;
    return row.integer(QStringLiteral("ChangeStamp"));
}

Form1Change form1Change(db::Connection& c, const QString& idNum, const QString& caller) {
    // The outer join keeps the form's row when ChangedBy matches no user, so the code and the time
    // are still answered without a name.
    const db::Recordset by =
        c.query(QStringLiteral("SELECT f.ChangedBy, f.ChangedAt, %1 AS UserName FROM Medicare.tbMedForm1 f "
                               "LEFT OUTER JOIN Password.tbPasswordMaster u ON u.EmployeeID = f.ChangedBy "
                               "WHERE f.IDNum = ?")
                    .arg(personname::displaySql(QStringLiteral("u.LastName"), QStringLiteral("u.FirstName"))),
                {idNum}, caller);
    return {by.text(QStringLiteral("ChangedBy")), by.text(QStringLiteral("UserName")),
            by.dateTime(QStringLiteral("ChangedAt"))};
}

// Comparing and writing in one statement decides between two savers. If both read stamp 4 and move
// it to 5, the first changes one row; the second finds 5 and gets 0, which its caller must treat
// as a lost race. A Null stamp equals no number, so such a row also gives 0. The time is the
// caller's, not the server's.
int moveForm1Stamp(db::Connection& c, const QString& idNum, int from, int to, const QString& user, const QDateTime& at,
                   const QString& caller) {
    return c.execute(QStringLiteral("UPDATE Medicare.tbMedForm1 SET ChangeStamp = ?, ChangedBy = ?, ChangedAt = ? "
                                    "WHERE IDNum = ? AND ChangeStamp = ?"),
                     {to, user, dates::toDb(at), idNum, from}, caller);
}

// Leaves ChangeStamp, ChangedBy and ChangedAt alone, as setForm1Employer() does; a caller that
// wants the change to count as a save moves the stamp itself.
void setForm1Doctor(db::Connection& c, const QString& idNum, const QString& doctorId, const QString& caller) {
    c.execute(QStringLiteral("UPDATE Medicare.tbMedForm1 SET doctorid = ? WHERE IDNum = ?"), {doctorId, idNum}, caller);
}

void setForm1Employer(db::Connection& c, const QString& idNum, const QString& employerNumber, const QString& caller) {
    c.execute(QStringLiteral("UPDATE Medicare.tbMedForm1 SET employernum = ? WHERE IDNum = ?"), {employerNumber, idNum},
              caller);
}

// As in setMemberSexByNumber(), the argument must have no dashes, and every spelling of the number
// in the file gets the contact.
void setEmployerContact(db::Connection& c, const QString& employerDigits, const QString& contact,
                        const QString& caller) {
    c.execute(
        QStringLiteral("UPDATE Medicare.tbMedEmployer SET ContactNum = ? WHERE REPLACE(EmployerNum, '-', '') = ?"),
        {contact, employerDigits}, caller);
}

// The member number is compared as spelled, dashes included, just as
// deleteOtherHospitalConfinement() does, so both see the same rows.
bool hasOtherHospitalConfinement(db::Connection& c, const QString& memberNumber, int order) {
    return !c.query(QStringLiteral(
                        "SELECT OrderNum FROM Medicare.tbPHICOtherHospital WHERE MemberNumber = ? AND OrderNum = ?"),
                    {memberNumber, order}, QStringLiteral("frmForm1Entry.CheckConfinementOtherHospital"))
                .isEmpty();
}

bool deleteOtherHospitalConfinement(db::Connection& c, const QString& memberNumber, int order, const QString& caller) {
    // The count of deleted rows doubles as the check that the confinement exists; with none, the
    // later ones keep their numbers.
    if (c.execute(QStringLiteral("DELETE FROM Medicare.tbPHICOtherHospital WHERE MemberNumber = ? AND OrderNum = ?"),
                  {memberNumber, order}, caller) == 0)
        return false;
    // Lowest first, so that each number is vacated before the next row takes it. With 2 deleted
    // from 1, 2, 3, 4, row 3 becomes 2, then 4 becomes 3. In the opposite order 4 would become 3
    // beside the old 3, and the next update would move both to 2.
    const db::Recordset later = c.query(QStringLiteral("SELECT OrderNum FROM Medicare.tbPHICOtherHospital WHERE "
                                                       "MemberNumber = ? AND OrderNum > ? ORDER BY OrderNum"),
                                        {memberNumber, order}, caller);
    for (int i = 0; i < later.rowCount(); ++i) {
        const int n = later.at(i, QStringLiteral("OrderNum")).toInt();
        // The row is addressed by its old number. Should two rows share it, the first pass moves
        // both and the second finds nothing left to change. A gap in the numbering is kept, not
        // closed.
        c.execute(QStringLiteral(
                      "UPDATE Medicare.tbPHICOtherHospital SET OrderNum = ? WHERE MemberNumber = ? AND OrderNum = ?"),
                  {n - 1, memberNumber, n}, caller);
    }
    return true;
}

bool hasForm1(db::Connection& c, const QString& idNum) {
    return !c.query(QStringLiteral("SELECT IDNum FROM Medicare.tbMedForm1 WHERE IDNum = ?"), {idNum},
                    QStringLiteral("HasForm1"))
                .isEmpty();
}

// A missing form and a form without a number both give "". Use form1MemberNumber() where the two
// must be told apart.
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

// Touches only the trail; the form's own flag is set by cancelForm1() and restoreForm1(), so a
// caller needs both to keep the tables in step. It is an update, so a claim without a trail row
// gets none.
void setQualityObjectiveCancel(db::Connection& c, const QString& key, const QString& remarks, bool cancelled,
                               const QString& caller) {
    c.execute(QStringLiteral("UPDATE Medicare.tbQualityObjective SET Remarks = ?, CancelForm1 = ? WHERE IDNum = ?"),
              {remarks, cancelled ? QStringLiteral("1") : QStringLiteral("0"), key}, caller);
}

// The row stays in the table and is only marked, which is what lets restoreForm1() bring it back.
// The change stamp is not moved.
void cancelForm1(db::Connection& c, const QString& key, const QString& remarks, const QString& user,
                 const QString& caller) {
    c.execute(QStringLiteral("UPDATE Medicare.tbMedForm1 SET Cancelled = '1', CancelledRemarks = ?, "
                             "CancelledBy = ?, CancelledDate = %1 WHERE IDNum = ?")
                  .arg(c.dialect().serverNow()),
              {remarks, user, key}, caller);
}

// The remarks are cleared, but CancelledBy and CancelledDate stay, so the row still shows who last
// cancelled it and when, beside who restored it.
void restoreForm1(db::Connection& c, const QString& key, const QString& user, const QString& caller) {
    c.execute(QStringLiteral("UPDATE Medicare.tbMedForm1 SET Cancelled = '0', CancelledRemarks = '', "
                             "UncancelledBy = ?, UncancelledDate = %1 WHERE IDNum = ?")
                  .arg(c.dialect().serverNow()),
              {user, key}, caller);
}

void writeRelationship(db::Connection& c, const QString& idNum, const QString& relationship,
                       const QString& memberNumber, const QString& caller) {
    // The second list names the key: a claim has its row replaced when IDNum is already there. The
    // bound values must follow the order of the first list.
    c.execute(
        c.dialect().upsert(QStringLiteral("Medicare.tbMedRelationship"),
                           {QStringLiteral("IDNum"), QStringLiteral("Relationship"), QStringLiteral("MemberNumber")},
                           {QStringLiteral("IDNum")}),
        {idNum, relationship, memberNumber}, caller);
}

// This overload has no user argument and leaves the change stamp as it is. Adding a user before
// the caller selects the other overload, which moves the stamp, so the number of arguments decides
// whether open screens notice the change.
void setForm1MemberNumber(db::Connection& c, const QString& idNum, const QString& memberNumber, const QString& caller) {
    c.execute(QStringLiteral("UPDATE Medicare.tbMedForm1 SET MemberNumber = ? WHERE IDNum = ?"), {memberNumber, idNum},
              caller);
}

namespace {
// The condition of a member-file table whose number matches the bound one, written with or without
// dashes; an index of the same expression (schema step 32) finds the row at once.
QString sameNumber(const QString& keyColumn) {
    // Both sides lose their dashes, so "12-345" and "12345" meet as "12345"; spaces and other
    // signs still count. The text holds one placeholder, so it takes one bound value. Rewording
    // the expression would part it from the index built on it.
    return QStringLiteral("REPLACE(%1, '-', '') = REPLACE(?, '-', '')").arg(keyColumn);
}

// The row of a member-file table holding the number, written with or without dashes (the first,
// when the file holds several spellings): the key column as "k", then the columns asked for.
db::Recordset byNumber(db::Connection& c, const QString& table, const QString& keyColumn, const QString& columns,
                       const QString& number, const QString& caller) {
    // For findMemberNumber() this reads "SELECT MemberNumber AS k, Province FROM
    // Medicare.tbMedMember", then the condition, the order and the limit. The comma is added only
    // when further columns are asked for. Ordering by the key makes the same spelling win on each
    // read.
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
    // The number comes from the file, not from the argument, so that handing the result to
    // writeEmployer() addresses the row found here.
    return Employer{rs.text(QStringLiteral("k")), rs.text(QStringLiteral("Name")), rs.text(QStringLiteral("Address"))};
}

// The key is the number as spelled. Writing "12345" while the file holds "12-345" addresses a
// different key, so take the spelling from findEmployer() first.
void writeEmployer(db::Connection& c, const Employer& e, const QString& caller) {
    c.execute(c.dialect().upsert(QStringLiteral("Medicare.tbMedEmployer"),
                                 {QStringLiteral("EmployerNum"), QStringLiteral("Name"), QStringLiteral("Address")},
                                 {QStringLiteral("EmployerNum")}),
              {e.number, e.name, e.address}, caller);
}

// The outer join keeps a member whose employer is unknown. The test for a blank employer number
// stops such a member from being paired with an employer row whose number is blank too. An
// employer held under several spellings would give several rows for one member, so the order runs
// over both numbers before the limit takes the first.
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
    // Kept as the member's row holds it, spaces included, even when no employer was found for it.
    m.employerNumber = rs.text(QStringLiteral("EmployerNum"));
    // The join can only match an employer with a number, so a Null key means no match. Testing the
    // name instead would lose an employer stored without one.
    if (!rs.isNull(QStringLiteral("EmployerKey")))
        r.employer = Employer{rs.text(QStringLiteral("EmployerKey")), rs.text(QStringLiteral("EmployerName")),
                              rs.text(QStringLiteral("EmployerAddress"))};
    return r;
}

// Only the number and the province are filled in. Do not pass the result to writeMember(), which
// would write the empty names, address and birth date over the member's row.
std::optional<Member> findMemberNumber(db::Connection& c, const QString& number, const QString& caller) {
    const db::Recordset rs = byNumber(c, QStringLiteral("Medicare.tbMedMember"), QStringLiteral("MemberNumber"),
                                      QStringLiteral("Province"), number, caller);
    if (rs.isEmpty()) return std::nullopt;
    Member m;
    m.number = rs.text(QStringLiteral("k"));
    m.province = rs.text(QStringLiteral("Province"));
    return m;
}

// Every listed column is written from the struct, so fill it completely first. The eleven values
// must keep the order of the eleven columns: most are text, and two swapped ones would be stored
// without an error. As with writeEmployer(), another spelling of the number is another key;
// findMemberNumber() gives the file's own.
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
