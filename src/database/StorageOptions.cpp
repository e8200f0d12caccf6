// The storage floor's options of each client: the one place that reads the client code for them.
#include "StorageOptions.h"

#include "ClientOptions.h"

namespace database {

StorageOptions storageOptions(const QString& client) {
    StorageOptions o;
    o.taxCountsAsPaid = !clientIn(client, {"FOY"});
    return o;
}

const StorageOptions& storageOptions() { return optionsOfClient<StorageOptions>(&storageOptions); }

}  // namespace database
