// Payments by patient: the procedure each search runs, the rows each user gets, ticks and prints.
#include "Child.h"
#include "Components.h"
#include "Connection.h"
#include "Fixture.h"
#include "Globals.h"
#include "ListGrid.h"
#include "PaymentsByPatient.h"
#include "PaymentsFixture.h"
#include "PaymentsScreens.h"
#include "ScreenHost.h"
#include "TestMain.h"
#include "frmMedPaymentByPatient.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <QTest>

namespace bypatient = payments::bypatient;

namespace {

// The list's controls the tests read and use, found by their object names.
struct ListControls {
    // Each control is looked up by its object name under the given widget, so renaming one on the
    // screen breaks these tests at run time, not when they are compiled.
    explicit ListControls(const QObject* w)
        : cmbPatientType(child::of<QComboBox>(w, "cmbPatientType")),
          chkViewAll(child::of<QCheckBox>(w, "chkViewAll")),
          dpStart(child::of<QDateEdit>(w, "dpStart")),
          dpEnd(child::of<QDateEdit>(w, "dpEnd")),
          cmdSearch(child::of<QPushButton>(w, "cmdSearch")),
          grdMedPayment(child::of<ListGrid>(w, "grdMedPayment")),
          cmdPrint(child::of<QPushButton>(w, "cmdPrint")) {}
    QComboBox* cmbPatientType;
    QCheckBox* chkViewAll;
    QDateEdit* dpStart;
    QDateEdit* dpEnd;
    QPushButton* cmdSearch;
    ListGrid* grdMedPayment;
    QPushButton* cmdPrint;
};

// Looks the controls up again at each use, so no test keeps control pointers of its own.
ListControls ctl(const QObject* w) { return ListControls(w); }

// The payments of 04/10/2024 made in init() fall within this period, and the one of 02/01/2024
// falls before it.
const QDate kStart(2024, 4, 1), kEnd(2024, 4, 30);

// Column 1, counted from 0, holds the claim number. Comparing the whole list also checks the
// number of rows and their order.
QStringList keysOf(const db::Recordset& rs) {
    QStringList out;
    for (int i = 0; i < rs.rowCount(); ++i) out << db::Recordset::toText(rs.at(i, 1));
    return out;
}
}  // namespace

class tst_PaymentsByPatient : public QObject {
    Q_OBJECT
    frmMedPaymentByPatient* w = nullptr;

    void open(const QVariantMap& properties) {
        w = static_cast<frmMedPaymentByPatient*>(ui::screens().screen("frmMedPaymentByPatient"));
        // Put back to false first, because a screen kept from an earlier test could still hold
        // true from a report dialog.
        w->FromReport = false;
        // The properties must be in place before loadScreen, which works from them. A QVariantMap
        // runs through its keys in sorted order, so they are not set in the order the caller wrote
        // them.
        for (auto it = properties.begin(); it != properties.end(); ++it)
            w->setProperty(it.key().toLatin1().constData(), it.value());
        w->show();
        w->loadScreen();
    }

private slots:
    void init() {
        fixture::resetProgram();
        payments::registerScreens();
        fixture::employee("CLERK", "pw");
        fixture::login("CLERK", "pw");
        // 100 under-paid, 200 over-paid, 300 paid in full, 400 paid in full before the period
        const char* keys[] = {"100", "200", "300", "400"};
        const char* paid[] = {"400.00", "1200.50", "1000.00", "1000.00"};
        // Each claim is computed at 1000.00, so the balances are 600.00, -200.50, 0 and 0. Claims
        // 300 and 400 differ only in the payment date and the receipt, so a search for fully paid
        // claims that ignored the period would return both.
        for (int i = 0; i < 4; ++i) {
            payfix::claim(keys[i]);
            payfix::savedComputation(keys[i], "1000.00");
            payfix::payment(keys[i], 1, QStringLiteral("OR%1").arg(i), paid[i], "0",
                            i == 3 ? QDate(2024, 2, 1) : QDate(2024, 4, 10));
        }
    }
    // Runs after a failed test as well. The screen is hidden, not deleted, and w stays null in
    // tests that never call open().
    void cleanup() {
        if (w) w->hide();
        w = nullptr;
    }

    // The report type and View All choose the procedure and the order of its arguments.
    void searchChoosesTheProcedure_data() {
        // In these rows the types 1 to 3 name the plain procedures, 4 and 6 those by individual,
        // and 8 and 9 those by company. View All puts "All" before that ending, as in
        // UnderPaidAllByIndividual. The caption depends on the report type alone.
        QTest::addColumn<QString>("reportType");
        QTest::addColumn<bool>("viewAll");
        QTest::addColumn<QString>("procedure");
        QTest::addColumn<QString>("caption");
        QTest::newRow("1") << "1" << false << "MedicRep_GetPaymentUnderPaid"
                           << "Underpaid Claims";
        QTest::newRow("2 all") << "2" << true << "MedicRep_GetPaymentOverPaidAll"
                               << "Overpaid Claims";
        QTest::newRow("3") << "3" << false << "MedicRep_GetPaymentFullyPaid"
                           << "Fullypaid Claims";
        QTest::newRow("4 all") << "4" << true << "MedicRep_GetPaymentUnderPaidAllByIndividual"
                               << "Underpaid Claims";
        QTest::newRow("6") << "6" << false << "MedicRep_GetPaymentFullyPaidByIndividual"
                           << "Fullypaid Claims";
        QTest::newRow("8") << "8" << false << "MedicRep_GetPaymentOverPaidByCompany"
                           << "Overpaid Claims";
        QTest::newRow("9 all") << "9" << true << "MedicRep_GetPaymentFullyPaidAllByCompany"
                               << "Fullypaid Claims";
        // A report type outside the known ones gives no procedure, and the caption falls back to
        // "Form1".
        QTest::newRow("other") << "10" << false << ""
                               << "Form1";
    }
    void searchChoosesTheProcedure() {
        QFETCH(QString, reportType);
        QFETCH(bool, viewAll);
        QFETCH(QString, procedure);
        QFETCH(QString, caption);
        // The 7 and the 2 are different on purpose, so that swapped arguments are noticed. With
        // View All the 7 is left out and "2" comes third; without it "7" comes third and "2" moves
        // to the end, after the user.
        const bypatient::Search s = bypatient::search(reportType, viewAll, kStart, kEnd, 7, 2, "CLERK");
        QCOMPARE(s.procedure, procedure);
        QCOMPARE(bypatient::caption(reportType), caption);
        // With no procedure there are no arguments to compare and nothing to call.
        if (procedure.isEmpty()) return;
        if (viewAll)
            QCOMPARE(s.args, (QVariantList{kStart, kEnd, "2", "CLERK"}));
        else
            QCOMPARE(s.args, (QVariantList{kStart, kEnd, "7", "CLERK", "2"}));
        db::shared().call(s.procedure, s.args);  // every name is a procedure
    }

    // Each user's search replaces that user's rows only; each reads their own.
    void twoUsersKeepTheirOwnRows() {
        db::Connection& c = db::shared();
        c.call("MedicRep_GetPaymentUnderPaidAll", {kStart, kEnd, "1", "CLERK"});
        // Claim 400 is fully paid too, but before the period, so OTHER gets 300 alone.
        c.call("MedicRep_GetPaymentFullyPaidAll", {kStart, kEnd, "1", "OTHER"});
        QCOMPARE(keysOf(bypatient::rows(c, "CLERK")), QStringList{"100"});
        QCOMPARE(keysOf(bypatient::rows(c, "OTHER")), QStringList{"300"});
        // The second search of CLERK must remove claim 100 from that user's rows and leave those
        // of OTHER as they were, which the last check reads again.
        c.call("MedicRep_GetPaymentOverPaidAll", {kStart, kEnd, "1", "CLERK"});
        const db::Recordset mine = bypatient::rows(c, "CLERK");
        QCOMPARE(keysOf(mine), QStringList{"200"});
        QCOMPARE(db::Recordset::toText(mine.at(0, 3)), QString("1000.00"));
        QCOMPARE(db::Recordset::toText(mine.at(0, 4)), QString("1200.50"));
        // The balance is the computed amount less the paid one: 1000.00 - 1200.50 = -200.50. An
        // overpaid claim is therefore negative.
        QCOMPARE(db::Recordset::toText(mine.at(0, 5)), QString("-200.50"));
        QCOMPARE(db::Recordset::toText(mine.at(0, 6)), QString("03/01/2024"));
        QCOMPARE(db::Recordset::toText(mine.at(0, 7)), QString("03/04/2024"));
        QCOMPARE(keysOf(bypatient::rows(c, "OTHER")), QStringList{"300"});
    }

    // Ticks toggle; Print opens report 55 once per ticked claim; a search without rows keeps the list.
    void ticksAndPrint() {
        // A bare screen under this name lets a print request be opened without building a real
        // report view.
        ui::screens().registerScreen("frmView", [] {
            auto* s = new ui::Screen;
            s->setObjectName("frmView");
            return s;
        });
        open({{"ReportType", "3"}});
        QCOMPARE(w->windowTitle(), QString("Fullypaid Claims"));
        ctl(w).chkViewAll->setChecked(true);
        // A QDateEdit does not accept a date beyond its maximum, so the limit is raised before the
        // date is set.
        ctl(w).dpStart->setMaximumDate(QDate(2100, 1, 1));
        ctl(w).dpStart->setDate(kStart);
        ctl(w).dpEnd->setDate(kEnd);
        ctl(w).cmdSearch->click();
        // The heading counts as a row: 2 means the heading and one claim.
        QCOMPARE(ctl(w).grdMedPayment->Rows(), 2);
        QCOMPARE(ctl(w).grdMedPayment->TextMatrix(1, 1), QString("300"));
        // Clears what was requested up to now, so that the checks below count the prints alone.
        // The first click on Print, with nothing ticked, must request nothing.
        ui::screens().clearRequests();
        ctl(w).cmdPrint->click();
        QVERIFY(ui::screens().requests().isEmpty());
        ctl(w).grdMedPayment->setRow(1);
        // The signal is sent directly in place of a mouse click. Column 9 keeps the tick as "1" or
        // "0".
        emit ctl(w).grdMedPayment->rowClicked(1);
        QCOMPARE(ctl(w).grdMedPayment->TextMatrix(1, 9), QString("1"));
        ctl(w).cmdPrint->click();
        QCOMPARE(ui::screens().requests().size(), 1);
        QCOMPARE(ui::screens().requests().first().properties["WhatReport"].toInt(), 55);
        QCOMPARE(ui::screens().requests().first().properties["IdNum"].toString(), QString("300"));
        // a search that finds nothing leaves the rows and their ticks
        ctl(w).dpStart->setDate(QDate(2023, 1, 1));
        ctl(w).dpEnd->setDate(QDate(2023, 1, 31));
        ctl(w).cmdSearch->click();
        QCOMPARE(ctl(w).grdMedPayment->TextMatrix(1, 1), QString("300"));
        QCOMPARE(ctl(w).grdMedPayment->TextMatrix(1, 9), QString("1"));
        // A second click on the same row takes the tick away, which shows that the rows left by
        // the empty search still respond.
        emit ctl(w).grdMedPayment->rowClicked(1);
        QCOMPARE(ctl(w).grdMedPayment->TextMatrix(1, 9), QString("0"));
    }

    // From the report dialog: its choices, the pickers capped at its dates, the rows it left; no search.
    void fromReportShowsWhatTheDialogLeft() {
        // Stores the rows for CLERK before the screen opens, as the dialog would have done. The
        // screen only reads them, and the test never clicks Search.
        db::shared().call("MedicRep_GetPaymentUnderPaidAll", {kStart, kEnd, "1", "CLERK"});
        open({{"ReportType", "1"},
              {"FromReport", true},
              {"StartDate", kStart},
              {"EndDate", kEnd},
              {"MedType", "0"},
              {"PatientType", "2"},
              {"ViewAll", true}});
        // The patient type arrives as the text "2" and selects the entry at index 2.
        QCOMPARE(ctl(w).cmbPatientType->currentIndex(), 2);
        QVERIFY(ctl(w).chkViewAll->isChecked());
        QCOMPARE(ctl(w).dpStart->maximumDate(), kStart);
        QCOMPARE(ctl(w).dpEnd->maximumDate(), kEnd);
        QCOMPARE(ctl(w).grdMedPayment->Rows(), 2);
        QCOMPARE(ctl(w).grdMedPayment->TextMatrix(1, 1), QString("100"));
        // Claim 100 was computed at 1000.00 and paid 400.00, so 600.00 is still due.
        QCOMPARE(ctl(w).grdMedPayment->TextMatrix(1, 5), QString("600.00"));
    }
};

PHIC_TEST(tst_PaymentsByPatient)
#include "tst_PaymentsByPatient.moc"
