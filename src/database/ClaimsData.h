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

}  // namespace database::claims
