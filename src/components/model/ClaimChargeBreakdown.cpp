// The claim store's charge breakdown: `Medicare.tbMedClaim`.
#include "ClaimChargeBreakdown.h"

#include "ChargesData.h"
#include "ClaimList.h"
#include "Connection.h"

namespace comp {

// Loads and stores the claim's amounts as one block. Clearing first keeps a claim without a stored
// breakdown from showing the amounts of the claim loaded before.
bool ChargeBreakdownRecord::LoadChargeBreakdown(const QString& idNum) {
    clear();
    const std::optional<database::charges::ChargeBreakdown> stored =
        database::charges::readChargeBreakdown(db::shared(), idNum.trimmed());
    if (!stored) return false;
    a_ = *stored;
    return true;
}

// Writes on the caller's connection, so it can be part of the caller's transaction.
void ChargeBreakdownRecord::save(db::Connection& c, const QString& idNum) const {
    database::charges::writeChargeBreakdown(c, idNum, a_);
}

}  // namespace comp
