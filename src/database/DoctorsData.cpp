// The doctors' master file (Build_File.tbcoDoctor) and its accreditation..
#include "DoctorsData.h"

#include "Connection.h"
#include "Recordset.h"

namespace database::doctors {

QString pmcc(db::Connection& c, const QString& doctorId) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT COALESCE(PMCC, '') AS PMCC FROM Build_File.tbcoDoctor WHERE DoctorID = ?"),
                {doctorId}, QStringLiteral("GetDoctorPMCC"));
    return rs.isEmpty() ? QString() : rs.text(QStringLiteral("PMCC"));
}

QDateTime accreditationEnd(db::Connection& c, const QString& doctorId) {
    // no date is stored as Null (the old "NULL" and "  /  /    " texts included)
    const db::Recordset rs = c.query(
        QStringLiteral(
            "SELECT PHICExpireDate FROM Build_File.tbcoDoctor WHERE DoctorID = ? AND PHICExpireDate IS NOT NULL"),
        {doctorId}, QStringLiteral("GetDoctorPHICExpireDate"));
    return rs.isEmpty() ? QDateTime() : rs.dateTime(QStringLiteral("PHICExpireDate"));
}

QDateTime accreditationStart(db::Connection& c, const QString& doctorId) {
    const db::Recordset rs = c.query(
        QStringLiteral("SELECT PHICValidFrom FROM Build_File.tbcoDoctor WHERE DoctorID = ? AND PhilHealthNum <> ''"),
        {doctorId}, QStringLiteral("GetDoctorPHICValidFrom"));
    return rs.isEmpty() ? QDateTime() : rs.dateTime(QStringLiteral("PHICValidFrom"));
}

QString claimGroup(db::Connection& c, const QString& doctorId) {
    const db::Recordset rs = c.query(
        QStringLiteral(
            "SELECT COALESCE(PHICClaimGroup, '') AS PHICClaimGroup FROM Build_File.tbcoDoctor WHERE DoctorID = ?"),
        {doctorId}, QStringLiteral("GetDoctorClaimGroup"));
    return rs.isEmpty() ? QString() : rs.text(QStringLiteral("PHICClaimGroup"));
}

}  // namespace database::doctors
