// Database errors: the statement or procedure, the driver's text and the caller, never the bound values.
#pragma once

#include "Errors.h"

#include <QString>

namespace db {

/// Raised by every failing statement, procedure call or transaction step.
class DbError : public AppError {
public:
    DbError(const QString& what, const QString& statement = {}, const QString& driverText = {},
            const QString& caller = {});
    QString statement() const { return statement_; }
    QString driverText() const { return driverText_; }
    QString caller() const { return caller_; }
    /// The text a message box shows: the driver's text (or the error) and the caller's label.
    QString message() const override;

private:
    QString statement_, driverText_, caller_;
};

}  // namespace db
