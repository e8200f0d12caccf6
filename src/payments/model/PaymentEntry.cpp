// The payment entry of a claim without widgets.
#include "PaymentEntry.h"

#include "AuditLog.h"
#include "ClaimDoctorsData.h"
#include "ComputedAmountsData.h"
#include "Connection.h"
#include "CoreOptions.h"
#include "Formats.h"
#include "Globals.h"
#include "PaymentsCore.h"
#include "PaymentsData.h"
#include "PaymentsOptions.h"
#include "Transaction.h"
#include "mdlMembers.h"

namespace payments {

// Turns a claim's split into a payment and its tax, decides whether a typed receipt can be used,
// and saves the result. The calculations work on Split alone, while the receipt functions ask the
// claim's own payments and the cashier's records. A typical entry runs from checkReceipt through
// the balance and saveProblem to savePayment, which repeats the reuse check under the payments'
// lock. The payment row is written first and its split second, both in one transaction, since the
// split is addressed by the payment's order.
Money entryPayment(const Split& split, std::optional<Money> packageDoctors) {
    return split.categories() - split.tax + packageDoctors.value_or(Money());
}

// The base leaves out any tax already in the split, so repeating the call does not compound it.
// Categories of 10,000.00 with doctors' payments of 5,000.00 give 2% of 15,000.00, or 300.00.
Money enterTax(const Split& split, std::optional<Money> packageDoctors) {
    if (!paymentsOptions().withholdingTax) return Money();
    return paymentTax(split.categories() + packageDoctors.value_or(Money()));
}

// Unlike enterTax, this leaves the doctors' payments out even for a package claim: categories of
// 10,000.00 give 200.00.
Money allocationTax(const Split& split) {
    if (!paymentsOptions().withholdingTax) return Money();
    return paymentTax(split.categories());
}

ReceiptCheck checkReceipt(const QString& idNum, const QString& typed) {
    ReceiptCheck c;
    c.boxText = typed.trimmed();
    // The claim's own payments are asked first, so a receipt already on the claim leads to the
    // reuse question without a cashier lookup, and cashierAmount stays empty.
    if (ORExists(idNum, c.boxText)) {
        // The additions come after the search, so they change only the text handed back: "12345"
        // becomes "OR12345", or "OR12345N" with the suffix option. Text that already has them is
        // not given them twice.
        if (!c.boxText.startsWith(QLatin1String("OR"))) c.boxText.prepend(QLatin1String("OR"));
        if (core::coreOptions().receiptNumberSuffixed && !c.boxText.endsWith(QLatin1Char('N')))
            c.boxText.append(QLatin1Char('N'));
        c.answer = ReceiptAnswer::AskReuse;
        return c;
    }
    c.cashierAmount = cashierAmount(c.boxText);
    c.answer = c.cashierAmount ? ReceiptAnswer::Accepted : ReceiptAnswer::NotFound;
    return c;
}

// With 10,000.00 held, 6,000.00 paid for other claims and 1,000.00 for this one, a new payment has
// 3,000.00 left and an edit 4,000.00, because the edit replaces the claim's own payment.
Money receiptBalance(Money held, const QString& receipt, bool edit, const QString& idNum) {
    return held - mdlMembers::GetORPaymentTotal(receipt.trimmed(), edit ? idNum.trimmed() : QString());
}

// None and 0.00 are different answers here: none is an unknown receipt, 0.00 a fully spent one.
// The function of the same name in payments::batch answers 0.00 for both.
std::optional<Money> receiptRemaining(const QString& receiptBox, bool edit, const QString& idNum) {
    const std::optional<Money> held = cashierAmount(receiptBox);
    if (!held) return std::nullopt;
    return receiptBalance(*held, receiptBox, edit, idNum);
}

Split storedSplit(const database::payments::StoredPayment& p) {
    // The values are matched by position, so their order must follow the fields of Split; all are
    // Money, and a swap would still compile.
    return Split{p.roomBoard, p.drugs, p.others, p.operatingRoom, p.tax};
}

void lockPayments(db::Connection& c, const QString& caller) { database::payments::lockPaymentsForWrite(c, caller); }

bool HasPayment(const QString& idNum, const QString& orNumber, const QString& paymentOrder) {
    if (!ORExists(idNum, orNumber)) return false;
    bool ok = false;
    const int order = paymentOrder.trimmed().toInt(&ok);
    return ok && order > 1;
}

Money SumDoctorsPayment(const QString& idNum) {
    return database::claimdoctors::claimDoctorPayments(db::shared(), idNum);
}

std::optional<StoredPayment> LoadPaymentDetails(const QString& idNum, const QString& orNumber,
                                                const QString& paymentOrder) {
    bool ok = false;
    const int order = paymentOrder.trimmed().toInt(&ok);
    // An order that is not a number ends the call before the database is asked. The stamp read
    // below has to return in PaymentSave for the edit to notice a change made in between.
    if (!ok) return std::nullopt;
    const std::optional<database::payments::StoredPayment> stored = database::payments::storedPayment(
        db::shared(), idNum, orNumber, order, QStringLiteral("frmPayment.LoadPaymentDetails"));
    if (!stored) return std::nullopt;
    StoredPayment p;
    p.split = storedSplit(*stored);
    p.voucher = stored->voucher;
    p.stamp = stored->stamp;
    return p;
}

std::optional<Split> GetPaymentAllocation(const QString& idNum) {
    const std::optional<database::computed::InsurerShares> shares =
        database::computed::insurerShares(db::shared(), idNum);
    if (!shares) return std::nullopt;
    Split s{shares->roomBoard, shares->drugs, shares->others, shares->operatingRoom, Money()};
    // The tax is filled in last because it is worked out from the four categories just set.
    s.tax = allocationTax(s);
    return s;
}

QString saveProblem(bool edit, const QString& idNum, const QString& receiptBox, bool reuseConfirmed,
                    const QDate& datePaid, const QDate& serverToday) {
    if (!datePaid.isValid()) return QStringLiteral("Please give the payment date; no payment was saved.");
    // The payment date may equal the server's date. If the server's date is not valid, this
    // comparison is skipped and the save is not held up by it.
    if (serverToday.isValid() && datePaid > serverToday)
        return QStringLiteral("The payment date (%1) is after today (%2); no payment was saved.")
            .arg(dates::text(datePaid), dates::text(serverToday));
    if (!edit && !reuseConfirmed && ORExists(idNum, receiptBox))
        return QStringLiteral(
                   "OR # %1 is already on this claim. Press Enter in the OR Number box and answer Yes to add another "
                   "payment under it; no payment was saved.")
            .arg(receiptBox.trimmed());
    return {};
}

void writeSplit(db::Connection& c, const QString& procedure, const QString& idNum, const QString& receipt,
                const Split& split, const QDate& datePaid, const QString& user, int order, const QString& voucher,
                const QVariantList& extra) {
    // The procedure takes its arguments by position, so these eleven keep their order and extra
    // can only follow the voucher.
    QVariantList args{idNum.trimmed(),        receipt.trimmed(),       db::money(split.roomBoard),
                      db::money(split.drugs), db::money(split.others), db::money(split.operatingRoom),
                      db::money(split.tax),   dates::toDb(datePaid),   user,
                      QString::number(order), voucher.trimmed()};
    args += extra;
    c.call(procedure, args);
}

// The result may be negative: 3,000.00 remaining with a payment of 5,000.00 shows -2,000.00.
Money orAmountShown(std::optional<Money> remaining, Money payment) {
    return remaining ? *remaining - payment : Money();
}

bool locksSplit(Money remaining, const QString& receiptBox) {
    return remaining.isZero() || receiptBox.trimmed().isEmpty();
}

bool saveEnabled(Money payment, const QString& receiptBox) {
    return payment > Money() && !receiptBox.trimmed().isEmpty();
}

// Collects the characters that form a number and converts them at the end. " 12.50.75" gives
// 12.50, since a second point ends the reading. A comma ends it too, so "1,500.00" gives 1.00,
// where the batch's readWhole gives 1,500.00.
Money boxAmount(const QString& text) {
    QString number;
    bool point = false;
    for (const QChar ch : text) {
        // Blanks are skipped only before the first sign, digit or point; a later one falls through
        // to the break, so "12 50" reads as 12.
        if (ch.isSpace() && number.isEmpty()) continue;
        if ((ch == QLatin1Char('-') || ch == QLatin1Char('+')) && number.isEmpty()) {
            number += ch;
        } else if (ch.isDigit()) {
            number += ch;
        } else if (ch == QLatin1Char('.') && !point) {
            point = true;
            number += ch;
        } else {
            break;
        }
    }
    return Money::fromText(number);
}

SaveOutcome savePayment(const PaymentSave& s) {
    namespace writer = database::payments;
    const QString caller = QStringLiteral("frmPayment.cmdSave_Click");
    const QString key = s.idNum.trimmed();
    db::Connection& c = db::shared();
    db::Transaction t(c, caller, db::Transaction::Allocation);
    // The lock must be held before the ORExists check below; otherwise another workstation could
    // add the receipt between the check and the insert.
    lockPayments(c, caller);
    SaveOutcome out;
    // another workstation may have put the receipt on the claim since the receipt box was checked
    if (!s.edit && !s.reuseConfirmed && ORExists(key, s.receipt)) {
        t.rollback();
        out.receiptOnClaim = true;
        return out;
    }
    writer::Payment p;
    p.idNum = key;
    p.amount = s.payment;
    p.datePaid = s.datePaid;
    p.orNumber = s.receipt;
    p.user = s.user;
    const PaymentsOptions& client = paymentsOptions();
    if (!s.edit) {
        p.tax = s.split.tax;
        out.order = writer::insertPayment(c, p);
        if (client.individualSaveAudited)
            database::writeAuditRow(c, s.user, QStringLiteral("Click Save Payment By Individual"), key, caller);
        // This runs after the insert and changes the date of payments under the receipt on other
        // claims as well, within the same transaction.
        if (s.redateReceipt) writer::updateAllPaymentsWithOR(c, s.datePaid, s.receipt);
    } else {
        if (client.editWritesTax) p.tax = s.split.tax;  // else the edit leaves the tax to the split below
        p.order = s.order;
        // The order picks the payment and the stamp guards it against a change made since it was
        // read. The old receipt goes along because p.orNumber may already hold a new one.
        p.stamp = s.stamp;
        p.oldOrNumber = s.oldReceipt;
        writer::editPayment(c, p);
        out.order = s.order;
    }
    // The split is addressed by s.receipt and out.order, so it can be written only once the insert
    // has answered its order or the edit has put the new receipt on the row.
    writeSplit(c, QStringLiteral("Medicare..Medic_UpdatePaymentRoomDrugOthers"), key, s.receipt, s.split, s.datePaid,
               s.user, out.order, s.voucher);
    t.commit();
    out.saved = true;
    return out;
}

}  // namespace payments
