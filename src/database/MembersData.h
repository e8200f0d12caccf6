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

/// The member number of the claim's Claim Form 1 (tbMedForm1, '' when Null); none without a form.
std::optional<QString> form1MemberNumber(db::Connection& c, const QString& key, const QString& caller);

/// Writes the member number into the claim's Claim Form 1 and moves the form's change stamp (by the
/// user, at the server's time), so that a Claim Form 1 screen opened before cannot overwrite it.
void setForm1MemberNumber(db::Connection& c, const QString& key, const QString& memberNumber, const QString& user,
                          const QString& caller);

/// An employer's name and address (tbMedEmployer).
struct Employer {
    QString name, address;
};
/// The employer of that number; none when unknown.
std::optional<Employer> employer(db::Connection& c, const QString& employerNumber, const QString& caller);

/// Writes the sex ("M" or "F") of the member whose number, without its dashes, is `memberDigits`
/// (tbMedMember, compared without dashes).
void setMemberSexByNumber(db::Connection& c, const QString& memberDigits, const QString& sex, const QString& caller);

}  // namespace database::members
