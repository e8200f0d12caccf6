// Reports 65 to 72 and 74 to 96 of the viewer (LoadReportByNumber): the file each number and variant
// opens, its caption, database, parameter values and procedures; the variants without a report; the
// claim forms read from their laid-out pages.
#include "Components.h"
#include "Connection.h"
#include "Fixture.h"
#include "Formats.h"
#include "Globals.h"
#include "PrintingFixture.h"
#include "Procedures.h"
#include "Report.h"
#include "ReportViewer.h"
#include "ScreenHost.h"
#include "Scripted.h"
#include "TestMain.h"
#include "WindowValues.h"
#include "frmView.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTest>

using namespace printingfixture;

namespace database::procedures {
// Declared by hand because recordTheseProcedures() needs its address. The signature has to stay in
// step with the definition, or the link fails.
void registerClaimFormWorkRows(db::ProcedureRegistry& r);
}

namespace {

/// Records the procedures of these reports.
void recordTheseProcedures() {
    // These four names are the ones the procedures columns below expect. openReport() reads the
    // recorded calls back through procedureCalls(), so a row expecting a further procedure needs
    // its name added here.
    printingfixture::recordProcedures(database::procedures::registerClaimFormWorkRows,
                                      {"Medic_InsertDocDumpTable", "Medic_LoadPHIC_CF5", "Medic_Get_EECL_ERPatientData",
                                       "MedicRep_ItemizedBilling_ER"});
}

/// The operations dialog, as it stands open beneath the viewer, offering its date and section.
class ReportORStandIn : public ui::Screen {
    Q_OBJECT
    Q_PROPERTY(QString ReportDate MEMBER ReportDate)
    Q_PROPERTY(QString SectionID MEMBER SectionID)
public:
    // Offers the dialog's values under the name frmReportOR. A requested name is looked up as a Qt
    // property of this object, so the two MEMBER properties answer by their exact spelling and an
    // unknown name gives an invalid QVariant. The lookup runs when a value is asked for, so a
    // later setProperty() counts.
    ReportORStandIn() {
        ui::windowValues().offer(QStringLiteral("frmReportOR"), this,
                                 [this](const QString& name) { return property(name.toLatin1().constData()); });
    }
    // Backing fields of the two properties. They stay empty until a test calls setProperty() with
    // the matching name.
    QString ReportDate, SectionID;
};

/// The doctors' fee dialog with its patient-type list, offering the list's text.
class PatientTypeStandIn : public ui::Screen {
    Q_OBJECT
public:
    // Builds the list as a child of the screen under the object name Combo1, which is how the
    // tests find it with findChild(). The child is destroyed with the screen, so the pointer
    // captured below is good for as long as the screen lives.
    PatientTypeStandIn() {
        auto* box = new QComboBox(this);
        box->setObjectName(QStringLiteral("Combo1"));
        // Editable on purpose: setCurrentText() then takes any text as typed. On a fixed list it
        // would ignore a text that matches no item, and thePatientTypeIsComparedExactly could not
        // put "inpatient" in the box.
        box->setEditable(true);
        box->addItems({QStringLiteral("Inpatient"), QStringLiteral("Outpatient"), QStringLiteral("Dialysis"),
                       QStringLiteral("All")});
        // Filling an empty combo box selects its first item, so the selection is taken off again.
        // Without this the dialog would stand on Inpatient before anyone had chosen.
        box->setCurrentIndex(-1);
        // Only Combo1 is answered, with the text shown at the time of asking; other names get an
        // invalid QVariant.
        ui::windowValues().offer(QStringLiteral("frmReportPatientType"), this, [box](const QString& name) {
            return name == QLatin1String("Combo1") ? QVariant(box->currentText()) : QVariant();
        });
    }
};

/// A claim "240001" with its member, employer, doctor, payment, Claim Form 4 and 5 records.
void claims() {
    // Lays down the base claim first. The UPDATE statements below change rows that must already
    // exist, and an UPDATE that matches no row changes nothing and raises no error.
    inpatientClaim();
    // Gives the patient the two keys that the next inserts resolve: account ACC-1 for the company
    // and type 1 for the member type name EMPLOYED PRIVATE.
    db::shared().execute(
        "UPDATE Patient_Data.tbPatient SET MedicareType = '1', RoomID = '301', AccountNum = 'ACC-1' WHERE IDNum = "
        "'240001'");
    fixture::insert("Patient_Data.tbCompanyAccount", {{"AccountNum", "ACC-1"}, {"Company", "ACME TRADING"}});
    fixture::insert("Medicare.tbMedType", {{"Code", "1"}, {"Name", "EMPLOYED PRIVATE"}});
    // The dates decide the census and list tests. The stay runs from 1 March 08:00 to 4 March
    // 10:00, so 2 March counts one in-patient and 5 March none. The transmittal date, 10 March, is
    // the StartDate of row 94. The patient is JUAN and the member PEDRO, so a form that mixes the
    // two up is caught.
    fixture::insert("Medicare.tbMedPatient", {{"IDNum", "240001"},
                                              {"HospNum", "H-77"},
                                              {"LastName", "DELA CRUZ"},
                                              {"FirstName", "JUAN"},
                                              {"MiddleName", "SANTOS"},
                                              {"MemberNumber", "01-234"},
                                              {"MemberType", "1"},
                                              {"Age", "34"},
                                              {"Sex", "M"},
                                              {"AdmDiagnosis", "PNEUMONIA"},
                                              {"FirstICDRVS", "J18.9"},
                                              {"AdmDate", QDateTime(QDate(2024, 3, 1), QTime(8, 0))},
                                              {"DcrDate", QDateTime(QDate(2024, 3, 4), QTime(10, 0))},
                                              {"TransmittalNum", "T-100"},
                                              {"TransDate", QDateTime(QDate(2024, 3, 10), QTime(9, 0))},
                                              {"PHICReceived", QDateTime(QDate(2024, 3, 20), QTime(0, 0))}});
    // The amounts are chosen for their sums. The actual charges 3,000.00 + 175.50 + 350.00 +
    // 5,000.00 give 8,525.50, and the Medicare shares 1,500.00 + 100.00 + 200.00 + 2,500.00 give
    // 4,300.00. theAcrPreprintedFormPrintsValuesOnly looks for both totals, so changing one amount
    // means changing the expected text.
    fixture::insert("Medicare.tbMedActual", {{"IDNum", "240001"},
                                             {"UserID", "U1"},
                                             {"PackageID", "1"},
                                             {"ActualRoomBoard", 3000.0},
                                             {"ActualDrug", 175.50},
                                             {"ActualOthers", 350.0},
                                             {"ActualOR", 5000.0},
                                             {"MedRoomBoard", 1500.0},
                                             {"MedDrug", 100.0},
                                             {"MedOthers", 200.0},
                                             {"MedOR", 2500.0}});
    // The claim's one doctor, at order number 1. Openings with positions 1 to 3 therefore print a
    // doctor, and those with 4 to 6 print none. Net is the payment less the tax: 3,000.00 - 300.00
    // = 2,700.00.
    fixture::insert("Medicare.tbMedDoctors", {{"IDNum", "240001"},
                                              {"DocCode", "D1"},
                                              {"DocType", "1"},
                                              {"ActualPF", 8000.0},
                                              {"MedicarePF", 3000.0},
                                              {"ServicePerformed", "ATTENDING"},
                                              {"OrderNum", 1},
                                              {"OrNumber", "OR-9"},
                                              {"Payment", 3000.0},
                                              {"WTax", 300.0},
                                              {"Net", 2700.0},
                                              {"DatePaid", QDateTime(QDate(2024, 4, 2), QTime(0, 0))}});
    // Changes the existing record of doctor D1, the code used in the row above. The signature form
    // and the pre-printed form 78 are both checked for this number.
    db::shared().execute("UPDATE Build_File.tbcoDoctor SET PhilHealthNum = '1234-5678' WHERE DoctorID = 'D1'");
    // The amount equals the sum of the Medicare shares, 4,300.00. Receipt OR-1 is the ORNumber
    // that the payment register openings ask for.
    fixture::insert("Medicare.tbMedPayment", {{"IDNum", "240001"},
                                              {"PaymentOrder", 1},
                                              {"ORNumber", "OR-1"},
                                              {"Amount", 4300.0},
                                              {"DatePaid", QDateTime(QDate(2024, 4, 1), QTime(0, 0))},
                                              {"RoomBoardAmt", 1500.0}});
    // Street, barangay, province and zip code are kept apart here and expected as one line on
    // Claim Form 1: "12 RIZAL ST LAHUG CEBU 6000". The birth date, 6 May 1960, is expected month
    // first, as 05/06/1960.
    fixture::insert("Medicare.tbMedMember", {{"MemberNumber", "01-234"},
                                             {"LastName", "DELA CRUZ"},
                                             {"FirstName", "PEDRO"},
                                             {"Sex", "M"},
                                             {"HouseStreet", "12 RIZAL ST"},
                                             {"Barangay", "LAHUG"},
                                             {"Province", "CEBU"},
                                             {"ZipCode", "6000"},
                                             {"BirthDate", QDateTime(QDate(1960, 5, 6), QTime(0, 0))},
                                             {"MobileNo", "0917-000-1111"}});
    // Code C is what the forms spell out as CHILD, and it makes the claim that of a dependent
    // rather than of the member.
    fixture::insert("Medicare.tbMedRelationship",
                    {{"IDNum", "240001"}, {"Relationship", "C"}, {"MemberNumber", "01-234"}});
    // Joins the claim to employer E-1, whose name and contact number Claim Form 1 prints in its
    // employer part.
    fixture::insert("Medicare.tbMedForm1", {{"IDNum", "240001"}, {"MemberNumber", "01-234"}, {"employernum", "E-1"}});
    fixture::insert("Medicare.tbMedEmployer",
                    {{"EmployerNum", "E-1"}, {"Name", "ACME TRADING"}, {"ContactNum", "032-111"}});
    // Code 7 is the number behind SignatoryID "7" in the signature form openings.
    fixture::insert("Medicare.tbMedSignatory",
                    {{"Code", 7}, {"Name", "DR. ANA SANTOS"}, {"Capacity", "MEDICAL DIRECTOR"}});
    fixture::insert("Medicare.tbMedDiagnosis",
                    {{"IDNum", "240001"}, {"DiagID", 1}, {"ICDCode", "J18.9"}, {"RVSCode", ""}});
    // The description belongs to the code J18.9 used by the diagnosis rows. Claim Form 5 has to
    // print it exactly once.
    fixture::insert("Build_File.tbIcdDiagMain",
                    {{"Code", "J18.9"}, {"Description", "PNEUMONIA, UNSPECIFIED ORGANISM"}});
    fixture::insert("Medicare.tbMedCF5Diagnosis",
                    {{"IdNum", "240001"}, {"DiagID", 1}, {"ICDCode", "J18.9"}, {"Laterality", "N"}});
    fixture::insert(
        "Medicare.tbMedCF4",
        {{"IDNum", "240001"}, {"ChiefComplaint", "FEVER AND COUGH"}, {"HistoryOfIllness", "THREE DAYS OF FEVER"}});
    fixture::insert("Medicare.tbMedCF4Course", {{"IDNum", "240001"},
                                                {"OrderNum", 1},
                                                {"CourseDate", QDateTime(QDate(2024, 3, 2), QTime(0, 0))},
                                                {"DoctorsAction", "START ANTIBIOTICS"}});
    fixture::insert("Medicare.tbMedLogs", {{"UserID", "U1"},
                                           {"Remarks", "Print Claim Form 1"},
                                           {"IDNum", "240001"},
                                           {"LoginPeriod", QDateTime(QDate(2024, 3, 5), QTime(9, 30))}});
    fixture::insert("Build_File.ESOA_ER", {{"code", "4"}, {"fixedfee", 500.0}});
}

// Holds copies of what a test wants to know about one opening. The report and its document are
// reached through the viewer, so they are read while it is at hand and the tests work on plain
// values afterwards.
struct Opened {
    // An empty failure means that no message was shown. An empty file means that the viewer held
    // no report.
    QString file, caption, database, values, failure;
    QStringList procedures, dump;
    int pages = 0;
    // The defaults are the opposite of what the tests look for: viewing has to be turned true and
    // groupTree turned false by the viewer itself.
    bool viewing = false, groupTree = true;
};

// Writes the parameters that were given a value as NAME=value, joined by bars in the report's own
// field order. The expected strings are therefore sensitive to order. Names are trimmed and
// upper-cased but keep their @, so @IDNUM and IDNUM stay two entries, as in row 66.
QString givenValues(report::Report& r) {
    QStringList out;
    for (report::ParameterField* f : r.parameterFields()) {
        // Fields without a value are left out, while a field given an empty text still appears, as
        // "@IDNUM=" in row 94.
        if (f->currentValues().isEmpty()) continue;
        // Where a field holds several values, only the last one is compared.
        const QVariant v = f->currentValues().last();
        // A date-time is reduced to its date in the program's format, so 1 January 2024 reads
        // 01/01/2024. Other types go through toString(): the year 2023 reads 2023, and a value
        // held as a plain QDate would come out in ISO form.
        out << f->name().trimmed().toUpper() + QLatin1Char('=') +
                   (v.typeId() == QMetaType::QDateTime ? dates::text(v.toDateTime().date()) : v.toString());
    }
    return out.join(QLatin1Char('|'));
}

// Opens the viewer with the given properties and gathers the outcome. The two recorders are
// emptied first, so messages and procedure calls belong to this opening alone even when a test
// opens several reports in a row.
Opened openReport(const QVariantMap& properties) {
    procedureCalls().clear();
    scripted::recorder().shown.clear();
    Opened o;
    openView(properties, [&](frmView* v) {
        o.caption = v->windowTitle();
        o.viewing = viewerOf(v)->isViewing();
        o.groupTree = viewerOf(v)->displayGroupTree();
        // The viewer has no main report when the variant has none or its file cannot be opened.
        // File, database and values then stay empty.
        if (report::Report* r = v->mainReport()) {
            // The path is taken relative to the Reports folder, so a report in the client's own
            // folder shows as TEST/name.rpt and a common one as the bare name.
            o.file = QDir(home() + "/Reports").relativeFilePath(r->path());
            o.database = r->database();
            o.values = givenValues(*r);
        }
        // Pages and texts are read only when the viewer is showing a document; otherwise they stay
        // at zero and empty.
        if (o.viewing) {
            o.pages = viewerOf(v)->document()->pageCount();
            o.dump = viewerOf(v)->document()->dumpLines();
        }
    });
    o.procedures = procedureCalls();
    // Only the last message is kept. A test that cares how many were shown asks the recorder
    // itself.
    if (!scripted::recorder().shown.isEmpty()) o.failure = scripted::recorder().shown.last().text;
    return o;
}

/// The laid-out texts, without positions.
QString texts(const QStringList& dump) {
    // Drops the first two blank-separated fields of each dump line and keeps the rest with its
    // inner blanks, so "a b DELA CRUZ, JUAN" becomes "DELA CRUZ, JUAN". The line feed between
    // texts keeps a search from matching across two of them and lets "12\n" mean a text that ends
    // in 12.
    QStringList out;
    for (const QString& line : dump) out << line.section(QLatin1Char(' '), 2);
    return out.join(QLatin1Char('\n'));
}

// What the year map of the data function must turn into. The two belong together: changing the
// dates of one means changing the other.
const QString kPeriod = "@STARTDATE=01/01/2024|@ENDDATE=12/31/2024";
// The values expected for claim 240001 with DocCount1 to DocCount3 set to 1, 2 and 3, as row 78
// passes them.
const QString kTail = "@IDNUM=240001|@PHYSICIANPOSITION=1|@SURGEONPOSITION=2|@ANESTHESIOLOGISTPOSITION=3";

}  // namespace

// Qt Test runs the private slots as tests and pairs a test with its table by the _data suffix.
// init() and cleanup() run around each test and each data row, so a row must not count on what
// another one left behind.
class tst_Catalogue65to96 : public QObject {
    Q_OBJECT
private slots:
    // Sets up the fixture, the recorded procedures, the two dialogs, the global settings and the
    // claim, in that order. Tests may change the globals freely, because they are set again here
    // before the next row.
    void init() {
        start();
        recordTheseProcedures();
        ui::screens().registerScreen("frmReportOR", [] { return new ReportORStandIn; });
        ui::screens().registerScreen("frmReportPatientType", [] { return new PatientTypeStandIn; });
        // Well before the admission of 1 March 2024, so form 78 opens by default.
        // theAcrPreprintedFormNeedsAnAdmissionFromTheFormsDate moves it past the admission.
        g().ACRFormsImplementationDate = QDate(2013, 1, 1);
        // Row 95 takes its claim from this setting and not from the IdNum property.
        g().CurrentIDNum = "240001";
        claims();
    }
    // Takes the two factories off again, so the next init() can register the same names.
    void cleanup() {
        ui::screens().unregisterScreen("frmReportOR");
        ui::screens().unregisterScreen("frmReportPatientType");
    }

    // Defined below the class because of its length. The name must remain that of the test plus
    // _data, or the test runs without its table.
    void eachNumberOpensItsFileWithItsValues_data();
    // Opens each row's report once and compares everything openReport() gathered. A row passes
    // only if the report also lays out to at least one page, so a file with the right name that
    // cannot be shown still fails.
    void eachNumberOpensItsFileWithItsValues() {
        QFETCH(QVariantMap, properties);
        QFETCH(QString, dialog);
        QFETCH(QString, file);
        QFETCH(QString, caption);
        QFETCH(QString, values);
        QFETCH(QStringList, procedures);
        // The dialog column has three uses. Empty opens no dialog, "OR" opens the operations
        // dialog alone, and other texts are set as the patient type in the second dialog as well.
        if (!dialog.isEmpty()) {
            // the report dialog stays open beneath the viewer with what the user chose
            QWidget* or_ = ui::screens().screen("frmReportOR");
            // Deliberately another day than the 03/01/2024 that the rows of report 81 pass as
            // ReportDate, so the expected value tells which of the two sources was used.
            or_->setProperty("ReportDate", "03/15/2024");
            or_->setProperty("SectionID", "OR");
            if (dialog != "OR")
                ui::screens().screen("frmReportPatientType")->findChild<QComboBox*>("Combo1")->setCurrentText(dialog);
        }
        const Opened o = openReport(properties);
        // Compared first, so that a report that failed to open shows the viewer's message in the
        // test output and not just a differing file name.
        QCOMPARE(o.failure, QString());
        QCOMPARE(o.file, file);
        QCOMPARE(o.caption, caption);
        // Not a column, because each row here expects the same database.
        QCOMPARE(o.database, QString("Medicare"));
        QCOMPARE(o.values, values);
        QCOMPARE(o.procedures, procedures);
        QVERIFY(o.viewing);
        QVERIFY(o.pages >= 1);
    }

    // The caption column shows how far a case got. "Form1" is the window's title when the case
    // sets none, while report 88 has set its own caption before it finds no patient type.
    void aVariantWithoutAReportShowsTheViewersError_data() {
        QTest::addColumn<QVariantMap>("properties");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("procedures");
        QTest::newRow("68 type 4") << QVariantMap{{"WhatReport", 68}, {"ReportType", 4}} << "Form1" << QStringList{};
        // No ReportType is given here, which counts as type 0. Row 91 does the same.
        QTest::newRow("83 type 0: nothing") << QVariantMap{{"WhatReport", 83}} << "Form1" << QStringList{};
        QTest::newRow("84 type 1: nothing")
            << QVariantMap{{"WhatReport", 84}, {"ReportType", 1}} << "Form1" << QStringList{};
        // Types 1 to 5 have a form. For type 6 the procedure is still recorded, since it runs
        // before the type is found to have no report.
        QTest::newRow("85 type 6, after its statement")
            << QVariantMap{{"WhatReport", 85}, {"ReportType", 6}, {"IdNum", "240001"}} << "Form1"
            << QStringList{"Medic_InsertDocDumpTable"};
        QTest::newRow("87 type 3") << QVariantMap{{"WhatReport", 87}, {"ReportType", 3}} << "Form1" << QStringList{};
        QTest::newRow("88 no patient type")
            << QVariantMap{{"WhatReport", 88}} << "Payment Summary Detailed- Doctors Fee" << QStringList{};
        QTest::newRow("89 type 2") << QVariantMap{{"WhatReport", 89}, {"ReportType", 2}} << "Form1" << QStringList{};
        QTest::newRow("90 type 5") << QVariantMap{{"WhatReport", 90}, {"ReportType", 5}} << "Form1" << QStringList{};
        QTest::newRow("91 type 0") << QVariantMap{{"WhatReport", 91}} << "Form1" << QStringList{};
        QTest::newRow("92 type 4: nothing")
            << QVariantMap{{"WhatReport", 92}, {"ReportType", 4}} << "Form1" << QStringList{};
    }
    // Expects exactly one message, an empty viewer and no file. The procedures are compared too,
    // because a case may do work before it turns out to have no report.
    void aVariantWithoutAReportShowsTheViewersError() {
        QFETCH(QVariantMap, properties);
        QFETCH(QString, caption);
        QFETCH(QStringList, procedures);
        // Puts a real report into the viewer beforehand. If the second opening failed without
        // clearing it, the file and viewing checks below would find report 66.
        openReport({{"WhatReport", 66}, {"IdNum", "240001"}});  // an earlier report does not stay on
        const Opened o = openReport(properties);
        QCOMPARE(o.failure, QString("There is no report to show."));
        // openReport() empties the recorder at its start, so the count covers the second opening
        // only.
        QCOMPARE(scripted::recorder().shown.size(), 1);
        // the viewer shows, empty, under the case's caption
        QCOMPARE(o.caption, caption);
        QVERIFY(!o.viewing);
        QCOMPARE(o.file, QString());
        QCOMPARE(o.procedures, procedures);
    }

    // The dates are valid and only the case of the letters differs from the list's Inpatient, so
    // the failure can come only from the comparison of the type.
    void thePatientTypeIsComparedExactly() {
        ui::screens().screen("frmReportPatientType")->findChild<QComboBox*>("Combo1")->setCurrentText("inpatient");
        const Opened o = openReport({{"WhatReport", 88}, {"StartDate", "01/01/2024"}, {"EndDate", "12/31/2024"}});
        QCOMPARE(o.failure, QString("There is no report to show."));
        QVERIFY(!o.viewing);
    }

    void theAcrPreprintedFormPrintsValuesOnly() {
        const QString page = texts(openReport({{"WhatReport", 78},
                                               {"IdNum", "240001"},
                                               {"UserID", "U1"},
                                               {"DocCount1", 1},
                                               {"DocCount2", 2},
                                               {"DocCount3", 3}})
                                       .dump);
        // 8,525.50 is the sum of the four actual charges and 4,300.00 that of the four Medicare
        // shares, as inserted by claims(). The doctor's name, number and fee are found because
        // position 1 is among those asked for.
        for (const char* s :
             {"3,000.00", "1,500.00", "8,525.50", "4,300.00", "J18.9", "DR. JOSE RIZAL", "1234-5678", "8,000.00"})
            QVERIFY2(page.contains(s), s);
        QVERIFY(!page.contains("PART"));  // the printed form carries the labels
    }

    // The form is chosen by comparing the admission date with the implementation date. An
    // admission on 1 March 2024 lies before 1 January 2025, so there is no report. An unknown
    // claim has no date to compare and gives a message of its own.
    void theAcrPreprintedFormNeedsAnAdmissionFromTheFormsDate() {
        g().ACRFormsImplementationDate = QDate(2025, 1, 1);
        Opened o = openReport({{"WhatReport", 78}, {"IdNum", "240001"}, {"UserID", "U1"}});
        QCOMPARE(o.failure, QString("There is no report to show."));
        QCOMPARE(ui::screens().screen("frmView")->windowTitle(), QString("Form1"));
        // The procedure runs before the date is compared, so it is recorded although no form
        // opens.
        QCOMPARE(o.procedures, QStringList{"Medic_InsertDocDumpTable"});
        // Claim 999999 is not inserted, so its admission date reads as an empty text. That must
        // end in the date message and not in the one about a report that does not exist.
        o = openReport({{"WhatReport", 78}, {"IdNum", "999999"}, {"UserID", "U1"}});  // no admission
        QCOMPARE(o.failure, QString("The admission date \"\" is not a date."));
    }

    void aMissingClientFileIsNamed() {
        // Removed before the opening, so the viewer looks for a file that is not there.
        QFile::remove(home() + "/Reports/TEST/DailyTransmittalReport.rpt");
        const Opened o = openReport({{"WhatReport", 94}, {"StartDate", "03/10/2024"}});
        // The path is compared with the platform's own separators, so on Windows the message has
        // to show a backslash after TEST. On a mismatch the whole message is printed.
        QVERIFY2(o.failure.contains(QDir::toNativeSeparators("TEST/DailyTransmittalReport.rpt")),
                 qPrintable(o.failure));
        QVERIFY(!o.viewing);
    }

    void theDailyCensusTurnsTheGroupTreeOffForItsOpeningOnly() {
        // The census has to hide the group tree. Opened.groupTree starts as true, so a false here
        // was really read from the viewer.
        QVERIFY(
            !openReport({{"WhatReport", 67}, {"ReportType", 1}, {"StartDate", "03/02/2024"}, {"EndDate", "03/02/2024"}})
                 .groupTree);
        // Opened in the same test with no init() in between: if the census left the setting off
        // for later reports, this check would fail.
        QVERIFY(openReport({{"WhatReport", 70}, {"StartDate", "01/01/2024"}, {"EndDate", "12/31/2024"}}).groupTree);
    }

    // Reads the laid-out texts to check that each list selects the right rows. Most lists are
    // opened twice, once with a period that takes in the claim and once with one that leaves it
    // out.
    void listsCarryTheirRowsAndTotals() {
        // The blank at the end of "ALL - " matters, because the title is expected to carry the
        // agency text unchanged: "PAYMENT REGISTER - ALL - ".
        Opened o = openReport({{"WhatReport", 92}, {"ReportType", 3}, {"ORNumber", "OR-1"}, {"Agency", "ALL - "}});
        QString page = texts(o.dump);
        for (const char* s : {"PAYMENT REGISTER - ALL - ", "O.R. No. OR-1", "EMPLOYED PRIVATE",
                              "DELA CRUZ, JUAN SANTOS", "4,300.00", "GRAND TOTAL"})
            QVERIFY2(page.contains(s), s);
        // A single day inside the stay: admitted on the 1st, discharged on the 4th, so the 2nd
        // counts one patient.
        o = openReport({{"WhatReport", 67}, {"ReportType", 1}, {"StartDate", "03/02/2024"}, {"EndDate", "03/02/2024"}});
        page = texts(o.dump);
        QVERIFY(page.contains("DELA CRUZ, JUAN SANTOS"));
        QVERIFY(page.contains("PhilHealth in-patients: 1"));
        // the in-patient census of a day after the discharge is empty
        o = openReport({{"WhatReport", 67}, {"ReportType", 1}, {"StartDate", "03/05/2024"}, {"EndDate", "03/05/2024"}});
        QVERIFY(texts(o.dump).contains("PhilHealth in-patients: 0"));
        // a month's census takes the admissions of that month only; the process performance the years given
        QVERIFY(texts(openReport({{"WhatReport", 81}, {"ReportType", 6}, {"ReportDate", "03/31/2024"}}).dump)
                    .contains("PhilHealth admissions: 1"));
        // The last day of February in a leap year, and so the day before the admission. A census
        // that took in neighbouring days or months would count 1 here.
        QVERIFY(texts(openReport({{"WhatReport", 81}, {"ReportType", 6}, {"ReportDate", "02/29/2024"}}).dump)
                    .contains("PhilHealth admissions: 0"));
        // The claim falls in March 2024, so its month line has to appear for the years 2024 to
        // 2024 and be absent for 2022 to 2023.
        QVERIFY(texts(openReport({{"WhatReport", 83}, {"ReportType", 1}, {"Yearfrm", 2024}, {"YearTo", 2024}}).dump)
                    .contains("2024-03"));
        QVERIFY(!texts(openReport({{"WhatReport", 83}, {"ReportType", 1}, {"Yearfrm", 2022}, {"YearTo", 2023}}).dump)
                     .contains("2024-03"));
        // the logbook numbers its cases after those already used
        o = openReport({{"WhatReport", 69},
                        {"StartDate", "03/01/2024"},
                        {"EndDate", "03/31/2024"},
                        {"RevenueID", "LB"},
                        {"ReportType", 1},
                        {"StartCount", "12"},
                        {"PageCount", "3"}});
        page = texts(o.dump);
        // StartCount "12" makes 12 the first case number. Row 69 shows the step behind it, where
        // the report is given one less than the count. The line feed in "12\n" demands a text
        // ending in 12, so a 12 in the middle of a date or number does not satisfy the check. The
        // page is printed on failure.
        QVERIFY2(page.contains("12\n") && page.contains("CBC"), qPrintable(page));
    }

    // Opens four variants for the same claim: complete with doctors 1 to 3, complete with doctors
    // 4 to 6, blank, and pre-printed. Each expected text comes from a row that claims() or the
    // base fixture inserted, or is a fixed label of the form.
    void theClaimSignatureFormPrintsTheClaimAndItsDoctors() {
        const Opened o = openReport({{"WhatReport", 85},
                                     {"ReportType", 2},
                                     {"IdNum", "240001"},
                                     {"UserID", "U1"},
                                     {"SignatoryID", "7"},
                                     {"DocCount1", 1},
                                     {"DocCount2", 2},
                                     {"DocCount3", 3}});
        QCOMPARE(o.failure, QString());
        const QString page = texts(o.dump);
        // PEDRO is the member and JUAN the patient, and CHILD is the spelled-out relationship code
        // C. DR. ANA SANTOS and her capacity come from signatory code 7.
        for (const char* s : {"CLAIM SIGNATURE FORM", "PART I - MEMBER AND PATIENT INFORMATION AND CERTIFICATION",
                              "01-234", "DELA CRUZ, PEDRO", "DELA CRUZ, JUAN SANTOS", "CHILD", "03/01/2024",
                              "03/04/2024", "E-1", "ACME TRADING", "DR. JOSE RIZAL", "1234-5678", "ATTENDING",
                              "TEST GENERAL HOSPITAL", "DR. ANA SANTOS", "MEDICAL DIRECTOR"})
            QVERIFY2(page.contains(s), s);
        // the second page of doctors starts at the fourth: this claim has none there
        const Opened second = openReport({{"WhatReport", 85},
                                          {"ReportType", 2},
                                          {"IdNum", "240001"},
                                          {"UserID", "U1"},
                                          {"SignatoryID", "7"},
                                          {"DocCount1", 4},
                                          {"DocCount2", 5},
                                          {"DocCount3", 6}});
        // The one doctor has order number 1, outside positions 4 to 6, so his name must go while
        // the member's part is still printed.
        QVERIFY(!texts(second.dump).contains("DR. JOSE RIZAL"));
        QVERIFY(texts(second.dump).contains("DELA CRUZ, PEDRO"));
        // the blank form has the labels and no claim; the pre-printed one the claim and no labels
        const QString blank = texts(openReport({{"WhatReport", 85}, {"ReportType", 1}, {"IdNum", "240001"}}).dump);
        QVERIFY(blank.contains("PART I - MEMBER AND PATIENT INFORMATION AND CERTIFICATION"));
        // The claim number is passed to the blank form as well, and it must still not print the
        // claim.
        QVERIFY(!blank.contains("DELA CRUZ"));
        const QString pre = texts(openReport({{"WhatReport", 85},
                                              {"ReportType", 5},
                                              {"IdNum", "240001"},
                                              {"UserID", "U1"},
                                              {"SignatoryID", "7"},
                                              {"DocCount1", 1},
                                              {"DocCount2", 2},
                                              {"DocCount3", 3}})
                                      .dump);
        // The reverse of the blank form: member, diagnosis code and doctor are there, and the part
        // headings are not.
        QVERIFY(pre.contains("DELA CRUZ, PEDRO") && pre.contains("J18.9") && pre.contains("DR. JOSE RIZAL"));
        QVERIFY(!pre.contains("PART I"));
    }

    // Type 2 is the filled form and type 1 the template. Both are opened for the same claim, so
    // the difference in what they print comes from the type alone.
    void claimFormOnePrintsTheMemberThePatientAndTheEmployer() {
        const Opened o = openReport(
            {{"WhatReport", 91}, {"ReportType", 2}, {"IdNum", "240001"}, {"PatientName", "DELA CRUZ, JUAN SANTOS"}});
        QCOMPARE(o.failure, QString());
        const QString page = texts(o.dump);
        // The member's first name and birth date are PEDRO's, while JUAN and SANTOS are the
        // patient's. Dependent and CHILD both follow from the relationship row.
        for (const char* s :
             {"CF-1", "PART I - MEMBER INFORMATION", "01-234", "PEDRO", "05/06/1960", "12 RIZAL ST LAHUG CEBU 6000",
              "0917-000-1111", "Dependent", "JUAN", "SANTOS", "CHILD",
              "PART IV - EMPLOYER'S CERTIFICATION (for employed members only)", "E-1", "032-111", "ACME TRADING"})
            QVERIFY2(page.contains(s), s);
        const QString tmpl = texts(openReport({{"WhatReport", 91}, {"ReportType", 1}, {"IdNum", "240001"}}).dump);
        QVERIFY(tmpl.contains("PART II - PATIENT INFORMATION"));
        // The template has its labels but nothing of the member, even though the claim number was
        // given.
        QVERIFY(!tmpl.contains("PEDRO"));
    }

    // Prints the same claim twice in one test. The second opening starts from what the first one
    // left in the database, which is what the count of one description checks.
    void claimFormFivePrintsTheCodesOfTheCurrentClaim() {
        const Opened o = openReport({{"WhatReport", 95}, {"IdNum", "240001"}});
        QCOMPARE(o.failure, QString());
        // openReport() clears the recorded calls first, so this also proves that the procedure
        // runs just once per opening.
        QCOMPARE(o.procedures, QStringList{"Medic_LoadPHIC_CF5"});
        const QString page = texts(o.dump);
        for (const char* s : {"CF-5", "DELA CRUZ, JUAN SANTOS", "H-77", "34", "03/01/2024", "J18.9",
                              "PNEUMONIA, UNSPECIFIED ORGANISM", "TEST GENERAL HOSPITAL", "Encoded by: U1"})
            QVERIFY2(page.contains(s), s);
        // a second print does not double the codes
        QCOMPARE(
            texts(openReport({{"WhatReport", 95}, {"IdNum", "240001"}}).dump).count("PNEUMONIA, UNSPECIFIED ORGANISM"),
            1);
    }

    // Checks the printed summary first and then the work table behind it after a second print.
    void theEmergencySummaryItemizesTheBill() {
        const Opened o = openReport({{"WhatReport", 96}, {"IdNum", "240001"}});
        const QString page = texts(o.dump);
        for (const char* s : {"EMERGENCY ROOM SUMMARY FORM (EECL)", "DELA CRUZ, JUAN SANTOS", "500", "LABORATORY - CBC",
                              "350.00", "Prepared by: TINA TESTER"})
            QVERIFY2(page.contains(s), s);
        QVERIFY(!page.contains("CR1"));  // the case-rate credit is no charge
        // The total equals the claim's hospital charges and the doctor's fee together: 8,525.50 +
        // 8,000.00 = 16,525.50.
        QVERIFY(page.contains("16,525.50"));
        openReport({{"WhatReport", 96}, {"IdNum", "240001"}});
        // Printing again has to replace the patient's rows and not add to them. Seven rows belong
        // to one print, so a table that was not cleared would hold 14.
        QCOMPARE(db::shared().query("SELECT COUNT(*) AS n FROM REPORTS.rpt_ER WHERE IDNum = '240001'").integer("n"), 7);
    }

    // Exports five forms and looks only at whether a file of some size was written; the contents
    // are covered by the tests above.
    void theClaimFormsExportToPdf() {
        // PHIC_KEEP_PDF names a folder where the forms are left to be looked at
        const QString folder =
            qEnvironmentVariableIsSet("PHIC_KEEP_PDF") ? qEnvironmentVariable("PHIC_KEEP_PDF") : home();
        // Each entry is report number, type and PDF name. The lambda captures the structured
        // binding file, which needs C++20. An entry must name a variant that opens a report,
        // because the callback goes straight to mainReport().
        for (const auto& [report, type, file] :
             {std::tuple{85, 2, "CSFComplete.pdf"}, std::tuple{91, 2, "ClaimForm1ACR.pdf"},
              std::tuple{95, 0, "NewClaimForm5.pdf"}, std::tuple{86, 1, "ClaimForm4Page1.pdf"},
              std::tuple{92, 3, "PaymentRegisterAll_ALL_OR.pdf"}}) {
            // One set of properties serves all five forms. SignatoryID is there for the signature
            // form, ORNumber and Agency for the payment register.
            openView({{"WhatReport", report},
                      {"ReportType", type},
                      {"IdNum", "240001"},
                      {"UserID", "U1"},
                      {"SignatoryID", "7"},
                      {"DocCount1", 1},
                      {"DocCount2", 2},
                      {"DocCount3", 3},
                      {"ORNumber", "OR-1"},
                      {"Agency", "ALL - "}},
                     [&](frmView* v) { v->mainReport()->exportPdf(QDir(folder).filePath(file)); });
            // QFileInfo gives size 0 for a file that does not exist, so this one check covers both
            // an export that wrote nothing and one that wrote next to nothing.
            QVERIFY(QFileInfo(QDir(folder).filePath(file)).size() > 1000);
        }
    }
};

// Each row streams its values in the order of the columns: properties, dialog, file, caption,
// values, procedures. Qt Test checks count and types at run time, which is why even an empty
// procedure list has to be written out.
void tst_Catalogue65to96::eachNumberOpensItsFileWithItsValues_data() {
    QTest::addColumn<QVariantMap>("properties");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("values");
    QTest::addColumn<QStringList>("procedures");
    // The period shared by many rows; kPeriod is its expected form as parameter values.
    const QVariantMap year{{"StartDate", "01/01/2024"}, {"EndDate", "12/31/2024"}};
    // Returns a copy of the first map with the second laid over it. A key present in both takes
    // the second map's value, and the shared maps such as year stay unchanged for the next row.
    auto with = [](QVariantMap m, const QVariantMap& more) {
        m.insert(more);
        return m;
    };
    // Ends in a bar so that kPeriod can follow it directly.
    const QString hospital = "HOSPITALNAME=TEST GENERAL HOSPITAL|HOSPITALADDRESS=1 MAIN ST, CEBU CITY|";
    // Nothing but the report number is passed: date and section both come from the open operations
    // dialog.
    QTest::newRow("65") << QVariantMap{{"WhatReport", 65}} << "OR"
                        << "MonthlyReportOperation.rpt"
                        << "Monthly Reports Operation"
                        << "@DATE=03/15/2024|@SECTIONID=OR" << QStringList{};
    // The claim number is expected under two parameter names, with and without the @.
    QTest::newRow("66") << QVariantMap{{"WhatReport", 66},
                                       {"IdNum", "240001"},
                                       {"UserID", "U1"},
                                       {"PatientName", "DELA CRUZ, JUAN SANTOS"}}
                        << ""
                        << "MedicareItemsDetailed.rpt"
                        << "Medicare Items"
                        << "@IDNUM=240001|IDNUM=240001|@USERID=U1|PATIENTNAME=DELA CRUZ, JUAN SANTOS" << QStringList{};
    QTest::newRow("67 in-patients") << with(year, {{"WhatReport", 67}, {"ReportType", 1}}) << ""
                                    << "DailyMedicareCensus.rpt"
                                    << "Daily Medicare Census (In-Patient)" << kPeriod << QStringList{};
    // Type 5 opens a file of its own with the same parameters; only file and caption tell it from
    // the in-patient census.
    QTest::newRow("67 out-patients") << with(year, {{"WhatReport", 67}, {"ReportType", 5}}) << ""
                                     << "DailyMedicareCensusOP.rpt"
                                     << "Daily Medicare Census (Out-Patient)" << kPeriod << QStringList{};
    QTest::newRow("68/1") << with(year, {{"WhatReport", 68}, {"ReportType", 1}}) << ""
                          << "PaymentSummaryReport.rpt"
                          << "Summary Report" << hospital + kPeriod << QStringList{};
    QTest::newRow("68/2") << with(year, {{"WhatReport", 68}, {"ReportType", 2}}) << ""
                          << "PaymentSummaryReportForDoctors.rpt"
                          << "Payment Summary for Doctors" << hospital + kPeriod << QStringList{};
    // Has the same caption as 68/2, so the file name is the only thing that tells the two apart.
    QTest::newRow("68/3") << with(year, {{"WhatReport", 68}, {"ReportType", 3}}) << ""
                          << "PaymentSummaryReportForDoctorsAll.rpt"
                          << "Payment Summary for Doctors" << hospital + kPeriod << QStringList{};
    // Both counts are passed on less one. PageCount "1" gives PAGESTART 0, and StartCount "abc",
    // which is not a number, counts as 0 and gives CASESTART -1. ReportType goes through as
    // @OPTION.
    QTest::newRow("69 page 1, case abc")
        << with(year,
                {{"WhatReport", 69}, {"RevenueID", "LB"}, {"PageCount", "1"}, {"StartCount", "abc"}, {"ReportType", 2}})
        << ""
        << "MedicDailyReportsLogbook_Laboratory.rpt"
        << "Logbook" << kPeriod + "|@REVENUEID=LB|PAGESTART=0|CASESTART=-1|@OPTION=2" << QStringList{};
    QTest::newRow("70/1") << with(year, {{"WhatReport", 70}, {"ReportType", 1}}) << ""
                          << "NotYetTransmitted.rpt"
                          << "List of Untransmitted Claims" << kPeriod << QStringList{};
    // Without a ReportType the list by doctor opens, under the same caption as type 1.
    QTest::newRow("70/0 by doctor") << with(year, {{"WhatReport", 70}}) << ""
                                    << "NotYetTransmitted_byDoctor.rpt"
                                    << "List of Untransmitted Claims" << kPeriod << QStringList{};
    QTest::newRow("71") << with(year, {{"WhatReport", 71}}) << ""
                        << "MedicareClaimsClassification.rpt"
                        << "Monthly Classification of Medicare Claims"
                        << "@STRSTARTDATE=01/01/2024|@STRENDDATE=12/31/2024" << QStringList{};
    // The order of the values follows the report's fields, so the patient's name stands before the
    // number here and after it in row 66.
    QTest::newRow("72") << QVariantMap{{"WhatReport", 72},
                                       {"IdNum", "240001"},
                                       {"PatientName", "DELA CRUZ, JUAN SANTOS"}}
                        << ""
                        << "Part3And4NewBorn.rpt"
                        << "Form 3 and 4 New Born"
                        << "PATIENTNAME=DELA CRUZ, JUAN SANTOS|IDNUM=240001" << QStringList{};
    QTest::newRow("74") << with(year, {{"WhatReport", 74}, {"strMedicareType", "1"}, {"strPatientType", "A"}}) << ""
                        << "Transmittal_Reprint.rpt"
                        << "TRANSMITTAL REPORT REPRINT" << kPeriod + "|@MEDICARETYPE=1|@PATIENTTYPE=A" << QStringList{};
    QTest::newRow("75") << with(year, {{"WhatReport", 75}}) << ""
                        << "ListofTransmittalDeleted.rpt"
                        << "TRANSMITTAL REPORT DELETED" << kPeriod << QStringList{};
    // The type is passed, but no parameter of the report receives a value, so givenValues()
    // returns an empty text.
    QTest::newRow("76") << QVariantMap{{"WhatReport", 76}, {"strtype", "1"}} << ""
                        << "NearlyElapsedClaims.rpt"
                        << "List of Nearly Elapsed Claims"
                        << "" << QStringList{};
    // The TEST/ prefix marks a report that lies in the client's own folder under Reports.
    QTest::newRow("77")
        << with(year,
                {{"WhatReport", 77}, {"CompanyID", "ACC-1"}, {"FinanceReport", "A"}, {"FinancialReportFormat", "NEW"}})
        << ""
        << "TEST/Financial_Report_Unclaimed_Refunds_ByAccount.rpt"
        << "Financial Report on Unclaimed Refunds" << kPeriod + "|@ACCOUNTNUM=ACC-1|@REPORTTYPE=A|@FINANCIALFORMAT=NEW"
        << QStringList{};
    // UserID is passed but does not appear among the expected values; kTail has only the claim
    // number and the three positions.
    QTest::newRow("78") << QVariantMap{{"WhatReport", 78}, {"IdNum", "240001"}, {"UserID", "U1"},
                                       {"DocCount1", 1},   {"DocCount2", 2},    {"DocCount3", 3}}
                        << ""
                        << "TEST/Part3And4ACRPreprinted.rpt"
                        << "Form 3 and 4" << kTail << QStringList{"Medic_InsertDocDumpTable"};
    // The title, the hospital and the user's name are filled in by the program, as the properties
    // hold only the period.
    QTest::newRow("79") << with(year, {{"WhatReport", 79}}) << ""
                        << "TEST/TransmittalSummaryPerDate.rpt"
                        << "TRANSMITTAL SUMMARY"
                        << kPeriod +
                               "|TITLE=TRANSMITTAL SUMMARY|HOSPNAME=TEST GENERAL HOSPITAL|HOSPADDRESS=1 MAIN ST, CEBU "
                               "CITY|USERNAME=TINA TESTER"
                        << QStringList{};
    // Takes only the date from the operations dialog; the section set there does not show up among
    // the values.
    QTest::newRow("80") << QVariantMap{{"WhatReport", 80}} << "OR"
                        << "TEST/MonthlyMonitoringOfPhilhealthProcessedClaims.rpt"
                        << "Monthly Monitoring Of Philhealth Processed Claims"
                        << "@DATE=03/15/2024" << QStringList{};
    // The dialog is open with 03/15/2024, yet the ReportDate property must win for type 6. The
    // next row passes the same property without the type and expects the dialog's date.
    QTest::newRow("81/6") << QVariantMap{{"WhatReport", 81}, {"ReportType", 6}, {"ReportDate", "03/01/2024"}} << "OR"
                          << "TEST/CensusReport_PhlhealthAdmission_Monthly.rpt"
                          << "Census Report"
                          << "@DATE=03/01/2024" << QStringList{};
    QTest::newRow("81 other") << QVariantMap{{"WhatReport", 81}, {"ReportDate", "03/01/2024"}} << "OR"
                              << "TEST/MonthlyMonitoringOfPhilhealthReceivedClaims.rpt"
                              << "Monthly Monitoring Of Philhealth Received Claims"
                              << "@DATE=03/15/2024" << QStringList{};
    // strYearNumber carries a whole date, which arrives unchanged as @DATE.
    QTest::newRow("82/3") << QVariantMap{{"WhatReport", 82}, {"ReportType", 3}, {"strYearNumber", "06/30/2024"}} << ""
                          << "TEST/CensusReport_PhlhealthAdmission_Yearly.rpt"
                          << "Census Report"
                          << "@DATE=06/30/2024" << QStringList{};
    QTest::newRow("82 other") << with(year, {{"WhatReport", 82}}) << ""
                              << "TEST/PaidUnpaidMonitoring.rpt"
                              << "Monitoring of Paid and Unpaid" << kPeriod << QStringList{};
    // The two date parameters carry bare years here. They are not date-times, so givenValues()
    // prints them as 2023 and 2024.
    QTest::newRow("83/1") << QVariantMap{{"WhatReport", 83}, {"ReportType", 1}, {"Yearfrm", 2023}, {"YearTo", 2024}}
                          << ""
                          << "TEST/ProcessPerformance.rpt"
                          << "Philhealth Process Performance"
                          << "@STARTDATE=2023|@ENDDATE=2024" << QStringList{};
    QTest::newRow("84/2") << QVariantMap{{"WhatReport", 84}, {"ReportType", 2}, {"Yearfrm", 2024}, {"YearTo", 2024}}
                          << ""
                          << "TEST/ProcessPerformance_NewFormat.rpt"
                          << "Philhealth Process Performance - New Format"
                          << "@STARTDATE=2024|@ENDDATE=2024" << QStringList{};
    // Everything the five signature forms share; the loop below adds only the type.
    const QVariantMap csf{{"WhatReport", 85}, {"IdNum", "240001"}, {"UserID", "U1"}, {"SignatoryID", "7"},
                          {"DocCount1", 1},   {"DocCount2", 2},    {"DocCount3", 3}};
    // DocCount1 to DocCount3 arrive twice, as the three DOCPOSITION values and again as the
    // physician, surgeon and anesthesiologist positions.
    const QString csfValues =
        "@IDNUM=240001|@SIGNATORYID=7|@DOCPOSITION1=1|@DOCPOSITION2=2|@DOCPOSITION3=3|@USERID=U1|"
        "@PHYSICIANPOSITION=1|@SURGEONPOSITION=2|@ANESTHESIOLOGISTPOSITION=3";
    const QList<std::tuple<int, const char*, const char*>> csfs{
        {1, "CSFComplete_Blank.rpt", "Claim Signature Form - Blank"},
        {2, "CSFComplete.rpt", "Claim Signature Form - Complete"},
        {3, "CSF_Prt1235Pre-printed.rpt", "Claim Signature Form - Pre-printed Part 1,2,3 and 5"},
        {4, "CSF_ICDRVSPre-printed.rpt", "Claim Signature Form - Pre-printed ICD/RVS"},
        {5, "CSF_CompletePre-printed.rpt", "Claim Signature Form - Pre-printed Complete"}};
    // Makes the rows 85/1 to 85/5. newRow() copies its tag, so the temporary string behind
    // qPrintable() may end with the statement.
    for (const auto& [type, file, caption] : csfs)
        QTest::newRow(qPrintable(QString("85/%1").arg(type)))
            << with(csf, {{"ReportType", type}}) << "" << file << caption << csfValues
            << QStringList{"Medic_InsertDocDumpTable"};
    // Like csf but without a signatory, which fits the shorter list of values expected for these
    // forms.
    const QVariantMap form{{"IdNum", "240001"}, {"UserID", "U1"}, {"DocCount1", 1}, {"DocCount2", 2}, {"DocCount3", 3}};
    const QString formValues =
        "@IDNUM=240001|@USERID=U1|@PHYSICIANPOSITION=1|@SURGEONPOSITION=2|@ANESTHESIOLOGISTPOSITION=3";
    // Report 86 opens page 1 for type 1 and page 2 for types 0 and 7 alike. Some files are shared
    // between numbers under other captions: CourseInTheWard_CF4.rpt is "IV. Course In The Ward" in
    // 87/1 and "Course In The Ward" in 90/3. 90/3 and 90/4 share a caption and differ in file.
    const QList<std::tuple<int, int, const char*, const char*>> forms{
        {86, 1, "ClaimForm4Page1.rpt", "Claim Form 4 - Page 1"},
        {86, 0, "ClaimForm4Page2.rpt", "Claim Form 4 - Page 2"},
        {86, 7, "ClaimForm4Page2.rpt", "Claim Form 4 - Page 2"},
        {87, 1, "CourseInTheWard_CF4.rpt", "IV. Course In The Ward"},
        {87, 2, "DrugsandMeds_CF4.rpt", "V. Drugs and Medicines"},
        {89, 1, "CourseInTheWard.rpt", "Course In The Ward"},
        {90, 1, "ClaimForm4Page1.rpt", "Claim Form 4 - Page 1"},
        {90, 2, "ClaimForm4Page2.rpt", "Claim Form 4 - Page 2"},
        {90, 3, "CourseInTheWard_CF4.rpt", "Course In The Ward"},
        {90, 4, "DrugsandMeds_CF4.rpt", "Course In The Ward"},
        {91, 1, "ClaimForm1ACR_Template.rpt", "Claim Form 1 - Template"},
        {91, 2, "ClaimForm1ACR.rpt", "Claim Form 1 - Complete"}};
    // Makes a row such as "86/1" from each entry. No procedure is expected for any of them.
    for (const auto& [number, type, file, caption] : forms)
        QTest::newRow(qPrintable(QString("%1/%2").arg(number).arg(type)))
            << with(form, {{"WhatReport", number}, {"ReportType", type}}) << "" << file << caption << formValues
            << QStringList{};
    // The four rows of report 88 pass identical properties, so the file depends on the text in the
    // patient-type dialog alone.
    QTest::newRow("88 Inpatient") << with(year, {{"WhatReport", 88}}) << "Inpatient"
                                  << "TEST/PaymentSummaryPFDetailed_Inpatient.rpt"
                                  << "Payment Summary Detailed- Doctors Fee" << kPeriod << QStringList{};
    QTest::newRow("88 Outpatient") << with(year, {{"WhatReport", 88}}) << "Outpatient"
                                   << "TEST/PaymentSummaryPFDetailed_Outpatient.rpt"
                                   << "Payment Summary Detailed- Doctors Fee" << kPeriod << QStringList{};
    // The choice Dialysis leads to the file ending in Hemo, the one case where file name and list
    // text differ.
    QTest::newRow("88 Dialysis") << with(year, {{"WhatReport", 88}}) << "Dialysis"
                                 << "TEST/PaymentSummaryPFDetailed_Hemo.rpt"
                                 << "Payment Summary Detailed- Doctors Fee" << kPeriod << QStringList{};
    QTest::newRow("88 All") << with(year, {{"WhatReport", 88}}) << "All"
                            << "TEST/PaymentSummaryPFDetailed_All.rpt"
                            << "Payment Summary Detailed- Doctors Fee" << kPeriod << QStringList{};
    // The blanks around MedicType are there on purpose: @MEMBERTYPE is expected as a bare 1, so
    // the value has to be trimmed on its way. Agency becomes the TITLE.
    const QVariantMap reg =
        with(year, {{"WhatReport", 92}, {"Agency", "EMPLOYED PRIVATE"}, {"MedicType", " 1 "}, {"ORNumber", "OR-1"}});
    const QString regValues =
        "TITLE=EMPLOYED PRIVATE|@HOSPITALNAME=TEST GENERAL HOSPITAL|@HOSPITALADDRESS=1 MAIN ST, CEBU CITY|" + kPeriod +
        "|@MEMBERTYPE=1|@ORNUMBER=OR-1";
    QTest::newRow("92/1") << with(reg, {{"ReportType", 1}}) << ""
                          << "TEST/PaymentRegisterAll_ALL_OR_ByMembertype.rpt"
                          << "Payment Register" << regValues << QStringList{};
    QTest::newRow("92/2") << with(reg, {{"ReportType", 2}}) << ""
                          << "TEST/PaymentRegisterAll_ALL_OR_WDaterange.rpt"
                          << "Payment Register" << regValues << QStringList{};
    // The three register rows share properties, caption and values, so only the file shows that
    // the type was followed.
    QTest::newRow("92/3") << with(reg, {{"ReportType", 3}}) << ""
                          << "TEST/PaymentRegisterAll_ALL_OR.rpt"
                          << "Payment Register" << regValues << QStringList{};
    // No DocCount values are given, so the three positions arrive as 0. The claim number fills
    // both @STRSEARCH and @IDNUM.
    QTest::newRow("93")
        << QVariantMap{{"WhatReport", 93}, {"ReportType", 1}, {"IdNum", "240001"}} << ""
        << "PatientLogs.rpt"
        << "Patient Logs"
        << "@STRSEARCH=240001|@IDNUM=240001|@PHYSICIANPOSITION=0|@SURGEONPOSITION=0|@ANESTHESIOLOGISTPOSITION=0"
        << QStringList{};
    // Without an IdNum the parameter is still set, to an empty text, and so appears as "@IDNUM=".
    // The caption is the same as that of report 93.
    QTest::newRow("94")
        << QVariantMap{{"WhatReport", 94}, {"StartDate", "03/10/2024"}} << ""
        << "TEST/DailyTransmittalReport.rpt"
        << "Patient Logs"
        << "@STARTDATE=03/10/2024|@IDNUM=|@PHYSICIANPOSITION=0|@SURGEONPOSITION=0|@ANESTHESIOLOGISTPOSITION=0"
        << QStringList{};
    // the claim of the Claim Form 5 screen (CurrentIDNum); the routine's @IDNUM (IdNum) comes last
    QTest::newRow("95")
        << QVariantMap{{"WhatReport", 95}, {"IdNum", "240001"}} << ""
        << "NewClaimForm5.rpt"
        << "Claim Form 5"
        << "@IDNUM=240001|@USERID=U1|@PHYSICIANPOSITION=0|@SURGEONPOSITION=0|@ANESTHESIOLOGISTPOSITION=0"
        << QStringList{"Medic_LoadPHIC_CF5"};
    // Both procedures are expected in this order, patient data before the itemized bill. The claim
    // number goes to @STRIDNUM and @IDNUM, and the user's full name is added although only the
    // user ID is passed.
    QTest::newRow("96")
        << QVariantMap{{"WhatReport", 96}, {"IdNum", "240001"}, {"UserID", "U1"}} << ""
        << "EECL_ER_Itemized.rpt"
        << "EECL Summary Form"
        << "@STRIDNUM=240001|@STRUSERID=U1|@USERNAME=TINA TESTER|@IDNUM=240001|@PHYSICIANPOSITION=0|@SURGEONPOSITION=0|"
           "@ANESTHESIOLOGISTPOSITION=0"
        << QStringList{"Medic_Get_EECL_ERPatientData", "MedicRep_ItemizedBilling_ER"};
}

PHIC_TEST(tst_Catalogue65to96)
#include "tst_Catalogue65to96.moc"
