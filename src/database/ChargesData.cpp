// A claim's charges.
#include "ChargesData.h"

#include "Connection.h"
#include "Formats.h"
#include "Recordset.h"

namespace database::charges {

namespace {

/// The bound placeholders of a list of `n` values: "?, ?, ?".
QString placeholders(qsizetype n) {
    QStringList marks;
    for (qsizetype i = 0; i < n; ++i) marks << QStringLiteral("?");
    return marks.join(QStringLiteral(", "));
}

Money amountOf(db::Connection& c, const QString& sql, const QString& idNum) {
    const db::Recordset rs = c.query(sql, {idNum}, QStringLiteral("frmPaymentList.LoadHospitalClaim"));
    return rs.isEmpty() ? Money() : rs.money(QStringLiteral("Amount"));
}

}  // namespace

Money inPatientHospitalClaim(db::Connection& c, const QString& idNum) {
    return amountOf(
        c,
        QStringLiteral("SELECT COALESCE(SUM(COALESCE(Amount, 0)), 0) AS Amount FROM Billing.tbBillDailyBill "
                       "WHERE IDNum = ? AND RevenueID = 'SS'"),
        idNum);
}

Money outPatientHospitalClaim(db::Connection& c, const QString& idNum) {
    return amountOf(
        c,
        QStringLiteral("SELECT COALESCE(SUM(COALESCE(Amount, 0)), 0) AS Amount FROM Billing.tbBillOPDailyOut "
                       "WHERE IDNum = ? AND RevenueID = 'SS'"),
        idNum);
}

Money directFilingHospitalClaim(db::Connection& c, const QString& idNum) {
    return amountOf(c,
                    QStringLiteral("SELECT COALESCE(ActualRoomBoard, 0) + COALESCE(ActualDrug, 0) + "
                                   "COALESCE(ActualOthers, 0) + COALESCE(ActualOR, 0) + COALESCE(ActualOutside, 0) "
                                   "AS Amount FROM Medicare.tbMedClaim WHERE IDNum = ?"),
                    idNum);
}

db::Recordset receiptsOf(db::Connection& c, const QStringList& revenueIds, const QStringList& payers,
                         const QDateTime& from, const QDateTime& to, const QString& caller) {
    QVariantList params;
    for (const QString& r : revenueIds) params << r;
    for (const QString& p : payers) params << p;
    params << dates::toDb(from) << dates::toDb(to);
    return c.query(QStringLiteral("SELECT RefNum, MAX(TransDate) AS TransDate, SUM(Amount) AS Amount "
                                  "FROM Billing.tbBillOPDailyOut WHERE RevenueID IN (%1) AND IDNum IN (%2) "
                                  "AND TransDate >= ? AND TransDate < ? GROUP BY IDNum, RefNum")
                       .arg(placeholders(revenueIds.size()), placeholders(payers.size())),
                   params, caller);
}

std::optional<QString> billFooter(db::Connection& c, const QString& idNum) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT COALESCE(Footer5, '') AS Footer5 FROM Billing.tbBillFooter WHERE IDNUM = ?"),
                {idNum}, QStringLiteral("frmForm1Entry.LoadBillingFooter"));
    if (rs.isEmpty()) return std::nullopt;
    return rs.text(QStringLiteral("Footer5"));
}

}  // namespace database::charges
