// Procedures of the slashing of a claim's charge items: the item lists of the slashing screens, the
// slashing work rows (one per charge line and user), the compensable items and the dump charges rebuilt
// from them, and the rows of the over-medication screens. docs/slashing.md says what each returns.
// Tables: Medicare.Medic_DumpCompensable, Medic_Compensable, Medic_DumpCharges, tbMedActual,
// Billing.tbBillDailyBill, tbBillOPDailyOut, Build_File.tbcoRevenueCode, tbcoMedicareItem.
#include "ChargeCategory.h"
#include "ClaimKey.h"
#include "ComputedAmountsData.h"
#include "Connection.h"
#include "Procedures.h"
#include "Registration.h"

#include <array>

namespace database::procedures {

namespace {

using db::Connection;
using db::ProcArgs;
using db::Recordset;

/// The bill of a claim key: the in-patient bill for an admission, the out-patient bill otherwise.
QString billTable(const QString& key) {
    return claimkey::isInPatient(key) ? QStringLiteral("Billing.tbBillDailyBill")
                                      : QStringLiteral("Billing.tbBillOPDailyOut");
}

/// The claim's work rows, one per charge line (code, revenue code, reference number), under the alias
/// `w`: of one user when the user is given, else of every user (the tags agree, since a tag changes the
/// line's rows of every user; the first user and the lowest allowed values stand for the line). Binds
/// the key, then the user when given.
QString workLines(bool byUser) {
    return QStringLiteral(
               "(SELECT Code, RevenueID, RefNum, MAX(Description) AS Description, MAX(COALESCE(Amount, 0)) AS Amount, "
               "MAX(COALESCE(Quantity, 0)) AS Quantity, MAX(COALESCE(Position, '')) AS Position, "
               "MAX(COALESCE(isCompensable, 0)) AS isCompensable, MAX(COALESCE(ItemValue, '')) AS ItemValue, "
               "MIN(QtyAllowed) AS QtyAllowed, MAX(COALESCE(LocationID, '')) AS LocationID, "
               "MIN(AmountAllowed) AS AmountAllowed, MIN(UserID) AS UserID, MAX(COALESCE(MedType, '')) AS MedType, "
               "MAX(COALESCE(isHMO, 'N')) AS isHMO FROM Medicare.Medic_DumpCompensable WHERE IDNum = ?%1 "
               "GROUP BY Code, RevenueID, RefNum) w")
        .arg(byUser ? QStringLiteral(" AND UserID = ?") : QString());
}

/// The item-list layout of the slashing screens, from the work lines `w`: 13 columns (0 to 12), or 14
/// with the line's user.
QString itemColumns(bool withUser) {
    return QStringLiteral(
               "SELECT '' AS Mark, w.Code, w.Description, w.Amount, w.RevenueID, w.Quantity, w.Position, "
               "CASE WHEN w.isCompensable = 1 THEN '1' ELSE '0' END AS isCompensable, w.ItemValue, "
               "COALESCE(w.QtyAllowed, 0) AS QtyAllowed, w.LocationID, w.RefNum, "
               "COALESCE(w.AmountAllowed, 0) AS AmountAllowed%1 FROM ")
        .arg(withUser ? QStringLiteral(", w.UserID") : QString());
}

const QString kItemOrder = QStringLiteral(" ORDER BY w.Position, w.RevenueID, w.Code, w.RefNum");

/// The claim's hospital charge lines in the item-list layout (14 columns), each with the tag, allowed
/// values and user of the claim's work rows of that line when it has any; the pharmacy's lines only
/// when `pharmacyOnly`. The description is the charge-item master's, else the revenue code's name.
/// Given a user: that user's work rows only, 13 columns (no user column); `lateOnly` keeps the lines
/// without a work row.
Recordset chargeItems(Connection& c, const QString& key, bool pharmacyOnly, const QString& caller,
                      const QString& user = {}, bool lateOnly = false) {
    const QString category = database::chargecategory::sql();
    return c.query(
        QStringLiteral(
            "SELECT '' AS Mark, b.ItemID AS Code, COALESCE((SELECT MIN(i.Description) FROM Build_File.tbcoMedicareItem "
            "i WHERE i.ItemID = b.ItemID), r.ItemName, b.ItemID) AS Description, COALESCE(b.Amount, 0) AS Amount, "
            "b.RevenueID, COALESCE(b.Quantity, 0) AS Quantity, %1 AS Position, "
            "CASE WHEN w.isCompensable = 1 THEN '1' ELSE '0' END AS isCompensable, COALESCE(w.ItemValue, '') AS "
            "ItemValue, COALESCE(w.QtyAllowed, b.Quantity, 0) AS QtyAllowed, COALESCE(r.LocationID, '') AS LocationID, "
            "b.RefNum, COALESCE(w.AmountAllowed, b.Amount, 0) AS AmountAllowed%5 "
            "FROM %2 b LEFT OUTER JOIN Build_File.tbcoRevenueCode r ON r.RevenueID = b.RevenueID "
            "LEFT OUTER JOIN %3 ON w.Code = b.ItemID AND w.RevenueID = b.RevenueID AND w.RefNum = b.RefNum "
            "WHERE b.IDNum = ? AND %1 <> 'N'%4 ORDER BY 7, b.RevenueID, b.ItemID, b.RefNum")
            .arg(category, billTable(key), workLines(!user.isEmpty()),
                 QString(pharmacyOnly ? QStringLiteral(" AND COALESCE(r.LocationID, '') = '20'") : QString()) +
                     (lateOnly ? QStringLiteral(" AND w.Code IS NULL") : QString()),
                 user.isEmpty() ? QStringLiteral(", COALESCE(w.UserID, '') AS UserID") : QString()),
        user.isEmpty() ? QVariantList{key, key} : QVariantList{key, user, key}, caller);
}

// The slashing list of a refreshed slashing (key, '1' billing: every hospital charge line; '2' the
// pharmacy's lines).
Recordset Medic_GetNewCompensable(Connection& c, const ProcArgs& a) {
    const QString key = claimkey::normalized(a.text(0));
    return chargeItems(c, key, a.text(1).trimmed() == QLatin1String("2"), QStringLiteral("Medic_GetNewCompensable"));
}

// The slashing list (key): every hospital charge line of the claim with the tags already made.
Recordset Medic_GetCompensableNew(Connection& c, const ProcArgs& a) {
    return chargeItems(c, claimkey::normalized(a.text(0)), false, QStringLiteral("Medic_GetCompensableNew"));
}

// The claim's work rows in the item-list layout: (key) one row per charge line of every user, 14
// columns; (key, user) that user's rows, 13 columns.
Recordset Medic_GetLoadCompensable(Connection& c, const ProcArgs& a) {
    const QString key = claimkey::normalized(a.text(0));
    const bool byUser = a.count() >= 2;
    QVariantList params{key};
    if (byUser) params << a.text(1).trimmed();
    return c.query(itemColumns(!byUser) + workLines(byUser) + kItemOrder, params,
                   QStringLiteral("Medic_GetLoadCompensable"));
}

// The user's work rows of one kind (key, user, kind): '2' drugs and medicines, '3' X-ray, laboratory and
// others, '4' operating room, '5' (or any other) all; 14 columns.
Recordset Medic_GetSearchCompensable(Connection& c, const ProcArgs& a) {
    const QString kind = a.text(2).trimmed();
    QVariantList params{claimkey::normalized(a.text(0)), a.text(1).trimmed()};
    QString where;
    if (kind == QLatin1String("2") || kind == QLatin1String("3") || kind == QLatin1String("4")) {
        where = QStringLiteral(" WHERE w.Position = ?");
        params << kind;
    }
    return c.query(itemColumns(true) + workLines(true) + where + kItemOrder, params,
                   QStringLiteral("Medic_GetSearchCompensable"));
}

// The slashing list of one user (key, user): every hospital charge line of the claim with the tag and
// allowed values of the user's work row of it (compensable, its quantity and amount, without one);
// 13 columns.
Recordset Medic_GetCompensable(Connection& c, const ProcArgs& a) {
    const QString user = a.text(1).trimmed();
    return chargeItems(c, claimkey::normalized(a.text(0)), false, QStringLiteral("Medic_GetCompensable"),
                       user.isEmpty() ? QStringLiteral(" ") : user);
}

// The user's work rows of a charge category (key, user, kind): '1' to '4' a position, '0' (or any
// other) all; 13 columns.
Recordset Medic_SearchCompensable(Connection& c, const ProcArgs& a) {
    const QString kind = a.text(2).trimmed();
    QVariantList params{claimkey::normalized(a.text(0)), a.text(1).trimmed()};
    QString where;
    if (QStringList{"1", "2", "3", "4"}.contains(kind)) {
        where = QStringLiteral(" WHERE w.Position = ?");
        params << kind;
    }
    return c.query(itemColumns(false) + workLines(true) + where + kItemOrder, params,
                   QStringLiteral("Medic_SearchCompensable"));
}

// The late charges of a user's slashing (key, user, slashed date): the claim's hospital charge lines
// that came after it, that is the lines without a work row of the user while the user has work rows
// (bill lines carry no charge time, so the slashed date selects nothing further); 13 columns.
Recordset Medic_GetLateCompensable(Connection& c, const ProcArgs& a) {
    const QString key = claimkey::normalized(a.text(0)), user = a.text(1).trimmed();
    const QString caller = QStringLiteral("Medic_GetLateCompensable");
    const Recordset late = chargeItems(c, key, false, caller, user.isEmpty() ? QStringLiteral(" ") : user, true);
    const bool slashed =
        !c.query(QStringLiteral("SELECT 1 AS n FROM Medicare.Medic_DumpCompensable WHERE IDNum = ? AND UserID = ?"),
                 {key, user}, caller)
             .isEmpty();
    return slashed ? late : Recordset(late.columns());
}

// One charge line as a work row of the claim for a user: code, description, quantity, amount, revenue
// code, position, key, user, item value, location, case type, member type, reference number. A new row
// takes the line's tag from the claim's rows of other users (compensable when there are none), with the
// allowed quantity and amount of its tag; a row the user has already is brought up to date and keeps
// its tag and allowed values.
void insertCompensable(Connection& c, const ProcArgs& a, const QString& caller) {
    const QString code = a.text(0), revenue = a.text(4), key = claimkey::normalized(a.text(6)),
                  user = a.text(7).trimmed(), refNum = a.text(12);
    const QVariant description = a.text(1).left(255), quantity = a.number(2), amount = db::money(a.money(3)),
                   position = a.text(5).trimmed(), itemValue = a.text(8), location = a.text(9).trimmed(),
                   caseType = a.text(10).trimmed(), medType = a.text(11).trimmed();
    const bool exists = !c.query(QStringLiteral("SELECT 1 AS n FROM Medicare.Medic_DumpCompensable WHERE IDNum = ? "
                                                "AND UserID = ? AND Code = ? AND RevenueID = ? AND RefNum = ?"),
                                 {key, user, code, revenue, refNum}, caller)
                             .isEmpty();
    if (exists) {
        c.execute(
            QStringLiteral("UPDATE Medicare.Medic_DumpCompensable SET Description = ?, Quantity = ?, Amount = ?, "
                           "Position = ?, ItemValue = ?, LocationID = ?, CaseType = ?, MedType = ? WHERE IDNum = ? "
                           "AND UserID = ? AND Code = ? AND RevenueID = ? AND RefNum = ?"),
            {description, quantity, amount, position, itemValue, location, caseType, medType, key, user, code, revenue,
             refNum},
            caller);
        return;
    }
    const bool tagged = c.query(QStringLiteral("SELECT MAX(COALESCE(isCompensable, 0)) AS Tag FROM "
                                               "Medicare.Medic_DumpCompensable WHERE IDNum = ? AND Code = ? AND "
                                               "RevenueID = ? AND RefNum = ?"),
                                {key, code, revenue, refNum}, caller)
                            .integer(QStringLiteral("Tag")) == 1;
    c.execute(
        QStringLiteral("INSERT INTO Medicare.Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, RefNum, "
                       "LocationID, Description, Quantity, Amount, Position, ItemValue, CaseType, MedType, "
                       "isCompensable, QtyAllowed, AmountAllowed, SlashedDate, isHMO) VALUES (?, ?, ?, ?, ?, ?, ?, "
                       "?, ?, ?, ?, ?, ?, ?, ?, ?, %1, 'N')")
            .arg(c.dialect().serverNow()),
        {key, user, code, revenue, refNum, location, description, quantity, amount, position, itemValue, caseType,
         medType, tagged ? 1 : 0, tagged ? QVariant(0) : quantity, tagged ? QVariant(db::money(Money())) : amount},
        caller);
}

Recordset Medic_InsertCompensableNew(Connection& c, const ProcArgs& a) {
    insertCompensable(c, a, QStringLiteral("Medic_InsertCompensableNew"));
    return db::noRows();
}

Recordset Medic_InsertCompensable(Connection& c, const ProcArgs& a) {
    insertCompensable(c, a, QStringLiteral("Medic_InsertCompensable"));
    return db::noRows();
}

/// The claim's compensable items rebuilt from its work rows (of `user`, or of every user when empty):
/// one row per item and location; an item with a compensable line is compensable, with the allowed
/// quantity and amount of its compensable lines, an item with none is non-compensable with its charged
/// quantity and amount. The insurer's amounts start at 0, undistributed.
void rebuildCompensable(Connection& c, const QString& key, const QString& user, const QString& caller) {
    QVariantList params{key, key};
    if (!user.isEmpty()) params << user;
    database::computed::clearCompensable(c, key, caller);
    c.execute(
        QStringLiteral(
            "INSERT INTO Medicare.Medic_Compensable (IDNum, Code, RevenueID, LocationID, Position, isCompensable, "
            "PHICAmount, isDistribute, Description, Quantity, Amount, ItemType) "
            "SELECT ?, w.Code, w.RevenueID, w.LocationID, MAX(w.Position), MIN(w.isCompensable), 0, NULL, "
            "MAX(w.Description), "
            "CASE WHEN MIN(w.isCompensable) = 1 THEN SUM(w.Quantity) ELSE SUM(CASE WHEN w.isCompensable = 0 THEN "
            "COALESCE(w.QtyAllowed, w.Quantity) ELSE 0 END) END, "
            "CASE WHEN MIN(w.isCompensable) = 1 THEN SUM(w.Amount) ELSE SUM(CASE WHEN w.isCompensable = 0 THEN "
            "COALESCE(w.AmountAllowed, w.Amount) ELSE 0 END) END, MAX(w.MedType) FROM %1 "
            "GROUP BY w.Code, w.RevenueID, w.LocationID")
            .arg(workLines(!user.isEmpty())),
        params, caller);
}

// The claim's compensable items from the work rows of every user (key).
Recordset Medic_AutoComputeCompensableNew(Connection& c, const ProcArgs& a) {
    rebuildCompensable(c, claimkey::normalized(a.text(0)), QString(),
                       QStringLiteral("Medic_AutoComputeCompensableNew"));
    return db::noRows();
}

// The claim's compensable items from the user's work rows (key, user).
Recordset Medic_AutoComputeCompensable(Connection& c, const ProcArgs& a) {
    QString user = a.text(1).trimmed();
    if (user.isEmpty()) user = QStringLiteral(" ");  // no user: no rows, never every user's
    rebuildCompensable(c, claimkey::normalized(a.text(0)), user, QStringLiteral("Medic_AutoComputeCompensable"));
    return db::noRows();
}

// The claim's dump charges (key): one row per charge line of the work rows, with the claim's totals of
// drugs and of X-ray, laboratory and others (actual, the patient's, the insurer's after slashing, the
// total slashed), the saved computation's insurer amounts of both, the line's category and number, its
// amount, and the insurer's amount of the line: its charged amount ("PHIC AMount") and its allowed
// amount ("PHIC Amount2") when it is compensable, 0 when not.
Recordset Medic_GetDumpChargesNew(Connection& c, const ProcArgs& a) {
    const QString key = claimkey::normalized(a.text(0)), caller = QStringLiteral("Medic_GetDumpChargesNew");
    const Recordset lines =
        c.query(QStringLiteral("SELECT w.Code, w.Description, w.Quantity, w.Amount, w.RevenueID, w.Position, w.UserID, "
                               "w.isCompensable, COALESCE(w.AmountAllowed, w.Amount) AS Allowed FROM ") +
                    workLines(false) + kItemOrder,
                {key}, caller);
    const Recordset saved =
        c.query(QStringLiteral("SELECT MedDrug, MedOthers FROM Medicare.tbMedActual WHERE IDNum = ?"), {key}, caller);
    const Money claimMedDrug = saved.isEmpty() ? Money() : saved.money(QStringLiteral("MedDrug"));
    const Money claimMedOthers = saved.isEmpty() ? Money() : saved.money(QStringLiteral("MedOthers"));
    // totals of drugs [0] and of X-ray, laboratory and others [1]
    std::array<Money, 2> actual{}, allowed{};
    for (int i = 0; i < lines.rowCount(); ++i) {
        const QString position = lines.at(i, QStringLiteral("Position")).toString();
        const int k = position == QLatin1String("2") ? 0 : position == QLatin1String("3") ? 1 : -1;
        if (k < 0) continue;
        actual[k] += Money::fromVariant(lines.at(i, QStringLiteral("Amount")));
        if (lines.at(i, QStringLiteral("isCompensable")).toInt() == 0)
            allowed[k] += Money::fromVariant(lines.at(i, QStringLiteral("Allowed")));
    }
    const QStringList columns{
        QStringLiteral("code"),         QStringLiteral("Description"),    QStringLiteral("Quantity"),
        QStringLiteral("Amount"),       QStringLiteral("RevenueID"),      QStringLiteral("Position"),
        QStringLiteral("IdNum"),        QStringLiteral("UserID"),         QStringLiteral("ActualDrug"),
        QStringLiteral("ActualOthers"), QStringLiteral("PatDrug"),        QStringLiteral("PatOthers"),
        QStringLiteral("MedDrug"),      QStringLiteral("MedOthers"),      QStringLiteral("TotalActualDed"),
        QStringLiteral("ClaimMedDrug"), QStringLiteral("ClaimMedOthers"), QStringLiteral("Category"),
        QStringLiteral("counter"),      QStringLiteral("TotalAmount"),    QStringLiteral("PHIC AMount"),
        QStringLiteral("PHIC Amount2")};
    Recordset out(columns);
    const Money slashed = (actual[0] - allowed[0]) + (actual[1] - allowed[1]);
    for (int i = 0; i < lines.rowCount(); ++i) {
        const QString position = lines.at(i, QStringLiteral("Position")).toString();
        const Money amount = Money::fromVariant(lines.at(i, QStringLiteral("Amount")));
        const bool compensable = lines.at(i, QStringLiteral("isCompensable")).toInt() == 0;
        const QString category = position == QLatin1String("1")   ? QStringLiteral("ROOM")
                                 : position == QLatin1String("2") ? QStringLiteral("DRUGS")
                                 : position == QLatin1String("4") ? QStringLiteral("OR")
                                                                  : QStringLiteral("OTHERS");
        out.appendRow({lines.at(i, QStringLiteral("Code")),
                       lines.at(i, QStringLiteral("Description")),
                       lines.at(i, QStringLiteral("Quantity")),
                       db::money(amount),
                       lines.at(i, QStringLiteral("RevenueID")),
                       position,
                       key,
                       lines.at(i, QStringLiteral("UserID")),
                       db::money(actual[0]),
                       db::money(actual[1]),
                       db::money(actual[0] - allowed[0]),
                       db::money(actual[1] - allowed[1]),
                       db::money(allowed[0]),
                       db::money(allowed[1]),
                       db::money(slashed),
                       db::money(claimMedDrug),
                       db::money(claimMedOthers),
                       category,
                       i + 1,
                       db::money(amount),
                       db::money(compensable ? amount : Money()),
                       db::money(compensable ? Money::fromVariant(lines.at(i, QStringLiteral("Allowed"))) : Money())});
    }
    return out;
}

// One dump-charge row of the claim: the 22 values of Medic_GetDumpChargesNew, in its order.
Recordset Medic_InsertDumpCharges(Connection& c, const ProcArgs& a) {
    QVariantList values;
    for (int i = 0; i < 22; ++i) {
        switch (i) {
            case 0:
            case 4:
            case 5:
            case 7:
            case 17:
                values << a.text(i).trimmed();
                break;
            case 1:
                values << a.text(i).left(255);
                break;
            case 6:
                values << claimkey::normalized(a.text(i));
                break;
            case 2:
                values << a.number(i);
                break;
            case 18:
                values << a.integer(i);
                break;
            default:
                values << db::money(a.money(i));  // Null reads as 0
        }
    }
    c.execute(
        QStringLiteral("INSERT INTO Medicare.Medic_DumpCharges (Code, Description, Quantity, Amount, RevenueID, "
                       "Position, IDNum, UserID, ActualDrug, ActualOthers, PatDrug, PatOthers, MedDrug, MedOthers, "
                       "TotalActualDed, ClaimMedDrug, ClaimMedOthers, Category, Counter, TotalAmount, PHICAmount, "
                       "PHICAmount2) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        values, QStringLiteral("Medic_InsertDumpCharges"));
    return db::noRows();
}

// The rows of the over-medication screens: (key) one row per charge line of the claim's work rows of
// every user; (key, user, category) the user's rows, of every category for '0' (or empty), else of that
// position. Columns RevenueID, Code, Description, Quantity, Amount, MedType, QtyAllowed, AmountAllowed,
// LocationID, isHMO.
Recordset Medic_LoadCompensable(Connection& c, const ProcArgs& a) {
    const bool byUser = a.count() >= 2;
    QVariantList params{claimkey::normalized(a.text(0))};
    if (byUser) params << a.text(1).trimmed();
    const QString category = a.text(2).trimmed();
    QString where;
    if (byUser && !category.isEmpty() && category != QLatin1String("0")) {
        where = QStringLiteral(" WHERE w.Position = ?");
        params << category;
    }
    return c.query(QStringLiteral("SELECT w.RevenueID, w.Code, w.Description, w.Quantity, w.Amount, w.MedType, "
                                  "COALESCE(w.QtyAllowed, 0) AS QtyAllowed, COALESCE(w.AmountAllowed, 0) AS "
                                  "AmountAllowed, w.LocationID, w.isHMO FROM ") +
                       workLines(byUser) + where + kItemOrder,
                   params, QStringLiteral("Medic_LoadCompensable"));
}

}  // namespace

void registerSlashing(db::ProcedureRegistry& r) {
    r.add(QStringLiteral("Medic_GetNewCompensable"), Medic_GetNewCompensable);
    r.add(QStringLiteral("Medic_GetCompensableNew"), Medic_GetCompensableNew);
    r.add(QStringLiteral("Medic_GetLoadCompensable"), Medic_GetLoadCompensable);
    r.add(QStringLiteral("Medic_GetSearchCompensable"), Medic_GetSearchCompensable);
    r.add(QStringLiteral("Medic_InsertCompensableNew"), Medic_InsertCompensableNew);
    r.add(QStringLiteral("Medic_InsertCompensable"), Medic_InsertCompensable);
    r.add(QStringLiteral("Medic_AutoComputeCompensableNew"), Medic_AutoComputeCompensableNew);
    r.add(QStringLiteral("Medic_AutoComputeCompensable"), Medic_AutoComputeCompensable);
    r.add(QStringLiteral("Medic_GetDumpChargesNew"), Medic_GetDumpChargesNew);
    r.add(QStringLiteral("Medic_InsertDumpCharges"), Medic_InsertDumpCharges);
    r.add(QStringLiteral("Medic_LoadCompensable"), Medic_LoadCompensable);
    r.add(QStringLiteral("Medic_GetCompensable"), Medic_GetCompensable);
    r.add(QStringLiteral("Medic_SearchCompensable"), Medic_SearchCompensable);
    r.add(QStringLiteral("Medic_GetLateCompensable"), Medic_GetLateCompensable);
}

}  // namespace database::procedures
