// The first schedule's out-patient screen on fixture visits: the opening's case options and commands
// by the charges, the saved case type and the cataract flag; the first schedule's limits (never the
// RUV's band) and the case type's question; the saved doctors; the save through the computation form,
// and a save that failed leaving the visit as it was (but its log line) with nothing printed.
#include "Child.h"
#include "ComputationTest.h"
#include "Connection.h"
#include "Fixture.h"
#include "Globals.h"
#include "GridEntry.h"
#include "ScreenHost.h"
#include "TestMain.h"
#include "frmMedComputationOP.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

using namespace computationtest;

namespace {

const QString kVisit = QStringLiteral("2009001B");

/// The visit of 01/10/2009 with its saved computation (insurer's shares 111, 22 and 3, the case letter
/// and the cataract flag) where given.
void visitOf(bool billed, const QString& savedCase, bool cataract) {
    fixture::visit(kVisit, QStringLiteral("H-1"), QDateTime(QDate(2009, 1, 10), QTime(9, 0)));
    fixture::insert(QStringLiteral("Medicare.tbMedPatient"), {{"IDNum", kVisit}, {"HospNum", "H-1"}});
    const char* revenues[] = {"DR", "LB", "OR"};
    const int amounts[] = {300, 200, 100};
    for (int i = 0; billed && i < 3; ++i)
        fixture::insert(QStringLiteral("Billing.tbBillOPDailyOut"), {{"IDNum", kVisit},
                                                                     {"RevenueID", QLatin1String(revenues[i])},
                                                                     {"ItemID", "I1"},
                                                                     {"RefNum", "R1"},
                                                                     {"Amount", amounts[i]},
                                                                     {"Quantity", 1}});
    if (!savedCase.isEmpty() || cataract)
        fixture::insert(QStringLiteral("Medicare.tbMedActual"), {{"IDNum", kVisit},
                                                                 {"UserID", kUser},
                                                                 {"CaseType", savedCase},
                                                                 {"isCataract", cataract ? 1 : 0},
                                                                 {"MedDrug", 111},
                                                                 {"MedOthers", 22},
                                                                 {"MedOR", 3}});
}

frmMedComputationOP* openVisit() {
    auto* w = openScreen<frmMedComputationOP>(QStringLiteral("frmMedComputationOP"), kVisit);
    w->show();
    return w;
}

int count(const QString& table) {
    return db::shared()
        .query(QStringLiteral("SELECT COUNT(*) AS n FROM %1 WHERE IDNum = ?").arg(table), {kVisit})
        .integer(QStringLiteral("n"));
}

QString stored(const QString& column) {
    const db::Recordset rs = db::shared().query(
        QStringLiteral("SELECT %1 AS v FROM Medicare.tbMedActual WHERE IDNum = ?").arg(column), {kVisit});
    return rs.isEmpty() ? QStringLiteral("no row") : rs.text(QStringLiteral("v")).trimmed();
}

bool printed() {
    for (const auto& r : ui::screens().requests())
        if (r.name == QLatin1String("frmView")) return true;
    return false;
}

}  // namespace

class tst_ComputationFirstOP : public QObject {
    Q_OBJECT
private slots:
    void init() {
        setUp();
        g().ServerDate = QDateTime(QDate(2009, 1, 20), QTime(10, 0));
        for (auto [letter, drugs, others] : {std::tuple{"O", 250, 100}, {"I", 280, 150}})
            fixture::insert(
                QStringLiteral("Medicare.tbMedRates"),
                {{"Type", "1"}, {"Category", letter}, {"RoomAndBoard", 0}, {"Drugs", drugs}, {"Others", others}});
        fixture::insert(QStringLiteral("Medicare.tbMedRates"),
                        {{"Type", "1"}, {"Category", "D"}, {"RoomAndBoard", 0}, {"Drugs", 900}, {"Others", 50}});
        for (int item = 1; item <= 4; ++item)
            fixture::insert(QStringLiteral("Medicare.tbMedORFixedRates"),
                            {{"Type", "1"}, {"CaseType", "O"}, {"Item", item}, {"Amount", 70 + 10 * item}});
        // an RUV band that the visit never reads
        fixture::insert(QStringLiteral("Medicare.tbMedORRates"),
                        {{"Type", "1"}, {"FromRUV", 0}, {"ToRUV", 30}, {"RUVRate", 5}});
    }

    // The opening: the case options it selects, Slashing and Save, and a TOTAL row that sums the rows.
    void opening_data() {
        QTest::addColumn<bool>("billed");
        QTest::addColumn<QString>("savedCase");
        QTest::addColumn<bool>("cataract");
        QTest::addColumn<QString>("client");
        QTest::addColumn<QString>("checked");  // the case options checked, A to D
        QTest::addColumn<bool>("slashing");
        QTest::addColumn<bool>("save");
        QTest::addColumn<QStringList>("medicare");  // rows 1 to 3 and the TOTAL
        QTest::addColumn<QString>("patientTotal");
        QTest::newRow("charges loaded, no saved case: no option, Slashing waits")
            << true << "" << false << "TEST"
            << "" << false << false << QStringList{"", "", "", "0.00"} << "600.00";
        QTest::newRow("charges not loaded: case A")
            << false << "" << false << "TEST"
            << "A" << true << false << QStringList{"", "", "", "0.00"} << "0.00";
        QTest::newRow("charges not loaded, XEB: no option")
            << false << "" << false << "XEB"
            << "" << false << false << QStringList{"", "", "", "0.00"} << "0.00";
        QTest::newRow("saved D: D alone, the saved shares and their TOTAL")
            << true << "D" << false << "TEST"
            << "D" << true << false << QStringList{"111.00", "22.00", "3.00", "136.00"} << "464.00";
        QTest::newRow("saved D, charges not loaded: D after the default A")
            << false << "D" << false << "TEST"
            << "D" << true << false << QStringList{"111.00", "22.00", "3.00", "136.00"} << "-136.00";
        QTest::newRow("saved cataract: Save without slashing rows, Slashing off")
            << true << "I" << true << "TEST"
            << "B" << false << true << QStringList{"111.00", "22.00", "3.00", "136.00"} << "464.00";
    }
    void opening() {
        QFETCH(bool, billed);
        QFETCH(QString, savedCase);
        QFETCH(bool, cataract);
        QFETCH(QString, client);
        QFETCH(QString, checked);
        QFETCH(bool, slashing);
        QFETCH(bool, save);
        QFETCH(QStringList, medicare);
        QFETCH(QString, patientTotal);
        g().ClientName = client;
        g().isAllowSlashing = true;
        g().SlashingForm = QStringLiteral("1");
        visitOf(billed, savedCase, cataract);
        frmMedComputationOP* w = openVisit();
        QCOMPARE(w->windowTitle(), QString("Automatic Computation (Out-Patient)"));
        QString options;
        const char* captions[] = {"A", "B", "C", "D"};
        QRadioButton* caseOptions[] = {
            child::of<QRadioButton>(w, "optOrdinary"), child::of<QRadioButton>(w, "optIntensive"),
            child::of<QRadioButton>(w, "optCatastrophic"), child::of<QRadioButton>(w, "optD")};
        for (int i = 0; i < 4; ++i)
            if (caseOptions[i]->isChecked()) options += QLatin1String(captions[i]);
        QCOMPARE(options, checked);
        QCOMPARE(child::of<QPushButton>(w, "cmdSlashing")->isEnabled(), slashing);
        QCOMPARE(child::of<QPushButton>(w, "cmdSave")->isEnabled(), save);
        QCOMPARE(child::of<QPushButton>(w, "cmdPrint34")->isEnabled(), save);
        QCOMPARE(child::of<QRadioButton>(w, "optCataract", 0)->isChecked(), cataract);
        QCOMPARE(column(child::of<GridEntry>(w, "geCompute"), 2), medicare);
        QCOMPARE(child::of<GridEntry>(w, "geCompute")->CellText(4, 3), patientTotal);
        QVERIFY(child::of<QCheckBox>(w, "chkMaximize")->isVisible());
        w->hide();
    }

    // ZUH's visit opens as every client's: no manual allocation on this schedule. Without slashing
    // Save and Part 3 and 4 are enabled and the grid shows the saved computation; the save stores the
    // cataract answer as it stands ("No").
    void zuhOpensAsEveryClient() {
        g().ClientName = QStringLiteral("ZUH");
        g().isAllowSlashing = false;
        visitOf(true, QStringLiteral("O"), false);
        frmMedComputationOP* w = openVisit();
        QVERIFY(child::of<QPushButton>(w, "cmdSave")->isEnabled());
        QVERIFY(child::of<QPushButton>(w, "cmdPrint34")->isEnabled());
        QVERIFY(!child::of<QPushButton>(w, "cmdManual")->isVisibleTo(w));
        QCOMPARE(column(child::of<GridEntry>(w, "geCompute"), 2), (QStringList{"111.00", "22.00", "3.00", "136.00"}));
        QVERIFY(child::of<QRadioButton>(w, "optCataract", 1)->isChecked());
        child::of<QPushButton>(w, "cmdSave")->click();
        QVERIFY(w->SavedEntry());
        QCOMPARE(stored(QStringLiteral("isCataract")), QString("0"));
        QCOMPARE(stored(QStringLiteral("CaseType")), QString("O"));
    }

    // The first schedule's limits (O.R. the fixed amount of the case number, whatever the RUV); the case
    // type's answer refreshes the Patient cells of a computation and nothing more: the saved patient
    // shares stay as saved and the TOTAL row as it stood. A Yes is not remembered. Three saved doctors
    // fill four rows; the other hospital's notice makes the window taller.
    void limitsTotalsDoctorsAndNotice() {
        visitOf(true, QStringLiteral("O"), false);
        fixture::insert(QStringLiteral("Medicare.tbPHICOtherHospital"),
                        {{"MemberNumber", "M-1"}, {"IDNum", kVisit}, {"HospitalName", "OTHER"}, {"OrderNum", 1}});
        for (const char* doctor : {"D1", "D2", "D3"})
            fixture::insert(QStringLiteral("Medicare.tbMedActualDoctor"),
                            {{"IDNum", kVisit}, {"DoctorID", doctor}, {"ActualPF", 100}, {"MedicarePF", 50}});
        frmMedComputationOP* w = openVisit();
        auto* grid = child::of<GridEntry>(w, "geCompute");
        QCOMPARE(child::of<GridEntry>(w, "geDoctor")->RowCount(), 4);
        QCOMPARE(w->visitLayout().height, 9100);
        QVERIFY(child::of<QWidget>(w, "Picture2")->isVisibleTo(w) &&
                !child::of<QWidget>(w, "Picture1")->isVisibleTo(w));
        child::of<QLabel>(w, "lblRUV")->setText(QStringLiteral(" 20"));
        child::of<QRadioButton>(w, "optIntensive")->click();  // the saved shares once unasked, then A's saved ones
        child::of<QRadioButton>(w, "optOrdinary")->click();
        QCOMPARE(column(grid, 2), (QStringList{"111.00", "22.00", "3.00", "136.00"}));
        QCOMPARE(column(grid, 3), (QStringList{"0.00", "0.00", "0.00", "464.00"}));
        scripted::recorder().clear();
        scripted::recorder().answers.enqueue(true);
        child::of<QRadioButton>(w, "optIntensive")->click();  // asked, Yes: computed under B
        QCOMPARE(scripted::recorder().asked.size(), 1);
        QCOMPARE(scripted::recorder().asked.last().text, QString("Do you want to compute under Intensive Case"));
        QCOMPARE(scripted::recorder().asked.last().title, QString("REMARKS"));
        QCOMPARE(column(grid, 2), (QStringList{"280.00", "150.00", "90.00", "136.00"}));
        QCOMPARE(column(grid, 3), (QStringList{"20.00", "50.00", "10.00", "464.00"}));
        // B chosen again after A asks again
        child::of<QRadioButton>(w, "optOrdinary")->click();
        QCOMPARE(scripted::recorder().asked.size(), 1);
        scripted::recorder().answers.enqueue(false);
        child::of<QRadioButton>(w, "optIntensive")->click();
        QCOMPARE(scripted::recorder().asked.size(), 2);
        w->hide();
    }

    // The visit's four patient captions (no age), the grids' scroll settings, and the doctor's
    // specialization code shown bare at every change of the current cell.
    void captionsGridsAndSpecialization() {
        visitOf(true, QString(), false);
        fixture::doctor(QStringLiteral("D1"), QStringLiteral("SANTOS, MARIA"));
        db::shared().execute(QStringLiteral("UPDATE Build_File.tbcoDoctor SET PMCC = 'IM' WHERE DoctorID = 'D1'"));
        frmMedComputationOP* w = openVisit();
        QStringList captions;
        for (int i = 0; i < 6; ++i)
            if (child::of<QLabel>(w, "lblPatCaption", i)->isVisibleTo(w))
                captions << child::of<QLabel>(w, "lblPatCaption", i)->text();
        QCOMPARE(captions, (QStringList{"Name", "Registered", "Adm. #", "Account #"}));
        // the cataract options in their frame "Cataract ", no package frame
        QCOMPARE(child::of<QRadioButton>(w, "optCataract", 0)->parentWidget(), child::of<QGroupBox>(w, "fraCataract"));
        QVERIFY(child::of<QGroupBox>(w, "fraCataract")->isVisibleTo(w));
        QCOMPARE(child::of<QGroupBox>(w, "fraCataract")->title(), QString("Cataract "));
        QVERIFY(!child::of<QGroupBox>(w, "fraCompute3")->isVisibleTo(w));
        QCOMPARE(child::of<GridEntry>(w, "geCompute")->ScrollBarMode(), 0);
        auto* doctors = child::of<GridEntry>(w, "geDoctor");
        QCOMPARE(doctors->ScrollBarMode(), 2);
        doctors->setCellText(1, 0, QStringLiteral("D1"));
        doctors->setCurrentColumn(1);
        QVERIFY(!child::of<QWidget>(w, "fraDocSpec")->isVisible());
        doctors->setCurrentColumn(0);
        QVERIFY(child::of<QWidget>(w, "fraDocSpec")->isVisible());
        QCOMPARE(child::of<QLabel>(w, "lblDocSpec")->text(), QString("IM"));
        w->hide();
    }

    // From 2009/04/01 the RVS is picked in frmRVS: the label shows the picked code trimmed, after a blank.
    void rvsPickedFromTheScaleIsTrimmed() {
        const QString visit = QStringLiteral("2009040B");
        fixture::visit(visit, QStringLiteral("H-1"), QDateTime(QDate(2009, 4, 2), QTime(9, 0)));
        fixture::insert(QStringLiteral("Medicare.tbMedPatient"), {{"IDNum", visit}, {"HospNum", "H-1"}});
        ui::screens().registerScreen(QStringLiteral("frmRVS"), [] {
            auto* scale = new QWidget;
            scale->setObjectName(QStringLiteral("frmRVS"));
            return scale;
        });
        ui::screens().script(QStringLiteral("frmRVS"), [](QWidget* scale) {
            scale->setProperty("RVSCode", QStringLiteral(" 47600 "));
            scale->setProperty("RVSPoints", 5.0);
        });
        auto* w = openScreen<frmMedComputationOP>(QStringLiteral("frmMedComputationOP"), visit);
        w->show();
        child::of<QPushButton>(w, "cmdRUV")->click();
        ui::screens().unscript(QStringLiteral("frmRVS"));
        ui::screens().unregisterScreen(QStringLiteral("frmRVS"));
        QCOMPARE(child::of<QLabel>(w, "lblRVS")->text(), QString(" 47600"));
        QCOMPARE(child::of<QLabel>(w, "lblRUV")->text(), QString(" 5"));
        w->hide();
    }

    // The save: the claims library's computation, the flags with the cataract, flag F; then a save
    // that fails half-way leaves the visit as it was, and Part 3 and 4 prints nothing after it; an amount
    // that does not read stops the save before anything is written.
    void saveAndAFailedSave() {
        g().isAllowLateSubmission = true;
        visitOf(true, QString(), false);
        frmMedComputationOP* w = openVisit();
        child::of<QRadioButton>(w, "optOrdinary")->click();
        child::of<QRadioButton>(w, "optCataract", 0)->click();
        QVERIFY(child::of<QPushButton>(w, "cmdSave")->isEnabled() &&
                !child::of<QPushButton>(w, "cmdSlashing")->isEnabled());
        child::of<QRadioButton>(w, "optPTB", 0)->click();
        db::shared().execute(QStringLiteral("ALTER TABLE Medicare.tbMedActualDoctor RENAME TO tbMedActualDoctorAway"));
        child::of<QPushButton>(w, "cmdPrint34")->click();
        db::shared().execute(QStringLiteral("ALTER TABLE Medicare.tbMedActualDoctorAway RENAME TO tbMedActualDoctor"));
        QVERIFY(!w->SavedEntry());
        QVERIFY(!printed());
        QCOMPARE(count(QStringLiteral("Medicare.tbMedActual")), 0);
        QCOMPARE(count(QStringLiteral("Medicare.tbMedComputedLog")), 1);  // the log line of the attempt stays
        // an amount that does not read: nothing saved
        const QString drugs = child::of<GridEntry>(w, "geCompute")->CellText(1, 2);
        child::of<GridEntry>(w, "geCompute")->setCellText(1, 2, QStringLiteral("25O.00"));
        child::of<QPushButton>(w, "cmdSave")->click();
        QVERIFY(!w->SavedEntry());
        QCOMPARE(scripted::recorder().shown.last().text,
                 QString("The amount in Drugs, Medicare is not a number. Nothing was saved."));
        QCOMPARE(count(QStringLiteral("Medicare.tbMedActual")), 0);
        child::of<GridEntry>(w, "geCompute")->setCellText(1, 2, drugs);
        child::of<QPushButton>(w, "cmdSave")->click();
        QVERIFY(w->SavedEntry());
        QCOMPARE(stored(QStringLiteral("MedDrug")).toDouble(), 250.0);
        QCOMPARE(stored(QStringLiteral("isPTB")), QString("N"));
        QCOMPARE(stored(QStringLiteral("isCataract")), QString("1"));
        QCOMPARE(stored(QStringLiteral("FilingCode")), QString("2"));
        QCOMPARE(stored(QStringLiteral("CaseType")), QString("O"));
        QCOMPARE(stored(QStringLiteral("PatientType")), QString("2"));
        // reopened: the saved answer kept for the claim-form printing
        g().HospitalClaimAnswer = QStringLiteral("Y");
        openVisit()->hide();
        QCOMPARE(g().HospitalClaimAnswer, QString("N"));
    }

    // The visit's keys: Esc alone is the screen's; F1 to F4 run no command, on the window or in the
    // computation grid (the dated visit's Part 3 and 4, Save, Close and Slashing keys are not this one's).
    void noFunctionKeys() {
        visitOf(true, QString(), false);
        frmMedComputationOP* w = openVisit();
        int runs = 0;
        for (const char* name : {"cmdPrint34", "cmdSave", "cmdCancel", "cmdSlashing"}) {
            auto* b = child::of<QPushButton>(w, name);
            b->setEnabled(true);
            connect(b, &QPushButton::clicked, w, [&runs] { ++runs; });
        }
        for (QWidget* target :
             {static_cast<QWidget*>(w), static_cast<QWidget*>(child::of<GridEntry>(w, "geCompute")->view())})
            for (Qt::Key key : {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4}) QTest::keyClick(target, key);
        QCOMPARE(runs, 0);
        QVERIFY(!w->SavedEntry());
        QCOMPARE(count(QStringLiteral("Medicare.tbMedComputedLog")), 0);
        QVERIFY(w->isVisible());
        w->hide();
    }
};

PHIC_TEST(tst_ComputationFirstOP)
#include "tst_ComputationFirstOP.moc"
