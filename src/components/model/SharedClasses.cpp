// Claim Form 4 entry object.
#include "SharedClasses.h"

#include "Stores.h"

#include <stdexcept>

namespace comp {

// Hands requests on: the user comes from the global accessor, the entry window from an installed
// callback, without which showEntry() throws.
CurrentUserComponent& SharedClasses::VelquaUser() const { return ::CurrentUser(); }

void Cf4Entry::showEntry() {
    const auto& open = storeWindows().cf4Entry;
    if (!open) throw std::logic_error("The Claim Form 4 entry window is not installed.");
    open(*this);
}

}  // namespace comp
