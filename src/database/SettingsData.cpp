// The installation's settings.
#include "SettingsData.h"

#include "Connection.h"
#include "Recordset.h"

namespace database::settings {

Money wardRate(db::Connection& c, const QString& caller) {
    const db::Recordset rs = c.query(
        QStringLiteral("SELECT COALESCE(WardRate, 0) AS WardRate FROM Medicare.tbMedHospital LIMIT 1"), {}, caller);
    return rs.isEmpty() ? Money() : rs.money(QStringLiteral("WardRate"));
}

}  // namespace database::settings
