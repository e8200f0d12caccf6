// Users and their rights: rights (Medicare.tbMedUserSetting), the password tables (Password.tbPasswordMain,
// tbPasswordMaster), refused logins (tbMedLoginRefusal) and the buttons' trail (tbButtons, tbMedicare_Button,
// tbMedicare_ButtonClick). The statements that read and write them, as named functions with typed arguments and
// results.
#pragma once

#include "Money.h"

#include <QDate>
#include <QString>
#include <QStringList>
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

/// The employee's rights (Medicare.tbMedUserSetting): columns MenuID, Status.
db::Recordset userSettings(db::Connection& c, const QString& employeeId);
/// Whether the employee holds the right of that menu item (a row with Status 1).
bool holdsRight(db::Connection& c, const QString& employeeId, const QString& menuId);
/// The employee's name as the program shows a user (personname::userSql over Password.tbPasswordMaster);
/// "" when none.
QString employeeName(db::Connection& c, const QString& employeeId);
/// The employee's initials (Password.tbPasswordMaster); "" when none.
QString initials(db::Connection& c, const QString& employeeId);
/// Whether the employee of one of the departments holds the supervisor's rights (Right_Code1 'A',
/// Right_Code2 'S') with that password in its stored, scrambled form (Password.tbPasswordMain).
bool isSupervisor(db::Connection& c, const QStringList& departments, const QString& employeeId,
                  const QString& scrambledPassword, const QString& tag);

}  // namespace database::users
