// The third viewer's catalogue, reports 1 to 21: the period lists, the membership reports with their
// summary, the payments per voucher, the service patients and their cover letter, the waivers, the
// patient account, the payment summary, aging, the credit memo and the unpaid claims of frmView3.
#include "ViewerCatalogue.h"
#include "frmView2.h"

#include "mdlMembers.h"
#include "modLookup.h"

#include "Components.h"

namespace printing {

namespace {

using namespace catalogue;

// Reads StartDate from the viewer when a report is filled, not here. Entries 12, 15 and 16 copy
// this functor into the list when entries() first runs, so the first call must come after this
// constant is initialised; earlier, during another source file's static initialisation, they would
// copy an empty function.
const Value kStart = prop("StartDate");

/// The membership reports' fields (6 to 8): the period and "@TYPE" the report type as a number.
QList<Param> membershipParams() { return period() + QList<Param>{{"@TYPE", prop("ReportType")}}; }

/// The waivers' fields (14): kind 3 adds "SESSION", kind 4 "EXAMNAMEVARIOUS" (before "REFNUM").
QList<Param> waiverParams(int kind) {
    // These five fields are common to every kind of waiver. Only the functors are stored, so the
    // date heading is formatted when the report is filled and doesn't go stale in a program left
    // running overnight.
    QList<Param> p{{"DATEHEADING", today(QStringLiteral("MM/dd/yyyy"))},
                   {"@STRIDNUM", prop("IdNum")},
                   {"@WAIVERTYPE", prop("WaiverType")},
                   {"@ISSINGLEOR", prop("isSingleOR")},
                   {"AMOUNTVARIOUSOR", prop("AmountVariousOR")}};
    // `kind` is settled while the catalogue is being built, so the optional field is either in a
    // variant's list or absent from it; nothing tests it again at print time. Kinds 1 and 2 end up
    // with seven fields, kinds 3 and 4 with eight.
    if (kind == 4) p.append(Param{"EXAMNAMEVARIOUS", prop("ExamNameVarious")});
    p.append(Param{"REFNUM", prop("RefNum")});
    p.append(Param{"TRANSDATE", prop("TransDate")});
    if (kind == 3) p.append(Param{"SESSION", prop("Session")});
    return p;
}

// The same `kind` picks the selector and the field list, so the two can't drift apart. The four
// variants exclude one another: ReportType 3 matches only kind 3 and opens WaiverCAPD.rpt with
// SESSION, while ReportType 5 matches none and ends in the error thrown by caseOf.
Entry waiver(int kind, const char* caption, const char* file) {
    return {
        .number = 14, .when = reportType(kind), .caption = text(caption), .file = file, .params = waiverParams(kind)};
}

// Maps a report number to what run() needs to open it. Several entries may share a number, and
// caseOf tries them in list order, so an entry without a selector must come after its siblings.
// For number 17, ReportType 1 opens AgingReportByYear.rpt and any other value falls through to
// AgingReportByTransYear.rpt; swapped, the first file would never open.
const QList<Entry>& entries() {
    // Built once, on the first call, and kept until the program ends. Omitted members take the
    // defaults of Entry: without `.texts` the hospital texts are written, and without `.caption`
    // (17 and 21) the window keeps its title. Designated initialisers must follow the order in
    // which Entry declares its members.
    static const QList<Entry> list{
        {.number = 1,
         .caption = text("List of Untransmitted Claims"),
         .file = "NotYetTransmittedDirectFiler.rpt",
         .texts = Texts::None,
         .params = period()},
        {.number = 2,
         .caption = text("Summary of Credit Memo"),
         .file = "CMReport.rpt",
         .texts = Texts::None,
         .params = period()},
        {.number = 3,
         .caption = text("Report Deductions and Paymment List"),
         .file = "ReportDeductionsAndPayment.rpt",
         .texts = Texts::None,
         .params = period()},
        {.number = 4,
         .caption = text("Report of PhilHealth Adjustment"),
         .file = "ReportOnAdjustment.rpt",
         .texts = Texts::None,
         .params = period()},
        {.number = 5,
         .caption = text("Summary of Patients with Operations"),
         .file = "OR_Report.rpt",
         .texts = Texts::None,
         .params = period()},
        {.number = 6,
         .caption = text("Summary of Patients with Operations"),
         .file = "Membership.rpt",
         .texts = Texts::None,
         .params = membershipParams(),
         .subreport = "MemberSummary"},
        {.number = 7,
         .caption = text("Summary of Patients with Operations"),
         .file = "MembershipDetails.rpt",
         .texts = Texts::None,
         .params = membershipParams()},
        {.number = 8,
         .caption = text("Summary of Patients with Operations"),
         .file = "MembershipSumm.rpt",
         .texts = Texts::None,
         .params = membershipParams()},
        {.number = 9,
         .caption = text("Detailed Payment Per APV"),
         .file = "PaymentsPerAPVPosted.rpt",
         .params = strPeriod()},
        {.number = 10,
         .caption = text("Detailed Payment Per APV"),
         .file = "PaymentsPerAPVPosted.rpt",
         .params = strPeriod()},
        {.number = 11,
         .caption = text("UNPAID CLAIMS (NEW FORMAT)"),
         .file = "UnderNEW.rpt",
         .texts = Texts::NameOnly,
         .params = period() + QList<Param>{{"@MEDICTYPE", prop("MedicType")}, {"AGENCY", prop("Agency")}}},
        {.number = 12,
         .caption = text("SERVICE PATIENTS"),
         .file = "ServicePatients.rpt",
         .params = {{"@PAYMENTDATE", kStart}}},
        {.number = 13,
         .caption = text("COVER LETTER OF SERVICE PATIENTS"),
         .file = "CoverLetterServicePatient.rpt",
         .params = {{"DATEHEADING", today(QStringLiteral("MM/dd/yyyy"))},
                    {"MSSD", [](frmView&) { return QVariant(mdlMembers::GetMSSD()); }}}},
        waiver(1, "CONFINEMENT WAIVER", "WaiverConfinement.rpt"),
        waiver(2, "CHEMOTHERAPY WAIVER", "WaiverCHEMO.rpt"),
        waiver(3, "CAPD WAIVER", "WaiverCAPD.rpt"),
        waiver(4, "OPD WAIVER", "WaiverOPD.rpt"),
        {.number = 15,
         .caption = text("PATIENT ACCOUNT"),
         .file = "PatientAccount.rpt",
         .params = {{"@STARTDATE", kStart}, {"@HOSPNUM", prop("HospNum")}}},
        // the requesting list gives one date: it is the period's end as well
        {.number = 16,
         .caption = text("SUMMARY OF PHILHEALTH PAYMENT"),
         .file = "SummaryOfPhilhealthPayment.rpt",
         .params = {{"@STARTDATE", kStart},
                    {"@ENDDATE", kStart},
                    {"@STRORNUMBER", prop("ORNumber")},
                    {"@MEMBERTYPE", prop("MemberType")},
                    {"TOTALORAMOUNT", prop("TotalORAmount")}}},
        {.number = 17,
         .when = reportType(1),
         .file = "AgingReportByYear.rpt",
         .params = QList<Param>{{"@STRMEMBERTYPE", prop("MemberType")}} + period()},
        {.number = 17,
         .file = "AgingReportByTransYear.rpt",
         .params = QList<Param>{{"@STRMEMBERTYPE", prop("MemberType")}} + period()},
        {.number = 18,
         .caption = text("Credit Memo"),
         .file = "CMFormNew.rpt",
         .texts = Texts::None,
         .params = {{"@IDNUM", [](frmView& v) { return QVariant(v.get_IdNum().trimmed()); }},
                    {"USERNAME", [](frmView&) { return QVariant(CurrentUser().EmployeeName().toUpper()); }},
                    {"CATEGORY",
                     [](frmView& v) { return QVariant(modLookup::GetMedicareCategory(v.get_IdNum().trimmed())); }}}},
        {.number = 19, .caption = text("Blank New Claim Form 2 Hemo"), .file = "BlankNewClaimForm2ForHemo.rpt"},
        {.number = 20,
         .caption = text("Availments per Patient Type"),
         .file = "ListOfPatientsPerAvailment.rpt",
         .params = period() + QList<Param>{{"@TYPE", prop("PatientType")}}},
        {.number = 21, .file = "UnpaidReport.rpt", .params = unpaidList("@AGENCY", true)},
    };
    // Handed out by reference because the cases made by caseOf keep pointers to these entries; a
    // returned copy would leave them dangling.
    return list;
}

}  // namespace

// Numbers 1 to 21 each have at least one entry. Any other number, such as 0 or 22, gives a null
// case, which the caller has to test before running it.
frmView::Case viewer3Case(int number) { return catalogue::caseOf(entries(), number); }

}  // namespace printing
