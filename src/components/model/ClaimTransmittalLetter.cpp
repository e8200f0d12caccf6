// The claim store's transmittal-letter call: the employee's letter rows.
#include "ClaimTransmittalLetter.h"

#include "Connection.h"
#include "Formats.h"
#include "Transaction.h"
#include "TransmittalsData.h"

namespace comp::claimletters {

// Runs both clean-ups in one transaction, with the employee code trimmed once for both. The staged
// claims are released even when the date cannot be parsed; the reprint deletion then stays out and
// the transaction still commits.
void refreshTransmittalLetter(const QString& employeeCode, const QString& transDate) {
    const QString caller = QStringLiteral("ClaimLibrary.RefreshTransmittalLetter");
    const QString employee = employeeCode.trimmed();
    db::Connection& c = db::shared();
    db::Transaction t(c, caller);
    database::transmittals::releaseStagedClaims(c, employee, caller);
    const QDate day = dates::parseDate(transDate);
    if (day.isValid()) database::transmittals::deleteReprintedLetters(c, employee, day, caller);
    t.commit();
}

}  // namespace comp::claimletters
