// Procedures of the user rights.
// Tables: Medicare.tbMedMenu (the numbered menu items and their rights groups), Medicare.tbMedUserSetting.
#include "Connection.h"
#include "Procedures.h"
#include "Registration.h"

namespace database::procedures {

namespace {

// The menu items of one rights group (group letter, level) with the employee's status:
// columns by position: picture (empty), MenuID, description, status ("1" allowed, "0" not).
db::Recordset Medic_GetUserMenu(db::Connection& c, const db::ProcArgs& a) {
    return c.query(
        QStringLiteral("SELECT '' AS Img, m.MenuID AS Code, m.Description AS Description, "
                       "CASE WHEN COALESCE(u.Status, 0) = 1 THEN '1' ELSE '0' END AS Status "
                       "FROM Medicare.tbMedMenu m LEFT JOIN Medicare.tbMedUserSetting u "
                       "ON u.MenuID = m.MenuID AND u.EmployeeID = ? "
                       "WHERE COALESCE(m.GroupLetter, '') = ? AND m.Level = ? ORDER BY m.SortOrder, m.MenuID"),
        {a.text(0).trimmed(), a.text(1).trimmed(), a.integer(2)}, QStringLiteral("Medic_GetUserMenu"));
}

// Records whether the employee may use the menu item.
db::Recordset Medic_SaveUserRights(db::Connection& c, const db::ProcArgs& a) {
    c.execute(c.dialect().upsert(QStringLiteral("Medicare.tbMedUserSetting"),
                                 {QStringLiteral("EmployeeID"), QStringLiteral("MenuID"), QStringLiteral("Status")},
                                 {QStringLiteral("EmployeeID"), QStringLiteral("MenuID")}),
              {a.text(0).trimmed(), a.text(1).trimmed(), a.integer(2) == 1 ? 1 : 0},
              QStringLiteral("Medic_SaveUserRights"));
    return db::noRows();
}

}  // namespace

void registerUserRights(db::ProcedureRegistry& r) {
    r.add(QStringLiteral("Medic_GetUserMenu"), Medic_GetUserMenu);
    r.add(QStringLiteral("Medic_SaveUserRights"), Medic_SaveUserRights);
}

}  // namespace database::procedures
