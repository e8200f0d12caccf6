// The main window's list sources. Until the claim store answers these, the same reads are made here
// over the hospital's tables.
#include "ListSource.h"

#include "Connection.h"

namespace mainwindow::source {

namespace {
// Builds and runs the patient list queries, each returning a recordset whose columns callers read
// by position, so the order in every SELECT must stay. The name expression is shared by the shown
// column and the search, and it needs the master table under the alias m. Optional filters are SQL
// fragments that start with AND and are appended to a WHERE clause that already holds a condition.
// The search fragment and its bound values are made together and must be used together.
const char* kName = "TRIM(COALESCE(m.LastName, '') || ', ' || COALESCE(m.FirstName, '') || ' ' || COALESCE(m.MiddleName, ''))";

// Appends its values to params as a side effect. The fragment's two question marks are matched by
// position, so a placeholder added to a query ahead of the fragment needs its value put in params
// first.
QString searchFilter(const QString& search, const QString& numberColumn, QVariantList& params) {
    const QString text = search.trimmed().toUpper();
    if (text.isEmpty()) return {};
    // One pattern for the name and one for the number, both prefix matches: " cruz " becomes
    // "CRUZ%", which finds "CRUZ, ANA" but not "SANTA CRUZ, ANA".
    params << text + QLatin1Char('%') << text + QLatin1Char('%');
    return QStringLiteral(" AND (UPPER(%1) LIKE ? OR UPPER(%2) LIKE ?)").arg(QLatin1String(kName), numberColumn);
}

// Any value other than 2 and 3 means no restriction. With either of those, rows whose sex is null
// drop out, including out-patients without a master row.
QString sexFilter(int sex) {
    if (sex == 2) return QStringLiteral(" AND m.Sex = 'M'");
    if (sex == 3) return QStringLiteral(" AND m.Sex = 'F'");
    return {};
}
}  // namespace

db::Recordset ListConfinedPatients(const QString& search) {
    QVariantList params;
    const QString filter = searchFilter(search, QStringLiteral("p.IDNum"), params);
    // The left join keeps admissions that have no master row; their name is then just ",". The
    // number after the name in the ordering keeps patients of the same name in a steady order.
    return db::shared().query(
        QStringLiteral("SELECT %1 AS \"Patient Name\", p.AdmDate AS \"Admitted\", p.DcrDate AS \"Discharged\", "
                       "p.AccountNum AS \"Account #\", p.IDNum AS \"Admission #\" "
                       "FROM Patient_Data.tbPatient p LEFT OUTER JOIN Patient_Data.tbMaster m ON m.HospNum = p.HospNum "
                       "WHERE p.DcrDate IS NULL%2 ORDER BY 1, p.IDNum")
            .arg(QLatin1String(kName), filter),
        params, QStringLiteral("ListConfinedPatients"));
}

db::Recordset ListOutPatients(const QString& search, int registration, int sex) {
    const db::Connection& c = db::shared();
    QString period;
    // 1 keeps registrations from today on and 2 those before today, by the server's date and not
    // the workstation's; other values leave the period open.
    if (registration == 1) period = QStringLiteral(" AND o.AdmDate >= ") + c.dialect().serverToday();
    if (registration == 2) period = QStringLiteral(" AND o.AdmDate < ") + c.dialect().serverToday();
    QVariantList params;
    const QString filter = searchFilter(search, QStringLiteral("o.IDNum"), params);
    // The condition 1 = 1 is there so that each fragment can start with AND, whichever of them are
    // empty.
    return db::shared().query(
        QStringLiteral("SELECT %1 AS \"Patient Name\", o.IDNum AS \"OPD Number\", '' AS \"Account Number\", m.BirthDate AS \"Birth Date\" "
                       "FROM Patient_Data.tbOutPatient o LEFT OUTER JOIN Patient_Data.tbMaster m ON m.HospNum = o.HospNum "
                       "WHERE 1 = 1%2%3%4 ORDER BY 1, o.IDNum")
            .arg(QLatin1String(kName), filter, period, sexFilter(sex)),
        params, QStringLiteral("ListOutPatients"));
}

db::Recordset ListDischargedPatients(const QString& search, int sex) {
    QVariantList params;
    const QString filter = searchFilter(search, QStringLiteral("m.HospNum"), params);
    // Starts from the master table, so a patient with several discharges is listed once, with the
    // admission discharged last; the higher admission number wins a tie. EXISTS leaves out
    // patients never discharged, so the inner SELECT always finds an admission.
    return db::shared().query(
        QStringLiteral("SELECT %1 AS \"Patient Name\", m.BirthDate AS \"Birth Date\", m.HospNum AS \"Hospital Number\", "
                       "(SELECT x.IDNum FROM Patient_Data.tbPatient x WHERE x.HospNum = m.HospNum AND x.DcrDate IS NOT NULL "
                       "ORDER BY x.DcrDate DESC, x.IDNum DESC LIMIT 1) AS \"Admission Number\" "
                       "FROM Patient_Data.tbMaster m "
                       "WHERE EXISTS (SELECT 1 FROM Patient_Data.tbPatient p WHERE p.HospNum = m.HospNum AND p.DcrDate IS NOT NULL)%2%3 "
                       "ORDER BY 1, m.HospNum")
            .arg(QLatin1String(kName), filter, sexFilter(sex)),
        params, QStringLiteral("ListDischargedPatients"));
}

db::Recordset ListPatientConfinements(const QString& hospNum) {
    // Takes every admission of the patient, including one still open, whose discharge date is
    // null; the latest admission comes first.
    return db::shared().query(
        QStringLiteral("SELECT %1 AS \"Patient Name\", p.DcrDate AS \"Discharged\", p.AccountNum AS \"Account #\", p.IDNum AS \"Admission #\" "
                       "FROM Patient_Data.tbPatient p LEFT OUTER JOIN Patient_Data.tbMaster m ON m.HospNum = p.HospNum "
                       "WHERE p.HospNum = ? ORDER BY p.AdmDate DESC, p.IDNum DESC")
            .arg(QLatin1String(kName)),
        {hospNum.trimmed()}, QStringLiteral("ListPatientConfinements"));
}

}  // namespace mainwindow::source
