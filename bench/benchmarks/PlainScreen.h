// The floors' drawing of a window the program opens: the program's window's shape, taken once untimed
// from the window as the program's side left it, and a plain window of the same visible controls with
// what they show, built in code from plain Qt widgets and shown at the program's size.
#pragma once

#include "Session.h"

#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

namespace bench {

/// One visible control of a window: its kind, its place in the window and what it shows.
struct ShapeControl {
    enum Kind {
        Label,
        Button,
        ToolButton,
        Check,
        Radio,
        LineEdit,
        TextEdit,
        Combo,
        Date,
        Spin,
        Group,
        Tabs,
        Table,
        Page,
        MenuBar
    };
    Kind kind = Label;
    QRect geometry;        // in the window's coordinates
    QString text;          // the caption, the text, the group's title, the date or number shown
    QStringList items;     // a list box's items, a tab widget's titles, a table's shown headings, a menu bar's
                           // entries (">Title" a menu to its "<", "-" a separator, else an item)
    int current = -1;      // the list box's chosen item, the tab shown
    bool checked = false;  // a check box's or option's state; a list box typed in; a text box's hidden entry
    QIcon icon;            // a button's picture
    QPixmap pixmap;        // a label's picture
    PlainRows rows;        // a table's shown cells (its top-level rows)
    QSize content;         // a page area's page
};

/// A window as the clerk sees it: its title, its size and its visible controls, outermost first.
struct ScreenShape {
    QString name;
    QString title;
    QSize size;
    QList<ShapeControl> controls;
};

/// The shape of the program's window `name`: its one instance as the program's side left it (the sides
/// run in turns, the program first), or built once when that side has not run. Taken once and kept.
const ScreenShape& screenShape(const QString& name);

/// The shape of the program's window `name` as it stands at a stage of a path that shows the clerk more
/// than one state of the window, each painted (the window as it opens, before the clerk's choice): taken
/// at the stage's first call, from the program's side's untimed first run, and kept. Its name is
/// "name@stage", so its plain window is one of its own.
const ScreenShape& stageShape(const QString& name, const QString& stage);
/// Whether the program's side has kept that stage.
bool hasStageShape(const QString& name, const QString& stage);

/// How the floor shows a plain window, as the program's path shows its own.
struct PlainShow {
    QList<PlainRows> tables;  // what the floor read for the tables, in the shape's order (else the shape's)
    QSize page;               // a viewer's page area: the page it shows (pageShown), else the shape's
    QStringList pageLines;    // the lines drawn on that page: the floor's first page of the report
};

/// Notes the page the report viewer `viewer` shows now (its page area's page, on screen), under the
/// viewer's name: the program's side notes it once its viewer is shown, and the floor shows its plain
/// viewer with a page of that size (pageShown), drawn as the program's first page is.
void notePage(const QWidget* viewer);
/// The page the viewer named `name` showed when last noted (empty: none noted).
QSize pageShown(const QString& name);

/// Shows the plain window of `shape` at the program's size, its text boxes showing the texts the program's
/// showed and its tables the floor's rows (else the program's), returns once its first paint has been
/// shown (awaitFirstPaint: the program's window is timed until its own), and closes it (hides it: like
/// the program's one instance of a screen, it is built at its first showing and kept for the next).
void showPlainScreen(const ScreenShape& shape, const PlainShow& show = {});
/// Deletes the plain window of screen `name` (the next showing builds it anew), as the program releases
/// a screen it builds afresh at each opening.
void releasePlainScreen(const QString& name);

/// Delivers the events that draw what was changed on screen, pass after pass, until a pass draws nothing
/// (at most ten): a view's deferred layout runs on a timer of the pass after its change, and what it
/// changes (a scroll bar shown or hidden) is drawn on the pass after that. Untimed: the state a clerk's
/// screen has long reached when the next command starts.
void drawPending();

/// Counts the paint events every widget receives while it lives, and names the windows shown (how a
/// side's path draws).
class PaintCount {
public:
    PaintCount();
    ~PaintCount();
    PaintCount(const PaintCount&) = delete;
    PaintCount& operator=(const PaintCount&) = delete;
    int paints() const;
    QStringList shownWindows() const;

private:
    class Filter;
    Filter* filter_;
};

}  // namespace bench
