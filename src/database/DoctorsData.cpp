// The doctors' master file (Build_File.tbcoDoctor) and its accreditation..
#include "DoctorsData.h"

#include "Connection.h"
#include "Recordset.h"

namespace database::doctors {

std::optional<DoctorMaster> doctorByCode(db::Connection& c, const QString& code) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT DoctorID, DoctorName, TinNumber, PhilHealthNum FROM Build_File.tbcoDoctor "
                               "WHERE UPPER(DoctorID) = UPPER(?)"),
                {code}, QStringLiteral("DoctorLibrary.LoadDoctor"));
    if (rs.isEmpty()) return std::nullopt;
    return DoctorMaster{rs.text(QStringLiteral("DoctorID")), rs.text(QStringLiteral("DoctorName")),
                        rs.text(QStringLiteral("TinNumber")), rs.text(QStringLiteral("PhilHealthNum"))};
}

}  // namespace database::doctors
