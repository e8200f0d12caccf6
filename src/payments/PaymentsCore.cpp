// The payments without widgets.
#include "PaymentsCore.h"

#include "ClaimKey.h"
#include "Connection.h"
#include "Formats.h"

namespace payments {

namespace {

// Works out what a payment screen shows of a claim and whether a typed refund can be stored.
// LoadHospitalClaim picks one of three queries by the kind of key. listStatus and letterStatus
// compare a claim amount with the total paid, both as Money, and take the New flag from
// newEnabled. refundProblem puts both typed amounts through refundAmount before it looks at the
// date. Nothing is kept between calls, and the database is reached only by LoadHospitalClaim and
// readRefund.
QString shown(Money m) { return QStringLiteral(" ") + fmt::plain(m); }

const QString kFullyPaidBalance = QStringLiteral(" 0.00 ");

}  // namespace

Money LoadHospitalClaim(const QString& idNum) {
    const QString key = claimkey::normalized(idNum);
    QString sql;
    if (claimkey::isInPatient(key))
        sql = QStringLiteral(
            "SELECT COALESCE(SUM(COALESCE(Amount, 0)), 0) AS Amount FROM Billing.tbBillDailyBill WHERE IDNum = ? AND "
            "RevenueID = 'SS'");
    else if (claimkey::isDirectFiling(key))
        sql = QStringLiteral(
            "SELECT COALESCE(ActualRoomBoard, 0) + COALESCE(ActualDrug, 0) + COALESCE(ActualOthers, 0) + "
            "COALESCE(ActualOR, 0) + COALESCE(ActualOutside, 0) AS Amount FROM Medicare.tbMedClaim WHERE IDNum = ?");
    else
        sql = QStringLiteral(
            "SELECT COALESCE(SUM(COALESCE(Amount, 0)), 0) AS Amount FROM Billing.tbBillOPDailyOut WHERE IDNum = ? AND "
            "RevenueID = 'SS'");
    const db::Recordset rs = db::shared().query(sql, {key}, QStringLiteral("frmPaymentList.LoadHospitalClaim"));
    // The two SUM queries return one row even when no lines match, with 0 from the outer COALESCE.
    // The direct-filing query has no aggregate, so a claim without a row gives an empty set and
    // needs this test.
    return rs.isEmpty() ? Money() : rs.money(QStringLiteral("Amount"));
}

bool newEnabled(Money hospitalClaim, Money totalPaid) {
    // With 500 claimed and 500 paid both parts hold and New is off; with 0 and 0 the difference is
    // zero too, but the second part fails and New stays on.
    return !(hospitalClaim - totalPaid == Money() && hospitalClaim > Money());
}

StatusView listStatus(Money hospitalClaim, Money totalPaid, Money totalRefunded, bool hasPayments) {
    StatusView v;
    v.hospitalClaimText = shown(hospitalClaim);
    v.totalPaidText = hasPayments ? shown(totalPaid) : QString();
    // Without payment rows the status and New are decided on 0 paid, so any claim above 0 then
    // comes out under-paid with New on.
    const Money paidShown = hasPayments ? totalPaid : Money();
    const Money d = hospitalClaim - paidShown;
    v.balanceCaption = QStringLiteral("Balance");
    if (d > Money()) {
        v.status = Status::Under;
        v.balanceText = shown(hospitalClaim - totalPaid);
    } else if (d == Money()) {
        v.status = Status::Fully;
        v.balanceText = kFullyPaidBalance;
    } else {
        v.status = Status::Over;
        v.balanceCaption = QStringLiteral("Refund");
        // A claim of 1,000 with 1,200 paid and 150 refunded gives -50; refunds of 200 bring it to
        // 0, yet the status stays Over because d leaves refunds out.
        v.balanceText = shown(hospitalClaim - totalPaid + totalRefunded);
    }
    v.newEnabled = newEnabled(hospitalClaim, paidShown);
    return v;
}

StatusView letterStatus(Money savedHospitalClaim, Money totalPaid) {
    StatusView v;
    v.hospitalClaimText = shown(savedHospitalClaim);
    v.totalPaidText = shown(totalPaid);
    const Money d = savedHospitalClaim - totalPaid;
    v.balanceCaption = QStringLiteral("Balance");
    if (d > Money()) {
        v.status = Status::Under;
        v.balanceText = shown(d);
    } else if (d == Money()) {
        v.status = Status::Fully;
        v.balanceText = kFullyPaidBalance;
    } else {
        v.status = Status::Over;
        v.balanceCaption = QStringLiteral("Refund");
        v.balanceText = shown(totalPaid - savedHospitalClaim);
    }
    v.newEnabled = newEnabled(savedHospitalClaim, totalPaid);
    return v;
}

std::optional<RefundDetails> readRefund(const QString& idNum) {
    const db::Recordset rs = db::shared().query(
        QStringLiteral("SELECT COALESCE(TotalRefunded, 0) AS TotalRefunded, COALESCE(VoucherNum, '') AS VoucherNum, "
                       "COALESCE(DebitMemo, '') AS DebitMemo, COALESCE(DoctorRefunded, 0) AS DoctorRefunded "
                       "FROM Medicare.tbMedPatient WHERE IDNum = ?"),
        {claimkey::normalized(idNum)}, QStringLiteral("frmPaymentList.TotalRefunded"));
    if (rs.isEmpty()) return std::nullopt;
    return RefundDetails{rs.money(QStringLiteral("TotalRefunded")), rs.money(QStringLiteral("DoctorRefunded")),
                         rs.text(QStringLiteral("VoucherNum")), rs.text(QStringLiteral("DebitMemo"))};
}

std::optional<Money> refundAmount(const QString& text) {
    if (text.trimmed().isEmpty()) return Money();
    bool ok = false;
    // Serves only as the test of the text: the result is dropped, and Money::fromText reads the
    // same trimmed text for the value.
    fmt::amount(text.trimmed(), &ok);
    if (!ok) return std::nullopt;
    return Money::fromText(text.trimmed());
}

QString refundProblem(const QString& amountText, const QString& doctorText, const QDate& date,
                      const QDate& serverToday) {
    // Tests whether there is a value, not its size, so an empty box or a typed 0 passes.
    if (!refundAmount(amountText))
        return QStringLiteral(
                   "The Amount Refunded \"%1\" is not an amount. Please type the amount refunded, e.g. 1,500.00.")
            .arg(amountText.trimmed());
    if (!refundAmount(doctorText))
        return QStringLiteral(
                   "The Doctor Refunded \"%1\" is not an amount. Please type the doctors' part of the refund, e.g. "
                   "500.00.")
            .arg(doctorText.trimmed());
    if (!date.isValid()) return QStringLiteral("Please give the date of the refund.");
    // A refund dated on the server's own day passes; without a valid server date the upper limit
    // is not applied.
    if (serverToday.isValid() && date > serverToday)
        return QStringLiteral("The date of the refund (%1) is after today (%2).")
            .arg(dates::text(date), dates::text(serverToday));
    return {};
}

}  // namespace payments
