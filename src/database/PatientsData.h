// The hospital's admissions and patients (the Patient_Data tables: tbMaster, tbPatient, tbOutPatient, their histories,
// tbAdmPHICTable, tbName and the nurses' notices). The statements that read and write them, as named functions with
// typed arguments and results.
#pragma once

#include "Money.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <optional>

namespace db {
class Connection;
class Recordset;
}  // namespace db

namespace database::patients {

/// Whether the patient has an out-patient visit for hemodialysis (Patient_Data.tbOutPatient).
bool hasHemodialysisVisit(db::Connection& c, const QString& hospNum);

/// Writes the patient's own member number (`Own_PHICMemberNumber` of Patient_Data.tbMaster).
void setOwnMemberNumber(db::Connection& c, const QString& hospNum, const QString& memberNumber, const QString& caller);

/// Writes the member number the claim's admission or visit used (`Used_PHICMemberNumber` of
/// Patient_Data.tbPatient for an in-patient key, Patient_Data.tbOutPatient otherwise).
void setUsedMemberNumber(db::Connection& c, const QString& idNum, const QString& memberNumber, const QString& caller);

/// Adds a line to the patient's change log (Patient_Data.tbAdmPatientInfoUpdate) of the module
/// "PhilHealth", at the server's time.
void logPatientInfoUpdate(db::Connection& c, const QString& hospNum, const QString& idNum, const QString& user,
                          const QString& remark, const QString& version, const QString& caller);

/// The description of a member type of the admission (Medicare.tbAdmPHICTable, "" when not stored);
/// none when there is no such code.
std::optional<QString> phicTypeDescription(db::Connection& c, const QString& code);

}  // namespace database::patients
