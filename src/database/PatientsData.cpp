// The hospital's admissions and patients (the Patient_Data tables.
#include "PatientsData.h"

#include "Connection.h"
#include "Recordset.h"

namespace database::patients {}  // namespace database::patients
