// Procedures that prepare the user's work rows of the daily deduction reports, of the PhilHealth logbook
// of a period and of the laboratory, X-ray and operating-room logbooks, and clear them again. Each
// preparation replaces the user's rows of its kind in one transaction, so two users (or two requests of
// one user) never mix.
// Tables: REPORTS.rpt_DailyMedicare, rpt_LogBook (written); Medicare.tbMedPatient, tbMedActual,
// tbMedDoctors; Billing.tbBillDailyBill, tbBillOPDailyOut; Patient_Data.tbPatient, tbOutPatient,
// tbMaster (read).
#include "ClaimSql.h"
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

/// The claim `mp` with its admission `p` or visit `o` and the patient `m`.
const QString kClaimJoins = QStringLiteral(
    "LEFT OUTER JOIN Patient_Data.tbPatient p ON p.IDNum = mp.IDNum "
    "LEFT OUTER JOIN Patient_Data.tbOutPatient o ON o.IDNum = mp.IDNum "
    "LEFT OUTER JOIN Patient_Data.tbMaster m ON m.HospNum = COALESCE(p.HospNum, o.HospNum, mp.HospNum) ");

/// The period of the arguments 0 and 1: midnight of its first day, and the midnight after its last (exclusive).
QVariantList periodOf(const ProcArgs& a) {
    return {dates::toDb(dates::periodStart(a.dateTime(0).date())), dates::toDb(dates::periodEnd(a.dateTime(1).date()))};
}

/// The user's rows of the daily deduction reports (start, end, user): one row per claim discharged in the
/// period, with its actual charges, the insurer's shares of its saved computation and the doctors' fees
/// the insurer pays. `computedOnly`: only the claims whose computation was saved (the deductions
/// actually made); otherwise every claim of the period, its amounts 0 until computed.
Recordset fillDailyMedicare(Connection& c, const ProcArgs& a, bool computedOnly, const QString& caller) {
    const QString user = a.text(2).trimmed();
    QVariantList params{user};
    params << periodOf(a);
    db::Transaction t(c, caller);
    c.execute(QStringLiteral("DELETE FROM REPORTS.rpt_DailyMedicare WHERE UserID = ?"), {user}, caller);
    c.execute(
        QStringLiteral(
            "INSERT INTO REPORTS.rpt_DailyMedicare (UserID, IDNum, HospNum, PatientName, MemberNumber, MemberType, "
            "PatientType, AdmDate, DcrDate, PackageID, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, "
            "MedRoomBoard, MedDrug, MedOthers, MedOR, PF, TotalActual, TotalMedicare) "
            "SELECT ?, mp.IDNum, mp.HospNum, %1, mp.MemberNumber, mp.MemberType, "
            "CASE WHEN o.IDNum IS NULL THEN 'I' ELSE 'O' END, mp.AdmDate, mp.DcrDate, a.PackageID, "
            "COALESCE(a.ActualRoomBoard, 0), COALESCE(a.ActualDrug, 0), COALESCE(a.ActualOthers, 0), "
            "COALESCE(a.ActualOR, 0), COALESCE(a.MedRoomBoard, 0), COALESCE(a.MedDrug, 0), COALESCE(a.MedOthers, 0), "
            "COALESCE(a.MedOR, 0), "
            "COALESCE((SELECT SUM(COALESCE(d.MedicarePF, 0)) FROM Medicare.tbMedDoctors d WHERE d.IDNum = mp.IDNum), "
            "0), "
            "COALESCE(a.ActualRoomBoard, 0) + COALESCE(a.ActualDrug, 0) + COALESCE(a.ActualOthers, 0) + "
            "COALESCE(a.ActualOR, 0), %2 "
            "FROM Medicare.tbMedPatient mp %3 JOIN Medicare.tbMedActual a ON a.IDNum = mp.IDNum %4"
            "WHERE mp.DcrDate >= ? AND mp.DcrDate < ?")
            .arg(database::claimsql::patientName(), database::claimsql::claimAmount(),
                 computedOnly ? QString() : QStringLiteral("LEFT OUTER"), kClaimJoins),
        params, caller);
    t.commit();
    return db::noRows();
}

/// The user's logbook rows of one kind ('1' laboratory, '2' X-ray, '3' operating room) for the period
/// (start, end, user): the bill lines of the section's revenue code on PhilHealth claims, an admission's
/// lines dated by its discharge (the claims discharged in the period), a visit's lines by their own date.
Recordset fillLogBook(Connection& c, const ProcArgs& a, const QString& kind, const QString& revenue,
                      const QString& caller) {
    const QString user = a.text(2).trimmed();
    const QVariantList period = periodOf(a);
    const QString insert = QStringLiteral(
        "INSERT INTO REPORTS.rpt_LogBook (UserID, LogBookKind, IDNum, HospNum, PatientName, MemberNumber, "
        "TransDate, RevenueID, ItemID, RefNum, Description, Quantity, Amount) "
        "SELECT ?, ?, mp.IDNum, mp.HospNum, %1, mp.MemberNumber, %2, b.RevenueID, b.ItemID, b.RefNum, b.ItemID, "
        "b.Quantity, b.Amount FROM %3 b JOIN Medicare.tbMedPatient mp ON mp.IDNum = b.IDNum %4"
        "WHERE b.RevenueID = ? AND %2 >= ? AND %2 < ?");
    const QString name = database::claimsql::patientName();
    db::Transaction t(c, caller);
    c.execute(QStringLiteral("DELETE FROM REPORTS.rpt_LogBook WHERE UserID = ? AND LogBookKind = ?"), {user, kind},
              caller);
    const QVariantList params = QVariantList{user, kind, revenue} + period;
    c.execute(insert.arg(name, QStringLiteral("mp.DcrDate"), QStringLiteral("Billing.tbBillDailyBill"), kClaimJoins),
              params, caller);
    c.execute(insert.arg(name, QStringLiteral("b.TransDate"), QStringLiteral("Billing.tbBillOPDailyOut"), kClaimJoins),
              params, caller);
    t.commit();
    return db::noRows();
}

/// Removes the user's rows (argument 0) of a work table, of one logbook kind where `kind` is given.
Recordset clearRows(Connection& c, const ProcArgs& a, const QString& table, const QString& kind,
                    const QString& caller) {
    if (kind.isEmpty())
        c.execute(QStringLiteral("DELETE FROM %1 WHERE UserID = ?").arg(table), {a.text(0).trimmed()}, caller);
    else
        c.execute(QStringLiteral("DELETE FROM %1 WHERE UserID = ? AND LogBookKind = ?").arg(table),
                  {a.text(0).trimmed(), kind}, caller);
    return db::noRows();
}

// The PhilHealth logbook of a period as the user's rows (kind 'P'): one row per claim discharged from
// the start to the end day, with its actual charges and the insurer's hospital share.
// Arguments: start, end ("mm/dd/yyyy"), the user's employee code.
Recordset MedicRep_LogBook(Connection& c, const ProcArgs& a) {
    const QString caller = QStringLiteral("MedicRep_LogBook");
    const QDate from = dates::parseDate(a.text(0)), to = dates::parseDate(a.text(1));
    const QString user = a.text(2).trimmed();
    db::Transaction t(c, caller);
    c.execute(QStringLiteral("DELETE FROM REPORTS.rpt_LogBook WHERE UserID = ? AND LogBookKind = 'P'"), {user}, caller);
    if (from.isValid() && to.isValid())
        c.execute(QStringLiteral("INSERT INTO REPORTS.rpt_LogBook (UserID, LogBookKind, IDNum, HospNum, PatientName, "
                                 "MemberNumber, TransDate, "
                                 "Description, Amount, PHICAmount) "
                                 "SELECT ?, 'P', p.IDNum, p.HospNum, %1, p.MemberNumber, p.DcrDate, t.Name, "
                                 "COALESCE(x.ActualRoomBoard, 0) + COALESCE(x.ActualDrug, 0) + "
                                 "COALESCE(x.ActualOthers, 0) + COALESCE(x.ActualOR, 0), "
                                 "COALESCE(x.MedRoomBoard, 0) + COALESCE(x.MedDrug, 0) + COALESCE(x.MedOthers, 0) + "
                                 "COALESCE(x.MedOR, 0) "
                                 "FROM Medicare.tbMedPatient p LEFT JOIN Medicare.tbMedActual x ON x.IDNum = p.IDNum "
                                 "LEFT JOIN Medicare.tbMedType t ON CAST(t.Code AS VARCHAR(4)) = p.MemberType "
                                 "WHERE p.DcrDate >= ? AND p.DcrDate < ?")
                      .arg(personname::displaySql(QStringLiteral("p.LastName"), QStringLiteral("p.FirstName"),
                                                  QStringLiteral("p.MiddleName"))),
                  {user, dates::periodStart(from), dates::periodEnd(to)}, caller);
    t.commit();
    return db::noRows();
}

}  // namespace

void registerReportWorkRows(db::ProcedureRegistry& r) {
    r.add(QStringLiteral("MedicRep_LogBook"), MedicRep_LogBook);
    r.add(QStringLiteral("MedicRep_DailyMedicare"), [](Connection& c, const ProcArgs& a) {
        return fillDailyMedicare(c, a, false, QStringLiteral("MedicRep_DailyMedicare"));
    });
    r.add(QStringLiteral("MedicRep_DailyMedicareActual"), [](Connection& c, const ProcArgs& a) {
        return fillDailyMedicare(c, a, true, QStringLiteral("MedicRep_DailyMedicareActual"));
    });
    r.add(QStringLiteral("MedicRep_DeleteDailyMedicare"), [](Connection& c, const ProcArgs& a) {
        return clearRows(c, a, QStringLiteral("REPORTS.rpt_DailyMedicare"), QString(),
                         QStringLiteral("MedicRep_DeleteDailyMedicare"));
    });
    const struct {
        const char* name;
        const char* clear;
        const char* kind;
        const char* revenue;
    } books[] = {{"MedicRep_LabLogBook", "MedicRep_DeleteLabLogBook", "1", "LB"},
                 {"MedicRep_XrayLogBook", "MedicRep_DeleteXrayLogBook", "2", "XR"},
                 {"MedicRep_OrLogBook", nullptr, "3", "OR"}};
    for (const auto& b : books) {
        const QString name = QLatin1String(b.name), kind = QLatin1String(b.kind), revenue = QLatin1String(b.revenue);
        r.add(name, [=](Connection& c, const ProcArgs& a) { return fillLogBook(c, a, kind, revenue, name); });
        if (!b.clear) continue;
        const QString clear = QLatin1String(b.clear);
        r.add(clear, [=](Connection& c, const ProcArgs& a) {
            return clearRows(c, a, QStringLiteral("REPORTS.rpt_LogBook"), kind, clear);
        });
    }
}

}  // namespace database::procedures
