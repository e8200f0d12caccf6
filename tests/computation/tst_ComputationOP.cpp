// The out-patient all-case-rates computation screen: a fixture visit opened (header, the three charge
// rows, the 45/90-day allowance), both case rates picked, priced and distributed together, saved and
// reopened, nothing of one visit carried into the next, and the print requests.
#include "Child.h"
#include "ComputationTest.h"
#include "Connection.h"
#include "Fixture.h"
#include "Formats.h"
#include "Globals.h"
#include "GridEntry.h"
#include "Procedures.h"
#include "ScreenHost.h"
#include "Scripted.h"
#include "TestMain.h"
#include "frmMedComputationOPACR.h"
#include "mdlMembers.h"
#include "procedures/Registration.h"

#include <QAction>
#include <QCheckBox>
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

namespace {

using computationtest::kUser;

using computationtest::column;

// Ties the form's class to the name under which the screens know it, so a test needs only the
// visit number. A test that opens a second visit, or the same one again, must take the pointer
// returned by that call. None of the tests deletes the screen.
frmMedComputationOPACR* open(const QString& key) {
    return computationtest::openScreen<frmMedComputationOPACR>(QStringLiteral("frmMedComputationOPACR"), key);
}

/// A visit of 10 March 2014 with its bill: drugs, laboratory, O.R.
void visit(const QString& key, const QStringList& amounts = {"300.00", "200.00", "100.00"}) {
    // The amounts stand in the order of the grid's rows: drugs, laboratory, O.R. The defaults add
    // up to a bill of 600.00. The visit's date is fixed, so tests that depend on the distance
    // between visits use fixture::visit with dates of their own.
    computationtest::visitWithBill(key, QDateTime(QDate(2014, 3, 10), QTime(9, 0)), amounts);
}

using computationtest::caseRate;
using computationtest::pick;

// Filters on the visit alone, not on the user, so rowCount() also shows whether a save added a
// second row for the visit, or none at all.
db::Recordset actual(const QString& key) {
    return db::shared().query(QStringLiteral("SELECT * FROM Medicare.tbMedActual WHERE IDNum = ?"), {key});
}

/// The dated schedule of member type 1, case A, from 1 January 2014: drugs 500, others 300.
void scheduleRates() {
    // The schedule must be in force on the visit's day: 1 January 2014 lies before the 10 March of
    // visit(). It holds no figure for O.R., which the slashing test relies on when it expects that
    // row to stay uncapped.
    fixture::insert(QStringLiteral("Medicare.tbMedNewRates"), {{"Type", "1"},
                                                               {"Category", "O"},
                                                               {"AppliedDate", QDateTime(QDate(2014, 1, 1), QTime())},
                                                               {"RoomAndBoard", 0},
                                                               {"Drugs", 500},
                                                               {"Others", 300}});
}

/// Types `keys` into a cell of the grid and ends the edit with Enter, as the user does.
void typeInto(GridEntry* g, int row, int col, const QString& keys) {
    // The cell is chosen before the view gets the focus and the keys, since the keys carry no
    // position themselves. The tests that call this show the screen first, because a hidden widget
    // cannot take keyboard focus. toLatin1 limits `keys` to Latin-1 characters, enough for codes
    // and amounts.
    g->setCurrentRow(row);
    g->setCurrentColumn(col);
    g->view()->setFocus();
    for (QChar ch : keys) QTest::keyClick(g->view(), ch.toLatin1());
    QTest::keyClick(g->view(), Qt::Key_Return);
}

/// The year's confinement days of the patient as the two counting procedures answer them.
void confinementDays(int philHealth, int owwa) {
    // The inner lambda captures `days` by value because the registry keeps and calls it long after
    // this function has returned. The arguments of the procedure are ignored, so every patient
    // gets the same count.
    const auto answer = [](int days) {
        return [days](db::Connection&, const db::ProcArgs&) { return db::Recordset({"CountPeriod"}, {{days}}); };
    };
    // Registers over the regular answers in the one registry that the whole program shares.
    // cleanup() puts the regular ones back, so a test may call this without undoing it.
    db::ProcedureRegistry::instance().add(QStringLiteral("Medic_PatientCountConfinementNotice"), answer(philHealth));
    db::ProcedureRegistry::instance().add(QStringLiteral("Medic_PatientCountConfinementNoticeOWWA"), answer(owwa));
}

// Compared with the question as a whole, line break included, so a change of wording on the screen
// has to be made here too. It differs from the PhilHealth text only in the name at the end of the
// first sentence, which is how the tests tell which count raised the question.
const QString kOwwaWarning = QStringLiteral(
    "Warning:Patient already consumed the maximum of 45 days in a year for OWWA.\nDo you wish to continue?");
const QString kPhilHealthWarning = QStringLiteral(
    "Warning:Patient already consumed the maximum of 45 days in a year for PhilHealth.\nDo you wish to continue?");

}  // namespace

// Qt Test runs the private slots in order, each data row as a run of its own between init() and
// cleanup(). In geCompute, row 0 is the heading, rows 1 to 3 are drugs, laboratory and O.R., and
// row 4 is the TOTAL; column 1 is the hospital bill, 2 the insurer's share, 3 the patient's and 4
// the Actual. column() leaves the heading out, so its element 0 is grid row 1.
class tst_ComputationOP : public QObject {
    Q_OBJECT
private slots:
    // Runs after a failed test as well, so the day counts set by confinementDays() do not reach
    // the next test.
    void cleanup() { database::procedures::registerAll(db::ProcedureRegistry::instance()); }

    // Runs before each data row too, so both case rates exist again whatever the previous run
    // changed.
    void init() {
        computationtest::setUp();
        // A fixed server date that lies after the visits of March and June 2014 used below, so the
        // results do not depend on the day the tests run.
        g().ServerDate = QDateTime(QDate(2014, 6, 30), QTime(10, 0));
        // The amounts matter to the tests below: with 350 picked as the fee, the hospital's part
        // of this rate is 4000 - 350 = 3650.
        caseRate(QStringLiteral("90935"), QStringLiteral("7"), QStringLiteral("HEMODIALYSIS"), 4000, 350);
        caseRate(QStringLiteral("A09"), QStringLiteral("8"), QStringLiteral("DIARRHEA"), 6000, 1500, 30);
    }

    void openingAVisit() {
        visit(QStringLiteral("1001B"));
        frmMedComputationOPACR* w = open(QStringLiteral("1001B"));
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QString("Automatic Computation (Out-Patient)"));
        // The patient labels start with a blank, which belongs to the expected text.
        QCOMPARE(child::of<QLabel>(w, "lblPatInfo", 0)->text(), QString(" DELA CRUZ, JUAN P"));
        QCOMPARE(child::of<QLabel>(w, "lblPatInfo", 3)->text(), QString(" 1001B"));
        // no room-and-board row
        QCOMPARE(column(child::of<GridEntry>(w, "geCompute"), 0),
                 (QStringList{"Drugs", "Xray/Lab/Others", "O.R.", "TOTAL:"}));
        QCOMPARE(column(child::of<GridEntry>(w, "geCompute"), 1),
                 (QStringList{"300.00", "200.00", "100.00", "600.00"}));
        QCOMPARE(child::of<QLabel>(w, "lblCaseRates", 0)->text(), QString("NONE"));
        // Part III and IV cannot be printed before a case rate is picked, while Save is open from
        // the start.
        QVERIFY(!child::of<QPushButton>(w, "cmdPrint34")->isEnabled());
        QVERIFY(child::of<QPushButton>(w, "cmdSave")->isEnabled());
        QCOMPARE(child::of<QLineEdit>(w, "txtAvailable")->text(), QString("45"));
        // isVisibleTo asks whether the box would show once the screen does. isVisible would be
        // false here in any case if the screen itself is not shown, and would prove nothing.
        QVERIFY(!child::of<QLineEdit>(w, "txtDays")->isVisibleTo(w));
    }

    // The expected allowance is kept as text because it is compared twice: as it stands with the
    // box, and as a number with daysAllowance().
    void allowance_data() {
        QTest::addColumn<bool>("hemodialysis");
        QTest::addColumn<QString>("available");
        QTest::newRow("ordinary visit") << false << "45";
        QTest::newRow("hemodialysis visit") << true << "90";
    }
    void allowance() {
        QFETCH(bool, hemodialysis);
        QFETCH(QString, available);
        visit(QStringLiteral("1002B"));
        // The mark has to be on the visit before the screen opens, since the allowance is checked
        // directly after opening with no further action.
        if (hemodialysis)
            db::shared().execute(
                QStringLiteral(
                    "UPDATE Patient_Data.tbOutPatient SET isHemodialysis = '1', HemoNum = 'HM-1' WHERE IDNum = ?"),
                {QStringLiteral("1002B")});
        frmMedComputationOPACR* w = open(QStringLiteral("1002B"));
        QCOMPARE(w->daysAllowance(), available.toInt());
        QCOMPARE(child::of<QLineEdit>(w, "txtAvailable")->text(), available);
    }

    void theSearchOpensForTheVisit() {
        // An empty screen under the search's name is enough: the test looks at the request and its
        // properties, not at what the search does with them.
        ui::screens().registerScreen(QStringLiteral("frmLookUp"), [] {
            auto* s = new ui::Screen;
            s->setObjectName(QStringLiteral("frmLookUp"));
            return s;
        });
        visit(QStringLiteral("1009B"));
        frmMedComputationOPACR* w = open(QStringLiteral("1009B"));
        // Drops whatever the opening requested, so that last() below can only be the request of
        // the button.
        ui::screens().clearRequests();
        child::of<QPushButton>(w, "cmdLookPackage", 0)->click();
        const auto request = ui::screens().requests().last();
        QCOMPARE(request.name, QString("frmLookUp"));
        QCOMPARE(request.properties.value("strPatType").toString(), QString("OUTPATIENT"));
        QCOMPARE(request.properties.value("strCase").toString(), QString("1"));
        QVERIFY(
            child::of<QRadioButton>(w, "optOrdinary")->isChecked());  // the visit's search leaves the case type alone
        // The screen remembers that the search was opened, although nothing was picked in it.
        QVERIFY(w->packageLookedUp());
    }

    void bothCaseRatesPricedDistributedSavedAndReopened() {
        // A round bill of 10,000.00 makes the proportion easy to follow: the two case rates give
        // 3650 + 1800 = 5450, which is 54.5 per cent of each row.
        visit(QStringLiteral("1003B"), {"5000.00", "3000.00", "2000.00"});
        frmMedComputationOPACR* w = open(QStringLiteral("1003B"));
        pick(w, 0, QStringLiteral("7"), QStringLiteral("90935"), QStringLiteral("HEMODIALYSIS"), 350, 1);
        // The rate of 4000 less the fee of 350 picked with it.
        QCOMPARE(w->slotHospital(0), Money::fromText(QString("3650")));
        pick(w, 1, QStringLiteral("8"), QStringLiteral("A09"), QStringLiteral("DIARRHEA"), 1800, 1);
        QCOMPARE(w->slotHospital(1), Money::fromText(QString("1800")));
        // the two case rates' 3650 + 1800 spread together in proportion to the charges
        QCOMPARE(column(child::of<GridEntry>(w, "geCompute"), 1),
                 (QStringList{"5000.00", "3000.00", "2000.00", "10000.00"}));
        QCOMPARE(column(child::of<GridEntry>(w, "geCompute"), 2),
                 (QStringList{"2725.00", "1635.00", "1090.00", "5450.00"}));
        // The patient is left with the rest of each row: 5000 - 2725 = 2275, 3000 - 1635 = 1365
        // and 2000 - 1090 = 910, together 4550.
        QCOMPARE(column(child::of<GridEntry>(w, "geCompute"), 3),
                 (QStringList{"2275.00", "1365.00", "910.00", "4550.00"}));
        QVERIFY(child::of<QPushButton>(w, "cmdSave")->isEnabled());
        QVERIFY(child::of<QPushButton>(w, "cmdPrint34")->isEnabled());
        // These two codes are what the row is expected to hold as FirstICDRVS and SecondICDRVS, so
        // they are set before the save.
        w->setFirstICDRVS(QStringLiteral("90935"));
        w->setSecondICDRVS(QStringLiteral("A09"));
        child::of<QPushButton>(w, "cmdSave")->click();
        QVERIFY(w->SavedEntry());
        const db::Recordset rs = actual(QStringLiteral("1003B"));
        // One row for the visit, read from the table and not from the screen, so that the checks
        // below prove what was stored.
        QCOMPARE(rs.rowCount(), 1);
        // A visit has no room-and-board row in its grid, so the column is stored as zero.
        QCOMPARE(rs.money("MedRoomBoard"), Money());
        QCOMPARE(rs.money("MedDrug"), Money::fromDouble(2725));
        QCOMPARE(rs.money("MedOR"), Money::fromDouble(1090));
        QCOMPARE(rs.money("ActualDrug"), Money::fromDouble(5000));
        QCOMPARE(rs.text("PatientType"), QString("2"));
        QCOMPARE(rs.text("FirstICDRVS"), QString("90935"));
        QCOMPARE(rs.text("SecondICDRVS"), QString("A09"));
        // The hospital's part of the first rate, without the fee of 350.
        QCOMPARE(rs.money("FirstICDRVSAmount"), Money::fromDouble(3650));
        // the hemodialysis case rate marks the visit
        QCOMPARE(db::shared()
                     .query(QStringLiteral("SELECT isHemodialysis FROM Patient_Data.tbOutPatient WHERE IDNum = ?"),
                            {QStringLiteral("1003B")})
                     .integer("isHemodialysis"),
                 1);
        // reopened: the stored case rates come back, Save is disabled
        w = open(QStringLiteral("1003B"));
        QCOMPARE(child::of<QLabel>(w, "lblCaseRates", 0)->text(), QString("HEMODIALYSIS"));
        QCOMPARE(child::of<QLabel>(w, "lblCaseRates", 1)->text(), QString("DIARRHEA"));
        QCOMPARE(child::of<QLineEdit>(w, "txtIcdCode1")->text(), QString("90935"));
        QVERIFY(!child::of<QPushButton>(w, "cmdSave")->isEnabled());
        // The flag tells of a save made in this opening, not of a stored row, so it is false again
        // although the visit has been saved.
        QVERIFY(!w->SavedEntry());
    }

    // Each row pairs a setting of SlashingForm with the screen it must open and the number of rows
    // of the other user that survive it.
    void slashingCapsDrugsAndOthersNeverTheOR_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("otherUsersRowsLeft");  // Refresh not ticked, nothing saved for the visit
        QTest::newRow("2") << "2"
                           << "frmSlashingNew" << 1;
        QTest::newRow("3") << "3"
                           << "frmNewSlashing" << 1;
        QTest::newRow("other: an unsaved visit starts afresh") << "1"
                                                               << "frmSlashing" << 0;
    }
    void slashingCapsDrugsAndOthersNeverTheOR() {
        QFETCH(QString, form);
        QFETCH(QString, screen);
        QFETCH(int, otherUsersRowsLeft);
        // Both settings are made before the screen opens, as are the schedule and the bill, so the
        // opening already sees them.
        g().isAllowSlashing = true;
        g().SlashingForm = form;
        scheduleRates();
        visit(QStringLiteral("1011B"), {"900.00", "700.00", "8000.00"});
        frmMedComputationOPACR* w = open(QStringLiteral("1011B"));
        // A row of another user, inserted only after the opening, so its fate is decided by the
        // slashing alone. It is marked as not compensable, and its 50 does not appear in the
        // Actual totals expected below.
        fixture::insert(QStringLiteral("Medicare.Medic_DumpCompensable"), {{"IDNum", "1011B"},
                                                                           {"UserID", "E02"},
                                                                           {"Code", "I9"},
                                                                           {"RevenueID", "DR"},
                                                                           {"RefNum", "R9"},
                                                                           {"Position", "2"},
                                                                           {"isCompensable", 0},
                                                                           {"Amount", 50}});
        child::of<GridEntry>(w, "geCompute")->setCellText(3, 2, QStringLiteral("8000.00"));  // the insurer's O.R. share
        ui::screens().clearRequests();
        // After the click the amounts are checked at once: with a cap of 500 the drugs' 900 become
        // 500, with 300 the others' 700 become 300, and O.R. keeps its 8000.
        child::of<QPushButton>(w, "cmdSlashing")->click();
        QCOMPARE(ui::screens().requests().last().name, screen);
        QCOMPARE(ui::screens().requests().last().properties.value("PatientType").toString(), QString("OUTPATIENT"));
        // the Actual column holds the visit's compensable totals; drugs and others are capped by the
        // schedule after every slashing screen, O.R. never
        QCOMPARE(column(child::of<GridEntry>(w, "geCompute"), 4),
                 (QStringList{"900.00", "700.00", "8,000.00", "9600.00"}));
        // The total is taken after the capping: 500 + 300 + 8000 = 8800, not the 9600 of the
        // uncapped rows.
        QCOMPARE(column(child::of<GridEntry>(w, "geCompute"), 2),
                 (QStringList{"500.00", "300.00", "8000.00", "8800.00"}));
        // Counts the rows of all users for the visit. With form 2 or 3 the other user's row is
        // still there; with form 1 the visit has none left.
        QCOMPARE(
            db::shared()
                .query(QStringLiteral("SELECT COUNT(*) AS n FROM Medicare.Medic_DumpCompensable WHERE IDNum = '1011B'"))
                .integer("n"),
            otherUsersRowsLeft);
    }

    // The schedule is in place and the drugs' share of 900 lies above both its cap of 500 and the
    // row's Actual of 700. A recompute that ran without a case rate would therefore show as a
    // changed cell.
    void leavingTheGridWithoutACaseRateLeavesItAsItIs() {
        scheduleRates();
        visit(QStringLiteral("1012B"), {"900.00", "700.00", "8000.00"});
        frmMedComputationOPACR* w = open(QStringLiteral("1012B"));
        QCOMPARE(child::of<QLabel>(w, "lblCaseRates", 0)->text(), QString("NONE"));
        child::of<GridEntry>(w, "geCompute")->setCellText(1, 4, QStringLiteral("700.00"));
        child::of<GridEntry>(w, "geCompute")->setCellText(1, 2, QStringLiteral("900.00"));
        child::of<GridEntry>(w, "geCompute")->setCellText(3, 2, QStringLiteral("8000.00"));
        // Taken after the cells are set by hand and before the signal, so the comparison covers
        // only what the validation does.
        const QStringList before = column(child::of<GridEntry>(w, "geCompute"), 2);
        bool cancel = false;
        // Emitted directly, which stands for leaving the grid without moving the focus. `cancel`
        // is passed by reference, so a handler that refused to let the user go would set it; the
        // last check proves that it did not.
        emit child::of<GridEntry>(w, "geCompute")->Validate(cancel);
        QCOMPARE(column(child::of<GridEntry>(w, "geCompute"), 2), before);
        QVERIFY(!cancel);
    }

    // The same edit is made twice, without and with a first case rate, because only the second may
    // change the Actual column.
    void editingTheInsurersShare() {
        visit(QStringLiteral("1013B"), {"5000.00", "3000.00", "2000.00"});
        frmMedComputationOPACR* w = open(QStringLiteral("1013B"));
        w->show();
        // no first case rate: the Actual column stays, the totals follow
        child::of<GridEntry>(w, "geCompute")->setCellText(2, 4, QStringLiteral("1,000.00"));
        // The other rows have no share yet, so the total becomes the 250.00 of this row alone.
        typeInto(child::of<GridEntry>(w, "geCompute"), 2, 2, QStringLiteral("250"));
        QCOMPARE(child::of<GridEntry>(w, "geCompute")->CellText(2, 4), QString("1,000.00"));
        QCOMPARE(child::of<GridEntry>(w, "geCompute")->CellText(4, 2), QString("250.00"));
        // with one: the edited row's share is its Actual as well, before the totals
        pick(w, 0, QStringLiteral("7"), QStringLiteral("90935"), QStringLiteral("HEMODIALYSIS"), 350, 1);
        // A copy of the Actual column after the pick and before the edit. others[0] is the drugs
        // row and others[2] the O.R. row, the two that the edit must leave alone.
        const QStringList others = column(child::of<GridEntry>(w, "geCompute"), 4);
        typeInto(child::of<GridEntry>(w, "geCompute"), 2, 2, QStringLiteral("1500"));
        QCOMPARE(child::of<GridEntry>(w, "geCompute")->CellText(2, 4),
                 child::of<GridEntry>(w, "geCompute")->CellText(2, 2));
        QCOMPARE(child::of<GridEntry>(w, "geCompute")->CellText(1, 4), others[0]);
        QCOMPARE(child::of<GridEntry>(w, "geCompute")->CellText(3, 4), others[2]);
        // The total has to be the sum with the edited row's new value; had it been added up before
        // the share was copied over, it would still contain the old one. The sides are compared as
        // numbers because the cells do not all write thousands alike.
        QCOMPARE(fmt::leadingNumber(child::of<GridEntry>(w, "geCompute")->CellText(4, 4)),
                 fmt::leadingNumber(others[0]) +
                     fmt::leadingNumber(child::of<GridEntry>(w, "geCompute")->CellText(2, 2)) +
                     fmt::leadingNumber(others[2]));
        w->hide();
    }

    void recomputeCountsThePatientShares() {
        // Both switches are set before the opening, and the claim type is then set to "No", so
        // that the edit takes the route that recomputes the patient's shares.
        g().isAllowPatientAutomaticCompute = true;
        g().isAllowDirectAutomaticCompute = false;
        visit(QStringLiteral("1019B"));
        frmMedComputationOPACR* w = open(QStringLiteral("1019B"));
        w->show();
        child::of<QRadioButton>(w, "optPTB", 0)->click();  // Hosp Claim "No": the visit's switch is the same
        // A planted value that no sum of the rows gives (300 + 200 + 100 is 600), so a recompute
        // that touched this cell would be noticed.
        child::of<GridEntry>(w, "geCompute")->setCellText(4, 1, QStringLiteral("999.00"));
        // The drugs' patient share becomes 300 - 50 = 250, and the total 250 + 200 + 100 = 550
        // only if the three rows are written before they are added up.
        typeInto(child::of<GridEntry>(w, "geCompute"), 1, 2, QStringLiteral("50"));
        // the patient shares first, so that their TOTAL counts them; the Actual HB TOTAL is not the recompute's
        QCOMPARE(column(child::of<GridEntry>(w, "geCompute"), 3),
                 (QStringList{"250.00", "200.00", "100.00", "550.00"}));
        QCOMPARE(child::of<GridEntry>(w, "geCompute")->CellText(4, 1), QString("999.00"));
        w->hide();
    }

    void caseTypeWithoutASavedComputation() {
        visit(QStringLiteral("1020B"));
        frmMedComputationOPACR* w = open(QStringLiteral("1020B"));
        w->show();
        // Written straight into the grid, not typed, to leave the patient's column for the case
        // type to work out.
        child::of<GridEntry>(w, "geCompute")->setCellText(1, 2, QStringLiteral("100.00"));
        // A value that is not the sum of the rows. It survives the click, which shows that the
        // case type leaves the TOTAL row as it was.
        child::of<GridEntry>(w, "geCompute")->setCellText(4, 3, QStringLiteral("7.00"));
        child::of<QPushButton>(w, "cmdSlashing")->setEnabled(false);
        scripted::recorder().clear();
        // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so the
        // signal is emitted separately.
        child::of<QComboBox>(w, "cmbType")->setCurrentIndex(1);
        emit child::of<QComboBox>(w, "cmbType")
            ->activated(1);  // the member type: the same action, Slashing stays as it is
        QVERIFY(!child::of<QPushButton>(w, "cmdSlashing")->isEnabled());
        // Entered after the member type was chosen, so the 150.00 expected in this row can come
        // only from the click on the case type that follows.
        child::of<GridEntry>(w, "geCompute")->setCellText(2, 2, QStringLiteral("50.00"));
        child::of<QRadioButton>(w, "optIntensive")->click();
        QVERIFY(child::of<QPushButton>(w, "cmdSlashing")->isEnabled());
        // Without a stored computation there is nothing to replace, so the case type changes
        // without a question.
        QVERIFY(scripted::recorder().asked.isEmpty());
        // the Patient cells of the three rows, the TOTAL row untouched
        QCOMPARE(column(child::of<GridEntry>(w, "geCompute"), 3), (QStringList{"200.00", "150.00", "100.00", "7.00"}));
        QCOMPARE(w->GetCase(), QString("I"));
        w->hide();
    }

    void caseTypeWithASavedComputation() {
        visit(QStringLiteral("1021B"));
        // The stored row is of case type O and its amounts fit the bill: 111 for the insurer and
        // 189 for the patient make up the drugs' 300. A case type other than O is what raises the
        // question.
        fixture::insert(QStringLiteral("Medicare.tbMedActual"), {{"IDNum", "1021B"},
                                                                 {"UserID", kUser},
                                                                 {"CaseType", "O"},
                                                                 {"FirstICDRVS", "90935"},
                                                                 {"MedDrug", 111},
                                                                 {"MedOthers", 0},
                                                                 {"MedOR", 0},
                                                                 {"PatDrug", 189},
                                                                 {"PatOthers", 200},
                                                                 {"PatOR", 100}});
        scripted::recorder().clear();
        frmMedComputationOPACR* w = open(QStringLiteral("1021B"));
        w->show();
        // Only questions about the case type are ruled out here; the opening may have asked
        // others, and the recorder is cleared afterwards so that the counts below start at zero.
        for (const auto& q : scripted::recorder().asked)
            QVERIFY2(!q.text.startsWith("Do you want"), qPrintable(q.text));  // the opening asks nothing
        scripted::recorder().clear();
        QCOMPARE(child::of<GridEntry>(w, "geCompute")->CellText(1, 2), QString("111.00"));
        QVERIFY(child::of<QRadioButton>(w, "optIntensive")->isEnabled());
        // another case type asks, a first case rate saved or not; No shows the saved amounts again
        child::of<GridEntry>(w, "geCompute")->setCellText(1, 2, QStringLiteral("5.00"));
        // The answer must be waiting before the click, since the question is asked and answered
        // while click() runs.
        scripted::recorder().answers.enqueue(false);
        child::of<QRadioButton>(w, "optIntensive")->click();
        QCOMPARE(scripted::recorder().asked.size(), 1);
        QCOMPARE(scripted::recorder().asked[0].text, QString("Do you want to compute under Intensive Case"));
        QCOMPARE(scripted::recorder().asked[0].title, QString("REMARKS"));
        // The 5.00 set by hand is gone: No reads the saved 111.00 back into the grid.
        QCOMPARE(child::of<GridEntry>(w, "geCompute")->CellText(1, 2), QString("111.00"));
        // Yes: the Patient cells from the grid as it stands
        child::of<GridEntry>(w, "geCompute")->setCellText(1, 2, QStringLiteral("5.00"));
        scripted::recorder().answers.enqueue(true);
        child::of<QRadioButton>(w, "optD")->click();
        QCOMPARE(scripted::recorder().asked.size(), 2);
        // After Yes the 5.00 stays, and the patient's drugs share follows from it: 300 - 5 = 295,
        // not the stored 189.
        QCOMPARE(child::of<GridEntry>(w, "geCompute")->CellText(1, 2), QString("5.00"));
        QCOMPARE(child::of<GridEntry>(w, "geCompute")->CellText(1, 3), QString("295.00"));
        // the case type the slashing takes is committed: choosing it again shows the saved amounts unasked
        ui::screens().clearRequests();
        // Enabled by hand so that the test does not depend on what the earlier clicks did to the
        // button; click() on a disabled button does nothing.
        child::of<QPushButton>(w, "cmdSlashing")->setEnabled(true);
        child::of<QPushButton>(w, "cmdSlashing")->click();
        QCOMPARE(ui::screens().requests().last().properties.value("CaseType").toString(), QString("D"));
        child::of<QRadioButton>(w, "optD")->click();
        // Still the two questions from before. The saved amounts come back without one because D
        // is now the case type the screen works with, not because the table changed.
        QCOMPARE(scripted::recorder().asked.size(), 2);
        QCOMPARE(child::of<GridEntry>(w, "geCompute")->CellText(1, 2), QString("111.00"));
        w->hide();
    }

    void allocationProcessingAndCreditMemo() {
        visit(QStringLiteral("1022B"), {"5000.00", "3000.00", "2000.00"});
        frmMedComputationOPACR* w = open(QStringLiteral("1022B"));
        w->show();
        // One case rate of 3650 on a bill of 10,000 is 36.5 per cent of each row: 1825, 1095 and
        // 730.
        pick(w, 0, QStringLiteral("7"), QStringLiteral("90935"), QStringLiteral("HEMODIALYSIS"), 350, 1);
        QCOMPARE(column(child::of<GridEntry>(w, "geCompute"), 2),
                 (QStringList{"1825.00", "1095.00", "730.00", "3650.00"}));
        // Allocate Over Case: the Actual column into the insurer's; an empty Actual gives an empty share
        child::of<GridEntry>(w, "geCompute")->setCellText(1, 4, QStringLiteral("1,500.50"));
        child::of<GridEntry>(w, "geCompute")->setCellText(2, 4, QString());
        // The O.R. row was not touched and its Actual was still 730, so its share stays. The new
        // total counts the empty row as nothing: 1500.50 + 730 = 2230.50.
        child::of<QPushButton>(w, "cmdAllocateOverCase")->click();
        QCOMPARE(column(child::of<GridEntry>(w, "geCompute"), 2), (QStringList{"1500.50", "", "730.00", "2230.50"}));
        // FP: the insurer's column into the Actual one, the TOTAL row included
        child::of<GridEntry>(w, "geCompute")->setCellText(4, 2, QStringLiteral("9.99"));
        // The TOTAL of 9.99 set just before is not the sum of the rows, so finding it in the
        // Actual column shows that this row is copied and not added up again.
        child::of<QRadioButton>(w, "optFP")->click();
        QCOMPARE(column(child::of<GridEntry>(w, "geCompute"), 4), (QStringList{"1500.50", "", "730.00", "9.99"}));
        // the credit memo takes the shares back into the Actual column and gives the patient the bill
        scripted::recorder().answers.enqueue(true);
        child::of<QCheckBox>(w, "chkCM")->click();
        QCOMPARE(scripted::recorder().asked.last().text,
                 QString("Are you sure to issue CREDIT MEMO for this patient?"));
        // This time the three amounts are written as plain numbers, without trailing zeros, and
        // the empty share becomes 0. The TOTAL row of this column is left at 9.99.
        QCOMPARE(column(child::of<GridEntry>(w, "geCompute"), 4), (QStringList{"1500.5", "0", "730", "9.99"}));
        // With the insurer's column at zero the patient carries the whole bill, which is why the
        // next column equals the charges.
        QCOMPARE(column(child::of<GridEntry>(w, "geCompute"), 2), (QStringList{"0.00", "0.00", "0.00", "0.00"}));
        QCOMPARE(column(child::of<GridEntry>(w, "geCompute"), 3),
                 (QStringList{"5000.00", "3000.00", "2000.00", "10000.00"}));
        QVERIFY(child::of<QGroupBox>(w, "fraCM")->isEnabled());
        w->hide();
    }

    void doctorByCode() {
        visit(QStringLiteral("1023B"));
        fixture::doctor(QStringLiteral("D1"), QStringLiteral("SANTOS, MARIA"));
        fixture::doctor(QStringLiteral("D2"), QStringLiteral("REYES, JOSE"));
        // An expiry date a year ahead of today keeps the accreditation reminder away, since the
        // list of messages below must hold the fee warning and nothing else. It follows the
        // current date so that it does not run out.
        for (const char* id : {"D1", "D2"})
            db::shared().execute(
                QStringLiteral("UPDATE Build_File.tbcoDoctor SET PHICExpireDate = ? WHERE DoctorID = ?"),
                {QDate::currentDate().addYears(1).startOfDay(), QLatin1String(id)});
        // Set before the opening. For this client a fee above the case rates' amount is a warning
        // that leaves Save enabled.
        g().ClientName = QStringLiteral("VORN");
        frmMedComputationOPACR* w = open(QStringLiteral("1023B"));
        w->show();
        // The limit of the fee check: the second doctor's 1600.00 already exceeds these 1,500.00,
        // so the check speaks up whichever row is edited.
        child::of<QLabel>(w, "lblPF")->setText(QStringLiteral("1,500.00"));
        // The heading and two doctors: row 1 is left for the code typed below, row 2 gets the
        // second doctor.
        child::of<GridEntry>(w, "geDoctor")->setRowCount(3);
        for (int c = 0; c <= 5; ++c)
            child::of<GridEntry>(w, "geDoctor")
                ->setCellText(2, c, QStringList{"D2", "REYES, JOSE", "2000.00", "1600.00", "1600.00", ""}[c]);
        scripted::recorder().clear();
        // Ending the edit in the code column looks up the name, works out the covered fee and then
        // checks the total. With no case part in row 1 that fee is 0.00, so the total is the other
        // doctor's 1600.00.
        typeInto(child::of<GridEntry>(w, "geDoctor"), 1, 0, QStringLiteral("D1"));
        // the doctor is looked up; the covered fee is then the case parts (none yet), the second case untouched
        QCOMPARE(child::of<GridEntry>(w, "geDoctor")->CellText(1, 0), QString("D1"));
        QCOMPARE(child::of<GridEntry>(w, "geDoctor")->CellText(1, 1), QString("SANTOS, MARIA"));
        QCOMPARE(child::of<GridEntry>(w, "geDoctor")->CellText(1, 3), QString("0.00"));
        QCOMPARE(child::of<GridEntry>(w, "geDoctor")->CellText(1, 5), QString());
        // VORN: the total above the case rates' fee is only a warning; the total box follows
        QCOMPARE(scripted::recorder().texts(),
                 QStringList{"You entered an amount that is greater than the Case rate's amount!"});
        QCOMPARE(child::of<QLineEdit>(w, "txtPFpackage")->text(), QString("1600.00"));
        QCOMPARE(child::of<QLineEdit>(w, "txtTotalActualPF")->text(), QString("1600.00"));
        QVERIFY(child::of<QPushButton>(w, "cmdSave")->isEnabled());
        // Enter in another column: no fee check
        scripted::recorder().clear();
        typeInto(child::of<GridEntry>(w, "geDoctor"), 2, 4, QStringLiteral("1"));
        QVERIFY(scripted::recorder().texts().isEmpty());
        // The second doctor's first case part was 1600.00 and is now 1, and the first doctor still
        // has nothing, so the total drops to 1.00.
        QCOMPARE(child::of<QLineEdit>(w, "txtTotalActualPF")->text(), QString("1.00"));
        w->hide();
    }

    void blankDoctorTypeClearsTheTypeAlone() {
        visit(QStringLiteral("1024B"));
        frmMedComputationOPACR* w = open(QStringLiteral("1024B"));
        w->show();
        // Fills the whole row, the type S in column 6 included, so that a menu action that cleared
        // more than the type would show in the fees.
        for (int c = 0; c <= 6; ++c)
            child::of<GridEntry>(w, "geDoctor")
                ->setCellText(1, c, QStringList{"D1", "SANTOS, MARIA", "1500.00", "1000.00", "1000.00", "", "S"}[c]);
        child::of<GridEntry>(w, "geDoctor")->setCurrentRow(1);
        // Armed before the signal because a menu run with its own event loop holds up the emit
        // until it closes. The timer then fires inside that loop, triggers the action and closes
        // the menu, without which the test would wait for a user.
        QTimer::singleShot(0, w, [w] {
            child::of<QMenu>(w, "mnuDoctors")->findChild<QAction*>(QStringLiteral("mnuBlank"))->trigger();
            child::of<QMenu>(w, "mnuDoctors")->close();
        });
        emit child::of<GridEntry>(w, "geDoctor")->CellMouseDown(2, 0, 0, 0);
        // Only the type is empty; the two fee columns keep their 1000.00.
        QCOMPARE(child::of<GridEntry>(w, "geDoctor")->CellText(1, 6), QString());
        QCOMPARE(child::of<GridEntry>(w, "geDoctor")->CellText(1, 3), QString("1000.00"));
        QCOMPARE(child::of<GridEntry>(w, "geDoctor")->CellText(1, 4), QString("1000.00"));
        w->hide();
    }

    void clickOnTheRVSCodeRemovesIt() {
        visit(QStringLiteral("1025B"));
        frmMedComputationOPACR* w = open(QStringLiteral("1025B"));
        w->show();
        // Set directly on the labels, since the visit has no operation code of its own. The blank
        // at the end is part of the text, and after a No it must come back unchanged.
        child::of<QLabel>(w, "lblRVS")->setText(QStringLiteral("90935 "));
        child::of<QLabel>(w, "lblRUV")->setText(QStringLiteral("30 "));
        scripted::recorder().clear();
        // Two clicks with one queued answer each: No leaves the code, Yes empties the code and its
        // units together.
        scripted::recorder().answers.enqueue(false);
        QTest::mouseClick(child::of<QLabel>(w, "lblRVS"), Qt::LeftButton);
        QCOMPARE(scripted::recorder().asked.size(), 1);
        QCOMPARE(scripted::recorder().asked[0].text, QString("Are you sure to delete RUV?"));
        QCOMPARE(child::of<QLabel>(w, "lblRVS")->text(), QString("90935 "));
        scripted::recorder().answers.enqueue(true);
        QTest::mouseClick(child::of<QLabel>(w, "lblRVS"), Qt::LeftButton);
        QCOMPARE(child::of<QLabel>(w, "lblRVS")->text(), QString());
        QCOMPARE(child::of<QLabel>(w, "lblRUV")->text(), QString());
        w->hide();
    }

    // The units' amount is the hospital's conversion factor (PCF) times the units: 30 units at 40 give
    // 1,200.00 (the conversion factor the program holds, whatever the table says since), none give nothing.
    void unitsAmountIsPcfTimesUnits() {
        // The program's factor is 40 and the table's is set to 100, so the two possible sources
        // give different amounts: 30 units make 1,200.00 with the first and 3,000.00 with the
        // second.
        g().PCF = 40;
        db::shared().execute(QStringLiteral("UPDATE Medicare.tbMedHospital SET PCF = 100"));
        fixture::insert(QStringLiteral("Medicare.tbMedRVS"), {{"Node_Key", "47562"}, {"Unit", 30}});
        // Links the visit to the code 47562, whose 30 units were stored above. Both rows have to
        // be there before the screen opens.
        fixture::insert(QStringLiteral("Medicare.tbMedDiagnosis"),
                        {{"IDNum", "1026B"}, {"DiagID", 1}, {"RVSCode", "47562"}});
        visit(QStringLiteral("1026B"));
        frmMedComputationOPACR* w = open(QStringLiteral("1026B"));
        w->show();
        // Compares only the start of the text because the label may carry more after the number.
        QVERIFY(child::of<QLabel>(w, "lblRUV")->text().startsWith(QStringLiteral("30")));
        QCOMPARE(child::of<QLabel>(w, "lblAmt")->text(), QString("1,200.00"));
        scripted::recorder().answers.enqueue(true);
        QTest::mouseClick(child::of<QLabel>(w, "lblRVS"), Qt::LeftButton);
        // After the removal the amount is empty, not 0.00.
        QCOMPARE(child::of<QLabel>(w, "lblAmt")->text(), QString());
        w->hide();
        // The factor belongs to the whole program and not to the screen, so it is put back to zero
        // for the tests that follow.
        g().PCF = 0;
    }

    // A click on a case rate's name shows the whole name in the description panel, 1320 twips from the
    // left; its close button moves it back to 6990 twips and hides it.
    void descriptionPanel() {
        visit(QStringLiteral("1027B"));
        frmMedComputationOPACR* w = open(QStringLiteral("1027B"));
        w->show();
        // The name is put on the label by hand; the click has to copy the label's own text into
        // the panel.
        child::of<QLabel>(w, "lblCaseRates", 0)->setText(QStringLiteral("HEMODIALYSIS, WITH A VERY LONG NAME"));
        QTest::mouseClick(child::of<QLabel>(w, "lblCaseRates", 0), Qt::LeftButton);
        QVERIFY(child::of<QGroupBox>(w, "fraDescription")->isVisible());
        // Both positions are compared through the same conversion from twips, so the test holds at
        // other screen resolutions.
        QCOMPARE(child::of<QGroupBox>(w, "fraDescription")->x(), twips::toPixels(1320));
        QCOMPARE(child::of<QLabel>(w, "lblDescription")->text(), QString("HEMODIALYSIS, WITH A VERY LONG NAME"));
        child::of<QPushButton>(w, "cmdHide")->click();
        QVERIFY(!child::of<QGroupBox>(w, "fraDescription")->isVisible());
        QCOMPARE(child::of<QGroupBox>(w, "fraDescription")->x(), twips::toPixels(6990));
        w->hide();
    }

    // The limit is 45 days, so 44 asks nothing. OWWA is asked before PhilHealth, and a No ends the
    // series and closes the screen. The consumed days raise a PhilHealth question of their own,
    // which is why the last row expects the same text twice.
    void activationWarnings_data() {
        QTest::addColumn<int>("philHealth");
        QTest::addColumn<int>("owwa");
        QTest::addColumn<QString>("consumed");
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<bool>("closed");
        QTest::newRow("44 days each: nothing asked") << 44 << 44 << "0" << QList<bool>{} << QStringList{} << false;
        QTest::newRow("45 OWWA days, Yes") << 0 << 45 << "0" << QList<bool>{true} << QStringList{kOwwaWarning} << false;
        QTest::newRow("45 OWWA days, No: the rest is not asked")
            << 45 << 45 << "46" << QList<bool>{false} << QStringList{kOwwaWarning} << true;
        QTest::newRow("45 PhilHealth days, No")
            << 45 << 0 << "0" << QList<bool>{false} << QStringList{kPhilHealthWarning} << true;
        QTest::newRow("45 PhilHealth days and 46 consumed: asked twice")
            << 45 << 0 << "46" << QList<bool>{true, true} << QStringList{kPhilHealthWarning, kPhilHealthWarning}
            << false;
    }
    void activationWarnings() {
        QFETCH(int, philHealth);
        QFETCH(int, owwa);
        QFETCH(QString, consumed);
        QFETCH(QList<bool>, answers);
        QFETCH(QStringList, asked);
        QFETCH(bool, closed);
        visit(QStringLiteral("1014B"));
        frmMedComputationOPACR* w = open(QStringLiteral("1014B"));
        w->show();
        // The counts are replaced only after the screen has opened and been shown, so that the
        // warnings come from the activation called below and not from the opening.
        confinementDays(philHealth, owwa);
        child::of<QLineEdit>(w, "txtConsumed")->setText(consumed);
        scripted::recorder().clear();
        // One answer for each question expected, in the order in which they are asked.
        for (bool a : answers) scripted::recorder().answers.enqueue(a);
        w->activate();
        QStringList questions;
        for (const auto& q : scripted::recorder().asked) {
            questions << q.text;
            QCOMPARE(q.title, QString("Warning"));
            QVERIFY(q.icon == ui::Icon::Information);
        }
        QCOMPARE(questions, asked);
        // A closed screen is no longer visible. The comparison of the questions above has already
        // shown that closing added none.
        QCOMPARE(!w->isVisible(), closed);  // closed at once, without the exit question
        w->hide();
    }

    void accreditationReminder() {
        visit(QStringLiteral("1015B"));
        fixture::doctor(QStringLiteral("D1"), QStringLiteral("SANTOS, MARIA"));
        // The reminder starts 60 days ahead. The licence below runs out in 10 days, well inside
        // that span, whereas the doctors in doctorByCode have a year left.
        db::shared().execute(QStringLiteral("UPDATE Medicare.tbMedHospital SET DaysToPromptPFExpiry = 60"));
        // Counted from today and not from the fixed server date, so the licence is always about to
        // expire on the day the test runs.
        const QDate expires = QDate::currentDate().addDays(10);
        db::shared().execute(
            QStringLiteral("UPDATE Build_File.tbcoDoctor SET PHICExpireDate = ? WHERE DoctorID = 'D1'"),
            {expires.startOfDay()});
        frmMedComputationOPACR* w = open(QStringLiteral("1015B"));
        w->show();
        for (int c = 0; c <= 5; ++c)
            child::of<GridEntry>(w, "geDoctor")
                ->setCellText(1, c, QStringList{"D1", "SANTOS, MARIA", "1500.00", "", "", "1000.00"}[c]);
        scripted::recorder().clear();
        // Typed into the first case part, column 4, while column 5 already holds 1000.00. The
        // covered fee becomes 200 + 1000 = 1200.00, and ending the edit also brings up the
        // reminder.
        typeInto(child::of<GridEntry>(w, "geDoctor"), 1, 4, QStringLiteral("200"));
        QVERIFY(!scripted::recorder().shown.isEmpty());
        // The date in the message is built with the program's own function, so the test does not
        // fix its format.
        const auto shown = scripted::recorder().shown.last();
        QCOMPARE(shown.text,
                 QStringLiteral("PhilHealth Acrreditation License for Dr. SANTOS, MARIA will be expired on : ") +
                     mdlMembers::GetDoctorPHICExpireDate(QStringLiteral("D1")));
        QCOMPARE(shown.title, QString("REMINDERS!!"));
        QCOMPARE(child::of<GridEntry>(w, "geDoctor")->CellText(1, 3), QString("1200.00"));  // the case parts' sum
        w->hide();
    }

    // The days are counted back from the visit of 10 June 2014. Two earlier visits with an
    // insurer's share within 90 days are needed for the notice, so 30 and 60 give it, while 30
    // alone or 30 and 91 do not.
    void previousVisitsWithin90Days_data() {
        QTest::addColumn<QList<int>>("daysBefore");  // earlier visits with an insurer's share
        QTest::addColumn<bool>("previous");
        QTest::addColumn<int>("daysDiffer");
        QTest::newRow("none: the visit without a share") << QList<int>{} << false << 40;
        QTest::newRow("one") << QList<int>{30} << false << 30;
        QTest::newRow("two") << QList<int>{30, 60} << true << 30;
        QTest::newRow("two, one of them 91 days before") << QList<int>{30, 91} << false << 30;
    }
    void previousVisitsWithin90Days() {
        QFETCH(QList<int>, daysBefore);
        QFETCH(bool, previous);
        QFETCH(int, daysDiffer);
        const QDate visited(2014, 6, 10);
        // The visits share the hospital number H-1, which is what makes them visits of one
        // patient.
        fixture::visit(QStringLiteral("1016B"), QStringLiteral("H-1"), QDateTime(visited, QTime(9, 0)));
        fixture::insert(QStringLiteral("Medicare.tbMedPatient"), {{"IDNum", "1016B"}, {"HospNum", "H-1"}});
        int n = 0;
        for (int days : daysBefore) {
            // Gives the keys 901B and 902B, a different one for each earlier visit.
            const QString key = QStringLiteral("90%1B").arg(++n);
            fixture::visit(key, QStringLiteral("H-1"), QDateTime(visited.addDays(-days), QTime(9, 0)));
            fixture::insert(QStringLiteral("Medicare.tbMedActual"),
                            {{"IDNum", key}, {"MedDrug", 100}, {"MedOthers", 0}, {"MedOR", 0}});
        }
        // an earlier visit without an insurer's share and an admission of the patient do not count
        fixture::visit(QStringLiteral("950B"), QStringLiteral("H-1"), QDateTime(visited.addDays(-40), QTime(9, 0)));
        fixture::insert(QStringLiteral("Medicare.tbMedActual"),
                        {{"IDNum", "950B"}, {"MedDrug", 0}, {"MedOthers", 0}, {"MedOR", 0}});
        // Lies only 20 days back and has a share of 500, so if admissions counted, the days would
        // come out as 20 and a single earlier visit would become two.
        fixture::admission(QStringLiteral("951"), QStringLiteral("H-1"), QDateTime(visited.addDays(-20), QTime(9, 0)));
        fixture::insert(QStringLiteral("Medicare.tbMedActual"),
                        {{"IDNum", "951"}, {"MedDrug", 500}, {"MedOthers", 0}, {"MedOR", 0}});
        frmMedComputationOPACR* w = open(QStringLiteral("1016B"));
        // With no other earlier visit the 40 days come from 950B, although it has no share and
        // does not count towards the notice.
        QCOMPARE(w->CheckOtherConfinement(), previous);
        // from the last earlier visit, whatever its share
        QCOMPARE(w->GetDaysDiffer(), daysDiffer);
        if (previous) {
            // the layout brings the notice of the earlier visits into view
            w->show();
            // One pixel more in height is enough to make Qt send a resize event, and with it the
            // layout runs again.
            w->resize(w->width(), w->height() + 1);
            QVERIFY(child::of<QWidget>(w, "Picture1")->isVisibleTo(w));
            w->hide();
        }
    }

    void medicalFeesNote() {
        visit(QStringLiteral("1017B"));
        visit(QStringLiteral("1018B"));
        // Only the first visit gets a note, so any text in the box on the second visit must be
        // left over from the first.
        fixture::insert(QStringLiteral("Station.tbNurseDischargeNotice"),
                        {{"IDNum", "1017B"}, {"MedicalFees", "DR. SANTOS 5,000"}});
        frmMedComputationOPACR* w = open(QStringLiteral("1017B"));
        QCOMPARE(child::of<QLineEdit>(w, "txtHBPS")->text(), QString("DR. SANTOS 5,000"));
        w->close();
        w = open(QStringLiteral("1018B"));
        QCOMPARE(child::of<QLineEdit>(w, "txtHBPS")->text(), QString());  // the last visit's note is not carried over
    }

    void tuvoSaveRemovesTheVisitsDoctorLines() {
        // The client has to be set before the screen opens and saves, as the removal of the doctor
        // lines is checked for this client.
        g().ClientName = QStringLiteral("TUVO");
        visit(QStringLiteral("1008B"));
        // A doctor's line of 500 beside the three charge rows. The bill's total stays 600.00, so
        // the line is not counted in the grid.
        fixture::insert(QStringLiteral("Billing.tbBillOPDailyOut"), {{"IDNum", "1008B"},
                                                                     {"RevenueID", "MD"},
                                                                     {"ItemID", "D1"},
                                                                     {"RefNum", "R2"},
                                                                     {"Amount", 500},
                                                                     {"Quantity", 1}});
        frmMedComputationOPACR* w = open(QStringLiteral("1008B"));
        // the in-patient grid's room-and-board amount does not land on the visit's Drugs row
        QCOMPARE(column(child::of<GridEntry>(w, "geCompute"), 1),
                 (QStringList{"300.00", "200.00", "100.00", "600.00"}));
        pick(w, 0, QStringLiteral("7"), QStringLiteral("90935"), QStringLiteral("HEMODIALYSIS"), 350, 1);
        pick(w, 1, QStringLiteral("8"), QStringLiteral("A09"), QStringLiteral("DIARRHEA"), 1800, 1);
        child::of<QPushButton>(w, "cmdSave")->click();
        QVERIFY(w->SavedEntry());
        const db::Recordset lines = db::shared().query(
            QStringLiteral("SELECT RevenueID FROM Billing.tbBillOPDailyOut WHERE IDNum = ? ORDER BY RevenueID"),
            {QStringLiteral("1008B")});
        // Four lines before the save and three after it: the MD line went and the hospital's
        // charges were not touched.
        QCOMPARE(lines.rowCount(), 3);  // DR, LB, OR stay
        for (int r = 0; r < lines.rowCount(); ++r)
            QVERIFY(lines.at(r, QStringLiteral("RevenueID")).toString() != QLatin1String("MD"));
    }

    void nothingCarriesIntoTheNextVisit() {
        visit(QStringLiteral("1004B"));
        visit(QStringLiteral("1005B"));
        frmMedComputationOPACR* w = open(QStringLiteral("1004B"));
        // Fills a case rate, a code and a doctor, so that each of the checks on the second visit
        // has something of the first that could have been left behind.
        pick(w, 0, QStringLiteral("8"), QStringLiteral("A09"), QStringLiteral("DIARRHEA"), 1800, 3);
        w->setFirstICDRVS(QStringLiteral("A09"));
        child::of<GridEntry>(w, "geDoctor")->setCellText(1, 1, QStringLiteral("SANTOS, JOSE"));
        w->close();
        w = open(QStringLiteral("1005B"));
        // the screen's controls are empty again: no amounts, fees or doctors of the last visit
        QCOMPARE(child::of<QLabel>(w, "lblCaseRates", 0)->text(), QString("NONE"));
        // Compared with the amount of an empty text, the state of a slot for which nothing has
        // been picked.
        QCOMPARE(w->slotHospital(0), Money::fromText(QString()));
        QCOMPARE(child::of<QLabel>(w, "lblPackageAmount")->text(), QString("0.00"));
        QCOMPARE(child::of<QLabel>(w, "lblPF")->text(), QString("0.00"));
        QCOMPARE(child::of<GridEntry>(w, "geDoctor")->CellText(1, 1), QString());
        QCOMPARE(w->firstMultiplier(), 0);
        QCOMPARE(w->secondMultiplier(), 0);
        QCOMPARE(w->FirstICDRVS(), QString());
        QCOMPARE(child::of<QLineEdit>(w, "txtIcdCode1")->text(), QString());
        QVERIFY(!child::of<QCheckBox>(w, "chkCM")->isChecked());
        QVERIFY(child::of<QGroupBox>(w, "Frame2")->isEnabled());  // nobody saved it yet: open to this user
    }

    // The setting for distributed slashing changes only the report behind the Part III and IV
    // button; the numbers of the other three reports are the same in both rows.
    void printRequests_data() {
        QTest::addColumn<bool>("distributeSlashing");
        QTest::addColumn<int>("report");
        QTest::newRow("without distributed slashing") << false << 73;
        QTest::newRow("with distributed slashing") << true << 2;
    }
    void printRequests() {
        QFETCH(bool, distributeSlashing);
        QFETCH(int, report);
        g().isAllowDistributeSlashing = distributeSlashing;
        visit(QStringLiteral("1006B"));
        frmMedComputationOPACR* w = open(QStringLiteral("1006B"));
        pick(w, 0, QStringLiteral("7"), QStringLiteral("90935"), QStringLiteral("HEMODIALYSIS"), 350, 1);
        pick(w, 1, QStringLiteral("8"), QStringLiteral("A09"), QStringLiteral("DIARRHEA"), 1800, 1);
        QVERIFY(child::of<QPushButton>(w, "cmdPrint34")->isEnabled());
        ui::screens().clearRequests();
        child::of<QPushButton>(w, "cmdPrint34")->click();
        // Part III and IV saves the visit first and keeps the screen open
        QVERIFY(w->SavedEntry());
        // Exactly one row, although Save was never clicked: the print button saved the visit
        // itself.
        QCOMPARE(actual(QStringLiteral("1006B")).rowCount(), 1);
        const auto request = ui::screens().requests().last();
        QCOMPARE(request.name, QString("frmView"));
        QCOMPARE(request.properties.value("WhatReport").toInt(), report);
        QCOMPARE(request.properties.value("HospNum").toString(), QString("H-1"));
        ui::screens().clearRequests();
        // The requests were cleared before this click, so last() cannot be the Part III and IV
        // report.
        child::of<QPushButton>(w, "cmdTentative")->click();
        QCOMPARE(ui::screens().requests().last().properties.value("WhatReport").toInt(), 44);
        child::of<QPushButton>(w, "cmdCharges")->click();
        child::of<QPushButton>(w, "cmdMedItems")->click();
        const auto requests = ui::screens().requests();
        // The two buttons were clicked one after the other, so the last but one request belongs to
        // the charges and the last to the medicine items.
        QCOMPARE(requests[requests.size() - 2].properties.value("WhatReport").toInt(), 1);
        QCOMPARE(requests.last().properties.value("WhatReport").toInt(), 66);
    }

    // Distribute saves the visit first: after the endorsed account's refusal the distribution does not
    // open (it would adjust the account), nor after a save that failed (another workstation saved
    // meanwhile).
    void distributeOpensNeitherAfterAnEndorsedAccountNorAfterAFailedSave() {
        visit(QStringLiteral("1008B"));
        db::shared().execute(
            QStringLiteral(
                "UPDATE Patient_Data.tbOutPatient SET InvoiceNumber = 'INV-1', isAdjust = 0 WHERE IDNum = ?"),
            {"1008B"});
        frmMedComputationOPACR* w = open(QStringLiteral("1008B"));
        auto* distribute = child::of<QPushButton>(w, "cmdDistribute");
        // Enabled by hand, so that the click reaches the code that saves and opens, whatever state
        // the opening left the button in.
        distribute->setEnabled(true);
        ui::screens().clearRequests();
        distribute->click();
        QCOMPARE(scripted::recorder().shown.last().text,
                 QString("You cannot make any adjustments in this account because its already been endorsed. "
                         "Kindly asked permission from KELO to Adjust the Account."));
        QVERIFY(!w->SavedEntry());
        // The refusal comes before anything is written, so the visit still has no row.
        QCOMPARE(actual(QStringLiteral("1008B")).rowCount(), 0);
        for (const auto& r : ui::screens().requests()) QVERIFY(r.name != QLatin1String("frmPHICAmountNew"));
        // Allowing the adjustment takes the first obstacle away, so the second click gets as far
        // as the save.
        db::shared().execute(QStringLiteral("UPDATE Patient_Data.tbOutPatient SET isAdjust = 1 WHERE IDNum = ?"),
                             {"1008B"});
        // The screen is still open and read the visit when it had no row. The row now there, with
        // another user and a change stamp, makes its save fail.
        fixture::insert(QStringLiteral("Medicare.tbMedActual"),
                        {{"IDNum", "1008B"}, {"UserID", "E02"}, {"ChangeStamp", 1}});
        ui::screens().clearRequests();
        distribute->click();
        QVERIFY(!w->SavedEntry());
        QVERIFY(scripted::recorder().shown.last().text.contains(QStringLiteral("after you opened it")));
        for (const auto& r : ui::screens().requests()) QVERIFY(r.name != QLatin1String("frmPHICAmountNew"));
        w->hide();
    }

    // The visit has no operation size: its save leaves the one stored with the claim.
    void aSaveKeepsTheStoredOperationSize() {
        // The stored size of 2 must survive a save by a screen that has no such field to fill in.
        visit(QStringLiteral("1009B"));
        fixture::insert(QStringLiteral("Medicare.tbMedActual"),
                        {{"IDNum", "1009B"}, {"UserID", kUser}, {"OperationType", "2"}});
        frmMedComputationOPACR* w = open(QStringLiteral("1009B"));
        // Reopening a saved visit leaves Save disabled, so it is enabled here to let the click
        // through.
        child::of<QPushButton>(w, "cmdSave")->setEnabled(true);
        child::of<QPushButton>(w, "cmdSave")->click();
        QVERIFY(w->SavedEntry());
        QCOMPARE(actual(QStringLiteral("1009B")).text("OperationType"), QString("2"));
    }

    void printStopsOnASaveError() {
        visit(QStringLiteral("1007B"));
        frmMedComputationOPACR* w = open(QStringLiteral("1007B"));
        pick(w, 0, QStringLiteral("7"), QStringLiteral("90935"), QStringLiteral("HEMODIALYSIS"), 350, 1);
        // With both rates picked the print button is enabled, so the click below really starts the
        // save and the report.
        pick(w, 1, QStringLiteral("8"), QStringLiteral("A09"), QStringLiteral("DIARRHEA"), 1800, 1);
        // another workstation saves the visit after this screen read it
        fixture::insert(QStringLiteral("Medicare.tbMedActual"),
                        {{"IDNum", "1007B"}, {"UserID", "E02"}, {"ChangeStamp", 1}});
        ui::screens().clearRequests();
        child::of<QPushButton>(w, "cmdPrint34")->click();
        QVERIFY(!w->SavedEntry());
        // The report would show a computation that was not stored, so a failed save must end the
        // request before frmView is asked for.
        for (const auto& r : ui::screens().requests()) QVERIFY(r.name != QLatin1String("frmView"));
        QVERIFY(scripted::recorder().shown.last().text.contains(QStringLiteral("after you opened it")));
    }
};

PHIC_TEST(tst_ComputationOP)
#include "tst_ComputationOP.moc"
