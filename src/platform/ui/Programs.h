// Outside programs the screens start (the operating system's calculator): started detached, the screen
// keeping no link to them, in the window state the screen asks for.
#pragma once

#include <QString>

#include <functional>

namespace ui {

/// How the started program's window first shows.
enum class ProgramWindow { Normal, Minimized };

/// Starts `program` (the program's path or name, as the settings file gives it) detached; false when it could not
/// start. Minimized is asked of the system where it takes the request at the start (Windows); elsewhere the window
/// manager places the window.
bool startProgram(const QString& program, ProgramWindow window);

/// Stands in for the start (tests): receives the program and the window asked for.
using ProgramStarter = std::function<bool(const QString&, ProgramWindow)>;
void setProgramStarter(ProgramStarter starter);

/// The screens' "Calculator": starts the settings file's programs/calculator (gnome-calculator when the file names
/// none) in `window`; says so, naming the setting, when it could not be started.
void startCalculator(ProgramWindow window);

}  // namespace ui
