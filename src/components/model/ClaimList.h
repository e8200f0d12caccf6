// The claim store's lists (diagnoses, doctors, payments): items numbered from 1.
#pragma once

#include "Money.h"

#include <QString>
#include <QVariant>
#include <stdexcept>
#include <vector>

namespace comp {

/// A list of the current claim, as the claim store's callers use it: `Count`, `Item(n)` with n
/// counted from 1. Callers never remove items; the store fills and empties lists when it opens a claim.
template <typename T>
class ClaimList {
public:
    int Count() const { return int(items_.size()); }
    /// Item n (1 to Count); another n raises std::out_of_range.
    T& Item(int n) {
        check(n);
        return items_[size_t(n - 1)];
    }
    const T& Item(int n) const {
        check(n);
        return items_[size_t(n - 1)];
    }

    /// The store's own: item n, the list growing with empty items up to n when it is shorter.
    T& place(int n) {
        if (n < 1) throw std::out_of_range("claim list position below 1");
        while (Count() < n) items_.emplace_back();
        return items_[size_t(n - 1)];
    }
    /// The store's own: empties the list (another claim is opened).
    void clear() { items_.clear(); }
    /// The store's own: drops the items after item n (a list settled after a save).
    void truncate(int n) {
        if (n >= 0 && n < Count()) items_.erase(items_.begin() + n, items_.end());
    }

private:
    void check(int n) const {
        if (n < 1 || n > Count()) throw std::out_of_range("claim list item out of range");
    }
    std::vector<T> items_;
};

}  // namespace comp
