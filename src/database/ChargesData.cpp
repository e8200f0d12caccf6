// A claim's charges.
#include "ChargesData.h"

#include "Connection.h"
#include "Formats.h"
#include "Recordset.h"

namespace database::charges {

void removeStatement(db::Connection& c, const QString& key, const QString& caller) {
    c.execute(QStringLiteral("DELETE FROM Medicare.tbMedSOA WHERE IDNum = ?"), {key}, caller);
}

void removeBillLines(db::Connection& c, bool visit, const QString& key, const QString& revenue, const QString& caller) {
    c.execute(visit ? QStringLiteral("DELETE FROM Billing.tbBillOPDailyOut WHERE RevenueID = ? AND IDNum = ?")
                    : QStringLiteral("DELETE FROM Billing.tbBillDailyBill WHERE RevenueID = ? AND IDNum = ?"),
              {revenue, key}, caller);
}

Money dailyBillRoomAndBoard(db::Connection& c, const QString& key, const QString& caller) {
    const db::Recordset rs = c.query(QStringLiteral("SELECT COALESCE(SUM(Amount), 0) AS Amount FROM "
                                                    "Billing.tbBillDailyBill WHERE RevenueID = 'RA' AND IDNum = ?"),
                                     {key}, caller);
    return rs.isEmpty() ? Money() : rs.money(QStringLiteral("Amount"));
}

Money statementAmount(db::Connection& c, const QString& key, StatementPart part, const QString& caller,
                      const QString& revenue, const QString& item, const QString& location) {
    QString sql =
        QStringLiteral("SELECT COALESCE(SUM(PHICAmount), 0) AS PHICAmount FROM Medicare.tbMedSOA WHERE IDNum = ?");
    QVariantList params{key};
    switch (part) {
        case StatementPart::All:
            break;
        case StatementPart::BeyondRoom:
            sql += QStringLiteral(" AND RevenueID <> 'RA'");
            break;
        case StatementPart::OtherItems:
            sql += QStringLiteral(" AND NOT (RevenueID = ? AND ItemID = ? AND LocationID = ?)");
            params << revenue << item << location;
            break;
        case StatementPart::OtherRevenues:
            sql += QStringLiteral(" AND RevenueID <> ?");
            params << revenue;
            break;
        case StatementPart::Item:
            sql = QStringLiteral(
                "SELECT COALESCE(PHICAmount, 0) AS PHICAmount FROM Medicare.tbMedSOA WHERE IDNum = ? AND RevenueID = ? "
                "AND "
                "ItemID = ? AND LocationID = ?");
            params << revenue << item << location;
            break;
    }
    const db::Recordset rs = c.query(sql, params, caller);
    return rs.isEmpty() ? Money() : rs.money(QStringLiteral("PHICAmount"));
}

void writeStatementItem(db::Connection& c, const QString& key, const StatementItem& s, const QString& caller) {
    if (s.amount.isZero()) {
        c.execute(
            QStringLiteral(
                "DELETE FROM Medicare.tbMedSOA WHERE IDNum = ? AND RevenueID = ? AND ItemID = ? AND LocationID = ?"),
            {key, s.revenue, s.item, s.location}, caller);
        return;
    }
    c.execute(c.dialect().upsert(QStringLiteral("Medicare.tbMedSOA"),
                                 {QStringLiteral("RevenueID"), QStringLiteral("PHICAmount"), QStringLiteral("IDNum"),
                                  QStringLiteral("ItemID"), QStringLiteral("AllocationDate"),
                                  QStringLiteral("LocationID"), QStringLiteral("UserID")},
                                 {QStringLiteral("IDNum"), QStringLiteral("RevenueID"), QStringLiteral("ItemID"),
                                  QStringLiteral("LocationID")}),
              {s.revenue, db::money(s.amount), key, s.item, dates::toDb(s.date), s.location, s.user}, caller);
}

bool hasStatementRows(db::Connection& c, const QString& key, const QString& user, const QString& caller) {
    return !c.query(QStringLiteral("SELECT IDNum FROM Medicare.tbMedSOA WHERE IDNum = ? AND UserID = ?"), {key, user},
                    caller)
                .isEmpty();
}

db::Recordset packageRevenueCentres(db::Connection& c, const QString& key, const QString& caller) {
    return c.query(QStringLiteral("SELECT a.RevenueID, b.ItemName FROM Medicare.Medic_DumpTable a LEFT JOIN "
                                  "Build_File.tbcoRevenueCode b "
                                  "ON a.RevenueID = b.RevenueID WHERE a.IDNum = ? AND (a.Position IN ('1', '2', "
                                  "'3', '4') OR (a.Position = 'N' AND NOT EXISTS "
                                  "(SELECT 1 FROM Billing.tbBillExamListing h WHERE h.ItemID = a.Code AND "
                                  "h.RevenueID = a.RevenueID AND h.NM_MedicareType = '4'))) "
                                  "AND a.RevenueID IN (SELECT RevenueID FROM Build_File.tbcoRevenueCode WHERE LGRP "
                                  "NOT IN ('D', 'S', 'L', 'F')) "
                                  "AND a.RevenueID NOT IN ('AA', 'BB', 'TB', 'RA') GROUP BY b.ItemName, a.RevenueID "
                                  "ORDER BY a.RevenueID"),
                   {key}, caller);
}

bool hasDumpCharges(db::Connection& c, const QString& key, const QString& user, const QString& caller) {
    return !c.query(QStringLiteral("SELECT 1 AS n FROM Medicare.Medic_DumpCharges WHERE IDNum = ? AND UserID = ? "
                                   "LIMIT 1"),
                    {key, user}, caller)
                .isEmpty();
}

void clearDumpCharges(db::Connection& c, const QString& key, const QString& caller) {
    c.execute(QStringLiteral("DELETE FROM Medicare.Medic_DumpCharges WHERE IDNum = ?"), {key}, caller);
}

Money dumpChargeTotal(db::Connection& c, const QString& key, const QString& position, const QString& caller) {
    return c
        .query(QStringLiteral("SELECT SUM(PHICAmount2) AS Amount FROM Medicare.Medic_DumpCharges WHERE Position = ? "
                              "AND IDNum = ?"),
               {position, key}, caller)
        .money(QStringLiteral("Amount"));
}

}  // namespace database::charges
