// The slashing work rows of a claim and a user (Medicare.Medic_DumpCompensable)..
#include "SlashingData.h"

#include "Connection.h"
#include "Recordset.h"

namespace database::slashing {

bool hasDumpRows(db::Connection& c, const QString& idNum) {
    return !c.query(QStringLiteral("SELECT 1 FROM Medicare.Medic_DumpCompensable WHERE IDNum = ?"), {idNum},
                    QStringLiteral("HasDumpCompensable"))
                .isEmpty();
}

}  // namespace database::slashing
