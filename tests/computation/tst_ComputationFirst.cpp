// The first schedule's in-patient computation screen on fixture claims: the opening's limits and
// commands, the RVS lists by admission date, and the save through the computation form (one
// transaction: read back, refused, stopped by an amount that does not read, failed at its last
// statement, refused for a stale stamp), with the prints that follow a save.
#include "Child.h"
#include "Components.h"
#include "ComputationTest.h"
#include "Connection.h"
#include "Fit.h"
#include "Formats.h"
#include "GridEntry.h"
#include "Programs.h"
#include "TestMain.h"
#include "UpDown.h"
#include "frmMedComputation.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace computationtest;

namespace {

const QString kClaim = QStringLiteral("2009001");

frmMedComputation* openFirst(const QString& key) {
    return openScreen<frmMedComputation>(QStringLiteral("frmMedComputation"), key);
}

QStringList column(frmMedComputation* w, int col) {
    QStringList out;
    for (int r = 1; r <= 5; ++r) out << child::of<GridEntry>(w, "geCompute")->CellText(r, col);
    return out;
}

int count(const QString& table) {
    return db::shared()
        .query(QStringLiteral("SELECT COUNT(*) AS n FROM %1 WHERE IDNum = ?").arg(table), {kClaim})
        .integer(QStringLiteral("n"));
}

QString stored(const QString& table, const QString& column) {
    const db::Recordset rs =
        db::shared().query(QStringLiteral("SELECT %1 AS v FROM %2 WHERE IDNum = ?").arg(column, table), {kClaim});
    return rs.isEmpty() ? QStringLiteral("no row") : rs.text(QStringLiteral("v")).trimmed();
}

/// The messages shown, without the exit question of the scripted host's closing.
QStringList shown() {
    QStringList out;
    for (const scripted::Message& m : scripted::recorder().shown) out << m.text;
    return out;
}

/// The claim's computation saved earlier under case type "I": insurer 100, 200, 300, 0.
void savedUnderIntensive() {
    ClaimLibrary().ClaimComputation().SavedComputation().SaveComputation(
        kClaim, QStringLiteral("H-1"), Money::fromText("9000"), Money::fromText("8000"), Money::fromText("6000"),
        Money::fromText("5000"), Money::fromText("100"), Money::fromText("200"), Money::fromText("300"), Money(),
        Money::fromText("8900"), Money::fromText("7800"), Money::fromText("5700"), Money::fromText("5000"), kUser, 1, 1,
        0, QString());
    db::shared().execute(QStringLiteral("UPDATE Medicare.tbMedActual SET CaseType = 'I' WHERE IDNum = ?"), {kClaim});
}

/// A report, the distribution or a slashing screen was asked for.
bool printedOrSlashed() {
    for (const ui::ScreenRequest& r : ui::screens().requests())
        if (r.name == QLatin1String("frmView") || r.name == QLatin1String("frmPHICAmountNew") ||
            r.name.contains(QLatin1String("Slashing")))
            return true;
    return false;
}

/// The questions asked, but the exit question of the scripted host's closing.
QStringList asked() {
    QStringList out;
    for (const scripted::Message& m : scripted::recorder().asked)
        if (m.text != QLatin1String("Are you sure to exit this window?")) out << m.text;
    return out;
}

}  // namespace

class tst_ComputationFirst : public QObject {
    Q_OBJECT
private slots:
    void init() {
        setUp();
        fixture::admission(kClaim, QStringLiteral("H-1"), QDateTime(QDate(2009, 1, 10), QTime(8, 0)),
                           QDateTime(QDate(2009, 1, 15), QTime(10, 0)));
        charges(kClaim, {"9000", "8000", "6000", "5000"});
        for (auto [letter, room, drugs, others] :
             {std::tuple{"O", 300, 2700, 1800}, {"I", 300, 5400, 3600}, {"C", 300, 14000, 14000}})
            fixture::insert(
                QStringLiteral("Medicare.tbMedRates"),
                {{"Type", "1"}, {"Category", letter}, {"RoomAndBoard", room}, {"Drugs", drugs}, {"Others", others}});
        fixture::insert(QStringLiteral("Medicare.tbMedORFixedRates"),
                        {{"Type", "1"}, {"CaseType", "O"}, {"Item", 1}, {"Amount", 1000}});
        fixture::insert(QStringLiteral("Medicare.tbMedORFixedRates"),
                        {{"Type", "1"}, {"CaseType", "I"}, {"Item", 2}, {"Amount", 1500}});
        fixture::insert(QStringLiteral("Medicare.tbMedPatient"), {{"IDNum", kClaim}, {"HospNum", "H-1"}});
    }

    void openingComputesTheFirstScheduleLimits() {
        frmMedComputation* w = openFirst(kClaim);
        QCOMPARE(w->objectName(), QString("frmMedComputation"));
        QCOMPARE(w->windowTitle(), QString("Automatic Computation (In-Patient)"));
        QCOMPARE(child::of<QLineEdit>(w, "txtDays")->text(), QString("5"));
        QVERIFY(child::of<QRadioButton>(w, "optOrdinary")->isChecked());
        QCOMPARE(column(w, 2), (QStringList{"1500.00", "2700.00", "1800.00", "1000.00", "7000.00"}));
        QCOMPARE(column(w, 3), (QStringList{"7500.00", "5300.00", "4200.00", "4000.00", "21000.00"}));
        // another case type: its rates and O.R. item
        child::of<QRadioButton>(w, "optIntensive")->click();
        QCOMPARE(column(w, 2).mid(0, 4), (QStringList{"1500.00", "5400.00", "3600.00", "1500.00"}));
        // an overtyped share stays as typed when the grid is left; only the Patient column follows
        child::of<GridEntry>(w, "geCompute")->setCellText(2, 2, QStringLiteral("9999.00"));
        bool cancel = false;
        emit child::of<GridEntry>(w, "geCompute")->Validate(cancel);
        w->RecomputeGrid();
        QCOMPARE(child::of<GridEntry>(w, "geCompute")->CellText(2, 2), QString("9999.00"));
        QCOMPARE(child::of<GridEntry>(w, "geCompute")->CellText(2, 3), QString("-1999.00"));
        // the first schedule's controls: no cataract, manual allocation or recompute; no cardiologist
        QVERIFY(!w->findChild<QGroupBox*>(QStringLiteral("fraCompute3"))->isVisibleTo(w));
        QVERIFY(!child::of<QPushButton>(w, "cmdRecompute")->isVisibleTo(w));
        QVERIFY(!child::of<QGroupBox>(w, "fraOperation")->isVisibleTo(w));
        QCOMPARE(child::of<QCheckBox>(w, "chkRecompute")->text(), QString("&Refresh Slashed Item"));
        QCOMPARE(child::of<QMenu>(w, "mnuDoctors")->actions().size(), 16);
        w->hide();
    }

    // The grids as the screen sets them up: five computation columns without Refund, scroll settings 0
    // and 2, a sixth of the width with a half to the even neighbour; the five patient captions, no age;
    // the refresh box in view without slashing; the saved doctors' amounts as the procedure returns them.
    void gridsCaptionsAndSavedDoctors() {
        g().isAllowSlashing = false;
        fixture::doctor(QStringLiteral("D1"), QStringLiteral("SANTOS, MARIA"));
        fixture::insert(
            QStringLiteral("Medicare.tbMedActualDoctor"),
            {{"IDNum", kClaim}, {"DoctorID", "D1"}, {"DocType", "S"}, {"ActualPF", 1500.5}, {"MedicarePF", 1200}});
        frmMedComputation* w = openFirst(kClaim);
        auto* grid = child::of<GridEntry>(w, "geCompute");
        QCOMPARE(grid->ColumnCount(), 5);
        QCOMPARE(grid->HeaderFormat(), QString("<Category |>Actual HB |>Medicare |>Patient |>Actual"));
        QCOMPARE(grid->ScrollBarMode(), 0);
        QCOMPARE(child::of<GridEntry>(w, "geDoctor")->ScrollBarMode(), 2);
        QStringList captions;
        for (int i = 0; i < 6; ++i)
            if (child::of<QLabel>(w, "lblPatCaption", i)->isVisibleTo(w))
                captions << child::of<QLabel>(w, "lblPatCaption", i)->text();
        QCOMPARE(captions, (QStringList{"Name", "Adm. Date", "Disch. Date", "Adm. #", "Account #"}));
        QVERIFY(child::of<QCheckBox>(w, "chkRecompute")->isVisibleTo(w));
        const db::Recordset returned = db::shared().call(QStringLiteral("Medicare..Medic_GetDoctorPF"), {kClaim});
        QCOMPARE(child::of<GridEntry>(w, "geDoctor")->CellText(1, 2), returned.text(QStringLiteral("Amount")));
        QCOMPARE(child::of<GridEntry>(w, "geDoctor")->CellText(1, 3), returned.text(QStringLiteral("Medicare")));
        const int pixels = halfSixthWidth();
        grid->setFixedWidth(pixels);
        w->hide();
        w = openFirst(kClaim);
        QCOMPARE(grid->ColumnWidth(1), twips::fromPixels(pixels) / 6);
        w->hide();
    }

    // The doctors' grid: a double click anywhere looks a doctor up (a row with a code and an empty cell
    // is emptied but for its code); the specialization box follows the current cell.
    void doctorsDoubleClickAndSpecialization() {
        fixture::doctor(QStringLiteral("D1"), QStringLiteral("SANTOS, MARIA"));
        db::shared().execute(QStringLiteral("UPDATE Build_File.tbcoDoctor SET PMCC = 'IM' WHERE DoctorID = 'D1'"));
        frmMedComputation* w = openFirst(kClaim);
        w->show();
        auto* doctors = child::of<GridEntry>(w, "geDoctor");
        const QStringList row{"D1", "SANTOS, MARIA", "1000.00", "", "S"};
        for (int c = 0; c < row.size(); ++c) doctors->setCellText(1, c, row[c]);
        // the clerk's double click on a cell of row 1 (the press makes it current), sent to the grid's
        // viewport whatever part of the window is in view
        const auto doubleClick = [doctors](int col) {
            QWidget* viewport = doctors->view()->viewport();
            const QPointF at = doctors->view()->visualRect(doctors->view()->model()->index(0, col)).center();
            for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                      QEvent::MouseButtonRelease}) {
                QMouseEvent event(type, at, viewport->mapToGlobal(at), Qt::LeftButton,
                                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
                QCoreApplication::sendEvent(viewport, &event);
            }
        };
        doubleClick(3);  // the empty Medicare cell of a row with a code
        QCOMPARE(doctors->CellText(1, 0), QString("D1"));
        for (int c = 1; c <= 4; ++c) QCOMPARE(doctors->CellText(1, c), QString());
        // a filled cell: the search, with an empty search text
        doctors->setCellText(1, 1, QStringLiteral("SANTOS, MARIA"));
        ui::screens().clearRequests();
        doubleClick(1);
        QVERIFY(opened(QStringLiteral("frmDoctorSearch")));
        QCOMPARE(ui::screens().requests().first().properties.value("SearchText").toString(), QString());
        // the box at every change of the current cell: shown on a code, hidden elsewhere
        doctors->setCurrentColumn(0);
        QVERIFY(child::of<QGroupBox>(w, "fraDocSpec")->isVisible());
        QCOMPARE(child::of<QLabel>(w, "lblDocSpec")->text(), QString("Specialization Code: IM"));
        doctors->setCurrentColumn(2);
        QVERIFY(!child::of<QGroupBox>(w, "fraDocSpec")->isVisible());
        w->hide();
    }

    // The opening as the first schedule has it, on a claim computed earlier under "I": Distribute hidden
    // unless the installation shows it, enabled only with compensable items; no manual allocation,
    // cataract, credit memo or operation size read; the Package box waits for "No" under Hosp Claim.
    void openingFollowsTheFirstSchedule_data() {
        QTest::addColumn<QString>("client");
        QTest::addColumn<bool>("slashing");        // isAllowSlashing
        QTest::addColumn<bool>("showDistribute");  // isAllowDistributeSlashing
        QTest::addColumn<QString>(
            "stored");  // "", "compensable", "package statement", "cataract", "hosp claim No", "memo"
        QTest::addColumn<QString>("enabled");  // Save, Part 3 and 4, Slashing, Distribute: 1 enabled
        QTest::addColumn<bool>("distributeShown");
        QTest::addColumn<QString>("package");  // "hidden", "disabled", "enabled"
        QTest::newRow("slashing, no compensable items") << "TEST" << true << false << ""
                                                        << "0010" << false << "hidden";
        QTest::newRow("slashing, compensable items") << "TEST" << true << false << "compensable"
                                                     << "1111" << false << "hidden";
        QTest::newRow("slashing, a package's statement rows: no compensable items")
            << "TEST" << true << false << "package statement"
            << "0010" << false << "hidden";
        QTest::newRow("slashing, Distribute shown") << "TEST" << true << true << ""
                                                    << "0010" << true << "hidden";
        QTest::newRow("TUVO, compensable items") << "TUVO" << true << true << "compensable"
                                                 << "0011" << true << "hidden";
        QTest::newRow("no slashing") << "TEST" << false << false << ""
                                     << "1110" << false << "hidden";
        QTest::newRow("ZUH: no manual allocation") << "ZUH" << false << false << ""
                                                   << "1110" << false << "hidden";
        QTest::newRow("stored cataract") << "TEST" << true << false << "cataract"
                                         << "0010" << false << "hidden";
        QTest::newRow("XEB, Hosp Claim Yes") << "XEB" << false << false << ""
                                             << "1110" << false << "disabled";
        QTest::newRow("XEB, Hosp Claim No") << "XEB" << false << false << "hosp claim No"
                                            << "1110" << false << "enabled";
        QTest::newRow("VULK") << "VULK" << false << false << ""
                              << "1110" << false << "enabled";
        QTest::newRow("stored credit memo") << "TEST" << false << false << "memo"
                                            << "1110" << false << "hidden";
    }
    void openingFollowsTheFirstSchedule() {
        QFETCH(QString, client);
        QFETCH(bool, slashing);
        QFETCH(bool, showDistribute);
        QFETCH(QString, stored);
        QFETCH(QString, enabled);
        QFETCH(bool, distributeShown);
        QFETCH(QString, package);
        g().ClientName = client;
        g().isAllowSlashing = slashing;
        g().isAllowDistributeSlashing = showDistribute;
        g().SlashingForm = QStringLiteral("2");
        savedUnderIntensive();
        if (stored == QLatin1String("compensable"))
            fixture::insert(
                QStringLiteral("Medicare.Medic_DumpCompensable"),
                {{"IDNum", kClaim}, {"UserID", kUser}, {"Code", "I1"}, {"RevenueID", "DR"}, {"RefNum", "R"}});
        if (stored == QLatin1String("package statement")) {
            // the compensable items are the slashing work rows alone, whatever the claim's package
            db::shared().execute(QStringLiteral("UPDATE Medicare.tbMedActual SET PackageID = '5' WHERE IDNum = ?"),
                                 {kClaim});
            fixture::insert(QStringLiteral("Medicare.tbMedSOA"), {{"IDNum", kClaim},
                                                                  {"UserID", kUser},
                                                                  {"RevenueID", "DR"},
                                                                  {"ItemID", "I1"},
                                                                  {"LocationID", "L1"},
                                                                  {"PHICAmount", 99}});
        }
        if (stored == QLatin1String("cataract"))
            db::shared().execute(QStringLiteral("UPDATE Medicare.tbMedActual SET isCataract = 1 WHERE IDNum = ?"),
                                 {kClaim});
        if (stored == QLatin1String("hosp claim No"))
            db::shared().execute(QStringLiteral("UPDATE Medicare.tbMedActual SET isPTB = 'N' WHERE IDNum = ?"),
                                 {kClaim});
        if (stored == QLatin1String("memo")) {
            fixture::insert(QStringLiteral("Medicare.tbMedCM"), {{"IDNum", kClaim}, {"CMNumber", "CM-7"}});
            db::shared().execute(QStringLiteral("UPDATE Medicare.tbMedActual SET OperationType = '1' WHERE IDNum = ?"),
                                 {kClaim});
        }
        frmMedComputation* w = openFirst(kClaim);
        w->show();
        QString commands;
        for (const char* name : {"cmdSave", "cmdPrint34", "cmdSlashing", "cmdDistribute"})
            commands += child::of<QPushButton>(w, name)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        QCOMPARE(commands, enabled);
        QCOMPARE(child::of<QPushButton>(w, "cmdDistribute")->isVisibleTo(w), distributeShown);
        auto* box = child::of<QCheckBox>(w, "chkPackage");
        QCOMPARE(!box->isVisibleTo(w) ? QString("hidden")
                 : box->isEnabled()   ? QString("enabled")
                                      : QString("disabled"),
                 package);
        // the saved computation as it was stored: its amounts, not late, no operation size's O.R. amount
        QVERIFY(child::of<QRadioButton>(w, "optIntensive")->isChecked());
        QCOMPARE(column(w, 2).mid(0, 4), (QStringList{"100.00", "200.00", "300.00", "0.00"}));
        QVERIFY(!child::of<QCheckBox>(w, "chkLate")->isChecked());
        w->hide();
    }

    // The RVS is chosen from the first schedule's list before 2009/04/01, from frmRVS from that day.
    void rvsListByAdmissionDate_data() {
        QTest::addColumn<QDate>("admitted");
        QTest::addColumn<QString>("list");
        QTest::newRow("03/31/2009") << QDate(2009, 3, 31) << "frmRVSLookup";
        QTest::newRow("04/01/2009") << QDate(2009, 4, 1) << "frmRVS";
    }
    void rvsListByAdmissionDate() {
        QFETCH(QDate, admitted);
        QFETCH(QString, list);
        db::shared().execute(QStringLiteral("UPDATE Patient_Data.tbPatient SET AdmDate = ? WHERE IDNum = ?"),
                             {QDateTime(admitted, QTime(8, 0)), kClaim});
        frmMedComputation* w = openFirst(kClaim);
        ui::screens().clearRequests();
        child::of<QPushButton>(w, "cmdRUV")->click();
        QStringList requested;
        for (const ui::ScreenRequest& r : ui::screens().requests()) requested << r.name;
        QVERIFY2(requested.contains(list), qPrintable(requested.join(QLatin1Char(','))));
        w->hide();
    }

    // The save: the form's rows in one transaction, or nothing.
    void save_data() {
        QTest::addColumn<QString>("guard");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("message");
        QTest::newRow("saved and read back") << "" << true << "";
        QTest::newRow("endorsed account: refused, its log line kept")
            << "endorsed" << false
            << "You cannot make any adjustments in this account because its already been endorsed. Kindly asked "
               "permission from KELO to Adjust the Account.";
        QTest::newRow("an amount that is no number stops before any write")
            << "typed" << false << "The amount in Drugs, Medicare is not a number. Nothing was saved.";
        QTest::newRow("the last statement fails: the saved computation as it was") << "fails" << false << "";
        QTest::newRow("another workstation saved meanwhile") << "stale" << false << "";
    }
    void save() {
        QFETCH(QString, guard);
        QFETCH(bool, saved);
        QFETCH(QString, message);
        if (guard == QLatin1String("endorsed"))
            db::shared().execute(
                QStringLiteral(
                    "UPDATE Patient_Data.tbPatient SET InvoiceNumber = 'INV-1', isAdjust = 0 WHERE IDNum = ?"),
                {kClaim});
        if (guard == QLatin1String("fails") || guard == QLatin1String("stale")) {
            // saved before, with one doctor
            fixture::insert(QStringLiteral("Medicare.tbMedActual"),
                            {{"IDNum", kClaim}, {"UserID", kUser}, {"ChangeStamp", 3}, {"MedDrug", 100}});
            fixture::insert(QStringLiteral("Medicare.tbMedActualDoctor"),
                            {{"IDNum", kClaim}, {"DoctorID", "D9"}, {"ActualPF", 500}, {"MedicarePF", 400}});
        }
        frmMedComputation* w = openFirst(kClaim);
        w->show();
        child::of<GridEntry>(w, "geDoctor")->setRowCount(2);
        child::of<GridEntry>(w, "geDoctor")->setCellText(1, 0, QStringLiteral("D1"));
        child::of<GridEntry>(w, "geDoctor")->setCellText(1, 1, QStringLiteral("DR ONE"));
        child::of<GridEntry>(w, "geDoctor")->setCellText(1, 2, QStringLiteral("1,500.00"));
        child::of<GridEntry>(w, "geDoctor")->setCellText(1, 3, QStringLiteral("1200.00"));
        child::of<GridEntry>(w, "geDoctor")->setCellText(1, 4, QStringLiteral("S"));
        child::of<QLabel>(w, "lblRVS")->setText(QStringLiteral(" 47562"));
        child::of<QLabel>(w, "lblRUV")->setText(QStringLiteral(" 40"));
        if (guard == QLatin1String("typed"))
            child::of<GridEntry>(w, "geCompute")->setCellText(2, 2, QStringLiteral("12a"));
        if (guard == QLatin1String("fails"))
            db::shared().execute(
                QStringLiteral("ALTER TABLE Medicare.tbMedActualDoctor RENAME COLUMN ActualPF TO ActualPFAway"));
        if (guard == QLatin1String("stale"))
            db::shared().execute(
                QStringLiteral("UPDATE Medicare.tbMedActual SET ChangeStamp = 4, ChangedBy = 'E02' WHERE IDNum = ?"),
                {kClaim});
        const int logsBefore = count(QStringLiteral("Medicare.tbMedComputedLog"));
        scripted::recorder().clear();
        child::of<QPushButton>(w, "cmdSave")->click();
        if (guard == QLatin1String("fails"))
            db::shared().execute(
                QStringLiteral("ALTER TABLE Medicare.tbMedActualDoctor RENAME COLUMN ActualPFAway TO ActualPF"));
        QCOMPARE(w->SavedEntry(), saved);
        QCOMPARE(w->isVisible(), !saved);
        if (!message.isEmpty()) QCOMPARE(shown().value(0), message);
        if (saved) {
            QCOMPARE(stored("Medicare.tbMedActual", "MedRoomBoard").toDouble(), 1500.0);
            QCOMPARE(stored("Medicare.tbMedActual", "PatDrug").toDouble(), 5300.0);
            QCOMPARE(stored("Medicare.tbMedActual", "ActualOR").toDouble(), 5000.0);
            QCOMPARE(stored("Medicare.tbMedActual", "isPTB"), QString("Y"));
            QCOMPARE(stored("Medicare.tbMedActual", "FilingCode"), QString("1"));
            QCOMPARE(stored("Medicare.tbMedActual", "CaseType"), QString("O"));
            QCOMPARE(stored("Medicare.tbMedActual", "RVS"), QString("47562"));
            QCOMPARE(stored("Medicare.tbMedActual", "RUV").toDouble(), 40.0);
            QCOMPARE(stored("Medicare.tbMedActual", "ChangeStamp"), QString("1"));
            QCOMPARE(stored("Medicare.tbMedPatient", "MemberType"), QString("1"));
            QCOMPARE(stored("Medicare.tbMedComputedLog", "Remarks"), QString("Computed!"));
            QCOMPARE(stored("Medicare.tbMedActualDoctor", "DoctorID"), QString("D1"));
            QCOMPARE(stored("Medicare.tbMedActualDoctor", "ActualPF").toDouble(), 1500.0);
            QCOMPARE(stored("Medicare.tbMedActualDoctor", "MedicarePF").toDouble(), 1200.0);
            QCOMPARE(stored("Medicare.tbMedActualDoctor", "DocType"), QString("S"));
            QCOMPARE(count(QStringLiteral("Medicare.tbMedLogs")), 0);  // no audit line of its own
            return;
        }
        w->hide();
        // nothing of the save stays but its log line (written before the checks and the statements; an
        // amount that does not read stops before anything), the computation and its doctor as they were
        QCOMPARE(count(QStringLiteral("Medicare.tbMedComputedLog")),
                 logsBefore + (guard == QLatin1String("typed") ? 0 : 1));
        if (guard == QLatin1String("fails") || guard == QLatin1String("stale")) {
            QCOMPARE(stored("Medicare.tbMedActual", "MedDrug").toDouble(), 100.0);
            QCOMPARE(stored("Medicare.tbMedActualDoctor", "DoctorID"), QString("D9"));
        } else {
            QCOMPARE(count(QStringLiteral("Medicare.tbMedActual")), 0);
            QCOMPARE(count(QStringLiteral("Medicare.tbMedActualDoctor")), 0);
        }
    }

    // The save writes Hosp Claim and Maximize alone (a stored cataract flag stays); with Hosp Claim "No"
    // it sends the RVS label as it shows it, leading blank included.
    void saveWritesNoCataractAndTheRvsAsShown() {
        savedUnderIntensive();
        db::shared().execute(QStringLiteral("UPDATE Medicare.tbMedActual SET isCataract = 1 WHERE IDNum = ?"),
                             {kClaim});
        frmMedComputation* w = openFirst(kClaim);
        child::of<QLabel>(w, "lblRVS")->setText(QStringLiteral(" 47562"));
        child::of<QRadioButton>(w, "optPTB", 0)->click();
        child::of<QPushButton>(w, "cmdSave")->setEnabled(true);
        const SentTo computation(QStringLiteral("Medicare..Medic_SaveActualComputationNew"));
        child::of<QPushButton>(w, "cmdSave")->click();
        QVERIFY(w->SavedEntry());
        QCOMPARE(computation.calls.size(), 1);
        // the key, the hospital number, the twelve amounts, the employee, the units, the RVS
        QCOMPARE(computation.calls.first().value(16).toString(), QString(" 47562"));
        QCOMPARE(stored("Medicare.tbMedActual", "isPTB"), QString("N"));
        QCOMPARE(stored("Medicare.tbMedActual", "isCataract"), QString("1"));
    }

    // Part 3 and 4 and Distribute save first. Part 3 and 4 prints whatever the save's check said (an
    // endorsed account is printed again), not after a failure; Distribute goes on only after a save that
    // completed.
    void commandsAfterTheSave_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("guard");
        QTest::addColumn<bool>("goesOn");
        for (const char* command : {"cmdPrint34", "cmdDistribute"}) {
            const QString c = QLatin1String(command);
            QTest::addRow("%s, saved", command) << c << "" << true;
            QTest::addRow("%s, refused", command) << c << "endorsed" << (c == QLatin1String("cmdPrint34"));
            QTest::addRow("%s, failed", command) << c << "typed" << false;
        }
    }
    void commandsAfterTheSave() {
        QFETCH(QString, command);
        QFETCH(QString, guard);
        QFETCH(bool, goesOn);
        if (guard == QLatin1String("endorsed"))
            db::shared().execute(
                QStringLiteral(
                    "UPDATE Patient_Data.tbPatient SET InvoiceNumber = 'INV-1', isAdjust = 0 WHERE IDNum = ?"),
                {kClaim});
        frmMedComputation* w = openFirst(kClaim);
        w->show();
        if (guard == QLatin1String("typed"))
            child::of<GridEntry>(w, "geCompute")->setCellText(3, 3, QStringLiteral("x"));
        ui::screens().clearRequests();
        scripted::recorder().clear();
        if (command == QLatin1String("cmdPrint34"))
            child::press(w, "cmdPrint34");
        else
            child::press(w, "cmdDistribute");
        QVariantMap followed;
        bool opened = false;
        for (const ui::ScreenRequest& r : ui::screens().requests())
            if (r.name == QLatin1String(command == QLatin1String("cmdPrint34") ? "frmView" : "frmPHICAmountNew")) {
                opened = true;
                followed = r.properties;
            }
        QCOMPARE(opened, goesOn);
        if (goesOn && command == QLatin1String("cmdPrint34")) {
            QCOMPARE(followed.value("WhatReport").toInt(), 2);
            QCOMPARE(followed.value("HospNum").toString(), QString("H-1"));
        }
        QCOMPARE(w->SavedEntry(), guard.isEmpty());
        // the screen stays open either way
        QVERIFY(w->isVisible());
        w->hide();
    }

    // TUVO's save removes the claim's doctors'-fee lines of the bill ('MF'), not its 'MD' lines.
    void tuvoSaveRemovesTheDoctorsFeeLines() {
        g().ClientName = QStringLiteral("TUVO");
        frmMedComputation* w = openFirst(kClaim);
        w->show();
        for (const char* revenue : {"MF", "MD"})
            fixture::insert(QStringLiteral("Billing.tbBillDailyBill"), {{"IDNum", kClaim},
                                                                        {"RevenueID", QLatin1String(revenue)},
                                                                        {"ItemID", "I9"},
                                                                        {"RefNum", "R9"},
                                                                        {"Amount", 700},
                                                                        {"Quantity", 1}});
        child::of<QPushButton>(w, "cmdSave")->click();
        QVERIFY(w->SavedEntry());
        const auto lines = [](const char* revenue) {
            return db::shared()
                .query(QStringLiteral("SELECT COUNT(*) AS n FROM Billing.tbBillDailyBill WHERE IDNum = ? AND "
                                      "RevenueID = ?"),
                       {kClaim, QLatin1String(revenue)})
                .integer(QStringLiteral("n"));
        };
        QCOMPARE(lines("MF"), 0);
        QCOMPARE(lines("MD"), 1);
    }

    // FARNEB's base fee: the right button on a row with an Actual, and Enter on a row whose Actual is 0,
    // bill the base fee on top of the Medicare share, to the centavo; a grouped share reads in full.
    void farnebBaseFee_data() {
        QTest::addColumn<bool>("enter");
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("medicare");
        QTest::addColumn<QString>("newActual");
        QTest::addColumn<QString>("base");
        QTest::newRow("right button, loaded fee") << false << "3000.00"
                                                  << "1200.25"
                                                  << "4200.25"
                                                  << "3000";
        QTest::newRow("right button, grouped share") << false << "3000.00"
                                                     << "1,200.00"
                                                     << "4200.00"
                                                     << "3000";
        QTest::newRow("Enter on a zero Actual: twice the share, the base fee as its text") << true << "0.00"
                                                                                           << "1200.00"
                                                                                           << "2400.00"
                                                                                           << "1200.00";
    }
    void farnebBaseFee() {
        QFETCH(bool, enter);
        QFETCH(QString, actual);
        QFETCH(QString, medicare);
        QFETCH(QString, newActual);
        QFETCH(QString, base);
        g().ClientName = QStringLiteral("FARNEB");
        g().isAllowUpdateDoctorPF = true;
        fixture::doctor(QStringLiteral("D1"), QStringLiteral("SANTOS, MARIA"));
        fixture::insert(QStringLiteral("Medicare.tbMedActualDoctor"),
                        {{"IDNum", kClaim}, {"DoctorID", "D1"}, {"ActualPF", actual.toDouble()}, {"MedicarePF", 0}});
        frmMedComputation* w = openFirst(kClaim);
        GridEntry* g = child::of<GridEntry>(w, "geDoctor");
        QCOMPARE(g->CellText(1, 2).toDouble(), actual.toDouble());  // the loaded fee, as the procedure returns it
        g->setCellText(1, 3, medicare);
        g->setCurrentRow(1);
        if (enter) {
            g->setCurrentColumn(3);
            int key = 13;
            emit g->CellKeyPress(key);
        } else {
            QTimer::singleShot(0, w, [w] { child::of<QMenu>(w, "mnuDoctors")->close(); });
            emit g->CellMouseDown(2, 0, 0, 0);
        }
        QCOMPARE(g->CellText(1, 2), newActual);
        QCOMPARE(g->CellText(1, 5), base);
        w->hide();
    }

    // The window takes the height of its notices' layout: none, or the other hospital's strip.
    void noticesSetTheWindowHeight_data() {
        QTest::addColumn<bool>("otherHospital");
        QTest::addColumn<int>("height");
        QTest::newRow("no notice") << false << 8565;
        QTest::newRow("another hospital's confinement") << true << 9225;
    }
    void noticesSetTheWindowHeight() {
        QFETCH(bool, otherHospital);
        QFETCH(int, height);
        if (otherHospital)
            fixture::insert(QStringLiteral("Medicare.tbPHICOtherHospital"),
                            {{"MemberNumber", "M-1"}, {"IDNum", kClaim}, {"HospitalName", "OTHER"}, {"OrderNum", 1}});
        frmMedComputation* w = openFirst(kClaim);
        w->show();
        QCOMPARE(child::of<QWidget>(w, "Picture2")->isVisibleTo(w), otherHospital);
        // the strips' texts: the 90 days' in red, the other hospital's in dark blue
        for (auto [strip, text, colour] :
             {std::tuple{"Picture1", "This patient has previous confinement w/in 90 days", QColor(255, 0, 0)},
              {"Picture2", "This patient has previous confinement in other hospital", QColor(0, 0, 128)}}) {
            auto* label = child::of<QWidget>(w, strip)->findChild<QLabel*>();
            QCOMPARE(label->text(), QString(text));
            label->ensurePolished();
            QCOMPARE(label->palette().color(QPalette::WindowText), colour);
        }
        QCOMPARE(w->noticeHeight(), height);
        QCOMPARE(w->height(), std::max(w->minimumHeight(), twips::toPixels(height) - ui::kWindowFrame.height()));
        w->hide();
    }

    // A claim saved under B and opened: the saved amounts shown once for another case type without a
    // question (the opening's preselected A), after that every application of another case type asks:
    // the option chosen, the days changed, the same option chosen again after the saved one.
    void anotherCaseTypeAsksAfterTheFirstShowing() {
        savedUnderIntensive();
        scripted::recorder().clear();
        frmMedComputation* w = openFirst(kClaim);
        QVERIFY(child::of<QRadioButton>(w, "optIntensive")->isChecked());
        QCOMPARE(column(w, 2).mid(0, 3), (QStringList{"100.00", "200.00", "300.00"}));
        QVERIFY(asked().isEmpty());
        scripted::recorder().answers.enqueue(false);
        child::of<QRadioButton>(w, "optCatastrophic")->click();
        QCOMPARE(asked(), QStringList{"Do you want to compute under Catastrophic Case"});
        QCOMPARE(scripted::recorder().asked.last().title, QString("REMARKS"));
        QCOMPARE(child::of<GridEntry>(w, "geCompute")->CellText(2, 2), QString("200.00"));  // No: the saved amounts
        // the saved case type shows them without a question, the other one asks again
        child::of<QRadioButton>(w, "optIntensive")->click();
        QCOMPARE(asked().size(), 1);
        scripted::recorder().answers.enqueue(true);
        child::of<QRadioButton>(w, "optCatastrophic")->click();
        QCOMPARE(asked().size(), 2);
        QCOMPARE(column(w, 2).mid(0, 3), (QStringList{"1500.00", "8,000.00", "6,000.00"}));
        // a Yes is not remembered: the days ask again, and so does C chosen again after B
        scripted::recorder().answers.enqueue(true);
        child::of<UpDown>(w, "UpDown")->upArrow()->click();
        QCOMPARE(asked().size(), 3);
        QCOMPARE(asked().last(), QString("Do you want to compute under Catastrophic Case"));
        QCOMPARE(child::of<GridEntry>(w, "geCompute")->CellText(1, 2), QString("1800.00"));  // six days
        child::of<QRadioButton>(w, "optIntensive")->click();
        QCOMPARE(asked().size(), 3);
        scripted::recorder().answers.enqueue(false);
        child::of<QRadioButton>(w, "optCatastrophic")->click();
        QCOMPARE(asked().size(), 4);
        w->hide();
    }

    // The calculator starts minimized.
    void calculatorStartsMinimized() {
        QStringList started;
        ui::setProgramStarter([&started](const QString& program, ui::ProgramWindow window) {
            started << program + (window == ui::ProgramWindow::Minimized ? QStringLiteral(", minimized") : QString());
            return true;
        });
        frmMedComputation* w = openFirst(kClaim);
        child::of<QPushButton>(w, "cmdCalc")->click();
        ui::setProgramStarter({});
        QCOMPARE(started.size(), 1);
        QVERIFY2(started.first().endsWith(QLatin1String(", minimized")), qPrintable(started.first()));
        w->hide();
    }

    // A share capped at an empty Actual: by the limits, others take the Actual's empty text and the O.R.
    // its amount 0 in the O.R. cap's pattern ("0.00"); after slashing drugs are empty.
    void anEmptyActualCapsTheShare() {
        frmMedComputation* w = openFirst(kClaim);
        auto* grid = child::of<GridEntry>(w, "geCompute");
        grid->setCellText(4, 4, QString());
        grid->setCellText(3, 4, QString());
        child::of<QRadioButton>(w, "optIntensive")->click();
        QCOMPARE(grid->CellText(4, 2), QString("0.00"));
        QCOMPARE(grid->CellText(4, 3), QString("5000.00"));  // the patient bears the O.R.
        QCOMPARE(grid->CellText(3, 2), QString());
        grid->setCellText(3, 4, QStringLiteral("4,000.00"));
        grid->setCellText(2, 4, QString());
        w->LoadTypeFixedAmount();
        QCOMPARE(grid->CellText(2, 2), QString());
        QCOMPARE(grid->CellText(3, 2), QString("3600.00"));  // others: the lesser of the rate and the Actual
        w->hide();
    }

    // Each command of the screen runs once per click: the dated screen wires them, the first schedule's
    // screen adds none of its own.
    void eachCommandRunsOnce_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("slashingForm");
        QTest::newRow("Print Charges") << "cmdCharges"
                                       << "frmView"
                                       << "1";
        QTest::newRow("Medicare Items") << "cmdMedItems"
                                        << "frmView"
                                        << "1";
        QTest::newRow("Tentative Part 3 and 4") << "cmdTentative"
                                                << "frmView"
                                                << "1";
        QTest::newRow("Part 3 and 4") << "cmdPrint34"
                                      << "frmView"
                                      << "1";
        QTest::newRow("Distribute") << "cmdDistribute"
                                    << "frmPHICAmountNew"
                                    << "1";
        QTest::newRow("Slashing") << "cmdSlashing"
                                  << "frmSlashingNew"
                                  << "2";
        QTest::newRow("IC&D") << "cmdDx"
                              << "frmDiagnosis"
                              << "1";
        QTest::newRow("IC&P") << "cmdOP"
                              << "frmProcedures"
                              << "1";
        QTest::newRow("List") << "cmdlist"
                              << "frmListOtherHospital"
                              << "1";
    }
    void eachCommandRunsOnce() {
        QFETCH(QString, command);
        QFETCH(QString, screen);
        QFETCH(QString, slashingForm);
        g().SlashingForm = slashingForm;
        frmMedComputation* w = openFirst(kClaim);
        w->show();
        auto* button = w->findChild<QPushButton*>(command);
        QVERIFY(button);
        button->setEnabled(true);
        const int logsBefore = count(QStringLiteral("Medicare.tbMedComputedLog"));
        ui::screens().clearRequests();
        button->click();
        int opened = 0;
        for (const ui::ScreenRequest& r : ui::screens().requests()) opened += r.name == screen ? 1 : 0;
        QCOMPARE(opened, 1);
        // the commands that save first save once
        if (command == QLatin1String("cmdPrint34") || command == QLatin1String("cmdDistribute")) {
            QCOMPARE(count(QStringLiteral("Medicare.tbMedComputedLog")), logsBefore + 1);
            if (command == QLatin1String("cmdPrint34"))
                for (const ui::ScreenRequest& r : ui::screens().requests())
                    if (r.name == screen) QCOMPARE(r.properties.value("WhatReport").toInt(), 2);
        }
        w->hide();
    }

    // The screen's keys: Esc closes through "Are you sure to exit this window?"; F1 to F4 (the dated
    // screens' Part 3 and 4, Save, Close and Slashing) run nothing here, on the window or in the
    // member type list.
    void onlyEscIsTheScreensKey() {
        frmMedComputation* w = openFirst(kClaim);
        w->show();
        QList<QPushButton*> commands;
        for (const char* name : {"cmdPrint34", "cmdSave", "cmdCancel", "cmdSlashing"}) {
            commands << child::of<QPushButton>(w, name);
            commands.last()->setEnabled(true);
        }
        int runs = 0;
        for (QPushButton* b : commands) connect(b, &QPushButton::clicked, w, [&runs] { ++runs; });
        const int logsBefore = count(QStringLiteral("Medicare.tbMedComputedLog"));
        ui::screens().clearRequests();
        for (QWidget* target : {static_cast<QWidget*>(w), static_cast<QWidget*>(child::of<QComboBox>(w, "cmbType"))})
            for (Qt::Key key : {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4}) QTest::keyClick(target, key);
        QCOMPARE(runs, 0);
        QCOMPARE(count(QStringLiteral("Medicare.tbMedComputedLog")), logsBefore);
        QVERIFY(!printedOrSlashed());
        QVERIFY(w->isVisible());
        // the member type list takes no key (the arrows change nothing), but Tab moves on from it
        auto* type = child::of<QComboBox>(w, "cmbType");
        const int chosen = type->currentIndex();
        QApplication::setActiveWindow(w);
        type->setFocus();
        QTest::keyClick(type, Qt::Key_Down);
        QTest::keyClick(type, Qt::Key_S);
        QCOMPARE(type->currentIndex(), chosen);
        QVERIFY(type->hasFocus());
        QTest::keyClick(type, Qt::Key_Tab);
        QVERIFY(!type->hasFocus());
        scripted::recorder().asked.clear();
        scripted::recorder().answers.enqueue(false);
        QTest::keyClick(w, Qt::Key_Escape, Qt::ShiftModifier);
        QCOMPARE(scripted::recorder().asked.size(), 1);
        QCOMPARE(scripted::recorder().asked.first().text, QString("Are you sure to exit this window?"));
        QVERIFY(w->isVisible());
        w->hide();
    }

    // Slashing: the screen of SlashingForm with the claim, its case and member type; the work rows
    // cleared when Refresh is ticked; the Actual column refilled from the slashed totals afterwards.
    void slashing_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("refresh");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("rowsLeft");  // of the two work rows, one of location '20'
        QTest::newRow("1, refresh") << "1" << true << "frmSlashing" << 0;
        QTest::newRow("1, no refresh") << "1" << false << "frmSlashing" << 2;
        QTest::newRow("2, refresh: location 20 kept") << "2" << true << "frmSlashingNew" << 1;
        QTest::newRow("3: nothing cleared") << "3" << true << "frmNewSlashing" << 2;
    }
    void slashing() {
        QFETCH(QString, form);
        QFETCH(bool, refresh);
        QFETCH(QString, screen);
        QFETCH(int, rowsLeft);
        g().SlashingForm = form;
        frmMedComputation* w = openFirst(kClaim);
        w->show();
        for (const char* location : {"20", "30"})
            fixture::insert(QStringLiteral("Medicare.Medic_DumpCompensable"), {{"IDNum", kClaim},
                                                                               {"UserID", kUser},
                                                                               {"Code", location},
                                                                               {"RevenueID", "DR"},
                                                                               {"RefNum", "R"},
                                                                               {"LocationID", location}});
        child::of<QCheckBox>(w, "chkRecompute")->setChecked(refresh);
        child::of<GridEntry>(w, "geCompute")->setCellText(2, 4, QStringLiteral("stale"));
        ui::screens().clearRequests();
        child::press(w, "cmdSlashing");
        QCOMPARE(ui::screens().requests().value(0).name, screen);
        const QVariantMap p = ui::screens().requests().value(0).properties;
        QCOMPARE(p.value("IdNum").toString(), kClaim);
        QCOMPARE(p.value("CaseType").toString(), QString("O"));
        QCOMPARE(p.value("MedType").toString(), QString("1"));
        QCOMPARE(p.value("PatientType").toString(), QString("INPATIENT"));
        QCOMPARE(count(QStringLiteral("Medicare.Medic_DumpCompensable")), rowsLeft);
        // the Actual column from the claim's slashed totals again (the bill's once the rows are gone)
        QCOMPARE(child::of<GridEntry>(w, "geCompute")->CellText(2, 4), rowsLeft == 0 ? QString("8,000.00") : QString());
        QVERIFY(child::of<QPushButton>(w, "cmdPrint34")->isEnabled());
        w->hide();
    }
};

PHIC_TEST(tst_ComputationFirst)

#include "tst_ComputationFirst.moc"
