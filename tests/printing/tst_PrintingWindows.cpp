// The windows around the report viewer: the Claim Form 2 page chooser (files by period and the
// "Preprinted" box, a page's fields and barcode, client TUVO's second sheet), the batch printing of
// Parts III and IV (search, row states, the print run and its count), the Claim Form 3 dialog and the
// plain report windows.
#include "BatchPartsPrint.h"
#include "Child.h"
#include "ClaimForm2Fields.h"
#include "ClaimForm2Fixture.h"
#include "ClaimForm2Hooks.h"
#include "ClaimForm2Print.h"
#include "Claims.h"
#include "Components.h"
#include "Connection.h"
#include "Fixture.h"
#include "Globals.h"
#include "ListGrid.h"
#include "PrintingFixture.h"
#include "Procedures.h"
#include "Report.h"
#include "ReportViewer.h"
#include "Scripted.h"
#include "TestMain.h"
#include "frmClaimForm3.h"
#include "frmForm2.h"
#include "frmReportViewer.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

using namespace cf2fixture;

namespace database::procedures {  // the claim entry's procedures (src/database/procedures)
// Declared here by hand so that init() can hand this registrar to recordProcedures().
void registerClaimEntry(db::ProcedureRegistry& r);
// Needed by batchFiledListFailureIsSilent, which replaces one of the registered procedures and
// calls this registrar to put the registry back.
void registerPrintingScreens(db::ProcedureRegistry& r);
}  // namespace database::procedures

namespace {
/// The report viewer as these windows see it: keeps each request's values and prints when told to.
class ViewStandIn : public ui::Screen {
    Q_OBJECT
public:
    // Static because the windows get their viewer from the registered factory, so the tests hold
    // no pointer to it. The list therefore outlives a test, and init() has to empty it.
    static inline QList<QVariantMap> shown;
    // Taken from the front, one value for each viewer loaded, so the values stand in the order in
    // which the viewers open.
    static inline QList<bool> prints;  // whether the next viewers print (none left: they do not)
    // The windows pass their request as dynamic properties. This copies them into one map per
    // load, so shown.size() is also the number of viewers opened.
    void loadScreen() override {
        QVariantMap values;
        for (const QByteArray& name : dynamicPropertyNames())
            values.insert(QString::fromLatin1(name), property(name.constData()));
        // Setting a dynamic property to an invalid QVariant removes it. Without this, a value of
        // one request could still be there in the next if the same screen object is loaded again.
        // The names are fetched anew, so removing them does not disturb the list being walked.
        for (const QByteArray& name : dynamicPropertyNames()) setProperty(name.constData(), QVariant());
        shown << values;
        // The emptiness test has to come first because takeFirst() needs an element. A false value
        // is taken off as well, so it stands for one viewer closed without printing.
        if (!prints.isEmpty() && prints.takeFirst()) {
            // A blank report is enough, since the tests look at whether the viewer printed and not
            // at what. This sheet does not count in pages(): chooserTuvoSecondSheet expects two
            // pages whether the viewer prints or not.
            auto r = report::Report::open(printingfixture::home() + "/Reports/BlankForm2.rpt");
            report::printService().print(*r);
        }
    }
};

// Reads the count straight from the table, so the tests see what was stored and not what a grid
// shows. A NULL count reads as 0.
int countPrinting(const QString& key) {
    return db::shared()
        .query("SELECT COALESCE(CountPrinting, 0) AS n FROM Medicare.tbMedActual WHERE IDNum = ?", {key})
        .integer("n");
}

/// A computed claim, computed `daysAgo` days ago (its computation log row).
void computed(const QString& key, const QString& last, int countPrinting, int filed = 0, int daysAgo = 0) {
    // The three rows share the IDNum: the count and user here, the day of the computation in the
    // log, the name and filed flag with the patient.
    fixture::insert("Medicare.tbMedActual",
                    {{"IDNum", key}, {"UserID", "U1"}, {"CountPrinting", countPrinting}, {"isPTB", "Y"}});
    // The day is counted back from the machine's current date, not from g().ServerDate: daysAgo 0
    // is today and 2000 is more than five years back.
    fixture::insert("Medicare.tbMedComputedLog",
                    {{"IDNum", key},
                     {"UserID", "U1"},
                     {"LogDate", QDateTime(QDate::currentDate().addDays(-daysAgo), QTime(8, 0))}});
    // The first name is the same for all claims made here, so two claims with the same last name
    // differ by number alone.
    fixture::insert(
        "Medicare.tbMedPatient",
        {{"IDNum", key}, {"LastName", last}, {"FirstName", "ANA"}, {"isFiled", filed}, {"MemberNumber", "M-" + key}});
}

/// A click on the batch list's current row.
void clickCurrentRow(const QObject* w) {
    // Emits the grid's signal directly instead of sending a mouse event, so the row has to be
    // chosen with setRow() beforehand.
    ListGrid* grid = child::of<ListGrid>(w, "grdPrint");
    emit grid->rowClicked(grid->Row());
}

}  // namespace

// A window's script is queued before the window is opened, by open() or by the print driver, and
// then works the live window. What came of it is read afterwards from pages(), ViewStandIn::shown,
// the scripted recorder and the tables. A slot ending in _data supplies the rows for the slot of
// the same name.
class tst_PrintingWindows : public QObject {
    Q_OBJECT

private slots:
    void init() {
        start(Period::Forms);
        ViewStandIn::shown.clear();
        ViewStandIn::prints.clear();
        ui::screens().registerScreen("frmView", [] { return new ViewStandIn; });
        // The call list is shared between tests, so it is emptied before recording starts.
        // batchPrintRun compares it whole, names and order.
        printingfixture::procedureCalls().clear();
        printingfixture::recordProcedures(
            database::procedures::registerClaimEntry,
            {"Medic_CreateTempTable", "Medic_AutoComputeCharges", "Medic_AutoComputeChargesOP"});
    }

    // ---- the page chooser ----

    // the file a page prints, by the "Preprinted" box, the server's day and the claim's period (the
    // claim is admitted on 03/01/2024; the server's day is 06/03/2024 unless the row says otherwise)
    void chooserFile_data() {
        QTest::addColumn<bool>("preprinted");
        QTest::addColumn<QDate>("forms");
        QTest::addColumn<QDate>("acr");
        QTest::addColumn<QDate>("server");
        QTest::addColumn<QString>("file");
        // 01/01/2025 lies after both the admission and the server's day, so rows that use it for
        // the all-case-rates date are not yet in that period.
        const QDate admitted(2024, 3, 1), now(2024, 6, 3), later(2025, 1, 1);
        QTest::newRow("preprinted, forms period")
            << true << QDate(2020, 1, 1) << later << now << "NewClaimForm2_Preprinted.rpt";
        // The forms date becomes 03/02/2024, one day after the admission. The server's day is well
        // past it, so the admission alone leads to the older file.
        QTest::newRow("preprinted, admitted the day before the forms")
            << true << admitted.addDays(1) << later << now << "NewClaimWithICD_PrePrinted.rpt";
        // Here the admission is on the forms date but the server's day is 02/29/2024. Both days
        // have to reach the forms date before the new file is used.
        QTest::newRow("preprinted, server the day before the forms")
            << true << admitted << later << admitted.addDays(-1) << "NewClaimWithICD_PrePrinted.rpt";
        // The admission meets the forms date and the all-case-rates date, yet the server's day of
        // 02/29/2024 still gives the older file: the forms test outranks the all-case-rates one.
        QTest::newRow("plain, server the day before the forms")
            << false << admitted << admitted << admitted.addDays(-1) << "NewClaimWithICD.rpt";
        // The admission equals the all-case-rates date, so that date itself already belongs to the
        // new period.
        QTest::newRow("plain, admitted on the all-case-rates date")
            << false << QDate(2020, 1, 1) << admitted << now << "NewClaimForm2ACR.rpt";
        // The same boundary for the forms date: an admission on the very day gets the new form.
        QTest::newRow("plain, admitted on the forms date") << false << admitted << later << now << "NewClaimForm2.rpt";
        QTest::newRow("plain, admitted the day before the forms")
            << false << admitted.addDays(1) << later << now << "NewClaimWithICD.rpt";
    }
    // The dates are set as globals before the window opens, then the first page button is clicked
    // and the file name of the single printed page is compared.
    void chooserFile() {
        QFETCH(bool, preprinted);
        QFETCH(QDate, forms);
        QFETCH(QDate, acr);
        QFETCH(QDate, server);
        QFETCH(QString, file);
        claim("240001", 1, -1, false);
        // The isPTB value answers whether this is a hospital claim, so the chooser has no need to
        // ask. chooserQuestionsHaveNoIcon leaves this row out and does get the question.
        fixture::insert("Medicare.tbMedActual", {{"IDNum", "240001"}, {"UserID", "U1"}, {"isPTB", "N"}});
        g().FormsImplementationDate = forms;
        g().ACRFormsImplementationDate = acr;
        g().ServerDate = QDateTime(server, QTime(9, 0));
        g().CurrentIDNum = "240001";
        ui::screens().script("frmForm2", [](QWidget* w) { child::of<QPushButton>(w, "cmdPart", 0)->click(); });
        ui::screens().open("frmForm2", {{"FormCount", 2}, {"Preprinted", preprinted}, {"HideDoctor", false}});
        QCOMPARE(pages().size(), 1);
        QCOMPARE(pages().first().file, file);
    }

    // No page button is clicked; the script checks how the values given to open() appear. A
    // FormCount of 2 enables the first two of the five buttons.
    void chooserOpensWithItsValues() {
        ui::screens().script("frmForm2", [](QWidget* w) {
            auto* f = static_cast<frmForm2*>(w);
            QCOMPARE(child::of<QCheckBox>(f, "chkPrePrinted")->isChecked(), true);
            QCOMPARE(child::of<QCheckBox>(f, "chkHideDoctor")->isChecked(), false);
            QList<bool> enabled;
            for (QPushButton* b : child::all<QPushButton>(f, "cmdPart", 5)) enabled << b->isEnabled();
            QCOMPARE(enabled, (QList<bool>{true, true, false, false, false}));
            // no fifth page: no "&5th Form"
            QVERIFY(child::of<QPushButton>(f, "cmdPart", 4)->isHidden());
        });
        ui::screens().open("frmForm2", {{"FormCount", 2}, {"Preprinted", true}, {"HideDoctor", false}});
    }

    // every page the print driver counts has its button: the fifth physician prints on page 5
    void chooserPrintsTheFifthDoctor() {
        claim("240001");
        comp::ClaimStore& store = ClaimLibrary();
        QVERIFY(store.OpenClaim("240001"));
        // Numbers 2 to 5 become DR. X2 to DR. X5, so the name found on the printed page tells
        // which physician it was printed for.
        for (int n = 2; n <= 5; ++n)
            store.ClaimDoctors().ClaimPhysicians().Add(n, QString("X%1").arg(n), QString("DR. X%1").arg(n), QString(),
                                                       QDate(), Money(), Money(), Money(), QString(), QString());
        // The print driver is given the claim's number and not this store, so the added physicians
        // have to be saved before it is called.
        store.SaveClaim();
        fixture::insert("Medicare.tbMedActual", {{"IDNum", "240001"}, {"UserID", "U1"}, {"isPTB", "N"}});
        // Queued before the driver is called, because PrintClaimForm2 opens the chooser itself.
        // Button index 4 is page 5.
        ui::screens().script("frmForm2", [](QWidget* w) {
            QPushButton* fifth = child::of<QPushButton>(w, "cmdPart", 4);
            QCOMPARE(fifth->text(), QString("&5th Form"));
            QVERIFY(fifth->isVisible() && fifth->isEnabled());
            fifth->click();
        });
        printing::PrintClaimForm2("240001", 3, false);
        QCOMPARE(pages().size(), 1);
        // The page number is checked in two places, the viewer's Index and field 94, and the
        // physician's name shows that the content belongs to that page.
        QCOMPARE(pages().first().properties.value("Index").toString(), QStringLiteral("5"));
        QCOMPARE(field(pages().first(), 94), QStringLiteral("5"));
        QCOMPARE(field(pages().first(), printing::cf2::field::PhysicianBlock), QStringLiteral("DR. X5"));
    }

    // page 2 of a forms-period claim: the second doctors, field 94, the tracking number drawn as a
    // barcode, the viewer's page index
    void chooserPrintsAPage() {
        claim("240001", 1, -1, false);
        const QString tracking = "20140312345678";
        // The number is written to the patient row after claim() has made it and before the
        // chooser opens.
        db::shared().execute("UPDATE Medicare.tbMedPatient SET TrackingNumber = ? WHERE IDNum = '240001'", {tracking});
        fixture::insert("Medicare.tbMedActual", {{"IDNum", "240001"}, {"UserID", "U1"}, {"isPTB", "N"}});
        core::setPrintTrackingNumberForm2(true);
        g().CurrentIDNum = "240001";
        // Button indexes start at 0, so index 1 prints page 2, which is why Index and field 94 are
        // both expected to be "2".
        ui::screens().script("frmForm2", [](QWidget* w) { child::of<QPushButton>(w, "cmdPart", 1)->click(); });
        ui::screens().open("frmForm2", {{"FormCount", 2}, {"Preprinted", false}, {"HideDoctor", false}});
        QCOMPARE(pages().size(), 1);
        const Page& p = pages().first();
        QCOMPARE(p.file, QStringLiteral("NewClaimForm2.rpt"));
        QCOMPARE(p.properties.value("Index").toString(), QStringLiteral("2"));
        QCOMPARE(p.properties.value("IdNum").toString(), QStringLiteral("240001"));
        QCOMPARE(p.properties.value("WhatReport").toInt(), 1);
        QCOMPARE(field(p, 94), QStringLiteral("2"));
        QCOMPARE(field(p, 85), QStringLiteral("N"));  // known from the computation: not asked
        // The same number has to appear as text in field 109 and as the barcode's content, and the
        // bars must have been drawn.
        QCOMPARE(field(p, 109), tracking);
        QCOMPARE(p.barcode, tracking);
        QVERIFY(!p.bars.isEmpty());
        // The isPTB value inserted above settles the hospital question, so printing this page must
        // not put up any question.
        QVERIFY(scripted::recorder().asked.isEmpty());
    }

    // a page of an out-patient claim whose computation does not answer the first question: "Is it Hospital
    // Claim?", then "Do you want Preprinted Part 5?", each without a title of its own or an icon
    void chooserQuestionsHaveNoIcon() {
        // This claim gets no tbMedActual row, so nothing answers the hospital question in advance,
        // and the second question concerns Part V, which is allowed here.
        g().isAllowPrintPartV = true;
        claim("240001B", 1, -1, false);
        claims::visit("240001B", "H-1", QDateTime(QDate(2024, 3, 1), QTime(8, 30)));
        g().CurrentIDNum = "240001B";
        // Answers are used in the order they are queued: no to the first question, yes to the
        // second. Clearing the recorder first keeps earlier messages and answers out of the
        // comparison.
        scripted::recorder().clear();
        scripted::recorder().answers.enqueue(false);
        scripted::recorder().answers.enqueue(true);
        ui::screens().script("frmForm2", [](QWidget* w) { child::of<QPushButton>(w, "cmdPart", 0)->click(); });
        ui::screens().open("frmForm2", {{"FormCount", 2}, {"Preprinted", false}, {"HideDoctor", false}});
        QStringList asked;
        for (const scripted::Message& m : scripted::recorder().asked) {
            asked << m.text;
            // A message without a title of its own is recorded with the application's title.
            QCOMPARE(m.title, ui::appTitle());
            QCOMPARE(m.icon, ui::Icon::None);
        }
        QCOMPARE(asked, (QStringList{"Is it Hospital Claim?", "Do you want Preprinted Part 5?"}));
        // The first answer, no, is printed as "N" in field 85. The Part 5 print goes to the viewer
        // as a request with MedicType 4.
        QCOMPARE(field(pages().first(), 85), QStringLiteral("N"));
        QCOMPARE(ViewStandIn::shown.first().value("MedicType").toString(), QStringLiteral("4"));
    }

    // client TUVO before the forms: the second sheet has its own index, Parts III and IV follow and the
    // claim is counted printed only when they were printed
    void chooserTuvoSecondSheet_data() {
        QTest::addColumn<bool>("printed");
        QTest::newRow("Parts III and IV printed") << true;
        QTest::newRow("viewer closed without printing") << false;
    }
    void chooserTuvoSecondSheet() {
        QFETCH(bool, printed);
        // Replaces the forms-period setup made by init(), which is why frmView is registered once
        // more on the next line.
        start(Period::BeforeForms, "TUVO");
        ui::screens().registerScreen("frmView", [] { return new ViewStandIn; });
        g().AllowedPrintOutDiagnosis = 2;
        claim("240001", 1, 4, false);
        fixture::insert("Medicare.tbMedActual",
                        {{"IDNum", "240001"}, {"UserID", "U1"}, {"isPTB", "Y"}, {"FirstICDRVS", "1"}});
        g().CurrentIDNum = "240001";
        // One value is enough because a single viewer opens, the one for Parts III and IV.
        ViewStandIn::prints = {printed};
        ui::screens().script("frmForm2", [](QWidget* w) { child::of<QPushButton>(w, "cmdPart", 0)->click(); });
        ui::screens().open("frmForm2", {{"FormCount", 2}});
        // Both sheets come from one click on the first button, and their number is the same
        // whether or not the viewer prints.
        QCOMPARE(pages().size(), 2);
        QCOMPARE(pages()[0].properties.value("Index").toString(), QStringLiteral("1"));
        QCOMPARE(pages()[1].properties.value("Index").toString(), QStringLiteral("A"));
        // In this period field 109 of the second sheet reads "2"; in the forms period
        // chooserPrintsAPage finds the tracking number under the same field number.
        QCOMPARE(field(pages()[1], 109), QStringLiteral("2"));
        QCOMPARE(ViewStandIn::shown.size(), 1);
        QCOMPARE(ViewStandIn::shown.first().value("WhatReport").toInt(), 61);
        QCOMPARE(countPrinting("240001"), printed ? 1 : 0);
    }

    // the print driver, client TUVO before the forms: the second sheet is printed under its own
    // identifier for the claim (never a reprint of page 1), and each print of Claim Form 2 raises the
    // claim's count by one only when Parts III and IV were printed
    void driverTuvoSecondSheet_data() {
        // Each list holds one value per print of the claim, and count is the number of true
        // values: {true, false} gives 1.
        QTest::addColumn<QList<bool>>("prints");
        QTest::addColumn<int>("count");
        QTest::newRow("printed twice") << QList<bool>{true, true} << 2;
        QTest::newRow("printed once, then closed") << QList<bool>{true, false} << 1;
        QTest::newRow("never printed") << QList<bool>{false, false} << 0;
    }
    // Prints the same claim twice through the driver. With {true, false} the count is 1 after the
    // first print and stays 1 after the second.
    void driverTuvoSecondSheet() {
        QFETCH(QList<bool>, prints);
        QFETCH(int, count);
        start(Period::BeforeForms, "TUVO");
        ui::screens().registerScreen("frmView", [] { return new ViewStandIn; });
        g().AllowedPrintOutDiagnosis = 2;
        claim("240001", 1);
        fixture::insert("Medicare.tbMedActual",
                        {{"IDNum", "240001"}, {"UserID", "U1"}, {"isPTB", "Y"}, {"FirstICDRVS", "1"}});
        ViewStandIn::prints = prints;
        printing::PrintClaimForm2("240001", 3, false);
        QCOMPARE(countPrinting("240001"), prints[0] ? 1 : 0);  // raised after the viewer, not before it
        printing::PrintClaimForm2("240001", 3, false);
        // Two prints of two sheets each give four pages, so the second sheets are at indexes 1 and
        // 3.
        QCOMPARE(pages().size(), 4);
        // The second print is checked like the first, so a second sheet that fell back to index
        // "1" on the repeat would be noticed.
        for (int i : {1, 3}) {
            QCOMPARE(pages()[i].properties.value("WhatReport").toInt(), 1);
            QCOMPARE(pages()[i].properties.value("IdNum").toString(), QStringLiteral("240001"));
            QCOMPARE(pages()[i].properties.value("Index").toString(), QStringLiteral("A"));
            QCOMPARE(field(pages()[i], 109), QStringLiteral("2"));
        }
        QCOMPARE(pages()[0].properties.value("Index").toString(), QStringLiteral("1"));
        // One viewer for each print of the claim, whether or not it printed.
        QCOMPARE(ViewStandIn::shown.size(), 2);
        QCOMPARE(ViewStandIn::shown.first().value("WhatReport").toInt(), 61);
        QCOMPARE(countPrinting("240001"), count);
    }

    // ---- batch printing of Parts III and IV ----

    void batchSearchAndStates() {
        // The counts 1, 0 and 2 are chosen for the state in column 8: 1 shows as printed, while 0
        // and 2 both show as not printed.
        computed("240001", "ABAD", 1);
        computed("240002B", "BAUTISTA", 0);
        computed("240003", "ABELLA", 2);
        // The window is built directly and not opened as a screen, so the test owns it and can
        // look at the grid between steps. The scoped pointer deletes it even when a check ends the
        // test early.
        QScopedPointer<frmContinuousPrint> w(new frmContinuousPrint);
        // Typed in lower case to show that case does not matter: "ab" finds ABAD and ABELLA but
        // not BAUTISTA, which has the letters in a different place.
        child::of<QLineEdit>(w.get(), "txtSearch")->setText("ab");
        // The Return key starts the search just as cmdSearch does further down.
        QTest::keyClick(child::of<QLineEdit>(w.get(), "txtSearch"), Qt::Key_Return);
        ListGrid* grid = child::of<ListGrid>(w.get(), "grdPrint");
        // Rows() counts the heading row, so two claims make 3 and the first claim is in row 1.
        QCOMPARE(grid->Rows(), 3);  // two claims whose name begins with AB, by name
        QCOMPARE(grid->TextMatrix(1, 1), QStringLiteral("240001"));
        QCOMPARE(grid->TextMatrix(1, 8), QStringLiteral("1"));
        QCOMPARE(grid->TextMatrix(2, 8), QStringLiteral("0"));  // a count of 2 is not "printed"
        // a name with a quote is bound: no row, the list stays
        child::of<QLineEdit>(w.get(), "txtSearch")->setText("O'BRIEN");
        child::press(w.get(), "cmdSearch");
        QCOMPARE(grid->Rows(), 3);
        // clicks: printed -> selected -> printed again; unprinted -> selected -> unselected
        grid->setRow(1);
        // Column 8 holds the row's state: 0 not printed, 1 printed, 2 selected. Unselecting has to
        // bring back the state from before, so row 1 goes 1, 2, 1.
        clickCurrentRow(w.get());
        QCOMPARE(grid->TextMatrix(1, 8), QStringLiteral("2"));
        clickCurrentRow(w.get());
        QCOMPARE(grid->TextMatrix(1, 8), QStringLiteral("1"));
        // Row 2 started at 0, so two clicks take it to 2 and back to 0, not to 1.
        grid->setRow(2);
        clickCurrentRow(w.get());
        clickCurrentRow(w.get());
        QCOMPARE(grid->TextMatrix(2, 8), QStringLiteral("0"));
        // by number
        child::of<QLineEdit>(w.get(), "txtSearch")->setText("24000");
        child::press(w.get(), "cmdSearch");
        // All three numbers begin with 24000, the out-patient one with its B included, which makes
        // 3 claims and the heading row.
        QCOMPARE(grid->Rows(), 4);
    }

    // an empty search lists the claims computed today, in both windows; a name or a number still
    // finds a claim of any year, and the marks and colours follow each row's printed flag
    void batchEmptySearchListsToday_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("continuous") << "frmContinuousPrint";
        QTest::newRow("filed claims") << "frmFiledClaimsPrint";
    }
    void batchEmptySearchListsToday() {
        QFETCH(QString, window);
        // All three claims are marked filed so that the filed claims' window can list them as
        // well; the same expectations then hold for both windows.
        computed("240001", "ABAD", 1, 1);
        computed("180002", "ABAD", 0, 1, 2000);  // computed years ago
        computed("240003", "CRUZ", 0, 1, 1);     // yesterday
        // The cast gives the conditional expression a common type, because the two window classes
        // are different pointers and share the base class.
        QScopedPointer<BatchPartsPrint> w(window == "frmContinuousPrint"
                                              ? static_cast<BatchPartsPrint*>(new frmContinuousPrint)
                                              : new frmFiledClaimsPrint);
        ListGrid* grid = child::of<ListGrid>(w.get(), "grdPrint");
        child::press(w.get(), "cmdSearch");
        // The heading and 240001. The other two claims were computed 2000 days ago and yesterday.
        QCOMPARE(grid->Rows(), 2);
        QCOMPARE(grid->TextMatrix(1, 1), QStringLiteral("240001"));
        // The model does not count the heading row, so model row 0 is grid row 1.
        const QModelIndex mark = grid->model()->index(0, 0);
        QVERIFY(!mark.data(Qt::DecorationRole).value<QIcon>().isNull());
        QVERIFY(mark.data(Qt::BackgroundRole).isValid());  // printed: coloured
        child::of<QLineEdit>(w.get(), "txtSearch")->setText("ABAD");
        child::press(w.get(), "cmdSearch");
        QCOMPARE(grid->Rows(), 3);
        // Both claims are ABAD, ANA; with equal names the lower number comes first.
        QCOMPARE(grid->TextMatrix(1, 1), QStringLiteral("180002"));
        QCOMPARE(grid->TextMatrix(1, 8), QStringLiteral("0"));
        // A row that is not printed still has an icon in the first column; what sets it apart is
        // that it has no background colour.
        QVERIFY(!grid->model()->index(0, 0).data(Qt::DecorationRole).value<QIcon>().isNull());  // the empty mark
        QVERIFY(!grid->model()->index(0, 0).data(Qt::BackgroundRole).isValid());
        // Digits are matched against the start of the number, which leaves out 180002.
        child::of<QLineEdit>(w.get(), "txtSearch")->setText("2400");
        child::press(w.get(), "cmdSearch");
        QCOMPARE(grid->Rows(), 3);  // by number: today's and yesterday's
        QCOMPARE(grid->TextMatrix(2, 1), QStringLiteral("240003"));
    }

    // each ticked row in grid order: the work rows, the viewer; counted printed when it printed
    void batchPrintRun_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("continuous") << "frmContinuousPrint";
        QTest::newRow("filed claims") << "frmFiledClaimsPrint";
    }
    // Three claims are listed, rows 1 and 2 are ticked, the first viewer prints and the second is
    // closed. That covers a printed, an unprinted and an unticked claim in one run.
    void batchPrintRun() {
        QFETCH(QString, window);
        const bool continuous = window == "frmContinuousPrint";
        computed("240001", "ABAD", 0, 1);
        computed("240002B", "ACOSTA", 0, 1);
        computed("240003", "ADRIANO", 0, 1);
        fixture::insert("Patient_Data.tbOutPatient", {{"IDNum", "240002B"}, {"HospNum", "H-9"}});
        ViewStandIn::prints = {true, false};
        // The whole run happens inside the script, while the window is open; the checks follow
        // after open() has returned.
        ui::screens().script(window, [](QWidget* w) {
            auto* b = static_cast<BatchPartsPrint*>(w);
            child::of<QLineEdit>(b, "txtSearch")->setText("A");
            child::press(b, "cmdSearch");
            // A row is ticked by making it current and then clicking it, so setRow() has to come
            // before the click.
            for (int row : {1, 2}) {
                child::of<ListGrid>(b, "grdPrint")->setRow(row);
                clickCurrentRow(b);
            }
            child::press(b, "cmdPrint");
        });
        ui::screens().open(window);
        // For each ticked row the work table is made first and then filled. The number ending in B
        // goes to the out-patient procedure, the other one to the in-patient procedure.
        QCOMPARE(printingfixture::procedureCalls(),
                 (QStringList{"Medic_CreateTempTable", "Medic_AutoComputeCharges", "Medic_CreateTempTable",
                              "Medic_AutoComputeChargesOP"}));
        QCOMPARE(ViewStandIn::shown.size(), 2);
        QCOMPARE(ViewStandIn::shown[0].value("IdNum").toString(), QStringLiteral("240001"));
        QCOMPARE(ViewStandIn::shown[0].value("WhatReport").toInt(), 2);
        QCOMPARE(ViewStandIn::shown[1].value("IdNum").toString(), QStringLiteral("240002B"));
        // The continuous window sends the room OPD for the out-patient claim. The filed claims'
        // window sends no room text, and a missing value reads as an empty string.
        QCOMPARE(ViewStandIn::shown[1].value("RoomID").toString(), continuous ? QStringLiteral("OPD") : QString());
        QCOMPARE(countPrinting("240001"), 1);
        QCOMPARE(countPrinting("240002B"), 0);  // closed without printing
        QCOMPARE(countPrinting("240003"), 0);   // not ticked
        auto* b = static_cast<BatchPartsPrint*>(ui::screens().screen(window));
        // Row 1 was printed in both windows and its stored count is 1, but the grids differ after
        // the run: the continuous window keeps the row selected (2), the filed claims' window
        // shows 0.
        QCOMPARE(child::of<ListGrid>(b, "grdPrint")->TextMatrix(1, 8),
                 continuous ? QStringLiteral("2") : QStringLiteral("0"));
    }

    // With distributed slashing, client TUVO and first kind 4 lead to report 2 of type 1. A
    // different client or kind leads to report 61, for which the type is read as 0.
    void batchReportAfterDistributedSlashing_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("client");
        QTest::addColumn<QString>("firstKind");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("reportType");
        QTest::newRow("TUVO, kind 4") << "frmContinuousPrint"
                                      << "TUVO"
                                      << "4" << 2 << 1;
        QTest::newRow("TUVO, another kind") << "frmContinuousPrint"
                                            << "TUVO"
                                            << "1" << 61 << 0;
        QTest::newRow("another client") << "frmContinuousPrint"
                                        << "TEST"
                                        << "4" << 61 << 0;
        // the continuous window compares the kind as text, the filed claims' window as a number
        QTest::newRow("TUVO, kind 04, continuous") << "frmContinuousPrint"
                                                   << "TUVO"
                                                   << "04" << 61 << 0;
        // Read as a number "04" is 4, so this window picks report 2 where the continuous window,
        // comparing text, picks 61.
        QTest::newRow("TUVO, kind 04, filed") << "frmFiledClaimsPrint"
                                              << "TUVO"
                                              << "04" << 2 << 1;
        QTest::newRow("TUVO, kind 4, filed") << "frmFiledClaimsPrint"
                                             << "TUVO"
                                             << "4" << 2 << 1;
        // The kind is compared as a whole number: 14 ends in 4 but does not count as kind 4.
        QTest::newRow("TUVO, kind 14, filed") << "frmFiledClaimsPrint"
                                              << "TUVO"
                                              << "14" << 61 << 0;
    }
    void batchReportAfterDistributedSlashing() {
        QFETCH(QString, window);
        QFETCH(QString, client);
        QFETCH(QString, firstKind);
        QFETCH(int, number);
        QFETCH(int, reportType);
        g().ClientName = client;
        // The option and the compensable row marked isDistribute below set up the slashing case.
        // batchPrintRun has neither and gets report 2 for a claim without a first kind.
        g().isAllowDistributeSlashing = true;
        computed("240001", "ABAD", 0, 1);
        // computed() does not set FirstICDRVS, so the kind is added after the row exists.
        db::shared().execute("UPDATE Medicare.tbMedActual SET FirstICDRVS = ? WHERE IDNum = '240001'", {firstKind});
        fixture::insert("Medicare.Medic_Compensable", {{"IDNum", "240001"},
                                                       {"Code", "D1"},
                                                       {"RevenueID", "PH"},
                                                       {"LocationID", "20"},
                                                       {"isCompensable", 0},
                                                       {"Position", "2"},
                                                       {"isDistribute", 1}});
        QScopedPointer<BatchPartsPrint> w(window == "frmContinuousPrint"
                                              ? static_cast<BatchPartsPrint*>(new frmContinuousPrint)
                                              : new frmFiledClaimsPrint);
        child::press(w.get(), "cmdSearch");
        child::of<ListGrid>(w.get(), "grdPrint")->setRow(1);
        clickCurrentRow(w.get());
        child::press(w.get(), "cmdPrint");
        QCOMPARE(ViewStandIn::shown.size(), 1);
        QCOMPARE(ViewStandIn::shown[0].value("WhatReport").toInt(), number);
        // toInt() gives 0 for a value that was never sent, so an expected type of 0 also fits a
        // request without ReportType.
        QCOMPARE(ViewStandIn::shown[0].value("ReportType").toInt(), reportType);
    }

    // a failed load of the filed claims ends the search without a word; the list stays
    void batchFiledListFailureIsSilent() {
        computed("240001", "ABAD", 0, 1);
        QScopedPointer<frmFiledClaimsPrint> w(new frmFiledClaimsPrint);
        // The first search succeeds and fills the grid, so that there is a list that could be lost
        // when the second one fails.
        child::of<QLineEdit>(w.get(), "txtSearch")->setText("ABAD");
        child::press(w.get(), "cmdSearch");
        ListGrid* grid = child::of<ListGrid>(w.get(), "grdPrint");
        QCOMPARE(grid->Rows(), 2);
        // Registers a throwing procedure under the name the window calls. The registry is shared
        // by the whole program, so the change would outlast this test.
        db::ProcedureRegistry::instance().add(
            "Medic_GetComputedFiledClaims",
            [](db::Connection&, const db::ProcArgs&) -> db::Recordset { throw std::runtime_error("the list failed"); });
        // A failing QCOMPARE returns from the function at once, so the restoring is left to a
        // guard, which runs on each way out.
        const auto restore =
            qScopeGuard([] { database::procedures::registerPrintingScreens(db::ProcedureRegistry::instance()); });
        // Clears what was recorded earlier, so the count of 0 below speaks for the failed search
        // alone.
        scripted::recorder().clear();
        child::press(w.get(), "cmdSearch");
        QCOMPARE(scripted::recorder().shown.size(), 0);
        QCOMPARE(grid->Rows(), 2);
        QCOMPARE(grid->TextMatrix(1, 1), QStringLiteral("240001"));
    }

    // ---- Claim Form 3 and the plain windows ----

    void claimForm3FrontThenBack() {
        // The number is passed with a space on both sides. The heading keeps them and adds one
        // more at the end, while the viewer requests below carry the trimmed 240001.
        ui::screens().script("frmClaimForm3", [](QWidget* w) {
            auto* d = static_cast<frmClaimForm3*>(w);
            QCOMPARE(child::of<QLabel>(d, "lblHeading", 4)->text(), QStringLiteral(" 240001  "));
            child::of<QPushButton>(d, "cmdPrint", 0)->click();
            // The back is printed from the same open dialog, so the first print must not close it;
            // the visibility check after both clicks confirms that.
            child::of<QPushButton>(d, "cmdPrint", 1)->click();
            QVERIFY(d->isVisible());
        });
        ui::screens().open("frmClaimForm3",
                           {{"IdNum", " 240001 "}, {"PatientName", "CRUZ, ANA"}, {"DCRDate", "03/05/2024"}});
        QCOMPARE(ViewStandIn::shown.size(), 2);
        // Button 0 asks for report type 1 and button 1 for type 2, both under report 64, in the
        // order of the clicks.
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(ViewStandIn::shown[i].value("WhatReport").toInt(), 64);
            QCOMPARE(ViewStandIn::shown[i].value("ReportType").toInt(), i + 1);
            QCOMPARE(ViewStandIn::shown[i].value("IdNum").toString(), QStringLiteral("240001"));
        }
    }

    void plainViewer_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("direct");
        QTest::newRow("view") << "frmReportViewer" << false;
        QTest::newRow("print at once") << "frmReportViewervbModal" << true;
    }
    void plainViewer() {
        QFETCH(QString, name);
        QFETCH(bool, direct);
        // This start() returns the print recorder, which the test needs to count the prints.
        printingfixture::PrintRecorder& printer = printingfixture::start();
        // The window takes its report from this shared holder, so it has to be filled before
        // open(). The last check expects the holder to be empty again afterwards.
        printing::ViewerReport() = report::Report::open(printingfixture::home() + "/Reports/BlankForm2.rpt");
        // Starts as false and is set by the script, so viewing on screen has to be seen to make it
        // true.
        bool viewing = false;
        ui::screens().script(
            name, [&](QWidget* w) { viewing = child::of<report::ReportViewer>(w, "CRViewer1")->isViewing(); });
        ui::screens().open(name, {{"DirectPrint", direct}});
        // The two ways exclude each other: either the viewer shows the report and nothing is
        // printed, or one print is made and nothing is shown.
        QCOMPARE(viewing, !direct);
        QCOMPARE(printer.printed.size(), direct ? 1 : 0);
        QVERIFY(!printing::ViewerReport());
    }
};

PHIC_TEST(tst_PrintingWindows)
#include "tst_PrintingWindows.moc"
