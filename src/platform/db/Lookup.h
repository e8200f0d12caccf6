// The one-query lookup: first row, column by name, a fixed default when no row comes back or the value is Null.
#pragma once

#include "Connection.h"

#include <source_location>

namespace db {

/// Every lookup runs its statement with the bound values on the shared connection and passes the
/// place it was called from as the caller, so an error of the statement names the calling function:
/// "function (file:line)" (callerText). The trailing `where` is for the compiler to fill in, never
/// for the call sites. Errors of the statement are raised.

/// The caller text of a call site: "function (file:line)", the file without its folders.
QString callerText(const std::source_location& where);

/// Answers the first row's `column`; `ifNone` when there is no row or the value is Null.
QVariant lookup(const QString& sql, const QVariantList& params, const QString& column, const QVariant& ifNone = {},
                const std::source_location& where = std::source_location::current());
/// As lookup(), converted to text (dates in the workstation's short form, numbers without noise).
QString lookupText(const QString& sql, const QVariantList& params, const QString& column, const QString& ifNone = {},
                   const std::source_location& where = std::source_location::current());
/// As lookup(), converted to a whole number; an unreadable value gives `ifNone`.
int lookupInt(const QString& sql, const QVariantList& params, const QString& column, int ifNone = 0,
              const std::source_location& where = std::source_location::current());
double lookupNumber(const QString& sql, const QVariantList& params, const QString& column, double ifNone = 0,
                    const std::source_location& where = std::source_location::current());
/// As lookup(), read as a truth value (0/1, True/False).
bool lookupFlag(const QString& sql, const QVariantList& params, const QString& column, bool ifNone = false,
                const std::source_location& where = std::source_location::current());
/// True when the statement returns at least one row.
bool lookupExists(const QString& sql, const QVariantList& params,
                  const std::source_location& where = std::source_location::current());

}  // namespace db
