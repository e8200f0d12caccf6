// Pieces of SQL the claim lists share: the claim's patient name and the insurer's share it claims.
#pragma once

#include <QString>

namespace database::claimsql {

/// The name a claim list shows for the claim `mp` whose patient, found through its admission or visit,
/// is `m` (Patient_Data.tbMaster): the patient's, else (no patient) the claim's own.
const QString& patientName();

/// The insurer's share the claim asks for: the four shares of its saved computation `a`
/// (Medicare.tbMedActual), a missing share 0.
QString claimAmount();

/// What the insurer has paid on the claim `mp`, by the one rule of `balance::paidSql` (0 when none).
QString paidAmount();

}  // namespace database::claimsql
