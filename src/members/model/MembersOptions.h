// What differs between the hospitals in the member records and Claim Form 1: read once from the client
// code into named options.
#pragma once

#include <QString>

namespace members {

struct MembersOptions {
    /// Saving Claim Form 1 writes the claim's quality-objective trail.
    bool qualityObjectiveTrail = false;
};

/// The options of a client code.
MembersOptions membersOptions(const QString& client);
/// The options of the installation's client (made once per client code).
const MembersOptions& membersOptions();

}  // namespace members
