// Registration of the transmittal screens.
#include "TransmittalScreens.h"

#include "ScreenHost.h"
#include "frmTransmittalReport.h"
#include "frmXML.h"

namespace transmittal {

void registerScreens() {
    ui::ScreenHost& host = ui::screens();
    host.registerScreen(QStringLiteral("frmTransmittalReport"), [] { return new frmTransmittalReport; });
    host.registerScreen(QStringLiteral("frmXML"), [] { return new frmXML; });
}

}  // namespace transmittal
