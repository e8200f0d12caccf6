// The claim store's member and employer records: loading by number and writing the member files.
#include "ClaimMember.h"

#include "ClaimList.h"
#include "Connection.h"
#include "Formats.h"
#include "PersonName.h"

namespace comp {

namespace {
// The condition of a member-file table whose number matches the bound one, written with or without
// dashes; an index of the same expression (schema step 32) finds the row at once.
QString sameNumber(const QString& keyColumn) {
    return QStringLiteral("REPLACE(%1, '-', '') = REPLACE(?, '-', '')").arg(keyColumn);
}

// The two numbers are the same written with or without dashes; an unknown spelling ("") is none.
bool sameDigits(const QString& known, const QString& number) {
    return !known.isEmpty() && QString(known).remove(QLatin1Char('-')) == QString(number).remove(QLatin1Char('-'));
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

void ClaimEmployerRecord::loaded(const QString& number, const QString& name, const QString& address) {
    number_ = number;
    name_ = name;
    address_ = address;
    stored_ = number;
}

bool ClaimEmployerRecord::FindEmployer(const QString& number) {
    const QString n = number.trimmed();
    if (n.isEmpty()) return false;
    const db::Recordset rs =
        byNumber(db::shared(), QStringLiteral("Medicare.tbMedEmployer"), QStringLiteral("EmployerNum"),
                 QStringLiteral("Name, Address"), n, QStringLiteral("ClaimLibrary.FindEmployer"));
    if (rs.isEmpty()) return false;
    loaded(rs.text(QStringLiteral("k")), rs.text(QStringLiteral("Name")), rs.text(QStringLiteral("Address")));
    return true;
}

void ClaimEmployerRecord::save(db::Connection& c) {
    const QString n = number_.trimmed();
    if (n.isEmpty()) return;
    const QString caller = QStringLiteral("ClaimLibrary.SaveClaim employer");
    // the file's spelling of the number: known from loading, else looked up (the number itself for a new row)
    if (!sameDigits(stored_, n)) {
        const db::Recordset rs =
            byNumber(c, QStringLiteral("Medicare.tbMedEmployer"), QStringLiteral("EmployerNum"), {}, n, caller);
        stored_ = rs.isEmpty() ? n : rs.text(QStringLiteral("k"));
    }
    c.execute(c.dialect().upsert(QStringLiteral("Medicare.tbMedEmployer"),
                                 {QStringLiteral("EmployerNum"), QStringLiteral("Name"), QStringLiteral("Address")},
                                 {QStringLiteral("EmployerNum")}),
              {stored_, name_, address_}, caller);
}

void ClaimEmployerRecord::settle() {
    if (number_.trimmed().isEmpty())
        clear();
    else
        number_ = stored_;
}

QString ClaimMemberRecord::ClaimMemberName() const { return personname::display(lastName_, firstName_, middleName_); }

bool ClaimMemberRecord::OpenClaimMember(const QString& number) {
    const QString n = number.trimmed();
    if (n.isEmpty()) return false;
    // the member and the employer the member file names, in one read
    const db::Recordset rs = db::shared().query(
        QStringLiteral(
            "SELECT m.MemberNumber, m.MemberType, m.LastName, m.FirstName, m.MiddleName, m.HouseStreet, m.Barangay, "
            "m.Province, m.ZipCode, m.BirthDate, m.EmployerNum, e.EmployerNum AS EmployerKey, e.Name AS EmployerName, "
            "e.Address AS EmployerAddress FROM Medicare.tbMedMember m LEFT OUTER JOIN Medicare.tbMedEmployer e "
            "ON REPLACE(e.EmployerNum, '-', '') = REPLACE(TRIM(m.EmployerNum), '-', '') AND TRIM(m.EmployerNum) <> '' "
            "WHERE %1 ORDER BY m.MemberNumber, e.EmployerNum LIMIT 1")
            .arg(sameNumber(QStringLiteral("m.MemberNumber"))),
        {n}, QStringLiteral("ClaimLibrary.OpenClaimMember"));
    if (rs.isEmpty()) return false;
    number_ = rs.text(QStringLiteral("MemberNumber"));
    stored_ = number_;
    typeCode_ = rs.text(QStringLiteral("MemberType"));
    lastName_ = rs.text(QStringLiteral("LastName"));
    firstName_ = rs.text(QStringLiteral("FirstName"));
    middleName_ = rs.text(QStringLiteral("MiddleName"));
    street_ = rs.text(QStringLiteral("HouseStreet"));
    barangay_ = rs.text(QStringLiteral("Barangay"));
    province_ = rs.text(QStringLiteral("Province"));
    zipCode_ = rs.text(QStringLiteral("ZipCode"));
    birthDate_ = rs.date(QStringLiteral("BirthDate"));
    employer_.clear();
    if (!rs.isNull(QStringLiteral("EmployerKey")))
        employer_.loaded(rs.text(QStringLiteral("EmployerKey")), rs.text(QStringLiteral("EmployerName")),
                         rs.text(QStringLiteral("EmployerAddress")));
    else  // an employer the employer file does not know keeps its number
        employer_.setClaimEmployerNumber(rs.text(QStringLiteral("EmployerNum")).trimmed());
    return true;
}

void ClaimMemberRecord::save(db::Connection& c, const QString& userId) {
    const QString n = number_.trimmed();
    if (n.isEmpty()) return;
    const QString caller = QStringLiteral("ClaimLibrary.SaveClaim member");
    // the file's spelling of the number: known from loading, else looked up (the number itself for a
    // new row), with the province the file keeps for the member
    if (!sameDigits(stored_, n)) {
        const db::Recordset rs = byNumber(c, QStringLiteral("Medicare.tbMedMember"), QStringLiteral("MemberNumber"),
                                          QStringLiteral("Province"), n, caller);
        stored_ = rs.isEmpty() ? n : rs.text(QStringLiteral("k"));
        province_ = rs.isEmpty() ? QString() : rs.text(QStringLiteral("Province"));
    }
    c.execute(
        c.dialect().upsert(QStringLiteral("Medicare.tbMedMember"),
                           {QStringLiteral("MemberNumber"), QStringLiteral("LastName"), QStringLiteral("FirstName"),
                            QStringLiteral("MiddleName"), QStringLiteral("HouseStreet"), QStringLiteral("Barangay"),
                            QStringLiteral("ZipCode"), QStringLiteral("BirthDate"), QStringLiteral("EmployerNum"),
                            QStringLiteral("MemberType"), QStringLiteral("UserID")},
                           {QStringLiteral("MemberNumber")}),
        {stored_, lastName_, firstName_, middleName_, street_, barangay_, zipCode_, dates::toDb(birthDate_),
         employer_.ClaimEmployerNumber().trimmed(), typeCode_.trimmed(), userId},
        caller);
    employer_.save(c);
}

void ClaimMemberRecord::settle(const QString& typeCode) {
    // the claim keeps the member number as entered; the member file's row comes with it
    const QString n = number_.trimmed();
    if (n.isEmpty()) {
        clear();
    } else {
        number_ = n;
        employer_.settle();
    }
    typeCode_ = typeCode;
}

}  // namespace comp
