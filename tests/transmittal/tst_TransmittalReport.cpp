// The Transmittal Report window: its set-up, the refusals of the Add command in their order, staging,
// picks from the list of claims for transmittal, Delete, Generate with its rows and its letter, a
// generation that fails at its last claim, the tentative letter and the hand-over commands.
#include "Child.h"
#include "Components.h"
#include "Connection.h"
#include "DbError.h"
#include "Fixture.h"
#include "Formats.h"
#include "Globals.h"
#include "ListGrid.h"
#include "Lookup.h"
#include "Procedures.h"
#include "Scripted.h"
#include "Setup.h"
#include "TestMain.h"
#include "TransmittalScreens.h"
#include "TransmittalTestSupport.h"
#include "frmTransmittalReport.h"
#include "modLookup.h"
#include "procedures/Registration.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using transmittaltest::loadedReport;
using transmittaltest::staged;

namespace {
// Read once at program start. Seeded dates, the counter's year and the expected dates and index
// number all come from it, so they agree with one another within a run.
const QDate kToday = QDate::currentDate();

/// A claim of the claim store: patient name, member type, package (its saved computation) and more columns.
void claim(const QString& key, const QString& memberType = "1", const QString& package = "2",
           const QVariantMap& more = {}) {
    // The key becomes part of the first name, so claim 1020 is staged under the patient name
    // "CRUZ, ANA 1020".
    QVariantMap row{{"IDNum", key}, {"LastName", "CRUZ"}, {"FirstName", "ANA " + key}, {"MemberType", memberType}};
    // Applied after the defaults, so an entry in more replaces a default column of the same name
    // as well as adding new ones.
    for (auto it = more.begin(); it != more.end(); ++it) row[it.key()] = it.value();
    fixture::insert("Medicare.tbMedPatient", row);
    // The package is kept in a second table. An empty package writes no row there, which leaves a
    // claim without a saved computation.
    if (!package.isEmpty()) fixture::insert("Medicare.tbMedActual", {{"IDNum", key}, {"PackageID", package}});
}

// Leaves exactly one counter row, for the current year. TransNum is the next number to hand out,
// not the last one used: after counter(5) a generation numbers its claims 5 and leaves 6 behind.
// The refiled counter is separate and starts at 1.
void counter(int transNum) {
    db::shared().execute("DELETE FROM Medicare.tbMedIndexNumber");
    fixture::insert("Medicare.tbMedIndexNumber",
                    {{"Sequence", 0}, {"YearNow", kToday.year()}, {"TransNum", transNum}, {"RefiledNum", 1}});
}

// Counts the staged claims of all member types and kinds, so it also sees claims that the grid's
// current options leave out.
int stagedCount() { return db::lookupInt("SELECT COUNT(*) AS n FROM Medicare.Medic_DumpTransmittal", {}, "n"); }

// A column name cannot be bound as a parameter, so col is joined into the statement and must be a
// literal from the test. The key is bound.
QString column(const QString& key, const QString& col) {
    return db::lookupText("SELECT " + col + " AS v FROM Medicare.tbMedPatient WHERE IDNum = ?", {key}, "v");
}

/// Every row of the tables a generation or a letter may write, as text.
QStringList snapshot() {
    QStringList lines;
    for (const QString table :
         {"Medicare.tbMedPatient", "Medicare.Medic_DumpTransmittal", "Medicare.tbMedTransmittal",
          "Medicare.tbMedIndexNumber", "Medicare.tbMedTransmittalLog", "Medicare.tbQualityObjective"}) {
        // Selecting all columns means a change to any field shows up, including fields that no
        // test names.
        const db::Recordset rs = db::shared().query("SELECT * FROM " + table);
        for (const QVariantList& row : rs.rows()) {
            QStringList cells;
            for (const QVariant& v : row) cells << db::Recordset::toText(v);
            // The table name in front keeps rows of equal content in different tables apart.
            lines << table + ": " + cells.join('|');
        }
    }
    // The queries give no order, so the lines are sorted. Two snapshots then differ only when the
    // contents differ, not because rows came back in another sequence.
    lines.sort();
    return lines;
}

// Searches from the newest request backwards, so a screen opened twice yields its latest
// properties. A screen that was not requested yields an empty map, which the failing generation
// relies on to show that no letter was opened.
QVariantMap lastRequest(const QString& name) {
    const auto& requests = ui::screens().requests();
    for (auto it = requests.rbegin(); it != requests.rend(); ++it)
        if (it->name == name) return it->properties;
    return {};
}

QStringList gridKeys(frmTransmittalReport* w) { return w->gridKeys(); }
}  // namespace

// A workstation generating transmittals: settings (two arguments), its member type, how many, the file
// it waits for. Each round stages a claim of its member type and generates it in the window.
PHIC_TEST_CHILD(generateTransmittals) {
    const db::ConnectionSettings settings = fixture::fromArgs(args);
    auto c = db::Connection::open(settings);
    // The shared connection serves the window and the helpers above, and the factory two lines
    // down hands the same one to the current-user component, so the login and the generation work
    // on one database.
    db::setShared(c);
    database::registerProcedures();
    comp::CurrentUserComponent::setConnectionFactory([c] { return c; });
    g().ClientName = "TEST";
    ui::screens().setScripted(true);
    scripted::install();
    transmittal::registerScreens();
    ui::screens().registerScreen("frmView", [] { return new ui::Screen; });  // the letter's viewer, not in this suite
    fixture::login("E01", "pw");
    const QString type = args.value(2);
    // The parent waits for output before it releases the children. Output to a pipe is buffered,
    // so without the flush this line could stay here and the parent would wait in vain.
    std::printf("ready\n");
    std::fflush(stdout);
    // Polls for the release file so that both workstations start their rounds at nearly the same
    // moment. The wait is bounded at 2000 turns of 5 ms, about ten seconds, after which the rounds
    // start anyway.
    for (int i = 0; i < 2000 && !QFile::exists(args.value(4)); ++i) QThread::msleep(5);
    // One window serves all the rounds, as on a real workstation, so whatever it keeps between
    // generations is part of what is tested.
    auto* w = static_cast<frmTransmittalReport*>(ui::screens().screen("frmTransmittalReport"));
    for (int i = 0; i < args.value(3).toInt(); ++i) {
        // The member type leads the key, followed by the round in four digits: type 1 in round 3
        // gives 10003, and type 2 gives 20003. The two processes therefore write different claims
        // and compete only for the number.
        const QString key = QString("%1%2").arg(type).arg(i, 4, 10, QChar('0'));
        claim(key, type);
        staged(key, type);
        w->loadScreen();
        // The list counts from 0 and the member type codes from 1, so code 2 is entry 1.
        child::of<QComboBox>(w, "cmbType")->setCurrentIndex(type.toInt() - 1);
        child::press(w, "cmdGenerate");
    }
    // A clean run shows no message at all. Any recorded text goes to the error output, which the
    // parent prints when the exit code is not 0.
    const QStringList messages = scripted::recorder().texts();
    if (!messages.isEmpty()) std::fprintf(stderr, "%s\n", qPrintable(messages.join('\n')));
    // Components and screens are dropped while the connection held here is still open.
    comp::resetComponents();
    ui::screens().reset();
    return messages.isEmpty() ? 0 : 1;
}

// Qt Test runs init() before each test, and before each row of a test that has a _data function,
// so no test depends on what another left. The outcome is read from the recorded messages and
// questions, the window's grid and controls, the screen requests, and the tables themselves.
class tst_TransmittalReport : public QObject {
    Q_OBJECT

    std::shared_ptr<db::Connection> connection_;

    // Takes the clerk's route, the box and then the button, so all the checks of the Add command
    // run. Picks from the list of claims go through AddForTransmittal() instead, which accepts
    // some claims that this route refuses.
    void add(frmTransmittalReport* w, const QString& typed) {
        child::of<QLineEdit>(w, "txtAdmNum")->setText(typed);
        child::press(w, "cmdAdd");
    }
    // Holds the texts recorded since the recorder was last cleared. A test that judges one command
    // clears the recorder just before it, so messages from the set-up do not count.
    QStringList shown() const { return scripted::recorder().texts(); }

private slots:
    void init() {
        // Kept in a member because the test with two workstations replaces the shared connection
        // for a while and has to put this one back.
        connection_ = fixture::resetProgram();
        // The chosen transmittal type is kept outside the window, so closing a window is not
        // enough to start the next test from the same state.
        transmittal::resetGlobals();
        transmittal::registerScreens();
        g().ClientName = "TEST";
        g().UserValidated = true;
        g().IsAllowDeleteTransmittal = true;
        fixture::employee("E01", "pw");
        fixture::login("E01", "pw");
        // Name and both address lines come back in the letter's properties, so the test of the
        // letter depends on these exact texts.
        fixture::insert(
            "Medicare.tbMedType",
            {{"Code", 1}, {"Name", "SSS"}, {"Address1", "PHILHEALTH REGIONAL OFFICE VII"}, {"Address2", "CEBU CITY"}});
        fixture::insert("Medicare.tbMedType", {{"Code", 2}, {"Name", "GSIS"}});
        // The letter carries this name in capitals, "DR. SIGN", but the capacity as it is written
        // here.
        fixture::insert("Medicare.tbMedSignatory",
                        {{"Code", "1"}, {"Name", "Dr. Sign"}, {"Capacity", "Director"}, {"isCurrent", 1}});
        // The first generation of a test therefore takes number 5 and the next one 6.
        counter(5);
    }

    // Both claims are staged, but the window opens on type 2 with view 3 and lists only package 2.
    // 1001 shows; 1002, with package 1, stays staged and out of sight.
    void loadEndsOnTheStagedCaseRateClaims() {
        claim("1001");
        staged("1001");
        claim("1002", "1", "1");
        staged("1002", "1", "1");  // fee for service: not in the case-rate list
        frmTransmittalReport* w = loadedReport();
        QVERIFY(child::of<QRadioButton>(w, "optTransType", 2)->isChecked());
        QVERIFY(child::of<QRadioButton>(w, "optAll", 3)->isChecked());
        QCOMPARE(transmittal::globals().TransmittalType, 2);
        QVERIFY(transmittal::globals().IsCaseRateTransmittal);
        QCOMPARE(gridKeys(w), QStringList{"1001"});
        QCOMPARE(w->BatchStatus, QString("NEW"));
        // Column 0 holds the line number, counted from 1 below the heading row; the claim's key is
        // in column 1.
        QCOMPARE(child::of<ListGrid>(w, "flexMSHEntry")->TextMatrix(1, 0), QString("1"));
    }

    // Each row leads to one refusal. boxAfter tells whether the typed key survives it: the
    // refusals over the patient view and the two over an existing number keep the key in the box,
    // while the others empty it.
    void addRefusesInOrder_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("options");  // r Refiled, R RTH, D Denied, I view I.P., O view O.P., x client XEB
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("boxAfter");
        QTest::newRow("in the grid") << "1001"
                                     << ""
                                     << "1001 is already in line number 1."
                                     << "";
        // 1100 has both a transmittal date and a number. The date is looked at first, so the
        // message names 03/10/2024 rather than giving the plain refusal that 1102 gets for a
        // number without a date.
        QTest::newRow("already transmitted") << "1100"
                                             << ""
                                             << "Patients already transmitted.! 03/10/2024"
                                             << "";
        // The line break separates two messages shown one after the other: for this client a
        // second one follows about the claims received.
        QTest::newRow("already transmitted, XEB")
            << "1100"
            << "x"
            << "Patients already transmitted.! 03/10/2024\nClaims Received from PHILHealth.! Not Yet"
            << "";
        // 1101 carries neither the RTH nor the Denied tag. The wanted kind has to be tagged on the
        // claim already, so this row and the next are refused for the same reason.
        QTest::newRow("refile RTH, not tagged")
            << "1101"
            << "rR"
            << "Patient is not tagged as RTH, You cannot Refile this patient as RTH! "
            << "";
        QTest::newRow("refile Denied, not tagged")
            << "1101"
            << "rD"
            << "Patient is not tagged as Denied, You cannot Refile this patient as Denied! "
            << "";
        // 2001B is seeded exactly like 1101, so the key with its closing B is all that makes it an
        // out-patient.
        QTest::newRow("out-patient under I.P.") << "2001B"
                                                << "I"
                                                << "You have selected an out-patient!"
                                                << "2001B";
        QTest::newRow("in-patient under O.P.") << "1101"
                                               << "O"
                                               << "You have selected an inpatient!"
                                               << "1101";
        // 1102 has number 55 but no transmittal date, so it passes the check on the date and is
        // stopped by the one on the number.
        QTest::newRow("already numbered") << "1102"
                                          << ""
                                          << "Patient is already transmitted!"
                                          << "1102";
        // 1103 has only a refiled number. With Refiled ticked and no kind chosen, the window asks
        // for the kind instead of reporting a finished transmittal.
        QTest::newRow("refiled, numbered, neither kind") << "1103"
                                                         << "r"
                                                         << "Select if Refile as RTH or Denied."
                                                         << "1103";
        QTest::newRow("not in the claim store") << "9999"
                                                << ""
                                                << "Record not found!"
                                                << "";
        // 1104 is seeded with member type 2, while the window opens on type 1.
        QTest::newRow("another member type")
            << "1104"
            << ""
            << "Record does not belong in this group or you have not entered data for member."
            << "";
        // 1105 is staged under member type 2, so the grid for type 1 does not show it and the
        // check for a line number finds nothing. The refusal comes from the staging table.
        QTest::newRow("staged by another workstation") << "1105"
                                                       << ""
                                                       << "Patient is already added."
                                                       << "";
    }
    // All the claims are seeded for every row, so each refusal must single out its own claim while
    // the others are present.
    void addRefusesInOrder() {
        QFETCH(QString, typed);
        QFETCH(QString, options);
        QFETCH(QString, message);
        QFETCH(QString, boxAfter);
        claim("1001");
        staged("1001");
        claim("1100", "1", "2", {{"TransDate", QDateTime(QDate(2024, 3, 10), QTime(8, 0))}, {"TransmittalNum", "3"}});
        claim("1101");
        claim("1102", "1", "2", {{"TransmittalNum", "55"}});
        claim("1103", "1", "2", {{"RefiledDeniedNum", "9"}});
        claim("1104", "2");
        claim("1105");
        staged("1105", "2");  // staged under another member type: not in this list
        claim("2001B");
        if (options.contains('x')) g().ClientName = "XEB";
        frmTransmittalReport* w = loadedReport();
        if (options.contains('r')) child::of<QCheckBox>(w, "chkRefiled")->setChecked(true);
        if (options.contains('R')) child::of<QRadioButton>(w, "optRefiled", 0)->setChecked(true);
        if (options.contains('D')) child::of<QRadioButton>(w, "optRefiled", 1)->setChecked(true);
        if (options.contains('I') || options.contains('O'))
            child::of<QRadioButton>(w, "optTransType", 1)->setChecked(true);  // the Case Rate type keeps its view
        if (options.contains('I')) child::of<QRadioButton>(w, "optAll", 1)->setChecked(true);
        if (options.contains('O')) child::of<QRadioButton>(w, "optAll", 2)->setChecked(true);
        // Taken after the load and the options, and the recorder is cleared next, so only the
        // effect of Add is compared.
        const QStringList before = snapshot();
        scripted::recorder().clear();
        add(w, typed);
        QCOMPARE(shown(), message.split('\n'));
        QCOMPARE(child::of<QLineEdit>(w, "txtAdmNum")->text(), boxAfter);
        // A refused claim must leave no trace: no staged row, number, log entry or counter step.
        QCOMPARE(snapshot(), before);
    }

    // The package separates case rate (2) from fee for service (1), and a tracking number moves a
    // claim to the E-Claims lists. The expected keys are in key order except in the alphabetical
    // row, where the order itself is under test.
    void stagedListFollowsTheOptions_data() {
        QTest::addColumn<QString>(
            "options");  // f Fee For Service type, e E-Claims, r Refiled, R RTH, D Denied, a Alphabetically
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("case rate (refiled ones too)") << "" << QStringList{"3001", "3005", "3006", "3007"};
        QTest::newRow("fee for service") << "f" << QStringList{"3002"};
        QTest::newRow("e-claims, case rate") << "e" << QStringList{"3003"};
        QTest::newRow("e-claims, fee for service") << "ef" << QStringList{"3004"};
        // Refiled without a kind lists both kinds: 3005, tagged RTH, and 3007, tagged Denied. The
        // two rows after this one narrow the list to one of them.
        QTest::newRow("refiled, neither kind") << "r" << QStringList{"3005", "3007"};
        QTest::newRow("refiled RTH") << "rR" << QStringList{"3005"};
        QTest::newRow("refiled Denied") << "rD" << QStringList{"3007"};
        // By patient name the order is ABAD (3006), E (3005), G (3007), ZAMORA (3001), which
        // differs from the order of the keys.
        QTest::newRow("alphabetically") << "a" << QStringList{"3006", "3005", "3007", "3001"};
    }
    void stagedListFollowsTheOptions() {
        QFETCH(QString, options);
        QFETCH(QStringList, shown);
        // Writes the staged row directly, since the names, tracking number and refiled mark must
        // be chosen freely. The refiled mark belongs to the staged row but the RTH and Denied tags
        // to the claim, so the refiled lists depend on both tables.
        const auto stage = [](const QString& key, const QString& package, const QString& tracking,
                              const QString& refiled, const QString& name, const QVariantMap& more = {}) {
            claim(key, "1", package, more);
            fixture::insert("Medicare.Medic_DumpTransmittal", {{"IdNum", key},
                                                               {"PatientName", name},
                                                               {"MemberName", ""},
                                                               {"PackageID", package},
                                                               {"TrackingNumber", tracking},
                                                               {"isRefiled", refiled},
                                                               {"MemberType", "1"}});
        };
        stage("3001", "2", "", "0", "ZAMORA, A");
        stage("3002", "1", "", "0", "B");
        stage("3003", "2", "T3", "0", "C");
        stage("3004", "1", "T4", "0", "D");
        stage("3005", "2", "", "1", "E", {{"isTagRTH", 1}});
        stage("3006", "2", "", "0", "ABAD, F");
        stage("3007", "2", "", "1", "G", {{"PaymentDenied", 1}});
        stage("3008", "2", "", "0", "H", {{"TagTransmittal", 1}});  // generated already: not in the case-rate list
        frmTransmittalReport* w = loadedReport();
        if (options.contains('a')) child::of<QCheckBox>(w, "chkAlphabetically")->setChecked(true);
        if (options.contains('e')) child::of<QCheckBox>(w, "chkEClaims")->setChecked(true);
        if (options.contains('r')) child::of<QCheckBox>(w, "chkRefiled")->setChecked(true);
        if (options.contains('R')) child::of<QRadioButton>(w, "optRefiled", 0)->setChecked(true);
        if (options.contains('D')) child::of<QRadioButton>(w, "optRefiled", 1)->setChecked(true);
        if (options.contains('f')) child::of<QRadioButton>(w, "optTransType", 1)->setChecked(true);
        w->refresh();  // ticking Refiled alone refreshes nothing
        QStringList keys = gridKeys(w);
        // Without the alphabetical option the order is not part of the check, so the keys are
        // sorted before they are compared.
        if (!options.contains('a')) keys.sort();
        QCOMPARE(keys, shown);
    }

    // Seen together, the rows show what decides the group: the operating-room charge in ActualOR,
    // an operating-room record, and member type 5 without a package. A claim without any charges
    // row is refused even under Medical.
    void caseTypeGroups_data() {
        QTest::addColumn<int>("caseType");  // entry of the case-type list (0 Medical, 1 Surgical, 2 the third)
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("Medical: no charges row") << 0 << "4001" << false;
        QTest::newRow("Medical: no operating room") << 0 << "4002" << true;
        QTest::newRow("Medical: an operating-room charge") << 0 << "4003" << false;
        QTest::newRow("Surgical: an operating-room charge") << 1 << "4003" << true;
        QTest::newRow("Surgical: type 5 without package") << 1 << "4004" << false;
        // 4005 has a charge of 0, like 4002, which Medical accepts. Only its row in the
        // operating-room table makes it Surgical.
        QTest::newRow("Surgical: an operating-room record") << 1 << "4005" << true;
        QTest::newRow("third: type 5 without package") << 2 << "4004" << true;
        QTest::newRow("third: another member type") << 2 << "4003" << false;
    }
    // For this client the type list offers case types instead of member types. The chosen entry
    // changes which claims belong, and acceptance is read from the staging table.
    void caseTypeGroups() {
        QFETCH(int, caseType);
        QFETCH(QString, key);
        QFETCH(bool, accepted);
        g().ClientName = "PEL";
        fixture::insert("Medicare.tbCaseType", {{"Code", "1"}, {"Name", "Medical"}});
        fixture::insert("Medicare.tbCaseType", {{"Code", "2"}, {"Name", "Surgical"}});
        fixture::insert("Medicare.tbCaseType", {{"Code", "3"}, {"Name", "Voluntary OR"}});
        // Claims other than 4004 carry the code of the chosen entry as their member type: entry 1
        // gives type 2. Under Medical and Surgical the member type is thus no reason to refuse
        // them, and the charges decide.
        const QString type = QString::number(caseType + 1);
        claim("4001", type, "2");
        claim("4002", type, "2");
        claim("4003", type, "2");
        claim("4004", "5", "1");
        claim("4005", type, "2");
        // 4002 and 4005 get a charge of 0 and 4004 one of 500. 4001 gets no charges row at all,
        // which is a different case from a charge of 0.
        for (const QString k : {"4002", "4004", "4005"})
            fixture::insert("Medicare.tbMedClaim", {{"IDNum", k}, {"ActualOR", k == "4004" ? 500 : 0}});
        fixture::insert("Medicare.tbMedClaim", {{"IDNum", "4003"}, {"ActualOR", 1200}});
        fixture::insert("Station.tbORMasterFile", {{"IDNum", "4005"}});
        frmTransmittalReport* w = loadedReport();
        QCOMPARE(w->memberTypeCode(), QString("1"));  // "Medical" chosen at load
        child::of<QComboBox>(w, "cmbType")->setCurrentIndex(caseType);
        add(w, key);
        const QString refusal = "Record does not belong in this group or you have not entered data for member.";
        // Looks for this one refusal among the messages, so another text alone would not fail
        // here. The staged count in the next check settles whether the claim was really taken.
        QCOMPARE(shown().contains(refusal), !accepted);
        QCOMPARE(stagedCount(), accepted ? 1 : 0);
    }

    // an empty box finds the grid's empty entry row: the message names its line, preceded by nothing
    void emptyBoxFindsTheEntryRow() {
        frmTransmittalReport* w = loadedReport();
        // Blanks count as an empty box: the key shrinks to nothing, and so the message starts with
        // a space.
        add(w, "   ");
        QCOMPARE(shown(), QStringList{" is already in line number 1."});
        QCOMPARE(scripted::recorder().shown.last().title, QString("MESSAGE"));
        QCOMPARE(scripted::recorder().shown.last().icon, ui::Icon::Information);
        QCOMPARE(child::of<QLineEdit>(w, "txtAdmNum")->text(), QString());
        QCOMPARE(stagedCount(), 0);
        // Enter in the box does the same
        scripted::recorder().clear();
        QTest::keyClick(child::of<QLineEdit>(w, "txtAdmNum"), Qt::Key_Return);
        QCOMPARE(shown(), QStringList{" is already in line number 1."});
    }

    // Adding a claim of the other kind is not refused. The window changes its type to suit the
    // claim's package and lists the staged claims of that kind.
    void addStagesTheClaimAndSwitchesToItsKind() {
        claim("1020", "1", "2", {{"TrackingNumber", "TRK1"}});
        claim("1021", "1", "1");
        frmTransmittalReport* w = loadedReport();
        add(w, "1020");
        // The joined messages are printed when the check fails, so an unexpected refusal can be
        // read in the test's output.
        QVERIFY2(shown().isEmpty(), qPrintable(shown().join('\n')));
        const db::Recordset row =
            db::shared().query("SELECT * FROM Medicare.Medic_DumpTransmittal WHERE IdNum = '1020'");
        QCOMPARE(row.text("PatientName"), QString("CRUZ, ANA 1020"));
        QCOMPARE(row.text("PackageID"), QString("2"));
        QCOMPARE(row.text("TrackingNumber"), QString("TRK1"));
        // Follows the Refiled box, which is not ticked here.
        QCOMPARE(row.text("isRefiled"), QString("0"));
        QCOMPARE(row.text("MemberType"), QString("1"));
        QCOMPARE(transmittal::globals().TransmittalType, 2);
        // Package 1 is fee for service, so the window leaves type 2 for type 1 and drops the Case
        // Rate view. 1020 disappears from the grid but stays staged, hence one key shown and two
        // rows counted.
        add(w, "1021");
        QCOMPARE(transmittal::globals().TransmittalType, 1);
        QVERIFY(child::of<QRadioButton>(w, "optTransType", 1)->isChecked());
        QVERIFY(!child::of<QRadioButton>(w, "optAll", 3)->isChecked());
        QCOMPARE(gridKeys(w), QStringList{"1021"});  // the staged fee-for-service claims
        QCOMPARE(stagedCount(), 2);
    }

    // A claim whose transmittal tag was never written (rows carried over from an earlier system hold
    // NULL) is not transmitted: added to a case-rate transmittal, it stays in the grid without E-Claims.
    void aClaimWithoutItsTagStaysInTheGrid() {
        // An invalid QVariant is written to the database as NULL, which is neither 0 nor 1 when
        // the list is filtered.
        claim("1025", "1", "2", {{"TagTransmittal", QVariant()}});
        auto* w =
            static_cast<frmTransmittalReport*>(ui::screens().open("frmTransmittalReport", {}, ui::Modality::Modeless));
        QVERIFY(w && !child::of<QCheckBox>(w, "chkEClaims")->isChecked());
        add(w, "1025");
        QVERIFY2(shown().isEmpty(), qPrintable(shown().join('\n')));
        QCOMPARE(gridKeys(w), QStringList{"1025"});
        w->hide();
    }

    // The demo hospital numbers its transmittals as the program numbers them for it (1, 2, 3 ...): its
    // claims carry such numbers, and its next transmittal takes the number after the last.
    void theDemoHospitalFollowsItsOwnNumbering() {
        // Starts again after init(). The member types and the counter are not written in this
        // test, so the ones used below are those of the demo data.
        fixture::resetProgram();
        transmittal::registerScreens();
        database::loadDemoData(db::shared());
        g().ClientName = "DEMO";
        g().UserValidated = true;
        fixture::employee("E01", "pw");
        fixture::login("E01", "pw");
        const db::Recordset rs = db::shared().query(
            "SELECT TransmittalNum FROM Medicare.tbMedPatient WHERE COALESCE(TransmittalNum, '') <> ''");
        QVERIFY(rs.rowCount() > 0);
        int last = 0;
        for (int i = 0; i < rs.rowCount(); ++i) {
            const QString number = db::Recordset::toText(rs.at(i, 0));
            bool plain = false;
            // toInt() gives 0 for text that is not a number, so such a value cannot raise the
            // maximum, and the check on the next line then reports it by its text.
            last = std::max(last, number.toInt(&plain));
            QVERIFY2(plain, qPrintable(number));
        }
        ui::screens().registerScreen("frmView", [] { return new ui::Screen; });
        auto* w =
            static_cast<frmTransmittalReport*>(ui::screens().open("frmTransmittalReport", {}, ui::Modality::Modeless));
        child::of<QComboBox>(w, "cmbType")->setCurrentIndex(0);
        add(w, "0806000101");
        QCOMPARE(gridKeys(w), QStringList{"0806000101"});
        scripted::recorder().clear();
        child::press(w, "cmdGenerate");
        QVERIFY2(shown().isEmpty(), qPrintable(shown().join('\n')));
        // The expectation is computed from the data, not fixed: if the demo claims ended at 7, the
        // new transmittal would have to be 8. Changing the demo claims needs the counter to stay
        // one ahead of them.
        QCOMPARE(column("0806000101", "TransmittalNum"), QString::number(last + 1));
        QCOMPARE(lastRequest("frmView").value("TransmittalNum").toString(), QString::number(last + 1));
        w->hide();
    }

    void picksFromTheListOfClaimsForTransmittal() {
        claim("1030", "1", "2", {{"TransmittalNum", "77"}});
        claim("1031");
        frmTransmittalReport* w = loadedReport();
        // a numbered claim is picked: it enters the grid, and loses its number only when staged
        child::of<QLineEdit>(w, "txtAdmNum")->setText("1030");
        // Takes the key from the box, as Add does, but only puts the claim in the grid and sets
        // blnAddForTransmittal. Staging is a second step through AddPatientToGrid(), whose result
        // tells whether the claim was taken. Claim 1030 has a number, which Add would refuse.
        w->AddForTransmittal();
        QVERIFY(w->blnAddForTransmittal);
        QVERIFY(gridKeys(w).contains("1030"));
        QCOMPARE(child::of<QLineEdit>(w, "txtAdmNum")->text(), QString());
        QCOMPARE(column("1030", "TransmittalNum"), QString("77"));
        QVERIFY(w->AddPatientToGrid("1030"));
        QCOMPARE(column("1030", "TransmittalNum"), QString());
        // a refused pick is not marked, so nothing of it is staged
        child::of<QRadioButton>(w, "optTransType", 1)->setChecked(true);
        // View 2 lists out-patients, and 1031 has no B at the end of its key, so the pick is
        // refused.
        child::of<QRadioButton>(w, "optAll", 2)->setChecked(true);
        child::of<QLineEdit>(w, "txtAdmNum")->setText("1031");
        w->AddForTransmittal();
        QVERIFY(!w->blnAddForTransmittal);
        QCOMPARE(shown().last(), QString("You have selected an inpatient!"));
        child::of<QLineEdit>(w, "txtAdmNum")->setText("9998");
        child::of<QRadioButton>(w, "optAll", 0)->setChecked(true);
        w->AddForTransmittal();
        QVERIFY(!w->blnAddForTransmittal);
        QCOMPARE(shown().last(), QString("Record not found!"));
        // Only 1030 was staged; the two refused picks left no row.
        QCOMPARE(stagedCount(), 1);
        // staging a claim twice is refused
        QVERIFY(!w->AddPatientToGrid("1030"));
        QCOMPARE(shown().last(), QString("Patient is already added."));
    }

    // after loading, the list ends on the claim staged last: the first pick writes over it, the next goes
    // on the entry row appended below; the claim written over stays staged and shows at the next refresh
    void aPickAfterLoadingWritesOverTheLastStagedClaim() {
        claim("1035");
        staged("1035");
        claim("1036");
        claim("1037");
        frmTransmittalReport* w = loadedReport();
        QCOMPARE(gridKeys(w), QStringList{"1035"});
        for (const QString key : {"1036", "1037"}) {
            child::of<QLineEdit>(w, "txtAdmNum")->setText(key);
            w->AddForTransmittal();
            QVERIFY(w->blnAddForTransmittal);
        }
        // 1035 has left the grid: 1036 took its row and 1037 the entry row appended after that.
        QCOMPARE(gridKeys(w), (QStringList{"1036", "1037"}));
        ListGrid* grid = child::of<ListGrid>(w, "flexMSHEntry");
        QCOMPARE(grid->Rows(), 4);  // headings, two picks, the entry row
        for (int r = 1; r < grid->Rows(); ++r) QCOMPARE(grid->TextMatrix(r, 0), QString::number(r));
        QVERIFY(grid->TextMatrix(3, 1).isEmpty());
        // The current row rests on the empty entry row, ready for the next pick. Right after the
        // load there is no such row below the staged claims, which is why the first pick replaced
        // 1035.
        QCOMPARE(grid->Row(), 3);
        QCOMPARE(stagedCount(), 1);  // 1035 is still staged
    }

    void deleteRemovesThatRowOnly() {
        claim("1040");
        staged("1040");
        claim("1041");
        staged("1041");
        frmTransmittalReport* w = loadedReport();
        QCOMPARE(gridKeys(w), QStringList({"1040", "1041"}));
        child::of<ListGrid>(w, "flexMSHEntry")->setRow(1);
        // No answer is queued, and the recorder then answers Yes, so the deletion goes ahead. A
        // test that wants No has to queue false first.
        child::press(w, "cmdDelete");
        QCOMPARE(gridKeys(w), QStringList{"1041"});
        // The remaining claim moves up and is numbered 1 again, so the line numbers have no gap
        // after a deletion.
        QCOMPARE(child::of<ListGrid>(w, "flexMSHEntry")->TextMatrix(1, 0), QString("1"));
        QCOMPARE(stagedCount(), 1);
        QCOMPARE(db::lookupText("SELECT UserID FROM Medicare.tbMedTransmittalLog WHERE IDNum = '1040'", {}, "UserID"),
                 QString("E01"));
        // the empty entry row below a pick (which wrote over 1041, the list's last row): asked like any
        // row, the procedures get an empty key, the row goes
        claim("1042");
        child::of<QLineEdit>(w, "txtAdmNum")->setText("1042");
        w->AddForTransmittal();
        ListGrid* grid = child::of<ListGrid>(w, "flexMSHEntry");
        QCOMPARE(grid->Rows(), 3);  // headings, the pick, the entry row
        QVERIFY(grid->TextMatrix(2, 1).isEmpty());
        grid->setRow(2);
        // Drops the question asked for the first deletion, so the count below covers only this
        // press.
        scripted::recorder().clear();
        child::press(w, "cmdDelete");
        QCOMPARE(scripted::recorder().asked.size(), 1);
        QCOMPARE(scripted::recorder().asked.first().text,
                 QString("Are you sure to delete? This will delete its previous Transmittal."));
        QCOMPARE(grid->Rows(), 2);
        QCOMPARE(gridKeys(w), (QStringList{"1042"}));
        // The staged row left is 1041, which is no longer in the grid. Deleting with an empty key
        // must not remove it.
        QCOMPARE(stagedCount(), 1);
        // The deletion is logged although no claim was named. COALESCE counts the entry whether
        // the key was stored as NULL or as empty text.
        QCOMPARE(db::lookupInt("SELECT COUNT(*) AS n FROM Medicare.tbMedTransmittalLog WHERE COALESCE(IDNum, '') = ''",
                               {}, "n"),
                 1);
    }

    void generateNumbersEachClaimAndShowsTheLetter() {
        // Without this permission the generation is not expected to give index numbers; the texts
        // checked below depend on it.
        g().IsAllowIndexNumber = true;
        for (const QString key : {"1050", "1051"}) {
            claim(key);
            staged(key);
        }
        QStringList onLetter;
        ui::screens().registerScreen("frmView", [] { return new ui::Screen; });
        // The script runs while the letter is being opened. The staging table has to be read at
        // that moment, because the generated claims are gone from it once the button press
        // returns.
        ui::screens().script("frmView", [&onLetter](QWidget*) {
            const db::Recordset rs = db::shared().query(
                "SELECT IdNum FROM Medicare.Medic_DumpTransmittal WHERE UserID = 'E01' ORDER BY IdNum");
            for (int i = 0; i < rs.rowCount(); ++i) onLetter << db::Recordset::toText(rs.at(i, 0));
        });
        frmTransmittalReport* w = loadedReport();
        child::press(w, "cmdGenerate");
        QVERIFY2(shown().isEmpty(), qPrintable(shown().join('\n')));
        // The date without separators and a three-digit sequence: on 5 March 2024 it would be
        // 20240305-001.
        const QString index = kToday.toString("yyyyMMdd") + "-001";
        for (const QString key : {"1050", "1051"}) {
            // Both claims get 5: a generation takes one number for all its claims, and the counter
            // moves by one, not by the number of claims.
            QCOMPARE(column(key, "TransmittalNum"), QString("5"));
            QCOMPARE(column(key, "TagTransmittal"), QString("1"));
            QCOMPARE(column(key, "TransBatch"), QString("4"));  // the Case Rate view
            QCOMPARE(column(key, "BatchType"), QString("O"));
            QCOMPARE(column(key, "IndexNumber"), index);
            QCOMPARE(db::shared()
                         .query("SELECT TransDate FROM Medicare.tbMedPatient WHERE IDNum = ?", {key})
                         .date("TransDate"),
                     kToday);
            QCOMPARE(db::lookupText("SELECT TransmittalNum FROM Medicare.tbMedTransmittal WHERE IDNum = ?", {key},
                                    "TransmittalNum"),
                     QString("5"));
        }
        QCOMPARE(db::lookupInt("SELECT TransNum FROM Medicare.tbMedIndexNumber", {}, "TransNum"), 6);
        QCOMPARE(onLetter, QStringList({"1050", "1051"}));  // the letter lists the generated claims
        QCOMPARE(stagedCount(), 0);                         // which then leave the staging table
        QCOMPARE(w->BatchIndexNumber, index);               // kept for the window's life
        const QVariantMap letter = lastRequest("frmView");
        const QVariantMap expected{{"WhatReport", 3},
                                   {"StartCount", "2"},  // the claims listed, under the Case Rate view too
                                   {"UserName", CurrentUser().EmployeeName()},
                                   {"UserID", "E01"},
                                   {"Signatory", "DR. SIGN"},
                                   {"OffCap", "Director"},
                                   {"DateSigned", dates::text(kToday)},
                                   {"Direct", false},
                                   {"Refiled", false},
                                   {"TransmittalNum", "5"},
                                   {"PatientType", "4"},
                                   {"TrackingNumber", "False"},
                                   {"ReportOption", 3},
                                   {"CaptionName", ""},
                                   {"Address1", "PHILHEALTH REGIONAL OFFICE VII"},
                                   {"Address2", "CEBU CITY"},
                                   {"MedicType", "SSS"},
                                   {"Title", "Transmittal Letter (SSS Members)"}};
        // The values are compared as text, so a property may change between number and string
        // without failing. The loop finds missing or wrong properties, and the size check after it
        // finds extra ones.
        for (auto it = expected.begin(); it != expected.end(); ++it)
            QVERIFY2(letter.value(it.key()).toString() == it.value().toString(),
                     qPrintable(it.key() + ": " + letter.value(it.key()).toString()));
        QCOMPARE(letter.size(), expected.size());
        // Generate XML follows the closing refresh: the Case Rate list leaves it disabled
        QVERIFY(!child::of<QPushButton>(w, "cmdGenerateXML")->isEnabled());
        // a later generation in the same window: its own number, the same index number
        claim("1052");
        staged("1052");
        w->refresh();
        child::press(w, "cmdGenerate");
        QCOMPARE(column("1052", "TransmittalNum"), QString("6"));
        // The window keeps its first index number, so this transmittal has a new number, 6, but
        // shares the index with the one before.
        QCOMPARE(column("1052", "IndexNumber"), index);
    }

    void refiledGenerationWithNeitherKind() {
        // refiled with neither RTH nor Denied chosen: the refiled counter, the number in RefiledDeniedNum,
        // the refile marks; client XEB then records the quality-objective step of each claim
        g().ClientName = "XEB";
        // Set well away from the ordinary counter at 5, so a number taken from the wrong counter
        // would show at once.
        db::shared().execute("UPDATE Medicare.tbMedIndexNumber SET RefiledNum = 40");
        // Already transmitted as number 3 thirty days ago. An ordinary Add would refuse such a
        // claim; refiling must keep the 3 and put the new number beside it.
        claim("1055", "1", "2", {{"TransmittalNum", "3"}, {"TransDate", QDateTime(kToday.addDays(-30), QTime(8, 0))}});
        fixture::insert("Medicare.Medic_DumpTransmittal", {{"IdNum", "1055"},
                                                           {"PatientName", "CRUZ, ANA 1055"},
                                                           {"MemberName", ""},
                                                           {"PackageID", "2"},
                                                           {"TrackingNumber", ""},
                                                           {"isRefiled", "1"},
                                                           {"MemberType", "1"}});
        frmTransmittalReport* w = loadedReport();
        child::of<QCheckBox>(w, "chkRefiled")->setChecked(true);
        QCOMPARE(transmittal::globals().TransmittalType, 2);  // the case-rate type, chosen at the opening
        w->refresh();
        QCOMPARE(gridKeys(w), QStringList{"1055"});
        child::press(w, "cmdGenerate");
        QVERIFY2(shown().isEmpty(), qPrintable(shown().join('\n')));
        QCOMPARE(column("1055", "RefiledDeniedNum"), QString("40"));
        QCOMPARE(column("1055", "TransmittalNum"), QString("3"));
        QCOMPARE(column("1055", "TagRefiled"), QString("1"));
        QCOMPARE(db::shared()
                     .query("SELECT RefiledDate FROM Medicare.tbMedPatient WHERE IDNum = '1055'")
                     .date("RefiledDate"),
                 kToday);
        // Only the refiled counter moves, from 40 to 41; the ordinary one stays at 5.
        QCOMPARE(db::lookupInt("SELECT RefiledNum FROM Medicare.tbMedIndexNumber", {}, "RefiledNum"), 41);
        QCOMPARE(db::lookupInt("SELECT TransNum FROM Medicare.tbMedIndexNumber", {}, "TransNum"), 5);
        QCOMPARE(
            db::lookupText("SELECT isRefiled FROM Medicare.tbMedTransmittal WHERE IDNum = '1055'", {}, "isRefiled"),
            QString("1"));
        QCOMPARE(lastRequest("frmView").value("Refiled").toBool(), true);
        // The column receives the clerk's name, not the login, and only its first 20 characters.
        QCOMPARE(db::lookupText("SELECT TransmittalBy FROM Medicare.tbQualityObjective WHERE IDNum = '1055'", {},
                                "TransmittalBy"),
                 modLookup::GetUserName("E01").left(20));
    }

    void twoWorkstationsGeneratingAtOnceNeverShareANumber() {
        // A database of its own, since the children are separate processes that connect to it by
        // the settings passed on their command lines.
        const db::ConnectionSettings s = fixture::emptyDatabase("generate");
        {
            auto c = db::Connection::open(s);
            database::prepare(*c);
            // the clerk and the member types, written on that database
            db::setShared(c);
            fixture::employee("E01", "pw");
            fixture::insert("Medicare.tbMedType", {{"Code", 1}, {"Name", "SSS"}});
            fixture::insert("Medicare.tbMedType", {{"Code", 2}, {"Name", "GSIS"}});
            c->execute("DELETE FROM Medicare.tbMedIndexNumber");
            c->execute(
                "INSERT INTO Medicare.tbMedIndexNumber (Sequence, YearNow, TransNum, RefiledNum) VALUES (0, ?, 1, 1)",
                {kToday.year()});
            // The rest of this test opens its own connection, and everything else expects the
            // shared one made in init().
            db::setShared(connection_);
        }
        QTemporaryDir dir;
        const QString go = dir.filePath("go");
        const int each = 8;
        // The connection settings fill the first two arguments, so type, number of rounds and
        // release file arrive as arguments 2, 3 and 4 in the child.
        QProcess* one =
            testing::startChild("generateTransmittals", fixture::toArgs(s) << "1" << QString::number(each) << go);
        QProcess* two =
            testing::startChild("generateTransmittals", fixture::toArgs(s) << "2" << QString::number(each) << go);
        // Both children must have logged in and reported before the release file appears;
        // otherwise one could finish its rounds before the other begins and they would not
        // compete.
        for (QProcess* p : {one, two}) QVERIFY(p->waitForReadyRead(60000));
        // Opening for writing creates the file, which is all the children look for; the temporary
        // object closes it again at once.
        QFile(go).open(QIODevice::WriteOnly);
        const testing::ChildResult r1 = testing::finishChild(one, 120000), r2 = testing::finishChild(two, 120000);
        QVERIFY2(r1.exitCode == 0, qPrintable(r1.err));
        QVERIFY2(r2.exitCode == 0, qPrintable(r2.err));
        auto c = db::Connection::open(s);
        const db::Recordset numbers = c->query(
            "SELECT COUNT(*) AS claims, COUNT(DISTINCT TransmittalNum) AS numbers FROM Medicare.tbMedPatient "
            "WHERE COALESCE(TransmittalNum, '') <> ''");
        // Two workstations with 8 rounds of one claim each make 16 numbered claims. 16 distinct
        // numbers mean that none was shared, and a counter that went from 1 to 17 means that none
        // was skipped.
        QCOMPARE(numbers.integer("claims"), 2 * each);
        QCOMPARE(numbers.integer("numbers"), 2 * each);  // each generation its own number
        QCOMPARE(c->query("SELECT TransNum FROM Medicare.tbMedIndexNumber").integer("TransNum"), 2 * each + 1);
    }

    void generationFailingAtItsLastClaimWritesNothing() {
        for (const QString key : {"1060", "1061"}) {
            claim(key);
            staged(key);
        }
        frmTransmittalReport* w = loadedReport();
        const QStringList before = snapshot();
        db::ProcedureRegistry& r = db::ProcedureRegistry::instance();
        // Replaces one registered procedure for the generation below. It accepts 1060 and fails at
        // 1061, so the error comes when the first claim has already been worked on, and an
        // unchanged snapshot shows that this work was undone.
        r.add("Medic_InsertTransmittal", [](db::Connection&, const db::ProcArgs& a) -> db::Recordset {
            if (a.text(0) == "1061") throw db::DbError("injected failure", {}, "the disk is full", "test");
            return {};
        });
        child::press(w, "cmdGenerate");
        // Must stay ahead of the checks: a failed check leaves the method at once, and the failing
        // procedure would then remain registered for the tests that follow.
        database::procedures::registerTransmittal(r);
        QCOMPARE(shown().size(), 1);
        QVERIFY2(shown().first().contains("the disk is full"), qPrintable(shown().first()));
        QCOMPARE(snapshot(), before);  // no claim marked or numbered, the counter as it was
        QVERIFY(lastRequest("frmView").isEmpty());
        // The grid keeps both claims, so the clerk can generate again once the cause is removed.
        QCOMPARE(gridKeys(w), QStringList({"1060", "1061"}));
    }

    // joining the transmittal the grid shows: a claim above the first numbered one receives the batch's
    // number as it stands then (empty after the load), the numbered one keeps its number; the batch's
    // number is kept for the window's next generation
    void joiningClaimsTakeTheNumberAsItStands() {
        claim("1080", "1", "2",
              {{"TransmittalNum", "31"}, {"TransDate", QDateTime(kToday, QTime(9, 0))}, {"TagTransmittal", 1}});
        claim("1084", "1", "2", {{"TransDate", QDateTime(kToday, QTime(9, 5))}, {"TagTransmittal", 1}});
        frmTransmittalReport* w = loadedReport();
        // The order matters: type 5 keeps the view chosen before it, and the Case Rate type does
        // not let the view be changed. So the window first goes to type 1, then to view 0, and
        // only then to the list of the date.
        child::of<QRadioButton>(w, "optTransType", 1)->setChecked(true);
        child::of<QRadioButton>(w, "optAll", 0)->setChecked(true);
        child::of<QRadioButton>(w, "optTransType", 5)->setChecked(true);  // lists the claims transmitted on the date
        QCOMPARE(gridKeys(w), QStringList({"1084", "1080"}));
        // The status is NEW when a generation starts a transmittal. Empty means that the listed
        // one is continued, and so the counter is still 5 at the end of this test.
        QCOMPARE(w->BatchStatus, QString());
        QVERIFY(w->CheckRow());
        child::press(w, "cmdGenerate");
        QVERIFY2(shown().isEmpty(), qPrintable(shown().join('\n')));
        QVERIFY(scripted::recorder().asked.isEmpty());
        // 1084 stands above 1080 and is handled before the batch has learned the number 31 from
        // it, so it receives the empty number.
        QCOMPARE(column("1084", "TransmittalNum"), QString());
        QCOMPARE(column("1080", "TransmittalNum"), QString("31"));
        QCOMPARE(lastRequest("frmView").value("TransmittalNum").toString(), QString("31"));
        QCOMPARE(db::lookupInt("SELECT TransNum FROM Medicare.tbMedIndexNumber", {}, "TransNum"), 5);
        // the same list again in the same window: the number the last generation left
        QCOMPARE(gridKeys(w), QStringList({"1084", "1080"}));
        // The window now holds 31 from the generation before, so 1084 gets it although it still
        // stands above 1080.
        child::press(w, "cmdGenerate");
        QCOMPARE(column("1084", "TransmittalNum"), QString("31"));
    }

    // The letter reads its claims from the staging table, so the picks have to be there while it
    // opens, and the table must be as before when the command ends. The script sees the first
    // state and the snapshot the second.
    void tentativeLetterLeavesTheDatabaseUnchanged() {
        claim("1070");
        staged("1070");
        claim("1071", "1", "2", {{"TransmittalNum", "8"}});
        QStringList onLetter;
        ui::screens().registerScreen("frmView", [] { return new ui::Screen; });
        ui::screens().script("frmView", [&onLetter](QWidget*) {
            const db::Recordset rs = db::shared().query(
                "SELECT IdNum FROM Medicare.Medic_DumpTransmittal WHERE UserID = 'E01' ORDER BY IdNum");
            for (int i = 0; i < rs.rowCount(); ++i) onLetter << db::Recordset::toText(rs.at(i, 0));
        });
        claim("1072");
        frmTransmittalReport* w = loadedReport();
        // the grid of two picks, in hand but not staged yet (one numbered)
        w->ClearGrid();
        for (const QString key : {"1071", "1072"}) {
            child::of<QLineEdit>(w, "txtAdmNum")->setText(key);
            w->AddForTransmittal();
        }
        QCOMPARE(gridKeys(w), QStringList({"1071", "1072"}));
        const QStringList before = snapshot();
        child::press(w, "cmdGenerateNew");
        QVERIFY2(shown().isEmpty(), qPrintable(shown().join('\n')));
        QCOMPARE(onLetter, QStringList({"1071", "1072"}));
        QCOMPARE(snapshot(), before);
        const QVariantMap letter = lastRequest("frmView");
        QCOMPARE(letter.value("WhatReport").toInt(), 3);
        // No number is taken for a tentative letter, and the 8 that claim 1071 already has is not
        // passed on either.
        QCOMPARE(letter.value("TransmittalNum").toString(), QString());
        QCOMPARE(letter.value("Refiled").toBool(), false);
        QCOMPARE(letter.value("PatientType").toString(), QString("4"));
        QCOMPARE(letter.value("TrackingNumber").toString(), QString("False"));
    }

    // Only 1080 and 1081 belong to today's list: 1082 was transmitted the day before and 1083 not
    // at all.
    void transmittedClaimsOfTheDateAndAnotherBatch() {
        claim("1080", "1", "2",
              {{"TransmittalNum", "31"}, {"TransDate", QDateTime(kToday, QTime(9, 0))}, {"TagTransmittal", 1}});
        claim("1081", "1", "2",
              {{"TransmittalNum", "31"}, {"TransDate", QDateTime(kToday, QTime(9, 5))}, {"TagTransmittal", 1}});
        claim("1082", "1", "2",
              {{"TransmittalNum", "30"},
               {"TransDate", QDateTime(kToday.addDays(-1), QTime(9, 0))},
               {"TagTransmittal", 1}});
        claim("1083");
        frmTransmittalReport* w = loadedReport();
        child::of<QRadioButton>(w, "optTransType", 1)->setChecked(true);
        child::of<QRadioButton>(w, "optAll", 0)->setChecked(true);
        child::of<QRadioButton>(w, "optTransType", 5)->setChecked(true);  // lists the claims transmitted on the date
        QCOMPARE(transmittal::globals().TransmittalType, 5);
        QCOMPARE(gridKeys(w), QStringList({"1080", "1081"}));
        QCOMPARE(child::of<ListGrid>(w, "flexMSHEntry")->TextMatrix(1, 4), QString("31"));  // the hidden number
        QCOMPARE(child::of<ListGrid>(w, "flexMSHEntry")->ColWidthTwips(4), 0);
        // Four rows are the headings, the two claims and the entry row.
        QCOMPARE(child::of<ListGrid>(w, "flexMSHEntry")->Rows(), 4);  // and the empty, numbered entry row
        QCOMPARE(child::of<ListGrid>(w, "flexMSHEntry")->TextMatrix(3, 0), QString("3"));
        QVERIFY(w->TransmittedListShown);
        QCOMPARE(w->BatchStatus, QString());
        QVERIFY(w->CheckRow());
        // Picking from the list of claims is closed while the grid shows a finished transmittal.
        QVERIFY(!child::of<QPushButton>(w, "cmdForTransmittal")->isEnabled());
        // a claim added while the list shows: another batch is asked for; No keeps the shown batch
        scripted::recorder().answers.enqueue(false);
        add(w, "1083");
        QCOMPARE(scripted::recorder().asked.first().text, QString("Do you want to create another batch?"));
        // No answers only the question about a new batch. The claim itself is still added, so one
        // row is staged.
        QCOMPARE(stagedCount(), 1);
    }

    void clearingAndClosing() {
        claim("1090");
        staged("1090");
        frmTransmittalReport* w = loadedReport();
        // The checks on closing read isVisible(), which is true only for a window that has been
        // shown.
        w->show();
        // another batch: the grid is emptied, the staging table is not touched
        child::press(w, "cmdClear");
        QCOMPARE(scripted::recorder().asked.last().text, QString("Do you want enter another batch? Yes/No"));
        QCOMPARE(w->BatchStatus, QString("NEW"));
        QVERIFY(gridKeys(w).isEmpty());
        QCOMPARE(stagedCount(), 1);
        // Esc asks first; No keeps the window
        scripted::recorder().answers.enqueue(false);
        QTest::keyClick(w, Qt::Key_Escape);
        QCOMPARE(scripted::recorder().asked.last().text, QString("Are sure to close Transmittal Report windows?"));
        QCOMPARE(scripted::recorder().asked.last().title, QString("MESSAGE"));
        QVERIFY(w->isVisible());
        // The single No in the queue has been used, so this time the question is answered with Yes
        // and the window closes.
        QTest::keyClick(w, Qt::Key_Escape);
        QVERIFY(!w->isVisible());
    }

    void generateXmlLiesBelowGenerateInsideTheWindow_data() {
        QTest::addColumn<QString>("client");
        QTest::addColumn<bool>("tentative");
        QTest::newRow("plain") << "TEST" << false;
        QTest::newRow("with the tentative letter") << "TEST" << true;
        QTest::newRow("ZUH") << "ZUH" << false;
    }

    // Client and tentative letter change what the window contains, so both are set before it is
    // loaded, and the position is checked for each combination.
    void generateXmlLiesBelowGenerateInsideTheWindow() {
        QFETCH(QString, client);
        QFETCH(bool, tentative);
        g().ClientName = client;
        g().isAllowTentativeTransmittal = tentative;
        frmTransmittalReport* w = loadedReport();
        const QRect xml = child::of<QPushButton>(w, "cmdGenerateXML")->geometry();
        QVERIFY2(w->rect().contains(xml), qPrintable(QString("%1 in %2").arg(xml.bottom()).arg(w->height())));
        // bottom() is the last pixel row inside the button, so a greater top means that the two do
        // not share a row.
        QVERIFY(xml.top() > child::of<QPushButton>(w, "cmdGenerate")->geometry().bottom());
        // The rectangles can be compared directly only while these controls and the XML button
        // have the same parent, because geometry() is relative to it.
        for (const QWidget* other : {static_cast<QWidget*>(child::of<QGroupBox>(w, "Frame4")),
                                     static_cast<QWidget*>(child::of<QGroupBox>(w, "Frame7")),
                                     static_cast<QWidget*>(child::of<QPushButton>(w, "cmdClose"))})
            QVERIFY2(!xml.intersects(other->geometry()), qPrintable(other->objectName()));
        QVERIFY(w->height() <= 768);
    }

    // client ZUH: choosing the first type at load is its click, so SSS or GSIS first shows the categories
    // with their caption; another type hides them
    void memberCategoriesOfTheFirstTypeAtLoad_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("third");
        QTest::newRow("SSS") << "SSS" << true << "SSS-Type"
                             << "Self Employed";
        QTest::newRow("GSIS") << "GSIS" << true << "GSIS-Type"
                              << "Indigent";
        // The frame keeps the caption "SSS -Type", with its space, because no click on SSS or GSIS
        // has replaced it.
        QTest::newRow("another type") << "PRIVATE" << false << "SSS -Type"
                                      << "Self Employed";
    }
    void memberCategoriesOfTheFirstTypeAtLoad() {
        QFETCH(QString, first);
        // This local hides the helper shown() for the rest of the method.
        QFETCH(bool, shown);
        QFETCH(QString, caption);
        QFETCH(QString, third);
        g().ClientName = "ZUH";
        db::shared().execute("UPDATE Medicare.tbMedType SET Name = ? WHERE Code = 1", {first});
        // Code 2 is GSIS after init(). Renaming it keeps the name from standing in the list twice
        // when the first type becomes GSIS.
        db::shared().execute("UPDATE Medicare.tbMedType SET Name = 'OTHERS' WHERE Code = 2");
        frmTransmittalReport* w = loadedReport();
        QCOMPARE(child::of<QComboBox>(w, "cmbType")->currentText(), first);
        auto* frame = child::of<QGroupBox>(w, "Frame5");
        // Tells whether the frame would show inside the window, whether or not the window itself
        // is on screen; isVisible() would be false for both cases in a hidden window.
        QCOMPARE(frame->isVisibleTo(w), shown);
        QCOMPARE(frame->title(), caption);
        QCOMPARE(child::of<QRadioButton>(w, "optOptions2")->text(), third);
    }

    void handOverCommands() {
        frmTransmittalReport* w = loadedReport();
        child::press(w, "cmdGenerateXML");
        // The same selection travels in two forms: here as the list entry, 0, and to the list of
        // claims further down as the code, 1.
        QCOMPARE(lastRequest("frmXML"), (QVariantMap{{"MedicType", 0}, {"TransDate", dates::text(kToday)}}));
        QVERIFY(shown().isEmpty());  // the electronic claims window opens
        child::press(w, "cmdReprint");
        QVERIFY(ui::screens().requests().last().name == "frmTransmittalByBatch");
        child::press(w, "cmdForTransmittal");
        const QVariantMap list = lastRequest("frmForTransmittal");
        QCOMPARE(list.value("MemberType").toString(), QString("1"));
        QCOMPARE(list.value("PatientType").toInt(), 2);
        // The request carries a pointer to this window's own grid and not a copy, so the grid has
        // to outlive the screen that receives it.
        QCOMPARE(list.value("Transmittal").value<QObject*>(),
                 static_cast<QObject*>(child::of<ListGrid>(w, "flexMSHEntry")));
    }
};

// The moc output has to be included below because the Q_OBJECT class is declared in this source
// file and not in a header.
PHIC_TEST(tst_TransmittalReport)
#include "tst_TransmittalReport.moc"
