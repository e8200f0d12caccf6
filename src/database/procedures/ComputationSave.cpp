// Procedures behind the save of the case-rate computation: the computation log, the actual
// computation and its split-case copy, the work row of the tentative print, the recompute, the days
// since the last confinement, case type, member type, credit memo, the insurer's statement
// of account, the non-compensable items, the doctors' fees, and the checks before the save (unpaid
// bill, closed bill).
// Tables: Medicare.tbMedComputedLog, tbMedActual, tbMedActual_Package, tbMedPatient, tbMedCM, tbMedSOA,
// Medic_Compensable, Medic_DumpCompensable, Medic_DumpActual, tbMedActualDoctor, tbMedPatientCase,
// Patient_Data.tbPatient, tbOutPatient,
// Billing.tbBillDailyBill, tbBillOPDailyOut.
#include "ClaimKey.h"
#include "ClaimsData.h"
#include "ComputedAmountsData.h"
#include "Connection.h"
#include "Procedures.h"
#include "Registration.h"
#include "Transaction.h"

namespace database::procedures {

namespace {

using db::Connection;
using db::ProcArgs;
using db::Recordset;

const char* const kCategories[] = {"RoomBoard", "Drug", "Others", "OR"};

/// Writes the columns of the claim's computation row, creating the row when the claim has none.
void upsertActual(Connection& c, const QString& key, const QStringList& columns, QVariantList values,
                  const QString& caller) {
    c.execute(c.dialect().upsert(QStringLiteral("Medicare.tbMedActual"), QStringList{QStringLiteral("IDNum")} + columns,
                                 {QStringLiteral("IDNum")}),
              QVariantList{key} + values, caller);
}

/// The actual, insurer's and patient's amounts of the four categories, from argument `first` on.
void addAmounts(const ProcArgs& a, int first, QStringList& columns, QVariantList& values) {
    const char* kinds[] = {"Actual", "Med", "Pat"};
    for (int k = 0; k < 3; ++k)
        for (int r = 0; r < 4; ++r) {
            columns << QLatin1String(kinds[k]) + QLatin1String(kCategories[r]);
            values << db::money(a.money(first + k * 4 + r));
        }
}

// A line of the claim's computation log: key, employee, what kind of computation it was.
Recordset Medic_SaveComputedLog(Connection& c, const ProcArgs& a) {
    c.execute(
        QStringLiteral("INSERT INTO Medicare.tbMedComputedLog (IDNum, UserID, Remarks, LogDate) VALUES (?, ?, ?, %1)")
            .arg(c.dialect().serverNow()),
        {a.text(0).trimmed(), a.text(1).trimmed(), a.text(2)}, QStringLiteral("Medic_SaveComputedLog"));
    return db::noRows();
}

// The computation of a claim the hospital claims (19 values: key, hospital number, actual, insurer's
// and patient's amounts of the four categories, employee, filing code, patient type, RUV, RVS); the
// longer call of the first schedule (23: a fourth group of amounts and a constant) drops its extras.
Recordset Medic_SaveActualComputation_New(Connection& c, const ProcArgs& a) {
    const bool longForm = a.count() >= 23;
    const int user = longForm ? 18 : 14;
    QStringList columns{QStringLiteral("HospNum")};
    QVariantList values{a.text(1).trimmed()};
    addAmounts(a, 2, columns, values);
    columns << QStringLiteral("UserID") << QStringLiteral("FilingCode") << QStringLiteral("PatientType")
            << QStringLiteral("RUV") << QStringLiteral("RVS");
    values << a.text(user).trimmed() << a.text(user + 1).trimmed()
           << (longForm ? QStringLiteral("1") : a.text(user + 2).trimmed()) << a.number(longForm ? 21 : 17)
           << a.text(longForm ? 22 : 18).trimmed();
    upsertActual(c, a.text(0).trimmed(), columns, values, QStringLiteral("Medic_SaveActualComputation_New"));
    return db::noRows();
}

// The computation of a claim filed by the patient (17 values: key, hospital number, the twelve
// amounts, employee, RUV, RVS; 21 from the first schedule, whose fourth group is dropped).
Recordset Medic_SaveActualComputationNew(Connection& c, const ProcArgs& a) {
    const int user = a.count() >= 21 ? 18 : 14;
    QStringList columns{QStringLiteral("HospNum")};
    QVariantList values{a.text(1).trimmed()};
    addAmounts(a, 2, columns, values);
    columns << QStringLiteral("UserID") << QStringLiteral("RUV") << QStringLiteral("RVS");
    values << a.text(user).trimmed() << a.number(user + 1) << a.text(user + 2).trimmed();
    upsertActual(c, a.text(0).trimmed(), columns, values, QStringLiteral("Medic_SaveActualComputationNew"));
    return db::noRows();
}

// The split-case copy of a computation (the 19 values and the two case-rate amounts): the claim's
// row of tbMedActual_Package, which the flags update afterwards, and the two amounts.
Recordset Medic_SaveActualComputation_New_Package(Connection& c, const ProcArgs& a) {
    const QString key = a.text(0).trimmed(), caller = QStringLiteral("Medic_SaveActualComputation_New_Package");
    c.execute(c.dialect().upsert(QStringLiteral("Medicare.tbMedActual_Package"), {QStringLiteral("IDNum")},
                                 {QStringLiteral("IDNum")}),
              {key}, caller);
    upsertActual(c, key, {QStringLiteral("FirstICDRVSAmount"), QStringLiteral("SecondICDRVSAmount")},
                 {db::money(a.money(a.count() - 2)), db::money(a.money(a.count() - 1))}, caller);
    return db::noRows();
}

// The case type of the claim's computation: key, letter 'O', 'I', 'C', 'D' or ''.
Recordset Medic_UpdateCaseType(Connection& c, const ProcArgs& a) {
    c.execute(QStringLiteral("UPDATE Medicare.tbMedActual SET CaseType = ? WHERE IDNum = ?"),
              {a.text(1).trimmed(), a.text(0).trimmed()}, QStringLiteral("Medic_UpdateCaseType"));
    return db::noRows();
}

// The claim's membership type: key, the member-type ordinal ('0' none).
Recordset Medic_UpdateMemberType(Connection& c, const ProcArgs& a) {
    c.execute(QStringLiteral("UPDATE Medicare.tbMedPatient SET MemberType = ? WHERE IDNum = ?"),
              {a.text(1).trimmed(), a.text(0).trimmed()}, QStringLiteral("Medic_UpdateMemberType"));
    return db::noRows();
}

// The credit memo of a computation: key, the four category amounts, the memo's number, employee.
Recordset Medic_SaveCM(Connection& c, const ProcArgs& a) {
    c.execute(c.dialect().upsert(QStringLiteral("Medicare.tbMedCM"),
                                 {QStringLiteral("IDNum"), QStringLiteral("CMRoomBoard"), QStringLiteral("CMDrug"),
                                  QStringLiteral("CMOthers"), QStringLiteral("CMOR"), QStringLiteral("CMNumber"),
                                  QStringLiteral("UserID")},
                                 {QStringLiteral("IDNum")}),
              {a.text(0).trimmed(), db::money(a.money(1)), db::money(a.money(2)), db::money(a.money(3)),
               db::money(a.money(4)), a.text(5).trimmed(), a.text(6).trimmed()},
              QStringLiteral("Medic_SaveCM"));
    return db::noRows();
}

/// Replaces the claim's statement-of-account rows by the compensable items' insurer amounts: each
/// category's insurer share of the saved computation is laid on its items in item order, up to each
/// item's amount. (The distribution dialog's amounts go through Medic_SavePHICSOANew.)
void buildStatement(Connection& c, const QString& key, const QString& user, const QString& caller) {
    c.execute(QStringLiteral("DELETE FROM Medicare.tbMedSOA WHERE IDNum = ?"), {key}, caller);
    const QString insert =
        QStringLiteral(
            "INSERT INTO Medicare.tbMedSOA (RevenueID, PHICAmount, IDNum, ItemID, AllocationDate, LocationID, UserID) "
            "VALUES (?, ?, ?, ?, %1, ?, ?)")
            .arg(c.dialect().serverNow());
    const Recordset items =
        c.query(QStringLiteral("SELECT Code, RevenueID, LocationID, COALESCE(Position, '') AS Position, "
                               "COALESCE(Amount, 0) AS Amount "
                               "FROM Medicare.Medic_Compensable WHERE IDNum = ? AND COALESCE(isCompensable, 0) = 0 "
                               "ORDER BY Position, RevenueID, Code, LocationID"),
                {key}, caller);
    Money left[4];
    const Recordset actual = c.query(
        QStringLiteral("SELECT MedRoomBoard, MedDrug, MedOthers, MedOR FROM Medicare.tbMedActual WHERE IDNum = ?"),
        {key}, caller);
    for (int i = 0; i < 4 && !actual.isEmpty(); ++i)
        left[i] = actual.money(QStringLiteral("Med") + QLatin1String(kCategories[i]));
    for (int i = 0; i < items.rowCount(); ++i) {
        const int position = items.at(i, QStringLiteral("Position")).toString().toInt();
        if (position < 1 || position > 4) continue;
        const Money share = std::min(left[position - 1], Money::fromVariant(items.at(i, QStringLiteral("Amount"))));
        left[position - 1] -= share;
        if (share <= Money()) continue;
        c.execute(insert,
                  {items.at(i, QStringLiteral("RevenueID")), db::money(share), key, items.at(i, QStringLiteral("Code")),
                   items.at(i, QStringLiteral("LocationID")), user},
                  caller);
    }
}

// The insurer's statement of account of the claim from its computation (key, employee).
Recordset Medic_SavePHICSOA(Connection& c, const ProcArgs& a) {
    buildStatement(c, a.text(0).trimmed(), a.text(1).trimmed(), QStringLiteral("Medic_SavePHICSOA"));
    return db::noRows();
}

// The split-case statement of account (key, employee): the split case shares the claim's statement
// rows, which Medic_SavePHICSOA has just written; nothing more to do.
Recordset Medic_SavePHICSOA_Package(Connection&, const ProcArgs&) { return db::noRows(); }

/// The claim's items that slashing tagged non-compensable, again into Medic_Compensable (from the
/// slashing work rows of `user`, or of every user when `user` is empty).
void nonCompensable(Connection& c, const QString& key, const QString& user, const QString& caller) {
    const QString byUser = user.isEmpty() ? QString() : QStringLiteral(" AND d.UserID = ?");
    QVariantList params{key};
    if (!user.isEmpty()) params << user;
    const Recordset rows = c.query(
        QStringLiteral(
            "SELECT d.Code, d.RevenueID, COALESCE(d.LocationID, '') AS LocationID, MIN(d.Position) AS Position, "
            "MIN(d.Description) AS Description, SUM(COALESCE(d.Quantity, 0)) AS Quantity, "
            "SUM(COALESCE(d.Amount, 0)) AS Amount FROM Medicare.Medic_DumpCompensable d "
            "WHERE d.IDNum = ? AND d.isCompensable = 1%1 GROUP BY d.Code, d.RevenueID, COALESCE(d.LocationID, '')")
            .arg(byUser),
        params, caller);
    const QString insert = c.dialect().upsert(
        QStringLiteral("Medicare.Medic_Compensable"),
        {QStringLiteral("IDNum"), QStringLiteral("Code"), QStringLiteral("RevenueID"), QStringLiteral("LocationID"),
         QStringLiteral("Position"), QStringLiteral("isCompensable"), QStringLiteral("Description"),
         QStringLiteral("Quantity"), QStringLiteral("Amount")},
        {QStringLiteral("IDNum"), QStringLiteral("Code"), QStringLiteral("RevenueID"), QStringLiteral("LocationID")});
    for (int i = 0; i < rows.rowCount(); ++i)
        c.execute(insert,
                  {key, rows.at(i, QStringLiteral("Code")), rows.at(i, QStringLiteral("RevenueID")),
                   rows.at(i, QStringLiteral("LocationID")), rows.at(i, QStringLiteral("Position")), 1,
                   rows.at(i, QStringLiteral("Description")), rows.at(i, QStringLiteral("Quantity")),
                   db::money(Money::fromVariant(rows.at(i, QStringLiteral("Amount"))))},
                  caller);
}

// The claim's non-compensable items after slashing (key, employee: that user's slashing).
Recordset Medic_AutoComputeNonCompensable(Connection& c, const ProcArgs& a) {
    nonCompensable(c, a.text(0).trimmed(), a.text(1).trimmed(), QStringLiteral("Medic_AutoComputeNonCompensable"));
    return db::noRows();
}

// The claim's non-compensable items after slashing, of whoever slashed them (key).
Recordset Medic_AutoComputeNonCompensableNew(Connection& c, const ProcArgs& a) {
    nonCompensable(c, a.text(0).trimmed(), QString(), QStringLiteral("Medic_AutoComputeNonCompensableNew"));
    return db::noRows();
}

// The doctors' fees of the claim's computation, before they are saved again (key).
Recordset Medic_DeleteDoctor(Connection& c, const ProcArgs& a) {
    c.execute(QStringLiteral("DELETE FROM Medicare.tbMedActualDoctor WHERE IDNum = ?"), {a.text(0).trimmed()},
              QStringLiteral("Medic_DeleteDoctor"));
    return db::noRows();
}

/// One doctor's row of the computation, its columns from the given values.
void saveDoctor(Connection& c, const ProcArgs& a, const QStringList& columns, const QVariantList& values,
                const QString& caller) {
    c.execute(c.dialect().upsert(QStringLiteral("Medicare.tbMedActualDoctor"),
                                 QStringList{QStringLiteral("IDNum"), QStringLiteral("DoctorID")} + columns,
                                 {QStringLiteral("IDNum"), QStringLiteral("DoctorID")}),
              QVariantList{a.text(0).trimmed(), a.text(1).trimmed()} + values, caller);
}

// A doctor's covered fee: key, doctor, insurer's fee, employee, doctor type, actual fee.
Recordset Medic_SaveDoctorPF(Connection& c, const ProcArgs& a) {
    saveDoctor(
        c, a,
        {QStringLiteral("MedicarePF"), QStringLiteral("UserID"), QStringLiteral("DocType"), QStringLiteral("ActualPF")},
        {db::money(a.money(2)), a.text(3).trimmed(), a.text(4).trimmed(), db::money(a.money(5))},
        QStringLiteral("Medic_SaveDoctorPF"));
    return db::noRows();
}

// A doctor's actual fee: key, doctor, actual fee, employee.
Recordset Medic_SaveActualDoctorPF(Connection& c, const ProcArgs& a) {
    saveDoctor(c, a, {QStringLiteral("ActualPF"), QStringLiteral("UserID")},
               {db::money(a.money(2)), a.text(3).trimmed()}, QStringLiteral("Medic_SaveActualDoctorPF"));
    return db::noRows();
}

// A doctor's fee split over the two case rates: key, doctor, insurer's fee, employee, type, actual,
// total covered fee, the case rates' fees, the doctor's parts of the first and second case rate.
Recordset Medic_SaveDoctorPF_Package(Connection& c, const ProcArgs& a) {
    saveDoctor(
        c, a,
        {QStringLiteral("MedicarePF"), QStringLiteral("UserID"), QStringLiteral("DocType"), QStringLiteral("ActualPF"),
         QStringLiteral("TotalActualPF"), QStringLiteral("PF1"), QStringLiteral("PF2"), QStringLiteral("FirstCase"),
         QStringLiteral("SecondCase")},
        {db::money(a.money(2)), a.text(3).trimmed(), a.text(4).trimmed(), db::money(a.money(5)), db::money(a.money(6)),
         db::money(a.money(7)), db::money(a.money(8)), db::money(a.money(9)), db::money(a.money(10))},
        QStringLiteral("Medic_SaveDoctorPF_Package"));
    return db::noRows();
}

// The billing system's statement of a package claim (key). The billing system is the hospital's
// own; this stand-in has no package statement to load and answers nothing.
Recordset sp_KELO_LoadSOA_PackagePHIC(Connection&, const ProcArgs&) { return db::noRows(); }

// What the patient still owes on the claim (key): Amount, the sum of the bill's lines (payments and
// credits are negative lines), and AccountNum, the admission's account; no row without the admission.
Recordset Medic_ComputeAccounts(Connection& c, const ProcArgs& a) {
    const QString key = a.text(0).trimmed();
    const bool inPatient = claimkey::isInPatient(key);
    return c.query(
        QStringLiteral("SELECT COALESCE((SELECT SUM(b.Amount) FROM %1 b WHERE b.IDNum = p.IDNum), 0) AS Amount, "
                       "%2 AS AccountNum FROM %3 p WHERE p.IDNum = ?")
            .arg(inPatient ? QStringLiteral("Billing.tbBillDailyBill") : QStringLiteral("Billing.tbBillOPDailyOut"),
                 inPatient ? QStringLiteral("COALESCE(p.AccountNum, '')") : QStringLiteral("''"),
                 claimkey::admissionTable(key)),
        {key}, QStringLiteral("Medic_ComputeAccounts"));
}

// The claim's slashing run again (key [, employee]), in one transaction: its compensable items are
// taken again from its slashing work rows (those of the employee when one is given), any distribution
// of the insurer's amount is dropped, and the work rows are cleared, so that the next slashing starts
// from the bill. The claim's transmittal, and its place in a transmittal being built, stay as they are.
Recordset Medic_ReSlashing(Connection& c, const ProcArgs& a) {
    const QString key = claimkey::normalized(a.text(0)), user = a.text(1).trimmed();
    const QString caller = QStringLiteral("Medic_ReSlashing");
    db::Transaction t(c, caller);
    database::computed::clearCompensable(c, key, caller);
    QVariantList params{key};
    QString sql = QStringLiteral(
        "INSERT INTO Medicare.Medic_Compensable (IDNum, Code, RevenueID, LocationID, Position, isCompensable, "
        "PHICAmount, Description, "
        "Quantity, Amount, ItemType) SELECT IDNum, Code, RevenueID, COALESCE(LocationID, ''), MAX(Position), "
        "MAX(COALESCE(isCompensable, 0)), 0, "
        "MAX(Description), SUM(COALESCE(Quantity, 0)), SUM(COALESCE(Amount, 0)), MAX(MedType) FROM "
        "Medicare.Medic_DumpCompensable WHERE IDNum = ?");
    if (!user.isEmpty()) {
        sql += QStringLiteral(" AND UserID = ?");
        params << user;
    }
    sql += QStringLiteral(" GROUP BY IDNum, Code, RevenueID, COALESCE(LocationID, '')");
    c.execute(sql, params, caller);
    c.execute(QStringLiteral("DELETE FROM Medicare.Medic_DumpCompensable WHERE IDNum = ?"), {key}, caller);
    t.commit();
    return db::noRows();
}

// The claim's case letter of the older schedule (key): "A" to "D" for its case category O, I, C, D.
Recordset Medic_GetCaseType(Connection& c, const ProcArgs& a) {
    return c.query(
        QStringLiteral(
            "SELECT CASE CaseType WHEN 'O' THEN 'A' WHEN 'I' THEN 'B' WHEN 'C' THEN 'C' WHEN 'D' THEN 'D' ELSE '' END "
            "AS CaseType FROM Medicare.tbMedPatientCase WHERE IDNum = ?"),
        {a.text(0).trimmed()}, QStringLiteral("Medic_GetCaseType"));
}

// Days between the patient's last earlier confinement and this admission (hospital number, claim
// key): `DaysDiffer` from the latest earlier discharge to the admission; no row without one.
Recordset Medic_GetConfinedDaysDiffer(Connection& c, const ProcArgs& a) {
    const QString caller = QStringLiteral("Medic_GetConfinedDaysDiffer");
    const Recordset self = c.query(QStringLiteral("SELECT AdmDate FROM Patient_Data.tbPatient WHERE IDNum = ?"),
                                   {a.text(1).trimmed()}, caller);
    if (self.isEmpty() || self.isNull(QStringLiteral("AdmDate"))) return Recordset({QStringLiteral("DaysDiffer")});
    const QDateTime admitted = self.dateTime(QStringLiteral("AdmDate"));
    const Recordset last = c.query(
        QStringLiteral("SELECT MAX(DcrDate) AS DcrDate FROM Patient_Data.tbPatient WHERE HospNum = ? AND IDNum <> ? "
                       "AND DcrDate IS NOT NULL AND DcrDate <= ?"),
        {a.text(0).trimmed(), a.text(1).trimmed(), admitted}, caller);
    if (last.isEmpty() || last.isNull(QStringLiteral("DcrDate"))) return Recordset({QStringLiteral("DaysDiffer")});
    return Recordset({QStringLiteral("DaysDiffer")},
                     {{int(last.dateTime(QStringLiteral("DcrDate")).date().daysTo(admitted.date()))}});
}

// The figures of a computation not yet saved, for the tentative Parts III and IV (key, hospital
// number, the twelve amounts, employee, case letter, RVS, RUV): the user's work row of the claim.
Recordset Medic_InsertDumpActual(Connection& c, const ProcArgs& a) {
    const QString key = a.text(0).trimmed(), user = a.text(14).trimmed(),
                  caller = QStringLiteral("Medic_InsertDumpActual");
    c.execute(QStringLiteral("DELETE FROM Medicare.Medic_DumpActual WHERE IDNum = ? AND UserID = ?"), {key, user},
              caller);
    QStringList columns{QStringLiteral("IDNum"), QStringLiteral("HospNum"), QStringLiteral("UserID")};
    QVariantList values{key, a.text(1).trimmed(), user};
    addAmounts(a, 2, columns, values);
    columns << QStringLiteral("CaseType") << QStringLiteral("RVS") << QStringLiteral("RUV");
    values << a.text(15).trimmed() << a.text(16).trimmed() << a.number(17);
    c.execute(QStringLiteral("INSERT INTO Medicare.Medic_DumpActual (%1) VALUES (%2)")
                  .arg(columns.join(QStringLiteral(", ")),
                       QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
              values, caller);
    return db::noRows();
}

// When the claim's bill closed, beside the day from which a closed bill makes the claim late (key):
// BillingDate, the discharge (NULL while the patient is admitted), and ServerDate, the server's time
// less the filing period; no row without the admission.
Recordset Medic_GetBillingDateAndSysDate(Connection& c, const ProcArgs& a) {
    const QString key = a.text(0).trimmed();
    const Recordset rs =
        c.query(QStringLiteral("SELECT DcrDate FROM %1 WHERE IDNum = ?").arg(claimkey::admissionTable(key)), {key},
                QStringLiteral("Medic_GetBillingDateAndSysDate"));
    if (rs.isEmpty()) return Recordset({QStringLiteral("BillingDate"), QStringLiteral("ServerDate")});
    return Recordset({QStringLiteral("BillingDate"), QStringLiteral("ServerDate")},
                     {{rs.value(QStringLiteral("DcrDate")), c.serverTime().addDays(-database::claims::kFilingDays)}});
}

}  // namespace

void registerComputationSave(db::ProcedureRegistry& r) {
    r.add(QStringLiteral("Medic_SaveComputedLog"), Medic_SaveComputedLog);
    r.add(QStringLiteral("Medic_SaveActualComputation_New"), Medic_SaveActualComputation_New);
    r.add(QStringLiteral("Medic_SaveActualComputationNew"), Medic_SaveActualComputationNew);
    r.add(QStringLiteral("Medic_SaveActualComputation_New_Package"), Medic_SaveActualComputation_New_Package);
    r.add(QStringLiteral("Medic_UpdateCaseType"), Medic_UpdateCaseType);
    r.add(QStringLiteral("Medic_UpdateMemberType"), Medic_UpdateMemberType);
    r.add(QStringLiteral("Medic_SaveCM"), Medic_SaveCM);
    r.add(QStringLiteral("Medic_SavePHICSOA"), Medic_SavePHICSOA);
    r.add(QStringLiteral("Medic_SavePHICSOA_Package"), Medic_SavePHICSOA_Package);
    r.add(QStringLiteral("Medic_AutoComputeNonCompensable"), Medic_AutoComputeNonCompensable);
    r.add(QStringLiteral("Medic_AutoComputeNonCompensableNew"), Medic_AutoComputeNonCompensableNew);
    r.add(QStringLiteral("Medic_DeleteDoctor"), Medic_DeleteDoctor);
    r.add(QStringLiteral("Medic_SaveDoctorPF"), Medic_SaveDoctorPF);
    r.add(QStringLiteral("Medic_SaveActualDoctorPF"), Medic_SaveActualDoctorPF);
    r.add(QStringLiteral("Medic_SaveDoctorPF_Package"), Medic_SaveDoctorPF_Package);
    r.add(QStringLiteral("Billing..sp_KELO_LoadSOA_PackagePHIC"), sp_KELO_LoadSOA_PackagePHIC);
    r.add(QStringLiteral("Medic_ReSlashing"), Medic_ReSlashing);
    r.add(QStringLiteral("Medic_GetCaseType"), Medic_GetCaseType);
    r.add(QStringLiteral("Medic_GetConfinedDaysDiffer"), Medic_GetConfinedDaysDiffer);
    r.add(QStringLiteral("Medic_InsertDumpActual"), Medic_InsertDumpActual);
    r.add(QStringLiteral("Medic_ComputeAccounts"), Medic_ComputeAccounts);
    r.add(QStringLiteral("Medic_GetBillingDateAndSysDate"), Medic_GetBillingDateAndSysDate);
}

}  // namespace database::procedures
