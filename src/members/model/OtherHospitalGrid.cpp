// The other-hospital confinements grid of Claim Form 1 entry, without widgets.
#include "OtherHospitalGrid.h"

#include "ClaimKey.h"
#include "Connection.h"
#include "Dialect.h"
#include "MembersData.h"
#include "Transaction.h"
#include "modLookup.h"

#include <QDate>

namespace form1 {

namespace {

// Result columns of Medic_GetOtherHospitalConfinement for grid columns 1 to 17.
const char* const kLoadedFrom[] = {
    "ConfinementPeriod", "HospitalName", "MemberNumber", "FirstICDRVS", "SecondICDRVS", "FirstDx",
    "SecondDx",          "Remarks",      "RoomAndBoard", "Drugs",       "Others",       "ORFee",
    "PhysicianFee",      "SurgeonFee",   "AnesFee",      "EncodedBy",   "OrderNum"};

// Relies on the seven amount columns staying adjacent in Column (9 to 15); a column inserted
// between them would be treated as an amount by load and commitText.
bool isAmountColumn(int col) { return col >= OtherHospitalGrid::colRoomBoard && col <= OtherHospitalGrid::colAnes; }

// Blank mask positions or an impossible day such as 02/30/2024 give an invalid QDate, which
// CheckFormatDate then rejects.
QDate monthDayYear(const QString& text) { return QDate::fromString(text, QStringLiteral("MM/dd/yyyy")); }

}  // namespace

// The text opens with '|', so column 0 gets an empty heading; 17 headings follow, and column 18
// has none.
QString OtherHospitalGrid::formatString() {
    return QStringLiteral(
        "|^Confinement Period |^Hospital Name |^MemberNumber |^1stICDRVS |^2ndICDRVS  |^1stDescription  "
        "|^2ndDescription |^Remarks |^Room and Board|^Drugs and Medicine |^Xray/Labs/Others |^O.R. Fee "
        "|^Physician Fee |^Surgeon Fee |^Anes Fee |^Encoded By |^Ctr  ");
}

const std::array<int, OtherHospitalGrid::kColumns>& OtherHospitalGrid::widths() {
    // Indexed by column number, so the order must follow Column: 300 belongs to column 0 and 100
    // to column 18.
    static const std::array<int, kColumns> w{300,  2500, 3500, 2000, 1000, 1000, 3500, 3500, 3500, 1500,
                                             1500, 1500, 1500, 1500, 1500, 1500, 1500, 2000, 100};
    return w;
}

void OtherHospitalGrid::InitOtherHospitalGrid() {
    ColumnLocked.fill(false);
    // Index 18 is the empty last column and 19 the spare slot; locking both makes the search in
    // NextEditableCell run out after column 17 and wrap to a new row.
    ColumnLocked[0] = ColumnLocked[18] = ColumnLocked[19] = true;
    ColumnKeyClass.fill(0);
    ColumnKeyClass[colPeriod] = ColumnKeyClass[colHospital] = 1;
    for (int c = colRoomBoard; c <= colAnes; ++c) ColumnKeyClass[c] = 2;
    rows_ = {QStringList(kColumns)};
    row_ = 1;
    col_ = 1;
}

// The reset comes first so that the cursor and column rules start afresh on every load, and an
// empty result keeps the blank row it made; otherwise that row is dropped before the stored ones
// are added.
void OtherHospitalGrid::load(const db::Recordset& rs) {
    InitOtherHospitalGrid();
    if (rs.isEmpty()) return;
    rows_.clear();
    for (int r = 0; r < rs.rowCount(); ++r) {
        QStringList cells(kColumns);
        cells[0] = QString::number(r + 1);
        for (int c = colPeriod; c <= colCtr; ++c) {
            // Grid columns start at 1 and the name table at 0, hence c - 1; the table's order must
            // match Column.
            const QVariant v = rs.at(r, QString::fromLatin1(kLoadedFrom[c - 1]));
            if (v.isNull()) {
                // Other Null cells, the remaining amounts included, stay empty. A Null "Ctr" in
                // the third record becomes "3".
                if (c == colPhysician || c == colSurgeon || c == colAnes)
                    cells[c] = QStringLiteral("0");
                else if (c == colCtr)
                    cells[c] = QString::number(r + 1);
                continue;
            }
            cells[c] = isAmountColumn(c) ? Money::fromVariant(v).toPlain() : db::Recordset::toText(v);
        }
        rows_ << cells;
    }
}

// Rows count from 1 while rows_ counts from 0. A position outside the grid reads as empty text,
// which lets callers probe a row without checking it first.
QString OtherHospitalGrid::cell(int row, int col) const {
    if (row < 1 || row > int(rows_.size()) || col < 0 || col >= kColumns) return {};
    return rows_[row - 1][col];
}

void OtherHospitalGrid::setCell(int row, int col, const QString& text) {
    if (row < 1 || row > int(rows_.size()) || col < 0 || col >= kColumns) return;
    rows_[row - 1][col] = text;
}

void OtherHospitalGrid::removeCurrentRow() {
    // RowCount includes the heading, so a count below 3 means a single data row. It is emptied
    // rather than removed because the cursor must always have a row to stand on.
    if (RowCount() < 3) {
        for (int c = colPeriod; c <= colCtr; ++c) rows_[row_ - 1][c].clear();
        return;
    }
    rows_.removeAt(row_ - 1);
    // After the removal, row_ already names the row that moved up, so numbering starts there; the
    // rows above keep theirs.
    for (int r = row_; r <= lastRow(); ++r) rows_[r - 1][colNumber] = QString::number(r);
    row_ = qMin(row_, lastRow());
}

// The renumbering runs before the removal because it needs the deleted row's member and order
// number, and row_ still points at that row. With orders 1, 2 and 3 for one member, deleting 2
// leaves 1 and turns 3 into 2.
void OtherHospitalGrid::removeDeletedRow() {
    const QString member = cell(row_, colMember).trimmed();
    bool number = false;
    const int order = cell(row_, colCtr).trimmed().toInt(&number);
    if (number)
        for (int r = 1; r <= lastRow(); ++r) {
            bool stored = false;
            const int ctr = cell(r, colCtr).trimmed().toInt(&stored);
            // Rows whose "Ctr" is not a number are left alone, as are rows of other members, since
            // order numbers are compared within one member number.
            if (r != row_ && stored && ctr > order && cell(r, colMember).trimmed() == member)
                setCell(r, colCtr, QString::number(ctr - 1));
        }
    removeCurrentRow();
}

void OtherHospitalGrid::setCursor(int row, int col) {
    row_ = qBound(1, row, lastRow());
    col_ = qBound(0, col, kLastColumn);
}

// The last row counts as complete even when blank, so NextEditableCell steps onto a waiting empty
// row instead of adding another.
bool OtherHospitalGrid::CompleteRow(int row) const {
    if (row > lastRow() || row < 1) return false;
    if (row == lastRow()) return true;
    return !cell(row, colHospital).isEmpty();
}

void OtherHospitalGrid::NextEditableCell() {
    int target = -1;
    // Column 1 comes before the hospital name, so it may be left while the name is still empty.
    // From a later column an empty name keeps the cursor where it is.
    if (!cell(row_, colHospital).isEmpty() || col_ == colPeriod) {
        for (int c = col_ + 1; c <= kLastColumn; ++c)
            if (!ColumnLocked[size_t(c)]) {
                target = c;
                break;
            }
    } else {
        target = col_;
    }
    if (target < 0) {
        // The row is used up, for example on Enter in column 17, so the search restarts at the
        // first unlocked column, which is 1 under the initial rules.
        for (int c = 1; c <= kLastColumn; ++c)
            if (!ColumnLocked[size_t(c)]) {
                target = c;
                break;
            }
        if (CompleteRow(row_ + 1)) {
            ++row_;
        } else {
            // Also reached when the next row exists but lacks a hospital name and is not the last:
            // the cursor then jumps over it to a new row at the end.
            rows_ << QStringList(kColumns);
            row_ = lastRow();
            rows_.back()[0] = QString::number(row_);
        }
    }
    col_ = target;
}

bool OtherHospitalGrid::CheckFormatDate(int row) const {
    const QString period = cell(row, colPeriod).trimmed();
    // Ensures both ten-character slices are full. For "01/05/2024-01/08/2024" they are the two
    // dates, and the character between them is not examined.
    if (period.size() < 10) return false;
    const QDate start = monthDayYear(period.left(10));
    const QDate end = monthDayYear(period.right(10));
    return start.isValid() && end.isValid() && start <= end;
}

OtherHospitalGrid::Editor OtherHospitalGrid::editorAt(int col) const {
    if (col < 0 || col > kColumns || ColumnLocked[size_t(col)]) return Editor::None;
    return col == colPeriod ? Editor::Period : Editor::Text;
}

QString OtherHospitalGrid::editorText() const {
    const QString text = cell(row_, col_);
    // An empty cell would not fit the period mask, so the editor gets the mask's own blanks.
    if (col_ == colPeriod && text.isEmpty()) return emptyPeriod();
    return text;
}

// Columns 16 and 17 match neither branch: their typed text is dropped, yet the cursor still moves
// on.
void OtherHospitalGrid::commitText(const QString& typed) {
    if (col_ >= colPeriod && col_ <= colRemarks)
        setCell(row_, col_, typed);
    else if (isAmountColumn(col_))
        setCell(row_, col_, amountOf(typed).toPlain());
    NextEditableCell();
}

bool OtherHospitalGrid::commitPeriod(const QString& masked) {
    // Stored before the check because CheckFormatDate reads the cell; a rejected period therefore
    // stays in the grid for correction.
    setCell(row_, colPeriod, masked);
    if (!CheckFormatDate(row_)) return false;
    NextEditableCell();
    return true;
}

QChar OtherHospitalGrid::filterKey(QChar typed) const {
    if (typed.unicode() < 32) return typed;
    // The rule array has one slot more than the grid has columns, so kColumns is still a valid
    // index for the clamp.
    switch (ColumnKeyClass[size_t(qBound(0, col_, kColumns))]) {
        case 1:
            return typed.toUpper();
        case 2:
            // isDigit also accepts digits of other scripts, so the code limit keeps only 0 to 9.
            // Repeated points pass here and are dealt with by amountOf.
            return (typed.isDigit() && typed.unicode() < 128) || typed == QLatin1Char('.') ? typed : QChar();
        default:
            return typed;
    }
}

// Moves by position only, without consulting ColumnLocked, so Right can reach the locked column
// 18, where editorAt opens no editor.
bool OtherHospitalGrid::arrow(Arrow key, Editor from) {
    switch (key) {
        case Arrow::Up:
            if (row_ <= 1) return false;
            --row_;
            return true;
        case Arrow::Down:
            if (row_ >= lastRow()) return false;
            ++row_;
            return true;
        case Arrow::Right:
            if (from == Editor::Period) {
                col_ = colHospital;
                return true;
            }
            if (col_ >= kLastColumn) return false;
            ++col_;
            return true;
        case Arrow::Left:
            if (from == Editor::Period || col_ <= colPeriod) return false;
            --col_;
            return true;
    }
    return false;
}

// Reading stops at the first character that cannot continue the number: "12.5.3" gives "12.5",
// "250 cash" gives "250", and text starting with a letter leaves nothing to convert.
Money OtherHospitalGrid::amountOf(const QString& text) {
    const QString t = text.trimmed();
    int end = 0;
    bool point = false;
    while (end < t.size()) {
        const QChar ch = t[end];
        if (ch == QLatin1Char('.') && !point)
            point = true;
        else if (!(ch.isDigit() && ch.unicode() < 128))
            break;
        ++end;
    }
    return Money::fromText(t.left(end));
}

QList<OtherHospitalGrid::SavedRow> OtherHospitalGrid::rowsToSave() const {
    QList<SavedRow> out;
    for (int r = 1; r <= lastRow(); ++r) {
        auto at = [&](int c) { return cell(r, c).trimmed(); };
        // Skipped rows still count in r: if rows 1 and 3 are filled and neither has a "Ctr", they
        // are sent with order numbers 1 and 3.
        if (at(colHospital).isEmpty()) continue;
        SavedRow s;
        s.memberNumber = at(colMember);
        s.period = at(colPeriod);
        s.hospital = at(colHospital);
        s.roomBoard = amountOf(at(colRoomBoard));
        s.drugs = amountOf(at(colDrugs));
        s.others = amountOf(at(colOthers));
        s.orFee = amountOf(at(colORFee));
        bool number = false;
        const int ctr = cell(r, colCtr).trimmed().toInt(&number);
        s.orderNum = cell(r, colCtr).isEmpty() || !number ? r : ctr;
        s.physician = amountOf(at(colPhysician));
        s.surgeon = amountOf(at(colSurgeon));
        s.anes = amountOf(at(colAnes));
        s.firstCode = at(colFirstCode);
        s.secondCode = at(colSecondCode);
        s.firstDx = at(colFirstDx);
        s.secondDx = at(colSecondDx);
        s.remarks = at(colRemarks);
        out << s;
    }
    return out;
}

void LoadOtherHospitalConfinements(OtherHospitalGrid& grid, const QString& idNum, const QString& memberNumber) {
    grid.load(db::shared().call(QStringLiteral("Medic_GetOtherHospitalConfinement"), {idNum, memberNumber}));
}

void SaveOtherInfo_New(db::Connection& c, const OtherHospitalGrid& grid, const QString& employeeCode,
                       const QString& idNum, const QString& hospNum) {
    db::Transaction t(c, QStringLiteral("frmForm1Entry.SaveOtherInfo_New"));
    // The arguments go by position and do not follow the grid's columns: the order number sits
    // between the O.R. fee and the physician's fee. The "Encoded By" cell is not sent;
    // employeeCode goes instead.
    for (const OtherHospitalGrid::SavedRow& s : grid.rowsToSave())
        c.call(QStringLiteral("Medicare..sp_PHIC_OtherHospital"),
               {s.memberNumber, s.period, s.hospital, db::money(s.roomBoard), db::money(s.drugs), db::money(s.others),
                db::money(s.orFee), s.orderNum, db::money(s.physician), db::money(s.surgeon), db::money(s.anes),
                s.firstCode, s.secondCode, s.firstDx, s.secondDx, s.remarks, employeeCode, idNum.trimmed(),
                hospNum.trimmed()});
    t.commit();
}

bool CheckConfinementOtherHospital(const OtherHospitalGrid& grid) {
    const QString member = grid.cell(grid.row(), OtherHospitalGrid::colMember).trimmed();
    bool number = false;
    const int order = grid.cell(grid.row(), OtherHospitalGrid::colCtr).trimmed().toInt(&number);
    // A row that NextEditableCell appended has an empty "Ctr", so the answer is false without a
    // query.
    if (!number) return false;
    return database::members::hasOtherHospitalConfinement(db::shared(), member, order);
}

// Changes stored data only and leaves the grid as it was; removeDeletedRow makes the matching
// change there, and only after a true answer, otherwise order numbers on screen and in storage
// would part.
bool DeleteConfinement(const OtherHospitalGrid& grid) {
    const QString caller = QStringLiteral("frmForm1Entry.cmdDelete");
    const QString member = grid.cell(grid.row(), OtherHospitalGrid::colMember).trimmed();
    bool number = false;
    const int order = grid.cell(grid.row(), OtherHospitalGrid::colCtr).trimmed().toInt(&number);
    if (!number) return false;
    db::Connection& c = db::shared();
    db::Transaction t(c, caller, db::Transaction::Allocation);
    // Leaves before the commit when nothing was deleted.
    if (!database::members::deleteOtherHospitalConfinement(c, member, order, caller)) return false;
    t.commit();
    return true;
}

}  // namespace form1
