// The viewer's reports 25 to 64.
#include "ReportCases.h"

#include "Globals.h"
#include "Report.h"
#include "frmView.h"

namespace printing::cases {

namespace {

using Values = QList<QPair<QString, QVariant>>;

/// The common shape: caption, a file of "Reports", the two report-level texts, the fields.
void plain(frmView& v, const QString& caption, const QString& file, const Values& values) {
    v.setWindowTitle(caption);
    v.OpenReportFile(file);
    v.SetHospitalTexts();
    frmView::FillParameters(*v.mainReport(), values);
}

Values period(const frmView& v) {
    return {{QStringLiteral("@STARTDATE"), v.get_StartDate()}, {QStringLiteral("@ENDDATE"), v.get_EndDate()}};
}

}  // namespace

void Report27(frmView& v) {
    plain(v, QStringLiteral("MEDICARE PAYMENT REPORT"), QStringLiteral("MedicarePaymentReportDetails.rpt"),
          {{QStringLiteral("@ORNUMBER"), v.get_ORNumber()}, {QStringLiteral("@ORDATE"), v.get_ReportDate()}});
}

void Report28(frmView& v) {
    plain(v, QStringLiteral("Doctors Patient With Philhealth"), QStringLiteral("DoctorsPatientWithPhilhealth.rpt"), period(v));
}

void Report30(frmView& v) { plain(v, QStringLiteral("LIST OF HOSPITAL CONSULTANTS"), QStringLiteral("ListOfHospiltalConsultants.rpt"), {}); }

void Report31(frmView& v) {
    plain(v, QStringLiteral("Doctors Patient With Philhealth"), QStringLiteral("DoctorsPatientWithPhilhealthPerDoctor.rpt"),
          period(v) + Values{{QStringLiteral("@DOCTORID"), v.get_CompanyID()}});
}

void Report33(frmView& v) { plain(v, QStringLiteral("PHIC Payment Summary"), QStringLiteral("ReportPHICPaymentSummary.rpt"), period(v)); }

void Report36(frmView& v) {
    plain(v, QStringLiteral("PHILHEALTH QUALITY OBJECTIVE REPORT"), QStringLiteral("rptQualityObjective.rpt"), period(v));
}

void Report41(frmView& v) { plain(v, QStringLiteral("STATUS OF CLAIMS"), QStringLiteral("rptClaimStatus.rpt"), period(v)); }

void Report42(frmView& v) {
    plain(v, QStringLiteral("FILED MEDICARE CLAIMS"), QStringLiteral("Form1Rep.rpt"),
          {{QStringLiteral("@STARTDATE"), v.get_StartDate()}, {QStringLiteral("@TYPE"), v.get_strtype()}});
}

void Report47(frmView& v) { plain(v, v.get_Title(), QStringLiteral("UntaggedClaims.rpt"), period(v)); }

void Report49(frmView& v) {
    plain(v, QStringLiteral("UNPRINTED CLAIMS"), v.get_ReportType() == 1 ? QStringLiteral("UntransmittedClaims.rpt") : QStringLiteral("UnPrintedClaims.rpt"),
          period(v) + Values{{QStringLiteral("@TYPE"), v.get_Title()},
                             {QStringLiteral("HOSPITALNAME"), g().HospitalName},
                             {QStringLiteral("HOSPITALADDRESS"), g().HospitalAddress}});
}

void Report62(frmView& v) {
    v.setWindowTitle(QStringLiteral("Nearly Elapsed Claims"));
    v.OpenReportFile(QStringLiteral("NearlyElapsedClaims.rpt"));
    v.SetHospitalTexts();
}

void Report63(frmView& v) {
    plain(v, QStringLiteral("PHIC LAPSING SCHEDULER DETAILED"), QStringLiteral("PHICLapsingDetailed.rpt"), period(v));
}

}  // namespace printing::cases
