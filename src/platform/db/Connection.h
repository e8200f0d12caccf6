// Connection: the program's one database connection over Qt SQL, on SQLite or PostgreSQL.
#pragma once

#include "Dialect.h"
#include "Recordset.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>
#include <functional>
#include <memory>
#include <unordered_map>

namespace db {

/// The eight databases of the hospital, reached as schemas by these names.
QStringList databaseNames();

/// Where the database lives. SQLite: a folder holding one file per database (`<Name>.db`) and the
/// small main file `phic.db` they are attached to (or all in memory);
/// PostgreSQL: libpq's own connection parameters (host, port, dbname, user, service); the password
/// comes from libpq's means (.pgpass, service file), never from the program's settings.
/// The session's defaults and the planner's costs are applied by the dialect when the connection opens
/// (Dialect::sessionSetup, Dialect::plannerCosts).
struct ConnectionSettings {
    Engine engine = Engine::SQLite;
    QString sqliteFolder;  // empty: in memory
    QString pgConnInfo;    // e.g. "host=127.0.0.1 port=5432 dbname=phic user=clerk"
    /// The database (one of databaseNames()) that a table name without a schema means.
    QString defaultDatabase = QStringLiteral("Medicare");
    /// Seconds a statement may run before the server cancels it (0: no limit). PostgreSQL only:
    /// SQLite runs in the program and has no such limit (it waits up to 10 s for a lock).
    int commandTimeout = 120;
};

/// The shared connection. Every statement binds its values (`?` placeholders); reads return a
/// client-side Recordset, writes answer the rows they touched. Errors raise DbError with the
/// statement (never the values), the driver's text and the caller's label.
/// A bound text holding U+0000 is refused before it reaches the driver, on both engines, with the
/// program's message (nothing of the statement runs); text boxes drop the character as it is typed
/// or pasted (comp::fields::limitTo).
/// A connection the server dropped (PostgreSQL restarted, the session ended) fails the statement that
/// found it, with the driver's text; the next action reopens it (reopen()), once, and runs. A statement
/// is never repeated by itself, and a transaction the loss cut short fails to its end.
class Connection {
public:
    static std::shared_ptr<Connection> open(const ConnectionSettings& settings);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    const Dialect& dialect() const { return dialect_; }
    Engine engine() const { return dialect_.engine(); }
    const ConnectionSettings& settings() const { return settings_; }

    /// Runs a SELECT (or any statement returning rows) and copies the whole result.
    Recordset query(const QString& sql, const QVariantList& params = {}, const QString& caller = {});
    /// As query(), a SELECT without values included running through its prepared query kept per
    /// statement text: a list statement read again and again is planned once, not at each read.
    Recordset keptQuery(const QString& sql, const QVariantList& params, const QString& caller);
    /// Runs a SELECT and hands each row to `row` as it is read (values as query() gives them), without
    /// copying the whole result: for lists of thousands of rows read into a list of their own.
    void forEachRow(const QString& sql, const QVariantList& params, const QString& caller,
                    const std::function<void(const QVariantList&)>& row);
    /// Runs a statement that returns no rows; answers the number of rows it affected.
    int execute(const QString& sql, const QVariantList& params = {}, const QString& caller = {});
    /// Runs an INSERT into a table whose first column is its identity key and answers the new key.
    qint64 insert(const QString& sql, const QVariantList& params = {}, const QString& caller = {});
    /// Calls a registered procedure by the name the system uses ("Medicare..Medic_X", any case).
    Recordset call(const QString& procedure, const QVariantList& args = {});

    /// The server's current local date and time (Dialect::serverNow(), milliseconds kept).
    QDateTime serverTime(const QString& caller = {});

    /// True when the table exists ("Medicare", "tbMedPatient").
    bool tableExists(const QString& schema, const QString& table);

    /// A description of the database for the class libraries and the status bar; holds no secret.
    QString connectionString() const;
    QString serverName() const;

    /// Where one of the eight databases lives, for messages: "the database file /data/Password.db"
    /// (SQLite), "the schema password of the database phic" (PostgreSQL).
    QString location(const QString& database) const;

    /// Closes the driver's connection and opens it again with the session's setup (the attached
    /// files, the default database, the timeout). The one place the connection is made anew: the next
    /// action after a lost connection calls it. Whatever is kept per driver connection (prepared
    /// statements) is dropped here, before the old connection closes. An in-memory SQLite database
    /// (tests) starts empty again.
    void reopen();

    bool isOpen() const;
    QSqlDatabase handle() const;

    /// Runs before every statement: a connection the server dropped is reopened here (outside a
    /// transaction; inside one, the statement fails: the server has rolled the transaction back).
    void ensureOpen(const QString& sql, const QString& caller);
    /// Raises the DbError of a failed statement, carrying the driver's text; a lost connection is
    /// told as such and left for the next action to reopen.
    [[noreturn]] void statementFailed(const QSqlError& error, const QString& sql, const QString& caller);
    /// Commit generations (db::schema, the marks of the eight databases): while on, the connection notes
    /// which of the eight databases the statements of a transaction write (INSERT, UPDATE, DELETE,
    /// REPLACE by the table they name; a bare name is the default database's), and a transaction that
    /// wrote two or more raises their marks' generations in its commit (schema::raiseGenerations).
    /// db::schema::upgrade turns it on once the marks carry generations.
    void setCommitGenerations(bool on) { generations_ = on; }
    bool commitGenerations() const { return generations_; }
    /// The databases (of databaseNames(), in that order) the open transaction's statements wrote so far.
    QStringList writtenDatabases() const;

    /// Forgets the statements kept prepared (a statement with bound values stays prepared under its
    /// text once it has run); call it when the connection closes or is opened again, as they belong to
    /// the session that prepared them.
    void clearStatementCache();

private:
    friend class Transaction;
    friend class Savepoint;
    explicit Connection(const ConnectionSettings& settings);
    void openDatabase();
    void connectDatabase(const QString& defaultDatabase);
    /// True when the connection the session had is gone (the driver closed it after the server dropped it).
    bool lost() const;
    /// Raises the error of a statement (or COMMIT) of a transaction whose connection was lost.
    [[noreturn]] void lostDuringSave(const QString& sql, const QString& caller) const;
    [[noreturn]] void fail(const QString& what, const QString& sql, const QString& driverText,
                           const QString& caller) const;
    /// Runs a statement and hands its query to `read` (which reads the result), then lets the result go.
    /// A statement with bound values runs through its prepared query, kept per statement text, so a
    /// statement run again costs one round trip to a server (no PREPARE and DEALLOCATE each time); one
    /// without values runs directly (PostgreSQL cannot prepare DDL, SET or BEGIN) unless `keep`.
    void run(const QString& sql, const QVariantList& params, const QString& caller,
             const std::function<void(QSqlQuery&)>& read, bool keep = false);
    Recordset readAll(const QString& sql, const QVariantList& params, const QString& caller, bool keep);

    /// The prepared statements by their text, each with the count of uses when it last ran; at most
    /// kSize, the one used longest ago making room.
    struct StatementCache {
        static constexpr int kSize = 100;
        struct Entry {
            QSqlQuery query;
            quint64 lastUse = 0;
            int writes = -1;  // the database the statement writes (index in databaseNames()), -1 none
        };
        std::unordered_map<QString, Entry> entries;
        quint64 uses = 0;
    };
    StatementCache statements_;

    ConnectionSettings settings_;
    Dialect dialect_;
    QString name_;
    QString defaultDatabase_;
    QString lostText_;  // the driver's text of the failure that found the connection lost
    int depth_ = 0;
    bool rollbackOnly_ = false;
    bool generations_ = false;
    quint32 written_ = 0;  // the databases the open transaction wrote, one bit each (databaseNames() order)
    /// The database a statement writes (index in databaseNames()), -1 for a read or a statement of
    /// another kind (DDL runs in schema steps, which raise every mark themselves).
    int writtenDatabase(const QString& sql) const;
};

/// The connection every statement of the program runs on (the current user's).
Connection& shared();
void setShared(std::shared_ptr<Connection> connection);
bool hasShared();

}  // namespace db
