// Members and their claims' Claim Form 1: the form row (Medicare.tbMedForm1), members (tbMedMember), employers
// (tbMedEmployer), the patient's relation (tbMedRelationship), confinements in other hospitals (tbPHICOtherHospital)
// and the quality-objective trail (tbQualityObjective). The statements that read and write them, as named functions
// with typed arguments and results.
#pragma once

#include "Money.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <QDateTime>
#include <optional>

namespace db {
class Connection;
class Recordset;
}  // namespace db

namespace database::members {

/// The member number of the claim's Claim Form 1 (tbMedForm1, '' when Null); none without a form.
std::optional<QString> form1MemberNumber(db::Connection& c, const QString& key, const QString& caller);

/// Writes the member number into the claim's Claim Form 1 and moves the form's change stamp (by the
/// user, at the server's time), so that a Claim Form 1 screen opened before cannot overwrite it.
void setForm1MemberNumber(db::Connection& c, const QString& key, const QString& memberNumber, const QString& user,
                          const QString& caller);

/// An employer of the employer file (Medicare.tbMedEmployer).
struct Employer {
    QString number, name, address;
};
/// The employer of that number as written; none when unknown.
std::optional<Employer> employer(db::Connection& c, const QString& employerNumber, const QString& caller);

/// Writes the sex ("M" or "F") of the member whose number, without its dashes, is `memberDigits`
/// (tbMedMember, compared without dashes).
void setMemberSexByNumber(db::Connection& c, const QString& memberDigits, const QString& sex, const QString& caller);

/// The change stamp of the claim's Claim Form 1 row (Medicare.tbMedForm1), locking the row until the
/// caller's transaction ends where the engine locks rows; none when the claim has no row.
std::optional<int> lockForm1Stamp(db::Connection& c, const QString& idNum, const QString& caller);

/// Who last saved the claim's Claim Form 1 row: the user's code, display name ("" without a user row)
/// and when.
struct Form1Change {
    QString by, name;
    QDateTime at;
};
Form1Change form1Change(db::Connection& c, const QString& idNum, const QString& caller);

/// Moves the claim's Claim Form 1 stamp from `from` to `to` with who and when; answers the rows changed
/// (0 when the stamp is no longer `from`).
int moveForm1Stamp(db::Connection& c, const QString& idNum, int from, int to, const QString& user, const QDateTime& at,
                   const QString& caller);

/// Writes the attending doctor (`doctorid`) of the claim's Claim Form 1 row.
void setForm1Doctor(db::Connection& c, const QString& idNum, const QString& doctorId, const QString& caller);

/// Writes the employer number (`employernum`) of the claim's Claim Form 1 row.
void setForm1Employer(db::Connection& c, const QString& idNum, const QString& employerNumber, const QString& caller);

/// Writes the contact number of the employers (Medicare.tbMedEmployer) whose number without dashes is
/// `employerDigits`.
void setEmployerContact(db::Connection& c, const QString& employerDigits, const QString& contact,
                        const QString& caller);

/// Whether the member has a confinement in another hospital (Medicare.tbPHICOtherHospital) of that order.
bool hasOtherHospitalConfinement(db::Connection& c, const QString& memberNumber, int order);

/// Removes the member's confinement in another hospital of that order and moves each later one up by
/// one, in the caller's transaction; false (nothing changed) when there is no such confinement.
bool deleteOtherHospitalConfinement(db::Connection& c, const QString& memberNumber, int order, const QString& caller);

/// Whether the claim has its Claim Form 1 row (Medicare.tbMedForm1).
bool hasForm1(db::Connection& c, const QString& idNum);
/// The member number of the claim's Claim Form 1; "" when none.
QString memberNumber(db::Connection& c, const QString& idNum);
/// The patient's relation to the member (Medicare.tbMedRelationship, "" when Null); nullopt without a row.
std::optional<QString> relationship(db::Connection& c, const QString& idNum);

/// Writes the cancellation of the claim's Claim Form 1 to its quality-objective trail (Remarks, CancelForm1 "1"
/// when cancelled, "0" when restored).
void setQualityObjectiveCancel(db::Connection& c, const QString& key, const QString& remarks, bool cancelled,
                               const QString& caller);

/// Cancels the claim's Claim Form 1 (Cancelled "1") with the remarks, the user and the server's time.
void cancelForm1(db::Connection& c, const QString& key, const QString& remarks, const QString& user,
                 const QString& caller);

/// Restores the claim's cancelled Claim Form 1 (Cancelled "0", no remarks) with the user and the server's time.
void restoreForm1(db::Connection& c, const QString& key, const QString& user, const QString& caller);

/// Makes or replaces the claim's row of the patient's relationship to the member
/// (Medicare.tbMedRelationship): the relationship and the member number.
void writeRelationship(db::Connection& c, const QString& idNum, const QString& relationship,
                       const QString& memberNumber, const QString& caller);

/// Writes the member number into the claim's Claim Form 1 (Medicare.tbMedForm1), when it has one.
void setForm1MemberNumber(db::Connection& c, const QString& idNum, const QString& memberNumber, const QString& caller);

/// The employer whose number is `number` written with or without dashes (the first by number when the file
/// holds several spellings), with the number as the file spells it; none when the file does not hold it.
std::optional<Employer> findEmployer(db::Connection& c, const QString& number, const QString& caller);
/// Makes or replaces the employer's row under its number.
void writeEmployer(db::Connection& c, const Employer& e, const QString& caller);

/// A member of the member file (Medicare.tbMedMember).
struct Member {
    QString number, type, lastName, firstName, middleName, houseStreet, barangay, province, zipCode;
    QDate birthDate;
    /// The employer's number as the member's row holds it.
    QString employerNumber;
};
/// The member whose number is `number` written with or without dashes (the first by number when the file
/// holds several spellings), with the number as the file spells it, and the employer the row names when
/// the employer file holds it (found with or without dashes); none when the member file does not hold it.
struct MemberAndEmployer {
    Member member;
    std::optional<Employer> employer;
};
std::optional<MemberAndEmployer> findMemberAndEmployer(db::Connection& c, const QString& number, const QString& caller);
/// The member number as the member file spells it and the province it keeps for the member, for a number
/// written with or without dashes; none when the file does not hold it.
std::optional<Member> findMemberNumber(db::Connection& c, const QString& number, const QString& caller);
/// Makes or replaces the member's row under its number: the names, address (not the province), birth
/// date, employer number, member type and the user who wrote it.
void writeMember(db::Connection& c, const Member& m, const QString& userId, const QString& caller);

}  // namespace database::members
