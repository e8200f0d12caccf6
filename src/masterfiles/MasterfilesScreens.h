// Registration of the screens of the master files and user rights.
#pragma once

namespace masterfiles {
/// Registers frmUserSetting.
void registerScreens();
}  // namespace masterfiles
