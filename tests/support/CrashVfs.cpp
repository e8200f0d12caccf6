// Crash shim: a VFS that forwards to the default one and can end the process before an operation.
#include "CrashVfs.h"

#include <sqlite3.h>
#include <unistd.h>

namespace crashvfs {

namespace {
// Wraps SQLite's default VFS in a second one that forwards each call and, while armed, counts down
// to the end of the process. install() fills and registers shimVfs; after that shimOpen gives
// SQLite a ShimFile whose method table leads to the shim functions, and these pass the call to the
// real file stored behind it. Write, truncate, sync and delete call tick() first, which shares the
// counters below with armAt() and disarm().
sqlite3_vfs* realVfs = nullptr;
sqlite3_vfs shimVfs;
bool armed = false;
int remaining = 0;
int counted = 0;

// Runs before the forwarded call, so the operation that brings remaining to 0 never reaches the
// disk. After armAt(3) the first two operations leave 2 and 1 and go through, and the third ends
// the process. _exit skips destructors and exit handlers, so SQLite gets no chance to roll back or
// tidy its files.
void tick() {
    if (!armed) return;
    ++counted;
    if (--remaining == 0) _exit(kCrashExit);
}

// SQLite allocates this memory and sees it as a sqlite3_file, so base must stay the first member
// for the casts to hold.
struct ShimFile {
    sqlite3_file base;
    sqlite3_file* real;  // the real VFS's file, allocated right after this one
};
sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<ShimFile*>(f)->real; }

int shimClose(sqlite3_file* f) { return real(f)->pMethods->xClose(real(f)); }
int shimRead(sqlite3_file* f, void* buf, int amount, sqlite3_int64 offset) {
    return real(f)->pMethods->xRead(real(f), buf, amount, offset);
}
int shimWrite(sqlite3_file* f, const void* buf, int amount, sqlite3_int64 offset) {
    tick();
    return real(f)->pMethods->xWrite(real(f), buf, amount, offset);
}
int shimTruncate(sqlite3_file* f, sqlite3_int64 size) {
    tick();
    return real(f)->pMethods->xTruncate(real(f), size);
}
int shimSync(sqlite3_file* f, int flags) {
    tick();
    return real(f)->pMethods->xSync(real(f), flags);
}
int shimFileSize(sqlite3_file* f, sqlite3_int64* size) { return real(f)->pMethods->xFileSize(real(f), size); }
int shimLock(sqlite3_file* f, int level) { return real(f)->pMethods->xLock(real(f), level); }
int shimUnlock(sqlite3_file* f, int level) { return real(f)->pMethods->xUnlock(real(f), level); }
int shimCheckReservedLock(sqlite3_file* f, int* out) { return real(f)->pMethods->xCheckReservedLock(real(f), out); }
int shimFileControl(sqlite3_file* f, int op, void* arg) { return real(f)->pMethods->xFileControl(real(f), op, arg); }
int shimSectorSize(sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); }
int shimDeviceCharacteristics(sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); }

// version 1 of the methods: no shared memory (so no WAL) and no memory mapping, which the program does not use
const sqlite3_io_methods shimMethods = {1,
                                        shimClose,
                                        shimRead,
                                        shimWrite,
                                        shimTruncate,
                                        shimSync,
                                        shimFileSize,
                                        shimLock,
                                        shimUnlock,
                                        shimCheckReservedLock,
                                        shimFileControl,
                                        shimSectorSize,
                                        shimDeviceCharacteristics,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr};

int shimOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    auto* s = reinterpret_cast<ShimFile*>(f);
    // install() made szOsFile large enough for both structures, so the address just past the
    // ShimFile is where the real VFS builds its own file.
    s->real = reinterpret_cast<sqlite3_file*>(s + 1);
    const int rc = realVfs->xOpen(realVfs, name, s->real, flags, outFlags);
    // SQLite may call xClose after a failed open if pMethods is set. Copying the real file's null
    // keeps shimClose from being called on a file that has no methods.
    s->base.pMethods = s->real->pMethods ? &shimMethods : nullptr;
    return rc;
}
int shimDelete(sqlite3_vfs*, const char* name, int syncDir) {
    // In the rollback journal's delete mode, removing the journal is what commits, so a count that
    // ends here leaves a transaction just short of its commit.
    tick();
    return realVfs->xDelete(realVfs, name, syncDir);
}
int shimAccess(sqlite3_vfs*, const char* name, int flags, int* out) {
    return realVfs->xAccess(realVfs, name, flags, out);
}
int shimFullPathname(sqlite3_vfs*, const char* name, int n, char* out) {
    return realVfs->xFullPathname(realVfs, name, n, out);
}
int shimRandomness(sqlite3_vfs*, int n, char* out) { return realVfs->xRandomness(realVfs, n, out); }
int shimSleep(sqlite3_vfs*, int us) { return realVfs->xSleep(realVfs, us); }
int shimCurrentTime(sqlite3_vfs*, double* out) { return realVfs->xCurrentTime(realVfs, out); }
int shimGetLastError(sqlite3_vfs*, int n, char* out) { return realVfs->xGetLastError(realVfs, n, out); }
int shimCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) { return realVfs->xCurrentTimeInt64(realVfs, out); }
}  // namespace

void install() {
    // Once registered, the shim is itself the default VFS. A second lookup would find it and make
    // it forward to itself without end.
    if (realVfs) return;
    realVfs = sqlite3_vfs_find(nullptr);
    shimVfs = sqlite3_vfs{};
    shimVfs.iVersion = 2;
    shimVfs.szOsFile = int(sizeof(ShimFile)) + realVfs->szOsFile;
    shimVfs.mxPathname = realVfs->mxPathname;
    shimVfs.zName = "phic-crash";
    shimVfs.xOpen = shimOpen;
    shimVfs.xDelete = shimDelete;
    shimVfs.xAccess = shimAccess;
    shimVfs.xFullPathname = shimFullPathname;
    shimVfs.xRandomness = shimRandomness;
    shimVfs.xSleep = shimSleep;
    shimVfs.xCurrentTime = shimCurrentTime;
    shimVfs.xGetLastError = shimGetLastError;
    shimVfs.xCurrentTimeInt64 = shimCurrentTimeInt64;
    // SQLite keeps the pointer it is given, which is why shimVfs has static storage.
    sqlite3_vfs_register(&shimVfs, 1);
}

// With n of 0 or less, counting stays off and disarm() answers 0. To count without a crash, arm
// with a number larger than the work can reach: armAt(1000) followed by 7 operations makes
// disarm() answer 7.
void armAt(int n) {
    counted = 0;
    remaining = n;
    armed = n > 0;
}

int disarm() {
    armed = false;
    return counted;
}

}  // namespace crashvfs
