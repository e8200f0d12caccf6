// Stopping a connection's running statement from another thread.
#include "StatementInterrupt.h"

#include "Connection.h"

#include <QSqlDatabase>
#include <QSqlDriver>

#include <sqlite3.h>

namespace db {

// Takes the raw sqlite3 pointer out of the Qt driver at once, so the returned function uses
// neither the Connection nor the driver; in every other case it is empty and must be tested before
// it is called.
std::function<void()> interrupter(Connection& c) {
    if (!c.dialect().isSQLite()) return {};
    const QSqlDatabase db = c.handle();
    if (!db.isOpen() || !db.driver()) return {};
    const QVariant handle = db.driver()->handle();
    if (qstrcmp(handle.typeName(), "sqlite3*") != 0) return {};
    sqlite3* connection = *static_cast<sqlite3* const*>(handle.constData());
    if (!connection) return {};
    return [connection] { sqlite3_interrupt(connection); };
}

}  // namespace db
