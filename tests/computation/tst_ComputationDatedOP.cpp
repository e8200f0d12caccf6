// The dated rate schedule's out-patient screen on fixture visits: the opening (the visit's labels,
// the grid without room and board, the controls it has not), the notices of earlier confinements and
// the window's four layouts, the grid's edits and FP, the fees of the units and the peso conversion
// factor, the doctor-type menu, the save through the claims library with its rows and its failure, the
// prints and what stops them, slashing and the tentative print, and nothing carried to the next visit.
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
#include "frmMedComputationOPNew.h"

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

using namespace computationtest;

namespace {

const QString kVisit = QStringLiteral("1001B");
const QDate kVisitDate(2010, 6, 1);

/// A visit of the patient H-1 on that day with its bill: drugs, laboratory, O.R.
void visit(const QString& key, const QDate& on) { visitWithBill(key, QDateTime(on, QTime(9, 0))); }

/// An item of the visit's drugs that slashing left compensable by the insurer, undistributed (NULL).
void compensableDrug() {
    fixture::insert(QStringLiteral("Medicare.Medic_Compensable"), {{"IDNum", kVisit},
                                                                   {"Code", "I1"},
                                                                   {"RevenueID", "DR"},
                                                                   {"LocationID", "20"},
                                                                   {"Position", "2"},
                                                                   {"isCompensable", 0},
                                                                   {"Amount", 300}});
}

/// A computed visit: its saved computation with an insurer's share of drugs.
void computedVisit(const QString& key, const QDate& on) {
    fixture::visit(key, QStringLiteral("H-1"), QDateTime(on, QTime(9, 0)));
    fixture::insert(QStringLiteral("Medicare.tbMedActual"),
                    {{"IDNum", key}, {"UserID", kUser}, {"MedDrug", 50}, {"MedOthers", 0}, {"MedOR", 0}});
}

frmMedComputationOPNew* openVisit(const QString& key = kVisit) {
    frmMedComputationOPNew* w = openScreen<frmMedComputationOPNew>(QStringLiteral("frmMedComputationOPNew"), key);
    w->show();
    return w;
}

QStringList medicare(frmMedComputationOPNew* w) { return column(child::of<GridEntry>(w, "geCompute"), 2); }

void insurerShares(frmMedComputationOPNew* w, const QStringList& shares) {
    for (int r = 1; r <= 3; ++r) child::of<GridEntry>(w, "geCompute")->setCellText(r, 2, shares[r - 1]);
    w->RecomputeGrid();
}

QVariantMap lastRequest(const QString& screen) {
    QVariantMap out;
    for (const auto& r : ui::screens().requests())
        if (r.name == screen) out = r.properties;
    return out;
}

}  // namespace

class tst_ComputationDatedOP : public QObject {
    Q_OBJECT
private slots:
    void init() {
        setUp();
        g().ServerDate = QDateTime(QDate(2010, 6, 10), QTime(10, 0));
        fixture::doctor(QStringLiteral("D1"), QStringLiteral("SANTOS, MARIA"));
        fixture::doctor(QStringLiteral("D2"), QStringLiteral("REYES, JOSE"));
        datedRate("O", 0, 150, 100);
        datedRate("I", 0, 250, 180);
        // an O.R. rate row of the member type: the visit's O.R. limit is the RUV's first-band rate
        fixture::insert(QStringLiteral("Medicare.tbMedNewORRates"),
                        {{"Type", "1"},
                         {"AppliedDate", QDateTime(QDate(2009, 4, 5), QTime())},
                         {"FromRUV", 0},
                         {"ToRUV", 30},
                         {"RUVRate", 80}});
        visit(kVisit, kVisitDate);
    }

    void openingShowsTheVisit() {
        frmMedComputationOPNew* w = openVisit();
        QCOMPARE(w->windowTitle(), QString("Automatic Computation (Out-Patient)"));
        QCOMPARE(child::of<QLabel>(w, "lblPatCaption", 1)->text(), QString("Registered"));
        QCOMPARE(child::of<QLabel>(w, "lblPatInfo", 1)->text(), QString("06/01/2010"));
        QCOMPARE(child::of<QLabel>(w, "lblPatInfo", 3)->text().trimmed(), kVisit);
        QVERIFY(child::of<QLabel>(w, "lblPatInfo", 2)->isHidden());
        // four rows and five columns: no room and board, no Refund
        QCOMPARE(child::of<GridEntry>(w, "geCompute")->RowCount(), 5);
        QCOMPARE(child::of<GridEntry>(w, "geCompute")->ColumnCount(), 5);
        QCOMPARE(column(child::of<GridEntry>(w, "geCompute"), 0),
                 (QStringList{"Drugs", "Xray/Lab/Others", "O.R.", "TOTAL:"}));
        QCOMPARE(column(child::of<GridEntry>(w, "geCompute"), 1).mid(0, 3),
                 (QStringList{"300.00", "200.00", "100.00"}));
        // case A's limits; without RUV the O.R. limit is empty and the patient bears the O.R.
        QVERIFY(child::of<QRadioButton>(w, "optOrdinary")->isChecked());
        QCOMPARE(medicare(w).mid(0, 3), (QStringList{"150.00", "100.00", ""}));
        QCOMPARE(column(child::of<GridEntry>(w, "geCompute"), 3).mid(0, 3),
                 (QStringList{"150.00", "100.00", "100.00"}));
        QCOMPARE(child::of<GridEntry>(w, "geDoctor")->ColumnCount(), 5);
        // the cataract options in their own frame "Cataract "
        QCOMPARE(child::of<QRadioButton>(w, "optCataract", 0)->parentWidget(), child::of<QGroupBox>(w, "fraCataract"));
        QCOMPARE(child::of<QGroupBox>(w, "fraCataract")->title(), QString("Cataract "));
        QCOMPARE(child::of<QGroupBox>(w, "Frame6")->title(), QString("Processing"));
        // no days, operation size or package box; without a saved case row the memo's number box stays open
        for (const char* hidden : {"fraCompute1", "fraOperation", "chkPackage", "cmdDistribute"})
            QVERIFY2(w->findChild<QWidget*>(QLatin1String(hidden))->isHidden(), hidden);
        QVERIFY(child::of<QCheckBox>(w, "chkCM")->isEnabled() && child::of<QLineEdit>(w, "txtCM")->isEnabled());
        // slashing off: Save and Part 3 and 4 enabled at the end of the opening
        QVERIFY(child::of<QPushButton>(w, "cmdSave")->isEnabled() &&
                child::of<QPushButton>(w, "cmdPrint34")->isEnabled());
        QCOMPARE(child::of<QMenu>(w, "mnuDoctors")->actions().size(), 9);
        // the Maximize box stands in view whatever the installation allows; the grids' scroll settings
        QVERIFY(!g().isAllowMaximize);
        QVERIFY(child::of<QCheckBox>(w, "chkMaximize")->isVisibleTo(w));
        QCOMPARE(child::of<GridEntry>(w, "geCompute")->ScrollBarMode(), 0);
        QCOMPARE(child::of<GridEntry>(w, "geDoctor")->ScrollBarMode(), 2);
        // a sixth of the grid's width, a half going to the even neighbour
        const int pixels = halfSixthWidth();
        child::of<GridEntry>(w, "geCompute")->setFixedWidth(pixels);
        w->hide();
        w = openVisit();
        QCOMPARE(child::of<GridEntry>(w, "geCompute")->ColumnWidth(1), twips::fromPixels(pixels) / 6);
        QCOMPARE(child::of<GridEntry>(w, "geCompute")->ColumnWidth(0), 2 * (twips::fromPixels(pixels) / 6));
        w->hide();
    }

    // The window's layouts by the notices: another computed visit (O), a confinement in another
    // hospital (H) and the days since the latest earlier visit (D).
    void noticesLayOutTheWindow_data() {
        QTest::addColumn<int>("daysBack");  // the earlier computed visit, days before this one; 0: none
        QTest::addColumn<bool>("otherHospital");
        QTest::addColumn<int>("height");  // 0: the designed layout
        QTest::addColumn<bool>("ninetyDays");
        QTest::newRow("no earlier confinement") << 0 << false << 0 << false;
        QTest::newRow("earlier visit 91 days back") << 91 << false << 9240 << false;
        QTest::newRow("earlier visit 90 days back") << 90 << false << 9820 << true;
        QTest::newRow("another hospital") << 0 << true << 9820 << false;
        QTest::newRow("both") << 30 << true << 10360 << true;
    }
    void noticesLayOutTheWindow() {
        QFETCH(int, daysBack);
        QFETCH(bool, otherHospital);
        QFETCH(int, height);
        QFETCH(bool, ninetyDays);
        db::shared().execute(
            QStringLiteral("INSERT INTO Medicare.tbMedActual (IDNum, UserID, MedDrug, MedOthers, MedOR) "
                           "VALUES (?, ?, 10, 0, 0)"),
            {kVisit, kUser});
        if (daysBack > 0) computedVisit(QStringLiteral("1000B"), kVisitDate.addDays(-daysBack));
        if (otherHospital)
            fixture::insert(QStringLiteral("Medicare.tbPHICOtherHospital"),
                            {{"MemberNumber", "M-1"}, {"IDNum", kVisit}, {"HospitalName", "OTHER"}, {"OrderNum", 1}});
        scripted::recorder().answers.enqueue(false);  // the saved computation: keep it
        frmMedComputationOPNew* w = openVisit();
        QCOMPARE(child::of<QWidget>(w, "Picture1")->isVisibleTo(w), ninetyDays);
        QCOMPARE(child::of<QWidget>(w, "Picture2")->isVisibleTo(w), otherHospital);
        QCOMPARE(w->noticeLayout().has_value(), height > 0);
        if (height > 0) QCOMPARE(w->noticeLayout()->height, height);
        // the benefits list is loaded only with the 90-day notice: the earlier visit, "OPD"
        QCOMPARE(child::of<GridEntry>(w, "grdBenefits")->RowCount() > 1, ninetyDays);
        if (ninetyDays) {
            QCOMPARE(child::of<GridEntry>(w, "grdBenefits")->CellText(1, 0), QString("1000B"));
            QCOMPARE(child::of<GridEntry>(w, "grdBenefits")->CellText(1, 2), QString("OPD"));
            QCOMPARE(child::of<GridEntry>(w, "grdBenefits")->CellText(1, 6), QString::number(daysBack));
            child::of<QPushButton>(w, "cmdDetails")->click();
            QVERIFY(child::of<QGroupBox>(w, "fraBenefitsLeft")->isVisibleTo(w));
        }
        // a resize lays them out again, the same way
        w->resize(w->width(), w->height() + 40);
        QCOMPARE(w->noticeLayout().has_value(), height > 0);
        w->hide();
    }

    // Each layout asks the three tests again: a confinement elsewhere recorded while the window is open
    // shows its notice at the next resize.
    void noticesAreAskedAgainAtEveryResize() {
        db::shared().execute(
            QStringLiteral("INSERT INTO Medicare.tbMedActual (IDNum, UserID, MedDrug, MedOthers, MedOR) "
                           "VALUES (?, ?, 10, 0, 0)"),
            {kVisit, kUser});
        scripted::recorder().answers.enqueue(false);  // the saved computation: keep it
        frmMedComputationOPNew* w = openVisit();
        QVERIFY(!child::of<QWidget>(w, "Picture2")->isVisibleTo(w));
        fixture::insert(QStringLiteral("Medicare.tbPHICOtherHospital"),
                        {{"MemberNumber", "M-1"}, {"IDNum", kVisit}, {"HospitalName", "OTHER"}, {"OrderNum", 1}});
        w->resize(w->width(), w->height() + 40);
        QVERIFY(child::of<QWidget>(w, "Picture2")->isVisibleTo(w));
        QVERIFY(w->noticeLayout().has_value());
        QCOMPARE(w->noticeLayout()->height, 9820);
        w->hide();
    }

    void gridEditsAndProcessing() {
        g().isAllowPatientAutomaticCompute = true;
        frmMedComputationOPNew* w = openVisit();
        // an edit: the totals, then the patient's shares by the one switch
        insurerShares(w, {"120.00", "100.00", "50.00"});
        QCOMPARE(child::of<GridEntry>(w, "geCompute")->CellText(4, 2), QString("270.00"));
        QCOMPARE(column(child::of<GridEntry>(w, "geCompute"), 3).mid(0, 3), (QStringList{"180.00", "100.00", "50.00"}));
        // FP copies Medicare into Actual, the TOTAL row included
        child::of<QRadioButton>(w, "optFP")->click();
        QCOMPARE(column(child::of<GridEntry>(w, "geCompute"), 4), (QStringList{"120.00", "100.00", "50.00", "270.00"}));
        // the switch off, Hosp Claim No: the Patient column stays whatever the direct switch says
        g().isAllowPatientAutomaticCompute = false;
        g().isAllowDirectAutomaticCompute = true;
        child::of<QRadioButton>(w, "optPTB", 0)->click();
        insurerShares(w, {"10.00", "100.00", "50.00"});
        QCOMPARE(child::of<GridEntry>(w, "geCompute")->CellText(1, 3), QString("180.00"));
        // F2 in the grid saves only while Save is enabled, once
        child::of<GridEntry>(w, "geCompute")->view()->setFocus();
        child::of<QPushButton>(w, "cmdSave")->setEnabled(false);
        QTest::keyClick(child::of<GridEntry>(w, "geCompute")->view(), Qt::Key_F2);
        QCOMPARE(rowsOf(QStringLiteral("Medicare.tbMedComputedLog"), kVisit), 0);
        // the charges move to the patient
        w->ClearMedicareAmounts();
        QCOMPARE(medicare(w), (QStringList{"0.00", "0.00", "0.00", "0.00"}));
        QCOMPARE(child::of<GridEntry>(w, "geCompute")->CellText(4, 3), QString("600.00"));
        w->hide();
    }

    // The fee is the units × PCF: only the first surgeon and anesthesiologist; the right click ticks
    // the row's type and gives an Actual of 0 the Medicare amount; a single click removes the code.
    void feesMenuAndRVS() {
        g().PCF = 40;
        frmMedComputationOPNew* w = openVisit();
        const QStringList rows[] = {{"D1", "SANTOS, MARIA", "0.00", "", "S"},
                                    {"D2", "REYES, JOSE", "0.00", "", "A"},
                                    {"D3", "CRUZ, ANA", "0.00", "700.00", "S2"}};
        child::of<GridEntry>(w, "geDoctor")->setRowCount(4);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 5; ++c) child::of<GridEntry>(w, "geDoctor")->setCellText(r + 1, c, rows[r][c]);
        child::of<QLabel>(w, "lblRUV")->setText(QStringLiteral(" 250"));
        w->ComputeRVUProfessionalFees();
        QCOMPARE(column(child::of<GridEntry>(w, "geDoctor"), 3), (QStringList{"10000.00", "3000.00", "700.00"}));
        // the right click on the second surgeon ticks "Surgeon 2" alone; Actual 0 takes the Medicare amount
        child::of<GridEntry>(w, "geDoctor")->setCurrentRow(3);
        QStringList ticked;
        QTimer::singleShot(0, w, [&] {
            for (QAction* a : child::of<QMenu>(w, "mnuDoctors")->actions())
                if (a->isChecked()) ticked << a->objectName();
            child::of<QMenu>(w, "mnuDoctors")->close();
        });
        emit child::of<GridEntry>(w, "geDoctor")->CellMouseDown(2, 0, 0, 0);
        QCOMPARE(ticked, QStringList{"mnuSurgeon2"});
        QCOMPARE(child::of<GridEntry>(w, "geDoctor")->CellText(3, 2), QString("700.00"));
        // a second anesthesiologist needs the first on another row
        child::of<GridEntry>(w, "geDoctor")->setCurrentRow(2);
        scripted::recorder().clear();
        child::of<QAction>(w, "mnuAnes2")->trigger();
        QCOMPARE(scripted::recorder().texts(), QStringList{"Anesthesiologist is still available!"});
        // a single click on the code, answered Yes, empties the code, the units and the amount
        child::of<QLabel>(w, "lblRVS")->setText(QStringLiteral(" 47562"));
        scripted::recorder().answers.enqueue(true);
        QTest::mouseClick(child::of<QLabel>(w, "lblRVS"), Qt::LeftButton);
        QCOMPARE(scripted::recorder().asked.last().text, QString("Are you sure to delete RUV?"));
        QVERIFY(child::of<QLabel>(w, "lblRVS")->text().isEmpty() && child::of<QLabel>(w, "lblRUV")->text().isEmpty() &&
                child::of<QLabel>(w, "lblAmt")->text().isEmpty());
        w->hide();
    }

    // The save: the actual computation through the claims library (room and board 0, patient type 2,
    // the late code of the visit), then the visit's rows, in one transaction.
    void saveWritesTheVisitAndReopens() {
        g().isAllowSlashing = g().isAllowMaximize = true;
        g().SlashingForm = QStringLiteral("3");
        g().PCF = 40;
        g().ClientName = QStringLiteral("TUVO");
        fixture::insert(QStringLiteral("Billing.tbBillOPDailyOut"), {{"IDNum", kVisit},
                                                                     {"RevenueID", "MD"},
                                                                     {"ItemID", "D1"},
                                                                     {"RefNum", "R2"},
                                                                     {"Amount", 500},
                                                                     {"Quantity", 1}});
        frmMedComputationOPNew* w = openVisit();
        insurerShares(w, {"150.00", "0.00", "0.00"});
        child::of<QRadioButton>(w, "optPTB", 0)
            ->click();  // Hosp Claim No: filed late (2), isPTB 'N', the statement saved all the same
        child::of<QCheckBox>(w, "chkMaximize")->setChecked(true);
        child::of<QComboBox>(w, "cmbType")->setCurrentIndex(1);
        child::of<QLabel>(w, "lblRUV")->setText(QStringLiteral(" 250"));
        child::of<QLabel>(w, "lblRVS")->setText(QStringLiteral(" 47562"));
        child::of<GridEntry>(w, "geDoctor")->setRowCount(2);
        const QStringList doctor{"D1", "SANTOS, MARIA", "0.00", "10000.00", "S"};
        for (int c = 0; c < doctor.size(); ++c) child::of<GridEntry>(w, "geDoctor")->setCellText(1, c, doctor[c]);
        compensableDrug();
        child::of<QPushButton>(w, "cmdSave")->setEnabled(true);
        child::of<GridEntry>(w, "geCompute")->view()->setFocus();
        QTest::keyClick(child::of<GridEntry>(w, "geCompute")->view(), Qt::Key_F2);  // in the grid: one save
        QVERIFY(w->SavedEntry());
        QVERIFY(!w->isVisible());

        const db::Recordset actual = row(QStringLiteral("Medicare.tbMedActual"), kVisit);
        QCOMPARE(actual.money("ActualRoomBoard"), Money());
        QCOMPARE(actual.money("ActualDrug"), Money::fromDouble(300));
        QCOMPARE(actual.money("MedDrug"), Money::fromDouble(150));
        QCOMPARE(actual.money("PatDrug"), Money::fromDouble(150));
        QCOMPARE(actual.text("HospNum"), QString("H-1"));
        QCOMPARE(actual.text("FilingCode"), QString("2"));
        QCOMPARE(actual.text("PatientType"), QString("2"));
        QCOMPARE(actual.money("RUV"), Money::fromDouble(250));
        QCOMPARE(actual.text("RVS"), QString("47562"));
        QCOMPARE(actual.text("isPTB"), QString("N"));
        QCOMPARE(actual.integer("isMaximize"), 1);
        QCOMPARE(actual.text("CaseType"), QString("O"));
        QCOMPARE(actual.integer("ChangeStamp"), 1);
        QCOMPARE(row(QStringLiteral("Medicare.tbMedPatient"), kVisit).text("MemberType"), QString("2"));
        QCOMPARE(row(QStringLiteral("Medicare.tbMedComputedLog"), kVisit).text("Remarks"), QString("Computed!"));
        QCOMPARE(rowsOf(QStringLiteral("Medicare.tbMedComputedLog"), kVisit), 1);
        QCOMPARE(rowsOf(QStringLiteral("Medicare.tbMedLogs"), kVisit), 0);  // no audit line of its own
        QCOMPARE(rowsOf(QStringLiteral("Medicare.tbMedSOA"), kVisit), 1);
        QCOMPARE(row(QStringLiteral("Medicare.tbMedActualDoctor"), kVisit).money("MedicarePF"),
                 Money::fromDouble(10000));
        // TUVO: the visit's doctors' bill lines go
        QCOMPARE(
            db::shared()
                .query(QStringLiteral("SELECT * FROM Billing.tbBillOPDailyOut WHERE IDNum = ? AND RevenueID = 'MD'"),
                       {kVisit})
                .rowCount(),
            0);

        // reopened: the saved amounts, the units with their amount at the peso conversion factor
        w = openVisit();
        QCOMPARE(medicare(w).mid(0, 2), (QStringList{"150.00", "0.00"}));
        QCOMPARE(child::of<QLabel>(w, "lblRUV")->text().trimmed(), QString("250"));
        QCOMPARE(child::of<QLabel>(w, "lblAmt")->text(), QString("10,000.00"));
        QVERIFY(child::of<QRadioButton>(w, "optPTB", 0)->isChecked());
        QCOMPARE(child::of<GridEntry>(w, "geDoctor")->CellText(1, 0), QString("D1"));
        w->hide();
    }

    // The visit saves an empty share as 0: its O.R. share is empty whenever no O.R. rate was found (here
    // the member type has O.R. rows and the visit no units).
    void anEmptyShareIsSavedAsZero() {
        frmMedComputationOPNew* w = openVisit();
        QCOMPARE(medicare(w).value(2), QString());
        scripted::recorder().clear();
        child::of<QPushButton>(w, "cmdSave")->click();
        QVERIFY(scripted::recorder().texts().isEmpty());
        QVERIFY(w->SavedEntry());
        QCOMPARE(row(QStringLiteral("Medicare.tbMedActual"), kVisit).money("MedOR"), Money());
    }

    // A failure at the save's last statement leaves the visit as it was; the next save completes.
    void aFailedSaveLeavesTheVisitAsItWas() {
        fixture::insert(QStringLiteral("Medicare.tbMedCM"), {{"IDNum", kVisit}, {"CMNumber", "OLD"}});
        frmMedComputationOPNew* w = openVisit();
        child::of<GridEntry>(w, "geDoctor")->setRowCount(2);
        child::of<GridEntry>(w, "geDoctor")->setCellText(1, 0, QStringLiteral("D1"));
        db::shared().execute(
            QStringLiteral("ALTER TABLE Medicare.tbMedActualDoctor RENAME COLUMN ActualPF TO ActualPFAway"));
        child::of<QPushButton>(w, "cmdSave")->click();
        db::shared().execute(
            QStringLiteral("ALTER TABLE Medicare.tbMedActualDoctor RENAME COLUMN ActualPFAway TO ActualPF"));
        QVERIFY(!w->SavedEntry());
        QVERIFY(w->isVisible());
        for (const char* table : {"Medicare.tbMedActual", "Medicare.tbMedActualDoctor", "Medicare.tbMedSOA"})
            QCOMPARE(rowsOf(QLatin1String(table), kVisit), 0);
        // the log keeps the attempt, written after the rollback
        QCOMPARE(row(QStringLiteral("Medicare.tbMedComputedLog"), kVisit).rowCount(), 1);
        QCOMPARE(row(QStringLiteral("Medicare.tbMedCM"), kVisit).text("CMNumber"), QString("OLD"));
        QCOMPARE(row(QStringLiteral("Medicare.tbMedPatient"), kVisit).text("MemberType"), QString());
        child::of<QPushButton>(w, "cmdSave")->click();
        QVERIFY(w->SavedEntry());
    }

    // The statement-of-account split of the visit after the manual allocation: a share above its bill
    // is not priced again (the rows after it take the next precision); over a zero bill the shares
    // stay and the Actual column takes them.
    void statementShareSplit_data() {
        QTest::addColumn<QStringList>("bill");
        QTest::addColumn<QStringList>("shares");  // the Medicare column before the split
        QTest::addColumn<QStringList>("split");   // the Medicare and the Actual columns after it
        QTest::newRow("a share above its bill stands")
            << QStringList{"1.00", "2.00", "100.00"} << QStringList{"0.00", "0.00", "0.00"}
            << QStringList{"1.03", "1.96", "100.01"};
        QTest::newRow("a zero bill keeps the shares")
            << QStringList{"0.00", "0.00", "0.00"} << QStringList{"50.00", "20.00", "0.00"}
            << QStringList{"50.00", "20.00", "0.00"};
    }
    void statementShareSplit() {
        QFETCH(QStringList, bill);
        QFETCH(QStringList, shares);
        QFETCH(QStringList, split);
        fixture::insert(
            QStringLiteral("Medicare.tbMedSOA"),
            {{"IDNum", kVisit}, {"RevenueID", "DR"}, {"ItemID", "I1"}, {"LocationID", "20"}, {"PHICAmount", 103}});
        frmMedComputationOPNew* w = openVisit();
        for (int r = 1; r <= 3; ++r) {
            child::of<GridEntry>(w, "geCompute")->setCellText(r, 1, bill[r - 1]);
            child::of<GridEntry>(w, "geCompute")->setCellText(r, 2, shares[r - 1]);
        }
        // the split writes Medicare and Actual alone: the Patient cells and the TOTAL row keep their
        // amounts until the next recalculation
        const QStringList patient = column(child::of<GridEntry>(w, "geCompute"), 3);
        const auto totalRow = [w] {
            QStringList texts;
            for (int c = 1; c <= 4; ++c) texts << child::of<GridEntry>(w, "geCompute")->CellText(4, c);
            return texts;
        };
        const QStringList totals = totalRow();
        child::of<QPushButton>(w, "cmdManual")->setEnabled(true);
        child::of<QPushButton>(w, "cmdManual")->click();
        QCOMPARE(medicare(w).mid(0, 3), split);
        QCOMPARE(column(child::of<GridEntry>(w, "geCompute"), 4).mid(0, 3), split);
        QCOMPARE(column(child::of<GridEntry>(w, "geCompute"), 3), patient);
        QCOMPARE(totalRow(), totals);
        w->hide();
    }

    // ZUH: the opening leaves Save and Part 3 and 4 to the manual allocation, which receives the smaller
    // of the bill's TOTAL and the package's hospital share, as an out-patient's.
    void manualAllocationOfZUH_data() {
        QTest::addColumn<double>("amount");  // the package's amount (its fee 500 off)
        QTest::addColumn<double>("handed");
        QTest::newRow("bill below the share") << 1500.0 << 600.0;
        QTest::newRow("share below the bill") << 800.0 << 300.0;
    }
    void manualAllocationOfZUH() {
        QFETCH(double, amount);
        QFETCH(double, handed);
        g().ClientName = QStringLiteral("ZUH");
        package(QStringLiteral("5"), QStringLiteral("NORMAL DELIVERY"), amount, 500);
        frmMedComputationOPNew* w = openVisit();
        QVERIFY(!child::of<QPushButton>(w, "cmdManual")->isHidden() &&
                child::of<QPushButton>(w, "cmdManual")->isEnabled());
        QVERIFY(!child::of<QPushButton>(w, "cmdSave")->isEnabled() &&
                !child::of<QPushButton>(w, "cmdPrint34")->isEnabled() &&
                !child::of<QPushButton>(w, "cmdSlashing")->isEnabled());
        w->LoadPackageByID(QStringLiteral("5"));
        ui::screens().clearRequests();
        child::of<QPushButton>(w, "cmdManual")->click();
        const QVariantMap handedOver = lastRequest(QStringLiteral("frmManualComputation"));
        QCOMPARE(handedOver.value("PackageAmount").toDouble(), handed);
        QCOMPARE(handedOver.value("PackageID").toString(), QString("5"));
        QCOMPARE(handedOver.value("PatientType").toString(), QString("OUTPATIENT"));
        QVERIFY(child::of<QPushButton>(w, "cmdSave")->isEnabled() &&
                child::of<QPushButton>(w, "cmdPrint34")->isEnabled());
        w->hide();
    }

    // Distribute goes on after a save the supervisor refused (the distribution asks its own), never after
    // the endorsed account's refusal or a failed save. Part 3 and 4 prints after the endorsed account's
    // refusal all the same; not after its own re-validation refused, nor after a failed save.
    void printAndDistributeAfterAnUnfinishedSave_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("stop");
        for (const char* stop : {"endorsed", "re-validation refused", "failed"}) {
            QTest::addRow("Part 3 and 4, %s", stop) << "cmdPrint34"
                                                    << "frmView" << stop;
            QTest::addRow("Distribute, %s", stop) << "cmdDistribute"
                                                  << "frmPHICAmountNew" << stop;
        }
    }
    void printAndDistributeAfterAnUnfinishedSave() {
        QFETCH(QString, command);
        QFETCH(QString, screen);
        QFETCH(QString, stop);
        frmMedComputationOPNew* w = openVisit();
        if (stop == QLatin1String("endorsed"))
            db::shared().execute(
                QStringLiteral(
                    "UPDATE Patient_Data.tbOutPatient SET InvoiceNumber = 'INV-1', isAdjust = 0 WHERE IDNum = ?"),
                {kVisit});
        if (stop == QLatin1String("re-validation refused")) {
            g().IsAllowUserVerification = true;
            ui::screens().script(QStringLiteral("frmTransaction_UserValidation"),
                                 [](QWidget*) { g().UserValidated = false; });
        }
        if (stop == QLatin1String("failed")) {
            // the doctor's fee, the save's last statement, fails
            child::of<GridEntry>(w, "geDoctor")->setCellText(1, 0, QStringLiteral("D1"));
            db::shared().execute(
                QStringLiteral("ALTER TABLE Medicare.tbMedActualDoctor RENAME COLUMN ActualPF TO ActualPFAway"));
        }
        auto* button = w->findChild<QPushButton*>(command);
        button->setVisible(true);
        button->setEnabled(true);
        ui::screens().clearRequests();
        button->click();
        if (stop == QLatin1String("failed"))
            db::shared().execute(
                QStringLiteral("ALTER TABLE Medicare.tbMedActualDoctor RENAME COLUMN ActualPFAway TO ActualPF"));
        ui::screens().unscript(QStringLiteral("frmTransaction_UserValidation"));
        g().IsAllowUserVerification = false;
        QVERIFY(!w->SavedEntry());
        QCOMPARE(opened(screen), command == QLatin1String("cmdPrint34")
                                     ? stop == QLatin1String("endorsed")
                                     : stop == QLatin1String("re-validation refused"));
        QCOMPARE(rowsOf(QStringLiteral("Medicare.tbMedActual"), kVisit), 0);
        w->hide();
    }

    // The visit has no operation size: its save leaves the one stored with the claim.
    void aSaveKeepsTheStoredOperationSize() {
        fixture::insert(QStringLiteral("Medicare.tbMedActual"),
                        {{"IDNum", kVisit}, {"UserID", kUser}, {"CaseType", "O"}, {"OperationType", "2"}});
        frmMedComputationOPNew* w = openVisit();
        child::of<QPushButton>(w, "cmdSave")->setEnabled(true);
        child::of<QPushButton>(w, "cmdSave")->click();
        QVERIFY(w->SavedEntry());
        QCOMPARE(row(QStringLiteral("Medicare.tbMedActual"), kVisit).text("OperationType"), QString("2"));
    }

    // Part 3 and 4 of a visit: report by the visit's table, the room "OPD" and the visit's hospital number.
    void partsThreeAndFour_data() {
        QTest::addColumn<QString>("client");
        QTest::addColumn<bool>("distributed");
        QTest::addColumn<QString>("package");
        QTest::addColumn<int>("report");
        QTest::addColumn<int>("type");  // 0: not set
        QTest::newRow("TUVO, distributed, package 4") << "TUVO" << true << "4" << 2 << 1;
        QTest::newRow("TUVO, distributed, another package") << "TUVO" << true << "5" << 61 << 0;
        QTest::newRow("TUVO, not distributed, package 4") << "TUVO" << false << "4" << 2 << 0;
        QTest::newRow("another client, package 4") << "TEST" << true << "4" << 2 << 0;
    }
    void partsThreeAndFour() {
        QFETCH(QString, client);
        QFETCH(bool, distributed);
        QFETCH(QString, package);
        QFETCH(int, report);
        QFETCH(int, type);
        g().isAllowDistributeSlashing = true;
        g().ClientName = client;
        if (distributed) compensableDrug();
        frmMedComputationOPNew* w = openVisit();
        child::of<QComboBox>(w, "cmbPackageID")->setEditText(package);
        ui::screens().clearRequests();
        child::of<QPushButton>(w, "cmdPrint34")->setEnabled(true);
        child::of<QPushButton>(w, "cmdPrint34")->click();
        QVERIFY(w->SavedEntry());
        QVERIFY(w->isVisible());
        const QVariantMap shown = lastRequest(QStringLiteral("frmView"));
        QCOMPARE(shown.value("WhatReport").toInt(), report);
        QCOMPARE(shown.contains("ReportType"), type > 0);
        if (type > 0) QCOMPARE(shown.value("ReportType").toInt(), type);
        QCOMPARE(shown.value("RoomID").toString(), QString("OPD"));
        QCOMPARE(shown.value("HospNum").toString(), QString("H-1"));
        w->hide();
    }

    // Charges: the visit's procedure prepares the user's rows of report 1.
    void chargesOfTheVisit() {
        frmMedComputationOPNew* w = openVisit();
        ui::screens().clearRequests();
        child::of<QPushButton>(w, "cmdCharges")->click();
        QCOMPARE(lastRequest(QStringLiteral("frmView")).value("WhatReport").toInt(), 1);
        QVERIFY(!db::shared()
                     .query(QStringLiteral("SELECT * FROM REPORTS.rpt_Charges WHERE IDNum = ?"), {kVisit})
                     .isEmpty());
        w->hide();
    }

    // Slashing hands the visit over as an out-patient with the case type it holds; frmSlashing starts
    // afresh while the visit has no saved computation. The tentative print dumps the visit for report 44.
    void slashingAndTentative() {
        g().isAllowSlashing = true;
        g().SlashingForm = QStringLiteral("1");
        frmMedComputationOPNew* w = openVisit();
        fixture::insert(QStringLiteral("Medicare.Medic_DumpCompensable"),
                        {{"IDNum", kVisit}, {"UserID", kUser}, {"Code", "I1"}, {"RevenueID", "DR"}, {"RefNum", "R"}});
        child::of<QCheckBox>(w, "chkRecompute")->setChecked(false);  // not asked: no saved computation yet
        ui::screens().clearRequests();
        child::of<QPushButton>(w, "cmdSlashing")->setEnabled(true);
        QTest::keyClick(w, Qt::Key_F4);
        QCOMPARE(rowsOf(QStringLiteral("Medicare.Medic_DumpCompensable"), kVisit), 0);
        const QVariantMap handed = lastRequest(QStringLiteral("frmSlashing"));
        QCOMPARE(handed.value("PatientType").toString(), QString("OUTPATIENT"));
        QCOMPARE(handed.value("CaseType").toString(), QString("O"));

        insurerShares(w, {"150.00", "100.00", "0.00"});
        ui::screens().clearRequests();
        child::of<QPushButton>(w, "cmdTentative")->click();
        const db::Recordset dump = row(QStringLiteral("Medicare.Medic_DumpActual"), kVisit);
        QCOMPARE(dump.rowCount(), 1);
        QCOMPARE(dump.money("MedRoomBoard"), Money());
        QCOMPARE(dump.money("MedOthers"), Money::fromDouble(100));
        const QVariantMap shown = lastRequest(QStringLiteral("frmView"));
        QCOMPARE(shown.value("WhatReport").toInt(), 44);
        QCOMPARE(shown.value("RoomID").toString(), QString("OPD"));
        QCOMPARE(rowsOf(QStringLiteral("Medicare.tbMedActual"), kVisit), 0);
        w->hide();
    }

    // The bill closed before the filing period: the reminder and Late Submission ticked at every activation.
    void closedBillTicksLateSubmission() {
        db::shared().execute(QStringLiteral("UPDATE Patient_Data.tbOutPatient SET DcrDate = ? WHERE IDNum = ?"),
                             {QDateTime(QDate(2009, 1, 5), QTime(9, 0)), kVisit});
        scripted::recorder().clear();
        frmMedComputationOPNew* w = openVisit();
        QVERIFY(child::of<QCheckBox>(w, "chkLate")->isChecked());
        QVERIFY(scripted::recorder().texts().first().startsWith("Patient's bill was closed last "));
        w->hide();
    }

    // Nothing of one visit stays for the next: the saved case type, the code and units, the rates.
    void nothingCarriesToTheNextVisit() {
        fixture::insert(QStringLiteral("Medicare.tbMedActual"),
                        {{"IDNum", kVisit}, {"UserID", kUser}, {"CaseType", "I"}, {"RVS", "47562"}, {"RUV", 20}});
        scripted::recorder().answers.enqueue(false);
        frmMedComputationOPNew* w = openVisit();
        QVERIFY(child::of<QRadioButton>(w, "optIntensive")->isChecked());
        QCOMPARE(child::of<QLabel>(w, "lblRVS")->text().trimmed(), QString("47562"));
        // a saved case row without a memo: the number box is closed, the box can still be ticked
        QVERIFY(child::of<QCheckBox>(w, "chkCM")->isEnabled() && !child::of<QLineEdit>(w, "txtCM")->isEnabled());
        visit(QStringLiteral("1002B"), QDate(2010, 7, 1));
        w = openVisit(QStringLiteral("1002B"));
        QVERIFY(child::of<QRadioButton>(w, "optOrdinary")->isChecked());
        QVERIFY(child::of<QLabel>(w, "lblRVS")->text().isEmpty() && child::of<QLabel>(w, "lblRUV")->text().isEmpty());
        QCOMPARE(child::of<QLabel>(w, "lblPatInfo", 3)->text().trimmed(), QString("1002B"));
        QCOMPARE(medicare(w).mid(0, 2), (QStringList{"150.00", "100.00"}));
        // the slashing screen receives the new visit's own case type
        g().isAllowSlashing = true;
        ui::screens().clearRequests();
        child::of<QPushButton>(w, "cmdSlashing")->setEnabled(true);
        child::of<QPushButton>(w, "cmdSlashing")->click();
        QCOMPARE(lastRequest(QStringLiteral("frmSlashing")).value("CaseType").toString(), QString("O"));
        w->hide();
    }
};

PHIC_TEST(tst_ComputationDatedOP)

#include "tst_ComputationDatedOP.moc"
