// A claim's computed amounts.
#include "ComputedAmountsData.h"

#include "Connection.h"
#include "Recordset.h"

#include <QStringList>
#include "Dialect.h"

namespace database::computed {

namespace {
// The columns of the computation's row the claim entry screen reads, each list with the rule that reads
// it; one read of the row for a whole opening selects them all (entryComputation).
const char* const kPaymentOptionColumns =
    "COALESCE(PaidBy, '') AS PaidBy, COALESCE(DocPaidBy, '') AS DocPaidBy, COALESCE(DrugsOutside, 0) AS "
    "DrugsOutside, COALESCE(LabOutside, 0) AS LabOutside";
// COALESCE replaces only Null, so a code stored as '' still reads as '' and not as the marker '1'.
// Each alias repeats the column's own name, because caseRateCodesOf looks the values up by those
// names.
const char* const kCaseRateColumns =
    "COALESCE(FirstICDRVS, '1') AS FirstICDRVS, COALESCE(SecondICDRVS, '1') AS SecondICDRVS, "
    "COALESCE(FirstICDRVSAddOn, '') AS FirstICDRVSAddOn, COALESCE(SecondICDRVSAddOn, '') AS SecondICDRVSAddOn";

/// The computation's row with `columns` (this file's own lists); empty without a row.
db::Recordset actualRow(db::Connection& c, const QString& columns, const QString& key, const QString& caller) {
    // The column list is joined into the statement as text and only the key is bound, so `columns`
    // must stay fixed text of this file and never carry a value from a caller.
    return c.query(QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM Medicare.tbMedActual WHERE IDNum = ?"),
                   {key}, caller);
}

// Needs a row that was selected with kPaymentOptionColumns; the callers test isEmpty() first.
// paymentOptions and entryComputation share it, so both read the options by one rule.
PaymentOptions paymentOptionsOf(const db::Recordset& rs) {
    return PaymentOptions{rs.text(QStringLiteral("PaidBy")), rs.text(QStringLiteral("DocPaidBy")),
                          rs.money(QStringLiteral("DrugsOutside")), rs.money(QStringLiteral("LabOutside"))};
}
// The initialisers follow the member order of CaseRateCodes: both codes, then both add-ons. All
// four are QString, so a swapped pair would still compile.
CaseRateCodes caseRateCodesOf(const db::Recordset& rs) {
    return CaseRateCodes{rs.text(QStringLiteral("FirstICDRVS")), rs.text(QStringLiteral("SecondICDRVS")),
                         rs.text(QStringLiteral("FirstICDRVSAddOn")), rs.text(QStringLiteral("SecondICDRVSAddOn"))};
}
}  // namespace

// An UPDATE alone: a claim without a computation row gets none, and the caller is not told that
// nothing was written.
void setCaseType(db::Connection& c, const QString& key, const QString& caseType, const QString& caller) {
    c.execute(QStringLiteral("UPDATE Medicare.tbMedActual SET CaseType = ? WHERE IDNum = ?"), {caseType, key}, caller);
}

// No row answers nullopt, while a row whose options are all Null answers '' and 0, so the caller
// can tell the two cases apart.
std::optional<PaymentOptions> paymentOptions(db::Connection& c, const QString& key, const QString& caller) {
    const db::Recordset rs = actualRow(c, QLatin1String(kPaymentOptionColumns), key, caller);
    if (rs.isEmpty()) return std::nullopt;
    return paymentOptionsOf(rs);
}

// All four columns are overwritten together. To change one option, pass the current values of the
// other three, for instance from paymentOptions.
void setPaymentOptions(db::Connection& c, const QString& key, const PaymentOptions& o, const QString& caller) {
    c.execute(
        QStringLiteral("UPDATE Medicare.tbMedActual SET PaidBy = ?, DocPaidBy = ?, DrugsOutside = ?, LabOutside = ? "
                       "WHERE IDNum = ?"),
        {o.paidBy, o.doctorsPaidBy, db::money(o.drugsOutside), db::money(o.labOutside), key}, caller);
}

// Both add-ons are written on each call; an empty one replaces what the row held.
void setCaseRateAddOns(db::Connection& c, const QString& key, const QString& first, const QString& second,
                       const QString& caller) {
    c.execute(
        QStringLiteral("UPDATE Medicare.tbMedActual SET FirstICDRVSAddOn = ?, SecondICDRVSAddOn = ? WHERE IDNum = ?"),
        {first, second, key}, caller);
}

void setPackageId(db::Connection& c, const QString& key, const QString& packageId, const QString& caller) {
    c.execute(QStringLiteral("UPDATE Medicare.tbMedActual SET PackageID = ? WHERE IDNum = ?"), {packageId, key},
              caller);
}

std::optional<CaseRateCodes> caseRateCodes(db::Connection& c, const QString& key, const QString& caller) {
    const db::Recordset rs = actualRow(c, QLatin1String(kCaseRateColumns), key, caller);
    if (rs.isEmpty()) return std::nullopt;
    return caseRateCodesOf(rs);
}

std::optional<EntryComputation> entryComputation(db::Connection& c, const QString& key, const QString& caller) {
    // The two codes are selected twice: raw under the Saved… aliases, and through kCaseRateColumns
    // with Null turned into '1'. The aliases keep the two readings apart in one row. A Null
    // FirstICDRVS thus gives a Null savedCaseRateCodes.first and "1" as caseRateCodes.first.
    const QString columns =
        QStringLiteral("UserID, FirstICDRVS AS SavedFirstICDRVS, SecondICDRVS AS SavedSecondICDRVS, ") +
        QLatin1String(kCaseRateColumns) + QStringLiteral(", ") + QLatin1String(kPaymentOptionColumns);
    const db::Recordset rs = actualRow(c, columns, key, caller);
    if (rs.isEmpty()) return std::nullopt;
    // The raw codes are taken with at() as QVariant, so a Null is not flattened into an empty text
    // as a QString member would require.
    return EntryComputation{
        rs.text(QStringLiteral("UserID")),
        {rs.at(0, QStringLiteral("SavedFirstICDRVS")), rs.at(0, QStringLiteral("SavedSecondICDRVS"))},
        caseRateCodesOf(rs),
        paymentOptionsOf(rs)};
}

std::optional<CaseType> caseType(db::Connection& c, const QString& key, const QString& caller) {
    // A Null isPTB reads as 'Y' here, but as '' in ptbAnswer and savedFlags. Choose the reader by
    // whether an unanswered claim should count as a yes or show as unanswered.
    const db::Recordset rs = c.query(QStringLiteral("SELECT COALESCE(CaseType, '') AS CaseType, COALESCE(isPTB, 'Y') "
                                                    "AS isPTB FROM Medicare.tbMedActual WHERE IDNum = ?"),
                                     {key}, caller);
    if (rs.isEmpty()) return std::nullopt;
    return CaseType{rs.text(QStringLiteral("CaseType")), rs.text(QStringLiteral("isPTB"))};
}

std::optional<QString> rvs(db::Connection& c, const QString& key, const QString& caller) {
    const db::Recordset rs = c.query(
        QStringLiteral("SELECT COALESCE(RVS, '') AS RVS FROM Medicare.tbMedActual WHERE IDNum = ?"), {key}, caller);
    if (rs.isEmpty()) return std::nullopt;
    return rs.text(QStringLiteral("RVS"));
}

std::optional<QString> doctorName(db::Connection& c, const QString& key, const QString& doctorId,
                                  const QString& caller) {
    // The search starts from the computation's doctor line and the name is only left-joined, so a
    // doctor with a line but no master record answers '' and not nullopt. The doctor's id is bound
    // before the claim's key, the reverse of the parameter order.
    const db::Recordset rs = c.query(
        QStringLiteral(
            "SELECT COALESCE(m.DoctorName, '') AS DoctorName FROM Medicare.tbMedActualDoctor a "
            "LEFT JOIN Build_File.tbcoDoctor m ON m.DoctorID = a.DoctorID WHERE a.DoctorID = ? AND a.IDNum = ?"),
        {doctorId, key}, caller);
    if (rs.isEmpty()) return std::nullopt;
    return rs.text(QStringLiteral("DoctorName"));
}

bool hasListedPackage(db::Connection& c, const QString& idNum) {
    // The inner join needs a match on both sides: a claim without a row, a Null PackageID and an
    // id missing from the package table all answer false.
    return !c.query(QStringLiteral("SELECT 1 AS Found FROM Medicare.tbMedPackage a JOIN Medicare.tbMedActual b "
                                   "ON a.PackageID = b.PackageID WHERE b.IDNum = ?"),
                    {idNum.trimmed()}, QStringLiteral("frmPaymentBatchEntry.GetPAllocation"))
                .isEmpty();
}

// This overload trims the key and names its own caller; the one taking `caller` binds the key as
// given and answers an array in the order of kKinds.
std::optional<InsurerShares> insurerShares(db::Connection& c, const QString& idNum) {
    const db::Recordset rs = c.query(
        QStringLiteral("SELECT MedRoomBoard, MedDrug, MedOthers, MedOR FROM Medicare.tbMedActual WHERE IDNum = ?"),
        {idNum.trimmed()}, QStringLiteral("frmPayment.GetPaymentAllocation"));
    if (rs.isEmpty()) return std::nullopt;
    return InsurerShares{rs.money(QStringLiteral("MedRoomBoard")), rs.money(QStringLiteral("MedDrug")),
                         rs.money(QStringLiteral("MedOthers")), rs.money(QStringLiteral("MedOR"))};
}

QString computationKey(db::Connection& c, const QString& idNum) {
    const db::Recordset rs = c.query(QStringLiteral("SELECT IDNum FROM Medicare.tbMedActual WHERE IDNum = ?"), {idNum},
                                     QStringLiteral("ClaimForm5.GetIDNUM"));
    // Answers the stored column and not the argument, so the result also shows whether the row
    // exists.
    return rs.isEmpty() ? QString() : rs.text(QStringLiteral("IDNum"));
}

std::optional<QString> ptbAnswer(db::Connection& c, const QString& idNum) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT COALESCE(isPTB, '') AS PTB FROM Medicare.tbMedActual WHERE IDNum = ?"), {idNum},
                QStringLiteral("CheckPTB"));
    // nullopt means no computation; an empty text means a computation whose isPTB is Null or
    // empty.
    if (rs.isEmpty()) return std::nullopt;
    return rs.text(QStringLiteral("PTB"));
}

QString savedBy(db::Connection& c, const QString& idNum) {
    const db::Recordset rs = c.query(QStringLiteral("SELECT UserID FROM Medicare.tbMedActual WHERE IDNum = ?"), {idNum},
                                     QStringLiteral("GetActualUserID"));
    // An empty answer does not tell a missing row from an empty UserID; computedBy keeps the two
    // apart.
    return rs.isEmpty() ? QString() : rs.text(QStringLiteral("UserID"));
}

bool hasFirstCaseRate(db::Connection& c, const QString& idNum) {
    // In SQL a comparison with Null is not true, so `<> ''` leaves out a Null code as well as an
    // empty one.
    return !c.query(QStringLiteral("SELECT IDNum FROM Medicare.tbMedActual WHERE IDNum = ? AND FirstICDRVS <> ''"),
                    {idNum}, QStringLiteral("HasFirstCaseRate"))
                .isEmpty();
}

bool hasComputation(db::Connection& c, const QString& idNum) {
    return !c.query(QStringLiteral("SELECT 1 FROM Medicare.tbMedActual WHERE IDNum = ?"), {idNum},
                    QStringLiteral("HasActualEntry"))
                .isEmpty();
}

QVariant savedValue(db::Connection& c, const QString& idNum, SavedValue which) {
    // Indexed by the enum's number, so the order must match SavedValue: PackageID is enumerator 4
    // and columns[4] is "PackageID". A new enumerator needs its column at the same position, or
    // the index picks the wrong name or runs past the end.
    static const char* const columns[] = {"FirstICDRVS",      "SecondICDRVS", "FirstMultiplier",
                                          "SecondMultiplier", "PackageID",    "PackageIDSecondary"};
    // The name comes from the table above and not from a caller, which is why it can be joined
    // into the statement.
    const QString column = QLatin1String(columns[int(which)]);
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM Medicare.tbMedActual WHERE IDNum = ?"),
                {idNum}, QStringLiteral("tbMedActual.") + column);
    return rs.isEmpty() ? QVariant() : rs.at(0, column);
}

std::pair<QVariant, QVariant> savedCaseRateCodes(db::Connection& c, const QString& idNum) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT FirstICDRVS, SecondICDRVS FROM Medicare.tbMedActual WHERE IDNum = ?"), {idNum},
                QStringLiteral("tbMedActual.FirstICDRVS, SecondICDRVS"));
    // The empty braces build a pair of two invalid QVariants.
    if (rs.isEmpty()) return {};
    return {rs.at(0, QStringLiteral("FirstICDRVS")), rs.at(0, QStringLiteral("SecondICDRVS"))};
}

QString packageName(db::Connection& c, const QString& idNum) {
    // The left join keeps the computation's row when no package matches, and COALESCE then
    // supplies 'NONE'. A listed package whose own name is Null reads as 'NONE' too.
    const db::Recordset rs = c.query(
        QStringLiteral("SELECT COALESCE(b.Package, 'NONE') AS Package FROM Medicare.tbMedActual a "
                       "LEFT OUTER JOIN Medicare.tbMedPackage b ON a.PackageID = b.PackageID WHERE a.IDNum = ?"),
        {idNum}, QStringLiteral("GetPackageName"));
    return rs.isEmpty() ? QString() : rs.text(QStringLiteral("Package"));
}

bool isSlashingDistributed(db::Connection& c, const QString& idNum) {
    // Looks at positions '2' and '3' only and reads a Null flag as 0. distributed() also takes in
    // position '4' and lets its caller say what a Null flag means, so the two can answer
    // differently for one claim.
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT COALESCE(isDistribute, 0) AS isDistribute FROM Medicare.Medic_Compensable "
                               "WHERE isCompensable = 0 AND Position IN ('2', '3') AND IDNum = ? LIMIT 1"),
                {idNum}, QStringLiteral("IsSlashingDistributed"));
    return !rs.isEmpty() && rs.flag(QStringLiteral("isDistribute"));
}

int printCount(db::Connection& c, const QString& key, const QString& caller) {
    const db::Recordset rs = c.query(
        QStringLiteral("SELECT COALESCE(CountPrinting, 0) AS CountPrinting FROM Medicare.tbMedActual WHERE IDNum = ?"),
        {key}, caller);
    return rs.isEmpty() ? 0 : rs.integer(QStringLiteral("CountPrinting"));
}

void markPartsPrinted(db::Connection& c, const QString& key, const QString& caller) {
    // Sets the count and does not add to it: a count that countPartsPrinting had raised to 3 goes
    // back to 1.
    c.execute(QStringLiteral("UPDATE Medicare.tbMedActual SET CountPrinting = 1 WHERE IDNum = ?"), {key}, caller);
}

void countPartsPrinting(db::Connection& c, const QString& key) {
    // The database does the addition within one UPDATE, so no count read earlier can be written
    // back stale. COALESCE is needed because Null + 1 stays Null and the count would never start.
    c.execute(QStringLiteral(
                  "UPDATE Medicare.tbMedActual SET CountPrinting = COALESCE(CountPrinting, 0) + 1 WHERE IDNum = ?"),
              {key}, QStringLiteral("PrintClaimForm2"));
}

namespace {
// The order carries meaning: three runs of four, with the shares actual, Med, Pat and within each
// the same four kinds. readSavedComputation turns a position into its two indexes, so a column
// moved here would land in another amount.
QStringList savedAmountColumns() {
    static const QStringList cols{
        QStringLiteral("ActualRoomBoard"), QStringLiteral("ActualDrug"),   QStringLiteral("ActualOthers"),
        QStringLiteral("ActualOR"),        QStringLiteral("MedRoomBoard"), QStringLiteral("MedDrug"),
        QStringLiteral("MedOthers"),       QStringLiteral("MedOR"),        QStringLiteral("PatRoomBoard"),
        QStringLiteral("PatDrug"),         QStringLiteral("PatOthers"),    QStringLiteral("PatOR")};
    return cols;
}
}  // namespace

std::optional<SavedComputation> readSavedComputation(db::Connection& c, const QString& idNum) {
    const QStringList cols = savedAmountColumns();
    const db::Recordset rs = c.query(QStringLiteral("SELECT %1, RUV, RVS FROM Medicare.tbMedActual WHERE IDNum = ?")
                                         .arg(cols.join(QStringLiteral(", "))),
                                     {idNum}, QStringLiteral("ClaimLibrary.LoadSavedComputation"));
    if (rs.isEmpty()) return std::nullopt;
    SavedComputation s;
    // i / 4 is the share and i % 4 the kind: "MedOthers" is at position 6, so it goes to
    // amounts[1][2].
    for (int i = 0; i < cols.size(); ++i) s.amounts[size_t(i / 4)][size_t(i % 4)] = rs.money(cols[i]);
    s.ruv = rs.number(QStringLiteral("RUV"));
    s.rvs = rs.text(QStringLiteral("RVS"));
    return s;
}

namespace {
// The column suffixes of the four charge kinds. Their order fixes what index k means in the amount
// arrays that save writes and that insurerShares and creditMemo read; the prefix ("Actual", "Med",
// "Pat", "CM") is put before them.
const char* const kKinds[] = {"RoomBoard", "Drug", "Others", "OR"};
}  // namespace

// Collects the columns of the groups that are set and then runs a single statement. Whether
// `amounts` is set decides its kind: an upsert that can create the row, or a plain UPDATE that
// leaves a claim without a row as it is.
void save(db::Connection& c, const ComputedRow& row, const QString& caller) {
    QStringList columns;
    QVariantList values;
    // The values are bound by position, so a column and its value must be added together; going
    // through `put` keeps both lists equal in length and order.
    const auto put = [&](const QString& column, const QVariant& value) {
        columns << column;
        values << value;
    };
    if (const auto& a = row.amounts) {
        // `groups` and `prefixes` are paired by index. With g = 1 and k = 3 the loop writes
        // philHealth[3] to "MedOR".
        const std::array<Money, 4>* groups[] = {&a->actual, &a->philHealth, &a->patient};
        const char* prefixes[] = {"Actual", "Med", "Pat"};
        for (int g = 0; g < 3; ++g)
            for (int k = 0; k < 4; ++k)
                put(QLatin1String(prefixes[g]) + QLatin1String(kKinds[k]), db::money((*groups[g])[size_t(k)]));
        put(QStringLiteral("HospNum"), a->hospitalNumber.trimmed());
        put(QStringLiteral("UserID"), a->user);
        put(QStringLiteral("FilingCode"), a->filingCode);
        put(QStringLiteral("PatientType"), a->patientType);
        put(QStringLiteral("RUV"), a->ruv);
        put(QStringLiteral("RVS"), a->rvs.trimmed());
    }
    if (const auto& f = row.flags) {
        // isPTB is written whenever the flags are set; the four below are optional one by one, and
        // one left out is not named in the statement, so the row keeps its value.
        put(QStringLiteral("isPTB"), f->ptb);
        if (f->maximize) put(QStringLiteral("isMaximize"), *f->maximize ? 1 : 0);
        if (f->cataract) put(QStringLiteral("isCataract"), *f->cataract ? 1 : 0);
        if (f->packageId) put(QStringLiteral("PackageID"), *f->packageId);
        if (f->operationSize) put(QStringLiteral("OperationType"), *f->operationSize);
    }
    // These five columns go together: a caller that sets the group writes all of them, the
    // multipliers with their default of 1 unless it gives others.
    if (const auto& r = row.caseRates) {
        put(QStringLiteral("PackageIDSecondary"), r->packageIdSecondary);
        put(QStringLiteral("FirstMultiplier"), r->firstMultiplier);
        put(QStringLiteral("SecondMultiplier"), r->secondMultiplier);
        put(QStringLiteral("FirstICDRVSAmount"), db::money(r->firstAmount));
        put(QStringLiteral("SecondICDRVSAmount"), db::money(r->secondAmount));
    }
    // The group may be set with neither code inside; it then adds no column, and the test for an
    // empty list below covers that case.
    if (const auto& codes = row.codes) {
        if (codes->first) put(QStringLiteral("FirstICDRVS"), *codes->first);
        if (codes->second) put(QStringLiteral("SecondICDRVS"), *codes->second);
    }
    // The stamp is written as given and the statement does not compare it with the stored one. A
    // caller that must notice another user's save compares the stamp from lockForSave before it
    // calls save.
    if (const auto& m = row.change) {
        put(QStringLiteral("ChangeStamp"), m->stamp);
        put(QStringLiteral("ChangedBy"), m->by);
        put(QStringLiteral("ChangedAt"), m->at);
    }
    // Without a column the UPDATE would have an empty SET list, which is not valid SQL.
    if (columns.isEmpty()) return;
    const QString key = row.key.trimmed();
    if (row.amounts) {
        // IDNum is put at the front of the columns and the key at the front of the values, so the
        // two lists still match by position. The last argument names IDNum as the column that
        // tells an existing row from a new one.
        c.execute(c.dialect().upsert(QStringLiteral("Medicare.tbMedActual"),
                                     QStringList{QStringLiteral("IDNum")} + columns, {QStringLiteral("IDNum")}),
                  QVariantList{key} + values, caller);
        return;
    }
    // The separator carries the " = ?" of each column but the last, whose own stands in the
    // statement: isPTB and PackageID become "isPTB = ?, PackageID = ?". The key is appended last
    // because the WHERE holds the last placeholder.
    c.execute(QStringLiteral("UPDATE Medicare.tbMedActual SET %1 = ? WHERE IDNum = ?")
                  .arg(columns.join(QStringLiteral(" = ?, "))),
              values << key, caller);
}

std::optional<LastChange> lastChange(db::Connection& c, const QString& key, const QString& caller) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT ChangedBy, ChangedAt FROM Medicare.tbMedActual WHERE IDNum = ?"), {key}, caller);
    if (rs.isEmpty()) return std::nullopt;
    return LastChange{rs.text(QStringLiteral("ChangedBy")).trimmed(), rs.dateTime(QStringLiteral("ChangedAt"))};
}

// Call it in the same transaction as the save that follows, since a row lock ends with its
// transaction. A claim without a row answers nullopt and nothing is locked.
std::optional<LockedRow> lockForSave(db::Connection& c, const QString& key, const QString& caller) {
    // The time comes from the database server in the same read, so saves from different
    // workstations are dated by one clock.
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT ChangeStamp, UserID, %1 AS SavedAt FROM Medicare.tbMedActual WHERE IDNum = ?%2")
                    .arg(c.dialect().serverNow(), c.dialect().forUpdate()),
                {key}, caller);
    if (rs.isEmpty()) return std::nullopt;
    return LockedRow{rs.integer(QStringLiteral("ChangeStamp")), rs.text(QStringLiteral("UserID")),
                     rs.dateTime(QStringLiteral("SavedAt"))};
}

db::Recordset savedFlags(db::Connection& c, const QString& key, const QString& caller) {
    // Null codes are read differently here: the first as '' and the second as '1', whereas
    // caseRateCodes gives '1' for both. The rows are handed back as they are, so the caller must
    // test for an empty result before reading fields.
    return c.query(
        QStringLiteral("SELECT UserID, ChangeStamp, COALESCE(isPTB, '') AS PTB, COALESCE(isMaximize, 0) AS isMaximize, "
                       "COALESCE(isCataract, 0) AS isCataract, COALESCE(FirstICDRVS, '') AS FirstICDRVS, "
                       "COALESCE(SecondICDRVS, '1') AS SecondICDRVS FROM Medicare.tbMedActual WHERE IDNum = ?"),
        {key.trimmed()}, caller);
}

std::optional<SavedCaseRates> savedCaseRates(db::Connection& c, const QString& key, const QString& caller) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT HospNum, PackageID, PackageIDSecondary, FirstICDRVS, FirstICDRVSAmount, "
                               "SecondICDRVSAmount, FilingCode FROM Medicare.tbMedActual WHERE IDNum = ?"),
                {key.trimmed()}, caller);
    if (rs.isEmpty()) return std::nullopt;
    // The texts are trimmed so that padding in stored values does not reach comparisons or the
    // next save. The initialisers follow the member order of SavedCaseRates.
    return SavedCaseRates{rs.text(QStringLiteral("HospNum")).trimmed(),
                          rs.text(QStringLiteral("PackageID")).trimmed(),
                          rs.text(QStringLiteral("PackageIDSecondary")).trimmed(),
                          rs.text(QStringLiteral("FirstICDRVS")).trimmed(),
                          rs.money(QStringLiteral("FirstICDRVSAmount")),
                          rs.money(QStringLiteral("SecondICDRVSAmount")),
                          rs.text(QStringLiteral("FilingCode")).trimmed()};
}

bool hasComputation(db::Connection& c, const QString& key, const QString& caller) {
    return !c.query(QStringLiteral("SELECT IDNum FROM Medicare.tbMedActual WHERE IDNum = ?"), {key}, caller).isEmpty();
}

std::optional<QString> computedBy(db::Connection& c, const QString& key, const QString& caller) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT UserID FROM Medicare.tbMedActual WHERE IDNum = ?"), {key}, caller);
    if (rs.isEmpty()) return std::nullopt;
    return rs.text(QStringLiteral("UserID"));
}

std::optional<std::array<Money, 4>> insurerShares(db::Connection& c, const QString& key, const QString& caller) {
    const db::Recordset rs = c.query(
        QStringLiteral("SELECT MedRoomBoard, MedDrug, MedOthers, MedOR FROM Medicare.tbMedActual WHERE IDNum = ?"),
        {key}, caller);
    if (rs.isEmpty()) return std::nullopt;
    std::array<Money, 4> out;
    // The name is built from kKinds, so k = 1 reads "MedDrug"; the SELECT above must list each
    // name built this way.
    for (int k = 0; k < 4; ++k) out[size_t(k)] = rs.money(QLatin1String("Med") + QLatin1String(kKinds[k]));
    return out;
}

// Writes to tbMedActual_Package and not to the row that save writes, and only updates: a claim
// without a split-case copy is left without one.
void saveSplitCaseCodes(db::Connection& c, const QString& key, const QString& packageId,
                        const QString& packageIdSecondary, int firstMultiplier, int secondMultiplier,
                        const CaseRateCodePair& codes, const QString& caller) {
    QString columns =
        QStringLiteral("PackageID = ?, PackageIDSecondary = ?, FirstMultiplier = ?, SecondMultiplier = ?");
    QVariantList values{packageId, packageIdSecondary, firstMultiplier, secondMultiplier};
    // Each code adds its placeholder and its value in the same step, which keeps the two in line.
    // With only the second code set there are five assignments and, with the key, six bound
    // values.
    if (codes.first) {
        columns += QStringLiteral(", FirstICDRVS = ?");
        values << *codes.first;
    }
    if (codes.second) {
        columns += QStringLiteral(", SecondICDRVS = ?");
        values << *codes.second;
    }
    c.execute(QStringLiteral("UPDATE Medicare.tbMedActual_Package SET %1 WHERE IDNum = ?").arg(columns), values << key,
              caller);
}

std::optional<std::array<Money, 4>> creditMemo(db::Connection& c, const QString& key, const QString& caller) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT CMRoomBoard, CMDrug, CMOthers, CMOR FROM Medicare.tbMedCM WHERE IDNum = ?"),
                {key.trimmed()}, caller);
    if (rs.isEmpty()) return std::nullopt;
    std::array<Money, 4> out;
    // Uses the same kind order as the shares, so index 3 reads "CMOR" and a credit memo can be set
    // against insurerShares index by index.
    for (int k = 0; k < 4; ++k) out[size_t(k)] = rs.money(QLatin1String("CM") + QLatin1String(kKinds[k]));
    return out;
}

void removeCreditMemo(db::Connection& c, const QString& key, const QString& caller) {
    // A claim without a credit memo is no error: the DELETE then matches no row.
    c.execute(QStringLiteral("DELETE FROM Medicare.tbMedCM WHERE IDNum = ?"), {key}, caller);
}

void removeDoctorFees(db::Connection& c, const QString& key, const QString& caller) {
    c.execute(QStringLiteral("DELETE FROM Medicare.tbMedActualDoctor WHERE IDNum = ?"), {key}, caller);
}

void clearCompensable(db::Connection& c, const QString& key, const QString& caller, CompensableItems which) {
    // With CompensableOnly the rows tagged 0 stay, and with them the shares written by
    // writeDistributedShare; a row whose tag is Null stays too. The default, All, removes these as
    // well.
    c.execute(which == CompensableItems::All
                  ? QStringLiteral("DELETE FROM Medicare.Medic_Compensable WHERE IDNum = ?")
                  : QStringLiteral("DELETE FROM Medicare.Medic_Compensable WHERE IDNum = ? AND isCompensable = 1"),
              {key}, caller);
}

bool distributed(db::Connection& c, const QString& key, bool unflagged, const QString& caller) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT isDistribute FROM Medicare.Medic_Compensable WHERE IDNum = ? AND isCompensable "
                               "= 0 AND Position IN ('2', '3', '4') LIMIT 1"),
                {key}, caller);
    // `unflagged` is the answer only for a row found without a flag; when no row is found the left
    // side already makes the result false.
    return !rs.isEmpty() && rs.flag(QStringLiteral("isDistribute"), unflagged);
}

// The last condition lets the write through only if the stored share is still the one loaded. If
// the grid loaded 150.00 and the row now holds 200.00, no row matches and the answer is 0, so the
// caller must check the result. A Null share counts as 0 and matches a loaded 0. The CAST makes
// the comparison one of numbers with two decimals.
int writeDistributedShare(db::Connection& c, const QString& key, const DistributedShare& s, const QString& caller) {
    return c.execute(
        QStringLiteral("UPDATE Medicare.Medic_Compensable SET PHICAmount = ?, isDistribute = 1 WHERE IDNum = ? AND "
                       "Code = ? AND RevenueID = ? AND isCompensable = 0 AND LocationID = ? AND COALESCE(PHICAmount, "
                       "0) = CAST(? AS NUMERIC(14, 2))"),
        {db::money(s.share), key, s.code, s.revenue, s.location, db::money(s.loaded)}, caller);
}

void markTentative(db::Connection& c, const QString& key, const QString& memberType, bool maximize,
                   const QString& caller) {
    c.execute(QStringLiteral("UPDATE Medicare.Medic_DumpActual SET MemberType = ?, isMaximize = ? WHERE IDNum = ?"),
              {memberType, maximize ? 1 : 0, key.trimmed()}, caller);
}

std::optional<SavedPackage> savedPackage(db::Connection& c, const QString& key, const QString& caller) {
    // The join uses the raw PackageID and the '1' is filled in only for the answer, so a Null id
    // gives '1' with an empty name even if the table lists a package '1'. An id that is not listed
    // keeps its value with an empty name, where packageName would answer 'NONE'.
    const db::Recordset rs = c.query(
        QStringLiteral("SELECT COALESCE(a.PackageID, '1') AS PackageID, COALESCE(b.Package, '') AS Package FROM "
                       "Medicare.tbMedActual a LEFT JOIN Medicare.tbMedPackage b ON a.PackageID = b.PackageID WHERE "
                       "a.IDNum = ?"),
        {key}, caller);
    if (rs.isEmpty()) return std::nullopt;
    return SavedPackage{rs.text(QStringLiteral("PackageID")), rs.text(QStringLiteral("Package"))};
}

}  // namespace database::computed
