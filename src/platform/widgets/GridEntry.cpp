// Grid-entry control: its cells, shape, settings and editing (the keys and the mouse: GridEntryInput.cpp).
#include "GridEntry.h"

#include "Formats.h"
#include "GridHelpers.h"
#include "Kit.h"
#include "Money.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <functional>

namespace kit = ui::kit;

namespace {

constexpr int kDefaultColumnTwips = 960;
constexpr int kDefaultRowPixels = 20;
constexpr int kButtonPixels = GridEntry::kCellButtonPixels;

// The row fills the high 32 bits and the column the low 32: row 3, column 2 gives
// 0x0000000300000002. setRowCount, setColumnCount and RemoveRow take the key apart the same way,
// so the layout must change in all of them together.
quint64 cellKey(int row, int col) { return (quint64(quint32(row)) << 32) | quint32(col); }

Qt::Alignment toQt(int alignment) {
    switch (alignment) {
        case GridEntry::AlignRight:
            return Qt::AlignRight | Qt::AlignVCenter;
        case GridEntry::AlignCentre:
            return Qt::AlignCenter;
        default:
            return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

/// A cell read as an amount ("1,250.50"), or else by the number it begins with; no number is 0.
/// Read exactly, to the centavo.
Money cellAmount(const QString& text) {
    // The digits are either grouped in threes throughout or not grouped at all, so "1,25" does not
    // match and is read by its leading number, 1.
    static const QRegularExpression amount(QStringLiteral("^\\s*[-+]?(\\d{1,3}(,\\d{3})+|\\d*)(\\.\\d*)?\\s*$"));
    const QRegularExpressionMatch m = amount.match(text);
    // Every part of the pattern is optional, so a blank text, a lone sign or a lone point matches
    // too; the lengths ask for at least one digit before or after the point.
    if (m.hasMatch() && (m.capturedLength(1) > 0 || m.capturedLength(3) > 1)) return Money::fromText(text);
    static const QRegularExpression leading(QStringLiteral("^\\s*[-+]?(\\d+\\.?\\d*|\\.\\d+)"));
    const QRegularExpressionMatch l = leading.match(text);
    return l.hasMatch() ? Money::fromText(l.captured(0)) : Money();
}

bool isAsciiDigit(int code) { return code >= '0' && code <= '9'; }

/// What a cell shows: an amount (two decimals, with or without thousands separators) in the one form
/// every grid shows amounts in, "3,591.00"; any other text as it stands. The cell keeps its text.
QString shown(const QString& text) {
    static const QRegularExpression amount(QStringLiteral("^\\s*-?(\\d{1,3}(,\\d{3})+|\\d+)\\.\\d\\d\\s*$"));
    // Below 1,000 there is nothing to separate, and "999.99" has six characters, so shorter texts
    // skip the pattern. "3591.00" has seven and is shown as "3,591.00"; "3591" and "3591.5" lack
    // the two decimals and stay as they are.
    if (text.size() < 7 || !amount.match(text).hasMatch()) return text;
    return fmt::number(Money::fromText(text), QStringLiteral("###,###,##0.00"));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The model shows the grid's cells: row 0 as the heading, rows 1.. as the body.

class GridEntry::Model : public QAbstractTableModel {
public:
    explicit Model(GridEntry* grid) : QAbstractTableModel(grid), g_(grid) {}

    int rowCount(const QModelIndex& parent = {}) const override {
        // The heading is no model row, so model row n is grid row n + 1 throughout this class and
        // the delegate.
        return parent.isValid() ? 0 : std::max(0, g_->RowCount() - 1);
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : g_->cols_; }

    QVariant data(const QModelIndex& index, int role) const override {
        const int row = index.row() + 1;
        const int col = index.column();
        const bool caption = col < g_->fixedCols_;
        switch (role) {
            case Qt::DisplayRole:
                // Caption columns show their text untouched; only the body columns pass through
                // the amount form. CellText still answers the stored text in both.
                return caption ? g_->CellText(row, col) : shown(g_->CellText(row, col));
            case Qt::TextAlignmentRole:
                return int(toQt(g_->columnSetting(g_->colAlign_, col)));
            case Qt::BackgroundRole:
                return caption ? QVariant(g_->palette().button()) : QVariant();
            case Qt::ForegroundRole:
                return caption ? QVariant(g_->palette().buttonText()) : QVariant();
            default:
                return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal) return {};
        if (role == Qt::DisplayRole) return g_->CellText(0, section);
        if (role == Qt::TextAlignmentRole) return int(toQt(g_->columnSetting(g_->colAlign_, section)));
        return {};
    }

    Qt::ItemFlags flags(const QModelIndex&) const override { return Qt::ItemIsEnabled | Qt::ItemIsSelectable; }

    void cellChanged(int row, int col) {
        if (row == 0)
            emit headerDataChanged(Qt::Horizontal, col, col);
        else
            emit dataChanged(index(row - 1, col), index(row - 1, col));
    }
    void allChanged() {
        // A grid with no columns or only its heading has no valid corner indexes to report, hence
        // the two checks.
        if (g_->cols_ > 0) emit headerDataChanged(Qt::Horizontal, 0, g_->cols_ - 1);
        if (rowCount() > 0 && g_->cols_ > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, g_->cols_ - 1));
    }
    /// Resizes the body to `rows` grid rows (heading included); `apply` changes the store.
    void resizeRows(int rows, const std::function<void()>& apply) {
        // The old count is read before `apply` changes the store, and the begin and end calls must
        // enclose that change for the view to stay in step. Growing from 2 grid rows to 5 gives
        // before 1 and after 4, so model rows 1 to 3 are announced as inserted.
        const int before = rowCount();
        const int after = std::max(0, rows - 1);
        if (after > before)
            beginInsertRows({}, before, after - 1);
        else if (after < before)
            beginRemoveRows({}, after, before - 1);
        apply();
        if (after > before)
            endInsertRows();
        else if (after < before)
            endRemoveRows();
    }
    void resizeColumns(int cols, const std::function<void()>& apply) {
        const int before = g_->cols_;
        if (cols > before)
            beginInsertColumns({}, before, cols - 1);
        else if (cols < before)
            beginRemoveColumns({}, cols, before - 1);
        // `apply` must set `cols_` itself: columnCount answers from it, and the view may ask for
        // the new count as soon as the end call is made.
        apply();
        if (cols > before)
            endInsertColumns();
        else if (cols < before)
            endRemoveColumns();
    }
    void removeGridRow(int row, const std::function<void()>& apply) {
        beginRemoveRows({}, row - 1, row - 1);
        apply();
        endRemoveRows();
    }

private:
    GridEntry* g_;
};

// The view hands every key to the grid; what the grid does not use goes on to the screen.
class GridEntry::View : public QTableView {
public:
    explicit View(GridEntry* grid) : QTableView(grid), g_(grid) {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        // The table view's own key handling is not called, so arrows and typing have just the
        // effect the grid gives them. An ignored event travels on to the parent widget.
        if (!g_->handleKey(event)) event->ignore();
    }
    void resizeEvent(QResizeEvent* event) override {
        QTableView::resizeEvent(event);
        showFromFirstColumn();
    }
    void showEvent(QShowEvent* event) override {
        QTableView::showEvent(event);
        showFromFirstColumn();
    }

public:
    /// A cursor placed while the grid was not laid out yet (a narrow view) scrolled it sideways: once
    /// the current cell shows with the first columns, the view shows them.
    void showFromFirstColumn() {
        QScrollBar* bar = horizontalScrollBar();
        // While setColumnCount shrinks the grid, the cursor can stand past the last column until
        // moveCursor brings it back, and the header has no section to measure there.
        if (bar->value() == 0 || g_->col_ >= g_->cols_) return;
        // The position counts from the start of the columns, not from the scrolled edge. A current
        // column starting at 120 and 80 wide ends at 200, so a viewport of 300 pixels can show it
        // unscrolled.
        const int right = horizontalHeader()->sectionPosition(g_->col_) + horizontalHeader()->sectionSize(g_->col_);
        if (right <= viewport()->width()) bar->setValue(0);
    }

private:
    GridEntry* g_;
};

// The delegate draws the cell button of the current cell of a button column.
class GridEntry::Delegate : public QStyledItemDelegate {
public:
    explicit Delegate(GridEntry* grid) : QStyledItemDelegate(grid), g_(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyledItemDelegate::paint(painter, option, index);
        const int row = index.row() + 1;
        const int col = index.column();
        // The button belongs to the current cell alone, so a cursor move has to repaint both the
        // cell left and the cell entered; syncView updates the whole viewport for that.
        if (!g_->columnSetting(g_->colButton_, col) || row != g_->row_ || col != g_->col_) return;
        QStyleOptionButton button;
        button.rect = g_->buttonRect(row, col);
        button.text = QStringLiteral("...");
        button.state = QStyle::State_Enabled | QStyle::State_Raised;
        g_->view_->style()->drawControl(QStyle::CE_PushButton, &button, painter, g_->view_);
    }

private:
    GridEntry* g_;
};

// ---------------------------------------------------------------------------------------------

GridEntry::GridEntry(QWidget* parent) : QFrame(parent) {
    // A new grid has its heading and one body row. Every vector here runs parallel to the rows or
    // the columns, so each change of shape must resize them all.
    cells_ = QVector<QStringList>(2, QStringList(cols_, QString()));
    colWidth_ = QVector<int>(cols_, kDefaultColumnTwips);
    colKind_ = colMaxLen_ = colAlign_ = colLocked_ = colLookup_ = colButton_ = QVector<int>(cols_, 0);
    // A height of -1 means that none was given and the view's own height holds; 0 is a given
    // height and hides a body row.
    rowHeight_ = QVector<int>(2, -1);
    rowLocked_ = QVector<int>(2, 0);

    model_ = new Model(this);
    view_ = new View(this);
    view_->setModel(model_);
    view_->setItemDelegate(new Delegate(this));
    view_->verticalHeader()->hide();
    view_->verticalHeader()->setDefaultSectionSize(kDefaultRowPixels);
    view_->verticalHeader()->setMinimumSectionSize(1);  // widths and heights as the screens give them
    view_->horizontalHeader()->setMinimumSectionSize(1);
    view_->horizontalHeader()->setSectionsClickable(false);
    view_->horizontalHeader()->setHighlightSections(false);
    // The view never opens editors of its own. One line edit, shared by all cells, is moved over
    // the current cell by placeEditor.
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setSelectionBehavior(QAbstractItemView::SelectItems);
    view_->setTabKeyNavigation(false);
    view_->setWordWrap(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);

    // The editor is a child of the viewport, so the rectangles visualRect answers can be used for
    // it without mapping.
    editor_ = kit::textBox(view_->viewport(), QStringLiteral("gridEditor"));
    editor_->setFrame(false);
    // Neither Tab nor a click gives the editor the focus; beginEdit sets it directly.
    editor_->setFocusPolicy(Qt::NoFocus);
    editor_->setContextMenuPolicy(Qt::NoContextMenu);
    editor_->setAttribute(Qt::WA_InputMethodEnabled, false);
    editor_->setAcceptDrops(false);  // every character comes through the key checks
    editor_->hide();

    view_->viewport()->installEventFilter(this);
    editor_->installEventFilter(this);
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(view_);

    // Scrolling moves the cell but not the editor above it, so the editor is placed again.
    connect(view_->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { placeEditor(); });
    connect(view_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { placeEditor(); });
    connect(view_->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int col, int, int size) {
        // A column resized in the view gets its new width recorded. Widths set by applyColumnWidth
        // and fitWithin are kept out by the flag, or the widening to fit a text would replace the
        // width the screen gave.
        if (!applyingWidth_ && col < colWidth_.size()) colWidth_[col] = twips::fromPixels(size);
        placeEditor();
    });
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        // The signal covers the whole application. The grid counts as left only when the focus
        // goes from inside it to another widget of the same window; switching to another program
        // or opening a dialog leaves the edit open.
        auto inside = [this](QWidget* w) { return w && (w == this || isAncestorOf(w)); };
        if (inside(old) && !inside(now) && now && now->window() == window()) leaveGrid();
    });

    for (int c = 0; c < cols_; ++c) applyColumnWidth(c);
    setScrollBarMode(scrollBars_);
    syncView();
}

// The focus watch ends first: deleting a view that holds the focus can move the focus on, which
// would otherwise reach leaveGrid and its signals in the middle of the destruction.
GridEntry::~GridEntry() {
    // The view asks the model (which reads this grid's cells) while it is taken down: take it down
    // while the cells still exist.
    disconnect(focusWatch_);
    delete view_;
}

// ---- cells and cursor

QString GridEntry::CellText(int row, int col) const {
    // Out of range answers an empty text, so callers may ask for a cell without checking the shape
    // first.
    if (row < 0 || row >= cells_.size() || col < 0 || col >= cols_) return {};
    return cells_[row][col];
}

void GridEntry::setCellText(int row, int col, const QString& text) {
    if (row < 0 || row >= cells_.size() || col < 0 || col >= cols_) return;
    // An unchanged text stops here, which spares the repaint and the measuring of the column. No
    // CellChanged is emitted from this method; the methods that end a user's edit do that.
    if (cells_[row][col] == text) return;
    cells_[row][col] = text;
    model_->cellChanged(row, col);
    // a longer heading widens its column, a longer caption its fixed column, and a text its column beside
    // the column's cell button
    const bool captionOrBeside = col < fixedCols_ || columnSetting(colButton_, col);
    if (row == 0 || (captionOrBeside && colWidth_[col] > 0 && leastWidth(col) > view_->columnWidth(col)))
        applyColumnWidth(col);
}

void GridEntry::setCurrentRow(int row) {
    // This marks that the program placed the cursor. The key and move methods clear the flag
    // before they emit a signal and test it afterwards, so that a handler's choice of cell is not
    // overridden by the move they were about to make.
    cursorSet_ = true;
    endEdit();
    moveCursor(row, col_);
}

void GridEntry::setCurrentColumn(int col) {
    cursorSet_ = true;
    endEdit();
    moveCursor(row_, col);
}

// During an edit the cell still holds its old text, as the editor's text reaches it only in
// endEdit.
QString GridEntry::CurrentText() const { return editing_ ? editor_->text() : CellText(row_, col_); }

void GridEntry::setCurrentText(const QString& text) {
    if (editing_)
        editor_->setText(text);
    else
        setCellText(row_, col_, text);
}

// ---- shape

void GridEntry::setRowCount(int rows) {
    // The heading always remains, so the count is never below 1.
    rows = std::max(1, rows);
    if (rows == RowCount()) return;
    // An edit in a row about to go is dropped while its row still exists; ended later, its text
    // could land in a different cell.
    if (editing_ && row_ >= rows) cancelEdit();
    const int before = RowCount();
    model_->resizeRows(rows, [&] {
        cells_.resize(rows);
        for (int r = before; r < rows; ++r) cells_[r] = QStringList(cols_, QString());
        rowHeight_.resize(rows);
        rowLocked_.resize(rows);
        for (int r = before; r < rows; ++r) rowHeight_[r] = -1, rowLocked_[r] = 0;
        // Locks of removed rows go with them, or rows added again later would come back locked.
        for (auto it = lockedCells_.begin(); it != lockedCells_.end();)
            it = int(*it >> 32) >= rows ? lockedCells_.erase(it) : std::next(it);
    });
    for (int r = before; r < rows; ++r) applyRowHeight(r);
    // A grid of only its heading keeps the cursor at row 0; once there is a body the cursor enters
    // row 1. moveCursor clamps the rest: with the cursor on row 5 and the count cut to 3, it lands
    // on row 2.
    moveCursor(row_ == 0 ? 1 : row_, col_);
}

void GridEntry::setColumnCount(int cols) {
    cols = std::max(1, cols);
    if (cols == cols_) return;
    if (editing_ && col_ >= cols) cancelEdit();
    const int before = cols_;
    model_->resizeColumns(cols, [&] {
        for (QStringList& row : cells_) {
            while (row.size() < cols) row.append(QString());
            while (row.size() > cols) row.removeLast();
        }
        // Added entries are 0, which means no setting, while new widths need their default written
        // below. The limits of LimitColumn are kept apart and outlast a change of the column
        // count.
        for (QVector<int>* v : {&colKind_, &colMaxLen_, &colAlign_, &colLocked_, &colLookup_, &colButton_})
            v->resize(cols);
        colWidth_.resize(cols);
        for (int c = before; c < cols; ++c) colWidth_[c] = kDefaultColumnTwips;
        for (auto it = lockedCells_.begin(); it != lockedCells_.end();)
            it = int(*it & 0xffffffffu) >= cols ? lockedCells_.erase(it) : std::next(it);
        cols_ = cols;
    });
    for (int c = before; c < cols; ++c) applyColumnWidth(c);
    moveCursor(row_, col_);
}

void GridEntry::setFixedColumnCount(int cols) {
    fixedCols_ = std::max(0, cols);
    if (editing_ && col_ < fixedCols_) cancelEdit();
    // The fixed count may be larger than the number of columns, so the loop stops at whichever is
    // less. The widths are applied anew because a fixed column must also hold its captions.
    for (int c = 0; c < std::min(fixedCols_, cols_); ++c) applyColumnWidth(c);
    model_->allChanged();
}

void GridEntry::setHeaderFormat(const QString& format) {
    headerFormat_ = format;
    const QStringList sections = format.split(QLatin1Char('|'));
    // The format can add columns but takes none away; columns beyond its last section keep their
    // heading, alignment and width. "<Code|>Amount|^Qty" sets three columns, aligned left, right
    // and centre, and the marks are not part of the heading.
    if (sections.size() > cols_) setColumnCount(int(sections.size()));
    const QFontMetrics fm = view_->horizontalHeader()->fontMetrics();
    for (int c = 0; c < sections.size(); ++c) {
        QString text = sections[c];
        int align = AlignLeft;
        if (text.startsWith(QLatin1Char('<')))
            text.remove(0, 1);
        else if (text.startsWith(QLatin1Char('>')))
            align = AlignRight, text.remove(0, 1);
        else if (text.startsWith(QLatin1Char('^')))
            align = AlignCentre, text.remove(0, 1);
        colAlign_[c] = align;
        cells_[0][c] = text;
        // As the list grids do: the heading's length in characters sets the column's width.
        colWidth_[c] = twips::fromPixels(fm.averageCharWidth() * int(text.size()) + 8);
        applyColumnWidth(c);
    }
    model_->allChanged();
}

int GridEntry::ColumnWidth(int col) const { return columnSetting(colWidth_, col); }

void GridEntry::setColumnWidth(int col, int twips) {
    // A width of 0 hides the column, and a negative one is taken as 0.
    if (col < 0 || col >= cols_) return;
    colWidth_[col] = std::max(0, twips);
    applyColumnWidth(col);
}

void GridEntry::applyColumnWidth(int col) {
    // setColumnHidden and setColumnWidth make the header report a resize; the flag keeps its
    // handler from storing that size over the given width.
    applyingWidth_ = true;
    const int w = colWidth_[col];
    view_->setColumnHidden(col, w <= 0);
    // the width the screen gave, never narrower than the column's texts: ColumnWidth answers the width given
    if (w > 0) view_->setColumnWidth(col, std::max(twips::toPixels(w), leastWidth(col)));
    applyingWidth_ = false;
    fitWithin();
    placeEditor();
}

int GridEntry::leastWidth(int col) const {
    // the heading, and in a fixed column the grid's own captions (the screens' widths were measured in a
    // narrower font than the one the program draws with)
    int least = std::max(1, headingWidth(*view_->horizontalHeader(), col, cells_[0].value(col)));
    for (int r = 1; col < fixedCols_ && r < cells_.size(); ++r) least = std::max(least, captionWidth(cells_[r][col]));
    // a column with a cell button shows its texts beside the button (a doctor's code, say)
    for (int r = 1; columnSetting(colButton_, col) && r < cells_.size(); ++r)
        if (const int text = captionWidth(cells_[r][col]); text > 0) least = std::max(least, text + kButtonPixels);
    return least;
}

void GridEntry::fitWithin() {
    // A grid without a sideways scroll bar shows its columns within its frame: columns widened to their
    // texts take the room from the caption columns' spare, and the grid asks its layout for the room
    // its columns need at the least.
    if (fitting_ || view_->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) return;
    fitting_ = true;
    const bool wasApplying = applyingWidth_;
    applyingWidth_ = true;  // the widths given stay as given
    // the caption columns at the widths given (never narrower than their texts), then narrowed to
    // their texts as far as the other columns need
    QList<int> captions;
    int total = 0, least = 0;
    for (int c = 0; c < cols_; ++c) {
        // Hidden caption columns enter a 0, which keeps each position in the list equal to its
        // column number.
        if (c < fixedCols_) captions << (colWidth_[c] > 0 ? leastWidth(c) : 0);
        if (colWidth_[c] <= 0) continue;
        if (c < fixedCols_) view_->setColumnWidth(c, std::max(twips::toPixels(colWidth_[c]), captions[c]));
        total += view_->columnWidth(c);
        least += c < fixedCols_ ? captions[c] : view_->columnWidth(c);  // the screen's width, whole
    }
    // The caption columns give up their spare from left to right until the excess is gone. With
    // widths 100 and 80, texts needing 60 and 70, and 45 pixels too many, the first gives 40 and
    // the second 5. If the spare runs out, the columns stay too wide and the minimum width below
    // asks for more room.
    for (int c = 0, over = total - view_->viewport()->width(); c < captions.size() && over > 0; ++c) {
        if (colWidth_[c] <= 0) continue;
        const int spare = std::min(over, view_->columnWidth(c) - captions[c]);
        view_->setColumnWidth(c, view_->columnWidth(c) - spare);
        over -= spare;
    }
    applyingWidth_ = wasApplying;
    // This is all the width the viewport does not get: the frame, and a vertical scroll bar when
    // one shows.
    const int frame = width() - view_->viewport()->width();
    // The layout is asked only when the need has changed, so the resize that follows does not
    // start another round.
    if (least + frame != leastFit_) {
        leastFit_ = least + frame;
        updateGeometry();
    }
    fitting_ = false;
}

QSize GridEntry::minimumSizeHint() const {
    QSize hint = QFrame::minimumSizeHint();
    // With a sideways scroll bar the columns can be reached by scrolling, so they do not set a
    // minimum.
    if (view_->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff) hint.setWidth(std::max(hint.width(), leastFit_));
    return hint;
}

int GridEntry::captionWidth(const QString& text) const {
    if (text.trimmed().isEmpty()) return 0;
    // the text and the item's margin on each side, as a cell draws it
    const int margin = view_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view_) + 1;
    return view_->fontMetrics().horizontalAdvance(text) + 2 * margin;
}

int GridEntry::RowHeight(int row) const {
    if (row < 0 || row >= RowCount()) return 0;
    if (rowHeight_[row] >= 0) return rowHeight_[row];
    // With no height given, the view's present height is answered; the heading's comes from the
    // horizontal header, as the heading is not a row of the view.
    return twips::fromPixels(row == 0 ? view_->horizontalHeader()->height() : view_->rowHeight(row - 1));
}

void GridEntry::setRowHeight(int row, int twips) {
    if (row < 0 || row >= RowCount()) return;
    rowHeight_[row] = std::max(0, twips);
    applyRowHeight(row);
}

void GridEntry::applyRowHeight(int row) {
    const int h = rowHeight_[row];
    if (h < 0) return;
    if (row == 0) {
        view_->horizontalHeader()->setFixedHeight(twips::toPixels(h));
        return;
    }
    // A height of 0 hides a body row, and any greater one shows it at least 1 pixel high, so
    // rounding to pixels cannot make it vanish. The heading is not hidden but fixed at its height.
    view_->setRowHidden(row - 1, h == 0);
    if (h > 0) view_->setRowHeight(row - 1, std::max(1, twips::toPixels(h)));
    placeEditor();
}

void GridEntry::setScrollBarMode(int mode) {
    scrollBars_ = mode;
    // Mode 1 allows the horizontal bar, 2 the vertical and 3 both; other values allow neither.
    // Without the horizontal bar fitWithin starts to act, which is why it runs last.
    const bool horizontal = mode == 1 || mode == 3;
    const bool vertical = mode == 2 || mode == 3;
    view_->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    view_->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    fitWithin();
}

void GridEntry::setEditingEnabled(bool on) {
    editingEnabled_ = on;
    // The open edit is stored in its cell, not dropped, and no CellChanged follows.
    if (!on) endEdit();
}

int GridEntry::Width() const { return twips::fromPixels(width()); }

void GridEntry::SetFocus() { view_->setFocus(Qt::OtherFocusReason); }

int GridEntry::CellLeft() const { return twips::fromPixels(cellRect(row_, col_).left()); }
int GridEntry::CellTop() const { return twips::fromPixels(cellRect(row_, col_).top()); }
int GridEntry::CellWidth() const { return twips::fromPixels(cellRect(row_, col_).width()); }
int GridEntry::CellHeight() const { return twips::fromPixels(cellRect(row_, col_).height()); }

QRect GridEntry::cellRect(int row, int col) const {
    // The heading lies in the header widget, so its rectangle is built from the header's sections;
    // body cells come from the view. Both are mapped to the grid's own coordinates, unlike
    // buttonRect, which stays in the viewport's.
    if (row <= 0) {
        const QHeaderView* header = view_->horizontalHeader();
        const QRect r(header->sectionViewportPosition(col), 0, header->sectionSize(col), header->height());
        return {header->mapTo(this, r.topLeft()), r.size()};
    }
    const QRect r = view_->visualRect(model_->index(row - 1, col));
    return {view_->viewport()->mapTo(this, r.topLeft()), r.size()};
}

QRect GridEntry::buttonRect(int row, int col) const {
    const QRect r = view_->visualRect(model_->index(row - 1, col));
    const int w = std::min(kButtonPixels, r.width());
    // QRect's right() is the last pixel inside, hence the + 1. In a cell from 100 to 179, a button
    // 20 wide starts at 160 and ends with the cell. In a cell narrower than the button, it takes
    // the whole cell.
    return {r.right() - w + 1, r.top(), w, r.height()};
}

// ---- settings

void GridEntry::SetColumnMaxLength(int col, int chars) {
    if (col >= 0 && col < cols_) colMaxLen_[col] = std::max(0, chars);
}

void GridEntry::LimitColumn(int col, int chars) {
    // The limit is held by column number, not in the parallel vectors, so it may be set before the
    // column exists. A limit of 0 or less removes it.
    if (col < 0) return;
    if (chars > 0)
        colLimit_.insert(col, chars);
    else
        colLimit_.remove(col);
}

int GridEntry::ColumnMaxLength(int col) const {
    const int own = columnSetting(colMaxLen_, col), limit = colLimit_.value(col);
    // When both are set the stricter holds: 10 and 6 give 6. When one is 0 the other holds, and 0
    // for both means no limit.
    if (own > 0 && limit > 0) return std::min(own, limit);
    return std::max(own, limit);
}

void GridEntry::SetColumnKind(int col, int kind) {
    if (col >= 0 && col < cols_) colKind_[col] = kind;
}

void GridEntry::SetColumnAlignment(int col, int alignment) {
    if (col < 0 || col >= cols_) return;
    colAlign_[col] = alignment;
    model_->allChanged();
}

void GridEntry::LockColumn(int col, bool locked) {
    if (col >= 0 && col < cols_) colLocked_[col] = locked;
    // Locking under an open edit ends it and keeps what was entered, without a CellChanged.
    // LockRow and LockCell do the same.
    if (locked && editing_ && col == col_) endEdit();
}

void GridEntry::LockRow(int row, bool locked) {
    if (row >= 0 && row < RowCount()) rowLocked_[row] = locked;
    if (locked && editing_ && row == row_) endEdit();
}

void GridEntry::LockCell(int row, int col, bool locked) {
    if (row < 0 || row >= RowCount() || col < 0 || col >= cols_) return;
    if (locked)
        lockedCells_.insert(cellKey(row, col));
    else
        lockedCells_.remove(cellKey(row, col));
    if (locked && editing_ && row == row_ && col == col_) endEdit();
}

void GridEntry::SetColumnLookup(int col, int on) {
    if (col >= 0 && col < cols_) colLookup_[col] = on != 0;
}

void GridEntry::SetColumnButton(int col, int on) {
    if (col < 0 || col >= cols_) return;
    colButton_[col] = on != 0;
    // The column is widened at once if its texts no longer fit beside the button. Taking the
    // button away does not narrow it here.
    if (colWidth_[col] > 0 && leastWidth(col) > view_->columnWidth(col)) applyColumnWidth(col);
    view_->viewport()->update();
}

bool GridEntry::isCellEditable(int row, int col) const {
    // The heading and the caption columns are never editable. The ranges are tested before the
    // lock vectors are read, so any row and column may be asked for.
    return isEnabled() && editingEnabled_ && row >= 1 && row < RowCount() && col >= fixedCols_ && col < cols_ &&
           !colLocked_[col] && !rowLocked_[row] && !lockedCells_.contains(cellKey(row, col));
}

// ---- operations

void GridEntry::ClearCells() {
    // The edit is dropped, since ending it later would write its text back into the cleared cell.
    // The heading's texts are cleared too; the shape, the widths and the locks stay.
    cancelEdit();
    for (QStringList& row : cells_)
        for (QString& cell : row) cell.clear();
    model_->allChanged();
}

void GridEntry::RemoveRow(int row) {
    if (row < 1 || row >= RowCount()) return;
    // The edit must be stored before the rows shift, because endEdit writes to the cell at the
    // cursor's position.
    endEdit();
    model_->removeGridRow(row, [&] {
        cells_.removeAt(row);
        rowHeight_.removeAt(row);
        rowLocked_.removeAt(row);
        // The locks move up with their rows. When row 2 is removed, a lock on row 3 becomes one on
        // row 2 and the removed row's own locks are left out; a second set keeps moved keys from
        // being met again in the loop.
        QSet<quint64> shifted;
        for (quint64 key : std::as_const(lockedCells_)) {
            const int r = int(key >> 32), c = int(key & 0xffffffffu);
            if (r != row) shifted.insert(cellKey(r > row ? r - 1 : r, c));
        }
        lockedCells_ = shifted;
    });
    // A cursor below the removed row stays with its cell, going from row 5 to 4 when row 3 is
    // removed. A cursor on the removed row stays at that position, now over the next row, and then
    // no CellEnter is emitted.
    moveCursor(row_ > row ? row_ - 1 : row_, col_);
    syncView();
}

void GridEntry::TotalColumn(int firstCol, int totalRow, int lastCol) {
    if (totalRow < 1 || totalRow >= RowCount()) return;
    // The sum covers the body rows above `totalRow`: with the total in row 5, rows 1 to 4. A
    // `lastCol` before `firstCol` totals just the first column.
    for (int c = std::max(0, firstCol); c <= std::min(std::max(firstCol, lastCol), cols_ - 1); ++c) {
        if (colKind_[c] == CountKind) {
            qint64 sum = 0;
            // Each cell is rounded to a whole number before it is added, so two cells of 1.5 total
            // 4, not 3.
            for (int r = 1; r < totalRow; ++r) sum += std::llround(cellAmount(cells_[r][c]).toDouble());
            setCellText(totalRow, c, QString::number(sum));
        } else {
            Money sum;
            for (int r = 1; r < totalRow; ++r) sum += cellAmount(cells_[r][c]);
            setCellText(totalRow, c, fmt::plain(sum));
        }
    }
}

void GridEntry::RefreshGrid() {
    view_->viewport()->update();
    view_->horizontalHeader()->viewport()->update();
}

// ---- editing

void GridEntry::beginEdit(bool caret) {
    // The text at the start is kept so that endEdit can tell a real change from typing that ended
    // in the same text.
    editOriginal_ = CellText(row_, col_);
    // the editor keeps a program-written text longer than the limit whole; it never grows past it
    const int maxLength = ColumnMaxLength(col_);
    editor_->setMaxLength(maxLength > 0 ? std::max<int>(maxLength, editOriginal_.size()) : 32767);
    editor_->setText(editOriginal_);
    editor_->setAlignment(toQt(colAlign_[col_]));
    // With the caret the user goes on at the end of the text. Without it the whole text is
    // selected, so the first character typed replaces it.
    if (caret)
        editor_->end(false);
    else
        editor_->selectAll();
    // This must be set before the editor is placed, since placeEditor does nothing outside an
    // edit. `typed_` starts false, so callers set it after this method, not before.
    editing_ = true;
    typed_ = false;
    caret_ = caret;
    // The cell is scrolled into view first, because its rectangle depends on the scroll position.
    view_->scrollTo(model_->index(row_ - 1, col_));
    placeEditor();
    editor_->show();
    editor_->raise();
    editor_->setFocus(Qt::OtherFocusReason);
}

GridEntry::EditEnd GridEntry::endEdit() {
    EditEnd end;
    if (!editing_) return end;
    const QString text = editor_->text();
    // The flag falls before the focus moves and the text is stored, so whatever those steps call
    // sees no open edit and cannot end it twice.
    editing_ = false;
    // Give the focus back to the view before hiding the editor, so that it stays in the grid.
    if (editor_->hasFocus()) view_->setFocus(Qt::OtherFocusReason);
    editor_->hide();
    end.typed = typed_;
    // Typing 5 over a 5 counts as typed but not as changed. A text set only by the program is
    // neither, though it is stored all the same.
    end.changed = typed_ && text != editOriginal_;
    typed_ = false;
    // The text goes to the cursor's present cell, so an edit has to end before `row_` or `col_`
    // changes.
    setCellText(row_, col_, text);
    return end;
}

// The cell needs no restoring, as its text was never touched during the edit; the editor's text is
// simply left behind.
void GridEntry::cancelEdit() {
    if (!editing_) return;
    editing_ = false;
    typed_ = false;
    if (editor_->hasFocus()) view_->setFocus(Qt::OtherFocusReason);
    editor_->hide();
}

void GridEntry::placeEditor() {
    if (!editing_ || row_ < 1) return;
    QRect r = view_->visualRect(model_->index(row_ - 1, col_));
    // The editor stops short of the cell button, which would otherwise be covered during an edit.
    if (columnSetting(colButton_, col_)) r.setRight(r.right() - std::min(kButtonPixels, r.width()));
    editor_->setGeometry(r);
}

bool GridEntry::acceptsCharacter(int code) const {
    // Code 8 is Backspace, which only removes text, so no limit or column kind applies to it.
    if (code == 8) return true;
    const QChar ch(code);
    if (!ch.isPrint()) return false;
    // The text the cell would hold: typing replaces the selection (all of it when an edit opens).
    QString result = QString(ch);
    if (editing_) {
        result = editor_->text();
        // The check works on the text as it would become. With a limit of 4 and "1234" in the
        // editor, a 5 is refused at the end of the text but accepted when all is selected, as the
        // result is then just "5".
        const int start = editor_->hasSelectedText() ? editor_->selectionStart() : editor_->cursorPosition();
        const int length = editor_->hasSelectedText() ? int(editor_->selectedText().size()) : 0;
        result.replace(start, length, ch);
    }
    const int maxLength = ColumnMaxLength(col_);
    if (maxLength > 0 && result.size() > maxLength) return false;
    switch (colKind_[col_]) {
        case AmountKind:
            // One point is allowed in the resulting text, so a second one after "12.5" is refused.
            // Signs and thousands separators cannot be typed into an amount column.
            return isAsciiDigit(code) || (code == '.' && result.count(QLatin1Char('.')) <= 1);
        case CountKind:
            return isAsciiDigit(code);
        default:
            return true;
    }
}

void GridEntry::typeCharacter(int code) {
    cursorSet_ = false;
    int key = code;
    // The handler may set the key to 0 to drop it or to another code to replace it; what it leaves
    // is what gets checked and inserted. The cell is tested only afterwards, because the handler
    // may also lock it.
    emit CellKeyPress(key);
    // a handler that dropped the key or placed the cursor elsewhere takes the key's place
    if (key == 0 || cursorSet_ || !isCellEditable(row_, col_) || !acceptsCharacter(key)) return;
    // The edit opens with the whole text selected, so a Backspace on a cell not yet being edited
    // empties it, and a character replaces its text.
    if (!editing_) beginEdit(false);
    if (key == 8) {
        if (editor_->hasSelectedText())
            editor_->del();
        else
            editor_->backspace();
    } else {
        editor_->insert(QString(QChar(key)));
    }
    typed_ = true;
}

void GridEntry::pasteText(const QString& text) {
    cursorSet_ = false;
    if (!isCellEditable(row_, col_)) return;
    // Only the first line is used, and each character is checked against the text built so far.
    // Pasting "1,250.50" into an amount column drops the comma and gives "1250.50". The first
    // accepted character opens the edit, so a paste with none leaves the cell alone. No
    // CellKeyPress is emitted.
    for (const QChar ch : text.section(QLatin1Char('\n'), 0, 0)) {
        if (!acceptsCharacter(ch.unicode())) continue;
        if (!editing_) beginEdit(false);
        editor_->insert(QString(ch));
        typed_ = true;
    }
}

void GridEntry::pressEnter() {
    cursorSet_ = false;
    const EditEnd end = endEdit();
    // The text is already in its cell when CellChanged goes out, and the Enter key is announced
    // after it, so a key handler sees the stored value.
    if (end.changed) emit CellChanged();
    int key = 13;
    emit CellKeyPress(key);
    // A handler that dropped the Enter or placed the cursor, in either signal, prevents the step
    // to the next cell.
    if (key == 0 || cursorSet_) return;
    int row = row_, col = col_;
    if (nextEditableCell(row, col)) moveCursor(row, col);
}

bool GridEntry::userMoveTo(int row, int col) {
    cursorSet_ = false;
    // The column is noted first, since a CellChanged handler may move the cursor before CellLeave
    // reports which column was left.
    const int left = col_;
    const EditEnd end = endEdit();
    if (end.changed) emit CellChanged();
    // CellLeave follows any typing, even if the text ended as it began, and comes after
    // CellChanged. If a handler placed the cursor, the move is given up and false is answered.
    if (end.typed) emit CellLeave(left);
    if (cursorSet_) return false;
    moveCursor(row, col);
    return true;
}

void GridEntry::moveCursor(int row, int col) {
    const int lastRow = RowCount() - 1;
    // The cursor keeps off the heading as long as there is a body row, and rests at row 0
    // otherwise. The counts never fall below 1, so both ranges are valid.
    row = std::clamp(row, lastRow >= 1 ? 1 : 0, lastRow);
    col = std::clamp(col, 0, cols_ - 1);
    // Staying on the same cell refreshes the view but emits no CellEnter.
    if (row == row_ && col == col_) {
        syncView();
        return;
    }
    if (editing_) endEdit();
    row_ = row;
    col_ = col;
    syncView();
    // The signal comes last, when the cursor and the view agree, so a handler may move the cursor
    // again.
    emit CellEnter();
}

void GridEntry::syncView() {
    QItemSelectionModel* selection = view_->selectionModel();
    if (row_ >= 1 && row_ < RowCount()) {
        const QModelIndex index = model_->index(row_ - 1, col_);
        selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        view_->scrollTo(index);
        static_cast<View*>(view_)->showFromFirstColumn();
    } else {
        // At row 0 there is no model row to select, so nothing is marked.
        selection->clear();
    }
    view_->viewport()->update();
    placeEditor();
}

bool GridEntry::isNavigable(int row, int col) const {
    // A width or height of 0 means hidden. A row height of -1, none given, counts as shown.
    return row >= 1 && row < RowCount() && col >= 0 && col < cols_ && colWidth_[col] > 0 && rowHeight_[row] != 0;
}

bool GridEntry::nextEditableCell(int& row, int& col) const {
    for (int r = row; r < RowCount(); ++r) {
        // The search begins just after the given cell, and later rows begin at the first column
        // that is not fixed. With 4 columns, 1 of them fixed, it goes on from row 2, column 3 to
        // row 3, column 1. It does not wrap to the top, and without a find `row` and `col` stay
        // unchanged.
        for (int c = r == row ? col + 1 : fixedCols_; c < cols_; ++c) {
            if (isNavigable(r, c) && isCellEditable(r, c)) {
                row = r;
                col = c;
                return true;
            }
        }
    }
    return false;
}

void GridEntry::moveBy(int dRow, int dCol) {
    int row = row_, col = col_;
    // The arrows stop at the caption columns, unless the program placed the cursor in one; then
    // its own column is the left bound, so the cursor can still move up, down and right from
    // there.
    const int firstCol = std::min(fixedCols_, col_);
    do {
        row += dRow;
        // Hidden rows and columns are stepped over. If the step runs off the grid, no move takes
        // place and an open edit stays open.
        col += dCol;
    } while (row >= 1 && row < RowCount() && col >= firstCol && col < cols_ && !isNavigable(row, col));
    if (row < 1 || row >= RowCount() || col < firstCol || col >= cols_) return;
    userMoveTo(row, col);
}

void GridEntry::askLookup() {
    // In a column set for both, the lookup is asked for and the button's signal is not emitted.
    if (columnSetting(colLookup_, col_))
        emit CellLookup();
    else if (columnSetting(colButton_, col_))
        emit CellButtonClick();
}

void GridEntry::leaveGrid() {
    cursorSet_ = false;
    const int left = col_;
    const EditEnd end = endEdit();
    if (end.changed) emit CellChanged();
    if (end.typed) emit CellLeave(left);
    bool cancel = false;
    // Validate comes after the edit is stored and reported, so its handler judges the final text.
    // If it cancels, the focus returns to the grid and LostFocus is not emitted.
    emit Validate(cancel);
    if (cancel) {
        SetFocus();
        return;
    }
    emit LostFocus();
}

void GridEntry::changeEvent(QEvent* event) {
    // A disabled grid takes no more keys, so the open edit is stored in its cell; no CellChanged
    // is emitted.
    if (event->type() == QEvent::EnabledChange && !isEnabled()) endEdit();
    QFrame::changeEvent(event);
}

void GridEntry::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    // The room for the columns changes with the grid, so the caption columns are fitted anew
    // before the editor is placed over its cell.
    fitWithin();
    placeEditor();
}
