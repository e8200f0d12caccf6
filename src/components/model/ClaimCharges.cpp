// The claim store's charges object: preparation through the claim entry procedures, totals by category.
#include "ClaimCharges.h"

#include "ChargesData.h"
#include "ClaimKey.h"
#include "Connection.h"

namespace comp {

void ClaimChargesRecord::PrepareActualCharges(const QString& idNum, const QString& userId) {
    const QString key = claimkey::normalized(idNum);
    // the procedure replaces the user's work rows of the claim in its own transaction (no emptying first)
    db::Connection& c = db::shared();
    c.call(claimkey::isInPatient(key) ? QStringLiteral("Medicare..Medic_AutoComputeCharges")
                                      : QStringLiteral("Medicare..Medic_AutoComputeChargesOP"),
           {key, userId});
}

bool ClaimChargesRecord::LoadActualCharges(const QString& idNum, const QString& userId, int) {
    for (Money& m : a_) m = Money();
    const std::optional<std::array<Money, 4>> totals =
        database::charges::chargeWorkTotals(db::shared(), idNum.trimmed(), userId.trimmed());
    if (!totals) return false;
    for (size_t i = 0; i < totals->size(); ++i) a_[i] = (*totals)[i];
    return true;
}

}  // namespace comp
