// Claim Form 5 as data.
#include "ClaimForm5Model.h"

#include "AuditLog.h"
#include "ClaimKey.h"
#include "ClaimsData.h"
#include "ComputedAmountsData.h"
#include "Connection.h"
#include "DbError.h"
#include "DiagnosesData.h"
#include "Transaction.h"

namespace cf5 {

namespace {

// Holds the rules of the Claim Form 5 grid as plain functions over its cells, and loads and saves
// those cells. Stored rows enter the grid through placeStored and leave it through rowsToStore,
// both keyed by the grid row number, so a row keeps its place across a save. The mouse and key
// functions change nothing themselves: they answer an Action for the screen to carry out. The
// stamp that load reads must come back in the Entry given to save, which refuses when the claim's
// codes have moved on.
const QString kLetters = QStringLiteral("LRBN");
const QString kNoMoreIcd = QStringLiteral("Only 1 Primary and 12 SDx Codes are applicable in ICD Codes ");
const QString kError = QStringLiteral("Error");

// Rows 14 to 21 take procedure codes only; the captions and both event functions rely on this one
// test.
bool procedureRow(int row) { return row >= 14 && row <= kRows; }

}  // namespace

QString headerFormat() {
    return QStringLiteral("<No.  |<ICD     |<RVS   |<L   |<R   |<B  |<N  |<No. of Sites   |<No. of Times   ");
}

std::array<int, kColumns> columnWidths() { return {1800, 1300, 1300, 400, 400, 400, 400, 1300, 1300}; }

QString rowCaption(int row) {
    if (row == 1) return QStringLiteral("Primary Dx(ICD/RVS)");
    if (row >= 2 && row <= 13) return QStringLiteral("SDx/RVS %1").arg(row - 1);
    // The numbering runs on from the rows above: row 13 is "SDx/RVS 12" and row 14 is "RVS 13".
    if (procedureRow(row)) return QStringLiteral("RVS %1").arg(row - 1);
    return {};
}

QString lateralityOf(const Cells& cells, int row) {
    if (row < 1 || row > kRows) return {};
    // Letters are found by offset from ColL, so kLetters must keep the order of the columns: an
    // "X" in column 5 gives offset 2, "B". The leftmost "X" wins should a row hold several.
    for (int c = ColL; c <= ColN; ++c)
        if (cells[size_t(row)][size_t(c)] == QLatin1String("X")) return kLetters.mid(c - ColL, 1);
    return {};
}

QList<StoredRow> rowsToStore(const Cells& cells) {
    QList<StoredRow> out;
    for (int r = 1; r <= kRows; ++r) {
        const auto& row = cells[size_t(r)];
        // A skipped row leaves a gap in the numbers, which is intended: codes in rows 1 and 4 are
        // stored as 1 and 4. The cells are not trimmed here, so a lone blank counts as a code.
        if (row[ColICD].isEmpty() && row[ColRVS].isEmpty()) continue;
        out.append({r, row[ColICD], row[ColRVS], lateralityOf(cells, r), row[ColSites], row[ColTimes]});
    }
    return out;
}

void placeStored(Cells& cells, const StoredRow& s) {
    if (s.diagId < 1 || s.diagId > kRows) return;
    auto& row = cells[size_t(s.diagId)];
    row[ColICD] = s.icd;
    row[ColRVS] = s.rvs;
    for (int c = ColL; c <= ColN; ++c) row[size_t(c)].clear();
    // Only a single letter is looked up: indexOf finds an empty text at position 0, which would
    // mark L, and would accept a longer piece such as "RB". An unknown letter leaves all four
    // cells empty.
    const qsizetype at = s.laterality.size() == 1 ? kLetters.indexOf(s.laterality) : -1;
    if (at >= 0) row[size_t(ColL + at)] = QStringLiteral("X");
    row[ColSites] = s.sites;
    row[ColTimes] = s.times;
}

void toggleLaterality(Cells& cells, int row, int column) {
    if (row < 1 || row > kRows || column < ColL || column > ColN) return;
    auto& r = cells[size_t(row)];
    // Must be read before the loop below clears the row, or a second click on the same cell could
    // never switch it off.
    const bool wasSet = r[size_t(column)] == QLatin1String("X");
    for (int c = ColL; c <= ColN; ++c) r[size_t(c)].clear();
    if (!wasSet) r[size_t(column)] = QStringLiteral("X");
}

int duplicateRow(const Cells& cells, int row, const QString& text, bool* icd) {
    if (text.isEmpty()) return -1;
    // The whole ICD column is searched before the RVS column, so an ICD match in row 9 is answered
    // ahead of an RVS match in row 2. Only the cells are trimmed; the text is compared as given.
    for (int column : {int(ColICD), int(ColRVS)})
        for (int i = 1; i <= kRows; ++i) {
            if (i == row) continue;
            const QString cell = cells[size_t(i)][size_t(column)].trimmed();
            if (!cell.isEmpty() && cell == text) {
                if (icd) *icd = column == ColICD;
                return i;
            }
        }
    return -1;
}

Action mouseDown(int row, int column, int button) {
    Action a;
    int r = row, c = column;
    // Only the left button is redirected; other buttons give no message and no move. The local row
    // and column follow the redirect, while emptyRow keeps the row that was pressed.
    if (c == ColICD && procedureRow(r) && button == 1) {
        a.messages.append({kNoMoreIcd, kError});
        a.emptyRow = r, a.emptyColumn = ColICD;
        r = 13, c = ColICD;
        a.moveRow = r, a.moveColumn = c;
    } else if (r == 1 && c >= 2 && button == 1) {
        a.messages.append({QStringLiteral("Only input one ICD/RVS Code on ICD Column on this row, Proceed to next row "
                                          "for First ICD Secondary Diagnosis Code / First RVS Procedure Code if "
                                          "applicable"),
                           kError});
        r = 2, c = ColICD;
        a.moveRow = r, a.moveColumn = c;
    }
    // Judged on where the cursor ends, not where the button went down: a left press on row 1,
    // column 3 moves to row 2's ICD cell and so asks for the check.
    a.checkDuplicate = c == ColICD || c == ColRVS;
    return a;
}

bool needsRestrictionCheck(int row, int column, int key) {
    // The ICD cell of a procedure row is left out because keyPress rejects and empties it whatever
    // code it holds.
    return key == 13 && !(column == ColICD && procedureRow(row));
}

Action keyPress(int row, int column, int key, bool restricted, const QString& icdText) {
    Action a;
    if (key != 13) return a;
    // The tests from here on are not exclusive: messages add up and a later move replaces an
    // earlier one. Enter on row 1, column 2 with a restricted code gives two messages and ends on
    // row 1's ICD cell, so the order of these blocks matters.
    if (needsRestrictionCheck(row, column, key) && restricted) {
        a.messages.append({QStringLiteral(" This ICD Code '") + icdText +
                               QStringLiteral("' is Invalid,select First ICD code as 1(Primary) and the other as "
                                              "2(Secondary) based on the Guidelines of CF5 "),
                           kError});
        a.emptyRow = row, a.emptyColumn = column;
        a.moveRow = 1, a.moveColumn = ColCaption;
    }
    if (column == ColICD && procedureRow(row)) {
        a.messages.append({kNoMoreIcd, kError});
        a.emptyRow = row, a.emptyColumn = ColICD;
        a.moveRow = 13, a.moveColumn = ColICD;
    }
    if (row == 1 && column >= 2) {
        a.messages.append({QStringLiteral("This is for ICD Primary Diagnosis Row only, Proceed to next row for First "
                                          "ICD Secondary Diagnosis Code / First RVS Procedure Code if applicable"),
                           kError});
        a.moveRow = 1, a.moveColumn = ColICD;
    }
    if (row == 1 && column == ColICD) a.moveRow = 2, a.moveColumn = ColCaption;
    return a;
}

QString lengthOfStay(const QDateTime& admitted, const QDateTime& discharged) {
    if (!admitted.isValid() || !discharged.isValid()) return {};
    // Calendar dates are compared, not elapsed time: 23:00 to 01:00 the next morning is "1 day".
    const qint64 days = admitted.date().daysTo(discharged.date());
    if (days >= 1) return QString::number(days) + (days == 1 ? QStringLiteral(" day") : QStringLiteral(" days"));
    // hour boundaries crossed: the difference of the whole hours of the two times
    const QDateTime from(admitted.date(), QTime(admitted.time().hour(), 0));
    const QDateTime to(discharged.date(), QTime(discharged.time().hour(), 0));
    // Minutes were dropped on both sides, so 08:50 to 10:10 counts as 2 hours although only 80
    // minutes passed. A discharge before the admission gives a negative difference, which is held
    // at 0.
    const qint64 hours = qMax<qint64>(0, from.secsTo(to) / 3600);
    return QString::number(hours) + (hours == 1 ? QStringLiteral(" hr") : QStringLiteral(" hrs"));
}

// ---- the database ----

Entry load(const QString& key) {
    Entry e;
    const QString id = claimkey::normalized(key);
    // the stamp before the rows: a save coming between the two reads is then refused, never overwritten
    e.stamp = database::diagnoses::cf5Stamp(db::shared(), id, QStringLiteral("ClaimForm5.LoadCF5"));
    for (const database::diagnoses::Cf5Diagnosis& r : database::diagnoses::cf5Diagnoses(db::shared(), id)) {
        // A row numbered outside the grid is not placed, yet it still sets the tick and the
        // weights below.
        placeStored(e.cells, {r.diagId, r.icd, r.rvs, r.laterality, r.sites, r.times});
        // the tick and the weights end as stored in the last row loaded
        e.newborn = r.newborn;
        e.weights = {r.weight1, r.weight2, r.weight3};
    }
    return e;
}

int save(const QString& key, const QString& user, const Entry& entry) {
    const QString caller = QStringLiteral("ClaimForm5.SaveCF5");
    const QString id = claimkey::normalized(key);
    // Refused before the transaction is opened, so an empty key touches no rows.
    if (id.isEmpty())
        throw db::DbError(QStringLiteral("Claim Form 5 has no claim: nothing was saved."), {}, {}, caller);
    db::Connection& c = db::shared();
    db::Transaction t(c, caller, db::Transaction::Allocation);
    // Checked ahead of the replacement and inside the same transaction, so a refusal comes before
    // any row is replaced.
    const int stamp = database::diagnoses::checkCf5Stamp(c, id, entry.stamp, user, caller);
    QList<database::diagnoses::Cf5Diagnosis> rows;
    // The newborn data has no row of its own: the same tick and weights are repeated on each code
    // row, which is why load can take them from whichever row comes last.
    for (const StoredRow& r : rowsToStore(entry.cells))
        rows.append({r.diagId, r.icd, r.rvs, r.laterality, r.sites, r.times, entry.newborn, entry.weights[0],
                     entry.weights[1], entry.weights[2]});
    database::diagnoses::replaceCf5Diagnoses(c, id, rows, caller);
    // Written before the commit, so that the audit entry belongs to the same transaction as the
    // rows it reports.
    database::writeAuditRow(c, user, QStringLiteral("Saved CF5 Entry ") + id, id, caller);
    t.commit();
    // The entry is const and keeps its old stamp; the caller has to put this one into it before
    // saving again.
    return stamp;
}

bool isRestricted(const QString& code) {
    const db::Recordset rs = db::shared().call(QStringLiteral("Medicare..Medic_Cf5ICDRVSRestrictions"),
                                               {QString(code).remove(QLatin1Char(' '))});
    // A row that comes back with a blank ICDCode does not count as a restriction.
    return !rs.isEmpty() && !rs.text(QStringLiteral("ICDCode")).trimmed().isEmpty();
}

QString idNumber(const QString& key) {
    return database::computed::computationKey(db::shared(), claimkey::normalized(key));
}

std::optional<Patient> loadPatient(const QString& key) {
    const QString id = claimkey::normalized(key);
    const std::optional<database::claims::ClaimPatient> stored = database::claims::claimPatient(db::shared(), id);
    if (!stored) return std::nullopt;
    Patient p;
    p.lastName = stored->lastName;
    p.firstName = stored->firstName;
    p.middleName = stored->middleName;
    p.female = stored->sex == QLatin1String("F");
    // A stored age is preferred; the age function is asked only when the column is null.
    p.age = stored->age.isNull() ? db::shared()
                                       .call(QStringLiteral("Medicare..fn_AGE"), {id, QStringLiteral("1")})
                                       .text(QStringLiteral("Age"))
                                 : db::Recordset::toText(stored->age);
    p.lengthOfStay = lengthOfStay(stored->admitted, stored->discharged);
    return p;
}

}  // namespace cf5
