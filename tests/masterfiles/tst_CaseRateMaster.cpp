// The case-rate master file: its core (list, search, checks, insert and update) and the screen
// frmBuildCaseRate (look-ups, duplicate messages, control states, saves).
#include "CaseRateMaster.h"
#include "Child.h"
#include "Connection.h"
#include "DbError.h"
#include "Fixture.h"
#include "ListGrid.h"
#include "Lookup.h"
#include "MasterfilesScreens.h"
#include "ScreenHost.h"
#include "Scripted.h"
#include "Setup.h"
#include "TestMain.h"
#include "TypeKeys.h"
#include "frmBuildCaseRate.h"

#include <QCheckBox>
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

namespace cr = masterfiles::caserates;

namespace {
// Stores one row of the case-rate table directly, past the checks and the audit of cr::insert.
// Unless told otherwise the row is active and of type M.
void caseRate(const QString& id, const QString& code, const QString& name, const QString& amount, const QString& pf,
              const QVariantMap& more = {}) {
    QVariantMap row{{"PackageID", id}, {"Code", code}, {"Package", name}, {"Amount", amount},
                    {"PF", pf},        {"Status", 1},  {"Type", "M"}};
    // insert replaces a value already under the key, so `more` can override a default such as Type
    // as well as add a column such as isZBenefit or MedRoomBoard.
    for (auto it = more.begin(); it != more.end(); ++it) row.insert(it.key(), it.value());
    fixture::insert("Medicare.tbmedpackage_New", row);
}

// An entry that passes cr::checks, so that a test can spoil one field and see the message for it.
// HCI, the percentages and the Z-benefit switch are left as constructed; `surgical` is what
// becomes Type "S" in the stored row.
cr::Entry complete(const QString& code) {
    cr::Entry e;
    e.code = code;
    e.description = "APPENDECTOMY";
    e.total = "24000";
    e.pf = "8000";
    e.active = true;
    e.surgical = true;
    e.allowSlashing = true;
    return e;
}

// The audit texts in order of LoginPeriod. The tests compare the whole list, so an unexpected
// extra entry fails them too, and an empty list shows that nothing was logged.
QStringList remarks() {
    QStringList out;
    const db::Recordset rs = db::shared().query("SELECT Remarks FROM Medicare.tbMedLogs ORDER BY LoginPeriod");
    for (int i = 0; i < rs.rowCount(); ++i) out << db::Recordset::toText(rs.at(i, 0));
    return out;
}

// Looks the row up by number and not by code, so a test also learns whether the row was stored
// under the number it expects.
db::Recordset stored(const QString& id) {
    return db::shared().query("SELECT * FROM Medicare.tbmedpackage_New WHERE PackageID = ?", {id});
}

// Column 1 of the grid holds the code. Row 0 is the heading and no case rate, so 0 can mean not
// found; click() checks for it.
int rowOf(ListGrid* g, const QString& code) {
    for (int r = 1; r < g->Rows(); ++r)
        if (g->TextMatrix(r, 1) == code) return r;
    return 0;
}

// Goes through the key handling of the box, on which the look-ups by Enter depend; setText alone
// would not start them.
void enter(QWidget* box) { QTest::keyClick(box, Qt::Key_Return); }
}  // namespace

// A workstation adding case rates, from the moment the file `go` exists: args settings (2), prefix,
// count, go.
PHIC_TEST_CHILD(addCaseRates) {
    // The connection is opened before "ready" is printed, so the time it takes does not spread the
    // two workstations apart once the file exists.
    auto c = db::Connection::open(fixture::fromArgs(args));
    std::printf("ready\n");
    // Output to a pipe is buffered; without the flush the parent would go on waiting in
    // waitForReadyRead while the line sits in this process.
    std::fflush(stdout);
    // Looks for the file every 5 ms, at most 2000 times, which is about ten seconds. The bound
    // lets the child end even if the file never comes.
    for (int i = 0; i < 2000 && !QFile::exists(args.value(4)); ++i) QThread::msleep(5);
    try {
        // The code is the prefix plus a counter: prefix A and count 12 give A0 to A11. With
        // different prefixes the two workstations do not clash on the code, and the number is what
        // they compete for.
        for (int i = 0; i < args.value(3).toInt(); ++i)
            cr::insert(*c, complete(args.value(2) + QString::number(i)), "CLERK");
    } catch (const std::exception& e) {
        // The first failed insert ends the child. The parent prints this text when the exit code
        // is not 0.
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}

// Works on two levels. Some slots call list, search, checks and insert directly on the shared
// connection; the others call open(), drive frmBuildCaseRate through its named widgets and read
// the messages from scripted::recorder(). `w` is set in open() alone and stays null in the first
// kind. A slot whose name ends in _data supplies the rows for the slot of the same name.
class tst_CaseRateMaster : public QObject {
    Q_OBJECT
    frmBuildCaseRate* w = nullptr;

    // Slots that need case rates store them before this call, since loadScreen fills the list from
    // the table. The screen comes from ui::screens(), so init must have registered it.
    void open() {
        w = static_cast<frmBuildCaseRate*>(ui::screens().screen("frmBuildCaseRate"));
        w->show();
        w->loadScreen();
    }
    void click(const QString& code) {
        const int row = rowOf(child::of<ListGrid>(w, "flxPackage"), code);
        // QVERIFY returns from this helper and not from the slot that called it: the failure is
        // recorded, but the caller runs on.
        QVERIFY(row > 0);
        child::of<ListGrid>(w, "flxPackage")->setRow(row);
        // Setting the row is not a click, so the signal is emitted by hand to make the screen show
        // the case rate.
        emit child::of<ListGrid>(w, "flxPackage")->rowClicked(row);
    }

private slots:
    void init() {
        // The order counts: the reset comes first, and the employee must exist before the login
        // that uses it.
        fixture::resetProgram();
        masterfiles::registerScreens();
        fixture::employee("CLERK", "pw");
        fixture::login("CLERK", "pw");
    }
    void cleanup() {
        // `w` is null after a slot that did not call open(). Dropping the pointer keeps a later
        // slot from using the screen of an earlier one.
        if (w) w->hide();
        w = nullptr;
    }

    // The next number: the largest plus one, 1 for an empty table; the switches stored 1 or 0.
    void theInsertTakesTheNextNumber_data() {
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QString>("expected");
        // The numbers are handled as text here. Compared as text, "9" would be the largest and the
        // next number 10; compared as numbers the largest is 57 and the next 58.
        QTest::newRow("largest 57") << QStringList{"9", "57", "32"} << "58";
        QTest::newRow("empty table") << QStringList{} << "1";
        // 32767 is the largest signed 16-bit value, so the next number needs a wider type.
        QTest::newRow("past 16 bits") << QStringList{"32767"} << "32768";
    }
    void theInsertTakesTheNextNumber() {
        QFETCH(QStringList, ids);
        QFETCH(QString, expected);
        for (const QString& id : ids) caseRate(id, "C" + id, "OLD " + id, "100", "10");
        QCOMPARE(cr::insert(db::shared(), complete("44950"), "CLERK"), expected);
        const db::Recordset rs = stored(expected);
        QCOMPARE(rs.text("Code"), QString("44950"));
        QCOMPARE(rs.integer("Status"), 1);
        QCOMPARE(rs.text("Type"), QString("S"));
        QCOMPARE(rs.integer("isAllowSlashing"), 1);
        QCOMPARE(rs.money("Amount"), Money::fromText("24000"));
        // complete() does not set the Z-benefit switch, and an unset switch is stored as 0, not
        // left null.
        QCOMPARE(rs.integer("isZBenefit"), 0);
        // The older rows went straight into the table, so the log holds just the entry written by
        // cr::insert.
        QCOMPARE(remarks(), QStringList{"Added New Case Rate: 44950"});
    }

    // Two case rates never share a number, whatever their codes.
    void theKeyForbidsATakenNumber() {
        caseRate("58", "A15", "TB", "8000", "2000");
        // The codes differ and the number is the same, so it is the number that the database
        // refuses. The direct insert shows that the table itself keeps the rule, without help from
        // cr::insert.
        QVERIFY_THROWS_EXCEPTION(db::DbError, caseRate("58", "J18", "PNEUMONIA", "8000", "2000"));
    }

    // Two workstations adding at the same moment never share a number and lose no case rate.
    void twoWorkstationsAddingAtOnceNeverShareANumber() {
        // The workstations are separate processes that find the database through its settings, so
        // this slot prepares a database of its own instead of using the shared connection.
        const db::ConnectionSettings s = fixture::emptyDatabase("caserates");
        {
            auto c = db::Connection::open(s);
            database::prepare(*c);
        }
        QTemporaryDir dir;
        const QString go = dir.filePath("go");
        const int each = 12;
        QProcess* one = testing::startChild("addCaseRates", fixture::toArgs(s) << "A" << QString::number(each) << go);
        QProcess* two = testing::startChild("addCaseRates", fixture::toArgs(s) << "B" << QString::number(each) << go);
        // Both children must have reported "ready" before the file is created; otherwise the first
        // could finish its inserts while the second is still starting, and they would not compete.
        for (QProcess* p : {one, two}) QVERIFY(p->waitForReadyRead(60000));
        // The existence of the file is the signal; nothing is written into it.
        QFile(go).open(QIODevice::WriteOnly);
        const testing::ChildResult r1 = testing::finishChild(one, 120000), r2 = testing::finishChild(two, 120000);
        QVERIFY2(r1.exitCode == 0, qPrintable(r1.err));
        QVERIFY2(r2.exitCode == 0, qPrintable(r2.err));
        auto c = db::Connection::open(s);
        // The three figures together prove the numbering from 1: 24 rows, 24 different numbers and
        // a largest of 24 leave no room for a duplicate or a gap. The cast is needed because the
        // largest text would be "9", not "24".
        const db::Recordset rs = c->query(
            "SELECT COUNT(*) AS n, COUNT(DISTINCT PackageID) AS ids, MAX(CAST(PackageID AS INTEGER)) AS top "
            "FROM Medicare.tbmedpackage_New");
        QCOMPARE(rs.integer("n"), 2 * each);
        QCOMPARE(rs.integer("ids"), 2 * each);
        QCOMPARE(rs.integer("top"), 2 * each);
        // Each insert also writes one audit entry, so 24 are expected here as well.
        QCOMPARE(c->query("SELECT COUNT(*) AS n FROM Medicare.tbMedLogs").integer("n"), 2 * each);
    }

    // The list: by description, HCI = Amount − PF whatever MedRoomBoard holds.
    void theListShowsTheHospitalShare() {
        // By description PNEUMONIA, number 2, comes before TUBERCULOSIS, number 1, so a list
        // ordered by number or by code would fail below.
        caseRate("2", "J18", "PNEUMONIA", "15000", "4500", {{"MedRoomBoard", "1"}});
        caseRate("1", "A15", "TUBERCULOSIS", "8000", "2000", {{"MedRoomBoard", "1234"}});
        const db::Recordset rs = cr::list(db::shared());
        QCOMPARE(rs.rowCount(), 2);
        QCOMPARE(rs.text("Code"), QString("J18"));
        QCOMPARE(db::Recordset::toText(rs.at(1, 0)), QString("A15"));
        // 8000 - 2000 = 6000, although MedRoomBoard of this row holds 1234.
        QCOMPARE(Money::fromVariant(rs.at(1, 2)), Money::fromText("6000"));
        QCOMPARE(Money::fromVariant(rs.at(1, 3)), Money::fromText("2000"));
        QCOMPARE(db::Recordset::toText(rs.at(1, 4)), QString("1"));
    }

    // The search binds the text as a prefix; a typed "%" or "_" is still the database's wildcard.
    void theSearchMatchesTheStart_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("byCode");
        QTest::addColumn<QStringList>("codes");
        QTest::newRow("code prefix") << "A1" << true << QStringList{"A15"};
        QTest::newRow("description prefix") << "pneu" << false << QStringList{"J18"};
        QTest::newRow("not inside the description") << "MONIA" << false << QStringList{};
        // The typed wildcard stands in front of the text, so the match may begin anywhere:
        // PNEUMONIA is found, where the plain "MONIA" of the row above finds nothing.
        QTest::newRow("percent as wildcard") << "%MONIA" << false << QStringList{"J18"};
        // "_" takes the place of exactly one character: "_15" fits A15, but neither J18 nor O80.
        QTest::newRow("underscore as wildcard") << "_15" << true << QStringList{"A15"};
        QTest::newRow("an apostrophe is a character") << "O'B" << false << QStringList{"O80"};
    }
    void theSearchMatchesTheStart() {
        QFETCH(QString, text);
        QFETCH(bool, byCode);
        QFETCH(QStringList, codes);
        caseRate("1", "A15", "TUBERCULOSIS", "8000", "2000");
        caseRate("2", "J18", "PNEUMONIA", "15000", "4500");
        caseRate("3", "O80", "O'BRIEN DELIVERY", "6500", "2000");
        const db::Recordset rs = cr::search(db::shared(), text, byCode);
        QStringList found;
        for (int i = 0; i < rs.rowCount(); ++i) found << db::Recordset::toText(rs.at(i, 0));
        QCOMPARE(found, codes);
    }

    // The checks of Save, in order, the same in adding and editing.
    void theChecksRefuseBeforeWriting_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("stop");
        // The missing code is the one refusal in this table with `stop` set; the others expect it
        // false.
        QTest::newRow("no code") << "code"
                                 << ""
                                 << "Unable to save new case without code" << true;
        // The code is tested for being empty without trimming, so two blanks pass, while the
        // single blank given as description in the next row is refused.
        QTest::newRow("a code of blanks passes") << "code"
                                                 << "  "
                                                 << "" << false;
        QTest::newRow("no description") << "description"
                                        << " "
                                        << "Fill up all necessary details." << false;
        QTest::newRow("no PF") << "pf"
                               << ""
                               << "Fill up all necessary details." << false;
        QTest::newRow("no status") << "status"
                                   << ""
                                   << "Fill up all necessary details." << false;
        QTest::newRow("Total not a number") << "total"
                                            << "."
                                            << "\"Total\" must be a number." << false;
        QTest::newRow("PF not a number") << "pf"
                                         << "12a"
                                         << "\"PF\" must be a number." << false;
        QTest::newRow("HCI not a number") << "hci"
                                          << "1.2.3"
                                          << "\"HCI\" must be a number." << false;
        QTest::newRow("percentage not a number") << "pfPercentage"
                                                 << ".."
                                                 << "\"PF (%)\" must be a number." << false;
        // complete() sets no percentages, so this row covers them along with the empty HCI.
        QTest::newRow("empty HCI and percentages pass") << "hci"
                                                        << ""
                                                        << "" << false;
        QTest::newRow("decimals pass") << "total"
                                       << "1500.5"
                                       << "" << false;
    }
    void theChecksRefuseBeforeWriting() {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, message);
        QFETCH(bool, stop);
        // Starts from an entry that passes and changes one field, so a refusal can come from that
        // field alone.
        cr::Entry e = complete("44950");
        if (field == "code") e.code = value;
        if (field == "description") e.description = value;
        if (field == "pf") e.pf = value;
        if (field == "total") e.total = value;
        if (field == "hci") e.hci = value;
        if (field == "pfPercentage") e.pfPercentage = value;
        // `active` is an optional: reset means that no status was chosen at all, which is not the
        // same as an inactive case rate.
        if (field == "status") e.active.reset();
        const std::optional<cr::Failure> f = cr::checks(e);
        // A missing failure counts as an empty message, which is how the passing rows are written;
        // `stop` is then not looked at.
        QCOMPARE(f ? f->message : QString(), message);
        if (f) QCOMPARE(f->stop, stop);
    }

    // An edit changes every column but Code and PackageID, keeps the stored Z-benefit switch, and
    // writes "Case Rate: <code><number> has been updated."; the list is read again and the entry emptied.
    void anEditKeepsTheZBenefitAndWritesItsAudit() {
        caseRate("42", "A15", "TUBERCULOSIS", "8000", "2000", {{"isZBenefit", 1}, {"Type", "M"}});
        open();
        click("A15");
        // txtHospital shows Amount, the total, and not the hospital share, which would be 8000 -
        // 2000 = 6000.
        QCOMPARE(child::of<QLineEdit>(w, "txtHospital")->text(), QString("8000"));
        QCOMPARE(child::of<QLineEdit>(w, "txtPF")->text(), QString("2000"));
        QVERIFY(child::of<QCheckBox>(w, "chkisZBenefit")->isChecked());
        QVERIFY(child::of<QPushButton>(w, "cmdEdit")->isEnabled());
        child::of<QPushButton>(w, "cmdEdit")->click();
        QVERIFY(child::of<QCheckBox>(w, "chkisZBenefit")->isChecked());
        child::of<QLineEdit>(w, "txtHospital")->setText("8500.5");
        child::of<QPlainTextEdit>(w, "txtCaseRate")->setPlainText("  TB, ALL FORMS ");
        // cmdAdd saves in both modes; after cmdEdit it updates the shown row instead of adding
        // one.
        child::of<QPushButton>(w, "cmdAdd")->click();
        QCOMPARE(scripted::recorder().texts(), QStringList{"Case Rate Successfully updated....!"});
        // The label repeats the description as typed, while the stored Package is trimmed. Hence
        // the two blanks before "has": one typed, one from the message.
        QCOMPARE(child::of<QLabel>(w, "lblMessage")->text(), QString("  TB, ALL FORMS  has been updated."));
        const db::Recordset rs = stored("42");
        QCOMPARE(rs.text("Code"), QString("A15"));
        QCOMPARE(rs.text("Package"), QString("TB, ALL FORMS"));
        QCOMPARE(rs.money("Amount"), Money::fromText("8500.50"));
        QCOMPARE(rs.integer("isZBenefit"), 1);
        // Code and number stand side by side without a separator: A15 and 42 give A1542.
        QCOMPARE(remarks(), QStringList{"Case Rate: A1542 has been updated."});
        QVERIFY(child::of<QLineEdit>(w, "txtHospital")->text().isEmpty());
        QVERIFY(child::of<ListGrid>(w, "flxPackage")->isEnabled());
    }

    // A case rate changed elsewhere while it was edited: nothing is written, and the clerk is told so.
    void anEditOfAVanishedRowSaysSo() {
        caseRate("42", "A15", "TUBERCULOSIS", "8000", "2000");
        open();
        click("A15");
        child::of<QPushButton>(w, "cmdEdit")->click();
        // Renumbers the row after the edit has begun. The save still looks for number 42, finds no
        // row and has to report it instead of announcing success.
        db::shared().execute("UPDATE Medicare.tbmedpackage_New SET PackageID = '43' WHERE PackageID = '42'");
        child::of<QPushButton>(w, "cmdAdd")->click();
        QCOMPARE(scripted::recorder().shown.size(), 1);
        QVERIFY(scripted::recorder().shown[0].text.startsWith(
            "This case rate was changed or removed at another workstation"));
        QVERIFY(remarks().isEmpty());
        // Save stays enabled after the refusal, so the edit is still open and the clerk's entries
        // are not thrown away by it.
        QVERIFY(child::of<QPushButton>(w, "cmdAdd")->isEnabled());
    }

    // A number or an amount the database could not read is refused with a message, nothing written.
    void aTotalThatIsNoNumberIsRefusedOnTheScreen() {
        caseRate("42", "A15", "TUBERCULOSIS", "8000", "2000");
        open();
        click("A15");
        child::of<QPushButton>(w, "cmdEdit")->click();
        // A lone point passes the key filter of this box but is no number, so the check at Save
        // has to catch it. The box tried here is HCI; the total stays as loaded.
        child::of<QLineEdit>(w, "txtHCI")->setText(".");
        child::of<QPushButton>(w, "cmdAdd")->click();
        QCOMPARE(scripted::recorder().texts(), QStringList{"\"HCI\" must be a number."});
        // The focus goes to the box that the message names.
        QCOMPARE(w->focusWidget(), static_cast<QWidget*>(child::of<QLineEdit>(w, "txtHCI")));
        QVERIFY(remarks().isEmpty());
    }

    // New from an RVS code: the duplicate messages on Enter and on OK, the look-up, then Save.
    void aNewCaseRateFromTheScale() {
        // A small scale: the node "_44" with two procedures under it. 47562 already has a case
        // rate, numbered 57, and 44950 has none.
        fixture::insert("Medicare.tbMedRVS", {{"Node_Key", "_44"}, {"Parent_Key", "_0"}, {"Description", "DIGESTIVE"}});
        fixture::insert("Medicare.tbMedRVS",
                        {{"Node_Key", "44950"}, {"Parent_Key", "_44"}, {"Description", "APPENDECTOMY"}});
        fixture::insert("Medicare.tbMedRVS",
                        {{"Node_Key", "47562"}, {"Parent_Key", "_44"}, {"Description", "CHOLECYSTECTOMY"}});
        caseRate("57", "47562", "CHOLECYSTECTOMY", "31000", "10000");
        open();
        child::of<QPushButton>(w, "vkcmdNew")->click();
        QVERIFY(child::of<QGroupBox>(w, "frmSearch")->isVisibleTo(w));
        // Choosing the RVS side also selects the surgical type, which is where the stored Type "S"
        // at the end of this slot comes from.
        child::of<QRadioButton>(w, "optRVS")->click();
        QVERIFY(child::of<QRadioButton>(w, "optSurgical")->isChecked());
        child::of<QLineEdit>(w, "txtSearchRVS")->setText("47562");
        enter(child::of<QLineEdit>(w, "txtSearchRVS"));
        // OK repeats the duplicate check that Enter has made, so the clerk cannot get past it by
        // pressing the button. Its text begins with a blank, and the comparison below is exact.
        child::of<QPushButton>(w, "cmdSearchOK")->click();
        QCOMPARE(scripted::recorder().texts(),
                 (QStringList{"RVS Code is already in the list..", " RVS Code is already in the list.."}));
        QCOMPARE(scripted::recorder().shown[1].icon, ui::Icon::Critical);
        QCOMPARE(scripted::recorder().shown[1].title, QString("Information"));
        QVERIFY(child::of<QGroupBox>(w, "frmSearch")->isVisibleTo(w));
        scripted::recorder().clear();
        child::of<QLineEdit>(w, "txtSearchRVS")->setText("99999");
        // 99999 is neither among the case rates nor on the scale: the duplicate check lets it
        // through and the look-up fails.
        enter(child::of<QLineEdit>(w, "txtSearchRVS"));
        QCOMPARE(scripted::recorder().texts(), QStringList{"RVS code not found..."});
        // The blanks around the code are dropped before the look-up, and txtCode receives the bare
        // code.
        child::of<QLineEdit>(w, "txtSearchRVS")->setText(" 44950 ");
        enter(child::of<QLineEdit>(w, "txtSearchRVS"));
        QCOMPARE(child::of<QLineEdit>(w, "txtCode")->text(), QString("44950"));
        child::of<QPushButton>(w, "cmdSearchOK")->click();
        QVERIFY(!child::of<QGroupBox>(w, "frmSearch")->isVisibleTo(w));
        QCOMPARE(child::of<QLineEdit>(w, "txtNewCode")->text(), QString("44950"));
        QCOMPARE(child::of<QPlainTextEdit>(w, "txtCaseRate")->toPlainText(), QString("APPENDECTOMY"));
        child::of<QLineEdit>(w, "txtHospital")->setText("24000");
        child::of<QLineEdit>(w, "txtPF")->setText("8000");
        scripted::recorder().clear();
        // Code, description, type and amounts are there, but status and slashing have not been
        // chosen yet, so this save is refused.
        child::of<QPushButton>(w, "cmdAdd")->click();
        QCOMPARE(scripted::recorder().texts(), QStringList{"Fill up all necessary details."});
        child::of<QRadioButton>(w, "optActive")->click();
        child::of<QRadioButton>(w, "optSlashingYes")->click();
        child::of<QCheckBox>(w, "chkisACR")->click();
        scripted::recorder().clear();
        child::of<QPushButton>(w, "cmdAdd")->click();
        QCOMPARE(scripted::recorder().texts(), QStringList{"New Case Rate Successfully Saved....!"});
        QCOMPARE(child::of<QLabel>(w, "lblMessage")->text(), QString("APPENDECTOMY has been added."));
        // 57 was the largest number in the table, so the new row is number 58.
        const db::Recordset rs = stored("58");
        QCOMPARE(rs.text("Code"), QString("44950"));
        QCOMPARE(rs.integer("Status"), 1);
        QCOMPARE(rs.text("Type"), QString("S"));
        QCOMPARE(rs.integer("isAllowSlashing"), 1);
        QCOMPARE(rs.integer("isACR"), 1);
        QCOMPARE(remarks(), QStringList{"Added New Case Rate: 44950"});
        // Rows() counts the heading. Two case rates remain without it, so the list was read again
        // after the save.
        QCOMPARE(child::of<ListGrid>(w, "flxPackage")->Rows() - 1, 2);
        QVERIFY(!w->addingNewCase());
    }

    // The ICD side: the duplicate on Enter and on OK (without a blank), and "ICD code not found..".
    void aNewCaseRateFromTheIcdList() {
        fixture::insert("Build_File.tbIcdDiagMain", {{"Code", "J18.9"}, {"Description", "PNEUMONIA, UNSPECIFIED"}});
        caseRate("1", "A15", "TUBERCULOSIS", "8000", "2000");
        open();
        child::of<QPushButton>(w, "vkcmdNew")->click();
        child::of<QRadioButton>(w, "optICD")->click();
        QVERIFY(child::of<QRadioButton>(w, "optMedical")->isChecked());
        // A15 has a case rate but no row in the ICD table, so its message comes from the duplicate
        // check and not from the look-up; Z99 is in neither and gets the message of the look-up.
        child::of<QLineEdit>(w, "txtSearchICD")->setText("A15");
        enter(child::of<QLineEdit>(w, "txtSearchICD"));
        child::of<QPushButton>(w, "cmdSearchOK")->click();
        child::of<QLineEdit>(w, "txtSearchICD")->setText("Z99");
        enter(child::of<QLineEdit>(w, "txtSearchICD"));
        QCOMPARE(scripted::recorder().texts(),
                 (QStringList{"ICDCode is already in the list..", "ICDCode is already in the list..",
                              "ICD code not found.."}));
        child::of<QLineEdit>(w, "txtSearchICD")->setText("J18.9");
        enter(child::of<QLineEdit>(w, "txtSearchICD"));
        child::of<QPushButton>(w, "cmdSearchOK")->click();
        QCOMPARE(child::of<QLineEdit>(w, "txtNewCode")->text(), QString("J18.9"));
        QCOMPARE(child::of<QPlainTextEdit>(w, "txtCaseRate")->toPlainText(), QString("PNEUMONIA, UNSPECIFIED"));
    }

    // A double-click on a list of one case rate shows it like any other row.
    void aDoubleClickOnAListOfOneShowsIt() {
        caseRate("1", "A15", "TUBERCULOSIS", "8000", "2000");
        open();
        QCOMPARE(child::of<ListGrid>(w, "flxPackage")->Rows(), 2);
        child::of<ListGrid>(w, "flxPackage")->setRow(1);
        emit child::of<ListGrid>(w, "flxPackage")->rowDoubleClicked(1);
        QCOMPARE(child::of<QPlainTextEdit>(w, "txtCaseRate")->toPlainText(), QString("TUBERCULOSIS"));
        QCOMPARE(child::of<ListGrid>(w, "flxPackage")->TextMatrix(1, 1), QString("A15"));
        // A double-click shows the row but leaves cmdEdit disabled, whereas a single click enables
        // it.
        QVERIFY(!child::of<QPushButton>(w, "cmdEdit")->isEnabled());
    }

    // The control states at the end of each step (a table; "L" locked, "U" unlocked, "E" enabled,
    // "D" disabled, "S" shown, "H" hidden).
    void theControlStatesFollowEachStep_data() {
        QTest::addColumn<QString>("step");
        // One letter stands for a whole group of controls, here the description and the three
        // amount boxes. newEditSaveCancel is the exception, with one letter per button in that
        // order: "EDDD" is New enabled and Edit, Save and Cancel disabled.
        QTest::addColumn<QString>("amounts");  // description, HCI, PF, Total
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("percentages");
        QTest::addColumn<QString>("frames");
        QTest::addColumn<QString>("switches");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("newEditSaveCancel");
        QTest::addColumn<QString>("picking");
        QTest::newRow("opening") << "opening"
                                 << "L"
                                 << "L"
                                 << "L"
                                 << "E"
                                 << "D"
                                 << "E"
                                 << "EDDD"
                                 << "H";
        // New leaves its own button enabled and is the one step in the table that shows the
        // picking frame.
        QTest::newRow("New") << "New"
                             << "U"
                             << "U"
                             << "U"
                             << "E"
                             << "E"
                             << "D"
                             << "EDEE"
                             << "S";
        // Editing unlocks amounts and percentages but not the code, which an edit leaves as it is
        // stored.
        QTest::newRow("Edit") << "Edit"
                              << "U"
                              << "L"
                              << "U"
                              << "E"
                              << "E"
                              << "D"
                              << "DDEE"
                              << "H";
        // Cancel does not lead back to the opening state: the frames are enabled at opening and
        // disabled here.
        QTest::newRow("Cancel") << "Cancel"
                                << "L"
                                << "L"
                                << "L"
                                << "D"
                                << "D"
                                << "E"
                                << "EDDD"
                                << "H";
        // A saved addition leaves the amounts unlocked and the frames enabled, while a saved edit
        // ends in the same state as Cancel.
        QTest::newRow("add saved") << "add saved"
                                   << "U"
                                   << "L"
                                   << "L"
                                   << "E"
                                   << "D"
                                   << "E"
                                   << "EDDD"
                                   << "H";
        QTest::newRow("edit saved") << "edit saved"
                                    << "L"
                                    << "L"
                                    << "L"
                                    << "D"
                                    << "D"
                                    << "E"
                                    << "EDDD"
                                    << "H";
    }
    void theControlStatesFollowEachStep() {
        QFETCH(QString, step);
        caseRate("42", "A15", "TUBERCULOSIS", "8000", "2000");
        open();
        if (step == "New" || step == "add saved") child::of<QPushButton>(w, "vkcmdNew")->click();
        if (step == "add saved") {
            // After cmdNewCaseRate the code and description are typed by hand, so X01 needs no row
            // in the RVS or ICD tables.
            child::of<QPushButton>(w, "cmdNewCaseRate")->click();
            child::of<QLineEdit>(w, "txtNewCode")->setText("X01");
            child::of<QPlainTextEdit>(w, "txtCaseRate")->setPlainText("HAND TYPED");
            child::of<QLineEdit>(w, "txtHospital")->setText("100");
            child::of<QLineEdit>(w, "txtPF")->setText("10");
            for (QRadioButton* o : {child::of<QRadioButton>(w, "optActive"), child::of<QRadioButton>(w, "optMedical"),
                                    child::of<QRadioButton>(w, "optSlashingNo")})
                o->click();
            child::of<QPushButton>(w, "cmdAdd")->click();
        }
        // Edit, Cancel and a saved edit share the way in, a click on the row and then cmdEdit; the
        // button pressed after that, if any, decides which state is checked.
        if (step == "Edit" || step == "Cancel" || step == "edit saved") {
            click("A15");
            child::of<QPushButton>(w, "cmdEdit")->click();
        }
        if (step == "Cancel") child::of<QPushButton>(w, "cmdCancel")->click();
        // Saved with nothing changed, which is accepted like any other edit.
        if (step == "edit saved") child::of<QPushButton>(w, "cmdAdd")->click();
        const auto lockState = [](bool readOnly) { return QString(readOnly ? "L" : "U"); };
        const auto on = [](bool enabled) { return QString(enabled ? "E" : "D"); };
        // QTEST compares with the named column of the current data row. The loops below check each
        // box of a group against the same column, so a box added to a group must follow the state
        // of the others.
        QTEST(lockState(child::of<QPlainTextEdit>(w, "txtCaseRate")->isReadOnly()), "amounts");
        for (QLineEdit* b : {child::of<QLineEdit>(w, "txtHCI"), child::of<QLineEdit>(w, "txtPF"),
                             child::of<QLineEdit>(w, "txtHospital")})
            QTEST(lockState(b->isReadOnly()), "amounts");
        QTEST(lockState(child::of<QLineEdit>(w, "txtNewCode")->isReadOnly()), "code");
        for (QLineEdit* b : {child::of<QLineEdit>(w, "txtHCIPercentage"), child::of<QLineEdit>(w, "txtPfPercentage"),
                             child::of<QLineEdit>(w, "txtCRatePercentage")})
            QTEST(lockState(b->isReadOnly()), "percentages");
        // Unlocked in every step, so this box has no column in the table.
        QVERIFY(!child::of<QLineEdit>(w, "txtCRcode")->isReadOnly());
        for (QGroupBox* f : {child::of<QGroupBox>(w, "fraType"), child::of<QGroupBox>(w, "fraSlashing"),
                             child::of<QGroupBox>(w, "fraTerms"), child::of<QGroupBox>(w, "fraStatus")})
            QTEST(on(f->isEnabled()), "frames");
        for (QCheckBox* b : {child::of<QCheckBox>(w, "chkisallowSecondCR"), child::of<QCheckBox>(w, "chkisACR"),
                             child::of<QCheckBox>(w, "chkCanMultiple"), child::of<QCheckBox>(w, "chkisAllowFirstCR"),
                             child::of<QCheckBox>(w, "chkisAllowBothCR")})
            QTEST(on(b->isEnabled()), "switches");
        // Disabled in every step, New and Edit included, so the clerk cannot change the Z-benefit
        // switch on this screen.
        QVERIFY(!child::of<QCheckBox>(w, "chkisZBenefit")->isEnabled());
        QTEST(on(child::of<ListGrid>(w, "flxPackage")->isEnabled()), "list");
        QTEST(on(child::of<QPushButton>(w, "vkcmdNew")->isEnabled()) +
                  on(child::of<QPushButton>(w, "cmdEdit")->isEnabled()) +
                  on(child::of<QPushButton>(w, "cmdAdd")->isEnabled()) +
                  on(child::of<QPushButton>(w, "cmdCancel")->isEnabled()),
              "newEditSaveCancel");
        QTEST(QString(child::of<QGroupBox>(w, "frmSearch")->isVisibleTo(w) ? "S" : "H"), "picking");
        // Cancel and both saves empty the entry, the code box with it. The other steps are
        // excluded by name, so a step added to the table falls under this check unless it is named
        // here.
        if (step != "opening" && step != "New" && step != "Edit")
            QVERIFY(child::of<QLineEdit>(w, "txtNewCode")->text().isEmpty());
    }

    // The key filters: "Total " and "PF" take digits and one point, Enter moves on; "HCI" and the
    // percentages take digits and points; the search box drops an apostrophe.
    void theKeyFilters_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        // The first point is kept; the second point, the letter and the hyphen are dropped, so
        // 12.3.4a-5 leaves 12.345.
        QTest::newRow("Total") << "txtHospital"
                               << "12.3.4a-5"
                               << "12.345";
        QTest::newRow("PF") << "txtPF"
                            << "1,500.50"
                            << "1500.50";
        // HCI keeps each point, so a text that is no number can be typed; it is refused at Save
        // and not here.
        QTest::newRow("HCI") << "txtHCI"
                             << "1.2.3x"
                             << "1.2.3";
        QTest::newRow("PF (%)") << "txtPfPercentage"
                                << "15%"
                                << "15";
        QTest::newRow("search") << "txtSearch"
                                << "O'BR"
                                << "OBR";
    }
    void theKeyFilters() {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        open();
        // New unlocks the boxes; a read-only box would take no keys and the filter could not be
        // seen at work.
        child::of<QPushButton>(w, "vkcmdNew")->click();
        auto* b = w->findChild<QLineEdit*>(box);
        // Typed key by key, because setText would go past the filter.
        QTest::keyClicks(b, typed);
        QTEST(b->text(), "kept");
    }
    // "HCI" and the three percentages keep the keys of the one numeric key filter: the digits 0 to 9, any
    // number of points and Backspace; a digit of another script, a comma or a letter is dropped.
    void thePercentagesKeepTheNumericKeys() {
        open();
        child::of<QPushButton>(w, "vkcmdNew")->click();
        for (const char* name : {"txtHCI", "txtHCIPercentage", "txtPfPercentage", "txtCRatePercentage"}) {
            auto* b = child::of<QLineEdit>(w, name);
            // The comma, the Arabic-Indic 3, the full-width 5 and the x are dropped, which leaves
            // "12.5.9"; Backspace then removes the 9.
            typekeys::type(b, QString::fromUtf8("1,2\u0663.5.\uFF15x9"));
            QTest::keyClick(b, Qt::Key_Backspace);
            QCOMPARE(b->text(), QString("12.5."));
        }
    }
    void enterInTotalMovesOn() {
        open();
        child::of<QPushButton>(w, "vkcmdNew")->click();
        child::of<QLineEdit>(w, "txtHospital")->setFocus();
        QTest::keyClick(child::of<QLineEdit>(w, "txtHospital"), Qt::Key_Return);
        // Checks that the focus has left the box; which box receives it is left open.
        QVERIFY(w->focusWidget() != child::of<QLineEdit>(w, "txtHospital"));
    }

    // "View" opens the terms of the shown code; the terms' status shows under "Allow Case Rate Terms".
    void viewOpensTheTermsOfTheCode() {
        caseRate("42", "A15", "TUBERCULOSIS", "8000", "2000");
        fixture::insert("Medicare.tbmed_CaseRateTerms",
                        {{"CRcode", "A15"}, {"TermNum", 1}, {"Terms", 4}, {"Hours", 24}, {"Status", 1}});
        // Set before the click: the script closes the terms screen as soon as it is opened, so
        // none is left standing when the slot goes on.
        ui::screens().script("frmCaserateTerms", [](QWidget* t) { t->close(); });
        open();
        click("A15");
        QVERIFY(child::of<QRadioButton>(w, "optAllowTermsYes")->isChecked());
        QVERIFY(child::of<QPushButton>(w, "cmdView")->isEnabled());
        child::of<QPushButton>(w, "cmdView")->click();
        const ui::ScreenRequest r = ui::screens().requests().last();
        QCOMPARE(r.name, QString("frmCaserateTerms"));
        // The terms are requested by code, A15, and not by the case rate's number 42.
        QCOMPARE(r.properties, (QVariantMap{{"CCode", "A15"}, {"CaseType", "Code"}}));
    }
};

PHIC_TEST(tst_CaseRateMaster)
#include "tst_CaseRateMaster.moc"
