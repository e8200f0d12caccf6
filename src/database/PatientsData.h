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

}  // namespace database::patients
