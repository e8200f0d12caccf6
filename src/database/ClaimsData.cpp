// A claim and its confinement.
#include "ClaimsData.h"

#include "Connection.h"
#include "Recordset.h"

#include "CaseTypeGroups.h"
#include "ClaimKey.h"
#include "Dialect.h"
#include "ElectronicClaimsData.h"
#include "Formats.h"
#include "PersonName.h"

namespace database::claims {

namespace {

/// One statement writing columns of the claim's row: `sets` is this file's own column list.
void setColumns(db::Connection& c, const char* sets, QVariantList params, const QString& key, const QString& caller) {
    // The key goes last because the WHERE mark follows those of `sets`; callers list their values
    // in the order of the columns.
    params << key;
    c.execute(
        QStringLiteral("UPDATE Medicare.tbMedPatient SET ") + QLatin1String(sets) + QStringLiteral(" WHERE IDNum = ?"),
        params, caller);
}

}  // namespace

// Overwrites whatever number is stored and hands back execute's result; setEmptyTrackingNumber is
// the variant that leaves an existing number alone.
int setTrackingNumber(db::Connection& c, const QString& key, const QString& number, const QString& caller) {
    return c.execute(QStringLiteral("UPDATE Medicare.tbMedPatient SET TrackingNumber = ? WHERE IDNum = ?"),
                     {number, key}, caller);
}

// Turns a Null number into '' and leaves a row that already holds a number unchanged, because the
// WHERE accepts only Null or ''.
int setEmptyTrackingNumber(db::Connection& c, const QString& key, const QString& caller) {
    return c.execute(QStringLiteral("UPDATE Medicare.tbMedPatient SET TrackingNumber = '' "
                                    "WHERE IDNum = ? AND COALESCE(TrackingNumber, '') = ''"),
                     {key}, caller);
}

// Sets the flag alone and names no page in Form2Printed, so form2PagePrinted still answers false
// for a page that recordForm2PagePrinted has not added.
void markForm2Printed(db::Connection& c, const QString& key, const QString& caller) {
    c.execute(QStringLiteral("UPDATE Medicare.tbMedPatient SET isForm2Printed = 1 WHERE IDNum = ?"), {key}, caller);
}

namespace {
// The columns of the claim's row the entry screen reads, each list with the rule that reads it; one
// read of the row for a whole opening selects them all (entryRow).
const char* const kConsentColumns =
    "AprDateSigned, COALESCE(AprRelCode, '') AS AprRelCode, COALESCE(AprRelDesc, '') AS AprRelDesc, "
    "COALESCE(AprReasonCode, '') AS AprReasonCode, COALESCE(AprReasonDesc, '') AS AprReasonDesc, "
    "COALESCE(AprThumbmarkedBy, '') AS AprThumbmarkedBy";
// The two tags are selected as stored, without COALESCE, just as transmittalTags selects them, so
// tagsOf reads the same values from either statement.
const char* const kMarksColumns =
    "COALESCE(isFiled, 0) AS isFiled, COALESCE(FooterRemarks, '') AS FooterRemarks, TagRefiled, TagTransmittal";
// The aliases repeat the column names because the reading functions look values up by name; a
// changed alias must be changed in caseRateCodesOf too.
const char* const kCaseRateColumns =
    "COALESCE(FirstICDRVS, '') AS FirstICDRVS, COALESCE(SecondICDRVS, '') AS SecondICDRVS";
const char* const kIllnessColumns = "COALESCE(IllnessCode, '') AS IllnessCode, COALESCE(RVS, '') AS RVS";
// A Null member type reads as '0' here, whereas stagingValues reads it as '1'; the two results are
// not interchangeable.
const char* const kMemberTypeColumns = "COALESCE(MemberType, '0') AS MemberType";

/// The claim's row with `columns` (this file's own lists); empty without a row.
db::Recordset claimRow(db::Connection& c, const QString& columns, const QString& key, const QString& caller) {
    // The column list becomes part of the statement's text while the key is bound, so `columns`
    // must come from the constants above and not from input.
    return c.query(QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM Medicare.tbMedPatient WHERE IDNum = ?"),
                   {key}, caller);
}

// Needs a row read with kConsentColumns. It leaves signedBy and representative as Consent creates
// them, although saveConsent writes both, so a consent read here has to be given those two before
// it is saved.
Consent consentOf(const db::Recordset& rs) {
    Consent v;
    v.signedOn = rs.dateTime(QStringLiteral("AprDateSigned"));
    // Tells a Null column from one that holds a date. The date alone may not show this, since
    // saveConsent stores dates::emptyDate() when there is no valid one.
    v.dateStored = !rs.value(QStringLiteral("AprDateSigned")).isNull();
    v.relationship = rs.text(QStringLiteral("AprRelCode"));
    v.relationshipText = rs.text(QStringLiteral("AprRelDesc"));
    v.reason = rs.text(QStringLiteral("AprReasonCode"));
    v.reasonText = rs.text(QStringLiteral("AprReasonDesc"));
    v.thumbmarkedBy = rs.text(QStringLiteral("AprThumbmarkedBy"));
    return v;
}
/// The transmittal tags of a claim's row read with its TagRefiled and TagTransmittal columns.
TransmittalTags tagsOf(const db::Recordset& rs) {
    // The values are given by position, refiled first and transmittal second, so the order must
    // follow the members of TransmittalTags.
    return TransmittalTags{rs.flag(QStringLiteral("TagRefiled")), rs.flag(QStringLiteral("TagTransmittal"))};
}
// Needs every column of kMarksColumns, because tagsOf takes the two tags from the same row.
EntryMarks marksOf(const db::Recordset& rs) {
    return EntryMarks{rs.flag(QStringLiteral("isFiled")), rs.text(QStringLiteral("FooterRemarks")), tagsOf(rs)};
}
// The first code comes first in the pair; both entryRow and caseRateCodes rely on this order.
std::pair<QString, QString> caseRateCodesOf(const db::Recordset& rs) {
    return {rs.text(QStringLiteral("FirstICDRVS")), rs.text(QStringLiteral("SecondICDRVS"))};
}
// The pair is illness code, then RVS, the same order in which setIllnessCode takes them.
std::pair<QString, QString> illnessCodeOf(const db::Recordset& rs) {
    return {rs.text(QStringLiteral("IllnessCode")), rs.text(QStringLiteral("RVS"))};
}
}  // namespace

// Nullopt means there is no claim row; a claim whose consent was never filled in still gives a
// Consent, with empty texts.
std::optional<Consent> consent(db::Connection& c, const QString& key, const QString& caller) {
    const db::Recordset rs = claimRow(c, QLatin1String(kConsentColumns), key, caller);
    if (rs.isEmpty()) return std::nullopt;
    return consentOf(rs);
}

// Gives in one read what consent, entryMarks, caseRateCodes, illnessCode and memberType would each
// fetch on their own. It shares their column lists and readers, so a changed rule holds for both
// ways of reading.
std::optional<EntryRow> entryRow(db::Connection& c, const QString& key, const QString& caller) {
    // The lists carry no comma at their ends, so the join supplies them. No column may appear in
    // two lists, since values are looked up by name.
    const QString columns =
        QStringList{QLatin1String(kConsentColumns), QLatin1String(kMarksColumns), QLatin1String(kCaseRateColumns),
                    QLatin1String(kIllnessColumns), QLatin1String(kMemberTypeColumns)}
            .join(QStringLiteral(", "));
    const db::Recordset rs = claimRow(c, columns, key, caller);
    if (rs.isEmpty()) return std::nullopt;
    // Positional: the order follows the members of EntryRow, not the order of the selected
    // columns.
    return EntryRow{consentOf(rs), marksOf(rs), caseRateCodesOf(rs), illnessCodeOf(rs),
                    rs.text(QStringLiteral("MemberType"))};
}

// Writes all eight consent columns at once, so an empty text in `v` replaces a stored one. An
// invalid signing date is stored as dates::emptyDate().
void saveConsent(db::Connection& c, const QString& key, const Consent& v, const QString& caller) {
    c.execute(QStringLiteral("UPDATE Medicare.tbMedPatient SET AprDateSigned = ?, AprRelCode = ?, AprRelDesc = ?, "
                             "AprReasonCode = ?, AprReasonDesc = ?, AprThumbmarkedBy = ?, APRSignedBy = ?, "
                             "APRAuthRep = ? WHERE IDNum = ?"),
              {dates::toDb(v.signedOn.isValid() ? v.signedOn : dates::emptyDate()), v.relationship, v.relationshipText,
               v.reason, v.reasonText, v.thumbmarkedBy, v.signedBy, v.representative, key},
              caller);
}

// Changes the claim's own DcrDate only; the discharge dates in the admission and visit tables are
// separate columns and stay as they are.
void setDischargeDate(db::Connection& c, const QString& key, const QDateTime& discharged, const QString& caller) {
    setColumns(c, "DcrDate = ?", {dates::toDb(discharged)}, key, caller);
}

// Stored as 1 or 0, which isCashMeds reads back; a Null from before the first write reads there as
// false.
void setCashMedicines(db::Connection& c, const QString& key, bool cash, const QString& caller) {
    setColumns(c, "isCashMeds = ?", {cash ? 1 : 0}, key, caller);
}

// Both columns change in one statement, so no reader sees a new illness code beside an old RVS. An
// empty argument clears its column to ''.
void setIllnessCode(db::Connection& c, const QString& key, const QString& illnessCode, const QString& rvs,
                    const QString& caller) {
    setColumns(c, "IllnessCode = ?, RVS = ?", {illnessCode, rvs}, key, caller);
}

// Replaces the pair together and leaves the add-on codes untouched; those have their own setter,
// setCaseRateAddOns.
void setCaseRateCodes(db::Connection& c, const QString& key, const QString& first, const QString& second,
                      const QString& caller) {
    setColumns(c, "FirstICDRVS = ?, SecondICDRVS = ?", {first, second}, key, caller);
}

// These columns are read back by claimCodes, not by either caseRateCodes.
void setCaseRateAddOns(db::Connection& c, const QString& key, const QString& first, const QString& second,
                       const QString& caller) {
    setColumns(c, "FirstICDRVSAddOn = ?, SecondICDRVSAddOn = ?", {first, second}, key, caller);
}

// This tag decides which received date recordReceived fills, so it has to be set before the
// receipt is recorded. No number or date of the refiling is changed here.
void setRefiled(db::Connection& c, const QString& key, bool refiled, const QString& caller) {
    setColumns(c, "TagRefiled = ?", {refiled ? 1 : 0}, key, caller);
}

// The answer is stored as the number given, with no range check.
void setPbef(db::Connection& c, const QString& key, int answer, const QString& caller) {
    setColumns(c, "isPBEF = ?", {answer}, key, caller);
}

// Without days the column becomes Null, bound as an integer-typed Null so that the driver knows
// the parameter's type. Both patientDays functions read Null as 0, so only a direct read of the
// column can tell "not given" from 0.
void setPatientDays(db::Connection& c, const QString& key, std::optional<int> days, const QString& caller) {
    setColumns(c, "PatientDays = ?", {days ? QVariant(*days) : QVariant(QMetaType(QMetaType::Int))}, key, caller);
}

// An empty code is stored as '', which transmittalCategory reports the same way as Null.
void setTransmittalCategory(db::Connection& c, const QString& key, const QString& code, const QString& caller) {
    setColumns(c, "TransMemberType = ?", {code}, key, caller);
}

// The reason is what directFiling reads back; directKey goes to DirectIdnum, which directFiling
// does not return.
void setDirectReason(db::Connection& c, const QString& key, const QString& reason, const QString& directKey,
                     const QString& caller) {
    setColumns(c, "directFreason = ?, DirectIdnum = ?", {reason, directKey}, key, caller);
}

void setTBDots(db::Connection& c, const QString& key, bool tbDots, const QString& caller) {
    setColumns(c, "isTBDotsPatient = ?", {tbDots ? 1 : 0}, key, caller);
}

// False covers three cases: no claim row, a Null mark and a stored 0. The emptiness test comes
// first so that the flag is read only from a row that exists.
bool isTBDots(db::Connection& c, const QString& key, const QString& caller) {
    const db::Recordset rs = c.query(
        QStringLiteral(
            "SELECT COALESCE(isTBDotsPatient, 0) AS isTBDotsPatient FROM Medicare.tbMedPatient WHERE IDNum = ?"),
        {key}, caller);
    return !rs.isEmpty() && rs.flag(QStringLiteral("isTBDotsPatient"));
}

// Writes to the confinement's table, not the claim's. The UPDATE creates no row, so a claim
// without a confinement row keeps nothing of these values, and the void result does not tell the
// caller.
void setNewbornHearing(db::Connection& c, const QString& key, const QString& card, const QString& rightEar,
                       const QString& leftEar, const QString& caller) {
    c.execute(QStringLiteral("UPDATE Medicare.tbMedConfinementInfo SET NewbornHearingScreeningRegistryCardNo = ?, "
                             "NewbornHearingScreeningTestRightEar = ?, NewbornHearingScreeningTestLeftEar = ? "
                             "WHERE IDNum = ?"),
              {card, rightEar, leftEar, key}, caller);
}

// Reads less than entryMarks but passes through the same tagsOf, so both agree on the tags of a
// claim.
std::optional<TransmittalTags> transmittalTags(db::Connection& c, const QString& key, const QString& caller) {
    const db::Recordset rs = c.query(
        QStringLiteral("SELECT TagRefiled, TagTransmittal FROM Medicare.tbMedPatient WHERE IDNum = ?"), {key}, caller);
    if (rs.isEmpty()) return std::nullopt;
    return tagsOf(rs);
}

// Nullopt only when the claim does not exist; an unfiled claim without remarks still gives its
// marks.
std::optional<EntryMarks> entryMarks(db::Connection& c, const QString& key, const QString& caller) {
    const db::Recordset rs = claimRow(c, QLatin1String(kMarksColumns), key, caller);
    if (rs.isEmpty()) return std::nullopt;
    return marksOf(rs);
}

// An empty string means a claim without a category, nullopt a claim that is not there.
std::optional<QString> transmittalCategory(db::Connection& c, const QString& key, const QString& caller) {
    const db::Recordset rs = c.query(
        QStringLiteral("SELECT COALESCE(TransMemberType, '') AS TransType FROM Medicare.tbMedPatient WHERE IDNum = ?"),
        {key}, caller);
    if (rs.isEmpty()) return std::nullopt;
    return rs.text(QStringLiteral("TransType"));
}

// The overload without `caller` reads the same columns but returns a CaseRateCodes and uses a
// fixed caller tag.
std::optional<std::pair<QString, QString>> caseRateCodes(db::Connection& c, const QString& key, const QString& caller) {
    const db::Recordset rs = claimRow(c, QLatin1String(kCaseRateColumns), key, caller);
    if (rs.isEmpty()) return std::nullopt;
    return caseRateCodesOf(rs);
}

std::optional<std::pair<QString, QString>> illnessCode(db::Connection& c, const QString& key, const QString& caller) {
    const db::Recordset rs = claimRow(c, QLatin1String(kIllnessColumns), key, caller);
    if (rs.isEmpty()) return std::nullopt;
    return illnessCodeOf(rs);
}

// Zero stands for no claim, no days stored and a stored 0 alike, so it cannot serve as a test that
// the claim exists.
int patientDays(db::Connection& c, const QString& key, const QString& caller) {
    const db::Recordset rs = c.query(
        QStringLiteral("SELECT COALESCE(PatientDays, 0) AS PatientDays FROM Medicare.tbMedPatient WHERE IDNum = ?"),
        {key}, caller);
    return rs.isEmpty() ? 0 : rs.integer(QStringLiteral("PatientDays"));
}

// A claim with a Null type gives '0' and an unknown key gives nullopt, so a caller can tell the
// two apart.
std::optional<QString> memberType(db::Connection& c, const QString& key, const QString& caller) {
    const db::Recordset rs = claimRow(c, QLatin1String(kMemberTypeColumns), key, caller);
    if (rs.isEmpty()) return std::nullopt;
    return rs.text(QStringLiteral("MemberType"));
}

// Fetches the three values a direct filing needs in one read. Null reads as no reason, not TB DOTS
// and 0 days, and only a missing claim gives nullopt.
std::optional<DirectFiling> directFiling(db::Connection& c, const QString& key, const QString& caller) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT COALESCE(directFreason, '') AS directFreason, COALESCE(isTBDotsPatient, 0) AS "
                               "isTBDotsPatient, COALESCE(PatientDays, 0) AS PatientDays FROM Medicare.tbMedPatient "
                               "WHERE IDNum = ?"),
                {key}, caller);
    if (rs.isEmpty()) return std::nullopt;
    return DirectFiling{rs.text(QStringLiteral("directFreason")), rs.integer(QStringLiteral("isTBDotsPatient")) != 0,
                        rs.integer(QStringLiteral("PatientDays"))};
}

// The outer join keeps a claim whose TransUserID is Null or matches no user, so the tags and date
// still arrive without a sender. The alias istagrth is all lower case, and the read below uses
// that spelling.
std::optional<TransmittalInfo> transmittalInfo(db::Connection& c, const QString& key, const QString& caller) {
    const db::Recordset rs = c.query(
        QStringLiteral(
            "SELECT A.TransDate, %1 AS UserName, "
            "COALESCE(A.PaymentDenied, 0) AS PaymentDenied, COALESCE(A.isTagRTH, 0) AS istagrth "
            "FROM Medicare.tbMedPatient A LEFT OUTER JOIN Password.tbPasswordMaster B ON A.TransUserID = B.EmployeeID "
            "WHERE A.IDNum = ?")
            .arg(personname::userSql(QStringLiteral("B.LastName"), QStringLiteral("B.FirstName"))),
        {key}, caller);
    if (rs.isEmpty()) return std::nullopt;
    return TransmittalInfo{rs.dateTime(QStringLiteral("TransDate")), rs.text(QStringLiteral("UserName")),
                           rs.flag(QStringLiteral("PaymentDenied")), rs.flag(QStringLiteral("istagrth"))};
}

// Selects the column as it is stored, with the caller's own tag; isPaymentDenied asks the same but
// turns Null into 0 in the SQL.
bool paymentDenied(db::Connection& c, const QString& idNum, const QString& caller) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT PaymentDenied FROM Medicare.tbMedPatient WHERE IDNum = ?"), {idNum}, caller);
    return !rs.isEmpty() && rs.flag(QStringLiteral("PaymentDenied"));
}

// Names and sex come from the patient, both dates from the claim. The outer join keeps a claim
// without a patient. The claim's age counts unless it is Null, '' or '0', then the patient's by
// the same test: '0' on the claim and '45' on the patient give '45', and neither gives Null.
std::optional<ClaimPatient> claimPatient(db::Connection& c, const QString& idNum) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT b.LastName, b.FirstName, b.MiddleName, "
                               "CASE WHEN COALESCE(a.Age, '0') NOT IN ('0', '') THEN a.Age "
                               "WHEN COALESCE(b.Age, '0') NOT IN ('0', '') THEN b.Age END AS Age, "
                               "b.Sex, a.AdmDate, a.DcrDate FROM Medicare.tbMedPatient a "
                               "LEFT JOIN Patient_Data.tbMaster b ON a.HospNum = b.HospNum WHERE a.IDNum = ?"),
                {idNum}, QStringLiteral("ClaimForm5.LoadPatientName"));
    if (rs.isEmpty()) return std::nullopt;
    // The age is passed on as the raw value, not as text, which keeps the Null of the CASE visible
    // to the caller.
    return ClaimPatient{rs.text(QStringLiteral("LastName")),   rs.text(QStringLiteral("FirstName")),
                        rs.text(QStringLiteral("MiddleName")), rs.text(QStringLiteral("Sex")),
                        rs.at(0, QStringLiteral("Age")),       rs.dateTime(QStringLiteral("AdmDate")),
                        rs.dateTime(QStringLiteral("DcrDate"))};
}

// The stamp is raised inside the UPDATE, Null to 1 or 7 to 8, so no earlier read is needed. A
// screen that opened the claim before this will then fail the stamp test of writeClaimHeader.
void setMemberNumber(db::Connection& c, const QString& idNum, const QString& memberNumber, const QString& user,
                     const QDateTime& at, const QString& caller) {
    c.execute(QStringLiteral("UPDATE Medicare.tbMedPatient SET MemberNumber = ?, ChangeStamp = COALESCE(ChangeStamp, "
                             "0) + 1, ChangedBy = ?, ChangedAt = ? WHERE IDNum = ?"),
              {memberNumber, user, dates::toDb(at), idNum}, caller);
}

// The tag is stored as the text "1" or "0". True means that a row was updated, not that the claim
// is now tagged: removing the tag returns true as well.
bool setForPurging(db::Connection& c, const QString& idNum, bool tagged, const QString& user) {
    return c.execute(
               QStringLiteral("UPDATE Medicare.tbMedPatient SET ForPurging = ?, UpdateUserID = ? WHERE IDNum = ?"),
               {tagged ? QStringLiteral("1") : QStringLiteral("0"), user, idNum}, QStringLiteral("frmPurging.Tag")) > 0;
}

// Same columns as the overload with `caller`, here under a fixed caller tag and returned as a
// named structure.
std::optional<CaseRateCodes> caseRateCodes(db::Connection& c, const QString& idNum) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT COALESCE(FirstICDRVS, '') AS FirstICDRVS, COALESCE(SecondICDRVS, '') "
                               "AS SecondICDRVS FROM Medicare.tbMedPatient WHERE IDNum = ?"),
                {idNum}, QStringLiteral("frmBenefitList.LoadCaseRates"));
    if (rs.isEmpty()) return std::nullopt;
    return CaseRateCodes{rs.text(QStringLiteral("FirstICDRVS")), rs.text(QStringLiteral("SecondICDRVS"))};
}

namespace {
/// A truth column of the claim's row, Null read as 0; false without a row.
bool claimFlag(db::Connection& c, const QString& idNum, const QString& column, const QString& tag) {
    // arg() replaces both %1, so the result keeps the column's own name and `column` serves for
    // the lookup below: isFiled gives "COALESCE(isFiled, 0) AS isFiled". The name goes into the
    // text, so it must be a constant.
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT COALESCE(%1, 0) AS %1 FROM Medicare.tbMedPatient WHERE IDNum = ?").arg(column),
                {idNum}, tag);
    return !rs.isEmpty() && rs.flag(column);
}
}  // namespace

// Like the other one-line checks below, it answers false for an unknown claim, so it does not show
// that the claim exists.
bool isCashMeds(db::Connection& c, const QString& idNum) {
    return claimFlag(c, idNum, QStringLiteral("isCashMeds"), QStringLiteral("IsCashMeds"));
}
bool isFiled(db::Connection& c, const QString& idNum) {
    return claimFlag(c, idNum, QStringLiteral("isFiled"), QStringLiteral("IsClaimFiled"));
}
bool isPaymentDenied(db::Connection& c, const QString& idNum) {
    return claimFlag(c, idNum, QStringLiteral("PaymentDenied"), QStringLiteral("IsPaymentDenied"));
}
// Tells only that the tag is set; rthTag returns its date and remarks, and rthReason its reason.
bool isTaggedRTH(db::Connection& c, const QString& idNum) {
    return claimFlag(c, idNum, QStringLiteral("isTagRTH"), QStringLiteral("IsTaggedRTH"));
}
// True as soon as anything has set the flag. Whether a particular page was printed is answered by
// form2PagePrinted.
bool isForm2Printed(db::Connection& c, const QString& idNum) {
    return claimFlag(c, idNum, QStringLiteral("isForm2Printed"), QStringLiteral("IsForm2Printed"));
}

// A claim counts as transmitted once TransDate holds a date; the TagTransmittal mark plays no
// part. The CASE turns the date into 0 or 1 for flag().
bool isTransmitted(db::Connection& c, const QString& idNum) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT CASE WHEN TransDate IS NULL THEN 0 ELSE 1 END AS Transmitted "
                               "FROM Medicare.tbMedPatient WHERE IDNum = ?"),
                {idNum}, QStringLiteral("IsTransmitted"));
    return !rs.isEmpty() && rs.flag(QStringLiteral("Transmitted"));
}

// A claim not yet received still gives a value, made from the Null date, so the caller must check
// the date and not just the optional. A refiled claim's receipt is in another column, returned by
// receivedDates.
std::optional<QDateTime> phicReceived(db::Connection& c, const QString& idNum) {
    const db::Recordset rs = c.query(QStringLiteral("SELECT PHICReceived FROM Medicare.tbMedPatient WHERE IDNum = ?"),
                                     {idNum}, QStringLiteral("GetPHICReceivedDate"));
    if (rs.isEmpty()) return std::nullopt;
    return rs.dateTime(QStringLiteral("PHICReceived"));
}

// An unknown claim and a claim without a number both give an empty string.
QString trackingNumber(db::Connection& c, const QString& idNum) {
    const db::Recordset rs =
        c.query(QStringLiteral(
                    "SELECT COALESCE(TrackingNumber, '') AS TrackingNumber FROM Medicare.tbMedPatient WHERE IDNum = ?"),
                {idNum}, QStringLiteral("GetTrackingNumber"));
    return rs.isEmpty() ? QString() : rs.text(QStringLiteral("TrackingNumber"));
}

// Null codes arrive as empty strings, so nullopt is left to mean that there is no claim.
std::optional<ClaimCodes> claimCodes(db::Connection& c, const QString& key) {
    const db::Recordset rs = c.query(
        QStringLiteral(
            "SELECT COALESCE(RVS, '') AS RVS, COALESCE(IllnessCode, '') AS IllnessCode, "
            "COALESCE(FirstICDRVS, '') AS FirstICDRVS, COALESCE(SecondICDRVS, '') AS SecondICDRVS, "
            "COALESCE(FirstICDRVSAddOn, '') AS FirstICDRVSAddOn, COALESCE(SecondICDRVSAddOn, '') AS SecondICDRVSAddOn "
            "FROM Medicare.tbMedPatient WHERE IDNum = ?"),
        {key}, QStringLiteral("LoadClaimCodes"));
    if (rs.isEmpty()) return std::nullopt;
    const auto text = [&](const char* column) { return rs.text(QLatin1String(column)); };
    // Positional and in the order of ClaimCodes: RVS, illness code, the two case rates, then their
    // add-ons.
    return ClaimCodes{text("RVS"),          text("IllnessCode"),      text("FirstICDRVS"),
                      text("SecondICDRVS"), text("FirstICDRVSAddOn"), text("SecondICDRVSAddOn")};
}

// The same rule as the overload with `caller`, under a fixed caller tag; a change to one belongs
// in both.
int patientDays(db::Connection& c, const QString& key) {
    const db::Recordset rs = c.query(
        QStringLiteral("SELECT COALESCE(PatientDays, 0) AS PatientDays FROM Medicare.tbMedPatient WHERE IDNum = ?"),
        {key}, QStringLiteral("GetPatientDays"));
    return rs.isEmpty() ? 0 : rs.integer(QStringLiteral("PatientDays"));
}

namespace {
/// A LIKE pattern that finds `text` anywhere, its wildcards taken as themselves.
QString containing(const QString& text) {
    QString escaped = text;
    // The backslash must be doubled first; done later, it would also double the ones added for %
    // and _. The text "1_2" becomes "%1\_2%", which matches only with ESCAPE '\', as
    // kForm2PagePrinted states.
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('%'), QStringLiteral("\\%"))
        .replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return QLatin1Char('%') + escaped + QLatin1Char('%');
}

/// The claim counts the page printed: its identifier is in the printed pages and the claim is flagged printed.
const char* const kForm2PagePrinted =
    "COALESCE(isForm2Printed, 0) = 1 AND COALESCE(Form2Printed, '') LIKE ? ESCAPE '\\'";

// The only source of the column names that the claim number functions put into their SQL, which is
// why they take the enum and not a text.
QString numberColumnName(NumberColumn column) {
    switch (column) {
        case NumberColumn::Refiled:
            return QStringLiteral("RefiledNum");
        case NumberColumn::RefiledDenied:
            return QStringLiteral("RefiledDeniedNum");
        case NumberColumn::Transmittal:
            // Leaves the switch for the return below it, so every path returns a name and
            // TransmittalNum is also the fallback.
            break;
    }
    return QStringLiteral("TransmittalNum");
}
}  // namespace

// Test and append are one statement, so a page that already counts as printed changes nothing. The
// COALESCEs keep the condition from being Null, where NOT would also give Null and skip a claim
// never printed. With "P1" stored, "P2" makes it "P1P2".
int recordForm2PagePrinted(db::Connection& c, const QString& key, const QString& index, const QString& caller) {
    // The marks run in the text's order: the page to append, the key, then the pattern inside the
    // NOT.
    return c.execute(QStringLiteral("UPDATE Medicare.tbMedPatient SET isForm2Printed = 1, "
                                    "Form2Printed = COALESCE(Form2Printed, '') || ? WHERE IDNum = ? AND NOT (%1)")
                         .arg(QLatin1String(kForm2PagePrinted)),
                     {index, key, containing(index)}, caller);
}

// Uses the very condition recordForm2PagePrinted negates, so the two cannot disagree. Clearing
// isForm2Printed makes every page count as not printed, even with the page texts still stored.
bool form2PagePrinted(db::Connection& c, const QString& key, const QString& index, const QString& caller) {
    return !c.query(QStringLiteral("SELECT IDNum FROM Medicare.tbMedPatient WHERE IDNum = ? AND %1")
                        .arg(QLatin1String(kForm2PagePrinted)),
                    {key, containing(index)}, caller)
                .isEmpty();
}

// Null, '' and a missing claim all come back as an empty string.
QString claimNumber(db::Connection& c, const QString& key, NumberColumn column, const QString& caller) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT COALESCE(%1, '') AS Num FROM Medicare.tbMedPatient WHERE IDNum = ?")
                    .arg(numberColumnName(column)),
                {key}, caller);
    return rs.isEmpty() ? QString() : rs.text(QStringLiteral("Num"));
}

// Replaces an existing number without asking; setClaimNumberIfNone is the one that respects it.
void setClaimNumber(db::Connection& c, const QString& key, NumberColumn column, const QString& number,
                    const QString& caller) {
    c.execute(QStringLiteral("UPDATE Medicare.tbMedPatient SET %1 = ? WHERE IDNum = ?").arg(numberColumnName(column)),
              {number, key}, caller);
}

// The test sits in the UPDATE, so no number can be overwritten between a check and the write.
// Null, '' and blanks count as none. The result tells the caller whether its number was taken: no
// row changed means that the claim already had one or does not exist.
int setClaimNumberIfNone(db::Connection& c, const QString& key, NumberColumn column, const QString& number,
                         const QString& caller) {
    return c.execute(
        QStringLiteral("UPDATE Medicare.tbMedPatient SET %1 = ? WHERE IDNum = ? AND COALESCE(TRIM(%1), '') = ''")
            .arg(numberColumnName(column)),
        {number, key}, caller);
}

// Stores Null rather than ''. claimNumber shows both as empty, and setClaimNumberIfNone will fill
// either again.
void clearClaimNumber(db::Connection& c, const QString& key, NumberColumn column, const QString& caller) {
    c.execute(
        QStringLiteral("UPDATE Medicare.tbMedPatient SET %1 = NULL WHERE IDNum = ?").arg(numberColumnName(column)),
        {key}, caller);
}

// Empty for a claim without an index number as well as for an unknown key.
QString indexNumber(db::Connection& c, const QString& key) {
    const db::Recordset rs = c.query(
        QStringLiteral("SELECT COALESCE(IndexNumber, '') AS IndexNumber FROM Medicare.tbMedPatient WHERE IDNum = ?"),
        {key}, QStringLiteral("frmTransmittalReport.GetIndexNumber"));
    return rs.isEmpty() ? QString() : rs.text(QStringLiteral("IndexNumber"));
}

void setIndexNumber(db::Connection& c, const QString& key, const QString& index, const QString& caller) {
    c.execute(QStringLiteral("UPDATE Medicare.tbMedPatient SET IndexNumber = ? WHERE IDNum = ?"), {index, key}, caller);
}

// Counts the distinct transmittal numbers of one day, batch and batch type. DISTINCT is what keeps
// a number shared by many claims, or repeated by the joins, from counting more than once.
int transmittalNumbersOnDay(db::Connection& c, const DayNumbersFilter& f) {
    // The date, batch and tag columns switch together, so a refiled count never tests one filing's
    // date against the other's batch or tag.
    const QString date = f.refiled ? QStringLiteral("A.RefiledDate") : QStringLiteral("A.TransDate");
    const QString batch = f.refiled ? QStringLiteral("A.RefiledBatch") : QStringLiteral("A.TransBatch");
    const QString tag = f.refiled ? QStringLiteral("A.TagRefiled") : QStringLiteral("A.TagTransmittal");
    // Claims without a batch count as batch 1 and those without a batch type as 'O'. The aliases
    // A, C and D are also those of inCaseTypeGroup, which uses the same group condition.
    QString sql = QStringLiteral(
                      "SELECT COUNT(DISTINCT A.TransmittalNum) AS n FROM Medicare.tbMedPatient A "
                      "LEFT JOIN Medicare.tbMedClaim C ON C.IDNum = A.IDNum LEFT JOIN Medicare.tbMedActual D ON "
                      "D.IDNum = A.IDNum "
                      "WHERE %1 >= ? AND %1 < ? AND COALESCE(%2, 1) = ? AND COALESCE(A.BatchType, 'O') = ? AND %3 = 1 "
                      "AND COALESCE(A.TransmittalNum, '') <> '' ")
                      .arg(date, batch, tag);
    // Four values for the four marks so far; the day runs from its start up to, but not including,
    // its end. Values added below must follow the order of their conditions.
    QVariantList params{dates::periodStart(f.day), dates::periodEnd(f.day), f.batch, f.batchType};
    if (f.byCaseTypeGroup) {
        // No value is added to `params` with this text, so the group condition must bring no marks
        // of its own. The category filter does not apply in this branch.
        sql += QStringLiteral("AND ") + database::caseTypeGroupCondition(f.memberTypeCode);
    } else {
        sql += QStringLiteral("AND A.MemberType = ?");
        params << f.memberTypeCode;
        // An absent category means no filter, while an empty one is a filter too: it keeps only
        // claims whose category is Null or ''.
        if (f.category) {
            sql += QStringLiteral(" AND COALESCE(A.TransMemberType, '') = ?");
            params << *f.category;
        }
    }
    // A COUNT without GROUP BY gives one row even when nothing matches, so no test for an empty
    // result is needed.
    return c.query(sql, params, QStringLiteral("frmTransmittalReport.CheckTransmittalNum"))
        .integer(QStringLiteral("n"));
}

// Applies the group condition of transmittalNumbersOnDay to a single claim. Whatever the joins
// return, at least one row means that the claim belongs to the group.
bool inCaseTypeGroup(db::Connection& c, const QString& key, const QString& code) {
    return !c.query(QStringLiteral("SELECT A.IDNum FROM Medicare.tbMedPatient A LEFT JOIN Medicare.tbMedClaim C ON "
                                   "A.IDNum = C.IDNum "
                                   "LEFT JOIN Medicare.tbMedActual D ON D.IDNum = A.IDNum WHERE A.IDNum = ? AND ") +
                        database::caseTypeGroupCondition(code),
                    {key}, QStringLiteral("frmTransmittalReport.CheckClaimGroup"))
                .isEmpty();
}

// A claim without a saved computation still gives a row through the outer join, with package '1'.
// The member type also falls back to '1', unlike memberType, which falls back to '0'.
std::optional<StagingValues> stagingValues(db::Connection& c, const QString& key) {
    const db::Recordset rs = c.query(
        QStringLiteral(
            "SELECT COALESCE(A.TrackingNumber, '') AS TrackingNumber, COALESCE(A.MemberType, '1') AS MemberType, "
            "COALESCE(B.PackageID, '1') AS PackageID FROM Medicare.tbMedPatient A "
            "LEFT JOIN Medicare.tbMedActual B ON A.IDNum = B.IDNum WHERE A.IDNum = ?"),
        {key}, QStringLiteral("frmTransmittalReport.AddPatientToGrid"));
    if (rs.isEmpty()) return std::nullopt;
    // Package first, then tracking number and member type: the members' order, not that of the
    // SELECT.
    return StagingValues{rs.text(QStringLiteral("PackageID")), rs.text(QStringLiteral("TrackingNumber")),
                         rs.text(QStringLiteral("MemberType"))};
}

// Nullopt means no claim or no RTH tag; a tagged claim without a reason gives an empty string.
std::optional<QString> rthReason(db::Connection& c, const QString& key, const QString& caller) {
    const db::Recordset rs = c.query(
        QStringLiteral(
            "SELECT COALESCE(RTHReason, '') AS RTHReason FROM Medicare.tbMedPatient WHERE IDNum = ? AND isTagRTH = 1"),
        {key}, caller);
    if (rs.isEmpty()) return std::nullopt;
    return rs.text(QStringLiteral("RTHReason"));
}

// The tag is part of the WHERE, so a date or remark still stored on an untagged claim is not
// returned.
std::optional<RthTag> rthTag(db::Connection& c, const QString& key, const QString& caller) {
    const db::Recordset rs = c.query(QStringLiteral("SELECT RTHDate, COALESCE(RTHRemarks, '') AS RTHRemarks FROM "
                                                    "Medicare.tbMedPatient WHERE IDNum = ? AND isTagRTH = 1"),
                                     {key}, caller);
    if (rs.isEmpty()) return std::nullopt;
    return RthTag{rs.dateTime(QStringLiteral("RTHDate")), rs.text(QStringLiteral("RTHRemarks"))};
}

// An absent reason leaves the stored RTHReason as it is, while an empty one overwrites it with ''.
// That difference is why there are two statements.
void tagRth(db::Connection& c, const QString& key, const QDate& day, const QString& remarks,
            const std::optional<QString>& reason, const QString& caller) {
    if (reason)
        c.execute(QStringLiteral("UPDATE Medicare.tbMedPatient SET isTagRTH = 1, RTHDate = ?, RTHRemarks = ?, "
                                 "RTHReason = ? WHERE IDNum = ?"),
                  {dates::toDb(day), remarks, *reason, key}, caller);
    else
        c.execute(QStringLiteral(
                      "UPDATE Medicare.tbMedPatient SET isTagRTH = 1, RTHDate = ?, RTHRemarks = ? WHERE IDNum = ?"),
                  {dates::toDb(day), remarks, key}, caller);
}

// Clears date and remarks but leaves RTHReason in the row; rthReason no longer returns it, because
// it asks for the tag.
void untagRth(db::Connection& c, const QString& key, const QString& caller) {
    c.execute(QStringLiteral(
                  "UPDATE Medicare.tbMedPatient SET isTagRTH = 0, RTHDate = NULL, RTHRemarks = NULL WHERE IDNum = ?"),
              {key}, caller);
}

// Always writes both flags, so a caller changing one must pass the current state of the other.
// Taking the RTH tag off this way keeps its date and remarks, which untagRth clears.
void setDenialFlags(db::Connection& c, const QString& key, bool denied, bool rth, const QString& caller) {
    c.execute(QStringLiteral("UPDATE Medicare.tbMedPatient SET PaymentDenied = ?, isTagRTH = ? WHERE IDNum = ?"),
              {denied ? 1 : 0, rth ? 1 : 0, key}, caller);
}

// Each letter has its own flag, so printing one does not mark the other as printed.
void markLetterPrinted(db::Connection& c, const QString& key, bool rthLetter, const QString& caller) {
    c.execute(QStringLiteral("UPDATE Medicare.tbMedPatient SET %1 = 1 WHERE IDNum = ?")
                  .arg(rthLetter ? QStringLiteral("isLetterPrintedRTH") : QStringLiteral("isLetterPrinted")),
              {key}, caller);
}

// Returns both dates with the tag, leaving the caller to pick the one for the current filing. Only
// a stored 1 counts as refiled.
std::optional<ReceivedDates> receivedDates(db::Connection& c, const QString& key, const QString& caller) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT COALESCE(TagRefiled, 0) AS TagRefiled, PHICReceived, PHICRefiledReceived "
                               "FROM Medicare.tbMedPatient WHERE IDNum = ?"),
                {key}, caller);
    if (rs.isEmpty()) return std::nullopt;
    return ReceivedDates{rs.integer(QStringLiteral("TagRefiled")) == 1, rs.dateTime(QStringLiteral("PHICReceived")),
                         rs.dateTime(QStringLiteral("PHICRefiledReceived"))};
}

// The caller says which date is meant; the claim's TagRefiled is not consulted, as it is in
// recordReceived. The claim's change stamp is not raised either.
void setReceivedDay(db::Connection& c, const QString& key, bool refiled, const QDate& day, const QString& caller) {
    c.execute(QStringLiteral("UPDATE Medicare.tbMedPatient SET %1 = ? WHERE IDNum = ?")
                  .arg(refiled ? QStringLiteral("PHICRefiledReceived") : QStringLiteral("PHICReceived")),
              {dates::toDb(day), key}, caller);
}

// The row's own tag picks the date to fill, in a single statement, and the other column is
// assigned its present value. With TagRefiled 1, PHICReceived stays and PHICRefiledReceived gets
// the day; with 0 or Null it is the other way round.
void recordReceived(db::Connection& c, const QString& key, const QDateTime& received, const QString& user,
                    const QString& caller) {
    c.execute(
        QStringLiteral("UPDATE Medicare.tbMedPatient SET "
                       "PHICReceived = CASE WHEN COALESCE(TagRefiled, 0) = 1 THEN PHICReceived ELSE ? END, "
                       "PHICRefiledReceived = CASE WHEN COALESCE(TagRefiled, 0) = 1 THEN ? ELSE "
                       "PHICRefiledReceived END, "
                       "ChangeStamp = COALESCE(ChangeStamp, 0) + 1, ChangedBy = ?, ChangedAt = %1 WHERE IDNum = ?")
            .arg(c.dialect().serverNow()),
        {dates::toDb(received), dates::toDb(received.date()), user, key}, caller);
}

// Takes the first row of the descending order. Nullopt means that no claim bears the number;
// claims without a submission date still give a value.
std::optional<QDateTime> latestSubmissionDate(db::Connection& c, const QString& transmittalNum) {
    const db::Recordset rs = c.query(
        QStringLiteral(
            "SELECT SubmissionDate FROM Medicare.tbMedPatient WHERE TransmittalNum = ? ORDER BY SubmissionDate DESC"),
        {transmittalNum}, QStringLiteral("frmTransmittalByBatch.SubmissionDate"));
    if (rs.isEmpty()) return std::nullopt;
    return rs.dateTime(QStringLiteral("SubmissionDate"));
}

// Updates every claim that bears the number, not a single one, and stores the day as midnight. The
// number must not be empty, since '' would match claims that store an empty number.
void setSubmissionDate(db::Connection& c, const QString& transmittalNum, const QDate& day) {
    c.execute(QStringLiteral("UPDATE Medicare.tbMedPatient SET SubmissionDate = ? WHERE TransmittalNum = ?"),
              {QDateTime(day, QTime(0, 0)), transmittalNum}, QStringLiteral("frmTransmittalByBatch.cmdSaveSubmit"));
}

// Same question and answer as isTBDots, with a fixed caller tag.
bool isTBDotsPatient(db::Connection& c, const QString& key) {
    const db::Recordset rs = c.query(
        QStringLiteral(
            "SELECT COALESCE(isTBDotsPatient, 0) AS isTBDotsPatient FROM Medicare.tbMedPatient WHERE IDNum = ?"),
        {key}, QStringLiteral("isTBDotsPatient"));
    return !rs.isEmpty() && rs.flag(QStringLiteral("isTBDotsPatient"));
}

// Lists each number of the period once, beside an empty Tick column. The period includes `from`
// and excludes `to`.
db::Recordset transmittalNumbersOfPeriod(db::Connection& c, const QDateTime& from, const QDateTime& to,
                                         const std::optional<QString>& memberType, const QString& caller) {
    QVariantList params{from, to};
    QString where;
    // With a member type, claims without a number are left out; without one, they appear together
    // as a single empty number.
    if (memberType) {
        where = QStringLiteral(" AND a.MemberType = ? AND COALESCE(a.TransmittalNum, '') <> ''");
        // Third in the list because its mark follows the two of the period.
        params << *memberType;
    }
    // The DISTINCT sits in an inner query because a SELECT DISTINCT may in some databases be
    // ordered only by what it selects, and transmittalOrder supplies an expression on TransNum.
    return c.query(
        QStringLiteral(
            "SELECT Tick, TransNum FROM (SELECT DISTINCT '' AS Tick, COALESCE(a.TransmittalNum, '') AS TransNum "
            "FROM Medicare.tbMedPatient a WHERE a.TransDate >= ? AND a.TransDate < ?") +
            where + QStringLiteral(") t ORDER BY ") + database::eclaims::transmittalOrder(QStringLiteral("TransNum")),
        params, caller);
}

// The test against '' makes an empty number find nothing, instead of all claims that store an
// empty one. A claim without a patient stays in the list through the outer join, and the middle
// name is cut to its first letter.
db::Recordset transmittalClaims(db::Connection& c, const QString& transmittalNum, const QString& caller) {
    return c.query(
        QStringLiteral("SELECT A.IDNum, ") +
            personname::displaySql(QStringLiteral("B.LastName"), QStringLiteral("B.FirstName"),
                                   QStringLiteral("SUBSTR(B.MiddleName, 1, 1)")) +
            QStringLiteral(
                " AS Patient FROM Medicare.tbMedPatient A LEFT JOIN Patient_Data.tbMaster B ON B.HospNum = A.HospNum "
                "WHERE A.TransmittalNum = ? AND A.TransmittalNum <> '' ORDER BY A.IDNum"),
        {transmittalNum}, caller);
}

bool claimExists(db::Connection& c, const QString& idNum) {
    return !c.query(QStringLiteral("SELECT 1 AS n FROM Medicare.tbMedPatient WHERE IDNum = ?"), {idNum},
                    QStringLiteral("ClaimLibrary.ClaimExists"))
                .isEmpty();
}

// Reads the claim's own copy of the name and address, not the patient's record, which claimPatient
// uses. The outer join lets a claim without a relationship row open too.
std::optional<ClaimRow> readClaim(db::Connection& c, const QString& idNum) {
    const db::Recordset rs = c.query(
        QStringLiteral(
            "SELECT p.IDNum, p.HospNum, p.LastName, p.FirstName, p.MiddleName, p.Street, p.Barangay, p.ZipCode, p.Age, "
            "p.Sex, p.Condition, p.CaseCode, p.AdmDate, p.DcrDate, p.DischargeText, p.DischargeTime, p.PTBFlag, "
            "p.ClaimDate, p.EncoderUserID, p.AdmDiagnosis, p.MemberNumber, p.MemberType, p.PaymentDenied, "
            "p.isRefunded, p.RefundDate, p.ChangeStamp, r.Relationship "
            "FROM Medicare.tbMedPatient p LEFT OUTER JOIN Medicare.tbMedRelationship r ON r.IDNum = p.IDNum "
            "WHERE p.IDNum = ?"),
        {idNum}, QStringLiteral("ClaimLibrary.OpenClaim"));
    if (rs.isEmpty()) return std::nullopt;
    ClaimRow r;
    r.idNum = rs.text(QStringLiteral("IDNum"));
    r.hospNum = rs.text(QStringLiteral("HospNum"));
    r.lastName = rs.text(QStringLiteral("LastName"));
    r.firstName = rs.text(QStringLiteral("FirstName"));
    r.middleName = rs.text(QStringLiteral("MiddleName"));
    r.street = rs.text(QStringLiteral("Street"));
    r.barangay = rs.text(QStringLiteral("Barangay"));
    r.zipCode = rs.text(QStringLiteral("ZipCode"));
    r.age = rs.text(QStringLiteral("Age"));
    r.sex = rs.text(QStringLiteral("Sex"));
    r.condition = rs.text(QStringLiteral("Condition"));
    r.caseCode = rs.text(QStringLiteral("CaseCode"));
    r.relationship = rs.text(QStringLiteral("Relationship"));
    r.ptb = rs.flag(QStringLiteral("PTBFlag"));
    r.admission = rs.dateTime(QStringLiteral("AdmDate"));
    r.discharge = rs.dateTime(QStringLiteral("DcrDate"));
    // Set only when the column is not Null, so a claim that has no text stays distinct from one
    // whose text is empty.
    if (!rs.isNull(QStringLiteral("DischargeText"))) r.dischargeText = rs.text(QStringLiteral("DischargeText"));
    r.dischargeTime = rs.text(QStringLiteral("DischargeTime"));
    r.claimDate = rs.dateTime(QStringLiteral("ClaimDate"));
    r.encoderUserId = rs.text(QStringLiteral("EncoderUserID"));
    r.admDiagnosis = rs.text(QStringLiteral("AdmDiagnosis"));
    r.memberNumber = rs.text(QStringLiteral("MemberNumber"));
    r.memberType = rs.text(QStringLiteral("MemberType"));
    r.paymentDenied = rs.flag(QStringLiteral("PaymentDenied"));
    r.refunded = rs.flag(QStringLiteral("isRefunded"));
    r.refundDate = rs.date(QStringLiteral("RefundDate"));
    // The stamp as it was on opening; passed to writeClaimHeader as openedStamp, it shows whether
    // somebody saved in between.
    r.stamp = rs.integer(QStringLiteral("ChangeStamp"));
    return r;
}

// The dialect's forUpdate() asks for a lock on the row. Such a lock ends with the transaction, so
// the check of the stamp and the write that follows belong in the same one.
std::optional<LockedClaim> lockClaim(db::Connection& c, const QString& idNum, const QString& caller) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT COALESCE(ChangeStamp, 0) AS ChangeStamp, ClaimDate, MemberType, PaymentDenied, "
                               "isRefunded, RefundDate, %1 AS SavedAt FROM Medicare.tbMedPatient WHERE IDNum = ?%2")
                    .arg(c.dialect().serverNow(), c.dialect().forUpdate()),
                {idNum}, caller);
    if (rs.isEmpty()) return std::nullopt;
    LockedClaim r;
    r.stamp = rs.integer(QStringLiteral("ChangeStamp"));
    // The database's clock, read with the lock, so a save need not rely on the workstation's time.
    r.savedAt = rs.dateTime(QStringLiteral("SavedAt"));
    // Left unset when Null, which lets the caller see that the claim has not been stored with a
    // date yet.
    if (!rs.isNull(QStringLiteral("ClaimDate"))) r.claimDate = rs.dateTime(QStringLiteral("ClaimDate"));
    r.memberType = rs.text(QStringLiteral("MemberType"));
    r.paymentDenied = rs.flag(QStringLiteral("PaymentDenied"));
    r.refunded = rs.flag(QStringLiteral("isRefunded"));
    r.refundDate = rs.date(QStringLiteral("RefundDate"));
    return r;
}

// The key is both the column written and the one that decides a conflict, so the new row holds
// nothing else. True only when the statement reports exactly one row.
bool createClaim(db::Connection& c, const QString& idNum, const QString& caller) {
    const QString insert = c.dialect().upsert(QStringLiteral("Medicare.tbMedPatient"), {QStringLiteral("IDNum")},
                                              {QStringLiteral("IDNum")});
    return c.execute(insert, {idNum}, caller) == 1;
}

QStringList directFilingKeys(db::Connection& c, const QString& caller) {
    // Both tests must hold: the prefix alone would also admit keys that start with DF but fail the
    // claim key's own rule.
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT IDNum FROM Medicare.tbMedPatient WHERE IDNum LIKE 'DF%' AND ") +
                    claimkey::sqlIsDirectFiling(QStringLiteral("IDNum")),
                {}, caller);
    QStringList keys;
    for (int r = 0; r < rs.rowCount(); ++r) keys << db::Recordset::toText(rs.at(r, 0));
    return keys;
}

// The outer join keeps the change when ChangedBy matches no user, so the ID and the time are
// returned even without a name.
std::optional<LastChange> lastChange(db::Connection& c, const QString& idNum, const QString& caller) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT p.ChangedBy, p.ChangedAt, %1 AS UserName FROM Medicare.tbMedPatient p "
                               "LEFT OUTER JOIN Password.tbPasswordMaster u ON u.EmployeeID = p.ChangedBy "
                               "WHERE p.IDNum = ?")
                    .arg(personname::displaySql(QStringLiteral("u.LastName"), QStringLiteral("u.FirstName"))),
                {idNum}, caller);
    if (rs.isEmpty()) return std::nullopt;
    return LastChange{rs.text(QStringLiteral("ChangedBy")), rs.text(QStringLiteral("UserName")),
                      rs.dateTime(QStringLiteral("ChangedAt"))};
}

// Gives -1 for a missing claim, while a claim never stamped gives 0, the same reading of Null as
// in writeClaimHeader.
int claimStamp(db::Connection& c, const QString& idNum, const QString& caller) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT COALESCE(ChangeStamp, 0) AS ChangeStamp FROM Medicare.tbMedPatient "
                               "WHERE IDNum = ?"),
                {idNum}, caller);
    return rs.isEmpty() ? -1 : rs.integer(QStringLiteral("ChangeStamp"));
}

// Stores the stamp it is given instead of raising the old one, and makes no comparison, so the
// caller must have worked out the new stamp from the current one.
void stampClaim(db::Connection& c, const QString& idNum, int stamp, const QString& user, const QDateTime& at,
                const QString& caller) {
    c.execute(QStringLiteral(
                  "UPDATE Medicare.tbMedPatient SET ChangeStamp = ?, ChangedBy = ?, ChangedAt = ? WHERE IDNum = ?"),
              {stamp, user, at, idNum}, caller);
}

// Writes the whole header in one UPDATE, so an empty field clears what was stored, except for the
// member type. The claim must exist, as no row is created. With `openedStamp` given, a result of 0
// means that the claim is gone or was saved by someone else.
int writeClaimHeader(db::Connection& c, const QString& idNum, const ClaimHeader& h, int stamp, const QString& user,
                     const QDateTime& savedAt, std::optional<int> openedStamp, const QString& caller) {
    QStringList columns{
        QStringLiteral("HospNum"),      QStringLiteral("LastName"),      QStringLiteral("FirstName"),
        QStringLiteral("MiddleName"),   QStringLiteral("Street"),        QStringLiteral("Barangay"),
        QStringLiteral("ZipCode"),      QStringLiteral("Age"),           QStringLiteral("Sex"),
        QStringLiteral("Condition"),    QStringLiteral("CaseCode"),      QStringLiteral("AdmDate"),
        QStringLiteral("DcrDate"),      QStringLiteral("DischargeText"), QStringLiteral("DischargeTime"),
        QStringLiteral("PTBFlag"),      QStringLiteral("EncoderUserID"), QStringLiteral("AdmDiagnosis"),
        QStringLiteral("MemberNumber"), QStringLiteral("ChangeStamp"),   QStringLiteral("ChangedBy"),
        QStringLiteral("ChangedAt")};
    // One value for each column above, in the same order; a column added there needs its value at
    // the same place here.
    QVariantList values{h.hospNum,
                        h.lastName,
                        h.firstName,
                        h.middleName,
                        h.street,
                        h.barangay,
                        h.zipCode,
                        h.age,
                        h.sex,
                        h.condition,
                        h.caseCode,
                        dates::toDb(h.admission),
                        dates::toDb(h.discharge),
                        h.dischargeText,
                        h.dischargeTime,
                        h.ptb ? QStringLiteral("1") : QStringLiteral("0"),
                        h.encoderUserId,
                        h.admDiagnosis,
                        h.memberNumber,
                        stamp,
                        user,
                        savedAt};
    // An empty member type is left out of the statement, so the stored one survives. Column and
    // value are added together to keep the lists in step.
    if (!h.memberType.isEmpty()) {
        columns << QStringLiteral("MemberType");
        values << h.memberType;
    }
    QStringList sets;
    for (const QString& column : columns) sets << column + QStringLiteral(" = ?");
    // the date the claim was first stored
    sets << QStringLiteral("ClaimDate = COALESCE(ClaimDate, ?)");
    // Bound a second time, now for the ClaimDate mark that follows the columns. A claim that
    // already has a date keeps it.
    values << savedAt;
    values << idNum;
    QString where = QStringLiteral("IDNum = ?");
    if (openedStamp) {
        // a row no save touched yet may hold no stamp: it counts as 0
        where += QStringLiteral(" AND COALESCE(ChangeStamp, 0) = ?");
        // Opened at 4 and saved by another user to 5, the row no longer matches 4, so nothing is
        // overwritten.
        values << *openedStamp;
    }
    return c.execute(
        QStringLiteral("UPDATE Medicare.tbMedPatient SET %1 WHERE %2").arg(sets.join(QStringLiteral(", ")), where),
        values, caller);
}

// Looks at the patient's other claims; `key` is excluded so that a claim does not find its own
// discharge. `first` decides which case rate column is compared.
QDateTime lastDischargeWithCaseRate(db::Connection& c, const QString& hospitalNumber, const QString& code, bool first,
                                    const QString& key, const QString& caller) {
    const db::Recordset rs = c.query(
        first ? QStringLiteral("SELECT MAX(DcrDate) AS DcrDate FROM Medicare.tbMedPatient WHERE HospNum = ? AND "
                               "FirstICDRVS = ? AND IDNum <> ?")
              : QStringLiteral("SELECT MAX(DcrDate) AS DcrDate FROM Medicare.tbMedPatient WHERE HospNum = ? AND "
                               "SecondICDRVS = ? AND IDNum <> ?"),
        {hospitalNumber, code, key}, caller);
    // MAX returns a row even without a match, holding Null, so a caller must test the date itself
    // to learn that there was no such claim.
    return rs.isEmpty() ? QDateTime() : rs.dateTime(QStringLiteral("DcrDate"));
}

// Trimmed, so a number of blanks counts as none, in line with setClaimNumberIfNone.
QString transmittalNumber(db::Connection& c, const QString& key, const QString& caller) {
    const db::Recordset rs =
        c.query(QStringLiteral(
                    "SELECT COALESCE(TransmittalNum, '') AS TransmittalNum FROM Medicare.tbMedPatient WHERE IDNum = ?"),
                {key}, caller);
    return rs.isEmpty() ? QString() : rs.text(QStringLiteral("TransmittalNum")).trimmed();
}

// With `lock`, the row is read with the dialect's forUpdate(), for a caller that will change the
// text and write it back with setSoaFooter in the same transaction.
std::optional<QString> soaFooter(db::Connection& c, const QString& key, const QString& caller, bool lock) {
    const db::Recordset rs = c.query(QStringLiteral("SELECT SOAFooter FROM Medicare.tbMedPatient WHERE IDNum = ?") +
                                         (lock ? c.dialect().forUpdate() : QString()),
                                     {key}, caller);
    if (rs.isEmpty()) return std::nullopt;
    return rs.text(QStringLiteral("SOAFooter"));
}

void setSoaFooter(db::Connection& c, const QString& key, const QString& text, const QString& caller) {
    c.execute(QStringLiteral("UPDATE Medicare.tbMedPatient SET SOAFooter = ? WHERE IDNum = ?"), {text, key}, caller);
}

// Gathers all checks in one statement, which has no outer FROM and so returns one row even for an
// unknown claim. Parts that find nothing come back as Null or a count of 0.
FilingChecks filingChecks(db::Connection& c, const QString& key, const QString& caller) {
    // Normalized once here, since the same form must be used for choosing the tables and for all
    // six key marks.
    const QString k = claimkey::normalized(key);
    // Only the charge is taken from the bill of the claim's own kind; the count of CF lines looks
    // in both bills. A line in the other bill therefore sets inBilling without giving a charge.
    const QString ownBill = claimkey::isInPatient(k) ? QStringLiteral("Billing.tbBillDailyBill")
                                                     : QStringLiteral("Billing.tbBillOPDailyOut");
    const QString admission = claimkey::admissionTable(k);
    // A subquery used as a value may return one row at most, hence the LIMIT 1 where lines could
    // repeat. ABS drops the sign, so a charge stored as -500 is reported as 500.
    const db::Recordset rs = c.query(
        QStringLiteral(
            "SELECT %1 AS Now, "
            "(SELECT COALESCE(LateSubmission, 0) FROM Medicare.tbMedPatient WHERE IDNum = ? LIMIT 1) AS Late, "
            "(SELECT COUNT(*) FROM Billing.tbBillDailyBill WHERE IDNum = ? AND RevenueID = 'CF') + "
            "(SELECT COUNT(*) FROM Billing.tbBillOPDailyOut WHERE IDNum = ? AND RevenueID = 'CF') AS CaseRateLines, "
            "(SELECT ABS(COALESCE(Amount, 0)) FROM %2 WHERE IDNum = ? AND RevenueID = 'CF' LIMIT 1) AS CaseRateCharge, "
            "(SELECT COUNT(*) FROM %3 WHERE IDNum = ?) AS Admitted, "
            "(SELECT DcrDate FROM %3 WHERE IDNum = ? LIMIT 1) AS BillingDate")
            .arg(c.dialect().serverNow(), ownBill, admission),
        {k, k, k, k, k, k}, caller);
    FilingChecks f;
    f.now = rs.dateTime(QStringLiteral("Now"));
    // The second argument covers the Null of a claim that was not found, so an unknown claim is
    // not late.
    f.late = rs.integer(QStringLiteral("Late"), 0) == 1;
    f.inBilling = rs.integer(QStringLiteral("CaseRateLines"), 0) > 0;
    f.caseRateCharge = rs.money(QStringLiteral("CaseRateCharge"));
    f.admitted = rs.integer(QStringLiteral("Admitted"), 0) > 0;
    // Kept as the raw value, so the caller can tell an admission without a discharge date from a
    // dated one; `admitted` tells whether there is an admission at all.
    f.billingDate = rs.value(QStringLiteral("BillingDate"));
    return f;
}

}  // namespace database::claims
