// The keyboard and clock panels of a screen's status bar: the caps-lock state, the time and the date.
#pragma once

class QStatusBar;

namespace ui {

/// True while Caps Lock is on: the system's state where the platform tells it (Windows), else the state
/// followed from the Caps Lock presses the program receives (off when the program starts).
bool capsLockOn();

/// Adds three panels at the right of the status bar: "CAPS" (`sbCaps`), enabled while Caps Lock is on
/// and greyed otherwise; the time (`sbTime`, "h:mm AP"); the date (`sbDate`, "mm/dd/yyyy"). They are
/// kept current while the bar lives.
void addKeyboardAndClockPanels(QStatusBar* bar);

}  // namespace ui
