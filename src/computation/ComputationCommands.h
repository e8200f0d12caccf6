// The commands every computation screen runs the same way, whatever its period or patient kind: the
// save (bound values, checks, one transaction), the charge reports and the Parts III and IV viewer.
// The screens keep their controls and what follows a command (closing, enabling).
#pragma once

#include "ComputationForm.h"

#include <QString>

#include <functional>
#include <optional>

class GridEntry;
class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QWidget;

namespace comp {
class PatientRecord;
}
namespace database::claims {
struct FilingChecks;
}

namespace computation::screen {

/// An Edit menu item of a computation screen: `caption` under `name`, with its function key, that
/// clicks `command` while the command is enabled and follows the command's enabled state.
QAction* commandItem(QMenu* menu, const char* name, const char* caption, int key, QPushButton* command);

/// Lets the layout place the screen's frames now (the screen's layout, then each frame's inside it), so
/// that the opening's grids take their column widths from the widths they show with: a screen that was
/// never shown has not been laid out yet.
void placeFrames(QWidget* screen);

/// The first cell of the computation grid (category rows before `totalRow`, columns Actual HB,
/// Medicare, Patient) or of a doctor's line with a code (Actual, Medicare) that holds no amount, named
/// as the message names it; nothing when every cell reads.
std::optional<QString> unreadableAmount(const GridEntry* compute, int totalRow, const GridEntry* doctors);
/// The first schedule's check before a save: an amount that does not read stops the save with "The
/// amount in <cell> is not a number. Nothing was saved.", before anything is written.
bool amountsReadable(const GridEntry* compute, int totalRow, const GridEntry* doctors);
/// The dated admission's save and tentative print convert every category amount they write (rows
/// before `totalRow`; Actual HB, Medicare, Patient): an empty cell, or one that holds no amount, is no
/// number and stops the command with "The amount in <cell> is not a number. Nothing was saved." before
/// anything is written.
bool categoryAmountsConvert(const GridEntry* compute, int totalRow);

/// How a save ended: its rows committed; refused by one of its checks or the re-validation (nothing of
/// the computation written); refused because the account is endorsed (invoiced and not opened for
/// adjustment); or failed (rolled back, the error shown).
enum class SaveOutcome { Saved, Refused, Endorsed, Failed };
/// Part 3 and 4 prints after its save whatever the save's own checks said: after a completed save and
/// after one a check refused (an endorsed account is reprinted from what the claim holds); a save that
/// failed (rolled back, its error shown) prints nothing.
inline bool printsAfter(SaveOutcome outcome) { return outcome != SaveOutcome::Failed; }
/// Distribute opens the distribution of the insurer's amount after its save, on every computation
/// screen: after a completed save and after one that stopped at any other check, but never after the
/// endorsed account's refusal (the distribution writes the insurer's shares of the claim's items: an
/// adjustment of the account, which takes the permission to adjust it) and never after a save that
/// failed.
inline bool distributesAfter(SaveOutcome outcome) {
    return outcome == SaveOutcome::Saved || outcome == SaveOutcome::Refused;
}

/// Binds what every computation screen binds alike: the claim (key, the emergency visit with its own
/// record, the hospital number), the grid's category amounts and insurer's TOTAL.
void bindClaim(ComputationForm& form, const QString& key, bool emergencyVisit, const comp::PatientRecord& patient,
               GridEntry* compute);

/// The option controls every computation screen binds alike.
struct OptionControls {
    const QRadioButton* hospitalClaimYes;
    const QCheckBox* late;
    const QCheckBox* package;
    const QCheckBox* maximize;
    const QRadioButton* cataractYes;
    const QRadioButton* minor;
    const QRadioButton* medium;
    const QRadioButton* major;
    const QComboBox* memberType;
    const QCheckBox* creditMemo;
    const QLineEdit* creditMemoNumber;
    const QLabel* ruv;
    const QLabel* rvs;
};
void bindOptions(ComputationValues& v, const OptionControls& c);

/// The credit-memo box of a computation screen.
struct CreditMemoControls {
    QCheckBox* box;
    QGroupBox* frame;
    QLineEdit* number;
    GridEntry* compute;
    GridEntry* doctors;
    bool visit;  // the visit's Actual column keeps the shares the memo takes, its TOTAL row is written
    /// What an issued memo leaves of the two grids: no editing (the all-case-rates admission), no input
    /// at all (the all-case-rates visit: a click on a doctor would price the fee again), or both as
    /// they were (the dated screens).
    enum class Grids { EditingOff, Disabled, AsTheyWere };
    Grids grids = Grids::EditingOff;
};
/// The box changed (ticked or cleared, by the clerk or by code). Cleared: no memo (amounts 0, number
/// emptied, the frame disabled; the grid keeps its amounts). Ticked while `loading`: a saved memo being
/// restored (the flag is cleared). Otherwise, confirmed: the insurer's shares go into the memo, the
/// patient bears the bill, the doctors' insurer fees are emptied and the grids are left as `grids` says;
/// refused: the box is cleared again.
void creditMemoChanged(ComputationForm& form, const CreditMemoControls& c, bool& loading);

/// The re-validation of a guarded command: with the installation's switch on, a supervisor approves
/// the action (`remark`) for this call; without it the command goes on.
bool approved(const QString& remark, const QString& key);

/// The closed-bill check of the activation (the form's billing procedure): false, with the reminder,
/// when the bill closed before the filing period; false without a billing row.
bool billingInTime(const ComputationForm& form, const QString& key);
/// The same check from the claim's filing checks read at the opening (both billing procedures answer
/// them alike).
bool billingInTime(const database::claims::FilingChecks& checks);

/// The endorsed account's refusal (an invoiced account not opened for adjustment), shown; true when refused.
bool refusedAsEndorsed(ComputationForm& form, const QString& key);

/// The save of a computation screen: the check of the insurer's shares against the actual charges
/// (where the form asks it: before any question), the lengths of the program-filled cells, the
/// re-validation with the form's remark (none without one), the screen's values bound by `bind`, the
/// form's checks (a refusal keeps the computation log where the form logs every attempt), then the
/// form's rows in one transaction named after the screen. Messages and errors are shown; the
/// screen's closing is the caller's.
SaveOutcome runSave(QWidget* screen, ComputationForm& form, const QString& key, const std::function<void()>& bind);

/// What a computation screen hands the slashing screen of the installation (SlashingForm "2"
/// frmSlashingNew, "3" frmNewSlashing, else frmSlashing).
struct SlashingRequest {
    QObject* receiver = nullptr;                  // the opener, a SlashingReceiver
    QString key;                                  // the shown claim key
    QString caseType;                             // "O", "I", "C", "D" or ""
    std::function<QString()> memberType;          // MedType, read after the list's first entry was chosen
    QString patientType;                          // "INPATIENT", "OUTPATIENT"
    bool refresh = false;                         // the Refresh box is ticked
    bool startAfresh = false;                     // forms "1": the claim's items are cleared even without Refresh
    std::function<void()> chooseFirstMemberType;  // forms other than "2" with no member type selected
    bool newCircularPatient = true;               // the slashing screen's NewCircularPatient
};
/// Clears the claim's slashing items where asked (Refresh: "2" all but the pharmacy's, others all),
/// opens the slashing screen modally and answers whether it handed its amounts back (false when a
/// frmSlashing or frmNewSlashing stayed in viewing mode).
bool openSlashing(const SlashingRequest& request);

/// The statement of account (report 1): the user's charge rows of the claim rebuilt by
/// Medic_ChargesClearTable and `patientProcedure` (Medic_ChargesPatient, …OP for a visit), then shown.
void showCharges(const QString& key, const QString& patientProcedure);
/// The insurer-covered items in detail (report 66).
void showMedicareItems(const QString& key, const QString& patientName);

/// A Parts III and IV report of the report viewer, with the claim's deduction and fee totals and its
/// hospital number and room.
struct PartsReport {
    int whatReport = 2;
    int reportType = 0;    // 0: not set
    QString key;           // IdNum
    QString admissionKey;  // the shown admission number, for the hospital number and room
    QString patientName;   // as the header shows it
    bool visit = false;    // an out-patient visit: no room
    QString visitRoom;     // the room a visit reports ("" none)
};
void showPartsThreeAndFour(const PartsReport& report);

}  // namespace computation::screen
