// The claim store's member and employer records: loading by number and writing the member files.
#include "ClaimMember.h"

#include "ClaimList.h"
#include "Connection.h"
#include "Formats.h"
#include "PersonName.h"

namespace comp {

namespace {
// The row of a member-file table whose number matches, written with or without dashes.
db::Recordset byNumber(db::Connection& c, const QString& table, const QString& keyColumn, const QString& columns,
                       const QString& number, const QString& caller) {
    // Dashes are dropped on both sides, so "12-345" finds "12345". Should both spellings be
    // stored, the sort makes the choice repeatable. Table and column names become SQL text and
    // must be fixed names from the code; only the number is bound.
    return c.query(QStringLiteral("SELECT %3 FROM %1 WHERE REPLACE(%2, '-', '') = REPLACE(?, '-', '') ORDER BY %2 LIMIT 1")
                       .arg(table, keyColumn, columns),
                   {number}, caller);
}

// The stored spelling of a number, or the number itself when the table does not hold it yet.
QString storedKey(db::Connection& c, const QString& table, const QString& keyColumn, const QString& number, const QString& caller) {
    const db::Recordset rs = byNumber(c, table, keyColumn, keyColumn + QStringLiteral(" AS k"), number, caller);
    // The upsert matches the key exactly. With "12-345" stored and "12345" typed, saving under the
    // typed form would add a second row for the same number.
    return rs.isEmpty() ? number : rs.text(QStringLiteral("k"));
}
}  // namespace

// A blank or unknown number returns false and leaves the record as it was; OpenClaimMember relies
// on this. When found, the number takes its stored spelling.
bool ClaimEmployerRecord::FindEmployer(const QString& number) {
    const QString n = number.trimmed();
    if (n.isEmpty()) return false;
    const db::Recordset rs = byNumber(db::shared(), QStringLiteral("Medicare.tbMedEmployer"), QStringLiteral("EmployerNum"),
                                      QStringLiteral("EmployerNum, Name, Address"), n, QStringLiteral("ClaimLibrary.FindEmployer"));
    if (rs.isEmpty()) return false;
    number_ = rs.text(QStringLiteral("EmployerNum"));
    name_ = rs.text(QStringLiteral("Name"));
    address_ = rs.text(QStringLiteral("Address"));
    return true;
}

// Without a number there is no key to write under, so the employer is skipped without an error.
// Otherwise the name and address held here replace the stored ones.
void ClaimEmployerRecord::save(db::Connection& c) const {
    const QString n = number_.trimmed();
    if (n.isEmpty()) return;
    const QString caller = QStringLiteral("ClaimLibrary.SaveClaim employer");
    const QString key = storedKey(c, QStringLiteral("Medicare.tbMedEmployer"), QStringLiteral("EmployerNum"), n, caller);
    c.execute(c.dialect().upsert(QStringLiteral("Medicare.tbMedEmployer"),
                                 {QStringLiteral("EmployerNum"), QStringLiteral("Name"), QStringLiteral("Address")},
                                 {QStringLiteral("EmployerNum")}),
              {key, name_, address_}, caller);
}

QString ClaimMemberRecord::ClaimMemberName() const { return personname::display(lastName_, firstName_, middleName_); }

// Fields are set only once the row is found, so after a false result the record still holds what
// it held before. A caller that wants it empty must clear it first.
bool ClaimMemberRecord::OpenClaimMember(const QString& number) {
    const QString n = number.trimmed();
    if (n.isEmpty()) return false;
    const db::Recordset rs = byNumber(db::shared(), QStringLiteral("Medicare.tbMedMember"), QStringLiteral("MemberNumber"),
                                      QStringLiteral("MemberNumber, MemberType, LastName, FirstName, MiddleName, HouseStreet, "
                                                     "Barangay, Province, ZipCode, BirthDate, EmployerNum"),
                                      n, QStringLiteral("ClaimLibrary.OpenClaimMember"));
    if (rs.isEmpty()) return false;
    number_ = rs.text(QStringLiteral("MemberNumber"));
    typeCode_ = rs.text(QStringLiteral("MemberType"));
    lastName_ = rs.text(QStringLiteral("LastName"));
    firstName_ = rs.text(QStringLiteral("FirstName"));
    middleName_ = rs.text(QStringLiteral("MiddleName"));
    street_ = rs.text(QStringLiteral("HouseStreet"));
    barangay_ = rs.text(QStringLiteral("Barangay"));
    province_ = rs.text(QStringLiteral("Province"));
    zipCode_ = rs.text(QStringLiteral("ZipCode"));
    birthDate_ = rs.date(QStringLiteral("BirthDate"));
    const QString employer = rs.text(QStringLiteral("EmployerNum")).trimmed();
    // Cleared first because a failed FindEmployer changes nothing, which would leave the previous
    // member's employer in place.
    employer_.clear();
    // An employer number without a row in the employer file is still kept, with no name or
    // address, so that the next save does not blank the member's EmployerNum.
    if (!employer.isEmpty() && !employer_.FindEmployer(employer)) employer_.setClaimEmployerNumber(employer);
    return true;
}

// Lookups and writes use the connection handed in, not db::shared(), so they take part in a
// transaction the caller has open on it. A blank member number ends the save at once, and the
// employer is then not written either.
void ClaimMemberRecord::save(db::Connection& c, const QString& userId) const {
    const QString n = number_.trimmed();
    if (n.isEmpty()) return;
    const QString caller = QStringLiteral("ClaimLibrary.SaveClaim member");
    // Found before the upsert so that an existing member is updated under the stored spelling of
    // the number, whichever way it was typed.
    const QString key = storedKey(c, QStringLiteral("Medicare.tbMedMember"), QStringLiteral("MemberNumber"), n, caller);
    c.execute(
        c.dialect().upsert(QStringLiteral("Medicare.tbMedMember"),
                           {QStringLiteral("MemberNumber"), QStringLiteral("LastName"), QStringLiteral("FirstName"),
                            QStringLiteral("MiddleName"), QStringLiteral("HouseStreet"), QStringLiteral("Barangay"),
                            QStringLiteral("ZipCode"), QStringLiteral("BirthDate"), QStringLiteral("EmployerNum"),
                            QStringLiteral("MemberType"), QStringLiteral("UserID")},
                           {QStringLiteral("MemberNumber")}),
        {key, lastName_, firstName_, middleName_, street_, barangay_, zipCode_, dates::toDb(birthDate_),
         employer_.ClaimEmployerNumber().trimmed(), typeCode_.trimmed(), userId},
        caller);
    // Comes after the member's row and looks up its own stored spelling, while the member's
    // EmployerNum keeps the number as held here; byNumber ignores dashes, so the two still match
    // when the member is opened.
    employer_.save(c);
}

}  // namespace comp
