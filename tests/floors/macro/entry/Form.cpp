// An entry file that includes a header through a macro: the check cannot see which header it is.
#define LOWER_HEADER "Lower.h"
#include LOWER_HEADER
