// Registration of the payment screens.
#include "PaymentsScreens.h"

#include "ScreenHost.h"
#include "frmDoctorListPatient.h"
#include "frmMedPaymentByPatient.h"
#include "frmOREntry.h"
#include "frmORList.h"
#include "frmPayment.h"
#include "frmPaymentBatchEntry.h"
#include "frmPaymentList.h"
#include "frmPettyCash.h"
#include "frmReason.h"
#include "frmSearchOR.h"

namespace payments {

// Enters ten payment screens in the screen host, each under its class name as a string and with a
// captureless factory that returns a newly allocated form, so adding a screen takes its include
// and one more line here.
void registerScreens() {
    // Must be a reference: the registrations have to land in the host that ui::screens() hands
    // out, whereas a copy would be lost when this function ends.
    ui::ScreenHost& host = ui::screens();
    host.registerScreen(QStringLiteral("frmPaymentList"), [] { return new frmPaymentList; });
    host.registerScreen(QStringLiteral("frmReason"), [] { return new frmReason; });
    host.registerScreen(QStringLiteral("frmOREntry"), [] { return new frmOREntry; });
    host.registerScreen(QStringLiteral("frmORList"), [] { return new frmORList; });
    host.registerScreen(QStringLiteral("frmMedPaymentByPatient"), [] { return new frmMedPaymentByPatient; });
    host.registerScreen(QStringLiteral("frmPayment"), [] { return new frmPayment; });
    host.registerScreen(QStringLiteral("frmSearchOR"), [] { return new frmSearchOR; });
    host.registerScreen(QStringLiteral("frmPaymentBatchEntry"), [] { return new frmPaymentBatchEntry; });
    host.registerScreen(QStringLiteral("frmPettyCash"), [] { return new frmPettyCash; });
    host.registerScreen(QStringLiteral("frmDoctorListPatient"), [] { return new frmDoctorListPatient; });
}

}  // namespace payments
