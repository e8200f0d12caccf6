// Claim Form 5 as data: the grid's cells, its layout, the rules of its mouse and key events, the
// duplicate check, the rows the save stores and the length of stay. No widgets; the screen ClaimForm5
// shows these and runs the handlers.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace cf5 {

constexpr int kRows = 21;    // entry rows 1 to 21 (row 0 holds the headings)
constexpr int kColumns = 9;  // the caption, ICD, RVS, L, R, B, N, sites, times
enum Column { ColCaption = 0, ColICD = 1, ColRVS = 2, ColL = 3, ColN = 6, ColSites = 7, ColTimes = 8 };

/// The heading format of the grid, its column widths (twips) and the 21 row captions.
QString headerFormat();
std::array<int, kColumns> columnWidths();
constexpr int kHeadingHeight = 500;
QString rowCaption(int row);

/// The grid's cells, cells[row][column], row 0 unused.
using Cells = std::array<std::array<QString, kColumns>, kRows + 1>;

/// What one claim's form holds: the grid and the newborn data.
struct Entry {
    Cells cells{};
    bool newborn = false;
    std::array<QString, 3> weights{};
    int stamp = -1;  // the stamp of the claim's codes when the form was loaded (-1: none yet)
};

/// "L", "R", "B" or "N": the heading of the first of the row's laterality cells holding "X"; "" when none.
QString lateralityOf(const Cells& cells, int row);

/// One stored row of Medicare.tbMedCF5Diagnosis (the newborn data is the entry's).
struct StoredRow {
    int diagId = 0;
    QString icd, rvs, laterality, sites, times;
    bool operator==(const StoredRow&) const = default;
};
/// The rows the save stores: each grid row holding an ICD or an RVS code, under its own row number,
/// with its own codes, laterality, sites and times. Rows without a code are not stored (so newborn
/// data without any code is not kept).
QList<StoredRow> rowsToStore(const Cells& cells);
/// Puts a stored row into grid row diagId (rows outside 1 to 21 are ignored).
void placeStored(Cells& cells, const StoredRow& row);

/// The laterality click on (row, column 3 to 6): the cell toggles "X", the row's other three are
/// emptied; the row's "No. of Sites" is kept.
void toggleLaterality(Cells& cells, int row, int column);

/// The duplicate check: the first row other than `row` whose ICD cell (trimmed) equals `text`, else the
/// first whose RVS cell does; -1 when none or `text` is empty. `icd` tells which kind matched.
int duplicateRow(const Cells& cells, int row, const QString& text, bool* icd = nullptr);

/// A message a grid event shows (warning icon).
struct Message {
    QString text, title;
    bool operator==(const Message&) const = default;
};
/// What a grid event does: its messages in order, a cell it empties, where the cursor ends, and
/// whether the duplicate check runs on the cell the cursor ends on.
struct Action {
    QList<Message> messages;
    int emptyRow = -1, emptyColumn = -1;
    int moveRow = -1, moveColumn = -1;
    bool checkDuplicate = false;
};
/// A mouse button (1 = left) pressed on (row, column).
Action mouseDown(int row, int column, int button);
/// A key (13 = Enter) pressed on (row, column); `restricted` is whether the row's ICD cell holds a
/// restricted code (asked only for Enter, see needsRestrictionCheck).
Action keyPress(int row, int column, int key, bool restricted, const QString& icdText);
/// Whether a key on (row, column) needs the restriction check of the row's ICD cell.
bool needsRestrictionCheck(int row, int column, int key);

/// The length of stay: whole days between the calendar dates ("1 day", "12 days"), else the hour
/// boundaries crossed ("0 hrs", "1 hr", "7 hrs"); "" when a date is missing.
QString lengthOfStay(const QDateTime& admitted, const QDateTime& discharged);

// ---- the database ----

/// The claim's stored rows and newborn data (every stored row by its DiagID).
Entry load(const QString& key);
/// Stores the form in one transaction: the stamp of the claim's codes checked against `entry.stamp`
/// (database::diagnoses::checkCf5Stamp: a save of the same claim's codes on another workstation since
/// the load is refused with database::stamps::RecordChangedError, nothing written; saves of the claim's
/// other records, Claim Form 1's included, do not count), the claim's rows deleted, rowsToStore written
/// with the newborn data, and the audit row "Saved CF5 Entry <key>". An empty key is refused (DbError).
/// Answers the new stamp of the claim's codes.
int save(const QString& key, const QString& user, const Entry& entry);
/// Whether Medic_Cf5ICDRVSRestrictions lists the code (blanks removed).
bool isRestricted(const QString& code);
/// The claim key as found in the claim's actual-charges row; "" when none.
QString idNumber(const QString& key);

/// The patient frame.
struct Patient {
    QString lastName, firstName, middleName, age, lengthOfStay;
    bool female = false;
};
std::optional<Patient> loadPatient(const QString& key);

}  // namespace cf5
