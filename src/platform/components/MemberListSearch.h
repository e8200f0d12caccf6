// The member search window.
#pragma once

#include "Library.h"

namespace comp {

/// The member search window.
class MemberListSearch : public Library {
public:
};

}  // namespace comp
