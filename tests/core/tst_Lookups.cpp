// The lookup module: audit log, users and rights, one claim, the patient behind a claim.
#include "ClaimsData.h"
#include "Connection.h"
#include "DbError.h"
#include "Fixture.h"
#include "Globals.h"
#include "LateSubmission.h"
#include "Lookup.h"
#include "Scripted.h"
#include "TestMain.h"
#include "Transaction.h"
#include "modLookup.h"

#include <QTest>

using namespace modLookup;

namespace {
// Leaving out the hour and minute gives midnight, so at(2024, 2, 1) is the very start of that day.
QDateTime at(int y, int m, int d, int h = 0, int mi = 0) { return QDateTime(QDate(y, m, d), QTime(h, mi)); }
// A null that still carries its type, so a column can be set to NULL on purpose instead of being
// left out of the insert.
QVariant nullText() { return QVariant(QMetaType(QMetaType::QString)); }
QVariant nullInt() { return QVariant(QMetaType(QMetaType::Int)); }
}  // namespace

// Qt Test runs the private slots as tests, except init and the slots ending in _data, which supply
// rows to the test of the same name. A test inserts its own rows, calls the lookups and compares
// their answers. The expected counts and totals hold only if nothing is left from an earlier test.
// Many cases set a missing row against a row with a NULL column, because several lookups answer
// differently for the two.
class tst_Lookups : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and again before each data row. Tests with data
    // rows insert the same records on each run, so their expected counts depend on this reset.
    void init() { fixture::resetProgram(); }

    // A failing lookup's error names the function that called it and the place ("function (file:line)"),
    // not the lookup helper, and never a bound value.
    void failingLookupNamesItsCaller() {
        // The table does not exist, so the statement fails whatever is bound. The bound text is
        // distinctive, so that a leak into a message would be found by a plain search.
        const QString sql = "SELECT Nothing FROM Medicare.tbNoSuchTable WHERE IDNum = ?";
        const QVariantList params{"SECRET-4711"};
        QStringList callers;
        try {
            db::lookupText(sql, params, "Nothing");
        } catch (const db::DbError& e) {
            callers << e.caller();
            QVERIFY(e.message().contains(e.caller()));
            QVERIFY(!e.message().contains("SECRET-4711"));
            QVERIFY(!QString::fromStdString(e.what()).contains("SECRET-4711"));
        }
        try {
            db::lookupFlag(sql, params, "Nothing");
        } catch (const db::DbError& e) {
            callers << e.caller();
        }
        try {
            db::lookupExists(sql, params);
        } catch (const db::DbError& e) {
            callers << e.caller();
        }
        // A helper that returned instead of throwing would add nothing to the list, and the loop
        // below would pass without checking it. The size check turns that into a failure.
        QCOMPARE(callers.size(), 3);
        for (const QString& caller : callers) {
            QVERIFY2(caller.contains("tst_Lookups::failingLookupNamesItsCaller"), qPrintable(caller));
            // The bracket directly before the file name means that the name must come without a
            // directory path.
            QVERIFY2(caller.contains("(tst_Lookups.cpp:"), qPrintable(caller));
            QVERIFY(!caller.contains("SECRET-4711"));
        }
    }

    void auditRowCarriesUserRemarkServerTimeAndKey() {
        db::Connection& c = db::shared();
        // The time is read from the server before the first insert, so both sides of the later
        // comparison come from server time and a different clock on the test machine does not
        // matter.
        const QDateTime before = c.serverTime();
        InsertUserLog("E01", "Open Payment Entry", "");
        InsertUserLog("E01", "Adm#: 123 - Click Recompute", "123");
        InsertUserLog("E02", "Print Patient's Logs", QString());  // a null key is stored as the empty text too
        // The checks below address rows by index, which relies on LogID rising in the order of the
        // inserts.
        const db::Recordset rs =
            c.query("SELECT UserID, Remarks, LoginPeriod, IDNum FROM Medicare.tbMedLogs ORDER BY LogID");
        QCOMPARE(rs.rowCount(), 3);
        QCOMPARE(rs.at(0, "UserID").toString(), QString("E01"));
        QCOMPARE(rs.at(1, "Remarks").toString(), QString("Adm#: 123 - Click Recompute"));
        QCOMPARE(rs.at(1, "IDNum").toString(), QString("123"));
        QCOMPARE(rs.at(2, "Remarks").toString(), QString("Print Patient's Logs"));
        // Row 0 was logged with an empty key and row 2 with a null one. The isNull check is needed
        // because a NULL column would also turn into an empty string and pass the text comparison
        // alone.
        for (int r : {0, 2}) {
            QVERIFY(!rs.at(r, "IDNum").isNull());
            QCOMPARE(rs.at(r, "IDNum").toString(), QString(""));
        }
        const QDateTime logged = db::Recordset::toDateTime(rs.at(0, "LoginPeriod"));
        // The window runs from one second before the first reading to sixty after it. A slightly
        // rounded time passes, while one from another time zone fails.
        QVERIFY(logged >= before.addSecs(-1) && logged <= before.addSecs(60));
    }

    void usersRightsSwitchesAndReports() {
        fixture::employee("E01", "pw", "8", "A", "S", "DELA CRUZ", "JUAN");
        fixture::insert("Password.tbPasswordMaster",
                        {{"EmployeeID", "E02"}, {"LastName", "SANTOS"}, {"FirstName", nullText()}});
        // A known old value is planted so the next checks can prove that GetEmployeeName also
        // writes the global. An unknown ID must clear it rather than leave the last name standing.
        g().UserCurrentName = "previous";
        QCOMPARE(GetEmployeeName("E01"), QString("DELA CRUZ , JUAN"));
        QCOMPARE(g().UserCurrentName, QString("DELA CRUZ , JUAN"));
        // A NULL first name counts as empty text, but the separator stays, which leaves the
        // trailing comma and blank.
        QCOMPARE(GetEmployeeName("E02"), QString("SANTOS , "));
        QCOMPARE(GetEmployeeName("NOBODY"), QString());
        QCOMPARE(g().UserCurrentName, QString());
        // The same employee comes back first name first and without a comma here, so the two name
        // functions are not interchangeable.
        QCOMPARE(GetUserName("E01"), QString("JUAN DELA CRUZ"));
        QCOMPARE(GetUserName("NOBODY"), QString());

        QVERIFY(!HasMenuRight("211"));  // nobody logged in
        // HasMenuRight takes no user argument, so this login decides whose settings the checks
        // below read.
        fixture::login("E01", "pw");
        fixture::insert("Medicare.tbMedUserSetting", {{"EmployeeID", "E01"}, {"MenuID", "211"}, {"Status", 1}});
        // Having a row is not enough to grant the right: Status 1 grants menu 211, while Status 2
        // refuses 212 just as the missing row refuses 999.
        fixture::insert("Medicare.tbMedUserSetting", {{"EmployeeID", "E01"}, {"MenuID", "212"}, {"Status", 2}});
        QVERIFY(HasMenuRight("211"));
        QVERIFY(!HasMenuRight("212"));
        QVERIFY(!HasMenuRight("999"));

        // A switch whose value is NULL reads as off, the same as switch 5, which has no row.
        fixture::insert("Medicare.tbMedSwitch", {{"IDKey", "3"}, {"KeyValue", nullInt()}});
        fixture::insert("Medicare.tbMedSwitch", {{"IDKey", "4"}, {"KeyValue", 1}});
        QVERIFY(!GetSwitchValue("3"));
        QVERIFY(GetSwitchValue("4"));
        QVERIFY(!GetSwitchValue("5"));

        fixture::insert("Medicare.tbReportsDescription",
                        {{"ReportID", 7}, {"Name", "LogBook.rpt"}, {"Description", "Log Book"}});
        // A NULL name is replaced by 0 after the dash, giving "No Name-0". A report without a row
        // gives a bare "0", so callers cannot take an empty string as the sign of an unknown
        // report.
        fixture::insert("Medicare.tbReportsDescription",
                        {{"ReportID", 8}, {"Name", nullText()}, {"Description", "No Name"}});
        QCOMPARE(GetReportDescription("7"), QString("Log Book-LogBook.rpt"));
        QCOMPARE(GetReportDescription("8"), QString("No Name-0"));
        QCOMPARE(GetReportDescription("9"), QString("0"));
    }

    void claimRowFlagsAndDates() {
        fixture::insert("Medicare.tbMedPatient", {{"IDNum", "100"},
                                                  {"isFiled", 1},
                                                  {"PaymentDenied", 1},
                                                  {"isTagRTH", 0},
                                                  {"PHICReceived", at(2024, 3, 5, 10, 30)},
                                                  {"TransDate", at(2024, 2, 1)}});
        // This claim has a NULL filed flag and no dates. It separates "row present, value absent"
        // from claim 300, which has no row at all.
        fixture::insert("Medicare.tbMedPatient", {{"IDNum", "200"}, {"isFiled", nullInt()}, {"isTagRTH", 1}});
        QVERIFY(IsClaimFiled("100"));
        QVERIFY(!IsClaimFiled("200"));
        QVERIFY(!IsClaimFiled("300"));
        QVERIFY(IsPaymentDenied("100"));
        QVERIFY(!IsPaymentDenied("300"));
        QVERIFY(IsTaggedRTH("200"));
        QVERIFY(!IsTaggedRTH("100"));
        QCOMPARE(GetPHICReceivedDate("100"), QString("03/05/2024"));
        // The received date has three outcomes: the day without its time (10:30 is dropped for
        // claim 100), "Not Yet" for a claim without a date, and empty text for an unknown claim.
        QCOMPARE(GetPHICReceivedDate("200"), QString("Not Yet"));
        QCOMPARE(GetPHICReceivedDate("300"), QString());
        QCOMPARE(GetTransmittalTagDate("100"), QString("02/01/2024"));
        // Unlike the received date, the transmittal date gives empty text both for a claim without
        // a date and for an unknown claim.
        QCOMPARE(GetTransmittalTagDate("200"), QString());
        QCOMPARE(GetTransmittalTagDate("300"), QString());
    }

    void filedLookupShowsItsErrorAndAnswersFalse() {
        db::Connection& c = db::shared();
        // The guard has to open before the drop and must stay uncommitted to the end of the slot,
        // otherwise later tests would find the table gone.
        db::Transaction t(c, "test");  // the table comes back when the guard rolls back
        c.execute("DROP TABLE Medicare.tbMedPatient");
        // The failure does not reach the caller as an exception, as it does with the db lookup
        // helpers. It is shown once and the answer becomes false, so false can mean either "not
        // filed" or "could not be read".
        QVERIFY(!IsClaimFiled("100"));
        QCOMPARE(scripted::recorder().shown.size(), 1);
        QVERIFY(scripted::recorder().shown[0].text.startsWith("ERROR : "));
        QCOMPARE(scripted::recorder().shown[0].title, QString("Message"));
    }

    void computationSlashingDiagnosesAndOutsideAmounts() {
        fixture::insert("Medicare.tbMedActual", {{"IDNum", "100"}});
        // The row carries user E01, yet this test never logs in, so the answer does not depend on
        // being logged in as the user on the row.
        fixture::insert("Medicare.Medic_DumpCompensable",
                        {{"IDNum", "100"}, {"UserID", "E01"}, {"Code", "X"}, {"RevenueID", "PH"}, {"RefNum", "1"}});
        QVERIFY(HasActualEntry("100"));
        QVERIFY(!HasActualEntry("101"));
        QVERIFY(HasDumpCompensable("100"));
        QVERIFY(!HasDumpCompensable("101"));

        fixture::insert("Medicare.tbMedDiagnosis", {{"IDNum", "100"}, {"DiagID", 1}});
        fixture::insert("Medicare.tbMedDiagnosis", {{"IDNum", "100"}, {"DiagID", 2}});
        // The count is returned as text, and a claim without diagnoses gives "0", not an empty
        // string.
        QCOMPARE(GetDiagnosisCount("100"), QString("2"));
        QCOMPARE(GetDiagnosisCount("101"), QString("0"));
        QVERIFY(DiagnosisExists("100", "2"));
        QVERIFY(!DiagnosisExists("100", "3"));

        // Zero and NULL both come back as ".00", without a leading zero, while a claim without a
        // row gives "0". Code comparing these texts has to allow for both spellings of nothing.
        // The 1234.5 below gains its second decimal but no thousands separator.
        fixture::insert("Medicare.tbMedClaim", {{"IDNum", "100"}, {"ActualOutside", 0}});
        fixture::insert("Medicare.tbMedClaim", {{"IDNum", "102"}, {"ActualOutside", 1234.5}});
        fixture::insert("Medicare.tbMedClaim", {{"IDNum", "103"}, {"ActualOutside", nullInt()}});
        QCOMPARE(GetActualOutside("100"), QString(".00"));
        QCOMPARE(GetActualOutside("102"), QString("1234.50"));
        QCOMPARE(GetActualOutside("103"), QString(".00"));
        QCOMPARE(GetActualOutside("101"), QString("0"));
    }

    void caseRateChargeLineByKeyKind_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<double>("expected");
        // The form of the key picks the billing table: digits alone read tbBillDailyBill, and a
        // key ending in B or D reads tbBillOPDailyOut.
        QTest::newRow("digits: in-patient lines") << "1001" << 250.0;
        QTest::newRow("B: out-patient lines") << "1001B" << 75.5;
        QTest::newRow("D: out-patient lines") << "1001D" << 10.0;
        QTest::newRow("no line") << "2002" << 0.0;
    }
    void caseRateChargeLineByKeyKind() {
        QFETCH(QString, key);
        QFETCH(double, expected);
        // The charge comes back without its sign: the stored -250 is expected as 250 and the -10
        // further down as 10, while the positive 75.5 stays as it is.
        fixture::insert("Billing.tbBillDailyBill",
                        {{"IDNum", "1001"}, {"RevenueID", "CF"}, {"ItemID", "A"}, {"RefNum", "1"}, {"Amount", -250}});
        // This line sits in the right table for its key but has another RevenueID. The expected 0
        // for 2002 therefore shows that lines other than CF are left out.
        fixture::insert("Billing.tbBillDailyBill",
                        {{"IDNum", "2002"}, {"RevenueID", "RB"}, {"ItemID", "A"}, {"RefNum", "1"}, {"Amount", 99}});
        fixture::insert("Billing.tbBillOPDailyOut",
                        {{"IDNum", "1001B"}, {"RevenueID", "CF"}, {"ItemID", "A"}, {"RefNum", "1"}, {"Amount", 75.5}});
        fixture::insert("Billing.tbBillOPDailyOut",
                        {{"IDNum", "1001D"}, {"RevenueID", "CF"}, {"ItemID", "A"}, {"RefNum", "1"}, {"Amount", -10}});
        QCOMPARE(GetCFChargeAmount(key), Money::fromDouble(expected));
    }

    void temporaryActualTotals() {
        fixture::employee("E01", "pw");
        fixture::employee("E02", "pw");
        fixture::login("E01", "pw");
        // The claim is fixed at 100, so the rows differ in user, category and amount alone.
        auto charge = [](const QString& user, const QString& pos, double amount) {
            fixture::insert("REPORTS.rpt_ChargeWork",
                            {{"IDNum", "100"}, {"UserID", user}, {"Position", pos}, {"Amount", amount}});
        };
        charge("E01", "1", 1000);
        charge("E01", "1", 234.5);
        charge("E01", "2", 50);
        // This amount belongs to the user who is not logged in. It must stay out of the category 1
        // total below and is picked up again by kind 5 at the end.
        charge("E02", "1", 9999);
        // 1000 and 234.5 of E01 add up to 1,234.50. The thousands separator makes this display
        // text, not something to parse as a plain number.
        QCOMPARE(GetTempActualTotal("100", "1"), QString("1,234.50"));
        QCOMPARE(GetTempActualTotal("100", "2"), QString("50.00"));
        QVERIFY(GetTempActualTotal("100", "3").isEmpty());  // no rows of that category: an empty value
        // the user's slashing rows, when there are any, give the compensable amounts instead
        fixture::insert("Medicare.Medic_DumpCompensable", {{"IDNum", "100"},
                                                           {"UserID", "E01"},
                                                           {"Code", "D1"},
                                                           {"RevenueID", "PH"},
                                                           {"RefNum", "1"},
                                                           {"Position", "2"},
                                                           {"Amount", 300},
                                                           {"isCompensable", 0}});
        // The row that counts is the one with isCompensable 0. This one, with the flag at 1, is
        // left out, so category 2 gives 300, not 380, and the earlier charge of 50 is replaced
        // rather than added.
        fixture::insert("Medicare.Medic_DumpCompensable", {{"IDNum", "100"},
                                                           {"UserID", "E01"},
                                                           {"Code", "D2"},
                                                           {"RevenueID", "PH"},
                                                           {"RefNum", "1"},
                                                           {"Position", "2"},
                                                           {"Amount", 80},
                                                           {"isCompensable", 1}});
        QCOMPARE(GetTempActualTotal("100", "2"), QString("300.00"));
        // kind 5: every category of the user who saved the computation, not of the one logged in
        fixture::insert("Medicare.tbMedActual", {{"IDNum", "100"}, {"UserID", "E02"}});
        // No row has position 5, so the value works as a mode and not as a category. The
        // tbMedActual row names E02, so the 1,284.50 charged by the logged-in E01 is passed over
        // for the 9999 of E02.
        QCOMPARE(GetTempActualTotal("100", "5"), QString("9,999.00"));
        // The call also leaves the ID of the user it found in the global, where later code can see
        // it.
        QCOMPARE(g().ActualUserID, QString("E02"));
    }

    void deletingTheStatementOfAccount_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("messages");
        QTest::newRow("2 tells the user") << "2" << 1;
        QTest::newRow("1 deletes silently") << "1" << 0;
        QTest::newRow("other deletes silently") << "" << 0;
    }
    void deletingTheStatementOfAccount() {
        QFETCH(QString, mode);
        QFETCH(int, messages);
        // Claim 100 has two lines that differ in revenue, item and location, and claim 101 has
        // one. The single row expected afterwards shows that the whole claim is cleared and its
        // neighbour is untouched, whatever the mode.
        fixture::insert("Medicare.tbMedSOA",
                        {{"IDNum", "100"}, {"RevenueID", "PH"}, {"ItemID", "A"}, {"LocationID", "20"}});
        fixture::insert("Medicare.tbMedSOA",
                        {{"IDNum", "100"}, {"RevenueID", "LB"}, {"ItemID", "B"}, {"LocationID", "30"}});
        fixture::insert("Medicare.tbMedSOA",
                        {{"IDNum", "101"}, {"RevenueID", "PH"}, {"ItemID", "A"}, {"LocationID", "20"}});
        DeleteSOAComputation("100", mode);
        QCOMPARE(db::lookupInt("SELECT COUNT(*) AS n FROM Medicare.tbMedSOA", {}, "n"), 1);
        QCOMPARE(scripted::recorder().shown.size(), messages);
        // In the silent modes the list of shown messages is empty, so reading its first entry has
        // to be skipped.
        if (messages)
            QCOMPARE(scripted::recorder().shown[0].text, QString("Previous computation is greater than the amount of "
                                                                 "this package. It will be automatically deleted. "));
    }

    void patientLookups() {
        fixture::insert("Patient_Data.tbMaster", {{"HospNum", "H1"}, {"BirthDate", at(1980, 6, 15)}});
        fixture::insert("Patient_Data.tbMaster", {{"HospNum", "H2"}});
        // The planted value shows that GetBirthDate overwrites the global. An unknown patient must
        // empty it, or the birth date of the previous patient would remain.
        g().PatientBirthDate = "old";
        QCOMPARE(GetBirthDate("H1"), QString("06/15/1980"));
        QCOMPARE(g().PatientBirthDate, QString("06/15/1980"));
        QCOMPARE(GetBirthDate("H9"), QString());
        QCOMPARE(g().PatientBirthDate, QString());
        QCOMPARE(GetBirthDate("H2"), QString());

        // The age is counted up to this global and not to the clock, so setting it keeps the
        // result fixed. 2024 less 1980 is 44, and one year comes off until June 15 is reached.
        g().ServerDate = at(2024, 6, 14, 9);
        QCOMPARE(GetPatientAge("H1"), QString("43"));  // the day before the birthday, at the server's date
        g().ServerDate = at(2024, 6, 15, 9);
        QCOMPARE(GetPatientAge("H1"), QString("44"));
        QCOMPARE(GetPatientAge("H9"), QString());

        fixture::insert("Patient_Data.tbPatient", {{"IDNum", "100"}, {"AccountNum", "ACME"}});
        fixture::insert("Patient_Data.tbPatient", {{"IDNum", "101"}});
        QCOMPARE(GetAccountNumber("100"), QString("ACME"));
        // A patient without an account number gives empty text, while an unknown patient gives
        // "0".
        QCOMPARE(GetAccountNumber("101"), QString());
        QCOMPARE(GetAccountNumber("999"), QString("0"));

        fixture::insert("Patient_Data.tbOutPatient", {{"IDNum", "1B"}, {"HemoNum", "H-7"}, {"ERNum", "E-1"}});
        // A number made of blanks counts as no number, the same as an empty or NULL one, so 2B and
        // 3B must answer alike.
        fixture::insert("Patient_Data.tbOutPatient", {{"IDNum", "2B"}, {"HemoNum", "   "}, {"ERNum", ""}});
        fixture::insert("Patient_Data.tbOutPatient", {{"IDNum", "3B"}});
        QVERIFY(IsHemoPatient("1B"));
        QVERIFY(!IsHemoPatient("2B"));
        QVERIFY(!IsHemoPatient("3B"));
        QCOMPARE(GetERTag("1B"), QString("W/ ER"));
        QCOMPARE(GetERTag("2B"), QString());
        QCOMPARE(GetERTag("3B"), QString());
        // Admission 100 exists in tbPatient but has no row in tbOutPatient, so there is no ER
        // number to find and the tag stays empty.
        QCOMPARE(GetERTag("100"), QString());
    }

    void confinementDayCounts() {
        // three discharged stays of the patient in 2024 (one of them as an overseas worker), one in 2023
        fixture::insert("Medicare.tbMedType", {{"Code", 4}, {"Name", "OFW"}, {"ReportWord", "OWWA"}});
        // One key ties the three rows together: the stay dates, the member type and the member
        // number. The counts by patient and by member therefore run over the same stays.
        auto stay = [](const QString& key, const QDateTime& in, const QDateTime& out, const QString& memberType) {
            fixture::insert("Patient_Data.tbPatient",
                            {{"IDNum", key}, {"HospNum", "H1"}, {"AdmDate", in}, {"DcrDate", out}});
            fixture::insert("Medicare.tbMedPatient", {{"IDNum", key}, {"MemberType", memberType}});
            fixture::insert("Medicare.tbMedForm1", {{"IDNum", key}, {"MemberNumber", "12-345"}});
        };
        stay("1", at(2024, 1, 10, 8), at(2024, 1, 15, 10), "1");
        // Eight hours across one midnight count as one day. The stay below begins and ends on the
        // same date and still counts as one, so the rule is the difference in dates with a minimum
        // of one.
        stay("2", at(2024, 3, 1, 22), at(2024, 3, 2, 6), "4");
        stay("3", at(2024, 5, 5, 8), at(2024, 5, 5, 20), "1");
        stay("4", at(2023, 12, 1, 8), at(2023, 12, 11, 8), "1");
        QCOMPARE(GetPatientConfinementCount("H1", "06/30/2024", false), 5 + 1 + 1);
        QCOMPARE(GetPatientConfinementCount("H1", "06/30/2024", true), 1);
        // The date selects its year and is not a cut-off: the ten days from December 1 to 11 count
        // although they come after June 30.
        QCOMPARE(GetPatientConfinementCount("H1", "06/30/2023", false), 10);
        QCOMPARE(GetPatientConfinementCount("H9", "06/30/2024", false), 0);
        // The number is stored as 12-345 and is found with or without the dash. The date is a
        // lower limit here: January 1 leaves out the 2023 stay and gives 5 + 1 + 1.
        QCOMPARE(GetMemberConfinementCount("12345", "01/01/2024"), 7);
        // The stay admitted on March 1 itself still counts, so the limit is inclusive: one day for
        // it and one for the stay in May.
        QCOMPARE(GetMemberConfinementCount("12-345", "03/01/2024"), 2);
        QCOMPARE(GetMemberConfinementCount("99", "01/01/2024"), 0);
    }

    // The filing checks a computation screen reads at its opening in one statement answer what the
    // late-filing flag, the case-rate line in billing, the case-rate charge and the closed-bill check
    // answer one by one.
    void filingChecksAnswerAsTheirLookups_data() {
        QTest::addColumn<QString>("key");
        QTest::newRow("discharged admission, late, its case-rate line") << "5001";
        QTest::newRow("the same with blanks around the key") << " 5001 ";
        QTest::newRow("admission not discharged, the line on the visits' bill") << "5002";
        QTest::newRow("discharged visit without a claim row") << "5003B";
        QTest::newRow("no admission, no claim") << "5004";
    }
    // The expected values are not written out but taken from the separate lookups, so a change to
    // one side alone makes this test fail. All records are inserted for each key, so an answer
    // taken from another claim can show up as a difference.
    void filingChecksAnswerAsTheirLookups() {
        QFETCH(QString, key);
        const auto line = [](const char* table, const QString& k, int amount) {
            fixture::insert(QLatin1String(table),
                            {{"IDNum", k}, {"RevenueID", "CF"}, {"ItemID", "CF"}, {"RefNum", "1"}, {"Amount", amount}});
        };
        fixture::insert(
            "Patient_Data.tbPatient",
            {{"IDNum", "5001"}, {"HospNum", "H1"}, {"AdmDate", at(2024, 1, 10, 8)}, {"DcrDate", at(2024, 1, 15, 10)}});
        fixture::insert("Medicare.tbMedPatient", {{"IDNum", "5001"}, {"LateSubmission", 1}});
        line("Billing.tbBillDailyBill", "5001", -1500);
        fixture::insert("Patient_Data.tbPatient", {{"IDNum", "5002"}, {"HospNum", "H1"}, {"AdmDate", at(2024, 2, 1)}});
        fixture::insert("Medicare.tbMedPatient", {{"IDNum", "5002"}, {"LateSubmission", 0}});
        // The key has digits alone but its line is in the out-patient table. The billing flag and
        // the charge are compared separately, since finding a line and choosing the table by key
        // form are different questions.
        line("Billing.tbBillOPDailyOut", "5002", 700);
        fixture::insert(
            "Patient_Data.tbOutPatient",
            {{"IDNum", "5003B"}, {"HospNum", "H1"}, {"AdmDate", at(2024, 3, 1, 9)}, {"DcrDate", at(2024, 3, 1, 11)}});
        line("Billing.tbBillOPDailyOut", "5003B", 250);

        db::Connection& c = db::shared();
        const database::claims::FilingChecks f = database::claims::filingChecks(c, key, "test");
        QCOMPARE(f.late, LateSubmission::shared().IsLateSubmission(key));
        QCOMPARE(f.inBilling, LateSubmission::shared().ComputationInBilling(key));
        QCOMPARE(f.caseRateCharge, GetCFChargeAmount(key));
        // The procedure is called directly here, so the key with blanks around it is trimmed first
        // to match the stored one.
        const db::Recordset billing = c.call("Medicare..Medic_GetBillingDateAndSysDate", {key.trimmed()});
        QCOMPARE(f.admitted, !billing.isEmpty());
        // The empty check has to come first, because without a row there is no BillingDate to ask
        // about. A missing row and a NULL date both count as no billing date.
        QCOMPARE(f.billingDate.isNull(), billing.isEmpty() || billing.isNull("BillingDate"));
        if (!billing.isEmpty()) {
            QCOMPARE(db::Recordset::toText(f.billingDate), billing.text("BillingDate"));
            // the same server time less the filing period, to the second it was read in
            QVERIFY(std::abs(f.lateFrom().secsTo(billing.dateTime("ServerDate"))) <= 2);
        }
        // The two times are read by separate calls, so a gap of up to two seconds is accepted in
        // either direction.
        QVERIFY(std::abs(f.now.secsTo(c.serverTime())) <= 2);
    }
};

// The moc include that follows is needed because the Q_OBJECT class is declared in this source
// file and not in a header.
PHIC_TEST(tst_Lookups)
#include "tst_Lookups.moc"
