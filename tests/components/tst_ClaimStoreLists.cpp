// The claim store's patient lists (columns by position, search) and its actual-charges object.
#include "Claims.h"
#include "Components.h"
#include "Connection.h"
#include "Fixture.h"
#include "PatientsData.h"
#include "TestMain.h"

#include <QTest>

// The lists come back as recordsets that are read by column number, so a column added or moved in
// a query would break their readers without any error. The tests therefore fix the positions as
// well as the rows and their order. The charges test works differently: it writes billing lines,
// has them prepared for a user and loads the sums by category.
class tst_ClaimStoreLists : public QObject {
    Q_OBJECT
private slots:
    void init() {
        fixture::resetProgram();
        claims::patient("H1", "SANTOS", "MARIA", "LIM", "F");
        claims::patient("H2", "REYES", "JOSE", "", "M");
        claims::patient("H3", "SANTIAGO", "ANA", "CRUZ", "F");
        // An admission without a discharge time is a patient still in the hospital. H1 has one of
        // these and an earlier, finished one, and so belongs in both the confined and the
        // discharged list.
        claims::admission("1001", "H1", QDateTime(QDate(2024, 3, 1), QTime(9, 0)), {}, "ACC1");
        claims::admission("1002", "H2", QDateTime(QDate(2024, 3, 2), QTime(9, 0)));
        claims::admission("1003", "H1", QDateTime(QDate(2024, 2, 1), QTime(9, 0)),
                          QDateTime(QDate(2024, 2, 10), QTime(12, 0)));
        claims::admission("1004", "H3", QDateTime(QDate(2024, 1, 1), QTime(9, 0)),
                          QDateTime(QDate(2024, 1, 5), QTime(12, 0)));
        claims::admission("1005", "H3", QDateTime(QDate(2024, 2, 20), QTime(9, 0)),
                          QDateTime(QDate(2024, 3, 1), QTime(12, 0)));
        // Uses the present time because one filter lists today's visits; a fixed date would drop
        // out of it.
        claims::visit("2001B", "H2", QDateTime::currentDateTime());
        claims::visit("2002B", "H3", QDateTime(QDate(2024, 1, 1), QTime(10, 0)));
    }

    // Each list gives the claim key (or hospital number) and the patient name at the positions the main window reads.
    void listsAnswerAtTheirPositions_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("search");
        QTest::addColumn<int>("registration");
        // In these rows 1 lists both sexes, 2 men and 3 women. For registration, 0 is every visit,
        // 1 today's and 2 the earlier ones.
        QTest::addColumn<int>("sex");
        QTest::addColumn<int>("keyColumn");
        QTest::addColumn<QStringList>("keys");
        // An empty list here means that the names are not compared, not that none are expected.
        QTest::addColumn<QStringList>("names");
        // The latest admission comes first: 1002 of 2 March before 1001 of 1 March.
        QTest::newRow("in-patient, all") << "confined"
                                         << "" << 0 << 0 << 4 << QStringList{"1002", "1001"}
                                         << QStringList{"REYES, JOSE", "SANTOS, MARIA LIM"};
        QTest::newRow("in-patient, by name") << "confined"
                                             << "santos" << 0 << 0 << 4 << QStringList{"1001"} << QStringList{};
        QTest::newRow("in-patient, by number") << "confined"
                                               << "1002" << 0 << 0 << 4 << QStringList{"1002"} << QStringList{};
        QTest::newRow("in-patient, discharged not listed") << "confined"
                                                           << "1003" << 0 << 0 << 4 << QStringList{} << QStringList{};
        QTest::newRow("out-patient, all")
            << "outpatients"
            << "" << 0 << 1 << 1 << QStringList{"2001B", "2002B"} << QStringList{"REYES, JOSE", "SANTIAGO, ANA CRUZ"};
        QTest::newRow("out-patient, today's") << "outpatients"
                                              << "" << 1 << 1 << 1 << QStringList{"2001B"} << QStringList{};
        QTest::newRow("out-patient, earlier") << "outpatients"
                                              << "" << 2 << 1 << 1 << QStringList{"2002B"} << QStringList{};
        QTest::newRow("out-patient, women") << "outpatients"
                                            << "" << 0 << 3 << 1 << QStringList{"2002B"} << QStringList{};
        QTest::newRow("out-patient, by number") << "outpatients"
                                                << "2001B" << 0 << 0 << 1 << QStringList{"2001B"} << QStringList{};
        QTest::newRow("out-patient, by name") << "outpatients"
                                              << "REY" << 0 << 0 << 1 << QStringList{"2001B"} << QStringList{};
        // The key is the hospital number here, not the claim key. H3 was discharged twice but is
        // listed once, and stands before H1 because 1 March is later than 10 February.
        QTest::newRow("discharged, all") << "discharged"
                                         << "" << 0 << 1 << 2 << QStringList{"H3", "H1"}
                                         << QStringList{"SANTIAGO, ANA CRUZ", "SANTOS, MARIA LIM"};
        QTest::newRow("discharged, by name") << "discharged"
                                             << "SANTI" << 0 << 0 << 2 << QStringList{"H3"} << QStringList{};
        QTest::newRow("discharged, by number") << "discharged"
                                               << "H1" << 0 << 0 << 2 << QStringList{"H1"} << QStringList{};
        // H2 is the only man and has no discharge, so the right answer is no rows.
        QTest::newRow("discharged, men") << "discharged"
                                         << "" << 0 << 2 << 2 << QStringList{} << QStringList{};
        QTest::newRow("confinements of a patient") << "confinements"
                                                   << "H3" << 0 << 0 << 3 << QStringList{"1005", "1004"}
                                                   << QStringList{"SANTIAGO, ANA CRUZ", "SANTIAGO, ANA CRUZ"};
    }
    void listsAnswerAtTheirPositions() {
        QFETCH(QString, list);
        QFETCH(QString, search);
        QFETCH(int, registration);
        QFETCH(int, sex);
        QFETCH(int, keyColumn);
        QFETCH(QStringList, keys);
        QFETCH(QStringList, names);
        comp::ClaimStore& store = ClaimLibrary();
        const db::Recordset rs = list == "confined"      ? store.ListConfinedPatients(search)
                                 : list == "outpatients" ? store.ListOutPatients(search, registration, sex)
                                 : list == "discharged"  ? store.ListDischargedPatients(search, sex)
                                                         : store.ListPatientConfinements(search);
        // Checked before reading by position, and for empty answers too, where it is the only
        // check that the column is there.
        QVERIFY(rs.columnCount() > keyColumn);
        QStringList gotKeys, gotNames;
        for (int r = 0; r < rs.rowCount(); ++r) {
            gotKeys << rs.at(r, keyColumn).toString();
            gotNames << rs.at(r, 0).toString();
        }
        QCOMPARE(gotKeys, keys);
        if (!names.isEmpty()) QCOMPARE(gotNames, names);
    }

    // A search that starts with a digit is a number: the digits' range finds it, also across a carry
    // ("0999" stops below "1"), and the text after the digits still has to match.
    void numberSearchReadsTheNumbersRange_data() {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("numbers");
        // The search matches from the start of the number. "0999" takes in the longer 09991 and
        // 0999X but neither 1000, the next number up, nor 999, which lacks the leading zero.
        QTest::newRow("leading digits") << "0999" << QStringList{"0999", "09991", "0999X"};
        QTest::newRow("all nines") << "999" << QStringList{"999"};
        // The lower-case x must find the stored X, while 0999 and 09991 share the digits but not
        // the letter and drop out.
        QTest::newRow("digits then letters") << "0999x" << QStringList{"0999X"};
        QTest::newRow("no number") << "0998" << QStringList{};
    }
    void numberSearchReadsTheNumbersRange() {
        QFETCH(QString, search);
        QFETCH(QStringList, numbers);
        const QStringList all{"0999", "09991", "0999X", "1000", "999"};
        for (int i = 0; i < all.size(); ++i) {
            claims::patient(all[i], "AGUILAR", QString("P%1").arg(i), "", "F");
            claims::admission(QString("9%1").arg(i), all[i], QDateTime(QDate(2024, 4, 1), QTime(9, 0)),
                              QDateTime(QDate(2024, 4, 3), QTime(9, 0)));
        }
        const db::Recordset rs = ClaimLibrary().ListDischargedPatients(search, 1);
        QStringList got;
        for (int r = 0; r < rs.rowCount(); ++r) got << rs.at(r, 2).toString();
        // All five discharges have the same time, so the list's own order says nothing; sorting
        // makes the comparison stable.
        got.sort();
        QCOMPARE(got, numbers);
    }

    // Each patient's latest discharge, the same whether the list is read whole, searched or as a first
    // page (the whole list without a search is read by its own statement on SQLite).
    void dischargedListGivesTheLatestAdmission_data() {
        QTest::addColumn<QString>("search");
        QTest::addColumn<int>("limit");
        QTest::newRow("whole") << "" << 0;
        QTest::newRow("first page") << "" << 10;
        QTest::newRow("searched") << "H3" << 0;
    }
    void dischargedListGivesTheLatestAdmission() {
        QFETCH(QString, search);
        QFETCH(int, limit);
        // a later admission discharged before the latest discharge does not replace it
        claims::admission("1006", "H3", QDateTime(QDate(2024, 2, 22), QTime(9, 0)),
                          QDateTime(QDate(2024, 2, 25), QTime(12, 0)));
        // Calls the query directly so that a limit can be passed; 0 reads the whole list.
        const db::Recordset rs = database::patients::dischargedPatients(db::shared(), search, 1, limit);
        QStringList got;
        for (int r = 0; r < rs.rowCount(); ++r) got << rs.at(r, 2).toString() + '=' + rs.at(r, 3).toString();
        const QStringList want = search.isEmpty() ? QStringList{"H3=1005", "H1=1003"} : QStringList{"H3=1005"};
        QCOMPARE(got, want);
    }

    void actualChargesArePreparedPerUserAndLoadedByCategory() {
        // The category comes from these settings: LGRP 1 counts as room and board, location 20 as
        // drugs and LGRP 4 as operating room. LB has neither and falls under the others, and MD is
        // left out.
        for (const QVariantMap& code : QList<QVariantMap>{{{"RevenueID", "RB"}, {"LGRP", "1"}},
                                                          {{"RevenueID", "PH"}, {"LocationID", "20"}},
                                                          {{"RevenueID", "LB"}},
                                                          {{"RevenueID", "OR"}, {"LGRP", "4"}},
                                                          {{"RevenueID", "MD"}}})
            fixture::insert("Build_File.tbcoRevenueCode", code);
        auto line = [](const char* table, const char* idNum, const char* revenue, const char* ref, double amount) {
            fixture::insert(QLatin1String(table), {{"IDNum", idNum},
                                                   {"RevenueID", revenue},
                                                   {"ItemID", "I1"},
                                                   {"RefNum", ref},
                                                   {"Amount", amount},
                                                   {"Quantity", 1}});
        };
        line("Billing.tbBillDailyBill", "1003", "RB", "R1", 3000);
        line("Billing.tbBillDailyBill", "1003", "RB", "R2", 1500.25);
        line("Billing.tbBillDailyBill", "1003", "PH", "R3", 820.5);
        line("Billing.tbBillDailyBill", "1003", "LB", "R4", 400);
        line("Billing.tbBillDailyBill", "1003", "OR", "R5", 5000);
        line("Billing.tbBillDailyBill", "1003", "MD", "R6", 9999);  // a doctor's fee is no hospital charge
        // Out-patient lines are in a table of their own, so preparing 2001B has to read from there
        // and not from the daily bill.
        line("Billing.tbBillOPDailyOut", "2001B", "LB", "R7", 650);

        comp::ClaimChargesRecord& charges = ClaimLibrary().ClaimCharges();
        // Loading only reads what was prepared, so before the first preparation it answers false
        // although the billing lines exist.
        QVERIFY(!charges.LoadActualCharges("1003", "U1", 1));
        charges.PrepareActualCharges("1003", "U1");
        charges.PrepareActualCharges("1003", "U1");  // preparing again replaces the user's rows
        QVERIFY(charges.LoadActualCharges("1003", "U1", 1));
        // Both RB lines are summed: 3000.00 + 1500.25 = 4500.25. Had the second preparation added
        // to the first, this would be 9000.50.
        QCOMPARE(charges.ActualRoomAndBoard(), Money::fromCentavos(450025));
        QCOMPARE(charges.ActualDrugs(), Money::fromCentavos(82050));
        QCOMPARE(charges.ActualOthers(), Money::fromCentavos(40000));
        QCOMPARE(charges.ActualOR(), Money::fromCentavos(500000));
        QVERIFY(!charges.LoadActualCharges("1003", "U2", 1));  // another user's preparation is its own
        // A load that finds nothing also sets the amounts to zero, so one user's figures are not
        // left standing for another.
        QCOMPARE(charges.ActualOR(), Money());

        charges.PrepareActualCharges("2001B", "U1");
        QVERIFY(charges.LoadActualCharges("2001B", "U1", 2));
        QCOMPARE(charges.ActualOthers(), Money::fromCentavos(65000));
        // The in-patient's room charge from the load before must be gone, since this visit has
        // only a laboratory line.
        QCOMPARE(charges.ActualRoomAndBoard(), Money());
    }
};

PHIC_TEST(tst_ClaimStoreLists)
#include "tst_ClaimStoreLists.moc"
