// The computation screens opened on the demo hospital's claims, as the main window opens them: a saved
// computation shows what was saved, the case-type question comes at every run of the case-type check
// that reaches it (the opening's own runs included), and the header shows the patient's age at admission.
#include "Child.h"
#include "ComputationTest.h"
#include "Connection.h"
#include "Fixture.h"
#include "Formats.h"
#include "Globals.h"
#include "GridEntry.h"
#include "Money.h"
#include "ScreenHost.h"
#include "Scripted.h"
#include "Settings.h"
#include "Setup.h"
#include "TestMain.h"
#include "frmMedComputationACR.h"

#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

namespace {

const QString kCaseTypeQuestion = QStringLiteral("Do you want to compute under ");

/// The computation screen of that name opened for the demo claim, through the screen host.
QWidget* openClaim(const QString& screen, const QString& key) {
    ui::screens().open(screen, {{QStringLiteral("IdNum"), key}});
    return ui::screens().screen(screen);
}

/// The case-type questions asked since the recorder was last cleared.
QStringList caseTypeQuestions() {
    QStringList out;
    for (const scripted::Message& m : scripted::recorder().asked)
        if (m.text.startsWith(kCaseTypeQuestion)) out << m.text;
    return out;
}

/// A computation of the discharged 2612000101 saved by the clerk without a case rate: the patient bears
/// the bill (the demo holds none yet).
void computedWithoutCaseRate() {
    fixture::insert(QStringLiteral("Medicare.tbMedActual"), {{"IDNum", "2612000101"},
                                                             {"UserID", computationtest::kUser},
                                                             {"HospNum", "000101"},
                                                             {"CaseType", "O"},
                                                             {"FirstICDRVSAmount", 0},
                                                             {"ActualRoomBoard", 4000},
                                                             {"ActualDrug", 3250.50},
                                                             {"ActualOthers", 1070},
                                                             {"ActualOR", 0},
                                                             {"MedRoomBoard", 0},
                                                             {"MedDrug", 0},
                                                             {"MedOthers", 0},
                                                             {"MedOR", 0},
                                                             {"PatRoomBoard", 4000},
                                                             {"PatDrug", 3250.50},
                                                             {"PatOthers", 1070},
                                                             {"PatOR", 0}});
}

/// A column of the computation grid, each cell read as the amount it shows (thousands separators
/// allowed), as plain texts: the category rows and the TOTAL row.
QStringList amounts(QWidget* w, int col) {
    QStringList out;
    for (const QString& cell : computationtest::column(child::of<GridEntry>(w, "geCompute"), col))
        out << fmt::plain(fmt::amountElseLeadingMoney(cell));
    return out;
}

}  // namespace

class tst_ComputationDemoClaims : public QObject {
    Q_OBJECT
private slots:
    void init() {
        fixture::resetProgram();
        database::loadDemoData(db::shared());
        scripted::install();
        computation::registerScreens();
        fixture::employee(computationtest::kUser, QStringLiteral("pw"));
        fixture::login(computationtest::kUser, QStringLiteral("pw"));
        settings::LoadAll();
        g().ServerDate = QDateTime(QDate(2026, 12, 16), QTime(10, 0));
        scripted::recorder().clear();
    }
    void cleanup() { ui::screens().reset(); }

    // A saved computation opens with the insurer's and the patient's shares it was saved with: its saved
    // case type shows them again, whatever was answered at the opening's earlier runs of the case-type
    // check. The split of a case rate is the case rate's hospital share over the saved charges
    // (2610000104: 9,900.00 over 6,000.00, 4,100.00 and 2,200.00 of 12,300.00 at 0.49, 0.33 and 0.18),
    // and picking the same case rate again gives it again.
    void aSavedComputationOpensAsItWasSaved_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("answer");  // to the case-type question, where it is asked
        QTest::addColumn<QStringList>("philHealth");
        QTest::addColumn<QStringList>("patient");
        QTest::newRow("admission with a case rate")
            << "frmMedComputationACR"
            << "2610000104" << true << QStringList{"4851.00", "3267.00", "1782.00", "0.00", "9900.00"}
            << QStringList{"1149.00", "833.00", "418.00", "0.00", "2400.00"};
        QTest::newRow("another admission with a case rate")
            << "frmMedComputationACR"
            << "2609000101" << true << QStringList{"3591.00", "2016.00", "693.00", "0.00", "6300.00"}
            << QStringList{"1409.00", "784.00", "257.00", "0.00", "2450.00"};
        QTest::newRow("admission without a case rate, No")
            << "frmMedComputationACR"
            << "2612000101" << false << QStringList{"0.00", "0.00", "0.00", "0.00", "0.00"}
            << QStringList{"4000.00", "3250.50", "1070.00", "0.00", "8320.50"};
        QTest::newRow("admission without a case rate, Yes")
            << "frmMedComputationACR"
            << "2612000101" << true << QStringList{"0.00", "0.00", "0.00", "0.00", "0.00"}
            << QStringList{"4000.00", "3250.50", "1070.00", "0.00", "8320.50"};
        QTest::newRow("visit with a case rate")
            << "frmMedComputationOPACR"
            << "261200201B" << true << QStringList{"810.00", "0.00", "1440.00", "2250.00"}
            << QStringList{"640.00", "0.00", "1160.00", "1800.00"};
    }
    void aSavedComputationOpensAsItWasSaved() {
        QFETCH(QString, screen);
        QFETCH(QString, key);
        QFETCH(bool, answer);
        QFETCH(QStringList, philHealth);
        QFETCH(QStringList, patient);
        for (int i = 0; i < 3; ++i) scripted::recorder().answers.enqueue(answer);
        QWidget* w = openClaim(screen, key);
        QCOMPARE(amounts(w, 2), philHealth);
        QCOMPARE(amounts(w, 3), patient);
        if (screen != QLatin1String("frmMedComputationACR") || key == QLatin1String("2612000101")) return;
        // the same case rate picked again spreads its hospital share as it was saved
        auto* s = qobject_cast<frmMedComputationACR*>(w);
        const QString code = child::of<QLineEdit>(w, "txtIcdCode1")->text();
        const QString packageId = child::of<QComboBox>(w, "cmbPackageID", 0)->currentText();
        computationtest::pick(s, 0, packageId, code, child::of<QLabel>(w, "lblCaseRates", 0)->text(),
                              s->slotFee(0).toDouble(), 1);
        QCOMPARE(amounts(w, 2), philHealth);
    }

    // "Do you want to compute under …" (no icon, title "REMARKS") comes at every run of the case-type
    // check that reaches it, and no answer is kept: the admission computed without a first case rate asks at each
    // of the opening's runs before its saved case type A is read (the days, the member type, case type
    // A); after the saved amounts were shown the next other case type shows them once more unasked. The
    // visit's first run of the opening shows the saved amounts unasked. Then every change of the case
    // type, the days (typed or by the arrows) and the member type asks again.
    void theCaseTypeQuestionComesAtEveryRun_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("askedAtOpening");
        QTest::addColumn<int>("askedAtFirstChoice");
        QTest::newRow("admission") << "frmMedComputationACR"
                                   << "2612000101" << 3 << 0;
        QTest::newRow("visit") << "frmMedComputationOPACR"
                               << "261200201B" << 0 << 1;
    }
    void theCaseTypeQuestionComesAtEveryRun() {
        QFETCH(QString, screen);
        QFETCH(QString, key);
        QFETCH(int, askedAtOpening);
        QFETCH(int, askedAtFirstChoice);
        if (key == QLatin1String("2612000101")) computedWithoutCaseRate();
        QWidget* w = openClaim(screen, key);
        QCOMPARE(caseTypeQuestions(), QStringList(askedAtOpening, kCaseTypeQuestion + QStringLiteral("Ordinary Case")));
        for (const scripted::Message& m : scripted::recorder().asked)
            if (m.text.startsWith(kCaseTypeQuestion)) {
                QCOMPARE(m.title, QString("REMARKS"));
                QCOMPARE(m.icon, ui::Icon::None);
            }
        scripted::recorder().clear();
        auto* catastrophic = child::of<QRadioButton>(w, "optCatastrophic");
        QVERIFY(catastrophic->isEnabled());
        catastrophic->click();
        QCOMPARE(caseTypeQuestions().size(), askedAtFirstChoice);
        int asked = askedAtFirstChoice;
        catastrophic->click();  // Yes (the answer given) is not kept
        QCOMPARE(caseTypeQuestions().size(), ++asked);
        catastrophic->click();
        QCOMPARE(caseTypeQuestions().size(), ++asked);
        if (screen == QLatin1String("frmMedComputationACR")) {
            QTest::keyClick(child::of<QLineEdit>(w, "txtDays"), Qt::Key_7);
            QCOMPARE(caseTypeQuestions().size(), ++asked);
            child::of<QWidget>(w, "UpDown")->findChild<QToolButton*>(QStringLiteral("UpDownUp"))->click();
            QCOMPARE(caseTypeQuestions().size(), ++asked);
        }
        auto* memberType = child::of<QComboBox>(w, "cmbType");
        emit memberType->activated(memberType->currentIndex());
        QCOMPARE(caseTypeQuestions().size(), ++asked);
        QCOMPARE(caseTypeQuestions(), QStringList(asked, kCaseTypeQuestion + QStringLiteral("Catastrophic Case")));
    }

    // The demo's computations carry the user who made them: the clerk finds an all-case-rates one closed
    // (its case rates, grid and doctors), the discharged 2612000101 not computed yet and open, and a save
    // of an older schedule's computation logs its maker's name.
    void theDemosComputationsCarryTheirMaker() {
        QHash<QString, bool> open;  // the case rate, grid and doctors' frames, by claim
        ui::screens().script(QStringLiteral("frmMedComputationACR"), [&open](QWidget* w) {
            bool enabled = true;
            for (const char* frame : {"fraCompute5", "Frame2", "Frame3"})
                enabled = enabled && child::of<QWidget>(w, frame)->isEnabled();
            open.insert(w->property("IdNum").toString(), enabled);
        });
        openClaim(QStringLiteral("frmMedComputationACR"), QStringLiteral("2610000104"));
        openClaim(QStringLiteral("frmMedComputationACR"), QStringLiteral("2612000101"));
        QCOMPARE(open.value(QStringLiteral("2610000104"), true), false);
        QCOMPARE(open.value(QStringLiteral("2612000101"), false), true);
        ui::screens().script(QStringLiteral("frmMedComputation"),
                             [](QWidget* w) { child::of<QPushButton>(w, "cmdSave")->click(); });
        openClaim(QStringLiteral("frmMedComputation"), QStringLiteral("0806000101"));
        const db::Recordset log = db::shared().query(
            QStringLiteral("SELECT Remarks FROM Medicare.tbMedComputedLog WHERE IDNum = ? AND UserID = ?"),
            {QStringLiteral("0806000101"), computationtest::kUser});
        QCOMPARE(log.rowCount(), 1);
        QCOMPARE(log.text("Remarks"), QString("Recompute from the last computation of LUZ MENDOZA!"));
    }

    // The header's age is the age on the admission day, as the entry and the claim forms have it, not
    // the age on the server's day: each patient below had a birthday since.
    void theHeaderShowsTheAgeAtAdmission_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("age");
        // ROSA VILLANUEVA, born 08/30/1962: 64 on 10/20/2026 and on 12/09/2026, 65 on 09/01/2027
        QTest::newRow("all case rates, admission") << "frmMedComputationACR"
                                                   << "2610000104"
                                                   << "64";
        QTest::newRow("all case rates, visit") << "frmMedComputationOPACR"
                                               << "261200201B"
                                               << "64";
        // MARIA SANTOS, born 11/02/1990: 19 on 03/15/2010 and on 06/07/2010
        QTest::newRow("dated rates, admission") << "frmMedComputationNew"
                                                << "1003000102"
                                                << "19";
        QTest::newRow("dated rates, visit") << "frmMedComputationOPNew"
                                            << "100600201B"
                                            << "19";
        // JUAN DELA CRUZ, born 05/14/1975: 33 on 06/10/2008 and on 07/02/2008
        QTest::newRow("first schedule, admission") << "frmMedComputation"
                                                   << "0806000101"
                                                   << "33";
        QTest::newRow("first schedule, visit") << "frmMedComputationOP"
                                               << "080700201B"
                                               << "33";
    }
    void theHeaderShowsTheAgeAtAdmission() {
        QFETCH(QString, screen);
        QFETCH(QString, key);
        QFETCH(QString, age);
        g().ServerDate = QDateTime(QDate(2027, 9, 1), QTime(10, 0));
        QWidget* w = openClaim(screen, key);
        QCOMPARE(child::of<QLabel>(w, "lblPatInfo", 5)->text().trimmed(), age);
    }
};

PHIC_TEST(tst_ComputationDemoClaims)
#include "tst_ComputationDemoClaims.moc"
