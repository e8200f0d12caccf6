// A claim's computed amounts.
#include "ComputedAmountsData.h"

#include "Connection.h"
#include "Recordset.h"

namespace database::computed {}  // namespace database::computed
