// The payment entry of a claim without widgets.
#include "PaymentEntry.h"

#include "Globals.h"
#include "PaymentsCore.h"
#include "mdlMembers.h"

namespace payments {

// Categories 1000, tax 20 and doctors 500 give 1480; absent doctors count as zero.
Money entryPayment(const Split& split, std::optional<Money> packageDoctors) {
    return split.categories() - split.tax + packageDoctors.value_or(Money());
}

// The doctors' share belongs to the taxed base: 1000 plus 500 is taxed as 1500, where
// allocationTax takes 1000.
Money enterTax(const Split& split, std::optional<Money> packageDoctors) {
    if (isClient({"TIRB"})) return Money();
    return paymentTax(split.categories() + packageDoctors.value_or(Money()));
}

Money allocationTax(const Split& split) {
    if (isClient({"TIRB"})) return Money();
    return paymentTax(split.categories());
}

ReceiptCheck checkReceipt(const QString& idNum, const QString& typed) {
    ReceiptCheck c;
    c.boxText = typed.trimmed();
    if (ORExists(idNum, c.boxText)) {
        // "123" becomes "OR123", and "OR123N" for RAVO; marks already present are not doubled.
        if (!c.boxText.startsWith(QLatin1String("OR"))) c.boxText.prepend(QLatin1String("OR"));
        if (isClient({"RAVO"}) && !c.boxText.endsWith(QLatin1Char('N'))) c.boxText.append(QLatin1Char('N'));
        c.answer = ReceiptAnswer::AskReuse;
        return c;
    }
    // A separate copy, so boxText keeps the trimmed text whatever the validation does to its
    // argument.
    QString cashierForm = c.boxText;
    c.answer = mdlMembers::ValidateORNumber(cashierForm) ? ReceiptAnswer::Accepted : ReceiptAnswer::NotFound;
    return c;
}

std::optional<Money> receiptRemaining(const QString& receiptBox, bool edit, const QString& idNum) {
    QString cashierForm = receiptBox.trimmed();
    if (cashierForm.isEmpty() || !mdlMembers::ValidateORNumber(cashierForm)) return std::nullopt;
    // The global amount is read only after the receipt has validated.
    const Money amount = Money::fromText(g().ORAmount);
    // The claim's key is passed only when editing; a new payment passes empty text.
    return amount - mdlMembers::GetORPaymentTotal(receiptBox.trimmed(), edit ? idNum.trimmed() : QString());
}

// A blank receipt locks the split whatever remains.
bool locksSplit(Money remaining, const QString& receiptBox) {
    return remaining.isZero() || receiptBox.trimmed().isEmpty();
}

// A zero or negative payment cannot be saved.
bool saveEnabled(Money payment, const QString& receiptBox) {
    return payment > Money() && !receiptBox.trimmed().isEmpty();
}

}  // namespace payments
