// The payment options of each client: the one place that reads the client code for them.
#include "PaymentsOptions.h"

#include "ClientOptions.h"
#include "Globals.h"

namespace payments {

PaymentsOptions paymentsOptions(const QString& client) {
    PaymentsOptions o;
    if (isClient(client, {"ZEH"})) {
        o.receiptRevenueIds = {QStringLiteral("MU"), QStringLiteral("PM")};
        o.receiptPayers = {QStringLiteral("CASH")};
    } else if (isClient(client, {"BELNIQ"})) {
        o.receiptRevenueIds = {QStringLiteral("CP")};
        o.receiptPayers = {QStringLiteral("P12")};
    }
    o.receiptSuffixN = isClient(client, {"RAVO"});
    o.remainingWithAllowances = isClient(client, {"WAM"});
    if (isClient(client, {"WAM"})) o.receiptAmountFormat = QStringLiteral("###,###,#00.00");
    o.receiptPickersAsDesigned = isClient(client, {"FOY"});
    o.receiptListByVoucherAndDate = isClient(client, {"ZOPAR"});
    o.receiptListAllReceipts = isClient(client, {"ZUH"});
    o.paymentSummaryReport = isClient(client, {"RAVO"});
    o.withholdingTax = !isClient(client, {"TIRB"});
    o.taxFollowsAmounts = isClient(client, {"YV"});
    o.dateOfClaimShown = !isClient(client, {"YV"});
    if (isClient(client, {"FOY"}))
        o.hospitalClaimShown = HospitalClaimShown::SavedOrMultipliedPackages;
    else if (isClient(client, {"ZUH", "TANOK"}))
        o.hospitalClaimShown = HospitalClaimShown::SavedOrPackageRate;
    o.individualSaveAudited = !isClient(client, {"FOY"});
    o.editWritesTax = isClient(client, {"FOY"});
    o.paymentStaysOpenAfterSave = isClient(client, {"ZEH"});
    o.doctorPaymentsCloseOnSave = isClient(client, {"ZEH"});
    return o;
}

const PaymentsOptions& paymentsOptions() { return optionsForClient<PaymentsOptions>(&paymentsOptions); }

}  // namespace payments
