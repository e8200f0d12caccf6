// Claim Form 1 entry's save: the save button's checks, the rows a save writes (read back), the visit's
// used number, a failure that rolls the whole save back and a second workstation's save refused.
#include "Child.h"
#include "Components.h"
#include "Connection.h"
#include "Fixture.h"
#include "Form1Fixture.h"
#include "Form1Model.h"
#include "Globals.h"
#include "OtherHospitalGrid.h"
#include "Procedures.h"
#include "ScreenHost.h"
#include "Scripted.h"
#include "ScriptedMemberCheck.h"
#include "TestMain.h"
#include "frmForm1Entry.h"
#include "procedures/Registration.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace form1fixture;

namespace {

// Looks for the colour as text in the widget's own style sheet, so the screen has to write it with
// exactly this spacing, and a colour inherited from a parent does not count.
bool isRed(QWidget* w) { return w->styleSheet().contains(QStringLiteral("255, 0, 0")); }

// Returns a column of the first row, so the queries that use it select by key or by a remark that
// fits one row.
QString value(const QString& sql, const QString& column) { return db::shared().query(sql).text(column); }

// Reads the integer column named n. It serves for counts and also for single numbers such as a
// ChangeStamp, as long as the query gives the column that alias.
int count(const QString& sql) { return db::shared().query(sql).integer(QStringLiteral("n")); }

// Every row a save of the claim 2024010 can write, one text per table: equal before and after means
// nothing was written.
QString written() {
    // Seven tables are compared by row count. The three numbers at the end are compared by value,
    // because a save updates them in rows that already exist and a count would not move. COALESCE
    // turns a null into an empty text, so the two read alike. A table that a save newly writes to
    // has to be added here to be noticed.
    QStringList out;
    for (const QString& sql : {QStringLiteral("SELECT COUNT(*) AS n FROM Medicare.tbMedForm1 WHERE IDNum = '2024010'"),
                               QStringLiteral("SELECT COUNT(*) AS n FROM Medicare.tbMedMember"),
                               QStringLiteral("SELECT COUNT(*) AS n FROM Medicare.tbMedRelationship"),
                               QStringLiteral("SELECT COUNT(*) AS n FROM Medicare.tbMedLogs"),
                               QStringLiteral("SELECT COUNT(*) AS n FROM Patient_Data.tbAdmPatientInfoUpdate"),
                               QStringLiteral("SELECT COUNT(*) AS n FROM Billing.tbBillFooter"),
                               QStringLiteral("SELECT COUNT(*) AS n FROM Medicare.tbPHICOtherHospital")})
        out << QString::number(count(sql));
    out << value("SELECT COALESCE(Own_PHICMemberNumber, '') AS v FROM Patient_Data.tbMaster WHERE HospNum = 'H-10'",
                 "v")
        << value("SELECT COALESCE(Used_PHICMemberNumber, '') AS v FROM Patient_Data.tbPatient WHERE IDNum = '2024010'",
                 "v")
        << value("SELECT COALESCE(MemberNumber, '') AS v FROM Medicare.tbMedPatient WHERE IDNum = '2024010'", "v");
    return out.join('|');
}

// The claim 2024010 of patient H-10 (a claim row, no Claim Form 1 yet), an employer E-2, the type "S"
// chosen; the screen opened on it and filled as a clerk would.
frmForm1Entry* openFilled() {
    // The rows come before open() because the screen reads them while loading. Values are chosen
    // to show what the save does to them: dashes in the numbers, an apostrophe in the street and
    // blanks around the footer.
    admission("2024010", "H-10");
    employer("E-2", "BAYSIDE INC.");
    fixture::insert("Medicare.tbMedPatient", {{"IDNum", "2024010"}, {"HospNum", "H-10"}, {"LastName", "DELA CRUZ"}});
    fixture::insert("Medicare.tbAdmPHICTable", {{"PHICCode", "S"}, {"PHICDescription", "SPONSORED"}});
    frmForm1Entry* w = open("2024010");
    child::of<QLineEdit>(w, "txtMedCode")->setText("S");
    child::of<QLineEdit>(w, "txtMemNumber")->setText("01-2345678-9");
    child::of<QLineEdit>(w, "txtMember", 12)->setText("REYES");
    child::of<QLineEdit>(w, "txtMember", 5)->setText("ANA");
    child::of<QLineEdit>(w, "txtMember", 8)->setText("LUNA");
    child::of<QLineEdit>(w, "txtMember", 11)->setText("7 O'BRIEN ST");
    child::of<QLineEdit>(w, "txtMember", 10)->setText("MABOLO");
    child::of<QLineEdit>(w, "txtMember", 9)->setText("6000");
    child::of<QDateEdit>(w, "dtpBday")->setDate(QDate(1981, 7, 9));
    // Button 1 of this group is stored as sex "F", and button 1 of the relationship group below as
    // "S"; fullSave() reads both back.
    child::of<QRadioButton>(w, "optPat", 1)->setChecked(true);
    child::of<QLineEdit>(w, "txtEmplrNumber")->setText("E-2");
    child::of<QLineEdit>(w, "txtEmpContactNum")->setText("032-555-01");
    child::of<QLineEdit>(w, "txtPxPIN")->setText("12-345-678");
    child::of<QRadioButton>(w, "optRelative", 1)->setChecked(true);
    child::of<QLineEdit>(w, "txtFooter_CF1")->setText("  FOR FOLLOW-UP  ");
    return w;
}

// The online member check as the save's tail sees it: what was sent, and the screen while it ran.
class WatchedCheck : public comp::MemberCheck {
public:
    // Keeps a plain pointer to the screen, which therefore has to exist for as long as a check can
    // be run.
    explicit WatchedCheck(frmForm1Entry* w, bool fails) : w_(w), fails_(fails) {}
    comp::MemberCheckAnswer MemberCheckTrackingNumber(const comp::MemberCheckRequest& r) override {
        requests << r;
        // The screen is examined from inside the call, since the wait frame and the disabled
        // button last only while the check runs and have been undone by the time the click
        // returns.
        waitShown = child::of<QGroupBox>(w_, "fraWait")->isVisible();
        saveEnabled = child::of<QPushButton>(w_, "cmdCheckMDR")->isEnabled();
        return fails_ ? comp::MemberCheckAnswer::failure("the insurer did not answer")
                      : comp::MemberCheckAnswer::success("TRK-0001");
    }
    QList<comp::MemberCheckRequest> requests;
    // The starting values are the opposite of what the test expects, so a check that was not
    // called cannot pass for one that was.
    bool waitShown = false, saveEnabled = true;

private:
    frmForm1Entry* w_;
    bool fails_;
};

}  // namespace

// The tests fill the entry screen, press one of its buttons and read the tables back. written() is
// taken before and after wherever a step must leave the data alone, and the ChangeStamp shows
// whether a row was saved once or twice. Saving from the screen and calling form1::SaveForm1()
// directly are mixed on purpose: the direct call plays a second clerk or prepares a stored form.
class tst_Form1Save : public QObject {
    Q_OBJECT
private slots:
    // With these switches off a save needs no supervisor and no doctor and runs no member check,
    // so it ends by closing the screen. Tests that need one of them switch it on before opening,
    // or just before the click.
    void init() {
        start();
        g().ActivatePhase1 = false;
        g().IsAllowUserVerification = false;
        g().EnablePFPHICValidCF1 = false;
    }
    void cleanup() {
        ui::screens().reset();
        // The procedure registry outlives a single test. Registering the procedures again puts
        // back the footer procedure that failureRollsEverythingBack() replaces, without which
        // later saves would fail too.
        database::procedures::registerMembers(db::ProcedureRegistry::instance());
    }

    // the checks of the save button, in their order: each stops the click and writes nothing
    void checks_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message");  // "" when none shows
        QTest::newRow("no admitting type") << "type"
                                           << "Please fill out the Admitting medicare type to proceed.";
        QTest::newRow("no relationship") << "relationship"
                                         << "";
        QTest::newRow("no attending doctor") << "doctor"
                                             << "Attending Doctor is a required field! Please fill out to proceed.";
        QTest::newRow("member number of blanks") << "member"
                                                 << "";
    }
    void checks() {
        QFETCH(QString, fault);
        QFETCH(QString, message);
        // The doctor is required only under this switch, so it is on for that one fault; the other
        // rows would otherwise stop for a missing doctor, which openFilled() does not fill in.
        g().EnablePFPHICValidCF1 = fault == "doctor";
        frmForm1Entry* w = openFilled();
        w->activateWindow();
        if (fault == "type") child::of<QLineEdit>(w, "txtMedCode")->clear();
        if (fault == "relationship") {
            // Qt does not let the checked button of an exclusive group be unchecked by itself.
            // Exclusivity has to go first, or setChecked(false) would have no effect and the
            // relationship would stay chosen.
            child::of<QRadioButton>(w, "optRelative", 1)->setAutoExclusive(false);
            child::of<QRadioButton>(w, "optRelative", 1)->setChecked(false);
        }
        if (fault == "doctor") {
            child::of<QLineEdit>(w, "txtAttdngDrCode")->clear();
            child::of<QLineEdit>(w, "txtAttdngDr")->clear();
        }
        // Blanks must count as no number, so the text has to be trimmed before the check for an
        // empty one.
        if (fault == "member") child::of<QLineEdit>(w, "txtMemNumber")->setText("   ");
        const QString before = written();
        // Messages from opening the screen are dropped, so that the list below holds just what the
        // click produced.
        scripted::recorder().shown.clear();
        child::press(w, "cmdCheckMDR");
        QCOMPARE(written(), before);
        QVERIFY(w->isVisible());
        QStringList texts;
        for (const scripted::Message& m : scripted::recorder().shown) texts << m.text;
        QCOMPARE(texts, message.isEmpty() ? QStringList() : QStringList{message});
        if (!message.isEmpty()) QCOMPARE(scripted::recorder().shown[0].title, QString());
        // The three marks are compared in each row, so a fault must colour its own field and leave
        // the other two plain. A missing type colours none of them and is told by its message
        // alone.
        QCOMPARE(isRed(child::of<QGroupBox>(w, "Picture1")), fault == "relationship");
        QCOMPARE(isRed(child::of<QLabel>(w, "lblAttdngDoc")), fault == "doctor");
        QCOMPARE(isRed(child::of<QLabel>(w, "lblMember14")), fault == "member");
    }

    void fullSave() {
        g().EnablePFPHICValidCF1 = true;
        // Set before the save because the version is written into the patient update log, where it
        // is read back below.
        QCoreApplication::setApplicationVersion("3.2.1");
        fixture::insert("Build_File.tbcoDoctor", {{"DoctorID", "D-9"}, {"DoctorName", "DR. ANA CRUZ"}});
        frmForm1Entry* w = openFilled();
        child::of<QLineEdit>(w, "txtAttdngDrCode")->setText("D-9");
        child::of<QLineEdit>(w, "txtAttdngDr")->setText("DR. ANA CRUZ");
        // Read before the click, since the claim row already exists and the save has to raise its
        // stamp by exactly one. The form row is new and starts at 1.
        const int claimStamp = count(
            "SELECT COALESCE(ChangeStamp, 0) AS n FROM Medicare.tbMedPatient "
            "WHERE IDNum = '2024010'");
        child::press(w, "cmdCheckMDR");  // the loading disabled the button: the doctor was missing

        QCOMPARE(scripted::recorder().texts(), QStringList{"Form 1 entry has been successfully saved.."});
        const QPointer<frmForm1Entry> closed(w);
        QVERIFY(!closed || !closed->isVisible());
        const db::Recordset f = db::shared().query(
            "SELECT MemberNumber, MemberType, doctorid, employernum, Form1User, ChangeStamp, ChangedBy "
            "FROM Medicare.tbMedForm1 WHERE IDNum = '2024010'");
        QCOMPARE(f.text("MemberNumber"), QString("01-2345678-9"));
        QCOMPARE(f.text("MemberType"), QString::number(w->memberTypeCode()));
        QCOMPARE(f.text("doctorid"), QString("D-9"));
        QCOMPARE(f.text("employernum"), QString("E-2"));
        QCOMPARE(f.text("Form1User"), QString("CLERK"));
        QCOMPARE(f.integer("ChangeStamp"), 1);
        QCOMPARE(f.text("ChangedBy"), QString("CLERK"));
        const db::Recordset m = db::shared().query(
            "SELECT LastName, FirstName, HouseStreet, Barangay, Sex, EmployerNum, BirthDate, HospNum "
            "FROM Medicare.tbMedMember WHERE MemberNumber = '01-2345678-9'");
        QCOMPARE(m.text("LastName"), QString("REYES"));
        // The apostrophe has to come back unchanged, which it would not if the text were pasted
        // into the SQL statement without quoting.
        QCOMPARE(m.text("HouseStreet"), QString("7 O'BRIEN ST"));
        QCOMPARE(m.text("Sex"), QString("F"));
        QCOMPARE(m.text("HospNum"), QString("H-10"));
        QCOMPARE(m.dateTime("BirthDate").date(), QDate(1981, 7, 9));
        QCOMPARE(value("SELECT MemberNumber, ChangeStamp FROM Medicare.tbMedPatient WHERE IDNum = '2024010'",
                       "MemberNumber"),
                 QString("01-2345678-9"));
        QCOMPARE(count("SELECT ChangeStamp AS n FROM Medicare.tbMedPatient WHERE IDNum = '2024010'"), claimStamp + 1);
        // Two numbers of different origin are stored without their dashes: the patient's own,
        // typed as 12-345-678, goes to the patient's master row as 12345678. The member's, typed
        // as 01-2345678-9, goes to the admission as 0123456789. The form and member rows keep the
        // dashes.
        QCOMPARE(value("SELECT Own_PHICMemberNumber FROM Patient_Data.tbMaster WHERE HospNum = 'H-10'",
                       "Own_PHICMemberNumber"),
                 QString("12345678"));
        QCOMPARE(value("SELECT Used_PHICMemberNumber FROM Patient_Data.tbPatient WHERE IDNum = '2024010'",
                       "Used_PHICMemberNumber"),
                 QString("0123456789"));
        QCOMPARE(value("SELECT Relationship FROM Medicare.tbMedRelationship WHERE IDNum = '2024010'", "Relationship"),
                 QString("S"));
        // The contact number loses its dashes too: 032-555-01 becomes 03255501 in the employer's
        // row.
        QCOMPARE(value("SELECT ContactNum FROM Medicare.tbMedEmployer WHERE EmployerNum = 'E-2'", "ContactNum"),
                 QString("03255501"));
        QCOMPARE(value("SELECT Remarks FROM Medicare.tbMedLogs WHERE IDNum = '2024010'", "Remarks"),
                 QString("Adm#: 2024010 - Click Save Claim Form 1"));
        // Sorted in descending order, "Update Used..." comes before "Update Own...", so the
        // unnumbered reads below take the used number's row. There are two rows because each of
        // the two numbers logs its own change.
        const db::Recordset log = db::shared().query(
            "SELECT Remarks, Module, Version, UserID, HospNum FROM Patient_Data.tbAdmPatientInfoUpdate "
            "WHERE IDNum = '2024010' ORDER BY Remarks DESC");
        QCOMPARE(log.rowCount(), 2);
        QCOMPARE(log.text("Remarks"), QString("Update Used_PHICMemberNumber: 0123456789"));
        QCOMPARE(log.text("Module"), QString("PhilHealth"));
        QCOMPARE(log.text("Version"), QString("3.2.1"));
        QCOMPARE(log.text("UserID"), QString("CLERK"));
        QCOMPARE(value("SELECT Remarks FROM Patient_Data.tbAdmPatientInfoUpdate WHERE Remarks LIKE '%Own%'", "Remarks"),
                 QString("Update Own_PHICMemberNumber: 12345678"));
        // the footer is the one the form loads
        QCOMPARE(form1::LoadBillingFooter("2024010").value_or(QString()), QString("FOR FOLLOW-UP"));
    }

    // a visit's used number goes to its visit row
    void visitUsedNumber() {
        // The save is called without a screen, on a visit that has just its master and visit rows.
        // Dashes are dropped here as well: 02-000-11 becomes 0200011 and 9-9 becomes 99.
        fixture::insert("Patient_Data.tbMaster", {{"HospNum", "H-11"}, {"LastName", "SY"}});
        fixture::insert("Patient_Data.tbOutPatient", {{"IDNum", "501B"}, {"HospNum", "H-11"}});
        form1::Form1Values v;
        v.idNum = "501B";
        v.hospNum = "H-11";
        v.member.memberNumber = "02-000-11";
        v.pxPin = "9-9";
        form1::OtherHospitalGrid grid;
        // The return value is the form's new stamp. It must be carried into the next save, as is
        // done below; the stamp the values began with belongs to a form that was not stored yet.
        QCOMPARE(form1::SaveForm1(v, grid, "CLERK"), 1);
        QCOMPARE(value("SELECT Used_PHICMemberNumber FROM Patient_Data.tbOutPatient WHERE IDNum = '501B'",
                       "Used_PHICMemberNumber"),
                 QString("0200011"));
        QCOMPARE(value("SELECT Own_PHICMemberNumber FROM Patient_Data.tbMaster WHERE HospNum = 'H-11'",
                       "Own_PHICMemberNumber"),
                 QString("99"));
        // saved again with the stamp it answered
        v.changeStamp = 1;
        QCOMPARE(form1::SaveForm1(v, grid, "CLERK"), 2);
    }

    // under ActivatePhase1 a carried-out save runs the online member check and stays open; nothing
    // of the answer is stored, and no message follows, whether it answered or came back empty
    void memberCheckAfterSave_data() {
        QTest::addColumn<bool>("fails");
        QTest::newRow("answered") << false;
        QTest::newRow("cancelled or empty") << true;
    }
    void memberCheckAfterSave() {
        QFETCH(bool, fails);
        // Set before the screen opens, because the caption of the save button depends on it.
        g().ActivatePhase1 = true;
        g().HospitalCode = "H-0042";
        frmForm1Entry* w = openFilled();
        QCOMPARE(child::of<QPushButton>(w, "cmdCheckMDR")->text(), QString("Save/Check MDR"));
        // The slash shows the three forms of one number: the stored form keeps 01-234/567-8 as
        // typed, the request's text drops the slash and keeps the dashes, and the request's plain
        // number holds the digits 012345678.
        child::of<QLineEdit>(w, "txtMemNumber")->setText("01-234/567-8");
        // reset() hands the object over to the component library, so it must not be deleted here;
        // `check` remains usable while it is installed.
        auto* check = new WatchedCheck(w, fails);
        comp::components().MemberCheckLibrary.reset(check);
        // Taken before the click because the answer "TRK-0001" must not be stored: the column has
        // to read the same afterwards, in the failing row as well.
        const QString tracking =
            value("SELECT COALESCE(TrackingNumber, '') AS v FROM Medicare.tbMedPatient WHERE IDNum = '2024010'", "v");
        child::of<QPushButton>(w, "cmdCheckMDR")->click();
        QCOMPARE(check->requests.size(), 1);
        const comp::MemberCheckRequest& r = check->requests[0];
        QCOMPARE(r.MemberCheckNumberText, QString("01-234567-8"));
        QCOMPARE(r.MemberCheckNumber, QString("012345678"));
        QCOMPARE(r.MemberCheckHospitalCode, QString("H-0042"));
        QCOMPARE(r.MemberCheckHospitalName, ClaimLibrary().ClaimHospitalInfo().HospitalInfoName());
        QVERIFY(r.MemberCheckTotalCharges.isZero());
        QVERIFY(r.MemberCheckClaimAmount.isZero());
        QCOMPARE(r.MemberCheckOption, 0);
        QCOMPARE(r.MemberCheckClaimKey, QString("2024010"));
        // the save came first
        QCOMPARE(value("SELECT MemberNumber FROM Medicare.tbMedForm1 WHERE IDNum = '2024010'", "MemberNumber"),
                 QString("01-234/567-8"));
        // What the check saw while it ran is compared first, then the screen after the click: the
        // wait frame is hidden again and the button enabled, also when the check failed.
        QVERIFY(check->waitShown);
        QVERIFY(!check->saveEnabled);
        QVERIFY(!child::of<QGroupBox>(w, "fraWait")->isVisible());
        QVERIFY(child::of<QPushButton>(w, "cmdCheckMDR")->isEnabled());
        QVERIFY(w->isVisible());
        QCOMPARE(
            value("SELECT COALESCE(TrackingNumber, '') AS v FROM Medicare.tbMedPatient WHERE IDNum = '2024010'", "v"),
            tracking);
        const QStringList shown = scripted::recorder().texts();
        QVERIFY(!shown.contains("Form 1 entry has been successfully saved.."));
        QVERIFY2(shown.isEmpty(), qPrintable(shown.join("\n")));
        // the screen saves again with the stamp the first save answered
        child::of<QPushButton>(w, "cmdCheckMDR")->click();
        // A second request and a stamp of 2 show that the first save's stamp was taken over by the
        // open screen. With the old stamp the second save would be refused, as in
        // secondWorkstationRefused().
        QCOMPARE(check->requests.size(), 2);
        QCOMPARE(count("SELECT ChangeStamp AS n FROM Medicare.tbMedForm1 WHERE IDNum = '2024010'"), 2);
    }

    void failureRollsEverythingBack() {
        frmForm1Entry* w = openFilled();
        const QString before = written();
        // The footer procedure is replaced by one that asks for a column that does not exist, so
        // the database itself raises the error in the middle of the save. Rows written before that
        // point have to disappear again, which written() shows.
        db::ProcedureRegistry::instance().add("Medic_SaveFooter", [](db::Connection& c, const db::ProcArgs&) {
            c.query("SELECT NoSuchColumn FROM Medicare.tbMedPatient");
            return db::Recordset();
        });
        child::of<QPushButton>(w, "cmdCheckMDR")->click();
        QCOMPARE(written(), before);
        QCOMPARE(scripted::recorder().shown.size(), 1);
        QVERIFY(!scripted::recorder().texts().contains("Form 1 entry has been successfully saved.."));
        QVERIFY(w->isVisible());
        // The typed text is still on the open screen, so the clerk can try again without entering
        // it anew.
        QCOMPARE(child::of<QLineEdit>(w, "txtMember", 11)->text(), QString("7 O'BRIEN ST"));
    }

    // "&Delete" on the other-hospital grid of a member with stored confinements
    void deleteRow_data() {
        QTest::addColumn<int>("stored");         // confinements stored for the member
        QTest::addColumn<int>("row");            // the row deleted
        QTest::addColumn<QString>("remaining");  // stored rows after, "order:hospital" in order
        QTest::addColumn<QStringList>("ctr");    // the grid's "Ctr" cells after
        // The rows left are numbered again without a gap: with 1, 2 and 3 stored and 2 deleted,
        // HOSPITAL 3 moves up to order 2, and the grid shows 1 and 2.
        QTest::newRow("second of three") << 3 << 2 << "1:HOSPITAL 1,2:HOSPITAL 3" << QStringList{"1", "2"};
        // Deleting the last row leaves the grid with one blank row, so its "Ctr" list holds one
        // empty cell and is not empty itself.
        QTest::newRow("the only row") << 1 << 1 << "" << QStringList{""};
        // Row 3 lives only in the grid, so both stored rows must keep their order and names.
        QTest::newRow("a typed row never saved") << 2 << 3 << "1:HOSPITAL 1,2:HOSPITAL 2" << QStringList{"1", "2"};
    }
    void deleteRow() {
        QFETCH(int, stored);
        QFETCH(int, row);
        QFETCH(QString, remaining);
        QFETCH(QStringList, ctr);
        admission("2024020", "H-20");
        member("M-20", "LOPEZ");
        form1Row("2024020", "M-20");
        for (int n = 1; n <= stored; ++n) confinement("M-20", n, QString("HOSPITAL %1").arg(n));
        frmForm1Entry* w = open("2024020");
        // The screen hands out its grid as const; the cast lets the test move the cursor and type
        // into the very grid the button works on, where a copy would have no effect.
        auto& grid = const_cast<form1::OtherHospitalGrid&>(w->otherHospitals());
        QCOMPARE(grid.lastRow(), stored);
        if (row > stored) {  // a row typed on the screen, never saved
            // The new row is reached as a clerk does it, by leaving the last stored row with
            // NextEditableCell(). The name is then put in the row below: with 2 stored, in row 3.
            grid.setCursor(stored, form1::OtherHospitalGrid::colCtr);
            grid.NextEditableCell();
            grid.setCell(row, form1::OtherHospitalGrid::colHospital, "TYPED HOSPITAL");
        }
        // The button deletes the row the cursor is on, so the cursor has to be placed after any
        // typing above.
        grid.setCursor(row, 2);
        const int logs = count("SELECT COUNT(*) AS n FROM Medicare.tbMedLogs");
        child::press(w, "cmdDelete");
        QVERIFY(scripted::recorder().shown.isEmpty());
        const db::Recordset rs = db::shared().query(
            "SELECT OrderNum, HospitalName FROM Medicare.tbPHICOtherHospital WHERE MemberNumber = 'M-20' "
            "ORDER BY OrderNum");
        QStringList rows;
        for (int i = 0; i < rs.rowCount(); ++i)
            rows << rs.at(i, "OrderNum").toString() + ":" + rs.at(i, "HospitalName").toString();
        QCOMPARE(rows.join(','), remaining);
        QCOMPARE(count("SELECT COUNT(*) AS n FROM Medicare.tbMedLogs"), logs);  // no audit row
        QStringList cells;
        for (int r = 1; r <= grid.lastRow(); ++r) cells << grid.cell(r, form1::OtherHospitalGrid::colCtr);
        QCOMPARE(cells, ctr);
        // A single row is blanked in place, so its hospital cell must be empty as well as its
        // number.
        if (stored == 1) QCOMPARE(grid.cell(1, form1::OtherHospitalGrid::colHospital), QString());
    }

    // the admitting-type update sends the code as typed, in capitals and unchecked (an empty one too),
    // with its audit row, and says "Membership updated." every time
    void admittingType_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("stored");
        QTest::newRow("empty") << ""
                               << "";
        // "x" is in neither of the type rows the test inserts, S and E, and is stored all the same
        // as "X".
        QTest::newRow("unknown") << "x"
                                 << "X";
        // The admission holds "E" already; sending it again still writes an audit row and shows
        // the message.
        QTest::newRow("unchanged") << "e"
                                   << "E";
        QTest::newRow("changed") << "s"
                                 << "S";
    }
    void admittingType() {
        QFETCH(QString, code);
        QFETCH(QString, stored);
        frmForm1Entry* w = openFilled();
        fixture::insert("Medicare.tbAdmPHICTable", {{"PHICCode", "E"}, {"PHICDescription", "EMPLOYED"}});
        // Counted after the screen is open and before the click, so that the difference of one is
        // the button's own audit row.
        const int logs = count("SELECT COUNT(*) AS n FROM Medicare.tbMedLogs");
        child::of<QLineEdit>(w, "txtMedCode")->setText(code);
        child::of<QPushButton>(w, "cmdUpdateMedicare")->click();
        QCOMPARE(scripted::recorder().texts(), QStringList{"Membership updated."});
        QCOMPARE(scripted::recorder().shown[0].title, QString("MESSAGE"));
        QCOMPARE(value("SELECT COALESCE(MedicareType, '') AS MedicareType FROM Patient_Data.tbPatient WHERE IDNum = "
                       "'2024010'",
                       "MedicareType"),
                 stored);
        // Both sides are trimmed because the remark ends in a blank when the code is empty:
        // "MedicareType to " followed by nothing.
        QCOMPARE(value("SELECT Remarks FROM Medicare.tbMedLogs WHERE Remarks LIKE 'Data Entry:%'", "Remarks").trimmed(),
                 QString("Data Entry: Update 2024010 MedicareType to " + stored).trimmed());
        QCOMPARE(count("SELECT COUNT(*) AS n FROM Medicare.tbMedLogs"), logs + 1);
    }

    void refresh_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void refresh() {
        QFETCH(bool, yes);
        frmForm1Entry* w = openFilled();
        form1::OtherHospitalGrid grid;
        // The form is stored by a direct call, which leaves the screen open; a click on the save
        // button would close it. The refresh then has a row to delete.
        form1::SaveForm1(w->values(), grid, "CLERK");
        // The answer is queued before the click because the question is asked, and answered, while
        // the click runs.
        scripted::recorder().answers.enqueue(yes);
        child::of<QPushButton>(w, "btnRefresh")->click();
        QCOMPARE(scripted::recorder().asked.size(), 1);
        QCOMPARE(scripted::recorder().asked[0].text, QString("Are you sure?"));
        QCOMPARE(scripted::recorder().asked[0].title, QString("WARNING"));
        QCOMPARE(scripted::recorder().asked[0].icon, ui::Icon::None);
        // "Yes" deletes the stored form and closes the screen; "no" leaves both as they were.
        QCOMPARE(count("SELECT COUNT(*) AS n FROM Medicare.tbMedForm1 WHERE IDNum = '2024010'"), yes ? 0 : 1);
        QCOMPARE(w->isVisible(), !yes);
    }

    void closeWritesTheAuditRow() {
        frmForm1Entry* w = openFilled();
        child::of<QPushButton>(w, "cmdClose")->click();
        // Closing stores nothing of the filled-in form, but it does leave one remark in the log,
        // unlike the patient frame's own "&Close" tested below.
        QVERIFY(!w->isVisible());
        QCOMPARE(value("SELECT Remarks FROM Medicare.tbMedLogs WHERE IDNum = '2024010'", "Remarks"),
                 QString("Exit Claim Form 1"));
    }

    // The save and the refresh ask the supervisor with their remark; the dialog's claim-key box stays
    // empty. Refused, nothing is written and nothing is asked.
    void reValidationWithItsRemarkOnly() {
        frmForm1Entry* w = openFilled();
        // Switched on after the screen has been opened, and earlier requests are cleared, so the
        // two requests counted come from the two buttons, in the order they were clicked.
        g().IsAllowUserVerification = true;
        const QString before = written();
        ui::screens().clearRequests();
        child::of<QPushButton>(w, "cmdCheckMDR")->click();
        child::of<QPushButton>(w, "btnRefresh")->click();
        g().IsAllowUserVerification = false;
        QCOMPARE(ui::screens().requests().size(), 2);
        for (const auto& [i, remark] : {std::pair{0, "Save Form 1"}, std::pair{1, "Refresh Form 1"}}) {
            const ui::ScreenRequest& r = ui::screens().requests()[i];
            QCOMPARE(r.name, QString("frmTransaction_UserValidation"));
            QCOMPARE(r.properties.value("Remarks").toString(), QString(remark));
            // The claim key has to stay empty even though the claim is known, which is why it is
            // compared in both requests.
            QCOMPARE(r.properties.value("IdNum").toString(), QString());
        }
        QCOMPARE(written(), before);
        // The refresh must not even reach its "Are you sure?" question: the supervisor is asked
        // first, and a refusal ends the step there.
        QVERIFY(scripted::recorder().asked.isEmpty());
        QVERIFY(w->isVisible());
    }

    // The patient frame's own pair shows: "&Save" does nothing, its "&Close" closes without an audit row.
    void thePatientFramesSaveAndClose() {
        frmForm1Entry* w = openFilled();
        auto* save = child::of<QPushButton>(w, "cmdSave");
        auto* cancel = child::of<QPushButton>(w, "cmdCancel");
        // isVisibleTo() asks whether the buttons would show within the screen, without depending
        // on the state of the window itself. The two checks after it make sure they sit in the
        // patient's frame.
        QVERIFY(save->isVisibleTo(w) && cancel->isVisibleTo(w));
        QVERIFY(w->findChild<QGroupBox*>("fraMember")->isAncestorOf(save));
        QVERIFY(w->findChild<QGroupBox*>("fraMember")->isAncestorOf(cancel));
        QCOMPARE(save->text(), QString("&Save"));
        QCOMPARE(save->toolTip(), QString("Save Entries"));
        QCOMPARE(cancel->text(), QString("&Close"));
        QCOMPARE(cancel->toolTip(), QString("Close Window"));
        const QString before = written();
        save->click();
        QVERIFY(w->isVisible());
        QCOMPARE(written(), before);
        QVERIFY(scripted::recorder().shown.isEmpty() && scripted::recorder().asked.isEmpty());
        cancel->click();
        QVERIFY(!w->isVisible());
        // The log table is among those written() counts, so an audit row from this button would
        // change the text.
        QCOMPARE(written(), before);  // no audit row
    }

    // under ActivatePhase1 the screen stays open without a message, and its next save passes the stamp
    void savedAgainUnderPhase1() {
        g().ActivatePhase1 = true;
        scripted::MemberCheck& check = scripted::installMemberCheck();
        // Each save runs one check and each check uses up one answer, so two are queued for the
        // two clicks.
        check.answer("T-1");
        check.answer("T-2");
        frmForm1Entry* w = openFilled();
        child::of<QPushButton>(w, "cmdCheckMDR")->click();
        child::of<QLineEdit>(w, "txtFooter_CF1")->setText("SECOND");
        child::of<QPushButton>(w, "cmdCheckMDR")->click();
        QVERIFY(scripted::recorder().shown.isEmpty());
        QVERIFY(w->isVisible());
        QCOMPARE(count("SELECT ChangeStamp AS n FROM Medicare.tbMedForm1 WHERE IDNum = '2024010'"), 2);
        // A stamp of 2 alone would not prove that the new content arrived, so the footer changed
        // between the clicks is read back too.
        QCOMPARE(form1::LoadBillingFooter("2024010").value_or(QString()), QString("SECOND"));
    }

    void secondWorkstationRefused() {
        frmForm1Entry* w = openFilled();
        // another clerk saves the claim's form after this one read it (no row then)
        fixture::employee("NURSE", "pw");
        // Taken from the open screen, these values carry the same starting stamp as the screen
        // itself. Whoever saves first wins: the direct call stores the form under a new stamp, and
        // the screen's later save no longer matches it.
        form1::Form1Values other = w->values();
        other.footer = "THE OTHER SAVE";
        form1::OtherHospitalGrid grid;
        form1::SaveForm1(other, grid, "NURSE");
        const QString before = written();
        child::of<QPushButton>(w, "cmdCheckMDR")->click();
        QCOMPARE(written(), before);
        QCOMPARE(scripted::recorder().shown.size(), 1);
        // The message names the user who saved in between, which the form row keeps in ChangedBy.
        QVERIFY(scripted::recorder().shown[0].text.contains("NURSE"));
        QVERIFY(w->isVisible());
        // The first clerk's footer must survive: a refused save may not overwrite any part of the
        // claim, and the screen stays open with what was typed.
        QCOMPARE(form1::LoadBillingFooter("2024010").value_or(QString()), QString("THE OTHER SAVE"));
    }
};

PHIC_TEST(tst_Form1Save)
#include "tst_Form1Save.moc"
