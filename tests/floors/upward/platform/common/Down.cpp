// A platform file that reaches up to core.
#include "Up.h"
