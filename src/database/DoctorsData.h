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

namespace database::doctors {

/// Whether a doctor's accreditation (Build_File.tbcoDoctor.PHICExpireDate) ends on that day; a Null
/// date never counts.
bool anyAccreditationEndingOn(db::Connection& c, const QDate& day, const QString& caller);

}  // namespace database::doctors
