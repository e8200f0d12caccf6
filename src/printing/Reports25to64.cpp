// The viewer's reports 25 to 64.
#include "ReportCases.h"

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

void Report28(frmView& v) {
    plain(v, QStringLiteral("Doctors Patient With Philhealth"), QStringLiteral("DoctorsPatientWithPhilhealth.rpt"), period(v));
}

void Report31(frmView& v) {
    plain(v, QStringLiteral("Doctors Patient With Philhealth"), QStringLiteral("DoctorsPatientWithPhilhealthPerDoctor.rpt"),
          period(v) + Values{{QStringLiteral("@DOCTORID"), v.get_CompanyID()}});
}

void Report33(frmView& v) { plain(v, QStringLiteral("PHIC Payment Summary"), QStringLiteral("ReportPHICPaymentSummary.rpt"), period(v)); }

void Report36(frmView& v) {
    plain(v, QStringLiteral("PHILHEALTH QUALITY OBJECTIVE REPORT"), QStringLiteral("rptQualityObjective.rpt"), period(v));
}

void Report41(frmView& v) { plain(v, QStringLiteral("STATUS OF CLAIMS"), QStringLiteral("rptClaimStatus.rpt"), period(v)); }

void Report47(frmView& v) { plain(v, v.get_Title(), QStringLiteral("UntaggedClaims.rpt"), period(v)); }

void Report63(frmView& v) {
    plain(v, QStringLiteral("PHIC LAPSING SCHEDULER DETAILED"), QStringLiteral("PHICLapsingDetailed.rpt"), period(v));
}

}  // namespace printing::cases
