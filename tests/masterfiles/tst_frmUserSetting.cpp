// The rights editor window.
#include "Child.h"
#include "Connection.h"
#include "Fixture.h"
#include "Globals.h"
#include "ListGrid.h"
#include "Lookup.h"
#include "MasterfilesScreens.h"
#include "Procedures.h"
#include "ScreenHost.h"
#include "Scripted.h"
#include "TestMain.h"
#include "frmUserSetting.h"
#include "procedures/Registration.h"

#include "DbError.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {
// The screen's controls, found by their object names.
QCheckBox* chkSelect(const QObject* w) { return child::of<QCheckBox>(w, "chkSelect"); }
QPushButton* cmdSave(const QObject* w) { return child::of<QPushButton>(w, "cmdSave"); }
ListGrid* grdMenu(const QObject* w) { return child::of<ListGrid>(w, "grdMenu"); }
ListGrid* grdSpecialButtons(const QObject* w) { return child::of<ListGrid>(w, "grdSpecialButtons"); }
ListGrid* grdUsers(const QObject* w) { return child::of<ListGrid>(w, "grdUsers"); }
ListGrid* gridFile(const QObject* w) { return child::of<ListGrid>(w, "gridFile"); }
QLabel* lblName(const QObject* w) { return child::of<QLabel>(w, "lblName"); }
QTabWidget* sstUserSetting(const QObject* w) { return child::of<QTabWidget>(w, "sstUserSetting"); }
QTabWidget* tabMenu(const QObject* w) { return child::of<QTabWidget>(w, "tabMenu"); }
QLineEdit* txtSearch(const QObject* w) { return child::of<QLineEdit>(w, "txtSearch"); }
}  // namespace

namespace {
// Scans the data rows from 1 up, because row 0 of the grid is its header and Rows() counts it. The
// first match wins; 0 means the text was not found, so callers can test for a row above 0.
int rowOf(ListGrid* g, int col, const QString& text) {
    for (int r = 1; r < g->Rows(); ++r)
        if (g->TextMatrix(r, col) == text) return r;
    return 0;
}
// Emits the grid's own signal instead of moving the mouse. The signal counts rows from 0 without
// the header, so grid row 5 is sent as 4, and column 0 is the tick column. The row must have been
// found: a 0 from rowOf would be sent as -1.
void clickTick(ListGrid* g, int row) { emit g->cellClicked(row - 1, 0); }
// Counts the employee's stored rows whatever their status, so a right stored as 0 counts as much
// as one stored as 1.
int savedRows(const QString& employee) {
    return db::lookupInt("SELECT COUNT(*) AS n FROM Medicare.tbMedUserSetting WHERE EmployeeID = ?", {employee}, "n");
}
}  // namespace

// Drives the rights window through its real controls against the test database. Each test starts
// from the data of init(), picks an employee by setting the current row of the user grid and
// calling chooseEmployee(), then checks the grids, the tabs or the rows a save has written. Grid
// rows count the header and model rows do not, hence the many "- 1" in the checks.
class tst_frmUserSetting : public QObject {
    Q_OBJECT
    frmUserSetting* w = nullptr;

private slots:
    // The order matters: the screens are registered before one is asked for by name, and the
    // employees exist before one of them logs in. The three employees have departments 8, 00 and
    // 12, so the list has two to show and one to leave out.
    void init() {
        fixture::resetProgram();
        masterfiles::registerScreens();
        fixture::employee("ADMIN", "pw", "8", "A", "S", "ZAMORA", "ANA");
        // The first name is in small letters so that the tests can see the list turn it into
        // "BAUTISTA, BEN".
        fixture::employee("CLERK1", "pw", "00", "", "", "BAUTISTA", "ben");
        fixture::employee("NURSE1", "pw", "12", "", "", "CRUZ", "carla");
        fixture::login("ADMIN", "pw");
        w = static_cast<frmUserSetting*>(ui::screens().screen("frmUserSetting"));
        w->show();
        w->loadScreen();
    }
    // The window came from the screen host, so it is only hidden here and not deleted.
    void cleanup() { w->hide(); }

    void theEmployeeListShowsDepartments8And00() {
        // Three employees exist, but NURSE1 of department 12 is left out. The two others stand in
        // name order, BAUTISTA before ZAMORA, which is not the order of their IDs.
        QCOMPARE(grdUsers(w)->Rows() - 1, 2);
        QCOMPARE(grdUsers(w)->TextMatrix(1, 0), QString("1"));
        QCOMPARE(grdUsers(w)->TextMatrix(1, 1), QString("CLERK1"));
        QCOMPARE(grdUsers(w)->TextMatrix(1, 2), QString("BAUTISTA, BEN"));
        QCOMPARE(grdUsers(w)->TextMatrix(2, 1), QString("ADMIN"));
        // Until an employee is chosen there are no rights to show or save, so both the second tab
        // and the button are off.
        QVERIFY(!sstUserSetting(w)->isTabEnabled(1));
        QVERIFY(!cmdSave(w)->isEnabled());
        // typing searches the list in capitals and colours the first name that begins with the text
        QTest::keyClicks(txtSearch(w), "za");
        QCOMPARE(txtSearch(w)->text(), QString("ZA"));
        QCOMPARE(grdUsers(w)->Row(), 2);
        // Model row 1 is the same line as grid row 2 above, since the model does not count the
        // header.
        QCOMPARE(grdUsers(w)->model()->index(1, 2).data(Qt::BackgroundRole).value<QBrush>().color(),
                 QColor(247, 216, 157));
        // Clearing the search must also take the colour off the line found before.
        txtSearch(w)->clear();
        QCOMPARE(grdUsers(w)->model()->index(1, 2).data(Qt::BackgroundRole).value<QBrush>().style(), Qt::NoBrush);
    }

    // choosing an employee shows the rights under a "User Setting" tab disabled by the switch itself;
    // back on "Users" the rights are reached again only by choosing an employee
    void theRightsTabIsDisabledOnceShown() {
        grdUsers(w)->setRow(1);
        w->chooseEmployee();
        QCOMPARE(sstUserSetting(w)->currentIndex(), 1);
        QVERIFY(!sstUserSetting(w)->isTabEnabled(1));
        // The page itself must be visible although its tab is disabled; the current index alone
        // would not prove that.
        QVERIFY(sstUserSetting(w)->widget(1)->isVisible());
        QCOMPARE(child::of<QLabel>(w, "lblName")->text(), QString("BAUTISTA, BEN"));
        sstUserSetting(w)->setCurrentIndex(0);
        QVERIFY(!sstUserSetting(w)->isTabEnabled(1));
        // The current row of the user grid is still 1, so the same employee is chosen again
        // without setting it.
        w->chooseEmployee();
        QCOMPARE(sstUserSetting(w)->currentIndex(), 1);
        QVERIFY(!sstUserSetting(w)->isTabEnabled(1));
    }

    void anEmployeeOfAnotherDepartmentIsRefused() {
        grdUsers(w)->setRow(1);
        // Only the grid cell is changed, not the employee's record, so this shows that the check
        // reads the grid. "08" is refused although ADMIN's "8" is accepted elsewhere: departments
        // are compared as text, not as numbers.
        grdUsers(w)->setTextMatrix(1, 3, "08");
        w->chooseEmployee();
        QCOMPARE(scripted::recorder().texts(), QStringList({"Invalid User! Please verify your department!"}));
        QVERIFY(!cmdSave(w)->isEnabled());
        // Blanks around the department are ignored, so " 00 " passes as "00".
        grdUsers(w)->setTextMatrix(1, 3, " 00 ");
        w->chooseEmployee();
        QVERIFY(cmdSave(w)->isEnabled());
    }

    // Follows rights from the database into the grids, through clicks and Select All, and back.
    // Item 4 goes from a stored 1 to 0 by one click. Item 13 goes from 0 to 1, is cleared to 0 by
    // the change of tab, and is ticked to 1 again before the save.
    void rightsRoundTrip() {
        fixture::insert("Medicare.tbMedUserSetting", {{"EmployeeID", "CLERK1"}, {"MenuID", "4"}, {"Status", 1}});
        grdUsers(w)->setRow(1);
        w->chooseEmployee();
        QCOMPARE(lblName(w)->text(), QString("BAUTISTA, BEN"));
        QCOMPARE(grdMenu(w)->Rows() - 1, 7);  // the top-level menus of both windows
        ListGrid* file = gridFile(w);
        const int auto4 = rowOf(file, 1, "4");
        QVERIFY(auto4 > 0);
        QCOMPARE(file->TextMatrix(auto4, 2), QString("Automatic Computation"));
        QCOMPARE(file->TextMatrix(auto4, 3), QString("1"));
        // a click in the tick column toggles; a click elsewhere does nothing
        emit file->cellClicked(auto4 - 1, 2);
        QCOMPARE(file->TextMatrix(auto4, 3), QString("1"));
        clickTick(file, auto4);
        QCOMPARE(file->TextMatrix(auto4, 3), QString("0"));
        // The right is held twice, as text in column 3 and as the check state of column 0, and a
        // click must change both.
        QCOMPARE(file->model()->index(auto4 - 1, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        // Item 13 is ticked here so that the change of tab below has something to clear; otherwise
        // the check for "0" would pass without proving anything.
        clickTick(file, rowOf(file, 1, "13"));
        // Select All on Menu, then a tab whose flag is clear is cleared throughout
        tabMenu(w)->setCurrentIndex(0);
        chkSelect(w)->click();
        QCOMPARE(grdMenu(w)->TextMatrix(1, 3), QString("1"));
        tabMenu(w)->setCurrentIndex(1);
        QVERIFY(!chkSelect(w)->isChecked());
        QCOMPARE(file->TextMatrix(rowOf(file, 1, "13"), 3), QString("0"));
        // Each tab keeps its own Select All flag, so Menu shows its tick again after the visit to
        // the other tab.
        tabMenu(w)->setCurrentIndex(0);
        QVERIFY(chkSelect(w)->isChecked());
        // The signal reaches the File grid though the Menu tab is in front. Going to the File tab
        // once more before saving would clear this tick again.
        clickTick(file, rowOf(file, 1, "13"));
        cmdSave(w)->click();
        QVERIFY(!w->isVisible());
        int total = 0;
        for (ListGrid* g : w->grids()) total += g->Rows() - 1;
        // Every row of all the grids is saved, those with status 0 too. The row stored for item 4
        // at the start must be replaced: if it stayed beside the new one, the count would be total
        // + 1.
        QCOMPARE(savedRows("CLERK1"), total);
        auto status = [](const char* id) {
            return db::lookupInt(
                "SELECT Status FROM Medicare.tbMedUserSetting WHERE EmployeeID = 'CLERK1' AND MenuID = ?", {id},
                "Status");
        };
        QCOMPARE(status("4"), 0);
        QCOMPARE(status("13"), 1);
        QCOMPARE(status("1"), 1);
        QCOMPARE(status("2"), 0);
        QCOMPARE(status("211"), 0);
    }

    // Each menu item lands in the grid of its group letter and level, with its status and tick read
    // for the chosen employee only; items of no group are shown nowhere.
    void itemsAndTicksPerGroup_data() {
        QTest::addColumn<QVariant>("letter");
        QTest::addColumn<int>("level");
        QTest::addColumn<QVariant>("stored");  // invalid: no row for the employee
        QTest::addColumn<int>("grid");         // -1: no grid
        QTest::addColumn<QString>("status");
        // A default QVariant is invalid and means that no row is inserted. The typed one is Null
        // but still valid, so it passes isValid() and a row with a Null status is stored.
        const QVariant none, null = QVariant(QMetaType::fromType<int>());
        QTest::newRow("File, nothing stored") << QVariant("A") << 2 << none << 1 << "0";
        QTest::newRow("Reports, allowed") << QVariant("B") << 2 << QVariant(1) << 2 << "1";
        QTest::newRow("Options, not allowed") << QVariant("C") << 2 << QVariant(0) << 3 << "0";
        QTest::newRow("Logbooks, Null status") << QVariant("D") << 2 << null << 4 << "0";
        // Only a status of exactly 1 counts as allowed; 2 is shown as "0" and without a tick.
        QTest::newRow("Special Buttons, status 2") << QVariant("E") << 2 << QVariant(2) << 5 << "0";
        QTest::newRow("Menu, empty letter") << QVariant("") << 1 << QVariant(1) << 0 << "1";
        QTest::newRow("Menu, Null letter") << QVariant(QMetaType::fromType<QString>()) << 1 << QVariant(1) << 0 << "1";
        // Letter and level must both fit a group. In these last cases the expected status is never
        // compared, because no grid index equals -1.
        QTest::newRow("a letter at level 1") << QVariant("A") << 1 << QVariant(1) << -1 << "";
        QTest::newRow("no letter at level 2") << QVariant("") << 2 << QVariant(1) << -1 << "";
        QTest::newRow("a letter of no group") << QVariant("F") << 2 << QVariant(1) << -1 << "";
    }
    // The item is added after loadScreen() but before chooseEmployee(), which is when the grids
    // are filled.
    void itemsAndTicksPerGroup() {
        QFETCH(QVariant, letter);
        QFETCH(int, level);
        QFETCH(QVariant, stored);
        QFETCH(int, grid);
        QFETCH(QString, status);
        fixture::insert("Medicare.tbMedMenu", {{"MenuID", "T1"},
                                               {"Status", 1},
                                               {"Description", "Trial Item"},
                                               {"GroupLetter", letter},
                                               {"Level", level},
                                               {"SortOrder", 0}});
        if (stored.isValid())
            fixture::insert("Medicare.tbMedUserSetting",
                            {{"EmployeeID", "CLERK1"}, {"MenuID", "T1"}, {"Status", stored}});
        // another employee's opposite right is not read
        fixture::insert("Medicare.tbMedUserSetting",
                        {{"EmployeeID", "ADMIN"}, {"MenuID", "T1"}, {"Status", status == "1" ? 0 : 1}});
        grdUsers(w)->setRow(1);
        w->chooseEmployee();
        for (int i = 0; i < 6; ++i) {
            ListGrid* g = w->grids()[i];
            const int row = rowOf(g, 1, "T1");
            // Checks both sides at once: the item is in the expected grid and in none of the
            // others. With -1 it must be missing from all six.
            QCOMPARE(row > 0, i == grid);
            if (i != grid) continue;
            QCOMPARE(row, 1);  // sort order 0 comes first
            QCOMPARE(g->TextMatrix(row, 2), QString("Trial Item"));
            QCOMPARE(g->TextMatrix(row, 3), status);
            QCOMPARE(g->model()->index(row - 1, 0).data(Qt::CheckStateRole).toInt(),
                     int(status == "1" ? Qt::Checked : Qt::Unchecked));
        }
    }

    // The grids hold what the one-group procedure returns for each group, row for row and in its order.
    void theGridsMatchTheOneGroupProcedure() {
        for (const char* id : {"1", "4", "13", "40", "211"})
            fixture::insert("Medicare.tbMedUserSetting", {{"EmployeeID", "CLERK1"}, {"MenuID", id}, {"Status", 1}});
        // A right stored as 0 must not be ticked, so this sixth row leaves the expected count at
        // 5.
        fixture::insert("Medicare.tbMedUserSetting", {{"EmployeeID", "CLERK1"}, {"MenuID", "5"}, {"Status", 0}});
        grdUsers(w)->setRow(1);
        w->chooseEmployee();
        // The pairs of letter and level stand in the same order as the grids of w->grids(), since
        // both are read with the same index.
        const std::pair<const char*, int> groups[6] = {{"", 1}, {"A", 2}, {"B", 2}, {"C", 2}, {"D", 2}, {"E", 2}};
        int ticked = 0;
        for (int i = 0; i < 6; ++i) {
            const db::Recordset rs =
                db::shared().call("Medicare..Medic_GetUserMenu", {"CLERK1", groups[i].first, groups[i].second});
            ListGrid* g = w->grids()[i];
            QCOMPARE(g->Rows() - 1, rs.rowCount());
            for (int r = 0; r < rs.rowCount(); ++r) {
                for (int c = 0; c < 4; ++c) QCOMPARE(g->TextMatrix(r + 1, c), db::Recordset::toText(rs.at(r, c)));
                const bool on = g->model()->index(r, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked;
                QCOMPARE(on, rs.at(r, 3).toString() == "1");
                ticked += on;
            }
        }
        // Without this count the comparison would also pass if neither side had returned any
        // right.
        QCOMPARE(ticked, 5);
    }

    // ADMIN's choice fills the Special Buttons grid first, then the group loses its items. If the
    // grid kept its old rows for CLERK1, the save would write item 211 for the wrong employee; the
    // count over all employees shows that it does not.
    void aGroupWithoutRowsIsEmptiedNotSavedForTheNextEmployee() {
        grdUsers(w)->setRow(2);
        w->chooseEmployee();
        QVERIFY(grdSpecialButtons(w)->Rows() > 1);
        db::shared().execute("DELETE FROM Medicare.tbMedMenu WHERE GroupLetter = 'E'");
        sstUserSetting(w)->setCurrentIndex(0);
        grdUsers(w)->setRow(1);
        w->chooseEmployee();
        QCOMPARE(grdSpecialButtons(w)->Rows(), 1);
        cmdSave(w)->click();
        QCOMPARE(db::lookupInt("SELECT COUNT(*) AS n FROM Medicare.tbMedUserSetting WHERE MenuID = '211'", {}, "n"), 0);
    }

    void aFailedSaveKeepsTheWindowAndWritesNothing() {
        auto& registry = db::ProcedureRegistry::instance();
        int calls = 0;
        // Stands in for the save procedure: 19 calls insert their row and the 20th throws. The 19
        // good inserts are what give the check for 0 saved rows its meaning, since they have to be
        // undone. The grids must hold at least 20 rows for the failure to happen.
        registry.add("Medic_SaveUserRights", [&calls](db::Connection& c, const db::ProcArgs& a) {
            if (++calls == 20) throw db::DbError("disk full");
            c.execute("INSERT INTO Medicare.tbMedUserSetting (EmployeeID, MenuID, Status) VALUES (?, ?, ?)",
                      {a.text(0), a.text(1), a.integer(2)});
            return db::noRows();
        });
        grdUsers(w)->setRow(1);
        w->chooseEmployee();
        cmdSave(w)->click();
        // This comes before the first check because a failing QVERIFY or QCOMPARE leaves the
        // function at once, and the replacement holds a reference to the local counter.
        database::procedures::registerAll(registry);  // the shipped procedures again
        QVERIFY(w->isVisible());
        QCOMPARE(savedRows("CLERK1"), 0);
        QCOMPARE(scripted::recorder().shown.size(), 1);
        QCOMPARE(scripted::recorder().shown.first().title, QString("Error"));
    }
};

// The .moc include below is needed because a class with Q_OBJECT is declared in this source file
// and not in a header.
PHIC_TEST(tst_frmUserSetting)
#include "tst_frmUserSetting.moc"
