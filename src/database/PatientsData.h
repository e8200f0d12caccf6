// The hospital's admissions and patients (the Patient_Data tables: tbMaster, tbPatient, tbOutPatient, their histories,
// tbAdmPHICTable, tbName and the nurses' notices). The statements that read and write them, as named functions with
// typed arguments and results.
#pragma once

#include "Money.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <QDateTime>
#include <QStringList>
#include <optional>
#include <utility>

namespace db {
class Connection;
class Recordset;
}  // namespace db

namespace database::patients {

/// The patient's own insurer number (Patient_Data.tbMaster.Own_PHICMemberNumber, '' when Null);
/// none when the hospital number is unknown.
std::optional<QString> ownPin(db::Connection& c, const QString& hospNum, const QString& caller);
/// Writes the patient's own insurer number.
void setOwnPin(db::Connection& c, const QString& hospNum, const QString& pin, const QString& caller);

/// Writes the member number the admission (`inPatient`: Patient_Data.tbPatient) or visit
/// (tbOutPatient) was claimed under (Used_PHICMemberNumber).
void setUsedMemberNumber(db::Connection& c, const QString& admission, bool inPatient, const QString& memberDigits,
                         const QString& caller);

/// Adds a row to the change log of the patient's records (Patient_Data.tbAdmPatientInfoUpdate), at the
/// server's time, of the module "PhilHealth" and that program version.
void logPatientInfoUpdate(db::Connection& c, const QString& hospNum, const QString& key, const QString& user,
                          const QString& remark, const QString& version, const QString& caller);

/// Writes the admitting diagnosis of the admission's history (Patient_Data.tbPatientHistory).
void setAdmittingDiagnosis(db::Connection& c, const QString& admission, const QString& diagnosis,
                           const QString& caller);

/// The final diagnoses of the admission's history rows (Patient_Data.tbPatientHistory, '' when Null),
/// in the order read; empty without a row.
QStringList admissionFinalDiagnoses(db::Connection& c, const QString& admission, const QString& caller);
/// The final diagnosis of the visit's history rows (Patient_Data.tbOutPatientHistory): the findings'
/// first 250 characters and the diagnosis code in brackets; empty without a row.
QStringList visitFinalDiagnoses(db::Connection& c, const QString& visit, const QString& caller);

/// Whether the admitting type code is one of the table of types (tbAdmPHICTable).
bool isAdmittingTypeCode(db::Connection& c, const QString& code, const QString& caller);
/// The admitting types (columns CODE and DESCRIPTION) in their order; with `search`, those whose
/// description starts with it (case-insensitive).
db::Recordset admittingTypes(db::Connection& c, const QString& search, const QString& caller);

/// Whether the claim's admission (in-patient key) or visit is there (ClaimKey's admission table).
bool hasAdmission(db::Connection& c, const QString& key, const QString& caller);
/// The hospital number of the claim's admission or visit; '' without one.
QString hospNum(db::Connection& c, const QString& key, const QString& caller);

/// The hospital number and room of the claim's admission (Patient_Data.tbPatient) or, for another key,
/// visit (tbOutPatient, room "OPD").
struct PatientRoom {
    QString hospNum, roomId;
};
std::optional<PatientRoom> patientRoom(db::Connection& c, const QString& key, const QString& caller);

/// The admission and discharge dates of an admission (Patient_Data.tbPatient); none without a row.
std::optional<std::pair<QDate, QDate>> admissionDates(db::Connection& c, const QString& admission,
                                                      const QString& caller);

/// The therapies marked on the claim's admission or visit.
enum class Therapy { Hemodialysis, Chemotherapy, Radiotherapy };
struct TherapyFlags {
    bool hemodialysis = false, chemotherapy = false, radiotherapy = false;
};
/// The therapy marks of the claim's admission or visit; none without one.
std::optional<TherapyFlags> therapyFlags(db::Connection& c, const QString& key, const QString& caller);
/// Writes one therapy mark of the claim's admission or visit; answers the rows written (0: none there).
int setTherapyFlag(db::Connection& c, const QString& key, Therapy therapy, bool on, const QString& caller);

/// The patient's name as the lists show it (personname::displaySql); '' for an unknown hospital number.
QString patientName(db::Connection& c, const QString& hospNum, const QString& caller);

/// Whether the patient has an out-patient visit for hemodialysis (Patient_Data.tbOutPatient).
bool hasHemodialysisVisit(db::Connection& c, const QString& hospNum);

/// Writes the patient's own member number (`Own_PHICMemberNumber` of Patient_Data.tbMaster).
void setOwnMemberNumber(db::Connection& c, const QString& hospNum, const QString& memberNumber, const QString& caller);

/// Writes the member number the claim's admission or visit used (`Used_PHICMemberNumber` of
/// Patient_Data.tbPatient for an in-patient key, Patient_Data.tbOutPatient otherwise).
void setUsedMemberNumber(db::Connection& c, const QString& idNum, const QString& memberNumber, const QString& caller);

/// The description of a member type of the admission (Medicare.tbAdmPHICTable, "" when not stored);
/// none when there is no such code.
std::optional<QString> phicTypeDescription(db::Connection& c, const QString& code);

/// The confinement of a key in its admission table (claimkey::admissionTable: Patient_Data.tbPatient for an
/// in-patient key, Patient_Data.tbOutPatient for any other), looked up without the key's blanks.
struct Admission {
    bool found = false;
    QDateTime admitted;    ///< AdmDate; invalid when Null
    QDateTime discharged;  ///< DcrDate; invalid when Null (not yet discharged)
};
/// Reads AdmDate and DcrDate of the key's admission row; `tag` names the caller's statement.
Admission admission(db::Connection& c, const QString& key, const QString& tag);

/// The admission date and time of a key's confinement (claimkey::confinementTable: the claim's own row
/// Medicare.tbMedPatient for a direct filing); invalid without a row or a date.
QDateTime confinementAdmission(db::Connection& c, const QString& key);

/// The admission of the number in Patient_Data.tbPatient, else in Patient_Data.tbOutPatient; invalid
/// when neither holds it.
QDateTime admissionOfEither(db::Connection& c, const QString& idNum);

/// The operation date of the nurses' discharge notice (Station.tbNurseDischargeNotice); invalid when none.
QDateTime operationDate(db::Connection& c, const QString& idNum);

/// Whether the admission's insurer type (MedicareType) is a member type of Medicare.tbAdmPHICTable;
/// false without an admission row.
bool isPhicMember(db::Connection& c, const QString& key);

/// Whether the out-patient visit (Patient_Data.tbOutPatient) is tagged as hemodialysis.
bool isHemodialysisOutPatient(db::Connection& c, const QString& idNum);

/// The admitting diagnosis of the patient history (Patient_Data.tbPatientHistory); "" when none.
QString admittingDiagnosis(db::Connection& c, const QString& idNum);

/// The description of the admission's package (Patient_Data.tbAdmPackage through PackageID of
/// Patient_Data.tbPatient2 for an in-patient key, Patient_Data.tbOutPatient for any other); "" when none.
QString packageName(db::Connection& c, const QString& key);

/// The patient's birth date (Patient_Data.tbMaster); invalid when none.
QDateTime birthDate(db::Connection& c, const QString& hospNum);

/// The admission's account number (Patient_Data.tbPatient, "" when Null); nullopt without a row.
std::optional<QString> accountNumber(db::Connection& c, const QString& key);

/// Whether the out-patient visit carries a hemodialysis number (HemoNum not blank).
bool hasHemoNumber(db::Connection& c, const QString& key);
/// Whether the out-patient visit carries an emergency-room number (ERNum not blank).
bool hasERNumber(db::Connection& c, const QString& key);

/// The start of the Claim Form 4 requirement as the active nurses' setup row (Station.tbNurseSetup,
/// field CF4RequireStart) holds it; nullopt without that row.
std::optional<QString> cf4RequireStart(db::Connection& c);

/// The hospital's own record (Patient_Data.tbHospitalInfo, first row).
struct HospitalInfo {
    bool found = false;
    QString company, address, clientName;
};
HospitalInfo hospitalInfo(db::Connection& c);

/// Where an admission lies: the patient's hospital number and room ("OPD" for an out-patient visit).
struct AdmissionRoom {
    QString hospNum, roomId;
};

/// The admission's hospital number and room, from the in-patient admissions (Patient_Data.tbPatient) or,
/// when `inPatient` is false, the out-patient visits (tbOutPatient); nullopt when the admission has no row.
std::optional<AdmissionRoom> admissionRoom(db::Connection& c, const QString& key, bool inPatient,
                                           const QString& caller);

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
/// Number searched: the hospital number. The order (name, hospital number) is total; `limit` above 0
/// answers only its first rows (the main window's first page).
db::Recordset dischargedPatients(db::Connection& c, const QString& search, int sex, int limit = 0);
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

/// Whether the claim's admission (or visit) was endorsed: its invoice number ('' when none) and its
/// adjustment flag (isAdjust; nothing when Null). Nothing without the admission's row.
struct Endorsement {
    QString invoiceNumber;
    std::optional<bool> adjust;
};
std::optional<Endorsement> endorsement(db::Connection& c, const QString& key, const QString& caller);

/// The adjustment the admission (or visit) was opened for is used up (isAdjust 0).
void closeAdjustment(db::Connection& c, const QString& key, const QString& caller);

/// Marks the admission (or visit) a hemodialysis case (isHemodialysis 1).
void markHemodialysis(db::Connection& c, const QString& key, const QString& caller);

/// The patient's hospital number of the claim's admission (or visit) ('' when none or no row).
QString hospitalNumber(db::Connection& c, const QString& key, const QString& caller);

/// Holds the claim's admission (or visit) row for the rest of the transaction (FOR UPDATE where the
/// engine locks rows; SQLite already holds the write lock).
void lockAdmission(db::Connection& c, const QString& key, const QString& caller);

/// The hospital number and room of an admission (Patient_Data.tbPatient) or, `visit`, of a visit
/// (tbOutPatient, no room); nothing without the row.
struct Place {
    QString hospitalNumber;
    QString roomId;
};
std::optional<Place> place(db::Connection& c, const QString& key, bool visit, const QString& caller);

/// The registration time of a visit (AdmDate of Patient_Data.tbOutPatient); nothing without the row.
std::optional<QDateTime> visitTime(db::Connection& c, const QString& key, const QString& caller);

/// How many of the patient's visits with an insurer's share (the claim's amount of Medicare.tbMedActual
/// above 0) were registered in [from, to) or from `recentFrom` on.
int computedVisits(db::Connection& c, const QString& hospitalNumber, const QDateTime& from, const QDateTime& to,
                   const QVariant& recentFrom, const QString& caller);

/// How many admissions of the patient (Patient_Data.tbPatient) were admitted in [from, to).
int admissions(db::Connection& c, const QString& hospitalNumber, const QDateTime& from, const QDateTime& to,
               const QString& caller);

/// The patient's visits registered before `before` with an insurer's share (the claim's amount above 0):
/// AdmDate, and VisitDate, the registration of the visit `visitKey`.
db::Recordset earlierComputedVisits(db::Connection& c, const QString& visitKey, const QString& hospitalNumber,
                                    const QDateTime& before, const QString& caller);

/// The patient's admissions admitted before `before` with an insurer's share (the claim's amount above 0):
/// AdmDate.
db::Recordset earlierComputedAdmissions(db::Connection& c, const QString& hospitalNumber, const QDateTime& before,
                                        const QString& caller);

/// The medical fees noted on any one of the claim's discharge notices (Station.tbNurseDischargeNotice);
/// '' without one.
QString medicalFeesNote(db::Connection& c, const QString& key, const QString& caller);

/// The days of one confinement as the insurer counts them: from the admission day to the discharge day,
/// at least one; 0 without either date.
int insurerDays(const QDateTime& admitted, const QDateTime& discharged);

/// The patient's confinement days of a year, as the insurer counts them: of every discharged in-patient
/// confinement admitted in the year from `from`, and of those whose claim's member type is one of the
/// overseas workers' fund (Medicare.tbMedType with the report word "OWWA").
struct YearDays {
    int all = 0;
    int owwa = 0;
};
/// Both funds' days of the patient's year, one statement.
YearDays yearConfinementDays(db::Connection& c, const QString& hospNum, const QDate& from, const QString& caller);

/// Whether the days of benefit a claim consumed in a year count the confinements claimed under its member
/// number (a PhilHealth member with a number, dashes aside) rather than the patient's confinements
/// (YearDays::all).
bool consumedDaysByMember(bool phicMember, const QString& memberNumber);

}  // namespace database::patients
