// List grid: the view, and the model that holds a bound result's rows with the colours kept per row.
#include "ListGrid.h"
#include "ListGridWidths.h"

#include "Formats.h"
#include "GridHelpers.h"

#include <QFontMetricsF>
#include <QHeaderView>
#include <QKeyEvent>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyledItemDelegate>

#include <array>
#include <memory>

/// The grid's cells, counted from 0 without the heading row. A bound result's rows are kept as they
/// came (shared with the result) and read through a column map; the first write of a cell turns them
/// into rows of the grid's own columns. Colours, pictures and check marks live beside the rows: a
/// whole-row colour pair per row, and the few cells that have their own.
class ListGridModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(rows_.size()); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(heads_.size()); }
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        const int row = index.row(), col = index.column();
        switch (role) {
            case Qt::DisplayRole:
            case Qt::EditRole:
                return db::Recordset::toText(value(row, col));
            case Qt::TextAlignmentRole:
                return heads_[col].align;
            case Qt::ForegroundRole:
            case Qt::BackgroundRole:
            case Qt::DecorationRole:
            case Qt::CheckStateRole: {
                if (!styles_.isEmpty()) {
                    const RowStyle& s = styles_[row];
                    const auto own = s.cells.constFind(cellKey(col, role));
                    if (own != s.cells.constEnd()) return *own;
                    if (role == Qt::ForegroundRole && s.fore.isValid()) return QBrush(s.fore);
                    if (role == Qt::BackgroundRole && s.back.isValid()) return QBrush(s.back);
                }
                if (role == Qt::DecorationRole) return columnPictures_.value(col);
                return {};
            }
            default:
                return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || section < 0 || section >= heads_.size()) return {};
        const Heading& h = heads_[section];
        if (role == Qt::DisplayRole) return h.text;
        if (role == Qt::TextAlignmentRole) return h.align;
        if (role == Qt::FontRole) return h.font;
        return {};
    }

    /// The result's rows, its columns at `columns` shown after `captions` empty caption columns.
    void bind(const db::Recordset& rs, const QList<int>& columns, int captions) {
        beginResetModel();
        rows_ = rs.rows();
        heads_ = QVector<Heading>(captions);
        map_.clear();
        bool identity = captions == 0 && columns.size() == rs.columnCount();
        for (int i = 0; i < columns.size(); ++i) {
            heads_.append({rs.columns().value(columns[i]), {}, {}});
            identity = identity && columns[i] == i;
        }
        if (!identity) {
            map_ = QVector<int>(captions, -1);
            map_ += QVector<int>(columns.begin(), columns.end());
        }
        boundMap_ = map_;
        owned_ = false;
        styles_.clear();
        endResetModel();
    }

    /// Rows of the bound result's columns after the last row, read as the bound ones are.
    void append(const QVector<QVariantList>& rows) {
        if (rows.isEmpty()) return;
        const int old = int(rows_.size());
        beginInsertRows({}, old, old + int(rows.size()) - 1);
        if (!owned_) {
            rows_ += rows;
        } else {
            // the grid's rows were turned into its own columns by a written cell: these are too
            rows_.reserve(old + rows.size());
            for (const QVariantList& cells : rows) rows_.append(ownRow(cells));
        }
        if (!styles_.isEmpty()) styles_.resize(rows_.size());
        endInsertRows();
    }

    QVariant value(int row, int col) const {
        const QVariantList& cells = rows_[row];
        const int at = map_.isEmpty() ? col : map_.value(col, -1);
        return at >= 0 && at < cells.size() ? cells[at] : QVariant();
    }

    void setText(int row, int col, const QString& text) {
        if (!map_.isEmpty()) ownRows();
        QVariantList& cells = rows_[row];
        while (cells.size() <= col) cells.append(QVariant());
        cells[col] = text;
        emit dataChanged(index(row, col), index(row, col), {Qt::DisplayRole, Qt::EditRole});
    }

    void setRows(int rows) {
        const int old = int(rows_.size());
        if (rows > old) {
            beginInsertRows({}, old, rows - 1);
            rows_.resize(rows);
            if (!styles_.isEmpty()) styles_.resize(rows);
            endInsertRows();
        } else if (rows < old) {
            beginRemoveRows({}, rows, old - 1);
            rows_.resize(rows);
            if (!styles_.isEmpty()) styles_.resize(rows);
            endRemoveRows();
        }
    }

    void setColumns(int cols) {
        const int old = int(heads_.size());
        if (cols > old) {
            beginInsertColumns({}, old, cols - 1);
            heads_.resize(cols);
            if (!map_.isEmpty()) map_.resize(cols, -1);
            endInsertColumns();
        } else if (cols < old) {
            beginRemoveColumns({}, cols, old - 1);
            heads_.resize(cols);
            // the cells of the removed columns go with them
            if (!map_.isEmpty())
                map_.resize(cols);
            else
                for (QVariantList& cells : rows_)
                    if (cells.size() > cols) cells.resize(cols);
            for (RowStyle& s : styles_)
                for (auto it = s.cells.begin(); it != s.cells.end();)
                    it = it.key() / kRoles >= cols ? s.cells.erase(it) : std::next(it);
            endRemoveColumns();
        }
    }

    void removeRow(int row) {
        beginRemoveRows({}, row, row);
        rows_.remove(row);
        if (!styles_.isEmpty()) styles_.remove(row);
        endRemoveRows();
    }

    /// Every cell and heading text emptied; the counts, alignments and heading fonts stay.
    void clearCells() {
        beginResetModel();
        rows_ = QVector<QVariantList>(rows_.size());
        map_.clear();
        owned_ = true;
        styles_.clear();
        for (Heading& h : heads_) h.text.clear();
        endResetModel();
    }

    QString headingText(int col) const { return col >= 0 && col < heads_.size() ? heads_[col].text : QString(); }
    /// A heading's text, keeping its alignment and font.
    void setHeadingText(int col, const QString& text) {
        heads_[col].text = text;
        emit headerDataChanged(Qt::Horizontal, col, col);
    }
    /// A heading made anew from a pattern: its text and alignment, which its cells take too.
    void setHeading(int col, const QString& text, Qt::Alignment align) {
        Heading& h = heads_[col];
        if (h.text == text && h.align == QVariant(int(align)) && !h.font.isValid()) return;  // as it is shown
        h = {text, int(align), {}};
        emit headerDataChanged(Qt::Horizontal, col, col);
        if (!rows_.isEmpty())
            emit dataChanged(index(0, col), index(int(rows_.size()) - 1, col), {Qt::TextAlignmentRole});
    }
    void setHeadingFont(int col, const QFont& font) {
        heads_[col].font = QVariant::fromValue(font);
        emit headerDataChanged(Qt::Horizontal, col, col);
    }

    void setRowColors(int row, const QColor& fore, const QColor& back) {
        RowStyle& s = style(row);
        for (const auto& [color, role] :
             {std::pair{fore, int(Qt::ForegroundRole)}, std::pair{back, int(Qt::BackgroundRole)}}) {
            if (!color.isValid()) continue;
            (role == Qt::ForegroundRole ? s.fore : s.back) = color;
            for (int c = 0; c < heads_.size(); ++c) s.cells.remove(cellKey(c, role));
        }
        emit dataChanged(index(row, 0), index(row, std::max(0, int(heads_.size()) - 1)),
                         {Qt::ForegroundRole, Qt::BackgroundRole});
    }

    /// A cell's own value of a role; an invalid value stands for "none", hiding the row's colour.
    void setCellData(int row, int col, int role, const QVariant& value) {
        style(row).cells.insert(cellKey(col, role), value);
        emit dataChanged(index(row, col), index(row, col), {role});
    }
    /// The picture of every cell of a column that has none of its own (a null icon: none).
    void setColumnPicture(int col, const QIcon& picture) {
        if (picture.isNull())
            columnPictures_.remove(col);
        else
            columnPictures_.insert(col, QVariant(picture));
        if (!rows_.isEmpty()) emit dataChanged(index(0, col), index(int(rows_.size()) - 1, col), {Qt::DecorationRole});
    }
    void removeCellData(int row, int col, int role) {
        if (styles_.isEmpty()) return;
        styles_[row].cells.remove(cellKey(col, role));
        emit dataChanged(index(row, col), index(row, col), {role});
    }

private:
    struct Heading {
        QString text;
        QVariant align;  // Qt::Alignment (as int) when a pattern gave one
        QVariant font;   // QFont when set
    };
    struct RowStyle {
        QColor fore, back;
        QHash<int, QVariant> cells;  // cellKey(col, role) -> the cell's own value
    };
    static constexpr int kRoles = 256;  // the item roles kept per cell are all below this
    static int cellKey(int col, int role) { return col * kRoles + role; }

    RowStyle& style(int row) {
        if (styles_.isEmpty()) styles_.resize(rows_.size());
        return styles_[row];
    }

    // A bound row as the grid's own columns.
    QVariantList ownRow(const QVariantList& cells) const {
        if (boundMap_.isEmpty()) return cells;
        QVariantList own;
        own.reserve(boundMap_.size());
        for (int at : boundMap_) own.append(at >= 0 && at < cells.size() ? cells[at] : QVariant());
        return own;
    }

    // The rows as the grid's own columns, before a cell is written.
    void ownRows() {
        for (QVariantList& cells : rows_) cells = ownRow(cells);
        map_.clear();
        owned_ = true;
    }

    QVector<Heading> heads_;
    QVector<QVariantList> rows_;
    QVector<int> map_;                     // grid column -> position in the row; empty when they are the same
    QVector<int> boundMap_;                // map_ as the last bind set it (rows appended later are read so)
    bool owned_ = false;                   // the rows were turned into the grid's own columns since the bind
    QVector<RowStyle> styles_;             // empty until a row or cell is given a colour, picture or check mark
    QHash<int, QVariant> columnPictures_;  // column -> the picture of its cells without their own
};

namespace {

// The grid's own style, answering the places of a text-only cell (no picture, no check mark) at
// once: its text, like its focus frame, fills the whole cell. Asked through the style itself, each
// of those places lays the cell's text out (its size decides nothing when there is nothing beside
// it), and the text is laid out twice more to be drawn; for a list of a few rows that is most of
// its drawing. Everything else is the style's own, so a cell looks exactly as the style draws it.
class TextCellStyle : public QProxyStyle {
public:
    explicit TextCellStyle(QStyle* base) : QProxyStyle(base) {}

    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override {
        switch (element) {
            case SE_ItemViewItemText:
            case SE_ItemViewItemFocusRect:
            case SE_ItemViewItemCheckIndicator:
            case SE_ItemViewItemDecoration:
                if (const auto* cell = qstyleoption_cast<const QStyleOptionViewItem*>(option); cell && textOnly(*cell))
                    return element == SE_ItemViewItemText || element == SE_ItemViewItemFocusRect ? cell->rect : QRect();
                break;
            default:
                break;
        }
        return QProxyStyle::subElementRect(element, option, widget);
    }

    static bool textOnly(const QStyleOptionViewItem& cell) {
        return cell.showDecorationSelected &&
               !(cell.features & (QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration));
    }
};

// Caption columns are drawn as headings.
class CaptionDelegate : public QStyledItemDelegate {
public:
    explicit CaptionDelegate(ListGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        cellStyle()->drawControl(QStyle::CE_ItemViewItem, &cell, painter, grid_);
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (index.column() < grid_->FixedCols()) {
            option->backgroundBrush = grid_->palette().button();
            option->palette.setBrush(QPalette::Text, grid_->palette().buttonText());
        }
    }

private:
    // The text-cell style when the grid shows the Fusion style (whose cells it was proven on), else
    // the grid's style as it is.
    QStyle* cellStyle() const {
        QStyle* style = grid_->style();
        if (style != shown_) {
            shown_ = style;
            fast_.reset();
            if (QLatin1String(style->metaObject()->className()) == QLatin1String("QFusionStyle"))
                if (QStyle* base = QStyleFactory::create(style->name())) fast_ = std::make_unique<TextCellStyle>(base);
        }
        return fast_ ? fast_.get() : style;
    }

    ListGrid* grid_;
    mutable QStyle* shown_ = nullptr;
    mutable std::unique_ptr<TextCellStyle> fast_;
};

}  // namespace

ListGrid::ListGrid(QWidget* parent) : QTableView(parent), model_(new ListGridModel(this)) {
    setModel(model_);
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
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
        emit rowClicked(i.row() + 1);
        emit cellClicked(i.row(), i.column());
    });
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
        emit rowDoubleClicked(i.row() + 1);
        emit cellDoubleClicked(i.row(), i.column());
    });
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& now, const QModelIndex& before) {
                if (now.row() >= 0) emit cellEntered(now.row() + 1, now.column());
                emit currentCellChanged(now.row(), now.column(), before.row(), before.column());
            });
}

namespace {

/// What a cell adds to its text's width: its margins on both sides as the style draws them, and the
/// grid line.
int cellMargins(const QTableView& grid) {
    return 2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1) + 4;
}

/// The least width in pixels that shows `text` whole in a cell of the grid (a heading or a data cell):
/// the text and the cell's margins on both sides as the style draws them, with the grid line.
int fittingWidth(const QTableView& grid, const QFontMetrics& fm, const QString& text) {
    return fm.horizontalAdvance(text) + cellMargins(grid);
}

/// The width in pixels of the widest of a column's texts. Each text is first reckoned by its characters'
/// own advances, and only a text reckoned wider than every one before it is laid out whole: a column of
/// one format (dates, keys, amounts) lays out a text or two instead of every row's, a column of names
/// the few that stand out. The reckoning leaves out the kerning between characters (a pixel or so in
/// the grids' fonts, within the cell's margins); a text with a character beyond Latin-1 is laid out.
class WidestText {
public:
    explicit WidestText(const QWidget& grid) : fm_(grid.fontMetrics()), advances_(grid.font(), &grid) {
        reckoned_.fill(-1);
    }
    void add(const QString& text) {
        qreal width = 0;
        for (const QChar ch : text) {
            const char16_t code = ch.unicode();
            if (code >= reckoned_.size()) {
                layOut(text);
                return;
            }
            qreal& advance = reckoned_[code];
            if (advance < 0) advance = advances_.horizontalAdvance(ch);
            width += advance;
        }
        if (width <= widestReckoned_) return;
        widestReckoned_ = width;
        layOut(text);
    }
    int width() const { return widest_; }

private:
    void layOut(const QString& text) { widest_ = std::max(widest_, fm_.horizontalAdvance(text)); }

    const QFontMetrics fm_;
    const QFontMetricsF advances_;
    std::array<qreal, 256> reckoned_{};
    qreal widestReckoned_ = -1;
    int widest_ = 0;
};

}  // namespace

// Each shown column as wide as its heading and the format of its contents, measured on the first rows:
// every row of a list's column has one format (dates, amounts, keys), and a list of many thousand rows
// is not measured row by row. No column is narrowed and a hidden one stays hidden, so a bound list never
// cuts a date or a key. The columns the screen sizes after each bind are left to it.
void widenToContents(ListGrid& grid) {
    constexpr int kSampleRows = 200;
    const QAbstractItemModel* m = grid.model();
    const QFontMetrics heading = grid.horizontalHeader()->fontMetrics();
    const int rows = std::min(m->rowCount(), kSampleRows);
    const int margin = cellMargins(grid);
    for (int c = grid.screenSizedColumns(); c < m->columnCount(); ++c) {
        if (grid.isColumnHidden(c)) continue;
        WidestText widest(grid);
        for (int r = 0; r < rows; ++r) widest.add(m->index(r, c).data(Qt::DisplayRole).toString());
        const int need = std::max(
            fittingWidth(grid, heading, m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().trimmed()),
            widest.width() + margin);
        if (grid.columnWidth(c) < need) grid.setColWidthTwips(c, twips::fromPixels(need));
    }
}

void ListGrid::bind(const db::Recordset& rs) {
    QList<int> all;
    all.reserve(rs.columnCount());
    for (int c = 0; c < rs.columnCount(); ++c) all << c;
    bind(rs, all);
}

void ListGrid::bind(const db::Recordset& rs, const QList<int>& columns) {
    model_->bind(rs, columns, fixedCols_);
    widenToContents(*this);
    setRow(rs.rowCount() > 0 ? 1 : 0);
}

void ListGrid::appendRows(const db::Recordset& rs) { model_->append(rs.rows()); }

void ListGrid::setFormatString(const QString& pattern) {
    const QStringList parts = pattern.split(QLatin1Char('|'));
    setColumnCount(std::max(columnCount(), int(parts.size())));
    const QFontMetrics fm = horizontalHeader()->fontMetrics();
    for (int c = 0; c < parts.size(); ++c) {
        QString text = parts[c];
        Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
        if (text.startsWith(QLatin1Char('<')))
            text.remove(0, 1);
        else if (text.startsWith(QLatin1Char('>'))) {
            align = Qt::AlignRight | Qt::AlignVCenter;
            text.remove(0, 1);
        } else if (text.startsWith(QLatin1Char('^'))) {
            align = Qt::AlignCenter;
            text.remove(0, 1);
        }
        model_->setHeading(c, text, align);
        // The heading's length in characters (blanks included) sets the column's width.
        setColWidthTwips(c, twips::fromPixels(fm.averageCharWidth() * int(text.size()) + 8));
    }
}

void ListGrid::setColWidthTwips(int col, int twips) {
    widthTwips_[col] = std::max(0, twips);
    if (twips <= 0)
        setColumnHidden(col, true);
    else {
        if (isColumnHidden(col)) setColumnHidden(col, false);
        // the width the screen gave, never narrower than the heading
        setColumnWidth(
            col, std::max(twips::toPixels(twips), headingWidth(*horizontalHeader(), col, model_->headingText(col))));
    }
}

int ListGrid::ColWidthTwips(int col) const {
    if (isColumnHidden(col)) return 0;
    const auto it = widthTwips_.constFind(col);
    return it != widthTwips_.constEnd() ? *it : twips::fromPixels(columnWidth(col));
}

void ListGrid::setRows(int rows) { setRowCount(std::max(1, rows) - 1); }

void ListGrid::setCols(int cols) { setColumnCount(cols); }

void ListGrid::setFixedCols(int cols) {
    fixedCols_ = std::max(0, cols);
    viewport()->update();
}

int ListGrid::Row() const { return currentRow() < 0 ? 0 : currentRow() + 1; }

void ListGrid::setRow(int row) {
    if (row <= 0 || row > rowCount())
        setCurrentCell(-1, -1);
    else
        setCurrentCell(row - 1, std::max(0, currentColumn()));
}

int ListGrid::Col() const { return std::max(0, currentColumn()); }

void ListGrid::setCol(int col) {
    if (currentRow() >= 0 && col >= 0 && col < columnCount()) setCurrentCell(currentRow(), col);
}

QString ListGrid::TextMatrix(int row, int col) const {
    if (row == 0) return model_->headingText(col);
    if (row < 0 || row > rowCount() || col < 0 || col >= columnCount()) return {};
    return db::Recordset::toText(model_->value(row - 1, col));
}

void ListGrid::setTextMatrix(int row, int col, const QString& text) {
    if (row < 0 || col < 0) return;
    if (col >= columnCount()) setColumnCount(col + 1);
    if (row == 0) {
        model_->setHeadingText(col, text);  // keeps the heading's alignment and font
        if (!isColumnHidden(col))
            setColumnWidth(col, std::max(columnWidth(col), headingWidth(*horizontalHeader(), col, text)));
        return;
    }
    if (row > rowCount()) setRowCount(row);
    model_->setText(row - 1, col, text);  // a cell shows its column's alignment
}

void ListGrid::clearRows() { setRowCount(0); }

void ListGrid::Clear() { model_->clearCells(); }

void ListGrid::RemoveItem(int row) {
    if (row >= 1 && row <= rowCount()) model_->removeRow(row - 1);
}

void ListGrid::setRowColors(int row, const QColor& fore, const QColor& back) {
    if (row <= 0 || row > rowCount()) return;
    model_->setRowColors(row - 1, fore, back);
}

QColor ListGrid::cellColor(int row, int col, int role, QPalette::ColorRole fallback) const {
    const QBrush brush = row > 0 ? model_->index(row - 1, col).data(role).value<QBrush>() : QBrush();
    return brush.style() != Qt::NoBrush ? brush.color() : palette().color(fallback);
}

QColor ListGrid::CellForeColor(int row, int col) const {
    return cellColor(row, col, Qt::ForegroundRole, QPalette::Text);
}
QColor ListGrid::CellBackColor(int row, int col) const {
    return cellColor(row, col, Qt::BackgroundRole, QPalette::Base);
}

void ListGrid::setCellForeColor(int row, int col, const QColor& color) {
    if (row <= 0 || row > rowCount() || col < 0 || col >= columnCount()) return;
    model_->setCellData(row - 1, col, Qt::ForegroundRole, color.isValid() ? QVariant(QBrush(color)) : QVariant());
}

void ListGrid::setCellBackColor(int row, int col, const QColor& color) {
    if (row <= 0 || row > rowCount() || col < 0 || col >= columnCount()) return;
    model_->setCellData(row - 1, col, Qt::BackgroundRole, color.isValid() ? QVariant(QBrush(color)) : QVariant());
}

void ListGrid::setCellPicture(int row, int col, const QIcon& picture) {
    if (row <= 0 || row > rowCount() || col < 0 || col >= columnCount()) return;
    if (picture.isNull())
        model_->removeCellData(row - 1, col, Qt::DecorationRole);
    else
        model_->setCellData(row - 1, col, Qt::DecorationRole, picture);
}

void ListGrid::setColumnPicture(int col, const QIcon& picture) {
    if (col < 0) return;
    model_->setColumnPicture(col, picture);
}

void ListGrid::setCellChecked(int row, int col, bool checked) {
    if (row <= 0 || row > rowCount() || col < 0 || col >= columnCount()) return;
    model_->setCellData(row - 1, col, Qt::CheckStateRole, int(checked ? Qt::Checked : Qt::Unchecked));
}

void ListGrid::setHeadingBold(int col, bool bold) {
    if (col < 0 || col >= columnCount()) return;
    QFont f = horizontalHeader()->font();
    f.setBold(bold);
    model_->setHeadingFont(col, f);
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
    if (row >= 1 && row <= rowCount()) scrollTo(model_->index(row - 1, 0), QAbstractItemView::PositionAtTop);
}

QRect ListGrid::currentCellRect() const {
    if (currentRow() < 0) return {};
    const QRect r = visualRect(model_->index(currentRow(), std::max(0, currentColumn())));
    return {viewport()->mapTo(this, r.topLeft()), r.size()};
}

int ListGrid::CellLeft() const { return twips::fromPixels(currentCellRect().left()); }
int ListGrid::CellTop() const { return twips::fromPixels(currentCellRect().top()); }
int ListGrid::CellWidth() const { return twips::fromPixels(currentCellRect().width()); }
int ListGrid::CellHeight() const { return twips::fromPixels(currentCellRect().height()); }

int ListGrid::rowCount() const { return model_->rowCount(); }
int ListGrid::columnCount() const { return model_->columnCount(); }
void ListGrid::setRowCount(int rows) { model_->setRows(std::max(0, rows)); }
void ListGrid::setColumnCount(int cols) { model_->setColumns(std::max(0, cols)); }
int ListGrid::currentRow() const { return currentIndex().row(); }
int ListGrid::currentColumn() const { return currentIndex().column(); }
void ListGrid::setCurrentCell(int row, int col) { setCurrentIndex(model_->index(row, col)); }

void ListGrid::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit returnPressed(Row());
        return;
    }
    QTableView::keyPressEvent(event);
}
