// Report work rows and statistics: the payment-status rows (Medicare.Medic_Underpaid), the statistics and
// mandatory-report tables, the print register and the REPORTS work tables. The statements that read and write them, as
// named functions with typed arguments and results.
#pragma once

#include "Money.h"

#include <QDate>
#include <QString>
#include <QVariant>

namespace db {
class Connection;
class Recordset;
}  // namespace db

namespace database::reportrows {

/// Adds a row to the print register (Medicare.tbMedPrintRegister): the claim, the form printed, who printed
/// it, at the server's time.
void registerPrint(db::Connection& c, const QString& idNum, const QString& formId, const QString& printedBy,
                   const QString& caller);

}  // namespace database::reportrows
