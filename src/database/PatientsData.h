// The hospital's admissions and patients (the Patient_Data tables: tbMaster, tbPatient, tbOutPatient, their histories,
// tbAdmPHICTable, tbName and the nurses' notices). The statements that read and write them, as named functions with
// typed arguments and results.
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

namespace database::patients {

/// The main window's patient lists. Searches match the start of the patient's name ("LAST, FIRST MIDDLE",
/// any case) or of the list's number; an empty search lists all. The columns read by position stand first
/// in the order below.

/// Admitted patients not yet discharged: 0 "Patient Name", 1 "Admitted", 2 "Discharged",
/// 3 "Account #", 4 "Admission #" (the claim key), then "Form 1" (1 when the claim has its Claim
/// Form 1 row). Number searched: the admission number.
db::Recordset confinedPatients(db::Connection& c, const QString& search);
/// Out-patient visits: 0 "Patient Name", 1 "OPD Number" (the claim key), 2 "Account Number",
/// 3 "Birth Date". `registration` 1 visits of today on, 2 earlier visits, other values all;
/// `sex` 2 male, 3 female, other values all. Number searched: the visit number.
db::Recordset outPatients(db::Connection& c, const QString& search, int registration, int sex);
/// Patients with a discharged admission, one row each: 0 "Patient Name", 1 "Birth Date",
/// 2 "Hospital Number", 3 "Admission Number" (the latest discharge). `sex` as above.
/// Number searched: the hospital number.
db::Recordset dischargedPatients(db::Connection& c, const QString& search, int sex);
/// The admissions of one hospital number, the latest first: 0 "Patient Name", 1 "Discharged",
/// 2 "Account #", 3 "Admission #" (the claim key).
db::Recordset patientConfinements(db::Connection& c, const QString& hospNum);

/// An admission (Patient_Data.tbPatient) or an out-patient visit (tbOutPatient) with its patient
/// (tbMaster), the patient's zip place (Build_File.tbcoZipCode) and company account (tbCompanyAccount);
/// for an admission also its condition, attending doctor (Build_File.tbcoDoctor) and admitting diagnosis
/// (tbPatientHistory). Texts as stored.
struct PatientVisit {
    QString idNum, hospNum;
    QDateTime admission, discharge;
    QString accountNumber, usedMemberNumber;
    QString lastName, firstName, middleName, sex, age;
    QDate birthDate;
    QString ownMemberNumber, houseStreet, barangay, zipCode, town, province, company;
    QString condition, attendingDoctorId, attendingDoctorName, admittingDiagnosis;
};
/// The admission of that key; none when not stored.
std::optional<PatientVisit> admission(db::Connection& c, const QString& idNum);
/// The out-patient visit of that key; none when not stored.
std::optional<PatientVisit> outPatientVisit(db::Connection& c, const QString& idNum);

/// The examination results of an admission or visit (Patient_Data.tbPatientExamResult), the latest
/// first: "ExamDate" as stored, then "Section", "ExamName", "Result", "NormalValues", "ReleasedBy" (blank
/// when Null); with a hospital number, only the results filed under it.
db::Recordset examResults(db::Connection& c, const QString& idNum, const QString& hospNum);

/// A patient's names as the patient master (Patient_Data.tbMaster) holds them.
struct PatientNames {
    QString lastName, firstName, middleName;
};
/// The names of the patient of that hospital number, or (none given) of the admission's or visit's
/// patient; none when no patient is found.
std::optional<PatientNames> patientNames(db::Connection& c, const QString& hospNum, const QString& idNum);

}  // namespace database::patients
