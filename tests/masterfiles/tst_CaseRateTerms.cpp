// The terms and conditions of a case-rate code: numbering, the entry rule, the screen's add, update
// and delete with their audit rows, and the hours the case-rate search reads back.
#include "CaseRateMaster.h"
#include "CaseRateTerms.h"
#include "Child.h"
#include "Connection.h"
#include "DbError.h"
#include "Fixture.h"
#include "Globals.h"
#include "ListGrid.h"
#include "MasterfilesScreens.h"
#include "ScreenHost.h"
#include "Scripted.h"
#include "TestMain.h"
#include "frmCaserateTerms.h"
#include "modLookup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {
// The screen's controls, found by their object names.
QGroupBox* FraTerms(const QObject* w) { return child::of<QGroupBox>(w, "FraTerms"); }
QCheckBox* chkAllowTerms(const QObject* w) { return child::of<QCheckBox>(w, "chkAllowTerms"); }
QComboBox* cmbOption(const QObject* w) { return child::of<QComboBox>(w, "cmbOption"); }
QPushButton* cmdAdd(const QObject* w) { return child::of<QPushButton>(w, "cmdAdd"); }
QPushButton* cmdDelete(const QObject* w) { return child::of<QPushButton>(w, "cmdDelete"); }
QPushButton* cmdGo(const QObject* w) { return child::of<QPushButton>(w, "cmdGo"); }
ListGrid* flxCaseRateTerms(const QObject* w) { return child::of<ListGrid>(w, "flxCaseRateTerms"); }
QLabel* lblCCode(const QObject* w) { return child::of<QLabel>(w, "lblCCode"); }
QLabel* lblCType(const QObject* w) { return child::of<QLabel>(w, "lblCType"); }
QLineEdit* txtAge(const QObject* w) { return child::of<QLineEdit>(w, "txtAge"); }
QLineEdit* txtHours(const QObject* w) { return child::of<QLineEdit>(w, "txtHours"); }
}  // namespace

namespace terms = masterfiles::terms;

namespace {
// Writes the row straight into the table instead of going through terms::add, so the caller picks
// the number and no audit row appears. That lets a test compare remarks() with just the rows its
// own action wrote. A status of 0 makes an inactive term.
void term(const QString& code, int number, int terms, int age, int hours, int status = 1) {
    fixture::insert(
        "Medicare.tbmed_CaseRateTerms",
        {{"CRcode", code}, {"TermNum", number}, {"Terms", terms}, {"Age", age}, {"Hours", hours}, {"Status", status}});
}
// Sorted by number, so the result can be compared with a literal list whatever order the rows were
// inserted in.
QList<int> numbers(const QString& code) {
    QList<int> out;
    const db::Recordset rs = db::shared().query(
        "SELECT TermNum FROM Medicare.tbmed_CaseRateTerms WHERE CRcode = ? ORDER BY TermNum", {code});
    for (int i = 0; i < rs.rowCount(); ++i) out << db::Recordset::toText(rs.at(i, 0)).toInt();
    return out;
}
// Re-validation remarks are left out because the supervisor step may log too; what remains is the
// audit trail of the term actions themselves.
QStringList remarks() {
    QStringList out;
    const db::Recordset rs = db::shared().query(
        "SELECT Remarks FROM Medicare.tbMedLogs WHERE Remarks NOT LIKE 'Re-validation%' ORDER BY LoginPeriod");
    for (int i = 0; i < rs.rowCount(); ++i) out << db::Recordset::toText(rs.at(i, 0));
    return out;
}
}  // namespace

// Qt Test runs init and cleanup around each data row, not just around each function, so every row
// starts from a reset program and opens its own screen. The tests without a screen call the terms
// functions directly and leave w null.
class tst_CaseRateTerms : public QObject {
    Q_OBJECT
    frmCaserateTerms* w = nullptr;

    // The code and its type travel as dynamic properties and must be set before loadScreen, which
    // fills the labels and the list for that code. The cast is unchecked, so the name asked for
    // must stay registered to frmCaserateTerms.
    void open(const QString& code) {
        w = static_cast<frmCaserateTerms*>(ui::screens().screen("frmCaserateTerms"));
        w->setProperty("CCode", code);
        w->setProperty("CaseType", "Code");
        w->show();
        w->loadScreen();
    }
    // the supervisor's answer to the re-validation dialog, whatever the installation's switch says
    void supervisor(bool approves) {
        // A bare screen takes the place of the real dialog under the same name, so the answer
        // comes from the script below and not from typed credentials. Call this before the press
        // that opens the dialog.
        ui::screens().registerScreen("frmTransaction_UserValidation", [] {
            auto* s = new ui::Screen;
            s->setObjectName("frmTransaction_UserValidation");
            return s;
        });
        // The flag is captured by value because the script runs after this function has returned.
        // The answer goes back through the global UserValidated, which is set before the close so
        // that it is in place when the caller carries on.
        ui::screens().script("frmTransaction_UserValidation", [approves](QWidget* s) {
            g().UserValidated = approves;
            s->close();
        });
    }

private slots:
    // The order counts: the reset comes first because it would undo what follows, and the employee
    // must exist before the login can succeed.
    void init() {
        fixture::resetProgram();
        masterfiles::registerScreens();
        fixture::employee("CLERK", "pw");
        fixture::login("CLERK", "pw");
        // With the general verification switch off, a supervisor dialog that still appears on
        // delete can't be put down to this setting.
        g().IsAllowUserVerification = false;
    }
    // Also runs after a failed check, and after tests that never opened a screen, hence the null
    // test. The screen is hidden, not deleted, because it was obtained from the screen host.
    void cleanup() {
        if (w) w->hide();
        w = nullptr;
    }

    // Numbers are never reused except the highest.
    void theNextNumberFollowsTheHighest_data() {
        QTest::addColumn<int>("deleted");
        QTest::addColumn<int>("expected");
        // A 0 here means that no terms are set up and nothing is removed, so numbering starts at
        // 1.
        QTest::newRow("first term") << 0 << 1;
        // Of 1, 2, 3 the middle one goes; the highest is still 3, so the next is 4 and 2 stays
        // free.
        QTest::newRow("gap stays") << 2 << 4;
        // With 3 gone the highest left is 2, so 3 is given out a second time.
        QTest::newRow("highest again") << 3 << 3;
    }
    void theNextNumberFollowsTheHighest() {
        QFETCH(int, deleted);
        QFETCH(int, expected);
        if (deleted) {
            for (int n = 1; n <= 3; ++n) term("A15", n, 1, 10 * n, 24);
            QVERIFY(terms::remove(db::shared(), "A15", QString::number(deleted), "CLERK"));
        }
        // The blanks around the code are deliberate: the new term must be numbered after those
        // stored under A15 and be saved under the trimmed code, which the next line looks up.
        QCOMPARE(terms::add(db::shared(), " A15 ", {"Above", "60", "48", true}, "CLERK"), expected);
        QVERIFY(numbers("A15").contains(expected));
    }

    // The entry rule, on the texts as typed; then ages and hours must be whole numbers.
    void theEntryRule_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("age");
        QTest::addColumn<QString>("hours");
        QTest::addColumn<bool>("accepted");
        // True means that numberProblem finds nothing to object to. It is a separate answer from
        // accepted, so an entry can pass one check and fail the other.
        QTest::addColumn<bool>("numbers");
        QTest::newRow("all filled") << "Above"
                                    << "60"
                                    << "48" << true << true;
        QTest::newRow("All without an age") << "All"
                                            << ""
                                            << "24" << true << true;
        QTest::newRow("All without hours") << "All"
                                           << ""
                                           << "" << false << true;
        QTest::newRow("Below without an age") << "Below"
                                              << ""
                                              << "24" << false << true;
        // The rule looks at the text untrimmed, so two blanks count as an age, and the number
        // check lets them through as well.
        QTest::newRow("an age of blanks is filled") << "Only"
                                                    << "  "
                                                    << "24" << true << true;
        QTest::newRow("a typed option") << "Sometimes"
                                        << "5"
                                        << "24" << true << true;
        QTest::newRow("no option") << ""
                                   << "5"
                                   << "24" << false << true;
        // Accepted because no field is empty; it is the number check that stops it.
        QTest::newRow("an age in words") << "Above"
                                         << "ten"
                                         << "24" << true << false;
        QTest::newRow("hours with decimals") << "All"
                                             << ""
                                             << "2.5" << true << false;
    }
    void theEntryRule() {
        QFETCH(QString, option);
        QFETCH(QString, age);
        QFETCH(QString, hours);
        const terms::Entry e{option, age, hours, true};
        // Both checks are made on each row, even when the entry is refused, which is why the
        // refused rows also state a numbers value.
        QTEST(terms::accepted(e), "accepted");
        QTEST(!terms::numberProblem(e).has_value(), "numbers");
    }

    // The hours of stay the case-rate search reads: the first active term, by number, that the age
    // meets; 24 without.
    void theSearchReadsTheHoursOfTheMatchingTerm_data() {
        QTest::addColumn<int>("age");
        QTest::addColumn<int>("hours");
        // Age 70 also meets term 3, which takes any age, but term 1 has the lower number and wins
        // with 12 hours.
        QTest::newRow("above 60") << 70 << 12;
        // Age 5 is not above 60. It would meet term 2, below 10, and give 48, but that term has
        // status 0, so the search goes on to term 3 and 36.
        QTest::newRow("the inactive term is passed by") << 5 << 36;
        // The comparison is strict: 60 is not above 60, so term 1 fails and term 3 answers.
        QTest::newRow("exactly 60: only All") << 60 << 36;
        // A negative age is a marker that makes the test ask for J18, which has no terms, so the
        // default of 24 comes back.
        QTest::newRow("another code") << -1 << 24;
    }
    void theSearchReadsTheHoursOfTheMatchingTerm() {
        QFETCH(int, age);
        // The three terms carry different hours, none of them 24, so the result alone tells which
        // term was chosen or that the default was used.
        term("A15", 1, 1, 60, 12);
        term("A15", 2, 2, 10, 48, 0);
        term("A15", 3, 4, 0, 36);
        QTEST(modLookup::GetCaseRateConditionHours(age < 0 ? "J18" : "A15", age), "hours");
    }

    // "All" with an empty age: stored as Terms 4 and age 0, with its audit remark; the list shows it.
    void addingATermOnTheScreen() {
        open("A15");
        QCOMPARE(lblCType(w)->text(), QString("Code"));
        QCOMPARE(lblCCode(w)->text(), QString("A15"));
        // The entry frame stays locked until cmdGo is pressed.
        QVERIFY(!FraTerms(w)->isEnabled());
        cmdGo(w)->click();
        QVERIFY(cmdAdd(w)->isEnabled());
        cmbOption(w)->setCurrentIndex(3);
        // Qt sends activated for a choice made by the user, not for setCurrentIndex, so the test
        // sends it by hand to make the screen react and lock the age.
        emit cmbOption(w)->activated(3);
        QVERIFY(!txtAge(w)->isEnabled());
        cmdAdd(w)->click();
        QCOMPARE(scripted::recorder().texts(), QStringList{"Please fill out necessary fields"});
        txtHours(w)->setText(" 24 ");
        chkAllowTerms(w)->setChecked(true);
        // Clears the earlier refusal, so the next comparison sees just the message of the second
        // press.
        scripted::recorder().clear();
        cmdAdd(w)->click();
        QCOMPARE(scripted::recorder().texts(), QStringList{"Successfully Added!"});
        const db::Recordset rs = db::shared().query(
            "SELECT Age, Terms, Hours, Status, TermNum FROM Medicare.tbmed_CaseRateTerms WHERE CRcode = 'A15'");
        QCOMPARE(rs.rowCount(), 1);
        QCOMPARE(rs.integer("Age"), 0);
        QCOMPARE(rs.integer("Terms"), 4);
        QCOMPARE(rs.integer("Hours"), 24);
        QCOMPARE(rs.integer("Status"), 1);
        // The remark shows the age as entered, here empty, although the row stores 0; the option
        // appears as its code 4 and the hours without their blanks.
        QCOMPARE(remarks(), QStringList{"Added Code: A15, Term: 4, Hours: 24, Age:, Status: 1, TermNum: 1"});
        // After the add the label reads with a colon and a blank, unlike the plain text on
        // opening; the test pins both forms.
        QCOMPARE(lblCType(w)->text(), QString("Code: "));
        // Row 0 holds the headings, so the first term is in row 1.
        QCOMPARE(flxCaseRateTerms(w)->TextMatrix(1, 1), QString("1"));
        QCOMPARE(flxCaseRateTerms(w)->TextMatrix(1, 3), QString("All"));
        QCOMPARE(flxCaseRateTerms(w)->TextMatrix(1, 4), QString("24"));
        QCOMPARE(flxCaseRateTerms(w)->TextMatrix(1, 5), QString("Active"));
        QVERIFY(!FraTerms(w)->isEnabled());
        // The options must not pile up when the screen resets itself after an add.
        QCOMPARE(cmbOption(w)->count(), 4);
    }

    // Another option without an age is refused; nothing is written.
    void anOptionWithoutAnAgeIsRefused() {
        open("A15");
        cmdGo(w)->click();
        cmbOption(w)->setEditText("Below");
        txtHours(w)->setText("24");
        cmdAdd(w)->click();
        QCOMPARE(scripted::recorder().texts(), QStringList{"Please fill out necessary fields"});
        QVERIFY(numbers("A15").isEmpty());
    }

    // A double-click answered yes edits the term: an age of 0 shows empty; Save updates it.
    void editingATerm() {
        term("A15", 1, 4, 0, 36);
        term("A15", 2, 1, 60, 12);
        open("A15");
        // The row is selected as well as passed with the signal, as a real double-click would do.
        // No answer is queued, and the recorder then answers yes.
        flxCaseRateTerms(w)->setRow(1);
        emit flxCaseRateTerms(w)->rowDoubleClicked(1);
        QCOMPARE(scripted::recorder().asked.at(0).text, QString("Do you want to update this Term/Condition?"));
        QCOMPARE(scripted::recorder().asked.at(0).title, QString("Message"));
        QCOMPARE(scripted::recorder().asked.at(0).icon, ui::Icon::None);
        QCOMPARE(cmdAdd(w)->text(), QString("Save"));
        QVERIFY(txtAge(w)->text().isEmpty());
        QCOMPARE(txtHours(w)->text(), QString("36"));
        QCOMPARE(cmbOption(w)->currentText(), QString("All"));
        QVERIFY(chkAllowTerms(w)->isChecked());
        txtHours(w)->setText("30");
        chkAllowTerms(w)->setChecked(false);
        // The same button now saves: it must change term 1 in place and keep its number, as the
        // remark below confirms.
        cmdAdd(w)->click();
        QCOMPARE(scripted::recorder().texts(), QStringList{"Successfully Updated!"});
        const db::Recordset rs = db::shared().query(
            "SELECT Hours, Status FROM Medicare.tbmed_CaseRateTerms WHERE CRcode = 'A15' AND TermNum = 1");
        QCOMPARE(rs.integer("Hours"), 30);
        QCOMPARE(rs.integer("Status"), 0);
        QCOMPARE(remarks(), QStringList{"Updates Code: A15, Term: 4, Hours: 30, Age:, Status: 0, TermNum: 1"});
        QCOMPARE(cmdAdd(w)->text(), QString("Add"));
        // answered no: the next press of the entry button is an insert
        scripted::recorder().answers.enqueue(false);
        // The queued no is used up by this question, so the button keeps its Add caption and the
        // term is not taken up for editing.
        emit flxCaseRateTerms(w)->rowDoubleClicked(1);
        QCOMPARE(cmdAdd(w)->text(), QString("Add"));
    }

    // The delete asks a supervisor first, whatever the re-validation switch; a refusal deletes nothing.
    void deletingATerm_data() {
        QTest::addColumn<bool>("approves");
        QTest::addColumn<bool>("confirms");
        QTest::addColumn<QList<int>>("left");
        // The confirmation would be yes here, so it is the supervisor's refusal alone that keeps
        // both terms.
        QTest::newRow("refused") << false << true << QList<int>{1, 2};
        QTest::newRow("not confirmed") << true << false << QList<int>{1, 2};
        QTest::newRow("deleted") << true << true << QList<int>{1};
    }
    void deletingATerm() {
        QFETCH(bool, approves);
        QFETCH(bool, confirms);
        term("A15", 1, 4, 0, 36);
        term("A15", 2, 1, 60, 12);
        supervisor(approves);
        open("A15");
        // Row 2 is the second term, below the headings and term 1.
        flxCaseRateTerms(w)->setRow(2);
        scripted::recorder().answers.enqueue(confirms);
        cmdDelete(w)->click();
        QCOMPARE(ui::screens().requests().last().properties.value("Remarks").toString(),
                 QString("Delete Term/Condition"));
        QTEST(numbers("A15"), "left");
        if (approves && confirms) {
            QCOMPARE(remarks(), QStringList{"Delete Code: A15, term: 2"});
            // One heading row and the one remaining term make 2, so the list was refreshed after
            // the delete.
            QCOMPARE(flxCaseRateTerms(w)->Rows(), 2);
        } else {
            QVERIFY(remarks().isEmpty());
        }
    }

    // A write and its audit row are one transaction: when the audit row cannot be written, the write
    // is undone.
    void aWriteGoesWithItsAuditRow_data() {
        QTest::addColumn<QString>("action");
        for (const char* a : {"case rate insert", "case rate update", "term add", "term update", "term delete"})
            QTest::newRow(a) << a;
    }
    void aWriteGoesWithItsAuditRow() {
        QFETCH(QString, action);
        fixture::insert("Medicare.tbmedpackage_New",
                        {{"PackageID", "42"}, {"Code", "A15"}, {"Package", "TB"}, {"Amount", "8000"}, {"PF", "2000"}});
        term("A15", 1, 4, 0, 36);
        // Turns both tables into sorted lines of text, for example 1|36 for the term, so that one
        // comparison shows an added, changed or missing row.
        const auto snapshot = [] {
            const db::Recordset a = db::shared().query(
                "SELECT PackageID, Package, Amount FROM Medicare.tbmedpackage_New ORDER BY PackageID");
            const db::Recordset b =
                db::shared().query("SELECT TermNum, Hours FROM Medicare.tbmed_CaseRateTerms ORDER BY TermNum");
            QStringList out;
            for (const db::Recordset* rs : {&a, &b})
                for (const QVariantList& row : rs->rows()) {
                    QStringList cells;
                    for (const QVariant& v : row) cells << db::Recordset::toText(v);
                    out << cells.join('|');
                }
            return out;
        };
        const QStringList before = snapshot();
        // With the log table renamed away, writing the audit row fails with a DbError while the
        // tables under test remain usable.
        db::shared().execute("ALTER TABLE Medicare.tbMedLogs RENAME TO tbMedLogsAway");
        masterfiles::caserates::Entry e;
        e.code = "A15";
        e.description = "TB, ALL FORMS";
        // Differs from the stored 8000, as the 24 hours below differ from 36, so an update that
        // was not undone would show in the snapshot.
        e.total = "9000";
        e.pf = "2000";
        e.active = e.surgical = e.allowSlashing = true;
        bool failed = false;
        // The error is caught here so that the log table is put back before any check runs; a
        // failing QVERIFY returns at once and would leave it renamed.
        try {
            if (action == "case rate insert") masterfiles::caserates::insert(db::shared(), e, "CLERK");
            if (action == "case rate update") masterfiles::caserates::update(db::shared(), e, "A15", "42", 0, "CLERK");
            if (action == "term add") terms::add(db::shared(), "A15", {"All", "", "24", true}, "CLERK");
            if (action == "term update") terms::update(db::shared(), "A15", 1, {"All", "", "24", true}, 0, "CLERK");
            if (action == "term delete") terms::remove(db::shared(), "A15", "1", "CLERK");
        } catch (const db::DbError&) {
            failed = true;
        }
        db::shared().execute("ALTER TABLE Medicare.tbMedLogsAway RENAME TO tbMedLogs");
        // Drops statements kept from before or during the renaming, so the later queries are
        // prepared against the restored table.
        db::shared().clearStatementCache();
        // Without this check, an action that never ran or never failed to log could pass merely
        // because the tables look the same.
        QVERIFY(failed);
        QCOMPARE(snapshot(), before);
    }

    // On an empty list the supervisor is asked first, then "Please select the data to be deleted.".
    void deletingFromAnEmptyList() {
        // The supervisor must approve, or the delete would end before it reaches the message about
        // the missing selection.
        supervisor(true);
        open("A15");
        cmdDelete(w)->click();
        QCOMPARE(ui::screens().requests().last().name, QString("frmTransaction_UserValidation"));
        QCOMPARE(scripted::recorder().texts(), QStringList{"Please select the data to be deleted."});
    }
};

PHIC_TEST(tst_CaseRateTerms)
#include "tst_CaseRateTerms.moc"
