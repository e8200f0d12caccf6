// The relative value scale search window.
#pragma once

#include "Library.h"

namespace comp {

/// The relative value scale search window.
class RvsSearch : public Library {
public:
};

}  // namespace comp
