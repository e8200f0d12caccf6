// Registration of the screens of transmittals, claim status and the electronic claims file.
#pragma once

namespace transmittal {
/// Registers the transmittal, claim-status and electronic-claims-file screens with the screen host.
void registerScreens();
}  // namespace transmittal
