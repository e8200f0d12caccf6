// Report work rows and statistics: the payment-status rows (Medicare.Medic_Underpaid), the statistics and
// mandatory-report tables, the print register and the REPORTS work tables. The statements that read and write them, as
// named functions with typed arguments and results.
#pragma once

#include "Money.h"

#include <QDate>
#include <QString>
#include <QVariant>

namespace db {
class Connection;
class Recordset;
}  // namespace db

namespace database::reportrows {

/// The user's rows of the payments-by-patient list (Medicare.Medic_Underpaid): `IDNum`, `PatientName`,
/// `HospitalClaim`, `Payments`, `Balance`, `Confinement`, `MemberNumber`, by patient name and key.
db::Recordset underpaidRows(db::Connection& c, const QString& user);

}  // namespace database::reportrows
