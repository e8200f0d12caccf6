// The menu commands that open another screen: the plain ones, Individual Tagging, Returned to Hospital,
// the case-rate checklist, User Setting with its rights check and the rights it applies, the
// patient-results viewer, the printer set-up and the end of the program.
#include "Child.h"
#include "CommandsFixture.h"
#include "Components.h"
#include "Connection.h"
#include "Fixture.h"
#include "Globals.h"
#include "ListGrid.h"
#include "Lookup.h"
#include "MainCommands.h"
#include "MainFixture.h"
#include "MasterfilesScreens.h"
#include "PrintService.h"
#include "Scripted.h"
#include "Startup.h"
#include "TestMain.h"
#include "UserSetting.h"
#include "frmMedicare.h"
#include "frmUserSetting.h"

#include <QAction>
#include <QPrintDialog>
#include <QPushButton>
#include <QSqlDatabase>
#include <QTabWidget>
#include <QTest>

namespace {
// The screen's controls, found by their object names.
QPushButton* cmdSave(const QObject* w) { return child::of<QPushButton>(w, "cmdSave"); }
ListGrid* grdUsers(const QObject* w) { return child::of<ListGrid>(w, "grdUsers"); }
ListGrid* gridFile(const QObject* w) { return child::of<ListGrid>(w, "gridFile"); }
}  // namespace

using namespace commands;

// The tests share one pattern: build the window, put a row on one of its lists, run a menu item by
// its object name, then compare what the screen host, the message recorder or the globals hold.
// QCOMPARE and QVERIFY leave the function on failure, so later lines may rely on earlier checks.
class tst_CommandsScreens : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and again before each data row, so no row sees
    // the requests, messages or rights of the one before.
    void init() { fixture::resetProgram(); }

    // Each row gives a menu item, the one screen it must ask for and the whole property map that
    // request must carry. The map is compared for equality, so an extra property fails a row just
    // as a lost one does.
    void itemsThatOpenAScreen_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QVariantMap>("properties");
        // An empty map is an expectation too: the screen must be requested with no properties at
        // all.
        const QVariantMap none;
        QTest::newRow("Form 1 Cancellation") << "mnuF1Cancellation"
                                             << "frmCancellation" << none;
        // This item and "View Transmitted Claims" below ask for the same screen; ViewType,
        // "Tagging" here and "View" there, is what tells them apart.
        QTest::newRow("By Batch") << "mnuPHICBatchReceived"
                                  << "frmViewTransmittal" << QVariantMap{{"ViewType", "Tagging"}};
        QTest::newRow("Purging") << "mnuPurging"
                                 << "frmPurging" << none;
        // Members and employers are deleted through one screen: DeleteType is true for the member
        // and false for the employer, so swapping the two flags would open the wrong mode without
        // changing the screen's name.
        QTest::newRow("Delete Member") << "mnuDeleteMember"
                                       << "frmDeleteMember" << QVariantMap{{"DeleteType", true}};
        QTest::newRow("Delete Employer") << "mnuDeleteEmployer"
                                         << "frmDeleteMember" << QVariantMap{{"DeleteType", false}};
        QTest::newRow("Over Payment Entry") << "mnuPettyCashVoucher"
                                            << "frmPettyCash" << none;
        QTest::newRow("Computed Claims Only") << "mnuBatchPrinting"
                                              << "frmContinuousPrint" << none;
        QTest::newRow("With Form 2") << "mnuReprintP34"
                                     << "frmFiledClaimsPrint" << none;
        QTest::newRow("Batch Update Claims for Denial") << "mnuBatchUpdate"
                                                        << "frmBatchUpdateDeniedClaims" << none;
        QTest::newRow("View Transmitted Claims") << "mnuTransmittedClaims"
                                                 << "frmViewTransmittal" << QVariantMap{{"ViewType", "View"}};
        QTest::newRow("Previous Member Availment") << "mnuPreviousMemberAvailment"
                                                   << "frmMemberAccount" << none;
        QTest::newRow("Previous Patient Availment") << "mnuPreviousPatientAvailment"
                                                    << "frmPatientAccount" << none;
        QTest::newRow("PhilHealth Receivable")
            << "mnuPHICReceivable"
            << "frmReport" << QVariantMap{{"DescriptionType", 149}, {"ReportType", 9}};
        QTest::newRow("Transmittal Report") << "mnuTransmittalReport"
                                            << "frmTransmittalReport" << none;
        QTest::newRow("TB-DOTS Transmittal Report") << "mnuTBDotsTransmittalReport"
                                                    << "frmTransmittalTBDots" << none;
        QTest::newRow("Mandatory Monthly Report") << "mnuMMHR"
                                                  << "frmMandatory" << none;
        QTest::newRow("Case Rates") << "mnuBuildCaseRate"
                                    << "frmBuildCaseRate" << none;
        QTest::newRow("Classification") << "mnuBuildFilesClassification"
                                        << "frmBuildFiles" << none;
        QTest::newRow("Logs") << "mnuBuildFileLogs"
                              << "frmBuildFileLogs" << none;
        QTest::newRow("PHIC Accreditation of Doctor") << "mnuBuildFilePHICDoc"
                                                      << "frmBuildFilePHICDoc" << none;
        QTest::newRow("Signatories") << "mnuSignatories"
                                     << "frmSignatory" << none;
        QTest::newRow("Compensable Medicine") << "mnuCompenseMed"
                                              << "frmVwCompenseMed" << none;
        QTest::newRow("Search Logs") << "mnuSearchLogs"
                                     << "frmSearchLogs" << none;
        QTest::newRow("Hospital Information") << "mnuHospitalInfo"
                                              << "frmHospInfo" << none;
        QTest::newRow("Recompute Patient") << "mnuRecompute"
                                           << "frmRecompute" << none;
        QTest::newRow("Reports And Logbooks") << "mnuReportAndLogBooks"
                                              << "frmReportList" << none;
        // The one row that must also leave an audit entry; the test body singles it out by its
        // item name.
        QTest::newRow("Batch Payment Entry") << "mnuBatchPayment"
                                             << "frmPaymentBatchEntry" << none;
    }
    // Runs once for each row of the table above, with a new window each time.
    void itemsThatOpenAScreen() {
        QFETCH(QString, item);
        QFETCH(QString, screen);
        QFETCH(QVariantMap, properties);
        frmMedicare* w = mainfixture::window();
        run(w, qPrintable(item));
        QCOMPARE(requested(), QStringList{screen});
        QCOMPARE(lastRequest(screen), properties);
        // Index 0 is read only after the check above has found exactly one requested screen.
        QCOMPARE(ui::screens().requests()[0].modality, ui::Modality::Modal);
        // Checked in both directions: batch payment writes exactly one audit row, and the other
        // items must write none.
        QCOMPARE(auditRows(), item == "mnuBatchPayment" ? QStringList{"Open Batch Payment Entry|"} : QStringList());
    }

    // With isAllowBuildFileNew set to 1 the command that gives frmBuildFiles in the table above
    // asks for frmBuildFilesNew instead.
    void classificationFollowsTheSwitch() {
        frmMedicare* w = mainfixture::window("TEST", {{"isAllowBuildFileNew", 1}});
        run(w, "mnuBuildFilesClassification");
        QCOMPARE(requested(), QStringList{"frmBuildFilesNew"});
    }

    // The claim is taken from the fifth cell of the list on page 4 and handed on as it stands: the
    // leading blank of " 2012000001" must survive into IdNum.
    void individualTaggingTakesThePostedClaim() {
        frmMedicare* w = mainfixture::window();
        page(w, 4, {{"A", "", "", "", " 2012000001"}});
        // Another tab is brought to the front before the command runs, which shows that it reads
        // the list of page 4 whichever page is current.
        child::of<QTabWidget>(w, "ssTabMed")->setCurrentIndex(0);
        // Drops what setting up the page and changing the tab may have requested, so that the
        // check sees the command's own request.
        ui::screens().clearRequests();
        run(w, "mnuPHICReceived");
        QCOMPARE(lastRequest("frmPHICReceived"), (QVariantMap{{"IdNum", " 2012000001"}}));
        // A row without a claim number must request nothing. The check for an empty list counts on
        // the first run's request having been cleared by the helpers, as the test does not clear
        // it here.
        page(w, 4, {{"", "", "", "", ""}});
        run(w, "mnuPHICReceived");
        QVERIFY(ui::screens().requests().isEmpty());
    }

    // The two posted claims differ in TransDate: 2012000001 is stored without one and is refused,
    // 2012000002 has 1 February 2012 and opens the screen.
    void returnedToHospital() {
        mainfixture::posted("2012000001");
        mainfixture::posted("2012000002", {{"TransDate", QDateTime(QDate(2012, 2, 1), QTime(0, 0))}});
        frmMedicare* w = mainfixture::window();
        page(w, 0, {{"A", "", "", "", "2012000002"}});  // not on this list
        run(w, "mnuRTHClaims");
        // On page 3 the claim number stands in the second cell, on pages 0 and 4 in the fifth. The
        // trailing blank must not keep the command from finding the stored claim.
        page(w, 3, {{"A", "2012000001 "}});
        run(w, "mnuRTHClaims");
        QVERIFY(ui::screens().requests().isEmpty());
        // After two runs a single text is expected, the one for the claim without a TransDate.
        QCOMPARE(scripted::recorder().texts(), QStringList{"Patient claim was not yet transmitted!"});
        QCOMPARE(scripted::recorder().shown[0].icon, ui::Icon::None);
        QCOMPARE(scripted::recorder().shown[0].title, QString());
        // The blank after the number goes through to IdNum unchanged, so a trim added in the
        // command would fail here.
        page(w, 4, {{"A", "", "", "", "2012000002 "}});
        run(w, "mnuRTHClaims");
        QCOMPARE(lastRequest("frmDeferredClaims"), (QVariantMap{{"IdNum", "2012000002 "}}));
    }

    void caseRateChecklistAndRelativeValueScale() {
        ui::screens().registerScreen("frmLookUp", [] {
            auto* s = new StandIn;
            for (const char* name : {"cmdOptions_0", "cmdOptions_1"})
                (new QPushButton("Options", s))->setObjectName(name);
            return s;
        });
        ui::screens().registerScreen("frmRVS", [] {
            auto* s = new StandIn;
            (new QPushButton("OK", s))->setObjectName("cmdOK");
            return s;
        });
        frmMedicare* w = mainfixture::window();
        run(w, "mnuCaseRateChecklist");
        run(w, "mnuRUV");
        QCOMPARE(lastRequest("frmLookUp"), (QVariantMap{{"strCase", "5"}}));
        QWidget* lookUp = ui::screens().screen("frmLookUp");
        // isHidden() tells that the button itself was hidden; isVisible() would also be false
        // merely because its window is not on display.
        QVERIFY(lookUp->findChild<QPushButton*>("cmdOptions_1")->isHidden());
        QCOMPARE(lookUp->findChild<QPushButton*>("cmdOptions_0")->text(), QString("Close"));
        // At 15 twips to the pixel, 13080 / 15 = 872.
        QCOMPARE(lookUp->width(), 872);  // 13080 twips
        QVERIFY(ui::screens().screen("frmRVS")->findChild<QPushButton*>("cmdOK")->isHidden());
    }

    // For TUVO and RAVO the password dialog decides and the rights do not: TUVO holds both and is
    // refused, RAVO holds neither and gets in. For TEST the rights decide. Its password column is
    // set against the expected result, true in the refused rows and false in the accepted one, so
    // a command that asked for the password would be noticed.
    void userSettingChecksTheRights_data() {
        QTest::addColumn<QString>("client");
        QTest::addColumn<QString>("right1");
        QTest::addColumn<QString>("right2");
        QTest::addColumn<bool>("password");  // what the password dialog answers
        QTest::addColumn<QStringList>("screens");
        QTest::addColumn<QString>("message");
        QTest::newRow("TUVO refused") << "TUVO"
                                      << "A"
                                      << "S" << false << QStringList{"frmPassword"} << "Access Denied";
        QTest::newRow("RAVO accepted") << "RAVO"
                                       << ""
                                       << "" << true << QStringList{"frmPassword", "frmUserSetting"} << QString();
        // The text ends with an exclamation mark here and not in the TUVO row; the test body
        // derives the expected icon from that one character.
        QTest::newRow("without settings right") << "TEST"
                                                << "A"
                                                << "" << true << QStringList() << "Access Denied!";
        QTest::newRow("without right A") << "TEST"
                                         << ""
                                         << "S" << true << QStringList() << "Access Denied!";
        QTest::newRow("both rights") << "TEST"
                                     << "A"
                                     << "S" << false << QStringList{"frmUserSetting"} << QString();
    }
    void userSettingChecksTheRights() {
        QFETCH(QString, client);
        QFETCH(QString, right1);
        QFETCH(QString, right2);
        QFETCH(bool, password);
        QFETCH(QStringList, screens);
        QFETCH(QString, message);
        frmMedicare* w = mainfixture::window(client);
        fixture::employee("ENCODER", "pw", "8", right1, right2);
        // The rights under test belong to this employee, so the login has to come before the
        // command.
        fixture::login("ENCODER", "pw");
        standIns({"frmUserSetting"});
        // The script stands in for the user: it runs on the opened dialog and leaves the answer in
        // OKCharge, the property through which the command learns the result.
        ui::screens().script("frmPassword", [password](QWidget* dialog) { dialog->setProperty("OKCharge", password); });
        run(w, "mnuUserSetting");
        // The order counts as well: for RAVO the password screen must come before the settings
        // screen.
        QCOMPARE(requested(), screens);
        QCOMPARE(scripted::recorder().texts(), message.isEmpty() ? QStringList() : QStringList{message});
        // An accepted row shows no message, so there is no first entry to look at.
        if (!message.isEmpty()) {
            QCOMPARE(scripted::recorder().shown[0].title, QString("Message"));
            // "Access Denied!" expects the exclamation icon, "Access Denied" the information icon.
            QCOMPARE(scripted::recorder().shown[0].icon,
                     message.endsWith('!') ? ui::Icon::Exclamation : ui::Icon::Information);
        }
    }

    // Follows one right through its stages: on in the table and the globals, switched off in the
    // real editor, stored as 0, gone from the globals when the command returns, and seen on the
    // toolbar only after a page change.
    void theWindowTakesTheRightsTheEditorSavesAtThePageChange() {
        for (const char* id : {"1", "4", "22", "129"}) mainfixture::right("CLERK", id, 1);
        masterfiles::registerScreens();
        frmMedicare* w = mainfixture::window();
        // applyAll() brings the stored rights into the globals and EnableDisableOptions() carries
        // them to the toolbar, so the order matters. Both buttons must start enabled, or the later
        // checks would prove nothing.
        UserSetting::instance().applyAll();
        w->EnableDisableOptions(0);
        QVERIFY(g().AllowAutoCompute && child::of<QAction>(w, "tbMedicare_Button", 4)->isEnabled() &&
                child::of<QAction>(w, "tbMedicare_Button", 9)->isEnabled());
        // Runs while the editor is open inside the command: select CLERK, load that employee's
        // rights, click the row of menu 4, save.
        ui::screens().script("frmUserSetting", [](QWidget* screen) {
            auto* editor = static_cast<frmUserSetting*>(screen);
            for (int r = 1; r < grdUsers(editor)->Rows(); ++r)
                if (grdUsers(editor)->TextMatrix(r, 1) == "CLERK") grdUsers(editor)->setRow(r);
            editor->chooseEmployee();
            ListGrid* file = gridFile(editor);
            // TextMatrix counts the heading as row 0, the signal counts from the first data row: a
            // right found at r = 4 is clicked as row 3.
            for (int r = 1; r < file->Rows(); ++r)
                if (file->TextMatrix(r, 1) == "4") emit file->cellClicked(r - 1, 0);  // Automatic Computation off
            cmdSave(editor)->click();
        });
        run(w, "mnuUserSetting");
        QCOMPARE(
            db::lookupInt("SELECT Status FROM Medicare.tbMedUserSetting WHERE EmployeeID = 'CLERK' AND MenuID = '4'",
                          {}, "Status"),
            0);
        // AllowSOA must stay on, which shows that the save took away just the right that was
        // clicked.
        QVERIFY(!g().AllowAutoCompute && g().AllowSOA);
        // the command ends with the editor: the toolbar keeps its state until the page changes
        QVERIFY(child::of<QAction>(w, "tbMedicare_Button", 4)->isEnabled() &&
                child::of<QAction>(w, "tbMedicare_Button", 9)->isEnabled());
        child::of<QTabWidget>(w, "ssTabMed")->setCurrentIndex(3);  // its row click leaves the button alone
        QVERIFY(!child::of<QAction>(w, "tbMedicare_Button", 4)->isEnabled() &&
                child::of<QAction>(w, "tbMedicare_Button", 9)->isEnabled());
        QVERIFY(scripted::recorder().shown.isEmpty());
    }

    // The hospital number is not on the list: H-9 has to come from the stored visit of the
    // selected patient.
    void viewExamResults() {
        mainfixture::visit("12000001B", "H-9", QDateTime(QDate(2012, 1, 2), QTime(8, 0)));
        frmMedicare* w = mainfixture::window();
        page(w, 1, {{"A", "12000001B"}});
        run(w, "mnuViewResults");
        QCOMPARE(w->SelectedIDNum, QString("12000001B"));
        QCOMPARE(lastRequest("frmPatientResults"), (QVariantMap{{"IdNum", "12000001B"}, {"HospNum", "H-9"}}));
        // the In-Patient list's column 1 (the admission date) is empty: the viewer is set up, nothing shown
        page(w, 0, {{"A", "", "", "", "2012000001"}});
        // SelectedIDNum changes although no screen is requested, so the selection must be taken
        // over before the empty column ends the command.
        run(w, "mnuViewResults");
        QCOMPARE(w->SelectedIDNum, QString("2012000001"));
        QVERIFY(ui::screens().requests().isEmpty());
    }

    void printerSetUpWorksOnTheProgramsPrinter() {
        frmMedicare* w = mainfixture::window();
        // Stays null if the dialog never opens, and the comparison below then fails.
        QPrinter* shown = nullptr;
        ui::screens().script("cdMed",
                             [&shown](QWidget* dialog) { shown = static_cast<QPrintDialog*>(dialog)->printer(); });
        run(w, "mnuPrinterSetup");
        // Compares addresses: the dialog must work on the program's own printer object, since
        // choices made on a copy would not reach later printing.
        QCOMPARE(shown, &report::programPrinter());
    }

    // The QPointers turn null when their widgets are deleted, so the test can see that closing
    // destroys both the main window and the separately opened viewer instead of only hiding them.
    void closingTheProgramClosesTheDatabase() {
        frmMedicare* w = mainfixture::window();
        standIns({"frmView"});
        QPointer<QWidget> viewer = ui::screens().openSeparate("frmView");
        QPointer<QWidget> window = w;
        auto own = db::Connection::open({});
        // The name is kept now because the connection can no longer be asked for it once it is
        // closed.
        const QString name = own->handle().connectionName();
        db::setShared(own);
        // Gives up the test's own hold on the connection; while it lasted, closing the program
        // could not release the connection fully and the name would stay registered.
        own.reset();
        startup::closeProgram();
        QVERIFY(viewer.isNull() && window.isNull());
        QVERIFY(!db::hasShared());
        QVERIFY(!QSqlDatabase::contains(name));
    }
};

// The .moc file is included after this because the class with Q_OBJECT is declared in a .cpp file,
// where its meta-object code has to be compiled in.
PHIC_TEST(tst_CommandsScreens)
#include "tst_CommandsScreens.moc"
