// The hospital's admissions and patients (the Patient_Data tables.
#include "PatientsData.h"

#include "ClaimKey.h"
#include "ClaimSql.h"
#include "Connection.h"
#include "Recordset.h"

namespace database::patients {

std::optional<Endorsement> endorsement(db::Connection& c, const QString& key, const QString& caller) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT COALESCE(InvoiceNumber, '') AS InvoiceNumber, isAdjust FROM %1 WHERE IDNum = ?")
                    .arg(claimkey::admissionTable(key)),
                {key}, caller);
    if (rs.isEmpty()) return std::nullopt;
    Endorsement e{rs.text(QStringLiteral("InvoiceNumber")), std::nullopt};
    if (!rs.isNull(QStringLiteral("isAdjust"))) e.adjust = rs.flag(QStringLiteral("isAdjust"));
    return e;
}

void closeAdjustment(db::Connection& c, const QString& key, const QString& caller) {
    c.execute(QStringLiteral("UPDATE %1 SET isAdjust = 0 WHERE IDNum = ?").arg(claimkey::admissionTable(key)), {key},
              caller);
}

void markHemodialysis(db::Connection& c, const QString& key, const QString& caller) {
    c.execute(QStringLiteral("UPDATE %1 SET isHemodialysis = 1 WHERE IDNum = ?").arg(claimkey::admissionTable(key)),
              {key}, caller);
}

QString hospitalNumber(db::Connection& c, const QString& key, const QString& caller) {
    const db::Recordset rs = c.query(QStringLiteral("SELECT COALESCE(HospNum, '') AS HospNum FROM %1 WHERE IDNum = ?")
                                         .arg(claimkey::admissionTable(key)),
                                     {claimkey::normalized(key)}, caller);
    return rs.isEmpty() ? QString() : rs.text(QStringLiteral("HospNum"));
}

void lockAdmission(db::Connection& c, const QString& key, const QString& caller) {
    c.query(QStringLiteral("SELECT IDNum FROM %1 WHERE IDNum = ?%2")
                .arg(claimkey::admissionTable(key), c.dialect().forUpdate()),
            {claimkey::normalized(key)}, caller);
}

std::optional<Place> place(db::Connection& c, const QString& key, bool visit, const QString& caller) {
    const db::Recordset rs =
        c.query(visit ? QStringLiteral("SELECT HospNum FROM Patient_Data.tbOutPatient WHERE IDNum = ?")
                      : QStringLiteral("SELECT HospNum, RoomID FROM Patient_Data.tbPatient WHERE IDNum = ?"),
                {key}, caller);
    if (rs.isEmpty()) return std::nullopt;
    return Place{rs.text(QStringLiteral("HospNum")), visit ? QString() : rs.text(QStringLiteral("RoomID"))};
}

std::optional<QDateTime> visitTime(db::Connection& c, const QString& key, const QString& caller) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT AdmDate FROM Patient_Data.tbOutPatient WHERE IDNum = ?"), {key}, caller);
    if (rs.isEmpty()) return std::nullopt;
    return rs.dateTime(QStringLiteral("AdmDate"));
}

int computedVisits(db::Connection& c, const QString& hospitalNumber, const QDateTime& from, const QDateTime& to,
                   const QVariant& recentFrom, const QString& caller) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT COUNT(v.HospNum) AS AdmList FROM Patient_Data.tbOutPatient v "
                               "JOIN Medicare.tbMedActual a ON a.IDNum = v.IDNum "
                               "WHERE %1 > 0 AND v.HospNum = ? AND ((v.AdmDate >= ? AND v.AdmDate < ?) OR "
                               "v.AdmDate >= ?)")
                    .arg(claimsql::claimAmount()),
                {hospitalNumber, from, to, recentFrom}, caller);
    return rs.isEmpty() ? 0 : rs.integer(QStringLiteral("AdmList"));
}

int admissions(db::Connection& c, const QString& hospitalNumber, const QDateTime& from, const QDateTime& to,
               const QString& caller) {
    const db::Recordset rs =
        c.query(QStringLiteral(
                    "SELECT COUNT(HospNum) AS AdmList FROM Patient_Data.tbPatient WHERE HospNum = ? AND AdmDate >= ? "
                    "AND AdmDate < ?"),
                {hospitalNumber, from, to}, caller);
    return rs.isEmpty() ? 0 : rs.integer(QStringLiteral("AdmList"));
}

db::Recordset earlierComputedVisits(db::Connection& c, const QString& visitKey, const QString& hospitalNumber,
                                    const QDateTime& before, const QString& caller) {
    return c.query(QStringLiteral("SELECT v.AdmDate, b.AdmDate AS VisitDate FROM Patient_Data.tbOutPatient v "
                                  "JOIN Patient_Data.tbOutPatient b ON b.HospNum = v.HospNum AND b.IDNum = ? "
                                  "JOIN Medicare.tbMedActual a ON a.IDNum = v.IDNum "
                                  "WHERE v.HospNum = ? AND v.AdmDate < ? AND %1 > 0")
                       .arg(claimsql::claimAmount()),
                   {visitKey, hospitalNumber, before}, caller);
}

db::Recordset earlierComputedAdmissions(db::Connection& c, const QString& hospitalNumber, const QDateTime& before,
                                        const QString& caller) {
    return c.query(QStringLiteral("SELECT p.AdmDate FROM Patient_Data.tbPatient p JOIN Medicare.tbMedActual a ON "
                                  "a.IDNum = p.IDNum WHERE p.HospNum = ? AND p.AdmDate < ? AND %1 > 0")
                       .arg(claimsql::claimAmount()),
                   {hospitalNumber, before}, caller);
}

QString medicalFeesNote(db::Connection& c, const QString& key, const QString& caller) {
    const db::Recordset rs = c.query(QStringLiteral("SELECT COALESCE(MedicalFees, '') AS MedicalFees FROM "
                                                    "Station.tbNurseDischargeNotice WHERE IDNum = ? LIMIT 1"),
                                     {key}, caller);
    return rs.isEmpty() ? QString() : rs.text(QStringLiteral("MedicalFees"));
}

}  // namespace database::patients
