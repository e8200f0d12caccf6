// The over-payment entry without widgets.
#include "PettyCash.h"

#include "AuditLog.h"
#include "Connection.h"
#include "Formats.h"
#include "PaymentsCore.h"
#include "PaymentsData.h"
#include "Transaction.h"

#include <stdexcept>

namespace payments::pettycash {

// Supports the entry of an allocation of a claim's over payment: it reads what can be refunded and
// the latest allocation, checks a typed refund, and stores or deletes allocations. saveProblem
// judges the refund against a Refundable from loadRefundable, but save does not call it, so the
// caller has to ask first. The reads and the insert go through stored procedures on the shared
// connection.
QString memberTypeWord(const QString& code) {
    static const char* const words[] = {"SSS",         "GSIS",         "OWWA",         "INDIGENT",
                                        "SSS-RETIREE", "GSIS-RETIREE", "SELF-EMPLOYED"};
    bool ok = false;
    const int n = code.toInt(&ok);
    // Printing the number back refuses spellings such as "01" or "+1", which parse as 1 but differ
    // from "1". The range test keeps the index n - 1 inside the seven words.
    if (!ok || QString::number(n) != code || n < 1 || n > 7) return {};
    return QLatin1String(words[n - 1]);
}

QString membershipText(const QString& code, const QString& memberNumber) {
    return QStringLiteral(" (") + memberTypeWord(code) + QStringLiteral(") ") + memberNumber;
}

std::optional<Refundable> loadRefundable(const QString& idNum) {
    const db::Recordset rs =
        db::shared().call(QStringLiteral("Medicare..MedicRep_LoadRefundablePayment"), {idNum.trimmed()});
    if (rs.isEmpty()) return std::nullopt;
    // The values fill the struct by position: TotalRefunded becomes refundable and the column
    // refund becomes allocated, the two that proposed() subtracts.
    return Refundable{rs.money(QStringLiteral("Payments")), rs.money(QStringLiteral("TotalRefunded")),
                      rs.money(QStringLiteral("refund")), rs.money(QStringLiteral("Deductions"))};
}

std::optional<Allocation> latestAllocation(const QString& idNum) {
    const db::Recordset rs = db::shared().call(QStringLiteral("medicare.dbo.Medic_GetPettycash"), {idNum.trimmed()});
    if (rs.isEmpty()) return std::nullopt;
    return Allocation{rs.date(QStringLiteral("DatePaid")), rs.text(QStringLiteral("ORNumber")),
                      rs.text(QStringLiteral("paymentfor")), rs.text(QStringLiteral("Entry"))};
}

QString saveProblem(bool claimLoaded, const QString& refundText, const Refundable& r) {
    if (!claimLoaded) return QStringLiteral("Unable to save no Data entry!");
    const std::optional<Money> refund = refundAmount(refundText);
    // With 5,000 refundable and 2,000 allocated, 3,000 passes and 3,000.01 is refused. An empty
    // box counts as 0, because refundAmount reads it so.
    if (!refund || *refund > r.proposed()) return QStringLiteral("Unable to save Greater than amount refund!");
    return {};
}

void save(const PettyCashSave& s) {
    // Parsed before the transaction is opened, so a bad date throws with nothing begun.
    const QDate datePaid = dates::parseDate(s.datePaid.trimmed());
    if (!datePaid.isValid())
        throw std::runtime_error(
            QStringLiteral("The Date \"%1\" is not a date.").arg(s.datePaid.trimmed()).toStdString());
    const QString caller = QStringLiteral("frmPettyCash.cmdSave_Click");
    db::Connection& c = db::shared();
    db::Transaction t(c, caller);
    c.call(QStringLiteral("Medicare.dbo.Medic_InsertPettyCash"),
           {s.idNum.trimmed(), s.orNumber, dates::toDb(datePaid), s.paymentFor, s.entry, db::money(s.refund),
            db::money(s.payments), s.patientName, s.user});
    t.commit();
}

int deleteAllocations(const QString& idNum) {
    return database::payments::deletePettyCash(db::shared(), idNum, QStringLiteral("frmPettyCash.cmdDelete_Click"));
}

}  // namespace payments::pettycash
