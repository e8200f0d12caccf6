// Stopping a connection's running statement from another thread, by engine.
#pragma once

#include <functional>

namespace db {

class Connection;

/// What stops the statement running on `c` from another thread; taken on the connection's own thread
/// while it is open, and never called once the connection has closed. SQLite runs its statements in the
/// program: sqlite3_interrupt on the driver's handle (QSqlDriver::handle()), the running statement then
/// failing "interrupted" (a call while none runs does nothing). PostgreSQL: none (empty): its statements
/// are cancelled on the server, by the session's number (ListLoad).
std::function<void()> interrupter(Connection& c);

}  // namespace db
