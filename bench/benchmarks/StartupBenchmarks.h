// Start-up: the program's start through its login window to its main window with its checks, beside the
// plain statements of start-up under plain windows (StartupFloor.h).
#pragma once

#include "BenchKit.h"

namespace bench {

Timed programStartup();
Timed floorStartup();

}  // namespace bench
