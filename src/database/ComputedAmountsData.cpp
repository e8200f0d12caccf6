// A claim's computed amounts.
#include "ComputedAmountsData.h"

#include "Connection.h"
#include "Recordset.h"

namespace database::computed {

int printCount(db::Connection& c, const QString& key, const QString& caller) {
    const db::Recordset rs = c.query(
        QStringLiteral("SELECT COALESCE(CountPrinting, 0) AS CountPrinting FROM Medicare.tbMedActual WHERE IDNum = ?"),
        {key}, caller);
    return rs.isEmpty() ? 0 : rs.integer(QStringLiteral("CountPrinting"));
}

void markPartsPrinted(db::Connection& c, const QString& key, const QString& caller) {
    c.execute(QStringLiteral("UPDATE Medicare.tbMedActual SET CountPrinting = 1 WHERE IDNum = ?"), {key}, caller);
}

void countPartsPrinting(db::Connection& c, const QString& key) {
    c.execute(QStringLiteral(
                  "UPDATE Medicare.tbMedActual SET CountPrinting = COALESCE(CountPrinting, 0) + 1 WHERE IDNum = ?"),
              {key}, QStringLiteral("PrintClaimForm2"));
}

}  // namespace database::computed
