// Registration of the member-record screens.
#include "MembersScreens.h"

#include "AccountScreens.h"
#include "ClaimForm5.h"
#include "ScreenHost.h"
#include "frmDeleteMember.h"
#include "frmForm1Entry.h"
#include "frmListOtherHospital.h"
#include "frmMaternity.h"

namespace members {

// Makes the member-record screens available by name: each is registered on the shared screen host
// under its class name, together with a lambda that builds it. No widget is constructed here,
// since the `new` runs only when a lambda is called. The name has to match the one passed to the
// host's open.
void registerScreens() {
    ui::ScreenHost& host = ui::screens();
    host.registerScreen(QStringLiteral("frmForm1Entry"), [] { return new frmForm1Entry; });
    host.registerScreen(QStringLiteral("frmListOtherHospital"), [] { return new frmListOtherHospital; });
    host.registerScreen(QStringLiteral("ClaimForm5"), [] { return new ClaimForm5; });
    host.registerScreen(QStringLiteral("frmMaternity"), [] { return new frmMaternity; });
    host.registerScreen(QStringLiteral("frmDeleteMember"), [] { return new frmDeleteMember; });
    host.registerScreen(QStringLiteral("frmMemberAccount"), [] { return new frmMemberAccount; });
    host.registerScreen(QStringLiteral("frmPatientAccount"), [] { return new frmPatientAccount; });
}

}  // namespace members
