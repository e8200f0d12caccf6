// The master files' options of each client: the one place that reads the client code for them.
#include "MasterfilesOptions.h"

#include "ClientOptions.h"
#include "Globals.h"

namespace masterfiles {

MasterfilesOptions masterfilesOptions(const QString& client) {
    MasterfilesOptions o;
    o.equipmentCompensableFlag = isClient(client, {"XEB"});
    return o;
}

const MasterfilesOptions& masterfilesOptions() { return optionsForClient<MasterfilesOptions>(&masterfilesOptions); }

}  // namespace masterfiles
