// Registration of the payment screens.
#pragma once

namespace payments {
/// Registers the payment list and the underpayment letter with the screen host.
void registerScreens();
}  // namespace payments
