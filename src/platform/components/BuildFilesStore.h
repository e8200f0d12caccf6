// The hospital's master files (build files).
#pragma once

#include "Library.h"

namespace comp {

/// The hospital's master files (build files).
class BuildFilesStore : public Library {
public:
};

}  // namespace comp
