// Reports 2 to 24 of the viewer: the file each number and variant opens, its caption, its database,
// the values its parameter fields get and the procedures it runs; every definition file lays out.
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
#include "ScreenHost.h"
#include "Scripted.h"
#include "TestMain.h"
#include "frmView.h"

#include <QDir>
#include <QRegularExpression>
#include <QTest>

using namespace printingfixture;
using namespace cataloguefixture;

namespace {

/// The footnote dialog of the statement of account, as the tests script it.
class FooterStandIn : public ui::Screen {
    Q_OBJECT
    Q_PROPERTY(QString IdNum MEMBER IdNum)
    Q_PROPERTY(QString Footer MEMBER Footer)
public:
    QString IdNum, Footer;
    // Loading fills in the text at once, as if the user had typed it. The same sentence is
    // expected twice below, in the printed statement and in the FOOTER value of report 21, so a
    // change here has to be made in all three places.
    void loadScreen() override { Footer = QStringLiteral("Please settle your balance at the cashier. Thank you."); }
};

}  // namespace

// Most of the tests open the real viewer on a property map and then check what it opened, gave to
// the report or printed. QTest calls init() and cleanup() around each test function and each data
// row, so a row may change globals and tables freely. The names of the folders under Reports/ are
// put back by the tests that change them.
class tst_Catalogue : public QObject {
    Q_OBJECT
private slots:
    // start() has to come first because it resets the program. The procedure recording, the
    // footnote dialog and the catalogue's claims are then set up on that clean state.
    void init() {
        start();
        recordReportProcedures();
        // Report 21 asks for its footnote through a screen of this name, so the registered factory
        // lets the report run without a user. The lambda captures nothing and therefore cannot
        // outlive anything it depends on.
        ui::screens().registerScreen("frmMedSOAFooter", [] { return new FooterStandIn; });
        catalogueClaims();
    }
    // Takes the name out of the registry again, as init() registers it anew for the next function
    // or row.
    void cleanup() { ui::screens().unregisterScreen("frmMedSOAFooter"); }

    // Opens the definitions directly with Report::open rather than through the viewer, so a file
    // is covered even if no report number in the table below leads to it.
    void everyDefinitionFileLaysOutFromTheFixture() {
        // each file of Reports/ and of the demo client folder, its fields given the fixture's keys
        g().PrintRTH = true;
        QStringList files;
        // entryList() is not recursive and answers bare file names. The client folder TEST is
        // therefore listed on its own, and both lists are turned into full paths before they are
        // opened.
        const QDir dir(home() + "/Reports");
        for (const QString& f : dir.entryList({"*.rpt"}, QDir::Files)) files << dir.filePath(f);
        for (const QString& f : QDir(dir.filePath("TEST")).entryList({"*.rpt"}, QDir::Files))
            files << dir.filePath("TEST/" + f);
        // Without a lower limit an empty or wrong folder would give the loop nothing to do and the
        // test would pass. A minimum rather than an exact count lets definitions be added without
        // touching this line.
        QVERIFY(files.size() >= 60);
        // The keys are in upper case because the lookup trims and upper-cases each field's name
        // first. The same value stands under several spellings since the definitions name their
        // parameters differently, for instance @STRIDNUM, IDNUM and ADMNUMBER for claim 240001.
        const QHash<QString, QVariant> keys{{"@STRIDNUM", "240001"},  {"IDNUM", "240001"},  {"@IDNUM", "240001"},
                                            {"ADMNUMBER", "240001"},  {"USERID", "U1"},     {"@USERID", "U1"},
                                            {"@STRUSERID", "U1"},     {"@INTYEAR", 2024},   {"@ORNUMBER", "OR-1"},
                                            {"@ACCOUNTNUM", "ACC-1"}, {"@HOSPNUM", "H-77"}, {"REPORTTYPE", "4"}};
        for (const QString& path : files) {
            const std::unique_ptr<report::Report> r = report::Report::open(path);
            for (report::ParameterField* f : r->parameterFields()) {
                const QString key = f->name().trimmed().toUpper();
                // A field in the table gets its key. Any other date field gets an end of the year
                // 2024: @ENDDATE contains END and becomes 12/31/2024, while @STARTDATE becomes
                // 01/01/2024. What remains is left without a value, so the layout must also cope
                // with parameters nobody filled.
                if (keys.contains(key))
                    f->addCurrentValue(keys.value(key));
                else if (f->type() == report::ValueType::Date)
                    f->addCurrentValue(key.contains("END") ? "12/31/2024" : "01/01/2024");
            }
            // A set report date keeps the layout independent of the day the test runs.
            r->setReportDate(QDate(2024, 3, 15));
            try {
                // QVERIFY2 returns from the test function when it fails, so the first file without
                // any line ends the run. Its path is the message, as the check alone would not
                // tell which of the many files it was.
                QVERIFY2(r->layout().lines().size() >= 1, qPrintable(path));
            } catch (const std::exception& e) {
                // A layout error is thrown as an exception whose text need not name the
                // definition, so the path is put in front of it.
                QFAIL(qPrintable(path + ": " + e.what()));
            }
        }
    }

    // Uses the client ZUH because its variant of report 2 also gets the hospital number, room,
    // account, confinement and dates of stay, which the page must show.
    void partsThreeAndFourPrintTheClaimsChargesBenefitsAndDoctors() {
        g().ClientName = "ZUH";
        // The demo client folder takes the client's code as its name for the time of the opening,
        // so that a folder for ZUH exists under Reports/.
        QDir(home() + "/Reports").rename("TEST", "ZUH");
        QStringList texts;
        // The script runs while the viewer is shown, inside this call, so it can fill the local
        // list by reference. Only the copied text lines are used afterwards, not the document.
        openView({{"WhatReport", 2},
                  {"IdNum", "240001"},
                  {"UserID", "U1"},
                  {"PatientName", "DELA CRUZ, JUAN SANTOS"},
                  {"TotalDeduction", "4,300.00"},
                  {"TotalPF", "3,000.00"},
                  {"HospNum", "H-77"},
                  {"RoomID", "301"}},
                 [&](frmView* v) { texts = viewerOf(v)->document()->dumpLines(); });
        // The folder gets its name back before the first check. A failing QCOMPARE or QVERIFY
        // returns at once, and a rename placed after the checks would then be skipped and leave
        // later tests without their TEST folder.
        QDir(home() + "/Reports").rename("ZUH", "TEST");
        const QString page = texts.join('\n');
        // These texts may stand anywhere on the page, so they are only searched for. The amounts
        // further down are compared by row, because there the column and the neighbour matter.
        for (const char* s :
             {"DELA CRUZ, JUAN SANTOS", "240001", "H-77", "301", "ACC-1", "INV-9", "03/01/2024 08:00 AM", "01-234",
              "DR. JOSE RIZAL", "ATTENDING", "8,000.00", "Total PhilHealth deduction: 4,300.00"})
            QVERIFY2(page.contains(s), s);
        // each charge with its actual amount and the insurer's benefit on its line, then the totals

        const auto row = [&](const QString& label) { return rowTexts(texts, label); };
        // Each row holds the label, the actual charge and the insurer's benefit, in that order
        // from left to right.
        QCOMPARE(row("Room and Board"), QStringList({"Room and Board", "3,000.00", "1,500.00"}));
        QCOMPARE(row("Drugs and Medicines"), QStringList({"Drugs and Medicines", "175.50", "100.00"}));
        QCOMPARE(row("X-ray, Laboratory and Others"),
                 QStringList({"X-ray, Laboratory and Others", "350.00", "200.00"}));
        QCOMPARE(row("Operating Room Fee"), QStringList({"Operating Room Fee", "5,000.00", "2,500.00"}));
        // The totals must be the sums of the four rows above: 3,000.00 + 175.50 + 350.00 +
        // 5,000.00 = 8,525.50 for the charges and 1,500.00 + 100.00 + 200.00 + 2,500.00 = 4,300.00
        // for the benefits. The second sum is also the TotalDeduction handed to the viewer.
        QCOMPARE(row("TOTAL"), QStringList({"TOTAL", "8,525.50", "4,300.00"}));
        QCOMPARE(row("DR. JOSE RIZAL"),
                 QStringList({"DR. JOSE RIZAL", "1234-5678", "ATTENDING", "8,000.00", "3,000.00"}));
        // With a single doctor the total repeats that doctor's row. Hospital charges of 8,525.50
        // and fees of 8,000.00 together make the claim's 16,525.50.
        QCOMPARE(row("Total professional fees"), QStringList({"Total professional fees", "8,000.00", "3,000.00"}));
    }

    // Leaves TransmittalNum out of the properties on purpose, so the number in the letter has to
    // come from the staged claims.
    void theTransmittalLetterIsDatedAndListsTheStagedClaims() {
        QStringList texts;
        openView({{"WhatReport", 3},
                  {"DateSigned", "03/15/2024"},
                  {"Address1", "PHILHEALTH REGIONAL OFFICE VII"},
                  {"Address2", "CEBU CITY"},
                  {"MedicType", "EMPLOYED"},
                  {"Title", "THE HEAD, CLAIMS"},
                  {"Signatory", "DR. ANA SANTOS"},
                  {"UserID", "U1"},
                  {"OffCap", "MEDICAL DIRECTOR"},
                  {"CaptionName", "IN-PATIENT"},
                  {"StartCount", "2"}},
                 [&](frmView* v) { texts = viewerOf(v)->document()->dumpLines(); });
        // rowTexts answers all texts on the line that holds the label, including those to its
        // left, as the transmittal number before the date shows. A list with one entry therefore
        // also states that nothing else is printed beside the hospital's name.
        QCOMPARE(rowTexts(texts, "TEST GENERAL HOSPITAL"), QStringList{"TEST GENERAL HOSPITAL"});
        // no number given: the letter carries the number its claims were given, and its preparer's name
        QCOMPARE(rowTexts(texts, "March 15, 2024"), QStringList({"Transmittal No. T-100", "March 15, 2024"}));
        // The search is literal, so the two blanks after EMPLOYED belong to the expected sentence.
        // The 2 is the StartCount property, and the preparer's name belongs to user U1, of whom
        // only the code is passed.
        for (const char* s :
             {"THE HEAD, CLAIMS", "PHILHEALTH REGIONAL OFFICE VII", "CEBU CITY",
              "Dear Sir/Madam:", "We are transmitting herewith 2 claim(s) of our EMPLOYED  patients,",
              "Total number of claims: 2", "DR. ANA SANTOS", "MEDICAL DIRECTOR", "Prepared by: TINA TESTER"})
            QVERIFY2(texts.join('\n').contains(s), s);
        // The third text is the member, who need not be the patient: PEDRO is the member for the
        // patient JUAN, while ANA REYES in the next check is her own member.
        QCOMPARE(rowTexts(texts, "DELA CRUZ, JUAN SANTOS"),
                 QStringList({"240001", "DELA CRUZ, JUAN SANTOS", "DELA CRUZ, PEDRO", "1", "TRK-1"}));
        QCOMPARE(rowTexts(texts, "REYES, ANA"), QStringList({"240003", "REYES, ANA", "REYES, ANA", "1", "TRK-1"}));
        // the signatory signs below the list
        QVERIFY(yOf(texts, "DR. ANA SANTOS") > yOf(texts, "REYES, ANA"));
    }

    // Crosses ten letter files with an empty and a filled caption, which makes twenty rows. Files
    // from Reports/ and from the client folder stand side by side because they share the same
    // sentence and member column.
    void everyTransmittalLetterReadsWithOrWithoutACaptionAndNamesTheMember_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("caption");
        for (const char* f :
             {"Transmittal3.rpt", "Transmittal3LongPaper.rpt", "Transmittal3Refiled.rpt", "Transmittal5Medical.rpt",
              "Transmittal5Surgical.rpt", "TEST/Transmittal5.rpt", "TEST/Transmittal5Direct.rpt",
              "TEST/Transmittal5Refiled.rpt", "TEST/Transmittal5RefiledwithHB.rpt", "TEST/Transmittal5withHB.rpt"}) {
            // The empty caption is the in-patient case. It matters because the sentence then has
            // to start without the comma that otherwise follows the caption.
            QTest::newRow(qPrintable(QString(f) + ", in-patients")) << f << "";
            QTest::newRow(qPrintable(QString(f) + ", out-patients")) << f << "OUTPATIENT";
        }
    }

    void everyTransmittalLetterReadsWithOrWithoutACaptionAndNamesTheMember() {
        QFETCH(QString, file);
        QFETCH(QString, caption);
        // the staging rows carry no member's name: the letter takes it from the claim's member record
        // (member number written with or without dashes)
        db::shared().execute("UPDATE Medicare.Medic_DumpTransmittal SET MemberName = '', isRefiled = '1'");
        // The middle name LOPEZ appears only in this record, not in the member name the claims
        // were staged with. Finding it in the letter proves that the name was read from here.
        fixture::insert(
            "Medicare.tbMedMember",
            {{"MemberNumber", "01234"}, {"LastName", "DELA CRUZ"}, {"FirstName", "PEDRO"}, {"MiddleName", "LOPEZ"}});
        const std::unique_ptr<report::Report> r = report::Report::open(home() + "/Reports/" + file);
        // Only these four parameters are given, under upper-case keys that match the trimmed and
        // upper-cased field names. Parameters of a letter that are not in this table stay without
        // a value.
        const QVariantMap values{
            {"OPTCAPTION", caption}, {"PATIENTCOUNT", "2"}, {"@STRUSERID", "U1"}, {"MEDICTYPE", "SSS"}};
        for (report::ParameterField* f : r->parameterFields())
            if (values.contains(f->name().trimmed().toUpper()))
                f->addCurrentValue(values.value(f->name().trimmed().toUpper()));
        r->setReportDate(QDate(2024, 3, 15));
        const QStringList texts = r->layout().dumpLines();
        // A dumped line is a whole number, a blank, a pair of coordinates joined by a comma, a
        // blank and then the text. From "1 72,90.5 DELA CRUZ" the group captures "DELA CRUZ".
        static const QRegularExpression item(QStringLiteral("^\\d+ [-\\d.]+,[-\\d.]+ (.*)$"));
        // A text starting with a comma and a blank means that an empty caption or an empty last
        // name left its separator behind. For a line that does not match the pattern the capture
        // is empty, so it passes this check.
        for (const QString& line : texts) QVERIFY2(!item.match(line).captured(1).startsWith(", "), qPrintable(line));
        const QString evaluation = "for your evaluation and payment, as listed below:";
        // With the caption OUTPATIENT the line must read "OUTPATIENT, for your evaluation and
        // payment, as listed below:". Without one it must be exactly the part from "for your" on,
        // so a stray comma or blank fails here as well.
        QCOMPARE(lineWith(texts, caption.isEmpty() ? evaluation : caption),
                 caption.isEmpty() ? evaluation : caption + ", " + evaluation);
        // value(2) answers an empty string when the row has fewer than three texts, where an index
        // would assert. A short row is thus reported as a failed comparison here, and counts as an
        // empty column for the claim without a member record below.
        QCOMPARE(rowTexts(texts, "DELA CRUZ, JUAN SANTOS").value(2), QString("DELA CRUZ, PEDRO LOPEZ"));
        // a claim without a member record: nothing in the column
        QCOMPARE(rowTexts(texts, "REYES, ANA").value(2), QString());
        QVERIFY(texts.join('\n').contains("Total number of claims: 2"));
    }

    // Only the number and the claim are passed to the viewer; patient, company, room, amounts and
    // footnote all have to be looked up on the way to the page.
    void theStatementOfAccountPrintsTheFootnoteAndTheBalance() {
        QStringList texts;
        openView({{"WhatReport", 21}, {"IdNum", "240001"}},
                 [&](frmView* v) { texts = viewerOf(v)->document()->dumpLines(); });
        // Checked before the rows, so that a message which replaced the report is seen as such and
        // not as a missing text.
        QCOMPARE(scripted::recorder().shown.size(), 0);
        QCOMPARE(rowTexts(texts, "Patient:"),
                 QStringList({"Patient:", "DELA CRUZ, JUAN SANTOS", "Adm. No.:", "240001"}));
        QCOMPARE(rowTexts(texts, "Company:"), QStringList({"Company:", "ACME TRADING", "Account:", "ACC-1"}));
        // Room and rate form one text, "301 1,000.00", while the dates of stay on the same line
        // are texts of their own. Asking for the last label still answers the whole line from its
        // left end.
        QCOMPARE(rowTexts(texts, "Room/Rate:"), QStringList({"Admitted:", "03/01/2024 08:00 AM", "Discharged:",
                                                             "03/04/2024 10:00 AM", "Room/Rate:", "301 1,000.00"}));
        // the hospital bill by department, the doctors' fees, the totals, the insurer's shares and the balance
        QCOMPARE(rowTexts(texts, "ROOM AND BOARD"), QStringList({"ROOM AND BOARD", "1", "3,000.00"}));
        QCOMPARE(rowTexts(texts, "PHARMACY"), QStringList({"PHARMACY", "2", "175.50"}));
        QCOMPARE(rowTexts(texts, "Total hospital charges"), QStringList({"Total hospital charges", "8,525.50"}));
        QCOMPARE(rowTexts(texts, "DR. JOSE RIZAL"), QStringList({"DR. JOSE RIZAL", "8,000.00"}));
        QCOMPARE(rowTexts(texts, "TOTAL CHARGES"), QStringList({"TOTAL CHARGES", "16,525.50"}));
        // The label search distinguishes case: "ROOM AND BOARD" above finds the hospital's charge
        // of 3,000.00, while this label finds the insurer's benefit of 1,500.00. Changing the case
        // of either label would compare the wrong row.
        QCOMPARE(rowTexts(texts, "Room and board"), QStringList({"Room and board", "1,500.00"}));
        QCOMPARE(rowTexts(texts, "PhilHealth share of hospital charges"),
                 QStringList({"PhilHealth share of hospital charges", "4,300.00"}));
        QCOMPARE(rowTexts(texts, "PhilHealth share of professional fees"),
                 QStringList({"PhilHealth share of professional fees", "3,000.00"}));
        // The balance is the total less both insurer's shares: 16,525.50 - 4,300.00 - 3,000.00 =
        // 9,225.50.
        QCOMPARE(rowTexts(texts, "BALANCE DUE"), QStringList({"BALANCE DUE", "9,225.50"}));
        QCOMPARE(rowTexts(texts, "Please settle"),
                 QStringList{"Please settle your balance at the cashier. Thank you."});
        // Vertical positions grow down the page, so the larger value means that the footnote
        // stands below the balance.
        QVERIFY(yOf(texts, "Please settle") > yOf(texts, "BALANCE DUE"));
    }

    // Each row names a client, the mode, the admission date and the signatory switch, and then the
    // exact list of parameters the viewer must give. A value that is given but not expected fails
    // the row just as a missing one does.
    void thePartThreeAndFourParameters_data() {
        QTest::addColumn<QString>("client");
        QTest::addColumn<bool>("firstMode");
        QTest::addColumn<QString>("admission");
        QTest::addColumn<bool>("signatorySwitch");
        QTest::addColumn<QString>("values");
        // The six values given in the first mode for every client in this table; the rows append
        // what their client or date adds.
        const QString common =
            "@STRIDNUM=240001|@STRUSERID=U1|PATIENTNAME=DELA CRUZ, JUAN "
            "SANTOS|IDNUM=240001|TOTALDEDUCTION=4,300.00|TOTALPF=3,000.00";
        // The second mode gives none of the common values, only the claim and three positions.
        // These are the DocCount1 to DocCount3 properties 1, 2 and 3, kept different so that a
        // mix-up would show.
        QTest::newRow("second mode")
            << "TEST" << false << "" << true
            << "@IDNUM=240001|@PHYSICIANPOSITION=1|@SURGEONPOSITION=2|@ANESTHESIOLOGISTPOSITION=3";
        // The signatory needs both the switch and an admission late enough. 01/01/2012 already
        // qualifies, 12/31/2011 two rows down does not, and the row between them shows that a late
        // date without the switch gives nothing.
        QTest::newRow("signatory from the forms' date")
            << "TEST" << true << "01/01/2012" << true << common + "|SIGNATORY=dr. ana santos|CAPACITY=MEDICAL DIRECTOR";
        QTest::newRow("no signatory without the switch") << "TEST" << true << "03/01/2024" << false << common;
        // The claim is flagged for cash medicines in this row too, yet XEB gets neither those
        // values nor a signatory for an admission on 12/31/2011. The next row, admitted in 2024,
        // does get the cash medicine values.
        QTest::newRow("no signatory before the forms' date") << "XEB" << true << "12/31/2011" << true << common;
        QTest::newRow("XEB cash medicines")
            << "XEB" << true << "03/01/2024" << false << common + "|ISCASHMEDS=True|TOTALCASHMEDS=0";
        // ADMDATE and DCRDATE are given with empty texts, which differs from not being given: they
        // appear in the list with nothing after the equals sign. The HIVO row below must not
        // contain them at all.
        QTest::newRow("KAJEL, empty texts")
            << "KAJEL" << true << "03/01/2024" << false
            << common + "|HOSPNUMBER=H-77|ROOMID=301|ACCOUNTNUM=ACC|CONFINEMENT=CONF|ADMDATE=|DCRDATE=";
        // Both benefit fields are declared as numbers in the definition, and the viewer must hand
        // them over as 0 rather than leave them without a value.
        QTest::newRow("HIVO benefits never set")
            << "HIVO" << true << "03/01/2024" << false
            << common + "|HOSPNUMBER=H-77|ROOMID=301|ACCOUNTNUM=ACC|CONFINEMENT=CONF|BENEFITDRUG=0|BENEFITOTHERS=0";
        QTest::newRow("TIRB user name") << "TIRB" << true << "03/01/2024" << false << common + "|USERNAME=TINA TESTER";
        QTest::newRow("RAVO confinement") << "RAVO" << true << "03/01/2024" << false << common + "|CONFINEMENT=CONF";
    }
    // Tests setReportParameter on its own through a made-up report number. A single definition
    // declares every parameter name involved, so whatever is missing from the result was left out
    // by the viewer and not by the file.
    void thePartThreeAndFourParameters() {
        QFETCH(QString, client);
        QFETCH(bool, firstMode);
        QFETCH(QString, admission);
        QFETCH(bool, signatorySwitch);
        QFETCH(QString, values);
        g().ClientName = client;
        // The switch and the capacity below are two of the inputs for the signatory. The capacity
        // is set for every row, so a row without CAPACITY proves that the viewer withheld it.
        g().IsAllowPart23Signatory = signatorySwitch;
        ClaimLibrary().ClaimSignatory().setSignatoryCapacity("MEDICAL DIRECTOR");
        // The flag is set in all rows, although only the XEB row admitted in 2024 expects
        // ISCASHMEDS. The other rows thereby check that the flag alone is not enough.
        db::shared().execute("UPDATE Medicare.tbMedPatient SET isCashMeds = 1 WHERE IDNum = '240001'");
        QStringList names;
        // The expected strings list their values in this order, so moving a name here means
        // reordering the rows above. Each name is written into the definition with a blank on
        // either side, which makes the test also cover the trimming of parameter names.
        for (const char* n : {"@IDNUM",           "@PHYSICIANPOSITION",
                              "@SURGEONPOSITION", "@ANESTHESIOLOGISTPOSITION",
                              "@STRIDNUM",        "@STRUSERID",
                              "PATIENTNAME",      "IDNUM",
                              "TOTALDEDUCTION",   "TOTALPF",
                              "HOSPNUMBER",       "ROOMID",
                              "ACCOUNTNUM",       "CONFINEMENT",
                              "ADMDATE",          "DCRDATE",
                              "USERNAME",         "BENEFITDRUG",
                              "BENEFITOTHERS",    "SIGNATORY",
                              "CAPACITY",         "ISCASHMEDS",
                              "TOTALCASHMEDS"})
            names << QString("{\"name\": \" %1 \"%2}")
                         .arg(n, QString(n).startsWith("BENEFIT") ? ", \"type\": \"number\"" : "");
        // The report header has a height but no elements, as the test looks at the parameters and
        // texts and not at a page.
        writeReport("Params.rpt", ("{\"parameters\": [" + names.join(", ") +
                                   "], \"reportHeader\": {\"height\": 12, \"elements\": []}}")
                                      .toUtf8());
        // Number 50 is given a handler that opens the definition above and passes the row's
        // inputs. CONF and ACC return as CONFINEMENT and ACCOUNTNUM, and the two empty texts as
        // the dates of stay. The captures are copies because the handler stays registered until
        // removeCase().
        frmView::setLoadCase(50, [=](frmView& v) {
            v.OpenReportFile("Params.rpt");
            v.setReportParameter(admission, "CONF", "", "", "ACC", firstMode);
        });
        QString given, text1;
        openView({{"WhatReport", 50},
                  {"IdNum", "240001"},
                  {"UserID", "U1"},
                  {"PatientName", "DELA CRUZ, JUAN SANTOS"},
                  {"TotalDeduction", "4,300.00"},
                  {"TotalPF", "3,000.00"},
                  {"HospNum", "H-77"},
                  {"RoomID", "301"},
                  {"DocCount1", 1},
                  {"DocCount2", 2},
                  {"DocCount3", 3}},
                 [&](frmView* v) {
                     // Both results are copied into strings while the viewer is shown, so the
                     // checks after the call do not depend on its report still being open.
                     given = givenValues(*v->mainReport());
                     text1 = v->mainReport()->reportText(1);
                 });
        // Removed before the checks, since a failing check returns from the function and would
        // leave number 50 registered for the tests that follow.
        frmView::removeCase(50);
        QCOMPARE(scripted::recorder().texts(), QStringList{});
        QCOMPARE(given, values);
        QCOMPARE(text1, QString("TEST GENERAL HOSPITAL"));  // both modes write the hospital's texts
    }

    // No claim 999999 is expected to exist. Comparing the whole list of messages also proves that
    // this one message is shown once and that no other follows it.
    void aClaimWithoutAdmissionSaysSo() {
        openView({{"WhatReport", 2}, {"IdNum", "999999"}, {"UserID", "U1"}});
        QCOMPARE(scripted::recorder().texts(), QStringList{"Admission not found."});
    }

    // The rule is about the text of the code, not about where the path ends up: "TEST/../TEST"
    // leads back to an existing folder and is refused all the same. The third code is A\B once the
    // C++ escape is resolved.
    void aClientCodeThatLeavesTheReportFolderIsRefused_data() {
        QTest::addColumn<QString>("client");
        QTest::newRow("parent") << "..";
        QTest::newRow("separator") << "TEST/../TEST";
        QTest::newRow("backslash") << "A\\B";
    }
    void aClientCodeThatLeavesTheReportFolderIsRefused() {
        QFETCH(QString, client);
        g().ClientName = client;
        // Report 24 of type 2 is used because its file lies in the client's own folder, so the
        // client code becomes part of the path.
        openView({{"WhatReport", 24}, {"ReportType", 2}, {"ORNumber", "OR-1"}});
        QCOMPARE(scripted::recorder().texts(),
                 QStringList{QString("The client code \"%1\" does not name a report folder.").arg(client)});
    }

    // Only declared here because the table is long. QTest finds it by the name of the test with
    // _data appended, so the two must be renamed together.
    void eachNumberOpensItsFileWithItsValues_data();
    // Runs one row of the table: opens the report with the row's properties and compares file,
    // caption, database, parameter values and procedures with what the row states.
    void eachNumberOpensItsFileWithItsValues() {
        QFETCH(QString, client);
        QFETCH(QVariantMap, properties);
        QFETCH(QString, file);
        QFETCH(QString, caption);
        QFETCH(QString, database);
        QFETCH(QString, values);
        QFETCH(QStringList, procedures);
        g().ClientName = client;
        // The demo folder serves every client by taking its code as a name, so a row for PEL finds
        // PEL/Transmittal5withHB.rpt without a folder of its own in Reports/.
        if (client != "TEST") QDir(home() + "/Reports").rename("TEST", client);
        const Opened o = openReport(properties);
        // Undone directly after the opening and before the first check, because a failing check
        // would return and leave the folder renamed for the next row.
        if (client != "TEST") QDir(home() + "/Reports").rename(client, "TEST");
        // The failure text comes first: if the report did not open, its reason is reported instead
        // of a mere difference in the file name.
        QCOMPARE(o.failure, QString());
        QCOMPARE(o.file, file);
        QCOMPARE(o.caption, caption);
        QCOMPARE(o.database, database);
        // A row with "*" leaves its values unchecked. In the others %1 and %2 stand for the
        // billing date and time, which cannot be written into the table. arg() is called only when
        // a marker is present, as it would otherwise warn about a missing one.
        if (values != "*")
            QCOMPARE(o.values, values.contains("%1") ? values.arg(billingDate(), billingTime()) : values);
        // An empty list is a check too: it states that none of the recorded procedures ran for
        // this report.
        QCOMPARE(o.procedures, procedures);
        QVERIFY(o.pages >= 1);
    }
};

// Every row streams its values in the order of these columns, and QTest checks the types at run
// time only. Most rows are built from a shared property map and a shared string of values, so a
// change to one of those reaches many rows.
void tst_Catalogue::eachNumberOpensItsFileWithItsValues_data() {
    QTest::addColumn<QString>("client");
    QTest::addColumn<QVariantMap>("properties");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("values");
    QTest::addColumn<QStringList>("procedures");
    const QVariantMap part34{{"WhatReport", 2},
                             {"IdNum", "240001"},
                             {"UserID", "U1"},
                             {"PatientName", "DELA CRUZ, JUAN SANTOS"},
                             {"TotalDeduction", "4,300.00"},
                             {"TotalPF", "3,000.00"},
                             {"HospNum", "H-77"},
                             {"RoomID", "301"}};
    // These values follow directly from the properties above: the claim number fills both
    // @STRIDNUM and IDNUM, which is why the rows for other claims can replace 240001 throughout
    // the string.
    const QString common =
        "@STRIDNUM=240001|@STRUSERID=U1|PATIENTNAME=DELA CRUZ, JUAN "
        "SANTOS|IDNUM=240001|TOTALDEDUCTION=4,300.00|TOTALPF=3,000.00";
    // The map is taken by value, so the shared one stays as it is. Entries of the second map win
    // over equal keys: with(part34, {{"IdNum", "110001"}}) changes the claim and keeps the other
    // seven properties.
    auto with = [](QVariantMap m, const QVariantMap& more) {
        m.insert(more);
        return m;
    };
    QTest::newRow("2 new format") << "TEST" << part34 << "Part2And3.rpt"
                                  << "Form 2 and 3"
                                  << "Medicare" << common << QStringList{};
    // The admission date decides the form: claim 110001 was admitted on 05/02/2011, as the ZUH row
    // of report 8 shows, and gets the older layout, while claim 240001 of March 2024 gets
    // Part2And3.
    QTest::newRow("2 old period") << "TEST" << with(part34, {{"IdNum", "110001"}}) << "Part3And4.rpt"
                                  << "Form 3 and 4"
                                  << "Medicare" << QString(common).replace("240001", "110001") << QStringList{};
    // This client keeps the older form even for a claim of 2024 and takes INV-9 as the account
    // number, where ZUH in the next row takes ACC-1. The extra values go together with a run of
    // MedicRep_AddInfo_Part34.
    QTest::newRow("2 YV") << "YV" << part34 << "Part3And4.rpt"
                          << "Form 3 and 4"
                          << "Medicare"
                          << common +
                                 "|HOSPNUMBER=H-77|ROOMID=301|ACCOUNTNUM=INV-9|ADMDATE=03/01/2024 08:00 "
                                 "am|DCRDATE=03/04/2024 10:00 am|CONFINEMENT=INV-9"
                          << QStringList{"MedicRep_AddInfo_Part34"};
    // The file is the same as for TEST, yet six more values are expected. The client code, not the
    // file name, decides that they are looked up and given.
    QTest::newRow("2 ZUH") << "ZUH" << part34 << "Part2And3.rpt"
                           << "Form 2 and 3"
                           << "Medicare"
                           << common +
                                  "|HOSPNUMBER=H-77|ROOMID=301|ACCOUNTNUM=ACC-1|ADMDATE=03/01/2024 08:00 "
                                  "am|DCRDATE=03/04/2024 10:00 am|CONFINEMENT=INV-9"
                           << QStringList{"MedicRep_AddInfo_Part34"};
    // Report type 1 switches this client to the newborn form, while the caption remains that of
    // the usual one.
    QTest::newRow("2 TUVO package, type 1") << "TUVO" << with(part34, {{"ReportType", 1}}) << "Part3And4NewBorn.rpt"
                                            << "Form 2 and 3"
                                            << "Medicare" << common << QStringList{};
    // The letter at the end of the out-patient number must survive into both number parameters.
    QTest::newRow("2 out-patient") << "TEST" << with(part34, {{"IdNum", "240002B"}, {"RoomID", "OPD"}})
                                   << "Part2And3.rpt"
                                   << "Form 2 and 3"
                                   << "Medicare" << QString(common).replace("240001", "240002B") << QStringList{};
    // transmittal letters
    const QVariantMap letter{
        {"WhatReport", 3},         {"DateSigned", "03/15/2024"},      {"Address1", "PHILHEALTH REGIONAL OFFICE VII"},
        {"Address2", "CEBU CITY"}, {"MedicType", "EMPLOYED PRIVATE"}, {"CaseTypeName", "Medical"},
        {"PatientType", "1"},      {"Title", "THE HEAD, CLAIMS"},     {"Signatory", "DR. ANA SANTOS"},
        {"UserID", "U1"},          {"OffCap", "MEDICAL DIRECTOR"},    {"CaptionName", "IN-PATIENT"},
        {"StartCount", "2"},       {"TransmittalNum", "T-100"},       {"TrackingNumber", "True"}};
    // The hospital's address is not among the letter's properties; it comes from the program's
    // settings. The properties CaseTypeName, PatientType, TransmittalNum and TrackingNumber are
    // passed as well but missing here, as only some clients or report 4 make use of them.
    const QString letterValues =
        "ADDRESS1=PHILHEALTH REGIONAL OFFICE VII|ADDRESS2=CEBU CITY|MEDICTYPE=EMPLOYED PRIVATE|TITLE=THE HEAD, CLAIMS|"
        "SIGNATORY=DR. ANA SANTOS|USERID=U1|@STRUSERID=U1|OFFICIALCAPACITY=MEDICAL DIRECTOR|DATESIGNED=03/15/2024|"
        "OPTCAPTION=IN-PATIENT|PATIENTCOUNT=2|HOSPITALADDRESS=1 MAIN ST, CEBU CITY";
    QTest::newRow("3") << "TEST" << letter << "Transmittal3.rpt"
                       << "TRANSMITTAL REPORT"
                       << "Medicare" << letterValues << QStringList{};
    // Both flags are set to show which one wins: a direct letter takes the long paper even if it
    // is refiled. The next row drops Direct, and the refiled file is opened.
    QTest::newRow("3 direct, refiled") << "JOT" << with(letter, {{"Direct", true}, {"Refiled", true}})
                                       << "Transmittal3LongPaper.rpt"
                                       << "TRANSMITTAL REPORT"
                                       << "Medicare" << letterValues << QStringList{};
    QTest::newRow("3 JOT refiled") << "JOT" << with(letter, {{"Refiled", true}}) << "Transmittal3Refiled.rpt"
                                   << "TRANSMITTAL REPORT"
                                   << "Medicare" << letterValues << QStringList{};
    // For this client the case type takes the place of the member type and is spelled out: Medical
    // becomes FEE FOR SERVICE MEDICAL. Two flags follow it, both false for this letter.
    QTest::newRow("3 RAVO") << "RAVO" << letter << "Transmittal3.rpt"
                            << "TRANSMITTAL REPORT"
                            << "Medicare"
                            << QString(letterValues)
                                   .replace("MEDICTYPE=EMPLOYED PRIVATE",
                                            "CASETYPENAME=FEE FOR SERVICE MEDICAL|ISHEMO=false|ISVOLUNTARY=false")
                            << QStringList{};
    // This client's letter additionally gets the patient type and the tracking number, placed
    // between the member type and the title.
    QTest::newRow("3 PEL") << "PEL" << letter << "Transmittal3.rpt"
                           << "TRANSMITTAL REPORT"
                           << "Medicare"
                           << QString(letterValues)
                                  .replace("ADDRESS2=CEBU CITY|", "ADDRESS2=CEBU CITY|")
                                  .replace("|TITLE=", "|PATIENTTYPE=1|TRACKINGNUMBER=True|TITLE=")
                           << QStringList{};
    QTest::newRow("3 TIRB") << "TIRB" << letter << "Transmittal3.rpt"
                            << "TRANSMITTAL REPORT"
                            << "Medicare" << letterValues + "|USERNAME=TINA TESTER|TRANSMITTALNUM=T-100"
                            << QStringList{};
    const QVariantMap letter4 = with(letter, {{"WhatReport", 4}});
    // Report 4 differs from report 3 in two ways: it gives no hospital address, and it passes the
    // case type as it was received, between the member type and the title.
    const QString letter4Values = QString(letterValues)
                                      .remove("|HOSPITALADDRESS=1 MAIN ST, CEBU CITY")
                                      .replace("|TITLE=", "|CASETYPENAME=Medical|TITLE=");
    // The letters of report 4 are opened from the client's folder, unlike those of report 3, which
    // lie directly in Reports/.
    QTest::newRow("4") << "TEST" << letter4 << "TEST/Transmittal5.rpt"
                       << "TRANSMITTAL REPORT"
                       << "Medicare" << letter4Values << QStringList{};
    QTest::newRow("4 refiled") << "TEST" << with(letter4, {{"Refiled", true}}) << "TEST/Transmittal5Refiled.rpt"
                               << "TRANSMITTAL REPORT"
                               << "Medicare" << letter4Values << QStringList{};
    // As in report 3, Direct wins when Refiled is set too.
    QTest::newRow("4 direct") << "TEST" << with(letter4, {{"Direct", true}, {"Refiled", true}})
                              << "TEST/Transmittal5Direct.rpt"
                              << "TRANSMITTAL REPORT"
                              << "Medicare" << letter4Values << QStringList{};
    // With iswHB set to 1 the file with HB is opened although Direct is set. The next row shows
    // that Refiled still makes a difference in that case.
    QTest::newRow("4 PEL with HB") << "PEL" << with(letter4, {{"iswHB", "1"}, {"Direct", true}})
                                   << "PEL/Transmittal5withHB.rpt"
                                   << "TRANSMITTAL REPORT"
                                   << "Medicare" << letter4Values << QStringList{};
    QTest::newRow("4 PEL refiled with HB")
        << "PEL" << with(letter4, {{"iswHB", "1"}, {"Refiled", true}}) << "PEL/Transmittal5RefiledwithHB.rpt"
        << "TRANSMITTAL REPORT"
        << "Medicare" << letter4Values << QStringList{};
    // RAVO takes its letters from Reports/ itself and chooses them by case type, so the member
    // type is left out of the values.
    QTest::newRow("4 RAVO medical") << "RAVO" << letter4 << "Transmittal5Medical.rpt"
                                    << "TRANSMITTAL REPORT"
                                    << "Medicare" << QString(letter4Values).remove("|MEDICTYPE=EMPLOYED PRIVATE")
                                    << QStringList{};
    // The comparison is exact: only "Medical" leads to the medical letter, so "MEDICAL" ends up
    // with the surgical one. The text is still passed on unchanged.
    QTest::newRow("4 RAVO other case")
        << "RAVO" << with(letter4, {{"CaseTypeName", "MEDICAL"}}) << "Transmittal5Surgical.rpt"
        << "TRANSMITTAL REPORT"
        << "Medicare" << QString(letter4Values).remove("|MEDICTYPE=EMPLOYED PRIVATE").replace("=Medical", "=MEDICAL")
        << QStringList{};
    // report 5, by type
    const QVariantMap status{{"WhatReport", 5},    {"StartDate", "01/01/2024"}, {"EndDate", "12/31/2024"},
                             {"MedicType", "1"},   {"Agency", "ALL"},           {"Category", "2"},
                             {"PatientName", "1"}, {"CompanyID", "D1"}};
    const QString period = "@STARTDATE=01/01/2024|@ENDDATE=12/31/2024";
    // reports 25 to 64
    const QVariantMap dates2024{{"StartDate", "01/01/2024"}, {"EndDate", "12/31/2024"}};
    QTest::newRow("27") << "TEST" << QVariantMap{{"WhatReport", 27}, {"ORNumber", "OR-1"}, {"ReportDate", "04/01/2024"}}
                        << "MedicarePaymentReportDetails.rpt"
                        << "MEDICARE PAYMENT REPORT"
                        << "Medicare"
                        << "@ORNUMBER=OR-1|@ORDATE=04/01/2024" << QStringList{};
    // An empty expectation means that the report gets no parameter value at all; it does not
    // switch the comparison off, which only "*" does.
    QTest::newRow("30 no values") << "TEST" << QVariantMap{{"WhatReport", 30}} << "ListOfHospiltalConsultants.rpt"
                                  << "LIST OF HOSPITAL CONSULTANTS"
                                  << "Medicare"
                                  << "" << QStringList{};
    // The type comes from the property strtype, and only a start date is given because this report
    // covers no range.
    QTest::newRow("42") << "TEST" << QVariantMap{{"WhatReport", 42}, {"StartDate", "03/10/2024"}, {"strtype", "2"}}
                        << "Form1Rep.rpt"
                        << "FILED MEDICARE CLAIMS"
                        << "Medicare"
                        << "@STARTDATE=03/10/2024|@TYPE=2" << QStringList{};
    QTest::newRow("28") << "TEST" << with(dates2024, {{"WhatReport", 28}}) << "DoctorsPatientWithPhilhealth.rpt"
                        << "Doctors Patient With Philhealth"
                        << "Medicare" << period << QStringList{};
    // The property CompanyID carries the doctor's key in this report, as it does in report 5 of
    // type 11.
    QTest::newRow("31") << "TEST" << with(dates2024, {{"WhatReport", 31}, {"CompanyID", "D1"}})
                        << "DoctorsPatientWithPhilhealthPerDoctor.rpt"
                        << "Doctors Patient With Philhealth"
                        << "Medicare" << period + "|@DOCTORID=D1" << QStringList{};
    QTest::newRow("33") << "TEST" << with(dates2024, {{"WhatReport", 33}}) << "ReportPHICPaymentSummary.rpt"
                        << "PHIC Payment Summary"
                        << "Medicare" << period << QStringList{};
    QTest::newRow("36") << "TEST" << with(dates2024, {{"WhatReport", 36}}) << "rptQualityObjective.rpt"
                        << "PHILHEALTH QUALITY OBJECTIVE REPORT"
                        << "Medicare" << period << QStringList{};
    QTest::newRow("41") << "TEST" << with(dates2024, {{"WhatReport", 41}}) << "rptClaimStatus.rpt"
                        << "STATUS OF CLAIMS"
                        << "Medicare" << period << QStringList{};
    // This report has no caption of its own and shows the Title property. The row after it leaves
    // Title out and expects an empty caption.
    QTest::newRow("47 caption from Title")
        << "TEST" << with(dates2024, {{"WhatReport", 47}, {"Title", "UNTAGGED CLAIMS"}}) << "UntaggedClaims.rpt"
        << "UNTAGGED CLAIMS"
        << "Medicare" << period << QStringList{};
    QTest::newRow("47 empty Title") << "TEST" << with(dates2024, {{"WhatReport", 47}}) << "UntaggedClaims.rpt"
                                    << ""
                                    << "Medicare" << period << QStringList{};
    const QString hospital = "|HOSPITALNAME=TEST GENERAL HOSPITAL|HOSPITALADDRESS=1 MAIN ST, CEBU CITY";
    // ReportType picks the file while Title carries the number for @TYPE. This row and the next
    // use them crosswise, 1 with 2 and 2 with 1, so that swapping the two properties would be
    // noticed. The caption is the same for both files.
    QTest::newRow("49 untransmitted") << "TEST"
                                      << with(dates2024, {{"WhatReport", 49}, {"ReportType", 1}, {"Title", "2"}})
                                      << "UntransmittedClaims.rpt"
                                      << "UNPRINTED CLAIMS"
                                      << "Medicare" << period + "|@TYPE=2" + hospital << QStringList{};
    QTest::newRow("49 unprinted") << "TEST" << with(dates2024, {{"WhatReport", 49}, {"ReportType", 2}, {"Title", "1"}})
                                  << "UnPrintedClaims.rpt"
                                  << "UNPRINTED CLAIMS"
                                  << "Medicare" << period + "|@TYPE=1" + hospital << QStringList{};
    QTest::newRow("62") << "TEST" << QVariantMap{{"WhatReport", 62}} << "NearlyElapsedClaims.rpt"
                        << "Nearly Elapsed Claims"
                        << "Medicare"
                        << "" << QStringList{};
    QTest::newRow("63") << "TEST" << with(dates2024, {{"WhatReport", 63}}) << "PHICLapsingDetailed.rpt"
                        << "PHIC LAPSING SCHEDULER DETAILED"
                        << "Medicare" << period << QStringList{};
    // The preparer is the name of the user logged in, as no user is among the properties. Types 1
    // and 4 share one file and are told apart by REPORTTYPE and the caption.
    QTest::newRow("5/1 underpaid")
        << "TEST" << with(status, {{"ReportType", 1}}) << "Under.rpt"
        << "Underpaid Report"
        << "Medicare"
        << "STARTDATE=01/01/2024|ENDDATE=12/31/2024|PREPAREDBY=TINA TESTER|AGENCY=ALL|STRUSERID=U1|REPORTTYPE=1"
        << QStringList{};
    QTest::newRow("5/4 unpaid")
        << "TEST" << with(status, {{"ReportType", 4}}) << "Under.rpt"
        << "UnPaid Report"
        << "Medicare"
        << "STARTDATE=01/01/2024|ENDDATE=12/31/2024|PREPAREDBY=TINA TESTER|AGENCY=ALL|STRUSERID=U1|REPORTTYPE=4"
        << QStringList{};
    // The aging report needs MedicRep_Aging to run, and the row fails if the viewer opens the file
    // without it.
    QTest::newRow("5/5 aging") << "TEST" << with(status, {{"ReportType", 5}}) << "AgingReportByRange.rpt"
                               << "Aging Report"
                               << "Medicare"
                               << "@STARTDATE=01/01/2024|@ENDDATE=12/31/2024|@STRMEMBERTYPE=1"
                               << QStringList{"MedicRep_Aging"};
    QTest::newRow("5/6 denied")
        << "TEST" << with(status, {{"ReportType", 6}}) << "PaymentDenied.rpt"
        << "Denied Claims"
        << "Medicare"
        << period + "|AGENCY=ALL|@MEDTYPE=1|HOSPITALNAME=TEST GENERAL HOSPITAL|HOSPITALADDRESS=1 MAIN ST, CEBU CITY"
        << QStringList{};
    QTest::newRow("5/7 refunded") << "TEST" << with(status, {{"ReportType", 7}}) << "PaymentRefund.rpt"
                                  << "Refunded Claims"
                                  << "Medicare" << period + "|AGENCY=ALL|@MEDTYPE=1" << QStringList{};
    QTest::newRow("5/8 denied, all")
        << "TEST" << with(status, {{"ReportType", 8}}) << "PaymentDeniedAll.rpt"
        << "Form1"
        << "Medicare"
        << period + "|AGENCY=ALL|@MEDTYPE=1|HOSPITALNAME=TEST GENERAL HOSPITAL|HOSPITALADDRESS=1 MAIN ST, CEBU CITY"
        << QStringList{};
    // Type 21 further down opens the same file but gives only the period, without the member type
    // and the title.
    QTest::newRow("5/9 receivable") << "TEST" << with(status, {{"ReportType", 9}}) << "Dailymedicarereceivable.rpt"
                                    << "Medicare Receivable"
                                    << "Medicare" << period + "|@MEMBERTYPE=1|TITLE=ALL" << QStringList{};
    QTest::newRow("5/10 ledger") << "TEST" << with(status, {{"ReportType", 10}}) << "General_Ledger.rpt"
                                 << "General Ledger"
                                 << "Medicare" << period + "|@MEMBERTYPE=1" << QStringList{};
    QTest::newRow("5/11 doctors") << "TEST" << with(status, {{"ReportType", 11}}) << "DoctorsReceivable.rpt"
                                  << "Form1"
                                  << "Medicare" << period + "|@MEMBERTYPE=1|@PATIENTTYPE=1|@DOCTORID=D1"
                                  << QStringList{};
    // Category 1 chooses the file per doctor, where the row above with category 2 gets the general
    // one. The doctor's key is passed in both cases.
    QTest::newRow("5/11 per doctor") << "TEST" << with(status, {{"ReportType", 11}, {"Category", "1"}})
                                     << "DoctorsReceivable_PerDoctor.rpt"
                                     << "Form1"
                                     << "Medicare" << period + "|@MEMBERTYPE=1|@PATIENTTYPE=1|@DOCTORID=D1"
                                     << QStringList{};
    QTest::newRow("5/12 summary") << "TEST" << with(status, {{"ReportType", 12}}) << "PaymentSummary.rpt"
                                  << "Form1"
                                  << "Medicare" << period + "|@MEMBERTYPE=1|MEMBERTITLE=ALL" << QStringList{};
    QTest::newRow("5/13 monthly") << "TEST" << with(status, {{"ReportType", 13}}) << "MedicareReportMonthlySummary.rpt"
                                  << "Monthly Summary Report Philhealth"
                                  << "Medicare" << period + "|@MEMBERTYPE=1" << QStringList{};
    QTest::newRow("5/21 receivable") << "TEST" << with(status, {{"ReportType", 21}}) << "Dailymedicarereceivable.rpt"
                                     << "Medicare Receivable"
                                     << "Medicare" << period << QStringList{};
    // logbooks
    QTest::newRow("6 first part") << "TEST"
                                  << QVariantMap{{"WhatReport", 6}, {"ReportType", 1}, {"Month", "MARCH 2024"}}
                                  << "LogBook.rpt"
                                  << "LogBook (First Part)"
                                  << "Medicare"
                                  << "@USERID=U1|MONTH=MARCH 2024" << QStringList{};
    // Type 0 stands for the second part of the logbook and type 1 for the first. In both rows
    // @USERID is the user logged in, since no UserID property is passed.
    QTest::newRow("6 second part") << "TEST"
                                   << QVariantMap{{"WhatReport", 6}, {"ReportType", 0}, {"Month", "MARCH 2024"}}
                                   << "LogBook2.rpt"
                                   << "LogBook (Second Part)"
                                   << "Medicare"
                                   << "@USERID=U1|MONTH=MARCH 2024" << QStringList{};
    const QVariantMap log{{"WhatReport", 7},
                          {"StartCount", "12"},
                          {"Month", "MARCH 2024"},
                          {"StartDate", "03/01/2024"},
                          {"EndDate", "03/31/2024"}};
    // One of the parameter names holds blanks and an ampersand and has to match the definition's
    // spelling exactly.
    const QString logValues =
        "USERID=U1|STARTCOUNT=12|ENTER MONTH & YEAR=MARCH 2024|STARTDATE=03/01/2024|ENDDATE=03/31/2024";
    QTest::newRow("7 laboratory") << "TEST" << with(log, {{"ReportType", 1}}) << "LabLogBook.rpt"
                                  << "Laboratory Logbook"
                                  << "Medicare" << logValues << QStringList{};
    // An empty start count must reach the report as 0 and not as an empty text.
    QTest::newRow("7 x-ray, no start") << "TEST" << with(log, {{"ReportType", 2}, {"StartCount", ""}})
                                       << "XrayLogBook.rpt"
                                       << "X-Ray Logbook"
                                       << "Medicare" << QString(logValues).replace("STARTCOUNT=12", "STARTCOUNT=0")
                                       << QStringList{};
    QTest::newRow("7 operating room") << "TEST" << with(log, {{"ReportType", 3}}) << "ORLogBook.rpt"
                                      << "Operating Room Logbook"
                                      << "Medicare" << logValues << QStringList{};
    // report 8
    const QVariantMap old = with(part34, {{"WhatReport", 8}, {"IdNum", "110001"}});
    // Clients without additions get only four values here; the two totals are in the properties
    // but are not passed.
    QTest::newRow("8") << "TEST" << old << "Part3And4_Old.rpt"
                       << "Form 3 and 4 (Old Format)"
                       << "Medicare"
                       << "@STRIDNUM=110001|@STRUSERID=U1|PATIENTNAME=DELA CRUZ, JUAN SANTOS|IDNUM=110001"
                       << QStringList{};
    // For ZUH the totals and the details of the stay are added by the same procedure as in report
    // 2. Account and confinement are given although they are empty for this claim.
    QTest::newRow("8 ZUH")
        << "ZUH" << old << "Part3And4_Old.rpt"
        << "Form 3 and 4 (Old Format)"
        << "Medicare"
        << "@STRIDNUM=110001|@STRUSERID=U1|PATIENTNAME=DELA CRUZ, JUAN SANTOS|IDNUM=110001|TOTALDEDUCTION=4,300.00|"
           "TOTALPF=3,000.00|HOSPNUMBER=H-77|ROOMID=301|ACCOUNTNUM=|ADMDATE=05/02/2011 07:00 am|DCRDATE=05/05/2011 "
           "07:00 am|CONFINEMENT="
        << QStringList{"MedicRep_AddInfo_Part34"};
    // reports 9 to 24
    const QVariantMap range{{"StartDate", "01/01/2024"}, {"EndDate", "12/31/2024"}};
    QTest::newRow("9") << "TEST" << with(range, {{"WhatReport", 9}}) << "AgingReportAllByRange.rpt"
                       << "PHILHEALTH Aging Report"
                       << "Medicare" << period << QStringList{"MedicRep_Aging"};
    // The position in the list is the report type. The empty entries at 0 and 2 only keep the
    // later files at their positions, and the loop below skips both types.
    const QStringList byYear{"",
                             "AgingReportAllByYear.rpt",
                             "",
                             "AgingReportAllByYearGrouped.rpt",
                             "AgingReportAllByYearGroupedSummary.rpt",
                             "AgingReportAllByTransYear.rpt",
                             "AgingRepAllByTransYearGrouped.rpt",
                             "AgingRepAllByTransYearGroupedSummary.rpt"};
    // The expected file is looked up by type, so type 3 opens AgingReportAllByYearGrouped.rpt.
    // addRow builds the row's name from the format, here "10/3".
    for (int type : {1, 3, 4, 5, 6, 7})
        QTest::addRow("10/%d", type) << "TEST"
                                     << QVariantMap{{"WhatReport", 10}, {"ReportType", type}, {"YearNumber", 2024}}
                                     << byYear[type] << "Form1"
                                     << "Medicare"
                                     << "@INTYEAR=2024" << QStringList{"MedicRep_Aging"};
    QTest::newRow("11/1")
        << "TEST" << QVariantMap{{"WhatReport", 11}, {"ReportType", 1}, {"YearNumber", 2024}, {"MedicType", "1"}}
        << "AgingReportByYearORIG.rpt"
        << "Form1"
        << "Medicare"
        << "@STRMEMBERTYPE=1|@INTYEAR=2024" << QStringList{"MedicRep_Aging"};
    // No ReportType is passed, and a missing type counts as 0. The same holds for the rows "18/0"
    // and "21" below.
    QTest::newRow("11/0") << "TEST" << QVariantMap{{"WhatReport", 11}, {"YearNumber", 2024}, {"MedicType", "1"}}
                          << "AgingReportByTransYear.rpt"
                          << "Form1"
                          << "Medicare"
                          << "@STRMEMBERTYPE=1|@INTYEAR=2024" << QStringList{"MedicRep_Aging"};
    QTest::newRow("12") << "TEST" << with(range, {{"WhatReport", 12}, {"UserID", "U1"}}) << "DailyMedicareActual.rpt"
                        << "Daily Medicare Deductions"
                        << "Medicare"
                        << "USERID=U1|STARTDATE=01/01/2024|ENDDATE=12/31/2024" << QStringList{};
    QTest::newRow("13") << "TEST"
                        << with(range, {{"WhatReport", 13}, {"MedicType", "1"}, {"Agency", "EMPLOYED PRIVATE"}})
                        << "PaymentSummary.rpt"
                        << "Payment Summary"
                        << "Medicare" << period + "|@MEMBERTYPE=1|MEMBERTITLE=EMPLOYED PRIVATE" << QStringList{};
    // the claim library's hospital record, not the global hospital name; the category as a level
    const QString front =
        "@STARTDATE=03/01/2024|ENCODER=TINA TESTER|SIGNATORY=DR. ANA SANTOS|MONTH=MARCH 2024|ACCREDITATIONNO=H-0001|"
        "HOSPITALNAME=ST. JUDE HOSPITAL|STREET=|MUNICIPALITY=|PROVINCE=|ZIPCODE=|REGION=VII|CATEGORY=Level 3|"
        "DOHAUTHORIZEDBEDS=300|PHICACCREDITEDBEDS=120";
    // The date is written year first here and month first in the next row. Both must arrive as
    // 03/01/2024, since the two rows share one string of expected values; ReportOption only
    // changes the file.
    QTest::newRow("14 new") << "TEST"
                            << QVariantMap{{"WhatReport", 14},
                                           {"ReportOption", 1},
                                           {"StartDate", "2024/03/01"},
                                           {"Month", "MARCH 2024"}}
                            << "MandatoryReportNewFrontNew.rpt"
                            << "Mandatory Monthly Hospital Report (Front Portion)"
                            << "Medicare" << front << QStringList{};
    QTest::newRow("14") << "TEST"
                        << QVariantMap{{"WhatReport", 14},
                                       {"ReportOption", 2},
                                       {"StartDate", "03/01/2024"},
                                       {"Month", "MARCH 2024"}}
                        << "MandatoryReportNewFront.rpt"
                        << "Mandatory Monthly Hospital Report (Front Portion)"
                        << "Medicare" << front << QStringList{};
    // The Title property is not used as the caption in this report but handed over whole as the
    // administrator's line.
    QTest::newRow("15") << "TEST" << with(range, {{"WhatReport", 15}, {"Title", "DR. ANA SANTOS - ADMINISTRATOR"}})
                        << "MandatoryReportBackNEW.rpt"
                        << "Mandatory Monthly Hospital Report (Back Portion)"
                        << "Medicare" << period + "|ADMINISTRATOR=DR. ANA SANTOS - ADMINISTRATOR" << QStringList{};
    QTest::newRow("16") << "TEST" << with(range, {{"WhatReport", 16}, {"intPatientType", 1}})
                        << "ReportPHICPatientsWithClaims_Formated.rpt"
                        << "Patient with Medicare Claims (Daily Discharges)"
                        << "Medicare" << period + "|@PATIENTTYPE=1" << QStringList{};
    // Opens the same file with the same values as report 16, and only the caption tells them
    // apart. The blank at its end belongs to the expected text, as the comparison is exact.
    QTest::newRow("19") << "TEST" << with(range, {{"WhatReport", 19}, {"intPatientType", 1}})
                        << "ReportPHICPatientsWithClaims_Formated.rpt"
                        << "Patient with Medicare Claims - Logbook "
                        << "Medicare" << period + "|@PATIENTTYPE=1" << QStringList{};
    const QVariantMap company = with(range, {{"CompanyID", "ACC-1"}, {"Company", "ACME TRADING"}});
    // The preparer and the checker are not among the properties, yet both parameters must be given
    // as empty texts.
    const QString companyValues = "|COMPANY=ACME TRADING|PREPAREDBY=|CHECKEDBY=";
    QTest::newRow("17/1") << "TEST" << with(company, {{"WhatReport", 17}, {"ReportType", 1}})
                          << "ReportRefundablePerCompany.rpt"
                          << "Refundable Per Company"
                          << "Medicare" << period + "|@ACCOUNTNUM=ACC-1" + companyValues << QStringList{};
    QTest::newRow("17/2") << "TEST" << with(company, {{"WhatReport", 17}, {"ReportType", 2}})
                          << "ReportRefundablePerCompanyRefunded.rpt"
                          << "Refundable Per Company"
                          << "Medicare" << period + "|@ACCOUNTNUM=ACC-1" + companyValues << QStringList{};
    // CompanyID is overridden with the patient's hospital number, because the personal report
    // passes that property as @HOSPNUM instead of @ACCOUNTNUM.
    QTest::newRow("18/1") << "TEST" << with(company, {{"WhatReport", 18}, {"ReportType", 1}, {"CompanyID", "H-77"}})
                          << "ReportRefundablePersonal.rpt"
                          << "Refundable Personal"
                          << "Medicare" << period + "|@HOSPNUM=H-77" + companyValues << QStringList{};
    QTest::newRow("18/0") << "TEST" << with(company, {{"WhatReport", 18}, {"CompanyID", "H-77"}})
                          << "ReportRefundablePersonalRefunded.rpt"
                          << "Refundable Personal"
                          << "Medicare" << period + "|@HOSPNUM=H-77" + companyValues << QStringList{};
    // Any day of the year is enough: from 06/30/2024 the viewer derives the period 01/01/2024 to
    // 12/31/2024.
    QTest::newRow("20 from the year's date")
        << "TEST" << QVariantMap{{"WhatReport", 20}, {"ReportDate", "06/30/2024"}} << "MedicareYearlyClassification.rpt"
        << "DOH REPORT"
        << "Medicare" << period + "|PREPAREDBY=TINA TESTER" << QStringList{};
    QTest::newRow("21")
        << "TEST" << QVariantMap{{"WhatReport", 21}, {"IdNum", "240001"}} << "SOACompleteMedicare.rpt"
        << "Statement of Account Patients Ledger"
        << "Billing"
        << "@IDNUM=240001|IDNUM=240001|@ACCOUNTNUM=ACC-1|ACCOUNTNUM=ACC-1|HOSPADD=1 MAIN ST, CEBU CITY|PXNAME=DELA "
           "CRUZ, JUAN SANTOS|"
           "ADDRESS=|COMPANY=ACME "
           "TRADING|HOSPNUM=H-77|ADMDATE=03/01/2024|DCRDATE=03/04/2024|ROOM=301|RATE=1,000.00|ADMTIME=08:00 AM|"
           "DCRTIME=10:00 AM|USERNAME=TINA TESTER|FOOTER=Please settle your balance at the cashier. Thank "
           "you.|BILLNGDATE=%1|BILLINGTIME=%2"
        << QStringList{"Medic_GetPatientInfoForSOA"};
    // The values are checked in full by the row above. This row and the next only make sure that
    // the type leads to the right file and that the patient's details are still fetched.
    QTest::newRow("21/1") << "TEST" << QVariantMap{{"WhatReport", 21}, {"ReportType", 1}, {"IdNum", "240001"}}
                          << "SOACompleteSummarized.rpt"
                          << "Statement of Account Patients Ledger"
                          << "Billing"
                          << "*" << QStringList{"Medic_GetPatientInfoForSOA"};
    QTest::newRow("21/2") << "TEST" << QVariantMap{{"WhatReport", 21}, {"ReportType", 2}, {"IdNum", "240001"}}
                          << "SOA_CompleteDepartmental.rpt"
                          << "Statement of Account Patients Ledger"
                          << "Billing"
                          << "*" << QStringList{"Medic_GetPatientInfoForSOA"};
    // The account number comes before the period here, unlike in reports 17 and 18, and the string
    // follows that order.
    QTest::newRow("22") << "TEST" << with(company, {{"WhatReport", 22}}) << "UnpaidPHICUnderPayment.rpt"
                        << "PHIC UNDERPAYMENT"
                        << "Medicare"
                        << "@ACCOUNTNUM=ACC-1|" + period +
                               "|ADDRESS=1 MAIN ST, CEBU CITY|COMPANYNAME=ACME TRADING|USER=|COLLECTIONOFFICER="
                        << QStringList{};
    // The claim number is the only value; the procedure for the letter has to run as part of
    // opening it.
    QTest::newRow("23") << "TEST" << QVariantMap{{"WhatReport", 23}, {"IdNum", "240001"}}
                        << "ReportReasonUnderpayment.rpt"
                        << "Report Document"
                        << "Medicare"
                        << "ADMNUMBER=240001" << QStringList{"MedicRep_ReasonUnderpaymentLetter"};
    // The blanks around the member type are deliberate: @MEMBERTYPE is expected as 1, so the
    // viewer has to trim it.
    const QVariantMap reg{{"WhatReport", 24},
                          {"MedicType", " 1 "},
                          {"Agency", "EMPLOYED PRIVATE"},
                          {"ORNumber", "OR-1"},
                          {"APVNumber", "APV-7"}};
    const QString regValues =
        "@MEMBERTYPE=1|TITLE=EMPLOYED PRIVATE|@ORNUMBER=OR-1|HOSPITALNAME=TEST GENERAL HOSPITAL|HOSPITALADDRESS=1 MAIN "
        "ST, CEBU CITY";
    QTest::newRow("24/1") << "TEST" << with(reg, {{"ReportType", 1}}) << "RefundablePerOR.rpt"
                          << "Medicare Refundable"
                          << "Medicare" << regValues << QStringList{};
    QTest::newRow("24/2") << "TEST" << with(reg, {{"ReportType", 2}}) << "TEST/PaymentRegister.rpt"
                          << "Payment Register"
                          << "Medicare" << regValues << QStringList{};
    // With PaymentByAPV set, the voucher number replaces the receipt number, although ORNumber is
    // still among the properties.
    QTest::newRow("24/2 by voucher") << "TEST" << with(reg, {{"ReportType", 2}, {"PaymentByAPV", true}})
                                     << "TEST/PaymentRegisterByAPV.rpt"
                                     << "Payment Register"
                                     << "Medicare"
                                     << "@MEMBERTYPE=1|TITLE=EMPLOYED PRIVATE|@APVNUMBER=APV-7|HOSPITALNAME=TEST "
                                        "GENERAL HOSPITAL|HOSPITALADDRESS=1 MAIN ST, CEBU CITY"
                                     << QStringList{};
    QTest::newRow("24/3") << "TEST" << with(reg, {{"ReportType", 3}}) << "ScheduleOfUnderPaymentPerOR.rpt"
                          << "Schedule of Underpayment Per OR"
                          << "Medicare" << regValues << QStringList{};
    // This register covers all member types, so @MEMBERTYPE is not given, while the title still
    // is. Type 5 in the next row gives it again and takes its file from the client's folder.
    QTest::newRow("24/4") << "TEST" << with(reg, {{"ReportType", 4}}) << "PaymentRegisterAll.rpt"
                          << "Payment Register"
                          << "Medicare" << QString(regValues).remove("@MEMBERTYPE=1|") << QStringList{};
    QTest::newRow("24/5") << "TEST" << with(reg, {{"ReportType", 5}}) << "TEST/PaymentRegisterAllMemberByOR.rpt"
                          << "Payment Register"
                          << "Medicare" << regValues << QStringList{};
}

// The moc output is included after this line because the classes with Q_OBJECT are defined in this
// .cpp and the generated code needs their full definitions.
PHIC_TEST(tst_Catalogue)
#include "tst_Catalogue.moc"
