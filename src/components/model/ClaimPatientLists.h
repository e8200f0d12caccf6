// The claim store's patient lists: the main window's In-Patient, Out-Patient and Discharge lists.
#pragma once

#include "Recordset.h"

#include <QString>

namespace comp::claimlists {

/// Searches match the start of the patient's name ("LAST, FIRST MIDDLE", any case) or of the
/// list's number; an empty search lists all. The columns read by position stand first in the order below.

/// Admitted patients not yet discharged: 0 "Patient Name", 1 "Admitted", 2 "Discharged",
/// 3 "Account #", 4 "Admission #" (the claim key), then "Form 1" (1 when the claim has its Claim
/// Form 1 row: the row colour of the main window, which does not show the column). Number searched:
/// the admission number.
db::Recordset confinedPatients(const QString& search);
/// Out-patient visits: 0 "Patient Name", 1 "OPD Number" (the claim key), 2 "Account Number",
/// 3 "Birth Date". `registration` 1 visits of today on, 2 earlier visits, other values all;
/// `sex` 2 male, 3 female, other values all. Number searched: the visit number.
db::Recordset outPatients(const QString& search, int registration, int sex);
/// Patients with a discharged admission, one row each: 0 "Patient Name", 1 "Birth Date",
/// 2 "Hospital Number", 3 "Admission Number" (the latest discharge). `sex` as above.
/// Number searched: the hospital number.
db::Recordset dischargedPatients(const QString& search, int sex);
/// The admissions of one hospital number, the latest first: 0 "Patient Name", 1 "Discharged",
/// 2 "Account #", 3 "Admission #" (the claim key).
db::Recordset patientConfinements(const QString& hospNum);

}  // namespace comp::claimlists
