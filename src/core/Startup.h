// Start-up: the login, the class libraries, the hospital settings and the hand-over to the main window.
#pragma once

#include <QString>
#include <functional>

namespace startup {

/// What start-up asks of the main window's subsystem; the main window installs these.
struct Hooks {
    /// The four steps of the menu rights: hide all, show per installation, disable all, enable per user.
    std::function<void()> applyMenuRights;
    /// The main window's enabling of its toolbar and claim commands for a list page.
    std::function<void(int page)> enableDisableOptions;
};
Hooks& hooks();

/// Display names of the libraries, by the splash bar's value (0..11).
QString libraryDisplayName(int index);

/// The program's entry point after QApplication: answers false when the login did not connect
/// (the program then ends without a window of its own).
bool Main();

/// The program's exit codes (docs/design-notes.md, "Exit codes").
enum ExitCode {
    ExitNormal = 0,       ///< the main window was closed, or the login window was cancelled
    ExitCommandLine = 1,  ///< an unknown option on the command line (Qt's command-line parser, before run())
    ExitNoDatabase = 2,   ///< the database could not be opened or was refused; the login window said why
    ExitStartFailed = 3,  ///< a class library did not connect; the splash window said which
    ExitError = 4,        ///< an error no window handled ended the start; a message box showed it
};

/// The run after QApplication and the screens are registered: Main(), then `exec` (the event loop)
/// when start-up went on, and closeProgram() on every path before it answers, so that no connection
/// outlives QApplication and Qt SQL. Answers the exit code; a non-zero one is also written to stderr.
int run(const std::function<int()>& exec);

/// Ends the program's state in order: the screens, the components (the current user's connection
/// among them) and the shared connection. A second call finds nothing left to end.
void closeProgram();

/// Connects the eleven libraries in turn, raising the splash bar before each; false at the first
/// failure (the splash label names the library when it raised an error).
bool ConnectClassLibraries();

}  // namespace startup
