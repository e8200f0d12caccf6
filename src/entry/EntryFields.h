// The member, employer and zip-code look-ups every entry screen shares: the boxes filled from the
// claim store's member and employer records, the zip codes' place names, the searches by list. Each
// screen hands its boxes over and keeps its own focus flags (docs/entry.md, "The shared grids and rules").
#pragma once

#include "Money.h"

#include <QString>

#include <algorithm>
#include <array>
#include <exception>
#include <functional>

class GridEntry;
class QCheckBox;
class QDateTime;
class QComboBox;
class QDateTimeEdit;
class QFocusEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class QObject;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace comp {
class PatientRecord;
}
namespace entry {
class EntryForm;
struct EntryOptions;
struct EntryValues;
struct MemberCheckOutcome;
}  // namespace entry

namespace comp {
class ClaimStore;
class PatientRecord;
}  // namespace comp
namespace entry {
struct EntryValues;
}

namespace entryfields {

/// The member and employer boxes of an entry screen.
struct MemberBoxes {
    QLineEdit* number = nullptr;
    std::array<QLineEdit*, 9> member{};  // 0 last name, 1 street, 2 barangay, 3 zip code, 4 place, 5 employer's
                                         // name, 6 employer's address, 7 first name, 8 middle name
    QLineEdit* employerNumber = nullptr;
    QDateTimeEdit* birthDate = nullptr;
    QPushButton* memberList = nullptr;
    QPushButton* employerList = nullptr;
};

/// The place name of a zip code into `place` when the zip code is known; true then.
bool showPlaceName(const QString& zipCode, QLineEdit* place);
/// A changed zip code names its place; an empty one empties it; an unknown one leaves it.
void zipCodeChanged(QLineEdit* zipCode, QLineEdit* place);
/// The boxes from the claim store's member (the one a look-up found): the place name the member
/// file's province, or with `placeFromZipCode` the zip code's (left as it is when unknown); with
/// `employerNumber` the employer's number too.
void showMember(const MemberBoxes& b, bool employerNumber, bool placeFromZipCode);
/// The employer boxes from the claim store's employer.
void showEmployer(const MemberBoxes& b);
/// Empties the member's name and address and the employer (boxes 0 to 6); with `numbers` the member
/// and employer numbers too.
void clearMember(const MemberBoxes& b, bool numbers);

/// The member by the number typed: found, its boxes filled (the place from the zip code) and with
/// `moveFocus` the focus on the employer number; not found, with `moveFocus` the focus on the birth
/// date, and unless the patient is the member (`self`) the name and address emptied. True when found
/// (the caller then sets its employer-number flag when the focus moved).
bool lookUpMember(const MemberBoxes& b, bool moveFocus, bool self);
/// A focus change among the screen's own controls (not the window losing the focus to a message,
/// a menu or another window): the leaving of a box that its validation follows.
bool movesWithinScreen(const QFocusEvent* e);
/// The member search on the member type of list entry `typeIndex` (the first type when none); a pick
/// fills the boxes without moving the focus; a cancel gives the focus back to the button.
void searchMember(const MemberBoxes& b, int typeIndex);
/// Enter in the employer number: with a number, the employer (found: its boxes, the focus on the
/// address; not found: name and address emptied, the focus on the name). The caller sets its flag.
void employerNumberEntered(const MemberBoxes& b);
/// The employer list: a pick fills the employer boxes; a cancel gives the focus back to the button.
void searchEmployer(const MemberBoxes& b);
/// Enter in the member's zip code: its place, else the zip search; then the focus on the employer
/// number (the caller sets its flag).
void memberZipEntered(const MemberBoxes& b);
/// The member's zip search (it starts empty): a pick sets the zip code and its place.
void searchMemberZip(const MemberBoxes& b);

/// The patient is the member: each empty member box takes the patient's (last name, street,
/// barangay, zip code, place, first and middle name; `patient` the header's boxes 0 to 9).
void copyPatientIntoMember(const MemberBoxes& b, const std::array<QLineEdit*, 10>& patient);

// ---------------------------------------------------------------- the patient header

/// The patient header of an entry screen: the patient boxes, the stay's pickers, the option groups,
/// the days, the member type list, the admitting type and the transmittal category.
struct HeaderBoxes {
    /// 0 admission number, 1 hospital number, 2 last name, 3 street, 4 barangay, 5 zip code, 6 place,
    /// 7 age, 8 first name, 9 middle name, 10 the patient's PIN (none on the screens without it).
    std::array<QLineEdit*, 11> patient{};
    QDateTimeEdit* admitted = nullptr;
    QDateTimeEdit* admittedTime = nullptr;
    QDateTimeEdit* discharged = nullptr;
    QDateTimeEdit* dischargedTime = nullptr;
    QRadioButton* male = nullptr;
    QRadioButton* female = nullptr;
    std::array<QRadioButton*, 4> relationship{};  // Self, Spouse, Child, Parent
    QGroupBox* conditionFrame = nullptr;
    std::array<QRadioButton*, 2> condition{};  // discharged, expired
    std::array<QRadioButton*, 4> caseType{};   // A, B, C, D
    QRadioButton* ptbYes = nullptr;
    QRadioButton* ptbNo = nullptr;
    QLineEdit* days = nullptr;
    QComboBox* memberType = nullptr;
    QLineEdit* admittingCode = nullptr;
    QLineEdit* admittingDescription = nullptr;
    QGroupBox* transmittalFrame = nullptr;
    std::array<QRadioButton*, 3> transmittal{};  // employed, individually paying, self-employed or indigent
};

/// The codes of the header's options: sex "M"/"F", relationship "" (Self) "S" "C" "P", condition
/// "D"/"E", case "O" "I" "C" "D" ("" when none is chosen), PTB "Yes".
QString sexCode(const HeaderBoxes& h);
QString relationshipCode(const HeaderBoxes& h);
QString conditionCode(const HeaderBoxes& h);
QString caseCode(const HeaderBoxes& h);
bool ptbChosen(const HeaderBoxes& h);
/// A relationship code's name ("S" "Spouse", "C" "Child", "P" "Parent"; else "").
QString relationshipName(const QString& code);
/// A case code's letter ("O" "A", "I" "B", "C" and "D" themselves; else "").
QString caseLetter(const QString& code);

/// The option codes as the entry screens name them (`GetSex` … `GetCaseString`), for a screen that
/// answers its header's boxes (`headerBoxes()`, EntryControls.h): the screen derives from
/// `HeaderCodes<Screen>`.
template <class Screen>
class HeaderCodes {
public:
    QString GetSex() const { return sexCode(boxes()); }
    QString GetRelationship() const { return relationshipCode(boxes()); }
    QString GetCondition() const { return conditionCode(boxes()); }
    QString GetCase() const { return caseCode(boxes()); }
    bool GetPTB() const { return ptbChosen(boxes()); }
    static QString GetRelString(const QString& code) { return relationshipName(code); }
    static QString GetCaseString(const QString& code) { return caseLetter(code); }

private:
    HeaderBoxes boxes() const { return static_cast<const Screen&>(*this).headerBoxes(); }
};

/// A text box of one line or of several, for the readings and fillings that serve both (the admitting
/// diagnosis takes several lines on the old-format screen, one on the others).
class TextBox {
public:
    TextBox(QLineEdit* box) : line_(box) {}
    TextBox(QPlainTextEdit* box) : lines_(box) {}
    QString text() const;
    void setText(const QString& text) const;

private:
    QLineEdit* line_ = nullptr;
    QPlainTextEdit* lines_ = nullptr;
};

/// The header's and the member tab's values as the form model saves them (every entry screen
/// reads them the same way; the PIN and the admitting type only where the screen has their boxes).
void readHeader(const HeaderBoxes& h, const MemberBoxes& m, entry::EntryValues& v);
/// The diagnosis, charges and doctors tabs' values as the form model saves them: the admitting
/// diagnosis, every diagnosis row (text and code), the charges rows 1 to 5 (amounts read whole) and
/// every doctors row.
void readClaimTabs(TextBox admittingDiagnosis, const GridEntry* diagnoses, const GridEntry* charges,
                   const GridEntry* doctors, entry::EntryValues& v);

/// A new claim's admission (`inPatient`) or visit from the hospital's records; null when there is none.
comp::PatientRecord* openPatientRecord(const QString& key, bool inPatient);
/// A new claim's numbers and admission from the hospital's record: boxes 0 and 1, the admission pickers.
void showAdmission(const HeaderBoxes& h, const comp::PatientRecord& record);
/// A new claim's patient from the hospital's record: name, address, sex; no relationship chosen; the
/// condition (an admission's "4" expired, else discharged; a visit's discharged, its frame disabled).
void showPatient(const HeaderBoxes& h, const comp::PatientRecord& record, bool inPatient);
/// A stored claim's patient name and address from the claim store (the claim it opened).
void showStoredPatient(const HeaderBoxes& h);
/// A stored claim's numbers and stay (the claim store's current claim): boxes 0 and 1, the admission
/// date; a confinement's admission time and its discharge as entrysupport::shownStoredDischarge shows
/// it (`storedDischargeWins`, `now` asked for the server's time there only); a visit's by
/// showStoredVisitStay.
void showStoredAdmission(const HeaderBoxes& h, const QString& key, bool inPatient, bool storedDischargeWins,
                         bool storedDischargeTime, const std::function<QDateTime()>& now);
/// A stored visit's stay (the claim store's current claim): the admission time (a visit stored at noon
/// shows the admission system's time, when it has one) and the discharge (the empty date or none
/// readable: the visit's date, the time left), its time the stored date's, or with
/// `storedDischargeTime` the store's discharge time.
void showStoredVisitStay(const HeaderBoxes& h, const QString& key, bool storedDischargeTime);
/// A stored claim's patient (showStoredPatient), member type, sex, relationship, condition (a visit's
/// frame enabled), case, PTB and age from the claim store's current claim.
void showStoredHeader(const HeaderBoxes& h, bool inPatient);
/// The claim's member `number` opened in the claim store: found, its boxes (the place as the member
/// file gives it; with `employerNumber` the employer's number too); otherwise the boxes emptied, with
/// `clearNumbers` the numbers too.
void showClaimMember(const MemberBoxes& b, const QString& number, bool employerNumber, bool clearNumbers);
/// A stored claim's diagnoses: the admitting diagnosis (a confinement's empty one the admission's),
/// then a confinement shows every stored diagnosis (the grid grows) and a visit its first five.
/// `history` fills the grid from the patient's history: on a confinement first when `historyFirst`,
/// on a visit with no stored diagnosis in place of the list.
void showStoredDiagnoses(TextBox admittingDiagnosis, GridEntry* diagnoses, const QString& key, bool inPatient,
                         bool historyFirst, const std::function<void()>& history);
/// The claim's RVS (and, when `found`, its illness code) from the case-rate tables into the boxes
/// (entrysupport::rvsInfo); nothing when there is none.
void showRvsInfo(QLineEdit* illnessCode, QLineEdit* rvs, const QString& key, bool found);
/// The saved computation's case type and PTB flag into the options (the stored "N" selects "Yes").
void showComputedCase(const HeaderBoxes& h, const QString& caseType, const QString& ptbFlag);
/// The member's relationship of the claim's relationship record, when there is one (any other code,
/// the empty one included, is Self).
void showStoredRelationship(const HeaderBoxes& h, const QString& key);

/// The member type list filled afresh from the member types (no choice signalled while it fills), then
/// the first type chosen, signalled as the user's choice is.
void fillMemberTypes(QComboBox* memberType);

/// The transmittal category frame for a member type: shown captioned "TYPE - Transmittal Category"
/// (`caption` the list's text) for SSS ("Self Employed") and GSIS ("Indigent"), hidden for any other.
void showTransmittalFrame(const HeaderBoxes& h, const QString& caption, const QString& memberType);
/// The claim's stored transmittal category chosen in the frame ("E", "P", "S" or "I"; else nothing).
void loadTransmittalCategory(const HeaderBoxes& h, const QString& key);

/// The confinement days' red mark: an empty days box (trailing blanks ignored) paints `frame` and
/// `caption` red and answers false; otherwise both are cleared and the answer is true.
bool markConfinementDays(QLineEdit* days, QGroupBox* frame, QLabel* caption);

/// A tab's first field takes the focus (tab 0 the member number, 1 the admitting diagnosis, 2 the
/// charges grid, 3 the doctors grid), unless `skipOnce` is set (loading's own tab change): then
/// `skipOnce` is cleared and the focus stays.
void focusTabField(bool& skipOnce, int tab, QLineEdit* memberNumber, QWidget* admittingDiagnosis, GridEntry* charges,
                   GridEntry* doctors);
/// Enter in the admitting diagnosis: the diagnosis grid takes the focus; the screen's Tab, which follows
/// the box's own Enter, then reaches the grid (what the grid does with a Tab is the grid's own).
void admittingDiagnosisEntered(GridEntry* diagnoses);

// ---------------------------------------------------------------- after a save

/// The notices of a save or print (the steps that failed without stopping it), each in its box.
void showNotices(const entry::EntryForm& form);
/// A save that failed: when the failure came after the claim store's own save (`storeSaved`, which the
/// rollback undid) the store reads the claim again, so that it answers what is stored and keeps the
/// stamp it held before (a refusal of the store itself leaves it as it was, so that saving again is
/// refused again); the member type list back to the typed choice.
void restoreAfterFailedSave(QComboBox* memberType, int typeIndex, bool storeSaved);

// ---------------------------------------------------------------- Claim Form 2

/// The print options of an entry screen.
struct PrintBoxes {
    QRadioButton* payToDoctor = nullptr;      // "Pay to the Doctor" (else "Pay to the Chief")
    QRadioButton* pay = nullptr;              // "PAY" (else "SERVICE")
    QCheckBox* trackingNumber = nullptr;      // "w/ Tracking Number"
    QRadioButton* prePrinted = nullptr;       // "Pre-printed" (else "Printed")
    std::array<QRadioButton*, 3> variants{};  // "#1", "#2", "#3"
    QCheckBox* maternity = nullptr;           // "Maternity Care Package"
    QCheckBox* hideDoctor = nullptr;
    QLabel* status = nullptr;
    QGroupBox* frame = nullptr;  // the print options' frame, hidden after the print
};
/// Claim Form 2 of the claim `key` printed after its saves: the pay texts, "Generating Form II...",
/// the per-user tracking-number setting, the paper and the layout (entry::form2Layout under the
/// screen's options), then the form; the status cleared and the options' frame hidden.
void printClaimForm2(const PrintBoxes& b, const entry::EntryOptions& options, const QString& key);

/// A print that failed: a failure before its saves were committed shows their notices and puts the
/// screen back as after a failed save; then the error's text is shown (OK, no title, no icon). The
/// status caption keeps what it showed when the print failed.
void printFailed(const entry::EntryForm& form, bool saved, QComboBox* memberType, int typeIndex,
                 const std::exception& e);

// ---------------------------------------------------------------- the online member check

}  // namespace entryfields

namespace entry {
/// The online member check of claim `key` (the admission number, trimmed): the check gets the member
/// number as typed, the two totals and the hospital's code and name, nothing else; a tracking number
/// it gives is stored on the claim without its dashes. A claim not yet saved has no row to take it:
/// the number is answered unstored, for the screen to keep and its save to store. A failure or a
/// cancel stores nothing; so does a number without digits, unless `emptyAnswerStored`: then the claim
/// takes the empty number when it holds none (a stored number is never replaced by an empty one).
MemberCheckOutcome checkMemberOnline(const QString& key, const QString& memberNumber, Money totalCharges,
                                     Money claimAmount, bool emptyAnswerStored = false);
}  // namespace entry

namespace entryfields {

/// The online member check's controls: the wait frame, "E-Claims" and "&Print Form 2".
struct MemberCheckBoxes {
    QGroupBox* wait = nullptr;
    QPushButton* check = nullptr;
    QPushButton* print = nullptr;
};
/// "E-Claims": the wait frame shown and the command disabled while entry::checkMemberOnline runs;
/// a tracking number swaps the command for "&Print Form 2"; one the claim's row could not take (the
/// claim was never saved) goes into `pending`, for the save to store. A failure, a cancel or no number
/// says "The online member check did not give a tracking number: REASON. Nothing was stored; you can
/// run the check again." Either way the wait frame goes and the command is enabled. With
/// `emptyAnswerStored` an answer without digits counts as an answer: the empty number is stored where
/// the claim holds none and "&Print Form 2" takes the command's place. True when the check answered.
bool checkMemberOnline(const MemberCheckBoxes& b, const QString& key, const QString& memberNumber, Money totalCharges,
                       Money claimAmount, QString& pending, bool emptyAnswerStored = false);

// ---------------------------------------------------------------- the admitting member type

/// How "Update" of the admitting member type goes on a screen.
struct AdmittingTypeRules {
    bool requireAdmission = false;  // a key without an admission or visit is refused (nothing updated)
    bool auditTrail = false;        // the change is written to the user log
};
/// The admission's or visit's admitting member type: its code and description into the boxes ("" when
/// none).
void loadAdmittingType(const HeaderBoxes& h, const QString& key);
/// The member type list (`frmMedType`): a pick fills the code and description; true then.
bool pickAdmittingType(const HeaderBoxes& h);
/// "Update": the code as it stands (trimmed, in capitals; an empty one, or one the member type table
/// does not know, too) is stored as the member type ("Membership updated.") and read back into the
/// boxes. True when updated.
bool updateAdmittingTypeCommand(const HeaderBoxes& h, const QString& key, const AdmittingTypeRules& rules);

/// The patient frame's text boxes of an entry screen (txtPatInfo(0) to (9)): 0 admission number,
/// 1 hospital number, 2 last name, 3 street, 4 barangay, 5 zip code, 6 place, 7 age, 8 first name,
/// 9 middle name.
using PatientTexts = std::array<QLineEdit*, 10>;
/// The patient's names and address (boxes 2 to 6, 8 and 9) from an admission or visit.
void showPatient(const PatientTexts& p, const comp::PatientRecord& record);
/// The patient's names and address (boxes 2 to 6, 8 and 9) from the claim store's current claim.
void showStoredPatient(const PatientTexts& p, const comp::ClaimStore& store);
/// The patient's and the member's boxes into the values a save reads: the numbers, names and address
/// of both, the age, the member's birth date (none for the empty date) and the employer.
void readPatientAndMember(const PatientTexts& p, const MemberBoxes& m, entry::EntryValues& v);

// ---------------------------------------------------------------- the patient's zip code, the focus flags

/// The patient's zip search, started on the typed zip code (trimmed): a pick sets the zip code and,
/// when it is known, its place, and sends the screen a Tab (`tab`); a cancel changes nothing.
/// Enter in the patient's zip code: a known one names its place and sends the screen a Tab, which the
/// screen's own Tab after the Enter follows (the focus goes on past the zip search button); an unknown
/// one opens the patient's zip search on it.
void searchPatientZip(QLineEdit* zipCode, QLineEdit* place, const std::function<void()>& tab);
void patientZipEntered(QLineEdit* zipCode, QLineEdit* place, const std::function<void()>& tab);

/// The caption of the member number: the member type chosen, then " #".
void showMemberNumberCaption(QLabel* caption, const QString& memberType);

/// The focus entering `watched`, under the member tab's two flags: the employer list button, while
/// `toEmployerNumber` is set (a member was found, or Enter left the member's zip code), hands the
/// focus on to the employer number and, with `numberOnce`, clears the flag, so that it redirects once
/// (without, the flag stays and the button never keeps the focus); the employer's address clears
/// `toEmployerName` on every focus and, when it was set (Enter in the employer number), hands the
/// focus back to the employer's name. True when the focus was handed on.
bool redirectEmployerFocus(const MemberBoxes& b, const QObject* watched, bool& toEmployerNumber, bool& toEmployerName,
                           bool numberOnce = true);

}  // namespace entryfields
