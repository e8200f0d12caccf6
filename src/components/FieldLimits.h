// Text boxes and save paths that know how many characters their column holds.
#pragma once

#include <QString>

class QLineEdit;

namespace comp::fields {

/// Limits the box to the characters the column holds (QLineEdit::setMaxLength with
/// database::columnWidth); a column without a width (TEXT) leaves the box unlimited. The box also
/// drops U+0000 (dropNul).
void limitTo(QLineEdit* box, const QString& table, const QString& column);

/// The box drops the character U+0000 as it is typed, pasted or set (a text pasted from another
/// program may hold it; no database column stores it, and the connection refuses a value holding it).
void dropNul(QLineEdit* box);

/// The program's message when `value` holds more characters than the column: "The <label> can hold
/// at most N characters."; empty when it fits or the column has no width. Save paths ask it before
/// they write, so that no length error of the database driver reaches the user.
QString tooLong(const QString& label, const QString& value, const QString& table, const QString& column);

}  // namespace comp::fields
