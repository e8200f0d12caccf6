// Procedures behind the medical-records procedures viewer, the doctor order dialog and the daily
// discharges dialog.
// Tables: Patient_Data.tbPatientWrittenProcedure, tbPatientICDProcedure, Medicare.tbMedDoctors,
// tbMedicOutDischarges, Build_File.tbcoDoctor.
#include "ClaimKey.h"
#include "Connection.h"
#include "DbError.h"
#include "Formats.h"
#include "Procedures.h"
#include "Registration.h"

namespace database::procedures {

namespace {

using db::Connection;
using db::ProcArgs;
using db::Recordset;

/// A whole number given as text ("3", " 3 "); false for anything else.
bool wholeNumber(const QString& text, int& value) {
    bool ok = false;
    value = text.trimmed().toInt(&ok);
    return ok;
}

// The procedures the medical records wrote down for the confinement, in their order.
Recordset Medic_GetWrittenProcedure(Connection& c, const ProcArgs& a) {
    return c.query(
        QStringLiteral("SELECT COALESCE(Procedures, '') AS Procedures FROM Patient_Data.tbPatientWrittenProcedure "
                       "WHERE IDNum = ? ORDER BY Seq"),
        {claimkey::normalized(a.text(0))}, QStringLiteral("Medic_GetWrittenProcedure"));
}

// The procedures the medical records coded for the confinement, in their order.
Recordset Medic_GetICDProcedure(Connection& c, const ProcArgs& a) {
    return c.query(QStringLiteral("SELECT COALESCE(ProcedureCode, '') AS ProcedureCode, COALESCE(Description, '') AS "
                                  "Description FROM Patient_Data.tbPatientICDProcedure WHERE IDNum = ? ORDER BY Seq"),
                   {claimkey::normalized(a.text(0))}, QStringLiteral("Medic_GetICDProcedure"));
}

// The claim's doctors for the order dialog, by position: row number (0), code, name, fee, the
// insurer's share, order number (text, "" when none), type code; ordered by order number, then code.
Recordset Medic_GetDoctorType(Connection& c, const ProcArgs& a) {
    return c.query(
        QStringLiteral(
            "SELECT 0 AS RowNum, d.DocCode AS DoctorID, COALESCE(m.DoctorName, '') AS DoctorName, "
            "COALESCE(d.ActualPF, 0) AS Amount, COALESCE(d.MedicarePF, 0) AS Medicare, "
            "COALESCE(CAST(d.OrderNum AS VARCHAR(10)), '') AS OrderNum, COALESCE(d.DocType, '') AS DocType "
            "FROM Medicare.tbMedDoctors d LEFT JOIN Build_File.tbcoDoctor m ON m.DoctorID = d.DocCode "
            "WHERE d.IDNum = ? ORDER BY CASE WHEN d.OrderNum IS NULL THEN 1 ELSE 0 END, d.OrderNum, d.DocCode"),
        {claimkey::normalized(a.text(0))}, QStringLiteral("Medic_GetDoctorType"));
}

// Stores a doctor's type code and order number (key, code, type, order). An empty type code keeps
// the stored type (a doctor whose order names no type, such as a cardiologist, stays what he is);
// an order that is not a whole number is stored as none.
Recordset Medic_UpdateDoctorType(Connection& c, const ProcArgs& a) {
    const QString type = a.text(2).trimmed();
    int order = 0;
    const QVariant orderValue = wholeNumber(a.text(3), order) ? QVariant(order) : QVariant(QMetaType(QMetaType::Int));
    const QVariantList key = {claimkey::normalized(a.text(0)), a.text(1).trimmed()};
    if (type.isEmpty())
        c.execute(QStringLiteral("UPDATE Medicare.tbMedDoctors SET OrderNum = ? WHERE IDNum = ? AND DocCode = ?"),
                  QVariantList{orderValue} + key, QStringLiteral("Medic_UpdateDoctorType"));
    else
        c.execute(QStringLiteral(
                      "UPDATE Medicare.tbMedDoctors SET DocType = ?, OrderNum = ? WHERE IDNum = ? AND DocCode = ?"),
                  QVariantList{type, orderValue} + key, QStringLiteral("Medic_UpdateDoctorType"));
    return db::noRows();
}

// Stores one discharge date of a doctor of the claim (key, date text, order, doctor, group), replacing
// the date stored under that order number.
Recordset Medic_SaveOPServices(Connection& c, const ProcArgs& a) {
    const QDateTime date = dates::parse(a.text(1));
    int order = 0, group = 0;
    if (!date.isValid() || !wholeNumber(a.text(2), order) || !wholeNumber(a.text(4), group))
        throw db::DbError(QStringLiteral("A discharge date, order or group number cannot be read."), {}, {},
                          QStringLiteral("Medic_SaveOPServices"));
    const QStringList columns = {QStringLiteral("IDNum"), QStringLiteral("DocID"), QStringLiteral("OrderNum"),
                                 QStringLiteral("GroupNum"), QStringLiteral("DateDischarges")};
    c.execute(c.dialect().upsert(QStringLiteral("Medicare.tbMedicOutDischarges"), columns, columns.mid(0, 3)),
              {claimkey::normalized(a.text(0)), a.text(3).trimmed(), order, group, dates::toDb(date)},
              QStringLiteral("Medic_SaveOPServices"));
    return db::noRows();
}

}  // namespace

void registerDoctorDialogs(db::ProcedureRegistry& r) {
    r.add(QStringLiteral("Medic_GetWrittenProcedure"), Medic_GetWrittenProcedure);
    r.add(QStringLiteral("Medic_GetICDProcedure"), Medic_GetICDProcedure);
    r.add(QStringLiteral("Medic_GetDoctorType"), Medic_GetDoctorType);
    r.add(QStringLiteral("Medic_UpdateDoctorType"), Medic_UpdateDoctorType);
    r.add(QStringLiteral("Medic_SaveOPServices"), Medic_SaveOPServices);
}

}  // namespace database::procedures
