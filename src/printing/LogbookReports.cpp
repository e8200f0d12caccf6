// The viewer's logbooks and the section's own daily and monthly summaries: the PhilHealth logbook
// and its summary, deductions and claims, the licensing report, the admission and emergency-room
// logbooks, the month's activities, the hemodialysis, radiotherapy and chemotherapy ledgers and the
// daily discharges.
#include "ReportCases.h"

#include "clsSummary.h"

#include "Components.h"
#include "Connection.h"
#include "Formats.h"
#include "Globals.h"
#include "PrintingOptions.h"
#include "frmView.h"

#include <QStringList>

namespace printing::cases {

namespace {

/// The PhilHealth logbook rows of the period for the current user (MedicRep_LogBook).
void fillLogBook(const frmView& v) {
    // The rows are requested under the current user's employee code, and the reports that read
    // them send that same code as @USERID, so the two have to stay alike.
    db::shared().call(QStringLiteral("Medicare..MedicRep_LogBook"),
                      {v.get_StartDate(), v.get_EndDate(), CurrentUser().EmployeeCode()});
}

/// The ledgers' kind: ReportType 1 hemodialysis, 2 radiotherapy, 3 chemotherapy sets the caption and
/// `strtype`; any other type leaves both as they are.
void ledgerKind(frmView& v) {
    static const QStringList captions{QStringLiteral("HEMODIALYSIS PATIENT LEDGER"),
                                      QStringLiteral("RADIOTHERAPY PATIENT LEDGER"),
                                      QStringLiteral("CHEMOTHERAPY PATIENT LEDGER")};
    const int type = v.get_ReportType();
    // The range check guards the list index below as well as `strtype`: type 2 reads captions[1],
    // the radiotherapy caption, and sets "2", while type 0 or 4 returns before the list is
    // touched.
    if (type < 1 || type > 3) return;
    v.setWindowTitle(captions[type - 1]);
    v.set_strtype(QString::number(type));
}

}  // namespace

// Type 1 prints the first part and any other type the second. The work rows are filled before the
// report is opened, and only for the first part with the option on; the second part runs no
// procedure here.
void Report25(frmView& v) {
    const bool first = v.get_ReportType() == 1;
    if (first && printingOptions().logbookWorkRows) fillLogBook(v);
    plain(v, first ? QStringLiteral("LogBook (First Part)") : QStringLiteral("LogBook (Second Part)"),
          first ? QStringLiteral("LogBook.rpt") : QStringLiteral("LogBook2.rpt"),
          Values{{QStringLiteral("@USERID"), CurrentUser().EmployeeCode()},
                 {QStringLiteral("STARTCOUNT"), fmt::leadingNumber(v.get_StartCount())}} +
              period(v));
}

// Opens and fills the report itself instead of going through `plain`, so the hospital texts are
// not set for this summary.
void Report26(frmView& v) {
    const bool workRows = printingOptions().summaryLogbookWorkRows;
    if (workRows) fillLogBook(v);
    v.setWindowTitle(QStringLiteral("Summary LogBook"));
    v.OpenReportFile(QStringLiteral("Summary_LogBook.rpt"));
    Values values = Values{{QStringLiteral("STARTCOUNT"), fmt::leadingNumber(v.get_StartCount())}} + period(v) +
                    Values{{QStringLiteral("PREVIOUSMONTH"), v.get_PreviousMonth()}};
    // The same option that ran the procedure adds these three fields, so the user code is sent
    // just when rows were filled for that user. CURRENTDISCH goes out as a plain zero.
    if (workRows)
        values << Values{{QStringLiteral("@USERID"), CurrentUser().EmployeeCode()},
                         {QStringLiteral("SIGNATORY"), v.get_Signatory()},
                         {QStringLiteral("CURRENTDISCH"), short(0)}};
    frmView::FillParameters(*v.mainReport(), values);
}

// Types 1, 3 and 4 print the detailed file, types 2, 5 and 6 the summary. Any other type returns
// before the caption or the report is touched.
void Report29(frmView& v) {
    const int type = v.get_ReportType();
    const bool detailed = type == 1 || type == 3 || type == 4;
    if (!detailed && type != 2 && type != 5 && type != 6) return;  // no report of this type: the common tail says so
    v.setWindowTitle(QStringLiteral("Medicare Deductions/Claims Report"));
    v.OpenReportFile(detailed ? QStringLiteral("DailyMedicare.rpt") : QStringLiteral("Summary_DailyMedicare.rpt"));
    Values values{{QStringLiteral("USERID"), v.get_UserID()},
                  {QStringLiteral("STARTDATE"), v.get_StartDate()},
                  {QStringLiteral("ENDDATE"), v.get_EndDate()}};
    // The detailed file takes the user and the period twice, first under the "@STR" names and then
    // under the plain ones, six fields in all; the summary gets the three plain ones.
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
    // The services part is opened after the main report and given the same period, so both cover
    // the same days.
    v.OpenSubreport(1, QStringLiteral("LicensingServices"), period(v));
}

void Report34(frmView& v) {
    // The database name is set before any report is opened. Types 1 and 2 keep this one and type 3
    // replaces it; an unlisted type returns with only this setting changed.
    v.SetDatabaseName(QStringLiteral("REPORTS"));
    const int type = v.get_ReportType();
    switch (type) {
        case 1:
            v.setWindowTitle(QStringLiteral("Admission Logbook")),
                v.OpenReportFile(QStringLiteral("PHICLogbook_Admission.rpt"));
            break;
        case 2:
            v.setWindowTitle(QStringLiteral("Emergency Room Logbook")),
                v.OpenReportFile(QStringLiteral("PHICLogbook_EmergencyRoom.rpt"));
            break;
        case 3:
            v.SetDatabaseName(QStringLiteral("MEDICARE"));
            v.setWindowTitle(QStringLiteral("Admission Logbook"));
            v.OpenReportFile(QStringLiteral("DailyAdmissionLogbook.rpt"));
            break;
        default:
            return;  // no report of this type: the common tail says so
    }
    v.SetHospitalTexts();
    Values values = period(v);
    // Both numbers are sent one lower than entered: a first page of 5 goes out as 4, and a first
    // case of 1 as 0. Types 1 and 2 get the period alone.
    if (type == 3)  // the pages and cases already used, as numbers
        values << Values{{QStringLiteral("PAGESTART"), fmt::leadingNumber(v.get_PageCount()) - 1},
                         {QStringLiteral("CASESTART"), fmt::leadingNumber(v.get_StartCount()) - 1}};
    frmView::FillParameters(*v.mainReport(), values);
}

// Nothing is computed here: the figures come from the shared summary object, which has to be
// filled before the viewer is opened on this report. The viewer's own period is not used.
void Report35(frmView& v) {
    const clsSummary& s = clsSummary::shared();
    plain(v, QStringLiteral("Summary of Activities for the Month"),
          QStringLiteral("SummaryOfActivitiesForTheMonth.rpt"),
          {{QStringLiteral("MONTH"), s.Month},
           {QStringLiteral("PREVMONTH"), s.PrevMonth},
           {QStringLiteral("ADMITTED"), s.Admitted},
           {QStringLiteral("NHIP"), s.NHIP},
           {QStringLiteral("DISCHARGED"), s.Discharged},
           {QStringLiteral("REMAINING"), s.Remaining},
           {QStringLiteral("DIRECTOR"), s.Director},
           {QStringLiteral("TOTALDISCHARGES"), s.TotalDischarges}});
}

void Report39(frmView& v) {
    // This has to run before `plain`, because it may change the `strtype` that is read for @TYPE.
    // The null caption then makes `plain` keep the title set here.
    ledgerKind(v);
    plain(v, QString(), QStringLiteral("MedicHemoReport.rpt"),
          Values{{QStringLiteral("@IDNUM"), v.get_IdNum()}, {QStringLiteral("@TYPE"), v.get_strtype()}} + period(v));
}

// Sends the kind alone, with no patient number and no period. Outside types 1 to 3, @TYPE is
// whatever `strtype` the viewer already held.
void Report40(frmView& v) {
    ledgerKind(v);
    plain(v, QString(), QStringLiteral("MedicHemoPatientReport.rpt"), {{QStringLiteral("@TYPE"), v.get_strtype()}});
}

void Report43(frmView& v) {
    // Chosen before `plain` opens the file. The list covers one day, so only the start date is
    // sent and the end date is ignored.
    v.SetDatabaseName(QStringLiteral("Patient_Data"));
    plain(v, QStringLiteral("DAILY DISCHARGES"), QStringLiteral("DailyDischargeList.rpt"),
          {{QStringLiteral("REPORTDATE"), v.get_StartDate()}});
}

}  // namespace printing::cases
