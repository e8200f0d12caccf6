// A platform file whose raw string with a delimiter holds "/*": read as a comment's start, it would hide
// the include below, which reaches up to core.
const char* text = R"x(
/*)x";
#include "Up.h"
// */
