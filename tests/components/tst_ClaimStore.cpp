// The claim store: saving and opening claims, the current claim, and the rows it shares with the entry procedures.
#include "Claims.h"
#include "Components.h"
#include "Connection.h"
#include "DbError.h"
#include "Fixture.h"
#include "Lookup.h"
#include "Schema.h"
#include "Setup.h"
#include "TestMain.h"

#include <QTest>

namespace {
// Takes a table away for the length of a scope, so that a save that writes it fails there.
struct TableAway {
    QString table;
    explicit TableAway(QString t) : table(std::move(t)) {
        db::shared().execute(QStringLiteral("ALTER TABLE Medicare.%1 RENAME TO %1_away").arg(table));
    }
    ~TableAway() { db::shared().execute(QStringLiteral("ALTER TABLE Medicare.%1_away RENAME TO %1").arg(table)); }
};

// A store of its own, as another run of the program would have.
comp::ClaimStore& freshStore() {
    comp::components().ClaimLibrary.reset();
    return ClaimLibrary();
}

QString doctorType(const QString& idNum, const QString& code) {
    return db::lookupText(QStringLiteral("SELECT DocType FROM Medicare.tbMedDoctors WHERE IDNum = ? AND DocCode = ?"), {idNum, code},
                          QStringLiteral("DocType"), QStringLiteral("(none)"));
}
}  // namespace

class tst_ClaimStore : public QObject {
    Q_OBJECT
private slots:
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
        QVERIFY(!store.OpenClaim(key));
        claims::fillClaim(store, key);
        store.ClaimComputation().SavedComputation().SaveComputation(
            key, QStringLiteral("H-1"), Money::fromCentavos(101), Money::fromCentavos(202), Money::fromCentavos(303),
            Money::fromCentavos(404), Money::fromCentavos(505), Money::fromCentavos(606), Money::fromCentavos(707),
            Money::fromCentavos(808), Money::fromCentavos(909), Money::fromCentavos(1010), Money::fromCentavos(1111),
            Money::fromCentavos(1212), QStringLiteral("E01"), 1, 2, 12.5, QStringLiteral("47562"), true, 0);
        const QStringList before = claims::snapshot(store);
        store.SaveClaim();

        comp::ClaimStore& again = freshStore();
        QVERIFY(again.OpenClaim(key));
        QVERIFY(again.isClaimOpen());
        QCOMPARE(claims::snapshot(again), before);
        QVERIFY(again.ClaimDate().isValid());
        const comp::ClaimDoctorItem& surgeon = again.ClaimDoctors().ClaimSurgeons().Item(2);
        QCOMPARE(surgeon.ClaimSurgeonSecondDate(), surgeon.ClaimDoctorDatePerformed());
        QCOMPARE(again.ClaimComputation().SavedComputation().SavedHospitalClaim(), Money::fromCentavos(505 + 606 + 707 + 808));

        // saving again what was opened changes nothing and adds no row
        again.SaveClaim();
        QCOMPARE(claims::snapshot(again), before);
        QCOMPARE(claims::rows(QStringLiteral("Medicare.tbMedDoctors"), key), 4);
        QCOMPARE(claims::rows(QStringLiteral("Medicare.tbMedDiagnosis"), key), 3);
    }

    void directFilingTimesAndCodesAsStored() {
        comp::ClaimStore& store = ClaimLibrary();
        claims::fillClaim(store, QStringLiteral("555D"));
        store.setClaimAdmissionDateTime(QDateTime(QDate(2024, 3, 1), QTime(0, 0)));
        store.setClaimAdmissionTime(QStringLiteral("07:05:00"));
        store.setClaimDischargeDateTime(QStringLiteral("03/04/2024"));
        store.setClaimDischargeTime(QStringLiteral("16:20:00"));
        store.SaveClaim();
        QVERIFY(freshStore().OpenClaim(QStringLiteral("555D")));
        QCOMPARE(ClaimLibrary().ClaimAdmissionDateTime(), QDateTime(QDate(2024, 3, 1), QTime(7, 5)));
        QCOMPARE(ClaimLibrary().ClaimDischargeDateTime(), QStringLiteral("03/04/2024"));
        QCOMPARE(ClaimLibrary().ClaimDischargeTime(), QStringLiteral("16:20:00"));
        const db::Recordset rs = db::shared().query(
            QStringLiteral("SELECT p.AdmDate, p.DcrDate, p.PTBFlag, p.CaseCode, p.MemberType, r.Relationship FROM Medicare.tbMedPatient p "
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
            TableAway away(QStringLiteral("tbMedDoctors"));  // the last table the save writes
            QVERIFY_THROWS_EXCEPTION(db::DbError, store.SaveClaim());
        }
        for (const char* table : {"Medicare.tbMedPatient", "Medicare.tbMedRelationship", "Medicare.tbMedDiagnosis", "Medicare.tbMedClaim",
                                  "Medicare.tbMedDoctors"})
            QVERIFY2(claims::rows(QLatin1String(table), QStringLiteral("777")) == 0, table);
        QCOMPARE(db::lookupInt(QStringLiteral("SELECT COUNT(*) AS n FROM Medicare.tbMedMember"), {}, QStringLiteral("n")), 0);
        // the handed-over claim is still there to be saved again
        QCOMPARE(store.ClaimLastName(), QStringLiteral("DELA CRUZ1"));
        store.SaveClaim();
        QVERIFY(freshStore().OpenClaim(QStringLiteral("777")));

        // a failed save of a stored claim keeps what was stored
        comp::ClaimStore& again = ClaimLibrary();
        again.OpenClaim(QStringLiteral("777"));
        claims::fillClaim(again, QStringLiteral("777"), 2);
        {
            TableAway away(QStringLiteral("tbMedDoctors"));
            QVERIFY_THROWS_EXCEPTION(db::DbError, again.SaveClaim());
        }
        QVERIFY(freshStore().OpenClaim(QStringLiteral("777")));
        QCOMPARE(ClaimLibrary().ClaimLastName(), QStringLiteral("DELA CRUZ1"));
        QCOMPARE(ClaimLibrary().ClaimDiagnoses().ClaimDiagnosisList().Item(1).DiagnosisText(), QStringLiteral("PNEUMONIA 1"));
    }

    void saveWithoutKeyFails() {
        comp::ClaimStore& store = ClaimLibrary();
        store.setClaimLastName(QStringLiteral("NOBODY"));
        QVERIFY_THROWS_EXCEPTION(db::DbError, store.SaveClaim());
        QCOMPARE(db::lookupInt(QStringLiteral("SELECT COUNT(*) AS n FROM Medicare.tbMedPatient"), {}, QStringLiteral("n")), 0);
    }

    void unknownKeyLeavesNoCurrentClaim() {
        comp::ClaimStore& store = ClaimLibrary();
        claims::fillClaim(store, QStringLiteral("101"));
        store.SaveClaim();
        QVERIFY(store.OpenClaim(QStringLiteral("101")));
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
        QVERIFY(!store.OpenClaim(QString()));
    }

    void openingAnotherClaimReplacesTheCurrentOne() {
        comp::ClaimStore& store = ClaimLibrary();
        claims::fillClaim(store, QStringLiteral("201"), 1);
        store.SaveClaim();
        QVERIFY(!store.OpenClaim(QStringLiteral("202")));
        store.setClaimIDNum(QStringLiteral("202"));
        store.setClaimLastName(QStringLiteral("SOLO"));
        store.ClaimDiagnoses().ClaimDiagnosisList().Add(1, QStringLiteral("ASTHMA"), QStringLiteral("J45"));
        store.SaveClaim();
        const QStringList second = claims::snapshot(store);

        QVERIFY(store.OpenClaim(QStringLiteral("201")));
        QCOMPARE(store.ClaimDiagnoses().ClaimDiagnosisList().Count(), 4);
        QVERIFY(store.OpenClaim(QStringLiteral("202")));
        QCOMPARE(claims::snapshot(store), second);
        QCOMPARE(store.ClaimDiagnoses().ClaimDiagnosisList().Count(), 1);
        QCOMPARE(store.ClaimDoctors().ClaimSurgeons().Count(), 0);
        QCOMPARE(store.ClaimMember().ClaimMemberNumber(), QString());
    }

    void newDirectFilingsEachGetAKey() {
        comp::ClaimStore& store = ClaimLibrary();
        claims::fillClaim(store, QStringLiteral("NEW"));
        store.SaveClaim();
        QCOMPARE(store.ClaimIDNum(), QStringLiteral("DF000001D"));
        QVERIFY(!store.OpenClaim(QStringLiteral("NEW")));
        claims::fillClaim(store, QStringLiteral("NEW"), 2);
        store.SaveClaim();
        QCOMPARE(store.ClaimIDNum(), QStringLiteral("DF000002D"));
        QCOMPARE(claims::rows(QStringLiteral("Medicare.tbMedPatient"), QStringLiteral("NEW")), 0);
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
        QCOMPARE(claims::rows(QStringLiteral("Medicare.tbMedDoctors"), key), 5);
        QCOMPARE(doctorType(key, "D31"), QStringLiteral("S2"));  // the rank the store gave stays
        QCOMPARE(doctorType(key, "D99"), QStringLiteral("R"));

        QVERIFY(store.OpenClaim(key));
        const comp::ClaimDoctorItem& surgeon = store.ClaimDoctors().ClaimSurgeons().Item(2);
        QCOMPARE(surgeon.ClaimDoctorServices(), QStringLiteral("REVISION"));  // the later write wins
        QCOMPARE(surgeon.ClaimDoctorDatePerformed(), QDate(2024, 3, 5));
        QCOMPARE(surgeon.ClaimSurgeonSecondDate(), QDate(2024, 3, 3));  // the store's own date
        QCOMPARE(surgeon.ClaimDoctorDetail2(), QStringLiteral("333-444"));

        // "Remove Doctor" deletes D21 while the claim is open; the store does not bring it back
        c.execute("DELETE FROM Medicare.tbMedDoctors WHERE IDNum = '301' AND DocCode = 'D21'");
        // the clerk replaces the anesthesiologist and clears the first physician row
        store.ClaimDoctors().ClaimAnesthesiologists().Item(1).setClaimDoctorCode(QStringLiteral("D77"));
        store.ClaimDoctors().ClaimPhysicians().Item(1).setClaimDoctorCode(QString());
        store.SaveClaim();
        QCOMPARE(doctorType(key, "D21"), QStringLiteral("(none)"));
        QCOMPARE(doctorType(key, "D41"), QStringLiteral("(none)"));
        QCOMPARE(doctorType(key, "D11"), QStringLiteral("(none)"));
        QCOMPARE(doctorType(key, "D77"), QStringLiteral("A"));
        QCOMPARE(doctorType(key, "D99"), QStringLiteral("R"));  // other kinds are not the store's
        QCOMPARE(claims::rows(QStringLiteral("Medicare.tbMedDoctors"), key), 3);

        // a doctor moved from one list to another stays on the claim once
        store.ClaimDoctors().ClaimSurgeons().Item(2).setClaimDoctorCode(QStringLiteral("D77"));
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
        QCOMPARE(claims::rows(QStringLiteral("Medicare.tbMedDiagnosis"), key), 2);

        QVariantList args{key};
        QStringList texts(20), codes(20), rvs(20), procedures(20), dates(20), lateralities(20);
        texts[0] = "APPENDICITIS", codes[0] = "K35", rvs[0] = "44950", procedures[0] = "APPENDECTOMY", dates[0] = "03/02/2024",
        lateralities[0] = "N";
        rvs[2] = "47562";  // a procedure row without a diagnosis
        for (const QStringList* group : {&texts, &codes, &rvs, &procedures, &dates, &lateralities})
            for (const QString& v : *group) args << v;
        db::shared().call("Medicare..Medic_SaveDiagnosis_New", args);
        QCOMPARE(claims::rows(QStringLiteral("Medicare.tbMedDiagnosis"), key), 3);

        // the store saves again: its text and code, the procedure columns stay
        QVERIFY(store.OpenClaim(key));
        QCOMPARE(store.ClaimDiagnoses().ClaimDiagnosisList().Count(), 25);
        store.ClaimDiagnoses().ClaimDiagnosisList().Item(1).setDiagnosisText(QStringLiteral("ACUTE APPENDICITIS"));
        store.ClaimDiagnoses().ClaimDiagnosisList().Item(25).setDiagnosisText(QString());
        store.SaveClaim();
        QCOMPARE(claims::rows(QStringLiteral("Medicare.tbMedDiagnosis"), key), 2);
        const db::Recordset rs = db::shared().query(
            "SELECT Diagnosis, ICDCode, RVSCode, RelatedOperation, DateOfOperation, Laterality FROM Medicare.tbMedDiagnosis "
            "WHERE IDNum = '401' AND DiagID = 1");
        QCOMPARE(rs.text("Diagnosis"), QStringLiteral("ACUTE APPENDICITIS"));
        QCOMPARE(rs.text("RVSCode"), QStringLiteral("44950"));
        QCOMPARE(rs.text("Laterality"), QStringLiteral("N"));
        QCOMPARE(store.ClaimDiagnoses().ClaimDiagnosisList().Count(), 3);
    }

    void memberAndEmployerLoadWithoutAClaim() {
        fixture::insert("Medicare.tbMedEmployer", {{"EmployerNum", "20-000001-3"}, {"Name", "ACME"}, {"Address", "CEBU"}});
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
        QVERIFY(!member.ClaimMemberEmployer().FindEmployer("99"));
        QCOMPARE(member.ClaimMemberEmployer().ClaimEmployerName(), QStringLiteral("ACME"));
    }

    void olderDatabaseUpgradesKeepingItsClaims() {
        if (fixture::engine() != db::Engine::SQLite) QSKIP("the upgrade is checked on a database of its own");
        auto c = db::Connection::open({db::Engine::SQLite, {}, {}});
        db::schema::upgrade(*c, database::upgradeSteps().mid(0, 1));  // the baseline only
        c->execute("INSERT INTO Medicare.tbMedPatient (IDNum, LastName) VALUES ('123', 'OLD')");
        c->execute("INSERT INTO Medicare.tbMedDoctors (IDNum, DocCode, DocType, ActualPF) VALUES ('123', 'D1', 'S', 1500)");
        database::prepare(*c);
        QCOMPARE(db::schema::version(*c), database::upgradeSteps().last().number);
        db::setShared(c);
        comp::ClaimStore& store = freshStore();
        QVERIFY(store.OpenClaim("123"));
        QCOMPARE(store.ClaimLastName(), QStringLiteral("OLD"));
        QCOMPARE(store.ClaimDoctors().ClaimSurgeons().Item(1).ClaimDoctorActualPF(), Money::fromCentavos(150000));
        QCOMPARE(store.ClaimDoctors().ClaimSurgeons().Item(1).ClaimDoctorDetail1(), QString());
    }

    void paymentsAndDenialAreRead() {
        comp::ClaimStore& store = ClaimLibrary();
        claims::fillClaim(store, QStringLiteral("501"));
        store.SaveClaim();
        db::shared().execute("UPDATE Medicare.tbMedPatient SET PaymentDenied = 1, isRefunded = 1, RefundDate = ? WHERE IDNum = '501'",
                             {QDateTime(QDate(2024, 6, 1), QTime(0, 0))});
        fixture::insert("Medicare.tbMedPayment", {{"IDNum", "501"}, {"PaymentOrder", 2}, {"ORNumber", "OR2"}, {"Amount", 250.5}});
        fixture::insert("Medicare.tbMedPayment", {{"IDNum", "501"},
                                                  {"PaymentOrder", 1},
                                                  {"ORNumber", "OR1"},
                                                  {"Amount", 1000},
                                                  {"DatePaid", QDateTime(QDate(2024, 5, 2), QTime(0, 0))}});
        QVERIFY(store.OpenClaim("501"));
        QVERIFY(store.ClaimPaymentDenied());
        QVERIFY(store.ClaimRefunded());
        QCOMPARE(store.ClaimRefundDate(), QDate(2024, 6, 1));
        QCOMPARE(store.ClaimPayments().ClaimTotalPaid(), Money::fromCentavos(125050));
        QCOMPARE(store.ClaimPayments().PaymentItems().Count(), 2);
        QCOMPARE(store.ClaimPayments().PaymentItems().Item(1).PaymentORNumber(), QStringLiteral("OR1"));
        QCOMPARE(store.ClaimPayments().PaymentItems().Item(1).PaymentDatePaid(), QDate(2024, 5, 2));
    }
};

PHIC_TEST(tst_ClaimStore)
#include "tst_ClaimStore.moc"
