// The report catalogue of the viewer: one case per report number, in the case pattern.
#pragma once

#include "Report.h"
#include "frmView.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

namespace printing::cases {

using Values = QList<QPair<QString, QVariant>>;

/// The common shape of a case: the caption (a null text leaves the window's), a file of "Reports",
/// the two report-level texts, the fields.
inline void plain(frmView& v, const QString& caption, const QString& file, const Values& values) {
    if (!caption.isNull()) v.setWindowTitle(caption);
    v.OpenReportFile(file);
    v.SetHospitalTexts();
    frmView::FillParameters(*v.mainReport(), values);
}

/// "@STARTDATE" and "@ENDDATE" from the viewer's period.
inline Values period(const frmView& v) {
    return {{QStringLiteral("@STARTDATE"), v.get_StartDate()}, {QStringLiteral("@ENDDATE"), v.get_EndDate()}};
}

/// The four texts of MedicRep_AddInfo_Part34 for Parts III and IV (all empty when it answers no row);
/// the admission and discharge as "MM/dd/yyyy hh:mm am".
struct AddInfo {
    QString confinement, account, admitted, discharged;
};
AddInfo addInfoPart34(const QString& idNum);

/// Report 1, the statement of account of one claim ("Charges.rpt" with "ChargesSummary.rpt").
void Report1(frmView& v);
/// Report 2, Parts II and III (or III and IV) of Claim Form 2, by client and admission date.
void Report2(frmView& v);
/// Report 3, the transmittal letter.
void Report3(frmView& v);
/// Report 4, the transmittal letter's second form (client report folder).
void Report4(frmView& v);
/// Report 5, payment status, aging, denied, refunded, receivable, ledger and summary, by ReportType.
void Report5(frmView& v);
/// Report 6, the logbook, first or second part.
void Report6(frmView& v);
/// Report 7, the laboratory, X-ray and operating-room logbooks.
void Report7(frmView& v);
/// Report 8, Parts III and IV in the old format.
void Report8(frmView& v);

/// Reports 9 to 24: aging, deductions, payment summary, mandatory report, patients with claims,
/// refundables, the yearly report, the statement of account with its footnote, underpayments and
/// the payment registers.
void Report9(frmView& v);
void Report10(frmView& v);
void Report11(frmView& v);
void Report12(frmView& v);
void Report13(frmView& v);
void Report14(frmView& v);
void Report15(frmView& v);
void Report16(frmView& v);
void Report17(frmView& v);
void Report18(frmView& v);
void Report19(frmView& v);
void Report20(frmView& v);
void Report21(frmView& v);
void Report22(frmView& v);
void Report23(frmView& v);
void Report24(frmView& v);

/// The lists and summaries of claims over a period (ClaimListReports.cpp): 27 (payment details of a
/// receipt), 28 and 31 (doctors' patients with PhilHealth, all doctors or one), 30 (hospital
/// consultants), 33 (the payment summary), 36 and 51 (the quality objective reports), 41 (status of
/// claims), 42 (filed claims), 47, 49 and 62 (untagged, unprinted or untransmitted and nearly elapsed
/// claims), 50 (monthly transmittals), 52 (the monthly statistic), 53 (possible benefits), 54 (status
/// of accounts), 59 and 63 (the lapsing schedule, summary and detailed).
void Report27(frmView& v);
void Report28(frmView& v);
void Report30(frmView& v);
void Report31(frmView& v);
void Report33(frmView& v);
void Report36(frmView& v);
void Report41(frmView& v);
void Report42(frmView& v);
void Report47(frmView& v);
void Report49(frmView& v);
void Report50(frmView& v);
void Report51(frmView& v);
void Report52(frmView& v);
void Report53(frmView& v);
void Report54(frmView& v);
void Report59(frmView& v);
void Report62(frmView& v);
void Report63(frmView& v);

/// The logbooks and the section's daily and monthly summaries (LogbookReports.cpp): 25 and 26 (the
/// PhilHealth logbook and its summary), 29 (deductions and claims), 32 (the licensing report with its
/// services), 34 (admission and emergency-room logbooks), 35 (the month's activities), 39 and 40 (the
/// hemodialysis, radiotherapy and chemotherapy ledgers), 43 (daily discharges).
void Report25(frmView& v);
void Report26(frmView& v);
void Report29(frmView& v);
void Report32(frmView& v);
void Report34(frmView& v);
void Report35(frmView& v);
void Report39(frmView& v);
void Report40(frmView& v);
void Report43(frmView& v);

/// The documents of one claim (ClaimDocumentReports.cpp): 37 (Part V), 38 and 64 (Claim Form 3), 44
/// (tentative Parts III and IV), 45, 46 and 48 (the claim's diagnoses, services and out-patient
/// dates), 55 (its payments), 56 (its doctors' services), 57 and 58 (the summarized statements of
/// account), 60 (pharmacy charges), 61 (Parts II to IV) and 73 (Parts III and IV in the all-case-rates
/// layout).
void Report37(frmView& v);
void Report38(frmView& v);
void Report44(frmView& v);
void Report45(frmView& v);
void Report46(frmView& v);
void Report48(frmView& v);
void Report55(frmView& v);
void Report56(frmView& v);
void Report57(frmView& v);
void Report58(frmView& v);
void Report60(frmView& v);
void Report61(frmView& v);
void Report64(frmView& v);
void Report73(frmView& v);

/// Reports 65 to 72 and 74 to 96, the cases of LoadReportByNumber (LoadReportByNumberCases.cpp): operations,
/// census and monitoring, logbook, untransmitted claims, payment summaries and registers, transmittal
/// lists, unclaimed refunds, the pre-printed Parts III and IV, the claim signature form, Claim Forms 1, 4
/// and 5, patient logs, the daily transmittal report and the emergency-room summary form.
void Report65(frmView& v);
void Report66(frmView& v);
void Report67(frmView& v);
void Report68(frmView& v);
void Report69(frmView& v);
void Report70(frmView& v);
void Report71(frmView& v);
void Report72(frmView& v);
void Report74(frmView& v);
void Report75(frmView& v);
void Report76(frmView& v);
void Report77(frmView& v);
void Report78(frmView& v);
void Report79(frmView& v);
void Report80(frmView& v);
void Report81(frmView& v);
void Report82(frmView& v);
void Report83(frmView& v);
void Report84(frmView& v);
void Report85(frmView& v);
void Report86(frmView& v);
void Report87(frmView& v);
void Report88(frmView& v);
void Report89(frmView& v);
void Report90(frmView& v);
void Report91(frmView& v);
void Report92(frmView& v);
void Report93(frmView& v);
void Report94(frmView& v);
void Report95(frmView& v);
void Report96(frmView& v);

}  // namespace printing::cases
