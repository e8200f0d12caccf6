// Report work rows and statistics.
#include "ReportRowsData.h"

#include "Connection.h"
#include "Recordset.h"

namespace database::reportrows {

db::Recordset underpaidRows(db::Connection& c, const QString& user) {
    return c.query(QStringLiteral("SELECT IDNum, PatientName, HospitalClaim, Payments, Balance, Confinement, "
                                  "MemberNumber FROM Medicare.Medic_Underpaid WHERE UserID = ? "
                                  "ORDER BY PatientName, IDNum"),
                   {user}, QStringLiteral("frmMedPaymentByPatient.LoadPatientList"));
}

}  // namespace database::reportrows
