// Database errors: the statement or procedure, the driver's text and the caller, never the bound values.
#pragma once

#include "Errors.h"

#include <QString>

namespace db {

/// Raised by every failing statement, procedure call or transaction step.
class DbError : public AppError {
public:
    /// `lead`: the program's own sentence that a message box shows before the driver's text (e.g. the
    /// database file that cannot be opened); empty for a failed statement, whose driver text says it all.
    DbError(const QString& what, const QString& statement = {}, const QString& driverText = {},
            const QString& caller = {}, const QString& lead = {});
    QString statement() const { return statement_; }
    QString driverText() const { return driverText_; }
    QString caller() const { return caller_; }
    /// The text a message box shows: the program's sentence (when there is one), the driver's text (or
    /// the error) and the caller's label.
    QString message() const override;

private:
    QString statement_, driverText_, caller_, lead_;
};

}  // namespace db
