// The claim store's patient lists over the hospital's admissions and out-patient visits.
#include "ClaimPatientLists.h"

#include "Connection.h"
#include "PatientsData.h"

namespace comp::claimlists {

// Each list is one query of the patients data layer on the shared connection, its recordset handed
// back untouched; column order, search matching and the filter codes are therefore settled there.
db::Recordset confinedPatients(const QString& search) {
    return database::patients::confinedPatients(db::shared(), search);
}

db::Recordset outPatients(const QString& search, int registration, int sex) {
    return database::patients::outPatients(db::shared(), search, registration, sex);
}

db::Recordset dischargedPatients(const QString& search, int sex) {
    return database::patients::dischargedPatients(db::shared(), search, sex);
}

db::Recordset patientConfinements(const QString& hospNum) {
    // Only this key is trimmed here; search texts go on as typed.
    return database::patients::patientConfinements(db::shared(), hospNum.trimmed());
}

}  // namespace comp::claimlists
