// The screen kit: the controls every screen makes the same way, the OK/Cancel button row, frames,
// twips placement and the entry (Tab) order. A screen builds with these, never with local copies.
#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <initializer_list>

class QBoxLayout;
class QCheckBox;
class QDateEdit;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace ui::kit {

/// A command button named `name`. It is never an automatic default: Enter in a box moves on (or runs
/// the screen's own default), it never presses whichever button last had the focus.
QPushButton* button(QWidget* parent, const QString& name, const QString& caption);

/// A caption; named only where a check paints it or a test finds it.
QLabel* label(QWidget* parent, const QString& caption, const QString& name = {});

/// A text box named `name`, limited to `maxLength` characters where it goes to a column (0: no limit).
QLineEdit* textBox(QWidget* parent, const QString& name, int maxLength = 0);

QCheckBox* checkBox(QWidget* parent, const QString& name, const QString& caption);
/// A date picker named `name`, showing "MM/dd/yyyy", with its calendar.
QDateEdit* datePicker(QWidget* parent, const QString& name);
QRadioButton* option(QWidget* parent, const QString& name, const QString& caption);

/// A captioned frame named `name`; with `layout`, the frame takes it with the house's narrow margins.
QGroupBox* frame(QWidget* parent, const QString& name, const QString& caption, QLayout* layout = nullptr);

/// Lays a frame's fields out in rows of caption and field, `columns` pairs to a row. An empty caption
/// leaves its cell empty.
void rows(QWidget* frame, const QList<QPair<QString, QWidget*>>& items, int columns = 1);

/// The caption that rows() made for a field, renamed so a check can paint it; null when none.
QLabel* namedLabel(QWidget* frame, const QString& caption, const QString& name);

/// Places a control in its container, in twips (the unit the screens' layouts are given in).
QWidget* placeTwips(QWidget* w, int left, int top, int width, int height);
template <class W>
W* place(W* w, int left, int top, int width, int height) {
    placeTwips(w, left, top, width, height);
    return w;
}

/// The button row at the foot of a dialog: a stretch, then OK and Cancel (or Close alone).
struct ButtonRow {
    QHBoxLayout* row = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
};
/// OK and Cancel, right-aligned, added to `layout` when given. OK is the dialog's default button.
ButtonRow okCancelRow(QWidget* parent, QBoxLayout* layout = nullptr, const QString& okName = QStringLiteral("cmdOK"),
                      const QString& okCaption = QStringLiteral("&OK"),
                      const QString& cancelName = QStringLiteral("cmdCancel"),
                      const QString& cancelCaption = QStringLiteral("&Cancel"));
/// One right-aligned button (a viewer's Close), added to `layout` when given.
QPushButton* closeRow(QWidget* parent, QBoxLayout* layout, const QString& name = QStringLiteral("cmdClose"),
                      const QString& caption = QStringLiteral("&Close"));

/// Buttons made with button(), right-aligned in one row added to `layout` when given. None of them is
/// a default button: Enter stays with the field that has the focus or the screen's own keys (the
/// pickers and editors whose Enter picks or moves on); okCancelRow is the row whose OK is the default.
QHBoxLayout* commandRow(QBoxLayout* layout, std::initializer_list<QPushButton*> buttons);

/// Sets the entry order: Tab goes from each control to the next in `order`, in reading order.
void entryOrder(std::initializer_list<QWidget*> order);
void entryOrder(const QList<QWidget*>& order);

/// Sets or clears an option of an exclusive group (clearing one needs the group's exclusivity off for
/// the moment).
void setOption(QRadioButton* option, bool on);

}  // namespace ui::kit
