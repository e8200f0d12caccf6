// The code tables.
#include "CodeTablesData.h"

#include "Connection.h"
#include "Recordset.h"

namespace database::codes {}  // namespace database::codes
