// A file-system shim under SQLite that ends the process at a chosen file operation (crash tests).
#pragma once

namespace crashvfs {

/// The exit code of a process the shim ended.
constexpr int kCrashExit = 86;

/// Makes the shim SQLite's default file system for every database opened after this call (Qt's
/// SQLite driver shares the process's SQLite library). It passes everything on to the real one.
void install();
/// From now on counts the file operations that change what is on disk (write, truncate, sync,
/// delete) and ends the process with kCrashExit (_exit: nothing more is written, as when the process is
/// killed) just before the `n`-th one (n >= 1).
void armAt(int n);
/// Stops counting; answers the operations counted since armAt().
int disarm();

}  // namespace crashvfs
