// A claim and its confinement.
#include "ClaimsData.h"

#include "Connection.h"
#include "Recordset.h"

#include "Formats.h"
#include "PersonName.h"

namespace database::claims {

namespace {

/// One statement writing columns of the claim's row: `sets` is this file's own column list.
void setColumns(db::Connection& c, const char* sets, QVariantList params, const QString& key, const QString& caller) {
    params << key;
    c.execute(
        QStringLiteral("UPDATE Medicare.tbMedPatient SET ") + QLatin1String(sets) + QStringLiteral(" WHERE IDNum = ?"),
        params, caller);
}

}  // namespace

int setTrackingNumber(db::Connection& c, const QString& key, const QString& number, const QString& caller) {
    return c.execute(QStringLiteral("UPDATE Medicare.tbMedPatient SET TrackingNumber = ? WHERE IDNum = ?"),
                     {number, key}, caller);
}

void markForm2Printed(db::Connection& c, const QString& key, const QString& caller) {
    c.execute(QStringLiteral("UPDATE Medicare.tbMedPatient SET isForm2Printed = 1 WHERE IDNum = ?"), {key}, caller);
}

std::optional<Consent> consent(db::Connection& c, const QString& key, const QString& caller) {
    const db::Recordset rs = c.query(
        QStringLiteral(
            "SELECT AprDateSigned, COALESCE(AprRelCode, '') AS AprRelCode, COALESCE(AprRelDesc, '') AS AprRelDesc, "
            "COALESCE(AprReasonCode, '') AS AprReasonCode, COALESCE(AprReasonDesc, '') AS AprReasonDesc, "
            "COALESCE(AprThumbmarkedBy, '') AS AprThumbmarkedBy FROM Medicare.tbMedPatient WHERE IDNum = ?"),
        {key}, caller);
    if (rs.isEmpty()) return std::nullopt;
    Consent v;
    v.signedOn = rs.dateTime(QStringLiteral("AprDateSigned"));
    v.relationship = rs.text(QStringLiteral("AprRelCode"));
    v.relationshipText = rs.text(QStringLiteral("AprRelDesc"));
    v.reason = rs.text(QStringLiteral("AprReasonCode"));
    v.reasonText = rs.text(QStringLiteral("AprReasonDesc"));
    v.thumbmarkedBy = rs.text(QStringLiteral("AprThumbmarkedBy"));
    return v;
}

void saveConsent(db::Connection& c, const QString& key, const Consent& v, const QString& caller) {
    c.execute(QStringLiteral("UPDATE Medicare.tbMedPatient SET AprDateSigned = ?, AprRelCode = ?, AprRelDesc = ?, "
                             "AprReasonCode = ?, AprReasonDesc = ?, AprThumbmarkedBy = ?, APRSignedBy = ?, "
                             "APRAuthRep = ? WHERE IDNum = ?"),
              {dates::toDb(v.signedOn), v.relationship, v.relationshipText, v.reason, v.reasonText, v.thumbmarkedBy,
               v.signedBy, v.representative, key},
              caller);
}

void setDischargeDate(db::Connection& c, const QString& key, const QDateTime& discharged, const QString& caller) {
    setColumns(c, "DcrDate = ?", {dates::toDb(discharged)}, key, caller);
}

void setCashMedicines(db::Connection& c, const QString& key, bool cash, const QString& caller) {
    setColumns(c, "isCashMeds = ?", {cash ? 1 : 0}, key, caller);
}

void setIllnessCode(db::Connection& c, const QString& key, const QString& illnessCode, const QString& rvs,
                    const QString& caller) {
    setColumns(c, "IllnessCode = ?, RVS = ?", {illnessCode, rvs}, key, caller);
}

void setCaseRateCodes(db::Connection& c, const QString& key, const QString& first, const QString& second,
                      const QString& caller) {
    setColumns(c, "FirstICDRVS = ?, SecondICDRVS = ?", {first, second}, key, caller);
}

void setCaseRateAddOns(db::Connection& c, const QString& key, const QString& first, const QString& second,
                       const QString& caller) {
    setColumns(c, "FirstICDRVSAddOn = ?, SecondICDRVSAddOn = ?", {first, second}, key, caller);
}

void setRefiled(db::Connection& c, const QString& key, bool refiled, const QString& caller) {
    setColumns(c, "TagRefiled = ?", {refiled ? 1 : 0}, key, caller);
}

void setPbef(db::Connection& c, const QString& key, int answer, const QString& caller) {
    setColumns(c, "isPBEF = ?", {answer}, key, caller);
}

void setPatientDays(db::Connection& c, const QString& key, std::optional<int> days, const QString& caller) {
    setColumns(c, "PatientDays = ?", {days ? QVariant(*days) : QVariant(QMetaType(QMetaType::Int))}, key, caller);
}

void setTransmittalCategory(db::Connection& c, const QString& key, const QString& code, const QString& caller) {
    setColumns(c, "TransMemberType = ?", {code}, key, caller);
}

void setDirectReason(db::Connection& c, const QString& key, const QString& reason, const QString& directKey,
                     const QString& caller) {
    setColumns(c, "directFreason = ?, DirectIdnum = ?", {reason, directKey}, key, caller);
}

void setTBDots(db::Connection& c, const QString& key, bool tbDots, const QString& caller) {
    setColumns(c, "isTBDotsPatient = ?", {tbDots ? 1 : 0}, key, caller);
}

bool isTBDots(db::Connection& c, const QString& key, const QString& caller) {
    const db::Recordset rs = c.query(
        QStringLiteral(
            "SELECT COALESCE(isTBDotsPatient, 0) AS isTBDotsPatient FROM Medicare.tbMedPatient WHERE IDNum = ?"),
        {key}, caller);
    return !rs.isEmpty() && rs.flag(QStringLiteral("isTBDotsPatient"));
}

void setNewbornHearing(db::Connection& c, const QString& key, const QString& card, const QString& rightEar,
                       const QString& leftEar, const QString& caller) {
    c.execute(QStringLiteral("UPDATE Medicare.tbMedConfinementInfo SET NewbornHearingScreeningRegistryCardNo = ?, "
                             "NewbornHearingScreeningTestRightEar = ?, NewbornHearingScreeningTestLeftEar = ? "
                             "WHERE IDNum = ?"),
              {card, rightEar, leftEar, key}, caller);
}

std::optional<TransmittalTags> transmittalTags(db::Connection& c, const QString& key, const QString& caller) {
    const db::Recordset rs = c.query(
        QStringLiteral("SELECT TagRefiled, TagTransmittal FROM Medicare.tbMedPatient WHERE IDNum = ?"), {key}, caller);
    if (rs.isEmpty()) return std::nullopt;
    return TransmittalTags{rs.flag(QStringLiteral("TagRefiled")), rs.flag(QStringLiteral("TagTransmittal"))};
}

std::optional<QString> transmittalCategory(db::Connection& c, const QString& key, const QString& caller) {
    const db::Recordset rs = c.query(
        QStringLiteral("SELECT COALESCE(TransMemberType, '') AS TransType FROM Medicare.tbMedPatient WHERE IDNum = ?"),
        {key}, caller);
    if (rs.isEmpty()) return std::nullopt;
    return rs.text(QStringLiteral("TransType"));
}

std::optional<std::pair<QString, QString>> caseRateCodes(db::Connection& c, const QString& key, const QString& caller) {
    const db::Recordset rs = c.query(
        QStringLiteral("SELECT COALESCE(FirstICDRVS, '') AS FirstICDRVS, COALESCE(SecondICDRVS, '') AS SecondICDRVS "
                       "FROM Medicare.tbMedPatient WHERE IDNum = ?"),
        {key}, caller);
    if (rs.isEmpty()) return std::nullopt;
    return std::make_pair(rs.text(QStringLiteral("FirstICDRVS")), rs.text(QStringLiteral("SecondICDRVS")));
}

std::optional<std::pair<QString, QString>> illnessCode(db::Connection& c, const QString& key, const QString& caller) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT COALESCE(IllnessCode, '') AS IllnessCode, COALESCE(RVS, '') AS RVS "
                               "FROM Medicare.tbMedPatient WHERE IDNum = ?"),
                {key}, caller);
    if (rs.isEmpty()) return std::nullopt;
    return std::make_pair(rs.text(QStringLiteral("IllnessCode")), rs.text(QStringLiteral("RVS")));
}

int patientDays(db::Connection& c, const QString& key, const QString& caller) {
    const db::Recordset rs = c.query(
        QStringLiteral("SELECT COALESCE(PatientDays, 0) AS PatientDays FROM Medicare.tbMedPatient WHERE IDNum = ?"),
        {key}, caller);
    return rs.isEmpty() ? 0 : rs.integer(QStringLiteral("PatientDays"));
}

std::optional<QString> memberType(db::Connection& c, const QString& key, const QString& caller) {
    const db::Recordset rs = c.query(
        QStringLiteral("SELECT COALESCE(MemberType, '0') AS MemberType FROM Medicare.tbMedPatient WHERE IDNum = ?"),
        {key}, caller);
    if (rs.isEmpty()) return std::nullopt;
    return rs.text(QStringLiteral("MemberType"));
}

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

bool paymentDenied(db::Connection& c, const QString& idNum, const QString& caller) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT PaymentDenied FROM Medicare.tbMedPatient WHERE IDNum = ?"), {idNum}, caller);
    return !rs.isEmpty() && rs.flag(QStringLiteral("PaymentDenied"));
}

std::optional<ClaimPatient> claimPatient(db::Connection& c, const QString& idNum) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT b.LastName, b.FirstName, b.MiddleName, "
                               "CASE WHEN COALESCE(a.Age, '0') NOT IN ('0', '') THEN a.Age "
                               "WHEN COALESCE(b.Age, '0') NOT IN ('0', '') THEN b.Age END AS Age, "
                               "b.Sex, a.AdmDate, a.DcrDate FROM Medicare.tbMedPatient a "
                               "LEFT JOIN Patient_Data.tbMaster b ON a.HospNum = b.HospNum WHERE a.IDNum = ?"),
                {idNum}, QStringLiteral("ClaimForm5.LoadPatientName"));
    if (rs.isEmpty()) return std::nullopt;
    return ClaimPatient{rs.text(QStringLiteral("LastName")),   rs.text(QStringLiteral("FirstName")),
                        rs.text(QStringLiteral("MiddleName")), rs.text(QStringLiteral("Sex")),
                        rs.at(0, QStringLiteral("Age")),       rs.dateTime(QStringLiteral("AdmDate")),
                        rs.dateTime(QStringLiteral("DcrDate"))};
}

void setMemberNumber(db::Connection& c, const QString& idNum, const QString& memberNumber, const QString& user,
                     const QDateTime& at, const QString& caller) {
    c.execute(QStringLiteral("UPDATE Medicare.tbMedPatient SET MemberNumber = ?, ChangeStamp = COALESCE(ChangeStamp, "
                             "0) + 1, ChangedBy = ?, ChangedAt = ? WHERE IDNum = ?"),
              {memberNumber, user, dates::toDb(at), idNum}, caller);
}

bool setForPurging(db::Connection& c, const QString& idNum, bool tagged, const QString& user) {
    return c.execute(
               QStringLiteral("UPDATE Medicare.tbMedPatient SET ForPurging = ?, UpdateUserID = ? WHERE IDNum = ?"),
               {tagged ? QStringLiteral("1") : QStringLiteral("0"), user, idNum}, QStringLiteral("frmPurging.Tag")) > 0;
}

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
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT COALESCE(%1, 0) AS %1 FROM Medicare.tbMedPatient WHERE IDNum = ?").arg(column),
                {idNum}, tag);
    return !rs.isEmpty() && rs.flag(column);
}
}  // namespace

bool isCashMeds(db::Connection& c, const QString& idNum) {
    return claimFlag(c, idNum, QStringLiteral("isCashMeds"), QStringLiteral("IsCashMeds"));
}
bool isFiled(db::Connection& c, const QString& idNum) {
    return claimFlag(c, idNum, QStringLiteral("isFiled"), QStringLiteral("IsClaimFiled"));
}
bool isPaymentDenied(db::Connection& c, const QString& idNum) {
    return claimFlag(c, idNum, QStringLiteral("PaymentDenied"), QStringLiteral("IsPaymentDenied"));
}
bool isTaggedRTH(db::Connection& c, const QString& idNum) {
    return claimFlag(c, idNum, QStringLiteral("isTagRTH"), QStringLiteral("IsTaggedRTH"));
}
bool isForm2Printed(db::Connection& c, const QString& idNum) {
    return claimFlag(c, idNum, QStringLiteral("isForm2Printed"), QStringLiteral("IsForm2Printed"));
}

bool isTransmitted(db::Connection& c, const QString& idNum) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT CASE WHEN TransDate IS NULL THEN 0 ELSE 1 END AS Transmitted "
                               "FROM Medicare.tbMedPatient WHERE IDNum = ?"),
                {idNum}, QStringLiteral("IsTransmitted"));
    return !rs.isEmpty() && rs.flag(QStringLiteral("Transmitted"));
}

std::optional<QDateTime> phicReceived(db::Connection& c, const QString& idNum) {
    const db::Recordset rs = c.query(QStringLiteral("SELECT PHICReceived FROM Medicare.tbMedPatient WHERE IDNum = ?"),
                                     {idNum}, QStringLiteral("GetPHICReceivedDate"));
    if (rs.isEmpty()) return std::nullopt;
    return rs.dateTime(QStringLiteral("PHICReceived"));
}

QString trackingNumber(db::Connection& c, const QString& idNum) {
    const db::Recordset rs =
        c.query(QStringLiteral(
                    "SELECT COALESCE(TrackingNumber, '') AS TrackingNumber FROM Medicare.tbMedPatient WHERE IDNum = ?"),
                {idNum}, QStringLiteral("GetTrackingNumber"));
    return rs.isEmpty() ? QString() : rs.text(QStringLiteral("TrackingNumber"));
}

}  // namespace database::claims
