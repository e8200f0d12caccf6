// The doctors' master file (Build_File.tbcoDoctor) and its accreditation..
#include "DoctorsData.h"

#include "Connection.h"
#include "Recordset.h"

#include <cmath>
#include "Formats.h"

namespace database::doctors {

// The day is tested as a range from its start to the start of the next, so an expiry stored with a
// time of day still matches. One row is enough to answer, hence the limit.
bool anyAccreditationEndingOn(db::Connection& c, const QDate& day, const QString& caller) {
    return !c.query(QStringLiteral("SELECT PHICExpireDate FROM Build_File.tbcoDoctor WHERE PHICExpireDate IS NOT NULL "
                                   "AND PHICExpireDate >= ? AND PHICExpireDate < ? LIMIT 1"),
                    {dates::toDb(day), dates::toDb(day.addDays(1))}, caller)
                .isEmpty();
}

int vatOf(db::Connection& c, const QString& doctorId) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT COALESCE(vat, 0) AS vat FROM Build_File.tbcoDoctor WHERE DoctorID = ?"),
                {doctorId.trimmed()}, QStringLiteral("frmDoctorListPatient.GetDoctorVat"));
    // An unknown doctor and a Null column both answer 0, so the result cannot tell them apart.
    return rs.isEmpty() ? 0 : rs.integer(QStringLiteral("vat"));
}

double taxWithheldOf(db::Connection& c, const QString& doctorId) {
    const db::Recordset rs = c.query(
        QStringLiteral("SELECT COALESCE(taxwithheld, 0) AS taxwithheld FROM Build_File.tbcoDoctor WHERE DoctorID = ?"),
        {doctorId.trimmed()}, QStringLiteral("frmDoctorListPatient.GetDoctorTaxWithheld"));
    // The sign is dropped, so a stored -10 and 10 both give 10. Text that is not a number converts
    // to 0, the same answer as for an unknown doctor.
    return rs.isEmpty() ? 0 : std::abs(db::Recordset::toText(rs.at(0, QStringLiteral("taxwithheld"))).toDouble());
}

// Writes the dates and the number together, replacing all three whatever they held. It makes no
// stamp check of its own; accreditationRecord describes the row for that.
int setAccreditation(db::Connection& c, const QString& doctorId, const QDate& validFrom, const QDate& validTo,
                     const QString& number, const QString& caller) {
    return c.execute(QStringLiteral("UPDATE Build_File.tbcoDoctor SET PHICValidFrom = ?, "
                                    "PHICExpireDate = ?, PhilHealthNum = ? WHERE DoctorID = ?"),
                     {dates::toDb(validFrom), dates::toDb(validTo), number, doctorId}, caller);
}

void logAccreditation(db::Connection& c, const QString& user, const QString& remark, const QString& caller) {
    c.execute(
        QStringLiteral("INSERT INTO Medicare.tbmedLogs_BuildfileDoctors (UserID, Remarks, TransDate) VALUES (?, ?, ") +
            c.dialect().serverNow() + QStringLiteral(")"),
        {user, remark}, caller);
}

// Points the stamp functions at the doctor's own master row, unlike the Claim Form 5 codes, whose
// stamp has a table to itself. The code is trimmed in both places so that the condition and the
// wording name the same doctor.
stamps::Record accreditationRecord(const QString& doctorId) {
    return {QStringLiteral("Build_File.tbcoDoctor"),
            QStringLiteral("DoctorID = ?"),
            {doctorId.trimmed()},
            QStringLiteral("The accreditation of doctor %1").arg(doctorId.trimmed())};
}

QString pmcc(db::Connection& c, const QString& doctorId) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT COALESCE(PMCC, '') AS PMCC FROM Build_File.tbcoDoctor WHERE DoctorID = ?"),
                {doctorId}, QStringLiteral("GetDoctorPMCC"));
    // An unknown doctor and a Null PMCC both give an empty text.
    return rs.isEmpty() ? QString() : rs.text(QStringLiteral("PMCC"));
}

QDateTime accreditationEnd(db::Connection& c, const QString& doctorId) {
    // no date is stored as Null (the old "NULL" and "  /  /    " texts included)
    const db::Recordset rs = c.query(
        QStringLiteral(
            "SELECT PHICExpireDate FROM Build_File.tbcoDoctor WHERE DoctorID = ? AND PHICExpireDate IS NOT NULL"),
        {doctorId}, QStringLiteral("GetDoctorPHICExpireDate"));
    // Without a stored end date, or without the doctor, the result is an invalid QDateTime, so
    // callers must test isValid() before comparing it.
    return rs.isEmpty() ? QDateTime() : rs.dateTime(QStringLiteral("PHICExpireDate"));
}

QDateTime accreditationStart(db::Connection& c, const QString& doctorId) {
    const db::Recordset rs = c.query(
        QStringLiteral("SELECT PHICValidFrom FROM Build_File.tbcoDoctor WHERE DoctorID = ? AND PhilHealthNum <> ''"),
        {doctorId}, QStringLiteral("GetDoctorPHICValidFrom"));
    return rs.isEmpty() ? QDateTime() : rs.dateTime(QStringLiteral("PHICValidFrom"));
}

// Empty both for a doctor without a group and for an unknown one.
QString claimGroup(db::Connection& c, const QString& doctorId) {
    const db::Recordset rs = c.query(
        QStringLiteral(
            "SELECT COALESCE(PHICClaimGroup, '') AS PHICClaimGroup FROM Build_File.tbcoDoctor WHERE DoctorID = ?"),
        {doctorId}, QStringLiteral("GetDoctorClaimGroup"));
    return rs.isEmpty() ? QString() : rs.text(QStringLiteral("PHICClaimGroup"));
}

// Upper case on both sides makes the search ignore case, so "d01" finds "D01". The result carries
// DoctorID as stored, not as typed, which is the spelling to use in later lookups. Unlike the
// readers above, an unknown code is distinguishable here, as nullopt.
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
