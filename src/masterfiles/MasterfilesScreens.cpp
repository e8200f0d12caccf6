// Registration of the master-file screens.
#include "MasterfilesScreens.h"

#include "ScreenHost.h"
#include "frmUserSetting.h"

namespace masterfiles {

void registerScreens() { ui::screens().registerScreen(QStringLiteral("frmUserSetting"), [] { return new frmUserSetting; }); }

}  // namespace masterfiles
