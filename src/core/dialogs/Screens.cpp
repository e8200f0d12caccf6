// Registration of the core screens.
#include "Screens.h"

#include "PasswordDialog.h"
#include "ScreenHost.h"
#include "frmListPatients.h"
#include "frmSearch.h"
#include "frmSearcher.h"
#include "frmSplash.h"
#include "frmStandBy.h"
#include "frmTransaction_UserValidation.h"

namespace core {

// Gives the screen host a name and a factory for each core screen. Nothing is built here: each
// factory makes a new screen without a parent when it is called. The names are plain strings that
// the compiler can't check, so a changed name must be changed wherever the screen is asked for.
void registerScreens() {
    ui::ScreenHost& host = ui::screens();
    host.registerScreen(QStringLiteral("frmSplash"), [] { return new frmSplash; });
    host.registerScreen(QStringLiteral("frmStandBy"), [] { return new frmStandBy; });
    host.registerScreen(QStringLiteral("frmTransaction_UserValidation"),
                        [] { return new frmTransaction_UserValidation; });
    // The two password dialogs are registered under the same names they set as their object names.
    host.registerScreen(QStringLiteral("frmPassword"), [] { return new frmPassword; });
    host.registerScreen(QStringLiteral("frmDeletePassword"), [] { return new frmDeletePassword; });
    host.registerScreen(QStringLiteral("frmSearch"), [] { return new frmSearch; });
    host.registerScreen(QStringLiteral("frmListPatients"), [] { return new frmListPatients; });
    host.registerScreen(QStringLiteral("frmSearcher"), [] { return new frmSearcher; });
}

}  // namespace core
