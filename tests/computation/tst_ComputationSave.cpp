// The save of the in-patient computation: every row of a full save read back by reopening, the
// computation log, the unpaid-bill and closed-bill checks, the credit memo, Distribute after an
// endorsed account's refusal, the prints of Parts III and IV, the slashing command and Recompute, and the
// allocation commands, and the side panels.
#include "AppSettings.h"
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
#include "frmMedComputationACR.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

using computationtest::kUser;
using computationtest::open;
using computationtest::row;
using computationtest::rowsOf;

// Adds one charge to the in-patient daily bill, with item I1 and quantity 1. The amount's sign
// carries the meaning: admitted() passes positive charges, and unpaidBill() passes a negative
// amount under revenue PY to record a payment, so 1000 of charges with a payment of -999.99 leaves
// 0.01 owing.
void billLine(const QString& key, const QString& revenue, const QString& ref, double amount) {
    fixture::insert(QStringLiteral("Billing.tbBillDailyBill"), {{"IDNum", key},
                                                                {"RevenueID", revenue},
                                                                {"ItemID", "I1"},
                                                                {"RefNum", ref},
                                                                {"Amount", amount},
                                                                {"Quantity", 1}});
}

/// An admission discharged on 1 March 2014 with its bill: room and board, drugs, laboratory, O.R.
void admitted(const QString& key, const QString& account = {}) {
    // The account defaults to an empty string, so a test that does not name one gets a patient
    // without a company account. The discharge on 1 March lies nine days before the 10 March
    // server date that init() sets.
    fixture::admission(key, QStringLiteral("H-1"), QDateTime(QDate(2014, 2, 25), QTime(8, 0)),
                       QDateTime(QDate(2014, 3, 1), QTime(9, 0)), {}, {}, account);
    // The claim row has to exist beforehand for the tests that look at it later: the full save
    // reads MemberType and LateSubmission from it, and recompute() marks it as transmitted with an
    // UPDATE, which would change nothing if the row were absent.
    fixture::insert(QStringLiteral("Medicare.tbMedPatient"), {{"IDNum", key}, {"HospNum", "H-1"}});
    // The revenues follow the order of grid rows 1 to 4, and the amounts add up to 1000: 400 + 300
    // + 200 + 100. Several expectations rest on these numbers, such as the payment of -1000 that
    // settles the bill, or the drugs' half of the 600 left without room and board. Changing one
    // amount means recomputing those tests.
    const char* revenues[] = {"RB", "DR", "LB", "OR"};
    const double amounts[] = {400, 300, 200, 100};
    for (int i = 0; i < 4; ++i) billLine(key, QLatin1String(revenues[i]), QStringLiteral("R1"), amounts[i]);
}

/// The insurer's shares of the four categories, as the user or the distribution leaves them.
void insurerShares(frmMedComputationACR* w, const QStringList& shares) {
    // Column 2 of the compute grid holds the insurer's share, and row 0 is the header, so row r
    // takes shares[r - 1]. The list must hold at least four entries, since a shorter one would be
    // indexed past its end.
    for (int r = 1; r <= 4; ++r) child::of<GridEntry>(w, "geCompute")->setCellText(r, 2, shares[r - 1]);
    // Writing cells from code is followed by an explicit recalculation, so that the figures
    // derived from the shares are up to date before a test saves, prints or allocates.
    w->recalculate();
}

}  // namespace

// Qt Test runs each private slot as a test and pairs it with the slot of the same name ending in
// _data, whose rows it replays one by one. Most tests follow one path: insert the patient, open
// the screen, drive its widgets, then read the tables, the recorded messages or the screen
// requests. Keys 2010, 2011 and 2012 each serve two tests, and data rows reuse one key, so the row
// counts hold only if computationtest::setUp() leaves nothing behind from the test before.
class tst_ComputationSave : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and again before each data row, so options that
    // a test switches on in g() have to be put back here through setUp(), not by the test itself.
    void init() {
        computationtest::setUp();
        // The second user, besides the one the tests sign in as. computationLog() saves a
        // computation under E02 and expects the log to name the owner as ANA REYES, first name
        // before last name.
        fixture::employee(QStringLiteral("E02"), QStringLiteral("pw"), QStringLiteral("8"), QStringLiteral("A"),
                          QStringLiteral("S"), QStringLiteral("REYES"), QStringLiteral("ANA"));
        // Sets the program's own idea of today, apart from the database clock. closedBill() does
        // not rely on it and counts its days from db::shared().serverTime().
        g().ServerDate = QDateTime(QDate(2014, 3, 10), QTime(10, 0));
        fixture::doctor(QStringLiteral("D1"), QStringLiteral("SANTOS, MARIA"));
    }

    // Fills the screen through its widgets, saves once, and compares the rows written to each
    // table with what was entered. Reopening then shows that the same values find their way back
    // from the tables to the screen.
    void fullSaveWritesEveryRowAndReopens() {
        g().isallowSplitCaserate = g().isAllowSlashing = g().isAllowMaximize = g().isAllowLateSubmission = true;
        g().isAllowPatientAutomaticCompute = true;
        g().SlashingForm = QStringLiteral("1");
        admitted(QStringLiteral("2001"));
        fixture::insert(QStringLiteral("Medicare.tbMedCM"),
                        {{"IDNum", "2001"}, {"CMNumber", "OLD"}});  // no memo now: deleted
        // The screen is opened before the item rows below are inserted, so whatever the save does
        // with them it must read from the tables at that time and not from something loaded on
        // opening.
        frmMedComputationACR* w = open(QStringLiteral("2001"));
        // the compensable drug item takes the drugs' insurer share; a slashed item is tagged again
        fixture::insert(QStringLiteral("Medicare.Medic_Compensable"), {{"IDNum", "2001"},
                                                                       {"Code", "I1"},
                                                                       {"RevenueID", "DR"},
                                                                       {"LocationID", "20"},
                                                                       {"Position", "2"},
                                                                       {"isCompensable", 0},
                                                                       {"Amount", 300}});
        // Item I9 exists only in the user's dump, not in Medic_Compensable. The check after the
        // save wants exactly one compensable row there, with code I9, so the save has to carry it
        // over from the dump, while I1 keeps its isCompensable of 0.
        fixture::insert(QStringLiteral("Medicare.Medic_DumpCompensable"), {{"IDNum", "2001"},
                                                                           {"UserID", kUser},
                                                                           {"Code", "I9"},
                                                                           {"RevenueID", "LB"},
                                                                           {"RefNum", "R9"},
                                                                           {"LocationID", "30"},
                                                                           {"Position", "3"},
                                                                           {"isCompensable", 1},
                                                                           {"Amount", 45},
                                                                           {"Quantity", 1}});
        // The drugs are charged at 300.00 and the insurer takes 250.50, which leaves 49.50 for the
        // patient. The same 250.50 is expected again as PHICAmount on the statement row of I1, the
        // single drug item of the bill.
        insurerShares(w, {"400.00", "250.50", "0.00", "0.00"});
        // The code is put both into the screen's own value and into its text box, as the two are
        // separate. FirstICDRVS is then expected in tbMedActual and in tbMedActual_Package alike.
        w->setFirstICDRVS(QStringLiteral("A91"));
        child::of<QLineEdit>(w, "txtIcdCode1")->setText(QStringLiteral("A91"));
        child::of<QComboBox>(w, "cmbPackageID", 0)->setEditText(QStringLiteral("5"));
        // The multiplier is set through the CaseRateCaller interface that the screen implements,
        // hence the cast.
        static_cast<computation::CaseRateCaller*>(w)->setFirstProcMultiplier(1);
        // slotHospital() and slotFee() hand out references, so assigning to the result changes the
        // screen's own slot. The 8,000.00 comes back as FirstICDRVSAmount and the 3000 as PF1 on
        // the doctor's row. Text with and without a thousands comma is accepted by
        // Money::fromText.
        w->slotHospital(0) = Money::fromText(QStringLiteral("8,000.00"));
        w->slotFee(0) = Money::fromText(QStringLiteral("3000"));
        // This button and optMajor belong to different exclusive groups, so checking the second
        // does not clear the first. They are saved in separate columns, as CaseType C and
        // OperationType 3, and both must be checked again after reopening.
        child::of<QRadioButton>(w, "optCatastrophic")->setChecked(true);
        child::of<QRadioButton>(w, "optMajor")->setChecked(true);
        // The list index is zero-based while the saved MemberType is one higher: index 1 is
        // expected as "2".
        child::of<QComboBox>(w, "cmbType")->setCurrentIndex(1);
        child::of<QCheckBox>(w, "chkLate")->setChecked(true);
        child::of<QCheckBox>(w, "chkMaximize")->setChecked(true);
        // The labels hold display text, not clean values. The save has to take the number in front
        // of "units" as 12.5 and strip the blanks around 47562 in the next label, otherwise the
        // RUV and RVS checks below fail.
        child::of<QLabel>(w, "lblRUV")->setText(QStringLiteral("12.50 units"));
        child::of<QLabel>(w, "lblRVS")->setText(QStringLiteral(" 47562 "));
        // Three rows are the header, one doctor and one row left blank. Since a single row is
        // expected in tbMedActualDoctor, the save must pass over the blank one.
        child::of<GridEntry>(w, "geDoctor")->setRowCount(3);
        // The cells follow the grid's columns: code, name, actual fee, insurer's fee, first-case
        // part, the remaining part and the doctor type. The two parts add up to the insurer's fee,
        // 700 + 500 = 1200, and the total box below carries the same 1200 as this is the one
        // doctor.
        const QStringList doctor{"D1", "SANTOS, MARIA", "1,500.00", "1200.00", "700.00", "500.00", "S"};
        for (int c = 0; c < doctor.size(); ++c) child::of<GridEntry>(w, "geDoctor")->setCellText(1, c, doctor[c]);
        child::of<QLineEdit>(w, "txtTotalActualPF")->setText(QStringLiteral("1200.00"));
        // A plain save hides the screen, but the object lives on, so SavedEntry() and isVisible()
        // can still be asked through the same pointer afterwards.
        child::of<QPushButton>(w, "cmdSave")->click();
        QVERIFY(w->SavedEntry());
        QVERIFY(!w->isVisible());

        const db::Recordset actual = row(QStringLiteral("Medicare.tbMedActual"), QStringLiteral("2001"));
        QCOMPARE(actual.money("ActualDrug"), Money::fromDouble(300));
        QCOMPARE(actual.money("MedDrug"), Money::fromDouble(250.5));
        QCOMPARE(actual.money("PatDrug"), Money::fromDouble(49.5));
        QCOMPARE(actual.text("HospNum"), QString("H-1"));
        QCOMPARE(actual.text("FilingCode"), QString("2"));
        // An admission is saved as patient type 1. emergencyVisitOfRAVO() expects 2 for an
        // out-patient visit.
        QCOMPARE(actual.text("PatientType"), QString("1"));
        QCOMPARE(actual.money("RUV"), Money::fromDouble(12.5));
        QCOMPARE(actual.text("RVS"), QString("47562"));
        // The test never touches the optPTB buttons, so Y is what the screen chooses by itself for
        // this patient. hospitalClaimNoPath() selects the other button and gets N.
        QCOMPARE(actual.text("isPTB"), QString("Y"));
        QCOMPARE(actual.integer("isMaximize"), 1);
        QCOMPARE(actual.text("PackageID"), QString("5"));
        QCOMPARE(actual.text("FirstICDRVS"), QString("A91"));
        QCOMPARE(actual.text("CaseType"), QString("C"));
        QCOMPARE(actual.text("OperationType"), QString("3"));
        QCOMPARE(actual.money("FirstICDRVSAmount"), Money::fromDouble(8000));
        // The stamp counts the saves of the computation: the first writes 1, and
        // aSecondSaveFromTheScreenLeftOpenIsNotRefusedAsStale() shows the next one writing 2.
        QCOMPARE(actual.integer("ChangeStamp"), 1);
        const db::Recordset split = row(QStringLiteral("Medicare.tbMedActual_Package"), QStringLiteral("2001"));
        QCOMPARE(split.text("PackageID"), QString("5"));
        QCOMPARE(split.text("FirstICDRVS"), QString("A91"));
        QCOMPARE(rowsOf(QStringLiteral("Medicare.tbMedCM"), QStringLiteral("2001")), 0);
        const db::Recordset claim = row(QStringLiteral("Medicare.tbMedPatient"), QStringLiteral("2001"));
        QCOMPARE(claim.text("MemberType"), QString("2"));
        QCOMPARE(claim.integer("LateSubmission"), 1);
        const db::Recordset soa = row(QStringLiteral("Medicare.tbMedSOA"), QStringLiteral("2001"));
        QCOMPARE(soa.rowCount(), 1);
        QCOMPARE(soa.text("ItemID"), QString("I1"));
        QCOMPARE(soa.money("PHICAmount"), Money::fromDouble(250.5));
        // Medic_Compensable now holds more than one row for this patient, so the query narrows to
        // the compensable ones. The drug row inserted with isCompensable 0 must not appear among
        // them.
        const db::Recordset tagged = db::shared().query(
            QStringLiteral("SELECT * FROM Medicare.Medic_Compensable WHERE IDNum = ? AND isCompensable = 1"), {"2001"});
        QCOMPARE(tagged.rowCount(), 1);
        QCOMPARE(tagged.text("Code"), QString("I9"));
        const db::Recordset fee = row(QStringLiteral("Medicare.tbMedActualDoctor"), QStringLiteral("2001"));
        QCOMPARE(fee.rowCount(), 1);
        QCOMPARE(fee.money("ActualPF"), Money::fromDouble(1500));
        QCOMPARE(fee.money("MedicarePF"), Money::fromDouble(1200));
        QCOMPARE(fee.money("FirstCase"), Money::fromDouble(700));
        QCOMPARE(fee.money("PF1"), Money::fromDouble(3000));
        QCOMPARE(fee.text("DocType"), QString("S"));
        QCOMPARE(row(QStringLiteral("Medicare.tbMedComputedLog"), QStringLiteral("2001")).text("Remarks"),
                 QString("Computed!"));

        // From here the pointer refers to the reopened screen, whose contents come from the saved
        // rows.
        w = open(QStringLiteral("2001"));
        QVERIFY(child::of<QRadioButton>(w, "optCatastrophic")->isChecked());
        QVERIFY(child::of<QRadioButton>(w, "optMajor")->isChecked());
        QCOMPARE(child::of<GridEntry>(w, "geDoctor")->CellText(1, 0), QString("D1"));
        QCOMPARE(child::of<GridEntry>(w, "geDoctor")->CellText(1, 3).toDouble(), 1200.0);
        QCOMPARE(child::of<GridEntry>(w, "geDoctor")->CellText(1, 5).toDouble(), 500.0);
        w->hide();
    }

    // The counterpart of the full save: the hospital does not claim, nothing is entered as the
    // insurer's share, and the patient keeps the whole charge. That is why PatRoomBoard is
    // expected to equal the full 400 of room and board.
    void hospitalClaimNoPath() {
        admitted(QStringLiteral("2002"), QStringLiteral("ACME"));  // a company account: the unpaid bill does not refuse
        frmMedComputationACR* w = open(QStringLiteral("2002"));
        // Index 0 of the optPTB pair is the choice that the hospital does not claim, saved as
        // isPTB N. Index 1 is the opposite choice, which unpaidBill() uses for its hospital-claim
        // row.
        child::of<QRadioButton>(w, "optPTB", 0)->setChecked(true);
        child::of<QLabel>(w, "lblRVS")->setText(QStringLiteral("47562 "));
        child::of<QPushButton>(w, "cmdSave")->click();
        QVERIFY(w->SavedEntry());
        const db::Recordset actual = row(QStringLiteral("Medicare.tbMedActual"), QStringLiteral("2002"));
        QCOMPARE(actual.text("isPTB"), QString("N"));
        QCOMPARE(actual.money("PatRoomBoard"), Money::fromDouble(400));
        QVERIFY(actual.isNull("FilingCode"));  // the patient's own filing carries no late code
        QCOMPARE(rowsOf(QStringLiteral("Medicare.tbMedActual_Package"), QStringLiteral("2002")), 0);
    }

    // Runs the in-patient screen on an out-patient visit. The patient data then come from
    // tbOutPatient and the charges from tbBillOPDailyOut, and the test checks that the save writes
    // to the same tbMedActual with the visit's key.
    void emergencyVisitOfRAVO() {
        g().ClientName = QStringLiteral("RAVO");
        g().isallowSplitCaserate = true;
        fixture::visit(QStringLiteral("5002B"), QStringLiteral("H-1"), QDateTime(QDate(2014, 4, 2), QTime(22, 0)));
        // The visit becomes an emergency one through its ERNum, which is filled in before the
        // screen is opened.
        db::shared().execute(
            QStringLiteral("UPDATE Patient_Data.tbOutPatient SET ERNum = 'ER-1' WHERE IDNum = '5002B'"));
        fixture::insert(QStringLiteral("Billing.tbBillOPDailyOut"), {{"IDNum", "5002B"},
                                                                     {"RevenueID", "DR"},
                                                                     {"ItemID", "I1"},
                                                                     {"RefNum", "R1"},
                                                                     {"Amount", 350.25},
                                                                     {"Quantity", 1}});
        frmMedComputationACR* w = open(QStringLiteral("5002B"));
        // A package is typed in and case splitting is switched on, yet the check further down
        // wants no split-case row. The entry therefore shows that it is the kind of patient that
        // decides, not a blank package.
        child::of<QComboBox>(w, "cmbPackageID", 0)->setEditText(QStringLiteral("3"));
        child::of<QPushButton>(w, "cmdSave")->click();
        QVERIFY(w->SavedEntry());
        const db::Recordset actual = row(QStringLiteral("Medicare.tbMedActual"), QStringLiteral("5002B"));
        QCOMPARE(actual.text("PatientType"), QString("2"));
        QCOMPARE(actual.text("HospNum"), QString("H-1"));
        QCOMPARE(actual.money("ActualDrug"), Money::fromDouble(350.25));
        // no split-case computation for the visit, and so no split-case row to flag
        QCOMPARE(rowsOf(QStringLiteral("Medicare.tbMedActual_Package"), QStringLiteral("5002B")), 0);
        // the used-up adjustment is the visit's
        QCOMPARE(row(QStringLiteral("Patient_Data.tbOutPatient"), QStringLiteral("5002B")).integer("isAdjust"), 0);
    }

    // F2 is the menu's Save: it saves while the Save button is enabled and does nothing otherwise.
    void f2SavesOnlyWhileSaveIsEnabled() {
        // The two halves use the same screen: F2 is pressed once with Save disabled and once with
        // it enabled, so the state of the button is the one thing that differs.
        admitted(QStringLiteral("2011"));
        frmMedComputationACR* w = open(QStringLiteral("2011"));
        child::of<QPushButton>(w, "cmdSave")->setEnabled(false);
        QTest::keyClick(w, Qt::Key_F2);
        QVERIFY(!w->SavedEntry());
        // The computation log is the sharper test here than tbMedActual. unpaidBill() shows that
        // even a refused save leaves its log row, so a count of 0 means the key did not start the
        // save at all.
        QCOMPARE(rowsOf(QStringLiteral("Medicare.tbMedComputedLog"), QStringLiteral("2011")), 0);
        child::of<QPushButton>(w, "cmdSave")->setEnabled(true);
        QTest::keyClick(w, Qt::Key_F2);
        QVERIFY(w->SavedEntry());
        QCOMPARE(rowsOf(QStringLiteral("Medicare.tbMedActual"), QStringLiteral("2011")), 1);
    }

    // The first column says who owns the computation already stored: empty for none, E01 for the
    // signed-in user, E02 for the other employee from init(). The second is the exact remark
    // expected in the log after one more save.
    void computationLog_data() {
        QTest::addColumn<QString>("lastSavedBy");
        QTest::addColumn<QString>("remark");
        // "-": a saved computation with no owner, another user's (the name of none)
        QTest::newRow("first computation") << ""
                                           << "Computed!";
        QTest::newRow("saved again by the same user") << "E01"
                                                      << "Recompute without refreshing the Slashed Items!";
        QTest::newRow("saved last by another user") << "E02"
                                                    << "Recompute from the last computation of ANA REYES!";
        // With no owner the name is empty, but the fixed words around it stay, so the remark ends
        // in a blank followed by the exclamation mark.
        QTest::newRow("saved with no owner") << "-"
                                             << "Recompute from the last computation of !";
    }
    void computationLog() {
        QFETCH(QString, lastSavedBy);
        QFETCH(QString, remark);
        admitted(QStringLiteral("2003"));
        // The earlier computation is inserted straight into the table. An empty QVariant stores a
        // NULL owner, which differs from the empty-string case, where no row is inserted and the
        // save counts as the first.
        if (lastSavedBy == QLatin1String("-"))
            fixture::insert(QStringLiteral("Medicare.tbMedActual"), {{"IDNum", "2003"}, {"UserID", QVariant()}});
        else if (!lastSavedBy.isEmpty())
            fixture::insert(QStringLiteral("Medicare.tbMedActual"), {{"IDNum", "2003"}, {"UserID", lastSavedBy}});
        frmMedComputationACR* w = open(QStringLiteral("2003"));
        child::of<QPushButton>(w, "cmdSave")->click();
        QVERIFY(w->SavedEntry());
        const db::Recordset log = row(QStringLiteral("Medicare.tbMedComputedLog"), QStringLiteral("2003"));
        // Inserting the earlier computation by hand writes no log, so the single row found here
        // belongs to the save just made.
        QCOMPARE(log.rowCount(), 1);
        QCOMPARE(log.text("Remarks"), remark);
        QCOMPARE(log.text("UserID"), kUser);
    }

    // A doctor's code longer than its column (typing stops at the width; a code the program wrote is
    // not cut) is refused naming the field, before anything is written, on either engine.
    void anOverlongDoctorCodeIsRefusedNamingItsField() {
        admitted(QStringLiteral("2010"));
        frmMedComputationACR* w = open(QStringLiteral("2010"));
        // 21 characters are one more than the allowed 20. setCellText() writes the cell directly
        // and so gets past the limit on typing, which is how an overlong code can reach the save.
        child::of<GridEntry>(w, "geDoctor")->setCellText(1, 0, QString(21, QLatin1Char('D')));
        scripted::recorder().clear();
        child::of<QPushButton>(w, "cmdSave")->click();
        QVERIFY(!w->SavedEntry());
        // Comparing the whole list, cleared just before the click, proves that exactly one message
        // was shown. A second complaint about the same doctor would fail the test as well.
        QCOMPARE(scripted::recorder().texts(), QStringList{"The doctor's code can hold at most 20 characters."});
        // The log table is included because a save refused for an unpaid bill does leave a log
        // row. This refusal comes earlier, so not even that one may exist.
        for (const char* table : {"Medicare.tbMedActual", "Medicare.tbMedActualDoctor", "Medicare.tbMedComputedLog"})
            QCOMPARE(rowsOf(QLatin1String(table), QStringLiteral("2010")), 0);
    }

    // The rows vary the payment against the bill of 1000 from admitted(). A payment of -1000
    // leaves 0 and -1200 leaves -200, and both save. With -999.99 a balance of 0.01 remains, and
    // the save is refused unless the account, the package box or the hospital's claim exempts it.
    void unpaidBill_data() {
        QTest::addColumn<QString>("client");
        QTest::addColumn<QString>("account");
        QTest::addColumn<double>("payment");  // a payment line of the bill (negative)
        QTest::addColumn<bool>("hospClaim");
        QTest::addColumn<bool>("package");
        QTest::addColumn<bool>("saved");
        QTest::newRow("paid in full") << "TEST"
                                      << "12345" << -1000.0 << false << false << true;
        QTest::newRow("overpaid") << "TEST"
                                  << "12345" << -1200.0 << false << false << true;
        QTest::newRow("0.01 unpaid") << "TEST"
                                     << "12345" << -999.99 << false << false << false;
        QTest::newRow("0.01 unpaid, package claim") << "TEST"
                                                    << "12345" << -999.99 << false << true << true;
        QTest::newRow("0.01 unpaid, empty account") << "TEST"
                                                    << "" << -999.99 << false << false << true;
        QTest::newRow("unpaid, company account") << "TEST"
                                                 << "ACME" << 0.0 << false << false << true;
        QTest::newRow("unpaid, hospital claims it") << "TEST"
                                                    << "12345" << 0.0 << true << false << true;
        // For VULK the outcome depends on the list of companies and turns the results for TEST
        // around: account 12345, which the test registers, is saved with the bill unpaid, while
        // ACME, which it does not register, is refused.
        QTest::newRow("VULK, listed company") << "VULK"
                                              << "12345" << 0.0 << false << false << true;
        QTest::newRow("VULK, unlisted account") << "VULK"
                                                << "ACME" << 0.0 << false << false << false;
    }
    void unpaidBill() {
        QFETCH(QString, client);
        QFETCH(QString, account);
        QFETCH(double, payment);
        QFETCH(bool, hospClaim);
        QFETCH(bool, package);
        QFETCH(bool, saved);
        g().ClientName = client;
        // The company is registered in every data row, also for the client TEST. There account
        // 12345 is still refused with 0.01 unpaid, so being listed exempts the account for VULK
        // but not for TEST.
        fixture::companyAccount(QStringLiteral("12345"), QStringLiteral("LISTED CORP"));
        admitted(QStringLiteral("2004"), account);
        // A payment of 0 adds no bill line, which leaves the full 1000 unpaid.
        if (payment != 0) billLine(QStringLiteral("2004"), QStringLiteral("PY"), QStringLiteral("P1"), payment);
        frmMedComputationACR* w = open(QStringLiteral("2004"));
        // The claim choice is made before the package box is set, because the choice governs that
        // box: sidePanelsAndDialogs() shows it disabled when the hospital claims. No data row asks
        // for both together.
        child::of<QRadioButton>(w, "optPTB", hospClaim ? 1 : 0)->setChecked(true);
        child::of<QCheckBox>(w, "chkPackage")->setChecked(package);
        scripted::recorder().clear();
        child::of<QPushButton>(w, "cmdSave")->click();
        QCOMPARE(w->SavedEntry(), saved);
        // A refused save must leave no computation behind, while the log row checked next is there
        // in either case. The log is therefore written before the unpaid-bill check and is not
        // undone by the refusal.
        QCOMPARE(rowsOf(QStringLiteral("Medicare.tbMedActual"), QStringLiteral("2004")), saved ? 1 : 0);
        QCOMPARE(rowsOf(QStringLiteral("Medicare.tbMedComputedLog"), QStringLiteral("2004")), 1);  // the log row stays
        if (!saved) {
            // The trailing blank is part of the message text. last() needs at least one recorded
            // message, and the recorder was cleared before the click, so it cannot pick up one
            // from opening the screen.
            QCOMPARE(scripted::recorder().shown.last().text, QString("This patient has an unpaid bill! "));
            QVERIFY(w->isVisible());
            QCOMPARE(rowsOf(QStringLiteral("Medicare.tbMedLogs"), QStringLiteral("2004")), 0);
            w->hide();
        }
    }

    // Two results are checked apart, since a refusal need not come with a message: a patient
    // without a billing row is answered with false and silence, while a bill closed too long ago
    // is answered with false and a notice. The values 10 and 100 days lie on either side of the
    // filing period.
    void closedBill_data() {
        QTest::addColumn<int>("dischargedDaysAgo");  // -1 still admitted, -2 no admission row
        QTest::addColumn<bool>("answer");
        QTest::addColumn<bool>("message");
        QTest::newRow("still admitted") << -1 << true << false;
        QTest::newRow("discharged within the filing period") << 10 << true << false;
        QTest::newRow("bill closed before the filing period") << 100 << false << true;
        QTest::newRow("no billing row") << -2 << false << false;
    }
    void closedBill() {
        QFETCH(int, dischargedDaysAgo);
        QFETCH(bool, answer);
        QFETCH(bool, message);
        // The days are counted back from the database clock, so the discharge is truly 10 or 100
        // days old whenever the test runs. A fixed date would drift out of the filing period.
        const QDateTime now = db::shared().serverTime();
        // The admission 120 days back precedes both discharge dates used. The negative markers
        // give an invalid QDateTime, which stands for a patient not yet discharged.
        fixture::admission(QStringLiteral("2005"), QStringLiteral("H-1"), now.addDays(-120),
                           dischargedDaysAgo >= 0 ? now.addDays(-dischargedDaysAgo) : QDateTime());
        frmMedComputationACR* w = open(QStringLiteral("2005"));
        // For the case without a billing row the screen is opened on the existing patient and then
        // pointed at 9999, which has no admission. The opening itself thus still works with a
        // complete patient.
        if (dischargedDaysAgo == -2) w->setIdNum(QStringLiteral("9999"));
        scripted::recorder().clear();
        QCOMPARE(w->ComputeOK(), answer);
        QCOMPARE(!scripted::recorder().shown.isEmpty(), message);
        if (message) {
            // The beginning and the end of the message are compared separately, because the text
            // between them changes with the discharge date and so with the day of the run.
            QVERIFY(
                scripted::recorder().shown.last().text.startsWith(QStringLiteral("Patient's bill was closed last ")));
            QVERIFY(scripted::recorder().shown.last().text.endsWith(
                QStringLiteral(". Please make sure that LATE SUBMISSION option is checked.")));
        }
        // each activation presets the Late Submission box from the check
        w->setIdNum(QStringLiteral("2005"));
        // The key was set back to 2005 first, so the row marked -2 is judged here as a patient who
        // is still admitted. That leaves the discharge 100 days ago as the one case in which the
        // box is ticked.
        w->activate();
        QCOMPARE(child::of<QCheckBox>(w, "chkLate")->isChecked(), dischargedDaysAgo == 100);
        w->hide();
    }

    // Covers both ways a memo reaches the save with two patients: 2006 already has one in the
    // table, and 2007 gets one by ticking the box on the screen.
    void creditMemo() {
        g().ClientName = QStringLiteral("RAVO");
        admitted(QStringLiteral("2006"));
        admitted(QStringLiteral("2007"));
        // a memo saved with the claim comes back and keeps its amounts on the next save
        fixture::insert(QStringLiteral("Medicare.tbMedActual"),
                        {{"IDNum", "2006"}, {"UserID", kUser}, {"CaseType", "O"}});
        fixture::insert(QStringLiteral("Medicare.tbMedCM"), {{"IDNum", "2006"},
                                                             {"CMNumber", "CM-7"},
                                                             {"CMRoomBoard", 400},
                                                             {"CMDrug", 250.5},
                                                             {"CMOthers", 0},
                                                             {"CMOR", 0}});
        frmMedComputationACR* w = open(QStringLiteral("2006"));
        // The box is not touched by the test. It comes up ticked because tbMedCM holds a row for
        // the patient, and the amounts in that row must survive the save that follows.
        QVERIFY(child::of<QCheckBox>(w, "chkCM")->isChecked());
        child::of<QPushButton>(w, "cmdSave")->click();
        QVERIFY(w->SavedEntry());
        db::Recordset memo = row(QStringLiteral("Medicare.tbMedCM"), QStringLiteral("2006"));
        QCOMPARE(memo.text("CMNumber"), QString("CM-7"));
        QCOMPARE(memo.money("CMRoomBoard"), Money::fromDouble(400));
        QCOMPARE(memo.money("CMDrug"), Money::fromDouble(250.5));
        // issuing a memo moves the insurer's shares into it and gives the patient the bill
        w = open(QStringLiteral("2007"));
        insurerShares(w, {"100.00", "50.25", "0.00", "0.00"});
        // The answer has to be queued before the click, since the question is asked and answered
        // while click() is still running.
        scripted::recorder().answers.enqueue(true);
        child::of<QCheckBox>(w, "chkCM")->click();
        QCOMPARE(scripted::recorder().asked.last().text,
                 QString("Are you sure to issue CREDIT MEMO for this patient?"));
        // After the memo is issued, the drugs' insurer share is 0.00 and the patient's column
        // equals the charge in column 1. The grid is also locked against editing, so the shares
        // cannot be filled in again beside the memo.
        QCOMPARE(child::of<GridEntry>(w, "geCompute")->CellText(2, 2), QString("0.00"));
        QCOMPARE(child::of<GridEntry>(w, "geCompute")->CellText(2, 3),
                 child::of<GridEntry>(w, "geCompute")->CellText(2, 1));
        QVERIFY(!child::of<GridEntry>(w, "geCompute")->EditingEnabled());
        // The blanks around the number are expected to be trimmed, as the row is checked for CM-8.
        child::of<QLineEdit>(w, "txtCM")->setText(QStringLiteral(" CM-8 "));
        child::of<QPushButton>(w, "cmdSave")->click();
        memo = row(QStringLiteral("Medicare.tbMedCM"), QStringLiteral("2007"));
        QCOMPARE(memo.text("CMNumber"), QString("CM-8"));
        // The memo keeps the shares as they stood before the box cleared them from the grid:
        // 100.00 for room and board and 50.25 for drugs.
        QCOMPARE(memo.money("CMRoomBoard"), Money::fromDouble(100));
        QCOMPARE(memo.money("CMDrug"), Money::fromDouble(50.25));
        QCOMPARE(memo.text("UserID"), kUser);
    }

    // Distribute does not adjust an endorsed account: after the endorsed account's refusal the
    // distribution does not open; once the account may be adjusted again, the save completes, the
    // screen stays open and the distribution opens.
    void distributeOpensAfterItsSave() {
        g().isAllowSlashing = g().isAllowDistributeSlashing = true;
        admitted(QStringLiteral("2008"));
        // An invoice number together with isAdjust 0 makes the account an endorsed one that may
        // not be adjusted. manualAllocationDialog() uses the same pair to get its refusal.
        db::shared().execute(
            QStringLiteral("UPDATE Patient_Data.tbPatient SET InvoiceNumber = 'INV-1', isAdjust = 0 WHERE IDNum = ?"),
            {"2008"});
        frmMedComputationACR* w = open(QStringLiteral("2008"));
        ui::screens().clearRequests();
        // QPushButton::click() does nothing on a disabled button, so the test enables it first.
        // Otherwise the checks for a refusal would pass without the command having run.
        child::of<QPushButton>(w, "cmdDistribute")->setEnabled(true);
        child::of<QPushButton>(w, "cmdDistribute")->click();
        QVERIFY(!w->SavedEntry());
        QVERIFY(!computationtest::opened(QStringLiteral("frmPHICAmountNew")));
        QVERIFY(w->isVisible());
        // allowed again, the save completes, the screen stays open and the distribution opens
        ui::screens().clearRequests();
        // Setting isAdjust to 1 is enough to allow the change. The invoice number stays in place,
        // so the account remains endorsed.
        db::shared().execute(QStringLiteral("UPDATE Patient_Data.tbPatient SET isAdjust = 1 WHERE IDNum = ?"),
                             {"2008"});
        child::of<QPushButton>(w, "cmdDistribute")->click();
        QVERIFY(w->SavedEntry());
        QVERIFY(w->isVisible());
        QCOMPARE(ui::screens().requests().last().name, QString("frmPHICAmountNew"));
        w->hide();
    }

    // A save that keeps the screen open (Distribute) leaves the screen at the stamp it wrote: the next
    // save from the same screen is this user's own, not another workstation's.
    void aSecondSaveFromTheScreenLeftOpenIsNotRefusedAsStale() {
        // The first save goes through Distribute because that leaves the screen visible, which a
        // plain save does not. The second save then starts from the same screen object with
        // whatever stamp it kept.
        g().isAllowSlashing = g().isAllowDistributeSlashing = true;
        admitted(QStringLiteral("2012"));
        frmMedComputationACR* w = open(QStringLiteral("2012"));
        child::of<QPushButton>(w, "cmdDistribute")->setEnabled(true);
        child::of<QPushButton>(w, "cmdDistribute")->click();
        QVERIFY(w->SavedEntry());
        QVERIFY(w->isVisible());
        scripted::recorder().clear();
        child::of<QPushButton>(w, "cmdSave")->setEnabled(true);
        child::of<QPushButton>(w, "cmdSave")->click();
        // The recorder was cleared after the first save, so a count of 0 means that the second one
        // raised no message of any kind, including a complaint about a changed computation.
        QCOMPARE(scripted::recorder().shown.size(), 0);
        QVERIFY(!w->isVisible());
        // Distribute's save wrote stamp 1 and the plain save wrote 2, so both saves really reached
        // the table.
        QCOMPARE(row(QStringLiteral("Medicare.tbMedActual"), QStringLiteral("2012")).integer("ChangeStamp"), 2);
    }

    // Follows the tentative print from the screen to the report: the figures go into
    // Medic_DumpActual, and the viewer is then requested with report 44 and the patient's details
    // as properties.
    void tentativePrintDumpsTheScreenForReport44() {
        g().ClientName = QStringLiteral("ZUH");
        admitted(QStringLiteral("2009"));
        db::shared().execute(QStringLiteral("UPDATE Patient_Data.tbPatient SET RoomID = 'W-12' WHERE IDNum = ?"),
                             {"2009"});
        fixture::insert(QStringLiteral("Medicare.tbMedActual"),
                        {{"IDNum", "2009"}, {"UserID", kUser}, {"MedRoomBoard", 1234.5}, {"MedDrug", 0}});
        frmMedComputationACR* w = open(QStringLiteral("2009"));
        // The share is written with a thousands comma and expected in the dump as 1234.5, so the
        // conversion has to cope with the comma. The four shares add up to 1234.50, which the
        // request carries as TotalDeduction in its formatted form.
        insurerShares(w, {"1,234.50", "0.00", "0.00", "0.00"});
        child::of<QRadioButton>(w, "optD")->setChecked(true);
        child::of<QLabel>(w, "lblRVS")->setText(QStringLiteral(" 47562"));
        child::of<QLabel>(w, "lblRUV")->setText(QStringLiteral("7.5"));
        child::of<QComboBox>(w, "cmbType")->setCurrentIndex(1);
        ui::screens().clearRequests();
        child::of<QPushButton>(w, "cmdTentative")->click();
        const db::Recordset dump = row(QStringLiteral("Medicare.Medic_DumpActual"), QStringLiteral("2009"));
        QCOMPARE(dump.rowCount(), 1);
        QCOMPARE(dump.money("MedRoomBoard"), Money::fromDouble(1234.5));
        // The expected charge is read from the grid and converted by the same helper, so this
        // compares the dump with what the screen shows and does not fix a number of its own.
        QCOMPARE(dump.money("ActualDrug"),
                 Money::fromDouble(fmt::amountElseLeading(child::of<GridEntry>(w, "geCompute")->CellText(2, 1))));
        QCOMPARE(dump.text("UserID"), kUser);
        QCOMPARE(dump.text("CaseType"), QString("D"));
        QCOMPARE(dump.money("RUV"), Money::fromDouble(7.5));
        QCOMPARE(dump.text("MemberType"), QString("2"));  // ZUH only
        // The requests were cleared before the click, so the last one was made by the print.
        const auto request = ui::screens().requests().last();
        QCOMPARE(request.name, QString("frmView"));
        QCOMPARE(request.properties.value("WhatReport").toInt(), 44);
        QCOMPARE(request.properties.value("TotalDeduction").toString(), QString("1,234.50"));
        QCOMPARE(request.properties.value("TotalPF").toString(), QString());  // a total of 0 prints empty
        QCOMPARE(request.properties.value("HospNum").toString(), QString("H-1"));
        QCOMPARE(request.properties.value("RoomID").toString(), QString("W-12"));
        QCOMPARE(request.properties.value("IdNum").toString(), QString("2009"));
        QCOMPARE(request.properties.value("UserID").toString(), kUser);
        QCOMPARE(request.properties.value("PatientName").toString(), child::of<QLabel>(w, "lblPatInfo", 0)->text());
        // a print keeps the screen open through the next save
        child::of<QPushButton>(w, "cmdSave")->click();
        QVERIFY(w->SavedEntry());
        QVERIFY(w->isVisible());
        w->hide();
    }

    // The same key press is tried with and without the option for user verification. With the
    // option on, no one signs in during the test, and the print must not go ahead.
    void partsThreeAndFourAfterRevalidation_data() {
        QTest::addColumn<bool>("revalidation");
        QTest::addColumn<bool>("printed");
        QTest::newRow("no re-validation asked") << false << true;
        QTest::newRow("nobody signs in") << true << false;
    }
    void partsThreeAndFourAfterRevalidation() {
        QFETCH(bool, revalidation);
        QFETCH(bool, printed);
        g().IsAllowUserVerification = revalidation;
        admitted(QStringLiteral("2010"));
        frmMedComputationACR* w = open(QStringLiteral("2010"));
        ui::screens().clearRequests();
        // F1 stands for the Print button and obeys its state. Pressing it first with the button
        // disabled shows that the key alone requests nothing, and the second press then runs the
        // print.
        child::of<QPushButton>(w, "cmdPrint34")->setEnabled(false);
        QTest::keyClick(w, Qt::Key_F1);
        QVERIFY(ui::screens().requests().isEmpty());
        child::of<QPushButton>(w, "cmdPrint34")->setEnabled(true);
        QTest::keyClick(w, Qt::Key_F1);
        bool viewer = false;
        // The requests are searched by name, because the viewer need not be the first or the only
        // screen asked for, for example when a sign-in comes before it.
        for (const auto& r : ui::screens().requests())
            if (r.name == QLatin1String("frmView")) {
                viewer = true;
                QCOMPARE(r.properties.value("WhatReport").toInt(), 2);
            }
        QCOMPARE(viewer, printed);
        // Unlike the tentative print, this one must leave no row in Medic_DumpActual.
        QCOMPARE(rowsOf(QStringLiteral("Medicare.Medic_DumpActual"), QStringLiteral("2010")), 0);
        w->hide();
    }

    // The SlashingForm option decides which screen takes over and what happens to the dump rows
    // when the refresh is asked for. The rows start as three, at locations 20, 30 and 40, and
    // rowsLeft says how many remain after the command.
    void slashingHandsOverAndRefillsTheActualColumn_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("rowsLeft");  // of the three dump rows, with Refresh ticked
        QTest::newRow("2: the pharmacy's rows stay") << "2"
                                                     << "frmSlashingNew" << 1;
        QTest::newRow("3: the Refresh box is not read") << "3"
                                                        << "frmNewSlashing" << 3;
        QTest::newRow("other: every row goes") << "1"
                                               << "frmSlashing" << 0;
    }
    void slashingHandsOverAndRefillsTheActualColumn() {
        QFETCH(QString, form);
        QFETCH(QString, screen);
        QFETCH(int, rowsLeft);
        g().isAllowSlashing = true;
        g().SlashingForm = form;
        admitted(QStringLiteral("2011"));
        frmMedComputationACR* w = open(QStringLiteral("2011"));
        // The three items are priced 100, 101 and 102, so the drugs' total reveals which ones
        // survived: 303 when all stay and 100 when just the one at location 20 does.
        const char* locations[] = {"20", "30", "40"};
        for (int i = 0; i < 3; ++i)
            fixture::insert(QStringLiteral("Medicare.Medic_DumpCompensable"),
                            {{"IDNum", "2011"},
                             {"UserID", kUser},
                             {"Code", QString("I%1").arg(i)},
                             {"RevenueID", "DR"},
                             {"RefNum", "R"},
                             {"LocationID", QLatin1String(locations[i])},
                             {"Position", "2"},
                             {"isCompensable", 0},
                             {"Amount", 100 + i}});
        child::of<QRadioButton>(w, "optIntensive")->setChecked(true);
        // No member type is selected. The MedType property is then expected as " 0" for form 2 and
        // " 1" for the other forms, in both cases with a leading blank.
        child::of<QComboBox>(w, "cmbType")->setCurrentIndex(-1);
        child::of<QCheckBox>(w, "chkRecompute")->setEnabled(true);
        // Three clicks end with the box ticked, with one unticking in between. Real clicks are
        // used, since the screen reacts to the click and not just to the state.
        child::of<QCheckBox>(w, "chkRecompute")->click();
        child::of<QCheckBox>(w, "chkRecompute")->click();  // unticked again: the refresh asked once stays asked
        child::of<QCheckBox>(w, "chkRecompute")->click();
        ui::screens().clearRequests();
        // Save is switched off on purpose. After the command it must be enabled again for forms 1
        // and 3 but still disabled for form 2, and that can be seen only from a disabled start.
        child::of<QPushButton>(w, "cmdSave")->setEnabled(false);
        child::of<QPushButton>(w, "cmdSlashing")->setEnabled(true);
        // F4 is the key for the slashing command, so the button is enabled first.
        QTest::keyClick(w, Qt::Key_F4);
        QCOMPARE(rowsOf(QStringLiteral("Medicare.Medic_DumpCompensable"), QStringLiteral("2011")), rowsLeft);
        const auto request = ui::screens().requests().last();
        QCOMPARE(request.name, screen);
        QCOMPARE(request.properties.value("IdNum").toString(), QString("2011"));
        QCOMPARE(request.properties.value("CaseType").toString(), QString("I"));
        QCOMPARE(request.properties.value("MedType").toString(),
                 form == QLatin1String("2") ? QString(" 0") : QString(" 1"));
        QCOMPARE(request.properties.value("PatientType").toString(), QString("INPATIENT"));
        QVERIFY(request.properties.value("NewCircularPatient").toBool());
        if (form == QLatin1String("2")) QVERIFY(request.properties.value("Refreshed").toBool());
        // the Actual column holds the slashed totals of the categories
        // (without slashed rows, the bill's own)
        const double drugs = rowsLeft == 3 ? 303 : rowsLeft == 1 ? 100 : 300;
        QCOMPARE(fmt::amountElseLeading(child::of<GridEntry>(w, "geCompute")->CellText(2, 4)), drugs);
        QVERIFY(child::of<QPushButton>(w, "cmdPrint34")->isEnabled());
        QCOMPARE(child::of<QPushButton>(w, "cmdSave")->isEnabled(), form != QLatin1String("2"));
        child::of<QPushButton>(w, "cmdSave")->setEnabled(true);
        child::of<QPushButton>(w, "cmdSave")->click();
        // The refresh was asked for, yet the remark is the plain one: no computation had been
        // saved for this patient, and a first save is logged as Computed! regardless.
        QCOMPARE(row(QStringLiteral("Medicare.tbMedComputedLog"), QStringLiteral("2011")).text("Remarks"),
                 QString("Computed!"));
        w = open(QStringLiteral("2011"));
        child::of<QCheckBox>(w, "chkRecompute")->setEnabled(true);
        // The box is cleared from code first, so that the click after it is sure to end with the
        // box ticked, whatever state the screen opened in.
        child::of<QCheckBox>(w, "chkRecompute")->setChecked(false);
        child::of<QCheckBox>(w, "chkRecompute")->click();
        child::of<QPushButton>(w, "cmdSave")->setEnabled(true);
        child::of<QPushButton>(w, "cmdSave")->click();
        // Two saves have been logged by now. Ordering by LogID puts the first at index 0 and the
        // second, the one made after the refresh, at index 1.
        const db::Recordset log = db::shared().query(
            QStringLiteral("SELECT Remarks FROM Medicare.tbMedComputedLog WHERE IDNum = ? ORDER BY LogID"), {"2011"});
        QCOMPARE(log.at(1, QStringLiteral("Remarks")).toString(),
                 QString("Recompute with refreshing the Slashed Items!"));
    }

    // The batch number decides whether a question is asked at all. Of the three transmitted cases
    // only one ends in a recompute: the others stop at the answer No or at a failing statement.
    void recompute_data() {
        QTest::addColumn<QString>("batch");
        QTest::addColumn<bool>("answer");  // to the question of a transmitted claim
        QTest::addColumn<bool>("fails");   // the recompute's statement fails
        QTest::addColumn<bool>("done");
        QTest::newRow("not transmitted: no question") << "" << false << false << true;
        QTest::newRow("transmitted, Yes") << "T-0042" << true << false << true;
        QTest::newRow("transmitted, No") << "T-0042" << false << false << false;
        QTest::newRow("transmitted, the recompute fails") << "T-0042" << true << true << false;
    }
    void recompute() {
        QFETCH(QString, batch);
        QFETCH(bool, answer);
        QFETCH(bool, fails);
        QFETCH(bool, done);
        admitted(QStringLiteral("2012"));
        // A transmitted claim leaves traces in two places, the batch number on the claim row and a
        // row in tbMedTransmittal. Both are set up before the screen opens, and both are checked
        // again at the end.
        if (!batch.isEmpty()) {
            db::shared().execute(
                QStringLiteral(
                    "UPDATE Medicare.tbMedPatient SET TransmittalNum = ?, TagTransmittal = 1 WHERE IDNum = ?"),
                {batch, "2012"});
            fixture::insert(QStringLiteral("Medicare.tbMedTransmittal"),
                            {{"IDNum", "2012"}, {"TransmittalNum", batch}});
        }
        frmMedComputationACR* w = open(QStringLiteral("2012"));
        // This row shows whether the slashing was cleared: it must be gone after a completed
        // recompute and still be there after a No or a failure.
        fixture::insert(QStringLiteral("Medicare.Medic_DumpCompensable"), {{"IDNum", "2012"},
                                                                           {"UserID", kUser},
                                                                           {"Code", "I1"},
                                                                           {"RevenueID", "DR"},
                                                                           {"RefNum", "R"},
                                                                           {"LocationID", "20"}});
        // Renaming the table makes a statement of the recompute fail in the middle of its work. It
        // happens after the screen has opened, so that opening is not disturbed.
        if (fails)
            db::shared().execute(
                QStringLiteral("ALTER TABLE Medicare.Medic_Compensable RENAME TO Medic_CompensableAway"));
        scripted::recorder().clear();
        // Answers are taken in the order they were queued, so the reply to the transmittal
        // question has to go in ahead of the one for the exit question. Without a batch the first
        // question is not asked, and its answer must not be queued.
        if (!batch.isEmpty()) scripted::recorder().answers.enqueue(answer);
        scripted::recorder().answers.enqueue(true);  // the exit question of the closing screen
        child::of<QPushButton>(w, "cmdRecompute")->setEnabled(true);
        child::of<QPushButton>(w, "cmdRecompute")->click();
        // The table gets its name back before the first check. QCOMPARE and QVERIFY leave the
        // function when they fail, so a later rename could be skipped and the tests that follow
        // would miss the table.
        if (fails)
            db::shared().execute(
                QStringLiteral("ALTER TABLE Medicare.Medic_CompensableAway RENAME TO Medic_Compensable"));
        if (!batch.isEmpty()) {
            QCOMPARE(scripted::recorder().asked.first().text,
                     QString("Patient have been already transmitted, Do you want to Recompute?"));
            QCOMPARE(scripted::recorder().asked.first().title, QString("REMINDER"));
            QVERIFY(scripted::recorder().asked.first().icon == ui::Icon::None);
        }
        QStringList shown;
        for (const auto& m : scripted::recorder().shown) shown << m.text;
        QCOMPARE(w->isVisible(), !done);
        // The dump row, the claim's batch number, the batch row and the removal log are judged as
        // one unit. After a failure they must all stand as before, so the recompute may not keep a
        // part of its changes.
        QCOMPARE(rowsOf(QStringLiteral("Medicare.Medic_DumpCompensable"), QStringLiteral("2012")), done ? 0 : 1);
        QCOMPARE(row(QStringLiteral("Medicare.tbMedPatient"), QStringLiteral("2012")).text("TransmittalNum"),
                 done ? QString() : batch);
        QCOMPARE(rowsOf(QStringLiteral("Medicare.tbMedTransmittal"), QStringLiteral("2012")),
                 !done && !batch.isEmpty() ? 1 : 0);
        // the removal asked about is logged under the clerk
        QCOMPARE(rowsOf(QStringLiteral("Medicare.tbMedTransmittalLog"), QStringLiteral("2012")),
                 done && !batch.isEmpty() ? 1 : 0);
        if (done) {
            QStringList expected;
            if (!batch.isEmpty())
                expected << QStringLiteral("Patient has been remove from transmittal batch no: T-0042.");
            // The order counts as well as the texts: the notice about the removal from the batch
            // comes first, then the one about the recompute. Without a batch, the second stands
            // alone.
            expected << QStringLiteral("Patient Recompute Slashing Successfully Done..!");
            QCOMPARE(shown, expected);
            QCOMPARE(row(QStringLiteral("Medicare.tbMedLogs"), QStringLiteral("2012")).text("Remarks"),
                     QString("Adm#: 2012 - Click Recompute"));
        } else {
            // An error message is allowed here, as the failing case may show one. Forbidden is the
            // claim that the patient was removed from the batch, since that did not happen.
            for (const QString& text : shown) QVERIFY(!text.startsWith(QStringLiteral("Patient has been remove")));
            QCOMPARE(rowsOf(QStringLiteral("Medicare.tbMedLogs"), QStringLiteral("2012")), 0);
            w->hide();
        }
    }

    // Both commands copy one grid column into the insurer's share, and the client decides which
    // one is offered: column 1 for WAM and column 4 for the others.
    void allocateActualOrOverCase_data() {
        QTest::addColumn<QString>("client");
        QTest::addColumn<int>("from");  // the column taken as the insurer's share
        QTest::newRow("WAM: the Actual HB") << "WAM" << 1;
        QTest::newRow("others: the compensable Actual") << "TEST" << 4;
    }
    void allocateActualOrOverCase() {
        QFETCH(QString, client);
        QFETCH(int, from);
        g().ClientName = client;
        admitted(QStringLiteral("2013"));
        frmMedComputationACR* w = open(QStringLiteral("2013"));
        // The two buttons exclude each other, so each data row also checks that the other client's
        // button stays hidden.
        QCOMPARE(child::of<QPushButton>(w, "cmdSeniorAllocate")->isVisible(), from == 1);
        QCOMPARE(child::of<QPushButton>(w, "cmdAllocateOverCase")->isVisible(), from == 4);
        child::of<GridEntry>(w, "geCompute")->setCellText(1, from, QStringLiteral("1,234.50"));
        // An empty source cell is to arrive as 0.00, not as empty text, while 1,234.50 in row 1
        // arrives without its comma as 1234.50.
        child::of<GridEntry>(w, "geCompute")->setCellText(3, from, QString());
        (from == 1 ? child::of<QPushButton>(w, "cmdSeniorAllocate") : child::of<QPushButton>(w, "cmdAllocateOverCase"))
            ->click();
        QCOMPARE(child::of<GridEntry>(w, "geCompute")->CellText(1, 2), QString("1234.50"));
        QCOMPARE(child::of<GridEntry>(w, "geCompute")->CellText(3, 2), QString("0.00"));
        double total = 0;  // the recalculation totals what was written
        // Rows 2 and 4 were not set by the test, so the expected total is added up from the grid.
        // Row 5 holds the total line.
        for (int r = 1; r <= 4; ++r)
            total += fmt::amountElseLeading(child::of<GridEntry>(w, "geCompute")->CellText(r, 2));
        QCOMPARE(fmt::amountElseLeading(child::of<GridEntry>(w, "geCompute")->CellText(5, 2)), total);
        w->hide();
    }

    void tuvoAllocatesInAFixedOrder() {
        g().ClientName = QStringLiteral("TUVO");
        // The statement has no WHERE clause and so sets the rate on each hospital row present.
        db::shared().execute(QStringLiteral("UPDATE Medicare.tbMedHospital SET WardRate = 500"));
        admitted(QStringLiteral("2014"));
        frmMedComputationACR* w = open(QStringLiteral("2014"));
        // isVisibleTo() asks whether the group would show inside the form, without depending on
        // the form itself being on the screen.
        QVERIFY(child::of<QGroupBox>(w, "fraCompute7")->isVisibleTo(w));
        child::of<QLineEdit>(w, "txtDays")->setText(QStringLiteral("2"));
        child::of<GridEntry>(w, "geCompute")->setCellText(2, 1, QStringLiteral("300.00"));
        // The package is used up from the top: 2 days at 500 make 1000 for the room, the drugs
        // take their 300, and 3000 - 1000 - 300 = 1700 goes to the laboratory. That is more than
        // the 200 charged there, so the laboratory's charge does not limit the amount.
        child::of<QLabel>(w, "lblPackageAmount")->setText(QStringLiteral("3,000.00"));
        child::of<QPushButton>(w, "cmdTuvoManualAllocate")->setEnabled(true);
        child::of<QPushButton>(w, "cmdTuvoManualAllocate")->click();
        // room and board by the ward rate, drugs their own charges, the rest of the package on the
        // laboratory row, nothing left for the O.R.
        QCOMPARE(child::of<GridEntry>(w, "geCompute")->CellText(1, 2), QString("1000.00"));
        QCOMPARE(child::of<GridEntry>(w, "geCompute")->CellText(2, 2), QString("300.00"));
        QCOMPARE(child::of<GridEntry>(w, "geCompute")->CellText(3, 2), QString("1700.00"));
        QCOMPARE(child::of<GridEntry>(w, "geCompute")->CellText(4, 2), QString("0.00"));
        w->hide();
    }

    void manualAllocationDialog() {
        g().ClientName = QStringLiteral("ZUH");
        admitted(QStringLiteral("2015"));
        db::shared().execute(
            QStringLiteral("UPDATE Patient_Data.tbPatient SET InvoiceNumber = 'INV-9', isAdjust = 0 WHERE IDNum = ?"),
            {"2015"});
        frmMedComputationACR* w = open(QStringLiteral("2015"));
        child::of<QLabel>(w, "lblCaseRates", 0)->setText(QStringLiteral("PNEUMONIA"));
        child::of<QComboBox>(w, "cmbPackageID", 0)->setEditText(QStringLiteral("7"));
        // The package of 5000 is deliberately larger than the bill of 1000, so the amount handed
        // to the dialog is limited by the bill and not by the package.
        w->slotHospital(0) = Money::fromText(QStringLiteral("5000"));
        insurerShares(w, {"400.00", "0.00", "0.00", "0.00"});
        ui::screens().clearRequests();
        scripted::recorder().clear();
        child::of<QPushButton>(w, "cmdManual")->setEnabled(true);
        // The first click meets an endorsed account that may not be adjusted. It must end in the
        // message without requesting the dialog. The same click is repeated below after isAdjust
        // is set to 1.
        child::of<QPushButton>(w, "cmdManual")->click();
        QVERIFY(ui::screens().requests().isEmpty());
        QVERIFY(scripted::recorder().shown.last().text.startsWith(QStringLiteral("You cannot make any adjustments")));
        db::shared().execute(QStringLiteral("UPDATE Patient_Data.tbPatient SET isAdjust = 1 WHERE IDNum = ?"),
                             {"2015"});
        // The compensable total of 150 is dumped wholly under the drugs' revenue. The allocation
        // still spreads it over three categories, so it goes by the total and not by the revenue
        // of the item.
        fixture::insert(QStringLiteral("Medicare.Medic_DumpCompensable"), {{"IDNum", "2015"},
                                                                           {"UserID", kUser},
                                                                           {"Code", "I1"},
                                                                           {"RevenueID", "DR"},
                                                                           {"RefNum", "R"},
                                                                           {"Amount", 150}});
        // Save is disabled beforehand to show that the command turns it on again.
        child::of<QPushButton>(w, "cmdSave")->setEnabled(false);
        child::of<QPushButton>(w, "cmdManual")->click();
        const auto request = ui::screens().requests().last();
        QCOMPARE(request.name, QString("frmManualComputation"));
        QCOMPARE(request.properties.value("PackageID").toString(), QString("7"));
        // With no second package chosen the property is left out altogether, so a receiver has to
        // test for its presence and not for an empty value.
        QVERIFY(!request.properties.contains("PackageIDSecondary"));
        QCOMPARE(request.properties.value("Package").toString(), QString("PNEUMONIA"));
        // the actual total (1000) is below the package less room and board (4600): 1000 less 400
        QCOMPARE(request.properties.value("PackageAmount").toDouble(), 600.0);
        QCOMPARE(request.properties.value("PatientType").toString(), QString("INPATIENT"));
        // the compensable total spread over drugs, laboratory and O.R. by their charges (the shares
        // of 0.5, 0.33 and 0.17 add up to the total at two decimals)
        QCOMPARE(child::of<GridEntry>(w, "geCompute")->CellText(2, 2), QString("75.00"));
        QCOMPARE(child::of<GridEntry>(w, "geCompute")->CellText(3, 2), QString("49.50"));
        QCOMPARE(child::of<GridEntry>(w, "geCompute")->CellText(4, 2), QString("25.50"));
        QVERIFY(child::of<QPushButton>(w, "cmdSave")->isEnabled());
        QVERIFY(child::of<QPushButton>(w, "cmdPrint34")->isEnabled());
        w->hide();
    }

    // The two notices are independent of each other, and the rows combine them. The 90-day notice
    // needs two earlier admissions, as the row with just one expects none, while a single entry
    // for another hospital is enough for its own.
    void previousConfinementNotices_data() {
        QTest::addColumn<int>("earlier");  // earlier admissions this year, within 90 days, with an insurer's share
        QTest::addColumn<bool>("otherHospital");
        QTest::addColumn<bool>("within90");    // the 90-day notice
        QTest::addColumn<bool>("otherShown");  // the other-hospital notice
        QTest::newRow("two earlier") << 2 << false << true << false;
        QTest::newRow("two earlier and another hospital") << 2 << true << true << true;
        QTest::newRow("one earlier does not count") << 1 << true << false << true;
        QTest::newRow("another hospital only") << 0 << true << false << true;
        QTest::newRow("nothing") << 0 << false << false << false;
    }
    void previousConfinementNotices() {
        QFETCH(int, earlier);
        QFETCH(bool, otherHospital);
        QFETCH(bool, within90);
        QFETCH(bool, otherShown);
        const QTime t(8, 0);
        fixture::admission(QStringLiteral("2016"), QStringLiteral("H-1"), QDateTime(QDate(2014, 6, 1), t));
        // one admission of last year never counts, however close
        fixture::admission(QStringLiteral("2017"), QStringLiteral("H-1"), QDateTime(QDate(2013, 12, 20), t),
                           QDateTime(QDate(2013, 12, 22), t));
        // Last year's admission also has an insurer's share, so a missing computation is not what
        // keeps it from counting.
        fixture::insert(QStringLiteral("Medicare.tbMedActual"), {{"IDNum", "2017"}, {"MedRoomBoard", 100}});
        // The admissions begin on 1 April and 1 May 2014, under keys 2018 and 2019. The earlier
        // one lies 61 days before 1 June, so both fall within the 90 days, and each has a drug
        // share of 50.
        for (int i = 0; i < earlier; ++i) {
            const QString key = QString::number(2018 + i);
            fixture::admission(key, QStringLiteral("H-1"), QDateTime(QDate(2014, 4 + i, 1), t),
                               QDateTime(QDate(2014, 4 + i, 5), t));
            fixture::insert(QStringLiteral("Medicare.tbMedActual"), {{"IDNum", key}, {"MedDrug", 50}});
        }
        if (otherHospital)
            fixture::insert(
                QStringLiteral("Medicare.tbPHICOtherHospital"),
                {{"MemberNumber", "190000000009"}, {"IDNum", "2016"}, {"OrderNum", 1}, {"HospitalName", "ST. LUKE"}});
        frmMedComputationACR* w = open(QStringLiteral("2016"));
        // Widening the form by 10 causes a resize event, so the notices are checked after the
        // layout has reacted and must still show or stay hidden as expected.
        w->resize(w->width() + 10, w->height());
        QCOMPARE(child::of<QWidget>(w, "Picture1")->isVisible(), within90);
        QCOMPARE(child::of<QWidget>(w, "Picture2")->isVisible(), otherShown);
        w->hide();
    }

    void sidePanelsAndDialogs() {
        g().ClientName = QStringLiteral("RAVO");
        admitted(QStringLiteral("2020"));
        // The member number is stored here and nowhere else in this test, so its return in the
        // request for frmBenefitList shows that the screen read it from this table.
        fixture::insert(QStringLiteral("Medicare.tbMedForm1"), {{"IDNum", "2020"}, {"MemberNumber", "190000000001"}});
        frmMedComputationACR* w = open(QStringLiteral("2020"));
        QVERIFY(child::of<QGroupBox>(w, "Frame5")->isVisible());
        QVERIFY(!child::of<QPushButton>(w, "cmdHBPS")->isVisible());
        // the Package box is for claims the hospital does not claim
        child::of<QRadioButton>(w, "optPTB", 0)->click();
        QVERIFY(child::of<QCheckBox>(w, "chkPackage")->isEnabled());
        child::of<QRadioButton>(w, "optPTB", 1)->click();
        QVERIFY(!child::of<QCheckBox>(w, "chkPackage")->isEnabled());
        // "For Processing only" takes the insurer's shares as the compensable amounts
        insurerShares(w, {"10.00", "20.00", "30.00", "40.00"});
        child::of<QRadioButton>(w, "optFP")->click();
        QCOMPARE(child::of<GridEntry>(w, "geCompute")->CellText(3, 4), QString("30.00"));
        ui::screens().clearRequests();
        child::of<QPushButton>(w, "cmdDetails")->click();
        child::of<QPushButton>(w, "cmdlist")->click();
        child::of<QPushButton>(w, "cmdDx")->click();
        child::of<QPushButton>(w, "cmdOP")->click();
        child::of<QPushButton>(w, "cmdCharges")->click();
        child::of<QPushButton>(w, "cmdMedItems")->click();
        // The six buttons make one request each, so the index of a request matches the order of
        // the clicks. The list was cleared just before, which keeps requests from opening the
        // screen out of the count.
        const auto requests = ui::screens().requests();
        QCOMPARE(requests.size(), 6);
        QCOMPARE(requests[0].name, QString("frmBenefitList"));
        QCOMPARE(requests[0].properties.value("HospNum").toString(), QString("H-1"));
        QCOMPARE(requests[0].properties.value("MemberNum").toString(), QString("190000000001"));
        const char* byKey[] = {"frmListOtherHospital", "frmDiagnosis", "frmProcedures"};
        // The three screens that receive the patient's key follow the benefit list, hence the
        // offset of one into the requests.
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(requests[i + 1].name, QLatin1String(byKey[i]));
            QCOMPARE(requests[i + 1].properties.value("IdNum").toString(), QString("2020"));
        }
        QCOMPARE(requests[4].properties.value("WhatReport").toInt(), 1);
        QCOMPARE(requests[5].properties.value("WhatReport").toInt(), 66);
        QCOMPARE(requests[5].properties.value("PatientName").toString(), child::of<QLabel>(w, "lblPatInfo", 0)->text());
        // a calculator that is not installed is reported
        appSettings().setValue(QStringLiteral("programs/calculator"), QStringLiteral("/nonexistent/calculator"));
        scripted::recorder().clear();
        child::of<QPushButton>(w, "cmdCalc")->click();
        // The setting is removed before the check, because a failing QVERIFY would leave the
        // function and the false path would stay in the settings for later tests.
        appSettings().remove(QStringLiteral("programs/calculator"));
        QVERIFY(scripted::recorder().shown.last().text.contains(QStringLiteral("/nonexistent/calculator")));
        w->hide();
    }
};

// The class with Q_OBJECT is defined in a source file, not in a header, so its meta-object code
// has to be brought in by the .moc include that follows. Without it the program does not link.
PHIC_TEST(tst_ComputationSave)

#include "tst_ComputationSave.moc"
