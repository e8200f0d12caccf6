// Registration of the transmittal screens.
#include "TransmittalScreens.h"

#include "ScreenHost.h"
#include "frmTransmittalReport.h"
#include "frmXML.h"
#include "frmDeferredClaims.h"
#include "frmPHICReceived.h"
#include "frmRTHList.h"
#include "frmStatusofClaims.h"

namespace transmittal {

void registerScreens() {
    ui::ScreenHost& host = ui::screens();
    host.registerScreen(QStringLiteral("frmTransmittalReport"), [] { return new frmTransmittalReport; });
    host.registerScreen(QStringLiteral("frmXML"), [] { return new frmXML; });
    host.registerScreen(QStringLiteral("frmDeferredClaims"), [] { return new frmDeferredClaims; });
    host.registerScreen(QStringLiteral("frmPHICReceived"), [] { return new frmPHICReceived; });
    host.registerScreen(QStringLiteral("frmRTHList"), [] { return new frmRTHList; });
    host.registerScreen(QStringLiteral("frmStatusofClaims"), [] { return new frmStatusofClaims; });
}

}  // namespace transmittal
