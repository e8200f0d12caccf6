// Users and their rights: rights (Medicare.tbMedUserSetting), the password tables (Password.tbPasswordMain,
// tbPasswordMaster), refused logins (tbMedLoginRefusal) and the buttons' trail (tbButtons, tbMedicare_Button,
// tbMedicare_ButtonClick). The statements that read and write them, as named functions with typed arguments and
// results.
#pragma once

#include "Money.h"

#include <QDate>
#include <QString>
#include <QVariant>

namespace db {
class Connection;
class Recordset;
}  // namespace db

namespace database::users {

/// The employees of departments '00' and '8' whose last name begins with `lastNamePrefix` (either case;
/// a "%" or "_" in it is the database's wildcard), by last name: `EmployeeID`, `EmployeeName` (the
/// display name in capitals), `DepartmentID` (Password.tbPasswordMaster and tbPasswordMain).
db::Recordset employeesByLastName(db::Connection& c, const QString& lastNamePrefix);

}  // namespace database::users
