// The payment writer.
// Tables: Medicare.tbMedPayment (a claim's payments), Medicare.tbMedPatient (its refund columns; the
// claim's row is also the lock of a payment number's allocation).
#include "PaymentsData.h"

#include "Connection.h"
#include "DbError.h"
#include "Formats.h"
#include "Recordset.h"
#include "Transaction.h"

namespace database::payments {

namespace {

QString textAt(const QVariantList& args, int i) { return i < args.size() ? db::Recordset::toText(args[i]) : QString(); }
QDate dateAt(const QVariantList& args, int i) {
    return i < args.size() ? db::Recordset::toDateTime(args[i]).date() : QDate();
}
Money moneyAt(const QVariantList& args, int i) { return i < args.size() ? Money::fromVariant(args[i]) : Money(); }
int orderAt(const QVariantList& args, int i) { return textAt(args, i).trimmed().toInt(); }
/// A tax sent as text by the FOY screens: "" (or nothing) is no tax given.
std::optional<Money> taxTextAt(const QVariantList& args, int i) {
    if (textAt(args, i).trimmed().isEmpty()) return std::nullopt;
    return moneyAt(args, i);
}

}  // namespace

Payment fromCallerOrder(CallerOrder order, const QVariantList& a) {
    Payment p;
    p.idNum = textAt(a, 0).trimmed();
    p.amount = moneyAt(a, 1);
    switch (order) {
        case CallerOrder::Insert:
            p.orNumber = textAt(a, 2), p.tax = moneyAt(a, 3), p.datePaid = dateAt(a, 4), p.user = textAt(a, 5);
            break;
        case CallerOrder::InsertFoy:
            p.datePaid = dateAt(a, 2), p.orNumber = textAt(a, 3), p.user = textAt(a, 4), p.tax = taxTextAt(a, 5);
            break;
        case CallerOrder::Edit:
        case CallerOrder::EditFoy:
            p.datePaid = dateAt(a, 2), p.orNumber = textAt(a, 3), p.oldOrNumber = textAt(a, 4), p.user = textAt(a, 5);
            p.order = orderAt(a, 6);
            if (order == CallerOrder::EditFoy) p.tax = taxTextAt(a, 7);
            break;
        case CallerOrder::EditBatch:
            p.datePaid = dateAt(a, 2), p.orNumber = textAt(a, 3), p.tax = moneyAt(a, 4), p.oldOrNumber = textAt(a, 5);
            p.user = textAt(a, 6), p.order = orderAt(a, 7);
            break;
    }
    return p;
}

QVariantList insertArguments(const Payment& p) {
    return {p.idNum, db::money(p.amount), db::money(p.tax.value_or(Money())), dates::toDb(p.datePaid), p.orNumber,
            p.user};
}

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

int insertPayment(db::Connection& c, const Payment& p) {
    const QString caller = QStringLiteral("Medic_InsertPayment");
    const QString key = p.idNum.trimmed();
    db::Transaction t(c, caller, db::Transaction::Allocation);
    // the claim's row is the lock of its numbers; a payment of a key without a claim row locks the table
    const bool claimLocked =
        !c.query(QStringLiteral("SELECT IDNum FROM Medicare.tbMedPatient WHERE IDNum = ?") + c.dialect().forUpdate(),
                 {key}, caller)
             .isEmpty();
    if (!claimLocked) {
        const QString lock = c.dialect().lockTableForWrite(QStringLiteral("Medicare.tbMedPayment"));
        if (!lock.isEmpty()) c.execute(lock, {}, caller);
    }
    const int order =
        c.query(QStringLiteral(
                    "SELECT COALESCE(MAX(PaymentOrder), 0) + 1 AS n FROM Medicare.tbMedPayment WHERE IDNum = ?"),
                {key}, caller)
            .integer(QStringLiteral("n"), 1);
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

void editPayment(db::Connection& c, const Payment& p) {
    const QString caller = QStringLiteral("Medic_EditPayment");
    const QString key = p.idNum.trimmed();
    if (p.order <= 0)
        throw db::DbError(QStringLiteral("The payment to change was not named by its order."), {}, {}, caller);
    db::Transaction t(c, caller);
    QString sql =
        QStringLiteral(
            "UPDATE Medicare.tbMedPayment SET Amount = ?, DatePaid = ?, UserID = ?, ChangeStamp = ChangeStamp + 1, "
            "ChangedBy = ?, ChangedAt = ") +
        c.dialect().serverNow();
    QVariantList params{db::money(p.amount), dates::toDb(p.datePaid), p.user, p.user};
    if (p.tax) {
        sql += QStringLiteral(", Tax = ?");
        params << db::money(*p.tax);
    }
    if (!p.orNumber.trimmed().isEmpty()) {
        sql += QStringLiteral(", ORNumber = ?");
        params << p.orNumber.trimmed();
    }
    sql += QStringLiteral(" WHERE IDNum = ? AND PaymentOrder = ?");
    params << key << p.order;
    if (p.stamp >= 0) {
        sql += QStringLiteral(" AND ChangeStamp = ?");
        params << p.stamp;
    }
    if (c.execute(sql, params, caller) == 0) {
        const db::Recordset now =
            c.query(QStringLiteral(
                        "SELECT ChangedBy, ChangedAt FROM Medicare.tbMedPayment WHERE IDNum = ? AND PaymentOrder = ?"),
                    {key, p.order}, caller);
        if (now.isEmpty())
            throw db::DbError(
                QStringLiteral("Payment %1 of claim %2 is no longer there; nothing was changed.").arg(p.order).arg(key),
                {}, {}, caller);
        const QDateTime at = now.dateTime(QStringLiteral("ChangedAt"));
        throw db::DbError(
            QStringLiteral(
                "Payment %1 of claim %2 was changed by %3 on %4 at %5, after you opened it. Your changes were not "
                "saved, so that they do not overwrite that change; open the payment again.")
                .arg(p.order)
                .arg(key, now.text(QStringLiteral("ChangedBy")).trimmed(), dates::text(at), dates::timeText(at)),
            {}, {}, caller);
    }
    t.commit();
}

int deletePayments(db::Connection& c, const QString& idNum, const QString& orNumber, int order) {
    QString sql = QStringLiteral("DELETE FROM Medicare.tbMedPayment WHERE IDNum = ? AND ORNumber = ?");
    QVariantList params{idNum.trimmed(), orNumber.trimmed()};
    if (order > 0) {
        sql += QStringLiteral(" AND PaymentOrder = ?");
        params << order;
    }
    return c.execute(sql, params, QStringLiteral("Medic_DeletePayments"));
}

void updatePaymentRefund(db::Connection& c, const Refund& r) {
    const QString caller = QStringLiteral("Medic_UpdatePaymentRefund");
    const int rows =
        c.execute(QStringLiteral("UPDATE Medicare.tbMedPatient SET isRefunded = ?, RefundDate = ?, TotalRefunded = ?, "
                                 "VoucherNum = ?, DebitMemo = ?, DoctorRefunded = ? WHERE IDNum = ?"),
                  {r.refunded ? 1 : 0, dates::toDb(r.date), db::money(r.amount), r.voucher.trimmed(),
                   r.debitMemo.trimmed(), db::money(r.doctorRefunded), r.idNum.trimmed()},
                  caller);
    if (rows == 0)
        throw db::DbError(QStringLiteral("Claim %1 is not stored; the refund was not saved.").arg(r.idNum.trimmed()),
                          {}, {}, caller);
}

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

int updateAllPaymentsWithOR(db::Connection& c, const QDate& datePaid, const QString& orNumber) {
    return c.execute(QStringLiteral("UPDATE Medicare.tbMedPayment SET DatePaid = ? WHERE ORNumber = ?"),
                     {dates::toDb(datePaid), orNumber.trimmed()}, QStringLiteral("Medic_UpdateAllPaymentsWithOR"));
}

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
        p.tax = Money::fromVariant(rs.at(r, QStringLiteral("Tax")));
        payments << p;
    }
    return payments;
}

std::optional<CompanyAccount> companyAccount(db::Connection& c, const QString& accountNumber) {
    const db::Recordset rs =
        c.query(QStringLiteral(
                    "SELECT AccountNum, Company FROM Patient_Data.tbCompanyAccount WHERE UPPER(TRIM(AccountNum)) = ?"),
                {accountNumber.trimmed().toUpper()}, QStringLiteral("CodeSearch.SearchListing"));
    if (rs.isEmpty()) return std::nullopt;
    return CompanyAccount{rs.text(QStringLiteral("AccountNum")), rs.text(QStringLiteral("Company"))};
}

}  // namespace database::payments
