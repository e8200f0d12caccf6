// Zip-code records.
#pragma once

#include "Library.h"

namespace comp {

/// Zip codes and their place names (town or city, and province).
class ZipCodeStore : public Library {
public:
    /// Loads the zip code (blanks around it ignored); true when it is known, and ZipPlaceName then
    /// gives its place name. An unknown or empty code answers false and empties ZipPlaceName.
    bool LoadZipCode(const QString& zipCode);
    QString ZipPlaceName() const { return placeName_; }

    /// The place name shown beside a zip code: "TOWN, PROVINCE" (either part alone when the other is empty).
    static QString placeName(const QString& town, const QString& province);

private:
    QString placeName_;
};

}  // namespace comp
