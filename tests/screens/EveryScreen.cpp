// The program's screens, registered as main() registers them, and the demo hospital they open on.
#include "EveryScreen.h"

#include "Components.h"
#include "Connection.h"
#include "Fixture.h"
#include "Settings.h"
#include "Setup.h"
#include "Subsystems.h"

namespace screenstest {

void registerEveryScreen() { subsystems::registerScreens(); }

bool logInToTheDemo() {
    database::loadDemoData(db::shared());
    if (!CurrentUser().needsFirstAdministrator() ||
        !CurrentUser().createFirstAdministrator(QStringLiteral("ADMIN"), QStringLiteral("ROSALES"),
                                                QStringLiteral("NINA"), QStringLiteral("s3cret")))
        return false;
    fixture::login(QStringLiteral("ADMIN"), QStringLiteral("s3cret"));
    settings::LoadAll();
    return true;
}

}  // namespace screenstest
