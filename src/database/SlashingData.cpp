// The slashing work rows of a claim and a user (Medicare.Medic_DumpCompensable)..
#include "SlashingData.h"

#include "Connection.h"
#include "Recordset.h"

namespace database::slashing {}  // namespace database::slashing
