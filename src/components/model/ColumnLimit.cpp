// The check of a value against its column's width.
#include "ColumnLimit.h"

#include "ColumnWidths.h"

namespace comp::fields {

QString tooLong(const QString& label, const QString& value, const QString& table, const QString& column) {
    const int width = database::columnWidth(table, column);
    if (width <= 0 || value.size() <= width) return {};
    return QStringLiteral("The %1 can hold at most %2 characters.").arg(label).arg(width);
}

}  // namespace comp::fields
