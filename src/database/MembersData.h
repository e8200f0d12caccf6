// Members and their claims' Claim Form 1: the form row (Medicare.tbMedForm1), members (tbMedMember), employers
// (tbMedEmployer), the patient's relation (tbMedRelationship), confinements in other hospitals (tbPHICOtherHospital)
// and the quality-objective trail (tbQualityObjective). The statements that read and write them, as named functions
// with typed arguments and results.
#pragma once

#include "Money.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>

namespace db {
class Connection;
class Recordset;
}  // namespace db

namespace database::members {

/// Makes or replaces the claim's row of the patient's relationship to the member
/// (Medicare.tbMedRelationship): the relationship and the member number.
void writeRelationship(db::Connection& c, const QString& idNum, const QString& relationship,
                       const QString& memberNumber, const QString& caller);

/// Writes the member number into the claim's Claim Form 1 (Medicare.tbMedForm1), when it has one.
void setForm1MemberNumber(db::Connection& c, const QString& idNum, const QString& memberNumber, const QString& caller);

/// An employer of the employer file (Medicare.tbMedEmployer).
struct Employer {
    QString number, name, address;
};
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
