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

}  // namespace database::users
