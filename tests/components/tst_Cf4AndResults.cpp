// The Claim Form 4 entry window and the patient-results viewer.
#include "Child.h"
#include "ComponentData.h"
#include "Components.h"
#include "Fixture.h"
#include "ListGrid.h"
#include "Lookup.h"
#include "PatientResults.h"
#include "ScreenHost.h"
#include "Scripted.h"
#include "TestMain.h"
#include "frmCF4Entry.h"
#include "frmPatientResults.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

// The clinical form's controls the tests use, found by their object names.
struct Cf4Controls {
    // Looks the controls up under the given window and keeps plain pointers to them, so a set is
    // good no longer than its window. The tests build a fresh one through cf4Ctl() at each use.
    explicit Cf4Controls(const QObject* w)
        : txtChiefComplaint(child::of<QPlainTextEdit>(w, "txtChiefComplaint")),
          txtHistoryOfIllness(child::of<QPlainTextEdit>(w, "txtHistoryOfIllness")),
          txtPertinentFindings(child::of<QPlainTextEdit>(w, "txtPertinentFindings")),
          grdCourse(child::of<QTableWidget>(w, "grdCourse")),
          cmdAddRow(child::of<QPushButton>(w, "cmdAddRow")),
          cmdRemoveRow(child::of<QPushButton>(w, "cmdRemoveRow")),
          cmdSave(child::of<QPushButton>(w, "cmdSave")) {}
    QPlainTextEdit* txtChiefComplaint;
    QPlainTextEdit* txtHistoryOfIllness;
    QPlainTextEdit* txtPertinentFindings;
    QTableWidget* grdCourse;
    QPushButton* cmdAddRow;
    QPushButton* cmdRemoveRow;
    QPushButton* cmdSave;
};

Cf4Controls cf4Ctl(const QObject* w) { return Cf4Controls(w); }

// The results window's controls the tests read, found by their object names.
struct ResultsControls {
    explicit ResultsControls(const QObject* w)
        : lblPatient(child::of<QLabel>(w, "lblPatient")), grdResults(child::of<ListGrid>(w, "grdResults")) {}
    QLabel* lblPatient;
    ListGrid* grdResults;
};

ResultsControls results(const QObject* w) { return ResultsControls(w); }

// Sets up the current user's shared entry object and returns a reference to it, so each call
// overwrites what the last one set. With nonmodal false the tests count on showEntry() returning
// after the window's script has run, since they read the database straight after it.
comp::Cf4Entry& cf4(const QString& idNum) {
    comp::Cf4Entry& e = CurrentUser().VELQUAClasses().clsCF4();
    e.IdNum = idNum;
    e.StationID = "PHIC";
    e.Title = "CF4 Entries - " + idNum + " DELA CRUZ, MARIA";
    e.EmployeeCode = "U1";
    e.nonmodal = false;
    return e;
}

// Clicks Add Row until the row exists, then writes into its cells: asking for row 2 of a two-row
// grid takes one click. It relies on the button creating an item in both columns, because item()
// gives null for a cell without one.
void setCourse(frmCF4Entry* f, int row, const QString& date, const QString& action) {
    while (cf4Ctl(f).grdCourse->rowCount() <= row) QTest::mouseClick(cf4Ctl(f).cmdAddRow, Qt::LeftButton);
    cf4Ctl(f).grdCourse->item(row, 0)->setText(date);
    cf4Ctl(f).grdCourse->item(row, 1)->setText(action);
}

int courseRows(const QString& idNum) {
    return db::lookupInt("SELECT COUNT(*) AS n FROM Medicare.tbMedCF4Course WHERE IDNum = ?", {idNum}, "n");
}
}  // namespace

// Qt Test runs init() before each of the other private slots, so every test starts from a reset
// program and registers its own scripts and data. The class is declared in a .cpp file, which is
// why its moc file is included at the end.
class tst_Cf4AndResults : public QObject {
    Q_OBJECT
private slots:
    void init() {
        fixture::resetProgram();
        comp::registerScreens();
    }

    void cf4EntriesAreSavedAndShownAgain() {
        // The script must be registered before showEntry(), which opens the window it acts on. A
        // failing QCOMPARE inside leaves the lambda but not the test method, so Save would go
        // unclicked and the database checks below would fail as well.
        ui::screens().script("frmCF4Entry", [](QWidget* w) {
            auto* f = static_cast<frmCF4Entry*>(w);
            QCOMPARE(f->windowTitle(), QString("CF4 Entries - 1001 DELA CRUZ, MARIA"));
            QTest::keyClicks(cf4Ctl(f).txtChiefComplaint, "FEVER FOR 3 DAYS");
            // The apostrophes check that free text reaches the table unchanged.
            QTest::keyClicks(cf4Ctl(f).txtHistoryOfIllness, "ONSET 3 DAYS PTA, O'NEILL'S CLINIC CONSULT");
            QTest::keyClicks(cf4Ctl(f).txtPertinentFindings, "T 39.2");
            setCourse(f, 0, "03/01/2024", "ADMITTED; IVF STARTED");
            setCourse(f, 1, "", "");  // an empty row is skipped
            // Typed without leading zeros; the second opening expects it back as 03/02/2024.
            setCourse(f, 2, "3/2/2024", "AFEBRILE");
            QTest::mouseClick(cf4Ctl(f).cmdSave, Qt::LeftButton);
        });
        cf4("1001").showEntry();
        const QString sql =
            "SELECT StationID, ChiefComplaint, HistoryOfIllness, EncodedBy FROM Medicare.tbMedCF4 WHERE IDNum = ?";
        QCOMPARE(db::lookupText(sql, {"1001"}, "StationID"), QString("PHIC"));
        QCOMPARE(db::lookupText(sql, {"1001"}, "ChiefComplaint"), QString("FEVER FOR 3 DAYS"));
        QCOMPARE(db::lookupText(sql, {"1001"}, "HistoryOfIllness"),
                 QString("ONSET 3 DAYS PTA, O'NEILL'S CLINIC CONSULT"));
        // The encoder is the EmployeeCode that cf4() set, as StationID above is its station.
        QCOMPARE(db::lookupText(sql, {"1001"}, "EncodedBy"), QString("U1"));
        // Three grid rows were filled in, one of them with empty text, so two are stored.
        QCOMPARE(courseRows("1001"), 2);
        // Order numbers close the gap of the skipped row: AFEBRILE stood third in the grid but is
        // stored as number 2.
        QCOMPARE(db::lookupText("SELECT DoctorsAction FROM Medicare.tbMedCF4Course WHERE IDNum = ? AND OrderNum = 2",
                                {"1001"}, "DoctorsAction"),
                 QString("AFEBRILE"));
        QVERIFY(ui::screens().property("frmCF4Entry", "SavedEntry").toBool());

        // shown again; a removed row is gone after the next save
        ui::screens().script("frmCF4Entry", [](QWidget* w) {
            auto* f = static_cast<frmCF4Entry*>(w);
            QCOMPARE(cf4Ctl(f).txtChiefComplaint->toPlainText(), QString("FEVER FOR 3 DAYS"));
            QCOMPARE(cf4Ctl(f).grdCourse->rowCount(), 2);
            QCOMPARE(cf4Ctl(f).grdCourse->item(1, 0)->text(), QString("03/02/2024"));
            // Remove Row acts on the current row, so ADMITTED is made current before the click.
            cf4Ctl(f).grdCourse->setCurrentCell(0, 1);
            QTest::mouseClick(cf4Ctl(f).cmdRemoveRow, Qt::LeftButton);
            QTest::mouseClick(cf4Ctl(f).cmdSave, Qt::LeftButton);
        });
        cf4("1001").showEntry();
        QCOMPARE(courseRows("1001"), 1);
        // The remaining row is renumbered from 1, so AFEBRILE moves from number 2 to number 1.
        QCOMPARE(db::lookupText("SELECT DoctorsAction FROM Medicare.tbMedCF4Course WHERE IDNum = ? AND OrderNum = 1",
                                {"1001"}, "DoctorsAction"),
                 QString("AFEBRILE"));
    }

    // Saving is all or nothing: the first course row and the complaint are valid, yet one
    // unreadable date in the second row must keep both tables empty.
    void aBadCourseDateSavesNothing() {
        ui::screens().script("frmCF4Entry", [](QWidget* w) {
            auto* f = static_cast<frmCF4Entry*>(w);
            QTest::keyClicks(cf4Ctl(f).txtChiefComplaint, "COUGH");
            setCourse(f, 0, "03/01/2024", "ADMITTED");
            setCourse(f, 1, "YESTERDAY", "DISCHARGED");
            QTest::mouseClick(cf4Ctl(f).cmdSave, Qt::LeftButton);
            QVERIFY(f->isVisible());
            // The refused save leaves the window open and moves to the offending row, index 1, so
            // the user can correct it.
            QCOMPARE(cf4Ctl(f).grdCourse->currentRow(), 1);
            // Queued after the Save click and before the script ends, so that it answers the
            // question asked on closing and not one from the save.
            scripted::recorder().answers.enqueue(true);  // closing: leave the unsaved entries
        });
        cf4("1002").showEntry();
        QCOMPARE(scripted::recorder().texts(),
                 QStringList{"Please enter the date of the course in the ward as mm/dd/yyyy."});
        // Counts the whole table, not one claim, which holds because init() has reset the data.
        QCOMPARE(db::lookupInt("SELECT COUNT(*) AS n FROM Medicare.tbMedCF4", {}, "n"), 0);
        QCOMPARE(courseRows("1002"), 0);
        QCOMPARE(scripted::recorder().asked.size(), 1);  // asked before the unsaved entries were left
    }

    void noClaimNoWindowAndNoSave() {
        cf4("").showEntry();  // the command opens it only with a key; the window itself cannot save without one
        ui::screens().script("frmCF4Entry",
                             [](QWidget* w) { QVERIFY(!child::of<QPushButton>(w, "cmdSave")->isEnabled()); });
        // Opening the screen directly gets past the check in showEntry(). The key is two spaces,
        // so a blank key has to count as none and keep Save disabled.
        ui::screens().open("frmCF4Entry", {{"IdNum", "  "}});
        QCOMPARE(db::lookupInt("SELECT COUNT(*) AS n FROM Medicare.tbMedCF4", {}, "n"), 0);
    }

    // A result belongs in the list when both its confinement and its patient number match. Two of
    // the four rows below each miss one of the two, so dropping either condition from the query
    // would show here.
    void resultsViewerListsTheClaimsResults() {
        fixture::patient("H1", "DELA CRUZ", "MARIA");
        fixture::admission("1001", "H1", QDateTime(QDate(2024, 3, 1), QTime(8, 0)));
        // Varies what the test looks at and keeps the hour and section fixed, so the rows differ
        // in date, exam, result and owner.
        auto result = [](const QString& id, const QString& hosp, const QDate& d, const QString& exam,
                         const QString& res) {
            fixture::insert("Patient_Data.tbPatientExamResult", {{"IDNum", id},
                                                                 {"HospNum", hosp},
                                                                 {"ExamDate", QDateTime(d, QTime(9, 0))},
                                                                 {"Section", "LABORATORY"},
                                                                 {"ExamName", exam},
                                                                 {"Result", res}});
        };
        result("1001", "H1", QDate(2024, 3, 1), "CBC", "WBC 12.5");
        result("1001", "H1", QDate(2024, 3, 2), "URINALYSIS", "NORMAL");
        result("1002", "H1", QDate(2024, 3, 2), "CHEST PA", "CLEAR");  // another confinement
        result("1001", "H9", QDate(2024, 3, 3), "FBS", "98");          // another patient's number
        QStringList exams;
        QString header;
        // The texts are copied out into locals while the window is open and compared after
        // ShowForm() returns.
        ui::screens().script("frmPatientResults", [&](QWidget* w) {
            auto* f = static_cast<comp::frmPatientResults*>(w);
            header = results(f).lblPatient->text();
            // Row 0 holds the headings, so reading starts at 1; column 0 is the date and column 2
            // the exam.
            for (int r = 1; r < results(f).grdResults->Rows(); ++r)
                exams << results(f).grdResults->TextMatrix(r, 0) + " " + results(f).grdResults->TextMatrix(r, 2);
        });
        // The viewer takes its claim, user and patient number from these fields, so they are set
        // before ShowForm().
        comp::PatientResultsViewer viewer;
        viewer.mvarIDNum = "1001";
        viewer.user = &CurrentUser();
        viewer.mvarHospNum = "H1";
        viewer.ShowForm();
        // The rows were inserted oldest first, so this order must come from sorting and not from
        // insertion.
        QCOMPARE(exams, QStringList({"03/02/2024 URINALYSIS", "03/01/2024 CBC"}));  // newest first
        QVERIFY(header.contains("DELA CRUZ, MARIA"));
    }
};

PHIC_TEST(tst_Cf4AndResults)
#include "tst_Cf4AndResults.moc"
