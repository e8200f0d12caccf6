// The lookup module: doctors' fees, case rates, payments and the computation's lookups.
#include "modLookup.h"

#include "Ask.h"
#include "CaseRatesData.h"
#include "ChargesData.h"
#include "ClaimBalance.h"
#include "ClaimDoctorsData.h"
#include "ClaimsData.h"
#include "ComputedAmountsData.h"
#include "DbError.h"
#include "DoctorsData.h"
#include "Formats.h"
#include "Globals.h"
#include "LookupSupport.h"
#include "MembersData.h"
#include "PatientsData.h"
#include "SettingsData.h"

namespace modLookup {

using namespace lookupsupport;

namespace {

using database::computed::SavedValue;

/// A value of the claim's saved computation (Medicare.tbMedActual), invalid without a row.
QVariant actualColumn(const QString& key, SavedValue which) {
    // The single point through which the code, multiplier and package helpers below read the saved
    // computation. Each call is a separate read, so asking for two values costs two queries.
    return database::computed::savedValue(db::shared(), key, which);
}

/// A saved case-rate code: "1" without a row and for an empty code.
QString caseRateCode(const QString& key, SavedValue column) { return CaseRateCodeText(actualColumn(key, column)); }

/// A saved multiplier: 1 without a row, for an empty value and for 0.
int multiplier(const QString& key, SavedValue column) {
    // The value goes through text to a number and is then rounded to a whole one: "2" gives 2, and
    // "0.4" rounds to 0 and so becomes 1. Text that is empty or does not parse also starts as 0
    // and ends as 1. Negative values are not replaced unless they round to 0.
    const QVariant v = actualColumn(key, column);
    bool ok = false;
    const double d = text(v).toDouble(&ok);
    const int m = ok ? int(roundHalfAway(d, 0)) : 0;
    return m == 0 ? 1 : m;
}

/// A saved package id: 1 without a row and for an empty value.
long packageId(const QString& key, SavedValue column) {
    bool ok = false;
    // Unlike the multiplier, a saved 0 is returned as 0; the fallback of 1 is for text that does
    // not parse. toLong takes whole numbers only, so a text such as "12.0" also gives 1.
    const long id = text(actualColumn(key, column)).trimmed().toLong(&ok);
    return ok ? id : 1;
}

/// Runs a payment breakdown procedure; an error is shown and answers false.
bool updatePayment(const QString& procedure, const QVariantList& args) {
    // Both payment forms end here. The arguments are bound by position, so their order in the
    // callers' lists has to match the procedure's parameters. Only DbError is turned into false;
    // other exceptions pass on to the caller.
    try {
        db::shared().call(procedure, args);
        return true;
    } catch (const db::DbError& e) {
        ask::error(e);
        return false;
    }
}

}  // namespace

// ---- doctors' fees, case rates, payments ----

Money GetDoctorPF(const QString& key, const QString& doctorCode, int mode) {
    // Mode 1 is the sole special value; 0, 2 or a negative mode all select the insurer's share.
    const QString name = mode == 1 ? QStringLiteral("Medic_GetPF") : QStringLiteral("Medic_GetMedicarePF");
    return money(first(proc(name, {key, doctorCode}), QStringLiteral("Amount")));
}

QString GetDoctorPFPages(const QString& key) {
    const int total = database::claimdoctors::feeLinesWithActualPF(db::shared(), key);
    // Dividing by 3.0 keeps the fraction, which integer division would drop: 3 doctors give "1"
    // and 5 give "1.66666666666667", which is 15 significant digits. Nothing is rounded up to
    // whole pages here, so that is left to the caller.
    return QString::number(double(total) / 3.0, 'g', 15);
}

QString GetDoctorCount(const QString& key) {
    return QString::number(database::claimdoctors::doctorCount(db::shared(), key));
}

bool IsAutoComputeVatPF() { return database::settings::autoComputeVatPF(db::shared()); }

bool IsAllowSecondCaseRate(const QString& packageNumber) {
    return database::caserates::allowsSecondCaseRate(db::shared(), packageNumber);
}

void GetDateCaseRate(const QString& key, bool& isCurrentTable, QString& tableDate) {
    const db::Recordset rs = proc(QStringLiteral("Medicare..fn_GetDateCaseRate"), {key});
    // Without a row both outputs are still set, so the caller never reads leftovers from an
    // earlier claim. False with an empty suffix is how this case shows.
    if (rs.isEmpty()) {
        isCurrentTable = false;
        tableDate.clear();
        return;
    }
    const bool current = rs.flag(QStringLiteral("RetValue"), false);
    const QString suffix = rs.text(QStringLiteral("DateValue"));
    // the suffix becomes part of a table name: only a plain name of an existing dated copy will do
    if (!current) database::caserates::table(db::shared(), suffix);
    isCurrentTable = current;
    tableDate = suffix;
}

QString GetMedicareCategory(const QString& key) {
    return text(
        first(proc(QStringLiteral("Medicare.dbo.Medic_GetMedicareCategory"), {key}), QStringLiteral("Category")));
}

Money GetTotalPayment(const QString& key) { return database::balance::claimPaid(db::shared(), key); }

bool UpdatePaymentRoomDrugOthers(const QString& key, const QString& orNumber, Money roomAndBoard, Money drugs,
                                 Money others, Money operatingRoom, Money tax, const QDate& datePaid,
                                 const QString& user, const QString& paymentOrder, const QString& voucher) {
    // The amounts are several Money values in a row, so swapping two of them would compile without
    // a warning and book the payment under the wrong categories. Keep the list in step with the
    // procedure's parameters.
    return updatePayment(
        QStringLiteral("Medicare..Medic_UpdatePaymentRoomDrugOthers"),
        {key, orNumber, db::money(roomAndBoard), db::money(drugs), db::money(others), db::money(operatingRoom),
         db::money(tax), dates::toDb(datePaid), user, paymentOrder, voucher});
}

bool UpdatePaymentRoomDrugOthersBatch(const QString& key, const QString& orNumber, Money roomAndBoard, Money drugs,
                                      Money others, Money operatingRoom, Money tax, const QDate& datePaid,
                                      const QString& user, const QString& paymentOrder, const QString& voucher,
                                      Money overPayment, Money amount) {
    // The first eleven arguments match the plain form in content and order; the over-payment and
    // the entry amount follow at the end.
    return updatePayment(QStringLiteral("Medicare..Medic_UpdatePaymentRoomDrugOthers_Batch"),
                         {key, orNumber, db::money(roomAndBoard), db::money(drugs), db::money(others),
                          db::money(operatingRoom), db::money(tax), dates::toDb(datePaid), user, paymentOrder, voucher,
                          db::money(overPayment), db::money(amount)});
}

// ---- case-rate and computation lookups ----

QString GetMemberNumber(const QString& key) { return database::members::memberNumber(db::shared(), key); }

Money GetDoctorHMOCharge(const QString& key, const QString& doctorCode) {
    return database::charges::doctorHMOCharge(db::shared(), key, doctorCode);
}

Money GetDoctorFeeCharge(const QString& key, const QString& doctorCode) {
    return database::charges::doctorFeeCharge(db::shared(), key, doctorCode);
}

QString GetDoctorClaimGroup(const QString& doctorCode) {
    return database::doctors::claimGroup(db::shared(), doctorCode.trimmed());
}

QString GetConsumedDays(const QString& hospNum, bool isMember, const QString& key, const QDate& today) {
    // The member number is read even when isMember is false, because it is passed on in both
    // cases. A caller that already holds it saves that query by calling ConsumedDaysOfMember
    // directly.
    return ConsumedDaysOfMember(hospNum, isMember, GetMemberNumber(key), today);
}

QString ConsumedDaysOfMember(const QString& hospNum, bool isMember, const QString& member, const QDate& today) {
    // The flag travels as the words "True" and "False". An invalid date, which is also the default
    // argument, is sent as an empty text, leaving the choice of year to the database function.
    const QVariant v = first(proc(QStringLiteral("Medicare.dbo.fn_GetConsumedDays"),
                                  {hospNum, isMember ? QStringLiteral("True") : QStringLiteral("False"), member,
                                   today.isValid() ? dates::text(today) : QString()}),
                             QStringLiteral("Consumed"));
    // A missing row and a Null both become "0", so the result can be shown or converted without a
    // check for emptiness.
    return v.isValid() && !v.isNull() ? text(v) : QStringLiteral("0");
}

bool LoadDoctorRates(const QString& groupCode, const QString& caseType) {
    Globals& gl = g();
    // Cleared before the query so that a group without rates, or a query that throws, leaves zeros
    // and not the rates of the doctor loaded before.
    gl.MaxDailyVisitRate = gl.DailyVisitRate = gl.SurgeonBelow500Rate = gl.SurgeonUp500Rate = gl.AnesBelow500Rate =
        gl.AnesUp500Rate = Money();
    const database::caserates::DoctorRates r =
        database::caserates::doctorRates(db::shared(), groupCode.trimmed(), caseType.trimmed());
    if (!r.found) return false;
    gl.MaxDailyVisitRate = r.maxDailyVisit;
    gl.DailyVisitRate = r.dailyVisit;
    gl.SurgeonBelow500Rate = r.surgeonBelow500;
    gl.SurgeonUp500Rate = r.surgeonUp500;
    gl.AnesBelow500Rate = r.anesBelow500;
    gl.AnesUp500Rate = r.anesUp500;
    return true;
}

QString CaseRateCodeText(const QVariant& saved) {
    // No row, a Null and an empty code all arrive here as an empty text and become "1". The code
    // is not trimmed, so one made of blanks would be returned as it is.
    const QString code = text(saved);
    return code.isEmpty() ? QStringLiteral("1") : code;
}

QString GetFirstICDRVS(const QString& key) { return caseRateCode(key, SavedValue::FirstICDRVS); }
QString GetSecondICDRVS(const QString& key) { return caseRateCode(key, SavedValue::SecondICDRVS); }
std::pair<QString, QString> GetICDRVSCodes(const QString& key) {
    // One read serves both codes, where calling GetFirstICDRVS and GetSecondICDRVS would take two.
    return GetICDRVSCodes(database::computed::savedCaseRateCodes(db::shared(), key));
}
// Runs no query, for callers that already hold the computation's row. Two invalid values, meaning
// no row, give the pair "1" and "1".
std::pair<QString, QString> GetICDRVSCodes(const std::pair<QVariant, QVariant>& saved) {
    return {CaseRateCodeText(saved.first), CaseRateCodeText(saved.second)};
}
int GetFirstMultiplier(const QString& key) { return multiplier(key, SavedValue::FirstMultiplier); }
int GetSecondMultiplier(const QString& key) { return multiplier(key, SavedValue::SecondMultiplier); }

bool IsForm2Printed(const QString& key) { return database::claims::isForm2Printed(db::shared(), key); }

bool HasPackage(const QString& key) {
    // Parsed as a decimal number, unlike packageId, which accepts whole numbers only. The
    // comparison is strict: 1 answers false and 2 answers true. An empty or unreadable id leaves
    // ok false and so also answers false.
    const QVariant v = actualColumn(key, SavedValue::PackageID);
    if (!v.isValid()) return false;
    bool ok = false;
    const double id = text(v).trimmed().toDouble(&ok);
    return ok && id > 1;  // a missing package id counts as 1
}

QString GetPackageName(const QString& key) { return database::computed::packageName(db::shared(), key); }

QString GetTrackingNumber(const QString& key) { return database::claims::trackingNumber(db::shared(), key); }

bool HasCaseRateWithoutRestriction(const QString& caseRateCode) {
    // The presence of a row is the answer and no column is read, so the procedure must return
    // nothing at all for a code that does not qualify. IsHemoChemo and IsConfinementWithin90Days
    // work the same way.
    return !proc(QStringLiteral("Medicare..Medic_GetCaseRateWithoutRestriction"), {caseRateCode}).isEmpty();
}

bool IsHemoChemo(const QString& key) {
    return !proc(QStringLiteral("Medicare..Medic_CheckIfHemoChemo"), {key}).isEmpty();
}

int GetConfinementHours(const QString& key) {
    const db::Recordset rs = proc(QStringLiteral("Medicare..Medic_GetConfinementHours"), {key});
    return rs.isEmpty() ? 0 : rs.integer(QStringLiteral("hours"), 0);
}

int GetCaseRateConditionHours(const QString& caseRateCode, int age) {
    const db::Recordset rs =
        proc(QStringLiteral("Medicare..Medic_CaseRateCondition"), {caseRateCode, QString::number(age)});
    // The 24 stands twice on purpose: once for no row, and once as the default for a row whose
    // Chours holds no value. Change both together.
    return rs.isEmpty() ? 24 : rs.integer(QStringLiteral("Chours"), 24);
}

Money GetMedicarePF(const QString& key) {
    // The fee is turned into text and read by leadingAmount, whereas GetDoctorPF converts its
    // column with money.
    return leadingAmount(text(database::claimdoctors::firstMedicarePF(db::shared(), key)));
}

bool IsConfinementWithin90Days(const QString& key) {
    return !proc(QStringLiteral("MEDICARE..Medic_Confinementwithin90Days"), {key}).isEmpty();
}

bool IsNewborn(const QString& key) {
    // The fallback here is true, so a claim for which the function returns no row or a Null is
    // treated as a newborn's. Callers that apply newborn rules depend on this default.
    return flag(first(proc(QStringLiteral("Medicare.dbo.fn_isNewborn"), {key}), QStringLiteral("isNewborn")), true);
}

// A result of 1 can mean a saved 1 or nothing saved; HasPackage treats both as no package.
long GetPackageID(const QString& key) { return packageId(key, SavedValue::PackageID); }
long GetSecondaryPackageID(const QString& key) { return packageId(key, SavedValue::PackageIDSecondary); }

void LoadCF4RequireStartDate() {
    const std::optional<QString> start = database::patients::cf4RequireStart(db::shared());
    // Both guards leave the global untouched: this one when there is no active setting, the one
    // below when its text does not parse as a date. A date loaded earlier therefore stays in
    // force.
    if (!start) return;
    const QDate d = dates::parseDate(*start);
    if (d.isValid()) g().CF4RequireStartDate = d;
}

void LoadAdmissionDate(const QString& key) {
    const database::patients::Admission a =
        database::patients::admission(db::shared(), key, QStringLiteral("LoadAdmissionDate"));
    if (!a.found) return;
    // The time of admission is dropped. An admission that is found but has no valid date leaves
    // AdmissionDateValue as it was, possibly from the claim loaded before, and the caller is not
    // told.
    const QDate d = a.admitted.date();
    if (d.isValid()) g().AdmissionDateValue = d;
}

}  // namespace modLookup
