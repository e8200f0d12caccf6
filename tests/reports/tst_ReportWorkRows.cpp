// The report dialogs' work rows, written and cleared by their procedures on both engines: the payment
// status lists by the claim's standing at the period's end or today, the logbooks' rows, the daily
// deductions, and the patients remaining from the previous month.
#include "Connection.h"
#include "Fixture.h"
#include "Procedures.h"
#include "ReportsFixture.h"
#include "TestMain.h"
#include "frmReportLog.h"

#include <QTest>

namespace database::procedures {
// Declared here by hand because init() calls both. The parameter lists must match the definitions,
// or the test no longer links.
void registerReportWorkRows(db::ProcedureRegistry& r);
void registerPaymentStatus(db::ProcedureRegistry& r);
}  // namespace database::procedures

namespace {

// Admits the patient three days before the discharge, so some claims start before the period: "A",
// discharged 2 March 2024, is admitted on 28 February and is still expected in March's unpaid
// list. The date that counts in these tests is therefore the discharge, not the admission.
void claim(const QString& id, const QDate& discharged, double claimed,
           const QString& memberType = QStringLiteral("1")) {
    fixture::insert("Medicare.tbMedPatient", {{"IDNum", id},
                                              {"HospNum", "H" + id},
                                              {"LastName", "PATIENT"},
                                              {"FirstName", id},
                                              {"MemberType", memberType},
                                              {"AdmDate", QDateTime(discharged.addDays(-3), QTime(8, 0))},
                                              {"DcrDate", QDateTime(discharged, QTime(10, 0))}});
    // An amount of 0 leaves the claim without any tbMedActual row, which is how the tests below
    // make a claim that has not been computed.
    if (claimed > 0) fixture::insert("Medicare.tbMedActual", {{"IDNum", id}, {"MedRoomBoard", claimed}});
}

// The date paid matters as much as the amount: the lists as of the period's end and the updated
// ones differ only by payments dated after that end.
void payment(const QString& id, int order, double amount, const QDate& paid) {
    fixture::insert(
        "Medicare.tbMedPayment",
        {{"IDNum", id}, {"PaymentOrder", order}, {"Amount", amount}, {"DatePaid", QDateTime(paid, QTime(9, 0))}});
}

// Answers the first column of each row, in the query's own order, so a query that can give several
// rows needs an ORDER BY before its result is compared with a list. The trimming keeps the padding
// of a fixed-width column from failing a comparison.
QStringList column(const QString& sql, const QVariantList& values = {}) {
    const db::Recordset rs = db::shared().query(sql, values);
    QStringList out;
    for (int i = 0; i < rs.rowCount(); ++i) out << rs.at(i, 0).toString().trimmed();
    return out;
}

// The table name is put into the statement's text, since a placeholder can only stand for a value.
// The user is bound.
int count(const QString& table, const QString& user) {
    return column(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE UserID = ?").arg(table), {user}).value(0).toInt();
}

}  // namespace

class tst_ReportWorkRows : public QObject {
    Q_OBJECT
private slots:
    // QTest runs this before each test function and again before each data row. receivableStatus()
    // inserts the same claims A to G for every row, so it relies on start() giving it tables
    // without the previous row's claims.
    void init() {
        reportsfixture::start();
        database::procedures::registerReportWorkRows(db::ProcedureRegistry::instance());
        database::procedures::registerPaymentStatus(db::ProcedureRegistry::instance());
    }

    // Each row names a procedure, the member type passed to it and the claims it must list out of
    // those receivableStatus() sets up. The column names and types must agree with the QFETCH
    // lines there.
    void receivableStatus_data() {
        QTest::addColumn<QString>("procedure");
        QTest::addColumn<QString>("memberType");
        QTest::addColumn<QStringList>("claims");
        QTest::newRow("unpaid") << "MedicRep_GetUnPaid"
                                << "1" << QStringList{"A"};
        // B has 400 of its 1000 paid. E also stands at 400 on 31 March, because its other 600
        // arrives on 20 April. F is short as well but is of member type 2.
        QTest::newRow("under-paid as the period closed") << "MedicRep_GetUnderPaid"
                                                         << "1" << QStringList{"B", "E"};
        // Counted up to today, E has 400 + 600 = 1000 and drops out. Member type "0" does not
        // narrow the list, so F of type 2 stands beside B of type 1.
        QTest::newRow("under-paid updated") << "MedicRep_GetUnderPaidUpdated"
                                            << "0" << QStringList{"B", "F"};
        QTest::newRow("fully paid") << "MedicRep_GetFullyPaid"
                                    << "1" << QStringList{"C"};
        // E joins C here, since its April payment completes the 1000.
        QTest::newRow("fully paid updated") << "MedicRep_GetFullyPaidUpdated"
                                            << "1" << QStringList{"C", "E"};
        QTest::newRow("over-paid") << "MedicRep_GetOverPaid"
                                   << "1" << QStringList{"D"};
        // Type "1" is passed, yet F of type 2 is expected: this procedure lists claims whatever
        // type it is given.
        QTest::newRow("all types") << "MedicRep_GetUnderPaidAll"
                                   << "1" << QStringList{"B", "E", "F"};
        QTest::newRow("other type") << "MedicRep_GetUnderPaid"
                                    << "2" << QStringList{"F"};
    }
    // Sets up one claim for each standing, runs the row's procedure for March as user U1, then
    // clears U1's rows. All the procedures tested write to Medic_Underpaid, the fully paid and
    // over-paid lists included, so one delete procedure serves them all.
    void receivableStatus() {
        QFETCH(QString, procedure);
        QFETCH(QString, memberType);
        QFETCH(QStringList, claims);
        claim("A", QDate(2024, 3, 2), 1000);
        claim("B", QDate(2024, 3, 3), 1000);
        claim("C", QDate(2024, 3, 4), 1000);
        claim("D", QDate(2024, 3, 5), 1000);
        claim("E", QDate(2024, 3, 6), 1000);
        claim("F", QDate(2024, 3, 7), 1000, QStringLiteral("2"));
        claim("G", QDate(2024, 4, 7), 1000);  // discharged after the period
        payment("B", 1, 400, QDate(2024, 3, 10));
        payment("C", 1, 1000, QDate(2024, 3, 10));
        payment("D", 1, 1200, QDate(2024, 3, 10));
        payment("E", 1, 400, QDate(2024, 3, 10));
        payment("E", 2, 600, QDate(2024, 4, 20));  // after the period's end
        payment("F", 1, 100, QDate(2024, 3, 10));
        // Another user's row must survive both the filling and the clearing, as the table is
        // shared and kept apart by UserID alone.
        fixture::insert("Medicare.Medic_Underpaid", {{"IDNum", "X"}, {"UserID", "OTHER"}});
        // A row left by U1's earlier request. No expected list holds "OLD", so the procedure has
        // to remove the user's rows before it writes new ones.
        fixture::insert("Medicare.Medic_Underpaid", {{"IDNum", "OLD"}, {"UserID", "U1"}});
        db::shared().call(procedure, {"03/01/2024", "03/31/2024", memberType, "U1"});
        QCOMPARE(column("SELECT IDNum FROM Medicare.Medic_Underpaid WHERE UserID = ? ORDER BY IDNum", {"U1"}), claims);
        QCOMPARE(count(QStringLiteral("Medicare.Medic_Underpaid"), "OTHER"), 1);
        db::shared().call(QStringLiteral("MedicRep_DeleteUnderPaid"), {"U1"});
        QCOMPARE(count(QStringLiteral("Medicare.Medic_Underpaid"), "U1"), 0);
        QCOMPARE(count(QStringLiteral("Medicare.Medic_Underpaid"), "OTHER"), 1);
    }

    // Checks which charges reach each logbook and that the two kinds of rows, kept in one table,
    // are replaced and deleted separately.
    void logbookRows() {
        claim("IN1", QDate(2024, 3, 5), 1000);
        claim("IN2", QDate(2024, 4, 5), 1000);  // discharged after the period
        claim("OP1", QDate(2024, 3, 1), 0);
        // The in-patient charges are inserted without a date of their own, so the claim's
        // discharge places them: IN1 on 5 March is inside the period, IN2 on 5 April is not.
        fixture::insert("Billing.tbBillDailyBill", {{"IDNum", "IN1"},
                                                    {"RevenueID", "LB"},
                                                    {"ItemID", "CBC"},
                                                    {"RefNum", "L1"},
                                                    {"Amount", 420.0},
                                                    {"Quantity", 2}});
        fixture::insert("Billing.tbBillDailyBill", {{"IDNum", "IN1"},
                                                    {"RevenueID", "XR"},
                                                    {"ItemID", "CHEST"},
                                                    {"RefNum", "X1"},
                                                    {"Amount", 650.0},
                                                    {"Quantity", 1}});
        fixture::insert("Billing.tbBillDailyBill", {{"IDNum", "IN2"},
                                                    {"RevenueID", "LB"},
                                                    {"ItemID", "FBS"},
                                                    {"RefNum", "L2"},
                                                    {"Amount", 150.0},
                                                    {"Quantity", 1}});
        // The out-patient charge comes from another table and carries its own date, 9 March. It
        // must appear in the same logbook as the in-patient rows.
        fixture::insert("Billing.tbBillOPDailyOut", {{"IDNum", "OP1"},
                                                     {"RevenueID", "LB"},
                                                     {"ItemID", "STOOL"},
                                                     {"RefNum", "L3"},
                                                     {"Amount", 150.0},
                                                     {"Quantity", 1},
                                                     {"TransDate", QDateTime(QDate(2024, 3, 9), QTime(8, 0))}});
        const QVariantList march{"03/01/2024", "03/31/2024", "U1"};
        db::shared().call(QStringLiteral("MedicRep_LabLogBook"), march);
        db::shared().call(QStringLiteral("MedicRep_LabLogBook"), march);  // a second request replaces the rows
        db::shared().call(QStringLiteral("MedicRep_XrayLogBook"), march);
        // CBC appears once although the procedure ran twice, and the X-ray request made in between
        // has not removed or joined these rows.
        QCOMPARE(column("SELECT ItemID FROM REPORTS.rpt_LogBook WHERE UserID = ? AND LogBookKind = '1' ORDER BY ItemID",
                        {"U1"}),
                 (QStringList{"CBC", "STOOL"}));
        QCOMPARE(column("SELECT ItemID FROM REPORTS.rpt_LogBook WHERE UserID = ? AND LogBookKind = '2'", {"U1"}),
                 QStringList{"CHEST"});
        // Only kind '1' may go: the X-ray row of the same user has to remain.
        db::shared().call(QStringLiteral("MedicRep_DeleteLabLogBook"), {"U1"});
        QCOMPARE(column("SELECT LogBookKind FROM REPORTS.rpt_LogBook WHERE UserID = ?", {"U1"}), QStringList{"2"});
    }

    void dailyMedicareRows() {
        claim("C1", QDate(2024, 3, 5), 1000);
        claim("C2", QDate(2024, 3, 6), 0);  // not computed yet
        const QVariantList march{"03/01/2024", "03/31/2024", "U1"};
        db::shared().call(QStringLiteral("MedicRep_DailyMedicare"), march);
        QCOMPARE(column("SELECT IDNum FROM REPORTS.rpt_DailyMedicare WHERE UserID = ? ORDER BY IDNum", {"U1"}),
                 (QStringList{"C1", "C2"}));
        // Run over the rows just written, this leaves C1 alone. C2 has no computed amount, and its
        // earlier row must go because the user's rows are replaced.
        db::shared().call(QStringLiteral("MedicRep_DailyMedicareActual"), march);
        QCOMPARE(column("SELECT IDNum FROM REPORTS.rpt_DailyMedicare WHERE UserID = ?", {"U1"}), QStringList{"C1"});
        // Compared as a number, since the text of an amount may carry decimals on one engine and
        // none on the other.
        QCOMPARE(
            column("SELECT TotalMedicare FROM REPORTS.rpt_DailyMedicare WHERE UserID = ?", {"U1"}).value(0).toDouble(),
            1000.0);
        db::shared().call(QStringLiteral("MedicRep_DeleteDailyMedicare"), {"U1"});
        QCOMPARE(count(QStringLiteral("REPORTS.rpt_DailyMedicare"), "U1"), 0);
    }

    void remainingPreviousMonth() {
        fixture::insert("Patient_Data.tbPatient",
                        {{"IDNum", "P1"}, {"AdmDate", QDateTime(QDate(2024, 2, 20), QTime(8, 0))}});
        fixture::insert("Patient_Data.tbPatient", {{"IDNum", "P2"},
                                                   {"AdmDate", QDateTime(QDate(2024, 2, 20), QTime(8, 0))},
                                                   {"DcrDate", QDateTime(QDate(2024, 2, 25), QTime(8, 0))}});
        fixture::insert("Patient_Data.tbPatient", {{"IDNum", "P3"},
                                                   {"AdmDate", QDateTime(QDate(2024, 2, 27), QTime(8, 0))},
                                                   {"DcrDate", QDateTime(QDate(2024, 3, 2), QTime(8, 0))}});
        // For 18 March the previous month is February. P1 has no discharge and P3 leaves on 2
        // March, so both remain at its end; P2 left on 25 February. That makes 2.
        QCOMPARE(LogbookDialog::GetRemainingPreviousMonth(QDate(2024, 3, 18)), QStringLiteral("2"));
        // Nobody was admitted before January, and the answer is then "0" rather than an empty
        // text.
        QCOMPARE(LogbookDialog::GetRemainingPreviousMonth(QDate(2024, 1, 18)), QStringLiteral("0"));
    }
};

PHIC_TEST(tst_ReportWorkRows)
#include "tst_ReportWorkRows.moc"
