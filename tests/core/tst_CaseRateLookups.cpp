// The lookup module: doctors' fees, case rates, payments and the computation's lookups.
#include "Connection.h"
#include "DbError.h"
#include "Fixture.h"
#include "Globals.h"
#include "Lookup.h"
#include "Scripted.h"
#include "TestMain.h"
#include "modLookup.h"

#include <QTest>

using namespace modLookup;

namespace {
// Hour and minute default to midnight, which suits date ranges; tests that count hours pass the
// time as well.
QDateTime at(int y, int m, int d, int h = 0, int mi = 0) { return QDateTime(QDate(y, m, d), QTime(h, mi)); }
// A null that still has the type QString, unlike a plain QVariant(), which has no type at all. It
// stands for a text column left NULL.
QVariant nullText() { return QVariant(QMetaType(QMetaType::QString)); }

// Stores both fees on one row, so giving them different values shows which of the two a lookup
// reads.
void doctor(const QString& key, const QString& code, double actual, double medicare) {
    fixture::insert("Medicare.tbMedDoctors",
                    {{"IDNum", key}, {"DocCode", code}, {"ActualPF", actual}, {"MedicarePF", medicare}});
}
}  // namespace

// Each slot inserts the few rows a lookup needs and then calls it. Most answers are return values,
// but some lookups write into the globals of g() or into reference arguments, and those are
// checked there. Nearly every slot also asks for a key with no row, because the value given for a
// miss is part of what callers rely on.
class tst_CaseRateLookups : public QObject {
    Q_OBJECT
private slots:
    // Runs before each slot and each data row. The slots reuse claim keys such as "100" and change
    // globals, so leftovers from one would alter the answers of the next.
    void init() { fixture::resetProgram(); }

    void doctorFeesByMode() {
        doctor("100", "D1", 5000, 1200.5);
        QCOMPARE(GetDoctorPF("100", "D1", 1), Money::fromDouble(5000));
        // Mode 1 alone gives the actual fee of 5000; the other modes tried, even the
        // unlisted-looking 7, fall back to the Medicare fee.
        for (int mode : {0, 2, 7}) QCOMPARE(GetDoctorPF("100", "D1", mode), Money::fromDouble(1200.5));
        QCOMPARE(GetDoctorPF("100", "D9", 1), Money());
        QCOMPARE(GetMedicarePF("100"), Money::fromDouble(1200.5));
        QCOMPARE(GetMedicarePF("999"), Money());
    }

    // A page holds three doctors and the result is a plain quotient as text, not rounded up: 4 / 3
    // gives 1.33333333333333, with 15 significant digits.
    void formPagesAndDoctorCounts_data() {
        QTest::addColumn<int>("withFee");
        QTest::addColumn<QString>("pages");
        QTest::newRow("none") << 0 << "0";
        QTest::newRow("three") << 3 << "1";
        QTest::newRow("four") << 4 << "1.33333333333333";
        QTest::newRow("seven") << 7 << "2.33333333333333";
    }
    void formPagesAndDoctorCounts() {
        QFETCH(int, withFee);
        QFETCH(QString, pages);
        for (int i = 0; i < withFee; ++i) doctor("100", QString("D%1").arg(i), 100, 0);
        // The doctor without a fee counts in GetDoctorCount but not in the pages: with three paid
        // doctors the count is 4 and the pages stay at 1.
        doctor("100", "NOFEE", 0, 0);
        QCOMPARE(GetDoctorPFPages("100"), pages);
        QCOMPARE(GetDoctorCount("100"), QString::number(withFee + 1));
        QCOMPARE(GetDoctorCount("999"), QString("0"));
    }

    // A switch is on only when its row exists and holds 1. Package 6 has a NULL there and package
    // 7 has no row, and both read as off.
    void hospitalAndPackageSwitches() {
        QVERIFY(!IsAutoComputeVatPF());
        fixture::hospital("TEST", {{"isAutoComputeVatPF", 1}});
        QVERIFY(IsAutoComputeVatPF());
        fixture::insert("Medicare.tbMedPackage", {{"PackageID", "5"}, {"isAllowSecondCR", 1}});
        fixture::insert("Medicare.tbMedPackage",
                        {{"PackageID", "6"}, {"isAllowSecondCR", QVariant(QMetaType(QMetaType::Int))}});
        QVERIFY(IsAllowSecondCaseRate("5"));
        QVERIFY(!IsAllowSecondCaseRate("6"));
        QVERIFY(!IsAllowSecondCaseRate("7"));
    }

    // The two payments are 1000 with tax 50 and 500 with tax 25, so the total is 1500 without tax
    // and 1575 with it.
    void totalPaymentsByClient_data() {
        QTest::addColumn<QString>("client");
        QTest::addColumn<double>("total");
        QTest::newRow("FOY: amounts only") << "FOY" << 1500.0;
        QTest::newRow("others: amounts and tax") << "TEST" << 1575.0;
    }
    void totalPaymentsByClient() {
        QFETCH(QString, client);
        QFETCH(double, total);
        // The client name decides whether tax is added, so it has to be set before GetTotalPayment
        // is called.
        g().ClientName = client;
        fixture::insert("Medicare.tbMedPayment",
                        {{"IDNum", "100"}, {"PaymentOrder", 1}, {"Amount", 1000}, {"Tax", 50}});
        fixture::insert("Medicare.tbMedPayment", {{"IDNum", "100"}, {"PaymentOrder", 2}, {"Amount", 500}, {"Tax", 25}});
        // The key is passed with blanks around it and must still find the claim's rows.
        QCOMPARE(GetTotalPayment(" 100 "), Money::fromDouble(total));
        QCOMPARE(GetTotalPayment("999"), Money());
    }

    // The admission date is looked up in the dated ranges; a range that contains it supplies the
    // suffix of an older package table, and no range means the current table.
    void datedCaseRateTable() {
        db::Connection& c = db::shared();
        // Only 20120101 gets a table. The 1999 range has a valid-looking suffix but nothing behind
        // it, which is the first of the two refusals below.
        c.execute(
            "CREATE TABLE IF NOT EXISTS Medicare.tbmedpackage_New20120101 (PackageID VARCHAR(10), Code VARCHAR(20))");
        fixture::insert("Medicare.tbMedDatedCaseRate",
                        {{"DateValue", "20120101"}, {"ValidFrom", at(2012, 1, 1)}, {"ValidTo", at(2013, 1, 1)}});
        fixture::insert("Medicare.tbMedDatedCaseRate",
                        {{"DateValue", "19990101"}, {"ValidFrom", at(1999, 1, 1)}, {"ValidTo", at(2000, 1, 1)}});
        // The suffix becomes part of a table name, which cannot be bound as a parameter, so text
        // like this must be stopped before it reaches a statement.
        fixture::insert("Medicare.tbMedDatedCaseRate",
                        {{"DateValue", "x; DROP"}, {"ValidFrom", at(1990, 1, 1)}, {"ValidTo", at(1991, 1, 1)}});
        fixture::insert("Patient_Data.tbPatient", {{"IDNum", "2012"}, {"AdmDate", at(2012, 6, 1, 8)}});
        fixture::insert("Patient_Data.tbPatient", {{"IDNum", "2024"}, {"AdmDate", at(2024, 6, 1, 8)}});
        fixture::insert("Patient_Data.tbPatient", {{"IDNum", "1999"}, {"AdmDate", at(1999, 6, 1, 8)}});
        fixture::insert("Patient_Data.tbPatient", {{"IDNum", "1990"}, {"AdmDate", at(1990, 6, 1, 8)}});
        // Both start with values the first call must overwrite: false has to turn true and "stale"
        // has to become empty, so a call that wrote nothing would fail.
        bool current = false;
        QString suffix = "stale";
        GetDateCaseRate("2024", current, suffix);
        QVERIFY(current);
        QCOMPARE(suffix, QString());
        // The same variables now go the other way, from true to false and from empty to a suffix,
        // since June 2012 lies in the 2012 range.
        GetDateCaseRate("2012", current, suffix);
        QVERIFY(!current);
        QCOMPARE(suffix, QString("20120101"));
        // a suffix naming no table, or not a plain name, is refused
        QVERIFY_THROWS_EXCEPTION(db::DbError, GetDateCaseRate("1999", current, suffix));
        QVERIFY_THROWS_EXCEPTION(db::DbError, GetDateCaseRate("1990", current, suffix));
    }

    void paymentBreakdown() {
        // The payment is addressed by claim, OR number and payment order together; the order is
        // passed as text "1" although it is stored as a number.
        fixture::insert("Medicare.tbMedPayment",
                        {{"IDNum", "100"}, {"PaymentOrder", 1}, {"ORNumber", "OR1"}, {"Amount", 5000}});
        QVERIFY(UpdatePaymentRoomDrugOthers("100", "OR1", Money::fromDouble(1500), Money::fromDouble(1500.5), Money(),
                                            Money::fromDouble(99), Money::fromDouble(10), QDate(2024, 3, 1), "E01", "1",
                                            "APV-9"));
        const db::Recordset rs = db::shared().query(
            "SELECT RoomBoardAmt, DrugAmt, ORAmt, Tax, DatePaid, UserID, APVNum FROM Medicare.tbMedPayment");
        QCOMPARE(rs.money("RoomBoardAmt"), Money::fromDouble(1500));
        QCOMPARE(rs.money("DrugAmt"), Money::fromDouble(1500.5));
        QCOMPARE(rs.money("ORAmt"), Money::fromDouble(99));
        QCOMPARE(rs.date("DatePaid"), QDate(2024, 3, 1));
        QCOMPARE(rs.text("APVNum"), QString("APV-9"));
        // The batch form takes two more amounts at the end. The first of them, 200, is the one
        // stored as OverPayment.
        QVERIFY(UpdatePaymentRoomDrugOthersBatch("100", "OR1", Money(), Money(), Money(), Money(), Money(),
                                                 QDate(2024, 3, 2), "E01", "1", "", Money::fromDouble(200),
                                                 Money::fromDouble(4800)));
        QCOMPARE(db::lookupNumber("SELECT OverPayment FROM Medicare.tbMedPayment", {}, "OverPayment"), 200.0);
        // The recorder collects the messages shown, so this has to be checked before the failing
        // call below adds one.
        QVERIFY(scripted::recorder().shown.isEmpty());
        // a payment that is not there: the error is shown and the answer is false
        QVERIFY(!UpdatePaymentRoomDrugOthers("100", "OR1", Money(), Money(), Money(), Money(), Money(),
                                             QDate(2024, 3, 1), "E01", "7", ""));
        QCOMPARE(scripted::recorder().shown.size(), 1);
        // The caller gets only false; the cause reaches the user through this message box, so the
        // lookup does not throw here.
        QCOMPARE(scripted::recorder().shown[0].title, QString("Error"));
        QCOMPARE(scripted::recorder().shown[0].icon, ui::Icon::Critical);
    }

    // Three states are tried in turn: no row, a row with empty or zero values, and a full row. The
    // first two must give the same fallback of 1, so callers can multiply by the result without a
    // check.
    void savedComputationDefaults() {
        // no computation row at all
        QCOMPARE(GetFirstICDRVS("100"), QString("1"));
        QCOMPARE(GetSecondICDRVS("100"), QString("1"));
        QCOMPARE(GetFirstMultiplier("100"), 1);
        QCOMPARE(GetSecondMultiplier("100"), 1);
        QCOMPARE(GetPackageID("100"), 1L);
        QCOMPARE(GetSecondaryPackageID("100"), 1L);
        // GetPackageID answers 1 even without a row, so it cannot tell whether a package was
        // chosen; HasPackage is the call for that.
        QVERIFY(!HasPackage("100"));
        QCOMPARE(GetPackageName("100"), QString());
        // a row with empty and zero values
        fixture::insert("Medicare.tbMedActual",
                        {{"IDNum", "100"}, {"FirstICDRVS", ""}, {"FirstMultiplier", 0}, {"PackageID", "1"}});
        // Stored values do not win when they are empty or zero: "" becomes "1" and a multiplier of
        // 0 becomes 1.
        QCOMPARE(GetFirstICDRVS("100"), QString("1"));
        QCOMPARE(GetFirstMultiplier("100"), 1);
        QVERIFY(!HasPackage("100"));
        // Package 1 means no package: its name is "NONE" with no row in tbMedPackage. A claim
        // without a computation row got an empty name above instead.
        QCOMPARE(GetPackageName("100"), QString("NONE"));
        // a full row
        fixture::insert("Medicare.tbMedActual", {{"IDNum", "200"},
                                                 {"FirstICDRVS", "A09"},
                                                 {"SecondICDRVS", "99213"},
                                                 {"FirstMultiplier", 2},
                                                 {"SecondMultiplier", 3},
                                                 {"PackageID", "12"},
                                                 {"PackageIDSecondary", "14"}});
        // Only package 12 gets a master row. The id 14 is read straight from the computation row,
        // so it needs none.
        fixture::insert("Medicare.tbMedPackage", {{"PackageID", "12"}, {"Package", "DENGUE"}});
        QCOMPARE(GetFirstICDRVS("200"), QString("A09"));
        QCOMPARE(GetSecondICDRVS("200"), QString("99213"));
        QCOMPARE(GetFirstMultiplier("200"), 2);
        QCOMPARE(GetSecondMultiplier("200"), 3);
        QCOMPARE(GetPackageID("200"), 12L);
        QCOMPARE(GetSecondaryPackageID("200"), 14L);
        QVERIFY(HasPackage("200"));
        QCOMPARE(GetPackageName("200"), QString("DENGUE"));
    }

    // A claim without a row reads as not printed or as an empty text, never as an error.
    void claimRowTexts() {
        fixture::insert("Medicare.tbMedPatient", {{"IDNum", "100"}, {"isForm2Printed", 1}, {"TrackingNumber", "TN1"}});
        fixture::insert("Medicare.tbMedForm1", {{"IDNum", "100"}, {"MemberNumber", "12-3456"}});
        QVERIFY(IsForm2Printed("100"));
        QVERIFY(!IsForm2Printed("999"));
        QCOMPARE(GetTrackingNumber("100"), QString("TN1"));
        QCOMPARE(GetTrackingNumber("999"), QString());
        QCOMPARE(GetMemberNumber("100"), QString("12-3456"));
        QCOMPARE(GetMemberNumber("999"), QString());
    }

    void doctorChargesAndGroups() {
        fixture::insert("Billing.tbBillHMOChargesDetailed",
                        {{"IDNum", "100"}, {"ItemID", "D1"}, {"RevenueID", "MD"}, {"HMO", 700}});
        // The two in-patient lines and the out-patient line have different amounts, so the result
        // shows which were used: 3050 would be a sum of the first two and 40 the out-patient line.
        fixture::insert("Billing.tbBillDailyBill",
                        {{"IDNum", "100"}, {"RevenueID", "FD"}, {"ItemID", "D1"}, {"RefNum", "1"}, {"Amount", 3000}});
        fixture::insert("Billing.tbBillDailyBill",
                        {{"IDNum", "100"}, {"RevenueID", "FD"}, {"ItemID", "D1"}, {"RefNum", "2"}, {"Amount", 50}});
        fixture::insert("Billing.tbBillOPDailyOut",
                        {{"IDNum", "100"}, {"RevenueID", "FD"}, {"ItemID", "D1"}, {"RefNum", "1"}, {"Amount", 40}});
        // Blanks around both keys must not keep the row from being found.
        QCOMPARE(GetDoctorHMOCharge(" 100 ", " D1 "), Money::fromDouble(700));
        QCOMPARE(GetDoctorHMOCharge("100", "D2"), Money());
        const Money fee = GetDoctorFeeCharge("100", "D1");
        // Either in-patient amount is accepted because the test does not fix which line comes
        // first; a sum or the out-patient 40 fails.
        QVERIFY2(fee == Money::fromDouble(3000) || fee == Money::fromDouble(50),
                 "the first in-patient line, not the sum");
        QCOMPARE(GetDoctorFeeCharge("100", "D2"), Money());

        // The claim group found through the doctor is the key, together with the case type, under
        // which LoadDoctorRates finds the rates.
        fixture::insert("Build_File.tbcoDoctor", {{"DoctorID", "D1"}, {"PHICClaimGroup", "G2"}});
        QCOMPARE(GetDoctorClaimGroup(" D1"), QString("G2"));
        QCOMPARE(GetDoctorClaimGroup("D9"), QString());
        fixture::insert("Medicare.tbMedDoctorRates", {{"GroupCode", "G2"},
                                                      {"CaseType", "O"},
                                                      {"MaxDailyVisit", 1200},
                                                      {"DailyVisit", 300},
                                                      {"SurgeonBelow500", 40},
                                                      {"SurgeonUp500", 60},
                                                      {"AnesBelow500", 12},
                                                      {"AnesUp500", 18}});
        // The rates go into g() and the return value says only whether a row was found, so readers
        // of the globals depend on this call having run for their own group and case type.
        QVERIFY(LoadDoctorRates("G2", "O"));
        QCOMPARE(g().MaxDailyVisitRate, Money::fromDouble(1200));
        QCOMPARE(g().DailyVisitRate, Money::fromDouble(300));
        QCOMPARE(g().SurgeonUp500Rate, Money::fromDouble(60));
        QCOMPARE(g().AnesUp500Rate, Money::fromDouble(18));
        QVERIFY(!LoadDoctorRates("G2", "D"));  // a miss clears what the last claim loaded
        // All six rates are checked, since one left over from G2/O would be applied to a claim
        // that has no rates.
        for (Money m : {g().MaxDailyVisitRate, g().DailyVisitRate, g().SurgeonBelow500Rate, g().SurgeonUp500Rate,
                        g().AnesBelow500Rate, g().AnesUp500Rate})
            QCOMPARE(m, Money());
    }

    void caseRateConditions() {
        fixture::insert("Medicare.tbMedCaseRateNoHours", {{"Code", "90935"}});
        QVERIFY(HasCaseRateWithoutRestriction("90935"));
        QVERIFY(!HasCaseRateWithoutRestriction("A09"));
        // The two J18 terms split by age: age 3 takes the row with Age 5 and gets 12 hours, age 30
        // takes the other and gets 48.
        fixture::insert("Medicare.tbmed_CaseRateTerms",
                        {{"CRcode", "J18"}, {"TermNum", 1}, {"Age", 5}, {"Terms", 2}, {"Hours", 12}, {"Status", 1}});
        fixture::insert("Medicare.tbmed_CaseRateTerms",
                        {{"CRcode", "J18"}, {"TermNum", 2}, {"Age", 0}, {"Terms", 4}, {"Hours", 48}, {"Status", 1}});
        // Its 6 hours must not appear in the answer: with Status 0 the term is ignored and the
        // default of 24 applies, as it does for a code with no terms.
        fixture::insert("Medicare.tbmed_CaseRateTerms",
                        {{"CRcode", "K35"}, {"TermNum", 1}, {"Age", 0}, {"Terms", 4}, {"Hours", 6}, {"Status", 0}});
        QCOMPARE(GetCaseRateConditionHours("J18", 3), 12);
        QCOMPARE(GetCaseRateConditionHours("J18", 30), 48);
        QCOMPARE(GetCaseRateConditionHours("K35", 30), 24);  // inactive term
        QCOMPARE(GetCaseRateConditionHours("Z99", 30), 24);

        fixture::insert("Patient_Data.tbPatient", {{"IDNum", "100"},
                                                   {"HospNum", "H1"},
                                                   {"AdmDate", at(2024, 3, 1, 8)},
                                                   {"DcrDate", at(2024, 3, 2, 20, 30)},
                                                   {"IsChemo", 1}});
        // This visit is stored only in the out-patient table, so the answers for "7B" show that
        // both tables are searched. It shares H1 with claim 100, which links the two stays.
        fixture::insert(
            "Patient_Data.tbOutPatient",
            {{"IDNum", "7B"}, {"HospNum", "H1"}, {"AdmDate", at(2024, 5, 1, 8)}, {"DcrDate", at(2024, 5, 1, 11)}});
        // From 8:00 on 1 March to 20:30 the next day is 36.5 hours; the half hour is dropped. An
        // unknown claim gives 0.
        QCOMPARE(GetConfinementHours("100"), 36);
        QCOMPARE(GetConfinementHours("7B"), 3);
        QCOMPARE(GetConfinementHours("999"), 0);
        QVERIFY(IsHemoChemo("100"));
        QVERIFY(!IsHemoChemo("7B"));
        // the visit of May came 60 days after the March discharge
        QVERIFY(IsConfinementWithin90Days("7B"));
        // The check looks back only: the later May visit does not count against the March stay.
        QVERIFY(!IsConfinementWithin90Days("100"));
    }

    // Birth date and admission sit in different tables joined by HospNum. BABY is admitted 9 days
    // after birth, ADULT 34 years after.
    void newbornsAndConsumedDays() {
        fixture::insert("Patient_Data.tbMaster", {{"HospNum", "BABY"}, {"BirthDate", at(2024, 3, 1)}});
        fixture::insert("Patient_Data.tbMaster", {{"HospNum", "ADULT"}, {"BirthDate", at(1990, 3, 1)}});
        fixture::insert("Patient_Data.tbPatient", {{"IDNum", "1"}, {"HospNum", "BABY"}, {"AdmDate", at(2024, 3, 10)}});
        fixture::insert(
            "Patient_Data.tbPatient",
            {{"IDNum", "2"}, {"HospNum", "ADULT"}, {"AdmDate", at(2024, 3, 10)}, {"DcrDate", at(2024, 3, 14)}});
        QVERIFY(IsNewborn("1"));
        QVERIFY(!IsNewborn("2"));

        g().ServerDate = at(2024, 6, 1);
        db::Connection& c = db::shared();
        // The year is read from the database's clock, not from ServerDate set above, so the stay
        // added next falls in the year the consumed days are counted for.
        const int year = c.serverTime().date().year();
        fixture::insert(
            "Patient_Data.tbPatient",
            {{"IDNum", "3"}, {"HospNum", "ADULT"}, {"AdmDate", at(year, 1, 3)}, {"DcrDate", at(year, 1, 6)}});
        // Only claim 3 has a member number. With the flag true, claim 999 therefore has no member
        // to count by and falls back to the patient's own days.
        fixture::insert("Medicare.tbMedForm1", {{"IDNum", "3"}, {"MemberNumber", "55-1"}});
        // The stay from 3 to 6 January counts as 3 days, the discharge day not added. The result
        // is text, and a patient without stays gives "0", not an empty string.
        QCOMPARE(GetConsumedDays("ADULT", false, "3"), QString("3"));   // the patient's days this year
        QCOMPARE(GetConsumedDays("ADULT", true, "3"), QString("3"));    // the member's days this year
        QCOMPARE(GetConsumedDays("ADULT", true, "999"), QString("3"));  // no Claim Form 1: the patient's days
        QCOMPARE(GetConsumedDays("NOBODY", false, "999"), QString("0"));
    }

    void claimForm4Dates() {
        // The date must start out invalid, or the check after the first load could not show that
        // an inactive setting leaves it untouched.
        QVERIFY(!g().CF4RequireStartDate.isValid());
        fixture::insert("Station.tbNurseSetup", {{"Field", "CF4RequireStart"}, {"Value", "03/01/2024"}, {"Status", 0}});
        LoadCF4RequireStartDate();
        QVERIFY(!g().CF4RequireStartDate.isValid());  // no active setting: unchanged
        db::shared().execute("UPDATE Station.tbNurseSetup SET Status = 1");
        LoadCF4RequireStartDate();
        // The text 03/01/2024 is read month first, giving 1 March; day first would give 3 January.
        QCOMPARE(g().CF4RequireStartDate, QDate(2024, 3, 1));

        fixture::insert("Patient_Data.tbPatient", {{"IDNum", "100"}, {"AdmDate", at(2024, 2, 1, 14, 30)}});
        fixture::insert("Patient_Data.tbOutPatient", {{"IDNum", "100D"}, {"AdmDate", at(2024, 4, 2, 9)}});
        // A decoy with another date: if the lookup read the claim table for this key, the result
        // would be 2020 instead of April 2024.
        fixture::insert("Medicare.tbMedPatient", {{"IDNum", "100D"}, {"AdmDate", at(2020, 1, 1)}});
        LoadAdmissionDate("100");
        // The admission time of 14:30 is dropped; the global holds a date only.
        QCOMPARE(g().AdmissionDateValue, QDate(2024, 2, 1));
        LoadAdmissionDate("100D");  // a direct-filing key reads the out-patient table
        QCOMPARE(g().AdmissionDateValue, QDate(2024, 4, 2));
        // An unknown claim leaves the global as it was, so the date seen here still belongs to
        // 100D. Nothing in the value tells a caller that the lookup missed.
        LoadAdmissionDate("999");
        QCOMPARE(g().AdmissionDateValue, QDate(2024, 4, 2));
    }

    // The member type is stored as the text "2" and the type's code as the number 2; the lookup
    // has to match them across the two column types.
    void categoryOfAClaim() {
        fixture::insert("Medicare.tbMedType", {{"Code", 2}, {"Name", "Government"}});
        fixture::insert("Medicare.tbMedPatient", {{"IDNum", "100"}, {"MemberType", "2"}});
        QCOMPARE(GetMedicareCategory("100"), QString("Government"));
        QCOMPARE(GetMedicareCategory("999"), QString());
    }

    // The claim's account must exist in tbCompanyAccount. A NULL account and a claim with no
    // patient row both answer false.
    void multipleAccountClaims() {
        fixture::insert("Patient_Data.tbCompanyAccount", {{"AccountNum", "ACME"}, {"Company", "ACME CORP"}});
        fixture::insert("Patient_Data.tbPatient", {{"IDNum", "1"}, {"AccountNum", "ACME"}});
        fixture::insert("Patient_Data.tbPatient", {{"IDNum", "2"}, {"AccountNum", nullText()}});
        QVERIFY(IsMultipleAccount("1"));
        QVERIFY(!IsMultipleAccount("2"));
        QVERIFY(!IsMultipleAccount("3"));
    }
};

PHIC_TEST(tst_CaseRateLookups)
#include "tst_CaseRateLookups.moc"
