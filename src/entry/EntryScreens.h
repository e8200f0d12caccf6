// Registration of the claim entry screens.
#pragma once

namespace entry {
/// Registers frmEntryACR.
void registerScreens();
}  // namespace entry
