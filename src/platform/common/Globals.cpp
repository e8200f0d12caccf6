// The one instance of the program's globals.
#include "Globals.h"

namespace {
Globals& instance() {
    static Globals globals;
    return globals;
}
}  // namespace

Globals& g() { return instance(); }

void resetGlobals() { instance() = Globals{}; }

bool isClient(std::initializer_list<const char*> codes) {
    for (const char* code : codes)
        if (g().ClientName == QLatin1String(code)) return true;
    return false;
}
