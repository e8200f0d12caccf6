// Procedures of the patient search dialogs and the package search.
// Tables: Patient_Data.tbPatient, tbOutPatient, tbMaster, tbAdmPackage, Medicare.tbMedPatient, tbMedForm1,
// tbMedPayment.
#include "Connection.h"
#include "Formats.h"
#include "PersonName.h"
#include "Procedures.h"
#include "Registration.h"

namespace database::procedures {

namespace {

using db::Connection;
using db::ProcArgs;
using db::Recordset;

/// A LIKE pattern matching texts that start with `text` (bound, never pasted).
QString startsWith(const QString& text) { return text.toUpper() + QLatin1Char('%'); }

// The admissions and visits found by a search text: hospital number, patient name, claim key,
// admission and discharge dates ("mm/dd/yyyy"), account number and the kind ("I" or "O", not shown).
// Codes 1-3 match the start of the name, the claim key or the hospital number; 4-6 the start of the
// claim key; 7-9 the start of the last name; each three as both, in-patients, out-patients.
Recordset Medic_GetPatientList(Connection& c, const ProcArgs& a) {
    const QString pattern = startsWith(a.text(0));
    const int code = a.integer(1, 1);
    const int what = (code - 1) / 3;  // 0 advanced, 1 claim key, 2 last name
    const int kind = (code - 1) % 3;  // 0 both, 1 in-patients, 2 out-patients
    QString match;
    int marks = 1;
    if (what == 1) {
        match = QStringLiteral("UPPER(a.IDNum) LIKE ?");
    } else if (what == 2) {
        match = QStringLiteral("UPPER(COALESCE(m.LastName, '')) LIKE ?");
    } else {
        match = QStringLiteral("(UPPER(%1) LIKE ? OR UPPER(a.IDNum) LIKE ? OR UPPER(a.HospNum) LIKE ?)")
                    .arg(personname::displaySql(QStringLiteral("m.LastName"), QStringLiteral("m.FirstName")));
        marks = 3;
    }
    auto part = [&](const QString& table, const QString& account, const QString& kindCode) {
        return QStringLiteral("SELECT a.HospNum, ") +
               personname::displaySql(QStringLiteral("m.LastName"), QStringLiteral("m.FirstName"),
                                      QStringLiteral("m.MiddleName")) +
               QStringLiteral(" AS PatientName, a.IDNum, a.AdmDate, a.DcrDate, ") + account +
               QStringLiteral(" AS AccountNum, '") + kindCode + QStringLiteral("' AS Kind FROM ") + table +
               QStringLiteral(" a LEFT JOIN Patient_Data.tbMaster m ON m.HospNum = a.HospNum WHERE ") + match;
    };
    QStringList parts;
    QVariantList params;
    if (kind != 2) {
        parts << part(QStringLiteral("Patient_Data.tbPatient"), QStringLiteral("COALESCE(a.AccountNum, '')"),
                      QStringLiteral("I"));
        for (int i = 0; i < marks; ++i) params << pattern;
    }
    if (kind != 1) {
        parts << part(QStringLiteral("Patient_Data.tbOutPatient"), QStringLiteral("''"), QStringLiteral("O"));
        for (int i = 0; i < marks; ++i) params << pattern;
    }
    const Recordset rs = c.query(parts.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(" ORDER BY 2, 4 DESC"),
                                 params, QStringLiteral("Medic_GetPatientList"));
    Recordset out({QStringLiteral("HospNum"), QStringLiteral("Patient Name"), QStringLiteral("IDNum"),
                   QStringLiteral("Adm. Date"), QStringLiteral("Dcr. Date"), QStringLiteral("Account #"),
                   QStringLiteral("Kind")});
    for (int i = 0; i < rs.rowCount(); ++i)
        out.appendRow({rs.at(i, 0), rs.at(i, 1), rs.at(i, 2), dates::text(Recordset::toDateTime(rs.at(i, 3))),
                       dates::text(Recordset::toDateTime(rs.at(i, 4))), rs.at(i, 5), rs.at(i, 6)});
    return out;
}

// The claims for a payment search: claim key (heading "Member #"), patient name and confinement.
// A search text matches the start of the patient's name, the member number (dashes ignored) or the
// claim key; without a text the claims discharged between the two dates are listed. Flag 0 keeps the
// claims without a payment, 1 lists all.
Recordset Medic_ListPatients_ByDischarges(Connection& c, const ProcArgs& a) {
    const QString text = a.text(0).trimmed();
    const QDateTime from = dates::periodStart(dates::parseDate(a.text(1)));
    const QDateTime until = dates::periodEnd(dates::parseDate(a.text(2)));
    const bool withoutPayment = a.integer(3, 1) == 0;
    const QString name = personname::displaySql(QStringLiteral("COALESCE(m.LastName, c.LastName)"),
                                                QStringLiteral("COALESCE(m.FirstName, c.FirstName)"));
    QString sql = QStringLiteral("SELECT c.IDNum, ") + name +
                  QStringLiteral(
                      " AS PatientName, COALESCE(a.AdmDate, o.AdmDate, c.AdmDate) AS AdmDate, "
                      "COALESCE(a.DcrDate, o.DcrDate, c.DcrDate) AS DcrDate "
                      "FROM Medicare.tbMedPatient c "
                      "LEFT JOIN Patient_Data.tbPatient a ON a.IDNum = c.IDNum "
                      "LEFT JOIN Patient_Data.tbOutPatient o ON o.IDNum = c.IDNum "
                      "LEFT JOIN Patient_Data.tbMaster m ON m.HospNum = COALESCE(a.HospNum, o.HospNum, c.HospNum) "
                      "LEFT JOIN Medicare.tbMedForm1 f ON f.IDNum = c.IDNum WHERE ");
    QVariantList params;
    if (!text.isEmpty()) {
        sql += QStringLiteral("(UPPER(") + name +
               QStringLiteral(
                   ") LIKE ? OR REPLACE(COALESCE(f.MemberNumber, ''), '-', '') LIKE ? OR UPPER(c.IDNum) LIKE ?)");
        params << startsWith(text) << startsWith(QString(text).remove(QLatin1Char('-'))) << startsWith(text);
    } else {
        sql += QStringLiteral(
            "COALESCE(a.DcrDate, o.DcrDate, c.DcrDate) >= ? AND COALESCE(a.DcrDate, o.DcrDate, c.DcrDate) < ?");
        params << from << until;
    }
    if (withoutPayment)
        sql += QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM Medicare.tbMedPayment p WHERE p.IDNum = c.IDNum)");
    sql += QStringLiteral(" ORDER BY 2, 1");
    const Recordset rs = c.query(sql, params, QStringLiteral("Medic_ListPatients_ByDischarges"));
    Recordset out({QStringLiteral("Member #"), QStringLiteral("Name"), QStringLiteral("Confinement")});
    for (int i = 0; i < rs.rowCount(); ++i) {
        const QString admitted = dates::text(Recordset::toDateTime(rs.at(i, 2)));
        const QString discharged = dates::text(Recordset::toDateTime(rs.at(i, 3)));
        out.appendRow({rs.at(i, 0), rs.at(i, 1), admitted + QStringLiteral(" - ") + discharged});
    }
    return out;
}

// The packages whose code starts with the text: description first, then the code.
Recordset sp_Adm_SearchPackage(Connection& c, const ProcArgs& a) {
    return c.query(
        QStringLiteral(
            "SELECT Description, Code AS code FROM Patient_Data.tbAdmPackage WHERE UPPER(Code) LIKE ? ORDER BY Code"),
        {startsWith(a.text(0).trimmed())}, QStringLiteral("sp_Adm_SearchPackage"));
}

}  // namespace

void registerPatientSearch(db::ProcedureRegistry& r) {
    r.add(QStringLiteral("Medic_GetPatientList"), Medic_GetPatientList);
    r.add(QStringLiteral("Medic_ListPatients_ByDischarges"), Medic_ListPatients_ByDischarges);
    r.add(QStringLiteral("Patient_Data..sp_Adm_SearchPackage"), sp_Adm_SearchPackage);
}

}  // namespace database::procedures
