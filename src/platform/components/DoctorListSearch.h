// The doctor search window.
#pragma once

#include "Library.h"

namespace comp {

/// The doctor search window.
class DoctorListSearch : public Library {
public:
};

}  // namespace comp
