// The hospital's admissions and patients (the Patient_Data tables.
#include "PatientsData.h"

#include "Connection.h"
#include "Recordset.h"

#include "ClaimKey.h"
#include "Dialect.h"
#include "PersonName.h"

namespace database::patients {

std::optional<QString> ownPin(db::Connection& c, const QString& hospNum, const QString& caller) {
    const db::Recordset rs = c.query(QStringLiteral("SELECT COALESCE(Own_PHICMemberNumber, '') AS Own_PHICMemberNumber "
                                                    "FROM Patient_Data.tbMaster WHERE HospNum = ?"),
                                     {hospNum}, caller);
    if (rs.isEmpty()) return std::nullopt;
    return rs.text(QStringLiteral("Own_PHICMemberNumber"));
}

void setOwnPin(db::Connection& c, const QString& hospNum, const QString& pin, const QString& caller) {
    c.execute(QStringLiteral("UPDATE Patient_Data.tbMaster SET Own_PHICMemberNumber = ? WHERE HospNum = ?"),
              {pin, hospNum}, caller);
}

void setUsedMemberNumber(db::Connection& c, const QString& admission, bool inPatient, const QString& memberDigits,
                         const QString& caller) {
    c.execute(inPatient
                  ? QStringLiteral("UPDATE Patient_Data.tbPatient SET Used_PHICMemberNumber = ? WHERE IDNum = ?")
                  : QStringLiteral("UPDATE Patient_Data.tbOutPatient SET Used_PHICMemberNumber = ? WHERE IDNum = ?"),
              {memberDigits, admission}, caller);
}

void logPatientInfoUpdate(db::Connection& c, const QString& hospNum, const QString& key, const QString& user,
                          const QString& remark, const QString& version, const QString& caller) {
    c.execute(QStringLiteral("INSERT INTO Patient_Data.tbAdmPatientInfoUpdate (Hospnum, IDNum, TransDate, UserID, "
                             "Remarks, Module, Version) VALUES (?, ?, ") +
                  c.dialect().serverNow() + QStringLiteral(", ?, ?, 'PhilHealth', ?)"),
              {hospNum, key, user, remark, version}, caller);
}

void setAdmittingDiagnosis(db::Connection& c, const QString& admission, const QString& diagnosis,
                           const QString& caller) {
    c.execute(QStringLiteral("UPDATE Patient_Data.tbPatientHistory SET AdmDiagnosis = ? WHERE IDNum = ?"),
              {diagnosis, admission}, caller);
}

namespace {
QStringList firstColumn(const db::Recordset& rs) {
    QStringList out;
    for (int i = 0; i < rs.rowCount(); ++i) out << db::Recordset::toText(rs.at(i, 0));
    return out;
}
}  // namespace

QStringList admissionFinalDiagnoses(db::Connection& c, const QString& admission, const QString& caller) {
    return firstColumn(c.query(QStringLiteral("SELECT COALESCE(FinalDiagnosis, '') AS FinalDiagnosis FROM "
                                              "Patient_Data.tbPatientHistory WHERE IDNum = ?"),
                               {admission}, caller));
}

QStringList visitFinalDiagnoses(db::Connection& c, const QString& visit, const QString& caller) {
    return firstColumn(
        c.query(QStringLiteral("SELECT SUBSTR(COALESCE(Findings, ''), 1, 250) || CASE WHEN COALESCE(DiagnosisID1, '') "
                               "= '' THEN '' ELSE '(' || DiagnosisID1 || ')' END AS FinalDiagnosis FROM "
                               "Patient_Data.tbOutPatientHistory WHERE IDNum = ?"),
                {visit}, caller));
}

bool isAdmittingTypeCode(db::Connection& c, const QString& code, const QString& caller) {
    return !c.query(QStringLiteral("SELECT PHICCode FROM Medicare.tbAdmPHICTable WHERE PHICCode = ?"), {code}, caller)
                .isEmpty();
}

db::Recordset admittingTypes(db::Connection& c, const QString& search, const QString& caller) {
    QString sql = QStringLiteral(
        "SELECT COALESCE(PHICCode, '') AS CODE, COALESCE(PHICDescription, '') AS DESCRIPTION "
        "FROM Medicare.tbAdmPHICTable");
    QVariantList params;
    if (!search.isEmpty()) {
        sql += QStringLiteral(" WHERE UPPER(PHICDescription) LIKE ?");
        params << search.toUpper() + QLatin1Char('%');
    }
    return c.query(sql + QStringLiteral(" ORDER BY Sequence, PHICCode"), params, caller);
}

bool hasAdmission(db::Connection& c, const QString& key, const QString& caller) {
    return !c.query(QStringLiteral("SELECT IDNum FROM %1 WHERE IDNum = ?").arg(claimkey::admissionTable(key)), {key},
                    caller)
                .isEmpty();
}

QString hospNum(db::Connection& c, const QString& key, const QString& caller) {
    const db::Recordset rs = c.query(
        QStringLiteral("SELECT HospNum FROM %1 WHERE IDNum = ?").arg(claimkey::admissionTable(key)), {key}, caller);
    return rs.isEmpty() ? QString() : rs.text(QStringLiteral("HospNum"));
}

std::optional<PatientRoom> patientRoom(db::Connection& c, const QString& key, const QString& caller) {
    const db::Recordset rs =
        claimkey::isInPatient(key)
            ? c.query(QStringLiteral("SELECT HospNum, RoomID FROM Patient_Data.tbPatient WHERE IDNum = ?"), {key},
                      caller)
            : c.query(QStringLiteral("SELECT HospNum, 'OPD' AS RoomID FROM Patient_Data.tbOutPatient WHERE IDNum = ?"),
                      {key}, caller);
    if (rs.isEmpty()) return std::nullopt;
    return PatientRoom{rs.text(QStringLiteral("HospNum")), rs.text(QStringLiteral("RoomID"))};
}

std::optional<std::pair<QDate, QDate>> admissionDates(db::Connection& c, const QString& admission,
                                                      const QString& caller) {
    const db::Recordset rs = c.query(
        QStringLiteral("SELECT AdmDate, DcrDate FROM Patient_Data.tbPatient WHERE IDNum = ?"), {admission}, caller);
    if (rs.isEmpty()) return std::nullopt;
    return std::make_pair(rs.date(QStringLiteral("AdmDate")), rs.date(QStringLiteral("DcrDate")));
}

std::optional<TherapyFlags> therapyFlags(db::Connection& c, const QString& key, const QString& caller) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT COALESCE(IsHemodialysis, 0) AS IsHemodialysis, COALESCE(IsChemo, 0) AS IsChemo, "
                               "COALESCE(IsRadiotherapy, 0) AS IsRadiotherapy FROM %1 WHERE IDNum = ?")
                    .arg(claimkey::admissionTable(key)),
                {key}, caller);
    if (rs.isEmpty()) return std::nullopt;
    return TherapyFlags{rs.flag(QStringLiteral("IsHemodialysis")), rs.flag(QStringLiteral("IsChemo")),
                        rs.flag(QStringLiteral("IsRadiotherapy"))};
}

int setTherapyFlag(db::Connection& c, const QString& key, Therapy therapy, bool on, const QString& caller) {
    const QString column = therapy == Therapy::Hemodialysis   ? QStringLiteral("IsHemodialysis")
                           : therapy == Therapy::Chemotherapy ? QStringLiteral("IsChemo")
                                                              : QStringLiteral("IsRadiotherapy");
    return c.execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE IDNUM = ?").arg(claimkey::admissionTable(key), column),
                     {on ? 1 : 0, key}, caller);
}

QString patientName(db::Connection& c, const QString& hospNum, const QString& caller) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT %1 AS PatientName FROM Patient_Data.tbMaster m WHERE m.HospNum = ?")
                    .arg(personname::displaySql(QStringLiteral("m.LastName"), QStringLiteral("m.FirstName"),
                                                QStringLiteral("m.MiddleName"))),
                {hospNum}, caller);
    return rs.isEmpty() ? QString() : rs.text(QStringLiteral("PatientName"));
}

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

std::optional<QString> phicTypeDescription(db::Connection& c, const QString& code) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT COALESCE(PHICCode, '') AS CODE, COALESCE(PHICDescription, '') AS DESCRIPTION "
                               "FROM Medicare.tbAdmPHICTable WHERE PHICCode = ?"),
                {code}, QStringLiteral("frmForm1Entry.LoadMedicareType"));
    if (rs.isEmpty()) return std::nullopt;
    return rs.text(QStringLiteral("DESCRIPTION"));
}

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

std::optional<AdmissionRoom> admissionRoom(db::Connection& c, const QString& key, bool inPatient,
                                           const QString& caller) {
    const db::Recordset rs =
        inPatient
            ? c.query(QStringLiteral("SELECT HospNum, RoomID FROM Patient_Data.tbPatient WHERE IDNum = ?"), {key},
                      caller)
            : c.query(QStringLiteral("SELECT HospNum, 'OPD' AS RoomID FROM Patient_Data.tbOutPatient WHERE IDNum = ?"),
                      {key}, caller);
    if (rs.isEmpty()) return std::nullopt;
    return AdmissionRoom{rs.text(QStringLiteral("HospNum")), rs.text(QStringLiteral("RoomID"))};
}

}  // namespace database::patients
