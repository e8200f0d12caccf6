// A screen's file whose name ends in Options.cpp is no factory: refused.
#include "Globals.h"

bool administrator() { return isClient({"DORV"}); }
