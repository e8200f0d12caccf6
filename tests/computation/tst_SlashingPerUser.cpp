// The per-user slashing: the saving screen's totals rule, the case-type rule of the pharmacy's entry,
// the per-user tag and the Save by charge line through plain tables and a claim's work rows, and the
// saving slashing screen (frmNewSlashing) with a fake computation screen as its opener.
#include "Child.h"
#include "Connection.h"
#include "ListGrid.h"
#include "Scripted.h"
#include "SlashingCore.h"
#include "SlashingTest.h"
#include "TestMain.h"
#include "frmNewSlashing.h"
#include "frmSlashing.h"
#include "frmSlashingInfo.h"
#include "frmVwCompenseMed.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>

// The screens' controls, found by their object names.
namespace {
QCheckBox* ChkRecompute(const QObject* w) { return child::of<QCheckBox>(w, "ChkRecompute"); }
// The search options are a numbered group, so the index completes the object name. The tests use 2
// for the drugs and 3 for another kind.
QRadioButton* OptSearch(const QObject* w, int i) { return child::of<QRadioButton>(w, "OptSearch_", i); }
QPushButton* cmdDx(const QObject* w) { return child::of<QPushButton>(w, "cmdDx"); }
QPushButton* cmdRecompute(const QObject* w) { return child::of<QPushButton>(w, "cmdRecompute"); }
QPushButton* cmdSave(const QObject* w) { return child::of<QPushButton>(w, "cmdSave"); }
QPushButton* cmdSlashing(const QObject* w) { return child::of<QPushButton>(w, "cmdSlashing"); }
ListGrid* grdCompenseMed(const QObject* w) { return child::of<ListGrid>(w, "grdCompenseMed"); }
QRadioButton* optIntensive(const QObject* w) { return child::of<QRadioButton>(w, "optIntensive"); }
QRadioButton* optOrdinary(const QObject* w) { return child::of<QRadioButton>(w, "optOrdinary"); }
QWidget* picButton(const QObject* w) { return child::of<QWidget>(w, "picButton"); }
QLineEdit* txtSearch(const QObject* w) { return child::of<QLineEdit>(w, "txtSearch"); }
}  // namespace

using namespace computationtest;
using namespace slashingtest;
namespace sl = computation::slashing;
using computation::TextTable;

namespace {

/// A work row of the claim 3001, compensable with its quantity and amount allowed.
void workRow(const QString& user, const QString& code, const QString& revenue, const QString& refNum, double quantity,
             double amount) {
    // Location 20 and position 2 are fixed, so a row made here is a pharmacy drug whatever its
    // code. A tag of 0 means compensable, which is why the allowed quantity and amount start out
    // equal to the full ones. Unlike the helper of the same name taking a code and columns, this
    // one writes.
    fixture::insert(QStringLiteral("Medicare.Medic_DumpCompensable"), {{"IDNum", "3001"},
                                                                       {"UserID", user},
                                                                       {"Code", code},
                                                                       {"RevenueID", revenue},
                                                                       {"RefNum", refNum},
                                                                       {"LocationID", "20"},
                                                                       {"Quantity", quantity},
                                                                       {"Amount", amount},
                                                                       {"Position", "2"},
                                                                       {"isCompensable", 0},
                                                                       {"QtyAllowed", quantity},
                                                                       {"AmountAllowed", amount}});
}

/// The tag and allowed values of the claim's work rows of a code, by user and reference number.
QString lines(const QString& code) {
    // Ordered by user and reference number so that the joined text is the same on each run. It
    // covers the rows of all users, which lets a test see whether another user's row was touched.
    const db::Recordset rs = db::shared().query(
        QStringLiteral("SELECT UserID, RefNum, isCompensable, QtyAllowed, AmountAllowed FROM "
                       "Medicare.Medic_DumpCompensable WHERE IDNum = '3001' AND Code = ? ORDER BY UserID, RefNum"),
        {code});
    QStringList out;
    // One entry reads user:reference=tag/quantity/amount, for example E01:P1=1/10.00/1000.00. The
    // amounts have no thousands separators, and a code without rows gives an empty string.
    for (int r = 0; r < rs.rowCount(); ++r)
        out << rs.at(r, 0).toString() + QLatin1Char(':') + rs.at(r, 1).toString() + QLatin1Char('=') +
                   QString::number(rs.at(r, 2).toInt()) + QLatin1Char('/') +
                   fmt::plain(Money::fromVariant(rs.at(r, 3))) + QLatin1Char('/') +
                   fmt::plain(Money::fromVariant(rs.at(r, 4)));
    return out.join(QLatin1Char(' '));
}

/// A 13-column list row: code, amount, revenue, quantity, tag, ref.
void listRow(TextTable& t, int r, const QString& code, const QString& amount, const QString& revenue,
             const QString& quantity, const QString& tag, const QString& refNum = {}) {
    // Fills seven of the columns and leaves the others blank. The position is fixed at 2, drugs,
    // as in the work rows above, so list and database describe the same kind of item.
    t.setText(r, sl::Code, code);
    t.setText(r, sl::Amount, amount);
    t.setText(r, sl::Revenue, revenue);
    t.setText(r, sl::Quantity, quantity);
    t.setText(r, sl::Position, QStringLiteral("2"));
    t.setText(r, sl::Tag, tag);
    t.setText(r, sl::RefNum, refNum);
}

}  // namespace

// The core tests pair a plain table with work rows and read the rows back through lines(). The
// screen tests use open() for frmNewSlashing, which holds tags until Save, and openFirst() for
// frmSlashing, which writes them without that step. Work rows belong to a claim and a user, so
// several tests add rows of E02 to show whose rows an action reaches.
class tst_SlashingPerUser : public QObject {
    Q_OBJECT

    void open(FakeComputation& fake, std::function<void(frmNewSlashing*)> script) {
        // Set before the opening that runs it. This screen is given no department, unlike
        // frmSlashingNew, because its lists belong to the user and not to a department.
        ui::screens().script(QStringLiteral("frmNewSlashing"),
                             [script](QWidget* w) { script(qobject_cast<frmNewSlashing*>(w)); });
        ui::screens().open(QStringLiteral("frmNewSlashing"),
                           {{QStringLiteral("IdNum"), QStringLiteral("3001")},
                            {QStringLiteral("CaseType"), QStringLiteral("O")},
                            {QStringLiteral("MedType"), QStringLiteral(" 1")},
                            {QStringLiteral("PatientType"), QStringLiteral("INPATIENT")},
                            {QStringLiteral("NewCircularPatient"), true},
                            {QStringLiteral("Receiver"), QVariant::fromValue<QObject*>(&fake)}});
        ui::screens().unscript(QStringLiteral("frmNewSlashing"));
    }

    // The same opening for the other per-user screen. It is separate because the script receives
    // the concrete screen type, whose public state the tests read.
    void openFirst(FakeComputation& fake, std::function<void(frmSlashing*)> script) {
        ui::screens().script(QStringLiteral("frmSlashing"),
                             [script](QWidget* w) { script(qobject_cast<frmSlashing*>(w)); });
        ui::screens().open(QStringLiteral("frmSlashing"),
                           {{QStringLiteral("IdNum"), QStringLiteral("3001")},
                            {QStringLiteral("CaseType"), QStringLiteral("O")},
                            {QStringLiteral("MedType"), QStringLiteral(" 1")},
                            {QStringLiteral("PatientType"), QStringLiteral("INPATIENT")},
                            {QStringLiteral("NewCircularPatient"), true},
                            {QStringLiteral("Receiver"), QVariant::fromValue<QObject*>(&fake)}});
        ui::screens().unscript(QStringLiteral("frmSlashing"));
    }

private slots:
    // Runs before each data row too. It puts the verification switch back after a test that turned
    // it on.
    void init() {
        setUp();
        g().IsAllowUserVerification = false;
        g().UserValidated = true;
    }
    void cleanup() { ui::screens().reset(); }

    // The table's first row is fixed at 100.00, compensable; these columns describe the second row
    // of 250.00 and the two totals that result.
    void totalsCountCodedRows_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("revenue");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("nonCompensable");
        QTest::addColumn<QString>("compensable");
        // The ordinary case: tag 1 puts the 250.00 on the non-compensable side and the fixed row
        // stays alone on the other.
        QTest::newRow("an item") << "AMOX"
                                 << "DR"
                                 << "1"
                                 << "250.00"
                                 << "100.00";
        // Revenue RA counts even without a code, and is recognised with spaces around it: 100.00 +
        // 250.00 = 350.00.
        QTest::newRow("no code, RA") << ""
                                     << " RA "
                                     << "0"
                                     << "0.00"
                                     << "350.00";
        // Without a code and with another revenue the row is in neither total, whatever its tag,
        // so the two sums can be less than the list's amounts together.
        QTest::newRow("no code, another revenue") << ""
                                                  << "LB"
                                                  << "1"
                                                  << "0.00"
                                                  << "100.00";
        // Just "1" moves a row to the non-compensable side here; an empty tag is treated like "0".
        QTest::newRow("an empty tag is compensable") << "CBC"
                                                     << "LB"
                                                     << ""
                                                     << "0.00"
                                                     << "350.00";
    }
    void totalsCountCodedRows() {
        QFETCH(QString, code);
        QFETCH(QString, revenue);
        QFETCH(QString, tag);
        QFETCH(QString, nonCompensable);
        QFETCH(QString, compensable);
        // Three rows are the headings and two items; 13 columns is the width the per-user list
        // uses.
        TextTable t(3, 13);
        listRow(t, 1, "PARA", "100.00", "DR", "1", "0");
        listRow(t, 2, code, "250.00", revenue, "1", tag);
        // The third argument switches on the rule about codes. The other tests of this function
        // leave it out.
        const sl::Totals totals = sl::totals(t, 2, true);
        QCOMPARE(sl::totalText(totals.nonCompensable), nonCompensable);
        QCOMPARE(sl::totalText(totals.compensable), compensable);
    }

    // Each row follows a recorded code to the option shown and back to the code that would be
    // saved.
    void caseTypeRule_data() {
        QTest::addColumn<QString>("recorded");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("code");
        // A claim with nothing recorded shows option A, which saves as O. Saving therefore records
        // a case type even if the user chose none.
        QTest::newRow("none recorded") << ""
                                       << "A"
                                       << "O";
        QTest::newRow("ordinary") << "O"
                                  << "A"
                                  << "O";
        QTest::newRow("intensive") << "I"
                                   << "B"
                                   << "I";
        QTest::newRow("catastrophic") << "C"
                                      << "C"
                                      << "C";
        QTest::newRow("D") << "D"
                           << "D"
                           << "D";
        // An unknown code does not survive the round trip: X shows as A and would be saved as O.
        QTest::newRow("unknown") << "X"
                                 << "A"
                                 << "O";
    }
    void caseTypeRule() {
        QFETCH(QString, recorded);
        QFETCH(QString, option);
        QFETCH(QString, code);
        QCOMPARE(sl::caseOption(recorded), option);
        // Fed with the first function's result, so the pair is tested as the entry screen uses it,
        // from the record to the option and back.
        QCOMPARE(sl::caseCode(sl::caseOption(recorded)), code);
    }

    void aUserTagLeavesOtherUsersAlone() {
        // The two rows differ in nothing but the user, so a statement that forgot the user would
        // change both.
        workRow(kUser, "AMOX", "DR", "P1", 10, 1000);
        workRow("E02", "AMOX", "DR", "P1", 10, 1000);
        TextTable t(2, 13);
        listRow(t, 1, "AMOX", "1000.00", "DR", "10", "1", "P1");
        // Saves the tag that row 1 of the list now has; the list has already been changed when
        // this is called.
        sl::saveUserTag(db::shared(), "3001", kUser, t, 1);
        // the tag only: the allowed values stay
        QCOMPARE(lines("AMOX"), QString("E01:P1=1/10.00/1000.00 E02:P1=0/10.00/1000.00"));
        // Two users have a work row for the item, but the derived table holds one.
        QCOMPARE(count("Medicare.Medic_Compensable"), 1);
    }

    void saveKeepsEachLinesTag() {
        // Two lines of the same code under one user, told apart by their reference numbers.
        // Matching by code alone would give both the tag of whichever was saved last.
        workRow(kUser, "AMOX", "DR", "P1", 10, 1000);
        workRow(kUser, "AMOX", "DR", "P3", 5, 500);
        workRow("E02", "AMOX", "DR", "P1", 10, 1000);
        TextTable t(3, 13);
        listRow(t, 1, "AMOX", "1000.00", "DR", "10", "1", "P1");
        listRow(t, 2, "AMOX", "500.00", "DR", "5", "0", "P3");
        // Saves rows 1 to 2 of the list in one go.
        sl::saveListed(db::shared(), "3001", kUser, t, 2);
        // Here the allowed values follow the tag, unlike in saveUserTag. P1 is tagged and drops to
        // 0.00/0.00, P3 stays compensable with its 5 and 500.00, and the other user's P1 is not
        // touched.
        QCOMPARE(lines("AMOX"), QString("E01:P1=1/0.00/0.00 E01:P3=0/5.00/500.00 E02:P1=0/10.00/1000.00"));
    }

    void activateTagSaveAndExit() {
        slashingtest::bill();
        FakeComputation fake(true);
        open(fake, [&](frmNewSlashing* s) {
            QCOMPARE(sbMode(s)->text(), QString("Saving Mode..."));
            QVERIFY(cmdActivate(s)->isVisible());
            // The picture buttons are closed off until ACTIVATE has made the work rows they act
            // on.
            QVERIFY(!picButton(s)->isEnabled());
            // The total is there before activation, so it is taken from the bill and not from work
            // rows.
            QCOMPARE(lblTotal1(s)->text(), QString("4,600.00"));
            cmdActivate(s)->click();
            QCOMPARE(count("Medicare.Medic_DumpCompensable", "IDNum = '3001' AND UserID = 'E01'"), 5);
            // Kept outside the loop because the same row is tagged again further down. AMOX must
            // be in the list for the search to end.
            int r = 1;
            while (grdCompensable(s)->TextMatrix(r, sl::Code) != QLatin1String("AMOX")) ++r;
            grdCompensable(s)->setRow(r);
            emit grdCompensable(s)->rowDoubleClicked(grdCompensable(s)->Row());
            // The tag changes the list and the totals at once and marks the screen as unsaved.
            QVERIFY(!s->IsSaved);
            QCOMPARE(lblTOTAL(s)->text(), QString("1,000.00"));
            // nothing reaches the database before Save
            QCOMPARE(lines("AMOX"), QString("E01:P1=0/10.00/1000.00"));
            cmdSave(s)->click();
            QCOMPARE(scripted::recorder().texts().last(), QString("Data saved successfully!"));
            QVERIFY(s->IsSaved);
            // Saving wrote the tag and, with it, allowed values of zero.
            QCOMPARE(lines("AMOX"), QString("E01:P1=1/0.00/0.00"));
            // an unsaved tag: the exit asks once; No saves nothing
            grdCompensable(s)->setRow(r);
            // The second double-click turns AMOX back to compensable, in the list alone.
            emit grdCompensable(s)->rowDoubleClicked(grdCompensable(s)->Row());
            // Cleared so that the count after closing covers nothing but the exit's question.
            scripted::recorder().asked.clear();
            // Queued before the click, since the exit waits for the answer.
            scripted::recorder().answers.enqueue(false);
            cmdExit(s)->click();
        });
        QCOMPARE(scripted::recorder().asked.size(), 1);
        QCOMPARE(scripted::recorder().asked.first().text, QString("Changes have been made! Do you want to save it?"));
        QCOMPARE(scripted::recorder().asked.first().title, QString());
        QCOMPARE(scripted::recorder().asked.first().icon, ui::Icon::None);
        // Still the state of the earlier Save: the later untag was dropped when the answer was No.
        QCOMPARE(lines("AMOX"), QString("E01:P1=1/0.00/0.00"));
        QCOMPARE(fake.commands[0], 1);
        QCOMPARE(fake.commands[1], 1);
        QVERIFY(!fake.locked);
    }

    // Five picture buttons, each a picture with its tool tip and no caption; the status bar shows the
    // caps-lock state, the time and the date.
    void pictureButtonsAndStatusPanels() {
        // No bill is made, as the buttons and the status bar do not depend on the claim having
        // items.
        FakeComputation fake(true);
        open(fake, [&](frmNewSlashing* s) {
            QStringList tips;
            // In the order of the tool tips expected below; the two lists have to be changed
            // together.
            for (const char* name : {"cmdDx", "cmdUpdate", "cmdRecompute", "cmdSave", "cmdExit"}) {
                auto* b = child::of<QPushButton>(s, name);
                // The button's name is the failure message, which otherwise would not tell which
                // of the five it was.
                QVERIFY2(b->text().isEmpty() && !b->icon().isNull(), name);
                tips << b->toolTip();
            }
            QCOMPARE(tips, (QStringList{"Patient Diagnosis", "Update Charges", "Recompute", "Save", "Exit"}));
            auto* caps = child::of<QLabel>(s, "sbCaps");
            QCOMPARE(caps->text(), QString("CAPS"));
            // The keyboard's state at the start of a run is not known, so the test checks that it
            // flips and not which value it has.
            const bool was = caps->isEnabled();
            // Nothing may have the focus when the tests run without a window system; the key then
            // goes to the screen itself.
            QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : s;
            QTest::keyClick(focus, Qt::Key_CapsLock);
            QCOMPARE(caps->isEnabled(), !was);
            // Pressed a second time to check the way back, which also leaves the label as it was
            // found.
            QTest::keyClick(focus, Qt::Key_CapsLock);
            QCOMPARE(caps->isEnabled(), was);
            const QString now = QTime::currentTime().toString("h:mm AP");
            const QString time = child::of<QLabel>(s, "sbTime")->text();
            // Validity is checked first because secsTo() gives 0 for an invalid time and would
            // pass the comparison. The minute may turn between the screen's reading and this one,
            // and neither text has seconds, so a difference of 60 seconds is accepted.
            QVERIFY2(QTime::fromString(time, "h:mm AP").isValid() &&
                         qAbs(QTime::fromString(time, "h:mm AP").secsTo(QTime::fromString(now, "h:mm AP"))) <= 60,
                     qPrintable(time));
            QCOMPARE(child::of<QLabel>(s, "sbDate")->text(), QDate::currentDate().toString("MM/dd/yyyy"));
            cmdExit(s)->click();
        });
    }

    void searchAndRecompute() {
        slashingtest::bill();
        FakeComputation fake(true);
        open(fake, [&](frmNewSlashing* s) {
            cmdActivate(s)->click();
            // Starts on row 1 so that the move to row 2 after the search can be noticed.
            grdCompensable(s)->setRow(1);
            OptSearch(s, 2)->click();  // drugs
            // The drugs of the bill are AMOX and PARA; the heading row is taken off the count.
            QCOMPARE(grdCompensable(s)->Rows() - 1, 2);
            QCOMPARE(grdCompensable(s)->Row(), 2);  // the totals leave the last row current
            cmdRecompute(s)->click();
            // Recompute throws away the current user's work rows and puts the screen back to
            // waiting for ACTIVATE.
            QCOMPARE(count("Medicare.Medic_DumpCompensable", "IDNum = '3001' AND UserID = 'E01'"), 0);
            QVERIFY(s->IsActivationPending);
            QVERIFY(cmdActivate(s)->isVisible());
            // Remembered because the search below would change the number of rows if it were
            // carried out.
            const int rows = grdCompensable(s)->Rows();
            OptSearch(s, 3)->click();  // pending activation: nothing happens
            QCOMPARE(grdCompensable(s)->Rows(), rows);
            cmdExit(s)->click();
        });
    }

    // the re-validations of the per-user screens leave the dialog's claim-key box empty
    void theRevalidationsLeaveTheClaimKeyBoxEmpty() {
        slashingtest::bill();
        // Both switches are needed: the first makes the screens ask for validation, the second
        // shows the Update button on frmSlashing.
        g().IsAllowUserVerification = true;
        g().isAllowUpdateSlashingCharges = true;
        // Runs whenever the charges screen opens during the test. It is set before the slashing
        // screens because Update opens it from inside their scripts.
        ui::screens().script(QStringLiteral("frmOverMedicationNew"), [](QWidget* w) {
            cmdSave(w)->click();  // "&Update"
            child::of<QPushButton>(w, "cmdCancel")->click();
        });
        // revalidations() reads the recorded requests, so earlier ones must be gone.
        ui::screens().clearRequests();
        FakeComputation first(true);
        openFirst(first, [&](frmSlashing* s) {
            cmdActivate(s)->click();
            cmdUpdate(s)->click();
            cmdExit(s)->click();
        });
        FakeComputation fake(true);
        open(fake, [&](frmNewSlashing* s) {
            cmdActivate(s)->click();
            cmdSave(s)->click();
            // No keeps the rows, yet the recompute's validation is still among the requests.
            scripted::recorder().answers.enqueue(false);  // the recompute's warning
            cmdRecompute(s)->click();
            cmdExit(s)->click();
        });
        ui::screens().unscript(QStringLiteral("frmOverMedicationNew"));
        // An entry is the action, a bar and the claim key handed over; the empty part after the
        // bar is what the test is about. The first comes from frmSlashing, the second from the
        // charges screen it opened, and the last two from frmNewSlashing.
        QCOMPARE(revalidations(), (QStringList{"Update Charges|", "Updated Over Medication|", "Save Slashed Items|",
                                               "Recompute Slashed Items|"}));
    }

    void firstScreenTagsTheUsersOwnRows() {
        // an empty claim: ACTIVATE only reloads the list
        FakeComputation empty(true);
        openFirst(empty, [&](frmSlashing* s) {
            QVERIFY(!s->HasItemRows);
            // An empty list still has two rows, the headings and one blank line, so the number of
            // rows cannot tell whether there are items. HasItemRows does.
            QCOMPARE(grdCompensable(s)->Rows(), 2);
            cmdActivate(s)->click();
            QVERIFY(cmdActivate(s)->isVisible());
            QVERIFY(!cmdDx(s)->isVisible());
            cmdExit(s)->click();
        });
        // Made after the first part, which needs the claim to be empty.
        slashingtest::bill();
        // The other user already has a work row for AMOX. Activation must still make the current
        // user's own, and the tag must not reach this one.
        workRow("E02", "AMOX", "DR", "P1", 10, 1000);
        // Turned off so that the Update button stays hidden even after activation.
        g().isAllowUpdateSlashingCharges = false;
        FakeComputation fake(true);
        openFirst(fake, [&](frmSlashing* s) {
            QVERIFY(s->HasItemRows);
            cmdActivate(s)->click();
            QVERIFY(cmdDx(s)->isVisible());
            // "IC&D": D is its access key, no ampersand shows
            QCOMPARE(cmdDx(s)->text(), QString("IC&D"));
            // The mnemonic is read from the caption, so a doubled ampersand, which would show as a
            // character, would fail here.
            QCOMPARE(QKeySequence::mnemonic(cmdDx(s)->text()), QKeySequence(Qt::ALT | Qt::Key_D));
            QVERIFY(!cmdUpdate(s)->isVisible());
            int r = 1;
            while (grdCompensable(s)->TextMatrix(r, sl::Code) != QLatin1String("AMOX")) ++r;
            grdCompensable(s)->setRow(r);
            emit grdCompensable(s)->rowDoubleClicked(grdCompensable(s)->Row());
            // 1,000.00 and not 2,000.00: the other user's AMOX row is not in this user's totals.
            QCOMPARE(lblTOTAL(s)->text(), QString("1,000.00"));
            cmdExit(s)->click();
        });
        // the current user's row only, its allowed values kept
        QCOMPARE(lines("AMOX"), QString("E01:P1=1/10.00/1000.00 E02:P1=0/10.00/1000.00"));
        // The tag also rebuilds the derived table, without a Save.
        QVERIFY(count("Medicare.Medic_Compensable") > 0);
        QVERIFY(fake.refreshCleared);
        QVERIFY(!fake.locked);
    }

    void medicineSearch_data() {
        // A row of -1 means not found. The medicines are listed in the order 1001 AMOXICILLIN,
        // 2002 PARACETAMOL, Z9 ZINC.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("row");
        QTest::newRow("empty: the first row") << "" << 1;
        // A text starting with digits is compared with the beginning of the item ids, so "20"
        // finds 2002.
        QTest::newRow("an item id prefix") << "20" << 2;
        QTest::newRow("a description prefix") << "PARA" << 2;
        QTest::newRow("digits search item ids only") << "1" << 1;
        // Z9 contains no 3 and neither do the other ids, and descriptions are not tried for
        // digits.
        QTest::newRow("no item id") << "3" << -1;
        QTest::newRow("case counts") << "para" << -1;
        // The text has one letter more than the cell. The cell must begin with the text, so a cell
        // that is merely the start of it is no match.
        QTest::newRow("longer than the cell") << "AMOXICILLINS" << -1;
    }
    void medicineSearch() {
        QFETCH(QString, text);
        QFETCH(int, row);
        // The first entry names std::tuple, from which the element type of the list is deduced;
        // the others can then be plain braces.
        for (auto [id, description, type] :
             {std::tuple{"1001", "AMOXICILLIN", "A"}, {"2002", "PARACETAMOL", "B"}, {"Z9", "ZINC", "C"}})
            fixture::insert(QStringLiteral("Medicare.tbMedCompensableMed"),
                            {{"ItemID", id}, {"Description", description}, {"MedType", type}, {"GenericName", ""}});
        ui::screens().script(QStringLiteral("frmVwCompenseMed"), [&](QWidget* w) {
            auto* s = qobject_cast<frmVwCompenseMed*>(w);
            // The first column holds the line number, padded on the left.
            QCOMPARE(grdCompenseMed(s)->TextMatrix(3, 0), QString(" 3"));
            QCOMPARE(grdCompenseMed(s)->TextMatrix(0, 2), QString(" Description "));
            // Row 3 is not the answer of any data row, so staying there means that nothing was
            // found.
            grdCompenseMed(s)->setRow(3);
            txtSearch(s)->setText(text);
            s->search();
            // A search without a match leaves the current row where it was.
            QCOMPARE(grdCompenseMed(s)->Row(), row > 0 ? row : 3);
        });
        ui::screens().open(QStringLiteral("frmVwCompenseMed"));
    }

    void pharmacyEntry() {
        fixture::admission(QStringLiteral("3001"), QStringLiteral("H-1"), QDateTime(QDate(2014, 3, 1), QTime(8, 0)));
        // Three work rows: the same drug for two users at location 20 and a laboratory item at 40.
        // They show whether the refresh goes by user, by claim or by location.
        workRow(kUser, "AMOX", "DR", "P1", 10, 1000);
        workRow("E02", "AMOX", "DR", "P1", 10, 1000);
        fixture::insert(QStringLiteral("Medicare.Medic_DumpCompensable"), {{"IDNum", "3001"},
                                                                           {"UserID", kUser},
                                                                           {"Code", "CBC"},
                                                                           {"RevenueID", "LB"},
                                                                           {"RefNum", "L1"},
                                                                           {"LocationID", "40"}});
        // Sets and removes the script around one opening, because the test opens the entry twice
        // with different claims.
        const auto run = [](const QString& key, std::function<void(frmSlashingInfo*)> script) {
            ui::screens().script(QStringLiteral("frmSlashingInfo"),
                                 [script](QWidget* w) { script(qobject_cast<frmSlashingInfo*>(w)); });
            ui::screens().open(QStringLiteral("frmSlashingInfo"), {{QStringLiteral("IdNum"), key}});
            ui::screens().unscript(QStringLiteral("frmSlashingInfo"));
        };
        run("3001", [&](frmSlashingInfo* s) {
            // no recorded case type: "A" shown, "O" recorded
            QVERIFY(optOrdinary(s)->isChecked());
            // One click records the case type and then requests the slashing screen.
            cmdSlashing(s)->click();
            QCOMPARE(db::shared()
                         .query("SELECT CaseType FROM Medicare.tbMedPatientCase WHERE IDNum = '3001'")
                         .text("CaseType"),
                     QString("O"));
            QCOMPARE(count("Medicare.Medic_DumpCompensable"), 3);  // not refreshed: nothing deleted
            // Copied, as the second click below adds further requests to the list.
            const ui::ScreenRequest slashing = ui::screens().requests().last();
            QCOMPARE(slashing.name, QString("frmSlashingNew"));
            QCOMPARE(slashing.properties.value("Department").toString(), QString("PHARMA"));
            QCOMPARE(slashing.properties.value("IdNum").toString(), QString("3001"));
            QCOMPARE(slashing.properties.value("PatientType").toString(), QString("INPATIENT"));
            QVERIFY(!slashing.properties.value("Refreshed").toBool());
            // the refresh box: the claim's pharmacy rows of every user go, the others stay
            optIntensive(s)->click();
            // The option and the box are both changed before the second click, which has to record
            // the new case type as well as delete.
            ChkRecompute(s)->setChecked(true);
            cmdSlashing(s)->click();
            // The rows at location 20 go for both users, E02 included; the laboratory row remains.
            QCOMPARE(count("Medicare.Medic_DumpCompensable"), 1);
            QVERIFY(ui::screens().requests().last().properties.value("Refreshed").toBool());
            cmdExit(s)->click();
        });
        QCOMPARE(
            db::shared().query("SELECT CaseType FROM Medicare.tbMedPatientCase WHERE IDNum = '3001'").text("CaseType"),
            QString("I"));
        // an admission that cannot be opened: the case type is still recorded under the key, and the
        // slashing screen opens with an empty one, without a message of the entry's own
        ui::screens().clearRequests();
        // Counted beforehand, so the comparison shows that no further message appeared without
        // depending on earlier ones.
        const int shown = int(scripted::recorder().shown.size());
        run("9999", [&](frmSlashingInfo* s) {
            // Checked so that the deletion runs with the empty key, which must not match the rows
            // left for 3001.
            ChkRecompute(s)->setChecked(true);
            cmdSlashing(s)->click();
            cmdExit(s)->click();
        });
        QCOMPARE(scripted::recorder().shown.size(), shown);
        // Recorded under the key that was typed, although the slashing screen is given an empty
        // one.
        QCOMPARE(count("Medicare.tbMedPatientCase", "IDNum = '9999'"), 1);
        QCOMPARE(count("Medicare.Medic_DumpCompensable"), 1);  // the empty key's pharmacy rows: none of 3001's
        const ui::ScreenRequest slashing = ui::screens().requests().last();
        QCOMPARE(slashing.name, QString("frmSlashingNew"));
        QCOMPARE(slashing.properties.value("IdNum").toString(), QString());
        QCOMPARE(slashing.properties.value("Department").toString(), QString("PHARMA"));
    }
};

PHIC_TEST(tst_SlashingPerUser)
#include "tst_SlashingPerUser.moc"
