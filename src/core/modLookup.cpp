// The lookup module: audit log, users and rights, one claim, the patient behind a claim.
#include "modLookup.h"

#include "AuditLog.h"
#include "ClaimKey.h"
#include "Components.h"
#include "DbError.h"
#include "Formats.h"
#include "Globals.h"
#include "Lookup.h"
#include "LookupSupport.h"
#include "Messages.h"
#include "PersonName.h"
#include "TempActualAmounts.h"
#include "TempActualTotals.h"
#include "mdlMembers.h"

namespace modLookup {

using namespace lookupsupport;

namespace {
// Read afresh on each call, so the lookups below follow a change of user. The code is not trimmed
// here; HasMenuRight does that itself.
QString employeeCode() { return CurrentUser().EmployeeCode(); }

/// An actual amount of the work rows as the Actual column shows it ("" none).
QString tempActualText(const QVariant& total) {
    // A missing amount stays blank while a real zero is formatted, so the column can show the
    // difference. For example, 1234.5 becomes "1,234.50".
    if (!total.isValid() || total.isNull()) return {};
    return fmt::number(money(total), QStringLiteral("###,##0.00"));
}
}  // namespace

// ---- audit log, users, rights, switches, report names ----

void InsertUserLog(const QString& user, const QString& remark, const QString& idNum) {
    database::writeAuditRow(db::shared(), user, remark, idNum, QStringLiteral("InsertUserLog"));
}

QString GetUserName(const QString& employeeCode) {
    return text(first(proc(QStringLiteral("Medic_GetUserName"), {employeeCode}), QStringLiteral("UserName")));
}

// Returns the name and also stores it in UserCurrentName. Asking for another employee's name
// therefore overwrites the one held there.
QString GetEmployeeName(const QString& employeeCode) {
    // The %1 is filled with an SQL expression built from two fixed column names, not with data.
    // The employee code is bound separately.
    const QString name =
        db::lookupText(QStringLiteral("SELECT %1 AS EmployeeName FROM Password.tbPasswordMaster WHERE EmployeeID = ?")
                           .arg(personname::userSql(QStringLiteral("LastName"), QStringLiteral("FirstName"))),
                       {employeeCode}, QStringLiteral("EmployeeName"));
    g().UserCurrentName = name;
    return name;
}

// A right needs a row for this employee and menu with Status 1. A missing row and a row with
// another status both mean no right.
bool HasMenuRight(const QString& menuId) {
    return db::lookupExists(QStringLiteral("SELECT 1 FROM Medicare.tbMedUserSetting "
                                           "WHERE EmployeeID = ? AND MenuID = ? AND Status = 1"),
                            {employeeCode().trimmed(), menuId});
}

bool GetSwitchValue(const QString& key) {
    return db::lookupFlag(
        QStringLiteral("SELECT COALESCE(KeyValue, 0) AS KeyValue FROM Medicare.tbMedSwitch WHERE IDKey = ?"), {key},
        QStringLiteral("KeyValue"));
}

// Builds "Description-Name": the description "Claims" and the name "R1" give "Claims-R1". A null
// part is replaced by "0", so a row with both parts empty of data gives "0-0", while a number
// without a row gives a single "0".
QString GetReportDescription(const QString& reportNumber) {
    bool numeric = false;
    const int id = reportNumber.trimmed().toInt(&numeric);
    // Text that is not a whole number can't match a ReportID, so it gets the same "0" as an
    // unknown report, without a query.
    if (!numeric) return QStringLiteral("0");
    const db::Recordset rs =
        rows(QStringLiteral("SELECT COALESCE(Name, '0') AS Name, COALESCE(Description, '0') AS Description "
                            "FROM Medicare.tbReportsDescription WHERE ReportID = ?"),
             {id}, QStringLiteral("GetReportDescription"));
    if (rs.isEmpty()) return QStringLiteral("0");
    return rs.text(QStringLiteral("Description")) + QLatin1Char('-') + rs.text(QStringLiteral("Name"));
}

// ---- one claim ----

bool IsClaimFiled(const QString& key) {
    // A database error is shown here and answered with false, so false means either not filed or
    // not readable. The similar flag lookups below have no such handler, and their errors go on to
    // the caller.
    try {
        return db::lookupFlag(
            QStringLiteral("SELECT COALESCE(isFiled, 0) AS isFiled FROM Medicare.tbMedPatient WHERE IDNum = ?"), {key},
            QStringLiteral("isFiled"));
    } catch (const db::DbError& e) {
        ui::msg(QStringLiteral("ERROR : ") + e.message(), ui::Icon::Critical, QStringLiteral("Message"));
        return false;
    }
}

bool IsPaymentDenied(const QString& key) {
    return db::lookupFlag(
        QStringLiteral("SELECT COALESCE(PaymentDenied, 0) AS PaymentDenied FROM Medicare.tbMedPatient WHERE IDNum = ?"),
        {key}, QStringLiteral("PaymentDenied"));
}

bool IsTaggedRTH(const QString& key) {
    return db::lookupFlag(
        QStringLiteral("SELECT COALESCE(isTagRTH, 0) AS isTagRTH FROM Medicare.tbMedPatient WHERE IDNum = ?"), {key},
        QStringLiteral("isTagRTH"));
}

QString GetTransmittalTagDate(const QString& key) {
    const db::Recordset rs = proc(QStringLiteral("Medic_PatientTagForTransmittal"), {key});
    return rs.isEmpty() ? QString() : dates::text(rs.dateTime(QStringLiteral("TransDate")));
}

// Separates two kinds of missing date. A claim without a row gives an empty text, and a claim
// whose PHICReceived is not filled in gives "Not Yet". Callers can't treat every non-empty result
// as a date.
QString GetPHICReceivedDate(const QString& key) {
    const db::Recordset rs = rows(QStringLiteral("SELECT PHICReceived FROM Medicare.tbMedPatient WHERE IDNum = ?"),
                                  {key}, QStringLiteral("GetPHICReceivedDate"));
    if (rs.isEmpty()) return {};
    const QDateTime received = rs.dateTime(QStringLiteral("PHICReceived"));
    return received.isValid() ? dates::text(received) : QStringLiteral("Not Yet");
}

bool HasDumpCompensable(const QString& key) {
    return db::lookupExists(QStringLiteral("SELECT 1 FROM Medicare.Medic_DumpCompensable WHERE IDNum = ?"), {key});
}

bool HasActualEntry(const QString& key) {
    return db::lookupExists(QStringLiteral("SELECT 1 FROM Medicare.tbMedActual WHERE IDNum = ?"), {key});
}

// Gets one total of the temporary actual amounts. Kind "5" uses another procedure and the user who
// saved the claim's actual entry; the other kinds use the current user.
QString GetTempActualTotal(const QString& key, const QString& kind) {
    db::Recordset rs;
    if (kind != QLatin1String("5")) {
        rs = proc(QStringLiteral("Medicare..Medic_GetTempActualMedAmounts"), {kind, key, employeeCode()});
    } else {
        // Called for its side effect: it stores the saved entry's user in ActualUserID, which the
        // next line passes on. Without this call, or with the order reversed, the procedure would
        // get the user of an earlier claim.
        mdlMembers::GetActualUserID(key);
        rs = proc(QStringLiteral("Medicare..Medic_GetTempActualAmounts"), {kind, key, g().ActualUserID});
    }
    return tempActualText(first(rs, QStringLiteral("Total")));
}

// Gets the four totals for the current user in a single call and formats them like
// GetTempActualTotal. The positions are kept, so a total without an amount becomes an empty text
// in its own place and does not shift the others.
std::array<QString, 4> GetTempActualTotals(const QString& key) {
    const std::array<QVariant, 4> totals = database::tempActualTotals(db::shared(), key, employeeCode());
    std::array<QString, 4> out;
    for (size_t i = 0; i < totals.size(); ++i) out[i] = tempActualText(totals[i]);
    return out;
}

QString GetActualOutside(const QString& key) {
    const QVariant v = db::lookup(
        QStringLiteral("SELECT COALESCE(ActualOutside, 0) AS ActualOutside FROM Medicare.tbMedClaim WHERE IDNum = ?"),
        {key}, QStringLiteral("ActualOutside"));
    // Without a claim row the result is a plain "0". A row that is found goes through the
    // two-decimal pattern, so 1500 becomes "1500.00".
    return v.isValid() ? fmt::number(money(v), QStringLiteral("#######.00")) : QStringLiteral("0");
}

QString GetDiagnosisCount(const QString& key) {
    return db::lookupText(QStringLiteral("SELECT COUNT(DiagID) AS Total FROM Medicare.tbMedDiagnosis WHERE IDNum = ?"),
                          {key}, QStringLiteral("Total"), QStringLiteral("0"));
}

// An id that is not a whole number can't be stored as a DiagID, so "12a" is answered with false
// before a query is run.
bool DiagnosisExists(const QString& key, const QString& diagnosisId) {
    bool numeric = false;
    const int id = diagnosisId.trimmed().toInt(&numeric);
    if (!numeric) return false;
    return db::lookupExists(QStringLiteral("SELECT DiagID FROM Medicare.tbMedDiagnosis WHERE IDNum = ? AND DiagID = ?"),
                            {key, id});
}

// When the function gives no value, the claim counts as a single account. IsNewborn makes the
// opposite choice for its missing value.
bool IsMultipleAccount(const QString& key) {
    return flag(first(proc(QStringLiteral("Medicare.dbo.Fn_isMultipleAcct"), {key}), QStringLiteral("isMultipleAcct")),
                false);
}

// Inpatient and outpatient charges are kept in different tables, and the patient number decides
// which is read. ABS drops the sign, so a charge stored as -250 is returned as 250.
Money GetCFChargeAmount(const QString& key) {
    const QString table = claimkey::isInPatient(key) ? QStringLiteral("Billing.tbBillDailyBill")
                                                     : QStringLiteral("Billing.tbBillOPDailyOut");
    const QVariant v = db::lookup(QStringLiteral("SELECT ABS(COALESCE(Amount, 0)) AS Amount FROM ") + table +
                                      QStringLiteral(" WHERE IDNum = ? AND RevenueID = 'CF'"),
                                  {claimkey::normalized(key)}, QStringLiteral("Amount"));
    return money(v);
}

// The mode affects only the notice: "2" shows it first, and the deletion follows for any mode. The
// message is no question and its result is not used, so the user can't stop the deletion there.
void DeleteSOAComputation(const QString& key, const QString& mode) {
    if (mode == QLatin1String("2"))
        ui::msg(
            QStringLiteral(
                "Previous computation is greater than the amount of this package. It will be automatically deleted. "),
            ui::Icon::Information, QStringLiteral("MESSAGE"));
    db::shared().execute(QStringLiteral("DELETE FROM Medicare.tbMedSOA WHERE IDNum = ?"), {key},
                         QStringLiteral("DeleteSOAComputation"));
}

// ---- the patient and member behind a claim ----

int GetPatientConfinementCount(const QString& hospNum, const QString& dateText, bool owwa) {
    // The two procedures take the same arguments and return the same CountPeriod column, so the
    // rest is shared. No row counts as no confinements.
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
    const db::Recordset rs = rows(QStringLiteral("SELECT BirthDate FROM Patient_Data.tbMaster WHERE HospNum = ?"),
                                  {hospNum}, QStringLiteral("GetBirthDate"));
    const QString birth = rs.isEmpty() ? QString() : dates::text(rs.dateTime(QStringLiteral("BirthDate")));
    // Stored even when empty, so a patient without a birth date clears the date of the one looked
    // up before.
    g().PatientBirthDate = birth;
    return birth;
}

QString GetAccountNumber(const QString& key) {
    const db::Recordset rs = rows(
        QStringLiteral("SELECT COALESCE(AccountNum, '') AS AccNum FROM Patient_Data.tbPatient WHERE IDNum = ? LIMIT 1"),
        {key}, QStringLiteral("GetAccountNumber"));
    // "0" means that the number has no inpatient row; an empty text means that the row is there
    // but has no account. Outpatients are not searched.
    return rs.isEmpty() ? QStringLiteral("0") : rs.text(QStringLiteral("AccNum"));
}

// The age is counted up to ServerDate in the globals and not to this computer's clock, so
// ServerDate must be set before the call.
QString GetPatientAge(const QString& hospNum) {
    const db::Recordset rs = proc(QStringLiteral("Patient_Data.dbo.Fn_GetAge"), {hospNum, dates::text(g().ServerDate)});
    return text(first(rs, QStringLiteral("Age")));
}

// Null and a HemoNum made of spaces are both treated as no number, so such rows don't count.
bool IsHemoPatient(const QString& key) {
    return db::lookupExists(
        QStringLiteral("SELECT 1 FROM Patient_Data.tbOutPatient WHERE IDNum = ? AND TRIM(COALESCE(HemoNum, '')) <> ''"),
        {key});
}

// Returns a label for display and not a flag: "W/ ER" when the outpatient row has a non-blank
// ERNum, otherwise an empty text.
QString GetERTag(const QString& key) {
    return db::lookupExists(
               QStringLiteral(
                   "SELECT 1 FROM Patient_Data.tbOutPatient WHERE IDNum = ? AND TRIM(COALESCE(ERNum, '')) <> ''"),
               {key})
               ? QStringLiteral("W/ ER")
               : QString();
}

}  // namespace modLookup
