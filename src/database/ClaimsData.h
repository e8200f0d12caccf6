// A claim and its confinement: the claim row (Medicare.tbMedPatient), its confinement details (tbMedConfinementInfo)
// and the older claim table (tbMedicare). The statements that read and write them, as named functions with typed
// arguments and results.
#pragma once

#include "Money.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <optional>

namespace db {
class Connection;
class Recordset;
}  // namespace db

namespace database::claims {

/// Whether the claim's payment was denied (`PaymentDenied` of Medicare.tbMedPatient; false when not
/// stored or no such claim).
bool paymentDenied(db::Connection& c, const QString& idNum, const QString& caller);

/// The patient of a claim as Claim Form 5 heads it: the names and sex of the patient
/// (Patient_Data.tbMaster, "" without one), the age the claim stores, else the patient's (Null when
/// neither holds one above 0), and the claim's admission and discharge.
struct ClaimPatient {
    QString lastName, firstName, middleName, sex;
    QVariant age;
    QDateTime admitted, discharged;
};
/// None when the claim is not stored.
std::optional<ClaimPatient> claimPatient(db::Connection& c, const QString& idNum);

/// Writes the member number into the claim's row (Medicare.tbMedPatient), moving its change stamp by one
/// with who and when, so that a claim screen opened before cannot overwrite it.
void setMemberNumber(db::Connection& c, const QString& idNum, const QString& memberNumber, const QString& user,
                     const QDateTime& at, const QString& caller);

/// Marks the claim for purging or not (`ForPurging` "1"/"0" of Medicare.tbMedPatient) with the user who
/// did; false when there is no such claim.
bool setForPurging(db::Connection& c, const QString& idNum, bool tagged, const QString& user);

/// The claim's first and second case-rate codes (`FirstICDRVS`, `SecondICDRVS`, "" when not stored);
/// none when the claim is not stored.
struct CaseRateCodes {
    QString first, second;
};
std::optional<CaseRateCodes> caseRateCodes(db::Connection& c, const QString& idNum);

}  // namespace database::claims
