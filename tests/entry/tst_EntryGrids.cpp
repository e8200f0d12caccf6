// The entry screen's diagnosis grid driven by keys and clicks, the admitting member type and the
// dialog buttons of the doctors and diagnosis tabs.
#include "Child.h"
#include "ComponentData.h"
#include "Components.h"
#include "Connection.h"
#include "EntryClaims.h"
#include "EntryScreens.h"
#include "Fixture.h"
#include "Globals.h"
#include "GridEntry.h"
#include "ListGrid.h"
#include "ScreenHost.h"
#include "Scripted.h"
#include "SearchControls.h"
#include "SearchWindow.h"
#include "TestMain.h"
#include "frmEntryACR.h"
#include "frmMedType.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <functional>

namespace {

/// Opens the screen on a claim and drives it while it is shown.
/// `tab` is brought forward first: only the shown tab's controls take the user's input.
void drive(const QString& key, int tab, const std::function<void(frmEntryACR*)>& fn) {
    // The script is registered before the screen opens and runs before open returns. That is why
    // the lambda may hold `tab` and `fn` by reference, and why tests can read what their function
    // collected right after drive.
    ui::screens().script(QStringLiteral("frmEntryACR"), [&](QWidget* s) {
        auto* w = qobject_cast<frmEntryACR*>(s);
        child::of<QTabWidget>(w, "stMed")->setCurrentIndex(tab);
        fn(w);
    });
    ui::screens().open(QStringLiteral("frmEntryACR"), {{QStringLiteral("IdNum"), key}});
}

// The text goes in as key presses on the grid's view, so the grid's own key handling runs, which
// setCellText would bypass. `end` decides how the edit finishes: Key_Return for Enter, Key_Left to
// leave the cell. toLatin1 limits `keys` to Latin-1 characters.
void typeInto(GridEntry* g, int row, int col, const QString& keys, Qt::Key end) {
    g->setCurrentRow(row);
    g->setCurrentColumn(col);
    for (const QChar ch : keys) QTest::keyClick(g->view(), ch.toLatin1());
    QTest::keyClick(g->view(), end);
}

// CellClick carries no position. The current row and column must be set before the signal is
// emitted, since they are the only thing telling the handler which cell was clicked.
void click(GridEntry* g, int row, int col) {
    g->setCurrentRow(row);
    g->setCurrentColumn(col);
    emit g->CellClick();
}

// Columns 6 to 9 hold the side marks of a diagnosis row, returned in column order so that one
// comparison shows both where the mark is and that the other three are empty.
QStringList sides(const GridEntry* g, int row) {
    QStringList out;
    for (int c = 6; c <= 9; ++c) out << g->CellText(row, c);
    return out;
}

// `cells` starts at column 1, and columns it does not reach are emptied. An empty list therefore
// clears columns 1 to 9, while {"PNEUMONIA", "J18.9"} fills 1 and 2 and clears 3 to 9. Column 0 is
// left alone.
void setRow(GridEntry* g, int row, const QStringList& cells) {
    for (int c = 1; c <= 9; ++c) g->setCellText(row, c, c - 1 < cells.size() ? cells[c - 1] : QString());
}

/// Scripts the doctor search to pick `code` (or to close without a pick when it is empty) and
/// records the text it was started with.
void scriptDoctorSearch(const QString& code, QString* startedWith = nullptr) {
    // `code` is copied into the script, but `startedWith` is kept as a pointer, so the caller's
    // string has to live until the search has run.
    ui::screens().script("frmDoctorSearch", [code, startedWith](QWidget* f) {
        auto* win = static_cast<comp::SearchWindow*>(f);
        // The starting text is read before the box is cleared below; afterwards it would be the
        // scripted code and not what the screen passed on.
        if (startedWith) *startedWith = win->SearchText();
        if (code.isEmpty()) return;
        searchwin::box(win)->clear();
        QTest::keyClicks(searchwin::box(win), code);
        searchwin::list(win)->setRow(1);
        QTest::mouseClick(searchwin::select(win), Qt::LeftButton);
    });
}

// Both ends are included: cells(g, 6, 1, 3) gives the three cells of columns 1, 2 and 3. With
// first equal to last it gives a list of one, which can be joined with others to compare a column.
QStringList cells(const GridEntry* g, int row, int first, int last) {
    QStringList out;
    for (int c = first; c <= last; ++c) out << g->CellText(row, c);
    return out;
}

QString medicareType(const QString& key) {
    return db::shared()
        .query(QStringLiteral("SELECT MedicareType FROM Patient_Data.tbPatient WHERE IDNum = ?"), {key})
        .text(QStringLiteral("MedicareType"));
}

// Sorting by LogID gives the remarks in the order of their numbers, so a test can compare the
// whole list and notice a second audit row as well as a wrong one.
QStringList logRemarks() {
    QStringList out;
    const db::Recordset rs =
        db::shared().query(QStringLiteral("SELECT Remarks FROM Medicare.tbMedLogs ORDER BY LogID"));
    for (const auto& r : rs.rows()) out << r[0].toString();
    return out;
}

}  // namespace

// The tests work through the shown screen: drive opens a stored claim on the tab in question,
// keys, clicks or emitted signals act on a grid or box, and the result is read from the cells, the
// recorded messages or the database. init sets up the session and the two look-up tables afresh
// for each test.
class tst_EntryGrids : public QObject {
    Q_OBJECT
private slots:
    void init() {
        fixture::resetProgram();
        entry::registerScreens();
        entryclaims::clerkSession();
        // One diagnosis code and one member type are enough here: A01 and SS are known, so codes
        // such as "zz9" and "zz" serve as unknown ones.
        fixture::insert(QStringLiteral("Build_File.tbIcdDiagMain"),
                        {{"Code", "A01"}, {"Description", "TYPHOID FEVER"}});
        fixture::insert(QStringLiteral("Medicare.tbAdmPHICTable"),
                        {{"PHICCode", "SS"}, {"PHICDescription", "SSS MEMBER"}, {"Sequence", 1}});
    }

    void codeLookUpOnEnterAndOnLeavingTheCell() {
        drive(entryclaims::storedInPatient(), 1, [&](frmEntryACR* w) {
            GridEntry* dx = child::of<GridEntry>(w, "geDx");
            // Rows 1 to 4 are emptied first, because a description left from the stored claim
            // would keep the look-up from running.
            for (int r = 1; r <= 4; ++r) setRow(dx, r, {});
            typeInto(dx, 1, 2, QStringLiteral("a01 "), Qt::Key_Return);  // found: described, trimmed, capitals
            QCOMPARE(dx->CellText(1, 1), QString("TYPHOID FEVER"));
            QCOMPARE(dx->CellText(1, 2), QString("A01"));
            // An unknown code is no error at this point. The cell even keeps its small letters,
            // since the change to capitals comes with a match, and the check at the end of the
            // test confirms that no message was shown.
            typeInto(dx, 2, 2, QStringLiteral("zz9"), Qt::Key_Return);  // not found: left as typed, no message
            QCOMPARE(dx->CellText(2, 1), QString());
            QCOMPARE(dx->CellText(2, 2), QString("zz9"));
            // Leaving with the arrow key fills in the description but does not rewrite the cell,
            // so "a01 " keeps its small letter and its blank. With Enter the same text became
            // "A01".
            typeInto(dx, 3, 2, QStringLiteral("a01 "), Qt::Key_Left);  // leaving the cell looks up without trimming
            QCOMPARE(dx->CellText(3, 1), QString("TYPHOID FEVER"));
            QCOMPARE(dx->CellText(3, 2), QString("a01 "));
            dx->setCellText(4, 1, QStringLiteral("MY OWN WORDS"));  // a described row is never looked up
            typeInto(dx, 4, 2, QStringLiteral("a01"), Qt::Key_Return);
            QCOMPARE(dx->CellText(4, 1), QString("MY OWN WORDS"));
            dx->setCellText(4, 1, QStringLiteral("  "));  // blanks count as no description
            dx->setCurrentRow(4);
            dx->setCurrentColumn(2);
            // The signal is emitted directly to test the leaving handler alone. Cell (4, 2) still
            // holds the "a01" typed above, and the two blanks set in column 1 no longer protect
            // the row.
            emit dx->CellLeave(2);
            QCOMPARE(dx->CellText(4, 1), QString("TYPHOID FEVER"));
            QVERIFY(scripted::recorder().texts().isEmpty());
        });
    }

    void lateralityToggles() {
        drive(entryclaims::storedInPatient(), 1, [&](frmEntryACR* w) {
            GridEntry* dx = child::of<GridEntry>(w, "geDx");
            // Row 1 gets a description and a code and loses any stored marks, so the toggles start
            // from four empty sides.
            setRow(dx, 1, {"PNEUMONIA", "J18.9"});
            click(dx, 1, 6);
            QCOMPARE(sides(dx, 1), QStringList({"X", "", "", ""}));
            click(dx, 1, 7);  // the mark moves
            QCOMPARE(sides(dx, 1), QStringList({"", "X", "", ""}));
            // Setting a mark leaves the current cell in column 9 and not on the clicked cell. A
            // second click must therefore set its position again, which click does.
            QCOMPARE(dx->CurrentColumn(), 9);
            click(dx, 1, 7);  // a second click clears it
            QCOMPARE(sides(dx, 1), QStringList({"", "", "", ""}));
            // The comparison is with a capital "X". A toggle that ignored case would read this
            // cell as marked and clear it; here the click has to write "X" over the small letter.
            dx->setCellText(1, 8, QStringLiteral("x"));  // a small x is no mark
            click(dx, 1, 8);
            QCOMPARE(sides(dx, 1), QStringList({"", "", "X", ""}));

            // keys toggle too, unless the hospital allows typing in the Claim Form 2 fields
            g().isAllowFieldsCF2 = false;
            dx->setCurrentRow(1);
            dx->setCurrentColumn(6);
            // Space goes to the view like any key press. With isAllowFieldsCF2 off it acts as a
            // click on column 6, and the mark set in column 8 moves there.
            QTest::keyClick(dx->view(), Qt::Key_Space);
            QCOMPARE(sides(dx, 1), QStringList({"X", "", "", ""}));
            g().isAllowFieldsCF2 = true;
            // With typing allowed, Space in column 7 must not toggle, so the mark stays in column
            // 6. The mouse click that follows still moves it: the switch affects keys and not
            // clicks.
            dx->setCurrentColumn(7);
            QTest::keyClick(dx->view(), Qt::Key_Space);
            QCOMPARE(sides(dx, 1), QStringList({"X", "", "", ""}));
            click(dx, 1, 7);
            QCOMPARE(sides(dx, 1), QStringList({"", "X", "", ""}));
            g().isAllowFieldsCF2 = false;
        });
    }

    void rowAboveRule_data() {
        // Each list is the row above the clicked one, from column 1: description, code, RVS code,
        // procedure, date, then the four side marks. Lists shorter than nine leave the remaining
        // columns empty.
        QTest::addColumn<QStringList>("above");  // columns 1 to 9 of the row above
        QTest::addColumn<bool>("allowed");
        QTest::newRow("empty row") << QStringList{} << false;
        QTest::newRow("description without code") << QStringList{"PNEUMONIA"} << false;
        QTest::newRow("code only") << QStringList{"", "J18.9"} << true;
        QTest::newRow("description and code") << QStringList{"PNEUMONIA", "J18.9"} << true;
        // A code alone lets the next row be marked, but adding an RVS code in column 3 without the
        // rest closes it again. More data in the row above does not by itself make it acceptable.
        QTest::newRow("code and RVS, no procedure") << QStringList{"", "J18.9", "47562"} << false;
        // The same code and RVS code pass once the four marks are filled, although procedure and
        // date are still empty.
        QTest::newRow("code and RVS, all marks")
            << QStringList{"", "J18.9", "47562", "", "", "X", "X", "X", "X"} << true;
        QTest::newRow("no description, code to date")
            << QStringList{"", "J18.9", "47562", "LAP CHOLE", "03/02/2024", "X"} << false;
        QTest::newRow("no description, RVS to date, no mark")
            << QStringList{"", "", "47562", "LAP CHOLE", "03/02/2024"} << false;
        // Set beside the "code to date" case above, the single difference is column 2: with
        // "J18.9" there the row is refused, and with column 2 empty it is accepted. Both have no
        // description and one mark.
        QTest::newRow("no description, RVS to date, a mark")
            << QStringList{"", "", "47562", "LAP CHOLE", "03/02/2024", "X"} << true;
        // Cells are compared as they stand, without trimming, so one blank in the description and
        // one in the code work like "PNEUMONIA" and "J18.9". This differs from the code look-up,
        // where blanks count as no description.
        QTest::newRow("a blank counts as filled") << QStringList{" ", " "} << true;
    }
    void rowAboveRule() {
        QFETCH(QStringList, above);
        QFETCH(bool, allowed);
        drive(entryclaims::storedInPatient(), 1, [&](frmEntryACR* w) {
            GridEntry* dx = child::of<GridEntry>(w, "geDx");
            setRow(dx, 1, {});  // only the row directly above counts
            setRow(dx, 2, above);
            // The clicked row is itself complete, so a refused mark can be put down to row 2
            // alone.
            setRow(dx, 3, {"PNEUMONIA", "J18.9"});
            // A refusal is silent for this test's purpose: the clicked cell simply stays empty,
            // and an accepted click leaves "X" in it.
            click(dx, 3, 6);
            QCOMPARE(dx->CellText(3, 6), allowed ? QString("X") : QString());
        });
    }

    void admittingMemberType() {
        const QString key = entryclaims::storedInPatient();
        drive(key, 0, [&](frmEntryACR* w) {
            // the button writes the code as it stands: an empty one, and one the member type list does
            // not know, with the audit row and "Membership updated." each
            const QStringList codes{"", " ", "zz"}, stored{"", "", "ZZ"};
            for (int i = 0; i < codes.size(); ++i) {
                // The log is emptied in each round, so the comparison below proves that one press
                // writes exactly one audit row.
                db::shared().execute(QStringLiteral("DELETE FROM Medicare.tbMedLogs"));
                child::of<QLineEdit>(w, "txtMedCode")->setText(codes[i]);
                scripted::recorder().clear();
                child::of<QPushButton>(w, "cmdUpdateMedicare")->click();
                QCOMPARE(scripted::recorder().texts(), QStringList{"Membership updated."});
                QCOMPARE(scripted::recorder().shown[0].title, QString("MESSAGE"));
                // The code is trimmed and put in capitals before it is stored: " " becomes an
                // empty type and "zz" becomes "ZZ". The audit text carries the stored form, not
                // the typed one.
                QCOMPARE(medicareType(key), stored[i]);
                QCOMPARE(logRemarks(), QStringList{"Data Entry: Update 1001 MedicareType to " + stored[i]});
            }
            db::shared().execute(QStringLiteral("DELETE FROM Medicare.tbMedLogs"));

            // a known code is written at once with its audit row, and both boxes are read back
            child::of<QLineEdit>(w, "txtMedCode")->setText(QStringLiteral(" ss "));
            scripted::recorder().clear();
            child::of<QPushButton>(w, "cmdUpdateMedicare")->click();
            QCOMPARE(medicareType(key), QString("SS"));
            QCOMPARE(logRemarks(), QStringList{"Data Entry: Update 1001 MedicareType to SS"});
            QCOMPARE(scripted::recorder().texts(), QStringList{"Membership updated."});
            // The boxes show what was stored and not what was typed: " ss " comes back as "SS",
            // and the description comes from the member type table filled in init.
            QCOMPARE(child::of<QLineEdit>(w, "txtMedCode")->text(), QString("SS"));
            QCOMPARE(child::of<QLineEdit>(w, "txtMedDescription")->text(), QString("SSS MEMBER"));

            // Enter on an unknown code opens the picker: no choice writes nothing
            db::shared().execute(QStringLiteral("DELETE FROM Medicare.tbMedLogs"));
            // The script has to be in place before Enter is pressed, because the picker opens from
            // within that key press and the script is what closes it.
            ui::screens().script("frmMedType", [](QWidget* f) { child::of<QPushButton>(f, "cmdCancel")->click(); });
            child::of<QLineEdit>(w, "txtMedCode")->setText(QStringLiteral("Q"));
            QTest::keyClick(child::of<QLineEdit>(w, "txtMedCode"), Qt::Key_Return);
            QVERIFY(logRemarks().isEmpty());
            // A cancelled picker leaves the typed code in the box, so it can be corrected or tried
            // again; the empty log shows that the claim was not touched.
            QCOMPARE(child::of<QLineEdit>(w, "txtMedCode")->text(), QString("Q"));
            // a pick is written without pressing Update
            db::shared().execute(
                QStringLiteral("UPDATE Patient_Data.tbPatient SET MedicareType = 'NN' WHERE IDNum = ?"), {key});
            // The stored type was "SS" from the step before, so it was changed to "NN" first.
            // Finding "SS" afterwards can then come only from the pick. SS is the one type init
            // inserted, and the script presses Select without choosing a row.
            ui::screens().script("frmMedType", [](QWidget* f) { child::of<QPushButton>(f, "cmdSelect")->click(); });
            QTest::keyClick(child::of<QLineEdit>(w, "txtMedCode"), Qt::Key_Return);
            QCOMPARE(medicareType(key), QString("SS"));
            QCOMPARE(logRemarks(), QStringList{"Data Entry: Update 1001 MedicareType to SS"});
        });
    }

    void addAndRemoveDoctor() {
        const QString key = entryclaims::storedInPatient();
        drive(key, 3, [&](frmEntryACR* w) {
            GridEntry* docs = child::of<GridEntry>(w, "geDoctorsNew");
            // The row count includes the heading, so more than 2 means at least two doctors. One
            // is removed below, and the other must remain, because a new row is added only when
            // the last row holds a doctor.
            const int rows = docs->RowCount();
            QVERIFY(rows > 2);
            // Code and name are read before the removal, since the row is gone when the audit text
            // is compared with them.
            const QString code = docs->CellText(1, 1).trimmed(), name = docs->CellText(1, 2).trimmed();
            // Counts the doctor's rows for this claim in the database at the moment of the call,
            // so the same lambda serves before and after each press.
            auto stored = [&] {
                return db::shared()
                    .query(QStringLiteral("SELECT DocCode FROM Medicare.tbMedDoctors WHERE IDNum = ? AND DocCode = ?"),
                           {key, code})
                    .rowCount();
            };
            QCOMPARE(stored(), 1);
            docs->setCurrentRow(1);
            scripted::recorder().clear();
            // The answer is queued before the click because the question is asked within it. false
            // stands for No: neither the stored row nor the grid may change.
            scripted::recorder().answers.enqueue(false);
            child::of<QPushButton>(w, "cmdDelete")->click();
            QCOMPARE(stored(), 1);
            QCOMPARE(docs->RowCount(), rows);
            // Yes and No, titled "Message", without an icon
            QCOMPARE(scripted::recorder().asked.size(), 1);
            QCOMPARE(scripted::recorder().asked[0].text, QString("Are you sure to remove this Doctor?"));
            QCOMPARE(scripted::recorder().asked[0].title, QString("Message"));
            QCOMPARE(scripted::recorder().asked[0].icon, ui::Icon::None);
            scripted::recorder().answers.enqueue(true);
            child::of<QPushButton>(w, "cmdDelete")->click();
            QCOMPARE(stored(), 0);
            QCOMPARE(docs->RowCount(), rows - 1);
            // The list holds one entry although Delete was pressed twice, so the press answered
            // with No left no audit row.
            QCOMPARE(logRemarks(), QStringList{"Data Entry: Deleted Doctor " + code + " " + name});

            child::of<QPushButton>(w, "cmdAddDoc")->click();  // the last row holds a doctor: one empty row more
            // With 4 rows at the start, the removal leaves 3 and the added row makes 4 again. The
            // new row is then number 3, rows - 1, and the cursor waits in its code column.
            QCOMPARE(docs->RowCount(), rows);
            QCOMPARE(docs->CurrentRow(), rows - 1);
            QCOMPARE(docs->CurrentColumn(), 1);
            child::of<QPushButton>(w, "cmdAddDoc")->click();  // not while the last row has no doctor
            QCOMPARE(docs->RowCount(), rows);
            // The earlier question is still in the recorder. It has to be cleared, or the check
            // that nothing was asked for the empty row would fail.
            scripted::recorder().clear();
            child::of<QPushButton>(w, "cmdDelete")->click();  // the empty row: nothing asked
            QCOMPARE(scripted::recorder().texts(), QStringList{"Please select a Doctor."});
            QVERIFY(scripted::recorder().asked.isEmpty());
        });
    }

    void dialogButtons() {
        const QString key = entryclaims::storedInPatient();
        drive(key, 3, [&](frmEntryACR* w) {
            QObject* grid = nullptr;
            QString servicesKey, proceduresKey;
            // The dialog's properties are read while it is open and copied out, and then it is
            // closed by the script so that the click below can return.
            ui::screens().script("frmDoctorServices", [&](QWidget* f) {
                servicesKey = f->property("IdNum").toString();
                grid = f->property("GrdDoctors").value<QObject*>();
                f->close();
            });
            child::of<QPushButton>(w, "cmdServicesEntry")->click();
            QCOMPARE(servicesKey, child::of<QLineEdit>(w, "txtPatInfo", 0)->text());
            // The services dialog works on the fixed grid geDoctors, not on geDoctorsNew, where
            // doctors are added and removed. Comparing the pointers shows that it gets the grid
            // itself.
            QCOMPARE(grid, static_cast<QObject*>(child::of<GridEntry>(w, "geDoctors")));
            ui::screens().script("frmProcedures", [&](QWidget* f) {
                proceduresKey = f->property("IdNum").toString();
                f->close();
            });
            child::of<QPushButton>(w, "Command1")->click();
            QCOMPARE(proceduresKey, key);
            // the buttons' captions; no doctor order button on this screen
            const std::pair<const char*, const char*> captions[] = {{"cmdICDSearch", "&ICD10 Search Diagnosis"},
                                                                    {"cmdMedDiag", "&Medical Records Diagnosis"},
                                                                    {"Command1", "&Medical Records Procedures"},
                                                                    {"cmdServicesEntry", "Services"}};
            for (const auto& [name, caption] : captions)
                QCOMPARE(child::of<QPushButton>(w, name)->text(), QString::fromLatin1(caption));
            // The lookup is done with findChild directly because the button is expected to be
            // absent, and findChild answers that with null.
            QVERIFY(!w->findChild<QPushButton*>(QStringLiteral("cmdOrder")));
        });
    }

    // ---- charges grid

    void chargesTotals_data() {
        // The first five columns are the settings that decide whether column 3 is computed as
        // column 1 less column 2 or left as typed. With PTB "No" the entry switch decides, and a
        // ticked cash meds box stops the computing if cash meds are allowed. With PTB "Yes" the
        // direct switch decides.
        QTest::addColumn<bool>("ptbYes");
        QTest::addColumn<bool>("cashMedsAllowed");
        QTest::addColumn<bool>("cashMedsTicked");
        QTest::addColumn<bool>("entrySwitch");
        QTest::addColumn<bool>("directSwitch");
        QTest::addColumn<QString>("client");
        QTest::addColumn<QStringList>("patient");  // column 3 of rows 1 to 5 after the edit
        QTest::addColumn<QStringList>("totals");   // row 6, columns 1 to 3
        // Row 1 gives 1000.50 - 200 = 800.50 and row 2 gives 100 - 150 = -50.00, which is kept
        // negative. "abc" counts as 0, and "12 xy" counts as its leading 12. Row 5 is not computed
        // and keeps its typed 7.
        const QStringList computed{"800.50", "-50.00", "0.00", "12.00", "7"};
        const QStringList typed{"5", "9", "", "", "7"};
        // Column 1 adds 1000.50 + 100 + 0 + 12 + 300 = 1412.50, and column 2 adds 200 + 150 =
        // 350.00. Column 3 adds 800.50 - 50 + 0 + 12 + 7 = 769.50. With typed shares the last one
        // is 5 + 9 + 7 = 21.00.
        const QStringList computedTotals{"1412.50", "350.00", "769.50"};
        const QStringList typedTotals{"1412.50", "350.00", "21.00"};
        QTest::newRow("entry switch on") << false << false << false << true << false << "TEST" << computed
                                         << computedTotals;
        // With computing off, the totals row is still brought up to date; what the switch turns
        // off is the change to the patient's column.
        QTest::newRow("entry switch off: totals only")
            << false << false << false << false << true << "TEST" << typed << typedTotals;
        QTest::newRow("cash meds allowed, not ticked")
            << false << true << false << true << false << "TEST" << computed << computedTotals;
        QTest::newRow("cash meds ticked") << false << true << true << true << false << "TEST" << typed << typedTotals;
        // Cash meds are both allowed and ticked here, which would stop the computing under PTB
        // "No". Under "Yes" it goes on, so the cash meds setting has no say.
        QTest::newRow("PTB yes takes the direct switch")
            << true << true << true << false << true << "TEST" << computed << computedTotals;
        QTest::newRow("PTB yes without the direct switch")
            << true << false << false << true << false << "TEST" << typed << typedTotals;
        // Row 5 (300, 0, 7) leaves the totals: 1412.50 - 300 = 1112.50 and 769.50 - 7 = 762.50,
        // while column 2 loses 0. The tick counts here though cash meds are not allowed, and the
        // computing of rows 1 to 4 goes on.
        QTest::newRow("XEB with cash meds: row 5 out of the totals")
            << false << false << true << true << false << "XEB" << computed
            << QStringList{"1112.50", "350.00", "762.50"};
    }
    void chargesTotals() {
        QFETCH(bool, ptbYes);
        QFETCH(bool, cashMedsAllowed);
        QFETCH(bool, cashMedsTicked);
        QFETCH(bool, entrySwitch);
        QFETCH(bool, directSwitch);
        QFETCH(QString, client);
        QFETCH(QStringList, patient);
        QFETCH(QStringList, totals);
        g().isAllowCashMeds = cashMedsAllowed;
        g().isAllowEntryAutomaticCompute = entrySwitch;
        g().isAllowDirectAutomaticCompute = directSwitch;
        drive(entryclaims::storedInPatient(), 2, [&](frmEntryACR* w) {
            // The client name is changed after the screen has opened, so the opening ran under the
            // session's own name and the case tests just the grid's handling.
            g().ClientName = client;
            (ptbYes ? child::of<QRadioButton>(w, "optPTBYes") : child::of<QRadioButton>(w, "optPTBNo"))
                ->setChecked(true);
            child::of<QCheckBox>(w, "chkCashMeds")->setChecked(cashMedsTicked);
            GridEntry* ch = child::of<GridEntry>(w, "geCharges");
            const QStringList rows[] = {
                {"1,000.50", "200", "5"}, {"100", "150", ""}, {"abc", "", ""}, {"12 xy", "", ""}, {"300", "0", "7"}};
            for (int r = 1; r <= 5; ++r)
                for (int c = 1; c <= 3; ++c) ch->setCellText(r, c, rows[r - 1][c - 1]);
            // The cells above are filled by the program; this is the one edit made with keys. The
            // typed 9 is replaced by -50.00 when computing is on and stays when it is off, which
            // is the difference between the two lists.
            typeInto(ch, 2, 3, QStringLiteral("9"), Qt::Key_Return);  // an edit of any cell recomputes
            QCOMPARE(
                cells(ch, 1, 3, 3) + cells(ch, 2, 3, 3) + cells(ch, 3, 3, 3) + cells(ch, 4, 3, 3) + cells(ch, 5, 3, 3),
                patient);
            QCOMPARE(cells(ch, 6, 1, 3), totals);
        });
    }

    void outsidePurchasesTakeNumbersOnly() {
        drive(entryclaims::storedInPatient(), 2, [&](frmEntryACR* w) {
            // Real focus changes need a shown and active window. Without them setFocus would not
            // bring the box to the point where leaving it runs the check.
            w->show();
            QApplication::setActiveWindow(w);
            QVERIFY(QTest::qWaitForWindowActive(w));
            child::of<QLineEdit>(w, "txtTotalDrugs")->setFocus();
            child::of<QLineEdit>(w, "txtTotalDrugs")->setText(QStringLiteral("12a"));
            scripted::recorder().clear();
            child::of<QLineEdit>(w, "txtTotalLab")->setFocus();
            QCOMPARE(scripted::recorder().texts(), QStringList{"Please enter numbers only."});
            // The wrong text is cleared and not kept for correction, and the focus is sent back to
            // the box. The return may come after the event that caused it, hence the waiting
            // comparison below.
            QCOMPARE(child::of<QLineEdit>(w, "txtTotalDrugs")->text(), QString());
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(child::of<QLineEdit>(w, "txtTotalDrugs")));
            // An amount with a thousands comma passes the check. The second box gets a plain "0"
            // so that it cannot raise a message of its own.
            child::of<QLineEdit>(w, "txtTotalDrugs")->setText(QStringLiteral("1,500.00"));
            child::of<QLineEdit>(w, "txtTotalLab")->setText(QStringLiteral("0"));
            scripted::recorder().clear();
            child::of<QLineEdit>(w, "txtTotalLab")->setFocus();
            // The focus now stays where it was put, which shows that the box gave it up without
            // complaint.
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(child::of<QLineEdit>(w, "txtTotalLab")));
            QVERIFY(scripted::recorder().texts().isEmpty());
        });
    }

    // Save and print started by their Alt shortcut leave the focus in the box: the box is checked as
    // leaving it checks it, and a text that is no amount stops the command (nothing stored as 0 unseen).
    void outsidePurchaseCheckedBeforeAShortcutCommand() {
        const QString key = entryclaims::storedInPatient();
        // The history row and the fields filled below leave the amount as the one thing to stop
        // the save. Otherwise a different refusal could hide whether the box was checked.
        fixture::insert(QStringLiteral("Patient_Data.tbPatientHistory"), {{"IDNum", key}, {"AdmDiagnosis", "OLD"}});
        g().UserValidated = true;
        drive(key, 2, [&](frmEntryACR* w) {
            w->show();
            QApplication::setActiveWindow(w);
            QVERIFY(QTest::qWaitForWindowActive(w));
            child::of<QLineEdit>(w, "txtMedCode")->setText(QStringLiteral("S"));
            child::of<QLineEdit>(w, "txtMedDescription")->setText(QStringLiteral("SSS MEMBER"));
            child::of<QLineEdit>(w, "txtMemNumber")->setText(QStringLiteral("01-050000001-1"));
            child::of<GridEntry>(w, "geDx")->setCellText(1, 1, QStringLiteral("PNEUMONIA"));
            child::of<GridEntry>(w, "geDx")->setCellText(1, 2, QStringLiteral("J18.9"));
            child::of<QLineEdit>(w, "txtAdmDx")->setText(QStringLiteral("FEVER"));
            QLineEdit* lab = child::of<QLineEdit>(w, "txtTotalLab");
            // The focus has to be in the box before the shortcut, and has to be there in fact and
            // not just requested, since a box without focus would not be the case under test.
            lab->setFocus();
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(lab));
            for (const Qt::Key command : {Qt::Key_P, Qt::Key_S}) {  // "&Print Form 2", "&Save"
                // The text is set anew in each round because a refused command empties the box,
                // and an empty box would let the second command through.
                lab->setText(QStringLiteral("12a"));
                scripted::recorder().clear();
                // The keys go to the window's handle and not to the box, so that Qt's shortcut
                // handling sees them as it would from the keyboard.
                QTest::keySequence(w->window()->windowHandle(), QKeySequence(Qt::ALT | command));
                // a button's shortcut clicks it a moment later, the focus left where it was
                QTRY_COMPARE(scripted::recorder().texts(), QStringList{"Please enter numbers only."});
                QCOMPARE(lab->text(), QString());
                // EntrySaved tells whether the command went on after the message. It must still be
                // false for print as well as save, since the print stores the claim too.
                QVERIFY(!w->EntrySaved);
                QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(lab));
            }
            // After both refused commands the stored amount still equals an empty Money, so "12a"
            // did not get into the row in some other form.
            QCOMPARE(db::shared()
                         .query(QStringLiteral("SELECT LabOutside FROM Medicare.tbMedActual WHERE IDNum = ?"), {key})
                         .money(QStringLiteral("LabOutside")),
                     Money());
            lab->setText(QStringLiteral("1,500.00"));  // an amount: the shortcut saves it
            scripted::recorder().clear();
            QTest::keySequence(w->window()->windowHandle(), QKeySequence(Qt::ALT | Qt::Key_S));
            // The save starts a moment after the key press, so the flag is waited for. If it does
            // not come, the recorded messages are printed with the failure.
            QTRY_VERIFY2(w->EntrySaved, qPrintable(scripted::recorder().texts().join(QLatin1Char('\n'))));
        });
        // Read once drive has returned, straight from the table: "1,500.00" must be stored as
        // 150000 centavos, so the comma did not cut the amount to 1.
        QCOMPARE(db::shared()
                     .query(QStringLiteral("SELECT LabOutside FROM Medicare.tbMedActual WHERE IDNum = ?"), {key})
                     .money(QStringLiteral("LabOutside")),
                 Money::fromCentavos(150000));
    }

    void packagesEnableTheCaseFrame() {
        g().BenefitsImplementationDate = QDate(2020, 1, 1);
        const QVariantMap package{{"Code", "X"}, {"Status", 1}, {"isACR", 1}};
        // The three packages differ just in their ID and name. "01" and "1" would be equal as
        // numbers, so the pair shows that the ID is compared as text.
        for (const char* id : {"01", "1", "5"}) {
            QVariantMap row = package;
            row.insert("PackageID", id);
            row.insert("Package", QStringLiteral("PACKAGE ") + id);
            fixture::insert(QStringLiteral("Medicare.tbmedpackage_New"), row);
        }
        drive(entryclaims::storedInPatient(), 0, [&](frmEntryACR* w) {
            QComboBox* box = child::of<QComboBox>(w, "cmbpackage", 0);
            // Starting from no selection makes the first Down key land on entry 0. From entry 0 it
            // would go to 1, and the loop would be one step off.
            box->setCurrentIndex(-1);
            // a pick from the list (keys): "01", "1", "5" in that order
            const bool expected[] = {false, true, false};
            for (int i = 0; i < 3; ++i) {
                QTest::keyClick(box, Qt::Key_Down);
                // The hidden-in-step ID box must follow the package box by position, since the ID
                // is what decides about the frame: "1" opens it, "01" and "5" close it.
                QCOMPARE(child::of<QComboBox>(w, "cmbPackageID", 0)->currentIndex(), i);
                QCOMPARE(child::of<QGroupBox>(w, "fraCase")->isEnabled(), expected[i]);
            }
            // the second box acts on the same frame
            child::of<QComboBox>(w, "cmbpackage", 1)->setCurrentIndex(0);
            // The frame was left disabled by "5" in the first box. Down moves the second box from
            // entry 0 to entry 1, the package with ID "1", and that alone enables the frame again.
            QTest::keyClick(child::of<QComboBox>(w, "cmbpackage", 1), Qt::Key_Down);
            QCOMPARE(child::of<QGroupBox>(w, "fraCase")->isEnabled(), true);
        });
    }

    void statementOfAccounts() {
        const QString key = entryclaims::storedInPatient();
        // One billed item is enough to tell a filled report table from an empty one: it must give
        // one work row while the report is open.
        fixture::insert(QStringLiteral("Billing.tbBillDailyBill"), {{"IDNum", key},
                                                                    {"RevenueID", "LB"},
                                                                    {"ItemID", "CBC"},
                                                                    {"RefNum", "R1"},
                                                                    {"Amount", 350},
                                                                    {"Quantity", 1}});
        // Counts the report's work rows for this claim and user. The lambda is called once inside
        // the viewer's script and once after everything is closed.
        auto workRows = [&] {
            return db::shared()
                .query(QStringLiteral("SELECT IDNum FROM REPORTS.rpt_Charges WHERE IDNum = ? AND UserID = ?"),
                       {key, "E01"})
                .rowCount();
        };
        // A plain widget replaces the report viewer. QWidget declares none of the report's
        // properties, so those the screen sets become dynamic ones, and the script can read them
        // back by name.
        ui::screens().registerScreen(QStringLiteral("frmView"), [] {
            auto* v = new QWidget;
            v->setObjectName(QStringLiteral("frmView"));
            return v;
        });
        QVariantMap seen;
        int rowsWhileShown = 0;
        QString status;
        drive(key, 2, [&](frmEntryACR* w) {
            // Work rows and status text exist just while the viewer is open, so both are noted
            // here. Once the button's click has returned, the label must be empty and the rows
            // deleted.
            ui::screens().script("frmView", [&](QWidget* v) {
                for (const char* p : {"WhatReport", "IdNum", "UserID"}) seen.insert(p, v->property(p));
                rowsWhileShown = workRows();
                status = child::of<QLabel>(w, "lblStatus")->text();
            });
            child::of<QPushButton>(w, "cmdCharges")->click();
            QCOMPARE(child::of<QLabel>(w, "lblStatus")->text(), QString());
        });
        // Comparing the whole map checks the three values passed to the viewer together: report 1,
        // the claim's number and the user whose work rows are to be printed.
        QCOMPARE(seen, (QVariantMap{{"WhatReport", 1}, {"IdNum", key}, {"UserID", "E01"}}));
        QCOMPARE(rowsWhileShown, 1);
        QCOMPARE(status, QString("Generating Report"));
        QCOMPARE(workRows(), 0);
    }

    // ---- doctors grids

    void feeProposalByCaseType_data() {
        QTest::addColumn<int>("caseOption");  // -1: none chosen
        QTest::addColumn<QString>("days");
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("philHealth");
        // The proposal is the smallest of three amounts: days times the daily rate, the ceiling
        // and the actual fee. For case A, 3 days give 1500.00, that is 500 a day.
        QTest::newRow("A, 3 days: days times the rate") << 0 << "3"
                                                        << "3000"
                                                        << "1500.00";
        // Five days at 500 would be 2500, below the actual fee of 3000, so the result of 2000.00
        // is the ceiling of case A.
        QTest::newRow("A, 5 days: the ceiling") << 0 << "5"
                                                << "3000"
                                                << "2000.00";
        // Same days and case, but the doctor asked 1000: the proposal does not exceed the actual
        // fee.
        QTest::newRow("A, fee below days times rate") << 0 << "5"
                                                      << "1000"
                                                      << "1000.00";
        // An empty days box counts as 0 days and gives 0.00, without an error and without falling
        // back on the fee.
        QTest::newRow("A, no days") << 0 << ""
                                    << "3000"
                                    << "0.00";
        QTest::newRow("B, 10 days") << 1 << "10"
                                    << "9000"
                                    << "3600.00";
        QTest::newRow("C, 2 days") << 2 << "2"
                                   << "9000"
                                   << "1400.00";
        // Twenty days meet the ceiling of case D at 8000.00. The next case, with no option chosen,
        // shows the daily side of the same type: 4 days give 3200.00, or 800 a day.
        QTest::newRow("D, 20 days") << 3 << "20"
                                    << "90000"
                                    << "8000.00";
        QTest::newRow("none chosen is D") << -1 << "4"
                                          << "9000"
                                          << "3200.00";
    }
    void feeProposalByCaseType() {
        QFETCH(int, caseOption);
        QFETCH(QString, days);
        QFETCH(QString, actual);
        QFETCH(QString, philHealth);
        drive(entryclaims::storedInPatient(), 3, [&](frmEntryACR* w) {
            // Qt does not let the checked button of an exclusive group be unchecked directly.
            // Exclusiveness is taken off, the button cleared and the setting put back, so that
            // "none chosen" can be tested.
            for (QRadioButton* b : child::all<QRadioButton>(w, "optCase", 4)) {
                b->setAutoExclusive(false);
                b->setChecked(false);
                b->setAutoExclusive(true);
            }
            if (caseOption >= 0) child::of<QRadioButton>(w, "optCase", caseOption)->setChecked(true);
            child::of<QLineEdit>(w, "txtDays")->setText(days);
            GridEntry* docs = child::of<GridEntry>(w, "geDoctors");
            // The 77 is a marker in the patient's share. It must survive the Enter in column 3,
            // which fills the PhilHealth column and nothing further.
            docs->setCellText(9, 5, QStringLiteral("77"));
            typeInto(docs, 9, 3, actual, Qt::Key_Return);
            QCOMPARE(docs->CellText(9, 4), philHealth);
            QCOMPARE(docs->CellText(9, 5), QString("77"));  // the patient's share waits for its own Enter
        });
    }

    void fixedDoctorsGridKeys() {
        fixture::doctor(QStringLiteral("D21"), QStringLiteral("DR. TWENTY ONE"));
        drive(entryclaims::storedInPatient(), 3, [&](frmEntryACR* w) {
            GridEntry* docs = child::of<GridEntry>(w, "geDoctors");
            // The labels are compared exactly, including the blank at the end of "Surgeon 1 ",
            // which "Surgeon 2" does not have. Code that compares these labels has to allow for
            // it.
            QCOMPARE(docs->CellText(2, 0), QString("Surgeon 1 "));
            QCOMPARE(docs->CellText(6, 0), QString("Surgeon 2"));
            QCOMPARE(docs->ColumnWidth(7), 0);  // no date performed unless the hospital shows it
            QVERIFY(!docs->isCellEditable(9, 7));
            // Enter in the PhilHealth column: the patient's share, negative when the share is larger
            docs->setCellText(9, 3, QStringLiteral("1000"));
            // 1000 less 1200 gives -200.00, which is written as it is and not raised to zero. The
            // actual fee in column 3 keeps its text "1000", so this Enter did not rewrite it.
            typeInto(docs, 9, 4, QStringLiteral("1200"), Qt::Key_Return);
            QCOMPARE(docs->CellText(9, 5), QString("-200.00"));
            QCOMPARE(docs->CellText(9, 3), QString("1000"));
            // for JOT the actual fee becomes the sum of the shares
            g().ClientName = QStringLiteral("JOT");
            docs->setCellText(9, 4, QStringLiteral("800"));
            // 800 + 200 gives 1000.00. The cell held "1000" before, so the two decimals prove that
            // it was written anew by this Enter.
            typeInto(docs, 9, 5, QStringLiteral("200"), Qt::Key_Return);
            QCOMPARE(docs->CellText(9, 3), QString("1000.00"));
            g().ClientName = QStringLiteral("TEST");
            // a known code fills the name; an unknown one opens the search on it, and a cancel keeps the row
            typeInto(docs, 9, 1, QStringLiteral("d21"), Qt::Key_Return);
            QCOMPARE(cells(docs, 9, 1, 2), QStringList({"D21", "DR. TWENTY ONE"}));
            QString started;
            // The empty code makes the scripted search close without a pick; `started` receives
            // the text the search was opened with.
            scriptDoctorSearch(QString(), &started);
            typeInto(docs, 13, 1, QStringLiteral("NOBODY"), Qt::Key_Return);
            QCOMPARE(started, QString("NOBODY"));
            QCOMPARE(docs->CellText(13, 2), QString());
            // Enter on an emptied code clears the row from the code on
            docs->setCellText(9, 6, QStringLiteral("DAILY VISIT"));
            docs->setCurrentRow(9);
            docs->setCurrentColumn(1);
            // Backspace empties the code cell first, and Enter then acts on the empty code. The
            // steps are separate so that the clearing is tied to Enter and not to the deletion.
            QTest::keyClick(docs->view(), Qt::Key_Backspace);
            QTest::keyClick(docs->view(), Qt::Key_Return);
            // Columns 1 to 7 are cleared, including the remark "DAILY VISIT", while the label in
            // column 0 belongs to the fixed row and stays. The cursor remains in the code column,
            // ready for another code.
            QCOMPARE(cells(docs, 9, 0, 7), QStringList({"Physician 3", "", "", "", "", "", "", ""}));
            QCOMPARE(docs->CurrentColumn(), 1);
        });
    }

    void cardiologistFallBack() {
        const QString key = entryclaims::storedInPatient();
        // The claim's stored cardiologists and its actual doctor rows are removed first. What the
        // grid shows then has to come from the computed doctors added below, which is the
        // fall-back under test.
        db::shared().execute(QStringLiteral("DELETE FROM Medicare.tbMedDoctors WHERE IDNum = ? AND DocType LIKE 'C%'"),
                             {key});
        db::shared().execute(QStringLiteral("DELETE FROM Medicare.tbMedActualDoctor WHERE IDNum = ?"), {key});
        const char* types[] = {"C", "C2", "C3", "C4"};
        // Gives K1 to K4 the types C, C2, C3 and C4 in that order, so each code tells which type
        // it was stored under.
        for (int i = 0; i < 4; ++i) {
            const QString code = QStringLiteral("K%1").arg(i + 1);
            fixture::doctor(code, QStringLiteral("DR. HEART %1").arg(i + 1));
            entryclaims::computedDoctor(key, code, QLatin1String(types[i]));
        }
        drive(key, 3, [&](frmEntryACR* w) {
            QStringList codes;
            // The cardiologist rows lie four apart, one in each block of the fixed grid: type C
            // belongs in row 3, C2 in row 7, C3 in row 11 and C4 in row 15.
            for (int r : {3, 7, 11, 15}) codes << child::of<GridEntry>(w, "geDoctors")->CellText(r, 1);
            QCOMPARE(codes, QStringList({"K1", "K2", "K3", "K4"}));
        });
    }

    void specializationGridLookUpAndMenu() {
        fixture::doctor(QStringLiteral("D31"), QStringLiteral("DR. THIRTY ONE"));
        drive(entryclaims::storedInPatient(), 3, [&](frmEntryACR* w) {
            GridEntry* docs = child::of<GridEntry>(w, "geDoctorsNew");
            child::of<QPushButton>(w, "cmdAddDoc")->click();
            // Rows count from the heading at 0, so the last row, the one just added, is RowCount()
            // - 1. The add button also made it the current row, and F3 below relies on that.
            const int r = docs->RowCount() - 1;
            // a look-up on the empty row: code, name and fees of 0.00
            scriptDoctorSearch(QStringLiteral("D31"));
            QTest::keyClick(docs->view(), Qt::Key_F3);
            QCOMPARE(cells(docs, r, 1, 5), QStringList({"D31", "DR. THIRTY ONE", "0.00", "0.00", "0.00"}));
            // the right button on a row with a doctor: the pop-up writes the specialization
            QVERIFY(!child::of<QMenu>(w, "mnuDoctors")->isVisible());
            // The first argument is the mouse button, 2 being the right one. The signal names no
            // row, so the menu belongs to the current row, which is still the one just filled.
            emit docs->CellMouseDown(2, 0, 100, 100);
            QVERIFY(child::of<QMenu>(w, "mnuDoctors")->isVisible());
            child::of<QMenu>(w, "mnuDoctors")->findChild<QAction*>("mnuCardio")->trigger();
            // Triggering an action from code does not close the pop-up as a user's click would, so
            // it is hidden by hand. The check at the end of the test needs it closed beforehand.
            child::of<QMenu>(w, "mnuDoctors")->hide();
            QCOMPARE(docs->CellText(r, 0), QString("Cardiologist"));
            // The blank entry does not clear the cell: the specialization set just before must
            // still be there.
            child::of<QMenu>(w, "mnuDoctors")->findChild<QAction*>("mnuBlank")->trigger();
            QCOMPARE(docs->CellText(r, 0), QString("Cardiologist"));
            // the code cleared and looked up again: every cell but the specialization emptied
            docs->setCellText(r, 6, QStringLiteral("CONSULT"));
            docs->setCurrentRow(r);
            docs->setCurrentColumn(1);
            // With the code emptied, F3 clears the rest of the row, including "CONSULT" in column
            // 6 and the fees. Column 0 keeps "Cardiologist", because the specialization is set
            // from the menu and not by the look-up.
            QTest::keyClick(docs->view(), Qt::Key_Backspace);
            QTest::keyClick(docs->view(), Qt::Key_F3);
            QCOMPARE(cells(docs, r, 0, 7), QStringList({"Cardiologist", "", "", "", "", "", "", ""}));
            // no menu for a row without a doctor
            emit docs->CellMouseDown(2, 0, 100, 100);
            // The row was emptied above, so the same right click that opened the menu earlier must
            // now leave it closed.
            QVERIFY(!child::of<QMenu>(w, "mnuDoctors")->isVisible());
        });
    }
};

PHIC_TEST(tst_EntryGrids)
#include "tst_EntryGrids.moc"
