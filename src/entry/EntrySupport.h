// Small rules of the entry screen's controls: option groups, pickers, amounts as the grids show them.
#pragma once

#include "Money.h"

#include <QDateTime>
#include <QString>

class QComboBox;
class QPlainTextEdit;
class QVBoxLayout;
class QWidget;
class QDateTimeEdit;
class QRadioButton;

namespace entrysupport {

/// A read-only text box named `name` inside a frame captioned `caption`, added to `layout` (the
/// medical-records viewers).
QPlainTextEdit* framedBox(QWidget* parent, QVBoxLayout* layout, const QString& caption, const QString& name);

/// True for a package identifier that means "no package": the marker "1", and no package chosen.
inline bool isNoPackage(const QString& packageId) { return packageId.isEmpty() || packageId == QLatin1String("1"); }
/// Selects an option (its group's others clear) or clears it alone.
void setOption(QRadioButton* option, bool on);
/// Selects entry `index` of a list; an index outside the list selects nothing.
void selectIndex(QComboBox* box, int index);
/// Gives a picker a date and time; no date gives the empty date.
void setPicker(QDateTimeEdit* picker, const QDateTime& value);
/// Gives a time picker the time of an "hh:mm:ss" text; other texts leave it.
void setPickerTime(QDateTimeEdit* picker, const QString& time);
/// An amount as its shortest decimal text ("250", "312.5", "-12").
QString plainAmount(Money m);
/// The value of a grid cell: its leading number, blanks skipped; no number is 0. A comma between
/// digits before the decimal point is a thousands separator ("1,500.00" is 1500).
Money cellValue(const QString& text);

}  // namespace entrysupport
