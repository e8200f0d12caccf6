// The charge-item classification: the marks and code of a click, the writes and their log rows on
// each kind of tab, the older screen's categories and XEB's compensable flag, a failing write, and
// the log viewer finding what the classification wrote.
#include "Child.h"
#include "Classification.h"
#include "Connection.h"
#include "Fixture.h"
#include "Globals.h"
#include "ListGrid.h"
#include "MasterfilesScreens.h"
#include "ScreenHost.h"
#include "Scripted.h"
#include "TestMain.h"
#include "frmBuildFileLogs.h"
#include "frmBuildFiles.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {
// The screen's controls, found by their object names.
QCheckBox* chkAutoLoad(const QObject* w) { return child::of<QCheckBox>(w, "chkAutoLoad"); }
QCheckBox* chkDate(const QObject* w, int i) { return child::of<QCheckBox>(w, "chkDate", i); }
QCheckBox* chkEmp(const QObject* w, int i) { return child::of<QCheckBox>(w, "chkEmp", i); }
QPushButton* cmdDate(const QObject* w, int i) { return child::of<QPushButton>(w, "cmdDate", i); }
// The classification screen and the log viewer both have search buttons, search boxes and lists
// under these names, so the screen passed in tells them apart. The index is the number of the tab.
QPushButton* cmdSearch(const QObject* w, int i) { return child::of<QPushButton>(w, "cmdSearch", i); }
QDateEdit* dtpDate(const QObject* w, int i) { return child::of<QDateEdit>(w, "dtpDate", i); }
ListGrid* flexMSHList(const QObject* w, int i) { return child::of<ListGrid>(w, "flexMSHList", i); }
QGroupBox* fraDate(const QObject* w, int i) { return child::of<QGroupBox>(w, "fraDate", i); }
QGroupBox* fraSearch(const QObject* w, int i) { return child::of<QGroupBox>(w, "fraSearch", i); }
QTabWidget* sstabBF(const QObject* w) { return child::of<QTabWidget>(w, "sstabBF"); }
QLineEdit* txtSearch(const QObject* w, int i) { return child::of<QLineEdit>(w, "txtSearch", i); }
}  // namespace

namespace cls = masterfiles::classification;

namespace {
// Empty coverage, type and category are left out of the insert, so those columns keep what the
// table gives a new row instead of an empty string.
void item(const QString& centre, const QString& code, const QString& coverage = {}, const QString& type = {},
          const QString& category = {}, int supply = 0) {
    QVariantMap row{{"Centre", centre}, {"ItemID", code}, {"Description", "ITEM " + code}, {"IsSupply", supply}};
    if (!coverage.isEmpty()) row["Coverage"] = coverage;
    if (!type.isEmpty()) row["MedicareType"] = type;
    if (!category.isEmpty()) row["Category"] = category;
    fixture::insert("Build_File.tbcoMedicareItem", row);
}
// Unlike item(), this writes the optional values even when they are empty: a row made from a code
// and a section gets an empty second section and an empty flag.
void otherRevenue(const QString& code, const QString& section, const QString& otherSection = {},
                  const QString& compensable = {}) {
    fixture::insert("Build_File.tbCoOtherRevenue", {{"OtherRevenueID", code},
                                                    {"SectionID", section},
                                                    {"OtherSectionID", otherSection},
                                                    {"NM_Compensable", compensable}});
}
/// Coverage, type and category as stored, e.g. "M|3|C".
QString stored(const QString& centre, const QString& code) {
    // Code and centre together pick the row. A column without a value reads as empty and both bars
    // stay, so coverage M with type 3 and no category gives "M|3|".
    const db::Recordset rs = db::shared().query(
        "SELECT Coverage, MedicareType, Category FROM Build_File.tbcoMedicareItem WHERE Centre = ? AND ItemID = ?",
        {centre, code});
    return rs.text("Coverage") + "|" + rs.text("MedicareType") + "|" + rs.text("Category");
}
/// The log rows as "code|log code|employee|remark".
QStringList logRows() {
    QStringList out;
    // Sorted by LogID, so that comparing the whole list does not depend on the order in which the
    // database happens to return the rows.
    const db::Recordset rs = db::shared().query(
        "SELECT Code, LogCode, EmployeeCode, Remarks FROM Medicare.tbMedBuildFileLog ORDER BY LogID");
    for (int i = 0; i < rs.rowCount(); ++i)
        out << QStringList{db::Recordset::toText(rs.at(i, "Code")), db::Recordset::toText(rs.at(i, "LogCode")),
                           db::Recordset::toText(rs.at(i, "EmployeeCode")), db::Recordset::toText(rs.at(i, "Remarks"))}
                   .join("|");
    return out;
}
QString compensable(const QString& code) {
    return db::shared()
        .query("SELECT NM_Compensable FROM Build_File.tbCoOtherRevenue WHERE OtherRevenueID = ?", {code})
        .text("NM_Compensable");
}
}  // namespace

// The tests that use a screen seed their rows, open it, find an item with rowOf() and click it
// with clickCell(). They then compare what the grid shows, through marks(), with what the database
// holds, through stored(), compensable() and logRows(). The pointer w is null until open() has
// run.
class tst_Classification : public QObject {
    Q_OBJECT
    frmBuildFiles* w = nullptr;

    // Both screen names are served by the class frmBuildFiles, hence the one cast and the one
    // pointer. Loading fills the first tab's list and sets the column widths, so a test inserts
    // its items and sets the client's name before this call.
    void open(bool older) {
        w = static_cast<frmBuildFiles*>(ui::screens().screen(older ? "frmBuildFiles" : "frmBuildFilesNew"));
        w->show();
        w->loadScreen();
    }
    /// A click on a cell of a tab's list, as the grid reports it (row and column counted from 0 below the
    /// heading row); `row` is the grid's row number.
    void clickCell(int tab, int row, int col) { emit flexMSHList(w, tab)->cellClicked(row - 1, col); }
    /// Shows the tab and finds the item's row (0 when it is not listed).
    int rowOf(int tab, const QString& code) {
        // The tab is shown first, then its own search box is filled, and LoadList() is called
        // directly so that the result does not rest on Auto Search being ticked. The text stays in
        // the box, so the row number answered holds until that list is loaded again.
        sstabBF(w)->setCurrentIndex(tab);
        txtSearch(w, tab)->setText(code);
        w->LoadList(tab);
        ListGrid* g = flexMSHList(w, tab);
        // Row 0 is the heading, so the search starts at 1 and 0 is free to mean not found. That 0
        // must not reach clickCell(), which would report row -1.
        for (int r = 1; r < g->Rows(); ++r)
            if (g->TextMatrix(r, 0) == code) return r;
        return 0;
    }
    // Ten cells joined by nine commas, where column c stands at place c - 2. "X,,,,X,,X,,," has
    // its marks in columns 2, 6 and 8: M, OT and category A.
    QString marks(int tab, int row) {
        QStringList out;
        for (int c = 2; c < 12; ++c) out << flexMSHList(w, tab)->TextMatrix(row, c);
        return out.join(",");
    }

private slots:
    // The order counts: the employee is created after the reset and before the login. The code
    // CLERK is also the one the log rows are expected to carry.
    void init() {
        fixture::resetProgram();
        masterfiles::registerScreens();
        fixture::employee("CLERK", "pw");
        fixture::login("CLERK", "pw");
    }
    void cleanup() {
        if (w) w->hide();
        w = nullptr;
    }

    // The marks and code of a click, on a row "M, RB" with category A (columns 2-11).
    void aClickSetsItsGroupAndGivesItsCode_data() {
        QTest::addColumn<bool>("older");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("marks");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("write");
        // Columns 2 and 3 are the coverage, 4 to 7 the type and 8 to 11 the category. This start
        // has M in column 2, RB in column 4 and A in column 8.
        const QString start = "X,,X,,,,X,,,";
        // Columns 0 and 1 hold texts, not marks: a click there leaves the row alone, gives an
        // empty code and asks for no write.
        QTest::newRow("Code") << false << 0 << start << "" << false;
        QTest::newRow("Description") << false << 1 << start << "" << false;
        // The coverage mark moves from column 2 to 3 and the A in column 8 goes. The code is that
        // of the type already on the row, "1" for RB, since a coverage has no code of its own.
        QTest::newRow("NM takes the type, clears the categories") << false << 3 << ",X,X,,,,,,,"
                                                                  << "1" << true;
        QTest::newRow("older: NM keeps the categories") << true << 3 << ",X,X,,,,X,,,"
                                                        << "1" << true;
        // Within the type group the mark moves from column 4 to 6; the coverage and the category
        // keep theirs.
        QTest::newRow("OT") << false << 6 << "X,,,,X,,X,,,"
                            << "3" << true;
        // The category mark moves from column 8 to 10, and the code is the category's letter
        // instead of a type's digit.
        QTest::newRow("C") << false << 10 << "X,,X,,,,,,X,"
                           << "C" << true;
        QTest::newRow("D") << false << 11 << "X,,X,,,,,,,X"
                           << "D" << true;
        // A click does not switch a mark off. Column 4 is already set, so the marks stay as they
        // were, yet the click still asks for a write.
        QTest::newRow("a set cell stays set") << false << 4 << start << "1" << true;
    }
    void aClickSetsItsGroupAndGivesItsCode() {
        QFETCH(bool, older);
        QFETCH(int, column);
        // Code and description are part of the row, so an index here equals the grid's column
        // number.
        QStringList row{"LB1", "ITEM", "X", "", "X", "", "", "", "X", "", "", ""};
        // The call changes the row it is given and answers the code and the write flag, so the
        // marks are read from the same list afterwards.
        const cls::Click c = cls::click(row, column, older);
        QTEST(row.mid(2).join(","), "marks");
        QTEST(c.code, "code");
        QTEST(c.write, "write");
    }

    void theRemarks_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("coverage");
        QTest::addColumn<QString>("remark");
        // A digit makes the remark speak of a type, a letter of a category; the coverage chooses
        // between Medicare and Non-Medicare.
        QTest::newRow("M type") << "1"
                                << "M"
                                << "Medicare Type was changed under Room and Board";
        QTest::newRow("N category") << "B"
                                    << "N"
                                    << "Non-Medicare Category was changed under Supplies";
        QTest::newRow("D") << "D"
                           << "M"
                           << "Medicare Category was changed under D";
        QTest::newRow("OR") << "4"
                            << "N"
                            << "Non-Medicare Type was changed under OR";
    }
    void theRemarks() {
        QFETCH(QString, code);
        QFETCH(QString, coverage);
        QTEST(cls::remark(code, coverage), "remark");
    }

    // A click on a tab's row: what is stored and logged.
    void aClickWritesAndLogs_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("centre");
        QTest::addColumn<QString>("start");  // coverage|type|category
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("log");  // log code|remark, or "" for none
        // The category goes from A to C while coverage M and type 3 stay as stored. The clicked
        // letter is what makes the remark name a category.
        QTest::newRow("Laboratory: C with M") << 3 << "Laboratory"
                                              << "M|3|A" << 10 << "M|3|C"
                                              << "LB|Medicare Category was changed under Miscellaneous";
        // The click changes the coverage from M to N, but the remark names the type, because the
        // code of a coverage click is the row's type, here 1. It already uses the new coverage.
        QTest::newRow("NM on RB") << 3 << "Laboratory"
                                  << "M|1|" << 3 << "N|1|"
                                  << "LB|Non-Medicare Type was changed under Room and Board";
        // The coverage is stored although no log row is expected: the row has no type that could
        // give a code. The stored category B stays.
        QTest::newRow("M without a type") << 0 << "CTScan"
                                          << "N||B" << 2 << "M||B"
                                          << "";
        // Tabs 9 and 11 both show items of the centre Others. The test gives the item the section
        // OR for tab 11 and MS otherwise, and that section is the expected log code.
        QTest::newRow("Operating Room through Others") << 11 << "Others"
                                                       << "N||" << 5 << "N|2|"
                                                       << "OR|Non-Medicare Type was changed under Drugs";
        QTest::newRow("Supplies") << 12 << "DrugsSupplies"
                                  << "M|2|" << 9 << "M|2|B"
                                  << "INV|Medicare Category was changed under Supplies";
        // The log code is the item's own code, so ITM stands in the log row both as Code and as
        // LogCode.
        QTest::newRow("Revenue Centers: the row's code") << 10 << "RevenueCenters"
                                                         << "M||" << 4 << "M|1|"
                                                         << "ITM|Medicare Type was changed under Room and Board";
        QTest::newRow("Others: the section") << 9 << "Others"
                                             << "M||" << 6 << "M|3|"
                                             << "MS|Medicare Type was changed under Others";
    }
    void aClickWritesAndLogs() {
        QFETCH(int, tab);
        QFETCH(QString, centre);
        QFETCH(QString, start);
        QFETCH(int, column);
        QFETCH(QString, log);
        // The split keeps empty parts, so "M||" still gives three entries and s[1] and s[2] can be
        // read.
        const QStringList s = start.split("|");
        item(centre, "ITM", s[0], s[1], s[2], tab == 12 ? 1 : 0);
        item("Laboratory", "OTHER", "M", "3", "");  // another centre's row is never touched
        otherRevenue("ITM", tab == 11 ? "OR" : "MS");
        open(false);
        const int row = rowOf(tab, "ITM");
        // Stops the test when the item is not listed, before a click is sent for a row that does
        // not exist.
        QVERIFY(row > 0);
        clickCell(tab, row, column);
        QTEST(stored(centre, "ITM"), "stored");
        QCOMPARE(stored("Laboratory", "OTHER"), QString("M|3|"));
        // The expected row is built around the employee: "LB|Medicare Category..." becomes
        // "ITM|LB|CLERK|Medicare Category...". An empty text expects an empty log, not a row of
        // blanks.
        QCOMPARE(logRows(), log.isEmpty()
                                ? QStringList()
                                : QStringList{"ITM|" + log.section('|', 0, 0) + "|CLERK|" + log.section('|', 1)});
        // Applies to the case "M without a type": the grid shows the M mark alone, while the
        // stored row compared above still has its B.
        if (column == 2) QCOMPARE(marks(tab, row), QString("X,,,,,,,,,"));  // the categories are cleared
    }

    // The write and its log row stand or fall together; the row shows what is stored again.
    void aFailingLogRestoresTheMarks() {
        item("Laboratory", "LB1", "M", "3", "A");
        open(false);
        const int row = rowOf(3, "LB1");
        // With the table renamed, the log insert fails after the click has set out to change A to
        // C. The name is put back before the checks, because a failing check leaves the function
        // at once.
        db::shared().execute("ALTER TABLE Medicare.tbMedBuildFileLog RENAME TO tbMedBuildFileLogAway");
        clickCell(3, row, 10);
        db::shared().execute("ALTER TABLE Medicare.tbMedBuildFileLogAway RENAME TO tbMedBuildFileLog");
        QCOMPARE(scripted::recorder().shown.size(), 1);
        QCOMPARE(stored("Laboratory", "LB1"), QString("M|3|A"));
        QCOMPARE(marks(3, row), QString("X,,,,X,,X,,,"));
    }

    // The older screen: NC on XEB's Others tab toggles an equipment item's flag, without a log row;
    // the stored flag follows the check of the row written, not an earlier row's.
    void xebTogglesTheCompensableFlag() {
        // Set before open(), because the width of the compensable column is settled by the time
        // the screen has loaded.
        g().ClientName = "XEB";
        item("Others", "EQ1", "N", "3", "");
        item("Others", "EQ2", "M", "3", "");
        item("Others", "MS1", "N", "", "");
        // The three items differ in what the toggle looks at: EQ1 has coverage N and second
        // section EQ, EQ2 has EQ but coverage M, and MS1 has coverage N but is not EQ.
        otherRevenue("EQ1", "MS", "EQ", "N");
        otherRevenue("EQ2", "MS", "EQ", "N");
        otherRevenue("MS1", "MS", "MS", "N");
        open(true);
        QVERIFY(flexMSHList(w, 9)->ColWidthTwips(11) > 0);
        // In the older screen column 11 is shown on tab 9 for this client; on tab 3 it has width
        // 0.
        QCOMPARE(flexMSHList(w, 3)->ColWidthTwips(11), 0);
        int row = rowOf(9, "EQ1");
        QCOMPARE(flexMSHList(w, 9)->TextMatrix(row, 11), QString("N"));
        clickCell(9, row, 11);
        QCOMPARE(flexMSHList(w, 9)->TextMatrix(row, 11), QString("Y"));
        QCOMPARE(compensable("EQ1"), QString("Y"));
        QVERIFY(logRows().isEmpty());
        // The second click brings the flag back from Y to N, so this column toggles, unlike the
        // marks, where a set cell stays set.
        clickCell(9, row, 11);
        QCOMPARE(compensable("EQ1"), QString("N"));
        // an item with M, and an item that is not equipment: no mark, no write
        row = rowOf(9, "EQ2");
        clickCell(9, row, 11);
        QCOMPARE(flexMSHList(w, 9)->TextMatrix(row, 11), QString("N"));
        row = rowOf(9, "MS1");
        clickCell(9, row, 11);
        // A category click on the same row does write, giving "N||B", and must leave the flag at N
        // although EQ1's was toggled earlier.
        clickCell(9, row, 9);
        QCOMPARE(flexMSHList(w, 9)->TextMatrix(row, 11), QString("N"));
        QCOMPARE(compensable("MS1"), QString("N"));
        QCOMPARE(stored("Others", "MS1"), QString("N||B"));
    }

    void otherClientsHaveNoCompensableColumn() {
        g().ClientName = "ABC";
        item("Others", "EQ1", "N", "3", "");
        otherRevenue("EQ1", "MS", "EQ", "N");
        open(true);
        QCOMPARE(flexMSHList(w, 9)->ColWidthTwips(11), 0);
        const int row = rowOf(9, "EQ1");
        // The click is sent to the hidden column on purpose: even for an item with coverage N and
        // section EQ it must change neither the flag nor the log.
        clickCell(9, row, 11);
        QCOMPARE(compensable("EQ1"), QString("N"));
        QVERIFY(logRows().isEmpty());
    }

    // A search without a result disables the list and leaves the rows it showed, in both screens.
    void searchWithoutResult_data() {
        QTest::addColumn<bool>("older");
        QTest::newRow("classification") << false;
        QTest::newRow("older screen") << true;
    }
    void searchWithoutResult() {
        QFETCH(bool, older);
        item("CTScan", "CT1");
        open(older);
        QCOMPARE(flexMSHList(w, 0)->TextMatrix(1, 0), QString("CT1"));
        // No call to LoadList() here: with Auto Search ticked, the change of text runs the search
        // by itself.
        txtSearch(w, 0)->setText("NOTHING LIKE IT");
        QVERIFY(!flexMSHList(w, 0)->isEnabled());
        // Two rows are the heading and CT1, left from the search before.
        QCOMPARE(flexMSHList(w, 0)->Rows(), 2);
        QCOMPARE(flexMSHList(w, 0)->TextMatrix(1, 0), QString("CT1"));
        txtSearch(w, 0)->setText("CT");
        QVERIFY(flexMSHList(w, 0)->isEnabled());
    }

    // Opening: the first tab, Auto Search ticked and its button disabled; unticked, a tab change leaves
    // the list alone.
    void autoSearch() {
        item("CTScan", "CT1");
        item("Laboratory", "LB1");
        open(false);
        QVERIFY(chkAutoLoad(w)->isChecked());
        QVERIFY(!cmdSearch(w, 0)->isEnabled());
        QCOMPARE(flexMSHList(w, 0)->TextMatrix(1, 0), QString("CT1"));
        // No item matches X, so the disabled list shows that typing alone has searched.
        txtSearch(w, 0)->setText("X");
        QVERIFY(!flexMSHList(w, 0)->isEnabled());
        chkAutoLoad(w)->setChecked(false);
        QVERIFY(cmdSearch(w, 0)->isEnabled());
        sstabBF(w)->setCurrentIndex(3);
        QVERIFY(cmdSearch(w, 3)->isEnabled());
        // One row is the heading alone: the tab was shown but not loaded. The button then searches
        // with this tab's own box, which is still empty, and finds LB1.
        QCOMPARE(flexMSHList(w, 3)->Rows(), 1);
        cmdSearch(w, 3)->click();
        QCOMPARE(flexMSHList(w, 3)->TextMatrix(1, 0), QString("LB1"));
    }

    // The log viewer finds the rows the classification wrote, Others and Revenue Centers included;
    // by employee (trimmed, in capitals) and by day.
    void theLogViewerFindsTheClassification() {
        item("Laboratory", "LB1", "M", "3", "");
        item("Others", "OT1", "M", "", "");
        otherRevenue("OT1", "MS");
        item("Others", "OR1", "N", "", "");
        otherRevenue("OR1", "OR");
        item("RevenueCenters", "RB", "M", "", "");
        item("DrugsSupplies", "SP1", "N", "", "", 1);
        open(false);
        // Finding the row also shows its tab and fills its list, so it comes before the click.
        // Each of these five clicks gives a code and so one log row, which the count below relies
        // on.
        clickCell(3, rowOf(3, "LB1"), 10);
        clickCell(9, rowOf(9, "OT1"), 6);
        clickCell(11, rowOf(11, "OR1"), 7);
        clickCell(10, rowOf(10, "RB"), 4);
        clickCell(12, rowOf(12, "SP1"), 9);
        QCOMPARE(logRows().size(), 5);
        auto* v = static_cast<frmBuildFileLogs*>(ui::screens().screen("frmBuildFileLogs"));
        v->show();
        v->loadScreen();
        QCOMPARE(dtpDate(v, 4)->date(), QDate(2008, 7, 19));
        QVERIFY(!fraDate(v, 0)->isEnabled() && !fraSearch(v, 0)->isEnabled());
        // The viewer's tabs are not numbered like the classification's: OR1, clicked on tab 11, is
        // listed with OT1 on tab 9, and SP1, clicked on tab 12, is on tab 1. Tab 0 was not clicked
        // and must stay empty.
        const QList<QPair<int, QStringList>> expected{
            {3, {"LB1"}}, {9, {"OT1", "OR1"}}, {10, {"RB"}}, {1, {"SP1"}}, {0, {}}};
        for (const auto& [tab, codes] : expected) {
            // The box has to be ticked before typing, since the search frame is disabled until
            // then.
            chkEmp(v, tab)->setChecked(true);
            QVERIFY(fraSearch(v, tab)->isEnabled());
            QTest::keyClicks(txtSearch(v, tab), "  clerk ");
            cmdSearch(v, tab)->click();
            QStringList found;
            for (int r = 1; r < flexMSHList(v, tab)->Rows(); ++r)
                if (!flexMSHList(v, tab)->TextMatrix(r, 0).isEmpty()) found << flexMSHList(v, tab)->TextMatrix(r, 0);
            QCOMPARE(found, codes);
        }
        QCOMPARE(flexMSHList(v, 3)->TextMatrix(1, 4), QString("Medicare Category was changed under Miscellaneous"));
        // by day: the server's day finds them, another day nothing
        chkDate(v, 3)->setChecked(true);
        // The two ways to search exclude each other: ticking the date unticks the employee and
        // disables the search frame again.
        QVERIFY(!chkEmp(v, 3)->isChecked() && !fraSearch(v, 3)->isEnabled());
        dtpDate(v, 3)->setDate(db::shared().serverTime().date());
        cmdDate(v, 3)->click();
        QCOMPARE(flexMSHList(v, 3)->TextMatrix(1, 0), QString("LB1"));
        dtpDate(v, 3)->setDate(QDate(2008, 7, 19));
        cmdDate(v, 3)->click();
        // The heading alone is left: a search by day without a result empties the viewer's list,
        // whereas the classification screen keeps its old rows.
        QCOMPARE(flexMSHList(v, 3)->Rows(), 1);
        v->hide();
    }
};

PHIC_TEST(tst_Classification)
#include "tst_Classification.moc"
