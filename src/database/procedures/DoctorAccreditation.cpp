// Procedures behind the doctors' accreditation build file: the doctor list searched by code or name,
// and one doctor's accreditation. Table: Build_File.tbcoDoctor.
#include "Connection.h"
#include "Procedures.h"
#include "Registration.h"

namespace database::procedures {

namespace {

using db::Connection;
using db::ProcArgs;
using db::Recordset;

// The doctors whose code ('Code') or name ('Name') begins with the text, any case; any other field
// lists them all. The first column is the code.
Recordset Medic_LoadDoctors(Connection& c, const ProcArgs& a) {
    const QString field = a.text(1).trimmed().toUpper();
    QString where;
    QVariantList params;
    if (field == QLatin1String("CODE") || field == QLatin1String("NAME")) {
        where = field == QLatin1String("CODE") ? QStringLiteral("WHERE UPPER(DoctorID) LIKE ? ")
                                               : QStringLiteral("WHERE UPPER(COALESCE(DoctorName, '')) LIKE ? ");
        params << a.text(0).trimmed().toUpper() + QLatin1Char('%');
    }
    return c.query(QStringLiteral("SELECT DoctorID AS Code, COALESCE(DoctorName, '') AS \"Doctor Name\", "
                                  "COALESCE(Specialization, '') AS Specialization, COALESCE(PMCC, '') AS PMCC, "
                                  "COALESCE(PhilHealthNum, '') AS \"Accreditation No.\" "
                                  "FROM Build_File.tbcoDoctor ") +
                       where + QStringLiteral("ORDER BY DoctorName, DoctorID"),
                   params, QStringLiteral("Medic_LoadDoctors"));
}

// One doctor's accreditation: number, period, name, specialization and code.
Recordset Medic_LoadDoctorsInfo(Connection& c, const ProcArgs& a) {
    return c.query(QStringLiteral("SELECT COALESCE(PhilHealthNum, '') AS PHICNum, PHICValidFrom, "
                                  "PHICExpireDate AS PHICValidTo, COALESCE(DoctorName, '') AS DocName, "
                                  "COALESCE(Specialization, '') AS Specialization, DoctorID AS code "
                                  "FROM Build_File.tbcoDoctor WHERE DoctorID = ?"),
                   {a.text(0).trimmed()}, QStringLiteral("Medic_LoadDoctorsInfo"));
}

}  // namespace

void registerDoctorAccreditation(db::ProcedureRegistry& r) {
    r.add(QStringLiteral("Medic_LoadDoctors"), Medic_LoadDoctors);
    r.add(QStringLiteral("Medic_LoadDoctorsInfo"), Medic_LoadDoctorsInfo);
}

}  // namespace database::procedures
