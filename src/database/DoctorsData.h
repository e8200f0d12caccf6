// The doctors' master file (Build_File.tbcoDoctor) and its accreditation.
// The statements that read and write them, as named functions with typed arguments and results.
#pragma once

#include "Money.h"

#include <QDate>
#include <QString>
#include <QVariant>

namespace db {
class Connection;
class Recordset;
}  // namespace db

namespace database::doctors {}  // namespace database::doctors
