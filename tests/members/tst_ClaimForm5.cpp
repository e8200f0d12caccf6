// Claim Form 5: the length of stay, the grid's rules and the duplicate check as tables on the model;
// the screen's loading, save (one transaction, its audit row and message), print and closing.
#include "Child.h"
#include "ClaimForm5.h"
#include "Components.h"
#include "Connection.h"
#include "CurrentUser.h"
#include "Fixture.h"
#include "Form1Fixture.h"
#include "Form1Model.h"
#include "Formats.h"
#include "Globals.h"
#include "GridEntry.h"
#include "OtherHospitalGrid.h"
#include "Scripted.h"
#include "TestMain.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

using namespace form1fixture;

namespace {

// A claim 2024020 of a woman, admitted 03/01/2024 09:00 and discharged 03/05/2024 10:00.
void claim(const QString& key = QStringLiteral("2024020"), const QString& hospNum = QStringLiteral("H-20")) {
    // The same key and hospital number go into the admission and into the claim row below, so a
    // test that needs a second claim has to pass both, as the print test does with 2024021 and
    // H-21.
    admission(key, hospNum, "REYES", "ANA", "F");
    fixture::insert("Medicare.tbMedPatient", {{"IDNum", key},
                                              {"HospNum", hospNum},
                                              {"AdmDate", QDateTime(QDate(2024, 3, 1), QTime(9, 0))},
                                              {"DcrDate", QDateTime(QDate(2024, 3, 5), QTime(10, 0))}});
}

// Modeless, so the call returns while the form is still open and the test can go on driving it.
// When the form is already open, the result is that same form, with nothing loaded; a test that
// wants a claim loaded afresh must close the form first.
ClaimForm5* openCf5(const QString& key) {
    return qobject_cast<ClaimForm5*>(
        ui::screens().open(QStringLiteral("ClaimForm5"), {{QStringLiteral("IdNum"), key}}, ui::Modality::Modeless));
}

// The stored rows of a claim as "id|icd|rvs|laterality|sites|times|newborn|weight1".
QStringList stored(const QString& key) {
    // The order by DiagID makes the result comparable as a plain list: DiagID is the grid row the
    // codes were typed in, so row 4 of the grid comes back as "4|...".
    const db::Recordset rs = db::shared().query(
        "SELECT DiagID, ICDCode, RVSCode, Laterality, Sites, Times, IsNewBorn, NewBornWeight1 "
        "FROM Medicare.tbMedCF5Diagnosis WHERE IdNum = ? ORDER BY DiagID",
        {key});
    QStringList out;
    for (int r = 0; r < rs.rowCount(); ++r) {
        QStringList cells;
        // The 8 is the number of columns in the SELECT above, and their order is the order of the
        // fields in the expected texts; change them together.
        for (int c = 0; c < 8; ++c) cells << db::Recordset::toText(rs.at(r, c));
        out << cells.join('|');
    }
    return out;
}

// Reads the remarks of the whole log, not of one claim. The tests tell claims apart by the key
// inside the remark and count equal texts to see how many saves went through.
QStringList auditRemarks() {
    const db::Recordset rs = db::shared().query("SELECT Remarks FROM Medicare.tbMedLogs ORDER BY LogID");
    QStringList out;
    for (int r = 0; r < rs.rowCount(); ++r) out << db::Recordset::toText(rs.at(r, 0));
    return out;
}

// The grid's cells 1 to 8 of every row, as one text per row holding anything.
QStringList gridRows(ClaimForm5* w) {
    // Column 0 is left out because it holds the row headings, such as "RVS 13" in row 14; with it
    // no headed row would count as empty. The row number goes in front, so a code that came back
    // in the wrong row fails the comparison.
    QStringList out;
    for (int r = 1; r <= cf5::kRows; ++r) {
        QStringList cells;
        for (int c = 1; c < cf5::kColumns; ++c) cells << child::of<GridEntry>(w, "ICDCF5")->CellText(r, c);
        if (!cells.join(QString()).isEmpty()) out << QString::number(r) + ':' + cells.join('|');
    }
    return out;
}

}  // namespace

// Tests of two kinds. The table tests call the cf5 functions directly, without a screen; the
// others open the form, fill its grid, press its buttons or emit the grid's signals, and then
// compare the stored rows, the recorded messages and the program's current claim.
class tst_ClaimForm5 : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test and each data row. The recorder is shared, so messages left by an
    // earlier test would otherwise be found by checks such as shown.last().
    void init() {
        start();
        scripted::recorder().clear();
    }
    // Several tests end with the form still open. Without the reset the next openCf5 would find
    // that form and show it again instead of loading its own claim.
    void cleanup() { ui::screens().reset(); }

    void lengthOfStay_data() {
        // On one date the stay is the difference of the clock hours, not the time elapsed: 10:50
        // to 11:10 is 11 - 10 = 1 hr after only 20 minutes, and 8:30 to 15:05 is 15 - 8 = 7 hrs.
        // Once the dates differ, calendar days count and the times do not: 23:00 to 01:00 is 1
        // day, and 12 days less an hour is still 12 days. Without a discharge the text is empty.
        QTest::addColumn<QDateTime>("admitted");
        QTest::addColumn<QDateTime>("discharged");
        QTest::addColumn<QString>("expected");
        const QDate d(2024, 3, 1);
        QTest::newRow("within one clock hour") << QDateTime(d, QTime(10, 10)) << QDateTime(d, QTime(10, 50)) << "0 hrs";
        QTest::newRow("across one hour") << QDateTime(d, QTime(10, 50)) << QDateTime(d, QTime(11, 10)) << "1 hr";
        QTest::newRow("seven hours") << QDateTime(d, QTime(8, 30)) << QDateTime(d, QTime(15, 5)) << "7 hrs";
        QTest::newRow("over midnight") << QDateTime(d, QTime(23, 0)) << QDateTime(d.addDays(1), QTime(1, 0)) << "1 day";
        QTest::newRow("twelve days") << QDateTime(d, QTime(9, 0)) << QDateTime(d.addDays(12), QTime(8, 0)) << "12 days";
        QTest::newRow("not discharged") << QDateTime(d, QTime(9, 0)) << QDateTime() << "";
    }
    void lengthOfStay() {
        QFETCH(QDateTime, admitted);
        QFETCH(QDateTime, discharged);
        QFETCH(QString, expected);
        QCOMPARE(cf5::lengthOfStay(admitted, discharged), expected);
    }

    // The mouse and key rules: the messages' titles in order, the cell emptied and where the cursor ends.
    void gridRules_data() {
        QTest::addColumn<QString>("event");  // "mouse" or "enter"
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("restricted");
        QTest::addColumn<QString>("firstMessage");
        QTest::addColumn<int>("messages");
        QTest::addColumn<QPoint>("emptied");  // (row, column); (-1, -1) none
        QTest::addColumn<QPoint>("moved");
        QTest::addColumn<bool>("duplicateCheck");
        // Compared as the beginning of the message only. Rows 1 to 13 take ICD codes, one primary
        // and twelve secondary, so row 14 is the first to be refused.
        const QString noMoreIcd = "Only 1 Primary and 12 SDx Codes are applicable in ICD Codes ";
        QTest::newRow("click ICD of row 14")
            << "mouse" << 14 << 1 << false << noMoreIcd << 1 << QPoint(14, 1) << QPoint(13, 1) << true;
        // The cursor goes to row 13, the last row that takes an ICD code, from wherever the click
        // was, not to the row above.
        QTest::newRow("click ICD of row 21")
            << "mouse" << 21 << 1 << false << noMoreIcd << 1 << QPoint(21, 1) << QPoint(13, 1) << true;
        // Row 1 is for the primary ICD code alone. A click elsewhere in it moves on to the ICD
        // cell of row 2 and empties nothing, whereas Enter in the same cell, further down, goes
        // back to the ICD cell of row 1.
        QTest::newRow("click RVS of row 1")
            << "mouse" << 1 << 2 << false << "Only input one ICD/RVS Code on ICD Column on this row, Proceed to next "
            << 1 << QPoint(-1, -1) << QPoint(2, 1) << true;
        QTest::newRow("click sites of row 1")
            << "mouse" << 1 << 7 << false << "Only input one" << 1 << QPoint(-1, -1) << QPoint(2, 1) << true;
        // The boundary case: row 13 still accepts a code. No message and no move, but the
        // duplicate check is asked for, unlike the click on the sites of row 5 below.
        QTest::newRow("click ICD of row 13")
            << "mouse" << 13 << 1 << false << "" << 0 << QPoint(-1, -1) << QPoint(-1, -1) << true;
        QTest::newRow("click sites of row 5")
            << "mouse" << 5 << 7 << false << "" << 0 << QPoint(-1, -1) << QPoint(-1, -1) << false;
        // Enter is refused with the same message, emptied cell and move as the click on this cell,
        // but does not ask for the duplicate check.
        QTest::newRow("enter ICD of row 14")
            << "enter" << 14 << 1 << false << noMoreIcd << 1 << QPoint(14, 1) << QPoint(13, 1) << false;
        QTest::newRow("enter RVS of row 1")
            << "enter" << 1 << 2 << false << "This is for ICD Primary Diagnosis Row only" << 1 << QPoint(-1, -1)
            << QPoint(1, 1) << false;
        // An accepted primary code sends the cursor to column 0 of row 2, not to its ICD column.
        QTest::newRow("enter ICD of row 1")
            << "enter" << 1 << 1 << false << "" << 0 << QPoint(-1, -1) << QPoint(2, 0) << false;
        // A restricted primary code is emptied, yet the cursor moves on to row 2 exactly as for an
        // accepted one.
        QTest::newRow("restricted primary") << "enter" << 1 << 1 << true << " This ICD Code 'Z38.0' is Invalid" << 1
                                            << QPoint(1, 1) << QPoint(2, 0) << false;
        // From a secondary row the cursor goes back to row 1 instead of on to the next row.
        QTest::newRow("restricted secondary") << "enter" << 3 << 1 << true << " This ICD Code 'Z38.0' is Invalid" << 1
                                              << QPoint(3, 1) << QPoint(1, 0) << false;
        // Two rules apply at once and both report: the invalid code first, then the rule for row
        // 1. The cell is emptied by the first and the cursor goes to (1, 1) as in "enter RVS of
        // row 1". Only the start of the first message is compared here.
        QTest::newRow("restricted, RVS of row 1")
            << "enter" << 1 << 2 << true << " This ICD Code" << 2 << QPoint(1, 2) << QPoint(1, 1) << false;
        QTest::newRow("enter RVS of row 3")
            << "enter" << 3 << 2 << false << "" << 0 << QPoint(-1, -1) << QPoint(-1, -1) << false;
    }
    void gridRules() {
        QFETCH(QString, event);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(bool, restricted);
        QFETCH(QString, firstMessage);
        QFETCH(int, messages);
        QFETCH(QPoint, emptied);
        QFETCH(QPoint, moved);
        QFETCH(bool, duplicateCheck);
        // Button 1 is the left one and key 13 is Enter. Whether the code is restricted is handed
        // in by the caller, so these cases need no list of codes.
        const cf5::Action a =
            event == "mouse" ? cf5::mouseDown(row, column, 1) : cf5::keyPress(row, column, 13, restricted, "Z38.0");
        QCOMPARE(a.messages.size(), messages);
        if (messages > 0) {
            QVERIFY2(a.messages[0].text.startsWith(firstMessage), qPrintable(a.messages[0].text));
            QCOMPARE(a.messages[0].title, QString("Error"));
        }
        // QPoint serves only as a pair that a data column can hold: x is the row and y the column,
        // and (-1, -1) stands for no cell.
        QCOMPARE(QPoint(a.emptyRow, a.emptyColumn), emptied);
        QCOMPARE(QPoint(a.moveRow, a.moveColumn), moved);
        QCOMPARE(a.checkDuplicate, duplicateCheck);
        // a right button leaves the cell alone; any key but Enter does nothing
        QVERIFY(cf5::mouseDown(row, column, 2).messages.isEmpty());
        QVERIFY(cf5::keyPress(row, column, 'A', true, "Z38.0").messages.isEmpty());
    }

    void duplicatesAndLaterality() {
        cf5::Cells cells{};
        // Indexed as [row][column], with ICD in column 1 and RVS in column 2. The code 47600 sits
        // in both columns so that the order of the search shows.
        cells[2][1] = "A09", cells[5][1] = "A09 ", cells[3][2] = "47600", cells[6][1] = "47600";
        bool icd = false;
        QCOMPARE(cf5::duplicateRow(cells, 5, "A09", &icd), 2);
        QVERIFY(icd);
        QCOMPARE(cf5::duplicateRow(cells, 3, "47600", &icd), 6);  // the ICD cells first
        QVERIFY(icd);
        // Row 6 holds the code itself, in its ICD cell, and must not be reported as its own
        // duplicate. The match is therefore row 3, found in the RVS column, and the flag turns
        // false.
        QCOMPARE(cf5::duplicateRow(cells, 6, "47600", &icd), 3);
        QVERIFY(!icd);
        QCOMPARE(cf5::duplicateRow(cells, 5, "a09"), -1);  // letter case counts
        // An empty code has no duplicate, although nearly all the cells are empty too.
        QCOMPARE(cf5::duplicateRow(cells, 5, ""), -1);
        cells[4][7] = "2";
        // Columns 3 to 6 stand for L, R, B and N. Toggling a column marks it and clears the mark
        // elsewhere in the row, so after 3 and then 5 only B is left; toggling 5 again leaves
        // none.
        cf5::toggleLaterality(cells, 4, 3);
        QCOMPARE(cf5::lateralityOf(cells, 4), QString("L"));
        cf5::toggleLaterality(cells, 4, 5);
        QCOMPARE(cf5::lateralityOf(cells, 4), QString("B"));
        QCOMPARE(cells[4][3], QString());
        cf5::toggleLaterality(cells, 4, 5);
        QCOMPARE(cf5::lateralityOf(cells, 4), QString());
        QCOMPARE(cells[4][7], QString("2"));  // the sites are kept
        // Written straight into the cells, because toggling would not leave two marks in a row.
        // Column 4 comes before column 6, so R is the answer.
        cells[8][4] = "X", cells[8][6] = "X";
        QCOMPARE(cf5::lateralityOf(cells, 8), QString("R"));
    }

    void savesSixRowsAndOpensThemAgain() {
        claim();
        ClaimForm5* w = openCf5("2024020");
        // Opening the form makes its claim the program's current one; the save button further down
        // closes the form and empties it again.
        QCOMPARE(g().CurrentIDNum, QString("2024020"));
        QCOMPARE(child::of<QLineEdit>(w, "txtPatInfo", 1)->text(), QString("REYES"));
        QVERIFY(child::of<QRadioButton>(w, "optF")->isChecked());
        QCOMPARE(child::of<QLineEdit>(w, "txtLOS")->text(), QString("4 days"));
        QCOMPARE(child::of<QLineEdit>(w, "txtPatInfo", 4)->text(), QString("44"));  // the patient master's age
        QCOMPARE(child::of<GridEntry>(w, "ICDCF5")->CellText(0, 7), QString("No. of Sites   "));
        QCOMPARE(child::of<GridEntry>(w, "ICDCF5")->CellText(14, 0), QString("RVS 13"));
        QCOMPARE(child::of<GridEntry>(w, "ICDCF5")->RowHeight(0), 500);
        QVERIFY(!child::of<QLineEdit>(w, "txtNBWeight", 0)->isEnabled());
        const QStringList icd{"O80", "O70.0", "Z30.2"};
        for (int r = 1; r <= 3; ++r) child::of<GridEntry>(w, "ICDCF5")->setCellText(r, 1, icd[r - 1]);
        // Starts at row 2 because row 1 takes no RVS code. The ICD codes end at row 3 and the RVS
        // codes at row 6, so the save has to cover rows with either code alone as well as rows
        // with both.
        for (int r = 2; r <= 6; ++r) child::of<GridEntry>(w, "ICDCF5")->setCellText(r, 2, QString("5960%1").arg(r));
        child::of<GridEntry>(w, "ICDCF5")->setCellText(4, 3, "X");
        child::of<GridEntry>(w, "ICDCF5")->setCellText(4, 7, "2");
        child::of<QCheckBox>(w, "chkNB")->setChecked(true);
        child::of<QLineEdit>(w, "txtNBWeight", 0)->setText("3");
        // The save button asks for confirmation, so the answer has to be queued before the press.
        // Tests that call SaveCF5() directly queue none.
        scripted::recorder().answers.enqueue(true);
        child::press(w, "cmdSave");
        QVERIFY(!w->isVisible());
        QCOMPARE(g().CurrentIDNum, QString());
        // The newborn flag and weight belong to the claim but are repeated on each row, hence the
        // "1|3" at every end. Row 4 has no ICD code; its "X" in column 3 is stored as the letter
        // L, followed by the 2 sites.
        QCOMPARE(stored("2024020"), QStringList({"1|O80|||||1|3", "2|O70.0|59602||||1|3", "3|Z30.2|59603||||1|3",
                                                 "4||59604|L|2||1|3", "5||59605||||1|3", "6||59606||||1|3"}));
        QCOMPARE(scripted::recorder().shown.last().text, QString("CF5 Entries Saved "));
        QCOMPARE(scripted::recorder().shown.last().title, QString("MESSAGE"));
        QVERIFY(auditRemarks().contains("Saved CF5 Entry 2024020"));
        const QStringList before = stored("2024020");
        ClaimForm5* again = openCf5("2024020");
        // Loading reverses the save: the stored L becomes an "X" in column 3 again, and each code
        // returns to the row given by its DiagID.
        QCOMPARE(gridRows(again), QStringList({"1:O80|||||||", "2:O70.0|59602||||||", "3:Z30.2|59603||||||",
                                               "4:|59604|X||||2|", "5:|59605||||||", "6:|59606||||||"}));
        QVERIFY(child::of<QCheckBox>(again, "chkNB")->isChecked());
        QCOMPARE(child::of<QLineEdit>(again, "txtNBWeight", 0)->text(), QString("3"));
        // saving again without a change leaves the same rows
        QVERIFY(again->SaveCF5());
        QCOMPARE(stored("2024020"), before);
    }

    void procedureRowsAndNewbornWithoutCodes() {
        claim();
        ClaimForm5* w = openCf5("2024020");
        // Rows 15 and 21 with nothing between or above them: the gaps must neither end the save
        // early nor be closed up on loading.
        child::of<GridEntry>(w, "ICDCF5")->setCellText(15, 2, "90935");
        child::of<GridEntry>(w, "ICDCF5")->setCellText(21, 2, "77401");
        QVERIFY(w->SaveCF5());
        w->close();
        QCOMPARE(gridRows(openCf5("2024020")), QStringList({"15:|90935||||||", "21:|77401||||||"}));
        // newborn data alone is not kept
        child::press(w, "cmdClear");
        // The newborn data is stored on the code rows, so without a code there is no row to carry
        // it. The save still succeeds: it removes the two rows stored before and writes none, and
        // the form opens with the box unchecked.
        child::of<QCheckBox>(w, "chkNB")->setChecked(true);
        child::of<QLineEdit>(w, "txtNBWeight", 0)->setText("2");
        QVERIFY(w->SaveCF5());
        QVERIFY(stored("2024020").isEmpty());
        w->close();
        QVERIFY(!child::of<QCheckBox>(openCf5("2024020"), "chkNB")->isChecked());
    }

    void aFailureInsideTheSaveKeepsTheOldRows() {
        claim();
        ClaimForm5* w = openCf5("2024020");
        child::of<GridEntry>(w, "ICDCF5")->setCellText(1, 1, "A09");
        QVERIFY(w->SaveCF5());
        const QStringList before = stored("2024020");
        // Gives the second save different content in rows 1 to 6. Failing only at the fifth, it
        // must also undo the rows already handled, and the stored rows must equal those of the
        // first save.
        for (int r = 1; r <= 6; ++r) child::of<GridEntry>(w, "ICDCF5")->setCellText(r, 2, QString("1000%1").arg(r));
        child::of<GridEntry>(w, "ICDCF5")
            ->setCellText(5, 7, QString("1") + QChar(0));  // refused by the connection at the fifth row
        QVERIFY(!w->SaveCF5());
        QCOMPARE(stored("2024020"), before);
        // The one remark is from the first save; the failed one leaves no audit row.
        QCOMPARE(auditRemarks().count("Saved CF5 Entry 2024020"), 1);
    }

    void anEmptyKeyIsNotSaved() {
        // The form opens even without a claim key; it is the save that refuses, returning false
        // and showing no message of success.
        ClaimForm5* w = openCf5("");
        child::of<GridEntry>(w, "ICDCF5")->setCellText(1, 1, "A09");
        QVERIFY(!w->SaveCF5());
        QVERIFY(stored("").isEmpty());
        QVERIFY(!scripted::recorder().texts().contains("CF5 Entries Saved "));
    }

    void duplicateAndRestrictedCodesOnTheScreen() {
        claim();
        ClaimForm5* w = openCf5("2024020");
        child::of<GridEntry>(w, "ICDCF5")->setCellText(2, 1, "A09");
        child::of<GridEntry>(w, "ICDCF5")->setCellText(5, 1, "A09");
        // Setting a cell's text runs none of the rules; the emitted signal does. It carries the
        // button but no cell, so the current row and column have to be set first.
        child::of<GridEntry>(w, "ICDCF5")->setCurrentRow(5);
        child::of<GridEntry>(w, "ICDCF5")->setCurrentColumn(1);
        emit child::of<GridEntry>(w, "ICDCF5")->CellMouseDown(1, 0, 0, 0);
        QCOMPARE(scripted::recorder().shown.last().text, QString(" 'A09'  is duplicated, please fix!"));
        QCOMPARE(scripted::recorder().shown.last().title, QString("Duplicate ICD Code"));
        // The cursor goes from row 5 to the other row holding the code, so that the clerk sees
        // where it was first entered.
        QCOMPARE(child::of<GridEntry>(w, "ICDCF5")->CurrentRow(), 2);
        QCOMPARE(child::of<GridEntry>(w, "ICDCF5")->CurrentColumn(), 1);
        // a restricted code with Enter: the invalid-code message and the cell emptied
        child::of<GridEntry>(w, "ICDCF5")->setCellText(3, 1, "Z38 .0");
        // The message quotes the code as typed, blank included. The cursor then ends at row 1,
        // column 0, as in the "restricted secondary" case of the table.
        child::of<GridEntry>(w, "ICDCF5")->setCurrentRow(3);
        child::of<GridEntry>(w, "ICDCF5")->setCurrentColumn(1);
        int key = 'A';
        emit child::of<GridEntry>(w, "ICDCF5")->CellKeyPress(key);
        QCOMPARE(child::of<GridEntry>(w, "ICDCF5")->CellText(3, 1), QString("Z38 .0"));  // other keys: no message
        key = 13;
        emit child::of<GridEntry>(w, "ICDCF5")->CellKeyPress(key);
        QVERIFY(scripted::recorder().shown.last().text.startsWith(" This ICD Code 'Z38 .0' is Invalid"));
        QCOMPARE(child::of<GridEntry>(w, "ICDCF5")->CellText(3, 1), QString());
        QCOMPARE(child::of<GridEntry>(w, "ICDCF5")->CurrentRow(), 1);
        QCOMPARE(child::of<GridEntry>(w, "ICDCF5")->CurrentColumn(), 0);
        // Enter in the ICD column of row 16 is refused like the click
        child::of<GridEntry>(w, "ICDCF5")->setCellText(16, 1, "J18.9");
        child::of<GridEntry>(w, "ICDCF5")->setCurrentRow(16);
        child::of<GridEntry>(w, "ICDCF5")->setCurrentColumn(1);
        // Uses the same variable again, which must still hold 13 after the handler has run.
        emit child::of<GridEntry>(w, "ICDCF5")->CellKeyPress(key);
        QCOMPARE(child::of<GridEntry>(w, "ICDCF5")->CellText(16, 1), QString());
        QCOMPARE(child::of<GridEntry>(w, "ICDCF5")->CurrentRow(), 13);
        // a laterality click keeps the sites and moves to them
        child::of<GridEntry>(w, "ICDCF5")->setCellText(4, 7, "3");
        child::of<GridEntry>(w, "ICDCF5")->setCurrentRow(4);
        child::of<GridEntry>(w, "ICDCF5")->setCurrentColumn(4);
        // The click, too, acts on the current cell, here the R column of row 4.
        emit child::of<GridEntry>(w, "ICDCF5")->CellClick();
        QCOMPARE(child::of<GridEntry>(w, "ICDCF5")->CellText(4, 4), QString("X"));
        QCOMPARE(child::of<GridEntry>(w, "ICDCF5")->CellText(4, 7), QString("3"));
        QCOMPARE(child::of<GridEntry>(w, "ICDCF5")->CurrentColumn(), 7);
    }

    // the laterality cells take typing; of several "X"s in a row the first of L, R, B, N is stored
    void lateralityTyped() {
        claim();
        ClaimForm5* w = openCf5("2024020");
        auto* grid = child::of<GridEntry>(w, "ICDCF5");
        grid->setCellText(1, 1, "O80");
        grid->setCellText(2, 1, "O70.0");
        // Real key events go to the grid's view, with Return ending each entry. Unlike a click,
        // typing in one laterality cell does not clear the other, so both marks stand when the
        // form is saved.
        for (int column : {5, 4}) {  // "B", then "R"
            grid->setCurrentRow(2);
            grid->setCurrentColumn(column);
            QTest::keyClick(grid->view(), 'X');
            QTest::keyClick(grid->view(), Qt::Key_Return);
        }
        QCOMPARE(grid->CellText(2, 4), QString("X"));
        QCOMPARE(grid->CellText(2, 5), QString("X"));
        scripted::recorder().answers.enqueue(true);  // the details are correct
        child::press(w, "cmdSave");
        QCOMPARE(stored("2024020").size(), 2);
        // Field 3, counted from 0, is the laterality. Column 4 (R) precedes column 5 (B), so R is
        // stored.
        QCOMPARE(stored("2024020").at(1).section('|', 3, 3), QString("R"));
    }

    void printSavesRequestsReport95AndAsksToExit() {
        claim();
        ClaimForm5* w = openCf5("2024020");
        g().CurrentIDNum = "OTHER";  // another screen changed the current claim meanwhile
        child::of<GridEntry>(w, "ICDCF5")->setCellText(1, 1, "A09");
        ui::screens().clearRequests();
        // Answers the question about exiting with no, which keeps the form open for the second
        // half of the test.
        scripted::recorder().answers.enqueue(false);
        child::press(w, "cmdPrint");
        QCOMPARE(stored("2024020").size(), 1);
        QCOMPARE(ui::screens().requests().size(), 1);
        const ui::ScreenRequest& r = ui::screens().requests().first();
        QCOMPARE(r.name, QString("frmView"));
        QCOMPARE(r.properties.value("WhatReport").toInt(), 95);
        QCOMPARE(r.properties.value("IdNum").toString(), QString("2024020"));
        QCOMPARE(g().CurrentIDNum, QString("2024020"));  // what report 95 reads
        QCOMPARE(scripted::recorder().asked.last().text, QString("Did you want to exit?"));
        QVERIFY(w->isVisible());
        // a second command while the screen is open shows it again without loading anything: the new key
        // is the program's current claim, the form keeps its claim and what was typed
        claim("2024021", "H-21");
        child::of<GridEntry>(w, "ICDCF5")->setCellText(2, 1, "J18.9");
        // The same object comes back, which is why its claim, name and typed codes are compared
        // next.
        QCOMPARE(openCf5("2024021"), w);
        QVERIFY(w->isVisible());
        QCOMPARE(g().CurrentIDNum, QString("2024021"));
        QCOMPARE(w->IdNum(), QString("2024020"));
        QCOMPARE(gridRows(w), QStringList({"1:A09|||||||", "2:J18.9|||||||"}));
        QCOMPARE(child::of<QLineEdit>(w, "txtPatInfo", 1)->text(), QString("REYES"));
        // Answers yes to leaving. Exiting empties the current claim even though it had become
        // 2024021, a claim this form never loaded.
        scripted::recorder().answers.enqueue(true);
        child::press(w, "cmdExit");
        QVERIFY(!w->isVisible());
        QCOMPARE(g().CurrentIDNum, QString());
        QCOMPARE(stored("2024021").size(), 0);
        QCOMPARE(stored("2024020").size(), 1);  // exited without saving the J18.9
        // closed, the next command loads the claim it names
        ClaimForm5* again = openCf5("2024021");
        QCOMPARE(again->IdNum(), QString("2024021"));
        QVERIFY(gridRows(again).isEmpty());
    }

    // A save of the claim's other records (here Claim Form 1's, which writes the claim's member number
    // and moves the claim's stamp) while the form is open does not refuse the form's save: the clerk's
    // typed codes are stored.
    void savesAfterAnotherSaveOfTheClaim() {
        claim();
        ClaimForm5* w = openCf5("2024020");
        child::of<GridEntry>(w, "ICDCF5")->setCellText(1, 1, "A09");
        form1::Form1Values v;
        v.idNum = "2024020";
        v.hospNum = "H-20";
        v.member.memberNumber = "02-000-1";
        form1::SaveForm1(v, form1::OtherHospitalGrid(), CurrentUser().EmployeeCode());
        // Makes sure that the other save did write to the claim; otherwise the form's save would
        // succeed without proving anything.
        QCOMPARE(db::shared()
                     .query("SELECT MemberNumber FROM Medicare.tbMedPatient WHERE IDNum = '2024020'")
                     .text("MemberNumber"),
                 QString("02-000-1"));
        scripted::recorder().answers.enqueue(true);  // the details are correct
        child::press(w, "cmdSave");
        // With the newborn box unchecked the flag is stored as 0 and the weight stays empty.
        QCOMPARE(stored("2024020"), QStringList{"1|A09|||||0|"});
        QCOMPARE(scripted::recorder().shown.last().text, QString("CF5 Entries Saved "));
        QVERIFY(!w->isVisible());
        // opened again and saved again by the same clerk: its own save does not refuse the next
        ClaimForm5* again = openCf5("2024020");
        child::of<GridEntry>(again, "ICDCF5")->setCellText(2, 1, "R50.9");
        QVERIFY(again->SaveCF5());
        // A second save from the same open form. It passes only if the form does not take the
        // stamp left by its own previous save for somebody else's.
        child::of<GridEntry>(again, "ICDCF5")->setCellText(3, 1, "E86");
        QVERIFY(again->SaveCF5());
        QCOMPARE(stored("2024020").size(), 3);
    }

    // Another clerk's save of the same claim's codes after the form was opened refuses the form's save:
    // the refusal names who and when, nothing is written and the typed codes stay on the screen.
    void anotherSaveOfTheCodesRefusesTheSave() {
        claim();
        // The refusal shows the name as well as the code, so E02 needs an employee record.
        fixture::employee("E02", "pw", "8", "A", "S", "SANTOS", "BEN");
        ClaimForm5* w = openCf5("2024020");
        child::of<GridEntry>(w, "ICDCF5")->setCellText(1, 1, "A09");
        // Has to come after the form was opened: the refusal depends on a save that the open form
        // has not seen.
        cf5::Entry other = cf5::load("2024020");
        other.cells[1][cf5::ColICD] = "K35.8";
        cf5::save("2024020", "E02", other);
        // The expected text takes its date and time from the stored stamp, not from the clock, so
        // it cannot differ by a minute.
        const QDateTime at = db::shared()
                                 .query("SELECT ChangedAt FROM Medicare.tbMedCF5Stamp WHERE IDNum = '2024020'")
                                 .dateTime("ChangedAt");
        scripted::recorder().answers.enqueue(true);
        child::press(w, "cmdSave");
        QCOMPARE(scripted::recorder().shown.last().text,
                 QString("Claim Form 5 of claim 2024020 was saved by SANTOS, BEN (E02) on %1 at %2, after you opened "
                         "it. Your changes were not saved, so that they do not overwrite that save; what you entered "
                         "is kept. Open it again to see the other changes, then save yours.")
                     .arg(dates::text(at), dates::timeText(at)));
        QCOMPARE(stored("2024020"), QStringList{"1|K35.8|||||0|"});
        QVERIFY(w->isVisible());
        QCOMPARE(child::of<GridEntry>(w, "ICDCF5")->CellText(1, 1), QString("A09"));
        // The single remark belongs to E02's save; the refused save adds none.
        QCOMPARE(auditRemarks().count("Saved CF5 Entry 2024020"), 1);
    }
};

PHIC_TEST(tst_ClaimForm5)
#include "tst_ClaimForm5.moc"
