// The service classes: AdditionalClass, LateSubmission, clsNewRates, clsSummary.
#include "AdditionalClass.h"
#include "Connection.h"
#include "DbError.h"
#include "Fixture.h"
#include "Globals.h"
#include "LateSubmission.h"
#include "Lookup.h"
#include "Procedures.h"
#include "TestMain.h"
#include "clsNewRates.h"
#include "clsSummary.h"
#include "procedures/Registration.h"

#include <QTest>
#include <stdexcept>

namespace {
// Local midnight of the day, so a stored AppliedDate has no time part that could keep it from
// matching a date given as text, such as 07/01/2012.
QDateTime at(int y, int m, int d) { return QDateTime(QDate(y, m, d), QTime(0, 0)); }

// The amounts agree with each other: 10 percent of 4500 is 450 withheld, which leaves 4050 net.
// Only the claim and the doctor vary, so a false answer comes from them or from the client's own
// procedure, not from the figures.
bool pay(const QString& key, const QString& doctor) {
    return AdditionalClass::shared().SavePaymentDoctor(key, "OR77", doctor, Money::fromDouble(4500), "03/15/2024",
                                                       Money::fromDouble(450), Money::fromDouble(4050), Money(),
                                                       Money::fromDouble(4500), 10, "E01");
}

void rate(const QString& type, const QString& category, const QDateTime& applied, double rb, double drugs,
          double others) {
    fixture::insert("Medicare.tbMedNewRates", {{"Type", type},
                                               {"Category", category},
                                               {"AppliedDate", applied},
                                               {"RoomAndBoard", rb},
                                               {"Drugs", drugs},
                                               {"Others", others}});
}
// One band of the operating room schedule. Rows are dated and typed like the category rates but
// kept in a table of their own, so a test can give a date rates without bands or a type bands of
// its own.
void band(const QString& type, const QDateTime& applied, double from, double to, double r) {
    fixture::insert("Medicare.tbMedNewORRates",
                    {{"Type", type}, {"AppliedDate", applied}, {"FromRUV", from}, {"ToRUV", to}, {"RUVRate", r}});
}
}  // namespace

class tst_Classes : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function and again before each data row, so rows such as
    // claim 100 can be inserted anew without meeting those of the previous run.
    void init() { fixture::resetProgram(); }
    // Runs after a failed test too. Without it a procedure replaced by a throwing one would stay
    // registered and break the tests that follow.
    void cleanup() {
        // put back the procedures a test replaced
        database::procedures::registerLookups(db::ProcedureRegistry::instance());
        database::procedures::registerClaimActions(db::ProcedureRegistry::instance());
    }

    // The client name decides whether a payment also writes to tbMedLogs. The second column is the
    // number of log rows expected after one successful payment.
    void doctorFeePayment_data() {
        QTest::addColumn<QString>("client");
        QTest::addColumn<int>("logRows");
        QTest::newRow("other clients: the fee line only") << "TEST" << 0;
        QTest::newRow("TUVO: and the hospital's record") << "TUVO" << 1;
        QTest::newRow("TANOK: and the hospital's record") << "TANOK" << 1;
    }
    void doctorFeePayment() {
        QFETCH(QString, client);
        QFETCH(int, logRows);
        g().ClientName = client;
        // The payment columns are left out here, so whatever the query below finds in them was
        // written by the payment.
        fixture::insert("Medicare.tbMedDoctors", {{"IDNum", "100"}, {"DocCode", "D1"}, {"ActualPF", 4500}});
        QVERIFY(pay("100", "D1"));
        const db::Recordset rs = db::shared().query(
            "SELECT OrNumber, Payment, DatePaid, TaxRate, WTax, Net, VAT, TaxablePF FROM Medicare.tbMedDoctors");
        QCOMPARE(rs.text("OrNumber"), QString("OR77"));
        QCOMPARE(rs.money("Payment"), Money::fromDouble(4500));
        QCOMPARE(rs.date("DatePaid"), QDate(2024, 3, 15));
        QCOMPARE(rs.number("TaxRate"), 10.0);
        QCOMPARE(rs.money("WTax"), Money::fromDouble(450));
        QCOMPARE(rs.money("Net"), Money::fromDouble(4050));
        QCOMPARE(rs.money("TaxablePF"), Money::fromDouble(4500));
        QCOMPARE(db::lookupInt("SELECT COUNT(*) AS n FROM Medicare.tbMedLogs WHERE IDNum = '100'", {}, "n"), logRows);
        // no fee line of that doctor: nothing saved, and the answer says so
        QVERIFY(!pay("100", "D9"));
        // Doctor and claim must both match: first a wrong doctor on a known claim, now a known
        // doctor on a wrong claim. The log count below must not have moved, even for the clients
        // that write a record.
        QVERIFY(!pay("999", "D1"));
        QCOMPARE(db::lookupInt("SELECT COUNT(*) AS n FROM Medicare.tbMedLogs", {}, "n"), logRows);
    }

    // The fee line and the hospital's record stand or fall together. TUVO is used because its
    // payment calls the second step; when that throws, the caller gets false instead of the
    // exception and the fee line is as it was.
    void failingHospitalRecordUndoesTheFeeLine() {
        g().ClientName = "TUVO";
        fixture::insert("Medicare.tbMedDoctors", {{"IDNum", "100"}, {"DocCode", "D1"}, {"ActualPF", 4500}});
        // Adding a procedure under a name already registered takes the place of the earlier one
        // until cleanup registers the real ones again.
        db::ProcedureRegistry::instance().add(
            "Medic_SaveDoctorPFPayment",
            [](db::Connection&, const db::ProcArgs&) -> db::Recordset { throw db::DbError("refused by the test"); });
        QVERIFY(!pay("100", "D1"));
        // Null, not empty text: the OR number set before the failure has been rolled back.
        QVERIFY(db::shared().query("SELECT OrNumber FROM Medicare.tbMedDoctors").isNull("OrNumber"));
    }

    void refundAllocationAndPurge() {
        fixture::employee("E01", "pw");
        // PurgeData receives just the claim number, so the user in its audit row has to come from
        // this login.
        fixture::login("E01", "pw");
        AdditionalClass::shared().InsertPettycash(" 100 ", " OR5 ", "03/01/2024", " REFUND ", " E1 ",
                                                  Money::fromDouble(1500.5), Money::fromDouble(200), " DELA CRUZ ",
                                                  " E01 ");
        AdditionalClass::shared().InsertPettycash("100", "OR6", "03/02/2024", "REFUND", "E2", Money::fromDouble(1500),
                                                  Money(), "X", "E01");
        // The newest allocation sorts first, so the values read below without a row number belong
        // to OR6, the second insert.
        const db::Recordset rs = db::shared().query(
            "SELECT IDNum, ORNumber, DatePaid, paymentfor, RefundAmount, PatientName FROM Medicare.tbmedpettycash "
            "ORDER BY AllocationNo DESC");
        QCOMPARE(rs.rowCount(), 2);  // the allocations add up, the latest first
        QCOMPARE(rs.text("ORNumber"), QString("OR6"));
        QCOMPARE(rs.money("RefundAmount"), Money::fromDouble(1500));
        QCOMPARE(rs.date("DatePaid"), QDate(2024, 3, 2));

        fixture::insert("Medicare.tbMedPatient", {{"IDNum", "100"}, {"ForPurging", "1"}});
        fixture::insert("Medicare.tbMedPatient", {{"IDNum", "200"}, {"ForPurging", "0"}});
        // Both claims get the same child rows. What differs after the purge can then come only
        // from the ForPurging flag.
        for (const QString key : {"100", "200"}) {
            fixture::insert("Medicare.tbMedActual", {{"IDNum", key}});
            fixture::insert("Medicare.tbMedDiagnosis", {{"IDNum", key}, {"DiagID", 1}});
            fixture::insert("Medicare.tbMedCF5Diagnosis", {{"IdNum", key}, {"DiagID", 1}});
        }
        AdditionalClass::shared().PurgeData("100");
        AdditionalClass::shared().PurgeData("200");  // not tagged: left alone
        for (const QString table :
             {"tbMedPatient", "tbMedActual", "tbMedDiagnosis", "tbMedCF5Diagnosis", "tbmedpettycash"})
            QCOMPARE(db::lookupInt("SELECT COUNT(*) AS n FROM Medicare." + table + " WHERE IDNum = '100'", {}, "n"), 0);
        // Guards against a delete that forgets the claim number: the other claim's diagnosis must
        // outlive the purge of 100.
        QCOMPARE(db::lookupInt("SELECT COUNT(*) AS n FROM Medicare.tbMedDiagnosis WHERE IDNum = '200'", {}, "n"), 1);
        // the purge's audit row, through the audit-trail writer: user, remark, the server's time, the claim
        const db::Recordset log =
            db::shared().query("SELECT UserID, Remarks, LoginPeriod, IDNum FROM Medicare.tbMedLogs");
        QCOMPARE(log.rowCount(), 1);  // none for the untagged claim
        QCOMPARE(log.text("UserID"), QString("E01"));
        QCOMPARE(log.text("Remarks"), QString("Purge Adm#: 100"));
        QCOMPARE(log.text("IDNum"), QString("100"));
        // The difference is taken as an absolute value with a minute's room, since the row was
        // written a moment before the server is asked for its time again.
        QVERIFY(qAbs(log.dateTime("LoginPeriod").secsTo(db::shared().serverTime())) < 60);
    }

    void lateSubmissionFlag() {
        LateSubmission& late = LateSubmission::shared();
        QVERIFY(!late.IsLateSubmission("999"));  // a claim the procedure does not know
        fixture::insert("Medicare.tbMedPatient", {{"IDNum", "100"}});
        late.UpdateLateSubmission(" 100 ", true);
        QCOMPARE(db::lookupInt("SELECT LateSubmission FROM Medicare.tbMedPatient", {}, "LateSubmission", -9), 1);
        QVERIFY(late.IsLateSubmission("100 "));
        late.UpdateLateSubmission("100", false);
        // The last argument, -9, is neither 0 nor 1, so a missing value cannot pass for a cleared
        // flag.
        QCOMPARE(db::lookupInt("SELECT LateSubmission FROM Medicare.tbMedPatient", {}, "LateSubmission", -9), 0);
        QVERIFY(!late.IsLateSubmission("100"));

        QVERIFY(!late.ComputationInBilling("100"));
        // The answer turns from false to true with this one billing row of revenue CF. Its amount
        // is negative, and that must not keep it from counting.
        fixture::insert("Billing.tbBillDailyBill",
                        {{"IDNum", "100"}, {"RevenueID", "CF"}, {"ItemID", "A"}, {"RefNum", "1"}, {"Amount", -9000}});
        QVERIFY(late.ComputationInBilling(" 100"));
    }

    // An error raised inside a procedure must reach the caller with its text unchanged and with
    // the class and member that made the call filled in.
    void lateSubmissionErrorsNameTheirSource() {
        db::ProcedureRegistry::instance().add(
            "Medic_LateSubmissionInfo",
            [](db::Connection&, const db::ProcArgs&) -> db::Recordset { throw db::DbError("broken"); });
        try {
            LateSubmission::shared().IsLateSubmission("100");
            // Reached only if the call returned normally; without this line a swallowed error
            // would let the test pass.
            QFAIL("no error raised");
        } catch (const db::DbError& e) {
            QCOMPARE(e.caller(), QString("LateSubmission.LateSubmission"));
            QCOMPARE(QString(e.what()), QString("broken"));
        }
    }

    void datedRateSchedule() {
        const QDateTime d2010 = at(2010, 1, 1), d2012 = at(2012, 7, 1);
        // Type 1 has rates on both dates, type 3 only in 2012 and type 5 none at all. The three
        // cases below, found, replaced by type 1 and refused, rest on these gaps.
        rate("1", "O", d2010, 1100, 2700, 1400);
        rate("1", "O", d2012, 1200, 3000, 1500.5);
        rate("3", "O", d2012, 800, 1000, 900);
        // The list type is spelled out because a bare nested brace list gives the compiler no
        // element type to deduce.
        for (const auto& [from, to, r] : std::initializer_list<std::tuple<double, double, double>>{
                 {0, 30, 1000}, {31, 80, 2500}, {81, 200, 5000}, {201, 500, 9000}})
            band("1", d2012, from, to, r);
        band("3", d2012, 0, 30, 1);  // another member type's band: never read for the rates
        clsNewRates rates;
        QCOMPARE(rates.ORRatesCount(), 0);

        // These are variables, not literals, because LoadNewRates may write the member type back.
        // The blanks around the date must not stop it from being found.
        QString caseType = "O", memberType = "5", applied = " 07/01/2012 ";
        QVERIFY(rates.LoadNewRates(caseType, memberType, applied));
        QCOMPARE(memberType, QString("1"));  // no rate of type 5: type 1, written back
        QCOMPARE(rates.RoomandBoardRates(), Money::fromDouble(1200));
        QCOMPARE(rates.DrugRates(), Money::fromDouble(3000));
        QCOMPARE(rates.OtherRates(), Money::fromDouble(1500.5));
        QCOMPARE(rates.ORRatesCount(), 4);
        QCOMPARE(rates.ORRates(1), Money::fromDouble(1000));
        QCOMPARE(rates.ORRates(4), Money::fromDouble(9000));
        // Bands are counted from 1. With four loaded, the places 0 and 5 on either side answer a
        // zero amount, while 6 and -1 throw.
        QCOMPARE(rates.ORRates(0), Money());
        QCOMPARE(rates.ORRates(5), Money());
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, rates.ORRates(6));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, rates.ORRates(-1));

        // The same object is loaded again, so the four bands of the first load must shrink to one.
        memberType = "3";
        QVERIFY(rates.LoadNewRates(caseType, memberType, applied));
        QCOMPARE(memberType, QString("3"));
        QCOMPARE(rates.RoomandBoardRates(), Money::fromDouble(800));
        QCOMPARE(rates.ORRatesCount(), 1);                    // the band rows of type 3
        QCOMPARE(rates.ORRates(1), Money::fromDouble(1000));  // the band rates of type 1

        // a date without a rate row: false, the category rates stay, the bands are rewritten
        applied = "01/01/2010";
        memberType = "3";
        // Type 1 does have a rate on this date, yet type 3 is not replaced by it: type 3 has a
        // rate row, just not for this day. Type 5 above was replaced because it has none at all.
        QVERIFY(!rates.LoadNewRates(caseType, memberType, applied));
        QCOMPARE(rates.RoomandBoardRates(), Money::fromDouble(800));
        // No band is dated 2010, so the 1000 from the previous load must be gone although the load
        // returned false.
        QCOMPARE(rates.ORRates(1), Money());
        memberType = "1";
        QVERIFY(rates.LoadNewRates(caseType, memberType, applied));
        QCOMPARE(rates.RoomandBoardRates(), Money::fromDouble(1100));
    }

    void monthlySummaryValues() {
        clsSummary& s = clsSummary::shared();
        // The object is shared by the whole program, so a fresh value is assigned to clear what
        // earlier code left in its fields.
        s = clsSummary();
        s.Month = "MARCH 2024";
        s.NHIP = "12";
        bool found = false;
        // The name is matched without regard to case or surrounding blanks.
        QCOMPARE(s.parameterValue(" month ", &found), QString("MARCH 2024"));
        QVERIFY(found);
        QCOMPARE(s.parameterValue("NHIP"), QString("12"));
        QCOMPARE(s.parameterValue("DIRECTOR", &found), QString());  // left empty: the empty text
        QVERIFY(found);
        // The flag is still true from the check before, so finding it false proves that an unknown
        // name writes it. It is what tells an unknown name from a known but empty value.
        s.parameterValue("HOSPITALNAME", &found);
        QVERIFY(!found);
    }
};

// The class is declared in a .cpp file with Q_OBJECT, so the moc output has to be included here,
// after the class, or the program does not link.
PHIC_TEST(tst_Classes)
#include "tst_Classes.moc"
