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

/// Connects the eleven libraries in turn, raising the splash bar before each; false at the first
/// failure (the splash label names the library when it raised an error).
bool ConnectClassLibraries();

}  // namespace startup
