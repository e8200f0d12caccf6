// The payment options of each client: the one place that reads the client code for them.
#include "PaymentsOptions.h"

#include "ClientOptions.h"

namespace payments {

PaymentsOptions paymentsOptions(const QString& client) {
    // Starts from the defaults in the struct, so a client code not named below keeps them; a new
    // option needs a default there that suits the other clients.
    PaymentsOptions o;
    // Both lists are replaced whole, not added to, so the default payers no longer count for these
    // clients.
    if (clientIn(client, {"ZEH"})) {
        o.receiptRevenueIds = {QStringLiteral("MU"), QStringLiteral("PM")};
        o.receiptPayers = {QStringLiteral("CASH")};
    } else if (clientIn(client, {"BELNIQ"})) {
        o.receiptRevenueIds = {QStringLiteral("CP")};
        o.receiptPayers = {QStringLiteral("P12")};
    }
    o.remainingWithAllowances = clientIn(client, {"WAM"});
    if (clientIn(client, {"WAM"})) o.receiptAmountFormat = QStringLiteral("###,###,#00.00");
    o.receiptPickersAsDesigned = clientIn(client, {"FOY"});
    o.receiptListByVoucherAndDate = clientIn(client, {"ZOPAR"});
    o.receiptListAllReceipts = clientIn(client, {"ZUH"});
    o.paymentSummaryReport = clientIn(client, {"RAVO"});
    // Negated: the tax is on for all clients but this one, in line with its default of true.
    o.withholdingTax = !clientIn(client, {"TIRB"});
    o.taxFollowsAmounts = clientIn(client, {"YV"});
    o.dateOfClaimShown = !clientIn(client, {"YV"});
    // Other clients keep Breakdown. totalHospitalClaimText branches on this value.
    if (clientIn(client, {"FOY"}))
        o.hospitalClaimShown = HospitalClaimShown::SavedOrMultipliedPackages;
    else if (clientIn(client, {"ZUH", "TANOK"}))
        o.hospitalClaimShown = HospitalClaimShown::SavedOrPackageRate;
    o.individualSaveAudited = !clientIn(client, {"FOY"});
    o.editWritesTax = clientIn(client, {"FOY"});
    o.paymentStaysOpenAfterSave = clientIn(client, {"ZEH"});
    o.doctorPaymentsCloseOnSave = clientIn(client, {"ZEH"});
    return o;
}

// Passes the overload above as the builder, so the rules for a client stay in one function.
const PaymentsOptions& paymentsOptions() { return optionsOfClient<PaymentsOptions>(&paymentsOptions); }

}  // namespace payments
