// Registration of the transmittal screens.
#include "TransmittalScreens.h"

#include "ScreenHost.h"
#include "frmTransmittalReport.h"
#include "frmXML.h"
#include "frmTransmittalList.h"
#include "frmTransmittalTBDots.h"
#include "frmNearlyElapsedClaims.h"
#include "frmForTransmittal.h"
#include "frmTransmittalByBatch.h"

namespace transmittal {

void registerScreens() {
    ui::ScreenHost& host = ui::screens();
    host.registerScreen(QStringLiteral("frmTransmittalReport"), [] { return new frmTransmittalReport; });
    host.registerScreen(QStringLiteral("frmXML"), [] { return new frmXML; });
    host.registerScreen(QStringLiteral("frmTransmittalList"), [] { return new frmTransmittalList; });
    host.registerScreen(QStringLiteral("frmTransmittalNumEntry"), [] { return new frmTransmittalNumEntry; });
    host.registerScreen(QStringLiteral("frmTransmittalTBDots"), [] { return new frmTransmittalTBDots; });
    host.registerScreen(QStringLiteral("frmNearlyElapsedClaims"), [] { return new frmNearlyElapsedClaims; });
    host.registerScreen(QStringLiteral("frmForTransmittal"), [] { return new frmForTransmittal; });
    host.registerScreen(QStringLiteral("frmTransmittalByBatch"), [] { return new frmTransmittalByBatch; });
}

}  // namespace transmittal
