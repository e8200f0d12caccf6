// The viewer's reports 65 to 72 and 74 to 96, the cases of LoadReportByNumber: statistics and census,
// logbooks, transmittal lists, payment summaries and registers, the financial list, the claim
// signature form, Claim Forms 1, 4 and 5, the patient logs and the emergency-room summary form.
#include "ReportCases.h"

#include "ClaimPeriod.h"
#include "mdlMembers.h"

#include "Components.h"
#include "Connection.h"
#include "Formats.h"
#include "Globals.h"
#include "Report.h"
#include "ReportViewer.h"
#include "WindowValues.h"
#include "frmView.h"

namespace printing::cases {

namespace {

/// Which report-level texts a case writes.
enum class Texts { Hospital, None, NameOnly };

/// Where a case's file lies: the program's Reports folder or the client's folder under it.
enum class Folder { Program, Client };

/// The case pattern: caption, file, report-level texts, the parameter fields by name.
void open(frmView& v, const QString& caption, const QString& file, const Values& values, Texts texts = Texts::Hospital,
          Folder folder = Folder::Program) {
    // The caption is set before the file is opened, so an error while opening leaves the new
    // caption on the window.
    v.setWindowTitle(caption);
    // The second argument selects the client's folder; Folder::Program, the default, passes false.
    v.OpenReportFile(file, folder == Folder::Client);
    // The report must be open by now, since the texts go into it. Hospital leaves the writing to
    // the viewer, NameOnly writes just text 1, and None falls through both branches, for layouts
    // that get no hospital heading this way.
    if (texts == Texts::Hospital)
        v.SetHospitalTexts();
    else if (texts == Texts::NameOnly)
        v.mainReport()->setReportText(1, g().HospitalName);
    // The values go to the main report alone; a case with subreports has to hand them their own
    // values, as Report79 does.
    frmView::FillParameters(*v.mainReport(), values);
}

/// A variant selector that matches none of the case's values: no report is opened.
[[noreturn]] void noReport() { throw report::ReportError(QStringLiteral("There is no report to show.")); }

/// The per-claim forms end with the Part III and IV parameters in their second mode.
void claimFormTail(frmView& v) { v.setReportParameter({}, {}, {}, {}, {}, false); }

/// A value a report dialog offers while it stays open beneath the viewer ("" when it offers none).
QString dialogValue(const char* screen, const char* value) {
    // The lookup depends on the dialog's registered screen and value names, so renaming either one
    // there turns the result into an empty text here rather than an error.
    return ui::windowValues().value(QLatin1String(screen), QLatin1String(value)).toString();
}

/// The text of the patient-type list of the doctors' fee dialog ("" when the dialog is not open).
QString patientTypeText() { return dialogValue("frmReportPatientType", "Combo1"); }

/// Runs a report's preparatory procedure with the claim and the user.
void prepare(const char* procedure, const QString& idNum, const QString& user) {
    // The arguments are positional, the claim first and the user second, so a procedure used here
    // must take them in that order. Callers run this before opening the report.
    db::shared().call(QLatin1String(procedure), {idNum, user});
}

/// "@IDNUM" and "@USERID" of the claim forms, then their second-mode tail.
void claimForm(frmView& v, const QString& caption, const QString& file) {
    // The user comes from the viewer, not from the current login, so whoever opens the viewer has
    // to set both the claim and the user id.
    open(v, caption, file, {{QStringLiteral("@IDNUM"), v.get_IdNum()}, {QStringLiteral("@USERID"), v.get_UserID()}});
    // The tail follows open because it sets parameters of the report that open has just loaded.
    claimFormTail(v);
}

}  // namespace

// Both values come from the frmReportOR dialog and not from the viewer, so the dialog must still
// be open; once it is closed, both parameters are empty texts.
void Report65(frmView& v) {
    open(v, QStringLiteral("Monthly Reports Operation"), QStringLiteral("MonthlyReportOperation.rpt"),
         {{QStringLiteral("@DATE"), dialogValue("frmReportOR", "ReportDate")},
          {QStringLiteral("@SECTIONID"), dialogValue("frmReportOR", "SectionID")}},
         Texts::None);
}

// The claim number is given under two separate parameter names, "@IDNUM" and "IDNUM". Both have to
// stay in step, or parts of the report could show different claims.
void Report66(frmView& v) {
    open(v, QStringLiteral("Medicare Items"), QStringLiteral("MedicareItemsDetailed.rpt"),
         {{QStringLiteral("@IDNUM"), v.get_IdNum()},
          {QStringLiteral("IDNUM"), v.get_IdNum()},
          {QStringLiteral("@USERID"), v.get_UserID()},
          {QStringLiteral("PATIENTNAME"), v.get_PatientName()}},
         Texts::None);
}

// Type 1 is the in-patient census; any other type, 0 included, gives the out-patient one.
void Report67(frmView& v) {
    if (v.get_ReportType() == 1)
        open(v, QStringLiteral("Daily Medicare Census (In-Patient)"), QStringLiteral("DailyMedicareCensus.rpt"),
             period(v), Texts::None);
    else
        open(v, QStringLiteral("Daily Medicare Census (Out-Patient)"), QStringLiteral("DailyMedicareCensusOP.rpt"),
             period(v), Texts::None);
    // The group tree is hidden once either census has been opened, as neither branch does it
    // itself.
    v.hideGroupTree();
}

// The switch settles caption and file before anything is opened, so an unknown type raises the
// error while the window still has its old caption. Types 2 and 3 share a caption and differ in
// the file.
void Report68(frmView& v) {
    QString caption, file;
    switch (v.get_ReportType()) {
        case 1:
            caption = QStringLiteral("Summary Report"), file = QStringLiteral("PaymentSummaryReport.rpt");
            break;
        case 2:
            caption = QStringLiteral("Payment Summary for Doctors"),
            file = QStringLiteral("PaymentSummaryReportForDoctors.rpt");
            break;
        case 3:
            caption = QStringLiteral("Payment Summary for Doctors"),
            file = QStringLiteral("PaymentSummaryReportForDoctorsAll.rpt");
            break;
        default:
            noReport();
    }
    // The hospital's name and address go in as named parameters, which is why the report-level
    // texts are left out.
    open(v, caption, file,
         Values{{QStringLiteral("HOSPITALNAME"), g().HospitalName},
                {QStringLiteral("HOSPITALADDRESS"), g().HospitalAddress}} +
             period(v),
         Texts::None);
}

void Report69(frmView& v) {
    // The page and case starts are passed as one less than the number entered: a first page of 5
    // gives 4, and a first page of 1 gives 0. They are offsets, so the layout has to do the
    // adding. The report type is converted to a double for its numeric parameter.
    open(v, QStringLiteral("Logbook"), QStringLiteral("MedicDailyReportsLogbook_Laboratory.rpt"),
         period(v) + Values{{QStringLiteral("@REVENUEID"), v.get_RevenueID()},
                            {QStringLiteral("PAGESTART"), fmt::leadingNumber(v.get_PageCount()) - 1},
                            {QStringLiteral("CASESTART"), fmt::leadingNumber(v.get_StartCount()) - 1},
                            {QStringLiteral("@OPTION"), double(v.get_ReportType())}},
         Texts::None);
}

// Type 1 opens the plain list, any other type the one by doctor; both take the same period.
void Report70(frmView& v) {
    open(v, QStringLiteral("List of Untransmitted Claims"),
         v.get_ReportType() == 1 ? QStringLiteral("NotYetTransmitted.rpt")
                                 : QStringLiteral("NotYetTransmitted_byDoctor.rpt"),
         period(v), Texts::None);
}

// As in Report53, the date parameters carry the "@STR" prefix, so they are spelled out here
// instead of using period.
void Report71(frmView& v) {
    open(v, QStringLiteral("Monthly Classification of Medicare Claims"),
         QStringLiteral("MedicareClaimsClassification.rpt"),
         {{QStringLiteral("@STRSTARTDATE"), v.get_StartDate()}, {QStringLiteral("@STRENDDATE"), v.get_EndDate()}},
         Texts::None);
}

void Report72(frmView& v) {
    open(v, QStringLiteral("Form 3 and 4 New Born"), QStringLiteral("Part3And4NewBorn.rpt"),
         {{QStringLiteral("PATIENTNAME"), v.get_PatientName()}, {QStringLiteral("IDNUM"), v.get_IdNum()}});
}

void Report74(frmView& v) {
    open(v, QStringLiteral("TRANSMITTAL REPORT REPRINT"), QStringLiteral("Transmittal_Reprint.rpt"),
         period(v) + Values{{QStringLiteral("@MEDICARETYPE"), v.get_strMedicareType()},
                            {QStringLiteral("@PATIENTTYPE"), v.get_strPatientType()}});
}

void Report75(frmView& v) {
    open(v, QStringLiteral("TRANSMITTAL REPORT DELETED"), QStringLiteral("ListofTransmittalDeleted.rpt"), period(v));
}

// It shares its file with Report62 but passes a type and writes the hospital's name without the
// address.
void Report76(frmView& v) {
    open(v, QStringLiteral("List of Nearly Elapsed Claims"), QStringLiteral("NearlyElapsedClaims.rpt"),
         {{QStringLiteral("@TYPE"), v.get_strtype()}}, Texts::NameOnly);
}

// The account number is taken from the viewer's company field. The file comes from the client's
// folder, so each client's installation needs its own copy there.
void Report77(frmView& v) {
    open(v, QStringLiteral("Financial Report on Unclaimed Refunds"),
         QStringLiteral("Financial_Report_Unclaimed_Refunds_ByAccount.rpt"),
         period(v) + Values{{QStringLiteral("@ACCOUNTNUM"), v.get_CompanyID()},
                            {QStringLiteral("@REPORTTYPE"), v.get_FinanceReport()},
                            {QStringLiteral("@FINANCIALFORMAT"), v.get_FinancialReportFormat()}},
         Texts::Hospital, Folder::Client);
}

void Report78(frmView& v) {
    // The procedure runs before the admission date is checked, so its work is done even when the
    // case then ends without a report.
    prepare("Medicare..Medic_InsertDocDumpTable", v.get_IdNum(), v.get_UserID());
    const QDate admitted =
        frmView::dateOf(dates::text(mdlMembers::GetAdmissionDate(v.get_IdNum())), QStringLiteral("The admission date"));
    // Only the all-case-rates layout exists for this case. An earlier admission ends with the
    // error before the caption or the open report is touched.
    if (!claimperiod::allCaseRates(admitted)) noReport();
    v.setWindowTitle(QStringLiteral("Form 3 and 4"));
    // The steps of open are written out because this form takes neither hospital texts nor named
    // values from here; its parameters come from the tail that follows.
    v.OpenReportFile(QStringLiteral("Part3And4ACRPreprinted.rpt"), true);
    claimFormTail(v);
}

void Report79(frmView& v) {
    // The caption is kept in a constant because it serves twice, as the window's caption and as
    // the report's "TITLE".
    const QString caption = QStringLiteral("TRANSMITTAL SUMMARY");
    open(v, caption, QStringLiteral("TransmittalSummaryPerDate.rpt"),
         period(v) + Values{{QStringLiteral("TITLE"), caption},
                            {QStringLiteral("HOSPNAME"), g().HospitalName},
                            {QStringLiteral("HOSPADDRESS"), g().HospitalAddress},
                            {QStringLiteral("USERNAME"), CurrentUser().EmployeeName().toUpper()}},
         Texts::Hospital, Folder::Client);
    // The subreports are opened after the main report they belong to. Each is handed the period
    // again, since open fills just the main report; leaving it out here would part their dates
    // from those of the summary.
    v.OpenSubreport(5, QStringLiteral("TransSummaryICD.rpt"), period(v));
    v.OpenSubreport(4, QStringLiteral("TransSummaryRVS.rpt"), period(v));
}

// The date is read from the frmReportOR dialog, so it is empty unless that dialog is still open
// beneath the viewer.
void Report80(frmView& v) {
    open(v, QStringLiteral("Monthly Monitoring Of Philhealth Processed Claims"),
         QStringLiteral("MonthlyMonitoringOfPhilhealthProcessedClaims.rpt"),
         {{QStringLiteral("@DATE"), dialogValue("frmReportOR", "ReportDate")}}, Texts::None, Folder::Client);
}

// The two branches take "@DATE" from different places: the census (type 6) from the viewer's
// report date, the monitoring report from the frmReportOR dialog. A caller has to fill the one
// that matches its type.
void Report81(frmView& v) {
    if (v.get_ReportType() == 6)
        open(v, QStringLiteral("Census Report"), QStringLiteral("CensusReport_PhlhealthAdmission_Monthly.rpt"),
             {{QStringLiteral("@DATE"), v.get_ReportDate()}}, Texts::Hospital, Folder::Client);
    else
        open(v, QStringLiteral("Monthly Monitoring Of Philhealth Received Claims"),
             QStringLiteral("MonthlyMonitoringOfPhilhealthReceivedClaims.rpt"),
             {{QStringLiteral("@DATE"), dialogValue("frmReportOR", "ReportDate")}}, Texts::None, Folder::Client);
}

// For type 3, "@DATE" holds the year's text rather than a full date. Any other type opens the paid
// and unpaid monitoring over the viewer's period.
void Report82(frmView& v) {
    if (v.get_ReportType() == 3)
        open(v, QStringLiteral("Census Report"), QStringLiteral("CensusReport_PhlhealthAdmission_Yearly.rpt"),
             {{QStringLiteral("@DATE"), v.get_strYearNumber()}}, Texts::Hospital, Folder::Client);
    else
        open(v, QStringLiteral("Monitoring of Paid and Unpaid"), QStringLiteral("PaidUnpaidMonitoring.rpt"), period(v),
             Texts::Hospital, Folder::Client);
}

namespace {
/// The process-performance reports: the first and last year as the period.
void processPerformance(frmView& v, const QString& caption, const QString& file) {
    // The date parameters carry bare years as text: 2019 and 2021 arrive as "2019" and "2021". A
    // layout behind this helper must therefore expect years, not dates.
    open(v, caption, file,
         {{QStringLiteral("@STARTDATE"), QString::number(v.get_Yearfrm())},
          {QStringLiteral("@ENDDATE"), QString::number(v.get_YearTo())}},
         Texts::Hospital, Folder::Client);
}
}  // namespace

// Reports 83 and 84 divide two formats between them: 83 acts on type 1 and 84 on type 2. With
// another type they return without opening a report and without raising the error that noReport
// would.
void Report83(frmView& v) {
    if (v.get_ReportType() == 1)
        processPerformance(v, QStringLiteral("Philhealth Process Performance"),
                           QStringLiteral("ProcessPerformance.rpt"));
}

void Report84(frmView& v) {
    if (v.get_ReportType() == 2)
        processPerformance(v, QStringLiteral("Philhealth Process Performance - New Format"),
                           QStringLiteral("ProcessPerformance_NewFormat.rpt"));
}

void Report85(frmView& v) {
    // The claim's rows are prepared for every type, even one the switch below then rejects.
    prepare("Medicare..Medic_InsertDocDumpTable", v.get_IdNum(), v.get_UserID());
    QString caption, file;
    switch (v.get_ReportType()) {
        case 1:
            caption = QStringLiteral("Claim Signature Form - Blank"), file = QStringLiteral("CSFComplete_Blank.rpt");
            break;
        case 2:
            caption = QStringLiteral("Claim Signature Form - Complete"), file = QStringLiteral("CSFComplete.rpt");
            break;
        case 3:
            caption = QStringLiteral("Claim Signature Form - Pre-printed Part 1,2,3 and 5"),
            file = QStringLiteral("CSF_Prt1235Pre-printed.rpt");
            break;
        case 4:
            caption = QStringLiteral("Claim Signature Form - Pre-printed ICD/RVS"),
            file = QStringLiteral("CSF_ICDRVSPre-printed.rpt");
            break;
        case 5:
            caption = QStringLiteral("Claim Signature Form - Pre-printed Complete"),
            file = QStringLiteral("CSF_CompletePre-printed.rpt");
            break;
        default:
            noReport();
    }
    // All five variants take the same six parameters, so a new layout has to declare them too. The
    // viewer's three doctor counts are passed as the doctors' positions, and the claim and user
    // match those given to the procedure above.
    open(v, caption, file,
         {{QStringLiteral("@IDNUM"), v.get_IdNum()},
          {QStringLiteral("@SIGNATORYID"), v.get_SignatoryID()},
          {QStringLiteral("@DOCPOSITION1"), v.get_DocCount1()},
          {QStringLiteral("@DOCPOSITION2"), v.get_DocCount2()},
          {QStringLiteral("@DOCPOSITION3"), v.get_DocCount3()},
          {QStringLiteral("@USERID"), v.get_UserID()}});
    claimFormTail(v);
}

// Type 1 is page 1 and any other type page 2. Report90 opens the same two files for its types 1
// and 2, so a change to their parameters concerns both cases.
void Report86(frmView& v) {
    if (v.get_ReportType() == 1)
        claimForm(v, QStringLiteral("Claim Form 4 - Page 1"), QStringLiteral("ClaimForm4Page1.rpt"));
    else
        claimForm(v, QStringLiteral("Claim Form 4 - Page 2"), QStringLiteral("ClaimForm4Page2.rpt"));
}

// These are the files Report90 opens for types 3 and 4, here under captions with the section
// numbers. Unlike Report86, an unknown type is an error rather than the second form.
void Report87(frmView& v) {
    switch (v.get_ReportType()) {
        case 1:
            claimForm(v, QStringLiteral("IV. Course In The Ward"), QStringLiteral("CourseInTheWard_CF4.rpt"));
            break;
        case 2:
            claimForm(v, QStringLiteral("V. Drugs and Medicines"), QStringLiteral("DrugsandMeds_CF4.rpt"));
            break;
        default:
            noReport();
    }
}

void Report88(frmView& v) {
    // the patient type is the exact text of the dialog's list, capitals included
    static const QHash<QString, QString> files{
        {QStringLiteral("Inpatient"), QStringLiteral("PaymentSummaryPFDetailed_Inpatient.rpt")},
        {QStringLiteral("Outpatient"), QStringLiteral("PaymentSummaryPFDetailed_Outpatient.rpt")},
        {QStringLiteral("Dialysis"), QStringLiteral("PaymentSummaryPFDetailed_Hemo.rpt")},
        {QStringLiteral("All"), QStringLiteral("PaymentSummaryPFDetailed_All.rpt")}};
    // An unlisted text, or the empty one of a closed dialog, finds no key and yields an empty file
    // name. "inpatient" in small letters would fail the same way.
    const QString file = files.value(patientTypeText());
    // The caption is set ahead of the check, so the window bears this report's name even when the
    // error follows; open then receives the same caption back.
    v.setWindowTitle(QStringLiteral("Payment Summary Detailed- Doctors Fee"));
    if (file.isEmpty()) noReport();
    open(v, v.windowTitle(), file, period(v), Texts::None, Folder::Client);
}

// Just type 1 is accepted. The file differs from the "_CF4" layout that Report90 opens under the
// same caption for its type 3.
void Report89(frmView& v) {
    if (v.get_ReportType() != 1) noReport();
    claimForm(v, QStringLiteral("Course In The Ward"), QStringLiteral("CourseInTheWard.rpt"));
}

// This case gathers the pages and sections of reports 86 and 87 under one number, with types 1 to
// 4 choosing the form. Each goes through claimForm, so they share the claim and user parameters
// and the tail.
void Report90(frmView& v) {
    switch (v.get_ReportType()) {
        case 1:
            claimForm(v, QStringLiteral("Claim Form 4 - Page 1"), QStringLiteral("ClaimForm4Page1.rpt"));
            break;
        case 2:
            claimForm(v, QStringLiteral("Claim Form 4 - Page 2"), QStringLiteral("ClaimForm4Page2.rpt"));
            break;
        case 3:
            claimForm(v, QStringLiteral("Course In The Ward"), QStringLiteral("CourseInTheWard_CF4.rpt"));
            break;
        case 4:
            claimForm(v, QStringLiteral("Course In The Ward"), QStringLiteral("DrugsandMeds_CF4.rpt"));
            break;
        default:
            noReport();
    }
}

// Both forms get the claim and user through claimForm, the template included, so a claim must be
// set in the viewer for either type.
void Report91(frmView& v) {
    switch (v.get_ReportType()) {
        case 1:
            claimForm(v, QStringLiteral("Claim Form 1 - Template"), QStringLiteral("ClaimForm1ACR_Template.rpt"));
            break;
        case 2:
            claimForm(v, QStringLiteral("Claim Form 1 - Complete"), QStringLiteral("ClaimForm1ACR.rpt"));
            break;
        default:
            noReport();
    }
}

// The type chooses the file alone. Every register receives the same values, so the member type and
// the receipt number are passed even to a layout chosen for its date range.
void Report92(frmView& v) {
    QString file;
    switch (v.get_ReportType()) {
        case 1:
            file = QStringLiteral("PaymentRegisterAll_ALL_OR_ByMembertype.rpt");
            break;
        case 2:
            file = QStringLiteral("PaymentRegisterAll_ALL_OR_WDaterange.rpt");
            break;
        case 3:
            file = QStringLiteral("PaymentRegisterAll_ALL_OR.rpt");
            break;
        default:
            return;  // no register: the common tail finds no report
    }
    // The title is the viewer's agency text, and the member type travels in its medic type field,
    // trimmed so that padding does not spoil a comparison. The hospital goes in as "@" parameters,
    // hence no report-level texts.
    open(v, QStringLiteral("Payment Register"), file,
         Values{{QStringLiteral("TITLE"), v.get_Agency()},
                {QStringLiteral("@HOSPITALNAME"), g().HospitalName},
                {QStringLiteral("@HOSPITALADDRESS"), g().HospitalAddress}} +
             period(v) +
             Values{{QStringLiteral("@MEMBERTYPE"), v.get_MedicType().trimmed()},
                    {QStringLiteral("@ORNUMBER"), v.get_ORNumber()}},
         Texts::None, Folder::Client);
}

// The claim number serves as the search text, so the logs are looked up by whatever the viewer
// holds as its claim.
void Report93(frmView& v) {
    open(v, QStringLiteral("Patient Logs"), QStringLiteral("PatientLogs.rpt"),
         {{QStringLiteral("@STRSEARCH"), v.get_IdNum()}});
    claimFormTail(v);
}

// A start date alone is passed, making this a report for one day; the viewer's end date is
// ignored.
void Report94(frmView& v) {
    open(v, QStringLiteral("Patient Logs"), QStringLiteral("DailyTransmittalReport.rpt"),
         {{QStringLiteral("@STARTDATE"), v.get_StartDate()}}, Texts::Hospital, Folder::Client);
    claimFormTail(v);
}

void Report95(frmView& v) {
    // Claim and user come from the program's current state, not from the viewer, so setting the
    // viewer's claim number has no effect here. They are read once so that the procedure and the
    // report get the same pair.
    const QString idNum = g().CurrentIDNum, user = CurrentUser().EmployeeCode();
    prepare("MEDICARE..Medic_LoadPHIC_CF5", idNum, user);
    open(v, QStringLiteral("Claim Form 5"), QStringLiteral("NewClaimForm5.rpt"),
         {{QStringLiteral("@IDNUM"), idNum}, {QStringLiteral("@USERID"), user}}, Texts::None);
    claimFormTail(v);
}

void Report96(frmView& v) {
    // The claim is the viewer's but the user is the one logged in, unlike the forms that go
    // through claimForm. Both procedures and the report must get this same user id for the report
    // to match what was prepared.
    const QString user = CurrentUser().EmployeeCode();
    // Both procedures run before the report is opened, patient data first and itemized billing
    // second. If either raises an error, the viewer keeps its earlier caption and report.
    prepare("MEDICARE..Medic_Get_EECL_ERPatientData", v.get_IdNum(), user);
    prepare("MEDICARE..MedicRep_ItemizedBilling_ER", v.get_IdNum(), user);
    open(v, QStringLiteral("EECL Summary Form"), QStringLiteral("EECL_ER_Itemized.rpt"),
         {{QStringLiteral("@STRIDNUM"), v.get_IdNum()},
          {QStringLiteral("@STRUSERID"), user},
          {QStringLiteral("@USERNAME"), CurrentUser().EmployeeName()}},
         Texts::None);
    claimFormTail(v);
}

}  // namespace printing::cases
