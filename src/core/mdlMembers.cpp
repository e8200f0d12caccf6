// mdlMembers: confinement, receipt, doctor, rate and claim-record lookups.
#include "mdlMembers.h"

#include "ClaimKey.h"
#include "Components.h"
#include "Formats.h"
#include "Globals.h"
#include "Lookup.h"
#include "LookupSupport.h"
#include "Messages.h"

namespace mdlMembers {

using namespace lookupsupport;

namespace {
/// A relative value as a number for the band comparison; invalid when the text is not a number.
QVariant ruvValue(const QString& ruv) {
    bool ok = false;
    const double d = ruv.trimmed().toDouble(&ok);
    return ok ? QVariant(d) : QVariant();
}

// Finds the rate of the band that holds the value for the given type. The table name is joined
// into the SQL text, so it must be a fixed name, as both callers here pass; the type and the value
// are bound. BETWEEN includes both ends, so a value of 100 matches a band from 81 to 100.
QString orRate(const QString& table, const QString& ruv, const QString& type) {
    const QVariant value = ruvValue(ruv);
    // Text that is not a number ends here with an empty rate, before a query is run.
    if (!value.isValid()) return {};
    return text(db::lookup(QStringLiteral("SELECT RUVRate FROM ") + table +
                               QStringLiteral(" WHERE Type = ? AND ? BETWEEN FromRUV AND ToRUV"),
                           {type, value}, QStringLiteral("RUVRate")));
}

/// The sum of one kind of the claim's prepared discount and HMO rows.
Money categoryAmount(const QString& procedure, const QString& column, const QString& idNum, const QString& kind) {
    // The adding up is done by the procedure; this takes the named column from its result and
    // converts it to Money. The two callers differ in the procedure and the column they pass.
    return money(first(proc(procedure, {idNum.trimmed(), kind.trimmed()}), column));
}
}  // namespace

// ---- admission and discharge ----

QString GetAdmissionDate(const QString& idNum) {
    // The table is chosen from the patient number, and a table name can't be a bound parameter, so
    // it is joined into the text. The number itself is bound, in the normalized form that claimkey
    // gives.
    const db::Recordset rs = rows(
        QStringLiteral("SELECT AdmDate FROM ") + claimkey::confinementTable(idNum) + QStringLiteral(" WHERE IDNum = ?"),
        {claimkey::normalized(idNum)}, QStringLiteral("GetAdmissionDate"));
    return rs.isEmpty() ? QString() : dates::text(rs.dateTime(QStringLiteral("AdmDate")));
}

// Searches the inpatient and outpatient tables in one query instead of choosing the table from the
// number.
QString GetAdmissionTime(const QString& idNum) {
    // Part puts the inpatient row first. If the number is in both tables, the inpatient time is
    // the one read; without the ORDER BY the database could return either row first.
    const db::Recordset rs = rows(
        QStringLiteral("SELECT AdmDate FROM (SELECT 1 AS Part, AdmDate FROM Patient_Data.tbPatient WHERE IDNum = ? "
                       "UNION ALL SELECT 2 AS Part, AdmDate FROM Patient_Data.tbOutPatient WHERE IDNum = ?) AS Adm "
                       "ORDER BY Part"),
        {idNum, idNum}, QStringLiteral("GetAdmissionTime"));
    return rs.isEmpty() ? QString() : dates::timeText(rs.dateTime(QStringLiteral("AdmDate")));
}

// Tests a discharge against the admission, with a looser rule for outpatients. An inpatient must
// leave strictly after the admission time, so equal times fail. An outpatient may have any time
// from midnight of the admission day: with an admission at 14:00 on 10 March, a discharge at 09:00
// that day passes for an outpatient and fails for an inpatient.
bool IsValidDischarge(const QDateTime& dcrDate, const QDateTime& admDate, const QString& idNum) {
    if (!dcrDate.isValid() || !admDate.isValid()) return false;
    if (claimkey::isInPatient(idNum)) return dcrDate > admDate;
    return dcrDate >= QDateTime(admDate.date(), QTime(0, 0));
}

// Returns the stored discharge only if it passes IsValidDischarge against the admission in the
// same row. An empty result can therefore mean no row, no usable admission date, or a discharge
// that fails the test. GetDcrDate returns the stored value without this test.
QString GetDischargeDate(const QString& idNum) {
    const db::Recordset rs = rows(QStringLiteral("SELECT AdmDate, DcrDate FROM ") + claimkey::admissionTable(idNum) +
                                      QStringLiteral(" WHERE IDNum = ?"),
                                  {claimkey::normalized(idNum)}, QStringLiteral("GetDischargeDate"));
    if (rs.isEmpty()) return {};
    const QDateTime adm = rs.dateTime(QStringLiteral("AdmDate"));
    if (!adm.isValid()) return {};
    const QDateTime dcr = rs.dateTime(QStringLiteral("DcrDate"));  // a confinement not yet discharged is never valid
    return IsValidDischarge(dcr, adm, idNum) ? db::Recordset::toText(dcr) : QString();
}

QString GetDcrDate(const QString& idNum) {
    // Cleared before the query, so a lookup that fails part way can't leave the previous patient's
    // discharge date in the global.
    g().DcrDate.clear();
    const db::Recordset rs = rows(
        QStringLiteral("SELECT DcrDate FROM ") + claimkey::admissionTable(idNum) + QStringLiteral(" WHERE IDNum = ?"),
        {claimkey::normalized(idNum)}, QStringLiteral("GetDcrDate"));
    const QString dcr = rs.isEmpty() ? QString() : db::Recordset::toText(rs.dateTime(QStringLiteral("DcrDate")));
    g().DcrDate = dcr;
    return dcr;
}

bool HasOutDischarges(const QString& idNum) {
    return db::lookupExists(QStringLiteral("SELECT 1 FROM Medicare.tbMedicOutDischarges WHERE IDNum = ?"), {idNum});
}

// The same test under a second name: it asks whether a row exists, not whether DateDischarges is
// filled in.
bool HasOutDischargeDates(const QString& idNum) { return HasOutDischarges(idNum); }

// Returns the earliest discharge entry of an outpatient, after checking that there is one at all.
QString GetFirstOutDischarge(const QString& idNum) {
    // MIN without GROUP BY returns one row even when nothing matches, so the isEmpty test further
    // down can't detect a patient without entries. This check does.
    if (!HasOutDischarges(idNum)) return {};
    db::Connection& c = db::shared();
    // An entry without a date counts as the server's current time. An entry of 3 May beside an
    // undated one gives 3 May; an undated entry alone gives the present moment.
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT MIN(COALESCE(DateDischarges, ") + c.dialect().serverNow() +
                    QStringLiteral(")) AS Admitted FROM Medicare.tbMedicOutDischarges WHERE IDNum = ?"),
                {idNum}, QStringLiteral("GetFirstOutDischarge"));
    return rs.isEmpty() ? QString() : db::Recordset::toText(rs.dateTime(QStringLiteral("Admitted")));
}

// Unlike GetFirstOutDischarge, undated entries get no substitute here: MAX skips nulls, so the
// latest filled date is used and an undated entry has no effect beside it.
QString GetLastOutDischarge(const QString& idNum) {
    if (!HasOutDischarges(idNum)) return {};
    const db::Recordset rs = rows(
        QStringLiteral("SELECT MAX(DateDischarges) AS Discharge FROM Medicare.tbMedicOutDischarges WHERE IDNum = ?"),
        {idNum}, QStringLiteral("GetLastOutDischarge"));
    return rs.isEmpty() ? QString() : db::Recordset::toText(rs.dateTime(QStringLiteral("Discharge")));
}

QString GetOperationDate(const QString& idNum) {
    const db::Recordset rs =
        rows(QStringLiteral("SELECT OperationDate FROM Station.tbNurseDischargeNotice WHERE IDNum = ?"), {idNum},
             QStringLiteral("GetOperationDate"));
    return rs.isEmpty() ? QString() : dates::text(rs.dateTime(QStringLiteral("OperationDate")));
}

// Type 1 is the fallback: it is returned when the procedure gives no row and when the stored type
// is 0, so callers don't have to handle 0.
int GetPatientMemberType(const QString& idNum) {
    const db::Recordset rs = proc(QStringLiteral("Medicare..Medic_GetMemberType"), {idNum.trimmed()});
    const int type = rs.isEmpty() ? 1 : rs.integer(QStringLiteral("MemberType"), 1);
    return type == 0 ? 1 : type;
}

// The LEFT JOIN keeps the admission row even when its MedicareType has no match in the code table.
// Member is then null, and COALESCE turns it into 0, so an unknown type reads as not a member.
bool IsPHICMember(const QString& idNum) {
    return db::lookupFlag(
        QStringLiteral("SELECT COALESCE(B.Member, 0) AS Member FROM ") + claimkey::admissionTable(idNum) +
            QStringLiteral(" A LEFT JOIN Medicare.tbAdmPHICTable B ON A.MedicareType = B.PHICCode WHERE A.IDNum = ?"),
        {claimkey::normalized(idNum)}, QStringLiteral("Member"));
}

// Decided by the isHemodialysis flag; HemoNum is selected but its value is not tested.
// modLookup::IsHemoPatient goes by a filled HemoNum instead, so the two can answer differently for
// the same patient.
bool IsHemodialysisOutPatient(const QString& idNum) {
    return db::lookupExists(
        QStringLiteral("SELECT HemoNum FROM Patient_Data.tbOutPatient WHERE IDNum = ? AND isHemodialysis = 1"),
        {idNum});
}

QString GetAdmittingDiagnosis(const QString& idNum) {
    return db::lookupText(
        QStringLiteral(
            "SELECT COALESCE(AdmDiagnosis, '') AS Diagnosis FROM Patient_Data.tbPatientHistory WHERE IDNum = ?"),
        {idNum.trimmed()}, QStringLiteral("Diagnosis"));
}

QString GetPatientFullName(const QString& idNum) {
    return text(first(proc(QStringLiteral("Medicare.dbo.funcGetFullName"), {idNum}), QStringLiteral("PatientName")));
}

// The answer is whether the procedure returns a row; the columns of that row are not read.
bool IsCompanyAccount(const QString& account) {
    return !proc(QStringLiteral("Patient_Data..SP_AOPD_CheckCompanyAccount"), {account.trimmed()}).isEmpty();
}

bool HasConfinementInOtherHospital(const QString& idNum) {
    return !proc(QStringLiteral("Medic_ConfinementinOtherHospital"), {idNum}).isEmpty();
}

// ---- official receipts ----

bool ValidateORNumber(QString& orNumber) {
    // Reset first, so a receipt that is not found leaves "0" here and not the amount of the
    // receipt checked before it.
    g().ORAmount = QStringLiteral("0");
    QString number = orNumber.trimmed();
    // Brings the typed number to the stored form. "123" becomes "OR123", while "OR123" is left
    // alone. Client TUVO keeps the number without the prefix.
    if (!number.startsWith(QLatin1String("OR")) && !isClient({"TUVO"})) number.prepend(QLatin1String("OR"));
    // RAVO numbers also end in N, so "123" becomes "OR123N" there. The endsWith test keeps a
    // number that is already complete from getting a second N.
    if (isClient({"RAVO"}) && !number.endsWith(QLatin1Char('N'))) number.append(QLatin1Char('N'));
    // The caller's text is replaced before the lookup, so it holds the completed number even when
    // the method returns false.
    orNumber = number;

    QString sql;
    QVariantList params{number};
    // The client decides which table and which restrictions identify a valid receipt. Each branch
    // must return a column called Amount, because the code after the chain reads it by that name
    // whichever query ran.
    if (isClient({"PEL", "TANOK"})) {
        sql = QStringLiteral("SELECT Amount FROM Billing.tbCashLumpSum WHERE RefNum = ?");
    } else if (isClient({"ZEH"})) {
        sql = QStringLiteral(
            "SELECT Amount FROM Billing.tbCashORMaster WHERE RefNum = ? AND RevenueID IN ('MU', 'PM') AND IDNum = "
            "'CASH'");
    } else if (isClient({"BELNIQ"})) {
        sql = QStringLiteral(
            "SELECT Amount FROM Billing.tbCashORMaster WHERE RefNum = ? AND RevenueID = 'CP' AND IDNum = 'P12'");
    } else if (isClient({"RAVO"})) {
        // This client's figure comes from CheckAmount, renamed to Amount to fit the shared read
        // below.
        sql = QStringLiteral("SELECT COALESCE(CheckAmount, 0) AS Amount FROM Billing.tbCashORMaster WHERE RefNum = ?");
    } else {
        sql = QStringLiteral(
            "SELECT Amount FROM Billing.tbCashORMaster WHERE RefNum = ? "
            "AND IDNum IN ('PHIC', 'PHGS', 'PHOW', 'PHIC-SSS', 'PHIC-GSI', 'PHIC-OWW', ?)");
        // This query has a second placeholder, for the account in the globals, so AccountNum must
        // be set before the call if receipts booked under that account are to be accepted. The
        // other branches bind the number alone.
        params << g().AccountNum;
    }
    const db::Recordset rs = rows(sql, params, QStringLiteral("ValidateORNumber"));
    if (rs.isEmpty()) return false;
    // A receipt with a null amount is still valid: the method returns true and ORAmount keeps the
    // "0" set at the start.
    if (!rs.isNull(QStringLiteral("Amount")))
        g().ORAmount = fmt::number(rs.money(QStringLiteral("Amount")), QStringLiteral("########0.00"));
    return true;
}

// Adds the claim payments and the doctor payments booked on one receipt: 1000 in tbMedPayment and
// 400 in tbMedDoctors give 1400. A non-blank excludeIdNum leaves that claim out of both sums; a
// blank one leaves nothing out.
Money GetORPaymentTotal(const QString& orNumber, const QString& excludeIdNum) {
    // A payment's amount is what the receipt paid out for it: the amounts are stored net of the tax
    // withheld (the four categories less the tax), by the single and the batch entry alike.
    const QString receipt = orNumber.trimmed();
    const QString exclude = excludeIdNum.trimmed();
    // SUM over no rows is null, and null plus a number is null. COALESCE in both parts keeps a
    // receipt that has rows in just one of the tables from losing its total.
    QString claims = QStringLiteral("SELECT COALESCE(SUM(Amount), 0) FROM Medicare.tbMedPayment WHERE ORNumber = ?");
    QString doctors = QStringLiteral("SELECT COALESCE(SUM(Payment), 0) FROM Medicare.tbMedDoctors WHERE OrNumber = ?");
    QVariantList params{receipt, receipt};
    if (!exclude.isEmpty()) {
        claims += QStringLiteral(" AND NOT IDNum = ?");
        doctors += QStringLiteral(" AND NOT IDNum = ?");
        // The values must follow the order of the placeholders: receipt and exclusion for the
        // claims part, then the same pair for the doctors part.
        params = {receipt, exclude, receipt, exclude};
    }
    return money(db::lookup(QStringLiteral("SELECT (%1) + (%2) AS Amount").arg(claims, doctors), params,
                            QStringLiteral("Amount")));
}

// ---- doctors, rates, packages ----

void LoadDoctorMedicarePF(const QString& docCode, const QString& docType) {
    // The claim is taken from CurrentIDNum in the globals, so that must be set before the call;
    // the arguments only name the doctor and the role.
    Globals& gl = g();
    const db::Recordset rs = rows(
        QStringLiteral(
            "SELECT COALESCE(MedicarePF, 0) AS MedicarPF FROM Medicare.tbMedDoctors WHERE IDNum = ? AND DocCode = ?"),
        {gl.CurrentIDNum, docCode}, QStringLiteral("LoadDoctorMedicarePF"));
    // Without a row the three fees keep their earlier values. A docType other than P, S or A
    // changes none of them either.
    if (!rs.isEmpty()) {
        const Money fee = leadingAmount(text(rs.value(QStringLiteral("MedicarPF"))));
        if (docType == QLatin1String("P"))
            gl.PhysicianPF = fee;
        else if (docType == QLatin1String("S"))
            gl.SurgeonPF = fee;
        else if (docType == QLatin1String("A"))
            gl.AnesthesiologistPF = fee;
    }
    // One call fills at most one role, and the total is rebuilt from all three. Loading a
    // physician at 500 and then a surgeon at 2000, with no anesthesiologist fee, ends at 2500.
    gl.TotalDoctorPF = gl.PhysicianPF + gl.SurgeonPF + gl.AnesthesiologistPF;
}

QString GetDoctorPMCC(const QString& doctorId) {
    return db::lookupText(
        QStringLiteral("SELECT COALESCE(PMCC, '') AS PMCC FROM Build_File.tbcoDoctor WHERE DoctorID = ?"), {doctorId},
        QStringLiteral("PMCC"));
}

// Besides returning the date, this shows a message box when there is none, so it is not a silent
// lookup to call in a loop.
QString GetDoctorPHICExpireDate(const QString& doctorId) {
    // no date is stored as Null (the old "NULL" and "  /  /    " texts included)
    const db::Recordset rs =
        rows(QStringLiteral(
                 "SELECT PHICExpireDate FROM Build_File.tbcoDoctor WHERE DoctorID = ? AND PHICExpireDate IS NOT NULL"),
             {doctorId}, QStringLiteral("GetDoctorPHICExpireDate"));
    const QString expiry = rs.isEmpty() ? QString() : dates::text(rs.dateTime(QStringLiteral("PHICExpireDate")));
    // A missing doctor and a missing date end the same way: the message is shown and the result is
    // empty. The message stops nothing, so the caller must still test for an empty result.
    if (expiry.isEmpty())
        ui::msg(QStringLiteral("A Non-Philhealth Accredited. Please contact IT Personnel!"), ui::Icon::Information,
                QStringLiteral("MESSAGE"));
    return expiry;
}

// The condition on PhilHealthNum also drops doctors whose number is null, because a comparison
// with null is not true in SQL. Such a doctor gives an empty date even if PHICValidFrom is filled
// in.
QString GetDoctorPHICValidFrom(const QString& doctorId) {
    const db::Recordset rs = rows(
        QStringLiteral("SELECT PHICValidFrom FROM Build_File.tbcoDoctor WHERE DoctorID = ? AND PhilHealthNum <> ''"),
        {doctorId}, QStringLiteral("GetDoctorPHICValidFrom"));
    return rs.isEmpty() ? QString() : dates::text(rs.dateTime(QStringLiteral("PHICValidFrom")));
}

// Has three outcomes: empty without a hospital row, "60" when the row has a null setting, and
// otherwise the stored value. Callers that convert the text to a number must allow for the empty
// case.
QString GetDaysToPromptPFExpiry() {
    const db::Recordset rs = rows(QStringLiteral("SELECT DaysToPromptPFExpiry FROM Medicare.tbMedHospital LIMIT 1"), {},
                                  QStringLiteral("GetDaysToPromptPFExpiry"));
    if (rs.isEmpty()) return {};
    return rs.isNull(QStringLiteral("DaysToPromptPFExpiry")) ? QStringLiteral("60")
                                                             : text(rs.value(QStringLiteral("DaysToPromptPFExpiry")));
}

// Follows the same pattern as GetDaysToPromptPFExpiry, with "300" for a null setting and empty
// text without a hospital row.
QString GetAuthorizedBeds() {
    const db::Recordset rs = rows(QStringLiteral("SELECT AuthorizedBeds FROM Medicare.tbMedHospital LIMIT 1"), {},
                                  QStringLiteral("GetAuthorizedBeds"));
    if (rs.isEmpty()) return {};
    return rs.isNull(QStringLiteral("AuthorizedBeds")) ? QStringLiteral("300")
                                                       : text(rs.value(QStringLiteral("AuthorizedBeds")));
}

QString GetMSSD() {
    return db::lookupText(QStringLiteral("SELECT COALESCE(MSSD, '') AS MSSD FROM Medicare.tbMedHospital LIMIT 1"), {},
                          QStringLiteral("MSSD"));
}

QString GetORRate(const QString& ruv, const QString& type) {
    return orRate(QStringLiteral("Medicare.tbMedORRates"), ruv, type);
}
QString GetNewORRate(const QString& ruv, const QString& type) {
    return orRate(QStringLiteral("Medicare.tbMedNewORRates"), ruv, type);
}

// Picks the rate set in force on a day, which is the latest AppliedDate not after it. With sets
// applied on 1 January and 1 June, 15 March gives 1 January. A day before the first set, or text
// that is not a date, gives an empty result.
QString GetRatesAppliedDate(const QString& date) {
    const QDateTime on = dates::parse(date.trimmed());
    if (!on.isValid()) return {};
    const db::Recordset rs =
        rows(QStringLiteral("SELECT AppliedDate FROM Medicare.tbMedNewRates WHERE AppliedDate <= ? "
                            "GROUP BY AppliedDate ORDER BY AppliedDate DESC LIMIT 1"),
             {on}, QStringLiteral("GetRatesAppliedDate"));
    return rs.isEmpty() ? QString() : dates::text(rs.dateTime(QStringLiteral("AppliedDate")));
}

QString GetPatientPackage(const QString& idNum) {
    // the package name of the admission's package id (the hospital's package list)
    const QString table = claimkey::isInPatient(idNum) ? QStringLiteral("Patient_Data.tbPatient2")
                                                       : QStringLiteral("Patient_Data.tbOutPatient");
    const QString name = db::lookupText(
        QStringLiteral("SELECT COALESCE(P.Description, '') AS Package FROM ") + table +
            QStringLiteral(" A LEFT JOIN Patient_Data.tbAdmPackage P ON P.Code = A.PackageID WHERE A.IDNum = ?"),
        {claimkey::normalized(idNum)}, QStringLiteral("Package"));
    // Both globals are written even when no package is found, so a patient without one replaces
    // the previous patient's name and flag.
    g().PatientPackageName = name;
    g().HasPatientPackage = !name.isEmpty();
    return name;
}

Money GetHMOAmount(const QString& idNum, const QString& kind) {
    return categoryAmount(QStringLiteral("Medicare..Medic_GetHMOAmount"), QStringLiteral("HMO"), idNum, kind);
}

Money GetDiscountAmount(const QString& idNum, const QString& kind) {
    return categoryAmount(QStringLiteral("Medicare..Medic_GetDiscountAmount"), QStringLiteral("Discount"), idNum, kind);
}

// ---- claim records ----

bool HasForm1(const QString& idNum) {
    return db::lookupExists(QStringLiteral("SELECT IDNum FROM Medicare.tbMedForm1 WHERE IDNum = ?"), {idNum});
}

// True means that no answer is stored, either because the claim has no row or because isPTB is
// blank, and HospitalClaimAnswer is then left as it was. False means that an answer was found and
// copied to that global.
bool CheckPTB(const QString& idNum) {
    const db::Recordset rs =
        rows(QStringLiteral("SELECT COALESCE(isPTB, '') AS PTB FROM Medicare.tbMedActual WHERE IDNum = ?"), {idNum},
             QStringLiteral("CheckPTB"));
    if (rs.isEmpty()) return true;
    const QString ptb = rs.text(QStringLiteral("PTB"));
    if (ptb.isEmpty()) return true;
    // Any stored value other than "N" counts as "Y".
    g().HospitalClaimAnswer = ptb == QLatin1String("N") ? QStringLiteral("N") : QStringLiteral("Y");
    return false;
}

// The user is also put in the globals, where modLookup::GetTempActualTotal reads it right after
// calling this.
QString GetActualUserID(const QString& idNum) {
    const QString user = db::lookupText(QStringLiteral("SELECT UserID FROM Medicare.tbMedActual WHERE IDNum = ?"),
                                        {idNum}, QStringLiteral("UserID"));
    g().ActualUserID = user;
    return user;
}

bool LoadMedRelationship(const QString& idNum) {
    const db::Recordset rs =
        rows(QStringLiteral(
                 "SELECT COALESCE(Relationship, '') AS Relationship FROM Medicare.tbMedRelationship WHERE IDNum = ?"),
             {idNum.trimmed()}, QStringLiteral("LoadMedRelationship"));
    // On false the Relationship global still holds its earlier value, so callers must check the
    // result before using it.
    if (rs.isEmpty()) return false;
    g().Relationship = rs.text(QStringLiteral("Relationship"));
    return true;
}

bool IsCashMeds(const QString& idNum) {
    return db::lookupFlag(
        QStringLiteral("SELECT COALESCE(isCashMeds, 0) AS isCashMeds FROM Medicare.tbMedPatient WHERE IDNum = ?"),
        {idNum.trimmed()}, QStringLiteral("isCashMeds"));
}

// Reads the flag from one of the claim's non-compensable rows at position 2 or 3, so the answer
// relies on those rows carrying the same flag.
bool IsSlashingDistributed(const QString& idNum) {
    return db::lookupFlag(
        QStringLiteral("SELECT COALESCE(isDistribute, 0) AS isDistribute FROM Medicare.Medic_Compensable "
                       "WHERE isCompensable = 0 AND Position IN ('2', '3') AND IDNum = ? LIMIT 1"),
        {idNum.trimmed()}, QStringLiteral("isDistribute"));
}

// Tells whether a first code is really saved. modLookup::GetFirstICDRVS can't be used for that,
// since it returns "1" when there is no code.
bool HasFirstCaseRate(const QString& idNum) {
    return db::lookupExists(
        QStringLiteral("SELECT IDNum FROM Medicare.tbMedActual WHERE IDNum = ? AND FirstICDRVS <> ''"),
        {idNum.trimmed()});
}

// The query reduces the date to '0' or '1', so the caller's answer depends on whether TransDate is
// filled and not on its value.
bool IsTransmitted(const QString& idNum) {
    return db::lookupText(QStringLiteral("SELECT CASE WHEN TransDate IS NULL THEN '0' ELSE '1' END AS TransDate "
                                         "FROM Medicare.tbMedPatient WHERE IDNum = ?"),
                          {idNum.trimmed()}, QStringLiteral("TransDate")) == QLatin1String("1");
}

QString GetUserInitial() {
    return db::lookupText(
        QStringLiteral("SELECT COALESCE(Initial, '') AS Initial FROM Password.tbPasswordMaster WHERE EmployeeID = ?"),
        {CurrentUser().EmployeeCode().trimmed()}, QStringLiteral("Initial"));
}

}  // namespace mdlMembers
