// The all-case-rates screens' rules as the clerk meets them through the screen host: a fresh
// computation's multipliers, the computation log of a saved row nobody owns (on every computation
// screen) and the RVS label a claim the hospital does not claim sends.
#include "Child.h"
#include "ComputationTest.h"
#include "Connection.h"
#include "Fixture.h"
#include "Globals.h"
#include "GridEntry.h"
#include "ScreenHost.h"
#include "Scripted.h"
#include "TestMain.h"
#include "frmMedComputationACR.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

using computationtest::column;
using computationtest::kUser;
using computationtest::pick;

const QString kInPatient = QStringLiteral("frmMedComputationACR");
const QString kVisit = QStringLiteral("frmMedComputationOPACR");

/// Opens the screen for the claim through the host, running `drive` while it is shown.
void openAndDrive(const QString& screen, const QString& key, const std::function<void(frmMedComputationACR*)>& drive) {
    bool driven = false;
    ui::screens().script(screen, [&](QWidget* w) {
        driven = true;
        drive(qobject_cast<frmMedComputationACR*>(w));
    });
    ui::screens().open(screen, {{QStringLiteral("IdNum"), key}});
    ui::screens().unscript(screen);
    QVERIFY(driven);
}

/// An admission of 2014 with its bill (room and board, drugs, laboratory, O.R.).
void admission(const QString& key, const QStringList& bill, const QString& account = {}) {
    fixture::admission(key, QStringLiteral("H-1"), QDateTime(QDate(2014, 3, 1), QTime(8, 0)),
                       QDateTime(QDate(2014, 3, 5), QTime(8, 0)), {}, {}, account);
    computationtest::charges(key, bill);
}

}  // namespace

class tst_ComputationACRRules : public QObject {
    Q_OBJECT
private slots:
    void init() {
        computationtest::setUp();
        g().ServerDate = QDateTime(QDate(2014, 6, 30), QTime(10, 0));
        computationtest::caseRate(QStringLiteral("A91"), QStringLiteral("7"), QStringLiteral("DENGUE FEVER"), 16000,
                                  4000);
    }
    void cleanup() { ui::screens().reset(); }

    // A computation never saved starts with the multipliers at 0: saved with the first case rate alone,
    // its second multiplier is stored as 0.
    void aFreshComputationsMultipliersAreZero() {
        admission(QStringLiteral("4101"), {"400.00", "300.00", "200.00", "100.00"});
        openAndDrive(kInPatient, QStringLiteral("4101"), [](frmMedComputationACR* w) {
            QCOMPARE(w->firstMultiplier(), 0);
            QCOMPARE(w->secondMultiplier(), 0);
            pick(w, 0, QStringLiteral("7"), QStringLiteral("A91"), QStringLiteral("DENGUE FEVER"), 4000, 2);
            child::of<QPushButton>(w, "cmdSave")->setEnabled(true);  // as the search command leaves it
            child::of<QPushButton>(w, "cmdSave")->click();
            QVERIFY(w->SavedEntry());
        });
        const db::Recordset saved =
            computationtest::row(QStringLiteral("Medicare.tbMedActual"), QStringLiteral("4101"));
        QCOMPARE(saved.integer("FirstMultiplier"), 2);
        QCOMPARE(saved.integer("SecondMultiplier"), 0);
    }

    // A saved computation nobody owns is another user's: its save logs "Recompute from the last
    // computation of " with the name of its (missing) user, on every computation screen.
    void theLogOfARowWithoutOwner_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("key");
        QTest::newRow("all case rates, admission") << kInPatient << "4201";
        QTest::newRow("all case rates, visit") << kVisit << "4201B";
        QTest::newRow("first schedule, admission") << "frmMedComputation"
                                                   << "4202";
        QTest::newRow("first schedule, visit") << "frmMedComputationOP"
                                               << "4202B";
    }
    void theLogOfARowWithoutOwner() {
        QFETCH(QString, screen);
        QFETCH(QString, key);
        const QDate day = screen == kInPatient || screen == kVisit ? QDate(2014, 3, 10) : QDate(2009, 1, 10);
        if (key.endsWith(QLatin1Char('B'))) {
            computationtest::visitWithBill(key, QDateTime(day, QTime(9, 0)));
        } else {
            fixture::admission(key, QStringLiteral("H-1"), QDateTime(day, QTime(8, 0)),
                               QDateTime(day.addDays(4), QTime(8, 0)));
            computationtest::charges(key, {"400.00", "300.00", "200.00", "100.00"});
            fixture::insert(QStringLiteral("Medicare.tbMedPatient"), {{"IDNum", key}, {"HospNum", "H-1"}});
        }
        fixture::insert(QStringLiteral("Medicare.tbMedActual"), {{"IDNum", key}, {"UserID", QVariant()}});
        ui::screens().script(screen, [](QWidget* w) {
            auto* save = child::of<QPushButton>(w, "cmdSave");
            QVERIFY(save->isEnabled());
            save->click();
        });
        ui::screens().open(screen, {{QStringLiteral("IdNum"), key}});
        ui::screens().unscript(screen);
        const db::Recordset log = computationtest::row(QStringLiteral("Medicare.tbMedComputedLog"), key);
        QCOMPARE(log.rowCount(), 1);
        QCOMPARE(log.text("Remarks"), QString("Recompute from the last computation of !"));
        QCOMPARE(log.text("UserID"), kUser);
    }

    // Hosp Claim "No": the computation is sent the RVS label as it stands, its blank included.
    void aClaimNotClaimedSendsTheRVSLabelAsItStands() {
        admission(QStringLiteral("4301"), {"400.00", "300.00", "200.00", "100.00"}, QStringLiteral("ACC-1"));
        fixture::insert(QStringLiteral("Medicare.tbMedRVS"), {{"Node_Key", "47600"}, {"Unit", 30}});
        fixture::insert(QStringLiteral("Medicare.tbMedDiagnosis"),
                        {{"IDNum", "4301"}, {"DiagID", 1}, {"RVSCode", "47600"}});
        const computationtest::SentTo computation(QStringLiteral("Medicare..Medic_SaveActualComputationNew"));
        openAndDrive(kInPatient, QStringLiteral("4301"), [](frmMedComputationACR* w) {
            QCOMPARE(child::of<QLabel>(w, "lblRVS")->text(), QString("47600 "));
            child::of<QRadioButton>(w, "optPTB", 0)->click();
            child::of<QPushButton>(w, "cmdSave")->click();
            QVERIFY(w->SavedEntry());
        });
        QCOMPARE(computation.calls.size(), 1);
        // the key, the hospital number, the twelve amounts, the employee, the units, the RVS
        QCOMPARE(computation.calls.first().value(16).toString(), QString("47600 "));
    }
};

PHIC_TEST(tst_ComputationACRRules)
#include "tst_ComputationACRRules.moc"
