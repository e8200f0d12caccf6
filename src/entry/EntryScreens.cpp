// Registration of the claim entry screens and the dialogs they share with other subsystems.
#include "EntryScreens.h"

#include "ScreenHost.h"
#include "frmDiagnosis.h"
#include "frmDirect.h"
#include "frmDoctorServices.h"
#include "frmDoctorType.h"
#include "frmEntry.h"
#include "frmEntryACR.h"
#include "frmMedType.h"
#include "frmOldEntry.h"
#include "frmProcedures.h"

namespace entry {

// Gives the screen host a name and a factory for the claim entry screens and their dialogs, so
// that code elsewhere can open one by name without including its header. Nothing is built here: a
// factory creates its screen with default arguments when it is called. Registration has to run
// before the first open by name, and openers must use the same spelling.
void registerScreens() {
    ui::ScreenHost& host = ui::screens();
    host.registerScreen(QStringLiteral("frmEntryACR"), [] { return new frmEntryACR; });
    host.registerScreen(QStringLiteral("frmEntry"), [] { return new frmEntry; });
    host.registerScreen(QStringLiteral("frmOldEntry"), [] { return new frmOldEntry; });
    host.registerScreen(QStringLiteral("frmDirect"), [] { return new frmDirect; });
    host.registerScreen(QStringLiteral("frmMedType"), [] { return new frmMedType; });
    host.registerScreen(QStringLiteral("frmDiagnosis"), [] { return new frmDiagnosis; });
    host.registerScreen(QStringLiteral("frmProcedures"), [] { return new frmProcedures; });
    host.registerScreen(QStringLiteral("frmDoctorType"), [] { return new frmDoctorType; });
    host.registerScreen(QStringLiteral("frmDoctorServices"), [] { return new frmDoctorServices; });
}

}  // namespace entry
