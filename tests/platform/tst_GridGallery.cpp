// The grids of the entry and computation screens, laid out with their screens' set-up values.
#include "Fixture.h"
#include "Formats.h"
#include "GridEntry.h"
#include "TestMain.h"

#include <QTableView>
#include <QTest>
#include <cmath>

namespace {

// The exact comparison requires the pixel round trip to lose nothing, because the screens' column
// widths are computed from Width(). The widths used here are all multiples of 15, for example
// 11025 = 735 * 15, so each is a whole number of pixels at 15 twips per pixel. A failed QCOMPARE
// by default only leaves this helper: the calling test is marked failed but still runs on.
void sized(GridEntry& g, int widthTwips) {
    g.resize(twips::toPixels(widthTwips), 300);
    QCOMPARE(g.Width(), widthTwips);
}

// Row 0 holds the headings as ordinary cell text, so CellText reads them back with their spaces
// intact.
QStringList headings(const GridEntry& g) {
    QStringList out;
    for (int c = 0; c < g.ColumnCount(); ++c) out << g.CellText(0, c);
    return out;
}
// Twips, in column order. Hidden columns are included and show up as 0.
QList<int> widths(const GridEntry& g) {
    QList<int> out;
    for (int c = 0; c < g.ColumnCount(); ++c) out << g.ColumnWidth(c);
    return out;
}

// The current cell has to be set first, since the keys go to the grid's view and not to a named
// cell. Return ends the entry and may move the current cell, so callers set both row and column
// again each time. Nothing is checked here, which lets the tests aim it at locked cells too and
// then look for an unchanged cell.
void typeInto(GridEntry& g, int row, int col, const QString& keys) {
    g.setCurrentRow(row);
    g.setCurrentColumn(col);
    QTest::keyClicks(g.view(), keys);
    QTest::keyClick(g.view(), Qt::Key_Return);
}

}  // namespace

// Each test repeats a screen's set-up calls in order, then checks the resulting geometry and
// headings, and in most cases drives the grid with real key events. The order of the set-up
// matters: setHeaderFormat gives columns a width, later setColumnWidth calls replace it, and
// several widths are computed from ones read back just before. Locks and column kinds govern what
// typing can do, while setCellText and TotalColumn write from code.
class tst_GridGallery : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before every test slot, so no test depends on what an earlier one left
    // behind.
    void init() { fixture::resetProgram(); }

    // The entry screen's charges grid, for an out-patient key ("123B": room and board read-only).
    void charges() {
        GridEntry g;
        sized(g, 11025);
        g.setRowCount(7);
        g.setFixedRowCount(1);
        g.setFixedColumnCount(1);
        g.setColumnCount(4);
        g.setHeaderFormat("<Category |>Actual Charges|>Hospital Claim|>Patient Claim");
        const QStringList captions = {"a. Room and Board", "b. Drugs & Medicines", "c. Xray/Lab/Others", "d. O.R. Fee",
                                      "e. Meds bought & Lab performed outside hosp. during conf'nt"};
        for (int r = 1; r <= 5; ++r) g.setCellText(r, 0, captions[r - 1]);
        // Must be read before column 1 gets its own width below. Column 0 is derived from the
        // width the heading gave, which is not a fixed number, so the expected value is built from
        // this variable too.
        const int col1AfterHeader = g.ColumnWidth(1);
        // 11025 / 7 = 1575. Columns 1 and 3 are derived from this one, so it has to be set before
        // them.
        g.setColumnWidth(2, int(std::lround(g.Width() / 7.0)));
        g.setColumnWidth(0, 4 * col1AfterHeader - 175);
        g.setColumnWidth(1, g.ColumnWidth(2) + 50);
        g.setColumnWidth(3, g.ColumnWidth(2));
        for (int c = 1; c <= 3; ++c) g.SetColumnKind(c, 2), g.SetColumnMaxLength(c, 12);
        g.LockRow(6, true);
        g.LockRow(1, true);  // the key is not entirely numeric
        g.setScrollBarMode(0);

        QCOMPARE(g.RowCount(), 7);
        QCOMPARE(g.ColumnCount(), 4);
        QCOMPARE(headings(g), QStringList({"Category ", "Actual Charges", "Hospital Claim", "Patient Claim"}));
        QCOMPARE(widths(g), QList<int>({4 * col1AfterHeader - 175, 1625, 1575, 1575}));
        // The comparison above has this value on both sides, so it cannot show by itself that the
        // header format gave column 1 a width.
        QVERIFY(col1AfterHeader > 0);
        QCOMPARE(g.CellText(5, 0), captions[4]);

        // Column kind 2 drops the comma and the x as they are typed: nine keys leave the seven
        // characters 1000.50.
        typeInto(g, 2, 1, "1,000.5x0");
        QCOMPARE(g.CellText(2, 1), QString("1000.50"));
        typeInto(g, 1, 1, "5");  // room and board locked for this key
        typeInto(g, 6, 1, "5");  // total row
        QCOMPARE(g.CellText(1, 1), QString());
        QCOMPARE(g.CellText(6, 1), QString());
        g.setCellText(3, 1, "250.00");
        // Row 6 is locked against typing, yet the total is still written there: 1000.50 + 250.00 =
        // 1250.50, with the blank rows adding nothing.
        g.TotalColumn(1, 6, 1);
        QCOMPARE(g.CellText(6, 1), QString("1250.50"));
    }

    // The entry screen's diagnosis grid.
    void diagnoses() {
        GridEntry g;
        g.setRowCount(30);
        g.setFixedRowCount(1);
        g.setFixedColumnCount(1);
        // No column count is set for this grid; the ten headings alone must bring it to ten
        // columns.
        g.setHeaderFormat(
            "<No. |<Final Diagnosis |<ICD-10 Code |<RVS Code |<Related Procedures |<Date of Operation "
            "|<Left |<Right |<Both |<NONE");
        const QList<int> twipsWidths = {500, 8000, 1500, 1500, 5000, 1500, 700, 700, 700, 700};
        for (int c = 0; c < 10; ++c) g.setColumnWidth(c, twipsWidths[c]);
        for (int r = 1; r <= 25; ++r) g.setCellText(r, 0, QString::number(r));
        for (int c = 6; c <= 9; ++c) g.LockColumn(c, true);
        for (int c = 2; c <= 6; ++c) g.SetColumnKind(c, 1);
        g.SetColumnKind(1, 0);
        g.SetColumnMaxLength(1, 250);

        QCOMPARE(g.RowCount(), 30);
        QCOMPARE(g.ColumnCount(), 10);
        QCOMPARE(headings(g),
                 QStringList({"No. ", "Final Diagnosis ", "ICD-10 Code ", "RVS Code ", "Related Procedures ",
                              "Date of Operation ", "Left ", "Right ", "Both ", "NONE"}));
        QCOMPARE(widths(g), twipsWidths);
        QCOMPARE(g.CellText(25, 0), QString("25"));
        // Only rows 1 to 25 are numbered. Rows 26 to 29 have no caption but remain open for
        // typing, as row 29 shows below.
        QCOMPARE(g.CellText(26, 0), QString());
        QVERIFY(g.isCellEditable(29, 1));
        QVERIFY(!g.isCellEditable(1, 7));
        // Column 0 was never locked; being a fixed column is enough to refuse editing.
        QVERIFY(!g.isCellEditable(1, 0));
    }

    // The fixed doctors grid (sixteen rows by kind) and the specialization doctors grid.
    void doctors() {
        GridEntry g;
        sized(g, 6645);
        g.setScrollBarMode(3);
        g.setColumnCount(8);
        g.setRowCount(17);
        g.setFixedRowCount(1);
        g.setFixedColumnCount(1);
        g.setHeaderFormat(
            "<Category |<Code |<Doctor's Name |>Actual |>PhilHealth |>Patient |<Services Performed |<Date Performed");
        // Indexed by column. The entry for column 0 is there only to keep the positions aligned,
        // as the loop starts at 1.
        const QList<int> lengths = {0, 10, 0, 10, 10, 10, 500, 10};
        for (int c = 1; c < 8; ++c) g.SetColumnMaxLength(c, lengths[c]);
        const int w = g.Width();
        // 6645 / 10 = 664.5, which lround takes up to 665. Truncating would give 664 and shift
        // every width derived from it.
        g.setColumnWidth(1, int(std::lround(w / 10.0)));
        g.setColumnWidth(0, 2 * g.ColumnWidth(1));
        g.setColumnWidth(2, 4 * g.ColumnWidth(1) - 275);
        for (int c = 3; c <= 5; ++c) g.setColumnWidth(c, g.ColumnWidth(1));
        // 6645 - 1330 - 2 * 665 = 3985. Columns 2 to 5 are not subtracted, so the columns together
        // are wider than the grid.
        g.setColumnWidth(6, w - g.ColumnWidth(0) - 2 * g.ColumnWidth(1));
        g.setColumnWidth(7, 0);  // the performed date is not shown
        const QStringList kinds = {"Physician", "Surgeon", "Cardiologist", "Anesthesiologist"};
        for (int r = 1; r <= 16; ++r) {
            // The kinds repeat every four rows while the number rises once per four: row 2 gives
            // "Surgeon 1", row 5 "Physician 2" and row 16 "Anesthesiologist 4". Row 2 alone gets a
            // trailing space, which the check below expects.
            const QString label = kinds[(r - 1) % 4] + QLatin1Char(' ') + QString::number((r - 1) / 4 + 1);
            g.setCellText(r, 0, r == 2 ? label + QLatin1Char(' ') : label);
        }
        g.SetColumnKind(1, 1);
        for (int c = 3; c <= 5; ++c) g.SetColumnKind(c, 2);
        g.SetColumnKind(6, 1);
        g.LockColumn(2, true);
        g.LockColumn(7, true);
        g.SetColumnLookup(1, 1);

        QCOMPARE(g.RowCount(), 17);
        QCOMPARE(g.ColumnCount(), 8);
        QCOMPARE(headings(g).at(4), QString("PhilHealth "));
        QCOMPARE(widths(g), QList<int>({1330, 665, 2385, 665, 665, 665, 3985, 0}));
        QCOMPARE(g.CellText(2, 0), QString("Surgeon 1 "));
        QCOMPARE(g.CellText(16, 0), QString("Anesthesiologist 4"));
        QVERIFY(!g.isCellEditable(1, 7));
        int lookups = 0;
        QObject::connect(&g, &GridEntry::CellLookup, &g, [&] { ++lookups; });
        g.setCurrentRow(5);
        g.setCurrentColumn(1);
        QTest::keyClick(g.view(), Qt::Key_F3);
        QCOMPARE(lookups, 1);
        // Twelve letters against a limit of ten: the last two are refused and the first ten stay.
        typeInto(g, 5, 1, "ABCDEFGHIJKL");
        QCOMPARE(g.CellText(5, 1), QString("ABCDEFGHIJ"));

        GridEntry n;  // the specialization grid: fixed widths, two rows
        n.setScrollBarMode(2);
        n.setColumnCount(8);
        n.setRowCount(2);
        n.setFixedRowCount(1);
        n.setFixedColumnCount(1);
        n.setHeaderFormat(
            "<Specialization |<Code |<Doctor's Name |>Actual |>PhilHealth |>Patient |<Services Performed |<Date "
            "Performed");
        const QList<int> fixed = {1500, 700, 4000, 1000, 1000, 1000, 2700, 1800};
        n.setColumnWidth(1, 700);
        n.setColumnWidth(0, 1500);
        for (int c = 2; c < 8; ++c) n.setColumnWidth(c, fixed[c]);
        n.LockColumn(2, true);
        n.LockColumn(7, true);
        QCOMPARE(n.RowCount(), 2);
        QCOMPARE(widths(n), fixed);
        n.setRowCount(n.RowCount() + 1);  // "Add Doctor"
        QCOMPARE(n.RowCount(), 3);
    }

    // The in-patient computation grid and its doctors' grid (no caption column, a cell button).
    void computation() {
        GridEntry g;
        sized(g, 9000);
        g.setColumnCount(8);
        g.setRowCount(6);
        // Six headings for eight columns: the count stays at eight and the last two headings are
        // empty.
        g.setHeaderFormat("<Category |>Actual HB |>Philhealth |>Patient |>Actual |>Refund");
        const QStringList labels = {"Room and Board", "Drugs", "Xray/Lab/Others", "O.R.", "TOTAL:"};
        for (int r = 1; r <= 5; ++r) g.setCellText(r, 0, labels[r - 1]);
        g.setColumnWidth(1, g.Width() / 5);
        g.setColumnWidth(0, 2 * g.ColumnWidth(1));
        for (int c = 2; c <= 4; ++c) g.setColumnWidth(c, g.ColumnWidth(1));
        g.setScrollBarMode(0);
        g.LockColumn(1, true);
        g.LockColumn(4, true);
        g.LockRow(5, true);
        for (int c = 1; c <= 4; ++c) g.SetColumnKind(c, 2);
        for (int c = 2; c <= 5; ++c) g.SetColumnMaxLength(c, 12);

        QCOMPARE(g.RowCount(), 6);
        QCOMPARE(g.ColumnCount(), 8);
        QCOMPARE(headings(g).mid(4), QStringList({"Actual ", "Refund", "", ""}));
        QCOMPARE(widths(g).mid(0, 5), QList<int>({3600, 1800, 1800, 1800, 1800}));
        QVERIFY(g.ColumnWidth(5) > 0);  // keeps the width its heading gave
        QVERIFY(g.isCellEditable(1, 2) && g.isCellEditable(4, 3));
        // One case for each lock: column 1, column 4, and the total row in a column that is
        // otherwise open.
        QVERIFY(!g.isCellEditable(1, 1) && !g.isCellEditable(2, 4) && !g.isCellEditable(5, 2));
        typeInto(g, 2, 2, "1500.75");
        QCOMPARE(g.CurrentColumn(), 3);  // Enter passes on to the Patient column
        QCOMPARE(g.CellText(2, 2), QString("1500.75"));

        GridEntry d;
        sized(d, 7350);
        d.setScrollBarMode(2);
        d.setColumnCount(8);
        d.setRowCount(2);
        // Without a fixed column, column 0 is an ordinary cell that can be typed in and can carry
        // the button.
        d.setFixedColumnCount(0);
        d.setFixedRowCount(1);
        // Only the < or > mark is removed, so a space after it stays in the heading, as in " Spec
        // ". The closing bar leaves the eighth heading empty.
        d.setHeaderFormat("<Code |<Doctor's Name |>Actual |>PhilHealth |>1st Case |> 2nd Case |> Spec |");
        d.SetColumnMaxLength(0, 15);
        // 7350 / 7 - 50 = 1000. The code column then gets 650 and the name column 2000.
        const int unit = int(std::lround(d.Width() / 7.0 - 50));
        d.setColumnWidth(2, unit);
        d.setColumnWidth(0, d.ColumnWidth(2) - 350);
        d.setColumnWidth(1, 2 * d.ColumnWidth(2));
        for (int c = 3; c <= 5; ++c) d.setColumnWidth(c, d.ColumnWidth(2));
        d.setColumnWidth(6, 500);
        d.setColumnWidth(7, 0);
        d.SetColumnKind(0, 0);
        for (int c = 2; c <= 5; ++c) d.SetColumnKind(c, 2);
        // Columns 0, 4 and 5 stay open for typing.
        for (int c : {1, 2, 3, 6, 7}) d.LockColumn(c, true);
        d.SetColumnButton(0, 1);

        QCOMPARE(widths(d), QList<int>({650, 2000, 1000, 1000, 1000, 1000, 500, 0}));
        QCOMPARE(headings(d).at(6), QString(" Spec "));
        QVERIFY(d.isCellEditable(1, 0));  // no caption column: the code is typed in column 0
        int buttons = 0;
        QObject::connect(&d, &GridEntry::CellButtonClick, &d, [&] { ++buttons; });
        d.setCurrentColumn(0);
        QTest::keyClick(d.view(), Qt::Key_F3);
        QCOMPARE(buttons, 1);
        d.setEditingEnabled(false);  // the credit memo stops all typing
        // Column 4 is not locked, so the cell stays empty only because editing is switched off for
        // the whole grid.
        typeInto(d, 1, 4, "100");
        QCOMPARE(d.CellText(1, 4), QString());
    }
};

PHIC_TEST(tst_GridGallery)

#include "tst_GridGallery.moc"
