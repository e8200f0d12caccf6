// Zip-code records.
#include "ZipCodeStore.h"

#include "CodeTablesData.h"
#include "Connection.h"

#include <QStringList>

namespace comp {

// Builds place names and keeps the one of the zip code loaded last. Loading empties the kept name
// first, so a failed lookup leaves none.
QString ZipCodeStore::placeName(const QString& town, const QString& province) {
    QStringList parts;
    for (const QString& p : {town.trimmed(), province.trimmed()})
        if (!p.isEmpty()) parts << p;
    // Blank parts were left out, so no stray comma appears; two blanks give an empty string.
    return parts.join(QStringLiteral(", "));
}

bool ZipCodeStore::LoadZipCode(const QString& zipCode) {
    placeName_.clear();
    const QString code = zipCode.trimmed();
    if (code.isEmpty()) return false;
    const std::optional<database::codes::ZipPlace> place = database::codes::zipPlace(db::shared(), code);
    if (!place) return false;
    placeName_ = placeName(place->town, place->province);
    return true;
}

}  // namespace comp
