// Users and their rights.
#include "UsersData.h"

#include "Connection.h"
#include "PersonName.h"
#include "Recordset.h"

namespace database::users {

// Looks up employees, checks passwords and menu rights, sets up the first administrator and counts
// refused logins. The login, department and right codes come from tbPasswordMain, names from
// tbPasswordMaster and menu rights from tbMedUserSetting, tied together by EmployeeID. Passwords
// are compared as scrambled text, so a caller has to scramble them the way they were stored. For
// the first administrator the order is lockPasswordTable, passwordUserCount,
// addFirstAdministrator, all in one transaction of the caller. The employee search capitalises the
// stored last name but not the prefix, so the prefix has to arrive in capitals.
db::Recordset employeesByLastName(db::Connection& c, const QString& lastNamePrefix) {
    return c.query(QStringLiteral("SELECT P.EmployeeID, UPPER(%1) AS EmployeeName, "
                                  "M.DepartmentID FROM Password.tbPasswordMaster P "
                                  "LEFT OUTER JOIN Password.tbPasswordMain M ON P.EmployeeID = M.EmployeeID "
                                  "WHERE UPPER(M.LastName) LIKE ? AND (M.DepartmentID = '00' OR M.DepartmentID = '8') "
                                  "ORDER BY UPPER(M.LastName)")
                       .arg(personname::displaySql(QStringLiteral("P.LastName"), QStringLiteral("P.FirstName"),
                                                   QStringLiteral("P.Initial"))),
                   {lastNamePrefix + QLatin1Char('%')}, QStringLiteral("frmUserSetting.LoadEmployees"));
}

// Returns the rows as stored, including those whose Status grants nothing; holdsRight counts only
// Status 1.
db::Recordset userSettings(db::Connection& c, const QString& employeeId) {
    return c.query(QStringLiteral("SELECT MenuID, Status FROM Medicare.tbMedUserSetting WHERE EmployeeID = ?"),
                   {employeeId}, QStringLiteral("UserSetting.Load_UserSetting"));
}

// Builds one OR term for each group and binds the values in step with it. The employee comes first
// because its mark stands in the join, ahead of the WHERE: two groups make five values, the
// employee and then letter, level, letter, level.
db::Recordset menuRights(db::Connection& c, const QString& employeeId, const QList<MenuGroup>& groups) {
    QStringList each;
    QVariantList values{employeeId.trimmed()};
    for (const MenuGroup& g : groups) {
        // A Null group letter is compared as '', so a group with an empty letter finds the items
        // that have none.
        each << QStringLiteral("(COALESCE(m.GroupLetter, '') = ? AND m.Level = ?)");
        values << g.letter << g.level;
    }
    // Without groups the WHERE would have no condition and the statement would not parse, so an
    // empty result is returned without a query.
    if (each.isEmpty()) return {};
    // The employee is tested in the ON, not in the WHERE, so an item for which the employee has no
    // setting row still appears, with Status '0'. In the WHERE such items would vanish from the
    // list.
    return c.query(QStringLiteral("SELECT '' AS Img, m.MenuID AS Code, m.Description AS Description, "
                                  "CASE WHEN COALESCE(u.Status, 0) = 1 THEN '1' ELSE '0' END AS Status, "
                                  "COALESCE(m.GroupLetter, '') AS GroupLetter "
                                  "FROM Medicare.tbMedMenu m LEFT JOIN Medicare.tbMedUserSetting u "
                                  "ON u.MenuID = m.MenuID AND u.EmployeeID = ? WHERE ") +
                       each.join(QStringLiteral(" OR ")) +
                       QStringLiteral(" ORDER BY COALESCE(m.GroupLetter, ''), m.SortOrder, m.MenuID"),
                   values, QStringLiteral("frmUserSetting.LoadMenus"));
}

// A missing row, a Null Status and a Status of 0 all mean that the right is not held.
bool holdsRight(db::Connection& c, const QString& employeeId, const QString& menuId) {
    return !c.query(QStringLiteral("SELECT 1 FROM Medicare.tbMedUserSetting "
                                   "WHERE EmployeeID = ? AND MenuID = ? AND Status = 1"),
                    {employeeId, menuId}, QStringLiteral("HasMenuRight"))
                .isEmpty();
}

QString employeeName(db::Connection& c, const QString& employeeId) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT %1 AS EmployeeName FROM Password.tbPasswordMaster WHERE EmployeeID = ?")
                    .arg(personname::userSql(QStringLiteral("LastName"), QStringLiteral("FirstName"))),
                {employeeId}, QStringLiteral("GetEmployeeName"));
    // An unknown employee gives an empty text, not an error.
    return rs.isEmpty() ? QString() : rs.text(QStringLiteral("EmployeeName"));
}

QString initials(db::Connection& c, const QString& employeeId) {
    const db::Recordset rs = c.query(
        QStringLiteral("SELECT COALESCE(Initial, '') AS Initial FROM Password.tbPasswordMaster WHERE EmployeeID = ?"),
        {employeeId}, QStringLiteral("GetUserInitial"));
    return rs.isEmpty() ? QString() : rs.text(QStringLiteral("Initial"));
}

// True only if department, right codes A and S, employee and password all match on one row. The
// list has to name at least one department, since an empty one would leave IN () in the statement.
bool isSupervisor(db::Connection& c, const QStringList& departments, const QString& employeeId,
                  const QString& scrambledPassword, const QString& tag) {
    QStringList marks;
    QVariantList values;
    for (const QString& d : departments) {
        marks << QStringLiteral("?");
        values << d;
    }
    // Employee and password go after the departments, as their marks do: three departments make
    // "?, ?, ?" and five values.
    values << employeeId << scrambledPassword;
    return !c.query(QStringLiteral("SELECT EmployeeID, Password FROM Password.tbPasswordMain WHERE DepartmentID IN (") +
                        marks.join(QStringLiteral(", ")) +
                        QStringLiteral(
                            ") AND Right_Code1 = 'A' AND Right_Code2 = 'S' AND EmployeeID = ? AND Password = ?"),
                    values, tag)
                .isEmpty();
}

int passwordUserCount(db::Connection& c, const QString& caller) {
    return c.query(QStringLiteral("SELECT COUNT(*) AS n FROM Password.tbPasswordMain"), {}, caller)
        .integer(QStringLiteral("n"));
}

// The department is part of the match, so a correct password still fails when the user belongs to
// another department.
bool passwordMatches(db::Connection& c, const QString& employeeId, const QString& scrambledPassword,
                     const QString& department, const QString& caller) {
    return !c.query(
                 QStringLiteral("SELECT EmployeeID FROM Password.tbPasswordMain WHERE EmployeeID = ? AND Password = ? "
                                "AND DepartmentID = ?"),
                 {employeeId, scrambledPassword, department}, caller)
                .isEmpty();
}

std::optional<UserIdentity> userIdentity(db::Connection& c, const QString& employeeId) {
    // The left join keeps a user who has a login but no tbPasswordMaster row; only a missing login
    // answers nullopt.
    const db::Recordset rs = c.query(
        QStringLiteral("SELECT m.EmployeeID, m.Right_Code1, m.Right_Code2, m.LastName AS MainLast, "
                       "n.LastName, n.FirstName, n.Initial FROM Password.tbPasswordMain m "
                       "LEFT JOIN Password.tbPasswordMaster n ON n.EmployeeID = m.EmployeeID WHERE m.EmployeeID = ?"),
        {employeeId}, QStringLiteral("CurrentUser.loadIdentity"));
    if (rs.isEmpty()) return std::nullopt;
    // The last name falls back on the one stored with the login when tbPasswordMaster gives none.
    return UserIdentity{rs.text(QStringLiteral("Right_Code1")), rs.text(QStringLiteral("Right_Code2")),
                        rs.text(QStringLiteral("LastName"), rs.text(QStringLiteral("MainLast"))),
                        rs.text(QStringLiteral("FirstName")), rs.text(QStringLiteral("Initial"))};
}

// Call it before passwordUserCount, in the same transaction. Otherwise two workstations could both
// count 0 and both add a first administrator.
void lockPasswordTable(db::Connection& c, const QString& caller) {
    // A dialect that has no such statement gives an empty text, and nothing is executed.
    if (const QString lock = c.dialect().lockTableForWrite(QStringLiteral("Password.tbPasswordMain")); !lock.isEmpty())
        c.execute(lock, {}, caller);
}

// Three inserts that belong together. The caller's transaction has to enclose them, or a failure
// midway would leave a login without a name or without rights.
void addFirstAdministrator(db::Connection& c, const QString& employeeId, const QString& scrambledPassword,
                           const QString& lastName, const QString& firstName, const QString& caller) {
    // The codes 'A' and 'S' are the ones isSupervisor asks for, and department '8' is one of the
    // two that employeesByLastName lists.
    c.execute(QStringLiteral("INSERT INTO Password.tbPasswordMain (EmployeeID, Password, DepartmentID, Right_Code1, "
                             "Right_Code2, LastName) VALUES (?, ?, '8', 'A', 'S', ?)"),
              {employeeId, scrambledPassword, lastName}, caller);
    c.execute(QStringLiteral("INSERT INTO Password.tbPasswordMaster (EmployeeID, LastName, FirstName, "
                             "Initial) VALUES (?, ?, ?, '')"),
              {employeeId, lastName, firstName}, caller);
    // the first administrator may use every numbered menu item, so the rights of others can be set
    c.execute(QStringLiteral("INSERT INTO Medicare.tbMedUserSetting (EmployeeID, MenuID, Status) "
                             "SELECT ?, MenuID, 1 FROM Medicare.tbMedMenu"),
              {employeeId}, caller);
}

// Nothing is returned for a user code without refusals on record, which is also the state after
// clearLoginRefusals.
std::optional<LoginRefusals> loginRefusals(db::Connection& c, const QString& userCode, const QString& caller) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT Failures, LastRefusal FROM Medicare.tbMedLoginRefusal WHERE UserCode = ?"),
                {userCode}, caller);
    if (rs.isEmpty()) return std::nullopt;
    return LoginRefusals{rs.integer(QStringLiteral("Failures")), rs.dateTime(QStringLiteral("LastRefusal"))};
}

int countLoginRefusal(db::Connection& c, const QString& userCode, const QDateTime& at, const QString& caller) {
    // the row is made if missing and raised under its lock
    c.execute(c.dialect().upsert(QStringLiteral("Medicare.tbMedLoginRefusal"), {QStringLiteral("UserCode")},
                                 {QStringLiteral("UserCode")}),
              {userCode}, caller);
    // The database does the adding, so two refusals at the same moment both count: from 2 the row
    // reaches 4, where reading first and writing later could end at 3. The insert above names only
    // the key, so Failures has to start at 0 by the table's default, as Null + 1 stays Null.
    c.execute(QStringLiteral(
                  "UPDATE Medicare.tbMedLoginRefusal SET Failures = Failures + 1, LastRefusal = ? WHERE UserCode = ?"),
              {at, userCode}, caller);
    const std::optional<LoginRefusals> now = loginRefusals(c, userCode, caller);
    // 0 covers the case that the row was deleted before it could be read back.
    return now ? now->failures : 0;
}

// Deletes the row instead of setting it to 0, so the time of the last refusal goes too and the
// next refusal starts a new count.
void clearLoginRefusals(db::Connection& c, const QString& userCode, const QString& caller) {
    c.execute(QStringLiteral("DELETE FROM Medicare.tbMedLoginRefusal WHERE UserCode = ?"), {userCode}, caller);
}

}  // namespace database::users
