// The lookup module: doctors' fees, case rates, payments and the computation's lookups.
#include "modLookup.h"

#include "ClaimBalance.h"
#include "ClaimKey.h"
#include "DbError.h"
#include "Formats.h"
#include "Globals.h"
#include "Lookup.h"
#include "LookupSupport.h"
#include "Messages.h"

#include <QRegularExpression>

namespace modLookup {

using namespace lookupsupport;

namespace {

/// A column of the claim's saved computation (Medicare.tbMedActual), invalid without a row.
QVariant actualColumn(const QString& key, const QString& column) {
    // The column name is joined into the SQL text and then used to read the value back, so it must
    // be a plain, fixed column name. The callers in this namespace pass literals; only the key is
    // bound.
    return first(rows(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM Medicare.tbMedActual WHERE IDNum = ?"),
                      {key}, QStringLiteral("tbMedActual.") + column),
                 column);
}

/// A saved case-rate code: "1" without a row and for an empty code.
QString caseRateCode(const QString& key, const QString& column) {
    const QString code = text(actualColumn(key, column));
    return code.isEmpty() ? QStringLiteral("1") : code;
}

/// A saved multiplier: 1 without a row, for an empty value and for 0.
int multiplier(const QString& key, const QString& column) {
    const QVariant v = actualColumn(key, column);
    bool ok = false;
    const double d = text(v).toDouble(&ok);
    // Rounds to a whole number with halves going away from zero, so "2.4" gives 2 and "2.5" gives
    // 3. A value such as "0.4" rounds to 0 and then becomes 1 on the next line, which keeps a
    // product with it from being wiped out.
    const int m = ok ? int(roundHalfAway(d, 0)) : 0;
    return m == 0 ? 1 : m;
}

/// A saved package id: 1 without a row and for an empty value.
long packageId(const QString& key, const QString& column) {
    bool ok = false;
    const long id = text(actualColumn(key, column)).trimmed().toLong(&ok);
    // Only text that does not read as a whole number falls back to 1. A saved 0 is returned as 0,
    // unlike in multiplier above.
    return ok ? id : 1;
}

/// Runs a payment breakdown procedure; an error is shown and answers false.
bool updatePayment(const QString& procedure, const QVariantList& args) {
    // Only database errors are turned into false; other exceptions pass through. The error has
    // already been shown by then, so a caller that gets false needs no message of its own.
    try {
        db::shared().call(procedure, args);
        return true;
    } catch (const db::DbError& e) {
        ui::showError(e);
        return false;
    }
}

}  // namespace

// ---- doctors' fees, case rates, payments ----

Money GetDoctorPF(const QString& key, const QString& doctorCode, int mode) {
    // Mode 1 selects Medic_GetPF, and any other value selects Medic_GetMedicarePF. Both are read
    // through the same Amount column.
    const QString name = mode == 1 ? QStringLiteral("Medic_GetPF") : QStringLiteral("Medic_GetMedicarePF");
    return money(first(proc(name, {key, doctorCode}), QStringLiteral("Amount")));
}

// Divides the doctors by three to a page and returns the quotient unrounded: 3 doctors give "1",
// and 7 give "2.33333333333333". A caller that needs whole pages must round up itself. Doctors
// whose ActualPF is null or 0 are not counted.
QString GetDoctorPFPages(const QString& key) {
    const int total = db::lookupInt(QStringLiteral("SELECT COUNT(IDNum) AS Total FROM Medicare.tbMedDoctors "
                                                   "WHERE IDNum = ? AND COALESCE(ActualPF, 0) <> 0"),
                                    {key}, QStringLiteral("Total"), 0);
    return QString::number(double(total) / 3.0, 'g', 15);
}

QString GetDoctorCount(const QString& key) {
    return db::lookupText(QStringLiteral("SELECT COUNT(DocCode) AS Total FROM Medicare.tbMedDoctors WHERE IDNum = ?"),
                          {key}, QStringLiteral("Total"));
}

bool IsAutoComputeVatPF() {
    return db::lookupFlag(
        QStringLiteral(
            "SELECT COALESCE(isAutoComputeVatPF, 0) AS isAutoComputeVatPF FROM Medicare.tbMedHospital LIMIT 1"),
        {}, QStringLiteral("isAutoComputeVatPF"));
}

bool IsAllowSecondCaseRate(const QString& packageNumber) {
    return db::lookupFlag(QStringLiteral("SELECT isAllowSecondCR FROM Medicare.tbMedPackage WHERE PackageID = ?"),
                          {packageNumber}, QStringLiteral("isAllowSecondCR"));
}

// Tells whether a claim uses the current case-rate table or a dated copy, and answers through the
// two references. For a dated copy, isCurrentTable is false and tableDate holds the suffix of the
// copy's name, checked before it is handed out.
void GetDateCaseRate(const QString& key, bool& isCurrentTable, QString& tableDate) {
    const db::Recordset rs = proc(QStringLiteral("Medicare..fn_GetDateCaseRate"), {key});
    // No answer from the procedure gives false with an empty suffix. That differs from a dated
    // copy, where the suffix can't be empty, so callers must test tableDate before they build a
    // table name from it.
    if (rs.isEmpty()) {
        isCurrentTable = false;
        tableDate.clear();
        return;
    }
    const bool current = rs.flag(QStringLiteral("RetValue"), false);
    const QString suffix = rs.text(QStringLiteral("DateValue"));
    if (!current) {
        // the suffix becomes part of a table name: only a plain name of an existing dated copy will do
        static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_]+$"));
        // The pattern is tested first, so a suffix with other characters is not used to build a
        // name for tableExists. "2019_1" passes and goes on to that check, while "2019-1" and an
        // empty suffix fail at once.
        if (!plain.match(suffix).hasMatch() ||
            !db::shared().tableExists(QStringLiteral("Medicare"), QStringLiteral("tbmedpackage_New") + suffix))
            throw db::DbError(QStringLiteral("No dated case-rate table for the suffix the claim's date gives."), {}, {},
                              QStringLiteral("GetDateCaseRate"));
    }
    // Assigned after the checks, so when the method throws, the caller's two variables still have
    // the values they had before the call.
    isCurrentTable = current;
    tableDate = suffix;
}

QString GetMedicareCategory(const QString& key) {
    return text(
        first(proc(QStringLiteral("Medicare.dbo.Medic_GetMedicareCategory"), {key}), QStringLiteral("Category")));
}

Money GetTotalPayment(const QString& key) { return database::balance::claimPaid(db::shared(), key); }

// Passes one payment's breakdown to the procedure. The arguments go by position, so their order
// must match the procedure's parameters; two swapped amounts would be accepted without an error.
bool UpdatePaymentRoomDrugOthers(const QString& key, const QString& orNumber, Money roomAndBoard, Money drugs,
                                 Money others, Money operatingRoom, Money tax, const QDate& datePaid,
                                 const QString& user, const QString& paymentOrder, const QString& voucher) {
    return updatePayment(
        QStringLiteral("Medicare..Medic_UpdatePaymentRoomDrugOthers"),
        {key, orNumber, db::money(roomAndBoard), db::money(drugs), db::money(others), db::money(operatingRoom),
         db::money(tax), dates::toDb(datePaid), user, paymentOrder, voucher});
}

// The batch form sends the same leading arguments as UpdatePaymentRoomDrugOthers and adds the
// overpayment and the amount at the end. A change to the shared arguments has to be made in both
// methods.
bool UpdatePaymentRoomDrugOthersBatch(const QString& key, const QString& orNumber, Money roomAndBoard, Money drugs,
                                      Money others, Money operatingRoom, Money tax, const QDate& datePaid,
                                      const QString& user, const QString& paymentOrder, const QString& voucher,
                                      Money overPayment, Money amount) {
    return updatePayment(QStringLiteral("Medicare..Medic_UpdatePaymentRoomDrugOthers_Batch"),
                         {key, orNumber, db::money(roomAndBoard), db::money(drugs), db::money(others),
                          db::money(operatingRoom), db::money(tax), dates::toDb(datePaid), user, paymentOrder, voucher,
                          db::money(overPayment), db::money(amount)});
}

// ---- case-rate and computation lookups ----

QString GetMemberNumber(const QString& key) {
    return db::lookupText(
        QStringLiteral("SELECT COALESCE(MemberNumber, '') AS MemberNumber FROM Medicare.tbMedForm1 WHERE IDNum = ?"),
        {key}, QStringLiteral("MemberNumber"));
}

// For charge lines with RevenueID 'MD' the doctor's code is looked up in ItemID, so the two
// conditions together pick the HMO part of that doctor's charge.
Money GetDoctorHMOCharge(const QString& key, const QString& doctorCode) {
    return money(db::lookup(QStringLiteral("SELECT COALESCE(HMO, 0) AS HMO FROM Billing.tbBillHMOChargesDetailed "
                                           "WHERE IDNum = ? AND ItemID = ? AND RevenueID = 'MD'"),
                            {key.trimmed(), doctorCode.trimmed()}, QStringLiteral("HMO")));
}

// Looks for the doctor's 'FD' line in the daily bill and in the outpatient charges with one query.
// Part sorts the daily bill first, so its amount is taken when both tables have a line.
Money GetDoctorFeeCharge(const QString& key, const QString& doctorCode) {
    const QString k = key.trimmed(), d = doctorCode.trimmed();
    return money(
        db::lookup(QStringLiteral("SELECT Amount FROM ("
                                  "SELECT 1 AS Part, COALESCE(Amount, 0) AS Amount FROM Billing.tbBillDailyBill "
                                  "WHERE IDNum = ? AND ItemID = ? AND RevenueID = 'FD' "
                                  "UNION ALL "
                                  "SELECT 2 AS Part, COALESCE(Amount, 0) AS Amount FROM Billing.tbBillOPDailyOut "
                                  "WHERE IDNum = ? AND ItemID = ? AND RevenueID = 'FD') AS FeeLines ORDER BY Part"),
                   {k, d, k, d}, QStringLiteral("Amount")));
}

QString GetDoctorClaimGroup(const QString& doctorCode) {
    return db::lookupText(
        QStringLiteral(
            "SELECT COALESCE(PHICClaimGroup, '') AS PHICClaimGroup FROM Build_File.tbcoDoctor WHERE DoctorID = ?"),
        {doctorCode.trimmed()}, QStringLiteral("PHICClaimGroup"));
}

QString GetConsumedDays(const QString& hospNum, bool isMember, const QString& key) {
    // The procedure needs the member number, which is taken from the claim's Form 1. Without a
    // Form 1 there is no number to pass on, and the call is still made.
    const QString member = GetMemberNumber(key);
    // The member flag is passed as the word "True" or "False", not as a bool.
    const QVariant v = first(proc(QStringLiteral("Medicare.dbo.fn_GetConsumedDays"),
                                  {hospNum, isMember ? QStringLiteral("True") : QStringLiteral("False"), member}),
                             QStringLiteral("Consumed"));
    // A missing or null count becomes "0", so callers get a text that reads as a number.
    return v.isValid() && !v.isNull() ? text(v) : QStringLiteral("0");
}

bool LoadDoctorRates(const QString& groupCode, const QString& caseType) {
    Globals& gl = g();
    // The six rates are set to zero before the query. When the method returns false, the globals
    // hold zeros and not the rates of the group loaded before, so a fee worked out from them can't
    // use another group's figures.
    gl.MaxDailyVisitRate = gl.DailyVisitRate = gl.SurgeonBelow500Rate = gl.SurgeonUp500Rate = gl.AnesBelow500Rate =
        gl.AnesUp500Rate = Money();
    const db::Recordset rs =
        rows(QStringLiteral("SELECT MaxDailyVisit, DailyVisit, SurgeonBelow500, SurgeonUp500, AnesBelow500, AnesUp500 "
                            "FROM Medicare.tbMedDoctorRates WHERE GroupCode = ? AND CaseType = ?"),
             {groupCode.trimmed(), caseType.trimmed()}, QStringLiteral("LoadDoctorRates"));
    if (rs.isEmpty()) return false;
    gl.MaxDailyVisitRate = rs.money(QStringLiteral("MaxDailyVisit"));
    gl.DailyVisitRate = rs.money(QStringLiteral("DailyVisit"));
    gl.SurgeonBelow500Rate = rs.money(QStringLiteral("SurgeonBelow500"));
    gl.SurgeonUp500Rate = rs.money(QStringLiteral("SurgeonUp500"));
    gl.AnesBelow500Rate = rs.money(QStringLiteral("AnesBelow500"));
    gl.AnesUp500Rate = rs.money(QStringLiteral("AnesUp500"));
    return true;
}

QString GetFirstICDRVS(const QString& key) { return caseRateCode(key, QStringLiteral("FirstICDRVS")); }
QString GetSecondICDRVS(const QString& key) { return caseRateCode(key, QStringLiteral("SecondICDRVS")); }
int GetFirstMultiplier(const QString& key) { return multiplier(key, QStringLiteral("FirstMultiplier")); }
int GetSecondMultiplier(const QString& key) { return multiplier(key, QStringLiteral("SecondMultiplier")); }

bool IsForm2Printed(const QString& key) {
    return db::lookupFlag(
        QStringLiteral(
            "SELECT COALESCE(isForm2Printed, 0) AS isForm2Printed FROM Medicare.tbMedPatient WHERE IDNum = ?"),
        {key}, QStringLiteral("isForm2Printed"));
}

// Package id 1 stands for no package, which agrees with the fallback in packageId. A saved "25"
// gives true; "1", a claim without a row and text that is not a number give false.
bool HasPackage(const QString& key) {
    const QVariant v = actualColumn(key, QStringLiteral("PackageID"));
    if (!v.isValid()) return false;
    bool ok = false;
    const double id = text(v).trimmed().toDouble(&ok);
    return ok && id > 1;  // a missing package id counts as 1
}

// The outer join keeps a saved claim whose PackageID has no match in the package list, and the
// result is then 'NONE'. That word comes from the query, so it needs a tbMedActual row to appear.
QString GetPackageName(const QString& key) {
    return db::lookupText(
        QStringLiteral("SELECT COALESCE(b.Package, 'NONE') AS Package FROM Medicare.tbMedActual a "
                       "LEFT OUTER JOIN Medicare.tbMedPackage b ON a.PackageID = b.PackageID WHERE a.IDNum = ?"),
        {key}, QStringLiteral("Package"));
}

QString GetTrackingNumber(const QString& key) {
    return db::lookupText(
        QStringLiteral(
            "SELECT COALESCE(TrackingNumber, '') AS TrackingNumber FROM Medicare.tbMedPatient WHERE IDNum = ?"),
        {key}, QStringLiteral("TrackingNumber"));
}

// The procedure returns a row when the code qualifies. Its columns are not read, and the same goes
// for IsHemoChemo and IsConfinementWithin90Days.
bool HasCaseRateWithoutRestriction(const QString& caseRateCode) {
    return !proc(QStringLiteral("Medicare..Medic_GetCaseRateWithoutRestriction"), {caseRateCode}).isEmpty();
}

bool IsHemoChemo(const QString& key) {
    return !proc(QStringLiteral("Medicare..Medic_CheckIfHemoChemo"), {key}).isEmpty();
}

// Without a row the stay counts as 0 hours. GetCaseRateConditionHours falls back to 24, so a stay
// that can't be measured is shorter than the default condition.
int GetConfinementHours(const QString& key) {
    const db::Recordset rs = proc(QStringLiteral("Medicare..Medic_GetConfinementHours"), {key});
    return rs.isEmpty() ? 0 : rs.integer(QStringLiteral("hours"), 0);
}

// Gives the hours that the procedure sets for a case rate at the given age. The fallback of 24
// applies when it returns no row for the pair. The age is sent as text.
int GetCaseRateConditionHours(const QString& caseRateCode, int age) {
    const db::Recordset rs =
        proc(QStringLiteral("Medicare..Medic_CaseRateCondition"), {caseRateCode, QString::number(age)});
    return rs.isEmpty() ? 24 : rs.integer(QStringLiteral("Chours"), 24);
}

Money GetMedicarePF(const QString& key) {
    const QVariant v = db::lookup(
        QStringLiteral("SELECT COALESCE(MedicarePF, 0) AS MedicarePF FROM Medicare.tbMedDoctors WHERE IDNum = ?"),
        {key}, QStringLiteral("MedicarePF"));
    // The fee is converted through leadingAmount, as in mdlMembers::LoadDoctorMedicarePF, so a
    // change to how this column is read belongs in both places.
    return leadingAmount(text(v));
}

bool IsConfinementWithin90Days(const QString& key) {
    return !proc(QStringLiteral("MEDICARE..Medic_Confinementwithin90Days"), {key}).isEmpty();
}

// The fallback is true: when the function gives no value, the patient is treated as a newborn.
// Callers that must be certain can't tell that case from a real yes.
bool IsNewborn(const QString& key) {
    return flag(first(proc(QStringLiteral("Medicare.dbo.fn_isNewborn"), {key}), QStringLiteral("isNewborn")), true);
}

long GetPackageID(const QString& key) { return packageId(key, QStringLiteral("PackageID")); }
long GetSecondaryPackageID(const QString& key) { return packageId(key, QStringLiteral("PackageIDSecondary")); }

// Replaces the start date in the globals only when an active setup row holds a readable date.
void LoadCF4RequireStartDate() {
    const db::Recordset rs =
        rows(QStringLiteral("SELECT COALESCE(Value, '') AS CF4RequireStartDate FROM Station.tbNurseSetup "
                            "WHERE Field = 'CF4RequireStart' AND Status = 1"),
             {}, QStringLiteral("LoadCF4RequireStartDate"));
    if (rs.isEmpty()) return;
    const QDate d = dates::parseDate(rs.text(QStringLiteral("CF4RequireStartDate")));
    // Without a row with Status 1, or with text that is not a date, the value already in the
    // globals stays in force, so a default set earlier survives.
    if (d.isValid()) g().CF4RequireStartDate = d;
}

// Puts the day of admission, without the time, into AdmissionDateValue. The method returns
// nothing, so a caller can't see from it whether a row was found.
void LoadAdmissionDate(const QString& key) {
    const db::Recordset rs = rows(
        QStringLiteral("SELECT AdmDate FROM ") + claimkey::admissionTable(key) + QStringLiteral(" WHERE IDNum = ?"),
        {claimkey::normalized(key)}, QStringLiteral("LoadAdmissionDate"));
    if (rs.isEmpty()) return;
    const QDate d = rs.date(QStringLiteral("AdmDate"));
    // A missing admission date does not clear the global; the earlier value remains. Code that
    // moves from one claim to the next has to reckon with that.
    if (d.isValid()) g().AdmissionDateValue = d;
}

}  // namespace modLookup
