// Procedures behind Claim Form 1 entry and the member-record screens: the Claim Form 1 row with its
// member and employer, the attending doctor, the hospital's patient search in its two modes, the
// member's account at this hospital and the member's confinements in other hospitals.
// Tables: Medicare.tbMedForm1, tbMedMember, tbMedEmployer, tbMedPatient, tbMedClaim, tbPHICOtherHospital,
// Patient_Data.tbPatient, tbOutPatient, tbMaster, tbCompanyAccount, Build_File.tbcoDoctor.
#include "ClaimKey.h"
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

QString name(const QString& alias) {
    return personname::displaySql(alias + QStringLiteral(".LastName"), alias + QStringLiteral(".FirstName"),
                                  alias + QStringLiteral(".MiddleName"));
}

// The Claim Form 1 row of a claim with its member and employer (numbers matched with or without
// dashes), who received the form and when, and the row's change stamp. The hospital number the
// screens pass beside the key is not needed: the key names the row.
Recordset Medic_GetForm1(Connection& c, const ProcArgs& a) {
    return c.query(
        QStringLiteral(
            "SELECT COALESCE(f.MemberNumber, '') AS MemberNumber, m.BirthDate, COALESCE(f.MemberType, '') AS "
            "MemberType, "
            "m.LastName, m.FirstName, m.MiddleName, m.HouseStreet AS Street, m.Barangay, m.ZipCode, "
            "COALESCE(f.employernum, m.EmployerNum) AS EmployerNum, e.Name AS \"Employer Name\", "
            "e.Address AS \"Employer Address\", f.Form1User, f.Form1date, m.Sex AS MemberSex, e.ContactNum, "
            "COALESCE(f.ChangeStamp, 0) AS ChangeStamp "
            "FROM Medicare.tbMedForm1 f "
            "LEFT JOIN Medicare.tbMedMember m ON REPLACE(m.MemberNumber, '-', '') = REPLACE(f.MemberNumber, '-', '') "
            "LEFT JOIN Medicare.tbMedEmployer e ON REPLACE(e.EmployerNum, '-', '') = "
            "REPLACE(COALESCE(f.employernum, m.EmployerNum), '-', '') "
            "WHERE f.IDNum = ?"),
        {claimkey::normalized(a.text(0))}, QStringLiteral("Medic_GetForm1"));
}

// The attending doctor recorded on a claim's Claim Form 1: code and name of the doctor master.
Recordset Medic_GetForm1AttendingDoc(Connection& c, const ProcArgs& a) {
    return c.query(QStringLiteral("SELECT f.doctorid AS DoctorID, d.DoctorName AS PxName FROM Medicare.tbMedForm1 f "
                                  "LEFT JOIN Build_File.tbcoDoctor d ON d.DoctorID = f.doctorid "
                                  "WHERE f.IDNum = ? AND COALESCE(f.doctorid, '') <> ''"),
                   {claimkey::normalized(a.text(0))}, QStringLiteral("Medic_GetForm1AttendingDoc"));
}

// The hospital's patient search by hospital number. Mode '10': the patient's admissions and visits,
// latest first, as the seven columns of the consultation list (hospital no., admission no., admission
// and discharge dates, age, address, account no.). Mode '11': the patient as a member (names,
// street, barangay, zip code, birth date, sex).
Recordset proc_Bar_Search_Patient(Connection& c, const ProcArgs& a) {
    const QString hospNum = a.text(0).trimmed();
    const QString mode = a.text(1).trimmed();
    const QString caller = QStringLiteral("proc_Bar_Search_Patient");
    if (mode == QLatin1String("11"))
        return c.query(
            QStringLiteral(
                "SELECT LastName AS \"Last Name\", FirstName AS \"First Name\", MiddleName AS \"Middle Name\", "
                "HouseStreet, Barangay, ZipCode, BirthDate AS \"Birth Date\", Sex AS MemberSex "
                "FROM Patient_Data.tbMaster WHERE HospNum = ?"),
            {hospNum}, caller);
    const Recordset rs = c.query(
        QStringLiteral(
            "SELECT a.HospNum, a.IDNum, a.AdmDate, a.DcrDate, m.Age, m.Address, a.AccountNum FROM "
            "Patient_Data.tbPatient a "
            "LEFT JOIN Patient_Data.tbMaster m ON m.HospNum = a.HospNum WHERE a.HospNum = ? "
            "UNION ALL "
            "SELECT v.HospNum, v.IDNum, v.AdmDate, v.DcrDate, m.Age, m.Address, NULL FROM Patient_Data.tbOutPatient v "
            "LEFT JOIN Patient_Data.tbMaster m ON m.HospNum = v.HospNum WHERE v.HospNum = ? "
            "ORDER BY 3 DESC, 2"),
        {hospNum, hospNum}, caller);
    Recordset out({QStringLiteral("Hospital #"), QStringLiteral("Admission #"), QStringLiteral("Admission Date"),
                   QStringLiteral("Discharge Date"), QStringLiteral("Age"), QStringLiteral("Address"),
                   QStringLiteral("Account #")});
    for (int r = 0; r < rs.rowCount(); ++r)
        out.appendRow({rs.at(r, 0), rs.at(r, 1), dates::text(Recordset::toDateTime(rs.at(r, 2))),
                       dates::text(Recordset::toDateTime(rs.at(r, 3))), rs.at(r, 4), rs.at(r, 5), rs.at(r, 6)});
    return out;
}

// The member's claims at this hospital (Claim Form 1 rows of the number, dashes ignored), latest first,
// with the claim's actual charges. With the member number alone: nine columns (claim, patient, admission
// and discharge dates, five amounts). With a start date as well: the claims admitted on or after it, in
// eleven columns (claim, hospital no., patient, the two dates, the days of the period, five amounts).
Recordset Medic_GetMemberAccount(Connection& c, const ProcArgs& a) {
    const QString number = a.text(0);
    const bool dated = a.count() > 1;
    QString sql = QStringLiteral("SELECT p.IDNum, p.HospNum, ") + name(QStringLiteral("p")) +
                  QStringLiteral(
                      " AS PatientName, p.AdmDate, p.DcrDate, k.ActualRoomBoard, k.ActualDrug, k.ActualOthers, "
                      "k.ActualOR, k.ActualOutside FROM Medicare.tbMedForm1 f "
                      "JOIN Medicare.tbMedPatient p ON p.IDNum = f.IDNum "
                      "LEFT JOIN Medicare.tbMedClaim k ON k.IDNum = f.IDNum "
                      "WHERE REPLACE(f.MemberNumber, '-', '') = REPLACE(?, '-', '')");
    QVariantList values{number};
    if (dated) {
        const QDate start = dates::parseDate(a.text(1));
        if (start.isValid()) {
            sql += QStringLiteral(" AND p.AdmDate >= ?");
            values << dates::toDb(start);
        }
    }
    sql += QStringLiteral(" ORDER BY p.AdmDate DESC, p.IDNum");
    const Recordset rs = c.query(sql, values, QStringLiteral("Medic_GetMemberAccount"));
    QStringList columns{QStringLiteral("Adm. No.")};
    if (dated) columns << QStringLiteral("Hospital No.");
    columns << QStringLiteral("Patient Name") << QStringLiteral("Adm. Date") << QStringLiteral("Dcr. Date");
    if (dated) columns << QStringLiteral("PERIOD");
    columns << QStringLiteral("Room and Board") << QStringLiteral("Medicine and Drugs") << QStringLiteral("Others")
            << QStringLiteral("OR") << QStringLiteral("Outside Med");
    Recordset out(columns);
    for (int r = 0; r < rs.rowCount(); ++r) {
        const QDateTime admitted = Recordset::toDateTime(rs.at(r, 3));
        const QDateTime discharged = Recordset::toDateTime(rs.at(r, 4));
        QVariantList row{rs.at(r, 0)};
        if (dated) row << rs.at(r, 1);
        row << rs.at(r, 2) << dates::text(admitted) << dates::text(discharged);
        if (dated)
            row << (admitted.isValid() && discharged.isValid()
                        ? QVariant(qMax<qint64>(admitted.date().daysTo(discharged.date()), 1))
                        : QVariant());
        for (int k = 5; k < 10; ++k) row << fmt::plain(Money::fromVariant(rs.at(r, k)));
        out.appendRow(row);
    }
    return out;
}

// The confinements in other hospitals shown on a claim's Claim Form 1: those of the member number and
// those entered under the claim, by order number. Amounts as stored (Null when never given).
Recordset Medic_GetOtherHospitalConfinement(Connection& c, const ProcArgs& a) {
    const QString key = claimkey::normalized(a.text(0));
    const QString number = a.text(1).trimmed();
    QString sql = QStringLiteral(
        "SELECT ConfinementPeriod, HospitalName, MemberNumber, FirstICDRVS, SecondICDRVS, FirstDx, SecondDx, Remarks, "
        "RoomAndBoard, Drugs, Others, ORFee, PhysicianFee, SurgeonFee, AnesFee, EncodedBy, OrderNum, IDNum "
        "FROM Medicare.tbPHICOtherHospital WHERE IDNum = ?");
    QVariantList values{key};
    if (!number.isEmpty()) {
        sql += QStringLiteral(" OR MemberNumber = ?");
        values << number;
    }
    sql += QStringLiteral(" ORDER BY OrderNum, MemberNumber");
    return c.query(sql, values, QStringLiteral("Medic_GetOtherHospitalConfinement"));
}

// One confinement in another hospital, written under its member number and order number: a row
// already stored under the pair is replaced. Arguments in the screen's order: member number, period,
// hospital, room and board, drugs, others, O.R. fee, order number, physician, surgeon and
// anesthesiologist fees, first and second code, first and second description, remarks, the encoder,
// the claim key and the hospital number. Amounts arrive exact (db::money).
Recordset sp_PHIC_OtherHospital(Connection& c, const ProcArgs& a) {
    const QStringList columns{
        QStringLiteral("MemberNumber"), QStringLiteral("OrderNum"),     QStringLiteral("ConfinementPeriod"),
        QStringLiteral("HospitalName"), QStringLiteral("RoomAndBoard"), QStringLiteral("Drugs"),
        QStringLiteral("Others"),       QStringLiteral("ORFee"),        QStringLiteral("PhysicianFee"),
        QStringLiteral("SurgeonFee"),   QStringLiteral("AnesFee"),      QStringLiteral("FirstICDRVS"),
        QStringLiteral("SecondICDRVS"), QStringLiteral("FirstDx"),      QStringLiteral("SecondDx"),
        QStringLiteral("Remarks"),      QStringLiteral("EncodedBy"),    QStringLiteral("IDNum"),
        QStringLiteral("HospNum")};
    const QVariantList values{a.text(0).trimmed(),
                              a.integer(7),
                              a.text(1),
                              a.text(2),
                              db::money(a.money(3)),
                              db::money(a.money(4)),
                              db::money(a.money(5)),
                              db::money(a.money(6)),
                              db::money(a.money(8)),
                              db::money(a.money(9)),
                              db::money(a.money(10)),
                              a.text(11),
                              a.text(12),
                              a.text(13),
                              a.text(14),
                              a.text(15),
                              a.text(16).trimmed(),
                              claimkey::normalized(a.text(17)),
                              a.text(18).trimmed()};
    c.execute(c.dialect().upsert(QStringLiteral("Medicare.tbPHICOtherHospital"), columns,
                                 {QStringLiteral("MemberNumber"), QStringLiteral("OrderNum")}),
              values, QStringLiteral("sp_PHIC_OtherHospital"));
    return {};
}

// Claim Form 1's row of a claim: key, member number, user, member-type code. The first save makes the
// row with its receiver (the user) and the server's time; later saves change the member number and
// type and keep who received the form and when.
Recordset Medic_InsertUpdateForm1(Connection& c, const ProcArgs& a) {
    const QString caller = QStringLiteral("Medic_InsertUpdateForm1");
    const QString key = claimkey::normalized(a.text(0));
    const QString memberNumber = a.text(1).trimmed();
    const QString type = QString::number(a.integer(3));
    if (c.execute(QStringLiteral("UPDATE Medicare.tbMedForm1 SET MemberNumber = ?, MemberType = ? WHERE IDNum = ?"),
                  {memberNumber, type, key}, caller) == 0)
        c.execute(QStringLiteral("INSERT INTO Medicare.tbMedForm1 (IDNum, MemberNumber, MemberType, Form1User, "
                                 "Form1date) VALUES (?, ?, ?, ?, ") +
                      c.dialect().serverNow() + QStringLiteral(")"),
                  {key, memberNumber, type, a.text(2).trimmed()}, caller);
    return db::noRows();
}

// The member record and the member's employer: member number, type code, last, first and middle
// name, street, barangay, zip code, employer number, birth date, employer name, employer address,
// hospital number, sex, user. A member or employer already filed is found with or without dashes
// and keeps its number as filed; an empty employer number files no employer.
Recordset Medic_SaveMemberInfo(Connection& c, const ProcArgs& a) {
    const QString caller = QStringLiteral("Medic_SaveMemberInfo");
    const QString memberNumber = a.text(0).trimmed();
    const QString employerNumber = a.text(8).trimmed();
    const QVariantList member{QString::number(a.integer(1)), a.text(2).trimmed(),  a.text(3).trimmed(),
                              a.text(4).trimmed(),           a.text(5).trimmed(),  a.text(6).trimmed(),
                              a.text(7).trimmed(),           employerNumber,       dates::toDb(a.dateTime(9)),
                              a.text(12).trimmed(),          a.text(13).trimmed(), a.text(14).trimmed()};
    const QString columns = QStringLiteral(
        "MemberType, LastName, FirstName, MiddleName, HouseStreet, Barangay, ZipCode, EmployerNum, BirthDate, "
        "HospNum, Sex, UserID");
    if (c.execute(QStringLiteral("UPDATE Medicare.tbMedMember SET MemberType = ?, LastName = ?, FirstName = ?, "
                                 "MiddleName = ?, HouseStreet = ?, Barangay = ?, ZipCode = ?, EmployerNum = ?, "
                                 "BirthDate = ?, HospNum = ?, Sex = ?, UserID = ? "
                                 "WHERE REPLACE(MemberNumber, '-', '') = ?"),
                  member + QVariantList{QString(memberNumber).remove(QLatin1Char('-'))}, caller) == 0)
        c.execute(QStringLiteral("INSERT INTO Medicare.tbMedMember (MemberNumber, %1) VALUES "
                                 "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                      .arg(columns),
                  QVariantList{memberNumber} + member, caller);
    if (employerNumber.isEmpty()) return db::noRows();
    const QVariantList employer{a.text(10).trimmed(), a.text(11).trimmed()};
    if (c.execute(QStringLiteral("UPDATE Medicare.tbMedEmployer SET Name = ?, Address = ? "
                                 "WHERE REPLACE(EmployerNum, '-', '') = ?"),
                  employer + QVariantList{QString(employerNumber).remove(QLatin1Char('-'))}, caller) == 0)
        c.execute(QStringLiteral("INSERT INTO Medicare.tbMedEmployer (EmployerNum, Name, Address) VALUES (?, ?, ?)"),
                  QVariantList{employerNumber} + employer, caller);
    return db::noRows();
}

// The patient's relationship to the member on a claim: key, member number, code ("", "S", "C", "P").
Recordset Medic_SaveMemberRelationship(Connection& c, const ProcArgs& a) {
    c.execute(
        c.dialect().upsert(QStringLiteral("Medicare.tbMedRelationship"),
                           {QStringLiteral("IDNum"), QStringLiteral("Relationship"), QStringLiteral("MemberNumber")},
                           {QStringLiteral("IDNum")}),
        {claimkey::normalized(a.text(0)), a.text(2).trimmed(), a.text(1).trimmed()},
        QStringLiteral("Medic_SaveMemberRelationship"));
    return db::noRows();
}

// A form's footer remarks: key, form ('CF1'), text, user. Claim Form 1's remarks are the billing
// footer the form loads (Billing.tbBillFooter.Footer5); other forms keep none here.
Recordset Medic_SaveFooter(Connection& c, const ProcArgs& a) {
    if (a.text(1).trimmed().compare(QLatin1String("CF1"), Qt::CaseInsensitive) != 0) return db::noRows();
    c.execute(c.dialect().upsert(QStringLiteral("Billing.tbBillFooter"),
                                 {QStringLiteral("IDNUM"), QStringLiteral("Footer5")}, {QStringLiteral("IDNUM")}),
              {claimkey::normalized(a.text(0)), a.text(2).trimmed()}, QStringLiteral("Medic_SaveFooter"));
    return db::noRows();
}

// Removes a claim's Claim Form 1 row (the refresh of Claim Form 1 entry): key.
Recordset Medic_DeleteForm1Entry(Connection& c, const ProcArgs& a) {
    c.execute(QStringLiteral("DELETE FROM Medicare.tbMedForm1 WHERE IDNum = ?"), {claimkey::normalized(a.text(0))},
              QStringLiteral("Medic_DeleteForm1Entry"));
    return db::noRows();
}

}  // namespace

void registerMembers(db::ProcedureRegistry& r) {
    r.add(QStringLiteral("Medic_GetForm1"), Medic_GetForm1);
    r.add(QStringLiteral("Medic_GetForm1AttendingDoc"), Medic_GetForm1AttendingDoc);
    r.add(QStringLiteral("Patient_Data..proc_Bar_Search_Patient"), proc_Bar_Search_Patient);
    r.add(QStringLiteral("Medic_GetMemberAccount"), Medic_GetMemberAccount);
    r.add(QStringLiteral("Medic_GetOtherHospitalConfinement"), Medic_GetOtherHospitalConfinement);
    r.add(QStringLiteral("sp_PHIC_OtherHospital"), sp_PHIC_OtherHospital);
    r.add(QStringLiteral("Medic_InsertUpdateForm1"), Medic_InsertUpdateForm1);
    r.add(QStringLiteral("Medic_SaveMemberInfo"), Medic_SaveMemberInfo);
    r.add(QStringLiteral("Medic_SaveMemberRelationship"), Medic_SaveMemberRelationship);
    r.add(QStringLiteral("Medic_SaveFooter"), Medic_SaveFooter);
    r.add(QStringLiteral("Medic_DeleteForm1Entry"), Medic_DeleteForm1Entry);
}

}  // namespace database::procedures
