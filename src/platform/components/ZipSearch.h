// The zip-code search window.
#pragma once

#include "Library.h"

namespace comp {

/// The zip-code search window.
class ZipSearch : public Library {
public:
};

}  // namespace comp
