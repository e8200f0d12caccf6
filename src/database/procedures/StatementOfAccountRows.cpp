// Procedures behind a claim's summarized statement of account in the viewer: the claim's discount and HMO
// rows, the billing statement rows (combined, split, or over the hospital account's claims) and the
// patient record of its header.
// Tables: REPORTS.rpt_DiscountHMO; Billing.rpt_SOA (written); Medicare.tbMedPatient, tbMedActual,
// tbMedDoctors; Build_File.tbcoDoctor, tbcoRevenueCode; Billing.tbBillDailyBill, tbBillOPDailyOut,
// tbBillHMOChargesDetailed; Patient_Data.tbPatient (read).
#include "ClaimKey.h"
#include "Connection.h"
#include "Formats.h"
#include "PersonName.h"
#include "Procedures.h"
#include "Registration.h"
#include "Transaction.h"

namespace database::procedures {

namespace {

using db::Connection;
using db::ProcArgs;
using db::Recordset;

QString billTable(const QString& key) {
    return claimkey::isOutPatient(key) ? QStringLiteral("Billing.tbBillOPDailyOut")
                                       : QStringLiteral("Billing.tbBillDailyBill");
}

// Replaces the claim's rows of one position ('D' discounts, 'H' HMO shares) in REPORTS.rpt_DiscountHMO with
// the rows `select` answers for the claim (IDNum, RevenueID, ItemID, Description, Position, Discount, HMO).
Recordset replaceDiscountRows(Connection& c, const ProcArgs& a, const QString& position, const QString& select,
                              const QString& caller) {
    const QString key = claimkey::normalized(a.text(0));
    db::Transaction t(c, caller);
    c.execute(QStringLiteral("DELETE FROM REPORTS.rpt_DiscountHMO WHERE IDNum = ? AND Position = ?"), {key, position},
              caller);
    c.execute(
        QStringLiteral(
            "INSERT INTO REPORTS.rpt_DiscountHMO (IDNum, RevenueID, ItemID, Description, Position, Discount, HMO) ") +
            select,
        {position, key}, caller);
    t.commit();
    return db::noRows();
}

// The discounts of a claim: its credit bill lines other than the case rate and the hospital claim.
// Argument: claim key.
Recordset Medic_SaveDiscount(Connection& c, const ProcArgs& a) {
    return replaceDiscountRows(
        c, a, QStringLiteral("D"),
        QStringLiteral("SELECT b.IDNum, b.RevenueID, b.ItemID, COALESCE(r.ItemName, b.RevenueID), ?, -b.Amount, 0 "
                       "FROM %1 b LEFT JOIN Build_File.tbcoRevenueCode r ON r.RevenueID = b.RevenueID "
                       "WHERE b.IDNum = ? AND b.Amount < 0 AND b.RevenueID NOT IN ('CF', 'SS')")
            .arg(billTable(claimkey::normalized(a.text(0)))),
        QStringLiteral("Medic_SaveDiscount"));
}

// The HMO shares of a claim's items (tbBillHMOChargesDetailed). Argument: claim key.
Recordset Medic_SaveHMO(Connection& c, const ProcArgs& a) {
    return replaceDiscountRows(
        c, a, QStringLiteral("H"),
        QStringLiteral("SELECT h.IDNum, h.RevenueID, h.ItemID, COALESCE(r.ItemName, h.RevenueID), ?, 0, h.HMO "
                       "FROM Billing.tbBillHMOChargesDetailed h "
                       "LEFT JOIN Build_File.tbcoRevenueCode r ON r.RevenueID = h.RevenueID WHERE h.IDNum = ?"),
        QStringLiteral("Medic_SaveHMO"));
}

enum class SoaLayout { Combined, Split, SplitMultiple };

// The statement of account of a claim as the user's rows of Billing.rpt_SOA (a repeated call replaces
// them): the charges by department (`LineGroup` the revenue code's name) with the claim's discounts and
// HMO shares, then the insurer's shares ("PHILHEALTH", or in the split layouts "PHILHEALTH - HOSPITAL"
// and "PHILHEALTH - PROFESSIONAL FEES"); with "Y" as the third argument the doctors' fees are part of it.
// The multiple-account layout takes every claim of the same hospital account.
// Arguments: claim key, (unused), complete "Y"/"N", employee code.
Recordset loadSoa(Connection& c, const ProcArgs& a, SoaLayout layout, const QString& caller) {
    const QString key = claimkey::normalized(a.text(0));
    const bool complete = a.text(2).trimmed().compare(QLatin1String("Y"), Qt::CaseInsensitive) == 0;
    const QString user = a.text(3).trimmed();
    QStringList keys{key};
    if (layout == SoaLayout::SplitMultiple && !claimkey::isOutPatient(key)) {
        const Recordset same = c.query(
            QStringLiteral("SELECT o.IDNum FROM Patient_Data.tbPatient p JOIN Patient_Data.tbPatient o "
                           "ON o.AccountNum = p.AccountNum AND o.IDNum <> p.IDNum "
                           "WHERE p.IDNum = ? AND p.AccountNum IS NOT NULL AND p.AccountNum <> '' ORDER BY o.IDNum"),
            {key}, caller);
        for (int i = 0; i < same.rowCount(); ++i) keys << Recordset::toText(same.at(i, 0));
    }
    db::Transaction t(c, caller);
    c.execute(QStringLiteral("DELETE FROM Billing.rpt_SOA WHERE IDNum = ? AND UserID = ?"), {key, user}, caller);
    const QString insert = QStringLiteral(
        "INSERT INTO Billing.rpt_SOA (IDNum, UserID, LineGroup, SortOrder, TransDate, RevenueID, ItemID, RefNum, "
        "Description, Quantity, Amount, Discount, PHICAmount, HMO, Balance) ");
    for (const QString& claim : keys) {
        const bool outPatient = claimkey::isOutPatient(claim);
        c.execute(
            insert + QStringLiteral(
                         "SELECT ?, ?, COALESCE(r.ItemName, b.RevenueID), CASE WHEN b.RevenueID IN ('MD', 'MF', 'FD') "
                         "THEN 2 ELSE 1 END, "
                         "%1, b.RevenueID, b.ItemID, b.RefNum, "
                         "CASE WHEN b.RevenueID IN ('MD', 'MF', 'FD') THEN COALESCE(k.DoctorName, b.ItemID) ELSE "
                         "COALESCE(r.ItemName, b.ItemID) END, "
                         "b.Quantity, b.Amount, "
                         "(SELECT COALESCE(SUM(d.Discount), 0) FROM REPORTS.rpt_DiscountHMO d WHERE d.IDNum = b.IDNum "
                         " AND d.Position = 'D' AND d.RevenueID = b.RevenueID AND d.ItemID = b.ItemID), 0, "
                         "(SELECT COALESCE(SUM(h.HMO), 0) FROM REPORTS.rpt_DiscountHMO h WHERE h.IDNum = b.IDNum "
                         " AND h.Position = 'H' AND h.RevenueID = b.RevenueID AND h.ItemID = b.ItemID), 0 "
                         "FROM %2 b LEFT JOIN Build_File.tbcoRevenueCode r ON r.RevenueID = b.RevenueID "
                         "LEFT JOIN Build_File.tbcoDoctor k ON k.DoctorID = b.ItemID "
                         "WHERE b.IDNum = ? AND b.Amount > 0 AND b.RevenueID NOT IN ('CF', 'SS')%3")
                         .arg(outPatient ? QStringLiteral("b.TransDate")
                                         : QStringLiteral("CAST(NULL AS %1)").arg(c.dialect().timestampType()),
                              billTable(claim),
                              complete ? QString() : QStringLiteral(" AND b.RevenueID NOT IN ('MD', 'MF', 'FD')")),
            {key, user, claim}, caller);
        const QString hospital =
            layout == SoaLayout::Combined ? QStringLiteral("PHILHEALTH") : QStringLiteral("PHILHEALTH - HOSPITAL");
        const QString fees = layout == SoaLayout::Combined ? QStringLiteral("PHILHEALTH")
                                                           : QStringLiteral("PHILHEALTH - PROFESSIONAL FEES");
        const Recordset shares =
            c.query(QStringLiteral("SELECT x.MedRoomBoard, x.MedDrug, x.MedOthers, x.MedOR, "
                                   "(SELECT SUM(d.MedicarePF) FROM Medicare.tbMedDoctors d WHERE d.IDNum = x.IDNum) "
                                   "FROM Medicare.tbMedActual x WHERE x.IDNum = ?"),
                    {claim}, caller);
        if (shares.isEmpty()) continue;
        const QStringList names{QStringLiteral("Room and board"), QStringLiteral("Drugs and medicines"),
                                QStringLiteral("X-ray, laboratory and others"), QStringLiteral("Operating room"),
                                QStringLiteral("Professional fees")};
        for (int col = 0; col < 5; ++col) {
            if (col == 4 && !complete) break;
            const Money share = Money::fromVariant(shares.at(0, col));
            if (share == Money()) continue;
            c.execute(insert + QStringLiteral("VALUES (?, ?, ?, 3, NULL, NULL, NULL, NULL, ?, NULL, 0, 0, ?, 0, 0)"),
                      {key, user, col == 4 ? fees : hospital, names[col], db::money(share)}, caller);
        }
    }
    // what is left for the patient: the charge less its discount and HMO share, less the insurer's shares
    c.execute(QStringLiteral("UPDATE Billing.rpt_SOA SET Balance = COALESCE(Amount, 0) - COALESCE(Discount, 0) - "
                             "COALESCE(HMO, 0) - COALESCE(PHICAmount, 0) "
                             "WHERE IDNum = ? AND UserID = ?"),
              {key, user}, caller);
    t.commit();
    return db::noRows();
}

Recordset sp_KELO_LoadSOA(Connection& c, const ProcArgs& a) {
    return loadSoa(c, a, SoaLayout::Combined, QStringLiteral("sp_KELO_LoadSOA"));
}
Recordset sp_KELO_LoadSOA_PHIC_SPLIT(Connection& c, const ProcArgs& a) {
    return loadSoa(c, a, SoaLayout::Split, QStringLiteral("sp_KELO_LoadSOA_PHIC_SPLIT"));
}
Recordset sp_KELO_LoadSOA_PHIC_SPLIT_MULTIPLE(Connection& c, const ProcArgs& a) {
    return loadSoa(c, a, SoaLayout::SplitMultiple, QStringLiteral("sp_KELO_LoadSOA_PHIC_SPLIT_MULTIPLE"));
}

// The patient record of a claim's summarized statement: the statement's header (as the statement of
// account reads it) with the patient's age, the remarks, the credit limit and the attending doctor
// (name as `Doctor`, code as `doctorID1`). Argument: claim key.
Recordset sp_adm_loadoutpatient_phic(Connection& c, const ProcArgs& a) {
    const QString caller = QStringLiteral("sp_adm_loadoutpatient_phic");
    const QString key = claimkey::normalized(a.text(0));
    const Recordset header = c.call(QStringLiteral("Medic_GetPatientInfoForSOA"), {key});
    if (header.isEmpty()) return header;
    const Recordset more = c.query(
        QStringLiteral("SELECT COALESCE(p.Age, m.Age) AS Age, "
                       "(SELECT d.DocCode FROM Medicare.tbMedDoctors d WHERE d.IDNum = p.IDNum "
                       " ORDER BY d.OrderNum, d.DocCode LIMIT 1) AS DoctorID "
                       "FROM Medicare.tbMedPatient p LEFT JOIN Patient_Data.tbMaster m ON m.HospNum = p.HospNum "
                       "WHERE p.IDNum = ?"),
        {key}, caller);
    const QString doctorId = more.isEmpty() ? QString() : more.text(QStringLiteral("DoctorID"));
    QString doctor;
    if (!doctorId.isEmpty()) {
        const Recordset d = c.query(
            QStringLiteral("SELECT COALESCE(DoctorName, DoctorID) FROM Build_File.tbcoDoctor WHERE DoctorID = ?"),
            {doctorId}, caller);
        doctor = d.isEmpty() ? doctorId : Recordset::toText(d.at(0, 0));
    }
    const auto h = [&](const char* column) { return QVariant(header.text(QLatin1String(column))); };
    return Recordset(
        {QStringLiteral("AccountNum"), QStringLiteral("Age"), QStringLiteral("PatientName"), QStringLiteral("Address"),
         QStringLiteral("Company"), QStringLiteral("HospNum"), QStringLiteral("AdmDate"), QStringLiteral("DCRDate"),
         QStringLiteral("AdmTIME"), QStringLiteral("DcrTIME"), QStringLiteral("Remarks"), QStringLiteral("creditlimit"),
         QStringLiteral("RoomID"), QStringLiteral("Room"), QStringLiteral("RoomRate"), QStringLiteral("Doctor"),
         QStringLiteral("doctorID1")},
        {{h("AccountNum"), more.isEmpty() ? QVariant(QString()) : QVariant(more.text(QStringLiteral("Age"))),
          h("PatientName"), h("Address"), h("Company"), h("HospNum"), h("AdmDate"), h("DCRDate"), h("AdmTIME"),
          h("DcrTIME"), QString(), db::money(Money()), h("Room"), h("Room"), h("RoomRate"), doctor, doctorId}});
}

}  // namespace

void registerStatementOfAccountRows(db::ProcedureRegistry& r) {
    r.add(QStringLiteral("Medic_SaveDiscount"), Medic_SaveDiscount);
    r.add(QStringLiteral("Medic_SaveHMO"), Medic_SaveHMO);
    r.add(QStringLiteral("Billing.sp_KELO_LoadSOA"), sp_KELO_LoadSOA);
    r.add(QStringLiteral("Billing.sp_KELO_LoadSOA_PHIC_SPLIT"), sp_KELO_LoadSOA_PHIC_SPLIT);
    r.add(QStringLiteral("Billing.sp_KELO_LoadSOA_PHIC_SPLIT_MULTIPLE"), sp_KELO_LoadSOA_PHIC_SPLIT_MULTIPLE);
    r.add(QStringLiteral("Patient_Data.sp_adm_loadoutpatient_phic"), sp_adm_loadoutpatient_phic);
}

}  // namespace database::procedures
