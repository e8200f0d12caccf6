// Outside programs the screens start (Programs.h).
#include "Programs.h"

#include "AppSettings.h"
#include "Messages.h"

#include <QProcess>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace ui {

namespace {
ProgramStarter& starter() {
    static ProgramStarter s;
    return s;
}
}  // namespace

bool startProgram(const QString& program, ProgramWindow window) {
    if (starter()) return starter()(program, window);
    if (program.isEmpty()) return false;
    QProcess process;
    process.setProgram(program);
#ifdef Q_OS_WIN
    if (window == ProgramWindow::Minimized)
        process.setCreateProcessArgumentsModifier([](QProcess::CreateProcessArguments* args) {
            // Windows ignores wShowWindow unless this flag is set.
            args->startupInfo->dwFlags |= STARTF_USESHOWWINDOW;
            args->startupInfo->wShowWindow = SW_SHOWMINIMIZED;
        });
#else
    Q_UNUSED(window);
#endif
    return process.startDetached();
}

// An empty function brings back the real start.
void setProgramStarter(ProgramStarter s) { starter() = std::move(s); }

void startCalculator(ProgramWindow window) {
    // The default serves a missing entry only; a blank one trims to "", for which the real start
    // returns false and the message appears.
    const QString program = appSettings()
                                .value(QStringLiteral("programs/calculator"), QStringLiteral("gnome-calculator"))
                                .toString()
                                .trimmed();
    if (!startProgram(program, window))
        msg(QStringLiteral("The calculator \"%1\" could not be started. Set programs/calculator in the settings file.")
                .arg(program),
            Icon::Exclamation);
}

}  // namespace ui
