// The program's version.
#include "ProgramVersion.h"

#include <QCoreApplication>
#include <QVersionNumber>

namespace app {

QString programVersion() {
    // Reading stops at the first non-numeric part, and missing numbers count as zero: "2.5" gives
    // "2.5.0".
    const QVersionNumber v = QVersionNumber::fromString(QCoreApplication::applicationVersion());
    return QStringLiteral("%1.%2.%3").arg(v.majorVersion()).arg(v.minorVersion()).arg(v.microVersion());
}

}  // namespace app
