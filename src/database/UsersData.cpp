// Users and their rights.
#include "UsersData.h"

#include "Connection.h"
#include "Recordset.h"

namespace database::users {}  // namespace database::users
