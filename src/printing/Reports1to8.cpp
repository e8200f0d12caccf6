// The viewer's reports 1 to 8.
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

#include <QRegularExpression>

namespace printing::cases {

// Only the row the recordset stands on after the call is read. With no row the function returns a
// default AddInfo, so callers can pass its texts on without a check.
AddInfo addInfoPart34(const QString& idNum) {
    const db::Recordset rs = db::shared().call(QStringLiteral("Medicare..MedicRep_AddInfo_Part34"), {idNum.trimmed()});
    if (rs.isEmpty()) return {};
    const auto time = [&](const char* column) {
        const QDateTime t = rs.dateTime(QLatin1String(column));
        // With "ap" in the format the hour is on the 12-hour clock: 14:05 on 15 January 2020
        // becomes "01/15/2020 02:05 pm". An invalid date gives an empty text instead.
        return t.isValid() ? t.toString(QStringLiteral("MM/dd/yyyy hh:mm ap")) : QString();
    };
    return {rs.text(QStringLiteral("Confinement")), rs.text(QStringLiteral("AccountNumber")), time("AdmDate"),
            time("DCRDate")};
}

// The main report is opened first, because its texts and fields are set on the report that opening
// provides, and the summary is added to it last.
void Report1(frmView& v) {
    v.setWindowTitle(QStringLiteral("Statement of Accounts"));
    v.OpenReportFile(QStringLiteral("Charges.rpt"));
    v.SetHospitalTexts();
    // The claim and the user each go out under two names, with and without the "@" form. The
    // subreport below takes only the two "@STR" fields.
    frmView::FillParameters(*v.mainReport(), {{QStringLiteral("IDNUM"), v.get_IdNum()},
                                              {QStringLiteral("@STRIDNUM"), v.get_IdNum()},
                                              {QStringLiteral("USERID"), v.get_UserID()},
                                              {QStringLiteral("@STRUSERID"), v.get_UserID()}});
    v.OpenSubreport(1, QStringLiteral("ChargesSummary.rpt"),
                    {{QStringLiteral("@STRIDNUM"), v.get_IdNum()}, {QStringLiteral("@STRUSERID"), v.get_UserID()}});
}

// The admission date decides between the forms, so a claim without a valid one throws before the
// caption is changed or any file is opened. The added stay texts are looked up only with the
// client's option; otherwise four empty texts are passed on.
void Report2(frmView& v) {
    const PrintingOptions& client = printingOptions();
    const AddInfo info = client.part2And3Stay ? addInfoPart34(v.get_IdNum()) : AddInfo{};
    const QDate admitted = mdlMembers::GetAdmissionDate(v.get_IdNum());
    if (!admitted.isValid()) throw report::ReportError(QStringLiteral("Admission not found."));
    QString caption = QStringLiteral("Form 2 and 3"), file = QStringLiteral("Part2And3.rpt");
    // The first test that holds wins. An admission under the old forms, or a client that uses Form
    // 3 and 4 throughout, gets Part3And4.rpt whatever its package or report type. The second
    // branch changes only the file, and its caption stays "Form 2 and 3".
    if (!claimperiod::newForms(admitted) || client.form3And4Always) {
        caption = QStringLiteral("Form 3 and 4");
        file = QStringLiteral("Part3And4.rpt");
    } else if (client.olderPart2And3WithoutPackage) {
        // For a client with this option, a claim without a package takes the _OLD file whatever
        // its type. With a package, type 1 takes the newborn file, and any other type keeps the
        // Part2And3.rpt set at the start.
        if (!modLookup::HasPackage(v.get_IdNum()))
            file = QStringLiteral("Part2And3_OLD.rpt");
        else if (v.get_ReportType() == 1)
            file = QStringLiteral("Part3And4NewBorn.rpt");
    }
    v.setWindowTitle(caption);
    v.OpenReportFile(file);
    // This report gets its values through the viewer's own setter rather than `FillParameters`, so
    // changes to the field lists of the other cases do not reach it.
    v.setReportParameter(dates::text(admitted), info.confinement, info.admitted, info.discharged, info.account, true);
}

// Builds the letter in three steps: the file by kind of transmittal, the report date, then a field
// list that grows with the client's options. A field added here has to be matched by name in each
// of the three files that can be opened.
void Report3(frmView& v) {
    const PrintingOptions& client = printingOptions();
    v.setWindowTitle(QStringLiteral("TRANSMITTAL REPORT"));
    QString file = QStringLiteral("Transmittal3.rpt");
    // Direct is asked first, so a transmittal that is both direct and refiled prints on the
    // long-paper file. The refiled file also needs the client's option; without it a refiled
    // letter uses the ordinary one.
    if (v.get_Direct())
        file = QStringLiteral("Transmittal3LongPaper.rpt");
    else if (client.refiledLetterFile && v.get_Refiled())
        file = QStringLiteral("Transmittal3Refiled.rpt");
    v.OpenReportFile(file);
    v.SetHospitalTexts();
    // The date signed is converted on every call here, where Report4 skips a blank one. The same
    // text is also sent unconverted as DATESIGNED further down.
    v.mainReport()->setReportDate(frmView::dateOf(v.get_DateSigned(), QStringLiteral("The date signed")));
    Values values{{QStringLiteral("ADDRESS1"), v.get_Address1()}, {QStringLiteral("ADDRESS2"), v.get_Address2()}};
    // MEDICTYPE and the case-type fields exclude each other: a client whose letter goes by case
    // type gets the three fields of the next block instead.
    if (!client.letterByCaseType) values << qMakePair(QStringLiteral("MEDICTYPE"), QVariant(v.get_MedicType()));
    if (client.letterByCaseType) {
        // Patient type "1" with the case type "Medical" gives "FEE FOR SERVICE MEDICAL"; any other
        // patient type, an empty one included, gives "CASE RATE MEDICAL".
        const QString kind =
            v.get_PatientType() == QLatin1String("1") ? QStringLiteral("FEE FOR SERVICE") : QStringLiteral("CASE RATE");
        values << qMakePair(QStringLiteral("CASETYPENAME"),
                            QVariant(kind + QLatin1Char(' ') + v.get_CaseTypeName().toUpper()))
               << qMakePair(QStringLiteral("ISHEMO"), QVariant(v.get_isHemo()))
               << qMakePair(QStringLiteral("ISVOLUNTARY"), QVariant(v.get_isVoluntary()));
    }
    if (client.letterPatientType) values << qMakePair(QStringLiteral("PATIENTTYPE"), QVariant(v.get_PatientType()));
    if (client.letterTrackingNumber)
        values << qMakePair(QStringLiteral("TRACKINGNUMBER"), QVariant(v.get_TrackingNumber()));
    // These fields go out whatever the options are. PATIENTCOUNT is taken from the viewer's start
    // count, so the caller has to put the number of patients there.
    values << Values{{QStringLiteral("TITLE"), v.get_Title()},
                     {QStringLiteral("SIGNATORY"), v.get_Signatory()},
                     {QStringLiteral("USERID"), v.get_UserID()},
                     {QStringLiteral("@STRUSERID"), v.get_UserID()},
                     {QStringLiteral("OFFICIALCAPACITY"), v.get_OffCap()},
                     {QStringLiteral("DATESIGNED"), v.get_DateSigned()},
                     {QStringLiteral("OPTCAPTION"), v.getCaptionName().toString()},
                     {QStringLiteral("PATIENTCOUNT"), v.get_StartCount()},
                     {QStringLiteral("HOSPITALADDRESS"), g().HospitalAddress}};
    // This switch is a global setting, unlike the others in this method, which belong to the
    // printing options. It governs only the field; the refiled file above is chosen by its own
    // option.
    if (g().isAllowTransmittalRefiled) values << qMakePair(QStringLiteral("REFILED"), QVariant(v.get_Refiled()));
    if (client.preparerName) values << qMakePair(QStringLiteral("USERNAME"), QVariant(CurrentUser().EmployeeName()));
    if (client.letterTransmittalNumber)
        values << qMakePair(QStringLiteral("TRANSMITTALNUM"), QVariant(v.get_TransmittalNum()));
    frmView::FillParameters(*v.mainReport(), values);
}

// The file is chosen along three separate paths: by case type, by the hospital-bill option, or by
// direct and refiled. The fields that follow are the same for all of them except MEDICTYPE.
void Report4(frmView& v) {
    v.setWindowTitle(QStringLiteral("TRANSMITTAL REPORT"));
    const PrintingOptions& client = printingOptions();
    if (client.letterByCaseType) {
        // Only the exact text "Medical" picks the medical letter, as the comparison is
        // case-sensitive; any other name takes the surgical one. This pair is opened with
        // `OpenReportFile`, while the other two paths use `OpenClientReportFile`.
        v.OpenReportFile(v.get_CaseTypeName() == QLatin1String("Medical") ? QStringLiteral("Transmittal5Medical.rpt")
                                                                          : QStringLiteral("Transmittal5Surgical.rpt"));
    } else if (client.letterWithHospitalBillFiles && v.getIswHB() == QLatin1String("1")) {
        // Direct is not asked on this path: the refiled flag alone chooses between the two files.
        v.OpenClientReportFile(v.get_Refiled() ? QStringLiteral("Transmittal5RefiledwithHB.rpt")
                                               : QStringLiteral("Transmittal5withHB.rpt"));
    } else {
        // As in Report3, direct goes before refiled, so a transmittal with both flags prints the
        // direct letter.
        v.OpenClientReportFile(v.get_Direct()    ? QStringLiteral("Transmittal5Direct.rpt")
                               : v.get_Refiled() ? QStringLiteral("Transmittal5Refiled.rpt")
                                                 : QStringLiteral("Transmittal5.rpt"));
    }
    v.SetHospitalTexts();
    // the date-range dialog asks for this report with the user and a period only: without a date signed
    // the letter carries no date of its own; a date signed that is no date is still the caller's error
    if (!v.get_DateSigned().trimmed().isEmpty())
        v.mainReport()->setReportDate(frmView::dateOf(v.get_DateSigned(), QStringLiteral("The date signed")));
    Values values{{QStringLiteral("ADDRESS1"), v.get_Address1()}, {QStringLiteral("ADDRESS2"), v.get_Address2()}};
    // Left out for clients whose letter goes by case type, while CASETYPENAME below is sent to
    // every client.
    if (!client.letterByCaseType) values << qMakePair(QStringLiteral("MEDICTYPE"), QVariant(v.get_MedicType()));
    values << Values{{QStringLiteral("TITLE"), v.get_Title()},
                     {QStringLiteral("SIGNATORY"), v.get_Signatory()},
                     {QStringLiteral("USERID"), v.get_UserID()},
                     {QStringLiteral("@STRUSERID"), v.get_UserID()},
                     {QStringLiteral("OFFICIALCAPACITY"), v.get_OffCap()},
                     {QStringLiteral("DATESIGNED"), v.get_DateSigned()},
                     {QStringLiteral("OPTCAPTION"), v.getCaptionName().toString()},
                     {QStringLiteral("PATIENTCOUNT"), v.get_StartCount()},
                     {QStringLiteral("CASETYPENAME"), v.get_CaseTypeName()}};
    frmView::FillParameters(*v.mainReport(), values);
}

// Types up to 4 share one file and leave early with their own field names. The remaining types
// only choose a file and their particular fields in the switch; the shared end then opens the file
// and adds the period.
void Report5(frmView& v) {
    const int type = v.get_ReportType();
    static const QHash<int, QString> captions{
        {1, QStringLiteral("Underpaid Report")}, {2, QStringLiteral("Overpaid Report")},
        {3, QStringLiteral("Fullypaid Report")}, {4, QStringLiteral("UnPaid Report")},
        {5, QStringLiteral("Aging Report")},     {6, QStringLiteral("Denied Claims")},
        {7, QStringLiteral("Refunded Claims")}};
    // Types 9, 10, 13 and 21 set their caption in the switch instead. Types 8, 11 and 12 set none,
    // so the window keeps the title it had.
    if (captions.contains(type)) v.setWindowTitle(captions.value(type));
    // One file serves all of these, and the REPORTTYPE text tells it which list to show: type 2
    // sends "2". The period goes out here without the "@" used at the end of the method, which is
    // why this branch returns.
    if (type <= 4) {
        v.OpenReportFile(QStringLiteral("Under.rpt"));
        v.SetHospitalTexts();
        frmView::FillParameters(*v.mainReport(),
                                {{QStringLiteral("STARTDATE"), v.get_StartDate()},
                                 {QStringLiteral("ENDDATE"), v.get_EndDate()},
                                 {QStringLiteral("PREPAREDBY"), CurrentUser().EmployeeName().trimmed()},
                                 {QStringLiteral("AGENCY"), v.get_Agency()},
                                 {QStringLiteral("STRUSERID"), CurrentUser().EmployeeCode()},
                                 {QStringLiteral("REPORTTYPE"), QString::number(type)}});
        return;
    }
    const QString medicType = v.get_MedicType(), agency = v.get_Agency();
    // Shared by types 6 and 8, so a change to this list alters both denied-claims reports.
    const Values denied{{QStringLiteral("AGENCY"), agency},
                        {QStringLiteral("@MEDTYPE"), medicType},
                        {QStringLiteral("HOSPITALNAME"), g().HospitalName},
                        {QStringLiteral("HOSPITALADDRESS"), g().HospitalAddress}};
    QString file;
    Values values;
    switch (type) {
        case 5:
            file = QStringLiteral("AgingReportByRange.rpt"), values = {{QStringLiteral("@STRMEMBERTYPE"), medicType}};
            break;
        case 6:
            file = QStringLiteral("PaymentDenied.rpt"), values = denied;
            break;
        case 7:
            file = QStringLiteral("PaymentRefund.rpt"),
            values = {{QStringLiteral("AGENCY"), agency}, {QStringLiteral("@MEDTYPE"), medicType}};
            break;
        case 8:
            // The global setting changes the file only; both files receive the same denied-claims
            // fields.
            file = g().PrintRTH ? QStringLiteral("rptRTH.rpt") : QStringLiteral("PaymentDeniedAll.rpt"),
            values = denied;
            break;
        case 9:
            v.setWindowTitle(QStringLiteral("Medicare Receivable"));
            file = QStringLiteral("Dailymedicarereceivable.rpt"),
            values = {{QStringLiteral("@MEMBERTYPE"), medicType}, {QStringLiteral("TITLE"), agency}};
            break;
        case 10:
            v.setWindowTitle(QStringLiteral("General Ledger"));
            file = QStringLiteral("General_Ledger.rpt"), values = {{QStringLiteral("@MEMBERTYPE"), medicType}};
            break;
        case 11:
            // Category "1" chooses the per-doctor layout. Both layouts take the same fields, so
            // the doctor is sent either way.
            file = v.get_Category() == QLatin1String("1") ? QStringLiteral("DoctorsReceivable_PerDoctor.rpt")
                                                          : QStringLiteral("DoctorsReceivable.rpt");
            // Two viewer properties are borrowed here: the patient name carries the patient type
            // and the company ID carries the doctor. A caller opening type 11 has to fill them in
            // that sense.
            values = {{QStringLiteral("@MEMBERTYPE"), medicType},
                      {QStringLiteral("@PATIENTTYPE"), v.get_PatientName()},
                      {QStringLiteral("@DOCTORID"), v.get_CompanyID()}};
            break;
        case 12:
            file = QStringLiteral("PaymentSummary.rpt"),
            values = {{QStringLiteral("@MEMBERTYPE"), medicType}, {QStringLiteral("MEMBERTITLE"), agency}};
            break;
        case 13:
            v.setWindowTitle(QStringLiteral("Monthly Summary Report Philhealth"));
            file = QStringLiteral("MedicareReportMonthlySummary.rpt"),
            values = {{QStringLiteral("@MEMBERTYPE"), medicType}};
            break;
        // Opens the same file under the same caption as type 9 but leaves `values` empty, so the
        // report receives the period alone, without a member type or title.
        case 21:
            v.setWindowTitle(QStringLiteral("Medicare Receivable")),
                file = QStringLiteral("Dailymedicarereceivable.rpt");
            break;
        default:
            return;  // no report of this type: the common tail says so
    }
    // Opened only once the switch has settled on a file, so an unlisted type returns with no
    // report opened.
    v.OpenReportFile(file);
    // Type 12 is the one type here that goes without the hospital texts.
    if (type != 12) v.SetHospitalTexts();
    // The period is appended for every type that reaches this point, so a new case in the switch
    // must not add these two fields itself.
    values << qMakePair(QStringLiteral("@STARTDATE"), QVariant(v.get_StartDate()))
           << qMakePair(QStringLiteral("@ENDDATE"), QVariant(v.get_EndDate()));
    frmView::FillParameters(*v.mainReport(), values);
}

// Uses the same two files and captions as Report25, but sends the month as text in place of the
// start count and period, and never runs the procedure that fills the work rows. As there, any
// type other than 1 means the second part.
void Report6(frmView& v) {
    const bool first = v.get_ReportType() == 1;
    v.setWindowTitle(first ? QStringLiteral("LogBook (First Part)") : QStringLiteral("LogBook (Second Part)"));
    v.OpenReportFile(first ? QStringLiteral("LogBook.rpt") : QStringLiteral("LogBook2.rpt"));
    v.SetHospitalTexts();
    frmView::FillParameters(*v.mainReport(), {{QStringLiteral("@USERID"), CurrentUser().EmployeeCode()},
                                              {QStringLiteral("MONTH"), v.get_Month()}});
}

// There is no unknown type here: everything except 1 and 2 opens the operating-room logbook, so a
// report is open by the time the shared fields are set below the switch.
void Report7(frmView& v) {
    switch (v.get_ReportType()) {
        case 1:
            v.setWindowTitle(QStringLiteral("Laboratory Logbook")), v.OpenReportFile(QStringLiteral("LabLogBook.rpt"));
            break;
        case 2:
            v.setWindowTitle(QStringLiteral("X-Ray Logbook")), v.OpenReportFile(QStringLiteral("XrayLogBook.rpt"));
            break;
        default:
            v.setWindowTitle(QStringLiteral("Operating Room Logbook")),
                v.OpenReportFile(QStringLiteral("ORLogBook.rpt"));
            break;
    }
    v.SetHospitalTexts();
    // All three logbooks receive this one list, so a field renamed for one of them changes for the
    // others too. Field names are passed as written, including the spaces and the ampersand in the
    // month's.
    frmView::FillParameters(*v.mainReport(), {{QStringLiteral("USERID"), CurrentUser().EmployeeCode()},
                                              {QStringLiteral("STARTCOUNT"), fmt::leadingNumber(v.get_StartCount())},
                                              {QStringLiteral("ENTER MONTH & YEAR"), v.get_Month()},
                                              {QStringLiteral("STARTDATE"), v.get_StartDate()},
                                              {QStringLiteral("ENDDATE"), v.get_EndDate()}});
}

// One option governs both the stay lookup and the eight fields added from it and the viewer. With
// the option off no query is run and the report gets just the four basic fields.
void Report8(frmView& v) {
    const bool stay = printingOptions().oldPart3And4Stay;
    const AddInfo info = stay ? addInfoPart34(v.get_IdNum()) : AddInfo{};
    v.setWindowTitle(QStringLiteral("Form 3 and 4 (Old Format)"));
    v.OpenReportFile(QStringLiteral("Part3And4_Old.rpt"));
    v.SetHospitalTexts();
    // The claim number goes out under two names with the same value, while the user goes only
    // under the "@" one.
    Values values{{QStringLiteral("@STRIDNUM"), v.get_IdNum()},
                  {QStringLiteral("IDNUM"), v.get_IdNum()},
                  {QStringLiteral("@STRUSERID"), v.get_UserID()},
                  {QStringLiteral("PATIENTNAME"), v.get_PatientName()}};
    if (stay)
        values << Values{{QStringLiteral("HOSPNUMBER"), v.get_HospNum()},
                         {QStringLiteral("ROOMID"), v.get_RoomID()},
                         {QStringLiteral("ACCOUNTNUM"), info.account},
                         {QStringLiteral("CONFINEMENT"), info.confinement},
                         {QStringLiteral("ADMDATE"), info.admitted},
                         {QStringLiteral("DCRDATE"), info.discharged},
                         {QStringLiteral("TOTALDEDUCTION"), v.get_TotalDeduction()},
                         {QStringLiteral("TOTALPF"), v.get_TotalPF()}};
    frmView::FillParameters(*v.mainReport(), values);
}

}  // namespace printing::cases
