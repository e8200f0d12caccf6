// The save paths' check of a value against the width of its column.
#pragma once

#include <QString>

namespace comp::fields {

/// The program's message when `value` holds more characters than the column: "The <label> can hold
/// at most N characters."; empty when it fits or the column has no width. Save paths ask it before
/// they write, so that no length error of the database driver reaches the user.
QString tooLong(const QString& label, const QString& value, const QString& table, const QString& column);

}  // namespace comp::fields
