// Registration of the master-file screens.
#include "MasterfilesScreens.h"

#include "ScreenHost.h"
#include "frmBenefitList.h"
#include "frmBuildCaseRate.h"
#include "frmBuildFileLogs.h"
#include "frmBuildFilePHICDoc.h"
#include "frmBuildFiles.h"
#include "frmCaserateTerms.h"
#include "frmHospInfo.h"
#include "frmLoadSignatory.h"
#include "frmPurging.h"
#include "frmRVS.h"
#include "frmSignatory.h"
#include "frmUserSetting.h"

namespace masterfiles {

// Ties each screen name to a function that builds a new instance of its class, so other code can
// open a screen by name without including its header. The case-rate screen, for example, opens its
// terms through the string "frmCaserateTerms". Nothing is built here; the host receives only the
// functions. The names must match the strings used by callers exactly, since the compiler cannot
// check them.
void registerScreens() {
    ui::ScreenHost& host = ui::screens();
    host.registerScreen(QStringLiteral("frmUserSetting"), [] { return new frmUserSetting; });
    host.registerScreen(QStringLiteral("frmBuildCaseRate"), [] { return new frmBuildCaseRate; });
    host.registerScreen(QStringLiteral("frmCaserateTerms"), [] { return new frmCaserateTerms; });
    host.registerScreen(QStringLiteral("frmRVS"), [] { return new frmRVS; });
    host.registerScreen(QStringLiteral("frmRVSSearch"), [] { return new frmRVSSearch; });
    host.registerScreen(QStringLiteral("frmBenefitList"), [] { return new frmBenefitList; });
    // One class serves two names: false builds the screen registered as frmBuildFilesNew, true the
    // one registered as frmBuildFiles. Swapping the flags would open the wrong variant without any
    // error.
    host.registerScreen(QStringLiteral("frmBuildFilesNew"), [] { return new frmBuildFiles(false); });
    host.registerScreen(QStringLiteral("frmBuildFiles"), [] { return new frmBuildFiles(true); });
    host.registerScreen(QStringLiteral("frmBuildFileLogs"), [] { return new frmBuildFileLogs; });
    host.registerScreen(QStringLiteral("frmBuildFilePHICDoc"), [] { return new frmBuildFilePHICDoc; });
    host.registerScreen(QStringLiteral("frmSignatory"), [] { return new frmSignatory; });
    host.registerScreen(QStringLiteral("frmEntrySignatory"), [] { return new frmEntrySignatory; });
    host.registerScreen(QStringLiteral("frmHospInfo"), [] { return new frmHospInfo; });
    host.registerScreen(QStringLiteral("frmLoadSignatory"), [] { return new frmLoadSignatory; });
    host.registerScreen(QStringLiteral("frmSignatoryList"), [] { return new frmSignatoryList; });
    host.registerScreen(QStringLiteral("frmPurging"), [] { return new frmPurging; });
}

}  // namespace masterfiles
