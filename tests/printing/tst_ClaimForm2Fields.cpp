// Claim Form 2's field map: every field's value for four claims (one per period, with the clients
// TUVO, RAVO and XEB) against their golden tables, the doctor blocks, the case-rate and service
// texts, the months of an infant's age and the dates whatever the locale.
#include "ClaimForm2Fields.h"
#include "ClaimForm2Fixture.h"
#include "ClaimForm2Hooks.h"
#include "ClaimForm2Print.h"
#include "ClaimStore.h"
#include "Components.h"
#include "Connection.h"
#include "Fixture.h"
#include "Globals.h"
#include "Report.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTest>

using namespace cf2fixture;
using printing::PrintClaimForm2;

namespace {

/// The golden table of a claim: tests/printing/golden/<name>.txt, one "field=value" a line. When the
/// file is missing, or PHIC_UPDATE_GOLDEN is set, the actual table is written there for review.
void compareGolden(const QString& name, const QStringList& actual) {
    // PHIC_TESTS_DIR must be a string literal macro, since it is joined to the rest of the path by
    // literal concatenation at compile time.
    const QString path = QStringLiteral(PHIC_TESTS_DIR "/printing/golden/") + name + QStringLiteral(".txt");
    QFile f(path);
    // A variable that is set but empty counts as set here too. This branch ends in QFAIL even when
    // the write succeeds, so a run that has just written its own expectations cannot pass.
    if (qEnvironmentVariableIsSet("PHIC_UPDATE_GOLDEN") || !f.exists()) {
        QDir().mkpath(QFileInfo(path).path());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(actual.join('\n').toUtf8() + '\n');
        QFAIL(qPrintable(QStringLiteral("wrote %1; review it and run again").arg(path)));
    }
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Skipping empty parts drops the newline that ends the file. It also means an entry must be
    // one non-empty line: an empty entry would vanish here and a value holding a line break would
    // come back as two entries, and either one shifts every later comparison.
    const QStringList expected = QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    // The loop runs to the longer of the two lists. value() gives an empty string past the end, so
    // a field missing from the claim or from the file fails as a mismatch instead of reading out
    // of range. A failing QCOMPARE returns from this helper only, not from the test that called
    // it.
    for (int i = 0; i < std::max(expected.size(), actual.size()); ++i) QCOMPARE(actual.value(i), expected.value(i));
}

// Gives a stored claim one operated diagnosis and its case-rate codes. Both statements are
// updates, which add no rows, so claim() has to run first for the same key; without a matching row
// they change nothing and raise no complaint here.
void diagnosisOperations(const QString& key) {
    db::shared().execute(
        "UPDATE Medicare.tbMedDiagnosis SET Laterality = 'R', RelatedOperation = 'APPENDECTOMY', RVSCode = '44950', "
        "DateOfOperation = '03/02/2024' WHERE IDNum = ? AND Diagnosis LIKE 'PNEUMONIA%'",
        {key});
    // The first code gets an empty add-on and the second gets ADD1, so caseRateAndServiceTexts
    // sees both forms of the case-rate text.
    db::shared().execute(
        "UPDATE Medicare.tbMedPatient SET FirstICDRVS = 'J18.9', SecondICDRVS = '44950', FirstICDRVSAddOn = '', "
        "SecondICDRVSAddOn = 'ADD1', RVS = '44950', IllnessCode = 'J18.9' WHERE IDNum = ?",
        {key});
}

}  // namespace

// The tests reach the fields by two routes. goldenTables and datesWhateverTheLocale print a whole
// claim and read the captured pages, while the doctor tests open the claim in the store, open a
// layout and call single fill functions, then read the report's parameters and the fee totals in
// the globals. The remaining tests call the text helpers directly.
class tst_ClaimForm2Fields : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before every test and every data row, so each begins with the fixture's
    // default period and client. Tests that need others call start() again or setPeriod().
    void init() { start(); }
    // The default locale belongs to the whole process, and datesWhateverTheLocale changes it.
    // Restoring it here rather than at the end of that test also covers a comparison that fails
    // and returns early.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // The row names are part of the golden file names: "forms-RAVO" is compared with
    // cf2-forms-RAVO.txt. Renaming a row therefore makes the test look for a new file, write it
    // and fail once.
    void goldenTables_data() {
        QTest::addColumn<int>("period");
        QTest::addColumn<QString>("client");
        QTest::newRow("all-case-rates") << int(Period::AllCaseRates) << "TEST";
        QTest::newRow("forms-RAVO") << int(Period::Forms) << "RAVO";
        QTest::newRow("forms-XEB") << int(Period::Forms) << "XEB";
        QTest::newRow("before-forms-TUVO") << int(Period::BeforeForms) << "TUVO";
    }
    void goldenTables() {
        QFETCH(int, period);
        QFETCH(QString, client);
        start(Period(period), client);
        g().isAllowCashMeds = true;
        claim(QStringLiteral("240003"), 3);
        diagnosisOperations(QStringLiteral("240003"));
        fixture::insert(QStringLiteral("Medicare.tbMedActual"),
                        {{"IDNum", "240003"}, {"UserID", "U1"}, {"isPTB", "N"}});
        fixture::insert(QStringLiteral("Medicare.tbMedConfinementInfo"),
                        {{"IDNum", "240003"},
                         {"PatientDisposition", "I"},
                         {"isPatientReferred", 1},
                         {"NameOfReferralHCI", "CEBU DOCTORS"},
                         {"AccomodationType", "P"},
                         {"isHemoProcedure", 0},
                         {"HemoProcedureDates", "03/02/2024"},
                         {"ABPackageDayZero", QDateTime(QDate(2024, 3, 15), QTime(0, 0))},
                         {"TBDotsPackge", "I"},
                         {"LaboratoryNumber", "L-1"}});
        db::shared().execute("UPDATE Medicare.tbMedPatient SET TrackingNumber = '2024031234' WHERE IDNum = '240003'");
        core::claimForm2Values().PayServiceText = QStringLiteral("Pay");
        core::claimForm2Values().PayToText = QStringLiteral("Pay to the Doctor");
        core::claimForm2Values().TransDatesText = QStringLiteral("03/03/2024, 03/04/2024");
        PrintClaimForm2(QStringLiteral("240003"), 3, true);
        // Checked before first() is called below, because first() on an empty list is undefined.
        QVERIFY(!cf2fixture::pages().isEmpty());
        compareGolden(QStringLiteral("cf2-") + QString::fromLatin1(QTest::currentDataTag()),
                      cf2fixture::pages().first().fields);
    }

    // a doctor the form never prints (code 36M) shows "n/a" and has no fee on the form
    void excludedDoctor() {
        claim(QStringLiteral("240001"), 1);
        // A stale fee of 999.00 that the surgeon block has to clear. It is set again just before
        // that block is filled, so the zero checked at the end can only come from
        // FillCF2SurgeonFields.
        g().SurgeonPF = Money::fromCentavos(99900);
        comp::ClaimStore& store = ClaimLibrary();
        QVERIFY(store.OpenClaim(QStringLiteral("240001")));
        comp::ClaimDoctorList& surgeons = store.ClaimDoctors().ClaimSurgeons();
        // Taken as a separate object before Add, so that the new entry's arguments are not read
        // from the list while Add changes it. Everything but the doctor's code is carried over,
        // which leaves 36M as the only reason for the "n/a".
        const comp::ClaimDoctorItem s = surgeons.Item(1);
        surgeons.Add(1, QStringLiteral("36M"), s.ClaimDoctorName(), s.ClaimDoctorServices(),
                     s.ClaimDoctorDatePerformed(), s.ClaimDoctorActualPF(), s.ClaimDoctorPhilHealthPF(),
                     s.ClaimDoctorPatientPF(), QString(), QString());
        g().CurrentIDNum = QStringLiteral("240001");
        report::Report& r = printing::openClaimFormReport(QStringLiteral("NewClaimForm2ACR.rpt"));
        printing::cf2::FillCF2PhysicianFields(r, 1);
        g().SurgeonPF = Money::fromCentavos(99900);  // left by an earlier page
        printing::cf2::FillCF2SurgeonFields(r, 1);
        for (int f = 60; f <= 66; ++f) QCOMPARE(r.parameter(f).value().toString(), QStringLiteral("n/a"));
        QCOMPARE(r.parameter(99).value().toString(), QStringLiteral("n/a"));
        QCOMPARE(g().SurgeonPF, Money());
        // The surgeon's fee is left out of the expected sum on purpose: had the stale amount
        // survived, the total would be 999.00 too high.
        QCOMPARE(g().TotalDoctorPF, g().PhysicianPF + g().AnesthesiologistPF);
    }

    // the blocks of the doctors: names, numbers, fees in the money pattern, dates performed, "n/a"
    void doctorBlocks() {
        setPeriod(Period::Forms);
        claim(QStringLiteral("240001"), 1);
        QVERIFY(ClaimLibrary().OpenClaim(QStringLiteral("240001")));
        g().CurrentIDNum = QStringLiteral("240001");
        report::Report& r = printing::openClaimFormReport(QStringLiteral("NewClaimForm2.rpt"));
        // Asks for the second physician of a claim that has none there. Field 53 must then read
        // "n/a" and PhysicianPF must be zero, so the total further down consists of the other two
        // fees.
        printing::cf2::FillCF2PhysicianFields(r, 2);
        printing::cf2::FillCF2SurgeonFields(r, 1);
        printing::cf2::FillCF2AnesthesiologistFields(r, 1);
        printing::cf2::FillCF2CardiologistFields(r, 1, QStringLiteral("240001"));
        const auto v = [&](int f) { return r.parameter(f).value().toString(); };
        QCOMPARE(v(53), QStringLiteral("n/a"));  // no second physician
        QCOMPARE(v(60), QStringLiteral("DR. THREE"));
        QCOMPARE(v(61), QStringLiteral("1100-0003"));
        QCOMPARE(v(64), QStringLiteral("20,000.01"));
        QCOMPARE(v(65), QStringLiteral("15,000.01"));
        QCOMPARE(v(99), QStringLiteral("03/03/2024"));
        QCOMPARE(v(67), QStringLiteral("DR. FOUR"));
        QCOMPARE(v(72), QStringLiteral("6,000.01"));
        QCOMPARE(v(100), QStringLiteral("03/03/2024"));
        for (int f = 101; f <= 107; ++f) QCOMPARE(v(f), QStringLiteral("n/a"));
        QCOMPARE(g().PhysicianPF, Money());
        // each type's PhilHealth fee is the one its block prints, and the total adds them
        QCOMPARE(printing::cf2::formAmount(g().SurgeonPF), v(65));
        QCOMPARE(printing::cf2::formAmount(g().AnesthesiologistPF), v(72));
        QVERIFY(g().SurgeonPF > Money() && g().AnesthesiologistPF > Money());
        // With the amounts printed above this is 15,000.01 + 6,000.01 = 21,000.02. The odd
        // centavos would show a total rounded to whole pesos.
        QCOMPARE(g().TotalDoctorPF, g().SurgeonPF + g().AnesthesiologistPF);
    }

    // client TUVO before the forms' date: the patient's share less the HMO's and the billed fee;
    // client ZUH: the fee caption of the physician's place
    void physicianShareAndCaption_data() {
        QTest::addColumn<QString>("client");
        QTest::addColumn<int>("place");
        QTest::addColumn<QStringList>("values");  // fields 59, 120, 121, 94
        // For TUVO field 59 is worked out from the other amounts: 1,000.00 actual fee - 300.00
        // PhilHealth - 200.00 HMO - 100.00 billed = 400.00. The 2,000.00 stored as the patient's
        // share is not used, whereas the ZUH rows print exactly that amount.
        QTest::newRow("TUVO") << "TUVO" << 1 << QStringList{"400.00", "200.00", "100.00", ""};
        QTest::newRow("TUVO, no physician there") << "TUVO" << 2 << QStringList{"n/a", "0.00", "0.00", ""};
        QTest::newRow("ZUH 1") << "ZUH" << 1 << QStringList{"2,000.00", "", "", "Medical Fee"};
        QTest::newRow("ZUH 3") << "ZUH" << 3 << QStringList{"2,000.00", "", "", "Referral Date"};
    }
    void physicianShareAndCaption() {
        QFETCH(QString, client);
        QFETCH(int, place);
        QFETCH(QStringList, values);
        start(Period::BeforeForms, client);
        claim(QStringLiteral("240001"), 1);
        comp::ClaimStore& store = ClaimLibrary();
        QVERIFY(store.OpenClaim(QStringLiteral("240001")));
        comp::ClaimDoctorList& physicians = store.ClaimDoctors().ClaimPhysicians();
        // ZUH needs three physicians so that place 3 is filled. TUVO gets one, which leaves place
        // 2 empty for the "n/a" row.
        for (int n = 1; n <= (client == "ZUH" ? 3 : 1); ++n)
            physicians.Add(n, QStringLiteral("D%1").arg(n), QStringLiteral("DR. %1").arg(n), QString(), QDate(),
                           Money::fromCentavos(100000), Money::fromCentavos(30000), Money::fromCentavos(200000),
                           QString(), QString());
        // This row and the daily bill row below carry ItemID D1, the code just given to the first
        // physician. That match ties the 200 and the 100 to the doctor, so the codes must change
        // together.
        fixture::insert(QStringLiteral("Billing.tbBillHMOChargesDetailed"),
                        {{"IDNum", "240001"}, {"ItemID", "D1"}, {"RevenueID", "MD"}, {"HMO", 200}});
        fixture::insert(
            QStringLiteral("Billing.tbBillDailyBill"),
            {{"IDNum", "240001"}, {"RevenueID", "FD"}, {"ItemID", "D1"}, {"RefNum", "FD1"}, {"Amount", 100}});
        g().CurrentIDNum = QStringLiteral("240001");
        report::Report& r = printing::openClaimFormReport(QStringLiteral("NewClaimWithICD.rpt"));
        printing::cf2::FillCF2PhysicianFields(r, place);
        // A field that was never given a value reads as empty text, the same as one filled with an
        // empty string. The "" entries in the data rows accept both.
        const auto v = [&](int f) {
            return r.parameter(f).currentValues().isEmpty() ? QString() : r.parameter(f).value().toString();
        };
        // The extra parentheses keep the commas inside the braces from being taken as separate
        // macro arguments.
        QCOMPARE((QStringList{v(59), v(120), v(121), v(94)}), values);
    }

    // client XEB: a services text too long for the form prints "SEE ATTACHED"
    void seeAttached_data() {
        // Each period is tested at its limit and one character past it: 110 characters still fit
        // in the forms period and 137 before it.
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("period");
        QTest::addColumn<bool>("attached");
        QTest::newRow("110, forms") << 110 << int(Period::Forms) << false;
        QTest::newRow("111, forms") << 111 << int(Period::Forms) << true;
        QTest::newRow("137, before forms") << 137 << int(Period::BeforeForms) << false;
        QTest::newRow("138, before forms") << 138 << int(Period::BeforeForms) << true;
    }
    void seeAttached() {
        QFETCH(int, length);
        QFETCH(int, period);
        QFETCH(bool, attached);
        start(Period(period), QStringLiteral("XEB"));
        claim(QStringLiteral("240001"), 1);
        comp::ClaimStore& store = ClaimLibrary();
        QVERIFY(store.OpenClaim(QStringLiteral("240001")));
        // The three blanks around the text must not count towards its length. With them the 110
        // row would hold 113 characters and wrongly turn into "SEE ATTACHED".
        store.ClaimDoctors().ClaimPhysicians().Item(1).setClaimDoctorServices(
            QStringLiteral("  ") + QString(length, 'S') + QStringLiteral(" "));
        g().CurrentIDNum = QStringLiteral("240001");
        // Both periods use the same layout here, so the different limits follow from the period
        // and not from the report file.
        report::Report& r = printing::openClaimFormReport(QStringLiteral("NewClaimWithICD.rpt"));
        printing::cf2::FillCF2PhysicianFields(r, 1);
        // Comparing the outcome of the test with the flag checks both directions: the short texts
        // must not print "SEE ATTACHED".
        QCOMPARE(r.parameter(56).value().toString() == QStringLiteral("SEE ATTACHED"), attached);
        QCOMPARE(printing::cf2::state().HasSeeAttached, attached);
    }

    void caseRateAndServiceTexts() {
        claim(QStringLiteral("240001"), 1);
        diagnosisOperations(QStringLiteral("240001"));
        // The key is passed with blanks around it and must still find the claim.
        printing::cf2::LoadCaseRateCodes(QStringLiteral(" 240001 "));
        // The text is the code, three blanks and the add-on. An empty add-on leaves the blanks at
        // the end, so trimming the text would break this comparison.
        QCOMPARE(printing::cf2::state().FirstCaseRateText, QStringLiteral("J18.9   "));
        QCOMPARE(printing::cf2::state().SecondCaseRateText, QStringLiteral("44950   ADD1"));
        // With no stock card rows the number is left blank rather than written as 0.
        QCOMPARE(printing::cf2::GetSessionCountText(QStringLiteral("240001")), QStringLiteral("( session/s)"));
        fixture::insert(QStringLiteral("Inventory.TBINVSTOCKCARD"),
                        {{"IDNUM", "240001"}, {"Quantity", 3}, {"RevenueID", "KS"}, {"RefNum", "HD1"}});
        // The second row differs in its reference number, OR2 instead of HD1, and must stay out of
        // the count: the answer is 3, not 8.
        fixture::insert(QStringLiteral("Inventory.TBINVSTOCKCARD"),
                        {{"IDNUM", "240001"}, {"Quantity", 5}, {"RevenueID", "KS"}, {"RefNum", "OR2"}});
        QCOMPARE(printing::cf2::GetSessionCountText(QStringLiteral("240001")), QStringLiteral("(3 session/s)"));
        fixture::insert(QStringLiteral("Build_File.tbCoLabExam"), {{"LabExamID", "228"}, {"MedicareType", "2"}});
        // One row with a quantity of 2 must give "(2 bag/s)", so quantities are counted and not
        // rows. No claim() is made for 240002B, which means the helpers work from the charges
        // alone.
        fixture::insert(QStringLiteral("Billing.tbBillOPDailyOut"), {{"IDNum", "240002B"},
                                                                     {"RevenueID", "LB"},
                                                                     {"ItemID", "228"},
                                                                     {"RefNum", "LB1"},
                                                                     {"Quantity", 2},
                                                                     {"Amount", 500}});
        QCOMPARE(printing::cf2::GetBloodBagCountText(QStringLiteral("240002B")), QStringLiteral("(2 bag/s)"));
        QCOMPARE(printing::cf2::GetBloodBagCountText(QStringLiteral("240001")), QStringLiteral("( bag/s)"));
        QCOMPARE(printing::cf2::GetBloodComponentTag(QStringLiteral("240002B")), QStringLiteral("BLOOD COMPONENT"));
        QCOMPARE(printing::cf2::GetBloodComponentTag(QStringLiteral("240001")), QString());
    }

    // The result is the whole months left over after whole years, behind an "M". A month counts
    // only once its day is reached, and a day the shorter month lacks falls back to that month's
    // last day.
    void monthsOfAge_data() {
        QTest::addColumn<QString>("birth");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("months");
        QTest::newRow("over the new year") << "12/20/2023"
                                           << "01/10/2024"
                                           << "M0";
        // One month after 01/30 is 02/29, as February has no 30th. The second month would be
        // complete on 03/30, one day after the reference, so the answer stays at 1.
        QTest::newRow("leap year, to 02/29") << "01/30/2024"
                                             << "03/29/2024"
                                             << "M1";
        QTest::newRow("to 02/28") << "01/31/2023"
                                  << "03/30/2023"
                                  << "M1";
        QTest::newRow("01/31 to 03/15") << "01/31/2023"
                                        << "03/15/2023"
                                        << "M1";
        // From 05/10/2021 to 03/20/2023 is 22 whole months; taking off the full year leaves 10.
        QTest::newRow("two years on") << "05/10/2021"
                                      << "03/20/2023"
                                      << "M10";
    }
    void monthsOfAge() {
        QFETCH(QString, birth);
        QFETCH(QString, reference);
        QFETCH(QString, months);
        QCOMPARE(printing::cf2::GetAgeMonthsText(birth, reference), months);
    }

    // dates and times go into the fields in the form's own pattern whatever the workstation's locale
    void datesWhateverTheLocale() {
        // German conventions write dates with dots and use a 24-hour clock, so any field formatted
        // through the default locale would differ from the expected slashes and AM/PM.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        claim(QStringLiteral("240001"), 1);
        PrintClaimForm2(QStringLiteral("240001"), 3, false);
        const Page& p = cf2fixture::pages().first();
        QCOMPARE(field(p, 24), QStringLiteral("03/01/2024"));
        QCOMPARE(field(p, 25), QStringLiteral("03/05/2024"));
        QCOMPARE(field(p, 26), QStringLiteral("08:30 AM"));
        QCOMPARE(field(p, 27), QStringLiteral("02:45 PM"));
        // The difference between the two dates above, 03/01 to 03/05, without counting both end
        // days.
        QCOMPARE(field(p, 28), QStringLiteral("4"));
        // A day and month that could be swapped: 2 January has to come out month first, with both
        // zeros kept.
        QCOMPARE(printing::cf2::formDate(QDate(1900, 1, 2)), QStringLiteral("01/02/1900"));
    }
};

// The class has Q_OBJECT and is defined in a .cpp file, so moc's output has to be included here,
// after the full definition, or its meta-object code would be missing at link time.
PHIC_TEST(tst_ClaimForm2Fields)
#include "tst_ClaimForm2Fields.moc"
