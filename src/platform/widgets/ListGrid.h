// ListGrid: the read-only list grid (the system's flex grids), filled from a Recordset in its column order.
#pragma once

#include "Recordset.h"

#include <QColor>
#include <QHash>
#include <QIcon>
#include <QTableView>

#include <algorithm>

class ListGridModel;

/// A read-only grid with one fixed heading row, as the system's list grids: row 0 holds the headings
/// and rows 1..Rows()-1 the data, so TextMatrix(row, col) uses the system's row numbers. Columns count
/// from 0; the first FixedCols() columns (none unless set) are caption columns. Sizes are in twips.
/// The grid keeps the bound result's own rows (shared, not copied; a cell's text is made when it is
/// shown or read) and its colours per row, so a list of many rows costs about what its result costs.
/// Its model (model()) answers each cell's text, colours, alignment, picture and check mark by the
/// usual item roles.
class ListGrid : public QTableView {
    Q_OBJECT
public:
    explicit ListGrid(QWidget* parent = nullptr);

    /// Shows the result's columns (headings = column names) and rows, in their order, after the
    /// caption columns; the current row becomes 1 when there is a row, 0 otherwise.
    void bind(const db::Recordset& rs);
    /// As bind(rs), showing only the result's columns at the positions `columns`, in that order (the
    /// caller reads the others from its result by row).
    void bind(const db::Recordset& rs, const QList<int>& columns);
    /// Rows of a result of the bound one's columns, after the last row, shown as the bound ones (a long
    /// list arriving after its first page); the current row stays.
    void appendRows(const db::Recordset& rs);
    /// Headings and alignments from a pattern: "<Name|>Amount|^Code" ('<' left, '>' right, '^' centre).
    /// Each heading's length in characters (trailing blanks included) sets its column's width; the
    /// column count is raised to the number of headings, never lowered. A column's alignment holds for
    /// its heading and every data cell until the next bind.
    void setFormatString(const QString& pattern);
    /// Column width in twips (15 twips to a pixel); 0 hides the column.
    void setColWidthTwips(int col, int twips);
    /// The first `count` columns have widths the screen sets again after every bind: a bind does not
    /// measure their contents to widen them (the others it widens as usual). None by default.
    void setScreenSizedColumns(int count) { screenSizedColumns_ = std::max(0, count); }
    int screenSizedColumns() const { return screenSizedColumns_; }
    /// The column's width in twips (as set, else as shown; 0 for a hidden column).
    int ColWidthTwips(int col) const;

    /// Row count including the heading row (the system's Rows).
    int Rows() const { return rowCount() + 1; }
    /// Sets the row count including the heading row (at least 1); new rows are empty.
    void setRows(int rows);
    int Cols() const { return columnCount(); }
    void setCols(int cols);
    /// Caption columns at the left (the system's FixedCols); bind() puts the result after them.
    int FixedCols() const { return fixedCols_; }
    void setFixedCols(int cols);
    /// Current row in the system's numbering (0 = heading or none).
    int Row() const;
    void setRow(int row);
    /// Current column (0 when there is no current cell).
    int Col() const;
    void setCol(int col);
    /// Cell text in the system's numbering: row 0 is the heading.
    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);
    /// Clears the data rows (the headings stay).
    void clearRows();
    /// Empties every cell, headings included; the row and column counts stay.
    void Clear();
    /// Removes a data row; the rows below move up.
    void RemoveItem(int row);
    /// Colours of a whole data row (an invalid colour leaves that one as it is); they replace the
    /// row's cell colours set before.
    void setRowColors(int row, const QColor& fore, const QColor& back = QColor());
    /// Colours of one data cell; an invalid colour gives the grid's own.
    QColor CellForeColor(int row, int col) const;
    void setCellForeColor(int row, int col, const QColor& color);
    QColor CellBackColor(int row, int col) const;
    void setCellBackColor(int row, int col, const QColor& color);
    /// A picture in a data cell (a null icon removes it, and the column's picture shows again).
    void setCellPicture(int row, int col, const QIcon& picture);
    /// The picture of every data cell of a column without one of its own, kept across binds (a null
    /// icon: none): one call marks a whole list, however many rows it has.
    void setColumnPicture(int col, const QIcon& picture);
    /// A check mark in a data cell, ticked or not (the rights grids' first column).
    void setCellChecked(int row, int col, bool checked);
    /// Bold heading of one column.
    void setHeadingBold(int col, bool bold);
    /// Colour of the current row's highlight.
    void setSelectionColor(const QColor& color);
    /// Height of a data row in twips; 0 hides the row.
    int RowHeightTwips(int row) const;
    void setRowHeightTwips(int row, int twips);
    /// The first data row shown; setting it scrolls that row to the top.
    int TopRow() const;
    void setTopRow(int row);
    /// Drawing off while a list is filled or painted, on again afterwards. Only the cells stop and
    /// start drawing: turning the whole control back on would repaint its frame, headings and scroll
    /// bars and every window behind them, for rows that only the cells show.
    void setRedraw(bool on) { viewport()->setUpdatesEnabled(on); }
    /// Geometry of the current cell in twips, in the grid's own coordinates (to lay a box over it).
    int CellLeft() const;
    int CellTop() const;
    int CellWidth() const;
    int CellHeight() const;

    /// Qt's table-widget names, counted from 0 without the heading row, for the screens written with them.
    int rowCount() const;
    int columnCount() const;
    void setRowCount(int rows);
    void setColumnCount(int cols);
    /// The current cell's row and column (-1 when there is none).
    int currentRow() const;
    int currentColumn() const;
    /// Makes a cell current (-1, -1: none).
    void setCurrentCell(int row, int col);

signals:
    /// A click on a data row (its system row number).
    void rowClicked(int row);
    /// A double click on a data row.
    void rowDoubleClicked(int row);
    /// The current cell changed (by the user or the program); system numbering.
    void cellEntered(int row, int col);
    /// Enter or Return in the grid, with the current row.
    void returnPressed(int row);
    /// The same events counted from 0 without the heading row (Qt's table-widget signals); each comes
    /// after its system-numbered form.
    void cellClicked(int row, int col);
    void cellDoubleClicked(int row, int col);
    void currentCellChanged(int row, int col, int previousRow, int previousCol);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QColor cellColor(int row, int col, int role, QPalette::ColorRole fallback) const;
    QRect currentCellRect() const;

    ListGridModel* model_;
    int fixedCols_ = 0;
    int screenSizedColumns_ = 0;
    QHash<int, int> widthTwips_;
};
