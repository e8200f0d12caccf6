// What the all-case-rates screens keep of a claim around its save, on fixture claims: a save keeps the
// stored case-rate codes it did not change, the credit memo's box stays usable beside its frame and the
// visit's memo takes both grids out of use, a new search lets a claim with a saved first case rate be
// saved again, a visit's first case rate sets the commands by the client alone, and the visit's Part 3
// and 4 prints after a save its check refused.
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
#include "frmMedComputationOPACR.h"
#include "mdlMembers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

using namespace computationtest;

namespace {

const QString kAdmission = QStringLiteral("2101");
const QString kVisit = QStringLiteral("2102B");

/// An admission of 25 February to 1 March 2014 with its bill.
void admission() {
    fixture::admission(kAdmission, QStringLiteral("H-1"), QDateTime(QDate(2014, 2, 25), QTime(8, 0)),
                       QDateTime(QDate(2014, 3, 1), QTime(9, 0)));
    fixture::insert(QStringLiteral("Medicare.tbMedPatient"), {{"IDNum", kAdmission}, {"HospNum", "H-1"}});
    charges(kAdmission, {"4000.00", "3000.00", "2000.00", "1000.00"});
}

/// A visit of 10 March 2014 with its bill.
void visit() { visitWithBill(kVisit, QDateTime(QDate(2014, 3, 10), QTime(9, 0)), {"3000.00", "2000.00", "1000.00"}); }

/// The claim's computation as this clerk saved it, with its first case rate.
void savedWithFirstCaseRate(const QString& key, const QString& code, const QString& packageId) {
    fixture::insert(QStringLiteral("Medicare.tbMedActual"), {{"IDNum", key},
                                                             {"UserID", kUser},
                                                             {"CaseType", "O"},
                                                             {"isPTB", "Y"},
                                                             {"FirstICDRVS", code},
                                                             {"PackageID", packageId},
                                                             {"FirstMultiplier", 1}});
}

frmMedComputationOPACR* openVisit() {
    auto* w = openScreen<frmMedComputationOPACR>(QStringLiteral("frmMedComputationOPACR"), kVisit);
    w->show();
    return w;
}

/// The case-rate search picks that case rate for the slot of the screen that opened it and, as the
/// search does, leaves Save enabled exactly while the claim has no first case rate saved.
void searchPicks(const QString& screen, int slot, const QString& packageId, const QString& code, const QString& name,
                 double fee) {
    ui::screens().script(QStringLiteral("frmLookUp"), [=](QWidget* search) {
        auto* s = qobject_cast<frmMedComputationACR*>(ui::screens().screen(screen));
        search->setProperty("ICDRVSCode", code);
        pick(s, slot, packageId, code, name, fee, 1);
        child::of<QPushButton>(s, "cmdSave")
            ->setEnabled(!mdlMembers::HasFirstCaseRate(static_cast<computation::CaseRateCaller*>(s)->headerClaimKey()));
    });
}

/// Clicks a cell of a grid as the clerk does.
void clickCell(GridEntry* g, int row, int col) {
    QTableView* view = g->view();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(view->model()->index(row - 1, col)).center());
}

}  // namespace

class tst_ComputationClaimKept : public QObject {
    Q_OBJECT
private slots:
    void init() {
        setUp();
        g().ServerDate = QDateTime(QDate(2014, 3, 12), QTime(10, 0));
        g().isAllowSlashing = false;
        ui::screens().registerScreen(QStringLiteral("frmLookUp"), [] {
            auto* s = new ui::Screen;
            s->setObjectName(QStringLiteral("frmLookUp"));
            return s;
        });
        fixture::doctor(QStringLiteral("D1"), QStringLiteral("SANTOS, MARIA"));
        caseRate(QStringLiteral("N18.5"), QStringLiteral("12"), QStringLiteral("CHRONIC KIDNEY DISEASE"), 10000, 3000);
        caseRate(QStringLiteral("J18"), QStringLiteral("7"), QStringLiteral("PNEUMONIA"), 15000, 4500, 50);
        caseRate(QStringLiteral("90935"), QStringLiteral("8"), QStringLiteral("HEMODIALYSIS"), 4000, 350);
        caseRate(QStringLiteral("A09"), QStringLiteral("9"), QStringLiteral("DIARRHEA"), 6000, 1800);
    }

    // A hospital that does not slash: a save writes the codes the search picked in this opening and
    // keeps the stored ones it did not (the visit writes its codes as shown).
    void aSaveKeepsTheStoredCaseRateCodes_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("admission, cataract Yes, Save") << "cataract"
                                                       << "N18.5"
                                                       << "";
        QTest::newRow("admission, second case rate searched, Save") << "second"
                                                                    << "N18.5"
                                                                    << "J18";
        QTest::newRow("visit, Part 3 and 4") << "visit"
                                             << "90935"
                                             << "1";
    }
    void aSaveKeepsTheStoredCaseRateCodes() {
        QFETCH(QString, how);
        QFETCH(QString, first);
        QFETCH(QString, second);
        const bool onVisit = how == QLatin1String("visit");
        const QString key = onVisit ? kVisit : kAdmission;
        frmMedComputationACR* w = nullptr;
        if (onVisit) {
            visit();
            savedWithFirstCaseRate(kVisit, QStringLiteral("90935"), QStringLiteral("8"));
            w = openVisit();
        } else {
            admission();
            savedWithFirstCaseRate(kAdmission, QStringLiteral("N18.5"), QStringLiteral("12"));
            w = open(kAdmission);
        }
        QCOMPARE(child::of<QLineEdit>(w, "txtIcdCode1")->text(), first);
        if (how == QLatin1String("cataract")) {
            child::of<QRadioButton>(w, "optCataract", 0)->click();
            child::of<QPushButton>(w, "cmdSave")->click();
        } else if (how == QLatin1String("second")) {
            searchPicks(QStringLiteral("frmMedComputationACR"), 1, QStringLiteral("7"), QStringLiteral("J18"),
                        QStringLiteral("PNEUMONIA"), 2250);
            child::of<QPushButton>(w, "cmdLookPackage", 1)->click();
            child::of<QPushButton>(w, "cmdSave")->click();
        } else {
            child::of<QPushButton>(w, "cmdPrint34")->click();
        }
        QVERIFY(w->SavedEntry());
        const db::Recordset actual = row(QStringLiteral("Medicare.tbMedActual"), key);
        QCOMPARE(actual.text("FirstICDRVS"), first);
        QCOMPARE(actual.text("SecondICDRVS"), second);
        w->hide();
    }

    // The credit-memo box stands beside the frame of its number: a saved case type without a memo
    // number, or a No to the question, disables the frame, and the box still issues the memo.
    void theCreditMemoBoxStaysUsable() {
        g().ClientName = QStringLiteral("RAVO");  // the admission shows its credit memo
        admission();
        fixture::insert(QStringLiteral("Medicare.tbMedActual"),
                        {{"IDNum", kAdmission}, {"UserID", kUser}, {"CaseType", "O"}});
        frmMedComputationACR* w = open(kAdmission);
        auto* box = child::of<QCheckBox>(w, "chkCM");
        QVERIFY(!child::of<QGroupBox>(w, "fraCM")->isEnabled());
        QVERIFY(box->isEnabled());
        QCOMPARE(box->text(), QString("Credit Memo"));
        scripted::recorder().answers.enqueue(false);
        box->click();
        QCOMPARE(scripted::recorder().asked.last().text,
                 QString("Are you sure to issue CREDIT MEMO for this patient?"));
        QVERIFY(!box->isChecked());
        QVERIFY(!child::of<QGroupBox>(w, "fraCM")->isEnabled());
        scripted::recorder().answers.enqueue(true);
        box->click();
        QVERIFY(box->isChecked());
        QVERIFY(child::of<QGroupBox>(w, "fraCM")->isEnabled());
        QCOMPARE(child::of<GridEntry>(w, "geCompute")->CellText(2, 2), QString("0.00"));
        child::of<QLineEdit>(w, "txtCM")->setText(QStringLiteral("CM-9"));
        child::of<QPushButton>(w, "cmdSave")->click();
        QVERIFY(w->SavedEntry());
        QCOMPARE(row(QStringLiteral("Medicare.tbMedCM"), kAdmission).text("CMNumber"), QString("CM-9"));
    }

    // On the visit the memo takes both grids out of use: a click on a doctor no longer prices the
    // doctor's PhilHealth fee again, and the save stores the fee the memo emptied. The next visit opens
    // with its grids in use.
    void theVisitsCreditMemoDisablesBothGrids() {
        visit();
        frmMedComputationOPACR* w = openVisit();
        pick(w, 0, QStringLiteral("8"), QStringLiteral("90935"), QStringLiteral("HEMODIALYSIS"), 350, 1);
        auto* doctors = child::of<GridEntry>(w, "geDoctor");
        doctors->setRowCount(3);
        const QStringList doctor{"D1", "SANTOS, MARIA", "1,500.00", "1200.00", "700.00", "500.00", "A"};
        for (int c = 0; c < doctor.size(); ++c) doctors->setCellText(1, c, doctor[c]);
        scripted::recorder().answers.enqueue(true);
        child::of<QCheckBox>(w, "chkCM")->click();
        QCOMPARE(doctors->CellText(1, 3), QString());
        QVERIFY(!doctors->isEnabled());
        QVERIFY(!child::of<GridEntry>(w, "geCompute")->isEnabled());
        clickCell(doctors, 1, 1);
        QCOMPARE(doctors->CellText(1, 3), QString());
        child::of<QLineEdit>(w, "txtCM")->setText(QStringLiteral("CM-5"));
        child::of<QPushButton>(w, "cmdSave")->click();
        QVERIFY(w->SavedEntry());
        QCOMPARE(row(QStringLiteral("Medicare.tbMedActualDoctor"), kVisit).money("MedicarePF"), Money());
        QCOMPARE(row(QStringLiteral("Medicare.tbMedCM"), kVisit).text("CMNumber"), QString("CM-5"));
        visitWithBill(QStringLiteral("2103B"), QDateTime(QDate(2014, 3, 11), QTime(9, 0)));
        w = openScreen<frmMedComputationOPACR>(QStringLiteral("frmMedComputationOPACR"), QStringLiteral("2103B"));
        w->show();
        QVERIFY(child::of<GridEntry>(w, "geDoctor")->isEnabled());
        QVERIFY(child::of<GridEntry>(w, "geCompute")->isEnabled());
        w->hide();
    }

    // The admission's search command enables Save whatever the search set: a claim whose first case
    // rate is saved is saved again after a new search.
    void aNewSearchLetsASavedFirstCaseRateBeSavedAgain() {
        admission();
        savedWithFirstCaseRate(kAdmission, QStringLiteral("N18.5"), QStringLiteral("12"));
        frmMedComputationACR* w = open(kAdmission);
        QVERIFY(!child::of<QPushButton>(w, "cmdSave")->isEnabled());
        searchPicks(QStringLiteral("frmMedComputationACR"), 0, QStringLiteral("7"), QStringLiteral("J18"),
                    QStringLiteral("PNEUMONIA"), 4500);
        child::of<QPushButton>(w, "cmdLookPackage", 0)->click();
        QVERIFY(child::of<QPushButton>(w, "cmdSave")->isEnabled());
        child::of<QPushButton>(w, "cmdSave")->click();
        QVERIFY(w->SavedEntry());
        QCOMPARE(row(QStringLiteral("Medicare.tbMedActual"), kAdmission).text("FirstICDRVS"), QString("J18"));
    }

    // A visit's first case rate sets Slashing, Manual Allocation, Save and Part 3 and 4 by the client;
    // the cataract choice and its buttons stay as they were. The visit has a first case rate saved, so
    // the search leaves Save disabled and the visit's search command does not enable it.
    void aVisitsFirstCaseRateSetsTheCommandsByClient_data() {
        QTest::addColumn<QString>("client");
        QTest::addColumn<bool>("slashing");
        QTest::addColumn<bool>("print34");
        QTest::newRow("any client") << "TEST" << false << true;
        QTest::newRow("ZUH") << "ZUH" << false << false;
        QTest::newRow("RAVO: unchanged") << "RAVO" << true << true;
    }
    void aVisitsFirstCaseRateSetsTheCommandsByClient() {
        QFETCH(QString, client);
        QFETCH(bool, slashing);
        QFETCH(bool, print34);
        g().ClientName = client;
        visit();
        savedWithFirstCaseRate(kVisit, QStringLiteral("90935"), QStringLiteral("8"));
        frmMedComputationOPACR* w = openVisit();
        // Manual Allocation: enabled for ZUH, otherwise as it was
        const bool manual = client == QLatin1String("ZUH") || child::of<QPushButton>(w, "cmdManual")->isEnabled();
        if (client == QLatin1String("RAVO")) {
            // as the opening leaves them
            QVERIFY(child::of<QPushButton>(w, "cmdSlashing")->isEnabled());
            QVERIFY(child::of<QPushButton>(w, "cmdPrint34")->isEnabled());
        }
        searchPicks(QStringLiteral("frmMedComputationOPACR"), 0, QStringLiteral("9"), QStringLiteral("A09"),
                    QStringLiteral("DIARRHEA"), 1800);
        child::of<QPushButton>(w, "cmdLookPackage", 0)->click();
        QCOMPARE(w->FirstICDRVS(), QString("A09"));
        QVERIFY(child::of<QRadioButton>(w, "optCataract", 1)->isChecked());
        QCOMPARE(child::of<QPushButton>(w, "cmdSlashing")->isEnabled(), slashing);
        QCOMPARE(child::of<QPushButton>(w, "cmdManual")->isEnabled(), manual);
        QCOMPARE(child::of<QPushButton>(w, "cmdPrint34")->isEnabled(), print34);
        QVERIFY(!child::of<QPushButton>(w, "cmdSave")->isEnabled());
        w->hide();
    }

    // The visit's Part 3 and 4 saves first and prints whatever the save's check said: an endorsed
    // account is not saved, and is printed all the same.
    void theVisitsPartThreeAndFourPrintsAfterARefusedSave() {
        visit();
        db::shared().execute(
            QStringLiteral(
                "UPDATE Patient_Data.tbOutPatient SET InvoiceNumber = 'INV-1', isAdjust = 0 WHERE IDNum = ?"),
            {kVisit});
        frmMedComputationOPACR* w = openVisit();
        pick(w, 0, QStringLiteral("8"), QStringLiteral("90935"), QStringLiteral("HEMODIALYSIS"), 350, 1);
        ui::screens().clearRequests();
        scripted::recorder().clear();
        child::of<QPushButton>(w, "cmdPrint34")->click();
        QCOMPARE(scripted::recorder().shown.first().text,
                 QString("You cannot make any adjustments in this account because its already been endorsed. Kindly "
                         "asked permission from KELO to Adjust the Account."));
        QVERIFY(!w->SavedEntry());
        QCOMPARE(rowsOf(QStringLiteral("Medicare.tbMedActual"), kVisit), 0);
        QVERIFY(opened(QStringLiteral("frmView")));
        QCOMPARE(ui::screens().requests().last().properties.value("WhatReport").toInt(), 73);
        QVERIFY(w->isVisible());
        w->hide();
    }
};

PHIC_TEST(tst_ComputationClaimKept)
#include "tst_ComputationClaimKept.moc"
