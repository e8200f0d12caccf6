// The report catalogue's test fixture: its claims, the procedures it records and what a test reads back.
#include "CatalogueFixture.h"

#include "Components.h"
#include "Connection.h"
#include "Fixture.h"
#include "Formats.h"
#include "Globals.h"
#include "PrintingFixture.h"
#include "Procedures.h"
#include "Report.h"
#include "ReportViewer.h"
#include "Scripted.h"
#include "frmView.h"

#include <QDir>
#include <QRegularExpression>

using namespace printingfixture;

namespace database::procedures {  // the report catalogue's procedures (src/database/procedures)
// Declared by hand so that their addresses can be passed to recordProcedures(), which takes a
// plain function pointer of exactly this signature.
void registerReports(db::ProcedureRegistry& r);
void registerReportWorkRows(db::ProcedureRegistry& r);
void registerStatementOfAccountRows(db::ProcedureRegistry& r);
void registerClaimFormWorkRows(db::ProcedureRegistry& r);
}  // namespace database::procedures

namespace cataloguefixture {

/// The procedures of the report catalogue run since the last clear, by name.
void recordReportProcedures() {
    // the catalogue's procedures as registered, called through a wrapper that notes each call
    printingfixture::recordProcedures(database::procedures::registerReports,
                                      {"MedicRep_AddInfo_Part34", "Medic_GetPatientInfoForSOA", "MedicRep_Aging",
                                       "MedicRep_ReasonUnderpaymentLetter", "MedicRep_MonthlyTransmittal"});
    // Each registration function fills a private registry of its own in recordProcedures(), and
    // the wrapper looks the name up there when called. A name therefore has to stand beside the
    // function that registers it.
    printingfixture::recordProcedures(database::procedures::registerReportWorkRows, {"MedicRep_LogBook"});
    // The qualifier belongs to the name under which the wrapper is registered, but the recorded
    // call drops it: "Billing.sp_KELO_LoadSOA" is read back as "sp_KELO_LoadSOA".
    printingfixture::recordProcedures(
        database::procedures::registerStatementOfAccountRows,
        {"Medic_SaveDiscount", "Medic_SaveHMO", "Billing.sp_KELO_LoadSOA", "Billing.sp_KELO_LoadSOA_PHIC_SPLIT",
         "Billing.sp_KELO_LoadSOA_PHIC_SPLIT_MULTIPLE", "Patient_Data.sp_adm_loadoutpatient_phic"});
    printingfixture::recordProcedures(database::procedures::registerClaimFormWorkRows, {"Medic_InsertDocDumpTable"});
}

// The entries of `more` are merged in last, so they can add columns or replace a default under the
// same key. PatientDays is a fixed 3 and isn't worked out from the dates; a caller with another
// length of stay has to pass its own.
void claimRow(const QString& key, const QDateTime& adm, const QDateTime& dcr, const QVariantMap& more) {
    QVariantMap row{{"IDNum", key},        {"HospNum", "H-77"},      {"LastName", "DELA CRUZ"},
                    {"FirstName", "JUAN"}, {"MiddleName", "SANTOS"}, {"MemberNumber", "01-234"},
                    {"MemberType", "1"},   {"AdmDate", adm},         {"DcrDate", dcr},
                    {"PatientDays", 3}};
    row.insert(more);
    fixture::insert("Medicare.tbMedPatient", row);
}

// Rows are saved for user U1, the user that start() logs in. The package is chosen by the key:
// "240001" gets "4", any other claim "1".
void actual(const QString& key, double rb, double drug, double others, double orFee, double mrb, double mdrug,
            double mothers, double mor) {
    fixture::insert("Medicare.tbMedActual", {{"IDNum", key},
                                             {"UserID", "U1"},
                                             {"PackageID", key == "240001" ? "4" : "1"},
                                             {"ActualRoomBoard", rb},
                                             {"ActualDrug", drug},
                                             {"ActualOthers", others},
                                             {"ActualOR", orFee},
                                             {"MedRoomBoard", mrb},
                                             {"MedDrug", mdrug},
                                             {"MedOthers", mothers},
                                             {"MedOR", mor}});
}

/// A claim of each period and kind: "240001" (2024, in-patient, computed, one doctor, one payment),
/// "110001" (2011, before the forms' date) and the out-patient visit "240002B"; the work rows of
/// user U1 that the letters and logbooks read.
void catalogueClaims() {
    // The date falls between the stay of "110001" (May 2011) and that of "240001" (March 2024), so
    // one setting gives a claim on either side of it.
    g().FormsImplementationDate = QDate(2012, 1, 1);
    g().Region = "VII";
    ClaimLibrary().ClaimSignatory().setSignatoryName("dr. ana santos");
    comp::ClaimHospitalRecord& h = ClaimLibrary().ClaimHospitalInfo();
    h.setHospitalInfoName("ST. JUDE HOSPITAL");
    h.setHospitalInfoCategory("3");
    h.setHospitalInfoAccreditationNo("H-0001");
    h.setHospitalInfoBeds("120");
    // Both builders have to run before the updates below, which change rows that inpatientClaim()
    // inserts: the admission "240001" and the doctor "D1". Run earlier, the updates would match no
    // row and raise no error.
    inpatientClaim();
    outpatientVisit();
    // ACC-1 is the key that ties the admission to the company account inserted below, so the two
    // values have to change together.
    db::shared().execute(
        "UPDATE Patient_Data.tbPatient SET InvoiceNumber = 'INV-9', AccountNum = 'ACC-1', RoomID = '301' WHERE IDNum = "
        "'240001'");
    db::shared().execute("UPDATE Build_File.tbcoDoctor SET PhilHealthNum = '1234-5678' WHERE DoctorID = 'D1'");
    fixture::insert("Patient_Data.tbCompanyAccount", {{"AccountNum", "ACC-1"}, {"Company", "ACME TRADING"}});
    fixture::insert("Medicare.tbMedType", {{"Code", "1"}, {"Name", "EMPLOYED PRIVATE"}});
    // The discharge follows the admission by three days, in step with the PatientDays default of
    // claimRow(). The transmittal columns come in through `more`, so "110001" has none.
    claimRow("240001", QDateTime(QDate(2024, 3, 1), QTime(8, 0)), QDateTime(QDate(2024, 3, 4), QTime(10, 0)),
             {{"TransmittalNum", "T-100"}, {"TransDate", QDateTime(QDate(2024, 3, 10), QTime(9, 0))}});
    // The actual charges repeat what inpatientClaim() billed: room 3000, drugs 55.50 + 120.00 =
    // 175.50, laboratory 350 and operating room 5000. They add up to 8525.50, and the insurer's
    // shares to 1500 + 100 + 200 + 2500 = 4300.
    actual("240001", 3000, 175.50, 350, 5000, 1500, 100, 200, 2500);
    // D1 is the doctor that inpatientClaim() inserts, and the actual fee of 8000 equals the
    // professional fee billed there under the same code.
    fixture::insert("Medicare.tbMedDoctors", {{"IDNum", "240001"},
                                              {"DocCode", "D1"},
                                              {"DocType", "1"},
                                              {"ActualPF", 8000.0},
                                              {"MedicarePF", 3000.0},
                                              {"ServicePerformed", "ATTENDING"},
                                              {"OrderNum", 1}});
    // The whole payment of 1000 is put under room and board, so the breakdown agrees with the
    // amount.
    fixture::insert("Medicare.tbMedPayment", {{"IDNum", "240001"},
                                              {"PaymentOrder", 1},
                                              {"ORNumber", "OR-1"},
                                              {"Amount", 1000.0},
                                              {"DatePaid", QDateTime(QDate(2024, 4, 1), QTime(0, 0))},
                                              {"RoomBoardAmt", 1000.0}});
    // No patient master row is added here, because inpatientClaim() has already inserted the one
    // for H-77; this is a second admission of the same patient.
    fixture::insert("Patient_Data.tbPatient", {{"IDNum", "110001"},
                                               {"HospNum", "H-77"},
                                               {"AdmDate", QDateTime(QDate(2011, 5, 2), QTime(7, 0))},
                                               {"DcrDate", QDateTime(QDate(2011, 5, 5), QTime(7, 0))}});
    claimRow("110001", QDateTime(QDate(2011, 5, 2), QTime(7, 0)), QDateTime(QDate(2011, 5, 5), QTime(7, 0)));
    actual("110001", 900, 100, 0, 0, 450, 50, 0, 0);
    // One patient has a different person as member, the other is her own member. The first letter
    // of the name picks the claim: "DELA CRUZ" goes to "240001", "REYES" to "240003", for which
    // this function inserts no claim row.
    for (const auto& [name, member] :
         {std::pair{"DELA CRUZ, JUAN SANTOS", "DELA CRUZ, PEDRO"}, std::pair{"REYES, ANA", "REYES, ANA"}})
        fixture::insert("Medicare.Medic_DumpTransmittal",
                        {{"IdNum", QString(name).startsWith("D") ? "240001" : "240003"},
                         {"PatientName", name},
                         {"MemberName", member},
                         {"PackageID", "1"},
                         {"TrackingNumber", "TRK-1"},
                         {"isRefiled", 0},
                         {"UserID", "U1"}});
    // The entry repeats the laboratory charge of the claim, CBC at 350, on a day within the stay.
    fixture::insert("REPORTS.rpt_LogBook", {{"UserID", "U1"},
                                            {"LogBookKind", "1"},
                                            {"IDNum", "240001"},
                                            {"PatientName", "DELA CRUZ, JUAN SANTOS"},
                                            {"TransDate", QDateTime(QDate(2024, 3, 2), QTime(9, 0))},
                                            {"Description", "CBC"},
                                            {"Amount", 350.0}});
    // The totals are typed in, not calculated: 8525.5 and 4300 are the sums of the figures given
    // to actual() for this claim. Change them together.
    fixture::insert("REPORTS.rpt_DailyMedicare", {{"UserID", "U1"},
                                                  {"IDNum", "240001"},
                                                  {"PatientName", "DELA CRUZ, JUAN SANTOS"},
                                                  {"DcrDate", QDateTime(QDate(2024, 3, 4), QTime(10, 0))},
                                                  {"TotalActual", 8525.5},
                                                  {"MedRoomBoard", 1500.0},
                                                  {"TotalMedicare", 4300.0}});
    // The carriage return and line feed inside the text give the letter a paragraph of more than
    // one line.
    fixture::insert("Medicare.tbMedLetterOfUnderpaid",
                    {{"IDNum", "240001"},
                     {"UserID", "U1"},
                     {"Document", "The claim was paid short because the drugs\r\nwere not in the formulary."}});
}

/// The server's date and time as the statement of account prints them.
QString billingDate() { return dates::text(db::shared().serverTime().date()); }
// With AP in the format, hh counts twelve hours and keeps its leading zero, so 14:05 reads "02:05
// PM".
QString billingTime() { return db::shared().serverTime().toString("hh:mm AP"); }

/// The fields of a report that got values, "NAME=value", in the file's order.
QString givenValues(report::Report& r) {
    // Fields without a current value are skipped, so a field missing from the result was not set.
    // Names are trimmed and put in upper case, which keeps expected strings independent of how the
    // report file spells them. Date-times are cut down to their date.
    QStringList out;
    for (report::ParameterField* f : r.parameterFields()) {
        if (f->currentValues().isEmpty()) continue;
        const QVariant v = f->value();
        const QString text = v.typeId() == QMetaType::QDateTime ? dates::text(v.toDateTime().date()) : v.toString();
        out << f->name().trimmed().toUpper() + QLatin1Char('=') + text;
    }
    return out.join(QLatin1Char('|'));
}

// The call list is shared by the whole program, so it is emptied first and copied after the view
// has opened; the result then holds the calls of this opening alone. The callback writes into `o`
// by reference and so has to run before this function returns.
Opened openReport(const QVariantMap& properties) {
    printingfixture::procedureCalls().clear();
    Opened o;
    openView(properties, [&](frmView* v) {
        o.caption = v->windowTitle();
        // Without a main report the file, database and values stay empty and the count stays 0;
        // the caption is read before this test and is kept.
        if (report::Report* r = v->mainReport()) {
            // A report from the client folder keeps that folder in its name, as in "TEST/"
            // followed by the file, which lets a test tell it from the general one.
            o.file = QDir(home() + "/Reports").relativeFilePath(r->path());
            o.database = r->database();
            o.values = givenValues(*r);
            // Despite its name, `pages` receives the number of laid-out lines in the viewer's
            // document, and 0 when the viewer shows nothing.
            o.pages = viewerOf(v)->isViewing() ? int(viewerOf(v)->document()->lines().size()) : 0;
        }
        if (report::Report* sub = v->subreportSlot(1)) o.subreportValues = givenValues(*sub);
    });
    o.procedures = printingfixture::procedureCalls();
    // When several messages were shown, the last one is taken.
    if (!scripted::recorder().shown.isEmpty()) o.failure = scripted::recorder().shown.last().text;
    return o;
}

/// The texts of the laid-out line ("page x,y text") that holds `text`, left to right.
QStringList rowTexts(const QStringList& dump, const QString& text) {
    // Splits an item into page, x, y and text: "1 36,120.5 TOTAL DUE" gives 1, 36, 120.5 and
    // "TOTAL DUE". The text is the rest of the line, so it may contain spaces and commas.
    static const QRegularExpression item(QStringLiteral("^(\\d+) ([-\\d.]+),([-\\d.]+) (.*)$"));
    QString page, y;
    for (const QString& line : dump) {
        const QRegularExpressionMatch m = item.match(line);
        // An item has to begin with `text`; a match in its middle doesn't count. The first such
        // item in the dump decides the row.
        if (m.hasMatch() && m.captured(4).startsWith(text)) {
            page = m.captured(1), y = m.captured(3);
            break;
        }
    }
    // Page and y are compared as strings, so items share a row when their y is written
    // identically. If the search above found nothing, both are empty and match no item, and the
    // result is an empty list.
    QList<QPair<double, QString>> row;
    for (const QString& line : dump) {
        const QRegularExpressionMatch m = item.match(line);
        if (m.hasMatch() && m.captured(1) == page && m.captured(3) == y)
            row << qMakePair(m.captured(2).toDouble(), m.captured(4));
    }
    // The order goes by x as a number; as text, "100" would come before "36".
    std::sort(row.begin(), row.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList out;
    for (const auto& r : row) out << r.second;
    return out;
}
QString lineWith(const QStringList& dump, const QString& text) { return rowTexts(dump, text).join(' '); }
/// Where the first item starting with `text` lies down the pages (page * 10000 + y).
double yOf(const QStringList& dump, const QString& text) {
    // The page weighs more than the position, so results can be compared across pages: y 72.5 on
    // page 2 gives 20072.5, below anything on page 1 as long as y stays under 10000.
    static const QRegularExpression item(QStringLiteral("^(\\d+) ([-\\d.]+),([-\\d.]+) (.*)$"));
    for (const QString& line : dump) {
        const QRegularExpressionMatch m = item.match(line);
        if (m.hasMatch() && m.captured(4).startsWith(text))
            return m.captured(1).toInt() * 10000 + m.captured(3).toDouble();
    }
    // Real positions start from page * 10000, so -1 marks a text that was not found; check for it
    // before comparing two positions.
    return -1;
}

}  // namespace cataloguefixture
