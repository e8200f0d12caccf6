// The all-case-rates screens as a clerk drives them, opened through the screen host: a warning of the
// opening answered No, the senior discount of the claim's own charges, the visit's manual allocation,
// its statement of charges and Parts III and IV, and an amount handed to a dialog as a number.
#include "Child.h"
#include "ComputationTest.h"
#include "Connection.h"
#include "Fixture.h"
#include "Formats.h"
#include "Globals.h"
#include "GridEntry.h"
#include "ScreenHost.h"
#include "Scripted.h"
#include "TestMain.h"
#include "frmManualComputation.h"
#include "frmMedComputationACR.h"
#include "frmMedComputationOPACR.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace {

using computationtest::column;
using computationtest::kUser;

// This name is both what the host opens and what the tests compare their screen column with to
// decide whether to prepare an admission or a visit with a bill. Both screens are handled as
// frmMedComputationACR, so the visit's screen has to stay a subclass of it, or the drivers below
// would get a null pointer.
const QString kInPatient = QStringLiteral("frmMedComputationACR");
const QString kVisit = QStringLiteral("frmMedComputationOPACR");

/// The case-rate search as the screens meet it: it closes without a pick.
class SearchStandIn : public ui::Screen {
    Q_OBJECT
    Q_PROPERTY(QString strCase MEMBER strCase)
    Q_PROPERTY(QString strPatType MEMBER strPatType)
    Q_PROPERTY(QString txtOld MEMBER txtOld)
    Q_PROPERTY(QString ICDRVSCode MEMBER ICDRVSCode)
public:
    // Storage behind the MEMBER properties above, which let a value set by property name land in a
    // declared member. None of the tests reads them back.
    QString strCase, strPatType, txtOld, ICDRVSCode;
};

/// Opens the screen for the claim through the host, the program's way, running `drive` while it is shown;
/// answers whether it was shown at all.
bool openAndDrive(const QString& screen, const QString& key, const std::function<void(frmMedComputationACR*)>& drive) {
    // Stays false unless the host runs the script, which is how a refused opening shows in the
    // result. The answer is right only because the script has run by the time open() returns.
    bool shown = false;
    ui::screens().script(screen, [&](QWidget* w) {
        shown = true;
        // The cast gives null for a screen of another class, and the drivers use the pointer
        // without testing it.
        drive(qobject_cast<frmMedComputationACR*>(w));
    });
    ui::screens().open(screen, {{QStringLiteral("IdNum"), key}});
    // The scripted function refers to the local flag and to the caller's driver, so it must not
    // stay registered after this function returns.
    ui::screens().unscript(screen);
    return shown;
}

/// 54 days of confinement of the patient H-1 this year (an admission of its own).
void fiftyFourDaysThisYear() {
    // The year is the machine's and not the 2014 that init puts in ServerDate. January 2 to
    // February 25, both at 8:00, is 31 + 23 = 54 whole days, and as the stay ends before any
    // February 29 the count is the same in leap years.
    const int year = QDate::currentDate().year();
    fixture::admission(QStringLiteral("9001"), QStringLiteral("H-1"), QDateTime(QDate(year, 1, 2), QTime(8, 0)),
                       QDateTime(QDate(year, 2, 25), QTime(8, 0)));
}

/// A compensable item of the claim's slashing work rows.
void dumpItem(const QString& key, const QString& revenue, const QString& code, double amount) {
    // The reference number is built from the code, so I1 gives R-I1 and items with different codes
    // never share one. The quantity is fixed at 1, which makes the amount the whole value of the
    // item. Rows are only added, so a test calls this once for each item and the claim's total is
    // the sum of the calls.
    fixture::insert(QStringLiteral("Medicare.Medic_DumpCompensable"), {{"IDNum", key},
                                                                       {"UserID", kUser},
                                                                       {"Code", code},
                                                                       {"RevenueID", revenue},
                                                                       {"RefNum", "R-" + code},
                                                                       {"LocationID", "L1"},
                                                                       {"Description", "ITEM " + code},
                                                                       {"Quantity", 1},
                                                                       {"Amount", amount},
                                                                       {"Position", "2"},
                                                                       {"isCompensable", 0}});
}

int rowsOf(const QString& table) {
    // The table name is pasted into the statement because a placeholder cannot stand for a table,
    // so callers should pass literal names only. The count covers all claims and users, so an
    // expected 0 or 1 means something only if the table was empty when the test began.
    return db::shared().query(QStringLiteral("SELECT * FROM %1").arg(table)).rowCount();
}

}  // namespace

// Each test writes its rows first, opens a screen through the host, acts on it inside a lambda
// while it is shown, and compares afterwards. Cell texts needed after closing are copied to local
// variables by the lambda. Qt Test runs init before each test function and again before each data
// row, and feeds a test from the slot of the same name ending in _data. A failed QVERIFY or
// QCOMPARE inside a lambda normally leaves only that lambda, while the test goes on with the
// failure recorded.
class tst_ComputationACRClerk : public QObject {
    Q_OBJECT
private slots:
    void init() {
        computationtest::setUp();
        // Replaces the case-rate search by name, so a click on a search button neither waits for a
        // user nor brings back a case rate. Tests that need a case rate call computationtest::pick
        // instead.
        ui::screens().registerScreen(QStringLiteral("frmLookUp"), [] {
            auto* s = new SearchStandIn;
            s->setObjectName(QStringLiteral("frmLookUp"));
            return s;
        });
        // A fixed server date keeps the results the same whatever day the tests run. The claims
        // under test are dated March to June 2014, so they all lie before it.
        g().ServerDate = QDateTime(QDate(2014, 6, 30), QTime(10, 0));
    }

    // ---- the opening's warnings

    void aWarningAnsweredNoClosesTheScreen_data() {
        // Column names and types must match the QFETCH lines of the test, as Qt Test looks them up
        // by name while it runs.
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("goOn");
        QTest::addColumn<QString>("warning");
        // Compared as a whole with the recorded question, so the missing space after the colon and
        // the line break are part of the expectation.
        const QString consumed = QStringLiteral(
            "Warning:Patient already consumed the maximum of 45 days in a year for PhilHealth.\nDo you wish to "
            "continue?");
        QTest::newRow("admission, No") << kInPatient << "1001" << false << consumed;
        QTest::newRow("admission, Yes") << kInPatient << "1001" << true << consumed;
        QTest::newRow("visit, No") << kVisit << "1001B" << false << consumed;
        QTest::newRow("visit, Yes") << kVisit << "1001B" << true << consumed;
    }
    void aWarningAnsweredNoClosesTheScreen() {
        QFETCH(QString, screen);
        QFETCH(QString, key);
        QFETCH(bool, goOn);
        QFETCH(QString, warning);
        fiftyFourDaysThisYear();
        // The claim itself lies in 2014, apart from the 54 days of the current year. The 45 days
        // are exceeded by the other admission alone.
        if (screen == kInPatient)
            fixture::admission(key, QStringLiteral("H-1"), QDateTime(QDate(2014, 3, 1), QTime(8, 0)));
        else
            computationtest::visitWithBill(key, QDateTime(QDate(2014, 3, 10), QTime(9, 0)));
        // Cleared after the rows are written and just before the opening, so that the first
        // recorded question is the opening's own.
        scripted::recorder().clear();
        // Three equal answers are queued because a Yes run may be asked again before it has
        // closed. A No run must use up just one, which is checked below.
        for (int i = 0; i < 3; ++i) scripted::recorder().answers.enqueue(goOn);
        const bool shown = openAndDrive(screen, key, [](frmMedComputationACR*) {});
        // Yes lets the opening reach the script, No ends it before that, so the flag has to equal
        // the answer.
        QCOMPARE(shown, goOn);
        // The screen is looked up again after it has closed, so this relies on the host still
        // holding it. The pointer is used without a null check.
        auto* w = qobject_cast<frmMedComputationACR*>(ui::screens().screen(screen));
        QVERIFY(!w->isVisible());
        QVERIFY(!w->SavedEntry());
        // No asks nothing more: neither a further warning nor the exit question
        QCOMPARE(scripted::recorder().asked.first().text, warning);
        if (!goOn) {
            // Counts all questions since the clear. Two answers are still queued, so a second
            // question would get its answer and show up here as a count of 2.
            QCOMPARE(scripted::recorder().asked.size(), 1);
            QVERIFY(!w->unloadedWhileLoading());  // closed once shown, not while it loaded
        }
        // and writes nothing: no audit line, no computation
        QCOMPARE(rowsOf(QStringLiteral("Medicare.tbMedLogs")), 0);
        // Checked in the Yes rows as well: opening the screen and closing it without pressing a
        // button must not save a computation either.
        QCOMPARE(rowsOf(QStringLiteral("Medicare.tbMedActual")), 0);
    }

    // ---- the senior discount

    void theSeniorDiscountTakesThisClaimsCharges() {
        // Turns the discount on for the test. The patient below, born in January 1940, is 74 at
        // the server date and past 60 at any later one.
        g().isAlloSeniorDiscountPhic = true;
        fixture::patient(QStringLiteral("H-2"), QStringLiteral("SANTOS"), QStringLiteral("PEDRO"), QStringLiteral("L"),
                         QStringLiteral("M"), QDate(1940, 1, 15));
        // another claim opened first: its charges are what the shared charges object last held
        fixture::admission(QStringLiteral("1001"), QStringLiteral("H-1"), QDateTime(QDate(2014, 3, 1), QTime(8, 0)),
                           QDateTime(QDate(2014, 3, 5), QTime(8, 0)));
        // These amounts differ from the second claim's on purpose of the check: if the discount
        // took them instead, column 1 would read 320.00, 240.00, 160.00 and 80.00.
        computationtest::charges(QStringLiteral("1001"), {"400.00", "300.00", "200.00", "100.00"});
        // Nothing is pressed here, since the opening alone loads the charges. It has to come
        // before the senior's claim is opened, or there would be no earlier charges to mix up.
        QVERIFY(openAndDrive(kInPatient, QStringLiteral("1001"), [](frmMedComputationACR*) {}));
        // the senior's claim, with a saved computation: the opening shows the saved actuals
        fixture::admission(QStringLiteral("1002"), QStringLiteral("H-2"), QDateTime(QDate(2014, 4, 1), QTime(8, 0)),
                           QDateTime(QDate(2014, 4, 5), QTime(8, 0)));
        computationtest::charges(QStringLiteral("1002"), {"1000.00", "500.00", "250.00", "50.00"});
        // The saved actuals equal the claim's full charges, so the opening shows undiscounted
        // figures and the lower ones read later can only come from the click.
        fixture::insert(QStringLiteral("Medicare.tbMedActual"), {{"IDNum", "1002"},
                                                                 {"UserID", kUser},
                                                                 {"ActualRoomBoard", 1000},
                                                                 {"ActualDrug", 500},
                                                                 {"ActualOthers", 250},
                                                                 {"ActualOR", 50}});
        QStringList actualHB;
        QVERIFY(openAndDrive(kInPatient, QStringLiteral("1002"), [&](frmMedComputationACR* w) {
            // Makes sure that the patient counts as a senior. Without this a wrong age would look
            // like a missing discount further down.
            QVERIFY(fmt::leadingNumber(child::of<QLabel>(w, "lblPatInfo", 5)->text()) >= 60);
            // The search closes without a pick, so the change in column 1 comes from the click
            // itself and not from a chosen case rate.
            child::of<QPushButton>(w, "cmdLookPackage", 0)->click();
            actualHB = column(child::of<GridEntry>(w, "geCompute"), 1);
        }));
        // this claim's charges less 20 %: 800.00, 400.00, 200.00, 40.00, total 1440
        QCOMPARE(actualHB, (QStringList{"800.00", "400.00", "200.00", "40.00", "1440"}));
    }

    // ---- the visit's manual allocation (ZUH)

    void theVisitsManualAllocationIncludesDrugs() {
        // The client's name selects the behavior under test, so it is set before the screen opens.
        g().ClientName = QStringLiteral("ZUH");
        computationtest::visitWithBill(QStringLiteral("1003B"), QDateTime(QDate(2014, 3, 10), QTime(9, 0)));
        // The case rate has to be on file before it is picked. The last figure, 1800, is the one
        // handed to pick() below.
        computationtest::caseRate(QStringLiteral("A09"), QStringLiteral("8"), QStringLiteral("DIARRHEA"), 6000, 1800);
        // the visit's compensable items, room and board among them: 250 + 150 + 50 + 60 = 510
        dumpItem(QStringLiteral("1003B"), QStringLiteral("DR"), QStringLiteral("I1"), 250);
        dumpItem(QStringLiteral("1003B"), QStringLiteral("LB"), QStringLiteral("I2"), 150);
        dumpItem(QStringLiteral("1003B"), QStringLiteral("OR"), QStringLiteral("I3"), 50);
        dumpItem(QStringLiteral("1003B"), QStringLiteral("RA"), QStringLiteral("I4"), 60);
        // An empty script is enough, as the test needs the dialog to open and close but not to
        // change anything. It refers to no local variable, so it may stay registered after the
        // test ends.
        ui::screens().script(QStringLiteral("frmManualComputation"), [](QWidget*) {});
        QStringList philHealth, actual;
        QVERIFY(openAndDrive(kVisit, QStringLiteral("1003B"), [&](frmMedComputationACR* w) {
            computationtest::pick(w, 0, QStringLiteral("8"), QStringLiteral("A09"), QStringLiteral("DIARRHEA"), 1800,
                                  1);
            // A click on a disabled button does nothing in Qt, so its state is checked first;
            // otherwise the failure would appear only as wrong figures in the grid.
            QVERIFY(child::of<QPushButton>(w, "cmdManual")->isEnabled());
            child::of<QPushButton>(w, "cmdManual")->click();
            // Columns 2 and 4 of the visit's grid are Philhealth and Actual. They are read while
            // the screen is still shown, after the click has filled them.
            philHealth = column(child::of<GridEntry>(w, "geCompute"), 2);
            actual = column(child::of<GridEntry>(w, "geCompute"), 4);
        }));
        QVERIFY(computationtest::opened(QStringLiteral("frmManualComputation")));
        // 510 over the charges 300, 200, 100 (parts 0.50, 0.33, 0.17): 255.00, 168.30, 86.70
        QCOMPARE(philHealth, (QStringList{"255.00", "168.30", "86.70", "510.00"}));
        // The parts are rounded to two decimals before they are multiplied: 200 of 600 becomes
        // 0.33 and gives 168.30, where an exact third of 510 would give 170.00. Rounded, 0.50 +
        // 0.33 + 0.17 is still 1, so the total stays 510.00. The total row of this column is left
        // out of the comparison.
        QCOMPARE(actual.mid(0, 3), (QStringList{"255.00", "168.30", "86.70"}));
    }

    // ---- the visit's prints

    void theVisitPrintsItsOwnChargesAndRoom() {
        computationtest::visitWithBill(QStringLiteral("1004B"), QDateTime(QDate(2014, 3, 10), QTime(9, 0)));
        computationtest::caseRate(QStringLiteral("A09"), QStringLiteral("8"), QStringLiteral("DIARRHEA"), 6000, 1800);
        computationtest::caseRate(QStringLiteral("J18"), QStringLiteral("7"), QStringLiteral("PNEUMONIA"), 15000, 4500,
                                  50);
        // Drops earlier requests, so that the loop after the opening sees only what this screen
        // asked for.
        ui::screens().clearRequests();
        QVERIFY(openAndDrive(kVisit, QStringLiteral("1004B"), [](frmMedComputationACR* w) {
            child::of<QPushButton>(w, "cmdCharges")->click();
            // The click writes the statement's rows to the report table, and they are read back at
            // once, narrowed to this claim and user so that other rows cannot add to the sum.
            const db::Recordset rs = db::shared().query(
                QStringLiteral("SELECT SUM(Amount) AS Total, COUNT(*) AS Lines FROM REPORTS.rpt_Charges "
                               "WHERE IDNum = ? AND UserID = ?"),
                {QStringLiteral("1004B"), kUser});
            QCOMPARE(rs.integer("Lines"), 3);
            // The amount is given in centavos: 300 + 200 + 100 = 600.00, which is 60000.
            QCOMPARE(rs.money("Total"), Money::fromCentavos(60000));
            child::of<QPushButton>(w, "cmdTentative")->click();
            // both case rates, as the searches pick them (Part 3 and 4 is enabled by the first pick)
            computationtest::pick(w, 0, QStringLiteral("8"), QStringLiteral("A09"), QStringLiteral("DIARRHEA"), 1800,
                                  1);
            // The second case rate goes in at 2250, half of the 4500 it was put on file with, in
            // line with the 50 given there.
            computationtest::pick(w, 1, QStringLiteral("7"), QStringLiteral("J18"), QStringLiteral("PNEUMONIA"), 2250,
                                  1);
            // The print button must have been enabled by the picks, as a click on it while
            // disabled would request no report and shorten the list below.
            QVERIFY(child::of<QPushButton>(w, "cmdPrint34")->isEnabled());
            child::of<QPushButton>(w, "cmdPrint34")->click();
        }));
        QStringList rooms;
        QList<int> reports;
        // Keeps only the report views that carry a RoomID, in the order they were requested. Three
        // print buttons are clicked, but two such requests are expected, so a view without a room
        // is passed over.
        for (const ui::ScreenRequest& r : ui::screens().requests())
            if (r.name == QLatin1String("frmView") && r.properties.contains(QStringLiteral("RoomID"))) {
                reports << r.properties.value(QStringLiteral("WhatReport")).toInt();
                rooms << r.properties.value(QStringLiteral("RoomID")).toString();
            }
        // Both the numbers and their order count. On failure the recorded message texts are
        // printed, since a message shown instead of a report is the likeliest clue.
        QVERIFY2(reports == (QList<int>{44, 73}), qPrintable(scripted::recorder().texts().join(QLatin1Char('|'))));
        QCOMPARE(rooms, (QStringList{"OPD", "OPD"}));
    }

    // ---- an amount handed as a number

    void theManualAllocationTakesItsAmountAsANumber() {
        // The claim gets an item only, with neither an admission nor a visit, because the dialog
        // is opened directly and not from a computation screen.
        dumpItem(QStringLiteral("3001"), QStringLiteral("DR"), QStringLiteral("I1"), 300);
        QString allocatable;
        // The label is read while the dialog is shown. If the dialog never opened, the text would
        // stay empty and the comparison at the end would fail.
        ui::screens().script(QStringLiteral("frmManualComputation"),
                             [&](QWidget* w) { allocatable = child::of<QLabel>(w, "lblAllocatableAmount")->text(); });
        ui::screens().open(QStringLiteral("frmManualComputation"), {{"IdNum", "3001"},
                                                                    {"PackageID", "5"},
                                                                    {"Package", "DENGUE FEVER"},
                                                                    {"PackageAmount", 5000.0},
                                                                    {"PatientType", "OUTPATIENT"}});
        // The number 5000.0 has to come out as text with two decimals. The claim's item of 300 is
        // not taken off it.
        QCOMPARE(allocatable, QString("5000.00"));
    }

    // ---- the visit's own steps

    void aCreditMemoMarksOnlyTheAdmissionLate_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("late");
        // The same billing line, saved computation and credit memo go in for both rows, so the
        // kind of claim alone decides the result.
        QTest::newRow("admission") << kInPatient << "1008" << true;
        QTest::newRow("visit") << kVisit << "1008B" << false;
    }
    void aCreditMemoMarksOnlyTheAdmissionLate() {
        QFETCH(QString, screen);
        QFETCH(QString, key);
        QFETCH(bool, late);
        // Admissions and visits keep their bills in different tables. The case-rate line must go
        // into the one the opened screen belongs to, or the computation would not count as billed.
        const QString bill = screen == kInPatient ? QStringLiteral("Billing.tbBillDailyBill")
                                                  : QStringLiteral("Billing.tbBillOPDailyOut");
        if (screen == kInPatient)
            fixture::admission(key, QStringLiteral("H-1"), QDateTime(QDate(2014, 3, 1), QTime(8, 0)));
        else
            computationtest::visitWithBill(key, QDateTime(QDate(2014, 3, 10), QTime(9, 0)));
        // the computation is in the billing (a case-rate line), saved with a credit memo
        fixture::insert(bill, {{"IDNum", key},
                               {"RevenueID", "CF"},
                               {"ItemID", "CF"},
                               {"RefNum", "R2"},
                               {"Amount", -100},
                               {"Quantity", 1}});
        fixture::insert(QStringLiteral("Medicare.tbMedActual"), {{"IDNum", key}, {"UserID", kUser}, {"CaseType", "O"}});
        fixture::insert(QStringLiteral("Medicare.tbMedCM"), {{"IDNum", key}, {"CMNumber", "CM-7"}});
        // Both flags start as false, which is also what the visit expects. The visit row proves
        // something only because the opening is verified and the memo number is compared inside
        // the lambda.
        bool ticked = false, enabled = false;
        QVERIFY(openAndDrive(screen, key, [&](frmMedComputationACR* w) {
            // Shows that the credit memo was really found before the tick box is looked at, on the
            // visit's screen as well as on the admission's.
            QCOMPARE(child::of<QLineEdit>(w, "txtCM")->text(), QString("CM-7"));
            ticked = child::of<QCheckBox>(w, "chkLate")->isChecked();
            enabled = child::of<QCheckBox>(w, "chkLate")->isEnabled();
        }));
        QCOMPARE(ticked, late);
        // The box is tied to the ticked state: the admission's is ticked and can be changed, the
        // visit's is neither.
        QCOMPARE(enabled, late);
    }

    void theVisitsSearchAppliesNoSeniorDiscount() {
        // The discount is switched on and the patient is a senior, so the only difference from the
        // admission's discount test that matters is the screen.
        g().isAlloSeniorDiscountPhic = true;
        fixture::patient(QStringLiteral("H-2"), QStringLiteral("SANTOS"), QStringLiteral("PEDRO"), QStringLiteral("L"),
                         QStringLiteral("M"), QDate(1940, 1, 15));
        // The visit is written without a bill, and the loop below adds the lines under this
        // patient's key.
        fixture::visit(QStringLiteral("1009B"), QStringLiteral("H-2"), QDateTime(QDate(2014, 3, 10), QTime(9, 0)));
        // Read in step with the amounts, three of each to match the loop: DR 300.00, LB 200.00 and
        // OR 100.00.
        const char* revenues[] = {"DR", "LB", "OR"};
        const char* amounts[] = {"300.00", "200.00", "100.00"};
        for (int i = 0; i < 3; ++i)
            fixture::insert(QStringLiteral("Billing.tbBillOPDailyOut"), {{"IDNum", "1009B"},
                                                                         {"RevenueID", QLatin1String(revenues[i])},
                                                                         {"ItemID", "I1"},
                                                                         {"RefNum", "R1"},
                                                                         {"Amount", QLatin1String(amounts[i])},
                                                                         {"Quantity", 1}});
        QStringList actualHB;
        QVERIFY(openAndDrive(kVisit, QStringLiteral("1009B"), [&](frmMedComputationACR* w) {
            // Needed here even more than for the admission, since a patient who is too young would
            // get no discount anyway and the test would pass for the wrong reason.
            QVERIFY(fmt::leadingNumber(child::of<QLabel>(w, "lblPatInfo", 5)->text()) >= 60);
            child::of<QPushButton>(w, "cmdLookPackage", 0)->click();
            actualHB = column(child::of<GridEntry>(w, "geCompute"), 1);
        }));
        // A discount of 20 % would show 240.00, 160.00 and 80.00 here. The total row is not
        // compared.
        QCOMPARE(actualHB.mid(0, 3), (QStringList{"300.00", "200.00", "100.00"}));
    }

    // ---- the visit's save and prints

    void theVisitsStatementIsWrittenWhateverItsTotal() {
        // Both slashing settings are made before the opening, as the visit's statement is written
        // under them.
        g().isAllowSlashing = true;
        g().SlashingForm = QStringLiteral("2");
        computationtest::visitWithBill(QStringLiteral("1010B"), QDateTime(QDate(2014, 3, 10), QTime(9, 0)));
        // an old statement row of the visit
        fixture::insert(
            QStringLiteral("Medicare.tbMedSOA"),
            {{"IDNum", "1010B"}, {"RevenueID", "XX"}, {"ItemID", "OLD"}, {"LocationID", "L1"}, {"PHICAmount", 99}});
        QVERIFY(openAndDrive(kVisit, QStringLiteral("1010B"), [](frmMedComputationACR* w) {
            // no case rate: the insurer's total is 0
            QCOMPARE(child::of<GridEntry>(w, "geCompute")->CellText(4, 2), QString("0.00"));
            // The save is made while the screen is open, and its success is checked at once, so
            // that the missing old row below cannot be mistaken for a save that never ran.
            child::of<QPushButton>(w, "cmdSave")->click();
            QVERIFY(w->SavedEntry());
        }));
        // Looks for the old row only. It has to be gone even though the insurer's total was 0.00;
        // the test says nothing about new rows.
        QVERIFY(db::shared()
                    .query(QStringLiteral("SELECT * FROM Medicare.tbMedSOA WHERE IDNum = ? AND ItemID = 'OLD'"),
                           {QStringLiteral("1010B")})
                    .isEmpty());
    }

    void aVisitsItemWithoutADistributionFlagCountsAsDistributed() {
        // The client and the distribution setting go together here, and both are made before the
        // opening.
        g().ClientName = QStringLiteral("TUVO");
        g().isAllowDistributeSlashing = true;
        computationtest::visitWithBill(QStringLiteral("1011B"), QDateTime(QDate(2014, 3, 10), QTime(9, 0)));
        computationtest::caseRate(QStringLiteral("A09"), QStringLiteral("8"), QStringLiteral("DIARRHEA"), 6000, 1800);
        computationtest::caseRate(QStringLiteral("J18"), QStringLiteral("7"), QStringLiteral("PNEUMONIA"), 15000, 4500,
                                  50);
        // The row is written without naming any distribution flag, and that gap is the case under
        // test. Naming one here would turn this into a different test.
        fixture::insert(QStringLiteral("Medicare.Medic_Compensable"), {{"IDNum", "1011B"},
                                                                       {"Code", "I1"},
                                                                       {"RevenueID", "DR"},
                                                                       {"LocationID", "L1"},
                                                                       {"Amount", 300},
                                                                       {"Position", "2"},
                                                                       {"isCompensable", 0}});
        ui::screens().clearRequests();
        QVERIFY(openAndDrive(kVisit, QStringLiteral("1011B"), [](frmMedComputationACR* w) {
            // both case rates, as the searches pick them (Part 3 and 4 is enabled by the first pick)
            computationtest::pick(w, 0, QStringLiteral("8"), QStringLiteral("A09"), QStringLiteral("DIARRHEA"), 1800,
                                  1);
            computationtest::pick(w, 1, QStringLiteral("7"), QStringLiteral("J18"), QStringLiteral("PNEUMONIA"), 2250,
                                  1);
            QVERIFY(child::of<QPushButton>(w, "cmdPrint34")->isEnabled());
            child::of<QPushButton>(w, "cmdPrint34")->click();
        }));
        QList<int> reports;
        // Takes the report views whether or not they carry a RoomID, so one request too many would
        // also fail the comparison.
        for (const ui::ScreenRequest& r : ui::screens().requests())
            if (r.name == QLatin1String("frmView")) reports << r.properties.value(QStringLiteral("WhatReport")).toInt();
        QCOMPARE(reports, QList<int>{61});
    }

    void theVisitsDoctorTypesTakeNoAdmissionRules() {
        g().ClientName = QStringLiteral("FARNEB");
        computationtest::visitWithBill(QStringLiteral("1012B"), QDateTime(QDate(2014, 3, 10), QTime(9, 0)));
        // The doctor must be on file under the code D1 that is typed into the grid below.
        fixture::doctor(QStringLiteral("D1"), QStringLiteral("SANTOS, MARIA"));
        QStringList physician, loaded;
        QVERIFY(openAndDrive(kVisit, QStringLiteral("1012B"), [&](frmMedComputationACR* w) {
            GridEntry* doctors = child::of<GridEntry>(w, "geDoctor");
            // Picks a doctor type for one grid row the way the pop-up menu does, and returns
            // columns 2 to 6 of that row as they stand afterwards. The fifth text returned is the
            // type's letter.
            const auto choose = [&](int row, const char* item) {
                doctors->setCurrentRow(row);
                // Queued before the signal, because the handler is still inside the menu when the
                // item has to be chosen. The cells are read straight after the signal, so the
                // choice must have taken effect before the emit returns.
                QTimer::singleShot(0, w, [w, item] {
                    child::of<QMenu>(w, "mnuDoctors")->findChild<QAction*>(QLatin1String(item))->trigger();
                    // Triggering an action from code does not close its menu, so it is closed here
                    // to let the waiting handler go on.
                    child::of<QMenu>(w, "mnuDoctors")->close();
                });
                emit doctors->CellMouseDown(2, 0, 0, 0);
                QStringList out;
                for (int c = 2; c <= 6; ++c) out << doctors->CellText(row, c);
                return out;
            };
            // Fills columns 0 to 5 from a list of six texts, code and name first and then an
            // Actual of 0.00. Column 6, the type, is left to the menu choice.
            for (int c = 0; c <= 5; ++c)
                doctors->setCellText(1, c, QStringList{"D1", "SANTOS, MARIA", "0.00", "", "", ""}[c]);
            physician = choose(1, "mnuPhysician");
            // The same row is used again with fees already in it. Column 6 still holds the P of
            // the first choice, so an S afterwards shows that the second choice was carried out.
            for (int c = 0; c <= 5; ++c)
                doctors->setCellText(1, c, QStringList{"D1", "SANTOS, MARIA", "1500.00", "600.00", "0.00", ""}[c]);
            loaded = choose(1, "mnuSurgeon");
        }));
        // no fixed fee of the type; a zero Actual takes the PhilHealth fee (empty here), nothing more
        QCOMPARE(physician, (QStringList{"", "", "", "", "P"}));
        // a loaded fee stays: no base fee on top
        QCOMPARE(loaded, (QStringList{"1500.00", "600.00", "0.00", "", "S"}));
    }

    // ---- the keys and the Edit menu

    void theEditMenuAndTheKeysInsideTheGrids_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("menuShown");
        QTest::addColumn<QString>("part34");
        // The captions differ only in the capital of "And", and the comparison below is
        // case-sensitive, so each screen has its own text.
        QTest::newRow("admission") << kInPatient << "1005" << true << "Part 3 And 4";
        QTest::newRow("visit: the menu is hidden") << kVisit << "1005B" << false << "Part 3 and 4";
    }
    void theEditMenuAndTheKeysInsideTheGrids() {
        QFETCH(QString, screen);
        QFETCH(QString, key);
        QFETCH(bool, menuShown);
        QFETCH(QString, part34);
        if (screen == kInPatient)
            fixture::admission(key, QStringLiteral("H-1"), QDateTime(QDate(2014, 3, 1), QTime(8, 0)));
        else
            computationtest::visitWithBill(key, QDateTime(QDate(2014, 3, 10), QTime(9, 0)));
        QVERIFY(openAndDrive(screen, key, [&](frmMedComputationACR* w) {
            auto* menu = child::of<QMenu>(w, "mnuEdit");
            // On the visit's screen only the bar is hidden. The Edit menu and its items still
            // exist, and the remaining checks on them run for both screens.
            QCOMPARE(child::of<QMenuBar>(w, "mnuBar")->isVisible(), menuShown);
            QStringList items;
            // Caption and shortcut are joined into one text, so the comparison covers captions,
            // keys, order and number of items at once. A separator in the menu would add an entry
            // too.
            for (QAction* a : menu->actions()) items << a->text() + QLatin1Char(' ') + a->shortcut().toString();
            QCOMPARE(items, (QStringList{part34 + " F1", "Save F2", "Exit F3", "Slashing F4"}));
            // each item only while its button is enabled
            auto* save = child::of<QPushButton>(w, "cmdSave");
            QVERIFY(save->isEnabled());
            QVERIFY(menu->findChild<QAction*>(QStringLiteral("mnuSave"))->isEnabled());
            save->setEnabled(false);
            QVERIFY(!menu->findChild<QAction*>(QStringLiteral("mnuSave"))->isEnabled());
            // No case rate has been picked, so the test does not fix which state the button has,
            // only that the menu item has the same one.
            QCOMPARE(menu->findChild<QAction*>(QStringLiteral("mnuPart34"))->isEnabled(),
                     child::of<QPushButton>(w, "cmdPrint34")->isEnabled());
            // F2 inside the doctors' grid with Save disabled: nothing, and the grid does not edit
            GridEntry* doctors = child::of<GridEntry>(w, "geDoctor");
            doctors->setCurrentRow(1);
            doctors->setCurrentColumn(0);
            doctors->view()->setFocus();
            // F2 is also the key with which Qt's item views start editing a cell, so the screen
            // has to catch it before the grid does.
            QTest::keyClick(doctors->view(), Qt::Key_F2);
            QVERIFY(!w->SavedEntry());
            // F3 inside the computation grid runs Exit (the audit line, the exit question answered No)
            GridEntry* grid = child::of<GridEntry>(w, "geCompute");
            grid->setCurrentRow(2);
            grid->setCurrentColumn(2);
            grid->view()->setFocus();
            scripted::recorder().clear();
            // The answer No keeps the screen open, which the save by F2 further down depends on.
            scripted::recorder().answers.enqueue(false);
            QTest::keyClick(grid->view(), Qt::Key_F3);
            QCOMPARE(scripted::recorder().asked.size(), 1);
            QCOMPARE(scripted::recorder().asked.first().text, QString("Are you sure to exit this window?"));
            QVERIFY(w->isVisible());
            // The audit line is there although the question was answered No, so it is written by
            // the attempt to exit and not by the closing.
            QCOMPARE(rowsOf(QStringLiteral("Medicare.tbMedLogs")), 1);
            // F2 with Save enabled saves, once
            save->setEnabled(true);
            grid->view()->setFocus();
            QTest::keyClick(grid->view(), Qt::Key_F2);
            QVERIFY(w->SavedEntry());
        }));
        // One row in each table shows that a single key press saved once, and that the earlier F2
        // with Save disabled left nothing behind.
        QCOMPARE(rowsOf(QStringLiteral("Medicare.tbMedActual")), 1);
        QCOMPARE(rowsOf(QStringLiteral("Medicare.tbMedComputedLog")), 1);
    }

    // ---- the opening's steps of each screen

    void theDoctorsTotalAtTheOpening_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("total");
        // The two screens format an empty total differently, and the field is compared as text, so
        // "0.00" and "0" are not interchangeable.
        QTest::newRow("admission") << kInPatient << "1006"
                                   << "0.00";
        QTest::newRow("visit") << kVisit << "1006B"
                               << "0";
    }
    void theDoctorsTotalAtTheOpening() {
        QFETCH(QString, screen);
        QFETCH(QString, key);
        QFETCH(QString, total);
        // Made before the opening for both rows, as the total is read without pressing anything.
        g().isallowSplitCaserate = true;
        if (screen == kInPatient)
            fixture::admission(key, QStringLiteral("H-1"), QDateTime(QDate(2014, 3, 1), QTime(8, 0)));
        else
            computationtest::visitWithBill(key, QDateTime(QDate(2014, 3, 10), QTime(9, 0)));
        QString shown;
        QVERIFY(openAndDrive(screen, key, [&](frmMedComputationACR* w) {
            shown = child::of<QLineEdit>(w, "txtTotalActualPF")->text();
        }));
        QCOMPARE(shown, total);
    }

    void theVisitsOwnOpening() {
        g().isAllowSlashing = true;
        g().SlashingForm = QStringLiteral("2");
        // The visit and its case rate must exist before the saved computation below, which names
        // the case rate by package 8 and code A09.
        computationtest::visitWithBill(QStringLiteral("1007B"), QDateTime(QDate(2014, 3, 10), QTime(9, 0)));
        computationtest::caseRate(QStringLiteral("A09"), QStringLiteral("8"), QStringLiteral("DIARRHEA"), 6000, 1800);
        // saved with a first case rate, cataract "Yes" and a hospital-claim answer
        fixture::insert(QStringLiteral("Medicare.tbMedActual"), {{"IDNum", "1007B"},
                                                                 {"UserID", kUser},
                                                                 {"PackageID", "8"},
                                                                 {"FirstICDRVS", "A09"},
                                                                 {"FirstMultiplier", 1},
                                                                 {"isPTB", "Y"},
                                                                 {"isCataract", 1}});
        QVERIFY(openAndDrive(kVisit, QStringLiteral("1007B"), [](frmMedComputationACR* w) {
            GridEntry* grid = child::of<GridEntry>(w, "geCompute");
            QCOMPARE(grid->ColumnCount(), 5);
            // The header text fixes the order of the columns, on which the column numbers 1, 2 and
            // 4 used in the visit's tests depend.
            QCOMPARE(grid->HeaderFormat(), QString("<Category |>Actual HB |>Philhealth |>Patient |>Actual"));
            // The saved row holds only the codes, so the description has to be looked up from the
            // case rate on file.
            QCOMPARE(child::of<QLabel>(w, "lblCaseRates", 0)->text(), QString("DIARRHEA"));
            // a client other than ZUH: Slashing is open, cataract or not
            QVERIFY(child::of<QPushButton>(w, "cmdSlashing")->isEnabled());
            // the PTB box, as the visit has its hospital-claim answer
            QVERIFY(child::of<QCheckBox>(w, "chkPTB")->isVisible());
            QVERIFY(child::of<QCheckBox>(w, "chkPTB")->isEnabled());
            // The ampersand marks the button's shortcut letter and is part of the text that is
            // returned.
            QCOMPARE(child::of<QPushButton>(w, "cmdRUV")->text(), QString("&RVS"));
        }));
        // the admission's screen has neither the PTB box nor a fifth column less
        fixture::admission(QStringLiteral("1007"), QStringLiteral("H-1"), QDateTime(QDate(2014, 3, 1), QTime(8, 0)));
        QVERIFY(openAndDrive(kInPatient, QStringLiteral("1007"), [](frmMedComputationACR* w) {
            // The admission's grid has three columns more than the visit's five, so column numbers
            // beyond the first few cannot be carried from one screen to the other.
            QCOMPARE(child::of<GridEntry>(w, "geCompute")->ColumnCount(), 8);
            QVERIFY(!child::of<QCheckBox>(w, "chkPTB")->isVisible());
        }));
    }

    // ---- the layouts and the HBPS button

    void theLayoutsHeights_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("key");
        QTest::newRow("admission") << kInPatient << "1013";
        QTest::newRow("visit") << kVisit << "1013B";
    }
    void theLayoutsHeights() {
        QFETCH(QString, screen);
        QFETCH(QString, key);
        if (screen == kInPatient)
            fixture::admission(key, QStringLiteral("H-1"), QDateTime(QDate(2014, 6, 1), QTime(8, 0)));
        else
            computationtest::visitWithBill(key, QDateTime(QDate(2014, 3, 10), QTime(9, 0)));
        // a confinement in another hospital alone: layout 3
        fixture::insert(
            QStringLiteral("Medicare.tbPHICOtherHospital"),
            {{"MemberNumber", "190000000009"}, {"IDNum", key}, {"OrderNum", 1}, {"HospitalName", "ST. LUKE"}});
        // Starting values that no successful run can leave: a height of 0 and a hidden frame would
        // both fail the comparisons below.
        int height = 0;
        bool otherShown = false;
        QVERIFY(openAndDrive(screen, key, [&](frmMedComputationACR* w) {
            height = w->windowHeight();
            otherShown = child::of<QWidget>(w, "Picture2")->isVisible();
        }));
        // Both data rows expect the same height, so the layout depends on the other hospital's
        // confinement and not on the kind of claim.
        QCOMPARE(height, 9720);
        QVERIFY(otherShown);
    }

    void theHBPSButton_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QList<int>>("heights");
        QTest::addColumn<int>("reopened");  // the first click of the next opening, after three clicks
        // the admission opens fresh (frame hidden, designed height); the visit keeps its toggle
        QTest::newRow("admission") << kInPatient << "1014" << QList<int>{10650, 11520, 10650, 11520} << 10650;
        QTest::newRow("visit") << kVisit << "1014B" << QList<int>{10650, 9225, 10650, 9225} << 9225;
    }
    void theHBPSButton() {
        QFETCH(QString, screen);
        QFETCH(QString, key);
        QFETCH(QList<int>, heights);
        QFETCH(int, reopened);
        g().ClientName = QStringLiteral("NARP");
        if (screen == kInPatient)
            fixture::admission(key, QStringLiteral("H-1"), QDateTime(QDate(2014, 6, 1), QTime(8, 0)));
        else
            computationtest::visitWithBill(key, QDateTime(QDate(2014, 3, 10), QTime(9, 0)));
        QList<int> seen;
        QVERIFY(openAndDrive(screen, key, [&](frmMedComputationACR* w) {
            // NARP's button and frame are there from the opening
            QVERIFY(child::of<QPushButton>(w, "cmdHBPS")->isVisible());
            QVERIFY(child::of<QGroupBox>(w, "Frame6")->isVisible());
            // An even number of clicks brings the toggle back to where it began. This matters for
            // the visit, which carries its state into the openings further down.
            for (int i = 0; i < 4; ++i) {
                child::of<QPushButton>(w, "cmdHBPS")->click();
                seen << w->windowHeight();
            }
        }));
        QCOMPARE(seen, heights);
        // three clicks, then the next opening: one click
        seen.clear();
        // The visit's heights run 10650, 9225, 10650 over three clicks, so the first click of the
        // next opening continues with 9225. The admission also ends at 10650 but starts afresh, so
        // its next click gives 10650 again.
        for (int opening = 0; opening < 2; ++opening) {
            QVERIFY(openAndDrive(screen, key, [&](frmMedComputationACR* w) {
                for (int i = 0; i < (opening == 0 ? 3 : 1); ++i) child::of<QPushButton>(w, "cmdHBPS")->click();
                // The height is noted once for each opening, after its last click, so the list
                // ends up with two entries and the last belongs to the reopened screen.
                seen << w->windowHeight();
            }));
        }
        QCOMPARE(seen.last(), reopened);
    }
};

// The include below has to stay in this source file, because the two classes with Q_OBJECT are
// declared here and not in a header, and their generated code needs those declarations in view.
PHIC_TEST(tst_ComputationACRClerk)

#include "tst_ComputationACRClerk.moc"
