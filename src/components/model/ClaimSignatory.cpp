// The claim store's signatory: the current one of the signatory file at first use.
#include "ClaimSignatory.h"

#include "Connection.h"

namespace comp {

const ClaimSignatoryRecord::Texts& ClaimSignatoryRecord::load() const {
    if (loaded_) return texts_;
    const db::Recordset rs = db::shared().query(
        QStringLiteral("SELECT Name, Capacity FROM Medicare.tbMedSignatory WHERE isCurrent = 1 ORDER BY Code LIMIT 1"),
        {}, QStringLiteral("ClaimLibrary.ClaimSignatory"));
    loaded_ = true;
    if (!rs.isEmpty()) texts_ = {rs.text(QStringLiteral("Name")), rs.text(QStringLiteral("Capacity"))};
    return texts_;
}

}  // namespace comp
