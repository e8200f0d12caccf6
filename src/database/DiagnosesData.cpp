// A claim's coded diagnoses (Medicare.tbMedDiagnosis) and its Claim Form 5 codes (tbMedCF5Diagnosis)..
#include "DiagnosesData.h"

#include "Connection.h"
#include "Recordset.h"

namespace database::diagnoses {}  // namespace database::diagnoses
