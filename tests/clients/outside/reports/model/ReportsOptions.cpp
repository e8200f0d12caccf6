// The factory reads the client code: allowed.
#include "Globals.h"

bool signerIsAdministrator(const QString& client) { return isClient(client, {"DORV"}); }
