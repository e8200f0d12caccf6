// A screen that asks the client code itself: refused (a comment that names isClient is not).
#include "ClientOptions.h"
#include "Globals.h"

#include <QString>

QString signer() { return isClient({"DORV"}) ? QStringLiteral("Administrator") : QStringLiteral("Director"); }
bool administrator() { return clientIn(g().ClientName, {"DORV"}); }
