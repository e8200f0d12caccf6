// A claim's charges: its charge breakdown (Medicare.tbMedClaim), the insurer's share per bill item (tbMedSOA), the
// hospital's billing (the Billing tables) and the charge work rows (Medic_DumpCharges, Medic_DumpTable,
// REPORTS.rpt_ChargeWork). The statements that read and write them, as named functions with typed arguments and
// results.
#pragma once

#include "Money.h"

#include <QDate>
#include <QString>
#include <QVariant>

namespace db {
class Connection;
class Recordset;
}  // namespace db

namespace database::charges {

/// Removes the claim's statement-of-account rows (Medicare.tbMedSOA).
void removeStatement(db::Connection& c, const QString& key, const QString& caller);

/// Removes the claim's lines of one revenue from its bill: the admission's daily bill
/// (Billing.tbBillDailyBill) or, `visit`, the visit's (Billing.tbBillOPDailyOut).
void removeBillLines(db::Connection& c, bool visit, const QString& key, const QString& revenue, const QString& caller);

/// The room and board charged on the admission's daily bill (revenue 'RA' of Billing.tbBillDailyBill), 0 without.
Money dailyBillRoomAndBoard(db::Connection& c, const QString& key, const QString& caller);

/// Which statement-of-account rows of the claim a sum counts.
enum class StatementPart {
    All,            ///< every row
    BeyondRoom,     ///< every row but room and board (revenue 'RA')
    OtherItems,     ///< every row but the item (revenue, item, location) given
    OtherRevenues,  ///< the rows of revenues other than the one given
    Item,           ///< the one item given
};

/// The insurer's amounts of the claim's statement of account (PHICAmount of Medicare.tbMedSOA) that
/// `part` counts, added (0 without rows).
Money statementAmount(db::Connection& c, const QString& key, StatementPart part, const QString& caller,
                      const QString& revenue = {}, const QString& item = {}, const QString& location = {});

/// One item's allocation on the claim's statement of account (Medicare.tbMedSOA): written, or removed
/// when its amount is 0.
struct StatementItem {
    QString revenue, item, location;
    Money amount;
    QDate date;
    QString user;
};
void writeStatementItem(db::Connection& c, const QString& key, const StatementItem& s, const QString& caller);

/// True when the user has statement-of-account rows of the claim (Medicare.tbMedSOA).
bool hasStatementRows(db::Connection& c, const QString& key, const QString& user, const QString& caller);

/// The revenue centres of the claim's package charge rows (Medicare.Medic_DumpTable, the four positions
/// and the unpositioned items that are no package examination), with their names: RevenueID, ItemName.
db::Recordset packageRevenueCentres(db::Connection& c, const QString& key, const QString& caller);

/// True when the user has prepared charge rows of the claim (Medicare.Medic_DumpCharges).
bool hasDumpCharges(db::Connection& c, const QString& key, const QString& user, const QString& caller);

/// Removes the claim's prepared charge rows (Medicare.Medic_DumpCharges).
void clearDumpCharges(db::Connection& c, const QString& key, const QString& caller);

/// The insurer's amount (PHICAmount2) of the claim's prepared charge rows of one position, added.
Money dumpChargeTotal(db::Connection& c, const QString& key, const QString& position, const QString& caller);

}  // namespace database::charges
