// The floors' drawing of a window the program opens, from plain Qt widgets placed where the program's
// window shows its controls (no class of the program, no layout, no style sheet).
#include "PlainScreen.h"

#include "BenchKit.h"
#include "PlainGrid.h"

#include "ScreenHost.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeView>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace bench {

namespace {

// Widgets whose inner widgets are their own business (a list box's edit, a table's viewport).
bool insideComposite(const QWidget* w, const QWidget* window) {
    // The walk starts at the parent, so a list box or table is not itself inside a composite,
    // while the edit within it is. Tab widgets, group boxes and scroll areas are left out of the
    // test: the controls on them are captured on their own.
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const QComboBox*>(p) ||
            qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QTextEdit*>(p) ||
            qobject_cast<const QPlainTextEdit*>(p) || qobject_cast<const QTabBar*>(p) ||
            qobject_cast<const QMenuBar*>(p))
            return true;
    return false;
}

// A table's shown headings and the shown cells of its top-level rows.
void captureTable(const QAbstractItemView* view, ShapeControl& c) {
    const QAbstractItemModel* model = view->model();
    if (!model) return;
    const QHeaderView* header = nullptr;
    if (auto* t = qobject_cast<const QTableView*>(view)) header = t->horizontalHeader();
    if (auto* t = qobject_cast<const QTreeView*>(view)) header = t->header();
    QList<int> columns;
    // Hidden columns are dropped here for headings and cells alike, so both lists stay aligned by
    // position.
    for (int col = 0; col < model->columnCount(); ++col)
        if (!header || !header->isSectionHidden(col)) columns << col;
    if (!header) columns = columns.mid(0, 1);  // a list shows its first column
    if (header && header->isVisible())
        for (int col : columns) c.items << model->headerData(col, Qt::Horizontal).toString();
    else
        c.items = QStringList(columns.size(), QString());
    const int rows = model->rowCount();
    c.rows.reserve(rows);
    for (int row = 0; row < rows; ++row) {
        QVariantList cells;
        cells.reserve(columns.size());
        for (int col : columns) cells << model->index(row, col).data().toString();
        c.rows << cells;
    }
}

// A menu's entries, its submenus' within theirs.
void captureMenu(const QList<QAction*>& actions, QStringList& entries) {
    // Flattens the menu tree into marked strings that buildMenu() reads back: a File menu with
    // Open, a separator and Quit becomes ">File", "Open", "-", "Quit", "<". An invisible submenu
    // writes neither its ">" nor its "<", so the two stay paired.
    for (const QAction* a : actions) {
        if (!a->isVisible()) continue;
        if (a->isSeparator()) {
            entries << QStringLiteral("-");
        } else if (const QMenu* m = a->menu()) {
            entries << QLatin1Char('>') + a->text();
            captureMenu(m->actions(), entries);
            entries << QStringLiteral("<");
        } else {
            entries << a->text();
        }
    }
}

void buildMenu(QMenuBar* bar, const QStringList& entries) {
    // A stack: ">" opens a menu within the last one, or on the bar when none is open, and "<"
    // returns to the one before. removeLast() needs a non-empty list, which holds as long as each
    // "<" follows its own ">".
    QList<QMenu*> open;  // the menu being filled and the ones it opened from
    for (const QString& e : entries) {
        if (e.startsWith(QLatin1Char('>')))
            open << (open.isEmpty() ? bar->addMenu(e.mid(1)) : open.last()->addMenu(e.mid(1)));
        else if (e == QLatin1String("<"))
            open.removeLast();
        else if (e == QLatin1String("-"))
            open.isEmpty() ? bar->addSeparator() : open.last()->addSeparator();
        else
            open.isEmpty() ? bar->addAction(e) : open.last()->addAction(e);
    }
}

// The control `w` shows, or false when it is none of the kinds a plain window draws.
bool capture(const QWidget* w, ShapeControl& c) {
    // The order of the tests matters where one Qt class derives from another: a date edit is also
    // a spin box, and check boxes and radio buttons are also abstract buttons, so the derived
    // kinds are asked for first.
    if (auto* bar = qobject_cast<const QMenuBar*>(w)) {
        c.kind = ShapeControl::MenuBar;
        captureMenu(bar->actions(), c.items);
    } else if (auto* v = qobject_cast<const QAbstractItemView*>(w)) {
        c.kind = ShapeControl::Table;
        captureTable(v, c);
    } else if (auto* t = qobject_cast<const QTabWidget*>(w)) {
        c.kind = ShapeControl::Tabs;
        for (int i = 0; i < t->count(); ++i) c.items << t->tabText(i);
        c.current = t->currentIndex();
    } else if (auto* g = qobject_cast<const QGroupBox*>(w)) {
        c.kind = ShapeControl::Group;
        c.text = g->title();
    } else if (auto* b = qobject_cast<const QComboBox*>(w)) {
        c.kind = ShapeControl::Combo;
        for (int i = 0; i < b->count(); ++i) c.items << b->itemText(i);
        c.current = b->currentIndex();
        // The text is kept beside the index because an editable box can hold text that is none of
        // its items; `checked` carries whether it is editable.
        c.text = b->currentText();
        c.checked = b->isEditable();
    } else if (auto* d = qobject_cast<const QDateTimeEdit*>(w)) {
        c.kind = ShapeControl::Date;
        c.text = d->text();
        // The format travels with the text so that build() can parse the date back from it.
        c.items << d->displayFormat();
    } else if (auto* s = qobject_cast<const QAbstractSpinBox*>(w)) {
        c.kind = ShapeControl::Spin;
        c.text = s->text();
    } else if (auto* k = qobject_cast<const QCheckBox*>(w)) {
        c.kind = ShapeControl::Check;
        c.text = k->text();
        c.checked = k->isChecked();
    } else if (auto* r = qobject_cast<const QRadioButton*>(w)) {
        c.kind = ShapeControl::Radio;
        c.text = r->text();
        c.checked = r->isChecked();
    } else if (auto* a = qobject_cast<const QAbstractButton*>(w)) {
        c.kind = qobject_cast<const QToolButton*>(w) ? ShapeControl::ToolButton : ShapeControl::Button;
        c.text = a->text();
        c.icon = a->icon();
        c.checked = a->isChecked();
    } else if (auto* e = qobject_cast<const QLineEdit*>(w)) {
        c.kind = ShapeControl::LineEdit;
        // a hidden entry keeps its length only: its text is no business of the floor
        c.checked = e->echoMode() != QLineEdit::Normal;
        c.text = c.checked ? QString(e->text().size(), QLatin1Char('*')) : e->text();
    } else if (auto* x = qobject_cast<const QTextEdit*>(w)) {
        c.kind = ShapeControl::TextEdit;
        c.text = x->toPlainText();
    } else if (auto* p = qobject_cast<const QPlainTextEdit*>(w)) {
        c.kind = ShapeControl::TextEdit;
        c.text = p->toPlainText();
    } else if (auto* l = qobject_cast<const QLabel*>(w)) {
        c.kind = ShapeControl::Label;
        c.text = l->text();
        c.pixmap = l->pixmap();
    } else if (auto* area = qobject_cast<const QScrollArea*>(w)) {
        c.kind = ShapeControl::Page;
        if (const QWidget* page = area->widget()) c.content = page->size();
    } else {
        return false;
    }
    return true;
}

ScreenShape takeShape(const QString& name) {
    // The window must have been built before its shape is taken; a missing one ends in the
    // exception below, not in an empty shape.
    QWidget* window = ui::screens().screen(name);
    if (!window) throw std::runtime_error(("no window is built for " + name).toStdString());
    ScreenShape shape;
    shape.name = name;
    shape.title = window->windowTitle();
    shape.size = window->size();
    const QRect inside(QPoint(0, 0), shape.size);
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        // isVisibleTo() asks whether the control would show if the window did, so a closed window
        // can still be read, while controls on a tab page that is not current are left out.
        if (w->isWindow() || !w->isVisibleTo(window) || insideComposite(w, window)) continue;
        ShapeControl c;
        // Position in the window's coordinates, not the parent's, because build() makes each
        // control a direct child of the plain window. A control partly outside the window keeps
        // its full rectangle; one wholly outside is dropped.
        c.geometry = QRect(w->mapTo(window, QPoint(0, 0)), w->size());
        if (!c.geometry.intersects(inside) || !capture(w, c)) continue;
        shape.controls << c;
    }
    if (qEnvironmentVariableIsSet("PHIC_BENCH_PAINTS")) {
        // Indexed by the control's kind, so the names must stay in the order of ShapeControl's
        // kinds and grow with them.
        static const char* const kinds[] = {"label", "button", "tool button", "check", "option",
                                            "text",  "note",   "list box",    "date",  "number",
                                            "group", "tabs",   "table",       "page",  "menu bar"};
        // A QMap, so the kinds are printed in alphabetical order, as in "2 button, 5 label".
        QMap<QString, int> counts;
        for (const ShapeControl& c : shape.controls) ++counts[QLatin1String(kinds[c.kind])];
        QStringList parts;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            parts << QStringLiteral("%1 %2").arg(it.value()).arg(it.key());
        std::fprintf(stderr, "shape %s %dx%d: %s\n", qPrintable(name), shape.size.width(), shape.size.height(),
                     qPrintable(parts.join(QStringLiteral(", "))));
    }
    return shape;
}

// A plain window of a shape: its widgets, and the ones the floor fills at each showing.
/// A viewer's page in plain calls: a white sheet with its lines of text (the first the heading), drawn as
/// the floors' PDF files draw theirs (drawTextLines).
class PlainPage : public QWidget {
public:
    // Set by fill() before the window is shown, so the first paint already has them and no
    // update() is asked for.
    QStringList lines;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        const double scale = logicalDpiX() / 72.0;  // the page in points, as the report's is
        p.scale(scale, scale);
        // With no lines, value(0) gives an empty heading and mid(1) an empty list, so the sheet is
        // drawn without a range check here.
        drawTextLines(p, logicalDpiY(), lines.value(0), lines.mid(1));
    }
};

// The lists point at widgets and models owned by `window` through Qt's parent links, and are valid
// as long as it is. They hold them in the order of the shape's controls, which fill() relies on.
struct PlainWindow {
    std::unique_ptr<QWidget> window;
    QList<QLineEdit*> lineEdits;
    QList<QPlainTextEdit*> textEdits;
    QList<PlainRowsModel*> tables;
    QList<PlainPage*> pages;
};

// Makes the widgets once, in the shape's order, so that a later control lies above an earlier one
// where they overlap. Line edits, text boxes, tables and pages stay empty here: fill() gives them
// their contents at each showing.
std::unique_ptr<PlainWindow> build(const ScreenShape& shape) {
    auto plain = std::make_unique<PlainWindow>();
    plain->window = std::make_unique<QWidget>();
    QWidget* window = plain->window.get();
    window->setWindowTitle(shape.title);
    for (const ShapeControl& c : shape.controls) {
        QWidget* w = nullptr;
        switch (c.kind) {
            case ShapeControl::Label: {
                auto* l = new QLabel(c.text, window);
                // Setting a pixmap replaces the label's text, so it is done just when there is
                // one.
                if (!c.pixmap.isNull()) l->setPixmap(c.pixmap);
                w = l;
                break;
            }
            case ShapeControl::Button: {
                auto* b = new QPushButton(c.icon, c.text, window);
                w = b;
                break;
            }
            case ShapeControl::ToolButton: {
                auto* b = new QToolButton(window);
                b->setText(c.text);
                b->setIcon(c.icon);
                w = b;
                break;
            }
            case ShapeControl::Check: {
                auto* b = new QCheckBox(c.text, window);
                b->setChecked(c.checked);
                w = b;
                break;
            }
            case ShapeControl::Radio: {
                auto* b = new QRadioButton(c.text, window);
                b->setChecked(c.checked);
                w = b;
                break;
            }
            case ShapeControl::LineEdit: {
                auto* e = new QLineEdit(window);
                if (c.checked) e->setEchoMode(QLineEdit::Password);
                plain->lineEdits << e;
                w = e;
                break;
            }
            case ShapeControl::TextEdit: {
                auto* e = new QPlainTextEdit(window);
                plain->textEdits << e;
                w = e;
                break;
            }
            case ShapeControl::Combo: {
                auto* b = new QComboBox(window);
                b->setEditable(c.checked);
                b->addItems(c.items);
                // Needed even for -1: adding items to an empty box selects the first one by
                // itself. The edit text comes after it, since a change of index overwrites the
                // edit.
                b->setCurrentIndex(c.current);
                if (c.checked) b->setEditText(c.text);
                w = b;
                break;
            }
            case ShapeControl::Date: {
                auto* d = new QDateEdit(window);
                // The format is set first and also used to parse the text. A text that does not
                // fit it gives an invalid date, which setDate() ignores, leaving the widget's
                // default.
                d->setDisplayFormat(c.items.value(0));
                d->setDate(QDate::fromString(c.text, c.items.value(0)));
                w = d;
                break;
            }
            case ShapeControl::Spin: {
                auto* s = new QDoubleSpinBox(window);
                const QString number = QString(c.text).remove(QLatin1Char(','));
                // Decimals are counted from the shown text: "1,234.50" becomes "1234.50", 7
                // characters with the point at 4, so 7 - 4 - 1 = 2; "12" has no point and gets 0.
                s->setDecimals(number.contains(QLatin1Char('.')) ? int(number.size() - number.indexOf('.') - 1) : 0);
                // Range and decimals come before the value, because setValue() clamps and rounds
                // to those in force, and the default range ends at 99.99.
                s->setRange(-1e12, 1e12);
                s->setValue(number.toDouble());
                w = s;
                break;
            }
            case ShapeControl::MenuBar: {
                auto* bar = new QMenuBar(window);
                buildMenu(bar, c.items);
                w = bar;
                break;
            }
            case ShapeControl::Group:
                w = new QGroupBox(c.text, window);
                break;
            case ShapeControl::Tabs: {
                auto* t = new QTabWidget(window);
                // The tab pages stay blank: their controls are in the shape too and are laid over
                // the tab widget as children of the window.
                for (const QString& title : c.items) t->addTab(new QWidget, title);
                t->setCurrentIndex(c.current);
                w = t;
                break;
            }
            case ShapeControl::Table: {
                auto* view = new QTableView(window);
                auto* model = new PlainRowsModel;
                // setModel() does not take ownership, so the view is made the model's parent and
                // deletes it along with itself.
                model->setParent(view);
                view->setModel(model);
                if (c.items.join(QString()).isEmpty()) view->horizontalHeader()->hide();
                plain->tables << model;
                w = view;
                break;
            }
            case ShapeControl::Page: {
                auto* area = new QScrollArea(window);
                auto* page = new PlainPage;
                // The scroll area keeps the page at its own size, since widgetResizable is off by
                // default, and setWidget() makes it the page's owner.
                page->resize(c.content);
                area->setWidget(page);
                plain->pages << page;
                w = area;
                break;
            }
        }
        // No layout is involved, so the captured rectangles stand as they are. A new kind needs a
        // case above that sets `w`, which is dereferenced here.
        w->setGeometry(c.geometry);
    }
    window->resize(shape.size);
    return plain;
}

// Puts the shape's texts in the text boxes, and the floor's rows (else the shape's) in the tables.
void fill(PlainWindow& plain, const ScreenShape& shape, const PlainShow& show) {
    // One counter per list, stepped in the same control order as in build(): the second LineEdit
    // control of the shape gets lineEdits[1]. The shape must therefore have the same sequence of
    // kinds as the one the window was built from.
    int line = 0, text = 0, table = 0, pageIndex = 0;
    for (const ShapeControl& c : shape.controls) {
        switch (c.kind) {
            case ShapeControl::LineEdit:
                plain.lineEdits[line++]->setText(c.text);
                break;
            case ShapeControl::TextEdit:
                plain.textEdits[text++]->setPlainText(c.text);
                break;
            case ShapeControl::Table: {
                const int i = table++;
                // The floor's tables are matched by position. With one table in `show` and two in
                // the shape, the first takes the floor's rows and the second the shape's; the
                // headings come from the shape in both.
                plain.tables[i]->setRows(i < show.tables.size() ? show.tables[i] : c.rows, c.items);
                break;
            }
            case ShapeControl::Page: {
                PlainPage* page = plain.pages[pageIndex++];
                // An invalid size means that the floor names none, and the page keeps the size
                // captured with the shape.
                page->resize(show.page.isValid() ? show.page : c.content);
                page->lines = show.pageLines;
                break;
            }
            default:
                break;
        }
    }
}

// The plain windows built, by screen name.
QHash<QString, PlainWindow*>& plainWindows() {
    // The hash owns the windows by plain pointer: showPlainScreen() adds them and
    // releasePlainScreen() deletes them.
    static QHash<QString, PlainWindow*> windows;
    return windows;
}

}  // namespace

const ScreenShape& screenShape(const QString& name) {
    static QHash<QString, ScreenShape> shapes;
    auto it = shapes.find(name);
    // The shape is taken at the first call and kept, so later changes to the window do not reach
    // it. When takeShape() throws, nothing has been inserted and the next call tries again. The
    // reference points into the hash, where inserting another name may move entries.
    if (it == shapes.end()) it = shapes.insert(name, takeShape(name));
    return *it;
}

namespace {
QHash<QString, ScreenShape>& stageShapes() {
    static QHash<QString, ScreenShape> shapes;
    return shapes;
}
QString stageKey(const QString& name, const QString& stage) { return name + QLatin1Char('@') + stage; }
}  // namespace

// Captures the window as it stands at the first call for this stage, so the caller must have
// brought it to that stage by then; later calls return the kept shape.
const ScreenShape& stageShape(const QString& name, const QString& stage) {
    const QString key = stageKey(name, stage);
    auto it = stageShapes().find(key);
    if (it == stageShapes().end()) {
        ScreenShape shape = takeShape(name);
        // The shape is renamed to the key, such as "name@stage", so showPlainScreen() keeps a
        // plain window for the stage apart from the screen's own. releasePlainScreen() needs this
        // full key to drop it.
        shape.name = key;
        it = stageShapes().insert(key, shape);
    }
    return *it;
}

// Looks without capturing, so a caller can tell whether the window still has to be brought to the
// stage.
bool hasStageShape(const QString& name, const QString& stage) { return stageShapes().contains(stageKey(name, stage)); }

void showPlainScreen(const ScreenShape& shape, const PlainShow& show) {
    // PHIC_BENCH_PAINTS set: each showing's time, to the error stream (what the plain window costs alone)
    static const bool timeIt = qEnvironmentVariableIsSet("PHIC_BENCH_PAINTS");
    QElapsedTimer clock;
    if (timeIt) clock.start();
    PlainWindow*& plain = plainWindows()[shape.name];
    // Built at the first showing under this name and reused afterwards, so the first printed time
    // includes the building and later ones just the filling, showing and closing.
    if (!plain) plain = build(shape).release();
    // Filled before show(), so that the first paint waited for below already draws the contents.
    fill(*plain, shape, show);
    plain->window->show();
    awaitFirstPaint(plain->window.get());
    // close() hides the window without deleting it, as WA_DeleteOnClose is not set, which leaves
    // it ready for the next showing.
    plain->window->close();
    if (timeIt)
        std::fprintf(stderr, "plain window %s: %d controls, %.3f ms\n", qPrintable(shape.name),
                     int(shape.controls.size()), double(clock.nsecsElapsed()) / 1e6);
}

// take() removes the entry as well, so the next showing builds afresh; for an unknown name it
// gives null, and deleting that does nothing.
void releasePlainScreen(const QString& name) { delete plainWindows().take(name); }

namespace {
QHash<QString, QSize>& notedPages() {
    static QHash<QString, QSize> pages;
    return pages;
}
}  // namespace

// Must be called while the viewer is on screen, since isVisible() is false under a hidden parent.
// Sizes are kept by the viewer's object name; with several visible areas the last one found stays.
void notePage(const QWidget* viewer) {
    for (const QScrollArea* area : viewer->findChildren<QScrollArea*>())
        if (area->isVisible() && area->widget()) notedPages().insert(viewer->objectName(), area->widget()->size());
}

// A name not noted gives a default QSize, which is invalid by the same test fill() applies to a
// page size.
QSize pageShown(const QString& name) { return notedPages().value(name); }

class PaintCount::Filter : public QObject {
public:
    int paints = 0;
    QStringList shown;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        // Show events also reach objects that are not widgets, so the type is tested before the
        // cast. A window shown twice is listed twice.
        if (event->type() == QEvent::Show && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
            shown << watched->objectName();
        // The base class returns false, so the events go on to their receivers and counting
        // changes nothing in the program.
        return QObject::eventFilter(watched, event);
    }
};

// Installed on the application object, the filter sees the events of the objects in its thread,
// not of one window. The application must exist before the first PaintCount and outlive the last.
PaintCount::PaintCount() : filter_(new Filter) { QCoreApplication::instance()->installEventFilter(filter_); }

PaintCount::~PaintCount() {
    QCoreApplication::instance()->removeEventFilter(filter_);
    delete filter_;
}

int PaintCount::paints() const { return filter_->paints; }

void drawPending() {
    // A paint can queue further ones, so passes go on until one paints nothing: 3 paints, then 0,
    // ends after the second pass. The limit of 10 keeps a widget that repaints itself endlessly
    // from holding the loop.
    for (int pass = 0; pass < 10; ++pass) {
        // Made anew in each pass, so the count starts at zero and covers that pass alone.
        const PaintCount painted;
        QCoreApplication::processEvents();
        if (painted.paints() == 0) return;
    }
}

QStringList PaintCount::shownWindows() const { return filter_->shown; }

}  // namespace bench
