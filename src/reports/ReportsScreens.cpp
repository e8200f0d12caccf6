// Registration of the reports menu, the report dialogs and the monthly reports.
#include "ReportsScreens.h"

#include "ScreenHost.h"

namespace reports {

void registerScreens() { [[maybe_unused]] ui::ScreenHost& host = ui::screens(); }

}  // namespace reports
