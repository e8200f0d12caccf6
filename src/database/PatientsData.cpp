// The hospital's admissions and patients (the Patient_Data tables.
#include "PatientsData.h"

#include "ClaimKey.h"
#include "Connection.h"
#include "Recordset.h"

namespace database::patients {

Admission admission(db::Connection& c, const QString& key, const QString& tag) {
    const db::Recordset rs = c.query(QStringLiteral("SELECT AdmDate, DcrDate FROM ") + claimkey::admissionTable(key) +
                                         QStringLiteral(" WHERE IDNum = ?"),
                                     {claimkey::normalized(key)}, tag);
    if (rs.isEmpty()) return {};
    return {true, rs.dateTime(QStringLiteral("AdmDate")), rs.dateTime(QStringLiteral("DcrDate"))};
}

QDateTime confinementAdmission(db::Connection& c, const QString& key) {
    const db::Recordset rs = c.query(
        QStringLiteral("SELECT AdmDate FROM ") + claimkey::confinementTable(key) + QStringLiteral(" WHERE IDNum = ?"),
        {claimkey::normalized(key)}, QStringLiteral("GetAdmissionDate"));
    return rs.isEmpty() ? QDateTime() : rs.dateTime(QStringLiteral("AdmDate"));
}

QDateTime admissionOfEither(db::Connection& c, const QString& idNum) {
    const db::Recordset rs = c.query(
        QStringLiteral("SELECT AdmDate FROM (SELECT 1 AS Part, AdmDate FROM Patient_Data.tbPatient WHERE IDNum = ? "
                       "UNION ALL SELECT 2 AS Part, AdmDate FROM Patient_Data.tbOutPatient WHERE IDNum = ?) AS Adm "
                       "ORDER BY Part"),
        {idNum, idNum}, QStringLiteral("GetAdmissionTime"));
    return rs.isEmpty() ? QDateTime() : rs.dateTime(QStringLiteral("AdmDate"));
}

QDateTime operationDate(db::Connection& c, const QString& idNum) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT OperationDate FROM Station.tbNurseDischargeNotice WHERE IDNum = ?"), {idNum},
                QStringLiteral("GetOperationDate"));
    return rs.isEmpty() ? QDateTime() : rs.dateTime(QStringLiteral("OperationDate"));
}

bool isPhicMember(db::Connection& c, const QString& key) {
    const db::Recordset rs = c.query(
        QStringLiteral("SELECT COALESCE(B.Member, 0) AS Member FROM ") + claimkey::admissionTable(key) +
            QStringLiteral(" A LEFT JOIN Medicare.tbAdmPHICTable B ON A.MedicareType = B.PHICCode WHERE A.IDNum = ?"),
        {claimkey::normalized(key)}, QStringLiteral("IsPHICMember"));
    return !rs.isEmpty() && rs.flag(QStringLiteral("Member"));
}

bool isHemodialysisOutPatient(db::Connection& c, const QString& idNum) {
    return !c.query(
                 QStringLiteral("SELECT HemoNum FROM Patient_Data.tbOutPatient WHERE IDNum = ? AND isHemodialysis = 1"),
                 {idNum}, QStringLiteral("IsHemodialysisOutPatient"))
                .isEmpty();
}

QString admittingDiagnosis(db::Connection& c, const QString& idNum) {
    const db::Recordset rs = c.query(
        QStringLiteral(
            "SELECT COALESCE(AdmDiagnosis, '') AS Diagnosis FROM Patient_Data.tbPatientHistory WHERE IDNum = ?"),
        {idNum}, QStringLiteral("GetAdmittingDiagnosis"));
    return rs.isEmpty() ? QString() : rs.text(QStringLiteral("Diagnosis"));
}

QString packageName(db::Connection& c, const QString& key) {
    const QString table = claimkey::isInPatient(key) ? QStringLiteral("Patient_Data.tbPatient2")
                                                     : QStringLiteral("Patient_Data.tbOutPatient");
    const db::Recordset rs = c.query(
        QStringLiteral("SELECT COALESCE(P.Description, '') AS Package FROM ") + table +
            QStringLiteral(" A LEFT JOIN Patient_Data.tbAdmPackage P ON P.Code = A.PackageID WHERE A.IDNum = ?"),
        {claimkey::normalized(key)}, QStringLiteral("GetPatientPackage"));
    return rs.isEmpty() ? QString() : rs.text(QStringLiteral("Package"));
}

QDateTime birthDate(db::Connection& c, const QString& hospNum) {
    const db::Recordset rs = c.query(QStringLiteral("SELECT BirthDate FROM Patient_Data.tbMaster WHERE HospNum = ?"),
                                     {hospNum}, QStringLiteral("GetBirthDate"));
    return rs.isEmpty() ? QDateTime() : rs.dateTime(QStringLiteral("BirthDate"));
}

std::optional<QString> accountNumber(db::Connection& c, const QString& key) {
    const db::Recordset rs = c.query(
        QStringLiteral("SELECT COALESCE(AccountNum, '') AS AccNum FROM Patient_Data.tbPatient WHERE IDNum = ? LIMIT 1"),
        {key}, QStringLiteral("GetAccountNumber"));
    if (rs.isEmpty()) return std::nullopt;
    return rs.text(QStringLiteral("AccNum"));
}

bool hasHemoNumber(db::Connection& c, const QString& key) {
    return !c.query(
                 QStringLiteral(
                     "SELECT 1 FROM Patient_Data.tbOutPatient WHERE IDNum = ? AND TRIM(COALESCE(HemoNum, '')) <> ''"),
                 {key}, QStringLiteral("IsHemoPatient"))
                .isEmpty();
}

bool hasERNumber(db::Connection& c, const QString& key) {
    return !c.query(QStringLiteral(
                        "SELECT 1 FROM Patient_Data.tbOutPatient WHERE IDNum = ? AND TRIM(COALESCE(ERNum, '')) <> ''"),
                    {key}, QStringLiteral("GetERTag"))
                .isEmpty();
}

std::optional<QString> cf4RequireStart(db::Connection& c) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT COALESCE(Value, '') AS CF4RequireStartDate FROM Station.tbNurseSetup "
                               "WHERE Field = 'CF4RequireStart' AND Status = 1"),
                {}, QStringLiteral("LoadCF4RequireStartDate"));
    if (rs.isEmpty()) return std::nullopt;
    return rs.text(QStringLiteral("CF4RequireStartDate"));
}

HospitalInfo hospitalInfo(db::Connection& c) {
    const db::Recordset rs = c.query(QStringLiteral("SELECT * FROM Patient_Data.tbHospitalInfo LIMIT 1"), {},
                                     QStringLiteral("LoadHospitalInfo"));
    if (rs.isEmpty()) return {};
    return {true, rs.text(QStringLiteral("Company")), rs.text(QStringLiteral("Address1")),
            rs.text(QStringLiteral("ClientName"))};
}

}  // namespace database::patients
