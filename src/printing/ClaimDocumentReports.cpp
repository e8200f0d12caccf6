// The viewer's documents of one claim: Part V, Claim Form 3, Parts II to IV (tentative, by client and
// admission date, in the all-case-rates layout), the claim's diagnoses, services and out-patient dates,
// its payments, its doctors' services, the summarized statements of account and its pharmacy charges.
#include "ReportCases.h"

#include "ClaimPeriod.h"
#include "mdlMembers.h"
#include "modLookup.h"

#include "Components.h"
#include "Connection.h"
#include "Formats.h"
#include "Globals.h"
#include "PrintingOptions.h"
#include "Report.h"
#include "frmView.h"

#include <QHash>

namespace printing::cases {

namespace {

// Prepares one claim document per function on the viewer passed in. A function reads the claim
// number and other settings from the view, chooses a report file, by type, date or client option
// where there are several, and hands file and values to plain() or opens and fills the report
// itself. Reports 57, 58 and 73 first run procedures on the database, and these come before the
// file is opened. The two statements of account share openStatement for the rest of their work.
// Some functions return without opening a file when no form fits the claim.
const Values idNum(const frmView& v) { return {{QStringLiteral("@IDNUM"), v.get_IdNum()}}; }

/// The admission date of the claim; a claim without one cannot be printed.
QDate admissionOf(const QString& key) {
    // Both callers choose their form by this date, so an invalid one has to stop the report here
    // and not reach the date tests.
    const QDate admitted = mdlMembers::GetAdmissionDate(key);
    if (!admitted.isValid()) throw report::ReportError(QStringLiteral("Admission not found."));
    return admitted;
}

/// The patient-record fields of a summarized statement of account, from the record's first row. The
/// statement procedure by layout chose `room`, `rate`, `doctor` (the columns differ between 57 and 58).
Values statementFields(const frmView& v, const db::Recordset& rs, const QVariant& room, const QVariant& rate,
                       const QVariant& doctor, const QVariant& guarantee) {
    // Columns read through this helper are passed as text, dates and age included.
    const auto col = [&](const char* c) { return QVariant(rs.text(QLatin1String(c))); };
    // The recordset must stand on a row, which openStatement checks before calling. The account
    // number is given under two names, with and without the "@", and a few hospital fields are
    // supplied as empty texts. The room, rate, doctor and guarantee arrive ready-made because the
    // two layouts take them from different columns.
    return {{QStringLiteral("@IDNUM"), v.get_IdNum()},
            {QStringLiteral("@ACCOUNTNUM"), col("AccountNum")},
            {QStringLiteral("ACCOUNTNUM"), col("AccountNum")},
            {QStringLiteral("AGE"), col("Age")},
            {QStringLiteral("HOSPADD"), g().HospitalAddress},
            {QStringLiteral("PXNAME"), col("PatientName")},
            {QStringLiteral("ADDRESS"), col("Address")},
            {QStringLiteral("COMPANY"), col("Company")},
            {QStringLiteral("HOSPNUM"), col("HospNum")},
            {QStringLiteral("ADMDATE"), col("AdmDate")},
            {QStringLiteral("DCRDATE"), col("DCRDate")},
            {QStringLiteral("ROOM"), room},
            {QStringLiteral("RATE"), rate},
            {QStringLiteral("ADMTIME"), col("AdmTIME")},
            {QStringLiteral("DCRTIME"), col("DcrTIME")},
            {QStringLiteral("REMARKS"), col("Remarks")},
            {QStringLiteral("FORWARDEDBALANCE"), 0},
            {QStringLiteral("@COMPLETE"), QStringLiteral("Y")},
            {QStringLiteral("@USERID"), CurrentUser().EmployeeCode()},
            {QStringLiteral("DOCTOR"), doctor},
            {QStringLiteral("GUARANTEE"), guarantee},
            {QStringLiteral("HOSPITALTIN"), QString()},
            {QStringLiteral("HOSPITALTELNO"), QString()},
            {QStringLiteral("CASETYPE"), QString()},
            {QStringLiteral("USER"), CurrentUser().EmployeeName()}};
}

/// Steps 4 to 7 of a summarized statement: the patient record; with a row, the caption, the file, the
/// report-level texts, the fields and the footer; the tables are the billing database's.
void openStatement(frmView& v, const QString& file, bool report58) {
    // The patient record is read first, as it decides whether there is a statement to open at all.
    const db::Recordset rs =
        db::shared().call(QStringLiteral("Patient_Data..sp_adm_loadoutpatient_phic"), {v.get_IdNum()});
    // Set before the file is opened, and also when the record turns out empty.
    v.SetDatabaseName(QStringLiteral("BILLING"));
    if (rs.isEmpty()) return;  // a claim the patient record does not know: no report
    v.setWindowTitle(QStringLiteral("Summarized Statement Of Accounts"));
    // The name is empty when Report58 was given a type it has no layout for; then the caption is
    // set but no file is opened.
    if (!file.isEmpty()) v.OpenReportFile(file);
    v.SetHospitalTexts();
    const auto col = [&](const char* c) { return QVariant(rs.text(QLatin1String(c))); };
    // Report 58 takes RoomID, RoomRate and Doctor, while 57 takes Room, doctorID1 and an empty
    // rate. The credit limit goes as text for 58 and as the column's own value for 57. Mixing up
    // the flag would read columns meant for the other layout.
    frmView::FillParameters(*v.mainReport(), report58 ? statementFields(v, rs, col("RoomID"), col("RoomRate"),
                                                                        col("Doctor"), col("creditlimit"))
                                                      : statementFields(v, rs, col("Room"), QString(), col("doctorID1"),
                                                                        rs.value(QStringLiteral("creditlimit"))));
    // The footer is a report inside the statement and is given the claim number separately. It
    // comes last because the main report has to be open and filled first.
    v.OpenSubreport(1, QStringLiteral("ReportFooter"), idNum(v));
}

}  // namespace

void Report37(frmView& v) {
    static const QHash<QString, QString> files{{QStringLiteral("1"), QStringLiteral("Part5.rpt")},
                                               {QStringLiteral("2"), QStringLiteral("Part5new.rpt")},
                                               {QStringLiteral("3"), QStringLiteral("Part5_Blank.rpt")},
                                               {QStringLiteral("4"), QStringLiteral("Part5newPreprinted.rpt")},
                                               {QStringLiteral("5"), QStringLiteral("Part4And5.rpt")}};
    // The caption is set before the file is looked up, so the window has its title even when there
    // is no form to show.
    v.setWindowTitle(QStringLiteral("Part V"));
    // An unlisted kind, such as "6" or an empty one, yields an empty name, which the next line
    // tests. Trimming lets a padded "2 " find its file.
    const QString file = files.value(v.get_MedicType().trimmed());
    if (file.isEmpty()) return;  // no Part V of this kind: the common tail says so
    // the amounts as the callers format them ("3,000.00"), read whole
    plain(v, QString(), file,
          {{QStringLiteral("OPTIONTYPE"), v.get_Title()},
           {QStringLiteral("@IDNUM"), v.get_IdNum()},
           {QStringLiteral("TOTALPF"), fmt::amountElseLeading(v.get_TotalPF())},
           {QStringLiteral("TOTALCASHMEDS"), fmt::amountElseLeading(v.get_TotalDeduction())},
           {QStringLiteral("CAPACITY"), v.get_OffCap()},
           {QStringLiteral("SIGNATORY"), v.get_Signatory()}});
}

void Report38(frmView& v) {
    plain(v, QStringLiteral("FORM 3"), QStringLiteral("NewClaimForm3.rpt"),
          {{QStringLiteral("@IDNUM"), v.get_IdNum()}});
}

// The partial form takes its basic fields from the view. The client's option decides whether the
// stay is printed as well.
void Report44(frmView& v) {
    const PartsStay stay = printingOptions().partialPartsStay;
    // The extra record is fetched just when the option needs it; otherwise info stays empty and is
    // not used below.
    const AddInfo info = stay != PartsStay::None ? addInfoPart34(v.get_IdNum()) : AddInfo{};
    Values values{{QStringLiteral("@STRIDNUM"), v.get_IdNum()},
                  {QStringLiteral("@STRUSERID"), v.get_UserID()},
                  {QStringLiteral("PATIENTNAME"), v.get_PatientName()},
                  {QStringLiteral("IDNUM"), v.get_IdNum()},
                  {QStringLiteral("TOTALDEDUCTION"), v.get_TotalDeduction()},
                  {QStringLiteral("TOTALPF"), v.get_TotalPF()}};
    // The stay's fields are added as one group or not at all. With ConfinementAsAccount the
    // confinement number fills both ACCOUNTNUM and CONFINEMENT; with the other settings ACCOUNTNUM
    // has the account from the extra record.
    if (stay != PartsStay::None)
        values << Values{
            {QStringLiteral("HOSPNUMBER"), v.get_HospNum()},
            {QStringLiteral("ROOMID"), v.get_RoomID()},
            {QStringLiteral("ACCOUNTNUM"), stay == PartsStay::ConfinementAsAccount ? info.confinement : info.account},
            {QStringLiteral("CONFINEMENT"), info.confinement},
            {QStringLiteral("ADMDATE"), info.admitted},
            {QStringLiteral("DCRDATE"), info.discharged}};
    plain(v, QStringLiteral("Form 3 and 4"), QStringLiteral("PartialPart3And4.rpt"), values);
}

void Report45(frmView& v) {
    plain(v, QStringLiteral("Final Diagnosis"), QStringLiteral("NewClaimDiagnosis.rpt"),
          {{QStringLiteral("@IDNUM"), v.get_IdNum()}});
}

// The value for @DOCTORID is read from the view's CompanyID, whereas Report48 reads DoctorID, so a
// caller has to set the property that belongs to the report it opens.
void Report46(frmView& v) {
    plain(v, QStringLiteral("Final Diagnosis"), QStringLiteral("NewClaimServices.rpt"),
          {{QStringLiteral("@IDNUM"), v.get_IdNum()}, {QStringLiteral("@DOCTORID"), v.get_CompanyID()}});
}

// Narrows the claim by a date range and a doctor, all four values coming from the view as the
// caller set them.
void Report48(frmView& v) {
    plain(v, QStringLiteral("Final Diagnosis"), QStringLiteral("NewClaimDischarges.rpt"),
          {{QStringLiteral("@IDNUM"), v.get_IdNum()},
           {QStringLiteral("STARTDATE"), v.get_StartDate()},
           {QStringLiteral("ENDDATE"), v.get_EndDate()},
           {QStringLiteral("@DOCID"), v.get_DoctorID()}});
}

void Report55(frmView& v) {
    plain(v, QStringLiteral("Medicare Payment By Individual"), QStringLiteral("rptPaymentByIndividual.rpt"), idNum(v));
}

void Report56(frmView& v) {
    plain(v, QStringLiteral("Doctors Services Performed"), QStringLiteral("NewClaimServicePerformed.rpt"), idNum(v));
}

// The procedure runs before the statement is opened, with the same claim number and employee code
// that statementFields later passes as @IDNUM and @USERID. Its third argument is "N" here and "Y"
// in Report58.
void Report57(frmView& v) {
    db::shared().call(QStringLiteral("BILLING..sp_KELO_LoadSOA"),
                      {v.get_IdNum(), QString(), QStringLiteral("N"), CurrentUser().EmployeeCode()});
    openStatement(v, QStringLiteral("SOA_Summarized_Columns_PHIC.rpt"), false);
}

void Report58(frmView& v) {
    struct Layout {
        const char* procedure;
        const char* file;
    };
    // The position in this table is the report type less one, so the order of the rows must not
    // change. Type 4, for example, is layouts[3]: the split procedure with the "New_SPLIT" file.
    // Type 6 prints that same file but fills it through the "MULTIPLE" procedure.
    static const Layout layouts[] = {
        {"BILLING..sp_KELO_LoadSOA", "SOA_Summarized_Columns_PHIC_New.rpt"},
        {"BILLING..sp_KELO_LoadSOA", "SOA_Summarized_Columns_PHIC.rpt"},
        {"BILLING..sp_KELO_LoadSOA", "SOA_Summarized_Columns_PHIC_New_preprinted.rpt"},
        {"BILLING..sp_KELO_LoadSOA_PHIC_SPLIT", "SOA_Summarized_Columns_PHIC_New_SPLIT.rpt"},
        {"BILLING..sp_KELO_LoadSOA_PHIC_SPLIT", "SOA_Summarized_Columns_PHIC_SPLIT.rpt"},
        {"BILLING..sp_KELO_LoadSOA_PHIC_SPLIT_MULTIPLE", "SOA_Summarized_Columns_PHIC_New_SPLIT.rpt"},
        {"BILLING..sp_KELO_LoadSOA_PHIC_SPLIT", "SOA_Summarized_Columns_PHIC_New_Split_ESOA.rpt"},
        {"BILLING..sp_KELO_LoadSOA_PHIC_SPLIT", "SOA_Summarized_Columns_PHIC_New_Split_ER_ESOA.rpt"},
    };
    const int type = v.get_ReportType();
    db::Connection& c = db::shared();
    // Discount and HMO amounts are saved before the statement procedure runs, and for each type,
    // even one without a layout.
    c.call(QStringLiteral("Medicare..Medic_SaveDiscount"), {v.get_IdNum()});
    c.call(QStringLiteral("Medicare..Medic_SaveHMO"), {v.get_IdNum()});
    // a type outside 1 to 8 has no statement procedure and no report file: the load ends where the
    // report's texts are set, after the caption
    const bool known = type >= 1 && type <= 8;
    // The check guards both uses of the table, as type 0 would otherwise index it at -1 and type 9
    // past its end.
    if (known)
        c.call(QLatin1String(layouts[type - 1].procedure),
               {v.get_IdNum(), QString(), QStringLiteral("Y"), CurrentUser().EmployeeCode()});
    // The flag true selects the column names of this report in openStatement.
    openStatement(v, known ? QLatin1String(layouts[type - 1].file) : QString(), true);
}

void Report60(frmView& v) {
    plain(v, QStringLiteral("PHARMACY CHARGES"), QStringLiteral("CompensableDrugsbyPatient.rpt"), idNum(v));
}

void Report61(frmView& v) {
    // The admission date decides the form, the caption and whether a signatory is added. A claim
    // without an admission date ends here with a ReportError.
    const bool newForms = claimperiod::newForms(admissionOf(v.get_IdNum()));
    const PrintingOptions& client = printingOptions();
    // This file stands for claims before the new forms. For later ones, a client with the option
    // on gets "Part2And3_OLD.rpt" if the claim has no package and "Part2And3.rpt" if it has one;
    // with the option off it is "Part2And3.rpt" and the package is not looked up.
    QString file = QStringLiteral("Part3And4New.rpt");
    // the package of the claim being printed decides between the two Part II forms
    if (newForms)
        file = client.olderPart2And3WithoutPackage && !modLookup::HasPackage(v.get_IdNum())
                   ? QStringLiteral("Part2And3_OLD.rpt")
                   : QStringLiteral("Part2And3.rpt");
    Values values{{QStringLiteral("@STRIDNUM"), v.get_IdNum()},
                  {QStringLiteral("@STRUSERID"), v.get_UserID()},
                  {QStringLiteral("PATIENTNAME"), v.get_PatientName()},
                  {QStringLiteral("IDNUM"), v.get_IdNum()},
                  {QStringLiteral("TOTALDEDUCTION"), v.get_TotalDeduction()},
                  {QStringLiteral("TOTALPF"), v.get_TotalPF()}};
    // The signatory goes with the new forms alone, so the option has no effect on a claim that
    // prints the older one.
    if (newForms && client.partialPart2And3Signatory)
        values << Values{{QStringLiteral("SIGNATORY"), ClaimLibrary().ClaimSignatory().SignatoryName()},
                         {QStringLiteral("CAPACITY"), ClaimLibrary().ClaimSignatory().SignatoryCapacity()}};
    // The caption follows the same flag as the file, so it names the parts that are printed.
    plain(v, newForms ? QStringLiteral("Form 2 and 3") : QStringLiteral("Form 3 and 4"), file, values);
}

void Report64(frmView& v) {
    static const QHash<int, QString> files{{1, QStringLiteral("NewClaimForm3_Front.rpt")},
                                           {3, QStringLiteral("NewClaimForm3MCP.rpt")},
                                           {4, QStringLiteral("NewClaimForm3NonMCP.rpt")},
                                           {6, QStringLiteral("NewClaimForm3PCR_2013.rpt")},
                                           {7, QStringLiteral("NewClaimForm3MCP_2013.rpt")}};
    v.setWindowTitle(QStringLiteral("Claim Form 3"));
    // A type missing from the table falls back to the back page, so 2 and 5 both open
    // "NewClaimForm3_Back.rpt".
    v.OpenReportFile(files.value(v.get_ReportType(), QStringLiteral("NewClaimForm3_Back.rpt")));
    // The file has to be open before this line, since the parameters are filled into the main
    // report it created.
    frmView::FillParameters(*v.mainReport(), idNum(v));
}

void Report73(frmView& v) {
    // The procedure runs before the date is tested, so it also runs for a claim that then gets no
    // form here.
    db::shared().call(QStringLiteral("Medicare..Medic_InsertDocDumpTable"), {v.get_IdNum(), v.get_UserID()});
    if (!claimperiod::allCaseRates(admissionOf(v.get_IdNum()))) return;  // no form before the all-case-rates date
    v.setWindowTitle(QStringLiteral("Form 3 and 4"));
    v.OpenReportFile(QStringLiteral("Part3And4ACR.rpt"));
    // Comes after the file is opened, as it acts on the report now in the view.
    v.setReportParameter(QString(), QString(), QString(), QString(), QString(), false);
}

}  // namespace printing::cases
