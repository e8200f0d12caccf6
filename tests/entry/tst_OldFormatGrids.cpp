// The old-format entry screen's grids as options of the shared entry code: its doctor placement
// tables on the P, S, A × 5 grid, its diagnosis splits and coded fill, its charges grid and the age
// stepper, each a table of cases.
#include "ClaimDoctors.h"
#include "EntryForm.h"
#include "EntryGrids.h"
#include "Fixture.h"
#include "Globals.h"
#include "GridEntry.h"
#include "TestMain.h"

#include <QTest>

namespace {

// The way a list of doctor types reaches the grid. placeAll turns it into arguments: DoctorList
// swaps the placement table, NewClaim swaps the rank limit and Visit clears a flag of placeOnGrid.
// The data rows carry it as an int, which placement() casts back.
enum Road { NewClaim, Visit, DoctorList };

// Returns one row number per type, in list order, with 0 for a type that gets no row. Rows follow
// from rank n on the 3-wide pattern: P on 3n-2, S on 3n-1, A on 3n, so A4 is row 12.
QList<int> placeAll(Road road, const QStringList& types) {
    const entry::EntryOptions o = entry::EntryOptions::oldFormat();
    const entrygrids::DoctorGridShape shape = entrygrids::DoctorGridShape::of(o);
    const QVector<entrygrids::Placement> table = road == DoctorList ? o.doctorListPlacement : o.inPatientPlacement;
    // Caps the physicians counted in order of arrival. With 4, a fifth P gets 0 on the visit and
    // doctor list roads, while a new claim still puts it on row 13.
    const int byPosition = road == NewClaim ? o.listedPhysicianRanks : 4;
    // One set of counters serves the whole list, so a type's row depends on those placed before
    // it. Creating it inside the loop would send every plain P to row 1.
    entrygrids::DoctorCounters counters;
    QList<int> out;
    for (const QString& type : types)
        out << entrygrids::placeOnGrid(shape, table, type, counters, road != Visit, byPosition).row;
    return out;
}

// Reads one column from row `from` to row `to`, both included. When `to` is below `from` the list
// is empty, which the empty-text case of splitRows relies on.
QStringList column(const GridEntry& grid, int col, int from, int to) {
    QStringList out;
    for (int r = from; r <= to; ++r) out << grid.CellText(r, col);
    return out;
}

}  // namespace

// Qt Test runs each slot ending in _data first and then calls its partner once per row of that
// table. As the Q_OBJECT class lives in a .cpp file, the .moc include at the end is needed to link
// it.
class tst_OldFormatGrids : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function and again before each data row. codedFillByClient changes
    // the global ClientName and does not put it back, so tests must not count on running in a
    // certain order without this call.
    void init() { fixture::resetProgram(); }

    void placement_data() {
        QTest::addColumn<int>("road");
        QTest::addColumn<QStringList>("types");
        QTest::addColumn<QList<int>>("rows");
        QTest::newRow("new claim: P, S, A, P2, S2, A2 to rows 1–6")
            << int(NewClaim) << QStringList{"P", "S", "A", "P2", "S2", "A2"} << QList<int>{1, 2, 3, 4, 5, 6};
        QTest::newRow("new claim: the fourth anesthesiologist A4 on row 12")
            << int(NewClaim) << QStringList{"A", "A2", "A3", "A4"} << QList<int>{3, 6, 9, 12};
        // S5 lands on row 14, which is 3*5-1, while the numbered code P5 gets 0. Row 13 is reached
        // by counting plain P entries, as the next case shows.
        QTest::newRow("new claim: the fifth rank")
            << int(NewClaim) << QStringList{"S", "S2", "S3", "S4", "S5", "P5"} << QList<int>{2, 5, 8, 11, 14, 0};
        QTest::newRow("new claim: five physicians, the sixth skipped")
            << int(NewClaim) << QStringList{"P", "P", "P", "P", "P", "P"} << QList<int>{1, 4, 7, 10, 13, 0};
        // A repeated plain S or A does not move down to the next rank. A2 got row 6 in the first
        // case but gets 0 here, because the two A entries before it have already changed the
        // counters.
        QTest::newRow("new claim: a second S and a third A2 have no row")
            << int(NewClaim) << QStringList{"S", "S", "A", "A", "A2"} << QList<int>{2, 0, 3, 0, 0};
        QTest::newRow("new claim: a cardiologist code is a physician")
            << int(NewClaim) << QStringList{"C", "P2"} << QList<int>{1, 4};
        // Unlike on a new claim, a repeated plain S moves on to the next surgeon row, three
        // further down each time.
        QTest::newRow("visit: S, S, S to rows 2, 5, 8")
            << int(Visit) << QStringList{"S", "S", "S"} << QList<int>{2, 5, 8};
        // S2 and A2 use up physician rows 1 and 4, so the two P entries follow on 7 and 10. The
        // plain A still takes anesthesiologist row 3, and the last P, as fifth physician, gets 0.
        QTest::newRow("visit: numbered codes are physicians, no fifth")
            << int(Visit) << QStringList{"S2", "A2", "P", "P", "A", "P"} << QList<int>{1, 4, 7, 10, 3, 0};
        QTest::newRow("doctor list: the mixed list")
            << int(DoctorList) << QStringList{"P", "S", "A", "P2", "S2", "A2", "P3"} << QList<int>{1, 2, 3, 4, 5, 6, 7};
        // S2 and A2 keep their own rows in the case above, but S4 and A4 are counted with the
        // physicians here, which pushes the P to row 7.
        QTest::newRow("doctor list: S4 and A4 count as physicians")
            << int(DoctorList) << QStringList{"S4", "A4", "P"} << QList<int>{1, 4, 7};
        QTest::newRow("doctor list: the fourth physician on row 10, the fifth skipped")
            << int(DoctorList) << QStringList{"P", "P", "P", "P", "P"} << QList<int>{1, 4, 7, 10, 0};
    }
    void placement() {
        QFETCH(int, road);
        QFETCH(QStringList, types);
        QFETCH(QList<int>, rows);
        QCOMPARE(placeAll(Road(road), types), rows);
    }

    void doctorsGrid() {
        GridEntry grid;
        grid.resize(800, 300);
        const entrygrids::DoctorGridShape shape = entrygrids::DoctorGridShape::of(entry::EntryOptions::oldFormat());
        entrygrids::setUpDoctorsGrid(&grid,
                                     QStringLiteral("<Category |<Code |<Doctor's Name |>Actual |>Medicare |>Patient "
                                                    "|<Services Performed |<Date Performed"),
                                     false, shape);
        // Row 0 holds the headings and 5 ranks of 3 roles make 15 more rows, 16 in all.
        QCOMPARE(grid.RowCount(), 16);
        // The blank after "Surgeon 1 " is part of the label, and the comparison is exact.
        QCOMPARE(column(grid, 0, 1, 4),
                 QStringList({"Physician 1", "Surgeon 1 ", "Anesthesiologist 1", "Physician 2"}));
        QCOMPARE(grid.CellText(12, 0), QString("Anesthesiologist 4"));
        // The rows of the fifth rank exist but carry no category label, although a new claim can
        // place doctors on them.
        QCOMPARE(column(grid, 0, 13, 15), QStringList({"", "", ""}));
        // the other screens' grid is unchanged by the shape
        GridEntry fixed;
        entrygrids::setUpFixedDoctorsGrid(&fixed, QStringLiteral("<Category |<Code"), false);
        // Without a shape the grid has one row more, and row 3 belongs to a cardiologist instead
        // of an anesthesiologist.
        QCOMPARE(fixed.RowCount(), 17);
        QCOMPARE(fixed.CellText(3, 0), QString("Cardiologist 1"));
    }

    void storedDoctors() {
        GridEntry grid;
        const entrygrids::DoctorGridShape shape = entrygrids::DoctorGridShape::of(entry::EntryOptions::oldFormat());
        entrygrids::setUpDoctorsGrid(&grid, QStringLiteral("<Category |<Code"), true, shape);
        comp::ClaimDoctorsRecord doctors;
        // Six physicians for five ranks: numbers 1 to 5 go to rows 1, 4, 7, 10 and 13, and the
        // sixth must come out through the callback.
        for (int i = 1; i <= 6; ++i)
            doctors.ClaimPhysicians().Add(i, QStringLiteral("D%1").arg(i), QStringLiteral("Doctor %1").arg(i), {}, {},
                                          Money(), Money(), Money(), {}, {});
        // The item's number, not its position in the list, picks the row: this is the only
        // surgeon, yet number 3 puts it on row 3*3-1 = 8.
        doctors.ClaimSurgeons().Add(3, QStringLiteral("S3"), QStringLiteral("Surgeon"), QStringLiteral("Appendectomy"),
                                    {}, Money::fromDouble(1500), Money::fromDouble(1000.5), Money(), {}, {});
        doctors.ClaimAnesthesiologists().Add(1, QString(), QString(), {}, {}, Money(), Money(), Money(), {}, {});
        // Text already in the anesthesiologist's row before the fill shows which cells an item
        // with an empty code overwrites and which it leaves alone.
        grid.setCellText(3, 1, QStringLiteral("OLD"));
        grid.setCellText(3, 2, QStringLiteral("Kept"));
        QStringList unplaced;
        // The callback gets the code of each doctor without a row; collecting the codes lets the
        // test check that nobody is dropped unnoticed.
        entrygrids::fillStoredDoctors(
            &grid, doctors, [&](const QString& code, const QString&) { unplaced << code; }, shape);
        QCOMPARE(column(grid, 1, 1, 1) + column(grid, 1, 4, 4) + column(grid, 1, 7, 7) + column(grid, 1, 10, 10) +
                     column(grid, 1, 13, 13),
                 QStringList({"D1", "D2", "D3", "D4", "D5"}));
        QCOMPARE(unplaced, QStringList{"D6"});  // a sixth physician has no row: skipped
        // the third surgeon on row 8, fees as their plain text, a fee of 0 leaves its cell
        const QStringList third = {grid.CellText(8, 1), grid.CellText(8, 3), grid.CellText(8, 4), grid.CellText(8, 5)};
        QCOMPARE(third, QStringList({"S3", "1500", "1000.5", ""}));
        QCOMPARE(grid.CellText(8, 6), QString("Appendectomy"));
        // an item with an empty code empties the code cell and keeps the rest of its row
        QCOMPARE(QStringList({grid.CellText(3, 1), grid.CellText(3, 2)}), QStringList({"", "Kept"}));
    }

    void optionsRows() {
        const entry::EntryOptions o = entry::EntryOptions::oldFormat();
        // These lists name grid rows, not ranks, and follow the same 3-wide pattern. Physicians
        // have just two entries here, surgeons and anesthesiologists four each.
        QCOMPARE(o.physicianRows, QVector<int>({1, 4}));
        QCOMPARE(o.surgeonRows, QVector<int>({2, 5, 8, 11}));
        QCOMPARE(o.anesthesiologistRows, QVector<int>({3, 6, 9, 12}));
        QCOMPARE(o.diagnosisRowsSaved, 19);
    }

    // Each case starts from 3 rows with row 1 current. A grid that ends with 6 rows has 5 as its
    // last row, so a currentRow of 5 means the split moved to the end, and 1 means it stayed put.
    void splitRows_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<int>("rowCount");
        QTest::addColumn<int>("currentRow");
        QTest::newRow("A; B; C") << "A; B; C" << QStringList{"A", "B", "C"} << 6 << 5;
        QTest::newRow("a closing ;: the current row stays") << "A; B;" << QStringList{"A", "B"} << 6 << 1;
        QTest::newRow("A;;B: row 2 emptied") << "A;;B" << QStringList{"A", "", "B"} << 6 << 5;
        QTest::newRow("no ;: the last piece untrimmed") << "  A  " << QStringList{"  A  "} << 6 << 5;
        QTest::newRow("the last of several untrimmed") << "A; B  " << QStringList{"A", "B"} << 6 << 5;
        // Seven pieces need rows 1 to 7 plus row 0, so the grid grows past its minimum of 6 to 8
        // and the current row becomes 7.
        QTest::newRow("seven pieces") << "1;2;3;4;5;6;7" << QStringList{"1", "2", "3", "4", "5", "6", "7"} << 8 << 7;
        QTest::newRow("empty: at least six rows") << "" << QStringList{} << 6 << 1;
    }
    void splitRows() {
        QFETCH(QString, text);
        QFETCH(QStringList, cells);
        QFETCH(int, rowCount);
        QFETCH(int, currentRow);
        GridEntry grid;
        entrygrids::setUpOldFormatDiagnosisGrid(&grid);
        // Shrinking comes after the set-up so that the split itself has to add rows; even an empty
        // text must bring the count back to 6.
        grid.setRowCount(3);
        // Leftover text in row 2 proves that the empty piece of "A;;B" clears its cell instead of
        // skipping it.
        grid.setCellText(2, 1, QStringLiteral("OLD"));
        grid.setCurrentRow(1);
        entrygrids::splitDiagnosisRows(&grid, text, entry::EntryOptions::oldFormat().trimLastDiagnosisText);
        // The split uses up the string it is given, so a caller that still needs the text must
        // keep a copy.
        QVERIFY(text.isEmpty());
        QCOMPARE(column(grid, 1, 1, int(cells.size())), cells);
        QCOMPARE(grid.RowCount(), rowCount);
        QCOMPARE(grid.CurrentRow(), currentRow);
    }

    void splitWithCodes_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<bool>("hasCodes");
        // Both codes lose their brackets. The blank before the bracket is dropped from "A" but
        // stays on the last piece, giving "B ".
        QTest::newRow("A (X1); B (X2): the blank before ( stays last")
            << "A (X1); B (X2)" << QStringList{"A", "B "} << QStringList{"X1", "X2"} << true;
        // In a middle piece without a closing bracket the whole "A (X1" stays as text, yet X1
        // still goes to the code column. The last piece has no bracket, so its old code survives
        // and the flag stays false.
        QTest::newRow("unclosed ( in the middle")
            << "A (X1; B" << QStringList{"A (X1", "B"} << QStringList{"X1", "OLD"} << false;
        QTest::newRow("unclosed ( last") << "A (X1" << QStringList{"A "} << QStringList{"X1"} << true;
        // A closing bracket alone marks no code: the middle piece keeps its full text and its code
        // cell is emptied, while the last piece C leaves its code cell as it was.
        QTest::newRow("A) B: no code, the whole piece")
            << "A) B; C" << QStringList{"A) B", "C"} << QStringList{"", "OLD"} << false;
        QTest::newRow("last piece A) B (X1: the code runs to the end")
            << "A) B (X1" << QStringList{"A) B "} << QStringList{"X1"} << true;
    }
    void splitWithCodes() {
        QFETCH(QString, text);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, codes);
        QFETCH(bool, hasCodes);
        const entry::EntryOptions o = entry::EntryOptions::oldFormat();
        GridEntry grid;
        entrygrids::setUpOldFormatDiagnosisGrid(&grid);
        // Old codes in the first three rows make a cell that was emptied ("") differ from one that
        // was never written ("OLD").
        for (int r = 1; r <= 3; ++r) grid.setCellText(r, 2, QStringLiteral("OLD"));
        bool flag = false;
        entrygrids::splitDiagnosisWithCodes(&grid, text, flag, o.trimLastDiagnosisText, o.diagnosisCodeNeedsOpening);
        QCOMPARE(column(grid, 1, 1, int(texts.size())), texts);
        QCOMPARE(column(grid, 2, 1, int(codes.size())), codes);
        QCOMPARE(flag, hasCodes);
    }

    void codedFill_data() {
        QTest::addColumn<bool>("joinTexts");
        QTest::addColumn<QStringList>("codes");
        // Only two rows have texts, so X3 has no row of its own and is added to row 2 after a
        // blank: "X2 X3".
        QTest::newRow("a code past the texts joins row 2's") << true << QStringList{"X1", "X2 X3"};
        QTest::newRow("TANOK: each code on its row") << false << QStringList{"X1", "X2", "X3"};
    }
    void codedFill() {
        QFETCH(bool, joinTexts);
        QFETCH(QStringList, codes);
        GridEntry grid;
        entrygrids::setUpOldFormatDiagnosisGrid(&grid);
        grid.setCellText(1, 1, QStringLiteral("A"));
        grid.setCellText(2, 1, QStringLiteral("B"));
        // The blanks around X1 are there on purpose: both cases expect the code trimmed.
        entrygrids::fillCodedDiagnoses(&grid, {" X1 ", "X2", "X3"}, joinTexts);
        QCOMPARE(column(grid, 2, 1, int(codes.size())), codes);
    }

    void codedFillByClient() {
        // The client must be set before oldFormat() is called, since the option is worked out from
        // ClientName when the options are built.
        g().ClientName = QStringLiteral("TANOK");
        QVERIFY(!entry::EntryOptions::oldFormat().codedDiagnosesJoinTexts);
        g().ClientName = QStringLiteral("XEB");
        QVERIFY(entry::EntryOptions::oldFormat().codedDiagnosesJoinTexts);
        // the first code of an empty grid joins row 1
        GridEntry grid;
        entrygrids::setUpOldFormatDiagnosisGrid(&grid);
        entrygrids::fillCodedDiagnoses(&grid, {"X1"}, true);
        // Joining puts a blank before the code even when the cell is empty, hence " X1" and not
        // "X1".
        QCOMPARE(grid.CellText(1, 2), QString(" X1"));
    }

    void diagnosisGrid() {
        GridEntry grid;
        grid.resize(900, 300);
        grid.setColumnCount(3);
        // The grid is filled before the set-up to show what survives it: the 20 rows stay, the old
        // text goes, and only rows 1 to 5 are numbered.
        grid.setRowCount(20);
        grid.setCellText(1, 1, QStringLiteral("stale"));
        grid.setCurrentRow(1);
        entrygrids::setUpOldFormatDiagnosisGrid(&grid);
        QCOMPARE(grid.RowCount(), 20);
        QCOMPARE(column(grid, 0, 1, 6), QStringList({"1", "2", "3", "4", "5", ""}));
        QCOMPARE(grid.CellText(1, 1), QString());
        QCOMPARE(grid.ColumnWidth(2), 1500);
    }

    void charges_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("roomOpen");
        QTest::newRow("an admission") << "1001" << true;
        // The key alone decides whether cell (1, 1) can be edited: with the trailing letter it is
        // locked, without it open. The TOTAL row is locked for both.
        QTest::newRow("a visit") << "1001B" << false;
    }
    void charges() {
        QFETCH(QString, key);
        QFETCH(bool, roomOpen);
        GridEntry grid;
        entrygrids::setUpOldFormatChargesGrid(&grid, key);
        QCOMPARE(grid.CellText(6, 0), QString("TOTAL"));
        QCOMPARE(grid.CellText(5, 0), QString("e. Meds bought & Lab performed outside hosp. during conf'nt"));
        QCOMPARE(grid.isCellEditable(1, 1), roomOpen);
        QVERIFY(!grid.isCellEditable(6, 1));
        grid.setCellText(3, 1, QStringLiteral("1000"));
        grid.setCellText(3, 2, QStringLiteral("250.5"));
        // An amount with a thousands separator must be read as 1200, or the total in column 1
        // would be wrong.
        grid.setCellText(5, 1, QStringLiteral("1,200.00"));
        grid.setCellText(5, 3, QStringLiteral("7"));
        entrygrids::ChargesRule rule;
        rule.patientShare = true;
        entrygrids::recomputeCharges(&grid, rule);
        // With patientShare on, column 3 is column 1 less column 2: 1000 - 250.5 = 749.50. Row 5
        // keeps the 7 that was typed in.
        QCOMPARE(grid.CellText(3, 3), QString("749.50"));
        QCOMPARE(grid.CellText(5, 3), QString("7"));  // the outside purchases' patient part is never derived
        // The totals add up each column after the patient parts are worked out: 1000 + 1200 =
        // 2200.00, 250.50 alone, and 749.50 + 7 = 756.50.
        QCOMPARE(QStringList({grid.CellText(6, 1), grid.CellText(6, 2), grid.CellText(6, 3)}),
                 QStringList({"2200.00", "250.50", "756.50"}));
    }

    // An empty age counts as 0, the result never drops below 0 in these cases, and a unit letter
    // is lost: "5M" less 1 gives "4".
    void ageStepper_data() {
        QTest::addColumn<QString>("age");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("stepped");
        QTest::newRow("1 down") << "1" << -1 << "0";
        QTest::newRow("0 down stays") << "0" << -1 << "0";
        QTest::newRow("empty up") << "" << 1 << "1";
        QTest::newRow("5M down drops the letter") << "5M" << -1 << "4";
    }
    void ageStepper() {
        QFETCH(QString, age);
        QFETCH(int, step);
        QFETCH(QString, stepped);
        QCOMPARE(entrygrids::steppedAge(age, step), stepped);
    }
};

PHIC_TEST(tst_OldFormatGrids)
#include "tst_OldFormatGrids.moc"
