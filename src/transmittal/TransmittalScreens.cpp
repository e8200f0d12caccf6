// Registration of the transmittal screens.
#include "TransmittalScreens.h"

#include "ScreenHost.h"

namespace transmittal {

void registerScreens() {}

}  // namespace transmittal
