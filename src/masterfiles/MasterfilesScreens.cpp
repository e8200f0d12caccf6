// Registration of the master-file screens.
#include "MasterfilesScreens.h"

#include "ScreenHost.h"
#include "frmBenefitList.h"
#include "frmBuildCaseRate.h"
#include "frmCaserateTerms.h"
#include "frmRVS.h"
#include "frmUserSetting.h"

namespace masterfiles {

void registerScreens() {
    ui::ScreenHost& host = ui::screens();
    host.registerScreen(QStringLiteral("frmUserSetting"), [] { return new frmUserSetting; });
    host.registerScreen(QStringLiteral("frmBuildCaseRate"), [] { return new frmBuildCaseRate; });
    host.registerScreen(QStringLiteral("frmCaserateTerms"), [] { return new frmCaserateTerms; });
    host.registerScreen(QStringLiteral("frmRVS"), [] { return new frmRVS; });
    host.registerScreen(QStringLiteral("frmRVSSearch"), [] { return new frmRVSSearch; });
    host.registerScreen(QStringLiteral("frmBenefitList"), [] { return new frmBenefitList; });
}

}  // namespace masterfiles
