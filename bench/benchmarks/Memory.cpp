// Memory of the process from /proc/self/status.
#include "Memory.h"

#include <malloc.h>
#include <QByteArray>
#include <QFile>

namespace bench::memory {

namespace {
qint64 statusKb(const char* field) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(key)) return line.mid(key.size()).trimmed().split(' ').value(0).toLongLong();
    return -1;
}
}  // namespace

void releaseFreeMemory() { malloc_trim(0); }

bool resetPeak() {
    // "5" resets the peak resident size to the present one (Linux 4.0 and later)
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (!f.open(QIODevice::WriteOnly)) return false;
    return f.write("5") == 1;
}

qint64 residentKb() { return statusKb("VmRSS"); }
qint64 peakKb() { return statusKb("VmHWM"); }

}  // namespace bench::memory
