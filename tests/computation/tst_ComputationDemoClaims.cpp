// The computation screens opened on the demo hospital's claims, as the main window opens them: a saved
// computation shows what was saved (whatever case type it carries), the case-type question comes once
// per opening, and the header shows the patient's age at admission.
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

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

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

    // A saved computation opens with the insurer's and the patient's shares it was saved with, also
    // when it was saved without a case type; the demo's carry none. The split of a case rate is the
    // case rate's hospital share over the saved charges (2610000104: 9,900.00 over 6,000.00, 4,100.00 and
    // 2,200.00 of 12,300.00 at 0.49, 0.33 and 0.18), and picking the same case rate again gives it again.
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
        // without a case rate the clerk is asked; No keeps the saved computation
        QTest::newRow("admission without a case rate, No")
            << "frmMedComputationACR"
            << "2612000101" << false << QStringList{"0.00", "0.00", "0.00", "0.00", "0.00"}
            << QStringList{"4000.00", "3250.50", "1070.00", "0.00", "8320.50"};
        QTest::newRow("visit with a case rate, No")
            << "frmMedComputationOPACR"
            << "261200201B" << false << QStringList{"810.00", "0.00", "1440.00", "2250.00"}
            << QStringList{"640.00", "0.00", "1160.00", "1800.00"};
    }
    void aSavedComputationOpensAsItWasSaved() {
        QFETCH(QString, screen);
        QFETCH(QString, key);
        QFETCH(bool, answer);
        QFETCH(QStringList, philHealth);
        QFETCH(QStringList, patient);
        scripted::recorder().answers.enqueue(answer);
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

    // Opening a claim whose saved computation was made under no case type (or another one) asks
    // "Do you want to compute under …" once, not at each of the opening's runs of the case-type check
    // (the days, the member type, case type A, its own two); the answer stands for that case type
    // until the screen opens again.
    void theCaseTypeQuestionComesOncePerOpening_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("key");
        QTest::newRow("admission") << "frmMedComputationACR"
                                   << "2612000101";
        QTest::newRow("visit") << "frmMedComputationOPACR"
                               << "261200201B";
    }
    void theCaseTypeQuestionComesOncePerOpening() {
        QFETCH(QString, screen);
        QFETCH(QString, key);
        QWidget* w = openClaim(screen, key);
        QCOMPARE(caseTypeQuestions(), QStringList{kCaseTypeQuestion + QStringLiteral("Ordinary Case")});
        QCOMPARE(scripted::recorder().asked.first().title, QString("REMARKS"));
        // the same case type chosen again takes the answer given; another one asks for itself
        QVERIFY(child::of<QRadioButton>(w, "optCatastrophic")->isEnabled());
        child::of<QRadioButton>(w, "optOrdinary")->click();
        QCOMPARE(caseTypeQuestions().size(), 1);
        child::of<QRadioButton>(w, "optCatastrophic")->click();
        QCOMPARE(caseTypeQuestions().size(), 2);
        QCOMPARE(caseTypeQuestions().last(), kCaseTypeQuestion + QStringLiteral("Catastrophic Case"));
        // the next opening asks again
        scripted::recorder().clear();
        openClaim(screen, key);
        QCOMPARE(caseTypeQuestions().size(), 1);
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
