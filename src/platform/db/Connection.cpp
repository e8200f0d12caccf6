// Connection: opening, attaching the eight databases, running statements.
#include "Connection.h"

#include "DbError.h"
#include "Procedures.h"
#include "StorageFaults.h"

#include <QAtomicInteger>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>

namespace db {

QStringList databaseNames() {
    return {QStringLiteral("Medicare"),   QStringLiteral("Patient_Data"), QStringLiteral("Billing"),
            QStringLiteral("Build_File"), QStringLiteral("Station"),      QStringLiteral("Password"),
            QStringLiteral("Inventory"),  QStringLiteral("REPORTS")};
}

namespace {
QAtomicInteger<int> counter;
std::shared_ptr<Connection>& current() {
    static std::shared_ptr<Connection> c;
    return c;
}

/// Where the eight databases are stored, for messages: "the database folder /data" (SQLite on disk),
/// "the in-memory databases" (SQLite in memory), "the database server <host>" (PostgreSQL).
QString storageLocation(const ConnectionSettings& settings, const QString& serverName) {
    if (settings.engine == Engine::SQLite)
        return settings.sqliteFolder.isEmpty()
                   ? QStringLiteral("the in-memory databases")
                   : QStringLiteral("the database folder ") +
                         QDir::toNativeSeparators(QDir(settings.sqliteFolder).absolutePath());
    return QStringLiteral("the database server ") + serverName;
}
}  // namespace

Connection::Connection(const ConnectionSettings& settings)
    : settings_(settings),
      dialect_(settings.engine),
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
    for (const QString& name : databaseNames())
        if (name.compare(settings_.defaultDatabase, Qt::CaseInsensitive) == 0) defaultDatabase_ = name;
    if (defaultDatabase_.isEmpty())
        fail(QStringLiteral("Cannot open the database"), {},
             QStringLiteral("unknown default database ") + settings_.defaultDatabase,
             QStringLiteral("Connection.open"));
    QSqlDatabase db = QSqlDatabase::addDatabase(
        settings_.engine == Engine::SQLite ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL"), name_);
    if (settings_.engine == Engine::SQLite) {
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
        if (!settings_.sqliteFolder.isEmpty()) {
            QDir().mkpath(settings_.sqliteFolder);
            db.setDatabaseName(QDir(settings_.sqliteFolder).filePath(QStringLiteral("phic.db")));
        } else {
            db.setDatabaseName(QStringLiteral(":memory:"));
        }
    } else {
        // libpq reads the whole connection text; the password comes from .pgpass or the service file.
        db.setConnectOptions(settings_.pgConnInfo);
    }
    connectDatabase(defaultDatabase_);
}

void Connection::connectDatabase(const QString& defaultDatabase) {
    const QString caller = QStringLiteral("Connection.open");
    if (settings_.engine == Engine::SQLite && !settings_.sqliteFolder.isEmpty()) {
        // the folder first: SQLite makes each file's journal beside it at every save, so a folder the
        // program may not write fails every save (the driver's "attempt to write a readonly database")
        const QFileInfo folder(settings_.sqliteFolder);
        if (!folder.exists())
            fail(QStringLiteral("Cannot make ") + storageLocation(settings_, serverName()), {},
                 QStringLiteral("the program may not make it (see the permissions of the folder above it)"), caller);
        if (!folder.isDir())
            fail(QStringLiteral("Cannot use ") + storageLocation(settings_, serverName()), {},
                 QStringLiteral("it is a file, not a folder"), caller);
        if (!folder.isWritable())
            fail(QStringLiteral("Cannot use ") + storageLocation(settings_, serverName()), {},
                 QStringLiteral("the program may not write in it (see the folder's permissions); each database "
                                "file keeps its journal there while a save runs"),
                 caller);
        // a file the driver cannot open is refused by name with what is wrong with it (SQLite's own
        // text, "unable to open database file", names neither)
        for (const QString& name : QStringList{QStringLiteral("main")} + databaseNames()) {
            const QFileInfo file(
                QDir(settings_.sqliteFolder)
                    .filePath((name == QLatin1String("main") ? QStringLiteral("phic") : name) + QStringLiteral(".db")));
            if (!file.exists() && !file.isSymLink()) continue;
            if (file.isDir())
                fail(QStringLiteral("Cannot read ") + location(name), {},
                     QStringLiteral("it is a folder, not a database file"), caller);
            if (!file.exists())
                fail(QStringLiteral("Cannot read ") + location(name), {},
                     QStringLiteral("it is a link to a file that is not there"), caller);
            if (!file.isReadable())
                fail(QStringLiteral("Cannot read ") + location(name), {},
                     QStringLiteral("the program may not read it (see the file's permissions)"), caller);
            if (!file.isWritable())
                fail(QStringLiteral("Cannot use ") + location(name), {},
                     QStringLiteral("the program may not write it (see the file's permissions)"), caller);
        }
    }
    QSqlDatabase db = handle();
    if (!db.open()) {
        const QString where = settings_.engine == Engine::SQLite && !settings_.sqliteFolder.isEmpty()
                                  ? QStringLiteral("Cannot open ") + location(QStringLiteral("main"))
                                  : QStringLiteral("Cannot open the database");
        fail(where, {}, db.lastError().text(), caller);
    }
    if (settings_.engine == Engine::SQLite) {
        // The eight databases are attached to a main database, so each is reached by its own name; a
        // name without a schema means the table of the database attached first: the default one.
        // On disk the main database is the file phic.db (it holds no table) and every file keeps a
        // rollback journal: a transaction across files then commits atomically (SQLite's super-journal),
        // which it does not with an in-memory main database or WAL. In memory (tests) nothing is kept.
        const bool onDisk = !settings_.sqliteFolder.isEmpty();
        QStringList names = databaseNames();
        names.move(names.indexOf(defaultDatabase), 0);
        for (const QString& name : names) {
            const QString file = onDisk ? QDir(settings_.sqliteFolder).filePath(name + QStringLiteral(".db"))
                                        : QStringLiteral(":memory:");
            QSqlQuery q(db);
            q.prepare(QStringLiteral("ATTACH DATABASE ? AS ") + name);
            q.addBindValue(file);
            if (!q.exec()) fail(QStringLiteral("Cannot read ") + location(name), {}, q.lastError().text(), caller);
        }
        if (onDisk) {
            for (const QString& name : QStringList{QStringLiteral("main")} + names) {
                // reading the file's catalogue fails on a file that is not a database or cannot be read
                QSqlQuery q(db);
                if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM %1.sqlite_master").arg(name)))
                    fail(QStringLiteral("Cannot read ") + location(name), {}, q.lastError().text(), caller);
                q.finish();
                if (!q.exec(dialect_.rollbackJournal(name)) || !q.next())
                    fail(QStringLiteral("Cannot use ") + location(name), {}, q.lastError().text(), caller);
                const QString mode = q.value(0).toString();
                if (mode.compare(QLatin1String("delete"), Qt::CaseInsensitive) != 0)
                    fail(QStringLiteral("Cannot use ") + location(name), {},
                         QStringLiteral("it keeps the journal mode '%1' instead of a rollback journal (another "
                                        "program may be using it)")
                             .arg(mode),
                         caller);
            }
        }
    }
    for (const QString& statement : dialect_.sessionSetup(defaultDatabase, settings_.commandTimeout))
        execute(statement, {}, caller);
    for (const QString& statement : dialect_.plannerCosts()) execute(statement, {}, caller);
}

void Connection::reopen() {
    // Anything kept per driver connection (prepared statements) is dropped here, before the old one closes.
    clearStatementCache();
    {
        QSqlDatabase db = handle();
        db.close();
    }
    depth_ = 0;
    rollbackOnly_ = false;
    written_ = 0;
    lostText_.clear();
    connectDatabase(defaultDatabase_);
}

QString Connection::location(const QString& database) const {
    if (settings_.engine == Engine::SQLite) {
        if (settings_.sqliteFolder.isEmpty()) return QStringLiteral("the in-memory database ") + database;
        const QString file = database == QLatin1String("main") ? QStringLiteral("phic") : database;
        return QStringLiteral("the database file ") +
               QDir::toNativeSeparators(QDir(settings_.sqliteFolder).absoluteFilePath(file + QStringLiteral(".db")));
    }
    const auto m = QRegularExpression(QStringLiteral("dbname\\s*=\\s*(\\S+)")).match(settings_.pgConnInfo);
    return m.hasMatch() ? QStringLiteral("the schema %1 of the database %2").arg(database.toLower(), m.captured(1))
                        : QStringLiteral("the schema %1").arg(database.toLower());
}

bool Connection::isOpen() const { return QSqlDatabase::database(name_, false).isOpen(); }
QSqlDatabase Connection::handle() const { return QSqlDatabase::database(name_, false); }

bool Connection::lost() const { return !handle().isOpen(); }

void Connection::ensureOpen(const QString& sql, const QString& caller) {
    if (!lost()) return;
    if (depth_ > 0) lostDuringSave(sql, caller);
    try {
        reopen();
    } catch (const DbError& e) {
        throw DbError(
            QStringLiteral("The connection to the database was lost and cannot be made again: ") + e.driverText(), sql,
            e.driverText(), caller,
            QStringLiteral("The connection to the database was lost and cannot be made again."));
    }
}

void Connection::lostDuringSave(const QString& sql, const QString& caller) const {
    const QString reason = lostText_.isEmpty() ? QStringLiteral("the connection to the database is closed") : lostText_;
    throw DbError(
        QStringLiteral("The connection to the database was lost during this save; none of it was kept: ") + reason, sql,
        reason, caller,
        QStringLiteral("The connection to the database was lost during this save; none of it was kept."));
}

void Connection::statementFailed(const QSqlError& error, const QString& sql, const QString& caller) {
    QString text = error.text().trimmed();
    if (text.isEmpty()) text = handle().lastError().text().trimmed();
    if (!lost() && dialect_.endsSession(error.nativeErrorCode())) {
        // the server ended the session before the driver noticed: the connection is closed here
        QSqlDatabase db = handle();
        db.close();
    }
    if (lost()) {
        // not repeated: the action that found the connection gone fails; the next action reopens it
        if (text.isEmpty()) text = QStringLiteral("the server closed the connection");
        lostText_ = text;
        throw DbError(QStringLiteral("The connection to the database was lost: ") + text, sql, text, caller,
                      QStringLiteral("The connection to the database was lost; this action was not completed. "
                                     "The next one connects again."));
    }
    if (dialect_.valueTooLong(error.nativeErrorCode())) {
        // the screens limit their boxes to the columns; a value that still does not fit is told in the
        // program's words (the driver's text names a column type, not the field the clerk typed in)
        qWarning("%s: %s", qPrintable(caller), qPrintable(text));
        throw DbError(QStringLiteral("A value is longer than the database can hold; nothing of it was written. "
                                     "Shorten it and try again."),
                      sql, {}, caller);
    }
    if (text.isEmpty()) text = QStringLiteral("the database driver gave no reason");
    // full or unwritable storage is told in words, with the folder (or server) it concerns; the
    // driver's text follows
    QString lead;
    if (storageFull(settings_.engine, error.nativeErrorCode()))
        lead = settings_.engine == Engine::SQLite
                   ? QStringLiteral(
                         "The disk that holds %1 is full; this action was not completed. Free space "
                         "on that disk, then try again.")
                         .arg(storageLocation(settings_, serverName()))
                   : QStringLiteral(
                         "The disk of %1 is full; this action was not completed. Ask the server's "
                         "administrator to free space on it, then try again.")
                         .arg(storageLocation(settings_, serverName()));
    else if (storageReadOnly(settings_.engine, error.nativeErrorCode()))
        lead = QStringLiteral(
                   "The program may not write in %1 or its database files (see their permissions); "
                   "this action was not completed.")
                   .arg(storageLocation(settings_, serverName()));
    if (!lead.isEmpty()) {
        qWarning("%s: %s", qPrintable(caller), qPrintable(text));
        throw DbError(lead + QLatin1Char(' ') + text, sql, text, caller, lead);
    }
    throw DbError(QStringLiteral("Statement failed: ") + text, sql, text, caller);
}

void Connection::clearStatementCache() { statements_ = {}; }

void Connection::fail(const QString& what, const QString& sql, const QString& driverText, const QString& caller) const {
    throw DbError(what + QStringLiteral(": ") + driverText, sql, driverText, caller, what + QLatin1Char('.'));
}

void Connection::run(const QString& sql, const QVariantList& params, const QString& caller,
                     const std::function<void(QSqlQuery&)>& read, bool keep) {
    // U+0000 (pasted from another program) never reaches a driver: PostgreSQL's would cut the statement
    // there ("unterminated quoted string"); SQLite would keep a text the other engine cannot hold
    for (const QVariant& v : params)
        if (v.typeId() == QMetaType::QString && v.toString().contains(QChar(0)))
            throw DbError(QStringLiteral("A text holds the invisible character NUL (U+0000), which the database "
                                         "cannot store; nothing of it was written. Type the text again instead "
                                         "of pasting it, then try again."),
                          sql, {}, caller);
    ensureOpen(sql, caller);
    if (params.isEmpty() && !keep) {
        // statements without values run directly (PostgreSQL cannot prepare DDL, SET or BEGIN)
        QSqlQuery q(handle());
        q.setForwardOnly(true);
        if (!q.exec(sql)) statementFailed(q.lastError(), sql, caller);
        if (generations_ && depth_ > 0)
            if (const int w = writtenDatabase(sql); w >= 0) written_ |= 1u << w;
        read(q);
        return;
    }
    auto it = statements_.entries.find(sql);
    if (it == statements_.entries.end()) {
        QSqlQuery q(handle());
        q.setForwardOnly(true);
        if (!q.prepare(sql)) statementFailed(q.lastError(), sql, caller);
        if (statements_.entries.size() >= StatementCache::kSize)
            statements_.entries.erase(
                std::min_element(statements_.entries.begin(), statements_.entries.end(),
                                 [](const auto& a, const auto& b) { return a.second.lastUse < b.second.lastUse; }));
        it = statements_.entries.emplace(sql, StatementCache::Entry{std::move(q), 0, writtenDatabase(sql)}).first;
    }
    it->second.lastUse = ++statements_.uses;
    QSqlQuery& q = it->second.query;
    for (int i = 0; i < params.size(); ++i) q.bindValue(i, dialect_.bindValue(params[i]));
    if (!q.exec()) statementFailed(q.lastError(), sql, caller);
    if (generations_ && depth_ > 0 && it->second.writes >= 0) written_ |= 1u << it->second.writes;
    // the kept query lets its result go (SQLite ends the statement's read) however the reading ends
    struct Finish {
        QSqlQuery& q;
        ~Finish() { q.finish(); }
    } finish{q};
    read(q);
}

int Connection::writtenDatabase(const QString& sql) const {
    // only statements that begin with one of the writing verbs are read further
    qsizetype i = 0;
    while (i < sql.size() && sql[i].isSpace()) ++i;
    if (i == sql.size()) return -1;
    const char16_t first = sql[i].toUpper().unicode();
    if (first != u'I' && first != u'U' && first != u'D' && first != u'R') return -1;
    static const QRegularExpression target(
        QStringLiteral(
            "^\\s*(?:INSERT\\s+(?:OR\\s+\\w+\\s+)?INTO|UPDATE(?:\\s+OR\\s+\\w+)?|DELETE\\s+FROM|REPLACE\\s+INTO)"
            "\\s+(?:(\\w+)\\.)?\\w+"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = target.match(sql);
    if (!m.hasMatch()) return -1;
    const QString schema = m.captured(1).isEmpty() ? defaultDatabase_ : m.captured(1);
    const QStringList names = databaseNames();
    for (int n = 0; n < names.size(); ++n)
        if (names[n].compare(schema, Qt::CaseInsensitive) == 0) return n;
    return -1;
}

QStringList Connection::writtenDatabases() const {
    QStringList out;
    const QStringList names = databaseNames();
    for (int n = 0; n < names.size(); ++n)
        if (written_ & (1u << n)) out << names[n];
    return out;
}

Recordset Connection::query(const QString& sql, const QVariantList& params, const QString& caller) {
    return readAll(sql, params, caller, false);
}

Recordset Connection::keptQuery(const QString& sql, const QVariantList& params, const QString& caller) {
    return readAll(sql, params, caller, true);
}

Recordset Connection::readAll(const QString& sql, const QVariantList& params, const QString& caller, bool keep) {
    QStringList columns;
    QVector<QVariantList> rows;
    run(
        sql, params, caller,
        [&](QSqlQuery& q) {
            const QSqlRecord rec = q.record();
            for (int i = 0; i < rec.count(); ++i) columns << rec.fieldName(i);
            while (q.next()) {
                QVariantList row;
                row.reserve(columns.size());
                for (int i = 0; i < columns.size(); ++i) row << dialect_.readValue(q.value(i));
                rows << row;
            }
            // a row that fails to come (an error of a later row, a lost server) ends the rows early: the
            // answer failed, it is not shorter
            if (q.lastError().isValid()) statementFailed(q.lastError(), sql, caller);
        },
        keep);
    return Recordset(columns, rows);
}

void Connection::forEachRow(const QString& sql, const QVariantList& params, const QString& caller,
                            const std::function<void(const QVariantList&)>& row) {
    run(sql, params, caller, [&](QSqlQuery& q) {
        QVariantList values(q.record().count());
        while (q.next()) {
            for (qsizetype i = 0; i < values.size(); ++i) values[i] = dialect_.readValue(q.value(int(i)));
            row(values);
        }
        if (q.lastError().isValid()) statementFailed(q.lastError(), sql, caller);
    });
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
