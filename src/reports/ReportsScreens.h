// Registration of the reports menu, the report dialogs and the monthly reports.
#pragma once

namespace reports {
/// Registers the screens of the reports folder with the screen host.
void registerScreens();
}  // namespace reports
