// Users and their rights.
#include "UsersData.h"

#include "Connection.h"
#include "PersonName.h"
#include "Recordset.h"

namespace database::users {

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

db::Recordset userSettings(db::Connection& c, const QString& employeeId) {
    return c.query(QStringLiteral("SELECT MenuID, Status FROM Medicare.tbMedUserSetting WHERE EmployeeID = ?"),
                   {employeeId}, QStringLiteral("UserSetting.Load_UserSetting"));
}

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
    return rs.isEmpty() ? QString() : rs.text(QStringLiteral("EmployeeName"));
}

QString initials(db::Connection& c, const QString& employeeId) {
    const db::Recordset rs = c.query(
        QStringLiteral("SELECT COALESCE(Initial, '') AS Initial FROM Password.tbPasswordMaster WHERE EmployeeID = ?"),
        {employeeId}, QStringLiteral("GetUserInitial"));
    return rs.isEmpty() ? QString() : rs.text(QStringLiteral("Initial"));
}

bool isSupervisor(db::Connection& c, const QStringList& departments, const QString& employeeId,
                  const QString& scrambledPassword, const QString& tag) {
    QStringList marks;
    QVariantList values;
    for (const QString& d : departments) {
        marks << QStringLiteral("?");
        values << d;
    }
    values << employeeId << scrambledPassword;
    return !c.query(QStringLiteral("SELECT EmployeeID, Password FROM Password.tbPasswordMain WHERE DepartmentID IN (") +
                        marks.join(QStringLiteral(", ")) +
                        QStringLiteral(
                            ") AND Right_Code1 = 'A' AND Right_Code2 = 'S' AND EmployeeID = ? AND Password = ?"),
                    values, tag)
                .isEmpty();
}

}  // namespace database::users
