// The claim record store.
#pragma once

#include "Library.h"

namespace comp {

/// The claim record store: holds one current claim for the whole run (opening a claim replaces the one open before).
class ClaimStore : public Library {
public:
};

}  // namespace comp
