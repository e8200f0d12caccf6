// The viewer's lists and summaries of claims over a period: payments of a receipt, doctors' patients
// with PhilHealth and the hospital's consultants, the payment summary, the quality objective reports,
// the status of claims, filed, untagged, unprinted and nearly elapsed claims, the lapsing schedules,
// monthly transmittals and statistics, possible benefits and the status of accounts.
#include "ReportCases.h"

#include "Components.h"
#include "Globals.h"
#include "frmView.h"

#include <QStringList>

namespace printing::cases {

// The receipt's number and date are the only values handed over; the viewer's start and end dates
// play no part, so the caller must set both receipt fields first.
void Report27(frmView& v) {
    plain(v, QStringLiteral("MEDICARE PAYMENT REPORT"), QStringLiteral("MedicarePaymentReportDetails.rpt"),
          {{QStringLiteral("@ORNUMBER"), v.get_ORNumber()}, {QStringLiteral("@ORDATE"), v.get_ReportDate()}});
}

void Report28(frmView& v) {
    plain(v, QStringLiteral("Doctors Patient With Philhealth"), QStringLiteral("DoctorsPatientWithPhilhealth.rpt"),
          period(v));
}

void Report30(frmView& v) {
    plain(v, QStringLiteral("LIST OF HOSPITAL CONSULTANTS"), QStringLiteral("ListOfHospiltalConsultants.rpt"), {});
}

// The doctor's id travels in the viewer's company field, so a caller has to put the doctor there
// before asking for this report. Apart from that value and the layout, it matches report 28.
void Report31(frmView& v) {
    plain(v, QStringLiteral("Doctors Patient With Philhealth"),
          QStringLiteral("DoctorsPatientWithPhilhealthPerDoctor.rpt"),
          period(v) + Values{{QStringLiteral("@DOCTORID"), v.get_CompanyID()}});
}

void Report33(frmView& v) {
    plain(v, QStringLiteral("PHIC Payment Summary"), QStringLiteral("ReportPHICPaymentSummary.rpt"), period(v));
}

void Report36(frmView& v) {
    plain(v, QStringLiteral("PHILHEALTH QUALITY OBJECTIVE REPORT"), QStringLiteral("rptQualityObjective.rpt"),
          period(v));
}

void Report41(frmView& v) {
    plain(v, QStringLiteral("STATUS OF CLAIMS"), QStringLiteral("rptClaimStatus.rpt"), period(v));
}

// The list is given a start date without an end date, and its type is the text from get_strtype,
// not the numeric report type that other cases branch on.
void Report42(frmView& v) {
    plain(v, QStringLiteral("FILED MEDICARE CLAIMS"), QStringLiteral("Form1Rep.rpt"),
          {{QStringLiteral("@STARTDATE"), v.get_StartDate()}, {QStringLiteral("@TYPE"), v.get_strtype()}});
}

void Report47(frmView& v) {
    v.setWindowTitle(v.get_Title());  // an empty title leaves the caption empty
    // The caption is the caller's title rather than a fixed text, so it is set on the window
    // directly and plain is handed a null caption.
    plain(v, QString(), QStringLiteral("UntaggedClaims.rpt"), period(v));
}

// Type 1 picks the untransmitted list and any other type the unprinted one, under the same
// caption. "@TYPE" is filled from the viewer's title, not from the report type that picks the
// file.
void Report49(frmView& v) {
    plain(v, QStringLiteral("UNPRINTED CLAIMS"),
          v.get_ReportType() == 1 ? QStringLiteral("UntransmittedClaims.rpt") : QStringLiteral("UnPrintedClaims.rpt"),
          period(v) + Values{{QStringLiteral("@TYPE"), v.get_Title()},
                             {QStringLiteral("HOSPITALNAME"), g().HospitalName},
                             {QStringLiteral("HOSPITALADDRESS"), g().HospitalAddress}});
}

void Report50(frmView& v) {
    // The type decides both the file and the parameters. Type 1 opens the details with just a
    // start date; type 3 opens the list summary with the whole period and the patient type as its
    // option. A new type has to be considered in both choices below.
    const int type = v.get_ReportType();
    plain(v, QStringLiteral("MONTHLY TRANSMITTAL REPORT"),
          type == 1   ? QStringLiteral("MonthlyTransmittalRepDetails.rpt")
          : type == 2 ? QStringLiteral("MonthlyTransmittalRepSummary.rpt")
                      : QStringLiteral("MonthlyTransmittalListSummary.rpt"),
          type == 3 ? period(v) + Values{{QStringLiteral("@REPORTOPTION"), v.get_strPatientType()}}
                    : Values{{QStringLiteral("@STARTDATE"), v.get_StartDate()}});
}

void Report51(frmView& v) {
    plain(v, QStringLiteral("TRANSMITTAL QUALITY OBJECTIVE REPORT"), QStringLiteral("rptTransmittalQO.rpt"), {});
}

void Report52(frmView& v) {
    plain(v, QStringLiteral("MONTHLY STATISTIC REPORT"), QStringLiteral("rptMonthlyStatistic.rpt"), period(v));
}

// This layout names its dates "@STRSTARTDATE" and "@STRENDDATE", so the pairs are written out
// instead of coming from period. The viewer's title is passed as "@STRTYPE".
void Report53(frmView& v) {
    plain(v, QStringLiteral("POSSIBLE MEDICARE BENIFIT"), QStringLiteral("UnpaidCharges.rpt"),
          {{QStringLiteral("@STRSTARTDATE"), v.get_StartDate()},
           {QStringLiteral("@STRENDDATE"), v.get_EndDate()},
           {QStringLiteral("@STRMEDTYPE"), v.get_MedicType()},
           {QStringLiteral("@STRTYPE"), v.get_Title()}});
}

void Report54(frmView& v) {
    static const QStringList captions{QStringLiteral("UNPAID ACCOUNTS"), QStringLiteral("UNDERPAID ACCOUNTS"),
                                      QStringLiteral("FULLYPAID ACCOUNTS"), QStringLiteral("OVERPAID ACCOUNTS")};
    // Types 1 to 4 index the captions from 0, so 2 gives captions[1], "UNDERPAID ACCOUNTS"; the
    // range test keeps other types from indexing past the list, and they pass a null caption.
    // Types 5 to 13 open the payment status layout, all others the receivable status. The type
    // also goes into the report as text, so both layouts can tell their variants apart.
    const int type = v.get_ReportType();
    plain(v, type >= 1 && type <= 4 ? captions[type - 1] : QString(),
          type >= 5 && type <= 13 ? QStringLiteral("rptPaymentStatus.rpt") : QStringLiteral("rptReceivableStatus.rpt"),
          {{QStringLiteral("STARTDATE"), v.get_StartDate()},
           {QStringLiteral("ENDDATE"), v.get_EndDate()},
           {QStringLiteral("REPORTTYPE"), QString::number(type)},
           {QStringLiteral("PATIENTTYPE"), v.get_Title()},
           {QStringLiteral("MEDICTYPE"), v.get_MedicType()},
           // the lists are the work rows the dialog's procedure wrote for this user
           {QStringLiteral("STRUSERID"), CurrentUser().EmployeeCode()}});
}

void Report59(frmView& v) {
    plain(v, QStringLiteral("PHIC LAPSING SCHEDULER"), QStringLiteral("PHICLapsingScheduler.rpt"), period(v));
}

// This case fills no parameters. The file is opened before the hospital texts because they are
// written into the open report. Report76 opens the same file name with a "@TYPE" value, so a
// change to that layout affects both.
void Report62(frmView& v) {
    v.setWindowTitle(QStringLiteral("Nearly Elapsed Claims"));
    v.OpenReportFile(QStringLiteral("NearlyElapsedClaims.rpt"));
    v.SetHospitalTexts();
}

void Report63(frmView& v) {
    plain(v, QStringLiteral("PHIC LAPSING SCHEDULER DETAILED"), QStringLiteral("PHICLapsingDetailed.rpt"), period(v));
}

}  // namespace printing::cases
