// List grid.
#include "ListGrid.h"

#include "Formats.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QStyledItemDelegate>

namespace {

// Caption columns are drawn as headings.
class CaptionDelegate : public QStyledItemDelegate {
public:
    explicit CaptionDelegate(ListGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (index.column() < grid_->FixedCols()) {
            option->backgroundBrush = grid_->palette().button();
            option->palette.setBrush(QPalette::Text, grid_->palette().buttonText());
        }
    }

private:
    ListGrid* grid_;
};

}  // namespace

ListGrid::ListGrid(QWidget* parent) : QTableWidget(parent) {
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setItemDelegate(new CaptionDelegate(this));
    verticalHeader()->setVisible(false);
    verticalHeader()->setDefaultSectionSize(20);
    // widths and heights are the screens' twips, however small
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setMinimumSectionSize(1);
    setAlternatingRowColors(false);
    connect(this, &QTableWidget::cellClicked, this, [this](int r, int) { emit rowClicked(r + 1); });
    connect(this, &QTableWidget::cellDoubleClicked, this, [this](int r, int) { emit rowDoubleClicked(r + 1); });
    connect(this, &QTableWidget::currentCellChanged, this, [this](int r, int c, int, int) {
        if (r >= 0) emit cellEntered(r + 1, c);
    });
}

void ListGrid::bind(const db::Recordset& rs) {
    clear();
    const int offset = fixedCols_;
    setColumnCount(rs.columnCount() + offset);
    for (int c = 0; c < offset; ++c) setHorizontalHeaderItem(c, new QTableWidgetItem);
    for (int c = 0; c < rs.columnCount(); ++c) setHorizontalHeaderItem(c + offset, new QTableWidgetItem(rs.columns()[c]));
    setRowCount(rs.rowCount());
    for (int r = 0; r < rs.rowCount(); ++r)
        for (int c = 0; c < rs.columnCount(); ++c)
            setItem(r, c + offset, new QTableWidgetItem(db::Recordset::toText(rs.at(r, c))));
    setRow(rs.rowCount() > 0 ? 1 : 0);
}

void ListGrid::setFormatString(const QString& pattern) {
    const QStringList parts = pattern.split(QLatin1Char('|'));
    setColumnCount(std::max(columnCount(), int(parts.size())));
    const QFontMetrics fm = horizontalHeader()->fontMetrics();
    for (int c = 0; c < parts.size(); ++c) {
        QString text = parts[c];
        Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
        if (text.startsWith(QLatin1Char('<'))) text.remove(0, 1);
        else if (text.startsWith(QLatin1Char('>'))) { align = Qt::AlignRight | Qt::AlignVCenter; text.remove(0, 1); }
        else if (text.startsWith(QLatin1Char('^'))) { align = Qt::AlignCenter; text.remove(0, 1); }
        auto* head = new QTableWidgetItem(text);
        head->setTextAlignment(align);
        setHorizontalHeaderItem(c, head);
        for (int r = 0; r < rowCount(); ++r)
            if (QTableWidgetItem* it = item(r, c)) it->setTextAlignment(align);
        // The heading's length in characters (blanks included) sets the column's width.
        setColWidthTwips(c, twips::fromPixels(fm.averageCharWidth() * int(text.size()) + 8));
    }
}

void ListGrid::setColWidthTwips(int col, int twips) {
    widthTwips_[col] = std::max(0, twips);
    if (twips <= 0) setColumnHidden(col, true);
    else {
        setColumnHidden(col, false);
        setColumnWidth(col, twips::toPixels(twips));
    }
}

int ListGrid::ColWidthTwips(int col) const {
    if (isColumnHidden(col)) return 0;
    const auto it = widthTwips_.constFind(col);
    return it != widthTwips_.constEnd() ? *it : twips::fromPixels(columnWidth(col));
}

void ListGrid::setRows(int rows) { setRowCount(std::max(1, rows) - 1); }

void ListGrid::setCols(int cols) { setColumnCount(std::max(0, cols)); }

void ListGrid::setFixedCols(int cols) {
    fixedCols_ = std::max(0, cols);
    viewport()->update();
}

int ListGrid::Row() const { return currentRow() < 0 ? 0 : currentRow() + 1; }

void ListGrid::setRow(int row) {
    if (row <= 0 || row > rowCount()) setCurrentCell(-1, -1);
    else setCurrentCell(row - 1, std::max(0, currentColumn()));
}

int ListGrid::Col() const { return std::max(0, currentColumn()); }

void ListGrid::setCol(int col) {
    if (currentRow() >= 0 && col >= 0 && col < columnCount()) setCurrentCell(currentRow(), col);
}

QString ListGrid::TextMatrix(int row, int col) const {
    if (row == 0) {
        const QTableWidgetItem* h = horizontalHeaderItem(col);
        return h ? h->text() : QString();
    }
    const QTableWidgetItem* it = item(row - 1, col);
    return it ? it->text() : QString();
}

void ListGrid::setTextMatrix(int row, int col, const QString& text) {
    if (row == 0) {
        if (col >= columnCount()) setColumnCount(col + 1);
        // keep the heading's alignment and font
        if (QTableWidgetItem* h = horizontalHeaderItem(col)) h->setText(text);
        else setHorizontalHeaderItem(col, new QTableWidgetItem(text));
        return;
    }
    if (row > rowCount()) setRowCount(row);
    if (col >= columnCount()) setColumnCount(col + 1);
    QTableWidgetItem* it = item(row - 1, col);
    if (!it) {
        it = new QTableWidgetItem(text);
        // a new cell takes its column's alignment
        if (const QTableWidgetItem* h = horizontalHeaderItem(col)) it->setTextAlignment(Qt::Alignment::fromInt(h->textAlignment()));
        setItem(row - 1, col, it);
    } else {
        it->setText(text);
    }
}

void ListGrid::clearRows() { setRowCount(0); }

void ListGrid::Clear() {
    for (int c = 0; c < columnCount(); ++c)
        if (QTableWidgetItem* h = horizontalHeaderItem(c)) h->setText(QString());
    clearContents();
}

void ListGrid::RemoveItem(int row) {
    if (row >= 1 && row <= rowCount()) removeRow(row - 1);
}

QTableWidgetItem* ListGrid::cellItem(int row, int col) {
    if (row <= 0 || row > rowCount() || col < 0 || col >= columnCount()) return nullptr;
    QTableWidgetItem* it = item(row - 1, col);
    if (!it) setItem(row - 1, col, it = new QTableWidgetItem);
    return it;
}

void ListGrid::setRowColors(int row, const QColor& fore, const QColor& back) {
    if (row <= 0 || row > rowCount()) return;
    for (int c = 0; c < columnCount(); ++c) {
        QTableWidgetItem* it = cellItem(row, c);
        if (fore.isValid()) it->setForeground(fore);
        if (back.isValid()) it->setBackground(back);
    }
}

QColor ListGrid::cellColor(int row, int col, int role, QPalette::ColorRole fallback) const {
    const QTableWidgetItem* it = row > 0 ? item(row - 1, col) : nullptr;
    const QBrush brush = it ? it->data(role).value<QBrush>() : QBrush();
    return brush.style() != Qt::NoBrush ? brush.color() : palette().color(fallback);
}

void ListGrid::setCellColor(int row, int col, int role, const QColor& color) {
    if (QTableWidgetItem* it = cellItem(row, col)) it->setData(role, color.isValid() ? QVariant(QBrush(color)) : QVariant());
}

QColor ListGrid::CellForeColor(int row, int col) const { return cellColor(row, col, Qt::ForegroundRole, QPalette::Text); }
void ListGrid::setCellForeColor(int row, int col, const QColor& color) { setCellColor(row, col, Qt::ForegroundRole, color); }
QColor ListGrid::CellBackColor(int row, int col) const { return cellColor(row, col, Qt::BackgroundRole, QPalette::Base); }
void ListGrid::setCellBackColor(int row, int col, const QColor& color) { setCellColor(row, col, Qt::BackgroundRole, color); }

void ListGrid::setCellPicture(int row, int col, const QIcon& picture) {
    if (QTableWidgetItem* it = cellItem(row, col)) it->setIcon(picture);
}

void ListGrid::setHeadingBold(int col, bool bold) {
    if (col < 0 || col >= columnCount()) return;
    QTableWidgetItem* h = horizontalHeaderItem(col);
    if (!h) setHorizontalHeaderItem(col, h = new QTableWidgetItem);
    QFont f = horizontalHeader()->font();
    f.setBold(bold);
    h->setFont(f);
}

void ListGrid::setSelectionColor(const QColor& color) {
    QPalette p = palette();
    p.setColor(QPalette::Highlight, color);
    p.setColor(QPalette::Inactive, QPalette::Highlight, color);
    setPalette(p);
}

int ListGrid::RowHeightTwips(int row) const {
    if (row <= 0 || row > rowCount()) return 0;
    return isRowHidden(row - 1) ? 0 : twips::fromPixels(rowHeight(row - 1));
}

void ListGrid::setRowHeightTwips(int row, int twips) {
    if (row <= 0 || row > rowCount()) return;
    setRowHidden(row - 1, twips <= 0);
    if (twips > 0) setRowHeight(row - 1, std::max(1, twips::toPixels(twips)));
}

int ListGrid::TopRow() const {
    const int r = rowAt(0);
    return r < 0 ? 0 : r + 1;
}

void ListGrid::setTopRow(int row) {
    if (row >= 1 && row <= rowCount()) scrollTo(model()->index(row - 1, 0), QAbstractItemView::PositionAtTop);
}

QRect ListGrid::currentCellRect() const {
    if (currentRow() < 0) return {};
    const QRect r = visualRect(model()->index(currentRow(), std::max(0, currentColumn())));
    return {viewport()->mapTo(this, r.topLeft()), r.size()};
}

int ListGrid::CellLeft() const { return twips::fromPixels(currentCellRect().left()); }
int ListGrid::CellTop() const { return twips::fromPixels(currentCellRect().top()); }
int ListGrid::CellWidth() const { return twips::fromPixels(currentCellRect().width()); }
int ListGrid::CellHeight() const { return twips::fromPixels(currentCellRect().height()); }

void ListGrid::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit returnPressed(Row());
        return;
    }
    QTableWidget::keyPressEvent(event);
}
