// Registration of the payment screens.
#include "PaymentsScreens.h"

#include "ScreenHost.h"
#include "frmMedPaymentByPatient.h"
#include "frmOREntry.h"
#include "frmPaymentList.h"
#include "frmReason.h"

namespace payments {

void registerScreens() {
    ui::ScreenHost& host = ui::screens();
    host.registerScreen(QStringLiteral("frmPaymentList"), [] { return new frmPaymentList; });
    host.registerScreen(QStringLiteral("frmReason"), [] { return new frmReason; });
    host.registerScreen(QStringLiteral("frmOREntry"), [] { return new frmOREntry; });
    host.registerScreen(QStringLiteral("frmMedPaymentByPatient"), [] { return new frmMedPaymentByPatient; });
}

}  // namespace payments
