// The computation screens' opening in its order, opened through the screen host as the main window
// opens them: the all-case-rates visit's own steps, the case-rate charge's clear before the compensable
// amounts.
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

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

using computationtest::column;
using computationtest::kUser;

const QString kInPatient = QStringLiteral("frmMedComputationACR");
const QString kVisit = QStringLiteral("frmMedComputationOPACR");
const QString kFirstInPatient = QStringLiteral("frmMedComputation");
const QString kFirstVisit = QStringLiteral("frmMedComputationOP");

/// The claim of the screen: an admission or a visit of the patient H-1 with its bill, of the period the
/// screen computes (all case rates in 2014, the first schedule in 2009).
QString claimOf(const QString& screen) {
    const bool visit = screen == kVisit || screen == kFirstVisit;
    const bool first = screen == kFirstInPatient || screen == kFirstVisit;
    const QDate day = first ? QDate(2009, 1, 10) : QDate(2014, 3, 10);
    const QString key = visit ? QStringLiteral("4001B") : QStringLiteral("4001");
    if (visit) {
        computationtest::visitWithBill(key, QDateTime(day, QTime(9, 0)));
    } else {
        fixture::admission(key, QStringLiteral("H-1"), QDateTime(day, QTime(8, 0)),
                           QDateTime(day.addDays(4), QTime(8, 0)));
        computationtest::charges(key, {"400.00", "300.00", "200.00", "100.00"});
        fixture::insert(QStringLiteral("Medicare.tbMedPatient"), {{"IDNum", key}, {"HospNum", "H-1"}});
    }
    return key;
}

/// Opens the screen for the claim through the host, running `drive` while it is shown; answers whether
/// the script ran.
bool openAndDrive(const QString& screen, const QString& key, const std::function<void(QWidget*)>& drive) {
    bool driven = false;
    ui::screens().script(screen, [&](QWidget* w) {
        driven = true;
        drive(w);
    });
    ui::screens().open(screen, {{QStringLiteral("IdNum"), key}});
    ui::screens().unscript(screen);
    return driven;
}

}  // namespace

class tst_ComputationOpeningOrder : public QObject {
    Q_OBJECT
private slots:
    void init() {
        computationtest::setUp();
        g().ServerDate = QDateTime(QDate(2014, 6, 30), QTime(10, 0));
    }
    void cleanup() { ui::screens().reset(); }

    // A claim charged the case rate ('CF') without a saved computation: the visit clears the Philhealth
    // column before its last case-type run, its compensable amounts and its totals, so it opens with its
    // compensable amounts as a visit without the charge does, and "Allocate Over Case" takes them; the
    // admission clears the column after them.
    void theCaseRateChargesClear_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<bool>("caseRateCharge");
        QTest::addColumn<QStringList>("actual");
        QTest::addColumn<QStringList>("allocated");
        const QStringList visitAmounts{"300.00", "200.00", "100.00", "600.00"};
        QTest::newRow("visit, charged the case rate") << kVisit << true << visitAmounts << visitAmounts;
        QTest::newRow("visit, not charged") << kVisit << false << visitAmounts << visitAmounts;
        QTest::newRow("admission, charged the case rate")
            << kInPatient << true << QStringList{"0.00", "0.00", "0.00", "0.00", "0.00"}
            << QStringList{"0.00", "0.00", "0.00", "0.00", "0.00"};
    }
    void theCaseRateChargesClear() {
        QFETCH(QString, screen);
        QFETCH(bool, caseRateCharge);
        QFETCH(QStringList, actual);
        QFETCH(QStringList, allocated);
        const QString key = claimOf(screen);
        if (caseRateCharge)
            fixture::insert(screen == kVisit ? QStringLiteral("Billing.tbBillOPDailyOut")
                                             : QStringLiteral("Billing.tbBillDailyBill"),
                            {{"IDNum", key},
                             {"RevenueID", "CF"},
                             {"ItemID", "CF"},
                             {"RefNum", "R2"},
                             {"Amount", 500},
                             {"Quantity", 1}});
        QStringList shown, philHealth;
        QVERIFY(openAndDrive(screen, key, [&](QWidget* w) {
            shown = column(child::of<GridEntry>(w, "geCompute"), 4);
            child::of<QPushButton>(w, "cmdAllocateOverCase")->click();
            philHealth = column(child::of<GridEntry>(w, "geCompute"), 2);
        }));
        QCOMPARE(shown, actual);
        QCOMPARE(philHealth, allocated);
    }
};

PHIC_TEST(tst_ComputationOpeningOrder)
#include "tst_ComputationOpeningOrder.moc"
