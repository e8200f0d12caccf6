// The all-case-rates screens' rules as the clerk meets them through the screen host: a fresh
// computation's multipliers, the computation log of a saved row nobody owns (on every computation
// screen), the RVS label a claim the hospital does not claim sends, the compensable spread of the manual
// allocation (the admission's and the visit's passes), the visit's compensable check and recompute, a
// second case rate's pick and the visit's Part III and IV.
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

/// A compensable item of the claim's slashing work rows.
void compensable(const QString& key, const QString& code, double amount) {
    fixture::insert(QStringLiteral("Medicare.Medic_DumpCompensable"), {{"IDNum", key},
                                                                       {"UserID", kUser},
                                                                       {"Code", code},
                                                                       {"RevenueID", "DR"},
                                                                       {"RefNum", "R-" + code},
                                                                       {"LocationID", "L1"},
                                                                       {"Description", "ITEM " + code},
                                                                       {"Quantity", 1},
                                                                       {"Amount", amount},
                                                                       {"Position", "2"},
                                                                       {"isCompensable", 0}});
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
        computationtest::caseRate(QStringLiteral("A09"), QStringLiteral("8"), QStringLiteral("DIARRHEA"), 6000, 1500,
                                  30);
        ui::screens().script(QStringLiteral("frmManualComputation"), [](QWidget*) {});
    }
    void cleanup() {
        ui::screens().reset();
        ui::screens().unregisterScreen(QStringLiteral("frmView"));
    }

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

    // The manual allocation spreads the compensable total over the categories. The admission prices a
    // share above its charge again at once and keeps the share it first had in the pass's total, so
    // the passes go on until every row is priced within its charge at one precision: 2,690.00 over
    // drugs 450, others 1,750 and O.R. 500 (room and board apart) ends at precision 4. The visit's passes
    // are the distribution's: 3,210.00 over 1,650, 350 and 1,300 (353.10 above 350 raises the precision
    // for the rows after it) ends at precision 4 as well. No share stays above its actual.
    void theManualAllocationsSpread_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("bill");
        QTest::addColumn<double>("compensable");
        QTest::addColumn<QStringList>("philHealth");
        QTest::newRow("admission") << kInPatient << "4401" << QStringList{"100.00", "450.00", "1750.00", "500.00"}
                                   << 2690.0 << QStringList{"0.00", "448.42", "1743.39", "498.19", "2690.00"};
        QTest::newRow("visit") << kVisit << "4401B" << QStringList{"1650.00", "350.00", "1300.00"} << 3210.0
                               << QStringList{"1605.00", "340.58", "1264.42", "3210.00"};
        // the visit's passes end with 102.00 above the O.R.'s 100.00: no share stays above its actual
        QTest::newRow("visit, a share above its actual")
            << kVisit << "4402B" << QStringList{"300.00", "200.00", "100.00"} << 600.0
            << QStringList{"300.00", "200.00", "100.00", "600.00"};
    }
    void theManualAllocationsSpread() {
        QFETCH(QString, screen);
        QFETCH(QString, key);
        QFETCH(QStringList, bill);
        QFETCH(double, compensable);
        QFETCH(QStringList, philHealth);
        g().ClientName = QStringLiteral("ZUH");
        if (screen == kVisit)
            computationtest::visitWithBill(key, QDateTime(QDate(2014, 3, 10), QTime(9, 0)), bill);
        else
            admission(key, bill);
        ::compensable(key, QStringLiteral("I1"), compensable);
        QStringList shares, actual;
        openAndDrive(screen, key, [&](frmMedComputationACR* w) {
            pick(w, 0, QStringLiteral("8"), QStringLiteral("A09"), QStringLiteral("DIARRHEA"), 1500, 1);
            child::of<QPushButton>(w, "cmdManual")->click();
            shares = column(child::of<GridEntry>(w, "geCompute"), 2);
            actual = column(child::of<GridEntry>(w, "geCompute"), 4);
        });
        QCOMPARE(shares, philHealth);
        QCOMPARE(actual.mid(screen == kVisit ? 0 : 1, 3), philHealth.mid(screen == kVisit ? 0 : 1, 3));
    }

    // The visit without actual charges: the spread keeps the insurer's shares and copies them into the
    // Actual column.
    void theVisitsSpreadOverNoCharges() {
        g().ClientName = QStringLiteral("ZUH");
        fixture::visit(QStringLiteral("4402B"), QStringLiteral("H-1"), QDateTime(QDate(2014, 3, 10), QTime(9, 0)));
        fixture::insert(QStringLiteral("Medicare.tbMedPatient"), {{"IDNum", "4402B"}, {"HospNum", "H-1"}});
        ::compensable(QStringLiteral("4402B"), QStringLiteral("I1"), 100);
        QStringList shares, actual;
        openAndDrive(kVisit, QStringLiteral("4402B"), [&](frmMedComputationACR* w) {
            pick(w, 0, QStringLiteral("8"), QStringLiteral("A09"), QStringLiteral("DIARRHEA"), 1500, 1);
            child::of<GridEntry>(w, "geCompute")->setCellText(1, 2, QStringLiteral("50.00"));
            child::of<QPushButton>(w, "cmdManual")->click();
            shares = column(child::of<GridEntry>(w, "geCompute"), 2);
            actual = column(child::of<GridEntry>(w, "geCompute"), 4);
        });
        QCOMPARE(shares.mid(0, 3), (QStringList{"50.00", "0.00", "0.00"}));
        QCOMPARE(actual.mid(0, 3), (QStringList{"50.00", "0.00", "0.00"}));
    }

    // The visit's compensable check reads the slashing work rows only: a package claim's statement rows
    // do not enable Distribute.
    void theVisitsCompensableCheckReadsTheWorkRows() {
        g().isAllowSlashing = true;
        g().SlashingForm = QStringLiteral("2");
        computationtest::visitWithBill(QStringLiteral("4501B"), QDateTime(QDate(2014, 3, 10), QTime(9, 0)));
        fixture::insert(QStringLiteral("Medicare.tbMedActual"),
                        {{"IDNum", "4501B"}, {"UserID", kUser}, {"PackageID", "8"}, {"CaseType", "O"}});
        fixture::insert(QStringLiteral("Medicare.tbMedSOA"), {{"IDNum", "4501B"},
                                                              {"RevenueID", "DR"},
                                                              {"ItemID", "I1"},
                                                              {"LocationID", "L1"},
                                                              {"PHICAmount", 99},
                                                              {"UserID", kUser}});
        bool distribute = true;
        openAndDrive(kVisit, QStringLiteral("4501B"), [&](frmMedComputationACR* w) {
            distribute = child::of<QPushButton>(w, "cmdDistribute")->isEnabled();
        });
        QVERIFY(!distribute);
    }

    // Distribute opens at loading only with a case type chosen and the compensable items there: XEB
    // chooses no case type of its own, so a visit without a member case type keeps it closed.
    void distributeOpensWithACaseTypeChosen_data() {
        QTest::addColumn<QString>("client");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("case type A chosen") << "PEL" << true;
        QTest::newRow("XEB: no case type") << "XEB" << false;
    }
    void distributeOpensWithACaseTypeChosen() {
        QFETCH(QString, client);
        QFETCH(bool, enabled);
        g().ClientName = client;
        g().isAllowSlashing = true;
        g().SlashingForm = QStringLiteral("2");
        computationtest::visitWithBill(QStringLiteral("4502B"), QDateTime(QDate(2014, 3, 10), QTime(9, 0)));
        ::compensable(QStringLiteral("4502B"), QStringLiteral("I1"), 100);
        bool distribute = !enabled, chosen = enabled;
        openAndDrive(kVisit, QStringLiteral("4502B"), [&](frmMedComputationACR* w) {
            distribute = child::of<QPushButton>(w, "cmdDistribute")->isEnabled();
            chosen = false;
            for (const char* o : {"optOrdinary", "optIntensive", "optCatastrophic", "optD"})
                chosen = chosen || child::of<QRadioButton>(w, o)->isChecked();
        });
        QCOMPARE(chosen, enabled);
        QCOMPARE(distribute, enabled);
    }

    // With a first case rate chosen, every recompute of the visit copies the current row's insurer's
    // share into its Actual, also the one that leaving the grid runs.
    void theVisitsRecomputeCopiesTheCurrentRow() {
        computationtest::visitWithBill(QStringLiteral("4601B"), QDateTime(QDate(2014, 3, 10), QTime(9, 0)));
        QStringList actual;
        openAndDrive(kVisit, QStringLiteral("4601B"), [&](frmMedComputationACR* w) {
            pick(w, 0, QStringLiteral("8"), QStringLiteral("A09"), QStringLiteral("DIARRHEA"), 1500, 1);
            auto* grid = child::of<GridEntry>(w, "geCompute");
            grid->setCurrentRow(2);
            grid->setCellText(2, 2, QStringLiteral("150.00"));
            bool cancel = false;
            emit grid->Validate(cancel);
            actual = column(grid, 4);
        });
        QCOMPARE(actual.at(1), QString("150.00"));
        QCOMPARE(actual.at(3), QString("550.00"));  // 300.00 + 150.00 + 100.00
    }

    // A second case rate's pick: the admission of ZUH disables Save and Part 3 and 4 again; the visit
    // sets its commands at a first case rate's pick only.
    void aSecondCaseRatesPick_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("admission") << kInPatient << "4701" << false;
        QTest::newRow("visit") << kVisit << "4701B" << true;
    }
    void aSecondCaseRatesPick() {
        QFETCH(QString, screen);
        QFETCH(QString, key);
        QFETCH(bool, enabled);
        g().ClientName = QStringLiteral("ZUH");
        if (screen == kVisit)
            computationtest::visitWithBill(key, QDateTime(QDate(2014, 3, 10), QTime(9, 0)));
        else
            admission(key, {"400.00", "300.00", "200.00", "100.00"});
        ::compensable(key, QStringLiteral("I1"), 100);
        bool save = !enabled, print = !enabled;
        openAndDrive(screen, key, [&](frmMedComputationACR* w) {
            pick(w, 0, QStringLiteral("8"), QStringLiteral("A09"), QStringLiteral("DIARRHEA"), 1500, 1);
            child::of<QPushButton>(w, "cmdManual")->click();  // enables Save and Part 3 and 4
            QVERIFY(child::of<QPushButton>(w, "cmdSave")->isEnabled());
            pick(w, 1, QStringLiteral("7"), QStringLiteral("A91"), QStringLiteral("DENGUE FEVER"), 4000, 1);
            save = child::of<QPushButton>(w, "cmdSave")->isEnabled();
            print = child::of<QPushButton>(w, "cmdPrint34")->isEnabled();
        });
        QCOMPARE(save, enabled);
        QCOMPARE(print, enabled);
    }

    // The visit's Part 3 and 4 shows "Generating Report" while the viewer is open, and clears it after.
    void theVisitsPartsThreeAndFourTellTheReport() {
        computationtest::visitWithBill(QStringLiteral("4801B"), QDateTime(QDate(2014, 3, 10), QTime(9, 0)));
        // the viewer, as this suite meets it
        ui::screens().registerScreen(QStringLiteral("frmView"), [] {
            auto* viewer = new ui::Screen;
            viewer->setObjectName(QStringLiteral("frmView"));
            return viewer;
        });
        QString whileShown = QStringLiteral("-");
        ui::screens().script(QStringLiteral("frmView"), [&whileShown](QWidget*) { whileShown = ui::statusText(); });
        QString after = QStringLiteral("-");
        openAndDrive(kVisit, QStringLiteral("4801B"), [&](frmMedComputationACR* w) {
            pick(w, 0, QStringLiteral("8"), QStringLiteral("A09"), QStringLiteral("DIARRHEA"), 1500, 1);
            child::of<QPushButton>(w, "cmdPrint34")->click();
            after = ui::statusText();
        });
        QCOMPARE(whileShown, QString("Generating Report"));
        QCOMPARE(after, QString());
    }
};

PHIC_TEST(tst_ComputationACRRules)
#include "tst_ComputationACRRules.moc"
