// What a failed statement's error code says about the storage under the database.
#include "StorageFaults.h"

namespace db {

namespace {
// SQLite's primary result code of a code that may be an extended one (the primary in its low byte).
int sqlitePrimary(const QString& errorCode) {
    bool ok = false;
    const int code = errorCode.toInt(&ok);
    return ok ? code & 0xff : -1;
}
}  // namespace

bool storageFull(Engine engine, const QString& errorCode) {
    return engine == Engine::SQLite ? sqlitePrimary(errorCode) == 13 : errorCode == QLatin1String("53100");
}

bool storageReadOnly(Engine engine, const QString& errorCode) {
    return engine == Engine::SQLite && sqlitePrimary(errorCode) == 8;
}

}  // namespace db
