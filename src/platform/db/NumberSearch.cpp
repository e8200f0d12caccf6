// The conditions of the lists' searches by a beginning.
#include "NumberSearch.h"

#include "Dialect.h"

namespace db {

QString nextDigitPrefix(QString digits) {
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        if (digits.at(i) != QLatin1Char('9')) {
            digits[i] = QChar(digits.at(i).unicode() + 1);
            return digits.left(i + 1);
        }
    }
    return {};
}

QString numberPrefixCondition(const QString& column, const QString& text, QVariantList& params) {
    const QString upper = text.trimmed().toUpper();
    QString sql;
    qsizetype n = 0;
    while (n < upper.size() && upper.at(n).isDigit()) ++n;
    if (n > 0) {
        const QString digits = upper.left(n);
        sql += QStringLiteral(" AND %1 >= ?").arg(column);
        params << digits;
        if (const QString next = nextDigitPrefix(digits); !next.isEmpty()) {
            sql += QStringLiteral(" AND %1 < ?").arg(column);
            params << next;
        }
    }
    sql += QStringLiteral(" AND UPPER(%1) LIKE ?").arg(column);
    params << upper + QLatin1Char('%');
    return sql;
}

namespace {

// The start of a LIKE pattern that is compared character by character: up to its first wildcard, or
// backslash (PostgreSQL's escape), or half of a character outside the basic plane.
QString literalStart(const QString& pattern) {
    qsizetype n = 0;
    while (n < pattern.size()) {
        const QChar c = pattern.at(n);
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\') || c.isSurrogate()) break;
        ++n;
    }
    return pattern.left(n);
}

// The smallest text above every text that starts with `prefix`, in code-point order; empty when there
// is none. A last character that has no successor in the plane (U+D7FF, U+FFFF) is dropped first.
QString successor(QString prefix) {
    while (!prefix.isEmpty()) {
        const char16_t last = prefix.back().unicode();
        prefix.chop(1);
        if (last != 0xD7FF && last != 0xFFFF) return prefix + QChar(char16_t(last + 1));
    }
    return {};
}

}  // namespace

QString lastNameKey(const Dialect& d, const QString& column) {
    return d.codePointOrder(QStringLiteral("UPPER(TRIM(%1))").arg(column));
}

// The shown name is the trimmed last name, a comma, then the given names after a blank: "LAST, GIVEN",
// "LAST," without given names, ", GIVEN" without a last name, "" without both. So a text without a
// comma starts the last name itself (a name without a last name starts with the comma), and the text
// before a first comma is the whole last name (or its start up to a comma of its own).
QString lastNameRange(const Dialect& d, const QString& lastName, const QString& text, QVariantList& params) {
    const QString start = literalStart(text.trimmed().toUpper());
    const qsizetype comma = start.indexOf(QLatin1Char(','));
    const QString from = comma < 0 ? start : start.left(comma);
    if (from.isEmpty()) return {};
    // before the comma: the last name is `from`, or `from` then a character below '-' (a comma)
    const QString to = comma < 0 ? successor(from) : from + QLatin1Char('-');
    const QString key = lastNameKey(d, lastName);
    params << from;
    if (to.isEmpty()) return QStringLiteral("%1 >= ?").arg(key);
    params << to;
    return QStringLiteral("%1 >= ? AND %1 < ?").arg(key);
}

QString namePrefixMatch(const Dialect& d, const QString& name, const QString& lastName, const QString& text,
                        QVariantList& params) {
    const QString range = lastNameRange(d, lastName, text, params);
    params << text.trimmed().toUpper() + QLatin1Char('%');
    const QString like = QStringLiteral("UPPER(%1) LIKE ?").arg(name);
    return range.isEmpty() ? QStringLiteral("(%1)").arg(like) : QStringLiteral("(%1 AND %2)").arg(range, like);
}

QString nameOrNumberCondition(const Dialect& d, const QString& name, const QString& lastName,
                              const QString& numberColumn, const QString& text, QVariantList& params) {
    const QString upper = text.trimmed().toUpper();
    QString sql = QStringLiteral(" AND (") + namePrefixMatch(d, name, lastName, upper, params);
    const QString like = QStringLiteral("UPPER(%1) LIKE ?").arg(numberColumn);
    const QString pattern = upper + QLatin1Char('%');
    if (literalStart(upper).isEmpty()) {
        // a wildcard first: any number may match
        sql += QStringLiteral(" OR %1").arg(like);
        params << pattern;
    } else {
        // one arm per range, so that each engine reads each through the index; the ranges are in the
        // number column's own order, the code-point order of SQLite and of PostgreSQL's C and C.UTF-8
        sql += QStringLiteral(" OR (%1 < '0' AND %2) OR (%1 >= ':' AND %2)").arg(numberColumn, like);
        params << pattern << pattern;
    }
    return sql + QLatin1Char(')');
}

}  // namespace db
