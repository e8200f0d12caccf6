// ListGrid: the read-only list grid (the system's flex grids), filled from a Recordset in its column order.
#pragma once

#include "Recordset.h"

#include <QColor>
#include <QTableWidget>

/// A read-only grid with one fixed heading row, as the system's list grids: row 0 holds the headings
/// and rows 1..Rows()-1 the data, so TextMatrix(row, col) uses the system's row numbers.
class ListGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit ListGrid(QWidget* parent = nullptr);

    /// Shows the result's columns (headings = column names) and rows, in their order; the current
    /// row becomes 1 when there is a row, 0 otherwise.
    void bind(const db::Recordset& rs);
    /// Headings and alignments from a pattern: "<Name|>Amount|^Code" ('<' left, '>' right, '^' centre).
    void setFormatString(const QString& pattern);
    /// Column width in twips (15 twips to a pixel).
    void setColWidthTwips(int col, int twips);

    /// Row count including the heading row (the system's Rows).
    int Rows() const { return rowCount() + 1; }
    int Cols() const { return columnCount(); }
    /// Current row in the system's numbering (0 = heading or none).
    int Row() const;
    void setRow(int row);
    /// Cell text in the system's numbering: row 0 is the heading.
    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);
    /// Clears the data rows (the headings stay).
    void clearRows();
    /// Colours of a whole data row.
    void setRowColors(int row, const QColor& fore, const QColor& back = QColor());

signals:
    /// A click on a data row (its system row number).
    void rowClicked(int row);
    /// A double click on a data row.
    void rowDoubleClicked(int row);
};
