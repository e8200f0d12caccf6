// The doctors of a claim (Medicare.tbMedDoctors) and their daily-discharge dates (tbMedicOutDischarges)..
#include "ClaimDoctorsData.h"

#include "Connection.h"
#include "Recordset.h"

namespace database::claimdoctors {}  // namespace database::claimdoctors
