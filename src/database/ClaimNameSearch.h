// The search of a claim list by the start of the patient's name as the lists show it.
#pragma once

#include <QString>
#include <QVariantList>

namespace db {
class Dialect;
}

namespace database {

/// " AND ...": the claims whose shown name `name` starts with `search` in capitals (nothing for an
/// empty search). `name` is the claim's patient's name (Patient_Data.tbMaster, reached through the
/// admission or visit of the claim key `claimKey`), or the claim's own (Medicare.tbMedPatient) for a
/// claim without a patient. The claims whose patient's or own last name is in db::lastNameRange are
/// found through the last-name indexes first, then the name's LIKE decides.
QString claimNameCondition(const db::Dialect& d, const QString& claimKey, const QString& name, const QString& search,
                           QVariantList& params);

}  // namespace database
