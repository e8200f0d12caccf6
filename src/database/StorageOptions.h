// What differs between the hospitals in the storage floor's own rules (the statements every subsystem
// and the report files share): read once from the client code into named options.
#pragma once

#include <QString>

namespace database {

struct StorageOptions {
    /// The tax withheld from a payment counts as paid on its claim (else the payments' amounts alone).
    bool taxCountsAsPaid = true;
};

/// The options of `client`.
StorageOptions storageOptions(const QString& client);
/// The options of the installation's client, read once.
const StorageOptions& storageOptions();

}  // namespace database
