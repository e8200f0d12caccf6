// The steps of a report dialog's Generate around its viewer, through the host: when the user's work rows
// are cleared (with the hourglass still showing, or once the pointer is back to the default), and what a
// failing step leaves undone.
#include "Connection.h"
#include "Procedures.h"
#include "ReportsFixture.h"
#include "ScreenHost.h"
#include "Scripted.h"
#include "Setup.h"
#include "TestMain.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <stdexcept>

namespace {

struct Call {
    QString name;
    bool hourglass = false;  // the hourglass showing when it ran
};

}  // namespace

class tst_ReportDialogSteps : public QObject {
    Q_OBJECT

    QList<Call> calls_;  // the stand-in procedures and viewers, in the order they ran

    /// Records a call of the procedure (and whether the hourglass showed) instead of running it.
    void standIn(const QString& name) {
        db::ProcedureRegistry::instance().add(name, [this, name](db::Connection&, const db::ProcArgs&) {
            calls_ << Call{name, QApplication::overrideCursor() != nullptr};
            return db::Recordset();
        });
    }
    /// Presses `button` of `dialog` opened with `properties`, while it is shown.
    void generate(const QString& dialog, const QVariantMap& properties, const char* button) {
        ui::screens().script(dialog, [button](QWidget* w) { w->findChild<QPushButton*>(button)->click(); });
        ui::screens().open(dialog, properties);
        ui::screens().unscript(dialog);
    }

private slots:
    void init() {
        reportsfixture::start();
        scripted::install();
        calls_.clear();
        for (const char* viewer : {"frmView", "frmView2", "frmView3"}) {
            ui::screens().registerScreen(viewer, [viewer] {
                auto* w = new ui::Screen;
                w->setObjectName(viewer);
                return w;
            });
            ui::screens().script(viewer, [this, viewer](QWidget*) {
                calls_ << Call{QString::fromLatin1(viewer), QApplication::overrideCursor() != nullptr};
            });
        }
        // (a name stands for its "Medicare.." form too)
        for (const char* p : {"MedicRep_DailyMedicare", "MedicRep_DailyMedicareActual", "MedicRep_DeleteDailyMedicare",
                              "MedicRep_DailyMedicareNew", "MedicRep_GetUnderPaid", "MedicRep_DeleteUnderPaid"})
            standIn(QLatin1String(p));
    }
    void cleanup() {
        ui::screens().reset();
        for (const char* viewer : {"frmView", "frmView2", "frmView3"}) ui::screens().unregisterScreen(viewer);
        database::registerProcedures(db::ProcedureRegistry::instance());  // the real ones again
    }

    // The general dialog's daily deductions (1, 4), the date-range dialog's (1, 4) and the daily report
    // dialog's kind 4 restore the pointer when the viewer has closed and then clear the user's rows; the
    // payment status dialog clears them first and then restores the pointer.
    void whenTheRowsAreCleared_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("viewer");
        QTest::addColumn<QString>("clearing");
        QTest::addColumn<bool>("hourglassWhileClearing");
        QTest::newRow("general dialog 1") << "frmReportOthers" << 1 << "cmdGenerate_1"
                                          << "frmView2"
                                          << "MedicRep_DeleteDailyMedicare" << false;
        QTest::newRow("general dialog 4") << "frmReportOthers" << 4 << "cmdGenerate_1"
                                          << "frmView"
                                          << "MedicRep_DeleteDailyMedicare" << false;
        QTest::newRow("date range 1") << "frmReportFinancial" << 1 << "cmdGenerate_0"
                                      << "frmView"
                                      << "MedicRep_DeleteDailyMedicare" << false;
        QTest::newRow("date range 4") << "frmReportFinancial" << 4 << "cmdGenerate_0"
                                      << "frmView"
                                      << "MedicRep_DeleteDailyMedicare" << false;
        QTest::newRow("daily report 4") << "frmDailyReport" << 4 << "cmdGenerate_1"
                                        << "frmView"
                                        << "MedicRep_DeleteDailyMedicare" << false;
        QTest::newRow("payment status 1") << "frmReport" << 1 << "cmdGenerate"
                                          << "frmView"
                                          << "MedicRep_DeleteUnderPaid" << true;
    }
    void whenTheRowsAreCleared() {
        QFETCH(QString, dialog);
        QFETCH(int, type);
        QFETCH(QString, button);
        QFETCH(QString, viewer);
        QFETCH(QString, clearing);
        QFETCH(bool, hourglassWhileClearing);
        generate(dialog, {{"ReportType", type}}, qPrintable(button));
        QVERIFY(calls_.size() >= 2);
        QCOMPARE(calls_.at(calls_.size() - 2).name, viewer);
        QVERIFY(calls_.at(calls_.size() - 2).hourglass);  // the viewer opens under the hourglass
        QCOMPARE(calls_.last().name, clearing);
        QCOMPARE(calls_.last().hourglass, hourglassWhileClearing);
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    // The underpayment summary shows its viewer without the hourglass (it only sets the default pointer
    // when the viewer has closed); the newer dialog's reports show it under the hourglass.
    void thePointerWhileTheViewerIsOpen_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("hourglass");
        QTest::newRow("underpayment summary") << "frmReportCompany" << 2 << "cmdGenerate_0" << false;
        QTest::newRow("its second button") << "frmReportCompany" << 2 << "cmdGenerate_1" << false;
        QTest::newRow("newer dialog 8") << "frmReportOthersNew" << 8 << "cmdGenerate_1" << true;
    }
    void thePointerWhileTheViewerIsOpen() {
        QFETCH(QString, dialog);
        QFETCH(int, type);
        QFETCH(QString, button);
        QFETCH(bool, hourglass);
        generate(dialog, {{"ReportType", type}}, qPrintable(button));
        QVERIFY(!calls_.isEmpty());
        QVERIFY(calls_.last().name.startsWith(QLatin1String("frmView")));
        QCOMPARE(calls_.last().hourglass, hourglass);
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    // An error that the dialog does not trap (the newer dialog's deductions, the daily report dialog's kind
    // 4): the steps after the failing one are skipped, the clearing of the user's rows too, and the error
    // is shown; the pointer is back to the default and the dialog stays open.
    void anUntrappedFailureSkipsTheLaterSteps_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("viewer");
        QTest::addColumn<QStringList>("ran");
        QTest::newRow("newer dialog 1") << "frmReportOthersNew" << 1 << "cmdGenerate_1"
                                        << "frmView" << QStringList{"MedicRep_DailyMedicareNew"};
        QTest::newRow("daily report 4") << "frmDailyReport" << 4 << "cmdGenerate_1"
                                        << "frmView" << QStringList();
    }
    void anUntrappedFailureSkipsTheLaterSteps() {
        QFETCH(QString, dialog);
        QFETCH(int, type);
        QFETCH(QString, button);
        QFETCH(QString, viewer);
        QFETCH(QStringList, ran);
        ui::screens().script(viewer, [](QWidget*) { throw std::runtime_error("the viewer could not be made"); });
        bool stays = false;
        ui::screens().script(dialog, [&](QWidget* w) {
            w->findChild<QPushButton*>(qPrintable(button))->click();
            stays = w->isVisible();
        });
        ui::screens().open(dialog, {{"ReportType", type}});
        ui::screens().unscript(dialog);
        QStringList names;
        for (const Call& c : calls_) names << c.name;
        QCOMPARE(names, ran);  // no clearing statement
        QCOMPARE(scripted::recorder().texts(), QStringList{"the viewer could not be made"});
        QVERIFY(stays);
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }
};

PHIC_TEST(tst_ReportDialogSteps)
#include "tst_ReportDialogSteps.moc"
