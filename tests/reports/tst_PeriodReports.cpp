// What each period report dialog opens on Generate, by report type: the window and report number, the
// properties given, the statements that fill and clear the user's work rows.
#include "PeriodReports.h"
#include "TestMain.h"

#include <QTest>

using reports::ReportPlan;
using reports::Statement;
namespace period = reports::period;

// Puts Statement into Qt's type system so that lists of it can travel through the test table as
// columns and come back through QFETCH. The macro has to stand outside the namespaces and before
// the first use of the type as a column.
Q_DECLARE_METATYPE(reports::Statement)

namespace {

/// 03/15/2024 to 04/20/2024, the third member type "INDIGENT", patient type DOS, user "CLERK".
period::Inputs inputs(bool viewAll = false, int patientType = 3) {
    period::Inputs in;
    // Start and end lie in different months, so an expected value shows which date it came from:
    // "03/31/2024" can only be the end of the start's month, "04/2024" only the end date.
    in.start = QDate(2024, 3, 15);
    in.end = QDate(2024, 4, 20);
    // Counted from zero, while the reports take it counted from one: 2 here becomes the "3"
    // expected as MedicType or MemberType in the rows below.
    in.memberType = 2;
    in.memberTypeName = QStringLiteral("INDIGENT");
    in.viewAll = viewAll;
    // No caller in this file passes a patient type, so the default 3 applies throughout; it comes
    // back as Title "3" in the possible charges rows.
    in.patientType = patientType;
    in.doctorID = QStringLiteral("D-7");
    in.user = QStringLiteral("CLERK");
    return in;
}

/// The plan of a dialog by name for a report type and View All.
ReportPlan planOf(const QString& dialog, const QVariant& type, bool viewAll) {
    // The type arrives as a QVariant because the dialogs differ: "Date" and "Range" know their
    // types as text, the others as numbers, and each branch converts it as its function needs.
    const period::Inputs in = inputs(viewAll);
    if (dialog == "Date") return period::reportDate(type.toString(), in);
    if (dialog == "Range") return period::reportRange(type.toString(), in);
    if (dialog == "ByYear") return period::reportByYear(type.toInt(), in);
    // This line and the next call the same function; only the census flag differs. For type 3 it
    // decides between report 10 and report 82.
    if (dialog == "AllYear") return period::reportAllYear(type.toInt(), false, in);
    if (dialog == "Census") return period::reportAllYear(type.toInt(), true, in);
    // This function and the one for "ByYearNew" take no report type, so the 0 in their rows is
    // only a filler.
    if (dialog == "New") return period::reportNew(in);
    if (dialog == "ByYearNew") return period::reportByYearNew(in);
    if (dialog == "MonthMember") return period::reportMonthMember(type.toInt(), in);
    if (dialog == "ByMonth") return period::reportByMonth(type.toInt(), in);
    if (dialog == "Doctor") return period::reportRangeWithDoc(type.toInt(), in);
    // Takes no inputs: the plan carries only the report number, and the date and section are read
    // from the open dialog.
    if (dialog == "OR") return period::reportOR(type.toInt());
    if (dialog == "PatientType") return period::reportPatientType(type.toInt(), in);
    if (dialog == "OthersNew") return period::reportOthersNew(type.toInt(), in);
    period::Financial f;
    // Imitates an entry of the company list: the name padded to 100 characters, then the account.
    // "ACC-1" therefore starts at position 100, and its own padding must be gone from the
    // CompanyID expected in row "financial 13". Any dialog name not matched above ends up here, so
    // a misspelt name in a row tests the financial plan.
    f.companyItem = QString("ACME TRADING").leftJustified(100) + QString("ACC-1").leftJustified(15);
    return period::reportFinancial(type.toInt(), in, f);
}

// The start and end of inputs() as the plans write them, month first. Change them together with
// the dates there, or nearly every row fails.
const QString kS = "03/15/2024", kE = "04/20/2024";

}  // namespace

// Checks the plans without opening a dialog: fixed inputs go into the functions of
// reports::period, and the returned ReportPlan is compared field by field. Most cases are rows of
// one table; those that need a changing state or an output message have their own test.
class tst_PeriodReports : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs this with the test of the same name without "_data" and runs that test once
    // for each row. The column names and types must match its QFETCH lines exactly.
    void eachTypeOpensItsReport_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QVariant>("type");
        QTest::addColumn<bool>("viewAll");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QVariantMap>("properties");
        QTest::addColumn<QList<Statement>>("prepare");
        QTest::addColumn<QList<Statement>>("clear");
        // Fills the prepare and clear positions in rows that only need to reach viewAll, the last
        // parameter of the lambda.
        const QList<Statement> none;
        const auto row = [&](const char* name, const QString& dialog, const QVariant& type, const QString& target,
                             const QVariantMap& properties, const QList<Statement>& prepare = {},
                             const QList<Statement>& clear = {}, bool viewAll = false) {
            // The values go in by position, so this order must stay that of the addColumn calls
            // above.
            QTest::newRow(name) << dialog << type << viewAll << target << properties << prepare << clear;
        };
        // one date
        row("date A", "Date", "A", "frmView", {{"WhatReport", 42}, {"StartDate", kS}, {"strtype", "1"}});
        row("date B", "Date", "B", "frmView", {{"WhatReport", 42}, {"StartDate", kS}, {"strtype", "2"}});
        row("date C: the day's discharges first", "Date", "C", "frmView", {{"WhatReport", 43}, {"StartDate", kS}},
            {{"Patient_Data..sp_Adm_DailyDischarges", {kS}}});
        // The dialog has one date, so both bounds are the start; the end of the inputs,
        // 04/20/2024, must not appear. D and E differ only in ReportType.
        row("date D", "Date", "D", "frmView",
            {{"WhatReport", 67}, {"ReportType", 1}, {"StartDate", kS}, {"EndDate", kS}});
        row("date E", "Date", "E", "frmView",
            {{"WhatReport", 67}, {"ReportType", 2}, {"StartDate", kS}, {"EndDate", kS}});
        row("date F", "Date", "F", "frmView3", {{"WhatReport", 12}, {"StartDate", kS}});
        // An empty target stands for a type that opens nothing; the test then also requires the
        // plan to report itself empty.
        row("date G: nothing", "Date", "G", "", {});
        // payment lists
        row("range 1", "Range", "1", "frmView2",
            {{"WhatReport", 38}, {"ReportType", 0}, {"StartDate", kS}, {"EndDate", kE}});
        row("range 2", "Range", "2", "frmView2",
            {{"WhatReport", 39}, {"ReportType", 0}, {"StartDate", kS}, {"EndDate", kE}});
        row("range 3: nothing", "Range", "3", "", {});
        // years
        row("by year 2", "ByYear", 2, "frmView",
            {{"WhatReport", 11}, {"ReportType", 2}, {"YearNumber", 2024}, {"Agency", "INDIGENT"}, {"MedicType", "3"}});
        // The bounds are the first and last day of the start's year, while ReportDate keeps the
        // chosen day.
        row("DOH yearly: the whole year", "AllYear", 2, "frmView",
            {{"WhatReport", 20}, {"ReportDate", kS}, {"StartDate", "01/01/2024"}, {"EndDate", "12/31/2024"}});
        row("yearly grouped aging", "AllYear", 3, "frmView",
            {{"WhatReport", 10}, {"ReportType", 3}, {"YearNumber", 2024}});
        // Where the aging sends the year as a number in YearNumber, the census sends the whole
        // start date as text in strYearNumber.
        row("census details", "Census", 3, "frmView", {{"WhatReport", 82}, {"ReportType", 3}, {"strYearNumber", kS}});
        row("yearly aging 7", "AllYear", 7, "frmView", {{"WhatReport", 10}, {"ReportType", 7}, {"YearNumber", 2024}});
        // possible charges
        row("possible charges, DOS", "New", 0, "frmView",
            {{"WhatReport", 53},
             {"Title", "3"},
             {"StartDate", kS},
             {"EndDate", kE},
             {"Agency", "INDIGENT"},
             {"MedicType", "3"}});
        // View All changes Title from "3" to "4" and Agency to "ALL", but MedicType still names
        // the chosen member type.
        row("possible charges, DOS, View All: as BOTH", "New", 0, "frmView",
            {{"WhatReport", 53},
             {"Title", "4"},
             {"StartDate", kS},
             {"EndDate", kE},
             {"Agency", "ALL"},
             {"MedicType", "3"}},
            none, none, true);
        // Unlike the row above, View All leaves Title at "3" here. The period is the whole year of
        // the start date.
        row("possible charges of 2024", "ByYearNew", 0, "frmView",
            {{"WhatReport", 53},
             {"Title", "3"},
             {"StartDate", "01/01/2024"},
             {"EndDate", "12/31/2024"},
             {"Agency", "ALL"},
             {"MedicType", "3"}},
            none, none, true);
        // months
        row("claims register summary", "MonthMember", 1, "frmView2",
            {{"WhatReport", 16},
             {"StartDate", "03/2024"},
             {"EndDate", "04/2024"},
             {"MedicType", "3"},
             {"Agency", "INDIGENT"}});
        // Sends the member type by name only; the register summary above also sends its number as
        // MedicType.
        row("summary of PhilHealth claims", "MonthMember", 2, "frmView2",
            {{"WhatReport", 41}, {"StartDate", "03/2024"}, {"EndDate", "04/2024"}, {"Agency", "INDIGENT"}});
        row("month member 0: nothing", "MonthMember", 0, "", {});
        row("month 1: the day itself", "ByMonth", 1, "frmView",
            {{"WhatReport", 50}, {"StartDate", kS}, {"ReportType", 1}});
        row("month 2", "ByMonth", 2, "frmView", {{"WhatReport", 50}, {"StartDate", kS}, {"ReportType", 2}});
        // Both bounds come from the start date: 03/15/2024 gives 03/01 to 03/31, and the end date
        // plays no part.
        row("month 3: the month's bounds", "ByMonth", 3, "frmView",
            {{"WhatReport", 52}, {"StartDate", "03/01/2024"}, {"EndDate", "03/31/2024"}});
        row("month 4", "ByMonth", 4, "frmView2",
            {{"WhatReport", 14}, {"StartDate", "03/01/2024"}, {"EndDate", "03/31/2024"}});
        row("month 5: nothing", "ByMonth", 5, "", {});
        row("month 6: census", "ByMonth", 6, "frmView", {{"WhatReport", 81}, {"ReportDate", kS}, {"ReportType", 6}});
        // doctor, operating room, doctors' fee
        row("doctor", "Doctor", 1, "frmView",
            {{"WhatReport", 31}, {"CompanyID", "D-7"}, {"StartDate", kS}, {"EndDate", kE}});
        row("doctor 2: nothing", "Doctor", 2, "", {});
        row("operations", "OR", 1, "frmView", {{"WhatReport", 65}});
        row("operations 2: nothing", "OR", 2, "", {});
        // Types 6 and 7 give the same plan. The patient type is not among the properties, because
        // the report reads it from the open dialog.
        row("doctors' fee 6", "PatientType", 6, "frmView", {{"WhatReport", 88}, {"StartDate", kS}, {"EndDate", kE}});
        row("doctors' fee 7", "PatientType", 7, "frmView", {{"WhatReport", 88}, {"StartDate", kS}, {"EndDate", kE}});
        row("doctors' fee 1", "PatientType", 1, "frmView3", {{"WhatReport", 1}, {"StartDate", kS}, {"EndDate", kE}});
        row("doctors' fee 4", "PatientType", 4, "frmView", {{"WhatReport", 78}, {"StartDate", kS}, {"EndDate", kE}});
        // the newer dialog
        const QList<Statement> clearDaily{{"Medicare..MedicRep_DeleteDailyMedicare", {"CLERK"}}};
        // Types 1, 3 and 6 share these properties and differ in ReportType and in the procedure
        // that fills the rows.
        const auto daily = [&](int type) {
            return QVariantMap{
                {"WhatReport", 29}, {"UserID", "CLERK"}, {"StartDate", kS}, {"EndDate", kE}, {"ReportType", type}};
        };
        // The rows are filled and cleared under the same user name, which ties the two statements
        // together: clearing with another name would leave this user's rows behind.
        row("newer 1", "OthersNew", 1, "frmView", daily(1),
            {{"Medicare..MedicRep_DailyMedicareNew", {kS, kE, "CLERK"}}}, clearDaily);
        row("newer 3: in-patients", "OthersNew", 3, "frmView", daily(3),
            {{"Medicare..MedicRep_IPDailyMedicareNew", {kS, kE, "CLERK"}}}, clearDaily);
        row("newer 6: out-patients", "OthersNew", 6, "frmView", daily(6),
            {{"Medicare..MedicRep_OPDailyMedicareNew", {kS, kE, "CLERK"}}}, clearDaily);
        row("newer 7", "OthersNew", 7, "frmView",
            {{"WhatReport", 13}, {"StartDate", kS}, {"EndDate", kE}, {"ReportType", 7}});
        // The ReportType sent is 3, not the dialog's own type 11.
        row("newer 11: unallocated", "OthersNew", 11, "frmView2",
            {{"WhatReport", 11},
             {"ReportType", 3},
             {"StartDate", kS},
             {"EndDate", kE},
             {"Title", "UNALLOCATED PAYMENT REPORT"}});
        row("newer 12: the member type even with View All", "OthersNew", 12, "frmView2",
            {{"WhatReport", 18},
             {"MedicType", "3"},
             {"StartDate", kS},
             {"EndDate", kE},
             {"Title", "REPORT ON UNCLAIMED REFUNDS"}},
            none, none, true);
        // With View All the member type is sent as "0" and "ALL", whereas type 12 above keeps "3".
        row("newer 14, View All", "OthersNew", 14, "frmView3",
            {{"WhatReport", 11},
             {"MedicType", "0"},
             {"Agency", "ALL"},
             {"StartDate", kS},
             {"EndDate", kE},
             {"Title", "UNPAID CLAIMS REPORT(New Format)"}},
            none, none, true);
        // The member type goes under the key MemberType here, not MedicType; the maps are compared
        // whole, so the key matters as much as the value.
        row("newer 15", "OthersNew", 15, "frmView3",
            {{"WhatReport", 17},
             {"ReportType", 1},
             {"MemberType", "3"},
             {"StartDate", kS},
             {"EndDate", kE},
             {"Title", "AGING BY YEAR"}});
        row("newer 16: nothing", "OthersNew", 16, "", {});
        // the financial reports
        row("financial 1", "Financial", 1, "frmView",
            {{"WhatReport", 4}, {"UserID", "CLERK"}, {"StartDate", kS}, {"EndDate", kE}},
            {{"MedicRep_DailyMedicare", {kS, kE, "CLERK"}}}, clearDaily);
        row("financial 2: no work rows", "Financial", 2, "frmView",
            {{"WhatReport", 4}, {"UserID", "CLERK"}, {"StartDate", kS}, {"EndDate", kE}});
        // Same report window as type 1, but another number and another filling procedure; the
        // clearing statement is shared.
        row("financial 4", "Financial", 4, "frmView",
            {{"WhatReport", 12}, {"UserID", "CLERK"}, {"StartDate", kS}, {"EndDate", kE}},
            {{"MedicRep_DailyMedicareActual", {kS, kE, "CLERK"}}}, clearDaily);
        row("financial 13: the account", "Financial", 13, "frmView",
            {{"WhatReport", 77},
             {"StartDate", kS},
             {"EndDate", kE},
             {"FinancialReportFormat", "OLD"},
             {"FinanceReport", "A"},
             {"CompanyID", "ACC-1"}});
        // Shares number 82 with the census details and is told apart by its properties: ReportType
        // is 0, not the dialog's 15.
        row("financial 15: the monitoring, never the census", "Financial", 15, "frmView",
            {{"WhatReport", 82}, {"StartDate", kS}, {"EndDate", kE}, {"ReportType", 0}});
        // Types 0 and 16 lie just outside the types tested above and must give an empty plan
        // rather than some default report.
        row("financial 0: nothing", "Financial", 0, "", {});
        row("financial 16: nothing", "Financial", 16, "", {});
    }
    void eachTypeOpensItsReport() {
        QFETCH(QString, dialog);
        QFETCH(QVariant, type);
        QFETCH(bool, viewAll);
        QFETCH(QString, target);
        QFETCH(QVariantMap, properties);
        QFETCH(QList<Statement>, prepare);
        QFETCH(QList<Statement>, clear);
        const ReportPlan p = planOf(dialog, type, viewAll);
        QCOMPARE(p.target, target);
        QCOMPARE(p.properties, properties);
        // Lists compare element by element, so the order of the statements counts as well as their
        // names and arguments.
        QCOMPARE(p.prepare, prepare);
        QCOMPARE(p.clear, clear);
        // Ties isEmpty() to the target: a plan with a window must not count as empty, and one
        // without must.
        QCOMPARE(p.isEmpty(), target.isEmpty());
    }

    // The table does not compare the hourglass flag, so it is checked here: off for the month and
    // doctors' fee dialogs, on for the newer dialog.
    void theMonthDialogKeepsThePointer() {
        QVERIFY(!period::reportByMonth(3, inputs()).hourglass);
        QVERIFY(!period::reportPatientType(6, inputs()).hourglass);
        QVERIFY(period::reportOthersNew(8, inputs()).hourglass);
    }

    // The underpayment summary by company, all companies, one patient; the refunds of kind 1.
    void theUnderpaymentSummary() {
        const period::Inputs in = inputs();
        const QString item = QString("ACME TRADING").leftJustified(100) + QString("ACC-1").leftJustified(10);
        // One object is changed step by step through the whole test, so the order of the blocks
        // matters. Fresh, it stands for all companies: the first plan expects Company and
        // CompanyID empty before any choice is set.
        period::Underpayment u;
        // The blanks around the name must be trimmed, as PrepareBy is expected without them.
        u.preparedBy = " ANA SANTOS ";
        u.checkedBy = "BEN REYES";
        QString message;
        QCOMPARE(period::reportCompany(2, in, u, &message).properties, (QVariantMap{{"WhatReport", 22},
                                                                                    {"Company", ""},
                                                                                    {"CompanyID", ""},
                                                                                    {"PrepareBy", "ANA SANTOS"},
                                                                                    {"CheckedBy", "BEN REYES"},
                                                                                    {"StartDate", kS},
                                                                                    {"EndDate", kE}}));
        u.all = false;
        u.companyItem = item;
        const QVariantMap one = period::reportCompany(2, in, u, &message).properties;
        QCOMPARE(one.value("Company").toString(), QString("ACME TRADING"));
        QCOMPARE(one.value("CompanyID").toString(), QString("ACC-1"));
        u.all = true;  // "Personal" stays ticked under a ticked "All": the hospital number counts
        u.personal = true;
        QVERIFY(period::reportCompany(2, in, u, &message).isEmpty());
        QCOMPARE(message, QString("Pls type hospital number."));
        // Emptied so that the check below sees only what the next call writes, not the message of
        // the refused one.
        message.clear();
        u.hospitalNumber = "  ";  // blanks are not empty
        const QVariantMap personal = period::reportCompany(2, in, u, &message).properties;
        QVERIFY(message.isEmpty());
        // The hospital number travels in CompanyID, untrimmed, and Company stays empty.
        QCOMPARE(personal.value("CompanyID").toString(), QString("  "));
        QCOMPARE(personal.value("Company").toString(), QString());
        // kind 1
        QVERIFY(period::reportCompany(1, in, u, &message).isEmpty());
        QCOMPARE(message, QString("Patient not found! Pls enter valid hospital number."));
        u.patientName = "DELA CRUZ, JUAN";
        u.hospitalNumber = "H-77";
        u.refunded = true;
        const QVariantMap refunds = period::reportCompany(1, in, u, &message).properties;
        QCOMPARE(refunds.value("WhatReport").toInt(), 18);
        QCOMPARE(refunds.value("Company").toString(), QString("DELA CRUZ, JUAN"));
        // The ticked refunded choice is expected as ReportType 2.
        QCOMPARE(refunds.value("ReportType").toInt(), 2);
        QVERIFY(period::reportCompany(3, in, u, &message).isEmpty());
    }

    void captions() {
        // A type without a caption of its own gives a general one in the month dialog ("Monthly
        // Report" for 5) but an empty string in the other functions, so a caller has to be ready
        // for an empty caption.
        QCOMPARE(period::byMonthCaption(2), QString("Summary of Monthly Transmittal by Month of Discharged"));
        QCOMPARE(period::byMonthCaption(5), QString("Monthly Report"));
        QCOMPARE(period::possibleChargesCaption("6"), QString("Aging Report"));
        QCOMPARE(period::possibleChargesCaption("0"), QString());
        QCOMPARE(period::othersNewCaption(11), QString("UNDERPAID REPORT BY DISCHARGED DATE"));
        QCOMPARE(period::othersNewCaption(13), QString());
        QCOMPARE(period::financialCaption(7), QString("Patients With Medicare Claims"));
        QCOMPARE(period::financialCaption(15), QString());
    }
};

// The .moc include must stay after the class: a Q_OBJECT class defined in a .cpp file needs its
// generated code compiled in the same file.
PHIC_TEST(tst_PeriodReports)
#include "tst_PeriodReports.moc"
