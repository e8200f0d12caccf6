// Loading a claim into the all-case-rates entry screen: layout, the four paths, the client variants,
// and that opening and closing writes nothing.
#include "Child.h"
#include "ComponentData.h"
#include "Connection.h"
#include "EntryClaims.h"
#include "EntryScreens.h"
#include "Fixture.h"
#include "Formats.h"
#include "Globals.h"
#include "GridEntry.h"
#include "ScreenHost.h"
#include "Scripted.h"
#include "StatementCount.h"
#include "TestMain.h"
#include "frmEntryACR.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>

namespace {

// The screen is opened by name with the claim's key as its IdNum parameter, then fetched back from
// the same shared host. qobject_cast gives null if nothing is open under that name or it is
// another type, and the tests use the result without a check, so a failed opening ends in a crash
// rather than a failed comparison.
frmEntryACR* open(const QString& key) {
    ui::screens().open(QStringLiteral("frmEntryACR"), {{QStringLiteral("IdNum"), key}});
    return qobject_cast<frmEntryACR*>(ui::screens().screen(QStringLiteral("frmEntryACR")));
}

/// The control's own enabled state (not its frame's).
bool ownEnabled(const QWidget* w) { return !w->testAttribute(Qt::WA_ForceDisabled); }

// Both ends are included, so 1 to 3 gives three cells. Row 0 holds the headings, which is why
// callers start at 1.
QStringList column(const GridEntry* grid, int col, int from, int to) {
    QStringList out;
    for (int r = from; r <= to; ++r) out << grid->CellText(r, col);
    return out;
}

// Column 0 holds the row labels and is left out, so the list has one entry fewer than the grid has
// columns: nine for the ten-column geDx. Expected lists must have exactly that length.
QStringList row(const GridEntry* grid, int r) {
    QStringList out;
    for (int c = 1; c < grid->ColumnCount(); ++c) out << grid->CellText(r, c);
    return out;
}

/// Every row of the claim tables the screen could write, as text.
QStringList claimRows() {
    // The result is a snapshot to be taken before and after an opening and compared as a whole. A
    // new table the screen writes to has to be added to the list below, or changes to it go
    // unnoticed.
    QStringList out;
    for (const char* table :
         {"Medicare.tbMedPatient", "Medicare.tbMedDoctors", "Medicare.tbMedDiagnosis", "Medicare.tbMedConfinementInfo",
          "Medicare.tbMedActual", "Medicare.tbMedClaim", "Medicare.tbMedMember", "Medicare.tbMedEmployer"}) {
        // A table name cannot be a bound parameter, so it is joined into the statement. The names
        // come only from the fixed list above.
        const db::Recordset rs = db::shared().query(QStringLiteral("SELECT * FROM ") + QLatin1String(table));
        for (const QVariantList& r : rs.rows()) {
            QStringList cells;
            for (const QVariant& v : r) cells << v.toString();
            // The table's name leads each line, so equal rows of two tables stay distinct. A Null
            // and an empty string both come out as an empty cell.
            out << QLatin1String(table) + QLatin1Char(':') + cells.join(QLatin1Char('|'));
        }
    }
    // The queries have no ORDER BY, so the database may return the rows in any order. Sorting
    // makes two snapshots equal whenever they hold the same rows, while duplicates still count.
    out.sort();
    return out;
}

}  // namespace

// Each private slot is a test, and a slot ending in _data supplies the rows for the test of the
// same name. The usual course is to insert or update rows through the fixtures, open the screen,
// and read its controls by name and, for control arrays, by index.
class tst_EntryLoad : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before every test and before each data row, so no row sees the settings
    // or claims of the one before. The reset comes first, and what follows builds on the fresh
    // state. The client name is one that has no special handling in clientVariants; a test for a
    // client overwrites it before opening.
    void init() {
        fixture::resetProgram();
        entry::registerScreens();
        entryclaims::memberTypes();
        g().ClientName = QStringLiteral("TEST");
    }

    // Row counts include the heading row: geCharges has 7 rows for its six labelled ones, and
    // geDoctors has 17 for four kinds of doctor at four ranks each.
    void layoutOfTheScreen() {
        frmEntryACR* w = open(entryclaims::storedInPatient());
        QCOMPARE(w->windowTitle(), QString("Medicare Data Entry"));
        QCOMPARE(child::of<QTabWidget>(w, "stMed")->count(), 6);
        QCOMPARE(child::of<QTabWidget>(w, "stMed")->tabText(5), QString("&6. Consent to APRs"));
        QCOMPARE(child::of<QTabWidget>(w, "stMed")->currentIndex(), 0);
        QCOMPARE(child::of<GridEntry>(w, "geDx")->RowCount(), 30);
        QCOMPARE(child::of<GridEntry>(w, "geDx")->ColumnCount(), 10);
        QCOMPARE(child::of<GridEntry>(w, "geDx")->ColumnWidth(1), 8000);
        // The numbering in column 0 stops at 25, although the grid has rows up to 29.
        QCOMPARE(child::of<GridEntry>(w, "geDx")->CellText(25, 0), QString("25"));
        QCOMPARE(child::of<GridEntry>(w, "geDx")->CellText(26, 0), QString());
        QVERIFY(!child::of<GridEntry>(w, "geDx")->isCellEditable(1, 6));
        QCOMPARE(child::of<GridEntry>(w, "geCharges")->RowCount(), 7);
        QCOMPARE(column(child::of<GridEntry>(w, "geCharges"), 0, 1, 6),
                 QStringList({"a. Room and Board", "b. Drugs & Medicines", "c. Xray/Lab/Others", "d. O.R. Fee",
                              "e. Meds bought & Lab performed outside hosp. during conf'nt", "TOTAL"}));
        // The widths are checked against each other and not as fixed numbers: the second column is
        // a seventh of the grid, and the first is 50 units wider.
        QCOMPARE(child::of<GridEntry>(w, "geCharges")->ColumnWidth(2),
                 child::of<GridEntry>(w, "geCharges")->Width() / 7);
        QCOMPARE(child::of<GridEntry>(w, "geCharges")->ColumnWidth(1),
                 child::of<GridEntry>(w, "geCharges")->ColumnWidth(2) + 50);
        // The frame is enabled first, so a disabled frame cannot be the reason a cell refuses
        // editing. What remains is the grid's own rule: the room and board amount can be typed,
        // the TOTAL row cannot.
        child::of<QWidget>(w, "frmMain", 2)->setEnabled(true);
        QVERIFY(child::of<GridEntry>(w, "geCharges")->isCellEditable(1, 1));
        QVERIFY(!child::of<GridEntry>(w, "geCharges")->isCellEditable(6, 1));
        QCOMPARE(child::of<GridEntry>(w, "geDoctors")->RowCount(), 17);
        QCOMPARE(column(child::of<GridEntry>(w, "geDoctors"), 0, 1, 4),
                 QStringList({"Physician 1", "Surgeon 1 ", "Cardiologist 1", "Anesthesiologist 1"}));
        // The labels repeat in groups of four, so a doctor's row is (rank - 1) * 4 plus the place
        // of the kind: physician 1, surgeon 2, cardiologist 3, anesthesiologist 4. The fourth
        // anesthesiologist is 3 * 4 + 4 = 16.
        QCOMPARE(child::of<GridEntry>(w, "geDoctors")->CellText(16, 0), QString("Anesthesiologist 4"));
        // The date performed column exists but has no width here; settingsVisibility checks it
        // when it is shown. The cells are filled all the same, as storedInPatientClaim reads them.
        QCOMPARE(child::of<GridEntry>(w, "geDoctors")->ColumnWidth(7), 0);
        QVERIFY(child::of<QGroupBox>(w, "fraWait")->isHidden());
        // isEnabled would also be false for a control inside a disabled frame. The helper looks at
        // the attribute that only an explicit setEnabled(false) on the control itself sets.
        QVERIFY(!ownEnabled(child::of<QLineEdit>(w, "txtConsentARName")));
        QCOMPARE(child::of<QComboBox>(w, "cmbType")->count(), 5);
    }

    // The stored in-patient path: the claim tables already hold this patient, and every part of
    // the screen is compared with those rows. Names and amounts end in digits set by the fixture,
    // so a value taken from the wrong row or column shows up.
    void storedInPatientClaim() {
        const QString key = entryclaims::storedInPatient();
        // Diagnosis 2 gets an operation and a laterality before the opening, so that the extra
        // columns of the diagnosis grid have something to show. The other diagnoses keep them
        // blank.
        db::shared().execute(
            QStringLiteral(
                "UPDATE Medicare.tbMedDiagnosis SET Laterality = 'B', RVSCode = '47562', "
                "RelatedOperation = 'LAP CHOLE', DateOfOperation = '03/02/2024' WHERE IDNum = ? AND DiagID = 2"),
            {key});
        frmEntryACR* w = open(key);
        QCOMPARE(child::of<QLineEdit>(w, "txtPatInfo", 0)->text(), key);
        QCOMPARE(child::of<QLineEdit>(w, "txtPatInfo", 1)->text(), QString("H-1"));
        QCOMPARE(child::of<QLineEdit>(w, "txtPatInfo", 2)->text(), QString("DELA CRUZ1"));
        QCOMPARE(child::of<QLineEdit>(w, "txtPatInfo", 8)->text(), QString("JUAN1"));
        QCOMPARE(child::of<QLineEdit>(w, "txtPatInfo", 7)->text(), QString("41"));
        QCOMPARE(child::of<QDateTimeEdit>(w, "dtpAdm")->date(), QDate(2024, 3, 1));
        QCOMPARE(child::of<QDateTimeEdit>(w, "dpAdmTime")->time(), QTime(8, 30));
        QCOMPARE(child::of<QDateTimeEdit>(w, "dtpDcr")->date(), QDate(2024, 3, 5));
        QCOMPARE(child::of<QDateTimeEdit>(w, "dpDcrTime")->time(), QTime(14, 45));
        // March 5 less March 1 gives 4. The stay also runs 6 hours 15 minutes past the fourth full
        // day, from 08:30 to 14:45, and that does not add a fifth.
        QCOMPARE(child::of<QLineEdit>(w, "txtDays")->text(), QString("4"));
        // An in-patient's dates are locked on the screen; storedOutPatientClaim shows that the
        // admission date of a visit can be changed.
        QVERIFY(!ownEnabled(child::of<QDateTimeEdit>(w, "dtpAdm")));
        QVERIFY(!ownEnabled(child::of<QDateTimeEdit>(w, "dtpDcr")));
        QVERIFY(child::of<QRadioButton>(w, "optPatFemale")->isChecked());
        QVERIFY(child::of<QRadioButton>(w, "optRel", 1)->isChecked());        // "S" spouse
        QVERIFY(child::of<QRadioButton>(w, "optCondition", 0)->isChecked());  // "D"
        QVERIFY(child::of<QRadioButton>(w, "optCase", 1)->isChecked());       // "I" = B
        QVERIFY(child::of<QRadioButton>(w, "optPTBYes")->isChecked());
        QCOMPARE(child::of<QComboBox>(w, "cmbType")->currentIndex(), 1);  // member type 2
        QCOMPARE(child::of<QLineEdit>(w, "txtMemNumber")->text(), QString("01-050000001-1"));
        QCOMPARE(child::of<QLineEdit>(w, "txtMember", 0)->text(), QString("DELA CRUZ1"));
        QCOMPARE(child::of<QLineEdit>(w, "txtMember", 7)->text(), QString("PEDRO1"));
        QCOMPARE(child::of<QLineEdit>(w, "txtEmplrNumber")->text(), QString("20-000001-3"));
        QCOMPARE(child::of<QLineEdit>(w, "txtMember", 5)->text(), QString("ACME TRADING 1"));
        QCOMPARE(child::of<QDateTimeEdit>(w, "dtpBday")->date(), QDate(1970, 1, 1));
        QCOMPARE(child::of<QLineEdit>(w, "txtAdmDx")->text(), QString("FEVER 1"));
        // diagnoses in their rows, the laterality loader's columns for row 2
        QCOMPARE(row(child::of<GridEntry>(w, "geDx"), 1),
                 QStringList({"PNEUMONIA 1", "J18.1", "", "", "", "", "", "", ""}));
        // Laterality B appears as an X in column 8, and columns 6 and 7 stay empty. The
        // operation's code, description and date fill columns 3 to 5.
        QCOMPARE(row(child::of<GridEntry>(w, "geDx"), 2),
                 QStringList({"HYPERTENSION 1", "I10", "47562", "LAP CHOLE", "03/02/2024", "", "", "X", ""}));
        // Row 3 stays blank although a further diagnosis is shown in row 4: diagnoses keep their
        // own rows and are not moved up to close a gap.
        QCOMPARE(row(child::of<GridEntry>(w, "geDx"), 3), QStringList(9, QString()));
        QCOMPARE(child::of<GridEntry>(w, "geDx")->CellText(4, 1), QString("DIABETES 1"));
        // saved computation; no outside row on the in-patient path
        QCOMPARE(row(child::of<GridEntry>(w, "geCharges"), 1), QStringList({"1234.50", "5.00", "9.00"}));
        QCOMPARE(row(child::of<GridEntry>(w, "geCharges"), 4), QStringList({"4.00", "8.00", "-12.00"}));
        QCOMPARE(row(child::of<GridEntry>(w, "geCharges"), 5), QStringList({"", "", ""}));
        // The totals take in the rows not compared here and respect signs. In the third column,
        // 9.00 and -12.00 leave 21.00 for rows 2 and 3 to reach 18.00, so the negative amount
        // lowers the total. The blank row 5 adds nothing.
        QCOMPARE(row(child::of<GridEntry>(w, "geCharges"), 6), QStringList({"1243.50", "26.00", "18.00"}));
        // doctors by kind and rank; amounts as plain numbers
        QCOMPARE(row(child::of<GridEntry>(w, "geDoctors"), 1),
                 QStringList({"D11", "DR. ONE", "5000.01", "3000.01", "2000.01", "DAILY VISIT", "03/02/2024"}));
        // Row 5 is Physician 2. Only the first five columns are compared; the date performed is
        // checked separately below. The first doctor's amounts show that the third one is not the
        // first less the second: 5000.01 less 3000.01 would be 2000.00, and the cell has 2000.01.
        QCOMPARE(row(child::of<GridEntry>(w, "geDoctors"), 5).mid(0, 5),
                 QStringList({"D21", "DR. TWO", "1000.01", "0.01", "1000.01"}));
        QCOMPARE(child::of<GridEntry>(w, "geDoctors")->CellText(5, 7),
                 QString());  // no date performed stored: an empty cell
        // Surgeon 1 is empty while a surgeon stands in row 6, Surgeon 2. The saved rank decides
        // the row, so a lone second surgeon is not moved up.
        QCOMPARE(row(child::of<GridEntry>(w, "geDoctors"), 2), QStringList(7, QString()));
        QCOMPARE(row(child::of<GridEntry>(w, "geDoctors"), 6).mid(0, 2), QStringList({"D31", "DR. THREE"}));
        QCOMPARE(child::of<GridEntry>(w, "geDoctors")->CellText(6, 7), QString("03/03/2024"));
        QCOMPARE(row(child::of<GridEntry>(w, "geDoctors"), 4).mid(0, 2), QStringList({"D41", "DR. FOUR"}));
        QCOMPARE(row(child::of<GridEntry>(w, "geDoctors"), 3), QStringList(7, QString()));
    }

    // The stored visit path. It differs from the in-patient one in what may be edited, since the
    // admission date and time and the condition are open, and in its charges, which come from the
    // breakdown and include the outside row.
    void storedOutPatientClaim() {
        frmEntryACR* w = open(entryclaims::storedOutPatient());
        QVERIFY(ownEnabled(child::of<QDateTimeEdit>(w, "dtpAdm")));
        QVERIFY(ownEnabled(child::of<QDateTimeEdit>(w, "dpAdmTime")));
        QVERIFY(ownEnabled(child::of<QGroupBox>(w, "fraCondition")));
        QVERIFY(child::of<QRadioButton>(w, "optCondition", 1)->isChecked());  // "E"
        QVERIFY(child::of<QRadioButton>(w, "optRel", 2)->isChecked());        // "C"
        QVERIFY(child::of<QRadioButton>(w, "optCase", 2)->isChecked());       // "C"
        QVERIFY(child::of<QRadioButton>(w, "optPTBNo")->isChecked());
        // As in layoutOfTheScreen, the frame is enabled so that only the cell's own rule can
        // refuse the edit. The same cell is editable for an in-patient.
        child::of<QWidget>(w, "frmMain", 2)->setEnabled(true);
        QVERIFY(!child::of<GridEntry>(w, "geCharges")->isCellEditable(1, 1));  // no room and board for a visit
        // the charge breakdown with its outside row: (100000 * (col + 1) + 1000 * cat + 55) * 2 + 2 centavos
        QCOMPARE(row(child::of<GridEntry>(w, "geCharges"), 1), QStringList({"2001.12", "4001.12", "6001.12"}));
        // The outside row is cat 4 in the formula above: (100000 + 4000 + 55) * 2 + 2 = 208112
        // centavos, shown as 2081.12. Row 1 is cat 0, giving 200112 and 2001.12.
        QCOMPARE(row(child::of<GridEntry>(w, "geCharges"), 5), QStringList({"2081.12", "4081.12", "6081.12"}));
        QCOMPARE(child::of<QLineEdit>(w, "txtAdmDx")->text(), QString("FEVER 2"));
        QCOMPARE(child::of<GridEntry>(w, "geDx")->CellText(4, 1), QString("DIABETES 2"));
    }

    // The new in-patient path: no claim is saved yet, so the screen is filled from the hospital's
    // own records. The fixture's argument is the patient's condition.
    void newInPatientClaim() {
        const QString key = entryclaims::newInPatient(QStringLiteral("4"));
        // The zip code row has to exist before the opening, because the address box takes its town
        // and province from it.
        fixture::zipCode(QStringLiteral("6000"), QStringLiteral("CEBU CITY"), QStringLiteral("CEBU"));
        // The blanks around the code check that it is trimmed before it reaches the grid. The RVS
        // code is there to show that this client does not display it.
        fixture::insert(QStringLiteral("Patient_Data.tbPatientDiagnosis"),
                        {{"IDNum", key}, {"Seq", 1}, {"ICDCode", " J18.9 "}, {"RVSCode", "99"}});
        fixture::insert(QStringLiteral("Patient_Data.tbPatientDiagnosis"),
                        {{"IDNum", key}, {"Seq", 2}, {"ICDCode", "J45"}});
        frmEntryACR* w = open(key);
        QCOMPARE(child::of<QLineEdit>(w, "txtPatInfo", 0)->text(), key);
        QCOMPARE(child::of<QLineEdit>(w, "txtPatInfo", 2)->text(), QString("SANTOS"));
        QCOMPARE(child::of<QLineEdit>(w, "txtPatInfo", 9)->text(), QString("LUZ"));
        QCOMPARE(child::of<QLineEdit>(w, "txtPatInfo", 6)->text(), QString("CEBU CITY, CEBU"));
        QCOMPARE(child::of<QDateTimeEdit>(w, "dtpAdm")->date(), QDate(2024, 4, 10));
        QCOMPARE(child::of<QDateTimeEdit>(w, "dpAdmTime")->time(), QTime(9, 15));
        QCOMPARE(child::of<QDateTimeEdit>(w, "dtpDcr")->date(), QDate(2024, 4, 13));
        QCOMPARE(child::of<QDateTimeEdit>(w, "dpDcrTime")->time(), QTime(10, 0));
        QVERIFY(!ownEnabled(child::of<QDateTimeEdit>(w, "dtpDcr")));
        // April 10 to April 13 gives 3, again with the later hour of discharge adding nothing.
        QCOMPARE(child::of<QLineEdit>(w, "txtDays")->text(), QString("3"));
        QVERIFY(child::of<QRadioButton>(w, "optPatFemale")->isChecked());
        QVERIFY(child::of<QRadioButton>(w, "optCondition", 1)->isChecked());  // condition "4": expired
        QVERIFY(child::of<QRadioButton>(w, "optCase", 0)->isChecked());       // no case type: A
        QVERIFY(child::of<QRadioButton>(w, "optPTBNo")->isChecked());
        // No relation to the member is chosen for the user on a new claim, so all four buttons
        // must be clear.
        for (QRadioButton* b : child::all<QRadioButton>(w, "optRel", 4)) QVERIFY(!b->isChecked());
        QCOMPARE(child::of<QLineEdit>(w, "txtAdmDx")->text(), QString("COUGH"));
        // the final diagnosis split, the coded diagnoses beside it
        QCOMPARE(column(child::of<GridEntry>(w, "geDx"), 1, 1, 3), QStringList({"PNEUMONIA", "ASTHMA", "GERD"}));
        // The coded diagnoses are set beside the split texts by position: the first code goes with
        // PNEUMONIA, the second with ASTHMA, and GERD, which has no third code, keeps an empty
        // cell.
        QCOMPARE(column(child::of<GridEntry>(w, "geDx"), 2, 1, 3), QStringList({"J18.9", "J45", ""}));
        // The split resizes the grid, which has 30 rows in the layout test. Three parts would need
        // four rows with the heading, but it does not go below 6; diagnosisSplit covers the larger
        // cases.
        QCOMPARE(child::of<GridEntry>(w, "geDx")->RowCount(), 6);
        QCOMPARE(child::of<GridEntry>(w, "geDx")->CellText(1, 3), QString());  // RVS columns only for KAJEL and TANOK
        // no saved computation: no amounts, totals still made
        QCOMPARE(row(child::of<GridEntry>(w, "geCharges"), 1), QStringList({"", "", ""}));
        QCOMPARE(row(child::of<GridEntry>(w, "geCharges"), 6), QStringList({"0.00", "0.00", "0.00"}));
        // no doctor list: the attending doctor
        QCOMPARE(row(child::of<GridEntry>(w, "geDoctors"), 1),
                 QStringList({"DOC-A", "DR. ATTENDING", "0.00", "", "0.00", "Daily Visit", ""}));
    }

    // The new visit path. The findings come from the out-patient history, and the admitting
    // diagnosis stays empty.
    void newOutPatientClaim() {
        const QString key = entryclaims::newOutPatient();
        fixture::insert(QStringLiteral("Patient_Data.tbOutPatientHistory"),
                        {{"IDNum", key}, {"Findings", "URTI"}, {"DiagnosisID1", "J06"}});
        frmEntryACR* w = open(key);
        QCOMPARE(child::of<QLineEdit>(w, "txtPatInfo", 2)->text(), QString("REYES"));
        QVERIFY(child::of<QRadioButton>(w, "optPatMale")->isChecked());
        // On a new visit the condition is preset to the first option and its frame is locked,
        // whereas a stored visit leaves the frame open.
        QVERIFY(!ownEnabled(child::of<QGroupBox>(w, "fraCondition")));
        QVERIFY(child::of<QRadioButton>(w, "optCondition", 0)->isChecked());
        QVERIFY(!ownEnabled(child::of<QDateTimeEdit>(w, "dtpDcr")));
        QVERIFY(ownEnabled(child::of<QDateTimeEdit>(w, "dtpAdm")));
        QCOMPARE(child::of<QLineEdit>(w, "txtAdmDx")->text(), QString());
        // The diagnosis ID is appended to the findings in parentheses, with no space between them.
        QCOMPARE(child::of<GridEntry>(w, "geDx")->CellText(1, 1), QString("URTI(J06)"));
        QCOMPARE(row(child::of<GridEntry>(w, "geDoctors"), 1),
                 QStringList(7, QString()));  // no list, no attending doctor for a visit
        QCOMPARE(child::of<QComboBox>(w, "cmbType")->currentIndex(), 0);
    }

    // A visit with a hemodialysis number needs no history row: the diagnosis, its code and the
    // admitting diagnosis are all filled with fixed texts. The visit is otherwise the same as in
    // newOutPatientClaim.
    void hemodialysisVisit() {
        const QString key = entryclaims::newOutPatient();
        db::shared().execute(QStringLiteral("UPDATE Patient_Data.tbOutPatient SET HemoNum = 'HD-7' WHERE IDNum = ?"),
                             {key});
        frmEntryACR* w = open(key);
        QCOMPARE(child::of<GridEntry>(w, "geDx")->CellText(1, 1), QString("ESRD ON HD"));
        QCOMPARE(child::of<GridEntry>(w, "geDx")->CellText(1, 2), QString("N-18.0"));
        QCOMPARE(child::of<QLineEdit>(w, "txtAdmDx")->text(), QString("ESRD ON HD"));
    }

    // Each row lists the doctor types in the order they are inserted and, at the same position,
    // the grid row expected for each. A 0 means that the doctor must not appear at all. The last
    // column is the number of messages the user gets.
    void newClaimDoctorPlacement_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("types");
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<int>("reported");
        QTest::newRow("physicians by rank") << "1002" << QStringList{"P", "P2", "P3"} << QList<int>{1, 5, 9} << 0;
        // A surgeon typed S2 with no S before it is left out without a message, unlike the fifth
        // physician below, who is reported.
        QTest::newRow("first surgeon typed S2: no row") << "1002" << QStringList{"S2"} << QList<int>{0} << 0;
        QTest::newRow("surgeons S, S2") << "1002" << QStringList{"S", "S2"} << QList<int>{2, 6} << 0;
        // Repeated P types take the next free physician row each time: 1, 5, 9, 13. With four
        // ranks in the grid, the fifth has nowhere to go, so it is skipped and one message is
        // shown.
        QTest::newRow("fifth physician reported")
            << "1002" << QStringList{"P", "P", "P", "P", "P"} << QList<int>{1, 5, 9, 13, 0} << 1;
        QTest::newRow("physicians by rank to the fourth")
            << "1002" << QStringList{"P", "P2", "P3", "P4"} << QList<int>{1, 5, 9, 13} << 0;
        QTest::newRow("anesthesiologists by rank")
            << "1002" << QStringList{"A", "A2", "A3", "A4"} << QList<int>{4, 8, 12, 16} << 0;
        QTest::newRow("cardiologists by rank")
            << "1002" << QStringList{"C", "C2", "C3", "C4"} << QList<int>{3, 7, 11, 15} << 0;
        // The number in the type decides here and not the count of doctors so far. C4 is the third
        // cardiologist inserted but goes to row 3 * 4 + 3 = 15, and row 11 is left empty.
        QTest::newRow("C4 after C2: the fourth row")
            << "1002" << QStringList{"C", "C2", "C4"} << QList<int>{3, 7, 15} << 0;
        // Visits follow other rules than confinements: the same lone S2 that gets no row for an
        // in-patient is placed as Physician 1.
        QTest::newRow("visit: S2 is a physician") << "2002B" << QStringList{"S2"} << QList<int>{1} << 0;
        // Two plain S entries on a visit take rows 2 and 6 in turn, so no rank is needed in the
        // type.
        QTest::newRow("visit: surgeons by position")
            << "2002B" << QStringList{"S", "S", "C"} << QList<int>{2, 6, 3} << 0;
    }
    void newClaimDoctorPlacement() {
        QFETCH(QString, key);
        QFETCH(QStringList, types);
        QFETCH(QList<int>, rows);
        QFETCH(int, reported);
        // The returned keys are not used, so the keys in the data table have to be the ones these
        // two fixtures create: 1002 for the in-patient and 2002B for the visit.
        key == QLatin1String("1002") ? entryclaims::newInPatient() : entryclaims::newOutPatient();
        // Every doctor gets a code of its own, DOC0, DOC1 and so on, so a cell can be traced back
        // to one entry even when the types repeat.
        for (int i = 0; i < types.size(); ++i) {
            const QString code = QStringLiteral("DOC%1").arg(i);
            fixture::doctor(code, QStringLiteral("DR. %1").arg(i));
            entryclaims::computedDoctor(key, code, types[i]);
        }
        frmEntryACR* w = open(key);
        for (int i = 0; i < types.size(); ++i) {
            const QString code = QStringLiteral("DOC%1").arg(i);
            if (rows[i] == 0) {
                // For a doctor that should be left out, the whole code column is searched, heading
                // row included, since it could have landed anywhere.
                for (int r = 0; r < child::of<GridEntry>(w, "geDoctors")->RowCount(); ++r)
                    QVERIFY(child::of<GridEntry>(w, "geDoctors")->CellText(r, 1) != code);
                continue;
            }
            QCOMPARE(child::of<GridEntry>(w, "geDoctors")->CellText(rows[i], 1), code);
            QCOMPARE(child::of<GridEntry>(w, "geDoctors")->CellText(rows[i], 3), QString("0.00"));
        }
        // Row 0 is the heading. A doctor without a place must not be written over it.
        QCOMPARE(child::of<GridEntry>(w, "geDoctors")->CellText(0, 1), QString("Code "));
        QCOMPARE(scripted::recorder().shown.size(), reported);
        // Only an in-patient with a physician in the first row has this text: the service followed
        // by the period from admission to discharge, taken from the fixture's dates.
        if (key == QLatin1String("1002") && rows[0] == 1)
            QCOMPARE(child::of<GridEntry>(w, "geDoctors")->CellText(1, 6),
                     QString("DAILY VISIT 04/10/2024-04/13/2024"));
    }

    // Which discharge date wins when the claim and the hospital both have one. A stored date
    // before the March 1 admission is not believed: 02/01/2024 gives way to the hospital's March
    // 5, while a later one, 03/07/2024, is kept. 01/01/1900 stands for an empty date, and then an
    // in-patient without a hospital discharge gets today's date and a visit gets its admission
    // date.
    void storedDischargeRules_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");  // tbMedPatient.DischargeText ("" = Null)
        QTest::addColumn<bool>("hospitalDischarge");
        QTest::addColumn<QDate>("shown");  // null: the server's date
        QTest::newRow("stored text = hospital's") << "1001"
                                                  << "03/05/2024 14:45:00" << true << QDate(2024, 3, 5);
        QTest::newRow("before the admission: hospital's") << "1001"
                                                          << "02/01/2024 10:00:00" << true << QDate(2024, 3, 5);
        QTest::newRow("before the admission, not discharged: today") << "1001"
                                                                     << "01/01/1900" << false << QDate();
        QTest::newRow("a later stored discharge") << "1001"
                                                  << "03/07/2024 09:00:00" << true << QDate(2024, 3, 7);
        QTest::newRow("visit, empty date: the admission") << "2001B"
                                                          << "01/01/1900" << false << QDate(2024, 3, 2);
    }
    void storedDischargeRules() {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(bool, hospitalDischarge);
        QFETCH(QDate, shown);
        key == QLatin1String("1001") ? entryclaims::storedInPatient() : entryclaims::storedOutPatient();
        // The text and the date column are both written from this one value, so they cannot
        // disagree and it does not matter which of them the loading reads.
        const QDateTime storedAt = dates::parse(stored);
        db::shared().execute(
            QStringLiteral("UPDATE Medicare.tbMedPatient SET DischargeText = ?, DcrDate = ? WHERE IDNum = ?"),
            {stored, dates::toDb(storedAt), key});
        // Without this the hospital's March 5 would still be found, and the fallback behind it
        // would never be reached.
        if (!hospitalDischarge)
            db::shared().execute(QStringLiteral("UPDATE Patient_Data.tbPatient SET DcrDate = NULL WHERE IDNum = ?"),
                                 {key});
        frmEntryACR* w = open(key);
        // An invalid date in the data stands for today. It is taken from the database server, as
        // the screen does, because the clock of the machine running the test may differ.
        QCOMPARE(child::of<QDateTimeEdit>(w, "dtpDcr")->date(),
                 shown.isValid() ? shown : db::shared().serverTime().date());
    }

    void storedVisitAtNoon() {
        const QString key = entryclaims::storedOutPatient();
        // The time is set to exactly 12:00, which the loading does not show as the admission time.
        // It falls back to 08:30 from the visit's record.
        db::shared().execute(QStringLiteral("UPDATE Medicare.tbMedPatient SET AdmDate = ? WHERE IDNum = ?"),
                             {QDateTime(QDate(2024, 3, 2), QTime(12, 0)), key});
        frmEntryACR* w = open(key);
        QCOMPARE(child::of<QDateTimeEdit>(w, "dpAdmTime")->time(), QTime(8, 30));  // the visit's own time
    }

    // Two independent rules share these rows. The stored number of days is used only if the
    // setting allows editing it and it is not 0; otherwise the 4 days from March 1 to March 5 are
    // shown. The member type selects the entry one below its number, so type 3 is index 2 and type
    // 1 is index 0.
    void storedDaysAndMemberType_data() {
        QTest::addColumn<bool>("editDays");
        QTest::addColumn<QVariant>("patientDays");
        QTest::addColumn<QString>("memberType");
        QTest::addColumn<QString>("days");
        QTest::addColumn<int>("typeIndex");
        QTest::addColumn<QString>("typeText");
        QTest::newRow("computed days, type 3") << false << QVariant(5) << "3"
                                               << "4" << 2 << "OWWA";
        QTest::newRow("stored days") << true << QVariant(5) << "3"
                                     << "5" << 2 << "OWWA";
        QTest::newRow("stored days 0: computed") << true << QVariant(0) << "1"
                                                 << "4" << 0 << "SSS";
        QTest::newRow("type 0 selects nothing") << false << QVariant() << "0"
                                                << "4" << -1 << "";
        QTest::newRow("blank type: NON-PHIC") << false << QVariant() << ""
                                              << "4" << -1 << "NON-PHIC";
    }
    void storedDaysAndMemberType() {
        QFETCH(bool, editDays);
        QFETCH(QVariant, patientDays);
        QFETCH(QString, memberType);
        QFETCH(QString, days);
        QFETCH(int, typeIndex);
        QFETCH(QString, typeText);
        // The setting has to be in place before the opening, because the days are filled while the
        // claim loads.
        g().IsAllowEditPatientDays = editDays;
        const QString key = entryclaims::storedInPatient();
        db::shared().execute(
            QStringLiteral("UPDATE Medicare.tbMedPatient SET PatientDays = ?, MemberType = ? WHERE IDNum = ?"),
            {patientDays, memberType, key});
        frmEntryACR* w = open(key);
        QCOMPARE(child::of<QLineEdit>(w, "txtDays")->text(), days);
        QCOMPARE(child::of<QComboBox>(w, "cmbType")->currentIndex(), typeIndex);
        // The index alone does not tell the last two cases apart: type 0 and a blank type both
        // give -1. With no entry selected, a combo box has a current text only if it is editable,
        // and here the blank type shows NON-PHIC.
        QCOMPARE(child::of<QComboBox>(w, "cmbType")->currentText(), typeText);
    }

    // In all four combinations the box follows the transmittal tag and not the stored flag, so a
    // claim marked as filed but not transmitted opens unticked.
    void filedFlag_data() {
        QTest::addColumn<int>("filed");
        QTest::addColumn<int>("transmitted");
        QTest::addColumn<bool>("ticked");
        QTest::newRow("filed, transmitted") << 1 << 1 << true;
        QTest::newRow("filed, not transmitted") << 1 << 0 << false;
        QTest::newRow("not filed, transmitted") << 0 << 1 << true;
        QTest::newRow("neither") << 0 << 0 << false;
    }
    void filedFlag() {
        QFETCH(int, filed);
        QFETCH(int, transmitted);
        QFETCH(bool, ticked);
        const QString key = entryclaims::storedInPatient();
        db::shared().execute(
            QStringLiteral("UPDATE Medicare.tbMedPatient SET isFiled = ?, TagTransmittal = ? WHERE IDNum = ?"),
            {filed, transmitted, key});
        // The snapshot is taken after the flags are set and before the opening, so it holds the
        // values the test chose.
        const QStringList before = claimRows();
        frmEntryACR* w = open(key);
        QCOMPARE(child::of<QCheckBox>(w, "chkFiled")->isChecked(), ticked);
        // isHidden tells whether the box itself was hidden. isVisible would also be false on a tab
        // page that is not in front.
        QCOMPARE(!child::of<QCheckBox>(w, "chkrefile")->isHidden(), transmitted == 1);
        // the loading's ticks are the box's clicks: the flag ends as the box shows it, nothing else written
        const auto storedFiled = [&] {
            // The flag is read from the table again at each call, so the same helper serves before
            // and after the click.
            return db::shared()
                .query(QStringLiteral("SELECT isFiled FROM Medicare.tbMedPatient WHERE IDNum = ?"), {key})
                .integer("isFiled");
        };
        QCOMPARE(storedFiled(), ticked ? 1 : 0);
        // Loading may have changed the flag: filed 1 with transmitted 0 ends as 0. It is put back
        // to its starting value so that the comparison of all rows finds any other write and not
        // this expected one.
        db::shared().execute(QStringLiteral("UPDATE Medicare.tbMedPatient SET isFiled = ? WHERE IDNum = ?"),
                             {filed, key});
        QCOMPARE(claimRows(), before);
        // the user's change is written
        child::of<QCheckBox>(w, "chkFiled")->click();
        // One click turns the box over, so the stored flag must now be the opposite of what the
        // opening left.
        QCOMPARE(storedFiled(), ticked ? 0 : 1);
    }

    // Both claims exist only in the hospital's records at this point. One snapshot covers the two
    // openings, so a row saved by either path, in any of the listed tables, makes the test fail.
    void openingNewClaimsWritesNothing() {
        entryclaims::newInPatient();
        entryclaims::newOutPatient();
        const QStringList before = claimRows();
        open(QStringLiteral("1002"));
        open(QStringLiteral("2002B"));
        QCOMPARE(claimRows(), before);
    }

    // what one opening of a stored claim needs is read once: each a round trip to a server
    void storedClaimReadsOnce_data() {
        // The text is a regular expression, which is why the dots and parentheses of the SQL are
        // escaped. The count is the number of statements that match it during one opening.
        QTest::addColumn<QString>("statement");
        QTest::addColumn<int>("count");
        QTest::newRow("the member and employer, by the claim store")
            << QStringLiteral("FROM Medicare\\.tbMedMember m LEFT OUTER JOIN") << 1;
        // the case-rate codes, illness code, member type, marks and consent: the claim's row read once
        QTest::newRow("the claim's row") << QStringLiteral("FROM Medicare\\.tbMedPatient WHERE IDNum") << 1;
        // the computing user, the saved codes, the payment options: once, beside the claim store's amounts
        QTest::newRow("the computation's row") << QStringLiteral("FROM Medicare\\.tbMedActual WHERE IDNum") << 2;
        QTest::newRow("the saved doctors read, not counted first") << QStringLiteral("COUNT\\(DocCode\\)") << 0;
        QTest::newRow("the member types, kept from the first opening")
            << QStringLiteral("FROM Medicare\\.tbMedType ORDER BY") << 0;
        QTest::newRow("the server's time") << QStringLiteral("\\bAS Now\\b") << 1;
        QTest::newRow("the package of the lists' one case-rate code")
            << QStringLiteral("FROM Medicare\\.tbmedpackage_New WHERE Status = 1 AND Code") << 1;
    }
    // The same claim is opened twice and only the second opening is counted. When an extra query
    // is added on purpose, the expected number in the data has to change with it.
    void storedClaimReadsOnce() {
        QFETCH(QString, statement);
        QFETCH(int, count);
        const QString key = entryclaims::storedInPatient();
        open(key);  // the first opening reads the member types
        // The counter is created after the first opening, so what is read once and then kept for
        // later openings does not show up in its list.
        statements::Counter counter(db::shared());
        if (!counter.available()) QSKIP("statements are counted on SQLite");
        open(key);
        const QStringList texts = counter.texts();
        const QRegularExpression pattern(statement);
        // The filter keeps each statement that matches, so a statement containing the pattern
        // twice still counts once.
        QCOMPARE(int(texts.filter(pattern).size()), count);
    }

    // The first claim fills every one of these fields, and the new visit has nothing for them. Any
    // value found here can therefore only be left over from the claim opened before.
    void nothingOfThePreviousClaimStays() {
        open(entryclaims::storedInPatient());
        frmEntryACR* w = open(entryclaims::newOutPatient());
        QCOMPARE(child::of<QLineEdit>(w, "txtMemNumber")->text(), QString());
        QCOMPARE(child::of<QLineEdit>(w, "txtMember", 7)->text(), QString());
        QCOMPARE(child::of<QLineEdit>(w, "txtEmplrNumber")->text(), QString());
        QCOMPARE(child::of<GridEntry>(w, "geDx")->CellText(1, 1), QString());
        QCOMPARE(child::of<GridEntry>(w, "geDoctors")->CellText(1, 1), QString());
        QCOMPARE(child::of<GridEntry>(w, "geCharges")->CellText(1, 1), QString());
        QCOMPARE(child::of<QLineEdit>(w, "txtICDFirst")->text(), QString());
        for (QRadioButton* b : child::all<QRadioButton>(w, "optRel", 4)) QVERIFY(!b->isChecked());
    }

    // Closing has to be confirmed. The script runs during the opening, while the screen is on
    // display, and is where w gets its value, so w may be used only after open has returned.
    void closeQuestion() {
        frmEntryACR* w = nullptr;
        // A failed QVERIFY in this lambda returns from the lambda only; the test function goes on,
        // but the failure is still recorded.
        ui::screens().script(QStringLiteral("frmEntryACR"), [&](QWidget* s) {
            w = qobject_cast<frmEntryACR*>(s);
            // The answer has to be queued before close, because the question is asked and answered
            // inside that call.
            scripted::recorder().answers.enqueue(false);
            s->close();
            QVERIFY(s->isVisible());  // "No" keeps it open
        });
        open(entryclaims::newOutPatient());
        // One question comes from the close call in the script, which is answered with No. The
        // other is asked after the script has returned, and that one lets the window close, as the
        // last check shows.
        QCOMPARE(scripted::recorder().asked.size(), 2);
        QCOMPARE(scripted::recorder().asked[0].text, QString("Are you sure to close this form?"));
        QCOMPARE(scripted::recorder().asked[0].title, QString("Medicare"));
        QVERIFY(!w->isVisible());
    }

    // How the saved codes of the confinement details turn into buttons and boxes. Every value is
    // stored under its own column, and the checks below name the index each one belongs to, so a
    // changed order of the controls on the form breaks this test.
    void confinementInformation() {
        const QString key = entryclaims::storedInPatient();
        fixture::insert(QStringLiteral("Medicare.tbMedConfinementInfo"),
                        {{"IDNum", key},
                         {"isPatientReferred", 1},
                         {"ReferredByHCIName", "CITY HOSPITAL"},
                         {"PatientDisposition", "T"},
                         {"AccomodationType", "P"},
                         {"isChemoProcedure", 1},
                         {"ChemoProcedureDates", "03-01-2024"},
                         {"ENewbornCareEP", "1"},
                         {"ENewbornCareIDON", "0"},
                         {"TBDotsPackge", "M"},
                         {"NTPCardNo", "NTP-9"},
                         {"NewbornCarePackge", "H"},
                         {"NewbornHearingScreeningTestRightEar", "R"},
                         {"LMPPackage", QDateTime(QDate(2023, 6, 1), QTime(0, 0))}});
        // The payment options and the outside totals are kept in the computation's row and not
        // with the confinement, so they are set separately.
        db::shared().execute(QStringLiteral("UPDATE Medicare.tbMedActual SET PaidBy = 'ABO', DocPaidBy = 'M', "
                                            "DrugsOutside = 150.5 WHERE IDNum = ?"),
                             {key});
        frmEntryACR* w = open(key);
        QVERIFY(child::of<QRadioButton>(w, "optReferred", 0)->isChecked());
        QCOMPARE(child::of<QLineEdit>(w, "txtReferredHCIName")->text(), QString("CITY HOSPITAL"));
        // Disposition T is the sixth option, index 5, and accommodation P is the first.
        QVERIFY(child::of<QRadioButton>(w, "optDisposition", 5)->isChecked());
        QVERIFY(child::of<QRadioButton>(w, "optAccomodation", 0)->isChecked());
        // The procedure's box and its dates share an index: the chemo procedure ticks box 6, and
        // its dates stand in text box 6. A procedure that was not stored leaves its box clear.
        QVERIFY(child::of<QCheckBox>(w, "chkProcedure", 6)->isChecked());
        QVERIFY(!child::of<QCheckBox>(w, "chkProcedure", 0)->isChecked());
        QCOMPARE(child::of<QLineEdit>(w, "txtProcedures", 6)->text(), QString("03-01-2024"));
        QVERIFY(child::of<QCheckBox>(w, "chkEssentialNBCare", 3)->isChecked());
        QVERIFY(!child::of<QCheckBox>(w, "chkEssentialNBCare", 0)->isChecked());
        QVERIFY(child::of<QRadioButton>(w, "optTBDots", 1)->isChecked());
        QVERIFY(ownEnabled(child::of<QLineEdit>(w, "txtNTPCardNo")));
        QCOMPARE(child::of<QLineEdit>(w, "txtNTPCardNo")->text(), QString("NTP-9"));
        // The newborn package code H sets the option and the check box of the same index.
        QVERIFY(child::of<QRadioButton>(w, "optNewbornCP", 2)->isChecked());
        QVERIFY(child::of<QCheckBox>(w, "chkNewbornCP", 2)->isChecked());
        QVERIFY(child::of<QCheckBox>(w, "chkNHSTRightEarR")->isChecked() &&
                !child::of<QCheckBox>(w, "chkNHSTRightEarP")->isChecked());
        // Nothing was stored for the left ear, so its box is unticked, yet it can be used.
        QVERIFY(ownEnabled(child::of<QCheckBox>(w, "chkNHSTLeftEarNP")) &&
                !child::of<QCheckBox>(w, "chkNHSTLeftEarNP")->isChecked());
        QCOMPARE(child::of<QDateTimeEdit>(w, "dpLMP")->date(), QDate(2023, 6, 1));
        // The three boxes are compared together, so ABO has to tick the third and leave the other
        // two clear.
        QCOMPARE(QList<bool>({child::of<QCheckBox>(w, "optPaidBy", 0)->isChecked(),
                              child::of<QCheckBox>(w, "optPaidBy", 1)->isChecked(),
                              child::of<QCheckBox>(w, "optPaidBy", 2)->isChecked()}),
                 QList<bool>({false, false, true}));
        QVERIFY(child::of<QCheckBox>(w, "optDocPaidBy", 0)->isChecked() &&
                !child::of<QCheckBox>(w, "optDocPaidBy", 2)->isChecked());
        // These totals are shown as plain numbers, 150.5 and 0, without the two decimals of the
        // grids.
        QCOMPARE(child::of<QLineEdit>(w, "txtTotalDrugs")->text(), QString("150.5"));
        QCOMPARE(child::of<QLineEdit>(w, "txtTotalLab")->text(), QString("0"));
    }

    void consentReason_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("option");
        QTest::newRow("I, as saved") << "I" << 0;
        QTest::newRow("P, older rows") << "P" << 0;
        QTest::newRow("others") << "O" << 1;
        QTest::newRow("none") << "" << 2;
    }
    void consentReason() {
        QFETCH(QString, code);
        QFETCH(int, option);
        const QString key = entryclaims::storedInPatient();
        // The description is stored with every code on purpose. The text box below must show it
        // for O only and stay empty for the others, even though the column is filled.
        db::shared().execute(
            QStringLiteral(
                "UPDATE Medicare.tbMedPatient SET AprReasonCode = ?, AprReasonDesc = 'ABROAD', AprRelCode = 'I', "
                "AprThumbmarkedBy = 'R', AprDateSigned = ? WHERE IDNum = ?"),
            {code, QDateTime(QDate(2024, 3, 6), QTime(0, 0)), key});
        frmEntryACR* w = open(key);
        QVERIFY(child::of<QRadioButton>(w, "optResonForSigning", option)->isChecked());
        QCOMPARE(child::of<QLineEdit>(w, "txtReasonforSigning")->text(),
                 code == QLatin1String("O") ? QString("ABROAD") : QString());
        // The relation, the thumbmark and the date signed do not depend on the reason, so they are
        // the same for all rows.
        QVERIFY(child::of<QRadioButton>(w, "optRepresentativeRel", 3)->isChecked());
        QVERIFY(child::of<QRadioButton>(w, "optThumbMark", 1)->isChecked());
        QCOMPARE(child::of<QDateTimeEdit>(w, "dtpConsentDateSigned")->date(), QDate(2024, 3, 6));
    }

    // Parts are separated by semicolons and trimmed. An empty part in the middle keeps its row, so
    // A;;B puts B in row 3, while the one after a final semicolon is dropped. The row count is the
    // number of parts plus the heading, but at least 6: seven parts give 8.
    void diagnosisSplit_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<int>("rowCount");
        QTest::newRow("three parts") << "A ; B;C" << QStringList{"A", "B", "C"} << 6;
        QTest::newRow("one part") << "A" << QStringList{"A"} << 6;
        QTest::newRow("seven parts") << "1;2;3;4;5;6;7" << QStringList{"1", "2", "3", "4", "5", "6", "7"} << 8;
        QTest::newRow("empty part between") << "A;;B" << QStringList{"A", "", "B"} << 6;
        QTest::newRow("ends with ;") << "A;B;" << QStringList{"A", "B"} << 6;
    }
    void diagnosisSplit() {
        QFETCH(QString, text);
        QFETCH(QStringList, cells);
        QFETCH(int, rowCount);
        // A new visit without history opens with an empty first diagnosis, so the cells compared
        // below come from the split.
        frmEntryACR* w = open(entryclaims::newOutPatient());
        w->LoadDiagnosticNew(text);
        // The method takes its argument by reference and uses it up, so the caller's string is
        // empty afterwards. Pass a copy if the text is still needed.
        QVERIFY(text.isEmpty());
        QCOMPARE(column(child::of<GridEntry>(w, "geDx"), 1, 1, int(cells.size())), cells);
        QCOMPARE(child::of<GridEntry>(w, "geDx")->RowCount(), rowCount);
    }

    // Thirty-five parts are more than the grid's 30 rows in the layout test. It has to grow to 36
    // with the heading, and the last part must not be lost.
    void splitGrowsTheGrid() {
        frmEntryACR* w = open(entryclaims::newOutPatient());
        QStringList parts;
        for (int i = 1; i <= 35; ++i) parts << QString::number(i);
        QString text = parts.join(';');
        w->LoadDiagnosticNew(text);
        QCOMPARE(child::of<GridEntry>(w, "geDx")->RowCount(), 36);
        QCOMPARE(column(child::of<GridEntry>(w, "geDx"), 1, 1, 35), parts);
    }

    // Here a code in parentheses moves to the second column. With both parentheses the text is cut
    // before the opening one and trimmed. With the closing one missing, the code is still found,
    // but the text depends on the position: a part followed by another keeps its parenthesis, and
    // the last part is cut and keeps the blank at its end.
    void splitWithCodes_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("codes");
        QTest::newRow("code in parentheses")
            << "PNEUMONIA (J18.9); GERD" << QStringList{"PNEUMONIA", "GERD"} << QStringList{"J18.9", ""};
        QTest::newRow("( without )") << "PNEUMONIA (J18; GERD" << QStringList{"PNEUMONIA (J18", "GERD"}
                                     << QStringList{"J18", ""};
        QTest::newRow("last part without )") << "GERD (K21" << QStringList{"GERD "} << QStringList{"K21"};
    }
    void splitWithCodes() {
        QFETCH(QString, text);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, codes);
        frmEntryACR* w = open(entryclaims::newOutPatient());
        // This is the split that takes codes out of the text; LoadDiagnosticNew, tested above,
        // leaves the text of each part whole.
        w->LoadDiagnostic(text);
        QCOMPARE(column(child::of<GridEntry>(w, "geDx"), 1, 1, int(texts.size())), texts);
        QCOMPARE(column(child::of<GridEntry>(w, "geDx"), 2, 1, int(codes.size())), codes);
    }

    // One row for each client name with its own behaviour, and one for a name without any. The
    // same patient is used for all, so each difference comes from the name alone.
    void clientVariants_data() {
        QTest::addColumn<QString>("client");
        QTest::newRow("ZUH") << "ZUH";
        QTest::newRow("RAVO") << "RAVO";
        QTest::newRow("ZEH") << "ZEH";
        QTest::newRow("KAJEL") << "KAJEL";
        QTest::newRow("TANOK") << "TANOK";
        QTest::newRow("JOT") << "JOT";
        QTest::newRow("XEB") << "XEB";
        QTest::newRow("VULK") << "VULK";
        QTest::newRow("other") << "TEST";
    }
    void clientVariants() {
        QFETCH(QString, client);
        // This replaces the name given in init and has to precede the opening.
        g().ClientName = client;
        const QString key = entryclaims::newInPatient();
        fixture::insert(QStringLiteral("Patient_Data.tbPatientDiagnosis"),
                        {{"IDNum", key}, {"Seq", 1}, {"ICDCode", "J18.9"}, {"RVSCode", "99"}});
        fixture::insert(QStringLiteral("Medicare.tbMedRVS"), {{"Node_Key", "99"}, {"Description", "CONSULT"}});
        // The diagnosis has its code, J11, in parentheses and differs from the coded J18.9
        // inserted above, so it is visible which of the two a client uses.
        db::shared().execute(
            QStringLiteral(
                "UPDATE Patient_Data.tbPatientHistory SET FinalDiagnosis = 'FLU (J11); GERD' WHERE IDNum = ?"),
            {key});
        frmEntryACR* w = open(key);
        QCOMPARE(!child::of<QGroupBox>(w, "fraTrans")->isHidden(), client == "ZUH");
        QCOMPARE(!child::of<QGroupBox>(w, "RAVO", 0)->isHidden() && !child::of<QGroupBox>(w, "RAVO", 1)->isHidden(),
                 client == "RAVO");
        // Only ZEH may change the admission time of a new in-patient.
        QCOMPARE(ownEnabled(child::of<QDateTimeEdit>(w, "dpAdmTime")), client == "ZEH");
        const bool rvs = client == "KAJEL" || client == "TANOK";
        // The procedure code and its description, looked up in the RVS table, are filled for two
        // clients only; for the others the columns stay empty although the data is there.
        QCOMPARE(child::of<GridEntry>(w, "geDx")->CellText(1, 3), rvs ? QString("99") : QString());
        QCOMPARE(child::of<GridEntry>(w, "geDx")->CellText(1, 4), rvs ? QString("CONSULT") : QString());
        // JOT gets no diagnosis text but still has the code in the next column. XEB has the
        // parentheses split off, and the rest keep FLU (J11) as it was typed.
        QCOMPARE(child::of<GridEntry>(w, "geDx")->CellText(1, 1), client == "JOT"   ? QString()
                                                                  : client == "XEB" ? QString("FLU")
                                                                                    : QString("FLU (J11)"));
        // For XEB the code found in the text, J11, takes the place of the coded diagnosis J18.9.
        QCOMPARE(child::of<GridEntry>(w, "geDx")->CellText(1, 2), client == "XEB" ? QString("J11") : QString("J18.9"));
        // No doctor list exists here, so this is the row of the attending doctor. XEB shows the
        // period of confinement in place of the words.
        QCOMPARE(child::of<GridEntry>(w, "geDoctors")->CellText(1, 6),
                 client == "XEB" ? QString("04/10/2024-04/13/2024") : QString("Daily Visit"));
        QCOMPARE(child::of<GridEntry>(w, "geCharges")->CellText(6, 0), QString("TOTAL"));  // no package chosen
        QCOMPARE(child::of<QDateTimeEdit>(w, "dtpConsentDateSigned")->date(),
                 client == "TANOK" ? QDate(1900, 1, 1) : QDate(1900, 1, 1));
    }

    // A saved case-rate code brings its package back when the claim is opened. The package row
    // must be active and carry the same code, J18.9, as the one stored with the computation.
    void zuhCategoryAndPackageLabel() {
        g().ClientName = QStringLiteral("ZUH");
        const QString key = entryclaims::storedInPatient();
        fixture::insert(QStringLiteral("Medicare.tbmedpackage_New"), {{"PackageID", "7"},
                                                                      {"Code", "J18.9"},
                                                                      {"Package", "PNEUMONIA"},
                                                                      {"Amount", 15000},
                                                                      {"PF", 4500},
                                                                      {"Status", 1},
                                                                      {"isACR", 1}});
        db::shared().execute(QStringLiteral("UPDATE Medicare.tbMedActual SET FirstICDRVS = 'J18.9' WHERE IDNum = ?"),
                             {key});
        db::shared().execute(
            QStringLiteral("UPDATE Medicare.tbMedPatient SET TransMemberType = 'I', MemberType = '1' WHERE IDNum = ?"),
            {key});
        frmEntryACR* w = open(key);
        // The package name and its ID stand in two lists that have to select together. No second
        // code was saved, so the second list selects nothing.
        QCOMPARE(child::of<QComboBox>(w, "cmbpackage", 0)->currentText(), QString("PNEUMONIA"));
        QCOMPARE(child::of<QComboBox>(w, "cmbPackageID", 0)->currentText(), QString("7"));
        QCOMPARE(child::of<QComboBox>(w, "cmbpackage", 1)->currentIndex(), -1);
        // With a package chosen, the last row of the charges is labelled as the benefit; without
        // one it reads TOTAL, as clientVariants checks.
        QCOMPARE(child::of<GridEntry>(w, "geCharges")->CellText(6, 0), QString("Benefit Package"));
        QCOMPARE(child::of<QLineEdit>(w, "txtICDFirst")->text(), QString("J18.9"));
        QVERIFY(!child::of<QGroupBox>(w, "fraTrans")->isHidden());
        QCOMPARE(child::of<QGroupBox>(w, "fraTrans")->title(), QString("SSS - Transmittal Category"));
        QVERIFY(child::of<QRadioButton>(w, "optOptions", 2)->isChecked());
        QCOMPARE(child::of<QRadioButton>(w, "optOptions", 2)->text(), QString("Self Employed"));
    }

    // The settings are global and are read as the screen loads, so they are all set before it
    // opens.
    void settingsVisibility() {
        g().IsAllowShowPerformedDate = true;
        g().ActivatePhase1_2 = true;
        g().isAllowCashMeds = false;
        g().EnablePBEF = true;
        // This is the same day as the fixture's admission, the edge of the rule: the PBEF frame
        // must already be shown on the first day and not only after it.
        g().isPBEFImplementationDate = QDate(2024, 3, 1);
        const QString key = entryclaims::storedInPatient();
        db::shared().execute(QStringLiteral("UPDATE Medicare.tbMedPatient SET isPBEF = 2 WHERE IDNum = ?"), {key});
        frmEntryACR* w = open(key);
        QVERIFY(child::of<QCheckBox>(w, "chkprintTrackingNumberForm2")->isChecked());
        QVERIFY(!ownEnabled(child::of<QCheckBox>(w, "chkprintTrackingNumberForm2")));
        QVERIFY(child::of<QPushButton>(w, "cmdPrintClaim")->isHidden());
        QVERIFY(!child::of<QPushButton>(w, "cmdChkMDR")->isHidden());
        QVERIFY(child::of<QCheckBox>(w, "chkCashMeds")->isHidden());
        // The position is given in twips, the unit of the form's layout, and converted to pixels
        // for the comparison.
        QCOMPARE(child::of<QRadioButton>(w, "optPTBNo")->y(), twips::toPixels(370));
        QVERIFY(!child::of<QGroupBox>(w, "FramePBEF")->isHidden());  // admitted on the implementation date
        QVERIFY(child::of<QRadioButton>(w, "OptNone")->isChecked());
        // With the performed date allowed, the column that has no width in layoutOfTheScreen is
        // twice as wide as the code column and, once its frame is enabled, can be edited.
        QCOMPARE(child::of<GridEntry>(w, "geDoctors")->ColumnWidth(7),
                 2 * child::of<GridEntry>(w, "geDoctors")->ColumnWidth(1));
        child::of<QWidget>(w, "frmMain", 3)->setEnabled(true);
        QVERIFY(child::of<GridEntry>(w, "geDoctors")->isCellEditable(1, 7));
    }

    // Escape goes through the same question as closing. The answers are queued one before each key
    // press: No keeps the screen, Yes closes it.
    void escapeAsksBeforeClosing() {
        ui::screens().script(QStringLiteral("frmEntryACR"), [](QWidget* s) {
            scripted::recorder().answers.enqueue(false);
            QTest::keyClick(s, Qt::Key_Escape);
            QVERIFY(s->isVisible());
            scripted::recorder().answers.enqueue(true);
            QTest::keyClick(s, Qt::Key_Escape);
            QVERIFY(!s->isVisible());
        });
        open(entryclaims::newOutPatient());
        // The screen is already closed when the script ends, so nothing further is asked, whereas
        // closeQuestion gets its second question only after the script.
        QCOMPARE(scripted::recorder().asked.size(), 2);
    }

    // The period shown for XEB needs an end even when the patient is still confined. Without a
    // discharge date it runs to the server's current date, and the discharge box shows the same
    // day.
    void xebAttendingNotDischarged() {
        g().ClientName = QStringLiteral("XEB");
        const QString key = entryclaims::newInPatient();
        db::shared().execute(QStringLiteral("UPDATE Patient_Data.tbPatient SET DcrDate = NULL WHERE IDNum = ?"), {key});
        frmEntryACR* w = open(key);
        QCOMPARE(child::of<GridEntry>(w, "geDoctors")->CellText(1, 6),
                 QString("04/10/2024-") + dates::text(db::shared().serverTime().date()));
        QCOMPARE(child::of<QDateTimeEdit>(w, "dtpDcr")->date(), db::shared().serverTime().date());
    }
};

// The class is declared in a source file, so its meta-object code has to be included below;
// without it the Q_OBJECT members would be undefined at link time.
PHIC_TEST(tst_EntryLoad)
#include "tst_EntryLoad.moc"
