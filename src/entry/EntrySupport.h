// Small rules of the entry screen's controls: option groups, pickers, amounts as the grids show them.
#pragma once

#include "Money.h"
#include "PlainAmount.h"

#include <QDateTime>
#include <QList>
#include <QRadioButton>
#include <QString>
#include <QStringList>

#include <array>
#include <initializer_list>
#include <optional>
#include <utility>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLayout;
class QTabWidget;
class QToolButton;
class QLabel;
class QLineEdit;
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
/// The case-rate code a claim's entry shows and presets its package by: the computation's code, else
/// (none, or the marker "1") the provisional code the entry saved on the claim, so that a case rate
/// chosen on the entry of a claim not yet computed is there when the claim is opened again.
inline QString shownCaseRate(const QString& computed, const QString& provisional) {
    return isNoPackage(computed.trimmed()) ? provisional : computed;
}
/// Selects entry `index` of a list; an index outside the list selects nothing.
void selectIndex(QComboBox* box, int index);
/// A picker's date; the empty date and earlier are no date.
QDate pickerDate(const QDateTimeEdit* picker);
/// The code of the option chosen in a group, by the group's order ("" when none).
template <class Group>
QString optionCode(const Group& group, std::initializer_list<const char*> codes) {
    QString out;
    size_t i = 0;
    for (const char* c : codes) {
        if (i < group.size() && group[i]->isChecked()) out = QLatin1String(c);
        ++i;
    }
    return out;
}

/// The widgets side by side in a row of their own, the row's space after them, as the layout of
/// `frame`.
void lineOf(QWidget* frame, const QList<QWidget*>& widgets);
/// An option group side by side in `frame`, with `extra` after it when given.
template <size_t N>
void optionLine(QWidget* frame, const std::array<QRadioButton*, N>& group, QWidget* extra = nullptr) {
    QList<QWidget*> widgets;
    for (QRadioButton* b : group) widgets << b;
    if (extra) widgets << extra;
    lineOf(frame, widgets);
}

/// Builds an entry screen's controls with the screen kit and keeps them, by kind, for the reset to
/// the design state (the text boxes, check boxes, option groups and pickers in creation order).
struct ControlMaker {
    QList<QLineEdit*>& texts;
    QList<QCheckBox*>& checks;
    QList<QList<QRadioButton*>>& groups;
    QList<QDateTimeEdit*>& dates;

    QLineEdit* text(QWidget* parent, const QString& name, int maxLength = 0);
    QCheckBox* check(QWidget* parent, const QString& name, const QString& caption);
    /// A date picker in `format`, from 12/30/1899, showing the empty date.
    QDateTimeEdit* date(QWidget* parent, const QString& name, const char* format = "MM/dd/yyyy");
    /// An option group, each option named from `names`.
    template <size_t N>
    void options(std::array<QRadioButton*, N>& group, QWidget* parent, const QStringList& names,
                 const QStringList& captions) {
        QList<QRadioButton*> list;
        for (size_t i = 0; i < N; ++i) {
            group[i] = option(parent, names.value(int(i)), captions.value(int(i)));
            list << group[i];
        }
        groups << list;
    }
    /// An option group named `name` with each option's index ("optRel0" …).
    template <size_t N>
    void numberedOptions(std::array<QRadioButton*, N>& group, QWidget* parent, const QString& name,
                         const QStringList& captions) {
        QStringList names;
        for (size_t i = 0; i < N; ++i) names << name + QString::number(int(i));
        options(group, parent, names, captions);
    }

    /// A frame `frameName` captioned `caption` holding a numbered option group side by side.
    template <size_t N>
    QGroupBox* optionFrame(std::array<QRadioButton*, N>& group, QWidget* parent, const QString& frameName,
                           const QString& caption, const QString& optionName, const QStringList& captions) {
        QGroupBox* box = frame(parent, frameName, caption);
        numberedOptions(group, box, optionName, captions);
        optionLine(box, group);
        return box;
    }
    /// Every kept control back to its design state without running its handlers: texts empty (with
    /// `enableTexts` enabled too), boxes clear and enabled, no option chosen, pickers on the empty
    /// date and enabled.
    void reset(bool enableTexts) const;

private:
    static QRadioButton* option(QWidget* parent, const QString& name, const QString& caption);
    static QGroupBox* frame(QWidget* parent, const QString& name, const QString& caption);
};

/// The frame of an entry screen named `name`: "Medicare Data Entry" at its designed size within the
/// screen it opens on, a top part, the tabs `stMed` and a bottom part, one above the other.
void entryScreenFrame(QWidget* screen, const QString& name, QWidget*& top, QTabWidget*& tabs, QWidget*& bottom);
/// The age's up and down arrows (`UpDownAge`, `UpDownAgeUp`, `UpDownAgeDown`): side by side, no
/// focus, with their accessible names and tooltips.
QWidget* ageArrows(QWidget* parent, QToolButton*& up, QToolButton*& down);
/// The confinement days frame `Frame3` captioned `caption`: the days box `txtDays` and its caption
/// `lblPatInfo14` ("Days").
QGroupBox* daysFrame(ControlMaker& m, QWidget* parent, const QString& caption, QLineEdit*& days, QLabel*& label);
/// The zip code, its "..." and the place in one cell (the zip code a third of the place's width).
QHBoxLayout* zipCell(QLineEdit* zipCode, QPushButton* find, QLineEdit* place);
/// The age and its arrows in one cell.
QHBoxLayout* ageCell(QLineEdit* age, QWidget* arrows);
/// A field of a captioned grid: its caption (its mnemonic focuses the field), the field, and the
/// cell laid out in its place when the field shares it; no field leaves the place empty.
struct CaptionedField {
    const char* caption;
    QWidget* field;
    QLayout* cell;
};
/// The fields three to a row on `grid`, each caption (a label of `parent`) the buddy of its field.
void captionedFields(QGridLayout* grid, QWidget* parent, std::initializer_list<CaptionedField> fields);
/// The widgets side by side with the row's space after them.
QHBoxLayout* sideBySide(std::initializer_list<QWidget*> widgets);

/// The stay as the doctors grid's services read it: the two pickers' dates, "MM/dd/yyyy-MM/dd/yyyy".
QString stayPeriod(const QDateTimeEdit* admitted, const QDateTimeEdit* discharged);

/// Gives a picker a date and time; no date gives the empty date, which the picker shows blank.
void setPicker(QDateTimeEdit* picker, const QDateTime& value);
/// The days from one picker's date to the other's as the screens show them; blank when either
/// holds no date (no stay is counted from 01/01/1900).
QString daysText(const QDateTimeEdit* admitted, const QDateTimeEdit* discharged);
/// Gives a time picker the time of an "hh:mm:ss" text; other texts leave it.
void setPickerTime(QDateTimeEdit* picker, const QString& time);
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

// ---------------------------------------------------------------- the claim's own records the
// entry screens read and write beside the claim store (each one statement, its values bound)

/// The claim's footer remarks ("" when none).
QString footerRemarks(const QString& key);
/// Sets the claim's filed flag.
void setFiled(const QString& key, bool filed);
/// The loading's setting of the filed box `box`: a change of its value is the box's click, so it is
/// written at once (setFiled) as the user's would be; setting it to the value it holds writes nothing.
void loadFiledBox(QCheckBox* box, const QString& key, bool filed);
/// The claim's transmittal category letter ("E", "P", "S", "I" or ""); none when the claim has no row.
std::optional<QString> transmittalType(const QString& key);
/// The admitting member type of the claim's admission or visit: its code and description (both ""
/// when none).
std::pair<QString, QString> admittingType(const QString& key);
/// True when `code` is a member type of the admitting-type table (as typed).
bool isAdmittingTypeCode(const QString& code);
/// Puts the claim's admission or visit under the admitting type `code`; false (nothing written) when
/// the claim has no admission or visit.
bool updateAdmittingType(const QString& key, const QString& code);
/// True when the medical records hold diagnoses for the claim.
bool hasMedicalRecordsDiagnoses(const QString& key);
/// The final diagnosis of the hospital's history: an admission's final diagnosis, or a visit's
/// findings followed by its first code in parentheses; none for another key or no history row.
std::optional<QString> historyFinalDiagnosis(const QString& key);
/// The medical records' coded diagnoses of the claim, in order, trimmed.
QStringList codedDiagnoses(const QString& key);
/// The case type of the claim's saved computation ("O" when empty or none) and, when it has one, its
/// PTB mark into `ptb` ("Y" when empty).
QString computedCaseType(const QString& key, QString& ptb);
/// The claim's illness code and RVS: with `stored` the claim's own, else the saved computation's RVS
/// (illness code empty); none without a row.
std::optional<std::pair<QString, QString>> rvsInfo(const QString& key, bool stored);
/// The statement of account of a claim (report 1) for the current user: its work rows made, shown,
/// then cleared again (also after a failure, which is shown). `status` reads the progress.
void showChargesStatement(const QString& key, QLabel* status);
/// The same with the screen's own reading of an admission's key (`admission`: the in-patient
/// procedure, else the out-patient one).
void showChargesStatement(const QString& key, QLabel* status, bool admission);
/// Puts the claim's admission or visit under the admitting type `code` (no row, nothing changes).
void setAdmittingType(const QString& key, const QString& code);
/// The patient days stored with the claim (0 when none).
int storedPatientDays(const QString& key);

/// The discharge a stored in-patient claim shows: the stored one when its text is the hospital's;
/// one earlier than the admission (or none readable): the hospital's, else `now`; a later one: the
/// hospital's, or the stored one with `storedWins` or when the hospital has none.
QDateTime shownStoredDischarge(const QString& stored, const QString& hospital, const QDateTime& admitted,
                               bool storedWins, const QDateTime& now);

/// The frame of an entry screen: named `name`, captioned "Medicare Data Entry", at its designed size
/// within the screen; the header above the tabs `stMed`, the commands below.
struct EntryScreenFrame {
    QWidget* top;
    QTabWidget* tabs;
    QWidget* bottom;
};
EntryScreenFrame layOutEntryScreen(QWidget* screen, const QString& name);

}  // namespace entrysupport
