// Number and date formats of the program.
#include "Formats.h"

#include <QRegularExpression>
#include <QVariant>
#include <cmath>

namespace fmt {

// Converts between text and the numbers, amounts and dates the program shows, reads and binds.
// number() writes by a digit pattern. Two readers go the other way: amount() takes the whole text
// or nothing, leadingNumberText() takes what the text begins with, and the ElseLeading functions
// try the first and fall back on the second. For dates, parse() turns the sentinels into the null
// date before parseNoSentinel() reads the rest, and toDb() binds an invalid date as a typed Null.
QString number(double value, const QString& pattern) {
    const int dot = pattern.indexOf(QLatin1Char('.'));
    const QString whole = dot < 0 ? pattern : pattern.left(dot);
    const QString frac = dot < 0 ? QString() : pattern.mid(dot + 1);
    const int required = int(frac.count(QLatin1Char('0')));
    const int decimals = int(frac.count(QLatin1Char('0')) + frac.count(QLatin1Char('#')));
    const bool grouping = whole.contains(QLatin1Char(','));
    const int minWhole = int(whole.count(QLatin1Char('0')));

    // The sign is taken after rounding, so -0.004 with two decimals becomes zero and gets no
    // minus.
    const double rounded = roundHalfAway(value, decimals);
    const bool negative = rounded < 0;
    QString digits = QString::number(std::fabs(rounded), 'f', decimals);
    QString intPart = decimals > 0 ? digits.left(digits.indexOf(QLatin1Char('.'))) : digits;
    QString fracPart = decimals > 0 ? digits.mid(digits.indexOf(QLatin1Char('.')) + 1) : QString();
    while (fracPart.size() > required && fracPart.endsWith(QLatin1Char('0'))) fracPart.chop(1);

    // A pattern without '0' in its whole part drops a zero there, so 0 by "#,###" gives an empty
    // text.
    if (intPart == QLatin1String("0") && minWhole == 0) intPart.clear();
    while (intPart.size() < minWhole) intPart.prepend(QLatin1Char('0'));
    if (grouping) {
        // Works from the right so that an insertion does not shift the places still to come:
        // 1234567 gets a comma at 4, then at 1, giving 1,234,567.
        for (int i = int(intPart.size()) - 3; i > 0; i -= 3) intPart.insert(i, QLatin1Char(','));
    }
    QString out = intPart;
    // The point stays even when all optional decimals were trimmed: 5 by "0.##" gives "5.".
    if (dot >= 0 && (!fracPart.isEmpty() || required > 0))
        out += QLatin1Char('.') + fracPart;
    else if (dot >= 0 && decimals > 0)
        out += QLatin1Char('.');
    return negative ? QLatin1Char('-') + out : out;
}

// Unlike amount() it does not check the grouping, so "1,2" reads 12; text that is no number
// without its commas reads 0.
double readNumber(const QString& text) {
    QString t = text.trimmed();
    t.remove(QLatin1Char(','));
    return t.toDouble();
}

namespace {
// The text of the number a text begins with ("1 250.5 kg" gives "1250.5"), empty when it begins with
// none: the one reading of leadingNumber() and leadingMoney().
QString leadingNumberText(const QString& raw) {
    // blanks, tabs and line ends are skipped wherever they stand ("1 250" reads 1250); this runs for
    // every cell read, so without a regular expression
    QString text = raw;
    text.removeIf([](QChar c) {
        return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n');
    });
    int i = 0;
    const int n = int(text.size());
    while (i < n && text[i].isSpace()) ++i;
    const int start = i;
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) ++i;
    bool digits = false, dot = false;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (c.isDigit() && c.unicode() < 128)
            digits = true;
        else if (c == QLatin1Char('.') && !dot)
            dot = true;
        else
            break;
    }
    // A sign or point alone is no number: "-." gives an empty text, while "2.5.1" stops at the
    // second point and gives "2.5".
    return digits ? text.mid(start, i - start) : QString();
}
}  // namespace

double leadingNumber(const QString& raw) {
    const QString number = leadingNumberText(raw);
    return number.isEmpty() ? 0 : number.toDouble();
}

Money leadingMoney(const QString& text) { return Money::fromText(leadingNumberText(text)); }

double amount(const QString& text, bool* ok) {
    // Commas must split the digits in threes: "1,250" passes, "1,25" fails. The whole part may be
    // missing (".5"), so this form alone would let "-" or "." through; the separate digit test
    // stops them.
    static const QRegularExpression form(QStringLiteral("^[-+]?(\\d{1,3}(,\\d{3})+|\\d+)?(\\.\\d*)?$"));
    static const QRegularExpression digit(QStringLiteral("\\d"));
    const QString t = text.trimmed();
    const bool good = !t.isEmpty() && form.match(t).hasMatch() && t.contains(digit);
    if (ok) *ok = good;
    return good ? QString(t).remove(QLatin1Char(',')).toDouble() : 0;
}

// "1,250.00" reads 1250, but "1,250.00 kg" is no amount and falls back to its leading number, 1.
double amountElseLeading(const QString& text) {
    bool ok = false;
    const double a = amount(text, &ok);
    return ok ? a : leadingNumber(text);
}

// amount() is called for its verdict alone; its double is dropped and Money reads the text itself.
Money amountMoney(const QString& text, bool* ok) {
    bool good = false;
    amount(text, &good);
    if (ok) *ok = good;
    return good ? Money::fromText(text) : Money();
}

Money amountElseLeadingMoney(const QString& text) {
    bool ok = false;
    const Money a = amountMoney(text, &ok);
    return ok ? a : leadingMoney(text);
}

QString shortest(double value) {
    QString s = QString::number(value, 'f', 10);
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0'))) s.chop(1);
        if (s.endsWith(QLatin1Char('.'))) s.chop(1);
    }
    // A tiny negative such as -0.00000000001 is trimmed down to "-0".
    if (s == QLatin1String("-0")) s = QStringLiteral("0");
    return s;
}

}  // namespace fmt

namespace dates {

QString text(const QDate& d) {
    if (!d.isValid()) return {};
    // the digits are written directly: a list of thousands of rows writes two dates a row, and Qt's
    // formatting by pattern goes through the calendar and the locale each time; a year beyond four
    // digits (or before year 1) is left to Qt
    const int year = d.year();
    if (year < 1 || year > 9999) return d.toString(QStringLiteral("MM/dd/yyyy"));
    const auto digit = [](int n) { return QChar(u'0' + n); };
    const int month = d.month(), day = d.day();
    const QChar out[] = {digit(month / 10),     digit(month % 10), QChar(u'/'),        digit(day / 10),
                         digit(day % 10),       QChar(u'/'),       digit(year / 1000), digit(year / 100 % 10),
                         digit(year / 10 % 10), digit(year % 10)};
    return QString(out, 10);
}
QString text(const QDateTime& d) { return d.isValid() ? text(d.date()) : QString(); }
QString timeText(const QDateTime& d) { return d.isValid() ? d.toString(QStringLiteral("HH:mm:ss")) : QString(); }
QString dateTimeText(const QDateTime& d) {
    return d.isValid() ? d.toString(QStringLiteral("MM/dd/yyyy HH:mm:ss")) : QString();
}
QString compareText(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("yyyy/MM/dd")) : QString(); }
// a date's own formatting names the months in English, whatever the locale
QString monthYearText(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("MMMM yyyy")) : QString(); }

namespace {
// Reads a sentinel day as an ordinary date. isEmptySentinel() relies on that, and calling parse()
// there instead would recurse without end.
QDateTime parseNoSentinel(const QString& raw) {
    const QString t = raw.trimmed();
    if (t.isEmpty()) return {};
    static const QRegularExpression mdy(
        QStringLiteral("^(\\d{1,2})/(\\d{1,2})/"
                       "(\\d{4})(?:\\s+(\\d{1,2}):(\\d{2})(?::(\\d{2})(?:\\.(\\d{1,3}))?)?\\s*([AaPp][Mm])?)?$"));
    static const QRegularExpression iso(
        QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})(?:[T ](\\d{2}):(\\d{2})(?::(\\d{2})(?:\\.(\\d{1,6}))?)?)?$"));
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, se = 0, ms = 0;
    QString ampm;
    if (const auto m = mdy.match(t); m.hasMatch()) {
        mo = m.captured(1).toInt();
        d = m.captured(2).toInt();
        y = m.captured(3).toInt();
        // Groups that did not match are empty and read 0, so a date without a time falls at
        // midnight.
        h = m.captured(4).toInt();
        mi = m.captured(5).toInt();
        se = m.captured(6).toInt();
        // Padding on the right makes ".5" 500 milliseconds, not 5.
        ms = m.captured(7).leftJustified(3, QLatin1Char('0')).toInt();
        ampm = m.captured(8).toUpper();
    } else if (const auto i = iso.match(t); i.hasMatch()) {
        y = i.captured(1).toInt();
        mo = i.captured(2).toInt();
        d = i.captured(3).toInt();
        h = i.captured(4).toInt();
        mi = i.captured(5).toInt();
        se = i.captured(6).toInt();
        // Digits beyond the third are cut, not rounded: ".123987" gives 123.
        ms = i.captured(7).left(3).leftJustified(3, QLatin1Char('0')).toInt();
    } else {
        return {};
    }
    // 1 PM becomes 13 and 12 PM stays 12; 12 AM becomes 0.
    if (ampm == QLatin1String("PM") && h < 12) h += 12;
    if (ampm == QLatin1String("AM") && h == 12) h = 0;
    const QDate date(y, mo, d);
    const QTime time(h, mi, se, ms);
    // The patterns only count digits, so 02/30/2024 or an hour of 25 is turned away here.
    if (!date.isValid() || !time.isValid()) return {};
    return QDateTime(date, time);
}
}  // namespace

bool isEmptySentinel(const QString& raw) {
    QString s = raw.trimmed();
    if (s.isEmpty() || s.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0) return true;
    // The masked empty date is down to its two slashes once the blanks are removed.
    if (s.remove(QLatin1Char(' ')) == QLatin1String("//")) return true;
    const QDateTime full = parseNoSentinel(raw);
    // "01/01/1900 08:30" is therefore a real date and time, while "01/01/1900" is empty.
    return full.isValid() && full.time() == QTime(0, 0) && isEmptySentinelDay(full.date());
}

bool isEmptySentinelDay(const QDate& d) {
    return d == emptyDay() || d == QDate(1899, 12, 30) || d == QDate(1990, 1, 1);
}

QDateTime parse(const QString& text) { return isEmptySentinel(text) ? QDateTime() : parseNoSentinel(text); }
QDate parseDate(const QString& text) { return parse(text).date(); }

// For 01/31/2024 this is 02/01/2024 00:00, so every moment of the last day stays below the bound.
QDateTime periodEnd(const QDate& lastDay) { return QDateTime(lastDay.addDays(1), QTime(0, 0)); }
QDateTime periodStart(const QDate& firstDay) { return QDateTime(firstDay, QTime(0, 0)); }

// Only an invalid date becomes Null; a valid sentinel day such as emptyDay() is bound as that day.
QVariant toDb(const QDateTime& d) { return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDateTime)); }
QVariant toDb(const QDate& d) { return toDb(d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime()); }

}  // namespace dates
