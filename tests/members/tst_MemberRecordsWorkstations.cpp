// Claim Form 1, Claim Form 5 and the maternity record on two workstations: both clerks open one claim's form, the
// first saves, then the second saves. The second is refused naming who and when, and the form stays
// the first's; opened again, the second's save goes through.
#include "ClaimForm5Model.h"
#include "Components.h"
#include "Connection.h"
#include "CurrentUser.h"
#include "DbError.h"
#include "DiagnosesData.h"
#include "Fixture.h"
#include "Form1Fixture.h"
#include "Form1Model.h"
#include "Formats.h"
#include "MaternityModel.h"
#include "OtherHospitalGrid.h"
#include "RecordStamp.h"
#include "Schema.h"
#include "Setup.h"
#include "TestMain.h"
#include "Transaction.h"

#include <QTest>
#include <functional>

namespace {

using Station = std::shared_ptr<db::Connection>;
const QString kKey = QStringLiteral("2024020");

// The employee logged in at a workstation: every statement then runs on its connection.
void signIn(const Station& s, const QString& employee) {
    comp::CurrentUserComponent::setConnectionFactory([s] { return s; });
    fixture::login(employee, QStringLiteral("pw"));
}

// One kind of form: its load and save with the n-th value (answering nothing), the value stored, and
// the table whose row records who saved and when.
struct Kind {
    std::function<void(int n)> loadAndKeep;  // loads into the slot n (1: first clerk, 2: second)
    std::function<void(int slot, int n)> save;
    std::function<QString()> stored;
    QString stampTable;
};

int form1Slots[3];
cf5::Entry cf5Slots[3];
maternity::Record maternitySlots[3];

Kind kind(const QString& name) {
    if (name == "Claim Form 1")
        return {[](int slot) {
                    const auto row =
                        form1::loadMemberInformation(kKey, "H-20", CurrentUser().EmployeeCode(), QDate(2024, 3, 6));
                    form1Slots[slot] = row ? row->changeStamp : -1;
                },
                [](int slot, int n) {
                    form1::Form1Values v;
                    v.idNum = kKey;
                    v.hospNum = "H-20";
                    v.member.memberNumber = QStringLiteral("02-000-%1").arg(n);
                    v.changeStamp = form1Slots[slot];
                    form1::OtherHospitalGrid grid;
                    form1::SaveForm1(v, grid, CurrentUser().EmployeeCode());
                },
                [] {
                    return db::shared()
                        .query("SELECT MemberNumber FROM Medicare.tbMedForm1 WHERE IDNum = ?", {kKey})
                        .text("MemberNumber");
                },
                "Medicare.tbMedForm1"};
    if (name == "Claim Form 5")
        return {[](int slot) { cf5Slots[slot] = cf5::load(kKey); },
                [](int slot, int n) {
                    cf5::Entry e = cf5Slots[slot];
                    e.cells[1][cf5::ColICD] = QStringLiteral("A0%1").arg(n);
                    cf5::save(kKey, CurrentUser().EmployeeCode(), e);
                },
                [] {
                    return db::shared()
                        .query("SELECT ICDCode FROM Medicare.tbMedCF5Diagnosis WHERE IdNum = ? AND DiagID = 1", {kKey})
                        .text("ICDCode");
                },
                "Medicare.tbMedCF5Stamp"};
    return {[](int slot) {
                const auto r = maternity::load(kKey);
                maternitySlots[slot] = r ? *r : maternity::Record();
            },
            [](int slot, int n) {
                maternity::Record r = maternitySlots[slot];
                r.admDiagnosis = QStringLiteral("DIAGNOSIS %1").arg(n);
                maternity::save(kKey, r, CurrentUser().EmployeeCode());
            },
            [] {
                return db::shared()
                    .query("SELECT AdmDiagnosis FROM Medicare.tbMedMaternity WHERE IDNum = ?", {kKey})
                    .text("AdmDiagnosis");
            },
            "Medicare.tbMedMaternity"};
}

}  // namespace

class tst_MemberRecordsWorkstations : public QObject {
    Q_OBJECT

    fixture::TwoWorkstations stations_;

private slots:
    void init() {
        stations_ = fixture::resetProgramForTwoWorkstations();
        fixture::hospital();
        fixture::employee("E01", "pw", "8", "A", "S", "REYES", "ANA");
        fixture::employee("E02", "pw", "8", "A", "S", "SANTOS", "BEN");
        form1fixture::admission(kKey, "H-20", "REYES", "ANA", "F");
        fixture::insert("Medicare.tbMedPatient", {{"IDNum", kKey},
                                                  {"HospNum", "H-20"},
                                                  {"AdmDate", QDateTime(QDate(2024, 3, 1), QTime(9, 0))},
                                                  {"DcrDate", QDateTime(QDate(2024, 3, 5), QTime(10, 0))}});
    }
    void cleanup() {
        comp::CurrentUserComponent::setConnectionFactory([c = stations_.first] { return c; });
        stations_.close();
    }

    void aSaveAfterAnotherClerksIsRefused_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("Claim Form 1") << "Claim Form 1";
        QTest::newRow("Claim Form 5") << "Claim Form 5";
        QTest::newRow("maternity record") << "maternity record";
    }
    void aSaveAfterAnotherClerksIsRefused() {
        QFETCH(QString, name);
        const Kind k = kind(name);
        const Station a = stations_.first, b = stations_.second;
        signIn(a, "E01");
        k.loadAndKeep(1);
        signIn(b, "E02");
        k.loadAndKeep(2);

        signIn(a, "E01");
        k.save(1, 1);
        const QString savedByA = k.stored();
        QVERIFY(!savedByA.isEmpty());
        const QDateTime at =
            a->query("SELECT ChangedAt FROM " + k.stampTable + " WHERE IDNum = ?", {kKey}).dateTime("ChangedAt");

        signIn(b, "E02");
        QString refusal;
        try {
            k.save(2, 2);
        } catch (const db::DbError& e) {
            refusal = e.message();
        }
        QVERIFY2(
            refusal.contains("was saved by ") && refusal.contains("E01") &&
                refusal.contains(QString("on %1 at %2, after you opened it").arg(dates::text(at), dates::timeText(at))),
            qPrintable(refusal));
        QCOMPARE(k.stored(), savedByA);  // nothing of the second save was written

        // opened again, the second clerk's save goes through
        k.loadAndKeep(2);
        k.save(2, 3);
        QVERIFY(k.stored() != savedByA);
    }

    // A database from before the stamp of the Claim Form 5 codes keeps its codes; their claim has no
    // stamp until its first save, which makes it, and a clerk who opened the form before that save is
    // then refused.
    void anOlderDatabaseKeepsItsClaimForm5Codes() {
        auto c = fixture::scratchDatabase();
        QList<db::UpgradeStep> before;
        for (const db::UpgradeStep& s : database::upgradeSteps())
            if (s.number < 245) before << s;
        db::schema::upgrade(*c, before);
        c->execute("INSERT INTO Medicare.tbMedCF5Diagnosis (IdNum, DiagID, ICDCode) VALUES ('OLD1', 1, 'A09')");
        database::prepare(*c);
        QCOMPARE(c->query("SELECT ICDCode FROM Medicare.tbMedCF5Diagnosis WHERE IdNum = 'OLD1'").text("ICDCode"),
                 QString("A09"));
        const QString caller = "test";
        QCOMPARE(database::diagnoses::cf5Stamp(*c, "OLD1", caller), -1);
        {
            db::Transaction t(*c, caller, db::Transaction::Allocation);
            QCOMPARE(database::diagnoses::checkCf5Stamp(*c, "OLD1", -1, "E01", caller), 1);
            t.commit();
        }
        QCOMPARE(database::diagnoses::cf5Stamp(*c, "OLD1", caller), 1);
        db::Transaction t(*c, caller, db::Transaction::Allocation);
        QVERIFY_THROWS_EXCEPTION(database::stamps::RecordChangedError,
                                 database::diagnoses::checkCf5Stamp(*c, "OLD1", -1, "E02", caller));
    }
};

PHIC_TEST(tst_MemberRecordsWorkstations)
#include "tst_MemberRecordsWorkstations.moc"
