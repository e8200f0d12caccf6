// The entry screen's small loaders: header values, newborn defaults, cardiologists, the
// specialization doctors grid and the members of a new claim.
#include "Child.h"
#include "ComponentData.h"
#include "Connection.h"
#include "EntryClaims.h"
#include "EntryScreens.h"
#include "Fixture.h"
#include "Globals.h"
#include "GridEntry.h"
#include "ScreenHost.h"
#include "TestMain.h"
#include "frmEntryACR.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// Opens the entry screen on one claim and hands back the live screen. The host returns the screen
// by name, so the cast gives null when no screen of that class is found, and the tests use the
// result without a check. Data must be in the tables before the call, since the checks read what
// the opening loaded.
frmEntryACR* open(const QString& key) {
    ui::screens().open(QStringLiteral("frmEntryACR"), {{QStringLiteral("IdNum"), key}});
    return qobject_cast<frmEntryACR*>(ui::screens().screen(QStringLiteral("frmEntryACR")));
}

// Qt sets this attribute when a widget itself is disabled, whereas isEnabled() is also false when
// only a parent is. Asking the attribute keeps a disabled frame or window around the widget from
// deciding the result.
bool ownEnabled(const QWidget* w) { return !w->testAttribute(Qt::WA_ForceDisabled); }

// Reads the cells of one grid row from column 1 on and leaves out column 0, so index 0 of the list
// is column 1. An expected list must therefore have one entry fewer than the grid has columns, and
// mid(0, 3) means columns 1 to 3.
QStringList row(const GridEntry* grid, int r) {
    QStringList out;
    for (int c = 1; c < grid->ColumnCount(); ++c) out << grid->CellText(r, c);
    return out;
}

// Stores a member together with the employer, joined by the same EmployerNum. Both rows are
// needed: the member row supplies the employer's number, and the name shown beside it comes from
// the employer row.
void member(const QString& number, const QString& employer) {
    fixture::insert(QStringLiteral("Medicare.tbMedMember"), {{"MemberNumber", number},
                                                             {"LastName", "SANTOS"},
                                                             {"FirstName", "PEDRO"},
                                                             {"MiddleName", "CRUZ"},
                                                             {"HouseStreet", "8 P. DEL ROSARIO"},
                                                             {"Barangay", "KAMPUTHAW"},
                                                             {"ZipCode", "6000"},
                                                             {"Province", "CEBU CITY, CEBU"},
                                                             {"BirthDate", QDateTime(QDate(1965, 7, 4), QTime(0, 0))},
                                                             {"EmployerNum", employer},
                                                             {"Sex", "F"}});
    fixture::insert(QStringLiteral("Medicare.tbMedEmployer"),
                    {{"EmployerNum", employer}, {"Name", "VISAYAN MILLS"}, {"Address", "MANDAUE CITY"}});
}

}  // namespace

// Each test follows the same path: put a claim in the tables through the entryclaims helpers,
// adjust single columns with SQL, open the screen, then read the widgets by name and index. The
// widgets are never filled by the tests themselves, so what they show comes from the loaders that
// run on opening.
class tst_EntryLoaders : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function and again before each row of a data-driven one.
    // The tests reuse the same keys, such as package 7 and doctor C1, so none may count on rows
    // left by another. The screens have to be registered here because open() asks for them by
    // name.
    void init() {
        fixture::resetProgram();
        entry::registerScreens();
        entryclaims::memberTypes();
        g().ClientName = QStringLiteral("TEST");
    }

    // Gives the columns of the stored claim values that differ from each other, then opens once,
    // so a field filled from the wrong column shows up as a wrong text.
    void headerLoaders() {
        const QString key = entryclaims::storedInPatient();
        fixture::insert(QStringLiteral("Medicare.tbAdmPHICTable"),
                        {{"PHICCode", "SS"}, {"PHICDescription", "SSS MEMBER"}});
        // 'SS' ties the patient to the type row inserted above: the code field shows the patient's
        // own value, the description field the text found under that code.
        db::shared().execute(QStringLiteral("UPDATE Patient_Data.tbPatient SET MedicareType = 'SS' WHERE IDNum = ?"),
                             {key});
        // The master row is keyed by hospital number, not by the claim's IDNum. The birth date is
        // a leap day, which has to come through the date field unchanged.
        db::shared().execute(QStringLiteral("UPDATE Patient_Data.tbMaster SET Own_PHICMemberNumber = '190501234567', "
                                            "BirthDate = ? WHERE HospNum = 'H-1'"),
                             {QDateTime(QDate(1980, 2, 29), QTime(0, 0))});
        // The blanks around the RVS value are deliberate: '  47562 ' must show as 47562, so the
        // loader has to trim it.
        db::shared().execute(
            QStringLiteral("UPDATE Medicare.tbMedPatient SET FooterRemarks = 'FOR REFILING', IllnessCode = 'IC-4', "
                           "RVS = '  47562 ' WHERE IDNum = ?"),
            {key});
        // The three columns are treated separately. The first holds '1' and shows as empty, the
        // second shows its code as stored, and the add-on still shows although the first code is
        // blank.
        db::shared().execute(
            QStringLiteral("UPDATE Medicare.tbMedActual SET FirstICDRVS = '1', SecondICDRVS = 'K35.8', "
                           "FirstICDRVSAddOn = 'ADD1' WHERE IDNum = ?"),
            {key});
        frmEntryACR* w = open(key);
        QCOMPARE(child::of<QLineEdit>(w, "txtMedCode")->text(), QString("SS"));
        QCOMPARE(child::of<QLineEdit>(w, "txtMedDescription")->text(), QString("SSS MEMBER"));
        QCOMPARE(child::of<QLineEdit>(w, "txtPatInfo", 10)->text(), QString("190501234567"));
        QCOMPARE(child::of<QDateTimeEdit>(w, "dpbdate5")->date(), QDate(1980, 2, 29));
        QCOMPARE(child::of<QPlainTextEdit>(w, "txtFooter")->toPlainText(), QString("FOR REFILING"));
        QCOMPARE(child::of<QLineEdit>(w, "txtIllnessCode")->text(), QString("IC-4"));
        QCOMPARE(child::of<QLineEdit>(w, "txtRVS")->text(), QString("47562"));
        QCOMPARE(child::of<QLineEdit>(w, "txtICDFirst")->text(), QString());  // "1": no case rate
        QCOMPARE(child::of<QLineEdit>(w, "txtICDSecond")->text(), QString("K35.8"));
        QCOMPARE(child::of<QLineEdit>(w, "txtICDFirstAdd")->text(), QString("ADD1"));
        QVERIFY(!ownEnabled(child::of<QPushButton>(w, "cmdMedDiag")));  // no medical-records diagnoses
        // consent: a header row without a date shows the server's date
        QCOMPARE(child::of<QDateTimeEdit>(w, "dtpConsentDateSigned")->date(), db::shared().serverTime().date());
    }

    void caseFrameFollowsThePackage_data() {
        QTest::addColumn<QString>("caseRate");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("no case rate") << "1" << true;
        QTest::newRow("a package") << "J18.9" << false;
    }
    // Stores the case rate of the data row as the computation's first code and checks the case
    // frame: '1' leaves it enabled, while J18.9, the code of the active package below, disables
    // it.
    void caseFrameFollowsThePackage() {
        QFETCH(QString, caseRate);
        QFETCH(bool, enabled);
        g().BenefitsImplementationDate = QDate(2013, 1, 1);
        const QString key = entryclaims::storedInPatient();
        fixture::insert(QStringLiteral("Medicare.tbmedpackage_New"),
                        {{"PackageID", "7"}, {"Code", "J18.9"}, {"Package", "PNEUMONIA"}, {"Status", 1}, {"isACR", 1}});
        // This package carries the same isACR flag as the first and differs in Status, so a list
        // count of 1 shows that Status 0 keeps it out.
        fixture::insert(
            QStringLiteral("Medicare.tbmedpackage_New"),
            {{"PackageID", "8"}, {"Code", "K35.8"}, {"Package", "APPENDICITIS"}, {"Status", 0}, {"isACR", 1}});
        db::shared().execute(QStringLiteral("UPDATE Medicare.tbMedActual SET FirstICDRVS = ? WHERE IDNum = ?"),
                             {caseRate, key});
        frmEntryACR* w = open(key);
        QCOMPARE(child::of<QComboBox>(w, "cmbpackage", 0)->count(), 1);  // active packages only
        QCOMPARE(ownEnabled(child::of<QGroupBox>(w, "fraCase")), enabled);
    }

    // The two case-rate lists show the table as it stands at each opening: a package added or renamed
    // since the last opening shows, and the last claim's choice does not stay.
    void packageListsFollowTheTable() {
        g().BenefitsImplementationDate = QDate(2013, 1, 1);
        const QString key = entryclaims::storedInPatient();
        // Status and isACR are fixed at 1 so that each package added this way qualifies for the
        // lists.
        auto package = [](const char* id, const char* code, const char* name) {
            fixture::insert(QStringLiteral("Medicare.tbmedpackage_New"),
                            {{"PackageID", id}, {"Code", code}, {"Package", name}, {"Status", 1}, {"isACR", 1}});
        };
        // Collects the items in list order, so comparing the result checks order, duplicates and
        // missing entries at once.
        auto names = [](QComboBox* box) {
            QStringList out;
            for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
            return out;
        };
        package("7", "J18.9", "PNEUMONIA");
        // The preset goes by Code: J18.9 on the claim selects the package with that code, and the
        // box then shows its name, PNEUMONIA.
        db::shared().execute(QStringLiteral("UPDATE Medicare.tbMedActual SET FirstICDRVS = 'J18.9' WHERE IDNum = ?"),
                             {key});
        frmEntryACR* w = open(key);
        QCOMPARE(child::of<QComboBox>(w, "cmbpackage", 0)->currentText(), QString("PNEUMONIA"));

        package("8", "K35.8", "APPENDICITIS");
        // The rename keeps PackageID 7, so the second opening has one changed and one added
        // package to show.
        db::shared().execute(
            QStringLiteral("UPDATE Medicare.tbmedpackage_New SET Package = 'PNEUMONIA, MODERATE' "
                           "WHERE PackageID = '7'"));
        // Going back to '1' takes away the reason for a preset. With J18.9 still stored, a
        // selected entry after the next opening could not be told from one left over.
        db::shared().execute(QStringLiteral("UPDATE Medicare.tbMedActual SET FirstICDRVS = '1' WHERE IDNum = ?"),
                             {key});
        w = open(key);
        for (int i = 0; i < 2; ++i) {
            QComboBox* box = child::of<QComboBox>(w, "cmbpackage", i);
            // The whole list is compared, so a loader that appended without clearing first would
            // fail, because the old PNEUMONIA entry would still be there.
            QCOMPARE(names(box), QStringList({"PNEUMONIA, MODERATE", "APPENDICITIS"}));
            // The ID box runs parallel to the name box: entry i of one belongs to entry i of the
            // other, so both must be filled in the same order.
            QCOMPARE(names(child::of<QComboBox>(w, "cmbPackageID", i)), QStringList({"7", "8"}));
            QCOMPARE(box->currentIndex(), -1);
        }
    }

    // Without a computed case rate neither package is chosen, whatever case rates the entry saved on
    // the claim: the computation's codes alone preset the lists.
    void noComputedCaseRateChoosesNoPackage() {
        const QString key = entryclaims::storedInPatient();
        fixture::insert(QStringLiteral("Medicare.tbmedpackage_New"),
                        {{"PackageID", "7"}, {"Code", "J18.9"}, {"Package", "PNEUMONIA"}, {"Status", 1}, {"isACR", 1}});
        fixture::insert(
            QStringLiteral("Medicare.tbmedpackage_New"),
            {{"PackageID", "8"}, {"Code", "K35.8"}, {"Package", "APPENDICITIS"}, {"Status", 1}, {"isACR", 1}});
        db::shared().execute(
            QStringLiteral("UPDATE Medicare.tbMedActual SET FirstICDRVS = '1', SecondICDRVS = '1' WHERE IDNum = ?"),
            {key});
        // These are the same column names in the other table, filled with codes that do exist
        // among the packages. A loader reading them from here would select packages 7 and 8
        // instead of leaving both lists without a choice.
        db::shared().execute(
            QStringLiteral(
                "UPDATE Medicare.tbMedPatient SET FirstICDRVS = 'J18.9', SecondICDRVS = 'K35.8' WHERE IDNum = ?"),
            {key});
        frmEntryACR* w = open(key);
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(child::of<QComboBox>(w, "cmbpackage", i)->currentIndex(), -1);
            QCOMPARE(child::of<QComboBox>(w, "cmbPackageID", i)->currentIndex(), -1);
        }
    }

    // Opens a newborn's claim and then another patient's in the same run, to check both the
    // defaults and their removal.
    void newbornDefaults() {
        const QString key = entryclaims::newInPatient();
        db::shared().execute(QStringLiteral("UPDATE Patient_Data.tbMaster SET BirthDate = ? WHERE HospNum = 'P-2'"),
                             {QDateTime(QDate(2024, 4, 9), QTime(0, 0))});
        frmEntryACR* w = open(key);
        for (QCheckBox* box : child::all<QCheckBox>(w, "chkNewbornCP", 3)) QVERIFY(box->isChecked());
        for (QCheckBox* box : child::all<QCheckBox>(w, "chkEssentialNBCare", 9)) QVERIFY(box->isChecked());
        QVERIFY(ownEnabled(child::of<QLineEdit>(w, "txtNHSRegCardNo")));
        QVERIFY(ownEnabled(child::of<QCheckBox>(w, "chkNHSTLeftEarR")));
        QVERIFY(ownEnabled(child::of<QLineEdit>(w, "txtFilterCardNo")));

        // not a newborn: everything cleared and the hearing-test fields disabled
        frmEntryACR* again = open(entryclaims::newOutPatient());
        // The boxes were checked by the opening before, so this also proves that the loader clears
        // them and does not merely leave them alone.
        for (QCheckBox* box : child::all<QCheckBox>(again, "chkEssentialNBCare", 9)) QVERIFY(!box->isChecked());
        QVERIFY(!ownEnabled(child::of<QLineEdit>(again, "txtNHSRegCardNo")));
        QVERIFY(!ownEnabled(child::of<QCheckBox>(again, "chkNHSTRightEarP")));
        QVERIFY(!ownEnabled(child::of<QLineEdit>(again, "txtFilterCardNo")));
    }

    // Two cardiologists of different types land in fixed places of the doctors grid: type C in row
    // 3, type C2 in row 7.
    void storedCardiologists() {
        const QString key = entryclaims::storedInPatient();
        fixture::doctor(QStringLiteral("C1"), QStringLiteral("DR. HEART"));
        fixture::doctor(QStringLiteral("C2"), QStringLiteral("DR. PULSE"));
        // The zero MedicarePF is there to show that a stored zero appears as an empty cell, while
        // 250 appears without decimals.
        fixture::insert(QStringLiteral("Medicare.tbMedDoctors"),
                        {{"IDNum", key},
                         {"DocCode", "C1"},
                         {"DocType", "C"},
                         {"ActualPF", 250},
                         {"MedicarePF", 0},
                         {"ServicePerformed", "ECHO"},
                         {"DatePerformed", QDateTime(QDate(2024, 3, 2), QTime(0, 0))}});
        fixture::insert(QStringLiteral("Medicare.tbMedDoctors"),
                        {{"IDNum", key}, {"DocCode", "C2"}, {"DocType", "C2"}, {"ActualPF", 312.5}});
        frmEntryACR* w = open(key);
        // Columns 1 to 7 in order: code, name, the actual fee, two empty amounts, the service, and
        // the date written month first, so 2 March 2024 reads 03/02/2024.
        QCOMPARE(row(child::of<GridEntry>(w, "geDoctors"), 3),
                 QStringList({"C1", "DR. HEART", "250", "", "", "ECHO", "03/02/2024"}));
        QCOMPARE(row(child::of<GridEntry>(w, "geDoctors"), 7).mid(0, 3), QStringList({"C2", "DR. PULSE", "312.5"}));
    }

    // two cardiologists of one type: the one without an order number first, on both engines
    void cardiologistWithoutOrderFirst() {
        const QString key = entryclaims::storedInPatient();
        fixture::doctor(QStringLiteral("C1"), QStringLiteral("DR. HEART"));
        fixture::doctor(QStringLiteral("C2"), QStringLiteral("DR. PULSE"));
        // C2 is inserted first and carries an order number, C1 comes second without one. Insertion
        // order would thus give the opposite result to the expected one. Databases differ in
        // whether nulls sort first or last, so the order has to be settled by the query or the
        // loader.
        fixture::insert(QStringLiteral("Medicare.tbMedDoctors"),
                        {{"IDNum", key}, {"DocCode", "C2"}, {"DocType", "C"}, {"OrderNum", 1}});
        fixture::insert(QStringLiteral("Medicare.tbMedDoctors"), {{"IDNum", key}, {"DocCode", "C1"}, {"DocType", "C"}});
        frmEntryACR* w = open(key);
        QCOMPARE(child::of<GridEntry>(w, "geDoctors")->CellText(3, 1), QString("C1"));
        // Both rows have type C, yet the second one goes to row 7: here the place follows the
        // position in the sorted list, not the type.
        QCOMPARE(child::of<GridEntry>(w, "geDoctors")->CellText(7, 1), QString("C2"));
    }

    void cardiologistsOfTheComputation() {
        // a stored claim without cardiologist rows takes them from the computation's doctor list
        const QString key = entryclaims::storedInPatient();
        fixture::doctor(QStringLiteral("C1"), QStringLiteral("DR. HEART"));
        fixture::doctor(QStringLiteral("C9"), QStringLiteral("DR. LATE"));
        entryclaims::computedDoctor(key, QStringLiteral("C1"), QStringLiteral("C"));
        entryclaims::computedDoctor(key, QStringLiteral("C9"), QStringLiteral("C3"));  // position 2: no row
        frmEntryACR* w = open(key);
        // Amounts taken over this way show as 0.00, unlike stored cardiologist rows, where a zero
        // amount is left blank.
        QCOMPARE(row(child::of<GridEntry>(w, "geDoctors"), 3).mid(0, 5),
                 QStringList({"C1", "DR. HEART", "0.00", "0.00", "0.00"}));
        // Searches the whole grid, because C9 must not appear in any row, not just be absent from
        // the cardiologist rows.
        for (int r = 0; r < child::of<GridEntry>(w, "geDoctors")->RowCount(); ++r)
            QVERIFY(child::of<GridEntry>(w, "geDoctors")->CellText(r, 1) != QString("C9"));
    }

    void specializationGrid() {
        const QString key = entryclaims::storedInPatient();
        // The master gets a specialization that differs from the word expected below, so the check
        // can tell which of the two sources the grid used.
        fixture::doctor(QStringLiteral("D11"), QStringLiteral("DR. ONE"), {}, {}, QStringLiteral("INTERNAL MEDICINE"));
        frmEntryACR* w = open(key);
        // Row 0 is the heading, which makes five rows for four doctors; the search below starts at
        // row 1 for the same reason.
        QCOMPARE(child::of<GridEntry>(w, "geDoctorsNew")->RowCount(), 5);  // four doctors of the claim
        bool found = false;
        for (int r = 1; r < child::of<GridEntry>(w, "geDoctorsNew")->RowCount(); ++r)
            if (child::of<GridEntry>(w, "geDoctorsNew")->CellText(r, 1) == QLatin1String("D11")) {
                found = true;
                // the word of the type the claim stores ("P"), not the master's own specialization
                QCOMPARE(child::of<GridEntry>(w, "geDoctorsNew")->CellText(r, 0), QString("Physician"));
                QCOMPARE(child::of<GridEntry>(w, "geDoctorsNew")->CellText(r, 3), QString("5000.01"));
            }
        // Without this the test would pass when D11 is missing, since the checks inside the loop
        // would never run.
        QVERIFY(found);

        // a claim without doctor rows lists the computation's doctors
        const QString fresh = entryclaims::newOutPatient();
        // The test creates no doctor record for D77, and the name cell is expected to be empty
        // while the row itself still appears.
        fixture::insert(
            QStringLiteral("Medicare.tbMedActualDoctor"),
            {{"IDNum", fresh}, {"DoctorID", "D77"}, {"DocType", "P"}, {"ActualPF", 1000}, {"MedicarePF", 600}});
        frmEntryACR* other = open(fresh);
        // The third amount is the difference of the first two, 1000.00 - 600.00 = 400.00. The last
        // two cells hold a single blank, not an empty text, and the comparison is exact.
        QCOMPARE(row(child::of<GridEntry>(other, "geDoctorsNew"), 1),
                 QStringList({"D77", "", "1000.00", "600.00", "400.00", " ", " "}));
    }

    // The keys must equal those the entryclaims helpers create, because the test opens the screen
    // with the key from this table and ignores the one the helpers return.
    void newClaimMember_data() {
        QTest::addColumn<QString>("key");
        QTest::newRow("admission") << "1002";
        QTest::newRow("visit") << "2002B";
    }
    // The member number reaches the screen by two routes: an admission has it on the patient row
    // as the number used, a visit on the master row as the patient's own. Both lead to the same
    // member row, so the member checks are shared.
    void newClaimMember() {
        QFETCH(QString, key);
        if (key == QLatin1String("1002")) {
            entryclaims::newInPatient();
            db::shared().execute(
                QStringLiteral("UPDATE Patient_Data.tbPatient SET Used_PHICMemberNumber = '01-2345' WHERE IDNum = ?"),
                {key});
            // Relationship C is expected to select option 2 of the relationship buttons, and case
            // type D in the next row option 3 of the case buttons.
            fixture::insert(QStringLiteral("Medicare.tbMedRelationship"), {{"IDNum", key}, {"Relationship", "C"}});
            fixture::insert(QStringLiteral("Medicare.tbMedActual"),
                            {{"IDNum", key}, {"CaseType", "D"}, {"isPTB", "N"}, {"RVS", " 10060 "}});
        } else {
            entryclaims::newOutPatient();
            db::shared().execute(QStringLiteral(
                "UPDATE Patient_Data.tbMaster SET Own_PHICMemberNumber = '01-2345' WHERE HospNum = 'P-3'"));
        }
        // Called for both kinds of claim, and before opening, because the screen looks the member
        // up by this number while it loads.
        member(QStringLiteral("01-2345"), QStringLiteral("EMP-1"));
        frmEntryACR* w = open(key);
        QCOMPARE(child::of<QLineEdit>(w, "txtMemNumber")->text(), QString("01-2345"));
        QCOMPARE(child::of<QLineEdit>(w, "txtMember", 0)->text(), QString("SANTOS"));
        QCOMPARE(child::of<QLineEdit>(w, "txtMember", 4)->text(), QString("CEBU CITY, CEBU"));
        QCOMPARE(child::of<QDateTimeEdit>(w, "dtpBday")->date(), QDate(1965, 7, 4));
        QCOMPARE(child::of<QLineEdit>(w, "txtEmplrNumber")->text(),
                 QString("EMP-1"));  // the member row of the load sequence gives it
        // Follows two steps: the member row gives EMP-1, and the employer row stored under that
        // number gives the name.
        QCOMPARE(child::of<QLineEdit>(w, "txtMember", 5)->text(), QString("VISAYAN MILLS"));
        // Only the admission was given relationship and computation rows, so these fields have no
        // expected value for the visit.
        if (key == QLatin1String("1002")) {
            QVERIFY(child::of<QRadioButton>(w, "optRel", 2)->isChecked());
            QVERIFY(child::of<QRadioButton>(w, "optCase", 3)->isChecked());
            QVERIFY(child::of<QRadioButton>(w, "optPTBYes")->isChecked());  // isPTB "N" shows Yes, as the system does
            QCOMPARE(child::of<QLineEdit>(w, "txtRVS")->text(), QString("10060"));
        }
    }

    // A key that matches no claim must still yield an open screen. The fields stay empty, the
    // diagnosis grid keeps its 30 prepared rows, and the admission date stays disabled.
    void unknownClaimLeavesTheSetUp() {
        frmEntryACR* w = open(QStringLiteral("999999"));
        QCOMPARE(child::of<QLineEdit>(w, "txtPatInfo", 0)->text(), QString());
        QCOMPARE(child::of<GridEntry>(w, "geDx")->RowCount(), 30);
        QCOMPARE(child::of<GridEntry>(w, "geDoctors")->CellText(1, 1), QString());
        QVERIFY(!ownEnabled(child::of<QDateTimeEdit>(w, "dtpAdm")));
    }
};

PHIC_TEST(tst_EntryLoaders)
#include "tst_EntryLoaders.moc"
