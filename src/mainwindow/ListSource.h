// Where the main window's first three lists come from.
#pragma once

#include "Recordset.h"

#include <QString>

namespace mainwindow::source {

/// The claim store's patient lists, with the columns the main window reads at fixed positions:
/// In-Patient 0 name, 4 key; Out-Patient 0 name, 1 key; Discharge 2 hospital number;
/// confinements 0 name, 3 key.
db::Recordset ListConfinedPatients(const QString& search);
db::Recordset ListOutPatients(const QString& search, int registration, int sex);
db::Recordset ListDischargedPatients(const QString& search, int sex);
db::Recordset ListPatientConfinements(const QString& hospNum);

}  // namespace mainwindow::source
