// The claim store's computation object: the charge breakdown and the saved computation.
#pragma once

#include "ClaimChargeBreakdown.h"
#include "ClaimSavedComputation.h"

namespace comp {

/// The computation side of the current claim.
class ClaimComputationRecord {
public:
    ChargeBreakdownRecord& ClaimChargeBreakdown() { return breakdown_; }
    const ChargeBreakdownRecord& ClaimChargeBreakdown() const { return breakdown_; }
    SavedComputationRecord& SavedComputation() { return saved_; }
    const SavedComputationRecord& SavedComputation() const { return saved_; }

    void clear() {
        breakdown_.clear();
        saved_.clear();
    }

private:
    ChargeBreakdownRecord breakdown_;
    SavedComputationRecord saved_;
};

}  // namespace comp
