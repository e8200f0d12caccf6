// Lists and preparations of the report dialogs: the company lists, the section's users for "Prepared
// By" / "Checked By", and the day's discharges of the admission database.
// Tables: Patient_Data.tbCompanyAccount, tbPatient, tbMaster, rpt_DailyDischarges, Password.tbPasswordMain,
// tbPasswordMaster, Medicare.tbMedPatient, tbMedActual, tbMedPayment.
#include "ClaimBalance.h"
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

/// A company list entry: the name in its first `nameWidth` characters, the account code in the last
/// `codeWidth` (each padded with blanks), so a dialog cuts both out of the text by position.
QString companyEntry(const QString& name, const QString& code, int nameWidth, int codeWidth) {
    return name.trimmed().left(nameWidth).leftJustified(nameWidth) +
           code.trimmed().right(codeWidth).leftJustified(codeWidth);
}

/// The rows (name, code) as one column `Company` of entries.
Recordset companyList(const Recordset& rows, int nameWidth, int codeWidth) {
    QVector<QVariantList> out;
    out.reserve(rows.rowCount());
    for (int i = 0; i < rows.rowCount(); ++i)
        out.append(
            {companyEntry(Recordset::toText(rows.at(i, 0)), Recordset::toText(rows.at(i, 1)), nameWidth, codeWidth)});
    return Recordset({QStringLiteral("Company")}, out);
}

}  // namespace

// The company accounts by name, each entry the name (100 characters) and the account number in the
// last 15: the financial report's account list.
Recordset Medic_GetCompany(Connection& c, const ProcArgs&) {
    return companyList(
        c.query(QStringLiteral("SELECT COALESCE(Company, ''), AccountNum FROM Patient_Data.tbCompanyAccount "
                               "ORDER BY Company, AccountNum"),
                {}, QStringLiteral("Medic_GetCompany")),
        100, 15);
}

// The employees of the claims section (department '8'), "FIRST LAST" by last name: the lists of
// "Prepared By" and "Checked By".
Recordset Medic_GetMedicareUser(Connection& c, const ProcArgs&) {
    return c.query(
        QStringLiteral("SELECT TRIM(COALESCE(m.FirstName, '') || ' ' || COALESCE(m.LastName, '')) AS UserName "
                       "FROM Password.tbPasswordMain p JOIN Password.tbPasswordMaster m ON m.EmployeeID = "
                       "p.EmployeeID WHERE p.DepartmentID = '8' ORDER BY m.LastName, m.FirstName, m.EmployeeID"),
        {}, QStringLiteral("Medic_GetMedicareUser"));
}

// (start, end; either may be '' for no bound): the company accounts with an under-paid claim (paid,
// but less than the claim's insurer share to the centavo, `database::balance`) of an in-patient
// discharged in the period, by name; each
// entry the name (100 characters) and the account number in the last 10: the underpayment summary's list.
Recordset Medic_GetMedicareCompanyWithPHICUnderPaid(Connection& c, const ProcArgs& a) {
    const QDateTime start = a.dateTime(0), end = a.dateTime(1);
    // the bounds of the period on an admission's discharge `column` (none without a period)
    QVariantList values;
    auto period = [&](const QString& column) {
        QString sql;
        if (start.isValid()) {
            sql += QStringLiteral(" AND %1 >= ?").arg(column);
            values << dates::toDb(dates::periodStart(start.date()));
        }
        if (end.isValid()) {
            sql += QStringLiteral(" AND %1 < ?").arg(column);
            values << dates::toDb(dates::periodEnd(end.date()));
        }
        return sql;
    };
    // each claim's payments summed once, in one grouped read (of the period's admissions only when
    // a period is given; discharge dates are indexed), then the under-paid claims' companies
    QString paid = QStringLiteral("SELECT y.IDNum, SUM(%1) AS Paid FROM Medicare.tbMedPayment y")
                       .arg(database::balance::paymentSql());
    if (const QString bounded = period(QStringLiteral("d.DcrDate")); !bounded.isEmpty())
        paid += QStringLiteral(
                    " WHERE y.IDNum IN (SELECT d.IDNum FROM Patient_Data.tbPatient d "
                    "WHERE d.DcrDate IS NOT NULL") +
                bounded + QLatin1Char(')');
    QString sql = QStringLiteral(
                      "SELECT COALESCE(k.Company, ''), k.AccountNum FROM Patient_Data.tbCompanyAccount k "
                      "WHERE k.AccountNum IN (SELECT p.AccountNum FROM Patient_Data.tbPatient p "
                      "JOIN Medicare.tbMedPatient mp ON mp.IDNum = p.IDNum "
                      "JOIN Medicare.tbMedActual a ON a.IDNum = mp.IDNum "
                      "JOIN (%1 GROUP BY y.IDNum) y ON y.IDNum = mp.IDNum "
                      "WHERE p.DcrDate IS NOT NULL AND y.Paid > 0 AND ROUND(y.Paid - %2, 2) < 0")
                      .arg(paid, claimsql::claimAmount());
    sql += period(QStringLiteral("p.DcrDate"));
    sql += QStringLiteral(") ORDER BY k.Company, k.AccountNum");
    return companyList(c.query(sql, values, QStringLiteral("Medic_GetMedicareCompanyWithPHICUnderPaid")), 100, 10);
}

// (date): replaces the day's rows of Patient_Data.rpt_DailyDischarges with the in-patients discharged on
// that day (patient, stay, room, PhilHealth type, account, attending doctor), in one transaction.
Recordset sp_Adm_DailyDischarges(Connection& c, const ProcArgs& a) {
    const QDate day = a.dateTime(0).date();
    if (!day.isValid()) return {};
    const QVariant from = dates::toDb(dates::periodStart(day)), to = dates::toDb(dates::periodEnd(day));
    db::Transaction t(c, QStringLiteral("sp_Adm_DailyDischarges"));
    c.execute(QStringLiteral("DELETE FROM Patient_Data.rpt_DailyDischarges WHERE ReportDate >= ? AND ReportDate < ?"),
              {from, to}, QStringLiteral("sp_Adm_DailyDischarges"));
    c.execute(QStringLiteral("INSERT INTO Patient_Data.rpt_DailyDischarges (ReportDate, IDNum, HospNum, PatientName, "
                             "AdmDate, DcrDate, RoomID, MedicareType, AccountNum, DoctorID) "
                             "SELECT ?, p.IDNum, p.HospNum, %1, p.AdmDate, p.DcrDate, p.RoomID, p.MedicareType, "
                             "p.AccountNum, p.AttendingDoctorID FROM Patient_Data.tbPatient p "
                             "LEFT JOIN Patient_Data.tbMaster m ON m.HospNum = p.HospNum "
                             "WHERE p.DcrDate >= ? AND p.DcrDate < ?")
                  .arg(personname::displaySql(QStringLiteral("m.LastName"), QStringLiteral("m.FirstName"),
                                              QStringLiteral("m.MiddleName"))),
              {from, from, to}, QStringLiteral("sp_Adm_DailyDischarges"));
    t.commit();
    return {};
}

void registerReportDialogs(db::ProcedureRegistry& r) {
    r.add(QStringLiteral("Medic_GetCompany"), Medic_GetCompany);
    r.add(QStringLiteral("Medic_GetMedicareUser"), Medic_GetMedicareUser);
    r.add(QStringLiteral("Medic_GetMedicareCompanyWithPHICUnderPaid"), Medic_GetMedicareCompanyWithPHICUnderPaid);
    r.add(QStringLiteral("Patient_Data..sp_Adm_DailyDischarges"), sp_Adm_DailyDischarges);
}

}  // namespace database::procedures
