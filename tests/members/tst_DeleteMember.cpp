// Member and employer deletion: the texts of the two modes, the search at every change in capitals,
// the delete with its question and without an audit row, and the refusal of a record still referred to.
#include "Child.h"
#include "Connection.h"
#include "Fixture.h"
#include "Form1Fixture.h"
#include "Globals.h"
#include "ListGrid.h"
#include "Scripted.h"
#include "TestMain.h"
#include "frmDeleteMember.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace form1fixture;

namespace {

// The screen is opened by name through the shared registry, modeless so that the call returns and
// the test can go on driving the widgets. The flag passed as DeleteType chooses the member mode
// (true) or the employer mode (false).
frmDeleteMember* open(bool members) {
    return qobject_cast<frmDeleteMember*>(ui::screens().open(
        QStringLiteral("frmDeleteMember"), {{QStringLiteral("DeleteType"), members}}, ui::Modality::Modeless));
}

// The statement must name its count "n", because the result is read by that column name. The
// parameters fill the question marks.
int count(const QString& sql, const QVariantList& params) {
    return db::shared().query(sql, params).integer(QStringLiteral("n"));
}

// Row 0 holds the headings, so the walk starts at row 1. A row with an empty first column is left
// out, so a blank row standing in an empty list does not count as a key.
QStringList keys(frmDeleteMember* w) {
    QStringList out;
    for (int r = 1; r < child::of<ListGrid>(w, "flexMSHList")->Rows(); ++r)
        if (!child::of<ListGrid>(w, "flexMSHList")->TextMatrix(r, 0).isEmpty())
            out << child::of<ListGrid>(w, "flexMSHList")->TextMatrix(r, 0);
    return out;
}

}  // namespace

// The tests share the rows laid by init and reach the widgets by object name, so renaming a child
// of the screen breaks them. What the user would see in message boxes is read back from the
// scripted recorder.
class tst_DeleteMember : public QObject {
    Q_OBJECT
private slots:
    // The rows are chosen so that "SAN" finds two records in either mode: SANTIAGO and SANTOS, or
    // both employers. Member 78-1 refers to E-1, so E-1 cannot be deleted while E-2 can. The
    // recorder is emptied last, so that a test sees only the texts of its own steps.
    void init() {
        start();
        g().UserValidated = true;
        g().IsAllowUserVerification = false;
        member("77-1", "SANTIAGO");
        member("77-2", "SANTOS");
        member("78-1", "REYES", "E-1");
        employer("E-1", "SAN MIGUEL CORP");
        employer("E-2", "SANTA ANA HOSPITAL");
        scripted::recorder().clear();
    }
    void cleanup() { ui::screens().reset(); }

    void texts_data() {
        QTest::addColumn<bool>("members");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("step1");
        QTest::addColumn<QString>("heading");
        QTest::newRow("member")
            << true << "Delete Member"
            << "1. Type few letters of the number, first name or last name of the PhilHealth member."
            << "Name of Member";
        QTest::newRow("employer") << false << "Delete Employer"
                                  << "1. Type few letters of the number or name of the employer."
                                  << "Name of Employer";
    }
    void texts() {
        QFETCH(bool, members);
        QFETCH(QString, caption);
        QFETCH(QString, step1);
        QFETCH(QString, heading);
        frmDeleteMember* w = open(members);
        QCOMPARE(w->windowTitle(), caption);
        QCOMPARE(child::of<QGroupBox>(w, "Frame1")->title(), step1);
        // The button is closed until a search has found something; the same button is checked
        // again after the typing.
        QVERIFY(!child::of<QPushButton>(w, "cmdDelete")->isEnabled());
        // Real key events in small letters, so that the change to capitals is tested as well as
        // the search.
        QTest::keyClicks(child::of<QLineEdit>(w, "txtSearch"), "san");
        QCOMPARE(child::of<QLineEdit>(w, "txtSearch")->text(), QString("SAN"));
        QCOMPARE(child::of<ListGrid>(w, "flexMSHList")->TextMatrix(0, 1).trimmed(), heading);
        QCOMPARE(keys(w).size(), 2);
        QVERIFY(child::of<QPushButton>(w, "cmdDelete")->isEnabled());
    }

    void deleteAsksAndRemovesWithoutAnAuditRow() {
        frmDeleteMember* w = open(true);
        // The fifth letter decides: "SANT" still fits both SANTIAGO and SANTOS, "SANTI" only the
        // first.
        QTest::keyClicks(child::of<QLineEdit>(w, "txtSearch"), "santi");
        QCOMPARE(keys(w), QStringList({"77-1"}));
        child::of<ListGrid>(w, "flexMSHList")->setRow(1);
        // No answer is queued here and the row is expected to go, so the scripted question counts
        // as a Yes unless told otherwise.
        child::press(w, "cmdDelete");
        QCOMPARE(scripted::recorder().asked.last().text,
                 QString("Are you sure you want to delete this PhilHealth member?"));
        QCOMPARE(scripted::recorder().asked.last().title, QString("WARNING"));
        QCOMPARE(count("SELECT COUNT(*) AS n FROM Medicare.tbMedMember WHERE MemberNumber = ?", {"77-1"}), 0);
        QVERIFY(keys(w).isEmpty());
        QVERIFY(!child::of<QPushButton>(w, "cmdDelete")->isEnabled());
        // the screen writes no audit row of its own
        QCOMPARE(count("SELECT COUNT(*) AS n FROM Medicare.tbMedLogs WHERE Remarks LIKE ?", {"Delete%"}), 0);
        // a No keeps the row
        QTest::keyClicks(child::of<QLineEdit>(w, "txtSearch"), "O");  // "SANTIO": none
        // The whole text is replaced in one step, without key events, and the search by number
        // must run all the same.
        child::of<QLineEdit>(w, "txtSearch")->setText("77-2");
        child::of<ListGrid>(w, "flexMSHList")->setRow(1);
        // The answer has to be queued before the press, because the question is asked while the
        // click is being handled.
        scripted::recorder().answers.enqueue(false);
        child::press(w, "cmdDelete");
        QCOMPARE(count("SELECT COUNT(*) AS n FROM Medicare.tbMedMember WHERE MemberNumber = ?", {"77-2"}), 1);
    }

    void aRecordStillReferredToIsRefused_data() {
        QTest::addColumn<bool>("members");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("reason");
        QTest::newRow("member with a claim") << true << "77-2"
                                             << "77-2"
                                             << "The PhilHealth member 77-2 cannot be deleted: the Claim Form 1 of "
                                                "claim 2024040 names this member.";
        // The letter after the blank separates the two employers: "SAN M" fits SAN MIGUEL CORP but
        // not SANTA ANA HOSPITAL.
        QTest::newRow("employer of a member") << false << "SAN M"
                                              << "E-1"
                                              << "The employer E-1 cannot be deleted: member 78-1 names this employer.";
    }
    void aRecordStillReferredToIsRefused() {
        QFETCH(bool, members);
        QFETCH(QString, search);
        QFETCH(QString, key);
        QFETCH(QString, reason);
        // The claim is inserted for both data rows. In the member row it is the reason for the
        // refusal: the claim holds 772 and the record 77-2, so the reference must be found without
        // regard to the dash.
        form1Row("2024040", "772");  // the number as written without its dash
        frmDeleteMember* w = open(members);
        child::of<QLineEdit>(w, "txtSearch")->setText(search);
        QCOMPARE(keys(w), QStringList({key}));
        child::of<ListGrid>(w, "flexMSHList")->setRow(1);
        child::press(w, "cmdDelete");
        // The recorded texts are joined, so the position of the reason does not matter, and a
        // failure prints them in full.
        QVERIFY2(scripted::recorder().texts().join('\n').contains(reason),
                 qPrintable(scripted::recorder().texts().join('\n')));
        QCOMPARE(keys(w), QStringList({key}));
        QCOMPARE(count("SELECT COUNT(*) AS n FROM Medicare.tbMedLogs WHERE Remarks LIKE ?", {"Delete%"}), 0);
    }

    void employerDeletedAndNothingSelected() {
        frmDeleteMember* w = open(false);
        // Only SANTA ANA HOSPITAL fits, so row 1 is E-2, the employer that no member names.
        child::of<QLineEdit>(w, "txtSearch")->setText("SANTA");
        child::of<ListGrid>(w, "flexMSHList")->setRow(1);
        child::press(w, "cmdDelete");
        QCOMPARE(scripted::recorder().asked.last().text, QString("Are you sure you want to delete this employer?"));
        QCOMPARE(count("SELECT COUNT(*) AS n FROM Medicare.tbMedEmployer WHERE EmployerNum = ?", {"E-2"}), 0);
        QCOMPARE(count("SELECT COUNT(*) AS n FROM Medicare.tbMedLogs WHERE Remarks LIKE ?", {"Delete%"}), 0);
        // nothing to delete: the message of both modes
        child::press(w, "cmdDelete");
        QCOMPARE(scripted::recorder().shown.last().text, QString("Select a patient first!"));
        // an apostrophe is a character of the search
        child::of<QLineEdit>(w, "txtSearch")->setText("O'");
        // No record of the fixture holds an apostrophe, so the right outcome is an empty list.
        QVERIFY(keys(w).isEmpty());
    }
};

// The class carries Q_OBJECT and is defined in a .cpp file, so the .moc include after this line
// has to stay.
PHIC_TEST(tst_DeleteMember)
#include "tst_DeleteMember.moc"
