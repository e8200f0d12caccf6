// Transmittals.
#include "TransmittalsData.h"

#include "Connection.h"
#include "Recordset.h"

namespace database::transmittals {}  // namespace database::transmittals
