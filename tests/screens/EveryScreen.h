// The program's screens, registered as main() registers them.
#pragma once

namespace screenstest {
/// Registers every subsystem's screens with the screen host: main()'s own call (subsystems::registerScreens()).
void registerEveryScreen();
}  // namespace screenstest
