// mdlMembers: confinement, receipt, doctor, rate and claim-record lookups.
#include "Connection.h"
#include "Errors.h"
#include "Fixture.h"
#include "Globals.h"
#include "Scripted.h"
#include "TestMain.h"
#include "mdlMembers.h"

#include <QTest>

using namespace mdlMembers;

namespace {
// The time defaults to midnight, and that matters to some expectations: GetDischargeDate prints a
// midnight discharge as a bare date, and any other hour with its time.
QDateTime at(int y, int m, int d, int h = 0, int mi = 0) { return QDateTime(QDate(y, m, d), QTime(h, mi)); }
// A null that still carries its type. Unlike a plain QVariant(), it is valid, so a test can tell
// "the column holds Null" from "no value given".
QVariant nullDate() { return QVariant(QMetaType(QMetaType::QDateTime)); }
QVariant nullText() { return QVariant(QMetaType(QMetaType::QString)); }
}  // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus _data. The tests put rows in the tables through fixture::insert, call the mdlMembers
// lookups, then check both the returned value and, where a lookup also writes one, the field of
// g().
class tst_Members : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init() before every test function and again before every data row. The tests
    // reuse keys such as "100" with different contents and insert the same rows for each data row,
    // so they count on starting afresh.
    void init() { fixture::resetProgram(); }

    // The last character of the key picks the table: a digit reads tbPatient, a capital B
    // tbOutPatient, a capital D tbMedPatient. The match is case-sensitive, so any lower-case
    // letter tried here falls back to the in-patient table.
    void admissionDateTableByKey_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QDate>("expected");
        QTest::newRow("digit: in-patient") << "123" << QDate(2024, 1, 10);
        QTest::newRow("B: out-patient") << "123B" << QDate(2024, 2, 10);
        QTest::newRow("D: the claim row") << "123D" << QDate(2024, 3, 10);
        QTest::newRow("lower-case b: in-patient table") << "123b" << QDate(2024, 4, 10);
        // The one row stored under "123d" is in tbOutPatient. The lookup goes to tbPatient, finds
        // nothing and returns a null date.
        QTest::newRow("lower-case d: in-patient table") << "123d" << QDate();
        QTest::newRow("no row") << "999" << QDate();
        QTest::newRow("the empty-date sentinel: none") << "124" << QDate();
    }
    void admissionDateTableByKey() {
        QFETCH(QString, key);
        QFETCH(QDate, expected);
        fixture::insert("Patient_Data.tbPatient", {{"IDNum", "123"}, {"AdmDate", at(2024, 1, 10, 8)}});
        fixture::insert("Patient_Data.tbOutPatient", {{"IDNum", "123B"}, {"AdmDate", at(2024, 2, 10, 8)}});
        // A decoy for the D key: the same IDNum with another date in the out-patient table. If the
        // lookup read this table, it would return 2025-01-01 instead of 2024-03-10.
        fixture::insert("Patient_Data.tbOutPatient", {{"IDNum", "123D"}, {"AdmDate", at(2025, 1, 1)}});
        fixture::insert("Medicare.tbMedPatient", {{"IDNum", "123D"}, {"AdmDate", at(2024, 3, 10, 8)}});
        fixture::insert("Patient_Data.tbPatient", {{"IDNum", "123b"}, {"AdmDate", at(2024, 4, 10, 8)}});
        fixture::insert("Patient_Data.tbOutPatient", {{"IDNum", "123d"}, {"AdmDate", at(2024, 5, 10, 8)}});
        // The sentinel day is stored with an hour, 1900-01-01 08:00, so it has to be recognised by
        // its date and not by an exact match on midnight.
        fixture::insert("Patient_Data.tbPatient", {{"IDNum", "124"}, {"AdmDate", at(1900, 1, 1, 8)}});
        QCOMPARE(GetAdmissionDate(key), expected);
    }

    // The rule is chosen by the key whose discharge is asked, whatever claim is open (CurrentIDNum).
    void dischargeValidity_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("openClaim");
        QTest::addColumn<QDateTime>("admitted");
        QTest::addColumn<QVariant>("discharged");
        QTest::addColumn<QString>("expected");
        // For an in-patient the discharge must be strictly later than the admission moment: 08:00
        // against 08:00 gives an empty text, 08:01 is accepted.
        QTest::newRow("in: at the admission moment") << "500"
                                                     << "77B" << at(2012, 3, 1, 8) << QVariant(at(2012, 3, 1, 8)) << "";
        QTest::newRow("in: a minute later")
            << "500"
            << "77B" << at(2012, 3, 1, 8) << QVariant(at(2012, 3, 1, 8, 1)) << "03/01/2012 08:01:00";
        // For an out-patient only the days are compared, so a discharge at 09:00 is accepted
        // although the admission is stored as 14:00 of the same day.
        QTest::newRow("out: earlier the same day")
            << "500B"
            << "77" << at(2012, 3, 1, 14) << QVariant(at(2012, 3, 1, 9)) << "03/01/2012 09:00:00";
        // One minute before midnight is already the previous day, 29 February of a leap year, so
        // the out-patient rule rejects it.
        QTest::newRow("out: the day before") << "500B"
                                             << "77" << at(2012, 3, 1, 14) << QVariant(at(2012, 2, 29, 23, 59)) << "";
        QTest::newRow("out: midnight of the day")
            << "500B"
            << "77" << at(2012, 3, 1, 14) << QVariant(at(2012, 3, 1)) << "03/01/2012";
        QTest::newRow("not discharged") << "500"
                                        << "77" << at(2012, 3, 1, 8) << nullDate() << "";
        // The D key follows the out-patient rule and reads tbOutPatient here, while
        // GetAdmissionDate takes a D key to tbMedPatient. The two lookups must not be merged into
        // one table choice.
        QTest::newRow("D key reads the out-patient table")
            << "500D"
            << "77" << at(2012, 3, 1, 14) << QVariant(at(2012, 3, 1, 9)) << "03/01/2012 09:00:00";
    }
    void dischargeValidity() {
        QFETCH(QString, key);
        QFETCH(QString, openClaim);
        QFETCH(QDateTime, admitted);
        QFETCH(QVariant, discharged);
        QFETCH(QString, expected);
        // The open claim is mostly of the other kind than the key. If the rule followed
        // CurrentIDNum, "500" with "77B" open would be judged by day, and the discharge at the
        // admission moment would wrongly be printed.
        g().CurrentIDNum = openClaim;
        // The row goes where the lookup will search for it: keys ending in a digit to the
        // in-patient table, B and D keys to the out-patient one. back() needs a key that is not
        // empty.
        fixture::insert(key.back().isDigit() ? "Patient_Data.tbPatient" : "Patient_Data.tbOutPatient",
                        {{"IDNum", key}, {"AdmDate", admitted}, {"DcrDate", discharged}});
        QCOMPARE(GetDischargeDate(key), expected);
    }

    void dischargeDateGlobalAndAdmissionTime() {
        fixture::insert("Patient_Data.tbPatient",
                        {{"IDNum", "100"}, {"AdmDate", at(2024, 1, 2, 7, 5)}, {"DcrDate", at(2024, 1, 5)}});
        fixture::insert("Patient_Data.tbPatient", {{"IDNum", "101"}, {"AdmDate", at(2024, 1, 2, 7, 5)}});
        // The same IDNum also exists as an out-patient, admitted at 23:00. GetAdmissionTime must
        // still answer 07:05:00, which shows that the in-patient row wins when both tables hold
        // the key.
        fixture::insert("Patient_Data.tbOutPatient", {{"IDNum", "100"}, {"AdmDate", at(2024, 9, 9, 23, 0)}});
        QCOMPARE(GetDcrDate("100"), QString("01/05/2024"));
        // GetDcrDate hands over its result twice, as the return value and in g().DcrDate, and the
        // two must agree after every call, also when the result is empty.
        QCOMPARE(g().DcrDate, QString("01/05/2024"));
        QCOMPARE(GetDcrDate("101"), QString());
        QCOMPARE(g().DcrDate, QString());
        // A leftover value is planted to prove that a key without a row clears the global.
        // Otherwise the discharge date of the patient looked up before would stay in place.
        g().DcrDate = "stale";
        QCOMPARE(GetDcrDate("999"), QString());
        QCOMPARE(g().DcrDate, QString());
        QCOMPARE(GetAdmissionTime("100"), QString("07:05:00"));  // the in-patient row first
        QCOMPARE(GetAdmissionTime("999"), QString());
    }

    void outPatientDischargeDates() {
        // With no rows at all, the check is false and both dates are empty texts, not errors.
        QVERIFY(!HasOutDischarges("1B"));
        QCOMPARE(GetFirstOutDischarge("1B"), QString());
        QCOMPARE(GetLastOutDischarge("1B"), QString());
        fixture::insert("Medicare.tbMedicOutDischarges",
                        {{"IDNum", "1B"}, {"DocID", "D1"}, {"OrderNum", 1}, {"DateDischarges", at(2024, 2, 3)}});
        // The second entry by OrderNum has the earlier date. First and last therefore go by
        // DateDischarges: 01/20/2024 comes first although its OrderNum is 2.
        fixture::insert("Medicare.tbMedicOutDischarges",
                        {{"IDNum", "1B"}, {"DocID", "D1"}, {"OrderNum", 2}, {"DateDischarges", at(2024, 1, 20)}});
        QVERIFY(HasOutDischargeDates("1B"));
        QCOMPARE(GetFirstOutDischarge("1B"), QString("01/20/2024"));
        QCOMPARE(GetLastOutDischarge("1B"), QString("02/03/2024"));
        // a row without a date counts as now for the first date only
        fixture::insert("Medicare.tbMedicOutDischarges",
                        {{"IDNum", "2B"}, {"DocID", "D1"}, {"OrderNum", 1}, {"DateDischarges", nullDate()}});
        // The fallback to now is compared with the database server's clock, because the clock of
        // the machine running the test may show another day.
        db::Connection& c = db::shared();
        const QDate today = c.serverTime().date();
        // Only the start of the text is compared, since the rest of a value made from the current
        // moment cannot be known in advance.
        QVERIFY(GetFirstOutDischarge("2B").startsWith(today.toString("MM/dd/yyyy")));
        QCOMPARE(GetLastOutDischarge("2B"), QString());
    }

    void confinementFacts() {
        fixture::insert("Station.tbNurseDischargeNotice", {{"IDNum", "100"}, {"OperationDate", at(2024, 2, 2, 10)}});
        // A notice without an operation date must give the same empty text as a date that was
        // never entered, so the row exists but the column is left out.
        fixture::insert("Station.tbNurseDischargeNotice", {{"IDNum", "101"}});
        QCOMPARE(GetOperationDate("100"), QString("02/02/2024"));
        QCOMPARE(GetOperationDate("101"), QString());

        fixture::insert("Medicare.tbMedPatient", {{"IDNum", "100"}, {"MemberType", "3"}});
        fixture::insert("Medicare.tbMedPatient", {{"IDNum", "101"}, {"MemberType", "0"}});
        // The key is trimmed before the search, so " 100 " finds claim 100.
        QCOMPARE(GetPatientMemberType(" 100 "), 3);
        // A stored type of 0 is answered with 1, the same value as for a claim that does not
        // exist, so callers cannot tell these cases apart by the result.
        QCOMPARE(GetPatientMemberType("101"), 1);
        QCOMPARE(GetPatientMemberType("999"), 1);
        // a type that is not a number is an error for the caller, not type 1; a blank type is none
        fixture::insert("Medicare.tbMedPatient", {{"IDNum", "102"}, {"MemberType", "A"}});
        fixture::insert("Medicare.tbMedPatient", {{"IDNum", "103"}, {"MemberType", " "}});
        try {
            GetPatientMemberType("102");
            // Reached only when the call returns normally. QFAIL marks the test as failed, so a
            // lookup that silently fell back to 1 would be caught.
            QFAIL("no error");
        } catch (const AppError& e) {
            QCOMPARE(e.message(), QString("The member type \"A\" of the claim is not a number."));
        }
        QCOMPARE(GetPatientMemberType("103"), 1);

        // Membership takes two steps: the patient's MedicareType is looked up as PHICCode, and the
        // Member flag of that row gives the answer. Code M yields true and DEP false.
        fixture::insert("Medicare.tbAdmPHICTable", {{"PHICCode", "M"}, {"Member", 1}});
        fixture::insert("Medicare.tbAdmPHICTable", {{"PHICCode", "DEP"}, {"Member", 0}});
        fixture::insert("Patient_Data.tbPatient", {{"IDNum", "100"}, {"MedicareType", "M"}});
        fixture::insert("Patient_Data.tbPatient", {{"IDNum", "101"}, {"MedicareType", "DEP"}});
        fixture::insert("Patient_Data.tbOutPatient", {{"IDNum", "5B"}, {"MedicareType", "M"}, {"isHemodialysis", 1}});
        // XX has no row in tbAdmPHICTable; an unknown code counts as not a member. The row also
        // leaves isHemodialysis out, which must read as false.
        fixture::insert("Patient_Data.tbOutPatient", {{"IDNum", "6B"}, {"MedicareType", "XX"}});
        QVERIFY(IsPHICMember("100"));
        QVERIFY(!IsPHICMember("101"));
        QVERIFY(IsPHICMember("5B"));
        QVERIFY(!IsPHICMember("6B"));
        QVERIFY(IsHemodialysisOutPatient("5B"));
        QVERIFY(!IsHemodialysisOutPatient("6B"));

        fixture::insert("Patient_Data.tbPatientHistory", {{"IDNum", "100"}, {"AdmDiagnosis", "PNEUMONIA"}});
        QCOMPARE(GetAdmittingDiagnosis(" 100"), QString("PNEUMONIA"));
        QCOMPARE(GetAdmittingDiagnosis("999"), QString());

        fixture::insert("Patient_Data.tbMaster",
                        {{"HospNum", "H1"}, {"LastName", "DELA CRUZ"}, {"FirstName", "JUAN"}, {"MiddleName", "P"}});
        // Patient 100 was inserted above without a hospital number. The name of an in-patient is
        // found through HospNum in tbMaster, so the link has to be added before GetPatientFullName
        // is called.
        db::shared().execute("UPDATE Patient_Data.tbPatient SET HospNum = 'H1' WHERE IDNum = '100'");
        // For a D key the name comes from the claim row itself. This one has no middle name, and
        // the expected "SANTOS, ANA" shows that no blank is left at the end.
        fixture::insert("Medicare.tbMedPatient", {{"IDNum", "9D"}, {"LastName", "SANTOS"}, {"FirstName", "ANA"}});
        QCOMPARE(GetPatientFullName("100"), QString("DELA CRUZ, JUAN P"));
        QCOMPARE(GetPatientFullName("9D"), QString("SANTOS, ANA"));
        QCOMPARE(GetPatientFullName("999"), QString());

        fixture::insert("Patient_Data.tbCompanyAccount", {{"AccountNum", "ACME"}});
        QVERIFY(IsCompanyAccount(" ACME "));
        QVERIFY(!IsCompanyAccount("12345"));

        // The lookup goes from the claim to its form, takes the member number and searches the
        // other-hospital table for it. Claim 101 has no form, hence no member number and no match.
        fixture::insert("Medicare.tbMedForm1", {{"IDNum", "100"}, {"MemberNumber", "55-1"}});
        fixture::insert("Medicare.tbPHICOtherHospital",
                        {{"MemberNumber", "55-1"}, {"OrderNum", 1}, {"HospitalName", "OTHER"}});
        QVERIFY(HasConfinementInOtherHospital("100"));
        QVERIFY(!HasConfinementInOtherHospital("101"));
    }

    void receiptNumbers_data() {
        QTest::addColumn<QString>("client");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("normalised");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("amount");
        // The typed number is trimmed and gets the prefix OR unless it already starts with it. The
        // receipt is then searched under the completed number, and its amount is reported with two
        // decimals.
        QTest::newRow("prefix added") << "TEST"
                                      << "12345"
                                      << "OR12345" << true << "1234.50";
        QTest::newRow("blank before OR: trimmed, not prefixed") << "TEST"
                                                                << " OR12345"
                                                                << "OR12345" << true << "1234.50";
        // The prefix test is case-sensitive: "or12345" does not count as prefixed, becomes
        // "ORor12345" and matches no receipt. The amount is then "0", without decimals.
        QTest::newRow("lower-case or") << "TEST"
                                       << "or12345"
                                       << "ORor12345" << false << "0";
        // This client's numbers stay as typed. "12345" is searched without a prefix and is not
        // found, although OR12345 exists.
        QTest::newRow("TUVO keeps it") << "TUVO"
                                       << "12345"
                                       << "12345" << false << "0";
        // This client's numbers also end in N, which leads to a different receipt: OR12345N with
        // 800.00 instead of OR12345 with 1234.50. A number that already has both parts must not
        // get them twice.
        QTest::newRow("RAVO: prefix and suffix") << "RAVO"
                                                 << "12345"
                                                 << "OR12345N" << true << "800.00";
        QTest::newRow("RAVO: already complete") << "RAVO"
                                                << "OR12345N"
                                                << "OR12345N" << true << "800.00";
        // Trimming has to come before the suffix is added; in the other order the blank would end
        // up inside the number, as "OR12345 N".
        QTest::newRow("trailing blank trimmed before the suffix") << "RAVO"
                                                                  << "12345 "
                                                                  << "OR12345N" << true << "800.00";
        // Receipt OR999 exists, but its payer is CASH, which this client does not accept for
        // revenue PH. The number is still normalised even though the answer is false.
        QTest::newRow("other payer") << "TEST"
                                     << "999"
                                     << "OR999" << false << "0";
        // The payer of OR777 is ACC-1, the value the test puts in g().AccountNum, and that is
        // enough to accept it.
        QTest::newRow("hospital's own account") << "TEST"
                                                << "777"
                                                << "OR777" << true << "10.00";
        // ORLS1 is not among the receipts in tbCashORMaster; its 5000 is stored in tbCashLumpSum,
        // so finding it proves that the second table is read for this client.
        QTest::newRow("lump sum") << "PEL"
                                  << "LS1"
                                  << "ORLS1" << true << "5000.00";
        // A CASH payer is accepted here, with revenue MU, while the CASH receipt OR999 with
        // revenue PH is refused for TEST.
        QTest::newRow("ZEH cash") << "ZEH"
                                  << "Z1"
                                  << "ORZ1" << true << "20.00";
        QTest::newRow("BELNIQ") << "BELNIQ"
                                << "B1"
                                << "ORB1" << true << "30.00";
    }
    void receiptNumbers() {
        QFETCH(QString, client);
        QFETCH(QString, typed);
        QFETCH(QString, normalised);
        QFETCH(bool, found);
        QFETCH(QString, amount);
        g().ClientName = client;
        g().AccountNum = "ACC-1";
        // All receipts are inserted for every data row, so each case also has to pass over the
        // ones that do not apply to its client. An invalid QVariant stands for a receipt without a
        // check amount.
        auto receipt = [](const QString& ref, const QString& payer, const QString& revenue, double amount,
                          const QVariant& check) {
            fixture::insert("Billing.tbCashORMaster", {{"RefNum", ref},
                                                       {"IDNum", payer},
                                                       {"RevenueID", revenue},
                                                       {"Amount", amount},
                                                       {"CheckAmount", check}});
        };
        receipt("OR12345", "PHIC", "PH", 1234.5, QVariant());
        // Amount is 1 and CheckAmount 800. The expected 800.00 shows that the check amount is the
        // one reported when it is filled.
        receipt("OR12345N", "X", "PH", 1, 800);
        receipt("OR999", "CASH", "PH", 1, QVariant());
        receipt("OR777", "ACC-1", "PH", 10, QVariant());
        receipt("ORZ1", "CASH", "MU", 20, QVariant());
        receipt("ORB1", "P12", "CP", 30, QVariant());
        fixture::insert("Billing.tbCashLumpSum", {{"RefNum", "ORLS1"}, {"Amount", 5000}});
        g().ORAmount = "stale";
        // ValidateORNumber rewrites its argument with the normalised number, so it needs a
        // variable of its own to change; the fetched text stays as it was typed.
        QString number = typed;
        QCOMPARE(ValidateORNumber(number), found);
        QCOMPARE(number, normalised);
        QCOMPARE(g().ORAmount, amount);
    }

    void receiptUse() {
        // A receipt that was never used totals zero, also when no claim is left out.
        QCOMPARE(GetORPaymentTotal("OR1", ""), Money());
        fixture::insert("Medicare.tbMedPayment",
                        {{"IDNum", "100"}, {"PaymentOrder", 1}, {"ORNumber", "OR1"}, {"Amount", 1000}, {"Tax", 50}});
        fixture::insert("Medicare.tbMedPayment",
                        {{"IDNum", "200"}, {"PaymentOrder", 1}, {"ORNumber", "OR1"}, {"Amount", 400}, {"Tax", 20}});
        fixture::insert("Medicare.tbMedDoctors",
                        {{"IDNum", "100"}, {"DocCode", "D1"}, {"OrNumber", "OR1"}, {"Payment", 300}});
        fixture::insert("Medicare.tbMedDoctors",
                        {{"IDNum", "200"}, {"DocCode", "D1"}, {"OrNumber", "OR1"}, {"Payment", 100}});
        // the amounts are what the receipt paid out, stored net of the tax: counted as they are, with
        // or without a claim left out, at every client
        QCOMPARE(GetORPaymentTotal(" OR1 ", ""), Money::fromDouble(1400 + 400));
        // The second argument names a claim to leave out, in both tables: without claim 100, 400
        // of payments and 100 of doctor fees remain.
        QCOMPARE(GetORPaymentTotal("OR1", "100"), Money::fromDouble(400 + 100));
        g().ClientName = "FOY";
        QCOMPARE(GetORPaymentTotal("OR1", ""), Money::fromDouble(1400 + 400));
        QCOMPARE(GetORPaymentTotal("OR1", "100"), Money::fromDouble(400 + 100));
    }

    void doctorFeesOfTheOpenClaim() {
        // LoadDoctorMedicarePF gets only a doctor code and a type. It finds the claim through
        // CurrentIDNum, which must be set before the first call.
        g().CurrentIDNum = "100";
        fixture::insert("Medicare.tbMedDoctors", {{"IDNum", "100"}, {"DocCode", "P1"}, {"MedicarePF", 1000}});
        fixture::insert("Medicare.tbMedDoctors", {{"IDNum", "100"}, {"DocCode", "S1"}, {"MedicarePF", 2500.5}});
        LoadDoctorMedicarePF("P1", "P");
        LoadDoctorMedicarePF("S1", "S");
        // Each call stores the fee in the field for its type and updates the total: 1000 for P
        // plus 2500.50 for S.
        QCOMPARE(g().TotalDoctorPF, Money::fromDouble(3500.5));
        g().AnesthesiologistPF = Money::fromDouble(100);
        LoadDoctorMedicarePF("A9", "A");  // not on the claim: keeps its amount, the total is recomputed
        QCOMPARE(g().AnesthesiologistPF, Money::fromDouble(100));
        QCOMPARE(g().TotalDoctorPF, Money::fromDouble(3600.5));
        LoadDoctorMedicarePF("P1", "R");  // another type stores nothing
        QCOMPARE(g().PhysicianPF, Money::fromDouble(1000));
        QCOMPARE(g().TotalDoctorPF, Money::fromDouble(3600.5));
    }

    void doctorAccreditation() {
        fixture::insert("Build_File.tbcoDoctor", {{"DoctorID", "D1"},
                                                  {"PMCC", "PM-1"},
                                                  {"PHICExpireDate", at(2025, 12, 31)},
                                                  {"PHICValidFrom", at(2023, 1, 1)},
                                                  {"PhilHealthNum", "1234"}});
        // D2 has a valid-from date but an empty PhilHealthNum. The number decides, so
        // GetDoctorPHICValidFrom must return nothing despite the stored date.
        fixture::insert("Build_File.tbcoDoctor",
                        {{"DoctorID", "D2"}, {"PhilHealthNum", ""}, {"PHICValidFrom", at(2023, 1, 1)}});
        QCOMPARE(GetDoctorPMCC("D1"), QString("PM-1"));
        QCOMPARE(GetDoctorPMCC("D9"), QString());
        QCOMPARE(GetDoctorPHICValidFrom("D1"), QString("01/01/2023"));
        QCOMPARE(GetDoctorPHICValidFrom("D2"), QString());
        QCOMPARE(GetDoctorPHICExpireDate("D1"), QString("12/31/2025"));
        // An accredited doctor must not trigger a message. This has to be checked before the loop
        // below, which clears the recorder.
        QVERIFY(scripted::recorder().shown.isEmpty());
        // An empty number and a doctor without a record are treated alike: an empty date and
        // exactly one message. Clearing the recorder each time makes the count apply to one
        // doctor.
        for (const QString id : {"D2", "D9"}) {
            scripted::recorder().clear();
            QCOMPARE(GetDoctorPHICExpireDate(id), QString());
            QCOMPARE(scripted::recorder().shown.size(), 1);
            QCOMPARE(scripted::recorder().shown[0].text,
                     QString("A Non-Philhealth Accredited. Please contact IT Personnel!"));
            QCOMPARE(scripted::recorder().shown[0].title, QString("MESSAGE"));
            QCOMPARE(scripted::recorder().shown[0].icon, ui::Icon::Information);
        }
    }

    void hospitalValues() {
        // Without a hospital row the answers are empty texts. Once the row exists, the same calls
        // give 60 and 300 until other figures are stored.
        QCOMPARE(GetDaysToPromptPFExpiry(), QString());
        QCOMPARE(GetAuthorizedBeds(), QString());
        fixture::hospital("TEST", {{"MSSD", "MSSD-9"}});
        QCOMPARE(GetDaysToPromptPFExpiry(), QString("60"));
        QCOMPARE(GetAuthorizedBeds(), QString("300"));
        QCOMPARE(GetMSSD(), QString("MSSD-9"));
        db::shared().execute("UPDATE Medicare.tbMedHospital SET DaysToPromptPFExpiry = 30, AuthorizedBeds = 150");
        QCOMPARE(GetDaysToPromptPFExpiry(), QString("30"));
        QCOMPARE(GetAuthorizedBeds(), QString("150"));
    }

    void operatingRoomBands_data() {
        QTest::addColumn<QString>("ruv");
        QTest::addColumn<QString>("rate");
        QTest::newRow("lower edge") << "0"
                                    << "1000";
        // Both edges belong to the band: 30 still gets 1000 and 31 already 2500.5. The rate is
        // returned as plain text without padding, not with two decimals as receipt amounts are.
        QTest::newRow("upper edge") << "30"
                                    << "1000";
        QTest::newRow("next band's lower edge") << "31"
                                                << "2500.5";
        QTest::newRow("inside") << "45"
                                << "2500.5";
        QTest::newRow("beyond") << "81"
                                << "";
        // Text that is not a number gives an empty rate, like a value beyond the last band. This
        // differs from GetPatientMemberType, which raises an error for such text.
        QTest::newRow("not a number") << "abc"
                                      << "";
    }
    void operatingRoomBands() {
        QFETCH(QString, ruv);
        QFETCH(QString, rate);
        // Both tables get identical bands, so one expected rate serves GetORRate and GetNewORRate.
        // AppliedDate is filled for the new table alone.
        for (const QString table : {"Medicare.tbMedORRates", "Medicare.tbMedNewORRates"}) {
            const bool dated = table.contains("New");
            auto band = [&](double from, double to, double r) {
                QVariantMap row{{"Type", "1"}, {"FromRUV", from}, {"ToRUV", to}, {"RUVRate", r}};
                if (dated) row["AppliedDate"] = at(2010, 1, 1);
                fixture::insert(table, row);
            };
            band(0, 30, 1000);
            band(31, 80, 2500.5);
        }
        QCOMPARE(GetORRate(ruv, "1"), rate);
        QCOMPARE(GetNewORRate(ruv, "1"), rate);
        // Bands belong to a type. None is stored for type 2, so even a value that fits a band of
        // type 1 gets no rate.
        QCOMPARE(GetORRate(ruv, "2"), QString());
    }

    void ratesAppliedDate() {
        // Every applied date is stored twice, once per category, so the lookup has to reduce
        // several matching rows to a single date.
        for (const QDateTime& d : {at(2010, 1, 1), at(2012, 7, 1)})
            for (const QString cat : {"O", "I"})
                fixture::insert("Medicare.tbMedNewRates", {{"Type", "1"}, {"Category", cat}, {"AppliedDate", d}});
        // The answer is the latest applied date that is not after the given day. The day before
        // the first one has none, 06/30/2012 still gets 01/01/2010, and 07/01/2012 already gets
        // the new date.
        QCOMPARE(GetRatesAppliedDate("12/31/2009"), QString());
        QCOMPARE(GetRatesAppliedDate("01/01/2010"), QString("01/01/2010"));
        QCOMPARE(GetRatesAppliedDate(" 06/30/2012 "), QString("01/01/2010"));
        QCOMPARE(GetRatesAppliedDate("07/01/2012"), QString("07/01/2012"));
        // A date written year first is understood as well; read as 2020 it falls under the newest
        // rates.
        QCOMPARE(GetRatesAppliedDate("2020-01-01"), QString("07/01/2012"));
        QCOMPARE(GetRatesAppliedDate(""), QString());
    }

    void packagesDiscountsAndHMO() {
        fixture::insert("Patient_Data.tbAdmPackage", {{"Code", "7"}, {"Description", "MATERNITY PACKAGE"}});
        // The package code comes from tbPatient2 for an in-patient and from tbOutPatient for a B
        // key. Its description is then looked up in tbAdmPackage.
        fixture::insert("Patient_Data.tbPatient2", {{"IDNum", "100"}, {"PackageID", "7"}});
        fixture::insert("Patient_Data.tbPatient2", {{"IDNum", "101"}});
        fixture::insert("Patient_Data.tbOutPatient", {{"IDNum", "5B"}, {"PackageID", "7"}});
        QCOMPARE(GetPatientPackage("100"), QString("MATERNITY PACKAGE"));
        QVERIFY(g().HasPatientPackage);
        QCOMPARE(GetPatientPackage("5B"), QString("MATERNITY PACKAGE"));
        // Called after a patient with a package, so the flag and the name in g() still hold that
        // result. A patient without one must reset both.
        QCOMPARE(GetPatientPackage("101"), QString());
        QVERIFY(!g().HasPatientPackage);
        QCOMPARE(g().PatientPackageName, QString());
        QCOMPARE(GetPatientPackage("999"), QString());

        fixture::insert("REPORTS.rpt_DiscountHMO",
                        {{"IDNum", "100"}, {"Position", "2"}, {"Discount", 100}, {"HMO", 250}});
        // A second row for the same claim and position: the amounts are added up, 100 + 20.50 for
        // the discount and 250 + 0 for the HMO. A position without rows gives zero.
        fixture::insert("REPORTS.rpt_DiscountHMO",
                        {{"IDNum", "100"}, {"Position", "2"}, {"Discount", 20.5}, {"HMO", 0}});
        QCOMPARE(GetDiscountAmount(" 100", "2 "), Money::fromDouble(120.5));
        QCOMPARE(GetHMOAmount("100", "2"), Money::fromDouble(250));
        QCOMPARE(GetHMOAmount("100", "1"), Money());
    }

    void hospitalClaimAnswer_data() {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("mustAsk");
        QTest::addColumn<QString>("answer");
        QTest::newRow("no computation") << QVariant() << true << "unchanged";
        QTest::newRow("N") << QVariant("N") << false << "N";
        QTest::newRow("Y") << QVariant("Y") << false << "Y";
        // Only a capital N is answered with N; any other text that is not empty becomes Y, even a
        // lower-case n.
        QTest::newRow("lower-case n counts as another text") << QVariant("n") << false << "Y";
        QTest::newRow("empty") << QVariant("") << true << "unchanged";
        QTest::newRow("Null") << nullText() << true << "unchanged";
    }
    void hospitalClaimAnswer() {
        QFETCH(QVariant, stored);
        QFETCH(bool, mustAsk);
        QFETCH(QString, answer);
        // An invalid value means the claim gets no row at all, while nullText() is valid and
        // stores a row with Null. Both must lead to the question being asked.
        if (stored.isValid()) fixture::insert("Medicare.tbMedActual", {{"IDNum", "100"}, {"isPTB", stored}});
        g().HospitalClaimAnswer = "unchanged";
        // CheckPTB returns true when the user still has to be asked, and then leaves
        // HospitalClaimAnswer alone. When it returns false, the stored answer has been put there.
        QCOMPARE(CheckPTB("100"), mustAsk);
        QCOMPARE(g().HospitalClaimAnswer, answer);
    }

    void claimRecords() {
        fixture::insert("Medicare.tbMedForm1", {{"IDNum", "100"}});
        QVERIFY(HasForm1("100"));
        QVERIFY(!HasForm1("101"));

        fixture::insert("Medicare.tbMedActual", {{"IDNum", "100"}, {"UserID", "E07"}, {"FirstICDRVS", "A09"}});
        fixture::insert("Medicare.tbMedActual", {{"IDNum", "101"}, {"FirstICDRVS", ""}});
        QCOMPARE(GetActualUserID("100"), QString("E07"));
        QCOMPARE(g().ActualUserID, QString("E07"));
        QCOMPARE(GetActualUserID("101"), QString());  // no user: empty, no error
        QCOMPARE(g().ActualUserID, QString());
        // As with the discharge date, a claim without a row must clear the user left in g() by an
        // earlier call.
        g().ActualUserID = "stale";
        QCOMPARE(GetActualUserID("999"), QString());
        QCOMPARE(g().ActualUserID, QString());
        QVERIFY(HasFirstCaseRate(" 100 "));
        // Claim 101 has a row whose first code is an empty text, which counts as no case rate, the
        // same as having no row.
        QVERIFY(!HasFirstCaseRate("101"));
        QVERIFY(!HasFirstCaseRate("999"));

        fixture::insert("Medicare.tbMedRelationship", {{"IDNum", "100"}, {"Relationship", "S"}});
        QVERIFY(LoadMedRelationship("100 "));
        QCOMPARE(g().Relationship, QString("S"));
        QVERIFY(!LoadMedRelationship("101"));
        // A failed load leaves the relationship of the claim read before in g(), unlike
        // GetActualUserID, which clears its field. Callers must check the returned value before
        // using it.
        QCOMPARE(g().Relationship, QString("S"));

        // A filled TransDate is what makes a claim count as transmitted; claim 101 has a row
        // without the date and is not.
        fixture::insert("Medicare.tbMedPatient", {{"IDNum", "100"}, {"isCashMeds", 1}, {"TransDate", at(2024, 4, 1)}});
        fixture::insert("Medicare.tbMedPatient", {{"IDNum", "101"}});
        QVERIFY(IsCashMeds("100"));
        QVERIFY(!IsCashMeds("101"));
        QVERIFY(IsTransmitted("100"));
        QVERIFY(!IsTransmitted("101"));
        QVERIFY(!IsTransmitted("999"));

        auto item = [](const QString& code, const QString& pos, int compensable, const QVariant& distributed) {
            fixture::insert("Medicare.Medic_Compensable", {{"IDNum", "100"},
                                                           {"Code", code},
                                                           {"RevenueID", "PH"},
                                                           {"LocationID", "20"},
                                                           {"Position", pos},
                                                           {"isCompensable", compensable},
                                                           {"isDistribute", distributed}});
        };
        // The item is not compensable but marked as distributed, and one such row is enough for
        // the claim to count.
        item("A", "2", 0, 1);
        QVERIFY(IsSlashingDistributed("100"));
        QVERIFY(!IsSlashingDistributed("101"));
    }

    void userInitials() {
        fixture::employee("E01", "pw");
        db::shared().execute("UPDATE Password.tbPasswordMaster SET Initial = 'TT' WHERE EmployeeID = 'E01'");
        // Asked before the login on purpose: the initial is already stored for E01, yet it must
        // stay empty while nobody is logged in.
        QCOMPARE(GetUserInitial(), QString());  // nobody logged in
        // The user ID is given with a leading blank, which must not keep the initial from being
        // found.
        fixture::login(" E01", "pw");
        QCOMPARE(GetUserInitial(), QString("TT"));
    }
};

PHIC_TEST(tst_Members)
#include "tst_Members.moc"
