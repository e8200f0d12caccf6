// Registration of the transmittal screens.
#include "TransmittalScreens.h"

#include "ScreenHost.h"
#include "frmTransmittalReport.h"

namespace transmittal {

void registerScreens() {
    ui::ScreenHost& host = ui::screens();
    host.registerScreen(QStringLiteral("frmTransmittalReport"), [] { return new frmTransmittalReport; });
}

}  // namespace transmittal
