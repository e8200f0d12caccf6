// A claim and its confinement: the claim row (Medicare.tbMedPatient), its confinement details (tbMedConfinementInfo)
// and the older claim table (tbMedicare). The statements that read and write them, as named functions with typed
// arguments and results.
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

namespace database::claims {

/// Writes the tracking number the online member check gave into the claim's row (tbMedPatient);
/// answers the number of rows written (0: no such claim).
int setTrackingNumber(db::Connection& c, const QString& key, const QString& number, const QString& caller);

/// Marks the claim's Claim Form 2 printed (tbMedPatient.isForm2Printed).
void markForm2Printed(db::Connection& c, const QString& key, const QString& caller);

/// The patient's consent to the access of records, as the claim's row (tbMedPatient, Apr*) holds it.
struct Consent {
    QDateTime signedOn;  ///< null when not signed (stored as Null)
    QString relationship, relationshipText, reason, reasonText, thumbmarkedBy;
    QString signedBy, representative;  ///< written only; the entry screens read the others
};
/// The claim's consent (texts '' when Null); none without a claim row.
std::optional<Consent> consent(db::Connection& c, const QString& key, const QString& caller);
/// Writes every consent column of the claim's row.
void saveConsent(db::Connection& c, const QString& key, const Consent& consent, const QString& caller);

/// The claim's discharge date and time (tbMedPatient.DcrDate).
void setDischargeDate(db::Connection& c, const QString& key, const QDateTime& discharged, const QString& caller);
/// Whether the claim's medicines were bought in cash (tbMedPatient.isCashMeds).
void setCashMedicines(db::Connection& c, const QString& key, bool cash, const QString& caller);
/// The claim's illness code and relative value (tbMedPatient.IllnessCode, RVS).
void setIllnessCode(db::Connection& c, const QString& key, const QString& illnessCode, const QString& rvs,
                    const QString& caller);
/// The claim's first and second case-rate codes (tbMedPatient.FirstICDRVS, SecondICDRVS).
void setCaseRateCodes(db::Connection& c, const QString& key, const QString& first, const QString& second,
                      const QString& caller);
/// The add-on codes of the claim's case rates (tbMedPatient.FirstICDRVSAddOn, SecondICDRVSAddOn).
void setCaseRateAddOns(db::Connection& c, const QString& key, const QString& first, const QString& second,
                       const QString& caller);
/// Whether the claim is filed again (tbMedPatient.TagRefiled).
void setRefiled(db::Connection& c, const QString& key, bool refiled, const QString& caller);
/// The claim's answer to the eligibility form (tbMedPatient.isPBEF): 1 yes, 0 no, 2 none.
void setPbef(db::Connection& c, const QString& key, int answer, const QString& caller);
/// The confinement days typed for the claim (tbMedPatient.PatientDays); none stores Null.
void setPatientDays(db::Connection& c, const QString& key, std::optional<int> days, const QString& caller);
/// The claim's transmittal category (tbMedPatient.TransMemberType): "S", "I", "E", "P" or "".
void setTransmittalCategory(db::Connection& c, const QString& key, const QString& code, const QString& caller);
/// The direct filing's reason and its own key (tbMedPatient.directFreason, DirectIdnum).
void setDirectReason(db::Connection& c, const QString& key, const QString& reason, const QString& directKey,
                     const QString& caller);
/// Whether the claim is of a TB-DOTS patient (tbMedPatient.isTBDotsPatient).
void setTBDots(db::Connection& c, const QString& key, bool tbDots, const QString& caller);
/// Whether the claim is of a TB-DOTS patient; false without a claim row.
bool isTBDots(db::Connection& c, const QString& key, const QString& caller);

/// The newborn hearing screening of the claim's confinement (tbMedConfinementInfo): the registry
/// card and the results of the right and left ear.
void setNewbornHearing(db::Connection& c, const QString& key, const QString& card, const QString& rightEar,
                       const QString& leftEar, const QString& caller);

/// The transmittal tags of the claim's row (tbMedPatient.TagRefiled, TagTransmittal).
struct TransmittalTags {
    bool refiled = false;
    bool transmitted = false;
};
/// The claim's transmittal tags; none without a claim row.
std::optional<TransmittalTags> transmittalTags(db::Connection& c, const QString& key, const QString& caller);

/// The claim's transmittal category (tbMedPatient.TransMemberType, '' when Null); none without a row.
std::optional<QString> transmittalCategory(db::Connection& c, const QString& key, const QString& caller);

/// The claim's first and second case-rate codes as stored ('' when Null); none without a claim row.
std::optional<std::pair<QString, QString>> caseRateCodes(db::Connection& c, const QString& key, const QString& caller);

/// The claim's illness code and relative value ('' when Null); none without a claim row.
std::optional<std::pair<QString, QString>> illnessCode(db::Connection& c, const QString& key, const QString& caller);

/// The confinement days typed for the claim; 0 when Null or without a claim row.
int patientDays(db::Connection& c, const QString& key, const QString& caller);

/// The member type of the claim's row (tbMedPatient.MemberType, "0" when Null); none without a row.
std::optional<QString> memberType(db::Connection& c, const QString& key, const QString& caller);

/// What the direct-filing screen keeps in the claim's row.
struct DirectFiling {
    QString reason;
    bool tbDots = false;
    int patientDays = 0;  ///< 0 also for Null
};
/// The direct filing's stored reason, TB-DOTS flag and days; none without a claim row.
std::optional<DirectFiling> directFiling(db::Connection& c, const QString& key, const QString& caller);

/// The transmittal of a claim as the main window's lists show it: its date, the name of the user who
/// transmitted it (Password.tbPasswordMaster), and whether payment was denied or it was returned.
struct TransmittalInfo {
    QDateTime transDate;
    QString userName;
    bool paymentDenied = false;
    bool returnedToHospital = false;
};
/// The claim's transmittal; none without a claim row.
std::optional<TransmittalInfo> transmittalInfo(db::Connection& c, const QString& key, const QString& caller);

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

// The claim's flags of Medicare.tbMedPatient, each Null read as false and false without a row.
/// The claim's cash medicines flag (isCashMeds).
bool isCashMeds(db::Connection& c, const QString& idNum);
/// Whether the claim is filed (isFiled).
bool isFiled(db::Connection& c, const QString& idNum);
/// Whether the insurer denied the claim's payment (PaymentDenied).
bool isPaymentDenied(db::Connection& c, const QString& idNum);
/// Whether the claim is tagged as returned to the hospital (isTagRTH).
bool isTaggedRTH(db::Connection& c, const QString& idNum);
/// Whether the claim's Claim Form 2 has been printed (isForm2Printed).
bool isForm2Printed(db::Connection& c, const QString& idNum);
/// Whether the claim has been transmitted (a TransDate is stored).
bool isTransmitted(db::Connection& c, const QString& idNum);
/// The date the insurer received the claim (PHICReceived): nullopt without a row, invalid when not yet.
std::optional<QDateTime> phicReceived(db::Connection& c, const QString& idNum);
/// The claim's tracking number; "" when none.
QString trackingNumber(db::Connection& c, const QString& idNum);

}  // namespace database::claims
