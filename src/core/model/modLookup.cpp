// The lookup module: audit log, users and rights, one claim, the patient behind a claim.
#include "modLookup.h"

#include "Ask.h"
#include "AuditLog.h"
#include "ChargesData.h"
#include "ClaimsData.h"
#include "ComputedAmountsData.h"
#include "DbError.h"
#include "DiagnosesData.h"
#include "Formats.h"
#include "Globals.h"
#include "LookupSupport.h"
#include "PatientsData.h"
#include "SettingsData.h"
#include "SlashingData.h"
#include "Stores.h"
#include "TempActualAmounts.h"
#include "TempActualTotals.h"
#include "UsersData.h"
#include "mdlMembers.h"

namespace modLookup {

using namespace lookupsupport;

namespace {
// Read from the current user at the moment of the call and not stored, so a change of user takes
// effect with the next lookup.
QString employeeCode() { return CurrentUser().EmployeeCode(); }

/// An actual amount of the work rows as the Actual column shows it ("" none).
QString tempActualText(const QVariant& total) {
    // A missing amount and a zero must stay apart: no row or a Null gives an empty text, while a
    // stored 0 is formatted and reads "0.00". An amount of 1234.5 reads "1,234.50".
    if (!total.isValid() || total.isNull()) return {};
    return fmt::number(money(total), QStringLiteral("###,##0.00"));
}
}  // namespace

// ---- audit log, users, rights, switches, report names ----

void InsertUserLog(const QString& user, const QString& remark, const QString& idNum) {
    // The last argument spells out this function's name as plain text, so the compiler will not
    // catch it if the function is renamed.
    database::writeAuditRow(db::shared(), user, remark, idNum, QStringLiteral("InsertUserLog"));
}

QString GetUserName(const QString& employeeCode) {
    return text(first(proc(QStringLiteral("Medic_GetUserName"), {employeeCode}), QStringLiteral("UserName")));
}

QString GetEmployeeName(const QString& employeeCode) {
    const QString name = database::users::employeeName(db::shared(), employeeCode);
    // Assigned whether or not a name was found, so an unknown code leaves UserCurrentName empty
    // instead of keeping the previous employee's name.
    g().UserCurrentName = name;
    return name;
}

bool HasMenuRight(const QString& menuId) {
    // The user's code is trimmed here, while the work-amount lookups further down pass it as it
    // stands.
    return database::users::holdsRight(db::shared(), employeeCode().trimmed(), menuId);
}

bool GetSwitchValue(const QString& key) { return database::settings::switchOn(db::shared(), key); }

QString GetReportDescription(const QString& reportNumber) {
    bool numeric = false;
    const int id = reportNumber.trimmed().toInt(&numeric);
    // A number that does not parse, such as "12a" or an empty text, is answered without a query.
    // The caller gets the same "0" as for a report without a row and cannot tell the two apart.
    if (!numeric) return QStringLiteral("0");
    const std::optional<database::settings::ReportDescription> d =
        database::settings::reportDescription(db::shared(), id);
    if (!d) return QStringLiteral("0");
    return d->description + QLatin1Char('-') + d->name;
}

// ---- one claim ----

bool IsClaimFiled(const QString& key) {
    // Only a DbError is caught; other exceptions still reach the caller. After the message the
    // answer is false, the same value as for an unfiled claim, so a caller that must know the
    // difference cannot rely on the result alone.
    try {
        return database::claims::isFiled(db::shared(), key);
    } catch (const db::DbError& e) {
        ask::message(QStringLiteral("ERROR : ") + e.message(), ask::Icon::Critical, QStringLiteral("Message"));
        return false;
    }
}

bool IsPaymentDenied(const QString& key) { return database::claims::isPaymentDenied(db::shared(), key); }

bool IsTaggedRTH(const QString& key) { return database::claims::isTaggedRTH(db::shared(), key); }

QString GetTransmittalTagDate(const QString& key) {
    const db::Recordset rs = proc(QStringLiteral("Medic_PatientTagForTransmittal"), {key});
    // The empty check comes first because the date is read from the current row, and without a row
    // there is none to read.
    return rs.isEmpty() ? QString() : dates::text(rs.dateTime(QStringLiteral("TransDate")));
}

QString GetPHICReceivedDate(const QString& key) {
    const std::optional<QDateTime> received = database::claims::phicReceived(db::shared(), key);
    // Three outcomes are kept apart: an empty optional means no claim row and gives "", a row
    // holding an invalid date gives "Not Yet", and a valid date is formatted.
    if (!received) return {};
    return received->isValid() ? dates::text(*received) : QStringLiteral("Not Yet");
}

bool HasDumpCompensable(const QString& key) { return database::slashing::hasDumpRows(db::shared(), key); }

bool HasActualEntry(const QString& key) { return database::computed::hasComputation(db::shared(), key); }

QString GetTempActualTotal(const QString& key, const QString& kind) {
    db::Recordset rs;
    // Kinds other than "5" read the logged-in user's own work rows. Kind "5" goes through a
    // different procedure, with the user id taken from the globals.
    if (kind != QLatin1String("5")) {
        rs = proc(QStringLiteral("Medicare..Medic_GetTempActualMedAmounts"), {kind, key, employeeCode()});
    } else {
        // Must run before the next statement, which reads g().ActualUserID; without it the query
        // would use whatever id an earlier claim left there.
        mdlMembers::GetActualUserID(key);
        rs = proc(QStringLiteral("Medicare..Medic_GetTempActualAmounts"), {kind, key, g().ActualUserID});
    }
    return tempActualText(first(rs, QStringLiteral("Total")));
}

// Fetches the four totals in one call for the logged-in user, and formats them as
// GetTempActualTotal does. Positions are kept, so out[2] is the text of totals[2], and a missing
// total leaves an empty text in its own place without shifting the others.
std::array<QString, 4> GetTempActualTotals(const QString& key) {
    const std::array<QVariant, 4> totals = database::tempActualTotals(db::shared(), key, employeeCode());
    std::array<QString, 4> out;
    for (size_t i = 0; i < totals.size(); ++i) out[i] = tempActualText(totals[i]);
    return out;
}

QString GetActualOutside(const QString& key) {
    const std::optional<Money> outside = database::charges::actualOutside(db::shared(), key);
    // The format has no thousands separator and no leading zero: 1234.5 reads "1234.50" and 0.5
    // reads ".50". That makes a stored zero (".00") distinguishable from a missing row ("0").
    return outside ? fmt::number(*outside, QStringLiteral("#######.00")) : QStringLiteral("0");
}

QString GetDiagnosisCount(const QString& key) {
    return QString::number(database::diagnoses::diagnosisCount(db::shared(), key));
}

bool DiagnosisExists(const QString& key, const QString& diagnosisId) {
    bool numeric = false;
    const int id = diagnosisId.trimmed().toInt(&numeric);
    // An id that is not a whole number cannot match a diagnosis row, so the answer is false
    // without a query.
    if (!numeric) return false;
    return database::diagnoses::hasDiagnosis(db::shared(), key, id);
}

bool IsMultipleAccount(const QString& key) {
    // The fallback is false: when the function returns no row or a Null, the claim counts as a
    // single account. IsNewborn falls back the other way.
    return flag(first(proc(QStringLiteral("Medicare.dbo.Fn_isMultipleAcct"), {key}), QStringLiteral("isMultipleAcct")),
                false);
}

Money GetCFChargeAmount(const QString& key) { return database::charges::cfChargeAmount(db::shared(), key); }

void DeleteSOAComputation(const QString& key, const QString& mode) {
    // The mode decides only whether the message appears. The user is not offered a choice: the
    // rows are deleted after the message for mode "2" and straight away for other modes.
    if (mode == QLatin1String("2"))
        ask::message(
            QStringLiteral(
                "Previous computation is greater than the amount of this package. It will be automatically deleted. "),
            ask::Icon::Information, QStringLiteral("MESSAGE"));
    database::charges::deleteSOA(db::shared(), key);
}

// ---- the patient and member behind a claim ----

int GetPatientConfinementCount(const QString& hospNum, const QString& dateText, bool owwa) {
    // Both procedures take the same two arguments and return the same CountPeriod column, so the
    // flag changes nothing but the procedure name.
    const QString name = owwa ? QStringLiteral("Medicare..Medic_PatientCountConfinementNoticeOWWA")
                              : QStringLiteral("Medicare..Medic_PatientCountConfinementNotice");
    const db::Recordset rs = proc(name, {hospNum, dateText});
    return rs.isEmpty() ? 0 : rs.integer(QStringLiteral("CountPeriod"), 0);
}

int GetMemberConfinementCount(const QString& memberNumber, const QString& startDate) {
    const db::Recordset rs =
        proc(QStringLiteral("Medicare..Medic_MemberCountConfinementNotice"), {memberNumber, startDate});
    return rs.isEmpty() ? 0 : rs.integer(QStringLiteral("CountPeriod"), 0);
}

QString GetBirthDate(const QString& hospNum) {
    const QString birth = dates::text(database::patients::birthDate(db::shared(), hospNum));
    // Stored even when empty, so that a patient without a birth date does not leave the previous
    // patient's date in the globals.
    g().PatientBirthDate = birth;
    return birth;
}

QString GetAccountNumber(const QString& key) {
    // The "0" replaces a missing row only; an account number that is present but empty passes
    // through unchanged.
    return database::patients::accountNumber(db::shared(), key).value_or(QStringLiteral("0"));
}

QString GetPatientAge(const QString& hospNum) {
    // The age is counted to g().ServerDate, not to the workstation's clock, so that global has to
    // be set before this is called.
    const db::Recordset rs = proc(QStringLiteral("Patient_Data.dbo.Fn_GetAge"), {hospNum, dates::text(g().ServerDate)});
    return text(first(rs, QStringLiteral("Age")));
}

QString GetPatientAgeOfBirthDate(const QDate& birth) {
    if (!birth.isValid()) return {};
    // the function takes a birth date in place of the hospital number, and reads nothing then
    const db::Recordset rs =
        proc(QStringLiteral("Patient_Data.dbo.Fn_GetAge"), {dates::text(birth), dates::text(g().ServerDate)});
    return text(first(rs, QStringLiteral("Age")));
}

bool IsHemoPatient(const QString& key) { return database::patients::hasHemoNumber(db::shared(), key); }

QString GetERTag(const QString& key) {
    return database::patients::hasERNumber(db::shared(), key) ? QStringLiteral("W/ ER") : QString();
}

}  // namespace modLookup
