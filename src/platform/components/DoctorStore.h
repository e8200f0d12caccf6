// Doctor records of the hospital's master files.
#pragma once

#include "Library.h"

namespace comp {

/// Doctor records of the hospital's master files.
class DoctorStore : public Library {
public:
};

}  // namespace comp
