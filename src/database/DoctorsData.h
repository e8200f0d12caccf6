// The doctors' master file (Build_File.tbcoDoctor) and its accreditation.
// The statements that read and write them, as named functions with typed arguments and results.
#pragma once

#include "Money.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>

namespace db {
class Connection;
class Recordset;
}  // namespace db

namespace database::doctors {

/// A doctor of the doctor master (Build_File.tbcoDoctor): code, name, TIN and PhilHealth number.
struct DoctorMaster {
    QString code, name, tinNumber, philHealthNumber;
};
/// The doctor of that code (either case); none when the master does not hold it.
std::optional<DoctorMaster> doctorByCode(db::Connection& c, const QString& code);

}  // namespace database::doctors
