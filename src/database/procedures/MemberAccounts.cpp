// Procedures behind the member and employer deletion and the member and patient availment history:
// the two deletion lists and the two deletes (refused while something still refers to the record),
// the two account searches and the patient's account.
// Tables: Medicare.tbMedMember, tbMedEmployer, tbMedForm1, tbMedPatient, tbMedRelationship,
// tbPHICOtherHospital, tbMedClaim, tbMedDiagnosis, Patient_Data.tbMaster, tbPatient, tbOutPatient.
#include "ClaimKey.h"
#include "Connection.h"
#include "DbError.h"
#include "Formats.h"
#include "NumberSearch.h"
#include "PersonName.h"
#include "Procedures.h"
#include "Registration.h"
#include "Transaction.h"

namespace database::procedures {

namespace {

using db::Connection;
using db::ProcArgs;
using db::Recordset;

QString name(const QString& alias) {
    return personname::displaySql(alias + QStringLiteral(".LastName"), alias + QStringLiteral(".FirstName"),
                                  alias + QStringLiteral(".MiddleName"));
}

QString bare(const QString& number) { return QString(number).remove(QLatin1Char('-')).trimmed(); }

// The members whose number (dashes ignored), shown name ("LAST, FIRST MIDDLE") or first name starts
// with the text, in capitals: member number, then name. An empty text finds none.
Recordset Medic_MembersList(Connection& c, const ProcArgs& a) {
    const QString text = a.text(0).trimmed().toUpper();
    if (text.isEmpty()) return Recordset({QStringLiteral("MemberNumber"), QStringLiteral("Name")});
    QVariantList params;
    const QString byName =
        db::namePrefixMatch(c.dialect(), name(QStringLiteral("m")), QStringLiteral("m.LastName"), text, params);
    params << text + QLatin1Char('%') << bare(text) + QLatin1Char('%');
    return c.query(QStringLiteral("SELECT m.MemberNumber, ") + name(QStringLiteral("m")) +
                       QStringLiteral(" AS Name FROM Medicare.tbMedMember m WHERE ") + byName +
                       QStringLiteral(" OR UPPER(m.FirstName) LIKE ? OR REPLACE(m.MemberNumber, '-', '') LIKE ? "
                                      "ORDER BY 2, 1"),
                   params, QStringLiteral("Medic_MembersList"));
}

// The employers whose number (dashes ignored) or name starts with the text, in capitals: employer
// number, then name. An empty text finds none.
Recordset Medic_EmployersList(Connection& c, const ProcArgs& a) {
    const QString text = a.text(0).trimmed().toUpper();
    if (text.isEmpty()) return Recordset({QStringLiteral("EmployerNum"), QStringLiteral("Name")});
    return c.query(QStringLiteral("SELECT EmployerNum, Name FROM Medicare.tbMedEmployer "
                                  "WHERE UPPER(Name) LIKE ? OR REPLACE(EmployerNum, '-', '') LIKE ? ORDER BY 2, 1"),
                   {text + QLatin1Char('%'), bare(text) + QLatin1Char('%')}, QStringLiteral("Medic_EmployersList"));
}

// The first row that still refers to a record, as the refusal names it; empty when none does.
struct Reference {
    const char* sql;   // one bound value: the number without dashes; answers the referring key
    const char* what;  // "%1" the referring key
};

QString firstReference(Connection& c, const QString& number, std::initializer_list<Reference> refs,
                       const QString& caller) {
    for (const Reference& r : refs) {
        const Recordset rs = c.query(QLatin1String(r.sql), {bare(number)}, caller);
        if (!rs.isEmpty()) return QString::fromLatin1(r.what).arg(Recordset::toText(rs.at(0, 0)).trimmed());
    }
    return {};
}

// Deletes one member or employer (argument 1 its number, 2 the user, who is not logged: the deletion
// writes no audit row) in one transaction; refused while a claim, a Claim Form 1 row or a member still
// refers to it.
Recordset deleteRecord(Connection& c, const ProcArgs& a, bool member) {
    const QString caller = member ? QStringLiteral("Medic_DeleteMember") : QStringLiteral("Medic_DeleteEmployer");
    const QString number = a.text(0).trimmed();
    db::Transaction t(c, caller, db::Transaction::Allocation);
    const QString reference =
        member
            ? firstReference(c, number,
                             {{"SELECT IDNum FROM Medicare.tbMedForm1 WHERE REPLACE(MemberNumber, '-', '') = ?",
                               "the Claim Form 1 of claim %1 names this member"},
                              {"SELECT IDNum FROM Medicare.tbMedPatient WHERE REPLACE(MemberNumber, '-', '') = ?",
                               "claim %1 names this member"},
                              {"SELECT IDNum FROM Medicare.tbMedRelationship WHERE REPLACE(MemberNumber, '-', '') = ?",
                               "the relationship of claim %1 names this member"},
                              {"SELECT COALESCE(IDNum, HospitalName) FROM Medicare.tbPHICOtherHospital "
                               "WHERE REPLACE(MemberNumber, '-', '') = ?",
                               "a confinement in another hospital (%1) names this member"}},
                             caller)
            : firstReference(c, number,
                             {{"SELECT MemberNumber FROM Medicare.tbMedMember WHERE REPLACE(EmployerNum, '-', '') = ?",
                               "member %1 names this employer"},
                              {"SELECT IDNum FROM Medicare.tbMedForm1 WHERE REPLACE(employernum, '-', '') = ?",
                               "the Claim Form 1 of claim %1 names this employer"}},
                             caller);
    if (!reference.isEmpty())
        throw db::DbError(QStringLiteral("%1 %2 cannot be deleted: %3.")
                              .arg(member ? QStringLiteral("The PhilHealth member") : QStringLiteral("The employer"),
                                   number, reference),
                          {}, {}, caller);
    const int deleted = c.execute(member ? QStringLiteral("DELETE FROM Medicare.tbMedMember WHERE MemberNumber = ?")
                                         : QStringLiteral("DELETE FROM Medicare.tbMedEmployer WHERE EmployerNum = ?"),
                                  {number}, caller);
    t.commit();
    return Recordset({QStringLiteral("Deleted")}, {{deleted}});
}

Recordset Medic_DeleteMember(Connection& c, const ProcArgs& a) { return deleteRecord(c, a, true); }
Recordset Medic_DeleteEmployer(Connection& c, const ProcArgs& a) { return deleteRecord(c, a, false); }

// The member account search: argument 1 the text, 2 the mode ('1' last name: the members whose shown
// name starts with it; '2' admission number: the member of that claim's Claim Form 1; '3' member number,
// dashes ignored). Column 0 the text shown ("LAST, FIRST MIDDLE - number"), column 1 the member number.
Recordset Medic_SearchMemberAccount(Connection& c, const ProcArgs& a) {
    const QString text = a.text(0).trimmed();
    const QString mode = a.text(1).trimmed();
    const QString select = QStringLiteral("SELECT ") + name(QStringLiteral("m")) +
                           QStringLiteral(
                               " || ' - ' || m.MemberNumber AS Member, m.MemberNumber "
                               "FROM Medicare.tbMedMember m ");
    const QString caller = QStringLiteral("Medic_SearchMemberAccount");
    if (text.isEmpty()) return Recordset({QStringLiteral("Member"), QStringLiteral("MemberNumber")});
    if (mode == QLatin1String("1")) {
        QVariantList params;
        const QString where =
            db::namePrefixMatch(c.dialect(), name(QStringLiteral("m")), QStringLiteral("m.LastName"), text, params);
        return c.query(select + QStringLiteral("WHERE ") + where + QStringLiteral(" ORDER BY 1"), params, caller);
    }
    if (mode == QLatin1String("2"))
        return c.query(select + QStringLiteral("JOIN Medicare.tbMedForm1 f ON REPLACE(f.MemberNumber, '-', '') = "
                                               "REPLACE(m.MemberNumber, '-', '') WHERE f.IDNum = ?"),
                       {claimkey::normalized(text)}, caller);
    return c.query(select + QStringLiteral("WHERE REPLACE(m.MemberNumber, '-', '') = ? ORDER BY 1"), {bare(text)},
                   caller);
}

// The patient account search: argument 1 the text, 2 the mode ('1' last name: the patients whose shown
// name starts with it; '2' admission number: the patient of that admission or visit; '3' hospital
// number). Column 0 the text shown ("LAST, FIRST MIDDLE - hospital number"), column 1 the hospital number.
Recordset Medic_SearchPatientAccount(Connection& c, const ProcArgs& a) {
    const QString text = a.text(0).trimmed();
    const QString mode = a.text(1).trimmed();
    const QString select = QStringLiteral("SELECT ") + name(QStringLiteral("m")) +
                           QStringLiteral(" || ' - ' || m.HospNum AS Patient, m.HospNum FROM Patient_Data.tbMaster m ");
    const QString caller = QStringLiteral("Medic_SearchPatientAccount");
    if (text.isEmpty()) return Recordset({QStringLiteral("Patient"), QStringLiteral("HospNum")});
    if (mode == QLatin1String("1")) {
        QVariantList params;
        const QString where =
            db::namePrefixMatch(c.dialect(), name(QStringLiteral("m")), QStringLiteral("m.LastName"), text, params);
        return c.query(select + QStringLiteral("WHERE ") + where + QStringLiteral(" ORDER BY 1"), params, caller);
    }
    if (mode == QLatin1String("2"))
        return c.query(select + QStringLiteral("WHERE m.HospNum = (SELECT a.HospNum FROM ") +
                           claimkey::admissionTable(text) + QStringLiteral(" a WHERE a.IDNum = ?)"),
                       {claimkey::normalized(text)}, caller);
    return c.query(select + QStringLiteral("WHERE m.HospNum = ?"), {text}, caller);
}

// The patient's claims here (argument 1 the hospital number) admitted on or after the start date
// (argument 2, a date; none: every claim), latest first, in eleven columns: claim, hospital no., the
// two dates, the days of the period, the first diagnosis, five amounts.
Recordset Medic_GetPatientAccount(Connection& c, const ProcArgs& a) {
    QString sql = QStringLiteral(
        "SELECT p.IDNum, p.HospNum, p.AdmDate, p.DcrDate, "
        "(SELECT d.Diagnosis FROM Medicare.tbMedDiagnosis d WHERE d.IDNum = p.IDNum AND d.DiagID = 1) AS Diagnosis, "
        "k.ActualRoomBoard, k.ActualDrug, k.ActualOthers, k.ActualOR, k.ActualOutside FROM Medicare.tbMedPatient p "
        "LEFT JOIN Medicare.tbMedClaim k ON k.IDNum = p.IDNum WHERE p.HospNum = ?");
    QVariantList values{a.text(0).trimmed()};
    const QDate start = a.dateTime(1).isValid() ? a.dateTime(1).date() : dates::parseDate(a.text(1));
    if (start.isValid()) {
        sql += QStringLiteral(" AND p.AdmDate >= ?");
        values << dates::toDb(start);
    }
    sql += QStringLiteral(" ORDER BY p.AdmDate DESC, p.IDNum");
    const Recordset rs = c.query(sql, values, QStringLiteral("Medic_GetPatientAccount"));
    Recordset out({QStringLiteral("Adm. No."), QStringLiteral("Hospital No."), QStringLiteral("Adm. Date"),
                   QStringLiteral("Dcr. Date"), QStringLiteral("PERIOD"), QStringLiteral("Diagnosis"),
                   QStringLiteral("Room and Board"), QStringLiteral("Medicine and Drugs"), QStringLiteral("Others"),
                   QStringLiteral("OR"), QStringLiteral("Outside Med")});
    for (int r = 0; r < rs.rowCount(); ++r) {
        const QDateTime admitted = Recordset::toDateTime(rs.at(r, 2));
        const QDateTime discharged = Recordset::toDateTime(rs.at(r, 3));
        QVariantList row{rs.at(r, 0),
                         rs.at(r, 1),
                         dates::text(admitted),
                         dates::text(discharged),
                         admitted.isValid() && discharged.isValid()
                             ? QVariant(qMax<qint64>(admitted.date().daysTo(discharged.date()), 1))
                             : QVariant(),
                         rs.at(r, 4)};
        for (int k = 5; k < 10; ++k) row << fmt::plain(Money::fromVariant(rs.at(r, k)));
        out.appendRow(row);
    }
    return out;
}

}  // namespace

void registerMemberAccounts(db::ProcedureRegistry& r) {
    r.add(QStringLiteral("Medic_MembersList"), Medic_MembersList);
    r.add(QStringLiteral("Medic_EmployersList"), Medic_EmployersList);
    r.add(QStringLiteral("Medic_DeleteMember"), Medic_DeleteMember);
    r.add(QStringLiteral("Medic_DeleteEmployer"), Medic_DeleteEmployer);
    r.add(QStringLiteral("Medic_SearchMemberAccount"), Medic_SearchMemberAccount);
    r.add(QStringLiteral("Medic_SearchPatientAccount"), Medic_SearchPatientAccount);
    r.add(QStringLiteral("Medic_GetPatientAccount"), Medic_GetPatientAccount);
}

}  // namespace database::procedures
