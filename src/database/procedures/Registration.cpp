// The list of procedures files.
#include "Registration.h"

namespace database::procedures {

void registerAll(db::ProcedureRegistry& r) {
    registerSettings(r);
    registerMainWindow(r);
    registerUserRights(r);
}

}  // namespace database::procedures
