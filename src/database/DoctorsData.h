// The doctors' master file (Build_File.tbcoDoctor) and its accreditation.
// The statements that read and write them, as named functions with typed arguments and results.
#pragma once

#include "Money.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

namespace db {
class Connection;
class Recordset;
}  // namespace db

namespace database::doctors {

/// The doctor's PMCC number (Build_File.tbcoDoctor); "" when none.
QString pmcc(db::Connection& c, const QString& doctorId);
/// The end of the doctor's accreditation (PHICExpireDate); invalid when none is stored.
QDateTime accreditationEnd(db::Connection& c, const QString& doctorId);
/// The start of the accreditation (PHICValidFrom) of a doctor with an insurer number; invalid when none.
QDateTime accreditationStart(db::Connection& c, const QString& doctorId);
/// The doctor's claim group (PHICClaimGroup); "" when none.
QString claimGroup(db::Connection& c, const QString& doctorId);

}  // namespace database::doctors
