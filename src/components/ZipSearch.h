// The zip-code search window.
#pragma once

#include "Library.h"

namespace comp {

/// The zip-code search window ("frmZipSearch").
class ZipSearch : public Library {
public:
    /// Shows the zip-code search started on `text`; answers the zip code picked, "" when cancelled.
    QString SearchZipCode(const QString& text);
};

}  // namespace comp
