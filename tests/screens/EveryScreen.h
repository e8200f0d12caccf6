// The program's screens, registered as main() registers them.
#pragma once

namespace screenstest {
/// Registers every subsystem's screens with the screen host, in main()'s order.
void registerEveryScreen();
}  // namespace screenstest
