// The new-format entry screen's own diagnosis and charges grids, driven through the screen host on
// claims with real rows: the ICD-10 look-up on Enter and on leaving the cell, the ICD-10 search, the
// description look-up and the code test; the charges' recomputation, the package list and the package
// chosen by the claim's first case-rate code, the case frame's lock after the benefits date, the total
// row's caption and the statement of account.
#include "Child.h"
#include "ComponentData.h"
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
#include "frmEntry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <functional>

namespace {

/// Opens the screen on a claim and drives it while it is shown, `tab` brought forward first.
void drive(const QString& key, int tab, const std::function<void(frmEntry*)>& fn) {
    // The script has to be registered before the open, because it runs while the screen is shown.
    // It has finished when the open returns, so the lambda may capture by reference and callers
    // may check their own variables after drive.
    ui::screens().script(QStringLiteral("frmEntry"), [&](QWidget* s) {
        auto* w = qobject_cast<frmEntry*>(s);
        child::of<QTabWidget>(w, "stMed")->setCurrentIndex(tab);
        fn(w);
    });
    ui::screens().open(QStringLiteral("frmEntry"), {{QStringLiteral("IdNum"), key}});
}

// Sets the current cell, then sends real key events to the grid's view, so the grid's own key
// handling runs, which setCellText is not used to test. The last key decides how the edit ends:
// Return confirms it, an arrow such as Up leaves the cell.
void typeInto(GridEntry* g, int row, int col, const QString& keys, Qt::Key end) {
    g->setCurrentRow(row);
    g->setCurrentColumn(col);
    // toLatin1 gives 0 for a character outside Latin-1, so the keys passed in must stay within
    // that set.
    for (const QChar ch : keys) QTest::keyClick(g->view(), ch.toLatin1());
    QTest::keyClick(g->view(), end);
}

// Both column bounds are included: cells(dx, 1, 1, 2) returns the description and the code of row
// 1.
QStringList cells(const GridEntry* g, int row, int first, int last) {
    QStringList out;
    for (int c = first; c <= last; ++c) out << g->CellText(row, c);
    return out;
}

// Starts at row 1 and column 1, so the header row and the caption column keep their texts. A grid
// with RowCount 30 has rows 1 to 29 emptied.
void clearRows(GridEntry* g) {
    for (int r = 1; r < g->RowCount(); ++r)
        for (int c = 1; c < g->ColumnCount(); ++c) g->setCellText(r, c, QString());
}

// The name is a QVariant so that a test can store a null one. Status 0 stores a package that the
// screen must not list.
void package(const QString& id, const QVariant& name, int status = 1) {
    fixture::insert(QStringLiteral("Medicare.tbMedPackage"),
                    {{"PackageID", id}, {"Package", name}, {"Status", status}});
}

QStringList items(const QComboBox* box) {
    QStringList out;
    for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
    return out;
}

}  // namespace

class tst_EntryNewFormatGrids : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before every test function and again before each data row, so a change to
    // the globals or the tables does not carry over into the next case.
    void init() {
        fixture::resetProgram();
        entry::registerScreens();
        entryclaims::clerkSession();
        // Both codes are stored in capitals, so the lower-case typing in the tests shows that the
        // look-up ignores case. A01 is the usual hit; K50.9 adds a point in the code and an
        // apostrophe in the description.
        fixture::insert(QStringLiteral("Build_File.tbIcdDiagMain"),
                        {{"Code", "A01"}, {"Description", "TYPHOID FEVER"}});
        fixture::insert(QStringLiteral("Build_File.tbIcdDiagMain"), {{"Code", "K50.9"}, {"Description", "CROHN'S"}});
    }

    // ---- the diagnosis grid

    void diagnosisGridLayout() {
        drive(entryclaims::storedInPatient(), 1, [&](frmEntry* w) {
            GridEntry* dx = child::of<GridEntry>(w, "geDx");
            QCOMPARE(dx->ColumnCount(), 3);
            // The count includes the header row, so the rows that can be filled are 1 to 29.
            QCOMPARE(dx->RowCount(), 30);
            QCOMPARE(dx->HeaderFormat(), QString("<No. |<Final Diagnosis |<ICD-10 Code"));
            QCOMPARE(dx->CellText(1, 0), QString("1"));
            QCOMPARE(dx->CellText(25, 0), QString("25"));
            // The numbering stops at 25 although the rows go on to 29. The look-up test types into
            // row 28 and the code test uses row 29 for this reason.
            QCOMPARE(dx->CellText(26, 0), QString());
            QCOMPARE(dx->ColumnMaxLength(1), 250);
            QCOMPARE(dx->ColumnMaxLength(2), 20);
            QCOMPARE(child::of<QPushButton>(w, "cmdICDSearch")->text(), QString("&ICD10 Search Diagnosis"));
            QCOMPARE(child::of<QPushButton>(w, "cmdMedDiag")->text(), QString("&Medical Records Diagnosis"));
        });
        // a new claim: the medical records' final diagnosis split into the rows (at least six), no codes
        drive(entryclaims::newInPatient(), 1, [&](frmEntry* w) {
            GridEntry* dx = child::of<GridEntry>(w, "geDx");
            QVERIFY(dx->RowCount() >= 6);
            QCOMPARE(cells(dx, 1, 1, 2), QStringList({"PNEUMONIA", ""}));
            // Descriptions alone do not count: row 1 holds PNEUMONIA, yet without a text in the
            // code column the answer is false.
            QVERIFY(!w->WithICDCode());
        });
    }

    void codeLookUpOnEnterAndOnLeavingTheCell() {
        drive(entryclaims::storedInPatient(), 1, [&](frmEntry* w) {
            GridEntry* dx = child::of<GridEntry>(w, "geDx");
            // The stored claim may bring its own diagnoses, and a row that already has a
            // description is not looked up, so leftovers would change the results below.
            clearRows(dx);
            typeInto(dx, 1, 2, QStringLiteral(" a01 "), Qt::Key_Return);  // found: described, capitals, trimmed
            QCOMPARE(cells(dx, 1, 1, 2), QStringList({"TYPHOID FEVER", "A01"}));
            typeInto(dx, 2, 2, QStringLiteral("zz9"), Qt::Key_Return);  // unknown: as typed, no message
            QCOMPARE(cells(dx, 2, 1, 2), QStringList({"", "zz9"}));
            typeInto(dx, 3, 2, QStringLiteral("a01 "), Qt::Key_Up);  // leaving the cell: described, code as typed
            QCOMPARE(cells(dx, 3, 1, 2), QStringList({"TYPHOID FEVER", "a01 "}));
            dx->setCellText(4, 1, QStringLiteral("OWN WORDS"));  // a described row is not looked up
            typeInto(dx, 4, 2, QStringLiteral("a01"), Qt::Key_Return);
            QCOMPARE(cells(dx, 4, 1, 2), QStringList({"OWN WORDS", "a01"}));
            dx->setCellText(4, 1, QString());  // cleared by hand: the next Enter describes it again
            dx->setCurrentRow(4);
            dx->setCurrentColumn(2);
            // Nothing is typed this time: Enter alone, on a cell still holding "a01", must start
            // the look-up and rewrite the code as "A01".
            QTest::keyClick(dx->view(), Qt::Key_Return);
            QCOMPARE(cells(dx, 4, 1, 2), QStringList({"TYPHOID FEVER", "A01"}));
            // The look-up belongs to the code column. A text that happens to be a code stays an
            // ordinary description here, and the code cell beside it stays empty.
            typeInto(dx, 5, 1, QStringLiteral("a01"), Qt::Key_Return);  // Enter in the description column
            QCOMPARE(cells(dx, 5, 1, 2), QStringList({"a01", ""}));
            // a row past the numbered ones takes a code all the same
            typeInto(dx, 28, 2, QStringLiteral("k50.9"), Qt::Key_Return);
            QCOMPARE(cells(dx, 28, 1, 2), QStringList({"CROHN'S", "K50.9"}));
            // Covers all the steps above, the unknown code "zz9" included: a failed look-up must
            // stay silent.
            QVERIFY(scripted::recorder().texts().isEmpty());
        });
    }

    void icdSearchFillsTheCurrentRow() {
        drive(entryclaims::storedInPatient(), 1, [&](frmEntry* w) {
            GridEntry* dx = child::of<GridEntry>(w, "geDx");
            clearRows(dx);
            // Both cells are filled beforehand to show that a pick overwrites them, unlike the
            // look-up on Enter, which leaves a described row alone.
            dx->setCellText(3, 1, QStringLiteral("OLD TEXT"));
            dx->setCellText(3, 2, QStringLiteral("OLD"));
            dx->setCurrentRow(3);
            dx->setCurrentColumn(1);
            // Scripted before the click, since the search window opens and is answered while the
            // click is being handled.
            ui::screens().script("frmICDSearch", [](QWidget* f) {
                auto* win = static_cast<comp::SearchWindow*>(f);
                QTest::keyClicks(searchwin::box(win), "crohn");
                searchwin::list(win)->setRow(1);
                QTest::mouseClick(searchwin::select(win), Qt::LeftButton);
            });
            child::of<QPushButton>(w, "cmdICDSearch")->click();
            QCOMPARE(cells(dx, 3, 1, 2), QStringList({"CROHN'S", "K50.9"}));
            // After a pick the current row is two below the filled one, here 3 to 5. A test that
            // fills several rows has to set the row itself each time.
            QCOMPARE(dx->CurrentRow(), 5);
            // no pick: nothing changes
            ui::screens().script("frmICDSearch",
                                 [](QWidget* f) { QTest::mouseClick(searchwin::cancel(f), Qt::LeftButton); });
            // Row 2 was emptied by clearRows, so anything written after a cancelled search would
            // show. The current row must stay put as well.
            dx->setCurrentRow(2);
            child::of<QPushButton>(w, "cmdICDSearch")->click();
            QCOMPARE(cells(dx, 2, 1, 2), QStringList({"", ""}));
            QCOMPARE(dx->CurrentRow(), 2);
        });
    }

    void descriptionAndCodeTest() {
        drive(entryclaims::storedInPatient(), 1, [&](frmEntry* w) {
            // The direct call trims and ignores case just as Enter in the grid does, and gives an
            // empty string for a code that is not in the table.
            QCOMPARE(w->GetICDDescription(QStringLiteral(" a01 ")), QString("TYPHOID FEVER"));
            QCOMPARE(w->GetICDDescription(QStringLiteral("Z99")), QString());
            GridEntry* dx = child::of<GridEntry>(w, "geDx");
            clearRows(dx);
            QVERIFY(!w->WithICDCode());
            // Row 29 is the last one, so the test for a code must look through the whole grid and
            // not stop at the numbered rows.
            dx->setCellText(29, 2, QStringLiteral("A01"));
            QVERIFY(w->WithICDCode());
            dx->setCellText(29, 2, QStringLiteral(" "));  // a blank counts as a code
            QVERIFY(w->WithICDCode());
        });
    }

    // ---- the charges grid

    void chargesRecompute_data() {
        QTest::addColumn<QString>("client");
        QTest::addColumn<bool>("ptbYes");
        QTest::addColumn<bool>("cashMedsTicked");
        QTest::addColumn<QStringList>("patient");  // column 3 of rows 1 to 5 after the edit
        QTest::addColumn<QStringList>("totals");   // row 6, columns 1 to 3
        // Rows 1 to 4 become column 1 less column 2: 1000 - 200 = 800, 100 - 150 = -50, an empty
        // row 0 and 50 - 0 = 50. Row 5 is not recomputed and keeps its 7.
        const QStringList computed{"800.00", "-50.00", "0.00", "50.00", "7"};
        // Column 1 adds up to 1000 + 100 + 50 + 300 = 1450 and column 2 to 200 + 150 = 350. The
        // patient column is 800 - 50 + 0 + 50 + 7 = 807.
        QTest::newRow("entry switch: patient recomputed, whole totals end on a point")
            << "TEST" << false << false << computed << QStringList({"1450.", "350.", "807."});
        // The patient column keeps what was entered, the typed 9 and the 7 in row 5, so its total
        // is 9 + 7 = 16. The other two totals are as in the first case.
        QTest::newRow("cash medicines ticked: totals only")
            << "TEST" << false << true << QStringList({"9", "", "", "", "7"}) << QStringList({"1450.", "350.", "16."});
        // With PTB yes the entry switch, which is on, does not count. The direct switch is off, so
        // the patient column is left alone and just the totals are made.
        QTest::newRow("PTB yes follows the direct switch (off)")
            << "TEST" << true << false << QStringList({"9", "", "", "", "7"}) << QStringList({"1450.", "350.", "16."});
        // Row 5 drops out of every total: 1450 - 300 = 1150, 350 - 0 = 350 and 16 - 7 = 9. Its own
        // cells stay as they were.
        QTest::newRow("XEB with cash medicines: outside purchases left out")
            << "XEB" << false << true << QStringList({"9", "", "", "", "7"}) << QStringList({"1150.", "350.", "9."});
    }
    void chargesRecompute() {
        QFETCH(QString, client);
        QFETCH(bool, ptbYes);
        QFETCH(bool, cashMedsTicked);
        QFETCH(QStringList, patient);
        QFETCH(QStringList, totals);
        g().isAllowEntryAutomaticCompute = true;
        g().isAllowDirectAutomaticCompute = false;
        g().isAllowCashMeds = true;
        drive(entryclaims::storedInPatient(), 2, [&](frmEntry* w) {
            // The client is changed after the screen has opened, so the XEB case passes when the
            // recomputation reads the name at the edit rather than keeping it from the opening.
            g().ClientName = client;
            (ptbYes ? child::of<QRadioButton>(w, "optPTBYes") : child::of<QRadioButton>(w, "optPTBNo"))
                ->setChecked(true);
            child::of<QCheckBox>(w, "chkCashMeds")->setChecked(cashMedsTicked);
            GridEntry* ch = child::of<GridEntry>(w, "geCharges");
            // Row 2 has more in column 2 than in column 1 to give a negative result, and row 3 is
            // empty to show that blanks count as zero.
            const QStringList rows[] = {
                {"1000", "200", ""}, {"100", "150", ""}, {"", "", ""}, {"50", "0", ""}, {"300", "0", "7"}};
            for (int r = 1; r <= 5; ++r)
                for (int c = 1; c <= 3; ++c) ch->setCellText(r, c, rows[r - 1][c - 1]);
            // Where the patient column is recomputed, the typed 9 is itself replaced by 800.00; in
            // the other cases it stays and enters the total.
            typeInto(ch, 1, 3, QStringLiteral("9"), Qt::Key_Return);  // an edit of any cell recomputes
            QStringList got;
            for (int r = 1; r <= 5; ++r) got << ch->CellText(r, 3);
            QCOMPARE(got, patient);
            QCOMPARE(cells(ch, 6, 1, 3), totals);
        });
    }

    void roomAndBoardLockedForAVisit() {
        drive(entryclaims::storedOutPatient(), 2, [&](frmEntry* w) {
            GridEntry* ch = child::of<GridEntry>(w, "geCharges");
            // The value is read from the screen instead of assumed, since the check is that typing
            // changes nothing. Row 2 then takes the same keys, which shows that the lock is on row
            // 1 and not on the column.
            const QString before = ch->CellText(1, 1);
            typeInto(ch, 1, 1, QStringLiteral("99"), Qt::Key_Return);
            QCOMPARE(ch->CellText(1, 1), before);
            typeInto(ch, 2, 1, QStringLiteral("99"), Qt::Key_Return);
            QCOMPARE(ch->CellText(2, 1), QString("99"));
        });
    }

    void packagesChosenByTheFirstCaseRateCode() {
        package(QStringLiteral("1"), QVariant());  // no name: listed as "1"
        package(QStringLiteral("5"), QStringLiteral("NEWBORN CARE"));
        package(QStringLiteral("7"), QStringLiteral("NOT OFFERED"), 0);
        const QString key = entryclaims::storedInPatient();
        // Written before the screen opens, because the opening is what turns the claim's first
        // case-rate code into the chosen package.
        db::shared().execute(QStringLiteral("UPDATE Medicare.tbMedActual SET FirstICDRVS = '5' WHERE IDNum = ?"),
                             {key});
        drive(key, 0, [&](frmEntry* w) {
            QCOMPARE(items(child::of<QComboBox>(w, "cmbPackage")), QStringList({"1", "NEWBORN CARE"}));
            // The two boxes run in step: the same index gives the name in one and the ID in the
            // other. Package 7 has status 0 and appears in neither.
            QCOMPARE(items(child::of<QComboBox>(w, "cmbPackageID")), QStringList({"1", "5"}));
            QCOMPARE(child::of<QComboBox>(w, "cmbPackage")->currentText(), QString("NEWBORN CARE"));
            QCOMPARE(child::of<QComboBox>(w, "cmbPackageID")->currentText(), QString("5"));
            QCOMPARE(child::of<GridEntry>(w, "geCharges")->CellText(6, 0), QString("TOTAL"));  // client TEST
        });
        // a code no offered package has: neither box chooses one
        db::shared().execute(QStringLiteral("UPDATE Medicare.tbMedActual SET FirstICDRVS = '7' WHERE IDNum = ?"),
                             {key});
        drive(key, 0, [&](frmEntry* w) {
            // Package 7 does exist in the table, but with status 0 it is not in the list, so the
            // boxes must stay at -1 and not fall back to the first entry.
            QCOMPARE(child::of<QComboBox>(w, "cmbPackage")->currentIndex(), -1);
            QCOMPARE(child::of<QComboBox>(w, "cmbPackageID")->currentIndex(), -1);
        });
    }

    void totalRowCaption_data() {
        QTest::addColumn<QString>("client");
        QTest::addColumn<QString>("firstCode");
        QTest::addColumn<QString>("caption");
        // Package "1" stands for no package, so it keeps the plain caption even though an entry is
        // chosen.
        QTest::newRow("KAJEL, no package") << "KAJEL"
                                           << "1"
                                           << "TOTAL";
        QTest::newRow("KAJEL, a package") << "KAJEL"
                                          << "5"
                                          << "Benefit Package";
        // a code no offered package has leaves both boxes without a choice: no package, as on the
        // all-case-rates screen
        QTest::newRow("ZUH, none offered") << "ZUH"
                                           << "7"
                                           << "TOTAL";
        // The same package that changes the caption for KAJEL leaves it alone here, so the caption
        // depends on both the client and the package.
        QTest::newRow("another client, a package") << "TEST"
                                                   << "5"
                                                   << "TOTAL";
    }
    void totalRowCaption() {
        QFETCH(QString, client);
        QFETCH(QString, firstCode);
        QFETCH(QString, caption);
        package(QStringLiteral("1"), QStringLiteral("NONE"));
        package(QStringLiteral("5"), QStringLiteral("NEWBORN CARE"));
        const QString key = entryclaims::storedInPatient();
        db::shared().execute(QStringLiteral("UPDATE Medicare.tbMedActual SET FirstICDRVS = ? WHERE IDNum = ?"),
                             {firstCode, key});
        // Set before the opening, unlike in chargesRecompute, because the caption is settled while
        // the screen loads.
        g().ClientName = client;
        drive(key, 2, [&](frmEntry* w) {
            QCOMPARE(child::of<GridEntry>(w, "geCharges")->CellText(6, 0), caption);
            // a later pick leaves the caption
            QComboBox* box = child::of<QComboBox>(w, "cmbPackage");
            // With no entry chosen, Down lands on the first one, "1". A key is used because
            // QComboBox emits activated for a user's pick but not for setCurrentIndex.
            box->setCurrentIndex(-1);
            QTest::keyClick(box, Qt::Key_Down);
            QCOMPARE(child::of<GridEntry>(w, "geCharges")->CellText(6, 0), caption);
        });
    }

    void caseFrameLockedByAPackageAfterTheBenefitsDate_data() {
        QTest::addColumn<QDate>("benefitsDate");
        QTest::addColumn<bool>("locks");
        // The claim's admission date is fixed, so the benefits date is moved around it: once
        // before the admission and once after.
        QTest::newRow("admitted after the date") << QDate(2024, 1, 1) << true;
        QTest::newRow("admitted before the date") << QDate(2025, 1, 1) << false;
    }
    void caseFrameLockedByAPackageAfterTheBenefitsDate() {
        QFETCH(QDate, benefitsDate);
        QFETCH(bool, locks);
        package(QStringLiteral("1"), QStringLiteral("NONE"));
        package(QStringLiteral("5"), QStringLiteral("NEWBORN CARE"));
        g().BenefitsImplementationDate = benefitsDate;
        drive(entryclaims::storedInPatient(), 0, [&](frmEntry* w) {  // admitted 03/01/2024
            QComboBox* box = child::of<QComboBox>(w, "cmbPackage");
            QGroupBox* frame = child::of<QGroupBox>(w, "fraCase");
            // Starting from no choice makes the path certain: the first Down reaches "1", the
            // second "5", and Up returns to "1".
            box->setCurrentIndex(-1);
            QTest::keyClick(box, Qt::Key_Down);  // "1": no package
            QCOMPARE(child::of<QComboBox>(w, "cmbPackageID")->currentText(), QString("1"));
            QVERIFY(frame->isEnabled());
            QTest::keyClick(box, Qt::Key_Down);  // a package
            QCOMPARE(child::of<QComboBox>(w, "cmbPackageID")->currentText(), QString("5"));
            // The frame is locked when both conditions hold, a real package and an admission after
            // the benefits date. In the second data row the same pick leaves it enabled.
            QCOMPARE(frame->isEnabled(), !locks);
            QTest::keyClick(box, Qt::Key_Up);  // back to none
            // The lock is not final: going back to "1" must free the frame again in both data
            // rows.
            QVERIFY(frame->isEnabled());
        });
    }

    void statementOfAccount_data() {
        QTest::addColumn<bool>("inPatient");
        QTest::newRow("confinement") << true;
        QTest::newRow("visit") << false;
    }
    void statementOfAccount() {
        QFETCH(bool, inPatient);
        const QString key = inPatient ? entryclaims::storedInPatient() : entryclaims::storedOutPatient();
        // A single charge goes into the table that fits the kind of claim, the daily bill for a
        // confinement or the outpatient one for a visit. That one row is what the report's work
        // table is expected to hold.
        fixture::insert(
            inPatient ? QStringLiteral("Billing.tbBillDailyBill") : QStringLiteral("Billing.tbBillOPDailyOut"),
            {{"IDNum", key},
             {"RevenueID", "LB"},
             {"ItemID", "CBC"},
             {"RefNum", "R1"},
             {"Amount", 350},
             {"Quantity", 1}});
        // Counts the report's work rows for this claim and user. It is a lambda because it is
        // asked twice, while the report is shown and after it has closed.
        auto workRows = [&] {
            return db::shared()
                .query(QStringLiteral("SELECT IDNum FROM REPORTS.rpt_Charges WHERE IDNum = ? AND UserID = ?"),
                       {key, "E01"})
                .rowCount();
        };
        // A bare widget takes the place of the report viewer: the test needs nothing but the
        // properties the screen sets on it.
        ui::screens().registerScreen(QStringLiteral("frmView"), [] {
            auto* v = new QWidget;
            v->setObjectName(QStringLiteral("frmView"));
            return v;
        });
        // Declared outside the scripts and filled with copies, so the checks after drive do not
        // touch a viewer or screen that has closed.
        QVariantMap seen;
        int rowsWhileShown = 0;
        QString status;
        drive(key, 2, [&](frmEntry* w) {
            QCOMPARE(child::of<QPushButton>(w, "cmdCharges")->text(), QString("Print &Charges"));
            ui::screens().script("frmView", [&](QWidget* v) {
                for (const char* p : {"WhatReport", "IdNum", "UserID"}) seen.insert(p, v->property(p));
                rowsWhileShown = workRows();
                // The label belongs to the entry screen behind the viewer, so its text has to be
                // read now; the click empties it again before returning.
                status = child::of<QLabel>(w, "lblStatus")->text();
            });
            child::of<QPushButton>(w, "cmdCharges")->click();
            QCOMPARE(child::of<QLabel>(w, "lblStatus")->text(), QString());
        });
        QCOMPARE(seen, (QVariantMap{{"WhatReport", 1}, {"IdNum", key}, {"UserID", "E01"}}));
        QCOMPARE(rowsWhileShown, 1);
        QCOMPARE(status, QString("Generating Report"));
        // The work rows last as long as the report. Any left behind would be counted with the next
        // statement for the same claim and user.
        QCOMPARE(workRows(), 0);
    }
};

// The moc file is included below because a class with Q_OBJECT is defined in this source file and
// not in a header; without it the meta-object code would be missing at link time.
PHIC_TEST(tst_EntryNewFormatGrids)
#include "tst_EntryNewFormatGrids.moc"
