// The computation form: the values of one claim's computation, its checks and its save's rows.
#include "ComputationForm.h"

#include "ChargesData.h"
#include "ClaimKey.h"
#include "ComputedAmountsData.h"
#include "Connection.h"
#include "DbError.h"
#include "Formats.h"
#include "Globals.h"
#include "LateSubmission.h"
#include "PatientsData.h"
#include "RecordStamp.h"
#include "Recordset.h"
#include "Stores.h"
#include "Transaction.h"
#include "mdlMembers.h"
#include "modLookup.h"

#include <algorithm>

namespace computation {

namespace {

// Names the caller to the data functions that the save steps use. Visits pass the same text,
// whereas endorsedAccount() and distributed() choose their caller name by patient kind.
const QString kSave = QStringLiteral("frmMedComputationACR.cmdSave");

QString saver() { return CurrentUser().EmployeeCode(); }

/// The computation was saved by another workstation after the screen read it, or removed (`removed`):
/// the one refusal of a stale save, naming who saved it and when as far as the row tells (a row of
/// before the stamps tells neither).
[[noreturn]] void refuseStale(db::Connection& c, const QString& key, bool removed) {
    // A removed row has no last change to look up, so the query is skipped, and the name and time
    // below fall back to empty values.
    const std::optional<database::computed::LastChange> last =
        removed ? std::nullopt : database::computed::lastChange(c, key, kSave);
    const database::stamps::RecordKind computation{QStringLiteral("The computation of claim %1").arg(key),
                                                   QStringLiteral("changes"), QStringLiteral("the computation")};
    throw database::stamps::RecordChangedError(computation, last ? last->by : QString(), {},
                                               last ? last->at : QDateTime(), removed, kSave);
}

// Takes no connection from the steps: the calls go through db::shared(), so the transaction handed
// to save() has to be open on that same connection for them to roll back together.
void call(const char* procedure, const QVariantList& args) { db::shared().call(QLatin1String(procedure), args); }

}  // namespace

// The result is indexed by charge kind, not by grid row. If policy.rowOf(0) answers -1, out[0]
// holds three default amounts and the other kinds still keep their own index, which the save and
// the checks rely on.
std::array<CategoryAmounts, 4> categoriesOf(const CellTable& grid, const Policy& policy) {
    std::array<CategoryAmounts, 4> out;
    for (int kind = 0; kind <= 3; ++kind) {
        const int row = policy.rowOf(kind);
        // The test for a negative row must come before grid.text(), because a kind without a row
        // has no cell to read.
        const auto cell = [&](int col) { return row < 0 ? Money() : cellAmount(grid.text(row, col)); };
        out[size_t(kind)] = {cell(ActualHB), cell(PhilHealth), cell(Patient)};
    }
    return out;
}

// ---- options and client rules

FormOptions FormOptions::inPatient() {
    // Sets just what differs from the defaults declared in FormOptions, which are the admission's.
    // The dated and first-schedule admissions both start from this result, so a value changed here
    // reaches them too unless they set it again.
    FormOptions o;
    o.patient = Patient::In;
    o.grid = Policy::inPatient();
    o.saveRemark = QStringLiteral("IP Computation - Save");
    o.billingCheck = QStringLiteral("Medicare..Medic_GetBillingDateAndSysDate");
    o.patientType = QStringLiteral("1");
    o.dialogPatientType = QStringLiteral("INPATIENT");
    return o;
}

// Turns the admission's defaults into the visit's. The dated visit starts from this result and the
// first-schedule visit from the dated one, so a change here passes down both steps unless a later
// factory overrides it.
FormOptions FormOptions::outPatient() {
    FormOptions o;
    o.patient = Patient::Out;
    o.grid = Policy::outPatient();
    o.saveRemark = QStringLiteral("OP Computation - Save");
    o.billingCheck = QStringLiteral("Medicare..Medic_GetBillingDateAndSysDateOP");
    o.hospitalClaimOnly = true;
    o.notClaimedIsLate = true;
    o.patientType = QStringLiteral("2");
    o.dialogPatientType = QStringLiteral("OUTPATIENT");
    o.hemodialysisDaysAllowance = 90;
    o.patientSharesOneSwitch = true;
    o.compensableBeyondRoom = false;
    o.chargesProcedure = QStringLiteral("Medic_ChargesPatientOP");
    o.partsRoom = QStringLiteral("OPD");
    o.seniorDiscount = false;
    o.creditMemoMarksLate = false;
    o.admissionFeeRules = false;
    o.slashingOpenAtOpening = true;
    o.ptbBox = true;
    o.gridHeader = QStringLiteral("<Category |>Actual HB |>Philhealth |>Patient |>Actual");
    o.gridColumns = 5;
    // with slashing the statement of account is written whatever the insurer's total; a compensable
    // item without a distribution flag counts as distributed
    o.statementAlwaysSaved = true;
    o.unflaggedDistributed = true;
    o.codesShownWithoutSlashing = true;
    o.searchEnablesSave = false;
    o.pickResetsCataract = false;
    o.operationSize = false;  // the visit has no operation size: its save leaves the stored one
    return o;
}

// Case-rate slots are off but packageAndCreditMemo stays on. claimFlags() therefore still writes
// the first slot's package id and the operation size, while the codes, multipliers and case-rate
// amounts are left out.
FormOptions FormOptions::datedRatesInPatient() {
    FormOptions o = inPatient();
    o.period = Period::DatedRates;
    o.grid = Policy::datedInPatient();
    o.caseRateSlots = false;
    o.sharesWithinActualCheck = true;
    o.statementRemovedUnlessClaimed = true;
    o.saveAuditLine = false;
    o.unpaidBillKeepsStatus = true;
    return o;
}

// Starts from the all-case-rates admission, not from the dated one, so the dated form's
// sharesWithinActualCheck does not apply here. With both slots and packageAndCreditMemo off,
// claimFlags() sets neither package id nor operation size, and the credit memo is left untouched.
FormOptions FormOptions::firstScheduleInPatient() {
    FormOptions o = inPatient();
    o.period = Period::FirstSchedule;
    o.grid = Policy::datedInPatient();
    o.saveRemark.clear();  // no re-validation
    o.caseRateSlots = false;
    o.packageAndCreditMemo = false;
    o.statementRemovedUnlessClaimed = true;
    o.cataractFlag = false;
    o.saveAuditLine = false;
    o.unpaidBillKeepsStatus = true;
    // the first schedule's bill carries the doctors' fees as 'MF' lines
    o.dailyBillRevenue = QStringLiteral("MF");
    return o;
}

// savedThroughClaimLibrary moves the amounts from actualComputation(), which then returns before
// its procedures, to claimFlags(), which writes them with the flags. The inherited
// codesShownWithoutSlashing has no effect, since codesAsShown() returns at once without case-rate
// slots.
FormOptions FormOptions::datedRatesOutPatient() {
    FormOptions o = outPatient();
    o.period = Period::DatedRates;
    o.grid = Policy::datedOutPatient();
    o.caseRateSlots = false;
    o.hemodialysisDaysAllowance = 0;
    o.savedThroughClaimLibrary = true;
    o.packageStatement = false;
    o.saveAuditLine = false;
    return o;
}

// Built on the dated visit, so it keeps that form's single-row save of amounts and flags, its zero
// hemodialysis allowance and its skipped package statement.
FormOptions FormOptions::firstScheduleOutPatient() {
    FormOptions o = datedRatesOutPatient();
    o.period = Period::FirstSchedule;
    // the Patient cells first, then the TOTAL row that sums them
    o.grid.patientSharesFirst = true;
    o.saveRemark.clear();  // no re-validation
    o.packageAndCreditMemo = false;
    o.dailyBillRevenue = QStringLiteral("MF");
    return o;
}

ComputationForm::ComputationForm(FormOptions options, ComputationOptions clients)
    : options_(std::move(options)), clients_(clients) {}

// Built anew on each call from the current clients_, so a setClients() takes effect at the next
// call. A policy copied earlier by a caller keeps the old client's choice.
Policy ComputationForm::policy() const {
    Policy p = options_.grid;
    // the procedure's category amounts are the in-patient grid's only
    if (!options_.isOutPatient()) p.categoryAmountsFromProcedure = clients_.categoryAmountsFromProcedure;
    return p;
}

// ---- load

void ComputationForm::takeStamp(const db::Recordset& savedRow) {
    // The -1 has to match what lockRow() assigns when it finds no row; that is how the first save
    // of a fresh claim passes the stamp comparison.
    values.stamp = savedRow.isEmpty() ? -1 : savedRow.integer(QStringLiteral("ChangeStamp"));
}

// When no memo is found the amounts keep what they had. load() has already reset them, but another
// caller gets no reset from this method.
void ComputationForm::loadCreditMemo(const QString& key) {
    if (const auto memo =
            database::computed::creditMemo(db::shared(), key, QStringLiteral("frmMedComputationACR.restoreCreditMemo")))
        values.creditMemoAmounts = *memo;
}

db::Recordset ComputationForm::readSavedRow(const QString& key, const QString& caller) {
    return database::computed::savedFlags(db::shared(), key, caller);
}

db::Recordset ComputationForm::readMemberCaseType(const QString& key) {
    return db::shared().call(QStringLiteral("Medicare..Medic_GetMemberCaseType"), {key});
}

db::Recordset ComputationForm::readDoctorFees(const QString& key) {
    return db::shared().call(QStringLiteral("Medicare..Medic_GetDoctorPF"), {key});
}

// The reset has to come first because later steps accumulate: philHealthTotal is added to and
// doctors is appended to. Without it, loading a claim with two doctors twice would leave four
// lines and a doubled total. Values not read here, such as rvsCaption, totalActualPF and the
// emergency visit's key, are back at their defaults afterwards and must be set by the caller.
void ComputationForm::load(const QString& key) {
    values = {};
    values.key = key.trimmed();
    // the flags, codes, owner and stamp
    const db::Recordset row = readSavedRow(values.key, QStringLiteral("ComputationForm.load"));
    takeStamp(row);
    if (!row.isEmpty()) {
        // Just an "N", blanks trimmed, means the hospital does not claim. Any other content, a
        // blank included, counts as a hospital claim, in line with the default of a fresh claim.
        values.hospitalClaim = row.text(QStringLiteral("PTB")).trimmed() != QLatin1String("N");
        values.maximize = row.flag(QStringLiteral("isMaximize"));
        values.cataract = row.flag(QStringLiteral("isCataract"));
        // Both fields take the stored code because different steps write them: pickedCodes() reads
        // code and codesAsShown() reads codeBox. Filling both lets a load followed by a save write
        // the same codes back.
        values.caseRates[0].code = values.caseRates[0].codeBox = row.text(QStringLiteral("FirstICDRVS")).trimmed();
        values.caseRates[1].code = values.caseRates[1].codeBox = row.text(QStringLiteral("SecondICDRVS")).trimmed();
        // A stored multiplier of 0 or less is raised to 1. The slot's default of 0 thus remains
        // only where no saved row was found.
        values.caseRates[0].multiplier = std::max(1, modLookup::GetFirstMultiplier(values.key));
        values.caseRates[1].multiplier = std::max(1, modLookup::GetSecondMultiplier(values.key));
    }
    // the amounts, as the claims library holds them
    comp::SavedComputationRecord& saved = ClaimLibrary().ClaimComputation().SavedComputation();
    if (saved.LoadSavedComputation(values.key)) {
        using S = comp::SavedComputationRecord;
        for (int kind = 0; kind < 4; ++kind) {
            CategoryAmounts& a = values.categories[size_t(kind)];
            a = {saved.amount(S::Actual, S::Category(kind)), saved.amount(S::PhilHealth, S::Category(kind)),
                 saved.amount(S::Patient, S::Category(kind))};
            // The total is summed here from the four insurer's shares: 100, 50, 0 and 25 give 175.
            // statementOfAccount() tests this sum for zero when it decides whether a statement is
            // written.
            values.philHealthTotal += a.philHealth;
        }
        values.relativeValue = saved.SavedRUV();
        values.rvs = saved.SavedRVS().trimmed();
    }
    // what only a save writes back: the package ids, the case-rate amounts, the filing code
    if (const auto rates =
            database::computed::savedCaseRates(db::shared(), values.key, QStringLiteral("ComputationForm.load"))) {
        values.hospitalNumber = rates->hospitalNumber;
        values.caseRates[0].packageId = rates->packageId;
        values.caseRates[1].packageId = rates->packageIdSecondary;
        values.caseRates[0].hospital = rates->firstAmount;
        values.caseRates[1].hospital = rates->secondAmount;
        // Reads back the code that lateCode() writes: "2" ticks Late Submission, and any other
        // code leaves it off.
        values.late = rates->filingCode == QLatin1String("2");
    }
    // the case type, credit memo and operation size
    const db::Recordset caseType = readMemberCaseType(values.key);
    if (!caseType.isEmpty()) {
        values.caseType = caseType.text(QStringLiteral("CaseType")).trimmed();
        values.operationSize = caseType.text(QStringLiteral("OperationType")).trimmed();
        values.creditMemoNumber = caseType.text(QStringLiteral("CMNumber")).trimmed();
        // The memo number alone decides whether the claim has a credit memo. This matters at the
        // next save: where the form handles memos, caseTypeAndCreditMemo() removes the claim's
        // memo if this flag is false.
        values.creditMemo = !values.creditMemoNumber.isEmpty();
        if (values.creditMemo) loadCreditMemo(values.key);
    }
    // the member type's position
    const comp::MemberTypeList types = MedicareTypeLibrary().MemberTypes();
    // Positions count from 1, so a lower answer is raised to 1 and the save is never given a
    // position of 0 or less from here.
    values.memberType = std::max(1, types.positionOf(mdlMembers::GetPatientMemberType(values.key)));
    // the doctors' fees
    const db::Recordset doctors = readDoctorFees(values.key);
    for (int r = 0; r < doctors.rowCount(); ++r) {
        const auto money = [&](const char* column) { return Money::fromVariant(doctors.at(r, QLatin1String(column))); };
        const auto text = [&](const char* column) {
            return db::Recordset::toText(doctors.at(r, QLatin1String(column))).trimmed();
        };
        // DoctorLine is filled by position: Amount is the actual fee and Medicare the insurer's.
        // Both are Money, so swapping them would still compile and would exchange the two fees in
        // the next save.
        values.doctors.push_back({text("DoctorID"), money("Amount"), money("Medicare"), money("FirstCase"),
                                  money("SecondCase"), text("DocType")});
    }
}

// ---- checks

std::optional<Failure> ComputationForm::endorsedAccount() const {
    const QString& key = values.key;
    const std::optional<database::patients::Endorsement> endorsed = database::patients::endorsement(
        db::shared(), key,
        (options_.isOutPatient() ? QStringLiteral("frmMedComputationOPACR") : QStringLiteral("frmMedComputationACR")) +
            QStringLiteral(".endorsed"));
    // The refusal needs four things together: an endorsement record, an invoice number, a known
    // adjust flag, and that flag being false. An unknown flag lets the save go on, as does one
    // that is true.
    if (!endorsed || endorsed->invoiceNumber.isEmpty() || !endorsed->adjust.has_value() || *endorsed->adjust)
        return std::nullopt;
    return Failure{
        QStringLiteral(
            "You cannot make any adjustments in this account because its already been endorsed. Kindly asked "
            "permission from KELO to Adjust the Account."),
        ask::Icon::Information,
        QStringLiteral("MESSAGE"),
        {}};
}

std::optional<Failure> ComputationForm::unpaidBill() const {
    // the visit has the hospital's path only
    if (options_.hospitalClaimOnly || values.hospitalClaim) return std::nullopt;
    const db::Recordset rs = db::shared().call(QStringLiteral("Medicare..Medic_ComputeAccounts"), {values.key});
    // An empty answer from the procedure leaves the amount at zero, which the test below treats as
    // nothing owed.
    const Money amount = rs.isEmpty() ? Money() : rs.money(QStringLiteral("Amount"));
    const QString account = rs.isEmpty() ? QString() : rs.text(QStringLiteral("AccountNum"));
    bool numeric = false;
    account.toDouble(&numeric);
    const bool company = clients_.companyAccountsListed ? mdlMembers::IsCompanyAccount(account) : !numeric;
    if (values.package || company || amount <= Money()) return std::nullopt;
    return Failure{QStringLiteral("This patient has an unpaid bill! "), ask::Icon::None, {}, {}};
}

std::optional<Failure> ComputationForm::sharesWithinActual() const {
    if (!options_.sharesWithinActualCheck) return std::nullopt;
    // Indexed by charge kind, so the order must match values.categories: room and board, drugs,
    // others, operating room.
    static const char* const kMessages[] = {"The Room and Board must not exceed the medicare amount",
                                            "The Drugs must not exceed the medicare amount",
                                            "The Xray/Lab/Others must not exceed the medicare amount",
                                            "The Operating Room and Board must not exceed the medicare amount"};
    for (int kind = 0; kind < 4; ++kind) {
        // A kind without a row in this grid is skipped, so no refusal can name a category that the
        // screen does not show.
        if (options_.grid.rowOf(kind) < 0) continue;
        const CategoryAmounts& a = values.categories[size_t(kind)];
        // Equality passes: a share of 500 against an actual charge of 500 is accepted, and 500.01
        // is refused.
        if (a.philHealth > a.actualHB)
            return Failure{QLatin1String(kMessages[kind]), ask::Icon::Critical, QStringLiteral("Information"), {}};
    }
    return std::nullopt;
}

// The order decides which message is shown when both apply, and the accounts procedure of
// unpaidBill() runs only once the endorsement check has passed. sharesWithinActual() is not part
// of this chain, so a caller that needs it must ask for it separately.
std::optional<Failure> ComputationForm::checks() const {
    if (auto f = endorsedAccount()) return f;
    return unpaidBill();
}

// ---- the computation log

QString ComputationForm::computedLogRemark(bool saved, const QString& savedBy) const {
    // Changes the global ActualUserID although the method is const. It must be set before the last
    // return, which reads it to name the earlier user. A first computation leaves the global as it
    // was.
    if (saved) g().ActualUserID = savedBy;
    // a saved computation is another user's unless this user saved it (one without an owner included)
    if (!saved) return QStringLiteral("Computed!");
    // With the same user and refreshSlashed set, the text is "Recompute with refreshing the
    // Slashed Items!". An empty owner does not equal a signed-in user's code, so such a row takes
    // the last return.
    if (savedBy == saver())
        return QStringLiteral("Recompute ") +
               (values.refreshSlashed ? QStringLiteral("with refreshing the Slashed Items")
                                      : QStringLiteral("without refreshing the Slashed Items")) +
               QLatin1Char('!');
    return QStringLiteral("Recompute from the last computation of ") + modLookup::GetUserName(g().ActualUserID) +
           QLatin1Char('!');
}

void ComputationForm::writeComputedLog() {
    // No locked row is at hand outside save(), so the state is looked up afresh, and the owner is
    // asked for only when an entry exists.
    const bool saved = modLookup::HasActualEntry(values.key);
    call("Medicare..Medic_SaveComputedLog",
         {values.key, saver(), computedLogRemark(saved, saved ? mdlMembers::GetActualUserID(values.key) : QString())});
}

// ---- the save

int ComputationForm::lateCode() const {
    // The tick counts only where the installation allows late submissions. A ticked admission
    // without that permission gets 1, while a visit whose hospital claim is "N" gets 2 whether or
    // not it is ticked.
    const bool late = values.late && g().isAllowLateSubmission;
    return late ? 2 : (options_.notClaimedIsLate && !values.hospitalClaim ? 2 : 1);
}

// lockRow() must run first: it refuses a stale save before anything is written and supplies the
// stamp and owner that computedLog() and claimFlags() use. doctorLinesRemoved() must precede
// doctorsFees(), or the new lines would be deleted. A step that raises ends the sequence, and no
// stamp is returned. values.stamp is not changed here.
int ComputationForm::save(db::Transaction&) {
    const Locked row = lockRow();
    computedLog(row);
    actualComputation();
    claimFlags(row);
    splitCaseFlags();
    qualityObjective();
    caseTypeAndCreditMemo();
    memberTypeAndLateSubmission();
    doctorLinesRemoved();
    statementOfAccount();
    // statementOfAccount() tests the same option the other way round, so the typed codes are
    // written from one place or the other, not both.
    if (options_.codesShownWithoutSlashing) codesAsShown();
    admissionFlags();
    doctorsFees();
    packageStatement();
    auditLine();
    // The same number claimFlags() wrote: 1 for a first save, 8 when the locked row stood at 7.
    return row.nextStamp();
}

ComputationForm::Locked ComputationForm::lockRow() {
    // The transaction took the write lock at once and the row is read FOR UPDATE: of two
    // workstations saving one computation, the second waits for the first and then sees its stamp.
    db::Connection& c = db::shared();
    const std::optional<database::computed::LockedRow> locked = database::computed::lockForSave(c, values.key, kSave);
    Locked row;
    row.saved = locked.has_value();
    row.stamp = row.saved ? locked->stamp : -1;
    // One comparison covers each stale case. Read at 3 and now 4: changed elsewhere. Read as -1
    // and now 1: someone else saved first. Read at 3 and now absent, hence -1: removed. Only a
    // claim that was unsaved then and now matches at -1.
    if (row.stamp != values.stamp) refuseStale(c, values.key, !row.saved);
    row.savedBy = row.saved ? locked->savedBy : QString();
    // A saved row keeps its stored time, which claimFlags() hands back in the change mark. A first
    // save takes the server's time, so workstation clocks do not matter.
    row.savedAt = row.saved ? QVariant(locked->savedAt) : QVariant(c.serverTime());
    return row;
}

void ComputationForm::computedLog(const Locked& row) {
    // as the row stood before this save
    call("Medicare..Medic_SaveComputedLog", {values.key, saver(), computedLogRemark(row.saved, row.savedBy)});
}

void ComputationForm::actualComputation() {
    // key and hospital number, the twelve amounts (actual, insurer's, patient's of each category), ...
    // the emergency visit saves as a visit
    const QString patientType = values.emergencyVisit ? QStringLiteral("2") : options_.patientType;
    // The visit's own key goes only to the plain procedures below. The package procedure is
    // skipped for an emergency visit, and the other steps of the save write under values.key.
    const QString key = values.emergencyVisit ? values.visitKey : values.key;
    QVariantList amounts;
    // The procedures take the amounts by column, not by category: four actual charges, then four
    // insurer's shares, then four patient's shares. Counting from 0, position 6 is the insurer's
    // share (column 1) of kind 2, since 1 x 4 + 2 = 6. Swapping the loops would put amounts under
    // the wrong parameters.
    for (Money CategoryAmounts::*column :
         {&CategoryAmounts::actualHB, &CategoryAmounts::philHealth, &CategoryAmounts::patient})
        for (const CategoryAmounts& a : values.categories) amounts << db::money(a.*column);
    const QString ruv = fmt::shortest(values.relativeValue);
    // the claims library's computation is written with the claim's flags, as one row (claimFlags)
    if (options_.savedThroughClaimLibrary) return;
    if (options_.hospitalClaimOnly || values.hospitalClaim) {
        call("Medicare..Medic_SaveActualComputation_New",
             QVariantList{key, values.hospitalNumber} + amounts +
                 QVariantList{saver(), QString::number(lateCode()), patientType, ruv, values.rvs});
        // The split case adds a second write with the same arguments plus each slot's hospital
        // share; it does not replace the first.
        if (g().isallowSplitCaserate && options_.caseRateSlots && !values.emergencyVisit)
            call("Medicare..Medic_SaveActualComputation_New_Package",
                 QVariantList{values.key, values.hospitalNumber} + amounts +
                     QVariantList{saver(), QString::number(lateCode()), patientType, ruv, values.rvs,
                                  db::money(values.caseRates[0].hospital), db::money(values.caseRates[1].hospital)});
    } else {
        // a claim the hospital does not claim: the RVS label as shown, its blanks included
        call("Medicare..Medic_SaveActualComputationNew",
             QVariantList{key, values.hospitalNumber} + amounts + QVariantList{saver(), ruv, values.rvsCaption});
    }
}

database::computed::ComputedAmounts ComputationForm::computedAmounts() const {
    database::computed::ComputedAmounts a;
    for (size_t kind = 0; kind < 4; ++kind) {
        a.actual[kind] = values.categories[kind].actualHB;
        a.philHealth[kind] = values.categories[kind].philHealth;
        a.patient[kind] = values.categories[kind].patient;
    }
    a.hospitalNumber = values.hospitalNumber;
    a.user = saver();
    a.filingCode = QString::number(lateCode());
    a.patientType = options_.patientType;
    a.ruv = values.relativeValue;
    // Takes the label as shown rather than values.rvs, which the procedures of the hospital's
    // claim use.
    a.rvs = values.rvsCaption;
    return a;
}

void ComputationForm::claimFlags(const Locked& row) {
    database::computed::ComputedRow r;
    r.key = values.key;
    if (options_.savedThroughClaimLibrary) r.amounts = computedAmounts();
    // Flags left unset below stand for columns this form or installation does not handle, so a new
    // flag should be assigned only under the option that governs it.
    database::computed::ComputedFlags& flags = r.flags.emplace();
    flags.ptb = values.hospitalClaim ? QStringLiteral("Y") : QStringLiteral("N");
    if (g().isAllowMaximize) flags.maximize = values.maximize;
    if (options_.cataractFlag) flags.cataract = values.cataract;
    // the package id and the operation size where the claim has them
    if (options_.caseRateSlots || options_.packageAndCreditMemo) {
        flags.packageId = values.caseRates[0].packageId;
        if (options_.operationSize) flags.operationSize = values.operationSize;
    }
    // the case-rate codes and amounts, which no statement between writes, go with them
    if (options_.caseRateSlots) {
        const CaseRateSlot& first = values.caseRates[0];
        const CaseRateSlot& second = values.caseRates[1];
        r.caseRates = database::computed::ComputedCaseRates{second.packageId, first.multiplier, second.multiplier,
                                                            first.hospital, second.hospital};
        r.codes = pickedCodes();
    }
    // The new stamp goes out in the same write as the flags, because it is what another
    // workstation's lockRow() compares. Without it, a screen opened before this save would pass as
    // current.
    r.change = database::computed::ChangeMark{row.nextStamp(), saver(), row.savedAt};
    database::computed::save(db::shared(), r, kSave);
    // the claims library holds the computation it wrote
    if (options_.savedThroughClaimLibrary)
        ClaimLibrary().ClaimComputation().SavedComputation().LoadSavedComputation(values.key);
}

void ComputationForm::splitCaseFlags() {
    if (!options_.caseRateSlots) return;
    // Needs a hospital claim and an installation that splits case rates, as the package procedure
    // in actualComputation() does, but an emergency visit is not excluded here.
    if (!(options_.hospitalClaimOnly || values.hospitalClaim) || !g().isallowSplitCaserate) return;
    const CaseRateSlot& first = values.caseRates[0];
    const CaseRateSlot& second = values.caseRates[1];
    database::computed::saveSplitCaseCodes(db::shared(), values.key, first.packageId, second.packageId,
                                           first.multiplier, second.multiplier, pickedCodes(), kSave);
}

database::computed::CaseRateCodePair ComputationForm::pickedCodes() const {
    // a slot the search priced in this opening has its code; another keeps the stored one (an opening
    // starts without picked codes, so a save must not write them over the claim's)
    const auto picked = [](const CaseRateSlot& slot) {
        // An absent value and an empty text differ: the absent one keeps the stored code, while an
        // empty text would be a code to write.
        return slot.code.isEmpty() ? std::nullopt : std::optional<QString>(slot.code);
    };
    return {picked(values.caseRates[0]), picked(values.caseRates[1])};
}

void ComputationForm::qualityObjective() {
    if (clients_.qualityObjective)
        call("sp_Medic_UpdateQualityObjective",
             {values.key, modLookup::GetUserName(saver()), QStringLiteral("2"), QString(), saver()});
}

void ComputationForm::caseTypeAndCreditMemo() {
    // Stands before the early return so that forms without a credit memo still save the case type.
    call("Medic_UpdateCaseType", {values.key, values.caseType});
    if (!options_.packageAndCreditMemo) return;
    if (values.creditMemo) {
        const auto& cm = values.creditMemoAmounts;
        call("Medicare.dbo.Medic_SaveCM", {values.key, db::money(cm[0]), db::money(cm[1]), db::money(cm[2]),
                                           db::money(cm[3]), values.creditMemoNumber, saver()});
    } else {
        // A claim saved without a memo loses any memo stored earlier, so clearing the choice on
        // the screen takes effect at the save.
        database::computed::removeCreditMemo(db::shared(), values.key, kSave);
    }
}

void ComputationForm::memberTypeAndLateSubmission() {
    call("Medicare..Medic_UpdateMemberType", {values.key, QString::number(values.memberType)});
    // Passes the tick itself, not lateCode(), so a ticked claim is reported as late here even
    // where the installation's setting makes the filing code 1.
    LateSubmission::shared().UpdateLateSubmission(values.key, values.late);
}

// Clearing the old lines first keeps a doctor who was dropped from the grid from staying on the
// claim. With an empty doctors list, doctorsFees() writes none back.
void ComputationForm::doctorLinesRemoved() {
    // written again by doctorsFees()
    database::computed::removeDoctorFees(db::shared(), values.key, kSave);
}

void ComputationForm::statementOfAccount() {
    // Without slashing, nothing in this step runs: no statement is written or removed and the
    // compensable items are not touched.
    if (!g().isAllowSlashing) return;
    const bool hospClaim = options_.hospitalClaimOnly || values.hospitalClaim;
    const bool formThree = g().SlashingForm == QLatin1String("3");
    // An admission with an insurer's total of 0, or one the hospital does not claim, gets no
    // statement; the dated and first-schedule admissions then also remove the stored one. The
    // visits set statementAlwaysSaved and so never reach the removal.
    if (options_.statementAlwaysSaved || (!values.philHealthTotal.isZero() && hospClaim)) {
        // Form "3" takes the older procedure without asking distributed(), because the test stops
        // at its first half. The package's statement goes with that older procedure only.
        if (!formThree && distributed()) {
            call("MEDICARE..Medic_SavePHICSOANew", {values.key, saver()});
        } else {
            call("MEDICARE..Medic_SavePHICSOA", {values.key, saver()});
            if (g().isallowSplitCaserate && options_.caseRateSlots)
                call("MEDICARE..Medic_SavePHICSOA_Package", {values.key, saver()});
        }
    } else if (options_.statementRemovedUnlessClaimed) {
        database::charges::removeStatement(db::shared(), values.key, kSave);
    }
    if (!options_.codesShownWithoutSlashing) codesAsShown();
    // Form "3" skips both steps. Otherwise the clearing comes before the automatic computation,
    // and the client's doctorBillLinesRemoved option selects the procedure that takes no user.
    if (!formThree) {
        database::computed::clearCompensable(db::shared(), values.key, kSave,
                                             database::computed::CompensableItems::CompensableOnly);
        if (clients_.doctorBillLinesRemoved)
            call("Medicare..Medic_AutoComputeNonCompensableNew", {values.key});
        else
            call("Medicare..Medic_AutoComputeNonCompensable", {values.key, saver()});
    }
}

void ComputationForm::codesAsShown() {
    if (!options_.caseRateSlots) return;
    // the codes as typed in the boxes
    database::computed::ComputedRow codes;
    codes.key = values.key;
    // Passes the box texts as they are, so an emptied box is written as empty, unlike in
    // pickedCodes(). This runs after claimFlags(), so the typed text prevails over the searched
    // code. Only the key and codes are filled, leaving the stamp to claimFlags().
    codes.codes = database::computed::CaseRateCodePair{values.caseRates[0].codeBox, values.caseRates[1].codeBox};
    database::computed::save(db::shared(), codes, kSave);
}

bool ComputationForm::distributed() const {
    return database::computed::distributed(
        db::shared(), values.key, options_.unflaggedDistributed,
        (options_.isOutPatient() ? QStringLiteral("frmMedComputationOPACR") : QStringLiteral("frmMedComputationACR")) +
            QStringLiteral(".CheckisDistribute"));
}

void ComputationForm::admissionFlags() {
    // the adjustment that was allowed is used up; a hemodialysis case rate marks the admission (or visit)
    database::patients::closeAdjustment(db::shared(), values.key, kSave);
    // Either slot can mark the claim. The box text is compared whole after trimming, so " 90935 "
    // counts and "90935-1" does not.
    for (const CaseRateSlot& slot : values.caseRates)
        if (slot.codeBox.trimmed() == QLatin1String("90935"))
            database::patients::markHemodialysis(db::shared(), values.key, kSave);
}

void ComputationForm::doctorsFees() {
    if (clients_.doctorBillLinesRemoved)
        database::charges::removeBillLines(db::shared(), options_.isOutPatient(), values.key, options_.dailyBillRevenue,
                                           kSave);
    if (clients_.doctorsDeletedFirst) call("Medicare..Medic_DeleteDoctor", {values.key});
    // The total actual fee and the two slots' fees repeat on each doctor's package line, while the
    // first and second case amounts are the doctor's own. load() does not fill the total or the
    // slots' fees, so the caller must have set them before the save.
    for (const DoctorLine& d : values.doctors) {
        call("MEDICARE..Medic_SaveDoctorPF",
             {values.key, d.code, db::money(d.philHealth), saver(), d.type, db::money(d.actual)});
        call("MEDICARE..Medic_SaveActualDoctorPF", {values.key, d.code, db::money(d.actual), saver()});
        if (g().isallowSplitCaserate && options_.caseRateSlots)
            call("MEDICARE..Medic_SaveDoctorPF_Package",
                 {values.key, d.code, db::money(d.philHealth), saver(), d.type, db::money(d.actual),
                  db::money(values.totalActualPF), db::money(values.caseRates[0].fee),
                  db::money(values.caseRates[1].fee), db::money(d.firstCase), db::money(d.secondCase)});
    }
}

void ComputationForm::packageStatement() {
    if (options_.packageStatement && g().HasPatientPackage) call("Billing..sp_KELO_LoadSOA_PackagePHIC", {values.key});
}

// Works outside save(): it takes no lock, checks no stamp and leaves values.stamp alone. The
// twelve amounts follow the same column-by-column order as in actualComputation().
void ComputationForm::writeTentative(const QString& key, const QString& hospitalNumber, const QString& rvsCaption) {
    QVariantList args{key, hospitalNumber};
    for (Money CategoryAmounts::*column :
         {&CategoryAmounts::actualHB, &CategoryAmounts::philHealth, &CategoryAmounts::patient})
        for (const CategoryAmounts& a : values.categories) args << db::money(a.*column);
    args << saver() << values.caseType << rvsCaption << fmt::shortest(values.relativeValue);
    db::Connection& c = db::shared();
    c.call(QStringLiteral("Medicare..Medic_InsertDumpActual"), args);
    if (clients_.tentativeMemberType)
        database::computed::markTentative(c, values.key, QString::number(values.memberType), values.maximize,
                                          QStringLiteral("ComputationForm.writeTentative"));
}

void ComputationForm::auditLine() {
    if (!options_.saveAuditLine) return;
    modLookup::InsertUserLog(
        saver(), QStringLiteral("Adm#: ") + values.key + QStringLiteral(" - Click Save Computation"), values.key);
}

}  // namespace computation
