// A claim's charges.
#include "ChargesData.h"

#include "Connection.h"
#include "Recordset.h"

namespace database::charges {}  // namespace database::charges
