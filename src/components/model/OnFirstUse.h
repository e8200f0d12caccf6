// The program's globals that come into being at their first use.
#pragma once

#include <memory>

namespace comp {

/// The object a global holds, made (default-constructed) when it holds none yet.
template <typename T>
T& onFirstUse(std::unique_ptr<T>& p) {
    if (!p) p = std::make_unique<T>();
    return *p;
}

}  // namespace comp
