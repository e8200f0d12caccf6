// Database errors.
#include "DbError.h"

namespace db {

DbError::DbError(const QString& what, const QString& statement, const QString& driverText, const QString& caller,
                 const QString& lead)
    : AppError(what), statement_(statement), driverText_(driverText), caller_(caller), lead_(lead) {}

QString DbError::message() const {
    // The error's own sentence stands in only when the driver gave no text; the lead is then left
    // out too.
    QString text = driverText_.isEmpty() ? QString::fromStdString(what()) : driverText_;
    if (!lead_.isEmpty() && !driverText_.isEmpty()) text = lead_ + QLatin1Char('\n') + text;
    // Added last, on its own line: lead "A", driver text "B" and caller "C" give "A", "B" and
    // "(C)" on three lines.
    if (!caller_.isEmpty()) text += QStringLiteral("\n(") + caller_ + QLatin1Char(')');
    return text;
}

}  // namespace db
