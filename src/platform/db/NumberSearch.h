// The conditions of the lists' searches by a beginning (a number's, or a name's as the lists show it),
// written so that both engines can read an index.
#pragma once

#include <QString>
#include <QVariantList>

namespace db {

class Dialect;

/// " AND <column> ... " matching the rows whose `column` starts with `text` (compared in capitals),
/// its values appended to `params`. When `text` starts with digits, their range comes first
/// (`column >= '0999' AND column < '1'`), which an index answers; the LIKE keeps the exact match.
QString numberPrefixCondition(const QString& column, const QString& text, QVariantList& params);

/// The smallest digit string above every string that starts with `digits` ("1009" -> "101"); empty
/// when there is none ("999").
QString nextDigitPrefix(QString digits);

/// The last name as the name searches compare it and the last-name indexes hold it (schema step 62):
/// without its blanks, in capitals, in code-point order. `column` is a column of the program.
QString lastNameKey(const Dialect& d, const QString& column);

/// A condition on the last name `lastName` that every row meets whose shown name
/// (personname::displaySql of that last name and any given names) starts with `text` in capitals,
/// `text` being the start of a LIKE pattern ('%' and '_' match anything): a range of lastNameKey,
/// which its index answers, its two values appended to `params`. Empty when the text bounds no last
/// name (it starts with a wildcard or a comma).
QString lastNameRange(const Dialect& d, const QString& lastName, const QString& text, QVariantList& params);

/// "(... UPPER(<name>) LIKE ?)": the rows whose shown name `name` (personname::displaySql of
/// `lastName` and given names) starts with `text` in capitals, lastNameRange first.
QString namePrefixMatch(const Dialect& d, const QString& name, const QString& lastName, const QString& text,
                        QVariantList& params);

/// " AND (...)": the lists' search of a text that does not start with a digit: the rows whose shown
/// name `name` (as namePrefixMatch) or whose number `numberColumn` starts with `text` in capitals.
/// No number that starts with a digit can match such a text, so the number is read through the two
/// ranges of its index outside the digits (`< '0'`, `>= ':'`), mostly empty.
QString nameOrNumberCondition(const Dialect& d, const QString& name, const QString& lastName,
                              const QString& numberColumn, const QString& text, QVariantList& params);

}  // namespace db
