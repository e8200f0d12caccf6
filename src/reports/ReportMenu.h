// The menu tree of the reports-and-logbooks window as one table: each item's place, caption, rights
// numbers, design state, and what it opens with which values.
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

namespace reports::menu {

/// The values an item sets on its target, in the order it sets them.
using Values = QList<QPair<QString, QVariant>>;

/// What an item opens: a screen by name with values, or the blank claim form of a kind.
struct Target {
    QString screen;     // empty (and no blank form): nothing opens
    Values values;      // set on the screen before it shows
    int blankForm = 0;  // above 0: the blank claim form of this kind is printed instead
};

/// The condition an item evaluates before it chooses its target.
enum class When {
    Always,     // `then` only
    Client,     // `then` at the clients of `clients` (whole code, case-sensitive), else `otherwise`
    FormsDate,  // `then` when the server's date is on or after the forms implementation date
};

enum class Kind { Menu, Item, Separator };

/// One line of the menu tree.
struct Entry {
    Kind kind = Kind::Item;
    QString control;  // the system's name, the objectName of the action or menu
    QString parent;   // the menu it stands in; empty for the three menus of the bar
    QString caption;  // with "&" access keys
    QString rights;   // the rights numbers as the tables state them ("190 and 243 / 190"), "-" for none
    bool designHidden = false;
    When when = When::Always;
    QStringList clients;
    Target then;
    Target otherwise;
    int printRTH = -1;       // 0 or 1: the denied-claims global is set so before the target opens
    bool hourglass = false;  // the hourglass shows while the target is open
};

/// Every line, in the order of the menus (a menu before its items).
const QList<Entry>& table();
/// The line of a control name; nullptr when the window has no such item.
const Entry* find(const QString& control);

/// The rights numbers of a line's rights text (every number it names).
QList<int> rightsNumbers(const Entry& e);

/// What choosing an item does now: its condition evaluated, the screen to open with the item's values
/// (over the screen's neutral values), or the blank form's kind.
struct Request {
    QString screen;
    QVariantMap properties;
    int blankForm = 0;
    bool none() const { return screen.isEmpty() && blankForm == 0; }
};
Request requestOf(const Entry& e);

/// The neutral value of each property of the program's own that a screen reads for one showing (a
/// caption or controls set by an item, the census flag, the voucher's height). The system's properties
/// are not among them: one an item does not set keeps what the screen's previous opening left.
QVariantMap neutralValues(const QString& screen);

/// Runs an item: sets the global it sets, then opens its target through the screen host (modal) or
/// prints the blank form.
void dispatch(const Entry& e);

}  // namespace reports::menu
