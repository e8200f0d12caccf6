// Registration of the payment screens.
#pragma once

namespace payments {
/// Registers the payment list, the payment entry with its receipt search and doctors' fee payment, and
/// the underpayment letter with the screen host.
void registerScreens();
}  // namespace payments
