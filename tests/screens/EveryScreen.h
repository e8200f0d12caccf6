// The program's screens, registered as main() registers them, and the demo hospital they open on.
#pragma once

namespace screenstest {
/// Registers every subsystem's screens with the screen host: main()'s own call (subsystems::registerScreens()).
void registerEveryScreen();
/// The demo hospital loaded into the (new) shared database, its administrator ADMIN (password "s3cret")
/// created as the first login creates it and logged in, the settings read. False when the administrator
/// could not be created.
[[nodiscard]] bool logInToTheDemo();
}  // namespace screenstest
