// The search windows' lists: a typed description of a table searched by a typed text, and the one
// statement, for both engines, that lists its rows.
#pragma once

#include "Recordset.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <utility>

namespace db {

/// How the search text meets a column. The text is a bound value; pattern characters typed ('%', '_')
/// act as patterns, as in the system's own pickers.
enum class Match {
    Prefix,               ///< the column starts with the text, both in capitals ("SAN" finds "San Jose")
    Contains,             ///< the column holds the text anywhere, both in capitals
    PrefixAsStored,       ///< the column as stored starts with the text in capitals (codes of digits)
    PrefixWithoutDashes,  ///< the column without its dashes starts with the text without its dashes
};

/// One column the search text is matched against.
struct SearchMatch {
    QString column;
    Match match = Match::Prefix;
};

/// One column the list shows after the row's code. Null shows as blank text, unless `orColumn` is given
/// (Null shows that column's value) or `asStored` (dates and numbers stay as stored).
struct ListColumn {
    ListColumn(QString column, QString orColumn = {}, QString as = {}, bool asStored = false)
        : column(std::move(column)), orColumn(std::move(orColumn)), as(std::move(as)), asStored(asStored) {}

    QString column;
    QString orColumn;
    /// The heading name of a column read through `orColumn` ("" for `column`).
    QString as;
    bool asStored = false;
};

/// A searched list: the rows of `table` (a table of the program) that meet any of `matches`, as `key`
/// then `columns`, ordered by `orderBy`, at most `limit` rows (0: all). The key is read and matched as
/// stored; the other columns are matched with Null as blank text.
struct ListSearch {
    QString table;
    QString key;
    QList<ListColumn> columns;
    QList<SearchMatch> matches;
    QStringList orderBy;
    /// With a caller's filter: only the rows whose `filterColumn` (blanks trimmed) is the filter or blank.
    QString filterColumn;
    /// Rows whose key starts with this text are not listed (the classification nodes of a code table).
    QString excludedKeyPrefix;
    int limit = 0;
};

/// A statement and its bound values.
struct Statement {
    QString sql;
    QVariantList params;
};

/// The pattern of a typed text's start: the text in capitals followed by '%'.
QString prefixPattern(const QString& text);
/// The pattern of a typed text anywhere: the text in capitals between two '%'.
QString containsPattern(const QString& text);

/// The statement that lists the rows of `s` for the typed `text` and the caller's `filter`; every
/// value is bound.
Statement listSearchStatement(const ListSearch& s, const QString& text, const QString& filter = {});

/// The rows of a search window opened on a caller's query: a statement (SELECT or WITH) or a procedure
/// call with its arguments separated by commas; the typed criteria are bound at each "##" marker.
Recordset runSearcherQuery(const QString& query, const QString& criteria);

}  // namespace db
