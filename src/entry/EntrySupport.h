// Small rules of the entry screen's controls: option groups, pickers, amounts as the grids show them.
#pragma once

#include "Money.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <optional>
#include <utility>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QVBoxLayout;
class QWidget;
class QDateTimeEdit;
class QPushButton;
class QRadioButton;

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

// ---------------------------------------------------------------- the claim's own records the
// entry screens read and write beside the claim store (each one statement, its values bound)

/// The claim's footer remarks ("" when none).
QString footerRemarks(const QString& key);
/// Sets the claim's filed flag.
void setFiled(const QString& key, bool filed);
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

/// The discharge a stored in-patient claim shows: the stored one when its text is the hospital's;
/// one earlier than the admission (or none readable): the hospital's, else `now`; a later one: the
/// hospital's, or the stored one with `storedWins` or when the hospital has none.
QDateTime shownStoredDischarge(const QString& stored, const QString& hospital, const QDateTime& admitted,
                               bool storedWins, const QDateTime& now);

}  // namespace entrysupport
