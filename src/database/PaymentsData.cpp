// The payment writer.
// Tables: Medicare.tbMedPayment (a claim's payments), Medicare.tbMedPatient (its refund columns; the
// claim's row is also the lock of a payment number's allocation).
#include "PaymentsData.h"

#include "Connection.h"
#include "DbError.h"
#include "Formats.h"
#include "RecordStamp.h"
#include "Recordset.h"
#include "Transaction.h"

namespace database::payments {

namespace {

// A position past the end of the list reads as empty text, so a caller may leave off trailing
// arguments. fromCallerOrder relies on this in every layout.
QString textAt(const QVariantList& args, int i) { return i < args.size() ? db::Recordset::toText(args[i]) : QString(); }
// Keeps only the day of the value; a missing argument gives a null QDate.
QDate dateAt(const QVariantList& args, int i) {
    return i < args.size() ? db::Recordset::toDateTime(args[i]).date() : QDate();
}
Money moneyAt(const QVariantList& args, int i) { return i < args.size() ? Money::fromVariant(args[i]) : Money(); }
// Blank or non-numeric text gives 0, which editPayment refuses: " 2 " becomes 2, "x" becomes 0.
int orderAt(const QVariantList& args, int i) { return textAt(args, i).trimmed().toInt(); }
/// A tax sent as text by the FOY screens: "" (or nothing) is no tax given.
std::optional<Money> taxTextAt(const QVariantList& args, int i) {
    // The blank test runs on the text because "no tax given" and "a tax of zero" must stay apart:
    // "" gives nullopt and editPayment keeps the stored tax, while "0" gives a zero amount that
    // overwrites it.
    if (textAt(args, i).trimmed().isEmpty()) return std::nullopt;
    return moneyAt(args, i);
}

}  // namespace

// Turns a caller's positional list into a Payment. Positions 0 (claim key) and 1 (amount) are
// common to every layout; from position 2 on, the meaning depends on `order`, so a wrong
// CallerOrder puts values into the wrong fields without an error. The stamp is not among the
// arguments and keeps Payment's default.
Payment fromCallerOrder(CallerOrder order, const QVariantList& a) {
    Payment p;
    p.idNum = textAt(a, 0).trimmed();
    p.amount = moneyAt(a, 1);
    switch (order) {
        case CallerOrder::Insert:
            p.orNumber = textAt(a, 2), p.tax = moneyAt(a, 3), p.datePaid = dateAt(a, 4), p.user = textAt(a, 5);
            break;
        case CallerOrder::InsertTaxLast:
            // A blank tax stays unset here, and insertPayment then stores it as zero.
            p.datePaid = dateAt(a, 2), p.orNumber = textAt(a, 3), p.user = textAt(a, 4), p.tax = taxTextAt(a, 5);
            break;
        case CallerOrder::Edit:
        case CallerOrder::EditTaxLast:
            // Both edit layouts agree on positions 0 to 6. Only EditTaxLast carries a tax, at
            // position 7; for Edit the tax is not assigned.
            p.datePaid = dateAt(a, 2), p.orNumber = textAt(a, 3), p.oldOrNumber = textAt(a, 4), p.user = textAt(a, 5);
            p.order = orderAt(a, 6);
            if (order == CallerOrder::EditTaxLast) p.tax = taxTextAt(a, 7);
            break;
        case CallerOrder::EditBatch:
            // Here the tax sits between the receipt number and the old receipt number, which moves
            // the user to 6 and the order to 7. It is read with moneyAt, so it counts as given
            // even when blank, and editPayment will write it.
            p.datePaid = dateAt(a, 2), p.orNumber = textAt(a, 3), p.tax = moneyAt(a, 4), p.oldOrNumber = textAt(a, 5);
            p.user = textAt(a, 6), p.order = orderAt(a, 7);
            break;
    }
    return p;
}

// The tax stands at position 2, where CallerOrder::Insert expects the receipt number, so this list
// must not be passed back through fromCallerOrder. An unset tax goes out as zero, just as
// insertPayment stores it.
QVariantList insertArguments(const Payment& p) {
    return {p.idNum, db::money(p.amount), db::money(p.tax.value_or(Money())), dates::toDb(p.datePaid), p.orNumber,
            p.user};
}

// The payment's order comes second and its stamp last, unlike the edit layouts of fromCallerOrder.
// An unset tax is sent as empty text rather than zero, so the receiver can still tell "leave the
// tax alone" from "set it to zero".
QVariantList editArguments(const Payment& p) {
    return {p.idNum,
            p.order,
            db::money(p.amount),
            p.tax ? db::money(*p.tax) : QVariant(QString()),
            dates::toDb(p.datePaid),
            p.orNumber,
            p.oldOrNumber,
            p.user,
            p.stamp};
}

// Adds a payment under the claim's next free number and answers that number. Numbers count per
// claim from 1, and the next one is the highest plus one: with 1, 2 and 4 stored the new payment
// gets 5. Gaps are not filled, but deleting the highest payment makes its number available again.
int insertPayment(db::Connection& c, const Payment& p) {
    const QString caller = QStringLiteral("Medic_InsertPayment");
    const QString key = p.idNum.trimmed();
    // The lock, the reading of the highest number and the INSERT must share one transaction. If
    // the lock ended earlier, two sessions could read the same maximum and allocate the same
    // number.
    db::Transaction t(c, caller, db::Transaction::Allocation);
    // the claim's row is the lock of its numbers; a payment of a key without a claim row locks the table
    const bool claimLocked =
        !c.query(QStringLiteral("SELECT IDNum FROM Medicare.tbMedPatient WHERE IDNum = ?") + c.dialect().forUpdate(),
                 {key}, caller)
             .isEmpty();
    // Selecting a row that does not exist gives no claim row to hold, so another session could
    // allocate at the same time; the whole payment table is locked instead.
    if (!claimLocked) lockPaymentsForWrite(c, caller);
    // MAX over no rows is NULL, which COALESCE turns into 0, so a claim's first payment gets 0 + 1
    // = 1. This must run after the lock above.
    const int order =
        c.query(QStringLiteral(
                    "SELECT COALESCE(MAX(PaymentOrder), 0) + 1 AS n FROM Medicare.tbMedPayment WHERE IDNum = ?"),
                {key}, caller)
            .integer(QStringLiteral("n"), 1);
    // A new row starts at ChangeStamp 0 and editPayment raises it by one with each change. The
    // user is bound twice, for UserID and ChangedBy. The server's time is an SQL expression, so it
    // is joined into the text and has no placeholder.
    c.execute(QStringLiteral(
                  "INSERT INTO Medicare.tbMedPayment (IDNum, PaymentOrder, ORNumber, Amount, Tax, DatePaid, UserID, "
                  "ChangeStamp, ChangedBy, ChangedAt) VALUES (?, ?, ?, ?, ?, ?, ?, 0, ?, ") +
                  c.dialect().serverNow() + QStringLiteral(")"),
              {key, order, p.orNumber.trimmed(), db::money(p.amount), db::money(p.tax.value_or(Money())),
               dates::toDb(p.datePaid), p.user, p.user},
              caller);
    t.commit();
    return order;
}

// Changes one payment, found by claim key and order. Amount, date and user are always written; tax
// and receipt number only when given. With a stamp of 0 or more the change succeeds only if nobody
// has edited the row since that stamp was read; otherwise a RecordChangedError is thrown and
// nothing is committed.
void editPayment(db::Connection& c, const Payment& p) {
    const QString caller = QStringLiteral("Medic_EditPayment");
    const QString key = p.idNum.trimmed();
    // insertPayment numbers from 1, and orderAt answers 0 for a blank or unreadable order, so 0 or
    // less means the caller named no payment.
    if (p.order <= 0)
        throw db::DbError(QStringLiteral("The payment to change was not named by its order."), {}, {}, caller);
    db::Transaction t(c, caller);
    QString sql =
        QStringLiteral(
            "UPDATE Medicare.tbMedPayment SET Amount = ?, DatePaid = ?, UserID = ?, ChangeStamp = ChangeStamp + 1, "
            "ChangedBy = ?, ChangedAt = ") +
        c.dialect().serverNow();
    // The values are bound by position: each optional piece of SQL below must add its value in the
    // same step, and the WHERE values must come after all SET values.
    QVariantList params{db::money(p.amount), dates::toDb(p.datePaid), p.user, p.user};
    // An unset tax keeps the stored one; a given zero overwrites it.
    if (p.tax) {
        sql += QStringLiteral(", Tax = ?");
        params << db::money(*p.tax);
    }
    // A blank receipt number means "unchanged", so this method cannot clear a stored number.
    if (!p.orNumber.trimmed().isEmpty()) {
        sql += QStringLiteral(", ORNumber = ?");
        params << p.orNumber.trimmed();
    }
    sql += QStringLiteral(" WHERE IDNum = ? AND PaymentOrder = ?");
    params << key << p.order;
    // Zero is a real stamp, that of a payment never edited, so only a negative one switches the
    // check off. Example: the caller read stamp 3, another user saved and made it 4; "ChangeStamp
    // = 3" then matches no row and the update counts 0.
    if (p.stamp >= 0) {
        sql += QStringLiteral(" AND ChangeStamp = ?");
        params << p.stamp;
    }
    // No row written means either that the payment is gone or that its stamp has moved on. The
    // second query tells the two apart, and for a changed row it supplies who changed it and when.
    if (c.execute(sql, params, caller) == 0) {
        const db::Recordset now =
            c.query(QStringLiteral(
                        "SELECT ChangedBy, ChangedAt FROM Medicare.tbMedPayment WHERE IDNum = ? AND PaymentOrder = ?"),
                    {key, p.order}, caller);
        const database::stamps::RecordKind payment{QStringLiteral("Payment %1 of claim %2").arg(p.order).arg(key),
                                                   QStringLiteral("changes"), QStringLiteral("the payment"), false};
        // The row no longer exists, so there is no user or time to report; the `true` marks this
        // case, against `false` for a changed row below.
        if (now.isEmpty()) throw database::stamps::RecordChangedError(payment, {}, {}, {}, true, caller);
        throw database::stamps::RecordChangedError(payment, now.text(QStringLiteral("ChangedBy")).trimmed(), {},
                                                   now.dateTime(QStringLiteral("ChangedAt")), false, caller);
    }
    t.commit();
}

// Deletes the claim's payments under one receipt number. An `order` of 0 or less removes all of
// them; a positive one narrows it to that payment. Answers the rows deleted, and 0 is not treated
// as an error.
int deletePayments(db::Connection& c, const QString& idNum, const QString& orNumber, int order) {
    QString sql = QStringLiteral("DELETE FROM Medicare.tbMedPayment WHERE IDNum = ? AND ORNumber = ?");
    QVariantList params{idNum.trimmed(), orNumber.trimmed()};
    if (order > 0) {
        sql += QStringLiteral(" AND PaymentOrder = ?");
        params << order;
    }
    return c.execute(sql, params, QStringLiteral("Medic_DeletePayments"));
}

// The refund lives on the claim's own row, so a claim holds one refund at a time. Each call
// replaces all six columns; amounts are not added to the earlier ones, so the caller must pass the
// complete refund.
void updatePaymentRefund(db::Connection& c, const Refund& r) {
    const QString caller = QStringLiteral("Medic_UpdatePaymentRefund");
    const int rows =
        c.execute(QStringLiteral("UPDATE Medicare.tbMedPatient SET isRefunded = ?, RefundDate = ?, TotalRefunded = ?, "
                                 "VoucherNum = ?, DebitMemo = ?, DoctorRefunded = ? WHERE IDNum = ?"),
                  {r.refunded ? 1 : 0, dates::toDb(r.date), db::money(r.amount), r.voucher.trimmed(),
                   r.debitMemo.trimmed(), db::money(r.doctorRefunded), r.idNum.trimmed()},
                  caller);
    // An UPDATE that matches nothing is no database error, so the row count is the only sign that
    // the claim is missing.
    if (rows == 0)
        throw db::DbError(QStringLiteral("Claim %1 is not stored; the refund was not saved.").arg(r.idNum.trimmed()),
                          {}, {}, caller);
}

// Sets the over payment of a single payment in RefundAmount, the column that overPayments totals
// per claim. It replaces the earlier value, and throws when that claim and order match no row.
void updateOverPayment(db::Connection& c, const QString& idNum, int order, Money overPayment) {
    const QString caller = QStringLiteral("frmPaymentBatchEntry.cmdSave_Click");
    const int rows = c.execute(
        QStringLiteral("UPDATE Medicare.tbMedPayment SET RefundAmount = ? WHERE IDNum = ? AND PaymentOrder = ?"),
        {db::money(overPayment), idNum.trimmed(), order}, caller);
    if (rows == 0)
        throw db::DbError(QStringLiteral("Payment %1 of claim %2 is not stored; the over payment was not saved.")
                              .arg(order)
                              .arg(idNum.trimmed()),
                          {}, {}, caller);
}

// There is no claim in the condition: every payment under the receipt number gets the new date,
// whichever claim it belongs to. Answers the rows written.
int updateAllPaymentsWithOR(db::Connection& c, const QDate& datePaid, const QString& orNumber) {
    return c.execute(QStringLiteral("UPDATE Medicare.tbMedPayment SET DatePaid = ? WHERE ORNumber = ?"),
                     {dates::toDb(datePaid), orNumber.trimmed()}, QStringLiteral("Medic_UpdateAllPaymentsWithOR"));
}

// A dialect that has no such statement answers an empty text, and then nothing is run.
// insertPayment calls this inside its transaction, before it reads the highest number.
void lockPaymentsForWrite(db::Connection& c, const QString& caller) {
    const QString lock = c.dialect().lockTableForWrite(QStringLiteral("Medicare.tbMedPayment"));
    if (!lock.isEmpty()) c.execute(lock, {}, caller);
}

// Looks within one claim only; the same receipt number on another claim does not count. Both
// values are trimmed, as insertPayment stores them.
bool hasReceipt(db::Connection& c, const QString& idNum, const QString& orNumber) {
    return !c.query(QStringLiteral("SELECT IDNum FROM Medicare.tbMedPayment WHERE IDNum = ? AND ORNumber = ?"),
                    {idNum.trimmed(), orNumber.trimmed()}, QStringLiteral("frmPayment.ORExists"))
                .isEmpty();
}

// With several payments of the same amount the lowest order wins. A stored Null order reads as 0,
// while nullopt means that no payment has this amount. The key is compared as given, without
// trimming.
std::optional<int> orderOfAmount(db::Connection& c, const QString& idNum, Money amount, const QString& caller) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT COALESCE(PaymentOrder, 0) AS PaymentOrder FROM Medicare.tbMedPayment "
                               "WHERE IDNum = ? AND Amount = ? ORDER BY PaymentOrder"),
                {idNum, db::money(amount)}, caller);
    if (rs.isEmpty()) return std::nullopt;
    return rs.integer(QStringLiteral("PaymentOrder"));
}

// Totals the receipt over all claims; receiptUsed also adds the doctors' payments and can leave
// one claim out.
Money receiptPayments(db::Connection& c, const QString& orNumber) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT COALESCE(SUM(COALESCE(Amount, 0)), 0) AS Amount FROM Medicare.tbMedPayment "
                               "WHERE ORNumber = ?"),
                {orNumber.trimmed()}, QStringLiteral("frmPaymentBatchEntry.GetPayment"));
    return rs.isEmpty() ? Money() : rs.money(QStringLiteral("Amount"));
}

// SUM answers a row even when nothing matches, so zero can mean a missing payment as well as a
// zero amount. storedPayment tells the two apart.
Money paymentAmount(db::Connection& c, const QString& idNum, int order, const QString& orNumber) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT COALESCE(SUM(COALESCE(Amount, 0)), 0) AS Amount "
                               "FROM Medicare.tbMedPayment WHERE IDNum = ? AND PaymentOrder = ? "
                               "AND ORNumber = ?"),
                {idNum.trimmed(), order, orNumber.trimmed()}, QStringLiteral("frmPaymentBatchEntry.LoadORAmount"));
    return rs.isEmpty() ? Money() : rs.money(QStringLiteral("Amount"));
}

// Adds up each part over all the claim's payments, zero where there are none. The results fill
// SplitTotals by position, so the order of the returned values must follow its fields.
SplitTotals splitTotals(db::Connection& c, const QString& idNum) {
    const db::Recordset rs = c.query(
        QStringLiteral("SELECT COALESCE(SUM(COALESCE(RoomBoardAmt, 0)), 0) AS RA, "
                       "COALESCE(SUM(COALESCE(DrugAmt, 0)), 0) AS Drug, "
                       "COALESCE(SUM(COALESCE(OthersAmt, 0)), 0) AS Others, "
                       "COALESCE(SUM(COALESCE(ORAmt, 0)), 0) AS ORA FROM Medicare.tbMedPayment WHERE IDNum = ?"),
        {idNum.trimmed()}, QStringLiteral("frmPaymentBatchEntry.Load_Allocated_PHIC"));
    if (rs.isEmpty()) return {};
    return {rs.money(QStringLiteral("RA")), rs.money(QStringLiteral("Drug")), rs.money(QStringLiteral("Others")),
            rs.money(QStringLiteral("ORA"))};
}

// The sum alone would be 0 both for a claim without payments and for one without over payments;
// COUNT separates them, and only the first answers nullopt.
std::optional<Money> overPayments(db::Connection& c, const QString& idNum) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT COUNT(*) AS n, COALESCE(SUM(COALESCE(RefundAmount, 0)), 0) AS Amount "
                               "FROM Medicare.tbMedPayment WHERE IDNum = ?"),
                {idNum.trimmed()}, QStringLiteral("frmPaymentBatchEntry.LoadPatientClaim"));
    if (rs.isEmpty() || rs.integer(QStringLiteral("n")) == 0) return std::nullopt;
    return rs.money(QStringLiteral("Amount"));
}

// Reads one payment with its split. Without `order`, several payments under the same receipt
// number resolve to the one with the lowest order.
std::optional<StoredPayment> storedPayment(db::Connection& c, const QString& idNum, const QString& orNumber,
                                           std::optional<int> order, const QString& caller) {
    QString sql = QStringLiteral(
        "SELECT RoomBoardAmt, DrugAmt, OthersAmt, ORAmt, Tax, APVNum, Amount, RefundAmount, PaymentOrder, "
        "ChangeStamp FROM Medicare.tbMedPayment WHERE IDNum = ? AND ORNumber = ?");
    QVariantList params{idNum.trimmed(), orNumber.trimmed()};
    if (order) {
        sql += QStringLiteral(" AND PaymentOrder = ?");
        params << *order;
    }
    const db::Recordset rs = c.query(sql + QStringLiteral(" ORDER BY PaymentOrder"), params, caller);
    if (rs.isEmpty()) return std::nullopt;
    StoredPayment p;
    p.roomBoard = rs.money(QStringLiteral("RoomBoardAmt"));
    p.drugs = rs.money(QStringLiteral("DrugAmt"));
    p.others = rs.money(QStringLiteral("OthersAmt"));
    p.operatingRoom = rs.money(QStringLiteral("ORAmt"));
    p.tax = rs.money(QStringLiteral("Tax"));
    p.amount = rs.money(QStringLiteral("Amount"));
    p.refundAmount = rs.money(QStringLiteral("RefundAmount"));
    p.voucher = rs.text(QStringLiteral("APVNum"));
    p.order = rs.integer(QStringLiteral("PaymentOrder"));
    // Handing this stamp on in Payment::stamp lets editPayment refuse the change if someone else
    // has edited the payment in the meantime.
    p.stamp = rs.integer(QStringLiteral("ChangeStamp"), 0);
    return p;
}

// First means the lowest PaymentOrder, not the earliest DatePaid. Null amounts read as zero; a
// claim without payments gives nullopt.
std::optional<AmountAndTax> firstPayment(db::Connection& c, const QString& idNum) {
    const db::Recordset rs = c.query(
        QStringLiteral("SELECT COALESCE(Amount, 0) AS Amount, COALESCE(Tax, 0) AS Tax FROM Medicare.tbMedPayment "
                       "WHERE IDNum = ? ORDER BY PaymentOrder"),
        {idNum.trimmed()}, QStringLiteral("frmDoctorListPatient.GetHospitalPayment"));
    if (rs.isEmpty()) return std::nullopt;
    return AmountAndTax{rs.money(QStringLiteral("Amount")), rs.money(QStringLiteral("Tax"))};
}

// nullopt means that the claim has no row. A claim with nothing refunded still answers, with zero
// amounts and empty texts in place of Nulls.
std::optional<StoredRefund> refundOf(db::Connection& c, const QString& idNum) {
    const db::Recordset rs = c.query(
        QStringLiteral("SELECT COALESCE(TotalRefunded, 0) AS TotalRefunded, COALESCE(VoucherNum, '') AS VoucherNum, "
                       "COALESCE(DebitMemo, '') AS DebitMemo, COALESCE(DoctorRefunded, 0) AS DoctorRefunded "
                       "FROM Medicare.tbMedPatient WHERE IDNum = ?"),
        {idNum}, QStringLiteral("frmPaymentList.TotalRefunded"));
    if (rs.isEmpty()) return std::nullopt;
    return StoredRefund{rs.money(QStringLiteral("TotalRefunded")), rs.money(QStringLiteral("DoctorRefunded")),
                        rs.text(QStringLiteral("VoucherNum")), rs.text(QStringLiteral("DebitMemo"))};
}

int deletePettyCash(db::Connection& c, const QString& idNum, const QString& caller) {
    return c.execute(QStringLiteral("DELETE FROM Medicare.tbmedpettycash WHERE IDNum = ?"), {idNum.trimmed()}, caller);
}

// Lists codes and descriptions only; the text of a format is read one at a time through
// documentFormat.
db::Recordset documentFormats(db::Connection& c, const QString& caller) {
    return c.query(QStringLiteral("SELECT code, Description FROM Medicare.tbMedDefaultDocument ORDER BY code"), {},
                   caller);
}

// nullopt is an unknown code; a known code whose document is empty still answers a text.
std::optional<QString> documentFormat(db::Connection& c, const QString& code, const QString& caller) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT Document FROM Medicare.tbMedDefaultDocument WHERE code = ?"), {code}, caller);
    if (rs.isEmpty()) return std::nullopt;
    return rs.text(QStringLiteral("Document"));
}

// Only updates: a code that is not in the table is not added, and the answer 0 is the sign that
// nothing was saved.
int saveDocumentFormat(db::Connection& c, const QString& code, const QString& document, const QString& caller) {
    return c.execute(QStringLiteral("UPDATE Medicare.tbMedDefaultDocument SET Document = ? WHERE code = ?"),
                     {document, code}, caller);
}

std::optional<QString> underpaymentLetter(db::Connection& c, const QString& idNum, const QString& caller) {
    const db::Recordset rs = c.query(
        QStringLiteral("SELECT Document FROM Medicare.tbMedLetterOfUnderpaid WHERE IDNum = ?"), {idNum}, caller);
    if (rs.isEmpty()) return std::nullopt;
    return rs.text(QStringLiteral("Document"));
}

// How much of a receipt is already spent, over the claims' payments and the doctors' payments
// together. Example: claims of 1000 and 500 plus a doctor's 300 give 1800; excluding the claim of
// 500, which has no doctor's payment here, gives 1300. An exclusion removes that claim from both
// tables, so a claim being edited need not count against itself.
Money receiptUsed(db::Connection& c, const QString& orNumber, const QString& excludeIdNum) {
    const QString receipt = orNumber.trimmed();
    const QString exclude = excludeIdNum.trimmed();
    QString claims = QStringLiteral("SELECT COALESCE(SUM(Amount), 0) FROM Medicare.tbMedPayment WHERE ORNumber = ?");
    QString doctors = QStringLiteral("SELECT COALESCE(SUM(Payment), 0) FROM Medicare.tbMedDoctors WHERE OrNumber = ?");
    QVariantList params{receipt, receipt};
    if (!exclude.isEmpty()) {
        claims += QStringLiteral(" AND NOT IDNum = ?");
        doctors += QStringLiteral(" AND NOT IDNum = ?");
        // The values follow the placeholders as they stand in the joined statement: receipt and
        // exclusion for the claims, then the same pair for the doctors.
        params = {receipt, exclude, receipt, exclude};
    }
    // Each part has its own COALESCE because NULL plus a number is NULL: a receipt used in only
    // one of the tables would otherwise lose its total.
    const db::Recordset rs = c.query(QStringLiteral("SELECT (%1) + (%2) AS Amount").arg(claims, doctors), params,
                                     QStringLiteral("GetORPaymentTotal"));
    return rs.isEmpty() ? Money() : rs.money(QStringLiteral("Amount"));
}

// Looks a receipt up in the cashier's records; `book` selects the table and which rows count.
// Without a match the result is a default CashReceipt. The receipt number is compared as given,
// without trimming.
CashReceipt cashReceipt(db::Connection& c, ReceiptBook book, const QString& orNumber, const QString& accountNum) {
    QString sql;
    QVariantList params{orNumber};
    switch (book) {
        case ReceiptBook::LumpSum:
            sql = QStringLiteral("SELECT Amount FROM Billing.tbCashLumpSum WHERE RefNum = ?");
            break;
        case ReceiptBook::CashPayments:
            sql = QStringLiteral(
                "SELECT Amount FROM Billing.tbCashORMaster WHERE RefNum = ? AND RevenueID IN ('MU', 'PM') AND IDNum = "
                "'CASH'");
            break;
        case ReceiptBook::ProfessionalFees:
            sql = QStringLiteral(
                "SELECT Amount FROM Billing.tbCashORMaster WHERE RefNum = ? AND RevenueID = 'CP' AND IDNum = 'P12'");
            break;
        case ReceiptBook::CheckAmount:
            // The check's amount is renamed to Amount so that the shared reading below works for
            // every book.
            sql = QStringLiteral(
                "SELECT COALESCE(CheckAmount, 0) AS Amount FROM Billing.tbCashORMaster WHERE RefNum = ?");
            break;
        case ReceiptBook::InsurerAccounts:
            sql = QStringLiteral(
                "SELECT Amount FROM Billing.tbCashORMaster WHERE RefNum = ? "
                "AND IDNum IN ('PHIC', 'PHGS', 'PHOW', 'PHIC-SSS', 'PHIC-GSI', 'PHIC-OWW', ?)");
            // Only this statement has a second placeholder, for the company's own account beside
            // the fixed insurer accounts, so the value is added here and not for the other books.
            params << accountNum;
            break;
    }
    const db::Recordset rs = c.query(sql, params, QStringLiteral("ValidateORNumber"));
    if (rs.isEmpty()) return {};
    CashReceipt r;
    r.found = true;
    // A receipt with a Null amount still counts as found; its amount then keeps CashReceipt's
    // default.
    if (!rs.isNull(QStringLiteral("Amount"))) r.amount = rs.money(QStringLiteral("Amount"));
    return r;
}

// Lists the claim's payments by ascending order, and an empty list when there are none.
// ChangeStamp is not read, so each Payment keeps its default stamp; an edit that needs the check
// for other users' changes must take the stamp from storedPayment.
QList<Payment> claimPayments(db::Connection& c, const QString& idNum) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT PaymentOrder, ORNumber, DatePaid, Amount, Tax FROM Medicare.tbMedPayment "
                               "WHERE IDNum = ? ORDER BY PaymentOrder"),
                {idNum}, QStringLiteral("ClaimLibrary.OpenClaim payments"));
    QList<Payment> payments;
    for (int r = 0; r < rs.rowCount(); ++r) {
        Payment p;
        p.idNum = idNum;
        p.order = rs.at(r, QStringLiteral("PaymentOrder")).toInt();
        p.orNumber = db::Recordset::toText(rs.at(r, QStringLiteral("ORNumber")));
        p.datePaid = db::Recordset::toDateTime(rs.at(r, QStringLiteral("DatePaid"))).date();
        p.amount = Money::fromVariant(rs.at(r, QStringLiteral("Amount")));
        // The tax is always set here, even from a Null column, so passing this Payment to
        // editPayment writes the tax as well.
        p.tax = Money::fromVariant(rs.at(r, QStringLiteral("Tax")));
        payments << p;
    }
    return payments;
}

// Blanks and case are ignored on both sides, so " ab12 " finds "AB12". The answer carries the
// number as stored, not as typed.
std::optional<CompanyAccount> companyAccount(db::Connection& c, const QString& accountNumber) {
    const db::Recordset rs =
        c.query(QStringLiteral(
                    "SELECT AccountNum, Company FROM Patient_Data.tbCompanyAccount WHERE UPPER(TRIM(AccountNum)) = ?"),
                {accountNumber.trimmed().toUpper()}, QStringLiteral("CodeSearch.SearchListing"));
    if (rs.isEmpty()) return std::nullopt;
    return CompanyAccount{rs.text(QStringLiteral("AccountNum")), rs.text(QStringLiteral("Company"))};
}

}  // namespace database::payments
