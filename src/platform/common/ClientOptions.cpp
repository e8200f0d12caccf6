// The test of a client code against the codes an option factory names.
#include "ClientOptions.h"

bool clientIn(const QString& client, std::initializer_list<const char*> codes) {
    for (const char* code : codes)
        if (client == QLatin1String(code)) return true;
    return false;
}
