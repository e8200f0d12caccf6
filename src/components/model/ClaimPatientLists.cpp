// The claim store's patient lists over the hospital's admissions and out-patient visits.
#include "ClaimPatientLists.h"

#include "Connection.h"
#include "NumberSearch.h"
#include "PersonName.h"

namespace comp::claimlists {

namespace {
// The patient's name as the lists show it.
const QString kName =
    personname::displaySql(QStringLiteral("m.LastName"), QStringLiteral("m.FirstName"), QStringLiteral("m.MiddleName"));

QString sexFilter(int sex) {
    if (sex == 2) return QStringLiteral(" AND m.Sex = 'M'");
    if (sex == 3) return QStringLiteral(" AND m.Sex = 'F'");
    return {};
}

// Runs a list statement in which %1 stands for the patient's name and %2 for the search condition
// on the name and on one number column (nothing for an empty search).
db::Recordset searched(const QString& sql, const QString& search, const QString& numberColumn, const QString& caller) {
    const QString text = search.trimmed().toUpper();
    QVariantList params;
    QString filter;
    if (!text.isEmpty() && text.at(0).isDigit()) {
        // a search that starts with a digit is a number, as everywhere in the lists (no name starts so)
        filter = db::numberPrefixCondition(numberColumn, text, params);
    } else if (!text.isEmpty()) {
        // the last name's index answers the name; the number's the numbers that start with no digit
        filter = db::nameOrNumberCondition(db::shared().dialect(), kName, QStringLiteral("m.LastName"), numberColumn,
                                           text, params);
    }
    return db::shared().query(sql.arg(kName, filter), params, caller);
}
}  // namespace

// Claim Form 1 is joined by its key (one row per claim at most), which the planner may probe or hash.
db::Recordset confinedPatients(const QString& search) {
    return searched(
        QStringLiteral("SELECT %1 AS \"Patient Name\", p.AdmDate AS \"Admitted\", p.DcrDate AS \"Discharged\", "
                       "p.AccountNum AS \"Account #\", p.IDNum AS \"Admission #\", "
                       "CASE WHEN f.IDNum IS NULL THEN 0 ELSE 1 END AS \"Form 1\" "
                       "FROM Patient_Data.tbPatient p LEFT OUTER JOIN Patient_Data.tbMaster m ON m.HospNum = p.HospNum "
                       "LEFT OUTER JOIN Medicare.tbMedForm1 f ON f.IDNum = p.IDNum "
                       "WHERE p.DcrDate IS NULL%2 ORDER BY 1, p.IDNum"),
        search, QStringLiteral("p.IDNum"), QStringLiteral("ClaimLibrary.ListConfinedPatients"));
}

db::Recordset outPatients(const QString& search, int registration, int sex) {
    const QString today = db::shared().dialect().serverToday();
    const QString period = registration == 1   ? QStringLiteral(" AND o.AdmDate >= ") + today
                           : registration == 2 ? QStringLiteral(" AND o.AdmDate < ") + today
                                               : QString();
    return searched(
        QStringLiteral(
            "SELECT %1 AS \"Patient Name\", o.IDNum AS \"OPD Number\", '' AS \"Account Number\", "
            "m.BirthDate AS \"Birth Date\" "
            "FROM Patient_Data.tbOutPatient o LEFT OUTER JOIN Patient_Data.tbMaster m ON m.HospNum = o.HospNum "
            "WHERE 1 = 1%2") +
            period + sexFilter(sex) + QStringLiteral(" ORDER BY 1, o.IDNum"),
        search, QStringLiteral("o.IDNum"), QStringLiteral("ClaimLibrary.ListOutPatients"));
}

// Each patient's latest discharge is one probe of the (HospNum, DcrDate, IDNum) index (schema step 60),
// so the list costs what its patients cost, with or without a search.
db::Recordset dischargedPatients(const QString& search, int sex) {
    return searched(
        QStringLiteral(
            "SELECT %1 AS \"Patient Name\", m.BirthDate AS \"Birth Date\", m.HospNum AS \"Hospital Number\", "
            "(SELECT x.IDNum FROM Patient_Data.tbPatient x WHERE x.HospNum = m.HospNum AND x.DcrDate IS NOT NULL "
            "ORDER BY x.DcrDate DESC, x.IDNum DESC LIMIT 1) AS \"Admission Number\" "
            "FROM Patient_Data.tbMaster m WHERE EXISTS (SELECT 1 FROM Patient_Data.tbPatient p "
            "WHERE p.HospNum = m.HospNum AND p.DcrDate IS NOT NULL)%2") +
            sexFilter(sex) + QStringLiteral(" ORDER BY 1, m.HospNum"),
        search, QStringLiteral("m.HospNum"), QStringLiteral("ClaimLibrary.ListDischargedPatients"));
}

db::Recordset patientConfinements(const QString& hospNum) {
    return db::shared().query(
        QStringLiteral("SELECT %1 AS \"Patient Name\", p.DcrDate AS \"Discharged\", p.AccountNum AS \"Account #\", "
                       "p.IDNum AS \"Admission #\" "
                       "FROM Patient_Data.tbPatient p LEFT OUTER JOIN Patient_Data.tbMaster m ON m.HospNum = p.HospNum "
                       "WHERE p.HospNum = ? ORDER BY p.AdmDate DESC, p.IDNum DESC")
            .arg(kName),
        {hospNum.trimmed()}, QStringLiteral("ClaimLibrary.ListPatientConfinements"));
}

}  // namespace comp::claimlists
