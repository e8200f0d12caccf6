// Small rules of the entry screen's controls: option groups, pickers, amounts as the grids show them.
#pragma once

#include "Money.h"

#include <QDateTime>
#include <QString>

#include <array>

class QComboBox;
class QPlainTextEdit;
class QVBoxLayout;
class QWidget;
class QDateTimeEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace entrysupport {

/// A read-only text box named `name` inside a frame captioned `caption`, added to `layout` (the
/// medical-records viewers).
QPlainTextEdit* framedBox(QWidget* parent, QVBoxLayout* layout, const QString& caption, const QString& name);

/// True for a package identifier that means "no package": the marker "1", and no package chosen.
inline bool isNoPackage(const QString& packageId) { return packageId.isEmpty() || packageId == QLatin1String("1"); }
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

/// The older schedule's doctor's fee by case type: the insurer's share per day of confinement and
/// its ceiling. The doctors grids of the entry screens propose the insurer's share from it.
struct CaseTypeFeeRate {
    char caseType;
    Money perDay;
    Money ceiling;
};
inline constexpr std::array<CaseTypeFeeRate, 4> kCaseTypeFeeRates = {{
    {'A', Money::fromCentavos(500'00), Money::fromCentavos(2000'00)},
    {'B', Money::fromCentavos(600'00), Money::fromCentavos(3600'00)},
    {'C', Money::fromCentavos(700'00), Money::fromCentavos(5600'00)},
    {'D', Money::fromCentavos(800'00), Money::fromCentavos(8000'00)},
}};
/// The insurer's share of a doctor's actual fee for `days` of confinement under the case type
/// chosen (0 A, 1 B, 2 C, 3 D; any other value is D): the smaller of the fee and days × the daily
/// rate, at most the ceiling.
Money proposedPhilHealthFee(int caseIndex, Money actual, double days);

/// The frame of an entry screen: named `name`, captioned "Medicare Data Entry", at its designed size
/// within the screen; the header above the tabs `stMed`, the commands below.
struct EntryScreenFrame {
    QWidget* top;
    QTabWidget* tabs;
    QWidget* bottom;
};
EntryScreenFrame layOutEntryScreen(QWidget* screen, const QString& name);

}  // namespace entrysupport
