// The batch payment entry without widgets.
#include "PaymentBatch.h"

#include "AuditLog.h"
#include "ClaimDoctorsData.h"
#include "ComputedAmountsData.h"
#include "Connection.h"
#include "Formats.h"
#include "Globals.h"
#include "PaymentsCore.h"
#include "PaymentsData.h"
#include "PaymentsOptions.h"
#include "Transaction.h"
#include "modLookup.h"

namespace payments::batch {

namespace {

// Records insurer payments for several claims under one receipt and works out what is left of it.
// The list procedures' results pass through rowsOf into ListRow values, which listTotal and
// listRemaining add up without going back to the database. receiptRemaining sets such sums against
// the cashier's amount, and saveBatch runs it again once it holds the payments' lock. The order
// and stamp read by loadBatchPayment have to come back in BatchSave, because an update finds and
// checks its payment by them.
QVector<ListRow> rowsOf(const db::Recordset& rs) {
    QVector<ListRow> rows;
    for (int r = 0; r < rs.rowCount(); ++r) {
        const auto cell = [&](int col) { return db::Recordset::toText(rs.at(r, col)); };
        // Column 0 is the list's blank column, so the cells start at 1. The order sits in column
        // 8, and a result without that column leaves it at 0.
        ListRow row{cell(1), cell(2), cell(3), cell(4), cell(5), cell(6), cell(7), 0};
        if (rs.columnCount() > 8) row.order = rs.at(r, 8).toInt();
        rows.append(row);
    }
    return rows;
}

}  // namespace

std::optional<ValidReceipt> ValidateOR(const QString& receipt) {
    const db::Recordset rs =
        db::shared().call(QStringLiteral("Medicare..Medic_ValidateORPayment"), {receipt.trimmed()});
    if (rs.isEmpty()) return std::nullopt;
    return ValidReceipt{rs.text(QStringLiteral("ORNumber")).trimmed(), rs.date(QStringLiteral("DatePaid"))};
}

QVector<ListRow> LoadORListPayments(const QString& receipt, const QDate& datePaid) {
    return rowsOf(db::shared().call(QStringLiteral("Medicare..Medic_LoadListORPayment"),
                                    {receipt.trimmed(), dates::toDb(datePaid)}));
}

QVector<ListRow> searchList(const QString& receipt, const QString& filter) {
    return rowsOf(db::shared().call(QStringLiteral("Medicare..Medic_LoadListORPayment_Search"),
                                    {receipt.trimmed(), filter.trimmed()}));
}

Money LoadORPFPayment(const QString& receipt) {
    const db::Recordset rs = db::shared().call(QStringLiteral("Medicare..Medic_LoadORPFPayment"), {receipt.trimmed()});
    return rs.isEmpty() ? Money() : rs.money(QStringLiteral("PFClaim"));
}

// The sum starts from the doctors' fees. A cell that readWhole rejects counts as 0, so fees of
// 500.00 with cells "1,000.00" and "abc" give 1,500.00.
Money listTotal(const QVector<ListRow>& rows, Money doctorFees) {
    Money total = doctorFees;
    for (const ListRow& r : rows)
        if (!r.idNum.trimmed().isEmpty()) total += readWhole(r.amount).value_or(Money());
    return total;
}

Money listRemaining(Money receiptAmount, const QVector<ListRow>& rows, Money doctorFees) {
    Money spent = doctorFees;
    for (const ListRow& r : rows)
        if (!r.idNum.trimmed().isEmpty()) spent += boxAmount(r.claim);
    return receiptAmount - spent;
}

// Each allowance is taken off its own payments before they are subtracted: 5,000.00 for claims
// counts as 4,999.00 (allowance 1.00) and 1,000.00 for doctors as 998.00 (allowance 2.00).
Money wamRemaining(Money receiptAmount, Money claimPayments, Money doctorPayments) {
    const Money doctors = doctorPayments.times(0.2 / 100);
    const Money claims = claimPayments.times(0.02 / 100);
    return receiptAmount - (claimPayments - claims) - (doctorPayments - doctors);
}

Money receiptClaimPayments(const QString& receipt) {
    return database::payments::receiptPayments(db::shared(), receipt);
}

Money receiptDoctorPayments(const QString& receipt) {
    return database::claimdoctors::receiptDoctorPayments(db::shared(), receipt);
}

Money receiptRemaining(const QString& receipt, const QString& exceptIdNum, int exceptOrder) {
    const std::optional<Money> held = cashierAmount(receipt);
    if (!held) return Money();  // a receipt the cashier does not hold: nothing of it to spend
    const Money amount = *held;
    const QString key = exceptIdNum.trimmed();
    if (paymentsOptions().remainingWithAllowances) {
        Money claims = receiptClaimPayments(receipt);
        // The sum under the receipt includes the payment being updated, so its stored amount is
        // taken out here; the list branch below drops its row instead.
        if (!key.isEmpty()) claims -= database::payments::paymentAmount(db::shared(), key, exceptOrder, receipt);
        return wamRemaining(amount, claims, receiptDoctorPayments(receipt));
    }
    QVector<ListRow> rows = LoadORListPayments(receipt, QDate());
    if (!key.isEmpty())
        rows.erase(std::remove_if(rows.begin(), rows.end(),
                                  [&](const ListRow& r) { return r.idNum.trimmed() == key && r.order == exceptOrder; }),
                   rows.end());
    return listRemaining(amount, rows, LoadORPFPayment(receipt));
}

Money entryTotal(const Split& split, Money overPayment) { return split.categories() + overPayment; }

Money storedAmount(Money paymentBox, Money tax) { return paymentBox - tax; }

// This test is separate from the id limit in totalClaim: a listed package with id 12 is a package
// claim here, yet its total still comes from the breakdown.
bool isPackageClaim(const QString& idNum) { return database::computed::hasListedPackage(db::shared(), idNum); }

Money totalClaim(const QString& idNum, Money breakdownFive) {
    const QString key = idNum.trimmed();
    const long package = modLookup::GetPackageID(key);
    // Id 30 itself, like any lower id, takes the breakdown route at the end. Above it,
    // breakdownFive is ignored and both package amounts are multiplied in centavos.
    if (package > 30) {
        const Money first = LoadPackage(QString::number(package));
        const Money second = LoadPackageClaims(QString::number(modLookup::GetSecondaryPackageID(key)));
        return Money::fromCentavos(first.centavos() * modLookup::GetFirstMultiplier(key) +
                                   second.centavos() * modLookup::GetSecondMultiplier(key));
    }
    return breakdownFive + modLookup::GetMedicarePF(key);
}

// The base depends on the kind of claim: at 2%, a package claim with a total of 50,000.00 gives
// 1,000.00 whatever its four categories add up to, and a claim without a package never looks at
// totalClaimAmount.
Money autoComputeTax(bool packageClaim, Money breakdownFour, Money totalClaimAmount) {
    if (!packageClaim) return paymentTax(breakdownFour);
    if (!paymentsOptions().withholdingTax) return Money();
    return paymentTax(totalClaimAmount);
}

std::optional<Split> proposedAllocation(const QString& idNum) {
    const std::optional<Split> shares = GetPaymentAllocation(idNum);
    if (!shares) return std::nullopt;
    const database::payments::SplitTotals paid = database::payments::splitTotals(db::shared(), idNum);
    Split s = *shares;
    // Each category is reduced on its own and none is held at zero: a share of 8,000.00 with
    // 5,000.00 already paid proposes 3,000.00, and one paid beyond its share comes out negative.
    s.roomBoard -= paid.roomBoard;
    s.drugs -= paid.drugs;
    s.others -= paid.others;
    s.operatingRoom -= paid.operatingRoom;
    // GetPaymentAllocation worked out its tax on the full shares, which no longer fits the reduced
    // ones, so it is cleared.
    s.tax = Money();
    return s;
}

std::optional<Money> storedOverPayment(const QString& idNum) {
    return database::payments::overPayments(db::shared(), idNum);
}

std::optional<BatchPayment> loadBatchPayment(const QString& idNum, const QString& receipt) {
    // No order is passed, since the batch knows the payment only by claim and receipt; the order
    // found is handed back for the update.
    const std::optional<database::payments::StoredPayment> stored = database::payments::storedPayment(
        db::shared(), idNum, receipt, std::nullopt, QStringLiteral("frmPaymentBatchEntry.LoadPaymentDetails"));
    if (!stored) return std::nullopt;
    BatchPayment p;
    p.split = storedSplit(*stored);
    p.voucher = stored->voucher;
    p.amount = stored->amount;
    p.overPayment = stored->refundAmount;
    p.order = stored->order;
    p.stamp = stored->stamp;
    return p;
}

std::optional<Money> readWhole(const QString& text) { return refundAmount(text); }

BatchOutcome saveBatch(const BatchSave& s) {
    namespace writer = database::payments;
    const QString caller = QStringLiteral("frmPaymentBatchEntry.cmdSave_Click");
    const QString key = s.idNum.trimmed();
    const QString receipt = s.receipt.trimmed();
    db::Connection& c = db::shared();
    db::Transaction t(c, caller, db::Transaction::Allocation);
    // The lock comes before the remaining amount and the duplicate check are read. Taken later,
    // two workstations could both see the same money unspent, or both find the claim unpaid.
    lockPayments(c, caller);
    BatchOutcome out;
    const Money remaining = receiptRemaining(receipt, s.update ? key : QString(), s.update ? s.order : 0);
    // Only a remaining of exactly zero stops the save; a payment larger than a positive remaining
    // goes through. A receipt the cashier does not hold also ends here, because receiptRemaining
    // answers 0 for it.
    if (remaining.isZero() && s.payment >= remaining) {
        t.rollback();
        out.result = BatchOutcome::ReceiptUsedUp;
        return out;
    }
    writer::Payment p;
    p.idNum = key;
    // The tax comes off before storing: a box of 1,000.00 with tax 20.00 is stored as 980.00 plus
    // its tax of 20.00.
    p.amount = storedAmount(s.payment, s.split.tax);
    p.tax = s.split.tax;
    p.datePaid = s.datePaid;
    p.orNumber = receipt;
    p.user = s.user;
    if (!s.update) {
        // Unlike the single entry, the batch offers no confirmed reuse: a claim that already has a
        // payment under the receipt can only be changed by an update.
        if (ORExists(key, receipt)) {
            t.rollback();
            out.result = BatchOutcome::AlreadyPaid;
            return out;
        }
        out.order = writer::insertPayment(c, p);
    } else {
        p.order = s.order;
        p.stamp = s.stamp;
        writer::editPayment(c, p);
        out.order = s.order;
    }
    database::writeAuditRow(c, s.user, QStringLiteral("Click Save Payment By Batch"), key, caller);
    // This needs out.order, so it has to follow the insert or the edit. The two extra values are
    // positional: over payment first, then the net amount.
    writeSplit(c, QStringLiteral("Medicare..Medic_UpdatePaymentRoomDrugOthers_Batch"), key, receipt, s.split,
               s.datePaid, s.user, out.order, s.voucher, {db::money(s.overPayment), db::money(p.amount)});
    writer::updateOverPayment(c, key, out.order, s.overPayment);
    t.commit();
    out.result = BatchOutcome::Saved;
    return out;
}

int deleteBatch(const QString& idNum, const QString& receipt, int order, const QString& searchedIdNum,
                const QString& user) {
    const QString caller = QStringLiteral("frmPaymentBatchEntry.cmdDelete_Click");
    db::Connection& c = db::shared();
    db::Transaction t(c, caller);
    const int removed = database::payments::deletePayments(c, idNum.trimmed(), receipt.trimmed(), order);
    // The audit row does not depend on the count, so a delete that answers 0 is recorded too. It
    // is filed under the claim last searched, which may differ from the claim deleted.
    database::writeAuditRow(c, user, QStringLiteral("Delete Payment By Batch ") + receipt.trimmed(),
                            searchedIdNum.trimmed(), caller);
    t.commit();
    return removed;
}

}  // namespace payments::batch
