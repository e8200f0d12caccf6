// The master files' options of each client: the one place that reads the client code for them.
#include "MasterfilesOptions.h"

#include "ClientOptions.h"

namespace masterfiles {

MasterfilesOptions masterfilesOptions(const QString& client) {
    MasterfilesOptions o;
    o.equipmentCompensableFlag = clientIn(client, {"XEB"});
    return o;
}

const MasterfilesOptions& masterfilesOptions() { return optionsOfClient<MasterfilesOptions>(&masterfilesOptions); }

}  // namespace masterfiles
