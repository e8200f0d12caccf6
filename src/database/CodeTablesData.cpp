// The code tables.
#include "CodeTablesData.h"

#include "Connection.h"
#include "Recordset.h"

namespace database::codes {

std::optional<Money> erConsultationFee(db::Connection& c, bool emergent, const QString& caller) {
    const db::Recordset rs = c.query(QStringLiteral("SELECT fixedfee FROM Build_File.ESOA_ER WHERE code = ?"),
                                     {emergent ? QStringLiteral("4") : QStringLiteral("5")}, caller);
    if (rs.isEmpty()) return std::nullopt;
    return rs.money(QStringLiteral("fixedfee"));
}

}  // namespace database::codes
