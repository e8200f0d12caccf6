// The claim entry form without widgets: its load, checks and the save's named steps (the options of
// each entry screen: EntryOptions.cpp).
#include "EntryForm.h"

#include "AuditLog.h"
#include "ClaimForm2Hooks.h"
#include "ClaimKey.h"
#include "ClaimPeriod.h"
#include "ClaimStore.h"
#include "Connection.h"
#include "DoctorStore.h"
#include "Errors.h"
#include "Formats.h"
#include "Globals.h"
#include "ProgramVersion.h"
#include "Stores.h"
#include "Transaction.h"
#include "mdlMembers.h"
#include "modLookup.h"

#include "ClaimsData.h"
#include "ComputedAmountsData.h"
#include "MembersData.h"
#include "PatientsData.h"
#include "procedures/ClaimEntry.h"

#include <QLocale>

namespace entry {

namespace {

// Names the origin handed to the database calls, so "SaveConsent" becomes
// "frmEntryACR.SaveConsent". The steps shared by several screens carry this prefix whichever
// screen runs them.
QString caller(const QString& step) { return QStringLiteral("frmEntryACR.") + step; }

bool isWholeNumber(const QString& text) {
    bool ok = false;
    text.toDouble(&ok);
    return ok;
}

/// The empty date of the pickers (01/01/1900) and before it: no date.
QDate dateOrNone(const QDate& d) { return d.isValid() && d > dates::emptyDay() ? d : QDate(); }

/// A picker's date and time; the empty date is none.
QDateTime dateTimeOrNone(const QDateTime& v) { return dateOrNone(v.date()).isValid() ? v : QDateTime(); }

/// A picker's value as a date value for the database; the empty date is no date.
QVariant dbDate(const QDateTime& v) { return dates::toDb(dateTimeOrNone(v)); }

QString flag(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }
QString pair(bool on, char yes, char no) { return QString(QLatin1Char(on ? yes : no)); }
/// The three paid-by marks as the computation stores them ("MHO" ticked, "ABC" not).
QString paidByText(const std::array<bool, 3>& marks) {
    // The letter's place tells which mark it is, so the order is fixed: first and third ticked,
    // second not, gives "MBO".
    return pair(marks[0], 'M', 'A') + pair(marks[1], 'H', 'B') + pair(marks[2], 'O', 'C');
}

}  // namespace

// The codes stand in the order of the four laterality cells, and the first cell holding exactly
// "X" wins. With cells "", "X", "", "X" the result is "R"; with no "X" it is empty.
QString DiagnosisRow::lateralityCode() const {
    static const char* codes[] = {"L", "R", "B", "N"};
    for (size_t i = 0; i < laterality.size(); ++i)
        if (laterality[i] == QLatin1String("X")) return QLatin1String(codes[i]);
    return {};
}

// Leaves the diagnosis and ICD-10 code out on purpose: a row holding only those has no procedure
// details. Cells with nothing but spaces count as empty.
bool DiagnosisRow::hasProcedureDetails() const {
    for (const QString& cell :
         {rvsCode, relatedProcedures, operationDate, laterality[0], laterality[1], laterality[2], laterality[3]})
        if (!cell.trimmed().isEmpty()) return true;
    return false;
}

namespace {
/// A date written with its month's name in English ("March 5, 2008", "Mar 5 2008", "5 March 2008",
/// "5-Mar-2008"); none for any other text.
QDate dateWithMonthName(const QString& text) {
    // Runs of spaces are reduced to one, so that "March  5, 2008" still fits a form that has a
    // single space.
    const QString t = text.simplified();
    if (t.isEmpty() || !t.at(0).isLetterOrNumber()) return {};
    static const char* const forms[] = {"MMMM d, yyyy", "MMM d, yyyy", "MMMM d yyyy", "MMM d yyyy",
                                        "d MMMM yyyy",  "d MMM yyyy",  "d-MMMM-yyyy", "d-MMM-yyyy"};
    // A fixed English locale keeps the month names independent of the workstation's regional
    // settings.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // The forms are tried in order and the first valid date is returned: "5 March 2008" fails the
    // four month-first forms and fits "d MMMM yyyy".
    for (const char* form : forms)
        if (const QDate d = english.toDate(t, QLatin1String(form)); d.isValid()) return d;
    return {};
}
}  // namespace

// Reads a Date Performed cell in stages: blank gives no date, then the usual date forms are tried,
// then the forms with a month's name. The row serves only the error text. The save steps call this
// again on the same cells, so the screen can run it beforehand to catch a bad date before anything
// is written.
QDate performedDate(const QString& cell, int row) {
    if (cell.trimmed().isEmpty()) return {};
    QDate d = dates::parseDate(cell);
    if (!d.isValid()) d = dateWithMonthName(cell);
    // The empty-date sentinel is let through as an invalid date, which callers take as no date;
    // any other unreadable text throws and ends the save.
    if (!d.isValid() && !dates::isEmptySentinel(cell.trimmed()))
        throw AppError(
            QStringLiteral("Row %1 of the doctors grid: the Date Performed \"%2\" is not a date.").arg(row).arg(cell));
    return d;
}

EntryForm::EntryForm(EntryOptions options) : options_(std::move(options)) {}

// ---------------------------------------------------------------- checks

std::optional<Failure> EntryForm::checks(Command) const {
    // The checks run in a fixed order and the first failure is returned, so the clerk is shown one
    // problem at a time. The command plays no part here; what depends on it is in
    // checksAfterValidation.
    const EntryValues& v = values;
    // the admitting type, for one client by the focus alone
    if (options_.admittingTypeByFocusOnly) {
        // With this option an empty code or description only moves the focus and returns, so of
        // the two cases refused below only "NN" can still get there.
        if (v.admittingTypeCode.isEmpty()) return Failure::focusOn(QStringLiteral("txtMedCode"), 0);
        if (v.admittingTypeDescription.isEmpty()) return Failure::focusOn(QStringLiteral("txtMedDescription"), 0);
    }
    if (v.admittingTypeCode == QLatin1String("NN") || v.admittingTypeCode.isEmpty())
        return Failure::refusal(
            QStringLiteral("Admitting Medicare/PhilHealth Type is required. It must not be blank or Non-PHIC."),
            QStringLiteral("Frame1"));
    // The code is demanded only when referred is ticked and not-referred is not; with both ticked
    // this check passes.
    if (v.referred && !v.notReferred && v.referredAccreditationCode.isEmpty())
        return Failure::refusal(QStringLiteral("Referred IHCP Accreditation Code is required."),
                                QStringLiteral("Label31"));
    // Disposition 5 is the referral to another institution, which saveConfinementInfo sends as
    // "T". The three texts are tested in order, and the label of the first blank one is marked.
    if (v.disposition == 5) {
        const std::pair<QString, const char*> referral[] = {
            {v.referringHCI, "lblMember4"}, {v.referringHCIAddress, "lblMember9"}, {v.referralReason, "lblMember10"}};
        for (const auto& [text, mark] : referral)
            if (text.trimmed().isEmpty())
                return Failure::refusal(QStringLiteral("Referred HCI Informations are required."), QLatin1String(mark));
    }
    if (v.memberNumber.trimmed().isEmpty())
        return Failure::refusal(QStringLiteral("Philhealth Number is required."), QStringLiteral("lblMemNum"));
    // diagnosis row 1: diagnosis and ICD-10 code, or a complete procedure row
    {
        // value(0) returns an empty row when the grid has none, so a claim without diagnoses is
        // refused instead of reading past the end.
        const DiagnosisRow first = v.diagnoses.value(0);
        const bool diagnosis = !first.diagnosis.isEmpty() && !first.icdCode.isEmpty();
        bool marked = false;
        // Any text in one of the laterality cells counts as a mark for this check.
        for (const QString& cell : first.laterality) marked = marked || !cell.isEmpty();
        const bool procedure =
            !first.rvsCode.isEmpty() && !first.relatedProcedures.isEmpty() && !first.operationDate.isEmpty() && marked;
        if (!diagnosis && !procedure)
            return Failure::refusal(
                QStringLiteral("Final Diagnosis can't be blank and please indicate the complete details as "
                               "per CF2 Guidelines."),
                QStringLiteral("fraDx0"));
    }
    if (!v.tbDotsPhase.isEmpty() && v.ntpCardNumber.isEmpty())
        return Failure::refusal(QStringLiteral("NTP Card No. is required!"), QStringLiteral("Label21"));
    if (v.admittingDiagnosis.isEmpty()) return Failure::focusOn(QStringLiteral("txtAdmDx"), 1);
    return std::nullopt;
}

// Holds the checks that differ between save and print: the confinement days are demanded for a
// save only, the PBEF answer for both, with its own wording for each.
std::optional<Failure> EntryForm::checksAfterValidation(Command command) const {
    const EntryValues& v = values;
    const bool save = command == Command::Save;
    if (save) {
        // Only trailing spaces are cut, which is enough to turn a box holding nothing but spaces
        // into an empty one.
        QString days = v.confinementDays;
        while (days.endsWith(QLatin1Char(' '))) days.chop(1);
        if (days.isEmpty())
            return Failure::titledMessage(QStringLiteral("Unable to save. Please check (Confinement Days)!"),
                                          QStringLiteral("Frame3"));
    }
    // The same switch and admission date guard the Pbef step, so an answer is demanded in just
    // those cases where it would be written.
    if (g().EnablePBEF && claimperiod::pbefDateReached(v.admitted.date()) && !v.pbefAnswered)
        return Failure::titledMessage(save ? QStringLiteral("Unable to save. PBEF field is required!")
                                           : QStringLiteral("Unable to print. PBEF field is required!"));
    return std::nullopt;
}

// Lists grid rows whose procedure details lie past the last saved row, numbered from 1 as the
// clerk sees them. If six rows are saved and the eighth has an RVS code, the result is "8"; an
// eighth row with a diagnosis alone is not listed.
QStringList EntryForm::rowsNotSavedInFull() const {
    QStringList rows;
    // grid rows past the saved ones, from the first after the last saved row
    for (int i = options_.diagnosisRowsSaved; i < values.diagnoses.size(); ++i)
        if (values.diagnoses[i].hasProcedureDetails()) rows << QString::number(i + 1);
    return rows;
}

// ---------------------------------------------------------------- the steps

const QVector<Step>& EntryForm::steps(Command command) {
    // The order of a list is the order of execution. HandOver has to come first, because
    // StoreClaim saves what it put into the claim store, and the later steps address the claim
    // that StoreClaim saved. The lists are static, so the reference returned stays valid.
    static const QVector<Step> save = {
        Step::HandOver,
        Step::StoreClaim,
        Step::Diagnoses,
        Step::ConfinementInfo,
        Step::Doctors,
        Step::Consent,
        Step::FooterRemarks,
        Step::DischargeDate,
        Step::QualityObjective,
        Step::CashMedicines,
        Step::IllnessCode,
        Step::CaseRateCodes,
        Step::ComputationAddOns,
        Step::ClaimAddOns,
        Step::Form1MemberNumber,
        Step::Refiled,
        Step::MemberSexByNumber,
        Step::Pbef,
        Step::PatientDays,
        Step::MemberSex,
        Step::OwnPin,
        Step::UsedMemberNumber,
        Step::NewbornHearing,
        Step::AuditUpdated,
        Step::OwnPinChangeLog,
        Step::UsedMemberNumberChangeLog,
        Step::AdmittingDiagnosis,
        Step::AdmittingDiagnosisChangeLog,
        Step::AdmittingDiagnosisAudit,
        Step::TransmittalCategory,
    };
    // Compared with the save, the print leaves out the quality objective, the member's sex by
    // number, the update audit row and the transmittal category. It adds the print registration,
    // the printed mark and two audit rows of its own.
    static const QVector<Step> print = {
        Step::HandOver,
        Step::StoreClaim,
        Step::Diagnoses,
        Step::ConfinementInfo,
        Step::Doctors,
        Step::Consent,
        Step::DischargeDate,
        Step::CashMedicines,
        Step::IllnessCode,
        Step::CaseRateCodes,
        Step::ComputationAddOns,
        Step::ClaimAddOns,
        Step::Form1MemberNumber,
        Step::Refiled,
        Step::Pbef,
        Step::RegisterPrint,
        Step::FooterRemarks,
        Step::PatientDays,
        Step::MarkPrinted,
        Step::MemberSex,
        Step::OwnPin,
        Step::UsedMemberNumber,
        Step::NewbornHearing,
        Step::AuditGenerateReport,
        Step::OwnPinChangeLog,
        Step::UsedMemberNumberChangeLog,
        Step::AdmittingDiagnosis,
        Step::AdmittingDiagnosisChangeLog,
        Step::AdmittingDiagnosisAudit,
        Step::AuditPrint,
    };
    return command == Command::Save ? save : print;
}

const QVector<Step>& EntryForm::oldFormatSteps(Command command) {
    // the old format: the claim store, then diagnosis rows 6 to 20, physicians 3 and 4 and the few
    // statements of its period; the print saves the physicians first, registers the print and writes
    // neither the quality objective nor the transmittal category
    static const QVector<Step> save = {
        Step::HandOver,      Step::StoreClaim,    Step::DiagnosisRows,
        Step::PhysicianInfo, Step::FooterRemarks, Step::QualityObjective,
        Step::CashMedicines, Step::IllnessCode,   Step::TransmittalCategory,
    };
    static const QVector<Step> print = {
        Step::HandOver,    Step::StoreClaim,    Step::PhysicianInfo, Step::DiagnosisRows, Step::CashMedicines,
        Step::IllnessCode, Step::RegisterPrint, Step::FooterRemarks, Step::MarkPrinted,
    };
    return command == Command::Save ? save : print;
}

// Picks the step lists of the screen's format; a setting not named in the three tests gets the new
// format's. Outside direct filing, every command other than Save runs the print list.
const QVector<Step>& EntryForm::stepsFor(Command command) const {
    if (options_.saveSteps == EntryOptions::Steps::AllCaseRates) return steps(command);
    if (options_.saveSteps == EntryOptions::Steps::OldFormat) return oldFormatSteps(command);
    if (options_.saveSteps == EntryOptions::Steps::DirectFiling) return directSteps(command);
    // the new format: the claim store, then the screen's own statements (the print saves the
    // physicians before the diagnosis rows, and registers the print before the footer remarks)
    static const QVector<Step> save = {
        Step::HandOver,
        Step::StoreClaim,
        Step::DiagnosisRows,
        Step::PhysicianInfo,
        Step::CardiologistInfo,
        Step::FooterRemarks,
        Step::QualityObjective,
        Step::CashMedicines,
        Step::IllnessCode,
        Step::PackageId,
        Step::Refiled,
        Step::PatientDays,
        Step::TransmittalCategory,
    };
    static const QVector<Step> print = {
        Step::HandOver,      Step::StoreClaim,  Step::PhysicianInfo, Step::DiagnosisRows, Step::CardiologistInfo,
        Step::CashMedicines, Step::IllnessCode, Step::RegisterPrint, Step::FooterRemarks, Step::PackageId,
        Step::Refiled,       Step::PatientDays, Step::MarkPrinted,
    };
    return command == Command::Save ? save : print;
}

// Runs the chosen steps from first to last. An exception from a step ends the loop and reaches the
// caller, who holds the transaction; storeSaved_ then tells whether the claim store had finished.
// The consent and the footer remarks catch their own errors and leave a notice instead. Flags and
// notices are reset first, so nothing carries over from an earlier attempt.
void EntryForm::save(db::Transaction& t, Command command, bool markPrinted) {
    Q_UNUSED(t)  // the steps run inside the caller's transaction
    storeSaved_ = false;
    markPrinted_ = markPrinted;
    notices_.clear();
    for (Step step : stepsFor(command)) run(step, command);
}

/// The claim key a statement addresses: the print addresses the claim by its admission number where
/// the system did (the discharge, the patient days, the footer remarks).
QString EntryForm::sqlKey(Step step, Command command) const {
    const QString key = values.key.trimmed();
    // Only the all-case-rates print switches to the admission number, and only for these five
    // steps, the print registration and the printed mark among them. The other screens, and every
    // save, use the claim key.
    if (command == Command::Print && options_.saveSteps == EntryOptions::Steps::AllCaseRates &&
        (step == Step::DischargeDate || step == Step::PatientDays || step == Step::FooterRemarks ||
         step == Step::RegisterPrint || step == Step::MarkPrinted))
        return values.admissionNumber.trimmed();
    return key;
}

// Carries out one step. Larger steps have a method of their own; those not named here go through
// statement(). The key is worked out anew for each step, so a key changed by DirectKey is what the
// following steps see.
void EntryForm::run(Step step, Command command) {
    switch (step) {
        case Step::HandOver:
            handOver();
            return;
        case Step::StoreClaim:
            // Writes the values handOver left in the store. If it throws, storeSaved_ stays false.
            // The tracking number below goes under the store's own ClaimIDNum, since a new direct
            // filing gets its key here and values.key is not updated until DirectKey.
            ClaimLibrary().SaveClaim();
            storeSaved_ = true;
            // the member type the claim now holds, which the screen shows after the save
            if (options_.showStoredMemberType) storedMemberType_ = mdlMembers::GetPatientMemberType(values.key) - 1;
            // the tracking number the online member check gave before the claim had a row
            if (!values.trackingNumber.isEmpty())
                database::claims::setTrackingNumber(db::shared(), ClaimLibrary().ClaimIDNum().trimmed(),
                                                    values.trackingNumber, caller(QStringLiteral("TrackingNumber")));
            return;
        case Step::Diagnoses:
            saveDiagnoses();
            return;
        case Step::ConfinementInfo:
            saveConfinementInfo();
            return;
        case Step::Doctors:
            saveDoctors();
            return;
        case Step::Consent:
            saveConsent();
            return;
        case Step::FooterRemarks:
            saveFooterRemarks(sqlKey(step, command));
            return;
        case Step::DiagnosisRows:
            saveDiagnosisRows();
            return;
        case Step::PhysicianInfo:
            saveDoctorInfo(QStringLiteral("Medicare..Medic_SavePhysicianInfo"), options_.physicianInfoRows);
            return;
        case Step::CardiologistInfo:
            saveDoctorInfo(QStringLiteral("Medicare..Medic_SaveCardiologistInfo"), options_.cardiologistInfoRows);
            return;
        case Step::RegisterPrint:
            ClaimLibrary().RegisterClaimPrint(sqlKey(step, command), CurrentUser().EmployeeCode());
            return;
        case Step::MarkPrinted:
            // The step is in the print list in any case; the markPrinted argument of save()
            // decides whether it writes anything.
            if (markPrinted_)
                database::claims::markForm2Printed(db::shared(), sqlKey(step, command),
                                                   caller(QStringLiteral("cmdPrint_Click")));
            return;
        case Step::DirectKey:
        case Step::DirectReason:
        case Step::TBDotsFlag:
            directStatement(step);
            return;
        case Step::AuditGenerateReport:
        case Step::AuditPrint: {
            // Both audit steps share this branch and differ in their text. For key 123 the rows
            // read "Data Entry: Updated 123 Generate Report" and "Data Entry: Print CF2 123".
            const QString key = values.key.trimmed();
            database::writeAuditRow(db::shared(), CurrentUser().EmployeeCode(),
                                    step == Step::AuditPrint ? QStringLiteral("Data Entry: Print CF2 ") + key
                                                             : QStringLiteral("Data Entry: Updated ") + key +
                                                                   QStringLiteral(" Generate Report"),
                                    key, caller(QStringLiteral("cmdPrint_Click")));
            return;
        }
        default:
            // statement() receives the addressed key, though some of its cases use the claim key
            // or the admission number instead.
            statement(step, sqlKey(step, command));
            return;
    }
}

// ---------------------------------------------------------------- the hand-over to the claim store

void EntryForm::handOver() {
    // Copies the form's values into the shared claim store, where they wait for StoreClaim. The
    // one database write here is the last call, which puts the case code on the saved computation.
    // The doctors' dates are parsed on the way, so an unreadable one throws before the claim is
    // stored.
    const EntryValues& v = values;
    comp::ClaimStore& store = ClaimLibrary();
    store.setClaimIDNum(v.admissionNumber);
    store.setClaimHospitalNumber(v.hospitalNumber);
    store.setClaimLastName(v.lastName);
    store.setClaimFirstName(v.firstName);
    store.setClaimMiddleName(v.middleName);
    store.ClaimMember().setClaimMemberNumber(v.memberNumber);
    // the discharge is the date picker's day at the time picker's time: the date picker holds no time
    // the clerk sees or sets; the empty date (01/01/1900) stays the empty date, whatever the time
    const QDateTime discharge(v.dischargeDate, dateOrNone(v.dischargeDate).isValid() ? v.dischargeTime : QTime(0, 0));
    // A claim with a numeric key gets the date alone when the time is midnight, and date and time
    // otherwise: 00:00 sends only the day, 14:30 sends both. Other keys get date and time in
    // either case.
    if (isWholeNumber(store.ClaimIDNum().trimmed())) {
        store.setClaimDischargeDateTime(discharge.time() == QTime(0, 0) ? dates::text(discharge)
                                                                        : dates::dateTimeText(discharge));
    } else {
        store.setClaimDischargeDateTime(dates::dateTimeText(discharge));
    }
    store.setClaimAdmissionDateTime(v.admitted);
    // the stored discharge time, which would otherwise replace the time handed over
    store.setClaimDischargeTime(dates::timeText(discharge));
    store.setClaimRelationship(v.relationship);
    store.setClaimCondition(v.condition);
    store.setClaimCaseCode(v.caseCode);
    // The store takes -1 for yes and 0 for no, not 1.
    store.setClaimPTBFlag(v.ptb ? -1 : 0);
    store.setClaimSex(v.sex);
    // Unless the option keeps the age as typed, a text with a capital D or M goes in as "0": "15D"
    // becomes "0", while "42" stays "42".
    store.setClaimAge(!options_.ageAsTyped && (v.age.contains(QLatin1Char('D')) || v.age.contains(QLatin1Char('M')))
                          ? QStringLiteral("0")
                          : v.age);
    store.ClaimEncoder().EncoderUser().setEncoderEmployeeCode(CurrentUser().EmployeeCode());
    store.setClaimStreet(v.street);
    store.setClaimBarangay(v.barangay);
    store.setClaimZipCode(v.zipCode);
    store.ClaimDiagnoses().setClaimAdmittingDiagnosis(v.admittingDiagnosis.trimmed());
    comp::ClaimMemberRecord& member = store.ClaimMember();
    // The box counts from 0 and the type codes from 1, so index 0 is handed over as "1". The load
    // and storedMemberType_ subtract the 1 again.
    member.setClaimMemberTypeCode(QString::number(v.memberTypeIndex + 1));
    member.setClaimMemberLastName(v.memberLastName);
    member.setClaimMemberFirstName(v.memberFirstName);
    member.setClaimMemberMiddleName(v.memberMiddleName);
    member.setClaimMemberStreet(v.memberStreet);
    member.setClaimMemberBarangay(v.memberBarangay);
    member.setClaimMemberZipCode(v.memberZipCode);
    member.ClaimMemberEmployer().setClaimEmployerNumber(v.employerNumber);
    // The pickers' empty date becomes no date, so 01/01/1900 is not handed over as a birth date.
    member.setClaimMemberBirthDate(dateOrNone(v.memberBirthDate));
    member.ClaimMemberEmployer().setClaimEmployerName(v.employerName);
    member.ClaimMemberEmployer().setClaimEmployerAddress(v.employerAddress);

    // diagnoses, by position
    comp::ClaimDiagnosisList& diagnoses = store.ClaimDiagnoses().ClaimDiagnosisList();
    // Blank rows are handed over too, which keeps a diagnosis at the position of its grid row.
    // Items the store holds past the grid's last row are left untouched.
    for (int r = 1; r <= v.diagnoses.size(); ++r) {
        const DiagnosisRow& row = v.diagnoses[r - 1];
        // The list grows by one item at a time, so a missing item is the next position; the code
        // is set afterwards for new and existing items alike.
        if (r > diagnoses.Count())
            diagnoses.Add(r, row.diagnosis, QString());
        else
            diagnoses.Item(r).setDiagnosisText(row.diagnosis);
        diagnoses.Item(r).setDiagnosisCode(row.icdCode);
    }

    // charges: hospital claim, patient claim, actual charges of rows 1 to 5
    comp::ChargeBreakdownRecord& b = store.ClaimComputation().ClaimChargeBreakdown();
    // Charge rows 0 to 4 are room and board, drugs, others, OR and outside, for all three amounts.
    // The grid's row order has to stay the same, or amounts land under another heading.
    const auto& ch = v.charges;
    b.setBreakdownHospitalRoomBoard(ch[0].hospital);
    b.setBreakdownHospitalDrugs(ch[1].hospital);
    b.setBreakdownHospitalOthers(ch[2].hospital);
    b.setBreakdownHospitalOR(ch[3].hospital);
    b.setBreakdownHospitalOutside(ch[4].hospital);
    b.setBreakdownPatientRoomBoard(ch[0].patient);
    b.setBreakdownPatientDrugs(ch[1].patient);
    b.setBreakdownPatientOthers(ch[2].patient);
    b.setBreakdownPatientOR(ch[3].patient);
    b.setBreakdownPatientOutside(ch[4].patient);
    b.setBreakdownActualRoomBoard(ch[0].actual);
    b.setBreakdownActualDrugs(ch[1].actual);
    b.setBreakdownActualOthers(ch[2].actual);
    b.setBreakdownActualOR(ch[3].actual);
    b.setBreakdownActualOutside(ch[4].actual);

    // doctors of the fixed grid: physicians, surgeons, anesthesiologists in rank order
    enum class DateRule { Physician, Surgeon, Anesthesiologist };
    // Hands over one kind of doctor. The place in gridRows becomes the rank in the store's list,
    // whatever the grid row: with rows 2, 5 and 8, the doctor on row 5 is item 2. A row past the
    // grid's end, or one left blank, still takes its rank with an empty code.
    const auto handOverDoctors = [&v, this](comp::ClaimDoctorList& list, const QVector<int>& gridRows, DateRule rule) {
        // Counted before the loop, as the Add calls below make the list longer.
        const int count = list.Count();
        int n = 0;
        for (int row : gridRows) {
            ++n;
            const DoctorRow d = v.fixedDoctors.value(row - 1);
            comp::DoctorStore& doctors = DoctorLibrary();
            // The name, PhilHealth number and TIN come from the doctor store by code, not from the
            // grid. The store is shared and holds one loaded doctor, so they are read before the
            // next row loads another.
            doctors.LoadDoctor(d.code.trimmed());
            const QString name = doctors.LoadedDoctorName(), detail1 = doctors.LoadedDoctorPHICNumber(),
                          detail2 = doctors.LoadedDoctorTinNumber();
            // A doctor past the stored ones is added with the date as parsed; the date rules below
            // apply only to items that already exist.
            if (n > count) {
                list.Add(n, d.code, name, d.services, performedDate(d.datePerformed, row), d.actual, d.philHealth,
                         d.patient, detail1, detail2);
                continue;
            }
            comp::ClaimDoctorItem& item = list.Item(n);
            item.setClaimDoctorName(name);
            item.setClaimDoctorCode(d.code);
            item.setClaimDoctorServices(d.services);
            // The rules differ in when a stored date is kept. A physician's is replaced only by
            // text starting with a digit, so "March 5, 2008" leaves it while "5 March 2008"
            // replaces it. A surgeon's is replaced by any non-empty text. An anesthesiologist's is
            // replaced even by an empty cell, unless the option asks for a filled one.
            switch (rule) {
                case DateRule::Physician:
                    if (!d.datePerformed.isEmpty() && d.datePerformed.at(0).isDigit())
                        item.setClaimDoctorDatePerformed(performedDate(d.datePerformed, row));
                    break;
                case DateRule::Surgeon:
                    if (!d.datePerformed.isEmpty())
                        item.setClaimDoctorDatePerformed(performedDate(d.datePerformed, row));
                    break;
                case DateRule::Anesthesiologist:
                    if (!options_.anesthesiologistDateWhenFilled || !d.datePerformed.isEmpty())
                        item.setClaimDoctorDatePerformed(performedDate(d.datePerformed, row));
                    break;
            }
            item.setClaimDoctorActualPF(d.actual);
            item.setClaimDoctorPhilHealthPF(d.philHealth);
            item.setClaimDoctorPatientPF(d.patient);
            item.setClaimDoctorDetail1(detail1);
            item.setClaimDoctorDetail2(detail2);
        }
    };
    comp::ClaimDoctorsRecord& doctors = store.ClaimDoctors();
    handOverDoctors(doctors.ClaimPhysicians(), options_.physicianRows, DateRule::Physician);
    handOverDoctors(doctors.ClaimSurgeons(), options_.surgeonRows, DateRule::Surgeon);
    handOverDoctors(doctors.ClaimAnesthesiologists(), options_.anesthesiologistRows, DateRule::Anesthesiologist);

    // the case code of the saved computation
    database::computed::setCaseType(db::shared(), v.key, v.caseCode, caller(QStringLiteral("LoadSaveInfo")));
}

// ---------------------------------------------------------------- save procedures

std::array<std::array<QString, 6>, 20> EntryForm::diagnosisRowFields() const {
    // The result has 20 rows of six texts whatever the grid holds, because saveDiagnoses sends a
    // fixed number of arguments. Rows past the grid or past the number saved stay empty.
    std::array<std::array<QString, 6>, 20> rows{};
    for (int r = 1; r <= 20 && r <= options_.diagnosisRowsSaved; ++r) {
        if (r > values.diagnoses.size()) continue;  // past the grid's rows: empty
        const DiagnosisRow& d = values.diagnoses[r - 1];
        rows[size_t(r - 1)] = {d.diagnosis,         d.icdCode,       d.rvsCode,
                               d.relatedProcedures, d.operationDate, d.lateralityCode()};
    }
    return rows;
}

void EntryForm::saveDiagnoses() {
    core::ClaimForm2Values& form = core::claimForm2Values();
    // The fields are kept in the shared Claim Form 2 values as well as sent, so the form and the
    // database hold the same rows.
    form.DiagnosisRowFields = diagnosisRowFields();
    QVariantList args{values.admissionNumber.trimmed()};
    // The arguments go field by field, not row by row: the key, then 20 diagnoses, 20 ICD codes
    // and so on, 121 in all. The ICD code of row 3 is at index 1 + 20 + 2 = 23. Swapping the loops
    // would shift nearly every value.
    for (int value = 0; value < 6; ++value)
        for (int r = 0; r < 20; ++r) args << form.DiagnosisRowFields[size_t(r)][size_t(value)];
    db::shared().call(QStringLiteral("Medicare..Medic_SaveDiagnosis_New"), args);
}

void EntryForm::saveDiagnosisRows() {
    // rows 6 to 20, texts and codes as they stand (a row past the grid's last is empty); Claim Form 2
    // prints them from the shared fields
    core::ClaimForm2Values& form = core::claimForm2Values();
    QStringList texts, codes;
    for (int r = 6; r <= 20; ++r) {
        // A row the grid lacks comes back empty from value(), so both lists always get 15 entries,
        // with row 6 at index 0.
        const DiagnosisRow d = values.diagnoses.value(r - 1);
        form.DiagnosisRowFields[size_t(r - 1)][0] = d.diagnosis;
        form.DiagnosisRowFields[size_t(r - 1)][1] = d.icdCode;
        texts << d.diagnosis;
        codes << d.icdCode;
    }
    // the key, the texts and codes of rows 6 to 15, then those of rows 16 to 20
    QVariantList args{values.admissionNumber.trimmed()};
    // The position decides which row an argument belongs to. With the key at index 0, row 6 has
    // its text at 1 and its code at 11; row 16 has its text at 21 and its code at 26, the last of
    // the 31 arguments being row 20's code.
    for (const QString& t : texts.mid(0, 10)) args << t;
    for (const QString& c : codes.mid(0, 10)) args << c;
    for (const QString& t : texts.mid(10)) args << t;
    for (const QString& c : codes.mid(10)) args << c;
    db::shared().call(QStringLiteral("Medicare..Medic_SaveDiagnosis"), args);
}

void EntryForm::saveDoctorInfo(const QString& procedure, const QVector<int>& rows) {
    // one call for every row of the list, a doctor in it or not (an empty row: no code, no date, zeros)
    for (int row : rows) {
        // The grid row number is sent as the last argument, so the procedure can tell the rows
        // apart even when they hold no doctor.
        const DoctorRow d = values.fixedDoctors.value(row - 1);
        db::shared().call(procedure,
                          {values.admissionNumber, d.code, d.services, dates::toDb(performedDate(d.datePerformed, row)),
                           db::money(d.actual), db::money(d.philHealth), db::money(d.patient), row});
    }
}

void EntryForm::saveConfinementInfo() {
    const EntryValues& v = values;
    QString disposition = QStringLiteral("T");
    static const char* dispositions = "IRHAE";
    // Positions 0 to 4 give I, R, H, A and E. Any other value keeps "T", both the referral at 5
    // and a negative index.
    if (v.disposition >= 0 && v.disposition < 5) disposition = QString(QLatin1Char(dispositions[v.disposition]));
    QVariantList args{v.admissionNumber,
                      flag(v.referred),
                      v.referringHCI,
                      v.referringHCIAddress,
                      v.referralReason,
                      disposition,
                      v.privateAccommodation ? QStringLiteral("P") : QStringLiteral("N")};
    // The first eight procedures go as eight flags followed by eight dates. The ninth is sent near
    // the end of the list, its date before its flag, so it must not be drawn into these loops.
    for (int i = 0; i < 8; ++i) args << flag(v.procedures[size_t(i)]);
    for (int i = 0; i < 8; ++i) args << v.procedureDates[size_t(i)];
    args << v.zBenefit;
    for (const QDateTime& d : v.animalBiteDates) args << dbDate(d);
    for (const QDateTime& d : v.maternityDates) args << dbDate(d);
    for (bool on : v.essentialNewbornCare) args << flag(on);
    args << v.tbDotsPhase;
    // Three marks in one text, a letter for each place: first and third ticked, second not, gives
    // "EBH".
    args << pair(v.newbornCare[0], 'E', 'A') + pair(v.newbornCare[1], 'N', 'B') + pair(v.newbornCare[2], 'H', 'C');
    args << v.laboratoryNumber << dbDate(v.lastMenstrualPeriod) << v.cataract[0] << v.cataract[1]
         << dbDate(v.cataractExpiry[0]) << v.cataract[2] << dbDate(v.cataractExpiry[1]) << v.filterCardNumber
         << v.procedureDates[8] << flag(v.procedures[8]) << v.referredAccreditationCode << v.ntpCardNumber
         << v.referredHCIName;
    db::Connection& c = db::shared();
    // an empty outside-purchase box counts as 0
    const Money drugs = Money::fromText(v.outsideDrugs.isEmpty() ? QStringLiteral("0") : v.outsideDrugs),
                lab = Money::fromText(v.outsideLab.isEmpty() ? QStringLiteral("0") : v.outsideLab);
    c.call(QStringLiteral("Medicare..Medic_SaveConfinementInfo"), args);
    // The paid-by marks and the outside purchases belong to the saved computation, so they are
    // written there and are not among the procedure's arguments.
    database::computed::setPaymentOptions(c, v.admissionNumber.trimmed(),
                                          {paidByText(v.paidBy), paidByText(v.doctorsPaidBy), drugs, lab},
                                          caller(QStringLiteral("SaveConfinementInfo")));
}

void EntryForm::saveDoctors() {
    // Rows without a doctor's code are skipped, but r stays the grid row: with rows 1 and 3
    // filled, the calls carry 1 and 3, not 1 and 2.
    for (int r = 1; r <= values.doctors.size(); ++r) {
        const DoctorRow& d = values.doctors[r - 1];
        if (d.code.isEmpty()) continue;
        // the kind only: the claim's row keeps the rank it has in that kind ("S2" stays "S2")
        const QString type = database::claimentry::typeOfSpecialization(d.specialization);
        db::shared().call(QStringLiteral("Medicare..Medic_SaveDoctors"),
                          {values.admissionNumber, d.code, d.services, dates::toDb(performedDate(d.datePerformed, r)),
                           db::money(d.actual), db::money(d.philHealth), db::money(d.patient), r, type});
    }
}

void EntryForm::saveConsent() {
    const EntryValues& v = values;
    db::Connection& c = db::shared();
    try {
        // The savepoint encloses this one statement. release() is reached only when it succeeded;
        // on an exception the savepoint ends unreleased, the error becomes a notice, and the
        // remaining steps still run.
        db::Savepoint step(c, caller(QStringLiteral("SaveConsent")));
        database::claims::saveConsent(
            c, v.key.trimmed(),
            {dateTimeOrNone(v.consentSigned), v.consentRelationship, v.consentRelationshipText, v.consentReason,
             v.consentReasonText, v.consentThumbmark, v.consentSignedBy, v.consentRepresentative},
            caller(QStringLiteral("SaveConsent")));
        step.release();
    } catch (const std::exception& e) {
        notices_ << Notice{errorText(e), QString()};
    }
}

// Guarded like the consent: a failure here is reported as a notice and does not end the save. The
// key comes from sqlKey, since the all-case-rates print addresses the remarks by the admission
// number.
void EntryForm::saveFooterRemarks(const QString& key) {
    db::Connection& c = db::shared();
    try {
        db::Savepoint step(c, caller(QStringLiteral("SaveFooterRemarks")));
        c.call(QStringLiteral("Medicare..Medic_SaveFooterRemarks"), {key.trimmed(), values.footerRemarks.trimmed()});
        step.release();
    } catch (const std::exception& e) {
        notices_ << Notice{QStringLiteral("Error occured while saving Footer remarks. ") + errorText(e),
                           QStringLiteral("Error")};
    }
}

// ---------------------------------------------------------------- the statements

void EntryForm::statement(Step step, const QString& key) {
    // The texts are brought into one form before the switch, so that related steps write the same
    // value. Member numbers lose their dashes for memberDigits ("12-345-6" gives "123456"), and a
    // sex other than "F" counts as "M", an empty one included.
    const EntryValues& v = values;
    db::Connection& c = db::shared();
    const QString claim = v.key.trimmed(), admission = v.admissionNumber.trimmed(),
                  hospitalNumber = v.hospitalNumber.trimmed(), memberNumber = v.memberNumber.trimmed(),
                  memberDigits = QString(memberNumber).remove(QLatin1Char('-')),
                  pinTyped = QString(v.patientPin).remove(QLatin1Char('-')), pin = pinTyped.trimmed(),
                  memberSex = v.memberSex == QLatin1String("F") ? QStringLiteral("F") : QStringLiteral("M"),
                  admittingDiagnosis = v.admittingDiagnosis.trimmed(), user = CurrentUser().EmployeeCode();
    // The origin's number is the step's distance from DischargeDate in the Step enum:
    // DischargeDate gives S1 and the enumerator after it S2. Inserting or moving enumerators there
    // renumbers the origins.
    const QString who =
        caller(QStringLiteral("cmdSave_Click.S")) + QString::number(int(step) - int(Step::DischargeDate) + 1);
    // The three change-log steps share this call, so their entries carry the same patient, claim,
    // user and program version and differ only in the remark.
    const auto changeLog = [&](const QString& remark) {
        database::patients::logPatientInfoUpdate(c, hospitalNumber, claim, user, remark, app::programVersion(), who);
    };
    switch (step) {
        case Step::DischargeDate:
            // Written only when the lookup switch is on; otherwise the discharge stays as the
            // claim store saved it.
            if (modLookup::GetSwitchValue(QStringLiteral("4")))
                database::claims::setDischargeDate(c, key, QDateTime(v.dischargeDate, v.dischargeTime), who);
            break;
        case Step::QualityObjective:
            if (options_.qualityObjectiveTrail)
                c.call(QStringLiteral("Medicare..sp_Medic_UpdateQualityObjective"),
                       {claim, modLookup::GetUserName(user), QStringLiteral("3"), memberNumber, user});
            break;
        case Step::CashMedicines:
            // The load shows the stored mark under the same global switch, so where cash medicines
            // are off the mark is neither read nor written.
            if (g().isAllowCashMeds) database::claims::setCashMedicines(c, key, v.cashMedicines, who);
            break;
        case Step::IllnessCode:
            database::claims::setIllnessCode(c, key, v.illnessCode.trimmed(), v.rvs.trimmed(), who);
            break;
        case Step::CaseRateCodes:
            database::claims::setCaseRateCodes(c, key, v.firstCaseRate.trimmed(), v.secondCaseRate.trimmed(), who);
            break;
        case Step::ComputationAddOns:
            // The same two add-on texts go to the computation here and to the claim in
            // ClaimAddOns. A change to one step needs the same change in the other, or the two
            // records disagree.
            database::computed::setCaseRateAddOns(c, key, v.firstCaseRateAddOn.trimmed(),
                                                  v.secondCaseRateAddOn.trimmed(), who);
            break;
        case Step::ClaimAddOns:
            database::claims::setCaseRateAddOns(c, key, v.firstCaseRateAddOn.trimmed(), v.secondCaseRateAddOn.trimmed(),
                                                who);
            break;
        case Step::Form1MemberNumber:
            // the Claim Form 1 row's stamp moves: a Claim Form 1 screen opened before cannot overwrite it
            database::members::setForm1MemberNumber(c, key, memberNumber, user, who);
            break;
        case Step::PackageId:
            // Names the new-format screen as its origin, since only that format's step lists hold
            // this step.
            database::computed::setPackageId(c, key, v.packageId.trimmed(), QStringLiteral("frmEntry.cmdSave_Click"));
            break;
        case Step::Refiled:
            database::claims::setRefiled(c, key, v.refiled, who);
            break;
        case Step::MemberSexByNumber:
            // Finds the member by the number without dashes, whereas the MemberSex step passes the
            // number as typed, only trimmed.
            database::members::setMemberSexByNumber(c, memberDigits, memberSex, who);
            break;
        case Step::Pbef:
            // Outside the PBEF period, or with the switch off, the stored answer is left alone.
            if (g().EnablePBEF && claimperiod::pbefDateReached(v.admitted.date()))
                database::claims::setPbef(c, key, v.pbef, who);
            break;
        case Step::PatientDays:
            if (g().IsAllowEditPatientDays) {
                const QString days = v.confinementDays.trimmed();
                bool ok = days.isEmpty();
                const int value = days.toInt(&ok);
                // Blank days are allowed and stored as no value. Anything else must be a whole
                // number: "3" is stored as 3, while "3.5" throws and ends the save.
                if (!days.isEmpty() && !ok)
                    throw AppError(QStringLiteral("The confinement days must be a whole number."));
                database::claims::setPatientDays(c, key, days.isEmpty() ? std::nullopt : std::optional<int>(value),
                                                 who);
            }
            break;
        case Step::MemberSex:
            c.call(QStringLiteral("Medicare..Medic_UpdateMemberSex"), {memberNumber, memberSex});
            break;
        case Step::OwnPin:
            database::patients::setOwnPin(c, hospitalNumber, pin, who);
            break;
        case Step::UsedMemberNumber:
            // The third argument tells whether the admission number is numeric, which separates an
            // admission from a visit.
            database::patients::setUsedMemberNumber(c, admission, isWholeNumber(admission), memberDigits, who);
            break;
        case Step::NewbornHearing:
            database::claims::setNewbornHearing(c, key, v.hearingRegistryCardNumber.trimmed(), v.rightEar, v.leftEar,
                                                who);
            break;
        case Step::AuditUpdated:
            database::writeAuditRow(c, user, QStringLiteral("Data Entry: Updated ") + claim + QStringLiteral(" Data"),
                                    claim, who);
            break;
        case Step::OwnPinChangeLog:
            changeLog(QStringLiteral("Update Own_PHICMemberNumber: ") + pinTyped);
            break;
        case Step::UsedMemberNumberChangeLog:
            changeLog(QStringLiteral("Update Used_PHICMemberNumber: ") + memberDigits);
            break;
        case Step::AdmittingDiagnosis:
            // Addressed by the admission number; the two steps after it in the lists record the
            // same trimmed text in the change log and the audit trail.
            database::patients::setAdmittingDiagnosis(c, admission, admittingDiagnosis, who);
            break;
        case Step::AdmittingDiagnosisChangeLog:
            changeLog(QStringLiteral("Update AdmDiagnosis: ") + admittingDiagnosis);
            break;
        case Step::AdmittingDiagnosisAudit:
            database::writeAuditRow(c, user,
                                    QStringLiteral("Data Entry: Updated ") + claim +
                                        QStringLiteral("Update AdmDiagnosis: ") + admittingDiagnosis,
                                    claim, who);
            break;
        case Step::TransmittalCategory: {
            if (!options_.transmittalCategory) break;
            // the member type this save hands over
            const QString type = v.memberTypeNames.value(v.memberTypeIndex).trimmed();
            // An option of E or P wins over the member type. Otherwise SSS gives "S" and GSIS
            // gives "I"; any other type is written with an empty code, which replaces what the
            // claim held.
            QString code;
            if (v.transmittalOption == QLatin1String("E") || v.transmittalOption == QLatin1String("P"))
                code = v.transmittalOption;
            else if (type == QLatin1String("SSS"))
                code = QStringLiteral("S");
            else if (type == QLatin1String("GSIS"))
                code = QStringLiteral("I");
            database::claims::setTransmittalCategory(c, claim, code,
                                                     caller(QStringLiteral("UpdateTransmittalCategory")));
            break;
        }
        // A step without a case here does nothing and raises no error, so a new enumerator needs
        // its own branch as well as a place in the step lists.
        default:
            break;
    }
}

}  // namespace entry

namespace entry {

// Picks the Claim Form 2 layout number. Variant 0 alone looks at the maternity tick and reports it
// back: pre-printed gives 6 with maternity and 4 without, plain paper 5 and 3. For the other
// variants maternity comes back empty, which tells the caller that this choice did not decide it.
int form2Layout(bool prePrinted, int variant, bool maternityTicked, std::optional<bool>& maternity) {
    maternity.reset();
    if (variant == 0) {
        maternity = maternityTicked;
        if (prePrinted) return maternityTicked ? 6 : 4;
        return maternityTicked ? 5 : 3;
    }
    if (variant == 1) return prePrinted ? 9 : 10;
    return prePrinted ? 11 : 12;
}

int form2Layout(const EntryOptions& options, bool prePrinted, int variant, bool maternityTicked, bool& maternity) {
    std::optional<bool> set;
    const int layout = form2Layout(prePrinted, variant, maternityTicked, set);
    // A variant that decides maternity overwrites the caller's value. Otherwise the value is
    // cleared, unless the option keeps what an earlier print left in it.
    if (set)
        maternity = *set;
    else if (!options.otherVariantsKeepMaternity)
        maternity = false;
    return layout;
}

}  // namespace entry

// ---------------------------------------------------------------- the direct-filing screen

namespace entry {

const QVector<Step>& EntryForm::directSteps(Command command) {
    // the claim store (a new filing gets its key there), then the screen's own columns under that key
    static const QVector<Step> save = {Step::HandOver,           Step::StoreClaim, Step::DirectKey,
                                       Step::DirectReason,       Step::TBDotsFlag, Step::PatientDays,
                                       Step::TransmittalCategory};
    static const QVector<Step> print = {Step::HandOver,           Step::StoreClaim,    Step::DirectKey,
                                        Step::DirectReason,       Step::RegisterPrint, Step::TBDotsFlag,
                                        Step::TransmittalCategory};
    static const QVector<Step> waiver = {Step::HandOver,     Step::StoreClaim,    Step::DirectKey,
                                         Step::DirectReason, Step::RegisterPrint, Step::TBDotsFlag};
    // The waiver list is the print's without the transmittal category, and any command other than
    // Save and Print gets it. In all three, DirectKey directly follows StoreClaim, because the
    // steps after it write under the key it sets.
    return command == Command::Save ? save : command == Command::Print ? print : waiver;
}

void EntryForm::directStatement(Step step) {
    db::Connection& c = db::shared();
    // Read on each call, so DirectReason and TBDotsFlag, which run after DirectKey, get the new
    // key here.
    const QString key = values.key.trimmed();
    switch (step) {
        case Step::DirectKey:
            // the key the store saved the claim under: a new filing's own, never "NEW"
            values.key = ClaimLibrary().ClaimIDNum().trimmed();
            // The two keys are kept equal, so the later steps reach the same claim whether they
            // use the claim key or the admission number.
            values.admissionNumber = values.key;
            return;
        case Step::DirectReason:
            database::claims::setDirectReason(c, key, values.directReason.trimmed(), directIdnum(key),
                                              QStringLiteral("frmDirect.cmdSave_Click"));
            return;
        case Step::TBDotsFlag:
            database::claims::setTBDots(c, key, values.tbDots, QStringLiteral("frmDirect.TBDotsFlag"));
            return;
        default:
            return;
    }
}

// A key already in the direct-filing form is only normalized; any other key is turned into one, so
// the caller gets a direct-filing key either way.
QString directIdnum(const QString& key) {
    return claimkey::isDirectFiling(key) ? claimkey::normalized(key) : claimkey::directFilingKey(key);
}

}  // namespace entry
