// Confinements in other hospitals: the grid's rules as tables on the model, the editing cycle on the
// screen, the load, the save through sp_PHIC_OtherHospital and the list frmListOtherHospital.
#include "Child.h"
#include "Connection.h"
#include "Fixture.h"
#include "Form1Fixture.h"
#include "ListGrid.h"
#include "OtherHospitalGrid.h"
#include "Scripted.h"
#include "TestMain.h"
#include "frmForm1Entry.h"
#include "frmListOtherHospital.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace form1fixture;
using Grid = form1::OtherHospitalGrid;

namespace {

// The stored confinements of a member, as "order|hospital|room and board|physician fee|claim".
QStringList stored(const QString& member) {
    // Reads the table itself and not the grid on the screen, so a comparison shows what a save or
    // delete really wrote. The ORDER BY matters because the callers compare whole lists by
    // position; a member without confinements gives an empty list.
    const db::Recordset rs = db::shared().query(
        "SELECT OrderNum, HospitalName, RoomAndBoard, PhysicianFee, IDNum FROM Medicare.tbPHICOtherHospital "
        "WHERE MemberNumber = ? ORDER BY OrderNum",
        {member});
    QStringList out;
    // The two fees go through Money so that they compare as plain text with two decimals. A fee
    // the test never gave reads as 0.00: PERPETUAL, stored without a room and board, comes out as
    // "PERPETUAL|0.00|0.10".
    for (int r = 0; r < rs.rowCount(); ++r)
        out << QStringList{db::Recordset::toText(rs.at(r, 0)), db::Recordset::toText(rs.at(r, 1)),
                           Money::fromVariant(rs.at(r, 2)).toPlain(), Money::fromVariant(rs.at(r, 3)).toPlain(),
                           db::Recordset::toText(rs.at(r, 4))}
                   .join('|');
    return out;
}

// A claim 2024010 whose member 55-1 has three confinements stored (the second without fees).
frmForm1Entry* claimWithThreeConfinements() {
    admission("2024010", "H-10");
    form1Row("2024010", "55-1");
    // The three confinements carry claim numbers of their own, 2023001 to 2023003. A save from the
    // form rewrites them to 2024010, so the last field of stored() tells whether a row has been
    // through SaveOtherInfo_New.
    confinement("55-1", 1, "ST. LUKE", "2023001",
                {{"RoomAndBoard", "1000.00"}, {"PhysicianFee", "300.00"}, {"SurgeonFee", 0}, {"AnesFee", 0}});
    confinement("55-1", 2, "CHONG HUA", "2023002");
    confinement("55-1", 3, "PERPETUAL", "2023003", {{"PhysicianFee", "0.10"}, {"SurgeonFee", 0}, {"AnesFee", 0}});
    return open("2024010");
}

// A click on a cell of the grid (data rows from 1).
void click(frmForm1Entry* w, int row, int col) {
    // The grid counts its heading as row 0 while the model behind it starts at the first data row,
    // hence row - 1: row 3 on the screen is model row 2. The signal is emitted directly, so no
    // mouse position is involved and the cell needn't be scrolled into view.
    emit child::of<ListGrid>(w, "geList")->clicked(child::of<ListGrid>(w, "geList")->model()->index(row - 1, col));
}

// Return is what commits a cell, and it also moves the cursor on, which may open the other editor.
// Consecutive calls therefore have to name the editor that the previous Return left open:
// txtMBCondate for column 1, txtEntry for the text columns.
void type(QLineEdit* editor, const QString& text) {
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
}

}  // namespace

// The first tests, up to amounts(), work mostly on a bare Grid without a form. The later ones
// drive frmForm1Entry through its buttons and editors, then compare the ListGrid, the model's
// cursor and the rows in Medicare.tbPHICOtherHospital.
class tst_OtherHospitals : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init and cleanup around each data row as well as each plain test, so no row
    // can count on what an earlier one left behind.
    void init() { start(); }
    void cleanup() { ui::screens().reset(); }

    // Pins the column numbers the other tests use as bare literals. RowCount includes the heading,
    // so a new grid of 2 has one data row. The model keeps a lock for column 19 although the
    // screen grid has 19 columns, 0 to 18.
    void layout() {
        Grid g;
        QCOMPARE(g.RowCount(), 2);
        QCOMPARE(Grid::widths()[2], 3500);
        QCOMPARE(Grid::widths()[17], 2000);
        for (int c : {0, 18, 19}) QVERIFY(g.ColumnLocked[size_t(c)]);
        for (int c = 1; c <= 17; ++c) QVERIFY(!g.ColumnLocked[size_t(c)]);
        // The key classes are seen at work in keyFilter: column 2, of class 1, turns letters into
        // capitals, and column 9, of class 2, lets only digits and points through.
        QCOMPARE(g.ColumnKeyClass[1], 1);
        QCOMPARE(g.ColumnKeyClass[2], 1);
        QCOMPARE(g.ColumnKeyClass[9], 2);
        QCOMPARE(g.ColumnKeyClass[15], 2);
        QCOMPARE(g.ColumnKeyClass[16], 0);
        frmForm1Entry* w = open("");
        QCOMPARE(child::of<ListGrid>(w, "geList")->Cols(), 19);
        QCOMPARE(child::of<ListGrid>(w, "geList")->TextMatrix(0, 13).trimmed(), QString("Physician Fee"));
        QCOMPARE(child::of<ListGrid>(w, "geList")->ColWidthTwips(2), 3500);
    }

    void periodCheck_data() {
        QTest::addColumn<QString>("period");
        QTest::addColumn<bool>("valid");
        // The ends have to be compared as dates. As text "12/28/2023" sorts after "01/03/2024",
        // and this valid stay over the new year would be refused.
        QTest::newRow("across the year") << "12/28/2023-01/03/2024" << true;
        QTest::newRow("start after end") << "03/05/2024-03/01/2024" << false;
        QTest::newRow("empty mask") << Grid::emptyPeriod() << false;
        // A stay of a single day is valid, so the comparison has to accept equal ends.
        QTest::newRow("start equals end") << "03/01/2024-03/01/2024" << true;
        QTest::newRow("no such day") << "02/30/2024-03/01/2024" << false;
        QTest::newRow("half typed") << "03/01/2024-03/  /    " << false;
        // The month comes first: 13 and 14 stand in its place here, so neither end is a date.
        QTest::newRow("day and month swapped") << "13/01/2024-14/01/2024" << false;
    }
    void periodCheck() {
        QFETCH(QString, period);
        QFETCH(bool, valid);
        Grid g;
        // The cell is set directly, past the editor and its mask, so the check has to cope with
        // whatever text a row holds.
        g.setCell(1, Grid::colPeriod, period);
        QCOMPARE(g.CheckFormatDate(1), valid);
    }

    // Where Enter moves the cursor: (hospital name of the row, column) -> (row, column, rows).
    void nextEditableCell_data() {
        // "rows" is the number of data rows to build before the move, while "rowCount" is the
        // count expected afterwards with the heading included. One data row and no new one
        // therefore gives 2.
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("hospital");
        QTest::addColumn<int>("toRow");
        QTest::addColumn<int>("toCol");
        QTest::addColumn<int>("rowCount");
        QTest::newRow("period always moves on") << 1 << 1 << 1 << "" << 1 << 2 << 2;
        // Only the hospital name holds the cursor back: the row before this one leaves column 1
        // with the same empty name.
        QTest::newRow("empty hospital name stays") << 1 << 1 << 2 << "" << 1 << 2 << 2;
        QTest::newRow("filled row moves right") << 1 << 1 << 2 << "X" << 1 << 3 << 2;
        QTest::newRow("column 17 of the last row adds a row") << 1 << 1 << 17 << "X" << 2 << 1 << 3;
        // Row 2 is empty here too, but it is the last row, so the cursor may land in it and
        // nothing is added.
        QTest::newRow("column 17 to the last row") << 2 << 1 << 17 << "X" << 2 << 1 << 3;
        // Row 2 is empty and not the last, so the cursor doesn't stop there: a row 4 is added
        // after row 3 and the cursor goes to its first column. With the heading that makes 5 rows.
        QTest::newRow("column 17 past an empty middle row") << 3 << 1 << 17 << "X" << 4 << 1 << 5;
    }
    void nextEditableCell() {
        QFETCH(int, rows);
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(QString, hospital);
        QFETCH(int, toRow);
        QFETCH(int, toCol);
        QFETCH(int, rowCount);
        Grid g;
        // Rows are grown by the method under test: each pass fills the last row and presses on
        // from column 17, which appends the next one. For rows = 3 the passes r = 1 and r = 2
        // leave rows 1 to 3, the last of them without a name.
        for (int r = 1; r < rows; ++r) {
            g.setCursor(r, 17);
            g.setCell(r, Grid::colHospital, "X");
            g.NextEditableCell();
        }
        // With rows = 1 there is no row 2 yet. The write must not create one, or the expected
        // count of 2 would fail.
        g.setCell(2, Grid::colHospital, "");  // a middle row left empty
        g.setCell(row, Grid::colHospital, hospital);
        g.setCursor(row, col);
        g.NextEditableCell();
        QCOMPARE(g.row(), toRow);
        QCOMPARE(g.col(), toCol);
        QCOMPARE(g.RowCount(), rowCount);
        // rows + 1 is the count before the move, heading included, so a larger one means a row was
        // added. Its column 0 must then show its own number, for instance "2" when row 1 was the
        // only row.
        if (rowCount > rows + 1) QCOMPARE(g.cell(g.lastRow(), 0), QString::number(g.lastRow()));
    }

    void completeRow() {
        Grid g;
        g.setCell(1, Grid::colHospital, "X");
        g.setCursor(1, 17);
        g.NextEditableCell();  // row 2
        QVERIFY(g.CompleteRow(1));
        // Row 2 has no hospital name, yet it passes because it is the last row. This is what lets
        // nextEditableCell land in an empty last row but not in an empty middle one.
        QVERIFY(g.CompleteRow(2));   // the last row
        QVERIFY(!g.CompleteRow(3));  // past the end
        // Row 1 is no longer the last, so without its name it stops counting as complete.
        g.setCell(1, Grid::colHospital, "");
        QVERIFY(!g.CompleteRow(1));
    }

    void keyFilter_data() {
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("hospital name in capitals") << 2 << "st. luke"
                                                   << "ST. LUKE";
        QTest::newRow("amount: digits and points") << 9 << "1a5.0x0"
                                                   << "15.00";
        // Quotes pass unchanged; the filter neither drops nor doubles them.
        QTest::newRow("remarks as typed") << 8 << "a 'b'"
                                          << "a 'b'";
    }
    void keyFilter() {
        QFETCH(int, col);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        Grid g;
        g.setCursor(1, col);
        QString out;
        // filterKey judges one character at a time and answers a null QChar for a refused key.
        // "1a5.0x0" loses the a and the x and leaves "15.00".
        for (QChar ch : typed)
            if (const QChar k = g.filterKey(ch); !k.isNull()) out += k;
        QCOMPARE(out, kept);
    }

    void amounts_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("cell");
        QTest::newRow("whole") << "1500"
                               << "1500.00";
        QTest::newRow("empty") << ""
                               << "0.00";
        // Reading stops at the second point: "12.5.3" is taken as 12.5 and shown as 12.50, without
        // an error.
        QTest::newRow("two points: up to the second") << "12.5.3"
                                                      << "12.50";
        // Fourteen digits must come back unchanged, neither rounded nor in exponent form.
        QTest::newRow("large and exact") << "123456789012.34"
                                         << "123456789012.34";
    }
    void amounts() {
        QFETCH(QString, typed);
        QFETCH(QString, cell);
        Grid g;
        g.setCell(1, Grid::colHospital, "X");
        g.setCursor(1, Grid::colRoomBoard);
        // commitText does the work of Enter without a screen: it formats and stores the cell, then
        // moves the cursor, here from room and board to drugs.
        g.commitText(typed);
        QCOMPARE(g.cell(1, Grid::colRoomBoard), cell);
        QCOMPARE(g.col(), int(Grid::colDrugs));
    }

    // ---- the editing cycle on the screen ----

    void periodEditor() {
        frmForm1Entry* w = open("");
        // The editing tests press this button before they click a cell.
        child::of<QPushButton>(w, "vkCommand2")->click();
        click(w, 1, 1);
        QVERIFY(child::of<QLineEdit>(w, "txtMBCondate")->isVisible());
        QCOMPARE(child::of<QLineEdit>(w, "txtMBCondate")->displayText(), Grid::emptyPeriod());
        // the empty mask is refused
        QTest::keyClick(child::of<QLineEdit>(w, "txtMBCondate"), Qt::Key_Return);
        // The recorder gathers the message texts shown so far, so it is cleared before each
        // further attempt. Otherwise the single text expected would be mixed with earlier ones.
        QCOMPARE(scripted::recorder().texts(), QStringList{"Invalid Date Format"});
        QCOMPARE(w->otherHospitals().col(), 1);
        // start after end: refused, the cell keeps the text
        scripted::recorder().clear();
        child::of<QLineEdit>(w, "txtMBCondate")->selectAll();
        // Only digits are typed, since the mask supplies the slashes and the dash:
        // 0305202403012024 becomes 03/05/2024-03/01/2024. The selectAll before it makes the new
        // digits replace the old ones.
        type(child::of<QLineEdit>(w, "txtMBCondate"), "0305202403012024");
        QCOMPARE(scripted::recorder().texts(), QStringList{"Invalid Date Format"});
        // A refused period is still written to the cell; the refusal only keeps the cursor and the
        // editor where they are. A cell's text is therefore no proof that its period is valid.
        QCOMPARE(child::of<ListGrid>(w, "geList")->TextMatrix(1, 1), QString("03/05/2024-03/01/2024"));
        QVERIFY(child::of<QLineEdit>(w, "txtMBCondate")->isVisible());
        // a real period moves to "Hospital Name" with the text editor open
        scripted::recorder().clear();
        child::of<QLineEdit>(w, "txtMBCondate")->selectAll();
        type(child::of<QLineEdit>(w, "txtMBCondate"), "1228202301032024");
        QVERIFY(scripted::recorder().texts().isEmpty());
        QCOMPARE(child::of<ListGrid>(w, "geList")->TextMatrix(1, 1), QString("12/28/2023-01/03/2024"));
        QCOMPARE(w->otherHospitals().col(), 2);
        QVERIFY(child::of<QLineEdit>(w, "txtEntry")->isVisible());
        QVERIFY(!child::of<QLineEdit>(w, "txtMBCondate")->isVisible());
    }

    void textEditor() {
        frmForm1Entry* w = open("");
        child::of<QPushButton>(w, "vkCommand2")->click();
        click(w, 1, 2);
        QVERIFY(child::of<QLineEdit>(w, "txtEntry")->isVisible());
        // Enter on an empty hospital name stays
        QTest::keyClick(child::of<QLineEdit>(w, "txtEntry"), Qt::Key_Return);
        QCOMPARE(w->otherHospitals().col(), 2);
        type(child::of<QLineEdit>(w, "txtEntry"), "chong hua");
        QCOMPARE(child::of<ListGrid>(w, "geList")->TextMatrix(1, 2), QString("CHONG HUA"));
        QCOMPARE(w->otherHospitals().col(), 3);
        // amounts: letters are ignored, 1500 shows 1500.00
        click(w, 1, 9);
        // Two steps act here: the key filter drops the x, leaving 1500, and the commit adds the
        // decimals.
        type(child::of<QLineEdit>(w, "txtEntry"), "15x00");
        QCOMPARE(child::of<ListGrid>(w, "geList")->TextMatrix(1, 9), QString("1500.00"));
        // text typed in "Encoded By" and "Ctr" is not stored
        click(w, 1, 16);
        // Enter still moves on from column 16 although it stores nothing. The name of the encoder
        // doesn't come from this cell: savingANewRow leaves it alone and finds CLERK in the table.
        type(child::of<QLineEdit>(w, "txtEntry"), "ME");
        QVERIFY(child::of<ListGrid>(w, "geList")->TextMatrix(1, 16).isEmpty());
        QCOMPARE(w->otherHospitals().col(), 17);
        type(child::of<QLineEdit>(w, "txtEntry"), "9");
        QVERIFY(child::of<ListGrid>(w, "geList")->TextMatrix(1, 17).isEmpty());
        // Enter in column 17 of the last row added row 2, numbered, with the period editor open
        QCOMPARE(child::of<ListGrid>(w, "geList")->Rows(), 3);
        QCOMPARE(child::of<ListGrid>(w, "geList")->TextMatrix(2, 0), QString("2"));
        QCOMPARE(w->otherHospitals().row(), 2);
        QVERIFY(child::of<QLineEdit>(w, "txtMBCondate")->isVisible());
    }

    void arrowsAndLeaving() {
        frmForm1Entry* w = open("");
        child::of<QPushButton>(w, "vkCommand2")->click();
        click(w, 1, 2);
        type(child::of<QLineEdit>(w, "txtEntry"), "X");
        // into "Physician Fee" by an arrow: the cell is not committed
        click(w, 1, 12);
        QTest::keyClicks(child::of<QLineEdit>(w, "txtEntry"), "77");
        // An arrow moves without committing, unlike Return. The 77 must vanish from the shared
        // editor as well as from the cell, or the next Return would store it in column 13.
        QTest::keyClick(child::of<QLineEdit>(w, "txtEntry"), Qt::Key_Right);
        QCOMPARE(w->otherHospitals().col(), 13);
        QVERIFY(child::of<ListGrid>(w, "geList")->TextMatrix(1, 12).isEmpty());  // uncommitted text dropped
        QVERIFY(child::of<ListGrid>(w, "geList")->TextMatrix(1, 13).isEmpty());
        QVERIFY(child::of<QLineEdit>(w, "txtEntry")->isVisible());
        QVERIFY(child::of<QLineEdit>(w, "txtEntry")->text().isEmpty());
        // left to column 1 opens the period editor; Left there does nothing, Right goes to column 2
        click(w, 1, 2);
        QTest::keyClick(child::of<QLineEdit>(w, "txtEntry"), Qt::Key_Left);
        QVERIFY(child::of<QLineEdit>(w, "txtMBCondate")->isVisible());
        // Column 1 is the first editable one, as column 0 is locked, so Left has nowhere to go.
        QTest::keyClick(child::of<QLineEdit>(w, "txtMBCondate"), Qt::Key_Left);
        QCOMPARE(w->otherHospitals().col(), 1);
        QTest::keyClick(child::of<QLineEdit>(w, "txtMBCondate"), Qt::Key_Right);
        QCOMPARE(w->otherHospitals().col(), 2);
        QVERIFY(child::of<QLineEdit>(w, "txtEntry")->isVisible());
        // up on the first row does nothing
        QTest::keyClick(child::of<QLineEdit>(w, "txtEntry"), Qt::Key_Up);
        QCOMPARE(w->otherHospitals().row(), 1);
    }

    // Leaving an editor for another control drops what was not committed; the text editor takes no
    // more than its cell's column holds.
    void leavingAnEditorAndItsLimit() {
        frmForm1Entry* w = open("");
        // Focus only works in an active window. Without this hasFocus() would be false and leaving
        // the editor would raise no focus event.
        QApplication::setActiveWindow(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
        child::of<QPushButton>(w, "vkCommand2")->click();
        click(w, 1, 2);
        QVERIFY(child::of<QLineEdit>(w, "txtEntry")->hasFocus());
        QTest::keyClicks(child::of<QLineEdit>(w, "txtEntry"), "UNSAVED");
        // Only the focus goes to the button, it isn't clicked, so what disappears is dropped by
        // leaving the editor and not by a deletion.
        child::of<QPushButton>(w, "cmdDelete")->setFocus();
        QVERIFY(!child::of<QLineEdit>(w, "txtEntry")->isVisible());
        QVERIFY(child::of<QLineEdit>(w, "txtEntry")->text().isEmpty());
        QVERIFY(child::of<ListGrid>(w, "geList")->TextMatrix(1, 2).isEmpty());
        click(w, 1, 1);
        QTest::keyClicks(child::of<QLineEdit>(w, "txtMBCondate"), "0101");
        child::of<QPushButton>(w, "cmdDelete")->setFocus();
        QVERIFY(!child::of<QLineEdit>(w, "txtMBCondate")->isVisible());
        QCOMPARE(child::of<QLineEdit>(w, "txtMBCondate")->displayText(), Grid::emptyPeriod());
        // the member number cell holds 20 characters, as its column
        click(w, 1, 3);
        // txtEntry serves many columns, so its limit has to follow the cell it is opened on: of 25
        // digits typed, 20 stay.
        QTest::keyClicks(child::of<QLineEdit>(w, "txtEntry"), QString(25, QLatin1Char('9')));
        QCOMPARE(child::of<QLineEdit>(w, "txtEntry")->text().size(), 20);
    }

    void loadsStoredConfinements() {
        frmForm1Entry* w = claimWithThreeConfinements();
        QCOMPARE(child::of<ListGrid>(w, "geList")->Rows(), 4);
        for (int r = 1; r <= 3; ++r) {
            QCOMPARE(child::of<ListGrid>(w, "geList")->TextMatrix(r, 0), QString::number(r));
            // Column 0 numbers the rows on the screen and column 17 holds the stored order number.
            // They agree after a load, but a typed row has no column 17 value until it is saved,
            // as deleteKeepsTypedRows shows.
            QCOMPARE(child::of<ListGrid>(w, "geList")->TextMatrix(r, 17), QString::number(r));
        }
        QCOMPARE(child::of<ListGrid>(w, "geList")->TextMatrix(1, 9), QString("1000.00"));
        QCOMPARE(child::of<ListGrid>(w, "geList")->TextMatrix(2, 2), QString("CHONG HUA"));
        // The confinement without fees shows a bare "0" in columns 13 to 15 and nothing in column
        // 9, so the tests can't expect "0.00" in a loaded row.
        for (int c : {13, 14, 15}) QCOMPARE(child::of<ListGrid>(w, "geList")->TextMatrix(2, c), QString("0"));
        QVERIFY(child::of<ListGrid>(w, "geList")->TextMatrix(2, 9).isEmpty());
        QCOMPARE(child::of<ListGrid>(w, "geList")->TextMatrix(3, 13), QString("0.10"));
    }

    void savingTwiceKeepsTheRows() {
        frmForm1Entry* w = claimWithThreeConfinements();
        const QStringList before = stored("55-1");
        QCOMPARE(before.size(), 3);
        // Saved twice because a loaded row has to be updated in place: if a save inserted its rows
        // afresh, the three confinements would become six or more.
        w->SaveOtherInfo_New();
        w->SaveOtherInfo_New();
        QCOMPARE(stored("55-1"), QStringList({"1|ST. LUKE|1000.00|300.00|2024010", "2|CHONG HUA|0.00|0.00|2024010",
                                              "3|PERPETUAL|0.00|0.10|2024010"}));
        // Counts the whole table, since stored() would miss a copy written under another member
        // number.
        QCOMPARE(db::shared().query("SELECT COUNT(*) AS n FROM Medicare.tbPHICOtherHospital").integer("n"), 3);
    }

    void savingANewRow() {
        frmForm1Entry* w = claimWithThreeConfinements();
        child::of<QPushButton>(w, "vkCommand2")->click();
        // Column 17 of the last row is where Return appends a row, which opens the period editor
        // on row 4.
        click(w, 3, 17);
        QTest::keyClick(child::of<QLineEdit>(w, "txtEntry"), Qt::Key_Return);  // row 4 added
        QCOMPARE(w->otherHospitals().row(), 4);
        type(child::of<QLineEdit>(w, "txtMBCondate"), "0101202401022024");
        // The apostrophe has to survive the save as part of the name and not end a quoted SQL
        // text.
        type(child::of<QLineEdit>(w, "txtEntry"), "o'brien clinic");
        // Column 3 is the member number. Without it the new row wouldn't be found by
        // stored("55-1").
        type(child::of<QLineEdit>(w, "txtEntry"), "55-1");
        click(w, 4, 9);
        type(child::of<QLineEdit>(w, "txtEntry"), "1234567.89");
        click(w, 4, 13);
        type(child::of<QLineEdit>(w, "txtEntry"), "0.1");
        w->SaveOtherInfo_New();
        const QStringList rows = stored("55-1");
        QCOMPARE(rows.size(), 4);
        QCOMPARE(rows[3], QString("4|O'BRIEN CLINIC|1234567.89|0.10|2024010"));
        const db::Recordset rs = db::shared().query(
            "SELECT ConfinementPeriod, EncodedBy, HospNum FROM Medicare.tbPHICOtherHospital WHERE OrderNum = 4");
        QCOMPARE(rs.text("ConfinementPeriod"), QString("01/01/2024-01/02/2024"));
        QCOMPARE(rs.text("EncodedBy"), QString("CLERK"));
        QCOMPARE(rs.text("HospNum"), QString("H-10"));
        // a row with an empty hospital name is not saved, whatever it holds
        QCOMPARE(db::shared().query("SELECT COUNT(*) AS n FROM Medicare.tbPHICOtherHospital").integer("n"), 4);
        // the existence check: a stored row answers true, a row never saved false
        click(w, 1, 2);
        // The check concerns the row under the cursor, hence the click on row 1 just before it.
        QVERIFY(w->CheckConfinementOtherHospital());
    }

    // "&Delete" on a stored confinement takes its row out and keeps what the clerk typed: a later stored
    // row's unsaved change and a typed row stay, the later row's "Ctr" follows its new order number, and
    // the next save stores each confinement once
    void deleteKeepsTypedRows() {
        frmForm1Entry* w = claimWithThreeConfinements();
        auto* editor = child::of<QLineEdit>(w, "txtEntry");
        child::of<QPushButton>(w, "vkCommand2")->click();
        click(w, 3, 9);  // PERPETUAL's room and board, not saved yet
        // This 750.00 is so far only in the grid. It is there to show that the deletion doesn't
        // reload the rows over it.
        type(editor, "750");
        click(w, 3, 17);
        QTest::keyClick(editor, Qt::Key_Return);  // row 4 added
        type(child::of<QLineEdit>(w, "txtMBCondate"), "0101202401022024");
        type(editor, "typed clinic");
        type(editor, "55-1");
        click(w, 2, 2);  // CHONG HUA
        child::of<QPushButton>(w, "cmdDelete")->click();
        QVERIFY(scripted::recorder().shown.isEmpty());
        // The deletion reaches the table at once and closes the gap, so PERPETUAL goes from order
        // 3 to 2. The old claim numbers and the 0.00 show that nothing else was saved along with
        // it.
        QCOMPARE(stored("55-1"), QStringList({"1|ST. LUKE|1000.00|300.00|2023001", "2|PERPETUAL|0.00|0.10|2023003"}));
        auto* grid = child::of<ListGrid>(w, "geList");
        QCOMPARE(grid->Rows(), 4);
        QStringList rows;
        for (int r = 1; r <= 3; ++r)
            rows << QStringList{grid->TextMatrix(r, 0), grid->TextMatrix(r, 2), grid->TextMatrix(r, 9),
                                grid->TextMatrix(r, 17)}
                        .join('|');
        // Three sources meet here: ST. LUKE as loaded, PERPETUAL with its unsaved 750.00 and new
        // number, and the typed row, whose last field stays empty because it has no stored order
        // yet.
        QCOMPARE(rows, QStringList({"1|ST. LUKE|1000.00|1", "2|PERPETUAL|750.00|2", "3|TYPED CLINIC||"}));
        w->SaveOtherInfo_New();
        QCOMPARE(stored("55-1"), QStringList({"1|ST. LUKE|1000.00|300.00|2024010", "2|PERPETUAL|750.00|0.10|2024010",
                                              "3|TYPED CLINIC|0.00|0.00|2024010"}));
    }

    void existenceCheckOfAnUnsavedRow() {
        frmForm1Entry* w = open("");
        child::of<QPushButton>(w, "vkCommand2")->click();
        click(w, 1, 2);
        type(child::of<QLineEdit>(w, "txtEntry"), "NEW");
        type(child::of<QLineEdit>(w, "txtEntry"), "55-1");
        // The row has a name and a member number, but nothing was saved, so the answer has to come
        // from the table and not from the filled cells.
        QVERIFY(!w->CheckConfinementOtherHospital());
    }

    void listOfOtherHospitals() {
        admission("2024010", "H-10");
        form1Row("2024010", "55-1");
        confinement("55-1", 1, "ST. LUKE", "2023001", {{"RoomAndBoard", "1000.00"}});
        confinement("55-1", 2, "CHONG HUA", "2023002");
        // Another member's confinement, which must stay out. The list goes from the claim to its
        // member and then to that member's rows: 2024010 leads to 55-1 and two confinements,
        // although those carry other claim numbers.
        confinement("99-9", 1, "ELSEWHERE", "2023009");
        auto* list =
            qobject_cast<frmListOtherHospital*>(ui::screens().open("frmListOtherHospital", {{"IdNum", "2024010"}}));
        // qobject_cast gives null for a form of another class, so the pointer is checked before it
        // is used.
        QVERIFY(list);
        QCOMPARE(list->windowTitle(), QString("List of Confinement in Other Hospital"));
        QVERIFY(child::of<ListGrid>(list, "grdOtherHospital")->isEnabled());
        QCOMPARE(child::of<ListGrid>(list, "grdOtherHospital")->Rows(), 3);
        QCOMPARE(child::of<ListGrid>(list, "grdOtherHospital")->TextMatrix(1, 1), QString("55-1"));
        QCOMPARE(child::of<ListGrid>(list, "grdOtherHospital")->TextMatrix(2, 3), QString("CHONG HUA"));
        QCOMPARE(child::of<ListGrid>(list, "grdOtherHospital")->TextMatrix(0, 7).trimmed(), QString("OR Fee"));
        QCOMPARE(child::of<QPushButton>(list, "cmdExit")->text(), QString("Exit"));
        // a claim without confinements: only the headings
        list = qobject_cast<frmListOtherHospital*>(ui::screens().open("frmListOtherHospital", {{"IdNum", "NONE"}}));
        QVERIFY(!child::of<ListGrid>(list, "grdOtherHospital")->isEnabled());
        // An empty list still has one blank data row under the headings, so the row count can't
        // tell it from a list of one. The disabled grid and the empty cell do.
        QCOMPARE(child::of<ListGrid>(list, "grdOtherHospital")->Rows(), 2);
        QVERIFY(child::of<ListGrid>(list, "grdOtherHospital")->TextMatrix(1, 3).isEmpty());
        QCOMPARE(child::of<ListGrid>(list, "grdOtherHospital")->TextMatrix(0, 3).trimmed(), QString("Hospital Name"));
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included here,
// after the definition.
PHIC_TEST(tst_OtherHospitals)
#include "tst_OtherHospitals.moc"
