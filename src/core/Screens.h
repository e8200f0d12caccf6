// Registration of the screens of the core services.
#pragma once

namespace core {
/// Registers frmSplash, frmStandBy, frmTransaction_UserValidation, frmPassword and frmDeletePassword.
void registerScreens();
}  // namespace core
