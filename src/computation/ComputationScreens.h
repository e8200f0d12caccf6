// Registration of the case-rate computation screens.
#pragma once

namespace computation {

/// Registers frmMedComputationACR.
void registerScreens();

}  // namespace computation
