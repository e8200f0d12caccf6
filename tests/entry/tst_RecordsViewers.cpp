// The membership type picker and the medical-records viewers, opened as their callers open them.
#include "Child.h"
#include "Connection.h"
#include "EntryClaims.h"
#include "EntryScreens.h"
#include "Fixture.h"
#include "Globals.h"
#include "GridEntry.h"
#include "ListGrid.h"
#include "ScreenHost.h"
#include "Scripted.h"
#include "TestMain.h"
#include "frmDiagnosis.h"
#include "frmEntryACR.h"
#include "frmMedType.h"
#include "frmProcedures.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

// Seeds membership types and patient records, opens each screen through the screen host and checks
// what it shows and what it answers. A script registered before the opening runs against the live
// widget, stores what it reads in locals captured by reference, and presses the buttons. The
// comparisons follow once the opening has returned, when the screen's properties or public members
// hold its answer. Every test starts from an init that resets the program and registers the entry
// screens. The hand-over tests also keep the entry screen open, because the diagnosis viewer
// writes into its grid.
void phicType(const QString& code, const QString& description, int sequence) {
    fixture::insert("Medicare.tbAdmPHICTable",
                    {{"PHICCode", code}, {"PHICDescription", description}, {"Sequence", sequence}});
}

// Starts at row 1 because row 0 holds the headings, so a grid with one blank row gives {""} and
// one with headings alone gives an empty list.
QStringList listed(const ListGrid* grid, int col) {
    QStringList out;
    for (int r = 1; r < grid->Rows(); ++r) out << grid->TextMatrix(r, col);
    return out;
}

/// The medical records of a claim: coded diagnoses (code, description) and history rows.
void records(const QString& key, int coded, const QString& admission = "ADM DX", const QString& final = "FINAL DX") {
    // Codes run X1, X2 and so on in Seq order. The descriptions are stored with a blank at each
    // end, " DESC 1 ", so that a test can tell a trimmed answer from a raw one. With `coded` at 0
    // only the history row is written.
    for (int i = 1; i <= coded; ++i) {
        fixture::insert("Build_File.tbIcdDiagMain",
                        {{"Code", QString("X%1").arg(i)}, {"Description", QString(" DESC %1 ").arg(i)}});
        fixture::insert("Patient_Data.tbPatientDiagnosis",
                        {{"IDNum", key}, {"Seq", i}, {"ICDCode", QString("X%1").arg(i)}});
    }
    fixture::insert("Patient_Data.tbPatientHistory",
                    {{"IDNum", key}, {"AdmDiagnosis", admission}, {"FinalDiagnosis", final}});
}

// Opens the viewer for a key and answers the screen object, looked up after the opening has
// returned, so callers read the values that outlive the viewer's closing. `pressClose` is captured
// by value.
frmDiagnosis* openDiagnosis(const QString& key, QVariant optView = {}, bool pressClose = true) {
    ui::screens().script("frmDiagnosis", [pressClose](QWidget* w) {
        if (pressClose) child::of<QPushButton>(w, "cdmClose")->click();
    });
    QVariantMap properties{{"IdNum", key}};
    // An invalid variant leaves OptView out of the properties altogether, which is not the same as
    // passing 0.
    if (optView.isValid()) properties["OptView"] = optView;
    ui::screens().open("frmDiagnosis", properties);
    return qobject_cast<frmDiagnosis*>(ui::screens().screen("frmDiagnosis"));
}

}  // namespace

class tst_MedTypePicker : public QObject {
    Q_OBJECT
private slots:
    void init() {
        fixture::resetProgram();
        entry::registerScreens();
        // The rows go in with sequences 3, 2, 1, 5, 4, so a list that came back in insertion order
        // would fail the check. This row alone carries blanks around its code and description, to
        // show where they are kept and where they are trimmed.
        phicType(" GSIS ", " PHIC - GOVERNMENT ", 3);
        phicType("SSS", "PHIC - PRIVATE", 2);
        phicType("NON", "NON-MEMBER", 1);
        phicType("IND", "PHIC - SPONSORED", 5);
        phicType("IPP", "PHIC - INDIVIDUAL", 4);
    }

    void listsNarrowsAndPicks() {
        QStringList all, narrowed, pattern, quote;
        ui::screens().script("frmMedType", [&](QWidget* w) {
            auto* f = qobject_cast<frmMedType*>(w);
            all = listed(child::of<ListGrid>(f, "GridMedType"), 1);
            // Lower-case typing has to find the upper-case description, and "phic - p" fits PHIC -
            // PRIVATE alone. This reading takes column 2, the description; the others take column
            // 1, the code.
            QTest::keyClicks(child::of<QLineEdit>(f, "txtSearch"), "phic - p");
            narrowed = listed(child::of<ListGrid>(f, "GridMedType"), 2);
            // A leading % lets the text match inside a description: "%SPON" finds PHIC -
            // SPONSORED, whose code is IND.
            child::of<QLineEdit>(f, "txtSearch")->setText("%SPON");
            pattern = listed(child::of<ListGrid>(f, "GridMedType"), 1);
            // The apostrophe must pass as plain text and simply match nothing.
            child::of<QLineEdit>(f, "txtSearch")->setText("O'BRIEN");
            quote = listed(child::of<ListGrid>(f, "GridMedType"), 1);
            // "%GOV" leaves the GSIS row alone in the list, so row 1, reached below with the Down
            // key, is the one picked by Return in the grid.
            child::of<QLineEdit>(f, "txtSearch")->setText("%GOV");
            QTest::keyClick(child::of<QLineEdit>(f, "txtSearch"), Qt::Key_Return);  // refreshes, does not pick
            QVERIFY(f->isVisible());
            QTest::keyClick(child::of<QLineEdit>(f, "txtSearch"), Qt::Key_Down);
            QCOMPARE(child::of<ListGrid>(f, "GridMedType")->Row(), 1);
            QTest::keyClick(child::of<ListGrid>(f, "GridMedType"), Qt::Key_Return);
        });
        ui::screens().open("frmMedType");
        // The list follows Sequence from 1 to 5 and keeps the stored blanks of " GSIS ", while the
        // answered PHICCode further down is trimmed to "GSIS".
        QCOMPARE(all, QStringList({"NON", "SSS", " GSIS ", "IPP", "IND"}));
        QCOMPARE(narrowed, QStringList({"PHIC - PRIVATE"}));
        QCOMPARE(pattern, QStringList({"IND"}));
        QCOMPARE(quote, QStringList({""}));  // the header and one empty row
        QCOMPARE(ui::screens().property("frmMedType", "PHICCode").toString(), QString("GSIS"));
        QCOMPARE(ui::screens().property("frmMedType", "PHICDescription").toString(), QString("PHIC - GOVERNMENT"));
        QVERIFY(scripted::recorder().texts().isEmpty());
    }

    void cancelAnswersNothingEvenAfterAPick() {
        // Selecting without moving takes the first listed row, NON, which has sequence 1.
        ui::screens().script("frmMedType", [](QWidget* w) { child::of<QPushButton>(w, "cmdSelect")->click(); });
        ui::screens().open("frmMedType");
        QCOMPARE(ui::screens().property("frmMedType", "PHICCode").toString(), QString("NON"));
        ui::screens().script("frmMedType", [](QWidget* w) { child::of<QPushButton>(w, "cmdCancel")->click(); });
        ui::screens().open("frmMedType");
        // The second opening must not leave the first one's NON behind, or a caller would take a
        // cancelled picker for a choice.
        QCOMPARE(ui::screens().property("frmMedType", "PHICCode").toString(), QString());
        QCOMPARE(ui::screens().property("frmMedType", "PHICDescription").toString(), QString());
    }
};

class tst_DiagnosisViewer : public QObject {
    Q_OBJECT
private slots:
    void init() {
        fixture::resetProgram();
        entry::registerScreens();
        // The client name decides how the viewer hands the history over to the entry grid; the
        // hand-over test replaces it with its own for each data row.
        g().ClientName = "TEST";
    }

    void showsTheRecordsOfTheClaim() {
        records("1001", 7, "  FEVER  ", "PNEUMONIA");
        fixture::insert("Patient_Data.tbPatientHistory", {{"IDNum", "1002"}, {"FinalDiagnosis", " ONLY HISTORY "}});
        QString admission, icd;
        ui::screens().script("frmDiagnosis", [&](QWidget* w) {
            auto* f = qobject_cast<frmDiagnosis*>(w);
            admission = child::of<QPlainTextEdit>(f, "txtAdmDx")->toPlainText();
            icd = child::of<QPlainTextEdit>(f, "txtICD")->toPlainText();
            // Each description ends with a line break, the last one too, so seven codes give seven
            // breaks.
            QCOMPARE(child::of<QPlainTextEdit>(f, "txtDescription")->toPlainText().count('\n'), 7);
            QCOMPARE(child::of<QPlainTextEdit>(f, "txtDiagnosis")->toPlainText(), QString("PNEUMONIA"));
        });
        // The key is passed with blanks around it and must still find the records stored under
        // "1001".
        ui::screens().open("frmDiagnosis", {{"IdNum", " 1001 "}, {"OptView", 0}});
        auto* f = qobject_cast<frmDiagnosis*>(ui::screens().screen("frmDiagnosis"));
        // The admission box shows the text as stored, blanks included, whereas the ICDDesc values
        // below come back trimmed.
        QCOMPARE(admission, QString("  FEVER  "));
        QCOMPARE(icd, QString("X1\nX2\nX3\nX4\nX5\nX6\nX7\n"));
        QCOMPARE(QStringList({f->ICD1, f->ICD5}), QStringList({"X1", "X5"}));
        QCOMPARE(QStringList({f->ICDDesc1, f->ICDDesc5}), QStringList({"DESC 1", "DESC 5"}));
        QCOMPARE(QStringList({f->Diag1, f->Diag2}), QStringList({"PNEUMONIA", ""}));

        // no coded diagnosis: empty boxes, the history's final diagnosis still answered
        f = openDiagnosis("1002");
        QCOMPARE(child::of<QPlainTextEdit>(f, "txtAdmDx")->toPlainText(), QString());
        QCOMPARE(f->ICD1, QString());
        QCOMPARE(f->Diag1, QString("ONLY HISTORY"));
        // the close button empties the boxes; the values of the opening stay readable
        f = openDiagnosis("1001");
        QCOMPARE(child::of<QPlainTextEdit>(f, "txtICD")->toPlainText(), QString());
        QCOMPARE(f->ICD1, QString("X1"));
        QCOMPARE(f->Diag1, QString("PNEUMONIA"));
        // A key without records must clear X1 and PNEUMONIA, the values left by the opening before
        // it.
        f = openDiagnosis("NEW");
        QCOMPARE(QStringList({f->ICD1, f->Diag1}), QStringList({"", ""}));
    }

    void closeFillsTheEntryScreensGrid_data() {
        QTest::addColumn<QString>("client");
        QTest::addColumn<QString>("codeInRow12");
        QTest::addColumn<QStringList>("diagnoses");  // column 1, rows 1 to 5
        QTest::addColumn<QStringList>("codes");      // column 2, rows 1 to 5
        // Row 1 is empty and takes the whole history text "A; B"; row 2 already holds TYPED and
        // keeps it. Z99 in row 12 keeps X1 and X2 out of column 2.
        QTest::newRow("JOT, a code in row 12: no code written, empty cells take the history")
            << "JOT"
            << "Z99" << QStringList({"A; B", "TYPED", "", "", ""}) << QStringList({"", "", "", "", ""});
        QTest::newRow("JOT, no code: the first five codes")
            << "JOT"
            << "" << QStringList({"A; B", "TYPED", "", "", ""}) << QStringList({"X1", "X2", "", "", ""});
        // The history is cut at the semicolon, so "A; B" fills rows 1 and 2 and here TYPED is
        // overwritten.
        QTest::newRow("other clients: the history split over the grid")
            << "TEST"
            << "" << QStringList({"A", "B", "", "", ""}) << QStringList({"X1", "X2", "", "", ""});
        // The history is "A (J1); B": the first part gives diagnosis A and code J1 in place of X1,
        // and the second has no brackets, so row 2 keeps X2.
        QTest::newRow("XEB: the split takes the codes in brackets")
            << "XEB"
            << "" << QStringList({"A", "B", "", "", ""}) << QStringList({"J1", "X2", "", "", ""});
    }
    // Opens the entry screen, prepares its grid, then opens and closes the viewer over it with
    // OptView 1 and reads rows 1 to 5 back.
    void closeFillsTheEntryScreensGrid() {
        QFETCH(QString, client);
        QFETCH(QString, codeInRow12);
        QFETCH(QStringList, diagnoses);
        QFETCH(QStringList, codes);
        g().ClientName = client;
        const QString key = entryclaims::storedInPatient();
        // Removes the history already stored for the claim, so that the row added next is the only
        // one the viewer can find.
        db::shared().execute("DELETE FROM Patient_Data.tbPatientHistory WHERE IDNum = ?", {key});
        records(key, 2, "ADM", client == "XEB" ? "A (J1); B" : "A; B");
        ui::screens().open("frmEntryACR", {{"IdNum", key}});
        auto* acr = qobject_cast<frmEntryACR*>(ui::screens().screen("frmEntryACR"));
        // Clears whatever the opening loaded, so row 1 is known to be empty and row 2 holds only
        // the typed text.
        child::of<GridEntry>(acr, "geDx")->ClearCells();
        child::of<GridEntry>(acr, "geDx")->setCellText(2, 1, "TYPED");
        child::of<GridEntry>(acr, "geDx")->setCellText(12, 2, codeInRow12);
        child::of<QLineEdit>(acr, "txtAdmDx")->setText("OLD");
        openDiagnosis(key, 1);
        QCOMPARE(child::of<QLineEdit>(acr, "txtAdmDx")->text(), QString("ADM"));
        QStringList gotDiagnoses, gotCodes;
        for (int r = 1; r <= 5; ++r) {
            gotDiagnoses << child::of<GridEntry>(acr, "geDx")->CellText(r, 1);
            gotCodes << child::of<GridEntry>(acr, "geDx")->CellText(r, 2);
        }
        QCOMPARE(gotDiagnoses, diagnoses);
        QCOMPARE(gotCodes, codes);
        QCOMPARE(child::of<GridEntry>(acr, "geDx")->CellText(12, 2), codeInRow12);

        // the next opener that does not ask for the hand-over only views
        child::of<GridEntry>(acr, "geDx")->ClearCells();
        // OptView is left out here, so a 1 remembered from the opening above would show up as
        // refilled cells.
        openDiagnosis(key);
        QCOMPARE(child::of<GridEntry>(acr, "geDx")->CellText(1, 1), QString());
        QCOMPARE(child::of<GridEntry>(acr, "geDx")->CellText(1, 2), QString());
    }

    // The entry screen's "&Medical Records Diagnosis": the records' admission diagnosis, trimmed, takes the
    // typed one's place before the viewer shows, an empty one included.
    void replacesTheTypedAdmissionDiagnosis_data() {
        QTest::addColumn<QString>("records");
        QTest::addColumn<QString>("shown");
        QTest::newRow("the records' diagnosis") << "  COUGH  "
                                                << "COUGH";
        QTest::newRow("an empty one empties the box") << ""
                                                      << "";
    }
    void replacesTheTypedAdmissionDiagnosis() {
        // This local hides the helper function of the same name, which is why the call below is
        // written ::records.
        QFETCH(QString, records);
        QFETCH(QString, shown);
        const QString key = entryclaims::storedInPatient();
        db::shared().execute("DELETE FROM Patient_Data.tbPatientHistory WHERE IDNum = ?", {key});
        ::records(key, 1, records, "FINAL DX");
        ui::screens().open("frmEntryACR", {{"IdNum", key}});
        auto* acr = qobject_cast<frmEntryACR*>(ui::screens().screen("frmEntryACR"));
        child::of<QTabWidget>(acr, "stMed")->setCurrentIndex(1);
        child::of<QLineEdit>(acr, "txtAdmDx")->setText("TYPED");
        // A click on a disabled button does nothing, so this check tells a disabled button apart
        // from a viewer that failed to open.
        QVERIFY(child::of<QPushButton>(acr, "cmdMedDiag")->isEnabled());
        QString whileShown;
        ui::screens().script("frmDiagnosis", [&](QWidget* w) {
            // Read while the viewer is up, which proves that the replacement happens before it
            // shows and not when it closes.
            whileShown = child::of<QLineEdit>(acr, "txtAdmDx")->text();
            child::of<QPushButton>(w, "cdmClose")->click();
        });
        child::of<QPushButton>(acr, "cmdMedDiag")->click();
        QCOMPARE(whileShown, shown);
        QCOMPARE(child::of<QLineEdit>(acr, "txtAdmDx")->text(), shown);
    }
};

class tst_ProceduresViewer : public QObject {
    Q_OBJECT
private slots:
    void init() {
        fixture::resetProgram();
        entry::registerScreens();
    }

    // Of the three written procedures only the first is shown, while the coded ones are listed one
    // to a line.
    void showsWrittenAndCodedProcedures() {
        for (int i = 1; i <= 3; ++i)
            fixture::insert("Patient_Data.tbPatientWrittenProcedure",
                            {{"IDNum", "2001B"}, {"Seq", i}, {"Procedures", QString("WRITTEN %1").arg(i)}});
        // The outer blanks of " APPENDECTOMY " are trimmed and the blank description is skipped,
        // so four rows give three lines.
        const QStringList descriptions = {" APPENDECTOMY ", "   ", "SUTURE", "DRESSING"};
        for (int i = 0; i < descriptions.size(); ++i)
            fixture::insert("Patient_Data.tbPatientICDProcedure",
                            {{"IDNum", "2001B"}, {"Seq", i + 1}, {"Description", descriptions[i]}});
        QString written, coded;
        ui::screens().script("frmProcedures", [&](QWidget* w) {
            auto* f = qobject_cast<frmProcedures*>(w);
            written = child::of<QPlainTextEdit>(f, "txtWrittenProc")->toPlainText();
            coded = child::of<QPlainTextEdit>(f, "txtICDProc")->toPlainText();
            child::of<QPushButton>(f, "cdmClose")->click();
        });
        ui::screens().open("frmProcedures", {{"IdNum", " 2001B "}});
        QCOMPARE(written, QString("WRITTEN 1"));
        QCOMPARE(coded, QString("APPENDECTOMY\nSUTURE\nDRESSING\n"));
        // The same script serves this second opening and overwrites both locals; had it not run,
        // they would still hold the first claim's text.
        ui::screens().open("frmProcedures", {{"IdNum", "9999"}});
        QCOMPARE(written, QString());
        QCOMPARE(coded, QString());
    }
};

PHIC_TEST(tst_MedTypePicker)
PHIC_TEST(tst_DiagnosisViewer)
PHIC_TEST(tst_ProceduresViewer)
#include "tst_RecordsViewers.moc"
