// Members and their claims' Claim Form 1.
#include "MembersData.h"

#include "Connection.h"
#include "Recordset.h"

namespace database::members {}  // namespace database::members
