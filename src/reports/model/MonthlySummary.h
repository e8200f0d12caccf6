// The monthly summary of activities without widgets: the month's figures, generated or read back, and
// the sums the screen makes of them.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace db {
class Connection;
}

namespace monthlysummary {

/// The report month as every statement gives it: "mm/dd/yyyy" (the date picked, day included).
QString monthText(const QDate& month);
/// The question asked when the month was generated before.
QString existenceQuestion(const QDate& month);
/// The month as report 35 prints it: the month's full name and the year in capitals ("JUNE 2010").
QString printedMonth(const QDate& month);

/// True when Medic_SummaryMonthlyActivities holds the month (the exact date) from an earlier generation.
bool generatedBefore(db::Connection& c, const QDate& month, const QString& caller);

/// Computes and stores the five figures of the month afresh, in one transaction (a failure keeps the
/// figures stored before).
void regenerate(db::Connection& c, const QDate& month, const QString& caller);

/// The figures read back for the codes "1" to "5"; a code without a row stays null. Code "1" may
/// give several rows: all of them, in order (the screen steps its progress bar through them).
struct Figures {
    QStringList nhip;                                                   // code "1", PHICBenefit
    std::optional<QString> admitted, discharged, remaining, prevMonth;  // codes "2", "3", "4", "5"
};
Figures read(db::Connection& c, const QDate& month, bool existing, const QString& caller);

/// A figure box's text as the 16-bit whole number the screen counts with; empty when it is none.
std::optional<int> figureOf(const QString& text);
/// The message for a box that holds no such number, naming it by its label.
QString figureProblem(const QString& label);

/// The sum of two figures, or empty when it leaves the 16-bit range.
std::optional<int> sum(int a, int b);
/// The remaining count: admitted + previous month − total discharged, or empty out of range.
std::optional<int> remaining(int admitted, int prevMonth, int totalDischarged);

}  // namespace monthlysummary
