// A claim's charges.
#include "ChargesData.h"

#include "ClaimKey.h"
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

// The statement must hold exactly one placeholder, for `idNum`, and name its result column Amount.
// A result without rows counts as a zero amount.
Money amountOf(db::Connection& c, const QString& sql, const QString& idNum) {
    const db::Recordset rs = c.query(sql, {idNum}, QStringLiteral("frmPaymentList.LoadHospitalClaim"));
    return rs.isEmpty() ? Money() : rs.money(QStringLiteral("Amount"));
}

}  // namespace

// SUM over no lines is null, so the outer COALESCE turns a stay without 'SS' lines into 0. A line
// with a null amount adds nothing.
Money inPatientHospitalClaim(db::Connection& c, const QString& idNum) {
    return amountOf(
        c,
        QStringLiteral("SELECT COALESCE(SUM(COALESCE(Amount, 0)), 0) AS Amount FROM Billing.tbBillDailyBill "
                       "WHERE IDNum = ? AND RevenueID = 'SS'"),
        idNum);
}

// Applies the same sum to the out-patient table alone. Neither function looks in the other's
// table, so the caller has to pick the one that fits the patient.
Money outPatientHospitalClaim(db::Connection& c, const QString& idNum) {
    return amountOf(
        c,
        QStringLiteral("SELECT COALESCE(SUM(COALESCE(Amount, 0)), 0) AS Amount FROM Billing.tbBillOPDailyOut "
                       "WHERE IDNum = ? AND RevenueID = 'SS'"),
        idNum);
}

// Adds up the claim's own stored actual amounts instead of billing lines. Each column has its own
// COALESCE because a single null would make the whole sum null: 500 + null is null, not 500. Here
// a missing claim row really does give an empty result, which amountOf() turns into zero.
Money directFilingHospitalClaim(db::Connection& c, const QString& idNum) {
    return amountOf(c,
                    QStringLiteral("SELECT COALESCE(ActualRoomBoard, 0) + COALESCE(ActualDrug, 0) + "
                                   "COALESCE(ActualOthers, 0) + COALESCE(ActualOR, 0) + COALESCE(ActualOutside, 0) "
                                   "AS Amount FROM Medicare.tbMedClaim WHERE IDNum = ?"),
                    idNum);
}

// The period is half-open: a line dated exactly `to` is left out, so adjoining periods never count
// it twice. Grouping includes IDNum although it is not selected, so one RefNum under two payers
// comes back as two rows. Only lines that pass the filters enter a receipt's sum. Both lists need
// at least one value, since an empty one would produce "IN ()".
db::Recordset receiptsOf(db::Connection& c, const QStringList& revenueIds, const QStringList& payers,
                         const QDateTime& from, const QDateTime& to, const QString& caller) {
    // The parameters must follow the order of the placeholders: revenue codes, payers, then the
    // two dates. Two codes and three payers give "?, ?" and "?, ?, ?" and seven bound values in
    // all.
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

// Keeps two cases apart: nullopt means that the patient has no footer row, while a row whose
// Footer5 is null gives an empty text.
std::optional<QString> billFooter(db::Connection& c, const QString& idNum) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT COALESCE(Footer5, '') AS Footer5 FROM Billing.tbBillFooter WHERE IDNUM = ?"),
                {idNum}, QStringLiteral("frmForm1Entry.LoadBillingFooter"));
    if (rs.isEmpty()) return std::nullopt;
    return rs.text(QStringLiteral("Footer5"));
}

// The key itself decides which bill is read, and the query binds its normalized form. ABS drops
// the sign, so a line stored as -4500 is returned as 4500. The statement does not sum, so the
// result is the amount of one 'CF' line.
Money cfChargeAmount(db::Connection& c, const QString& key) {
    const QString table = claimkey::isInPatient(key) ? QStringLiteral("Billing.tbBillDailyBill")
                                                     : QStringLiteral("Billing.tbBillOPDailyOut");
    const db::Recordset rs = c.query(QStringLiteral("SELECT ABS(COALESCE(Amount, 0)) AS Amount FROM ") + table +
                                         QStringLiteral(" WHERE IDNum = ? AND RevenueID = 'CF'"),
                                     {claimkey::normalized(key)}, QStringLiteral("GetCFChargeAmount"));
    return rs.isEmpty() ? Money() : rs.money(QStringLiteral("Amount"));
}

// Looks at the doctor's 'MD' line only. A missing line and a null HMO share both come back as
// zero, so the result cannot tell them apart.
Money doctorHMOCharge(db::Connection& c, const QString& key, const QString& doctorCode) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT COALESCE(HMO, 0) AS HMO FROM Billing.tbBillHMOChargesDetailed "
                               "WHERE IDNum = ? AND ItemID = ? AND RevenueID = 'MD'"),
                {key.trimmed(), doctorCode.trimmed()}, QStringLiteral("GetDoctorHMOCharge"));
    return rs.isEmpty() ? Money() : rs.money(QStringLiteral("HMO"));
}

// Searches both bills, so the caller need not know the kind of patient. UNION ALL promises no row
// order; the Part column puts an in-patient line ahead of an out-patient one. With 300 in the
// daily bill and 200 in the out-patient bill, the 300 row comes first and the two are not added.
Money doctorFeeCharge(db::Connection& c, const QString& key, const QString& doctorCode) {
    const QString k = key.trimmed(), d = doctorCode.trimmed();
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT Amount FROM ("
                               "SELECT 1 AS Part, COALESCE(Amount, 0) AS Amount FROM Billing.tbBillDailyBill "
                               "WHERE IDNum = ? AND ItemID = ? AND RevenueID = 'FD' "
                               "UNION ALL "
                               "SELECT 2 AS Part, COALESCE(Amount, 0) AS Amount FROM Billing.tbBillOPDailyOut "
                               "WHERE IDNum = ? AND ItemID = ? AND RevenueID = 'FD') AS FeeLines ORDER BY Part"),
                {k, d, k, d}, QStringLiteral("GetDoctorFeeCharge"));
    return rs.isEmpty() ? Money() : rs.money(QStringLiteral("Amount"));
}

// Returns nullopt when there is no claim row, and zero when the claim exists but its outside
// amount is null or 0. Callers can rely on that difference.
std::optional<Money> actualOutside(db::Connection& c, const QString& key) {
    const db::Recordset rs = c.query(
        QStringLiteral("SELECT COALESCE(ActualOutside, 0) AS ActualOutside FROM Medicare.tbMedClaim WHERE IDNum = ?"),
        {key}, QStringLiteral("GetActualOutside"));
    if (rs.isEmpty()) return std::nullopt;
    return rs.money(QStringLiteral("ActualOutside"));
}

// Removes the rows of every user for this key. It runs the same statement as removeStatement(),
// with a fixed caller name.
void deleteSOA(db::Connection& c, const QString& key) {
    c.execute(QStringLiteral("DELETE FROM Medicare.tbMedSOA WHERE IDNum = ?"), {key},
              QStringLiteral("DeleteSOAComputation"));
}

namespace {
// A table name cannot be bound as a parameter, so it is put into the SQL text. That is why it
// comes from these two constants and not from outside text.
QString billOf(bool inPatientBill) {
    return inPatientBill ? QStringLiteral("Billing.tbBillDailyBill") : QStringLiteral("Billing.tbBillOPDailyOut");
}

// A SUM without GROUP BY returns one row even when nothing matched, with a null in it. The null
// test is therefore what turns "no lines" into nullopt, distinct from a total of 0.
std::optional<double> quantity(const db::Recordset& rs) {
    if (rs.isEmpty() || rs.isNull(QStringLiteral("Quantity"))) return std::nullopt;
    return rs.number(QStringLiteral("Quantity"));
}
}  // namespace

// A stock line without a location is judged by its own RevenueID, one with a location by the
// revenue code of that location; the left join keeps the former in the result. Lines that belong
// to a package, have a status, or have a RefNum starting with one of the four listed prefixes do
// not count, so 'OR123' is skipped.
std::optional<double> sessionCount(db::Connection& c, const QString& key) {
    return quantity(c.query(
        QStringLiteral("SELECT SUM(s.Quantity) AS Quantity FROM Inventory.TBINVSTOCKCARD s "
                       "LEFT OUTER JOIN Build_File.tbcoRevenueCode rc ON s.LocationID = rc.LocationID "
                       "WHERE s.IDNUM = ? AND s.PackageID IS NULL AND COALESCE(s.Status, '') = '' "
                       "AND SUBSTR(COALESCE(s.RefNum, ''), 1, 2) NOT IN ('OR', 'AS', 'CC', 'AC') "
                       "AND (CASE WHEN COALESCE(s.LocationID, '') = '' THEN s.RevenueID ELSE rc.RevenueID END) = 'KS'"),
        {key}, QStringLiteral("GetSessionCountText")));
}

// The condition on b.MedicareType sits in the WHERE, so a line without a matching exam is dropped
// despite the left join. Null quantities count as 0: matching lines without any quantity give 0,
// and only the absence of matching lines gives nullopt.
std::optional<double> bloodBagCount(db::Connection& c, const QString& key, bool inPatientBill) {
    return quantity(c.query(QStringLiteral("SELECT SUM(COALESCE(a.Quantity, 0)) AS Quantity FROM %1 a "
                                           "LEFT OUTER JOIN Build_File.tbCoLabExam b ON a.ItemID = b.LabExamID "
                                           "WHERE a.RevenueID = 'LB' AND a.IDNum = ? AND b.MedicareType = '2'")
                                .arg(billOf(inPatientBill)),
                            {key}, QStringLiteral("GetBloodBagCountText")));
}

// Only the existence of a row matters, not its amount. Just one bill is searched, so
// `inPatientBill` must fit the key.
bool hasEmergencyCharges(db::Connection& c, const QString& key, bool inPatientBill) {
    return !c.query(QStringLiteral("SELECT 1 FROM %1 WHERE RevenueID IN ('EA', 'EC') AND IDNum = ?")
                        .arg(billOf(inPatientBill)),
                    {key}, QStringLiteral("HasEAECCharges"))
                .isEmpty();
}

// Unlike hasEmergencyCharges(), this searches both bills and needs no flag from the caller. The
// key is bound twice, once for each half of the union.
bool hasBloodComponent(db::Connection& c, const QString& key) {
    static const QString items =
        QStringLiteral("('1938', '1939', '1937', '1936', '1935', '228', '229', '230', '234', '235')");
    // The item list stands at two places in the text, and a single arg() fills both because it
    // replaces every occurrence of %1.
    return !c.query(QStringLiteral(
                        "SELECT IDNum FROM Billing.tbBillDailyBill WHERE IDNum = ? AND ItemID IN %1 AND RevenueID = "
                        "'LB' UNION ALL SELECT IDNum FROM Billing.tbBillOPDailyOut WHERE IDNum = ? AND ItemID IN %1 "
                        "AND RevenueID = 'LB'")
                        .arg(items),
                    {key, key}, QStringLiteral("GetBloodComponentTag"))
                .isEmpty();
}

namespace {
// The columns of tbMedClaim share by share, category by category.
QStringList breakdownColumns() {
    // The order of both lists is part of the contract with readChargeBreakdown() and
    // writeChargeBreakdown(), which turn a position into [position / 5][position % 5]. Another
    // category changes the divisor 5 in both functions and the shape of ChargeBreakdown.
    static const QStringList prefixes{QStringLiteral("Actual"), QStringLiteral("Med"), QStringLiteral("Pat")};
    static const QStringList categories{QStringLiteral("RoomBoard"), QStringLiteral("Drug"), QStringLiteral("Others"),
                                        QStringLiteral("OR"), QStringLiteral("Outside")};
    QStringList out;
    for (const QString& p : prefixes)
        for (const QString& c : categories) out << p + c;
    return out;
}
}  // namespace

// Returns nullopt when the claim has no row, so that a missing claim is not mistaken for one whose
// amounts are all zero.
std::optional<ChargeBreakdown> readChargeBreakdown(db::Connection& c, const QString& idNum) {
    const QStringList cols = breakdownColumns();
    const db::Recordset rs = c.query(
        QStringLiteral("SELECT %1 FROM Medicare.tbMedClaim WHERE IDNum = ?").arg(cols.join(QStringLiteral(", "))),
        {idNum}, QStringLiteral("ClaimLibrary.LoadChargeBreakdown"));
    if (rs.isEmpty()) return std::nullopt;
    ChargeBreakdown a{};
    // Row is the share, column the category: i = 7 is "MedOthers" and lands in a[1][2], since 7 /
    // 5 = 1 and 7 % 5 = 2.
    for (int i = 0; i < cols.size(); ++i) a[size_t(i / 5)][size_t(i % 5)] = rs.money(cols[i]);
    return a;
}

// Inserts the claim's row or updates the one with the same IDNum. All fifteen amounts are written
// together, so a caller that wants to change one has to pass the others with their current values.
void writeChargeBreakdown(db::Connection& c, const QString& idNum, const ChargeBreakdown& amounts) {
    const QStringList cols = breakdownColumns();
    // IDNum goes first because the column list below starts with it; the amounts follow in the
    // order of breakdownColumns(), giving sixteen values for sixteen columns.
    QVariantList values{idNum};
    for (int i = 0; i < cols.size(); ++i) values << db::money(amounts[size_t(i / 5)][size_t(i % 5)]);
    c.execute(c.dialect().upsert(QStringLiteral("Medicare.tbMedClaim"), QStringList{QStringLiteral("IDNum")} + cols,
                                 {QStringLiteral("IDNum")}),
              values, QStringLiteral("ClaimLibrary.SaveClaim charge breakdown"));
}

// Totals the user's own work rows for the claim, so another user's rows never mix in. Nullopt
// means that there are none in positions '1' to '4'. If only some positions have rows, the others
// keep the default amount.
std::optional<std::array<Money, 4>> chargeWorkTotals(db::Connection& c, const QString& idNum, const QString& user) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT Position, SUM(Amount) AS Total FROM REPORTS.rpt_ChargeWork "
                               "WHERE IDNum = ? AND UserID = ? AND Position IN ('1', '2', '3', '4') GROUP BY Position"),
                {idNum, user}, QStringLiteral("ClaimLibrary.LoadActualCharges"));
    if (rs.isEmpty()) return std::nullopt;
    std::array<Money, 4> totals{};
    for (int r = 0; r < rs.rowCount(); ++r) {
        const int position = rs.at(r, QStringLiteral("Position")).toString().toInt();
        // Position '3' goes to totals[2]. The index stays within 0 to 3 only because the query
        // filters on those four positions; a position such as 'N' would convert to 0 and index
        // before the array.
        totals[size_t(position - 1)] = Money::fromVariant(rs.at(r, QStringLiteral("Total")));
    }
    return totals;
}

// Clears the key's whole statement, whichever user stored the rows; `caller` only labels the
// statement that is run.
void removeStatement(db::Connection& c, const QString& key, const QString& caller) {
    c.execute(QStringLiteral("DELETE FROM Medicare.tbMedSOA WHERE IDNum = ?"), {key}, caller);
}

// `visit` selects the out-patient bill, otherwise the daily bill is used. Both statements name
// RevenueID before IDNum, which lets them share one parameter list; keep that order in both.
void removeBillLines(db::Connection& c, bool visit, const QString& key, const QString& revenue, const QString& caller) {
    c.execute(visit ? QStringLiteral("DELETE FROM Billing.tbBillOPDailyOut WHERE RevenueID = ? AND IDNum = ?")
                    : QStringLiteral("DELETE FROM Billing.tbBillDailyBill WHERE RevenueID = ? AND IDNum = ?"),
              {revenue, key}, caller);
}

// Counts only 'RA' lines of the in-patient bill. The COALESCE makes a stay without such lines come
// back as 0 instead of null.
Money dailyBillRoomAndBoard(db::Connection& c, const QString& key, const QString& caller) {
    const db::Recordset rs = c.query(QStringLiteral("SELECT COALESCE(SUM(Amount), 0) AS Amount FROM "
                                                    "Billing.tbBillDailyBill WHERE RevenueID = 'RA' AND IDNum = ?"),
                                     {key}, caller);
    return rs.isEmpty() ? Money() : rs.money(QStringLiteral("Amount"));
}

// Starts from the sum over the whole statement and narrows it by `part`. `revenue` matters for
// OtherItems, OtherRevenues and Item, while `item` and `location` matter for OtherItems and Item
// only; the remaining parts ignore them. Each condition adds its parameters in the order of its
// placeholders, after the key.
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
            // Leaves out a row only when all three values match, so the same item at another
            // location still counts. With rows of 100 for the given item and 250 for others, the
            // result is 250.
            sql += QStringLiteral(" AND NOT (RevenueID = ? AND ItemID = ? AND LocationID = ?)");
            params << revenue << item << location;
            break;
        case StatementPart::OtherRevenues:
            sql += QStringLiteral(" AND RevenueID <> ?");
            params << revenue;
            break;
        case StatementPart::Item:
            // Replaces the summing statement instead of extending it. The key is already the first
            // parameter, so IDNum must remain the first placeholder. No sum is needed, because
            // writeStatementItem() keeps one row for this combination of four columns.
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

// Stores one amount for each combination of key, revenue, item and location. Writing the same
// combination again replaces the earlier amount and does not add to it.
void writeStatementItem(db::Connection& c, const QString& key, const StatementItem& s, const QString& caller) {
    // A zero amount removes the row, so this function never stores a zero line and
    // hasStatementRows() does not find one left behind by it. Deleting a row that does not exist
    // changes nothing.
    if (s.amount.isZero()) {
        c.execute(
            QStringLiteral(
                "DELETE FROM Medicare.tbMedSOA WHERE IDNum = ? AND RevenueID = ? AND ItemID = ? AND LocationID = ?"),
            {key, s.revenue, s.item, s.location}, caller);
        return;
    }
    // The values follow the first column list, not the key list: the amount is second and IDNum
    // third. AllocationDate and UserID are outside the key, so a write by a second user takes over
    // the row instead of adding another.
    c.execute(c.dialect().upsert(QStringLiteral("Medicare.tbMedSOA"),
                                 {QStringLiteral("RevenueID"), QStringLiteral("PHICAmount"), QStringLiteral("IDNum"),
                                  QStringLiteral("ItemID"), QStringLiteral("AllocationDate"),
                                  QStringLiteral("LocationID"), QStringLiteral("UserID")},
                                 {QStringLiteral("IDNum"), QStringLiteral("RevenueID"), QStringLiteral("ItemID"),
                                  QStringLiteral("LocationID")}),
              {s.revenue, db::money(s.amount), key, s.item, dates::toDb(s.date), s.location, s.user}, caller);
}

// Asks about the rows that carry this user's ID, so it can be false although the key has statement
// rows stored under another user.
bool hasStatementRows(db::Connection& c, const QString& key, const QString& user, const QString& caller) {
    return !c.query(QStringLiteral("SELECT IDNum FROM Medicare.tbMedSOA WHERE IDNum = ? AND UserID = ?"), {key, user},
                    caller)
                .isEmpty();
}

// Takes charges in positions '1' to '4', and those in 'N' unless the exam listing marks the same
// item and revenue with NM_MedicareType '4'. Revenue codes of the four listed groups and the four
// listed codes are then left out. A code whose LGRP is null drops out as well, since NOT IN is not
// true for null. The GROUP BY serves to list each pair of code and name once, however many charges
// it has.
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

// LIMIT 1 stops at the first row, since only existence matters. The test is per user, whereas
// clearDumpCharges() empties the key for all users.
bool hasDumpCharges(db::Connection& c, const QString& key, const QString& user, const QString& caller) {
    return !c.query(QStringLiteral("SELECT 1 AS n FROM Medicare.Medic_DumpCharges WHERE IDNum = ? AND UserID = ? "
                                   "LIMIT 1"),
                    {key, user}, caller)
                .isEmpty();
}

// Has no user condition, so it also removes the charges that other users have prepared for the
// same key.
void clearDumpCharges(db::Connection& c, const QString& key, const QString& caller) {
    c.execute(QStringLiteral("DELETE FROM Medicare.Medic_DumpCharges WHERE IDNum = ?"), {key}, caller);
}

// The SUM has no GROUP BY and so always yields one row, which is why the amount is read without
// the isEmpty() test used elsewhere. The total spans all users' rows for the key and position.
Money dumpChargeTotal(db::Connection& c, const QString& key, const QString& position, const QString& caller) {
    return c
        .query(QStringLiteral("SELECT SUM(PHICAmount2) AS Amount FROM Medicare.Medic_DumpCharges WHERE Position = ? "
                              "AND IDNum = ?"),
               {position, key}, caller)
        .money(QStringLiteral("Amount"));
}

}  // namespace database::charges
