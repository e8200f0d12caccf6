// The TB-DOTS transmittal: Add's refusals in their order, Add and Change, Generate marking and
// recording every claim in one transaction, the list of a date, Delete under re-validation, and Esc.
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
#include "TestMain.h"
#include "TransmittalScreens.h"
#include "TransmittalTestSupport.h"
#include "frmTransmittalTBDots.h"
#include "procedures/Registration.h"

#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// The screens' controls, found by their object names.
namespace {
QPushButton* cmdDelete(const QObject* w) { return child::of<QPushButton>(w, "cmdDelete"); }
ListGrid* flexMSHEntry(const QObject* w) { return child::of<ListGrid>(w, "flexMSHEntry"); }
QLineEdit* txtAdmNum(const QObject* w) { return child::of<QLineEdit>(w, "txtAdmNum"); }
}  // namespace

namespace {
using transmittaltest::keys;
using transmittaltest::lastRequest;
using transmittaltest::requested;
// Entries in more replace a default column of the same name or add a new one, so a test states
// only what differs. claim("1005", true, "12-345", {{"TransDate", ...}}) gives an ordinary TB-DOTS
// claim that already bears a transmittal date.
void claim(const QString& key, bool tbDots = true, const QString& memberNumber = "12-345",
           const QVariantMap& more = {}) {
    QVariantMap row{{"IDNum", key},      {"LastName", "CRUZ"},           {"FirstName", "ANA " + key},
                    {"MemberType", "1"}, {"MemberNumber", memberNumber}, {"isTBDotsPatient", tbDots ? 1 : 0}};
    // Runs after the defaults are in place; the other way round the defaults would overwrite what
    // the test asked for.
    for (auto it = more.begin(); it != more.end(); ++it) row[it.key()] = it.value();
    fixture::insert("Medicare.tbMedPatient", row);
    fixture::insert("Medicare.tbMedActual", {{"IDNum", key}, {"PackageID", "1"}});
}

// Both marks must be present. Claim 1005 of init() has a TransDate but no TagTransmittal, so it
// stays out of the count: 2 after a Generate of two claims means just those two, and 0 after a
// failed one means none.
int transmitted() {
    return db::lookupInt(
        "SELECT COUNT(*) AS n FROM Medicare.tbMedPatient WHERE TransDate IS NOT NULL AND TagTransmittal = 1", {}, "n");
}
// Counts the rows of the transmittal table whatever their claim. The fixture inserts none, so the
// count is what Generate wrote.
int records() { return db::lookupInt("SELECT COUNT(*) AS n FROM Medicare.tbMedTransmittal", {}, "n"); }
}  // namespace

class tst_TransmittalTBDots : public QObject {
    Q_OBJECT

    std::shared_ptr<db::Connection> connection_;

    // The recorder is cleared after loading, so a test that compares the full list of messages
    // sees only those its own steps caused.
    frmTransmittalTBDots* window() {
        auto* w = static_cast<frmTransmittalTBDots*>(ui::screens().screen("frmTransmittalTBDots"));
        w->loadScreen();
        scripted::recorder().clear();
        return w;
    }
    // Goes through the box and the button as a clerk would, so the refusals and the emptying of
    // the box are exercised too.
    void add(frmTransmittalTBDots* w, const QString& typed) {
        txtAdmNum(w)->setText(typed);
        child::press(w, "cmdAdd");
    }

private slots:
    void init() {
        connection_ = fixture::resetProgram();
        transmittal::registerScreens();
        g().ClientName = "TEST";
        g().UserValidated = true;
        // Delete asks for a user's validation only in the test that turns this on; the others run
        // without it.
        g().IsAllowUserVerification = false;
        fixture::employee("E01", "pw");
        fixture::login("E01", "pw");
        // 1001 and 1002 can be added. Each of the other three has one thing wrong: 1003 is not a
        // TB-DOTS claim, 1004 has no member number, and 1005 was transmitted on 03/10/2024. A
        // claim with two faults would not show which check refused it.
        claim("1001");
        claim("1002");
        claim("1003", false);
        claim("1004", true, "");
        claim("1005", true, "12-345", {{"TransDate", QDateTime(QDate(2024, 3, 10), QTime(8, 0))}});
    }

    void addRefusesInOrder_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("on a line") << "1001"
                                   << "1001 is already in line number 1.";
        QTest::newRow("already transmitted") << "1005"
                                             << "Patients already transmitted.! 03/10/2024";
        QTest::newRow("not TB-DOTS") << "1003"
                                     << "Record does not belong to TBDots Patient! ";
        // A key without a claim row gets the same message as a claim of another kind; there is no
        // separate "not found" text.
        QTest::newRow("no claim row") << "9999"
                                      << "Record does not belong to TBDots Patient! ";
        QTest::newRow("no member number") << "1004"
                                          << "You have not yet entered data for member.";
    }
    void addRefusesInOrder() {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        frmTransmittalTBDots* w = window();
        add(w, "1001");
        scripted::recorder().clear();
        add(w, typed);
        QCOMPARE(scripted::recorder().texts(), QStringList{message});
        // The box is emptied after a refusal too, so the next number can be typed straight away.
        QCOMPARE(txtAdmNum(w)->text(), QString());
        QCOMPARE(keys(flexMSHEntry(w)), QStringList{"1001"});
    }

    void addGenerateAndReload() {
        frmTransmittalTBDots* w = window();
        // Rows() counts the heading row as well: heading plus entry line is 2. With two claims
        // added it becomes 4, and the entry line moves to row 3.
        QCOMPARE(flexMSHEntry(w)->Rows(), 2);  // the entry line
        QVERIFY(!cmdDelete(w)->isEnabled());
        // Generate on an empty list only gives its message; the entry line does not count as an
        // entry.
        child::press(w, "cmdGenerate");
        QCOMPARE(scripted::recorder().texts(), QStringList{"There are not entries."});
        add(w, "1001");
        add(w, "1002");
        QCOMPARE(keys(flexMSHEntry(w)), (QStringList{"1001", "1002"}));
        // The empty entry line carries the next line number and is the current row, ready for a
        // third claim.
        QCOMPARE(flexMSHEntry(w)->TextMatrix(3, 0), QString("3"));
        QCOMPARE(flexMSHEntry(w)->Row(), 3);
        child::press(w, "cmdGenerate");
        QCOMPARE(transmitted(), 2);
        QCOMPARE(records(), 2);
        QCOMPARE(
            db::shared().query("SELECT BatchType FROM Medicare.tbMedPatient WHERE IDNum = '1002'").text("BatchType"),
            QString("O"));
        // The last thing Generate asks for is the report viewer, told by WhatReport which report
        // to show. The screen host records the request, so the test can read it back.
        QCOMPARE(ui::screens().requests().last().name, QString("frmView2"));
        QCOMPARE(ui::screens().requests().last().properties.value("WhatReport").toInt(), 13);
        // Reads the list from the database again. Both claims come back because Generate dated
        // them today, which shows the marks were stored and not merely kept in the grid.
        w->LoadList(QDate::currentDate());
        QCOMPARE(keys(flexMSHEntry(w)), (QStringList{"1001", "1002"}));
        QCOMPARE(flexMSHEntry(w)->Rows(), 4);
    }

    // a click on the date picker loads the list of its date again, as a change of the date does: lines
    // added and not generated go, claims transmitted meanwhile show
    void aClickOnTheDatePickerReloadsTheList() {
        frmTransmittalTBDots* w = window();
        add(w, "1001");
        QCOMPARE(keys(flexMSHEntry(w)), QStringList{"1001"});
        // Marks 1002 behind the screen's back while 1001 sits on the list without being generated.
        // A reload must therefore swap one for the other, which tells it apart from a mere
        // repaint.
        db::shared().execute("UPDATE Medicare.tbMedPatient SET TransDate = ? WHERE IDNum = '1002'",
                             {QDateTime(QDate::currentDate(), QTime(8, 0))});
        auto* picker = child::of<QDateEdit>(w, "dpTransDate");
        // A QDateEdit takes mouse clicks on its text through an inner line edit, so the click has
        // to be sent to that child.
        QLineEdit* text = picker->findChild<QLineEdit*>();
        QVERIFY(text);
        QTest::mouseClick(text, Qt::LeftButton);
        // The date has not moved, so the reload below came from the click itself and not from a
        // change of date.
        QCOMPARE(picker->date(), QDate::currentDate());
        QCOMPARE(keys(flexMSHEntry(w)), QStringList{"1002"});
        QCOMPARE(flexMSHEntry(w)->Rows(), 3);
    }

    void generateFailingAtItsLastClaimWritesNothing() {
        frmTransmittalTBDots* w = window();
        add(w, "1001");
        add(w, "1002");
        db::ProcedureRegistry::instance().add("Medic_InsertTransmittal", [](db::Connection& c, const db::ProcArgs& a) {
            if (a.text(0) == "1002") throw db::DbError("disk full", "test", {}, "test");
            c.execute("INSERT INTO Medicare.tbMedTransmittal (IDNum, isReprint) VALUES (?, 0)", {a.text(0)});
            return db::noRows();
        });
        scripted::recorder().clear();
        child::press(w, "cmdGenerate");
        database::procedures::registerAll(db::ProcedureRegistry::instance());  // the real procedures back
        QCOMPARE(scripted::recorder().texts().size(), 1);
        QCOMPARE(transmitted(), 0);
        QCOMPARE(records(), 0);
    }

    // A claim is removed only when the user was validated and the question was answered Yes; in
    // the last row the Yes alone is not enough.
    void deleteUnderRevalidation_data() {
        QTest::addColumn<bool>("validated");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("removed");
        QTest::newRow("validated, yes") << true << true << true;
        QTest::newRow("validated, no") << true << false << false;
        QTest::newRow("not validated") << false << true << false;
    }
    void deleteUnderRevalidation() {
        QFETCH(bool, validated);
        QFETCH(bool, yes);
        QFETCH(bool, removed);
        frmTransmittalTBDots* w = window();
        add(w, "1001");
        add(w, "1002");
        child::press(w, "cmdGenerate");
        w->LoadList(QDate::currentDate());
        g().IsAllowUserVerification = true;
        g().UserValidated = validated;
        // Generate has left its own request for the report viewer; only what Delete asks for
        // should be searched below.
        ui::screens().clearRequests();
        // Queued before the press, because the question is answered while the press is still
        // running.
        scripted::recorder().answers.enqueue(yes);
        flexMSHEntry(w)->setRow(1);
        child::press(w, "cmdDelete");
        // Starts as "none" so that an empty key read from the request can be told from no request
        // at all.
        QString remarks, claimKey = "none";
        for (const auto& r : ui::screens().requests())
            if (r.name == "frmTransaction_UserValidation") {
                remarks = r.properties.value("Remarks").toString();
                claimKey = r.properties.value("IdNum").toString();
            }
        QCOMPARE(remarks, QString("Deleted TBDots Patient for transmittal"));
        QCOMPARE(claimKey, QString());  // the dialog's claim-key box stays empty
        QCOMPARE(keys(flexMSHEntry(w)), removed ? QStringList{"1002"} : (QStringList{"1001", "1002"}));
        QCOMPARE(flexMSHEntry(w)->TextMatrix(1, 0), QString("1"));
        // Delete takes the claim off the transmittal by clearing its date in the database. The
        // expected null is the same flag as the removal of the line.
        QCOMPARE(
            db::shared().query("SELECT TransDate FROM Medicare.tbMedPatient WHERE IDNum = '1001'").isNull("TransDate"),
            removed);
    }

    // Esc closes the window through its close question, as Close and the close box do: No keeps the
    // window with the lines added and not generated; Yes closes it.
    void escAsksBeforeClosing_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Esc in the box") << "esc";
        QTest::newRow("Esc on the list") << "esc on the list";
        QTest::newRow("Close") << "close";
        QTest::newRow("the close box") << "close box";
        QTest::newRow("the dialog's reject") << "reject";
    }
    void escAsksBeforeClosing() {
        QFETCH(QString, how);
        // Modeless, so that open() returns while the window is showing and the test can go on to
        // press keys in it.
        QWidget* w = ui::screens().open("frmTransmittalTBDots", {}, ui::Modality::Modeless);
        QVERIFY(w && w->isVisible());
        QTest::keyClicks(txtAdmNum(w), "1001");
        QTest::keyClick(txtAdmNum(w), Qt::Key_Return);
        QCOMPARE(keys(flexMSHEntry(w)), QStringList{"1001"});
        scripted::recorder().clear();
        // Each way of closing is run twice by the test, first answered No and then Yes, so it is
        // kept in one place.
        const auto closing = [&] {
            if (how == "esc")
                QTest::keyClick(txtAdmNum(w), Qt::Key_Escape);
            else if (how == "esc on the list")
                QTest::keyClick(flexMSHEntry(w), Qt::Key_Escape);
            else if (how == "close")
                child::press(w, "cmdClose");
            else if (how == "close box")
                w->close();
            else
                static_cast<QDialog*>(w)->reject();
        };
        scripted::recorder().answers.enqueue(false);
        closing();
        // One question for one attempt: a key handled by both the control and the dialog would ask
        // twice.
        QCOMPARE(scripted::recorder().asked.size(), 1);
        QCOMPARE(scripted::recorder().asked[0].text, QString("Are sure to close Transmittal Report windows?"));
        QCOMPARE(scripted::recorder().asked[0].title, QString("MESSAGE"));
        QVERIFY(w->isVisible());
        QCOMPARE(keys(flexMSHEntry(w)), QStringList{"1001"});
        scripted::recorder().answers.enqueue(true);
        closing();
        // The recorder is not cleared between the attempts, so 2 means one more question for the
        // second.
        QCOMPARE(scripted::recorder().asked.size(), 2);
        QVERIFY(!w->isVisible());
    }
};

// The class with Q_OBJECT lives in a .cpp file, so its moc output has to be included below, after
// the class is complete.
PHIC_TEST(tst_TransmittalTBDots)
#include "tst_TransmittalTBDots.moc"
