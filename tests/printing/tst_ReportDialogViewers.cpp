// Report dialogs with the real viewers behind them: the unpaid claims of the payment status dialog at the
// clients whose list goes to the third viewer print the user's rows the dialog just wrote, and the
// date-range dialog's deductions report opens its letter.
#include "Child.h"
#include "Connection.h"
#include "Document.h"
#include "Fixture.h"
#include "Globals.h"
#include "PrintingFixture.h"
#include "ReportViewer.h"
#include "ReportsScreens.h"
#include "ScreenHost.h"
#include "Scripted.h"
#include "TestMain.h"
#include "frmView.h"

#include <QDateEdit>
#include <QPushButton>
#include <QTest>

using namespace printingfixture;

namespace {

/// A computed claim of 1,000.00 discharged in March 2024, of member type 1.
void claim(const QString& key) {
    fixture::insert("Medicare.tbMedPatient", {{"IDNum", key},
                                              {"HospNum", "H-" + key},
                                              {"LastName", "PATIENT"},
                                              {"FirstName", key},
                                              {"MemberType", "1"},
                                              {"AdmDate", QDateTime(QDate(2024, 3, 10), QTime(8, 0))},
                                              {"DcrDate", QDateTime(QDate(2024, 3, 12), QTime(10, 0))}});
    fixture::insert("Medicare.tbMedActual", {{"IDNum", key}, {"MedRoomBoard", 1000.0}});
}

/// Paid in full: 980.00 with 20.00 withheld, on `paid`.
void paidInFull(const QString& key, const QDate& paid) {
    fixture::insert("Medicare.tbMedPayment", {{"IDNum", key},
                                              {"PaymentOrder", 1},
                                              {"ORNumber", "OR-" + key},
                                              {"Amount", 980.0},
                                              {"Tax", 20.0},
                                              {"DatePaid", QDateTime(paid, QTime(9, 0))}});
}

void click(QWidget* dialog, const char* button) { dialog->findChild<QPushButton*>(button)->click(); }

}  // namespace

class tst_ReportDialogViewers : public QObject {
    Q_OBJECT
private slots:
    void init() {
        start();
        reports::registerScreens();
    }

    // "Un&paid Claims" and "Updated > Un&paid Claims" at the clients whose unpaid list is the third
    // viewer's report 21: the plain list shows the claims unpaid when March closed (one paid in April
    // among them), the updated list those unpaid today; a claim paid in March is on neither. The user's
    // rows are cleared once the viewer closes.
    void unpaidClaimsPrintTheUsersRows_data() {
        QTest::addColumn<QString>("client");
        QTest::addColumn<bool>("updated");
        QTest::addColumn<QStringList>("listed");
        for (const char* client : {"TANOK", "ZUH"}) {
            QTest::addRow("%s, at the period's end", client) << client << false << QStringList{"240301", "240302"};
            QTest::addRow("%s, updated", client) << client << true << QStringList{"240301"};
        }
    }
    void unpaidClaimsPrintTheUsersRows() {
        QFETCH(QString, client);
        QFETCH(bool, updated);
        QFETCH(QStringList, listed);
        g().ClientName = client;
        for (const char* key : {"240301", "240302", "240303"}) claim(QLatin1String(key));
        paidInFull("240302", QDate(2024, 4, 5));
        paidInFull("240303", QDate(2024, 3, 20));

        QStringList dump;
        ui::screens().script("frmView3", [&](QWidget* w) {
            auto* v = static_cast<frmView*>(w);
            if (viewerOf(v)->isViewing()) dump = viewerOf(v)->document()->dumpLines();
        });
        ui::screens().script("frmReport", [](QWidget* w) {
            child::of<QDateEdit>(w, "dpStart")->setDate(QDate(2024, 3, 1));
            child::of<QDateEdit>(w, "dpEnd")->setDate(QDate(2024, 3, 31));
            click(w, "cmdGenerate");
        });
        ui::screens().open("frmReport",
                           {{"ReportType", 4}, {"isUpdated", updated}, {"DescriptionType", updated ? 42 : 37}});
        ui::screens().unscript("frmReport");
        ui::screens().unscript("frmView3");

        QVERIFY2(scripted::recorder().shown.isEmpty(), "nothing went wrong");
        QStringList printed;
        for (const char* key : {"240301", "240302", "240303"})
            if (dump.join('\n').contains(QLatin1String(key))) printed << QLatin1String(key);
        QCOMPARE(printed, listed);
        // the list's count is theirs, and the rows are gone once the viewer closed
        QVERIFY(dump.join('\n').contains("GRAND TOTAL (" + QString::number(listed.size()) + ")"));
        const db::Recordset rows =
            db::shared().query("SELECT COUNT(*) FROM Medicare.Medic_Underpaid WHERE UserID = ?", {"U1"});
        QCOMPARE(rows.at(0, 0).toInt(), 0);
    }

    // The date-range dialog's "Medicare Deductions/Claims" (type 1, with the user's daily rows) and its
    // type 2 ask the first viewer for report 4 with the user and a period only: the letter opens, without
    // a date signed, instead of failing on the date it was not given.
    void financialDeductionsOpenTheLetter_data() {
        QTest::addColumn<int>("type");
        QTest::newRow("1") << 1;
        QTest::newRow("2") << 2;
    }
    void financialDeductionsOpenTheLetter() {
        QFETCH(int, type);
        bool viewing = false;
        QString caption;
        ui::screens().script("frmView", [&](QWidget* w) {
            auto* v = static_cast<frmView*>(w);
            viewing = viewerOf(v)->isViewing();
            caption = v->windowTitle();
        });
        ui::screens().script("frmReportFinancial", [](QWidget* w) { click(w, "cmdGenerate_0"); });
        ui::screens().open("frmReportFinancial", {{"ReportType", type}});
        ui::screens().unscript("frmReportFinancial");
        ui::screens().unscript("frmView");
        QStringList messages;
        for (const auto& m : scripted::recorder().shown) messages << m.text;
        QCOMPARE(messages, QStringList());
        QVERIFY(viewing);
        QCOMPARE(caption, QString("TRANSMITTAL REPORT"));
    }
};

PHIC_TEST(tst_ReportDialogViewers)
#include "tst_ReportDialogViewers.moc"
