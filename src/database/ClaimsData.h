// A claim and its confinement: the claim row (Medicare.tbMedPatient), its confinement details (tbMedConfinementInfo)
// and the older claim table (tbMedicare). The statements that read and write them, as named functions with typed
// arguments and results.
#pragma once

#include "Money.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <QDateTime>

#include <QStringList>
#include <optional>

namespace db {
class Connection;
class Recordset;
}  // namespace db

namespace database::claims {

/// Writes the tracking number the online member check gave into the claim's row (tbMedPatient);
/// answers the number of rows written (0: no such claim).
int setTrackingNumber(db::Connection& c, const QString& key, const QString& number, const QString& caller);
/// The online member check answered no number: the claim's row takes the empty tracking number when
/// it holds none yet (a number stored before is kept); answers the number of rows written.
int setEmptyTrackingNumber(db::Connection& c, const QString& key, const QString& caller);

/// Marks the claim's Claim Form 2 printed (tbMedPatient.isForm2Printed).
void markForm2Printed(db::Connection& c, const QString& key, const QString& caller);

/// The patient's consent to the access of records, as the claim's row (tbMedPatient, Apr*) holds it.
struct Consent {
    QDateTime signedOn;  ///< null when not signed: the empty date (01/01/1900) or Null
    QString relationship, relationshipText, reason, reasonText, thumbmarkedBy;
    QString signedBy, representative;  ///< written only; the entry screens read the others
    bool dateStored = false;  ///< read only: the column holds a date, the empty date included (Null: never entered)
};
/// The claim's consent (texts '' when Null); none without a claim row.
std::optional<Consent> consent(db::Connection& c, const QString& key, const QString& caller);
/// Writes every consent column of the claim's row; a consent without a date stores the empty date
/// (01/01/1900), which reads back as no date, where Null (never entered) reads as now.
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

/// What the claim entry shows of the claim's row beside the claim store's reads: the filed mark
/// (isFiled, Null not filed), the footer remarks ('' when Null) and the transmittal tags.
struct EntryMarks {
    bool filed = false;
    QString footerRemarks;
    TransmittalTags tags;
};
/// The claim's entry marks in one read; none without a claim row.
std::optional<EntryMarks> entryMarks(db::Connection& c, const QString& key, const QString& caller);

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

/// What the claim entry screen's opening shows of the claim's row, each part as its own read above
/// gives it (consent, entryMarks, caseRateCodes, illnessCode, memberType).
struct EntryRow {
    Consent consent;
    EntryMarks marks;
    std::pair<QString, QString> caseRateCodes;
    std::pair<QString, QString> illnessCode;
    QString memberType;
};
/// The claim's row for the entry screen's opening in one read; none without a claim row.
std::optional<EntryRow> entryRow(db::Connection& c, const QString& key, const QString& caller);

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

/// The claim's procedure and illness codes and its case-rate codes with their add-ons, "" when Null.
struct ClaimCodes {
    QString rvs, illnessCode, firstICDRVS, secondICDRVS, firstICDRVSAddOn, secondICDRVSAddOn;
};

/// The claim's codes (Medicare.tbMedPatient); nullopt when the claim has no row.
std::optional<ClaimCodes> claimCodes(db::Connection& c, const QString& key);

/// The claim's patient days (0 when Null or no row).
int patientDays(db::Connection& c, const QString& key);

/// Notes that the claim's Claim Form 2 page `index` was printed (isForm2Printed set, the identifier added to
/// Form2Printed) unless the claim counts it printed already (see form2PagePrinted); answers the rows written.
int recordForm2PagePrinted(db::Connection& c, const QString& key, const QString& index, const QString& caller);

/// Whether the claim counts its Claim Form 2 page `index` printed: it is flagged printed and the identifier is
/// among its printed pages (both, as the system has always read them).
bool form2PagePrinted(db::Connection& c, const QString& key, const QString& index, const QString& caller);

/// The claim's columns of the numbers of a transmittal: TransmittalNum, RefiledNum (a refiled claim returned to
/// the hospital) and RefiledDeniedNum (a refiled denied claim).
enum class NumberColumn { Transmittal, Refiled, RefiledDenied };

/// The claim's number in that column ("" when Null or the claim has no row), as stored.
QString claimNumber(db::Connection& c, const QString& key, NumberColumn column, const QString& caller);

/// Writes the claim's number in that column.
void setClaimNumber(db::Connection& c, const QString& key, NumberColumn column, const QString& number,
                    const QString& caller);

/// Writes the claim's number in that column only when it holds none (Null or blank); answers the rows written,
/// 0 when the claim was given a number meanwhile.
int setClaimNumberIfNone(db::Connection& c, const QString& key, NumberColumn column, const QString& number,
                         const QString& caller);

/// Empties the claim's number in that column (Null).
void clearClaimNumber(db::Connection& c, const QString& key, NumberColumn column, const QString& caller);

/// The claim's transmittal index number ("" when Null or no row), as stored.
QString indexNumber(db::Connection& c, const QString& key);

/// Writes the claim's transmittal index number.
void setIndexNumber(db::Connection& c, const QString& key, const QString& index, const QString& caller);

/// The claims counted for the transmittal numbers already given on a day.
struct DayNumbersFilter {
    /// Refiled numbers: the claims refiled on the day (RefiledDate, RefiledBatch, TagRefiled); else the
    /// claims transmitted on it (TransDate, TransBatch, TagTransmittal).
    bool refiled = false;
    QDate day;
    int batch = 1;                    ///< the batch (a Null batch counts as 1)
    QString batchType;                ///< BatchType (a Null counts as "O")
    QString memberTypeCode;           ///< the member type, or the case-type group when byCaseTypeGroup
    bool byCaseTypeGroup = false;     ///< the claims of the case-type group of memberTypeCode
    std::optional<QString> category;  ///< TransMemberType (a Null counts as ""), when given
};

/// The count of distinct transmittal numbers carried by the claims of the filter (Medicare.tbMedPatient with
/// its charges and computation for the case-type groups).
int transmittalNumbersOnDay(db::Connection& c, const DayNumbersFilter& f);

/// Whether the claim belongs to the case-type group of `code` (database::caseTypeGroupCondition).
bool inCaseTypeGroup(db::Connection& c, const QString& key, const QString& code);

/// What the claim's rows give a claim staged for a transmittal: the package identifier ("1" fee for service or
/// no computation), the insurer's tracking number ("" when Null) and the member type ("1" when Null).
struct StagingValues {
    QString packageId, trackingNumber, memberType;
};

/// The claim's staging values (Medicare.tbMedPatient and tbMedActual); nullopt when the claim has no row.
std::optional<StagingValues> stagingValues(db::Connection& c, const QString& key);

/// The claim's return-to-hospital reason ("" when Null); nullopt when the claim is not tagged returned.
std::optional<QString> rthReason(db::Connection& c, const QString& key, const QString& caller);

/// The return to hospital of a tagged claim: its date (null when none) and remarks ("" when Null).
struct RthTag {
    QDateTime date;
    QString remarks;
};

/// The claim's return to hospital; nullopt when the claim is not tagged returned.
std::optional<RthTag> rthTag(db::Connection& c, const QString& key, const QString& caller);

/// Tags the claim returned to the hospital on `day` (an invalid date writes Null) with the remarks and, when
/// given, the reason.
void tagRth(db::Connection& c, const QString& key, const QDate& day, const QString& remarks,
            const std::optional<QString>& reason, const QString& caller);

/// Takes the claim's return-to-hospital tag off, with its date and remarks.
void untagRth(db::Connection& c, const QString& key, const QString& caller);

/// Writes the claim's denial flag and return-to-hospital tag.
void setDenialFlags(db::Connection& c, const QString& key, bool denied, bool rth, const QString& caller);

/// Marks the claim's letter printed: the return-to-hospital letter (isLetterPrintedRTH) or the denial letter
/// (isLetterPrinted).
void markLetterPrinted(db::Connection& c, const QString& key, bool rthLetter, const QString& caller);

/// Whether the claim is refiled, with its received dates (null when none).
struct ReceivedDates {
    bool refiled = false;
    QDateTime received, refiledReceived;
};

/// The claim's received dates; nullopt when the claim has no row.
std::optional<ReceivedDates> receivedDates(db::Connection& c, const QString& key, const QString& caller);

/// Writes the day the insurer received the claim: its refiled received date when `refiled`, else its
/// received date.
void setReceivedDay(db::Connection& c, const QString& key, bool refiled, const QDate& day, const QString& caller);

/// Records that the insurer received the claim at `received`: a refiled claim gets the day in its refiled
/// received date, any other the day and time in its received date; the claim's change stamp goes up, with the
/// user and the server's time.
void recordReceived(db::Connection& c, const QString& key, const QDateTime& received, const QString& user,
                    const QString& caller);

/// The latest submission date of the claims of a transmittal number (null when none is set); nullopt when no
/// claim carries the number.
std::optional<QDateTime> latestSubmissionDate(db::Connection& c, const QString& transmittalNum);

/// Writes the submission date of every claim of a transmittal number.
void setSubmissionDate(db::Connection& c, const QString& transmittalNum, const QDate& day);

/// Whether the claim is of a TB-DOTS patient (isTBDotsPatient; false when Null or no row).
bool isTBDotsPatient(db::Connection& c, const QString& key);

/// The transmittal numbers given to claims transmitted from `from` to before `to`, each once in number order
/// (eclaims::transmittalOrder), as the columns Tick ("") and TransNum; with `memberType`, only the numbered
/// claims of that member type.
db::Recordset transmittalNumbersOfPeriod(db::Connection& c, const QDateTime& from, const QDateTime& to,
                                         const std::optional<QString>& memberType, const QString& caller);

/// The claims of a transmittal number (not ""), as the columns IDNum and Patient (the patient's name for
/// display), in key order.
db::Recordset transmittalClaims(db::Connection& c, const QString& transmittalNum, const QString& caller);

/// Whether a claim row (Medicare.tbMedPatient) holds the key.
bool claimExists(db::Connection& c, const QString& idNum);

/// A claim as the claim store opens it: its row of Medicare.tbMedPatient and the patient's relationship
/// to the member (Medicare.tbMedRelationship).
struct ClaimRow {
    QString idNum, hospNum, lastName, firstName, middleName, street, barangay, zipCode, age, sex, condition, caseCode;
    QString relationship;
    bool ptb = false;
    QDateTime admission, discharge;
    /// The discharge as the clerk typed it; none for rows another program made.
    std::optional<QString> dischargeText;
    QString dischargeTime;
    QDateTime claimDate;
    QString encoderUserId, admDiagnosis, memberNumber, memberType;
    bool paymentDenied = false, refunded = false;
    QDate refundDate;
    int stamp = 0;
};
/// The claim of that key; none when it is not stored.
std::optional<ClaimRow> readClaim(db::Connection& c, const QString& idNum);

/// A claim's row as a save finds it: the change stamp (0 for a row no save touched yet), the server's
/// time of the save, and the columns a save of the claim store keeps as stored.
struct LockedClaim {
    int stamp = 0;
    QDateTime savedAt;
    /// The claim date; none when the row holds none yet.
    std::optional<QDateTime> claimDate;
    QString memberType;
    bool paymentDenied = false, refunded = false;
    QDate refundDate;
};
/// Reads the claim's row, locked for the rest of the transaction (PostgreSQL; SQLite's transaction holds
/// the write lock); none when the claim is not stored.
std::optional<LockedClaim> lockClaim(db::Connection& c, const QString& idNum, const QString& caller);

/// Makes the claim row of that key when none is there; true when this call made it (another
/// workstation's row of the same key comes first: on PostgreSQL the insert waits for it).
bool createClaim(db::Connection& c, const QString& idNum, const QString& caller);

/// The keys of the direct filings made by the program ("DF" + number + "D").
QStringList directFilingKeys(db::Connection& c, const QString& caller);

/// Who saved the claim last and when: the user's code and name (Password.tbPasswordMaster) as far as
/// the row tells.
struct LastChange {
    QString by, name;
    QDateTime at;
};
/// The claim's last change; none when the claim is not stored.
std::optional<LastChange> lastChange(db::Connection& c, const QString& idNum, const QString& caller);

/// The claim's change stamp as stored (0 for a row no save touched yet); -1 when the claim is not stored.
int claimStamp(db::Connection& c, const QString& idNum, const QString& caller);

/// Writes the claim's change stamp, who saved it and when.
void stampClaim(db::Connection& c, const QString& idNum, int stamp, const QString& user, const QDateTime& at,
                const QString& caller);

/// What the claim store writes into the claim's row.
struct ClaimHeader {
    QString hospNum, lastName, firstName, middleName, street, barangay, zipCode, age, sex, condition, caseCode;
    QDateTime admission, discharge;
    QString dischargeText, dischargeTime;
    bool ptb = false;
    QString encoderUserId, admDiagnosis, memberNumber;
    /// Empty: the row keeps the member type its computation stored.
    QString memberType;
};
/// Writes the header into the claim's row with the change stamp, the user and the time of the save, and
/// the claim date when the row has none yet; with `openedStamp`, only while the stored stamp (a row
/// without one counting as 0) is still that one. Answers the rows written (0 or 1).
int writeClaimHeader(db::Connection& c, const QString& idNum, const ClaimHeader& h, int stamp, const QString& user,
                     const QDateTime& savedAt, std::optional<int> openedStamp, const QString& caller);

/// The latest discharge (DcrDate of Medicare.tbMedPatient) among the patient's other claims (not `key`)
/// whose first (or, not `first`, second) case-rate code is `code`; invalid when none.
QDateTime lastDischargeWithCaseRate(db::Connection& c, const QString& hospitalNumber, const QString& code, bool first,
                                    const QString& key, const QString& caller);

/// The transmittal the claim went in (TransmittalNum of Medicare.tbMedPatient; '' when none).
QString transmittalNumber(db::Connection& c, const QString& key, const QString& caller);

/// The footnote of the claim's statement of account (SOAFooter of Medicare.tbMedPatient); nothing
/// without the claim's row. `lock` holds the row for the rest of the transaction.
std::optional<QString> soaFooter(db::Connection& c, const QString& key, const QString& caller, bool lock = false);

/// Writes the footnote of the claim's statement of account.
void setSoaFooter(db::Connection& c, const QString& key, const QString& text, const QString& caller);

/// The days after discharge within which a claim is filed on time: a bill closed earlier than that
/// before today makes the claim late.
constexpr int kFilingDays = 60;

/// What the computation screens check of a claim's filing when they open it, read at once: the same
/// answers as the late-filing flag (Medic_LateSubmissionInfo), the case-rate line in billing
/// (Medic_ComputationInBilling), the case-rate charge (charges::cfChargeAmount) and the closed-bill check
/// (Medic_GetBillingDateAndSysDate), with the server's time they are judged by.
struct FilingChecks {
    QDateTime now;           ///< the server's time
    bool late = false;       ///< the claim is marked filed late (LateSubmission 1 of Medicare.tbMedPatient)
    bool inBilling = false;  ///< a case-rate line (revenue 'CF') on either of the hospital's bills
    Money caseRateCharge;    ///< the case-rate line of the claim's own bill, positive; 0 without one
    bool admitted = false;   ///< the claim's admission (or visit) row exists (claimkey::admissionTable)
    QVariant billingDate;    ///< when its bill closed: its discharge, Null while admitted
    /// The day from which a closed bill makes the claim late: the server's time less the filing period.
    QDateTime lateFrom() const { return now.addDays(-kFilingDays); }
};
/// The claim's filing checks, one statement.
FilingChecks filingChecks(db::Connection& c, const QString& key, const QString& caller);

/// The main window's two notices answer whether their lists (the procedures Medic_CheckNearlyElapsedClaims,
/// every member type, and Medic_CheckRTHClaims, with them in procedures/MainWindow.cpp) would show a
/// claim, by the lists' own rules: each stops at the first such claim and reads none of the lists' rows.
/// True when a claim is nearly elapsed.
bool anyNearlyElapsed(db::Connection& c);
/// True when a claim returned to the hospital is not refiled yet.
bool anyReturnedNotRefiled(db::Connection& c);

}  // namespace database::claims
