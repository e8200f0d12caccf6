// Where a generated hospital lives.
#include "BenchDatabase.h"

#include "DbError.h"

#include <QDir>
#include <QRegularExpression>

namespace bench {

// Picks the engine's half of the fields: the folder for SQLite, or for PostgreSQL the
// administrator's text redirected to pgDatabase. createEmpty opens its result through these
// settings, while dropping, creating and renaming on the server go through admin().
db::ConnectionSettings BenchDatabase::settings() const {
    db::ConnectionSettings s;
    s.engine = engine;
    if (engine == db::Engine::SQLite)
        s.sqliteFolder = sqliteFolder;
    else
        s.pgConnInfo = pgInfo(pgDatabase);
    // the benchmarks time statements that may run for many minutes on a large hospital
    s.commandTimeout = 0;
    return s;
}

// Any dbname in the administrator's text is cut out and the wanted one put at the end, so host and
// user stay: "host=h dbname=postgres user=u" with "bench" gives "host=h user=u dbname=bench".
QString BenchDatabase::pgInfo(const QString& database) const {
    QString info = pgAdmin;
    info.replace(QRegularExpression(QStringLiteral("dbname\\s*=\\s*\\S+")), QString());
    return info.simplified() + QStringLiteral(" dbname=") + database;
}

QString BenchDatabase::engineName() const {
    return engine == db::Engine::SQLite ? QStringLiteral("sqlite") : QStringLiteral("pgsql");
}

namespace {
// Connects with pgAdmin as given, not through settings(): PostgreSQL refuses to drop or rename the
// database a session is connected to, so pgAdmin must lead to a different one.
std::shared_ptr<db::Connection> admin(const BenchDatabase& where) {
    db::ConnectionSettings s;
    s.engine = db::Engine::PostgreSQL;
    s.pgConnInfo = where.pgAdmin;
    s.commandTimeout = 0;
    return db::Connection::open(s);
}
// Database names are pasted into the SQL, as an identifier cannot be a bound parameter. Capitals
// are refused too: unquoted, Bench would be created as bench, and exists() would then not find it.
void checkName(const QString& name) {
    if (!QRegularExpression(QStringLiteral("^[a-z_][a-z0-9_]*$")).match(name).hasMatch())
        throw db::DbError(QStringLiteral("Not a plain database name: ") + name);
}
}  // namespace

std::shared_ptr<db::Connection> createEmpty(const BenchDatabase& where) {
    if (where.engine == db::Engine::SQLite) {
        QDir(where.sqliteFolder).removeRecursively();
        QDir().mkpath(where.sqliteFolder);
    } else {
        checkName(where.pgDatabase);
        auto c = admin(where);
        c->execute(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(where.pgDatabase));
        c->execute(QStringLiteral("CREATE DATABASE %1").arg(where.pgDatabase));
    }
    return db::Connection::open(where.settings());
}

bool exists(const BenchDatabase& where) {
    // Only the file's presence is tested; that the hospital is complete rests on the generator
    // writing elsewhere and calling rename() last.
    if (where.engine == db::Engine::SQLite) return QDir(where.sqliteFolder).exists(QStringLiteral("Medicare.db"));
    return !admin(where)
                ->query(QStringLiteral("SELECT 1 FROM pg_database WHERE datname = ?"), {where.pgDatabase})
                .isEmpty();
}

void dropLike(const BenchDatabase& where, const QString& pattern) {
    if (where.engine == db::Engine::SQLite) return;
    auto c = admin(where);
    const db::Recordset rs =
        c->query(QStringLiteral("SELECT datname FROM pg_database WHERE datname LIKE ?"), {pattern});
    for (int r = 0; r < rs.rowCount(); ++r) {
        const QString name = rs.at(r, 0).toString();
        // In LIKE an underscore matches one character of any kind, so a pattern can easily take in
        // the wanted database as well.
        if (name == where.pgDatabase) continue;
        checkName(name);
        c->execute(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name));
    }
}

void drop(const BenchDatabase& where) {
    if (where.engine == db::Engine::SQLite) {
        QDir(where.sqliteFolder).removeRecursively();
        return;
    }
    checkName(where.pgDatabase);
    admin(where)->execute(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(where.pgDatabase));
}

// Connections to `from` must be closed first, as PostgreSQL will not rename a database in use; the
// generator's inner block ends its own before calling this.
void rename(const BenchDatabase& from, const BenchDatabase& to) {
    if (from.engine == db::Engine::SQLite) {
        QDir(to.sqliteFolder).removeRecursively();
        if (!QDir().rename(from.sqliteFolder, to.sqliteFolder))
            throw db::DbError(QStringLiteral("Cannot rename %1 to %2").arg(from.sqliteFolder, to.sqliteFolder));
        return;
    }
    // Both names are checked before the drop, so a bad one throws while the old hospital still
    // stands.
    checkName(from.pgDatabase);
    checkName(to.pgDatabase);
    auto c = admin(from);
    c->execute(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(to.pgDatabase));
    c->execute(QStringLiteral("ALTER DATABASE %1 RENAME TO %2").arg(from.pgDatabase, to.pgDatabase));
}

}  // namespace bench
