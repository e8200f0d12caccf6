// An entry file that includes a core header named .hpp.
#include "Lower.hpp"
