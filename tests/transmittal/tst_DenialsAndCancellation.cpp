// The denial record and its letters, the batch denial of old claims, and the cancellation of a
// Claim Form 1.
#include "Child.h"
#include "Connection.h"
#include "Fixture.h"
#include "Globals.h"
#include "ListGrid.h"
#include "Money.h"
#include "ScreenHost.h"
#include "Scripted.h"
#include "TestMain.h"
#include "TransmittalScreens.h"
#include "frmBatchUpdateDeniedClaims.h"
#include "frmCancellation.h"
#include "frmDenied.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

// The screens' controls, found by their object names.
namespace {
QRadioButton* optLetter(const QObject* w, int i) { return child::of<QRadioButton>(w, "optLetter_", i); }
QRadioButton* optUnderPaid(const QObject* w, int i) { return child::of<QRadioButton>(w, "optUnderPaid_", i); }
QGroupBox* Frame1(const QObject* w) { return child::of<QGroupBox>(w, "Frame1"); }
QCheckBox* chkSelectAll(const QObject* w) { return child::of<QCheckBox>(w, "chkSelectAll"); }
QComboBox* cmbType(const QObject* w) { return child::of<QComboBox>(w, "cmbType"); }
QLineEdit* dtAppeal(const QObject* w) { return child::of<QLineEdit>(w, "dtAppeal"); }
QLineEdit* dtDenied(const QObject* w) { return child::of<QLineEdit>(w, "dtDenied"); }
QLineEdit* dtRTHDate(const QObject* w) { return child::of<QLineEdit>(w, "dtRTHDate"); }
ListGrid* grdCancel(const QObject* w) { return child::of<ListGrid>(w, "grdCancel"); }
ListGrid* grdClaims(const QObject* w) { return child::of<ListGrid>(w, "grdClaims"); }
QLabel* lblBalance(const QObject* w) { return child::of<QLabel>(w, "lblBalance"); }
QLabel* lblClaim(const QObject* w) { return child::of<QLabel>(w, "lblClaim"); }
QLabel* lblRemaining(const QObject* w) { return child::of<QLabel>(w, "lblRemaining"); }
QGroupBox* pc1(const QObject* w) { return child::of<QGroupBox>(w, "pc1"); }
QLineEdit* txtRTHRemarks(const QObject* w) { return child::of<QLineEdit>(w, "txtRTHRemarks"); }
QLineEdit* txtReasonForDenial(const QObject* w) { return child::of<QLineEdit>(w, "txtReasonForDenial"); }
QLineEdit* txtRemarks(const QObject* w) { return child::of<QLineEdit>(w, "txtRemarks"); }
}  // namespace

namespace {

QDateTime at(int y, int m, int d) { return QDateTime(QDate(y, m, d), QTime(0, 0)); }

db::Recordset row(const QString& table, const QString& key) {
    return db::shared().query(QStringLiteral("SELECT * FROM %1 WHERE IDNum = ?").arg(table), {key});
}

template <class T>
T* screen(const char* name) {
    return static_cast<T*>(ui::screens().screen(QLatin1String(name)));
}

/// A claim transmitted on `transDate` whose insurer share is `claimCentavos`, with its payments.
void oldClaim(const QString& key, const QString& last, const QDateTime& transDate, qint64 claimCentavos,
              const QList<QVariantMap>& payments = {}) {
    fixture::insert("Medicare.tbMedPatient",
                    {{"IDNum", key}, {"LastName", last}, {"FirstName", "ANA"}, {"TransDate", transDate}});
    fixture::insert("Medicare.tbMedActual",
                    {{"IDNum", key}, {"MedRoomBoard", db::money(Money::fromCentavos(claimCentavos))}});
    int order = 0;
    for (QVariantMap p : payments) {
        p.insert("IDNum", key);
        p.insert("PaymentOrder", ++order);
        fixture::insert("Medicare.tbMedPayment", p);
    }
}

}  // namespace

class tst_DenialsAndCancellation : public QObject {
    Q_OBJECT

    frmDenied* openDenied(const QString& key) {
        auto* w = screen<frmDenied>("frmDenied");
        w->IdNum = key;
        w->PatientName = "SANTOS, ANA";
        w->loadScreen();
        return w;
    }

private slots:
    void init() {
        fixture::resetProgram();
        transmittal::registerScreens();
        fixture::hospital();
        fixture::employee("CLERK", "pw");
        fixture::login("CLERK", "pw");
        g().IsAllowUserVerification = false;
        g().UserValidated = true;
    }

    // The record and the flags in one save; an empty RTH date is stored as no date.
    void deniedSave() {
        fixture::insert("Medicare.tbMedPatient", {{"IDNum", "1001"}, {"RTHDate", at(2023, 5, 1)}});
        frmDenied* w = openDenied("1001");
        QVERIFY(!optLetter(w, 0)->isChecked() && !optLetter(w, 1)->isChecked());  // neither flag set: no option chosen
        optLetter(w, 0)->setChecked(true);
        dtDenied(w)->setText("02/03/2024");
        txtReasonForDenial(w)->setText("NO MDR");
        dtRTHDate(w)->clear();
        txtRTHRemarks(w)->setText(" INCOMPLETE ");
        QVERIFY(w->save());
        const db::Recordset r = row("Medicare.tbMedPatient", "1001");
        QCOMPARE(r.dateTime("DateDenied"), at(2024, 2, 3));
        QCOMPARE(r.text("ReasonDenied"), QString("NO MDR"));
        QVERIFY(r.isNull("DateAppealMain"));
        QCOMPARE(r.integer("PaymentDenied"), 0);
        QCOMPARE(r.integer("isTagRTH"), 1);
        QVERIFY(r.isNull("RTHDate"));
        QCOMPARE(r.text("RTHRemarks"), QString("INCOMPLETE"));

        // opened again: the record shows; "Denied" chosen writes 0 to the returned flag
        w = openDenied("1001");
        QCOMPARE(dtDenied(w)->text(), QString("02/03/2024"));
        optLetter(w, 1)->setChecked(true);
        g().IsAllowUserVerification = true;
        ui::screens().clearRequests();
        QVERIFY(w->save());
        // the re-validation with its remark; its claim-key box stays empty
        const ui::ScreenRequest asked = ui::screens().requests().first();
        QCOMPARE(asked.name, QString("frmTransaction_UserValidation"));
        QCOMPARE(asked.properties.value("Remarks").toString(), QString("Print Letter - Denied"));
        QCOMPARE(asked.properties.value("IdNum").toString(), QString());
        QCOMPARE(row("Medicare.tbMedPatient", "1001").integer("PaymentDenied"), 1);
        QCOMPARE(row("Medicare.tbMedPatient", "1001").integer("isTagRTH"), 0);
    }

    void deniedDateCheck_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("before 1995") << "12/31/1994" << false;
        QTest::newRow("the empty-date day") << "01/01/1900" << false;
        QTest::newRow("not a date") << "13/45/2024" << false;
        QTest::newRow("first day of 1995") << "01/01/1995" << true;
    }
    void deniedDateCheck() {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        fixture::insert("Medicare.tbMedPatient", {{"IDNum", "1001"}});
        frmDenied* w = openDenied("1001");
        dtAppeal(w)->setText(typed);
        scripted::recorder().clear();
        QCOMPARE(w->save(), accepted);
        QCOMPARE(scripted::recorder().texts().contains("Invalid date!"), !accepted);
        QCOMPARE(row("Medicare.tbMedPatient", "1001").isNull("DateAppealMain"), !accepted);
    }

    // A letter's mark is set only once the letter opened: report 29 of the second viewer, type 1
    // the returned-to-hospital letter, type 2 the denial letter.
    void deniedLetters() {
        fixture::insert("Medicare.tbMedPatient", {{"IDNum", "1001"}});
        frmDenied* w = openDenied("1001");
        // the mark is set before the letter is shown, also when the viewer does not open
        child::press(w, "cmdPrintRTH");
        QVERIFY(g().PrintRTH);
        QCOMPARE(row("Medicare.tbMedPatient", "1001").integer("isLetterPrintedRTH"), 1);
        QCOMPARE(row("Medicare.tbMedPatient", "1001").integer("isLetterPrinted"), 0);
        ui::screens().registerScreen("frmView2", [] {
            auto* s = new ui::Screen;
            s->setObjectName("frmView2");
            return s;
        });
        int markWhileShown = -1;
        ui::screens().script("frmView2", [&markWhileShown](QWidget*) {
            markWhileShown = row("Medicare.tbMedPatient", "1001").integer("isLetterPrinted");
        });
        child::press(w, "cmdPrintDenied");
        QVERIFY(!g().PrintRTH);
        const ui::ScreenRequest letter = ui::screens().requests().last();
        QCOMPARE(letter.properties.value("WhatReport").toInt(), 29);
        QCOMPARE(letter.properties.value("ReportType").toInt(), 2);
        QCOMPARE(letter.properties.value("IdNum").toString(), QString("1001"));
        QCOMPARE(markWhileShown, 1);
        child::press(w, "cmdPrintRTH");
        QCOMPARE(ui::screens().requests().last().properties.value("ReportType").toInt(), 1);
    }

    // The old claims of each kind with their totals; the ticked ones are tagged denied after the
    // question with their count, with the frame's remark.
    void batchDenial() {
        const int old = QDate::currentDate().year() - 2;
        oldClaim("1001", "ALBA", at(old, 3, 1), 1000000);  // unpaid
        oldClaim("1002", "BRAVO", at(old, 4, 1), 1000000,
                 {{{"Amount", db::money(Money::fromCentavos(400000))}}});  // underpaid, no breakdown
        oldClaim("1003", "CRUZ", at(old, 5, 1), 800000,
                 {{{"Amount", db::money(Money::fromCentavos(300000))},
                   {"DrugAmt", db::money(Money::fromCentavos(300000))}}});  // with breakdown
        oldClaim("1004", "DIAZ", at(old + 2, 1, 2), 500000);                // too recent
        oldClaim("1005", "ESTRADA", at(old, 6, 1), 400000,
                 {{{"Amount", db::money(Money::fromCentavos(392000))},
                   {"Tax", db::money(Money::fromCentavos(8000))}}});  // paid in full, the tax withheld
        auto* w = screen<frmBatchUpdateDeniedClaims>("frmBatchUpdateDeniedClaims");
        w->loadScreen();
        QCOMPARE(Frame1(w)->title(), QString::number(old) + " Downwards");
        child::press(w, "cmdSearch");  // underpaid, no type picked: without breakdown
        QCOMPARE(w->strtype, QString("0"));
        QCOMPARE(grdClaims(w)->Rows(), 2);
        QCOMPARE(grdClaims(w)->TextMatrix(1, 4), QString("1002"));
        QCOMPARE(lblBalance(w)->text(), QString("6,000.00"));
        cmbType(w)->setCurrentIndex(0);
        child::press(w, "cmdSearch");
        QCOMPARE(grdClaims(w)->TextMatrix(1, 4), QString("1003"));
        optUnderPaid(w, 1)->setChecked(true);
        child::press(w, "cmdSearch");
        QCOMPARE(w->strtype, QString("1"));
        QCOMPARE(grdClaims(w)->Rows(), 2);
        QCOMPARE(grdClaims(w)->TextMatrix(1, 4), QString("1001"));
        QCOMPARE(lblClaim(w)->text(), QString("10,000.00"));
        QCOMPARE(lblRemaining(w)->text(), QString("1"));

        // nothing ticked: nothing executed, the list read again
        child::press(w, "cmdBatchUpdate");
        QCOMPARE(row("Medicare.tbMedPatient", "1001").integer("PaymentDenied"), 0);
        QCOMPARE(grdClaims(w)->TextMatrix(1, 4), QString("1001"));
        chkSelectAll(w)->setChecked(true);
        QCOMPARE(chkSelectAll(w)->text(), QString("Unselect All"));
        scripted::recorder().clear();
        child::press(w, "cmdBatchUpdate");
        QVERIFY(scripted::recorder().asked.isEmpty());  // no question
        QVERIFY(scripted::recorder().shown.isEmpty());  // and no message
        const db::Recordset r = row("Medicare.tbMedPatient", "1001");
        QCOMPARE(r.integer("PaymentDenied"), 1);
        QCOMPARE(r.text("ReasonDenied"), QString::number(old) + " Downwards");
        QCOMPARE(r.text("UpdateUserID"), QString("CLERK"));
        QVERIFY(grdClaims(w)->TextMatrix(1, 4).isEmpty());  // listed again: nothing remains
    }

    // The totals stay out of view until a list with rows comes back; a later empty list leaves them
    // showing the figures from before.
    void batchDenialTotalsComeWithTheFirstRows() {
        const int old = QDate::currentDate().year() - 2;
        oldClaim("1001", "ALBA", at(old, 3, 1), 1000000);  // unpaid
        auto* w = screen<frmBatchUpdateDeniedClaims>("frmBatchUpdateDeniedClaims");
        w->loadScreen();
        QGroupBox* totals = child::of<QGroupBox>(w, "frmTotal");
        QVERIFY(totals->isHidden());
        child::press(w, "cmdSearch");  // underpaid without breakdown: none
        QCOMPARE(grdClaims(w)->TextMatrix(1, 4), QString());
        QVERIFY(totals->isHidden());
        optUnderPaid(w, 1)->setChecked(true);
        child::press(w, "cmdSearch");
        QCOMPARE(grdClaims(w)->TextMatrix(1, 4), QString("1001"));
        QVERIFY(!totals->isHidden());
        QCOMPARE(lblClaim(w)->text(), QString("10,000.00"));
        optUnderPaid(w, 0)->setChecked(true);
        child::press(w, "cmdSearch");
        QCOMPARE(grdClaims(w)->TextMatrix(1, 4), QString());
        QVERIFY(!totals->isHidden());
        QCOMPARE(lblClaim(w)->text(), QString("10,000.00"));
    }

    // While the reason panel is open, a double-click or Space acts on the current row: another active
    // row is marked and its remarks come into the reason box; "&OK" cancels the current row. The row
    // marked first was never cancelled: a double-click takes its mark off and writes nothing.
    void actsOnTheCurrentRowWhileTheReasonIsAsked() {
        for (const char* key : {"1001", "1002"}) {
            fixture::insert("Medicare.tbMedPatient",
                            {{"IDNum", key}, {"LastName", key == QLatin1String("1001") ? "ALBA" : "BRAVO"}});
            fixture::insert("Medicare.tbMedForm1", {{"IDNum", key},
                                                    {"MemberNumber", QString("M") + key},
                                                    {"Cancelled", "0"},
                                                    {"CancelledRemarks", key == QLatin1String("1002") ? "OLD" : ""}});
        }
        auto* w = screen<frmCancellation>("frmCancellation");
        w->loadScreen();
        ListGrid* grid = grdCancel(w);
        QCOMPARE(grid->TextMatrix(2, 2), QString("1002"));
        QCOMPARE(grid->Row(), 2);  // the pictures drawn row by row leave the last row current
        grid->setRow(1);
        emit grid->rowDoubleClicked(1);
        QVERIFY(!pc1(w)->isHidden());
        txtRemarks(w)->setText("FIRST");
        grid->setRow(2);
        QTest::keyClick(grid, Qt::Key_Space);
        QCOMPARE(grid->TextMatrix(2, 7), QString("1"));
        QCOMPARE(txtRemarks(w)->text(), QString("OLD"));
        QVERIFY(!pc1(w)->isHidden());
        txtRemarks(w)->setText("DUPLICATE");
        child::press(w, "cmdOk");
        QCOMPARE(row("Medicare.tbMedForm1", "1002").text("Cancelled"), QString("1"));
        QCOMPARE(row("Medicare.tbMedForm1", "1002").text("CancelledRemarks"), QString("DUPLICATE"));
        QCOMPARE(grid->RowHeightTwips(2), 0);
        QCOMPARE(grid->TextMatrix(1, 7), QString("1"));  // still marked on screen
        grid->setRow(1);
        emit grid->rowDoubleClicked(1);
        QCOMPARE(grid->TextMatrix(1, 7), QString("0"));
        const db::Recordset f = row("Medicare.tbMedForm1", "1001");
        QCOMPARE(f.text("Cancelled"), QString("0"));
        QVERIFY(f.isNull("UncancelledDate"));
        QVERIFY(f.isNull("CancelledDate"));
    }

    void cancellation_data() {
        QTest::addColumn<QString>("client");
        QTest::newRow("with the quality-objective row") << "XEB";
        QTest::newRow("other client") << "TEST";
    }
    // Cancel with a reason, restore, and Esc that only unmarks the row on screen.
    void cancellation() {
        QFETCH(QString, client);
        fixture::resetProgram();
        transmittal::registerScreens();
        fixture::hospital(client);
        fixture::employee("CLERK", "pw");
        fixture::login("CLERK", "pw");
        g().ClientName = client;
        for (const char* key : {"1001", "1002"}) {
            fixture::insert("Medicare.tbMedPatient",
                            {{"IDNum", key}, {"LastName", key == QLatin1String("1001") ? "ALBA" : "BRAVO"}});
            fixture::insert("Medicare.tbMedForm1",
                            {{"IDNum", key}, {"MemberNumber", QString("M") + key}, {"Cancelled", "0"}});
            fixture::insert("Medicare.tbQualityObjective", {{"IDNum", key}});
        }
        auto* w = screen<frmCancellation>("frmCancellation");
        w->loadScreen();
        QCOMPARE(grdCancel(w)->TextMatrix(1, 2), QString("1001"));
        grdCancel(w)->setRow(1);
        emit grdCancel(w)->rowDoubleClicked(grdCancel(w)->Row());
        QVERIFY(!pc1(w)->isHidden());
        txtRemarks(w)->setText(" DUPLICATE ");
        child::press(w, "cmdOk");
        db::Recordset f = row("Medicare.tbMedForm1", "1001");
        QCOMPARE(f.text("Cancelled"), QString("1"));
        QCOMPARE(f.text("CancelledRemarks"), QString("DUPLICATE"));
        QCOMPARE(f.text("CancelledBy"), QString("CLERK"));
        QVERIFY(!f.isNull("CancelledDate"));
        QCOMPARE(grdCancel(w)->RowHeightTwips(1), 0);
        const db::Recordset q = row("Medicare.tbQualityObjective", "1001");
        QCOMPARE(q.text("CancelForm1"), client == "XEB" ? QString("1") : QString());
        QCOMPARE(q.text("Remarks"), client == "XEB" ? QString("DUPLICATE") : QString());

        // a double-click on the cancelled row restores it at once
        grdCancel(w)->setRow(1);
        emit grdCancel(w)->rowDoubleClicked(grdCancel(w)->Row());
        f = row("Medicare.tbMedForm1", "1001");
        QCOMPARE(f.text("Cancelled"), QString("0"));
        QCOMPARE(f.text("CancelledRemarks"), QString(""));
        QCOMPARE(f.text("UncancelledBy"), QString("CLERK"));
        QCOMPARE(row("Medicare.tbQualityObjective", "1001").text("CancelForm1"),
                 client == "XEB" ? QString("0") : QString());

        // Esc in the reason box: the row is unmarked on screen, nothing is written
        grdCancel(w)->setRow(2);
        emit grdCancel(w)->rowDoubleClicked(grdCancel(w)->Row());
        QCOMPARE(grdCancel(w)->TextMatrix(2, 7), QString("1"));
        QTest::keyClick(txtRemarks(w), Qt::Key_Escape);
        QVERIFY(pc1(w)->isHidden());
        QCOMPARE(grdCancel(w)->TextMatrix(2, 7), QString("0"));
        f = row("Medicare.tbMedForm1", "1002");
        QCOMPARE(f.text("Cancelled"), QString("0"));
        QVERIFY(f.isNull("UncancelledDate"));
    }
};

PHIC_TEST(tst_DenialsAndCancellation)
#include "tst_DenialsAndCancellation.moc"
