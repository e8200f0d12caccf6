// Zip-code records.
#pragma once

#include "Library.h"

namespace comp {

/// Zip-code records.
class ZipCodeStore : public Library {
public:
};

}  // namespace comp
