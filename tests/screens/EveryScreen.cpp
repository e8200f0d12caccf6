// The program's screens, registered as main() registers them.
#include "EveryScreen.h"

#include "Subsystems.h"

namespace screenstest {

void registerEveryScreen() { subsystems::registerScreens(); }

}  // namespace screenstest
