// Procedures and functions behind the one-query lookups: users, claims, patients, doctors' fees and case rates.
// Tables: Password.tbPasswordMaster, Medicare.tbMedPatient, tbMedActual, tbMedDoctors, tbMedForm1, tbMedType,
// tbMedCaseRateNoHours, tbmed_CaseRateTerms, tbMedDatedCaseRate, tbPHICOtherHospital, Medic_DumpCompensable,
// Patient_Data.tbPatient, tbOutPatient, tbMaster, tbCompanyAccount, Billing.tbBillDailyBill, tbBillOPDailyOut,
// REPORTS.rpt_ChargeWork, rpt_DiscountHMO.
#include "ClaimKey.h"
#include "Connection.h"
#include "Formats.h"
#include "PatientsData.h"
#include "PersonName.h"
#include "Procedures.h"
#include "Registration.h"
#include "TempActualAmounts.h"

namespace database::procedures {

namespace {

using db::Connection;
using db::ProcArgs;
using db::Recordset;

/// A one-row, one-column answer (a database function's value).
Recordset value(const QString& column, const QVariant& v) { return Recordset({column}, {{v}}); }

/// The admission (or the direct claim's own row) of a claim key: hospital number, admission and discharge.
struct Admission {
    bool found = false;
    QString hospNum;
    QDateTime admitted, discharged;
};

Admission admissionOf(Connection& c, const QString& key) {
    const Recordset rs = c.query(QStringLiteral("SELECT HospNum, AdmDate, DcrDate FROM ") +
                                     claimkey::confinementTable(key) + QStringLiteral(" WHERE IDNum = ?"),
                                 {claimkey::normalized(key)}, QStringLiteral("admissionOf"));
    if (rs.isEmpty()) return {};
    return {true, rs.text(QStringLiteral("HospNum")), rs.dateTime(QStringLiteral("AdmDate")),
            rs.dateTime(QStringLiteral("DcrDate"))};
}

/// The first day of the year of a date text ("" or unreadable: the server's current year).
QDate yearStart(Connection& c, const QString& dateText) {
    QDate d = dates::parseDate(dateText);
    if (!d.isValid()) d = c.serverTime().date();
    return QDate(d.year(), 1, 1);
}

/// Member numbers compare without their dashes.
QString bareMember(const QString& member) { return QString(member).remove(QLatin1Char('-')).trimmed(); }

/// Days of the patient's discharged in-patient confinements admitted from `from` for a year;
/// `owwaOnly` keeps the claims of the overseas workers' member type.
int patientDays(Connection& c, const QString& hospNum, const QDate& from, bool owwaOnly) {
    const database::patients::YearDays days =
        database::patients::yearConfinementDays(c, hospNum, from, QStringLiteral("patientDays"));
    return owwaOnly ? days.owwa : days.all;
}

/// Days of the discharged in-patient confinements claimed under a member number, admitted from `from`.
int memberDays(Connection& c, const QString& member, const QDate& from) {
    if (bareMember(member).isEmpty()) return 0;
    const Recordset rs = c.query(
        QStringLiteral("SELECT a.AdmDate, a.DcrDate FROM Medicare.tbMedForm1 f "
                       "JOIN Patient_Data.tbPatient a ON a.IDNum = f.IDNum "
                       "WHERE REPLACE(f.MemberNumber, '-', '') = ? AND a.AdmDate >= ? AND a.DcrDate IS NOT NULL"),
        {bareMember(member), QDateTime(from, QTime(0, 0))}, QStringLiteral("memberDays"));
    int days = 0;
    for (int i = 0; i < rs.rowCount(); ++i)
        days += database::patients::insurerDays(Recordset::toDateTime(rs.at(i, 0)), Recordset::toDateTime(rs.at(i, 1)));
    return days;
}

/// Whole years between a birth date and a date.
int ageInYears(const QDate& birth, const QDate& on) {
    int years = on.year() - birth.year();
    if (on.month() < birth.month() || (on.month() == birth.month() && on.day() < birth.day())) --years;
    return std::max(0, years);
}

/// The sum of one amount column of the claim's charge rows at a position ("5" or none: every position).
Recordset positionTotal(Connection& c, const QString& table, const QString& column, const QString& where,
                        QVariantList params, const QString& kind) {
    QString sql = QStringLiteral("SELECT COUNT(*) AS n, SUM(") + column + QStringLiteral(") AS Total FROM ") + table +
                  QStringLiteral(" WHERE ") + where;
    if (kind != QLatin1String("5")) {
        sql += QStringLiteral(" AND Position = ?");
        params << kind;
    }
    const Recordset rs = c.query(sql, params, table);
    if (rs.integer(QStringLiteral("n")) == 0) return Recordset({QStringLiteral("Total")});
    return value(QStringLiteral("Total"), rs.value(QStringLiteral("Total")));
}

// The user's display name: first and last name of the employee.
Recordset Medic_GetUserName(Connection& c, const ProcArgs& a) {
    return c.query(QStringLiteral("SELECT TRIM(COALESCE(FirstName, '') || ' ' || COALESCE(LastName, '')) AS UserName "
                                  "FROM Password.tbPasswordMaster WHERE EmployeeID = ?"),
                   {a.text(0)}, QStringLiteral("Medic_GetUserName"));
}

// The claim's transmittal date (Null while it is not transmitted).
Recordset Medic_PatientTagForTransmittal(Connection& c, const ProcArgs& a) {
    return c.query(QStringLiteral("SELECT TransDate FROM Medicare.tbMedPatient WHERE IDNum = ?"), {a.text(0)},
                   QStringLiteral("Medic_PatientTagForTransmittal"));
}

// The claim's actual amount of one charge category ('1'-'4'; '5' all) for a user: the compensable
// amounts of the user's slashing rows when there are any, else the user's prepared charge rows.
Recordset tempActualAmounts(Connection& c, const ProcArgs& a) {
    const database::TempActualSource source = database::tempActualSource(c, a.text(1), a.text(2));
    return positionTotal(c, source.table, source.amount, source.where, source.params, a.text(0));
}

// The claim's late-submission flag (1 = late).
Recordset Medic_LateSubmissionInfo(Connection& c, const ProcArgs& a) {
    return c.query(
        QStringLiteral(
            "SELECT COALESCE(LateSubmission, 0) AS LateSubmission FROM Medicare.tbMedPatient WHERE IDNum = ?"),
        {a.text(0)}, QStringLiteral("Medic_LateSubmissionInfo"));
}

// The claim's case-rate line (revenue 'CF') in the hospital's billing: rows when the computation was posted there.
Recordset Medic_ComputationInBilling(Connection& c, const ProcArgs& a) {
    const QString key = a.text(0);
    return c.query(
        QStringLiteral(
            "SELECT IDNum, Amount FROM Billing.tbBillDailyBill WHERE IDNum = ? AND RevenueID = 'CF' "
            "UNION ALL SELECT IDNum, Amount FROM Billing.tbBillOPDailyOut WHERE IDNum = ? AND RevenueID = 'CF'"),
        {key, key}, QStringLiteral("Medic_ComputationInBilling"));
}

// Function: 1 when the in-patient admission is charged to a company account of the hospital's list.
Recordset Fn_isMultipleAcct(Connection& c, const ProcArgs& a) {
    const bool multiple = !c.query(QStringLiteral("SELECT 1 FROM Patient_Data.tbPatient p "
                                                  "JOIN Patient_Data.tbCompanyAccount k ON k.AccountNum = p.AccountNum "
                                                  "WHERE p.IDNum = ? AND TRIM(COALESCE(p.AccountNum, '')) <> ''"),
                                   {a.text(0)}, QStringLiteral("Fn_isMultipleAcct"))
                               .isEmpty();
    return value(QStringLiteral("isMultipleAcct"), multiple ? 1 : 0);
}

// The patient's confinement days in the year of the date ('' = this year).
Recordset Medic_PatientCountConfinementNotice(Connection& c, const ProcArgs& a) {
    return value(QStringLiteral("CountPeriod"), patientDays(c, a.text(0), yearStart(c, a.text(1)), false));
}

// As Medic_PatientCountConfinementNotice, for the claims of the overseas workers' member type.
Recordset Medic_PatientCountConfinementNoticeOWWA(Connection& c, const ProcArgs& a) {
    return value(QStringLiteral("CountPeriod"), patientDays(c, a.text(0), yearStart(c, a.text(1)), true));
}

// The member's confinement days since the start date ('' = the first day of this year).
Recordset Medic_MemberCountConfinementNotice(Connection& c, const ProcArgs& a) {
    QDate from = dates::parseDate(a.text(1));
    if (!from.isValid()) from = yearStart(c, QString());
    return value(QStringLiteral("CountPeriod"), memberDays(c, a.text(0), from));
}

// Function: the age in whole years at a date, of a birth date or of a patient's hospital number.
Recordset Fn_GetAge(Connection& c, const ProcArgs& a) {
    QDate birth = dates::parseDate(a.text(0));
    if (!birth.isValid()) {
        const Recordset rs = c.query(QStringLiteral("SELECT BirthDate FROM Patient_Data.tbMaster WHERE HospNum = ?"),
                                     {a.text(0)}, QStringLiteral("Fn_GetAge"));
        if (!rs.isEmpty()) birth = rs.date(QStringLiteral("BirthDate"));
    }
    QDate on = dates::parseDate(a.text(1));
    if (!on.isValid()) on = c.serverTime().date();
    return value(QStringLiteral("Age"), birth.isValid() ? QVariant(QString::number(ageInYears(birth, on)))
                                                        : QVariant(QMetaType(QMetaType::QString)));
}

// The doctor's fee on the claim.
Recordset Medic_GetPF(Connection& c, const ProcArgs& a) {
    return c.query(
        QStringLiteral(
            "SELECT COALESCE(ActualPF, 0) AS Amount FROM Medicare.tbMedDoctors WHERE IDNum = ? AND DocCode = ?"),
        {a.text(0), a.text(1)}, QStringLiteral("Medic_GetPF"));
}

// The insurer's share of the doctor's fee on the claim.
Recordset Medic_GetMedicarePF(Connection& c, const ProcArgs& a) {
    return c.query(
        QStringLiteral(
            "SELECT COALESCE(MedicarePF, 0) AS Amount FROM Medicare.tbMedDoctors WHERE IDNum = ? AND DocCode = ?"),
        {a.text(0), a.text(1)}, QStringLiteral("Medic_GetMedicarePF"));
}

// The claim's category for reports: the name of its member type.
Recordset Medic_GetMedicareCategory(Connection& c, const ProcArgs& a) {
    return c.query(
        QStringLiteral(
            "SELECT t.Name AS Category FROM Medicare.tbMedPatient p "
            "JOIN Medicare.tbMedType t ON CAST(t.Code AS VARCHAR(10)) = TRIM(p.MemberType) WHERE p.IDNum = ?"),
        {a.text(0)}, QStringLiteral("Medic_GetMedicareCategory"));
}

// Table function: RetValue 1 when the claim's admission falls under the current case-rate table;
// otherwise 0 and the suffix of the dated copy (tbmedpackage_New<suffix>) whose period holds it.
Recordset fn_GetDateCaseRate(Connection& c, const ProcArgs& a) {
    const Admission adm = admissionOf(c, a.text(0));
    if (adm.admitted.isValid()) {
        const Recordset rs =
            c.query(QStringLiteral("SELECT DateValue FROM Medicare.tbMedDatedCaseRate "
                                   "WHERE ValidFrom <= ? AND (ValidTo IS NULL OR ? < ValidTo) ORDER BY ValidFrom DESC"),
                    {adm.admitted, adm.admitted}, QStringLiteral("fn_GetDateCaseRate"));
        if (!rs.isEmpty())
            return Recordset({QStringLiteral("RetValue"), QStringLiteral("DateValue")},
                             {{0, rs.text(QStringLiteral("DateValue"))}});
    }
    return Recordset({QStringLiteral("RetValue"), QStringLiteral("DateValue")}, {{1, QString()}});
}

// The claim's member type ordinal.
Recordset Medic_GetMemberType(Connection& c, const ProcArgs& a) {
    return c.query(QStringLiteral("SELECT MemberType FROM Medicare.tbMedPatient WHERE IDNum = ?"),
                   {a.text(0).trimmed()}, QStringLiteral("Medic_GetMemberType"));
}

// Function: "LAST, FIRST MIDDLE" of the claim's patient (Null when unknown).
Recordset funcGetFullName(Connection& c, const ProcArgs& a) {
    const QString key = claimkey::normalized(a.text(0));
    Recordset rs;
    if (claimkey::isDirectFiling(key)) {
        rs =
            c.query(QStringLiteral("SELECT LastName, FirstName, MiddleName FROM Medicare.tbMedPatient WHERE IDNum = ?"),
                    {key}, QStringLiteral("funcGetFullName"));
    } else {
        rs = c.query(QStringLiteral("SELECT m.LastName, m.FirstName, m.MiddleName FROM ") +
                         claimkey::admissionTable(key) +
                         QStringLiteral(" a JOIN Patient_Data.tbMaster m ON m.HospNum = a.HospNum WHERE a.IDNum = ?"),
                     {key}, QStringLiteral("funcGetFullName"));
    }
    if (rs.isEmpty()) return value(QStringLiteral("PatientName"), QVariant(QMetaType(QMetaType::QString)));
    return value(QStringLiteral("PatientName"),
                 personname::display(rs.text(QStringLiteral("LastName")), rs.text(QStringLiteral("FirstName")),
                                     rs.text(QStringLiteral("MiddleName"))));
}

// The company account of the hospital's list, when the account is one.
Recordset SP_AOPD_CheckCompanyAccount(Connection& c, const ProcArgs& a) {
    return c.query(QStringLiteral("SELECT AccountNum, Company FROM Patient_Data.tbCompanyAccount WHERE AccountNum = ?"),
                   {a.text(0).trimmed()}, QStringLiteral("SP_AOPD_CheckCompanyAccount"));
}

// The member's confinements in other hospitals recorded for the claim or its member: member no.,
// period, hospital, room and board, drugs, others, operating-room fee.
Recordset Medic_ConfinementinOtherHospital(Connection& c, const ProcArgs& a) {
    const QString key = a.text(0);
    return c.query(
        QStringLiteral(
            "SELECT o.MemberNumber, o.ConfinementPeriod, o.HospitalName, o.RoomAndBoard, o.Drugs, o.Others, o.ORFee "
            "FROM Medicare.tbPHICOtherHospital o WHERE o.IDNum = ? OR o.MemberNumber = "
            "(SELECT f.MemberNumber FROM Medicare.tbMedForm1 f WHERE f.IDNum = ?) ORDER BY o.OrderNum"),
        {key, key}, QStringLiteral("Medic_ConfinementinOtherHospital"));
}

// The claim's HMO amount of one category ('1' room and board, '2' drugs, '3' others, '4' O.R.)
// from its prepared discount and HMO rows.
Recordset Medic_GetHMOAmount(Connection& c, const ProcArgs& a) {
    return c.query(
        QStringLiteral(
            "SELECT COALESCE(SUM(HMO), 0) AS HMO FROM REPORTS.rpt_DiscountHMO WHERE IDNum = ? AND Position = ?"),
        {a.text(0).trimmed(), a.text(1).trimmed()}, QStringLiteral("Medic_GetHMOAmount"));
}

// The claim's discount of one category, as Medic_GetHMOAmount.
Recordset Medic_GetDiscountAmount(Connection& c, const ProcArgs& a) {
    return c.query(QStringLiteral("SELECT COALESCE(SUM(Discount), 0) AS Discount FROM REPORTS.rpt_DiscountHMO WHERE "
                                  "IDNum = ? AND Position = ?"),
                   {a.text(0).trimmed(), a.text(1).trimmed()}, QStringLiteral("Medic_GetDiscountAmount"));
}

// Function: days of benefit consumed this year by the member ('True', by member number) or by the
// patient ('False', or no member number); "this year" is the year of the fourth argument, when the caller
// gives a date, else of the server's date.
Recordset fn_GetConsumedDays(Connection& c, const ProcArgs& a) {
    const QDate from = yearStart(c, a.text(3));
    const bool byMember = database::patients::consumedDaysByMember(a.flag(1), a.text(2));
    return value(QStringLiteral("Consumed"),
                 byMember ? memberDays(c, a.text(2), from) : patientDays(c, a.text(0), from, false));
}

// The case rate when it is one that needs no minimum stay.
Recordset Medic_GetCaseRateWithoutRestriction(Connection& c, const ProcArgs& a) {
    return c.query(QStringLiteral("SELECT Code FROM Medicare.tbMedCaseRateNoHours WHERE Code = ?"), {a.text(0)},
                   QStringLiteral("Medic_GetCaseRateWithoutRestriction"));
}

// The admission when it is a hemodialysis or chemotherapy confinement.
Recordset Medic_CheckIfHemoChemo(Connection& c, const ProcArgs& a) {
    const QString key = claimkey::normalized(a.text(0));
    return c.query(
        QStringLiteral("SELECT IDNum FROM ") + claimkey::admissionTable(key) +
            QStringLiteral(" WHERE IDNum = ? AND (COALESCE(IsHemodialysis, 0) = 1 OR COALESCE(IsChemo, 0) = 1)"),
        {key}, QStringLiteral("Medic_CheckIfHemoChemo"));
}

// Whole hours from the admission to the discharge (to now while still admitted).
Recordset Medic_GetConfinementHours(Connection& c, const ProcArgs& a) {
    const Admission adm = admissionOf(c, a.text(0));
    if (!adm.found || !adm.admitted.isValid()) return Recordset({QStringLiteral("hours")});
    const QDateTime until = adm.discharged.isValid() ? adm.discharged : c.serverTime();
    return value(QStringLiteral("hours"), int(std::max<qint64>(0, adm.admitted.secsTo(until) / 3600)));
}

// The minimum hours of stay of a case rate at an age: the first active term (by number) that the age
// meets (1 above, 2 below, 3 exactly, 4 any age).
Recordset Medic_CaseRateCondition(Connection& c, const ProcArgs& a) {
    const int age = a.integer(1);
    const Recordset rs = c.query(
        QStringLiteral("SELECT Age, Terms, Hours FROM Medicare.tbmed_CaseRateTerms WHERE CRcode = ? AND Status = 1 "
                       "ORDER BY TermNum"),
        {a.text(0)}, QStringLiteral("Medic_CaseRateCondition"));
    for (int i = 0; i < rs.rowCount(); ++i) {
        const int limit = Recordset::toText(rs.at(i, 0)).toInt();
        const int terms = Recordset::toText(rs.at(i, 1)).toInt();
        const bool meets =
            (terms == 1 && age > limit) || (terms == 2 && age < limit) || (terms == 3 && age == limit) || terms == 4;
        if (meets) return value(QStringLiteral("Chours"), rs.at(i, 2));
    }
    return Recordset({QStringLiteral("Chours")});
}

// The patient's other confinements discharged in the 90 days before this admission.
Recordset Medic_Confinementwithin90Days(Connection& c, const ProcArgs& a) {
    const QString key = claimkey::normalized(a.text(0));
    const Admission adm = admissionOf(c, key);
    Recordset out({QStringLiteral("IDNum"), QStringLiteral("AdmDate"), QStringLiteral("DcrDate")});
    if (!adm.found || !adm.admitted.isValid() || adm.hospNum.isEmpty()) return out;
    const QDateTime from(adm.admitted.date().addDays(-90), QTime(0, 0));
    const Recordset rs = c.query(
        QStringLiteral("SELECT IDNum, AdmDate, DcrDate FROM Patient_Data.tbPatient WHERE HospNum = ? AND IDNum <> ? "
                       "AND DcrDate >= ? AND DcrDate <= ? "
                       "UNION ALL SELECT IDNum, AdmDate, DcrDate FROM Patient_Data.tbOutPatient WHERE HospNum = ? "
                       "AND IDNum <> ? AND DcrDate >= ? AND DcrDate <= ?"),
        {adm.hospNum, key, from, adm.admitted, adm.hospNum, key, from, adm.admitted},
        QStringLiteral("Medic_Confinementwithin90Days"));
    for (const QVariantList& row : rs.rows()) out.appendRow(row);
    return out;
}

// Function: 1 when the patient was admitted within 28 days of birth (0 when unknown).
Recordset fn_isNewborn(Connection& c, const ProcArgs& a) {
    const QString key = a.text(0);
    const Admission adm = admissionOf(c, key);
    bool newborn = false;
    if (adm.found && adm.admitted.isValid()) {
        const Recordset rs = c.query(QStringLiteral("SELECT BirthDate FROM Patient_Data.tbMaster WHERE HospNum = ?"),
                                     {adm.hospNum}, QStringLiteral("fn_isNewborn"));
        const QDate birth = rs.isEmpty() ? QDate() : rs.date(QStringLiteral("BirthDate"));
        newborn = birth.isValid() && birth.daysTo(adm.admitted.date()) >= 0 && birth.daysTo(adm.admitted.date()) <= 28;
    }
    return value(QStringLiteral("isNewborn"), newborn ? 1 : 0);
}

}  // namespace

void registerLookups(db::ProcedureRegistry& r) {
    r.add(QStringLiteral("Medic_GetUserName"), Medic_GetUserName);
    r.add(QStringLiteral("Medic_PatientTagForTransmittal"), Medic_PatientTagForTransmittal);
    r.add(QStringLiteral("Medic_GetTempActualMedAmounts"), tempActualAmounts);
    r.add(QStringLiteral("Medic_GetTempActualAmounts"), tempActualAmounts);
    r.add(QStringLiteral("Medic_LateSubmissionInfo"), Medic_LateSubmissionInfo);
    r.add(QStringLiteral("Medic_ComputationInBilling"), Medic_ComputationInBilling);
    r.add(QStringLiteral("Fn_isMultipleAcct"), Fn_isMultipleAcct);
    r.add(QStringLiteral("Medic_PatientCountConfinementNotice"), Medic_PatientCountConfinementNotice);
    r.add(QStringLiteral("Medic_PatientCountConfinementNoticeOWWA"), Medic_PatientCountConfinementNoticeOWWA);
    r.add(QStringLiteral("Medic_MemberCountConfinementNotice"), Medic_MemberCountConfinementNotice);
    r.add(QStringLiteral("Patient_Data..Fn_GetAge"), Fn_GetAge);
    r.add(QStringLiteral("Medic_GetPF"), Medic_GetPF);
    r.add(QStringLiteral("Medic_GetMedicarePF"), Medic_GetMedicarePF);
    r.add(QStringLiteral("Medic_GetMedicareCategory"), Medic_GetMedicareCategory);
    r.add(QStringLiteral("fn_GetDateCaseRate"), fn_GetDateCaseRate);
    r.add(QStringLiteral("Medic_GetMemberType"), Medic_GetMemberType);
    r.add(QStringLiteral("funcGetFullName"), funcGetFullName);
    r.add(QStringLiteral("Patient_Data..SP_AOPD_CheckCompanyAccount"), SP_AOPD_CheckCompanyAccount);
    r.add(QStringLiteral("Medic_ConfinementinOtherHospital"), Medic_ConfinementinOtherHospital);
    r.add(QStringLiteral("Medic_GetHMOAmount"), Medic_GetHMOAmount);
    r.add(QStringLiteral("Medic_GetDiscountAmount"), Medic_GetDiscountAmount);
    r.add(QStringLiteral("fn_GetConsumedDays"), fn_GetConsumedDays);
    r.add(QStringLiteral("Medic_GetCaseRateWithoutRestriction"), Medic_GetCaseRateWithoutRestriction);
    r.add(QStringLiteral("Medic_CheckIfHemoChemo"), Medic_CheckIfHemoChemo);
    r.add(QStringLiteral("Medic_GetConfinementHours"), Medic_GetConfinementHours);
    r.add(QStringLiteral("Medic_CaseRateCondition"), Medic_CaseRateCondition);
    r.add(QStringLiteral("Medic_Confinementwithin90Days"), Medic_Confinementwithin90Days);
    r.add(QStringLiteral("fn_isNewborn"), fn_isNewborn);
}

}  // namespace database::procedures
