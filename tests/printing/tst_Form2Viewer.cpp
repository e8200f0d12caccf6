// The Claim Form 2 viewer: captions, the print-once control (questions, the billing head's password,
// "Access Denied"), and two workstations printing the first copy of one page at the same moment.
#include "Child.h"
#include "ClaimForm2Print.h"
#include "Connection.h"
#include "Fixture.h"
#include "Globals.h"
#include "PrintingFixture.h"
#include "ReportViewer.h"
#include "Scripted.h"
#include "Setup.h"
#include "TestMain.h"
#include "frmViewForm2.h"

#include <QAction>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QToolBar>
#include <QToolButton>

using namespace printingfixture;

namespace {
/// The password dialog as the viewer sees it: answers what the test set.
class PasswordStandIn : public ui::Screen {
    Q_OBJECT
    Q_PROPERTY(bool OKCharge MEMBER OKCharge)
public:
    // Exposed as a Qt property, so the flag can be read by name from a plain widget pointer,
    // without knowledge of this class.
    bool OKCharge = false;
    // Static because the registered factory makes the dialog itself and a test holds no instance:
    // the answer has to be set before print is pressed. It keeps its value from test to test,
    // whereas init() resets only the count.
    static inline bool answer = false;
    static inline int shown = 0;
    // The answer is taken when the dialog loads, so changing it afterwards does not affect a
    // dialog already open. The count tells a test whether the password was asked for at all.
    void loadScreen() override {
        OKCharge = answer;
        ++shown;
    }
};

struct Row {
    QString printed;
    int flag = 0;
};
// A claim inserted with its number alone has neither column set; COALESCE makes that read as an
// empty text and 0, the same as a claim with nothing printed.
Row claimRow() {
    const db::Recordset rs = db::shared().query(
        "SELECT COALESCE(Form2Printed, '') AS p, COALESCE(isForm2Printed, 0) AS f FROM Medicare.tbMedPatient WHERE "
        "IDNum = '240001'");
    return {rs.text("p"), rs.integer("f")};
}
}  // namespace

// A workstation printing page 1 of claim 240001: settings (two arguments), the go file; prints
// "first" when it printed the first copy, "again" when it found the page printed.
PHIC_TEST_CHILD(printPageOne) {
    // Each workstation opens a connection of its own; sharing one would not put the two prints in
    // competition in the database.
    auto c = db::Connection::open(fixture::fromArgs(args));
    // The parent waits for this line before it creates the go file. The flush is needed because
    // output to a pipe is buffered and would otherwise stay in the child.
    std::printf("ready\n");
    std::fflush(stdout);
    // Polls every 2 ms for at most 2000 rounds, about four seconds, then goes on even if the file
    // never came, so a child cannot hang for ever.
    for (int i = 0; i < 2000 && !QFile::exists(args.value(2)); ++i) QThread::msleep(2);
    // The 50 ms pause takes the place of the printing itself. It keeps the first copy in progress
    // long enough for the other workstation to ask for the same page meanwhile.
    const bool again = printing::printFirstCopy(*c, "240001", "1", [] { QThread::msleep(50); });
    std::printf("%s\n", again ? "again" : "first");
    std::fflush(stdout);
    return 0;
}

class tst_Form2Viewer : public QObject {
    Q_OBJECT
    PrintRecorder* printer_ = nullptr;

    /// Shows the blank form in the viewer with the properties and presses print `presses` times.
    bool show(const QVariantMap& properties, int presses = 1) {
        // The page has to be opened anew for each showing, since closing the viewer lets go of the
        // current report.
        printing::openClaimFormReport("BlankForm2.rpt");
        bool openAfter = false;
        // The script is set before open() because it runs while the screen is up; by the time
        // open() returns, the presses are done and openAfter is filled.
        ui::screens().script("frmViewForm2", [&](QWidget* w) {
            auto* v = static_cast<frmViewForm2*>(w);
            for (int i = 0; i < presses; ++i) child::of<report::ReportViewer>(v, "CRViewer1")->printReport();
            // Read inside the script, while the window can still be open. This tells a print that
            // closed the viewer from one that was refused.
            openAfter = v->isVisible();
        });
        ui::screens().open("frmViewForm2", properties);
        return openAfter;
    }

private slots:
    void init() {
        printer_ = &start();
        ui::screens().registerScreen("frmPassword", [] { return new PasswordStandIn; });
        PasswordStandIn::shown = 0;
        // The print-once control is on unless a test turns it off, as the "switch off" row of
        // printOnce does.
        g().IsAllowLockedFormsPrinting = true;
        fixture::insert("Medicare.tbMedPatient", {{"IDNum", "240001"}});
    }

    // Types 1 to 4 each have a caption; 7 lies outside that range and shows that an unknown type
    // leaves the window's own title alone.
    void captionByForm2Type_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("caption");
        QTest::newRow("1") << 1 << "PHIC Form 2 ( Old )";
        QTest::newRow("2") << 2 << "Blank PHIC Form 2 ( Old )";
        QTest::newRow("3") << 3 << "PHIC Form 2 ( New )";
        QTest::newRow("4") << 4 << "Blank PHIC Form 2 ( New )";
        QTest::newRow("other: the design caption") << 7 << "Form II Printing";
    }
    void captionByForm2Type() {
        QFETCH(int, type);
        QFETCH(QString, caption);
        // Releasing the form makes each row start without the caption set by the row before, which
        // matters most for type 7, where nothing sets a new one.
        ui::screens().release("frmViewForm2");
        show({{"WhatReport", 2}, {"Form2Type", type}}, 0);
        QCOMPARE(ui::screens().screen("frmViewForm2")->windowTitle(), caption);
        QVERIFY(!printing::CrReport());  // closing lets the page go
    }

    // The print button names itself: without a printer picture in the theme its picture is a disk.
    void thePrintButtonSaysPrint() {
        ui::screens().release("frmViewForm2");
        QString text;
        Qt::ToolButtonStyle style = Qt::ToolButtonIconOnly;
        printing::openClaimFormReport("BlankForm2.rpt");
        ui::screens().script("frmViewForm2", [&](QWidget* w) {
            // The text and style belong to the tool button the toolbar makes for the action, not
            // to the action, hence the way through widgetForAction. A failed QVERIFY in here
            // leaves only the lambda; the comparisons after open() still run, on the initial
            // values.
            auto* print = w->findChild<QAction*>("actPrint");
            QVERIFY(print);
            auto* button = qobject_cast<QToolButton*>(w->findChild<QToolBar*>("toolbar")->widgetForAction(print));
            QVERIFY(button);
            text = button->text();
            style = button->toolButtonStyle();
        });
        ui::screens().open("frmViewForm2", {{"WhatReport", 2}, {"Form2Type", 3}});
        QCOMPARE(text, QString("Print"));
        QCOMPARE(style, Qt::ToolButtonTextBesideIcon);
    }

    // One press of print for page `index`, the claim's printed pages before and after.
    void printOnce_data() {
        QTest::addColumn<bool>("locked");  // IsAllowLockedFormsPrinting
        QTest::addColumn<int>("whatReport");
        QTest::addColumn<QString>("before");  // Form2Printed
        QTest::addColumn<int>("flag");        // isForm2Printed
        QTest::addColumn<QString>("index");
        QTest::addColumn<bool>("yes");       // answer to the question
        QTest::addColumn<bool>("password");  // the billing head's password accepted
        QTest::addColumn<int>("prints");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("flagAfter");
        QTest::addColumn<QString>("messages");
        const QString asked = "You have already printed this form! \nAre you sure do you want to print another copy?";
        const QString pass = "Please ask assistance to Billing head for the security pass. Thank you.";
        QTest::newRow("first print records the page")
            << true << 1 << "" << 0 << "1" << true << false << 1 << "1" << 1 << "";
        QTest::newRow("page 2 after page 1") << true << 1 << "1" << 1 << "2" << true << false << 1 << "12" << 1 << "";
        QTest::newRow("switch off: nothing asked or recorded")
            << false << 1 << "1" << 1 << "1" << true << false << 1 << "1" << 1 << "";
        QTest::newRow("blank form: nothing asked or recorded")
            << true << 2 << "1" << 1 << "1" << true << false << 1 << "1" << 1 << "";
        // The flag decides whether the page text is looked at: with flag 0 page 1 counts as a
        // first copy although the text already holds "1", so nothing is asked and the text becomes
        // "11".
        QTest::newRow("in the text but not flagged: appended again")
            << true << 1 << "1" << 0 << "1" << true << false << 1 << "11" << 1 << "";
        // An accepted reprint prints but adds nothing: the text stays "12" rather than growing to
        // "122".
        QTest::newRow("reprint, password accepted")
            << true << 1 << "12" << 1 << "2" << true << true << 1 << "12" << 1 << asked + "|" + pass;
        QTest::newRow("reprint, password refused") << true << 1 << "12" << 1 << "1" << true << false << 0 << "12" << 1
                                                   << asked + "|" + pass + "|Access Denied";
        // The password would be accepted here, yet it is never reached: No ends the attempt after
        // the question alone.
        QTest::newRow("reprint, No") << true << 1 << "1" << 1 << "1" << false << true << 0 << "1" << 1 << asked;
        QTest::newRow("substring: page 12 after pages 1 and 2")
            << true << 1 << "12" << 1 << "12" << false << true << 0 << "12" << 1 << asked;
        // "%" is not found in "1", so it is a first copy and is appended. Taken as a LIKE pattern
        // it would match the "1" and bring up the reprint question.
        QTest::newRow("a wildcard is a character")
            << true << 1 << "1" << 1 << "%" << true << false << 1 << "1%" << 1 << "";
    }
    void printOnce() {
        QFETCH(bool, locked);
        QFETCH(int, whatReport);
        QFETCH(QString, before);
        QFETCH(int, flag);
        QFETCH(QString, index);
        QFETCH(bool, yes);
        QFETCH(bool, password);
        QFETCH(int, prints);
        QFETCH(QString, after);
        QFETCH(int, flagAfter);
        QFETCH(QString, messages);
        g().IsAllowLockedFormsPrinting = locked;
        db::shared().execute(
            "UPDATE Medicare.tbMedPatient SET Form2Printed = ?, isForm2Printed = ? WHERE IDNum = '240001'",
            {before, flag});
        // Queued beforehand because the question comes up during the press inside show(). In the
        // rows that ask nothing the answer is simply left over.
        scripted::recorder().answers.enqueue(yes);
        PasswordStandIn::answer = password;
        const bool open = show({{"WhatReport", whatReport}, {"IdNum", "240001"}, {"Index", index}});
        QCOMPARE(printer_->printed.size(), prints);
        QCOMPARE(open, prints == 0);  // a refused print leaves the window open, a print closes it
        QCOMPARE(claimRow().printed, after);
        QCOMPARE(claimRow().flag, flagAfter);
        // Questions and message boxes are recorded in separate lists, so the joined text shows
        // which appeared but not how the two kinds were interleaved.
        QStringList seen;  // the question, then the message boxes
        for (const scripted::Message& m : scripted::recorder().asked) seen << m.text;
        seen << scripted::recorder().texts();
        QCOMPARE(seen.join('|'), messages);
    }

    // pressing print again after No asks again, and a print goes through once
    void askedAgainAfterNo() {
        db::shared().execute(
            "UPDATE Medicare.tbMedPatient SET Form2Printed = '1', isForm2Printed = 1 WHERE IDNum = '240001'");
        // Answers are used in the order queued: No for the first press, Yes for the second. Both
        // presses fall in one showing, which works because the refused print leaves the window
        // open.
        scripted::recorder().answers.enqueue(false);
        scripted::recorder().answers.enqueue(true);
        PasswordStandIn::answer = true;
        show({{"WhatReport", 1}, {"IdNum", "240001"}, {"Index", "1"}}, 2);
        QCOMPARE(scripted::recorder().asked.size(), 2);
        for (const scripted::Message& m : scripted::recorder().asked) {  // Yes and No, no icon
            QCOMPARE(m.title, QString("MESSAGES"));
            QCOMPARE(m.icon, ui::Icon::None);
        }
        // Two questions but one password dialog: the press answered No stops before it.
        QCOMPARE(PasswordStandIn::shown, 1);
        QCOMPARE(printer_->printed.size(), 1);
    }

    // a print that fails records nothing: the page is still a first copy
    void aFailedPrintRecordsNothing() {
        // The exception thrown by the print step must reach the caller, and the row must be left
        // as it was. Recording before a successful print would turn the next attempt into a
        // reprint.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, printing::printFirstCopy(db::shared(), "240001", "1", [] {
                                     throw std::runtime_error("printer offline");
                                 }));
        QCOMPARE(claimRow().printed, QString());
        QCOMPARE(claimRow().flag, 0);
    }

    // Uses real processes rather than threads, so nothing held in memory can settle who is first;
    // only the database is common to both.
    void twoWorkstationsRecordTheFirstCopyOnce() {
        const db::ConnectionSettings s = fixture::emptyDatabase("form2once");
        {
            // The inner scope closes this connection before the children start, leaving the
            // prepared tables and the one claim behind.
            auto c = db::Connection::open(s);
            database::prepare(*c);
            c->execute("INSERT INTO Medicare.tbMedPatient (IDNum) VALUES ('240001')");
        }
        QTemporaryDir dir;
        const QString go = dir.filePath("go");
        QProcess* one = testing::startChild("printPageOne", fixture::toArgs(s) << go);
        QProcess* two = testing::startChild("printPageOne", fixture::toArgs(s) << go);
        // Both children must have reported ready before the go file appears; otherwise one could
        // finish while the other was still starting and the two would not compete.
        for (QProcess* p : {one, two}) QVERIFY(p->waitForReadyRead(30000));
        // Only the file's existence matters. The temporary QFile creates it empty and closes it at
        // once.
        QFile(go).open(QIODevice::WriteOnly);
        const testing::ChildResult r1 = testing::finishChild(one), r2 = testing::finishChild(two);
        QVERIFY2(r1.exitCode == 0, qPrintable(r1.err));
        QVERIFY2(r2.exitCode == 0, qPrintable(r2.err));
        // Which child wins is left open, so the outputs are joined and counted: one "first" and
        // one "again", in either order.
        const QString answers = QString(r1.out + r2.out).remove("ready\n");
        QCOMPARE(answers.count("first"), 1);
        QCOMPARE(answers.count("again"), 1);
        // Read back over a new connection, so only what the children committed is seen. "11" here
        // would mean both had recorded a first copy.
        auto c = db::Connection::open(s);
        QCOMPARE(c->query("SELECT Form2Printed FROM Medicare.tbMedPatient WHERE IDNum = '240001'").text("Form2Printed"),
                 QStringLiteral("1"));
    }
};

PHIC_TEST(tst_Form2Viewer)
#include "tst_Form2Viewer.moc"
