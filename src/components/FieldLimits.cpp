// Column limits of text boxes and values.
#include "FieldLimits.h"

#include "ColumnWidths.h"

#include <QLineEdit>

namespace comp::fields {

void limitTo(QLineEdit* box, const QString& table, const QString& column) {
    const int width = database::columnWidth(table, column);
    if (width > 0) box->setMaxLength(width);
}

QString tooLong(const QString& label, const QString& value, const QString& table, const QString& column) {
    const int width = database::columnWidth(table, column);
    if (width <= 0 || value.size() <= width) return {};
    return QStringLiteral("The %1 can hold at most %2 characters.").arg(label).arg(width);
}

}  // namespace comp::fields
