// Over-medication: the allowed quantity and amount rules through plain tables, the entry box's walk,
// and the two screens on a claim's work rows (a department's rows with the HMO flag; one user's rows by
// category), their writes in one transaction.
#include "Child.h"
#include "Connection.h"
#include "Formats.h"
#include "ListGrid.h"
#include "OverMedicationCore.h"
#include "SlashingTest.h"
#include "TestMain.h"
#include "frmOverMedication.h"
#include "frmOverMedicationNew.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>

// The screens' controls, found by their object names.
namespace {
QPushButton* cmdCancel(const QObject* w) { return child::of<QPushButton>(w, "cmdCancel"); }
QPushButton* cmdSave(const QObject* w) { return child::of<QPushButton>(w, "cmdSave"); }
ListGrid* grdMedication(const QObject* w) { return child::of<ListGrid>(w, "grdMedication"); }
// The index is part of the object name; in the tests below the button with index 2 or 4 sets the
// screen's category() to the same digit.
QRadioButton* optSearch(const QObject* w, int i) { return child::of<QRadioButton>(w, "optSearch_", i); }
QLineEdit* txtEntry(const QObject* w) { return child::of<QLineEdit>(w, "txtEntry"); }
}  // namespace

using namespace computationtest;
using namespace slashingtest;
namespace om = computation::overmed;
using computation::TextTable;

namespace {

/// A work row of the claim 3001.
void workRow(const QString& user, const QString& code, const QString& revenue, const QString& refNum,
             const QString& location, const QString& position, double quantity, double amount,
             const QString& hmo = QStringLiteral("N")) {
    // The allowed values start equal to the claimed ones, so a row that no screen has changed
    // reads back as its own quantity and amount. The HMO flag is seeded as the letter N, while the
    // department screen writes 0 or 1, so a letter still in the column afterwards shows that the
    // department screen did not write the row.
    fixture::insert(QStringLiteral("Medicare.Medic_DumpCompensable"), {{"IDNum", "3001"},
                                                                       {"UserID", user},
                                                                       {"Code", code},
                                                                       {"RevenueID", revenue},
                                                                       {"RefNum", refNum},
                                                                       {"LocationID", location},
                                                                       {"Description", code},
                                                                       {"Quantity", quantity},
                                                                       {"Amount", amount},
                                                                       {"Position", position},
                                                                       {"isCompensable", 0},
                                                                       {"QtyAllowed", quantity},
                                                                       {"AmountAllowed", amount},
                                                                       {"isHMO", hmo}});
}

/// The allowed values of a code's work rows, one per user in user order ("qty/amount/hmo").
QString allowed(const QString& code) {
    // The order by user fixes which entry comes first: with rows of kUser and E02 the first entry
    // is that of kUser. The tests compare the joined text as a whole, so a missing or extra row
    // fails them too.
    const db::Recordset rs = db::shared().query(
        QStringLiteral("SELECT QtyAllowed, AmountAllowed, isHMO FROM Medicare.Medic_DumpCompensable WHERE IDNum = "
                       "'3001' AND Code = ? ORDER BY UserID"),
        {code});
    // A single row of quantity 4 and amount 100 reads "4.00/100.00/N"; further rows follow after a
    // blank. The flag is shown as stored, not turned into Y or N.
    QStringList out;
    for (int r = 0; r < rs.rowCount(); ++r)
        out << fmt::plain(Money::fromVariant(rs.at(r, 0))) + QLatin1Char('/') +
                   fmt::plain(Money::fromVariant(rs.at(r, 1))) + QLatin1Char('/') + rs.at(r, 2).toString();
    return out.join(QLatin1Char(' '));
}

// Finds the first grid row with the code. Row 0 is the heading, so the search starts at 1. The
// callers use the answer without testing for -1, so ask only for codes that the test has seeded
// and the screen has loaded.
int rowOf(ListGrid* g, const QString& code) {
    for (int r = 1; r < g->Rows(); ++r)
        if (g->TextMatrix(r, om::Code) == code) return r;
    return -1;
}

/// Types `text` into the entry box over a cell of the row and presses `key`.
void type(OverMedicationScreen* s, int row, int col, const QString& text, int key = Qt::Key_Return) {
    // setCurrentCell counts data rows from 0, while Row() and TextMatrix() count the heading as
    // row 0, hence the minus one.
    grdMedication(s)->setCurrentCell(row - 1, col);
    // Called directly so that the box is placed even if the cell was the current one already and
    // no cell change is signalled.
    s->enterCell();
    // On failure QVERIFY returns from this helper only. The test is marked as failed, but the
    // caller's script runs on with the cell unedited, so later mismatches may just be
    // consequences.
    QVERIFY(txtEntry(s)->isVisible());
    // Replaces the whole text at once, without key events; only the closing key below goes through
    // the box's key handling.
    txtEntry(s)->setText(text);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    // sendEvent delivers before it returns and takes no ownership, so the event may live on the
    // stack and the caller can read the grid straight away.
    QCoreApplication::sendEvent(txtEntry(s), &press);
}

/// Types `text` key by key into the entry box over Med. Amount of the row, then presses the Left arrow;
/// answers the box's text after the move, which must stand over Med. Qty of that row.
QString arrowAfterTyping(OverMedicationScreen* s, int row, const QString& text) {
    // Starts in Med. Amount because its left neighbour, Med. Qty, is editable as well, so the box
    // still stands over a cell after the move and its text can be read.
    grdMedication(s)->setCurrentCell(row - 1, om::MedAmount);
    s->enterCell();
    // The first key typed then replaces the cell's old value instead of being added to it.
    txtEntry(s)->selectAll();
    QTest::keyClicks(txtEntry(s), text);
    // Real key clicks can be refused or altered by the box, so the text is checked before the
    // arrow is pressed. A marker string is answered because QVERIFY returns without a value and so
    // cannot be used in a function that answers a QString. The markers match no cell text, so the
    // caller's comparison fails and shows the reason.
    if (txtEntry(s)->text() != text) return QStringLiteral("typing failed");
    QTest::keyClick(txtEntry(s), Qt::Key_Left);
    if (grdMedication(s)->Row() != row || grdMedication(s)->Col() != om::MedQty) return QStringLiteral("no move");
    return txtEntry(s)->text();
}

}  // namespace

// Qt Test runs the private slots as tests, with init() before and cleanup() after each test and
// each data row; a slot ending in _data supplies the rows for the slot it is named after. The
// first tests check the rules on plain values and tables, the later ones drive the real screens
// and then read the work rows back.
class tst_OverMedication : public QObject {
    Q_OBJECT

    template <class Screen>
    void open(const QString& name, const QVariantMap& properties, std::function<void(Screen*)> script) {
        // The script must be registered before the screen is opened, as it runs while open() is in
        // progress. The tests' lambdas capture their locals by reference, which holds only because
        // the script is done when open() returns. The cast gives null if the name belongs to
        // another class, so the name and the template argument must agree. A failed check inside a
        // script leaves the script only; the checks after open() still run.
        ui::screens().script(name, [script](QWidget* w) { script(qobject_cast<Screen*>(w)); });
        ui::screens().open(name, properties);
        // Removes the script so that the next opening under the same name runs its own one, as in
        // the tests that open a screen twice.
        ui::screens().unscript(name);
    }

private slots:
    void init() {
        // Gives each test its own starting state. The two settings below are set again each time
        // because the department test changes them; with verification off, a save goes through
        // without a re-validation.
        setUp();
        g().IsAllowUserVerification = false;
        g().UserValidated = true;
    }
    // Runs after a failed test as well, so a screen or script left behind does not reach the next
    // test.
    void cleanup() { ui::screens().reset(); }

    // ---- the rules

    void allowedAmount_data() {
        // With quantity 4 and amount 100 one unit costs 25. A typed quantity within the claimed
        // one sets the amount to quantity times 25; otherwise the full quantity comes back and the
        // amount is left at its value.
        QTest::addColumn<QString>("typed");      // into Med. Qty
        QTest::addColumn<QString>("medAmount");  // Med. Amount before
        QTest::addColumn<QString>("qty");        // Med. Qty after
        QTest::addColumn<QString>("amount");     // Med. Amount after
        // quantity 4, amount 100
        QTest::newRow("a part") << "3"
                                << ""
                                << "3"
                                << "75.00";
        // The amount follows the quantity: 1 x 25 = 25.00 overwrites the 90 that stood there.
        QTest::newRow("a typed amount is replaced") << "1"
                                                    << "90"
                                                    << "1"
                                                    << "25.00";
        // Only the quantity is reset, to 4; the amount stays at 60.00 and does not return to the
        // claimed 100.00.
        QTest::newRow("zero: the full quantity") << "0"
                                                 << "60"
                                                 << "4"
                                                 << "60.00";
        QTest::newRow("no number") << "abc"
                                   << "60"
                                   << "4"
                                   << "60.00";
        // Treated like zero, so the quantity becomes 4. The amount was empty and is not computed,
        // so it comes out as 0.00.
        QTest::newRow("negative") << "-2"
                                  << ""
                                  << "4"
                                  << "0.00";
        // 9 is above 4, so the quantity is cut to 4 and the 50 is kept, not recomputed to 100.00.
        QTest::newRow("above: capped, amount kept") << "9"
                                                    << "50"
                                                    << "4"
                                                    << "50.00";
        // 2.5 x 25 = 62.50; the quantity loses its trailing zero, while the amount keeps two
        // decimals.
        QTest::newRow("decimals") << "2.50"
                                  << ""
                                  << "2.5"
                                  << "62.50";
        // Reading stops at the comma, so "1,200" counts as 1 and gives 25.00. Read as 1200 it
        // would have been capped at 4.
        QTest::newRow("thousands separator") << "1,200"
                                             << ""
                                             << "1"
                                             << "25.00";
    }
    void allowedAmount() {
        QFETCH(QString, typed);
        QFETCH(QString, medAmount);
        QFETCH(QString, qty);
        QFETCH(QString, amount);
        // A heading row and one data row, with the columns 0 to 10 that the grid uses. The rule
        // works on such a table alone, so no screen is needed.
        TextTable t(2, 11);
        t.setText(1, om::Quantity, QStringLiteral("4"));
        t.setText(1, om::Amount, QStringLiteral("100.00"));
        // The typed text passes through plainNumber() first, so each data row checks the two
        // functions together.
        t.setText(1, om::MedQty, om::plainNumber(typed));
        t.setText(1, om::MedAmount, medAmount);
        // Changes Med. Qty and Med. Amount of the row in place; Quantity and Amount are its
        // inputs.
        om::computeAllowedAmount(t, 1);
        QCOMPARE(t.text(1, om::MedQty), qty);
        QCOMPARE(t.text(1, om::MedAmount), amount);
    }

    void nextCell_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<bool>("nextHidden");
        QTest::addColumn<int>("toRow");
        QTest::addColumn<int>("toCol");
        // Column 7 is Med. Qty and 8 is Med. Amount. The table walked has three data rows and 10
        // as its last column.
        QTest::newRow("Med. Qty to Med. Amount") << 1 << 7 << false << 1 << 8;
        QTest::newRow("Med. Amount to the next row") << 1 << 8 << false << 2 << 7;
        QTest::newRow("the last row returns to its Med. Qty") << 3 << 8 << false << 3 << 7;
        // The walk does not skip over a hidden row to look for a visible one; it stays at row 1,
        // column 8.
        QTest::newRow("a hidden next row: the cursor stays") << 1 << 8 << true << 1 << 8;
        QTest::newRow("a locked column to Med. Qty") << 2 << 3 << false << 2 << 7;
        // The row stays the same: from column 10 of row 2 the walk goes to column 0 of row 2.
        QTest::newRow("the last column to column 0") << 2 << 10 << false << 2 << 0;
    }
    void nextCell() {
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(bool, nextHidden);
        QFETCH(int, toRow);
        QFETCH(int, toCol);
        QCOMPARE(om::nextEditableCell({row, col}, 3, 10, nextHidden), (om::Cell{toRow, toCol}));
    }

    void hmoFlag() {
        // An empty flag counts as not set, so the first turn gives Y, just as from N.
        QCOMPARE(om::toggledHmo(""), QString("Y"));
        QCOMPARE(om::toggledHmo("Y"), QString("N"));
        QCOMPARE(om::toggledHmo("N"), QString("Y"));
        // Turns the stored 1 or 0 into the letter shown in the grid.
        QCOMPARE(om::hmoShown("1"), QString("Y"));
        QCOMPARE(om::hmoShown("0"), QString("N"));
    }

    // ---- the department screen

    void departmentRowsEditedAndWritten() {
        // Two users hold the same item at the same location. The five work rows therefore make
        // four grid rows, and an edit of the AMOX row has to reach both users.
        workRow(kUser, "AMOX", "DR", "P1", "20", "2", 4, 100);
        workRow("E02", "AMOX", "DR", "P1", "20", "2", 4, 100);
        workRow(kUser, "PARA", "DR", "P2", "20", "2", 20, 500);
        workRow(kUser, "CBC", "LB", "L1", "40", "3", 1, 300);
        workRow(kUser, "XRAY", "LB", "L2", "40", "3", 2, 600);
        QString hidden;
        // Declared outside the script so that it can still be compared after the screen has
        // closed.
        open<frmOverMedication>("frmOverMedication", {{"Department", "PHARMA"}, {"IdNum", "3001"}},
                                [&](frmOverMedication* s) {
                                    ListGrid* grid = grdMedication(s);
                                    QCOMPARE(s->dataRows(), 4);
                                    // Rows of other departments are loaded too and merely given
                                    // height 0, which is why dataRows() counts them.
                                    for (int r = 1; r <= s->dataRows(); ++r)
                                        if (grid->RowHeightTwips(r) == 0) hidden += grid->TextMatrix(r, om::Code);
                                    QCOMPARE(grid->TextMatrix(1, om::Number), QString(" 1"));
                                    const int amox = rowOf(grid, "AMOX");
                                    // 3 of 4 units at 25 each give the 75.00 checked next.
                                    type(s, amox, om::MedQty, "3");
                                    QCOMPARE(grid->TextMatrix(amox, om::MedAmount), QString("75.00"));
                                    QCOMPARE(grid->Col(), int(om::MedAmount));  // Enter goes on to Med. Amount
                                    // an amount edit alone is written (the quantity text is unchanged)
                                    const int para = rowOf(grid, "PARA");
                                    type(s, para, om::MedAmount, "450");
                                    QCOMPARE(grid->TextMatrix(para, om::MedAmount), QString("450.00"));
                                    // an arrow key after typing discards the typed text
                                    const int cbc = rowOf(grid, "CBC");
                                    grid->setRowHeightTwips(cbc, 300);  // reachable for the test
                                    const QString amount = grid->TextMatrix(cbc, om::MedAmount);
                                    QCOMPARE(arrowAfterTyping(s, cbc, "200"), grid->TextMatrix(cbc, om::MedQty));
                                    QCOMPARE(grid->TextMatrix(cbc, om::MedAmount), amount);
                                    // Hides the row again before the update, so that the save runs
                                    // on the grid as the screen had loaded it.
                                    grid->setRowHeightTwips(cbc, 0);
                                    // the HMO flag turns only in its column
                                    grid->setCurrentCell(para - 1, om::Description);
                                    s->toggleHmo();
                                    QCOMPARE(grid->TextMatrix(para, om::Hmo), QString("N"));
                                    // Same row, now in the HMO column: N turns to Y and is stored
                                    // as 1 by the update.
                                    grid->setCurrentCell(para - 1, om::Hmo);
                                    s->toggleHmo();
                                    QCOMPARE(grid->TextMatrix(para, om::Hmo), QString("Y"));
                                    // a refused re-validation writes nothing and keeps the screen open
                                    g().IsAllowUserVerification = true;
                                    // Verification is on but the user is not validated, so the
                                    // first click is refused. The same click succeeds once the
                                    // flag below is true, with the edits still in the grid.
                                    g().UserValidated = false;
                                    cmdUpdate(s)->click();
                                    QVERIFY(s->isVisible());
                                    QCOMPARE(allowed("AMOX"), QString("4.00/100.00/N 4.00/100.00/N"));
                                    g().UserValidated = true;
                                    cmdUpdate(s)->click();
                                    QVERIFY(!s->isVisible());
                                });
        // The two laboratory rows, in grid order: a department of PHARMA shows only the AMOX and
        // PARA rows.
        QCOMPARE(hidden, QString("CBCXRAY"));
        // the dialog's claim-key box stays empty
        QCOMPARE(revalidations(), (QStringList{"Update Over Medication|", "Update Over Medication|"}));
        // every user's rows of the item at that location
        QCOMPARE(allowed("AMOX"), QString("3.00/75.00/0 3.00/75.00/0"));
        QCOMPARE(allowed("PARA"), QString("20.00/450.00/1"));
        QCOMPARE(allowed("CBC"), QString("1.00/300.00/N"));  // unchanged: not written
        QCOMPARE(allowed("XRAY"), QString("2.00/600.00/N"));
    }

    // ---- the per-user screen

    void userRowsByCategory() {
        // Three rows of kUser with three different positions, and one row of another user that
        // must neither be shown nor written here.
        workRow(kUser, "WARD", "RB", "R1", "10", "1", 2, 2000);
        workRow(kUser, "AMOX", "DR", "P1", "20", "2", 4, 100);
        workRow("E02", "AMOX", "DR", "P1", "20", "2", 4, 100);
        workRow(kUser, "CBC", "LB", "L1", "40", "3", 1, 300);
        open<frmOverMedicationNew>(
            "frmOverMedicationNew", {{"UserID", kUser}, {"IdNum", "3001"}}, [&](frmOverMedicationNew* s) {
                // This local hides the global g() within the script, so the settings cannot be
                // reached here; the department script names its grid differently and uses g().
                ListGrid* g = grdMedication(s);
                QVERIFY(optSearch(s, 0)->isChecked());
                QCOMPARE(s->category(), QString("0"));
                QCOMPARE(s->dataRows(), 3);
                // Enter in Med. Amount of the last row returns to its Med. Qty
                type(s, s->dataRows(), om::MedAmount, "250");
                // There is no row below to go on to, so the walk stays in the last row, as in the
                // nextCell data.
                QCOMPARE(g->Row(), s->dataRows());
                QCOMPARE(g->Col(), int(om::MedQty));
                // an arrow key after typing discards the typed text
                const QString amount = g->TextMatrix(1, om::MedAmount);
                QCOMPARE(arrowAfterTyping(s, 1, "5"), g->TextMatrix(1, om::MedQty));
                QCOMPARE(g->TextMatrix(1, om::MedAmount), amount);
                // a category reload drops unwritten edits
                optSearch(s, 2)->click();
                QCOMPARE(s->category(), QString("2"));
                // Only AMOX is left in the grid, so the saves that follow cover that row alone.
                QCOMPARE(s->dataRows(), 1);
                const int amox = rowOf(g, "AMOX");
                type(s, amox, om::MedQty, "1");
                // Save writes and keeps the screen open, whereas Update writes and closes it.
                cmdSave(s)->click();
                QVERIFY(s->isVisible());
                // 1 x 25 = 25.00 for kUser. The flag keeps its seeded N, as this screen does not
                // write the department screen's 0 or 1.
                QCOMPARE(allowed("AMOX"), QString("1.00/25.00/N 4.00/100.00/N"));  // the other user's row stays
                cmdUpdate(s)->click();                                             // every row, then closes
                QVERIFY(!s->isVisible());
            });
        // CBC was not in the grid at either save, so its stored values are unaffected by what was
        // typed before the reload.
        QCOMPARE(allowed("CBC"), QString("1.00/300.00/N"));
    }

    // each opening loads afresh: a claim without work rows shows none of the claim opened before, and
    // neither button writes
    void eachOpeningStartsFromItsClaim() {
        workRow(kUser, "AMOX", "DR", "P1", "20", "2", 4, 100);
        open<frmOverMedicationNew>("frmOverMedicationNew", {{"UserID", kUser}, {"IdNum", "3001"}},
                                   [&](frmOverMedicationNew* s) {
                                       QCOMPARE(s->dataRows(), 1);
                                       // An edit that is then cancelled: the 3 must neither be
                                       // stored nor turn up in the next opening.
                                       type(s, 1, om::MedQty, "3");
                                       cmdCancel(s)->click();
                                   });
        open<frmOverMedicationNew>("frmOverMedicationNew", {{"UserID", kUser}, {"IdNum", "3002"}},
                                   [&](frmOverMedicationNew* s) {
                                       // The claim 3002 has no work rows. If the grid still held
                                       // the row of 3001, the count would be 1 and the update
                                       // below could write it.
                                       QCOMPARE(s->dataRows(), 0);
                                       QVERIFY(!grdMedication(s)->isEnabled());
                                       cmdUpdate(s)->click();
                                   });
        // Still the seeded values, after a cancelled edit and an update on an empty grid.
        QCOMPARE(allowed("AMOX"), QString("4.00/100.00/N"));
        // The same check for the department screen: first a claim with rows, then one without.
        open<frmOverMedication>("frmOverMedication", {{"Department", "PHARMA"}, {"IdNum", "3001"}},
                                [&](frmOverMedication* s) { cmdCancel(s)->click(); });
        open<frmOverMedication>("frmOverMedication", {{"Department", "PHARMA"}, {"IdNum", "3002"}},
                                [&](frmOverMedication* s) { QCOMPARE(s->dataRows(), 0); });
    }

    // a category without rows leaves the grid as it was: what it shows is what "&Update" writes
    void aCategoryWithoutRowsKeepsTheEditsToWrite() {
        workRow(kUser, "AMOX", "DR", "P1", "20", "2", 4, 100);
        workRow(kUser, "CBC", "LB", "L1", "40", "3", 1, 300);
        open<frmOverMedicationNew>("frmOverMedicationNew", {{"UserID", kUser}, {"IdNum", "3001"}},
                                   [&](frmOverMedicationNew* s) {
                                       ListGrid* g = grdMedication(s);
                                       const int amox = rowOf(g, "AMOX");
                                       // Moving to the cell is enough to bring up the box here;
                                       // enterCell() is not called, unlike in type().
                                       g->setCurrentCell(amox - 1, om::MedQty);
                                       QVERIFY(txtEntry(s)->isVisible());
                                       // Typed without selecting first, so the first key has to
                                       // replace the 4 in the box. Added to it, the 3 would give
                                       // 34 or 43, which is capped at 4, and the amount would not
                                       // become 75.00.
                                       QTest::keyClicks(txtEntry(s), "3");
                                       QTest::keyClick(txtEntry(s), Qt::Key_Return);
                                       QCOMPARE(g->TextMatrix(amox, om::MedAmount), QString("75.00"));
                                       optSearch(s, 4)->click();  // "OR": the claim has no operating-room rows
                                       QCOMPARE(s->category(), QString("4"));
                                       // category() has already changed to 4, yet the grid keeps
                                       // the earlier rows together with the edit not yet written.
                                       QCOMPARE(g->TextMatrix(amox, om::MedQty), QString("3"));
                                       QCOMPARE(g->TextMatrix(amox, om::MedAmount), QString("75.00"));
                                       cmdSave(s)->click();
                                       QVERIFY(s->isVisible());
                                       // The save goes by the rows in the grid, not by the chosen
                                       // category, so the edit made before the switch is stored.
                                       QCOMPARE(allowed("AMOX"), QString("3.00/75.00/N"));
                                       QCOMPARE(allowed("CBC"), QString("1.00/300.00/N"));
                                       cmdCancel(s)->click();
                                   });
    }
};

// The class is declared in a .cpp file with Q_OBJECT, so the moc output has to be included after
// it, as the last line does.
PHIC_TEST(tst_OverMedication)
#include "tst_OverMedication.moc"
