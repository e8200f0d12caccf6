// The claim store's transmittal-letter call: the employee's letter rows.
#include "ClaimTransmittalLetter.h"

#include "Connection.h"
#include "Formats.h"
#include "Transaction.h"

namespace comp::claimletters {

void refreshTransmittalLetter(const QString& employeeCode, const QString& transDate) {
    const QString caller = QStringLiteral("ClaimLibrary.RefreshTransmittalLetter");
    const QString employee = employeeCode.trimmed();
    db::Connection& c = db::shared();
    db::Transaction t(c, caller);
    c.execute(QStringLiteral("UPDATE Medicare.Medic_DumpTransmittal SET UserID = NULL WHERE UserID = ?"), {employee},
              caller);
    const QDate day = dates::parseDate(transDate);
    if (day.isValid())
        c.execute(QStringLiteral("DELETE FROM Medicare.tbMedTransmittal WHERE UserID = ? AND isReprint = 1 AND "
                                 "TransDate >= ? AND TransDate < ?"),
                  {employee, dates::periodStart(day), dates::periodEnd(day)}, caller);
    t.commit();
}

}  // namespace comp::claimletters
