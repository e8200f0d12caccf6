// The patient-results viewer.
#include "PatientResults.h"

#include "ScreenHost.h"

namespace comp {

// Opens the results window for one confinement or visit, passing its two keys without the blanks
// around them.
void PatientResultsViewer::ShowForm() {
    ui::screens().open(QStringLiteral("frmPatientResults"), {{QStringLiteral("IdNum"), mvarIDNum.trimmed()},
                                                             {QStringLiteral("HospNum"), mvarHospNum.trimmed()}});
}

}  // namespace comp
