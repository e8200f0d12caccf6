// The second and third report viewers: each number and variant of their catalogues opens its file
// with its caption and values and renders to PDF from the fixture's claims; numbers without a report;
// the export offers and the user's exports.
#include "CatalogueFixture.h"
#include "Child.h"
#include "Components.h"
#include "Connection.h"
#include "Fixture.h"
#include "Formats.h"
#include "Globals.h"
#include "PrintingFixture.h"
#include "Report.h"
#include "ReportViewer.h"
#include "ScreenHost.h"
#include "Scripted.h"
#include "TestMain.h"
#include "frmView2.h"
#include "mdlMembers.h"
#include "modLookup.h"

#include "AppSettings.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace printingfixture;
using namespace cataloguefixture;

namespace {

/// The over-payment window, as it stands open beneath the viewer with what its save stored.
class PettyCashStandIn : public ui::Screen {
    Q_OBJECT
    Q_PROPERTY(QString Patient MEMBER Patient)
    Q_PROPERTY(QString PayFor MEMBER PayFor)
    Q_PROPERTY(QString DateNow MEMBER DateNow)
    Q_PROPERTY(double Amount MEMBER Amount)
    Q_PROPERTY(QString Entry MEMBER Entry)
    Q_PROPERTY(QString ORandDate MEMBER ORandDate)
    Q_PROPERTY(QString DatePrint MEMBER DatePrint)
public:
    QString Patient, PayFor, DateNow, Entry, ORandDate, DatePrint;
    double Amount = 0;
};

// What one opening of a viewer left behind. Each field keeps its empty, false or zero default when
// the step that fills it was not reached, so an empty `file` means no main report, and an empty
// `dump` with a `pdfSize` of 0 means nothing was being viewed.
struct Shown {
    QString caption, file, values, subValues, failure, pdfError;
    QStringList dump;
    bool viewing = false;
    qint64 pdfSize = 0;
};

/// Opens a viewer with the properties; reads back what it shows and writes its report to a PDF file.
Shown show(const QString& viewer, const QVariantMap& properties) {
    // `failure` is taken from the last recorded message, so messages of an earlier call have to go
    // first. Only `shown` is emptied here: the questions in `asked` add up over several calls
    // until a test or settings() clears them.
    scripted::recorder().shown.clear();
    Shown s;
    // Runs while the viewer is open. Both viewers are read through frmView, so one callback serves
    // "frmView2" and "frmView3" alike. It holds `s` by reference, which is valid only until show()
    // returns.
    ui::screens().script(viewer, [&s](QWidget* w) {
        auto* v = static_cast<frmView*>(w);
        s.caption = v->windowTitle();
        s.viewing = viewerOf(v)->isViewing();
        if (report::Report* r = v->mainReport()) {
            // The path is kept relative to the Reports folder, so a report in a subfolder shows
            // it: row "2: 35 type 3" expects "TEST/PhilhealthRemittancePerDoctor.rpt", while a
            // report directly in the folder gives just its file name.
            s.file = QDir(home() + "/Reports").relativeFilePath(r->path());
            s.values = givenValues(*r);
        }
        // Slot 1 is read whether or not the report is being viewed. Of the catalogue rows only "3:
        // 6" expects values here; the others expect an empty text, so a subreport that
        // unexpectedly received values would fail them.
        if (report::Report* sub = v->subreportSlot(1)) s.subValues = givenValues(*sub);
        // Without a viewed document there is nothing to dump or export. The caption, file and
        // values gathered above are still returned, which is how the failure tests can check the
        // caption of an empty window.
        if (!s.viewing) return;
        s.dump = viewerOf(v)->document()->dumpLines();
        const QString pdf = home() + "/viewer.pdf";
        // Every call writes to the same path, so a PDF left by the previous row would give a size
        // above zero even if this export wrote nothing.
        QFile::remove(pdf);
        try {
            v->mainReport()->exportOptions() = {report::ExportFormat::Pdf, pdf};
            v->mainReport()->exportReport();
        } catch (const std::exception& e) {
            // The exception is kept as text instead of leaving the callback, so the viewer can
            // finish and be unscripted, and the test can show the reason in its comparison of
            // `pdfError`.
            s.pdfError = e.what();
        }
        s.pdfSize = QFileInfo(pdf).size();
    });
    // The script has to be registered before the viewer opens and removed afterwards. Left in
    // place, it would run at the next opening of this viewer and write into an `s` that no longer
    // exists.
    ui::screens().open(viewer, properties);
    ui::screens().unscript(viewer);
    // Holds the last message of any kind, not just an error. After a successful export of report
    // 28 it is "Report was successfully exported to ...", which that report's own test compares;
    // the tests that expect an empty `failure` thus also rule out success messages.
    if (!scripted::recorder().shown.isEmpty()) s.failure = scripted::recorder().shown.last().text;
    return s;
}

const QVariantMap kPeriod{{"StartDate", "01/01/2024"}, {"EndDate", "12/31/2024"}};
// Expected values are written as NAME=value pairs joined by "|", in the order the report was given
// them, with the names in capitals. The catalogue has two spellings for a period, @STARTDATE here
// and @STRSTARTDATE below, and a row has to use the one its report takes.
const QString kDates = "@STARTDATE=01/01/2024|@ENDDATE=12/31/2024";
const QString kStrDates = "@STRSTARTDATE=01/01/2024|@STRENDDATE=12/31/2024";
// Compared letter for letter with the text shown. The second viewer adds a space and a description
// after it, while the third viewer shows exactly this sentence.
const QString kUnable = "Unable to open the report! Please contact EDP personell for assistance.";

QVariantMap with(QVariantMap base, const QVariantMap& more) {
    // Inserting a whole map replaces the values of keys already present, so `more` wins over
    // `base`. `base` is a copy, which leaves shared maps such as kPeriod and `waiver` unchanged
    // for the following rows.
    base.insert(more);
    return base;
}

/// A request of `number` over the period, with more properties.
QVariantMap period(int number, const QVariantMap& more = {}) {
    // For example, period(6, {{"ReportType", 1}}) gives StartDate 01/01/2024, EndDate 12/31/2024,
    // WhatReport 6 and ReportType 1. Since `more` is added last, it could also replace the dates
    // or the number.
    return with(with(kPeriod, {{"WhatReport", number}}), more);
}

}  // namespace

// Drives both viewers through show() and compares what they displayed. The tests share the
// database, the globals, the application settings, the recorder and the viewer windows, so init()
// decides before each row how much of that is built anew.
class tst_Viewers23 : public QObject {
    Q_OBJECT
    QString lastFunction_;

    /// The hospital, the claims and the settings of every test.
    void settings() {
        // These are set before every row, including rows that keep the fixture, because tests
        // change them: the export test changes the client, and the signatory test changes the
        // permission and the forms date. The 2012 date lies well before the claim's admission, so
        // report 26 prints its signatory by default.
        g().IsAllowPart23Signatory = true;
        g().FormsImplementationDate = QDate(2012, 1, 1);
        // "TEST" is neither PEL nor TANOK, the clients whose reports bring an extra export offer,
        // so with this name the catalogue rows are asked nothing except at report 28.
        g().ClientName = "TEST";
        appSettings().setValue("reports/exportFolder", home() + "/exports");
        // Tests count questions and messages, for instance exactly one entry in `asked`, so
        // nothing recorded for an earlier row may remain.
        scripted::recorder().clear();
    }

private slots:
    // Qt Test calls this before each data row, not just once per test function. Rebuilding the
    // fixture for each of the many catalogue rows is avoided when the previous row belonged to the
    // same listed function.
    void init() {
        // the rows of a table that only reads share one fixture: the viewer is one window for the run
        static const QStringList readOnly{
            "eachNumberOpensItsFileWithItsValuesAndRendersToPdf", "aNumberWithoutAReportShowsTheMessageInAnEmptyWindow",
            "theExportOfferFollowsEachViewersRule", "report26PrintsTheSignatoryFromTheFormsDateWhereAllowed"};
        const QString function = QString::fromLatin1(QTest::currentTestFunction());
        // The first row of a listed function still rebuilds, as `lastFunction_` then names another
        // test; its second and later rows only get settings(). A function not on the list, such as
        // escLeavesTheViewerOpen, rebuilds before each row. The names are plain strings, so a
        // renamed test drops off the list, and a test that writes to the database must not be put
        // on it.
        const bool same = function == lastFunction_ && readOnly.contains(function);
        // Stored for unlisted functions too, so that a listed test running after one of them sees
        // a different name and starts from a new fixture.
        lastFunction_ = function;
        if (!same) {
            // The order matters: the hospital row has to exist before the UPDATE below can change
            // it. The name set there is what row "3: 13" expects as MSSD, and the capacity set
            // after it is what report 26 prints as CAPACITY.
            start();
            recordReportProcedures();
            catalogueClaims();
            ui::screens().registerScreen("frmPettyCash", [] { return new PettyCashStandIn; });
            db::shared().execute("UPDATE Medicare.tbMedHospital SET MSSD = 'MS. LUZ REYES'");
            ClaimLibrary().ClaimSignatory().setSignatoryCapacity("MEDICAL DIRECTOR");
        }
        // Runs last, so the values the tests rely on stand whatever the fixture set up before.
        settings();
    }
    // Runs once after the last test. The registered factory builds a class that exists only in
    // this file, so the registration ends with these tests.
    void cleanupTestCase() { ui::screens().unregisterScreen("frmPettyCash"); }

    void eachNumberOpensItsFileWithItsValuesAndRendersToPdf_data();
    // Opens one catalogue entry and checks the whole result. The table can hold only fixed text,
    // because Qt Test calls the _data function before the init() of the first row; names and dates
    // that depend on the fixture or the day are therefore placeholders, filled in here.
    void eachNumberOpensItsFileWithItsValuesAndRendersToPdf() {
        QFETCH(QString, viewer);
        QFETCH(QVariantMap, properties);
        QFETCH(QString, caption);
        QFETCH(QString, file);
        QFETCH(QString, values);
        QFETCH(QString, subValues);
        if (properties.value("WhatReport") == 30 && viewer == "frmView2") {
            auto* petty = static_cast<PettyCashStandIn*>(ui::screens().screen("frmPettyCash"));
            petty->Patient = "DELA CRUZ, JUAN SANTOS", petty->PayFor = "REFUND OF OVERPAYMENT";
            petty->DateNow = "04/02/2024", petty->Amount = 1500.25, petty->Entry = "CASH";
            petty->ORandDate = "OR-1 04/01/2024", petty->DatePrint = "04/03/2024";
        }
        const QString name = CurrentUser().EmployeeName();
        // The replacement is case sensitive, so {name} and {NAME} are different placeholders: the
        // first is the employee's name with outer blanks removed, the second the name in capitals
        // with its blanks kept.
        values.replace("{name}", name.trimmed())
            .replace("{NAME}", name.toUpper())
            .replace("{today}", QDate::currentDate().toString("MM/dd/yyyy"))
            .replace("{category}", modLookup::GetMedicareCategory("240001"));
        // Queued for each row, though only "2: 28" asks. Answering Yes there would show the
        // success message, and `failure` would no longer be empty as the next check demands.
        scripted::recorder().answers << false;  // report 28's export offer: No
        const Shown s = show(viewer, properties);
        // Checked first so that a report that failed to load is reported with its message, not as
        // a puzzling difference in the file name or the values.
        QCOMPARE(s.failure, QString());
        QCOMPARE(s.file, file);
        QCOMPARE(s.caption, caption);
        QCOMPARE(s.values, values);
        QCOMPARE(s.subValues, subValues);
        QVERIFY(s.viewing);
        QCOMPARE(s.pdfError, QString());
        QVERIFY(s.pdfSize > 0);
    }

    void aNumberWithoutAReportShowsTheMessageInAnEmptyWindow_data() {
        QTest::addColumn<QString>("viewer");
        QTest::addColumn<QVariantMap>("properties");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("message");
        // The second viewer's description for a number without a report. The rows for the third
        // viewer expect kUnable alone.
        const QString second = kUnable + " There is no report to show.";
        // 40 is a gap inside the second viewer's catalogue, between 39 and 41, while 0 and 42 lie
        // just outside its ends. The third viewer's last report is 21, so 22 and 23 are the first
        // numbers beyond it.
        QTest::newRow("frmView2 40") << "frmView2" << QVariantMap{{"WhatReport", 40}} << "Form1" << second;
        QTest::newRow("frmView2 0") << "frmView2" << QVariantMap{{"WhatReport", 0}} << "Form1" << second;
        QTest::newRow("frmView2 42") << "frmView2" << QVariantMap{{"WhatReport", 42}} << "Form1" << second;
        QTest::newRow("frmView3 23") << "frmView3" << QVariantMap{{"WhatReport", 23}, {"UserID", "U1"}} << "frmView"
                                     << kUnable;
        QTest::newRow("frmView3 22") << "frmView3" << QVariantMap{{"WhatReport", 22}} << "frmView" << kUnable;
        // Report 14 exists for types 1 to 4. Leaving the type out gives 0 and the other row gives
        // 5, so both sides of the range are tried.
        QTest::newRow("frmView3 14 type 0")
            << "frmView3" << QVariantMap{{"WhatReport", 14}, {"IdNum", "240001"}} << "frmView" << kUnable;
        QTest::newRow("frmView3 14 type 5")
            << "frmView3" << QVariantMap{{"WhatReport", 14}, {"ReportType", 5}} << "frmView" << kUnable;
    }
    void aNumberWithoutAReportShowsTheMessageInAnEmptyWindow() {
        QFETCH(QString, viewer);
        QFETCH(QVariantMap, properties);
        QFETCH(QString, caption);
        QFETCH(QString, message);
        const Shown s = show(viewer, properties);
        // Has to come before the checks on last(): a failed comparison leaves the test, so last()
        // is never called on an empty list of messages.
        QCOMPARE(s.failure, message);
        QCOMPARE(scripted::recorder().shown.last().icon, ui::Icon::Information);
        QCOMPARE(scripted::recorder().shown.last().title, QString());
        QCOMPARE(s.caption, caption);  // the window opened, empty
        QVERIFY(!s.viewing);
        QCOMPARE(s.file, QString());
    }

    // Report 19 reads its ledger type as a number and report 26 the claim's admission date as a date: a
    // request whose value cannot be read so fails the load, with the second viewer's message and its
    // description, and the window opens empty under the caption set before the failure.
    void aValueTheReportCannotReadFailsTheLoad_data() {
        QTest::addColumn<QVariantMap>("properties");
        QTest::addColumn<QString>("caption");
        // Neither an empty text nor "x2" is a number, although the latter contains a digit.
        // Compare the catalogue rows, where " 1 " is read as 1 and "7" is a readable number that
        // falls back to type 1. The caption stays "Form1" because report 19 takes its caption from
        // the type.
        QTest::newRow("19 without a type") << period(19, {{"strtype", ""}, {"IdNum", "240001"}}) << "Form1";
        QTest::newRow("19 of letters") << period(19, {{"strtype", "x2"}, {"IdNum", "240001"}}) << "Form1";
        QTest::newRow("26 without an admission date")
            << QVariantMap{{"WhatReport", 26}, {"IdNum", "999999"}, {"UserID", "U1"}} << "Form 3 and 4";
    }
    void aValueTheReportCannotReadFailsTheLoad() {
        QFETCH(QVariantMap, properties);
        QFETCH(QString, caption);
        const Shown s = show("frmView2", properties);
        // Requires at least one character after the sentence and its space, so a description must
        // be there, but its wording is left open.
        QVERIFY2(s.failure.startsWith(kUnable + " ") && s.failure.size() > kUnable.size() + 1, qPrintable(s.failure));
        QCOMPARE(scripted::recorder().shown.last().icon, ui::Icon::Information);
        QCOMPARE(scripted::recorder().shown.last().title, QString());
        QCOMPARE(s.caption, caption);
        QVERIFY(!s.viewing);
    }

    void aMissingFileShowsTheMessageWithItsDescription() {
        // Report 27 opens NoCF2.rpt, as the catalogue row shows. The removal does not disturb
        // other tests, as init() calls start() again whenever the test function changes.
        QFile::remove(home() + "/Reports/NoCF2.rpt");
        const Shown s = show("frmView2", period(27));
        QVERIFY2(s.failure.startsWith(kUnable + " Cannot open the report file "), qPrintable(s.failure));
        QCOMPARE(s.caption, QString("No Printed CF2"));  // the caption the entry set before the failure
        QVERIFY(!s.viewing);
        // the third viewer's message has no description
        QFile::remove(home() + "/Reports/CMReport.rpt");
        // period(2) is the report whose file was just removed. Comparing the whole text, not only
        // its beginning, is what proves that nothing follows the sentence.
        QCOMPARE(show("frmView3", period(2)).failure, kUnable);
    }

    void report28OffersTheExcelExportIntoTheExportFolder() {
        const QString folder = home() + "/exports";
        // The file name depends only on the title and the day, so a file from an earlier test of
        // the same day would satisfy the check for its existence.
        QDir(folder).removeRecursively();
        appSettings().setValue("reports/exportFolder", folder);
        // No answer is queued, and the export still happens: an unanswered question counts as Yes.
        // The second show() of theExportOfferFollowsEachViewersRule relies on the same default.
        const Shown s = show("frmView2", {{"WhatReport", 28}});
        // The date follows the title with no separator: on 5 April 2024 the name would be "Claims
        // Without Payments04052024.xlsx".
        const QString file =
            QDir(folder).filePath("Claims Without Payments" + QDate::currentDate().toString("MMddyyyy") + ".xlsx");
        QVERIFY(QFile::exists(file));
        QCOMPARE(scripted::recorder().asked.size(), 1);
        QCOMPARE(scripted::recorder().asked[0].text, QString("Do you wish to export the report?"));
        QCOMPARE(scripted::recorder().asked[0].title, QString("Export Report to Disk"));
        // The success message arrives in `failure`, which holds whatever was shown last. The
        // report is viewed after the export as well, as the next line checks.
        QCOMPARE(s.failure, "Report was successfully exported to " + QDir::toNativeSeparators(file));
        QVERIFY(s.viewing);
    }

    void theExportOfferFollowsEachViewersRule_data() {
        QTest::addColumn<QString>("viewer");
        QTest::addColumn<QString>("client");
        QTest::addColumn<QVariantMap>("properties");
        QTest::addColumn<QString>("stem");  // empty: no question
        // The rows change one condition at a time. Report 28 is offered even at the client "TEST";
        // report 12 needs the client PEL; report 5 needs both the client TANOK and type 4, so type
        // 3 at TANOK and type 4 at "TEST" each show that one of the two is not enough.
        QTest::newRow("frmView2 28 at any client")
            << "frmView2"
            << "TEST" << QVariantMap{{"WhatReport", 28}} << "Claims Without Payments";
        QTest::newRow("frmView2 12 at PEL") << "frmView2"
                                            << "PEL" << period(12) << "Monthly PHIC Report";
        QTest::newRow("frmView2 12 elsewhere") << "frmView2"
                                               << "TEST" << period(12) << "";
        QTest::newRow("frmView3 5 type 4 at TANOK")
            << "frmView3"
            << "TANOK" << period(5, {{"ReportType", 4}}) << "Summary of Patients with Operations";
        QTest::newRow("frmView3 5 type 3 at TANOK") << "frmView3"
                                                    << "TANOK" << period(5, {{"ReportType", 3}}) << "";
        QTest::newRow("frmView3 5 type 4 elsewhere") << "frmView3"
                                                     << "TEST" << period(5, {{"ReportType", 4}}) << "";
    }
    void theExportOfferFollowsEachViewersRule() {
        QFETCH(QString, viewer);
        QFETCH(QString, client);
        QFETCH(QVariantMap, properties);
        QFETCH(QString, stem);
        const QString folder = home() + "/exports";
        // Starts without a folder, so that "nothing was written" can be told from its being empty
        // after the answer No. A folder that was never created counts as empty too.
        QDir(folder).removeRecursively();
        appSettings().setValue("reports/exportFolder", folder);
        // Replaces the "TEST" that settings() stored just before; the init() of the next row puts
        // it back.
        g().ClientName = client;
        // A single No is queued. The first show() uses it up if a question is asked, which leaves
        // the second show() to the default answer, Yes. In rows without a question it stays
        // unused.
        scripted::recorder().answers << false;  // No: nothing is written, the report is viewed
        const Shown s = show(viewer, properties);
        QCOMPARE(scripted::recorder().asked.size(), stem.isEmpty() ? 0 : 1);
        QVERIFY(s.viewing);
        QVERIFY(QDir(folder).isEmpty());
        // Rows that offer nothing end here, having shown that the report opens without a question
        // and without a file.
        if (stem.isEmpty()) return;
        scripted::recorder().asked.clear();
        // Only the file written matters this time, so the result is dropped.
        show(viewer, properties);  // Yes
        QVERIFY(QFile::exists(QDir(folder).filePath(stem + QDate::currentDate().toString("MMddyyyy") + ".xlsx")));
    }

    void anEmptyOptionOrRefiledIsItsDefault() {
        // Both values arrive as empty texts, although the viewer keeps one as a number and the
        // other as a flag. They must be taken as 0 and false without failing the load.
        const Shown s = show("frmView2", period(27, {{"ReportOption", ""}, {"Refiled", ""}}));
        QCOMPARE(s.failure, QString());
        QVERIFY(s.viewing);
        auto* v = static_cast<frmView*>(ui::screens().screen("frmView2"));
        // QCOMPARE needs both sides to have the same type, hence the explicit short.
        QCOMPARE(v->get_ReportOption(), short(0));
        QCOMPARE(v->get_Refiled(), false);
    }

    // Esc has no job in the viewers: the window stays open whichever control has the focus.
    void escLeavesTheViewerOpen_data() {
        QTest::addColumn<QString>("viewer");
        QTest::addColumn<QVariantMap>("request");
        QTest::newRow("frmView2") << "frmView2" << period(27);
        QTest::newRow("frmView3") << "frmView3" << period(6, {{"ReportType", 1}});
    }
    void escLeavesTheViewerOpen() {
        QFETCH(QString, viewer);
        QFETCH(QVariantMap, request);
        QStringList closedBy;
        ui::screens().script(viewer, [&closedBy](QWidget* w) {
            auto* v = static_cast<frmView*>(w);
            // A key press goes to the widget it is sent to, and a button or the report area could
            // handle Esc differently from the window, so each is tried with the focus on it.
            const QList<QWidget*> targets{v, viewerOf(v), child::of<QPushButton>(v, "cmdPrint"),
                                          child::of<QPushButton>(v, "cmdMore")};
            for (QWidget* target : targets) {
                target->setFocus();
                QTest::keyClick(target, Qt::Key_Escape);
                if (!v->isVisible()) closedBy << target->objectName();
                // Brings the window back if the key did close it, so that the remaining targets
                // are judged on their own and `closedBy` names each culprit, not just the first.
                v->show();
            }
        });
        ui::screens().open(viewer, request);
        ui::screens().unscript(viewer);
        // Comparing with an empty list, instead of checking a flag, makes a failure print the
        // names of the controls that closed the window.
        QCOMPARE(closedBy, QStringList());
    }

    void theExportStemIsMadeSafeForAFileName() {
        // Each forbidden character becomes one underscore and blanks stay, so the length is
        // unchanged: the slash, the colon and the quotes turn into "_" one by one, and the quote,
        // asterisk and question mark at the end become "___".
        QCOMPARE(frmView::safeFileName("Form 2/3: \"A\"*?"), QString("Form 2_3_ _A___"));
        // The two dots and the slash are replaced as well, giving three underscores, so a stem
        // cannot lead out of the export folder.
        QCOMPARE(frmView::safeFileName("../up"), QString("___up"));
    }

    // The user's exports: a cancelled file dialog cancels; a failing export ends without a message.
    void theUsersExportsCancelOrEndSilently() {
        auto& m = scripted::recorder();
        const QString xlsx = home() + "/mine.xlsx";
        QFile::remove(xlsx);
        // Handed out one per file dialog, in the order of the clicks below: an empty name is a
        // cancelled dialog, the second is a writable path, and the third lies in a folder that
        // does not exist, so its export cannot succeed. Adding or moving a click means changing
        // this list too.
        m.fileNames << QString() << xlsx << home() + "/no/such/folder/x.rtf";
        ui::screens().script("frmView2", [](QWidget* w) {
            auto* v = static_cast<frmView*>(w);
            child::of<QToolButton>(v, "imgExcel")->click();  // cancelled
            child::of<QToolButton>(v, "imgExcel")->click();
            child::of<QToolButton>(v, "imgRTF")->click();  // fails
        });
        ui::screens().open("frmView2", period(27));
        ui::screens().unscript("frmView2");
        // The file was removed beforehand, so it can only come from the second click.
        QVERIFY(QFile::exists(xlsx));
        // Three clicks but one message: neither the cancelled dialog nor the failed RTF export may
        // add one.
        QCOMPARE(m.shown.size(), 1);
        QCOMPARE(m.shown[0].text, "Report was successfully exported to " + xlsx);
        QCOMPARE(m.shown[0].icon, ui::Icon::Information);
        QCOMPARE(m.shown[0].title, QString("Information"));
    }

    void theListsPrintTheFixturesClaims() {
        // a transmitted claim with no payment
        db::shared().execute("DELETE FROM Medicare.tbMedPayment WHERE IDNum = '240001'");
        QStringList lines = show("frmView2", {{"WhatReport", 28}}).dump;
        QCOMPARE(rowTexts(lines, "240001"),
                 QStringList({"240001", "DELA CRUZ, JUAN SANTOS", "T-100", "03/10/2024", "4,300.00", "3,000.00"}));
        // With a single claim in the list the totals equal that claim's amounts, 4,300.00 and
        // 3,000.00, and the count in brackets is 1. A second claim slipping in would change all
        // three texts.
        QCOMPARE(rowTexts(lines, "GRAND TOTAL"), QStringList({"GRAND TOTAL (1)", "4,300.00", "3,000.00"}));
        // the register of months, by member type
        lines = show("frmView2", {{"WhatReport", 16},
                                  {"StartDate", "03/2024"},
                                  {"EndDate", "03/2024"},
                                  {"MedicType", "1"},
                                  {"Agency", "EMPLOYED PRIVATE"}})
                    .dump;
        QVERIFY(lines.join('\n').contains("EMPLOYED PRIVATE"));
        QCOMPARE(rowTexts(lines, "240001"), QStringList({"240001", "DELA CRUZ, JUAN SANTOS", "01-234", "03/04/2024",
                                                         "8,525.50", "4,300.00", "0.00"}));
        // A month without claims still opens a report and prints its total line, with a count of
        // 0.
        QVERIFY(show("frmView2", {{"WhatReport", 16}, {"StartDate", "04/2024"}, {"MedicType", "1"}})
                    .dump.join('\n')
                    .contains("GRAND TOTAL (0)"));
    }

    void theMembershipReportPrintsItsSummaryBelowTheList() {
        const QStringList lines = show("frmView3", period(6, {{"ReportType", 1}})).dump;
        // Positions grow down the page, so a larger y means further down. The summary is looked
        // for by place as well as by text, since a summary printed above the list would contain
        // the same words.
        QVERIFY(yOf(lines, "SUMMARY BY MEMBERSHIP") > yOf(lines, "DELA CRUZ, JUAN SANTOS"));
        QCOMPARE(rowTexts(lines, "Total EMPLOYED PRIVATE"),
                 QStringList({"Total EMPLOYED PRIVATE (1)", "8,525.50", "4,300.00"}));
    }

    void theLettersPrintTheClaim() {
        // The letter prints the reason and date stored with the claim, so they are written first.
        // The date goes in as a bound value and appears in the letter as 04/05/2024.
        db::shared().execute(
            "UPDATE Medicare.tbMedPatient SET RTHReason = 'INCOMPLETE DOCUMENTS', RTHDate = ? "
            "WHERE IDNum = '240001'",
            {QDateTime(QDate(2024, 4, 5), QTime(0, 0))});
        // Type 1 of report 29 is the return letter; the catalogue rows show types 2 and 0 opening
        // DeniedLetter.rpt instead.
        const QString page =
            show("frmView2", {{"WhatReport", 29}, {"ReportType", 1}, {"IdNum", "240001"}}).dump.join('\n');
        for (const QString& s : {QString("RETURN TO HOSPITAL"), QString("DELA CRUZ, JUAN SANTOS"),
                                 QString("04/05/2024"), QString("INCOMPLETE DOCUMENTS"), CurrentUser().EmployeeName()})
            QVERIFY2(page.contains(s), qPrintable(s));
    }

    void report26PrintsTheSignatoryFromTheFormsDateWhereAllowed_data() {
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<QString>("formsDate");
        QTest::addColumn<bool>("signatory");
        // The claim was admitted on 1 March 2024. The three forms dates around it show that the
        // day itself counts: 03/01/2024 still prints the signatory, 03/02/2024 does not. The last
        // row keeps the early date and takes away only the permission, so the permission alone
        // decides it.
        QTest::newRow("admitted after the date") << "240001" << true << "01/01/2012" << true;
        QTest::newRow("admitted on the date") << "240001" << true << "03/01/2024" << true;
        QTest::newRow("admitted the day before") << "240001" << true << "03/02/2024" << false;
        QTest::newRow("not allowed") << "240001" << false << "01/01/2012" << false;
    }
    void report26PrintsTheSignatoryFromTheFormsDateWhereAllowed() {
        QFETCH(QString, idNum);
        QFETCH(bool, allowed);
        QFETCH(QString, formsDate);
        QFETCH(bool, signatory);
        // Set after init() has stored the defaults and before the viewer opens. The rows share one
        // fixture, but settings() restores both globals before each of them, so no row sees
        // another's values.
        g().IsAllowPart23Signatory = allowed;
        g().FormsImplementationDate = dates::parseDate(formsDate);
        const Shown s = show("frmView2", {{"WhatReport", 26}, {"IdNum", idNum}, {"UserID", "U1"}});
        QCOMPARE(s.failure, QString());
        QVERIFY(s.viewing);
        // Compares presence with the expected flag, so the same line also proves that the pair is
        // absent in the rows that expect no signatory. The name is matched with its small letters,
        // as the report receives it.
        QCOMPARE(s.values.contains("SIGNATORY=dr. ana santos|CAPACITY=MEDICAL DIRECTOR"), signatory);
        QVERIFY(!s.values.contains("USERNAME="));  // at TIRB only
    }
};

// The catalogue itself: each row holds a request and the caption, file and values it must produce.
// A row name starts with the viewer, 2 or 3, then the report number and the variant. `values`
// lists everything given to the report, so a parameter added to or dropped from a viewer has to be
// changed here as well.
void tst_Viewers23::eachNumberOpensItsFileWithItsValuesAndRendersToPdf_data() {
    QTest::addColumn<QString>("viewer");
    QTest::addColumn<QVariantMap>("properties");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("values");
    QTest::addColumn<QString>("subValues");
    // The subreport values default to empty because a single row, "3: 6", gives them.
    const auto row = [](const char* name, const QString& viewer, const QVariantMap& p, const QString& caption,
                        const QString& file, const QString& values, const QString& sub = {}) {
        QTest::newRow(name) << viewer << p << caption << file << values << sub;
    };
    const QString v2 = "frmView2", v3 = "frmView3";
    // The same request serves reports 6, 7 and 9 of the second viewer and report 21 of the third,
    // so that their expected texts show just how the reports differ.
    const QVariantMap unpaid{{"Agency", "ALL"}, {"MedicType", "1"}, {"ReportType", 1}};
    const QString unpaidTail = "|STRUSERID=U1|REPORTTYPE=1|" + kStrDates + "|@STRMEDTYPE=1";
    const QString unpaidHead = "STARTDATE=01/01/2024|ENDDATE=12/31/2024|PREPAREDBY={name}|";
    const QString remitHospital = "|HOSPITALNAME=TEST GENERAL HOSPITAL|HOSPITALADDRESS=1 MAIN ST, CEBU CITY";
    const QString remitPeriod = "STARTDATE=01/01/2024|ENDDATE=12/31/2024|TITLE=";
    // the second viewer
    row("2: 1", v2, {{"WhatReport", 1}}, "New Claim Form 1", "ClaimForm1.rpt", "");
    row("2: 2", v2, {{"WhatReport", 2}}, "Blank New Claim Form 2", "BlankNewClaimForm2.rpt", "");
    row("2: 3", v2, {{"WhatReport", 3}}, "New Claim Part V", "ClaimNewPart5.rpt", "");
    row("2: 4", v2, {{"WhatReport", 4}, {"IdNum", "240001"}}, "Maternity Care Package", "ClaimMaternity.rpt",
        "@IDNUM=240001");
    row("2: 5", v2, period(5, {{"Title", "Unreceived Claims"}}), "Unreceived Claims", "UnreceivedClaims.rpt", kDates);
    // Reports 6 and 7 open the same file and differ in one parameter name: 6 gives @AGENCY, 7
    // gives AGENCY without the sign.
    row("2: 6", v2, period(6, unpaid), "Form1", "UnpaidReport.rpt", unpaidHead + "@AGENCY=ALL" + unpaidTail);
    row("2: 7", v2, period(7, unpaid), "Form1", "UnpaidReport.rpt", unpaidHead + "AGENCY=ALL" + unpaidTail);
    // The choice of file is case sensitive: "ALL" opens UnderPaidReportAll.rpt, while "all" is
    // treated like an agency's name and opens UnderPaidReport.rpt.
    row("2: 8 ALL", v2, period(8, {{"Agency", "ALL"}, {"MedicType", "1"}}), "Form1", "UnderPaidReportAll.rpt",
        "AGENCY=ALL|" + kStrDates + "|@STRMEDTYPE=1");
    row("2: 8 all", v2, period(8, {{"Agency", "all"}, {"MedicType", "1"}}), "Form1", "UnderPaidReport.rpt",
        "AGENCY=all|" + kStrDates + "|@STRMEDTYPE=1");
    row("2: 9", v2, period(9, unpaid), "Form1", "ClaimsInProgress.rpt",
        unpaidHead + "AGENCY=ALL|STRUSERID=U1|" + kStrDates + "|@STRMEDTYPE=1");
    row("2: 10", v2, period(10, {{"Title", "Payment Aging"}}), "Payment Aging", "PaymentAging.rpt",
        kStrDates + "|PREPAREDBY={name}");
    // Types 1 and 2 have files of their own; any other type tried here, 0 when none is given and
    // 3, ends at UnAllocatedPayment.rpt.
    row("2: 11 type 1", v2, period(11, {{"ReportType", 1}, {"Title", "T"}}), "T", "UnPaidByDcrDate.rpt", kDates);
    row("2: 11 type 2", v2, period(11, {{"ReportType", 2}, {"Title", "T"}}), "T", "UnderPaidByDcrDate.rpt", kDates);
    row("2: 11 type 0", v2, period(11, {{"Title", "T"}}), "T", "UnAllocatedPayment.rpt", kDates);
    row("2: 11 type 3", v2, period(11, {{"ReportType", 3}, {"Title", "T"}}), "T", "UnAllocatedPayment.rpt", kDates);
    row("2: 12", v2, period(12), "Monthly PHIC Report", "MonthlyPHICReport.rpt", kDates);
    // The title given goes to the report as TITLE and does not become the caption, unlike in
    // reports 5, 10, 11 and 18.
    row("2: 13", v2,
        {{"WhatReport", 13},
         {"Title", "Transmittal Letter"},
         {"Signatory", "DR. ANA SANTOS"},
         {"OffCap", "MEDICAL DIRECTOR"},
         {"UserID", "U1"}},
        "TRANSMITTAL REPORT", "TransmittalTBDots.rpt",
        "TITLE=Transmittal Letter|SIGNATORY=DR. ANA SANTOS|OFFICIALCAPACITY=MEDICAL DIRECTOR|@STRUSERID=U1");
    row("2: 14", v2, period(14), "MONTHLY SUMMARY REPORT OF PHIC DEDUCTION AND PAYMENT",
        "DeductionAndPaymentSummary.rpt", kDates);
    row("2: 15", v2, {{"WhatReport", 15}, {"ORNumber", "OR-1"}}, "MONTHLY SUMMARY REPORT OF PHIC DEDUCTION AND PAYMENT",
        "PaymentORSummary.rpt", "@ORNUMBER=OR-1");
    row("2: 16", v2,
        {{"WhatReport", 16},
         {"StartDate", "01/2024"},
         {"EndDate", "12/2024"},
         {"MedicType", "1"},
         {"Agency", "EMPLOYED PRIVATE"}},
        "Claims Register Summary", "ClaimsRegisterSummary.rpt",
        "@STARTMONTH=01/2024|@ENDMONTH=12/2024|@MEMBERTYPE=1|TITLE=EMPLOYED PRIVATE|HOSPITALADDRESS=1 MAIN ST, CEBU "
        "CITY");
    row("2: 17", v2, period(17, {{"MedicType", "1"}, {"Agency", "ALL"}}), "Patient List With Tracking Number",
        "CEWSPatientList.rpt", kDates + "|@MEMBERTYPE=1|AGENCY=ALL");
    row("2: 18", v2, period(18, {{"MedicType", "1"}, {"Title", "RUR"}}), "RUR", "RUR.rpt",
        kStrDates + "|@MEMBERTYPE=1");
    row("2: 19 type 2", v2, period(19, {{"strtype", "2"}, {"IdNum", "240001"}}), "RADIOTHERAPY PATIENT LEDGER",
        "MedicHemoReport.rpt", "@IDNUM=240001|@TYPE=2|" + kDates);
    row("2: 19 type 3", v2, period(19, {{"strtype", "3"}, {"IdNum", "240001"}}), "CHEMOTHERAPY PATIENT LEDGER",
        "MedicHemoReport.rpt", "@IDNUM=240001|@TYPE=3|" + kDates);
    // A number other than 2 or 3 is passed on as 1: the request says 7, the report receives
    // @TYPE=1 and the caption is the one for hemodialysis.
    row("2: 19 type 7 is 1", v2, period(19, {{"strtype", "7"}, {"IdNum", "240001"}}), "HEMODIALYSIS PATIENT LEDGER",
        "MedicHemoReport.rpt", "@IDNUM=240001|@TYPE=1|" + kDates);
    row("2: 19 type 1 with blanks", v2, period(19, {{"strtype", " 1 "}, {"IdNum", "240001"}}),
        "HEMODIALYSIS PATIENT LEDGER", "MedicHemoReport.rpt", "@IDNUM=240001|@TYPE=1|" + kDates);
    row("2: 20", v2, period(20), "Professional Fee Collection Report", "PFCollectionPackage.rpt", kDates);
    row("2: 21 type 1", v2, period(21, {{"ReportType", 1}, {"MedicType", "1"}}), "Form1", "AgingReportByYear.rpt",
        "@STRMEMBERTYPE=1|" + kDates);
    // The request holds a period, but without type 1 this report takes the member type only, so no
    // dates are expected.
    row("2: 21 type 0", v2, period(21, {{"MedicType", "1"}}), "Form1", "AgingReportByTransYear.rpt",
        "@STRMEMBERTYPE=1");
    row("2: 22", v2, period(22, {{"MedicType", "1"}}), "Package Overpayment", "BreakDownOverPayment.rpt",
        "@STRMEMBERTYPE=1|" + kStrDates);
    row("2: 23", v2, period(23, {{"MedicType", "1"}}), "Package Payment", "BreakDownPackage.rpt",
        "@STRMEMBERTYPE=1|" + kStrDates);
    row("2: 24", v2, period(24, {{"MedicType", "1"}}), "Receivable Difference on Package",
        "BreakDownDifferenceOnPackage.rpt", "@STRMEMBERTYPE=1|" + kStrDates);
    row("2: 25", v2, period(25, {{"MedicType", "1"}}), "Breakdown of Withholding Tax", "BreakDownWithHoldingTax.rpt",
        "@STRMEMBERTYPE=1|" + kStrDates);
    row("2: 26", v2,
        {{"WhatReport", 26},
         {"IdNum", "240001"},
         {"UserID", "U1"},
         {"PatientName", "DELA CRUZ, JUAN SANTOS"},
         {"TotalDeduction", "4,300.00"},
         {"TotalPF", "3,000.00"}},
        "Form 3 and 4", "Part3And4.rpt",
        "@STRIDNUM=240001|@STRUSERID=U1|PATIENTNAME=DELA CRUZ, JUAN SANTOS|IDNUM=240001|TOTALDEDUCTION=4,300.00|"
        "TOTALPF=3,000.00|SIGNATORY=dr. ana santos|CAPACITY=MEDICAL DIRECTOR");
    row("2: 27", v2, period(27), "No Printed CF2", "NoCF2.rpt", kStrDates);
    row("2: 28", v2, {{"WhatReport", 28}}, "Claims Without Payments", "ClaimsWithoutPayments.rpt", "");
    row("2: 29 type 1", v2, {{"WhatReport", 29}, {"ReportType", 1}, {"IdNum", "240001"}}, "Letter", "RTHLetter.rpt",
        "@STRIDNO=240001|USER={name}");
    row("2: 29 type 2", v2, {{"WhatReport", 29}, {"ReportType", 2}, {"IdNum", "240001"}}, "Letter", "DeniedLetter.rpt",
        "@STRIDNO=240001|USER={name}");
    row("2: 29 type 0", v2, {{"WhatReport", 29}, {"IdNum", "240001"}}, "Letter", "DeniedLetter.rpt",
        "@STRIDNO=240001|USER={name}");
    row("2: 30", v2, {{"WhatReport", 30}}, "Petty Cash Voucher", "PettyCash.rpt",
        "PATIENT=DELA CRUZ, JUAN SANTOS|PAYFOR=REFUND OF OVERPAYMENT|DATENOW=04/02/2024|AMOUNT=1500.25|ENTRY=CASH|"
        "OR_DATE=OR-1 04/01/2024|DATEPRINT=04/03/2024");
    row("2: 31", v2, period(31, {{"UserID", "U1"}}), "Medicare Deductions/Claims Report", "DailyMedicare.rpt",
        "USERID=U1|STARTDATE=01/01/2024|ENDDATE=12/31/2024");
    row("2: 32", v2, period(32, {{"UserID", "U1"}}), "Machine Fee Report", "PaymentSummaryReportForDoctorsHemo.rpt",
        "USERID=U1|STARTDATE=01/01/2024|ENDDATE=12/31/2024");
    row("2: 33", v2, period(33), "List of Refundable Patient", "ReportRefundablePatient.rpt", kDates);
    row("2: 34", v2, period(34), "List of Refundable Patient", "ListofOverpayment.rpt", kDates);
    // Reports 35 and 36 use the types 3 and 4 the opposite way round: 35 prints the remittance for
    // 3 and the list by reference number for 4, while 36 prints the remittance for 4 and the list
    // for 3.
    row("2: 35 type 3", v2, period(35, {{"ReportType", 3}}), "PHILHEALTH REMITTANCE OF DOCTORS",
        "TEST/PhilhealthRemittancePerDoctor.rpt", remitPeriod + "PHILHEALTH REMITTANCE OF DOCTORS" + remitHospital);
    row("2: 35 type 4", v2, {{"WhatReport", 35}, {"ReportType", 4}, {"mvarPackageRefnum", "OR-9"}},
        "List of Doctor Payment Case Rate", "PFCollectionPackage_CaseRate.rpt", "@REFNUM=OR-9");
    row("2: 36 type 4", v2, period(36, {{"ReportType", 4}}), "PHILHEALTH REMITTANCE OF DOCTORS",
        "TEST/ReportPhilhealthVoucherRemittance.rpt", remitPeriod + "PHILHEALTH REMITTANCE OF DOCTORS" + remitHospital);
    row("2: 36 type 3", v2, {{"WhatReport", 36}, {"ReportType", 3}, {"mvarPackageRefnum", "OR-1"}},
        "List of Doctor Payment Case Rate", "ListofOverpayment_byRefnum.rpt", "@REFNUM=OR-1");
    row("2: 37 type 5", v2, period(37, {{"ReportType", 5}}), "PHILHEALTH VOUCHER REMITTANCE -DETAILED",
        "TEST/ReportPhilhealthVoucherRemittance_Detailed.rpt",
        remitPeriod + "PHILHEALTH VOUCHER REMITTANCE -DETAILED" + remitHospital);
    row("2: 37 type 0", v2, period(37), "List of Untransmitted Claims", "UntransmittedClaims.rpt", kDates);
    // The blank forms have their own hospital fields, and the expected name differs from the one
    // in `remitHospital`. An empty value is still given to the report, and appears as a name with
    // nothing after the equals sign.
    const QString acr =
        "ACCREDITNUM=H-0001|HOSPITALNAME=ST. JUDE HOSPITAL|HOSPITALSTREET=|HOSPITALMUNICIPALITY=|"
        "HOSPITAL PROVINCE=";
    row("2: 38 type 1", v2, {{"WhatReport", 38}, {"ReportType", 1}}, "Claim Form 2 (ACR) - Front",
        "BlankNewClaimForm2ACR.rpt", acr);
    row("2: 38 type 2", v2, {{"WhatReport", 38}, {"ReportType", 2}}, "Claim Form 2 (ACR) - Back",
        "Part3And4ACR_Blank.rpt", acr);
    row("2: 38 type 0", v2, period(38), "List of Payment by Date", "MedicarePaymentReportDetails_byDateRange.rpt",
        kDates);
    row("2: 39 type 1", v2, period(39, {{"ReportType", 1}}), "List Of Doctors' PHIC Accreditation License for Expiry",
        "ListOfDoctorsforExpiry.rpt", "@ENDDATE=12/31/2024");
    row("2: 39 type 0", v2, period(39), "List of Payment by Date", "PFCollection_byDateRange.rpt", kDates);
    row("2: 41", v2, {{"WhatReport", 41}, {"StartDate", "01/2024"}, {"EndDate", "12/2024"}},
        "SUMMARY OF PHILHEALTH CLAIMS", "TEST/SummaryOfPhilhealthClaimsYearlyMonthly.rpt",
        "STARTDATE=01/2024|ENDDATE=12/2024|TITLE=SUMMARY OF PHILHEALTH CLAIMS" + remitHospital);
    // the third viewer
    row("3: 1", v3, period(1), "List of Untransmitted Claims", "NotYetTransmittedDirectFiler.rpt", kDates);
    row("3: 2", v3, period(2), "Summary of Credit Memo", "CMReport.rpt", kDates);
    row("3: 3", v3, period(3), "Report Deductions and Paymment List", "ReportDeductionsAndPayment.rpt", kDates);
    row("3: 4", v3, period(4), "Report of PhilHealth Adjustment", "ReportOnAdjustment.rpt", kDates);
    row("3: 5", v3, period(5), "Summary of Patients with Operations", "OR_Report.rpt", kDates);
    row("3: 6", v3, period(6, {{"ReportType", 1}}), "Summary of Patients with Operations", "Membership.rpt",
        kDates + "|@TYPE=1", kDates + "|@TYPE=1");
    row("3: 7", v3, period(7, {{"ReportType", 2}}), "Summary of Patients with Operations", "MembershipDetails.rpt",
        kDates + "|@TYPE=2");
    row("3: 8", v3, period(8, {{"ReportType", 3}}), "Summary of Patients with Operations", "MembershipSumm.rpt",
        kDates + "|@TYPE=3");
    // Reports 9 and 10 give the same caption, file and values.
    row("3: 9", v3, period(9), "Detailed Payment Per APV", "PaymentsPerAPVPosted.rpt", kStrDates);
    row("3: 10", v3, period(10), "Detailed Payment Per APV", "PaymentsPerAPVPosted.rpt", kStrDates);
    row("3: 11", v3, period(11, {{"MedicType", "1"}, {"Agency", "ALL"}}), "UNPAID CLAIMS (NEW FORMAT)", "UnderNEW.rpt",
        kDates + "|@MEDICTYPE=1|AGENCY=ALL");
    // Takes a single day: StartDate is passed on as @PAYMENTDATE and no end date is needed.
    row("3: 12", v3, {{"WhatReport", 12}, {"StartDate", "04/01/2024"}}, "SERVICE PATIENTS", "ServicePatients.rpt",
        "@PAYMENTDATE=04/01/2024");
    row("3: 13", v3, {{"WhatReport", 13}}, "COVER LETTER OF SERVICE PATIENTS", "CoverLetterServicePatient.rpt",
        "DATEHEADING={today}|MSSD=MS. LUZ REYES");
    // One request with everything a waiver can take; the rows add just the type. Types 1 and 2 use
    // the common values, type 3 also prints the session and type 4 the exam name, so the expected
    // texts show which of the extra values each type leaves out.
    const QVariantMap waiver{{"WhatReport", 14},          {"IdNum", "240001"},        {"WaiverType", "CO"},
                             {"isSingleOR", true},        {"AmountVariousOR", 250.5}, {"RefNum", "R-9"},
                             {"TransDate", "03/05/2024"}, {"Session", "2"},           {"ExamNameVarious", "CBC"}};
    const QString waiverHead =
        "DATEHEADING={today}|@STRIDNUM=240001|@WAIVERTYPE=CO|@ISSINGLEOR=true|AMOUNTVARIOUSOR=250.5|";
    row("3: 14 type 1", v3, with(waiver, {{"ReportType", 1}}), "CONFINEMENT WAIVER", "WaiverConfinement.rpt",
        waiverHead + "REFNUM=R-9|TRANSDATE=03/05/2024");
    row("3: 14 type 2", v3, with(waiver, {{"ReportType", 2}}), "CHEMOTHERAPY WAIVER", "WaiverCHEMO.rpt",
        waiverHead + "REFNUM=R-9|TRANSDATE=03/05/2024");
    row("3: 14 type 3", v3, with(waiver, {{"ReportType", 3}}), "CAPD WAIVER", "WaiverCAPD.rpt",
        waiverHead + "REFNUM=R-9|TRANSDATE=03/05/2024|SESSION=2");
    row("3: 14 type 4", v3, with(waiver, {{"ReportType", 4}}), "OPD WAIVER", "WaiverOPD.rpt",
        waiverHead + "EXAMNAMEVARIOUS=CBC|REFNUM=R-9|TRANSDATE=03/05/2024");
    row("3: 15", v3, {{"WhatReport", 15}, {"StartDate", "01/01/2024"}, {"HospNum", "H-77"}}, "PATIENT ACCOUNT",
        "PatientAccount.rpt", "@STARTDATE=01/01/2024|@HOSPNUM=H-77");
    // The request ends on 12/31/2024, yet both @STARTDATE and @ENDDATE are expected as 04/01/2024:
    // the report covers the start day only. The amount 1000.0 is written without decimals.
    row("3: 16", v3,
        {{"WhatReport", 16},
         {"StartDate", "04/01/2024"},
         {"EndDate", "12/31/2024"},
         {"ORNumber", "OR-1"},
         {"MemberType", "1"},
         {"TotalORAmount", 1000.0}},
        "SUMMARY OF PHILHEALTH PAYMENT", "SummaryOfPhilhealthPayment.rpt",
        "@STARTDATE=04/01/2024|@ENDDATE=04/01/2024|@STRORNUMBER=OR-1|@MEMBERTYPE=1|TOTALORAMOUNT=1000");
    // Opens the same two files as report 21 of the second viewer, but there the second file comes
    // with type 0 and here with type 2.
    row("3: 17 type 1", v3, period(17, {{"ReportType", 1}, {"MemberType", "1"}}), "frmView", "AgingReportByYear.rpt",
        "@STRMEMBERTYPE=1|" + kDates);
    row("3: 17 type 2", v3, period(17, {{"ReportType", 2}, {"MemberType", "1"}}), "frmView",
        "AgingReportByTransYear.rpt", "@STRMEMBERTYPE=1");
    // The blanks around the claim number are removed before it is given to the report. The user's
    // name is expected in capitals here, not as in the reports that print PREPAREDBY.
    row("3: 18", v3, {{"WhatReport", 18}, {"IdNum", " 240001 "}}, "Credit Memo", "CMFormNew.rpt",
        "@IDNUM=240001|USERNAME={NAME}|CATEGORY={category}");
    row("3: 19", v3, {{"WhatReport", 19}}, "Blank New Claim Form 2 Hemo", "BlankNewClaimForm2ForHemo.rpt", "");
    row("3: 20", v3, period(20, {{"PatientType", "1"}}), "Availments per Patient Type",
        "ListOfPatientsPerAvailment.rpt", kDates + "|@TYPE=1");
    // The same file and values as report 6 of the second viewer; only the caption differs, each
    // viewer keeping its own default.
    row("3: 21", v3, period(21, unpaid), "frmView", "UnpaidReport.rpt", unpaidHead + "@AGENCY=ALL" + unpaidTail);
}

PHIC_TEST(tst_Viewers23)
#include "tst_Viewers23.moc"
