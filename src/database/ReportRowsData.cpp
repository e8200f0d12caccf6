// Report work rows and statistics.
#include "ReportRowsData.h"

#include "Connection.h"
#include "Recordset.h"

namespace database::reportrows {

void registerPrint(db::Connection& c, const QString& idNum, const QString& formId, const QString& printedBy,
                   const QString& caller) {
    c.execute(QStringLiteral("INSERT INTO Medicare.tbMedPrintRegister (IDNum, FormID, PrintedBy, PrintedAt) "
                             "VALUES (?, ?, ?, %1)")
                  .arg(c.dialect().serverNow()),
              {idNum, formId, printedBy}, caller);
}

}  // namespace database::reportrows
