// The program's version as the records that carry it store it.
#pragma once

#include <QString>

namespace app {

/// "major.minor.revision" of the application's version (QCoreApplication::applicationVersion), as the
/// patient-information change log (Patient_Data.tbAdmPatientInfoUpdate.Version) records it.
QString programVersion();

}  // namespace app
