// What differs between the hospitals in the master files: read once from the client code into named
// options.
#pragma once

#include <QString>

namespace masterfiles {

struct MasterfilesOptions {
    /// The older classification's Others tab shows NC, and a click there toggles an equipment's
    /// compensable flag.
    bool equipmentCompensableFlag = false;
};

/// The options of a client code.
MasterfilesOptions masterfilesOptions(const QString& client);
/// The options of the installation's client (made once per client code).
const MasterfilesOptions& masterfilesOptions();

}  // namespace masterfiles
