// Connection: opening, attaching the eight databases, running statements.
#include "Connection.h"

#include "DbError.h"
#include "Procedures.h"

#include <QAtomicInteger>
#include <QDir>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>

namespace db {

QStringList databaseNames() {
    return {QStringLiteral("Medicare"), QStringLiteral("Patient_Data"), QStringLiteral("Billing"),
            QStringLiteral("Build_File"), QStringLiteral("Station"), QStringLiteral("Password"),
            QStringLiteral("Inventory"), QStringLiteral("REPORTS")};
}

namespace {
QAtomicInteger<int> counter;
std::shared_ptr<Connection>& current() {
    static std::shared_ptr<Connection> c;
    return c;
}
}  // namespace

Connection::Connection(const ConnectionSettings& settings)
    : settings_(settings), dialect_(settings.engine),
      name_(QStringLiteral("phic-%1").arg(counter.fetchAndAddRelaxed(1))) {}

std::shared_ptr<Connection> Connection::open(const ConnectionSettings& settings) {
    std::shared_ptr<Connection> c(new Connection(settings));
    c->openDatabase();
    return c;
}

Connection::~Connection() {
    clearStatementCache();
    {
        QSqlDatabase db = QSqlDatabase::database(name_, false);
        if (db.isOpen()) db.close();
    }
    QSqlDatabase::removeDatabase(name_);
}

void Connection::openDatabase() {
    QString defaultDatabase;
    for (const QString& name : databaseNames())
        if (name.compare(settings_.defaultDatabase, Qt::CaseInsensitive) == 0) defaultDatabase = name;
    if (defaultDatabase.isEmpty())
        fail(QStringLiteral("Cannot open the database"), {},
             QStringLiteral("unknown default database ") + settings_.defaultDatabase,
             QStringLiteral("Connection.open"));
    if (settings_.engine == Engine::SQLite) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db.setDatabaseName(QStringLiteral(":memory:"));
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
        if (!db.open()) fail(QStringLiteral("Cannot open the database"), {}, db.lastError().text(), QStringLiteral("Connection.open"));
        // The eight databases are attached to an empty in-memory main, so each is reached by its own name.
        // A name without a schema means the table of the database attached first: the default one.
        if (!settings_.sqliteFolder.isEmpty()) QDir().mkpath(settings_.sqliteFolder);
        QStringList names = databaseNames();
        names.move(names.indexOf(defaultDatabase), 0);
        for (const QString& name : names) {
            const QString file = settings_.sqliteFolder.isEmpty()
                                     ? QStringLiteral(":memory:")
                                     : QDir(settings_.sqliteFolder).filePath(name + QStringLiteral(".db"));
            execute(QStringLiteral("ATTACH DATABASE ? AS ") + name, {file}, QStringLiteral("Connection.open"));
        }
    } else {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name_);
        // libpq reads the whole connection text; the password comes from .pgpass or the service file.
        db.setConnectOptions(settings_.pgConnInfo);
        if (!db.open())
            fail(QStringLiteral("Cannot open the database"), {}, db.lastError().text(),
                 QStringLiteral("Connection.open"));
    }
    for (const QString& statement : dialect_.sessionSetup(defaultDatabase, settings_.commandTimeout))
        execute(statement, {}, QStringLiteral("Connection.open"));
}

bool Connection::isOpen() const { return QSqlDatabase::database(name_, false).isOpen(); }
QSqlDatabase Connection::handle() const { return QSqlDatabase::database(name_, false); }

void Connection::clearStatementCache() { statements_ = {}; }

void Connection::fail(const QString& what, const QString& sql, const QString& driverText, const QString& caller) const {
    throw DbError(what + QStringLiteral(": ") + driverText, sql, driverText, caller);
}

void Connection::run(const QString& sql, const QVariantList& params, const QString& caller,
                     const std::function<void(QSqlQuery&)>& read) {
    const auto failed = [&](const QSqlQuery& q) {
        return DbError(QStringLiteral("Statement failed: ") + q.lastError().text(), sql, q.lastError().text(), caller);
    };
    if (params.isEmpty()) {
        // statements without values run directly (PostgreSQL cannot prepare DDL, SET or BEGIN)
        QSqlQuery q(handle());
        q.setForwardOnly(true);
        if (!q.exec(sql)) throw failed(q);
        read(q);
        return;
    }
    auto it = statements_.entries.find(sql);
    if (it == statements_.entries.end()) {
        QSqlQuery q(handle());
        q.setForwardOnly(true);
        if (!q.prepare(sql)) throw failed(q);
        if (statements_.entries.size() >= StatementCache::kSize)
            statements_.entries.erase(
                std::min_element(statements_.entries.begin(), statements_.entries.end(),
                                 [](const auto& a, const auto& b) { return a.second.lastUse < b.second.lastUse; }));
        it = statements_.entries.emplace(sql, StatementCache::Entry{std::move(q)}).first;
    }
    it->second.lastUse = ++statements_.uses;
    QSqlQuery& q = it->second.query;
    for (int i = 0; i < params.size(); ++i) q.bindValue(i, dialect_.bindValue(params[i]));
    if (!q.exec()) throw failed(q);
    // the kept query lets its result go (SQLite ends the statement's read) however the reading ends
    struct Finish {
        QSqlQuery& q;
        ~Finish() { q.finish(); }
    } finish{q};
    read(q);
}

Recordset Connection::query(const QString& sql, const QVariantList& params, const QString& caller) {
    QStringList columns;
    QVector<QVariantList> rows;
    run(sql, params, caller, [&](QSqlQuery& q) {
        const QSqlRecord rec = q.record();
        for (int i = 0; i < rec.count(); ++i) columns << rec.fieldName(i);
        while (q.next()) {
            QVariantList row;
            row.reserve(columns.size());
            for (int i = 0; i < columns.size(); ++i) row << dialect_.readValue(q.value(i));
            rows << row;
        }
    });
    return Recordset(columns, rows);
}

int Connection::execute(const QString& sql, const QVariantList& params, const QString& caller) {
    int affected = 0;
    run(sql, params, caller, [&](QSqlQuery& q) { affected = q.numRowsAffected(); });
    return affected;
}

qint64 Connection::insert(const QString& sql, const QVariantList& params, const QString& caller) {
    qint64 key = 0;
    if (dialect_.isSQLite()) {
        run(sql, params, caller, [&](QSqlQuery& q) { key = q.lastInsertId().toLongLong(); });
        return key;
    }
    // PostgreSQL answers the key of an identity column through RETURNING.
    run(sql + QStringLiteral(" RETURNING *"), params, caller,
        [&](QSqlQuery& q) { key = q.next() ? q.value(0).toLongLong() : 0; });
    return key;
}

Recordset Connection::call(const QString& procedure, const QVariantList& args) {
    return ProcedureRegistry::instance().call(*this, procedure, args);
}

QDateTime Connection::serverTime(const QString& caller) {
    return query(QStringLiteral("SELECT ") + dialect_.serverNow() + QStringLiteral(" AS Now"), {},
                 caller.isEmpty() ? QStringLiteral("Connection.serverTime") : caller)
        .dateTime(QStringLiteral("Now"));
}

bool Connection::tableExists(const QString& schema, const QString& table) {
    return !query(dialect_.tableExistsQuery(), {schema, table}, QStringLiteral("Connection.tableExists")).isEmpty();
}

QString Connection::connectionString() const {
    if (settings_.engine == Engine::SQLite)
        return QStringLiteral("Provider=SQLite;Data Source=%1")
            .arg(settings_.sqliteFolder.isEmpty() ? QStringLiteral(":memory:") : settings_.sqliteFolder);
    // libpq parameters only: a password typed into the settings by mistake is never passed on
    QString info = settings_.pgConnInfo;
    info.replace(QRegularExpression(QStringLiteral("password\\s*=\\s*\\S+"), QRegularExpression::CaseInsensitiveOption),
                 QString());
    return QStringLiteral("Provider=PostgreSQL;%1").arg(info.simplified());
}

QString Connection::serverName() const {
    if (settings_.engine == Engine::SQLite) return QStringLiteral("(local)");
    const auto m = QRegularExpression(QStringLiteral("host\\s*=\\s*(\\S+)")).match(settings_.pgConnInfo);
    return m.hasMatch() ? m.captured(1) : QStringLiteral("localhost");
}

Connection& shared() {
    if (!current()) throw DbError(QStringLiteral("No database connection is open."));
    return *current();
}
void setShared(std::shared_ptr<Connection> connection) { current() = std::move(connection); }
bool hasShared() { return bool(current()); }

}  // namespace db
