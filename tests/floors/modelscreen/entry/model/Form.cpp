// An entry model that includes a header of its own folder outside model/ (the screens' side).
#include "Screen.h"
