// The fixture of the suites of screens: the program's components, screens and messages.
#pragma once

namespace fixture {

/// Installs the hooks with which resetProgram() also resets the components, the screens (scripted
/// mode) and the messages (recorded), and every login opens the fixture's connection.
void useProgram();

}  // namespace fixture
