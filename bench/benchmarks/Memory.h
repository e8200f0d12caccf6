// The process's memory as Linux counts it (/proc/self/status), for the peak-memory benchmarks.
#pragma once

#include <QtGlobal>

namespace bench::memory {

/// Gives memory the allocator holds free back to the system, so the next growth is counted anew.
void releaseFreeMemory();
/// Starts the peak (VmHWM) again from the present resident size; false when the system refuses.
bool resetPeak();
/// Resident memory now (VmRSS) and its peak since the start or the last resetPeak() (VmHWM), in kB.
qint64 residentKb();
qint64 peakKb();

}  // namespace bench::memory
