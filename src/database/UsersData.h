// Users and their rights: rights (Medicare.tbMedUserSetting), the password tables (Password.tbPasswordMain,
// tbPasswordMaster), refused logins (tbMedLoginRefusal) and the buttons' trail (tbButtons, tbMedicare_Button,
// tbMedicare_ButtonClick). The statements that read and write them, as named functions with typed arguments and
// results.
#pragma once

#include "Money.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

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
/// A rights group of the menu: its letter ("" for the main menu's items) and the menu level its items
/// stand at.
struct MenuGroup {
    QString letter;
    int level = 1;
};
/// The menu items of the rights groups in one read, each with the employee's status, by group letter,
/// then in menu order; columns by position: picture (empty), MenuID, description, status ("1" allowed,
/// "0" not), then the group letter.
db::Recordset menuRights(db::Connection& c, const QString& employeeId, const QList<MenuGroup>& groups);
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

/// The number of users of the password table (Password.tbPasswordMain).
int passwordUserCount(db::Connection& c, const QString& caller);

/// Whether the password table holds the user with that scrambled password in that department.
bool passwordMatches(db::Connection& c, const QString& employeeId, const QString& scrambledPassword,
                     const QString& department, const QString& caller);

/// A user as the login reads it: the two right codes (Password.tbPasswordMain) and the names of the user
/// master (Password.tbPasswordMaster), the last name being the password table's when the master has none.
struct UserIdentity {
    QString rightCode1, rightCode2, lastName, firstName, initial;
};
/// The user of that code; none when the password table does not hold it.
std::optional<UserIdentity> userIdentity(db::Connection& c, const QString& employeeId);

/// Locks the password table against other writers for the rest of the transaction (a server's table lock;
/// SQLite's transaction holds the write lock already).
void lockPasswordTable(db::Connection& c, const QString& caller);

/// Writes the first administrator: the password table's row (department '8', rights 'A' and 'S') with the
/// scrambled password, the user master's row, and a right to every numbered menu item (tbMedUserSetting).
void addFirstAdministrator(db::Connection& c, const QString& employeeId, const QString& scrambledPassword,
                           const QString& lastName, const QString& firstName, const QString& caller);

/// The refused logins of a user code (Medicare.tbMedLoginRefusal): how many in a row and the last one's time.
struct LoginRefusals {
    int failures = 0;
    QDateTime last;
};
/// The refusals of the user code; none when it has no row.
std::optional<LoginRefusals> loginRefusals(db::Connection& c, const QString& userCode, const QString& caller);
/// Counts one more refusal of the user code at `at`, making its row if missing, and answers the refusals
/// now counted. Run in an Allocation transaction, so that refusals at two workstations both count.
int countLoginRefusal(db::Connection& c, const QString& userCode, const QDateTime& at, const QString& caller);
/// Forgets the refusals of the user code.
void clearLoginRefusals(db::Connection& c, const QString& userCode, const QString& caller);

}  // namespace database::users
