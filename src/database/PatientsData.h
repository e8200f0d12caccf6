// The hospital's admissions and patients (the Patient_Data tables: tbMaster, tbPatient, tbOutPatient, their histories,
// tbAdmPHICTable, tbName and the nurses' notices). The statements that read and write them, as named functions with
// typed arguments and results.
#pragma once

#include "Money.h"

#include <QDate>
#include <QString>
#include <QVariant>

namespace db {
class Connection;
class Recordset;
}  // namespace db

namespace database::patients {}  // namespace database::patients
