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

/// A `WITH k AS (...)` naming the keys of the claims discharged in a period by any of their three
/// discharge dates (the admission's, the visit's, the claim's), each found through its date's index: it
/// binds the period's start and end three times (start, end, start, end, start, end). The keys are the
/// few of the period however many claims the hospital holds; a caller joins `k` to the claim and still
/// states the discharge its list shows (the admission's, else the visit's, else the claim's), which
/// these keys include. `asFound`: the keys as each index gives them (a key discharged in two tables comes
/// twice), for a caller that stops at its first claim, where gathering each key once reads them all first.
QString dischargedKeys(bool asFound = false);

}  // namespace database::claimsql
