// A claim and its confinement.
#include "ClaimsData.h"

#include "ClaimKey.h"
#include "Connection.h"
#include "Formats.h"
#include "PersonName.h"
#include "Recordset.h"

namespace database::claims {

bool claimExists(db::Connection& c, const QString& idNum) {
    return !c.query(QStringLiteral("SELECT 1 AS n FROM Medicare.tbMedPatient WHERE IDNum = ?"), {idNum},
                    QStringLiteral("ClaimLibrary.ClaimExists"))
                .isEmpty();
}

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
    r.stamp = rs.integer(QStringLiteral("ChangeStamp"));
    return r;
}

std::optional<LockedClaim> lockClaim(db::Connection& c, const QString& idNum, const QString& caller) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT COALESCE(ChangeStamp, 0) AS ChangeStamp, ClaimDate, MemberType, PaymentDenied, "
                               "isRefunded, RefundDate, %1 AS SavedAt FROM Medicare.tbMedPatient WHERE IDNum = ?%2")
                    .arg(c.dialect().serverNow(), c.dialect().forUpdate()),
                {idNum}, caller);
    if (rs.isEmpty()) return std::nullopt;
    LockedClaim r;
    r.stamp = rs.integer(QStringLiteral("ChangeStamp"));
    r.savedAt = rs.dateTime(QStringLiteral("SavedAt"));
    if (!rs.isNull(QStringLiteral("ClaimDate"))) r.claimDate = rs.dateTime(QStringLiteral("ClaimDate"));
    r.memberType = rs.text(QStringLiteral("MemberType"));
    r.paymentDenied = rs.flag(QStringLiteral("PaymentDenied"));
    r.refunded = rs.flag(QStringLiteral("isRefunded"));
    r.refundDate = rs.date(QStringLiteral("RefundDate"));
    return r;
}

bool createClaim(db::Connection& c, const QString& idNum, const QString& caller) {
    const QString insert = c.dialect().upsert(QStringLiteral("Medicare.tbMedPatient"), {QStringLiteral("IDNum")},
                                              {QStringLiteral("IDNum")});
    return c.execute(insert, {idNum}, caller) == 1;
}

QStringList directFilingKeys(db::Connection& c, const QString& caller) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT IDNum FROM Medicare.tbMedPatient WHERE IDNum LIKE 'DF%' AND ") +
                    claimkey::sqlIsDirectFiling(QStringLiteral("IDNum")),
                {}, caller);
    QStringList keys;
    for (int r = 0; r < rs.rowCount(); ++r) keys << db::Recordset::toText(rs.at(r, 0));
    return keys;
}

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

int claimStamp(db::Connection& c, const QString& idNum, const QString& caller) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT COALESCE(ChangeStamp, 0) AS ChangeStamp FROM Medicare.tbMedPatient "
                               "WHERE IDNum = ?"),
                {idNum}, caller);
    return rs.isEmpty() ? -1 : rs.integer(QStringLiteral("ChangeStamp"));
}

void stampClaim(db::Connection& c, const QString& idNum, int stamp, const QString& user, const QDateTime& at,
                const QString& caller) {
    c.execute(QStringLiteral(
                  "UPDATE Medicare.tbMedPatient SET ChangeStamp = ?, ChangedBy = ?, ChangedAt = ? WHERE IDNum = ?"),
              {stamp, user, at, idNum}, caller);
}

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
    if (!h.memberType.isEmpty()) {
        columns << QStringLiteral("MemberType");
        values << h.memberType;
    }
    QStringList sets;
    for (const QString& column : columns) sets << column + QStringLiteral(" = ?");
    // the date the claim was first stored
    sets << QStringLiteral("ClaimDate = COALESCE(ClaimDate, ?)");
    values << savedAt;
    values << idNum;
    QString where = QStringLiteral("IDNum = ?");
    if (openedStamp) {
        // a row no save touched yet may hold no stamp: it counts as 0
        where += QStringLiteral(" AND COALESCE(ChangeStamp, 0) = ?");
        values << *openedStamp;
    }
    return c.execute(
        QStringLiteral("UPDATE Medicare.tbMedPatient SET %1 WHERE %2").arg(sets.join(QStringLiteral(", ")), where),
        values, caller);
}

}  // namespace database::claims
