// The computation's dialogs: the recompute of one claim, the doctors' fee note, the manual
// allocation of a package amount, the distribution of the insurer's amount over the items, and the
// statement-of-account footnote as the statement of account opens it.
#include "Child.h"
#include "ComponentData.h"
#include "ComputationScreens.h"
#include "Connection.h"
#include "Fixture.h"
#include "Formats.h"
#include "Globals.h"
#include "ListGrid.h"
#include "ScreenHost.h"
#include "Scripted.h"
#include "TestMain.h"
#include "frmDoctorsFee.h"
#include "frmManualComputation.h"
#include "frmMedSOAFooter.h"
#include "frmPHICAmountNew.h"
#include "frmRecompute.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

// The screens' controls, found by their object names.
namespace {
// The one lookup here that takes an index: it is passed to child::of() beside the name prefix, so
// OptSearch(w, 0) is the option the distribution opens with checked.
QRadioButton* OptSearch(const QObject* w, int i) { return child::of<QRadioButton>(w, "OptSearch_", i); }
QPushButton* cmdAutoAllocate(const QObject* w) { return child::of<QPushButton>(w, "cmdAutoAllocate"); }
QPushButton* cmdDistribute(const QObject* w) { return child::of<QPushButton>(w, "cmdDistribute"); }
QPushButton* cmdOK(const QObject* w) { return child::of<QPushButton>(w, "cmdOK"); }
QPushButton* cmdPart34(const QObject* w) { return child::of<QPushButton>(w, "cmdPart34"); }
QPushButton* cmdProcess(const QObject* w) { return child::of<QPushButton>(w, "cmdProcess"); }
QPushButton* cmdSave(const QObject* w) { return child::of<QPushButton>(w, "cmdSave"); }
QPushButton* cmdSearch(const QObject* w) { return child::of<QPushButton>(w, "cmdSearch"); }
ListGrid* grdManualAllocation(const QObject* w) { return child::of<ListGrid>(w, "grdManualAllocation"); }
ListGrid* grdPHICAmount(const QObject* w) { return child::of<ListGrid>(w, "grdPHICAmount"); }
ListGrid* grdRevenueCenters(const QObject* w) { return child::of<ListGrid>(w, "grdRevenueCenters"); }
QLabel* lblAdmDate(const QObject* w) { return child::of<QLabel>(w, "lblAdmDate"); }
QLabel* lblAlert(const QObject* w) { return child::of<QLabel>(w, "lblAlert"); }
QLabel* lblAllocatableAmount(const QObject* w) { return child::of<QLabel>(w, "lblAllocatableAmount"); }
QLabel* lblAmountLeft(const QObject* w) { return child::of<QLabel>(w, "lblAmountLeft"); }
QLabel* lblDcrDate(const QObject* w) { return child::of<QLabel>(w, "lblDcrDate"); }
QLabel* lblName(const QObject* w) { return child::of<QLabel>(w, "lblName"); }
QLabel* lblPackageName(const QObject* w) { return child::of<QLabel>(w, "lblPackageName"); }
QLabel* lblTotalAmount(const QObject* w) { return child::of<QLabel>(w, "lblTotalAmount"); }
// The tests fire this timer's timeout themselves and read its interval, so they need the timer
// object as well as the label it drives.
QTimer* tmrSave(const QObject* w) { return child::of<QTimer>(w, "tmrSave"); }
QLineEdit* txtAdmissionNum(const QObject* w) { return child::of<QLineEdit>(w, "txtAdmissionNum"); }
QLineEdit* txtEntry(const QObject* w) { return child::of<QLineEdit>(w, "txtEntry"); }
QLineEdit* txtFirstName(const QObject* w) { return child::of<QLineEdit>(w, "txtFirstName"); }
QPlainTextEdit* txtFootNotes(const QObject* w) { return child::of<QPlainTextEdit>(w, "txtFootNotes"); }
QLineEdit* txtIdnum(const QObject* w) { return child::of<QLineEdit>(w, "txtIdnum"); }
QLineEdit* txtLastName(const QObject* w) { return child::of<QLineEdit>(w, "txtLastName"); }
QLineEdit* txtPHICAmount(const QObject* w) { return child::of<QLineEdit>(w, "txtPHICAmount"); }
QPlainTextEdit* txtWrittenProc(const QObject* w) { return child::of<QPlainTextEdit>(w, "txtWrittenProc"); }
}  // namespace

namespace {

// Signed in by init() and written as UserID into the seeded dump and computation rows, so the data
// the dialogs meet belongs to the user at work.
const QString kUser = QStringLiteral("E01");

/// The last message shown and the last question asked ("" when none).
QString lastMessage() { return scripted::recorder().texts().value(scripted::recorder().texts().size() - 1); }
// The guard for an empty list is needed because last() on an empty Qt container is not allowed; a
// null QString then compares equal to "".
QString lastQuestion() {
    const auto& asked = scripted::recorder().asked;
    return asked.isEmpty() ? QString() : asked.last().text;
}

// Scripts are handed a plain QWidget, so they look the dialog up again by its registered name to
// get its own type. qobject_cast gives null when the screen is not a T, and the callers use the
// result without testing it, so name and T have to match.
template <typename T>
T* screen(const char* name) {
    return qobject_cast<T*>(ui::screens().screen(QLatin1String(name)));
}

// Row 0 is the heading, so entry 0 of the list is grid row 1. Row(), TextMatrix() and
// setTextMatrix() count the heading, setCurrentCell() does not: setCurrentCell(1, col) stands on
// the row that TextMatrix(2, col) reads.
QStringList column(const ListGrid* g, int col) {
    QStringList out;
    for (int r = 1; r < g->Rows(); ++r) out << g->TextMatrix(r, col);
    return out;
}

/// The claim's statement-of-account shares: "revenue/item/location amount", in key order.
QStringList soaRows(const QString& key) {
    // The ORDER BY makes the result independent of the order in which the rows were written, so
    // the tests can compare it with literal lists: LB comes before RB, and I1 before I2.
    const db::Recordset rs =
        db::shared().query(QStringLiteral("SELECT RevenueID, ItemID, LocationID, PHICAmount FROM Medicare.tbMedSOA "
                                          "WHERE IDNum = ? ORDER BY RevenueID, ItemID, LocationID"),
                           {key});
    QStringList out;
    // The amount goes through Money and fmt::plain, so a stored 8000 reads "8000.00" and the
    // comparison is one of centavos rather than of floating-point text.
    for (int i = 0; i < rs.rowCount(); ++i)
        out << QStringLiteral("%1/%2/%3 %4")
                   .arg(rs.at(i, 0).toString(), rs.at(i, 1).toString(), rs.at(i, 2).toString(),
                        fmt::plain(Money::fromVariant(rs.at(i, 3))));
    return out;
}

// Seeds one share as if saved earlier. The location is fixed at L1, as in dumpItem(), so a share
// for RB/I2 and the dumped item RB/I2 agree in claim, revenue centre, item and location.
void soa(const QString& key, const QString& revenue, const QString& item, double amount) {
    fixture::insert(
        QStringLiteral("Medicare.tbMedSOA"),
        {{"IDNum", key}, {"RevenueID", revenue}, {"ItemID", item}, {"LocationID", "L1"}, {"PHICAmount", amount}});
}

// Seeds one charged item of a claim as the recompute and the manual allocation find it. Two tables
// get a row, and the claim, revenue centre, code and position have to be the same in both;
// reference number and description are made from the code, such as "R-I1" and "ITEM I1".
void dumpItem(const QString& key, const QString& revenue, const QString& code, double amount,
              const QString& position = QStringLiteral("2")) {
    fixture::insert(QStringLiteral("Medicare.Medic_DumpCompensable"), {{"IDNum", key},
                                                                       {"UserID", kUser},
                                                                       {"Code", code},
                                                                       {"RevenueID", revenue},
                                                                       {"RefNum", "R-" + code},
                                                                       {"LocationID", "L1"},
                                                                       {"Description", "ITEM " + code},
                                                                       {"Quantity", 1},
                                                                       {"Amount", amount},
                                                                       {"Position", position},
                                                                       {"isCompensable", 0}});
    // The second row carries the item's identity alone; amount, user, quantity and location stand
    // in the first.
    fixture::insert(QStringLiteral("Medicare.Medic_DumpTable"),
                    {{"IDNum", key}, {"RevenueID", revenue}, {"Code", code}, {"Position", position}});
}

// Seeds one item for the distribution, with no insurer's share yet. The revenue centre is made
// from the position, so position "2" gives "R2", which is why the shares read back later begin
// with R2 or R3. The position also decides the type the grid shows: 2 is DRUGS, 3 is XLO and 4 is
// OR.
void compensable(const QString& key, const QString& code, const QString& position, double amount) {
    fixture::insert(QStringLiteral("Medicare.Medic_Compensable"), {{"IDNum", key},
                                                                   {"Code", code},
                                                                   {"RevenueID", "R" + position},
                                                                   {"LocationID", "L1"},
                                                                   {"Position", position},
                                                                   {"isCompensable", 0},
                                                                   {"PHICAmount", 0},
                                                                   {"Description", "ITEM " + code},
                                                                   {"Quantity", 1},
                                                                   {"Amount", amount}});
}

}  // namespace

// The tests share one pattern: seed rows, register a script for a dialog, open the dialog, then
// read the database and the recorder. The script runs while the dialog is open, so it must be
// registered before open(), and answers to questions must be queued before the step that asks.
// QCOMPARE and QVERIFY return from the function they stand in, so a failure inside a script ends
// the script and not the test around it.
class tst_ComputationDialogs : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and again before each data row, so rows seeded
    // or globals changed by one case are set up anew for the next. The reset comes first because
    // everything after it builds on the emptied state.
    void init() {
        fixture::resetProgram();
        scripted::install();
        computation::registerScreens();
        fixture::hospital();
        fixture::employee(kUser, QStringLiteral("pw"));
        fixture::login(kUser, QStringLiteral("pw"));
        // The client name switches behaviour in the distribution dialog; tests that need another
        // client's rules overwrite it after init().
        g().ClientName = QStringLiteral("TEST");
        // With verification off, the saves and the recompute go through without a second sign-in;
        // the test of the re-validations turns it on for itself.
        g().IsAllowUserVerification = false;
        g().UserValidated = true;
        fixture::patient(QStringLiteral("H-1"), QStringLiteral("DELA CRUZ"), QStringLiteral("JUAN"),
                         QStringLiteral("P"));
        // The claim most tests use, admitted on March 1 and discharged on March 4, 2024; the
        // distribution's header is compared with these two dates. Claims 3002, 3003 and 9999 get
        // no admission, so they stand for keys without one.
        fixture::admission(QStringLiteral("3001"), QStringLiteral("H-1"), QDateTime(QDate(2024, 3, 1), QTime(8, 0)),
                           QDateTime(QDate(2024, 3, 4), QTime(10, 0)));
    }

    // ---- recompute

    // the claim shown is recomputed; its transmittal, and its place in the one being built, stay
    void recomputeProcessesTheClaimFound() {
        // The item to be recomputed: its 250.00 has to turn up in Medic_Compensable, which starts
        // with no row for the claim.
        dumpItem(QStringLiteral("3001"), QStringLiteral("DR"), QStringLiteral("I1"), 250);
        // Kept in a variable because the same moment is written to two tables and compared with
        // the claim's TransDate after the recompute.
        const QDateTime sent(QDate(2024, 3, 20), QTime(0, 0));
        fixture::insert(QStringLiteral("Medicare.tbMedPatient"), {{"IDNum", "3001"},
                                                                  {"TransmittalNum", "T-0042"},
                                                                  {"TransDate", sent},
                                                                  {"TransUserID", kUser},
                                                                  {"TagTransmittal", 1}});
        // The claim is seeded both as sent, under the same transmittal number as on its own row,
        // and as picked for the transmittal being built, so a recompute that dropped either place
        // would show up in the counts below.
        fixture::insert(QStringLiteral("Medicare.tbMedTransmittal"),
                        {{"IDNum", "3001"}, {"TransmittalNum", "T-0042"}, {"TransDate", sent}});
        fixture::insert(QStringLiteral("Medicare.Medic_DumpTransmittal"), {{"IdNum", "3001"}});
        ui::screens().script(QStringLiteral("frmRecompute"), [](QWidget*) {
            auto* w = screen<frmRecompute>("frmRecompute");
            // Checked before anything is typed, since the later checks are about what does and
            // does not change this opening state.
            QVERIFY(!cmdProcess(w)->isEnabled());
            // typing alone, and the Search button, leave Process as the opening set it
            QTest::keyClicks(txtIdnum(w), QStringLiteral("3001"));
            QVERIFY(!cmdProcess(w)->isEnabled());
            // Search fills the boxes from the admission and its patient but leaves Process
            // disabled; Enter in the key box is what enables it.
            cmdSearch(w)->click();
            QCOMPARE(txtAdmissionNum(w)->text(), QString("3001"));
            QCOMPARE(txtLastName(w)->text(), QString("DELA CRUZ"));
            QCOMPARE(txtFirstName(w)->text(), QString("JUAN"));
            QVERIFY(!cmdProcess(w)->isEnabled());
            // Enter enables Process even when nothing is found; the boxes keep the claim shown
            txtIdnum(w)->setText(QStringLiteral("9999"));
            // 9999 has no admission, so this search finds nothing. The three boxes filled by the
            // earlier search must survive it, because Process takes its claim from them and not
            // from the key box.
            QTest::keyClick(txtIdnum(w), Qt::Key_Return);
            QVERIFY(cmdProcess(w)->isEnabled());
            QCOMPARE(txtAdmissionNum(w)->text(), QString("3001"));
            QCOMPARE(txtLastName(w)->text(), QString("DELA CRUZ"));
            // the claim shown is the one recomputed, whatever the box holds now
            cmdProcess(w)->click();
        });
        ui::screens().open(QStringLiteral("frmRecompute"));
        QCOMPARE(scripted::recorder().texts(), QStringList{"Successfully Recompute...!"});
        // One row is expected, made from the single dumped item: 250.00 is 25,000 centavos. Had
        // Process used the 9999 still in the key box, claim 3001 would have no row here.
        const db::Recordset rs = db::shared().query(
            QStringLiteral("SELECT Code, Amount FROM Medicare.Medic_Compensable WHERE IDNum = '3001'"));
        QCOMPARE(rs.rowCount(), 1);
        QCOMPARE(rs.money("Amount"), Money::fromCentavos(25000));
        const db::Recordset claim = db::shared().query(QStringLiteral(
            "SELECT TransmittalNum, TransDate, TransUserID, TagTransmittal FROM Medicare.tbMedPatient WHERE IDNum = "
            "'3001'"));
        // All four transmittal columns are compared, so a recompute that rewrote the claim's row
        // with blank or fresh values would fail even if the row itself were still there.
        QCOMPARE(claim.text("TransmittalNum"), QString("T-0042"));
        QCOMPARE(claim.dateTime("TransDate"), sent);
        QCOMPARE(claim.text("TransUserID"), kUser);
        QCOMPARE(claim.integer("TagTransmittal"), 1);
        // A table name cannot be bound as a query parameter, so it is put into the text with
        // arg(). A count of 1 shows that the row was neither deleted nor written twice.
        for (const char* table : {"Medicare.tbMedTransmittal", "Medicare.Medic_DumpTransmittal"})
            QCOMPARE(db::shared()
                         .query(QStringLiteral("SELECT COUNT(*) AS n FROM %1 WHERE IDNum = '3001'").arg(table))
                         .integer("n"),
                     1);
        // The claim was not taken out of its transmittal, so nothing may be logged about it
        // either.
        QCOMPARE(
            db::shared()
                .query(QStringLiteral("SELECT COUNT(*) AS n FROM Medicare.tbMedTransmittalLog WHERE IDNum = '3001'"))
                .integer("n"),
            0);
    }

    // ---- doctors' fee note

    void theDoctorsFeeNote() {
        // The note comes from the nurse's discharge notice of the claim, not from a table of the
        // computation.
        fixture::insert(QStringLiteral("Station.tbNurseDischargeNotice"),
                        {{"IDNum", "3001"}, {"MedicalFees", "DR. SANTOS 5,000"}});
        ui::screens().open(QStringLiteral("frmDoctorsFee"), {{"IdNum", "3001"}});
        QCOMPARE(txtWrittenProc(screen<frmDoctorsFee>("frmDoctorsFee"))->toPlainText(), QString("DR. SANTOS 5,000"));
        // The same dialog is opened again for a claim without a notice: its box must come up empty
        // and not with the text of the claim before.
        ui::screens().open(QStringLiteral("frmDoctorsFee"), {{"IdNum", "3002"}});
        QCOMPARE(txtWrittenProc(screen<frmDoctorsFee>("frmDoctorsFee"))->toPlainText(), QString());
    }

    // ---- manual allocation

    void manualAllocationKeepsWithinThePackage_data() {
        // "typed" is the total to allocate over the two room items, not the text of one cell; the
        // test splits it. "stored" is in the order of soaRows(), with the other revenue centre's
        // share first.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QString>("message");
        // 1,500.00 on I1 and 500.00 on I2 use up exactly the 2,000.00 that the other centre left
        // of the package, so the limit itself is still accepted. I2's earlier 100.00 is replaced,
        // not added to.
        QTest::newRow("the whole rest") << "2000"
                                        << QStringList{"LB/X1/L1 8000.00", "RB/I1/L1 1500.00", "RB/I2/L1 500.00"} << "";
        // 1,500.00 and 500.01 come to 2,000.01. The save is refused as a whole: I1 gets no row
        // although its own amount would fit, and I2 keeps its earlier 100.00.
        QTest::newRow("a centavo over") << "2000.01" << QStringList{"LB/X1/L1 8000.00", "RB/I2/L1 100.00"}
                                        << "Insufficient allocatable amount!";
        // Both cells are set to 0, so I2's earlier row goes and I1 gets none. The share of the
        // other revenue centre is not touched.
        QTest::newRow("0 removes the item") << "0" << QStringList{"LB/X1/L1 8000.00"} << "";
    }
    // Writes the cells directly and presses Save, so the check of the package limit on saving is
    // tested without the entry box and its own limits.
    void manualAllocationKeepsWithinThePackage() {
        QFETCH(QString, typed);
        QFETCH(QStringList, stored);
        QFETCH(QString, message);
        // 8,000.00 of the 10,000.00 are allocated to another revenue centre
        soa(QStringLiteral("3001"), QStringLiteral("LB"), QStringLiteral("X1"), 8000);
        dumpItem(QStringLiteral("3001"), QStringLiteral("RB"), QStringLiteral("I1"), 1500);
        // The item's 600.00 is above the 500.01 of the refused case, so there the package amount
        // is what stops the save, not the amount of the item.
        dumpItem(QStringLiteral("3001"), QStringLiteral("RB"), QStringLiteral("I2"), 600);
        soa(QStringLiteral("3001"), QStringLiteral("RB"), QStringLiteral("I2"), 100);
        fixture::insert(QStringLiteral("Build_File.tbcoRevenueCode"),
                        {{"RevenueID", "RB"}, {"ItemName", "ROOM"}, {"LGRP", "1"}});
        ui::screens().script(QStringLiteral("frmManualComputation"), [&](QWidget*) {
            auto* w = screen<frmManualComputation>("frmManualComputation");
            // The list shows RB alone, although LB holds a share of the claim; that share still
            // counts against the package in the amount checked below.
            QCOMPARE(column(grdRevenueCenters(w), 0), QStringList{"RB"});
            QCOMPARE(column(grdManualAllocation(w), frmManualComputation::ItemID), (QStringList{"I1", "I2"}));
            // 10,000.00 less the 8,000.00 of the other centre and the 100.00 already on I2 leaves
            // 1,900.00. On saving, I2's old 100.00 is replaced, which is why 2,000.00 can still be
            // allocated.
            QCOMPARE(lblAllocatableAmount(w)->text(), QString("1900.00"));
            grdManualAllocation(w)->setTextMatrix(1, frmManualComputation::Allocation, "1500");
            // I2 gets what is left of the typed total after I1's 1,500: "2000" gives "500.00" and
            // "2000.01" gives "500.01". "0" is handled apart because the subtraction would give
            // -1500.00.
            grdManualAllocation(w)->setTextMatrix(
                2, frmManualComputation::Allocation,
                typed == "0" ? "0" : QString::number(typed.toDouble() - 1500, 'f', 2));
            // I1 was already given 1500 above, so the case of 0 has to take it back before Save.
            if (typed == "0") grdManualAllocation(w)->setTextMatrix(1, frmManualComputation::Allocation, "0");
            cmdSave(w)->click();
        });
        // The limit is passed as Money inside a QVariant: 1,000,000 centavos are 10,000.00.
        ui::screens().open(QStringLiteral("frmManualComputation"),
                           {{"IdNum", "3001"},
                            {"PackageID", "5"},
                            {"Package", "DENGUE FEVER"},
                            {"PackageAmount", QVariant::fromValue(Money::fromCentavos(1000000))},
                            {"PatientType", "INPATIENT"}});
        QCOMPARE(soaRows(QStringLiteral("3001")), stored);
        QCOMPARE(scripted::recorder().texts().contains(message), !message.isEmpty());
    }

    // One session through the entry box, the notice after a save, the discount, the removal and
    // Auto Allocate. The steps build on each other: the shares expected at each point depend on
    // what Enter or Save wrote before, so their order matters.
    void manualAllocationEntry() {
        dumpItem(QStringLiteral("3001"), QStringLiteral("RB"), QStringLiteral("I1"), 300);
        dumpItem(QStringLiteral("3001"), QStringLiteral("RB"), QStringLiteral("I2"), 1000);
        fixture::insert(QStringLiteral("Build_File.tbcoRevenueCode"),
                        {{"RevenueID", "RB"}, {"ItemName", "ROOM"}, {"LGRP", "1"}});
        ui::screens().script(QStringLiteral("frmManualComputation"), [&](QWidget*) {
            auto* w = screen<frmManualComputation>("frmManualComputation");
            ListGrid* g = grdManualAllocation(w);
            // 500.00 on an item of 300.00 is stored as 300.00
            g->setCurrentCell(0, frmManualComputation::Allocation);
            // Making an allocation cell current is enough to bring up the entry box; no click or
            // key is needed.
            QVERIFY(!txtPHICAmount(w)->isHidden());
            txtPHICAmount(w)->clear();
            // Of the typed characters 5, 0, 0, the first point and 5 are taken, which gives 500.5.
            // The box is cleared first because it may already hold the cell's text.
            QTest::keyClicks(txtPHICAmount(w),
                             QStringLiteral("5-0a0..5"));  // a minus sign, a letter, a second point: refused
            QCOMPARE(txtPHICAmount(w)->text(), QString("500.5"));
            // Enter caps the entry at the item's amount, so 500.5 becomes 300, and writes that one
            // item to the database at once, without Save.
            QTest::keyClick(txtPHICAmount(w), Qt::Key_Return);
            QCOMPARE(g->TextMatrix(1, frmManualComputation::Allocation), QString("300"));
            QCOMPARE(soaRows("3001"), QStringList{"RB/I1/L1 300.00"});
            QCOMPARE(lblTotalAmount(w)->text(), QString("300.00"));
            // The notice works in two steps on one timer: a first timeout after 100 ms shows the
            // label and sets the interval to 3000 ms, a second hides the label and stops the
            // timer.
            QVERIFY(tmrSave(w)->isActive());
            QCOMPARE(tmrSave(w)->interval(), 100);
            // timeout is a private signal of QTimer, so it cannot be emitted from here directly;
            // invoking it by name runs the connected step without waiting for the interval.
            QMetaObject::invokeMethod(tmrSave(w), "timeout");
            QVERIFY(!lblAlert(w)->isHidden());
            QCOMPARE(lblAlert(w)->text(), QString("Successfully updated an item.."));
            QCOMPARE(tmrSave(w)->interval(), 3000);
            QMetaObject::invokeMethod(tmrSave(w), "timeout");
            QVERIFY(lblAlert(w)->isHidden());
            QVERIFY(!tmrSave(w)->isActive());
            // the senior citizen's discount, on and off again
            g->setCurrentCell(1, frmManualComputation::Description);
            // The row number counts the heading, so 2 is I2. It had been given nothing before, so
            // the share comes from the item's amount: 1,000 less 20 percent is 800. The second
            // double click gives the full 1,000.
            emit g->rowDoubleClicked(2);
            QCOMPARE(g->TextMatrix(2, frmManualComputation::Allocation), QString("800"));
            emit g->rowDoubleClicked(2);
            QCOMPARE(g->TextMatrix(2, frmManualComputation::Allocation), QString("1000"));
            // 0 and Enter removes the item's row
            g->setCurrentCell(0, frmManualComputation::Allocation);
            txtPHICAmount(w)->setText(QStringLiteral("0"));
            QTest::keyClick(txtPHICAmount(w), Qt::Key_Return);
            // The list is empty although I2's cell shows 1000: the double clicks changed the grid
            // and wrote nothing, and Enter on I1 touched I1's row alone.
            QCOMPARE(soaRows("3001"), QStringList{});
            // a negative allocation is refused and writes nothing
            g->setTextMatrix(2, frmManualComputation::Allocation, QStringLiteral("-5"));
            cmdSave(w)->click();
            QCOMPARE(lastMessage(), QString("An allocation cannot be negative."));
            QCOMPARE(soaRows("3001"), QStringList{});
            // Auto Allocate gives every item its amount; Save writes them
            cmdAutoAllocate(w)->click();
            // Auto Allocate gives 300.00 and 1,000.00, which also replaces the -5 left in I2's
            // cell. Once saved, 5,000.00 less 1,300.00 leaves the 3,700.00 shown as allocatable.
            cmdSave(w)->click();
            QCOMPARE(soaRows("3001"), (QStringList{"RB/I1/L1 300.00", "RB/I2/L1 1000.00"}));
            QCOMPARE(lblAllocatableAmount(w)->text(), QString("3700.00"));
        });
        ui::screens().open(QStringLiteral("frmManualComputation"),
                           {{"IdNum", "3001"},
                            {"PackageID", "5"},
                            {"Package", "DENGUE FEVER"},
                            {"PackageAmount", QVariant::fromValue(Money::fromCentavos(500000))}});
    }

    // "Total:" follows every cell left; a click on the current allocation cell brings the entry box back
    void manualAllocationTotalAndClick() {
        dumpItem(QStringLiteral("3001"), QStringLiteral("RB"), QStringLiteral("I1"), 300);
        dumpItem(QStringLiteral("3001"), QStringLiteral("RB"), QStringLiteral("I2"), 1000);
        fixture::insert(QStringLiteral("Build_File.tbcoRevenueCode"),
                        {{"RevenueID", "RB"}, {"ItemName", "ROOM"}, {"LGRP", "1"}});
        ui::screens().script(QStringLiteral("frmManualComputation"), [&](QWidget*) {
            auto* w = screen<frmManualComputation>("frmManualComputation");
            ListGrid* g = grdManualAllocation(w);
            QCOMPARE(lblTotalAmount(w)->text(), QString("0.00"));
            g->setCurrentCell(0, frmManualComputation::Allocation);
            QVERIFY(!txtPHICAmount(w)->isHidden());
            // Ctrl+A selects what the box holds, so the digits typed next replace it and are not
            // added to it.
            QTest::keyClick(txtPHICAmount(w), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(txtPHICAmount(w), QStringLiteral("100"));
            QTest::keyClick(txtPHICAmount(w), Qt::Key_Down);
            // Down has moved from I1 in grid row 1 to I2 in row 2, and the box now edits I2.
            QCOMPARE(g->Row(), 2);
            QCOMPARE(lblTotalAmount(w)->text(), QString("100.00"));
            QCOMPARE(soaRows("3001"), QStringList{});  // a move writes nothing
            QTest::keyClick(txtPHICAmount(w), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(txtPHICAmount(w), QStringLiteral("50"));
            QTest::keyClick(txtPHICAmount(w), Qt::Key_Return);
            QVERIFY(txtPHICAmount(w)->isHidden());
            // The total is taken from the grid: I1's 100, which is not saved, and I2's 50 make
            // 150.00.
            QCOMPARE(lblTotalAmount(w)->text(), QString("150.00"));
            // the same cell clicked again
            const QRect cell = g->visualRect(g->model()->index(1, frmManualComputation::Allocation));
            // The model has no heading row, so its row 1 is grid row 2, the cell that is already
            // current. Clicking it changes no current cell, so the box has to come back on the
            // click itself. The event goes to the viewport because that is where an item view
            // receives its mouse events.
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cell.center());
            QCOMPARE(g->Row(), 2);
            QVERIFY(!txtPHICAmount(w)->isHidden());
            QCOMPARE(txtPHICAmount(w)->text(), QString("50"));
        });
        ui::screens().open(QStringLiteral("frmManualComputation"),
                           {{"IdNum", "3001"},
                            {"PackageID", "5"},
                            {"Package", "DENGUE FEVER"},
                            {"PackageAmount", QVariant::fromValue(Money::fromCentavos(500000))}});
        // I1's 100 was left with an arrow and the dialog ended without Save, so I2 alone has a
        // row.
        QCOMPARE(soaRows("3001"), QStringList{"RB/I2/L1 50.00"});
    }

    // Enter over the package amount: refused, the cell takes back the item's saved amount
    void anAllocationOverThePackageTakesBackTheSavedAmount() {
        dumpItem(QStringLiteral("3001"), QStringLiteral("RB"), QStringLiteral("I1"), 300);
        fixture::insert(QStringLiteral("Build_File.tbcoRevenueCode"),
                        {{"RevenueID", "RB"}, {"ItemName", "ROOM"}, {"LGRP", "1"}});
        // The earlier share of 40.00 is what the cell has to return to; a fall back to 0 or to the
        // 300.00 of the item would be told apart from it.
        fixture::insert(
            QStringLiteral("Medicare.tbMedSOA"),
            {{"IDNum", "3001"}, {"RevenueID", "RB"}, {"ItemID", "I1"}, {"LocationID", "L1"}, {"PHICAmount", 40}});
        ui::screens().script(QStringLiteral("frmManualComputation"), [&](QWidget*) {
            auto* w = screen<frmManualComputation>("frmManualComputation");
            ListGrid* g = grdManualAllocation(w);
            g->setCurrentCell(0, frmManualComputation::Allocation);
            QTest::keyClick(txtPHICAmount(w), Qt::Key_A, Qt::ControlModifier);
            // 150 is within the item's 300.00 but over the package's 100.00, so the cap at the
            // item's amount does not help and the entry is refused.
            QTest::keyClicks(txtPHICAmount(w), QStringLiteral("150"));
            QTest::keyClick(txtPHICAmount(w), Qt::Key_Return);
            QCOMPARE(scripted::recorder().shown.last().text, QString("Insufficient allocatable amount!"));
            QCOMPARE(scripted::recorder().shown.last().title, QString("MESSAGE"));
            QCOMPARE(scripted::recorder().shown.last().icon, ui::Icon::Information);
            // The grid is put back as well as the database: a cell still showing 150 would be
            // carried into the next Save.
            QCOMPARE(g->TextMatrix(1, frmManualComputation::Allocation), QString("40"));
        });
        // 10,000 centavos are a package of 100.00.
        ui::screens().open(QStringLiteral("frmManualComputation"),
                           {{"IdNum", "3001"},
                            {"PackageID", "5"},
                            {"Package", "DENGUE FEVER"},
                            {"PackageAmount", QVariant::fromValue(Money::fromCentavos(10000))}});
        QCOMPARE(soaRows("3001"), QStringList{"RB/I1/L1 40.00"});
    }

    // Runs the opening with both answers, since each leaves the dialog with another package name,
    // other shares and another amount to allocate.
    void aChangedPackageAsksToDropTheAllocations_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void aChangedPackageAsksToDropTheAllocations() {
        QFETCH(bool, yes);
        // The computation was saved with package 4 and the dialog is opened with package 5; this
        // difference is what brings the question.
        fixture::insert(QStringLiteral("Medicare.tbMedActual"),
                        {{"IDNum", "3001"}, {"UserID", kUser}, {"PackageID", "4"}});
        // Answering No shows the package saved before, whose name is not among the values passed
        // to open(), so it has to be found here.
        fixture::insert(QStringLiteral("Medicare.tbMedPackage"), {{"PackageID", "4"}, {"Package", "OLD PACKAGE"}});
        soa(QStringLiteral("3001"), QStringLiteral("RB"), QStringLiteral("I1"), 100);
        // Queued before open() because the question comes while the dialog opens, before any
        // script step could answer it.
        scripted::recorder().answers.enqueue(yes);
        // The script does nothing: the test is about the opening alone and reads the dialog
        // afterwards.
        ui::screens().script(QStringLiteral("frmManualComputation"), [](QWidget*) {});
        ui::screens().open(QStringLiteral("frmManualComputation"),
                           {{"IdNum", "3001"},
                            {"PackageID", "5"},
                            {"Package", "NEW PACKAGE"},
                            {"PackageAmount", QVariant::fromValue(Money::fromCentavos(90000))}});
        QCOMPARE(scripted::recorder().asked.size(), 1);
        QCOMPARE(scripted::recorder().asked[0].text,
                 QString("The type of package has been changed. Do you want to delete previous allocations?"));
        auto* w = screen<frmManualComputation>("frmManualComputation");
        QCOMPARE(lblPackageName(w)->text(), yes ? QString("NEW PACKAGE") : QString("OLD PACKAGE"));
        QCOMPARE(soaRows("3001").size(), yes ? 0 : 1);
        // Both answers start from the 900.00 passed in. Yes drops the earlier share and leaves all
        // of it; No keeps the share of 100.00 and leaves 800.00.
        QCOMPARE(lblAllocatableAmount(w)->text(), yes ? QString("900.00") : QString("800.00"));
    }

    // the re-validations of the allocation's Recompute and the distribution's Save leave the dialog's
    // claim-key box empty
    void theRevalidationsLeaveTheClaimKeyBoxEmpty() {
        g().IsAllowUserVerification = true;
        // A bare screen under the sign-in's name is enough here: the test needs the requests for
        // it to be recorded and its script to run, not its controls.
        ui::screens().registerScreen(QStringLiteral("frmTransaction_UserValidation"), [] {
            auto* d = new ui::Screen;
            d->setObjectName(QStringLiteral("frmTransaction_UserValidation"));
            return d;
        });
        // Setting UserValidated lets the action that asked for the sign-in go on, which the shares
        // checked after each dialog confirm.
        ui::screens().script(QStringLiteral("frmTransaction_UserValidation"),
                             [](QWidget*) { g().UserValidated = true; });  // a supervisor signs in
        // This client may save with part of the insurer's amount left, needed because the one item
        // of 400.00 cannot take up the 1,000.00 for drugs.
        g().ClientName = QStringLiteral("TUVO");
        fixture::insert(QStringLiteral("Medicare.tbMedActual"),
                        {{"IDNum", "3001"}, {"UserID", kUser}, {"MedDrug", 1000}});
        compensable(QStringLiteral("3001"), QStringLiteral("D1"), QStringLiteral("2"), 400);
        ui::screens().script(QStringLiteral("frmPHICAmountNew"), [](QWidget* w) {
            cmdDistribute(w)->click();
            // Answers the question about leaving the dialog that follows a successful save.
            scripted::recorder().answers.enqueue(true);
            cmdSave(w)->click();
        });
        ui::screens().open(QStringLiteral("frmPHICAmountNew"), {{"IdNum", "3001"}});
        // The share is there, so the save really went through the re-validation and did not stop
        // at it.
        QCOMPARE(soaRows("3001"), QStringList{"R2/D1/L1 400.00"});
        ui::screens().script(QStringLiteral("frmManualComputation"),
                             [](QWidget* w) { child::of<QPushButton>(w, "cmdRecompute")->click(); });
        ui::screens().open(QStringLiteral("frmManualComputation"),
                           {{"IdNum", "3001"},
                            {"PackageID", "5"},
                            {"Package", "DENGUE FEVER"},
                            {"PackageAmount", QVariant::fromValue(Money::fromCentavos(500000))}});
        // The manual allocation's Recompute drops the shares of the claim, here the one the
        // distribution has just saved.
        QCOMPARE(soaRows("3001"), QStringList{});
        QStringList asked;
        // requests() holds the openings of other screens as well, so they are filtered by name.
        // Remarks and claim key are joined with a bar, so an empty key shows as a text ending in
        // "|".
        for (const auto& r : ui::screens().requests())
            if (r.name == QLatin1String("frmTransaction_UserValidation"))
                asked << r.properties.value("Remarks").toString() + "|" + r.properties.value("IdNum").toString();
        QCOMPARE(asked, (QStringList{"Save PHIC Amount|", "Computation - Recompute|"}));
        // Takes the bare screen out of the host again, as this test alone registers it.
        ui::screens().unregisterScreen(QStringLiteral("frmTransaction_UserValidation"));
    }

    // ---- distribution of the insurer's amount

    void theDistributionIsGreedyInGridOrder() {
        fixture::insert(QStringLiteral("Medicare.tbMedActual"),
                        {{"IDNum", "3001"}, {"UserID", kUser}, {"MedDrug", 1000}, {"MedOthers", 250}, {"MedOR", 0}});
        // Each type has its own pool. The 1,000.00 for drugs gives D1 its 400.00 and D2 the
        // remaining 600.00 of its 700.00, and D3 gets nothing. The 250.00 for the others is used
        // up by L1, so L2 gets nothing.
        compensable(QStringLiteral("3001"), QStringLiteral("D1"), QStringLiteral("2"), 400);
        compensable(QStringLiteral("3001"), QStringLiteral("D2"), QStringLiteral("2"), 700);
        compensable(QStringLiteral("3001"), QStringLiteral("D3"), QStringLiteral("2"), 300);
        compensable(QStringLiteral("3001"), QStringLiteral("L1"), QStringLiteral("3"), 250);
        compensable(QStringLiteral("3001"), QStringLiteral("L2"), QStringLiteral("3"), 80);
        compensable(QStringLiteral("3001"), QStringLiteral("O1"), QStringLiteral("4"), 0);
        ui::screens().script(QStringLiteral("frmPHICAmountNew"), [](QWidget*) {
            auto* w = screen<frmPHICAmountNew>("frmPHICAmountNew");
            QCOMPARE(lblName(w)->text(), QString(" DELA CRUZ, JUAN P"));
            QCOMPARE(lblAdmDate(w)->text(), QString(" 03/01/2024"));
            QCOMPARE(lblDcrDate(w)->text(), QString(" 03/04/2024"));
            QVERIFY(OptSearch(w, 0)->isChecked());
            // For this client the option is shown checked but locked; for the client that may save
            // with amounts left it is enabled.
            QVERIFY(!OptSearch(w, 0)->isEnabled());
            // Distribute has to come first: Save is disabled until the shares are spread, and
            // afterwards the two buttons change places.
            QVERIFY(cmdDistribute(w)->isEnabled() && !cmdSave(w)->isEnabled());
            ListGrid* g = grdPHICAmount(w);
            QCOMPARE(column(g, frmPHICAmountNew::Type), (QStringList{"DRUGS", "DRUGS", "DRUGS", "XLO", "XLO", "OR"}));
            cmdDistribute(w)->click();
            // drugs 1,000.00 over 400, 700, 300; others 250.00 over 250 (in full) and 80; O.R. 0 over an item of 0
            QCOMPARE(column(g, frmPHICAmountNew::PHIC),
                     (QStringList{"400.00", "600.00", "0.00", "250.00", "0.00", "0.00"}));
            QVERIFY(!cmdDistribute(w)->isEnabled() && cmdSave(w)->isEnabled());
            // an edit leaves drugs short: Save refuses while the amount left shown is not 0
            g->setCurrentCell(1, frmPHICAmountNew::PHIC);
            // The amount left is that of the current row's type: 1,000.00 for drugs less 400.00,
            // 600.00 and 0.00.
            QCOMPARE(lblAmountLeft(w)->text(), QString("0.00"));
            txtEntry(w)->setText(QStringLiteral("1,500"));
            // The entry is read up to the comma, so "1,500" becomes 1. The drugs then add up to
            // 401.00, which leaves 599.00 of the 1,000.00.
            QTest::keyClick(txtEntry(w), Qt::Key_Return);
            QCOMPARE(g->TextMatrix(2, frmPHICAmountNew::PHIC), QString("1"));
            QCOMPARE(lblAmountLeft(w)->text(), QString("599.00"));
            QCOMPARE(g->Row(), 3);  // Enter moved on to the next row's share
            QCOMPARE(g->Col(), int(frmPHICAmountNew::PHIC));
            // Enter has moved on to D3, also a drug, so the 599.00 left is still the amount shown,
            // and that is what stops the save.
            cmdSave(w)->click();
            QCOMPARE(lastMessage(),
                     QString("Unable to save succesfully! Please distribute the remaining amount left!"));
            // Back to D2 to enter 600 again, which brings the amount left to 0.00 and lets the
            // next Save through.
            g->setCurrentCell(1, frmPHICAmountNew::PHIC);
            txtEntry(w)->setText(QStringLiteral("600"));
            QTest::keyClick(txtEntry(w), Qt::Key_Return);
            scripted::recorder().answers.enqueue(true);
            cmdSave(w)->click();
        });
        ui::screens().open(QStringLiteral("frmPHICAmountNew"), {{"IdNum", "3001"}});
        QCOMPARE(lastQuestion(), QString("Successfully saved! Do you want to exit?"));
        QCOMPARE(scripted::recorder().asked.last().title, QString("MESSAGE"));
        QCOMPARE(scripted::recorder().asked.last().icon, ui::Icon::None);
        // The items that got 0.00 are marked as distributed too, so isDistribute tells that the
        // claim was spread, not that an item received something.
        const db::Recordset rs =
            db::shared().query(QStringLiteral("SELECT Code, PHICAmount, isDistribute FROM Medicare.Medic_Compensable "
                                              "WHERE IDNum = '3001' ORDER BY Code"));
        QStringList saved;
        for (int i = 0; i < rs.rowCount(); ++i)
            saved << rs.at(i, 0).toString() + " " + fmt::plain(Money::fromVariant(rs.at(i, 1))) + " " +
                         rs.at(i, 2).toString();
        QCOMPARE(saved,
                 (QStringList{"D1 400.00 1", "D2 600.00 1", "D3 0.00 1", "L1 250.00 1", "L2 0.00 1", "O1 0.00 1"}));
        // the statement-of-account rows rebuilt from the items given an amount
        QCOMPARE(soaRows("3001"), (QStringList{"R2/D1/L1 400.00", "R2/D2/L1 600.00", "R3/L1/L1 250.00"}));
    }

    void partsThreeAndFourByTheDistribution_data() {
        QTest::addColumn<QString>("client");
        QTest::addColumn<bool>("distributeSlashing");
        QTest::addColumn<bool>("distributed");
        QTest::addColumn<int>("report");
        QTest::newRow("switch off") << "TEST" << false << true << 2;
        // Report 61 needs all three together: the switch on, a distribution saved before, and a
        // client without the exception. Each other row changes one of them and gets report 2.
        QTest::newRow("distributed before") << "TEST" << true << true << 61;
        QTest::newRow("not distributed") << "TEST" << true << false << 2;
        QTest::newRow("TANOK") << "TANOK" << true << true << 2;
    }
    void partsThreeAndFourByTheDistribution() {
        QFETCH(QString, client);
        QFETCH(bool, distributeSlashing);
        QFETCH(bool, distributed);
        QFETCH(int, report);
        g().ClientName = client;
        g().isAllowDistributeSlashing = distributeSlashing;
        // 100.00 for drugs and 900.00 for room and board make the 1,000.00 expected as
        // TotalDeduction; room and board counts there although no item of that type is seeded.
        fixture::insert(QStringLiteral("Medicare.tbMedActual"),
                        {{"IDNum", "3001"}, {"UserID", kUser}, {"MedDrug", 100}, {"MedRoomBoard", 900}});
        // Inserted directly, not through compensable(), because the mark for a saved distribution
        // has to vary with the row. The item takes up the whole 100.00 for drugs when distributed
        // and only 50.00 when not.
        fixture::insert(QStringLiteral("Medicare.Medic_Compensable"), {{"IDNum", "3001"},
                                                                       {"Code", "D1"},
                                                                       {"RevenueID", "R2"},
                                                                       {"LocationID", "L1"},
                                                                       {"Position", "2"},
                                                                       {"isCompensable", 0},
                                                                       {"Amount", distributed ? 100 : 50},
                                                                       {"PHICAmount", 0},
                                                                       {"isDistribute", distributed ? 1 : 0}});
        ui::screens().script(QStringLiteral("frmPHICAmountNew"), [](QWidget*) {
            auto* w = screen<frmPHICAmountNew>("frmPHICAmountNew");
            // not distributed before: the item of 50.00 leaves 50.00 of the drugs, shown once its
            // share is entered, so the save refuses
            if (cmdDistribute(w)->isEnabled()) {
                cmdDistribute(w)->click();
                // The amount left is shown for the cell entered, so without this step the 50.00
                // not taken up would not be on the label that Save checks.
                grdPHICAmount(w)->setCurrentCell(0, frmPHICAmountNew::PHIC);
            }
            // The answer No is there for the question that a successful save asks about leaving
            // the dialog.
            scripted::recorder().answers.enqueue(false);
            cmdPart34(w)->click();
        });
        ui::screens().open(QStringLiteral("frmPHICAmountNew"), {{"IdNum", "3001"}});
        // The report viewer has to be the last screen requested, so its properties are read from
        // the end of the list.
        const ui::ScreenRequest& view = ui::screens().requests().last();
        QCOMPARE(view.name, QString("frmView"));
        QCOMPARE(view.properties.value("WhatReport").toInt(), report);
        QCOMPARE(view.properties.value("TotalDeduction").toString(), QString("1,000.00"));
        QCOMPARE(view.properties.value("PatientName").toString(), QString("DELA CRUZ, JUAN P"));
    }

    void theClientThatDistributesFreelySavesWithAmountsLeft() {
        g().ClientName = QStringLiteral("TUVO");
        fixture::insert(QStringLiteral("Medicare.tbMedActual"),
                        {{"IDNum", "3001"}, {"UserID", kUser}, {"MedDrug", 1000}});
        // The item takes 400.00 of the 1,000.00, so 600.00 stays undistributed. For this client
        // the save goes through all the same and stores the 400.00.
        compensable(QStringLiteral("3001"), QStringLiteral("D1"), QStringLiteral("2"), 400);
        ui::screens().script(QStringLiteral("frmPHICAmountNew"), [](QWidget*) {
            auto* w = screen<frmPHICAmountNew>("frmPHICAmountNew");
            QVERIFY(OptSearch(w, 0)->isEnabled());
            cmdDistribute(w)->click();
            scripted::recorder().answers.enqueue(true);
            cmdSave(w)->click();
        });
        ui::screens().open(QStringLiteral("frmPHICAmountNew"), {{"IdNum", "3001"}});
        QCOMPARE(soaRows("3001"), QStringList{"R2/D1/L1 400.00"});
    }

    // the arrows move the current cell, Esc does nothing, and Save looks only at the amount left
    // shown for the last cell entered
    void theEntryBoxKeysAndTheAmountLeftSaveChecks() {
        // The items take up both pools exactly, 400.00 and 100.00 of the 500.00 for drugs and
        // 100.00 of the 100.00 for the others, so any amount left later comes from the entries
        // made here.
        fixture::insert(QStringLiteral("Medicare.tbMedActual"),
                        {{"IDNum", "3001"}, {"UserID", kUser}, {"MedDrug", 500}, {"MedOthers", 100}});
        compensable(QStringLiteral("3001"), QStringLiteral("D1"), QStringLiteral("2"), 400);
        compensable(QStringLiteral("3001"), QStringLiteral("D2"), QStringLiteral("2"), 100);
        compensable(QStringLiteral("3001"), QStringLiteral("L1"), QStringLiteral("3"), 100);
        ui::screens().script(QStringLiteral("frmPHICAmountNew"), [](QWidget*) {
            auto* w = screen<frmPHICAmountNew>("frmPHICAmountNew");
            ListGrid* g = grdPHICAmount(w);
            QLineEdit* box = txtEntry(w);
            cmdDistribute(w)->click();
            g->setCurrentCell(0, frmPHICAmountNew::PHIC);
            // Remembered while the box stands over the first share, to show that a move to another
            // column does not take the box along.
            const QRect over = box->geometry();
            QVERIFY(box->isVisible());
            // This 350 must never reach the grid: Left moves off the share's column before Enter,
            // and the share read below is still 400.00.
            box->setText(QStringLiteral("350"));
            // Left and Right move the current column; the box stays where it stands
            QTest::keyClick(box, Qt::Key_Left);
            QCOMPARE(g->Col(), int(frmPHICAmountNew::PHIC) - 1);
            QCOMPARE(box->geometry(), over);
            QVERIFY(box->isVisible());
            // Enter in a locked column writes nothing and goes to the PHIC cell to its right
            QTest::keyClick(box, Qt::Key_Return);
            QCOMPARE(g->TextMatrix(1, frmPHICAmountNew::PHIC), QString("400.00"));
            QCOMPARE(g->Row(), 1);
            QCOMPARE(g->Col(), int(frmPHICAmountNew::PHIC));
            QTest::keyClick(box, Qt::Key_Right);
            QTest::keyClick(box, Qt::Key_Right);
            QTest::keyClick(box, Qt::Key_Right);  // already at the last column
            // Location is two columns to the right of PHIC, so the first two presses reach it and
            // the third has nowhere to go.
            QCOMPARE(g->Col(), int(frmPHICAmountNew::Location));
            QCOMPARE(box->geometry(), over);
            // none to the right: the PHIC cell of the next row
            QTest::keyClick(box, Qt::Key_Return);
            // From the last column of row 1, Enter has no share to its right and goes down to D2,
            // in row 2.
            QCOMPARE(g->Row(), 2);
            QCOMPARE(g->Col(), int(frmPHICAmountNew::PHIC));
            // Esc does nothing: the window stays, the text typed stays
            box->setText(QStringLiteral("7"));
            QTest::keyClick(box, Qt::Key_Escape);
            QVERIFY(w->isVisible());
            QCOMPARE(box->text(), QString("7"));
            // drugs short by 50.00, shown once a drugs cell is entered again: refused
            box->setText(QStringLiteral("50"));
            // D2 drops from 100 to 50 and the cell moves on to L1. The amount left now shown would
            // be that of the others, so the next step goes back up to a drug.
            QTest::keyClick(box, Qt::Key_Return);
            QCOMPARE(g->Row(), 3);
            QTest::keyClick(box, Qt::Key_Up);
            QCOMPARE(g->Row(), 2);
            QCOMPARE(g->TextMatrix(2, frmPHICAmountNew::PHIC), QString("50"));
            // 500.00 less 400.00 and 50.00. The arrow alone refreshed the amount; nothing was
            // typed in this cell again.
            QCOMPARE(lblAmountLeft(w)->text(), QString("50.00"));
            cmdSave(w)->click();
            QCOMPARE(lastMessage(),
                     QString("Unable to save succesfully! Please distribute the remaining amount left!"));
            // A refused save does not ask about leaving the dialog, so no answer was queued for
            // it.
            QVERIFY(scripted::recorder().asked.isEmpty());
            // the last cell entered is of the others, with nothing left: saved, drugs short as they are
            QTest::keyClick(box, Qt::Key_Down);
            QCOMPARE(g->Row(), 3);
            // For L1, 100.00 less 100.00 leaves nothing. The drugs are still short by 50.00, but
            // Save looks at this label alone.
            QCOMPARE(lblAmountLeft(w)->text(), QString("0.00"));
            scripted::recorder().answers.enqueue(true);
            cmdSave(w)->click();
        });
        ui::screens().open(QStringLiteral("frmPHICAmountNew"), {{"IdNum", "3001"}});
        QCOMPARE(lastQuestion(), QString("Successfully saved! Do you want to exit?"));
        // The drugs add up to 450.00 of their 500.00: the shares are stored as entered and nothing
        // is topped up.
        QCOMPARE(soaRows("3001"), (QStringList{"R2/D1/L1 400.00", "R2/D2/L1 50.00", "R3/L1/L1 100.00"}));
    }

    // The dialog must compare the items with what it read at opening before it writes, so that a
    // distribution saved in between is not lost.
    void aDistributionChangedMeanwhileIsNotOverwritten() {
        fixture::insert(QStringLiteral("Medicare.tbMedActual"),
                        {{"IDNum", "3001"}, {"UserID", kUser}, {"MedDrug", 400}});
        compensable(QStringLiteral("3001"), QStringLiteral("D1"), QStringLiteral("2"), 400);
        ui::screens().script(QStringLiteral("frmPHICAmountNew"), [](QWidget*) {
            auto* w = screen<frmPHICAmountNew>("frmPHICAmountNew");
            cmdDistribute(w)->click();
            // another workstation saves its distribution of the claim first
            db::shared().execute(QStringLiteral(
                "UPDATE Medicare.Medic_Compensable SET PHICAmount = 150, isDistribute = 1 WHERE IDNum = '3001'"));
            cmdSave(w)->click();
            QVERIFY(lastMessage().startsWith("The items of claim 3001 were changed at another workstation"));
        });
        ui::screens().open(QStringLiteral("frmPHICAmountNew"), {{"IdNum", "3001"}});
        // The other workstation's 150.00 is still there, not the 400.00 this dialog had spread.
        QCOMPARE(db::shared()
                     .query(QStringLiteral("SELECT PHICAmount FROM Medicare.Medic_Compensable WHERE IDNum = '3001'"))
                     .money("PHICAmount"),
                 Money::fromCentavos(15000));
        // The refusal covers the whole save: the statement-of-account rows are not built from the
        // rejected shares either.
        QCOMPARE(soaRows("3001"), QStringList{});
    }

    // ---- the statement-of-account footnote, as the statement of account (report 21) opens it

    void theFootnoteIsStoredAndReadBack() {
        // 3001 and 3002 get a row that can hold a footnote; 3003, used at the end, is left without
        // one on purpose.
        for (const char* key : {"3001", "3002"})
            fixture::insert(QStringLiteral("Medicare.tbMedPatient"), {{"IDNum", key}, {"HospNum", "H-1"}});
        // The line break is part of the test: it has to come back unchanged from the text box, the
        // result and the database.
        const QString note = QStringLiteral("Please settle at the cashier's.\nThank you.");
        ui::screens().script(QStringLiteral("frmMedSOAFooter"), [&](QWidget*) {
            auto* w = screen<frmMedSOAFooter>("frmMedSOAFooter");
            QCOMPARE(txtFootNotes(w)->toPlainText(), QString());
            txtFootNotes(w)->setPlainText(note);
            cmdOK(w)->click();
        });
        ui::screens().open(QStringLiteral("frmMedSOAFooter"), {{"IdNum", "3001"}});
        // The caller gets the text through this property after the dialog has closed, so it is
        // checked apart from the stored column.
        QCOMPARE(ui::screens().property(QStringLiteral("frmMedSOAFooter"), "Footer").toString(), note);
        QCOMPARE(db::shared()
                     .query(QStringLiteral("SELECT SOAFooter FROM Medicare.tbMedPatient WHERE IDNum = '3001'"))
                     .text("SOAFooter"),
                 note);
        // read back; edits closed by the close box are not kept
        ui::screens().script(QStringLiteral("frmMedSOAFooter"), [&](QWidget*) {
            auto* w = screen<frmMedSOAFooter>("frmMedSOAFooter");
            QCOMPARE(txtFootNotes(w)->toPlainText(), note);
            txtFootNotes(w)->setPlainText(QStringLiteral("DRAFT"));
            w->close();
        });
        ui::screens().open(QStringLiteral("frmMedSOAFooter"), {{"IdNum", "3001"}});
        // Closing without OK has to hand over the stored note and not the draft, since the
        // statement prints what this property holds.
        QCOMPARE(ui::screens().property(QStringLiteral("frmMedSOAFooter"), "Footer").toString(), note);
        // another claim, and a claim without a row, start empty
        for (const char* key : {"3002", "3003"}) {
            ui::screens().script(QStringLiteral("frmMedSOAFooter"), [](QWidget*) {
                QCOMPARE(txtFootNotes(screen<frmMedSOAFooter>("frmMedSOAFooter"))->toPlainText(), QString());
            });
            ui::screens().open(QStringLiteral("frmMedSOAFooter"), {{"IdNum", key}});
            // The result is checked as well as the box: a property kept from claim 3001 would put
            // its footnote on another claim's statement.
            QCOMPARE(ui::screens().property(QStringLiteral("frmMedSOAFooter"), "Footer").toString(), QString());
        }
    }

    void aFootnoteChangedMeanwhileIsNotOverwritten() {
        fixture::insert(QStringLiteral("Medicare.tbMedPatient"),
                        {{"IDNum", "3001"}, {"HospNum", "H-1"}, {"SOAFooter", "FIRST"}});
        // The dialog has already read "FIRST" when the script starts, so the update in the script
        // plays the part of a second workstation.
        ui::screens().script(QStringLiteral("frmMedSOAFooter"), [](QWidget*) {
            db::shared().execute(
                QStringLiteral("UPDATE Medicare.tbMedPatient SET SOAFooter = 'OTHER' WHERE IDNum = '3001'"));
            auto* w = screen<frmMedSOAFooter>("frmMedSOAFooter");
            txtFootNotes(w)->setPlainText(QStringLiteral("MINE"));
            // OK finds "OTHER" where it had read "FIRST" and must refuse, leaving the database as
            // the other workstation wrote it.
            cmdOK(w)->click();
        });
        ui::screens().open(QStringLiteral("frmMedSOAFooter"), {{"IdNum", "3001"}});
        QVERIFY(lastMessage().startsWith("The footnote of claim 3001 was changed at another workstation"));
        QCOMPARE(db::shared()
                     .query(QStringLiteral("SELECT SOAFooter FROM Medicare.tbMedPatient WHERE IDNum = '3001'"))
                     .text("SOAFooter"),
                 QString("OTHER"));
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the file moc
// makes from it has to be included after the class, at the very end.
PHIC_TEST(tst_ComputationDialogs)

#include "tst_ComputationDialogs.moc"
