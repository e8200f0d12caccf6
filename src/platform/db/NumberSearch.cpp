// The condition of a search by a number's beginning.
#include "NumberSearch.h"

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

}  // namespace db
