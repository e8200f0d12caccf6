// The grids and small rules every claim entry screen shares (docs/entry.md, "The shared grids and rules").
#include "EntryGrids.h"

#include "ClaimDoctors.h"
#include "ClaimDoctorsData.h"
#include "ClaimStore.h"
#include "CodeTablesData.h"
#include "Components.h"
#include "Connection.h"
#include "DoctorListSearch.h"
#include "DoctorStore.h"
#include "EntrySupport.h"
#include "Formats.h"
#include "Globals.h"
#include "GridEntry.h"
#include "IcdSearch.h"
#include "Messages.h"
#include "PatientStore.h"
#include "ScreenHost.h"
#include "modLookup.h"

#include <QLineEdit>
#include <QStringList>

#include <algorithm>

namespace entrygrids {

// Fills, reads and recalculates the doctors, diagnosis and charges grids, with the cell texts
// themselves as the working state between calls. A doctor's row follows from a kind and a rank, by
// fixed arithmetic or by a shape built from the entry options. Listed doctors are placed with
// running counters, loaded into the shared doctor library and then written; the load must come
// first, because the writers read whichever doctor was loaded last. Doctors that find no row can
// be reported to the user. Diagnosis texts are split at semicolons into rows, and charges are
// subtracted and totalled from the cells.
entry::DoctorRow gridDoctor(const GridEntry* grid, int r) {
    entry::DoctorRow d;
    d.specialization = grid->CellText(r, 0);
    d.code = grid->CellText(r, 1);
    d.actual = entrysupport::cellValue(grid->CellText(r, 3));
    d.philHealth = entrysupport::cellValue(grid->CellText(r, 4));
    d.patient = entrysupport::cellValue(grid->CellText(r, 5));
    d.services = grid->CellText(r, 6);
    d.datePerformed = grid->CellText(r, 7);
    return d;
}

// ---------------------------------------------------------------- the fixed doctors grid

int doctorRow(int n, int kind) { return n >= 1 && n <= 4 && kind >= 1 && kind <= 4 ? 4 * (n - 1) + kind : 0; }

// Reads in-patient type codes, where a number may follow the letter: "S" and "S3" are both
// surgeons. An empty, lower-case or unknown code falls through to physician.
int doctorKind(const QString& type) {
    static const QStringList kinds[] = {
        {QStringLiteral("S"), QStringLiteral("S2"), QStringLiteral("S3"), QStringLiteral("S4")},
        {QStringLiteral("C"), QStringLiteral("C2"), QStringLiteral("C3"), QStringLiteral("C4")},
        {QStringLiteral("A"), QStringLiteral("A2"), QStringLiteral("A3"), QStringLiteral("A4")},
    };
    if (kinds[0].contains(type)) return Surgeon;
    if (kinds[1].contains(type)) return Cardiologist;
    if (kinds[2].contains(type)) return Anesthesiologist;
    return Physician;
}

// Visits use bare letters only, so "S2", a surgeon for `doctorKind`, counts as a physician here.
int visitDoctorKind(const QString& type) {
    if (type == QLatin1String("S")) return Surgeon;
    if (type == QLatin1String("A")) return Anesthesiologist;
    if (type == QLatin1String("C")) return Cardiologist;
    return Physician;
}

// Gives a listed doctor a kind, a position within that kind and a row. A visit's row comes
// straight from the arithmetic: position 2 of the surgeons gives 4 * (2 - 1) + 2 = row 6. An
// in-patient's row comes from the table, matched on both type and position.
PlacedDoctor placeListedDoctor(const QVector<Placement>& table, const QString& type, DoctorCounters& counters,
                               bool inPatient) {
    PlacedDoctor placed;
    placed.kind = inPatient ? doctorKind(type) : visitDoctorKind(type);
    // The counter moves on before a row is sought, so a doctor who ends up without one still uses
    // up a position and later doctors do not move up.
    placed.position = counters.next[placed.kind]++;
    if (!inPatient) {
        placed.row = doctorRow(placed.position, placed.kind);
        return placed;
    }
    // Tells a type the table does not know from one it knows but has no row for at this position.
    // The fallback below is meant for the first case alone.
    bool named = false;
    for (const Placement& p : table) {
        if (p.type != type) continue;
        named = true;
        if (p.position == placed.position) {
            placed.row = p.row;
            return placed;
        }
    }
    // An unknown type was counted as a physician and takes the physicians' next row. A type the
    // table names stays without a row when its positions run out.
    if (!named && placed.kind == Physician) placed.row = doctorRow(placed.position, Physician);
    return placed;
}

// Counts doctor rows without the header. With row lists it returns the highest row number, not the
// number of entries: {1, 3} and {2} give 3. Otherwise it is ranks times kinds, so 4 ranks of 3
// kinds make 12.
int DoctorGridShape::rows() const {
    if (rowsOfKind.isEmpty()) return ranks * int(kinds.size());
    int last = 0;
    for (const QVector<int>& list : rowsOfKind)
        for (int r : list) last = std::max(last, r);
    return last;
}

// Finds the row of the n-th doctor of a kind, or 0 when the grid has none. Ranks are laid out one
// after another with the kinds side by side: with three kinds, rank 2 of the second kind is 3 * (2
// - 1) + 1 + 1 = row 5.
int DoctorGridShape::row(int n, int kind) const {
    // `value` returns a default for an index out of range, so a kind without a list or a rank past
    // its end comes out as 0 without a separate check.
    if (!rowsOfKind.isEmpty()) return rowsOfKind.value(kind).value(n - 1);
    const int slot = int(kinds.indexOf(kind));
    if (slot < 0 || n < 1 || n > ranks) return 0;
    return int(kinds.size()) * (n - 1) + slot + 1;
}

namespace {
// the rows' captions as the grid shows them, by kind (1 physician … 4 anesthesiologist) and rank 1 to 4
const char* const kDoctorCaptions[5][4] = {
    {},
    {"Physician 1", "Physician 2", "Physician 3", "Physician 4"},
    {"Surgeon 1", "Surgeon 2", "Surgeon 3", "Surgeon 4"},
    {"Cardiologist 1", "Cardiologist 2", "Cardiologist 3", "Cardiologist 4"},
    {"Anesthesiologist 1", "Anesthesiologist 2", "Anesthesiologist 3", "Anesthesiologist 4"},
};

// row 2's caption keeps the trailing blank the grid has always shown there ("Surgeon 1 ")
QString doctorCaption(int kind, int rank, int row) {
    // This check keeps the array access in range and shuts out kind 0, whose captions are null
    // pointers.
    if (kind < 1 || kind > 4 || rank < 1 || rank > 4) return {};
    return QLatin1String(kDoctorCaptions[kind][rank - 1]) + (row == 2 ? QStringLiteral(" ") : QString());
}
}  // namespace

// The inverse of `row`: from a grid row back to kind and rank. A row that belongs to no doctor
// gives an empty caption.
QString DoctorGridShape::caption(int row) const {
    if (!rowsOfKind.isEmpty()) {
        // Index 0 is skipped because kinds start at 1. A failed `indexOf` gives -1, which makes
        // `n` 0, and the search goes on with the next kind.
        for (int kind = 1; kind < int(rowsOfKind.size()); ++kind) {
            const int n = int(rowsOfKind[kind].indexOf(row)) + 1;
            if (n > 0) return doctorCaption(kind, n, row);
        }
        return {};
    }
    const int per = int(kinds.size());
    // The range check comes before the modulo below; a shape without kinds would otherwise divide
    // by zero.
    if (row < 1 || row > rows() || per == 0) return {};
    // With three kinds, row 5 gives (5 - 1) % 3 = 1, the second kind, and (5 - 1) / 3 + 1 = 2, its
    // second rank.
    return doctorCaption(kinds[(row - 1) % per], (row - 1) / per + 1, row);
}

DoctorGridShape DoctorGridShape::of(const entry::EntryOptions& options) {
    DoctorGridShape shape;
    shape.kinds = options.doctorRankKinds;
    shape.ranks = options.doctorRanks;
    // The lists are indexed by kind, so the empty entries matter: 0 is no kind, and 3 leaves the
    // cardiologists without rows. Once this is set, `rows`, `row` and `caption` follow the lists
    // instead of ranks and kinds.
    if (options.doctorRowsByKind)
        shape.rowsOfKind = {{}, options.physicianRows, options.surgeonRows, {}, options.anesthesiologistRows};
    return shape;
}

// Places a doctor on a grid of variable shape. For an in-patient whose type the table names, the
// kind is deduced from the row of its first entry and the final row comes from the table; other
// doctors are placed by rank through the shape.
PlacedDoctor placeOnGrid(const DoctorGridShape& shape, const QVector<Placement>& table, const QString& type,
                         DoctorCounters& counters, bool inPatient, int byPosition) {
    PlacedDoctor placed;
    placed.kind = Physician;
    bool named = false;
    if (inPatient) {
        for (const Placement& p : table) {
            if (p.type != type) continue;
            const int per = int(shape.kinds.size());
            // The column of kinds is recovered from the row number: with three kinds, a table row
            // of 5 points to index 1. An empty list of kinds leaves the doctor a physician.
            if (per > 0 && p.row >= 1) placed.kind = shape.kinds.value((p.row - 1) % per, Physician);
            named = true;
            break;
        }
    } else {
        // the bare letter of each kind the grid has ("S", "C", "A"); every other code is a physician
        static const char* letters[] = {"", "P", "S", "C", "A"};
        // The letter counts only if the grid has that kind, so "C" on a grid without cardiologists
        // is counted among the physicians.
        for (int kind : shape.kinds)
            if (kind != Physician && type == QLatin1String(letters[kind])) placed.kind = kind;
    }
    // The position is counted per kind, not per type: "S" and "S2" share one counter when the
    // table puts both under surgeons.
    placed.position = counters.next[placed.kind]++;
    // A named type never falls back to the shape; if the table has no entry for this position, the
    // doctor stays without a row. The loop does not stop at a match, so the last of several equal
    // entries would win.
    if (named) {
        for (const Placement& p : table)
            if (p.type == type && p.position == placed.position) placed.row = p.row;
        return placed;
    }
    // `byPosition` limits how many doctors of a kind may be placed by rank alone; a later one
    // stays without a row even where the shape has one.
    if (placed.position <= byPosition) placed.row = shape.row(placed.position, placed.kind);
    return placed;
}

QString doctorRowCaption(int row) {
    // The fixed grid has four ranks of four kinds, hence 16 rows. Row 7 gives kind 6 % 4 + 1 = 3
    // and rank 6 / 4 + 1 = 2, "Cardiologist 2".
    if (row < 1 || row > 16) return {};
    return doctorCaption((row - 1) % 4 + 1, (row - 1) / 4 + 1, row);
}

void setUpDoctorColumns(GridEntry* grid, int dateLength, bool showDate) {
    grid->SetColumnMaxLength(1, 10);
    for (int c = 3; c <= 5; ++c) grid->SetColumnMaxLength(c, 10);
    grid->SetColumnMaxLength(6, 500);
    grid->SetColumnMaxLength(7, dateLength);
    grid->SetColumnKind(1, GridEntry::CodeKind);
    for (int c = 3; c <= 5; ++c) grid->SetColumnKind(c, GridEntry::AmountKind);
    grid->SetColumnKind(6, GridEntry::CodeKind);
    // The name is locked because it is filled in from the doctor found for the code.
    grid->LockColumn(2, true);
    // The date column is locked whenever it is not shown; `setUpDoctorsGrid` gives it width 0 in
    // the same case.
    grid->LockColumn(7, !showDate);
    grid->SetColumnLookup(1, 1);
}

void setUpFixedDoctorsGrid(GridEntry* grid, const QString& header, bool showDate) {
    setUpDoctorsGrid(grid, header, showDate, DoctorGridShape());
}

// Sets the grid's size, headings, column rules, widths and row captions. The counts come first,
// since the later steps address columns and rows that must exist. It writes captions only and
// leaves filling in the doctors to other functions.
void setUpDoctorsGrid(GridEntry* grid, const QString& header, bool showDate, const DoctorGridShape& shape) {
    grid->setScrollBarMode(3);
    grid->setColumnCount(8);
    // One row more than the shape has, for the header in row 0.
    grid->setRowCount(shape.rows() + 1);
    grid->setFixedRowCount(1);
    grid->setFixedColumnCount(1);
    grid->setHeaderFormat(header);
    setUpDoctorColumns(grid, 10, showDate);
    // widths from the grid's own width, each read back as set
    const int width = grid->Width();
    // Column 1 is the unit for the others, so it is set first. For a grid 10000 wide, if widths
    // read back unchanged, the code takes 1000, the caption 2000, the name 3725 and the services
    // 6000.
    grid->setColumnWidth(1, qRound(width / 10.0));
    const int code = grid->ColumnWidth(1);
    grid->setColumnWidth(0, 2 * code);
    grid->setColumnWidth(2, 4 * code - 275);
    for (int c = 3; c <= 5; ++c) grid->setColumnWidth(c, code);
    // Needs column 0 already set, because its width is read back here.
    grid->setColumnWidth(6, width - grid->ColumnWidth(0) - 2 * code);
    grid->setColumnWidth(7, showDate ? 2 * code : 0);
    for (int r = 1; r <= shape.rows(); ++r) grid->setCellText(r, 0, shape.caption(r));
}

namespace {
/// The stored doctors onto the grid; `unplaced` is told the code, name and kind of each that has no row.
void placeStoredDoctors(GridEntry* grid, const comp::ClaimDoctorsRecord& doctors,
                        const std::function<void(const QString&, const QString&, int)>& unplaced,
                        const DoctorGridShape& shape, const QString& noDate) {
    // Cardiologists are not among these lists; `loadCardiologists` writes them from their own
    // source.
    const struct {
        const comp::ClaimDoctorList* list;
        int kind;
    } lists[] = {{&doctors.ClaimPhysicians(), Physician},
                 {&doctors.ClaimSurgeons(), Surgeon},
                 {&doctors.ClaimAnesthesiologists(), Anesthesiologist}};
    for (const auto& l : lists) {
        // The place in the stored list, counted from 1, is the rank. An entry with an empty code
        // therefore keeps its rank, and the doctors after it stay on their rows.
        for (int i = 1; i <= l.list->Count(); ++i) {
            const comp::ClaimDoctorItem& item = l.list->Item(i);
            const int r = shape.row(i, l.kind);
            if (r == 0) {
                // An empty entry past the last row is dropped silently; only one with a code is
                // worth telling the user about.
                if (!item.ClaimDoctorCode().isEmpty()) unplaced(item.ClaimDoctorCode(), item.ClaimDoctorName(), l.kind);
                continue;
            }
            grid->setCellText(r, 1, item.ClaimDoctorCode());
            // The empty code has been written, but the rest of the row is left as it stands.
            if (item.ClaimDoctorCode().isEmpty()) continue;
            grid->setCellText(r, 2, item.ClaimDoctorName());
            // Amounts of zero or less are not written, so the cell keeps its present text instead
            // of showing a zero.
            if (item.ClaimDoctorActualPF() > Money())
                grid->setCellText(r, 3, entrysupport::plainAmount(item.ClaimDoctorActualPF()));
            if (item.ClaimDoctorPhilHealthPF() > Money())
                grid->setCellText(r, 4, entrysupport::plainAmount(item.ClaimDoctorPhilHealthPF()));
            if (item.ClaimDoctorPatientPF() > Money())
                grid->setCellText(r, 5, entrysupport::plainAmount(item.ClaimDoctorPatientPF()));
            grid->setCellText(r, 6, item.ClaimDoctorServices());
            // Surgeons show the second surgeon date here, while the other two kinds show the date
            // performed.
            const QDate performed = l.kind == Surgeon ? item.ClaimSurgeonSecondDate() : item.ClaimDoctorDatePerformed();
            // no stored date shows `noDate`, which the save stores as no date again
            grid->setCellText(r, 7, performed.isValid() ? dates::text(performed) : noDate);
        }
    }
}

}  // namespace

// For callers that handle doctors without a row themselves; the kind is dropped because their
// callback takes just code and name.
void fillStoredDoctors(GridEntry* grid, const comp::ClaimDoctorsRecord& doctors,
                       const std::function<void(const QString&, const QString&)>& unplaced,
                       const DoctorGridShape& shape, const QString& noDate) {
    placeStoredDoctors(
        grid, doctors, [&unplaced](const QString& code, const QString& name, int) { unplaced(code, name); }, shape,
        noDate);
}

// This overload tells the user itself, passing the kind along so that the message can name the
// right number of rows.
void fillStoredDoctors(GridEntry* grid, const comp::ClaimDoctorsRecord& doctors, const DoctorGridShape& shape,
                       const QString& noDate) {
    placeStoredDoctors(
        grid, doctors,
        [&shape](const QString& code, const QString& name, int kind) { reportUnplacedDoctor(code, name, shape, kind); },
        shape, noDate);
}

// Chooses between the two splitters by option. `text` is used up and comes back empty either way,
// but `hasCodes` is changed only by the splitter that looks for codes in parentheses.
void splitDiagnosis(GridEntry* grid, QString& text, bool& hasCodes, const entry::EntryOptions& o) {
    if (o.historyDiagnosisOldSplit)
        splitDiagnosisWithCodes(grid, text, hasCodes, o.trimLastDiagnosisText, o.diagnosisCodeNeedsOpening);
    else
        splitDiagnosisRows(grid, text, o.trimLastDiagnosisText);
}

void fillHistoryDiagnoses(GridEntry* grid, const QString& key, bool& hasCodes, const entry::EntryOptions& o) {
    // an admission's final diagnosis, or a visit's findings with its code; another key has none
    if (!o.noHistoryDiagnosis)
        if (std::optional<QString> text = entrysupport::historyFinalDiagnosis(key))
            splitDiagnosis(grid, *text, hasCodes, o);
    // Stored codes are a second choice. If the split found codes, or the caller came in with
    // `hasCodes` already true, they are not written over the grid.
    if (!hasCodes) fillCodedDiagnoses(grid, entrysupport::codedDiagnoses(key), o.codedDiagnosesJoinTexts);
}

// Takes diagnoses from the medical records screen: codes from its ICD1 to ICD5 properties, then,
// unless the option asks for codes alone, the text from Diag1. The caller's `history` step comes
// last, so it works on a grid that already holds these values.
void takeMedicalRecordsDiagnoses(GridEntry* grid, const QString& key, bool& hasCodes, const entry::EntryOptions& o,
                                 const std::function<void()>& history) {
    // The properties read below belong to this screen, so it has to be opened before them.
    ui::screens().open(QStringLiteral("frmDiagnosis"),
                       {{QStringLiteral("OptView"), 0}, {QStringLiteral("IdNum"), key}});
    // Codes already in the grid are kept: a single filled code cell stops the whole copy. The row
    // check guards a grid with fewer than five diagnosis rows.
    if (!hasIcdCode(grid))
        for (int i = 1; i <= 5 && i < grid->RowCount(); ++i)
            grid->setCellText(i, 2,
                              ui::screens()
                                  .property("frmDiagnosis", QStringLiteral("ICD%1").arg(i).toLatin1().constData())
                                  .toString());
    if (!o.medicalRecordsCodesOnly) {
        QString text = ui::screens().property("frmDiagnosis", "Diag1").toString();
        splitDiagnosis(grid, text, hasCodes, o);
    }
    if (o.medicalRecordsRereadHistory) history();
}

// Writes the computed amounts into the three amount columns from one of two records. The breakdown
// has five categories and uses `storedFormat`; the saved computation has four and uses
// `newFormat`, leaving row 5 as it was. Neither path writes the totals in row 6.
void writeComputedCharges(GridEntry* grid, bool breakdown, const QString& storedFormat, const QString& newFormat) {
    comp::ClaimComputationRecord& computation = ClaimLibrary().ClaimComputation();
    if (breakdown) {
        const comp::ChargeBreakdownRecord& b = computation.ClaimChargeBreakdown();
        // Grid rows and columns count from 1 past the header and captions, while the record's
        // enumerations are addressed from 0; hence the subtractions.
        for (int col = 1; col <= 3; ++col)
            for (int row = 1; row <= 5; ++row)
                grid->setCellText(row, col,
                                  fmt::number(b.amount(comp::ChargeBreakdownRecord::Column(col - 1),
                                                       comp::ChargeBreakdownRecord::Category(row - 1)),
                                              storedFormat));
        return;
    }
    const comp::SavedComputationRecord& saved = computation.SavedComputation();
    for (int col = 1; col <= 3; ++col)
        for (int row = 1; row <= 4; ++row)
            grid->setCellText(row, col,
                              fmt::number(saved.amount(comp::SavedComputationRecord::Column(col - 1),
                                                       comp::SavedComputationRecord::Category(row - 1)),
                                          newFormat));
}

namespace {
/// The doctors of a claim's doctor list placed one by one by `place` (the type and the counters of the
/// doctors placed so far), written with their fees; one past the `ranks`-th of its kind told to the user,
/// and with `tellRowless` one whose type and place have no row of the grid.
void writeDoctorsPlaced(GridEntry* grid, const db::Recordset& list, bool inPatient, int ranks,
                        const std::function<PlacedDoctor(const QString&, DoctorCounters&)>& place, const QString& key,
                        const QString& format, const QString& period, bool tellRowless, const DoctorGridShape& shape) {
    // the stay as services on the rows of the first four physicians only (not a fifth's)
    const auto firstPhysicians = [&shape](int row) {
        // Compares with the rows the shape gives to physicians of ranks 1 to 4, because with row
        // lists these need not follow a regular pattern.
        for (int n = 1; n <= 4; ++n)
            if (shape.row(n, Physician) == row) return true;
        return false;
    };
    // One set of counters serves the whole list; starting it again inside the loop would put the
    // doctors of a kind on the same row.
    DoctorCounters counters;
    for (int i = 0; i < list.rowCount(); ++i) {
        const QString type = db::Recordset::toText(list.at(i, QStringLiteral("DocType")));
        // Placing comes before loading, so a doctor who cannot be loaded still takes a position
        // and the following ones keep theirs.
        const PlacedDoctor placed = place(type, counters);
        comp::DoctorStore& doctors = DoctorLibrary();
        if (!doctors.LoadDoctor(db::Recordset::toText(list.at(i, QStringLiteral("DoctorID"))))) continue;
        if (placed.row == 0) {
            // Two causes are told apart: a position past the ranks means the kind is full, as for
            // a fifth surgeon with four ranks; otherwise the type itself has no row at this
            // position, which is told only on request.
            if (placed.position > ranks)
                reportUnplacedDoctor(doctors.LoadedDoctorCode(), doctors.LoadedDoctorName(), ranks);
            else if (tellRowless)
                reportRowlessDoctor(doctors.LoadedDoctorCode(), doctors.LoadedDoctorName(), type);
            continue;
        }
        // Works on the doctor loaded just above. The stay is offered as services only for an
        // in-patient's physician on one of the first four physician rows.
        writeListedDoctor(grid, placed.row, inPatient && placed.kind == Physician && firstPhysicians(placed.row), key,
                          format, period);
    }
}
}  // namespace

// The variant for the fixed grid: four ranks, the default shape, and a caller's choice whether
// doctors without a row are mentioned.
void writeDoctorList(GridEntry* grid, const db::Recordset& list, const QVector<Placement>& table, bool inPatient,
                     const QString& key, const QString& format, const QString& period, bool tellRowless) {
    writeDoctorsPlaced(
        grid, list, inPatient, 4,
        [&](const QString& type, DoctorCounters& counters) {
            return placeListedDoctor(table, type, counters, inPatient);
        },
        key, format, period, tellRowless, DoctorGridShape());
}

// The variant for a grid of variable shape: ranks and rows come from `shape`, and doctors whose
// type has no row are reported without asking the caller.
void writeDoctorList(GridEntry* grid, const db::Recordset& list, const QVector<Placement>& table, bool inPatient,
                     int byPosition, const DoctorGridShape& shape, const QString& key, const QString& format,
                     const QString& period) {
    writeDoctorsPlaced(
        grid, list, inPatient, shape.ranks,
        [&](const QString& type, DoctorCounters& counters) {
            return placeOnGrid(shape, table, type, counters, inPatient, byPosition);
        },
        key, format, period, true, shape);
}

void openDoctorServices(const QString& admissionNumber, GridEntry* grid) {
    ui::safely([&] {
        // The grid travels as a `QObject` pointer, so the screen receives this very grid and not a
        // copy of its cells.
        ui::screens().open(QStringLiteral("frmDoctorServices"),
                           {{QStringLiteral("IdNum"), admissionNumber},
                            {QStringLiteral("GrdDoctors"), QVariant::fromValue<QObject*>(grid)}});
    });
}

// Opens the doctor type screen, then rebuilds the grid from scratch. If opening throws, the lambda
// ends before the grid is emptied and the present rows survive.
void orderDoctors(const QString& key, GridEntry* grid, const std::function<void()>& reload) {
    ui::safely([&] {
        ui::screens().open(QStringLiteral("frmDoctorType"), {{QStringLiteral("IdNum"), key}});
        // Only the header row is left after this, so `reload` has to set up the rows again as well
        // as fill them.
        grid->setRowCount(1);
        grid->ClearCells();
        reload();
    });
}

// For the fixed grid, whose limit of four is part of the text. Name and code go into one `arg`
// call, so a percent sign in a name is not taken for a placeholder.
void reportUnplacedDoctor(const QString& code, const QString& name) {
    ui::msg(QStringLiteral("The doctors grid holds four doctors of each kind; %1 (%2) is not shown there.")
                .arg(name.isEmpty() ? QStringLiteral("a further doctor") : name, code),
            ui::Icon::Information, QStringLiteral("Medicare"));
}

void reportRowlessDoctor(const QString& code, const QString& name, const QString& type) {
    ui::msg(QStringLiteral("The doctors grid has no row for %1 (%2), listed as %3; the doctor is not shown there.")
                .arg(name.isEmpty() ? QStringLiteral("a doctor") : name, code, type),
            ui::Icon::Information, QStringLiteral("Medicare"));
}

// Uses the claim's stored cardiologists if there are any and otherwise the actual doctors' list.
// The sources are not mixed: one stored entry is enough to leave the list unread.
void loadCardiologists(GridEntry* grid, const QString& key, const QString& feeFormat, bool tellRowless,
                       const QString& noDate) {
    db::Connection& c = db::shared();
    // the claim's cardiologists, at most five, in their order
    const db::Recordset cardio =
        database::claimdoctors::cardiologists(c, key.trimmed(), QStringLiteral("entry.LoadCardiologists"));
    if (!cardio.isEmpty()) {
        for (int i = 0; i < cardio.rowCount(); ++i) {
            const QString code = db::Recordset::toText(cardio.at(i, QStringLiteral("DocCode")));
            const QString name = db::Recordset::toText(cardio.at(i, QStringLiteral("DocName")));
            // Ranks 1 to 4 give rows 3, 7, 11 and 15. A fifth cardiologist gets 0 and is reported,
            // since the fixed grid has no row for one.
            const int r = doctorRow(i + 1, Cardiologist);
            if (r == 0) {
                reportUnplacedDoctor(code, name);
                continue;
            }
            grid->setCellText(r, 1, code);
            // As with the other stored doctors, an entry without a code keeps its rank but writes
            // nothing beyond the code cell.
            if (code.isEmpty()) continue;
            grid->setCellText(r, 2, name);
            const char* fees[] = {"ActualPF", "MedicarePF", "PatientPF"};
            // The order of the names matches columns 3 to 5: actual, share, patient. Zero fees
            // leave their cells alone.
            for (int f = 0; f < 3; ++f) {
                const Money fee = Money::fromVariant(cardio.at(i, QLatin1String(fees[f])));
                if (fee > Money()) grid->setCellText(r, 3 + f, entrysupport::plainAmount(fee));
            }
            grid->setCellText(r, 6, db::Recordset::toText(cardio.at(i, QStringLiteral("ServicePerformed"))));
            const QDateTime performed = db::Recordset::toDateTime(cardio.at(i, QStringLiteral("DatePerformed")));
            grid->setCellText(r, 7, performed.isValid() ? dates::text(performed) : noDate);
        }
        return;
    }
    const db::Recordset list = c.call(QStringLiteral("Medic_ListActualDoctor"), {key});
    DoctorCounters counters;
    const QVector<Placement> table = cardiologistPlacement();
    for (int i = 0; i < list.rowCount(); ++i) {
        const QString type = db::Recordset::toText(list.at(i, QStringLiteral("DocType")));
        // Other kinds are passed over before the counters move, so the positions count
        // cardiologists only.
        if (doctorKind(type) != Cardiologist) continue;
        // Passing true selects the in-patient codes, so types such as "C2" are recognised and
        // placed by the cardiologists' table.
        const PlacedDoctor placed = placeListedDoctor(table, type, counters, true);
        comp::DoctorStore& doctors = DoctorLibrary();
        if (!doctors.LoadDoctor(db::Recordset::toText(list.at(i, QStringLiteral("DoctorID"))))) continue;
        if (placed.row == 0) {
            if (placed.position > 4)
                reportUnplacedDoctor(doctors.LoadedDoctorCode(), doctors.LoadedDoctorName());
            else if (tellRowless)
                reportRowlessDoctor(doctors.LoadedDoctorCode(), doctors.LoadedDoctorName(), type);
            continue;
        }
        grid->setCellText(placed.row, 1, doctors.LoadedDoctorCode());
        grid->setCellText(placed.row, 2, doctors.LoadedDoctorName());
        // Must follow the code cell above, because the fees are looked up with the code read back
        // from the grid.
        writeListedDoctorFees(grid, placed.row, key, feeFormat);
    }
}

// Fills the three fee columns of a row whose code is already written. The patient's part is worked
// out last from the two cells before it, so it agrees with the amounts as shown.
void writeListedDoctorFees(GridEntry* grid, int row, const QString& key, const QString& format) {
    using entrysupport::cellValue;
    const QString code = grid->CellText(row, 1);
    grid->setCellText(row, 3, fmt::number(modLookup::GetDoctorPF(key, code, 1), format));
    // A share that is already there and not zero is kept; only a zero share is replaced by the
    // looked-up one.
    if (cellValue(grid->CellText(row, 4)) == Money())
        grid->setCellText(row, 4, fmt::number(modLookup::GetDoctorPF(key, code, 2), format));
    // With 1000 in the actual column and 400 in the share column, the patient's column gets 600.
    grid->setCellText(row, 5,
                      fmt::number(cellValue(grid->CellText(row, 3)) - cellValue(grid->CellText(row, 4)), format));
}

// Reacts to the fee column the cursor is in and updates the dependent cells of that row. Leaving
// the actual fee proposes a new share but does not touch the patient's part, which changes once
// the share column is handled.
void feeCellEnter(GridEntry* grid, int caseIndex, const QString& days, const FeeKeys& keys) {
    using entrysupport::cellValue;
    const int r = grid->CurrentRow(), c = grid->CurrentColumn();
    if (c == 3) {
        const Money share =
            entrysupport::proposedPhilHealthFee(caseIndex, cellValue(grid->CellText(r, 3)), fmt::leadingNumber(days));
        grid->setCellText(r, 4, fmt::number(share, keys.format));
    } else if (c == 4) {
        // An actual fee of 1000 with a share of 400 leaves 600 for the patient.
        grid->setCellText(r, 5,
                          fmt::number(cellValue(grid->CellText(r, 3)) - cellValue(grid->CellText(r, 4)), keys.format));
    } else if (c == 5 && keys.patientMakesActual) {
        // Here the sum runs the other way: the patient's part was typed, so the actual fee follows
        // from it, 400 + 600 = 1000.
        grid->setCellText(r, 3,
                          fmt::number(cellValue(grid->CellText(r, 4)) + cellValue(grid->CellText(r, 5)), keys.format));
    }
    // Runs after the branches above and reads their results. On column 4 the patient's part has
    // just been recalculated, so the sum rebuilds the actual fee; `sumFormat` then decides how it
    // looks.
    if (keys.feesAddUp && (c == 4 || c == 5))
        grid->setCellText(
            r, 3, fmt::number(cellValue(grid->CellText(r, 4)) + cellValue(grid->CellText(r, 5)), keys.sumFormat));
}

// ---------------------------------------------------------------- the diagnosis grid

namespace {

/// The number of ";"-separated parts of a final diagnosis (empty parts between two ";" count).
int partCount(const QString& text) {
    // "A; B" gives 2 and "A;;B" gives 3, but "A;" gives 1, because nothing is left after the last
    // separator. The splitters size the grid by this number, so it has to follow the same cutting
    // and trimming as their loops.
    int n = 0;
    QString rest = text;
    while (!rest.isEmpty()) {
        ++n;
        const int at = rest.indexOf(QLatin1Char(';'));
        rest = at < 0 ? QString() : rest.mid(at + 1).trimmed();
    }
    return n;
}

/// The last part written: its row current, the grid cut to the parts (at least five rows), the last
/// row current.
void endSplit(GridEntry* grid, int r, int n) {
    grid->setCurrentRow(r);
    // The extra row is the header. Seven parts give 8 rows with row 7 current; two parts give 6
    // rows with row 5 current.
    grid->setRowCount(std::max(n + 1, 6));
    grid->setCurrentRow(grid->RowCount() - 1);
}

}  // namespace

// Writes the parts of `text` into column 1, one per row, and leaves the code column alone. The
// text is consumed from the front and is empty on return, so a caller who needs it afterwards must
// keep a copy.
void splitDiagnosisRows(GridEntry* grid, QString& text, bool trimLastText) {
    const int n = partCount(text);
    int r = 1;
    while (!text.isEmpty()) {
        // the grid grows before a part would be written past its last row
        if (r >= grid->RowCount()) grid->setRowCount(r + 1);
        const int at = text.indexOf(QLatin1Char(';'));
        if (at >= 0) {
            grid->setCellText(r, 1, text.left(at).trimmed());
            text = text.mid(at + 1).trimmed();
            // Just before the last part the grid is set to its final size, header included, so
            // that part has a row to go to.
            if (r == n - 1) grid->setRowCount(n + 1);
            ++r;
        } else {
            // Earlier parts are trimmed in any case; for the last one the caller decides whether
            // its blanks stay.
            grid->setCellText(r, 1, trimLastText ? text.trimmed() : text);
            endSplit(grid, r, n);
            text.clear();
        }
    }
    // Covers the ways past `endSplit`: an empty text, or one ending in a semicolon, after which no
    // last part remains. The grid still offers five rows.
    if (grid->RowCount() < 6) grid->setRowCount(6);
}

// Splits like `splitDiagnosisRows`, but moves a code in parentheses to column 2. Besides filling
// the grid it sets `hasCodes`, which `fillHistoryDiagnoses` then uses to decide whether stored
// codes are still needed.
void splitDiagnosisWithCodes(GridEntry* grid, QString& text, bool& hasCodes, bool trimLastText, bool codeNeedsOpening) {
    // A first answer from the whole text, which the parts below can change.
    if (text.contains(QLatin1Char('(')) && text.contains(QLatin1Char(')'))) hasCodes = true;
    const int n = partCount(text);
    int r = 1;
    while (!text.isEmpty()) {
        if (r >= grid->RowCount()) grid->setRowCount(r + 1);
        const int at = text.indexOf(QLatin1Char(';'));
        if (at >= 0) {
            const QString part = text.left(at).trimmed();
            const int open = part.indexOf(QLatin1Char('('));
            // With an opening parenthesis, the closing one is sought after it. Without one, a lone
            // ")" may still end a code unless `codeNeedsOpening` forbids it.
            const int close = open >= 0          ? part.indexOf(QLatin1Char(')'), open + 1)
                              : codeNeedsOpening ? -1
                                                 : part.indexOf(QLatin1Char(')'));
            if (close >= 0 && close > open) {
                // "Dengue (A90)" has its parentheses at 7 and 11, giving the code "A90" and the
                // text "Dengue"; words after the ")" are not kept. For "A90)" `open` is -1, so the
                // cut starts at 0, the code is "A90" and the text is empty.
                grid->setCellText(r, 2, part.mid(open + 1, close - open - 1).trimmed());
                hasCodes = true;
                grid->setCellText(r, 1, open > 0 ? part.left(open).trimmed() : QString());
            } else {
                // Without a closing parenthesis, what follows the "(" goes to the code column
                // while the whole part stays as the text.
                grid->setCellText(r, 2, open >= 0 ? part.mid(open + 1).trimmed() : QString());
                // The flag follows the parts in turn. For "A (X); B; C" the second part sets it to
                // false, and the last part, having no parenthesis, leaves it so.
                hasCodes = false;
                grid->setCellText(r, 1, part);
            }
            text = text.mid(at + 1).trimmed();
            if (r == n - 1) grid->setRowCount(n + 1);
            ++r;
        } else {
            const QString part = text.trimmed();
            const int open = part.indexOf(QLatin1Char('('));
            // The last part has its own rule: an opening parenthesis is enough for a code, which
            // runs to the ")" or, without one, to the end. A ")" alone is plain text here whatever
            // `codeNeedsOpening` says.
            if (open >= 0) {
                const int close = part.indexOf(QLatin1Char(')'), open + 1);
                grid->setCellText(r, 2,
                                  (close >= 0 ? part.mid(open + 1, close - open - 1) : part.mid(open + 1)).trimmed());
                hasCodes = true;
                // The text ends at the parenthesis, so "Dengue (A90)" leaves a blank after the
                // word unless trimming is asked for.
                grid->setCellText(r, 1, trimLastText ? part.left(open).trimmed() : part.left(open));
            } else {
                grid->setCellText(r, 1, trimLastText ? part : text);
            }
            endSplit(grid, r, n);
            text.clear();
        }
    }
    if (grid->RowCount() < 6) grid->setRowCount(6);
}

// Puts the codes into column 2, the first on row 1. With `joinTexts`, a code whose row has no
// diagnosis text is appended to the row above: codes "A" and "B" with text on row 1 alone show as
// "A B" there.
void fillCodedDiagnoses(GridEntry* grid, const QStringList& codes, bool joinTexts) {
    for (int k = 0; k < codes.size(); ++k) {
        const int c = k + 1;
        if (c >= grid->RowCount()) grid->setRowCount(c + 1);
        const QString code = codes[k].trimmed();
        if (!joinTexts || !grid->CellText(c, 1).isEmpty()) {
            grid->setCellText(c, 2, code);
        } else {
            // For the first code there is no diagnosis row above, so the lower limit of 1 keeps it
            // off the header.
            const int r = std::max(k, 1);
            grid->setCellText(r, 2, grid->CellText(r, 2) + QLatin1Char(' ') + code);
        }
    }
}

void setUpOldFormatDiagnosisGrid(GridEntry* grid) {
    grid->setColumnCount(3);
    grid->setRowCount(20);
    grid->setFixedRowCount(1);
    grid->setFixedColumnCount(1);
    grid->setHeaderFormat(QStringLiteral("<No. |<Final Diagnosis |<ICD-10 Code"));
    grid->setColumnWidth(0, 500);
    // The two fixed columns take 2000 of the 2100 subtracted; the other 100 stays free.
    grid->setColumnWidth(1, grid->Width() - 2100);
    grid->setColumnWidth(2, 1500);
    for (int r = 1; r <= 5; ++r) grid->setCellText(r, 0, QString::number(r));
    const int current = grid->CurrentRow();
    // The current row may be the header or lie outside the 20 rows; only a real diagnosis row is
    // blanked.
    if (current >= 1 && current < grid->RowCount()) {
        grid->setCellText(current, 1, QString());
        grid->setCellText(current, 2, QString());
    }
    grid->SetColumnMaxLength(1, 250);
    grid->SetColumnMaxLength(2, 20);
    grid->SetColumnKind(1, GridEntry::TextKind);
}

QString icdDescription(const QString& code) {
    return database::codes::icdDescription(db::shared(), code, QStringLiteral("entry.GetICDDescription"));
}

// ---------------------------------------------------------------- the charges grid

void setUpChargesGrid(GridEntry* grid, const QString& key) {
    grid->setRowCount(7);
    grid->setColumnCount(4);
    grid->setFixedRowCount(1);
    grid->setFixedColumnCount(1);
    grid->setHeaderFormat(QStringLiteral("<Category |>Actual Charges|>Hospital Claim|>Patient Claim"));
    const QStringList labels = {QStringLiteral("a. Room and Board"), QStringLiteral("b. Drugs & Medicines"),
                                QStringLiteral("c. Xray/Lab/Others"), QStringLiteral("d. O.R. Fee"),
                                QStringLiteral("e. Meds bought & Lab performed outside hosp. during conf'nt")};
    for (int r = 1; r <= 5; ++r) grid->setCellText(r, 0, labels[r - 1]);
    const int amountWidth = grid->Width() / 7;
    grid->setColumnWidth(2, amountWidth);
    // This uses the width column 1 has before the next line sets it, so swapping the two lines
    // would change the caption column.
    grid->setColumnWidth(0, 4 * grid->ColumnWidth(1) - 175);
    grid->setColumnWidth(1, amountWidth + 50);
    grid->setColumnWidth(3, amountWidth);
    for (int c = 1; c <= 3; ++c) {
        grid->SetColumnKind(c, GridEntry::AmountKind);
        grid->SetColumnMaxLength(c, 12);
    }
    grid->setScrollBarMode(0);
    // Row 6 holds the totals written by `recomputeCharges`, so it is closed to typing.
    grid->LockRow(6, true);
    const QString k = key.trimmed();
    const bool numeric = !k.isEmpty() && std::all_of(k.begin(), k.end(), [](QChar ch) { return ch.isDigit(); });
    // Row 1, room and board, is open only when the trimmed key consists of digits: "1234" unlocks
    // it, while "12B" or an empty key locks it.
    grid->LockRow(1, !numeric);
}

// The common setup captions rows 1 to 5 only, so the total's caption is added after it.
void setUpOldFormatChargesGrid(GridEntry* grid, const QString& key) {
    setUpChargesGrid(grid, key);
    grid->setCellText(6, 0, QStringLiteral("TOTAL"));
}

bool chargesRecomputeShare(bool ptbYes, bool cashMedicinesTicked) {
    // The first condition that applies decides. With `ptbYes` the ticked cash medicines play no
    // part; they matter only while cash medicines are allowed, where a tick switches the automatic
    // share off.
    if (ptbYes) return g().isAllowDirectAutomaticCompute;
    if (g().isAllowCashMeds) return !cashMedicinesTicked && g().isAllowEntryAutomaticCompute;
    return g().isAllowEntryAutomaticCompute;
}

Money chargeValue(const QString& text) { return fmt::amountElseLeadingMoney(text); }

// Recalculates from the cell texts. The patient's share comes first because column 3 is totalled
// too; in the other order its total would be out of date.
void recomputeCharges(GridEntry* grid, const ChargesRule& rule) {
    if (rule.patientShare)
        for (int r = 1; r <= 4; ++r)
            grid->setCellText(
                r, 3,
                fmt::number(chargeValue(grid->CellText(r, 1)) - chargeValue(grid->CellText(r, 2)), rule.cellFormat));
    for (int c = 1; c <= 3; ++c) {
        Money total;
        // `lastTotalledRow` has to stay below 6; otherwise the old total in row 6 would be added
        // to the new one.
        for (int r = 1; r <= rule.lastTotalledRow; ++r) total += chargeValue(grid->CellText(r, c));
        grid->setCellText(6, c, fmt::number(total, rule.totalFormat));
    }
}

// ---------------------------------------------------------------- small fields

QString steppedAge(const QString& age, int step) {
    const double value = fmt::leadingNumber(age);
    // At zero or below, a step down returns the text unchanged, not even reformatted; steps up
    // have no limit.
    if (step < 0 && value <= 0) return age;
    return fmt::shortest(value + step);
}

// ---------------------------------------------------------------- the grids' handlers

void showLoadedDoctor(GridEntry* grid) {
    // Shows the doctor last loaded into the shared library on the current row, so a successful
    // `LoadDoctor` must come right before. The current text is set along with the code cell to
    // keep the two alike.
    const int r = grid->CurrentRow();
    const comp::DoctorStore& doctors = DoctorLibrary();
    grid->setCurrentText(doctors.LoadedDoctorCode());
    grid->setCellText(r, 1, doctors.LoadedDoctorCode());
    grid->setCellText(r, 2, doctors.LoadedDoctorName());
}

void clearDoctorRow(GridEntry* grid) {
    const int r = grid->CurrentRow();
    // Starts at 1 to keep the row's caption in column 0.
    for (int c = 1; c < grid->ColumnCount(); ++c) grid->setCellText(r, c, QString());
    grid->setCurrentText(QString());
    grid->setCurrentColumn(1);
}

// Treats a confirmed code: an empty one clears the row, a known one fills it, and an unknown one
// is handed to the search. If the search brings back nothing, the row stays as it is.
void doctorCodeEntered(GridEntry* grid) {
    QString code = grid->CurrentText();
    if (code.isEmpty()) {
        clearDoctorRow(grid);
        return;
    }
    comp::DoctorStore& doctors = DoctorLibrary();
    if (!doctors.LoadDoctor(code)) code = DoctorListLibrary().SearchDoctor(code);
    // The search returns just a code, so the doctor has to be loaded before the row can be shown.
    if (!code.isEmpty() && doctors.LoadDoctor(code)) showLoadedDoctor(grid);
}

void doctorCodeLeft(GridEntry* grid) {
    QString code = grid->CurrentText();
    // Leaving another column or an empty code does nothing; clearing a row is left to
    // `doctorCodeEntered` and `doctorLookUp`.
    if (grid->CurrentColumn() != 1 || code.isEmpty()) return;
    const int r = grid->CurrentRow();
    comp::DoctorStore& doctors = DoctorLibrary();
    if (!doctors.LoadDoctor(code)) {
        code = DoctorListLibrary().SearchDoctor(code);
        if (code.isEmpty()) {
            // With no doctor chosen, the cursor goes back to the code cell on the row noted before
            // the search.
            grid->setCurrentRow(r);
            grid->setCurrentColumn(1);
            return;
        }
    }
    if (doctors.LoadDoctor(code)) showLoadedDoctor(grid);
}

void doctorLookUp(GridEntry* grid) {
    const bool typed = !grid->CurrentText().isEmpty();
    // A row that holds a code but has no current text is cleared instead of searched, so a second
    // call on it opens the search.
    if (!typed && !grid->CellText(grid->CurrentRow(), 1).isEmpty()) {
        clearDoctorRow(grid);
        return;
    }
    // the search starts empty whatever was typed
    const QString code = DoctorListLibrary().SearchDoctor(QString());
    if (!code.isEmpty() && DoctorLibrary().LoadDoctor(code)) showLoadedDoctor(grid);
}

// Writes the doctor last loaded. The code goes in before the fees, which are looked up by the code
// cell.
void writeListedDoctor(GridEntry* grid, int row, bool physician, const QString& key, const QString& format,
                       const QString& period) {
    const comp::DoctorStore& doctors = DoctorLibrary();
    // On the current row the current text has to change as well, to agree with the new code cell.
    if (row == grid->CurrentRow()) grid->setCurrentText(doctors.LoadedDoctorCode());
    grid->setCellText(row, 1, doctors.LoadedDoctorCode());
    grid->setCellText(row, 2, doctors.LoadedDoctorName());
    writeListedDoctorFees(grid, row, key, format);
    // Services already entered are kept. Row 1 gets "DAILY VISIT " before the stay, the other rows
    // the stay alone.
    if (physician && !period.isEmpty() && grid->CellText(row, 6).isEmpty())
        grid->setCellText(row, 6, row == 1 ? QStringLiteral("DAILY VISIT ") + period : period);
}

bool lookUpDiagnosisCode(GridEntry* grid) {
    const int r = grid->CurrentRow();
    // The lookup runs only from the code column, with a code present and the text still blank, so
    // a typed diagnosis is never overwritten.
    if (grid->CurrentColumn() != 2 || !grid->CellText(r, 1).trimmed().isEmpty() ||
        grid->CellText(r, 2).trimmed().isEmpty())
        return false;
    comp::IcdSearch& icd = ICDSearch();
    // The code is passed on in capitals, but the cell keeps it as typed; `diagnosisKeyEnter`
    // rewrites it afterwards.
    if (!icd.ValidateICDCode(grid->CellText(r, 2).toUpper(), QStringLiteral("Diagnosis"), db::shared())) return false;
    grid->setCellText(r, 1, icd.clsICD().Description);
    return true;
}

void diagnosisKeyEnter(GridEntry* grid) {
    // A failed or unneeded lookup leaves the typed code exactly as it is.
    if (!lookUpDiagnosisCode(grid)) return;
    // the typed code shows in capitals, without surrounding blanks
    const int r = grid->CurrentRow();
    const QString code = grid->CellText(r, 2).toUpper().trimmed();
    grid->setCellText(r, 2, code);
    grid->setCurrentText(code);
}

void icdSearch(GridEntry* grid) {
    comp::IcdSearch& icd = ICDSearch();
    // The empty code means nothing is preset for the search. A false result ends here, before a
    // cell is changed.
    if (!icd.ValidateICDCode(QString(), QStringLiteral("Diagnosis"), db::shared())) return;
    const QString code = icd.clsICD().ICDCode;
    const int r = grid->CurrentRow();
    grid->setCellText(r, 2, code);
    grid->setCellText(r, 1, icdDescription(code));
    // Moves to row 5, or to the last row of a shorter grid.
    grid->setCurrentRow(std::min(5, grid->RowCount() - 1));
}

// Starts below the header, whose caption would otherwise count as a code. A cell holding only
// blanks counts as filled.
bool hasIcdCode(const GridEntry* grid) {
    for (int r = 1; r < grid->RowCount(); ++r)
        if (!grid->CellText(r, 2).isEmpty()) return true;
    return false;
}

namespace {
QLatin1String countWord(int n) {
    static const char* words[] = {"no", "one", "two", "three", "four", "five", "six"};
    // Clamping keeps the index within the seven words.
    return QLatin1String(words[std::clamp(n, 0, 6)]);
}
}  // namespace

void reportUnplacedDoctor(const QString& code, const QString& name, int ranks) {
    ui::msg(QStringLiteral("The doctors grid holds %1 doctors of each kind; %2 (%3) is not shown there.")
                .arg(countWord(ranks), name.isEmpty() ? QStringLiteral("a further doctor") : name, code),
            ui::Icon::Information, QStringLiteral("Medicare"));
}

void reportUnplacedDoctor(const QString& code, const QString& name, const DoctorGridShape& shape, int kind) {
    // Without row lists each kind has the same number of ranks, and the shorter message is enough.
    if (shape.rowsOfKind.isEmpty()) {
        reportUnplacedDoctor(code, name, shape.ranks);
        return;
    }
    // a grid whose kinds have rows of their own: the count of this one's kind
    static const char* kinds[] = {"doctors", "physicians", "surgeons", "cardiologists", "anesthesiologists"};
    ui::msg(QStringLiteral("The doctors grid holds %1 %2; %3 (%4) is not shown there.")
                .arg(countWord(int(shape.rowsOfKind.value(kind).size())), QLatin1String(kinds[std::clamp(kind, 0, 4)]),
                     name.isEmpty() ? QStringLiteral("a further doctor") : name, code),
            ui::Icon::Information, QStringLiteral("Medicare"));
}

QString fixedDoctorsHeader(const QString& share) {
    // Only the fifth heading differs, and only the exact word "PhilHealth" selects it; other
    // values, an empty one included, get "Medicare".
    if (share == QLatin1String("PhilHealth"))
        return QStringLiteral(
            "<Category |<Code |<Doctor's Name |>Actual |>PhilHealth |>Patient |<Services Performed |<Date Performed");
    return QStringLiteral(
        "<Category |<Code |<Doctor's Name |>Actual |>Medicare |>Patient |<Services Performed |<Date Performed");
}

// Replaces whatever row 1 holds with one fixed diagnosis and its code, and repeats the text in the
// admitting diagnosis field.
void showHemodialysisDiagnosis(GridEntry* grid, QLineEdit* admittingDiagnosis) {
    grid->setCellText(1, 1, QStringLiteral("ESRD ON HD"));
    grid->setCellText(1, 2, QStringLiteral("N-18.0"));
    admittingDiagnosis->setText(QStringLiteral("ESRD ON HD"));
}

// Fills row 1 with the admission's attending doctor. Unlike `writeListedDoctorFees`, the looked-up
// fee goes to the patient's column, and the actual fee is the sum of that and the share already in
// column 4: 600 + 400 = 1000.
void writeAttendingDoctor(GridEntry* grid, const comp::Admission& admission, const QString& key, const QString& format,
                          bool servicesAsStay, const QDateTime& now) {
    const comp::AttendingDoctor& attending = admission.AttendingDoctor1;
    grid->setCellText(1, 1, attending.code);
    grid->setCellText(1, 2, attending.CompleteName);
    grid->setCellText(1, 5, fmt::number(modLookup::GetDoctorPF(key, attending.code, 1), format));
    // Must come after column 5 is written, since both amounts are read back from the grid.
    grid->setCellText(
        1, 3,
        fmt::number(entrysupport::cellValue(grid->CellText(1, 5)) + entrysupport::cellValue(grid->CellText(1, 4)),
                    format));
    QString services = QStringLiteral("Daily Visit");
    if (servicesAsStay) {
        const QDateTime discharged = dates::parse(g().DcrDate);
        // The end of the stay needs both a valid discharge on the admission and a readable
        // `DcrDate`; the date shown is then the one from `DcrDate`. If either is missing, the stay
        // runs up to `now`.
        const QString end = admission.DischargeDate.isValid() && discharged.isValid() ? dates::text(discharged.date())
                                                                                      : dates::text(now.date());
        services = dates::text(admission.AdmissionDate.date()) + QStringLiteral("-") + end;
    }
    grid->setCellText(1, 6, services);
}

}  // namespace entrygrids
