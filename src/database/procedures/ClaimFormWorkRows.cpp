// Procedures that prepare the work rows of the viewer's claim forms: the doctors of the claim
// signature form and the pre-printed Parts III and IV, the Claim Form 5 codes and the emergency-room
// summary form. Each replaces the user's rows of the claim, so a repeated call never doubles a row.
// Tables: REPORTS.rpt_DoctorDump, rpt_CF5, rpt_ER (written); Medicare.tbMedDoctors, tbMedPatient,
//         tbMedCF5Diagnosis, tbMedRVS; Build_File.tbcoDoctor, tbIcdDiagMain, tbcoRevenueCode, ESOA_ER;
//         Patient_Data.tbPatient, tbOutPatient, tbMaster; Billing.tbBillDailyBill, tbBillOPDailyOut (read).
#include "ClaimKey.h"
#include "Connection.h"
#include "PersonName.h"
#include "Procedures.h"
#include "Registration.h"
#include "Transaction.h"

namespace database::procedures {

namespace {

using db::Connection;
using db::ProcArgs;
using db::Recordset;

/// The patient's name as the forms print it, from the claim row, else the patient master.
QString patientNameSql() {
    return QStringLiteral("CASE WHEN COALESCE(TRIM(p.LastName), '') <> '' THEN %1 ELSE %2 END")
        .arg(personname::displaySql(QStringLiteral("p.LastName"), QStringLiteral("p.FirstName"),
                                    QStringLiteral("p.MiddleName")),
             personname::displaySql(QStringLiteral("m.LastName"), QStringLiteral("m.FirstName"),
                                    QStringLiteral("m.MiddleName")));
}

/// Replaces the user's work rows of a claim: `table` rows of (IDNum, UserID) that meet `which` go,
/// `insert` (bound with the user, then the claim) writes the new ones, under one transaction.
void replaceRows(Connection& c, const QString& table, const QString& insert, const QString& idNum, const QString& user,
                 const QString& caller, const QString& which = QStringLiteral("1 = 1")) {
    db::Transaction t(c, caller);
    c.execute(QStringLiteral("DELETE FROM %1 WHERE IDNum = ? AND UserID = ? AND %2").arg(table, which), {idNum, user},
              caller);
    c.execute(insert, {user, idNum}, caller);
    t.commit();
}

// The claim's doctors for the claim forms, in their type and order, with name, accreditation and fees.
Recordset Medic_InsertDocDumpTable(Connection& c, const ProcArgs& a) {
    replaceRows(c, QStringLiteral("REPORTS.rpt_DoctorDump"),
                QStringLiteral(
                    "INSERT INTO REPORTS.rpt_DoctorDump (IDNum, UserID, DoctorID, DoctorName, DocType, Specialization, "
                    "PhilHealthNum, TinNumber, ServicePerformed, DatePerformed, ActualPF, MedicarePF, PatientPF) "
                    "SELECT x.IDNum, CAST(? AS VARCHAR(20)), x.DocCode, COALESCE(d.DoctorName, x.DocCode), x.DocType, "
                    "d.Specialization, d.PhilHealthNum, d.TinNumber, x.ServicePerformed, x.DatePerformed, x.ActualPF, "
                    "x.MedicarePF, x.PatientPF "
                    "FROM Medicare.tbMedDoctors x LEFT JOIN Build_File.tbcoDoctor d ON d.DoctorID = x.DocCode "
                    "WHERE x.IDNum = ? ORDER BY x.DocType, x.OrderNum"),
                claimkey::normalized(a.text(0)), a.text(1).trimmed(), QStringLiteral("Medic_InsertDocDumpTable"));
    return db::noRows();
}

// The Claim Form 5 rows of a claim: the patient and stay on each, one row per code (one row without
// a code when the claim has none), each code with its description.
Recordset Medic_LoadPHIC_CF5(Connection& c, const ProcArgs& a) {
    const QString key = claimkey::normalized(a.text(0));
    replaceRows(
        c, QStringLiteral("REPORTS.rpt_CF5"),
        QStringLiteral(
            "INSERT INTO REPORTS.rpt_CF5 (IDNum, UserID, HospNum, PatientName, Age, Sex, AdmDate, DcrDate, DiagID, "
            "ICDCode, RVSCode, Description, Laterality, Sites, Times) "
            "SELECT p.IDNum, CAST(? AS VARCHAR(20)), p.HospNum, %1, p.Age, COALESCE(p.Sex, m.Sex), p.AdmDate, "
            "p.DcrDate, "
            "f.DiagID, f.ICDCode, f.RVSCode, COALESCE(i.Description, r.Description), f.Laterality, f.Sites, f.Times "
            "FROM Medicare.tbMedPatient p LEFT JOIN Patient_Data.tbMaster m ON m.HospNum = p.HospNum "
            "LEFT JOIN Medicare.tbMedCF5Diagnosis f ON f.IdNum = p.IDNum "
            "LEFT JOIN Build_File.tbIcdDiagMain i ON i.Code = f.ICDCode AND COALESCE(f.ICDCode, '') <> '' "
            "LEFT JOIN Medicare.tbMedRVS r ON r.Node_Key = f.RVSCode AND COALESCE(f.ICDCode, '') = '' "
            "WHERE p.IDNum = ?")
            .arg(patientNameSql()),
        key, a.text(1).trimmed(), QStringLiteral("Medic_LoadPHIC_CF5"));
    return db::noRows();
}

// The emergency-room header row of a claim (no revenue code): the patient and the visit, with the
// emergency consultation fee ('4' emergent) of the hospital's fee table.
Recordset Medic_Get_EECL_ERPatientData(Connection& c, const ProcArgs& a) {
    const QString key = claimkey::normalized(a.text(0));
    replaceRows(
        c, QStringLiteral("REPORTS.rpt_ER"),
        QStringLiteral("INSERT INTO REPORTS.rpt_ER (IDNum, UserID, HospNum, PatientName, ERCode, FixedFee, TransDate) "
                       "SELECT v.IDNum, CAST(? AS VARCHAR(20)), v.HospNum, %1, '4', "
                       "(SELECT e.fixedfee FROM Build_File.ESOA_ER e WHERE e.code = '4'), v.AdmDate "
                       "FROM %2 v LEFT JOIN Patient_Data.tbMaster m ON m.HospNum = v.HospNum "
                       "LEFT JOIN Medicare.tbMedPatient p ON p.IDNum = v.IDNum WHERE v.IDNum = ?")
            .arg(patientNameSql(), claimkey::admissionTable(key)),
        key, a.text(1).trimmed(), QStringLiteral("Medic_Get_EECL_ERPatientData"));
    return db::noRows();
}

// The itemized bill of the emergency-room visit: one row per bill line after the header row (which
// the header procedure wrote and this one keeps), case-rate and hospital-claim credits left out.
Recordset MedicRep_ItemizedBilling_ER(Connection& c, const ProcArgs& a) {
    const QString key = claimkey::normalized(a.text(0));
    const bool outPatient = claimkey::admissionTable(key) == QLatin1String("Patient_Data.tbOutPatient");
    replaceRows(
        c, QStringLiteral("REPORTS.rpt_ER"),
        QStringLiteral(
            "INSERT INTO REPORTS.rpt_ER (IDNum, UserID, TransDate, RevenueID, ItemID, Description, Quantity, Amount) "
            "SELECT b.IDNum, CAST(? AS VARCHAR(20)), %2, b.RevenueID, b.ItemID, "
            "CASE WHEN COALESCE(b.ItemID, '') = '' THEN COALESCE(r.ItemName, b.RevenueID) "
            "ELSE COALESCE(r.ItemName, b.RevenueID) || ' - ' || b.ItemID END, b.Quantity, b.Amount "
            "FROM %1 b LEFT JOIN Build_File.tbcoRevenueCode r ON r.RevenueID = b.RevenueID "
            "WHERE b.IDNum = ? AND b.RevenueID NOT IN ('CF', 'SS')")
            .arg(outPatient ? QStringLiteral("Billing.tbBillOPDailyOut") : QStringLiteral("Billing.tbBillDailyBill"),
                 outPatient ? QStringLiteral("b.TransDate") : QStringLiteral("CAST(NULL AS TIMESTAMP)")),
        key, a.text(1).trimmed(), QStringLiteral("MedicRep_ItemizedBilling_ER"),
        QStringLiteral("RevenueID IS NOT NULL"));
    return db::noRows();
}

}  // namespace

void registerClaimFormWorkRows(db::ProcedureRegistry& r) {
    r.add(QStringLiteral("Medic_InsertDocDumpTable"), Medic_InsertDocDumpTable);
    r.add(QStringLiteral("Medic_LoadPHIC_CF5"), Medic_LoadPHIC_CF5);
    r.add(QStringLiteral("Medic_Get_EECL_ERPatientData"), Medic_Get_EECL_ERPatientData);
    r.add(QStringLiteral("MedicRep_ItemizedBilling_ER"), MedicRep_ItemizedBilling_ER);
}

}  // namespace database::procedures
