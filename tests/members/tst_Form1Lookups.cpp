// Claim Form 1 entry's look-ups (member, member account, employer, zip code, doctor, admitting type,
// patient, the type list's opening), the attending doctor's accreditation check and the calculator.
#include "AppSettings.h"
#include "Child.h"
#include "ComponentData.h"
#include "Components.h"
#include "Connection.h"
#include "Fixture.h"
#include "Form1Fixture.h"
#include "Form1Model.h"
#include "Formats.h"
#include "Globals.h"
#include "ListGrid.h"
#include "Programs.h"
#include "ScreenHost.h"
#include "Screens.h"
#include "Scripted.h"
#include "SearchControls.h"
#include "SearchWindow.h"
#include "TestMain.h"
#include "frmForm1Entry.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace form1fixture;

namespace {

// Picks the first row the search window lists for `text` (nothing typed: what it lists at once);
// `filter` receives the Filter it was given. An empty text with `cancel` closes without a pick.
void pick(const QString& window, const QString& text, QString* filter = nullptr, bool cancel = false) {
    // The script is stored now and runs later, when a click opens the window, so pick() has to be
    // called before that click. The lambda copies its captures because pick() has returned by
    // then; `filter` stays a bare pointer, so the caller's string must still exist when the window
    // opens.
    ui::screens().script(window, [=](QWidget* w) {
        // The cast is unchecked: `window` has to name a screen that really is a
        // comp::SearchWindow.
        auto* win = static_cast<comp::SearchWindow*>(w);
        if (filter) *filter = win->Filter();
        // Returning before Select is pressed is what stands for closing the window without a
        // choice.
        if (cancel) return;
        if (!text.isEmpty()) {
            // The box is emptied first because text already in it would be joined to what is
            // typed. Real key events are sent, so the window reacts as it does to a user's typing.
            searchwin::box(win)->clear();
            QTest::keyClicks(searchwin::box(win), text);
        }
        // List rows count from 1 here, so row 1 is the first match; a search text that fits
        // several rows picks the top one.
        searchwin::list(win)->setRow(1);
        QTest::mouseClick(searchwin::select(win), Qt::LeftButton);
    });
}

// The type picker as the entry subsystem's frmMedType answers: the code and description picked.
class FakeMedType : public ui::Screen {
    Q_OBJECT
    Q_PROPERTY(QString PHICCode MEMBER code)
    Q_PROPERTY(QString PHICDescription MEMBER description)
public:
    // These are static because the screen object is created by the registered factory while the
    // click runs, when the test has no instance to fill in. The test sets them before the click
    // and loadScreen() copies them into the new object's properties.
    static inline QString nextCode, nextDescription;
    QString code, description;
    void loadScreen() override {
        code = nextCode;
        description = nextDescription;
    }
};

// Reads one column from the first row of the result over the shared connection, so a query needs a
// WHERE clause that singles out the row meant.
QString value(const QString& sql, const QString& column) { return db::shared().query(sql).text(column); }

// A doctor with an accreditation period (null dates as invalid QDates).
void accredited(const QString& code, const QString& name, const QDate& from, const QDate& to,
                const QString& number = QStringLiteral("1234-5678901-2")) {
    // Dates go through dates::toDb(), so a test can pass QDate() for a period that was not filled
    // in. The default number suits tests that are not about the number; the accreditation table
    // passes its own, an empty one included.
    fixture::insert("Build_File.tbcoDoctor", {{"DoctorID", code},
                                              {"DoctorName", name},
                                              {"PhilHealthNum", number},
                                              {"PHICValidFrom", dates::toDb(from)},
                                              {"PHICExpireDate", dates::toDb(to)}});
}

// the accreditation's days left count from the workstation's date
QDate serverDay() { return QDate::currentDate(); }

}  // namespace

// Each test opens the real entry screen on a prepared database, scripts the window a button will
// open, clicks that button and compares the boxes, the messages or the stored row. Qt Test runs
// init() and cleanup() around each test function and each data row, so no row depends on the one
// before it.
class tst_Form1Lookups : public QObject {
    Q_OBJECT
private slots:
    // Sets up what the tests share. Member SANTOS belongs to employer E-1, while E-2 exists so
    // that an employer pick has to change the boxes. The doctor rule is switched on, which is why
    // the save button starts disabled on a claim without a doctor.
    void init() {
        start();
        comp::registerScreens();
        core::registerScreens();  // frmSearch
        g().ActivatePhase1 = false;
        g().IsAllowUserVerification = false;
        g().EnablePFPHICValidCF1 = true;
        admission("2024010", "H-10");
        member("01-000000001-1", "SANTOS", "E-1");
        employer("E-1", "HARBOR LINES", "PIER 4");
        employer("E-2", "BAYSIDE INC.", "2 BAY RD");
    }
    // Drops the scripts and screens a test registered, the fake type picker among them; init()
    // registers the usual screens again for the next test.
    void cleanup() { ui::screens().reset(); }

    // both member buttons search with the chosen type's code; none chosen: the first item's (code 1)
    void memberSearchType_data() {
        QTest::addColumn<int>("entry");  // -1: none chosen ("NON-PHIC")
        QTest::addColumn<QString>("code");
        QTest::newRow("none chosen") << -1 << "1";
        QTest::newRow("second entry") << 1 << "2";
        // The code is read from the entry and not counted from its position: index 2 expects 5,
        // where index plus one would give 3.
        QTest::newRow("third entry: its own code") << 2 << "5";
    }
    void memberSearchType() {
        QFETCH(int, entry);
        QFETCH(QString, code);
        frmForm1Entry* w = open("2024010");
        child::of<QComboBox>(w, "cmbType")->setCurrentIndex(entry);
        // Index -1 alone leaves the box blank. Setting the edit text shows a type that is no entry
        // of the list, and the current index stays -1, so the search has to fall back to code 1.
        if (entry < 0) child::of<QComboBox>(w, "cmbType")->setEditText("NON-PHIC");
        QString filter;
        // The search is cancelled because this test is about the filter alone. The one script
        // serves both clicks below, and `filter` is emptied between them so that the second
        // comparison cannot pass on the first click's value.
        pick("frmMemberSearch", QString(), &filter, true);
        child::of<QPushButton>(w, "cmdMemberList")->click();
        QCOMPARE(filter, code);
        filter.clear();
        child::of<QPushButton>(w, "cmdMemberNumber")->click();
        QCOMPARE(filter, code);
    }

    // One pick fills three groups of boxes: the member's own data, the city and province joined as
    // "CEBU CITY, CEBU", and the employer. The member row holds just the employer number E-1; the
    // name and address are looked up from the employer row made in init().
    void memberSearchFillsTheMember() {
        frmForm1Entry* w = open("2024010");
        pick("frmMemberSearch", "SANTOS");
        child::of<QPushButton>(w, "cmdMemberList")->click();
        QCOMPARE(child::of<QLineEdit>(w, "txtMemNumber")->text(), QString("01-000000001-1"));
        QCOMPARE(child::of<QLineEdit>(w, "txtMember", 12)->text(), QString("SANTOS"));
        QCOMPARE(child::of<QLineEdit>(w, "txtMember", 5)->text(), QString("MARIA"));
        QCOMPARE(child::of<QLineEdit>(w, "txtMember", 11)->text(), QString("5 OSMENA BLVD"));
        QCOMPARE(child::of<QLineEdit>(w, "txtMember", 9)->text(), QString("6000"));
        QCOMPARE(child::of<QLineEdit>(w, "txtMember", 6)->text(), QString("CEBU CITY, CEBU"));
        QCOMPARE(child::of<QDateEdit>(w, "dtpBday")->date(), QDate(1975, 6, 30));
        QCOMPARE(child::of<QLineEdit>(w, "txtEmplrNumber")->text(), QString("E-1"));
        QCOMPARE(child::of<QLineEdit>(w, "txtMember", 14)->text(), QString("HARBOR LINES"));
        QCOMPARE(child::of<QLineEdit>(w, "txtMember", 13)->text(), QString("PIER 4"));
        // cancelled: nothing changes
        pick("frmMemberSearch", QString(), nullptr, true);
        // The cancelled search must leave the earlier pick standing, so the number is compared
        // with the one already in the box.
        child::of<QPushButton>(w, "cmdMemberList")->click();
        QCOMPARE(child::of<QLineEdit>(w, "txtMemNumber")->text(), QString("01-000000001-1"));
    }

    void memberAccount() {
        // The account list shows claims by member number, so claim 2024010 is given a form row for
        // SANTOS before the screen opens.
        form1Row("2024010", "01-000000001-1");
        fixture::insert("Medicare.tbMedPatient",
                        {{"IDNum", "2024010"}, {"HospNum", "H-10"}, {"LastName", "DELA CRUZ"}});
        frmForm1Entry* w = open("2024010");
        // Two boxes with similar names are in play: txtMemNumber belongs to the claim's member and
        // is emptied here, while txtMemberNumber is the one the account list searches by.
        child::of<QLineEdit>(w, "txtMemNumber")->clear();
        // a typed number lists its claims without a search
        child::of<QLineEdit>(w, "txtMemberNumber")->setText("01-000000001-1");
        // Emptied just before the click, so that the claim found in row 1 afterwards was put there
        // by the button and not by an earlier load.
        child::of<ListGrid>(w, "grdMemberAccountList")->Clear();
        child::of<QPushButton>(w, "cmdMemberNumber")->click();
        QCOMPARE(child::of<ListGrid>(w, "grdMemberAccountList")->TextMatrix(1, 0), QString("2024010"));
        // none typed: the member search picks it, and the number is put in the box
        child::of<QLineEdit>(w, "txtMemberNumber")->clear();
        child::of<ListGrid>(w, "grdMemberAccountList")->Clear();
        pick("frmMemberSearch", "SANTOS");
        child::of<QPushButton>(w, "cmdMemberNumber")->click();
        QCOMPARE(child::of<QLineEdit>(w, "txtMemberNumber")->text(), QString("01-000000001-1"));
        QCOMPARE(child::of<ListGrid>(w, "grdMemberAccountList")->TextMatrix(1, 0), QString("2024010"));
    }

    void employerAndZip() {
        frmForm1Entry* w = open("2024010");
        // Typing part of the name is enough: "BAYSIDE" finds "BAYSIDE INC.". The pick replaces
        // number, name and address together.
        pick("frmEmployerList", "BAYSIDE");
        child::of<QPushButton>(w, "cmdEmployerList")->click();
        QCOMPARE(child::of<QLineEdit>(w, "txtEmplrNumber")->text(), QString("E-2"));
        QCOMPARE(child::of<QLineEdit>(w, "txtMember", 14)->text(), QString("BAYSIDE INC."));
        QCOMPARE(child::of<QLineEdit>(w, "txtMember", 13)->text(), QString("2 BAY RD"));
        pick("frmEmployerList", QString(), nullptr, true);
        child::of<QPushButton>(w, "cmdEmployerList")->click();
        QCOMPARE(child::of<QLineEdit>(w, "txtEmplrNumber")->text(), QString("E-2"));

        // The zip row is added after the screen has opened, so the search has to read the table
        // when its own window opens. Box 9 is cleared to make sure 6014 comes from the pick, and
        // the city and province follow it into box 6.
        fixture::zipCode("6014", "MANDAUE CITY", "CEBU");
        child::of<QLineEdit>(w, "txtMember", 9)->clear();
        pick("frmZipSearch", "6014");
        child::of<QPushButton>(w, "cmdMemFindZip")->click();
        QCOMPARE(child::of<QLineEdit>(w, "txtMember", 9)->text(), QString("6014"));
        QCOMPARE(child::of<QLineEdit>(w, "txtMember", 6)->text(), QString("MANDAUE CITY, CEBU"));
        pick("frmZipSearch", QString(), nullptr, true);
        child::of<QPushButton>(w, "cmdMemFindZip")->click();
        QCOMPARE(child::of<QLineEdit>(w, "txtMember", 9)->text(), QString("6014"));
    }

    // D-1 is valid for two more years, far beyond the warning period, so picking it enables the
    // save without a message. D-2 ran out yesterday and has to be refused.
    void doctorSearchThenCheck() {
        accredited("D-1", "DR. ANA CRUZ", QDate(2020, 1, 1), serverDay().addYears(2));
        accredited("D-2", "DR. BEN SY", QDate(2020, 1, 1), serverDay().addDays(-1));
        frmForm1Entry* w = open("2024010");
        QVERIFY(!child::of<QPushButton>(w, "cmdCheckMDR")->isEnabled());  // no doctor yet
        pick("frmDoctorSearch", "DR. ANA");
        child::of<QPushButton>(w, "cmdAttdngDr")->click();
        QCOMPARE(child::of<QLineEdit>(w, "txtAttdngDrCode")->text(), QString("D-1"));
        QCOMPARE(child::of<QLineEdit>(w, "txtAttdngDr")->text(), QString("DR. ANA CRUZ"));
        QVERIFY(child::of<QPushButton>(w, "cmdCheckMDR")->isEnabled());
        QVERIFY(scripted::recorder().shown.isEmpty());
        // cancelled with a doctor in the box: that doctor is checked again
        child::of<QLineEdit>(w, "txtAttdngDrCode")->setText("D-2");
        child::of<QLineEdit>(w, "txtAttdngDr")->setText("DR. BEN SY");
        pick("frmDoctorSearch", QString(), nullptr, true);
        child::of<QPushButton>(w, "cmdAttdngDr")->click();
        // The first 40 characters end at "Dr.", which leaves the name and the expiry date out of
        // the comparison; accreditation() compares the whole texts.
        QCOMPARE(scripted::recorder().texts().value(0).left(40), QString("PhilHealth Accreditation License for Dr."));
        QVERIFY(!child::of<QPushButton>(w, "cmdCheckMDR")->isEnabled());
        QVERIFY(child::of<QLineEdit>(w, "txtAttdngDrCode")->text().isEmpty());
        // cancelled with an empty box: only the expiry look-up's message; the save keeps its state
        scripted::recorder().clear();
        // The refusal above disabled the button. It is enabled by hand so that the next cancelled
        // search, run by the same script, can be seen to leave it as it was.
        child::of<QPushButton>(w, "cmdCheckMDR")->setEnabled(true);
        child::of<QPushButton>(w, "cmdAttdngDr")->click();
        QCOMPARE(scripted::recorder().texts(),
                 QStringList{"A Non-Philhealth Accredited. Please contact IT Personnel!"});
        QVERIFY(child::of<QPushButton>(w, "cmdCheckMDR")->isEnabled());
    }

    // the check's table: warning period 60 (the hospital row holds none), admission 03/01/2024
    void accreditation_data() {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QString>("number");   // PhilHealthNum
        QTest::addColumn<QString>("message");  // "%1" the expiry as shown, "%2" the start; "" none
        QTest::addColumn<QString>("outcome");  // enabled, refused, kept
        // Expiry dates near the limit are counted from today, because fixed ones would move from
        // one case to another as time passes. The start of 2024 lies before the admission, so
        // these rows pass the check of the confinement date.
        const QDate today = serverDay();
        const QDate start(2024, 1, 1);
        const QString expires = "PhilHealth Accreditation License for Dr. DR. ANA CRUZ will be expired on : %1";
        // A warning appears when fewer than 60 days are left: 59 warns and so does 0, on the last
        // valid day, while exactly 60 stays silent. The save is enabled in all three cases, as a
        // warning does not block it.
        QTest::newRow("59 days left") << start << today.addDays(59) << "12" << expires << "enabled";
        QTest::newRow("expires today") << start << today << "12" << expires << "enabled";
        QTest::newRow("60 days left") << start << today.addDays(60) << "12"
                                      << ""
                                      << "enabled";
        // One day past the expiry turns the warning into a refusal. The admission still lies
        // inside the period, which sets this row apart from the last one of the table.
        QTest::newRow("expired yesterday")
            << start << today.addDays(-1) << "12"
            << "PhilHealth Accreditation License for Dr. DR. ANA CRUZ was already expired : %1"
            << "refused";
        QTest::newRow("no valid-from date")
            << QDate() << today.addYears(1) << "12"
            << "Dr. DR. ANA CRUZ is a Non-Philhealth Accredited. No Philhealth Validity Period found."
            << "refused";
        // Two good dates are not enough: without an accreditation number the doctor is treated as
        // having no period, with the same message as for a missing start date.
        QTest::newRow("no accreditation number")
            << start << today.addYears(1) << ""
            << "Dr. DR. ANA CRUZ is a Non-Philhealth Accredited. No Philhealth Validity Period found."
            << "refused";
        // the empty date is no date: the doctor has no validity period
        QTest::newRow("an empty-date validity")
            << QDate(1900, 1, 1) << today.addYears(1) << "12"
            << "Dr. DR. ANA CRUZ is a Non-Philhealth Accredited. No Philhealth Validity Period found."
            << "refused";
        // The admission on 03/01/2024 is one day before the period starts. The save button is left
        // alone here and the doctor stays in the boxes, unlike in a refusal.
        QTest::newRow("admission before the period")
            << QDate(2024, 3, 2) << today.addYears(1) << "12"
            << "Patient's confinement is out of the  Philhealth Accreditation Validity Period of Dr. DR. ANA CRUZ: "
               "%2 to %1"
            << "kept";
        // The first day belongs to the period, so an admission on the start date is accepted.
        QTest::newRow("admission on the first day") << QDate(2024, 3, 1) << today.addYears(1) << "12"
                                                    << ""
                                                    << "enabled";
        // This period is also long expired by today's date, yet the outcome is "kept" and not
        // "refused". The confinement is therefore compared with the period before the days left
        // are counted, and swapping those steps would change this row.
        QTest::newRow("admission after the period")
            << start << QDate(2024, 2, 29) << "12"
            << "Patient's confinement is out of the  Philhealth Accreditation Validity Period of Dr. DR. ANA CRUZ: "
               "%2 to %1"
            << "kept";
    }
    void accreditation() {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QString, number);
        QFETCH(QString, message);
        QFETCH(QString, outcome);
        accredited("D-1", "DR. ANA CRUZ", from, to, number);
        frmForm1Entry* w = open("2024010");
        child::of<QLineEdit>(w, "txtAttdngDrCode")->setText("D-1");
        // The trailing blank is deliberate input: the expected messages hold the name with a
        // single space after it, so the check has to trim the box's text.
        child::of<QLineEdit>(w, "txtAttdngDr")->setText("DR. ANA CRUZ ");
        // Disabled beforehand so that "enabled" proves the check switched it on. "kept" and
        // "refused" both end with a disabled button, and the boxes tell them apart: a refusal
        // empties them, "kept" leaves them filled.
        child::of<QPushButton>(w, "cmdCheckMDR")->setEnabled(false);
        scripted::recorder().clear();
        w->checkDoctorPHICAccreExpiryDate();
        // The start date can be shown only if the row has one and the doctor has a number. The
        // placeholders are filled with replace(), which leaves a text without "%2" unchanged.
        const QString shownFrom = from.isValid() && number != "" ? dates::text(from) : QString();
        const QStringList expected =
            message.isEmpty() ? QStringList()
                              : QStringList{QString(message).replace("%1", dates::text(to)).replace("%2", shownFrom)};
        QCOMPARE(scripted::recorder().texts(), expected);
        if (!message.isEmpty()) {
            const bool period = message.startsWith("Invalid Validity");
            QCOMPARE(scripted::recorder().shown[0].title, period ? QString() : QString("REMINDERS!!"));
        }
        QCOMPARE(child::of<QPushButton>(w, "cmdCheckMDR")->isEnabled(), outcome == "enabled");
        QCOMPARE(child::of<QLineEdit>(w, "txtAttdngDrCode")->text().isEmpty(), outcome == "refused");
        QCOMPARE(child::of<QLineEdit>(w, "txtAttdngDr")->text().isEmpty(), outcome == "refused");
    }

    void accreditationOfAVisitAndOfNoAdmission() {
        // A visit has its own table and its key ends in a letter, so this covers the date look-up
        // for claims that are not admissions.
        fixture::visit("501B", "H-10", QDateTime(QDate(2025, 5, 5), QTime(8, 0)));
        accredited("D-1", "DR. ANA CRUZ", QDate(2025, 1, 1), serverDay().addYears(1));
        // the visit's day lies in the period; a key found nowhere has the zero date, outside it
        QCOMPARE(form1::checkDoctorAccreditation("501B", "D-1", "DR. ANA CRUZ").save,
                 form1::AccreditationVerdict::Save::Enabled);
        const form1::AccreditationVerdict nowhere = form1::checkDoctorAccreditation("999999", "D-1", "DR. ANA CRUZ");
        QCOMPARE(nowhere.save, form1::AccreditationVerdict::Save::Kept);
        QVERIFY(nowhere.text.startsWith("Patient's confinement is out of the"));
        // an admission without an admission date: its message, nothing else read
        fixture::insert("Patient_Data.tbPatient", {{"IDNum", "2024099"}, {"HospNum", "H-10"}});
        const form1::AccreditationVerdict undated = form1::checkDoctorAccreditation("2024099", "D-1", "DR. ANA CRUZ");
        QCOMPARE(undated.save, form1::AccreditationVerdict::Save::Kept);
        QCOMPARE(undated.text, QString("Invalid Admission Date! Please contact EDP personnel for assistance."));
        // a visit outside the period
        fixture::visit("502B", "H-10", QDateTime(QDate(2024, 12, 31), QTime(8, 0)));
        QCOMPARE(form1::checkDoctorAccreditation("502B", "D-1", "DR. ANA CRUZ").save,
                 form1::AccreditationVerdict::Save::Kept);
        // the days count on the server's day, whatever the workstation's clock says
        const form1::AccreditationVerdict v = form1::accreditationVerdict("D-1", "X", QDate(2024, 3, 1), "01/01/2024",
                                                                          "03/31/2024", QDate(2024, 3, 1), 60);
        QCOMPARE(v.save, form1::AccreditationVerdict::Save::Enabled);
        QCOMPARE(v.text, QString("PhilHealth Accreditation License for Dr. X will be expired on : 03/31/2024"));
        // an empty-date text (or one that reads as no date) is a validity not filled in
        for (const QString& from : {QString("1/1/1900"), QString("31/31/2024")}) {
            const form1::AccreditationVerdict bad =
                form1::accreditationVerdict("D-1", "X", QDate(2024, 3, 1), from, "03/31/2024", QDate(2024, 3, 1), 60);
            QCOMPARE(bad.save, form1::AccreditationVerdict::Save::Refused);
            QCOMPARE(bad.text, "Invalid Validity Period!  " + from +
                                   " to 03/31/2024. Please Verify the Doctor's validation period in Build File.");
        }
        // an empty warning period (no hospital row) never warns
        QVERIFY(
            form1::accreditationVerdict("D-1", "X", QDate(2024, 3, 1), "01/01/2024", "03/31/2024", QDate(2024, 3, 1), 0)
                .text.isEmpty());
    }

    // a pick in the type picker is written to the admission at once
    void typePicker() {
        fixture::insert("Medicare.tbAdmPHICTable", {{"PHICCode", "S"}, {"PHICDescription", "SPONSORED"}});
        // The fake takes the picker's screen name, so the help button opens it without knowing the
        // difference. A new object is made at each opening and takes its answer from the static
        // fields.
        ui::screens().registerScreen("frmMedType", [] {
            auto* s = new FakeMedType;
            s->setObjectName("frmMedType");
            return s;
        });
        frmForm1Entry* w = open("2024010");
        // An empty code means nothing was picked: the admission keeps its type "E" and no message
        // appears.
        FakeMedType::nextCode = "";
        child::of<QPushButton>(w, "cmdHelp")->click();
        QCOMPARE(value("SELECT MedicareType FROM Patient_Data.tbPatient WHERE IDNum = '2024010'", "MedicareType"),
                 QString("E"));
        QVERIFY(scripted::recorder().shown.isEmpty());
        FakeMedType::nextCode = "S";
        FakeMedType::nextDescription = "SPONSORED";
        child::of<QPushButton>(w, "cmdHelp")->click();
        QCOMPARE(value("SELECT MedicareType FROM Patient_Data.tbPatient WHERE IDNum = '2024010'", "MedicareType"),
                 QString("S"));
        QCOMPARE(scripted::recorder().texts(), QStringList{"Membership updated."});
        QCOMPARE(child::of<QLineEdit>(w, "txtMedDescription")->text(), QString("SPONSORED"));
    }

    // the patient search clears the member and loads the chosen claim; closed without a choice, the
    // claim named before is loaded again
    void patientSearch() {
        admission("2024020", "H-20", "LIM", "ROSA", "F");
        form1Row("2024020", "01-000000001-1");
        frmForm1Entry* w = open("2024010");
        child::of<QLineEdit>(w, "TextSearch")->setText("LIM");
        child::of<QLineEdit>(w, "txtMemNumber")->setText("99-TYPED");
        child::of<QLineEdit>(w, "txtAttdngDrCode")->setText("D-7");
        QString searched;
        // The script plays the user's part: the search window reports its choice through two
        // globals, not through a return value. Capturing `searched` by reference works because the
        // script runs inside the click, while this function is still active.
        ui::screens().script("frmSearch", [&](QWidget* s) {
            searched = s->property("Search").toString();
            g().Form1SelectionKey = "H-20";
            g().Form1SelectedIDNum = "2024020";
        });
        child::of<QPushButton>(w, "cmdSearch")->click();
        QCOMPARE(searched, QString("LIM"));
        QCOMPARE(child::of<QLineEdit>(w, "txtPatInfo", 0)->text(), QString("2024020"));
        QCOMPARE(child::of<QLineEdit>(w, "txtPatInfo", 1)->text(), QString("H-20"));
        QCOMPARE(child::of<QLineEdit>(w, "txtMemNumber")->text(), QString("01-000000001-1"));
        QCOMPARE(child::of<QLineEdit>(w, "txtMember", 12)->text(), QString("SANTOS"));
        QCOMPARE(child::of<QLineEdit>(w, "txtAttdngDrCode")->text(), QString("D-7"));  // the doctor is not reloaded

        // The window now closes without touching the globals, which still name H-20. Its claim is
        // loaded again over the typed values, so unsaved edits to the member are lost.
        ui::screens().script("frmSearch", [](QWidget*) {});
        child::of<QLineEdit>(w, "txtMemNumber")->setText("99-TYPED");
        child::of<QLineEdit>(w, "txtMember", 12)->setText("TYPED");
        child::of<QPushButton>(w, "cmdSearch")->click();
        QCOMPARE(child::of<QLineEdit>(w, "txtPatInfo", 0)->text(), QString("2024020"));
        QCOMPARE(child::of<QLineEdit>(w, "txtMemNumber")->text(), QString("01-000000001-1"));
        QCOMPARE(child::of<QLineEdit>(w, "txtMember", 12)->text(), QString("SANTOS"));

        // with no claim named, the member fields are only cleared
        g().Form1SelectionKey.clear();
        child::of<QLineEdit>(w, "txtMember", 12)->setText("TYPED");
        child::of<QPushButton>(w, "cmdSearch")->click();
        QVERIFY(child::of<QLineEdit>(w, "txtMember", 12)->text().isEmpty());
        QVERIFY(child::of<QLineEdit>(w, "txtMemNumber")->text().isEmpty());
    }

    // opening the type list selects the first type again and names the receiver
    void typeListOpening() {
        frmForm1Entry* w = open("2024010");
        // Starts from a later entry and a foreign name so that both effects of opening the list
        // can be seen. The list is closed again at once, since nothing is chosen from it.
        child::of<QComboBox>(w, "cmbType")->setCurrentIndex(2);
        child::of<QLineEdit>(w, "txtMember", 15)->setText("SOMEONE");
        child::of<QComboBox>(w, "cmbType")->showPopup();
        child::of<QComboBox>(w, "cmbType")->hidePopup();
        QCOMPARE(child::of<QComboBox>(w, "cmbType")->currentIndex(), 0);
        QCOMPARE(child::of<QLineEdit>(w, "txtMember", 15)->text(), QString("TINA TESTER"));
    }

    // "&Calculator" is always there; it starts the program the settings name, minimized, and says so
    // when it cannot be started
    void calculator() {
        frmForm1Entry* w = open("2024010");
        auto* cal = child::of<QPushButton>(w, "cmdCal");
        QVERIFY(!cal->isHidden());
        QCOMPARE(cal->text(), QString("&Calculator"));
        // A path that does not exist makes the start fail, and the message has to name both the
        // program and the setting to change.
        appSettings().setValue("programs/calculator", "/nonexistent/calculator");
        cal->click();
        QCOMPARE(scripted::recorder().texts(),
                 QStringList{"The calculator \"/nonexistent/calculator\" could not be started. Set "
                             "programs/calculator in the settings file."});
        scripted::recorder().clear();
        QStringList started;
        QList<ui::ProgramWindow> windows;
        ui::setProgramStarter([&](const QString& program, ui::ProgramWindow window) {
            started << program;
            windows << window;
            return true;
        });
        // Without the setting the default program name is used.
        appSettings().remove("programs/calculator");
        cal->click();
        ui::setProgramStarter({});
        QCOMPARE(started, QStringList{"gnome-calculator"});
        QCOMPARE(windows, QList<ui::ProgramWindow>{ui::ProgramWindow::Minimized});  // started minimized
        QVERIFY(scripted::recorder().texts().isEmpty());
    }
};

// The moc include below is needed because classes with Q_OBJECT are defined in this source file;
// without it their meta-object code would be missing at link time.
PHIC_TEST(tst_Form1Lookups)
#include "tst_Form1Lookups.moc"
