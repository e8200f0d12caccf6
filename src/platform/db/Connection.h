// Connection: the program's one database connection over Qt SQL, on SQLite or PostgreSQL.
#pragma once

#include "Dialect.h"
#include "Recordset.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>
#include <functional>
#include <memory>
#include <unordered_map>

namespace db {

/// The eight databases of the hospital, reached as schemas by these names.
QStringList databaseNames();

/// Where the database lives. SQLite: a folder holding one file per database (or all in memory);
/// PostgreSQL: libpq's own connection parameters (host, port, dbname, user, service); the password
/// comes from libpq's means (.pgpass, service file), never from the program's settings.
/// The session's defaults are applied by the dialect when the connection opens (Dialect::sessionSetup).
struct ConnectionSettings {
    Engine engine = Engine::SQLite;
    QString sqliteFolder;   // empty: in memory
    QString pgConnInfo;     // e.g. "host=127.0.0.1 port=5432 dbname=phic user=clerk"
    /// The database (one of databaseNames()) that a table name without a schema means.
    QString defaultDatabase = QStringLiteral("Medicare");
    /// Seconds a statement may run before the server cancels it (0: no limit). PostgreSQL only:
    /// SQLite runs in the program and has no such limit (it waits up to 10 s for a lock).
    int commandTimeout = 120;
};

/// The shared connection. Every statement binds its values (`?` placeholders); reads return a
/// client-side Recordset, writes answer the rows they touched. Errors raise DbError with the
/// statement (never the values) and the caller's label.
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

    bool isOpen() const;
    QSqlDatabase handle() const;

    /// Forgets the statements kept prepared (a statement with bound values stays prepared under its
    /// text once it has run); call it when the connection closes or is opened again, as they belong to
    /// the session that prepared them.
    void clearStatementCache();

private:
    friend class Transaction;
    explicit Connection(const ConnectionSettings& settings);
    void openDatabase();
    [[noreturn]] void fail(const QString& what, const QString& sql, const QString& driverText, const QString& caller) const;
    /// Runs a statement and hands its query to `read` (which reads the result), then lets the result go.
    /// A statement with bound values runs through its prepared query, kept per statement text, so a
    /// statement run again costs one round trip to a server (no PREPARE and DEALLOCATE each time); one
    /// without values runs directly (PostgreSQL cannot prepare DDL, SET or BEGIN).
    void run(const QString& sql, const QVariantList& params, const QString& caller,
             const std::function<void(QSqlQuery&)>& read);

    /// The prepared statements by their text, each with the count of uses when it last ran; at most
    /// kSize, the one used longest ago making room.
    struct StatementCache {
        static constexpr int kSize = 100;
        struct Entry {
            QSqlQuery query;
            quint64 lastUse = 0;
        };
        std::unordered_map<QString, Entry> entries;
        quint64 uses = 0;
    };
    StatementCache statements_;

    ConnectionSettings settings_;
    Dialect dialect_;
    QString name_;
    int depth_ = 0;
    bool rollbackOnly_ = false;
};

/// The connection every statement of the program runs on (the current user's).
Connection& shared();
void setShared(std::shared_ptr<Connection> connection);
bool hasShared();

}  // namespace db
