// The slashing core: the item list's rules, the work rows' statements and the hand-back's cells.
#include "SlashingCore.h"

#include "ChargesData.h"
#include "ComputedAmountsData.h"
#include "Connection.h"
#include "Dialect.h"
#include "Formats.h"
#include "SlashingData.h"
#include "Transaction.h"

namespace computation::slashing {

namespace {

QString cell(const CellTable& t, int row, int col) { return t.text(row, col); }

/// The number a typed cell starts with (0 when none).
double typed(const QString& text) { return fmt::leadingNumber(text); }
/// The amount a typed cell starts with, to the centavo (0 when none).
Money typedAmount(const QString& text) { return fmt::leadingMoney(text); }

}  // namespace

int columnWidth(int column) {
    // Columns from Tag (7) on have width 0: they carry data for the rules below without being
    // shown. A column outside the layout also answers 0.
    static const int widths[kItemColumns] = {250, 800, 5000, 1200, 1000, 1000, 1000, 0, 0, 0, 0, 0, 0, 0};
    return column >= 0 && column < kItemColumns ? widths[column] : 0;
}

bool hiddenFor(const QString& department, const QString& location) {
    // The two departments split the list by location "20": billing loses those rows, the pharmacy
    // keeps nothing else. Any other department sees both halves.
    const bool pharmacy = location == kPharmacyLocation;
    if (department == kBilling) return pharmacy;
    if (department == kPharmacy) return !pharmacy;
    return false;
}

Totals totals(const CellTable& list, int dataRows, bool codedOnly) {
    Totals t;
    for (int r = 1; r <= dataRows; ++r) {
        // An uncoded row is skipped unless its revenue code is "RA". The code cell is tested
        // untrimmed, so one holding only blanks still counts as coded.
        if (codedOnly && cell(list, r, Code).isEmpty() && cell(list, r, Revenue).trimmed() != QLatin1String("RA"))
            continue;
        const Money amount = typedAmount(cell(list, r, Amount));
        if (cell(list, r, Tag) == QLatin1String("1"))
            t.nonCompensable += amount;
        else
            t.compensable += amount;
    }
    return t;
}

QString totalText(Money m) { return fmt::number(m, QStringLiteral("###,##0.00")); }

Opening openingOf(bool computed, const QString& postedBy, const QString& employee) {
    // This test comes first because postedBy() answers an empty name when nothing is saved, which
    // could otherwise equal an empty employee.
    if (!computed) return Opening::NotComputed;
    return postedBy == employee ? Opening::OwnComputation : Opening::OthersPosting;
}

QString listUser(bool viewing, const QString& postedBy, const QString& employee) {
    return viewing ? postedBy : employee;
}

// Builds the list that both insert procedures of copyItems() receive. The values are passed by
// position, so their order must stay that of the procedures' parameters.
QVariantList insertArguments(const CellTable& list, int row, const CopyContext& context) {
    const QString position = cell(list, row, Position), rowUser = cell(list, row, User);
    // A row keeps its own user only when the copy is not for the current user alone, the row names
    // a user and its position is "2". A row of position "3" naming another user is still copied
    // under the current employee.
    const QString user =
        !context.currentUserOnly && !rowUser.isEmpty() && position == QLatin1String("2") ? rowUser : context.employee;
    // the description is copied with every apostrophe removed
    return {cell(list, row, Code),
            cell(list, row, Description).remove(QLatin1Char('\'')),
            typed(cell(list, row, Quantity)),
            db::money(typedAmount(cell(list, row, Amount))),
            cell(list, row, Revenue),
            position,
            context.key,
            user,
            cell(list, row, ItemValue),
            cell(list, row, Location),
            context.caseType.trimmed(),
            context.medType.trimmed(),
            cell(list, row, RefNum)};
}

// Anything but "0" counts as tagged, a blank cell included, so toggling such a row makes it
// compensable.
bool isTagged(const CellTable& list, int row) { return cell(list, row, Tag) != QLatin1String("0"); }

// Changes the grid's tag cell and nothing in the database. saveTag() or saveUserTag() must run
// afterwards, since they read the new tag from the cell.
Toggle toggle(CellTable& list, int row, bool viewing) {
    if (viewing) return Toggle::ViewingOnly;
    const QString position = cell(list, row, Position);
    // Positions "1" and "4" are refused before the tag is touched, so the caller has nothing to
    // undo.
    if (position == QLatin1String("1") || position == QLatin1String("4")) return Toggle::NotTaggable;
    if (isTagged(list, row)) {
        list.setText(row, Tag, QStringLiteral("0"));
        return Toggle::Compensable;
    }
    list.setText(row, Tag, QStringLiteral("1"));
    return Toggle::NonCompensable;
}

// Maps a recorded code to its option, and caseCode() maps it back: "I" gives "B", which gives "I"
// again. The way back is not exact for other codes: an empty or unknown one gives "A", which is
// then recorded as "O".
QString caseOption(const QString& recorded) {
    const QString code = recorded.trimmed();
    if (code == QLatin1String("I")) return QStringLiteral("B");
    if (code == QLatin1String("C") || code == QLatin1String("D")) return code;
    return QStringLiteral("A");
}

QString caseCode(const QString& option) {
    if (option == QLatin1String("B")) return QStringLiteral("I");
    if (option == QLatin1String("C") || option == QLatin1String("D")) return option;
    return QStringLiteral("O");
}

// Picks the column by whether the whole text reads as a number: "105" searches item ids, "105 mg"
// searches descriptions. Blanks are trimmed for that test alone, so " 105" searches the ids but
// matches only an id that begins with the blank.
int findMedicine(const CellTable& list, int dataRows, const QString& text) {
    bool numeric = false;
    text.trimmed().toDouble(&numeric);
    const int column = numeric ? 1 : 2;  // item id, description
    for (int r = 1; r <= dataRows; ++r)
        if (list.text(r, column).startsWith(text, Qt::CaseSensitive)) return r;
    return -1;
}

// The list's first entry, index 0, is kind "2", and its last, index 3, is kind "5".
QString searchKind(int index) { return QString::number(index + 2); }

bool searchAllowed(const QString& department, int index) {
    const bool pharmacyKind = index == 0;
    if (department == kPharmacy) return pharmacyKind;
    if (department == kBilling) return !pharmacyKind;
    return true;
}

QString postedBy(db::Connection& c, const QString& key, bool* computed) {
    const std::optional<QString> by =
        database::computed::computedBy(c, key, QStringLiteral("frmSlashingNew.CheckMedActual"));
    // The flag tells a claim without a computation from one saved under an empty name, as both
    // answer an empty string. A caller that does not need it may pass null.
    if (computed) *computed = by.has_value();
    return by.value_or(QString());
}

bool hasWorkRows(db::Connection& c, const QString& key, const QString& user) {
    return database::slashing::hasWorkRows(c, key, user, QStringLiteral("frmSlashingNew.CheckCompensable"));
}

QDateTime slashedDate(db::Connection& c, const QString& key, const QString& user) {
    const QString caller = QStringLiteral("frmNewSlashing.CheckCompensable");
    const std::optional<QDateTime> when = database::slashing::slashedDate(c, key, user, caller);
    // Two cases are kept apart: no work row gives a null value, while a row without a valid date
    // gives the server's present time.
    if (!when) return {};
    return when->isValid() ? *when : c.serverTime(caller);
}

bool hasDumpCharges(db::Connection& c, const QString& key, const QString& user) {
    return database::charges::hasDumpCharges(c, key, user, QStringLiteral("frmSlashingNew.CheckDumpCharges"));
}

void copyItems(db::Connection& c, const CellTable& list, int dataRows, const CopyContext& context,
               const std::function<void(int)>& progress) {
    db::Transaction t(c, QStringLiteral("frmSlashingNew.InsertCompensableItems"));
    // The same flag steers insertArguments(), so the per-user procedure gets the current employee
    // on each row.
    const QString procedure = context.currentUserOnly ? QStringLiteral("Medicare..Medic_InsertCompensable")
                                                      : QStringLiteral("Medicare..Medic_InsertCompensableNew");
    for (int r = 1; r <= dataRows; ++r) {
        c.call(procedure, insertArguments(list, r, context));
        // Runs before the commit, so it reports rows sent, not yet rows saved.
        if (progress) progress(r);
    }
    t.commit();
}

// Replaces two derived sets in turn: the compensable items are cleared and computed, then the dump
// charges are cleared, read back and inserted. Each clear must precede its refill, or old rows
// would stay beside the new ones. saveTag() calls this inside its own transaction, so the two
// nest.
void rebuild(db::Connection& c, const QString& key) {
    const QString caller = QStringLiteral("frmSlashingNew.RebuildDumpCharges");
    db::Transaction t(c, caller);
    database::computed::clearCompensable(c, key, caller);
    c.call(QStringLiteral("Medicare..Medic_AutoComputeCompensableNew"), {key});
    database::charges::clearDumpCharges(c, key, caller);
    db::Recordset rs = c.call(QStringLiteral("Medicare..Medic_GetDumpChargesNew"), {key});
    // These are the result's column names in the order in which Medic_InsertDumpCharges takes its
    // arguments. Moving one would shift a value into another parameter.
    static const char* const kFields[] = {"code",         "Description",    "Quantity", "Amount",     "RevenueID",
                                          "Position",     "IdNum",          "UserID",   "ActualDrug", "ActualOthers",
                                          "PatDrug",      "PatOthers",      "MedDrug",  "MedOthers",  "TotalActualDed",
                                          "ClaimMedDrug", "ClaimMedOthers", "Category", "counter",    "TotalAmount",
                                          "PHIC AMount",  "PHIC Amount2"};
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        QVariantList args;
        for (const char* field : kFields) args << rs.value(QLatin1String(field));
        c.call(QStringLiteral("Medicare..Medic_InsertDumpCharges"), args);
    }
    t.commit();
}

void saveTag(db::Connection& c, const QString& key, const CellTable& list, int row) {
    const QString caller = QStringLiteral("frmSlashingNew.grdCompensable_DblClick");
    const bool nonCompensable = isTagged(list, row);
    // Code, revenue code and reference number together name the charge line, so the same item
    // charged twice stays two lines.
    const database::slashing::Item item{cell(list, row, Code), cell(list, row, Revenue), cell(list, row, RefNum)};
    db::Transaction t(c, caller);
    database::slashing::tagItem(c, key, item, nonCompensable, caller);
    // A non-compensable row is allowed 0 and 0.00; otherwise the charged quantity and amount are
    // allowed in full.
    const QVariant quantity = nonCompensable ? 0.0 : typed(cell(list, row, Quantity));
    const Money amount = nonCompensable ? Money() : typedAmount(cell(list, row, Amount));
    database::slashing::allowItem(c, key, item, quantity, amount, caller);
    // The rebuild comes last because it derives its tables from the work rows just written.
    rebuild(c, key);
    t.commit();
}

// Clears the compensable items of the whole claim, then refills them from one user's rows. It
// opens no transaction itself; saveUserTag() puts one around it so that the tag and the refill are
// saved together.
void rebuildCompensable(db::Connection& c, const QString& key, const QString& user) {
    const QString caller = QStringLiteral("frmSlashing.AutoComputeCompensable");
    database::computed::clearCompensable(c, key, caller);
    c.call(QStringLiteral("Medicare..Medic_AutoComputeCompensable"), {key, user});
}

void saveUserTag(db::Connection& c, const QString& key, const QString& user, const CellTable& list, int row) {
    const QString caller = QStringLiteral("frmSlashing.grdCompensable_DblClick");
    db::Transaction t(c, caller);
    database::slashing::tagUserItem(c, key, user,
                                    {cell(list, row, Code), cell(list, row, Revenue), cell(list, row, RefNum)},
                                    isTagged(list, row), caller);
    rebuildCompensable(c, key, user);
    t.commit();
}

// Writes each listed row whether or not its tag was turned, so the grid's present state replaces
// what was saved. It does not call rebuildCompensable().
void saveListed(db::Connection& c, const QString& key, const QString& user, const CellTable& list, int dataRows) {
    const QString caller = QStringLiteral("frmNewSlashing.cmdSave_Click");
    db::Transaction t(c, caller);
    for (int r = 1; r <= dataRows; ++r) {
        const bool nonCompensable = cell(list, r, Tag) != QLatin1String("0");
        const QString code = cell(list, r, Code).trimmed(), revenue = cell(list, r, Revenue).trimmed();
        const QString refNum = cell(list, r, RefNum).trimmed();
        const double quantity = nonCompensable ? 0.0 : fmt::leadingNumber(cell(list, r, Quantity));
        const Money amount = nonCompensable ? Money() : fmt::leadingMoney(cell(list, r, Amount));
        database::slashing::writeUserItem(c, key, user, {code, revenue, refNum}, nonCompensable, quantity, amount,
                                          caller);
    }
    t.commit();
}

void discardWorkRows(db::Connection& c, const QString& key, const QString& user) {
    database::slashing::clearUserRows(c, key, user, QStringLiteral("frmNewSlashing.cmdRecompute_Click"));
}

// The two writes use different keys: the case type is recorded under `key`, the pharmacy rows are
// deleted under `workKey`. Swapping them would touch the wrong rows where the two differ.
void recordCaseType(db::Connection& c, const QString& key, const QString& code, bool clearPharmacy,
                    const QString& workKey) {
    const QString caller = QStringLiteral("frmSlashingInfo.cmdSlashing_Click");
    db::Transaction t(c, caller);
    c.call(QStringLiteral("Medicare..Medic_InsertUpdatePatientCase"), {key, code});
    if (clearPharmacy) database::slashing::clearLocationRows(c, workKey, kPharmacyLocation, caller);
    t.commit();
}

Money dumpChargeTotal(db::Connection& c, const QString& key, const QString& position) {
    return database::charges::dumpChargeTotal(c, key, position,
                                              QStringLiteral("frmSlashingNew.ComputeDumpChargeTotals"));
}

int categoryRow(bool inPatient, const QString& position) {
    // Text that is no whole number reads as 0 and falls out of the range below.
    const int code = position.toInt();
    if (code < 1 || code > 4) return -1;
    // Position "3" is row 3 on an in-patient grid and row 2 on an out-patient one. Position "1"
    // would be row 0 there, which the next line turns into -1.
    const int row = inPatient ? code : code - 1;
    return row >= 1 ? row : -1;
}

int totalsRow(bool inPatient) { return inPatient ? 5 : 4; }

void writeTotals(CellTable& grid, bool inPatient) {
    Money medicare, patient;
    // Stops before the TOTAL row, so a total written earlier is not added in and the step can be
    // repeated. It must run again after writeDumpChargeTotal(), which changes the cells summed
    // here.
    for (int r = 1; r < totalsRow(inPatient); ++r) {
        medicare += cellAmount(grid.text(r, PhilHealth));
        patient += cellAmount(grid.text(r, computation::Patient));
    }
    const QString pattern = QStringLiteral("###,###.00");
    grid.setText(totalsRow(inPatient), PhilHealth, fmt::number(medicare, pattern));
    grid.setText(totalsRow(inPatient), computation::Patient, fmt::number(patient, pattern));
}

void writeDumpChargeTotal(CellTable& grid, bool inPatient, const QString& position, Money amount) {
    const bool drugs = position == QLatin1String("2");
    if (!drugs && position != QLatin1String("3")) return;
    // Positions "2" and "3" have a row on both grids, so -1 cannot come back here.
    const int r = categoryRow(inPatient, position);
    grid.setText(r, PhilHealth,
                 fmt::number(amount, drugs ? QStringLiteral("###,###.00") : QStringLiteral("###,##0.00")));
    // The Actual HB cell must be filled beforehand. With 1,000.00 there and an amount of 1,200.00,
    // the patient's cell becomes -200.00.
    const Money patient = fmt::leadingMoney(grid.text(r, ActualHB)) - amount;
    grid.setText(r, computation::Patient,
                 fmt::number(patient, drugs ? QStringLiteral("###,##0.00") : QStringLiteral("####,##0.00")));
}

ComputationScreen receivingScreen(bool inPatient, bool newCircularPatient, bool allCaseRatesAdmission) {
    // The all-case-rates flag counts only for an in-patient under the new circular; in any other
    // case it is ignored and the two remaining flags choose among four screens.
    if (inPatient && newCircularPatient && allCaseRatesAdmission) return ComputationScreen::AllCaseRates;
    if (newCircularPatient) return inPatient ? ComputationScreen::Dated : ComputationScreen::DatedVisit;
    return inPatient ? ComputationScreen::FirstSchedule : ComputationScreen::FirstScheduleVisit;
}

}  // namespace computation::slashing
