// The slashing of a claim's charge items without widgets: the item list's columns, tags, totals and
// department rows, the work rows it copies and tags, the rebuild of the derived tables, and the
// hand-back of the insurer's and the patient's amounts into the computation grid (docs/slashing.md).
#pragma once

#include "CaseRateCore.h"
#include "Money.h"
#include "SlashingReceiver.h"

#include <QDateTime>
#include <QString>
#include <QVariantList>
#include <functional>

namespace db {
class Connection;
}

namespace computation::slashing {

/// The item list's columns (the slashing procedures' 14-column layout).
enum ItemColumn {
    Mark = 0,
    Code = 1,
    Description = 2,
    Amount = 3,
    Revenue = 4,
    Quantity = 5,
    Position = 6,
    Tag = 7,  // "1" non-compensable, "0" compensable
    ItemValue = 8,
    Location = 10,
    RefNum = 11,
    User = 13
};
constexpr int kItemColumns = 14;
/// The columns' widths in twips (0 hides a column).
int columnWidth(int column);

inline const QString kBilling = QStringLiteral("BILLING");
inline const QString kPharmacy = QStringLiteral("PHARMA");
/// The pharmacy's charging location.
inline const QString kPharmacyLocation = QStringLiteral("20");

/// Whether a department's list hides a row of that charging location (the other department's rows).
bool hiddenFor(const QString& department, const QString& location);

/// The list's two totals: the non-compensable and the compensable amounts of every data row.
struct Totals {
    Money nonCompensable, compensable;
};
/// The totals over the data rows 1 to `dataRows` (hidden rows included): each row's amount (the
/// number its cell starts with) to the side of its tag. With `codedOnly` (the saving slashing screen) a
/// row counts only when it has an item code or its revenue code is "RA".
Totals totals(const CellTable& list, int dataRows, bool codedOnly = false);
/// A total as the screen shows it ("###,##0.00").
QString totalText(Money m);

/// How the screen opens, from the claim's saved computation.
enum class Opening {
    NotComputed,     // no saved computation: "Saving Mode...", the other department's rows hidden
    OwnComputation,  // saved by the current user: "Editing Mode...", nothing hidden
    OthersPosting    // saved by another user: the posted-by question
};
Opening openingOf(bool computed, const QString& postedBy, const QString& employee);

/// The user whose work rows the list shows: the user who posted while viewing, else the current user.
QString listUser(bool viewing, const QString& postedBy, const QString& employee);

/// What the copying gives every row besides its cells.
struct CopyContext {
    QString key, caseType, medType, employee;
    /// The per-user slashing screens: every row copied for the current user (Medic_InsertCompensable).
    bool currentUserOnly = false;
};
/// The arguments of Medic_InsertCompensableNew for a data row: its cells, the key, the user (the
/// row's own user for a pharmacy item that names one, else the current user), the case and member type.
QVariantList insertArguments(const CellTable& list, int row, const CopyContext& context);

/// What a double-click or Space on a row does.
enum class Toggle {
    ViewingOnly,     // viewing mode: the viewing message, nothing else
    NotTaggable,     // room and board, operating room: "This item is Viewing only!"
    Compensable,     // the row became compensable
    NonCompensable,  // the row became non-compensable
};
/// Decides the toggle of a data row and, when it tags, turns the row's tag cell.
Toggle toggle(CellTable& list, int row, bool viewing);
/// True when the row is tagged non-compensable.
bool isTagged(const CellTable& list, int row);

/// The search kinds in the list's order: "PHARMACY", "OTHERS", "OR", "ALL"; kind = index + 2.
QString searchKind(int index);
/// Whether a department may search that kind (the pharmacy only "PHARMACY", billing all but it).
bool searchAllowed(const QString& department, int index);

/// The case-type option ("A" to "D") of a recorded case type: "I" "B", "C" "C", "D" "D", anything else
/// (none recorded, "O") "A".
QString caseOption(const QString& recorded);
/// The case type recorded for an option: "A" "O", "B" "I", "C" "C", "D" "D".
QString caseCode(const QString& option);

/// The compensable-medicines checklist's search: the first data row whose item id (a numeric text) or
/// description (any other text) begins with the text exactly; -1 when none does.
int findMedicine(const CellTable& list, int dataRows, const QString& text);

// ---- the database, each write in one transaction

/// The user who saved the claim's computation; `computed` false when it has none.
QString postedBy(db::Connection& c, const QString& key, bool* computed);
/// True when the user has work rows of the claim.
bool hasWorkRows(db::Connection& c, const QString& key, const QString& user);
/// When the user's work rows of the claim were made (the first row's slashed date; the server's present
/// time when it has none); a null value when the user has no rows.
QDateTime slashedDate(db::Connection& c, const QString& key, const QString& user);
/// True when the user has dump charges of the claim.
bool hasDumpCharges(db::Connection& c, const QString& key, const QString& user);
/// Copies every data row (hidden ones included) as a work row, in one transaction; `progress` hears
/// each row's number.
void copyItems(db::Connection& c, const CellTable& list, int dataRows, const CopyContext& context,
               const std::function<void(int)>& progress = {});
/// Rebuilds the claim's compensable items and dump charges from its work rows, in one transaction.
void rebuild(db::Connection& c, const QString& key);
/// Writes the row's tag (turned by toggle()) into the claim's rows of that charge line, of every user:
/// non-compensable with nothing allowed, or compensable with the row's quantity and amount allowed;
/// then the rebuild; all in one transaction.
void saveTag(db::Connection& c, const QString& key, const CellTable& list, int row);
/// Writes the row's tag (turned by toggle()) into the user's work row of that charge line only (its
/// allowed values stay) and rebuilds the claim's compensable items from the user's rows; one transaction.
void saveUserTag(db::Connection& c, const QString& key, const QString& user, const CellTable& list, int row);
/// Rebuilds the claim's compensable items from the user's work rows (Medic_AutoComputeCompensable).
void rebuildCompensable(db::Connection& c, const QString& key, const QString& user);
/// Saves the tag and allowed values of every listed data row into the user's work row of that charge
/// line (code, revenue code and reference number, so a repeated item keeps each line's own tag):
/// non-compensable with nothing allowed, else the row's quantity and amount; one transaction.
void saveListed(db::Connection& c, const QString& key, const QString& user, const CellTable& list, int dataRows);
/// Deletes the user's work rows of the claim (a recompute's fresh start).
void discardWorkRows(db::Connection& c, const QString& key, const QString& user);
/// Records the claim's case type and, when `clearPharmacy`, deletes the claim's pharmacy work rows of
/// every user (under `workKey`, the admission number shown); one transaction.
void recordCaseType(db::Connection& c, const QString& key, const QString& code, bool clearPharmacy,
                    const QString& workKey);

/// The insurer's amount of the claim's dump charges of a position (0 when none).
Money dumpChargeTotal(db::Connection& c, const QString& key, const QString& position);

// ---- the hand-back into the computation grid

/// The computation grid's row of a position: its code on an in-patient grid, one less on an
/// out-patient grid (no room and board); -1 when the grid has none.
int categoryRow(bool inPatient, const QString& position);
/// The TOTAL row: 5 in-patient, 4 out-patient.
int totalsRow(bool inPatient);
/// The totals step: the Medicare and Patient columns of the category rows summed into the TOTAL row
/// ("###,###.00", a blank cell counting 0).
void writeTotals(CellTable& grid, bool inPatient);
/// The insurer's amount `amount` of a position into its Medicare cell and Actual HB less it into its
/// Patient cell (not capped: it may be negative); positions other than "2" and "3" write nothing.
void writeDumpChargeTotal(CellTable& grid, bool inPatient, const QString& position, Money amount);

/// The computation screen whose commands a slashing screen's hand-back sets, by the patient type and
/// NewCircularPatient its opener gave: the first schedule's screens for false, the dated-rate screens for
/// true (the all-case-rates openers pass true too); the all-case-rates admission's screen when
/// `allCaseRatesAdmission` (the first slashing screen's in-patient list never tagged, for an admission
/// on or after the all-case-rates date).
ComputationScreen receivingScreen(bool inPatient, bool newCircularPatient, bool allCaseRatesAdmission);

}  // namespace computation::slashing
