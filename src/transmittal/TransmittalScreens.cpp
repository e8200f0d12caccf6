// Registration of the transmittal screens.
#include "TransmittalScreens.h"

#include "ScreenHost.h"
#include "frmTransmittalReport.h"
#include "frmXML.h"
#include "frmBatchUpdateDeniedClaims.h"
#include "frmCancellation.h"
#include "frmDeferredClaims.h"
#include "frmDenied.h"
#include "frmPHICReceived.h"
#include "frmRTHList.h"
#include "frmStatusofClaims.h"
#include "frmViewTransmittal.h"

namespace transmittal {

void registerScreens() {
    ui::ScreenHost& host = ui::screens();
    host.registerScreen(QStringLiteral("frmTransmittalReport"), [] { return new frmTransmittalReport; });
    host.registerScreen(QStringLiteral("frmXML"), [] { return new frmXML; });
    host.registerScreen(QStringLiteral("frmDeferredClaims"), [] { return new frmDeferredClaims; });
    host.registerScreen(QStringLiteral("frmPHICReceived"), [] { return new frmPHICReceived; });
    host.registerScreen(QStringLiteral("frmRTHList"), [] { return new frmRTHList; });
    host.registerScreen(QStringLiteral("frmStatusofClaims"), [] { return new frmStatusofClaims; });
    host.registerScreen(QStringLiteral("frmDenied"), [] { return new frmDenied; });
    host.registerScreen(QStringLiteral("frmViewTransmittal"), [] { return new frmViewTransmittal; });
    host.registerScreen(QStringLiteral("frmBatchUpdateDeniedClaims"), [] { return new frmBatchUpdateDeniedClaims; });
    host.registerScreen(QStringLiteral("frmCancellation"), [] { return new frmCancellation; });
}

}  // namespace transmittal
