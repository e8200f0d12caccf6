// Procedures of the batch payment entry: the receipt's payment date, the claims paid under a receipt
// and the doctors' fees paid from it.
// Tables: Medicare.tbMedPayment, tbMedPatient, tbMedActual, tbMedDoctors.
#include "ClaimBalance.h"
#include "Connection.h"
#include "Formats.h"
#include "Procedures.h"
#include "Registration.h"

#include <QHash>

namespace database::procedures {

namespace {

using db::Connection;
using db::ProcArgs;
using db::Recordset;

// The receipt as the batch entry keeps it: the earliest date a payment was made from it and the
// receipt as stored. No row for a receipt no payment carries yet.
Recordset Medic_ValidateORPayment(Connection& c, const ProcArgs& a) {
    return c.query(QStringLiteral("SELECT MIN(DatePaid) AS DatePaid, ORNumber FROM Medicare.tbMedPayment "
                                  "WHERE ORNumber = ? GROUP BY ORNumber"),
                   {a.text(0).trimmed()}, QStringLiteral("Medic_ValidateORPayment"));
}

// The claims paid under the receipt, one row per payment, by key and order, in the batch list's eight
// columns: a blank, "Adm #", "Patient Name" ("LAST, FIRST MIDDLE"), "Confinement"
// ("mm/dd/yyyy-mm/dd/yyyy"), "Date Paid" ("mm/dd/yyyy"), "Amount" (the payment as stored, net of its
// tax), "Claim" (what the receipt carries of it: the same amount) and "Status" (the claim's standing,
// `database::balance`: what its payments count against the insurer's four shares of its saved
// computation: "Over paid", "Fully paid", "Under paid"); then a ninth, PaymentOrder, which the list keeps hidden.
// `filter` (not empty) keeps the claims whose key or last name begins with it.
Recordset receiptList(Connection& c, const QString& receipt, const QString& filter, const QString& caller) {
    QString sql =
        QStringLiteral(
            "SELECT p.IDNum, p.PaymentOrder, p.DatePaid, COALESCE(p.Amount, 0) AS Amount, COALESCE(p.Tax, 0) AS Tax, "
            "COALESCE(m.LastName, '') AS LastName, COALESCE(m.FirstName, '') AS FirstName, "
            "COALESCE(m.MiddleName, '') AS MiddleName, m.AdmDate, m.DcrDate, "
            "%1 AS Paid, "
            "(SELECT COALESCE(SUM(COALESCE(x.MedRoomBoard, 0) + COALESCE(x.MedDrug, 0) + COALESCE(x.MedOthers, 0) "
            "  + COALESCE(x.MedOR, 0)), 0) FROM Medicare.tbMedActual x WHERE x.IDNum = p.IDNum) AS Share "
            "FROM Medicare.tbMedPayment p LEFT JOIN Medicare.tbMedPatient m ON m.IDNum = p.IDNum "
            "WHERE p.ORNumber = ?")
            .arg(database::balance::paidSql(QStringLiteral("p.IDNum")));
    QVariantList values{receipt.trimmed()};
    if (!filter.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND (p.IDNum LIKE ? OR m.LastName LIKE ?)");
        const QString like = filter.trimmed() + QLatin1Char('%');
        values << like << like;
    }
    sql += QStringLiteral(" ORDER BY m.LastName, m.FirstName, p.IDNum, p.PaymentOrder");
    const Recordset rs = c.query(sql, values, caller);
    Recordset out({QStringLiteral(" "), QStringLiteral("Adm #"), QStringLiteral("Patient Name"),
                   QStringLiteral("Confinement"), QStringLiteral("Date Paid"), QStringLiteral("Amount"),
                   QStringLiteral("Claim"), QStringLiteral("Status"), QStringLiteral("PaymentOrder")});
    for (int r = 0; r < rs.rowCount(); ++r) {
        const auto text = [&](const char* col) { return Recordset::toText(rs.at(r, QLatin1String(col))).trimmed(); };
        const auto money = [&](const char* col) { return Money::fromVariant(rs.at(r, QLatin1String(col))); };
        const auto date = [&](const char* col) {
            return dates::text(Recordset::toDateTime(rs.at(r, QLatin1String(col))));
        };
        QString name = text("LastName");
        if (!text("FirstName").isEmpty() || !text("MiddleName").isEmpty())
            name += QStringLiteral(", ") + (text("FirstName") + QLatin1Char(' ') + text("MiddleName")).trimmed();
        namespace bal = database::balance;
        const bal::Status standing = bal::standing(money("Share"), money("Paid")).status;
        const QString status = standing == bal::Status::Over    ? QStringLiteral("Over paid")
                               : standing == bal::Status::Fully ? QStringLiteral("Fully paid")
                                                                : QStringLiteral("Under paid");
        out.appendRow({QString(), text("IDNum"), name, date("AdmDate") + QLatin1Char('-') + date("DcrDate"),
                       date("DatePaid"), fmt::plain(money("Amount")), fmt::plain(money("Amount")), status,
                       rs.at(r, QStringLiteral("PaymentOrder")).toInt()});
    }
    return out;
}

// The receipt and the payment date the list was asked for. The list holds every payment of the
// receipt, whatever its date: the date is taken (as a date) and not used to leave payments out.
Recordset Medic_LoadListORPayment(Connection& c, const ProcArgs& a) {
    return receiptList(c, a.text(0), QString(), QStringLiteral("Medic_LoadListORPayment"));
}

// The receipt and the filter text.
Recordset Medic_LoadListORPayment_Search(Connection& c, const ProcArgs& a) {
    return receiptList(c, a.text(0), a.text(1), QStringLiteral("Medic_LoadListORPayment_Search"));
}

// The doctors' fees paid from the receipt (`PFClaim`, 0 when none).
Recordset Medic_LoadORPFPayment(Connection& c, const ProcArgs& a) {
    return c.query(QStringLiteral("SELECT COALESCE(SUM(COALESCE(Payment, 0)), 0) AS PFClaim FROM Medicare.tbMedDoctors "
                                  "WHERE OrNumber = ?"),
                   {a.text(0).trimmed()}, QStringLiteral("Medic_LoadORPFPayment"));
}

}  // namespace

void registerPaymentBatch(db::ProcedureRegistry& r) {
    r.add(QStringLiteral("Medic_ValidateORPayment"), Medic_ValidateORPayment);
    r.add(QStringLiteral("Medic_LoadListORPayment"), Medic_LoadListORPayment);
    r.add(QStringLiteral("Medic_LoadListORPayment_Search"), Medic_LoadListORPayment_Search);
    r.add(QStringLiteral("Medic_LoadORPFPayment"), Medic_LoadORPFPayment);
}

}  // namespace database::procedures
