// The program's number and date formats ("#########0.00", "###,###,##0.00", "mm/dd/yyyy" ...).
#pragma once

#include "Money.h"

#include <QDate>
#include <QDateTime>
#include <QString>

namespace fmt {

/// Formats a number with a digit pattern of the program: '#' optional digit, '0' required digit,
/// ',' anywhere in the whole part turns on thousands separators, '.' followed by the decimals.
/// Rounds half away from zero. "#######.00" writes 0.5 as ".50"; "###,##0.00" writes 1234.5 as "1,234.50".
QString number(double value, const QString& pattern);
inline QString number(Money value, const QString& pattern) { return number(value.toDouble(), pattern); }

/// "#########0.00": plain amounts written into statements and grids.
inline QString plain(Money m) { return number(m, QStringLiteral("#########0.00")); }
/// "###,###,##0.00": amounts shown on labels and reports.
inline QString grouped(Money m) { return number(m, QStringLiteral("###,###,##0.00")); }

/// Reads back a number written with one of the patterns ("1,234.50" gives 1234.5); "" gives 0.
double readNumber(const QString& text);

/// "Standard": two decimals with thousands separators ("1,250.00").
inline QString standard(double value) { return number(value, QStringLiteral("#,##0.00")); }

/// The leading number of a text: the number it begins with (blanks, tabs and line ends skipped wherever
/// they stand, so "1 250" reads 1250); a comma, a
/// blank, a letter or any other character that cannot continue a number ends it ("1,250.00" reads 1,
/// "12 days" 12, "2e" 2). A text that does not begin with a number reads 0.
double leadingNumber(const QString& text);
/// The leading number of a text as an amount, read exactly (no double between the text and the
/// centavos): the number leadingNumber() reads, a third decimal rounded half away from zero.
/// This is how a grid's or a box's amount text becomes Money.
Money leadingMoney(const QString& text);

/// The text taken as a formatted amount: an optional sign, digits with or without thousands
/// separators (groups of three), an optional decimal part. `ok` is false for any other text
/// (an empty one included), which then reads 0.
double amount(const QString& text, bool* ok = nullptr);

/// The amount when the text is one, else its leading number (an empty text reads 0).
double amountElseLeading(const QString& text);

/// amount() and amountElseLeading() read exactly as Money.
Money amountMoney(const QString& text, bool* ok = nullptr);
Money amountElseLeadingMoney(const QString& text);

/// A number in its shortest plain form: no separators, no trailing zeros of the decimals
/// (1500 "1500", 1250.5 "1250.5", 0.1 + 0.2 "0.3"); at most 10 decimals, as values meet amounts.
QString shortest(double value);

}  // namespace fmt

namespace dates {

/// "mm/dd/yyyy"; the empty date (null) gives "".
QString text(const QDate& d);
QString text(const QDateTime& d);
/// "hh:mm:ss" (24-hour).
QString timeText(const QDateTime& d);
/// "mm/dd/yyyy hh:mm:ss".
QString dateTimeText(const QDateTime& d);
/// "yyyy/mm/dd", the form dates are compared in as text.
QString compareText(const QDate& d);
/// The month's English name and the year ("March 2024").
QString monthYearText(const QDate& d);

/// Reads "mm/dd/yyyy" (also "m/d/yyyy", optionally followed by a time "hh:mm[:ss[.zzz]]" and AM/PM),
/// "yyyy-mm-dd[ hh:mm:ss]" and the ISO form. The empty-date sentinels ("01/01/1900", "1/1/1900",
/// "12/30/1899", "1/1/1990"), the masked empty "  /  /    ", "NULL" and "" give the null date.
QDateTime parse(const QString& text);
QDate parseDate(const QString& text);

/// True for the texts the old program used for "no date".
bool isEmptySentinel(const QString& text);
/// True for the days those texts name (01/01/1900, 12/30/1899, 1/1/1990); the sentinel is the day at midnight.
bool isEmptySentinelDay(const QDate& d);

/// The empty date: the day a date picker holds, and a row stores, for "no date" (01/01/1900).
inline QDate emptyDay() { return QDate(1900, 1, 1); }
/// The empty date at midnight, as the pickers of date and time hold it.
inline QDateTime emptyDate() { return QDateTime(emptyDay(), QTime(0, 0)); }
/// The sentinel forms shown where a form or file prints the empty date.
inline QString emptyDateText() { return QStringLiteral("01/01/1900"); }

/// The exclusive bound of a period that ends on `lastDay` (the system's "lastDay 23:59:59.99"):
/// midnight of the next day; compare with `<`.
QDateTime periodEnd(const QDate& lastDay);
/// Midnight of the first day of a period; compare with `>=`.
QDateTime periodStart(const QDate& firstDay);

/// A date as a bound value: the null date gives a typed Null (stored as NULL, never as a sentinel).
QVariant toDb(const QDateTime& d);
QVariant toDb(const QDate& d);

}  // namespace dates

namespace twips {
/// Layout sizes of the screens are given in twips: 15 twips to a pixel, rounded to the nearest pixel
/// (halves away from zero; a size computed in twips may have a fraction or be negative).
constexpr int toPixels(double twips) { return int(twips / 15.0 + (twips < 0 ? -0.5 : 0.5)); }
constexpr int fromPixels(int pixels) { return pixels * 15; }
}  // namespace twips
