// The batch payment entry screen: the receipt's OK, the claim search, a save through the screen, the
// update by double click and the requests of the other screens and reports.
#include "Connection.h"
#include "Fixture.h"
#include "Formats.h"
#include "Globals.h"
#include "PaymentsFixture.h"
#include "PaymentsScreens.h"
#include "ScreenHost.h"
#include "Screens.h"
#include "Scripted.h"
#include "TestMain.h"
#include "frmPaymentBatchEntry.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

const QString kReceipt = QStringLiteral("OR9001");

frmPaymentBatchEntry* openBatch() {
    auto* w = static_cast<frmPaymentBatchEntry*>(ui::screens().screen(QStringLiteral("frmPaymentBatchEntry")));
    w->loadScreen();
    return w;
}

int logs(const QString& remark) {
    return db::shared()
        .query("SELECT COUNT(*) AS n FROM Medicare.tbMedLogs WHERE Remarks = ?", {remark})
        .integer(QStringLiteral("n"));
}

const ui::ScreenRequest* lastRequest(const QString& name) {
    const QList<ui::ScreenRequest>& all = ui::screens().requests();
    for (auto it = all.crbegin(); it != all.crend(); ++it)
        if (it->name == name) return &*it;
    return nullptr;
}

}  // namespace

class tst_PaymentBatchScreen : public QObject {
    Q_OBJECT

private slots:
    void init() {
        fixture::resetProgram();
        core::registerScreens();
        payments::registerScreens();
        ui::screens().registerScreen("frmTransaction_UserValidation", [] { return new ui::Screen; });
        fixture::hospital();
        fixture::employee("E01", "pw");
        fixture::login("E01", "pw");
        g().IsAllowUserVerification = false;
        g().UserValidated = true;
        fixture::insert("Billing.tbCashORMaster",
                        {{"RefNum", kReceipt}, {"RevenueID", "CP"}, {"IDNum", "PHIC"}, {"Amount", "10000.00"}});
        scripted::recorder().clear();
    }

    // the receipt box and OK: unknown, empty, answered No, accepted with its list and totals
    void receiptOk() {
        frmPaymentBatchEntry* w = openBatch();
        QVERIFY(!w->Frame1->isEnabled());
        w->cmdOK_Click();  // empty: only the focus
        QVERIFY(scripted::recorder().texts().isEmpty());
        QCOMPARE(logs("OR#: - Click Ok OR# By Batch"), 0);

        w->txtPayment->setText("OR404");
        QVERIFY(w->cmdPrint->isEnabled());
        w->cmdOK_Click();
        QCOMPARE(scripted::recorder().texts(), QStringList{"OR Number does not exists!"});
        for (QPushButton* b : {w->cmdDoc, w->cmdDelete, w->cmdPrint, w->cmdPrintDoctor}) QVERIFY(!b->isEnabled());

        payfix::claim("2403000001");
        payfix::payment("2403000001", 1, kReceipt, "5000.00", "100.00", QDate(2024, 4, 9));
        w->txtPayment->setText(kReceipt);
        scripted::recorder().answers.enqueue(false);
        w->cmdOK_Click();
        QCOMPARE(logs("OR#:" + kReceipt + " - Click Ok OR# By Batch"), 1);
        QCOMPARE(w->flexMSHList->topLevelItemCount(), 0);
        QCOMPARE(w->txtORAmount->text(), QString("5,100.00"));
        QVERIFY(w->txtPayment->isEnabled());

        scripted::recorder().answers.enqueue(true);
        w->cmdOK_Click();
        QVERIFY(w->Frame1->isEnabled());
        QVERIFY(!w->txtPayment->isEnabled());
        QCOMPARE(w->dtPayment->date(), QDate(2024, 4, 9));
        QCOMPARE(w->flexMSHList->topLevelItemCount(), 1);
        QCOMPARE(w->flexMSHList->topLevelItem(0)->text(1), QString("2403000001"));
        QCOMPARE(w->txtTotalAmount->text(), QString("5,000.00"));
        QCOMPARE(w->txtORAmount->text(), QString("5,100.00"));
        QCOMPARE(logs("OR#:" + kReceipt + " - Click Ok OR# By Batch"), 2);
    }

    // a claim already paid under the receipt is refused by the search; a new claim saves under the receipt
    void searchAndSave() {
        payfix::claim("2403000001");
        payfix::claim("2403000002");
        payfix::payment("2403000001", 1, kReceipt, "1000.00", "0", QDate(2024, 4, 9));
        fixture::insert("Medicare.tbMedActual", {{"IDNum", "2403000002"},
                                                 {"MedRoomBoard", "600"},
                                                 {"MedDrug", "300"},
                                                 {"MedOthers", "100"},
                                                 {"MedOR", "0"}});
        frmPaymentBatchEntry* w = openBatch();
        w->txtPayment->setText(kReceipt);
        w->cmdOK_Click();
        scripted::recorder().clear();

        w->txtSearch->setText("2403000001");
        w->searchEntered();
        QCOMPARE(scripted::recorder().texts(),
                 QStringList{"Patient you search is already in the list please double check the entry.."});
        QVERIFY(w->lblPatInfo[0]->text().isEmpty());

        scripted::recorder().clear();
        w->txtSearch->setText("2403000002");
        w->searchEntered();
        QVERIFY(!w->lblPatInfo[0]->text().trimmed().isEmpty());
        QCOMPARE(w->txtRoomBoard->text(), QString("600.00"));
        QCOMPARE(w->txtEntry->text(), QString("1000.00"));
        w->cmdSave_Click();  // "Are you sure?" answered Yes
        QCOMPARE(payfix::value("Medicare.tbMedPayment", "2403000002", "ORNumber"), kReceipt);
        QCOMPARE(logs("Click Save Payment By Batch"), 1);
        QCOMPARE(w->flexMSHList->topLevelItemCount(), 2);
        QVERIFY(w->txtEntry->text().isEmpty());
        QVERIFY(w->lblPatInfo[0]->text().isEmpty());
    }

    // a double click updates that row's payment, and Save's caption returns to "Save"
    void updateByDoubleClick() {
        payfix::claim("2403000001");
        payfix::payment("2403000001", 1, "OR1", "1000.00");
        payfix::payment("2403000001", 2, kReceipt, "1000.00");
        frmPaymentBatchEntry* w = openBatch();
        w->txtPayment->setText(kReceipt);
        w->cmdOK_Click();
        w->flexMSHList->setCurrentItem(w->flexMSHList->topLevelItem(0));
        w->listClicked();
        w->listDoubleClicked();
        QCOMPARE(w->cmdSave->text(), QString("Update"));
        QCOMPARE(w->flexMSHList->topLevelItemCount(), 0);
        w->txtRoomBoard->setText("1500");
        w->ComputeTotalEntry();
        w->cmdSave_Click();
        QCOMPARE(w->cmdSave->text(), QString("Save"));
        QCOMPARE(fmt::plain(Money::fromText(payfix::value("Medicare.tbMedPayment", "2403000001",
                                                          "MAX(CASE WHEN PaymentOrder = 2 THEN Amount END)"))),
                 QString("1500.00"));
        QCOMPARE(fmt::plain(Money::fromText(payfix::value("Medicare.tbMedPayment", "2403000001",
                                                          "MAX(CASE WHEN PaymentOrder = 1 THEN Amount END)"))),
                 QString("1000.00"));
    }

    // the reports and the other screens are asked for by name with every value they read
    void requests() {
        frmPaymentBatchEntry* w = openBatch();
        w->txtPayment->setText(kReceipt);
        w->dtPayment->setDate(QDate(2024, 4, 9));
        ui::screens().clearRequests();
        w->cmdPrint_Click();
        w->cmdPrintDoctor_Click();
        w->mnuDateRange_Click();
        w->mnuPYDoctor_Click();
        w->txtSearch->setText("2403000001");
        w->cmdOverPayment_Click();
        const ui::ScreenRequest* view = lastRequest("frmView");
        QVERIFY(view);
        QCOMPARE(view->properties.value("WhatReport").toInt(), 27);
        QCOMPARE(view->properties.value("ORNumber").toString(), kReceipt);
        QCOMPARE(view->properties.value("ReportDate").toString(), QString("04/09/2024"));
        const ui::ScreenRequest* view2 = lastRequest("frmView2");
        QVERIFY(view2);
        QCOMPARE(view2->properties.value("WhatReport").toInt(), 35);
        QCOMPARE(view2->properties.value("mvarPackageRefnum").toString(), kReceipt);
        const ui::ScreenRequest* range = lastRequest("frmReportRange");
        QVERIFY(range);
        QCOMPARE(range->properties.value("WhatReport").toString(), QString("2"));
        QCOMPARE(range->properties.value("windowTitle").toString(), QString("List Payment of Doctor by Date"));
        const ui::ScreenRequest* petty = lastRequest("frmPettyCash");
        QVERIFY(petty);
        QCOMPARE(petty->properties.value("txtSearch").toString(), QString("2403000001"));
        QCOMPARE(petty->properties.value("txtOR").toString(), kReceipt);
    }
};

PHIC_TEST(tst_PaymentBatchScreen)

#include "tst_PaymentBatchScreen.moc"
