// A save refused or failed on every computation screen (the all-case-rates, dated-rate and first-schedule
// ones, admission and visit): what Distribute does after it, and the status bar after the unpaid bill.
#include "Busy.h"
#include "Child.h"
#include "ComputationTest.h"
#include "Connection.h"
#include "Fixture.h"
#include "Globals.h"
#include "GridEntry.h"
#include "ScreenHost.h"
#include "Scripted.h"
#include "TestMain.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace computationtest;

namespace {

/// The claim of the screen's period: an admission (with its account number) or a visit, with its bill.
QString claimOf(const QString& screen, const QString& account) {
    const bool visit = screen.contains(QLatin1String("OP"));
    const int year = screen.endsWith(QLatin1String("ACR")) ? 2014 : screen.endsWith(QLatin1String("New")) ? 2010 : 2008;
    const QDateTime on(QDate(year, 3, 2), QTime(9, 0));
    // the dated schedule prices the claim: its save converts every share it writes
    if (year == 2010) datedRate(QStringLiteral("O"), 100, 150, 100);
    if (visit) {
        visitWithBill(QStringLiteral("3001B"), on);
        return QStringLiteral("3001B");
    }
    fixture::admission(QStringLiteral("3001"), QStringLiteral("H-1"), on, on.addDays(3), {}, {}, account);
    fixture::insert(QStringLiteral("Medicare.tbMedPatient"), {{"IDNum", "3001"}, {"HospNum", "H-1"}});
    charges(QStringLiteral("3001"), {"400", "300", "200", "100"});
    return QStringLiteral("3001");
}

QWidget* shown(const QString& screen, const QString& key) {
    ui::screens().open(screen, {{QStringLiteral("IdNum"), key}});
    QWidget* w = ui::screens().screen(screen);
    w->show();
    return w;
}

}  // namespace

class tst_ComputationRefusedSaves : public QObject {
    Q_OBJECT
private slots:
    void init() {
        setUp();
        g().ServerDate = QDateTime(QDate(2014, 3, 10), QTime(10, 0));
    }
    void cleanup() {
        ui::screens().unscript(QStringLiteral("frmTransaction_UserValidation"));
        g().IsAllowUserVerification = false;
    }

    // Distribute, on every computation screen, opens the distribution of the insurer's amount after a
    // save that stopped at its unpaid-bill check or its re-validation; never after the endorsed
    // account's refusal, whose permission the distribution's writes would pass over, nor after a save
    // that failed.
    void distributeAfterARefusedSave_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("stop");
        QTest::addColumn<bool>("distributes");
        for (const char* screen : {"frmMedComputationACR", "frmMedComputationOPACR", "frmMedComputationNew",
                                   "frmMedComputationOPNew", "frmMedComputation", "frmMedComputationOP"}) {
            const QString name = QLatin1String(screen);
            QTest::addRow("%s, endorsed account", screen) << name << "endorsed" << false;
            QTest::addRow("%s, save failed", screen) << name << "failed" << false;
            if (!name.contains(QLatin1String("OP")))
                QTest::addRow("%s, unpaid bill", screen) << name << "unpaid bill" << true;
            else if (name != QLatin1String("frmMedComputationOP"))  // the first schedule's visit asks nobody
                QTest::addRow("%s, re-validation refused", screen) << name << "re-validation" << true;
        }
    }
    void distributeAfterARefusedSave() {
        QFETCH(QString, screen);
        QFETCH(QString, stop);
        QFETCH(bool, distributes);
        const QString key = claimOf(screen, QStringLiteral("12345"));
        if (stop == QLatin1String("endorsed"))
            db::shared().execute(
                QStringLiteral("UPDATE Patient_Data.%1 SET InvoiceNumber = 'INV-1', isAdjust = 0 WHERE IDNum = ?")
                    .arg(key.endsWith(QLatin1Char('B')) ? QStringLiteral("tbOutPatient") : QStringLiteral("tbPatient")),
                {key});
        if (stop == QLatin1String("re-validation")) {
            g().IsAllowUserVerification = true;
            ui::screens().script(QStringLiteral("frmTransaction_UserValidation"),
                                 [](QWidget*) { g().UserValidated = false; });
        }
        QWidget* w = shown(screen, key);
        if (stop == QLatin1String("unpaid bill")) child::of<QRadioButton>(w, "optPTB", 0)->click();
        if (stop == QLatin1String("failed")) {
            // the doctor's fee, among the save's last statements, fails
            child::of<GridEntry>(w, "geDoctor")->setCellText(1, 0, QStringLiteral("D1"));
            db::shared().execute(
                QStringLiteral("ALTER TABLE Medicare.tbMedActualDoctor RENAME COLUMN ActualPF TO ActualPFAway"));
        }
        auto* distribute = child::of<QPushButton>(w, "cmdDistribute");
        distribute->setVisible(true);
        distribute->setEnabled(true);
        ui::screens().clearRequests();
        scripted::recorder().clear();
        distribute->click();
        if (stop == QLatin1String("failed"))
            db::shared().execute(
                QStringLiteral("ALTER TABLE Medicare.tbMedActualDoctor RENAME COLUMN ActualPFAway TO ActualPF"));
        QVERIFY(!w->property("SavedEntry").toBool());
        QCOMPARE(rowsOf(QStringLiteral("Medicare.tbMedActual"), key), 0);
        // the refusal's message, whatever the activation after the distribution tells
        if (stop == QLatin1String("endorsed"))
            QVERIFY(scripted::recorder().texts().contains(
                QString("You cannot make any adjustments in this account because its already been endorsed. "
                        "Kindly asked permission from KELO to Adjust the Account.")));
        if (stop == QLatin1String("unpaid bill"))
            QVERIFY(scripted::recorder().texts().contains(QString("This patient has an unpaid bill! ")));
        QCOMPARE(opened(QStringLiteral("frmPHICAmountNew")), distributes);
        QVERIFY(w->isVisible());
        w->hide();
    }

    // The unpaid bill's refusal leaves "Saving Medicare Computations..." in the status bar on the dated
    // and first schedules' admissions; the all-case-rates admission clears it before the message.
    void unpaidBillStatus_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("status");
        QTest::newRow("all case rates") << "frmMedComputationACR"
                                        << "";
        QTest::newRow("dated rates") << "frmMedComputationNew"
                                     << "Saving Medicare Computations...";
        QTest::newRow("first schedule") << "frmMedComputation"
                                        << "Saving Medicare Computations...";
    }
    void unpaidBillStatus() {
        QFETCH(QString, screen);
        QFETCH(QString, status);
        const QString key = claimOf(screen, QStringLiteral("12345"));
        QWidget* w = shown(screen, key);
        child::of<QRadioButton>(w, "optPTB", 0)->click();
        ui::setStatus(QString());
        scripted::recorder().clear();
        child::of<QPushButton>(w, "cmdSave")->setEnabled(true);
        child::of<QPushButton>(w, "cmdSave")->click();
        QCOMPARE(scripted::recorder().shown.last().text, QString("This patient has an unpaid bill! "));
        QCOMPARE(ui::statusText(), status);
        QVERIFY(!w->property("SavedEntry").toBool());
        ui::setStatus(QString());
        w->hide();
    }
};

PHIC_TEST(tst_ComputationRefusedSaves)
#include "tst_ComputationRefusedSaves.moc"
