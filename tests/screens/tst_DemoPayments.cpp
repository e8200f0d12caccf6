// Payments on the demo hospital as it is seeded, with nothing added by hand: the cashier's receipts of
// the insurer's checks are there, so the clerk records a full and a partial payment on the payment
// entry (a claim selected on the Posted page, "Payment Entry" on the toolbar, "New" on the claim's
// payments) and spreads one receipt over two claims on the batch payment entry.
#include "Child.h"
#include "Connection.h"
#include "Formats.h"
#include "ListGrid.h"
#include "Money.h"
#include "Road.h"
#include "ScreenHost.h"
#include "Scripted.h"
#include "TestMain.h"
#include "frmMedicare.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <functional>

namespace {

/// A claim's payments as stored: "receipt amount tax room-and-board drugs others operating-room" each.
QStringList payments(const QString& key) {
    const db::Recordset rs =
        db::shared().query(QStringLiteral("SELECT ORNumber, Amount, Tax, RoomBoardAmt, DrugAmt, OthersAmt, ORAmt FROM "
                                          "Medicare.tbMedPayment WHERE IDNum = ? ORDER BY PaymentOrder"),
                           {key});
    QStringList rows;
    for (int r = 0; r < rs.rowCount(); ++r) {
        QStringList cells{rs.at(r, 0).toString().trimmed()};
        for (int c = 1; c < 7; ++c) cells << fmt::plain(Money::fromVariant(rs.at(r, c)));
        rows << cells.join(QLatin1Char(' '));
    }
    return rows;
}

/// What the payment entry and the claim's payments showed of one payment recorded as the clerk does it.
struct Recorded {
    QString receiptLeft;  ///< "OR Amount" once the amounts are in
    bool fullyPaid = false;
    bool underPaid = false;
    QString balance;  ///< the claim's balance on its payments list after the save
};

/// The claim selected on the Posted page, "Payment Entry" on the toolbar, "New" on its payments, the
/// receipt typed and Enter, `amounts` on the entry screen, Save.
Recorded recordPayment(frmMedicare* w, const QString& key, const QString& receipt,
                       const std::function<void(QWidget*)>& amounts) {
    Recorded out;
    if (!road::selectClaim(w, 4, key)) return out;
    ui::screens().script(QStringLiteral("frmPayment"), [&](QWidget* e) {
        auto* box = child::of<QLineEdit>(e, "txtPayment");
        box->setText(receipt);
        QTest::keyClick(box, Qt::Key_Return);
        amounts(e);
        out.receiptLeft = child::of<QLineEdit>(e, "txtORAmount")->text();
        child::of<QPushButton>(e, "cmdSave")->click();
    });
    ui::screens().script(QStringLiteral("frmPaymentList"), [&](QWidget* l) {
        child::of<QPushButton>(l, "cmdNew")->click();
        out.fullyPaid = child::of<QRadioButton>(l, "optFull")->isChecked();
        out.underPaid = child::of<QRadioButton>(l, "optUnder")->isChecked();
        out.balance = child::of<QLabel>(l, "lblDetails_2")->text().trimmed();
    });
    road::pressToolbarButton(w, 7);  // Payment Entry
    ui::screens().unscript(QStringLiteral("frmPayment"));
    ui::screens().unscript(QStringLiteral("frmPaymentList"));
    return out;
}

}  // namespace

class tst_DemoPayments : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> folder;

private slots:
    void init() {
        folder = std::make_unique<QTemporaryDir>();
        road::setUp(*folder);
    }
    void cleanup() { road::tearDown(); }

    // JUAN DELA CRUZ's asthma claim 2609000101 paid in full under OR0458213 (6,174.00: its insurer share
    // of 6,300.00 less the 126.00 withheld), AutoAllocate proposing the split; MARIA SANTOS's dengue claim
    // 1003000102 paid in part under OR0012741 (2,450.00: 2,000.00 room and board and 500.00 drugs of its
    // 5,050.00, less 50.00), the tax proposed by Enter in the O.R. box.
    void aFullAndAPartialPaymentOnTheDemo() {
        frmMedicare* w = road::openMainWindow();
        QVERIFY(w);
        const Recorded full = recordPayment(w, QStringLiteral("2609000101"), QStringLiteral("OR0458213"),
                                            [](QWidget* e) { child::of<QPushButton>(e, "cmdAutoAllocate")->click(); });
        QVERIFY2(road::shown().isEmpty(), qPrintable(road::shown()));
        QCOMPARE(payments(QStringLiteral("2609000101")),
                 QStringList{"OR0458213 6174.00 126.00 3591.00 2016.00 693.00 0.00"});
        QCOMPARE(full.receiptLeft, QString("0.00"));
        QVERIFY(full.fullyPaid);

        const Recorded part =
            recordPayment(w, QStringLiteral("1003000102"), QStringLiteral("OR0012741"), [](QWidget* e) {
                child::of<QLineEdit>(e, "txtRoomBoard")->setText(QStringLiteral("2000"));
                child::of<QLineEdit>(e, "txtDrugs")->setText(QStringLiteral("500"));
                QTest::keyClick(child::of<QLineEdit>(e, "txtORAmt"), Qt::Key_Return);
            });
        QVERIFY2(road::shown().isEmpty(), qPrintable(road::shown()));
        QCOMPARE(payments(QStringLiteral("1003000102")),
                 QStringList{"OR0012741 2450.00 50.00 2000.00 500.00 0.00 0.00"});
        QCOMPARE(part.receiptLeft, QString("0.00"));
        QVERIFY(part.underPaid);
        QVERIFY(!part.fullyPaid);
    }

    // OR0012759, the insurer's one check of 3,430.00 for two of MARIA SANTOS's claims, on the batch payment
    // entry (Batch Payment Entry of the main window), after the part of 1003000102 paid under OR0012741:
    // each claim searched by its key proposes what the insurer still owes of it (the rest of 1003000102,
    // 1,350.00 drugs and 1,200.00 others; the visit 100600201B, 350.00 and 600.00), the tax withheld
    // (51.00 and 19.00), Save; the receipt's list then holds both claims and nothing of the receipt is left.
    void oneReceiptSpreadOverTwoClaims() {
        frmMedicare* w = road::openMainWindow();
        QVERIFY(w);
        recordPayment(w, QStringLiteral("1003000102"), QStringLiteral("OR0012741"), [](QWidget* e) {
            child::of<QLineEdit>(e, "txtRoomBoard")->setText(QStringLiteral("2000"));
            child::of<QLineEdit>(e, "txtDrugs")->setText(QStringLiteral("500"));
            QTest::keyClick(child::of<QLineEdit>(e, "txtORAmt"), Qt::Key_Return);
        });
        QStringList proposed, listed;
        QString heldAtFirst, left;
        ui::screens().script(QStringLiteral("frmPaymentBatchEntry"), [&](QWidget* b) {
            child::of<QLineEdit>(b, "txtPayment")->setText(QStringLiteral("OR0012759"));
            child::of<QPushButton>(b, "cmdOK")->click();
            heldAtFirst = child::of<QLineEdit>(b, "txtORAmount")->text();
            for (const char* key : {"1003000102", "100600201B"}) {
                auto* search = child::of<QLineEdit>(b, "txtSearch");
                search->setText(QLatin1String(key));
                QTest::keyClick(search, Qt::Key_Return);
                QStringList split;
                for (const char* box : {"txtRoomBoard", "txtDrugs", "txtOthers", "txtORAmt"})
                    split << child::of<QLineEdit>(b, box)->text().trimmed();
                proposed << split.join(QLatin1Char(' '));
                child::of<QPushButton>(b, "compute")->click();
                // Auto-Compute proposes 2% of the claim's whole hospital claim; of the second payment of a
                // claim the insurer withheld 2% of what it paid, as its voucher says, and the clerk types it
                if (QLatin1String(key) == QLatin1String("1003000102")) {
                    auto* tax = child::of<QLineEdit>(b, "txtTax");
                    tax->setText(QStringLiteral("51.00"));
                    QTest::keyClick(tax, Qt::Key_Return);
                }
                child::of<QPushButton>(b, "cmdSave")->click();
            }
            left = child::of<QLineEdit>(b, "txtORAmount")->text();
            auto* list = child::of<QTreeWidget>(b, "flexMSHList");
            for (int r = 0; r < list->topLevelItemCount(); ++r) listed << list->topLevelItem(r)->text(1).trimmed();
        });
        w->menuItem(QStringLiteral("mnuBatchPayment"))->trigger();
        QVERIFY2(road::shown().isEmpty(), qPrintable(road::shown()));
        QCOMPARE(heldAtFirst, QString("3,430.00"));
        QCOMPARE(proposed, (QStringList{".00 1350.00 1200.00 .00", ".00 350.00 600.00 .00"}));
        QCOMPARE(payments(QStringLiteral("1003000102")),
                 (QStringList{"OR0012741 2450.00 50.00 2000.00 500.00 0.00 0.00",
                              "OR0012759 2499.00 51.00 0.00 1350.00 1200.00 0.00"}));
        QCOMPARE(payments(QStringLiteral("100600201B")), QStringList{"OR0012759 931.00 19.00 0.00 350.00 600.00 0.00"});
        listed.sort();
        QCOMPARE(listed, (QStringList{"1003000102", "100600201B"}));
        QCOMPARE(left, QString("0.00"));
    }
};

PHIC_TEST(tst_DemoPayments)
#include "tst_DemoPayments.moc"
