// The electronic claims screen: the selection of transmittals, the file number and the file itself.
#include "AppSettings.h"
#include "Child.h"
#include "Connection.h"
#include "ElectronicClaimsSettings.h"
#include "Fixture.h"
#include "Globals.h"
#include "ListGrid.h"
#include "Lookup.h"
#include "ScreenHost.h"
#include "Scripted.h"
#include "Setup.h"
#include "TestMain.h"
#include "TransmittalScreens.h"
#include "TransmittalTestSupport.h"
#include "frmXML.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <algorithm>

// The screens' controls, found by their object names.
namespace {
QCheckBox* chkSelectAll(const QObject* w) { return child::of<QCheckBox>(w, "chkSelectAll"); }
QCheckBox* chkShowAll(const QObject* w) { return child::of<QCheckBox>(w, "chkShowAll"); }
ListGrid* grdBatch(const QObject* w) { return child::of<ListGrid>(w, "grdBatch"); }
ListGrid* grdPatient(const QObject* w) { return child::of<ListGrid>(w, "grdPatient"); }
}  // namespace

namespace {

using transmittaltest::clickRow;

// Hour and minute default to midnight, which suits birth dates and other columns where only the
// day matters.
QDateTime at(int y, int m, int d, int h = 0, int min = 0) { return QDateTime(QDate(y, m, d), QTime(h, min)); }

/// A claim of a transmittal: its claim row and its patient.
void transmittedClaim(const QString& key, const QString& hospNum, const QString& transmittal,
                      const QDateTime& transDate, const QString& memberType = QStringLiteral("1")) {
    // Inserts only the claim row. A test that needs the patient's name, stay or charges adds those
    // rows itself under the same IDNum or HospNum.
    fixture::insert("Medicare.tbMedPatient", {{"IDNum", key},
                                              {"HospNum", hospNum},
                                              {"MemberType", memberType},
                                              {"TransmittalNum", transmittal},
                                              {"TransDate", transDate}});
}

// Reads what the screen has stored for one user, which is the selection the file is made from. The
// order is that of text, so "10" comes before "9", unlike the numeric order of the grid.
QStringList staged(const QString& user = QStringLiteral("CLERK")) {
    const db::Recordset rs = db::shared().query(
        "SELECT TransmittalNum FROM Medicare.tbmed_dumpXMLTransmittal WHERE UserID = ? ORDER BY TransmittalNum",
        {user});
    QStringList out;
    for (int i = 0; i < rs.rowCount(); ++i) out << db::Recordset::toText(rs.at(i, 0));
    return out;
}

/// The two claims of transmittal 123 of 03/05/2014: an in-patient claim with two case rates, and an
/// out-patient visit with drugs whose patient's name holds an apostrophe and an "Ñ".
void twoClaims() {
    // Both claims share this moment. The time of day is there on purpose: the screen is opened
    // with the bare date 03/05/2014 and must still find them.
    const QDateTime trans = at(2014, 3, 5, 9, 30);
    // The "&" in the diagnosis has to be escaped in the file, or the XML could not be read back.
    fixture::insert("Medicare.tbMedPatient", {{"IDNum", "1001"},
                                              {"HospNum", "H1"},
                                              {"MemberType", "1"},
                                              {"TrackingNumber", "TRK1001"},
                                              {"TransmittalNum", "123"},
                                              {"TransDate", trans},
                                              {"AdmDiagnosis", "FEVER & COUGH"}});
    // The stay of 1001 is held in tbPatient, while the visit of 2002B further down is held in
    // tbOutPatient; between them the two claims exercise both sources.
    fixture::insert("Patient_Data.tbPatient", {{"IDNum", "1001"},
                                               {"HospNum", "H1"},
                                               {"AdmDate", at(2014, 2, 20, 8, 15)},
                                               {"DcrDate", at(2014, 2, 25, 14, 0)}});
    // The suffix is part of the first name here. The file keeps "PEDRO JR" whole as the patient's
    // first name, while the member's suffix "JR" is also sent by itself.
    fixture::insert("Patient_Data.tbMaster", {{"HospNum", "H1"},
                                              {"LastName", "SANTOS"},
                                              {"FirstName", "PEDRO JR"},
                                              {"MiddleName", "LIM"},
                                              {"BirthDate", at(1980, 7, 4)},
                                              {"Sex", "M"}});
    // Joins the claim to its member, and through employernum to the employer; the claim row itself
    // holds neither number.
    fixture::insert("Medicare.tbMedForm1",
                    {{"IDNum", "1001"}, {"MemberNumber", "01-000000001-1"}, {"employernum", "E1"}});
    fixture::insert("Medicare.tbMedMember", {{"MemberNumber", "01-000000001-1"},
                                             {"Sex", "M"},
                                             {"LastName", "SANTOS"},
                                             {"FirstName", "PEDRO JR"},
                                             {"MiddleName", "LIM"},
                                             {"BirthDate", at(1980, 7, 4)},
                                             {"ZipCode", "1000"},
                                             {"LandlineNo", "5551234"},
                                             {"MobileNo", "09170000001"},
                                             {"EmailAddress", "pedro@example.com"},
                                             {"EmployerNum", "E1"}});
    // The name holds an ampersand, double quotes and angle brackets, the characters that have a
    // meaning in XML. The test reads the name back from the file and expects it unchanged.
    fixture::insert("Medicare.tbMedEmployer", {{"EmployerNum", "E1"}, {"Name", "A & B \"TRADING\" <PH>"}});
    // Two procedure dates in one column, separated by a comma.
    fixture::insert("Medicare.tbMedConfinementInfo", {{"IDNum", "1001"},
                                                      {"PatientDisposition", "I"},
                                                      {"AccomodationType", "P"},
                                                      {"isHemoProcedure", 1},
                                                      {"HemoProcedureDates", "02/21/2014,02/23/2014"}});
    // Amounts are given in centavos: 1500000 is 15,000.00 and 1550000 is 15,500.00, so the two
    // case rates come to 30,500.00. Room and board of 9,000.00 is covered in full, which leaves
    // the patient's part at zero.
    fixture::insert("Medicare.tbMedActual", {{"IDNum", "1001"},
                                             {"PackageID", "1"},
                                             {"PackageIDSecondary", "2"},
                                             {"FirstICDRVS", "J18.9"},
                                             {"SecondICDRVS", "47562"},
                                             {"FirstICDRVSAmount", db::money(Money::fromCentavos(1500000))},
                                             {"SecondICDRVSAmount", db::money(Money::fromCentavos(1550000))},
                                             {"ActualRoomBoard", db::money(Money::fromCentavos(900000))},
                                             {"MedRoomBoard", db::money(Money::fromCentavos(900000))},
                                             {"PatRoomBoard", db::money(Money())}});
    // The package rows are found by the PackageID values of the claim's charges, "1" and "2", and
    // add the case rate code that the claim itself does not hold.
    fixture::insert("Medicare.tbmedpackage_New", {{"PackageID", "1"}, {"Code", "J18.9"}, {"caseratecode", "CR-J189"}});
    fixture::insert("Medicare.tbmedpackage_New", {{"PackageID", "2"}, {"Code", "47562"}, {"caseratecode", "CR-47562"}});
    fixture::insert("Medicare.tbMedDiagnosis",
                    {{"IDNum", "1001"}, {"DiagID", 1}, {"Diagnosis", "PNEUMONIA"}, {"ICDCode", "J18.9"}});
    // The second diagnosis has an operation with its date and side, the first has none. Together
    // they are the two rows that the list test expects for claim 1001.
    fixture::insert("Medicare.tbMedDiagnosis", {{"IDNum", "1001"},
                                                {"DiagID", 2},
                                                {"Diagnosis", "GALLSTONES"},
                                                {"ICDCode", "K80.2"},
                                                {"RVSCode", "47562"},
                                                {"RelatedOperation", "CHOLECYSTECTOMY"},
                                                {"DateOfOperation", "02/22/2014"},
                                                {"Laterality", "N"}});
    // The fee of 5,000.00 is paid in full by the insurer, so the patient's part is zero; the
    // second writer's test adds a doctor with a co-pay beside this one.
    fixture::insert("Medicare.tbMedDoctors", {{"IDNum", "1001"},
                                              {"DocCode", "D1"},
                                              {"DoctorName", "REYES, JOSE SR"},
                                              {"PHICNumber", "1101-0000001-1"},
                                              {"ActualPF", db::money(Money::fromCentavos(500000))},
                                              {"MedicarePF", db::money(Money::fromCentavos(500000))},
                                              {"PatientPF", db::money(Money())},
                                              {"DatePerformed", at(2014, 2, 22)}});

    // Shares the transmittal number and date of 1001, so one tick selects both. The letter in the
    // key makes sure that keys are handled as text.
    fixture::insert("Medicare.tbMedPatient", {{"IDNum", "2002B"},
                                              {"HospNum", "H2"},
                                              {"MemberType", "1"},
                                              {"TrackingNumber", "TRK2002"},
                                              {"TransmittalNum", "123"},
                                              {"TransDate", trans}});
    fixture::insert("Patient_Data.tbOutPatient", {{"IDNum", "2002B"},
                                                  {"HospNum", "H2"},
                                                  {"AdmDate", at(2014, 3, 1, 10, 0)},
                                                  {"DcrDate", at(2014, 3, 1, 16, 45)}});
    // The patient's own member number differs from the one on the claim below, 01-000000009-9, so
    // a mix-up of patient and member would show in the golden file.
    fixture::insert("Patient_Data.tbMaster", {{"HospNum", "H2"},
                                              {"LastName", "O'BRIEN"},
                                              {"FirstName", QString::fromUtf8("NIÑA")},
                                              {"MiddleName", "CRUZ"},
                                              {"BirthDate", at(2010, 1, 9)},
                                              {"Sex", "F"},
                                              {"Own_PHICMemberNumber", "02-000000002-2"}});
    fixture::insert("Medicare.tbMedForm1", {{"IDNum", "2002B"}, {"MemberNumber", "01-000000009-9"}});
    // "JUAN III" gives the suffix "III". The member has no employer, so the file has to carry an
    // empty employer name and not that of the claim before it.
    fixture::insert("Medicare.tbMedMember", {{"MemberNumber", "01-000000009-9"},
                                             {"Sex", "M"},
                                             {"LastName", "O'BRIEN"},
                                             {"FirstName", "JUAN III"},
                                             {"MiddleName", "DIAZ"},
                                             {"BirthDate", at(1975, 12, 1)}});
    fixture::insert("Medicare.tbMedRelationship", {{"IDNum", "2002B"}, {"Relationship", "C"}});
    // A one-letter package code, where the entry screen stores three letters; it has to be read as
    // essential care ticked and the two tests not.
    fixture::insert("Medicare.tbMedConfinementInfo", {{"IDNum", "2002B"},
                                                      {"NewbornCarePackge", "E"},
                                                      {"NCPFilterCardNo", "FC-9"},
                                                      {"ENewbornCareIDON", "1"},
                                                      {"ENewbornCareBCGV", "0"}});
    // The drugs add up: 900.00 charged is 550.00 covered plus 350.00 paid by the patient.
    fixture::insert("Medicare.tbMedActual", {{"IDNum", "2002B"},
                                             {"PackageID", "2"},
                                             {"FirstICDRVS", "90935"},
                                             {"FirstICDRVSAmount", db::money(Money::fromCentavos(260000))},
                                             {"ActualDrug", db::money(Money::fromCentavos(90000))},
                                             {"MedDrug", db::money(Money::fromCentavos(55000))},
                                             {"PatDrug", db::money(Money::fromCentavos(35000))}});
    // Ties the revenue code of the charges below to the pharmacy; the drug list of the claim is
    // made from such charges.
    fixture::insert("Build_File.tbcoRevenueCode",
                    {{"RevenueID", "PH"}, {"ItemName", "PHARMACY"}, {"LocationID", "20"}});
    fixture::insert("Billing.tbBillOPDailyOut", {{"IDNum", "2002B"},
                                                 {"RevenueID", "PH"},
                                                 {"ItemID", "PARA500"},
                                                 {"RefNum", "R1"},
                                                 {"Amount", db::money(Money::fromCentavos(5000))},
                                                 {"Quantity", 10},
                                                 {"TransDate", at(2014, 3, 1, 11, 0)}});
    // Inserted after PARA500, yet the list test expects AMOX250 as the first row, so the order
    // does not follow that of insertion. The quantity of 2.5 checks that fractions survive.
    fixture::insert("Billing.tbBillOPDailyOut", {{"IDNum", "2002B"},
                                                 {"RevenueID", "PH"},
                                                 {"ItemID", "AMOX250"},
                                                 {"RefNum", "R2"},
                                                 {"Amount", db::money(Money::fromCentavos(12000))},
                                                 {"Quantity", 2.5},
                                                 {"TransDate", at(2014, 3, 1, 11, 5)}});
}

// A file that cannot be opened gives empty bytes, so a check such as startsWith() fails by itself
// and the helper needs no error path.
QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

/// A golden file beside this source (the build names it relative to the build folder, the executable's parent).
QString goldenPath(const QString& name) {
    // __FILE__ is the path the compiler was given, which may be absolute or relative. A relative
    // one is resolved from the parent of the executable's folder, so the golden files are found
    // whatever the current directory is.
    QFileInfo source(QStringLiteral(__FILE__));
    if (source.isRelative())
        source = QFileInfo(QCoreApplication::applicationDirPath() + QStringLiteral("/../") + QStringLiteral(__FILE__));
    return source.dir().filePath(QStringLiteral("golden/") + name);
}

/// Compares the bytes with the golden file of that name; with no golden file yet, writes one to be
/// checked and kept, and fails.
void compareWithGolden(const QByteArray& bytes, const QString& name) {
    // QFAIL, QVERIFY and QCOMPARE only return from the function they stand in. When this helper
    // fails, its caller runs on, so callers check QTest::currentTestFailed() before they go
    // further.
    QFile golden(goldenPath(name));
    // The file just written fails the test once on purpose: output that nobody has looked at must
    // not become the reference by itself. The next run compares against it.
    if (!golden.exists()) {
        QFile out(golden.fileName());
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        QFAIL(qPrintable("no golden file: wrote " + golden.fileName() + "; check it and run again"));
    }
    QVERIFY(golden.open(QIODevice::ReadOnly));
    QCOMPARE(bytes, golden.readAll());
}

}  // namespace

class tst_frmXML : public QObject {
    Q_OBJECT
    frmXML* w = nullptr;
    // init() puts a new folder here for each test, and the assignment deletes the old one with its
    // files, so no test finds files of the test before it.
    std::unique_ptr<QTemporaryDir> folder;

    // The date and the type are set before loadScreen(), which lists the transmittals by them. Set
    // afterwards, they would not show until the next load.
    void open(const QString& transDate = QStringLiteral("03/05/2014"), short medicType = 0) {
        w->TransDate = transDate;
        w->MedicType = medicType;
        w->show();
        w->loadScreen();
    }
    // The name the screen is expected to give: number 408213140305123 becomes
    // XML408213140305123.xml in the test's folder.
    QString file(const QString& number) const {
        return folder->filePath(QStringLiteral("XML") + number + QStringLiteral(".xml"));
    }
    // Looks for the number in column 1, starting below the heading. A result of 0 is the heading
    // row and means that the number is not listed.
    int rowOf(const QString& number) const {
        for (int r = 1; r < grdBatch(w)->Rows(); ++r)
            if (grdBatch(w)->TextMatrix(r, 1) == number) return r;
        return 0;
    }
    // Entry 0 belongs to grid row 1, as the heading has no tick. Compared as a whole list, it also
    // checks the number of rows.
    QList<bool> ticks() const {
        QList<bool> out;
        for (int r = 1; r < grdBatch(w)->Rows(); ++r) out << w->isTicked(r);
        return out;
    }

private slots:
    void init() {
        fixture::resetProgram();
        transmittal::registerScreens();
        fixture::hospital();
        fixture::employee("CLERK", "pw");
        fixture::login("CLERK", "pw");
        // The output folder and the other settings are in place before a test makes a file, and
        // the folder is a temporary one, so runs do not touch a workstation's real claims files.
        folder = std::make_unique<QTemporaryDir>();
        appSettings().setValue("eclaims/outputFolder", folder->path());
        appSettings().setValue("eclaims/userName", "HOSP-USER");
        appSettings().setValue("eclaims/hospitalEmail", "claims@hospital.example");
        appSettings().setValue("eclaims/mailingAddress", "1 RIZAL ST., QUEZON CITY");
        appSettings().setValue("eclaims/documentUrl", "http://www.philhealth.gov.ph");
        // Stored through its own function and not written as a plain setting like those above. The
        // "&" makes it a value that must be escaped in the file.
        QVERIFY(eclaims::setUserPassword("s3cr&t"));
        w = static_cast<frmXML*>(ui::screens().screen("frmXML"));
    }
    void cleanup() {
        // theDemoHospitalFilesUnderItsOwnCode() sets the pointer to null because its window is
        // gone, hence the check.
        if (w) w->hide();
    }

    // The file of the two claims matches the golden file byte for byte, and reads back as XML with the
    // values of the claims.
    void theFileOfTwoClaimsIsTheGoldenFile() {
        twoClaims();
        // a claim of transmittal 123 of another year is not in the file
        transmittedClaim("0999", "H1", "123", at(2013, 3, 5, 9, 0));
        open();
        chkSelectAll(w)->click();
        // dates and times are written the same whatever the workstation's language
        const QLocale workstation;
        // In this locale Qt may write numbers and dates with other digits and names. A date
        // formatted through the default locale would therefore differ from the golden file.
        QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
        const bool generated = w->GenerateXmlFile();
        // Put back before the result is checked: a failing QVERIFY returns at once and would leave
        // the Arabic locale set for the tests that follow.
        QLocale::setDefault(workstation);
        QVERIFY(generated);
        // The number is made of the hospital code 408213, the date 03/05/2014 as 140305 and the
        // transmittal number 123.
        QCOMPARE(w->XMLNum, QString("408213140305123"));
        // The trailing spaces are part of the message; trimming them on either side breaks the
        // comparison.
        QCOMPARE(scripted::recorder().texts(), QStringList{"Record Saved !!!     "});
        QCOMPARE(scripted::recorder().shown.first().icon, ui::Icon::Information);
        QCOMPARE(scripted::recorder().shown.first().title, QString("Transmittal Report"));

        QFile written(file("408213140305123"));
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray bytes = written.readAll();
        // Keeps only the bits that let the group or others read or write, and expects none of
        // them: the file holds patients' data and the password, so it is for its owner alone.
        QCOMPARE(written.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup |
                                          QFileDevice::WriteOther),
                 QFileDevice::Permissions());
        compareWithGolden(bytes, "XML408213140305123.xml");
        // The golden comparison returns only from its helper, so without this line the test would
        // go on with bytes already known to be wrong.
        if (QTest::currentTestFailed()) return;

        // well-formed as a standard reader takes a file without a declaration (UTF-8), and the values
        // read back as the claims hold them
        QVERIFY(std::all_of(bytes.cbegin(), bytes.cend(), [](char b) { return uchar(b) < 0x80; }));
        // The bytes are plain ASCII, so the file reads the same in any encoding that extends
        // ASCII; "Ñ" is written by its code point, 209, instead.
        QVERIFY(bytes.contains("pPatientFirstName='NI&#209;A'"));
        // A second, independent check. The golden file shows that the bytes did not change, while
        // a standard reader shows that they mean what the claims hold.
        QXmlStreamReader xml(bytes);
        QStringList claims, patients, employers, members;
        QString totalClaims, password;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) continue;
            const auto a = xml.attributes();
            if (xml.name() == QLatin1String("eCLAIMS")) password = a.value("pUserPassword").toString();
            if (xml.name() == QLatin1String("eTRANSMITTAL")) totalClaims = a.value("pTotalClaims").toString();
            if (xml.name() == QLatin1String("CLAIM")) claims << a.value("pClaimNumber").toString();
            // Patient, employer and member are all attributes of the same element, so the three
            // lists stay in step: entry 0 of each belongs to claim 1001 and entry 1 to 2002B.
            if (xml.name() == QLatin1String("CF1")) {
                patients << a.value("pPatientLastName").toString() + "," + a.value("pPatientFirstName").toString();
                employers << a.value("pEmployerName").toString();
                members << a.value("pMemberSuffix").toString();
            }
        }
        // The loop also ends at the first syntax error, so this has to be checked before the lists
        // are trusted to be complete.
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(claims, QStringList({"1001", "2002B"}));
        QCOMPARE(totalClaims, QString("2"));
        QCOMPARE(password, QString("s3cr&t"));
        QCOMPARE(patients, QStringList({"SANTOS,PEDRO JR", QString::fromUtf8("O'BRIEN,NIÑA")}));
        // The escaped name comes back in its original form, and the claim without an employer
        // gives an empty text, not a missing entry.
        QCOMPARE(employers, QStringList({"A & B \"TRADING\" <PH>", ""}));
        QCOMPARE(members, QStringList({"JR", "III"}));
    }

    // The lists of one claim, or of several at once (each row led by its claim's key).
    void theListsOfOneClaimOrOfMany() {
        twoClaims();
        // With a single key, the second argument chooses the list; "1" gives the diagnoses, of
        // which 1001 has two.
        const db::Recordset one = db::shared().call("MEDICARE..MedicRep_PatientXML_Multiple", {"1001", "1"});
        QCOMPARE(one.rowCount(), 2);
        QCOMPARE(one.at(1, "ICDCode").toString(), QString("K80.2"));
        // With a list of keys the rows of all of them come from one call. Only 2002B has drug
        // charges, so it supplies both rows; 1001 and the unknown key "NONE" add nothing and raise
        // no error.
        const db::Recordset many =
            db::shared().call("MEDICARE..MedicRep_PatientXML_Multiple", {QStringList{"2002B", "1001", "NONE"}, "6"});
        QCOMPARE(many.rowCount(), 2);
        QCOMPARE(many.at(0, "PxID").toString(), QString("2002B"));
        QCOMPARE(many.at(0, "DrugCode").toString(), QString("AMOX250"));
        // A claim without rows for a list gives an empty recordset and not an error.
        QCOMPARE(db::shared().call("MEDICARE..MedicRep_PatientXML_Multiple", {"1001", "5"}).rowCount(), 0);
    }

    // Newborn care as the entry screen's three boxes stored it: one letter a box, the first of each
    // pair for a ticked box ("E"/"A", "N"/"B", "H"/"C"); only a ticked box is sent as given, and a
    // claim without essential newborn care has no newborn-care element in the file.
    void newbornCareFollowsTheTickedBoxes_data() {
        // A QVariant and not a QString, so that the last case can store a database null.
        QTest::addColumn<QVariant>("package");
        QTest::addColumn<QString>("essential");
        QTest::addColumn<QString>("hearing");
        QTest::addColumn<QString>("screening");
        // The unticked values differ: essential care is sent as an empty text, while the two tests
        // are sent as "N".
        QTest::newRow("no box ticked") << QVariant("ABC") << ""
                                       << "N"
                                       << "N";
        QTest::newRow("all three") << QVariant("ENH") << "Y"
                                   << "Y"
                                   << "Y";
        QTest::newRow("essential care alone") << QVariant("EBC") << "Y"
                                              << "N"
                                              << "N";
        // The letters stand in another order than the columns here: the second letter is the
        // screening test and the third the hearing test.
        QTest::newRow("the two tests") << QVariant("ANH") << ""
                                       << "Y"
                                       << "Y";
        // In "ANC" only the middle letter is that of a ticked box, and it turns the screening test
        // to "Y" while the hearing test stays "N".
        QTest::newRow("the screening test alone") << QVariant("ANC") << ""
                                                  << "N"
                                                  << "Y";
        QTest::newRow("the single letter E") << QVariant("E") << "Y"
                                             << "N"
                                             << "N";
        // With a single letter its place says nothing: "H" comes first here and still means the
        // hearing test. The code is therefore read by letter, not by position.
        QTest::newRow("the single letter H") << QVariant("H") << ""
                                             << "Y"
                                             << "N";
        QTest::newRow("no code") << QVariant() << ""
                                 << "N"
                                 << "N";
    }
    void newbornCareFollowsTheTickedBoxes() {
        QFETCH(QVariant, package);
        QFETCH(QString, essential);
        QFETCH(QString, hearing);
        QFETCH(QString, screening);
        // a man of 51, or a newborn: the boxes alone decide
        transmittedClaim("6006", "H6", "31", at(2014, 3, 5, 9, 0));
        fixture::insert("Patient_Data.tbMaster", {{"HospNum", "H6"},
                                                  {"LastName", "REYES"},
                                                  {"FirstName", "ANDRES"},
                                                  {"Sex", "M"},
                                                  {"BirthDate", at(1963, 1, 2)}});
        fixture::insert("Medicare.tbMedConfinementInfo",
                        {{"IDNum", "6006"}, {"NewbornCarePackge", package}, {"NCPFilterCardNo", "FC-1"}});
        // Takes the date as text and gives one row for each claim of that date. The claim was
        // transmitted at 09:00, so the time must not keep it out.
        const db::Recordset rows = db::shared().call("MEDICARE..MedicRep_PatientXML_ALL", {"03/05/2014"});
        QCOMPARE(rows.rowCount(), 1);
        QCOMPARE(rows.text("EssentialNewbornCare"), essential);
        QCOMPARE(rows.text("NewbornHearingScreeningTest"), hearing);
        QCOMPARE(rows.text("NewbornScreeningTest"), screening);
        // The rows alone are enough here: the lists and the heading values are left empty, as only
        // the presence of the newborn-care element is of interest.
        const QString text = eclaims::write(rows, eclaims::listsOf({}), {});
        // The element depends on essential care alone. For "ANH" both tests are "Y" and the
        // element is still left out.
        QCOMPARE(text.contains("<NCP "), !essential.isEmpty());
    }

    // The second writer: every claim of the date, each with the newborn-care element twice; the file
    // matches its golden file byte for byte.
    void theSecondWriterTakesEveryClaimOfTheDate() {
        twoClaims();
        // the in-patient claim has a second doctor (named by the doctor master, with a co-pay) and a
        // diagnosis without codes; 5005 is an emergency visit whose patient died, with its admission
        // diagnosis from the history, its times at midnight and noon and no charges; 3003 has nothing but its claim row
        fixture::insert("Build_File.tbcoDoctor",
                        {{"DoctorID", "D2"}, {"DoctorName", "DELA CRUZ, MARIA"}, {"PhilHealthNum", "1101-0000002-2"}});
        // Has no DoctorName, which sends the writer to the doctor master. The fee of 3,000.00 is
        // split into 2,000.00 covered and 1,000.00 from the patient.
        fixture::insert("Medicare.tbMedDoctors", {{"IDNum", "1001"},
                                                  {"DocCode", "D2"},
                                                  {"OrderNum", 2},
                                                  {"PHICNumber", "OLD-2"},
                                                  {"ActualPF", db::money(Money::fromCentavos(300000))},
                                                  {"MedicarePF", db::money(Money::fromCentavos(200000))},
                                                  {"PatientPF", db::money(Money::fromCentavos(100000))},
                                                  {"DatePerformed", at(2014, 2, 23)}});
        fixture::insert("Medicare.tbMedDiagnosis", {{"IDNum", "1001"}, {"DiagID", 3}, {"Diagnosis", "ANEMIA"}});
        // Here the claim row itself carries the member number and there is no tbMedForm1 row,
        // unlike the two claims of twoClaims().
        fixture::insert("Medicare.tbMedPatient", {{"IDNum", "5005"},
                                                  {"HospNum", "H5"},
                                                  {"MemberType", "3"},
                                                  {"MemberNumber", "03-000000005-5"},
                                                  {"TransmittalNum", "9"},
                                                  {"TransDate", at(2014, 3, 5, 17, 0)}});
        // 00:05 and 12:30 are the hours at which a twelve-hour clock is easiest to get wrong: they
        // are 12:05 AM and 12:30 PM.
        fixture::insert("Patient_Data.tbPatient", {{"IDNum", "5005"},
                                                   {"HospNum", "H5"},
                                                   {"AdmDate", at(2014, 3, 2, 0, 5)},
                                                   {"DcrDate", at(2014, 3, 3, 12, 30)}});
        // The claim row of 5005 has no AdmDiagnosis, so this one has to be used.
        fixture::insert("Patient_Data.tbPatientHistory", {{"IDNum", "5005"}, {"AdmDiagnosis", "CHEST PAIN"}});
        fixture::insert("Patient_Data.tbMaster",
                        {{"HospNum", "H5"}, {"LastName", "GARCIA"}, {"FirstName", "LUIS"}, {"Sex", "M"}});
        fixture::insert("Medicare.tbMedMember",
                        {{"MemberNumber", "03-000000005-5"}, {"LastName", "GARCIA"}, {"FirstName", "LUIS"}});
        // The flag says no chemotherapy although a date is stored, so flag and date disagree; the
        // golden file fixes how the writer deals with that.
        fixture::insert("Medicare.tbMedConfinementInfo", {{"IDNum", "5005"},
                                                          {"PatientDisposition", "E"},
                                                          {"isPatientReferred", 1},
                                                          {"pReferredIHCPAccreCode", "H-77"},
                                                          {"isChemoProcedure", 0},
                                                          {"ChemoProcedureDates", "03/02/2014"},
                                                          {"MCPPackageFirst", at(2013, 11, 4)}});
        fixture::insert("Medicare.tbMedActual", {{"IDNum", "5005"}, {"PatientType", "2"}});
        fixture::insert(
            "Medicare.tbMedDiagnosis",
            {{"IDNum", "5005"}, {"DiagID", 1}, {"Diagnosis", "MYOCARDIAL INFARCTION"}, {"ICDCode", "I21.9"}});
        fixture::insert("Medicare.tbMedDoctors", {{"IDNum", "5005"}, {"DocCode", "D3"}, {"DoctorName", "LIM"}});
        fixture::insert("Billing.tbBillDailyBill", {{"IDNum", "5005"},
                                                    {"RevenueID", "PH"},
                                                    {"ItemID", "ASA80"},
                                                    {"RefNum", "R9"},
                                                    {"Amount", db::money(Money::fromCentavos(800))},
                                                    {"Quantity", 1}});
        // Of another member type and without a patient, stay or member row. It must still be in
        // the file, as this writer takes the date's claims of every type.
        transmittedClaim("3003", "H3", "7", at(2014, 3, 5, 15, 0), "2");
        // Transmitted one day later, so it has to stay out; the check on "4004" below relies on
        // that key appearing nowhere else.
        transmittedClaim("4004", "H4", "124", at(2014, 3, 6, 9, 0));
        open();
        // No row was ticked: this writer goes by the date of the screen and not by the selection.
        QVERIFY(w->WriteXmlAll());
        // 408213, then 140305, then 7, the lowest of the date's transmittal numbers 7, 9 and 123.
        QFile written(file("4082131403057"));
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray bytes = written.readAll();
        compareWithGolden(bytes, "XML4082131403057.xml");
        if (QTest::currentTestFailed()) return;
        const QString text = QString::fromLatin1(bytes);
        // The claims are 1001, 2002B, 5005 and 3003.
        QCOMPARE(text.count("<CLAIM "), 4);
        // Claim 3003 comes first, as its transmittal 7 is the lowest, and lines end in CR LF. The
        // file is compared by bytes, so an editor that changes line endings in the golden file
        // breaks the test.
        QVERIFY(text.contains(
            "<eTRANSMITTAL pHospitalTransmittalNo='4082131403057' pTotalClaims='4'>\r\n<CLAIM pClaimNumber='3003'"));
        // The two newborn-care elements of a claim differ in the name of their first attribute,
        // with and without the leading "p". Each form is counted once for each of the four claims.
        QCOMPARE(text.count("<NCP pEssentialNewbornCare='"), 4);
        QCOMPARE(text.count("<NCP EssentialNewbornCare='"), 4);
        // A claim without essential care still gets the element, with an empty value. The first
        // writer leaves it out in that case.
        QVERIFY(text.contains("<NCP pEssentialNewbornCare='' pNewbornHearingScreeningTest='N'"));
        QVERIFY(!text.contains("4004"));
        QXmlStreamReader xml(bytes);
        while (!xml.atEnd()) xml.readNext();
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    }

    void generateWithNothingSelectedIsRefused() {
        twoClaims();
        open();
        QVERIFY(!w->GenerateXmlFile());
        QCOMPARE(scripted::recorder().texts(), QStringList({"Please select a transmittal number."}));
        // Refused before anything is written: the folder has no file, not even an empty one.
        QCOMPARE(QDir(folder->path()).entryList(QDir::Files), QStringList());
    }

    // The number: the hospital code, the date and the first staged transmittal by number; "1" when
    // that transmittal's claims carry another date.
    void theFileNumber_data() {
        QTest::addColumn<QStringList>("ticked");
        QTest::addColumn<QString>("number");
        QTest::newRow("one transmittal") << QStringList{"123"} << "408213140305123";
        // Numeric order puts 9 before 123, though as text "123" would come first. The order of the
        // clicks does not matter either, as 123 is ticked first.
        QTest::newRow("the lowest number first") << QStringList{"123", "9"} << "4082131403059";
        // 55 is the lowest of the two and its claims are moved to 03/06/2014 below, so the number
        // falls back to "1"; 123 is not tried in its place.
        QTest::newRow("claims of another date") << QStringList{"55", "123"} << "1";
    }
    void theFileNumber() {
        QFETCH(QStringList, ticked);
        QFETCH(QString, number);
        transmittedClaim("1001", "H1", "123", at(2014, 3, 5, 9, 0));
        transmittedClaim("1002", "H1", "9", at(2014, 3, 5, 9, 0));
        transmittedClaim("1003", "H1", "55", at(2014, 3, 5, 9, 0));
        open();
        // Each click ticks a row and stages its number, and the staged numbers are what the file
        // number is made from. The row is looked up because the grid sorts the transmittals
        // itself.
        for (const QString& t : ticked) clickRow(grdBatch(w), rowOf(t));
        // the claims of 55 were moved to another day after the list was shown
        db::shared().execute("UPDATE Medicare.tbMedPatient SET TransDate = ? WHERE TransmittalNum = '55'",
                             {at(2014, 3, 6)});
        QCOMPARE(w->LoadXmlNumberAll(), number);
        // A hospital code in the settings takes the place of the hospital's own.
        appSettings().setValue("eclaims/hospitalCode", "123456");
        // mid(6) drops the six digits of the old code: "408213140305123" leaves "140305123", and
        // the new number is "123456140305123". The bare "1" holds no code, so that case is
        // skipped.
        if (number != "1") QCOMPARE(w->LoadXmlNumberAll(), "123456" + number.mid(6));
    }

    // Ticks and staged rows after each action of the screen.
    void theSelection() {
        // The claims cover the cases of the grid: two of them share number 9, 77 belongs to
        // another member type, 1005 has no number, and 88 is of the day before.
        transmittedClaim("1001", "H1", "10", at(2014, 3, 5, 9, 0));
        transmittedClaim("1002", "H1", "9", at(2014, 3, 5, 11, 0));
        transmittedClaim("1003", "H1", "9", at(2014, 3, 5, 11, 0));
        transmittedClaim("1004", "H1", "77", at(2014, 3, 5, 11, 0), "2");
        transmittedClaim("1005", "H1", "", at(2014, 3, 5, 11, 0), "2");
        transmittedClaim("1006", "H1", "88", at(2014, 3, 4, 11, 0));
        // One selection left over from an earlier visit of the same user, and one of another user.
        // Loading must remove the first and leave the second.
        fixture::insert("Medicare.tbmed_dumpXMLTransmittal", {{"TransmittalNum", "OLD"}, {"UserID", "CLERK"}});
        fixture::insert("Medicare.tbmed_dumpXMLTransmittal", {{"TransmittalNum", "5"}, {"UserID", "OTHER"}});

        // load: the member type's numbers in order, none ticked, the user's old selection gone
        open();
        // One row for each number, not for each claim: three claims of type 1 give the rows 9 and
        // 10.
        QCOMPARE(grdBatch(w)->Rows() - 1, 2);
        QCOMPARE(grdBatch(w)->TextMatrix(1, 1), QString("9"));
        QCOMPARE(grdBatch(w)->TextMatrix(2, 1), QString("10"));
        // The first row is current after loading, so its two claims already show although nothing
        // is ticked.
        QCOMPARE(w->TransmittalNum, QString("9"));
        QCOMPARE(grdPatient(w)->Rows() - 1, 2);
        QCOMPARE(ticks(), QList<bool>({false, false}));
        QCOMPARE(staged(), QStringList());
        QCOMPARE(staged("OTHER"), QStringList({"5"}));

        // a click ticks and stages, and shows the transmittal's claims
        clickRow(grdBatch(w), 2);
        // Row 2 holds number 10; the tick and the staged row must agree, as the file is made from
        // the staged rows and not from the grid.
        QCOMPARE(ticks(), QList<bool>({false, true}));
        QCOMPARE(staged(), QStringList({"10"}));
        QCOMPARE(w->TransmittalNum, QString("10"));
        QCOMPARE(grdPatient(w)->Rows() - 1, 1);
        QCOMPARE(grdPatient(w)->TextMatrix(1, 0), QString("1001"));

        // Select All ticks every row and stages the date's numbers of the type, once each
        chkSelectAll(w)->click();
        QCOMPARE(ticks(), QList<bool>({true, true}));
        // Number 9 has two claims and is staged once. Here "10" stands before "9" because staged()
        // sorts as text.
        QCOMPARE(staged(), QStringList({"10", "9"}));

        // a click on a ticked row unticks it and removes its number
        clickRow(grdBatch(w), 1);
        // Unticking one row removes only its number; the other one stays staged.
        QCOMPARE(ticks(), QList<bool>({false, true}));
        QCOMPARE(staged(), QStringList({"10"}));

        // unticking Select All clears every tick and the whole selection
        chkSelectAll(w)->click();
        QCOMPARE(ticks(), QList<bool>({false, false}));
        QCOMPARE(staged(), QStringList());

        // Show All: every member type of the date, a claim without a number as an empty row
        clickRow(grdBatch(w), 1);
        chkShowAll(w)->click();
        // The rows are the empty number, 9, 10 and 77. The claims of 03/04/2014 stay out, as Show
        // All widens the member type and not the date.
        QCOMPARE(grdBatch(w)->Rows() - 1, 4);
        QCOMPARE(grdBatch(w)->TextMatrix(1, 1), QString(""));
        QCOMPARE(staged(), QStringList());
        chkSelectAll(w)->click();
        QCOMPARE(ticks(), QList<bool>({true, true, true, true}));
        // The claim without a number is staged as an empty text, so it can be selected like the
        // others.
        QCOMPARE(staged(), QStringList({"", "10", "77", "9"}));

        // leaving Show All lists the type again and clears the selection
        chkShowAll(w)->click();
        QCOMPARE(grdBatch(w)->Rows() - 1, 2);
        QCOMPARE(ticks(), QList<bool>({false, false}));
        // The box is unticked along with the rows; left ticked, the next click on it would clear
        // the selection instead of selecting all.
        QVERIFY(!chkSelectAll(w)->isChecked());
        QCOMPARE(staged(), QStringList());
        // The other user's selection has come through every step above untouched.
        QCOMPARE(staged("OTHER"), QStringList({"5"}));
    }

    // The Transmittal Report opens the screen with the list position of its member type and its date.
    void theOpenerSetsTheTypeAndTheDate() {
        transmittedClaim("1001", "H1", "10", at(2014, 3, 5, 9, 0));
        transmittedClaim("1004", "H1", "77", at(2014, 3, 5, 11, 0), "2");
        QStringList listed;
        // The script runs while the window is open, so the rows are gathered there and compared
        // after open() has returned.
        ui::screens().script("frmXML", [&listed](QWidget* s) {
            auto* x = static_cast<frmXML*>(s);
            for (int r = 1; r < grdBatch(x)->Rows(); ++r) listed << grdBatch(x)->TextMatrix(r, 1);
        });
        // MedicType is a position counted from 0, while member types are counted from 1: position
        // 1 lists type "2" and so number 77, as position 0 lists type "1" in the other tests.
        ui::screens().open("frmXML", {{"MedicType", 1}, {"TransDate", "03/05/2014"}});
        QCOMPARE(listed, QStringList({"77"}));
    }

    void aDateWithoutTransmittalsShowsOneEmptyRow() {
        open("01/02/2015");
        // The heading and one empty row, in both grids: an empty list is shown as a blank line and
        // not as a grid without rows.
        QCOMPARE(grdBatch(w)->Rows(), 2);
        QCOMPARE(grdBatch(w)->TextMatrix(1, 1), QString());
        QCOMPARE(grdPatient(w)->Rows(), 2);
    }

    // A transmittal number that holds a path names no file outside the folder.
    void aNumberThatHoldsAPathIsRefused() {
        transmittedClaim("1001", "H1", "../../1", at(2014, 3, 5, 9, 0));
        open();
        // The number is listed and can be ticked like any other; it is refused only when it is to
        // become part of a file name.
        clickRow(grdBatch(w), rowOf("../../1"));
        QVERIFY(!w->GenerateXmlFile());
        // The message shows the complete number, code and date included, so the user can see which
        // transmittal has to be corrected.
        QCOMPARE(scripted::recorder().texts(),
                 QStringList({"The electronic transmittal number 408213140305../../1 cannot name a file."}));
        // Folders are listed as well as files, since a path inside the name could also have led to
        // new folders.
        QCOMPARE(QDir(folder->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }

    // A file that cannot be written says so and leaves nothing behind; success is not claimed. A file
    // written replaces an older one of the same name.
    void aFailedWriteLeavesNothing() {
        twoClaims();
        open();
        clickRow(grdBatch(w), rowOf("123"));
        const QString path = file("408213140305123");
        // A folder of that name makes the write fail for any user, which taking away permissions
        // would not do for an administrator.
        QVERIFY(QDir().mkpath(path));  // the name is taken by a folder
        QVERIFY(!w->GenerateXmlFile());
        QCOMPARE(scripted::recorder().shown.size(), 1);
        // Only the beginning of the message is compared; exactly one message was shown, so the
        // "Record Saved" text did not follow it.
        QVERIFY(scripted::recorder().shown.first().text.startsWith("The electronic claims file "));
        // Hidden entries are listed too, so a temporary file left behind by the failed write would
        // be seen. The one entry is the folder the test made itself.
        QCOMPARE(QDir(folder->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList({"XML408213140305123.xml"}));

        // Clears the name again, so the second half of the test can put an ordinary older file in
        // its place.
        QVERIFY(QDir(path).removeRecursively());
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("older file");
        // Closed so that the old text is on disk before the new file replaces it.
        old.close();
        scripted::recorder().clear();
        QVERIFY(w->GenerateXmlFile());
        // The file begins with the new content, so the old text was replaced and not added to.
        QVERIFY(contents(path).startsWith("<eCLAIMS pUserName='HOSP-USER'"));
        QCOMPARE(QDir(folder->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList({"XML408213140305123.xml"}));
    }

    // Without a folder set, the file goes to the user's data folder, never into the program's folder.
    void theFileGoesToTheUsersDataFolderUnlessSet() {
        // Qt then answers with test locations instead of the user's real data folder, so the run
        // leaves the clerk's own files alone.
        QStandardPaths::setTestModeEnabled(true);
        const QTemporaryDir program;
        // The program's folder is an empty one of the test's own, so that a file written there by
        // mistake is certain to be noticed.
        g().AppPath = program.path();
        // init() has set an output folder for every test; it has to go for the fallback to be
        // used.
        appSettings().remove("eclaims/outputFolder");
        twoClaims();
        // Modeless, so that open() returns with the window still showing and the controls can be
        // pressed.
        auto* x = static_cast<frmXML*>(ui::screens().open(
            "frmXML", {{"MedicType", short(0)}, {"TransDate", "03/05/2014"}}, ui::Modality::Modeless));
        QVERIFY(x);
        chkSelectAll(x)->click();
        child::press(x, "cmdGenerateXML");
        const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        const QString path = QDir(data).filePath("XML408213140305123.xml");
        // If the file is missing, the messages the screen gave are printed with the failure.
        QVERIFY2(QFile::exists(path), qPrintable(scripted::recorder().texts().join('\n')));
        QVERIFY(QDir(program.path()).entryList(QDir::Files).isEmpty());
        // This file lies outside the temporary folder, so nothing else removes it.
        QFile::remove(path);
        x->hide();
    }

    // The demo hospital files its electronic claims under its own code with the insurer.
    void theDemoHospitalFilesUnderItsOwnCode() {
        // With the pointer null, cleanup() does not reach for a window that no longer exists.
        w = nullptr;  // the program is set up anew: the window of init() goes
        fixture::resetProgram();
        transmittal::registerScreens();
        // Fills the tables with the demo hospital and its claims in place of the hospital fixture
        // of init().
        database::loadDemoData(db::shared());
        fixture::employee("CLERK", "pw");
        fixture::login("CLERK", "pw");
        // The output folder is set again after the reset, so the file lands in the test's folder.
        appSettings().setValue("eclaims/outputFolder", folder->path());
        auto* x = static_cast<frmXML*>(ui::screens().open(
            "frmXML", {{"MedicType", short(0)}, {"TransDate", "09/15/2026"}}, ui::Modality::Modeless));
        QVERIFY(x);
        chkSelectAll(x)->click();
        child::press(x, "cmdGenerateXML");
        // 300123 is the hospital's code with the insurer and 260915 the date 09/15/2026. Only this
        // beginning is checked, so the demo data may change its transmittal numbers without
        // breaking the test.
        QVERIFY2(x->XMLNum.startsWith("300123260915"), qPrintable(x->XMLNum));
        QVERIFY(QFile::exists(file(x->XMLNum)));
        x->hide();
    }
};

// As the class is declared in this .cpp file, its moc output is included below, once the class is
// complete.
PHIC_TEST(tst_frmXML)
#include "tst_frmXML.moc"
