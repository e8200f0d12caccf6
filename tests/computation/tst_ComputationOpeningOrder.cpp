// The computation screens' opening in its order, opened through the screen host as the main window
// opens them: the load, the layout and the show, then the first activation (whose warning answered No
// closes a screen that has shown); the previous-confinement notices asked again at every resize; the
// calculator started minimized; and the all-case-rates visit's own steps: the case-rate charge's clear
// before the compensable amounts, a member case type that is not saved, the visit's panels.
#include "Child.h"
#include "ComputationTest.h"
#include "Connection.h"
#include "Fixture.h"
#include "Globals.h"
#include "GridEntry.h"
#include "Programs.h"
#include "ScreenHost.h"
#include "Scripted.h"
#include "TestMain.h"
#include "frmMedComputationACR.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QTest>

namespace {

using computationtest::column;
using computationtest::kUser;

const QString kInPatient = QStringLiteral("frmMedComputationACR");
const QString kVisit = QStringLiteral("frmMedComputationOPACR");
const QString kFirstInPatient = QStringLiteral("frmMedComputation");
const QString kFirstVisit = QStringLiteral("frmMedComputationOP");
const QString kExitQuestion = QStringLiteral("Are you sure to exit this window?");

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

/// Records, at the screen's showing, how many questions had been asked by then.
class ShowWatch : public QObject {
public:
    int shows = 0;
    int askedBeforeShow = -1;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Show && shows++ == 0) askedBeforeShow = int(scripted::recorder().asked.size());
        return false;
    }
};

/// Opens the screen for the claim through the host, running `drive` while it is shown; answers whether
/// the script ran (a screen that closed itself at its first activation is not driven).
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

/// A resize of the shown window, as the window system reports it.
void resized(QWidget* w) {
    const QSize before = w->size();
    w->resize(before.width() + 8, before.height());
    QResizeEvent e(w->size(), before);
    QCoreApplication::sendEvent(w, &e);
}

QStringList questions() {
    QStringList out;
    for (const scripted::Message& m : scripted::recorder().asked) out << m.text;
    return out;
}

}  // namespace

class tst_ComputationOpeningOrder : public QObject {
    Q_OBJECT
private slots:
    void init() {
        computationtest::setUp();
        g().ServerDate = QDateTime(QDate(2014, 6, 30), QTime(10, 0));
    }
    void cleanup() {
        ui::setProgramStarter({});
        ui::screens().reset();
    }

    void screens_data() {
        QTest::addColumn<QString>("screen");
        QTest::newRow("all case rates, admission") << kInPatient;
        QTest::newRow("all case rates, visit") << kVisit;
        QTest::newRow("first schedule, admission") << kFirstInPatient;
        QTest::newRow("first schedule, visit") << kFirstVisit;
    }

    // The first activation runs once the screen is loaded, laid out and shown: its 45-day warning comes
    // over the shown screen, and No closes it at once, without the exit question and without a save.
    void aWarningAnsweredNoClosesTheShownScreen_data() { screens_data(); }
    void aWarningAnsweredNoClosesTheShownScreen() {
        QFETCH(QString, screen);
        const QString key = claimOf(screen);
        // 54 days of confinement this year
        const int year = QDate::currentDate().year();
        fixture::admission(QStringLiteral("9001"), QStringLiteral("H-1"), QDateTime(QDate(year, 1, 2), QTime(8, 0)),
                           QDateTime(QDate(year, 2, 25), QTime(8, 0)));
        ShowWatch watch;
        ui::screens().screen(screen)->installEventFilter(&watch);
        scripted::recorder().clear();
        for (int i = 0; i < 3; ++i) scripted::recorder().answers.enqueue(false);
        QVERIFY(!openAndDrive(screen, key, [](QWidget*) {}));
        QWidget* w = ui::screens().screen(screen);
        QCOMPARE(watch.shows, 1);
        QCOMPARE(watch.askedBeforeShow, 0);  // nothing asked before the screen showed
        QVERIFY(!w->isVisible());
        QCOMPARE(questions().size(), 1);
        QVERIFY2(questions().first().startsWith(QStringLiteral("Warning:Patient already consumed the maximum of 45 "
                                                               "days in a year for ")),
                 qPrintable(questions().first()));
        QVERIFY(questions().first().endsWith(QStringLiteral("\nDo you wish to continue?")));
        QCOMPARE(scripted::recorder().asked.first().title, QString("Warning"));
        QCOMPARE(scripted::recorder().asked.first().icon, ui::Icon::Information);
        QVERIFY(!questions().contains(kExitQuestion));
        QVERIFY(!w->property("SavedEntry").toBool());
        QCOMPARE(computationtest::rowsOf(QStringLiteral("Medicare.tbMedActual"), key), 0);
        w->removeEventFilter(&watch);
    }

    // The previous-confinement notices are asked again at every resize: a confinement in another hospital
    // recorded while the screen is open shows its notice at the next resize.
    void theNoticesAreAskedAgainAtEveryResize_data() { screens_data(); }
    void theNoticesAreAskedAgainAtEveryResize() {
        QFETCH(QString, screen);
        const QString key = claimOf(screen);
        bool before = true, after = false;
        QVERIFY(openAndDrive(screen, key, [&](QWidget* w) {
            before = child::of<QWidget>(w, "Picture2")->isVisible();
            fixture::insert(
                QStringLiteral("Medicare.tbPHICOtherHospital"),
                {{"MemberNumber", "190000000009"}, {"IDNum", key}, {"OrderNum", 1}, {"HospitalName", "ST. LUKE"}});
            resized(w);
            after = child::of<QWidget>(w, "Picture2")->isVisible();
        }));
        QVERIFY(!before);
        QVERIFY(after);
    }

    // "Calculator" starts the settings file's calculator minimized.
    void theCalculatorStartsMinimized_data() { screens_data(); }
    void theCalculatorStartsMinimized() {
        QFETCH(QString, screen);
        const QString key = claimOf(screen);
        QList<ui::ProgramWindow> started;
        ui::setProgramStarter([&started](const QString&, ui::ProgramWindow window) {
            started << window;
            return true;
        });
        QVERIFY(openAndDrive(screen, key, [](QWidget* w) { child::of<QPushButton>(w, "cmdCalc")->click(); }));
        QCOMPARE(started, QList<ui::ProgramWindow>{ui::ProgramWindow::Minimized});
    }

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

    // The visit's member case type: without a saved one nothing of the step happens (the claim's case
    // letter is not asked, option A stays); a saved one sets the case type and no operation size.
    void theVisitsMemberCaseType() {
        const QString key = claimOf(kVisit);
        fixture::insert(QStringLiteral("Medicare.tbMedPatientCase"), {{"IDNum", key}, {"CaseType", "I"}});
        bool ordinary = false;
        QVERIFY(openAndDrive(kVisit, key,
                             [&](QWidget* w) { ordinary = child::of<QRadioButton>(w, "optOrdinary")->isChecked(); }));
        QVERIFY(ordinary);
        // saved with case type C and the major operation size
        fixture::insert(QStringLiteral("Medicare.tbMedActual"),
                        {{"IDNum", key}, {"UserID", kUser}, {"CaseType", "C"}, {"OperationType", "3"}});
        bool catastrophic = false, major = true;
        QVERIFY(openAndDrive(kVisit, key, [&](QWidget* w) {
            catastrophic = child::of<QRadioButton>(w, "optCatastrophic")->isChecked();
            major = child::of<QRadioButton>(w, "optMajor")->isChecked();
        }));
        QVERIFY(catastrophic);
        QVERIFY(!major);
    }

    // The visit's panels for every client: the processing options, the HBPS button and frame with the
    // nurse's note of the fees, "Allocate Over Case" (WAM's too), no "&Package" box (XEB's and VULK's
    // neither) and no "&MD"; the amount labels read "0.00" until a case rate is priced; the doctors'
    // frame names "RVS:" and "RUV:".
    void theVisitsPanels_data() {
        QTest::addColumn<QString>("client");
        for (const char* client : {"TEST", "WAM", "XEB", "VULK"}) QTest::newRow(client) << QString::fromLatin1(client);
    }
    void theVisitsPanels() {
        QFETCH(QString, client);
        g().ClientName = client;
        const QString key = claimOf(kVisit);
        fixture::insert(QStringLiteral("Station.tbNurseDischargeNotice"), {{"IDNum", key}, {"MedicalFees", "PF 500"}});
        QVERIFY(openAndDrive(kVisit, key, [](QWidget* w) {
            QVERIFY(child::of<QGroupBox>(w, "Frame5")->isVisible());
            QVERIFY(child::of<QPushButton>(w, "cmdHBPS")->isVisible());
            QVERIFY(child::of<QGroupBox>(w, "Frame6")->isVisible());
            QCOMPARE(child::of<QLineEdit>(w, "txtHBPS")->text(), QString("PF 500"));
            QVERIFY(child::of<QPushButton>(w, "cmdAllocateOverCase")->isVisible());
            QVERIFY(!child::of<QPushButton>(w, "cmdSeniorAllocate")->isVisible());
            QVERIFY(!child::of<QCheckBox>(w, "chkPackage")->isVisible());
            QVERIFY(!child::of<QPushButton>(w, "cmdMD")->isVisible());
            for (const char* label : {"lblPackageAmount", "lblfirstPF", "lblSecondPF", "lblPF"})
                QCOMPARE(child::of<QLabel>(w, label)->text(), QString("0.00"));
            QStringList captions;
            for (QLabel* l : child::of<QGroupBox>(w, "Frame3")->findChildren<QLabel*>()) captions << l->text();
            QVERIFY(captions.contains(QStringLiteral("RVS:")));
            QVERIFY(captions.contains(QStringLiteral("RUV:")));
        }));
    }

    // The admission's doctors' frame: "RVS:" and "RUV:" beside the labels, and "&MD", after whose window
    // the activation runs again (its 45-day warning comes again).
    void theAdmissionsDoctorsFrame() {
        const QString key = claimOf(kInPatient);
        const int year = QDate::currentDate().year();
        fixture::admission(QStringLiteral("9001"), QStringLiteral("H-1"), QDateTime(QDate(year, 1, 2), QTime(8, 0)),
                           QDateTime(QDate(year, 2, 25), QTime(8, 0)));
        scripted::recorder().clear();
        int warnings = 0;
        QVERIFY(openAndDrive(kInPatient, key, [&](QWidget* w) {
            QStringList captions;
            for (QLabel* l : child::of<QGroupBox>(w, "Frame3")->findChildren<QLabel*>()) captions << l->text();
            QVERIFY(captions.contains(QStringLiteral("RVS:")));
            QVERIFY(captions.contains(QStringLiteral("RUV:")));
            QVERIFY(child::of<QPushButton>(w, "cmdMD")->isVisible());
            child::of<QPushButton>(w, "cmdMD")->click();
            for (const QString& q : questions()) warnings += q.startsWith(QStringLiteral("Warning:")) ? 1 : 0;
        }));
        QVERIFY(computationtest::opened(QStringLiteral("frmDoctorsFee")));
        QCOMPARE(warnings, 2);  // the first activation's and the one after "&MD"
    }
};

PHIC_TEST(tst_ComputationOpeningOrder)
#include "tst_ComputationOpeningOrder.moc"
