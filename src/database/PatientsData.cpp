// The hospital's admissions and patients (the Patient_Data tables.
#include "PatientsData.h"

#include "ClaimKey.h"
#include "Connection.h"
#include "Recordset.h"

namespace database::patients {

bool hasHemodialysisVisit(db::Connection& c, const QString& hospNum) {
    return !c.query(
                 QStringLiteral("SELECT IDNum FROM Patient_Data.tbOutPatient WHERE HospNum = ? AND isHemodialysis = 1"),
                 {hospNum}, QStringLiteral("AvailmentCore.hasHemodialysisVisit"))
                .isEmpty();
}

void setOwnMemberNumber(db::Connection& c, const QString& hospNum, const QString& memberNumber, const QString& caller) {
    c.execute(QStringLiteral("UPDATE Patient_Data.tbMaster SET Own_PHICMemberNumber = ? WHERE HospNum = ?"),
              {memberNumber, hospNum}, caller);
}

void setUsedMemberNumber(db::Connection& c, const QString& idNum, const QString& memberNumber, const QString& caller) {
    c.execute(
        QStringLiteral("UPDATE %1 SET Used_PHICMemberNumber = ? WHERE IDNum = ?").arg(claimkey::admissionTable(idNum)),
        {memberNumber, idNum}, caller);
}

void logPatientInfoUpdate(db::Connection& c, const QString& hospNum, const QString& idNum, const QString& user,
                          const QString& remark, const QString& version, const QString& caller) {
    c.execute(QStringLiteral("INSERT INTO Patient_Data.tbAdmPatientInfoUpdate (Hospnum, IDNum, TransDate, UserID, "
                             "Remarks, Module, Version) VALUES (?, ?, ") +
                  c.dialect().serverNow() + QStringLiteral(", ?, ?, 'PhilHealth', ?)"),
              {hospNum, idNum, user, remark, version}, caller);
}

std::optional<QString> phicTypeDescription(db::Connection& c, const QString& code) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT COALESCE(PHICCode, '') AS CODE, COALESCE(PHICDescription, '') AS DESCRIPTION "
                               "FROM Medicare.tbAdmPHICTable WHERE PHICCode = ?"),
                {code}, QStringLiteral("frmForm1Entry.LoadMedicareType"));
    if (rs.isEmpty()) return std::nullopt;
    return rs.text(QStringLiteral("DESCRIPTION"));
}

}  // namespace database::patients
