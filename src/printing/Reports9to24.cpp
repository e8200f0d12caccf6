// The viewer's reports 9 to 24.
#include "ReportCases.h"

#include "mdlMembers.h"
#include "modLookup.h"

#include "Components.h"
#include "Connection.h"
#include "Globals.h"
#include "Report.h"
#include "ScreenHost.h"
#include "frmView.h"

namespace printing::cases {

void Report9(frmView& v) {
    plain(v, QStringLiteral("PHILHEALTH Aging Report"), QStringLiteral("AgingReportAllByRange.rpt"), period(v));
}

// Each ReportType maps to one file, and the year is the only parameter whichever file is chosen.
void Report10(frmView& v) {
    // Type 2 has no entry, so it ends at the check below just as 0 or 8 does. Type 5 gives
    // AgingReportAllByTransYear.rpt.
    static const QHash<int, QString> files{{1, QStringLiteral("AgingReportAllByYear.rpt")},
                                           {3, QStringLiteral("AgingReportAllByYearGrouped.rpt")},
                                           {4, QStringLiteral("AgingReportAllByYearGroupedSummary.rpt")},
                                           {5, QStringLiteral("AgingReportAllByTransYear.rpt")},
                                           {6, QStringLiteral("AgingRepAllByTransYearGrouped.rpt")},
                                           {7, QStringLiteral("AgingRepAllByTransYearGroupedSummary.rpt")}};
    // Tested first because value() returns an empty file name for a type that is not in the table.
    if (!files.contains(v.get_ReportType())) return;  // no report of this type: the common tail says so
    plain(v, QString(), files.value(v.get_ReportType()), {{QStringLiteral("@INTYEAR"), v.get_YearNumber()}});
}

// Unlike Report10 there is no unknown type: 1 opens the first file and every other value the
// second.
void Report11(frmView& v) {
    plain(v, QString(),
          v.get_ReportType() == 1 ? QStringLiteral("AgingReportByYearORIG.rpt")
                                  : QStringLiteral("AgingReportByTransYear.rpt"),
          {{QStringLiteral("@STRMEMBERTYPE"), v.get_MedicType()}, {QStringLiteral("@INTYEAR"), v.get_YearNumber()}});
}

// Passes the same three plain names as the summary variant of Report29, without any @ parameters.
void Report12(frmView& v) {
    plain(v, QStringLiteral("Daily Medicare Deductions"), QStringLiteral("DailyMedicareActual.rpt"),
          {{QStringLiteral("USERID"), v.get_UserID()},
           {QStringLiteral("STARTDATE"), v.get_StartDate()},
           {QStringLiteral("ENDDATE"), v.get_EndDate()}});
}

// MedicType selects the rows through @MEMBERTYPE, while Agency only supplies the text for
// MEMBERTITLE.
void Report13(frmView& v) {
    plain(v, QStringLiteral("Payment Summary"), QStringLiteral("PaymentSummary.rpt"),
          period(v) + Values{{QStringLiteral("@MEMBERTYPE"), v.get_MedicType()},
                             {QStringLiteral("MEMBERTITLE"), v.get_Agency()}});
}

// ReportOption, not ReportType, chooses between the two front pages. Most of the values describe
// the hospital and come from the claims library, not from the viewer, which supplies only the
// start date and the month.
void Report14(frmView& v) {
    v.setWindowTitle(QStringLiteral("Mandatory Monthly Hospital Report (Front Portion)"));
    v.OpenReportFile(v.get_ReportOption() == 1 ? QStringLiteral("MandatoryReportNewFrontNew.rpt")
                                               : QStringLiteral("MandatoryReportNewFront.rpt"));
    v.SetHospitalTexts();
    // A reference to the library's own record, not a copy, read several times below.
    comp::ClaimHospitalRecord& h = ClaimLibrary().ClaimHospitalInfo();
    // The start date is handed over as a date, not as text; the second argument of dateOf names
    // the field for its message. No end date is passed. The two bed counts have different sources:
    // the authorised beds come from mdlMembers, the accredited ones from the hospital record.
    Values values{{QStringLiteral("@STARTDATE"), frmView::dateOf(v.get_StartDate(), QStringLiteral("The start date"))},
                  {QStringLiteral("ENCODER"), modLookup::GetUserName(CurrentUser().EmployeeCode())},
                  {QStringLiteral("SIGNATORY"), ClaimLibrary().ClaimSignatory().SignatoryName().toUpper()},
                  {QStringLiteral("MONTH"), v.get_Month()},
                  {QStringLiteral("ACCREDITATIONNO"), h.HospitalInfoAccreditationNo()},
                  {QStringLiteral("HOSPITALNAME"), h.HospitalInfoName()},
                  {QStringLiteral("STREET"), h.HospitalInfoStreet()},
                  {QStringLiteral("MUNICIPALITY"), h.HospitalInfoMunicipality()},
                  {QStringLiteral("PROVINCE"), h.HospitalInfoProvince()},
                  {QStringLiteral("ZIPCODE"), h.HospitalInfoZipCode()},
                  {QStringLiteral("REGION"), g().Region},
                  {QStringLiteral("DOHAUTHORIZEDBEDS"), mdlMembers::GetAuthorizedBeds()},
                  {QStringLiteral("PHICACCREDITEDBEDS"), h.HospitalInfoBeds()}};
    // Trimmed so that a padded " 2" still matches and prints as "Level 2" without a double blank.
    const QString category = h.HospitalInfoCategory().trimmed();
    // Only categories 1 to 4 are passed. For any other text, the empty one included, CATEGORY is
    // left out of the list altogether instead of being sent blank.
    if (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}.contains(
            category))
        values << qMakePair(QStringLiteral("CATEGORY"), QVariant(QStringLiteral("Level ") + category));
    frmView::FillParameters(*v.mainReport(), values);
}

// The back page takes the whole period where Report14 takes the start date only. The
// administrator's name is expected in Title.
void Report15(frmView& v) {
    plain(v, QStringLiteral("Mandatory Monthly Hospital Report (Back Portion)"),
          QStringLiteral("MandatoryReportBackNEW.rpt"),
          period(v) + Values{{QStringLiteral("ADMINISTRATOR"), v.get_Title()}});
}

void Report16(frmView& v) {
    plain(v, QStringLiteral("Patient with Medicare Claims (Daily Discharges)"),
          QStringLiteral("ReportPHICPatientsWithClaims_Formated.rpt"),
          period(v) + Values{{QStringLiteral("@PATIENTTYPE"), v.get_intPatientType()}});
}

// The account number is read from CompanyID. ReportType 1 opens the first file and any other value
// the refunded list; the parameters are the same for both.
void Report17(frmView& v) {
    plain(v, QStringLiteral("Refundable Per Company"),
          v.get_ReportType() == 1 ? QStringLiteral("ReportRefundablePerCompany.rpt")
                                  : QStringLiteral("ReportRefundablePerCompanyRefunded.rpt"),
          period(v) + Values{{QStringLiteral("@ACCOUNTNUM"), v.get_CompanyID()},
                             {QStringLiteral("COMPANY"), v.get_Company()},
                             {QStringLiteral("PREPAREDBY"), v.get_PrepareBy()},
                             {QStringLiteral("CHECKEDBY"), v.get_CheckedBy()}});
}

// Built like Report17, but here CompanyID carries the value for @HOSPNUM, so the caller must put a
// different kind of number into the same property.
void Report18(frmView& v) {
    plain(v, QStringLiteral("Refundable Personal"),
          v.get_ReportType() == 1 ? QStringLiteral("ReportRefundablePersonal.rpt")
                                  : QStringLiteral("ReportRefundablePersonalRefunded.rpt"),
          period(v) + Values{{QStringLiteral("@HOSPNUM"), v.get_CompanyID()},
                             {QStringLiteral("COMPANY"), v.get_Company()},
                             {QStringLiteral("PREPAREDBY"), v.get_PrepareBy()},
                             {QStringLiteral("CHECKEDBY"), v.get_CheckedBy()}});
}

// Opens the same file with the same parameters as Report16; only the caption differs. A change to
// that file or to its parameters therefore touches both.
void Report19(frmView& v) {
    plain(v, QStringLiteral("Patient with Medicare Claims - Logbook "),
          QStringLiteral("ReportPHICPatientsWithClaims_Formated.rpt"),
          period(v) + Values{{QStringLiteral("@PATIENTTYPE"), v.get_intPatientType()}});
}

void Report20(frmView& v) {
    // the yearly report's caller gives a date of the chosen year (ReportDate), not the period: without
    // a period the report covers that whole year
    QString start = v.get_StartDate(), end = v.get_EndDate();
    // The year is used only when both ends are blank. If just one end is given, the pair goes on
    // as it is, with the other still blank; the same happens when all three texts are blank.
    if (start.trimmed().isEmpty() && end.trimmed().isEmpty() && !v.get_ReportDate().trimmed().isEmpty()) {
        // Only the year of the date counts: any day in 2019 gives 01/01/2019 to 12/31/2019.
        const int year = frmView::dateOf(v.get_ReportDate(), QStringLiteral("The report date")).year();
        start = QDate(year, 1, 1).toString(QStringLiteral("MM/dd/yyyy"));
        end = QDate(year, 12, 31).toString(QStringLiteral("MM/dd/yyyy"));
    }
    // The two dates are listed here instead of coming from period(v), because start and end may
    // have been replaced above while the viewer keeps its own values.
    plain(v, QStringLiteral("DOH REPORT"), QStringLiteral("MedicareYearlyClassification.rpt"),
          {{QStringLiteral("@STARTDATE"), start},
           {QStringLiteral("@ENDDATE"), end},
           {QStringLiteral("PREPAREDBY"), CurrentUser().EmployeeName()}});
}

// The steps depend on each other: the footer window gives the footer text, the procedure gives the
// patient and the account number, and the account number is then needed by the main report and by
// both subreports.
void Report21(frmView& v) {
    v.SetDatabaseName(QStringLiteral("BILLING"));
    // Must come before the next line, which reads the footer from a property of this window. It
    // also runs before the claim is looked up, so the window opens even for a claim the procedure
    // does not know.
    ui::screens().open(QStringLiteral("frmMedSOAFooter"), {{QStringLiteral("IdNum"), v.get_IdNum()}});
    const QString footer = ui::screens().property(QStringLiteral("frmMedSOAFooter"), "Footer").toString();
    const db::Recordset rs = db::shared().call(QStringLiteral("Medicare..Medic_GetPatientInfoForSOA"), {v.get_IdNum()});
    if (rs.isEmpty()) return;  // a claim the procedure does not know: no report
    const QString account = rs.text(QStringLiteral("AccountNum"));
    v.setWindowTitle(QStringLiteral("Statement of Account Patients Ledger"));
    // Types 1 and 2 have their own layouts; any other type gets the Medicare one. All three take
    // the same parameters and subreports.
    v.OpenReportFile(v.get_ReportType() == 1   ? QStringLiteral("SOACompleteSummarized.rpt")
                     : v.get_ReportType() == 2 ? QStringLiteral("SOA_CompleteDepartmental.rpt")
                                               : QStringLiteral("SOACompleteMedicare.rpt"));
    v.SetHospitalTexts();
    // Reads a column as text, so the dates, times and room rate reach the report as strings and
    // not as dates or numbers. It refers to rs, so it is usable only inside this function.
    const auto col = [&](const char* c) { return QVariant(rs.text(QLatin1String(c))); };
    frmView::FillParameters(*v.mainReport(), {{QStringLiteral("@IDNUM"), v.get_IdNum()},
                                              {QStringLiteral("IDNUM"), v.get_IdNum()},
                                              {QStringLiteral("@ACCOUNTNUM"), account},
                                              {QStringLiteral("ACCOUNTNUM"), account},
                                              {QStringLiteral("HOSPADD"), col("HospAdd")},
                                              {QStringLiteral("PXNAME"), col("PatientName")},
                                              {QStringLiteral("ADDRESS"), col("Address")},
                                              {QStringLiteral("COMPANY"), col("Company")},
                                              {QStringLiteral("HOSPNUM"), col("HospNum")},
                                              {QStringLiteral("ADMDATE"), col("AdmDate")},
                                              {QStringLiteral("DCRDATE"), col("DCRDate")},
                                              {QStringLiteral("ROOM"), col("Room")},
                                              {QStringLiteral("RATE"), col("RoomRate")},
                                              {QStringLiteral("ADMTIME"), col("AdmTIME")},
                                              {QStringLiteral("DCRTIME"), col("DcrTIME")},
                                              {QStringLiteral("USERNAME"), CurrentUser().EmployeeName()},
                                              {QStringLiteral("FOOTER"), footer},
                                              {QStringLiteral("BILLNGDATE"), col("BillingDate")},
                                              {QStringLiteral("BILLINGTIME"), col("BillingTime")}});
    // One list for both subreports, which need the same claim and account as the main report.
    const Values sub{{QStringLiteral("@IDNUM"), v.get_IdNum()}, {QStringLiteral("@ACCOUNTNUM"), account}};
    // Subreports are opened after the main file, each by its own number and name, so the two
    // belong together in these calls.
    v.OpenSubreport(1, QStringLiteral("HospitalBill"), sub);
    v.OpenSubreport(2, QStringLiteral("MedicalFee"), sub);
}

// Several values travel under other names: CompanyID becomes @ACCOUNTNUM, PrepareBy becomes USER
// and CheckedBy becomes COLLECTIONOFFICER.
void Report22(frmView& v) {
    plain(v, QStringLiteral("PHIC UNDERPAYMENT"), QStringLiteral("UnpaidPHICUnderPayment.rpt"),
          Values{{QStringLiteral("@ACCOUNTNUM"), v.get_CompanyID()}} + period(v) +
              Values{{QStringLiteral("ADDRESS"), g().HospitalAddress},
                     {QStringLiteral("COMPANYNAME"), v.get_Company()},
                     {QStringLiteral("USER"), v.get_PrepareBy()},
                     {QStringLiteral("COLLECTIONOFFICER"), v.get_CheckedBy()}});
}

// Takes the claim's IdNum as ADMNUMBER and nothing else. It calls the viewer directly and does not
// ask for the hospital's texts.
void Report23(frmView& v) {
    v.setWindowTitle(QStringLiteral("Report Document"));
    v.OpenReportFile(QStringLiteral("ReportReasonUnderpayment.rpt"));
    frmView::FillParameters(*v.mainReport(), {{QStringLiteral("ADMNUMBER"), v.get_IdNum()}});
}

// Starts from a default parameter list and lets each type replace it where it differs. The switch
// opens the file; the hospital's texts and the parameters follow once at the end.
void Report24(frmView& v) {
    // @MEMBERTYPE has to stay the first element, because type 4 drops it by position with mid(1).
    const Values common{{QStringLiteral("@MEMBERTYPE"), v.get_MedicType().trimmed()},
                        {QStringLiteral("TITLE"), v.get_Agency()},
                        {QStringLiteral("HOSPITALNAME"), g().HospitalName},
                        {QStringLiteral("HOSPITALADDRESS"), g().HospitalAddress}};
    const Values orNumber{{QStringLiteral("@ORNUMBER"), v.get_ORNumber()}};
    // Used unchanged by types 1, 3 and 5, and by type 2 when the payment is not by APV.
    Values values = common + orNumber;
    // Cleared by types 1 and 4, which skip SetHospitalTexts. They still get the hospital's name
    // and address as parameters.
    bool texts = true;
    switch (v.get_ReportType()) {
        case 1:
            v.setWindowTitle(QStringLiteral("Medicare Refundable"));
            v.OpenReportFile(QStringLiteral("RefundablePerOR.rpt"));
            texts = false;
            break;
        case 2:
            v.setWindowTitle(QStringLiteral("Payment Register"));
            v.OpenClientReportFile(v.get_PaymentByAPV() ? QStringLiteral("PaymentRegisterByAPV.rpt")
                                                        : QStringLiteral("PaymentRegister.rpt"));
            // Replaces the default list, so the APV number takes the place of the OR number and is
            // not added to it. This condition must match the one that chose the file above.
            if (v.get_PaymentByAPV()) values = common + Values{{QStringLiteral("@APVNUMBER"), v.get_APVNumber()}};
            break;
        case 3:
            v.setWindowTitle(QStringLiteral("Schedule of Underpayment Per OR"));
            v.OpenReportFile(QStringLiteral("ScheduleOfUnderPaymentPerOR.rpt"));
            break;
        case 4:
            v.setWindowTitle(QStringLiteral("Payment Register"));
            v.OpenReportFile(QStringLiteral("PaymentRegisterAll.rpt"));
            // mid(1) leaves the title, hospital name and hospital address; with @ORNUMBER that
            // makes four values where the default has five.
            values = common.mid(1) + orNumber;  // no member type
            texts = false;
            break;
        case 5:
            v.setWindowTitle(QStringLiteral("Payment Register"));
            v.OpenClientReportFile(QStringLiteral("PaymentRegisterAllMemberByOR.rpt"));
            break;
        default:
            return;  // no report of this type: the common tail says so
    }
    // Runs after the switch because the texts belong to the file that has just been opened.
    if (texts) v.SetHospitalTexts();
    frmView::FillParameters(*v.mainReport(), values);
}

}  // namespace printing::cases
