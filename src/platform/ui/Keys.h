// Key handling shared by the screens: Enter moves to the next field, typed letters become capitals.
#pragma once

#include <QList>
#include <QString>

class QAbstractSpinBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace ui {

/// Enter (or Return) in any of `order` moves the focus to the next enabled, visible widget of the list;
/// in the last one Enter goes on to the window (its default button). Screens list fields in entry order.
void setEntryOrder(const QList<QWidget*>& order);

/// Letters typed into the box become capitals (the cursor stays where it was).
void upperCaseInput(QLineEdit* box);

/// A password box: each character typed shows as `mask`, whatever the platform's own password
/// character is.
void maskTyping(QLineEdit* box, QChar mask);

/// The combo box takes no typing: a typed character (a letter, a digit, a blank …) is discarded, in the
/// box (an editable box's text line included) and in its open list, so that no item is chosen by its
/// first letter. The keys that type nothing
/// pass: the arrows still change the choice, Enter and Esc reach the screen's own handling.
void discardTypedKeys(QComboBox* box);

/// The box selects its whole text whenever it receives the focus (by Tab, Enter's move, a click or the
/// program), so that typing replaces what it held.
void selectAllOnFocus(QLineEdit* box);
/// The same for a date or number box: its whole text is selected when it receives the focus.
void selectAllOnFocus(QAbstractSpinBox* box);
/// The same for a box of several lines.
void selectAllOnFocus(QPlainTextEdit* box);

/// At most `length` characters are typed into the box: a typed character that would make the text
/// longer is dropped. Text the program sets is not cut (a stored value longer than what the clerk
/// may type stays whole), and the clerk can still delete from it.
void limitTyping(QLineEdit* box, int length);
/// The same for a box of several lines; a text pasted by the keyboard is cut to the room left.
void limitTyping(QPlainTextEdit* box, int length);

}  // namespace ui
