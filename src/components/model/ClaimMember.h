// The claim store's member record and its employer record.
#pragma once

#include <QDate>
#include <QString>

namespace db {
class Connection;
}

namespace comp {

/// The employer of the claim's member (`Medicare.tbMedEmployer`).
class ClaimEmployerRecord {
public:
    QString ClaimEmployerNumber() const { return number_; }
    void setClaimEmployerNumber(const QString& v) { number_ = v; }
    QString ClaimEmployerName() const { return name_; }
    void setClaimEmployerName(const QString& v) { name_ = v; }
    QString ClaimEmployerAddress() const { return address_; }
    void setClaimEmployerAddress(const QString& v) { address_ = v; }

    /// Loads the employer of that number (matched with and without dashes); true when found.
    /// Works with or without an open claim. When not found the record is left as it was.
    bool FindEmployer(const QString& number);

    void clear() { *this = ClaimEmployerRecord(); }
    /// Writes the employer into the employer file (update or insert by number, under the spelling
    /// the file holds); nothing without a number.
    void save(db::Connection& c);
    /// The store's own, after a save: the record as the employer file now gives it.
    void settle();

private:
    friend class ClaimMemberRecord;
    // the row of a loaded record: its number as the file spells it
    void loaded(const QString& number, const QString& name, const QString& address);

    QString number_, name_, address_;
    QString stored_;  // the spelling of the number in the employer file, once known ("" until then)
};

/// The member of the current claim: the PhilHealth member file (`Medicare.tbMedMember`) under the
/// claim's member number, with the claim's member type code.
class ClaimMemberRecord {
public:
    QString ClaimMemberNumber() const { return number_; }
    void setClaimMemberNumber(const QString& v) { number_ = v; }
    /// Member type code: the 1-based position in the member-type list, as text ("0" none chosen).
    QString ClaimMemberTypeCode() const { return typeCode_; }
    void setClaimMemberTypeCode(const QString& v) { typeCode_ = v; }
    QString ClaimMemberLastName() const { return lastName_; }
    void setClaimMemberLastName(const QString& v) { lastName_ = v; }
    QString ClaimMemberFirstName() const { return firstName_; }
    void setClaimMemberFirstName(const QString& v) { firstName_ = v; }
    QString ClaimMemberMiddleName() const { return middleName_; }
    void setClaimMemberMiddleName(const QString& v) { middleName_ = v; }
    QString ClaimMemberStreet() const { return street_; }
    void setClaimMemberStreet(const QString& v) { street_ = v; }
    QString ClaimMemberBarangay() const { return barangay_; }
    void setClaimMemberBarangay(const QString& v) { barangay_ = v; }
    QString ClaimMemberZipCode() const { return zipCode_; }
    void setClaimMemberZipCode(const QString& v) { zipCode_ = v; }
    /// The province of the member file (read only: the member records keep it).
    QString ClaimMemberProvince() const { return province_; }
    QDate ClaimMemberBirthDate() const { return birthDate_; }
    void setClaimMemberBirthDate(const QDate& v) { birthDate_ = v; }
    /// "LAST, FIRST MIDDLE" (read only).
    QString ClaimMemberName() const;

    ClaimEmployerRecord& ClaimMemberEmployer() { return employer_; }
    const ClaimEmployerRecord& ClaimMemberEmployer() const { return employer_; }

    /// Loads the member of that number (matched with and without dashes) and the member's employer;
    /// true when found. Works with or without an open claim. When not found the record is left as it was.
    bool OpenClaimMember(const QString& number);

    void clear() { *this = ClaimMemberRecord(); }
    /// Writes the member and the employer into the member files, each under the spelling of the
    /// number its file holds (looked up only when the record was not loaded from that row);
    /// nothing without a member number.
    void save(db::Connection& c, const QString& userId);
    /// The store's own, after a save: the record as opening the claim would now give it; `typeCode`
    /// is the member type the claim now holds.
    void settle(const QString& typeCode);

private:
    QString number_, typeCode_, lastName_, firstName_, middleName_, street_, barangay_, zipCode_, province_;
    QDate birthDate_;
    ClaimEmployerRecord employer_;
    QString stored_;  // the spelling of the number in the member file, once known ("" until then)
};

}  // namespace comp
