// Transmittals.
#include "TransmittalsData.h"

#include "Connection.h"
#include "Formats.h"
#include "Recordset.h"

namespace database::transmittals {

void releaseStagedClaims(db::Connection& c, const QString& user, const QString& caller) {
    c.execute(QStringLiteral("UPDATE Medicare.Medic_DumpTransmittal SET UserID = NULL WHERE UserID = ?"), {user},
              caller);
}

void deleteReprintedLetters(db::Connection& c, const QString& user, const QDate& day, const QString& caller) {
    c.execute(QStringLiteral("DELETE FROM Medicare.tbMedTransmittal WHERE UserID = ? AND isReprint = 1 AND "
                             "TransDate >= ? AND TransDate < ?"),
              {user, dates::periodStart(day), dates::periodEnd(day)}, caller);
}

}  // namespace database::transmittals
