// Busy feedback: the hourglass pointer and the action's name in the program's status line.
#pragma once

#include <QString>
#include <functional>

namespace ui {

/// Shows the hourglass and `status` in the status line (the main window's first panel) for its
/// lifetime, then clears both.
class Busy {
public:
    explicit Busy(const QString& status = {});
    ~Busy();
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;
};

/// Where the status line shows (the main window installs its first status-bar panel).
void setStatusSink(std::function<void(const QString&)> sink);
/// Writes the status line directly (screens that report progress there).
void setStatus(const QString& text);
/// The text the status line shows now (tests).
QString statusText();

}  // namespace ui
