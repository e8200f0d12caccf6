// The installation's settings.
#include "SettingsData.h"

#include "Connection.h"
#include "Recordset.h"

namespace database::settings {}  // namespace database::settings
