// Fixture of the viewer's tests.
#include "PrintingFixture.h"

#include "Child.h"
#include "Connection.h"
#include "Fixture.h"
#include "Globals.h"
#include "Procedures.h"
#include "Report.h"
#include "ReportViewer.h"
#include "ScreenHost.h"
#include "frmView.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace printingfixture {

// Lays the report out as a printer would need it, but sends nothing to one. The name is noted
// after the layout, so a report whose layout throws is not listed as printed.
void PrintRecorder::print(report::Report& report) {
    report.layout();
    printed << report.name();
}

namespace {
// Created on first use and shared until the program ends, when QTemporaryDir deletes it. home()
// therefore stays the same from test to test.
QTemporaryDir& folder() {
    static QTemporaryDir dir;
    return dir;
}
// Static because start() hands its address to the print service, which goes on using it after
// start() has returned.
PrintRecorder& recorder() {
    static PrintRecorder r;
    return r;
}
}  // namespace

QString home() { return folder().path(); }

// Returns the shared recorder, emptied, so reports printed by an earlier test don't show up. The
// program is reset before anything is set, and the employee has to exist before the login.
PrintRecorder& start() {
    fixture::resetProgram();
    fixture::hospital();
    fixture::employee("U1", "secret");
    fixture::login("U1", "secret");
    g().HospitalName = QStringLiteral("TEST GENERAL HOSPITAL");
    g().HospitalAddress = QStringLiteral("1 MAIN ST, CEBU CITY");
    g().AppPath = home();
    g().ClientReportPath = home() + QStringLiteral("/Reports/TEST");
    QDir reports(home() + QStringLiteral("/Reports"));
    // QFile::copy doesn't overwrite an existing file, so a report left by writeReport() in an
    // earlier test would survive the copying below. Removing the folder deletes it too, which is
    // why it is made again.
    reports.removeRecursively();
    QDir().mkpath(reports.path());
    const QDir source(QStringLiteral(PHIC_REPORTS_DIR));
    // entryList() doesn't go into subfolders, so Layouts and the client's folder are copied
    // separately. Each target folder has to exist before files are copied to it.
    for (const QString& f : source.entryList({QStringLiteral("*.rpt")}, QDir::Files))
        QFile::copy(source.filePath(f), reports.filePath(f));
    // the layouts the definitions share
    QDir().mkpath(reports.filePath(QStringLiteral("Layouts")));
    const QDir layouts(source.filePath(QStringLiteral("Layouts")));
    for (const QString& f : layouts.entryList({QStringLiteral("*.json")}, QDir::Files))
        QFile::copy(layouts.filePath(f), reports.filePath(QStringLiteral("Layouts/") + f));
    // the client report folder of the test client, a copy of the demo hospital's
    QDir().mkpath(reports.filePath(QStringLiteral("TEST")));
    const QDir demo(source.filePath(QStringLiteral("DEMO")));
    for (const QString& f : demo.entryList({QStringLiteral("*.rpt")}, QDir::Files))
        QFile::copy(demo.filePath(f), reports.filePath(QStringLiteral("TEST/") + f));
    g().ClientName = QStringLiteral("TEST");
    printing::registerScreens();
    recorder().printed.clear();
    report::setPrintService(&recorder());
    return recorder();
}

// Call this after start(), which creates the folder and would delete the file again. Opening for
// writing replaces a copied report of the same name. A name may carry a folder that exists, such
// as "TEST/"; the file is closed on return.
void writeReport(const QString& file, const QByteArray& json) {
    QFile f(home() + QStringLiteral("/Reports/") + file);
    f.open(QIODevice::WriteOnly);
    f.write(json);
}

namespace {
void revenue(const QString& id, const QString& name, const QString& location = {}) {
    fixture::insert(QStringLiteral("Build_File.tbcoRevenueCode"), {{QStringLiteral("RevenueID"), id},
                                                                   {QStringLiteral("ItemName"), name},
                                                                   {QStringLiteral("LocationID"), location}});
}
void bill(const QString& table, const QString& idNum, const QString& revenueId, const QString& item, const QString& ref,
          double qty, double amount, const QDateTime& when = {}) {
    QVariantMap row{{QStringLiteral("IDNum"), idNum},  {QStringLiteral("RevenueID"), revenueId},
                    {QStringLiteral("ItemID"), item},  {QStringLiteral("RefNum"), ref},
                    {QStringLiteral("Quantity"), qty}, {QStringLiteral("Amount"), amount}};
    // Without a valid date the column is left out of the insert altogether, as for the in-patient
    // bills.
    if (when.isValid()) row.insert(QStringLiteral("TransDate"), when);
    fixture::insert(table, row);
}
void patient(const QString& hospNum) {
    fixture::insert(QStringLiteral("Patient_Data.tbMaster"),
                    {{QStringLiteral("HospNum"), hospNum},
                     {QStringLiteral("LastName"), QStringLiteral("DELA CRUZ")},
                     {QStringLiteral("FirstName"), QStringLiteral("JUAN")},
                     {QStringLiteral("MiddleName"), QStringLiteral("SANTOS")}});
}
}  // namespace

// Builds one admission with charges of several kinds. The codes FD, CF and SS are billed without a
// revenue code row, unlike RA, PH, LB and OR.
void inpatientClaim() {
    patient(QStringLiteral("H-77"));
    fixture::insert(QStringLiteral("Patient_Data.tbPatient"),
                    {{QStringLiteral("IDNum"), QStringLiteral("240001")},
                     {QStringLiteral("HospNum"), QStringLiteral("H-77")},
                     {QStringLiteral("AdmDate"), QDateTime(QDate(2024, 3, 1), QTime(8, 0))},
                     {QStringLiteral("DcrDate"), QDateTime(QDate(2024, 3, 4), QTime(10, 0))}});
    revenue(QStringLiteral("RA"), QStringLiteral("ROOM AND BOARD"));
    revenue(QStringLiteral("PH"), QStringLiteral("PHARMACY"), QStringLiteral("20"));
    revenue(QStringLiteral("LB"), QStringLiteral("LABORATORY"));
    revenue(QStringLiteral("OR"), QStringLiteral("OPERATING ROOM"));
    fixture::insert(QStringLiteral("Build_File.tbcoDoctor"),
                    {{QStringLiteral("DoctorID"), QStringLiteral("D1")},
                     {QStringLiteral("DoctorName"), QStringLiteral("DR. JOSE RIZAL")}});
    const QString t = QStringLiteral("Billing.tbBillDailyBill");
    bill(t, "240001", "RA", "", "R1", 3, 3000.00);
    // Pharmacy is spread over two items, so a report has to add them up: 55.50 + 120.00 = 175.50.
    bill(t, "240001", "PH", "PARA500", "P1", 10, 55.50);
    bill(t, "240001", "PH", "AMOX", "P2", 12, 120.00);
    bill(t, "240001", "LB", "CBC", "L1", 1, 350.00);
    bill(t, "240001", "OR", "ORFEE", "O1", 1, 5000.00);
    // The item of this row is the doctor's id, matching the doctor inserted above.
    bill(t, "240001", "FD", "D1", "F1", 1, 8000.00);
    // The one negative amount among the charges; it lowers any total that includes it.
    bill(t, "240001", "CF", "CR1", "C1", 1, -10000.00);
    bill(t, "240001", "SS", "HC", "S1", 1, 777.77);
    // It has the same code and item as the claim's own laboratory charge, so a query that ignored
    // the claim number would give 1349.99 instead of 350.00.
    bill(t, "240009", "LB", "CBC", "L9", 1, 999.99);  // another claim
}

void outpatientVisit() {
    patient(QStringLiteral("H-78"));
    fixture::insert(QStringLiteral("Patient_Data.tbOutPatient"),
                    {{QStringLiteral("IDNum"), QStringLiteral("240002B")},
                     {QStringLiteral("HospNum"), QStringLiteral("H-78")},
                     {QStringLiteral("AdmDate"), QDateTime(QDate(2024, 3, 5), QTime(9, 0))}});
    // inpatientClaim() inserts the same code, and this check avoids a second LB row when both are
    // used. inpatientClaim() has no such check, so it goes first.
    if (db::shared()
            .query(QStringLiteral("SELECT RevenueID FROM Build_File.tbcoRevenueCode WHERE RevenueID = 'LB'"))
            .isEmpty())
        revenue(QStringLiteral("LB"), QStringLiteral("LABORATORY"));
    const QString t = QStringLiteral("Billing.tbBillOPDailyOut");
    // The charges fall on two days, 850 on 5 March and 400 on 6 March, so a choice by date changes
    // the total: 1250 for both.
    bill(t, "240002B", "LB", "XRAY", "X1", 1, 850.00, QDateTime(QDate(2024, 3, 5), QTime(9, 30)));
    bill(t, "240002B", "LB", "CBC", "L1", 1, 400.00, QDateTime(QDate(2024, 3, 6), QTime(11, 0)));
}

// Clears the work rows before filling them, both for the same claim and user. The kind of patient
// decides just which filling procedure runs.
void prepareCharges(const QString& idNum, const QString& user, bool outPatient) {
    db::shared().call(QStringLiteral("Medicare..Medic_ChargesClearTable"), {idNum, user});
    db::shared().call(outPatient ? QStringLiteral("Medicare..Medic_ChargesPatientOP")
                                 : QStringLiteral("Medicare..Medic_ChargesPatient"),
                      {idNum, user});
}

// One list for the whole program: the wrappers of recordProcedures() append to it, and whoever
// wants the calls of a single step clears it first.
QStringList& procedureCalls() {
    static QStringList calls;
    return calls;
}

void recordProcedures(void (*registration)(db::ProcedureRegistry&), const QStringList& names) {
    // the procedures themselves, registered once in a registry of their own
    static QHash<void*, std::shared_ptr<db::ProcedureRegistry>> own;
    std::shared_ptr<db::ProcedureRegistry>& registry = own[reinterpret_cast<void*>(registration)];
    // Later calls with the same function reuse the filled registry and just put the wrappers in
    // place again.
    if (!registry) {
        registry = std::make_shared<db::ProcedureRegistry>();
        registration(*registry);
    }
    for (const QString& name : names)
        db::ProcedureRegistry::instance().add(name, [name, r = registry](db::Connection& c, const db::ProcArgs& a) {
            // Noted before the procedure runs, so a call that throws is recorded too. A name
            // without a dot is kept whole, since indexOf() then gives -1 and the cut starts at 0.
            procedureCalls() << name.mid(name.indexOf(QLatin1Char('.')) + 1);  // the name without its database
            return r->call(c, name, a.values());
        });
}

report::ReportViewer* viewerOf(const frmView* v) { return child::of<report::ReportViewer>(v, "CRViewer1"); }

// The script is registered before the screen is opened so that it is in place during the opening;
// it may be empty. The cast relies on "frmView" being registered as a frmView, so start() has to
// have run.
frmView* openView(const QVariantMap& properties, const std::function<void(frmView*)>& script) {
    ui::screens().script(QStringLiteral("frmView"), [script](QWidget* w) {
        if (script) script(static_cast<frmView*>(w));
    });
    return static_cast<frmView*>(ui::screens().open(QStringLiteral("frmView"), properties));
}

}  // namespace printingfixture
