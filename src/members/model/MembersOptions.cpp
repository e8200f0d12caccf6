// The member records' options of each client: the one place that reads the client code for them.
#include "MembersOptions.h"

#include "ClientOptions.h"
#include "Globals.h"

namespace members {

MembersOptions membersOptions(const QString& client) {
    MembersOptions o;
    o.qualityObjectiveTrail = isClient(client, {"XEB"});
    return o;
}

const MembersOptions& membersOptions() { return optionsForClient<MembersOptions>(&membersOptions); }

}  // namespace members
