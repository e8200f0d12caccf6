// The report viewer frame: opening by number, failures, values of one opening, printing, the More
// panel and its exports, the export offer and the print log.
#include "Child.h"
#include "Connection.h"
#include "Fixture.h"
#include "Globals.h"
#include "PrintingFixture.h"
#include "Report.h"
#include "ReportViewer.h"
#include "Scripted.h"
#include "TestMain.h"
#include "frmView.h"

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QMetaProperty>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace printingfixture;

namespace {
// Number 1 is the one report opened here without registering a case for it first. The claim and
// user match what init passes to prepareCharges, so the report has rows to show.
const QVariantMap report1{{"WhatReport", 1}, {"IdNum", "240001"}, {"UserID", "U1"}};

/// A case that opens the statement file under a caption, for numbers whose own cases come later.
void useStatementFor(int number, const QString& caption) {
    // The lambda captures the caption by value because the case is stored and runs later, when a
    // view is opened, after this function has returned. Inside it the file is opened first, since
    // FillParameters works on the report that mainReport() then points to.
    const frmView::Case c = [caption](frmView& v) {
        v.setWindowTitle(caption);
        v.OpenReportFile("Charges.rpt");
        frmView::FillParameters(*v.mainReport(), {{"@STRIDNUM", v.get_IdNum()}, {"@STRUSERID", v.get_UserID()}});
    };
    // Numbers 65 to 72 and those from 74 up are registered through setNumberCase, the rest through
    // setLoadCase. So 5, 24 and 58 become load cases, while 85, 90 and 93 become number cases; 73
    // falls on the load side.
    if ((number >= 65 && number <= 72) || number >= 74)
        frmView::setNumberCase(number, c);
    else
        frmView::setLoadCase(number, c);
}

/// Records, at each question, whether the viewer already showed its report.
class QuestionWatch : public scripted::Messages {
public:
    // The viewer's state is read before the call goes on to the scripted base, which supplies the
    // queued answer. The list therefore holds one entry per question, and stays empty when nothing
    // was asked.
    bool ask(const QString& text, const QString& title, ui::Icon icon) override {
        auto* view = static_cast<frmView*>(ui::screens().screen("frmView"));
        viewingWhenAsked << viewerOf(view)->isViewing();
        return scripted::Messages::ask(text, title, icon);
    }
    QList<bool> viewingWhenAsked;
};
}  // namespace

// Most tests open the window through openView and hand it a callback that looks at the window
// while it is open. The callbacks copy what they see into local variables and the checks follow
// after openView returns, because a failed QVERIFY inside a lambda leaves only the lambda and the
// test would carry on.
class tst_frmView : public QObject {
    Q_OBJECT
    PrintRecorder* printer_ = nullptr;

private slots:
    // Runs before each test and each data row, so printer_ always points at the recorder of the
    // current run and the claim and its charges are set up afresh.
    void init() {
        printer_ = &start();
        inpatientClaim();
        prepareCharges("240001", "U1");
    }
    void cleanup() {
        // Cases outlive the test that sets them, so every number registered by a test must be
        // listed here or it would still be in force for the next one. Number 50 is missing because
        // its test removes the case itself.
        for (int n : {2, 5, 6, 24, 40, 58, 85, 90, 93}) frmView::removeCase(n);
    }

    void aNumberWithoutACaseShowsTheFailureThenAnEmptyWindow_data() {
        QTest::addColumn<int>("number");
        QTest::newRow("0") << 0;
        QTest::newRow("97") << 97;
        QTest::newRow("-1") << -1;
        QTest::newRow("load case not built") << 50;  // every number of the load has a case: this one is taken away
        // Unlike the rows above, this number is expected to fail with nothing taken away, and with
        // the same message and empty window.
        QTest::newRow("by number, a variant that does nothing") << 83;
    }
    void aNumberWithoutACaseShowsTheFailureThenAnEmptyWindow() {
        QFETCH(int, number);
        openView(report1);  // an earlier opening's caption and report do not stay
        // An empty function stands in for the case of 50. It is set only after the first opening
        // and removed before the first check, since a failing check returns at once and would
        // leave 50 without its case for later tests.
        if (number == 50) frmView::setLoadCase(50, {});
        bool shown = false, empty = false;
        QString caption;
        openView({{"WhatReport", number}}, [&](frmView* v) {
            shown = v->isVisible();
            caption = v->windowTitle();
            empty = !viewerOf(v)->isViewing() && !viewerOf(v)->reportSource();
        });
        if (number == 50) frmView::removeCase(50);
        // after the failure the window shows, empty, under its design caption
        QVERIFY(shown);
        QCOMPARE(caption, QString("Form1"));
        QVERIFY(empty);
        const auto& shownMessages = scripted::recorder().shown;
        // The size is checked before the element is read, and it also shows that the failure is
        // reported once only.
        QCOMPARE(shownMessages.size(), 1);
        QCOMPARE(shownMessages[0].text, QString("There is no report to show."));
        QCOMPARE(shownMessages[0].title, QString());
        QCOMPARE(shownMessages[0].icon, ui::Icon::None);
    }

    void aMissingReportFileStopsTheLoadUnderTheCasesCaption() {
        QFile::remove(home() + "/Reports/ChargesSummary.rpt");
        QString caption;
        bool empty = false;
        openView(report1, [&](frmView* v) {
            // The caption is copied only if the window is visible, so the comparison below fails
            // both for a wrong caption and for a window that never showed.
            if (v->isVisible()) caption = v->windowTitle();
            empty = !viewerOf(v)->isViewing();
        });
        // the window shows, empty, under the caption the case had set
        QCOMPARE(caption, QString("Statement of Accounts"));
        QVERIFY(empty);
        QCOMPARE(scripted::recorder().shown.size(), 1);
        QVERIFY(scripted::recorder().shown[0].text.contains("ChargesSummary.rpt"));
        QVERIFY(printer_->printed.isEmpty());
    }

    // Works on the registered screen without opening it, so the values read here are those the
    // view holds before any report is loaded.
    void propertiesHaveTheirTypes() {
        auto* v = static_cast<frmView*>(ui::screens().screen("frmView"));
        const QMetaObject* mo = v->metaObject();
        const QList<QPair<const char*, QMetaType::Type>> types{
            {"WhatReport", QMetaType::Short},   {"ReportType", QMetaType::Short},
            {"IdNum", QMetaType::QString},      {"Direct", QMetaType::Bool},
            {"BenefitDrug", QMetaType::Double}, {"CaptionName", QMetaType::QVariant},
            {"iswHB", QMetaType::QString},      {"YearNumber", QMetaType::Short},
            {"strtype", QMetaType::QString},    {"PaymentRegisterByDate", QMetaType::Bool}};
        for (const auto& [name, type] : types) {
            const int i = mo->indexOfProperty(name);
            QVERIFY2(i >= 0, name);
            QCOMPARE(mo->property(i).metaType().id(), int(type));
        }
        // propertyCount includes the properties inherited from the base classes and propertyOffset
        // is the index of the first one frmView declares, so the difference counts its own. Adding
        // or removing a property means changing this number.
        QCOMPARE(mo->propertyCount() - frmView::staticMetaObject.propertyOffset(), 70);
        // CaptionName is a QVariant, so it takes an int as it is and still reads back as text.
        v->setProperty("CaptionName", 5);
        QCOMPARE(v->property("CaptionName").toString(), QString("5"));
        QCOMPARE(v->property("iswHB").toString(), QString("0"));
        v->setProperty("iswHB", "1");
        QCOMPARE(v->property("iswHB").toString(), QString("1"));
    }

    void valuesNotGivenInThisOpeningAreEmpty() {
        bool printedAtOnce = false;
        openView({{"WhatReport", 1},
                  {"IdNum", "240001"},
                  {"UserID", "U1"},
                  {"Direct", true},
                  {"ReportType", 4},
                  {"Title", "LEFT OVER"}},
                 [&](frmView* v) { printedAtOnce = viewerOf(v)->isViewing() && printer_->printed.size() == 1; });
        // Direct views and prints during the load, and the window still opens
        QVERIFY(printedAtOnce);
        // the next caller gives only the claim: nothing of the earlier opening reaches its report
        frmView* v = openView(report1);
        // The count is still the 1 from the first opening. Had Direct stayed true, this second
        // opening would have printed too and made it 2.
        QCOMPARE(printer_->printed.size(), 1);
        QCOMPARE(v->property("Direct").toBool(), false);
        QCOMPARE(v->property("ReportType").toInt(), 0);
        QCOMPARE(v->property("Title").toString(), QString());
        QCOMPARE(v->property("IdNum").toString(), QString("240001"));
        // nor does a value the load itself wrote (a ledger's sub-type)
        const frmView::Case ledger = [](frmView& view) {
            view.set_strtype("3");
            view.OpenReportFile("Charges.rpt");
        };
        frmView::setLoadCase(40, ledger);
        QCOMPARE(openView({{"WhatReport", 40}})->property("strtype").toString(), QString("3"));
        QCOMPARE(openView(report1)->property("strtype").toString(), QString());
    }

    void printAndThePanelsPrint() {
        // openAfterPrint starts as true, the value that fails, so the test cannot pass if the
        // callback never ran. The panel's print leaves the window open, while cmdPrint prints and
        // closes it.
        bool panelShown = false, panelHidden = false, openAfterPanelPrint = false, openAfterPrint = true;
        openView(report1, [&](frmView* v) {
            QVERIFY(!child::of<QFrame>(v, "pctMore")->isVisible());
            QTest::mouseClick(child::of<QPushButton>(v, "cmdMore"), Qt::LeftButton);
            panelShown = child::of<QFrame>(v, "pctMore")->isVisible();
            QTest::mouseClick(child::of<QToolButton>(v, "imgPrint"), Qt::LeftButton);
            openAfterPanelPrint = v->isVisible() && printer_->printed.size() == 1;
            QTest::mouseClick(child::of<QPushButton>(v, "cmdMore"), Qt::LeftButton);
            panelHidden = !child::of<QFrame>(v, "pctMore")->isVisible();
            QTest::mouseClick(child::of<QPushButton>(v, "cmdPrint"), Qt::LeftButton);
            openAfterPrint = v->isVisible();
        });
        QVERIFY(panelShown);
        QVERIFY(panelHidden);
        QVERIFY(openAfterPanelPrint);
        QVERIFY(!openAfterPrint);
        QCOMPARE(printer_->printed, QStringList({"Statement of Accounts", "Statement of Accounts"}));
    }

    // The More panel belongs to the report it was opened over: the next report in the window starts with
    // it closed. Its captions answer a click as their pictures do.
    void theMorePanelClosesOnTheNextReportAndItsCaptionsRespond() {
        const QString xlsx = home() + "/by-caption.xlsx";
        QFile::remove(xlsx);
        // The queued name answers the file question of the export. The file is removed beforehand,
        // so finding it at the end proves that this run wrote it.
        scripted::recorder().fileNames << xlsx;
        bool panelShown = false, closedOnNext = false;
        openView(report1, [&](frmView* v) {
            QTest::mouseClick(child::of<QPushButton>(v, "cmdMore"), Qt::LeftButton);
            panelShown = child::of<QFrame>(v, "pctMore")->isVisible();
            // Between them the two captions must give one print and one export, which is what the
            // single printed title and the xlsx file show below.
            QTest::mouseClick(child::of<QLabel>(v, "Label1"), Qt::LeftButton);
            QTest::mouseClick(child::of<QLabel>(v, "Label2"), Qt::LeftButton);
        });
        openView(report1,
                 [&](frmView* v) { closedOnNext = v->isVisible() && !child::of<QFrame>(v, "pctMore")->isVisible(); });
        QVERIFY(panelShown);
        QVERIFY(closedOnNext);
        QCOMPARE(printer_->printed, QStringList({"Statement of Accounts"}));
        QVERIFY(QFile::exists(xlsx));
    }

    void theMorePanelExportsToExcelAndRtf() {
        const QString xlsx = home() + "/chosen.xlsx", rtf = home() + "/chosen.rtf";
        QFile::remove(xlsx);
        QFile::remove(rtf);
        auto& m = scripted::recorder();
        // One name is used up per export click, so the order must follow the clicks: the Excel
        // file, the RTF file, an empty name for a cancelled choice, and a path in a folder that
        // does not exist.
        m.fileNames << xlsx << rtf << QString() << home() + "/no/such/folder/x.rtf";
        openView(report1, [&](frmView* v) {
            QTest::mouseClick(child::of<QPushButton>(v, "cmdMore"), Qt::LeftButton);
            QTest::mouseClick(child::of<QToolButton>(v, "imgExcel"), Qt::LeftButton);
            QTest::mouseClick(child::of<QToolButton>(v, "imgRTF"), Qt::LeftButton);
            QTest::mouseClick(child::of<QToolButton>(v, "imgRTF"), Qt::LeftButton);  // cancelled
            QTest::mouseClick(child::of<QToolButton>(v, "imgRTF"), Qt::LeftButton);  // fails
        });
        QVERIFY(QFile::exists(xlsx));
        QVERIFY(QFile::exists(rtf));
        // Four exports were tried but only two messages are expected: neither the cancelled one
        // nor the failed one says that the report was exported.
        QCOMPARE(m.texts(), QStringList({"Report was successfully exported to " + xlsx,
                                         "Report was successfully exported to " + rtf}));
        QCOMPARE(m.shown[0].title, QString("Information"));
        QCOMPARE(m.shown[0].icon, ui::Icon::Information);
        QFile f(rtf);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().contains("16,525.50"));
    }

    void theExportOfferComesBeforeTheReport_data() {
        QTest::addColumn<QString>("client");
        QTest::addColumn<int>("reportType");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<bool>("asked");
        QTest::newRow("TANOK, type 4, No") << "TANOK" << 4 << false << true;
        QTest::newRow("TANOK, type 4, Yes") << "TANOK" << 4 << true << true;
        // The two rows that expect no question still queue a Yes. If the offer came up by mistake,
        // it would be accepted and the file would appear, so more than one check would fail.
        QTest::newRow("TANOK, type 3") << "TANOK" << 3 << true << false;
        QTest::newRow("other client") << "ZUH" << 4 << true << false;
    }
    void theExportOfferComesBeforeTheReport() {
        QFETCH(QString, client);
        QFETCH(int, reportType);
        QFETCH(bool, answer);
        QFETCH(bool, asked);
        g().ClientName = client;
        useStatementFor(5, "UnPaid Report");
        QuestionWatch watch;
        // watch is a local object, so it must not stay registered after this function. That is why
        // scripted::install() runs straight after the opening and before the first check, which
        // could return early.
        ui::setMessageService(&watch);
        watch.answers << answer;
        // The export asks for no file name: it builds one from the caption and the current date,
        // with two digits each for month and day and four for the year, in the home folder.
        const QString file =
            QDir(home()).filePath("UnPaid Report" + QDate::currentDate().toString("MMddyyyy") + ".xlsx");
        QFile::remove(file);
        bool viewing = false;
        openView({{"WhatReport", 5}, {"ReportType", reportType}, {"IdNum", "240001"}, {"UserID", "U1"}},
                 [&](frmView* v) { viewing = viewerOf(v)->isViewing(); });
        scripted::install();
        QVERIFY(viewing);
        // The single false means that the question came while the viewer was still empty, and
        // viewing being true shows that the report followed whatever the answer was.
        QCOMPARE(watch.viewingWhenAsked, asked ? QList<bool>{false} : QList<bool>{});
        if (asked) {
            QCOMPARE(watch.asked[0].text, QString("Do you wish to export the report?"));
            QCOMPARE(watch.asked[0].title, QString("Export Report to Disk"));
        }
        QCOMPARE(QFile::exists(file), asked && answer);
        QCOMPARE(watch.texts(),
                 asked && answer ? QStringList{"Report was successfully exported to " + QDir::toNativeSeparators(file)}
                                 : QStringList{});
    }

    void theExportOfferOfZuhsPaymentRegister() {
        g().ClientName = "ZUH";
        useStatementFor(24, "Payment Register");
        auto& m = scripted::recorder();
        // Two answers are queued although one question is expected. The first opening, without
        // PaymentRegisterByDate, must ask nothing, and the flag alone brings up the offer in the
        // second.
        m.answers << false << false;
        openView({{"WhatReport", 24}, {"IdNum", "240001"}, {"UserID", "U1"}});
        QVERIFY(m.asked.isEmpty());
        openView({{"WhatReport", 24}, {"PaymentRegisterByDate", true}, {"IdNum", "240001"}, {"UserID", "U1"}});
        QCOMPARE(m.asked.size(), 1);
    }

    void aSubreportInSlot4TakesItsOwnParametersAndTheCasesDatabase() {
        fixture::insert("REPORTS.rpt_Charges", {{"IDNum", "X"}, {"UserID", "U9"}, {"Description", "ninth user's row"}});
        // The parameter is declared as " @User " but filled in as "@USER" and used as {?@USER}, so
        // the names have to match regardless of case and surrounding spaces.
        writeReport("SlotPart.rpt", R"({"parameters": [" @User "],
          "data": {"query": "SELECT Description FROM {db}.rpt_Charges WHERE UserID = {?@USER}"},
          "detail": {"height": 12, "elements": [{"type": "field", "x": 0, "y": 0, "w": 200, "h": 12, "field": "Description"}]}})");
        writeReport("SlotMain.rpt", R"({"parameters": ["@User"], "subreports": {"Part.rpt": "SlotPart.rpt"},
          "data": {"query": "SELECT Description FROM {db}.rpt_Charges WHERE UserID = {?@USER} ORDER BY EntryID"},
          "detail": {"height": 12, "elements": [{"type": "field", "x": 0, "y": 0, "w": 200, "h": 12, "field": "Description"}]},
          "reportFooter": {"height": 12, "elements": [{"type": "subreport", "x": 0, "y": 0, "name": "Part.rpt"}]}})");
        frmView::setLoadCase(6, [](frmView& v) {
            v.setWindowTitle("Slots");
            v.OpenReportFile("SlotMain.rpt");
            frmView::FillParameters(*v.mainReport(), {{"@USER", "U1"}});
            // The subreport is opened by the name the main report maps to its file, with U9 where
            // the main report has U1. The database is set last, so it has to reach the slot
            // already loaded as well as the main report.
            v.OpenSubreport(4, "Part.rpt", {{"@USER", "U9"}});
            v.SetDatabaseName("REPORTS");
        });
        QStringList texts;
        QString slot4Database;
        bool otherSlotsEmpty = false;
        openView({{"WhatReport", 6}}, [&](frmView* v) {
            texts = viewerOf(v)->document()->texts(1);
            slot4Database = v->subreportSlot(4)->database();
            otherSlotsEmpty = !v->subreportSlot(1) && !v->subreportSlot(7);
        });
        QVERIFY(scripted::recorder().shown.isEmpty());
        // If the subreport had taken the main report's U1, it would repeat the six rows and give
        // 12 texts instead of 6 + 1 = 7. It sits in the report footer, so its row comes last.
        QCOMPARE(texts.size(), 7);  // the six work rows of U1, then the subreport's own row
        QCOMPARE(texts.last(), QString("ninth user's row"));
        QCOMPARE(slot4Database, QString("REPORTS"));
        QVERIFY(otherSlotsEmpty);
    }

    void thePrintLogWritesTheRemarkOfTheTable_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("reportType");
        QTest::addColumn<QString>("remark");
        QTest::newRow("2") << 2 << 0 << "Print Claim Form 1";
        // Number 2 gives the same remark for types 0 and 9, so the type plays no part there. For
        // 58 it decides: type 1 has a remark and type 3 has none. An empty remark here means that
        // no log row may be written.
        QTest::newRow("2, any type") << 2 << 9 << "Print Claim Form 1";
        QTest::newRow("58/1") << 58 << 1 << "Print SOA Complete Version 1";
        QTest::newRow("58/3") << 58 << 3 << "";
        QTest::newRow("85/2") << 85 << 2 << "Print Claim Signature Form - Complete";
        QTest::newRow("90/3") << 90 << 3 << "Print Claim Form 4 Course in the Ward";
        QTest::newRow("93") << 93 << 0 << "Print Patient's Logs";
        QTest::newRow("1") << 1 << 0 << "";
    }
    void thePrintLogWritesTheRemarkOfTheTable() {
        QFETCH(int, number);
        QFETCH(int, reportType);
        QFETCH(QString, remark);
        if (number != 1) useStatementFor(number, "Logged");
        // The claim number is passed with a space on each side, and the log row must hold it
        // trimmed, as "240001".
        openView({{"WhatReport", number}, {"ReportType", reportType}, {"IdNum", " 240001 "}, {"UserID", "U1"}},
                 [](frmView* v) {
                     QTest::mouseClick(child::of<QPushButton>(v, "cmdMore"), Qt::LeftButton);
                     QTest::mouseClick(child::of<QToolButton>(v, "imgPrint"), Qt::LeftButton);
                 });
        // The print goes through in every row, with or without a remark to log.
        QCOMPARE(printer_->printed.size(), 1);
        // The query has no filter, so the row counts below hold only if the log table is empty
        // when the view is opened.
        const db::Recordset rs =
            db::shared().query("SELECT UserID, Remarks, LoginPeriod, IDNum FROM Medicare.tbMedLogs");
        if (remark.isEmpty()) {
            QCOMPARE(rs.rowCount(), 0);
            return;
        }
        QCOMPARE(rs.rowCount(), 1);
        QCOMPARE(rs.text("UserID"), QString("U1"));
        QCOMPARE(rs.text("Remarks"), remark);
        QCOMPARE(rs.text("IDNum"), QString("240001"));
        QVERIFY(rs.dateTime("LoginPeriod").isValid());
        // The lookup is also called directly, so the row written by the print and the remark it
        // returns must agree.
        QCOMPARE(frmView::printLogRemark(number, reportType), remark);
    }
};

PHIC_TEST(tst_frmView)
#include "tst_frmView.moc"
