// What differs between the hospitals in the payment screens and rules: read once from the client code
// into named options, which the screens and the payment rules ask.
#pragma once

#include <QString>
#include <QStringList>

namespace payments {

/// What the payment screen shows as the claim's total hospital claim.
enum class HospitalClaimShown {
    Breakdown,                  // the computation's breakdown total
    SavedOrPackageRate,         // a package claim after the benefits date: the package's rate; else the saved total
    SavedOrMultipliedPackages,  // a package claim after the benefits date: both packages by their multipliers
};

struct PaymentsOptions {
    // ---- receipts
    /// The insurer's receipts of the cashier: their revenue codes and payers.
    QStringList receiptRevenueIds{QStringLiteral("CP")};
    QStringList receiptPayers{QStringLiteral("PHGS"), QStringLiteral("PHIC"), QStringLiteral("PHOW")};
    /// What remains of a receipt is its amount less the claims' and the doctors' payments under it,
    /// each less its small allowance (else less the list's claims and the doctors' fees).
    bool remainingWithAllowances = false;
    /// The batch entry's receipt amount.
    QString receiptAmountFormat = QStringLiteral("###,###,###,###,##0.00");

    // ---- the receipt list
    /// The list keeps its search options and pickers as designed (else the pickers are disabled and
    /// the voucher and date options shown only by receiptListByVoucherAndDate).
    bool receiptPickersAsDesigned = false;
    bool receiptListByVoucherAndDate = false;  // the voucher and date options are shown
    /// The list starts on all receipts, its search and list disabled.
    bool receiptListAllReceipts = false;
    /// Generate shows the summary of the insurer's payment with the receipt's cashier amount.
    bool paymentSummaryReport = false;

    // ---- the payment
    /// The withholding tax: shown and computed (else no tax box and the tax is 0).
    bool withholdingTax = true;
    /// The tax follows the category amounts as they are typed.
    bool taxFollowsAmounts = false;
    bool dateOfClaimShown = true;  // the date of claim and its caption are shown
    HospitalClaimShown hospitalClaimShown = HospitalClaimShown::Breakdown;
    /// A new payment writes the "Click Save Payment By Individual" audit row.
    bool individualSaveAudited = true;
    /// Editing a payment writes its tax with the payment (else the split writes it).
    bool editWritesTax = false;
    /// The payment screen stays open after a save.
    bool paymentStaysOpenAfterSave = false;
    /// The doctors' payments close after a save.
    bool doctorPaymentsCloseOnSave = false;
};

/// The options of a client code.
PaymentsOptions paymentsOptions(const QString& client);
/// The options of the installation's client (made once per client code).
const PaymentsOptions& paymentsOptions();

}  // namespace payments
