// Patient library: admissions and out-patient visits.
#include "PatientStore.h"

#include "Connection.h"
#include "PatientAge.h"
#include "PatientsData.h"
#include "ZipCodeStore.h"

namespace comp {

// Opens admissions and out-patient visits by key into record objects that keep their data until
// the next open. Each open clears the record, trims the key, looks it up on the shared connection
// and has fill() copy what both kinds share; an admission then adds its condition, diagnosis and
// doctor. An empty or unknown key leaves the record cleared with Found false.
void PatientStore::OpenConnection(const QString& connectionString) { connected_ = checkConnection(connectionString); }

void PatientRecord::clear() {
    Found = false;
    IDNumber.clear();
    HospitalNumber.clear();
    AdmissionDate = QDateTime();
    DischargeDate = QDateTime();
    Patient = PatientInfo();
    Account = PatientAccount();
}

void PatientRecord::fill(const database::patients::PatientVisit& v) {
    Found = true;
    IDNumber = v.idNum.trimmed();
    HospitalNumber = v.hospNum.trimmed();
    AdmissionDate = v.admission;
    DischargeDate = v.discharge;
    Patient.LastName = v.lastName.trimmed();
    Patient.FirstName = v.firstName.trimmed();
    Patient.MiddleName = v.middleName.trimmed();
    Patient.Sex = v.sex.trimmed();
    Patient.BirthDate = v.birthDate;
    Patient.Age = v.age.trimmed();
    // A stored "0" is treated like a missing age, since the computed text can tell an infant's age
    // more closely. The stored value stays when nothing can be computed.
    if (Patient.Age.isEmpty() || Patient.Age == QLatin1String("0")) {
        // Works from the BirthDate and AdmissionDate members, so both must be filled before this
        // point.
        const QString computed = AgeAtAdmission();
        if (!computed.isEmpty()) Patient.Age = computed;
    }
    const QString used = v.usedMemberNumber.trimmed();
    Patient.SSSGSIS = used.isEmpty() ? v.ownMemberNumber.trimmed() : used;
    Patient.Address.HouseStreet = v.houseStreet.trimmed();
    Patient.Address.Barangay = v.barangay.trimmed();
    Patient.Address.ZipCode = v.zipCode.trimmed();
    Patient.Address.Province = ZipCodeStore::placeName(v.town, v.province);
    Account.Number = v.accountNumber.trimmed();
    Account.Company = v.company.trimmed();
}

QString PatientRecord::AgeAtAdmission() const {
    return patientage::textAtAdmission(Patient.BirthDate, AdmissionDate.date());
}

void Admission::clear() {
    // The override replaces the base version, so the common members are emptied only through this
    // call.
    PatientRecord::clear();
    Condition.clear();
    History = PatientHistory();
    AttendingDoctor1 = AttendingDoctor();
}

bool Admission::OpenAdmission(const QString& idNum) {
    clear();
    const QString key = idNum.trimmed();
    if (key.isEmpty()) return false;
    const std::optional<database::patients::PatientVisit> v = database::patients::admission(db::shared(), key);
    if (!v) return false;
    fill(*v);
    Condition = v->condition.trimmed();
    // Kept exactly as stored, outer blanks included, unlike the trimmed texts around it.
    History.AdmittingDiagnosis = v->admittingDiagnosis;
    AttendingDoctor1.code = v->attendingDoctorId.trimmed();
    AttendingDoctor1.CompleteName = v->attendingDoctorName.trimmed();
    return Found;
}

bool OutPatientVisit::OpenOutPatient(const QString& idNum) {
    clear();
    const QString key = idNum.trimmed();
    if (key.isEmpty()) return false;
    const std::optional<database::patients::PatientVisit> v = database::patients::outPatientVisit(db::shared(), key);
    if (!v) return false;
    fill(*v);
    return Found;
}

}  // namespace comp
