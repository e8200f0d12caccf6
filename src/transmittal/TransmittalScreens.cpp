// Registration of the transmittal screens.
#include "TransmittalScreens.h"

#include "ScreenHost.h"
#include "frmBatchUpdateDeniedClaims.h"
#include "frmCancellation.h"
#include "frmDeferredClaims.h"
#include "frmDenied.h"
#include "frmForTransmittal.h"
#include "frmNearlyElapsedClaims.h"
#include "frmPHICReceived.h"
#include "frmRTHList.h"
#include "frmStatusofClaims.h"
#include "frmTransmittalByBatch.h"
#include "frmTransmittalList.h"
#include "frmTransmittalReport.h"
#include "frmTransmittalTBDots.h"
#include "frmViewTransmittal.h"
#include "frmXML.h"

namespace transmittal {

// Ties the name of each screen here to a factory that builds it, and creates no screen itself. The
// screen host keeps the pairs, so this must run before one of these screens is asked for by name.
// A name is plain text that the compiler does not check against the class beside it.
void registerScreens() {
    // Held by reference, so the entries go into the host that ui::screens() returns and not into a
    // copy.
    ui::ScreenHost& host = ui::screens();
    // The lambda captures nothing, so it stays valid after this function ends. Each call makes a
    // new screen without naming a parent, and the caller receives the pointer.
    host.registerScreen(QStringLiteral("frmTransmittalReport"), [] { return new frmTransmittalReport; });
    host.registerScreen(QStringLiteral("frmXML"), [] { return new frmXML; });
    host.registerScreen(QStringLiteral("frmDeferredClaims"), [] { return new frmDeferredClaims; });
    host.registerScreen(QStringLiteral("frmPHICReceived"), [] { return new frmPHICReceived; });
    host.registerScreen(QStringLiteral("frmRTHList"), [] { return new frmRTHList; });
    host.registerScreen(QStringLiteral("frmStatusofClaims"), [] { return new frmStatusofClaims; });
    host.registerScreen(QStringLiteral("frmDenied"), [] { return new frmDenied; });
    host.registerScreen(QStringLiteral("frmViewTransmittal"), [] { return new frmViewTransmittal; });
    // The screen sets this same text as its object name, which its save puts into the caller text.
    host.registerScreen(QStringLiteral("frmBatchUpdateDeniedClaims"), [] { return new frmBatchUpdateDeniedClaims; });
    host.registerScreen(QStringLiteral("frmCancellation"), [] { return new frmCancellation; });
    host.registerScreen(QStringLiteral("frmTransmittalList"), [] { return new frmTransmittalList; });
    // No header above bears this name; the class comes in through one of the others, so removing
    // an include that seems unrelated can break this line.
    host.registerScreen(QStringLiteral("frmTransmittalNumEntry"), [] { return new frmTransmittalNumEntry; });
    host.registerScreen(QStringLiteral("frmTransmittalTBDots"), [] { return new frmTransmittalTBDots; });
    host.registerScreen(QStringLiteral("frmNearlyElapsedClaims"), [] { return new frmNearlyElapsedClaims; });
    host.registerScreen(QStringLiteral("frmForTransmittal"), [] { return new frmForTransmittal; });
    host.registerScreen(QStringLiteral("frmTransmittalByBatch"), [] { return new frmTransmittalByBatch; });
}

}  // namespace transmittal
