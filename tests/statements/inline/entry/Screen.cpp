// A screen that runs a statement of its own: refused.
#include <QString>

QString lastClaim() { return QStringLiteral("SELECT MAX(ClaimNo) FROM tbMedActual"); }
