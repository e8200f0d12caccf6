// Report work rows and statistics.
#include "ReportRowsData.h"

#include "Connection.h"
#include "Recordset.h"

namespace database::reportrows {}  // namespace database::reportrows
