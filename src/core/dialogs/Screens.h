// Registration of the screens of the core services.
#pragma once

namespace core {
/// Registers frmSplash, frmStandBy, frmTransaction_UserValidation, frmPassword, frmDeletePassword,
/// and the search dialogs frmSearch, frmListPatients and frmSearcher.
void registerScreens();
}  // namespace core
