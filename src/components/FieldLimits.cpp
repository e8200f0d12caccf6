// Column limits of text boxes and values.
#include "FieldLimits.h"

#include "ColumnWidths.h"

#include <QLineEdit>

namespace comp::fields {

void limitTo(QLineEdit* box, const QString& table, const QString& column) {
    const int width = database::columnWidth(table, column);
    if (width > 0) box->setMaxLength(width);
    dropNul(box);
}

void dropNul(QLineEdit* box) {
    static const char* const kDone = "phicDropsNul";
    if (box->property(kDone).toBool()) return;
    box->setProperty(kDone, true);
    QObject::connect(box, &QLineEdit::textChanged, box, [box](const QString& text) {
        if (!text.contains(QChar(0))) return;
        const int cursor = box->cursorPosition();
        const int before = int(text.left(cursor).count(QChar(0)));
        box->setText(QString(text).remove(QChar(0)));
        box->setCursorPosition(cursor - before);
    });
}

QString tooLong(const QString& label, const QString& value, const QString& table, const QString& column) {
    const int width = database::columnWidth(table, column);
    if (width <= 0 || value.size() <= width) return {};
    return QStringLiteral("The %1 can hold at most %2 characters.").arg(label).arg(width);
}

}  // namespace comp::fields
