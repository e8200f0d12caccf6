// The claim store's transmittal-letter call: the employee's reprint staging of a date.
#include "ClaimTransmittalLetter.h"

#include "Connection.h"
#include "Formats.h"

namespace comp::claimletters {

void refreshTransmittalLetter(const QString& employeeCode, const QString& transDate) {
    const QDate day = dates::parseDate(transDate);
    if (!day.isValid()) return;
    db::shared().execute(QStringLiteral("DELETE FROM Medicare.tbMedTransmittal WHERE UserID = ? AND isReprint = 1 "
                                        "AND TransDate >= ? AND TransDate < ?"),
                         {employeeCode.trimmed(), dates::periodStart(day), dates::periodEnd(day)},
                         QStringLiteral("ClaimLibrary.RefreshTransmittalLetter"));
}

}  // namespace comp::claimletters
