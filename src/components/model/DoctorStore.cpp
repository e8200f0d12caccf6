// Doctor records.
#include "DoctorStore.h"

#include "Connection.h"
#include "DoctorsData.h"

namespace comp {

// Looks a doctor up by the trimmed code and copies the record's trimmed values into the fields.
// They are cleared before the lookup, so a failed load leaves them empty.
bool DoctorStore::LoadDoctor(const QString& code) {
    code_.clear();
    name_.clear();
    tin_.clear();
    phic_.clear();
    const QString key = code.trimmed();
    if (key.isEmpty()) return false;
    const std::optional<database::doctors::DoctorMaster> d = database::doctors::doctorByCode(db::shared(), key);
    if (!d) return false;
    code_ = d->code.trimmed();
    name_ = d->name.trimmed();
    tin_ = d->tinNumber.trimmed();
    phic_ = d->philHealthNumber.trimmed();
    return true;
}

}  // namespace comp
