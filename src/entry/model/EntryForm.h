// The claim entry form without widgets: the values of one claim's Claim Form 2 data as the entry
// screens hold them, the checks before a save or print, and the save as named steps in their order.
// The screen builds the controls, copies them into the values (and back), runs its handlers and
// shows the messages; everything it writes goes through this model. docs/entry.md.
#pragma once

#include "ClaimsData.h"
#include "ComputedAmountsData.h"
#include "Money.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <optional>

namespace db {
class Transaction;
}

namespace entry {

/// What differs between the entry screens (the all-case-rates screen now; the new-format, old-format
/// and direct-filing screens later) and between the hospitals' variants of one screen. A later screen
/// is a set of these options over the same model, never a copy of it.
struct EntryOptions {
    // ---- grid geometry
    /// Diagnosis rows (from 1) that reach Claim Form 2's diagnosis save; later rows keep only their
    /// diagnosis and ICD-10 code (the claim store's list).
    int diagnosisRowsSaved = 20;
    /// Rows of the fixed doctors grid handed to the claim store, by kind, in rank order.
    QVector<int> physicianRows{1, 5};
    QVector<int> surgeonRows{2, 6, 10, 14};
    QVector<int> anesthesiologistRows{4, 8, 12, 16};
    // ---- placement tables (loading a new claim's doctors into the fixed grid)
    struct Placement {
        QString type;  // the doctor list's type code ("S2", "A4" …)
        int position;  // the doctor's position within its kind (1 = first)
        int row;       // the fixed grid's row
    };
    /// In-patient placement of a listed doctor by type and position; a type not here places by kind.
    QVector<Placement> inPatientPlacement;
    /// The placement of the doctors grid's reload from the claim's doctor list (Update Order).
    QVector<Placement> doctorListPlacement;
    // ---- formats of the amounts the screen shows
    QString storedAmountFormat = QStringLiteral("#########0.00");
    QString newAmountFormat = QStringLiteral("########0.00");
    QString feeFormat = QStringLiteral("########0.00");
    // ---- client variants (read from the installation's client code when the options are made)
    bool admittingTypeByFocusOnly = false;  // the admitting type's check gives the focus, no message
    bool handOverDischargeTime = false;     // the discharge picker takes the time picker's time
    bool qualityObjectiveTrail = false;     // the save writes step 3 of the quality-objective trail
    bool askUnprintedList = false;          // the print asks to take the claim off the unprinted list
    bool transmittalCategory = false;       // the member's transmittal category is kept with the claim
    bool showStoredMemberType = false;      // after a save the member type list shows the type now stored
    bool payOptions = false;                // the pay and pay-to frames are shown
    bool packageTotalRow = false;           // a package claim's charges total row reads "TOTAL"
    bool admissionTimeOpen = false;         // an in-patient's admission time may be changed
    bool cashMedicinesOutOfTotal = false;   // "Cash Meds" ticked leaves outside purchases out of the total
    bool feesAddUp = false;                 // a doctor's actual fee is the sum of the two shares
    bool stayDischargeTime = false;         // a stored in-patient's discharge time picker takes the stored discharge's
    bool attendingServicesAsStay = false;   // a new admission's attending doctor's services read the stay's dates
    bool noHistoryDiagnosis = false;        // the final diagnosis is not read from the patient history
    bool historyDiagnosisOldSplit = false;  // the history's final diagnosis splits by the older rule
    bool codedDiagnosesWithRvs = false;     // the coded diagnoses bring their RVS code and description
    bool consentDateEmpty = false;          // the consent date starts empty
    // ---- what differs between the screens (the new-format screen's values in brackets)
    bool trimLastDiagnosisText = false;  // the splits trim the last part's text [true]
    bool patientFeeMakesActual = false;  // Enter in a doctor's patient share makes Actual the sum [true]
    QString chargesTotalFormat = QStringLiteral("######0.00");  // the charges total row ["#######.##"]
    // ---- client variants of the new-format screen
    bool dischargeOpen = false;                 // an in-patient's discharge date and time may be changed
    bool visitDischargeTimeOpen = false;        // a visit's discharge time may be changed
    bool storedDischargeWins = false;           // a stored discharge after the admission stays (not the hospital's)
    bool historyBeforeStoredDiagnoses = false;  // the medical records' diagnoses first, the stored ones over them
    bool medicalRecordsCodesOnly = false;       // the medical-records command copies only the codes
    bool medicalRecordsRereadHistory = false;   // the medical-records command reads the patient history again
    // ---- the save of the screens before the all-case-rates period
    /// Which lists of steps a save and a print run.
    enum class Steps { AllCaseRates, NewFormat, OldFormat, DirectFiling };
    Steps saveSteps = Steps::AllCaseRates;
    /// Rows of the fixed doctors grid the screen's own statements save: the physicians past the ones
    /// the claim store takes [9, 13] and the cardiologists [3, 7, 11, 15].
    QVector<int> physicianInfoRows;
    QVector<int> cardiologistInfoRows;
    /// A Claim Form 2 print of variant "#2" or "#3" leaves IsMaternityPackage as an earlier print set
    /// it [true]; the all-case-rates screen clears it (a value of an earlier print would print a wrong
    /// form).
    bool otherVariantsKeepMaternity = false;

    // ---- the old-format screen (the other screens' values in brackets)
    /// The kinds of one rank of the fixed doctors grid in row order (1 physician, 2 surgeon,
    /// 3 cardiologist, 4 anesthesiologist) and its ranks [P, S, C, A × 4].
    QVector<int> doctorRankKinds{1, 2, 3, 4};
    int doctorRanks = 4;
    /// Physicians a listed doctor's position places where the table names no row [4].
    int listedPhysicianRanks = 4;
    bool diagnosisCodeNeedsOpening = false;  // the codes split takes a code only after a "(" [false]
    bool codedDiagnosesJoinTexts = false;    // a coded diagnosis past the texts joins the row before's code
    bool dischargeTimeOpen = false;          // the discharge time may be changed, for either kind of claim

    // ---- the direct-filing screen (the other screens' values in brackets)
    /// The doctors grid's rows are the hand-over's rows of each kind (physicianRows, surgeonRows,
    /// anesthesiologistRows) rather than ranks of doctorRankKinds [false].
    bool doctorRowsByKind = false;
    bool ageAsTyped = false;  // the age goes to the claim store as typed, also on the old format ["15 D" is "0"]
    bool anesthesiologistDateWhenFilled = false;  // an empty date cell keeps a stored anesthesiologist's date

    /// The all-case-rates screen, with the variants of the installation's client.
    static EntryOptions allCaseRates();
    /// The new-format screen (admissions from the forms date to the day before the all-case-rates
    /// date), with the variants of the installation's client.
    static EntryOptions newFormat();
    /// The old-format screen (confinements before the forms date): physicians, surgeons and
    /// anesthesiologists × 5, with the variants of the installation's client.
    static EntryOptions oldFormat();
    /// The direct-filing screen (claims the member files directly, new ones included): physicians,
    /// surgeons and anesthesiologists on ten rows, five diagnoses, with the variants of the client.
    static EntryOptions directFiling();
};

/// Which command the clerk gave: the checks and the steps differ.
enum class Command { Save, Print, PrintWaiver };

/// One row of the diagnosis grid (its columns 1 to 9).
struct DiagnosisRow {
    QString diagnosis, icdCode, rvsCode, relatedProcedures, operationDate;
    /// The laterality cells Left, Right, Both, None: "X" marks one.
    std::array<QString, 4> laterality;
    /// The laterality letter Claim Form 2 stores ("L", "R", "B", "N"; "" when none is marked).
    QString lateralityCode() const;
    bool hasProcedureDetails() const;
};

/// One row of a doctors grid (the fees as the cells hold them: a cell is read by its leading number).
struct DoctorRow {
    QString specialization;  // the new grid's column 0 ("Surgeon" …)
    QString code, services, datePerformed;
    Money actual, philHealth, patient;
};

/// The charges of one category: actual charges, hospital claim, patient claim.
struct ChargeRow {
    Money actual, hospital, patient;
};

/// Every value of the screen that a check reads or a save writes.
struct EntryValues {
    // ---- the claim and the patient
    QString key;              // the program's current claim key
    QString admissionNumber;  // txtPatInfo0
    QString hospitalNumber;   // txtPatInfo1
    QString lastName, firstName, middleName, street, barangay, zipCode;
    QString age;          // as shown ("41", "10D", "3 M")
    QString patientPin;   // txtPatInfo10, as typed
    QDateTime admitted;   // the admission date at the admission time picker's time
    QDate dischargeDate;  // the date picker (the empty date 01/01/1900 included)
    QTime dischargeTime;
    QString sex;           // "M", "F"
    QString relationship;  // "", "S", "C", "P"
    QString condition;     // "", "D", "E"
    QString caseCode;      // "O", "I", "C", "D" or ""
    bool ptb = false;
    QString confinementDays;  // the days box, as typed
    // ---- the member and the employer
    QString memberNumber;      // as typed
    int memberTypeIndex = -1;  // the member type list's choice
    QStringList memberTypeNames;
    QString memberLastName, memberFirstName, memberMiddleName, memberStreet, memberBarangay, memberZipCode;
    QDate memberBirthDate;  // the birth date picker (no date for the empty date)
    QDateTime memberBirth;  // the member file's birth date, as load() read it
    QString memberPlace;    // txtMember4: the member file's province
    QString memberSex;      // "M", "F"
    QString employerNumber, employerName, employerAddress;
    QString admittingTypeCode, admittingTypeDescription;
    QString transmittalOption;  // "E", "P" or "" (the transmittal category frame's first two options)
    QString packageId;          // the package id list's text, as shown
    QString trackingNumber;     // the online member check's number the claim's row could not yet take
    // ---- referral, disposition, accommodation
    bool referred = false, notReferred = false;
    QString referredAccreditationCode, referredHCIName;
    int disposition = -1;  // 0 improved … 4 expired, 5 transferred/referred
    QString referringHCI, referringHCIAddress, referralReason;
    bool privateAccommodation = false;
    // ---- diagnoses, codes
    QString admittingDiagnosis;
    QVector<DiagnosisRow> diagnoses;  // grid rows 1, 2 …
    QString illnessCode, rvs, firstCaseRate, secondCaseRate, firstCaseRateAddOn, secondCaseRateAddOn;
    // ---- charges
    std::array<ChargeRow, 5> charges;  // room and board, drugs, others, O.R., outside
    QString outsideDrugs, outsideLab;  // the outside purchases' boxes, as typed
    std::array<bool, 3> paidBy{}, doctorsPaidBy{};
    bool cashMedicines = false;
    QString footerRemarks;
    // ---- doctors
    QVector<DoctorRow> fixedDoctors;  // the fixed grid, rows 1 … (index 0 is row 1)
    QVector<DoctorRow> doctors;       // the specialization grid, rows 1 …
    // ---- special consideration
    std::array<bool, 9> procedures{};
    std::array<QString, 9> procedureDates;
    QString zBenefit, laboratoryNumber, filterCardNumber, ntpCardNumber, hearingRegistryCardNumber;
    // the pickers as they hold them (the empty date 01/01/1900 and earlier is stored as no date)
    std::array<QDateTime, 5> animalBiteDates;
    std::array<QDateTime, 4> maternityDates;
    std::array<bool, 9> essentialNewbornCare{};
    QString tbDotsPhase;  // "I" intensive, "M" maintenance, ""
    std::array<bool, 3> newbornCare{};
    QString newbornPackage;  // the stored newborn care package code ("ABH", "E", …) as loaded
    QDateTime lastMenstrualPeriod;
    std::array<QString, 3> cataract;
    std::array<QDateTime, 2> cataractExpiry;
    QString rightEar, leftEar;  // the hearing results' letters ("P", "R", "X")
    // ---- consent
    QDateTime consentSigned;
    QString consentRelationship, consentRelationshipText, consentReason, consentReasonText, consentThumbmark,
        consentSignedBy, consentRepresentative;
    // ---- marks
    bool refiled = false;
    int pbef = 2;  // 1 yes, 0 no, 2 none
    bool pbefAnswered = false;
    // ---- direct filing
    QString directReason;  // the direct-filing reason, as typed
    bool tbDots = false;   // the TB-DOTS option "Yes"
};

/// The first check that fails: its message (none for a check that only gives the focus), the red
/// mark and the field to focus, both by the control's objectName, and the tab that holds the field.
struct Failure {
    QString message;
    QString mark;
    QString focus;
    int tab = -1;
    /// The title and icon of the message: the field checks have none; the later checks say "MESSAGE".
    bool titled = false;

    /// A refusal: the message and the red mark.
    static Failure refusal(const QString& message, const QString& mark) { return {message, mark, {}, -1, false}; }
    /// A check that only gives the focus to `field` on tab `tab`.
    static Failure focusOn(const QString& field, int tab) { return {{}, {}, field, tab, false}; }
    /// A message titled "MESSAGE" (the checks after the re-validation); `mark` painted by the screen's own rule.
    static Failure titledMessage(const QString& message, const QString& mark = {}) {
        return {message, mark, {}, -1, true};
    }
};

/// A message of a step that failed without stopping the save (shown once the save is over).
struct Notice {
    QString text;
    QString title;
};

/// The save's steps, named; the numbers of the system's statements in brackets.
enum class Step {
    HandOver,                     // the screen's values to the claim store (its member type, the case code)
    StoreClaim,                   // the claim store's own save
    Diagnoses,                    // Claim Form 2's diagnosis rows
    ConfinementInfo,              // referral, procedures, packages, newborn care … and the paid-by marks
    Doctors,                      // the specialization grid's doctors
    Consent,                      // the consent (its failure is a notice)
    FooterRemarks,                // the footer remarks (its failure is a notice)
    DischargeDate,                // [S1] switch 4: the claim's discharge
    QualityObjective,             // [S2]
    CashMedicines,                // [S3]
    IllnessCode,                  // [S4]
    CaseRateCodes,                // [S5]
    ComputationAddOns,            // [S6]
    ClaimAddOns,                  // [S7]
    Form1MemberNumber,            // [S8]
    Refiled,                      // [S9]
    MemberSexByNumber,            // [S10]
    Pbef,                         // [S11]
    PatientDays,                  // [S12]
    MemberSex,                    // [S13]
    OwnPin,                       // [S14]
    UsedMemberNumber,             // [S15]
    NewbornHearing,               // [S16]
    AuditUpdated,                 // [S17]
    OwnPinChangeLog,              // [S18]
    UsedMemberNumberChangeLog,    // [S19]
    AdmittingDiagnosis,           // [S20]
    AdmittingDiagnosisChangeLog,  // [S21]
    AdmittingDiagnosisAudit,      // [S22]
    TransmittalCategory,          // the member's transmittal category (client option)
    DiagnosisRows,                // the new format's own record of diagnosis rows 6 to 20 (texts and codes)
    PhysicianInfo,                // the new format's physicians past the claim store's (their grid rows)
    CardiologistInfo,             // the new format's cardiologists (their grid rows)
    PackageId,                    // the computation's package id
    RegisterPrint,                // the claim store's print register
    MarkPrinted,                  // off the unprinted list (when the clerk said so)
    AuditGenerateReport,
    AuditPrint,
    DirectKey,     // a direct filing: the key the claim store saved it under (a new one's allocated key)
    DirectReason,  // a direct filing: its reason and its direct-filing key (DirectIdnum)
    TBDotsFlag,    // a direct filing: the TB-DOTS flag
};

/// The claim entry form of one claim.
/// The claim's row and its computation's row as one opening of the all-case-rates screen reads them:
/// each row read once, its parts handed to the loaders that show them (none: no such row).
struct OpeningRows {
    std::optional<database::claims::EntryRow> claim;
    std::optional<database::computed::EntryComputation> computation;
    static OpeningRows read(const QString& key);
};

class EntryForm {
public:
    explicit EntryForm(EntryOptions options = EntryOptions::allCaseRates());

    EntryValues values;
    const EntryOptions& options() const { return options_; }

    /// The stored values of claim `key` the screen's load reads beside the claim store's: the Claim
    /// Form 1 member number, the member and the employer, the filed and transmittal marks, the footer
    /// remarks, the computation's case-rate codes. Writes nothing.
    void load(const QString& key);
    /// The same, the claim's and the computation's rows taken from the opening's one read of them.
    void load(const QString& key, const OpeningRows& rows);
    /// The claim's confinement information (referral, disposition, procedures, packages, newborn care,
    /// hearing results) and the computation's paid-by marks and outside purchases. Writes nothing.
    void loadConfinementInfo(const QString& key);
    void loadConfinementInfo(const QString& key, const OpeningRows& rows);
    bool hasConfinementInfo = false, hasComputation = false;
    /// The claim's consent: the date signed (the server's now when none is stored), the codes and texts.
    /// `now`: the server's time the caller has just read (invalid: read here when needed).
    void loadConsent(const QString& key, const QDateTime& now = QDateTime());
    void loadConsent(const OpeningRows& rows, const QDateTime& now);
    bool hasConsent = false;

    /// What load() found: a Claim Form 1 row, the member, the employer, the case-rate codes, the tags;
    /// the filed flag and the transmittal tag.
    bool hasForm1 = false, hasMember = false, hasEmployer = false, hasCaseRateCodes = false, hasTags = false;
    bool filed = false, transmitted = false;

    /// The field checks before the supervisor's re-validation, in their order: the first that fails.
    std::optional<Failure> checks(Command command) const;
    /// The checks after the re-validation (the confinement days on a save, the PBEF answer).
    std::optional<Failure> checksAfterValidation(Command command) const;
    /// The diagnosis rows past the ones saved in full that hold procedure details (grid row numbers).
    QStringList rowsNotSavedInFull() const;

    /// The steps of a save or a print of the all-case-rates screen, in the system's order.
    static const QVector<Step>& steps(Command command);
    /// The steps of a save or a print under this form's options (EntryOptions::saveSteps).
    const QVector<Step>& stepsFor(Command command) const;
    /// The steps of a save or a print of the old-format screen (EntryOptions::Steps::OldFormat).
    static const QVector<Step>& oldFormatSteps(Command command);
    /// Runs the steps of `command` inside the caller's transaction. `markPrinted`: the print takes the
    /// claim off the unprinted list. Raises the first failure; notices() holds the steps that failed
    /// without stopping it; storeSaved() says whether the claim store's save had gone through.
    void save(db::Transaction& t, Command command = Command::Save, bool markPrinted = false);
    /// One step of `command` (save() runs them all in order).
    void run(Step step, Command command);
    bool storeSaved() const { return storeSaved_; }
    const QList<Notice>& notices() const { return notices_; }
    /// The member type index the claim holds once the claim store saved it (showStoredMemberType;
    /// -1: not read).
    int storedMemberTypeIndex() const { return storedMemberType_; }

    /// The diagnosis rows as Claim Form 2 prints them (20 rows of diagnosis, code, RVS, procedures,
    /// date, laterality), as the diagnosis step leaves them.
    std::array<std::array<QString, 6>, 20> diagnosisRowFields() const;

private:
    // the loads on the rows read (by their own reads, or by the opening's one read of each row)
    void loadWith(const QString& key, const std::optional<database::claims::EntryMarks>& marks,
                  const std::optional<database::computed::CaseRateCodes>& codes);
    void loadConfinementWith(const QString& key, const std::optional<database::computed::PaymentOptions>& actual);
    void loadConsentWith(const std::optional<database::claims::Consent>& consent, const QDateTime& now);
    void handOver();
    void saveDiagnoses();
    void saveConfinementInfo();
    void saveDoctors();
    void saveConsent();
    void saveFooterRemarks(const QString& key);
    void saveDiagnosisRows();
    void saveDoctorInfo(const QString& procedure, const QVector<int>& rows);
    void statement(Step step, const QString& key);
    void directStatement(Step step);
    static const QVector<Step>& directSteps(Command command);
    QString sqlKey(Step step, Command command) const;

    EntryOptions options_;
    bool storeSaved_ = false;
    bool markPrinted_ = false;
    int storedMemberType_ = -1;
    QList<Notice> notices_;
};

/// The Claim Form 2 layout of a print and the IsMaternityPackage it leaves: `maternity` holds the
/// value before the print and is set for "#1" (the box ticked); for "#2" and "#3" the screen's
/// `otherVariantsKeepMaternity` keeps it, else it is cleared.
int form2Layout(const EntryOptions& options, bool prePrinted, int variant, bool maternityTicked, bool& maternity);

/// A "Date Performed" cell as a date ("mm/dd/yyyy", or written with the month's name: "March 5, 2008"):
/// empty gives no date; a text that is no date is refused (row `row`).
QDate performedDate(const QString& cell, int row);

/// The Claim Form 2 layout of the print options: paper pre-printed or plain, variant 0 "#1", 1 "#2",
/// anything else "#3", the maternity box (read for "#1" only). `maternity` is the value the print
/// gives IsMaternityPackage: set for "#1", left empty (the value stays as it was) otherwise.
int form2Layout(bool prePrinted, int variant, bool maternityTicked, std::optional<bool>& maternity);

/// What the online member check came to: the tracking number it gave (without dashes) and whether
/// it is stored on the claim's row, or why no number came.
struct MemberCheckOutcome {
    QString trackingNumber;      // empty when the check gave none
    bool stored = false;         // false with a number: the claim has no row yet (it was never saved)
    QString reason;              // when no number came
    bool answeredEmpty = false;  // the check answered a number without digits, taken as the empty one
};
/// The direct-filing key of a claim (DirectIdnum): the trimmed key with "D" appended, or the key itself
/// when it already ends in a capital "D" ("12345" gives "12345D", "777D" stays "777D").
QString directIdnum(const QString& key);

}  // namespace entry
