// An entry file that includes a core header in angle brackets: in quotes it would be kept.
#include <core/Lower.h>
