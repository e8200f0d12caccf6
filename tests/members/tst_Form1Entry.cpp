// Claim Form 1 entry: the loading of a claim, the attending-doctor switch, the service operations'
// "no row" behaviour and the field entry (member, employer, zip code, relationship, member number).
#include "Child.h"
#include "Connection.h"
#include "Fixture.h"
#include "Form1Fixture.h"
#include "Form1Model.h"
#include "Globals.h"
#include "Kit.h"
#include "ListGrid.h"
#include "Scripted.h"
#include "TestMain.h"
#include "frmForm1Entry.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

using namespace form1fixture;

namespace {

// This looks at the text of the style sheet, not at the painted colour. The three numbers must be
// written with exactly these commas and blanks; the same red written as a name or in hexadecimal
// would read as not red.
bool isRed(QWidget* w) { return w->styleSheet().contains(QStringLiteral("255, 0, 0")); }

// The claim 2024001 of patient H-1 with the member 01-0500-1 (employer E-1), its Claim Form 1 row,
// relationship, footer, and three confinements of the member in other hospitals.
void fullClaim() {
    // The rows hang together by two keys, the claim 2024001 and the member number 01-0500-1. A
    // change to either has to be made in each insert, and in the tests that expect these values.
    admission("2024001", "H-1");
    employer("E-1", "ACME CORP.", "9 PIER RD");
    // The "F" is what later checks the second sex option, optPat 1.
    member("01-0500-1", "MAGSAYSAY", "E-1", "F");
    // The row names its employer and doctor by key only; their names come from the rows inserted
    // under E-1 and D-7.
    form1Row("2024001", "01-0500-1",
             {{"MemberType", "5"},
              {"Form1User", "ANA"},
              {"Form1date", QDateTime(QDate(2024, 3, 6), QTime(0, 0))},
              {"employernum", "E-1"},
              {"doctorid", "D-7"}});
    fixture::insert("Build_File.tbcoDoctor", {{"DoctorID", "D-7"}, {"DoctorName", "DR. JOSE RIZAL"}});
    // The code "C" stands for the third relationship option, optRelative 2.
    fixture::insert("Medicare.tbMedRelationship",
                    {{"IDNum", "2024001"}, {"Relationship", "C"}, {"MemberNumber", "01-0500-1"}});
    fixture::insert("Billing.tbBillFooter", {{"IDNUM", "2024001"}, {"Footer5", "WITH PROMISSORY NOTE"}});
    // No discharge date is given. The test of the account procedure depends on that: it expects an
    // empty period for this claim.
    fixture::insert("Medicare.tbMedPatient", {{"IDNum", "2024001"},
                                              {"HospNum", "H-1"},
                                              {"LastName", "DELA CRUZ"},
                                              {"FirstName", "JUAN"},
                                              {"AdmDate", QDateTime(QDate(2024, 3, 1), QTime(9, 0))}});
    fixture::insert("Medicare.tbMedClaim", {{"IDNum", "2024001"}, {"ActualRoomBoard", "1500.50"}});
    // Three confinements make geList four rows long, the heading row included.
    for (int n = 1; n <= 3; ++n) confinement("01-0500-1", n, QString("HOSPITAL %1").arg(n));
}

}  // namespace

// A test inserts its rows first and opens the screen afterwards, because the loading runs during
// the opening. The indexed children, such as txtMember 12, belong to control arrays, and the index
// is part of the widget's identity.
class tst_Form1Entry : public QObject {
    Q_OBJECT
private slots:
    void init() { start(); }
    // The screens are dropped after each test, so that the next opening does not meet fields
    // filled by the one before.
    void cleanup() { ui::screens().reset(); }

    // One stored claim is followed through the whole loading, from the header to the lists. The
    // expected values come partly from fullClaim and partly from the defaults of the fixture's
    // helpers, such as the middle name SANTOS and the birth date.
    void loadsAStoredClaim() {
        fullClaim();
        frmForm1Entry* w = open("2024001");
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QString("PHIC Form 1"));
        // header
        QCOMPARE(child::of<QLineEdit>(w, "txtPatInfo", 0)->text(), QString("2024001"));
        QCOMPARE(child::of<QLineEdit>(w, "txtPatInfo", 1)->text(), QString("H-1"));
        QCOMPARE(child::of<QLineEdit>(w, "txtPatInfo", 2)->text(), QString("W-201"));
        QCOMPARE(child::of<QLineEdit>(w, "txtMember", 7)->text(), QString("DELA CRUZ, JUAN SANTOS"));
        QCOMPARE(child::of<QLineEdit>(w, "txtMember", 3)->text(), QString("03/01/2024 - 03/05/2024"));
        QCOMPARE(child::of<QLineEdit>(w, "txtBirthdate")->text(), QString("02/14/1980"));
        // 44 is the age at the 2024 admission: 2024 less 1980, with the birthday of 14 February
        // already past on 1 March.
        QCOMPARE(child::of<QLineEdit>(w, "txtAge")->text(), QString("44"));
        QCOMPARE(child::of<QLineEdit>(w, "txtPxPIN")->text(), QString("PIN-H-1"));
        QCOMPARE(child::of<QLineEdit>(w, "txtMedCode")->text(), QString("E"));
        QVERIFY(child::of<QGroupBox>(w, "fraMemberInfo")->isEnabled());
        QVERIFY(child::of<QGroupBox>(w, "fraEmployer")->isEnabled());
        // member, employer, receiver
        QCOMPARE(child::of<QLineEdit>(w, "txtMemNumber")->text(), QString("01-0500-1"));
        QCOMPARE(child::of<QLineEdit>(w, "txtMember", 12)->text(), QString("MAGSAYSAY"));
        QCOMPARE(child::of<QLineEdit>(w, "txtMember", 9)->text(), QString("6000"));
        // The place is compared with the result of the lookup itself, so the test does not repeat
        // the text held for this code.
        QCOMPARE(child::of<QLineEdit>(w, "txtMember", 6)->text(), form1::zipPlace("6000").value());
        QCOMPARE(child::of<QDateEdit>(w, "dtpBday")->date(), QDate(1975, 6, 30));
        QVERIFY(child::of<QRadioButton>(w, "optPat", 1)->isChecked());
        QCOMPARE(child::of<QLineEdit>(w, "txtEmplrNumber")->text(), QString("E-1"));
        QCOMPARE(child::of<QLineEdit>(w, "txtMember", 14)->text(), QString("ACME CORP."));
        QCOMPARE(child::of<QLineEdit>(w, "txtMember", 13)->text(), QString("9 PIER RD"));
        QCOMPARE(child::of<QLineEdit>(w, "txtEmpContactNum")->text(), QString("032-111"));
        QCOMPARE(child::of<QLineEdit>(w, "txtMember", 15)->text(), QString("ANA"));
        QCOMPARE(child::of<QDateEdit>(w, "dtpReceived")->date(), QDate(2024, 3, 6));
        // the member type through the library: code 5 is the third item (the codes have a gap)
        QCOMPARE(child::of<QComboBox>(w, "cmbType")->currentText(), QString("SPONSORED"));
        QCOMPARE(w->memberTypeCode(), 5);
        QCOMPARE(w->values().memberTypeCode, 5);
        // The stamp is 0 for a stored row and -1 where the claim has no Claim Form 1 row, as
        // noClaimForm1Row checks.
        QCOMPARE(w->values().changeStamp, 0);
        // relationship, label, "Change Patient", footer
        QVERIFY(child::of<QRadioButton>(w, "optRelative", 2)->isChecked());
        // The label is red only while there is no member number; the same condition closes
        // cmdChange.
        QVERIFY(!isRed(child::of<QLabel>(w, "lblMember14")));
        QVERIFY(child::of<QPushButton>(w, "cmdChange")->isEnabled());
        QCOMPARE(child::of<QLineEdit>(w, "txtFooter_CF1")->text(), QString("WITH PROMISSORY NOTE"));
        // the three lists
        QCOMPARE(child::of<ListGrid>(w, "geList")->Rows(), 4);
        QCOMPARE(child::of<ListGrid>(w, "geList")->TextMatrix(3, 2), QString("HOSPITAL 3"));
        QCOMPARE(child::of<ListGrid>(w, "grdListConsultation")->TextMatrix(1, 1), QString("2024001"));
        QCOMPARE(child::of<ListGrid>(w, "grdListConsultation")->TextMatrix(1, 2), QString("03/01/2024"));
        QVERIFY(child::of<ListGrid>(w, "grdListConsultation")->isEnabled());
        QCOMPARE(child::of<ListGrid>(w, "grdMemberAccountList")->TextMatrix(1, 0), QString("2024001"));
        // This name comes from the claims database, where the patient was inserted without a
        // middle name. The header above shows SANTOS too, because it reads the admission.
        QCOMPARE(child::of<ListGrid>(w, "grdMemberAccountList")->TextMatrix(1, 1), QString("DELA CRUZ, JUAN"));
        // The amount is expected as it was inserted, with both decimals and no thousands
        // separator.
        QCOMPARE(child::of<ListGrid>(w, "grdMemberAccountList")->TextMatrix(1, 4), QString("1500.50"));
        QCOMPARE(child::of<ListGrid>(w, "grdMemberAccountList")->TextMatrix(0, 5).trimmed(),
                 QString("Medicine and Drugs"));
        // A complete claim loads without one message or question.
        QVERIFY(scripted::recorder().texts().isEmpty());
    }

    // The receiver, the received date and the sex when the row leaves them out.
    void defaultsOfARowWithoutThem() {
        admission("2024002", "H-2");
        // The member is inserted directly, not through member(), because that helper fills in a
        // birth date, and this test needs a record without birth date and sex.
        fixture::insert("Medicare.tbMedMember", {{"MemberNumber", "77"}, {"LastName", "SOLO"}});
        form1Row("2024002", "77");
        frmForm1Entry* w = open("2024002");
        // No row inserted by this test holds this name: it is the receiver used when the claim
        // names none, and the empty screen shows it too.
        QCOMPARE(child::of<QLineEdit>(w, "txtMember", 15)->text(), QString("TINA TESTER"));
        QCOMPARE(child::of<QDateEdit>(w, "dtpReceived")->date(), QDate::currentDate());
        QCOMPARE(child::of<QDateEdit>(w, "dtpBday")->date(), QDate::currentDate());
        // Without a sex on the record the first option is the one checked.
        QVERIFY(child::of<QRadioButton>(w, "optPat", 0)->isChecked());
        QCOMPARE(child::of<QComboBox>(w, "cmbType")->currentText(), QString("NON-PHIC"));
        // NON-PHIC has the code 0, so a row without a member type reads the same as one of that
        // type.
        QCOMPARE(w->memberTypeCode(), 0);
    }

    // The admission exists but nothing was entered for it yet. The header must load, while the
    // member part stays empty and open for entry.
    void noClaimForm1Row() {
        admission("2024003", "H-3");
        frmForm1Entry* w = open("2024003");
        QCOMPARE(child::of<QLineEdit>(w, "txtPatInfo", 0)->text(), QString("2024003"));
        QCOMPARE(child::of<QComboBox>(w, "cmbType")->currentText(), QString("NON-PHIC"));
        QVERIFY(child::of<QLineEdit>(w, "txtMemNumber")->text().isEmpty());
        for (QRadioButton* o : child::all<QRadioButton>(w, "optRelative", 4)) QVERIFY(o->isEnabled());
        QVERIFY(isRed(child::of<QLabel>(w, "lblMember14")));
        QVERIFY(!child::of<QPushButton>(w, "cmdChange")->isEnabled());
        // -1 says that no row was read, as against 0 for a stored row.
        QCOMPARE(w->values().changeStamp, -1);
        // opening writes nothing
        QCOMPARE(db::shared().query("SELECT COUNT(*) AS n FROM Medicare.tbMedForm1").integer("n"), 0);
    }

    // A key the header procedure does not know leaves the screen without a claim: no admission number
    // for a save to write under, the member frames closed, nothing written.
    void unknownKeyLoadsNoClaim() {
        fullClaim();
        // The database holds a full claim under another key, so a screen that fell back to some
        // existing row would be noticed here.
        frmForm1Entry* w = open("NOSUCH");
        QVERIFY(child::of<QLineEdit>(w, "txtPatInfo", 0)->text().isEmpty());
        QVERIFY(w->values().idNum.isEmpty());
        QVERIFY(!child::of<QGroupBox>(w, "fraMemberInfo")->isEnabled());
        QCOMPARE(child::of<QComboBox>(w, "cmbType")->currentText(), QString("NON-PHIC"));
        // One claim row and three confinements are what fullClaim inserted, so the counts show
        // that the opening added and removed nothing.
        QCOMPARE(db::shared().query("SELECT COUNT(*) AS n FROM Medicare.tbMedForm1").integer("n"), 1);
        QCOMPARE(db::shared().query("SELECT COUNT(*) AS n FROM Medicare.tbPHICOtherHospital").integer("n"), 3);
    }

    // An empty key is not the same as an unknown one. Here the type list stands on its first item,
    // EMPLOYED, while an unknown key shows NON-PHIC. The claim fields are empty in both cases.
    void emptySelectionKeyOpensEmpty() {
        fullClaim();
        frmForm1Entry* w = open("");
        QVERIFY(child::of<QLineEdit>(w, "txtPatInfo", 0)->text().isEmpty());
        QVERIFY(child::of<QLineEdit>(w, "txtMemNumber")->text().isEmpty());
        QCOMPARE(child::of<QComboBox>(w, "cmbType")->count(), 3);
        QCOMPARE(child::of<QComboBox>(w, "cmbType")->currentText(), QString("EMPLOYED"));
        QCOMPARE(child::of<QLineEdit>(w, "txtMember", 15)->text(), QString("TINA TESTER"));
        QCOMPARE(child::of<QDateEdit>(w, "dtpReceived")->date(), QDate::currentDate());
        for (QRadioButton* o : child::all<QRadioButton>(w, "optRelative", 4)) QVERIFY(o->isEnabled());
        // Two rows are the empty state of a list: the headings and one blank row. The tests
        // further down rely on the same count.
        QCOMPARE(child::of<ListGrid>(w, "geList")->Rows(), 2);
        QVERIFY(child::of<ListGrid>(w, "grdListConsultation")->TextMatrix(1, 1).isEmpty());
        QVERIFY(child::of<ListGrid>(w, "grdMemberAccountList")->TextMatrix(1, 0).isEmpty());
        QVERIFY(!child::of<QGroupBox>(w, "fraMemberInfo")->isEnabled());
    }

    // A second opening starts afresh: nothing of the first claim stays.
    void reopeningLoadsTheNextClaim() {
        fullClaim();
        admission("2024003", "H-3");
        frmForm1Entry* w = open("2024001");
        w->close();
        // The pointer is taken again from the second opening, so the test holds whether the screen
        // is made anew or used again.
        w = open("2024003");
        QVERIFY(child::of<QLineEdit>(w, "txtMemNumber")->text().isEmpty());
        QVERIFY(child::of<QLineEdit>(w, "txtMember", 12)->text().isEmpty());
        QVERIFY(child::of<QLineEdit>(w, "txtAttdngDrCode")->text().isEmpty());
        QCOMPARE(child::of<ListGrid>(w, "geList")->Rows(), 2);
        // The first claim had this option checked through its code "C"; the second claim has no
        // relationship row.
        QVERIFY(!child::of<QRadioButton>(w, "optRelative", 2)->isChecked());
    }

    // Saving is closed in one case only, when the switch is on and the claim has no doctor. With
    // the switch off a claim without a doctor saves, and the label is not red.
    void attendingDoctorSwitch_data() {
        QTest::addColumn<bool>("switchOn");
        QTest::addColumn<bool>("doctor");
        QTest::addColumn<bool>("saveEnabled");
        QTest::addColumn<bool>("labelRed");
        QTest::newRow("on, with a doctor") << true << true << true << false;
        QTest::newRow("on, without") << true << false << false << true;
        QTest::newRow("off, without") << false << false << true << false;
    }
    void attendingDoctorSwitch() {
        QFETCH(bool, switchOn);
        QFETCH(bool, doctor);
        QFETCH(bool, saveEnabled);
        QFETCH(bool, labelRed);
        // The switch has to be set before the opening, since its effect is expected right after
        // the loading.
        g().EnablePFPHICValidCF1 = switchOn;
        admission("2024004", "H-4");
        // Both branches are written as a QVariantMap, because the conditional operator needs one
        // common type.
        form1Row("2024004", "88", doctor ? QVariantMap{{"doctorid", "D-7"}} : QVariantMap{});
        // The doctor is on file in each case, so only the claim's doctorid decides whether a name
        // can be shown.
        fixture::insert("Build_File.tbcoDoctor", {{"DoctorID", "D-7"}, {"DoctorName", "DR. JOSE RIZAL"}});
        frmForm1Entry* w = open("2024004");
        QCOMPARE(child::of<QPushButton>(w, "cmdCheckMDR")->isEnabled(), saveEnabled);
        QCOMPARE(isRed(child::of<QLabel>(w, "lblAttdngDoc")), labelRed);
        // isVisibleTo asks whether the frame would show if the screen did, so the answer does not
        // depend on the state of the window itself.
        QCOMPARE(child::of<QGroupBox>(w, "Frame6")->isVisibleTo(w), switchOn);
        QCOMPARE(child::of<QLineEdit>(w, "txtAttdngDr")->text(), QString(switchOn && doctor ? "DR. JOSE RIZAL" : ""));
    }

    // An error anywhere in the loading ends it at once, without a message: what was filled stays.
    void aFailedLoadingEndsWithoutAMessage() {
        fullClaim();
        db::shared().execute("ALTER TABLE Billing.tbBillFooter RENAME TO tbBillFooter_away");  // the last step
        frmForm1Entry* w = open("2024001");
        // The table gets its name back before the first check. A failing check leaves the function
        // at once, and the table would then stay renamed for whatever runs next.
        db::shared().execute("ALTER TABLE Billing.tbBillFooter_away RENAME TO tbBillFooter");
        QVERIFY(w->isVisible());
        QVERIFY(scripted::recorder().shown.isEmpty());
        QCOMPARE(child::of<QLineEdit>(w, "txtPatInfo", 0)->text(), QString("2024001"));
        QCOMPARE(child::of<QLineEdit>(w, "txtMemNumber")->text(), QString("01-0500-1"));
        // The footer is the step that failed, so it is empty while the earlier fields keep the
        // stored values.
        QVERIFY(child::of<QLineEdit>(w, "txtFooter_CF1")->text().isEmpty());
    }

    void saveCaptionAndTabs() {
        // The switch is set before the opening, and changing it takes a new opening to show: the
        // caption is checked once with it on and once with it off.
        g().ActivatePhase1 = true;
        frmForm1Entry* w = open("");
        QCOMPARE(child::of<QPushButton>(w, "cmdCheckMDR")->text(), QString("Save/Check MDR"));
        QCOMPARE(child::of<QPushButton>(w, "vkCommand4")->text(), QString("MemberAcount"));
        child::of<QPushButton>(w, "vkCommand3")->click();
        // The buttons count from 1 and the tabs from 0, so vkCommand3 leads to tab 2.
        QCOMPARE(child::of<QTabWidget>(w, "SSTab1")->currentIndex(), 2);
        // the pressed button in dark blue, the others in blue; none bold
        for (int i = 1; i <= 4; ++i) {
            auto* b = child::of<QPushButton>(w, QString("vkCommand%1").arg(i));
            // A style sheet reaches the palette only when the widget is polished. Without this
            // call the colours read next could still be the defaults.
            b->ensurePolished();
            QCOMPARE(b->palette().color(QPalette::ButtonText), i == 3 ? QColor(0, 0, 64) : QColor(0, 0, 255));
            QVERIFY(!b->font().bold());
        }
        w->close();
        g().ActivatePhase1 = false;
        w = open("");
        QCOMPARE(child::of<QPushButton>(w, "cmdCheckMDR")->text(), QString("Save"));
    }

    // The service operations without a row keep or empty what the system's operations do.
    void operationsWithoutARow() {
        // The operations are called directly on a loaded screen, so that there are old values to
        // be kept or emptied. The steps build on one another: later ones use the fields as the
        // earlier ones left them.
        fullClaim();
        frmForm1Entry* w = open("2024001");
        // an unknown key leaves the header
        g().Form1SelectedIDNum = "NOSUCH";
        // The key is taken from the global, not from the field on the screen, which is why the
        // global is changed first.
        w->LoadPatientInfo();
        QCOMPARE(child::of<QLineEdit>(w, "txtPatInfo", 0)->text(), QString("2024001"));
        // a patient without admissions keeps the list
        child::of<QLineEdit>(w, "txtPatInfo", 1)->setText("H-NONE");
        QCOMPARE(child::of<ListGrid>(w, "grdListConsultation")->TextMatrix(1, 1), QString("2024001"));
        // an admitting type code the table does not hold keeps the description
        child::of<QLineEdit>(w, "txtMedDescription")->setText("KEPT");
        // Compare the next operation: an unknown code keeps the description, while a claim that is
        // not found empties both fields.
        w->LoadMedicareType("ZZ");
        QCOMPARE(child::of<QLineEdit>(w, "txtMedDescription")->text(), QString("KEPT"));
        // Medic_GetAdmMedicareType without a row empties both
        child::of<QLineEdit>(w, "txtPatInfo", 0)->setText("NOSUCH");
        w->LoadAdmMedicareType();
        QVERIFY(child::of<QLineEdit>(w, "txtMedCode")->text().isEmpty());
        QVERIFY(child::of<QLineEdit>(w, "txtMedDescription")->text().isEmpty());
        // a member without claims: the list empty with its nine headings
        w->SearchMemberAccount("00-NOBODY");
        QCOMPARE(child::of<ListGrid>(w, "grdMemberAccountList")->Rows(), 2);
        QCOMPARE(child::of<ListGrid>(w, "grdMemberAccountList")->Cols(), 9);
        QCOMPARE(child::of<ListGrid>(w, "grdMemberAccountList")->TextMatrix(0, 8).trimmed(), QString("Outside Med"));
        QVERIFY(child::of<ListGrid>(w, "grdMemberAccountList")->TextMatrix(1, 0).isEmpty());
        // a relationship code other than the four selects none
        db::shared().execute("UPDATE Medicare.tbMedRelationship SET Relationship = 'X'");
        // The opening had checked the option for "C", which would hide the result. The helper is
        // used because Qt does not let setChecked(false) clear the checked button of an exclusive
        // group.
        for (QRadioButton* o : child::all<QRadioButton>(w, "optRelative", 4)) ui::kit::setOption(o, false);
        // The number was overwritten with NOSUCH above. It is put back so that the relationship
        // row is found, now with the code "X".
        child::of<QLineEdit>(w, "txtPatInfo", 0)->setText("2024001");
        w->LoadRelationship();
        for (QRadioButton* o : child::all<QRadioButton>(w, "optRelative", 4)) QVERIFY(!o->isChecked());
    }

    void clearMemberFields() {
        fullClaim();
        frmForm1Entry* w = open("2024001");
        // The call is made on a full screen, so an empty field afterwards is proof that it was
        // emptied.
        w->ClearMemberFields();
        QVERIFY(child::of<QLineEdit>(w, "txtMemNumber")->text().isEmpty());
        QVERIFY(child::of<QLineEdit>(w, "txtMember", 12)->text().isEmpty());
        QVERIFY(child::of<QLineEdit>(w, "txtMember", 6)->text().isEmpty());
        QVERIFY(child::of<QLineEdit>(w, "txtEmplrNumber")->text().isEmpty());
        QVERIFY(child::of<QLineEdit>(w, "txtMedCode")->text().isEmpty());
        // A date field cannot be blank in Qt, so today's date is its cleared state.
        QCOMPARE(child::of<QDateEdit>(w, "dtpBday")->date(), QDate::currentDate());
        // the three lists emptied, headings included, two rows each
        QCOMPARE(child::of<ListGrid>(w, "geList")->Rows(), 2);
        QVERIFY(child::of<ListGrid>(w, "geList")->TextMatrix(1, 2).isEmpty());
        // Clearing takes the headings too, unlike an empty search result, which keeps them.
        for (int c = 0; c < child::of<ListGrid>(w, "geList")->Cols(); ++c)
            QVERIFY(child::of<ListGrid>(w, "geList")->TextMatrix(0, c).isEmpty());
        QCOMPARE(child::of<ListGrid>(w, "grdListConsultation")->Rows(), 2);
        QVERIFY(child::of<ListGrid>(w, "grdListConsultation")->TextMatrix(0, 0).isEmpty());
        QVERIFY(child::of<ListGrid>(w, "grdMemberAccountList")->TextMatrix(0, 0).isEmpty());
        QVERIFY(child::of<ListGrid>(w, "grdListConsultation")->TextMatrix(1, 1).isEmpty());
        // No option may stay checked, although the loaded claim had the third one on.
        for (QRadioButton* o : child::all<QRadioButton>(w, "optRelative", 4)) QVERIFY(!o->isChecked());
        // the next load of the grid (a member number typed) lays its headings again
        child::of<QLineEdit>(w, "txtMemNumber")->setText("0105001");
        QCOMPARE(child::of<ListGrid>(w, "geList")->TextMatrix(0, 2).trimmed(), QString("Hospital Name"));
    }

    // The member's account: nine columns by number (dashes ignored, latest first); with a start date the
    // claims admitted since, in eleven columns with the days of the period.
    void memberAccountProcedure() {
        fullClaim();
        // A second, older stay of the same patient, this one with a discharge date, so that its
        // period can be worked out.
        fixture::insert("Medicare.tbMedPatient", {{"IDNum", "2023001"},
                                                  {"HospNum", "H-1"},
                                                  {"LastName", "DELA CRUZ"},
                                                  {"AdmDate", QDateTime(QDate(2023, 5, 1), QTime(9, 0))},
                                                  {"DcrDate", QDateTime(QDate(2023, 5, 4), QTime(11, 0))}});
        // The number is stored without dashes here and with dashes in fullClaim. Both claims must
        // be found under 01-0500-1.
        form1Row("2023001", "0105001");
        db::Recordset rs = db::shared().call("Medicare..Medic_GetMemberAccount", {"01-0500-1"});
        QCOMPARE(rs.columnCount(), 9);
        QCOMPARE(rs.rowCount(), 2);
        QCOMPARE(rs.at(0, 0).toString(), QString("2024001"));
        // Row 1 is the older claim because the latest comes first, and column 3 holds its
        // discharge date.
        QCOMPARE(rs.at(1, 3).toString(), QString("05/04/2023"));
        rs = db::shared().call("Medicare..Medic_GetMemberAccount", {"01-0500-1", "01/01/2024"});
        QCOMPARE(rs.columnCount(), 11);
        // The older claim was admitted on 05/01/2023, before the start date of 01/01/2024, so one
        // claim is left. With the start at 01/01/2023 both are back.
        QCOMPARE(rs.rowCount(), 1);
        rs = db::shared().call("Medicare..Medic_GetMemberAccount", {"01-0500-1", "01/01/2023"});
        QCOMPARE(rs.rowCount(), 2);
        QCOMPARE(rs.text("PERIOD"), QString());  // the first claim is not discharged in the claims database
        // The reads by column name follow the current row, so the recordset has to be moved on to
        // reach the older claim.
        rs.moveNext();
        QCOMPARE(rs.text("Hospital No."), QString("H-1"));
        // From 1 May 09:00 to 4 May 11:00 makes 3: the day of admission is not counted on top.
        QCOMPARE(rs.integer("PERIOD"), 3);
    }

    // The second argument chooses the result. "10" lists the patient's admissions, those of
    // inpatients and outpatients together; "11" gives the patient's own data.
    void patientSearchModes() {
        admission("2024001", "H-1");
        fixture::insert(
            "Patient_Data.tbOutPatient",
            {{"IDNum", "240002B"}, {"HospNum", "H-1"}, {"AdmDate", QDateTime(QDate(2024, 4, 1), QTime(8, 0))}});
        db::Recordset rs = db::shared().call("Patient_Data..proc_Bar_Search_Patient", {"H-1", "10"});
        QCOMPARE(rs.columnCount(), 7);
        QCOMPARE(rs.rowCount(), 2);
        // The outpatient visit of 1 April comes before the admission of 1 March, so the two
        // sources are sorted as one list.
        QCOMPARE(rs.at(0, 1).toString(), QString("240002B"));  // latest first
        QCOMPARE(rs.at(0, 2).toString(), QString("04/01/2024"));
        QCOMPARE(rs.at(1, 6).toString(), QString("ACC-2024001"));
        // The procedure is called with a capital P here and a small one above; both spellings must
        // reach it.
        rs = db::shared().call("Patient_Data..Proc_Bar_Search_Patient", {"H-1", "11"});
        QCOMPARE(rs.text("Last Name"), QString("DELA CRUZ"));
        QCOMPARE(rs.date("Birth Date"), QDate(1980, 2, 14));
        // The apostrophe must pass as part of the value and simply find nobody.
        QCOMPARE(db::shared().call("Patient_Data..proc_Bar_Search_Patient", {"O'HARA", "11"}).rowCount(), 0);
    }

    // ---- field entry ----

    void memberNumberEnter_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("lastName");
        QTest::addColumn<QString>("employer");
        QTest::addColumn<QString>("focus");
        QTest::newRow("found") << "01-0500-1"
                               << "MAGSAYSAY"
                               << "ACME CORP."
                               << "txtEmplrNumber";
        QTest::newRow("found without dashes") << "0105001"
                                              << "MAGSAYSAY"
                                              << "ACME CORP."
                                              << "txtEmplrNumber";
        QTest::newRow("an apostrophe is a character") << "O'NEIL-1"
                                                      << "O'NEIL"
                                                      << ""
                                                      << "txtEmplrNumber";
        // An unknown number leads to the birth date, so that a new member can be entered; a found
        // one leads on to the employer number.
        QTest::newRow("unknown") << "99-9"
                                 << ""
                                 << ""
                                 << "dtpBday";
    }
    void memberNumberEnter() {
        QFETCH(QString, typed);
        QFETCH(QString, lastName);
        QFETCH(QString, employer);
        QFETCH(QString, focus);
        admission("2024005", "H-5");
        // The qualified name is needed because the local variable employer, fetched above, hides
        // the fixture's function of that name.
        form1fixture::employer("E-1", "ACME CORP.");
        member("01-0500-1", "MAGSAYSAY", "E-1");
        member("O'NEIL-1", "O'NEIL");
        frmForm1Entry* w = open("2024005");
        child::of<QLineEdit>(w, "txtMemNumber")->setFocus();
        QTest::keyClicks(child::of<QLineEdit>(w, "txtMemNumber"), typed);
        // The typing alone reloads lists; the member's fields are looked up at Enter.
        QTest::keyClick(child::of<QLineEdit>(w, "txtMemNumber"), Qt::Key_Return);
        QCOMPARE(child::of<QLineEdit>(w, "txtMember", 12)->text(), lastName);
        QCOMPARE(child::of<QLineEdit>(w, "txtMember", 14)->text(), employer);
        // The window's own focusWidget is asked. It remembers the child last given the focus, even
        // when the test window is not the active one.
        QCOMPARE(w->focusWidget()->objectName(), focus);
        // The other fields are checked only for a member that was found; their values are the
        // defaults laid down by member().
        if (!lastName.isEmpty()) {
            QCOMPARE(child::of<QLineEdit>(w, "txtMember", 5)->text(), QString("MARIA"));
            QCOMPARE(child::of<QLineEdit>(w, "txtMember", 11)->text(), QString("5 OSMENA BLVD"));
            QCOMPARE(child::of<QLineEdit>(w, "txtMember", 6)->text(), form1::zipPlace("6000").value());
            QCOMPARE(child::of<QDateEdit>(w, "dtpBday")->date(), QDate(1975, 6, 30));
        }
    }

    void employerNumberEnter_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("focus");
        // "E1" finds E-1, and the field then takes the number as it is stored, dash included.
        QTest::newRow("found, as the file spells it") << "E1"
                                                      << "E-1"
                                                      << "ACME CORP."
                                                      << "txtMember13";
        QTest::newRow("unknown: name and address emptied") << "E-404"
                                                           << "E-404"
                                                           << ""
                                                           << "txtMember14";
        // Enter in an empty field is no search: the name and address stay and the focus does not
        // move.
        QTest::newRow("empty: nothing") << ""
                                        << ""
                                        << "KEPT"
                                        << "txtEmplrNumber";
    }
    void employerNumberEnter() {
        QFETCH(QString, typed);
        QFETCH(QString, number);
        QFETCH(QString, name);
        QFETCH(QString, focus);
        admission("2024005", "H-5");
        employer("E-1", "ACME CORP.", "9 PIER RD");
        frmForm1Entry* w = open("2024005");
        // A mark is put into both fields, so that "emptied" and "not touched" can be told apart
        // afterwards.
        child::of<QLineEdit>(w, "txtMember", 14)->setText("KEPT");
        child::of<QLineEdit>(w, "txtMember", 13)->setText("KEPT");
        child::of<QLineEdit>(w, "txtEmplrNumber")->setFocus();
        QTest::keyClicks(child::of<QLineEdit>(w, "txtEmplrNumber"), typed);
        QTest::keyClick(child::of<QLineEdit>(w, "txtEmplrNumber"), Qt::Key_Return);
        QCOMPARE(child::of<QLineEdit>(w, "txtEmplrNumber")->text(), number);
        QCOMPARE(child::of<QLineEdit>(w, "txtMember", 14)->text(), name);
        // The address follows the name: the stored one for ACME CORP., empty for an unknown
        // number, and KEPT when nothing was done.
        QCOMPARE(child::of<QLineEdit>(w, "txtMember", 13)->text(), QString(name == "ACME CORP." ? "9 PIER RD" : name));
        QCOMPARE(w->focusWidget()->objectName(), focus);
    }

    void zipCodePlace() {
        frmForm1Entry* w = open("");
        child::of<QLineEdit>(w, "txtMember", 9)->setText("6000");
        const QString place = form1::zipPlace("6000").value();
        // Without this check an empty place would make the comparisons below pass for nothing.
        QVERIFY(!place.isEmpty());
        QCOMPARE(child::of<QLineEdit>(w, "txtMember", 6)->text(), place);
        child::of<QLineEdit>(w, "txtMember", 9)->setText("6001");  // unknown: the place stays
        QCOMPARE(child::of<QLineEdit>(w, "txtMember", 6)->text(), place);
        // An empty code empties the place, whereas an unknown one, as above, leaves the old place
        // standing.
        child::of<QLineEdit>(w, "txtMember", 9)->setText("");
        QVERIFY(child::of<QLineEdit>(w, "txtMember", 6)->text().isEmpty());
    }

    // The options act only while the member number is empty. SELF then copies the patient into the
    // member fields, while CHILD and PARENTS clear them. With a number typed, SELF and SPOUSE
    // leave the typed values alone.
    void relationship_data() {
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("memberNumber");
        QTest::addColumn<QString>("lastName");
        QTest::addColumn<QString>("zip");
        QTest::newRow("SELF copies the patient") << 0 << ""
                                                 << "DELA CRUZ"
                                                 << "6000";
        QTest::newRow("CHILD clears") << 2 << ""
                                      << ""
                                      << "";
        QTest::newRow("PARENTS clears") << 3 << ""
                                        << ""
                                        << "";
        QTest::newRow("SELF with a number: nothing") << 0 << "12-3"
                                                     << "TYPED"
                                                     << "1234";
        QTest::newRow("SPOUSE with a number: nothing") << 1 << "12-3"
                                                       << "TYPED"
                                                       << "1234";
    }
    void relationship() {
        QFETCH(int, option);
        QFETCH(QString, memberNumber);
        QFETCH(QString, lastName);
        QFETCH(QString, zip);
        admission("2024006", "H-6", "DELA CRUZ", "ROSA", "F");
        frmForm1Entry* w = open("2024006");
        child::of<QLineEdit>(w, "txtMemNumber")->setText(memberNumber);
        child::of<QLineEdit>(w, "txtMember", 12)->setText("TYPED");
        child::of<QLineEdit>(w, "txtMember", 9)->setText("1234");
        // A date unlike the patient's 02/14/1980, so that the copying made by SELF can be seen.
        child::of<QDateEdit>(w, "dtpBday")->setDate(QDate(2000, 1, 1));
        // click() is used because it acts as the user does and emits the clicked signal, which
        // setChecked would not.
        child::of<QRadioButton>(w, "optRelative", option)->click();
        QCOMPARE(child::of<QLineEdit>(w, "txtMember", 12)->text(), lastName);
        QCOMPARE(child::of<QLineEdit>(w, "txtMember", 9)->text(), zip);
        if (option == 0 && memberNumber.isEmpty()) {
            QCOMPARE(child::of<QLineEdit>(w, "txtMember", 5)->text(), QString("ROSA"));
            QCOMPARE(child::of<QLineEdit>(w, "txtMember", 11)->text(), QString("12 RIZAL ST"));
            QCOMPARE(child::of<QDateEdit>(w, "dtpBday")->date(), QDate(1980, 2, 14));
            // The patient of this test was admitted as "F", so the sex is copied along with the
            // name and address.
            QVERIFY(child::of<QRadioButton>(w, "optPat", 1)->isChecked());
            QCOMPARE(child::of<QLineEdit>(w, "txtMember", 6)->text(), form1::zipPlace("6000").value());
        }
    }

    void clearingTheMemberNumber() {
        fullClaim();
        frmForm1Entry* w = open("2024001");
        QVERIFY(!isRed(child::of<QLabel>(w, "lblMember14")));
        child::of<QLineEdit>(w, "txtMemNumber")->clear();
        // The label and cmdChange follow the field at once, without leaving it or saving.
        QVERIFY(isRed(child::of<QLabel>(w, "lblMember14")));
        QVERIFY(!child::of<QPushButton>(w, "cmdChange")->isEnabled());
        QCOMPARE(child::of<ListGrid>(w, "geList")->Rows(),
                 2);  // reloaded for an empty number: the claim has none of its own
    }

    // Every keystroke reloads both lists with the text typed so far; letters become capitals.
    void typingTheMemberNumberReloadsAtEachKeystroke() {
        fullClaim();
        // The claim on the screen is another one, without a member. What appears in the lists can
        // therefore come only from the number being typed.
        admission("2024007", "H-7");
        frmForm1Entry* w = open("2024007");
        child::of<QLineEdit>(w, "txtMemNumber")->setFocus();
        QTest::keyClicks(child::of<QLineEdit>(w, "txtMemNumber"), "01-0500-");
        // A part of a number finds nothing: the lists want the complete number, not its beginning.
        QCOMPARE(child::of<ListGrid>(w, "geList")->Rows(), 2);
        QTest::keyClicks(child::of<QLineEdit>(w, "txtMemNumber"), "1");
        QCOMPARE(child::of<ListGrid>(w, "geList")->Rows(), 4);
        // The account belongs to the member, so it shows 2024001 although 2024007 is open.
        QCOMPARE(child::of<ListGrid>(w, "grdMemberAccountList")->TextMatrix(1, 0), QString("2024001"));
        QTest::keyClicks(child::of<QLineEdit>(w, "txtMemNumber"), "x");
        QCOMPARE(child::of<QLineEdit>(w, "txtMemNumber")->text(), QString("01-0500-1X"));
        // One character too many empties the list again, from four rows back to two.
        QCOMPARE(child::of<ListGrid>(w, "geList")->Rows(), 2);
    }

    void admittingTypeUpdate() {
        admission("2024008", "H-8");
        fixture::insert("Medicare.tbAdmPHICTable", {{"PHICCode", "S"}, {"PHICDescription", "SPONSORED"}});
        frmForm1Entry* w = open("2024008");
        // A small letter is entered on purpose; the table, the field and the log text are each
        // expected to hold the capital.
        child::of<QLineEdit>(w, "txtMedCode")->setText("s");
        child::of<QPushButton>(w, "cmdUpdateMedicare")->click();
        QCOMPARE(db::shared()
                     .query("SELECT MedicareType FROM Patient_Data.tbPatient WHERE IDNum = '2024008'")
                     .text("MedicareType"),
                 QString("S"));
        QCOMPARE(child::of<QLineEdit>(w, "txtMedCode")->text(), QString("S"));
        // The description is looked up again after the update, from the code row inserted above.
        QCOMPARE(child::of<QLineEdit>(w, "txtMedDescription")->text(), QString("SPONSORED"));
        QVERIFY(scripted::recorder().texts().contains("Membership updated."));
        // Unlike the deletion of members and employers, this update leaves a log row, under the
        // admission number and with the new code in its text.
        QCOMPARE(db::shared().query("SELECT Remarks FROM Medicare.tbMedLogs WHERE IDNum = '2024008'").text("Remarks"),
                 QString("Data Entry: Update 2024008 MedicareType to S"));
    }
};

// As with any Q_OBJECT class defined in a .cpp file, the .moc include after this line is needed
// for the test slots to be found.
PHIC_TEST(tst_Form1Entry)
#include "tst_Form1Entry.moc"
