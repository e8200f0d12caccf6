// The viewer's reports 1 to 8.
#include "ReportCases.h"

#include "Report.h"
#include "frmView.h"

namespace printing::cases {

void Report1(frmView& v) {
    v.setWindowTitle(QStringLiteral("Statement of Accounts"));
    v.OpenReportFile(QStringLiteral("Charges.rpt"));
    v.SetHospitalTexts();
    frmView::FillParameters(*v.mainReport(), {{QStringLiteral("IDNUM"), v.get_IdNum()},
                                              {QStringLiteral("@STRIDNUM"), v.get_IdNum()},
                                              {QStringLiteral("USERID"), v.get_UserID()},
                                              {QStringLiteral("@STRUSERID"), v.get_UserID()}});
    v.OpenSubreport(1, QStringLiteral("ChargesSummary.rpt"),
                    {{QStringLiteral("@STRIDNUM"), v.get_IdNum()}, {QStringLiteral("@STRUSERID"), v.get_UserID()}});
}

}  // namespace printing::cases
