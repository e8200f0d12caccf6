// The doctors' professional-fee grid of the computation screen: a doctor entered by code, the
// covered fee as the sum of the case parts, FARNEB's empty actual fee, the VORN/TOSKA ceiling with
// its half-even rounding, the accreditation reminders, new rows and the specialization panel; the
// doctor-type menu with FARNEB's fee rules, and the relative value of the claim's procedure; the
// older schedule's ceilings, operation sizes and case-type question.
#include "Child.h"
#include "ComputationTest.h"
#include "Connection.h"
#include "Fixture.h"
#include "Globals.h"
#include "GridEntry.h"
#include "ScreenHost.h"
#include "Scripted.h"
#include "TestMain.h"
#include "frmMedComputationACR.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

using computationtest::kUser;
using computationtest::open;

/// Enter on a cell of the doctors' grid, after typing `keys` into it (nothing when empty).
void enterOn(GridEntry* g, int row, int col, const QString& keys = {}) {
    // The row and column are set before any key is sent, because the keys go to the view as a
    // whole and act on its current cell.
    g->setCurrentRow(row);
    g->setCurrentColumn(col);
    g->view()->setFocus();
    // With no `keys` the loop sends nothing, so the Return below acts on the text the cell already
    // holds. The characters are sent as Latin-1 key clicks, so `keys` should stay within that set.
    for (QChar ch : keys) QTest::keyClick(g->view(), ch.toLatin1());
    QTest::keyClick(g->view(), Qt::Key_Return);
}

// The texts of columns 0 to 6 of a row. The tests rely on this order: code, name, actual fee,
// covered fee, first case part, second case part, doctor type.
QStringList cells(const GridEntry* g, int row) {
    QStringList out;
    for (int c = 0; c <= 6; ++c) out << g->CellText(row, c);
    return out;
}

// Writes the cells directly from column 0 on, without a key press, so a test can prepare a state
// and then send the one Enter it is about. A list shorter than the row leaves the remaining
// columns as they were.
void setRow(GridEntry* g, int row, const QStringList& values) {
    for (int c = 0; c < values.size(); ++c) g->setCellText(row, c, values[c]);
}

/// A doctor accredited until `expires` (null: no accreditation date).
void accredited(const QString& id, const QDate& expires) {
    // An invalid date is bound as a null QVariant, which puts NULL in the column; a valid one is
    // bound as the start of that day.
    db::shared().execute(QStringLiteral("UPDATE Build_File.tbcoDoctor SET PHICExpireDate = ? WHERE DoctorID = ?"),
                         {expires.isValid() ? QVariant(expires.startOfDay()) : QVariant(), id});
}

/// A right click on the doctors' grid, choosing the menu item `item` ("" closes the menu unchosen).
void chooseDoctorType(frmMedComputationACR* w, int row, const QString& item) {
    // The row is passed through the grid's current row, since the signal emitted below has the
    // same arguments whatever `row` is.
    child::of<GridEntry>(w, "geDoctor")->setCurrentRow(row);
    // Queued before the signal is emitted: the callers compare the cells as soon as this function
    // returns, so the choice has to run inside the emit, from the event loop of the open menu.
    QTimer::singleShot(0, w, [w, item] {
        // `item` is the object name of an action below the menu and has to exist there, as the
        // result is used without a check.
        if (!item.isEmpty()) child::of<QMenu>(w, "mnuDoctors")->findChild<QAction*>(item)->trigger();
        child::of<QMenu>(w, "mnuDoctors")->close();
    });
    emit child::of<GridEntry>(w, "geDoctor")->CellMouseDown(2, 0, 0, 0);
}

}  // namespace

// Qt Test calls each private slot as a test, except `init` and the `_data` slots, which supply the
// rows. Most tests follow one pattern: change globals and tables, open the screen for claim 3001,
// put texts in the grids, fire a single event and compare cells, labels and the recorded messages.
class tst_ComputationFees : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function and again before every data row, so each starts from the
    // same claim and doctor. Whatever a test needs beyond this it adds itself before opening the
    // screen.
    void init() {
        computationtest::setUp();
        // The admission date is fixed because `scheduleCeilings` depends on it: its rate applies
        // from 1 January 2014 and so is in force on 1 March.
        fixture::admission(QStringLiteral("3001"), QStringLiteral("H-1"), QDateTime(QDate(2014, 3, 1), QTime(8, 0)));
        fixture::doctor(QStringLiteral("D1"), QStringLiteral("SANTOS, MARIA"));
        // Counted from today, so the accreditation never lapses as the calendar moves on.
        // `doctorEnteredByCode` expects no message at all and would fail with a doctor about to
        // expire.
        accredited(QStringLiteral("D1"), QDate::currentDate().addYears(1));
        // The two amounts differ on purpose: the 1500.00 expected in `doctorEnteredByCode` can
        // then only be the actual fee and not the 1000 of MedicarePF.
        fixture::insert(QStringLiteral("Medicare.tbMedDoctors"),
                        {{"IDNum", "3001"}, {"DocCode", "D1"}, {"ActualPF", 1500}, {"MedicarePF", 1000}});
    }

    // Follows one row through entry, change and removal. The lower-case "d1" must come back as
    // "D1" with the name filled in, and the covered fee is the sum of the two case parts after
    // each Enter: first 0 + 1500, then 200 + 1500 = 1700.
    void doctorEnteredByCode() {
        frmMedComputationACR* w = open(QStringLiteral("3001"));
        // Drops what opening the screen may have recorded, so the later check for no messages
        // speaks of the entry alone.
        scripted::recorder().clear();
        enterOn(child::of<GridEntry>(w, "geDoctor"), 1, 0, QStringLiteral("d1"));
        // the actual fee goes to the second case part, which makes the covered fee
        QCOMPARE(cells(child::of<GridEntry>(w, "geDoctor"), 1),
                 (QStringList{"D1", "SANTOS, MARIA", "1500.00", "1500.00", "", "1500.00", ""}));
        QCOMPARE(child::of<QLineEdit>(w, "txtTotalActualPF")->text(), QString("1500.00"));
        QVERIFY(scripted::recorder().shown.isEmpty());
        // a first case part typed later adds to the covered fee
        enterOn(child::of<GridEntry>(w, "geDoctor"), 1, 4, QStringLiteral("200"));
        QCOMPARE(child::of<GridEntry>(w, "geDoctor")->CellText(1, 3), QString("1700.00"));
        // The total of the actual fees moves from 1500.00 to 1700.00 along with the covered fee,
        // although only a case part was typed.
        QCOMPARE(child::of<QLineEdit>(w, "txtTotalActualPF")->text(), QString("1700.00"));
        // Enter on an emptied code empties the rest of the row and moves to the name; the covered fee
        // is then the (empty) case parts' sum
        child::of<GridEntry>(w, "geDoctor")->setCurrentRow(1);
        child::of<GridEntry>(w, "geDoctor")->setCurrentColumn(0);
        // The code is emptied directly, since `enterOn` without keys would press Enter on the old
        // code.
        child::of<GridEntry>(w, "geDoctor")->setCurrentText(QString());
        QTest::keyClick(child::of<GridEntry>(w, "geDoctor")->view(), Qt::Key_Return);
        // `mid(1)` leaves out the code column. The covered fee reads "0.00" and not "" because it
        // is a computed sum, while the other cells are really emptied.
        QCOMPARE(cells(child::of<GridEntry>(w, "geDoctor"), 1).mid(1), (QStringList{"", "", "0.00", "", "", ""}));
        QCOMPARE(child::of<GridEntry>(w, "geDoctor")->CurrentColumn(), 1);
        w->hide();
    }

    // Both rows start from a covered fee of 800.00, a first part of 300.00 and an empty actual
    // fee. For TEST the actual fee becomes 800.00 and the covered fee is then recomputed as 300 +
    // nothing = 300.00. For FARNEB the actual fee becomes 2 x 800 = 1600.00, the second part
    // 800.00, and the covered fee 300 + 800 = 1100.00.
    void emptyActualFee_data() {
        QTest::addColumn<QString>("client");
        QTest::addColumn<QStringList>("row");
        QTest::newRow("the covered fee becomes the actual")
            << "TEST" << QStringList{"D1", "SANTOS, MARIA", "800.00", "300.00", "300.00", "", ""};
        QTest::newRow("FARNEB: twice the covered fee")
            << "FARNEB" << QStringList{"D1", "SANTOS, MARIA", "1600.00", "1100.00", "300.00", "800.00", ""};
    }
    // Enter is pressed on the first case part with nothing typed, so the whole change of the row
    // comes from the rules for an empty actual fee and the sum that follows them.
    void emptyActualFee() {
        QFETCH(QString, client);
        QFETCH(QStringList, row);
        // The client name and the permission are set before `open`, so they already hold while the
        // screen is being set up.
        g().ClientName = client;
        g().isAllowUpdateDoctorPF = true;
        frmMedComputationACR* w = open(QStringLiteral("3001"));
        setRow(child::of<GridEntry>(w, "geDoctor"), 1, {"D1", "SANTOS, MARIA", "", "800.00", "300.00", "", ""});
        enterOn(child::of<GridEntry>(w, "geDoctor"), 1, 4);
        QCOMPARE(cells(child::of<GridEntry>(w, "geDoctor"), 1), row);
        w->hide();
    }

    // The VORN rows lie on either side of a plain limit. The TOSKA rows tell half-even rounding
    // from its neighbours: 2,500.50 rounds to 2500 and refuses 2500.50, where rounding half up to
    // 2501 would let it pass; 2,501.50 rounds to 2502 and admits 2501.60, where cutting off to
    // 2501 would refuse it.
    void feeCeiling_data() {
        QTest::addColumn<QString>("client");
        QTest::addColumn<QString>("caseRatesFee");
        QTest::addColumn<QString>("covered");
        QTest::addColumn<bool>("refused");
        QTest::newRow("VORN within") << "VORN"
                                     << "10,000.00"
                                     << "9500.00" << false;
        QTest::newRow("VORN above") << "VORN"
                                    << "10,000.00"
                                    << "10000.01" << true;
        QTest::newRow("TOSKA: 2,500.50 counts as 2500") << "TOSKA"
                                                        << "2,500.50"
                                                        << "2500.50" << true;
        QTest::newRow("TOSKA: 2,501.50 counts as 2502") << "TOSKA"
                                                        << "2,501.50"
                                                        << "2501.60" << false;
        QTest::newRow("other clients have no ceiling") << "TEST"
                                                       << "1,000.00"
                                                       << "5000.00" << false;
    }
    // The case parts add up to 300.00, far from every covered fee in the data. The covered cell
    // therefore shows which way the screen went: the typed amount when it stopped at the ceiling,
    // 300.00 when it went on to recompute.
    void feeCeiling() {
        QFETCH(QString, client);
        QFETCH(QString, caseRatesFee);
        QFETCH(QString, covered);
        QFETCH(bool, refused);
        g().ClientName = client;
        frmMedComputationACR* w = open(QStringLiteral("3001"));
        // The ceiling is taken from the label's text, thousands separator included, so the test
        // can set it after opening without saving a case rate.
        child::of<QLabel>(w, "lblPF")->setText(caseRatesFee);
        setRow(child::of<GridEntry>(w, "geDoctor"), 1,
               {"D1", "SANTOS, MARIA", "1500.00", covered, "100.00", "200.00", ""});
        scripted::recorder().clear();
        enterOn(child::of<GridEntry>(w, "geDoctor"), 1, 5);
        // The emptiness check comes first because `last()` may not be called on an empty list.
        // Comparing the text keeps some other message from passing as a refusal.
        const bool shown = !scripted::recorder().shown.isEmpty() &&
                           scripted::recorder().shown.last().text ==
                               QLatin1String("You entered an amount that is greater than the Case rate's amount!");
        QCOMPARE(shown, refused);
        // a refused total keeps the row as typed; otherwise the covered fee is the case parts' sum
        QCOMPARE(child::of<GridEntry>(w, "geDoctor")->CellText(1, 3), refused ? covered : QString("300.00"));
        // The package box holds the covered total as it was typed, even where the row was accepted
        // and its cell has since become 300.00. For VORN within the ceiling the box reads 9500.00
        // beside a cell of 300.00.
        if (client != QLatin1String("TEST")) QCOMPARE(child::of<QLineEdit>(w, "txtPFpackage")->text(), covered);
        QVERIFY(child::of<QPushButton>(w, "cmdSave")->isEnabled());  // the claim has no saved first case rate
        w->hide();
    }

    // The rows sit on the edges of the ranges, with 60 days to prompt. One day past is expired,
    // the day itself still counts as about to expire, 59 days ahead gives a reminder and 60 gives
    // none, so the comparison with the days to prompt is a strict one.
    void accreditationReminders_data() {
        QTest::addColumn<int>("daysLeft");  // -999: no accreditation date
        QTest::addColumn<QString>("message");
        QTest::newRow("expired yesterday") << -1 << "was already expired : ";
        QTest::newRow("expires today") << 0 << "will expired on : ";
        QTest::newRow("expires within the days to prompt") << 59 << "will expired on : ";
        QTest::newRow("expires later") << 60 << "";
        QTest::newRow("not accredited") << -999 << "A Non-Philhealth Accredited. Please contact IT Personnel!";
    }
    // An empty `message` stands for no message at all. The row is complete before Enter is
    // pressed, so no fee rule has anything to fill in and the reminder is the only message to
    // expect.
    void accreditationReminders() {
        QFETCH(int, daysLeft);
        QFETCH(QString, message);
        // Set before the screen opens; the rows for 59 and 60 days have meaning only with this
        // value.
        db::shared().execute(QStringLiteral("UPDATE Medicare.tbMedHospital SET DaysToPromptPFExpiry = 60"));
        // Replaces the date one year ahead that `init` gave the same doctor.
        accredited(QStringLiteral("D1"), daysLeft == -999 ? QDate() : QDate::currentDate().addDays(daysLeft));
        frmMedComputationACR* w = open(QStringLiteral("3001"));
        setRow(child::of<GridEntry>(w, "geDoctor"), 1,
               {"D1", "SANTOS, MARIA", "1500.00", "1000.00", "", "1000.00", ""});
        scripted::recorder().clear();
        enterOn(child::of<GridEntry>(w, "geDoctor"), 1, 5);
        if (message.isEmpty()) {
            QVERIFY(scripted::recorder().shown.isEmpty());
        } else {
            QVERIFY(!scripted::recorder().shown.isEmpty());
            const auto shown = scripted::recorder().shown.last();
            QVERIFY2(shown.text.contains(message), qPrintable(shown.text));
            // Only the messages about a date carry the doctor's name and this title, so the row
            // without a date is checked by its text alone.
            if (daysLeft != -999) {
                QVERIFY(
                    shown.text.startsWith(QStringLiteral("PhilHealth Acrreditation License for Dr. SANTOS, MARIA ")));
                QCOMPARE(shown.title, QString("REMINDERS!!"));
            }
        }
        QCOMPARE(child::of<GridEntry>(w, "geDoctor")->CellText(1, 3),
                 QString("1000.00"));  // the case parts' sum stands
        w->hide();
    }

    // Add works only when the last row has a code. The test goes through a refusal on the first
    // row, an accepted row and a refusal on the new one, then uses the same screen for the
    // specialization panel and the fee note.
    void newRowsAndSpecialization() {
        frmMedComputationACR* w = open(QStringLiteral("3001"));
        scripted::recorder().clear();
        child::of<QPushButton>(w, "cmdAdd")->click();
        QCOMPARE(scripted::recorder().shown.last().text, QString("Please enter at least one doctor."));
        // Two rows are the heading row 0 and the first doctor row, so a refused Add has left the
        // grid as it was.
        QCOMPARE(child::of<GridEntry>(w, "geDoctor")->RowCount(), 2);
        child::of<GridEntry>(w, "geDoctor")->setCellText(1, 0, QStringLiteral("D1"));
        child::of<QPushButton>(w, "cmdAdd")->click();
        QCOMPARE(child::of<GridEntry>(w, "geDoctor")->RowCount(), 3);
        // Add also moves the current row to the new one, ready for its code.
        QCOMPARE(child::of<GridEntry>(w, "geDoctor")->CurrentRow(), 2);
        child::of<QPushButton>(w, "cmdAdd")->click();  // the new row has no code yet
        QCOMPARE(child::of<GridEntry>(w, "geDoctor")->RowCount(), 3);
        // a click on a code shows the doctor's specialization
        db::shared().execute(QStringLiteral("UPDATE Build_File.tbcoDoctor SET PMCC = 'IM' WHERE DoctorID = 'D1'"));
        // `CellClick` carries no position, so the current cell has to be set before it is emitted.
        // Column 0 shows the panel and column 2 hides it again.
        child::of<GridEntry>(w, "geDoctor")->setCurrentRow(1);
        child::of<GridEntry>(w, "geDoctor")->setCurrentColumn(0);
        emit child::of<GridEntry>(w, "geDoctor")->CellClick();
        QVERIFY(child::of<QGroupBox>(w, "fraDocSpec")->isVisible());
        QCOMPARE(child::of<QLabel>(w, "lblDocSpec")->text(), QString("Specialization Code: IM"));
        child::of<GridEntry>(w, "geDoctor")->setCurrentColumn(2);
        emit child::of<GridEntry>(w, "geDoctor")->CellClick();
        QVERIFY(!child::of<QGroupBox>(w, "fraDocSpec")->isVisible());
        // the nurse's note of the fees
        ui::screens().clearRequests();
        child::of<QPushButton>(w, "cmdMD")->click();
        QCOMPARE(ui::screens().requests().last().name, QString("frmDoctorsFee"));
        // The claim number travels to the requested screen as a property and must be that of the
        // open claim.
        QCOMPARE(ui::screens().requests().last().properties.value("IdNum").toString(), QString("3001"));
        // Only a code was written in the row and never a fee, so the total is still a default
        // `Money`.
        QCOMPARE(w->TotalDoctorsPF(), Money());
        w->hide();
    }

    // `before` and `after` cover columns 2 to 6 of the row, the type last. Under FARNEB a zero fee
    // is computed: by the days for a physician, where 1000.00 for 5 days against 750.00 for 3
    // shows it is no flat daily rate, and from the units for an anesthesiologist.
    void doctorTypeMenu_data() {
        QTest::addColumn<QString>("client");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QStringList>("before");  // Actual, PhilHealth, 1st Case, 2nd Case, Spec
        QTest::addColumn<QString>("days");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("FARNEB physician, 5 days") << "FARNEB"
                                                  << "mnuPhysician" << QStringList{"0.00", "", "", "", ""} << "5"
                                                  << QStringList{"1000.00", "1000.00", "", "0.00", "P"};
        QTest::newRow("FARNEB physician, 3 days") << "FARNEB"
                                                  << "mnuPhysician" << QStringList{"0.00", "", "", "", ""} << "3"
                                                  << QStringList{"750.00", "750.00", "", "0.00", "P"};
        QTest::newRow("FARNEB anesthesiologist, 12.5 units") << "FARNEB"
                                                             << "mnuAnes" << QStringList{"0.00", "", "", "", ""} << "3"
                                                             << QStringList{"144.00", "144.00", "", "0.00", "A"};
        // The actual fee becomes the saved 1500 plus the covered 600 = 2100, and the saved 1500
        // goes to the second case part. The expected "2100.0" and "1500" lack the usual two
        // decimals because the cells are compared as exact text.
        QTest::newRow("FARNEB surgeon on a loaded fee")
            << "FARNEB"
            << "mnuSurgeon" << QStringList{"1500.00", "600.00", "0.00", "0.00", ""} << "3"
            << QStringList{"2100.0", "600.00", "0.00", "1500", "S"};
        QTest::newRow("other clients: a fee stays")
            << "TEST"
            << "mnuCardio" << QStringList{"1500.00", "600.00", "0.00", "0.00", ""} << "3"
            << QStringList{"1500.00", "600.00", "0.00", "0.00", "C"};
        // The actual fee survives the blank item; the covered fee, both case parts and the type
        // are emptied.
        QTest::newRow("the blank item empties the fees")
            << "TEST"
            << "mnuBlank" << QStringList{"1500.00", "600.00", "0.00", "0.00", "S"} << "3"
            << QStringList{"1500.00", "", "", "", ""};
        // The fee is filled in by opening the menu and needs no choice: 0.00 takes the covered
        // 800.00 and the type OB stays.
        QTest::newRow("closed unchosen, a zero fee takes the covered one")
            << "TEST"
            << "" << QStringList{"0.00", "800.00", "", "", "OB"} << "3"
            << QStringList{"800.00", "800.00", "", "", "OB"};
    }
    // The menu opens only on a row with a doctor, and only the amounts and the type are written
    // here. The code comes from the saved doctor row inserted before the screen is opened.
    void doctorTypeMenu() {
        QFETCH(QString, client);
        QFETCH(QString, item);
        QFETCH(QStringList, before);
        QFETCH(QString, days);
        QFETCH(QStringList, after);
        g().ClientName = client;
        fixture::insert(QStringLiteral("Medicare.tbMedActualDoctor"),
                        {{"IDNum", "3001"}, {"DoctorID", "D1"}, {"ActualPF", 1500}, {"MedicarePF", 600}});
        frmMedComputationACR* w = open(QStringLiteral("3001"));
        child::of<QLineEdit>(w, "txtDays")->setText(days);
        // The trailing blank matches the form in which the screen itself writes this label, as
        // `relativeValue` checks.
        child::of<QLabel>(w, "lblRUV")->setText(QStringLiteral("12.5 "));
        // The offset of 2 skips the code and the name, which have to stay as loaded.
        for (int i = 0; i < before.size(); ++i) child::of<GridEntry>(w, "geDoctor")->setCellText(1, 2 + i, before[i]);
        chooseDoctorType(w, 1, item);
        QCOMPARE(cells(child::of<GridEntry>(w, "geDoctor"), 1).mid(2), after);
        // Choosing surgeon twice must not add the covered fee twice. The sum starts from the saved
        // 1500 and not from the cell, which would give 2100 + 600 = 2700 the second time.
        if (item == QLatin1String("mnuSurgeon")) {  // the same again
            chooseDoctorType(w, 1, item);
            QCOMPARE(cells(child::of<GridEntry>(w, "geDoctor"), 1).mid(2), after);
        }
        w->hide();
    }

    // The marks are set when the menu opens, from the type in the row's last cell. Each look at
    // them therefore needs an opening first, with an empty item name so that nothing is chosen.
    void doctorTypeCheckMarks() {
        fixture::insert(QStringLiteral("Medicare.tbMedActualDoctor"),
                        {{"IDNum", "3001"}, {"DoctorID", "D1"}, {"ActualPF", 1500}, {"DocType", "S2"}});
        frmMedComputationACR* w = open(QStringLiteral("3001"));
        auto item = [w](const char* name) {
            return child::of<QMenu>(w, "mnuDoctors")->findChild<QAction*>(QLatin1String(name));
        };
        // The second surgeon's item is hidden until the menu opens on a row of type S2, which the
        // saved doctor here has.
        QVERIFY(!item("mnuSurgeon2")->isVisible());
        chooseDoctorType(w, 1, QString());
        QVERIFY(item("mnuSurgeon2")->isChecked());
        QVERIFY(item("mnuSurgeon2")->isVisible());
        QVERIFY(!item("mnuSurgeon")->isChecked());
        // OB matches no item of the menu, so the marks of the previous opening must all be gone.
        child::of<GridEntry>(w, "geDoctor")->setCellText(1, 6, QStringLiteral("OB"));
        chooseDoctorType(w, 1, QString());
        for (QAction* a : child::of<QMenu>(w, "mnuDoctors")->actions()) QVERIFY(!a->isChecked());
        QVERIFY(item("mnuSurgeon2")->isVisible());  // once shown it stays
        // a row without a doctor opens no menu
        child::of<GridEntry>(w, "geDoctor")->setRowCount(3);
        // Row 2 has just been added and has no code. The signal is emitted here without
        // `chooseDoctorType`, so nothing is queued to close a menu; if one opened, the test would
        // stay in it.
        child::of<GridEntry>(w, "geDoctor")->setCurrentRow(2);
        emit child::of<GridEntry>(w, "geDoctor")->CellMouseDown(2, 0, 0, 0);
        w->hide();
    }

    // The amount is the units times the hospital's PCF: 12.5 x 100 = 1250, shown as "1,250.00".
    // The procedure reaches the screen through the claim's diagnosis row, whose code is looked up
    // in the scale for its units.
    void relativeValue() {
        db::shared().execute(QStringLiteral("UPDATE Medicare.tbMedHospital SET PCF = 100"));
        fixture::insert(QStringLiteral("Medicare.tbMedRVS"), {{"Node_Key", "47562"}, {"Unit", 12.5}});
        fixture::insert(QStringLiteral("Medicare.tbMedDiagnosis"),
                        {{"IDNum", "3001"}, {"DiagID", 1}, {"RVSCode", "47562"}});
        frmMedComputationACR* w = open(QStringLiteral("3001"));
        QCOMPARE(child::of<QLabel>(w, "lblRVS")->text(), QString("47562 "));
        QVERIFY(child::of<QLabel>(w, "lblRUV")->text().startsWith(QStringLiteral("12.5")));
        QVERIFY(child::of<QLabel>(w, "lblRUV")->text().endsWith(QLatin1Char(' ')));
        QCOMPARE(child::of<QLabel>(w, "lblAmt")->text(), QString("1,250.00"));
        // removed on a double click answered Yes
        scripted::recorder().answers.enqueue(true);
        // The answer has to be queued before the double click, since the question is asked while
        // the click is being handled.
        QTest::mouseDClick(child::of<QLabel>(w, "lblRVS"), Qt::LeftButton);
        QCOMPARE(scripted::recorder().asked.last().text, QString("Are you sure to delete RUV?"));
        QCOMPARE(child::of<QLabel>(w, "lblRVS")->text(), QString());
        QCOMPARE(child::of<QLabel>(w, "lblAmt")->text(), QString());
        // the scale window closed without a pick in this run: an empty code and no units (the claim
        // has no coded procedure left for the activation to load)
        db::shared().execute(QStringLiteral("DELETE FROM Medicare.tbMedDiagnosis"));
        ui::screens().clearRequests();
        child::of<QPushButton>(w, "cmdRUV")->click();
        QCOMPARE(ui::screens().requests().first().name, QString("frmRVS"));
        // The label is the code followed by a blank, so an empty code leaves " ", unlike the
        // really empty text after the removal above.
        QCOMPARE(child::of<QLabel>(w, "lblRVS")->text(), QString(" "));
        QCOMPARE(child::of<QLabel>(w, "lblRUV")->text(), QString("0 "));
        // With no units the amount stays empty and is not written as 0.00.
        QCOMPARE(child::of<QLabel>(w, "lblAmt")->text(), QString());
        w->hide();
    }

    // Row 2 meets the Drugs rate of 600 and row 3 the Others rate of 500. On leaving the grid only
    // a covered amount above the actual is cut, to the smaller of actual and rate: 900 over 700
    // gives 600, yet 650 under 700 stays although it is above the rate. After slashing the covered
    // amount is replaced whatever it was: 10.00 becomes the smaller of 320.50 and 500.
    void scheduleCeilings_data() {
        QTest::addColumn<bool>("afterSlashing");  // LoadTypeFixedAmount, else leaving the grid without a case rate
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("covered");
        QTest::addColumn<QString>("result");
        QTest::newRow("leaving: above the actual, the actual") << false << 2 << "500.00"
                                                               << "550.00"
                                                               << "500.00";
        QTest::newRow("leaving: above the actual and the rate, the rate") << false << 2 << "700.00"
                                                                          << "900.00"
                                                                          << "600.00";
        QTest::newRow("leaving: within the actual, unchanged") << false << 2 << "700.00"
                                                               << "650.00"
                                                               << "650.00";
        QTest::newRow("after slashing: the actual below the rate") << true << 3 << "320.50"
                                                                   << "10.00"
                                                                   << "320.50";
        QTest::newRow("after slashing: the rate below the actual") << true << 3 << "700.00"
                                                                   << "10.00"
                                                                   << "500.00";
    }
    void scheduleCeilings() {
        QFETCH(bool, afterSlashing);
        QFETCH(int, row);
        QFETCH(QString, actual);
        QFETCH(QString, covered);
        QFETCH(QString, result);
        // The rate is found by case category and date: "I" belongs to the intensive case selected
        // below, and the date lies before the admission.
        fixture::insert(QStringLiteral("Medicare.tbMedNewRates"),
                        {{"Type", "1"},
                         {"Category", "I"},
                         {"AppliedDate", QDateTime(QDate(2014, 1, 1), QTime())},
                         {"RoomAndBoard", 800},
                         {"Drugs", 600},
                         {"Others", 500}});
        frmMedComputationACR* w = open(QStringLiteral("3001"));
        // `setChecked` selects the button without emitting `clicked`, unlike the `click()` used in
        // `operationSize` and `caseTypeQuestion`.
        child::of<QRadioButton>(w, "optIntensive")->setChecked(true);
        child::of<GridEntry>(w, "geCompute")->setCellText(row, 4, actual);
        child::of<GridEntry>(w, "geCompute")->setCellText(row, 2, covered);
        if (afterSlashing) {
            w->LoadTypeFixedAmount();
        } else {
            // The rule on leaving applies to a claim without a case rate, so this precondition is
            // checked before the signal is emitted.
            QCOMPARE(child::of<QLabel>(w, "lblCaseRates", 0)->text(), QString("NONE"));
            bool cancel = false;
            // `cancel` is there because the signal takes it by reference; the test looks only at
            // the amount.
            emit child::of<GridEntry>(w, "geCompute")->Validate(cancel);
        }
        QCOMPARE(child::of<GridEntry>(w, "geCompute")->CellText(row, 2), result);
        // without a rate of the admission's date nothing changes
        db::shared().execute(QStringLiteral("DELETE FROM Medicare.tbMedNewRates"));
        // The first half may have changed the cell, so the covered amount is put back before both
        // loads are tried without a rate. Even 900.00 against an actual 700.00 must then stay.
        child::of<GridEntry>(w, "geCompute")->setCellText(row, 2, covered);
        w->LoadTypeFixedAmount();
        w->LoadMedAmount();
        QCOMPARE(child::of<GridEntry>(w, "geCompute")->CellText(row, 2), covered);
        w->hide();
    }

    // The size sets the covered amount of row 4 only if column 1 of that row holds an amount. At
    // 0.00 a click on major changes nothing; at 250.00 minor gives 1200.00 and major 3500.00,
    // neither of them limited by the 250.00.
    void operationSize() {
        g().ClientName = QStringLiteral("RAVO");
        frmMedComputationACR* w = open(QStringLiteral("3001"));
        child::of<GridEntry>(w, "geCompute")->setCellText(4, 1, QStringLiteral("0.00"));
        child::of<GridEntry>(w, "geCompute")->setCellText(4, 2, QStringLiteral("0.00"));
        child::of<QRadioButton>(w, "optMajor")->click();
        QCOMPARE(child::of<GridEntry>(w, "geCompute")->CellText(4, 2), QString("0.00"));
        child::of<GridEntry>(w, "geCompute")->setCellText(4, 1, QStringLiteral("250.00"));
        child::of<QRadioButton>(w, "optMinor")->click();
        QCOMPARE(child::of<GridEntry>(w, "geCompute")->CellText(4, 2), QString("1200.00"));
        child::of<QRadioButton>(w, "optMajor")->click();
        QCOMPARE(child::of<GridEntry>(w, "geCompute")->CellText(4, 2), QString("3500.00"));
        QCOMPARE(child::of<GridEntry>(w, "geCompute")->CellText(5, 2).toDouble(), 3500.0);  // recomputed
        w->hide();
    }

    // Covers the keys of two controls: the days field, which takes digits only, and the member
    // type list, which must hold its choice while still letting focus keys and command keys
    // through.
    void daysAndMemberTypeKeys() {
        frmMedComputationACR* w = open(QStringLiteral("3001"));
        child::of<QLineEdit>(w, "txtDays")->clear();
        // The letter and the minus sign are dropped one by one and the digits around them stay,
        // which leaves 12.
        QTest::keyClicks(child::of<QLineEdit>(w, "txtDays"), QStringLiteral("1a2-"));
        QCOMPARE(child::of<QLineEdit>(w, "txtDays")->text(), QString("12"));
        // the arrows: up without a bound, down not below 1
        auto* up = child::of<QWidget>(w, "UpDown")->findChild<QToolButton*>(QStringLiteral("UpDownUp"));
        auto* down = child::of<QWidget>(w, "UpDown")->findChild<QToolButton*>(QStringLiteral("UpDownDown"));
        child::of<QLineEdit>(w, "txtDays")->setText(QStringLiteral("45"));
        up->click();
        QCOMPARE(child::of<QLineEdit>(w, "txtDays")->text(), QString("46"));
        child::of<QLineEdit>(w, "txtDays")->setText(QStringLiteral("1"));
        down->click();
        QCOMPARE(child::of<QLineEdit>(w, "txtDays")->text(), QString("1"));
        // Starting from 2 shows that the down arrow does work and that the stop is at 1 itself.
        child::of<QLineEdit>(w, "txtDays")->setText(QStringLiteral("2"));
        down->click();
        QCOMPARE(child::of<QLineEdit>(w, "txtDays")->text(), QString("1"));
        // the member type list discards its keys, yet Tab and Shift+Tab move on from it and F4 with
        // Slashing disabled does nothing (the list does not open)
        auto* memberType = child::of<QComboBox>(w, "cmbType");
        const int type = memberType->currentIndex();
        // `hasFocus` is true only within the active window, so the focus checks below depend on
        // this call.
        QApplication::setActiveWindow(w);
        memberType->setFocus();
        // A combo box would normally move its selection on Down and search its entries on a
        // letter; both keys must leave the index alone.
        QTest::keyClick(memberType, Qt::Key_Down);
        QTest::keyClick(memberType, Qt::Key_S);
        QCOMPARE(memberType->currentIndex(), type);
        child::of<QPushButton>(w, "cmdSlashing")->setEnabled(false);
        // F4 would normally open a combo box's list, which is why the popup view is checked as
        // well as the focus.
        QTest::keyClick(memberType, Qt::Key_F4);
        QVERIFY(!memberType->view()->isVisible());
        QVERIFY(memberType->hasFocus());
        // an enabled command's key still acts from the list, once: F3 runs Exit, answered No
        scripted::recorder().asked.clear();
        scripted::recorder().answers.enqueue(false);
        QTest::keyClick(memberType, Qt::Key_F3);
        // Exactly one question shows that the key was not handled both by the list and by the
        // window.
        QCOMPARE(scripted::recorder().asked.size(), 1);
        QCOMPARE(scripted::recorder().asked.last().text, QString("Are you sure to exit this window?"));
        QVERIFY(w->isVisible());
        memberType->setFocus();
        QTest::keyClick(memberType, Qt::Key_Tab);
        QVERIFY(!memberType->hasFocus());
        // Tab has just moved the focus away, so it is set again before the opposite direction is
        // tried.
        memberType->setFocus();
        QTest::keyClick(memberType, Qt::Key_Backtab);
        QVERIFY(!memberType->hasFocus());
        w->hide();
    }

    // Clicking a case type asks only when the screen's amounts may differ from the saved ones and
    // the type is not the saved one. The cell set to 5.00 serves as a marker: it survives if the
    // screen's amounts are kept and turns into the saved 111.00 if they are loaded again.
    void caseTypeQuestion() {
        // a saved computation without a first case rate, of member case type "I"
        fixture::insert(QStringLiteral("Medicare.tbMedActual"),
                        {{"IDNum", "3001"}, {"UserID", kUser}, {"CaseType", "I"}, {"MedDrug", 111}, {"PatDrug", 22}});
        frmMedComputationACR* w = open(QStringLiteral("3001"));
        QVERIFY(child::of<QRadioButton>(w, "optIntensive")->isChecked());
        const auto asked = [] { return scripted::recorder().asked.size(); };
        scripted::recorder().clear();
        child::of<GridEntry>(w, "geCompute")->setCellText(2, 2, QStringLiteral("5.00"));
        // The button is already checked, yet a click on a checked radio button still emits
        // `clicked`, so the reload can be triggered this way.
        child::of<QRadioButton>(w, "optIntensive")->click();  // the member's own case type: the saved amounts again
        QCOMPARE(asked(), 0);
        QCOMPARE(child::of<GridEntry>(w, "geCompute")->CellText(2, 2), QString("111.00"));
        child::of<QRadioButton>(w, "optOrdinary")->click();  // just reloaded: once more without a question
        QCOMPARE(asked(), 0);
        // The marker is written again because the reload put 111.00 in the cell; from here on a
        // change of case type has something to ask about.
        child::of<GridEntry>(w, "geCompute")->setCellText(2, 2, QStringLiteral("5.00"));
        scripted::recorder().answers.enqueue(true);
        child::of<QRadioButton>(w, "optCatastrophic")->click();  // Yes keeps the screen's amounts
        QCOMPARE(asked(), 1);
        QCOMPARE(scripted::recorder().asked.last().text, QString("Do you want to compute under Catastrophic Case"));
        QCOMPARE(scripted::recorder().asked.last().title, QString("REMARKS"));
        QCOMPARE(child::of<GridEntry>(w, "geCompute")->CellText(2, 2), QString("5.00"));
        scripted::recorder().answers.enqueue(false);
        // The marker is still 5.00 from the Yes before, so the 111.00 below can only come from the
        // reload after No.
        child::of<QRadioButton>(w, "optD")->click();  // No puts the saved computation back
        QCOMPARE(scripted::recorder().asked.last().text,
                 QString("Do you want to compute under Super Catastrophic Case"));
        QCOMPARE(child::of<GridEntry>(w, "geCompute")->CellText(2, 2), QString("111.00"));
        w->hide();
    }
};

// The class with `Q_OBJECT` is defined in a .cpp, so the moc output has to be included after it,
// as below; without it the class's meta-object code would be missing at link time.
PHIC_TEST(tst_ComputationFees)

#include "tst_ComputationFees.moc"
