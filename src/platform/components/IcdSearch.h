// The ICD-10 code search.
#pragma once

#include <QString>

namespace comp {

/// The ICD-10 diagnosis code look-up; it works on the connection given with each call.
class IcdSearch {
public:
    virtual ~IcdSearch() = default;
};

}  // namespace comp
