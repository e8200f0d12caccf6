// Registration of the claim entry screens.
#include "EntryScreens.h"

#include "ScreenHost.h"
#include "frmEntryACR.h"

namespace entry {

void registerScreens() {
    ui::screens().registerScreen(QStringLiteral("frmEntryACR"), [] { return new frmEntryACR; });
}

}  // namespace entry
