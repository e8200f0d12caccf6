// The screen kit.
#include "Kit.h"

#include "Formats.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace ui::kit {

// Qt makes the push buttons of a dialog auto-default, so Enter could press whichever has the
// focus. With that off, Enter is left to the button explicitly made the default, as in
// okCancelRow().
QPushButton* button(QWidget* parent, const QString& name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

QLabel* label(QWidget* parent, const QString& caption, const QString& name) {
    auto* l = new QLabel(caption, parent);
    if (!name.isEmpty()) l->setObjectName(name);
    return l;
}

// A maxLength of 0 or less leaves Qt's own limit. A positive one also cuts texts set by the
// program, unlike ui::limitTyping().
QLineEdit* textBox(QWidget* parent, const QString& name, int maxLength) {
    auto* b = new QLineEdit(parent);
    b->setObjectName(name);
    if (maxLength > 0) b->setMaxLength(maxLength);
    return b;
}

QDateEdit* datePicker(QWidget* parent, const QString& name) {
    auto* d = new QDateEdit(parent);
    d->setObjectName(name);
    d->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    d->setCalendarPopup(true);
    return d;
}

QCheckBox* checkBox(QWidget* parent, const QString& name, const QString& caption) {
    auto* b = new QCheckBox(caption, parent);
    b->setObjectName(name);
    return b;
}

QRadioButton* option(QWidget* parent, const QString& name, const QString& caption) {
    auto* o = new QRadioButton(caption, parent);
    o->setObjectName(name);
    return o;
}

// The frame takes ownership of the layout. Without one it comes back empty, ready for rows(),
// which installs its own.
QGroupBox* frame(QWidget* parent, const QString& name, const QString& caption, QLayout* layout) {
    auto* f = new QGroupBox(caption, parent);
    if (!name.isEmpty()) f->setObjectName(name);
    if (layout) {
        f->setLayout(layout);
        layout->setContentsMargins(6, 2, 6, 2);
    }
    return f;
}

namespace {

// A caption is its field's label (buddy): the caption's "&" marks its access key, which moves the focus
// to the field (or to the field's first control that takes the focus, for a field made of several),
// and the "&" itself never shows.
void setBuddy(QLabel* caption, QWidget* field) {
    // A field that takes the focus, or hands it to a proxy, is the buddy itself. It also stays the
    // buddy when none of its children takes the focus.
    QWidget* target = field;
    if (field && field->focusPolicy() == Qt::NoFocus && !field->focusProxy())
        for (QWidget* child : field->findChildren<QWidget*>())
            if (child->focusPolicy() != Qt::NoFocus) {
                target = child;
                break;
            }
    caption->setBuddy(target);
}

}  // namespace

// Each item takes two grid columns, caption then field. With two columns of items, item 3 lands in
// row 1 with its caption in grid column 2 and its field in 3. The frame must have no layout yet,
// and columns must be at least 1. An empty caption leaves its cell free, so the fields still line
// up.
void rows(QWidget* frame, const QList<QPair<QString, QWidget*>>& items, int columns) {
    auto* grid = new QGridLayout(frame);
    for (int i = 0; i < items.size(); ++i) {
        const int r = i / columns, c = (i % columns) * 2;
        if (!items[i].first.isEmpty()) {
            auto* caption = new QLabel(items[i].first, frame);
            setBuddy(caption, items[i].second);
            grid->addWidget(caption, r, c);
        }
        grid->addWidget(items[i].second, r, c + 1);
    }
}

// Gives a name to a caption that rows() made without one. The text must match exactly, "&"
// included; the first match at any depth is taken, and null is answered when there is none.
QLabel* namedLabel(QWidget* frame, const QString& caption, const QString& name) {
    for (QLabel* l : frame->findChildren<QLabel*>())
        if (l->text() == caption) {
            l->setObjectName(name);
            return l;
        }
    return nullptr;
}

// The place is relative to the parent widget. A layout managing the widget would overrule it, so
// use this only for widgets outside layouts.
QWidget* placeTwips(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(twips::toPixels(left), twips::toPixels(top), twips::toPixels(width), twips::toPixels(height));
    return w;
}

ButtonRow okCancelRow(QWidget* parent, QBoxLayout* layout, const QString& okName, const QString& okCaption,
                      const QString& cancelName, const QString& cancelCaption) {
    ButtonRow r;
    r.row = new QHBoxLayout;
    r.ok = button(parent, okName, okCaption);
    // Needed because button() turns auto-default off: this makes Enter press OK.
    r.ok->setDefault(true);
    r.cancel = button(parent, cancelName, cancelCaption);
    r.row->addStretch();
    r.row->addWidget(r.ok);
    r.row->addWidget(r.cancel);
    // Without a layout, the caller has to place the returned row itself.
    if (layout) layout->addLayout(r.row);
    return r;
}

QPushButton* closeRow(QWidget* parent, QBoxLayout* layout, const QString& name, const QString& caption) {
    auto* row = new QHBoxLayout;
    auto* close = button(parent, name, caption);
    row->addStretch();
    row->addWidget(close);
    if (layout) layout->addLayout(row);
    return close;
}

QHBoxLayout* commandRow(QBoxLayout* layout, std::initializer_list<QPushButton*> buttons) {
    return commandRow(layout, QList<QPushButton*>(buttons));
}

// The stretch comes first, so the buttons sit at the right in the order given. As in
// okCancelRow(), a null layout leaves placing the row to the caller.
QHBoxLayout* commandRow(QBoxLayout* layout, const QList<QPushButton*>& buttons) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton* b : buttons) row->addWidget(b);
    if (layout) layout->addLayout(row);
    return row;
}

// Links neighbours from front to back: A, B, C gives A to B, then B to C. A null entry skips both
// of its pairs, so the fields on either side of it are not linked to each other.
void entryOrder(const QList<QWidget*>& order) {
    for (int i = 1; i < order.size(); ++i)
        if (order[i - 1] && order[i]) QWidget::setTabOrder(order[i - 1], order[i]);
}

void entryOrder(std::initializer_list<QWidget*> order) { entryOrder(QList<QWidget*>(order)); }

void setOption(QRadioButton* option, bool on) {
    if (on) {
        option->setChecked(true);
        return;
    }
    // Qt refuses to uncheck the chosen button of an auto-exclusive group, since one must stay on.
    // Lifting the flag for the moment allows a group with nothing chosen; the old value is put
    // back so that later clicks exclude each other as before.
    const bool exclusive = option->autoExclusive();
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(exclusive);
}

}  // namespace ui::kit
