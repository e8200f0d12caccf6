// The zip-code search window.
#include "ZipSearch.h"

#include "SearchWindow.h"

namespace comp {

QString ZipSearch::SearchZipCode(const QString& text) { return runSearch(QStringLiteral("frmZipSearch"), text); }

}  // namespace comp
