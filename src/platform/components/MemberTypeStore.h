// Member types and rate schedules.
#pragma once

#include "Library.h"

namespace comp {

/// Member types and rate schedules.
class MemberTypeStore : public Library {
public:
};

}  // namespace comp
