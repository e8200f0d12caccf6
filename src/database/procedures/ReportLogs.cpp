// The patient log search: the claims found by name or by admission number, and one claim's log.
// Tables: Medicare.tbMedPatient, tbMedLogs, Patient_Data.tbPatient, tbOutPatient, tbMaster.
#include "ClaimNameSearch.h"
#include "Connection.h"
#include "Formats.h"
#include "NumberSearch.h"
#include "PersonName.h"
#include "Procedures.h"
#include "Registration.h"

#include <QStringList>

namespace database::procedures {

namespace {

// The claim's patient's name as the lists show it, the claim's own name for a claim without a patient.
QString patientName() {
    return QStringLiteral("CASE WHEN m.HospNum IS NULL THEN %1 ELSE %2 END")
        .arg(personname::displaySql(QStringLiteral("mp.LastName"), QStringLiteral("mp.FirstName"),
                                    QStringLiteral("mp.MiddleName")),
             personname::displaySql(QStringLiteral("m.LastName"), QStringLiteral("m.FirstName"),
                                    QStringLiteral("m.MiddleName")));
}

// The claims with their patient and confinement; a condition follows.
QString claims() {
    return QStringLiteral(
               "SELECT mp.IDNum, %1 AS PatientName, COALESCE(p.AdmDate, o.AdmDate, mp.AdmDate) AS AdmDate, "
               "COALESCE(p.DcrDate, o.DcrDate, mp.DcrDate) AS DcrDate, "
               "COALESCE(p.HospNum, o.HospNum, mp.HospNum) AS HospNum "
               "FROM Medicare.tbMedPatient mp "
               "LEFT OUTER JOIN Patient_Data.tbPatient p ON p.IDNum = mp.IDNum "
               "LEFT OUTER JOIN Patient_Data.tbOutPatient o ON o.IDNum = mp.IDNum "
               "LEFT OUTER JOIN Patient_Data.tbMaster m ON m.HospNum = COALESCE(p.HospNum, o.HospNum) WHERE 1 = 1")
        .arg(patientName());
}

// The claims whose admission number ('Code') or patient's shown name ('Name') starts with the search
// text (bound; an empty text finds nothing). Columns by position: the admission number, then the
// patient's name, admission and discharge dates ("mm/dd/yyyy") and hospital number.
db::Recordset Medic_LoadPatients(db::Connection& c, const db::ProcArgs& a) {
    const QString search = a.text(0).trimmed();
    const bool byCode = a.text(1).trimmed().compare(QLatin1String("Code"), Qt::CaseInsensitive) == 0;
    db::Recordset out({QStringLiteral("IDNum"), QStringLiteral("Patient Name"), QStringLiteral("Admitted"),
                       QStringLiteral("Discharged"), QStringLiteral("Hospital #")});
    if (search.isEmpty()) return out;
    QVariantList params;
    const QString condition =
        byCode ? db::numberPrefixCondition(QStringLiteral("mp.IDNum"), search, params)
               : claimNameCondition(c.dialect(), QStringLiteral("mp.IDNum"), patientName(), search, params);
    db::Recordset rs =
        c.query(claims() + condition + QStringLiteral(" ORDER BY 2, 1"), params, QStringLiteral("Medic_LoadPatients"));
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        out.appendRow({rs.text(QStringLiteral("IDNum")), rs.text(QStringLiteral("PatientName")),
                       dates::text(rs.dateTime(QStringLiteral("AdmDate"))),
                       dates::text(rs.dateTime(QStringLiteral("DcrDate"))), rs.text(QStringLiteral("HospNum"))});
    return out;
}

// One claim's log: a row with "Logs" (each audit row of the claim on a line of its own, oldest first:
// date and time, user, remark), "HospNum", "IdNum" and "Patient Name"; no row for a key that names no
// claim.
db::Recordset Medic_LoadPatientLogs(db::Connection& c, const db::ProcArgs& a) {
    const QString key = a.text(0).trimmed();
    db::Recordset out(
        {QStringLiteral("Logs"), QStringLiteral("HospNum"), QStringLiteral("IdNum"), QStringLiteral("Patient Name")});
    const db::Recordset claim =
        c.query(claims() + QStringLiteral(" AND mp.IDNum = ?"), {key}, QStringLiteral("Medic_LoadPatientLogs"));
    if (claim.isEmpty()) return out;
    db::Recordset logs =
        c.query(QStringLiteral("SELECT LoginPeriod, UserID, Remarks FROM Medicare.tbMedLogs WHERE IDNum = ? "
                               "ORDER BY LoginPeriod, LogID"),
                {key}, QStringLiteral("Medic_LoadPatientLogs"));
    QStringList lines;
    for (logs.moveFirst(); !logs.eof(); logs.moveNext()) {
        const QDateTime when = logs.dateTime(QStringLiteral("LoginPeriod"));
        lines << dates::text(when) + QLatin1Char(' ') + when.time().toString(QStringLiteral("hh:mm:ss AP")) +
                     QStringLiteral("  ") + logs.text(QStringLiteral("UserID")).trimmed() + QStringLiteral("  ") +
                     logs.text(QStringLiteral("Remarks"));
    }
    out.appendRow({lines.join(QLatin1Char('\n')), claim.text(QStringLiteral("HospNum")),
                   claim.text(QStringLiteral("IDNum")), claim.text(QStringLiteral("PatientName"))});
    return out;
}

}  // namespace

void registerReportLogs(db::ProcedureRegistry& r) {
    r.add(QStringLiteral("Medic_LoadPatients"), Medic_LoadPatients);
    r.add(QStringLiteral("Medic_LoadPatientLogs"), Medic_LoadPatientLogs);
}

}  // namespace database::procedures
