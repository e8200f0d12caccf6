// The program's own errors and the one text a message box shows for any error.
#pragma once

#include <QString>
#include <stdexcept>

/// Base of the program's errors (database, report). message() is what a message box shows; what()
/// holds the same description in UTF-8 for logs.
class AppError : public std::runtime_error {
public:
    explicit AppError(const QString& what) : std::runtime_error(what.toStdString()) {}
    virtual QString message() const { return QString::fromStdString(what()); }
};

/// The text to show for an error: message() of the program's own errors, what() (UTF-8) of others.
QString errorText(const std::exception& e);
