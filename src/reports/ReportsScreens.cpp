// Registration of the reports menu, the report dialogs and the monthly reports.
#include "ReportsScreens.h"

#include "PeriodDialog.h"
#include "ScreenHost.h"
#include "frmDailyReport.h"
#include "frmGenerateQO.h"
#include "frmMandatory.h"
#include "frmMonthlySummary.h"
#include "frmReasonsQualityObj.h"
#include "frmReport.h"
#include "frmReportList.h"
#include "frmReportLog.h"
#include "frmReportLogZUH.h"
#include "frmReportOthers.h"
#include "frmSearchLogs.h"
#include "frmStatistics.h"

namespace reports {

// Ties screen names to factories in the shared screen host, so that callers can open a report
// screen by its name alone without including its class. The work is one pass of registrations,
// closed by a call that adds the period dialogs. It has to run before one of these names is
// opened.
void registerScreens() {
    ui::ScreenHost& host = ui::screens();
    // The lambda is only stored here, so no window is built at registration. It returns a new
    // screen without a parent, as a raw pointer for the host to deal with. The string must match
    // the name callers open, since the compiler cannot check it.
    host.registerScreen(QStringLiteral("frmReportList"), [] { return new frmReportList; });
    host.registerScreen(QStringLiteral("frmSearchLogs"), [] { return new frmSearchLogs; });
    host.registerScreen(QStringLiteral("frmMandatory"), [] { return new frmMandatory; });
    host.registerScreen(QStringLiteral("frmMonthlySummary"), [] { return new frmMonthlySummary; });
    host.registerScreen(QStringLiteral("frmGenerateQO"), [] { return new frmGenerateQO; });
    host.registerScreen(QStringLiteral("frmStatistics"), [] { return new frmStatistics; });
    host.registerScreen(QStringLiteral("frmReasonsQualityObj"), [] { return new frmReasonsQualityObj; });
    host.registerScreen(QStringLiteral("frmReportOthers"), [] { return new frmReportOthers; });
    host.registerScreen(QStringLiteral("frmReportLog"), [] { return new frmReportLog; });
    host.registerScreen(QStringLiteral("frmReportLogNew"), [] { return new frmReportLogNew; });
    host.registerScreen(QStringLiteral("frmReportLogOthers"), [] { return new frmReportLogOthers; });
    host.registerScreen(QStringLiteral("frmReportLogZUH"), [] { return new frmReportLogZUH; });
    host.registerScreen(QStringLiteral("frmDailyReport"), [] { return new frmDailyReport; });
    host.registerScreen(QStringLiteral("frmReport"), [] { return new frmReport; });
    host.registerScreen(QStringLiteral("frmReportWPatienttype"), [] { return new frmReportWPatienttype; });
    // The period dialogs are registered by their own function, so a new one is not added to the
    // list above.
    registerPeriodDialogs();
}

}  // namespace reports
