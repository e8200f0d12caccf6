// The second viewer's catalogue, reports 1 to 41 (no 40): the blank claim forms, the maternity package,
// the unpaid, underpaid, aging and package reports, Parts III and IV, the claim letters, the
// over-payment voucher, the doctors' remittances and the other lists of frmView2.
#include "ClaimPeriod.h"
#include "ViewerCatalogue.h"
#include "frmView2.h"

#include "mdlMembers.h"

#include "Components.h"
#include "Formats.h"
#include "Globals.h"
#include "PrintingOptions.h"
#include "Report.h"
#include "ScreenHost.h"

#include <cmath>

namespace printing {

namespace {

using namespace catalogue;

// A Value is a function of the viewer, not a value already read. These constants are set up once
// at start, and the dates are fetched from the viewer in hand when a report is loaded.
const Value kStart = prop("StartDate");
const Value kEnd = prop("EndDate");

/// The remittances (35 to 37 in their remittance variants, 41): the period, the caption as "TITLE" and
/// the hospital's name and address.
QList<Param> remittanceParams() {
    // TITLE comes from caption(), so one list serves several reports and each prints its own
    // entry's caption. The dates go under plain names without the @ that procedure parameters
    // carry elsewhere in the catalogue.
    return {{"STARTDATE", kStart},
            {"ENDDATE", kEnd},
            {"TITLE", caption()},
            {"HOSPITALNAME", hospitalName()},
            {"HOSPITALADDRESS", hospitalAddress()}};
}

/// The claims library's hospital record on the blank all-case-rates form (38, types 1 and 2).
QList<Param> acrHospitalParams() {
    // Each value is a function, so the hospital record is read again whenever the form is loaded,
    // although the catalogue is built only once. HOSPITAL PROVINCE is written with a blank, unlike
    // its neighbours; parameters are found by name, so it cannot be brought into line here without
    // changing the report as well.
    return {
        {"ACCREDITNUM",
         [](frmView&) { return QVariant(ClaimLibrary().ClaimHospitalInfo().HospitalInfoAccreditationNo()); }},
        {"HOSPITALNAME", [](frmView&) { return QVariant(ClaimLibrary().ClaimHospitalInfo().HospitalInfoName()); }},
        {"HOSPITALSTREET", [](frmView&) { return QVariant(ClaimLibrary().ClaimHospitalInfo().HospitalInfoStreet()); }},
        {"HOSPITALMUNICIPALITY",
         [](frmView&) { return QVariant(ClaimLibrary().ClaimHospitalInfo().HospitalInfoMunicipality()); }},
        {"HOSPITAL PROVINCE",
         [](frmView&) { return QVariant(ClaimLibrary().ClaimHospitalInfo().HospitalInfoProvince()); }}};
}

/// Report 19's ledger type: `strtype` read as a number, a whole one (a half to the even one); 2 and 3
/// stay, any other number is 1. A text that is no number (the empty text, letters) fails the load, before
/// any caption is set. The viewer writes the type back.
int ledgerType(const frmView& v) {
    // Works out the type from strtype without changing the viewer. Report 19 calls it twice, once
    // for the caption and once to write the type back. The result of a second pass equals the
    // first: "2.5" becomes 2, is stored as "2" and reads as 2 again, so the two calls agree in
    // either order.
    bool ok = false;
    const double n = v.get_strtype().trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(n))
        throw report::ReportError(QStringLiteral("The ledger type \"%1\" is not a number.").arg(v.get_strtype()));
    // Under the default rounding mode a half goes to the even neighbour: 1.5 and 2.5 both give 2,
    // while 3.5 gives 4 and so ends as type 1 below. std::round would turn 2.5 into 3 and choose
    // another ledger.
    const double whole = std::nearbyint(n);
    // The result is 1, 2 or 3 whatever the number was, so 0, -2 and 7 all give 1. The caption
    // lookup of report 19 relies on this and indexes its array without a check of its own.
    return whole == 2 || whole == 3 ? int(whole) : 1;
}

/// Report 26: the claim's admission date, looked up before the file opens.
const char* const kAdmission = "admissionDate";
// Report 26 names this as its before step. The date is kept as text in a property of the viewer,
// because the parameter functions receive nothing but the viewer and signatoryApplies has to find
// it there later. Without this step that property would not hold the claim's date.
void lookUpAdmission(frmView& v) {
    v.setProperty(kAdmission, dates::text(mdlMembers::GetAdmissionDate(v.get_IdNum())));
}
/// Part II and III signatory from the forms' date on, where the hospital allows it. The admission date is
/// read as a date when the parameters are given: a claim without one fails the load there (after the
/// caption, the file and the hospital's texts).
bool signatoryApplies(frmView& v) {
    // Read before the hospital's setting is looked at, so a claim without an admission date fails
    // even where the signatory is switched off. Swapping the two steps would let such a claim
    // through in those hospitals.
    const QDate admitted = frmView::dateOf(v.property(kAdmission).toString(), QStringLiteral("The admission date"));
    // Both must hold: the setting, and an admission date that falls under the new forms. SIGNATORY
    // and CAPACITY use this same condition, so a name is not given without its capacity, nor the
    // reverse.
    return g().IsAllowPart23Signatory && claimperiod::newForms(admitted);
}

/// A value of the over-payment window, which stays open beneath the viewer (empty when it is not there).
Value pettyCash(const char* property, bool amount = false) {
    // Returns a function that runs when the voucher is loaded. It keeps the pointer to the
    // property name and not a copy of the text, so the name must outlive the catalogue; the string
    // literals passed below do. The amount flag decides whether the report receives a number or a
    // text.
    return [property, amount](frmView&) {
        // The window is asked at each load, once for each parameter, so the voucher shows what the
        // window holds at that time.
        const QVariant v = ui::screens().property(QStringLiteral("frmPettyCash"), property);
        if (amount) return QVariant(v.isValid() ? v.toDouble() : 0.0);
        return QVariant(v.isValid() ? v.toString() : QString());
    };
}

// One table drives the whole viewer. A number may appear several times: the entries with a when
// condition come first and the one without stands last, as the fallback. For report 11, type 1
// means the unpaid list, type 2 the underpaid one and any other type the unallocated payments.
// Keep that order when adding a variant. In report 38 the fallback is not a further form but a
// payment list, and in 35 to 37 it differs from the conditioned entry in caption, file and
// parameters alike.
const QList<Entry>& entries() {
    // Built on the first call and shared from then on, so an entry must not hold anything that
    // belongs to one viewer; whatever depends on the viewer is given as a function. Designated
    // initialisers have to follow the order in which Entry declares its members, so a new entry
    // keeps the sequence used here: number, when, caption, file, texts or folder, params, before.
    // Members not named keep their defaults, as in report 28, which has no parameters of its own.
    static const QList<Entry> list{
        // the blank claim forms
        {.number = 1, .caption = text("New Claim Form 1"), .file = "ClaimForm1.rpt"},
        {.number = 2, .caption = text("Blank New Claim Form 2"), .file = "BlankNewClaimForm2.rpt"},
        {.number = 3, .caption = text("New Claim Part V"), .file = "ClaimNewPart5.rpt"},
        {.number = 4,
         .caption = text("Maternity Care Package"),
         .file = "ClaimMaternity.rpt",
         .texts = Texts::None,
         .params = {{"@IDNUM", prop("IdNum")}}},
        {.number = 5, .caption = prop("Title"), .file = "UnreceivedClaims.rpt", .params = period()},
        {.number = 6, .file = "UnpaidReport.rpt", .params = unpaidList("@AGENCY", true)},
        {.number = 7, .file = "UnpaidReport.rpt", .params = unpaidList("AGENCY", true)},
        {.number = 8,
         .when = [](frmView& v) { return v.get_Agency() == QLatin1String("ALL"); },
         .file = "UnderPaidReportAll.rpt",
         .params =
             QList<Param>{{"AGENCY", prop("Agency")}} + strPeriod() + QList<Param>{{"@STRMEDTYPE", prop("MedicType")}}},
        {.number = 8,
         .file = "UnderPaidReport.rpt",
         .params =
             QList<Param>{{"AGENCY", prop("Agency")}} + strPeriod() + QList<Param>{{"@STRMEDTYPE", prop("MedicType")}}},
        {.number = 9, .file = "ClaimsInProgress.rpt", .params = unpaidList("AGENCY", false)},
        {.number = 10,
         .caption = prop("Title"),
         .file = "PaymentAging.rpt",
         .params =
             strPeriod() +
             QList<Param>{{"PREPAREDBY", [](frmView&) { return QVariant(CurrentUser().EmployeeName().trimmed()); }}}},
        {.number = 11,
         .when = reportType(1),
         .caption = prop("Title"),
         .file = "UnPaidByDcrDate.rpt",
         .params = period()},
        {.number = 11,
         .when = reportType(2),
         .caption = prop("Title"),
         .file = "UnderPaidByDcrDate.rpt",
         .params = period()},
        {.number = 11, .caption = prop("Title"), .file = "UnAllocatedPayment.rpt", .params = period()},
        {.number = 12, .caption = text("Monthly PHIC Report"), .file = "MonthlyPHICReport.rpt", .params = period()},
        {.number = 13,
         .caption = text("TRANSMITTAL REPORT"),
         .file = "TransmittalTBDots.rpt",
         .params = {{"TITLE", prop("Title")},
                    {"SIGNATORY", prop("Signatory")},
                    {"OFFICIALCAPACITY", prop("OffCap")},
                    {"@STRUSERID", prop("UserID")}}},
        {.number = 14,
         .caption = text("MONTHLY SUMMARY REPORT OF PHIC DEDUCTION AND PAYMENT"),
         .file = "DeductionAndPaymentSummary.rpt",
         .params = period()},
        {.number = 15,
         .caption = text("MONTHLY SUMMARY REPORT OF PHIC DEDUCTION AND PAYMENT"),
         .file = "PaymentORSummary.rpt",
         .params = {{"@ORNUMBER", prop("ORNumber")}}},
        // "HOSPITALADDRESS" takes the hospital's address, as the report's second report-level text does
        {.number = 16,
         .caption = text("Claims Register Summary"),
         .file = "ClaimsRegisterSummary.rpt",
         .params = {{"@STARTMONTH", kStart},
                    {"@ENDMONTH", kEnd},
                    {"@MEMBERTYPE", prop("MedicType")},
                    {"TITLE", prop("Agency")},
                    {"HOSPITALADDRESS", hospitalAddress()}}},
        {.number = 17,
         .caption = text("Patient List With Tracking Number"),
         .file = "CEWSPatientList.rpt",
         .params = period() + QList<Param>{{"@MEMBERTYPE", prop("MedicType")}, {"AGENCY", prop("Agency")}}},
        {.number = 18,
         .caption = prop("Title"),
         .file = "RUR.rpt",
         .params = strPeriod() + QList<Param>{{"@MEMBERTYPE", prop("MedicType")}}},
        {.number = 19,
         .caption =
             [](frmView& v) {
                 // The order follows the type numbers 1, 2 and 3, and must match what strtype
                 // means to the report's @TYPE.
                 static const char* const captions[] = {"HEMODIALYSIS PATIENT LEDGER", "RADIOTHERAPY PATIENT LEDGER",
                                                        "CHEMOTHERAPY PATIENT LEDGER"};
                 // ledgerType returns 1 to 3, so the index is 0 to 2: strtype "3" gives the
                 // chemotherapy caption, and "9" falls back to hemodialysis. A text that is not a
                 // number throws here instead of giving a caption.
                 return QVariant(QString::fromLatin1(captions[ledgerType(v) - 1]));
             },
         .file = "MedicHemoReport.rpt",
         .params = QList<Param>{{"@IDNUM", prop("IdNum")}, {"@TYPE", prop("strtype")}} + period(),
         .before = [](frmView& v) { v.set_strtype(QString::number(ledgerType(v))); }},
        {.number = 20,
         .caption = text("Professional Fee Collection Report"),
         .file = "PFCollectionPackage.rpt",
         .params = period()},
        {.number = 21,
         .when = reportType(1),
         .file = "AgingReportByYear.rpt",
         .params = QList<Param>{{"@STRMEMBERTYPE", prop("MedicType")}} + period()},
        {.number = 21,
         .file = "AgingReportByTransYear.rpt",
         .params = QList<Param>{{"@STRMEMBERTYPE", prop("MedicType")}} + period()},
        {.number = 22,
         .caption = text("Package Overpayment"),
         .file = "BreakDownOverPayment.rpt",
         .params = QList<Param>{{"@STRMEMBERTYPE", prop("MedicType")}} + strPeriod()},
        {.number = 23,
         .caption = text("Package Payment"),
         .file = "BreakDownPackage.rpt",
         .params = QList<Param>{{"@STRMEMBERTYPE", prop("MedicType")}} + strPeriod()},
        {.number = 24,
         .caption = text("Receivable Difference on Package"),
         .file = "BreakDownDifferenceOnPackage.rpt",
         .params = QList<Param>{{"@STRMEMBERTYPE", prop("MedicType")}} + strPeriod()},
        {.number = 25,
         .caption = text("Breakdown of Withholding Tax"),
         .file = "BreakDownWithHoldingTax.rpt",
         .params = QList<Param>{{"@STRMEMBERTYPE", prop("MedicType")}} + strPeriod()},
        {.number = 26,
         .caption = text("Form 3 and 4"),
         .file = "Part3And4.rpt",
         .params = {{"@STRIDNUM", prop("IdNum")},
                    {"@STRUSERID", prop("UserID")},
                    {"PATIENTNAME", prop("PatientName")},
                    {"IDNUM", prop("IdNum")},
                    {"TOTALDEDUCTION", prop("TotalDeduction")},
                    {"TOTALPF", prop("TotalPF")},
                    {"USERNAME", employeeName(), [](frmView&) { return printingOptions().preparerName; }},
                    {"SIGNATORY", [](frmView&) { return QVariant(ClaimLibrary().ClaimSignatory().SignatoryName()); },
                     signatoryApplies},
                    {"CAPACITY", [](frmView&) { return QVariant(ClaimLibrary().ClaimSignatory().SignatoryCapacity()); },
                     signatoryApplies}},
         .before = lookUpAdmission},
        {.number = 27, .caption = text("No Printed CF2"), .file = "NoCF2.rpt", .params = strPeriod()},
        {.number = 28, .caption = text("Claims Without Payments"), .file = "ClaimsWithoutPayments.rpt"},
        {.number = 29,
         .when = reportType(1),
         .caption = text("Letter"),
         .file = "RTHLetter.rpt",
         .params = {{"@STRIDNO", prop("IdNum")}, {"USER", employeeName()}}},
        {.number = 29,
         .caption = text("Letter"),
         .file = "DeniedLetter.rpt",
         .params = {{"@STRIDNO", prop("IdNum")}, {"USER", employeeName()}}},
        {.number = 30,
         .caption = text("Petty Cash Voucher"),
         .file = "PettyCash.rpt",
         .texts = Texts::None,
         .params = {{"PATIENT", pettyCash("Patient")},
                    {"PAYFOR", pettyCash("PayFor")},
                    {"DATENOW", pettyCash("DateNow")},
                    {"AMOUNT", pettyCash("Amount", true)},
                    {"ENTRY", pettyCash("Entry")},
                    {"OR_DATE", pettyCash("ORandDate")},
                    {"DATEPRINT", pettyCash("DatePrint")}}},
        {.number = 31,
         .caption = text("Medicare Deductions/Claims Report"),
         .file = "DailyMedicare.rpt",
         .params = {{"USERID", prop("UserID")}, {"STARTDATE", kStart}, {"ENDDATE", kEnd}}},
        {.number = 32,
         .caption = text("Machine Fee Report"),
         .file = "PaymentSummaryReportForDoctorsHemo.rpt",
         .params = {{"USERID", prop("UserID")}, {"STARTDATE", kStart}, {"ENDDATE", kEnd}}},
        {.number = 33,
         .caption = text("List of Refundable Patient"),
         .file = "ReportRefundablePatient.rpt",
         .params = period()},
        {.number = 34,
         .caption = text("List of Refundable Patient"),
         .file = "ListofOverpayment.rpt",
         .params = period()},
        {.number = 35,
         .when = reportType(3),
         .caption = text("PHILHEALTH REMITTANCE OF DOCTORS"),
         .file = "PhilhealthRemittancePerDoctor.rpt",
         .folder = Folder::Client,
         .params = remittanceParams()},
        {.number = 35,
         .caption = text("List of Doctor Payment Case Rate"),
         .file = "PFCollectionPackage_CaseRate.rpt",
         .params = {{"@REFNUM", prop("mvarPackageRefnum")}}},
        {.number = 36,
         .when = reportType(4),
         .caption = text("PHILHEALTH REMITTANCE OF DOCTORS"),
         .file = "ReportPhilhealthVoucherRemittance.rpt",
         .folder = Folder::Client,
         .params = remittanceParams()},
        {.number = 36,
         .caption = text("List of Doctor Payment Case Rate"),
         .file = "ListofOverpayment_byRefnum.rpt",
         .params = {{"@REFNUM", prop("mvarPackageRefnum")}}},
        {.number = 37,
         .when = reportType(5),
         .caption = text("PHILHEALTH VOUCHER REMITTANCE -DETAILED"),
         .file = "ReportPhilhealthVoucherRemittance_Detailed.rpt",
         .folder = Folder::Client,
         .params = remittanceParams()},
        {.number = 37,
         .caption = text("List of Untransmitted Claims"),
         .file = "UntransmittedClaims.rpt",
         .params = period()},
        {.number = 38,
         .when = reportType(1),
         .caption = text("Claim Form 2 (ACR) - Front"),
         .file = "BlankNewClaimForm2ACR.rpt",
         .params = acrHospitalParams()},
        {.number = 38,
         .when = reportType(2),
         .caption = text("Claim Form 2 (ACR) - Back"),
         .file = "Part3And4ACR_Blank.rpt",
         .params = acrHospitalParams()},
        {.number = 38,
         .caption = text("List of Payment by Date"),
         .file = "MedicarePaymentReportDetails_byDateRange.rpt",
         .params = period()},
        // the expiring licences: the further name "getdate()" can name no field (names are compared
        // upper-cased), so it is left out
        {.number = 39,
         .when = reportType(1),
         .caption = text("List Of Doctors' PHIC Accreditation License for Expiry"),
         .file = "ListOfDoctorsforExpiry.rpt",
         .params = {{"@ENDDATE", kEnd}}},
        {.number = 39,
         .caption = text("List of Payment by Date"),
         .file = "PFCollection_byDateRange.rpt",
         .params = period()},
        {.number = 41,
         .caption = text("SUMMARY OF PHILHEALTH CLAIMS"),
         .file = "SummaryOfPhilhealthClaimsYearlyMonthly.rpt",
         .folder = Folder::Client,
         .params = remittanceParams()},
    };
    // The reference stays valid until the program ends, because the list is static; callers share
    // it and cannot change it.
    return list;
}

}  // namespace

// The way into this catalogue from other code, since the table and its helpers sit in the unnamed
// namespace. The number alone does not settle the variant: the when conditions need a viewer, and
// this function is given none.
frmView::Case viewer2Case(int number) { return catalogue::caseOf(entries(), number); }

}  // namespace printing
