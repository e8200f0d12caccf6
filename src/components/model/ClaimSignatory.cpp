// The claim store's signatory: the current one of the signatory file at first use.
#include "ClaimSignatory.h"

#include "Connection.h"
#include "SettingsData.h"

namespace comp {

const ClaimSignatoryRecord::Texts& ClaimSignatoryRecord::load() const {
    if (loaded_) return texts_;
    const std::optional<database::settings::Signatory> s = database::settings::currentSignatory(db::shared());
    loaded_ = true;
    if (s) texts_ = {s->name, s->capacity};
    return texts_;
}

}  // namespace comp
