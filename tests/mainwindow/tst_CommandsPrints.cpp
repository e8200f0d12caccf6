// The print commands: each report number and variant with every property its report reads, the
// modeless reports in windows of their own, the statement of account's work rows, Parts III and IV,
// Claim Form 2, Part V, the older Claim Form 3, the credit memo and the Claim Form 4 check.
#include "Busy.h"
#include "Child.h"
#include "CommandsFixture.h"
#include "Components.h"
#include "Connection.h"
#include "Fixture.h"
#include "Formats.h"
#include "Globals.h"
#include "ListGrid.h"
#include "Lookup.h"
#include "MainCommands.h"
#include "MainFixture.h"
#include "Scripted.h"
#include "TestMain.h"
#include "frmMedicare.h"

#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

using namespace commands;

namespace {

// The claim most tests select, and the default key of claimRow() and admittedClaim(), so the list
// row and the stored admission match without further arguments.
const QString kKey = "2012000001";
// Must stay equal to what the program makes of the patient record "DELA CRUZ", "JUAN", since the
// test that prints by key compares the two.
const QString kName = "DELA CRUZ, JUAN";

// The selected claim on a page: the In-Patient, Out-Patient, Computed and Posted lists and the Discharge sub-list.
QList<QStringList> claimRow(int tab, const QString& key = kKey) {
    // The key's column depends on the list: 4 on the In-Patient and Posted lists, 3 on the
    // Discharge sub-list, 1 on the others. A row of the wrong shape would make a command read some
    // other cell as its key. In the default row, column 6 is the flag that the credit memo looks
    // at.
    switch (tab) {
        case 0:
            return {{kName, "", "", "A-1", key}};
        case 2:
            return {{kName, "", "A-1", key}};
        case 4:
            return {{kName, "01-1", "", "Discharged", key}};
        default:
            return {{kName, key, "A-1", "01/05/2012", "CLERK", "H-1", "False"}};
    }
}

// Counts one user's rows in a report work table. The table name is put into the text because SQL
// parameters can stand for values but not for names; the user is bound normally.
int workRows(const QString& table, const QString& user) {
    return db::lookupInt(QStringLiteral("SELECT COUNT(*) AS n FROM REPORTS.%1 WHERE UserID = ?").arg(table), {user},
                         "n");
}

// The claim's admission of patient H-1 in room 301, with one bill line.
void admittedClaim(const QString& key = kKey, const QDate& admitted = QDate(2012, 1, 2)) {
    // The stay lasts three days from 08:00 to 08:00, so the default admission of 2 January 2012 is
    // discharged on 5 January.
    mainfixture::admission(key, "H-1", QDateTime(admitted, QTime(8, 0)), QDateTime(admitted.addDays(3), QTime(8, 0)));
    // The room is written in a second step, after the admission row exists, because the prints are
    // expected to report RoomID 301.
    db::shared().execute("UPDATE Patient_Data.tbPatient SET RoomID = '301' WHERE IDNum = ?", {key});
    // This one bill line matters: the prints of Parts III and IV open nothing for a claim without
    // charges, and the tests that count work rows expect exactly one.
    fixture::insert(
        "Billing.tbBillDailyBill",
        {{"IDNum", key}, {"RevenueID", "LB"}, {"ItemID", "CBC"}, {"RefNum", "1"}, {"Amount", 350.0}, {"Quantity", 1}});
}

// The arguments of one PrintClaimForm2 call, kept so that a test can check them after the command
// has returned.
struct PrintCall {
    QString key;
    int format;
    bool hideDoctor;
};

}  // namespace

// Most tests check the request a command sends to a screen. Claim Form 2 and the blank forms go
// through the claimForm2Printing() hooks instead, and init() points those at the two lists below.
// As in the entry tests, page() empties the request list but leaves open windows and recorded
// messages alone.
class tst_CommandsPrints : public QObject {
    Q_OBJECT
    QList<PrintCall> printed;
    // The kinds passed to PrintBlankForm, in call order.
    QList<int> blanks;

private slots:
    // Runs before each test and each data row. It installs the hooks again every time, which also
    // undoes the replacement that one test makes for itself.
    void init() {
        fixture::resetProgram();
        standIns({"frmView"});
        printed.clear();
        blanks.clear();
        mainwindow::claimForm2Printing().PrintClaimForm2 = [this](const QString& key, int format, bool hide) {
            // The call is recorded first, so it still counts if the status check below fails.
            printed.append({key, format, hide});
            // The status text has to be checked from inside the hook, because the command has
            // cleared it by the time it returns. Formats 4 and 5 are announced as pre-printed, the
            // others are not.
            QCOMPARE(ui::statusText(), format == 4 || format == 5 ? QString("Generating Form II (Pre-printed)...")
                                                                  : QString("Generating Form II..."));
        };
        mainwindow::claimForm2Printing().PrintBlankForm = [this](int kind) { blanks << kind; };
    }
    // The hooks capture this test object, so they are emptied once the last test has run and
    // cannot be called after it is gone.
    void cleanupTestCase() { mainwindow::claimForm2Printing() = {}; }

    // One row per menu item and variant. The properties column holds the complete set expected,
    // and separate tells whether the report gets a modeless window of its own.
    void everyReportGetsEveryValueItReads_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QVariantMap>("properties");  // "<today>" stands for the server's date
        QTest::addColumn<bool>("separate");
        // Takes the map by value, so the shared key and named maps stay unchanged and can be used
        // by many rows.
        auto report = [](int what, int type, QVariantMap more) {
            more["WhatReport"] = what;
            more["ReportType"] = type;
            return more;
        };
        const QVariantMap key{{"IdNum", kKey}};
        // The empty UserID is listed on purpose: the maps are compared whole, so a property that
        // is set but empty differs from one that was not set.
        const QVariantMap named{{"IdNum", kKey}, {"UserID", ""}, {"PatientName", kName}};
        QTest::newRow("SOA Version 1") << "mnu_SOACompleteVer1" << 0 << "frmView" << report(58, 1, key) << false;
        QTest::newRow("SOA Version 2") << "mnu_SOACompleteVer2" << 1 << "frmView" << report(58, 4, key) << false;
        QTest::newRow("SOA multiple account")
            << "mnu_SOACompleteVer2_MultiAcct" << 2 << "frmView" << report(58, 6, key) << false;
        QTest::newRow("ESOA") << "mnu_ESOA_Complete" << 3 << "frmView" << report(58, 7, key) << false;
        QTest::newRow("ER-SOA") << "mnu_ER_ESOA_Printed" << 4 << "frmView" << report(58, 8, key) << false;
        QTest::newRow("Maternity SOA") << "mnuSOAMaternity" << 4 << "frmView" << report(58, 1, key) << false;
        QTest::newRow("PHIC Summary 1") << "mnuPHICSummaryVer1" << 0 << "frmView" << report(58, 2, key) << true;
        QTest::newRow("PHIC Summary 2") << "mnuPHICSummaryVer2" << 4 << "frmView" << report(58, 5, key) << true;
        QTest::newRow("Claim Form 1 template") << "mnu_CF1_Template" << 0 << "frmView" << report(91, 1, named) << false;
        QTest::newRow("Claim Form 1 complete") << "mnu_CF1_Complete" << 2 << "frmView" << report(91, 2, named) << false;
        // On the Posted list the template prints without a claim: the selected row has a key and a
        // name, but both must arrive empty.
        QTest::newRow("Claim Form 1 on Posted")
            << "mnu_CF1_Template" << 4 << "frmView"
            << report(91, 1, {{"IdNum", ""}, {"UserID", ""}, {"PatientName", ""}}) << false;
        QTest::newRow("CF4 course in the ward") << "mnu_CourseWard" << 3 << "frmView" << report(90, 3, named) << false;
        QTest::newRow("CF4 drugs") << "mnu_DrugsMeds" << 0 << "frmView" << report(90, 4, named) << false;
        QTest::newRow("CF3 2013 part I") << "mnuClaimForm3_NewPCR" << 0 << "frmView" << report(64, 6, named) << false;
        QTest::newRow("CF3 2013 part II") << "mnuClaimForm3_NewMCP" << 1 << "frmView" << report(64, 7, named) << false;
        // Unlike the other CF4 reports above, the two page reports get the signed-in user and no
        // patient name.
        QTest::newRow("CF4 page 1") << "mnuCF4Page1" << 0 << "frmView"
                                    << report(90, 1, {{"IdNum", kKey}, {"UserID", "CLERK"}}) << false;
        QTest::newRow("CF4 page 2") << "mnuCF4Page2" << 2 << "frmView"
                                    << report(90, 2, {{"IdNum", kKey}, {"UserID", "CLERK"}}) << false;
        QTest::newRow("EECL") << "mnuEECL" << 4 << "frmView" << report(96, 0, {{"IdNum", kKey}, {"UserID", "CLERK"}})
                              << false;
        // The hemodialysis ledger goes to another screen than the other two ledgers, has no date
        // range and is modal.
        QTest::newRow("hemodialysis ledger")
            << "mnuHemoLedger" << 1 << "frmReportOthers"
            << QVariantMap{{"IdNum", kKey}, {"strtype", 1}, {"ReportType", 29}} << false;
        // The range starts at 01/01/1900 and ends on the server's date, which leaves out no
        // earlier treatment. The radiotherapy ledger below is the same report with type 2 in place
        // of 3.
        QTest::newRow("chemotherapy ledger")
            << "mnuChemoLedger" << 0 << "frmView"
            << report(39, 3, {{"IdNum", kKey}, {"StartDate", "01/01/1900"}, {"EndDate", "<today>"}}) << true;
        QTest::newRow("radiotherapy ledger")
            << "mnuRadioLedger" << 4 << "frmView"
            << report(39, 2, {{"IdNum", kKey}, {"StartDate", "01/01/1900"}, {"EndDate", "<today>"}}) << true;
        QTest::newRow("CSF template") << "mnu_CSFBlank" << 0 << "frmView"
                                      << report(85, 1,
                                                {{"IdNum", kKey},
                                                 {"UserID", ""},
                                                 {"SignatoryID", ""},
                                                 {"DocCount1", 1},
                                                 {"DocCount2", 2},
                                                 {"DocCount3", 3}})
                                      << false;
        // As with the Claim Form 1 template, the Posted list yields a form without a key, while
        // the three doctor numbers stay the same.
        QTest::newRow("CSF template on Posted") << "mnu_CSFBlank" << 4 << "frmView"
                                                << report(85, 1,
                                                          {{"IdNum", ""},
                                                           {"UserID", ""},
                                                           {"SignatoryID", ""},
                                                           {"DocCount1", 1},
                                                           {"DocCount2", 2},
                                                           {"DocCount3", 3}})
                                                << false;
        // The complete form does not go straight to the report: the signatory screen opens first
        // and carries the key as TempIDNum, along with the report type.
        QTest::newRow("CSF complete") << "mnu_CSFComplete" << 3 << "frmLoadSignatory"
                                      << QVariantMap{{"TempIDNum", kKey}, {"UserID", "CLERK"}, {"ReportType", 2}}
                                      << false;
        QTest::newRow("patient's diagnosis")
            << "mnu_dx" << 2 << "frmDiagnosis" << QVariantMap{{"IdNum", kKey}, {"OptView", 0}} << false;
        // On the Posted list the screen gets "NEW" although the selected row has a key.
        QTest::newRow("patient's diagnosis on Posted")
            << "mnu_dx" << 4 << "frmDiagnosis" << QVariantMap{{"IdNum", "NEW"}, {"OptView", 0}} << false;
    }
    void everyReportGetsEveryValueItReads() {
        QFETCH(QString, item);
        QFETCH(int, tab);
        QFETCH(QString, screen);
        QFETCH(QVariantMap, properties);
        QFETCH(bool, separate);
        // Registers a substitute only where no screen of that name exists, so a real one is not
        // replaced.
        if (!ui::screens().isRegistered(screen)) standIns({screen});  // a screen not built yet would say so
        frmMedicare* w = mainfixture::window();
        // Qt Test runs the data function before init() resets the program, so the server's date
        // cannot be put in the table and is filled in here, once the window exists.
        if (properties.value("EndDate") == "<today>") properties["EndDate"] = dates::text(g().ServerDate.date());
        page(w, tab, claimRow(tab));
        run(w, qPrintable(item));
        QCOMPARE(requested(), QStringList{screen});
        // Compares the whole map: a missing property fails, and so does an extra one.
        QCOMPARE(lastRequest(screen), properties);
        const ui::ScreenRequest r = request(screen);
        QCOMPARE(r.separate, separate);
        QCOMPARE(r.modality, separate ? ui::Modality::Modeless : ui::Modality::Modal);
        // The status text shown while a report is generated must be gone again afterwards, for
        // modal and modeless reports alike.
        QCOMPARE(ui::statusText(), QString());
        QVERIFY(scripted::recorder().shown.isEmpty());
    }

    void emptyKeyPrintsNothing() {
        frmMedicare* w = mainfixture::window();
        page(w, 0, {{"", "", "", "", ""}});
        // None of these items may open a screen, show a message box's worth of progress or leave a
        // status text when the selected row has no key.
        for (const char* item : {"mnu_SOACompleteVer1", "mnuPHICSummaryVer1", "mnuCF4Page1", "mnuEECL", "mnuHemoLedger",
                                 "mnuChemoLedger", "mnuACRFormat", "mnuNewFormat", "mnuOldFormat"})
            run(w, item);
        // This row does have a key. Nothing opens because the three items and the statement of
        // account button pressed after them do not serve the Posted list.
        page(w, 4, claimRow(4));
        for (const char* item : {"mnuCF4Page2", "mnuNewFormat", "mnuACRFormat"}) run(w, item);
        press(w, 9);
        QVERIFY(ui::screens().requests().isEmpty());
        QCOMPARE(ui::statusText(), QString());
    }

    void modelessReportsKeepTheirOwnWindows() {
        frmMedicare* w = mainfixture::window();
        page(w, 0, claimRow(0));
        run(w, "mnuPHICSummaryVer1");
        QList<QWidget*> open = ui::screens().separateWindows("frmView");
        QCOMPARE(open.size(), 1);
        QWidget* summary = open[0];
        // The modeless report must not use the registered frmView itself, because the next modal
        // report would then load over it.
        QVERIFY(summary != ui::screens().screen("frmView"));
        // a modal report and another modeless one: the summary stays, with its own claim
        page(w, 3, claimRow(3, "2012000002"));
        run(w, "mnu_SOACompleteVer1");
        run(w, "mnuChemoLedger");
        open = ui::screens().separateWindows("frmView");
        // The modal statement of account adds no separate window, so the count is two: the summary
        // and the chemotherapy ledger.
        QCOMPARE(open.size(), 2);
        QVERIFY(open.contains(summary) && summary->isVisible());
        // Read from the window and not from the request, to show that the later reports for
        // 2012000002 did not overwrite the summary's claim.
        QCOMPARE(summary->property("IdNum").toString(), kKey);
        QCOMPARE(summary->property("ReportType").toInt(), 2);
        QCOMPARE(lastRequest("frmView").value("WhatReport").toInt(), 39);
        // Modeless windows stay open after the command, so the test closes them.
        for (QWidget* window : open) window->close();
    }

    void statementOfAccountEmptiesTheWorkRowsAfterwards_data() {
        QTest::addColumn<QString>("key");
        // The blanks must not stop the charges from being found, yet the report still receives the
        // key exactly as the cell has it.
        QTest::newRow("in-patient, blanks around") << " 2012000001 ";
        QTest::newRow("out-patient") << "12000001B";
    }
    void statementOfAccountEmptiesTheWorkRowsAfterwards() {
        QFETCH(QString, key);
        // Both claims are stored for each data row, with one charge each: 350.00 for the
        // in-patient, 90.00 for the out-patient. One work row therefore also proves that the other
        // claim's charge was not picked up.
        admittedClaim();
        mainfixture::visit("12000001B", "H-1", QDateTime(QDate(2012, 1, 2), QTime(8, 0)));
        fixture::insert(
            "Billing.tbBillOPDailyOut",
            {{"IDNum", "12000001B"}, {"RevenueID", "LB"}, {"ItemID", "UA"}, {"RefNum", "1"}, {"Amount", 90.0}});
        frmMedicare* w = mainfixture::window();
        // Both keys are placed on the Out-Patient list, so the in-patient's charge has to be found
        // by its key and not by the page shown.
        page(w, 1, claimRow(1, key));
        // Starts at -1 so that a script that never ran can be told from a report shown with no
        // rows.
        int rowsShown = -1;
        QString status;
        // The script runs while the report is on screen, the one moment when the work rows exist:
        // they are prepared before it and deleted after it.
        ui::screens().script("frmView", [&](QWidget*) {
            rowsShown = workRows("rpt_Charges", "CLERK");
            status = ui::statusText();
        });
        press(w, 9);
        QCOMPARE(rowsShown, 1);
        QCOMPARE(status, QString("Generating Report"));
        // The rows are kept per user, so CLERK's count is the one that must fall back to zero.
        QCOMPARE(workRows("rpt_Charges", "CLERK"), 0);
        QCOMPARE(lastRequest("frmView"),
                 (QVariantMap{{"WhatReport", 1}, {"ReportType", 0}, {"IdNum", key}, {"UserID", "CLERK"}}));
        QCOMPARE(ui::statusText(), QString());
    }

    void partsThreeAndFour_data() {
        QTest::addColumn<QString>("client");
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QVariantMap>("properties");
        // The values common to all four rows. TotalDeduction is the sum of the stored amounts,
        // 1000.00 + 234.50 = 1,234.50, and TotalPF is empty because no doctors are stored.
        const QVariantMap inpatient{
            {"IdNum", kKey}, {"PatientName", kName}, {"TotalDeduction", "1,234.50"}, {"TotalPF", ""}};
        QVariantMap newFormat = inpatient, oldFormat = inpatient, tirb = inpatient, outpatient = inpatient;
        // UserID is OTHER, the user in the claim's tbMedActual row, and not the signed-in CLERK:
        // the new format reads the work rows of whoever computed the claim. Keys already in the
        // map are replaced by insert().
        newFormat.insert(
            {{"WhatReport", 2}, {"ReportType", 0}, {"UserID", "OTHER"}, {"HospNum", "H-1"}, {"RoomID", "301"}});
        // The old format always goes by the signed-in user here, even though the claim was
        // computed by OTHER.
        oldFormat.insert(
            {{"WhatReport", 8}, {"ReportType", 0}, {"UserID", "CLERK"}, {"HospNum", "H-1"}, {"RoomID", "301"}});
        // TIRB's new format uses another screen and report number and gets neither hospital number
        // nor room.
        tirb.insert({{"WhatReport", 26}, {"ReportType", 0}, {"UserID", "OTHER"}});
        // The out-patient claim has no tbMedActual row, so the deduction is empty and the user is
        // CLERK. Its room is the fixed text OPD.
        outpatient.insert({{"WhatReport", 2},
                           {"ReportType", 0},
                           {"IdNum", "12000001B"},
                           {"UserID", "CLERK"},
                           {"TotalDeduction", ""},
                           {"HospNum", "H-1"},
                           {"RoomID", "OPD"}});
        QTest::newRow("new format, computed by another user") << "TEST"
                                                              << "mnuNewFormat" << 0 << kKey << "frmView" << newFormat;
        QTest::newRow("old format") << "TIRB"
                                    << "mnuOldFormat" << 3 << kKey << "frmView" << oldFormat;
        QTest::newRow("new format TIRB") << "TIRB"
                                         << "mnuNewFormat" << 2 << kKey << "frmView2" << tirb;
        QTest::newRow("new format out-patient") << "TEST"
                                                << "mnuNewFormat" << 1 << "12000001B"
                                                << "frmView" << outpatient;
    }
    void partsThreeAndFour() {
        QFETCH(QString, client);
        QFETCH(QString, item);
        QFETCH(int, tab);
        QFETCH(QString, key);
        QFETCH(QString, screen);
        QFETCH(QVariantMap, properties);
        admittedClaim();
        fixture::insert("Medicare.tbMedActual",
                        {{"IDNum", kKey}, {"UserID", "OTHER"}, {"MedRoomBoard", 1000.0}, {"MedDrug", 234.5}});
        mainfixture::visit("12000001B", "H-1", QDateTime(QDate(2012, 1, 2), QTime(8, 0)));
        fixture::insert(
            "Billing.tbBillOPDailyOut",
            {{"IDNum", "12000001B"}, {"RevenueID", "LB"}, {"ItemID", "UA"}, {"RefNum", "1"}, {"Amount", 90.0}});
        frmMedicare* w = mainfixture::window(client);
        if (item == "mnuOldFormat")
            ClaimLibrary().ClaimCharges().PrepareActualCharges(key, "CLERK");  // the old format prepares nothing itself
        page(w, tab, claimRow(tab, key));
        run(w, qPrintable(item));
        QCOMPARE(requested(), QStringList{screen});
        QCOMPARE(lastRequest(screen), properties);
        QCOMPARE(ui::statusText(), QString());
        // The new format leaves its work rows in place, one for the claim's single charge, under
        // the same user that the report was given.
        if (item == "mnuNewFormat") QCOMPARE(workRows("rpt_ChargeWork", properties.value("UserID").toString()), 1);
    }

    void partsThreeAndFourNeedTheClaimsCharges() {
        // The admission is stored without admittedClaim(), because that would add the bill line
        // whose absence is being tested.
        mainfixture::admission(kKey, "H-1", QDateTime(QDate(2012, 1, 2), QTime(8, 0)));
        frmMedicare* w = mainfixture::window();
        page(w, 0, claimRow(0));
        press(w, 10);
        run(w, "mnuACRFormat");
        QVERIFY(ui::screens().requests().isEmpty());
        QCOMPARE(ui::statusText(), QString());
    }

    // Pages are the doctors divided by three, rounded up, but at least one: 4 doctors need 2
    // pages, 7 need 3, and none still prints 1.
    void allCaseRatesFormatOnePagePerThreeDoctors_data() {
        QTest::addColumn<int>("doctors");
        QTest::addColumn<int>("pages");
        QTest::newRow("none") << 0 << 1;
        QTest::newRow("three") << 3 << 1;
        QTest::newRow("four") << 4 << 2;
        QTest::newRow("seven") << 7 << 3;
    }
    void allCaseRatesFormatOnePagePerThreeDoctors() {
        QFETCH(int, doctors);
        QFETCH(int, pages);
        admittedClaim();
        // The paid and the Medicare fee differ, 500 against 100, so the total below shows which of
        // them is added up.
        for (int d = 1; d <= doctors; ++d)
            fixture::insert(
                "Medicare.tbMedDoctors",
                {{"IDNum", kKey}, {"DocCode", QString("D%1").arg(d)}, {"ActualPF", 500.0}, {"MedicarePF", 100.0}});
        // With three real doctors this one would be the fourth and force a second page if it were
        // counted.
        fixture::insert("Medicare.tbMedDoctors",
                        {{"IDNum", kKey}, {"DocCode", "D0"}, {"ActualPF", 0.0}});  // no fee: no place
        fixture::insert("Medicare.tbMedActual", {{"IDNum", kKey}, {"MedRoomBoard", 0.0}});
        frmMedicare* w = mainfixture::window();
        page(w, 2, claimRow(2));
        run(w, "mnuACRFormat");
        QCOMPARE(requested().size(), pages);
        for (int k = 1; k <= pages; ++k) {
            // request() takes the position among the requests for that screen, counted from 0,
            // whereas pages count from 1.
            const QVariantMap p = request("frmView", k - 1).properties;
            QCOMPARE(p.value("WhatReport").toInt(), 73);
            QCOMPARE(p.value("ReportType").toInt(), 0);
            QCOMPARE(p.value("UserID").toString(), QString("CLERK"));
            QCOMPARE(p.value("PatientName").toString(), kName);
            // Every page carries the total for the whole claim: four doctors give 400 on both
            // pages, not 300 and 100. Without doctors the text is empty and not a zero.
            QCOMPARE(p.value("TotalPF").toString(),
                     doctors ? fmt::grouped(Money::fromDouble(100.0 * doctors)) : QString());
            QCOMPARE(p.value("RoomID").toString(), QString("301"));
            // Page k shows the doctors in places 3k-2 to 3k. The third page asks for 7, 8 and 9
            // even when there are only seven, leaving the last two places unfilled.
            QCOMPARE(
                (QList<int>{p.value("DocCount1").toInt(), p.value("DocCount2").toInt(), p.value("DocCount3").toInt()}),
                (QList<int>{3 * k - 2, 3 * k - 1, 3 * k}));
        }
    }

    void partsThreeAndFourOfAClaimGivenByKey() {
        // the entry screen's print asks for the claim it printed, whatever the lists select
        admittedClaim();
        // No list row is selected in this test, so the patient's name has to come from this
        // record.
        mainfixture::patient("H-1", "DELA CRUZ", "JUAN", "M");
        fixture::insert("Medicare.tbMedActual", {{"IDNum", kKey}, {"MedRoomBoard", 0.0}});
        mainfixture::window();
        // This class does not fill this hook, so the test first checks that the program has done
        // so before calling it.
        const auto& print = mainwindow::claimForm2Printing().PrintACRPartsIIIandIV;
        QVERIFY(print);
        print(kKey);
        QCOMPARE(requested().size(), 1);
        const QVariantMap p = request("frmView", 0).properties;
        QCOMPARE(p.value("WhatReport").toInt(), 73);
        QCOMPARE(p.value("IdNum").toString(), kKey);
        QCOMPARE(p.value("PatientName").toString(), kName);
    }

    void noPartsThreeAndFourAfterAClaimForm2OfThePostedPage() {
        admittedClaim();
        mainfixture::patient("H-1", "DELA CRUZ", "JUAN", "M");
        fixture::insert("Medicare.tbMedActual", {{"IDNum", kKey}, {"MedRoomBoard", 0.0}});
        // The posted claim and its diagnosis are needed for the Claim Form 2 command to reach its
        // print; without the print the test would prove nothing about Parts III and IV.
        mainfixture::posted(kKey, {});
        fixture::insert("Medicare.tbMedDiagnosis", {{"IDNum", kKey}, {"DiagID", 1}, {"Diagnosis", "DX"}});
        // the Claim Form 2 print goes on to Parts III and IV of the claim it printed
        mainwindow::claimForm2Printing().PrintClaimForm2 = [this](const QString& key, int format, bool hide) {
            // Replaces the recorder from init() with one that also goes on to the next print, and
            // still records, so the test can tell that the form itself was printed.
            printed.append({key, format, hide});
            mainwindow::claimForm2Printing().PrintACRPartsIIIandIV(key);
        };
        frmMedicare* w = mainfixture::window();
        page(w, 4, claimRow(4));
        run(w, "mnuPPFNew");
        QCOMPARE(printed.size(), 1);
        // The hook was called with a printable claim, so the current page being the Posted list is
        // what holds Parts III and IV back.
        QVERIFY(requested().isEmpty());
        // any other page: Parts III and IV of the claim printed
        page(w, 3, claimRow(3));
        // Same claim and same hook as before, with the Computed list now in front: this time the
        // report opens.
        mainwindow::claimForm2Printing().PrintACRPartsIIIandIV(kKey);
        QCOMPARE(requested().size(), 1);
        QCOMPARE(request("frmView", 0).properties.value("WhatReport").toInt(), 73);
    }

    // Maps each menu item to the layout number that PrintClaimForm2 must receive.
    void claimForm2OfThePostedClaim_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("tbDots");
        QTest::addColumn<int>("format");
        QTest::newRow("pre-printed new") << "mnuPPFNew" << false << 4;
        // the standard new form: the TB-DOTS form only for a TB-DOTS claim
        QTest::newRow("standard new") << "mnuSFNew" << false << 3;
        // The same item as the row before gives layout 8 instead of 3 once the claim is marked as
        // TB-DOTS.
        QTest::newRow("standard new, TB-DOTS claim") << "mnuSFNew" << true << 8;
        QTest::newRow("pre-printed old") << "mnuPPFormOld" << false << 2;
        QTest::newRow("standard old") << "mnuStandardForm2" << false << 1;
        QTest::newRow("maternity care package") << "mnuMaternity" << false << 5;
    }
    void claimForm2OfThePostedClaim() {
        QFETCH(QString, item);
        QFETCH(bool, tbDots);
        QFETCH(int, format);
        // Stores the claim with the flag set explicitly to 1 or 0, since the flag decides the
        // layout.
        mainfixture::posted(kKey, {{"isTBDotsPatient", tbDots ? 1 : 0}});
        for (int n : {1, 2})
            fixture::insert("Medicare.tbMedDiagnosis",
                            {{"IDNum", kKey}, {"DiagID", n}, {"Diagnosis", "DX"}, {"ICDCode", "A00"}});
        frmMedicare* w = mainfixture::window();
        // The cell has a trailing blank; the printer and the print register must both get the key
        // without it.
        page(w, 4, claimRow(4, kKey + " "));
        run(w, qPrintable(item));
        QCOMPARE(printed.size(), 1);
        QCOMPARE(printed[0].key, kKey);
        QCOMPARE(printed[0].format, format);
        QVERIFY(!printed[0].hideDoctor);
        // Two diagnoses are stored but five entries are expected: the list is filled up to five,
        // the number a form always gets at least.
        QCOMPARE(ClaimLibrary().ClaimDiagnoses().ClaimDiagnosisList().Count(), 5);
        // the print is registered under the claim's key
        QCOMPARE(db::lookupText("SELECT IDNum FROM Medicare.tbMedPrintRegister WHERE PrintedBy = 'CLERK'", {}, "IDNum"),
                 kKey);
        QCOMPARE(ui::statusText(), QString());
    }

    void claimForm2Conditions() {
        mainfixture::posted(kKey);
        // Seven diagnoses are more than the minimum of five, to show that the list is not cut off
        // there.
        for (int n = 1; n <= 7; ++n)
            fixture::insert("Medicare.tbMedDiagnosis", {{"IDNum", kKey}, {"DiagID", n}, {"Diagnosis", "DX"}});
        frmMedicare* w = mainfixture::window();
        g().ServerDate =
            QDateTime(QDate(2009, 4, 4), QTime(23, 59));  // before the forms date: the older standard layout
        page(w, 4, claimRow(4));
        run(w, "mnuSFNew");
        QCOMPARE(printed.size(), 1);
        // The earlier server date does not change the layout number; it is 3, as for the standard
        // new form in the table above.
        QCOMPARE(printed[0].format, 3);
        QCOMPARE(ClaimLibrary().ClaimDiagnoses().ClaimDiagnosisList().Count(), 7);
        // a claim the store does not know, and any other list: nothing
        page(w, 4, claimRow(4, "2012000009"));
        // The row has a key, but no such claim is stored, so nothing is printed.
        run(w, "mnuPPFNew");
        page(w, 3, claimRow(3));
        run(w, "mnuPPFNew");
        QCOMPARE(printed.size(), 1);
        // Still the one row of the first print: commands that print nothing are not entered in the
        // register.
        QCOMPARE(db::lookupInt("SELECT COUNT(*) AS n FROM Medicare.tbMedPrintRegister", {}, "n"), 1);
    }

    void partFive() {
        // The report gets the name in capitals, "DR. ANA REYES", and the capacity as it is stored.
        fixture::insert("Medicare.tbMedSignatory",
                        {{"Code", 1}, {"Name", "Dr. Ana Reyes"}, {"Capacity", "Chief of Hospital"}, {"isCurrent", 1}});
        // This claim is admitted before the forms period and the one from admittedClaim() within
        // it, so the same menu item takes a different path for each.
        mainfixture::admission("2009000001", "H-1", QDateTime(QDate(2009, 1, 5), QTime(8, 0)));
        // Stored without an isPTB value, which GetPTB reads as "Y"; that is where the title
        // expected further down comes from.
        fixture::insert("Medicare.tbMedActual", {{"IDNum", "2009000001"}});
        admittedClaim();
        frmMedicare* w = mainfixture::window();
        // Parts IV and V of the claim last handled, right after start-up: none
        run(w, "mnuPart4and5");
        // No page has been filled yet, so there is no current claim and IdNum is empty. The
        // signatory is filled in all the same.
        QCOMPARE(lastRequest("frmView"), (QVariantMap{{"WhatReport", 37},
                                                      {"ReportType", 0},
                                                      {"MedicType", "5"},
                                                      {"IdNum", ""},
                                                      {"Signatory", "DR. ANA REYES"},
                                                      {"OffCap", "Chief of Hospital"},
                                                      {"Title", ""},
                                                      {"TotalPF", "0"},
                                                      {"TotalDeduction", "0"}}));
        // "Standard Format" of an older claim: Part V with the PTB title; the claim becomes the current one
        page(w, 4, claimRow(4, "2009000001"));
        run(w, "mnuPartVStandard");
        // This assignment links the commands: mnuPart4and5 does not read the list but prints
        // g().CurrentIDNum, so the next run reports 2009000001.
        QCOMPARE(g().CurrentIDNum, QString("2009000001"));
        // Part V alone differs from Parts IV and V in its MedicType, 2 against 5, and in its empty
        // signatory and capacity.
        const QVariantMap standard{{"WhatReport", 37},      {"ReportType", 0}, {"MedicType", "2"},
                                   {"IdNum", "2009000001"}, {"Title", "Y"},    {"TotalPF", "0"},
                                   {"TotalDeduction", "0"}, {"Signatory", ""}, {"OffCap", ""}};
        QCOMPARE(lastRequest("frmView"), standard);
        run(w, "mnuPart4and5");
        QCOMPARE(lastRequest("frmView").value("IdNum").toString(), QString("2009000001"));
        // a claim of the forms period: the blank Parts IV and V
        page(w, 0, claimRow(0));
        run(w, "mnuPartVStandard");
        // This path goes through the PrintBlankForm hook and makes no screen request, which is why
        // only frmView2 is listed after the second run.
        QCOMPARE(blanks, QList<int>{4});
        // With separate Parts IV and V allowed, the same claim and item open frmView2 instead of
        // calling the hook.
        g().IsAllowSeparatePart45 = true;
        run(w, "mnuPartVStandard");
        QCOMPARE(requested(), QStringList{"frmView2"});
        QCOMPARE(lastRequest("frmView2"), (QVariantMap{{"WhatReport", 3}}));
        // "Blank Form" goes by the server's date
        run(w, "mnuPartVBlank");
        QCOMPARE(requested(), QStringList({"frmView2", "frmView2"}));
        // Sets the server's date before the forms period, so the next run prints the older blank
        // Part V. It still takes the selected claim's key, but with no title and no signatory.
        g().ServerDate = QDateTime(QDate(2009, 1, 1), QTime(8, 0));
        run(w, "mnuPartVBlank");
        QCOMPARE(lastRequest("frmView"), (QVariantMap{{"WhatReport", 37},
                                                      {"ReportType", 0},
                                                      {"MedicType", "3"},
                                                      {"IdNum", kKey},
                                                      {"Title", ""},
                                                      {"TotalPF", "0"},
                                                      {"TotalDeduction", "0"},
                                                      {"Signatory", ""},
                                                      {"OffCap", ""}}));
    }

    // Repeats the two cases that open the older Part V for the default client, an old claim and an
    // old server date. For TANOK both must open nothing.
    void partFiveForTANOK() {
        mainfixture::admission("2009000001", "H-1", QDateTime(QDate(2009, 1, 5), QTime(8, 0)));
        frmMedicare* w = mainfixture::window("TANOK");
        page(w, 3, claimRow(3, "2009000001"));
        run(w, "mnuPartVStandard");
        g().ServerDate = QDateTime(QDate(2009, 1, 1), QTime(8, 0));
        run(w, "mnuPartVBlank");
        QVERIFY(ui::screens().requests().isEmpty());
    }

    // "Date Discharged:" of the older window is the confinement's discharge date, not the list's
    // "Date Computed" (column 3)
    void olderClaimForm3() {
        // The discharge of 25 March differs from the 1 April in the list's column 3, so the date
        // that reaches the window shows which of them was read.
        mainfixture::admission("2009000001", "H-1", QDateTime(QDate(2009, 3, 20), QTime(8, 0)),
                               QDateTime(QDate(2009, 3, 25), QTime(14, 30)));
        frmMedicare* w = mainfixture::window();
        // The blanks around name, key and date check that the values are trimmed before they are
        // passed on.
        page(w, 3, {{" CRUZ, ANA ", " 2009000001 ", "A-1", " 04/01/2009 "}});
        child::of<QTabWidget>(w, "ssTabMed")->setCurrentIndex(0);  // the Computed list's claim, whatever page is shown
        ui::screens().clearRequests();
        // Midnight at the start of the forms date already counts as the forms period, so the
        // report opens. One second less, 23:59:59 of the day before, brings the older window.
        g().ServerDate = QDateTime(g().FormsImplementationDate, QTime(0, 0));
        run(w, "mnuCF3MCP");
        QCOMPARE(lastRequest("frmView"), (QVariantMap{{"WhatReport", 64}, {"ReportType", 3}, {"IdNum", "2009000001"}}));
        g().ServerDate = g().ServerDate.addSecs(-1);
        run(w, "mnuCF3NonMCP");
        QCOMPARE(lastRequest("frmClaimForm3"),
                 (QVariantMap{{"IdNum", "2009000001"}, {"PatientName", "CRUZ, ANA"}, {"DCRDate", "03/25/2009"}}));
        page(w, 3, {{"", "", "", ""}});
        run(w, "mnuCF3MCP");
        QVERIFY(ui::screens().requests().isEmpty());
    }

    void creditMemoOnlyWhenTheRowSaysTrue() {
        frmMedicare* w = mainfixture::window("RAVO");
        // The flag in column 6 is compared exactly: "true" in lower case is not enough, and the
        // click does nothing.
        page(w, 3, {{kName, kKey, "", "", "", "H-1", "true"}});
        child::of<QPushButton>(w, "cmdPrintCM")->click();
        QVERIFY(ui::screens().requests().isEmpty());
        // Grid rows count from 1 here, so this changes the flag of the only row and leaves its key
        // and name as they were.
        child::of<ListGrid>(w, "flexMSHList_", 3)->setTextMatrix(1, 6, "True");
        child::of<QPushButton>(w, "cmdPrintCM")->click();
        QCOMPARE(lastRequest("frmView3"), (QVariantMap{{"WhatReport", 18}, {"IdNum", kKey}}));
    }

    void claimForm4StartDate() {
        admittedClaim(kKey, QDate(2012, 1, 2));
        admittedClaim("2012000002", QDate(2012, 6, 1));
        // The start date is a setting stored as text. The two claims are admitted well before it
        // and exactly on it.
        fixture::insert("Station.tbNurseSetup", {{"Field", "CF4RequireStart"}, {"Value", "06/01/2012"}, {"Status", 1}});
        frmMedicare* w = mainfixture::window();
        page(w, 0, claimRow(0));
        // The check hangs on the menu being about to show, so emitting the signal runs it without
        // opening a menu.
        emit child::of<QMenu>(w, "mnuCF4")->aboutToShow();
        QCOMPARE(scripted::recorder().texts(),
                 QStringList{"CF4 is only available for patients admitted on 06/01/2012 onwards."});
        // The check also makes the row's key the selected one, even when it ends in the message.
        QCOMPARE(w->SelectedIDNum, kKey);
        page(w, 0, claimRow(0, "2012000002"));
        emit child::of<QMenu>(w, "mnuCF4")->aboutToShow();
        // Messages accumulate across pages, so a count of one means that the second claim added
        // none: an admission on the start date itself is allowed.
        QCOMPARE(scripted::recorder().shown.size(), 1);
    }

    // The check compares the selected claim's own admission date: a direct filing (no admission row)
    // takes its claim's date, never the one the claim selected before left behind.
    void claimForm4CheckReadsTheSelectedClaim() {
        // An admission, two direct filings with dates on either side of the start and one without
        // a date, which together cover each source the check can read from.
        admittedClaim(kKey, QDate(2012, 1, 2));
        mainfixture::posted("DF000001D", {{"AdmDate", QDateTime(QDate(2012, 7, 1), QTime(8, 0))}});
        mainfixture::posted("DF000002D", {{"AdmDate", QDateTime(QDate(2012, 2, 1), QTime(8, 0))}});
        mainfixture::posted("DF000003D", {});
        fixture::insert("Station.tbNurseSetup", {{"Field", "CF4RequireStart"}, {"Value", "06/01/2012"}, {"Status", 1}});
        const QString early = QStringLiteral("CF4 is only available for patients admitted on 06/01/2012 onwards.");
        frmMedicare* w = mainfixture::window();
        // Selects a claim, forgets earlier messages and returns those of this one check, so the
        // results can be compared one at a time.
        const auto check = [&](const QString& key) {
            page(w, 0, claimRow(0, key));
            scripted::recorder().clear();
            emit child::of<QMenu>(w, "mnuCF4")->aboutToShow();
            return scripted::recorder().texts();
        };
        // The order below matters. A claim without a message follows one with an early date each
        // time, so a date left over from the claim before would bring up the message and fail the
        // test.
        QCOMPARE(check(kKey), QStringList{early});
        QCOMPARE(check("DF000001D"), QStringList());  // admitted after the start: no message
        QCOMPARE(check("DF000002D"), QStringList{early});
        QCOMPARE(check("DF000003D"), QStringList());  // no date at all: nothing to compare
    }

    void claimLookups() {
        // GetPTB has three outcomes: the stored value "N", "Y" where the claim's row has no value,
        // and an empty text where the claim has no row.
        fixture::insert("Medicare.tbMedActual", {{"IDNum", "2012000001"}, {"isPTB", "N"}});
        fixture::insert("Medicare.tbMedActual", {{"IDNum", "2012000002"}});
        // This stay crosses midnight but lasts 23 hours, and CheckAdmDate accepts it. The next
        // one, from 08:00 to 07:00 two days later, lasts 47 hours and is not accepted.
        mainfixture::admission("2012000003", "H-1", QDateTime(QDate(2012, 1, 2), QTime(23, 0)),
                               QDateTime(QDate(2012, 1, 3), QTime(22, 0)));
        mainfixture::admission("2012000004", "H-1", QDateTime(QDate(2012, 1, 2), QTime(8, 0)),
                               QDateTime(QDate(2012, 1, 4), QTime(7, 0)));
        // The visit has no discharge time and still passes, while the unknown key 12000009B does
        // not.
        mainfixture::visit("12000001B", "H-1", QDateTime(QDate(2012, 1, 2), QTime(8, 0)));
        mainfixture::posted("DF000001D", {{"isTBDotsPatient", 1}});
        QCOMPARE(frmMedicare::GetPTB("2012000001"), QString("N"));
        QCOMPARE(frmMedicare::GetPTB("2012000002"), QString("Y"));
        QCOMPARE(frmMedicare::GetPTB("2012000009"), QString());
        QVERIFY(frmMedicare::CheckAdmDate("2012000003"));
        QVERIFY(!frmMedicare::CheckAdmDate("2012000004"));
        QVERIFY(frmMedicare::CheckAdmDate("12000001B"));
        QVERIFY(!frmMedicare::CheckAdmDate("12000009B"));
        QVERIFY(frmMedicare::isTBDotsPatient("DF000001D"));
        // A claim that is not stored counts as not TB-DOTS.
        QVERIFY(!frmMedicare::isTBDotsPatient("DF000002D"));
    }
};

PHIC_TEST(tst_CommandsPrints)
#include "tst_CommandsPrints.moc"
