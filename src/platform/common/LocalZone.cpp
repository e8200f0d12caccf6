// The local time zone, read once.
#include "LocalZone.h"

#include <QByteArray>
#include <QtGlobal>
#include <ctime>

namespace dates {

void readLocalZoneOnce() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // ':' + a file is the C library's "read this zone file": the same file it reads when TZ is unset
    if (qEnvironmentVariableIsSet("TZ")) return;
    qputenv("TZ", QByteArrayLiteral(":/etc/localtime"));
    tzset();
#endif
}

}  // namespace dates
