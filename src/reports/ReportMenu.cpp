// The reports-and-logbooks window's menu tree and the action of each item.
#include "ReportMenu.h"

#include "Busy.h"
#include "ClaimForm2Hooks.h"
#include "ClaimPeriod.h"
#include "Globals.h"
#include "ScreenHost.h"

#include <QHash>
#include <QRegularExpression>
#include <optional>

namespace reports::menu {

namespace {

Entry M(const char* control, const char* parent, const char* caption, const char* rights) {
    Entry e;
    e.kind = Kind::Menu;
    e.control = QLatin1String(control);
    e.parent = QLatin1String(parent);
    e.caption = QString::fromLatin1(caption);
    // Kept as text, not as a number, because a row can name several rights or none: "190 and 243 /
    // 190", "242 / -" or "-". rightsNumbers pulls the numbers out when they are needed.
    e.rights = QLatin1String(rights);
    return e;
}

// `then` may be left out, as for mnuWithHoldingTax. The row then carries a default-made Target
// that names no screen, and dispatch opens a screen only for a target that names one.
Entry I(const char* control, const char* parent, const char* caption, const char* rights, Target then = {}) {
    Entry e = M(control, parent, caption, rights);
    // Replaces the Menu kind that M has just set; the rest of M's work stands.
    e.kind = Kind::Item;
    // The target was taken by value, so its list of values can be moved into the row instead of
    // being copied again.
    e.then = std::move(then);
    return e;
}

// The dash serves as caption and as rights text, and it holds no digits, so rightsNumbers gives an
// empty list for a separator. The control name still has to be unique, since find indexes
// separators along with every other row; that is why the two in use are called ep13 and mnusep17.
Entry S(const char* control, const char* parent) {
    Entry e = M(control, parent, "-", "-");
    e.kind = Kind::Separator;
    return e;
}

// At the client `code`: `then`; elsewhere `otherwise`.
Entry C(const char* control, const char* parent, const char* caption, const char* rights, const char* code, Target then,
        Target otherwise) {
    // Starts as an ordinary item leading to `then`; the lines below make that choice conditional.
    // For mnuPaymentSummaryPHIC with code ZEH, that client gets frmReportOthersNew with report
    // type 7, and any other client gets frmReportOthers with report type 10 and description type
    // 27.
    Entry e = I(control, parent, caption, rights, std::move(then));
    // Without this the row would keep the default condition, and the client list and second target
    // set below would have no say in chooseThen unless that default were Client.
    e.when = When::Client;
    // A list although one code is passed in: chooseThen accepts a match with any element, so a row
    // for several clients needs more codes here and no change there.
    e.clients = {QLatin1String(code)};
    e.otherwise = std::move(otherwise);
    return e;
}

// The closing 0 is the blank-form number. dispatch tests that number before the screen name, so a
// positive one here would send the click to the printer hook and the screen would not open. The
// values keep the type they are written with: report type "2" for frmReportWPatienttype is a
// string while 1 for frmReport is an integer, and the property map carries that difference on to
// the screen.
Target T(const char* screen, Values values = {}) { return {QLatin1String(screen), std::move(values), 0}; }
// The counterpart of T: no screen name, just the number handed to PrintBlankForm. `kind` must be
// above 0, because dispatch takes 0 to mean that there is no form to print. The table uses 1 for
// mnuBFOF and 3 for mnuBlankForm4, and the loop at the end of build adds 2.
Target blank(int kind) { return {QString(), {}, kind}; }

// Works on a copy of a finished row, so it can wrap what any of the builders returns: an item such
// as mnuARMTM or a whole heading such as mnuAPerType. The row stays in the table and find still
// returns it. Rows below a hidden heading do not get the flag themselves; mnuACaseRate, for one,
// is marked only through its parent.
Entry hidden(Entry e) {
    e.designHidden = true;
    return e;
}

// Works in two passes: the literal list gives every row its place, texts and targets, then a loop
// adds the few settings that no builder has a parameter for. It reads no globals, so the result
// does not depend on the client or the date at the time of the call; those are looked at when an
// item is resolved in chooseThen.
QList<Entry> build() {
    // Shared by the two rows that hide the type frame together with its three options,
    // mnuRefundCompany and mnuTransmittalDeleted. Other rows that hide just the frame, such as
    // mnuMonthlyTransmittalList, spell out their own list.
    const QStringList fraTypeAndOptions = {"fraType", "optAll", "optOptIn", "optOut"};
    // Rows are tied together by name alone: the second argument must equal the control name of a
    // heading, and each heading stands before the rows under it. Control names must be unique, odd
    // spellings included, since find and the loop below go by them. Many rows share a screen and
    // differ just in their values: mnuUnderpaidUpdated and the general case of mnuUnderPaid both
    // open frmReport with report type 1, and isUpdated, true for the first and false for the
    // second, tells them apart besides the description type.
    QList<Entry> t = {
        // ---- Reports
        M("mnuReports", "", "Reports", "188"),
        M("mnuDailyPHICCensus", "mnuReports", "Daily PHIC Census", "189"),
        I("mnuDailyMedCensusIP", "mnuDailyPHICCensus", "&Inpatient", "190 and 243 / 190",
          T("frmReportDate", {{"ReportType", "D"}})),
        I("mnuDailyMedCensusOP", "mnuDailyPHICCensus", "&Outpatient", "191 and 244",
          T("frmReportDate", {{"ReportType", "E"}})),
        I("mnuControlAndRefund", "mnuReports", "Control And Refund", "192"),
        M("mnuMedDedClaims2", "mnuReports", "&Medicare Deductions/Claims Report", "38"),
        M("mnuDetailed", "mnuMedDedClaims2", "&Detailed", "39"),
        I("mnuDedInpatient", "mnuDetailed", "&In-Patient", "40",
          T("frmReportOthersNew", {{"DescriptionType", 20}, {"ReportType", 3}})),
        I("mnuDedOutPatient", "mnuDetailed", "&Out-Patient", "41",
          T("frmReportOthersNew", {{"DescriptionType", 21}, {"ReportType", 4}})),
        I("mnuMedDedClaims", "mnuDetailed", "&All", "42", T("frmReportOthersNew", {{"ReportType", 1}})),
        M("mnuDedSummary", "mnuMedDedClaims2", "&Summary", "43"),
        I("mnuDedSummaryInPatient", "mnuDedSummary", "&In-Patient", "44",
          T("frmReportOthersNew", {{"DescriptionType", 24}, {"ReportType", 5}})),
        I("mnuDedSummaryOutPatient", "mnuDedSummary", "&Out-Patient", "45",
          T("frmReportOthersNew", {{"DescriptionType", 25}, {"ReportType", 6}})),
        I("mnuMedDedSummary", "mnuDedSummary", "&All", "46", T("frmReportOthersNew", {{"ReportType", 2}})),
        M("mnuPaymentSummary", "mnuReports", "PHIC Summary of Payment", "226"),
        C("mnuPaymentSummaryPHIC", "mnuPaymentSummary", "Summary of Payment", "47", "ZEH",
          T("frmReportOthersNew", {{"ReportType", 7}}),
          T("frmReportOthers", {{"DescriptionType", 27}, {"ReportType", 10}})),
        hidden(I("mnuWithHoldingTax", "mnuPaymentSummary", "Withholding Tax", "-")),
        hidden(I("mnuDifferenceOnPackage", "mnuPaymentSummary", "Difference On Package", "-")),
        hidden(I("mnuPackagePayment", "mnuPaymentSummary", "Package Payment", "-")),
        hidden(I("mnuOverPayment", "mnuPaymentSummary", "Over Payment (Package)", "-")),
        hidden(I("mnuOverPackageRefnum", "mnuPaymentSummary", "Over Payment by Refnum (Package)", "-")),
        M("mnuPaySummary", "mnuReports", "Payment Summary Report", "185"),
        I("mnuPaymentSum", "mnuPaySummary", "Payment Summary Report", "168",
          T("frmReportOthers", {{"DescriptionType", 139}, {"ReportType", 21}})),
        C("mnuPS", "mnuPaySummary", "Summary Report", "48", "ZUH", T("frmReport", {{"ReportType", 12}}),
          T("frmReportOthers", {{"ReportType", 5}})),
        I("mnuPaymentSumByOR", "mnuReports", "Payment Summary By OR Number", "195",
          T("frmOREntry", {{"ReportType", 1}})),
        I("mnuPaymentCollection", "mnuReports", "Payment Collection Received", "199",
          T("frmReport", {{"DescriptionType", 164}, {"ReportType", 14}})),
        I("mnuPaymentRegister", "mnuReports", "Payment Regis&ter", "49",
          T("frmORList", {{"DescriptionType", 29}, {"ReportType", 2}})),
        // the dialog's report of this name is its report type 1, which no other opener sets
        I("mnuClaimsRegisterSummary", "mnuReports", "Claims Register Summary", "-",
          T("frmReportMonthMember", {{"ReportType", 1}})),
        I("mnuSkedperOR", "mnuReports", "Schedule Of Underpayment Per OR", "50",
          T("frmORList", {{"DescriptionType", 30}, {"ReportType", 3}})),
        I("mnuDMD", "mnuReports", "Daily Medicare Deductions", "51", T("frmReportOthers", {{"ReportType", 4}})),

        M("mnuRS", "mnuReports", "Receivable Status", "52"),
        M("mnuAS", "mnuRS", "Aging Support", "53"),
        C("mnuUnderPaid", "mnuAS", "&Underpaid Claims", "54", "XEB",
          T("frmReportWPatienttype", {{"ReportType", "2"}, {"isUpdated", false}}),
          T("frmReport", {{"DescriptionType", 34}, {"ReportType", 1}, {"isUpdated", false}})),
        C("mnuOverPaidClaims", "mnuAS", "&Overpaid Claims", "55", "XEB",
          T("frmReportWPatienttype", {{"ReportType", "4"}, {"isUpdated", false}}),
          T("frmReport", {{"DescriptionType", 35}, {"ReportType", 2}, {"isUpdated", false}})),
        C("mnuFullyPaid", "mnuAS", "&Fullypaid Claims", "56", "XEB",
          T("frmReportWPatienttype", {{"ReportType", "3"}, {"isUpdated", false}}),
          T("frmReport", {{"DescriptionType", 36}, {"ReportType", 3}, {"isUpdated", false}})),
        C("mnuUnpaid", "mnuAS", "Un&paid Claims", "57", "XEB",
          T("frmReportWPatienttype", {{"ReportType", "1"}, {"isUpdated", false}}),
          T("frmReport", {{"DescriptionType", 37}, {"ReportType", 4}, {"isUpdated", false}})),
        I("mnuUnpaidClaimsNewFormat", "mnuAS", "Unpaid Claims (New Format)", "-",
          T("frmReportOthersNew", {{"ReportType", 14}})),
        M("mnuUpdate", "mnuRS", "Updated", "58"),
        I("mnuUnderpaidUpdated", "mnuUpdate", "&Underpaid Claims", "59",
          T("frmReport", {{"DescriptionType", 39}, {"ReportType", 1}, {"isUpdated", true}})),
        I("mnuOverPaidUpdated", "mnuUpdate", "&Overpaid Claims", "60",
          T("frmReport", {{"DescriptionType", 40}, {"ReportType", 2}, {"isUpdated", true}})),
        I("mnuFullyPaidUpdated", "mnuUpdate", "&Fullypaid Claims", "61",
          T("frmReport", {{"DescriptionType", 41}, {"ReportType", 3}, {"isUpdated", true}})),
        I("mnuUpaidUpdated", "mnuUpdate", "Un&paid Claims", "62",
          T("frmReport", {{"DescriptionType", 42}, {"ReportType", 4}, {"isUpdated", true}})),
        M("mnuPossibleMed", "mnuRS", "Possible Medicare Charges", "63"),
        I("mnuPMCUnpaid", "mnuPossibleMed", "Unpaid Claims", "64", T("frmReportNew")),
        I("mnuPMCUnpaidbyYear", "mnuPossibleMed", "Unpaid By Year", "65", T("frmReportByYearNew")),
        M("mnuMedicPaymentAccount", "mnuRS", "Medicare Payment", "66"),
        I("mnuMedicpaymentUnpaid", "mnuMedicPaymentAccount", "Underpaid Claims", "67",
          T("frmReportWPatienttype", {{"ReportType", "5"}, {"isUpdated", false}})),
        I("mnuMedicpaymentOverpaid", "mnuMedicPaymentAccount", "Overpaid Claims", "68",
          T("frmReportWPatienttype", {{"ReportType", "6"}, {"isUpdated", false}})),
        I("mnuMedicpaymentFullypaid", "mnuMedicPaymentAccount", "Fullypaid Claims", "69",
          T("frmReportWPatienttype", {{"ReportType", "7"}, {"isUpdated", false}})),
        M("mnuMedicPaymentByPx", "mnuRS", "Med. Payment by Patient", "70"),
        M("mnuMedicPaymentByPxIndividual", "mnuMedicPaymentByPx", "By Indvidual", "71"),
        I("mnuMedicPaymentByPxIndividualUnderpaid", "mnuMedicPaymentByPxIndividual", "Underpaid Claims", "72",
          T("frmMedPaymentByPatient", {{"ReportType", "4"}, {"FromReport", false}})),
        I("mnuMedicPaymentByPxIndividualOverpaid", "mnuMedicPaymentByPxIndividual", "Overpaid Claims", "73",
          T("frmMedPaymentByPatient", {{"ReportType", "5"}, {"FromReport", false}})),
        I("mnuMedicPaymentByPxIndividualFullypaid", "mnuMedicPaymentByPxIndividual", "Fullypaid Claims", "74",
          T("frmMedPaymentByPatient", {{"ReportType", "6"}, {"FromReport", false}})),
        M("mnuMedicPaymentByPxCompany", "mnuMedicPaymentByPx", "By Company", "75"),
        I("mnuMedicPaymentByPxCompanyUnderpaid", "mnuMedicPaymentByPxCompany", "Underpaid Claims", "76",
          T("frmMedPaymentByPatient", {{"ReportType", "7"}, {"FromReport", false}})),
        I("mnuMedicPaymentByPxCompanyOverpaid", "mnuMedicPaymentByPxCompany", "Overpaid Claims", "77",
          T("frmMedPaymentByPatient", {{"ReportType", "8"}, {"FromReport", false}})),
        I("mnuMedicPaymentByPxCompanyFullypaid", "mnuMedicPaymentByPxCompany", "Fullypaid Claims", "78",
          T("frmMedPaymentByPatient", {{"ReportType", "9"}, {"FromReport", false}})),
        M("mnuMedicPaymentByPxAll", "mnuMedicPaymentByPx", "Both", "79"),
        I("mnuMedicPaymentByPxUnpaid", "mnuMedicPaymentByPxAll", "Underpaid Claims", "80",
          T("frmMedPaymentByPatient", {{"ReportType", "1"}, {"FromReport", false}})),
        I("mnuMedicPaymentByPxOverpaid", "mnuMedicPaymentByPxAll", "Overpaid Claims", "81",
          T("frmMedPaymentByPatient", {{"ReportType", "2"}, {"FromReport", false}})),
        I("mnuMedicPaymentByPxFullypaid", "mnuMedicPaymentByPxAll", "Fullypaid Claims", "82",
          T("frmMedPaymentByPatient", {{"ReportType", "3"}, {"FromReport", false}})),
        M("mnuMedicPaymentIndividualAccount", "mnuRS", "Med. Payment by Individual Account", "83"),
        I("mnuMedicpaymentbyIndividuaUnderpaid", "mnuMedicPaymentIndividualAccount", "Underpaid Claims", "84",
          T("frmReportWPatienttype", {{"ReportType", "8"}, {"isUpdated", false}})),
        I("mnuMedicpaymentbyIndividualOverpaid", "mnuMedicPaymentIndividualAccount", "Overpaid Claims", "85",
          T("frmReportWPatienttype", {{"ReportType", "9"}, {"isUpdated", false}})),
        I("mnuMedicpaymentbyIndividualFullypaid", "mnuMedicPaymentIndividualAccount", "Fullypaid Claims", "86",
          T("frmReportWPatienttype", {{"ReportType", "10"}, {"isUpdated", false}})),
        M("mnuMedicPaymentByCompany", "mnuRS", "Med. Payment by Company ", "87"),
        I("mnuMedicpaymentbyCompanyUnderpaid", "mnuMedicPaymentByCompany", "Underpaid Claims", "88",
          T("frmReportWPatienttype", {{"ReportType", "11"}, {"isUpdated", false}})),
        I("mnuMedicpaymentbyCompanyOverpaid", "mnuMedicPaymentByCompany", "Overpaid Claims", "89",
          T("frmReportWPatienttype", {{"ReportType", "12"}, {"isUpdated", false}})),
        I("mnuMedicpaymentbyCompanyFullypaid", "mnuMedicPaymentByCompany", "Fullypaid Claims", "90",
          T("frmReportWPatienttype", {{"ReportType", "13"}, {"isUpdated", false}})),

        M("mnuAgingReport", "mnuReports", "&Aging Report", "91"),
        M("mnuARMemberType", "mnuAgingReport", "&by Member Type", "92"),
        I("mnuARMTY", "mnuARMemberType", "&Yearly (NEW)", "93", T("frmReportOthersNew", {{"ReportType", 15}})),
        hidden(I("mnuARMTYORIG", "mnuARMemberType", "Year&ly", "-")),
        hidden(I("mnuARMTM", "mnuARMemberType", "&Monthly", "-")),
        M("mnuARAll", "mnuAgingReport", "&All Patients", "94"),
        I("mnuARAPY", "mnuARAll", "&Yearly", "95", T("frmReportAllYear", {{"DescriptionType", 75}, {"ReportType", 1}})),
        hidden(I("mnuARAPM", "mnuARAll", "&Monthly", "-")),
        I("mnuYearlyGroupedAging", "mnuARAll", "&Yearly (Grouped)", "96", T("frmReportAllYear", {{"ReportType", 3}})),
        I("mnuYearlyAgingSummary", "mnuARAll", "&Yearly (Summary)", "97", T("frmReportAllYear", {{"ReportType", 4}})),
        M("mnuARTrasmittalDate", "mnuAgingReport", "By Transmittal Date", "98"),
        I("mnuARTDMemberType", "mnuARTrasmittalDate", "By MemberType (Yearly)", "99",
          T("frmReportByYear", {{"ReportType", 2}})),
        I("mnuARTDAPYearly", "mnuARTrasmittalDate", "All Patient (Yearly)", "100",
          T("frmReportAllYear", {{"ReportType", 5}})),
        I("mnuARTDAPYearlyGrouped", "mnuARTrasmittalDate", "All Patient (Yearly Grouped)", "101",
          T("frmReportAllYear", {{"ReportType", 6}})),
        I("mnuARTDAPYearlySummary", "mnuARTrasmittalDate", "All Patient (Yearly Summary)", "102",
          T("frmReportAllYear", {{"ReportType", 7}})),
        M("mnuPHICLansing", "mnuReports", "PHIC Lapsing Scheduler", "103"),
        I("mnuPHICLapsingSummary", "mnuPHICLansing", "Summary", "-", T("frmReportOthers", {{"ReportType", 19}})),
        I("mnuPHICLapsingDetailed", "mnuPHICLansing", "Detailed", "-", T("frmReportOthers", {{"ReportType", 20}})),
        I("mnuDenied", "mnuReports", "&Denied Claims", "104",
          T("frmReport", {{"DescriptionType", 84},
                          {"ReportType", 6},
                          {"Caption", "DENIED CLAIMS"},
                          {"EnabledControls", QStringList{"chkViewAll"}}})),
        I("mnuRTH", "mnuReports", "&List of Returned to  Hospital", "-",
          T("frmReport", {{"DescriptionType", 84},
                          {"ReportType", 8},
                          {"Caption", "Returned to Hospital"},
                          {"EnabledControls", QStringList{"chkViewAll"}}})),
        I("mnuRefund", "mnuReports", "&Refunded Claims", "105", T("frmReport", {{"ReportType", 7}})),
        M("mnuBlankForm2", "mnuReports", "&Blank Form", "106"),
        I("mnuBFNF", "mnuBlankForm2", "&Form 2 New Format", "107", T("frmView2", {{"WhatReport", 2}})),
        I("mnuBFOF", "mnuBlankForm2", "&Form 2 Old Format", "108", blank(1)),
        I("mnuHemoCF2", "mnuBlankForm2", "&Form 2 Hemo Format", "-", T("frmView3", {{"WhatReport", 19}})),
        I("mnuBlankForm4", "mnuBlankForm2", "Form IV", "109", blank(3)),
        I("mnuBlankForm1", "mnuBlankForm2", "Form 1 New Format", "197", T("frmView2", {{"WhatReport", 1}})),
        I("mnuForm2ACRFront", "mnuBlankForm2", "Claim Form 2 (ACR) - Front", "-",
          T("frmView2", {{"WhatReport", 38}, {"ReportType", 1}})),
        I("mnuForm2ACRBack", "mnuBlankForm2", "Claim Form 2 (ACR) - Back", "-",
          T("frmView2", {{"WhatReport", 38}, {"ReportType", 2}})),
        I("mnuRefundCompany", "mnuReports", "Refundable Patients ", "166",
          T("frmReportOthers",
            {{"ReportType", 46}, {"HiddenControls", fraTypeAndOptions}, {"Caption", "Refundable Patient"}})),
        hidden(I("mnuSummPHICUnderpaid", "mnuReports", "Summary of PHIC Underpayment", "111",
                 T("frmReportCompany", {{"ReportType", 2}}))),
        M("mnuMonthlyTransmittalRep", "mnuReports", "Transmittal Report", "112"),
        I("mnuDetailTransmittalRep", "mnuMonthlyTransmittalRep", "Details of Monthly Transmittal", "113",
          T("frmReportByMonth", {{"DescriptionType", 93}, {"ReportType", 1}})),
        I("mnuSummaryTransmittalRep", "mnuMonthlyTransmittalRep", "Summary of Monthly Transmittal", "114",
          T("frmReportByMonth", {{"DescriptionType", 94}, {"ReportType", 2}})),
        // its first caption ("Reprint Transmittal") is replaced by the last one before the dialog shows
        I("mnuMonthlyTransmittalList", "mnuMonthlyTransmittalRep", "Monthly Transmittal List", "115",
          T("frmReportOthers", {{"ReportType", 44},
                                {"HiddenControls", QStringList{"fraType"}},
                                {"ShownControls", QStringList{"frmMedType"}},
                                {"Caption", "Monthly Transmittal Report"}})),
        I("mnuTransmittalDeleted", "mnuMonthlyTransmittalRep", "List of Transmittal Deleted", "-",
          T("frmReportOthers",
            {{"ReportType", 45}, {"HiddenControls", fraTypeAndOptions}, {"Caption", "Transmittal Deleted"}})),
        hidden(I("mnuTransSummaryPerTransdate", "mnuMonthlyTransmittalRep", "Transmittal Summary Per Transmittal Date",
                 "-")),
        I("mnuDailyTransmittalReport", "mnuMonthlyTransmittalRep", "Daily Transmittal Report", "-",
          T("frmDailyReport", {{"ReportType", 6}})),
        I("mnuQuorelClaims", "mnuReports", "Classification of Medicare Claims", "184",
          T("frmReportOthers", {{"DescriptionType", 155}, {"ReportType", 26}})),
        M("mnuDMC", "mnuReports", "Daily Medicare Summary", "169"),
        I("mnuDMCIP", "mnuDMC", "In-Patient", "170",
          T("frmReportDate", {{"DescriptionType", 141}, {"ReportType", "D"}})),
        I("mnuDMCOP", "mnuDMC", "Out-Patient", "171",
          T("frmReportDate", {{"DescriptionType", 142}, {"ReportType", "E"}})),

        M("mnuDoctorsReceivable", "mnuReports", "Doctors Receivable", "172"),
        I("mnuMachineFee", "mnuDoctorsReceivable", "Machine Fee", "227", T("frmReportOthers", {{"ReportType", 42}})),
        I("mnuPFPackage", "mnuDoctorsReceivable", "Package", "213",
          T("frmReportOthers", {{"DescriptionType", 178}, {"ReportType", 30}})),
        I("mnuPackageRefnum", "mnuDoctorsReceivable", "Package by Refnum", "-",
          T("frmReportOthers",
            {{"ShownControls", QStringList{"frmRefnum"}}, {"Caption", "Package by Refnum"}, {"ReportType", 48}})),
        I("mnuDocIn", "mnuDoctorsReceivable", "In - Patient", "173",
          T("frmReport", {{"DescriptionType", 144}, {"ReportType", 11}, {"PatientType", "I"}})),
        I("mnuDocOut", "mnuDoctorsReceivable", "Out - Patient", "174",
          T("frmReport", {{"DescriptionType", 145}, {"ReportType", 11}, {"PatientType", "O"}})),
        I("mnuPaymentSumDoc", "mnuDoctorsReceivable", "Payment Summary For Doctors", "175",
          T("frmReportOthers", {{"ReportType", 22}})),
        I("mnuDoctorsAll", "mnuDoctorsReceivable", "Payment Summary (SSS/OWWA/GSIS)", "176",
          T("frmReportOthers", {{"ReportType", 23}})),
        I("mnuDoctorsFee", "mnuDoctorsReceivable", "Payment Summary (Doctor's Fee)", "246",
          T("frmReportPatientType", {{"ReportType", 6}})),
        I("mnuDetailedDoctorsFee", "mnuDoctorsReceivable", "Payment Summary Detailed (Doctor's Fee)", "247",
          T("frmReportPatientType", {{"ReportType", 7}})),
        M("mnuNotYetTransmitted", "mnuReports", "List of Untransmitted Claims", "181"),
        I("mnuSortedbyDay", "mnuNotYetTransmitted", "Sorted by Last Day of Submission (Out Patient and In-Patient)",
          "182", T("frmReportOthers", {{"DescriptionType", 152}, {"ReportType", 24}})),
        I("mnuSortedbyDayDirectFiler", "mnuNotYetTransmitted", "Sorted by Last Day of Submission (Direct Filer)", "-",
          T("frmReportOthers", {{"ReportType", 32}})),
        I("mnuSortedbyDoctor", "mnuNotYetTransmitted", "Sorted by Doctor", "183",
          T("frmReportOthers", {{"ReportType", 25}})),
        I("mnuUntransmittedbyDateRange", "mnuNotYetTransmitted", "By Date Range", "-",
          T("frmReportOthers", {{"HiddenControls", QStringList{"frmRefnum", "fraType"}},
                                {"Caption", "UnTransmitted Claims"},
                                {"ReportType", 50}})),
        I("mnuSummPhilhealth", "mnuReports", " Monthly Summary Report - Philhealth", "186",
          T("frmReport", {{"DescriptionType", 157}, {"ReportType", 13}})),
        I("mnuTotalRec", "mnuReports", "Total Medicare Receivable", "178",
          T("frmReport", {{"DescriptionType", 149}, {"ReportType", 9}})),
        I("mnuGeneralLedger", "mnuReports", "General Ledger", "179",
          T("frmReport", {{"DescriptionType", 150}, {"ReportType", 10}})),
        I("mnuDOHYearly", "mnuReports", "DOH Yearly Report", "117",
          T("frmReportAllYear", {{"DescriptionType", 97}, {"ReportType", 2}})),
        I("mnuPHICLicensing", "mnuReports", "PHIC Licensing Report", "118",
          T("frmReportOthers", {{"DescriptionType", 98}, {"ReportType", 9}})),
        I("mnuDocPatientWithPhic", "mnuReports", "Doctors Patient With PhilHealth", "119",
          T("frmReportOthers", {{"ReportType", 8}})),
        I("mnuDocPatientWithPhicPerDoc", "mnuReports", "Doctors Patient With PhilHealth per Doctor", "120",
          T("frmReportRangeWithDoc", {{"DescriptionType", 100}, {"ReportType", 1}})),
        I("mnuMonthlyPHICReport", "mnuReports", "Monthly PHIC Report", "228",
          T("frmReportOthers", {{"ReportType", 27}})),
        I("mnuMonthlyPDPS", "mnuReports", "Monthly PHIC Deduction and Payment Summary", "194",
          T("frmReportByMonth", {{"ReportType", 4}})),
        I("mnuQaulity", "mnuReports", "Quality Objective Report", "121", T("frmReportOthers", {{"ReportType", 11}})),
        I("mnuClaimStatus", "mnuReports", "Claim Status", "122", T("frmReportOthers", {{"ReportType", 12}})),

        hidden(I("mnuCEWSPatientList", "mnuReports", "CEWS Patient List", "206", T("frmReport", {{"ReportType", 16}}))),
        I("mnuCF2Tracking", "mnuReports", "Claim Form 2 Print Tracking", "220",
          T("frmReportOthersNew", {{"ReportType", 13}})),
        I("mnuClaimsWithoutPayments", "mnuReports", "Claims Without Payments", "219",
          T("frmView2", {{"WhatReport", 28}})),
        I("mnuCreditMemo", "mnuReports", "Credit Memo Report", "218", T("frmReportOthers", {{"ReportType", 34}})),
        I("mnuSPO", "mnuReports", "Summary of Patients with Operations", "217",
          T("frmReportOthers", {{"ReportType", 37}})),
        M("mnuMembership", "mnuReports", "Summary of PHIC Patients Based on Membership Category", "216"),
        I("mnuDetailsPHIC", "mnuMembership", "Details and Summary", "-", T("frmReportOthers", {{"ReportType", 38}})),
        I("mnuDetailsOnly", "mnuMembership", "Details Only", "-", T("frmReportOthers", {{"ReportType", 39}})),
        I("mnuSummaryPHIC", "mnuMembership", "Summary", "-", T("frmReportOthers", {{"ReportType", 40}})),
        I("mnuRPA", "mnuReports", "PhilHealth Adjustment", "215", T("frmReportOthers", {{"ReportType", 36}})),
        I("mnuPaymentAPVPosted", "mnuReports", "Payments Per APV", "-"),
        M("mnuProcessPerformance", "mnuReports", "PHIC Process Performance", "-"),
        I("mnuProcessPerformance1", "mnuProcessPerformance", "PHIC Process Performance", "241"),
        I("mnuProcessPerformance_New", "mnuProcessPerformance", "PHIC Process Performance - New", "242 / -"),
        I("mnuServicePatientsList", "mnuReports", "Cover Letter of Service Patients", "225",
          T("frmView3", {{"WhatReport", 13}})),
        I("mnuServicePatients", "mnuReports", "Service Patients", "224", T("frmReportDate", {{"ReportType", "F"}})),
        hidden(M("mnuAPerType", "mnuReports", "Availments Per Type", "-")),
        I("mnuACaseRate", "mnuAPerType", "Case Rate", "-"),
        I("mnuADirectFiler", "mnuAPerType", "Direct Filer", "-"),
        I("mnuAZBenefit", "mnuAPerType", "Z-Benefit", "-"),
        I("mnuAER", "mnuAPerType", "ER", "-"),
        I("mnuAHemo", "mnuAPerType", "Hemo", "-"),

        // ---- Logbooks
        M("mnuLogBooks", "", "&Logbooks", "130"),
        M("mnuNewPHIC", "mnuLogBooks", "NEW PHIC LogBook", "131"),
        C("mnuNewPHICAdm", "mnuNewPHIC", "Admission Logbook", "132", "ZUH", T("frmReportLogZUH", {{"ReportType", 1}}),
          T("frmReportLogNew", {{"DescriptionType", 103}, {"ReportType", 1}})),
        I("mnuERLogbook", "mnuNewPHIC", "Emergency Room Logbook", "133", T("frmReportLogNew", {{"ReportType", 2}})),
        M("mnuMedicarLogBook", "mnuLogBooks", "&Medicare LogBook", "134"),
        I("mnuMedicareLogBook", "mnuMedicarLogBook", "&Detailed", "135", T("frmReportLogOthers", {{"ReportType", 1}})),
        I("mnuMedicareLogBookSum", "mnuMedicarLogBook", "Summary", "193", T("frmReportLogOthers", {{"ReportType", 2}})),
        C("mnuLabLogbook", "mnuLogBooks", "&Laboratory Logbook", "137", "ZUH",
          T("frmReportLogZUH", {{"ReportType", 2}}), T("frmReportLog", {{"ReportType", 1}})),
        I("mnuXrayLogBook", "mnuLogBooks", "&X-Ray LogBook", "138", T("frmReportLog", {{"ReportType", 2}})),
        I("mnuORLogbook", "mnuLogBooks", "&Operating Room Logbook", "139", T("frmReportLog", {{"ReportType", 3}})),
        S("ep13", "mnuLogBooks"),
        I("mnuDailyClaims", "mnuLogBooks", "&Patient With Medicare Claims (Daily Discharges)", "140",
          T("frmReportOthers", {{"ReportType", 6}})),
        I("mnuDailyClaimsLogbook", "mnuLogBooks", "&Patient With Medicare Claims (LogBook)", "141",
          T("frmReportOthers", {{"ReportType", 7}})),
        I("mnuHospConsultants", "mnuLogBooks", "List of Hospital &Consultants", "142",
          T("frmView", {{"WhatReport", 30}})),
        I("mnuSummary", "mnuLogBooks", "Monthly Summary of Activities", "143", T("frmMonthlySummary")),
        I("mnuMonthlyOR", "mnuLogBooks", "Monthly OR Reports", "180 / -"),
        S("mnusep17", "mnuLogBooks"),
        M("mnulistledger", "mnuLogBooks", "List of Patient Ledger", "148"),
        I("mnulistHemo", "mnulistledger", "List of Hemodialysis Patient", "149",
          T("frmView", {{"ReportType", 1}, {"WhatReport", 40}})),
        I("mnuListChemo", "mnulistledger", "List of Chemotherapy Patient", "150",
          T("frmView", {{"ReportType", 3}, {"WhatReport", 40}})),
        I("mnulistRadio", "mnulistledger", "List of Radiotherapy Patient", "151",
          T("frmView", {{"ReportType", 2}, {"WhatReport", 40}})),
        hidden(M("mnuFiledMedClaims", "mnuLogBooks", "Filed Medicare Claims", "152")),
        I("mnuFiledMedClaimsIn", "mnuFiledMedClaims", "Inpatient", "153", T("frmReportDate", {{"ReportType", "A"}})),
        I("mnuFiledMedClaimsOut", "mnuFiledMedClaims", "Outpatient", "154", T("frmReportDate", {{"ReportType", "B"}})),
        I("mnuDailyDischarge", "mnuLogBooks", "Discharge on the Day", "155",
          T("frmReportDate", {{"DescriptionType", 127}, {"ReportType", "C"}})),
        M("mnuMonitoring", "mnuLogBooks", "Monitoring Report", "156"),
        I("mnuUntaggedClaims", "mnuMonitoring", "Untagged PHIC Claims", "157",
          T("frmReportOthers", {{"ReportType", 14}})),
        M("mnuUnprintedClaims", "mnuMonitoring", "Unprinted Claims", "158"),
        I("mnuUnprintedClaimOut", "mnuUnprintedClaims", "Inpatient", "159", T("frmReportOthers", {{"ReportType", 15}})),
        I("mnuUnprintedClaimIN", "mnuUnprintedClaims", "Outpatient", "160", T("frmReportOthers", {{"ReportType", 16}})),
        M("mnuUntransmittedClaims", "mnuMonitoring", "Unacted/Untransmitted  Claims", "161"),
        I("mnuUntransmittedClaimsIN", "mnuUntransmittedClaims", "Inpatient", "162",
          T("frmReportOthers", {{"ReportType", 13}})),
        I("mnuUntransmittedClaimsOP", "mnuUntransmittedClaims", "Outpatient", "163",
          T("frmReportOthers", {{"ReportType", 17}})),
        hidden(I("mnuUnReceivedClaims", "mnuMonitoring", "Unreceived Claims", "198",
                 T("frmReportOthers", {{"ReportType", 28}}))),
        I("mnuGenerateQO", "mnuLogBooks", "Generate Quality Objective", "164", T("frmGenerateQO")),
        I("mnuMonthlyStatistical", "mnuLogBooks", "Monthly Statistical Report", "165",
          T("frmReportByMonth", {{"ReportType", 3}})),

        // ---- Special Reports
        M("mnuSpecialReports", "", "Special Reports", "200"),
        I("mnuBackLog", "mnuSpecialReports", "Claims in Progress Report", "201", T("frmReport", {{"ReportType", 15}})),
        I("mnuClaimsPayment", "mnuSpecialReports", "Claims Payment Performance", "202",
          T("frmReportOthersNew", {{"ReportType", 8}})),
        I("mnuUnpaidRep", "mnuSpecialReports", "Unpaid Report", "203", T("frmReportOthersNew", {{"ReportType", 9}})),
        I("mnuUnderPaidRep", "mnuSpecialReports", "Under Paid Report", "204",
          T("frmReportOthersNew", {{"ReportType", 10}})),
        I("mnuUnallocatedPayment", "mnuSpecialReports", "Unallocated Payment Report", "205",
          T("frmReportOthersNew", {{"ReportType", 11}})),
        hidden(I("mnuUnclaimRefunds", "mnuSpecialReports", "PHIC Unclaimed Refunds", "207",
                 T("frmReportOthersNew", {{"DescriptionType", 171}, {"ReportType", 12}}))),
        I("mnuDeptReceivable", "mnuSpecialReports", "Departmental Receivable", "-"),
        I("mnuEDLogs", "mnuSpecialReports", "Transaction Logs", "229"),
        I("mnuDailySummOfPhicClaims", "mnuSpecialReports", "Daily Summary Of Philhealth Claims", "230",
          T("frmDailyReport", {{"ReportType", 1}})),
        I("mnuSumOfPhicClaims", "mnuSpecialReports", "Summary Of Philhealth Claims", "-",
          T("frmReportMonthMember", {{"ReportType", 2}})),
        I("mnuPHICRemittanceForDoctors", "mnuSpecialReports", "Philhealth Remittance For Doctors", "233",
          T("frmReportLogZUH", {{"ReportType", 3}})),
        I("mnuReportPhilhealthVoucherRemittance", "mnuSpecialReports", "Report Of Philhealth Voucher Remittance  A",
          "234", T("frmReportLogZUH", {{"ReportType", 4}})),
        // the dialog shows 2370 twips high for this report
        I("mnuPHICVoucherDetailed", "mnuSpecialReports", "Report Of Philhealth Voucher Remittance - Detailed  B", "235",
          T("frmReportLogZUH", {{"ReportType", 5}, {"FormHeight", 2370}})),
        I("mnu_ExpringPHICDoctors", "mnuSpecialReports", "Expiring PHIC Licenses for Doctor Report", "238",
          T("frmView2", {{"WhatReport", 39}, {"ReportType", 1}})),
        I("mnu_CensusReport_Monthly", "mnuSpecialReports", "Census Report - Philhealth Admissions", "239",
          T("frmReportByMonth", {{"ReportType", 6}})),
        I("mnu_CensusReportDetails_MonthRange", "mnuSpecialReports", "Census Report Details - Philhealth Admission",
          "240", T("frmReportAllYear", {{"ReportType", 3}, {"CensusReport", true}})),
        I("mnu_PaidUnpaidMonitoring", "mnuSpecialReports", "Monitoring of Paid and Unpaid Claims", "-",
          T("frmReportFinancial", {{"ReportType", 15}})),
    };
    // The reference is not const, so the changes land in the list itself. Rows are matched by
    // control name: if one of these four is renamed in the list above and not here, nothing fails,
    // but the row quietly loses its special setting.
    for (Entry& e : t) {
        // A reference into the row is enough, as the branches below change other fields and leave
        // the control name alone.
        const QString& c = e.control;
        if (c == QLatin1String("mnuBFNF")) {
            // on or after the forms' implementation date the new blank form, before it the printed kind 2
            e.when = When::FormsDate;
            // The screen given in the list, frmView2 with WhatReport 2, stays as `then`, so this
            // adds just the other half of the choice. Both halves differ in nature: one opens a
            // screen and the other goes through the print hook, which dispatch sorts out by the
            // blank-form number.
            e.otherwise = blank(2);
        } else if (c == QLatin1String("mnuDenied")) {
            // The field has three states: negative leaves g().PrintRTH as it is, 0 clears it and 1
            // sets it. Clearing must be explicit here because the global outlives a click: after
            // mnuRTH has set it, mnuDenied, which opens the same frmReport, would otherwise start
            // with the flag still on.
            e.printRTH = 0;
        } else if (c == QLatin1String("mnuRTH")) {
            // Makes dispatch set g().PrintRTH to true before frmReport opens with report type 8;
            // the denied claims row opens the same screen with type 6.
            e.printRTH = 1;
        } else if (c == QLatin1String("mnuHospConsultants")) {
            // Asks dispatch to hold a ui::Busy for as long as the call that opens this screen
            // lasts.
            e.hourglass = true;
        }
    }
    return t;
}

// Tells which of a row's two targets applies: true for `then`, false for `otherwise`. The answer
// can change during a run, since it reads the client name and the server date from the globals on
// every call, so it belongs to the moment of use and should not be stored in the table.
bool chooseThen(const Entry& e) {
    switch (e.when) {
        case When::Always:
            // `otherwise` is not looked at for such rows, so the builders can leave it unset.
            return true;
        case When::Client:
            // One match is enough and the comparison is exact, including upper and lower case.
            // With an empty list the loop does not run and the row falls to `otherwise`.
            for (const QString& code : e.clients)
                if (g().ClientName == code) return true;
            return false;
        case When::FormsDate:
            // The decision uses the server's date and not the clock of the workstation, and date()
            // drops the time, so the answer can change only from one day to the next. The cut-off
            // itself lies in claimperiod::newForms, shared with whatever else asks for it.
            return claimperiod::newForms(g().ServerDate.date());
    }
    // Reached just for a `when` value that none of the cases names. It gives the function a result
    // on every path and treats such a row as unconditional. A new condition needs its own case
    // above, or its `otherwise` will be ignored.
    return true;
}

}  // namespace

// The list is built on the first call and then kept for the rest of the run; C++ guarantees that
// the static is initialised once even if threads arrive together. Because it is handed out as
// const and does not grow, the address of each row stays valid, which find depends on.
const QList<Entry>& table() {
    static const QList<Entry> entries = build();
    return entries;
}

// Gives a pointer into the shared table, so the caller must not delete it, and gives null for a
// name that no row has.
const Entry* find(const QString& control) {
    // The lambda is called on the spot, so the index is filled once, on the first lookup. It calls
    // table() while doing so, which means the rows exist before the pointers to them are taken.
    static const QHash<QString, const Entry*> byName = [] {
        QHash<QString, const Entry*> h;
        // The loop variable must remain a reference: with a copy, `&e` would point at a local that
        // is gone after each pass. Inserting a name a second time replaces the first pointer, so
        // with duplicate control names the later row would win and the earlier one could not be
        // found.
        for (const Entry& e : table()) h.insert(e.control, &e);
        return h;
    }();
    // The lookup is case-sensitive, so the name has to be spelled just as in the table, as in
    // mnulistHemo with its small l.
    return byName.value(control, nullptr);
}

// Lists the distinct right numbers in a row's rights text, in order of first appearance. "190 and
// 243 / 190" gives 190 and 243, "242 / -" gives 242, and "-" gives an empty list. The words and
// signs between the numbers are dropped, so the result says which rights are mentioned and not how
// they combine; for that the text itself must be read.
QList<int> rightsNumbers(const Entry& e) {
    QList<int> numbers;
    // Static so that the pattern is compiled once and not for every row. The plus sign takes a
    // whole run of digits, so "190" is one number and not three.
    static const QRegularExpression number(QStringLiteral("\\d+"));
    for (auto it = number.globalMatch(e.rights); it.hasNext();) {
        // next() both returns the match and moves on, so it may be called just once per pass; the
        // loop header has no step of its own for that reason.
        const int n = it.next().captured().toInt();
        // Keeps the second 190 of "190 and 243 / 190" out of the list. The linear search is cheap,
        // as a row names very few numbers.
        if (!numbers.contains(n)) numbers.append(n);
    }
    return numbers;
}

// Supplies the starting values that requestOf lays down before a row's own. A row that sets one of
// these properties on a screen not listed here needs a new entry below, or the value could linger
// when another row opens that screen.
QVariantMap neutralValues(const QString& screen) {
    // Only the program's own properties: a dialog's caption and controls set by an item hold for that
    // showing alone, as do the census flag and the voucher's height. A property of the system's that an
    // item does not set keeps what the target's previous opening left (a viewer starts every opening
    // from empty properties of its own).
    static const QHash<QString, QVariantMap> neutral = [] {
        // An example of the need: mnuDenied sends frmReport the caption "DENIED CLAIMS" and
        // enables chkViewAll, while mnuRefund sets nothing but report type 7. With these empty
        // values its request carries a blank caption and empty control lists instead of saying
        // nothing about them.
        const QVariantMap shown{{"Caption", QString()},
                                {"HiddenControls", QStringList()},
                                {"ShownControls", QStringList()},
                                {"EnabledControls", QStringList()}};
        QHash<QString, QVariantMap> h;
        h.insert("frmReport", shown);
        h.insert("frmReportOthers", shown);
        // Two rows open this screen with report type 3: mnuYearlyGroupedAging, and
        // mnu_CensusReportDetails_MonthRange, which adds CensusReport as true. The flag is all
        // that separates their requests, so the first must send false explicitly.
        h.insert("frmReportAllYear", {{"CensusReport", false}});
        // mnuPHICVoucherDetailed replaces this with 2370; the other rows that open the screen send
        // 0, so its height does not carry over to them.
        h.insert("frmReportLogZUH", {{"FormHeight", 0}});
        return h;
    }();
    // A screen without an entry, such as frmView2, gets an empty map, and its request then holds
    // just the values of the row.
    return neutral.value(screen);
}

// Turns a row into what a click on it would do, without opening or printing anything or changing a
// global. The result holds for the current client and server date, since both can steer
// chooseThen.
Request requestOf(const Entry& e) {
    // Both sides are members of the same row, so this binds a reference and copies nothing; it is
    // valid while `e` is.
    const Target& t = chooseThen(e) ? e.then : e.otherwise;
    Request r;
    r.blankForm = t.blankForm;
    r.screen = t.screen;
    // A blank form or a row without a target ends here with no properties, as there is no screen
    // to receive them.
    if (r.screen.isEmpty()) return r;
    r.properties = neutralValues(r.screen);
    // The row's values must come after the neutral ones, because insert overwrites an existing
    // key. For mnuPHICVoucherDetailed the map starts with FormHeight 0, gains ReportType 5 and
    // ends with FormHeight 2370; in the opposite order the height would be lost. If a row names a
    // property twice, the later value stays.
    for (const auto& [name, value] : t.values) r.properties.insert(name, value);
    return r;
}

// Carries out a row in a fixed order: set the global flag if the row asks for it, resolve the
// target, then either print a blank form or open a screen, but not both.
void dispatch(const Entry& e) {
    // Comes first so that the flag is already in place when the screen opens. Rows with a negative
    // value skip the assignment and leave whatever an earlier click has set.
    if (e.printRTH >= 0) g().PrintRTH = e.printRTH == 1;
    // Resolved once and kept, so the tests and the call below all work from the same choice even
    // though it rests on globals.
    const Request r = requestOf(e);
    if (r.blankForm > 0) {
        // The printing is a hook that may be unset, so it is tested before the call. Without one
        // the click does nothing, and the return below still keeps it from going on to the screen
        // part.
        if (const auto& print = core::claimForm2Printing().PrintBlankForm) print(r.blankForm);
        return;
    }
    // Headings and separators, which have no target, stop here, as do items built without one. The
    // test stands before the busy indicator, so none is created when nothing will open.
    if (r.screen.isEmpty()) return;
    // Declared outside the `if` so that the object, once created, lives until the function ends
    // and so spans the open call. A plain Busy inside the `if` would be destroyed before the
    // screen opened, and one declared here without optional would be created for every row.
    std::optional<ui::Busy> busy;
    if (e.hourglass) busy.emplace();
    // The properties go along with the name in one call, so the neutral values and the row's own
    // arrive together. When the call returns or throws, the optional is destroyed and the busy
    // state with it.
    ui::screens().open(r.screen, r.properties);
}

}  // namespace reports::menu
