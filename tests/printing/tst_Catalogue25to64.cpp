// Reports 25 to 64 and 73 of the viewer: the file each number and variant opens, its caption, its
// database, the values its parameter fields get and the procedures it runs, in order; the forms and a
// ledger as they lay out.
#include "CatalogueFixture.h"
#include "Components.h"
#include "Connection.h"
#include "Fixture.h"
#include "Globals.h"
#include "PrintingFixture.h"
#include "Report.h"
#include "ReportViewer.h"
#include "Scripted.h"
#include "TestMain.h"
#include "clsSummary.h"
#include "frmView.h"

#include <QDir>
#include <QTest>

using namespace printingfixture;
using namespace cataloguefixture;

namespace {

/// The claims of the catalogue, and what these reports read besides: a second 2024 claim "240003"
/// without a package, hemodialysis visits of the same patient, a diagnosis, a maternity record, the
/// doctor's accreditation and the month's summary figures.
void moreClaims() {
    // This date splits the fixture's claims into two groups. Claim 240001, admitted in March 2024,
    // falls after it and gets the newer forms, while 110001 falls before it. The rows "61 before
    // the forms' date" and "73 before the all-case-rates date" both rely on that split, so moving
    // the date past a claim's admission changes the file expected for it.
    g().ACRFormsImplementationDate = QDate(2013, 1, 1);
    // The capacity is set through a temporary ClaimLibrary and has to outlast it: the TUVO rows of
    // report 61 expect it back as CAPACITY=MEDICAL DIRECTOR.
    ClaimLibrary().ClaimSignatory().setSignatoryCapacity("MEDICAL DIRECTOR");
    // The hospital number is the one claims 240001 and 240002B carry, which is what makes this a
    // claim of the same patient in the ledger. The discharge in February matters too: a discharge
    // in March would bring the claim into the March logbook and shift the row numbers checked
    // there.
    fixture::insert("Patient_Data.tbPatient", {{"IDNum", "240003"},
                                               {"HospNum", "H-77"},
                                               {"AdmDate", QDateTime(QDate(2024, 2, 1), QTime(9, 0))},
                                               {"DcrDate", QDateTime(QDate(2024, 2, 3), QTime(9, 0))},
                                               {"IsHemodialysis", 1}});
    claimRow("240003", QDateTime(QDate(2024, 2, 1), QTime(9, 0)), QDateTime(QDate(2024, 2, 3), QTime(9, 0)));
    // The ledger has to show the first amount as the charge and the second as what is taken off
    // it, so this claim comes out at 2,600.00 less 2,600.00, a balance of 0.00.
    actual("240003", 2600, 0, 0, 0, 2600, 0, 0, 0);
    // The visit has to exist already, because an update that matches no row raises no error.
    // Without the mark the visit would not count among the patient's hemodialysis sessions in the
    // ledger.
    db::shared().execute("UPDATE Patient_Data.tbOutPatient SET isHemodialysis = 1 WHERE IDNum = '240002B'");
    claimRow("240002B", QDateTime(QDate(2024, 3, 20), QTime(7, 0)), QDateTime(QDate(2024, 3, 20), QTime(11, 0)));
    // Charge and deduction differ here, and they sit in other positions than those of 240003, so
    // the ledger must add up more than the first column of each group: 1,250.00 less 1,000.00
    // leaves 250.00.
    actual("240002B", 0, 0, 1250, 0, 0, 0, 1000, 0);
    // Claim Form 3 prints these two values, and the statements of account pass the age on as
    // AGE=34. The patient row itself comes from catalogueClaims(), so this function has to run
    // after it.
    db::shared().execute("UPDATE Medicare.tbMedPatient SET Age = '34', Sex = 'F' WHERE IDNum = '240001'");
    fixture::insert(
        "Medicare.tbMedDiagnosis",
        {{"IDNum", "240001"}, {"DiagID", 1}, {"Diagnosis", "COMMUNITY ACQUIRED PNEUMONIA"}, {"ICDCode", "J18.9"}});
    // The delivery date lies within the stay of 03/01/2024 to 03/04/2024 but equals neither end of
    // it, so a form that printed the admission or discharge date in its place would fail the
    // comparison.
    fixture::insert("Medicare.tbMedMaternity", {{"IDNum", "240001"},
                                                {"PrenatalDate", QDateTime(QDate(2023, 8, 1), QTime(0, 0))},
                                                {"DeliveryDate", QDateTime(QDate(2024, 3, 2), QTime(0, 0))},
                                                {"DeliveryManner", "NSD"},
                                                {"FetalOutcome", "ALIVE"},
                                                {"BirthWeight", "3.1 KG"}});
    // The summary is one object shared by the whole process. Assigning an empty one first clears
    // any field that an earlier test set and that is not set again below.
    clsSummary& s = clsSummary::shared();
    s = clsSummary{};
    // Report 35 is opened with nothing but its number, so the values expected in its parameter
    // fields have to come from this object.
    s.Month = "MARCH 2024", s.PrevMonth = "12", s.Admitted = "40", s.NHIP = "30", s.Discharged = "38",
    s.Remaining = "14";
    s.Director = "DR. ANA SANTOS", s.TotalDischarges = "38";
}

/// The laid-out lines of an opening.
QStringList laidOut(const QVariantMap& properties) {
    QStringList texts;
    // The callback fills the list by reference, so it has to run before openView returns. The
    // lines are taken out as plain text, and callers can compare them without holding on to the
    // viewer or its document.
    openView(properties, [&](frmView* v) { texts = viewerOf(v)->document()->dumpLines(); });
    return texts;
}

}  // namespace

// Qt Test calls init() before each test function and again before each row of a data table, so a
// row never depends on what the row before it left in the database. A slot whose name ends in
// _data supplies the rows for the slot of the same name without that ending.
class tst_Catalogue25to64 : public QObject {
    Q_OBJECT
private slots:
    // The order matters at the end: moreClaims() updates the rows of 240001 and 240002B, which
    // catalogueClaims() has to insert first.
    void init() {
        start();
        recordReportProcedures();
        catalogueClaims();
        moreClaims();
    }

    void eachNumberOpensItsFileWithItsValues_data();
    // Opens the report once per data row and compares what the opening recorded with the row's
    // expectations. QCOMPARE leaves the function at the first mismatch, so the failure text is
    // checked first: an opening that failed then shows its own message and not just a wrong file
    // name.
    void eachNumberOpensItsFileWithItsValues() {
        QFETCH(QString, client);
        QFETCH(QVariantMap, properties);
        QFETCH(QString, file);
        QFETCH(QString, caption);
        QFETCH(QString, database);
        QFETCH(QString, values);
        QFETCH(QStringList, procedures);
        QFETCH(QString, subValues);
        // The client's name is a global that decides which fields are set and which procedures run
        // for several reports, so it has to be in place before the report is opened.
        g().ClientName = client;
        // take() removes the key, so the current claim reaches the code as a global and is not
        // handed to the view as a property. A row without the key yields an empty string, which
        // also clears the value of an earlier row.
        g().CurrentIDNum = properties.take("CurrentIDNum").toString();
        const Opened o = openReport(properties);
        QCOMPARE(o.failure, QString());
        QCOMPARE(o.file, file);
        QCOMPARE(o.caption, caption);
        QCOMPARE(o.database, database);
        QCOMPARE(o.values, values);
        // The list is compared as a whole, so an additional procedure, a missing one or a changed
        // order each fails the row.
        QCOMPARE(o.procedures, procedures);
        QCOMPARE(o.subreportValues, subValues);
        // Matching values alone would not show that the report laid out, so at least one page is
        // required as well.
        QVERIFY(o.pages >= 1);
    }

    // The rows cover selectors that end in a message instead of a report. The third column records
    // how far each one gets first: an empty list means it was turned away before a procedure ran,
    // a filled one that some had already run.
    void aSelectorWithoutAReportSaysSo_data() {
        QTest::addColumn<QVariantMap>("properties");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("procedures");
        const QString none = "There is no report to show.";
        // Types 1 to 6 of report 29 have a file in the large table below, so 7 is the first number
        // past them.
        QTest::newRow("29 type 7") << QVariantMap{{"WhatReport", 29}, {"ReportType", 7}} << none << QStringList{};
        // Types 1 to 3 have a logbook, and 4 is the first past them.
        QTest::newRow("34 type 4") << QVariantMap{{"WhatReport", 34}, {"ReportType", 4}} << none << QStringList{};
        // The kind comes as text in MedicType. Leaving it out is refused just like the unknown
        // kind "6" in the next row, so there is no default form among kinds 1 to 5.
        QTest::newRow("37 empty kind") << QVariantMap{{"WhatReport", 37}, {"IdNum", "240001"}} << none << QStringList{};
        QTest::newRow("37 kind 6") << QVariantMap{{"WhatReport", 37}, {"MedicType", "6"}, {"IdNum", "240001"}} << none
                                   << QStringList{};
        // The type is valid here and the claim is not. The discount, HMO, statement and patient
        // procedures have all run by the time the missing record stops the report, in the same
        // order as for a claim that exists.
        QTest::newRow("58 unknown claim")
            << QVariantMap{{"WhatReport", 58}, {"ReportType", 1}, {"IdNum", "999999"}} << none
            << QStringList{"Medic_SaveDiscount", "Medic_SaveHMO", "sp_KELO_LoadSOA", "sp_adm_loadoutpatient_phic",
                           "Medic_GetPatientInfoForSOA"};
        // Report 61 looks the admission up before it runs a procedure, so the message differs from
        // that of report 58 and the list stays empty.
        QTest::newRow("61 unknown claim")
            << QVariantMap{{"WhatReport", 61}, {"IdNum", "999999"}} << "Admission not found." << QStringList{};
        // report 73 fills the doctor rows before it looks the admission up
        QTest::newRow("73 unknown claim") << QVariantMap{{"WhatReport", 73}, {"IdNum", "999999"}, {"UserID", "U1"}}
                                          << "Admission not found." << QStringList{"Medic_InsertDocDumpTable"};
        // This claim exists, so the message is that of a missing report and not of a missing
        // admission. The doctor rows are filled before the date is tested, which is why the
        // procedure still appears.
        QTest::newRow("73 before the all-case-rates date")
            << QVariantMap{{"WhatReport", 73}, {"IdNum", "110001"}, {"UserID", "U1"}} << none
            << QStringList{"Medic_InsertDocDumpTable"};
    }
    void aSelectorWithoutAReportSaysSo() {
        QFETCH(QVariantMap, properties);
        QFETCH(QString, message);
        QFETCH(QStringList, procedures);
        // Clearing the log here leaves just the calls of the opening below to compare.
        procedureCalls().clear();
        openView(properties);
        // The recorder has to hold exactly this one text, so a second message box after the first
        // would fail the row as well.
        QCOMPARE(scripted::recorder().texts(), QStringList{message});
        QCOMPARE(procedureCalls(), procedures);
    }

    // a statement of account of no layout (no type given, or one past 8): the discount and HMO procedures
    // and the patient record run, the caption is set, and the load fails where the report's texts are
    // set, with that failure's description and no statement procedure run
    void aStatementOfNoLayoutFailsAfterItsCaption_data() {
        // Types 1 to 8 have a layout, so the two rows stand on either side of that range: no type
        // at all, and 9.
        QTest::addColumn<QVariantMap>("properties");
        QTest::newRow("no type") << QVariantMap{{"WhatReport", 58}, {"IdNum", "240001"}};
        QTest::newRow("type 9") << QVariantMap{{"WhatReport", 58}, {"ReportType", 9}, {"IdNum", "240001"}};
    }
    void aStatementOfNoLayoutFailsAfterItsCaption() {
        QFETCH(QVariantMap, properties);
        const Opened o = openReport(properties);
        // The failure is looked at twice in this test: here as the error the opening recorded, and
        // further down as the text shown to the user. Both have to carry the same words.
        QCOMPARE(o.failure, QString("There is no report to fill."));
        QCOMPARE(o.caption, QString("Summarized Statement Of Accounts"));
        // The caption is already set although no file was opened, which places the failure between
        // those two steps.
        QCOMPARE(o.file, QString());
        // Compared with a statement of types 1 to 8, the list lacks its third entry, the
        // sp_KELO_LoadSOA procedure chosen by the type. The calls around it still run.
        QCOMPARE(o.procedures, (QStringList{"Medic_SaveDiscount", "Medic_SaveHMO", "sp_adm_loadoutpatient_phic",
                                            "Medic_GetPatientInfoForSOA"}));
        QCOMPARE(scripted::recorder().texts(), QStringList{"There is no report to fill."});
        // first() needs a non-empty list. The comparison above guarantees it, because QCOMPARE
        // would have left the function if no message had been shown.
        QCOMPARE(scripted::recorder().shown.first().icon, ui::Icon::None);
    }

    // Opens kind 2 with its values and then kind 3, the blank form, for the same claim, so the two
    // layouts can be told apart by what follows the same labels.
    void partFivePrintsTheClaimTheAnswerAndTheAmounts() {
        const QStringList texts = laidOut({{"WhatReport", 37},
                                           {"MedicType", "2"},
                                           {"Title", "Y"},
                                           {"IdNum", "240001"},
                                           {"TotalPF", "3,000.00"},
                                           {"TotalDeduction", "4,300.00"},
                                           {"Signatory", "JUAN DELA CRUZ"},
                                           {"OffCap", "MEMBER"}});
        // An empty list means that no message box appeared. It is checked before the rows so that
        // a refused report is not mistaken for a layout error.
        QCOMPARE(scripted::recorder().texts(), QStringList{});
        // rowTexts finds a printed row by a piece of its text and returns the whole row from left
        // to right. The start of a label is therefore enough, and a text that is not printed gives
        // an empty list.
        QCOMPARE(rowTexts(texts, "Patient:"),
                 QStringList({"Patient:", "DELA CRUZ, JUAN SANTOS", "Adm. No.:", "240001"}));
        QCOMPARE(rowTexts(texts, "PhilHealth No.:"),
                 QStringList({"PhilHealth No.:", "01-234", "Confined:", "03/01/2024 to 03/04/2024"}));
        // the answer marks YES; the amounts read whole from the callers' formatted texts
        QCOMPARE(rowTexts(texts, "[   ] YES"), QStringList({"[   ] YES", "X", "[   ] NO"}));
        // The amount goes in as the text "3,000.00", becomes the number 3000 on the way and is
        // formatted again for print. Reading it only up to the comma would print 3.00 here.
        QCOMPARE(rowTexts(texts, "Total professional fees"),
                 QStringList({"Total professional fees paid by the patient / member", "3,000.00"}));
        QCOMPARE(rowTexts(texts, "Total drugs"),
                 QStringList({"Total drugs, medicines and supplies bought by the patient / member", "4,300.00"}));
        QCOMPARE(rowTexts(texts, "JUAN DELA CRUZ"), QStringList({"JUAN DELA CRUZ", "MEMBER"}));
        // A larger y lies further down the page, so the signature has to follow the amounts.
        QVERIFY(yOf(texts, "JUAN DELA CRUZ") > yOf(texts, "Total drugs"));
        // the blank form keeps the labels and prints no value
        const QStringList blank =
            laidOut({{"WhatReport", 37}, {"MedicType", "3"}, {"Title", "Y"}, {"IdNum", "240001"}});
        // The patient's row still exists but holds its two labels alone: neither the name nor
        // 240001 may follow them, although the claim was given.
        QCOMPARE(rowTexts(blank, "Patient:"), QStringList({"Patient:", "Adm. No.:"}));
    }

    void claimFormThreePrintsTheClinicalRecordAndTheMaternityCare() {
        // Type 3 selects NewClaimForm3MCP.rpt, the layout that has a maternity part to check.
        const QStringList texts = laidOut({{"WhatReport", 64}, {"ReportType", 3}, {"IdNum", "240001"}});
        QCOMPARE(scripted::recorder().texts(), QStringList{});
        QCOMPARE(rowTexts(texts, "CLAIM FORM 3"), QStringList{"CLAIM FORM 3"});
        // Name, age and sex share one printed row, so this comparison fails if one of the three is
        // missing or lands on another line.
        QCOMPARE(rowTexts(texts, "1. Patient's name:"),
                 QStringList({"1. Patient's name:", "DELA CRUZ, JUAN SANTOS", "Age:", "34", "Sex:", "F"}));
        QCOMPARE(rowTexts(texts, "3. Date admitted:"),
                 QStringList({"3. Date admitted:", "03/01/2024", "Date discharged:", "03/04/2024"}));
        // The search text is only the start of the diagnosis, yet the comparison covers the full
        // row, including the number before it and the code after it.
        QCOMPARE(rowTexts(texts, "COMMUNITY ACQUIRED"), QStringList({"1", "COMMUNITY ACQUIRED PNEUMONIA", "J18.9"}));
        // The date is stored with a time of midnight, and the form has to print the day alone.
        QCOMPARE(rowTexts(texts, "6. Date of delivery:"), QStringList({"6. Date of delivery:", "03/02/2024"}));
        QCOMPARE(rowTexts(texts, "7. Manner of delivery:"), QStringList({"7. Manner of delivery:", "NSD"}));
        // Part I, its diagnoses, then Part II
        QVERIFY(yOf(texts, "8. Final diagnosis:") < yOf(texts, "COMMUNITY ACQUIRED"));
        // Together with the check above, this fixes the order from top to bottom: the label of
        // item 8, the diagnosis row, the heading of Part II.
        QVERIFY(yOf(texts, "COMMUNITY ACQUIRED") < yOf(texts, "PART II - MATERNITY CARE PACKAGE"));
    }

    void theLedgerListsThePatientsSessionsWithTotals() {
        // The period starts in 1900, so the absence of claim 110001 further down cannot come from
        // the dates. It has to be left out because it is not one of the hemodialysis sessions.
        const QStringList texts = laidOut({{"WhatReport", 39},
                                           {"ReportType", 1},
                                           {"IdNum", "240001"},
                                           {"StartDate", "01/01/1900"},
                                           {"EndDate", "12/31/2024"}});
        QCOMPARE(scripted::recorder().texts(), QStringList{});
        QCOMPARE(rowTexts(texts, "HEMODIALYSIS"), QStringList{"HEMODIALYSIS PATIENT LEDGER"});
        // the claim itself and the patient's hemodialysis visits, in date order; not the 2011 claim
        QCOMPARE(rowTexts(texts, "240003"),
                 QStringList({"02/01/2024", "240003", "2,600.00", "2,600.00", "0.00", "0.00"}));
        // The third amount is the first less the second: 8,525.50 less 4,300.00 is 4,225.50. The
        // fourth stands apart from that sum and is not taken off the balance.
        QCOMPARE(rowTexts(texts, "240001"),
                 QStringList({"03/01/2024", "240001", "8,525.50", "4,300.00", "4,225.50", "1,000.00"}));
        // This row comes from an outpatient visit while the two others come from admissions, so it
        // also shows that both kinds of stay reach the ledger: 1,250.00 less 1,000.00 is 250.00.
        QCOMPARE(rowTexts(texts, "240002B"),
                 QStringList({"03/20/2024", "240002B", "1,250.00", "1,000.00", "250.00", "0.00"}));
        QCOMPARE(rowTexts(texts, "110001"), QStringList{});
        // The totals are the sums of the three rows: 2,600.00 + 8,525.50 + 1,250.00 = 12,375.50
        // charged, 2,600.00 + 4,300.00 + 1,000.00 = 7,900.00 taken off, and 0.00 + 4,225.50 +
        // 250.00 = 4,475.50 left. A change to an amount of the fixture has to be carried through
        // here.
        QCOMPARE(rowTexts(texts, "GRAND TOTAL"),
                 QStringList({"GRAND TOTAL", "12,375.50", "7,900.00", "4,475.50", "1,000.00"}));
        // 240003 has the higher number but the earlier date, so sorting by claim number would put
        // these two rows the other way round.
        QVERIFY(yOf(texts, "240003") < yOf(texts, "240001"));
    }

    // Opens report 73 three times for the same claim and user: twice for positions 1 to 3 and once
    // for 4 to 6. All three run on one database, because init() does not run between the openings,
    // and that is what makes the repeat meaningful.
    void theAllCaseRatesFormPrintsTheDoctorOfEachPosition() {
        const QStringList texts = laidOut({{"WhatReport", 73},
                                           {"IdNum", "240001"},
                                           {"UserID", "U1"},
                                           {"DocCount1", 1},
                                           {"DocCount2", 2},
                                           {"DocCount3", 3}});
        QCOMPARE(scripted::recorder().texts(), QStringList{});
        // The doctor holds one of the three positions asked for, and the row gives the fee of
        // 8,000.00 beside the 3,000.00 of the claim.
        QCOMPARE(rowTexts(texts, "DR. JOSE RIZAL"),
                 QStringList({"DR. JOSE RIZAL", "1234-5678", "ATTENDING", "8,000.00", "3,000.00"}));
        QCOMPARE(rowTexts(texts, "Patient:"),
                 QStringList({"Patient:", "DELA CRUZ, JUAN SANTOS", "Adm. No.:", "240001"}));
        // printed again, the doctor rows are replaced, not added to
        const QStringList again = laidOut({{"WhatReport", 73},
                                           {"IdNum", "240001"},
                                           {"UserID", "U1"},
                                           {"DocCount1", 1},
                                           {"DocCount2", 2},
                                           {"DocCount3", 3}});
        // filter() counts the laid-out lines that contain the name. Rows left over from the first
        // printing would make it 2.
        QCOMPARE(again.filter("DR. JOSE RIZAL").size(), 1);
        // the second page of positions has no doctor
        const QStringList second = laidOut({{"WhatReport", 73},
                                            {"IdNum", "240001"},
                                            {"UserID", "U1"},
                                            {"DocCount1", 4},
                                            {"DocCount2", 5},
                                            {"DocCount3", 6}});
        // The doctor's row is in the database by now, so an empty result shows that the form picks
        // doctors by position and does not print whoever is there.
        QCOMPARE(rowTexts(second, "DR. JOSE RIZAL"), QStringList{});
    }

    void theSummarizedStatementTotalsTheChargesAndTheInsurersShares() {
        const QStringList texts = laidOut({{"WhatReport", 58}, {"ReportType", 1}, {"IdNum", "240001"}});
        QCOMPARE(scripted::recorder().texts(), QStringList{});
        QCOMPARE(rowTexts(texts, "Patient:"),
                 QStringList({"Patient:", "DELA CRUZ, JUAN SANTOS", "Adm. No.:", "240001"}));
        // the bill lines less the case-rate credit and the hospital claim, the doctors' fees, the insurer's shares
        // one line per department (the pharmacy's two items as one), the insurer's shares as one line
        QCOMPARE(rowTexts(texts, "PHARMACY"), QStringList({"PHARMACY", "175.50", "0.00", "0.00", "0.00", "175.50"}));
        // The insurer's row has no charge of its own, so its last column turns negative: 0.00 less
        // 7,300.00. The column can then simply be added up to reach the total.
        QCOMPARE(rowTexts(texts, "PHILHEALTH"),
                 QStringList({"PHILHEALTH", "0.00", "0.00", "0.00", "7,300.00", "-7,300.00"}));
        // The totals agree with the figures of the other tests: the claim's 8,525.50 and the
        // doctor's 8,000.00 make 16,525.50, the shares of 4,300.00 and 3,000.00 make 7,300.00, and
        // the difference is 9,225.50.
        QCOMPARE(rowTexts(texts, "TOTAL"), QStringList({"TOTAL", "16,525.50", "0.00", "0.00", "7,300.00", "9,225.50"}));
    }

    void theLogbookNumbersItsRowsFromTheStartCount() {
        // The client has to be one of those for which report 25 runs MedicRep_LogBook. The large
        // table expects that call for JOT, ZUH and KAJEL, and none for "TEST".
        g().ClientName = "ZUH";
        const QStringList texts = laidOut({{"WhatReport", 25},
                                           {"ReportType", 1},
                                           {"StartDate", "03/01/2024"},
                                           {"EndDate", "03/31/2024"},
                                           {"StartCount", "5a"}});
        QCOMPARE(scripted::recorder().texts(), QStringList{});
        // The heading shows the two dates exactly as the caller wrote them.
        QCOMPARE(rowTexts(texts, "For the period"), QStringList{"For the period 03/01/2024 to 03/31/2024"});
        // the user's rows in date order, numbered from 5: the laboratory row, then the claims discharged in March
        QCOMPARE(rowTexts(texts, "240002B"),
                 QStringList({"7", "03/20/2024", "240002B", "H-77", "DELA CRUZ, JUAN SANTOS", "01-234"}));
        // the period printed again replaces the user's rows
        const QStringList again = laidOut({{"WhatReport", 25},
                                           {"ReportType", 1},
                                           {"StartDate", "03/01/2024"},
                                           {"EndDate", "03/31/2024"},
                                           {"StartCount", "5"}});
        // The second printing uses "5" where the first used "5a", and both mean 5. One matching
        // line shows that the rows of the first printing are gone.
        QCOMPARE(again.filter("240002B").size(), 1);
        // The number is 7 again: the laboratory row takes 5, claim 240001 takes 6 and this visit
        // takes 7. value(0) gives an empty string when the row is missing, where an index would
        // stop the program.
        QCOMPARE(rowTexts(again, "240002B").value(0), QString("7"));
        // A claim of 2011 lies outside March 2024 and must not appear or use up a number.
        QCOMPARE(rowTexts(texts, "110001"), QStringList{});
    }
};

// Builds the rows of the large table. The << values of a row fill the columns in the order they
// are declared here, and the names and types have to match the QFETCH lines of the test. The field
// values are one text of NAME=value pairs joined by "|", so their order is part of the
// expectation.
void tst_Catalogue25to64::eachNumberOpensItsFileWithItsValues_data() {
    QTest::addColumn<QString>("client");
    QTest::addColumn<QVariantMap>("properties");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("values");
    QTest::addColumn<QStringList>("procedures");
    QTest::addColumn<QString>("subValues");
    // The base map is taken by value, so a shared map such as log or year stays unchanged. For a
    // key present in both maps the one from "more" wins, which is how a row replaces a report
    // number or a start count.
    auto with = [](QVariantMap m, const QVariantMap& more) {
        m.insert(more);
        return m;
    };
    // Shared by the rows whose fields bear exactly these two names in this order. Reports that
    // name their dates differently spell them out.
    const QString period = "@STARTDATE=01/01/2024|@ENDDATE=12/31/2024";
    const QVariantMap year{{"StartDate", "01/01/2024"}, {"EndDate", "12/31/2024"}};
    // logbooks: the start count read as a number ("5a" counts as 5, blanks skipped)
    const QVariantMap log{
        {"WhatReport", 25}, {"StartDate", "03/01/2024"}, {"EndDate", "03/31/2024"}, {"StartCount", "5a"}};
    // The user U1 is not among the properties of these rows, so the value has to come from the
    // session.
    const QString logValues = "@USERID=U1|STARTCOUNT=5|@STARTDATE=03/01/2024|@ENDDATE=03/31/2024";
    // addRow formats its name like printf, so each client gets a row name of its own and a failure
    // tells which one it was.
    for (const char* client : {"JOT", "ZUH", "KAJEL"})
        QTest::addRow("25 first part, %s", client) << client << with(log, {{"ReportType", 1}}) << "LogBook.rpt"
                                                   << "LogBook (First Part)"
                                                   << "Medicare" << logValues << QStringList{"MedicRep_LogBook"} << "";
    // File, caption and values are the same as for the three clients above. The empty procedure
    // list is the whole difference.
    QTest::newRow("25 first part, other client") << "TEST" << with(log, {{"ReportType", 1}}) << "LogBook.rpt"
                                                 << "LogBook (First Part)"
                                                 << "Medicare" << logValues << QStringList{} << "";
    // Without a report type the second part opens, and it runs no procedure even for JOT, one of
    // the clients whose first part does. replace() changes a string in place, so it works on a
    // copy of the expected text.
    QTest::newRow("25 second part") << "JOT" << with(log, {{"StartCount", "  7"}}) << "LogBook2.rpt"
                                    << "LogBook (Second Part)"
                                    << "Medicare" << QString(logValues).replace("STARTCOUNT=5", "STARTCOUNT=7")
                                    << QStringList{} << "";
    // Starts from the logbook's map and replaces its number and start count, while the dates of
    // March carry over.
    const QVariantMap summary =
        with(log, {{"WhatReport", 26}, {"StartCount", "12"}, {"PreviousMonth", 4}, {"Signatory", "DR. ANA SANTOS"}});
    // JOT gets three more fields than the client in the next row, and the logbook procedure runs.
    // CURRENTDISCH has no counterpart among the properties given here and is expected as 0.
    QTest::newRow("26 JOT") << "JOT" << summary << "Summary_LogBook.rpt"
                            << "Summary LogBook"
                            << "Medicare"
                            << "STARTCOUNT=12|@STARTDATE=03/01/2024|@ENDDATE=03/31/"
                               "2024|PREVIOUSMONTH=4|@USERID=U1|SIGNATORY=DR. ANA SANTOS|CURRENTDISCH=0"
                            << QStringList{"MedicRep_LogBook"} << "";
    // Reading a start count stops at the first character that is no digit, so "1,234.50" gives 1.
    // The amounts of Part V below are read differently: there the comma is skipped and "3,000.00"
    // gives 3000.
    QTest::newRow("26 other client, 1,234.50 reads 1")
        << "ZUH" << with(summary, {{"StartCount", "1,234.50"}}) << "Summary_LogBook.rpt"
        << "Summary LogBook"
        << "Medicare"
        << "STARTCOUNT=1|@STARTDATE=03/01/2024|@ENDDATE=03/31/2024|PREVIOUSMONTH=4" << QStringList{} << "";
    // deductions and claims
    const QVariantMap daily = with(year, {{"WhatReport", 29}, {"UserID", "U1"}});
    // These types share the detailed file, which takes the user and the two dates twice, under two
    // sets of names.
    for (int type : {1, 3, 4})
        QTest::addRow("29/%d", type) << "TEST" << with(daily, {{"ReportType", type}}) << "DailyMedicare.rpt"
                                     << "Medicare Deductions/Claims Report"
                                     << "Medicare"
                                     << "@STRUSERID=U1|@STRSTARTDATE=01/01/2024|@STRENDDATE=12/31/"
                                        "2024|USERID=U1|STARTDATE=01/01/2024|ENDDATE=12/31/2024"
                                     << QStringList{} << "";
    // The summary file takes the plain names alone. Together with the loop above this covers types
    // 1 to 6.
    for (int type : {2, 5, 6})
        QTest::addRow("29/%d", type) << "TEST" << with(daily, {{"ReportType", type}}) << "Summary_DailyMedicare.rpt"
                                     << "Medicare Deductions/Claims Report"
                                     << "Medicare"
                                     << "USERID=U1|STARTDATE=01/01/2024|ENDDATE=12/31/2024" << QStringList{} << "";
    // This report has a subreport that needs the period as well, so the last column is filled
    // here. The + binds more tightly than <<, so the joined text arrives as one column.
    QTest::newRow("32 with its services")
        << "TEST" << with(year, {{"WhatReport", 32}}) << "PHICLicensingReport.rpt"
        << "PHIC Licensing Report"
        << "Medicare" << period + "|PREPAREDBY=TINA TESTER" << QStringList{} << period;
    // admission and emergency-room logbooks: their database; page and case starts as numbers
    QTest::newRow("34/1") << "TEST" << with(year, {{"WhatReport", 34}, {"ReportType", 1}})
                          << "PHICLogbook_Admission.rpt"
                          << "Admission Logbook"
                          << "REPORTS" << period << QStringList{} << "";
    // Like type 1, this logbook reads the REPORTS database, whereas type 3 below reads Medicare.
    QTest::newRow("34/2") << "TEST" << with(year, {{"WhatReport", 34}, {"ReportType", 2}})
                          << "PHICLogbook_EmergencyRoom.rpt"
                          << "Emergency Room Logbook"
                          << "REPORTS" << period << QStringList{} << "";
    // Both starts are passed on less one, presented as the count before the first page or case:
    // "1" gives 0. An empty text counts as 0 and therefore gives -1.
    QTest::newRow("34/3") << "TEST"
                          << with(year, {{"WhatReport", 34}, {"ReportType", 3}, {"PageCount", "1"}, {"StartCount", ""}})
                          << "DailyAdmissionLogbook.rpt"
                          << "Admission Logbook"
                          << "Medicare" << period + "|PAGESTART=0|CASESTART=-1" << QStringList{} << "";
    // The same rule with larger numbers: 12 gives 11 and 250 gives 249.
    QTest::newRow("34/3 counts")
        << "TEST" << with(year, {{"WhatReport", 34}, {"ReportType", 3}, {"PageCount", "12"}, {"StartCount", "250"}})
        << "DailyAdmissionLogbook.rpt"
        << "Admission Logbook"
        << "Medicare" << period + "|PAGESTART=11|CASESTART=249" << QStringList{} << "";
    // The opening passes nothing but the report number. The values have to match those that
    // moreClaims() puts into the shared summary, down to the order of the fields.
    QTest::newRow("35 from the month's summary")
        << "TEST" << QVariantMap{{"WhatReport", 35}} << "SummaryOfActivitiesForTheMonth.rpt"
        << "Summary of Activities for the Month"
        << "Medicare"
        << "MONTH=MARCH 2024|PREVMONTH=12|ADMITTED=40|NHIP=30|DISCHARGED=38|REMAINING=14|DIRECTOR=DR. ANA SANTOS|"
           "TOTALDISCHARGES=38"
        << QStringList{} << "";
    // Part V: the amounts as numbers
    const QVariantMap partV{{"WhatReport", 37},
                            {"Title", "Y"},
                            {"IdNum", "240001"},
                            {"TotalPF", "3,000.00"},
                            {"TotalDeduction", "4,300.00"},
                            {"Signatory", "DR. ANA SANTOS"},
                            {"OffCap", "MEDICAL DIRECTOR"}};
    // The amounts arrive as numbers, without comma or decimals, although the caller passes
    // "3,000.00" and "4,300.00".
    const QString partVValues =
        "OPTIONTYPE=Y|@IDNUM=240001|TOTALPF=3000|TOTALCASHMEDS=4300|CAPACITY=MEDICAL DIRECTOR|SIGNATORY=DR. ANA SANTOS";
    // Kind 1 is the first entry, so the loop below reads the list at kind - 1.
    const QStringList partVFiles{"Part5.rpt", "Part5new.rpt", "Part5_Blank.rpt", "Part5newPreprinted.rpt",
                                 "Part4And5.rpt"};
    // Parts IV and V is also the blank form whose first two fields are the signatory's name and capacity
    const QString partIVandVValues =
        "SIGNATORY=DR. ANA SANTOS|CAPACITY=MEDICAL DIRECTOR|OPTIONTYPE=Y|@IDNUM=240001|TOTALPF=3000|TOTALCASHMEDS=4300";
    // The five kinds get the same six values, but kind 5 takes the signatory and capacity first.
    // The parentheses around the choice are needed, because << binds more tightly than ?: does.
    for (int kind = 1; kind <= 5; ++kind)
        QTest::addRow("37/%d", kind) << "TEST" << with(partV, {{"MedicType", QString::number(kind)}})
                                     << partVFiles[kind - 1] << "Part V"
                                     << "Medicare" << (kind == 5 ? partIVandVValues : partVValues) << QStringList{}
                                     << "";
    // Properties that are not given still reach their fields: the amounts as 0, the capacity and
    // signatory as empty texts.
    QTest::newRow("37 main window, no amounts")
        << "TEST" << QVariantMap{{"WhatReport", 37}, {"MedicType", "3"}, {"Title", "N"}, {"IdNum", "240001"}}
        << "Part5_Blank.rpt"
        << "Part V"
        << "Medicare"
        << "OPTIONTYPE=N|@IDNUM=240001|TOTALPF=0|TOTALCASHMEDS=0|CAPACITY=|SIGNATORY=" << QStringList{} << "";
    QTest::newRow("38") << "TEST" << QVariantMap{{"WhatReport", 38}, {"IdNum", "240001"}} << "NewClaimForm3.rpt"
                        << "FORM 3"
                        << "Medicare"
                        << "@IDNUM=240001" << QStringList{} << "";
    // ledgers: the kind writes strtype; another type keeps the caller's
    const QVariantMap ledger{
        {"WhatReport", 39}, {"IdNum", "240001"}, {"StartDate", "01/01/2024"}, {"EndDate", "12/31/2024"}};
    const QStringList ledgers{"HEMODIALYSIS PATIENT LEDGER", "RADIOTHERAPY PATIENT LEDGER",
                              "CHEMOTHERAPY PATIENT LEDGER"};
    // The loop covers two reports whose captions depend on the type in the same way. Report 39 is
    // the ledger of one claim's patient over a period, while report 40 takes the type and nothing
    // else.
    for (int type = 1; type <= 3; ++type) {
        QTest::addRow("39/%d", type) << "TEST" << with(ledger, {{"ReportType", type}}) << "MedicHemoReport.rpt"
                                     << ledgers[type - 1] << "Medicare"
                                     << QString("@IDNUM=240001|@TYPE=%1|").arg(type) + period << QStringList{} << "";
        QTest::addRow("40/%d", type) << "TEST" << QVariantMap{{"WhatReport", 40}, {"ReportType", type}}
                                     << "MedicHemoPatientReport.rpt" << ledgers[type - 1] << "Medicare"
                                     << QString("@TYPE=%1").arg(type) << QStringList{} << "";
    }
    // No report type is given, so the caption stays at "Form1" and the caller's "2" passes through
    // as the type. The caption of type 2 must not appear.
    QTest::newRow("39/0 the caller's strtype") << "TEST" << with(ledger, {{"strtype", "2"}}) << "MedicHemoReport.rpt"
                                               << "Form1"
                                               << "Medicare"
                                               << "@IDNUM=240001|@TYPE=2|" + period << QStringList{} << "";
    // The start date serves as the single date of the list, and the report reads the Patient_Data
    // database.
    QTest::newRow("43") << "TEST" << QVariantMap{{"WhatReport", 43}, {"StartDate", "03/04/2024"}}
                        << "DailyDischargeList.rpt"
                        << "DAILY DISCHARGES"
                        << "Patient_Data"
                        << "REPORTDATE=03/04/2024" << QStringList{} << "";
    // tentative Parts III and IV
    const QVariantMap tentative{{"WhatReport", 44},
                                {"IdNum", "240001"},
                                {"UserID", "U1"},
                                {"PatientName", "DELA CRUZ, JUAN SANTOS"},
                                {"TotalDeduction", "4,300.00"},
                                {"TotalPF", "3,000.00"},
                                {"HospNum", "H-77"},
                                {"RoomID", "301"}};
    const QString common =
        "@STRIDNUM=240001|@STRUSERID=U1|PATIENTNAME=DELA CRUZ, JUAN "
        "SANTOS|IDNUM=240001|TOTALDEDUCTION=4,300.00|TOTALPF=3,000.00";
    // The account number and the confinement are both INV-9 for this client. The hospital number
    // and room are the caller's, while the two dates are those of the stay.
    QTest::newRow("44 YV") << "YV" << tentative << "PartialPart3And4.rpt"
                           << "Form 3 and 4"
                           << "Medicare"
                           << common +
                                  "|HOSPNUMBER=H-77|ROOMID=301|ACCOUNTNUM=INV-9|ADMDATE=03/01/2024 08:00 "
                                  "am|DCRDATE=03/04/2024 10:00 am|CONFINEMENT=INV-9"
                           << QStringList{"MedicRep_AddInfo_Part34"} << "";
    // The only value that differs from the YV row is ACCOUNTNUM, which is ACC-1 here while the
    // confinement stays INV-9.
    QTest::newRow("44 ZUH") << "ZUH" << tentative << "PartialPart3And4.rpt"
                            << "Form 3 and 4"
                            << "Medicare"
                            << common +
                                   "|HOSPNUMBER=H-77|ROOMID=301|ACCOUNTNUM=ACC-1|ADMDATE=03/01/2024 08:00 "
                                   "am|DCRDATE=03/04/2024 10:00 am|CONFINEMENT=INV-9"
                            << QStringList{"MedicRep_AddInfo_Part34"} << "";
    // A claim without a row still opens the form. What the caller passed is kept, and the four
    // values read from the database come out empty. The replacement changes both places where the
    // shared text holds the claim number.
    QTest::newRow("44 ZUH, no row") << "ZUH" << with(tentative, {{"IdNum", "999999"}}) << "PartialPart3And4.rpt"
                                    << "Form 3 and 4"
                                    << "Medicare"
                                    << QString(common).replace("240001", "999999") +
                                           "|HOSPNUMBER=H-77|ROOMID=301|ACCOUNTNUM=|ADMDATE=|DCRDATE=|CONFINEMENT="
                                    << QStringList{"MedicRep_AddInfo_Part34"} << "";
    // The hospital number and room are given here too but do not reach the form, and the procedure
    // does not run.
    QTest::newRow("44 other client") << "KAJEL" << tentative << "PartialPart3And4.rpt"
                                     << "Form 3 and 4"
                                     << "Medicare" << common << QStringList{} << "";
    QTest::newRow("45") << "TEST" << QVariantMap{{"WhatReport", 45}, {"IdNum", "240001"}} << "NewClaimDiagnosis.rpt"
                        << "Final Diagnosis"
                        << "Medicare"
                        << "@IDNUM=240001" << QStringList{} << "";
    // The doctor's number travels in the CompanyID property and has to come out as @DOCTORID.
    QTest::newRow("46") << "TEST" << QVariantMap{{"WhatReport", 46}, {"IdNum", "240001"}, {"CompanyID", "D1"}}
                        << "NewClaimServices.rpt"
                        << "Final Diagnosis"
                        << "Medicare"
                        << "@IDNUM=240001|@DOCTORID=D1" << QStringList{} << "";
    // The doctor's field is still set when no doctor is given, with an empty value.
    QTest::newRow("48 no doctor")
        << "TEST"
        << QVariantMap{{"WhatReport", 48}, {"IdNum", "240002B"}, {"StartDate", "03/20/2024"}, {"EndDate", "03/22/2024"}}
        << "NewClaimDischarges.rpt"
        << "Final Diagnosis"
        << "Medicare"
        << "@IDNUM=240002B|STARTDATE=03/20/2024|ENDDATE=03/22/2024|@DOCID=" << QStringList{} << "";
    // monthly transmittals: only the start date but for the period list
    const QStringList monthly{"MedicRep_MonthlyTransmittal"};
    // The patient type is given but must not show among the values: this layout takes the start
    // date alone.
    QTest::newRow("50/1") << "TEST" << with(year, {{"WhatReport", 50}, {"ReportType", 1}, {"strPatientType", "A"}})
                          << "MonthlyTransmittalRepDetails.rpt"
                          << "MONTHLY TRANSMITTAL REPORT"
                          << "Medicare"
                          << "@STARTDATE=01/01/2024" << monthly << "";
    QTest::newRow("50/2") << "TEST" << with(year, {{"WhatReport", 50}, {"ReportType", 2}})
                          << "MonthlyTransmittalRepSummary.rpt"
                          << "MONTHLY TRANSMITTAL REPORT"
                          << "Medicare"
                          << "@STARTDATE=01/01/2024" << monthly << "";
    // The period list is the one layout of report 50 here that gets the end date, and it takes the
    // patient type as @REPORTOPTION.
    QTest::newRow("50/3") << "TEST" << with(year, {{"WhatReport", 50}, {"ReportType", 3}, {"strPatientType", "A"}})
                          << "MonthlyTransmittalListSummary.rpt"
                          << "MONTHLY TRANSMITTAL REPORT"
                          << "Medicare" << period + "|@REPORTOPTION=A" << monthly << "";
    // Without a type the same file opens as for type 3, but it is given the start date alone.
    QTest::newRow("50/0") << "TEST" << with(year, {{"WhatReport", 50}}) << "MonthlyTransmittalListSummary.rpt"
                          << "MONTHLY TRANSMITTAL REPORT"
                          << "Medicare"
                          << "@STARTDATE=01/01/2024" << monthly << "";
    QTest::newRow("51 no values") << "TEST" << QVariantMap{{"WhatReport", 51}} << "rptTransmittalQO.rpt"
                                  << "TRANSMITTAL QUALITY OBJECTIVE REPORT"
                                  << "Medicare"
                                  << "" << QStringList{} << "";
    QTest::newRow("52") << "TEST" << with(year, {{"WhatReport", 52}}) << "rptMonthlyStatistic.rpt"
                        << "MONTHLY STATISTIC REPORT"
                        << "Medicare" << period << QStringList{} << "";
    // The kind and title are passed on as two type fields. The agency is given as well and has no
    // field to go to.
    QTest::newRow("53") << "TEST"
                        << with(year, {{"WhatReport", 53}, {"MedicType", "2"}, {"Title", "0"}, {"Agency", "ALL"}})
                        << "UnpaidCharges.rpt"
                        << "POSSIBLE MEDICARE BENIFIT"
                        << "Medicare"
                        << "@STRSTARTDATE=01/01/2024|@STRENDDATE=12/31/2024|@STRMEDTYPE=2|@STRTYPE=0" << QStringList{}
                        << "";
    const QVariantMap status = with(year, {{"WhatReport", 54}, {"Title", "1"}, {"MedicType", "EMPLOYED"}});
    // The %1 stands for the report type, which each row fills in through arg().
    const QString statusValues =
        "STARTDATE=01/01/2024|ENDDATE=12/31/2024|REPORTTYPE=%1|PATIENTTYPE=1|MEDICTYPE=EMPLOYED|STRUSERID=U1";
    const QStringList statusCaptions{"UNPAID ACCOUNTS", "UNDERPAID ACCOUNTS", "FULLYPAID ACCOUNTS",
                                     "OVERPAID ACCOUNTS"};
    // The four types share one file and differ in caption and in the REPORTTYPE value.
    for (int type = 1; type <= 4; ++type)
        QTest::addRow("54/%d", type) << "TEST" << with(status, {{"ReportType", type}}) << "rptReceivableStatus.rpt"
                                     << statusCaptions[type - 1] << "Medicare" << statusValues.arg(type)
                                     << QStringList{} << "";
    // These types open the payment file and have no caption of their own, so the title stays
    // "Form1".
    for (int type : {5, 13})
        QTest::addRow("54/%d", type) << "TEST" << with(status, {{"ReportType", type}}) << "rptPaymentStatus.rpt"
                                     << "Form1"
                                     << "Medicare" << statusValues.arg(type) << QStringList{} << "";
    // Type 14 returns to the receivable file of types 1 to 4 but keeps the title "Form1", so file
    // and caption are chosen separately.
    QTest::newRow("54/14") << "TEST" << with(status, {{"ReportType", 14}}) << "rptReceivableStatus.rpt"
                           << "Form1"
                           << "Medicare" << statusValues.arg(14) << QStringList{} << "";
    QTest::newRow("55") << "TEST" << QVariantMap{{"WhatReport", 55}, {"IdNum", "240001"}}
                        << "rptPaymentByIndividual.rpt"
                        << "Medicare Payment By Individual"
                        << "Medicare"
                        << "@IDNUM=240001" << QStringList{} << "";
    QTest::newRow("56") << "XEB" << QVariantMap{{"WhatReport", 56}, {"IdNum", "240001"}}
                        << "NewClaimServicePerformed.rpt"
                        << "Doctors Services Performed"
                        << "Medicare"
                        << "@IDNUM=240001" << QStringList{} << "";
    // summarized statements of account: the discount and HMO rows, the statement, then the patient record
    const QString patient =
        "@IDNUM=240001|@ACCOUNTNUM=ACC-1|ACCOUNTNUM=ACC-1|AGE=34|HOSPADD=1 MAIN ST, CEBU CITY|PXNAME=DELA CRUZ, JUAN "
        "SANTOS|ADDRESS=|"
        "COMPANY=ACME TRADING|HOSPNUM=H-77|ADMDATE=03/01/2024|DCRDATE=03/04/2024|ROOM=301|RATE=%1|ADMTIME=08:00 "
        "AM|DCRTIME=10:00 AM|"
        "REMARKS=|FORWARDEDBALANCE=0|@COMPLETE=Y|@USERID=U1|DOCTOR=%2|GUARANTEE=0.00|HOSPITALTIN=|HOSPITALTELNO=|"
        "CASETYPE=|USER=TINA TESTER";
    // The two calls that read the patient record close the sequence for both report 57 and report
    // 58.
    const QStringList record{"sp_adm_loadoutpatient_phic", "Medic_GetPatientInfoForSOA"};
    // Indexed by type - 1. Types 4 and 6 share a layout, so the file name alone does not tell them
    // apart.
    const QStringList layouts{"SOA_Summarized_Columns_PHIC_New.rpt",
                              "SOA_Summarized_Columns_PHIC.rpt",
                              "SOA_Summarized_Columns_PHIC_New_preprinted.rpt",
                              "SOA_Summarized_Columns_PHIC_New_SPLIT.rpt",
                              "SOA_Summarized_Columns_PHIC_SPLIT.rpt",
                              "SOA_Summarized_Columns_PHIC_New_SPLIT.rpt",
                              "SOA_Summarized_Columns_PHIC_New_Split_ESOA.rpt",
                              "SOA_Summarized_Columns_PHIC_New_Split_ER_ESOA.rpt"};
    // Runs parallel to the layouts above, so an entry added to one list needs its partner in the
    // other. Type 6 differs from type 4 here, by the MULTIPLE procedure.
    const QStringList statements{"sp_KELO_LoadSOA",
                                 "sp_KELO_LoadSOA",
                                 "sp_KELO_LoadSOA",
                                 "sp_KELO_LoadSOA_PHIC_SPLIT",
                                 "sp_KELO_LoadSOA_PHIC_SPLIT",
                                 "sp_KELO_LoadSOA_PHIC_SPLIT_MULTIPLE",
                                 "sp_KELO_LoadSOA_PHIC_SPLIT",
                                 "sp_KELO_LoadSOA_PHIC_SPLIT"};
    // Each type runs five procedures: discount, HMO, its own statement and the two of the patient
    // record. arg() puts the room rate into %1 and the doctor's name into %2 of the shared text,
    // and the subreport gets the claim number.
    for (int type = 1; type <= 8; ++type)
        QTest::addRow("58/%d", type) << "TEST"
                                     << QVariantMap{{"WhatReport", 58}, {"ReportType", type}, {"IdNum", "240001"}}
                                     << layouts[type - 1] << "Summarized Statement Of Accounts"
                                     << "Billing" << patient.arg("1,000.00", "DR. JOSE RIZAL")
                                     << QStringList{"Medic_SaveDiscount", "Medic_SaveHMO", statements[type - 1]} +
                                            record
                                     << "@IDNUM=240001";
    // Uses the same file as type 2 of report 58 but skips the discount and HMO procedures. The
    // rate stays empty, and the doctor appears as the number D1 instead of the name.
    QTest::newRow("57") << "TEST" << QVariantMap{{"WhatReport", 57}, {"IdNum", "240001"}}
                        << "SOA_Summarized_Columns_PHIC.rpt"
                        << "Summarized Statement Of Accounts"
                        << "Billing" << patient.arg("", "D1") << QStringList{"sp_KELO_LoadSOA"} + record
                        << "@IDNUM=240001";
    QTest::newRow("59") << "TEST" << with(year, {{"WhatReport", 59}}) << "PHICLapsingScheduler.rpt"
                        << "PHIC LAPSING SCHEDULER"
                        << "Medicare" << period << QStringList{} << "";
    QTest::newRow("60") << "TEST" << QVariantMap{{"WhatReport", 60}, {"IdNum", "240001"}}
                        << "CompensableDrugsbyPatient.rpt"
                        << "PHARMACY CHARGES"
                        << "Medicare"
                        << "@IDNUM=240001" << QStringList{} << "";
    // Parts II to IV of a claim: by its admission and, for TUVO, by the package of the claim printed
    const QVariantMap parts = with(tentative, {{"WhatReport", 61}});
    // The map is that of report 44 with another number, so it still holds the hospital number and
    // room, but neither reaches this form. The claim of 2024 lies after the date set in
    // moreClaims() and therefore gets the newer form.
    QTest::newRow("61 new forms") << "TEST" << parts << "Part2And3.rpt"
                                  << "Form 2 and 3"
                                  << "Medicare" << common << QStringList{} << "";
    // The date is decided before the client's own rule: TUVO gets neither its signatory fields nor
    // a choice by package for this claim.
    QTest::newRow("61 before the forms' date")
        << "TUVO" << with(parts, {{"IdNum", "110001"}}) << "Part3And4New.rpt"
        << "Form 3 and 4"
        << "Medicare" << QString(common).replace("240001", "110001") << QStringList{} << "";
    // The lower-case name shows that the signatory is not taken from the summary's director, which
    // moreClaims() sets in capitals.
    const QString signatory = "|SIGNATORY=dr. ana santos|CAPACITY=MEDICAL DIRECTOR";
    // The claim printed has a package and the current claim, 240003, has none. The newer file
    // shows that the printed claim decides.
    QTest::newRow("61 TUVO, package") << "TUVO" << with(parts, {{"CurrentIDNum", "240003"}}) << "Part2And3.rpt"
                                      << "Form 2 and 3"
                                      << "Medicare" << common + signatory << QStringList{} << "";
    // The reverse of the row above: the printed claim 240003 has no package and the current one
    // does, so the old file has to open. Either row alone would not rule out a lookup by the wrong
    // number.
    QTest::newRow("61 TUVO, no package") << "TUVO" << with(parts, {{"IdNum", "240003"}, {"CurrentIDNum", "240001"}})
                                         << "Part2And3_OLD.rpt"
                                         << "Form 2 and 3"
                                         << "Medicare" << QString(common).replace("240001", "240003") + signatory
                                         << QStringList{} << "";
    // Claim Form 3 by type: the back page for every other type
    const QStringList cf3{"",
                          "NewClaimForm3_Front.rpt",
                          "NewClaimForm3_Back.rpt",
                          "NewClaimForm3MCP.rpt",
                          "NewClaimForm3NonMCP.rpt",
                          "NewClaimForm3_Back.rpt",
                          "NewClaimForm3PCR_2013.rpt",
                          "NewClaimForm3MCP_2013.rpt",
                          "NewClaimForm3_Back.rpt"};
    // The list starts with an empty entry so that the type can index it directly, and type 0 gets
    // its file name from the condition instead. Types 0, 2, 5 and 8 all end at the back page.
    for (int type = 0; type <= 8; ++type)
        QTest::addRow("64/%d", type) << "TEST"
                                     << QVariantMap{{"WhatReport", 64}, {"ReportType", type}, {"IdNum", "240001"}}
                                     << (type == 0 ? QString("NewClaimForm3_Back.rpt") : cf3[type]) << "Claim Form 3"
                                     << "Medicare"
                                     << "@IDNUM=240001" << QStringList{} << "";
    // The three counts are passed through unchanged as the positions of physician, surgeon and
    // anesthesiologist. The form opens although no doctor of this claim holds positions 4 to 6.
    QTest::newRow("73") << "TEST" << QVariantMap{{"WhatReport", 73}, {"IdNum", "240001"}, {"UserID", "U1"},
                                                 {"DocCount1", 4},   {"DocCount2", 5},    {"DocCount3", 6}}
                        << "Part3And4ACR.rpt"
                        << "Form 3 and 4"
                        << "Medicare"
                        << "@IDNUM=240001|@PHYSICIANPOSITION=4|@SURGEONPOSITION=5|@ANESTHESIOLOGISTPOSITION=6"
                        << QStringList{"Medic_InsertDocDumpTable"} << "";
}

// The class is declared in a source file and uses Q_OBJECT, so its generated meta-object code has
// to be included below. Without that include the slots could not be found and the program would
// not link.
PHIC_TEST(tst_Catalogue25to64)
#include "tst_Catalogue25to64.moc"
