// The dated rate schedule's in-patient screen, part two: the save's rows read back, its checks and a
// failure at its last statement, Distribute and Part 3 and 4 after a refused save, the package lists
// and the package split, the credit memo restored and saved again, the tentative print and Recompute.
#include "Child.h"
#include "ComputationTest.h"
#include "Connection.h"
#include "Fixture.h"
#include "Globals.h"
#include "GridEntry.h"
#include "ScreenHost.h"
#include "Scripted.h"
#include "TestMain.h"
#include "frmMedComputationNew.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

using namespace computationtest;

namespace {

// The claim that init admits afresh for every test. Only packageOverNoBillLeavesTheShares works on
// another one, 2002, which it admits without charges.
const QString kClaim = QStringLiteral("2001");

/// An admission of June 2010 with its bill: room and board 500, drugs 300, laboratory 200, no O.R.
void admitted(const QString& key) {
    fixture::admission(key, QStringLiteral("H-1"), QDateTime(QDate(2010, 6, 1), QTime(8, 0)),
                       QDateTime(QDate(2010, 6, 6), QTime(10, 0)));
    fixture::insert(QStringLiteral("Medicare.tbMedPatient"), {{"IDNum", key}, {"HospNum", "H-1"}});
    // The four amounts follow the rows of the geCompute grid: row 1 room and board, row 2 drugs,
    // row 3 laboratory, row 4 O.R. They add up to 1000, which equals the hospital share of package
    // 5, and several expected figures below rest on that.
    charges(key, {"500", "300", "200", "0"});
}

// Opens the screen for a claim and shows it, so that a test can tell a save that closes the screen
// from one that leaves it open by asking isVisible.
frmMedComputationNew* openDated(const QString& key) {
    frmMedComputationNew* w = openScreen<frmMedComputationNew>(QStringLiteral("frmMedComputationNew"), key);
    w->show();
    return w;
}

// Reads the four category rows of one grid column, top to bottom. Column 1 holds the actual bill,
// column 2 the insurer's share and column 3 the patient's. Row 5, the totals, is left out, and a
// test that needs it reads the cell itself.
QStringList column(frmMedComputationNew* w, int col) {
    QStringList out;
    for (int r = 1; r <= 4; ++r) out << child::of<GridEntry>(w, "geCompute")->CellText(r, col);
    return out;
}

// Puts the insurer's shares into column 2 and has the screen take the dependent cells again. The
// list must hold four entries, since rows 1 to 4 are read from places 0 to 3. With drugs billed at
// 300, a share of 250.50 leaves the patient 49.50.
void insurerShares(frmMedComputationNew* w, const QStringList& shares) {
    for (int r = 1; r <= 4; ++r) child::of<GridEntry>(w, "geCompute")->setCellText(r, 2, shares[r - 1]);
    w->RecomputeGrid();
}

}  // namespace

// Qt Test runs each private slot as a test, except init and the slots ending in _data, which
// supply the rows for the slot of the same name. Most tests open the screen on kClaim, press a
// button as the clerk would, and then read the tables, the messages kept by scripted::recorder()
// and the screens requested through ui::screens(). Those two recorders and the globals in g() are
// shared, so a test clears them just before the step it wants to observe.
class tst_ComputationDatedSave : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before every test and again before every data row, so each row starts
    // with its own admitted claim.
    void init() {
        setUp();
        g().ServerDate = QDateTime(QDate(2010, 6, 10), QTime(10, 0));
        fixture::doctor(QStringLiteral("D1"), QStringLiteral("SANTOS, MARIA"));
        datedRate("O", 100, 150, 100);
        admitted(kClaim);
        package(QStringLiteral("1"), QStringLiteral("NONE"), 0, 0);
        package(QStringLiteral("5"), QStringLiteral("NORMAL DELIVERY"), 1500, 500);
    }

    // Fills nearly every part of the screen, saves, and compares the rows table by table; then
    // opens the claim again to see that the saved rows bring the same choices back.
    void fullSaveWritesTheRowsAndReopens() {
        g().isAllowSlashing = g().isAllowMaximize = g().isAllowLateSubmission = true;
        g().isAllowPatientAutomaticCompute = true;
        g().SlashingForm = QStringLiteral("1");
        db::shared().execute(QStringLiteral("UPDATE Medicare.tbMedActual SET FirstICDRVS = 'OLD' WHERE IDNum = ?"),
                             {kClaim});
        frmMedComputationNew* w = openDated(kClaim);
        fixture::insert(QStringLiteral("Medicare.Medic_Compensable"), {{"IDNum", kClaim},
                                                                       {"Code", "I1"},
                                                                       {"RevenueID", "DR"},
                                                                       {"LocationID", "20"},
                                                                       {"Position", "2"},
                                                                       {"isCompensable", 0},
                                                                       {"Amount", 300}});
        w->LoadPackageByID(QStringLiteral("5"));
        // The shares are set after the package is loaded, so the amounts expected in the saved row
        // are these ones, whatever the package put into the column.
        insurerShares(w, {"500.00", "250.50", "0.00", "0.00"});
        child::of<QRadioButton>(w, "optMajor")->setChecked(true);
        // The O.R. share goes back to 0.00 after the operation type is chosen. The O.R. bill is 0,
        // and a share above the bill would make the save stop with a message.
        child::of<GridEntry>(w, "geCompute")->setCellText(4, 2, QStringLiteral("0.00"));
        w->RecomputeGrid();
        child::of<QComboBox>(w, "cmbType")->setCurrentIndex(1);
        child::of<QCheckBox>(w, "chkLate")->setChecked(true);
        child::of<QCheckBox>(w, "chkMaximize")->setChecked(true);
        // Both labels begin with a blank. Here the row must hold 12.5 and the RVS without the
        // blank; revalidationRefusedAndTheRvsOfAClaimNotClaimed expects the blank to be sent
        // along.
        child::of<QLabel>(w, "lblRUV")->setText(QStringLiteral(" 12.5"));
        child::of<QLabel>(w, "lblRVS")->setText(QStringLiteral(" 47562"));
        // Row 0 is the heading, row 1 takes the doctor and row 2 stays empty. Only one fee row is
        // expected afterwards, so the empty line must not be written.
        child::of<GridEntry>(w, "geDoctor")->setRowCount(3);
        // The columns are the doctor's code, name, actual fee, Medicare fee and type. The actual
        // fee carries a thousands separator on purpose: "1,500.00" has to arrive in the table as
        // 1500.
        const QStringList doctor{"D1", "SANTOS, MARIA", "1,500.00", "1200.00", "S"};
        for (int c = 0; c < doctor.size(); ++c) child::of<GridEntry>(w, "geDoctor")->setCellText(1, c, doctor[c]);
        // A click on a disabled button does nothing in Qt, so the tests enable the button first
        // and do not depend on what would enable it on the screen.
        child::of<QPushButton>(w, "cmdSave")->setEnabled(true);
        child::of<QPushButton>(w, "cmdSave")->click();
        QVERIFY(w->SavedEntry());
        QVERIFY(!w->isVisible());

        const db::Recordset actual = row(QStringLiteral("Medicare.tbMedActual"), kClaim);
        QCOMPARE(actual.rowCount(), 1);
        QCOMPARE(actual.money("ActualRoomBoard"), Money::fromDouble(500));
        QCOMPARE(actual.money("MedDrug"), Money::fromDouble(250.5));
        QCOMPARE(actual.money("PatDrug"), Money::fromDouble(49.5));
        QCOMPARE(actual.text("FilingCode"), QString("2"));
        QCOMPARE(actual.text("PatientType"), QString("1"));
        QCOMPARE(actual.money("RUV"), Money::fromDouble(12.5));
        QCOMPARE(actual.text("RVS"), QString("47562"));
        QCOMPARE(actual.text("isPTB"), QString("Y"));
        QCOMPARE(actual.integer("isMaximize"), 1);
        QCOMPARE(actual.text("PackageID"), QString("5"));
        QCOMPARE(actual.text("CaseType"), QString("O"));
        QCOMPARE(actual.text("OperationType"), QString("3"));
        // The first save of a claim gives it stamp 1, and a later save raises the stamp by one:
        // creditMemoRestoredKeepsItsAmounts goes from 3 to 4.
        QCOMPARE(actual.integer("ChangeStamp"), 1);
        // no case rate is written by this screen
        QCOMPARE(actual.text("FirstICDRVS"), QString());
        QCOMPARE(row(QStringLiteral("Medicare.tbMedPatient"), kClaim).text("MemberType"), QString("2"));
        const db::Recordset soa = row(QStringLiteral("Medicare.tbMedSOA"), kClaim);
        QCOMPARE(soa.rowCount(), 1);
        // The single row carries the drugs share of 250.50, not the 750.50 that the insurer's
        // column adds up to with room and board.
        QCOMPARE(soa.money("PHICAmount"), Money::fromDouble(250.5));
        const db::Recordset fee = row(QStringLiteral("Medicare.tbMedActualDoctor"), kClaim);
        QCOMPARE(fee.rowCount(), 1);
        QCOMPARE(fee.money("ActualPF"), Money::fromDouble(1500));
        QCOMPARE(fee.money("MedicarePF"), Money::fromDouble(1200));
        QCOMPARE(fee.text("DocType"), QString("S"));
        QCOMPARE(rowsOf(QStringLiteral("Medicare.tbMedCM"), kClaim), 0);
        QCOMPARE(row(QStringLiteral("Medicare.tbMedComputedLog"), kClaim).text("Remarks"), QString("Computed!"));
        QCOMPARE(rowsOf(QStringLiteral("Medicare.tbMedLogs"), kClaim), 0);  // no audit line of its own

        // reopened: the package comes back from PackageID
        scripted::recorder().answers.enqueue(false);  // "compute under …": keep the saved amounts
        // The answer has to be in the queue before this call, because the question comes up while
        // the screen opens.
        w = openDated(kClaim);
        QCOMPARE(child::of<QComboBox>(w, "cmbPackageID")->currentText(), QString("5"));
        QCOMPARE(child::of<QComboBox>(w, "cmbPackage")->currentText(), QString("NORMAL DELIVERY"));
        QVERIFY(child::of<QRadioButton>(w, "optMajor")->isChecked());
        QCOMPARE(child::of<GridEntry>(w, "geDoctor")->CellText(1, 0), QString("D1"));
        w->hide();
    }

    // A claim saved by an older screen has its package in FirstICDRVS only.
    void packageOfAnOlderScreen() {
        // The row names package 5 in FirstICDRVS and has no PackageID, the reverse of what this
        // screen's own save leaves behind. Opening must therefore fall back on the older column.
        fixture::insert(QStringLiteral("Medicare.tbMedActual"),
                        {{"IDNum", kClaim}, {"UserID", kUser}, {"CaseType", "O"}, {"FirstICDRVS", "5"}});
        frmMedComputationNew* w = openDated(kClaim);
        QCOMPARE(child::of<QComboBox>(w, "cmbPackageID")->currentText(), QString("5"));
        w->hide();
    }

    void sharesAboveTheBillAreRefusedBeforeAnything_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("message");
        QTest::newRow("room and board") << 1 << "The Room and Board must not exceed the medicare amount";
        QTest::newRow("drugs") << 2 << "The Drugs must not exceed the medicare amount";
        QTest::newRow("O.R.") << 4 << "The Operating Room and Board must not exceed the medicare amount";
    }
    // Raises one insurer's share just above its bill and presses Save. The refusal must come as a
    // single message, before the user is asked to validate again and before a row is written.
    void sharesAboveTheBillAreRefusedBeforeAnything() {
        QFETCH(int, row);
        QFETCH(QString, message);
        g().IsAllowUserVerification = true;  // not asked: the check comes first
        frmMedComputationNew* w = openDated(kClaim);
        // The excess is the smallest possible, one centavo: 500.01 for room and board, 300.01 for
        // drugs and 0.01 for the O.R., whose bill is 0. A share equal to the bill is accepted, as
        // the full save shows with room and board at 500.
        child::of<GridEntry>(w, "geCompute")
            ->setCellText(
                row, 2,
                QString::number(child::of<GridEntry>(w, "geCompute")->CellText(row, 1).toDouble() + 0.01, 'f', 2));
        // Drops whatever opening the screen may have recorded, so that the count of one message
        // below belongs to the Save button alone.
        scripted::recorder().clear();
        child::of<QPushButton>(w, "cmdSave")->setEnabled(true);
        child::of<QPushButton>(w, "cmdSave")->click();
        QVERIFY(scripted::recorder().asked.isEmpty());  // no re-validation asked
        QCOMPARE(scripted::recorder().shown.size(), 1);
        QCOMPARE(scripted::recorder().shown.first().text, message);
        QCOMPARE(scripted::recorder().shown.first().title, QString("Information"));
        QCOMPARE(scripted::recorder().shown.first().icon, ui::Icon::Critical);
        QVERIFY(!w->SavedEntry());
        QVERIFY(w->isVisible());
        for (const char* table : {"Medicare.tbMedActual", "Medicare.tbMedComputedLog", "Medicare.tbMedLogs"})
            QCOMPARE(rowsOf(QLatin1String(table), kClaim), 0);
        // The switch is a global that outlives the screen, so it is turned off again here.
        g().IsAllowUserVerification = false;
        w->hide();
    }

    // The save and the tentative print convert every category amount they write: an empty cell is no
    // number, and the command stops before anything is written.
    void anEmptyAmountStopsTheCommand_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("message");
        QTest::newRow("Save") << "cmdSave" << 2 << 3
                              << "The amount in Drugs, Patient is not a number. Nothing was saved.";
        QTest::newRow("Tentative") << "cmdTentative" << 4 << 1
                                   << "The amount in O.R., Actual HB is not a number. Nothing was saved.";
    }
    // Each data row empties one cell and presses one command. The message must name the cell by
    // its row and column headings, as with "Drugs, Patient" for row 2, column 3.
    void anEmptyAmountStopsTheCommand() {
        QFETCH(QString, command);
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(QString, message);
        frmMedComputationNew* w = openDated(kClaim);
        // RecomputeGrid is not called after this, because it would take the patient's cells again
        // and could fill the gap before the command reads it.
        child::of<GridEntry>(w, "geCompute")->setCellText(row, col, QString());
        scripted::recorder().clear();
        ui::screens().clearRequests();
        // The button is looked up by the object name in the data row, so one body serves both Save
        // and Tentative.
        auto* button = w->findChild<QPushButton*>(command);
        button->setEnabled(true);
        button->click();
        QCOMPARE(scripted::recorder().texts(), QStringList{message});
        QCOMPARE(scripted::recorder().shown.first().icon, ui::Icon::Exclamation);
        QVERIFY(!w->SavedEntry());
        // Matters for Tentative, which opens the print screen when it succeeds. The requests were
        // cleared before the click, so an earlier one cannot be mistaken for it.
        QVERIFY(!opened(QStringLiteral("frmView")));
        for (const char* table : {"Medicare.tbMedActual", "Medicare.tbMedComputedLog", "Medicare.Medic_DumpActual"})
            QCOMPARE(rowsOf(QLatin1String(table), kClaim), 0);
        w->hide();
    }

    // The save is one transaction: a failure at its last statement (the doctor's fee) leaves every row
    // of the computation as it was, the screen open with the error.
    void aFailureAtTheLastStatementLeavesTheRowsAsTheyWere() {
        g().isAllowSlashing = true;
        // A memo from before the save. The other tables can only be checked for having no rows,
        // while this one shows that an existing row keeps its content through the rollback.
        fixture::insert(QStringLiteral("Medicare.tbMedCM"), {{"IDNum", kClaim}, {"CMNumber", "OLD"}});
        frmMedComputationNew* w = openDated(kClaim);
        child::of<GridEntry>(w, "geDoctor")->setRowCount(2);
        child::of<GridEntry>(w, "geDoctor")->setCellText(1, 0, QStringLiteral("D1"));
        child::of<GridEntry>(w, "geDoctor")->setCellText(1, 2, QStringLiteral("100.00"));
        // With the column renamed, the statement that writes the doctor's fee fails inside the
        // database. This is done after the screen has opened, so only the save meets it, and
        // undone right after the click so that the second save can go through.
        db::shared().execute(
            QStringLiteral("ALTER TABLE Medicare.tbMedActualDoctor RENAME COLUMN ActualPF TO ActualPFAway"));
        child::of<QPushButton>(w, "cmdSave")->setEnabled(true);
        child::of<QPushButton>(w, "cmdSave")->click();
        db::shared().execute(
            QStringLiteral("ALTER TABLE Medicare.tbMedActualDoctor RENAME COLUMN ActualPFAway TO ActualPF"));
        QVERIFY(!w->SavedEntry());
        QVERIFY(w->isVisible());
        QCOMPARE(rowsOf(QStringLiteral("Medicare.tbMedActual"), kClaim), 0);
        QCOMPARE(rowsOf(QStringLiteral("Medicare.tbMedActualDoctor"), kClaim), 0);
        QCOMPARE(row(QStringLiteral("Medicare.tbMedCM"), kClaim).text("CMNumber"), QString("OLD"));
        // The full save sets MemberType on this row, so an empty value here shows that the
        // patient's row was left as it was too.
        QCOMPARE(row(QStringLiteral("Medicare.tbMedPatient"), kClaim).text("MemberType"), QString());
        // the next save completes
        child::of<QPushButton>(w, "cmdSave")->click();
        QVERIFY(w->SavedEntry());
    }

    // A re-validation refused writes nothing, not even an audit line; with Hosp Claim "No" the save sends
    // the RVS label as it shows it, leading blank included.
    void revalidationRefusedAndTheRvsOfAClaimNotClaimed() {
        frmMedComputationNew* w = openDated(kClaim);
        child::of<QLabel>(w, "lblRVS")->setText(QStringLiteral(" 47562"));
        // The button is clicked rather than set, so the screen's handler for a clerk's choice runs
        // as well.
        child::of<QRadioButton>(w, "optPTB", 0)->click();
        child::of<QPushButton>(w, "cmdSave")->setEnabled(true);
        g().IsAllowUserVerification = true;
        // The lambda runs in place of the validation screen and leaves UserValidated false, which
        // is how the save learns of the refusal. It must be in place before the click.
        ui::screens().script(QStringLiteral("frmTransaction_UserValidation"),
                             [](QWidget*) { g().UserValidated = false; });
        child::of<QPushButton>(w, "cmdSave")->click();
        ui::screens().unscript(QStringLiteral("frmTransaction_UserValidation"));
        g().IsAllowUserVerification = false;
        QVERIFY(!w->SavedEntry());
        for (const char* table : {"Medicare.tbMedActual", "Medicare.tbMedComputedLog", "Medicare.tbMedLogs"})
            QCOMPARE(rowsOf(QLatin1String(table), kClaim), 0);
        // Collects the parameters sent to this procedure. It is created after the refused attempt,
        // so the one call counted below is that of the save that goes through.
        const SentTo computation(QStringLiteral("Medicare..Medic_SaveActualComputationNew"));
        child::of<QPushButton>(w, "cmdSave")->click();
        QVERIFY(w->SavedEntry());
        QCOMPARE(computation.calls.size(), 1);
        // the key, the hospital number, the twelve amounts, the employee, the units, the RVS
        QCOMPARE(computation.calls.first().value(16).toString(), QString(" 47562"));
        QCOMPARE(rowsOf(QStringLiteral("Medicare.tbMedLogs"), kClaim), 0);
    }

    // Another workstation saved the claim after this screen opened it: refused, nothing written.
    void aSaveFromAnotherWorkstationMeanwhileIsRefused() {
        // The screen opens on stamp 2 and keeps that number for its save.
        fixture::insert(QStringLiteral("Medicare.tbMedActual"),
                        {{"IDNum", kClaim}, {"UserID", kUser}, {"CaseType", "O"}, {"ChangeStamp", 2}});
        frmMedComputationNew* w = openDated(kClaim);
        // Plays the other workstation by raising the stamp to 3 behind the open screen. The save
        // then finds 3 where it read 2 and must refuse.
        db::shared().execute(
            QStringLiteral("UPDATE Medicare.tbMedActual SET ChangeStamp = 3, ChangedBy = 'E02' WHERE IDNum = ?"),
            {kClaim});
        child::of<QPushButton>(w, "cmdSave")->setEnabled(true);
        child::of<QPushButton>(w, "cmdSave")->click();
        QVERIFY(!w->SavedEntry());
        QVERIFY(w->isVisible());
        const db::Recordset actual = row(QStringLiteral("Medicare.tbMedActual"), kClaim);
        // The stamp is still the other workstation's 3, not 4, and isPTB, which a completed save
        // fills, is still empty.
        QCOMPARE(actual.integer("ChangeStamp"), 3);
        QCOMPARE(actual.text("isPTB"), QString());
        w->hide();
    }

    // After a save the endorsed account refused, Part 3 and 4 prints the claim all the same; Distribute
    // stops.
    void printGoesOnAndDistributeStopsAfterARefusedSave_data() {
        // The report number doubles as a switch. Above 0, the screen must open even after a
        // refused save and carry that number; at 0, it must not open until the save succeeds.
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("report");
        QTest::newRow("Part 3 and 4") << "cmdPrint34"
                                      << "frmView" << 2;
        QTest::newRow("Distribute") << "cmdDistribute"
                                    << "frmPHICAmountNew" << 0;
    }
    // Presses the same button twice on one open screen, first with the account closed to the save
    // and then with it allowed.
    void printGoesOnAndDistributeStopsAfterARefusedSave() {
        QFETCH(QString, command);
        QFETCH(QString, screen);
        QFETCH(int, report);
        // An invoice number together with isAdjust 0 makes the save refuse. Setting isAdjust to 1
        // further down lifts the refusal without opening the screen again, so the state of the
        // account has to be read at each save.
        db::shared().execute(
            QStringLiteral("UPDATE Patient_Data.tbPatient SET InvoiceNumber = 'INV-1', isAdjust = 0 WHERE IDNum = ?"),
            {kClaim});
        frmMedComputationNew* w = openDated(kClaim);
        auto* button = w->findChild<QPushButton*>(command);
        button->setEnabled(true);
        ui::screens().clearRequests();
        button->click();
        QVERIFY(!w->SavedEntry());
        QCOMPARE(opened(screen), report > 0);
        if (report > 0) QCOMPARE(ui::screens().requests().last().properties.value("WhatReport").toInt(), report);
        QCOMPARE(rowsOf(QStringLiteral("Medicare.tbMedActual"), kClaim), 0);
        // Forgets the first press, so that the screen found after the second one was requested by
        // that press.
        ui::screens().clearRequests();
        // allowed again: saved, the screen stays open and the command goes on
        db::shared().execute(QStringLiteral("UPDATE Patient_Data.tbPatient SET isAdjust = 1 WHERE IDNum = ?"),
                             {kClaim});
        button->click();
        QVERIFY(w->SavedEntry());
        // Save closes the screen when it succeeds; these two commands save as well but must leave
        // it open.
        QVERIFY(w->isVisible());
        QVERIFY(opened(screen));
        if (report > 0) QCOMPARE(ui::screens().requests().last().properties.value("WhatReport").toInt(), report);
        w->hide();
    }

    void packageChoiceSplitsTheHospitalShare() {
        g().BenefitsImplementationDate = QDate(2009, 1, 1);
        frmMedComputationNew* w = openDated(kClaim);
        const QStringList saved = column(w, 2);
        QCOMPARE(child::of<QComboBox>(w, "cmbPackage")->count(), 2);
        child::of<QComboBox>(w, "cmbPackage")->setCurrentIndex(1);
        // Qt sends activated only for a choice made by the user, not for setCurrentIndex. Without
        // this line the screen would not split the package.
        emit child::of<QComboBox>(w, "cmbPackage")->activated(1);
        QCOMPARE(child::of<QComboBox>(w, "cmbPackageID")->currentText(), QString("5"));
        // 1000 over 500, 300, 200, 0
        QCOMPARE(column(w, 2), (QStringList{"500.00", "300.00", "200.00", "0.00"}));
        // The frame is disabled while a package is chosen, and is enabled again once the list goes
        // back to its first entry.
        QVERIFY(!w->findChild<QGroupBox*>("fraCompute0")->isEnabled());
        QVERIFY(child::of<QRadioButton>(w, "optCataract", 1)->isChecked());
        // no package again: the case type comes back
        child::of<QComboBox>(w, "cmbPackage")->setCurrentIndex(0);
        emit child::of<QComboBox>(w, "cmbPackage")->activated(0);
        QVERIFY(w->findChild<QGroupBox*>("fraCompute0")->isEnabled());
        Q_UNUSED(saved);
        w->hide();
    }

    // A package chosen for a confinement without any bill has nothing to split: the insurer's shares stay
    // as they stand, and the totals are taken again.
    void packageOverNoBillLeavesTheShares() {
        g().BenefitsImplementationDate = QDate(2009, 1, 1);
        // No charges follow this admission, so the bill is 0 and a split in proportion to it would
        // have nothing to divide by.
        fixture::admission(QStringLiteral("2002"), QStringLiteral("H-1"), QDateTime(QDate(2010, 6, 1), QTime(8, 0)),
                           QDateTime(QDate(2010, 6, 6), QTime(10, 0)));
        frmMedComputationNew* w = openDated(QStringLiteral("2002"));
        auto* grid = child::of<GridEntry>(w, "geCompute");
        insurerShares(w, {"7.00", "7.00", "7.00", "7.00"});
        // Changed without RecomputeGrid, after the total was taken as 28.00. The 30.00 expected in
        // row 5 is 7 + 9 + 7 + 7, so it shows that choosing the package adds up the column again.
        grid->setCellText(2, 2, QStringLiteral("9.00"));
        child::of<QComboBox>(w, "cmbPackage")->setCurrentIndex(1);
        emit child::of<QComboBox>(w, "cmbPackage")->activated(1);
        QCOMPARE(child::of<QComboBox>(w, "cmbPackageID")->currentText(), QString("5"));
        QCOMPARE(column(w, 2), (QStringList{"7.00", "9.00", "7.00", "7.00"}));
        QCOMPARE(grid->CellText(5, 2), QString("30.00"));
        QVERIFY(!w->findChild<QGroupBox*>("fraCompute0")->isEnabled());
        w->hide();
    }

    // ZUH: Manual Allocation hands over the chosen package's hospital share less the insurer's room and
    // board, the same at every click (the package withdrawn from the list meanwhile keeps its entry).
    void manualAllocationTakesRoomAndBoardOffOnce() {
        g().ClientName = QStringLiteral("ZUH");
        frmMedComputationNew* w = openDated(kClaim);
        child::of<QComboBox>(w, "cmbPackage")->setCurrentIndex(1);
        emit child::of<QComboBox>(w, "cmbPackage")->activated(1);
        // Withdrawn after it was chosen. The amount handed over must still come from the package
        // the screen already holds.
        db::shared().execute(QStringLiteral("UPDATE Medicare.tbMedPackage SET Status = 0 WHERE PackageID = '5'"));
        QCOMPARE(child::of<GridEntry>(w, "geCompute")->CellText(1, 2), QString("500.00"));
        // Gathers the amount of each click. If a click took the 500 of room and board off an
        // amount already reduced, the second figure would be 0 and not 500.
        QList<double> handed;
        for (int click = 0; click < 3; ++click) {
            ui::screens().clearRequests();
            QVERIFY(child::of<QPushButton>(w, "cmdManual")->isEnabled());
            child::of<QPushButton>(w, "cmdManual")->click();
            // Each pass clears the requests first, so place 0 is the request of this click.
            // Reading it with value gives an empty request when there is none, and the comparison
            // fails instead of the program stopping.
            QCOMPARE(ui::screens().requests().value(0).name, QString("frmManualComputation"));
            handed << ui::screens().requests().value(0).properties.value("PackageAmount").toDouble();
        }
        // the share 1000 (1500 less the fee 500) less room and board 500, below the bill's 1000
        QCOMPARE(handed, (QList<double>{500.0, 500.0, 500.0}));
        w->hide();
    }

    // Has two parts: a memo found in the tables is shown and saved again unchanged, then a new one
    // is issued from the insurer's shares on the screen.
    void creditMemoRestoredKeepsItsAmounts() {
        fixture::insert(QStringLiteral("Medicare.tbMedActual"),
                        {{"IDNum", kClaim}, {"UserID", kUser}, {"CaseType", "O"}, {"ChangeStamp", 3}});
        fixture::insert(QStringLiteral("Medicare.tbMedCM"), {{"IDNum", kClaim},
                                                             {"CMNumber", "CM-7"},
                                                             {"CMRoomBoard", 400},
                                                             {"CMDrug", 250.5},
                                                             {"CMOthers", 0},
                                                             {"CMOR", 0}});
        frmMedComputationNew* w = openDated(kClaim);
        // Nothing was ticked by the test: the memo row alone makes the screen tick the box and
        // show the number.
        QVERIFY(child::of<QCheckBox>(w, "chkCM")->isChecked());
        QCOMPARE(child::of<QLineEdit>(w, "txtCM")->text(), QString("CM-7"));
        scripted::recorder().clear();
        child::of<QPushButton>(w, "cmdSave")->setEnabled(true);
        child::of<QPushButton>(w, "cmdSave")->click();
        QVERIFY(w->SavedEntry());
        db::Recordset memo = row(QStringLiteral("Medicare.tbMedCM"), kClaim);
        QCOMPARE(memo.money("CMRoomBoard"), Money::fromDouble(400));
        QCOMPARE(memo.money("CMDrug"), Money::fromDouble(250.5));
        QCOMPARE(row(QStringLiteral("Medicare.tbMedActual"), kClaim).integer("ChangeStamp"), 4);

        // issuing one: the insurer's shares go into the memo, the patient bears the bill
        w = openDated(kClaim);
        // Unticking with setChecked sends no clicked signal, so it does not act as the clerk's
        // click. The box must be off at this point, because the click further down turns it over
        // and has to turn it on.
        child::of<QCheckBox>(w, "chkCM")->setChecked(false);
        insurerShares(w, {"100.00", "50.25", "0.00", "0.00"});
        child::of<GridEntry>(w, "geDoctor")->setRowCount(2);
        child::of<GridEntry>(w, "geDoctor")->setCellText(1, 0, QStringLiteral("D1"));
        child::of<GridEntry>(w, "geDoctor")->setCellText(1, 3, QStringLiteral("700.00"));
        // Queued before the click, which asks for confirmation straight away.
        scripted::recorder().answers.enqueue(true);
        child::of<QCheckBox>(w, "chkCM")->click();
        QCOMPARE(scripted::recorder().asked.last().text,
                 QString("Are you sure to issue CREDIT MEMO for this patient?"));
        QCOMPARE(column(w, 2), (QStringList{"0.00", "0.00", "0.00", "0.00"}));
        QCOMPARE(child::of<GridEntry>(w, "geCompute")->CellText(2, 3),
                 child::of<GridEntry>(w, "geCompute")->CellText(2, 1));
        QCOMPARE(child::of<GridEntry>(w, "geDoctor")->CellText(1, 3), QString());
        QVERIFY(child::of<QGroupBox>(w, "fraCM")->isEnabled());
        // both grids stay as they were: the clerk still types into the Medicare cells
        const auto typeInto = [](GridEntry* g, int row, int col) {
            QVERIFY(g->isEnabled());
            g->setCurrentRow(row);
            g->setCurrentColumn(col);
            g->view()->setFocus();
            for (QChar ch : QStringLiteral("25")) QTest::keyClick(g->view(), ch.toLatin1());
            QTest::keyClick(g->view(), Qt::Key_Return);
            QCOMPARE(computation::cellAmount(g->CellText(row, col)), Money::fromDouble(25));
        };
        // This drugs share is typed after the memo was issued. The memo must still be saved with
        // 50.25 and not 25, which shows that its amounts are fixed at the moment the box is
        // ticked.
        typeInto(child::of<GridEntry>(w, "geCompute"), 2, 2);
        typeInto(child::of<GridEntry>(w, "geDoctor"), 1, 3);
        child::of<QLineEdit>(w, "txtCM")->setText(QStringLiteral("CM-8"));
        child::of<QPushButton>(w, "cmdSave")->setEnabled(true);
        child::of<QPushButton>(w, "cmdSave")->click();
        memo = row(QStringLiteral("Medicare.tbMedCM"), kClaim);
        QCOMPARE(memo.text("CMNumber"), QString("CM-8"));
        QCOMPARE(memo.money("CMRoomBoard"), Money::fromDouble(100));
        QCOMPARE(memo.money("CMDrug"), Money::fromDouble(50.25));
    }

    // The tentative print writes the screen's amounts into a dump table of its own and opens
    // report 44 on them. The claim itself must stay unsaved, so tbMedActual has no row afterwards.
    void tentativeDumpsTheScreenForReport44() {
        frmMedComputationNew* w = openDated(kClaim);
        insurerShares(w, {"500.00", "150.00", "100.00", "0.00"});
        child::of<QLabel>(w, "lblRUV")->setText(QStringLiteral(" 30"));
        ui::screens().clearRequests();
        child::of<QPushButton>(w, "cmdTentative")->click();
        const db::Recordset dump = row(QStringLiteral("Medicare.Medic_DumpActual"), kClaim);
        QCOMPARE(dump.rowCount(), 1);
        QCOMPARE(dump.money("MedDrug"), Money::fromDouble(150));
        QCOMPARE(dump.text("CaseType"), QString("O"));
        QCOMPARE(ui::screens().requests().last().properties.value("WhatReport").toInt(), 44);
        QCOMPARE(rowsOf(QStringLiteral("Medicare.tbMedActual"), kClaim), 0);
        w->hide();
    }

    // no question is asked here: a transmitted claim stays in its transmittal
    void recomputeRunsTheReSlashingAndCloses() {
        frmMedComputationNew* w = openDated(kClaim);
        // The count of 1 makes sure that the patient's row was really marked as transmitted before
        // Recompute runs.
        QCOMPARE(db::shared().execute(
                     QStringLiteral("UPDATE Medicare.tbMedPatient SET TransmittalNum = 'T-7', TagTransmittal = 1 "
                                    "WHERE IDNum = ?"),
                     {kClaim}),
                 1);
        fixture::insert(QStringLiteral("Medicare.Medic_DumpCompensable"), {{"IDNum", kClaim},
                                                                           {"UserID", kUser},
                                                                           {"Code", "I1"},
                                                                           {"RevenueID", "DR"},
                                                                           {"RefNum", "R"},
                                                                           {"LocationID", "20"}});
        // another clerk's item of the claim is re-slashed as well: the claim alone is given
        fixture::insert(QStringLiteral("Medicare.Medic_DumpCompensable"), {{"IDNum", kClaim},
                                                                           {"UserID", "OTHER"},
                                                                           {"Code", "I2"},
                                                                           {"RevenueID", "LB"},
                                                                           {"RefNum", "R"},
                                                                           {"LocationID", "30"}});
        scripted::recorder().clear();
        // Without a yes to this question the screen would stay open, and the last check expects it
        // closed.
        scripted::recorder().answers.enqueue(true);  // the exit question
        child::of<QPushButton>(w, "cmdRecompute")->setEnabled(true);
        child::of<QPushButton>(w, "cmdRecompute")->click();
        QCOMPARE(scripted::recorder().shown.first().text, QString("Patient Recompute Slashing Successfully Done..!"));
        QCOMPARE(scripted::recorder().asked.first().text, QString("Are you sure to exit this window?"));
        // Both items leave the dump table and arrive in Medic_Compensable. Were the work limited
        // to the current user, the item of the other clerk would remain here and only one would
        // arrive.
        QCOMPARE(rowsOf(QStringLiteral("Medicare.Medic_DumpCompensable"), kClaim), 0);
        QCOMPARE(rowsOf(QStringLiteral("Medicare.Medic_Compensable"), kClaim), 2);
        QCOMPARE(row(QStringLiteral("Medicare.tbMedPatient"), kClaim).text("TransmittalNum"), QString("T-7"));
        QVERIFY(!w->isVisible());
    }

    void slashingHandsTheClaimOver_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("rowsLeft");  // of the claim's three items after a Refresh
        QTest::addColumn<QString>("medType");
        QTest::newRow("\"2\": the pharmacy's items stay") << "2"
                                                          << "frmSlashingNew" << 1 << "0";
        QTest::newRow("\"1\": every item cleared") << "1"
                                                   << "frmSlashing" << 0 << "1";
        QTest::newRow("\"3\": nothing cleared") << "3"
                                                << "frmNewSlashing" << 3 << "1";
    }
    // Checks, for each setting of SlashingForm, which screen opens, how many dumped items a
    // Refresh leaves and what is passed to the screen.
    void slashingHandsTheClaimOver() {
        QFETCH(QString, form);
        QFETCH(QString, screen);
        QFETCH(int, rowsLeft);
        QFETCH(QString, medType);
        g().isAllowSlashing = true;
        g().SlashingForm = form;
        frmMedComputationNew* w = openDated(kClaim);
        const char* locations[] = {"20", "30", "40"};
        // Three items that differ in code and location. Form 2 must keep exactly one of them, form
        // 1 none and form 3 all three.
        for (int i = 0; i < 3; ++i)
            fixture::insert(QStringLiteral("Medicare.Medic_DumpCompensable"),
                            {{"IDNum", kClaim},
                             {"UserID", kUser},
                             {"Code", QString("I%1").arg(i)},
                             {"RevenueID", "DR"},
                             {"RefNum", "R"},
                             {"LocationID", QLatin1String(locations[i])},
                             {"Position", "2"},
                             {"isCompensable", 0},
                             {"Amount", 100}});
        // With no type selected, form 2 is expected to pass MedType 0 and the other two forms 1.
        child::of<QComboBox>(w, "cmbType")->setCurrentIndex(-1);
        child::of<QCheckBox>(w, "chkRecompute")->setEnabled(true);
        child::of<QCheckBox>(w, "chkRecompute")->setChecked(true);
        ui::screens().clearRequests();
        child::of<QPushButton>(w, "cmdSlashing")->setEnabled(true);
        // The command is given by its key on the screen instead of a click on the button.
        QTest::keyClick(w, Qt::Key_F4);
        QCOMPARE(rowsOf(QStringLiteral("Medicare.Medic_DumpCompensable"), kClaim), rowsLeft);
        const auto request = ui::screens().requests().first();
        QCOMPARE(request.name, screen);
        QCOMPARE(request.properties.value("IdNum").toString(), kClaim);
        QCOMPARE(request.properties.value("CaseType").toString(), QString("O"));
        QCOMPARE(request.properties.value("MedType").toString(), medType);
        QCOMPARE(request.properties.value("PatientType").toString(), QString("INPATIENT"));
        // Once the claim is handed over, Part 3 and 4 and Distribute must both be available.
        QVERIFY(child::of<QPushButton>(w, "cmdPrint34")->isEnabled() &&
                child::of<QPushButton>(w, "cmdDistribute")->isEnabled());
        w->hide();
    }

    // The slashing screen writes into this screen through its receiver; viewing mode locks the commands.
    void slashingReceiver() {
        frmMedComputationNew* w = openDated(kClaim);
        // The same object seen through the interface that a slashing screen uses, so what is done
        // through r must show up in the widgets of w.
        computation::SlashingReceiver* r = w;
        r->slashingCells().setText(2, 2, QStringLiteral("123.00"));
        QCOMPARE(child::of<GridEntry>(w, "geCompute")->CellText(2, 2), QString("123.00"));
        child::of<QCheckBox>(w, "chkRecompute")->setChecked(true);
        r->clearSlashingRefresh();
        QVERIFY(!child::of<QCheckBox>(w, "chkRecompute")->isChecked());
        // Save is enabled first so that the lock below has something to take away; otherwise a
        // button that was never enabled would pass the last check.
        r->setSlashingCommand(computation::SlashingReceiver::Command::Save, true);
        QVERIFY(child::of<QPushButton>(w, "cmdSave")->isEnabled());
        r->lockAfterSlashingView();
        QVERIFY(!child::of<QPushButton>(w, "cmdSave")->isEnabled() &&
                !child::of<QPushButton>(w, "cmdDistribute")->isEnabled() &&
                !child::of<QPushButton>(w, "cmdPrint34")->isEnabled());
        w->hide();
    }
};

// The class is declared in a .cpp file, so the code moc generates for Q_OBJECT has to be included
// below it, where the class is already known.
PHIC_TEST(tst_ComputationDatedSave)
#include "tst_ComputationDatedSave.moc"
