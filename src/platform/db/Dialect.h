// Dialect: the one place where SQLite and PostgreSQL differ (identity, server time, locking, upsert, DDL types).
#pragma once

#include "Money.h"

#include <QString>
#include <QStringList>
#include <QVariant>

namespace db {

enum class Engine { SQLite, PostgreSQL };

/// Every engine difference of the program, one documented function each. No other file branches on the engine.
class Dialect {
public:
    explicit Dialect(Engine e) : engine_(e) {}
    Engine engine() const { return engine_; }
    bool isSQLite() const { return engine_ == Engine::SQLite; }

    /// SQL expression of the server's current local date and time (milliseconds kept).
    QString serverNow() const;
    /// SQL expression of the server's current date at midnight.
    QString serverToday() const;

    /// Column definition of a surrogate identity key.
    QString identityColumn() const;
    /// Type of a timestamp column.
    QString timestampType() const;

    /// The statements that set up a session once the connection is open: `defaultDatabase` (one of
    /// the eight, checked by the caller) is what a table name without a schema means (PostgreSQL's
    /// search path; SQLite attaches it first instead), `commandTimeout` the seconds a statement may
    /// run (PostgreSQL's statement_timeout; 0 no limit; SQLite has none). SQLite enforces foreign keys.
    QStringList sessionSetup(const QString& defaultDatabase, int commandTimeout) const;

    /// The statements that give the planner the cost of reading the database at the session's start.
    /// PostgreSQL's defaults price a page read out of order four times a page read in order (a spinning
    /// disk), so a statement bounded by a period or a claim's key is planned as a (parallel) scan of the
    /// whole table as soon as the table is large, and its cost grows with the hospital while its rows
    /// stay the same; the hospital's database lives on solid-state storage, mostly in memory, where the
    /// two cost nearly alike (random_page_cost 1.1). Nor does it compile a statement to machine code
    /// (jit_above_cost -1): it does so for any statement whose estimate passes a threshold, and a
    /// period's statement over large tables passes it while it runs in tens of milliseconds, less than
    /// the compiling takes. SQLite plans without costs: none.
    QStringList plannerCosts() const;
    /// The statements that have the session plan each prepared statement for its values while `on`, and
    /// then as before. PostgreSQL keeps one plan for any values once a statement has run five times, and
    /// a list's first page (`LIMIT ?`) kept so is planned as if for the whole answer: at 2,000,000 claims
    /// the Posted list's took 210 ms instead of 92–117. SQLite plans at each run: none.
    QString valuePlans(bool on) const;

    /// Suffix of a SELECT that locks the rows it reads until the transaction ends (number allocation).
    /// SQLite locks the whole file with an immediate transaction instead, so the suffix is empty there.
    QString forUpdate() const;
    /// The statement that keeps every other writer of `table` waiting until the transaction ends, readers
    /// going on: for a check of a table's rows that must hold until the transaction writes (no row to lock
    /// with forUpdate(), e.g. "the table is empty"). PostgreSQL locks the table in EXCLUSIVE mode; SQLite
    /// needs none (empty): its Transaction::Allocation already holds the write lock of every file.
    QString lockTableForWrite(const QString& table) const;
    /// The statement that opens a transaction; `immediate` takes the write lock at once (allocation).
    QString beginStatement(bool immediate) const;
    /// The statements that open a transaction changing the schema, holding the schema lock until it
    /// ends, so that two workstations creating or upgrading one database take turns: SQLite begins an
    /// exclusive transaction (every file locked, readers too); PostgreSQL begins and takes the
    /// program's transaction advisory lock (released by COMMIT or ROLLBACK, also when the session dies).
    QStringList beginSchemaChange() const;

    /// SQLite: the statement that gives one attached file (`database`, or "main") a rollback journal
    /// (journal_mode DELETE; it answers the mode now in force). A transaction across several files
    /// commits atomically only with a rollback journal and a main database that is a file (SQLite's
    /// super-journal), never with WAL. PostgreSQL: empty (the server commits atomically).
    QString rollbackJournal(const QString& database) const;

    /// True when a failed statement's error code (SQLSTATE) says the server ended the session
    /// (PostgreSQL: class 08, or 57P01-57P03: shut down, crashed, not accepting connections); the driver
    /// may not have noticed yet. SQLite has no server: never.
    bool endsSession(const QString& errorCode) const;
    /// True when the driver's error code says a value was longer than its column (PostgreSQL 22001;
    /// SQLite keeps no widths and never says so).
    bool valueTooLong(const QString& errorCode) const;

    /// Statement answering `n`, the number of tables of one database (`schema`, one bound value).
    /// SQLite reads the file's own catalogue, so an unreadable file fails here.
    QString tableCountQuery() const;

    /// Statement answering, a row per database (`db`, its name in lower case), `n` as tableCountQuery()
    /// answers it, `named` and `named2`, the numbers of the database's tables and views whose name is
    /// `table` and `table2` (as tableExistsQuery() finds them): every database's catalogue read in one
    /// statement. Bound values: `table`, `table2`. A database without a table may have no row.
    QString tableCountsAndNamedQuery() const;

    /// The program's one way to write a row that may already be there ("update, else insert"):
    /// INSERT INTO table (columns) VALUES (?, ...) ON CONFLICT (keys) DO UPDATE SET each column that is
    /// not a key; DO NOTHING when every column is a key (insert when absent). `columns` include the
    /// keys, bound in the order given; `keys` must be the table's primary key or a unique index.
    /// Only the columns given are written; the row's other columns keep their values.
    /// Both engines speak this form; it lives here so a third engine has one place to change.
    QString upsert(const QString& table, const QStringList& columns, const QStringList& keys) const;

    /// Replaces the DDL tokens of the schema files: @ID@ (identity key), @TS@ (timestamp). An index is
    /// written as PostgreSQL takes it, `CREATE INDEX [IF NOT EXISTS] name ON Schema.table (...)` (the
    /// index lives in its table's schema); SQLite takes the schema on the index's name instead
    /// (`Schema.name ON table`), which this writes for it.
    QString ddl(QString statement) const;

    /// The statements that widen a text column to `type` (e.g. "VARCHAR(150)"), keeping every row.
    /// PostgreSQL changes the column's type; SQLite does not enforce the width of a VARCHAR, so there
    /// it takes no statement.
    QStringList widenColumn(const QString& table, const QString& column, const QString& type) const;

    /// Converts a bound value to the form the engine stores: timestamps and dates as ISO text, truth
    /// values as 0/1, amounts (db::money) as their exact decimal text ("1234.50"), which PostgreSQL
    /// reads into its numeric column digit by digit and SQLite's numeric affinity stores as the number
    /// it writes; no amount reaches either engine as a double of the program's.
    QVariant bindValue(const QVariant& v) const;

    /// Converts a value read back to the program's type: SQLite keeps timestamps as ISO text
    /// ("yyyy-MM-dd HH:mm:ss.zzz"), which comes back as a date and time like PostgreSQL's.
    QVariant readValue(const QVariant& v) const;

    /// The statement that creates an index of a table ("Medicare.tbMedMember") under `name` on `columns`
    /// (column names or expressions, e.g. "REPLACE(MemberNumber, '-', '')"), unless it is there.
    /// SQLite names the index's database before its name and the table without one; PostgreSQL the
    /// other way round (an index lives in its table's schema).
    QString createIndex(const QString& table, const QString& name, const QStringList& columns) const;

    /// `expression` (a text) compared in code-point order, the order of its UTF-8 bytes, whatever the
    /// database's collation: SQLite compares so by default; PostgreSQL is given the "C" collation. An
    /// index of this same expression answers its ranges.
    QString codePointOrder(const QString& expression) const;

    /// Statement answering the rows of a table's existence check (`schema`.`table`), one bound value each.
    QString tableExistsQuery() const;

private:
    Engine engine_;
};

/// The one way an amount is bound to a statement or handed to a procedure: the value keeps its
/// centavos until the dialect binds it as exact decimal text. Bind amounts into amount columns (or
/// compare them with one); read them back with Recordset::money() or Money::fromVariant().
inline QVariant money(Money m) { return QVariant::fromValue(m); }

}  // namespace db
