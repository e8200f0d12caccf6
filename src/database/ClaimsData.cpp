// A claim and its confinement.
#include "ClaimsData.h"

#include "Connection.h"
#include "Recordset.h"

namespace database::claims {}  // namespace database::claims
