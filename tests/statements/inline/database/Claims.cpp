// The same statement inside the storage floor: allowed.
#include <QString>

QString lastClaim() { return QStringLiteral("SELECT MAX(ClaimNo) FROM tbMedActual"); }
