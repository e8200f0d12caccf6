// Grid-entry control: editing by keys and clicks, events, locks, totals, and the screens' grids.
#include "Fixture.h"
#include "Formats.h"
#include "GridEntry.h"
#include "TestMain.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QStyle>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Keys go where the user's keys go: the grid's view, which hands them to the cell being edited.
void type(GridEntry& g, const QString& keys) {
    // Each character is a key click of its own, so the grid raises its key events one by one. A
    // '\b' in the text stands for the Backspace key, which lets the data tables write corrections
    // inline. Characters outside Latin-1 cannot be sent this way, as toLatin1 turns them into 0.
    for (const QChar ch : keys) {
        if (ch == QLatin1Char('\b'))
            QTest::keyClick(g.view(), Qt::Key_Backspace);
        else
            QTest::keyClick(g.view(), ch.toLatin1());
    }
}
void press(GridEntry& g, Qt::Key key, Qt::KeyboardModifiers mods = {}) { QTest::keyClick(g.view(), key, mods); }

// Grid rows count the heading as row 0, but the view's model leaves it out: grid row 1 is model
// row 0. Columns have the same number in both, the caption column included. The point is in the
// viewport's coordinates, which is why click sends its event to the viewport and not to the view.
QPoint cellCentre(GridEntry& g, int row, int col) {
    return g.view()->visualRect(g.view()->model()->index(row - 1, col)).center();
}
void click(GridEntry& g, int row, int col, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(g.view()->viewport(), button, {}, cellCentre(g, row, col));
}

/// A plain 6 x 4 grid: heading row, caption column, data cells (1..5, 1..3).
void layOut(GridEntry& g) {
    // The counts include the heading row and the caption column, so 6 x 4 leaves data rows 1 to 5
    // and data columns 1 to 3.
    g.setColumnCount(4);
    g.setRowCount(6);
    g.setFixedRowCount(1);
    g.setFixedColumnCount(1);
    // A bar parts the headings and the sign before each sets the alignment of its column: < is
    // left, > is right. The space at the end stays part of the heading's text.
    g.setHeaderFormat("<Item |>One |>Two |>Three ");
    for (int c = 1; c < 4; ++c) g.setColumnWidth(c, 1200);
    g.resize(500, 240);
    g.show();
    // Clicks are aimed at cell rectangles, so the window must be laid out and on the screen before
    // a test goes on.
    QVERIFY(QTest::qWaitForWindowExposed(&g));
}

/// The grid's events in order, each with the cell and text the handlers see.
struct Recorder {
    // The connected lambdas hold this, so events go to the Recorder that was built with the grid;
    // a copy of it would receive none.
    QStringList log;
    explicit Recorder(GridEntry& g) {
        // Runs while the event is being raised, so each entry holds the cell and text of that
        // moment. The tests use this to prove whether the text was stored and the cursor moved
        // before or after a handler ran.
        auto at = [&g] {
            return QStringLiteral("@%1,%2 '%3'").arg(g.CurrentRow()).arg(g.CurrentColumn()).arg(g.CurrentText());
        };
        // The key comes by reference because a handler may change it; here it is only read. It is
        // logged as a number: '1' is 49, Enter is 13, Backspace is 8.
        QObject::connect(&g, &GridEntry::CellKeyPress, &g,
                         [this, at](int& k) { log << QStringLiteral("KeyPress %1 %2").arg(k).arg(at()); });
        QObject::connect(&g, &GridEntry::CellChanged, &g, [this, at] { log << "Changed " + at(); });
        QObject::connect(&g, &GridEntry::CellLeave, &g,
                         [this, at](int c) { log << QStringLiteral("Leave %1 ").arg(c) + at(); });
        QObject::connect(&g, &GridEntry::CellLookup, &g, [this, at] { log << "Lookup " + at(); });
        QObject::connect(&g, &GridEntry::CellButtonClick, &g, [this, at] { log << "Button " + at(); });
        QObject::connect(&g, &GridEntry::CellClick, &g, [this, at] { log << "Click " + at(); });
        QObject::connect(&g, &GridEntry::CellDoubleClick, &g, [this, at] { log << "DblClick " + at(); });
        QObject::connect(&g, &GridEntry::CellMouseDown, &g,
                         [this, at](int b, int, int, int) { log << QStringLiteral("MouseDown %1 ").arg(b) + at(); });
        QObject::connect(&g, &GridEntry::CellMouseUp, &g,
                         [this, at](int b, int, int, int) { log << QStringLiteral("MouseUp %1 ").arg(b) + at(); });
        // The flag that cancels the leave is left as it came, so recording never holds the focus
        // back.
        QObject::connect(&g, &GridEntry::Validate, &g, [this, at](bool&) { log << "Validate " + at(); });
        QObject::connect(&g, &GridEntry::LostFocus, &g, [this, at] { log << "LostFocus " + at(); });
    }
    // Hands over the entries and empties the log, so a comparison sees only what happened since
    // the last call. Tests also call it and drop the result, to clear the events of their
    // preparation.
    QStringList take() { return std::exchange(log, {}); }
};

}  // namespace

// Drives a real grid through its view with keys and clicks, then compares the recorded events and
// the cell texts. Each test builds its own grid, so no cell, lock or cursor carries over to the
// next. Expected event lists are compared whole unless a test filters them, so an extra event or
// another order fails as well as a lacking one.
class tst_GridEntry : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test slot and again before each row of a data table.
    void init() { fixture::resetProgram(); }

    void keysRaiseEachEventOnceWithTheCellConcerned() {
        GridEntry g;
        layOut(g);
        Recorder rec(g);
        QCOMPARE(g.CurrentRow(), 1);
        QCOMPARE(g.CurrentColumn(), 1);

        type(g, "12");
        // The event comes before the key takes effect: the handler for '1' still sees an empty
        // text, the one for '2' sees '1'.
        QCOMPARE(rec.take(), QStringList({"KeyPress 49 @1,1 ''", "KeyPress 50 @1,1 '1'"}));
        QCOMPARE(g.CurrentText(), QString("12"));
        QCOMPARE(g.CellText(1, 1), QString());  // still being edited

        // Enter ends the edit first: the handlers find the typed text in the cell, then the cursor moves on.
        press(g, Qt::Key_Return);
        // Both entries name cell 1,1, so the cursor has not moved while the handlers run. Enter
        // raises no leave event, unlike the arrow keys below.
        QCOMPARE(rec.take(), QStringList({"Changed @1,1 '12'", "KeyPress 13 @1,1 '12'"}));
        QCOMPARE(g.CellText(1, 1), QString("12"));
        QCOMPARE(g.CurrentColumn(), 2);

        // Leaving a typed-into cell raises the leave event on that cell; an untouched one does not.
        type(g, "x");
        rec.take();
        press(g, Qt::Key_Down);
        // The leave event carries the number of the column being left and is raised while that
        // cell is still the current one.
        QCOMPARE(rec.take(), QStringList({"Changed @1,2 'x'", "Leave 2 @1,2 'x'"}));
        QCOMPARE(g.CurrentRow(), 2);
        press(g, Qt::Key_Down);
        press(g, Qt::Key_Right);
        QCOMPARE(rec.take(), QStringList());
        QCOMPARE(g.CurrentRow(), 3);
        QCOMPARE(g.CurrentColumn(), 3);

        // Typing the same text again ends the edit without a change.
        g.setCellText(3, 3, "5");
        // The first key replaces the stored text, so the edit ends with '5' over '5'. The cell was
        // typed into, so the leave event is still raised, only the change is not.
        type(g, "5");
        rec.take();
        press(g, Qt::Key_Up);
        QCOMPARE(rec.take(), QStringList({"Leave 3 @3,3 '5'"}));

        // Enter on the last cell stays there; the program's own writes raise nothing.
        g.setCurrentRow(5);
        g.setCurrentColumn(3);
        g.setCellText(5, 3, "9");
        rec.take();
        // Row 5, column 3 is the last cell and no edit is open, so only the key itself is raised.
        // The keypad's Enter reports 13 just as Return does.
        press(g, Qt::Key_Enter);
        QCOMPARE(rec.take(), QStringList({"KeyPress 13 @5,3 '9'"}));
        QCOMPARE(g.CurrentRow(), 5);
        QCOMPARE(g.CurrentColumn(), 3);
    }

    void enterMovesToTheNextCellThatTakesTyping() {
        GridEntry g;
        layOut(g);
        // These locks leave column 1 as the only place to type. The search wraps to column 1 and
        // not to 0, since the caption column takes no typing.
        g.LockColumn(2, true);
        g.setColumnWidth(3, 0);  // hidden
        g.LockRow(2, true);
        press(g, Qt::Key_Return);  // (1,1) -> past the locked column and the hidden one, past the locked row
        QCOMPARE(g.CurrentRow(), 3);
        QCOMPARE(g.CurrentColumn(), 1);
    }

    // Each row gives the column's kind, its maximum length (0 sets none), the stored text, the
    // keys and the text expected once Enter ends the edit. Kind 2 takes amounts, kind 3 whole
    // counts, kinds 0 and 1 free text.
    void columnKindsAndMaximumLength_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("after");
        // The letter is dropped, the first point is kept and the second dropped: 12a.5.3 becomes
        // 12.53.
        QTest::newRow("amount: digits and one point") << 2 << 0 << ""
                                                      << "12a.5.3"
                                                      << "12.53";
        QTest::newRow("amount: no sign, no comma") << 2 << 0 << ""
                                                   << "-5,000"
                                                   << "5000";
        // 12.5 loses the 5 and then the point, which leaves 12, and the 7 makes it 127.
        QTest::newRow("amount: backspace") << 2 << 0 << ""
                                           << "12.5\b\b7"
                                           << "127";
        // The rule of one point looks at the text being edited, not at the stored 1.50, which the
        // first key has already replaced.
        QTest::newRow("amount: first key replaces the value") << 2 << 0 << "1.50"
                                                              << "."
                                                              << ".";
        // Once Backspace has removed the point, another one is taken again.
        QTest::newRow("amount: point after backspace") << 2 << 0 << ""
                                                       << "1.\b.5"
                                                       << "1.5";
        QTest::newRow("amount: 12 characters") << 2 << 12 << ""
                                               << "1234567890123"
                                               << "123456789012";
        // The fourth character is the 3 after the point, so 45 no longer fits.
        QTest::newRow("amount: the point counts") << 2 << 4 << ""
                                                  << "12.345"
                                                  << "12.3";
        QTest::newRow("count: digits only") << 3 << 0 << ""
                                            << "1.5x2"
                                            << "152";
        QTest::newRow("text: anything printable") << 1 << 0 << ""
                                                  << "a-1.b.,"
                                                  << "a-1.b.,";
        QTest::newRow("text: maximum length") << 0 << 5 << ""
                                              << "abcdefg"
                                              << "abcde";
        // As the first key on a cell, Backspace empties the whole value instead of taking off its
        // last character.
        QTest::newRow("text: backspace empties") << 1 << 0 << "D01"
                                                 << "\b"
                                                 << "";
    }
    void columnKindsAndMaximumLength() {
        QFETCH(int, kind);
        QFETCH(int, maxLength);
        QFETCH(QString, before);
        QFETCH(QString, keys);
        QFETCH(QString, after);
        GridEntry g;
        layOut(g);
        g.SetColumnKind(1, kind);
        g.SetColumnMaxLength(1, maxLength);
        g.setCellText(1, 1, before);
        type(g, keys);
        // Until Enter ends the edit, the cell still holds its old text.
        press(g, Qt::Key_Return);
        QCOMPARE(g.CellText(1, 1), after);
    }

    // The width of the column the cells go to (LimitColumn) and the screen's own maximum: the lower
    // holds, for typed and pasted text alike; a program-written longer text is kept whole.
    void columnLimitForTypingAndPasting_data() {
        // The field own goes to SetColumnMaxLength and limit to LimitColumn. Keys are typed first,
        // then the paste text, if there is one, goes into the same edit.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("own");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("paste");
        QTest::addColumn<QString>("after");
        QTest::newRow("the column's width") << 0 << 0 << 5 << ""
                                            << "abcdefg"
                                            << ""
                                            << "abcde";
        // The lower of 3 and 5 holds. In the row above, own is 0 and sets no maximum, so it does
        // not count as the lower one.
        QTest::newRow("the screen's lower maximum") << 0 << 3 << 5 << ""
                                                    << "abcdefg"
                                                    << ""
                                                    << "abc";
        QTest::newRow("the column's lower width") << 0 << 10 << 4 << ""
                                                  << "abcdefg"
                                                  << ""
                                                  << "abcd";
        QTest::newRow("paste cut at the width") << 0 << 0 << 5 << ""
                                                << ""
                                                << "abcdefg"
                                                << "abcde";
        // With no edit open, pasting works like a first key: OLD goes away as a whole.
        QTest::newRow("paste replaces the value") << 0 << 0 << 5 << "OLD"
                                                  << ""
                                                  << "xy"
                                                  << "xy";
        // After ab there is room for three more characters, so cde goes in and fg is cut.
        QTest::newRow("paste at the caret") << 0 << 0 << 5 << ""
                                            << "ab"
                                            << "cdefg"
                                            << "abcde";
        QTest::newRow("paste takes the first line") << 0 << 0 << 9 << ""
                                                    << ""
                                                    << "ab\r\ncd"
                                                    << "ab";
        // Characters the kind refuses go first and the cut comes after: 1,234.567 becomes
        // 1234.567, then 1234.5. Cutting to six first would leave 1,234. and so lose the 5.
        QTest::newRow("paste into an amount") << 2 << 0 << 6 << ""
                                              << ""
                                              << "1,234.567"
                                              << "1234.5";
        // Backspace takes the eight characters down to seven; that is still over 5, so the x is
        // refused and nothing else is cut.
        QTest::newRow("a longer stored text only shrinks") << 0 << 0 << 5 << "abcdefgh"
                                                           << "\bx"
                                                           << ""
                                                           << "abcdefg";
    }
    void columnLimitForTypingAndPasting() {
        QFETCH(int, kind);
        QFETCH(int, own);
        QFETCH(int, limit);
        QFETCH(QString, before);
        QFETCH(QString, keys);
        QFETCH(QString, paste);
        QFETCH(QString, after);
        GridEntry g;
        g.LimitColumn(1, limit);  // before the grid's shape: it holds
        layOut(g);
        g.SetColumnKind(1, kind);
        g.SetColumnMaxLength(1, own);
        g.setCellText(1, 1, before);
        // ColumnLimit gives back the width set by LimitColumn even where the screen's own maximum
        // is lower, as with 3 and 5.
        QCOMPARE(g.ColumnLimit(1), limit);
        // Without F2 the first Backspace would empty the cell, and the long text would never be
        // edited.
        if (before.size() > limit) press(g, Qt::Key_F2);  // edit the stored text in place
        type(g, keys);
        if (!paste.isEmpty()) {
            // The clipboard belongs to the whole application, so the text is set right before the
            // paste that uses it.
            QGuiApplication::clipboard()->setText(paste);
            press(g, Qt::Key_V, Qt::ControlModifier);
        }
        press(g, Qt::Key_Return);
        QCOMPARE(g.CellText(1, 1), after);
    }

    // Each row names one way in which a cell can refuse typing; the test below turns the name into
    // the call.
    void lockedCellsTakeNoTypingButStillRaiseKeys_data() {
        QTest::addColumn<QString>("lock");
        QTest::newRow("column") << "column";
        QTest::newRow("row") << "row";
        QTest::newRow("cell") << "cell";
        QTest::newRow("caption column") << "caption";
        QTest::newRow("editing off") << "grid";
    }
    void lockedCellsTakeNoTypingButStillRaiseKeys() {
        QFETCH(QString, lock);
        GridEntry g;
        layOut(g);
        int target = 1;  // column typed into
        if (lock == "column") g.LockColumn(1, true);
        if (lock == "row") g.LockRow(1, true);
        if (lock == "cell") g.LockCell(1, 1, true);
        // No lock is set for this case: column 0 refuses typing because layOut made it a fixed
        // column.
        if (lock == "caption") target = 0;
        if (lock == "grid") g.setEditingEnabled(false);
        // Written after the lock is set, so this also shows that locks stop the user's typing and
        // not the program's own writes.
        g.setCellText(1, target, "keep");
        g.setCurrentColumn(target);
        Recorder rec(g);
        type(g, "9");
        press(g, Qt::Key_Backspace);
        // Handlers still get 57 for '9' and 8 for Backspace, and the text they see stays 'keep'
        // because no edit was opened.
        QCOMPARE(rec.take(), QStringList({QStringLiteral("KeyPress 57 @1,%1 'keep'").arg(target),
                                          QStringLiteral("KeyPress 8 @1,%1 'keep'").arg(target)}));
        QCOMPARE(g.CellText(1, target), QString("keep"));
        QVERIFY(!g.isCellEditable(1, target));
        // the cell below takes typing when only the row or the cell was locked
        g.setCurrentRow(2);
        type(g, "7");
        press(g, Qt::Key_Return);
        // Locks on the row or the cell cover row 1 alone, so row 2 takes the 7. A locked column,
        // the caption column and editing switched off cover row 2 as well, and it stays empty.
        QCOMPARE(g.CellText(2, target), QString(lock == "row" || lock == "cell" ? "7" : ""));
    }

    void aKeyHandlerCanDropTheKey() {
        GridEntry g;
        layOut(g);
        // Setting the key to 0 through the reference drops it. This event carries the character's
        // code, so 'x' is compared as a character, while CellKeyDown below carries Qt's key code.
        // Dropping x in one and y in the other turns axbyc into abc.
        QObject::connect(&g, &GridEntry::CellKeyPress, &g, [](int& k) {
            if (k == 'x') k = 0;
        });
        QObject::connect(&g, &GridEntry::CellKeyDown, &g, [](int& k, int) {
            if (k == Qt::Key_Y) k = 0;
        });
        type(g, "axbyc");
        press(g, Qt::Key_Return);
        QCOMPARE(g.CellText(1, 1), QString("abc"));
    }

    void totalColumnWritesTheSumOfTheRowsAbove() {
        GridEntry g;
        layOut(g);
        // One row more than usual, so that there is a row 6 below the total in row 5.
        g.setRowCount(7);
        // Grouping commas are skipped, text counts by the number it starts with and an empty cell
        // as zero: 1250 + 12 + 0 + 0.50 = 1262.50.
        const QStringList cells = {"1,250.00", "12abc", "", ".50"};
        for (int r = 1; r <= 4; ++r) g.setCellText(r, 1, cells[r - 1]);
        g.setCellText(6, 1, "999");  // below the total row: not counted
        // The arguments are the first column, the row that takes the total and the last column.
        g.TotalColumn(1, 5, 1);
        QCOMPARE(g.CellText(5, 1), QString("1262.50"));
        QCOMPARE(g.CellText(5, 2), QString());  // one column when the same column is passed twice

        // a range of columns, each summed into the total row; a count column gives a whole number
        g.SetColumnKind(3, GridEntry::CountKind);
        // Column 2 adds up to 4 x -1.25 = -5.00 and column 3 to 1 + 2 + 3 + 4 = 10.
        for (int r = 1; r <= 4; ++r) g.setCellText(r, 2, "-1.25"), g.setCellText(r, 3, QString::number(r));
        g.TotalColumn(2, 5, 3);
        QCOMPARE(g.CellText(5, 2), QString("-5.00"));
        QCOMPARE(g.CellText(5, 3), QString("10"));
        // totals of an empty column and totals over no rows
        g.TotalColumn(1, 1, 1);
        QCOMPARE(g.CellText(1, 1), QString("0.00"));
    }

    void aLeaveHandlerThatSetsTheCellPutsTheCursorThere() {
        GridEntry g;
        layOut(g);
        // The handler reads this through a reference, so changing it later sends the cursor
        // elsewhere without connecting again: 1 leads to cell 1,1 and 3 to cell 3,2.
        int target = 1;
        QObject::connect(&g, &GridEntry::CellLeave, &g, [&g, &target](int) {
            g.setCurrentRow(target);
            g.setCurrentColumn(target == 1 ? 1 : 2);
        });
        // back to the cell left (a cancelled search), by key
        type(g, "abc");
        // Down would go to row 2, but the cell set by the handler wins. The typed text is already
        // stored by then, so returning to the cell does not lose it.
        press(g, Qt::Key_Down);
        QCOMPARE(g.CellText(1, 1), QString("abc"));
        QCOMPARE(g.CurrentRow(), 1);
        QCOMPARE(g.CurrentColumn(), 1);
        // elsewhere, by a click on another cell
        target = 3;
        type(g, "d");
        // The click aims at row 4, column 3; the handler's cell 3,2 wins over it too.
        click(g, 4, 3);
        QCOMPARE(g.CurrentRow(), 3);
        QCOMPARE(g.CurrentColumn(), 2);
        // an Enter handler that sets the cell keeps the cursor there too
        QObject::disconnect(&g, &GridEntry::CellLeave, nullptr, nullptr);
        QObject::connect(&g, &GridEntry::CellKeyPress, &g, [&g](int& k) {
            // Enter on its own would go from column 1 to column 2. With the column set here, the
            // grid must not add its own step after the handler.
            if (k == 13) g.setCurrentColumn(3);
        });
        g.setCurrentColumn(1);
        press(g, Qt::Key_Return);
        QCOMPARE(g.CurrentColumn(), 3);
        QCOMPARE(g.CurrentRow(), 3);
    }

    void clearCellsEmptiesEveryCell() {
        GridEntry g;
        layOut(g);
        g.setCellText(1, 0, "caption");
        g.setCellText(2, 2, "1.00");
        // Leaves an edit open on cell 1,1, so ClearCells has text to drop that is not yet in any
        // cell.
        type(g, "open edit");
        g.ClearCells();
        // Starts at row 0 and column 0, since the headings and the captions are emptied along with
        // the data. The counts of rows and columns stay.
        for (int r = 0; r < g.RowCount(); ++r)
            for (int c = 0; c < g.ColumnCount(); ++c)
                QVERIFY2(g.CellText(r, c).isEmpty(), qPrintable(QString("%1,%2").arg(r).arg(c)));
        QCOMPARE(g.RowCount(), 6);
        QCOMPARE(g.ColumnCount(), 4);
        press(g, Qt::Key_Return);  // the dropped edit does not come back
        QCOMPARE(g.CellText(1, 1), QString());
    }

    void mouseButtonsClicksLookupsAndCellButtons() {
        GridEntry g;
        layOut(g);
        // Column 1 gets the look-up and column 3 the cell button; column 2 stays plain for
        // comparison.
        g.SetColumnLookup(1, 1);
        g.SetColumnButton(3, 1);
        Recorder rec(g);
        g.setCellText(2, 2, "b");
        click(g, 2, 2);
        // The left button is 1 and the right one 2. The click follows the release, and the right
        // button below raises no click.
        QCOMPARE(rec.take(), QStringList({"MouseDown 1 @2,2 'b'", "MouseUp 1 @2,2 'b'", "Click @2,2 'b'"}));
        click(g, 4, 1, Qt::RightButton);  // a right press makes the cell current first
        QCOMPARE(rec.take(), QStringList({"MouseDown 2 @4,1 ''", "MouseUp 2 @4,1 ''"}));

        // look-up: F3 or a double click in the look-up column, also while its text is being edited
        type(g, "D");
        press(g, Qt::Key_F3);
        QTest::mouseDClick(g.view()->viewport(), Qt::LeftButton, {}, cellCentre(g, 4, 1));
        QStringList log = rec.take();
        // Filtered because the keys and the mouse raise other events around the look-ups.
        QCOMPARE(log.filter("Lookup"), QStringList({"Lookup @4,1 'D'", "Lookup @4,1 'D'"}));
        // a double click elsewhere edits the cell in place
        click(g, 3, 2);
        rec.take();
        QTest::mouseDClick(g.view()->viewport(), Qt::LeftButton, {}, cellCentre(g, 3, 2));
        QVERIFY(rec.take().contains("DblClick @3,2 ''"));
        // The editor is found by its object name, so renaming it in the grid breaks this line.
        QVERIFY(g.findChild<QLineEdit*>("gridEditor")->isVisible());

        // the cell button of the current cell in a button column
        click(g, 1, 3);
        rec.take();
        const QRect cell = g.view()->visualRect(g.view()->model()->index(0, 3));
        // Three pixels inside the right edge is on the button. It raises the button event in place
        // of the click, after the same press and release.
        QTest::mouseClick(g.view()->viewport(), Qt::LeftButton, {}, QPoint(cell.right() - 3, cell.center().y()));
        QCOMPARE(rec.take(), QStringList({"MouseDown 1 @1,3 ''", "MouseUp 1 @1,3 ''", "Button @1,3 ''"}));
        // F3 presses the cell button from the keyboard in a button column, and no mouse event
        // comes with it.
        press(g, Qt::Key_F3);
        QCOMPARE(rec.take(), QStringList({"Button @1,3 ''"}));
    }

    void currentTextIsTheEditedTextUntilTheEditEnds() {
        GridEntry g;
        layOut(g);
        g.setCellText(1, 1, "old");
        type(g, "ab");
        QCOMPARE(g.CurrentText(), QString("ab"));
        QCOMPARE(g.CellText(1, 1), QString("old"));
        // While an edit is open this changes only the edited text; the cell keeps 'old' until
        // Enter stores XY.
        g.setCurrentText("XY");  // a handler replaces the edited text
        QCOMPARE(g.CellText(1, 1), QString("old"));
        press(g, Qt::Key_Return);
        QCOMPARE(g.CellText(1, 1), QString("XY"));
        // Esc drops an edit; with no edit open, setting the text writes the current cell
        g.setCurrentColumn(2);
        type(g, "zz");
        press(g, Qt::Key_Escape);
        QCOMPARE(g.CellText(1, 2), QString());
        // The spaces at both ends are kept, not trimmed.
        g.setCurrentText(" a01 ");
        QCOMPARE(g.CellText(1, 2), QString(" a01 "));
        // F2 edits in place: the text stays and keys add to it
        press(g, Qt::Key_F2);
        type(g, "x");
        // In an edit opened by F2 the arrow keys move the caret and not the cursor. Two steps back
        // from the end of ' a01 x' stand before the second space, so the y gives ' a01y x'.
        press(g, Qt::Key_Left);
        press(g, Qt::Key_Left);
        type(g, "y");
        press(g, Qt::Key_Return);
        QCOMPARE(g.CellText(1, 2), QString(" a01y x"));
    }

    void rowCountRemoveRowAndTheCursor() {
        GridEntry g;
        layOut(g);
        // Each row holds its own number, so the text tells where a row went after the removal.
        for (int r = 1; r < 6; ++r) g.setCellText(r, 1, QString::number(r));
        g.LockRow(4, true);
        g.setCurrentRow(5);
        g.RemoveRow(2);  // rows below move up, with their locks and the cursor
        QCOMPARE(g.RowCount(), 5);
        QCOMPARE(g.CellText(2, 1), QString("3"));
        // The lock set on row 4 is now on row 3, and the cursor went from row 5 to row 4, still on
        // the text '5'.
        QVERIFY(!g.isCellEditable(3, 1));
        QVERIFY(g.isCellEditable(4, 1));
        QCOMPARE(g.CurrentRow(), 4);
        QCOMPARE(g.CurrentText(), QString("5"));
        g.setRowCount(g.RowCount() + 1);  // one empty row at the end
        QCOMPARE(g.RowCount(), 6);
        QCOMPARE(g.CellText(5, 1), QString());
        // Rows 0 and 1 remain, so the cursor, which stood on row 4, is brought back to the last
        // row.
        g.setRowCount(2);
        QCOMPARE(g.CurrentRow(), 1);
        g.setRowCount(1);  // the heading row alone
        // Row 0 means that there is no data row to stand on. Once rows exist again, at the end of
        // the test, the cursor returns to row 1.
        QCOMPARE(g.CurrentRow(), 0);
        QCOMPARE(g.CellText(0, 1), QString("One "));
        type(g, "1");  // nothing to type into
        QCOMPARE(g.CellText(1, 1), QString());
        // Writing outside the grid neither fails nor makes it larger, and reading there gives an
        // empty text.
        g.setCellText(9, 9, "outside");  // ignored
        QCOMPARE(g.CellText(9, 9), QString());
        g.setRowCount(3);
        QCOMPARE(g.CurrentRow(), 1);
    }

    void headerFormatSetsHeadingsAlignmentsAndWidths() {
        GridEntry g;
        g.setColumnCount(8);
        // The bar at the end opens an eighth heading with no text. A space after the sign belongs
        // to the heading, as in ' 2nd Case '.
        g.setHeaderFormat("<Code |<Doctor's Name |>Actual |>PhilHealth |>1st Case |> 2nd Case |> Spec |");
        QCOMPARE(g.ColumnCount(), 8);  // never lowered
        QCOMPARE(g.CellText(0, 1), QString("Doctor's Name "));
        QCOMPARE(g.CellText(0, 5), QString(" 2nd Case "));
        QCOMPARE(g.CellText(0, 7), QString());
        QVERIFY(g.ColumnWidth(1) > g.ColumnWidth(0));  // width follows the heading's length
        const QVariant right = g.view()->model()->headerData(2, Qt::Horizontal, Qt::TextAlignmentRole);
        // The role holds a set of flags, so one bit is tested and not the whole value.
        QVERIFY(right.toInt() & Qt::AlignRight);
        // The sign ^ centres its column. Ten headings raise the count from 8 to 10.
        g.setHeaderFormat("^A|B|C|D|E|F|G|H|I|J");  // more headings raise the count
        QCOMPARE(g.ColumnCount(), 10);
        QVERIFY(g.view()->model()->headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).toInt() & Qt::AlignHCenter);
        // Width 0 hides the column, and a later width above zero shows it again.
        g.setColumnWidth(3, 0);
        QVERIFY(g.view()->isColumnHidden(3));
        g.setColumnWidth(3, 1500);
        QCOMPARE(g.ColumnWidth(3), 1500);
        QVERIFY(!g.view()->isColumnHidden(3));
    }

    // a code column with a cell button (the computation's doctors) is never narrower than its codes
    // beside the button: a code set or typed there shows whole, and the width given stays the one asked
    void aColumnWithACellButtonShowsItsTextsBesideTheButton() {
        GridEntry g;
        layOut(g);
        g.setColumnWidth(1, 300);  // 20 pixels
        g.SetColumnButton(1, 1);
        // Twice the style's focus margin plus one pixel is the room that Qt's styles leave beside
        // an item's text.
        const int margins = 2 * (g.view()->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g.view()) + 1);
        const auto room = [&](const QString& text) {
            return g.view()->fontMetrics().horizontalAdvance(text) + margins + GridEntry::kCellButtonPixels;
        };
        // The column must be too narrow at first; otherwise the check after setCellText would pass
        // without the column having grown.
        QVERIFY(g.view()->columnWidth(1) < room("D00102"));  // its heading's width
        g.setCellText(1, 1, "D00102");
        QVERIFY2(g.view()->columnWidth(1) >= room("D00102"), qPrintable(QString::number(g.view()->columnWidth(1))));
        // A longer code in another row widens the column again, so the widest text counts and not
        // only the first.
        g.setCellText(2, 1, "D0010203");
        QVERIFY(g.view()->columnWidth(1) >= room("D0010203"));
        // ColumnWidth reports the 300 twips asked for, while the view's own width in pixels has
        // grown.
        QCOMPARE(g.ColumnWidth(1), 300);
        // a column without the button keeps the width it was given
        g.setColumnWidth(2, 300);
        const int given = g.view()->columnWidth(2);
        g.setCellText(1, 2, "D0010203");
        QCOMPARE(g.view()->columnWidth(2), given);
    }

    void leavingTheGridEndsTheEditWithItsEvents() {
        QWidget window;
        // The layout gives both widgets to the window as children, so they are deleted with it and
        // need no delete here.
        auto* layout = new QVBoxLayout(&window);
        auto* g = new GridEntry;
        auto* other = new QLineEdit;
        layout->addWidget(g);
        layout->addWidget(other);
        g->setColumnCount(3);
        g->setRowCount(3);
        window.show();
        window.activateWindow();
        // Focus moves between widgets only in an active window, and the leave events depend on it.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        Recorder rec(*g);
        bool cancel = true;
        // The exchange gives true the first time and false from then on, so the first leave is
        // cancelled and the second goes through.
        QObject::connect(g, &GridEntry::Validate, g, [&cancel](bool& c) { c = std::exchange(cancel, false); });

        g->SetFocus();
        type(*g, "7");
        other->setFocus();  // the first leave is cancelled: the focus comes back
        QCOMPARE(rec.take(),
                 QStringList({"KeyPress 55 @1,1 ''", "Changed @1,1 '7'", "Leave 1 @1,1 '7'", "Validate @1,1 '7'"}));
        QCOMPARE(g->CellText(1, 1), QString("7"));
        QVERIFY(g->view()->hasFocus());
        other->setFocus();
        // The edit has already ended, so neither a change nor a leave of the cell is raised a
        // second time.
        QCOMPARE(rec.take(), QStringList({"Validate @1,1 '7'", "LostFocus @1,1 '7'"}));
    }

    void geometryInTwips() {
        GridEntry g;
        layOut(g);
        g.setCurrentRow(2);
        g.setCurrentColumn(2);
        // The current cell 2,2 is model row 1, column 2.
        const QRect r = g.view()->visualRect(g.view()->model()->index(1, 2));
        QCOMPARE(g.CellWidth(), twips::fromPixels(r.width()));
        QCOMPARE(g.CellHeight(), twips::fromPixels(r.height()));
        // The rectangle counts from the viewport's corner and CellLeft from the grid's own, so the
        // point is mapped first; without it the heading and the frame would be lacking from the
        // position.
        QCOMPARE(g.CellLeft(), twips::fromPixels(g.view()->viewport()->mapTo(&g, r.topLeft()).x()));
        QCOMPARE(g.CellTop(), twips::fromPixels(g.view()->viewport()->mapTo(&g, r.topLeft()).y()));
        // The 500 pixels come from the resize in layOut.
        QCOMPARE(g.Width(), twips::fromPixels(500));
        g.setRowHeight(0, 500);
        QCOMPARE(g.RowHeight(0), 500);
        g.setRowHeight(3, 0);
        // Height 0 hides a row as width 0 hides a column; grid row 3 is row 2 of the view.
        QVERIFY(g.view()->isRowHidden(2));
        // Mode 0 shows no scroll bar, and mode 2 a vertical one when it is needed but no
        // horizontal one.
        g.setScrollBarMode(0);
        QCOMPARE(g.view()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        g.setScrollBarMode(2);
        QCOMPARE(g.view()->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        QCOMPARE(g.view()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    }
};

// The class with Q_OBJECT is declared in this source and not in a header, so the moc output has to
// be included after it; without it the class does not link.
PHIC_TEST(tst_GridEntry)

#include "tst_GridEntry.moc"
