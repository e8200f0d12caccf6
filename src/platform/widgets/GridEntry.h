// GridEntry: the editable grid of the entry, computation and report screens (cells typed into one by one).
#pragma once

#include <QFrame>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <QVector>

class QLineEdit;
class QKeyEvent;
class QMouseEvent;
class QTableView;

/// An editable grid of text cells addressed by row and column, both counted from 0: row 0 is the
/// heading row and the first FixedColumnCount() columns are caption columns; data cells start at
/// row 1. Every value goes in and comes out as text. Sizes and positions are in twips (15 to a pixel).
///
/// Editing: typing into a cell opens its edit; CurrentText() is the edited text, which reaches
/// CellText() when the edit ends (Enter, moving to another cell, leaving the grid). A cell takes no
/// typing when it is a heading or caption cell, when its row, column or the cell itself is locked,
/// when editing of the whole grid is off, or when the grid is disabled. Column kinds: 0 and 1 text,
/// 2 amount (digits, one decimal point, Backspace), 3 count (digits, Backspace).
///
/// Events are raised for the user's actions only, never for what the program writes. Handlers read
/// CurrentRow(), CurrentColumn() and CurrentText(), which still name the cell concerned. A handler
/// of a key, leave, change or mouse event that sets CurrentRow()/CurrentColumn() puts the cursor on
/// the cell it names: the move the user asked for is then dropped. See docs/grid-entry.md.
class GridEntry : public QFrame {
    Q_OBJECT
public:
    enum Kind { TextKind = 0, CodeKind = 1, AmountKind = 2, CountKind = 3 };
    enum Alignment { AlignLeft = 0, AlignRight = 1, AlignCentre = 2 };

    explicit GridEntry(QWidget* parent = nullptr);
    ~GridEntry() override;

    // ---- cells and cursor
    /// A cell's text; "" for an empty cell and for a cell outside the grid.
    QString CellText(int row, int col) const;
    /// Writes a cell (row 0 the heading); a cell outside the grid is not written. Raises no event.
    void setCellText(int row, int col, const QString& text);
    int CurrentRow() const { return row_; }
    int CurrentColumn() const { return col_; }
    /// Moving the cursor ends an open edit (its text is kept, no event) and raises CellEnter.
    /// The value is brought into the grid (rows 1..RowCount()-1 when there are data rows).
    void setCurrentRow(int row);
    void setCurrentColumn(int col);
    /// The text being edited in the current cell, or the cell's text when no edit is open.
    QString CurrentText() const;
    /// Replaces the edited text; with no edit open, writes the current cell.
    void setCurrentText(const QString& text);

    // ---- shape
    /// Rows including the heading row (at least 1). A smaller count drops the last rows, a larger one
    /// appends empty rows.
    int RowCount() const { return int(cells_.size()); }
    void setRowCount(int rows);
    /// Columns including the caption columns (at least 1).
    int ColumnCount() const { return cols_; }
    void setColumnCount(int cols);
    /// The heading row is always row 0; the value is kept as the screens set it.
    int FixedRowCount() const { return fixedRows_; }
    void setFixedRowCount(int rows) { fixedRows_ = rows; }
    /// Columns 0..n-1 are caption columns: drawn as headings and never typed into.
    int FixedColumnCount() const { return fixedCols_; }
    void setFixedColumnCount(int cols);
    /// "<Category |>Actual Charges": the headings separated by "|", each led by '<' (left), '>'
    /// (right) or '^' (centre). Sets the headings, the alignment of each column and its width from the
    /// heading's length in characters; raises the column count when there are more headings, never
    /// lowers it.
    QString HeaderFormat() const { return headerFormat_; }
    void setHeaderFormat(const QString& format);
    /// Column width in twips; 0 hides the column.
    int ColumnWidth(int col) const;
    void setColumnWidth(int col, int twips);
    /// Row height in twips (row 0 the heading row); 0 hides a data row.
    int RowHeight(int row) const;
    void setRowHeight(int row, int twips);
    /// 0 none, 1 horizontal, 2 vertical, 3 both (shown when needed).
    int ScrollBarMode() const { return scrollBars_; }
    void setScrollBarMode(int mode);
    /// Editing of the whole grid; off stops all typing (events are still raised).
    bool EditingEnabled() const { return editingEnabled_; }
    void setEditingEnabled(bool on);
    bool IsEnabled() const { return isEnabled(); }
    /// True when the grid can take the keyboard focus (enabled and shown).
    bool CanFocus() const { return isEnabled() && isVisible(); }
    /// The grid's own width in twips.
    int Width() const;
    /// A grid without a sideways scroll bar is never laid out narrower than its columns' texts.
    QSize minimumSizeHint() const override;
    void SetFocus();
    /// Geometry of the current cell in twips, in the grid's own coordinates.
    int CellLeft() const;
    int CellTop() const;
    int CellWidth() const;
    int CellHeight() const;

    // ---- column, row and cell settings
    /// Most characters the user can type into the column's cells (0 = no limit).
    void SetColumnMaxLength(int col, int chars);
    /// The width of the database column the column's cells are written to (0 = none): the user can
    /// type or paste no more, whatever SetColumnMaxLength or the column count say before or after
    /// (a screen's own lower maximum still holds). Set once, from the screen's column table
    /// (comp::fields); kept for a column the grid does not have yet.
    void LimitColumn(int col, int chars);
    /// The limit LimitColumn gave the column (0 = none).
    int ColumnLimit(int col) const { return colLimit_.value(col); }
    /// Most characters the user can type or paste into the column's cells: the lower of
    /// SetColumnMaxLength's and LimitColumn's (0 = no limit).
    int ColumnMaxLength(int col) const;
    /// 0 and 1 text, 2 amount, 3 count.
    void SetColumnKind(int col, int kind);
    /// 0 left, 1 right, 2 centre.
    void SetColumnAlignment(int col, int alignment);
    void LockColumn(int col, bool locked);
    void LockRow(int row, bool locked);
    void LockCell(int row, int col, bool locked);
    /// Marks the column (1) in which the user asks for a look-up (F3 or a double click): CellLookup.
    void SetColumnLookup(int col, int on);
    /// Gives the column's current cell a small button (1); a click on it, or F3, raises CellButtonClick.
    void SetColumnButton(int col, int on);
    /// Whether the column's current cell has the button, which takes `kCellButtonPixels` at its right.
    bool ColumnButton(int col) const { return columnSetting(colButton_, col) != 0; }
    static constexpr int kCellButtonPixels = 16;

    // ---- operations
    /// Empties every cell, headings and captions included; the shape and settings stay.
    void ClearCells();
    /// Removes a data row; the rows below move up.
    void RemoveRow(int row);
    /// For each column from `firstCol` to `lastCol` (the same column twice for one column), writes
    /// into (totalRow, column) the sum of rows 1 to totalRow-1, each read as an amount (thousands
    /// separators allowed) or else by its leading number, an empty cell 0. The sum is written
    /// "#########0.00" (whole number in a count column).
    void TotalColumn(int firstCol, int totalRow, int lastCol);
    /// Redraws the grid.
    void RefreshGrid();

    /// True when the user can type into the cell now.
    bool isCellEditable(int row, int col) const;
    /// The inner view (for focus order and tests).
    QTableView* view() const { return view_; }

signals:
    /// Every key pressed while the grid has the focus, before anything else: the Qt key code
    /// (Qt::Key_F1 ...) and the shift state (1 Shift, 2 Ctrl, 4 Alt). Setting it to 0 drops the key.
    void CellKeyDown(int& keyCode, int shift);
    /// A character typed in a cell: its code, 13 Enter, 8 Backspace, 27 Esc. Raised before the
    /// character is applied; setting it to 0 drops it. For Enter, the edit has ended before.
    void CellKeyPress(int& keyAscii);
    /// The user leaves a cell that was typed into (after its text reached CellText). The argument
    /// is the column left.
    void CellLeave(int column);
    /// The user asked for a look-up in a look-up column.
    void CellLookup();
    /// The user changed a cell's text (raised when the edit ends, before CellKeyPress/CellLeave).
    void CellChanged();
    /// The cell button of the current cell was clicked.
    void CellButtonClick();
    /// A left click on a cell (the clicked cell is current).
    void CellClick();
    void CellDoubleClick();
    /// The current cell changed (by the user or the program).
    void CellEnter();
    /// A mouse button over the grid (1 left, 2 right, 4 middle), the shift state and the position in
    /// twips. A press first makes the cell under the mouse current.
    void CellMouseDown(int button, int shift, int x, int y);
    void CellMouseUp(int button, int shift, int x, int y);
    /// The focus leaves the grid for another control of the window; setting `cancel` keeps it.
    void Validate(bool& cancel);
    void LostFocus();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class Model;
    class View;
    class Delegate;
    friend class Model;
    friend class View;
    friend class Delegate;

    struct EditEnd {
        bool typed = false;    // the user typed into the cell
        bool changed = false;  // and its text is not what it was
    };

    bool handleKey(QKeyEvent* event);
    bool handleMouse(QMouseEvent* event);
    void typeCharacter(int code);
    /// Ctrl+V: the clipboard's first line typed into the current cell, each character through the
    /// checks of a typed one (kind, maximum length); what does not fit is left out.
    void pasteText(const QString& text);
    void pressEnter();
    void moveBy(int dRow, int dCol);
    void leaveGrid();
    void askLookup();

    void beginEdit(bool caret);
    EditEnd endEdit();
    void cancelEdit();
    /// The user moves to (row, col): ends the edit with its events; false when a handler moved the cursor.
    bool userMoveTo(int row, int col);
    void moveCursor(int row, int col);
    void placeEditor();
    void syncView();
    void applyColumnWidth(int col);
    /// The pixels a caption of a fixed column takes whole.
    int captionWidth(const QString& text) const;
    /// The least pixels a column shows its texts in: its heading and, in a fixed column, its captions; in
    /// a column with a cell button, its texts with the button beside them.
    int leastWidth(int col) const;
    /// Keeps the columns of a grid without a sideways scroll bar within its frame (see the source).
    void fitWithin();
    void applyRowHeight(int row);
    bool acceptsCharacter(int code) const;
    bool nextEditableCell(int& row, int& col) const;
    bool isNavigable(int row, int col) const;
    QRect cellRect(int row, int col) const;    // pixels, in this widget's coordinates
    QRect buttonRect(int row, int col) const;  // pixels, in the viewport's coordinates
    int columnSetting(const QVector<int>& v, int col) const { return col >= 0 && col < v.size() ? v[col] : 0; }

    QTableView* view_ = nullptr;
    Model* model_ = nullptr;
    QLineEdit* editor_ = nullptr;

    QVector<QStringList> cells_;  // cells_[row][col], row 0 the headings
    int cols_ = 2;
    int fixedRows_ = 1;
    int fixedCols_ = 1;
    int scrollBars_ = 3;
    bool editingEnabled_ = true;
    QString headerFormat_;
    QVector<int> colWidth_, colKind_, colMaxLen_, colAlign_, colLocked_, colLookup_, colButton_;
    QHash<int, int> colLimit_;  // column -> the width of its database column
    QVector<int> rowHeight_;    // twips, -1 = default
    QVector<int> rowLocked_;
    QSet<quint64> lockedCells_;

    int row_ = 1;
    int col_ = 1;
    bool editing_ = false;
    bool typed_ = false;
    bool caret_ = false;
    QString editOriginal_;
    bool cursorSet_ = false;  // a handler placed the cursor during the current user action
    bool pressOnCell_ = false;
    bool pressOnButton_ = false;
    bool applyingWidth_ = false;
    bool fitting_ = false;
    int leastFit_ = 0;  // the least width the grid's columns show whole in, its frame included
    QMetaObject::Connection focusWatch_;
};
