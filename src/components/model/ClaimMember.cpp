// The claim store's member and employer records: loading by number and writing the member files.
#include "ClaimMember.h"

#include "ClaimList.h"
#include "Connection.h"
#include "MembersData.h"
#include "PersonName.h"

namespace comp {

namespace {
// The two numbers are the same written with or without dashes; an unknown spelling ("") is none.
bool sameDigits(const QString& known, const QString& number) {
    return !known.isEmpty() && QString(known).remove(QLatin1Char('-')) == QString(number).remove(QLatin1Char('-'));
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
    const std::optional<database::members::Employer> e =
        database::members::findEmployer(db::shared(), n, QStringLiteral("ClaimLibrary.FindEmployer"));
    if (!e) return false;
    loaded(e->number, e->name, e->address);
    return true;
}

void ClaimEmployerRecord::save(db::Connection& c) {
    const QString n = number_.trimmed();
    if (n.isEmpty()) return;
    const QString caller = QStringLiteral("ClaimLibrary.SaveClaim employer");
    // the file's spelling of the number: known from loading, else looked up (the number itself for a new row)
    if (!sameDigits(stored_, n)) {
        const std::optional<database::members::Employer> e = database::members::findEmployer(c, n, caller);
        stored_ = e ? e->number : n;
    }
    database::members::writeEmployer(c, {stored_, name_, address_}, caller);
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
    const std::optional<database::members::MemberAndEmployer> rs =
        database::members::findMemberAndEmployer(db::shared(), n, QStringLiteral("ClaimLibrary.OpenClaimMember"));
    if (!rs) return false;
    const database::members::Member& m = rs->member;
    number_ = m.number;
    stored_ = number_;
    typeCode_ = m.type;
    lastName_ = m.lastName;
    firstName_ = m.firstName;
    middleName_ = m.middleName;
    street_ = m.houseStreet;
    barangay_ = m.barangay;
    province_ = m.province;
    zipCode_ = m.zipCode;
    birthDate_ = m.birthDate;
    employer_.clear();
    if (rs->employer)
        employer_.loaded(rs->employer->number, rs->employer->name, rs->employer->address);
    else  // an employer the employer file does not know keeps its number
        employer_.setClaimEmployerNumber(m.employerNumber.trimmed());
    return true;
}

void ClaimMemberRecord::save(db::Connection& c, const QString& userId) {
    const QString n = number_.trimmed();
    if (n.isEmpty()) return;
    const QString caller = QStringLiteral("ClaimLibrary.SaveClaim member");
    // the file's spelling of the number: known from loading, else looked up (the number itself for a
    // new row), with the province the file keeps for the member
    if (!sameDigits(stored_, n)) {
        const std::optional<database::members::Member> stored = database::members::findMemberNumber(c, n, caller);
        stored_ = stored ? stored->number : n;
        province_ = stored ? stored->province : QString();
    }
    database::members::Member m;
    m.number = stored_;
    m.lastName = lastName_;
    m.firstName = firstName_;
    m.middleName = middleName_;
    m.houseStreet = street_;
    m.barangay = barangay_;
    m.zipCode = zipCode_;
    m.birthDate = birthDate_;
    m.employerNumber = employer_.ClaimEmployerNumber().trimmed();
    m.type = typeCode_.trimmed();
    database::members::writeMember(c, m, userId, caller);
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
