// The viewer's reports 25 to 49 and 62, 63.
#include "ReportCases.h"

#include "clsSummary.h"

#include "Components.h"
#include "Connection.h"
#include "Formats.h"
#include "Globals.h"
#include "Report.h"
#include "frmView.h"

namespace printing::cases {

// Takes one ORNumber and one ReportDate; the viewer's StartDate and EndDate are not passed on.
void Report27(frmView& v) {
    plain(v, QStringLiteral("MEDICARE PAYMENT REPORT"), QStringLiteral("MedicarePaymentReportDetails.rpt"),
          {{QStringLiteral("@ORNUMBER"), v.get_ORNumber()}, {QStringLiteral("@ORDATE"), v.get_ReportDate()}});
}

void Report28(frmView& v) {
    plain(v, QStringLiteral("Doctors Patient With Philhealth"), QStringLiteral("DoctorsPatientWithPhilhealth.rpt"), period(v));
}

void Report30(frmView& v) { plain(v, QStringLiteral("LIST OF HOSPITAL CONSULTANTS"), QStringLiteral("ListOfHospiltalConsultants.rpt"), {}); }

// Narrows Report28 to one doctor under the same caption. The doctor's id travels in the viewer's
// CompanyID, so the caller has to set that property before the report runs.
void Report31(frmView& v) {
    plain(v, QStringLiteral("Doctors Patient With Philhealth"), QStringLiteral("DoctorsPatientWithPhilhealthPerDoctor.rpt"),
          period(v) + Values{{QStringLiteral("@DOCTORID"), v.get_CompanyID()}});
}

void Report33(frmView& v) { plain(v, QStringLiteral("PHIC Payment Summary"), QStringLiteral("ReportPHICPaymentSummary.rpt"), period(v)); }

void Report36(frmView& v) {
    plain(v, QStringLiteral("PHILHEALTH QUALITY OBJECTIVE REPORT"), QStringLiteral("rptQualityObjective.rpt"), period(v));
}

void Report41(frmView& v) { plain(v, QStringLiteral("STATUS OF CLAIMS"), QStringLiteral("rptClaimStatus.rpt"), period(v)); }

// Passes only a start date and no end. The type is whatever text strtype holds at that moment.
void Report42(frmView& v) {
    plain(v, QStringLiteral("FILED MEDICARE CLAIMS"), QStringLiteral("Form1Rep.rpt"),
          {{QStringLiteral("@STARTDATE"), v.get_StartDate()}, {QStringLiteral("@TYPE"), v.get_strtype()}});
}

// The caption comes from the caller's Title, so it is set here and plain gets a null caption.
void Report47(frmView& v) {
    v.setWindowTitle(v.get_Title());  // an empty title leaves the caption empty
    plain(v, QString(), QStringLiteral("UntaggedClaims.rpt"), period(v));
}

// ReportType 1 picks the untransmitted list; any other value, 0 included, picks the unprinted one
// under the same caption. Title is not a caption here: it goes to the report as @TYPE.
void Report49(frmView& v) {
    plain(v, QStringLiteral("UNPRINTED CLAIMS"), v.get_ReportType() == 1 ? QStringLiteral("UntransmittedClaims.rpt") : QStringLiteral("UnPrintedClaims.rpt"),
          period(v) + Values{{QStringLiteral("@TYPE"), v.get_Title()},
                             {QStringLiteral("HOSPITALNAME"), g().HospitalName},
                             {QStringLiteral("HOSPITALADDRESS"), g().HospitalAddress}});
}

// The report takes no parameters, so the steps are done by hand: caption, file, then the
// hospital's texts, with no FillParameters call.
void Report62(frmView& v) {
    v.setWindowTitle(QStringLiteral("Nearly Elapsed Claims"));
    v.OpenReportFile(QStringLiteral("NearlyElapsedClaims.rpt"));
    v.SetHospitalTexts();
}

void Report63(frmView& v) {
    plain(v, QStringLiteral("PHIC LAPSING SCHEDULER DETAILED"), QStringLiteral("PHICLapsingDetailed.rpt"), period(v));
}

namespace {

/// The PhilHealth logbook rows of the period for the current user (MedicRep_LogBook).
void fillLogBook(const frmView& v) {
    // The returned recordset is dropped; the call is made for what the procedure does in the
    // database. Report25 and Report26 run it before opening their file and pass the same employee
    // code as @USERID, so the two codes must stay the same.
    db::shared().call(QStringLiteral("Medicare..MedicRep_LogBook"), {v.get_StartDate(), v.get_EndDate(), CurrentUser().EmployeeCode()});
}

/// The ledgers' kind: ReportType 1 hemodialysis, 2 radiotherapy, 3 chemotherapy sets the caption and
/// `strtype`; any other type leaves both as they are.
void ledgerKind(frmView& v) {
    // The order is the numbering: the caption for a type stands at index type - 1, and the same
    // number goes into strtype.
    static const QStringList captions{QStringLiteral("HEMODIALYSIS PATIENT LEDGER"), QStringLiteral("RADIOTHERAPY PATIENT LEDGER"),
                                      QStringLiteral("CHEMOTHERAPY PATIENT LEDGER")};
    const int type = v.get_ReportType();
    // Keeps the index below within 0 to 2. Type 0 would give -1 and type 4 would give 3, past the
    // end. After this return the caller's own strtype is what reaches @TYPE.
    if (type < 1 || type > 3) return;
    v.setWindowTitle(captions[type - 1]);
    // Report39 and Report40 read strtype back for @TYPE, so this must run before they build their
    // values. Type 2 gives the radiotherapy caption and the text "2".
    v.set_strtype(QString::number(type));
}

}  // namespace

// Both parts take the same parameters and differ in caption and file. ReportType 1 is the first
// part; any other value gives the second.
void Report25(frmView& v) {
    const bool first = v.get_ReportType() == 1;
    // Only the first part fills the rows, and only for the listed clients. The second part passes
    // the same @USERID without filling anything.
    if (first && isClient({"JOT", "ZUH", "KAJEL"})) fillLogBook(v);
    plain(v, first ? QStringLiteral("LogBook (First Part)") : QStringLiteral("LogBook (Second Part)"),
          first ? QStringLiteral("LogBook.rpt") : QStringLiteral("LogBook2.rpt"),
          Values{{QStringLiteral("@USERID"), CurrentUser().EmployeeCode()}, {QStringLiteral("STARTCOUNT"), fmt::leadingNumber(v.get_StartCount())}} +
              period(v));
}

// Works without plain because the parameter list depends on the client: the common values are
// built first and the client's extras appended before a single FillParameters call.
void Report26(frmView& v) {
    // Asked once and used twice, so that filling the rows and passing the @USERID that selects
    // them stay together.
    const bool jot = isClient({"JOT"});
    if (jot) fillLogBook(v);
    v.setWindowTitle(QStringLiteral("Summary LogBook"));
    v.OpenReportFile(QStringLiteral("Summary_LogBook.rpt"));
    Values values = Values{{QStringLiteral("STARTCOUNT"), fmt::leadingNumber(v.get_StartCount())}} + period(v) +
                    Values{{QStringLiteral("PREVIOUSMONTH"), v.get_PreviousMonth()}};
    // Appended only for the client whose rows were filled above; other clients get just the start
    // count, the period and the previous month. CURRENTDISCH is a constant zero here.
    if (jot)
        values << Values{{QStringLiteral("@USERID"), CurrentUser().EmployeeCode()},
                         {QStringLiteral("SIGNATORY"), v.get_Signatory()},
                         {QStringLiteral("CURRENTDISCH"), short(0)}};
    frmView::FillParameters(*v.mainReport(), values);
}

// Types 1, 3 and 4 open the detailed report, types 2, 5 and 6 the summary. Type 4, for example,
// leads to DailyMedicare.rpt and type 5 to Summary_DailyMedicare.rpt. Any other type returns
// before the caption or the file is touched.
void Report29(frmView& v) {
    const int type = v.get_ReportType();
    const bool detailed = type == 1 || type == 3 || type == 4;
    if (!detailed && type != 2 && type != 5 && type != 6) return;  // no report of this type: the common tail says so
    v.setWindowTitle(QStringLiteral("Medicare Deductions/Claims Report"));
    v.OpenReportFile(detailed ? QStringLiteral("DailyMedicare.rpt") : QStringLiteral("Summary_DailyMedicare.rpt"));
    Values values{{QStringLiteral("USERID"), v.get_UserID()}, {QStringLiteral("STARTDATE"), v.get_StartDate()}, {QStringLiteral("ENDDATE"), v.get_EndDate()}};
    // The detailed report takes the same user and dates twice, under the @STR names and under the
    // plain ones, six values in all. The summary gets only the three plain ones.
    if (detailed)
        values = Values{{QStringLiteral("@STRUSERID"), v.get_UserID()},
                        {QStringLiteral("@STRSTARTDATE"), v.get_StartDate()},
                        {QStringLiteral("@STRENDDATE"), v.get_EndDate()}} +
                 values;
    frmView::FillParameters(*v.mainReport(), values);
}

void Report32(frmView& v) {
    plain(v, QStringLiteral("PHIC Licensing Report"), QStringLiteral("PHICLicensingReport.rpt"),
          period(v) + Values{{QStringLiteral("PREPAREDBY"), CurrentUser().EmployeeName()}});
    // Comes after plain, which is given the main report's file. The subreport gets its own copy of
    // the period, since it takes its parameters separately; PREPAREDBY goes to the main report
    // only.
    v.OpenSubreport(1, QStringLiteral("LicensingServices"), period(v));
}

// Each branch sets the caption and opens the file; the hospital's texts and the parameters follow
// once for all three types, after a file is open.
void Report34(frmView& v) {
    // Set before the switch so that it is in force when types 1 and 2 open their files.
    v.SetDatabaseName(QStringLiteral("REPORTS"));
    const int type = v.get_ReportType();
    switch (type) {
    case 1: v.setWindowTitle(QStringLiteral("Admission Logbook")), v.OpenReportFile(QStringLiteral("PHICLogbook_Admission.rpt")); break;
    case 2: v.setWindowTitle(QStringLiteral("Emergency Room Logbook")), v.OpenReportFile(QStringLiteral("PHICLogbook_EmergencyRoom.rpt")); break;
    case 3:
        // Replaces the REPORTS name set above, and must do so before OpenReportFile, as for the
        // other types.
        v.SetDatabaseName(QStringLiteral("MEDICARE"));
        v.setWindowTitle(QStringLiteral("Admission Logbook"));
        v.OpenReportFile(QStringLiteral("DailyAdmissionLogbook.rpt"));
        break;
    default: return;  // no report of this type: the common tail says so
    }
    v.SetHospitalTexts();
    Values values = period(v);
    // Only the daily logbook continues an earlier numbering. A first page of 12 gives PAGESTART
    // 11, and a first case of 101 gives CASESTART 100.
    if (type == 3)  // the pages and cases already used, as numbers
        values << Values{{QStringLiteral("PAGESTART"), fmt::leadingNumber(v.get_PageCount()) - 1},
                         {QStringLiteral("CASESTART"), fmt::leadingNumber(v.get_StartCount()) - 1}};
    frmView::FillParameters(*v.mainReport(), values);
}

// The figures come from the shared clsSummary object and not from the viewer. Nothing here
// computes them, so whoever opens this report must have filled that object beforehand.
void Report35(frmView& v) {
    const clsSummary& s = clsSummary::shared();
    plain(v, QStringLiteral("Summary of Activities for the Month"), QStringLiteral("SummaryOfActivitiesForTheMonth.rpt"),
          {{QStringLiteral("MONTH"), s.Month},
           {QStringLiteral("PREVMONTH"), s.PrevMonth},
           {QStringLiteral("ADMITTED"), s.Admitted},
           {QStringLiteral("NHIP"), s.NHIP},
           {QStringLiteral("DISCHARGED"), s.Discharged},
           {QStringLiteral("REMAINING"), s.Remaining},
           {QStringLiteral("DIRECTOR"), s.Director},
           {QStringLiteral("TOTALDISCHARGES"), s.TotalDischarges}});
}

// The kind of Part V is the text in MedicType, not ReportType. TOTALCASHMEDS is filled from the
// viewer's TotalDeduction, and OPTIONTYPE from its Title.
void Report37(frmView& v) {
    static const QHash<QString, QString> files{{QStringLiteral("1"), QStringLiteral("Part5.rpt")},
                                               {QStringLiteral("2"), QStringLiteral("Part5new.rpt")},
                                               {QStringLiteral("3"), QStringLiteral("Part5_Blank.rpt")},
                                               {QStringLiteral("4"), QStringLiteral("Part5newPreprinted.rpt")},
                                               {QStringLiteral("5"), QStringLiteral("Part4And5.rpt")}};
    // Set before the lookup, so an unknown kind still leaves this caption; plain therefore gets a
    // null one.
    v.setWindowTitle(QStringLiteral("Part V"));
    // Blanks around the key are ignored: " 2 " finds Part5new.rpt. A key that is not in the table
    // gives an empty string, which the next line tests.
    const QString file = files.value(v.get_MedicType().trimmed());
    if (file.isEmpty()) return;  // no Part V of this kind: the common tail says so
    // the amounts as the callers format them ("3,000.00"), read whole
    plain(v, QString(), file,
          {{QStringLiteral("OPTIONTYPE"), v.get_Title()},
           {QStringLiteral("@IDNUM"), v.get_IdNum()},
           {QStringLiteral("TOTALPF"), fmt::amountElseLeading(v.get_TotalPF())},
           {QStringLiteral("TOTALCASHMEDS"), fmt::amountElseLeading(v.get_TotalDeduction())},
           {QStringLiteral("CAPACITY"), v.get_OffCap()},
           {QStringLiteral("SIGNATORY"), v.get_Signatory()}});
}

void Report38(frmView& v) { plain(v, QStringLiteral("FORM 3"), QStringLiteral("NewClaimForm3.rpt"), {{QStringLiteral("@IDNUM"), v.get_IdNum()}}); }

// ledgerKind goes first because the values below read the strtype it may have rewritten.
void Report39(frmView& v) {
    ledgerKind(v);
    plain(v, QString(), QStringLiteral("MedicHemoReport.rpt"),
          Values{{QStringLiteral("@IDNUM"), v.get_IdNum()}, {QStringLiteral("@TYPE"), v.get_strtype()}} + period(v));
}

// Uses the same kinds as Report39 but passes the type alone, with neither a patient nor a period.
void Report40(frmView& v) {
    ledgerKind(v);
    plain(v, QString(), QStringLiteral("MedicHemoPatientReport.rpt"), {{QStringLiteral("@TYPE"), v.get_strtype()}});
}

// Covers a single day: StartDate is passed as REPORTDATE and EndDate is not used. The database
// name is set before plain is given the file.
void Report43(frmView& v) {
    v.SetDatabaseName(QStringLiteral("Patient_Data"));
    plain(v, QStringLiteral("DAILY DISCHARGES"), QStringLiteral("DailyDischargeList.rpt"), {{QStringLiteral("REPORTDATE"), v.get_StartDate()}});
}

// The base values go to every client; two clients get six more, taken partly from the viewer and
// partly from addInfoPart34.
void Report44(frmView& v) {
    const bool yv = isClient({"YV"}), zuh = isClient({"ZUH"});
    // The lookup is made only for the two clients that use its result. For the others info stays a
    // default AddInfo, and the block that reads it is skipped.
    const AddInfo info = yv || zuh ? addInfoPart34(v.get_IdNum()) : AddInfo{};
    Values values{{QStringLiteral("@STRIDNUM"), v.get_IdNum()},       {QStringLiteral("@STRUSERID"), v.get_UserID()},
                  {QStringLiteral("PATIENTNAME"), v.get_PatientName()}, {QStringLiteral("IDNUM"), v.get_IdNum()},
                  {QStringLiteral("TOTALDEDUCTION"), v.get_TotalDeduction()}, {QStringLiteral("TOTALPF"), v.get_TotalPF()}};
    // The two clients differ in ACCOUNTNUM alone: for the first it repeats the confinement value
    // that CONFINEMENT also carries, for the second it is the account.
    if (yv || zuh)
        values << Values{{QStringLiteral("HOSPNUMBER"), v.get_HospNum()},
                         {QStringLiteral("ROOMID"), v.get_RoomID()},
                         {QStringLiteral("ACCOUNTNUM"), yv ? info.confinement : info.account},
                         {QStringLiteral("CONFINEMENT"), info.confinement},
                         {QStringLiteral("ADMDATE"), info.admitted},
                         {QStringLiteral("DCRDATE"), info.discharged}};
    plain(v, QStringLiteral("Form 3 and 4"), QStringLiteral("PartialPart3And4.rpt"), values);
}

void Report45(frmView& v) {
    plain(v, QStringLiteral("Final Diagnosis"), QStringLiteral("NewClaimDiagnosis.rpt"), {{QStringLiteral("@IDNUM"), v.get_IdNum()}});
}

// As in Report31, the doctor's id is read from CompanyID.
void Report46(frmView& v) {
    plain(v, QStringLiteral("Final Diagnosis"), QStringLiteral("NewClaimServices.rpt"),
          {{QStringLiteral("@IDNUM"), v.get_IdNum()}, {QStringLiteral("@DOCTORID"), v.get_CompanyID()}});
}

// Here the doctor's id comes from DoctorID and goes under @DOCID, unlike Report46. Reports 45, 46
// and 48 share one caption, so the caption does not tell them apart.
void Report48(frmView& v) {
    plain(v, QStringLiteral("Final Diagnosis"), QStringLiteral("NewClaimDischarges.rpt"),
          {{QStringLiteral("@IDNUM"), v.get_IdNum()},
           {QStringLiteral("STARTDATE"), v.get_StartDate()},
           {QStringLiteral("ENDDATE"), v.get_EndDate()},
           {QStringLiteral("@DOCID"), v.get_DoctorID()}});
}

}  // namespace printing::cases
