// The one-query lookup: first row, column by name, a fixed default when no row comes back or the value is Null.
#pragma once

#include "Connection.h"

namespace db {

/// Runs `sql` with its bound values on the shared connection and answers the first row's `column`;
/// `ifNone` when there is no row or the value is Null. Errors of the statement are raised.
QVariant lookup(const QString& sql, const QVariantList& params, const QString& column, const QVariant& ifNone = {});
/// As lookup(), converted to text (dates in the workstation's short form, numbers without noise).
QString lookupText(const QString& sql, const QVariantList& params, const QString& column, const QString& ifNone = {});
/// As lookup(), converted to a whole number; an unreadable value gives `ifNone`.
int lookupInt(const QString& sql, const QVariantList& params, const QString& column, int ifNone = 0);
double lookupNumber(const QString& sql, const QVariantList& params, const QString& column, double ifNone = 0);
/// As lookup(), read as a truth value (0/1, True/False).
bool lookupFlag(const QString& sql, const QVariantList& params, const QString& column, bool ifNone = false);
/// True when the statement returns at least one row.
bool lookupExists(const QString& sql, const QVariantList& params);
/// The first row of a registered procedure's answer, by column; `ifNone` for no row or Null.
QVariant lookupProc(const QString& procedure, const QVariantList& args, const QString& column, const QVariant& ifNone = {});

}  // namespace db
