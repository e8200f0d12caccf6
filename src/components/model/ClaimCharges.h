// The claim store's charges object: the actual charges of a claim from the hospital's billing.
#pragma once

#include "Money.h"

#include <QString>

namespace comp {

/// Prepares a claim's actual charges as the user's work rows and loads their totals by category.
/// Independent of the current claim: each call names its claim.
class ClaimChargesRecord {
public:
    /// Rebuilds the user's work rows of the claim from the billing lines (in-patient billing for an
    /// all-digit key, out-patient billing for any other key).
    void PrepareActualCharges(const QString& idNum, const QString& userId);
    /// Loads the totals of the user's prepared rows; true when the claim has charges. `patientType`
    /// (1 in-patient, 2 out-patient or emergency visit) is the callers' and changes nothing: the
    /// rows were prepared from the billing of the key's kind.
    bool LoadActualCharges(const QString& idNum, const QString& userId, int patientType);

    Money ActualRoomAndBoard() const { return a_[0]; }
    Money ActualDrugs() const { return a_[1]; }
    Money ActualOthers() const { return a_[2]; }
    Money ActualOR() const { return a_[3]; }

private:
    Money a_[4];
};

}  // namespace comp
