// Registration of the screens of the master files and user rights.
#pragma once

namespace masterfiles {
/// Registers the rights editor, the case rates and their terms, the relative value scale and its search,
/// and the list of previous confinements.
void registerScreens();
}  // namespace masterfiles
