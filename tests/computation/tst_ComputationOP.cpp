// The out-patient all-case-rates computation screen: a fixture visit opened (header, the three charge
// rows, the 45/90-day allowance), both case rates picked, priced and distributed together, saved and
// reopened, nothing of one visit carried into the next, and the print requests.
#include "ComputationTest.h"
#include "Connection.h"
#include "Fixture.h"
#include "Formats.h"
#include "Globals.h"
#include "GridEntry.h"
#include "ScreenHost.h"
#include "Scripted.h"
#include "TestMain.h"
#include "frmMedComputationOPACR.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

using computationtest::kUser;

using computationtest::column;

frmMedComputationOPACR* open(const QString& key) {
    return computationtest::openScreen<frmMedComputationOPACR>(QStringLiteral("frmMedComputationOPACR"), key);
}

/// A visit of 10 March 2014 with its bill: drugs, laboratory, O.R.
void visit(const QString& key, const QStringList& amounts = {"300.00", "200.00", "100.00"}) {
    fixture::visit(key, QStringLiteral("H-1"), QDateTime(QDate(2014, 3, 10), QTime(9, 0)));
    fixture::insert(QStringLiteral("Medicare.tbMedPatient"), {{"IDNum", key}, {"HospNum", "H-1"}});
    const char* revenues[] = {"DR", "LB", "OR"};
    for (int i = 0; i < 3; ++i)
        fixture::insert(QStringLiteral("Billing.tbBillOPDailyOut"), {{"IDNum", key}, {"RevenueID", QLatin1String(revenues[i])}, {"ItemID", "I1"},
                                                                      {"RefNum", "R1"}, {"Amount", amounts[i]}, {"Quantity", 1}});
}

using computationtest::caseRate;
using computationtest::pick;

db::Recordset actual(const QString& key) {
    return db::shared().query(QStringLiteral("SELECT * FROM Medicare.tbMedActual WHERE IDNum = ?"), {key});
}

}  // namespace

class tst_ComputationOP : public QObject {
    Q_OBJECT
private slots:
    void init() {
        computationtest::setUp();
        g().ServerDate = QDateTime(QDate(2014, 6, 30), QTime(10, 0));
        caseRate(QStringLiteral("90935"), QStringLiteral("7"), QStringLiteral("HEMODIALYSIS"), 4000, 350);
        caseRate(QStringLiteral("A09"), QStringLiteral("8"), QStringLiteral("DIARRHEA"), 6000, 1500, 30);
    }

    void openingAVisit() {
        visit(QStringLiteral("1001B"));
        frmMedComputationOPACR* w = open(QStringLiteral("1001B"));
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QString("Automatic Computation (Out-Patient)"));
        QCOMPARE(w->lblPatInfo[0]->text(), QString(" DELA CRUZ, JUAN P"));
        QCOMPARE(w->lblPatInfo[3]->text(), QString(" 1001B"));
        // no room-and-board row
        QCOMPARE(column(w->geCompute, 0), (QStringList{"Drugs", "Xray/Lab/Others", "O.R.", "TOTAL:"}));
        QCOMPARE(column(w->geCompute, 1), (QStringList{"300.00", "200.00", "100.00", "600.00"}));
        QCOMPARE(w->lblCaseRates[0]->text(), QString("NONE"));
        QVERIFY(!w->cmdPrint34->isEnabled());
        QVERIFY(w->cmdSave->isEnabled());
        QCOMPARE(w->txtAvailable->text(), QString("45"));
        QVERIFY(!w->txtDays->isVisibleTo(w));
    }

    void allowance_data() {
        QTest::addColumn<bool>("hemodialysis");
        QTest::addColumn<QString>("available");
        QTest::newRow("ordinary visit") << false << "45";
        QTest::newRow("hemodialysis visit") << true << "90";
    }
    void allowance() {
        QFETCH(bool, hemodialysis);
        QFETCH(QString, available);
        visit(QStringLiteral("1002B"));
        if (hemodialysis)
            db::shared().execute(QStringLiteral("UPDATE Patient_Data.tbOutPatient SET isHemodialysis = '1', HemoNum = 'HM-1' WHERE IDNum = ?"),
                                 {QStringLiteral("1002B")});
        frmMedComputationOPACR* w = open(QStringLiteral("1002B"));
        QCOMPARE(w->daysAllowance(), available.toInt());
        QCOMPARE(w->txtAvailable->text(), available);
    }

    void theSearchOpensForTheVisit() {
        ui::screens().registerScreen(QStringLiteral("frmLookUp"), [] {
            auto* s = new ui::Screen;
            s->setObjectName(QStringLiteral("frmLookUp"));
            return s;
        });
        visit(QStringLiteral("1009B"));
        frmMedComputationOPACR* w = open(QStringLiteral("1009B"));
        ui::screens().clearRequests();
        w->cmdLookPackage[0]->click();
        const auto request = ui::screens().requests().last();
        QCOMPARE(request.name, QString("frmLookUp"));
        QCOMPARE(request.properties.value("strPatType").toString(), QString("OUTPATIENT"));
        QCOMPARE(request.properties.value("strCase").toString(), QString("1"));
        QVERIFY(w->optOrdinary->isChecked());  // the visit's search leaves the case type alone
        QVERIFY(w->packageLookedUp());
    }

    void bothCaseRatesPricedDistributedSavedAndReopened() {
        visit(QStringLiteral("1003B"), {"5000.00", "3000.00", "2000.00"});
        frmMedComputationOPACR* w = open(QStringLiteral("1003B"));
        pick(w, 0, QStringLiteral("7"), QStringLiteral("90935"), QStringLiteral("HEMODIALYSIS"), 350, 1);
        QCOMPARE(w->txtTotalPackageAmount[0]->text(), QString("3650"));
        pick(w, 1, QStringLiteral("8"), QStringLiteral("A09"), QStringLiteral("DIARRHEA"), 1800, 1);
        QCOMPARE(w->txtTotalPackageAmount[1]->text(), QString("1800"));
        // the two case rates' 3650 + 1800 spread together in proportion to the charges
        QCOMPARE(column(w->geCompute, 1), (QStringList{"5000.00", "3000.00", "2000.00", "10000.00"}));
        QCOMPARE(column(w->geCompute, 2), (QStringList{"2725.00", "1635.00", "1090.00", "5450.00"}));
        QCOMPARE(column(w->geCompute, 3), (QStringList{"2275.00", "1365.00", "910.00", "4550.00"}));
        QVERIFY(w->cmdSave->isEnabled());
        QVERIFY(w->cmdPrint34->isEnabled());
        w->setFirstICDRVS(QStringLiteral("90935"));
        w->setSecondICDRVS(QStringLiteral("A09"));
        w->cmdSave->click();
        QVERIFY(w->SavedEntry());
        const db::Recordset rs = actual(QStringLiteral("1003B"));
        QCOMPARE(rs.rowCount(), 1);
        QCOMPARE(rs.money("MedRoomBoard"), Money());
        QCOMPARE(rs.money("MedDrug"), Money::fromDouble(2725));
        QCOMPARE(rs.money("MedOR"), Money::fromDouble(1090));
        QCOMPARE(rs.money("ActualDrug"), Money::fromDouble(5000));
        QCOMPARE(rs.text("PatientType"), QString("2"));
        QCOMPARE(rs.text("FirstICDRVS"), QString("90935"));
        QCOMPARE(rs.text("SecondICDRVS"), QString("A09"));
        QCOMPARE(rs.money("FirstICDRVSAmount"), Money::fromDouble(3650));
        // the hemodialysis case rate marks the visit
        QCOMPARE(db::shared().query(QStringLiteral("SELECT isHemodialysis FROM Patient_Data.tbOutPatient WHERE IDNum = ?"), {QStringLiteral("1003B")})
                     .integer("isHemodialysis"),
                 1);
        // reopened: the stored case rates come back, Save is disabled
        w = open(QStringLiteral("1003B"));
        QCOMPARE(w->lblCaseRates[0]->text(), QString("HEMODIALYSIS"));
        QCOMPARE(w->lblCaseRates[1]->text(), QString("DIARRHEA"));
        QCOMPARE(w->txtIcdCode1->text(), QString("90935"));
        QVERIFY(!w->cmdSave->isEnabled());
        QVERIFY(!w->SavedEntry());
    }

    void tuvoSaveRemovesTheVisitsDoctorLines() {
        g().ClientName = QStringLiteral("TUVO");
        visit(QStringLiteral("1008B"));
        fixture::insert(QStringLiteral("Billing.tbBillOPDailyOut"),
                        {{"IDNum", "1008B"}, {"RevenueID", "MD"}, {"ItemID", "D1"}, {"RefNum", "R2"}, {"Amount", 500}, {"Quantity", 1}});
        frmMedComputationOPACR* w = open(QStringLiteral("1008B"));
        // the in-patient grid's room-and-board amount does not land on the visit's Drugs row
        QCOMPARE(column(w->geCompute, 1), (QStringList{"300.00", "200.00", "100.00", "600.00"}));
        pick(w, 0, QStringLiteral("7"), QStringLiteral("90935"), QStringLiteral("HEMODIALYSIS"), 350, 1);
        pick(w, 1, QStringLiteral("8"), QStringLiteral("A09"), QStringLiteral("DIARRHEA"), 1800, 1);
        w->cmdSave->click();
        QVERIFY(w->SavedEntry());
        const db::Recordset lines = db::shared().query(QStringLiteral("SELECT RevenueID FROM Billing.tbBillOPDailyOut WHERE IDNum = ? ORDER BY RevenueID"),
                                                       {QStringLiteral("1008B")});
        QCOMPARE(lines.rowCount(), 3);  // DR, LB, OR stay
        for (int r = 0; r < lines.rowCount(); ++r) QVERIFY(lines.at(r, QStringLiteral("RevenueID")).toString() != QLatin1String("MD"));
    }

    void nothingCarriesIntoTheNextVisit() {
        visit(QStringLiteral("1004B"));
        visit(QStringLiteral("1005B"));
        frmMedComputationOPACR* w = open(QStringLiteral("1004B"));
        pick(w, 0, QStringLiteral("8"), QStringLiteral("A09"), QStringLiteral("DIARRHEA"), 1800, 3);
        w->setFirstICDRVS(QStringLiteral("A09"));
        w->geDoctor->setCellText(1, 1, QStringLiteral("SANTOS, JOSE"));
        w->close();
        w = open(QStringLiteral("1005B"));
        // the screen's controls are empty again: no amounts, fees or doctors of the last visit
        QCOMPARE(w->lblCaseRates[0]->text(), QString("NONE"));
        QCOMPARE(w->txtTotalPackageAmount[0]->text(), QString());
        QCOMPARE(w->lblPackageAmount->text(), QString());
        QCOMPARE(w->lblPF->text(), QString());
        QCOMPARE(w->geDoctor->CellText(1, 1), QString());
        QCOMPARE(w->firstMultiplier(), 1);
        QCOMPARE(w->secondMultiplier(), 1);
        QCOMPARE(w->FirstICDRVS(), QString());
        QCOMPARE(w->txtIcdCode1->text(), QString());
        QVERIFY(!w->chkCM->isChecked());
        QVERIFY(w->Frame2->isEnabled());  // nobody saved it yet: open to this user
    }

    void printRequests_data() {
        QTest::addColumn<bool>("distributeSlashing");
        QTest::addColumn<int>("report");
        QTest::newRow("without distributed slashing") << false << 73;
        QTest::newRow("with distributed slashing") << true << 2;
    }
    void printRequests() {
        QFETCH(bool, distributeSlashing);
        QFETCH(int, report);
        g().isAllowDistributeSlashing = distributeSlashing;
        visit(QStringLiteral("1006B"));
        frmMedComputationOPACR* w = open(QStringLiteral("1006B"));
        pick(w, 0, QStringLiteral("7"), QStringLiteral("90935"), QStringLiteral("HEMODIALYSIS"), 350, 1);
        pick(w, 1, QStringLiteral("8"), QStringLiteral("A09"), QStringLiteral("DIARRHEA"), 1800, 1);
        QVERIFY(w->cmdPrint34->isEnabled());
        ui::screens().clearRequests();
        w->cmdPrint34->click();
        // Part III and IV saves the visit first and keeps the screen open
        QVERIFY(w->SavedEntry());
        QCOMPARE(actual(QStringLiteral("1006B")).rowCount(), 1);
        const auto request = ui::screens().requests().last();
        QCOMPARE(request.name, QString("frmView"));
        QCOMPARE(request.properties.value("WhatReport").toInt(), report);
        QCOMPARE(request.properties.value("HospNum").toString(), QString("H-1"));
        ui::screens().clearRequests();
        w->cmdTentative->click();
        QCOMPARE(ui::screens().requests().last().properties.value("WhatReport").toInt(), 44);
        w->cmdCharges->click();
        w->cmdMedItems->click();
        const auto requests = ui::screens().requests();
        QCOMPARE(requests[requests.size() - 2].properties.value("WhatReport").toInt(), 1);
        QCOMPARE(requests.last().properties.value("WhatReport").toInt(), 66);
    }

    void printStopsOnASaveError() {
        visit(QStringLiteral("1007B"));
        frmMedComputationOPACR* w = open(QStringLiteral("1007B"));
        pick(w, 0, QStringLiteral("7"), QStringLiteral("90935"), QStringLiteral("HEMODIALYSIS"), 350, 1);
        pick(w, 1, QStringLiteral("8"), QStringLiteral("A09"), QStringLiteral("DIARRHEA"), 1800, 1);
        // another workstation saves the visit after this screen read it
        fixture::insert(QStringLiteral("Medicare.tbMedActual"), {{"IDNum", "1007B"}, {"UserID", "E02"}, {"ChangeStamp", 1}});
        ui::screens().clearRequests();
        w->cmdPrint34->click();
        QVERIFY(!w->SavedEntry());
        for (const auto& r : ui::screens().requests()) QVERIFY(r.name != QLatin1String("frmView"));
        QVERIFY(scripted::recorder().shown.last().text.contains(QStringLiteral("after you opened it")));
    }
};

PHIC_TEST(tst_ComputationOP)
#include "tst_ComputationOP.moc"
