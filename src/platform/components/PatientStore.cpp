// Patient library: connection.
#include "PatientStore.h"

namespace comp {

void PatientStore::OpenConnection(const QString& connectionString) { connected_ = checkConnection(connectionString); }

}  // namespace comp
