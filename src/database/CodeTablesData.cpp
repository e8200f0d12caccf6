// The code tables.
#include "CodeTablesData.h"

#include "Connection.h"
#include "Recordset.h"

namespace database::codes {

QString memberTypeName(db::Connection& c, int code) {
    const db::Recordset rs = c.query(QStringLiteral("SELECT Name AS Membership FROM Medicare.tbMedType WHERE Code = ?"),
                                     {code}, QStringLiteral("GetMembershipName"));
    return rs.isEmpty() ? QString() : rs.text(QStringLiteral("Membership"));
}

}  // namespace database::codes
