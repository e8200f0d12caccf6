// The search windows' lists.
#include "ListSearch.h"

#include "Connection.h"

#include <QRegularExpression>

namespace db {

// The text is upper-cased here, so callers pass it as typed; empty text gives a bare %, which
// matches any value but NULL.
QString prefixPattern(const QString& text) { return text.toUpper() + QLatin1Char('%'); }
QString containsPattern(const QString& text) { return QLatin1Char('%') + text.toUpper() + QLatin1Char('%'); }

namespace {
QString withoutDashes(QString s) { return s.remove(QLatin1Char('-')); }
}  // namespace

// Only the search text, excluded prefix and filter are bound; table, column and order names go
// into the SQL as they stand, so they must come from the program. Each ? needs its value in
// st.params at the same position.
Statement listSearchStatement(const ListSearch& s, const QString& text, const QString& filter) {
    QStringList shown{s.key};
    for (const ListColumn& c : s.columns) {
        if (c.asStored)
            shown << c.column;
        else if (!c.orColumn.isEmpty())
            shown
                << QStringLiteral("COALESCE(%1, %2) AS %3").arg(c.column, c.orColumn, c.as.isEmpty() ? c.column : c.as);
        else
            shown << QStringLiteral("COALESCE(%1, '') AS %1").arg(c.column);
    }
    Statement st;
    QStringList matches;
    for (const SearchMatch& m : s.matches) {
        // LIKE on NULL is not true, so NULL is read as an empty string, and empty text still finds
        // the row. The key is compared bare.
        const QString column = m.column == s.key ? m.column : QStringLiteral("COALESCE(%1, '')").arg(m.column);
        switch (m.match) {
            case Match::Prefix:
                matches << QStringLiteral("UPPER(%1) LIKE ?").arg(column);
                st.params << prefixPattern(text);
                break;
            case Match::Contains:
                matches << QStringLiteral("UPPER(%1) LIKE ?").arg(column);
                st.params << containsPattern(text);
                break;
            case Match::PrefixAsStored:
                matches << QStringLiteral("%1 LIKE ?").arg(column);
                st.params << prefixPattern(text);
                break;
            // Dashes go from both sides: typed 12-3 becomes 123% and finds a stored 1-234.
            case Match::PrefixWithoutDashes:
                matches << QStringLiteral("REPLACE(%1, '-', '') LIKE ?").arg(column);
                st.params << prefixPattern(withoutDashes(text));
                break;
        }
    }
    QStringList where;
    if (!s.excludedKeyPrefix.isEmpty()) {
        where << QStringLiteral("SUBSTR(%1, 1, %2) <> ?").arg(s.key).arg(s.excludedKeyPrefix.size());
        // Its ? comes first in the WHERE, but the match values are already in the list, so it goes
        // in front: prefix X, a Contains match on ab and filter 7 bind as X, %AB%, 7.
        st.params.prepend(s.excludedKeyPrefix);
    }
    // AND binds tighter than OR: without the parentheses the other conditions would apply to one
    // match only.
    if (!matches.isEmpty()) where << QLatin1Char('(') + matches.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    if (!s.filterColumn.isEmpty() && !filter.trimmed().isEmpty()) {
        where << QStringLiteral("(COALESCE(TRIM(%1), '') = '' OR TRIM(%1) = ?)").arg(s.filterColumn);
        st.params << filter.trimmed();
    }
    st.sql = QStringLiteral("SELECT ") + shown.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + s.table;
    if (!where.isEmpty()) st.sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    if (!s.orderBy.isEmpty()) st.sql += QStringLiteral(" ORDER BY ") + s.orderBy.join(QStringLiteral(", "));
    if (s.limit > 0) st.sql += QStringLiteral(" LIMIT ") + QString::number(s.limit);
    return st;
}

Recordset runSearcherQuery(const QString& query, const QString& criteria) {
    const QString q = query.trimmed();
    // The word boundary keeps a procedure whose name merely starts with select on the call path
    // below.
    static const QRegularExpression select(QStringLiteral("^(SELECT|WITH)\\b"),
                                           QRegularExpression::CaseInsensitiveOption);
    if (select.match(q).hasMatch()) {
        QString sql = q;
        // The quoted marker goes first; otherwise '##' would become '?', a string literal instead
        // of a placeholder.
        sql.replace(QStringLiteral("'##'"), QStringLiteral("?"));
        sql.replace(QStringLiteral("##"), QStringLiteral("?"));
        // Counted in q, since sql has lost its markers: two markers bind criteria twice.
        const QVariantList params(q.count(QStringLiteral("##")), criteria);
        return shared().query(sql, params, QStringLiteral("frmSearcher"));
    }
    // a procedure call: its name, then its arguments separated by commas
    const qsizetype space = q.indexOf(QRegularExpression(QStringLiteral("\\s")));
    const QString name = space < 0 ? q : q.left(space);
    QVariantList args;
    if (space >= 0) {
        // For example, 'O''Brien', ##, 5 gives O'Brien, the criteria and the text 5; an empty
        // piece adds no argument.
        for (QString arg : q.mid(space + 1).split(QLatin1Char(','))) {
            arg = arg.trimmed();
            if (arg == QLatin1String("'##'") || arg == QLatin1String("##"))
                args << criteria;
            else if (arg.size() >= 2 && arg.startsWith(QLatin1Char('\'')) && arg.endsWith(QLatin1Char('\'')))
                args << arg.mid(1, arg.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
            else if (!arg.isEmpty())
                args << arg;
        }
    }
    return shared().call(name, args);
}

}  // namespace db
