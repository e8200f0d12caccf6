// The doctors' master file (Build_File.tbcoDoctor) and its accreditation..
#include "DoctorsData.h"

#include "Connection.h"
#include "Recordset.h"

#include "Formats.h"

namespace database::doctors {

bool anyAccreditationEndingOn(db::Connection& c, const QDate& day, const QString& caller) {
    return !c.query(QStringLiteral("SELECT PHICExpireDate FROM Build_File.tbcoDoctor WHERE PHICExpireDate IS NOT NULL "
                                   "AND PHICExpireDate >= ? AND PHICExpireDate < ? LIMIT 1"),
                    {dates::toDb(day), dates::toDb(day.addDays(1))}, caller)
                .isEmpty();
}

}  // namespace database::doctors
