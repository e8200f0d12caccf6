// The grids and small rules every claim entry screen shares: the fixed doctors grid (its rows, the
// placement tables of a doctor list, the cardiologists, the fee keys), the diagnosis splits, the
// charges grid and its recompute, the age stepper. Each screen passes what differs (docs/entry.md,
// "The shared grids and rules"); nothing here is a screen's own copy.
#pragma once

#include "DoctorPlacements.h"
#include "EntryForm.h"
#include "Money.h"

#include <QDate>
#include <QString>
#include <QVector>

#include <functional>

class GridEntry;
class QLineEdit;

namespace comp {
class Admission;
class ClaimDoctorsRecord;
}  // namespace comp
namespace db {
class Recordset;
}

namespace entrygrids {

// ---------------------------------------------------------------- the fixed doctors grid

/// The kinds of the fixed doctors grid, in the order of its rows: the n-th doctor of kind k stands on
/// row 4 × (n − 1) + k.
enum DoctorKind { Physician = 1, Surgeon = 2, Cardiologist = 3, Anesthesiologist = 4 };
/// The row of the n-th doctor (from 1) of a kind; 0 past the fourth or before the first.
int doctorRow(int n, int kind);
/// Row `r` of a doctors grid as a save reads it: column 0 the specialization, 1 the code, 3 to 5 the
/// fees (each by its leading number), 6 the services, 7 the date performed.
entry::DoctorRow gridDoctor(const GridEntry* grid, int r);
/// The kind of a type code of a claim's doctor list on the in-patient road: S…S4 surgeon, A…A4
/// anesthesiologist, C…C4 cardiologist, every other code (P…P4 and unknown codes) physician.
int doctorKind(const QString& type);
/// The kind on the out-patient road: only the bare letters "S", "A" and "C" are told apart.
int visitDoctorKind(const QString& type);

/// The position counters of one pass over a doctor list, one per kind, each from 1.
struct DoctorCounters {
    int next[5] = {0, 1, 1, 1, 1};
};
/// Where one listed doctor goes: its kind, its position in the kind, its row (0: none).
struct PlacedDoctor {
    int kind = 0;
    int position = 0;
    int row = 0;
};
/// Places the next doctor of a list and advances its kind's counter (also when it gets no row). In
/// the table a type code places by its rows only; a physician code the table does not name places by
/// its position (rows 1, 5, 9, 13). On the out-patient road (`inPatient` false) the bare letters
/// place by position and every other code as a physician. No row past the fourth of a kind.
PlacedDoctor placeListedDoctor(const QVector<Placement>& table, const QString& type, DoctorCounters& counters,
                               bool inPatient);

/// The shape of a fixed doctors grid: the kinds of one rank in row order and the number of ranks.
/// The all-case-rates and new-format grids are P, S, C, A × 4; the old-format grid P, S, A × 5.
struct DoctorGridShape {
    QVector<int> kinds{Physician, Surgeon, Cardiologist, Anesthesiologist};
    int ranks = 4;
    /// Rows given kind by kind (index: the kind; the n-th row of a list is its n-th doctor's) in place
    /// of ranks of `kinds`: the direct-filing grid P1, S1, A1, P2, S2, A2, S3, A3, S4, A4.
    QVector<QVector<int>> rowsOfKind;
    /// The row of the n-th doctor (from 1) of a kind; 0 when the grid has no such row.
    int row(int n, int kind) const;
    /// The rows under the heading row.
    int rows() const;
    /// The caption of a row: the kind and its rank, the first four ranks only ("Surgeon 1 " with its
    /// trailing blank).
    QString caption(int row) const;
    /// The shape of a screen's options.
    static DoctorGridShape of(const entry::EntryOptions& options);
};

/// Places the next doctor of a list on a grid of any shape by a table alone and advances its kind's
/// counter (also when it gets no row). A type the table names is of the kind of the rows it names and
/// places by them only; any other type is a physician and places by its position up to `byPosition`
/// ranks. On the out-patient road (`inPatient` false) only the bare letters of the shape's kinds are
/// told apart and every doctor places by its position up to `byPosition` ranks.
PlacedDoctor placeOnGrid(const DoctorGridShape& shape, const QVector<Placement>& table, const QString& type,
                         DoctorCounters& counters, bool inPatient, int byPosition);

/// The captions of the fixed grid's rows ("Physician 1" … "Anesthesiologist 4"; "Surgeon 1 " with
/// its trailing blank, as the forms know it).
QString doctorRowCaption(int row);
/// The columns of a doctors grid: lengths, kinds, the locked name, the date performed open only where
/// the hospital shows it (`showDate`), the code column a look-up.
void setUpDoctorColumns(GridEntry* grid, int dateLength, bool showDate);
/// The fixed doctors grid: 17 rows, 8 columns, `header` its header format, widths from its own width,
/// the sixteen captions.
void setUpFixedDoctorsGrid(GridEntry* grid, const QString& header, bool showDate);
/// The header format of a fixed doctors grid whose insurer's share column is captioned `share`
/// ("PhilHealth", "Medicare").
QString fixedDoctorsHeader(const QString& share);
/// The same on a grid of any shape (the old-format grid: 16 rows, rows 13 to 15 without a caption).
void setUpDoctorsGrid(GridEntry* grid, const QString& header, bool showDate, const DoctorGridShape& shape);

/// The stored claim's physicians, surgeons and anesthesiologists into the fixed grid (fees above 0 as
/// their plain text; a surgeon's date is the operation date). A doctor past the fourth of a kind is
/// not written: `unplaced` is told its code and name. `shape` places them (the old-format grid: P, S,
/// A × 5, the fifth of a kind on rows 13 to 15).
/// A doctor without a stored date shows `noDate` ("01/01/1900" on the new-format screen; else empty).
void fillStoredDoctors(GridEntry* grid, const comp::ClaimDoctorsRecord& doctors,
                       const std::function<void(const QString&, const QString&)>& unplaced,
                       const DoctorGridShape& shape = DoctorGridShape(), const QString& noDate = QString());
/// The same, each doctor without a row told to the user with the count the grid holds of its kind
/// (reportUnplacedDoctor).
void fillStoredDoctors(GridEntry* grid, const comp::ClaimDoctorsRecord& doctors,
                       const DoctorGridShape& shape = DoctorGridShape(), const QString& noDate = QString());
/// The doctors of a claim's doctor list (rows of `DocType` and `DoctorID`) onto the fixed grid by the
/// placement table, each with its fees (writeListedDoctor); a physician's empty services on an
/// `inPatient` claim read `period`. A doctor the table gives no row is not written (never the header
/// row, never another's row); one past the fourth of its kind is told to the user, and with
/// `tellRowless` (a grid the clerk sees and saves) also one whose type has no row in its place.
void writeDoctorList(GridEntry* grid, const db::Recordset& list, const QVector<Placement>& table, bool inPatient,
                     const QString& key, const QString& format, const QString& period, bool tellRowless);
/// The charges grid from the claim store's computation, amounts whole, two decimals, no thousands
/// separator: with `breakdown` the stored charge breakdown (rows 1 to 5, `storedFormat`), else the
/// saved computation (rows 1 to 4, the outside purchases keep their row; `newFormat`).
void writeComputedCharges(GridEntry* grid, bool breakdown, const QString& storedFormat, const QString& newFormat);
/// The same on a grid of `shape` (placeOnGrid, by position up to `byPosition` ranks where the table
/// names no row); one past the shape's last rank is told to the user, one with no row in its place too.
void writeDoctorList(GridEntry* grid, const db::Recordset& list, const QVector<Placement>& table, bool inPatient,
                     int byPosition, const DoctorGridShape& shape, const QString& key, const QString& format,
                     const QString& period);
/// The doctors' services dialog (`frmDoctorServices`) on the claim `admissionNumber` and `grid`.
void openDoctorServices(const QString& admissionNumber, GridEntry* grid);
/// "Update Order": the doctor type dialog (`frmDoctorType`) on the claim `key`; written or cancelled,
/// the grid is emptied and `reload` builds it again from the claim's doctor list as the database
/// holds it. A failure is shown.
void orderDoctors(const QString& key, GridEntry* grid, const std::function<void()>& reload);
/// Tells the user that a doctor has no place in the fixed doctors grid.
void reportUnplacedDoctor(const QString& code, const QString& name);
/// Tells the user that a listed doctor's type (`type`, "S2" as the first surgeon) has no row in its
/// place, so that the doctor is not on the fixed doctors grid.
void reportRowlessDoctor(const QString& code, const QString& name, const QString& type);
/// The cardiologist rows 3, 7, 11, 15: the claim's stored cardiologists (at most five, by type and
/// order; fees above 0 as their plain text), else the cardiologists of the claim's doctor list by
/// their own table, with the fees of the saved computation in `feeFormat`; with `tellRowless` a listed
/// cardiologist whose type has no row in its place is told to the user. A stored cardiologist without
/// a date shows `noDate`.
void loadCardiologists(GridEntry* grid, const QString& key, const QString& feeFormat, bool tellRowless,
                       const QString& noDate = QString());
/// The fees of a doctor the loading placed on `row` (its code in column 1): the actual fee, the
/// insurer's share when the cell holds none, the patient's share, each in `format`.
void writeListedDoctorFees(GridEntry* grid, int row, const QString& key, const QString& format);

/// What Enter in a fee cell of the fixed grid does: in Actual the insurer's share by the case type
/// (kCaseTypeFeeRates), in the insurer's share the patient's share, in Patient (with
/// `patientMakesActual`) the actual fee as the sum of the two shares; with `feesAddUp` the actual
/// fee is the sum of the shares after Enter in either share. `caseIndex` 0 A … 3 D, −1 none.
struct FeeKeys {
    bool patientMakesActual = false;
    bool feesAddUp = false;
    QString format = QStringLiteral("#########0.00");
    QString sumFormat = QStringLiteral("######0.00");
};
void feeCellEnter(GridEntry* grid, int caseIndex, const QString& days, const FeeKeys& keys);

// ---------------------------------------------------------------- the diagnosis grid

/// The two splits of a final-diagnosis text into the diagnosis grid, part k into row k (the grid grows
/// before a part would fall past its last row); both empty `text`. With `trimLastText` the last
/// part's text is trimmed (the new-format screen); the all-case-rates screen keeps it as read.
void splitDiagnosisRows(GridEntry* grid, QString& text, bool trimLastText);
/// A code in parentheses goes to the code column; `hasCodes` is the screen's flag of the last split
/// that found a code.
/// With `codeNeedsOpening` (the old-format screen) a ")" without a "(" before it is no code: the part
/// keeps its whole text and no code.
void splitDiagnosisWithCodes(GridEntry* grid, QString& text, bool& hasCodes, bool trimLastText,
                             bool codeNeedsOpening = false);

/// The medical records' coded diagnoses into the code column, the k-th code (from 0) into row k + 1
/// (the grid grows a row when it would fall on its row count). With `joinTexts` a code whose row has
/// no diagnosis text joins the code of row k (row 1 for the first) after a blank.
void fillCodedDiagnoses(GridEntry* grid, const QStringList& codes, bool joinTexts);

/// A final-diagnosis text into the diagnosis grid by the screen's split: with the options'
/// `historyDiagnosisOldSplit` the split with codes (`hasCodes` its flag), else the rows split.
void splitDiagnosis(GridEntry* grid, QString& text, bool& hasCodes, const entry::EntryOptions& o);
/// The patient history's diagnoses of the claim `key`: unless `noHistoryDiagnosis`, an admission's final
/// diagnosis or a visit's findings split into the grid; then, unless that split found codes, the
/// medical records' coded diagnoses into the code column.
void fillHistoryDiagnoses(GridEntry* grid, const QString& key, bool& hasCodes, const entry::EntryOptions& o);
/// The medical records' diagnoses: the viewer (`frmDiagnosis`) opened on the claim `key`; with no code
/// in the grid yet its five codes into rows 1 to 5, as it leaves them; unless `medicalRecordsCodesOnly`
/// its text split into the grid; with `medicalRecordsRereadHistory` then `history`.
void takeMedicalRecordsDiagnoses(GridEntry* grid, const QString& key, bool& hasCodes, const entry::EntryOptions& o,
                                 const std::function<void()>& history);

/// The hemodialysis default of a new claim: "ESRD ON HD" with "N-18.0" on the diagnosis grid's first
/// row and as the admitting diagnosis.
void showHemodialysisDiagnosis(GridEntry* grid, QLineEdit* admittingDiagnosis);

/// The old-format screen's diagnosis grid: 20 rows, "No.", the text (250 characters, the width less
/// 2100 twips) and the ICD-10 code (20), rows 1 to 5 numbered, the current row's cells emptied.
void setUpOldFormatDiagnosisGrid(GridEntry* grid);

/// The description of an ICD-10 code in the code master ("" when it is not there).
QString icdDescription(const QString& code);

// ---------------------------------------------------------------- the charges grid

/// The charges grid: 7 rows (five categories and the total), four columns, amounts of 12 characters,
/// room and board closed for a key that is not an admission's, the total row closed.
void setUpChargesGrid(GridEntry* grid, const QString& key);
/// The old-format screen's charges grid: the same, the total row captioned "TOTAL".
void setUpOldFormatChargesGrid(GridEntry* grid, const QString& key);
/// The patient's share is recomputed after an edit: PTB "Yes" by the direct-filing switch; else with
/// the cash-medicines setting only while "Cash Meds" is unticked; and the entry switch.
bool chargesRecomputeShare(bool ptbYes, bool cashMedicinesTicked);
/// The recompute after a cell edit, as each screen writes it.
struct ChargesRule {
    bool patientShare = false;  // rows 1–4: patient = actual − hospital
    int lastTotalledRow = 5;    // 4 leaves the outside purchases out of the total
    QString cellFormat = QStringLiteral("######0.00");
    QString totalFormat = QStringLiteral("######0.00");
};
void recomputeCharges(GridEntry* grid, const ChargesRule& rule);
/// A charges cell as a number: a formatted amount whole ("1,250.00" is 1250), any other text by its
/// leading number ("." and "" are 0).
Money chargeValue(const QString& text);

// ---------------------------------------------------------------- small fields

/// The age stepper: the age's leading number plus `step` (down stops at 0: the text is kept).
QString steppedAge(const QString& age, int step);

// ---------------------------------------------------------------- the grids' handlers

/// The doctor the doctor library loaded last onto the current row of a doctors grid (code and name).
void showLoadedDoctor(GridEntry* grid);
/// Empties the current row of a doctors grid and puts the cursor in its code column.
void clearDoctorRow(GridEntry* grid);
/// Enter in the code column: an empty code empties the row; a code the library does not know opens
/// the doctor search on it; a known or picked doctor fills the row.
void doctorCodeEntered(GridEntry* grid);
/// Leaving a typed code cell: looked up as Enter does; a cancelled search puts the cursor back.
void doctorCodeLeft(GridEntry* grid);
/// The look-up request: an emptied code on a filled row empties it, else the search opens empty.
void doctorLookUp(GridEntry* grid);
/// A listed doctor (the one the library loaded last) onto row `row` with its fees in `format`, and on
/// a physician row with empty services the stay `period` ("DAILY VISIT " before it on row 1).
void writeListedDoctor(GridEntry* grid, int row, bool physician, const QString& key, const QString& format,
                       const QString& period);

/// An ICD-10 code typed in a row without a diagnosis text: its description into the text (true when
/// the code search knows it); only in the code column.
bool lookUpDiagnosisCode(GridEntry* grid);
/// Enter in the diagnosis grid: the code looked up and shown in capitals, without blanks.
void diagnosisKeyEnter(GridEntry* grid);
/// The ICD-10 search: a picked code and its description into the current row, then the cursor to row 5.
void icdSearch(GridEntry* grid);
/// True when any row of the diagnosis grid holds an ICD-10 code.
bool hasIcdCode(const GridEntry* grid);

/// Tells the user that a doctor has no place in a doctors grid of `ranks` doctors of each kind.
void reportUnplacedDoctor(const QString& code, const QString& name, int ranks);
/// The same for a doctor of `kind` on a grid of `shape`: a grid whose kinds have rows of their own (the
/// direct filing's two physicians, four surgeons, four anesthesiologists) says the count of that kind.
void reportUnplacedDoctor(const QString& code, const QString& name, const DoctorGridShape& shape, int kind);

/// An admission without listed doctors: its attending doctor on row 1 (code, name, his whole fee as
/// the patient's share and the actual fee), with "Daily Visit" or, with `servicesAsStay`, the stay's
/// dates (to the hospital's discharge, else `now`) as services.
void writeAttendingDoctor(GridEntry* grid, const comp::Admission& admission, const QString& key, const QString& format,
                          bool servicesAsStay, const QDateTime& now);

}  // namespace entrygrids
