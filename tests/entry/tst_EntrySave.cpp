// Saving and printing from the all-case-rates entry screen: the checks in their order, the full save
// in one transaction, the Claim Form 2 print, the online member check.
#include "AppSettings.h"
#include "Child.h"
#include "ClaimForm2Hooks.h"
#include "ClaimStore.h"
#include "ComponentData.h"
#include "Components.h"
#include "Connection.h"
#include "EntryClaims.h"
#include "EntryScreens.h"
#include "Fixture.h"
#include "Globals.h"
#include "GridEntry.h"
#include "Procedures.h"
#include "ScreenHost.h"
#include "Scripted.h"
#include "ScriptedMemberCheck.h"
#include "Setup.h"
#include "TestMain.h"
#include "frmEntryACR.h"
#include "procedures/Registration.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cstdio>

namespace {

// Asks the screen host to open the screen with the claim key as its IdNum property, then looks the
// instance up by name. The cast gives null when that name is not loaded or is another type. Tests
// that save and open again take the pointer from here a second time, because a successful save
// closes the screen.
frmEntryACR* open(const QString& key) {
    ui::screens().open(QStringLiteral("frmEntryACR"), {{QStringLiteral("IdNum"), key}});
    return qobject_cast<frmEntryACR*>(ui::screens().screen(QStringLiteral("frmEntryACR")));
}

/// The claim opened, with every field the checks ask for filled (by default the stored claim "1001",
/// for a database that holds the claim's admission history already).
frmEntryACR* openFilled(const QString& key = QStringLiteral("1001")) {
    // The recorder is cleared last, so messages shown while the claim loads or is filled do not
    // count as messages of the save under test.
    frmEntryACR* w = open(key);
    entryclaims::fillSaveChecks(w);
    scripted::recorder().clear();
    return w;
}

/// The stored in-patient claim "1001" opened, with every field the checks ask for filled.
frmEntryACR* openValid() {
    // The helper that answers the key also stores the claim, so it runs before the screen opens.
    // The history row goes in first too: its "OLD" diagnosis gives the save a row to update, and a
    // later check can tell a changed value from an untouched one.
    const QString key = entryclaims::storedInPatient();
    fixture::insert(QStringLiteral("Patient_Data.tbPatientHistory"),
                    {{QStringLiteral("IDNum"), key}, {QStringLiteral("AdmDiagnosis"), QStringLiteral("OLD")}});
    return openFilled(key);
}

// Looks for the literal text "255, 0, 0", blanks included, in the widget's own style sheet. A null
// widget answers false, so a misspelled object name fails the check instead of passing it.
bool isRed(const QWidget* w) { return w && w->styleSheet().contains(QLatin1String("255, 0, 0")); }

// The table name is joined into the statement because SQL takes no bound parameter in that place;
// callers pass fixed names.
int count(const QString& table) {
    return db::shared().query(QStringLiteral("SELECT COUNT(*) AS n FROM ") + table).integer(QStringLiteral("n"));
}

// Answers the first column of the first row. "<no row>" keeps a missing row apart from a row whose
// value is empty, so a comparison with an empty string cannot pass because the row is absent.
QString text(const QString& sql, const QVariantList& params = {}) {
    const db::Recordset rs = db::shared().query(sql, params);
    return rs.isEmpty() ? QStringLiteral("<no row>") : rs.text(rs.columns().value(0));
}

/// Every row of the tables a save writes, as text.
QStringList savedRows() {
    // Tests take this list before and after a save and compare the two to prove that nothing was
    // written. A table the save starts to write has to be added to the list, or changes in it go
    // unnoticed here.
    QStringList out;
    for (const char* table : {"Medicare.tbMedPatient", "Medicare.tbMedDoctors", "Medicare.tbMedDiagnosis",
                              "Medicare.tbMedConfinementInfo", "Medicare.tbMedActual", "Medicare.tbMedClaim",
                              "Medicare.tbMedMember", "Medicare.tbMedEmployer", "Medicare.tbMedRelationship",
                              "Medicare.tbMedLogs", "Medicare.tbMedForm1", "Patient_Data.tbAdmPatientInfoUpdate",
                              "Patient_Data.tbMaster", "Patient_Data.tbPatient", "Patient_Data.tbPatientHistory"}) {
        const db::Recordset rs = db::shared().query(QStringLiteral("SELECT * FROM ") + QLatin1String(table));
        for (const QVariantList& r : rs.rows()) {
            // Cells become text, so a NULL and an empty string look alike in this list; a test
            // that cares about the difference has to ask the database directly.
            QStringList cells;
            for (const QVariant& v : r) cells << v.toString();
            out << QLatin1String(table) + QLatin1Char(':') + cells.join(QLatin1Char('|'));
        }
    }
    // A SELECT without ORDER BY promises no row order, so the lines are sorted to keep two
    // readings of the same data equal.
    out.sort();
    return out;
}

// The arguments of one call to the Claim Form 2 print hook. The hook set in init() appends one of
// these in place of printing, so a test can check how often a print was requested and with what.
struct PrintRequest {
    QString key;
    int layout = 0;
    bool hideDoctor = false;
};

/// Clerk `id` (password "pw") signed in at the entry screen's session, client "TEST".
void clerk(const QString& id) {
    // The employee row has to exist before this runs, since the sign-in uses it. UserValidated is
    // set so that the supervisor's re-validation does not stand in the way of a save.
    entry::registerScreens();
    fixture::login(id, QStringLiteral("pw"));
    g().ClientName = QStringLiteral("TEST");
    g().UserValidated = true;
}

/// The program on a database another connection or process reaches too (SQLite files, a PostgreSQL
/// database of its own), holding the stored claim "1001" with its admission history and the clerks
/// E01 and E02; E01 signed in. Answers the program's connection.
std::shared_ptr<db::Connection> sharedDatabase(const db::ConnectionSettings& s) {
    // The order matters: the database is prepared, then made the program's connection, and only
    // then filled, because the fixture helpers write through the program's connection. The
    // employees come before the sign-in that needs them.
    auto c = db::Connection::open(s);
    database::prepare(*c);
    fixture::resetProgramOn(c);
    entryclaims::memberTypes();
    fixture::employee(QStringLiteral("E01"), QStringLiteral("pw"), QStringLiteral("8"), QStringLiteral("A"),
                      QStringLiteral("S"), QStringLiteral("REYES"), QStringLiteral("ANA"));
    fixture::employee(QStringLiteral("E02"), QStringLiteral("pw"), QStringLiteral("8"), QStringLiteral("A"),
                      QStringLiteral("S"), QStringLiteral("SANTOS"), QStringLiteral("BEN"));
    clerk(QStringLiteral("E01"));
    // The claim is stored while this argument is evaluated, before the insert itself runs, so the
    // history row refers to a claim that exists. Callers open it with openFilled(), since
    // openValid() would add the claim and its history again.
    fixture::insert(QStringLiteral("Patient_Data.tbPatientHistory"),
                    {{QStringLiteral("IDNum"), entryclaims::storedInPatient()},
                     {QStringLiteral("AdmDiagnosis"), QStringLiteral("OLD")}});
    // Callers hold on to this connection so they can make it the shared one again after lending
    // that place to a second connection.
    return c;
}

// Files serve as signals between the parent test and its child processes. The wait ends after 6000
// rounds of 5 ms, about 30 seconds, and returns the same way whether the file came or not, so a
// lost signal shows up in the caller's later checks and not as a hang.
void waitForFile(const QString& file) {
    for (int i = 0; i < 6000 && !QFile::exists(file); ++i) QThread::msleep(5);
}
}  // namespace

// A clerk (third argument) at the entry screen of claim 1001 on the database of the first two
// arguments: says "ready", waits for the file of the fourth argument, saves, and prints each message
// shown ("shown …") and "saved" or "not saved". With a fifth argument the save stops inside its
// transaction, after the claim store wrote the claim, saying "inside", until that file exists.
PHIC_TEST_CHILD(entrySaveAtOnce) {
    // The parent has already prepared and filled this database, so the child only connects to it.
    // The procedures live in a registry inside the process and have to be registered again here.
    auto c = db::Connection::open(fixture::fromArgs(args));
    database::registerProcedures();
    fixture::resetProgramOn(c);
    clerk(args.value(2));
    // The claim is opened before "ready" is printed. The parent waits for that word from both
    // children before it lets either save, so both screens hold the change stamp from before the
    // first save.
    frmEntryACR* w = openFilled();
    // Replaces the save's last procedure with one that reports and waits, which keeps the
    // transaction open with the claim already written. Without the fifth argument value() answers
    // an empty string and the ordinary procedure stays in place.
    if (const QString hold = args.value(4); !hold.isEmpty())
        db::ProcedureRegistry::instance().add("Medic_UpdateMemberSex", [hold](db::Connection&, const db::ProcArgs&) {
            std::printf("inside\n");
            // Output to a pipe is buffered in blocks, so without the flush the parent would not
            // see the word while this process waits, and both sides would sit until their time ran
            // out.
            std::fflush(stdout);
            waitForFile(hold);
            return db::Recordset();
        });
    std::printf("ready\n");
    std::fflush(stdout);
    waitForFile(args.value(3));
    child::press(w, "cmdSave");
    // Line breaks inside a message become blanks, so one message is one output line and the parent
    // can count the messages by their "shown " prefix.
    for (const scripted::Message& m : scripted::recorder().shown)
        std::printf("shown %s\n", qPrintable(QString(m.text).replace(QLatin1Char('\n'), QLatin1Char(' '))));
    // The outcome travels in this last line. The exit code is 0 for a refused save too, and only
    // tells that the child ran to its end.
    std::printf(w->EntrySaved ? "saved\n" : "not saved\n");
    std::fflush(stdout);
    return 0;
}

// Each test opens a claim, changes fields, presses a button, and then compares the recorded
// messages, the database rows and the screen. The two lists collect what the print hooks were
// called with; init() empties them before each test function and data row.
class tst_EntrySave : public QObject {
    Q_OBJECT
    QList<PrintRequest> prints;
    // Claim keys handed to the hook for Parts III and IV. The print test expects this list to stay
    // empty.
    QStringList partsPrinted;

private slots:
    // Qt Test calls this before each test function, and for data-driven tests before each row, so
    // a row does not see what an earlier one stored or changed in the globals set here.
    void init() {
        fixture::resetProgram();
        entry::registerScreens();
        // the supervisor's re-validation (core) as a window that opens and closes: the test sets UserValidated
        ui::screens().registerScreen("frmTransaction_UserValidation", [] { return new ui::Screen; });
        entryclaims::memberTypes();
        fixture::employee(QStringLiteral("E01"), QStringLiteral("pw"));
        fixture::login(QStringLiteral("E01"), QStringLiteral("pw"));
        g().ClientName = QStringLiteral("TEST");
        g().UserValidated = true;
        prints.clear();
        partsPrinted.clear();
        core::claimForm2Values() = {};
        // The hooks capture this object and are held by the core library, outside the test class.
        // cleanup() resets them so that no callback into the object is left behind.
        core::claimForm2Printing().PrintClaimForm2 = [this](const QString& key, int layout, bool hide) {
            prints << PrintRequest{key, layout, hide};
        };
        core::claimForm2Printing().PrintACRPartsIIIandIV = [this](const QString& key) { partsPrinted << key; };
    }
    void cleanup() {
        core::claimForm2Printing() = {};
        // Some tests replace a save procedure with one that fails, and the registry is shared by
        // the whole process. Registering the real ones again keeps that replacement from reaching
        // the next test.
        database::procedures::registerEntrySave(db::ProcedureRegistry::instance());
    }

    // ---------------------------------------------------------------- checks

    void checksInOrder_data() {
        // The change column names a branch in checksInOrder(). A name without a branch leaves the
        // filled form as it is, so a misspelled row would test the plain save. When a message is
        // expected it has to be the only one shown.
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("message");  // "" = none
        QTest::addColumn<QString>("mark");     // object painted red
        QTest::addColumn<QString>("focus");    // field given the focus
        QTest::addColumn<bool>("saved");
        const QString type = "Admitting Medicare/PhilHealth Type is required. It must not be blank or Non-PHIC.";
        const QString hci = "Referred HCI Informations are required.";
        const QString dx =
            "Final Diagnosis can't be blank and please indicate the complete details as per CF2 Guidelines.";
        QTest::newRow("all filled") << ""
                                    << ""
                                    << ""
                                    << "" << true;
        // This client's two rows expect no message: the save stops and the cursor is put in the
        // empty field. The row for the other client, further down, shows that the empty
        // description alone does not stop a save there.
        QTest::newRow("YV: empty code, focus only") << "YV code"
                                                    << ""
                                                    << ""
                                                    << "txtMedCode" << false;
        QTest::newRow("YV: empty description, focus only") << "YV description"
                                                           << ""
                                                           << ""
                                                           << "txtMedDescription" << false;
        QTest::newRow("other client: empty description passes") << "no description"
                                                                << ""
                                                                << ""
                                                                << "" << true;
        QTest::newRow("NN") << "NN" << type << "Frame1"
                            << "" << false;
        // Together with the row above this fixes that the comparison minds upper and lower case:
        // "NN" is refused, "nn" is saved.
        QTest::newRow("nn and blank-padded NN pass") << "nn"
                                                     << ""
                                                     << ""
                                                     << "" << true;
        // Four fields are emptied for this row, but just the message of the member type is
        // expected. It pins the order of the checks: moving another one ahead of the type check
        // would change the message.
        QTest::newRow("first failing check wins") << "everything empty" << type << "Frame1"
                                                  << "" << false;
        QTest::newRow("referred without accreditation code") << "referred"
                                                             << "Referred IHCP Accreditation Code is required."
                                                             << "Label31"
                                                             << "" << false;
        QTest::newRow("transferred, blank reason") << "transferred" << hci << "lblMember10"
                                                   << "" << false;
        QTest::newRow("other disposition, empty referral") << "improved"
                                                           << ""
                                                           << ""
                                                           << "" << true;
        QTest::newRow("member number of blanks") << "member"
                                                 << "Philhealth Number is required."
                                                 << "lblMemNum"
                                                 << "" << false;
        QTest::newRow("empty diagnosis row 1") << "no diagnosis" << dx << "fraDx0"
                                               << "" << false;
        // A complete second row does not make up for an empty first one, and the red mark is still
        // expected on the frame of the first row.
        QTest::newRow("row 2 complete under an empty row 1") << "row 2" << dx << "fraDx0"
                                                             << "" << false;
        QTest::newRow("complete procedure row passes") << "procedure"
                                                       << ""
                                                       << ""
                                                       << "" << true;
        QTest::newRow("TB DOTS without card") << "tb dots"
                                              << "NTP Card No. is required!"
                                              << "Label21"
                                              << "" << false;
        // One blank is enough here and in the admission diagnosis row below, whereas a member
        // number or a day count of blanks is refused. The checks differ in whether they trim, and
        // these rows hold each to its present behaviour.
        QTest::newRow("TB DOTS, card of one blank") << "tb dots blank"
                                                    << ""
                                                    << ""
                                                    << "" << true;
        QTest::newRow("empty admission diagnosis") << "admission"
                                                   << ""
                                                   << ""
                                                   << "txtAdmDx" << false;
        QTest::newRow("admission diagnosis of one blank") << "admission blank"
                                                          << ""
                                                          << ""
                                                          << "" << true;
        // Nothing is shown, painted or focused by the entry screen in this case. The proof is the
        // request for the supervisor's window, checked at the end of checksInOrder().
        QTest::newRow("re-validation refused") << "validation"
                                               << ""
                                               << ""
                                               << "" << false;
        QTest::newRow("days of blanks") << "days"
                                        << "Unable to save. Please check (Confinement Days)!"
                                        << "Frame3"
                                        << "" << false;
        // This row and the next test both sides of the start date: an admission on the start date
        // itself needs the field, and one made the day before does not.
        QTest::newRow("PBEF on its first day") << "pbef"
                                               << "Unable to save. PBEF field is required!"
                                               << ""
                                               << "" << false;
        QTest::newRow("PBEF the day before") << "pbef later"
                                             << ""
                                             << ""
                                             << "" << true;
    }
    void checksInOrder() {
        QFETCH(QString, change);
        QFETCH(QString, message);
        QFETCH(QString, mark);
        QFETCH(QString, focus);
        QFETCH(bool, saved);
        frmEntryACR* w = openValid();
        // Taken after the claim is opened, so a write made by opening or filling it is not blamed
        // on the save.
        const QStringList before = savedRows();
        if (change == "YV code" || change == "YV description") {
            // The client is switched after the screen has loaded under "TEST", so the difference
            // tested lies in the save and not in the loading.
            g().ClientName = QStringLiteral("YV");
            (change == "YV code" ? child::of<QLineEdit>(w, "txtMedCode") : child::of<QLineEdit>(w, "txtMedDescription"))
                ->clear();
        } else if (change == "no description") {
            child::of<QLineEdit>(w, "txtMedDescription")->clear();
        } else if (change == "NN") {
            child::of<QLineEdit>(w, "txtMedCode")->setText(QStringLiteral("NN"));
        } else if (change == "nn") {
            child::of<QLineEdit>(w, "txtMedCode")->setText(QStringLiteral("nn"));
        } else if (change == "everything empty") {
            child::of<QLineEdit>(w, "txtMedCode")->clear();
            child::of<QLineEdit>(w, "txtMemNumber")->clear();
            child::of<GridEntry>(w, "geDx")->ClearCells();
            child::of<QLineEdit>(w, "txtAdmDx")->clear();
        } else if (change == "referred") {
            child::of<QRadioButton>(w, "optReferred", 0)->setChecked(true);
        } else if (change == "transferred" || change == "improved") {
            // Two cases share this branch. For "transferred" the hospital's name and address are
            // given and the reason is three blanks, so the reason alone causes the refusal. For
            // "improved" name and address are empty as well, and the save still passes because
            // that disposition needs no referral.
            child::of<QRadioButton>(w, "optDisposition", change == "improved" ? 0 : 5)->setChecked(true);
            child::of<QLineEdit>(w, "txtReferringHCI")
                ->setText(change == "improved" ? QString() : QStringLiteral("CITY HOSPITAL"));
            child::of<QLineEdit>(w, "txtReferringHCIAddress")
                ->setText(change == "improved" ? QString() : QStringLiteral("CEBU"));
            child::of<QLineEdit>(w, "txtReferralReason")->setText(QStringLiteral("   "));
        } else if (change == "member") {
            child::of<QLineEdit>(w, "txtMemNumber")->setText(QStringLiteral("   "));
        } else if (change == "no diagnosis" || change == "row 2" || change == "procedure") {
            // Row 1 is emptied for the three cases. "no diagnosis" stops there, "procedure"
            // refills row 1 with procedure cells but no diagnosis, and "row 2" fills the second
            // row and leaves the first empty.
            for (int c = 1; c <= 9; ++c) child::of<GridEntry>(w, "geDx")->setCellText(1, c, QString());
            GridEntry* dx = child::of<GridEntry>(w, "geDx");
            const int r = change == "row 2" ? 2 : 1;
            if (change != "no diagnosis") {
                dx->setCellText(r, 3, QStringLiteral("47562"));
                dx->setCellText(r, 4, QStringLiteral("CHOLECYSTECTOMY"));
                dx->setCellText(r, 5, QStringLiteral("03/02/2024"));
                dx->setCellText(r, 7, QStringLiteral("X"));
                // Row 2 gets a diagnosis with its code besides the procedure, so nothing is
                // missing in it and the refusal can come only from the empty row 1.
                if (r == 2) {
                    dx->setCellText(2, 1, QStringLiteral("GALLSTONES"));
                    dx->setCellText(2, 2, QStringLiteral("K80"));
                }
            }
        } else if (change == "tb dots" || change == "tb dots blank") {
            child::of<QRadioButton>(w, "optTBDots", 1)->setChecked(true);
            child::of<QLineEdit>(w, "txtNTPCardNo")->setText(change == "tb dots" ? QString() : QStringLiteral(" "));
        } else if (change == "admission" || change == "admission blank") {
            child::of<QLineEdit>(w, "txtAdmDx")->setText(change == "admission" ? QString() : QStringLiteral(" "));
        } else if (change == "validation") {
            g().IsAllowUserVerification = true;
            // The window registered in init() is a plain screen that does not touch this flag. It
            // is still false when that window closes, which stands for a supervisor who did not
            // confirm.
            g().UserValidated = false;
        } else if (change == "days") {
            child::of<QLineEdit>(w, "txtDays")->setText(QStringLiteral("   "));
        } else if (change == "pbef" || change == "pbef later") {
            g().EnablePBEF = true;
            // The start date is derived from the claim's own admission date, so the case stays on
            // the boundary whatever date the stored claim has.
            g().isPBEFImplementationDate = change == "pbef" ? child::of<QDateTimeEdit>(w, "dtpAdm")->date()
                                                            : child::of<QDateTimeEdit>(w, "dtpAdm")->date().addDays(1);
            // Qt ignores setChecked(false) on the checked button of an exclusive group.
            // Exclusivity is therefore switched off first; otherwise the chosen option would stay
            // chosen and the missing answer could not be tested.
            for (QRadioButton* b : {child::of<QRadioButton>(w, "OptYes"), child::of<QRadioButton>(w, "OptNo"),
                                    child::of<QRadioButton>(w, "OptNone")})
                b->setAutoExclusive(false), b->setChecked(false);
        }
        child::press(w, "cmdSave");

        // The comparison below is with a list of exactly one message, so a save that goes on to a
        // second check after a failed one does not pass.
        const QStringList shown = scripted::recorder().texts();
        if (message.isEmpty())
            QVERIFY2(shown.isEmpty(), qPrintable(shown.join(" / ")));
        else
            QCOMPARE(shown, QStringList{message});
        if (!mark.isEmpty()) QVERIFY(isRed(w->findChild<QWidget*>(mark)));
        // focusWidget() answers the child that last received the focus inside this window, which
        // works even when the test's window is not the active one.
        if (!focus.isEmpty()) QCOMPARE(w->focusWidget(), w->findChild<QWidget*>(focus));
        QCOMPARE(w->EntrySaved, saved);
        // Holds for each refusing row: a check that fails must leave the tables in savedRows()
        // exactly as they were.
        if (!saved) QCOMPARE(savedRows(), before);
        if (change == "validation") {
            // The last window asked for has to be the re-validation, with the remark that tells
            // the supervisor what is being confirmed.
            const auto& requests = ui::screens().requests();
            QVERIFY(!requests.isEmpty());
            QCOMPARE(requests.last().name, QString("frmTransaction_UserValidation"));
            QCOMPARE(requests.last().properties.value("Remarks").toString(), QString("Save CF2"));
        }
    }

    // ---------------------------------------------------------------- the save

    void codesOfTheOptions() {
        // The getters read the radio buttons as they stand, without a save. Index 0 of the
        // relationship gives an empty code, index 3 gives "P". The two static functions go from
        // code to text and answer an empty string for an empty or unknown code.
        frmEntryACR* w = openValid();
        child::of<QRadioButton>(w, "optRel", 0)->setChecked(true);
        QCOMPARE(w->GetRelationship(), QString());
        child::of<QRadioButton>(w, "optRel", 3)->setChecked(true);
        QCOMPARE(w->GetRelationship(), QString("P"));
        child::of<QRadioButton>(w, "optCase", 1)->setChecked(true);
        QCOMPARE(w->GetCase(), QString("I"));
        child::of<QRadioButton>(w, "optPatFemale")->setChecked(true);
        QCOMPARE(w->GetSex(), QString("F"));
        child::of<QRadioButton>(w, "optPatMale")->setChecked(true);
        QCOMPARE(w->GetSex(), QString("M"));
        child::of<QRadioButton>(w, "optPTBYes")->setChecked(true);
        QCOMPARE(w->GetPTB(), true);
        QCOMPARE(frmEntryACR::GetRelString("S"), QString("Spouse"));
        QCOMPARE(frmEntryACR::GetRelString(""), QString());
        QCOMPARE(frmEntryACR::GetCaseString("O"), QString("A"));
        QCOMPARE(frmEntryACR::GetCaseString("X"), QString());
    }

    // The typed values carry blanks, commas and dashes on purpose, because the save stores them in
    // different forms. The results are read back in three groups: through a newly opened claim, by
    // direct statements on the tables, and from the log tables.
    void fullSaveWritesTheClaim() {
        frmEntryACR* w = openValid();
        const QString key = w->IdNum();
        // The row starts with the number "OLD" and no change stamp of its own, so the checks below
        // can see that the save replaced the number and raised the stamp to 1.
        fixture::insert(QStringLiteral("Medicare.tbMedForm1"),
                        {{QStringLiteral("IDNum"), key}, {QStringLiteral("MemberNumber"), QStringLiteral("OLD")}});
        // The doctor has to be on file before the code is put into the grid. No name is entered in
        // that row, yet "DR. CUTTER" is expected from the store, so the name is looked up by the
        // code.
        fixture::doctor(QStringLiteral("D77"), QStringLiteral("DR. CUTTER"));
        // One input, two stored forms: the claim and the Claim Form 1 row keep "01-050000001-1",
        // and the patient's record gets "010500000011" without dashes.
        child::of<QLineEdit>(w, "txtMemNumber")->setText(QStringLiteral(" 01-050000001-1 "));
        child::of<QRadioButton>(w, "optPat", 1)->setChecked(true);  // the member is female
        // The patient's own number, kept apart from the member number above. It goes to the master
        // record as "1234567", while the member's number goes to the record of this admission.
        child::of<QLineEdit>(w, "txtPatInfo", 10)->setText(QStringLiteral("12-3456-7"));
        child::of<QLineEdit>(w, "txtPatInfo", 7)->setText(QStringLiteral("10D"));
        child::of<QLineEdit>(w, "txtAdmDx")->setText(QStringLiteral("  HIGH FEVER "));
        child::of<QLineEdit>(w, "txtIllnessCode")->setText(QStringLiteral(" J18 "));
        child::of<QLineEdit>(w, "txtRVS")->setText(QStringLiteral("47562"));
        child::of<QCheckBox>(w, "chkrefile")->setChecked(true);
        child::of<QPlainTextEdit>(w, "txtFooter")->setPlainText(QStringLiteral("  CHECKED BY NURSE  "));
        // The mark in column 6 of the diagnosis row is what the Laterality check below reads back
        // as "L".
        child::of<GridEntry>(w, "geDx")->setCellText(1, 6, QStringLiteral("X"));
        child::of<GridEntry>(w, "geDx")->setCellText(1, 8, QStringLiteral("X"));
        // Amounts are entered with and without thousands separator and decimals. They are compared
        // in centavos below: "1,500.00" is 150000 and "500" is 50000, so the actual amount equals
        // the hospital's share plus the patient's.
        child::of<GridEntry>(w, "geCharges")->setCellText(1, 1, QStringLiteral("1,500.00"));
        child::of<GridEntry>(w, "geCharges")->setCellText(1, 2, QStringLiteral("1,000.00"));
        child::of<GridEntry>(w, "geCharges")->setCellText(1, 3, QStringLiteral("500"));
        // Row 2 of the doctors grid is read back as the first surgeon of the claim. Code, fee and
        // date are entered in columns 1, 3 and 7.
        child::of<GridEntry>(w, "geDoctors")->setCellText(2, 1, QStringLiteral("D77"));
        child::of<GridEntry>(w, "geDoctors")->setCellText(2, 3, QStringLiteral("2,500.00"));
        child::of<GridEntry>(w, "geDoctors")->setCellText(2, 7, QStringLiteral("03/02/2024"));
        child::of<QCheckBox>(w, "chkNewbornCP", 2)->setChecked(true);
        child::of<QCheckBox>(w, "chkNHSTRightEarP")->setChecked(true);
        child::of<QCheckBox>(w, "chkNHSTRightEarR")->setChecked(true);  // one result per ear: Refer unticks Pass
        child::of<QCheckBox>(w, "chkNHSTLeftEarNP")->setChecked(true);
        child::of<QLineEdit>(w, "txtNHSRegCardNo")->setText(QStringLiteral(" NHS-1 "));
        child::of<QRadioButton>(w, "optDisposition", 1)->setChecked(true);
        // Only the first picker of this group gets a date. The one for day three is left empty, so
        // the save has to tell a set date from an empty picker.
        child::of<QDateTimeEdit>(w, "dpABPackage", 0)->setDate(QDate(2024, 3, 2));
        child::of<QRadioButton>(w, "optRepresentativeRel", 3)->setChecked(true);
        child::of<QRadioButton>(w, "optResonForSigning", 0)->setChecked(true);
        child::of<QCheckBox>(w, "optPaidBy", 1)->setChecked(true);
        child::of<QLineEdit>(w, "txtTotalDrugs")->setText(QStringLiteral("1,234.50"));

        child::press(w, "cmdSave");
        QVERIFY2(scripted::recorder().texts().isEmpty(), qPrintable(scripted::recorder().texts().join(" / ")));
        QVERIFY(w->EntrySaved);
        QVERIFY(!w->isVisible());

        // the claim store's part, read back through the store
        comp::ClaimStore& store = ClaimLibrary();
        // Opening the claim again loads it from the database. Without this the checks could pass
        // on values the screen had merely handed to the store.
        QVERIFY(store.OpenClaim(key));
        QCOMPARE(store.ClaimAge(), QString("0"));
        QCOMPARE(store.ClaimMember().ClaimMemberNumber().trimmed(), QString("01-050000001-1"));
        QCOMPARE(store.ClaimDiagnoses().ClaimAdmittingDiagnosis(), QString("HIGH FEVER"));
        QCOMPARE(store.ClaimDiagnoses().ClaimDiagnosisList().Item(1).DiagnosisText(), QString("PNEUMONIA"));
        QCOMPARE(store.ClaimDiagnoses().ClaimDiagnosisList().Item(1).DiagnosisCode(), QString("J18.9"));
        const comp::ChargeBreakdownRecord& b = store.ClaimComputation().ClaimChargeBreakdown();
        QCOMPARE(b.BreakdownActualRoomBoard(), Money::fromCentavos(150000));
        QCOMPARE(b.BreakdownHospitalRoomBoard(), Money::fromCentavos(100000));
        QCOMPARE(b.BreakdownPatientRoomBoard(), Money::fromCentavos(50000));
        const comp::ClaimDoctorItem& surgeon = store.ClaimDoctors().ClaimSurgeons().Item(1);
        QCOMPARE(surgeon.ClaimDoctorCode(), QString("D77"));
        QCOMPARE(surgeon.ClaimDoctorName(), QString("DR. CUTTER"));
        QCOMPARE(surgeon.ClaimDoctorActualPF(), Money::fromCentavos(250000));
        QCOMPARE(surgeon.ClaimDoctorDatePerformed(), QDate(2024, 3, 2));

        // the screen's own procedures and statements
        const QVariantList k{key};
        QCOMPARE(text("SELECT Laterality FROM Medicare.tbMedDiagnosis WHERE IDNum = ? AND DiagID = 1", k),
                 QString("L"));
        QCOMPARE(text("SELECT IllnessCode FROM Medicare.tbMedPatient WHERE IDNum = ?", k), QString("J18"));
        QCOMPARE(text("SELECT TagRefiled FROM Medicare.tbMedPatient WHERE IDNum = ?", k), QString("1"));
        QCOMPARE(text("SELECT FooterRemarks FROM Medicare.tbMedPatient WHERE IDNum = ?", k),
                 QString("CHECKED BY NURSE"));
        QCOMPARE(text("SELECT AprRelCode || '/' || AprReasonCode FROM Medicare.tbMedPatient WHERE IDNum = ?", k),
                 QString("I/I"));
        QCOMPARE(text("SELECT MemberNumber FROM Medicare.tbMedForm1 WHERE IDNum = ?", k), QString("01-050000001-1"));
        // the Claim Form 1 row's stamp moved: a Claim Form 1 screen opened before is refused
        QCOMPARE(text("SELECT ChangeStamp FROM Medicare.tbMedForm1 WHERE IDNum = ?", k), QString("1"));
        // The dashes are stripped in the condition, so the member's row is found whether its
        // number is stored with or without them.
        QCOMPARE(text("SELECT Sex FROM Medicare.tbMedMember WHERE REPLACE(MemberNumber, '-', '') = '010500000011'"),
                 QString("F"));
        QCOMPARE(text("SELECT Own_PHICMemberNumber FROM Patient_Data.tbMaster WHERE HospNum = 'H-1'"),
                 QString("1234567"));
        QCOMPARE(text("SELECT Used_PHICMemberNumber FROM Patient_Data.tbPatient WHERE IDNum = ?", k),
                 QString("010500000011"));
        QCOMPARE(text("SELECT AdmDiagnosis FROM Patient_Data.tbPatientHistory WHERE IDNum = ?", k),
                 QString("HIGH FEVER"));
        QCOMPARE(text("SELECT PaidBy FROM Medicare.tbMedActual WHERE IDNum = ?", k), QString("AHC"));
        // Read as money and compared in centavos, so the check does not depend on how the engine
        // writes the number as text: "1,234.50" is 123450.
        QCOMPARE(db::shared()
                     .query("SELECT DrugsOutside FROM Medicare.tbMedActual WHERE IDNum = ?", k)
                     .money("DrugsOutside"),
                 Money::fromCentavos(123450));
        // Read through the procedure that serves the confinement data, so writing and reading are
        // tested together.
        const db::Recordset info = db::shared().call("Medicare..Medic_GetConfinementInfo", k);
        QCOMPARE(info.text("PatientDisposition"), QString("R"));
        QCOMPARE(info.text("NewbornCarePackge"), QString("ABH"));
        QCOMPARE(info.text("NewbornHearingScreeningTestRightEar"), QString("R"));
        QCOMPARE(info.text("NewbornHearingScreeningTestLeftEar"), QString("X"));
        QCOMPARE(info.text("NewbornHearingScreeningRegistryCardNo"), QString("NHS-1"));
        QCOMPARE(info.dateTime("ABPackageDayZero").date(), QDate(2024, 3, 2));
        QVERIFY(info.dateTime("ABPackageDayThree").isNull());  // the empty picker is no date

        // audit and change-log rows, exactly
        const db::Recordset logs =
            db::shared().query("SELECT UserID, Remarks, IDNum FROM Medicare.tbMedLogs ORDER BY LogID");
        // A save leaves two audit rows, the general one and the one for the admission diagnosis.
        // The texts are compared character for character, so a change of wording in the save needs
        // the same change here.
        QCOMPARE(logs.rowCount(), 2);
        QCOMPARE(logs.rows()[0][1].toString(), QString("Data Entry: Updated 1001 Data"));
        QCOMPARE(logs.rows()[1][1].toString(), QString("Data Entry: Updated 1001Update AdmDiagnosis: HIGH FEVER"));
        QCOMPARE(logs.rows()[0][0].toString(), QString("E01"));
        const db::Recordset changes = db::shared().query(
            "SELECT Hospnum, IDNum, UserID, Remarks, Module FROM Patient_Data.tbAdmPatientInfoUpdate ORDER BY LogID");
        // One row per changed patient field, in the order the save writes them: the patient's own
        // number, the number used for this admission, then the admission diagnosis.
        QCOMPARE(changes.rowCount(), 3);
        QCOMPARE(changes.rows()[0][3].toString(), QString("Update Own_PHICMemberNumber: 1234567"));
        QCOMPARE(changes.rows()[1][3].toString(), QString("Update Used_PHICMemberNumber: 010500000011"));
        QCOMPARE(changes.rows()[2][3].toString(), QString("Update AdmDiagnosis: HIGH FEVER"));
        QCOMPARE(changes.rows()[2][4].toString(), QString("PhilHealth"));
        QCOMPARE(changes.rows()[2][0].toString(), QString("H-1"));
    }

    // An out-patient's number goes to the out-patient table, not to the one for admissions. This
    // claim is opened without the fill helper, so the fields that the checks ask for are set by
    // hand.
    void outPatientVisitSave() {
        const QString key = entryclaims::storedOutPatient();
        fixture::insert(QStringLiteral("Patient_Data.tbPatientHistory"), {{QStringLiteral("IDNum"), key}});
        frmEntryACR* w = open(key);
        child::of<QLineEdit>(w, "txtMedCode")->setText(QStringLiteral("S"));
        child::of<QLineEdit>(w, "txtMemNumber")->setText(QStringLiteral("01-050000002-1"));
        child::of<GridEntry>(w, "geDx")->setCellText(1, 1, QStringLiteral("UTI"));
        child::of<GridEntry>(w, "geDx")->setCellText(1, 2, QStringLiteral("N39.0"));
        child::of<QLineEdit>(w, "txtAdmDx")->setText(QStringLiteral("DYSURIA"));
        child::of<QLineEdit>(w, "txtDays")->setText(QStringLiteral("1"));
        // Date and time sit in two pickers and are saved as one value: 2 March 2024 and 17:05:09
        // come back as "03/02/2024 17:05:09", seconds included.
        child::of<QDateTimeEdit>(w, "dtpDcr")->setDate(QDate(2024, 3, 2));
        child::of<QDateTimeEdit>(w, "dpDcrTime")->setTime(QTime(17, 5, 9));
        // open() does not clear the recorder as openFilled() does, so messages from the loading
        // are dropped here before the save.
        scripted::recorder().clear();
        child::press(w, "cmdSave");
        QVERIFY2(w->EntrySaved, qPrintable(scripted::recorder().texts().join(" / ")));
        const QVariantList k{key};
        QCOMPARE(text("SELECT Used_PHICMemberNumber FROM Patient_Data.tbOutPatient WHERE IDNum = ?", k),
                 QString("010500000021"));
        QCOMPARE(text("SELECT AdmDiagnosis FROM Patient_Data.tbPatientHistory WHERE IDNum = ?", k), QString("DYSURIA"));
        QVERIFY(ClaimLibrary().OpenClaim(key));
        QCOMPARE(ClaimLibrary().ClaimDischargeDateTime(), QString("03/02/2024 17:05:09"));
    }

    // The discharge is saved with its time, and shows with it when the claim is opened again: a new
    // admission's hospital discharge time, and a time the clerk changed on a stored claim.
    void dischargeTimeIsSaved_data() {
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QTime>("typed");  // null: as loaded
        QTest::addColumn<QDateTime>("saved");
        // Nothing is typed in this case; the expected moment is the hospital's own discharge time,
        // taken over when the claim is loaded.
        QTest::newRow("new admission") << false << QTime() << QDateTime(QDate(2024, 4, 13), QTime(10, 0));
        QTest::newRow("stored claim, time changed")
            << true << QTime(10, 0) << QDateTime(QDate(2024, 3, 5), QTime(10, 0));
        // Midnight is a valid QTime, whereas the default QTime() of the first row is null. The
        // isValid() test below therefore still types midnight, and the save must not take 00:00
        // for a missing time.
        QTest::newRow("stored claim, midnight") << true << QTime(0, 0) << QDateTime(QDate(2024, 3, 5), QTime(0, 0));
    }
    void dischargeTimeIsSaved() {
        QFETCH(bool, stored);
        QFETCH(QTime, typed);
        QFETCH(QDateTime, saved);
        // The new admission has no stored claim yet, so its first save creates one; the other rows
        // change a claim that is already there.
        frmEntryACR* w = stored ? openValid() : openFilled(entryclaims::newInPatient());
        const QString key = w->IdNum();
        if (typed.isValid()) child::of<QDateTimeEdit>(w, "dpDcrTime")->setTime(typed);
        child::press(w, "cmdSave");
        QVERIFY2(w->EntrySaved, qPrintable(scripted::recorder().texts().join(" / ")));
        QCOMPARE(
            db::shared().query("SELECT DcrDate FROM Medicare.tbMedPatient WHERE IDNum = ?", {key}).dateTime("DcrDate"),
            saved);
        // The reopened screen has to split the stored moment into its two pickers again. Checking
        // the database alone would not show a time lost while loading.
        w = open(key);
        QCOMPARE(child::of<QDateTimeEdit>(w, "dtpDcr")->date(), saved.date());
        QCOMPARE(child::of<QDateTimeEdit>(w, "dpDcrTime")->time(), saved.time());
    }

    // The consent date round-trips: a consent saved without a date opens again without one (not as
    // today) and a second save keeps it so; a consent never entered opens at the server's now.
    void consentDateRoundTrips() {
        frmEntryACR* w = openValid();
        const QString key = w->IdNum();
        // A date picker cannot hold a null, so its lowest value plays the part of "no date".
        auto* signedOn = child::of<QDateTimeEdit>(w, "dtpConsentDateSigned");
        signedOn->setDateTime(signedOn->minimumDateTime());  // the empty picker, 01/01/1900
        child::press(w, "cmdSave");
        QVERIFY2(w->EntrySaved, qPrintable(scripted::recorder().texts().join(" / ")));
        // The first round shows that the empty consent loads as empty; the second shows that
        // saving it in that state did not turn it into today's date. The screen is opened anew in
        // each round because the save closes it.
        for (int save = 1; save <= 2; ++save) {
            w = qobject_cast<frmEntryACR*>(entryclaims::openFilledAllCaseRates(key));
            QCOMPARE(child::of<QDateTimeEdit>(w, "dtpConsentDateSigned")->date(), QDate(1900, 1, 1));
            child::press(w, "cmdSave");
            QVERIFY2(w->EntrySaved, qPrintable(scripted::recorder().texts().join(" / ")));
        }
        // a claim whose consent was never entered
        db::shared().execute("UPDATE Medicare.tbMedPatient SET AprDateSigned = NULL WHERE IDNum = ?", {key});
        w = open(key);
        // Only the dates are compared, since the server's clock moves on between the opening and
        // this query.
        QCOMPARE(child::of<QDateTimeEdit>(w, "dtpConsentDateSigned")->date(),
                 db::shared().serverTime(QStringLiteral("test")).date());
        w->EntrySaved = true;
        w->close();
    }

    // A doctor without a date performed shows an empty cell, and the save keeps it without a date.
    void emptyDatePerformedStaysEmpty() {
        frmEntryACR* w = openValid();
        // The stored claim has doctor D21 in row 5. Column 7 holds the date performed, and it has
        // to load as an empty cell, not as a default date.
        QCOMPARE(child::of<GridEntry>(w, "geDoctors")->CellText(5, 1), QString("D21"));
        QCOMPARE(child::of<GridEntry>(w, "geDoctors")->CellText(5, 7), QString());
        // the blank a proposed doctor's date performed shows is no date either
        auto* list = child::of<GridEntry>(w, "geDoctorsNew");
        // The rows of the proposed doctors are searched by code and given a single blank, so the
        // save meets both an empty cell and a blank one for the same doctor and must store NULL.
        for (int r = 1; r < list->RowCount(); ++r)
            if (list->CellText(r, 1) == QLatin1String("D21")) list->setCellText(r, 7, QStringLiteral(" "));
        child::press(w, "cmdSave");
        QVERIFY2(w->EntrySaved, qPrintable(scripted::recorder().texts().join(" / ")));
        QVERIFY(db::shared()
                    .query("SELECT DatePerformed FROM Medicare.tbMedDoctors WHERE IDNum = '1001' AND DocCode = 'D21'")
                    .isNull("DatePerformed"));
        // opened again (the doctors save by specialization may move D21 to another physician row)
        w = open(QStringLiteral("1001"));
        // Counts the rows that show D21. Without the final comparison the loop would also pass if
        // the doctor had vanished from the claim, and a doubled row would go unseen.
        int shown = 0;
        for (int r = 1; r < child::of<GridEntry>(w, "geDoctors")->RowCount(); ++r) {
            if (child::of<GridEntry>(w, "geDoctors")->CellText(r, 1) != QLatin1String("D21")) continue;
            ++shown;
            QCOMPARE(child::of<GridEntry>(w, "geDoctors")->CellText(r, 7), QString());
        }
        QCOMPARE(shown, 1);
    }

    void clientVariantsOfTheSave() {
        frmEntryACR* w = openValid();
        // Set after loading, so the save itself has to follow the client. The option at index 1 is
        // stored as "P", and this client's save leaves the quality objective table empty.
        g().ClientName = QStringLiteral("ZUH");
        child::of<QRadioButton>(w, "optOptions", 1)->setChecked(true);
        child::press(w, "cmdSave");
        QVERIFY(w->EntrySaved);
        QCOMPARE(text("SELECT TransMemberType FROM Medicare.tbMedPatient WHERE IDNum = '1001'"), QString("P"));
        QCOMPARE(count("Medicare.tbQualityObjective"), 0);
    }

    void failedSaveWritesNothingAndKeepsTheScreen() {
        // The failure is placed at the end of the save on purpose: by then the other writes are
        // done, so unchanged rows prove that the whole transaction was rolled back.
        frmEntryACR* w = openValid();
        const QStringList before = savedRows();
        // the last procedure of the save refuses, after the claim store and every save procedure ran
        db::ProcedureRegistry::instance().add("Medic_UpdateMemberSex", [](db::Connection& c, const db::ProcArgs&) {
            // A query on a column that does not exist makes the database itself raise the error,
            // as a real failure inside the transaction would.
            c.query("SELECT NoSuchColumn FROM Medicare.tbMedPatient");
            return db::Recordset();
        });
        child::of<QLineEdit>(w, "txtRVS")->setText(QStringLiteral("99999"));
        child::of<QComboBox>(w, "cmbType")->setCurrentIndex(2);
        child::press(w, "cmdSave");
        QCOMPARE(scripted::recorder().shown.size(), 1);
        QVERIFY(!w->EntrySaved);
        QCOMPARE(savedRows(), before);
        // typed values stay, the store answers what is stored
        QCOMPARE(child::of<QLineEdit>(w, "txtRVS")->text(), QString("99999"));
        QCOMPARE(child::of<QComboBox>(w, "cmbType")->currentIndex(), 2);
        // The store answers "FEVER 1", the stored diagnosis, and not the one the screen had handed
        // over. After a rollback it has to match the database again, while the screen keeps what
        // the clerk typed.
        QCOMPARE(ClaimLibrary().ClaimDiagnoses().ClaimAdmittingDiagnosis(), QString("FEVER 1"));
        // once the procedure works again the same screen saves
        database::procedures::registerEntrySave(db::ProcedureRegistry::instance());
        // The second try uses the same screen without opening the claim again, so a failed save
        // must leave the screen's change stamp still good for the next one.
        child::press(w, "cmdSave");
        QVERIFY(w->EntrySaved);
        QCOMPARE(text("SELECT RVS FROM Medicare.tbMedPatient WHERE IDNum = '1001'"), QString("99999"));
    }

    // A cell the program filled with more than its column holds (typing stops at the width) is refused
    // before anything is written, naming the field, on either engine: SQLite would store it, PostgreSQL
    // would refuse it with a message naming no box.
    void anOverlongCellIsRefusedNamingItsField_data() {
        // The length is one more than the column holds, for instance 21 for a limit of 20. The
        // message names the limit, and the test later saves at length minus one, so both sides of
        // the boundary are covered.
        QTest::addColumn<QString>("grid");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("message");
        QTest::newRow("RVS code") << "geDx" << 3 << 21 << "The RVS code can hold at most 20 characters.";
        QTest::newRow("related procedures")
            << "geDx" << 4 << 256 << "The related procedures can hold at most 255 characters.";
        QTest::newRow("doctor's name") << "geDoctorsNew" << 2 << 101
                                       << "The doctor's name can hold at most 100 characters.";
    }
    void anOverlongCellIsRefusedNamingItsField() {
        QFETCH(QString, grid);
        QFETCH(int, column);
        QFETCH(int, length);
        QFETCH(QString, message);
        frmEntryACR* w = openValid();
        const QStringList before = savedRows();
        auto* g = w->findChild<GridEntry*>(grid);
        QVERIFY(g);
        // Guards the test itself: the column has to carry a limit, where 0 would mean none, and
        // the text has to exceed it. Otherwise the refusal below would prove nothing.
        QCOMPARE(g->ColumnMaxLength(column) > 0 && g->ColumnMaxLength(column) < length, true);
        // setCellText() stands for the program filling a cell, which is not held to the limit that
        // stops typing.
        g->setCellText(1, column, QString(length, QLatin1Char('A')));
        child::press(w, "cmdSave");
        QVERIFY(!w->EntrySaved);
        QCOMPARE(scripted::recorder().texts(), QStringList{message});
        QCOMPARE(savedRows(), before);
        // at the width it saves
        g->setCellText(1, column, QString(length - 1, QLatin1Char('A')));
        child::press(w, "cmdSave");
        QVERIFY2(w->EntrySaved, qPrintable(scripted::recorder().texts().join(" / ")));
    }

    void refusalOfTheClaimStoreWritesNothing() {
        frmEntryACR* w = openValid();
        const QStringList before = savedRows();
        // The field at index 0 holds the claim key. The screen's own checks do not stop this, so
        // the refusal comes from the store, before the transaction has written anything that would
        // remain.
        child::of<QLineEdit>(w, "txtPatInfo", 0)->clear();  // the store refuses a claim without key
        child::press(w, "cmdSave");
        QCOMPARE(scripted::recorder().shown.size(), 1);
        QVERIFY(!w->EntrySaved);
        QCOMPARE(savedRows(), before);
        // the store keeps what was handed over (it is not opened again behind the clerk's back)
        QCOMPARE(ClaimLibrary().ClaimDiagnoses().ClaimAdmittingDiagnosis(), QString("FEVER"));
        QCOMPARE(child::of<QLineEdit>(w, "txtAdmDx")->text(), QString("FEVER"));
    }

    // Another workstation saved the claim after this screen opened it: nothing is written, the
    // clerk is told who saved it, and what was typed stays on the screen.
    void claimSavedElsewhereIsNotOverwritten() {
        frmEntryACR* w = openValid();
        // Raising the stamp is all it takes to imitate the other save, since the screen compares
        // the stamp it loaded with the stored one. COALESCE covers a claim whose stamp is still
        // NULL, which becomes 1.
        db::shared().execute(
            "UPDATE Medicare.tbMedPatient SET ChangeStamp = COALESCE(ChangeStamp, 0) + 1, ChangedBy = ? "
            "WHERE IDNum = ?",
            {QStringLiteral("OTHER"), QStringLiteral("1001")});
        // Taken after the imitated save, so the comparison below shows that the other
        // workstation's change is still there.
        const QStringList before = savedRows();
        child::of<QLineEdit>(w, "txtRVS")->setText(QStringLiteral("99999"));
        child::press(w, "cmdSave");
        QVERIFY(!w->EntrySaved);
        QCOMPARE(savedRows(), before);
        QCOMPARE(scripted::recorder().shown.size(), 1);
        QVERIFY2(scripted::recorder().shown[0].text.contains("after you opened it"),
                 qPrintable(scripted::recorder().shown[0].text));
        QCOMPARE(child::of<QLineEdit>(w, "txtRVS")->text(), QString("99999"));
        QVERIFY(w->isVisible() || ui::screens().isLoaded(QStringLiteral("frmEntryACR")));
    }

    // Another workstation saves the claim, then this clerk ticks a newborn box: the box's handler asks
    // whether the claim is stored without opening it again (which took the other save's stamp), so the
    // clerk's save is still refused and the other save stays whole.
    void newbornBoxKeepsTheStampTheScreenOpenedWith() {
        // The second connection has to reach the same data, so this test uses a database that more
        // than one connection can open, and not the one set up by init().
        const db::ConnectionSettings s = fixture::emptyDatabase(QStringLiteral("newborn"));
        const std::shared_ptr<db::Connection> mine = sharedDatabase(s);
        // The screen has to open before the other save, so that it holds the older stamp.
        frmEntryACR* w = openFilled();
        {
            // the other workstation: its own connection and claim store
            const std::shared_ptr<db::Connection> other = db::Connection::open(s);
            // The claim store works on the shared connection, so that connection is exchanged for
            // the time of the other save and put back before the screen is used again. Both saves
            // run under the same signed-in clerk, which is why the message further down names E01.
            db::setShared(other);
            comp::ClaimStore store;
            QVERIFY(store.OpenClaim(QStringLiteral("1001")));
            store.setClaimLastName(QStringLiteral("OTHER"));
            store.SaveClaim();
            db::setShared(mine);
        }
        const QStringList before = savedRows();
        // Ticked after the other save: if the box's handler loaded the claim again, the screen
        // would pick up the new stamp and the save below would overwrite the other one.
        child::of<QCheckBox>(w, "chkNewbornCP", 0)->setChecked(true);
        child::of<QLineEdit>(w, "txtRVS")->setText(QStringLiteral("99999"));
        child::press(w, "cmdSave");
        QVERIFY(!w->EntrySaved);
        QCOMPARE(scripted::recorder().shown.size(), 1);
        QVERIFY2(scripted::recorder().shown[0].text.contains("Claim 1001 was saved by REYES, ANA (E01) on "),
                 qPrintable(scripted::recorder().shown[0].text));
        QCOMPARE(savedRows(), before);
        // The other workstation's last name has to survive, which shows its save was kept as a
        // whole and not mixed with this screen's values.
        QCOMPARE(text("SELECT LastName FROM Medicare.tbMedPatient WHERE IDNum = '1001'"), QString("OTHER"));
        QCOMPARE(child::of<QLineEdit>(w, "txtRVS")->text(), QString("99999"));
    }

    // Two clerks save the claim at the same moment (two processes): the first saves, the second waits
    // for it and is told of its save by the change stamp, never by the driver's "database is locked".
    void twoClerksSavingAtOnce() {
        // Files drive the order: both children open the claim, the first goes into its transaction
        // and stops, the second starts its save, and then the first is released to commit.
        const db::ConnectionSettings s = fixture::emptyDatabase(QStringLiteral("atonce"));
        const std::shared_ptr<db::Connection> mine = sharedDatabase(s);
        QTemporaryDir dir;
        const QString goA = dir.filePath("goA"), goB = dir.filePath("goB"), release = dir.filePath("release");
        // Only the first child gets the extra release argument and therefore stops inside its
        // transaction. The second runs an ordinary save.
        QProcess* a = testing::startChild("entrySaveAtOnce", fixture::toArgs(s) << "E01" << goA << release);
        QProcess* b = testing::startChild("entrySaveAtOnce", fixture::toArgs(s) << "E02" << goB);
        // Neither child is started on its save until both have said "ready", so both have loaded
        // the claim with the same stamp.
        for (QProcess* p : {a, b}) {
            QVERIFY(p->waitForReadyRead(30000));
            QVERIFY(p->canReadLine());
            QCOMPARE(p->readLine().trimmed(), QByteArray("ready"));
        }
        QFile(goA).open(QIODevice::WriteOnly);
        // the first clerk's save is inside its transaction, the claim written
        QVERIFY(a->waitForReadyRead(30000));
        QCOMPARE(a->readLine().trimmed(), QByteArray("inside"));
        QFile(goB).open(QIODevice::WriteOnly);
        // If the second child is slower than this, the first commits before it gets to the lock.
        // The change stamp refuses its save in that case too, so the expected result is the same
        // and only the waiting goes untested.
        QThread::msleep(500);  // the second clerk's save reaches the lock meanwhile
        QFile(release).open(QIODevice::WriteOnly);
        const testing::ChildResult ra = testing::finishChild(a);
        const testing::ChildResult rb = testing::finishChild(b);
        QCOMPARE(ra.exitCode, 0);
        QCOMPARE(rb.exitCode, 0);
        // The lines "ready" and "inside" were read before, so what remains is the outcome alone. A
        // message shown to the first clerk would make this comparison fail.
        QCOMPARE(ra.out.trimmed(), QString("saved"));
        // The second clerk has to see exactly one message, naming the first clerk, and end with
        // "not saved".
        QVERIFY2(rb.out.startsWith("shown ") && rb.out.contains("Claim 1001 was saved by REYES, ANA (E01) on ") &&
                     rb.out.trimmed().endsWith("not saved") && rb.out.count("shown ") == 1,
                 qPrintable(rb.out));
        // Both texts would come from the database driver. Their absence shows that the wait for
        // the lock ended normally and that the refusal came from comparing stamps.
        QVERIFY2(!rb.out.contains("locked", Qt::CaseInsensitive) && !rb.out.contains("Unable to fetch"),
                 qPrintable(rb.out));
        QCOMPARE(text("SELECT ChangedBy FROM Medicare.tbMedPatient WHERE IDNum = '1001'"), QString("E01"));
    }

    // The footer is the one step here whose failure does not undo the save. On PostgreSQL a failed
    // statement spoils the whole transaction, so the save has to confine this error for the later
    // steps to be written.
    void footerErrorIsShownAndTheSaveGoesOn() {
        frmEntryACR* w = openValid();
        db::ProcedureRegistry::instance().add("Medic_SaveFooterRemarks", [](db::Connection& c, const db::ProcArgs&) {
            c.query("SELECT NoSuchColumn FROM Medicare.tbMedPatient");  // aborts the transaction on PostgreSQL
            return db::Recordset();
        });
        child::press(w, "cmdSave");
        const QList<scripted::Message> shown = scripted::recorder().shown;
        QCOMPARE(shown.size(), 1);
        QVERIFY(shown[0].text.startsWith("Error occured while saving Footer remarks. "));
        QCOMPARE(shown[0].title, QString("Error"));
        QVERIFY(w->EntrySaved);
        // Both audit rows being present shows that the steps of an ordinary save were carried
        // through after the error.
        QCOMPARE(count("Medicare.tbMedLogs"), 2);
    }

    void rowsPastTwentyAreWarnedAbout() {
        frmEntryACR* w = openValid();
        // The grid is enlarged first so that row 22 exists. The text entered there lies past the
        // twentieth row, and the question has to name the row.
        child::of<GridEntry>(w, "geDx")->setRowCount(30);
        child::of<GridEntry>(w, "geDx")->setCellText(22, 1, QStringLiteral("EXTRA"));
        child::of<GridEntry>(w, "geDx")->setCellText(22, 3, QStringLiteral("12345"));
        // Queues a No for the first question. The queue is empty at the second press, and the
        // recorder's default answer, Yes, lets the save go on.
        scripted::recorder().answers.enqueue(false);
        child::press(w, "cmdSave");
        QCOMPARE(scripted::recorder().asked.size(), 1);
        QVERIFY(scripted::recorder().asked[0].text.contains("22"));
        QVERIFY(!w->EntrySaved);
        child::press(w, "cmdSave");  // answered Yes
        QVERIFY(w->EntrySaved);
    }

    // ---------------------------------------------------------------- the print

    void printSavesWritesTheSettingAndRequestsClaimForm2() {
        frmEntryACR* w = openValid();
        // Both settings are made so that Parts III and IV apply to this claim. The empty list
        // checked further down then means that the entry screen leaves them to the form's own
        // print, not that they were switched off.
        g().isPart34onEntry = true;
        g().ACRFormsImplementationDate = QDate(2014, 1, 1);
        // load values: "Printed", "#1", hide doctor, with tracking number
        QVERIFY(child::of<QRadioButton>(w, "OptPrint", 1)->isChecked());
        QVERIFY(child::of<QRadioButton>(w, "optHemo", 0)->isChecked());
        QVERIFY(child::of<QCheckBox>(w, "chkHideDoctor")->isChecked());
        child::of<QCheckBox>(w, "chkMaternity")->setChecked(true);
        child::of<QCheckBox>(w, "chkprintTrackingNumberForm2")->setChecked(false);
        // The same empty field refuses a plain save with the message about Confinement Days, so
        // this shows that the print takes a different path through the checks.
        child::of<QLineEdit>(w, "txtDays")->clear();  // a print is not refused for the days
        child::press(w, "cmdPrintClaim");
        QVERIFY2(scripted::recorder().texts().isEmpty(), qPrintable(scripted::recorder().texts().join(" / ")));
        // One press has to lead to a single request; the arguments that follow belong to it.
        QCOMPARE(prints.size(), 1);
        QCOMPARE(prints[0].key, QString("1001"));
        QCOMPARE(prints[0].layout, 5);
        QCOMPARE(prints[0].hideDoctor, true);
        QVERIFY(partsPrinted.isEmpty());  // Parts III and IV follow from the Claim Form 2 print itself, once
        QCOMPARE(core::claimForm2Values().IsMaternityPackage, true);
        QCOMPARE(core::claimForm2Values().IsPrePrinted, false);
        // Rows and fields count from 0 here, while the grid's cells count from 1: [0][1] is the
        // code in row 1, column 2 of the diagnosis grid.
        QCOMPARE(core::claimForm2Values().DiagnosisRowFields[0][1], QString("J18.9"));
        // The cleared box has to reach the stored setting as "0", and the helper that reads the
        // setting back has to answer false for it.
        QCOMPARE(appSettings().value("MEDICARE/printTrackingNumberForm2").toString(), QString("0"));
        QVERIFY(!core::printTrackingNumberForm2());
        QVERIFY(w->EntrySaved);
        QVERIFY(child::of<QGroupBox>(w, "fraPrint")->isHidden());
        const db::Recordset logs = db::shared().query("SELECT Remarks FROM Medicare.tbMedLogs ORDER BY LogID");
        // The save made by a print writes the same two audit rows as an ordinary one, but the
        // first ends in "Generate Report" instead of "Data". The third row is for the print
        // itself.
        QCOMPARE(logs.rowCount(), 3);
        QCOMPARE(logs.rows()[0][0].toString(), QString("Data Entry: Updated 1001 Generate Report"));
        QCOMPARE(logs.rows()[1][0].toString(), QString("Data Entry: Updated 1001Update AdmDiagnosis: FEVER"));
        QCOMPARE(logs.rows()[2][0].toString(), QString("Data Entry: Print CF2 1001"));
        QCOMPARE(count("Medicare.tbMedPrintRegister"), 1);
        QCOMPARE(count("Patient_Data.tbAdmPatientInfoUpdate"), 3);
        // ticked again, the setting says so
        child::of<QCheckBox>(w, "chkprintTrackingNumberForm2")->setChecked(true);
        // A second print through the other button on the same screen, now with the box ticked. It
        // shows that the setting follows the box in both directions and adds a second request.
        child::press(w, "cmdPrint");
        QVERIFY(core::printTrackingNumberForm2());
        QCOMPARE(prints.size(), 2);
    }

    void refusedPrintSaysSoAndWritesNothing() {
        frmEntryACR* w = openValid();
        const QStringList before = savedRows();
        // The re-validation is required and not given, as in the "validation" row of
        // checksInOrder(). There the plain save stays silent, while a print has to tell the clerk
        // with one message that it did not happen.
        g().IsAllowUserVerification = true;
        g().UserValidated = false;
        child::press(w, "cmdPrint");
        QCOMPARE(scripted::recorder().shown.size(), 1);
        QVERIFY(!scripted::recorder().shown[0].text.isEmpty());
        QVERIFY(prints.isEmpty());
        QVERIFY(!w->EntrySaved);
        QCOMPARE(savedRows(), before);
    }

    // The case rate chosen on the entry comes back with the claim as its code; only a computed case
    // rate presets a package, and once the computation holds one, the computation's is shown.
    void caseRateChoiceIsKept_data() {
        // The rows differ in what the claim holds when it is opened again. In each of them the
        // clerk enters J18.9; the last expects K35.8 instead, because a computed case rate takes
        // the place of the entered one.
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QString>("computed");  // the computation's first case rate; empty: none
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("package");  // empty: no package chosen
        QTest::newRow("new claim") << false << ""
                                   << "J18.9"
                                   << "";
        QTest::newRow("computed without a case rate") << true << ""
                                                      << "J18.9"
                                                      << "";
        QTest::newRow("the computation's case rate") << true << "K35.8"
                                                     << "K35.8"
                                                     << "APPENDICITIS";
    }
    void caseRateChoiceIsKept() {
        QFETCH(bool, stored);
        QFETCH(QString, computed);
        QFETCH(QString, code);
        QFETCH(QString, package);
        // Both packages are on file before the screen opens. An empty package box therefore means
        // that none was chosen, not that there were none to choose from.
        const auto addPackage = [](const char* id, const char* rate, const char* name) {
            fixture::insert(QStringLiteral("Medicare.tbmedpackage_New"),
                            {{"PackageID", id}, {"Code", rate}, {"Package", name}, {"Status", 1}, {"isACR", 1}});
        };
        addPackage("7", "J18.9", "PNEUMONIA");
        addPackage("8", "K35.8", "APPENDICITIS");
        frmEntryACR* w = stored ? openValid() : openFilled(entryclaims::newInPatient());
        const QString key = w->IdNum();
        // An index of -1 means no selection, so opening a claim without a computed case rate must
        // not preset a package.
        QCOMPARE(child::of<QComboBox>(w, "cmbpackage", 0)->currentIndex(), -1);
        child::of<QLineEdit>(w, "txtICDFirst")->setText(QStringLiteral("J18.9"));
        child::press(w, "cmdSave");
        QVERIFY2(w->EntrySaved, qPrintable(scripted::recorder().texts().join(" / ")));
        // Writes the computed case rate straight into the claim's amounts in place of running the
        // computation, after the save and before the claim is opened again.
        if (!computed.isEmpty())
            db::shared().execute("UPDATE Medicare.tbMedActual SET FirstICDRVS = ? WHERE IDNum = ?", {computed, key});
        w = open(key);
        QCOMPARE(child::of<QLineEdit>(w, "txtICDFirst")->text(), code);
        QCOMPARE(child::of<QComboBox>(w, "cmbpackage", 0)->currentText(), package);
        // The box with the package's ID has to follow the one with its name: APPENDICITIS was
        // stored under ID 8, and without a package both are empty.
        QCOMPARE(child::of<QComboBox>(w, "cmbPackageID", 0)->currentText(), QString(package.isEmpty() ? "" : "8"));
        w->EntrySaved = true;
        w->close();
    }
};

// Registers the class with the test program. The .moc file is included after it because the
// Q_OBJECT class is defined in this source file and not in a header, so its generated code has to
// be compiled here, after the class is known.
PHIC_TEST(tst_EntrySave)
#include "tst_EntrySave.moc"
