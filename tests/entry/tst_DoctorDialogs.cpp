// The doctor order dialog and the daily discharges per doctor, opened as the entry screens open them.
#include "Child.h"
#include "ClaimStore.h"
#include "Claims.h"
#include "Components.h"
#include "Connection.h"
#include "EntryClaims.h"
#include "EntryScreens.h"
#include "Fixture.h"
#include "Globals.h"
#include "GridEntry.h"
#include "ListGrid.h"
#include "ScreenHost.h"
#include "Screens.h"
#include "Scripted.h"
#include "Setup.h"
#include "TestMain.h"
#include "frmDoctorServices.h"
#include "frmDoctorType.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

// Puts a doctor both in the list of doctors and on the claim. The Medicare share is stored as half
// the fee, so a fee of 1500 shows as 1,500.00 and 750.00 in the dialog. The order is a QVariant so
// that a test can pass a null for a doctor without one.
void claimDoctor(const QString& key, const QString& code, const QString& type, QVariant order, double fee = 0) {
    fixture::insert("Build_File.tbcoDoctor", {{"DoctorID", code}, {"DoctorName", "DR. " + code}});
    fixture::insert("Medicare.tbMedDoctors", {{"IDNum", key},
                                              {"DocCode", code},
                                              {"DocType", type},
                                              {"OrderNum", order},
                                              {"ActualPF", fee},
                                              {"MedicarePF", fee / 2}});
}

/// code:type:order of the claim's doctors.
QStringList storedTypes(const QString& key) {
    QStringList out;
    // A null DocType is read as an empty text, and a missing order also ends up as nothing after
    // the last colon, as in "D3:C:". Sorting by code makes the result independent of the order of
    // insertion; a row with an empty code comes first.
    const db::Recordset rs = db::shared().query(
        "SELECT DocCode, COALESCE(DocType, '') AS DocType, OrderNum FROM Medicare.tbMedDoctors WHERE IDNum = ? ORDER "
        "BY DocCode",
        {key});
    for (int i = 0; i < rs.rowCount(); ++i)
        out << QStringList{rs.at(i, 0).toString(), rs.at(i, 1).toString(), db::Recordset::toText(rs.at(i, 2))}.join(
            ':');
    return out;
}

/// order:date:group of a doctor's stored discharge dates.
QStringList storedDates(const QString& key, const QString& doctor) {
    QStringList out;
    // Sorted by the stored order number, so gaps and renumbering show in the result: orders 1 and
    // 3 stay 1 and 3 until a save rewrites them as 1 and 2.
    const db::Recordset rs = db::shared().query(
        "SELECT OrderNum, DateDischarges, GroupNum FROM Medicare.tbMedicOutDischarges WHERE IDNum = ? AND DocID = ? "
        "ORDER BY OrderNum",
        {key, doctor});
    for (int i = 0; i < rs.rowCount(); ++i)
        out << QString("%1:%2:%3")
                   .arg(db::Recordset::toText(rs.at(i, 0)), db::Recordset::toText(rs.at(i, 1)),
                        db::Recordset::toText(rs.at(i, 2)));
    return out;
}

// Stores one discharge date the way the dialog will load it, at midnight. The group is one more
// than the index of the patient type in the dialog's box: the default 2 comes up as CHEMOTHERAPY,
// and choosing index 2 saves group 3.
void discharge(const QString& key, const QString& doctor, int order, const QDate& date, QVariant group = 2) {
    fixture::insert("Medicare.tbMedicOutDischarges", {{"IDNum", key},
                                                      {"DocID", doctor},
                                                      {"OrderNum", order},
                                                      {"GroupNum", group},
                                                      {"DateDischarges", QDateTime(date, QTime(0, 0))}});
}

QStringList dates(const ListGrid* grid) {
    QStringList out;
    // Row 0 of the grid is its heading, so the dates begin at row 1; a grid with no dates still
    // has one empty row and gives a list of one empty text.
    for (int r = 1; r < grid->Rows(); ++r) out << grid->TextMatrix(r, 1);
    return out;
}

}  // namespace

// Drives the doctor order dialog. A test first registers a script under the dialog's name, then
// opens the dialog, which runs the script against the live window; the script must therefore be
// set before the open. What the boxes show is copied into locals inside the script and compared
// afterwards, together with the rows left in the database.
class tst_DoctorOrder : public QObject {
    Q_OBJECT
private slots:
    void init() {
        fixture::resetProgram();
        entry::registerScreens();
        // With the verification off and the user taken as validated, "Update" writes without
        // asking. The tests of the refusal turn both values round.
        g().IsAllowUserVerification = false;
        g().UserValidated = true;
    }

    void typeOfOrder_data() {
        QTest::addColumn<QString>("order");
        QTest::addColumn<QString>("type");
        // Three types repeat over four rounds, the first round without a number. The type at index
        // i belongs to order i + 1: order 4 is index 3, "P2", and order 12 is index 11, "A4".
        const QStringList types = {"P", "S", "A", "P2", "S2", "A2", "P3", "S3", "A3", "P4", "S4", "A4"};
        for (int i = 0; i < types.size(); ++i)
            QTest::newRow(qPrintable("order " + QString::number(i + 1))) << QString::number(i + 1) << types[i];
        // The order is matched as exact text and not as a number: " 1" and "01" would both read as
        // 1 but give no type, just like 0 and 13 outside the range.
        for (const char* other : {"", "0", "13", "X", " 1", "01"})
            QTest::newRow(qPrintable(QString("'%1': none").arg(other))) << other << "";
    }
    void typeOfOrder() {
        QFETCH(QString, order);
        QFETCH(QString, type);
        QCOMPARE(frmDoctorType::typeOfOrder(order), type);
    }

    void ordersAreTypedAndUpdated() {
        const QString key = entryclaims::newInPatient();
        claimDoctor(key, "D1", "P", 1, 1500);
        claimDoctor(key, "D2", "S", 2, 3000);
        // A null integer, not 0: this doctor has no order at all, which is what must leave his
        // type "C" alone on the update.
        claimDoctor(key, "D3", "C", QVariant(QMetaType(QMetaType::Int)));
        QStringList header, firstRow;
        ui::screens().script("frmDoctorType", [&](QWidget* w) {
            auto* f = qobject_cast<frmDoctorType*>(w);
            header = {child::of<QLineEdit>(f, "txtPatientName")->text(), child::of<QLineEdit>(f, "txtIDNum")->text(),
                      child::of<QLineEdit>(f, "txtAdmDate")->text(), child::of<QLineEdit>(f, "txtDcrDate")->text()};
            for (int c = 0; c < 6; ++c) firstRow << child::of<ListGrid>(f, "grdOrder")->TextMatrix(1, c);
            // the headings as the format string spells them, blanks kept; the seventh has none
            QStringList headings;
            for (int c = 0; c < 7; ++c) headings << child::of<ListGrid>(f, "grdOrder")->TextMatrix(0, c);
            QCOMPARE(headings, QStringList({"# ", "Doctor ID ", "Doctor Name ", "Amount ", "Medicare ", "Order", ""}));
            // row 1 gets order 4: typed and stored with Enter, the box moves on to column 6
            child::of<ListGrid>(f, "grdOrder")->setCurrentCell(0, 5);
            // setCurrentCell counts the data rows from 0, while TextMatrix and Row count the
            // heading as row 0. Cell (0, 5) is therefore row 1 of the text matrix, and the entry
            // box has to be open over it before anything is typed.
            QVERIFY(child::of<QLineEdit>(f, "txtEntry")->isVisible());
            child::of<QLineEdit>(f, "txtEntry")->setText("4");
            QTest::keyClick(child::of<QLineEdit>(f, "txtEntry"), Qt::Key_Return);
            QCOMPARE(child::of<ListGrid>(f, "grdOrder")->TextMatrix(1, 5), QString("4"));
            QCOMPARE(child::of<ListGrid>(f, "grdOrder")->Col(), 6);
            // Column 6 is the last one, so a second Enter wraps round to column 0.
            QTest::keyClick(child::of<QLineEdit>(f, "txtEntry"), Qt::Key_Return);
            QCOMPARE(child::of<ListGrid>(f, "grdOrder")->Col(), 0);
            // row 2: typed, then left with an arrow: not stored
            child::of<ListGrid>(f, "grdOrder")->setCurrentCell(1, 5);
            child::of<QLineEdit>(f, "txtEntry")->setText("9");
            // Only Enter stores what was typed. The arrow moves on from row 2 to row 3 and drops
            // the 9, so the cell keeps its 2 and the update below sends 2.
            QTest::keyClick(child::of<QLineEdit>(f, "txtEntry"), Qt::Key_Down);
            QCOMPARE(child::of<ListGrid>(f, "grdOrder")->Row(), 3);
            QCOMPARE(child::of<ListGrid>(f, "grdOrder")->TextMatrix(2, 5), QString("2"));
            // The update derives the types from the orders in the grid: D1 now has order 4 and
            // goes from P to P2, D2 still has order 2 and stays S.
            child::of<QPushButton>(f, "cmdUpdate")->click();
        });
        ui::screens().open("frmDoctorType", {{"IdNum", key}});
        QCOMPARE(header, QStringList({" SANTOS, MARIA LUZ", " " + key, " 04/10/2024", " 04/13/2024 10:00:00"}));
        QCOMPARE(firstRow, QStringList({"1", "D1", "DR. D1", "1,500.00", "750.00", "1"}));
        // the cardiologist has no order: his type stays
        QCOMPARE(storedTypes(key), QStringList({"D1:P2:4", "D2:S:2", "D3:C:"}));
    }

    // A visit's header: the name begins with a blank, the visit's number and its date (in both date
    // boxes) do not.
    void visitHeader() {
        const QString key = entryclaims::newOutPatient();
        QStringList header;
        ui::screens().script("frmDoctorType", [&](QWidget* w) {
            // The boxes are read while the dialog is open, in the order name, number, admission,
            // discharge; the checks after the open rely on these positions.
            for (const char* box : {"txtPatientName", "txtIDNum", "txtAdmDate", "txtDcrDate"})
                header << child::of<QLineEdit>(w, box)->text();
            child::of<QPushButton>(w, "cmdCancel")->click();
        });
        ui::screens().open("frmDoctorType", {{"IdNum", key}});
        QCOMPARE(header.mid(0, 2), QStringList({" REYES, JOSE", key}));
        // Only the beginning is compared, which leaves the time after the date open. The next
        // check then asks that the second date box repeats the first one exactly.
        QVERIFY(header[2].startsWith(QLatin1String("05/20/2024")));
        QCOMPARE(header[3], header[2]);
    }

    // A row without a doctor code is sent like any other: its order gives its type.
    void aRowWithoutADoctorCodeIsSent() {
        const QString key = entryclaims::newInPatient();
        // The stored type P does not fit order 3 on purpose: it can become A only if the row with
        // the empty code was really sent. D2 already has the type of its order and does not
        // change.
        claimDoctor(key, "", "P", 3);
        claimDoctor(key, "D2", "S", 2);
        ui::screens().script("frmDoctorType", [](QWidget* w) { child::of<QPushButton>(w, "cmdUpdate")->click(); });
        ui::screens().open("frmDoctorType", {{"IdNum", key}});
        QCOMPARE(storedTypes(key), QStringList({":A:3", "D2:S:2"}));
    }

    void refusedOrCancelledWritesNothing() {
        claimDoctor("1001", "D1", "P", 1);
        // the re-validation answers no (the dialog itself is core's and not shown here)
        g().IsAllowUserVerification = true;
        g().UserValidated = false;
        bool stayedOpen = false;
        ui::screens().script("frmDoctorType", [&](QWidget* w) {
            auto* f = qobject_cast<frmDoctorType*>(w);
            // Order 2 would turn the type into S, so a write that slipped through the refusal
            // would show in the stored rows.
            child::of<ListGrid>(f, "grdOrder")->setTextMatrix(1, 5, "2");
            child::of<QPushButton>(f, "cmdUpdate")->click();
            // Taken before "Cancel" closes the window: a refused update must leave the dialog open
            // with the typed order still in its cell.
            stayedOpen = f->isVisible() && child::of<ListGrid>(f, "grdOrder")->TextMatrix(1, 5) == "2";
            child::of<QPushButton>(f, "cmdCancel")->click();
        });
        ui::screens().open("frmDoctorType", {{"IdNum", "1001"}});
        QVERIFY(stayedOpen);
        // The re-validation is opened from within the order dialog, so it is the last request
        // recorded, after the one for the dialog itself.
        QCOMPARE(ui::screens().requests().last().name, QString("frmTransaction_UserValidation"));
        QCOMPARE(ui::screens().requests().last().properties.value("Remarks").toString(), QString("Update Doctor Type"));
        QCOMPARE(storedTypes("1001"), QStringList({"D1:P:1"}));
    }

    // The re-validation of "UPDATE" (the real dialog) is asked with its remark alone: its claim-key box
    // stays empty.
    void revalidationLeavesTheClaimKeyBoxEmpty() {
        // The real re-validation dialog is needed here, because the test reads its claim-key box.
        core::registerScreens();
        claimDoctor("1001", "D1", "P", 1);
        g().IsAllowUserVerification = true;
        g().UserValidated = false;
        QStringList keys;
        // This script runs nested, during the click on "Update" in the script below. Closing the
        // window without validating counts as a refusal, so the order dialog stays open and has to
        // be cancelled.
        ui::screens().script("frmTransaction_UserValidation", [&](QWidget* w) {
            keys << child::of<QLineEdit>(w, "txtIdnum")->text();
            w->close();  // closed: not validated
        });
        ui::screens().script("frmDoctorType", [](QWidget* w) {
            child::of<QPushButton>(w, "cmdUpdate")->click();
            child::of<QPushButton>(w, "cmdCancel")->click();
        });
        ui::screens().open("frmDoctorType", {{"IdNum", "1001"}});
        // A list holding one empty text, not an empty list: the re-validation was asked exactly
        // once and its box was empty.
        QCOMPARE(keys, QStringList{QString()});
    }

    void aClaimWithoutDoctorsSendsNothing() {
        int rows = 0;
        ui::screens().script("frmDoctorType", [&](QWidget* w) {
            auto* f = qobject_cast<frmDoctorType*>(w);
            // Without doctors the grid still has its heading and one numbered blank row, hence 2
            // rows. "Update" must skip that blank row, close the dialog and show no message.
            rows = child::of<ListGrid>(f, "grdOrder")->Rows();
            QCOMPARE(child::of<ListGrid>(f, "grdOrder")->TextMatrix(1, 0), QString("1"));
            child::of<QPushButton>(f, "cmdUpdate")->click();
            QVERIFY(!f->isVisible());
        });
        ui::screens().open("frmDoctorType", {{"IdNum", "5555"}});
        QCOMPARE(rows, 2);
        QVERIFY(scripted::recorder().texts().isEmpty());
    }
};

// Drives the dialog of discharge dates per doctor. The dialog takes its doctors from the grid of
// the screen that opens it, played here by caller_, and gives each one a tab with a grid of dates;
// the dates are stored by claim and doctor code. Tests fill caller_ and the stored dates first and
// then go through open(), which also clears the recorded messages and requests.
class tst_DailyDischarges : public QObject {
    Q_OBJECT
private slots:
    void init() {
        fixture::resetProgram();
        entry::registerScreens();
        // the supervisor's re-validation (core) as a window that opens and closes: the test sets UserValidated
        ui::screens().registerScreen("frmTransaction_UserValidation", [] { return new ui::Screen; });
        g().IsAllowUserVerification = false;
        g().UserValidated = true;
        // A new grid for each test, so that codes set by one test make no tabs in the next. The
        // doctors' codes go in column 1 and their names in column 2.
        caller_ = std::make_unique<GridEntry>();
        caller_->setColumnCount(8);
        caller_->setRowCount(17);
    }
    void cleanup() { caller_.reset(); }

    void tabsFollowTheCallersDoctors() {
        // The empty rows between the doctors are skipped: the codes in rows 2 and 5 become the
        // first and second tab, so D5 is found at index 1 and its tab reads "Doctor 2".
        caller_->setCellText(2, 1, "D2");
        caller_->setCellText(5, 1, "D5");
        fixture::insert("Build_File.tbcoDoctor", {{"DoctorID", "D2"}, {"DoctorName", "DR. TWO"}});
        fixture::insert("Medicare.tbMedActualDoctor", {{"IDNum", "2001B"}, {"DoctorID", "D2"}});
        // The key is passed with a blank at its end, while the doctor's line is stored under
        // "2001B"; the name must be found all the same.
        frmDoctorServices* f = open("2001B ", [](frmDoctorServices*) {});
        QCOMPARE(f->doctorCount(), 2);
        QVERIFY(child::of<QTabWidget>(f, "SSTab")->isTabVisible(0) &&
                child::of<QTabWidget>(f, "SSTab")->isTabVisible(1) &&
                !child::of<QTabWidget>(f, "SSTab")->isTabVisible(2));
        QCOMPARE(child::of<QTabWidget>(f, "SSTab")->tabText(1), QString("Doctor 2"));
        QCOMPARE(child::of<QLabel>(f, "lblDrName", 0)->text(), QString("DR. TWO"));
        QCOMPARE(child::of<QLabel>(f, "lblDrName", 1)->text(), QString());  // no computation line
        QCOMPARE(f->DoctorCodes[1], QString("D5"));
        // isHidden asks for the frame's own state. isVisible would also depend on whether the
        // dialog's window is on the screen at this moment.
        QVERIFY(!child::of<QFrame>(f, "pic1_0")->isHidden());
        // No discharge is stored for this claim, so the box stands on its first patient type.
        QCOMPARE(child::of<QComboBox>(f, "cmbPatientType")->currentText(), QString("HEMODIALYSIS"));

        // six doctors hide the title; a tenth is refused
        for (int r = 1; r <= 10; ++r) caller_->setCellText(r, 1, QString("X%1").arg(r));
        // The name in column 2 is used in the message about the doctor who no longer fits; rows 1
        // to 9 take the nine tabs.
        caller_->setCellText(10, 2, "DR. TEN");
        f = open("2001B", [](frmDoctorServices*) {});
        QCOMPARE(f->doctorCount(), 9);
        QVERIFY(child::of<QFrame>(f, "pic1_0")->isHidden());
        QCOMPARE(scripted::recorder().texts(),
                 QStringList({"The list of daily discharges holds nine doctors; DR. TEN (X10) is not shown there."}));

        // none: only the first tab, empty
        caller_->ClearCells();
        f = open("2001B", [](frmDoctorServices*) {});
        QVERIFY(child::of<QTabWidget>(f, "SSTab")->isTabVisible(0) &&
                !child::of<QTabWidget>(f, "SSTab")->isTabVisible(1));
        QCOMPARE(dates(child::of<ListGrid>(f, "grdDoctor", 0)), QStringList({""}));
    }

    void loadEditDeleteAndSave() {
        caller_->setCellText(1, 1, "D1");
        caller_->setCellText(3, 1, "D3");
        // stored with a gap: orders 1 and 3
        discharge("2001B", "D1", 1, QDate(2024, 3, 1), 2);
        discharge("2001B", "D1", 3, QDate(2024, 3, 3), 2);
        QStringList loaded;
        open("2001B", [&](frmDoctorServices* f) {
            loaded = dates(child::of<ListGrid>(f, "grdDoctor", 0));
            QCOMPARE(child::of<QComboBox>(f, "cmbPatientType")->currentText(), QString("CHEMOTHERAPY"));
            // Grid row 2 remembers that its date is stored under order 3. Deleting by the row
            // number would look for order 2 and leave the date in the table.
            QCOMPARE(f->storedOrder(0, 2), 3);
            // Delete on row 2 removes the date stored under order 3, at once
            child::of<ListGrid>(f, "grdDoctor", 0)->setCurrentCell(1, 1);
            child::of<QPushButton>(f, "cmdDelete", 0)->click();
            // Checked before "Save" is pressed: a deletion goes straight to the table, unlike
            // added or changed dates.
            QCOMPARE(storedDates("2001B", "D1"), QStringList({"1:03/01/2024:2"}));
            // a new date: Enter on a dated row adds one, Enter on an empty one does not
            child::of<ListGrid>(f, "grdDoctor", 0)->setCurrentCell(0, 1);
            QTest::keyClick(child::of<QLineEdit>(f, "txtDate", 0), Qt::Key_Return);
            QCOMPARE(child::of<ListGrid>(f, "grdDoctor", 0)->Row(), 2);
            // The new row 2 is still empty, so this Enter adds nothing: the heading and two rows
            // make 3.
            QTest::keyClick(child::of<QLineEdit>(f, "txtDate", 0), Qt::Key_Return);
            QCOMPARE(child::of<ListGrid>(f, "grdDoctor", 0)->Rows(), 3);
            QTest::keyClicks(child::of<QLineEdit>(f, "txtDate", 0), "03/05/2024");
            // the second doctor: a row left empty with an arrow goes
            child::of<ListGrid>(f, "grdDoctor", 1)->setCurrentCell(0, 1);
            QTest::keyClicks(child::of<QLineEdit>(f, "txtDate", 1), "03/02/2024");
            QTest::keyClick(child::of<QLineEdit>(f, "txtDate", 1), Qt::Key_Return);
            // The Enter before this added an empty row 2; moving up out of it removes it again,
            // leaving the one typed date.
            QTest::keyClick(child::of<QLineEdit>(f, "txtDate", 1), Qt::Key_Up);
            QCOMPARE(dates(child::of<ListGrid>(f, "grdDoctor", 1)), QStringList({"03/02/2024"}));
            child::of<QComboBox>(f, "cmbPatientType")->setCurrentIndex(2);
            // The save numbers each doctor's dates anew from 1 and gives them the chosen group.
            // D1's kept date goes from group 2 to 3, and the new date takes order 2, which had
            // been free.
            child::of<QPushButton>(f, "cmdSave")->click();
            QVERIFY(!f->isVisible());
        });
        QCOMPARE(loaded, QStringList({"03/01/2024", "03/03/2024"}));
        QCOMPARE(storedDates("2001B", "D1"), QStringList({"1:03/01/2024:3", "2:03/05/2024:3"}));
        QCOMPARE(storedDates("2001B", "D3"), QStringList({"1:03/02/2024:3"}));
        QVERIFY(scripted::recorder().texts().isEmpty());
    }

    void enterAddsNoRowPastForty() {
        caller_->setCellText(1, 1, "D1");
        int rows = 0;
        open("2001B", [&](frmDoctorServices* f) {
            ListGrid* grid = child::of<ListGrid>(f, "grdDoctor", 0);
            for (int r = 1; r <= frmDoctorServices::MaxDateRows; ++r) grid->setTextMatrix(r, 1, "03/01/2024");
            // The last data row counted from 0. It holds a date, so Enter would add a row here if
            // the limit were not reached.
            grid->setCurrentCell(frmDoctorServices::MaxDateRows - 1, 1);
            QTest::keyClick(child::of<QLineEdit>(f, "txtDate", 0), Qt::Key_Return);
            rows = grid->Rows();
            child::of<QPushButton>(f, "cmdCancel")->click();
        });
        // One more than the limit because Rows counts the heading.
        QCOMPARE(rows, frmDoctorServices::MaxDateRows + 1);
        QVERIFY(storedDates("2001B", "D1").isEmpty());
    }

    void saveIsRevalidatedAndChecked() {
        caller_->setCellText(1, 1, "D1");
        discharge("2001B", "D1", 1, QDate(2024, 3, 1));
        g().IsAllowUserVerification = true;
        g().UserValidated = false;
        open("2001B", [](frmDoctorServices* f) {
            child::of<ListGrid>(f, "grdDoctor", 0)->setCurrentCell(0, 1);
            child::of<QLineEdit>(f, "txtDate", 0)->clear();
            QTest::keyClicks(child::of<QLineEdit>(f, "txtDate", 0), "03/09/2024");
            child::of<QPushButton>(f, "cmdDelete", 0)->click();  // refused: nothing deleted, the row stays
            QCOMPARE(dates(child::of<ListGrid>(f, "grdDoctor", 0)), QStringList({"03/09/2024"}));
            child::of<QPushButton>(f, "cmdSave")->click();  // refused: nothing written, the dialog stays
            QVERIFY(f->isVisible());
            // From here on the save is no longer stopped by the re-validation, so the next refusal
            // can only come from the check of the date.
            g().IsAllowUserVerification = false;
            g().UserValidated = true;
            child::of<ListGrid>(f, "grdDoctor", 0)->setTextMatrix(1, 1, "03/32/2024");
            child::of<QPushButton>(f, "cmdSave")->click();  // not a date: nothing written
            QVERIFY(f->isVisible());
            child::of<QPushButton>(f, "cmdCancel")->click();
        });
        // Request 0 is the dialog itself, because open() clears the list just before opening it; 1
        // is the re-validation of the deletion and 2 that of the save.
        QCOMPARE(ui::screens().requests()[1].properties.value("Remarks").toString(),
                 QString("Delete List of Daily Discharge"));
        QCOMPARE(ui::screens().requests()[2].properties.value("Remarks").toString(),
                 QString("Save List of Daily Discharge"));
        // Only the bad date gives a message; the two refused re-validations show none.
        QCOMPARE(scripted::recorder().texts(),
                 QStringList({"\"03/32/2024\" in row 1 of Doctor 1 is not a date (mm/dd/yyyy)."}));
        QCOMPARE(storedDates("2001B", "D1"), QStringList({"1:03/01/2024:2"}));
    }

    // The re-validations of "&Delete" and "&Save" (the real dialog) are asked with their remarks alone:
    // the claim-key box stays empty.
    void revalidationLeavesTheClaimKeyBoxEmpty() {
        // Registers the real re-validation dialog under the name for which init() set up an empty
        // window; that window has no claim-key box to read.
        core::registerScreens();
        caller_->setCellText(1, 1, "D1");
        discharge("2001B", "D1", 1, QDate(2024, 3, 1));
        g().IsAllowUserVerification = true;
        g().UserValidated = false;
        QStringList keys;
        ui::screens().script("frmTransaction_UserValidation", [&](QWidget* w) {
            keys << child::of<QLineEdit>(w, "txtIdnum")->text();
            w->close();  // closed: not validated
        });
        open("2001B", [](frmDoctorServices* f) {
            child::of<QPushButton>(f, "cmdDelete", 0)->click();
            child::of<QPushButton>(f, "cmdSave")->click();
            child::of<QPushButton>(f, "cmdCancel")->click();
        });
        QCOMPARE(keys, QStringList({QString(), QString()}));
        QCOMPARE(storedDates("2001B", "D1"), QStringList({"1:03/01/2024:2"}));
    }

private:
    // Opens the dialog for `key` with caller_ as its grid of doctors and runs `script` on it.
    // Messages and requests are cleared first, so a test sees those of this opening alone. The
    // dialog is returned so that its state can still be checked after the script.
    frmDoctorServices* open(const QString& key, std::function<void(frmDoctorServices*)> script) {
        scripted::recorder().clear();
        ui::screens().script("frmDoctorServices",
                             [script](QWidget* w) { script(qobject_cast<frmDoctorServices*>(w)); });
        ui::screens().clearRequests();
        ui::screens().open("frmDoctorServices",
                           {{"IdNum", key}, {"GrdDoctors", QVariant::fromValue<QObject*>(caller_.get())}});
        return qobject_cast<frmDoctorServices*>(ui::screens().screen("frmDoctorServices"));
    }
    std::unique_ptr<GridEntry> caller_;
};

// The two dialogs on two workstations: each connection its own; a save that another workstation's
// save of the claim came before is refused with who and when, and writes nothing; the screen that
// opened the dialog saves after it as before.
class tst_DoctorDialogsWorkstations : public QObject {
    Q_OBJECT
    fixture::TwoWorkstations stations_;
    std::shared_ptr<db::Connection> first_, second_;
    const QString key_ = QStringLiteral("240000123");

    // the other workstation opens the claim, changes it and saves it
    void savedOnTheSecondWorkstation() {
        // The claim store works on the shared connection, so switching that connection is what
        // makes this save come from the other workstation. It must be switched back afterwards, or
        // the dialog under test would save as the second workstation too.
        db::setShared(second_);
        comp::ClaimStore other;
        QVERIFY(other.OpenClaim(key_));
        claims::fillClaim(other, key_, 2);  // encoder E02
        other.SaveClaim();
        db::setShared(first_);
    }

private slots:
    void init() {
        stations_ = fixture::resetProgramForTwoWorkstations();
        first_ = stations_.first;
        second_ = stations_.second;
        entry::registerScreens();
        g().IsAllowUserVerification = false;
        g().UserValidated = true;
        claims::doctor("D11", "DR. ONE");
        // The code and name of this employee are what the refusal must show: "SANTOS, BEN (E02)".
        fixture::employee("E02", "pw", "8", "A", "S", "SANTOS", "BEN");
        comp::ClaimStore maker;
        claims::fillClaim(maker, key_, 1);
        maker.SaveClaim();
    }
    void cleanup() {
        caller_.reset();
        // The test's own references to the connections are let go before the stations close, so
        // that they do not keep a connection alive.
        first_.reset();
        second_.reset();
        stations_.close();
    }

    void dailyDischargesSavedElsewhereAreNotOverwritten() {
        discharge(key_, "D1", 1, QDate(2024, 3, 1));
        caller_ = std::make_unique<GridEntry>();
        caller_->setColumnCount(8);
        caller_->setRowCount(17);
        caller_->setCellText(1, 1, "D1");
        const QStringList before = storedDates(key_, "D1");
        scripted::recorder().clear();
        bool stayed = false;
        ui::screens().script("frmDoctorServices", [&](QWidget* w) {
            auto* f = qobject_cast<frmDoctorServices*>(w);
            // Called while the dialog is already open, so the dialog holds the claim's state from
            // before this save. Both the save and the deletion below must notice that.
            savedOnTheSecondWorkstation();
            child::of<ListGrid>(f, "grdDoctor", 0)->setTextMatrix(1, 1, "03/09/2024");
            child::of<QPushButton>(f, "cmdSave")->click();
            child::of<ListGrid>(f, "grdDoctor", 0)->setCurrentCell(0, 1);
            child::of<QPushButton>(f, "cmdDelete", 0)->click();
            stayed = f->isVisible();
            child::of<QPushButton>(f, "cmdCancel")->click();
        });
        ui::screens().open("frmDoctorServices",
                           {{"IdNum", key_}, {"GrdDoctors", QVariant::fromValue<QObject*>(caller_.get())}});
        QVERIFY(stayed);
        QCOMPARE(storedDates(key_, "D1"), before);
        const QStringList shown = scripted::recorder().texts();
        // One message for the refused save and one for the refused deletion.
        QCOMPARE(shown.size(), 2);
        for (const QString& text : shown)
            QVERIFY2(text.startsWith("Claim 240000123 was saved by SANTOS, BEN (E02) on "), qPrintable(text));
    }

    void doctorOrderSavedElsewhereIsNotOverwritten() {
        QStringList before;
        scripted::recorder().clear();
        bool stayed = false;
        ui::screens().script("frmDoctorType", [&](QWidget* w) {
            auto* f = qobject_cast<frmDoctorType*>(w);
            savedOnTheSecondWorkstation();
            // Read after the other workstation's save, so the comparison at the end covers only
            // what this dialog might have written.
            before = storedTypes(key_);
            // Order 12 would give each doctor the type A4, so a write that was not refused would
            // show.
            for (int r = 1; r < child::of<ListGrid>(f, "grdOrder")->Rows(); ++r)
                child::of<ListGrid>(f, "grdOrder")->setTextMatrix(r, 5, "12");
            child::of<QPushButton>(f, "cmdUpdate")->click();
            stayed = f->isVisible();
            child::of<QPushButton>(f, "cmdCancel")->click();
        });
        ui::screens().open("frmDoctorType", {{"IdNum", key_}});
        QVERIFY(stayed);
        QCOMPARE(storedTypes(key_), before);
        QCOMPARE(scripted::recorder().texts().size(), 1);
        QVERIFY2(scripted::recorder().texts()[0].startsWith("Claim 240000123 was saved by SANTOS, BEN (E02) on "),
                 qPrintable(scripted::recorder().texts()[0]));
    }

    // The entry screen holds the claim in the claim store; its own dialogs' saves do not make its save
    // stale, while another workstation's save still does.
    void theOpeningScreenSavesAfterItsDialogs() {
        comp::ClaimStore& store = ClaimLibrary();
        // The store remembers the claim as it stands now, before the dialogs save; its own save at
        // the end is checked against that.
        QVERIFY(store.OpenClaim(key_));
        caller_ = std::make_unique<GridEntry>();
        caller_->setColumnCount(8);
        caller_->setRowCount(17);
        caller_->setCellText(1, 1, "D1");
        ui::screens().script("frmDoctorServices", [](QWidget* w) {
            auto* f = qobject_cast<frmDoctorServices*>(w);
            child::of<ListGrid>(f, "grdDoctor", 0)->setTextMatrix(1, 1, "03/09/2024");
            child::of<QPushButton>(f, "cmdSave")->click();
        });
        ui::screens().open("frmDoctorServices",
                           {{"IdNum", key_}, {"GrdDoctors", QVariant::fromValue<QObject*>(caller_.get())}});
        ui::screens().script("frmDoctorType", [](QWidget* w) { child::of<QPushButton>(w, "cmdUpdate")->click(); });
        ui::screens().open("frmDoctorType", {{"IdNum", key_}});
        // Group 1 because the claim had no stored dates and the patient type was left on its first
        // entry.
        QCOMPARE(storedDates(key_, "D1"), QStringList({"1:03/09/2024:1"}));
        QCOMPARE(db::shared()
                     .query("SELECT ChangeStamp FROM Medicare.tbMedPatient WHERE IDNum = ?", {key_})
                     .integer("ChangeStamp"),
                 3);
        // The stamp has reached 3 through the save in init() and one save by each dialog. The
        // store opened the claim before the last two, so this save passes only if the dialogs'
        // changes count as its own.
        store.SaveClaim();  // not refused
        savedOnTheSecondWorkstation();
        // The same store is refused now, because the stamp was moved by the second workstation and
        // not by a dialog of this screen.
        QVERIFY_THROWS_EXCEPTION(database::stamps::RecordChangedError, store.SaveClaim());
    }

private:
    std::unique_ptr<GridEntry> caller_;
};

PHIC_TEST(tst_DoctorOrder)
PHIC_TEST(tst_DailyDischarges)
PHIC_TEST(tst_DoctorDialogsWorkstations)
#include "tst_DoctorDialogs.moc"
