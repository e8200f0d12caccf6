// List grid.
#include "ListGrid.h"

#include "Formats.h"

#include <QHeaderView>

ListGrid::ListGrid(QWidget* parent) : QTableWidget(parent) {
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->setVisible(false);
    verticalHeader()->setDefaultSectionSize(20);
    setAlternatingRowColors(false);
    // Qt counts data rows from 0, while listeners get the numbering of Row() and TextMatrix(): the
    // first data row is 1.
    connect(this, &QTableWidget::cellClicked, this, [this](int r, int) { emit rowClicked(r + 1); });
    connect(this, &QTableWidget::cellDoubleClicked, this, [this](int r, int) { emit rowDoubleClicked(r + 1); });
}

// Headings and cells are made anew here, so alignments given by setFormatString() are lost; call
// it after each bind.
void ListGrid::bind(const db::Recordset& rs) {
    clear();
    setColumnCount(rs.columnCount());
    setHorizontalHeaderLabels(rs.columns());
    // The size is set before the cells are filled, because setItem() does not enlarge the table.
    setRowCount(rs.rowCount());
    for (int r = 0; r < rs.rowCount(); ++r)
        for (int c = 0; c < rs.columnCount(); ++c)
            setItem(r, c, new QTableWidgetItem(db::Recordset::toText(rs.at(r, c))));
    setRow(rs.rowCount() > 0 ? 1 : 0);
}

void ListGrid::setFormatString(const QString& pattern) {
    const QStringList parts = pattern.split(QLatin1Char('|'));
    // Columns are only added: a pattern of three parts on a grid of five leaves the last two as
    // they were.
    setColumnCount(std::max(columnCount(), int(parts.size())));
    for (int c = 0; c < parts.size(); ++c) {
        QString text = parts[c];
        Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
        if (text.startsWith(QLatin1Char('<'))) text.remove(0, 1);
        else if (text.startsWith(QLatin1Char('>'))) { align = Qt::AlignRight | Qt::AlignVCenter; text.remove(0, 1); }
        else if (text.startsWith(QLatin1Char('^'))) { align = Qt::AlignCenter; text.remove(0, 1); }
        auto* head = new QTableWidgetItem(text);
        head->setTextAlignment(align);
        setHorizontalHeaderItem(c, head);
        // Alignment is kept on each item, so only cells that exist now receive it; rows added
        // later start with the default.
        for (int r = 0; r < rowCount(); ++r)
            if (QTableWidgetItem* it = item(r, c)) it->setTextAlignment(align);
    }
}

void ListGrid::setColWidthTwips(int col, int twips) {
    if (twips <= 0) setColumnHidden(col, true);
    else {
        // A positive width also brings back a column that an earlier zero width hid.
        setColumnHidden(col, false);
        setColumnWidth(col, twips::toPixels(twips));
    }
}

int ListGrid::Row() const { return currentRow() < 0 ? 0 : currentRow() + 1; }

void ListGrid::setRow(int row) {
    // Row 0 or a row past the end leaves no current cell, and Row() then answers 0.
    if (row <= 0 || row > rowCount()) setCurrentCell(-1, -1);
    else setCurrentCell(row - 1, std::max(0, currentColumn()));
}

QString ListGrid::TextMatrix(int row, int col) const {
    if (row == 0) {
        const QTableWidgetItem* h = horizontalHeaderItem(col);
        return h ? h->text() : QString();
    }
    const QTableWidgetItem* it = item(row - 1, col);
    // A cell that was never filled has no item and reads as empty text.
    return it ? it->text() : QString();
}

void ListGrid::setTextMatrix(int row, int col, const QString& text) {
    if (row == 0) {
        setHorizontalHeaderItem(col, new QTableWidgetItem(text));
        return;
    }
    // The grid grows to fit: rows count from 1 and columns from 0, so writing row 3, column 4 in
    // an empty grid makes three rows and five columns.
    if (row > rowCount()) setRowCount(row);
    if (col >= columnCount()) setColumnCount(col + 1);
    QTableWidgetItem* it = item(row - 1, col);
    if (!it) setItem(row - 1, col, new QTableWidgetItem(text));
    else it->setText(text);
}

void ListGrid::clearRows() { setRowCount(0); }

void ListGrid::setRowColors(int row, const QColor& fore, const QColor& back) {
    if (row <= 0 || row > rowCount()) return;
    for (int c = 0; c < columnCount(); ++c) {
        QTableWidgetItem* it = item(row - 1, c);
        // An empty cell needs an item to carry the colours, otherwise the row would show gaps.
        if (!it) setItem(row - 1, c, it = new QTableWidgetItem);
        // An invalid colour means "leave as it is", so omitting the back colour changes only the
        // text.
        if (fore.isValid()) it->setForeground(fore);
        if (back.isValid()) it->setBackground(back);
    }
}
