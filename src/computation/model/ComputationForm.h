// The computation form: one claim's case-rate computation without widgets. Its values (the grid's
// amounts as Money, the case-rate slots, the options of the claim, the doctors' fees), the checks
// before a save and the save's rows as named steps in the system's order. The computation screens
// build, bind, handle and show; what they save is this model's. docs/computation.md.
#pragma once

#include "Ask.h"
#include "CaseRateCore.h"
#include "ComputationOptions.h"
#include "ComputedAmountsData.h"
#include "Money.h"

#include <QString>
#include <QVector>

#include <array>
#include <optional>

namespace db {
class Recordset;
class Transaction;
}  // namespace db

namespace computation {

/// What differs from one computation screen to the next. A screen is a patient kind (in- or
/// out-patient) of a period (all case rates; the dated rates and the first schedule come later as
/// further periods): each difference is a member here, set by the screen's factory, never a branch
/// on the screen's name.
struct FormOptions {
    enum class Patient { In, Out };
    enum class Period { AllCaseRates, DatedRates, FirstSchedule };
    Patient patient = Patient::In;
    Period period = Period::AllCaseRates;
    /// The grid's rows and the distribution's rules (CaseRateCore).
    Policy grid;
    /// The re-validation remark of the save.
    QString saveRemark;
    /// The procedure of the closed-bill check.
    QString billingCheck;
    /// The claim has one save path, the hospital's claim (no unpaid-bill check): the out-patient visit.
    bool hospitalClaimOnly = false;
    /// A claim the hospital does not claim is filed late (code 2): the out-patient visit.
    bool notClaimedIsLate = false;
    /// Patient type of the save (1 admission, 2 visit).
    QString patientType;
    /// The patient kind the dialogs the screen opens take ("INPATIENT", "OUTPATIENT").
    QString dialogPatientType;
    /// The yearly days the insurer covers, and (0: none) the days of a hemodialysis claim.
    int daysAllowance = 45;
    int hemodialysisDaysAllowance = 0;
    /// The patient's shares follow the one switch of the installation, whatever "Hosp Claim" says
    /// (the visit); otherwise the claim's path chooses the switch.
    bool patientSharesOneSwitch = false;
    /// The claim carries case-rate slots (codes, multipliers, package ids, amounts, the split case):
    /// the all-case-rates screens. Off: the save writes no case rate (the package id alone, where the
    /// claim has one).
    bool caseRateSlots = true;
    /// The claim carries a package id, an operation size and a credit memo. Off (the first schedule,
    /// with caseRateSlots off): the save leaves those columns and the memo's row alone.
    bool packageAndCreditMemo = true;
    /// The screen has the operation size, which the save writes (OperationType). Off (the visits, which
    /// have no operation size): the save leaves the column alone.
    bool operationSize = true;
    /// The case-rate codes as shown are written whether or not the hospital slashes, after the statement
    /// of account (the visit); otherwise only by a slashing hospital, with its statement (the admission).
    bool codesShownWithoutSlashing = false;
    /// The save first refuses an insurer's share above its row's actual charge (the dated schedule).
    bool sharesWithinActualCheck = false;
    /// A claim the hospital does not claim, or with no insurer's share, loses its statement-of-account
    /// rows when the hospital slashes (the dated and first schedules).
    bool statementRemovedUnlessClaimed = false;
    /// The save ends with the audit line "Click Save Computation", which a refused re-validation writes too.
    bool saveAuditLine = true;
    /// A save refused by the form's checks, or failed, still writes its computation log line (the log
    /// keeps every attempt, as the system's log written before the checks).
    bool attemptsLogged = true;
    /// A save refused for the unpaid bill leaves "Saving Medicare Computations..." in the status bar (the
    /// dated and first schedules' admissions); otherwise the refusal clears it.
    bool unpaidBillKeepsStatus = false;
    /// The claim's flags write the cataract answer (off: the first schedule's admission, whose save
    /// writes Hosp Claim and Maximize alone).
    bool cataractFlag = true;
    /// The actual computation goes to the claims library's SaveComputation (the dated visit) instead
    /// of the stored procedures.
    bool savedThroughClaimLibrary = false;
    /// With slashing the statement of account is saved whatever the insurer's TOTAL and the hospital
    /// claim (the dated visit).
    bool statementAlwaysSaved = false;
    /// The package's statement of account is loaded after the fees (off: the dated visit).
    bool packageStatement = true;
    /// A compensable item without a distribution flag (NULL) counts as distributed (the visits).
    bool unflaggedDistributed = false;
    /// The revenue of the doctors' lines that TUVO's save removes from the claim's bill (the admission's
    /// daily bill or the visit's).
    QString dailyBillRevenue = QStringLiteral("MD");

    // ---- the steps of the all-case-rates screens that serve one patient kind (the admission's
    // values by default; FormOptions::outPatient() gives the visit's)
    /// The manual allocation's compensable total leaves room and board ('RA') out (the admission).
    bool compensableBeyondRoom = true;
    /// The procedure that gathers the claim's charges for the statement of charges (report 1).
    QString chargesProcedure = QStringLiteral("Medic_ChargesPatient");
    /// The room the Parts III and IV reports (2, 44, 61, 73) name: "" the admission's own room, "OPD" a visit's.
    QString partsRoom;
    /// The case-rate search ends with the senior citizen's discount of the charges (the admission).
    bool seniorDiscount = true;
    /// The case-rate search command enables Save at its end, whatever the search set (the admission).
    bool searchEnablesSave = true;
    /// A first case rate's pick sets the cataract choice to "No", with its buttons (the admission).
    bool pickResetsCataract = true;
    /// The activation ticks Late Submission while a credit-memo number is shown (the admission).
    bool creditMemoMarksLate = true;
    /// The doctors' grid takes the client's fee rules of the admission: the fixed fees of a doctor type,
    /// the fee on top of the covered fee (FARNEB); off, a zero Actual takes the PhilHealth fee alone.
    bool admissionFeeRules = true;
    /// The opening enables Slashing for every client without the manual allocation, whatever the first
    /// case rate (the visit); otherwise only when the claim has no first case rate.
    bool slashingOpenAtOpening = false;
    /// The "&PTB" box of the visit, enabled at the opening when the visit is not tagged.
    bool ptbBox = false;
    /// The computation grid's heading ("Refund" after "Actual" on the admission's).
    QString gridHeader = QStringLiteral("<Category |>Actual HB |>Philhealth |>Patient |>Actual |>Refund");
    /// The computation grid's columns.
    int gridColumns = 8;

    bool isOutPatient() const { return patient == Patient::Out; }
    /// The all-case-rates screens.
    static FormOptions inPatient();
    static FormOptions outPatient();
    /// The dated rate schedule's in-patient screen.
    static FormOptions datedRatesInPatient();
    /// The first schedule's in-patient screen (claims admitted before 04/05/2009).
    static FormOptions firstScheduleInPatient();
    /// The dated rate schedule's out-patient screen.
    static FormOptions datedRatesOutPatient();
    /// The first schedule's out-patient screen (visits registered before 04/05/2009).
    static FormOptions firstScheduleOutPatient();
};

/// One category row of the computation grid.
struct CategoryAmounts {
    Money actualHB;    // column 1
    Money philHealth;  // column 2, the insurer's share
    Money patient;     // column 3
};

/// A case-rate slot (first, second).
struct CaseRateSlot {
    QString code;        // the case rate the search picked (FirstICDRVS / SecondICDRVS)
    QString codeBox;     // the code box as typed (txtIcdCode1 / txtIcdCode2)
    QString packageId;   // the package id, trimmed
    int multiplier = 0;  // a fresh computation's: 0 until a saved computation or a pick sets it
    Money hospital;      // the slot's hospital share
    Money fee;           // the slot's professional fee
};

/// A line of the doctors' grid.
struct DoctorLine {
    QString code;      // column 0
    Money actual;      // column 2
    Money philHealth;  // column 3
    Money firstCase;   // column 4
    Money secondCase;  // column 5
    QString type;      // column 6
};

/// The values of one claim's computation, as the screen shows them.
struct ComputationValues {
    QString key;                                // the claim key (admission or visit number)
    QString hospitalNumber;                     // the patient's
    bool emergencyVisit = false;                // RAVO's out-patient key with an ER record
    QString visitKey;                           // the visit's own key, for the emergency visit
    std::array<CategoryAmounts, 4> categories;  // by charge kind: room and board, drugs, others, O.R.
    Money philHealthTotal;                      // the insurer's TOTAL row
    std::array<CaseRateSlot, 2> caseRates;
    bool hospitalClaim = true;  // "Hosp Claim" Yes
    bool late = false;          // Late Submission ticked
    bool package = false;       // Package ticked
    bool maximize = false;
    bool cataract = false;
    QString caseType;       // "O", "I", "C", "D" or ""
    QString operationSize;  // "1" minor, "2" medium, "3" major, "" none
    int memberType = 1;     // the member type's position, from 1
    bool creditMemo = false;
    QString creditMemoNumber;
    std::array<Money, 4> creditMemoAmounts;  // by charge kind
    double relativeValue = 0;                // the units of lblRUV
    QString rvs;                             // the RVS code, trimmed
    QString rvsCaption;                      // the RVS label as shown (a claim not claimed, the claims library)
    Money totalActualPF;
    QVector<DoctorLine> doctors;  // the lines with a doctor's code
    int stamp = -1;               // the computation's change stamp when read; -1 none saved
    bool refreshSlashed = false;  // Refresh asked (the computation log's remark)
};

/// The category amounts of a computation grid (Actual HB, insurer, patient by charge kind; a kind
/// without a row is 0), each cell read with cellAmount.
std::array<CategoryAmounts, 4> categoriesOf(const CellTable& grid, const Policy& policy);

/// A check that refuses the save: the message as the system shows it and the field to focus ("" none).
struct Failure {
    QString message;
    ask::Icon icon = ask::Icon::None;
    QString title;
    QString field;
};

/// One claim's computation: load, checks, save.
class ComputationForm {
public:
    ComputationForm(FormOptions options, ComputationOptions clients);

    const FormOptions& options() const { return options_; }
    const ComputationOptions& clients() const { return clients_; }
    /// The client's variants again (the installation's client is read when a screen opens a claim).
    void setClients(const ComputationOptions& clients) { clients_ = clients; }
    ComputationValues values;

    /// The grid policy of this screen for this client.
    Policy policy() const;

    /// Reads the claim's saved computation into the values, with the readers the screens' opening
    /// uses (below): its amounts, flags, case rates, case type, operation size, member type, credit
    /// memo and doctors' fees, and its change stamp. The slots' fees are not read: the case-rate table
    /// prices them again (as the opening does). Without a saved computation the values are a fresh
    /// claim's (stamp -1).
    void load(const QString& key);

    // The readers of a saved computation, shared by load() and the screens' opening (which calls them
    // one by one, in its own order, and shows what they answer).
    /// The claim's row as the opening reads it: UserID, ChangeStamp, PTB, isMaximize, isCataract,
    /// FirstICDRVS, SecondICDRVS; no row without a saved computation.
    static db::Recordset readSavedRow(const QString& key, const QString& caller);
    /// The saved case type, credit-memo number and operation size (Medic_GetMemberCaseType); no row
    /// without a saved case type.
    static db::Recordset readMemberCaseType(const QString& key);
    /// The saved doctors' lines (Medic_GetDoctorPF).
    static db::Recordset readDoctorFees(const QString& key);
    /// The change stamp of a saved computation row (its ChangeStamp column), -1 without a row.
    void takeStamp(const db::Recordset& savedRow);
    /// The credit memo's amounts saved with the claim, kept for the next save; nothing without a memo.
    void loadCreditMemo(const QString& key);

    /// The check before any question or write (FormOptions::sharesWithinActualCheck): the first category
    /// whose insurer's share exceeds its actual charge.
    std::optional<Failure> sharesWithinActual() const;
    /// The first check that refuses the save, in the system's order: an endorsed account, then (on the
    /// patient's own claim) an unpaid bill.
    std::optional<Failure> checks() const;
    /// An endorsed account (invoiced and not opened for adjustment) is not adjusted (the save, the manual allocation).
    std::optional<Failure> endorsedAccount() const;
    /// The patient's own claim while the bill is unpaid (a package claim or a company account goes on).
    std::optional<Failure> unpaidBill() const;

    /// The computation log's remark: a first computation, a recomputation by the user who saved the last
    /// one, or by another user (`savedBy`, kept in ActualUserID).
    QString computedLogRemark(bool saved, const QString& savedBy) const;
    /// The computation log on its own, for a save that a check refused or that failed.
    void writeComputedLog();

    /// The rows of the save, in the system's order, inside `t` (opened with Transaction::Allocation):
    /// the stamp checked against the locked row, then each step. Raises DbError (nothing of it stays
    /// once the transaction rolls back) when another workstation saved the computation meanwhile.
    /// Answers the change stamp it wrote: once `t` committed, the caller's values are at that stamp
    /// (values.stamp), so that a screen left open saves again as the last writer.
    int save(db::Transaction& t);

    /// The tentative Parts III and IV: the values on the screen (unsaved) as the user's work row of
    /// Medic_DumpActual, under the admission's key and hospital number and the RVS caption as shown.
    void writeTentative(const QString& key, const QString& hospitalNumber, const QString& rvsCaption);

    /// The computation the claims library's path writes on the claim's row, with the claim's flags in one
    /// statement: hospital number, the twelve amounts (room and board 0 on the visit), saver, late code,
    /// patient type, units and the RVS label as shown.
    database::computed::ComputedAmounts computedAmounts() const;

    /// The claim's compensable items were distributed (the distribution dialog's amounts).
    bool distributed() const;

    /// The late code of the save: 2 when late and the installation marks late submissions (or, on the
    /// visit, when the hospital does not claim it), else 1.
    int lateCode() const;

private:
    // the save's steps
    struct Locked {
        int stamp = -1;
        bool saved = false;
        QString savedBy;
        QVariant savedAt;
        /// The stamp this save writes.
        int nextStamp() const { return (stamp > 0 ? stamp : 0) + 1; }
    };
    Locked lockRow();
    void computedLog(const Locked& row);
    void actualComputation();
    void claimFlags(const Locked& row);
    void splitCaseFlags();
    void qualityObjective();
    void caseTypeAndCreditMemo();
    void memberTypeAndLateSubmission();
    void doctorLinesRemoved();
    void statementOfAccount();
    /// The case-rate codes as the boxes show them.
    void codesAsShown();
    /// The codes the case-rate search picked in this opening; a slot not picked is left out.
    database::computed::CaseRateCodePair pickedCodes() const;
    void admissionFlags();
    void doctorsFees();
    void packageStatement();
    void auditLine();

    FormOptions options_;
    ComputationOptions clients_;
};

}  // namespace computation
