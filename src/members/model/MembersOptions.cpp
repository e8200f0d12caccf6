// The member records' options of each client: the one place that reads the client code for them.
#include "MembersOptions.h"

#include "ClientOptions.h"

namespace members {

MembersOptions membersOptions(const QString& client) {
    MembersOptions o;
    o.qualityObjectiveTrail = clientIn(client, {"XEB"});
    return o;
}

const MembersOptions& membersOptions() { return optionsOfClient<MembersOptions>(&membersOptions); }

}  // namespace members
