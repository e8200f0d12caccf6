// The list of procedures files.
#include "Registration.h"

namespace database::procedures {

void registerAll(db::ProcedureRegistry& r) {
    registerSettings(r);
    registerPrinting(r);
}

}  // namespace database::procedures
