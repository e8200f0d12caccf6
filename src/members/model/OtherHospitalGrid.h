// The member's confinements in other hospitals as Claim Form 1 entry edits them: the grid's cells, its
// column rules, the cursor and the editing cycle, without widgets; with their load and their save.
#pragma once

#include "Money.h"
#include "Recordset.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>

namespace db {
class Connection;
}

namespace form1 {

/// The grid `geList`: row 0 holds the headings, data rows are 1..RowCount()-1; column 0 holds each
/// row's number, columns 1 to 17 the confinement, column 18 nothing. The editing cycle (which editor
/// opens, what Enter stores, where the cursor goes) is here, so the screen only shows it.
class OtherHospitalGrid {
public:
    static constexpr int kColumns = 19;
    static constexpr int kLastColumn = kColumns - 1;
    enum Column {
        colNumber = 0,
        colPeriod = 1,
        colHospital = 2,
        colMember = 3,
        colFirstCode = 4,
        colSecondCode = 5,
        colFirstDx = 6,
        colSecondDx = 7,
        colRemarks = 8,
        colRoomBoard = 9,
        colDrugs = 10,
        colOthers = 11,
        colORFee = 12,
        colPhysician = 13,
        colSurgeon = 14,
        colAnes = 15,
        colEncodedBy = 16,
        colCtr = 17
    };
    /// The heading format, as the grid shows it ('^' centred).
    static QString formatString();
    /// Width of each column in twips.
    static const std::array<int, kColumns>& widths();
    /// The period editor's mask and its empty text.
    static QString periodMask() { return QStringLiteral("##/##/####-##/##/####"); }
    static QString emptyPeriod() { return QStringLiteral("  /  /    -  /  /    "); }

    /// Per-column rules, indexed 0 to 19 (19 lies past the last column).
    std::array<bool, kColumns + 1> ColumnLocked{};
    /// 1: letters become capitals; 2: amounts (digits, the decimal point, control keys); 0: as typed.
    std::array<int, kColumns + 1> ColumnKeyClass{};

    OtherHospitalGrid() { InitOtherHospitalGrid(); }

    /// Resets the column rules and the grid to the heading row and one empty row; the cursor on row 1,
    /// column 1.
    void InitOtherHospitalGrid();
    /// Fills the grid from Medic_GetOtherHospitalConfinement's rows, one grid row each, in their order
    /// (no row: one empty row). The three fees show "0" when Null, "Ctr" the row's number.
    void load(const db::Recordset& rs);

    int RowCount() const { return int(rows_.size()) + 1; }
    int lastRow() const { return RowCount() - 1; }
    QString cell(int row, int col) const;
    void setCell(int row, int col, const QString& text);

    int row() const { return row_; }
    int col() const { return col_; }
    void setCursor(int row, int col);

    /// True for the last row; for an earlier row, when its hospital name is filled; false past the end.
    bool CompleteRow(int row) const;
    /// Moves the cursor after Enter: along the row while it has a hospital name (or from column 1),
    /// past column 17 to column 1 of the next row, appending a row when the next is neither the last
    /// nor filled.
    void NextEditableCell();
    /// True when column 1 of the row holds two month/day/year dates (first ten and last ten
    /// characters of the trimmed text), the first not after the second, whatever the locale.
    bool CheckFormatDate(int row) const;

    enum class Editor { None, Text, Period };
    /// The editor that opens on a column: none on a locked column, the period editor on column 1.
    Editor editorAt(int col) const;
    /// What the editor opens with on the current cell (the empty mask for an empty period).
    QString editorText() const;
    /// Enter in the text editor: columns 1–8 store the text as typed, 9–15 its amount as "0.00", 16 and
    /// 17 nothing; then the cursor moves on.
    void commitText(const QString& typed);
    /// Enter in the period editor: stores the text; a valid period moves on (true), an invalid one
    /// leaves the cursor (false: the screen says "Invalid Date Format").
    bool commitPeriod(const QString& masked);
    /// The key filter of the current column: answers the character to type, or a null QChar to drop
    /// it. Control characters (codes below the blank) always pass.
    QChar filterKey(QChar typed) const;

    enum class Arrow { Up, Down, Left, Right };
    /// An arrow key in the editor `from`: moves the cursor one cell within the grid's limits; true when
    /// it moved. From the period editor Left does nothing and Right goes to column 2.
    bool arrow(Arrow key, Editor from);

    /// The amount a cell's text stands for: its leading number (digits, one decimal point), exactly.
    static Money amountOf(const QString& text);

    /// One row as the save sends it.
    struct SavedRow {
        QString memberNumber, period, hospital;
        Money roomBoard, drugs, others, orFee;
        int orderNum = 0;
        Money physician, surgeon, anes;
        QString firstCode, secondCode, firstDx, secondDx, remarks;
    };
    /// Takes the current row out of the grid: the only data row has its cells 1 to 17 emptied (and
    /// stays); otherwise the row goes, the later rows are numbered again in column 0 and the cursor
    /// stays on the same position (the new last row when it was the last).
    void removeCurrentRow();
    /// Takes the current row out as removeCurrentRow does, once its stored confinement was deleted and
    /// the member's later stored confinements each moved one order number down: the grid's other rows
    /// of that member follow them ("Ctr" past the deleted order number one less), and every other cell
    /// keeps what it holds, typed and unsaved text included.
    void removeDeletedRow();

    /// The rows the save sends: every row whose hospital name, trimmed, is filled, in row order; cells
    /// trimmed; the order number the "Ctr" cell, else the row's number.
    QList<SavedRow> rowsToSave() const;

private:
    QVector<QStringList> rows_;  // data rows 1.. at index 0..
    int row_ = 1, col_ = 1;
};

/// Runs Medic_GetOtherHospitalConfinement for the claim and the member number (both as they are) and
/// fills the grid.
void LoadOtherHospitalConfinements(OtherHospitalGrid& grid, const QString& idNum, const QString& memberNumber);
/// Saves every filled row through sp_PHIC_OtherHospital, in one transaction (joined to the caller's).
void SaveOtherInfo_New(db::Connection& c, const OtherHospitalGrid& grid, const QString& employeeCode,
                       const QString& idNum, const QString& hospNum);
/// True when a confinement is stored under the member number and order number of the current row.
bool CheckConfinementOtherHospital(const OtherHospitalGrid& grid);
/// Deletes the stored confinement of the current row (its member number and order number), if any:
/// in one transaction the existence check, the delete, the renumbering of that member's later stored
/// confinements (each order number one less, in order); no question and no audit row. True when a
/// stored confinement was deleted; false (nothing written) for a row never saved.
bool DeleteConfinement(const OtherHospitalGrid& grid);

}  // namespace form1
