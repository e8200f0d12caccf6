// Registration of the reports menu, the report dialogs and the monthly reports.
#include "ReportsScreens.h"

#include "ScreenHost.h"
#include "frmReportList.h"
#include "frmSearchLogs.h"

namespace reports {

void registerScreens() {
    [[maybe_unused]] ui::ScreenHost& host = ui::screens();
    host.registerScreen(QStringLiteral("frmReportList"), [] { return new frmReportList; });
    host.registerScreen(QStringLiteral("frmSearchLogs"), [] { return new frmSearchLogs; });
}

}  // namespace reports
