// Patient library: admissions and out-patient visits.
#include "PatientStore.h"

#include "Connection.h"
#include "ZipCodeStore.h"

namespace comp {

void PatientStore::OpenConnection(const QString& connectionString) { connected_ = checkConnection(connectionString); }

namespace {
// the patient master, zip place and company account, joined to an admission (a) or a visit (a)
const char* kCommonColumns =
    "a.IDNum, a.HospNum, a.AdmDate, a.DcrDate, a.AccountNum, a.Used_PHICMemberNumber, "
    "m.LastName, m.FirstName, m.MiddleName, m.Sex, m.Age, m.BirthDate, m.Own_PHICMemberNumber, "
    "m.HouseStreet, m.Barangay, m.ZipCode, z.Town, z.Province, c.Company";
const char* kCommonJoins =
    " LEFT JOIN Patient_Data.tbMaster m ON m.HospNum = a.HospNum"
    " LEFT JOIN Build_File.tbcoZipCode z ON z.ZipCode = m.ZipCode"
    " LEFT JOIN Patient_Data.tbCompanyAccount c ON c.AccountNum = a.AccountNum";

QString ageAt(const QDate& birth, const QDate& on) {
    if (!birth.isValid() || !on.isValid() || on < birth) return {};
    int years = on.year() - birth.year();
    if (on.month() < birth.month() || (on.month() == birth.month() && on.day() < birth.day())) --years;
    return QString::number(years);
}
}  // namespace

void PatientRecord::clear() {
    Found = false;
    IDNumber.clear();
    HospitalNumber.clear();
    AdmissionDate = QDateTime();
    DischargeDate = QDateTime();
    Patient = PatientInfo();
    Account = PatientAccount();
}

void PatientRecord::fill(const db::Recordset& rs) {
    Found = true;
    IDNumber = rs.text(QStringLiteral("IDNum")).trimmed();
    HospitalNumber = rs.text(QStringLiteral("HospNum")).trimmed();
    AdmissionDate = rs.dateTime(QStringLiteral("AdmDate"));
    DischargeDate = rs.dateTime(QStringLiteral("DcrDate"));
    Patient.LastName = rs.text(QStringLiteral("LastName")).trimmed();
    Patient.FirstName = rs.text(QStringLiteral("FirstName")).trimmed();
    Patient.MiddleName = rs.text(QStringLiteral("MiddleName")).trimmed();
    Patient.Sex = rs.text(QStringLiteral("Sex")).trimmed();
    Patient.BirthDate = rs.date(QStringLiteral("BirthDate"));
    Patient.Age = rs.text(QStringLiteral("Age")).trimmed();
    if (Patient.Age.isEmpty() || Patient.Age == QLatin1String("0")) {
        const QString computed = ageAt(Patient.BirthDate, AdmissionDate.date());
        if (!computed.isEmpty()) Patient.Age = computed;
    }
    const QString used = rs.text(QStringLiteral("Used_PHICMemberNumber")).trimmed();
    Patient.SSSGSIS = used.isEmpty() ? rs.text(QStringLiteral("Own_PHICMemberNumber")).trimmed() : used;
    Patient.Address.HouseStreet = rs.text(QStringLiteral("HouseStreet")).trimmed();
    Patient.Address.Barangay = rs.text(QStringLiteral("Barangay")).trimmed();
    Patient.Address.ZipCode = rs.text(QStringLiteral("ZipCode")).trimmed();
    Patient.Address.Province =
        ZipCodeStore::placeName(rs.text(QStringLiteral("Town")), rs.text(QStringLiteral("Province")));
    Account.Number = rs.text(QStringLiteral("AccountNum")).trimmed();
    Account.Company = rs.text(QStringLiteral("Company")).trimmed();
}

void Admission::clear() {
    PatientRecord::clear();
    Condition.clear();
    History = PatientHistory();
    AttendingDoctor1 = AttendingDoctor();
}

bool Admission::OpenAdmission(const QString& idNum) {
    clear();
    const QString key = idNum.trimmed();
    if (key.isEmpty()) return false;
    const db::Recordset rs =
        db::shared().query(QStringLiteral("SELECT ") + QLatin1String(kCommonColumns) +
                               QStringLiteral(", a.ConditionCode, a.AttendingDoctorID, h.AdmDiagnosis, d.DoctorName "
                                              "FROM Patient_Data.tbPatient a") +
                               QLatin1String(kCommonJoins) +
                               QStringLiteral(" LEFT JOIN Patient_Data.tbPatientHistory h ON h.IDNum = a.IDNum"
                                              " LEFT JOIN Build_File.tbcoDoctor d ON d.DoctorID = a.AttendingDoctorID"
                                              " WHERE a.IDNum = ?"),
                           {key}, QStringLiteral("PatientLibrary.OpenAdmission"));
    if (rs.isEmpty()) return false;
    fill(rs);
    Condition = rs.text(QStringLiteral("ConditionCode")).trimmed();
    History.AdmittingDiagnosis = rs.text(QStringLiteral("AdmDiagnosis"));
    AttendingDoctor1.code = rs.text(QStringLiteral("AttendingDoctorID")).trimmed();
    AttendingDoctor1.CompleteName = rs.text(QStringLiteral("DoctorName")).trimmed();
    return Found;
}

bool OutPatientVisit::OpenOutPatient(const QString& idNum) {
    clear();
    const QString key = idNum.trimmed();
    if (key.isEmpty()) return false;
    const db::Recordset rs = db::shared().query(QStringLiteral("SELECT ") + QLatin1String(kCommonColumns) +
                                                    QStringLiteral(" FROM Patient_Data.tbOutPatient a") +
                                                    QLatin1String(kCommonJoins) + QStringLiteral(" WHERE a.IDNum = ?"),
                                                {key}, QStringLiteral("PatientLibrary.OpenOutPatient"));
    if (rs.isEmpty()) return false;
    fill(rs);
    return Found;
}

}  // namespace comp
