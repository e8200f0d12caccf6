// Registration of the member-record screens.
#pragma once

namespace members {
/// Registers frmForm1Entry and frmListOtherHospital.
void registerScreens();
}  // namespace members
