// The doctor search window.
#include "DoctorListSearch.h"

#include "SearchWindow.h"

namespace comp {

QString DoctorListSearch::SearchDoctor(const QString& text) {
    return runSearch(QStringLiteral("frmDoctorSearch"), text);
}

}  // namespace comp
