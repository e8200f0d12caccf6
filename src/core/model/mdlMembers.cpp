// mdlMembers: confinement, receipt, doctor, rate and claim-record lookups.
#include "mdlMembers.h"

#include "Ask.h"
#include "CaseRatesData.h"
#include "ClaimDoctorsData.h"
#include "ClaimKey.h"
#include "ClaimsData.h"
#include "ComputedAmountsData.h"
#include "CoreOptions.h"
#include "DoctorsData.h"
#include "Errors.h"
#include "Formats.h"
#include "Globals.h"
#include "LookupSupport.h"
#include "MembersData.h"
#include "PatientsData.h"
#include "PaymentsData.h"
#include "SettingsData.h"
#include "Stores.h"
#include "UsersData.h"

#include <cmath>

namespace mdlMembers {

using namespace lookupsupport;

namespace {
/// A relative value as a number for the band comparison; invalid when the text is not a number.
QVariant ruvValue(const QString& ruv) {
    bool ok = false;
    const double d = ruv.trimmed().toDouble(&ok);
    // An invalid value, not 0, marks unreadable text; otherwise "" or "abc" would be looked up as
    // a relative value of 0 and could find a band. The conversion takes no thousands separators,
    // so "1,000" is unreadable too.
    return ok ? QVariant(d) : QVariant();
}

// Shared by GetORRate and GetNewORRate, which differ only in the schedule they pass. An unreadable
// relative value is answered before any query runs.
QString orRate(database::caserates::ORSchedule schedule, const QString& ruv, const QString& type) {
    const QVariant value = ruvValue(ruv);
    if (!value.isValid()) return {};
    return text(database::caserates::orRate(db::shared(), schedule, type, value.toDouble()));
}

/// The sum of one kind of the claim's prepared discount and HMO rows.
Money categoryAmount(const QString& procedure, const QString& column, const QString& idNum, const QString& kind) {
    // Without a row, `first` gives an invalid value, which `money` turns into zero, so a claim
    // without such rows adds nothing to a sum.
    return money(first(proc(procedure, {idNum.trimmed(), kind.trimmed()}), column));
}
}  // namespace

// ---- admission and discharge ----

QDate GetAdmissionDate(const QString& idNum) {
    // The time is cut off before the sentinel test, so the comparison is by day. Callers then need
    // to test only for the null date.
    const QDate d = database::patients::confinementAdmission(db::shared(), idNum).date();
    return dates::isEmptySentinelDay(d) ? QDate() : d;
}

QString GetAdmissionTime(const QString& idNum) {
    return dates::timeText(database::patients::admissionOfEither(db::shared(), idNum));
}

// Take an admission on 5 March at 14:00. For an in-patient key a discharge on 5 March at 14:00 is
// refused and one at 14:01 accepted. For other keys the comparison starts at midnight, so a
// discharge stored as 5 March 00:00, without a time, still counts. A missing date on either side
// is never valid.
bool IsValidDischarge(const QDateTime& dcrDate, const QDateTime& admDate, const QString& idNum) {
    if (!dcrDate.isValid() || !admDate.isValid()) return false;
    if (claimkey::isInPatient(idNum)) return dcrDate > admDate;
    return dcrDate >= QDateTime(admDate.date(), QTime(0, 0));
}

QString GetDischargeDate(const QString& idNum) {
    const database::patients::Admission a =
        database::patients::admission(db::shared(), idNum, QStringLiteral("GetDischargeDate"));
    if (!a.found) return {};
    // The rule itself lives in DischargeDateText, so callers that already hold the row get the
    // same answer as callers that come through here.
    return DischargeDateText(a.admitted, a.discharged, idNum);
}

QString DischargeDateText(const QDateTime& admitted, const QDateTime& discharged, const QString& idNum) {
    if (!admitted.isValid()) return {};
    // a confinement not yet discharged is never valid
    return IsValidDischarge(discharged, admitted, idNum) ? db::Recordset::toText(discharged) : QString();
}

QString GetDcrDate(const QString& idNum) {
    // Cleared before the query, so that if the query throws, the global does not still hold the
    // discharge date of the claim looked up before.
    g().DcrDate.clear();
    const database::patients::Admission a =
        database::patients::admission(db::shared(), idNum, QStringLiteral("GetDcrDate"));
    const QString dcr = a.found ? db::Recordset::toText(a.discharged) : QString();
    g().DcrDate = dcr;
    return dcr;
}

bool HasOutDischarges(const QString& idNum) { return database::claimdoctors::hasOutDischarges(db::shared(), idNum); }

bool HasOutDischargeDates(const QString& idNum) { return HasOutDischarges(idNum); }

// Two queries run: the first asks whether there are any discharge rows, and firstOutDischarge is
// reached only when there are. GetLastOutDischarge follows the same pattern.
QString GetFirstOutDischarge(const QString& idNum) {
    if (!HasOutDischarges(idNum)) return {};
    return db::Recordset::toText(database::claimdoctors::firstOutDischarge(db::shared(), idNum));
}

QString GetLastOutDischarge(const QString& idNum) {
    if (!HasOutDischarges(idNum)) return {};
    return db::Recordset::toText(database::claimdoctors::lastOutDischarge(db::shared(), idNum));
}

QString GetOperationDate(const QString& idNum) {
    return dates::text(database::patients::operationDate(db::shared(), idNum));
}

// Only the reading happens here; patientMemberType holds the rules. A missing row goes in as
// nullopt and a Null column as "0", and both come out as 1.
int GetPatientMemberType(const QString& idNum) {
    const db::Recordset rs = proc(QStringLiteral("Medicare..Medic_GetMemberType"), {idNum.trimmed()});
    if (rs.isEmpty()) return patientMemberType(std::nullopt);
    const QVariant type = rs.value(QStringLiteral("MemberType"));
    return patientMemberType(type.isNull() ? QStringLiteral("0") : type.toString());
}

int patientMemberType(const std::optional<QString>& stored) {
    // no row, and a blank type (the claim entry shows it as "NON-PHIC"), read as no type
    if (!stored || stored->trimmed().isEmpty()) return 1;
    bool ok = false;
    // The text is read as a decimal number, so a type stored as "2.0" is accepted. "nan" and "inf"
    // also convert successfully, which is why the test below asks for a finite number as well:
    // casting those to int would be undefined.
    const double d = stored->trimmed().toDouble(&ok);
    // a type that is no number is no type: the caller's action ends with the error, nothing goes on
    // with a type the claim does not hold
    if (!ok || !std::isfinite(d))
        throw AppError(QStringLiteral("The member type \"%1\" of the claim is not a number.").arg(*stored));
    // The cast drops the fraction before the zero test: "2.7" gives 2, and "0.5" gives 0 and so 1.
    const int type = int(d);
    return type == 0 ? 1 : type;
}

bool IsPHICMember(const QString& idNum) { return database::patients::isPhicMember(db::shared(), idNum); }

bool IsHemodialysisOutPatient(const QString& idNum) {
    return database::patients::isHemodialysisOutPatient(db::shared(), idNum);
}

QString GetAdmittingDiagnosis(const QString& idNum) {
    return database::patients::admittingDiagnosis(db::shared(), idNum.trimmed());
}

QString GetPatientFullName(const QString& idNum) {
    // The key goes to the procedure as given, not trimmed. Without a row, or with a Null name,
    // `text` answers "".
    return text(first(proc(QStringLiteral("Medicare.dbo.funcGetFullName"), {idNum}), QStringLiteral("PatientName")));
}

bool IsCompanyAccount(const QString& account) {
    // Any returned row means yes; its columns are not looked at.
    return !proc(QStringLiteral("Patient_Data..SP_AOPD_CheckCompanyAccount"), {account.trimmed()}).isEmpty();
}

bool HasConfinementInOtherHospital(const QString& idNum) {
    return !proc(QStringLiteral("Medic_ConfinementinOtherHospital"), {idNum}).isEmpty();
}

// ---- official receipts ----

bool ValidateORNumber(QString& orNumber) {
    // Reset first, so a receipt that is not found cannot leave the previous receipt's amount
    // behind.
    g().ORAmount = QStringLiteral("0");
    QString number = orNumber.trimmed();
    const core::CoreOptions& clients = core::coreOptions();
    // Each mark is added only when it is missing, so a number already in the cashier's form is not
    // changed by a second pass. With both options on, " 123 " becomes "OR123" and then "OR123N".
    // The comparison is case-sensitive: "or123" would become "ORor123N".
    if (!number.startsWith(QLatin1String("OR")) && clients.receiptNumberPrefixed) number.prepend(QLatin1String("OR"));
    if (clients.receiptNumberSuffixed && !number.endsWith(QLatin1Char('N'))) number.append(QLatin1Char('N'));
    // Written back before the lookup, so the caller's text is in the cashier's form even when the
    // answer is false.
    orNumber = number;

    const database::payments::CashReceipt receipt =
        database::payments::cashReceipt(db::shared(), clients.receiptBook, number, g().AccountNum);
    if (!receipt.found) return false;
    // A receipt can be found without an amount; the answer is then still true and ORAmount stays
    // "0".
    if (receipt.amount) g().ORAmount = fmt::number(*receipt.amount, QStringLiteral("########0.00"));
    return true;
}

Money GetORPaymentTotal(const QString& orNumber, const QString& excludeIdNum) {
    // A payment's amount is what the receipt paid out for it: the amounts are stored net of the tax
    // withheld (the four categories less the tax), by the single and the batch entry alike.
    return database::payments::receiptUsed(db::shared(), orNumber, excludeIdNum);
}

// ---- doctors, rates, packages ----

void LoadDoctorMedicarePF(const QString& docCode, const QString& docType) {
    Globals& gl = g();
    // Depends on CurrentIDNum being set to the claim beforehand. Without a row the fee of this
    // type keeps its earlier value; with a row holding Null, `text` gives "" and the fee becomes
    // zero.
    if (const std::optional<QVariant> pf = database::claimdoctors::medicarePF(db::shared(), gl.CurrentIDNum, docCode)) {
        const Money fee = leadingAmount(text(*pf));
        if (docType == QLatin1String("P"))
            gl.PhysicianPF = fee;
        else if (docType == QLatin1String("S"))
            gl.SurgeonPF = fee;
        else if (docType == QLatin1String("A"))
            gl.AnesthesiologistPF = fee;
    }
    // Runs in every case, also without a row or with another type, so the total always matches the
    // three fees: 1000 + 2500 + 0 gives 3500. It includes fees loaded by earlier calls, so the
    // caller must clear those when it changes the claim.
    gl.TotalDoctorPF = gl.PhysicianPF + gl.SurgeonPF + gl.AnesthesiologistPF;
}

QString GetDoctorPMCC(const QString& doctorId) { return database::doctors::pmcc(db::shared(), doctorId); }

QString GetDoctorPHICExpireDate(const QString& doctorId) {
    const QString expiry = dates::text(database::doctors::accreditationEnd(db::shared(), doctorId));
    // This lookup can open a message to the user, so it suits a screen action better than a loop
    // over many doctors. The empty text is still returned after the message.
    if (expiry.isEmpty())
        ask::message(QStringLiteral("A Non-Philhealth Accredited. Please contact IT Personnel!"),
                     ask::Icon::Information, QStringLiteral("MESSAGE"));
    return expiry;
}

QString GetDoctorPHICValidFrom(const QString& doctorId) {
    return dates::text(database::doctors::accreditationStart(db::shared(), doctorId));
}

QString GetDaysToPromptPFExpiry() {
    const std::optional<QVariant> days = database::settings::daysToPromptPFExpiry(db::shared());
    // Two kinds of absence are kept apart: an empty optional means no hospital row and answers "",
    // while a Null inside it means the row has no value and takes the default. GetAuthorizedBeds
    // works the same way.
    if (!days) return {};
    return days->isNull() ? QStringLiteral("60") : text(*days);
}

QString GetAuthorizedBeds() {
    const std::optional<QVariant> beds = database::settings::authorizedBeds(db::shared());
    if (!beds) return {};
    return beds->isNull() ? QStringLiteral("300") : text(*beds);
}

QString GetMSSD() { return database::settings::mssd(db::shared()); }

QString GetORRate(const QString& ruv, const QString& type) {
    return orRate(database::caserates::ORSchedule::First, ruv, type);
}
// Uses the same path as GetORRate with the Dated schedule, but no date is passed from here.
QString GetNewORRate(const QString& ruv, const QString& type) {
    return orRate(database::caserates::ORSchedule::Dated, ruv, type);
}

QString GetRatesAppliedDate(const QString& date) {
    const QDateTime on = dates::parse(date.trimmed());
    // A text that is not a date ends here without a query, giving the same "" as a date for which
    // no schedule is found.
    if (!on.isValid()) return {};
    return dates::text(database::caserates::latestAppliedDate(db::shared(), on));
}

QString GetPatientPackage(const QString& idNum) {
    // the package name of the admission's package id (the hospital's package list)
    const QString name = database::patients::packageName(db::shared(), idNum);
    // Both globals are set even when no package is found, so the package of an earlier claim does
    // not linger. They must change together, as HasPatientPackage is just the test for a non-empty
    // name.
    g().PatientPackageName = name;
    g().HasPatientPackage = !name.isEmpty();
    return name;
}

// Differs from GetDiscountAmount only in procedure and column. `kind` is passed on trimmed and not
// checked here.
Money GetHMOAmount(const QString& idNum, const QString& kind) {
    return categoryAmount(QStringLiteral("Medicare..Medic_GetHMOAmount"), QStringLiteral("HMO"), idNum, kind);
}

Money GetDiscountAmount(const QString& idNum, const QString& kind) {
    return categoryAmount(QStringLiteral("Medicare..Medic_GetDiscountAmount"), QStringLiteral("Discount"), idNum, kind);
}

// ---- claim records ----

bool HasForm1(const QString& idNum) { return database::members::hasForm1(db::shared(), idNum); }

// True means the question is still open, not that a check passed. A missing row and an empty
// answer are treated alike, and HospitalClaimAnswer then keeps its earlier value, so the caller
// must not read it after true. The comparison is exact: a stored "n" counts as "Y".
bool CheckPTB(const QString& idNum) {
    const QString ptb = database::computed::ptbAnswer(db::shared(), idNum).value_or(QString());
    if (ptb.isEmpty()) return true;
    g().HospitalClaimAnswer = ptb == QLatin1String("N") ? QStringLiteral("N") : QStringLiteral("Y");
    return false;
}

QString GetActualUserID(const QString& idNum) {
    const QString user = database::computed::savedBy(db::shared(), idNum);
    // Stored even when empty, so a claim without a saved computation also clears the user of the
    // claim before it.
    g().ActualUserID = user;
    return user;
}

bool LoadMedRelationship(const QString& idNum) {
    const std::optional<QString> relationship = database::members::relationship(db::shared(), idNum.trimmed());
    // Relationship still holds the earlier claim's value here, so callers must heed the false
    // answer before they use it.
    if (!relationship) return false;
    g().Relationship = *relationship;
    return true;
}

bool IsCashMeds(const QString& idNum) { return database::claims::isCashMeds(db::shared(), idNum.trimmed()); }

bool IsSlashingDistributed(const QString& idNum) {
    return database::computed::isSlashingDistributed(db::shared(), idNum.trimmed());
}

bool HasFirstCaseRate(const QString& idNum) {
    return database::computed::hasFirstCaseRate(db::shared(), idNum.trimmed());
}

bool IsTransmitted(const QString& idNum) { return database::claims::isTransmitted(db::shared(), idNum.trimmed()); }

// The answer follows the current login through its employee code, not a claim, so it is meaningful
// only once a user is logged in.
QString GetUserInitial() { return database::users::initials(db::shared(), CurrentUser().EmployeeCode().trimmed()); }

}  // namespace mdlMembers
