// What a failed statement's error code says about the storage under the database, per engine.
#pragma once

#include "Dialect.h"

#include <QString>

namespace db {

/// True when the driver's error code says the storage is full (SQLite SQLITE_FULL, "database or disk
/// is full"; PostgreSQL 53100, the server's disk).
bool storageFull(Engine engine, const QString& errorCode);
/// True when the driver's error code says a file may not be written (SQLite SQLITE_READONLY and its
/// kinds: a file, or its folder, where each file keeps its journal while a save runs; PostgreSQL:
/// never, its files are the server's).
bool storageReadOnly(Engine engine, const QString& errorCode);

}  // namespace db
