// A claim and its confinement.
#include "ClaimsData.h"

#include "Connection.h"
#include "Formats.h"
#include "Recordset.h"

namespace database::claims {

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

}  // namespace database::claims
