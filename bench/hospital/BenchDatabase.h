// Where a generated hospital lives: a folder of SQLite files or a database on a PostgreSQL server.
#pragma once

#include "Connection.h"

#include <QString>

namespace bench {

struct BenchDatabase {
    db::Engine engine = db::Engine::SQLite;
    /// SQLite: the folder of the eight database files.
    QString sqliteFolder;
    /// PostgreSQL: libpq connection text of a user who may create databases (its dbname is replaced).
    QString pgAdmin;
    /// PostgreSQL: the database of the hospital.
    QString pgDatabase;

    /// The program's connection settings for this database.
    db::ConnectionSettings settings() const;
    /// The libpq text for `database` on the administrator's server.
    QString pgInfo(const QString& database) const;
    /// "sqlite" or "pgsql".
    QString engineName() const;
};

/// Makes a new database (an empty folder, or an empty database dropped first when it exists) and
/// answers a connection to it, not yet prepared.
std::shared_ptr<db::Connection> createEmpty(const BenchDatabase& where);
/// True when the database is there (the folder, or the database on the server).
bool exists(const BenchDatabase& where);
/// PostgreSQL: drops the databases whose name is LIKE `pattern`, except `where` itself (older
/// hospitals of the same size). SQLite: nothing.
void dropLike(const BenchDatabase& where, const QString& pattern);
/// Drops the database (PostgreSQL) or removes the folder (SQLite).
void drop(const BenchDatabase& where);
/// Renames a complete database to its final name, replacing one of that name.
void rename(const BenchDatabase& from, const BenchDatabase& to);

}  // namespace bench
