// The new-format entry screen: its layout, loading a stored and a new claim (writing nothing), the
// doctors' placement, the hemodialysis default, the gate of a save and a print, the admitting type.
#include "Child.h"
#include "ComponentData.h"
#include "Connection.h"
#include "EntryClaims.h"
#include "EntryScreens.h"
#include "Fixture.h"
#include "Globals.h"
#include "GridEntry.h"
#include "Kit.h"
#include "ScreenHost.h"
#include "Scripted.h"
#include "TestMain.h"
#include "frmEntry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {

// Opens the screen through the screen host, handing over the claim key as IdNum, then looks the
// opened screen up by name. The result is null if the host holds no frmEntry under that name, and
// the tests use the pointer without checking it.
frmEntry* open(const QString& key) {
    ui::screens().open(QStringLiteral("frmEntry"), {{QStringLiteral("IdNum"), key}});
    return qobject_cast<frmEntry*>(ui::screens().screen(QStringLiteral("frmEntry")));
}

// For tests that work the screen and close it themselves. The script must be registered before
// open(), since the host hands it the widget. It holds fn by reference, and the callers' lambdas
// capture their locals the same way, so it has to run before drive returns.
void drive(const QString& key, const std::function<void(frmEntry*)>& fn) {
    ui::screens().script(QStringLiteral("frmEntry"), [&](QWidget* s) { fn(qobject_cast<frmEntry*>(s)); });
    ui::screens().open(QStringLiteral("frmEntry"), {{QStringLiteral("IdNum"), key}});
}

// Qt sets WA_ForceDisabled on a widget that was itself disabled, while isEnabled() is also false
// when only a parent is disabled. Testing the attribute shows the control's own state even inside
// a disabled tab or frame.
bool ownEnabled(const QWidget* w) { return !w->testAttribute(Qt::WA_ForceDisabled); }

// Starts at column 1 because column 0 holds the row captions, so the list is one shorter than
// ColumnCount(): the three-column geDx gives two texts.
QStringList row(const GridEntry* grid, int r) {
    QStringList out;
    for (int c = 1; c < grid->ColumnCount(); ++c) out << grid->CellText(r, c);
    return out;
}

// Both ends are included: from 1 to 3 gives three texts.
QStringList column(const GridEntry* grid, int col, int from, int to) {
    QStringList out;
    for (int r = from; r <= to; ++r) out << grid->CellText(r, col);
    return out;
}

/// Every row of the claim tables the screen could write, as text.
QStringList claimRows() {
    QStringList out;
    for (const char* table : {"Medicare.tbMedPatient", "Medicare.tbMedDoctors", "Medicare.tbMedDiagnosis",
                              "Medicare.tbMedActual", "Medicare.tbMedClaim", "Medicare.tbMedMember",
                              "Medicare.tbMedEmployer", "Patient_Data.tbPatient", "Patient_Data.tbOutPatient"}) {
        // A table name cannot be bound as a query parameter, so it is joined into the text; the
        // names come only from the fixed list above.
        const db::Recordset rs = db::shared().query(QStringLiteral("SELECT * FROM ") + QLatin1String(table));
        for (const QVariantList& r : rs.rows()) {
            QStringList cells;
            for (const QVariant& v : r) cells << v.toString();
            // The table name leads each line, so equal cells in two tables still give different
            // lines.
            out << QLatin1String(table) + QLatin1Char(':') + cells.join(QLatin1Char('|'));
        }
    }
    // The queries have no ORDER BY, so the database may return rows in any order. Sorting makes
    // two snapshots comparable; repeated rows are kept, so an added duplicate shows too.
    out.sort();
    return out;
}

// Reads the table directly, so a test sees what was written and not what the screen displays.
QString medicareType(const QString& key) {
    return db::shared()
        .query(QStringLiteral("SELECT MedicareType FROM Patient_Data.tbPatient WHERE IDNum = ?"), {key})
        .text(QStringLiteral("MedicareType"));
}

}  // namespace

// Qt Test runs the private slots as tests, with init() before each one and again before each data
// row. A slot ending in _data supplies the rows that its namesake reads with QFETCH.
class tst_EntryNewFormat : public QObject {
    Q_OBJECT
private slots:
    // The reset comes first, so that the screens, the session and the client name are set on a
    // fresh program. Client TEST is the default the expectations rest on; visitFindingsByClient
    // replaces it before it opens the screen.
    void init() {
        fixture::resetProgram();
        entry::registerScreens();
        entryclaims::clerkSession();
        g().ClientName = QStringLiteral("TEST");
    }

    void layoutOfTheScreen() {
        frmEntry* w = open(entryclaims::storedInPatient());
        QCOMPARE(w->windowTitle(), QString("Medicare Data Entry"));
        QCOMPARE(child::of<QTabWidget>(w, "stMed")->count(), 4);
        QCOMPARE(child::of<QTabWidget>(w, "stMed")->tabText(3), QString("&4. Doctors"));
        QCOMPARE(child::of<GridEntry>(w, "geDx")->ColumnCount(), 3);
        QCOMPARE(child::of<GridEntry>(w, "geDx")->RowCount(), 30);
        // The numbering stops at 25 although the grid has 30 rows, so the rows from 26 on carry no
        // number.
        QCOMPARE(child::of<GridEntry>(w, "geDx")->CellText(25, 0), QString("25"));
        QCOMPARE(child::of<GridEntry>(w, "geDx")->CellText(26, 0), QString());
        QCOMPARE(child::of<GridEntry>(w, "geDoctors")->RowCount(), 17);
        // The blank at the end belongs to the caption, here and in the other captions of this
        // grid; without it the comparison fails.
        QCOMPARE(child::of<GridEntry>(w, "geDoctors")->CellText(0, 4), QString("Medicare "));
        QCOMPARE(child::of<GridEntry>(w, "geDoctors")->CellText(2, 0), QString("Surgeon 1 "));
        QCOMPARE(child::of<GridEntry>(w, "geCharges")->CellText(6, 0), QString("TOTAL"));
        // The casts give the braced list a single element type. isHidden() is used because it is
        // true only for a widget that was itself hidden, whereas isVisible() would also be false
        // for one on a tab page not in front. The message names the widget that fails.
        for (QWidget* hidden : {static_cast<QWidget*>(child::of<QGroupBox>(w, "fraPrint")),
                                static_cast<QWidget*>(child::of<QGroupBox>(w, "fraWait")),
                                static_cast<QWidget*>(child::of<QGroupBox>(w, "fraTrans")),
                                static_cast<QWidget*>(child::of<QGroupBox>(w, "fraPayTo")),
                                static_cast<QWidget*>(child::of<QGroupBox>(w, "fraPayService")),
                                static_cast<QWidget*>(child::of<QPushButton>(w, "cmdChkMDR")),
                                static_cast<QWidget*>(child::of<QLabel>(w, "lblTrackingNumber"))})
            QVERIFY2(hidden->isHidden(), qPrintable(hidden->objectName()));
        QVERIFY(child::of<QRadioButton>(w, "OptPrint", 1)->isChecked());
        QVERIFY(child::of<QRadioButton>(w, "optHemo", 0)->isChecked());
        QVERIFY(child::of<QCheckBox>(w, "chkHideDoctor")->isChecked());
        QCOMPARE(child::of<QComboBox>(w, "cmbType")->count(), 5);
    }

    void storedInPatientClaim() {
        const QString key = entryclaims::storedInPatient();
        frmEntry* w = open(key);
        QCOMPARE(child::of<QLineEdit>(w, "txtPatInfo", 0)->text(), key);
        QCOMPARE(child::of<QLineEdit>(w, "txtPatInfo", 2)->text(), QString("DELA CRUZ1"));
        QCOMPARE(child::of<QDateTimeEdit>(w, "dtpAdm")->date(), QDate(2024, 3, 1));
        QCOMPARE(child::of<QDateTimeEdit>(w, "dpAdmTime")->time(), QTime(8, 30));
        QCOMPARE(child::of<QDateTimeEdit>(w, "dtpDcr")->date(), QDate(2024, 3, 5));
        QCOMPARE(child::of<QDateTimeEdit>(w, "dpDcrTime")->time(), QTime(14, 45));
        // 1 March to 5 March counts as 4 days: the hours from 08:30 to 14:45 add no further day.
        QCOMPARE(child::of<QLineEdit>(w, "txtDays")->text(), QString("4"));
        // A stored in-patient claim has these fields locked one by one, hence ownEnabled; on the
        // out-patient claim further down the admission date is open.
        QVERIFY(!ownEnabled(child::of<QDateTimeEdit>(w, "dtpAdm")));
        QVERIFY(!ownEnabled(child::of<QDateTimeEdit>(w, "dtpDcr")));
        QVERIFY(!ownEnabled(child::of<QDateTimeEdit>(w, "dpDcrTime")));
        QVERIFY(child::of<QRadioButton>(w, "optPatFemale")->isChecked());
        QVERIFY(child::of<QRadioButton>(w, "optRel", 1)->isChecked());
        QVERIFY(child::of<QRadioButton>(w, "optCondition", 0)->isChecked());
        QVERIFY(child::of<QRadioButton>(w, "optCase", 1)->isChecked());
        QVERIFY(child::of<QRadioButton>(w, "optPTBYes")->isChecked());
        QCOMPARE(child::of<QComboBox>(w, "cmbType")->currentIndex(), 1);
        QCOMPARE(child::of<QLineEdit>(w, "txtMemNumber")->text(), QString("01-050000001-1"));
        QCOMPARE(child::of<QLineEdit>(w, "txtEmplrNumber")->text(), QString("20-000001-3"));
        QCOMPARE(child::of<QLineEdit>(w, "txtAdmDx")->text(), QString("FEVER 1"));
        QCOMPARE(row(child::of<GridEntry>(w, "geDx"), 1), QStringList({"PNEUMONIA 1", "J18.1"}));
        QCOMPARE(child::of<GridEntry>(w, "geDx")->CellText(4, 1), QString("DIABETES 1"));
        // the stored breakdown, rows 1 to 5, whole amounts with two decimals
        QCOMPARE(row(child::of<GridEntry>(w, "geCharges"), 1), QStringList({"1000.56", "2000.56", "3000.56"}));
        // Row 5 stands 40.00 above row 1 in every column (1000.56 against 1040.56), so amounts
        // loaded into the wrong row would fail here.
        QCOMPARE(row(child::of<GridEntry>(w, "geCharges"), 5), QStringList({"1040.56", "2040.56", "3040.56"}));
        // the stored doctors by kind and rank, fees as plain numbers
        QCOMPARE(row(child::of<GridEntry>(w, "geDoctors"), 1).mid(0, 5),
                 QStringList({"D11", "DR. ONE", "5000.01", "3000.01", "2000.01"}));
        QCOMPARE(row(child::of<GridEntry>(w, "geDoctors"), 6).mid(0, 2), QStringList({"D31", "DR. THREE"}));
        QCOMPARE(row(child::of<GridEntry>(w, "geDoctors"), 4).mid(0, 2), QStringList({"D41", "DR. FOUR"}));
    }

    void storedClaimWithoutBreakdown() {
        const QString key = entryclaims::storedInPatient();
        // Only the breakdown is removed, and before opening, as loading happens then. The claim's
        // other tables stay filled, so the screen must still take it as stored and find the
        // amounts elsewhere.
        db::shared().execute(QStringLiteral("DELETE FROM Medicare.tbMedClaim WHERE IDNum = ?"), {key});
        frmEntry* w = open(key);
        QCOMPARE(child::of<QLineEdit>(w, "txtPatInfo", 2)->text(), QString("DELA CRUZ1"));  // still the stored claim
        // the saved computation, rows 1 to 4; row 5 as set up; the totals
        QCOMPARE(row(child::of<GridEntry>(w, "geCharges"), 1), QStringList({"1234.50", "5.00", "9.00"}));
        QCOMPARE(row(child::of<GridEntry>(w, "geCharges"), 5), QStringList({"", "", ""}));
        // The TOTAL row. 1243.50 is not a slip for the 1234.50 of row 1: it is 9.00 higher. Row 5
        // is blank, yet the totals are still shown.
        QCOMPARE(row(child::of<GridEntry>(w, "geCharges"), 6), QStringList({"1243.50", "26.00", "18.00"}));
    }

    void storedOutPatientClaim() {
        frmEntry* w = open(entryclaims::storedOutPatient());
        QVERIFY(ownEnabled(child::of<QDateTimeEdit>(w, "dtpAdm")));
        QVERIFY(ownEnabled(child::of<QDateTimeEdit>(w, "dpAdmTime")));
        QVERIFY(!ownEnabled(child::of<QDateTimeEdit>(w, "dpDcrTime")));  // client TEST
        QVERIFY(ownEnabled(child::of<QGroupBox>(w, "fraCondition")));
        QVERIFY(child::of<QRadioButton>(w, "optCondition", 1)->isChecked());
        // Enabled first, so that the refusal checked next cannot be put down to a disabled
        // frmMain.
        child::of<QWidget>(w, "frmMain", 2)->setEnabled(true);
        QVERIFY(!child::of<GridEntry>(w, "geCharges")->isCellEditable(1, 1));  // no room and board for a visit
        QCOMPARE(row(child::of<GridEntry>(w, "geCharges"), 1), QStringList({"2001.12", "4001.12", "6001.12"}));
        // The out-patient claim has its own amounts, with row 5 at 80.00 above row 1, so they
        // cannot be mistaken for those of the in-patient claim.
        QCOMPARE(row(child::of<GridEntry>(w, "geCharges"), 5), QStringList({"2081.12", "4081.12", "6081.12"}));
        QCOMPARE(child::of<QLineEdit>(w, "txtAdmDx")->text(), QString("FEVER 2"));
    }

    void newInPatientClaim() {
        const QString key = entryclaims::newInPatient(QStringLiteral("4"));
        // The code is stored with blanks around it on purpose: the grid must show J18.9. Only Seq
        // 1 exists, so the second diagnosis gets a name but an empty code.
        fixture::insert(QStringLiteral("Patient_Data.tbPatientDiagnosis"),
                        {{"IDNum", key}, {"Seq", 1}, {"ICDCode", " J18.9 "}, {"RVSCode", "99"}});
        frmEntry* w = open(key);
        QCOMPARE(child::of<QLineEdit>(w, "txtPatInfo", 2)->text(), QString("SANTOS"));
        QCOMPARE(child::of<QDateTimeEdit>(w, "dtpDcr")->date(), QDate(2024, 4, 13));
        QCOMPARE(child::of<QDateTimeEdit>(w, "dpDcrTime")->time(), QTime(10, 0));
        QCOMPARE(child::of<QLineEdit>(w, "txtDays")->text(), QString("3"));
        QVERIFY(child::of<QRadioButton>(w, "optCondition", 1)->isChecked());  // condition "4": expired
        QVERIFY(child::of<QRadioButton>(w, "optCase", 0)->isChecked());       // no computation: case A
        QVERIFY(child::of<QRadioButton>(w, "optPTBNo")->isChecked());
        // A new claim has no relation to the member yet, so none of the four buttons may be
        // preselected.
        for (QRadioButton* b : child::all<QRadioButton>(w, "optRel", 4)) QVERIFY(!b->isChecked());
        QCOMPARE(child::of<QLineEdit>(w, "txtAdmDx")->text().trimmed(), QString("COUGH"));
        QCOMPARE(column(child::of<GridEntry>(w, "geDx"), 1, 1, 3), QStringList({"PNEUMONIA", "ASTHMA", "GERD"}));
        QCOMPARE(column(child::of<GridEntry>(w, "geDx"), 2, 1, 2), QStringList({"J18.9", ""}));
        // A new claim starts with 6 diagnosis rows, where the stored claim in layoutOfTheScreen
        // has 30.
        QCOMPARE(child::of<GridEntry>(w, "geDx")->RowCount(), 6);
        // With no computation the totals read 0.00 and are not left blank.
        QCOMPARE(row(child::of<GridEntry>(w, "geCharges"), 6), QStringList({"0.00", "0.00", "0.00"}));
        // no doctor list: the attending doctor, his whole fee the patient's
        QCOMPARE(row(child::of<GridEntry>(w, "geDoctors"), 1),
                 QStringList({"DOC-A", "DR. ATTENDING", "0.00", "", "0.00", "Daily Visit", ""}));
    }

    // The flag works the other way round from its name: N in isPTB checks the Yes button and Y
    // does not. caseIndex is the button's place in optCase, from 0 for case A, so C gives 2 and D
    // gives 3.
    void ptbAndCaseFromTheComputation_data() {
        QTest::addColumn<QString>("isPTB");
        QTest::addColumn<QString>("caseType");
        QTest::addColumn<bool>("ptbYes");
        QTest::addColumn<int>("caseIndex");
        QTest::newRow("N selects Yes") << "N"
                                       << "C" << true << 2;
        QTest::newRow("Y selects No") << "Y"
                                      << "D" << false << 3;
        QTest::newRow("no flag: No, no case: A") << ""
                                                 << "" << false << 0;
    }
    void ptbAndCaseFromTheComputation() {
        QFETCH(QString, isPTB);
        QFETCH(QString, caseType);
        QFETCH(bool, ptbYes);
        QFETCH(int, caseIndex);
        const QString key = entryclaims::newInPatient();
        // An empty test value becomes an invalid QVariant, which is stored as NULL. The last data
        // row therefore has a computation whose two fields are null, unlike newInPatientClaim,
        // where there is no computation at all.
        fixture::insert(QStringLiteral("Medicare.tbMedActual"),
                        {{"IDNum", key},
                         {"CaseType", caseType.isEmpty() ? QVariant() : QVariant(caseType)},
                         {"isPTB", isPTB.isEmpty() ? QVariant() : QVariant(isPTB)}});
        frmEntry* w = open(key);
        QCOMPARE(child::of<QRadioButton>(w, "optPTBYes")->isChecked(), ptbYes);
        QVERIFY(child::of<QRadioButton>(w, "optCase", caseIndex)->isChecked());
    }

    void hemodialysisDefault() {
        const QString key = entryclaims::newOutPatient();
        // The hemodialysis number is what brings in the default, and it has to be there before the
        // screen loads.
        db::shared().execute(QStringLiteral("UPDATE Patient_Data.tbOutPatient SET HemoNum = 'HD-7' WHERE IDNum = ?"),
                             {key});
        // Two findings split by a semicolon. The default takes row 1, where URTI would have stood,
        // while COUGH keeps row 2 without its leading blank.
        fixture::insert(QStringLiteral("Patient_Data.tbOutPatientHistory"),
                        {{"IDNum", key}, {"Findings", "URTI; COUGH"}});
        frmEntry* w = open(key);
        QCOMPARE(row(child::of<GridEntry>(w, "geDx"), 1), QStringList({"ESRD ON HD", "N-18.0"}));
        QCOMPARE(child::of<GridEntry>(w, "geDx")->CellText(2, 1), QString("COUGH"));
        QCOMPARE(child::of<QLineEdit>(w, "txtAdmDx")->text(), QString("ESRD ON HD"));
    }

    // One and the same visit record gives three results: XEB splits text and code over two
    // columns, TEST joins them as ACUTE GASTRITIS(K29.1) in the first, and JOT leaves both blank.
    void visitFindingsByClient_data() {
        QTest::addColumn<QString>("client");
        QTest::addColumn<QStringList>("row1");
        QTest::newRow("XEB: the code to its column") << "XEB" << QStringList{"ACUTE GASTRITIS", "K29.1"};
        QTest::newRow("others: the whole text") << "TEST" << QStringList{"ACUTE GASTRITIS(K29.1)", ""};
        QTest::newRow("JOT: no final diagnosis") << "JOT" << QStringList{"", ""};
    }
    void visitFindingsByClient() {
        QFETCH(QString, client);
        QFETCH(QStringList, row1);
        // Must be set before open(), because the client decides how the findings are loaded.
        g().ClientName = client;
        const QString key = entryclaims::newOutPatient();
        fixture::insert(QStringLiteral("Patient_Data.tbOutPatientHistory"),
                        {{"IDNum", key}, {"Findings", "ACUTE GASTRITIS"}, {"DiagnosisID1", "K29.1"}});
        frmEntry* w = open(key);
        QCOMPARE(row(child::of<GridEntry>(w, "geDx"), 1), row1);
    }

    // A listed doctor whose type has no row in its place is not written over another's row, and the
    // clerk is told, so that no doctor leaves the claim unseen.
    void newClaimDoctorPlacement_data() {
        // rows holds one grid row for each doctor, in list order, and 0 means that no row is
        // expected, row 0 being the captions. told holds the full texts of the messages, also in
        // order.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("types");
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<QStringList>("told");
        // One arg() call fills both places of %1, the name and the code, so the same number
        // appears in each; the next call fills %2 with the type.
        const auto rowless = [](int i, const char* type) {
            return QStringLiteral(
                       "The doctors grid has no row for DR. %1 (DOC%1), listed as %2; the doctor is not "
                       "shown there.")
                .arg(i)
                .arg(QLatin1String(type));
        };
        QTest::newRow("the mixed list") << "1002" << QStringList{"P", "S", "P2", "A", "S2", "C"}
                                        << QList<int>{1, 2, 5, 4, 6, 3} << QStringList();
        // The surgeon places lie four rows apart: 2, 6, 10 and 14.
        QTest::newRow("S4 on its own row")
            << "1002" << QStringList{"S", "S2", "S3", "S4"} << QList<int>{2, 6, 10, 14} << QStringList();
        QTest::newRow("no row for a first surgeon S2")
            << "1002" << QStringList{"S2"} << QList<int>{0} << QStringList{rowless(0, "S2")};
        // The second S finds no row in the second place but still uses that place up, so S2 goes
        // to the third, row 10, and not to row 6.
        QTest::newRow("a second S, then S2 in the third place")
            << "1002" << QStringList{"S", "S", "S2"} << QList<int>{2, 0, 10} << QStringList{rowless(1, "S")};
        QTest::newRow("C2 as the first cardiologist")
            << "1002" << QStringList{"P", "C2"} << QList<int>{1, 0} << QStringList{rowless(1, "C2")};
        // On a visit a repeated S does get the second surgeon's row, 6, which an admission
        // refuses.
        QTest::newRow("visit") << "2002B" << QStringList{"P", "S", "S", "A"} << QList<int>{1, 2, 6, 4} << QStringList();
    }
    void newClaimDoctorPlacement() {
        QFETCH(QString, key);
        QFETCH(QStringList, types);
        QFETCH(QList<int>, rows);
        QFETCH(QStringList, told);
        // The key that the fixture returns is dropped, so the key in the data row must equal the
        // one the fixture creates: 1002 for the admission, 2002B for the visit.
        key == QLatin1String("1002") ? entryclaims::newInPatient() : entryclaims::newOutPatient();
        for (int i = 0; i < types.size(); ++i) {
            const QString code = QStringLiteral("DOC%1").arg(i);
            fixture::doctor(code, QStringLiteral("DR. %1").arg(i));
            entryclaims::computedDoctor(key, code, types[i]);
        }
        // Cleared after the fixtures and before opening, so that the recorder holds only what
        // loading the claim tells the clerk.
        scripted::recorder().clear();
        frmEntry* w = open(key);
        // The whole list is compared, so an extra message fails as well as a missing one.
        QCOMPARE(scripted::recorder().texts(), told);
        for (const scripted::Message& m : scripted::recorder().shown) QCOMPARE(m.title, QString("Medicare"));
        for (int i = 0; i < types.size(); ++i) {
            const QString code = QStringLiteral("DOC%1").arg(i);
            if (rows[i] == 0) {
                // The code is looked for in every row, captions included, since a doctor without a
                // row must not turn up in another's place.
                for (int r = 0; r < child::of<GridEntry>(w, "geDoctors")->RowCount(); ++r)
                    QVERIFY(child::of<GridEntry>(w, "geDoctors")->CellText(r, 1) != code);
                continue;
            }
            QCOMPARE(child::of<GridEntry>(w, "geDoctors")->CellText(rows[i], 1), code);
            QCOMPARE(child::of<GridEntry>(w, "geDoctors")->CellText(rows[i], 3), QString("0.00"));
        }
        // A doctor whose row is 0 must not be written over the captions, so this one is checked
        // after every case.
        QCOMPARE(child::of<GridEntry>(w, "geDoctors")->CellText(0, 1), QString("Code "));
        // Only for an admission whose first doctor sits in row 1: his remark carries the dates of
        // the stay, 10 to 13 April.
        if (key == QLatin1String("1002") && rows[0] == 1)
            QCOMPARE(child::of<GridEntry>(w, "geDoctors")->CellText(1, 6),
                     QString("DAILY VISIT 04/10/2024-04/13/2024"));
    }

    // Covers the reload, which LoadDoctorInfo does on a screen already open. Its placement is
    // checked apart from that of the first load.
    void updateOrderReload() {
        const QString key = entryclaims::newInPatient();
        const QStringList types{"P", "S", "A", "P2", "S2", "C", "S4"};
        for (int i = 0; i < types.size(); ++i) {
            fixture::doctor(QStringLiteral("DOC%1").arg(i), QStringLiteral("DR. %1").arg(i));
            entryclaims::computedDoctor(key, QStringLiteral("DOC%1").arg(i), types[i]);
        }
        drive(key, [&](frmEntry* w) {
            // The grid is cut to one row and emptied before it is set up again, so the doctors
            // found afterwards come from the reload and not from the opening.
            child::of<GridEntry>(w, "geDoctors")->setRowCount(1);
            child::of<GridEntry>(w, "geDoctors")->ClearCells();
            w->DoctorsGrid_Init();
            w->LoadDoctorInfo();
            // by the reload's table; S4 at the third surgeon's place has no row
            const QList<int> rows{1, 2, 4, 5, 6, 3, 0};
            for (int i = 0; i < types.size(); ++i)
                if (rows[i] > 0)
                    QCOMPARE(child::of<GridEntry>(w, "geDoctors")->CellText(rows[i], 1),
                             QStringLiteral("DOC%1").arg(i));
            // S4 is the third surgeon listed, after S and S2. Row 14, where a fourth-place S4
            // stands in newClaimDoctorPlacement, must stay empty too.
            QCOMPARE(child::of<GridEntry>(w, "geDoctors")->CellText(14, 1), QString());
            QCOMPARE(child::of<GridEntry>(w, "geDoctors")->CellText(5, 6), QString("04/10/2024-04/13/2024"));
            // With EntrySaved set, the close needs no queued answer, unlike the one in
            // openingAndClosingWritesNothing.
            w->EntrySaved = true;
            w->close();
        });
    }

    void openingAndClosingWritesNothing() {
        const QString stored = entryclaims::storedInPatient();
        const QString visit = entryclaims::storedOutPatient();
        const QString admission = entryclaims::newInPatient();
        const QString newVisit = entryclaims::newOutPatient();
        // Has no WHERE, so it covers every stored claim, and it runs before the snapshot. With
        // these values the filed box loads unticked although isFiled is 1 (see filedFlag), so a
        // load that wrote the box back would change the row and fail the test.
        db::shared().execute(QStringLiteral("UPDATE Medicare.tbMedPatient SET isFiled = 1, TagTransmittal = 0"));
        const QStringList before = claimRows();
        for (const QString& key : {stored, visit, admission, newVisit}) {
            drive(key, [](frmEntry* w) {
                // EntrySaved is left alone here, so a yes is queued before the close to answer its
                // question.
                scripted::recorder().answers.enqueue(true);
                w->close();
            });
        }
        QCOMPARE(claimRows(), before);
    }

    // The expected tick equals the transmitted column in both rows: the box is loaded from
    // TagTransmittal, not from isFiled.
    void filedFlag_data() {
        QTest::addColumn<int>("filed");
        QTest::addColumn<int>("transmitted");
        QTest::addColumn<bool>("ticked");
        QTest::newRow("filed, not transmitted") << 1 << 0 << false;
        QTest::newRow("not filed, transmitted") << 0 << 1 << true;
    }
    void filedFlag() {
        QFETCH(int, filed);
        QFETCH(int, transmitted);
        QFETCH(bool, ticked);
        const QString key = entryclaims::storedInPatient();
        db::shared().execute(
            QStringLiteral("UPDATE Medicare.tbMedPatient SET isFiled = ?, TagTransmittal = ? WHERE IDNum = ?"),
            {filed, transmitted, key});
        frmEntry* w = open(key);
        QCOMPARE(child::of<QCheckBox>(w, "chkFiled")->isChecked(), ticked);
        // click() turns the shown state over and emits clicked as a user's press does, which
        // setChecked() would not. From ticked the stored flag must be 0, from unticked 1.
        child::of<QCheckBox>(w, "chkFiled")->click();  // the user's change is written at once
        QCOMPARE(db::shared()
                     .query(QStringLiteral("SELECT isFiled FROM Medicare.tbMedPatient WHERE IDNum = ?"), {key})
                     .integer("isFiled"),
                 ticked ? 0 : 1);
    }

    // A save stops on blank days but accepts 0, so the rule is that something is entered, not that
    // it is above zero. A print passes with blanks. The last row has valid days, so the refusal
    // can come only from the missing validation.
    void gate_data() {
        QTest::addColumn<bool>("save");
        QTest::addColumn<QString>("days");
        QTest::addColumn<bool>("validated");
        QTest::addColumn<bool>("passes");
        QTest::addColumn<QString>("message");
        QTest::newRow("save, blanks") << true << "  " << true << false
                                      << "Unable to save. Please check (Confinement Days)!";
        QTest::newRow("save, 0 days") << true << "0" << true << true << "";
        QTest::newRow("print, blanks") << false << "" << true << true << "";
        QTest::newRow("not validated: silent") << true << "3" << false << false << "";
    }
    void gate() {
        QFETCH(bool, save);
        QFETCH(QString, days);
        QFETCH(bool, validated);
        QFETCH(bool, passes);
        QFETCH(QString, message);
        g().IsAllowUserVerification = false;
        drive(entryclaims::storedInPatient(), [&](frmEntry* w) {
            // Set once the screen is open, so that nothing done while loading can replace the
            // value under test.
            g().UserValidated = validated;
            child::of<QLineEdit>(w, "txtDays")->setText(days);
            scripted::recorder().clear();
            QCOMPARE(w->passesChecks(save ? entry::Command::Save : entry::Command::Print), passes);
            QCOMPARE(scripted::recorder().texts(), message.isEmpty() ? QStringList() : QStringList{message});
            // The frame is marked whenever the days are blank, whatever the command: the print
            // with blanks passes and is marked all the same.
            QCOMPARE(child::of<QGroupBox>(w, "Frame3")->styleSheet().isEmpty(), !days.trimmed().isEmpty());
            w->EntrySaved = true;
            w->close();
        });
    }

    void admittingMemberType() {
        const QString key = entryclaims::storedInPatient();
        fixture::insert(QStringLiteral("Medicare.tbAdmPHICTable"),
                        {{"PHICCode", "SS"}, {"PHICDescription", "SSS MEMBER"}, {"Sequence", 1}});
        drive(key, [&](frmEntry* w) {
            // any code is passed as it stands (tst_EntryNewFormatKeys); a known one shows its description
            child::of<QLineEdit>(w, "txtMedCode")->setText(QStringLiteral(" ss "));
            scripted::recorder().clear();
            child::of<QPushButton>(w, "cmdUpdateMedicare")->click();
            // Checked while the screen is still open: the button itself writes the type, without a
            // save of the claim.
            QCOMPARE(medicareType(key), QString("SS"));
            QCOMPARE(scripted::recorder().texts(), QStringList{"Membership updated."});
            QCOMPARE(child::of<QLineEdit>(w, "txtMedDescription")->text(), QString("SSS MEMBER"));
            w->EntrySaved = true;
            w->close();
        });
    }

    // 010500000011 is 01-050000001-1 with its dashes left out (2, 9 and 1 digits), and the field
    // must then show the stored, dashed form. A number that is not found stays as typed.
    void memberByNumber_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("self");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("lastName");
        QTest::newRow("found without dashes") << "010500000011" << false << "01-050000001-1"
                                              << "DELA CRUZ1";
        QTest::newRow("not found, spouse: name and address emptied") << "NOPE" << false << "NOPE"
                                                                     << "";
        QTest::newRow("not found, self: kept") << "NOPE" << true << "NOPE"
                                               << "TYPED";
    }
    void memberByNumber() {
        QFETCH(QString, typed);
        QFETCH(bool, self);
        QFETCH(QString, number);
        QFETCH(QString, lastName);
        drive(entryclaims::storedInPatient(), [&](frmEntry* w) {
            // The relation is chosen before the search because it decides what a failed search
            // does: self keeps the typed last name, spouse empties it.
            ui::kit::setOption(child::of<QRadioButton>(w, "optRel", self ? 0 : 1), true);
            // The placeholder names let a replaced, an emptied and a kept field be told apart. The
            // employer number is cleared so that a value in it afterwards can come only from the
            // member found.
            child::of<QLineEdit>(w, "txtMember", 0)->setText(QStringLiteral("TYPED"));
            child::of<QLineEdit>(w, "txtMember", 7)->setText(QStringLiteral("FIRST"));
            child::of<QLineEdit>(w, "txtEmplrNumber")->clear();
            child::of<QLineEdit>(w, "txtMemNumber")->setText(typed);
            QTest::keyClick(child::of<QLineEdit>(w, "txtMemNumber"), Qt::Key_Return);
            QCOMPARE(child::of<QLineEdit>(w, "txtMemNumber")->text(), number);
            QCOMPARE(child::of<QLineEdit>(w, "txtMember", 0)->text(), lastName);
            // the first name stays when the member is not found; the employer comes with a found one
            QCOMPARE(child::of<QLineEdit>(w, "txtMember", 7)->text(),
                     lastName == "DELA CRUZ1" ? QString("PEDRO1") : QString("FIRST"));
            QCOMPARE(child::of<QLineEdit>(w, "txtEmplrNumber")->text(),
                     lastName == "DELA CRUZ1" ? QString("20-000001-3") : QString());
            // The flag goes up only when the search has found the member, and with him the
            // employer.
            QCOMPARE(w->blnEmployerNoFocus, lastName == "DELA CRUZ1");
            w->EntrySaved = true;
            w->close();
        });
    }

    void ageArrows() {
        drive(entryclaims::storedInPatient(), [](frmEntry* w) {
            // A known start value makes the result independent of the stored age: one press takes
            // 12 to 11.
            child::of<QLineEdit>(w, "txtPatInfo", 7)->setText(QStringLiteral("12"));
            child::of<QToolButton>(w, "UpDownAgeDown")->click();
            QCOMPARE(child::of<QLineEdit>(w, "txtPatInfo", 7)->text(), QString("11"));
            w->EntrySaved = true;
            w->close();
        });
    }
};

// The class is declared in a .cpp, so its moc file has to be included after it; without that the
// functions Q_OBJECT declares have no definition and linking fails.
PHIC_TEST(tst_EntryNewFormat)
#include "tst_EntryNewFormat.moc"
