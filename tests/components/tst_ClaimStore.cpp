// The claim store: saving and opening claims, the current claim, and the rows it shares with the entry procedures.
#include "Claims.h"
#include "Components.h"
#include "Connection.h"
#include "DbError.h"
#include "Fixture.h"
#include "Lookup.h"
#include "Schema.h"
#include "Setup.h"
#include "StatementCount.h"
#include "TestMain.h"

#include <QRegularExpression>
#include <QTest>

namespace {
// Takes a table away for the length of a scope, so that a save that writes it fails there.
struct TableAway {
    // The bare table name, without the schema, because both statements need it: the schema stands
    // before the old name only, and RENAME TO takes the new name alone. The destructor undoes the
    // rename from this same field, so it must not change in between.
    QString table;
    // The argument is moved into the member first and the statement is built from the member,
    // since `t` no longer holds the name by then.
    explicit TableAway(QString t) : table(std::move(t)) {
        db::shared().execute(QStringLiteral("ALTER TABLE Medicare.%1 RENAME TO %1_away").arg(table));
    }
    // Runs when the scope closes, also when a failed check returns from the test early, so the
    // table is back under its name for the next test. A test that counts rows in the table must
    // close the scope first.
    ~TableAway() { db::shared().execute(QStringLiteral("ALTER TABLE Medicare.%1_away RENAME TO %1").arg(table)); }
};

// A store of its own, as another run of the program would have.
comp::ClaimStore& freshStore() {
    // Dropping the library's store makes the next ClaimLibrary() answer with one that holds no
    // claim, so whatever it shows afterwards was read from the database. The tests take the store
    // anew after this call and do not go on with a reference from before it.
    comp::stores().ClaimLibrary.reset();
    return ClaimLibrary();
}

// Reads the row itself and not the store, so a test sees what was written. A doctor without a row
// on the claim comes back as "(none)", which lets one comparison check both a kind and a deletion.
QString doctorType(const QString& idNum, const QString& code) {
    return db::lookupText(QStringLiteral("SELECT DocType FROM Medicare.tbMedDoctors WHERE IDNum = ? AND DocCode = ?"),
                          {idNum, code}, QStringLiteral("DocType"), QStringLiteral("(none)"));
}
}  // namespace

// Each test fills a store through claims::fillClaim, saves, and then checks in one of two ways: by
// opening the claim again and comparing snapshots, or by reading the tables through db::shared().
// The first shows that save and open agree, the second shows what other users of the same rows
// find there. The number handed to fillClaim picks a set of values: 1 gives DELA CRUZ1 and
// PNEUMONIA 1, 2 gives PNEUMONIA 2 and the doctors D12 to D42.
class tst_ClaimStore : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before every test and before every data row, so rows of one test can use
    // the same key without meeting each other's claims. Only D11 is put in the doctor master here;
    // a test that needs another doctor's master data adds it itself.
    void init() {
        fixture::resetProgram();
        claims::doctor(QStringLiteral("D11"), QStringLiteral("DR. ONE"));
    }

    void roundTrip_data() {
        QTest::addColumn<QString>("key");
        QTest::newRow("in-patient") << QStringLiteral("240000123");
        QTest::newRow("out-patient") << QStringLiteral("240000456B");
        QTest::newRow("directly filed") << QStringLiteral("240000789D");
    }
    void roundTrip() {
        QFETCH(QString, key);
        comp::ClaimStore& store = ClaimLibrary();
        // The key is unknown at first, so the later successful open can only come from the save in
        // this test.
        QVERIFY(!store.OpenClaim(key));
        claims::fillClaim(store, key);
        // The twelve amounts all differ, from 1.01 to 12.12, so two columns exchanged on the way
        // to the table or back would show in the snapshot.
        store.ClaimComputation().SavedComputation().SaveComputation(
            key, QStringLiteral("H-1"), Money::fromCentavos(101), Money::fromCentavos(202), Money::fromCentavos(303),
            Money::fromCentavos(404), Money::fromCentavos(505), Money::fromCentavos(606), Money::fromCentavos(707),
            Money::fromCentavos(808), Money::fromCentavos(909), Money::fromCentavos(1010), Money::fromCentavos(1111),
            Money::fromCentavos(1212), QStringLiteral("E01"), 1, 2, 12.5, QStringLiteral("47562"), true, 0);
        // Taken before the save, so the comparison below is against what was handed over and not
        // against what the save may have made of it.
        const QStringList before = claims::snapshot(store);
        store.SaveClaim();

        comp::ClaimStore& again = freshStore();
        QVERIFY(again.OpenClaim(key));
        QVERIFY(again.isClaimOpen());
        QCOMPARE(claims::snapshot(again), before);
        QVERIFY(again.ClaimDate().isValid());
        const comp::ClaimDoctorItem& surgeon = again.ClaimDoctors().ClaimSurgeons().Item(2);
        // The surgeon stands at place 2 of the list, and the second date is expected to equal the
        // date performed after a round trip.
        QCOMPARE(surgeon.ClaimSurgeonSecondDate(), surgeon.ClaimDoctorDatePerformed());
        // The hospital claim is a sum of the fifth to eighth amounts: 5.05 + 6.06 + 7.07 + 8.08 =
        // 26.26.
        QCOMPARE(again.ClaimComputation().SavedComputation().SavedHospitalClaim(),
                 Money::fromCentavos(505 + 606 + 707 + 808));

        // saving again what was opened changes nothing and adds no row
        again.SaveClaim();
        QCOMPARE(claims::snapshot(again), before);
        QCOMPARE(claims::rows(QStringLiteral("Medicare.tbMedDoctors"), key), 4);
        QCOMPARE(claims::rows(QStringLiteral("Medicare.tbMedDiagnosis"), key), 3);
    }

    void directFilingTimesAndCodesAsStored() {
        comp::ClaimStore& store = ClaimLibrary();
        claims::fillClaim(store, QStringLiteral("555D"));
        // The date is handed over with midnight as its time and the time comes separately as text.
        // The claim must answer with both joined, 1 March at 07:05.
        store.setClaimAdmissionDateTime(QDateTime(QDate(2024, 3, 1), QTime(0, 0)));
        store.setClaimAdmissionTime(QStringLiteral("07:05:00"));
        // The discharge date is text in month/day/year order, so this is 4 March, not 3 April; the
        // stored value checked below depends on that reading.
        store.setClaimDischargeDateTime(QStringLiteral("03/04/2024"));
        store.setClaimDischargeTime(QStringLiteral("16:20:00"));
        store.SaveClaim();
        QVERIFY(freshStore().OpenClaim(QStringLiteral("555D")));
        QCOMPARE(ClaimLibrary().ClaimAdmissionDateTime(), QDateTime(QDate(2024, 3, 1), QTime(7, 5)));
        QCOMPARE(ClaimLibrary().ClaimDischargeDateTime(), QStringLiteral("03/04/2024"));
        QCOMPARE(ClaimLibrary().ClaimDischargeTime(), QStringLiteral("16:20:00"));
        // A round trip would also pass if saving and opening changed a value in matching ways, so
        // the columns are read directly. The discharge date and time, two texts in the store, are
        // one date-time in the table.
        const db::Recordset rs = db::shared().query(
            QStringLiteral("SELECT p.AdmDate, p.DcrDate, p.PTBFlag, p.CaseCode, p.MemberType, r.Relationship FROM "
                           "Medicare.tbMedPatient p "
                           "JOIN Medicare.tbMedRelationship r ON r.IDNum = p.IDNum WHERE p.IDNum = '555D'"));
        QCOMPARE(rs.dateTime("DcrDate"), QDateTime(QDate(2024, 3, 4), QTime(16, 20)));
        QCOMPARE(rs.text("PTBFlag"), QStringLiteral("1"));
        QCOMPARE(rs.text("CaseCode"), QStringLiteral("I"));
        QCOMPARE(rs.text("MemberType"), QStringLiteral("2"));
        QCOMPARE(rs.text("Relationship"), QStringLiteral("S"));
    }

    void failedSaveLeavesNothing() {
        comp::ClaimStore& store = ClaimLibrary();
        claims::fillClaim(store, QStringLiteral("777"));
        {
            // With the last table missing, the save fails after the other tables were written. The
            // zero counts below therefore show that those writes were undone, not that they never
            // started.
            TableAway away(QStringLiteral("tbMedDoctors"));  // the last table the save writes
            QVERIFY_THROWS_EXCEPTION(db::DbError, store.SaveClaim());
        }
        // Counted after the scope has closed, because tbMedDoctors can only be queried once it has
        // its name back.
        for (const char* table : {"Medicare.tbMedPatient", "Medicare.tbMedRelationship", "Medicare.tbMedDiagnosis",
                                  "Medicare.tbMedClaim", "Medicare.tbMedDoctors"})
            QVERIFY2(claims::rows(QLatin1String(table), QStringLiteral("777")) == 0, table);
        // The member file is not keyed by claim, so the whole table is counted; it has to be empty
        // because no other claim was saved in this test.
        QCOMPARE(
            db::lookupInt(QStringLiteral("SELECT COUNT(*) AS n FROM Medicare.tbMedMember"), {}, QStringLiteral("n")),
            0);
        // the handed-over claim is still there to be saved again
        QCOMPARE(store.ClaimLastName(), QStringLiteral("DELA CRUZ1"));
        // Saved without filling the store again: a failed save must leave the values in memory as
        // they were, so that the user can simply try once more.
        store.SaveClaim();
        QVERIFY(freshStore().OpenClaim(QStringLiteral("777")));

        // a failed save of a stored claim keeps what was stored
        comp::ClaimStore& again = ClaimLibrary();
        // The claim is opened and then overwritten with the second set of values, so stored and
        // held values differ in every checked field when the save fails.
        again.OpenClaim(QStringLiteral("777"));
        claims::fillClaim(again, QStringLiteral("777"), 2);
        {
            TableAway away(QStringLiteral("tbMedDoctors"));
            QVERIFY_THROWS_EXCEPTION(db::DbError, again.SaveClaim());
        }
        // A fresh store is needed here, since the one whose save failed still holds the second
        // set. The stored claim must show the first set, in the patient row and in the diagnosis
        // lines.
        QVERIFY(freshStore().OpenClaim(QStringLiteral("777")));
        QCOMPARE(ClaimLibrary().ClaimLastName(), QStringLiteral("DELA CRUZ1"));
        QCOMPARE(ClaimLibrary().ClaimDiagnoses().ClaimDiagnosisList().Item(1).DiagnosisText(),
                 QStringLiteral("PNEUMONIA 1"));
    }

    void saveWithoutKeyFails() {
        comp::ClaimStore& store = ClaimLibrary();
        // Only a name is set and no claim number. The save must refuse with a DbError rather than
        // store a patient row that has no key.
        store.setClaimLastName(QStringLiteral("NOBODY"));
        QVERIFY_THROWS_EXCEPTION(db::DbError, store.SaveClaim());
        QCOMPARE(
            db::lookupInt(QStringLiteral("SELECT COUNT(*) AS n FROM Medicare.tbMedPatient"), {}, QStringLiteral("n")),
            0);
    }

    void unknownKeyLeavesNoCurrentClaim() {
        comp::ClaimStore& store = ClaimLibrary();
        claims::fillClaim(store, QStringLiteral("101"));
        store.SaveClaim();
        QVERIFY(store.OpenClaim(QStringLiteral("101")));
        // A failed open does not leave the claim opened before it in place. If it did, values
        // typed for a new claim would mix with those of claim 101, so every part checked below
        // must be blank: header, member, employer, diagnoses, doctors, charges and computation.
        QVERIFY(!store.OpenClaim(QStringLiteral("999")));
        QVERIFY(!store.isClaimOpen());
        QCOMPARE(store.ClaimIDNum(), QString());
        QCOMPARE(store.ClaimLastName(), QString());
        QCOMPARE(store.ClaimMember().ClaimMemberNumber(), QString());
        QCOMPARE(store.ClaimMember().ClaimMemberEmployer().ClaimEmployerName(), QString());
        QCOMPARE(store.ClaimDiagnoses().ClaimDiagnosisList().Count(), 0);
        QCOMPARE(store.ClaimDoctors().ClaimPhysicians().Count(), 0);
        QCOMPARE(store.ClaimComputation().ClaimChargeBreakdown().BreakdownActualRoomBoard(), Money());
        QCOMPARE(store.ClaimComputation().SavedComputation().SavedRVS(), QString());
        // An empty key is answered like an unknown one, with false and no error.
        QVERIFY(!store.OpenClaim(QString()));
    }

    void openingAnotherClaimReplacesTheCurrentOne() {
        comp::ClaimStore& store = ClaimLibrary();
        claims::fillClaim(store, QStringLiteral("201"), 1);
        store.SaveClaim();
        // The failed open blanks the store, so the few values set next make up the whole of claim
        // 202.
        QVERIFY(!store.OpenClaim(QStringLiteral("202")));
        store.setClaimIDNum(QStringLiteral("202"));
        store.setClaimLastName(QStringLiteral("SOLO"));
        store.ClaimDiagnoses().ClaimDiagnosisList().Add(1, QStringLiteral("ASTHMA"), QStringLiteral("J45"));
        store.SaveClaim();
        // Taken after the save, so this is the store's answer for a saved claim; opening 202 again
        // later must give the same.
        const QStringList second = claims::snapshot(store);

        QVERIFY(store.OpenClaim(QStringLiteral("201")));
        QCOMPARE(store.ClaimDiagnoses().ClaimDiagnosisList().Count(), 4);
        QVERIFY(store.OpenClaim(QStringLiteral("202")));
        QCOMPARE(claims::snapshot(store), second);
        // Claim 201 was open just before and has more of everything. Its further diagnosis lines,
        // its surgeon and its member number must not show through in the smaller claim.
        QCOMPARE(store.ClaimDiagnoses().ClaimDiagnosisList().Count(), 1);
        QCOMPARE(store.ClaimDoctors().ClaimSurgeons().Count(), 0);
        QCOMPARE(store.ClaimMember().ClaimMemberNumber(), QString());
    }

    void newDirectFilingsEachGetAKey() {
        comp::ClaimStore& store = ClaimLibrary();
        // "NEW" stands in for a key that does not exist yet. The save gives the claim the next
        // number, written as DF, six digits and D, and the store answers with that number from
        // then on.
        claims::fillClaim(store, QStringLiteral("NEW"));
        store.SaveClaim();
        QCOMPARE(store.ClaimIDNum(), QStringLiteral("DF000001D"));
        // Nothing is stored under "NEW", so this open fails and blanks the store. The second
        // filling then starts a claim of its own instead of changing the first.
        QVERIFY(!store.OpenClaim(QStringLiteral("NEW")));
        claims::fillClaim(store, QStringLiteral("NEW"), 2);
        store.SaveClaim();
        QCOMPARE(store.ClaimIDNum(), QStringLiteral("DF000002D"));
        QCOMPARE(claims::rows(QStringLiteral("Medicare.tbMedPatient"), QStringLiteral("NEW")), 0);
        // Opening the first number and finding DELA CRUZ1 shows that the second filing did not
        // overwrite the first.
        QVERIFY(store.OpenClaim(QStringLiteral("DF000001D")));
        QCOMPARE(store.ClaimLastName(), QStringLiteral("DELA CRUZ1"));
    }

    // The store's doctor lists and the entry screen's Medic_SaveDoctors write the same rows.
    void doctorsAreSharedWithTheEntryProcedure() {
        const QString key = QStringLiteral("301");
        comp::ClaimStore& store = ClaimLibrary();
        claims::fillClaim(store, key);
        store.SaveClaim();  // D11 P, D21 P2, D31 S2, D41 A
        db::Connection& c = db::shared();
        // the specialization grid rewrites the doctors it shows, knowing only their kind, and adds one
        c.call("Medicare..Medic_SaveDoctors", {key, "D31", "REVISION", "03/05/2024", 25000, 15000, 10000, 3, "S"});
        c.call("Medicare..Medic_SaveDoctors", {key, "D11", "ROUNDS", "", 5000, 3000, 2000, 1, "P"});
        c.call("Medicare..Medic_SaveDoctors", {key, "D99", "READING", "03/06/2024", 1000, 0, 1000, 5, "R"});
        // The procedure finds D31 and D11 by their code and rewrites their rows; only D99 is new.
        // That makes 4 + 1 = 5 rows.
        QCOMPARE(claims::rows(QStringLiteral("Medicare.tbMedDoctors"), key), 5);
        QCOMPARE(doctorType(key, "D31"), QStringLiteral("S2"));  // the rank the store gave stays
        QCOMPARE(doctorType(key, "D99"), QStringLiteral("R"));

        QVERIFY(store.OpenClaim(key));
        const comp::ClaimDoctorItem& surgeon = store.ClaimDoctors().ClaimSurgeons().Item(2);
        QCOMPARE(surgeon.ClaimDoctorServices(), QStringLiteral("REVISION"));  // the later write wins
        QCOMPARE(surgeon.ClaimDoctorDatePerformed(), QDate(2024, 3, 5));
        QCOMPARE(surgeon.ClaimSurgeonSecondDate(), QDate(2024, 3, 3));  // the store's own date
        // The procedure call carries no such detail, so the value the store saved must still be in
        // the row.
        QCOMPARE(surgeon.ClaimDoctorDetail2(), QStringLiteral("333-444"));

        // "Remove Doctor" deletes D21 while the claim is open; the store does not bring it back
        c.execute("DELETE FROM Medicare.tbMedDoctors WHERE IDNum = '301' AND DocCode = 'D21'");
        // the clerk replaces the anesthesiologist and clears the first physician row
        store.ClaimDoctors().ClaimAnesthesiologists().Item(1).setClaimDoctorCode(QStringLiteral("D77"));
        // An empty code means that the place has no doctor any more, so the save has to remove the
        // row of the doctor who stood there.
        store.ClaimDoctors().ClaimPhysicians().Item(1).setClaimDoctorCode(QString());
        store.SaveClaim();
        QCOMPARE(doctorType(key, "D21"), QStringLiteral("(none)"));
        QCOMPARE(doctorType(key, "D41"), QStringLiteral("(none)"));
        QCOMPARE(doctorType(key, "D11"), QStringLiteral("(none)"));
        QCOMPARE(doctorType(key, "D77"), QStringLiteral("A"));
        QCOMPARE(doctorType(key, "D99"), QStringLiteral("R"));  // other kinds are not the store's
        // Of the five rows, D21 was deleted by hand, D11 was cleared and D41 gave way to D77. D31,
        // D77 and D99 are left.
        QCOMPARE(claims::rows(QStringLiteral("Medicare.tbMedDoctors"), key), 3);

        // a doctor moved from one list to another stays on the claim once
        store.ClaimDoctors().ClaimSurgeons().Item(2).setClaimDoctorCode(QStringLiteral("D77"));
        // The two doctors change places. After the line above D77 stands in both lists, which does
        // no harm because rows are written only by the save. A doctor has one row per claim, so
        // the save must change the kind in each row and neither lose nor double one.
        store.ClaimDoctors().ClaimAnesthesiologists().Item(1).setClaimDoctorCode(QStringLiteral("D31"));
        store.SaveClaim();
        QCOMPARE(doctorType(key, "D77"), QStringLiteral("S2"));
        QCOMPARE(doctorType(key, "D31"), QStringLiteral("A"));
        QCOMPARE(claims::rows(QStringLiteral("Medicare.tbMedDoctors"), key), 3);
    }

    // The store's diagnosis lines and Medic_SaveDiagnosis_New's 20 rows share tbMedDiagnosis.
    void diagnosesAreSharedWithTheEntryProcedure() {
        const QString key = QStringLiteral("401");
        comp::ClaimStore& store = ClaimLibrary();
        QVERIFY(!store.OpenClaim(key));
        store.setClaimIDNum(key);
        comp::ClaimDiagnosisList& list = store.ClaimDiagnoses().ClaimDiagnosisList();
        for (int r = 1; r <= 29; ++r) list.Add(r, QString(), QString());  // a grid of 30 rows, handed over whole
        list.Item(1).setDiagnosisText(QStringLiteral("APPENDICITIS"));
        list.Item(1).setDiagnosisCode(QStringLiteral("K35"));
        list.Item(25).setDiagnosisText(QStringLiteral("ANEMIA"));
        store.SaveClaim();
        // Blank lines get no row, so of the 29 lines only 1 and 25 are stored, each under its own
        // line number.
        QCOMPARE(claims::rows(QStringLiteral("Medicare.tbMedDiagnosis"), key), 2);

        QVariantList args{key};
        QStringList texts(20), codes(20), rvs(20), procedures(20), dates(20), lateralities(20);
        texts[0] = "APPENDICITIS", codes[0] = "K35", rvs[0] = "44950", procedures[0] = "APPENDECTOMY",
        dates[0] = "03/02/2024", lateralities[0] = "N";
        rvs[2] = "47562";  // a procedure row without a diagnosis
        for (const QStringList* group : {&texts, &codes, &rvs, &procedures, &dates, &lateralities})
            for (const QString& v : *group) args << v;
        db::shared().call("Medicare..Medic_SaveDiagnosis_New", args);
        QCOMPARE(claims::rows(QStringLiteral("Medicare.tbMedDiagnosis"), key), 3);

        // the store saves again: its text and code, the procedure columns stay
        QVERIFY(store.OpenClaim(key));
        // The list runs to the highest stored line, so the three rows 1, 3 and 25 open as 25 lines
        // with blanks between them.
        QCOMPARE(store.ClaimDiagnoses().ClaimDiagnosisList().Count(), 25);
        store.ClaimDiagnoses().ClaimDiagnosisList().Item(1).setDiagnosisText(QStringLiteral("ACUTE APPENDICITIS"));
        store.ClaimDiagnoses().ClaimDiagnosisList().Item(25).setDiagnosisText(QString());
        store.SaveClaim();
        QCOMPARE(claims::rows(QStringLiteral("Medicare.tbMedDiagnosis"), key), 2);
        const db::Recordset rs = db::shared().query(
            "SELECT Diagnosis, ICDCode, RVSCode, RelatedOperation, DateOfOperation, Laterality FROM "
            "Medicare.tbMedDiagnosis "
            "WHERE IDNum = '401' AND DiagID = 1");
        QCOMPARE(rs.text("Diagnosis"), QStringLiteral("ACUTE APPENDICITIS"));
        QCOMPARE(rs.text("RVSCode"), QStringLiteral("44950"));
        QCOMPARE(rs.text("Laterality"), QStringLiteral("N"));
        // After the save the list ends at the last stored row, 3, just as it would if the claim
        // were opened again.
        QCOMPARE(store.ClaimDiagnoses().ClaimDiagnosisList().Count(), 3);
    }

    // Lines saved again as they stand are not written again; a row whose code is Null is written
    // (it stays Null), and so is a changed line.
    void diagnosisLinesSavedAgain() {
        const QString key = QStringLiteral("402");
        // The rows are inserted directly so that row 2 can have a Null code, as a row from
        // elsewhere may.
        fixture::insert(QStringLiteral("Medicare.tbMedPatient"), {{"IDNum", key}});
        fixture::insert(QStringLiteral("Medicare.tbMedDiagnosis"),
                        {{"IDNum", key}, {"DiagID", 1}, {"Diagnosis", "ASTHMA"}, {"ICDCode", "J45"}});
        fixture::insert(QStringLiteral("Medicare.tbMedDiagnosis"),
                        {{"IDNum", key}, {"DiagID", 2}, {"Diagnosis", "FEVER"}});
        fixture::insert(QStringLiteral("Medicare.tbMedDiagnosis"),
                        {{"IDNum", key}, {"DiagID", 3}, {"Diagnosis", "COUGH"}, {"ICDCode", "R05"}});
        comp::ClaimStore& store = ClaimLibrary();
        QVERIFY(store.OpenClaim(key));
        store.ClaimDiagnoses().ClaimDiagnosisList().Item(3).setDiagnosisCode(QStringLiteral("R05.9"));
        // Created after the claim was opened and changed, so that it sees the statements of the
        // save alone.
        statements::Counter counter(db::shared());
        store.SaveClaim();
        // Where statements cannot be counted, the check of the stored rows below still runs.
        if (counter.available()) {
            // rows 2 and 3 only; and the opened claim's save locks Medicare alone, not every file
            QCOMPARE(counter.texts().filter(QRegularExpression("^INSERT INTO Medicare.tbMedDiagnosis")).size(), 2);
            QVERIFY(counter.texts().filter(QStringLiteral("BEGIN IMMEDIATE"), Qt::CaseInsensitive).isEmpty());
        }
        const db::Recordset rs = db::shared().query(
            "SELECT DiagID, Diagnosis, ICDCode FROM Medicare.tbMedDiagnosis WHERE IDNum = '402' ORDER BY DiagID");
        QCOMPARE(rs.rowCount(), 3);
        // The fourth part is 1 when the code is Null. As text, Null and an empty code look alike,
        // so without it a save that turned the Null into an empty string would pass.
        const QStringList expected{"1|ASTHMA|J45|0", "2|FEVER||1", "3|COUGH|R05.9|0"};
        for (int r = 0; r < rs.rowCount(); ++r)
            QCOMPARE(QStringLiteral("%1|%2|%3|%4")
                         .arg(rs.at(r, 0).toInt())
                         .arg(db::Recordset::toText(rs.at(r, 1)), db::Recordset::toText(rs.at(r, 2)))
                         .arg(rs.at(r, 2).isNull() ? 1 : 0),
                     expected[r]);
    }

    // A save makes the claim's doctors and diagnoses what the store holds: rows another writer added
    // since the claim was opened do not stay beside them (other doctor kinds and procedure columns do).
    void saveReplacesTheDoctorsAndDiagnoses() {
        const QString key = QStringLiteral("601");
        comp::ClaimStore& store = ClaimLibrary();
        claims::fillClaim(store, key, 1);
        store.SaveClaim();
        QVERIFY(store.OpenClaim(key));
        // D55 has a kind the store keeps in its lists and must go with the save; D66 has a kind
        // the store does not handle and must stay.
        fixture::insert("Medicare.tbMedDoctors",
                        {{"IDNum", key}, {"DocCode", "D55"}, {"DocType", "P"}, {"OrderNum", 1}});
        fixture::insert("Medicare.tbMedDoctors",
                        {{"IDNum", key}, {"DocCode", "D66"}, {"DocType", "OB"}, {"OrderNum", 9}});
        // Row 5 holds only a diagnosis and is to vanish. Row 6 also has a procedure code, so its
        // row is to stay with the diagnosis text cleared, which gives "6||47562" below.
        fixture::insert("Medicare.tbMedDiagnosis",
                        {{"IDNum", key}, {"DiagID", 5}, {"Diagnosis", "OLD FIVE"}, {"ICDCode", "Z00"}});
        fixture::insert("Medicare.tbMedDiagnosis",
                        {{"IDNum", key}, {"DiagID", 6}, {"Diagnosis", "OLD SIX"}, {"RVSCode", "47562"}});
        claims::fillClaim(store, key, 2);  // four other doctors, diagnoses 1, 2 and 4
        store.SaveClaim();
        const db::Recordset docs = db::shared().query(
            "SELECT DocCode, DocType FROM Medicare.tbMedDoctors WHERE IDNum = ? ORDER BY DocCode", {key});
        QStringList rows;
        for (int r = 0; r < docs.rowCount(); ++r) rows << docs.at(r, 0).toString() + ' ' + docs.at(r, 1).toString();
        QCOMPARE(rows, QStringList({"D12 P", "D22 P2", "D32 S2", "D42 A", "D66 OB"}));
        const db::Recordset dx = db::shared().query(
            "SELECT DiagID, COALESCE(Diagnosis, '') AS Diagnosis, COALESCE(RVSCode, '') AS RVSCode FROM "
            "Medicare.tbMedDiagnosis "
            "WHERE IDNum = ? ORDER BY DiagID",
            {key});
        rows.clear();
        for (int r = 0; r < dx.rowCount(); ++r)
            rows << QStringList{dx.at(r, 0).toString(), dx.at(r, 1).toString(), dx.at(r, 2).toString()}.join('|');
        QCOMPARE(rows, QStringList({"1|PNEUMONIA 2|", "2|HYPERTENSION 2|", "4|DIABETES 2|", "6||47562"}));
        QCOMPARE(store.ClaimDiagnoses().ClaimDiagnosisList().Count(), 6);  // the procedure row 6 is a line
    }

    // After a save the store answers what opening the claim answers, without opening it again.
    void savedClaimIsTheClaimAsOpened_data() {
        QTest::addColumn<QString>("change");
        QTest::newRow("new claim") << "new";
        QTest::newRow("new direct filing") << "direct";
        QTest::newRow("stored claim saved again") << "again";
        QTest::newRow("numbers typed without dashes") << "spelling";
        QTest::newRow("blank diagnosis lines") << "blank lines";
        QTest::newRow("doctors moved, cleared and doubled") << "doctors";
        QTest::newRow("member without number") << "no member";
        QTest::newRow("texts with blanks, no member type") << "blanks";
    }
    void savedClaimIsTheClaimAsOpened() {
        QFETCH(QString, change);
        QString key = change == "direct" ? QStringLiteral("NEW") : QStringLiteral("701");
        comp::ClaimStore& store = ClaimLibrary();
        // The two new cases go straight to their first save. The others start from a claim that is
        // already stored and open, so that their save has older rows to replace.
        if (change != "new" && change != "direct") {
            // the member files spell the numbers the claim hands over another way
            fixture::insert("Medicare.tbMedMember",
                            {{"MemberNumber", "0105-0000-0021"}, {"LastName", "FILED"}, {"Province", "BOHOL"}});
            // Without the dashes these are the same numbers as the claim's: 0105-0000-0021 and
            // 01-050000002-1 both give 010500000021. The save has to recognise the filed member
            // and employer and not add a second one.
            fixture::insert("Medicare.tbMedEmployer", {{"EmployerNum", "20-00000-23"}, {"Name", "FILED EMPLOYER"}});
            claims::fillClaim(store, key, 1);
            store.SaveClaim();
            // A procedure row beyond the claim's own diagnoses, so that the store has to count it
            // as a line after saving, as opening does.
            fixture::insert("Medicare.tbMedDiagnosis", {{"IDNum", key}, {"DiagID", 7}, {"RVSCode", "47562"}});
            QVERIFY(store.OpenClaim(key));
        }
        claims::fillClaim(store, key, 2);
        comp::ClaimDiagnosisList& dx = store.ClaimDiagnoses().ClaimDiagnosisList();
        comp::ClaimDoctorsRecord& docs = store.ClaimDoctors();
        if (change == "spelling") {
            store.ClaimMember().setClaimMemberNumber(" 010500000021 ");
            store.ClaimMember().ClaimMemberEmployer().setClaimEmployerNumber("200000023");
        } else if (change == "blank lines") {
            dx.Item(1).setDiagnosisText("  ");
            dx.Item(1).setDiagnosisCode(QString());
            for (int n = 5; n <= 9; ++n) dx.Add(n, n == 6 ? QStringLiteral("  ") : QString(), QString());
        } else if (change == "doctors") {
            docs.ClaimPhysicians().Item(1).setClaimDoctorCode(QString());     // cleared, with its other values
            docs.ClaimAnesthesiologists().Item(1).setClaimDoctorCode("D22");  // physician 2 again
            // handed over without name and details: the doctor master's answer for them
            claims::doctor("D99", "DR. NINE", "1100-0099", "999-000");
            docs.ClaimSurgeons().Add(4, " D99 ", QString(), "ASSIST", QDate(2024, 3, 9), Money(), Money(), Money(),
                                     QString(), QString());
            // A line with a name but no code, which cannot be matched to a doctor row. What the
            // store answers for it after the save must again be what opening gives.
            docs.ClaimSurgeons().Add(5, QString(), "DR. NOBODY", "", QDate(), Money(), Money(), Money(), "", "");
        } else if (change == "no member") {
            store.ClaimMember().setClaimMemberNumber(QString());
        } else if (change == "blanks") {
            store.setClaimHospitalNumber(" H-2 ");
            store.setClaimAdmissionTime("07:05:00");
            store.setClaimDischargeTime(" 16:20:00 ");
            store.ClaimMember().setClaimMemberTypeCode(QString());
        }
        store.SaveClaim();
        // Read back from the store because a new direct filing has exchanged "NEW" for its real
        // number.
        key = store.ClaimIDNum();
        QVERIFY(store.isClaimOpen());
        // A separate store, not the library's, so the claim just saved and the claim read from the
        // database can be compared side by side.
        comp::ClaimStore opened;
        QVERIFY(opened.OpenClaim(key));
        QCOMPARE(claims::snapshot(store), claims::snapshot(opened));
        QCOMPARE(store.ClaimDate(), opened.ClaimDate());
        QVERIFY(store.ClaimDate().isValid());
        QCOMPARE(store.ClaimMember().ClaimMemberProvince(), opened.ClaimMember().ClaimMemberProvince());
        const comp::ClaimDoctorList& surgeons = store.ClaimDoctors().ClaimSurgeons();
        for (int n = 1; n <= surgeons.Count(); ++n)
            QCOMPARE(surgeons.Item(n).ClaimSurgeonSecondDate(),
                     opened.ClaimDoctors().ClaimSurgeons().Item(n).ClaimSurgeonSecondDate());
        // the member files hold each number once, in the spelling they had
        const bool filed = change != "new" && change != "direct";
        // The spelling already in the member file wins over the one handed over. Only where there
        // was no such member does the claim's own spelling go in.
        QCOMPARE(
            db::lookupText(
                "SELECT MemberNumber FROM Medicare.tbMedMember WHERE REPLACE(MemberNumber, '-', '') = '010500000021'",
                {}, "MemberNumber"),
            filed ? QStringLiteral("0105-0000-0021") : QStringLiteral("01-050000002-1"));
        QCOMPARE(
            db::lookupInt(
                "SELECT COUNT(*) AS n FROM Medicare.tbMedMember WHERE REPLACE(MemberNumber, '-', '') = '010500000021'",
                {}, "n"),
            1);
        QCOMPARE(
            db::lookupInt(
                "SELECT COUNT(*) AS n FROM Medicare.tbMedEmployer WHERE REPLACE(EmployerNum, '-', '') = '200000023'",
                {}, "n"),
            1);
        // saving again what the store answers changes nothing
        store.SaveClaim();
        QVERIFY(opened.OpenClaim(key));
        QCOMPARE(claims::snapshot(store), claims::snapshot(opened));
    }

    // Opening a claim reads each part once; saving writes the diagnoses and doctors set-wise and does
    // not read the claim back. The bound counts every statement SQLite runs (SQLite only: the trace
    // hook is SQLite's).
    void openAndSaveTakeFewStatements() {
        if (fixture::engine() != db::Engine::SQLite) QSKIP("the statements are counted through SQLite's trace hook");
        const QString key = QStringLiteral("801");
        comp::ClaimStore& store = ClaimLibrary();
        claims::fillClaim(store, key, 1);  // three diagnoses, four doctors
        store.SaveClaim();
        statements::Counter counter(db::shared());
        QVERIFY(counter.available());
        QVERIFY(store.OpenClaim(key));
        // header, member with employer, diagnoses, charges, saved computation, doctors, payments
        QVERIFY2(counter.count() <= 7, qPrintable(counter.texts().join('\n')));
        // The count starts again here, so that the statements used by opening do not count toward
        // the save.
        counter.reset();
        claims::fillClaim(store, key, 1);
        store.SaveClaim();
        // begin, stamp, header, relationship, member, employer, Claim Form 1, two for the diagnoses and
        // one a line, charges, the doctor rows read once and one a doctor, commit
        QVERIFY2(counter.count() <= 13 + 3 + 4, qPrintable(counter.texts().join('\n')));
        // The check goes by the opening words of a statement. If the query that reads a claim's
        // header comes to start differently, this text has to follow, or the check no longer
        // notices a read.
        for (const QString& statement : counter.texts())
            QVERIFY2(!statement.startsWith("SELECT p.IDNum"), "the claim is read back");
    }

    void memberAndEmployerLoadWithoutAClaim() {
        fixture::insert("Medicare.tbMedEmployer",
                        {{"EmployerNum", "20-000001-3"}, {"Name", "ACME"}, {"Address", "CEBU"}});
        fixture::insert("Medicare.tbMedMember", {{"MemberNumber", "01-050000001-1"},
                                                 {"LastName", "REYES"},
                                                 {"FirstName", "ANA"},
                                                 {"Province", "CEBU"},
                                                 {"MemberType", "3"},
                                                 {"BirthDate", QDateTime(QDate(1975, 2, 3), QTime(0, 0))},
                                                 {"EmployerNum", "200000013"}});
        comp::ClaimMemberRecord& member = ClaimLibrary().ClaimMember();
        QVERIFY(!member.OpenClaimMember("01-999"));
        QVERIFY(member.OpenClaimMember(" 010500000011 "));  // typed without dashes
        QCOMPARE(member.ClaimMemberNumber(), QStringLiteral("01-050000001-1"));
        QCOMPARE(member.ClaimMemberName(), QStringLiteral("REYES, ANA"));
        QCOMPARE(member.ClaimMemberProvince(), QStringLiteral("CEBU"));
        QCOMPARE(member.ClaimMemberTypeCode(), QStringLiteral("3"));
        QCOMPARE(member.ClaimMemberBirthDate(), QDate(1975, 2, 3));
        QCOMPARE(member.ClaimMemberEmployer().ClaimEmployerName(), QStringLiteral("ACME"));
        // A failed employer search leaves the employer that was loaded in place, unlike OpenClaim,
        // which blanks the store when it finds nothing.
        QVERIFY(!member.ClaimMemberEmployer().FindEmployer("99"));
        QCOMPARE(member.ClaimMemberEmployer().ClaimEmployerName(), QStringLiteral("ACME"));
    }

    void olderDatabaseUpgradesKeepingItsClaims() {
        if (fixture::engine() != db::Engine::SQLite) QSKIP("the upgrade is checked on a database of its own");
        auto c = db::Connection::open({db::Engine::SQLite, {}, {}});
        db::schema::upgrade(*c, database::upgradeSteps().mid(0, 1));  // the baseline only
        // The rows are written while only the first upgrade step has run, so prepare() has to
        // carry existing claims through all the later steps.
        c->execute("INSERT INTO Medicare.tbMedPatient (IDNum, LastName) VALUES ('123', 'OLD')");
        c->execute(
            "INSERT INTO Medicare.tbMedDoctors (IDNum, DocCode, DocType, ActualPF) VALUES ('123', 'D1', 'S', 1500)");
        database::prepare(*c);
        QCOMPARE(db::schema::version(*c), database::upgradeSteps().last().number);
        // The connection has to be shared before the store is made anew, so that the claim is
        // looked for in the upgraded database.
        db::setShared(c);
        comp::ClaimStore& store = freshStore();
        QVERIFY(store.OpenClaim("123"));
        QCOMPARE(store.ClaimLastName(), QStringLiteral("OLD"));
        // The kind S without a number is place 1 of the surgeons, and the stored 1500 is read as
        // pesos: 150000 centavos.
        QCOMPARE(store.ClaimDoctors().ClaimSurgeons().Item(1).ClaimDoctorActualPF(), Money::fromCentavos(150000));
        QCOMPARE(store.ClaimDoctors().ClaimSurgeons().Item(1).ClaimDoctorDetail1(), QString());
        // a claim from before the change stamp starts at 0, and saves
        store.setClaimLastName("OLDER");
        store.SaveClaim();
        // The stamp goes up by one with the save, from 0 to 1.
        QCOMPARE(c->query("SELECT ChangeStamp FROM Medicare.tbMedPatient WHERE IDNum = '123'").integer("ChangeStamp"),
                 1);
        QVERIFY(freshStore().OpenClaim("123"));
        QCOMPARE(ClaimLibrary().ClaimLastName(), QStringLiteral("OLDER"));
    }

    void paymentsAndDenialAreRead() {
        comp::ClaimStore& store = ClaimLibrary();
        claims::fillClaim(store, QStringLiteral("501"));
        store.SaveClaim();
        // The denial and refund are set in the table directly and not through the store, so the
        // test shows only that opening reads them.
        db::shared().execute(
            "UPDATE Medicare.tbMedPatient SET PaymentDenied = 1, isRefunded = 1, RefundDate = ? WHERE IDNum = '501'",
            {QDateTime(QDate(2024, 6, 1), QTime(0, 0))});
        // The second payment is inserted first. Item 1 must still be OR1, which shows that the
        // payments are ordered by PaymentOrder and not by insertion.
        fixture::insert("Medicare.tbMedPayment",
                        {{"IDNum", "501"}, {"PaymentOrder", 2}, {"ORNumber", "OR2"}, {"Amount", 250.5}});
        fixture::insert("Medicare.tbMedPayment", {{"IDNum", "501"},
                                                  {"PaymentOrder", 1},
                                                  {"ORNumber", "OR1"},
                                                  {"Amount", 1000},
                                                  {"DatePaid", QDateTime(QDate(2024, 5, 2), QTime(0, 0))}});
        QVERIFY(store.OpenClaim("501"));
        QVERIFY(store.ClaimPaymentDenied());
        QVERIFY(store.ClaimRefunded());
        QCOMPARE(store.ClaimRefundDate(), QDate(2024, 6, 1));
        // 1000.00 + 250.50 = 1250.50, which is 125050 centavos.
        QCOMPARE(store.ClaimPayments().ClaimTotalPaid(), Money::fromCentavos(125050));
        QCOMPARE(store.ClaimPayments().PaymentItems().Count(), 2);
        QCOMPARE(store.ClaimPayments().PaymentItems().Item(1).PaymentORNumber(), QStringLiteral("OR1"));
        QCOMPARE(store.ClaimPayments().PaymentItems().Item(1).PaymentDatePaid(), QDate(2024, 5, 2));
    }
};

PHIC_TEST(tst_ClaimStore)
#include "tst_ClaimStore.moc"
