// The widths of the program's text columns, read from its schema scripts: the one place the screens
// and the save paths learn how many characters a column holds.
#pragma once

#include <QHash>
#include <QString>

namespace db {
class Connection;
}

namespace database {

/// How many characters the text column `column` of `table` ("Schema.tbName") holds once every schema
/// step has run: the n of its VARCHAR(n) or CHAR(n), the last widening step's when one widens it;
/// 0 when the column has no width (TEXT, numbers, timestamps). Names are compared whatever their case;
/// a bare table name is Medicare's.
/// A table or column the schema does not declare is a mistake of the program: db::DbError.
int columnWidth(const QString& table, const QString& column);

/// Every column the schema scripts declare, "schema.table.column" in lower case → its width as
/// columnWidth() answers it (0 for a column without one).
QHash<QString, int> columnWidths();

/// The widths of a script's text alone, for checking the reading itself: CREATE TABLE columns,
/// ALTER TABLE … ADD COLUMN and ALTER TABLE … ALTER COLUMN … TYPE, later statements winning.
QHash<QString, int> columnWidthsOf(const QStringList& scripts);

/// Runs a schema script (Schema's runScript) where a statement "ALTER TABLE t ALTER COLUMN c TYPE x"
/// widens a column through Dialect::widenColumn: PostgreSQL alters the column, SQLite (which keeps no
/// width) runs nothing for it. A script without such a statement runs exactly as runScript runs it.
void runSchemaScript(db::Connection& c, const QString& script, const QString& caller);

}  // namespace database
