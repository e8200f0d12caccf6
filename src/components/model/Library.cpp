// Library connection check.
#include "Library.h"

#include "Connection.h"
#include "Setup.h"

namespace comp {

bool Library::ConnectLibrary(const QString& connectionString) { return connected_ = checkConnection(connectionString); }

bool Library::checkConnection(const QString& connectionString) {
    if (!db::hasShared() || connectionString.isEmpty()) return false;
    db::Connection& c = db::shared();
    if (connectionString != c.connectionString()) return false;
    // raises when the database does not answer
    database::checkAnswers(c, QStringLiteral("Library.ConnectLibrary"));
    return true;
}

}  // namespace comp
