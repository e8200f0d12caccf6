// The payment list of a claim: header, status and amounts on fixture claims, New and Edit with the
// row's own payment order, Delete of the selected payment behind its password, the refund of an
// over-payment, the Denied box as the gate to the denial window, the blinking labels.
#include "Child.h"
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
#include "frmPaymentList.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>

namespace {

// The list's controls the tests read and use, found by their object names.
struct ListControls {
    explicit ListControls(const QObject* w)
        : lblPatInfo(child::all<QLabel>(w, "lblPatInfo_", 7)),
          lblDetails(child::all<QLabel>(w, "lblDetails_", 3)),
          Label1_6(child::of<QLabel>(w, "Label1_6")),
          optOver(child::of<QRadioButton>(w, "optOver")),
          lvPayment(child::of<QTreeWidget>(w, "lvPayment")),
          cmdNew(child::of<QPushButton>(w, "cmdNew")),
          cmdEdit(child::of<QPushButton>(w, "cmdEdit")),
          cmdDelete(child::of<QPushButton>(w, "cmdDelete")),
          chkDenied(child::of<QCheckBox>(w, "chkDenied")),
          fraReason(child::of<QGroupBox>(w, "fraReason")),
          Command1(child::of<QPushButton>(w, "Command1")),
          chkRefund(child::of<QCheckBox>(w, "chkRefund")),
          fraRefund(child::of<QGroupBox>(w, "fraRefund")),
          dpRefund(child::of<QDateEdit>(w, "dpRefund")),
          cmdActivate(child::of<QPushButton>(w, "cmdActivate")),
          cmdSaveRefunded(child::of<QPushButton>(w, "cmdSaveRefunded")),
          picRefunded(child::of<QFrame>(w, "picRefunded")),
          txtVoucherNum(child::of<QLineEdit>(w, "txtVoucherNum")),
          txtDebitMemo(child::of<QLineEdit>(w, "txtDebitMemo")),
          txtRefund(child::of<QLineEdit>(w, "txtRefund")),
          txtDoctorRefunded(child::of<QLineEdit>(w, "txtDoctorRefunded")),
          lblLate(child::of<QLabel>(w, "lblLate")),
          lblRefunded(child::of<QLabel>(w, "lblRefunded")),
          Timer1(child::of<QTimer>(w, "Timer1")),
          Timer2(child::of<QTimer>(w, "Timer2")) {}
    QList<QLabel*> lblPatInfo;
    QList<QLabel*> lblDetails;
    QLabel* Label1_6;
    QRadioButton* optOver;
    QTreeWidget* lvPayment;
    QPushButton* cmdNew;
    QPushButton* cmdEdit;
    QPushButton* cmdDelete;
    QCheckBox* chkDenied;
    QGroupBox* fraReason;
    QPushButton* Command1;
    QCheckBox* chkRefund;
    QGroupBox* fraRefund;
    QDateEdit* dpRefund;
    QPushButton* cmdActivate;
    QPushButton* cmdSaveRefunded;
    QFrame* picRefunded;
    QLineEdit* txtVoucherNum;
    QLineEdit* txtDebitMemo;
    QLineEdit* txtRefund;
    QLineEdit* txtDoctorRefunded;
    QLabel* lblLate;
    QLabel* lblRefunded;
    QTimer* Timer1;
    QTimer* Timer2;
};

ListControls ctl(const QObject* w) { return ListControls(w); }

/// One tick of a screen's timer, as its interval running out gives it.
void tick(QTimer* timer) { QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection); }

const QString kClaim = QStringLiteral("2403000001");

frmPaymentList* openList(const QString& key) {
    auto* w = static_cast<frmPaymentList*>(ui::screens().screen(QStringLiteral("frmPaymentList")));
    w->IdNum = key;
    w->loadScreen();
    return w;
}

QVariantMap lastRequest(const QString& name) {
    for (qsizetype i = ui::screens().requests().size() - 1; i >= 0; --i)
        if (ui::screens().requests()[i].name == name) return ui::screens().requests()[i].properties;
    return {};
}

QStringList auditRows() {
    const db::Recordset rs =
        db::shared().query("SELECT userid, remarks, IDNum FROM Medicare.tbMedLogs ORDER BY loginperiod");
    QStringList rows;
    for (int r = 0; r < rs.rowCount(); ++r)
        rows << db::Recordset::toText(rs.at(r, "userid")) + "|" + db::Recordset::toText(rs.at(r, "remarks")) + "|" +
                    db::Recordset::toText(rs.at(r, "IDNum"));
    return rows;
}

/// Opens the list of the claim through the host; `drive` runs while it is open.
void withList(const QString& key, const std::function<void(frmPaymentList*)>& drive) {
    ui::screens().script("frmPaymentList", [&drive](QWidget* w) { drive(static_cast<frmPaymentList*>(w)); });
    ui::screens().open("frmPaymentList", {{"IdNum", key}});
    ui::screens().unscript("frmPaymentList");
}

/// The supervisor's answer at each re-validation from now on.
void supervisorAnswers(bool validated) {
    ui::screens().script("frmTransaction_UserValidation", [validated](QWidget*) { g().UserValidated = validated; });
}

/// A date the workstation's clock does not show today, and a time zone whose date is that one: the
/// server (PostgreSQL) is put there so its clock and the workstation's name two dates.
QString otherZone() {
    const QDateTime utc = QDateTime::currentDateTimeUtc();
    const QDate local = QDateTime::currentDateTime().date();
    return utc.addSecs(14 * 3600).date() != local ? QStringLiteral("Etc/GMT-14") : QStringLiteral("Etc/GMT+12");
}

void selectRow(frmPaymentList* w, int row) {
    ctl(w).lvPayment->setCurrentItem(ctl(w).lvPayment->topLevelItem(row));
    ctl(w).lvPayment->topLevelItem(row)->setSelected(true);
}

}  // namespace

class tst_PaymentList : public QObject {
    Q_OBJECT

private slots:
    void init() {
        fixture::resetProgram();
        core::registerScreens();
        payments::registerScreens();
        // the re-validation dialog and the denial window as windows that open and close
        ui::screens().registerScreen("frmTransaction_UserValidation", [] {
            auto* s = new ui::Screen;
            s->setObjectName("frmTransaction_UserValidation");
            return s;
        });
        ui::screens().registerScreen("frmDenied", [] {
            auto* s = new ui::Screen;
            s->setObjectName("frmDenied");
            return s;
        });
        fixture::hospital();
        fixture::employee("E01", "pw");
        fixture::login("E01", "pw");
        g().IsAllowUserVerification = false;
        g().UserValidated = true;
        scripted::recorder().clear();
    }

    // The status, the amounts and New on fixture claims.
    void statusOnFixtureClaims_data() {
        QTest::addColumn<QString>("claimed");
        QTest::addColumn<QStringList>("paid");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("details");
        QTest::addColumn<bool>("newEnabled");
        QTest::newRow("over paid, nothing refunded")
            << "1000.00" << QStringList{"1500.00"} << "optOver"
            << "Refund" << QStringList{" 1000.00", " 1500.00", " -500.00"} << true;
        QTest::newRow("claim stored beyond the centavo, paid to it")
            << "1000.004" << QStringList{"1000.00"} << "optFull"
            << "Balance" << QStringList{" 1000.00", " 1000.00", " 0.00 "} << false;
        QTest::newRow("claim of 0 without payments") << "" << QStringList() << "optFull"
                                                     << "Balance" << QStringList{" 0.00", "", " 0.00 "} << true;
        QTest::newRow("under paid in two payments")
            << "1000.00" << QStringList{"300.00", "200.00"} << "optUnder"
            << "Balance" << QStringList{" 1000.00", " 500.00", " 500.00"} << true;
    }
    void statusOnFixtureClaims() {
        QFETCH(QString, claimed);
        QFETCH(QStringList, paid);
        QFETCH(QString, option);
        payfix::claim(kClaim);
        if (!claimed.isEmpty()) payfix::hospitalClaim(kClaim, claimed);
        for (int i = 0; i < paid.size(); ++i) payfix::payment(kClaim, i + 1, QString("OR%1").arg(i + 1), paid[i]);
        frmPaymentList* w = openList(kClaim);
        QVERIFY(w->findChild<QRadioButton*>(option)->isChecked());
        QTEST(ctl(w).Label1_6->text(), "caption");
        QTEST((QStringList{ctl(w).lblDetails[0]->text(), ctl(w).lblDetails[1]->text(), ctl(w).lblDetails[2]->text()}),
              "details");
        QTEST(ctl(w).cmdNew->isEnabled(), "newEnabled");
        QCOMPARE(ctl(w).cmdEdit->isEnabled(), !paid.isEmpty());
        QVERIFY(!ctl(w).cmdDelete->isEnabled());
        // the refund controls wait for "Over Paid" to be clicked
        QVERIFY(!ctl(w).chkRefund->isEnabled());
        QVERIFY(!ctl(w).fraRefund->isEnabled());
        QVERIFY(ctl(w).picRefunded->isHidden());
        QCOMPARE(ctl(w).lvPayment->topLevelItemCount(), paid.size());
        QVERIFY(scripted::recorder().shown.isEmpty());
    }

    void header() {
        payfix::claim(kClaim);
        payfix::hospitalClaim(kClaim, "1000.00");
        payfix::payment(kClaim, 1, "OR77", "400.00", "8.00");
        frmPaymentList* w = openList(" " + kClaim);
        QCOMPARE(ctl(w).lblPatInfo[0]->text(), QString(" SANTOS, ANA REYES"));
        QCOMPARE(ctl(w).lblPatInfo[1]->text(), " " + kClaim);
        QCOMPARE(ctl(w).lblPatInfo[2]->text(), QString(" 03/01/2024-03/04/2024"));
        QCOMPARE(ctl(w).lblPatInfo[4]->text(), QString(" 01-234567890-1"));
        QCOMPARE(ctl(w).lblPatInfo[5]->text(), QString(" 03/05/2024"));
        QCOMPARE(ctl(w).lblPatInfo[6]->text(), QString(" 0"));  // no account row of the admission
        QVERIFY(ctl(w).lblPatInfo[3]->text().startsWith(" "));
        // the row shows the amount, the total paid the amount and its tax
        QTreeWidgetItem* row = ctl(w).lvPayment->topLevelItem(0);
        QCOMPARE((QStringList{row->text(0), row->text(1), row->text(2)}),
                 (QStringList{"OR77", "04/10/2024", "400.00"}));
        QCOMPARE(ctl(w).lblDetails[1]->text(), QString(" 408.00"));
    }

    // New and Edit ask for the payment entry screen with the row's own payment order.
    void newAndEditPassTheRowsOwnOrder() {
        payfix::claim(kClaim);
        payfix::hospitalClaim(kClaim, "2000.00");
        payfix::payment(kClaim, 1, "OR1", "500.00");
        payfix::payment(kClaim, 2, "OR2", "500.00");
        frmPaymentList* w = openList(kClaim);
        ctl(w).cmdNew->click();
        QCOMPARE(lastRequest("frmPayment"), (QVariantMap{{"EntryMode", 1},
                                                         {"IdNum", kClaim},
                                                         {"Payment", QVariant::fromValue(Money())},
                                                         {"ORNumber", QString()},
                                                         {"DatePaid", QDate::currentDate()}}));
        selectRow(w, 1);
        ctl(w).cmdEdit->click();
        QCOMPARE(lastRequest("frmPayment"), (QVariantMap{{"EntryMode", 2},
                                                         {"IdNum", kClaim},
                                                         {"Payment", QVariant::fromValue(Money::fromCentavos(50000))},
                                                         {"ORNumber", "OR2"},
                                                         {"DatePaid", QDate(2024, 4, 10)},
                                                         {"PaymentOrder", "2"}}));
        // the system's look-up by amount answers the first payment of that amount
        QCOMPARE(w->GetPaymentOrder(Money::fromText("500.00")), QString("1"));
        QCOMPARE(w->GetPaymentOrder(Money::fromText("1.00")), QString("0"));
    }

    void deleteIsRefusedWithoutThePassword() {
        payfix::claim(kClaim);
        payfix::hospitalClaim(kClaim, "2000.00");
        payfix::payment(kClaim, 1, "OR1", "500.00");
        frmPaymentList* w = openList(kClaim);
        selectRow(w, 0);
        QVERIFY(ctl(w).cmdDelete->isEnabled());
        payfix::scriptDeletePassword("wrong");
        scripted::recorder().clear();
        ctl(w).cmdDelete->click();
        QCOMPARE(scripted::recorder().texts(),
                 (QStringList{"Password not valid!", "Sorry.. you are not allowed to remove payments."}));
        QCOMPARE(scripted::recorder().shown.last().title, QString("Message"));
        QCOMPARE(payfix::count("Medicare.tbMedPayment", kClaim), 1);
        QCOMPARE(ctl(w).lvPayment->topLevelItemCount(), 1);
    }

    // Of two payments of one amount under one receipt, the selected one goes; the list writes no audit
    // row of its own, and the re-validation's claim-key box stays empty.
    void deleteRemovesTheSelectedPayment() {
        payfix::claim(kClaim);
        payfix::hospitalClaim(kClaim, "2000.00");
        payfix::payment(kClaim, 1, "OR1", "500.00");
        payfix::payment(kClaim, 2, "OR1", "500.00", "0", QDate(2024, 4, 20));
        g().IsAllowUserVerification = true;
        frmPaymentList* w = openList(kClaim);
        QVERIFY(!ctl(w).cmdDelete->isEnabled());
        selectRow(w, 1);
        payfix::scriptDeletePassword("pw");
        ctl(w).cmdDelete->click();
        QCOMPARE(payfix::revalidations(), QStringList{"Delete Payment|"});
        const db::Recordset rs =
            db::shared().query("SELECT PaymentOrder FROM Medicare.tbMedPayment WHERE IDNum = ?", {kClaim});
        QCOMPARE(rs.rowCount(), 1);
        QCOMPARE(rs.integer("PaymentOrder"), 1);
        QCOMPARE(auditRows(), QStringList());
        QCOMPARE(ctl(w).lvPayment->topLevelItemCount(), 1);
        QCOMPARE(ctl(w).lvPayment->topLevelItem(0)->text(1), QString("04/10/2024"));
        QCOMPARE(ctl(w).lblDetails[1]->text(), QString(" 500.00"));
        QVERIFY(!ctl(w).cmdDelete->isEnabled());  // no row is selected after the reload
    }

    // The refund: the seven values stored and read back; the figure then 0.00 and "Refunded!" blinks.
    void refundOfAnOverPayment() {
        payfix::claim(kClaim);
        payfix::hospitalClaim(kClaim, "1000.00");
        payfix::payment(kClaim, 1, "OR1", "2500.00");
        frmPaymentList* w = openList(kClaim);
        QCOMPARE(ctl(w).lblDetails[2]->text(), QString(" -1500.00"));
        QCOMPARE(ctl(w).txtRefund->text(), QString("0.00"));
        ctl(w).optOver->click();
        QVERIFY(ctl(w).fraRefund->isEnabled());
        ctl(w).cmdActivate->click();
        QVERIFY(ctl(w).chkRefund->isEnabled());
        ctl(w).chkRefund->click();
        QVERIFY(!ctl(w).picRefunded->isHidden());
        QVERIFY(!ctl(w).cmdNew->isEnabled());
        ctl(w).txtVoucherNum->setText("V'01");
        ctl(w).txtDebitMemo->setText("DM'02");
        ctl(w).txtDoctorRefunded->setText("abc");
        ctl(w).cmdSaveRefunded->click();
        QCOMPARE(scripted::recorder().shown.size(), 1);
        QVERIFY(scripted::recorder().shown[0].text.startsWith("The Doctor Refunded \"abc\" is not an amount."));
        QCOMPARE(payfix::value("Medicare.tbMedPatient", kClaim, "isRefunded"), QString("0"));
        ctl(w).txtRefund->setText("1,500.00");
        ctl(w).txtDoctorRefunded->setText("250");
        QTest::keyClick(ctl(w).txtDoctorRefunded, Qt::Key_Return);  // formats the amount and closes the panel
        QCOMPARE(ctl(w).txtDoctorRefunded->text(), QString("250.00"));
        QVERIFY(ctl(w).picRefunded->isHidden());
        ctl(w).dpRefund->setDate(QDate(2024, 5, 2));
        ctl(w).cmdSaveRefunded->click();
        QCOMPARE(scripted::recorder().shown.size(), 1);
        const db::Recordset rs = db::shared().query(
            "SELECT isRefunded, RefundDate, TotalRefunded, VoucherNum, DebitMemo, DoctorRefunded FROM "
            "Medicare.tbMedPatient WHERE IDNum = ?",
            {kClaim});
        QCOMPARE((QStringList{rs.text("isRefunded"), dates::text(rs.dateTime("RefundDate")),
                              fmt::plain(rs.money("TotalRefunded")), rs.text("VoucherNum"), rs.text("DebitMemo"),
                              fmt::plain(rs.money("DoctorRefunded"))}),
                 (QStringList{"1", "05/02/2024", "1500.00", "V'01", "DM'02", "250.00"}));
        QCOMPARE(ctl(w).lblDetails[2]->text(), QString(" 0.00"));
        QCOMPARE(ctl(w).txtRefund->text(), QString("1500.00"));
        QVERIFY(!ctl(w).chkRefund->isEnabled());
        QVERIFY(!ctl(w).cmdSaveRefunded->isEnabled());
        QVERIFY(w->refunded());
        const bool before = ctl(w).lblRefunded->isHidden();
        tick(ctl(w).Timer2);
        QCOMPARE(ctl(w).lblRefunded->isHidden(), !before);

        // opened again: the refund read back, New and Edit as the list leaves them
        frmPaymentList* again = openList(kClaim);
        QVERIFY(ctl(again).chkRefund->isChecked());
        QCOMPARE(ctl(again).dpRefund->date(), QDate(2024, 5, 2));
        QCOMPARE(ctl(again).txtVoucherNum->text(), QString("V'01"));
        QCOMPARE(ctl(again).lblDetails[2]->text(), QString(" 0.00"));
        QVERIFY(again->refunded());
        QVERIFY(ctl(again).picRefunded->isHidden());
    }

    // The refund is written into the claim's row under its change stamp: after another save of the
    // claim it is refused, nothing written.
    void refundAfterAnotherSaveOfTheClaimIsRefused() {
        payfix::claim(kClaim);
        payfix::hospitalClaim(kClaim, "1000.00");
        payfix::payment(kClaim, 1, "OR1", "1500.00");
        frmPaymentList* w = openList(kClaim);
        db::shared().execute(
            "UPDATE Medicare.tbMedPatient SET ChangeStamp = ChangeStamp + 1, ChangedBy = 'E02' WHERE IDNum = ?",
            {kClaim});
        ctl(w).optOver->click();
        ctl(w).cmdActivate->click();
        ctl(w).chkRefund->click();
        ctl(w).txtRefund->setText("500");
        ctl(w).cmdSaveRefunded->click();
        QCOMPARE(scripted::recorder().shown.size(), 1);
        QVERIFY2(scripted::recorder().shown[0].text.contains("Claim 2403000001 was saved by"),
                 qPrintable(scripted::recorder().shown[0].text));
        QCOMPARE(payfix::value("Medicare.tbMedPatient", kClaim, "isRefunded"), QString("0"));
        QVERIFY(!w->refunded());
        // opened again, the refund goes through and moves the stamp
        w = openList(kClaim);
        ctl(w).optOver->click();
        ctl(w).cmdActivate->click();
        ctl(w).chkRefund->click();
        ctl(w).txtRefund->setText("500");
        ctl(w).cmdSaveRefunded->click();
        QCOMPARE(payfix::value("Medicare.tbMedPatient", kClaim, "isRefunded"), QString("1"));
        QCOMPARE(payfix::value("Medicare.tbMedPatient", kClaim, "ChangeStamp"), QString("2"));
        QCOMPARE(payfix::value("Medicare.tbMedPatient", kClaim, "ChangedBy"), QString("E01"));
    }

    // The refund date of a claim without a refund: the workstation's date, the latest the picker takes
    // (the server's clock, put a day away where the engine allows it, is not asked); a refunded claim's
    // picker shows its refund date.
    void refundDateIsTheWorkstations() {
        payfix::claim(kClaim);
        payfix::hospitalClaim(kClaim, "1000.00");
        payfix::payment(kClaim, 1, "OR1", "1500.00");
        payfix::claim("2403000002", false, true);
        const bool offset = !db::shared().dialect().isSQLite();
        if (offset) db::shared().execute(QStringLiteral("SET TIME ZONE '%1'").arg(otherZone()));
        QDate shown, latest, refunded;
        withList(kClaim, [&](frmPaymentList* w) {
            shown = ctl(w).dpRefund->date();
            latest = ctl(w).dpRefund->maximumDate();
        });
        withList("2403000002", [&](frmPaymentList* w) { refunded = ctl(w).dpRefund->date(); });
        if (offset) db::shared().execute(QStringLiteral("RESET TIME ZONE"));
        const QDate today = QDate::currentDate();
        QCOMPARE(shown, today);
        QCOMPARE(latest, today);
        QCOMPARE(refunded, QDate(2024, 5, 2));
        // a refund dated today is stored
        withList(kClaim, [&](frmPaymentList* w) {
            ctl(w).optOver->click();
            ctl(w).cmdActivate->click();
            QTest::keyClick(ctl(w).chkRefund, Qt::Key_Space);
            ctl(w).txtRefund->setText("500");
            ctl(w).cmdSaveRefunded->click();
        });
        QVERIFY(scripted::recorder().shown.isEmpty());
        QCOMPARE(payfix::value("Medicare.tbMedPatient", kClaim, "isRefunded"), QString("1"));
        const db::Recordset rs =
            db::shared().query("SELECT RefundDate FROM Medicare.tbMedPatient WHERE IDNum = ?", {kClaim});
        QCOMPARE(rs.dateTime("RefundDate").date(), today);
    }

    // A denied claim opened with re-validation on asks "Tagged as Denied" while the list loads, as the
    // box is ticked; the dialog's claim-key box stays empty.
    void deniedClaimAsksWhileTheListLoads() {
        g().IsAllowUserVerification = true;
        payfix::claim(kClaim, true);
        payfix::hospitalClaim(kClaim, "1000.00");
        supervisorAnswers(true);
        withList(kClaim, [](frmPaymentList* w) {
            QCOMPARE(payfix::revalidations(), QStringList{"Tagged as Denied|"});
            QVERIFY(ctl(w).chkDenied->isChecked());
            QVERIFY(ctl(w).fraReason->isEnabled());
            QVERIFY(ctl(w).cmdNew->isEnabled());  // the list's rule decides after loading
        });
        // without re-validation nothing is asked
        g().IsAllowUserVerification = false;
        ui::screens().clearRequests();
        withList(kClaim, [](frmPaymentList* w) { QVERIFY(ctl(w).chkDenied->isChecked()); });
        QCOMPARE(payfix::revalidations(), QStringList());
    }

    // A refunded claim's loading ticks the Refunded box, which clears the Denied box on the screen and
    // runs its steps (a second "Tagged as Denied"); the stored denial stays and no panel opens.
    void refundedClaimLoadsWithTheDeniedBoxCleared() {
        g().IsAllowUserVerification = true;
        payfix::claim(kClaim, true, true);
        payfix::hospitalClaim(kClaim, "1000.00");
        payfix::payment(kClaim, 1, "OR1", "1500.00");
        supervisorAnswers(true);
        withList(kClaim, [](frmPaymentList* w) {
            QCOMPARE(payfix::revalidations(), (QStringList{"Tagged as Denied|", "Tagged as Denied|"}));
            QVERIFY(ctl(w).chkRefund->isChecked());
            QVERIFY(!ctl(w).chkDenied->isChecked());
            QVERIFY(!ctl(w).fraReason->isEnabled());
            QVERIFY(ctl(w).picRefunded->isHidden());
            QVERIFY(w->refunded());
            QCOMPARE(ctl(w).txtVoucherNum->text(), QString("V-1"));
        });
        QCOMPARE(payfix::value("Medicare.tbMedPatient", kClaim, "PaymentDenied"), QString("1"));
        // the supervisor refusing the clearing: the box is cleared all the same, its frame stays enabled
        supervisorAnswers(false);
        withList(kClaim, [](frmPaymentList* w) {
            QVERIFY(!ctl(w).chkDenied->isChecked());
            QVERIFY(ctl(w).fraReason->isEnabled());
        });
    }

    // The user's tick of the Denied box asks; refused, the box stays as the user set it and nothing
    // else changes; "Enter Details for Denial" reads nothing back.
    void deniedBoxIsTheGateToTheDenialWindow() {
        g().IsAllowUserVerification = true;
        payfix::claim(kClaim);
        payfix::hospitalClaim(kClaim, "1000.00");
        supervisorAnswers(false);
        withList(kClaim, [](frmPaymentList* w) {
            QCOMPARE(payfix::revalidations(), QStringList());
            QVERIFY(!ctl(w).chkDenied->isChecked());
            QVERIFY(!ctl(w).fraReason->isEnabled());
            QTest::keyClick(ctl(w).chkDenied, Qt::Key_Space);
            QCOMPARE(payfix::revalidations(), QStringList{"Tagged as Denied|"});
            QVERIFY(ctl(w).chkDenied->isChecked());
            QVERIFY(!ctl(w).fraReason->isEnabled());
            QVERIFY(ctl(w).cmdNew->isEnabled());

            supervisorAnswers(true);
            QTest::keyClick(ctl(w).chkDenied, Qt::Key_Space);  // cleared, approved
            QVERIFY(!ctl(w).chkDenied->isChecked());
            QVERIFY(ctl(w).cmdNew->isEnabled());
            QTest::keyClick(ctl(w).chkDenied, Qt::Key_Space);  // ticked, approved
            QVERIFY(ctl(w).chkDenied->isChecked());
            QVERIFY(ctl(w).fraReason->isEnabled());
            QVERIFY(!ctl(w).cmdNew->isEnabled());
            QVERIFY(!ctl(w).cmdEdit->isEnabled());

            // the denial window stores no denial: the box still shows the user's tick
            ctl(w).Command1->click();
            QCOMPARE(lastRequest("frmDenied"), (QVariantMap{{"IdNum", kClaim}, {"PatientName", "SANTOS, ANA REYES"}}));
            QVERIFY(ctl(w).chkDenied->isChecked());
            QVERIFY(ctl(w).fraReason->isEnabled());
            // the user clears the box, the supervisor refusing: cleared, the frame still enabled; a
            // denial the window then stores is not read back
            supervisorAnswers(false);
            QTest::keyClick(ctl(w).chkDenied, Qt::Key_Space);
            QVERIFY(!ctl(w).chkDenied->isChecked());
            QVERIFY(ctl(w).fraReason->isEnabled());
            QVERIFY(!ctl(w).cmdNew->isEnabled());
            ui::screens().script("frmDenied", [](QWidget*) {
                db::shared().execute("UPDATE Medicare.tbMedPatient SET PaymentDenied = 1 WHERE IDNum = '2403000001'");
            });
            ctl(w).Command1->click();
            QVERIFY(!ctl(w).chkDenied->isChecked());
        });
        QCOMPARE(payfix::value("Medicare.tbMedPatient", kClaim, "PaymentDenied"), QString("1"));
    }

    void lateClaimBlinks() {
        payfix::claim(kClaim);
        db::shared().execute("UPDATE Medicare.tbMedPatient SET LateSubmission = 1 WHERE IDNum = ?", {kClaim});
        frmPaymentList* w = openList(kClaim);
        QVERIFY(w->lateSubmission());
        QVERIFY(ctl(w).lblLate->isHidden());
        tick(ctl(w).Timer1);
        QVERIFY(!ctl(w).lblLate->isHidden());
        tick(ctl(w).Timer1);
        QVERIFY(ctl(w).lblLate->isHidden());
        QCOMPARE(ctl(w).Timer1->interval(), 500);
        QCOMPARE(ctl(w).Timer2->interval(), 1000);
        QVERIFY(!w->refunded());
        tick(ctl(w).Timer2);
        QVERIFY(ctl(w).lblRefunded->isHidden());
    }

    void claimNotStored() {
        frmPaymentList* w = openList("NOSUCH1");
        QCOMPARE(ctl(w).lblPatInfo[0]->text(), QString());
        QCOMPARE(ctl(w).lblDetails[0]->text(), QString());
        QVERIFY(!ctl(w).cmdEdit->isEnabled());
        QVERIFY(scripted::recorder().shown.isEmpty());
    }
};

PHIC_TEST(tst_PaymentList)

#include "tst_PaymentList.moc"
