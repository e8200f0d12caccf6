// The factory tests the client code it is given: allowed.
#include "ClientOptions.h"

bool signerIsAdministrator(const QString& client) { return clientIn(client, {"DORV"}); }
